// Reflection: a control's notifications to its parent come back to the control's own map
// first (ON_CONTROL_REFLECT_EX, ON_NOTIFY_REFLECT, ON_WM_CTLCOLOR_REFLECT, owner-draw
// DrawItem); a reflected handler that answers FALSE lets the parent handle it after all.
#include "wnd_test_util.h"

#include "tvkit/MsgSeqAfx.h"

namespace {

const UINT kIdButton = 41;
const COLORREF kChildBrushColour = RGB(1, 2, 3);

class CReflectButton : public CButton {
 public:
  CallLog* pLog = nullptr;
  BOOL consume = TRUE;     // what the reflected click handler answers
  BOOL giveBrush = TRUE;   // CtlColor answers a brush (else NULL: the parent decides)
  BOOL logColours = FALSE; // log the colour requests too (painting makes many)
  CBrush brush{kChildBrushColour};

  void DrawItem(LPDRAWITEMSTRUCT lpDIS) override {
    pLog->push_back(lpDIS->hwndItem == m_hWnd ? "child:DrawItem" : "child:DrawItem(other)");
  }

 protected:
  afx_msg BOOL OnReflectedClick() {
    pLog->push_back("child:BN_CLICKED");
    return consume;
  }
  afx_msg HBRUSH CtlColor(CDC* pDC, UINT nCtlColor) {
    if (logColours)
      pLog->push_back(nCtlColor == CTLCOLOR_BTN && pDC != nullptr ? "child:CtlColor" : "child:CtlColor?");
    return giveBrush ? static_cast<HBRUSH>(brush) : nullptr;
  }
  afx_msg void OnReflectedNotify(NMHDR* hdr, LRESULT* pResult) {
    pLog->push_back(hdr->hwndFrom == m_hWnd ? "child:NM_CLICK" : "child:NM_CLICK?");
    *pResult = 5;
  }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CReflectButton, CButton)
  ON_CONTROL_REFLECT_EX(BN_CLICKED, OnReflectedClick)
  ON_WM_CTLCOLOR_REFLECT()
  ON_NOTIFY_REFLECT(NM_CLICK, OnReflectedNotify)
END_MESSAGE_MAP()

class CReflectParent : public CWnd {
 public:
  CallLog log;
  BOOL logColours = FALSE;  // log the colour requests too

 protected:
  afx_msg void OnClicked() { log.push_back("parent:BN_CLICKED"); }
  afx_msg void OnNotifyClick(NMHDR*, LRESULT* pResult) {
    log.push_back("parent:NM_CLICK");
    *pResult = 9;
  }
  afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor) {
    if (logColours) log.push_back("parent:OnCtlColor");
    HBRUSH hbr = CWnd::OnCtlColor(pDC, pWnd, nCtlColor);  // offers it to the child first
    return hbr;
  }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CReflectParent, CWnd)
  ON_BN_CLICKED(kIdButton, OnClicked)
  ON_NOTIFY(NM_CLICK, kIdButton, OnNotifyClick)
  ON_WM_CTLCOLOR()
END_MESSAGE_MAP()

class ReflectTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(parent.CreateEx(0, AfxRegisterWndClass(0), "parent", WS_POPUP, 0, 0,
                                200, 100, nullptr, nullptr));
    button.pLog = &parent.log;
    ASSERT_TRUE(button.Create("b", BS_PUSHBUTTON | WS_VISIBLE, MakeRect(10, 10, 90, 40), &parent,
                              kIdButton));
    DrainMessages();
    parent.log.clear();
  }
  void TearDown() override { parent.DestroyWindow(); }
  tvkit::RecordedWnd<CReflectParent> parent;
  tvkit::RecordedWnd<CReflectButton> button;
};

TEST_F(ReflectTest, ReflectedCommandGoesToTheChildFirst) {
  struct Row {
    BOOL consume;
    CallLog expected;
  };
  const Row rows[] = {
      {TRUE, {"child:BN_CLICKED"}},
      {FALSE, {"child:BN_CLICKED", "parent:BN_CLICKED"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.consume ? "child consumes" : "child passes it on");
    parent.log.clear();
    button.consume = row.consume;
    button.SendMessage(BM_CLICK);  // the button sends WM_COMMAND BN_CLICKED to its parent
    EXPECT_LOG(row.expected, parent.log);
  }
}

TEST_F(ReflectTest, ReflectedNotifyAnswersForTheParent) {
  NMHDR hdr = {button.m_hWnd, kIdButton, static_cast<UINT>(NM_CLICK)};
  LRESULT r = parent.SendMessage(WM_NOTIFY, kIdButton, reinterpret_cast<LPARAM>(&hdr));
  EXPECT_LOG(CallLog{"child:NM_CLICK"}, parent.log);
  EXPECT_EQ(5, r);
}

TEST_F(ReflectTest, CtlColorBrushFromTheChildUnlessItGivesNone) {
  parent.logColours = button.logColours = TRUE;
  HDC hdc = ::GetDC(button.m_hWnd);
  LRESULT r = parent.SendMessage(WM_CTLCOLORBTN, reinterpret_cast<WPARAM>(hdc),
                                 reinterpret_cast<LPARAM>(button.m_hWnd));
  EXPECT_LOG((CallLog{"parent:OnCtlColor", "child:CtlColor"}), parent.log);
  EXPECT_EQ(reinterpret_cast<LRESULT>(static_cast<HBRUSH>(button.brush)), r);

  parent.log.clear();
  button.giveBrush = FALSE;
  r = parent.SendMessage(WM_CTLCOLORBTN, reinterpret_cast<WPARAM>(hdc),
                         reinterpret_cast<LPARAM>(button.m_hWnd));
  EXPECT_LOG((CallLog{"parent:OnCtlColor", "child:CtlColor"}), parent.log);
  EXPECT_NE(reinterpret_cast<LRESULT>(static_cast<HBRUSH>(button.brush)), r);
  ::ReleaseDC(button.m_hWnd, hdc);
}

TEST_F(ReflectTest, OwnerDrawButtonPaintsThroughItsDrawItem) {
  button.ModifyStyle(BS_TYPEMASK, BS_OWNERDRAW);
  // The button paints into the given DC by sending WM_DRAWITEM to its parent.
  CClientDC dc(&button);
  tvkit::MsgRecorder rec;
  rec.WatchControl(button.m_hWnd);
  rec.WatchParent(parent.m_hWnd);
  button.SendMessage(WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc.m_hDC), PRF_CLIENT);
  EXPECT_LOG(CallLog{"child:DrawItem"}, parent.log);
  // The parent hands the request back to the button's DrawItem: WM_DRAWITEM stays out of its
  // default procedure.
  EXPECT_SEQUENCE(rec, {{WM_PRINTCLIENT, tvkit::sent | tvkit::defwinproc},
                        {WM_CTLCOLORBTN, tvkit::sent | tvkit::parent | tvkit::optional},
                        {WM_DRAWITEM, tvkit::sent | tvkit::parent | tvkit::wparam, kIdButton}});
}

// Owner-drawn menu items: the owner window hands WM_MEASUREITEM and WM_DRAWITEM of ODT_MENU to
// the CMenu object that holds the item.
class CProbeMenu : public CMenu {
 public:
  CallLog log;
  void MeasureItem(LPMEASUREITEMSTRUCT lpMIS) override {
    log.push_back("menu:MeasureItem");
    lpMIS->itemHeight = 21;
  }
  void DrawItem(LPDRAWITEMSTRUCT) override { log.push_back("menu:DrawItem"); }
};

TEST(OwnerDrawMenu, MeasureAndDrawReachTheMenuObject) {
  CWnd owner;
  ASSERT_TRUE(owner.CreateEx(0, AfxRegisterWndClass(0), "owner", WS_POPUP, 0, 0, 100, 100,
                             nullptr, nullptr));
  CProbeMenu popup;
  ASSERT_TRUE(popup.CreatePopupMenu());
  ASSERT_TRUE(popup.AppendMenu(MF_OWNERDRAW, 500, nullptr));
  CMenu bar;
  ASSERT_TRUE(bar.CreateMenu());
  ASSERT_TRUE(bar.AppendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(popup.m_hMenu), "x"));
  ASSERT_TRUE(owner.SetMenu(&bar));

  MEASUREITEMSTRUCT mis = {ODT_MENU, 0, 500, 0, 0, 0};
  EXPECT_EQ(TRUE, owner.SendMessage(WM_MEASUREITEM, 0, reinterpret_cast<LPARAM>(&mis)));
  EXPECT_EQ(21u, mis.itemHeight);
  DRAWITEMSTRUCT dis = {};
  dis.CtlType = ODT_MENU;
  dis.itemID = 500;
  dis.hwndItem = reinterpret_cast<HWND>(popup.m_hMenu);
  owner.SendMessage(WM_DRAWITEM, 0, reinterpret_cast<LPARAM>(&dis));
  EXPECT_LOG((CallLog{"menu:MeasureItem", "menu:DrawItem"}), popup.log);

  popup.log.clear();
  mis.itemID = 501;  // no such item: default handling only
  owner.SendMessage(WM_MEASUREITEM, 0, reinterpret_cast<LPARAM>(&mis));
  EXPECT_TRUE(popup.log.empty()) << JoinLog(popup.log);

  owner.SetMenu(nullptr);
  bar.RemoveMenu(0, MF_BYPOSITION);  // the popup is destroyed by its own object
  owner.DestroyWindow();
}

}  // namespace
