// GDI wrappers: SelectObject hands back the previous object (our own wrapper when we own it,
// a temporary one otherwise), drawing through CDC reaches the bitmap, fonts convert points,
// regions combine and report their box.
#include "wnd_test_util.h"

#include "tvkit/Pixels.h"

namespace {

// Fixture that draws into a 16x16 32-bit bitmap whose memory the tests can read. SetUp selects the
// bitmap into a memory DC, so drawing through dc shows up in bits. TearDown puts the old bitmap
// back before deleting the DC, so the bitmap is no longer selected anywhere when its wrapper is
// destroyed.
class GdiTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
    ASSERT_TRUE(bitmap.Attach(tvkit::CreateDib32(16, 16, &bits)));
    old = dc.SelectObject(&bitmap);
    ASSERT_NE(nullptr, old);
  }
  void TearDown() override {
    dc.SelectObject(old);
    dc.DeleteDC();
  }
  // Rows are 16 DWORDs with no padding and row 0 is the top, so (15, 15) reads bits[255]. The mask
  // drops the unused top byte. The result is 0xRRGGBB, the reverse of a COLORREF's byte order:
  // RGB(0x10, 0x20, 0x30) reads back as 0x102030.
  DWORD Pixel(int x, int y) const { return bits[y * 16 + x] & 0xFFFFFF; }
  CDC dc;
  CBitmap bitmap;
  CBitmap* old = nullptr;
  DWORD* bits = nullptr;
};

TEST_F(GdiTest, SelectObjectReturnsThePreviousWrapper) {
  CPen pen(PS_SOLID, 1, RGB(0, 0, 255));
  CPen* pStock = dc.SelectObject(&pen);
  ASSERT_NE(nullptr, pStock);
  EXPECT_NE(&pen, pStock);
  // Selecting the old pen again also frees ours from the DC, which must happen before pen goes out
  // of scope.
  EXPECT_EQ(&pen, dc.SelectObject(pStock)) << "our own pen comes back as our object";
  EXPECT_EQ(&bitmap, dc.GetCurrentBitmap());
  CGdiObject* pOldBrush = dc.SelectStockObject(BLACK_BRUSH);
  ASSERT_NE(nullptr, pOldBrush);
  // The comparison is by handle because a stock object comes back in a temporary wrapper.
  EXPECT_EQ(::GetStockObject(BLACK_BRUSH), dc.SelectObject(pOldBrush)->m_hObject);
}

TEST_F(GdiTest, DrawingReachesTheBitmap) {
  dc.FillSolidRect(0, 0, 16, 16, RGB(0x10, 0x20, 0x30));
  EXPECT_EQ(0x102030u, Pixel(15, 15));
  // The last two numbers before the colours are width and height, so the box covers 2 to 7 and its
  // far corner is 2 + 6 - 1 = 7.
  dc.Draw3dRect(2, 2, 6, 6, RGB(255, 0, 0), RGB(0, 255, 0));
  EXPECT_EQ(0xFF0000u, Pixel(2, 2));   // top-left edge
  EXPECT_EQ(0x00FF00u, Pixel(7, 7));   // bottom-right edge
  EXPECT_EQ(0x102030u, Pixel(4, 4));   // inside untouched
  CBrush brush(RGB(0, 0, 0xFF));
  CRect rc(10, 10, 12, 12);
  dc.FillRect(&rc, &brush);
  EXPECT_EQ(0x0000FFu, Pixel(11, 11));
  // GetPixel returns a COLORREF, where blue is 0xFF0000, while Pixel() gives 0x0000FF for the same
  // colour.
  EXPECT_EQ(RGB(0, 0, 0xFF), dc.GetPixel(10, 10));
}

TEST_F(GdiTest, PointFontBecomesANegativeCharacterHeight) {
  CFont font;
  ASSERT_TRUE(font.CreatePointFont(90, "SimSun", &dc));
  LOGFONT lf;
  ASSERT_EQ(static_cast<int>(sizeof lf), font.GetLogFont(&lf));
  int dpi = dc.GetDeviceCaps(LOGPIXELSY);
  // The size is in tenths of a point, 720 to the inch: at 96 dpi, 90 gives 96 * 90 / 720 = 12,
  // stored as -12.
  EXPECT_EQ(-MulDiv(dpi, 90, 720), lf.lfHeight);
  EXPECT_STREQ("SimSun", lf.lfFaceName);
}

TEST(Gdi, RegionsCombineAndReportTheirBox) {
  CRgn a, b, both;
  ASSERT_TRUE(a.CreateRectRgn(0, 0, 10, 10));
  ASSERT_TRUE(b.CreateRectRgn(5, 5, 20, 20));
  // CombineRgn fills an existing region, so the destination is first created empty.
  ASSERT_TRUE(both.CreateRectRgn(0, 0, 0, 0));
  EXPECT_EQ(COMPLEXREGION, both.CombineRgn(&a, &b, RGN_OR));
  CRect box;
  both.GetRgnBox(&box);
  EXPECT_EQ(CRect(0, 0, 20, 20), box);
  EXPECT_TRUE(both.PtInRegion(15, 15));
  // This point lies inside the bounding box but in neither square: a stops at x = 10 and b starts
  // at y = 5.
  EXPECT_FALSE(both.PtInRegion(15, 2));
  both.OffsetRgn(1, 1);
  // Right and bottom edges are excluded, so (20, 20) is inside only after the shift by one.
  EXPECT_TRUE(both.PtInRegion(20, 20));
  CRgn copy;
  ASSERT_TRUE(copy.CreateRectRgn(0, 0, 0, 0));
  EXPECT_NE(ERROR, copy.CopyRgn(&both));
  EXPECT_TRUE(copy.EqualRgn(&both));
}

TEST(Gdi, TemporaryWrappersAreFreedAndOwnedHandlesSurvive) {
  CBrush own(RGB(1, 1, 1));
  HGDIOBJ hOwn = own.m_hObject;
  EXPECT_EQ(&own, CGdiObject::FromHandle(hOwn));
  CGdiObject* pTemp = CGdiObject::FromHandle(::GetStockObject(WHITE_PEN));
  ASSERT_NE(nullptr, pTemp);
  EXPECT_EQ(pTemp, CPen::FromHandle(static_cast<HPEN>(::GetStockObject(WHITE_PEN))));
  CGdiObject::DeleteTempMap();
  EXPECT_EQ(&own, CGdiObject::FromHandle(hOwn));
  EXPECT_EQ(OBJ_PEN, ::GetObjectType(::GetStockObject(WHITE_PEN)));
  // After Detach the brush belongs to the test, which has to delete it itself at the end.
  HGDIOBJ hDetached = own.Detach();
  EXPECT_NE(&own, CGdiObject::FromHandle(hDetached));
  CGdiObject::DeleteTempMap();
  EXPECT_EQ(OBJ_BRUSH, ::GetObjectType(hDetached)) << "temporary wrappers never delete";
  ::DeleteObject(hDetached);
}

class CProbeView : public CView {
 public:
  int draws = 0;          // OnDraw calls
  int initialUpdates = 0; // OnInitialUpdate calls
  void OnInitialUpdate() override { ++initialUpdates; }

 protected:
  void OnDraw(CDC* pDC) override {
    if (pDC != nullptr && pDC->m_hDC != nullptr) ++draws;
  }
};

TEST(View, PaintsThroughOnDrawAndTakesItsInitialUpdate) {
  CWnd parent;
  ASSERT_TRUE(parent.CreateEx(0, AfxRegisterWndClass(0), "frame", WS_POPUP, 0, 0, 80, 80,
                              nullptr, nullptr));
  CProbeView view;
  ASSERT_TRUE(view.Create(nullptr, nullptr, WS_VISIBLE, MakeRect(0, 0, 50, 50), &parent, 1));
  view.SendMessage(WM_INITIALUPDATE);
  EXPECT_EQ(1, view.initialUpdates);
  view.SendMessage(WM_PAINT);
  EXPECT_EQ(1, view.draws);
  // Destroying the parent takes the child view's window with it while both C++ objects are still
  // alive.
  parent.DestroyWindow();
}

}  // namespace
