// GDI wrappers: CGdiObject and its pens, brushes, fonts, bitmaps, palettes and regions; CDC
// and the paint, client and window DCs. Handles given out by FromHandle are temporary
// wrappers from the thread's maps, freed when the thread goes idle.
#include "afxwin.h"
#include "afxwin_state.h"

#include <cstdlib>
#include <cstring>

// ---------------------------------------------------------------------------------------------
// CGdiObject

IMPLEMENT_DYNCREATE(CGdiObject, CObject)
IMPLEMENT_DYNAMIC(CPen, CGdiObject)
IMPLEMENT_DYNAMIC(CBrush, CGdiObject)
IMPLEMENT_DYNAMIC(CFont, CGdiObject)
IMPLEMENT_DYNAMIC(CBitmap, CGdiObject)
IMPLEMENT_DYNAMIC(CPalette, CGdiObject)
IMPLEMENT_DYNAMIC(CRgn, CGdiObject)

CGdiObject::CGdiObject() : m_hObject(nullptr) {}
// A wrapper owns the handle it holds: destroying it destroys the GDI object too. Wrappers that
// only borrow a handle must have m_hObject cleared first, as DeleteTempMap does. With a null
// handle DeleteObject returns at once.
CGdiObject::~CGdiObject() { DeleteObject(); }

// Looks the handle up in the thread's map and passes a factory that the map can use to build a
// wrapper. The map holds CGdiObject pointers, so the result is cast down to T.
template <class T>
T* CGdiObject::FromHandleAs(HGDIOBJ h) {
  // A handle asked for as another wrapper type first keeps that wrapper; every wrapper
  // type has the same layout.
  return static_cast<T*>(AfxGetWndThreadState()->mapHGDIOBJ.FromHandle(h, [](HGDIOBJ hh) {
    // The handle is written straight into the field and not through Attach, so the new wrapper
    // merely borrows it. DeleteTempMap clears the field again before the wrapper goes away.
    T* p = new T;
    p->m_hObject = hh;
    return static_cast<CGdiObject*>(p);
  }));
}

// The returned wrapper may be a temporary one, so callers should not store the pointer beyond the
// current message. Keep the raw handle, or Attach it to a wrapper of your own, if it has to last
// longer.
CGdiObject* PASCAL CGdiObject::FromHandle(HGDIOBJ hObject) { return FromHandleAs<CGdiObject>(hObject); }
CPen* PASCAL CPen::FromHandle(HPEN h) { return FromHandleAs<CPen>(h); }
CBrush* PASCAL CBrush::FromHandle(HBRUSH h) { return FromHandleAs<CBrush>(h); }
CFont* PASCAL CFont::FromHandle(HFONT h) { return FromHandleAs<CFont>(h); }
CBitmap* PASCAL CBitmap::FromHandle(HBITMAP h) { return FromHandleAs<CBitmap>(h); }
CPalette* PASCAL CPalette::FromHandle(HPALETTE h) { return FromHandleAs<CPalette>(h); }
CRgn* PASCAL CRgn::FromHandle(HRGN h) { return FromHandleAs<CRgn>(h); }

// The callback nulls the handle in each temporary wrapper. Without that, ~CGdiObject would call
// DeleteObject and destroy GDI objects that belong to someone else.
void PASCAL CGdiObject::DeleteTempMap() {
  AfxGetWndThreadState()->mapHGDIOBJ.DeleteTemp([](CGdiObject* p) { p->m_hObject = nullptr; });
}

// Passes m_hObject to the map together with this wrapper, so that field and map entry change in
// one step. The Create methods feed the result of the GDI call straight in and return this BOOL,
// and the throwing constructors take FALSE to mean that creation failed.
BOOL CGdiObject::Attach(HGDIOBJ hObject) {
  return AfxGetWndThreadState()->mapHGDIOBJ.Attach(hObject, this, m_hObject, true);
}

// Gives up the handle without destroying the GDI object; whoever receives the return value is then
// responsible for it.
HGDIOBJ CGdiObject::Detach() {
  return AfxGetWndThreadState()->mapHGDIOBJ.Detach(m_hObject, this);
}

// Detach runs first, as the argument, so the map entry is gone before GDI frees the handle. GDI
// can reuse handle values, and a leftover entry would tie a new object to this wrapper. Returns
// FALSE when there is nothing to delete, which makes a second call harmless.
BOOL CGdiObject::DeleteObject() {
  if (m_hObject == nullptr) return FALSE;
  return ::DeleteObject(Detach());
}

// For most object types GDI accepts a null lpObject and answers the buffer size needed, which
// matters for objects of variable size such as extended pens.
int CGdiObject::GetObject(int nCount, LPVOID lpObject) const {
  return ::GetObjectA(m_hObject, nCount, lpObject);
}
UINT CGdiObject::GetObjectType() const { return static_cast<UINT>(::GetObjectType(m_hObject)); }
// Stock objects belong to the system. The later DeleteObject from the destructor does no damage,
// because GDI leaves stock objects in place.
BOOL CGdiObject::CreateStockObject(int nIndex) { return Attach(::GetStockObject(nIndex)); }
// Meant for a logical palette: it makes the next RealizePalette map the palette afresh instead of
// reusing the earlier mapping.
BOOL CGdiObject::UnrealizeObject() { return ::UnrealizeObject(m_hObject); }

// ---- pens and brushes ----
CPen::CPen(int nPenStyle, int nWidth, COLORREF crColor) {
  // When this throws, the CPen destructor does not run, but the already built CGdiObject base is
  // destroyed.
  if (!CreatePen(nPenStyle, nWidth, crColor)) AfxThrowResourceException();
}
BOOL CPen::CreatePen(int nPenStyle, int nWidth, COLORREF crColor) {
  return Attach(::CreatePen(nPenStyle, nWidth, crColor));
}
BOOL CPen::CreatePenIndirect(LPLOGPEN lpLogPen) { return Attach(::CreatePenIndirect(lpLogPen)); }

CBrush::CBrush(COLORREF crColor) {
  if (!CreateSolidBrush(crColor)) AfxThrowResourceException();
}
CBrush::CBrush(int nIndex, COLORREF crColor) {
  if (!CreateHatchBrush(nIndex, crColor)) AfxThrowResourceException();
}
// The brush is built from the bitmap's pattern, and GDI lets the bitmap be deleted afterwards
// without affecting the brush.
CBrush::CBrush(CBitmap* pBitmap) {
  if (!CreatePatternBrush(pBitmap)) AfxThrowResourceException();
}
BOOL CBrush::CreateSolidBrush(COLORREF crColor) { return Attach(::CreateSolidBrush(crColor)); }
BOOL CBrush::CreateHatchBrush(int nIndex, COLORREF crColor) {
  return Attach(::CreateHatchBrush(nIndex, crColor));
}
BOOL CBrush::CreateBrushIndirect(const LOGBRUSH* lpLogBrush) {
  return Attach(::CreateBrushIndirect(lpLogBrush));
}
BOOL CBrush::CreatePatternBrush(CBitmap* pBitmap) {
  return Attach(::CreatePatternBrush(static_cast<HBITMAP>(AfxGetSafeHandle(pBitmap))));
}
// The system owns and caches these brushes, so unlike the other brush creators this one allocates
// nothing; deleting such a brush has no effect.
BOOL CBrush::CreateSysColorBrush(int nIndex) { return Attach(::GetSysColorBrush(nIndex)); }

// ---- fonts ----
BOOL CFont::CreateFontIndirect(const LOGFONT* lpLogFont) {
  return Attach(::CreateFontIndirectA(lpLogFont));
}
BOOL CFont::CreateFont(int nHeight, int nWidth, int nEscapement, int nOrientation, int nWeight,
                       BYTE bItalic, BYTE bUnderline, BYTE cStrikeOut, BYTE nCharSet,
                       BYTE nOutPrecision, BYTE nClipPrecision, BYTE nQuality,
                       BYTE nPitchAndFamily, LPCTSTR lpszFacename) {
  // Here nHeight goes to GDI unchanged: positive asks for a cell height, negative for a character
  // height, both in logical units. For sizes in points use CreatePointFont.
  return Attach(::CreateFontA(nHeight, nWidth, nEscapement, nOrientation, nWeight, bItalic,
                              bUnderline, cStrikeOut, nCharSet, nOutPrecision, nClipPrecision,
                              nQuality, nPitchAndFamily, lpszFacename));
}
// nPointSize is in tenths of a point, so 120 means 12 points. It travels in lfHeight, which
// CreatePointFontIndirect reads in that unit and then converts.
BOOL CFont::CreatePointFont(int nPointSize, LPCTSTR lpszFaceName, CDC* pDC) {
  LOGFONTA lf = {};
  lf.lfCharSet = DEFAULT_CHARSET;
  lf.lfHeight = nPointSize;
  // Copies at most LF_FACESIZE - 1 characters and always terminates, so a longer face name is cut
  // short. With a null name the zeroed field from the initialiser stays.
  if (lpszFaceName != nullptr) lstrcpynA(lf.lfFaceName, lpszFaceName, LF_FACESIZE);
  return CreatePointFontIndirect(&lf, pDC);
}
// Converts the point size to device pixels with the vertical resolution, then to logical units
// with the DC's mapping. The result suits that DC and its current mapping mode; changing the mode
// later calls for a new font. The caller's LOGFONT is left untouched because the work is done on a
// copy.
BOOL CFont::CreatePointFontIndirect(const LOGFONT* lpLogFont, CDC* pDC) {
  // Without a CDC the screen DC stands in, and it has to be released below. A DC taken from pDC
  // belongs to the caller and must not be released here.
  HDC hDC = pDC != nullptr ? pDC->m_hAttribDC : ::GetDC(nullptr);
  // lfHeight is in tenths of a point; make it a character height in logical units.
  LOGFONTA lf = *lpLogFont;
  // There are 72 points to an inch, hence 720 tenths. At 96 pixels per inch, an lfHeight of 120
  // gives 96 * 120 / 720 = 16 pixels; 100 gives 13.33, which MulDiv rounds to 13.
  POINT pt = {0, ::MulDiv(::GetDeviceCaps(hDC, LOGPIXELSY), lf.lfHeight, 720)};
  // DPtoLP also applies the window and viewport origins. Converting the origin as well and
  // subtracting it leaves a pure distance; otherwise a scrolled DC would change the font size.
  POINT ptOrg = {0, 0};
  ::DPtoLP(hDC, &pt, 1);
  ::DPtoLP(hDC, &ptOrg, 1);
  // abs copes with mapping modes whose y axis points up, and the minus sign tells the font mapper
  // to match character height instead of cell height. The 16 pixels above become -16 in MM_TEXT.
  lf.lfHeight = -abs(pt.y - ptOrg.y);
  if (pDC == nullptr) ::ReleaseDC(nullptr, hDC);
  return CreateFontIndirect(&lf);
}

// ---- bitmaps ----
BOOL CBitmap::LoadBitmap(LPCTSTR lpszResourceName) {
  // Finds the module that holds the bitmap resource, so that bitmaps need not live in the main
  // executable.
  HINSTANCE hInst = AfxFindResourceHandle(lpszResourceName, RT_BITMAP);
  return Attach(::LoadBitmapA(hInst, lpszResourceName));
}
BOOL CBitmap::LoadOEMBitmap(UINT nIDBitmap) {
  // A null instance makes LoadBitmapA look among the system's predefined bitmaps, which are named
  // by number, not by string.
  return Attach(::LoadBitmapA(nullptr, MAKEINTRESOURCEA(nIDBitmap)));
}
BOOL CBitmap::CreateBitmap(int nWidth, int nHeight, UINT nPlanes, UINT nBitcount,
                           const void* lpBits) {
  return Attach(::CreateBitmap(nWidth, nHeight, nPlanes, nBitcount, lpBits));
}
BOOL CBitmap::CreateBitmapIndirect(LPBITMAP lpBitmap) {
  return Attach(::CreateBitmapIndirect(lpBitmap));
}
// The bitmap takes the colour format of what is selected in pDC. A fresh memory DC holds a 1 by 1
// monochrome bitmap, so passing one yields a monochrome bitmap; pass the window or screen DC to
// get colour.
BOOL CBitmap::CreateCompatibleBitmap(CDC* pDC, int nWidth, int nHeight) {
  return Attach(::CreateCompatibleBitmap(AfxGetSafeHdc(pDC), nWidth, nHeight));
}
BOOL CBitmap::CreateDiscardableBitmap(CDC* pDC, int nWidth, int nHeight) {
  return Attach(::CreateDiscardableBitmap(AfxGetSafeHdc(pDC), nWidth, nHeight));
}
DWORD CBitmap::SetBitmapBits(DWORD dwCount, const void* lpBits) {
  return static_cast<DWORD>(::SetBitmapBits(static_cast<HBITMAP>(m_hObject), dwCount, lpBits));
}
DWORD CBitmap::GetBitmapBits(DWORD dwCount, LPVOID lpBits) const {
  return static_cast<DWORD>(
      ::GetBitmapBits(static_cast<HBITMAP>(m_hObject), static_cast<LONG>(dwCount), lpBits));
}
// Sets the bitmap's preferred size in tenths of a millimetre, which GDI only stores and does not
// use; the pixel size stays as it was. Returns the previous setting, or 0 by 0 if the call fails,
// since size starts zeroed.
CSize CBitmap::SetBitmapDimension(int nWidth, int nHeight) {
  SIZE size = {};
  ::SetBitmapDimensionEx(static_cast<HBITMAP>(m_hObject), nWidth, nHeight, &size);
  return CSize(size.cx, size.cy);
}
CSize CBitmap::GetBitmapDimension() const {
  SIZE size = {};
  ::GetBitmapDimensionEx(static_cast<HBITMAP>(m_hObject), &size);
  return CSize(size.cx, size.cy);
}

// ---- palettes ----
BOOL CPalette::CreatePalette(LPLOGPALETTE lpLogPalette) {
  return Attach(::CreatePalette(lpLogPalette));
}
BOOL CPalette::CreateHalftonePalette(CDC* pDC) {
  return Attach(::CreateHalftonePalette(AfxGetSafeHdc(pDC)));
}
// For a palette, GetObject delivers only a 16-bit entry count, not a structure, hence the WORD
// buffer. If the call fails the count stays 0.
int CPalette::GetEntryCount() {
  WORD nEntries = 0;
  ::GetObjectA(m_hObject, sizeof(WORD), &nEntries);
  return nEntries;
}
// With a null lpPaletteColors GDI returns the number of entries in the palette instead of copying
// them.
UINT CPalette::GetPaletteEntries(UINT nStartIndex, UINT nNumEntries,
                                 LPPALETTEENTRY lpPaletteColors) const {
  return ::GetPaletteEntries(static_cast<HPALETTE>(m_hObject), nStartIndex, nNumEntries,
                             lpPaletteColors);
}
UINT CPalette::SetPaletteEntries(UINT nStartIndex, UINT nNumEntries,
                                 LPPALETTEENTRY lpPaletteColors) {
  // Changes only the logical palette. A DC that already has it selected shows the new colours
  // after the next RealizePalette.
  return ::SetPaletteEntries(static_cast<HPALETTE>(m_hObject), nStartIndex, nNumEntries,
                             lpPaletteColors);
}
UINT CPalette::GetNearestPaletteIndex(COLORREF crColor) const {
  return ::GetNearestPaletteIndex(static_cast<HPALETTE>(m_hObject), crColor);
}
BOOL CPalette::ResizePalette(UINT nNumEntries) {
  return ::ResizePalette(static_cast<HPALETTE>(m_hObject), nNumEntries);
}

// ---- regions ----
BOOL CRgn::CreateRectRgn(int x1, int y1, int x2, int y2) {
  return Attach(::CreateRectRgn(x1, y1, x2, y2));
}
BOOL CRgn::CreateRectRgnIndirect(LPCRECT lpRect) { return Attach(::CreateRectRgnIndirect(lpRect)); }
BOOL CRgn::CreateEllipticRgn(int x1, int y1, int x2, int y2) {
  return Attach(::CreateEllipticRgn(x1, y1, x2, y2));
}
BOOL CRgn::CreateEllipticRgnIndirect(LPCRECT lpRect) {
  return Attach(::CreateEllipticRgnIndirect(lpRect));
}
BOOL CRgn::CreatePolygonRgn(LPPOINT lpPoints, int nCount, int nMode) {
  return Attach(::CreatePolygonRgn(lpPoints, nCount, nMode));
}
// nCount is the number of polygons, not of points; lpPolyCounts says how many points each one
// takes from lpPoints. Two polygons with counts {3, 4} need nCount 2 and seven points in a row.
BOOL CRgn::CreatePolyPolygonRgn(LPPOINT lpPoints, LPINT lpPolyCounts, int nCount,
                                int nPolyFillMode) {
  return Attach(::CreatePolyPolygonRgn(lpPoints, lpPolyCounts, nCount, nPolyFillMode));
}
BOOL CRgn::CreateRoundRectRgn(int x1, int y1, int x2, int y2, int x3, int y3) {
  return Attach(::CreateRoundRectRgn(x1, y1, x2, y2, x3, y3));
}
// nCount is the size of pRgnData in bytes, the same block that GetRegionData fills. A null lpXForm
// means no transformation.
BOOL CRgn::CreateFromData(const XFORM* lpXForm, int nCount, const RGNDATA* pRgnData) {
  return Attach(::ExtCreateRegion(lpXForm, static_cast<DWORD>(nCount), pRgnData));
}
// Reshapes the region already held instead of creating one, so a Create call or Attach must have
// come first. The handle stays the same.
void CRgn::SetRectRgn(int x1, int y1, int x2, int y2) {
  ::SetRectRgn(static_cast<HRGN>(m_hObject), x1, y1, x2, y2);
}
void CRgn::SetRectRgn(LPCRECT lpRect) {
  ::SetRectRgn(static_cast<HRGN>(m_hObject), lpRect->left, lpRect->top, lpRect->right,
               lpRect->bottom);
}
// The result is written into this wrapper's own region, which must therefore exist beforehand,
// even if only as an empty rectangle. This region may also be one of the sources. Returns the kind
// of region produced, or ERROR, not a BOOL.
int CRgn::CombineRgn(CRgn* pRgn1, CRgn* pRgn2, int nCombineMode) {
  return ::CombineRgn(static_cast<HRGN>(m_hObject), static_cast<HRGN>(AfxGetSafeHandle(pRgn1)),
                      static_cast<HRGN>(AfxGetSafeHandle(pRgn2)), nCombineMode);
}
int CRgn::CopyRgn(CRgn* pRgnSrc) {
  // RGN_COPY uses only the first source, so the second can be null. As in CombineRgn, the target
  // region must already exist.
  return ::CombineRgn(static_cast<HRGN>(m_hObject), static_cast<HRGN>(AfxGetSafeHandle(pRgnSrc)),
                      nullptr, RGN_COPY);
}
BOOL CRgn::EqualRgn(CRgn* pRgn) const {
  return ::EqualRgn(static_cast<HRGN>(m_hObject), static_cast<HRGN>(AfxGetSafeHandle(pRgn)));
}
int CRgn::OffsetRgn(int x, int y) { return ::OffsetRgn(static_cast<HRGN>(m_hObject), x, y); }
int CRgn::OffsetRgn(POINT point) { return OffsetRgn(point.x, point.y); }
int CRgn::GetRgnBox(LPRECT lpRect) const { return ::GetRgnBox(static_cast<HRGN>(m_hObject), lpRect); }
BOOL CRgn::PtInRegion(int x, int y) const { return ::PtInRegion(static_cast<HRGN>(m_hObject), x, y); }
BOOL CRgn::PtInRegion(POINT point) const { return PtInRegion(point.x, point.y); }
BOOL CRgn::RectInRegion(LPCRECT lpRect) const {
  return ::RectInRegion(static_cast<HRGN>(m_hObject), lpRect);
}
// Call it with a null buffer first to learn the size in bytes, then again with a buffer that
// large; nCount is in bytes.
int CRgn::GetRegionData(LPRGNDATA lpRgnData, int nCount) const {
  return static_cast<int>(
      ::GetRegionData(static_cast<HRGN>(m_hObject), static_cast<DWORD>(nCount), lpRgnData));
}

// ---------------------------------------------------------------------------------------------
// CDC

IMPLEMENT_DYNCREATE(CDC, CObject)
IMPLEMENT_DYNAMIC(CPaintDC, CDC)
IMPLEMENT_DYNAMIC(CClientDC, CDC)
IMPLEMENT_DYNAMIC(CWindowDC, CDC)

CDC::CDC() : m_hDC(nullptr), m_hAttribDC(nullptr) {}
// Deletes whatever DC is still held, which is right only for DCs made by CreateDC, CreateIC or
// CreateCompatibleDC. The paint, client and window DCs hand theirs back in their own destructors,
// which run earlier, and detach it so that nothing is left to delete here.
CDC::~CDC() {
  if (m_hDC != nullptr) ::DeleteDC(Detach());
}

// Both fields get the same handle, so the wrapper draws on and queries one DC. It only borrows the
// DC; see DeleteTempMap.
CDC* PASCAL CDC::FromHandle(HDC hDC) {
  return AfxGetWndThreadState()->mapHDC.FromHandle(hDC, [](HDC h) {
    CDC* p = new CDC;
    p->m_hDC = p->m_hAttribDC = h;
    return p;
  });
}

void PASCAL CDC::DeleteTempMap() {
  // Clearing m_hDC keeps ~CDC from calling DeleteDC on a DC that the wrapper merely borrowed.
  AfxGetWndThreadState()->mapHDC.DeleteTemp([](CDC* p) { p->m_hDC = p->m_hAttribDC = nullptr; });
}

BOOL CDC::Attach(HDC hDC) {
  if (!AfxGetWndThreadState()->mapHDC.Attach(hDC, this, m_hDC, true)) return FALSE;
  // The map call has stored the handle in m_hDC by now, so the attribute DC follows it. If the map
  // refuses, m_hAttribDC is left alone.
  m_hAttribDC = m_hDC;
  return TRUE;
}

// Drops both roles of the DC and returns the output handle. The caller then has to delete or
// release it in the way that matches how it was obtained.
HDC CDC::Detach() {
  m_hAttribDC = nullptr;
  return AfxGetWndThreadState()->mapHDC.Detach(m_hDC, this);
}

// A CDC can draw on one DC and take its measurements from another, as print preview does. In this
// class drawing and setters use m_hDC, while many getters and the coordinate conversions use
// m_hAttribDC. These four methods just assign a field: the handle map is not told, and no DC is
// created or deleted.
void CDC::SetAttribDC(HDC hDC) { m_hAttribDC = hDC; }
void CDC::SetOutputDC(HDC hDC) { m_hDC = hDC; }
void CDC::ReleaseAttribDC() { m_hAttribDC = nullptr; }
void CDC::ReleaseOutputDC() { m_hDC = nullptr; }

BOOL CDC::CreateDC(LPCTSTR lpszDriverName, LPCTSTR lpszDeviceName, LPCTSTR lpszOutput,
                   const void* lpInitData) {
  return Attach(::CreateDCA(lpszDriverName, lpszDeviceName, lpszOutput,
                            static_cast<const DEVMODEA*>(lpInitData)));
}
// An information context answers queries about a device without the cost of a full DC, but cannot
// be drawn on.
BOOL CDC::CreateIC(LPCTSTR lpszDriverName, LPCTSTR lpszDeviceName, LPCTSTR lpszOutput,
                   const void* lpInitData) {
  return Attach(::CreateICA(lpszDriverName, lpszDeviceName, lpszOutput,
                            static_cast<const DEVMODEA*>(lpInitData)));
}
// The new memory DC starts with a 1 by 1 monochrome bitmap. Select a bitmap of the wanted size
// before drawing, and select the old one back before deleting either object.
BOOL CDC::CreateCompatibleDC(CDC* pDC) { return Attach(::CreateCompatibleDC(AfxGetSafeHdc(pDC))); }
BOOL CDC::DeleteDC() {
  if (m_hDC == nullptr) return FALSE;
  return ::DeleteDC(Detach());
}
// WindowFromDC finds no window for a memory or printer DC.
CWnd* CDC::GetWindow() const { return CWnd::FromHandle(::WindowFromDC(m_hDC)); }
// Saves the state of the output DC only; a separate attribute DC keeps its own state and is not
// covered.
int CDC::SaveDC() { return ::SaveDC(m_hDC); }
// Takes the value SaveDC returned, or a negative number counted from the top of the stack: -1
// restores the latest save. Saves made after the restored one are discarded.
BOOL CDC::RestoreDC(int nSavedDC) { return ::RestoreDC(m_hDC, nSavedDC); }
int CDC::GetDeviceCaps(int nIndex) const { return ::GetDeviceCaps(m_hAttribDC, nIndex); }

// ---- objects ----
CGdiObject* PASCAL CDC::SelectGdiObject(HDC hDC, HGDIOBJ h) {
  if (hDC == nullptr || h == nullptr) return nullptr;
  return CGdiObject::FromHandle(::SelectObject(hDC, h));
}
CGdiObject* CDC::SelectStockObject(int nIndex) {
  HGDIOBJ hObject = ::GetStockObject(nIndex);
  if (hObject == nullptr) return nullptr;
  return CGdiObject::FromHandle(::SelectObject(m_hDC, hObject));
}
// Returns the previously selected pen so the caller can put it back. That has to happen before the
// new pen is destroyed, as GDI does not delete a pen still selected into a DC. A null handle skips
// the call and leaves the current selection alone. The brush, font and bitmap overloads work the
// same way.
CPen* CDC::SelectObject(CPen* pPen) {
  HGDIOBJ h = AfxGetSafeHandle(pPen);
  return h ? CPen::FromHandle(static_cast<HPEN>(::SelectObject(m_hDC, h))) : nullptr;
}
CBrush* CDC::SelectObject(CBrush* pBrush) {
  HGDIOBJ h = AfxGetSafeHandle(pBrush);
  return h ? CBrush::FromHandle(static_cast<HBRUSH>(::SelectObject(m_hDC, h))) : nullptr;
}
CFont* CDC::SelectObject(CFont* pFont) {
  HGDIOBJ h = AfxGetSafeHandle(pFont);
  return h ? CFont::FromHandle(static_cast<HFONT>(::SelectObject(m_hDC, h))) : nullptr;
}
// Bitmaps can be selected into memory DCs only, and into one DC at a time.
CBitmap* CDC::SelectObject(CBitmap* pBitmap) {
  HGDIOBJ h = AfxGetSafeHandle(pBitmap);
  return h ? CBitmap::FromHandle(static_cast<HBITMAP>(::SelectObject(m_hDC, h))) : nullptr;
}
int CDC::SelectObject(CRgn* pRgn) {
  // Selecting a region answers the region's type, not a handle.
  return static_cast<int>(reinterpret_cast<INT_PTR>(::SelectObject(m_hDC, AfxGetSafeHandle(pRgn))));
}
CGdiObject* CDC::SelectObject(CGdiObject* pObject) {
  return SelectGdiObject(m_hDC, AfxGetSafeHandle(pObject));
}
HGDIOBJ CDC::SelectObject(HGDIOBJ hObject) { return ::SelectObject(m_hDC, hObject); }
// Selecting alone changes no colours on screen; RealizePalette must follow to map the entries to
// the system palette.
CPalette* CDC::SelectPalette(CPalette* pPalette, BOOL bForceBackground) {
  return CPalette::FromHandle(
      ::SelectPalette(m_hDC, static_cast<HPALETTE>(AfxGetSafeHandle(pPalette)), bForceBackground));
}
UINT CDC::RealizePalette() { return ::RealizePalette(m_hDC); }
CPen* CDC::GetCurrentPen() const {
  // Reads from the output DC, where the SelectObject overloads put their objects, and not from the
  // attribute DC.
  return CPen::FromHandle(static_cast<HPEN>(::GetCurrentObject(m_hDC, OBJ_PEN)));
}
CBrush* CDC::GetCurrentBrush() const {
  return CBrush::FromHandle(static_cast<HBRUSH>(::GetCurrentObject(m_hDC, OBJ_BRUSH)));
}
CFont* CDC::GetCurrentFont() const {
  return CFont::FromHandle(static_cast<HFONT>(::GetCurrentObject(m_hDC, OBJ_FONT)));
}
CBitmap* CDC::GetCurrentBitmap() const {
  return CBitmap::FromHandle(static_cast<HBITMAP>(::GetCurrentObject(m_hDC, OBJ_BITMAP)));
}

// ---- colours and modes ----
COLORREF CDC::GetNearestColor(COLORREF crColor) const { return ::GetNearestColor(m_hDC, crColor); }
// This getter and those after it read m_hAttribDC while the matching setters write m_hDC. With two
// different DCs, a value just set is not what the getter returns.
COLORREF CDC::GetBkColor() const { return ::GetBkColor(m_hAttribDC); }
int CDC::GetBkMode() const { return ::GetBkMode(m_hAttribDC); }
int CDC::GetPolyFillMode() const { return ::GetPolyFillMode(m_hAttribDC); }
int CDC::GetROP2() const { return ::GetROP2(m_hAttribDC); }
int CDC::GetStretchBltMode() const { return ::GetStretchBltMode(m_hAttribDC); }
COLORREF CDC::GetTextColor() const { return ::GetTextColor(m_hAttribDC); }
COLORREF CDC::SetBkColor(COLORREF crColor) { return ::SetBkColor(m_hDC, crColor); }
int CDC::SetBkMode(int nBkMode) { return ::SetBkMode(m_hDC, nBkMode); }
int CDC::SetPolyFillMode(int nPolyFillMode) { return ::SetPolyFillMode(m_hDC, nPolyFillMode); }
int CDC::SetROP2(int nDrawMode) { return ::SetROP2(m_hDC, nDrawMode); }
int CDC::SetStretchBltMode(int nStretchMode) { return ::SetStretchBltMode(m_hDC, nStretchMode); }
COLORREF CDC::SetTextColor(COLORREF crColor) { return ::SetTextColor(m_hDC, crColor); }
int CDC::GetMapMode() const { return ::GetMapMode(m_hAttribDC); }
int CDC::SetMapMode(int nMapMode) { return ::SetMapMode(m_hDC, nMapMode); }
// pt starts zeroed, so a failed call gives (0, 0), which looks the same as a real origin there.
// The other origin methods and GetCurrentPosition follow the same pattern.
CPoint CDC::GetViewportOrg() const {
  POINT pt = {};
  ::GetViewportOrgEx(m_hAttribDC, &pt);
  return CPoint(pt.x, pt.y);
}
// Returns the previous origin, which can be passed back later to restore it. The offset methods
// also return the origin from before the move.
CPoint CDC::SetViewportOrg(int x, int y) {
  POINT pt = {};
  ::SetViewportOrgEx(m_hDC, x, y, &pt);
  return CPoint(pt.x, pt.y);
}
CPoint CDC::OffsetViewportOrg(int nWidth, int nHeight) {
  POINT pt = {};
  ::OffsetViewportOrgEx(m_hDC, nWidth, nHeight, &pt);
  return CPoint(pt.x, pt.y);
}
CPoint CDC::GetWindowOrg() const {
  POINT pt = {};
  ::GetWindowOrgEx(m_hAttribDC, &pt);
  return CPoint(pt.x, pt.y);
}
CPoint CDC::SetWindowOrg(int x, int y) {
  POINT pt = {};
  ::SetWindowOrgEx(m_hDC, x, y, &pt);
  return CPoint(pt.x, pt.y);
}
CPoint CDC::OffsetWindowOrg(int nWidth, int nHeight) {
  POINT pt = {};
  ::OffsetWindowOrgEx(m_hDC, nWidth, nHeight, &pt);
  return CPoint(pt.x, pt.y);
}
CPoint CDC::GetBrushOrg() const {
  POINT pt = {};
  ::GetBrushOrgEx(m_hDC, &pt);
  return CPoint(pt.x, pt.y);
}
CPoint CDC::SetBrushOrg(int x, int y) {
  POINT pt = {};
  ::SetBrushOrgEx(m_hDC, x, y, &pt);
  return CPoint(pt.x, pt.y);
}
void CDC::DPtoLP(LPPOINT lpPoints, int nCount) const { ::DPtoLP(m_hAttribDC, lpPoints, nCount); }
// A RECT has the layout of two POINTs, top left then bottom right, so both corners convert in one
// call. With a y axis that points up, the result has top greater than bottom; it is not
// normalised.
void CDC::DPtoLP(LPRECT lpRect) const { ::DPtoLP(m_hAttribDC, reinterpret_cast<LPPOINT>(lpRect), 2); }
void CDC::DPtoLP(LPSIZE lpSize) const {
  // A size must not pick up the origin, so (0, 0) is converted with it and subtracted. In MM_TEXT
  // with the viewport origin at (100, 50), a size of 30 by 20 gives the points (-100, -50) and
  // (-70, -30), and the difference is 30 by 20 again. The height comes out negative when the y
  // axis points up.
  POINT pts[2] = {{0, 0}, {lpSize->cx, lpSize->cy}};
  ::DPtoLP(m_hAttribDC, pts, 2);
  lpSize->cx = pts[1].x - pts[0].x;
  lpSize->cy = pts[1].y - pts[0].y;
}
void CDC::LPtoDP(LPPOINT lpPoints, int nCount) const { ::LPtoDP(m_hAttribDC, lpPoints, nCount); }
void CDC::LPtoDP(LPRECT lpRect) const { ::LPtoDP(m_hAttribDC, reinterpret_cast<LPPOINT>(lpRect), 2); }
void CDC::LPtoDP(LPSIZE lpSize) const {
  // Same subtraction of a converted origin as in DPtoLP, in the other direction.
  POINT pts[2] = {{0, 0}, {lpSize->cx, lpSize->cy}};
  ::LPtoDP(m_hAttribDC, pts, 2);
  lpSize->cx = pts[1].x - pts[0].x;
  lpSize->cy = pts[1].y - pts[0].y;
}

// ---- clipping ----
int CDC::GetClipBox(LPRECT lpRect) const { return ::GetClipBox(m_hDC, lpRect); }
BOOL CDC::PtVisible(int x, int y) const { return ::PtVisible(m_hDC, x, y); }
BOOL CDC::PtVisible(POINT point) const { return PtVisible(point.x, point.y); }
BOOL CDC::RectVisible(LPCRECT lpRect) const { return ::RectVisible(m_hDC, lpRect); }
// GDI clips with a copy of the region, so pRgn may be changed or deleted right after. A null
// region handle removes the clip region. The coordinates are device units, whatever the mapping
// mode.
int CDC::SelectClipRgn(CRgn* pRgn) {
  return ::SelectClipRgn(m_hDC, static_cast<HRGN>(AfxGetSafeHandle(pRgn)));
}
// nMode says how the region combines with the current clip. A null region is accepted only with
// RGN_COPY, which resets the clipping.
int CDC::SelectClipRgn(CRgn* pRgn, int nMode) {
  return ::ExtSelectClipRgn(m_hDC, static_cast<HRGN>(AfxGetSafeHandle(pRgn)), nMode);
}
int CDC::ExcludeClipRect(int x1, int y1, int x2, int y2) {
  return ::ExcludeClipRect(m_hDC, x1, y1, x2, y2);
}
int CDC::ExcludeClipRect(LPCRECT lpRect) {
  return ::ExcludeClipRect(m_hDC, lpRect->left, lpRect->top, lpRect->right, lpRect->bottom);
}
// Takes the window's pending update area out of the clip, so that drawing outside WM_PAINT skips
// what will be repainted anyway.
int CDC::ExcludeUpdateRgn(CWnd* pWnd) { return ::ExcludeUpdateRgn(m_hDC, AfxGetSafeHwnd(pWnd)); }
int CDC::IntersectClipRect(int x1, int y1, int x2, int y2) {
  return ::IntersectClipRect(m_hDC, x1, y1, x2, y2);
}
int CDC::IntersectClipRect(LPCRECT lpRect) {
  return ::IntersectClipRect(m_hDC, lpRect->left, lpRect->top, lpRect->right, lpRect->bottom);
}
int CDC::OffsetClipRgn(int x, int y) { return ::OffsetClipRgn(m_hDC, x, y); }
int CDC::OffsetClipRgn(SIZE size) { return ::OffsetClipRgn(m_hDC, size.cx, size.cy); }

// ---- lines and shapes ----
CPoint CDC::GetCurrentPosition() const {
  POINT pt = {};
  ::GetCurrentPositionEx(m_hAttribDC, &pt);
  return CPoint(pt.x, pt.y);
}
CPoint CDC::MoveTo(int x, int y) {
  POINT pt = {};
  ::MoveToEx(m_hDC, x, y, &pt);
  return CPoint(pt.x, pt.y);
}
// Draws from the current position up to but not including the end point, and then makes that point
// the current position.
BOOL CDC::LineTo(int x, int y) { return ::LineTo(m_hDC, x, y); }
BOOL CDC::Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
  return ::Arc(m_hDC, x1, y1, x2, y2, x3, y3, x4, y4);
}
BOOL CDC::Polyline(LPPOINT lpPoints, int nCount) { return ::Polyline(m_hDC, lpPoints, nCount); }
// The first curve takes four points and each further one three more, because it starts where the
// last one ended: two curves need nCount 7.
BOOL CDC::PolyBezier(const POINT* lpPoints, int nCount) {
  return ::PolyBezier(m_hDC, lpPoints, static_cast<DWORD>(nCount));
}
void CDC::FillRect(LPCRECT lpRect, CBrush* pBrush) {
  ::FillRect(m_hDC, lpRect, static_cast<HBRUSH>(AfxGetSafeHandle(pBrush)));
}
// The border is one logical unit wide and is drawn with a brush, not with the current pen.
void CDC::FrameRect(LPCRECT lpRect, CBrush* pBrush) {
  ::FrameRect(m_hDC, lpRect, static_cast<HBRUSH>(AfxGetSafeHandle(pBrush)));
}
void CDC::InvertRect(LPCRECT lpRect) { ::InvertRect(m_hDC, lpRect); }
BOOL CDC::DrawIcon(int x, int y, HICON hIcon) { return ::DrawIcon(m_hDC, x, y, hIcon); }
// The three DrawState overloads differ in the image type they add to nFlags, so callers pass only
// state flags. The brush matters only with DSS_MONO.
BOOL CDC::DrawState(CPoint pt, CSize size, HBITMAP hBitmap, UINT nFlags, HBRUSH hBrush) {
  return ::DrawStateA(m_hDC, hBrush, nullptr, reinterpret_cast<LPARAM>(hBitmap), 0, pt.x, pt.y,
                      size.cx, size.cy, nFlags | DST_BITMAP);
}
BOOL CDC::DrawState(CPoint pt, CSize size, HICON hIcon, UINT nFlags, HBRUSH hBrush) {
  return ::DrawStateA(m_hDC, hBrush, nullptr, reinterpret_cast<LPARAM>(hIcon), 0, pt.x, pt.y,
                      size.cx, size.cy, nFlags | DST_ICON);
}
// A nTextLen of 0 makes DrawStateA treat the text as null-terminated and work out the length
// itself. bPrefixText decides whether an ampersand marks an underlined mnemonic.
BOOL CDC::DrawState(CPoint pt, CSize size, LPCTSTR lpszText, UINT nFlags, BOOL bPrefixText,
                    int nTextLen, HBRUSH hBrush) {
  return ::DrawStateA(m_hDC, hBrush, nullptr, reinterpret_cast<LPARAM>(lpszText),
                      static_cast<WPARAM>(nTextLen), pt.x, pt.y, size.cx, size.cy,
                      nFlags | (bPrefixText ? DST_PREFIXTEXT : DST_TEXT));
}
BOOL CDC::Chord(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
  return ::Chord(m_hDC, x1, y1, x2, y2, x3, y3, x4, y4);
}
// Drawn by XOR, so a second call with the same rectangle removes it.
void CDC::DrawFocusRect(LPCRECT lpRect) { ::DrawFocusRect(m_hDC, lpRect); }
BOOL CDC::Ellipse(int x1, int y1, int x2, int y2) { return ::Ellipse(m_hDC, x1, y1, x2, y2); }
BOOL CDC::Ellipse(LPCRECT lpRect) {
  return ::Ellipse(m_hDC, lpRect->left, lpRect->top, lpRect->right, lpRect->bottom);
}
BOOL CDC::Pie(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
  return ::Pie(m_hDC, x1, y1, x2, y2, x3, y3, x4, y4);
}
BOOL CDC::Polygon(LPPOINT lpPoints, int nCount) { return ::Polygon(m_hDC, lpPoints, nCount); }
BOOL CDC::PolyPolygon(LPPOINT lpPoints, LPINT lpPolyCounts, int nCount) {
  return ::PolyPolygon(m_hDC, lpPoints, lpPolyCounts, nCount);
}
BOOL CDC::Rectangle(int x1, int y1, int x2, int y2) { return ::Rectangle(m_hDC, x1, y1, x2, y2); }
BOOL CDC::Rectangle(LPCRECT lpRect) {
  return ::Rectangle(m_hDC, lpRect->left, lpRect->top, lpRect->right, lpRect->bottom);
}
BOOL CDC::RoundRect(int x1, int y1, int x2, int y2, int x3, int y3) {
  return ::RoundRect(m_hDC, x1, y1, x2, y2, x3, y3);
}
BOOL CDC::RoundRect(LPCRECT lpRect, POINT point) {
  return ::RoundRect(m_hDC, lpRect->left, lpRect->top, lpRect->right, lpRect->bottom, point.x,
                     point.y);
}
BOOL CDC::FillRgn(CRgn* pRgn, CBrush* pBrush) {
  return ::FillRgn(m_hDC, static_cast<HRGN>(AfxGetSafeHandle(pRgn)),
                   static_cast<HBRUSH>(AfxGetSafeHandle(pBrush)));
}
BOOL CDC::FrameRgn(CRgn* pRgn, CBrush* pBrush, int nWidth, int nHeight) {
  return ::FrameRgn(m_hDC, static_cast<HRGN>(AfxGetSafeHandle(pRgn)),
                    static_cast<HBRUSH>(AfxGetSafeHandle(pBrush)), nWidth, nHeight);
}
BOOL CDC::InvertRgn(CRgn* pRgn) { return ::InvertRgn(m_hDC, static_cast<HRGN>(AfxGetSafeHandle(pRgn))); }
BOOL CDC::PaintRgn(CRgn* pRgn) { return ::PaintRgn(m_hDC, static_cast<HRGN>(AfxGetSafeHandle(pRgn))); }
// lpRect is not const because BF_ADJUST in nFlags shrinks it to the area inside the edge.
BOOL CDC::DrawEdge(LPRECT lpRect, UINT nEdge, UINT nFlags) {
  return ::DrawEdge(m_hDC, lpRect, nEdge, nFlags);
}
BOOL CDC::DrawFrameControl(LPRECT lpRect, UINT nType, UINT nState) {
  return ::DrawFrameControl(m_hDC, lpRect, nType, nState);
}

// ---- bitmaps and pixels ----
BOOL CDC::PatBlt(int x, int y, int nWidth, int nHeight, DWORD dwRop) {
  return ::PatBlt(m_hDC, x, y, nWidth, nHeight, dwRop);
}
// Raster operations that need no source, such as BLACKNESS, work without a source DC.
BOOL CDC::BitBlt(int x, int y, int nWidth, int nHeight, CDC* pSrcDC, int xSrc, int ySrc,
                 DWORD dwRop) {
  return ::BitBlt(m_hDC, x, y, nWidth, nHeight, AfxGetSafeHdc(pSrcDC), xSrc, ySrc, dwRop);
}
// Mirrors the image when source and target widths, or heights, differ in sign. SetStretchBltMode
// on this DC decides how lines are merged when shrinking.
BOOL CDC::StretchBlt(int x, int y, int nWidth, int nHeight, CDC* pSrcDC, int xSrc, int ySrc,
                     int nSrcWidth, int nSrcHeight, DWORD dwRop) {
  return ::StretchBlt(m_hDC, x, y, nWidth, nHeight, AfxGetSafeHdc(pSrcDC), xSrc, ySrc, nSrcWidth,
                      nSrcHeight, dwRop);
}
// Returns CLR_INVALID for a point outside the clipping region.
COLORREF CDC::GetPixel(int x, int y) const { return ::GetPixel(m_hDC, x, y); }
COLORREF CDC::GetPixel(POINT point) const { return ::GetPixel(m_hDC, point.x, point.y); }
COLORREF CDC::SetPixel(int x, int y, COLORREF crColor) { return ::SetPixel(m_hDC, x, y, crColor); }
COLORREF CDC::SetPixel(POINT point, COLORREF crColor) {
  return ::SetPixel(m_hDC, point.x, point.y, crColor);
}
// Skips reporting the colour actually drawn, which SetPixel returns, and so can be faster.
BOOL CDC::SetPixelV(int x, int y, COLORREF crColor) { return ::SetPixelV(m_hDC, x, y, crColor); }
// crColor is the colour of the border at which filling stops, not the colour to fill with; that
// comes from the current brush.
BOOL CDC::FloodFill(int x, int y, COLORREF crColor) { return ::FloodFill(m_hDC, x, y, crColor); }
BOOL CDC::ExtFloodFill(int x, int y, COLORREF crColor, UINT nFillType) {
  return ::ExtFloodFill(m_hDC, x, y, crColor, nFillType);
}
// ETO_OPAQUE paints the rectangle in the background colour, and with no characters to draw nothing
// else appears. This way no brush has to be created, selected and deleted.
void CDC::FillSolidRect(LPCRECT lpRect, COLORREF clr) {
  // The background colour is left at clr, as callers of this classic idiom expect.
  ::SetBkColor(m_hDC, clr);
  ::ExtTextOutA(m_hDC, 0, 0, ETO_OPAQUE, lpRect, nullptr, 0, nullptr);
}
void CDC::FillSolidRect(int x, int y, int cx, int cy, COLORREF clr) {
  RECT rc = {x, y, x + cx, y + cy};
  FillSolidRect(&rc, clr);
}
void CDC::Draw3dRect(LPCRECT lpRect, COLORREF clrTopLeft, COLORREF clrBottomRight) {
  Draw3dRect(lpRect->left, lpRect->top, lpRect->right - lpRect->left,
             lpRect->bottom - lpRect->top, clrTopLeft, clrBottomRight);
}
// Draws a frame one unit thick from four filled strips. For (10, 20, 100, 50) the top covers x 10
// to 109 and the left side y 20 to 69, both stopping one short so that the corners go to the other
// colour. The negative sizes build the right and bottom strips inwards from the outer edge: x 110
// back to 109, y 70 back to 69. Afterwards the background colour is clrBottomRight.
void CDC::Draw3dRect(int x, int y, int cx, int cy, COLORREF clrTopLeft, COLORREF clrBottomRight) {
  FillSolidRect(x, y, cx - 1, 1, clrTopLeft);
  FillSolidRect(x, y, 1, cy - 1, clrTopLeft);
  FillSolidRect(x + cx, y, -1, cy, clrBottomRight);
  FillSolidRect(x, y + cy, cx, -1, clrBottomRight);
}

// ---- text ----
BOOL CDC::TextOut(int x, int y, LPCTSTR lpszString, int nCount) {
  return ::TextOutA(m_hDC, x, y, lpszString, nCount);
}
BOOL CDC::TextOut(int x, int y, const CString& str) {
  return ::TextOutA(m_hDC, x, y, static_cast<LPCTSTR>(str), str.GetLength());
}
// lpDxWidths, if given, holds the distance from each character cell to the next, so it needs an
// entry for each character.
BOOL CDC::ExtTextOut(int x, int y, UINT nOptions, LPCRECT lpRect, LPCTSTR lpszString,
                     UINT nCount, LPINT lpDxWidths) {
  return ::ExtTextOutA(m_hDC, x, y, nOptions, lpRect, lpszString, nCount, lpDxWidths);
}
BOOL CDC::ExtTextOut(int x, int y, UINT nOptions, LPCRECT lpRect, const CString& str,
                     LPINT lpDxWidths) {
  return ::ExtTextOutA(m_hDC, x, y, nOptions, lpRect, static_cast<LPCTSTR>(str),
                       static_cast<UINT>(str.GetLength()), lpDxWidths);
}
// An nCount of -1 means null-terminated text. With DT_CALCRECT nothing is drawn and lpRect is
// changed to fit the text, which is why it is not const.
int CDC::DrawText(LPCTSTR lpszString, int nCount, LPRECT lpRect, UINT nFormat) {
  return ::DrawTextA(m_hDC, lpszString, nCount, lpRect, nFormat);
}
int CDC::DrawText(const CString& str, LPRECT lpRect, UINT nFormat) {
  return ::DrawTextA(m_hDC, static_cast<LPCTSTR>(str), str.GetLength(), lpRect, nFormat);
}
// Measures with the font of the attribute DC. GetOutputTextExtent does the same on the output DC,
// so the two agree only if both DCs have the same font and mapping. A failed call gives 0 by 0.
CSize CDC::GetTextExtent(LPCTSTR lpszString, int nCount) const {
  SIZE size = {};
  ::GetTextExtentPoint32A(m_hAttribDC, lpszString, nCount, &size);
  return CSize(size.cx, size.cy);
}
CSize CDC::GetTextExtent(const CString& str) const {
  return GetTextExtent(static_cast<LPCTSTR>(str), str.GetLength());
}
CSize CDC::GetOutputTextExtent(LPCTSTR lpszString, int nCount) const {
  SIZE size = {};
  ::GetTextExtentPoint32A(m_hDC, lpszString, nCount, &size);
  return CSize(size.cx, size.cy);
}
CSize CDC::GetOutputTextExtent(const CString& str) const {
  return GetOutputTextExtent(static_cast<LPCTSTR>(str), str.GetLength());
}
BOOL CDC::GetTextMetrics(LPTEXTMETRIC lpMetrics) const {
  return ::GetTextMetricsA(m_hAttribDC, lpMetrics);
}
BOOL CDC::GetOutputTextMetrics(LPTEXTMETRIC lpMetrics) const {
  return ::GetTextMetricsA(m_hDC, lpMetrics);
}
UINT CDC::GetTextAlign() const { return ::GetTextAlign(m_hAttribDC); }
// With TA_UPDATECP set, text output ignores its x and y arguments and starts at the current
// position, which it then moves on.
UINT CDC::SetTextAlign(UINT nFlags) { return ::SetTextAlign(m_hDC, nFlags); }
int CDC::GetTextFace(int nCount, LPTSTR lpszFacename) const {
  return ::GetTextFaceA(m_hAttribDC, nCount, lpszFacename);
}
int CDC::GetTextCharacterExtra() const { return ::GetTextCharacterExtra(m_hAttribDC); }
int CDC::SetTextCharacterExtra(int nCharExtra) { return ::SetTextCharacterExtra(m_hDC, nCharExtra); }
// lpBuffer needs nLastChar - nFirstChar + 1 entries: 65 to 90, the letters A to Z, takes 26.
BOOL CDC::GetCharWidth(UINT nFirstChar, UINT nLastChar, LPINT lpBuffer) const {
  return ::GetCharWidthA(m_hAttribDC, nFirstChar, nLastChar, lpBuffer);
}

// ---- paint, client and window DCs ----
CPaintDC::CPaintDC(CWnd* pWnd) : m_hWnd(AfxGetSafeHwnd(pWnd)) {
  if (!Attach(::BeginPaint(m_hWnd, &m_ps))) AfxThrowResourceException();
}
CPaintDC::~CPaintDC() {
  ::EndPaint(m_hWnd, &m_ps);
  // EndPaint has already released the DC. Detaching empties m_hDC so that ~CDC, which runs next,
  // does not call DeleteDC on it.
  Detach();
}
// With a null window handle GetDC returns a DC for the whole screen.
CClientDC::CClientDC(CWnd* pWnd) : m_hWnd(AfxGetSafeHwnd(pWnd)) {
  if (!Attach(::GetDC(m_hWnd))) AfxThrowResourceException();
}
// A DC from GetDC must go back through ReleaseDC, not DeleteDC. Detach yields the handle and
// empties the wrapper in one step, leaving nothing for ~CDC.
CClientDC::~CClientDC() { ::ReleaseDC(m_hWnd, Detach()); }
// Covers the entire window including caption and borders, with the origin at the window's top left
// corner instead of that of the client area.
CWindowDC::CWindowDC(CWnd* pWnd) : m_hWnd(AfxGetSafeHwnd(pWnd)) {
  if (!Attach(::GetWindowDC(m_hWnd))) AfxThrowResourceException();
}
CWindowDC::~CWindowDC() { ::ReleaseDC(m_hWnd, Detach()); }
