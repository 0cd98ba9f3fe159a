// CODImage: loading, frame geometry, the three drawing modes, the tile cache, regions and
// the animation on the owner's timer or on a worker thread.
#include "afxwin.h"

#include "ODImage.h"

#include "BitmapUtil.h"
#include "Surface16.h"
#include "VnGifDecoder.h"

#include <stdlib.h>
#include <string.h>

namespace {

// The worker never spins: a step waits at least this long.
const int kMinWorkerDelay = 10;

// Keeps the tiling loops moving when a frame side is 0, since a GIF's size is taken as the decoder
// gives it: Step(0) is 1, Step(24) is 24.
int Step(int size) { return size > 0 ? size : 1; }

}  // namespace

CODImage::CODImage()
    : m_frameDelay(300), m_drawMode(DRAW_NORMAL), m_timerId(0), m_owner(NULL), m_ownerTimer(TRUE),
      m_client(TRUE), m_framesPerRow(0), m_rows(0), m_source(NULL), m_worker(NULL),
      m_stopEvent(NULL), m_workerId(0), m_currentFrame(-1), m_running(FALSE), m_frameWidth(0),
      m_frameHeight(0), m_gif(NULL), m_gifBackground(0), m_kind(KIND_EMPTY), m_empty(TRUE),
      m_transparent(FALSE), m_vertical(FALSE), m_regionData(NULL), m_regionSize(0) {
    SetRectEmpty(&m_lastRect);
}

// Unload returns at once when nothing is loaded, so the stop event, which outlives single
// pictures, is closed separately here.
CODImage::~CODImage() {
    Unload();
    if (m_stopEvent)
        CloseHandle(m_stopEvent);
}

// Only the CWnd pointer is stored. Its handle is looked up when a timer is set or a redraw is
// asked for, so the owner may be bound before its window exists. StartAnimation and StopAnimation
// each test the owner anew, so keep the same owner while the animation runs.
void CODImage::SetOwner(CWnd* owner, UINT timerId, BOOL client) {
    m_owner = owner;
    m_timerId = timerId;
    m_client = client;
}

int CODImage::SetDrawMode(int mode) {
    int old = m_drawMode;
    m_drawMode = mode;
    return old;
}

// A running GIF or worker takes the new delay at a later step. A bitmap on the owner's timer keeps
// its old period until it is stopped and played again, because only StartAnimation sets that
// timer.
int CODImage::SetFrameDelay(int ms) {
    int old = m_frameDelay;
    m_frameDelay = ms;
    return old;
}

SIZE CODImage::GetFrameSize() const {
    SIZE s = {m_frameWidth, m_frameHeight};
    return s;
}

BOOL CODImage::LoadBitmap(CBitmap* bitmap, int transparent, int columns, int rows,
                          int framesPerRow, int delay, BOOL vertical) {
    return LoadBitmap(bitmap ? (HBITMAP)bitmap->GetSafeHandle() : (HBITMAP)NULL, transparent,
                      columns, rows, framesPerRow, delay, vertical);
}

BOOL CODImage::LoadBitmap(HBITMAP bitmap, int transparent, int columns, int rows,
                          int framesPerRow, int delay, BOOL vertical) {
    if (!bitmap || rows < 1 || framesPerRow < 1 || delay < 0 || columns < 1 || m_running)
        return FALSE;
    BITMAP info;
    if (!GetObject(bitmap, sizeof(info), &info))
        return FALSE;
    const int w = info.bmWidth, h = abs(info.bmHeight);
    // A grid divides both sides: 96 x 48 with 4 frames per row and 3 rows gives 24 x 16. A strip
    // divides only the width: 12 columns of the same bitmap give 8 x 48.
    const int frameWidth = vertical ? w / framesPerRow : w / columns;
    const int frameHeight = vertical ? h / rows : h;
    if (frameWidth < 1 || frameHeight < 1)
        return FALSE;

    // The checks above run first so that a refused call leaves the old picture. From here on it is
    // gone, and a failing FromHBITMAP leaves the object empty.
    Unload();
    CSurface16* source = new CSurface16;
    if (!source->FromHBITMAP(bitmap)) {
        delete source;
        return FALSE;
    }
    m_source = source;
    m_vertical = vertical;
    m_transparent = transparent != -1;
    m_frameWidth = frameWidth;
    m_frameHeight = frameHeight;
    if (m_transparent) {
        HRGN opaque = NULL;
        // Values 0 to 3 name corners, so those four COLORREFs cannot be given as key colours: 0
        // takes the top-left pixel, not black. For 2 the pixel is (w - 1, 0), for 1 it is (0, h -
        // 1).
        if (transparent >= 0 && transparent <= 3) {
            const int x = (transparent >= 2) ? w - 1 : 0;
            const int y = (transparent == 1 || transparent == 3) ? h - 1 : 0;
            m_source->SetColorKeyFromPixel(x, y);
            opaque = BitmapToRegion(bitmap, x, y);
        } else {
            m_source->SetColorKey((COLORREF)transparent);
            opaque = BitmapToRegionByColor(bitmap, (COLORREF)transparent);
        }
        if (opaque) {
            // The first call only asks for the byte count. If the copy fails the picture still
            // loads and draws, but CreateRegion then returns NULL.
            DWORD size = GetRegionData(opaque, 0, NULL);
            RGNDATA* data = size ? (RGNDATA*)malloc(size) : NULL;
            if (data && GetRegionData(opaque, size, data) == size) {
                m_regionData = data;
                m_regionSize = size;
            } else {
                free(data);
            }
            DeleteObject(opaque);
        }
    }
    m_rows = rows;
    m_framesPerRow = framesPerRow;
    m_frameDelay = delay;
    m_currentFrame = 0;
    m_kind = KIND_BITMAP;
    m_empty = FALSE;
    return TRUE;
}

// Blanks and tabs at both ends of the path are dropped. The old picture is released before the
// path is tried, so a path that is too long or does not open leaves the object empty.
BOOL CODImage::LoadGif(const char* path) {
    if (m_running || !path)
        return FALSE;
    Unload();
    CVnGifDecoder* gif = new CVnGifDecoder;
    const char* b = path;
    while (*b == ' ' || *b == '\t')
        ++b;
    size_t n = strlen(b);
    while (n && (b[n - 1] == ' ' || b[n - 1] == '\t'))
        --n;
    char trimmed[MAX_PATH];
    // One byte is kept for the closing zero, so at most MAX_PATH - 1 characters are accepted.
    if (n >= sizeof(trimmed)) {
        delete gif;
        return FALSE;
    }
    memcpy(trimmed, b, n);
    trimmed[n] = 0;
    if (gif->OpenFile(trimmed) != 0) {
        delete gif;
        return FALSE;
    }
    m_gif = gif;
    int w = 0, h = 0;
    COLORREF background = 0;
    gif->GetImageSize(&w, &h, &background);
    m_frameWidth = w;
    m_frameHeight = h;
    m_gifBackground = background;
    m_framesPerRow = 0;
    // Values the decoder does not report keep the previous frame's.
    int x = 0, y = 0, fw = 0, fh = 0, delay = 0, disposal = 0, trans = 0, transIndex = -1;
    for (;;) {
        HBITMAP bmp = NULL;
        HPALETTE pal = NULL;
        if (gif->GetNextImage(&x, &y, &fw, &fh, &bmp, &trans, &transIndex, &pal, &disposal,
                              &delay) != 1)
            break;
        GifFrame* f = (GifFrame*)malloc(sizeof(GifFrame));
        if (f) {
            f->bitmap = bmp;
            f->palette = pal;
            f->x = x;
            f->y = y;
            f->width = fw;
            f->height = fh;
            f->transparent = trans;
            f->transparentIndex = transIndex;
            f->delay = delay;
            f->disposal = disposal;
        }
        // A frame that did not get into the list would not be reached by Unload, so its bitmap and
        // palette are released here. The frames stored before it stay usable.
        if (!f || !m_gifFrames.Add(f)) {
            if (bmp)
                DeleteObject(bmp);
            if (pal)
                DeleteObject(pal);
            free(f);
            break;
        }
        // Counts stored frames only, so it matches the list's length. With no frame at all the
        // kind stays KIND_EMPTY and Draw does nothing, while m_empty is still cleared so that
        // Unload frees the decoder.
        ++m_framesPerRow;
        m_currentFrame = 0;
        m_kind = KIND_GIF;
    }
    m_rows = 1;
    m_empty = FALSE;
    return TRUE;
}

void CODImage::Unload() {
    if (m_empty)
        return;
    // Comes first because a running worker reads the frames and sizes that are released below; on
    // another thread, Stop waits for it to end.
    Stop(FALSE);
    if (m_source) {
        m_source->Free();
        delete m_source;
        m_source = NULL;
    }
    delete m_gif;
    m_gif = NULL;
    for (int i = 0; i < m_gifFrames.GetCount(); ++i) {
        GifFrame* f = (GifFrame*)m_gifFrames.GetAt(i);
        if (f->palette)
            DeleteObject(f->palette);
        if (f->bitmap)
            DeleteObject(f->bitmap);
        free(f);
    }
    m_gifFrames.RemoveAll();
    for (int i = 0; i < m_tileCache.GetCount(); ++i) {
        TileEntry* e = (TileEntry*)m_tileCache.GetAt(i);
        if (e->picture) {
            e->picture->Free();
            delete e->picture;
        }
        delete e;
    }
    m_tileCache.RemoveAll();
    free(m_regionData);
    m_regionData = NULL;
    m_regionSize = 0;
    if (m_worker) {
        CloseHandle(m_worker);
        m_worker = NULL;
    }
    // Set by hand because Stop leaves m_running on when StopAnimation had nothing to stop, for
    // instance after the owner's window is gone.
    m_running = FALSE;
    m_frameWidth = m_frameHeight = 0;
    m_currentFrame = -1;
    m_framesPerRow = 0;
    m_rows = 0;
    m_kind = KIND_EMPTY;
    m_transparent = FALSE;
    m_empty = TRUE;
}

// Uses the current frame, and a row out of range falls back to row 0, so a picture with one row
// serves every state. In a strip of 8-pixel frames with 4 per row, row 2 and frame 1 give index 4
// * 2 + 1 = 9, that is x from 72 to 80.
void CODImage::GetFrameRect(int row, RECT* out) const {
    if (row < 0 || row >= m_rows)
        row = 0;
    if (m_vertical) {
        SetRect(out, m_frameWidth * m_currentFrame, m_frameHeight * row,
                m_frameWidth * (m_currentFrame + 1), m_frameHeight * (row + 1));
    } else {
        const int index = m_framesPerRow * row + m_currentFrame;
        SetRect(out, m_frameWidth * index, 0, m_frameWidth * (index + 1), m_frameHeight);
    }
}

// Draws one unscaled frame with its top-left corner at x, y. A GIF first gets its background
// filled around the frame, so the whole picture area is covered.
void CODImage::DrawFrameAt(CDC* dc, int x, int y, int row) {
    HDC hdc = dc->GetSafeHdc();
    if (m_kind == KIND_BITMAP) {
        RECT src;
        GetFrameRect(row, &src);
        if (m_transparent)
            m_source->DrawKeyedToDC(hdc, &src, x, y);
        else
            m_source->DrawToDC(hdc, &src, x, y);
    } else if (m_kind == KIND_GIF) {
        RECT cell = {x, y, x + m_frameWidth, y + m_frameHeight};
        FillGifBackground(dc, &cell, m_currentFrame);
        DrawGifFrame(dc, &cell, m_currentFrame);
    }
}

void CODImage::Draw(CDC* dc, const RECT* rect, int row) {
    if (!dc || !dc->GetSafeHdc() || m_kind == KIND_EMPTY || !rect || IsRectEmpty(rect))
        return;
    const int frame = m_currentFrame;
    if (frame < 0 || frame >= m_framesPerRow)
        return;
    // Remembered for NextFrame, which invalidates this place at the next animation step.
    m_lastRect = *rect;
    HDC hdc = dc->GetSafeHdc();
    const int width = rect->right - rect->left, height = rect->bottom - rect->top;
    switch (m_drawMode) {
    case DRAW_NORMAL:
        DrawFrameAt(dc, rect->left, rect->top, row);
        break;
    case DRAW_TILED:
        if (m_kind == KIND_BITMAP) {
            // The tiles are composed once per frame and then copied in one go. The cached picture
            // may be larger than the rect, so just its top-left part is taken.
            CSurface16* tiles = GetTileCache(row, width, height);
            if (!tiles)
                break;
            RECT src = {0, 0, width, height};
            if (m_transparent)
                tiles->DrawKeyedToDC(hdc, &src, rect->left, rect->top);
            else
                tiles->DrawToDC(hdc, &src, rect->left, rect->top);
        } else {
            for (int y = rect->top; y < rect->bottom; y += Step(m_frameHeight))
                for (int x = rect->left; x < rect->right; x += Step(m_frameWidth))
                    DrawFrameAt(dc, x, y, row);
        }
        break;
    case DRAW_STRETCHED: {
        // The target is at least one frame in size, so this mode enlarges but does not shrink: a
        // 10-pixel rect with a 24-pixel frame is drawn 24 wide.
        const int w = width > m_frameWidth ? width : m_frameWidth;
        const int h = height > m_frameHeight ? height : m_frameHeight;
        HDC mem = CreateCompatibleDC(hdc);
        HBITMAP bmp = mem ? CreateCompatibleBitmap(hdc, w, h) : NULL;
        if (bmp) {
            HGDIOBJ old = SelectObject(mem, bmp);
            // The destination's pixels go in first because a keyed frame leaves its transparent
            // pixels untouched; without this they would be whatever the new bitmap held.
            BitBlt(mem, 0, 0, w, h, hdc, rect->left, rect->top, SRCCOPY);
            CDC* memDC = CDC::FromHandle(mem);
            DrawFrameAt(memDC, 0, 0, row);
            StretchBlt(hdc, rect->left, rect->top, w, h, mem, 0, 0, m_frameWidth, m_frameHeight,
                       SRCCOPY);
            SelectObject(mem, old);
            DeleteObject(bmp);
        }
        if (mem)
            DeleteDC(mem);
        break;
    }
    default:
        break;
    }
}

// Returns a picture of at least width x height filled with copies of the current frame, or NULL.
// It stays owned by the cache until Unload, so callers must not delete it.
CSurface16* CODImage::GetTileCache(int row, int width, int height) {
    if (m_kind != KIND_BITMAP || !m_source || width < 1 || height < 1)
        return NULL;
    if (row < 0 || row >= m_rows)
        row = 0;
    // Each row and frame pair has its own entry; with 4 frames per row, row 1 and frame 2 use key
    // 6. An animated tiled picture thus fills the cache during its first cycle.
    const int key = m_framesPerRow * row + m_currentFrame;
    TileEntry* entry = NULL;
    for (int i = 0; i < m_tileCache.GetCount() && !entry; ++i) {
        TileEntry* e = (TileEntry*)m_tileCache.GetAt(i);
        if (e->key == key)
            entry = e;
    }
    if (entry && entry->picture && entry->picture->HasPixels() &&
        entry->picture->GetWidth() >= width && entry->picture->GetHeight() >= height)
        return entry->picture;
    if (!entry) {
        entry = new TileEntry;
        entry->picture = NULL;
        entry->key = key;
        if (!m_tileCache.Add(entry)) {
            delete entry;
            return NULL;
        }
    }
    if (!entry->picture)
        entry->picture = new CSurface16;
    CSurface16* pic = entry->picture;
    // An entry is created anew only when it is too small, and it keeps its larger size for later,
    // smaller requests. If Create fails the entry stays in the list and the next call tries again.
    if (!pic->HasPixels() || pic->GetWidth() < width || pic->GetHeight() < height) {
        if (!pic->Create(width, height))
            return NULL;
    }
    // Plain copies carry the key pixels along, so the cache is keyed like the source.
    COLORREF key565;
    if (m_source->GetColorKey(&key565))
        pic->SetColorKey(key565);
    RECT src;
    GetFrameRect(row, &src);
    for (int y = 0; y < height; y += Step(m_frameHeight))
        for (int x = 0; x < width; x += Step(m_frameWidth))
            pic->Blt(m_source, &src, x, y);
    return pic;
}

// Fills the picture's area minus the frame's own rectangle. The frame's rectangle is left alone so
// that it is not painted twice, which would flicker on a screen DC.
void CODImage::FillGifBackground(CDC* dc, const RECT* rect, int n) {
    GifFrame* f = (GifFrame*)m_gifFrames.GetAt(n);
    if (!dc || !rect || !f)
        return;
    HRGN area = CreateRectRgn(rect->left, rect->top, rect->left + m_frameWidth,
                              rect->top + m_frameHeight);
    HRGN own = CreateRectRgn(rect->left + f->x, rect->top + f->y, rect->left + f->x + f->width,
                             rect->top + f->y + f->height);
    if (area && own && CombineRgn(area, area, own, RGN_DIFF) != ERROR) {
        HBRUSH brush = CreateSolidBrush(m_gifBackground);
        if (brush) {
            FillRgn(dc->GetSafeHdc(), area, brush);
            DeleteObject(brush);
        }
    }
    if (area)
        DeleteObject(area);
    if (own)
        DeleteObject(own);
}

void CODImage::DrawGifFrame(CDC* dc, const RECT* rect, int n) {
    GifFrame* f = (GifFrame*)m_gifFrames.GetAt(n);
    if (!dc || !rect || !f || !f->bitmap)
        return;
    const int x = rect->left + f->x, y = rect->top + f->y;
    if (f->transparent)
        DrawTransparentBitmap(f->bitmap, m_gifBackground, 1, dc->GetSafeHdc(), x, y, 0, 0, FALSE);
    else
        DrawBitmap(dc->GetSafeHdc(), f->bitmap, x, y);
}

// Cuts the current frame out of the whole bitmap's opaque region and moves it to the origin. For a
// frame at x 72 to 80 the result spans 0 to 8. The caller deletes it.
HRGN CODImage::FrameShape(int row) const {
    HRGN shape = ExtCreateRegion(NULL, m_regionSize, m_regionData);
    if (!shape)
        return NULL;
    RECT frame;
    GetFrameRect(row, &frame);
    HRGN cut = CreateRectRgnIndirect(&frame);
    if (!cut || CombineRgn(shape, shape, cut, RGN_AND) == ERROR) {
        if (cut)
            DeleteObject(cut);
        DeleteObject(shape);
        return NULL;
    }
    DeleteObject(cut);
    OffsetRgn(shape, -frame.left, -frame.top);
    return shape;
}

// The result is the drawn area minus the opaque shape. GIFs, stretched pictures and bitmaps
// without a key colour give NULL.
HRGN CODImage::CreateRegion(const RECT* rect, int row) {
    if (!m_regionData || m_empty || m_drawMode == DRAW_STRETCHED || !m_transparent || !rect ||
        IsRectEmpty(rect))
        return NULL;
    HRGN shape = FrameShape(row);
    if (!shape)
        return NULL;
    HRGN result = NULL;
    if (m_drawMode == DRAW_NORMAL) {
        OffsetRgn(shape, rect->left, rect->top);
        // Normal drawing ignores the rect's right and bottom, so the area is one frame at its
        // top-left corner.
        result = CreateRectRgn(rect->left, rect->top, rect->left + m_frameWidth,
                               rect->top + m_frameHeight);
        if (result)
            CombineRgn(result, result, shape, RGN_DIFF);
    } else {
        const int width = rect->right - rect->left, height = rect->bottom - rect->top;
        HRGN all = CreateRectRgn(0, 0, 0, 0);
        HRGN copy = CreateRectRgn(0, 0, 0, 0);
        if (all && copy) {
            // Copies that run past the right or bottom edge do no harm: the subtraction from rect
            // below cuts them off.
            for (int y = 0; y < height; y += Step(m_frameHeight)) {
                for (int x = 0; x < width; x += Step(m_frameWidth)) {
                    CombineRgn(copy, shape, NULL, RGN_COPY);
                    OffsetRgn(copy, x, y);
                    CombineRgn(all, all, copy, RGN_OR);
                }
            }
            OffsetRgn(all, rect->left, rect->top);
            result = CreateRectRgnIndirect(rect);
            if (result)
                CombineRgn(result, result, all, RGN_DIFF);
        }
        if (all)
            DeleteObject(all);
        if (copy)
            DeleteObject(copy);
    }
    DeleteObject(shape);
    return result;
}

BOOL CODImage::OwnerIsWindow() const {
    return m_ownerTimer && m_owner && ::IsWindow(m_owner->GetSafeHwnd());
}

// The handle test matters because m_workerId keeps its old value after the thread has ended.
BOOL CODImage::OnWorker() const { return m_worker && GetCurrentThreadId() == m_workerId; }

// A single frame has nothing to cycle through. Calling this while running starts no second timer
// or thread.
BOOL CODImage::Play() {
    if (m_framesPerRow < 2)
        return FALSE;
    if (!m_running)
        m_running = StartAnimation();
    return m_running;
}

BOOL CODImage::Stop(BOOL rewind) {
    if (m_framesPerRow < 1)
        return FALSE;
    // StopAnimation returning FALSE means nothing was stopped, and the picture then still counts
    // as running.
    if (m_running)
        m_running = StopAnimation() <= 0;
    if (!m_running && rewind)
        m_currentFrame = 0;
    return !m_running;
}

// Uses the owner's timer when there is a window, otherwise a worker thread. With the timer, the
// owner must pass its WM_TIMER on to Tick.
BOOL CODImage::StartAnimation() {
    if (OwnerIsWindow()) {
        ::SetTimer(m_owner->GetSafeHwnd(), m_timerId, (UINT)m_frameDelay, NULL);
        return TRUE;
    }
    if (!m_stopEvent)
        m_stopEvent = CreateEventA(NULL, TRUE, FALSE, NULL);
    if (!m_stopEvent)
        return FALSE;
    // The event is manual-reset and stays signalled after a stop; without the reset a new worker
    // would end after its first step.
    ResetEvent(m_stopEvent);
    if (m_worker) {
        CloseHandle(m_worker);
        m_worker = NULL;
    }
    // Started suspended so that the worker finds its own handle and id in place.
    m_worker = CreateThread(NULL, 0, WorkerProc, this, CREATE_SUSPENDED, &m_workerId);
    if (!m_worker)
        return FALSE;
    ResumeThread(m_worker);
    return TRUE;
}

BOOL CODImage::StopAnimation() {
    if (OwnerIsWindow()) {
        ::KillTimer(m_owner->GetSafeHwnd(), m_timerId);
        return TRUE;
    }
    if (!m_worker)
        return FALSE;
    SetEvent(m_stopEvent);
    // A stop called on the worker itself, such as from an overridden Redraw, must not wait for its
    // own thread to end. The event makes its loop finish once the call returns.
    if (!OnWorker())
        WaitForSingleObject(m_worker, INFINITE);
    CloseHandle(m_worker);
    m_worker = NULL;
    return TRUE;
}

DWORD WINAPI CODImage::WorkerProc(LPVOID self) {
    ((CODImage*)self)->Tick();
    return 0;
}

void CODImage::Tick() {
    if (OwnerIsWindow() && !OnWorker()) {
        // GIF frames have their own delays, so the timer is set again at each step. A bitmap's
        // steps are equal and its timer simply keeps running.
        if (m_kind == KIND_GIF) {
            HWND owner = m_owner->GetSafeHwnd();
            ::KillTimer(owner, m_timerId);
            const int d = NextFrame();
            ::SetTimer(owner, m_timerId, (UINT)(d > 0 ? d : 1), NULL);
        } else {
            NextFrame();
        }
        return;
    }
    if (!OnWorker())
        return;
    // The wait is both the frame delay and the stop check: a timeout means go on, a signal ends
    // the thread without waiting out the delay. A delay of 3 ms becomes 10.
    for (;;) {
        int d = NextFrame();
        if (d < kMinWorkerDelay)
            d = kMinWorkerDelay;
        if (WaitForSingleObject(m_stopEvent, (DWORD)d) != WAIT_TIMEOUT)
            break;
    }
}

// Asks for a redraw, moves to the next frame with wrap-around, and returns how long that frame
// should stay.
int CODImage::NextFrame() {
    RECT r = m_lastRect;
    // Normal drawing covers a full frame whatever the rect's size. A last rect at (10, 10) with 24
    // x 16 frames is invalidated up to (34, 26).
    if (m_drawMode == DRAW_NORMAL) {
        r.right = r.left + m_frameWidth;
        r.bottom = r.top + m_frameHeight;
    }
    Redraw(&r);
    if (m_framesPerRow < 1)
        return m_frameDelay;
    int next = m_currentFrame + 1;
    if (next >= m_framesPerRow)
        next = 0;
    if (m_kind == KIND_GIF) {
        GifFrame* f = (GifFrame*)m_gifFrames.GetAt(m_currentFrame);
        // With delays of 100 and 50 ms, leaving the first frame returns 50, the second frame's
        // time. When the frame being left has no delay of its own, the fixed delay is used.
        if (f && f->delay > 0) {
            m_currentFrame = next;
            GifFrame* n = (GifFrame*)m_gifFrames.GetAt(next);
            return n && n->delay > 0 ? n->delay : m_frameDelay;
        }
    }
    m_currentFrame = next;
    return m_frameDelay;
}

void CODImage::Redraw(const RECT* rect) {
    if (!m_ownerTimer || !m_owner)
        return;
    HWND owner = m_owner->GetSafeHwnd();
    if (!::IsWindow(owner))
        return;
    if (m_client) {
        ::InvalidateRect(owner, rect, TRUE);
    } else if (OnWorker()) {
        ::PostMessageA(owner, WM_NCPAINT, 0, 0);   // never wait for the window's thread
    } else {
        ::SendMessageA(owner, WM_NCPAINT, 0, 0);
    }
}
