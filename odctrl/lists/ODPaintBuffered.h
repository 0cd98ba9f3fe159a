// ODPaintBuffered: a part of a window painted through an off-screen bitmap of its size and
// copied to the screen at once, as the tab control, the progress bar, the header and the
// header's drag picture paint.
#pragma once

#include <afxwin.h>

#include <functional>

// Calls paint with a memory DC over a bitmap compatible with dc, of the area's size, whose
// window origin is the area's top-left (so paint draws in dc's coordinates), then copies it
// to dc at the area; paints straight into dc when no bitmap can be made.
void ODPaintBuffered(CDC* dc, const RECT& area, const std::function<void(CDC*)>& paint);
