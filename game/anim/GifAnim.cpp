// CGifAnim loading, regions and drawing.
#include "GifAnim.h"

#include <cstdlib>
#include <cstring>
#include <new>
#include "BitmapUtil.h"
#include "DrawMode.h"
#include "ImageDecode.h"
#include "Surface16.h"
#include "VnAnimImage.h"

namespace {

// The application's animation key colour (animKeyColour): white. Draw replaces it by the
// frame's top-left pixel.
const COLORREF kAnimKeyColour = RGB(255, 255, 255);

bool EndsWithGif(const char* path)
{
    size_t n = strlen(path);
    // The length test comes first so that path + n - 4 cannot point before the string.
    return n >= 4 && _stricmp(path + n - 4, ".gif") == 0;
}

}  // namespace

CGifAnim::CGifAnim(BOOL regions)
    : m_nFrames(0), m_bRegions(regions ? 1 : 0), m_nWidth(0), m_nHeight(0), m_nDelay(0)
{
}

CGifAnim::~CGifAnim()
{
    Clear();
}

// The arrays hold plain pointers, so each entry and what it owns is released before RemoveAll.
// Region data came from malloc and needs free, not delete. The m_bRegions choice survives for the
// next load.
void CGifAnim::Clear()
{
    for (int i = 0; i < m_frames.GetCount(); i++) {
        GifAnimFrame* f = static_cast<GifAnimFrame*>(m_frames.GetAt(i));
        delete f->surface;
        delete f;
    }
    for (int i = 0; i < m_regions.GetCount(); i++) {
        GifAnimRegion* r = static_cast<GifAnimRegion*>(m_regions.GetAt(i));
        free(r->data);
        delete r;
    }
    m_frames.RemoveAll();
    m_regions.RemoveAll();
    m_nFrames = m_nWidth = m_nHeight = m_nDelay = 0;
}

BOOL CGifAnim::AddFrame(CSurface16* surface)
{
    GifAnimFrame* f = new (std::nothrow) GifAnimFrame();
    // A negative index means the array did not store f, so both objects are still released here.
    if (!f || m_frames.Add(f) < 0) {
        delete f;
        delete surface;
        return FALSE;
    }
    f->surface = surface;
    // Width and height grow separately: frames of 40x30 and 20x50 give 40x50.
    if (surface->GetWidth() > m_nWidth)
        m_nWidth = surface->GetWidth();
    if (surface->GetHeight() > m_nHeight)
        m_nHeight = surface->GetHeight();
    m_nFrames = m_frames.GetCount();
    return TRUE;
}

BOOL CGifAnim::AddRegion(HBITMAP bitmap)
{
    GifAnimRegion* r = new (std::nothrow) GifAnimRegion();
    if (!r)
        return FALSE;
    if (HRGN rgn = BitmapToRegionByColor(bitmap, RGB(0, 0, 0))) {
        // The first call only asks for the size, the second fills the buffer.
        DWORD size = GetRegionData(rgn, 0, NULL);
        r->data = size ? static_cast<RGNDATA*>(malloc(size)) : NULL;
        if (r->data && GetRegionData(rgn, size, r->data) == size)
            r->size = size;
        else {
            free(r->data);
            r->data = NULL;
        }
        DeleteObject(rgn);
        // A size of 0 is no failure: the entry is still added with NULL data, which keeps region
        // indexes in step with frame indexes.
        if (size && !r->data) {
            delete r;
            return FALSE;
        }
    }
    if (m_regions.Add(r) < 0) {
        free(r->data);
        delete r;
        return FALSE;
    }
    return TRUE;
}

int CGifAnim::BuildFrames(CVnAnimImage& image)
{
    VnGifImage* im = image.GetImage(0);
    if (!im)
        return 0;
    for (int i = 0; i < im->frameCount; i++) {
        HBITMAP bmp = image.Render(0, i);
        // Later frames move down: if frame 1 of 3 is skipped, source frame 2 is stored at index 1,
        // and so is its region.
        if (!bmp)
            continue;   // a frame that cannot be rendered is skipped
        CSurface16* s = new (std::nothrow) CSurface16();
        bool ok = s && s->FromHBITMAP(bmp);
        if (ok)
            s->SetColorKey(kAnimKeyColour);
        else
            delete s;
        // From here AddFrame owns s, even when it fails, so s must not be deleted again. The
        // bitmap has to live until AddRegion has read it.
        ok = ok && AddFrame(s);
        ok = ok && (!m_bRegions || AddRegion(bmp));
        DeleteObject(bmp);
        // One failure other than a skipped render drops the frames already stored too.
        if (!ok) {
            Clear();
            return 0;
        }
    }
    if (m_nFrames == 0)
        return 0;
    // Taken from source frame 0, even if that frame was skipped above.
    m_nDelay = int(im->frames[0]->delay);
    return 1;
}

int CGifAnim::LoadFromMemory(const BYTE* bytes, int length)
{
    Clear();
    if (!bytes || length <= 0)
        return 0;
    // The leading bytes decide here, while LoadFromFile goes by the extension.
    if (length >= 3 && memcmp(bytes, "GIF", 3) == 0) {
        CVnAnimImage image;
        return image.LoadFromMemory(bytes, length, 1) ? BuildFrames(image) : 0;
    }
    CSurface16* s = new (std::nothrow) CSurface16();
    if (!s || !s->FromMemory(bytes, length)) {
        delete s;
        return 0;
    }
    s->SetColorKey(kAnimKeyColour);
    // A single picture gets no region entry even with m_bRegions set, and its delay stays 0.
    return AddFrame(s) ? 1 : 0;
}

int CGifAnim::LoadFromFile(const char* path)
{
    Clear();
    if (!path)
        return 0;
    if (EndsWithGif(path)) {
        CVnAnimImage image;
        return image.LoadFile(path, 1) ? BuildFrames(image) : 0;
    }
    HBITMAP bmp = LoadImageBytes(NULL, path, NULL, 0);
    if (!bmp)
        return 0;
    CSurface16* s = new (std::nothrow) CSurface16();
    bool ok = s && s->FromHBITMAP(bmp);
    DeleteObject(bmp);
    if (!ok) {
        delete s;
        return 0;
    }
    s->SetColorKey(kAnimKeyColour);
    return AddFrame(s) ? 1 : 0;
}

CSurface16* CGifAnim::GetFrame(int frame) const
{
    const GifAnimFrame* f = static_cast<const GifAnimFrame*>(m_frames.GetAt(frame));
    return f && frame < m_nFrames ? f->surface : NULL;
}

const GifAnimRegion* CGifAnim::GetRegion(int frame) const
{
    return static_cast<const GifAnimRegion*>(m_regions.GetAt(frame));
}

void CGifAnim::Draw(int frame, CSurface16* target, int x, int y, int mode, int alpha, const RECT* src)
{
    CSurface16* s = GetFrame(frame);
    if (!s || !target)
        return;
    // Needed for modes 2, 3 and 5, as BltWithMode sets a key only in mode 0. The key is set on the
    // stored frame itself, replacing the white one from loading.
    s->SetColorKeyFromPixel(0, 0);
    BltWithMode(target, mode, s, src, x, y, alpha);
}

BOOL CGifAnim::DrawToDC(int frame, HDC dc, int x, int y)
{
    CSurface16* s = GetFrame(frame);
    // Unlike Draw, this leaves the frame's key as it is.
    return s && dc ? s->DrawToDC(dc, NULL, x, y) : FALSE;
}
