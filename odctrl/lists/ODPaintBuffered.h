// ODPaintBuffered: a window's whole client area painted through an off-screen bitmap of its
// size and copied to the screen at once, as the tab control, the progress bar and the header's
// drag picture paint.
#pragma once

#include <afxwin.h>

#include <functional>

// Calls paint with a memory DC over a bitmap compatible with dc, of the client's size (its
// origin at the client's), then copies it to dc; paints straight into dc when no bitmap can
// be made.
void ODPaintBuffered(CDC* dc, const RECT& client, const std::function<void(CDC*)>& paint);
