// The off-screen buffers the controls draw through: CODBufferDC (drawing in the target's
// coordinates, copied back when it goes), CODMemDC (a buffer whose coordinates start at 0,0)
// and CODBkSaver (a snapshot of the pixels behind a transparent control).
#pragma once

#include <afxwin.h>

#include "Surface16.h"

class CODBufferDC : public CDC
{
public:
    CODBufferDC(CDC* target, const RECT* rect = NULL, BOOL copyBackground = FALSE);
    ~CODBufferDC() override;

    const RECT& GetRect() const { return m_rect; }

private:
    CBitmap m_bitmap;     // the buffer
    CBitmap* m_oldBitmap; // selected before
    CDC* m_target;        // copied back into
    RECT m_rect;          // in the target's coordinates
    BOOL m_notPrinter;    // buffered (a printer target is drawn to directly)
};

class CODMemDC : public CDC
{
public:
    CODMemDC();
    ~CODMemDC() override;

    BOOL Begin(CDC* target, RECT rect);
    void End(BOOL copyBack);
    void ToMemRect(RECT* out, RECT in) const;
    BOOL IsActive() const { return m_active; }

private:
    BOOL m_active;            // between Begin and End
    RECT m_rect;              // on the target
    CBitmap m_bitmap;         // the buffer
    CGdiObject* m_oldBitmap;  // selected before
    CDC* m_target;            // copied back into
};

class CODBkSaver
{
public:
    CODBkSaver();
    ~CODBkSaver();

    BOOL Draw(CDC* target, CDC* source, const RECT* rect, const POINT* sourceOrigin);
    BOOL Capture(CDC* source, const RECT* rect, const POINT* sourceOrigin);
    void Reset();
    BOOL IsCaptured() const { return m_captured; }

private:
    CSurface16 m_surface;  // the snapshot
    BOOL m_captured;       // the surface holds one
};
