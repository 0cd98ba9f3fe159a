// GDI wrappers of afxwin.h: pens, brushes, fonts, bitmaps, palettes and regions, and the
// device contexts (CDC and its paint, client and window forms).
#pragma once

#ifndef TV_AFXWIN_H
#error "include afxwin.h, which includes this file"
#endif

// ---------------------------------------------------------------------------------------------
// GDI objects

class CGdiObject : public CObject {
  DECLARE_DYNCREATE(CGdiObject)
 public:
  HGDIOBJ m_hObject;  // the wrapped handle, owned unless attached from outside and detached

  CGdiObject();
  // The virtual destructor matters because the thread's handle map stores every kind of wrapper as
  // CGdiObject and deletes the temporary ones through that pointer, after its clear step has cut
  // them from their handles.
  ~CGdiObject() override;

  operator HGDIOBJ() const { return AfxGetSafeHandle(this); }
  HGDIOBJ GetSafeHandle() const { return AfxGetSafeHandle(this); }

  // A temporary wrapper from the thread's map (deleted on idle) unless the handle has one.
  static CGdiObject* PASCAL FromHandle(HGDIOBJ hObject);
  static void PASCAL DeleteTempMap();
  // The map's own Attach returns FALSE for a null handle and for an object whose handle member is
  // already set, so detach or delete the old handle before reusing a wrapper.
  BOOL Attach(HGDIOBJ hObject);
  // Gives up ownership without destroying the GDI object: the caller now has to delete the
  // returned handle. The map drops its permanent entry only if that entry points to this wrapper.
  HGDIOBJ Detach();
  // GDI will not delete a pen or brush that is still selected into a device context, so select the
  // previous object back first.
  BOOL DeleteObject();

  int GetObject(int nCount, LPVOID lpObject) const;
  UINT GetObjectType() const;
  BOOL CreateStockObject(int nIndex);
  BOOL UnrealizeObject();
  // Compares handles, not contents: two solid brushes of the same colour differ, while two empty
  // wrappers are equal.
  BOOL operator==(const CGdiObject& obj) const { return obj.m_hObject == m_hObject; }
  BOOL operator!=(const CGdiObject& obj) const { return obj.m_hObject != m_hObject; }

 protected:
  template <class T>
  static T* FromHandleAs(HGDIOBJ h);
};

class CPen : public CGdiObject {
  DECLARE_DYNAMIC(CPen)
 public:
  static CPen* PASCAL FromHandle(HPEN hPen);
  CPen() {}
  // A constructor has no return value to report failure with; default construction followed by
  // CreatePen gives a BOOL to test.
  CPen(int nPenStyle, int nWidth, COLORREF crColor);
  BOOL CreatePen(int nPenStyle, int nWidth, COLORREF crColor);
  BOOL CreatePenIndirect(LPLOGPEN lpLogPen);
  operator HPEN() const { return (HPEN)AfxGetSafeHandle(this); }
  int GetLogPen(LOGPEN* pLogPen) { return GetObject(sizeof(LOGPEN), pLogPen); }
};

class CBrush : public CGdiObject {
  DECLARE_DYNAMIC(CBrush)
 public:
  static CBrush* PASCAL FromHandle(HBRUSH hBrush);
  CBrush() {}
  // Explicit because COLORREF is a plain integer type; otherwise an integer passed where a CBrush
  // is expected could silently become a brush.
  explicit CBrush(COLORREF crColor);
  CBrush(int nIndex, COLORREF crColor);
  explicit CBrush(CBitmap* pBitmap);
  BOOL CreateSolidBrush(COLORREF crColor);
  BOOL CreateHatchBrush(int nIndex, COLORREF crColor);
  BOOL CreateBrushIndirect(const LOGBRUSH* lpLogBrush);
  BOOL CreatePatternBrush(CBitmap* pBitmap);
  // System colour brushes are shared, so two wrappers may hold one handle. If A and then B attach
  // it, the map's entry is B; detaching A leaves that entry alone, and detaching B erases it
  // without bringing A back.
  BOOL CreateSysColorBrush(int nIndex);
  operator HBRUSH() const { return (HBRUSH)AfxGetSafeHandle(this); }
  int GetLogBrush(LOGBRUSH* pLogBrush) { return GetObject(sizeof(LOGBRUSH), pLogBrush); }
};

class CFont : public CGdiObject {
  DECLARE_DYNAMIC(CFont)
 public:
  static CFont* PASCAL FromHandle(HFONT hFont);
  CFont() {}
  BOOL CreateFontIndirect(const LOGFONT* lpLogFont);
  BOOL CreateFont(int nHeight, int nWidth, int nEscapement, int nOrientation, int nWeight,
                  BYTE bItalic, BYTE bUnderline, BYTE cStrikeOut, BYTE nCharSet,
                  BYTE nOutPrecision, BYTE nClipPrecision, BYTE nQuality,
                  BYTE nPitchAndFamily, LPCTSTR lpszFacename);
  // nPointSize in tenths of a point, converted through pDC (the screen when NULL).
  BOOL CreatePointFont(int nPointSize, LPCTSTR lpszFaceName, CDC* pDC = NULL);
  // Here lfHeight is a size in tenths of a point, not the logical units that CreateFontIndirect
  // takes. For example, 120 means 12 points, which is 120 * 96 / 720 = 16 pixels on a 96 dpi
  // device.
  BOOL CreatePointFontIndirect(const LOGFONT* lpLogFont, CDC* pDC = NULL);
  operator HFONT() const { return (HFONT)AfxGetSafeHandle(this); }
  int GetLogFont(LOGFONT* pLogFont) { return GetObject(sizeof(LOGFONT), pLogFont); }
};

class CBitmap : public CGdiObject {
  DECLARE_DYNAMIC(CBitmap)
 public:
  static CBitmap* PASCAL FromHandle(HBITMAP hBitmap);
  CBitmap() {}
  // From the resource handle's module (AfxFindResourceHandle(RT_BITMAP)).
  BOOL LoadBitmap(LPCTSTR lpszResourceName);
  // MAKEINTRESOURCE carries the id in the low 16 bits of a pointer, so ids above 65535 do not
  // survive the conversion.
  BOOL LoadBitmap(UINT nIDResource) { return LoadBitmap(MAKEINTRESOURCE(nIDResource)); }
  BOOL LoadOEMBitmap(UINT nIDBitmap);
  // Each row of lpBits is padded to a 16-bit boundary: a monochrome row of 17 pixels needs 3 bytes
  // and takes 4. With NULL bits the contents start undefined.
  BOOL CreateBitmap(int nWidth, int nHeight, UINT nPlanes, UINT nBitcount, const void* lpBits);
  BOOL CreateBitmapIndirect(LPBITMAP lpBitmap);
  // Pass the window or screen DC here, not a fresh memory DC: that one still holds its default
  // monochrome bitmap, and the new bitmap would be monochrome too.
  BOOL CreateCompatibleBitmap(CDC* pDC, int nWidth, int nHeight);
  BOOL CreateDiscardableBitmap(CDC* pDC, int nWidth, int nHeight);
  operator HBITMAP() const { return (HBITMAP)AfxGetSafeHandle(this); }
  int GetBitmap(BITMAP* pBitMap) { return GetObject(sizeof(BITMAP), pBitMap); }
  DWORD SetBitmapBits(DWORD dwCount, const void* lpBits);
  DWORD GetBitmapBits(DWORD dwCount, LPVOID lpBits) const;
  CSize SetBitmapDimension(int nWidth, int nHeight);
  CSize GetBitmapDimension() const;
};

class CPalette : public CGdiObject {
  DECLARE_DYNAMIC(CPalette)
 public:
  static CPalette* PASCAL FromHandle(HPALETTE hPalette);
  CPalette() {}
  BOOL CreatePalette(LPLOGPALETTE lpLogPalette);
  BOOL CreateHalftonePalette(CDC* pDC);
  operator HPALETTE() const { return (HPALETTE)AfxGetSafeHandle(this); }
  int GetEntryCount();
  UINT GetPaletteEntries(UINT nStartIndex, UINT nNumEntries, LPPALETTEENTRY lpPaletteColors) const;
  UINT SetPaletteEntries(UINT nStartIndex, UINT nNumEntries, LPPALETTEENTRY lpPaletteColors);
  UINT GetNearestPaletteIndex(COLORREF crColor) const;
  BOOL ResizePalette(UINT nNumEntries);
};

class CRgn : public CGdiObject {
  DECLARE_DYNAMIC(CRgn)
 public:
  static CRgn* PASCAL FromHandle(HRGN hRgn);
  CRgn() {}
  operator HRGN() const { return (HRGN)AfxGetSafeHandle(this); }
  // The right and bottom edges lie outside the region: (0, 0, 10, 10) contains the point (9, 9)
  // but not (10, 10).
  BOOL CreateRectRgn(int x1, int y1, int x2, int y2);
  BOOL CreateRectRgnIndirect(LPCRECT lpRect);
  BOOL CreateEllipticRgn(int x1, int y1, int x2, int y2);
  BOOL CreateEllipticRgnIndirect(LPCRECT lpRect);
  BOOL CreatePolygonRgn(LPPOINT lpPoints, int nCount, int nMode);
  // lpPolyCounts holds nCount vertex counts and lpPoints holds the vertices one polygon after
  // another, so counts of {3, 4} consume 7 points.
  BOOL CreatePolyPolygonRgn(LPPOINT lpPoints, LPINT lpPolyCounts, int nCount, int nPolyFillMode);
  BOOL CreateRoundRectRgn(int x1, int y1, int x2, int y2, int x3, int y3);
  BOOL CreateFromData(const XFORM* lpXForm, int nCount, const RGNDATA* pRgnData);
  void SetRectRgn(int x1, int y1, int x2, int y2);
  void SetRectRgn(LPCRECT lpRect);
  // This object receives the result and must already hold a region, since GDI replaces the
  // contents of an existing handle. An empty one from CreateRectRgn(0, 0, 0, 0) will do.
  int CombineRgn(CRgn* pRgn1, CRgn* pRgn2, int nCombineMode);
  int CopyRgn(CRgn* pRgnSrc);
  BOOL EqualRgn(CRgn* pRgn) const;
  int OffsetRgn(int x, int y);
  int OffsetRgn(POINT point);
  int GetRgnBox(LPRECT lpRect) const;
  BOOL PtInRegion(int x, int y) const;
  BOOL PtInRegion(POINT point) const;
  BOOL RectInRegion(LPCRECT lpRect) const;
  int GetRegionData(LPRGNDATA lpRgnData, int nCount) const;
};

// ---------------------------------------------------------------------------------------------
// Device contexts

class CDC : public CObject {
  DECLARE_DYNCREATE(CDC)
 public:
  HDC m_hDC;        // output context
  HDC m_hAttribDC;  // attribute context (the same one here)

  CDC();
  ~CDC() override;

  operator HDC() const { return AfxGetSafeHdc(this); }
  HDC GetSafeHdc() const { return AfxGetSafeHdc(this); }
  static CDC* PASCAL FromHandle(HDC hDC);
  static void PASCAL DeleteTempMap();
  BOOL Attach(HDC hDC);
  HDC Detach();
  virtual void SetAttribDC(HDC hDC);
  virtual void SetOutputDC(HDC hDC);
  virtual void ReleaseAttribDC();
  virtual void ReleaseOutputDC();

  BOOL CreateDC(LPCTSTR lpszDriverName, LPCTSTR lpszDeviceName, LPCTSTR lpszOutput,
                const void* lpInitData);
  BOOL CreateIC(LPCTSTR lpszDriverName, LPCTSTR lpszDeviceName, LPCTSTR lpszOutput,
                const void* lpInitData);
  // A memory DC starts with a 1 by 1 monochrome bitmap, so select a bitmap of the needed size
  // before drawing into it.
  BOOL CreateCompatibleDC(CDC* pDC);
  BOOL DeleteDC();
  CWnd* GetWindow() const;
  int SaveDC();
  // Takes the level that SaveDC returned, or -1 for the latest save. After saves 1 and 2,
  // RestoreDC(1) goes back to the first and discards both.
  BOOL RestoreDC(int nSavedDC);
  int GetDeviceCaps(int nIndex) const;

  // Objects
  CGdiObject* SelectStockObject(int nIndex);
  // Returns the pen that was selected before. Select it back before this pen is destroyed, and do
  // not keep the pointer across idle time, as it may be a temporary wrapper.
  CPen* SelectObject(CPen* pPen);
  CBrush* SelectObject(CBrush* pBrush);
  // Overriding this overload alone in a derived class hides the other SelectObject forms there
  // unless a using declaration brings them back.
  virtual CFont* SelectObject(CFont* pFont);
  CBitmap* SelectObject(CBitmap* pBitmap);
  // GDI copies the region for clipping, so the result is a region complexity code rather than a
  // previous object, and pRgn can be changed or deleted straight away.
  int SelectObject(CRgn* pRgn);
  CGdiObject* SelectObject(CGdiObject* pObject);
  HGDIOBJ SelectObject(HGDIOBJ hObject);
  // Palettes cannot go through the general SelectObject. RealizePalette must follow before the
  // colours take effect on a palette device.
  CPalette* SelectPalette(CPalette* pPalette, BOOL bForceBackground);
  UINT RealizePalette();
  CPen* GetCurrentPen() const;
  CBrush* GetCurrentBrush() const;
  CFont* GetCurrentFont() const;
  CBitmap* GetCurrentBitmap() const;

  // Colours and modes
  COLORREF GetNearestColor(COLORREF crColor) const;
  COLORREF GetBkColor() const;
  int GetBkMode() const;
  int GetPolyFillMode() const;
  int GetROP2() const;
  int GetStretchBltMode() const;
  COLORREF GetTextColor() const;
  virtual COLORREF SetBkColor(COLORREF crColor);
  int SetBkMode(int nBkMode);
  int SetPolyFillMode(int nPolyFillMode);
  int SetROP2(int nDrawMode);
  int SetStretchBltMode(int nStretchMode);
  virtual COLORREF SetTextColor(COLORREF crColor);
  int GetMapMode() const;
  virtual int SetMapMode(int nMapMode);
  CPoint GetViewportOrg() const;
  virtual CPoint SetViewportOrg(int x, int y);
  // Forwards to the virtual two-integer form, so an override of that one also sees calls made with
  // a POINT.
  CPoint SetViewportOrg(POINT point) { return SetViewportOrg(point.x, point.y); }
  virtual CPoint OffsetViewportOrg(int nWidth, int nHeight);
  CPoint GetWindowOrg() const;
  CPoint SetWindowOrg(int x, int y);
  CPoint SetWindowOrg(POINT point) { return SetWindowOrg(point.x, point.y); }
  CPoint OffsetWindowOrg(int nWidth, int nHeight);
  CPoint GetBrushOrg() const;
  CPoint SetBrushOrg(int x, int y);
  CPoint SetBrushOrg(POINT point) { return SetBrushOrg(point.x, point.y); }
  void DPtoLP(LPPOINT lpPoints, int nCount = 1) const;
  void DPtoLP(LPRECT lpRect) const;
  void DPtoLP(LPSIZE lpSize) const;
  void LPtoDP(LPPOINT lpPoints, int nCount = 1) const;
  void LPtoDP(LPRECT lpRect) const;
  void LPtoDP(LPSIZE lpSize) const;

  // Clipping
  virtual int GetClipBox(LPRECT lpRect) const;
  BOOL PtVisible(int x, int y) const;
  BOOL PtVisible(POINT point) const;
  virtual BOOL RectVisible(LPCRECT lpRect) const;
  // The region is in device units, unlike the logical coordinates of IntersectClipRect, so convert
  // with LPtoDP when a mapping is set. NULL removes the clipping region.
  int SelectClipRgn(CRgn* pRgn);
  int SelectClipRgn(CRgn* pRgn, int nMode);
  int ExcludeClipRect(int x1, int y1, int x2, int y2);
  int ExcludeClipRect(LPCRECT lpRect);
  int ExcludeUpdateRgn(CWnd* pWnd);
  int IntersectClipRect(int x1, int y1, int x2, int y2);
  int IntersectClipRect(LPCRECT lpRect);
  int OffsetClipRgn(int x, int y);
  int OffsetClipRgn(SIZE size);

  // Lines and shapes
  CPoint GetCurrentPosition() const;
  CPoint MoveTo(int x, int y);
  CPoint MoveTo(POINT point) { return MoveTo(point.x, point.y); }
  // Moves the current position to the end point but leaves that pixel undrawn: from (0, 0) to (10,
  // 0) a thin pen covers x = 0 to 9.
  BOOL LineTo(int x, int y);
  BOOL LineTo(POINT point) { return LineTo(point.x, point.y); }
  BOOL Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
  BOOL Polyline(LPPOINT lpPoints, int nCount);
  // Each curve after the first starts where the last one ended, so nCount must be 3n + 1: two
  // curves take 7 points.
  BOOL PolyBezier(const POINT* lpPoints, int nCount);
  void FillRect(LPCRECT lpRect, CBrush* pBrush);
  void FrameRect(LPCRECT lpRect, CBrush* pBrush);
  void InvertRect(LPCRECT lpRect);
  BOOL DrawIcon(int x, int y, HICON hIcon);
  BOOL DrawIcon(POINT point, HICON hIcon) { return DrawIcon(point.x, point.y, hIcon); }
  BOOL DrawState(CPoint pt, CSize size, HBITMAP hBitmap, UINT nFlags, HBRUSH hBrush = NULL);
  BOOL DrawState(CPoint pt, CSize size, HICON hIcon, UINT nFlags, HBRUSH hBrush = NULL);
  BOOL DrawState(CPoint pt, CSize size, LPCTSTR lpszText, UINT nFlags, BOOL bPrefixText = TRUE,
                 int nTextLen = 0, HBRUSH hBrush = NULL);
  BOOL Chord(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
  // Drawn by XOR, so a second call with the same rectangle erases the first.
  void DrawFocusRect(LPCRECT lpRect);
  BOOL Ellipse(int x1, int y1, int x2, int y2);
  BOOL Ellipse(LPCRECT lpRect);
  BOOL Pie(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
  BOOL Polygon(LPPOINT lpPoints, int nCount);
  BOOL PolyPolygon(LPPOINT lpPoints, LPINT lpPolyCounts, int nCount);
  BOOL Rectangle(int x1, int y1, int x2, int y2);
  BOOL Rectangle(LPCRECT lpRect);
  BOOL RoundRect(int x1, int y1, int x2, int y2, int x3, int y3);
  BOOL RoundRect(LPCRECT lpRect, POINT point);
  BOOL FillRgn(CRgn* pRgn, CBrush* pBrush);
  BOOL FrameRgn(CRgn* pRgn, CBrush* pBrush, int nWidth, int nHeight);
  BOOL InvertRgn(CRgn* pRgn);
  BOOL PaintRgn(CRgn* pRgn);
  BOOL DrawEdge(LPRECT lpRect, UINT nEdge, UINT nFlags);
  BOOL DrawFrameControl(LPRECT lpRect, UINT nType, UINT nState);

  // Bitmaps and pixels
  BOOL PatBlt(int x, int y, int nWidth, int nHeight, DWORD dwRop);
  BOOL BitBlt(int x, int y, int nWidth, int nHeight, CDC* pSrcDC, int xSrc, int ySrc,
              DWORD dwRop);
  BOOL StretchBlt(int x, int y, int nWidth, int nHeight, CDC* pSrcDC, int xSrc, int ySrc,
                  int nSrcWidth, int nSrcHeight, DWORD dwRop);
  COLORREF GetPixel(int x, int y) const;
  COLORREF GetPixel(POINT point) const;
  COLORREF SetPixel(int x, int y, COLORREF crColor);
  COLORREF SetPixel(POINT point, COLORREF crColor);
  BOOL SetPixelV(int x, int y, COLORREF crColor);
  BOOL FloodFill(int x, int y, COLORREF crColor);
  // nFillType decides what crColor means: the border at which filling stops, or the surface colour
  // that is to be replaced.
  BOOL ExtFloodFill(int x, int y, COLORREF crColor, UINT nFillType);
  void FillSolidRect(LPCRECT lpRect, COLORREF clr);
  // cx and cy are a size, while Rectangle and Ellipse take a second corner: (10, 10, 20, 20) here
  // ends at x = 30.
  void FillSolidRect(int x, int y, int cx, int cy, COLORREF clr);
  void Draw3dRect(LPCRECT lpRect, COLORREF clrTopLeft, COLORREF clrBottomRight);
  void Draw3dRect(int x, int y, int cx, int cy, COLORREF clrTopLeft, COLORREF clrBottomRight);

  // Text
  virtual BOOL TextOut(int x, int y, LPCTSTR lpszString, int nCount);
  BOOL TextOut(int x, int y, const CString& str);
  virtual BOOL ExtTextOut(int x, int y, UINT nOptions, LPCRECT lpRect, LPCTSTR lpszString,
                          UINT nCount, LPINT lpDxWidths);
  BOOL ExtTextOut(int x, int y, UINT nOptions, LPCRECT lpRect, const CString& str,
                  LPINT lpDxWidths);
  // lpRect is not const because DT_CALCRECT writes the measured rectangle into it instead of
  // drawing the text.
  virtual int DrawText(LPCTSTR lpszString, int nCount, LPRECT lpRect, UINT nFormat);
  int DrawText(const CString& str, LPRECT lpRect, UINT nFormat);
  CSize GetTextExtent(LPCTSTR lpszString, int nCount) const;
  CSize GetTextExtent(const CString& str) const;
  CSize GetOutputTextExtent(LPCTSTR lpszString, int nCount) const;
  CSize GetOutputTextExtent(const CString& str) const;
  BOOL GetTextMetrics(LPTEXTMETRIC lpMetrics) const;
  BOOL GetOutputTextMetrics(LPTEXTMETRIC lpMetrics) const;
  UINT GetTextAlign() const;
  UINT SetTextAlign(UINT nFlags);
  int GetTextFace(int nCount, LPTSTR lpszFacename) const;
  int GetTextCharacterExtra() const;
  int SetTextCharacterExtra(int nCharExtra);
  // lpBuffer needs nLastChar - nFirstChar + 1 integers, as both ends are included: 26 for 'A' to
  // 'Z'.
  BOOL GetCharWidth(UINT nFirstChar, UINT nLastChar, LPINT lpBuffer) const;

 protected:
  friend class CWnd;
  static CGdiObject* PASCAL SelectGdiObject(HDC hDC, HGDIOBJ h);
};

class CPaintDC : public CDC {
  DECLARE_DYNAMIC(CPaintDC)
 public:
  // Meant for handling WM_PAINT: BeginPaint validates the update region, and without that Windows
  // keeps sending the message.
  explicit CPaintDC(CWnd* pWnd);  // BeginPaint; EndPaint in the destructor
  ~CPaintDC() override;
  // EndPaint needs the same structure that BeginPaint filled, so it has to last as long as the
  // object. Its rcPaint gives the area to repaint.
  PAINTSTRUCT m_ps;  // from BeginPaint
 protected:
  HWND m_hWnd;  // the painted window
};

class CClientDC : public CDC {
  DECLARE_DYNAMIC(CClientDC)
 public:
  explicit CClientDC(CWnd* pWnd);  // GetDC; ReleaseDC in the destructor
  ~CClientDC() override;
 protected:
  // Kept because ReleaseDC must be given the window that the DC was obtained for.
  HWND m_hWnd;  // the window, NULL for the screen
};

class CWindowDC : public CDC {
  DECLARE_DYNAMIC(CWindowDC)
 public:
  // The origin is the corner of the whole window, frame and caption included, so client
  // coordinates do not fit this DC.
  explicit CWindowDC(CWnd* pWnd);  // GetWindowDC; ReleaseDC in the destructor
  ~CWindowDC() override;
 protected:
  HWND m_hWnd;  // the window, NULL for the screen
};
