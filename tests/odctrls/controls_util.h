// Shared by the control tests: a class-library parent window (so that notifications are
// reflected to the controls), running the queue, and colour checks that allow for smoothing.
#pragma once

#include <afxwin.h>

#include "tvkit/MsgSeqAfx.h"
#include "tvkit/Pixels.h"

namespace odctl {

// A visible top-level class-library window at (x, y) of cx x cy.
struct Parent : tvkit::RecordedWnd<CWnd>
{
    Parent(int x, int y, int cx, int cy, DWORD style = WS_POPUP | WS_VISIBLE);
    ~Parent() override;
};

// Dispatches this thread's messages for ms milliseconds.
void Pump(int ms);

// tvkit pixels are 0x00RRGGBB; COLORREFs 0x00BBGGRR.
DWORD Rgb(COLORREF c);
// Each channel within tolerance.
bool Near(DWORD pixel, COLORREF colour, int tolerance);
// Pixels of the picture inside r near the colour.
int CountNear(const tvkit::Picture& pic, const RECT& r, COLORREF colour, int tolerance);

}  // namespace odctl
