// Handle maps and subclassing: FromHandle gives the permanent object or a temporary one that
// idle time deletes; a window that deletes itself in PostNcDestroy leaves no entry behind;
// SubclassWindow / SubclassDlgItem / UnsubclassWindow put the map in and take it out again.
#include "afx_test_app.h"
#include "wnd_test_util.h"

namespace {

// A window object that frees itself when its window goes, so it must be created with new and never
// deleted by the caller. The flag it reports through has to outlive the window.
class CSelfDeletingWnd : public CWnd {
 public:
  explicit CSelfDeletingWnd(bool* pDeleted) : m_pDeleted(pDeleted) {}
  ~CSelfDeletingWnd() override { *m_pDeleted = true; }

 protected:
  // Nothing may touch a member after this, since the object is gone.
  void PostNcDestroy() override { delete this; }

 private:
  bool* m_pDeleted;  // set by the destructor
};

TEST(HandleMap, TemporaryObjectsLastUntilIdleAndPermanentOnesStay) {
  HWND hRaw = ::CreateWindowExA(0, "STATIC", "raw", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                                nullptr, nullptr);
  ASSERT_NE(nullptr, hRaw);
  CWnd perm;
  ASSERT_TRUE(perm.CreateEx(0, AfxRegisterWndClass(0), "perm", WS_POPUP, 0, 0, 10, 10, nullptr,
                            nullptr));

  // The permanent lookup never creates an object, so a window made directly through the API yields
  // null.
  EXPECT_EQ(nullptr, CWnd::FromHandlePermanent(hRaw));
  CWnd* pTemp = CWnd::FromHandle(hRaw);
  ASSERT_NE(nullptr, pTemp);
  EXPECT_EQ(hRaw, pTemp->m_hWnd);
  EXPECT_EQ(pTemp, CWnd::FromHandle(hRaw)) << "one temporary object per handle";
  EXPECT_EQ(&perm, CWnd::FromHandle(perm.m_hWnd));
  EXPECT_EQ(&perm, CWnd::FromHandlePermanent(perm.m_hWnd));
  EXPECT_EQ(nullptr, CWnd::FromHandle(nullptr));

  // Idle time frees the temporary object without touching its window.
  ASSERT_NE(nullptr, AfxGetApp());
  // No message loop runs in this test, so it drives the idle steps by hand. pTemp must not be used
  // from here on; only the raw handle is.
  AfxGetApp()->OnIdle(0);
  AfxGetApp()->OnIdle(1);
  EXPECT_TRUE(::IsWindow(hRaw));
  EXPECT_EQ(&perm, CWnd::FromHandlePermanent(perm.m_hWnd));
  CDC* pTempDC = CDC::FromHandle(::GetDC(hRaw));
  ASSERT_NE(nullptr, pTempDC);
  // The handle is copied out first, because DeleteTempMap frees pTempDC and ReleaseDC still needs
  // the handle afterwards.
  HDC hdc = pTempDC->m_hDC;
  CWnd::DeleteTempMap();
  CDC::DeleteTempMap();
  ::ReleaseDC(hRaw, hdc);
  ::DestroyWindow(hRaw);
  perm.DestroyWindow();
}

TEST(HandleMap, WindowDeletedInPostNcDestroyLeavesNoEntry) {
  bool deleted = false;
  CSelfDeletingWnd* p = new CSelfDeletingWnd(&deleted);
  ASSERT_TRUE(p->CreateEx(0, AfxRegisterWndClass(0), "self", WS_POPUP, 0, 0, 10, 10, nullptr,
                          nullptr));
  // The handle is saved while p is valid; after DestroyWindow, p is a dangling pointer and only
  // the handle value can be looked up.
  HWND hWnd = p->m_hWnd;
  EXPECT_EQ(p, CWnd::FromHandlePermanent(hWnd));
  ::DestroyWindow(hWnd);  // from outside, as the system would
  EXPECT_TRUE(deleted);
  EXPECT_EQ(nullptr, CWnd::FromHandlePermanent(hWnd));
}

TEST(HandleMap, DestroyingTheObjectDestroysItsWindow) {
  // Declared outside the block so that the handle value can still be checked once the object has
  // been destroyed.
  HWND hWnd;
  {
    CWnd wnd;
    ASSERT_TRUE(wnd.CreateEx(0, AfxRegisterWndClass(0), "scoped", WS_POPUP, 0, 0, 10, 10,
                             nullptr, nullptr));
    hWnd = wnd.m_hWnd;
  }
  EXPECT_FALSE(::IsWindow(hWnd));
  EXPECT_EQ(nullptr, CWnd::FromHandlePermanent(hWnd));
}

TEST(HandleMap, AttachRefusesAHandleAlreadyOwned) {
  CWnd a, b;
  ASSERT_TRUE(a.CreateEx(0, AfxRegisterWndClass(0), "a", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr));
  // A refused Attach must change nothing: b stays empty and a keeps its map entry.
  EXPECT_FALSE(b.Attach(a.m_hWnd));
  EXPECT_EQ(nullptr, b.m_hWnd);
  EXPECT_EQ(&a, CWnd::FromHandlePermanent(a.m_hWnd));
  // Detach gives up the map entry but leaves the window alive, so b can then take the handle over.
  HWND h = a.Detach();
  EXPECT_EQ(nullptr, CWnd::FromHandlePermanent(h));
  EXPECT_TRUE(b.Attach(h));
  EXPECT_EQ(&b, CWnd::FromHandlePermanent(h));
  // The window is b's by now; a holds no handle and has nothing left to destroy.
  b.DestroyWindow();
}

// ---- subclassing ----

class CSubclassProbe : public CWnd {
 public:
  CallLog log;
  // Records whether the handle and the permanent map entry were both in place when the hook ran. A
  // line ending in a question mark means it was called too early.
  void PreSubclassWindow() override {
    log.push_back(m_hWnd != nullptr && FromHandlePermanent(m_hWnd) == this ? "PreSubclassWindow:attached"
                                                                          : "PreSubclassWindow:?");
  }
 protected:
  // Doubling w makes the answer recognisable: w = 3 gives 6, while RawProc answers the same
  // message with 1.
  afx_msg LRESULT OnProbe(WPARAM w, LPARAM) {
    log.push_back("OnProbe");
    return static_cast<LRESULT>(w) * 2;
  }
  afx_msg void OnTimer(UINT id) {
    log.push_back("OnTimer");
    CWnd::OnTimer(id);  // on to the control's own procedure
  }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CSubclassProbe, CWnd)
  ON_MESSAGE(WM_APP + 1, OnProbe)
  ON_WM_TIMER()
END_MESSAGE_MAP()

// The window procedure of the control before it was subclassed.
CallLog g_rawLog;
// Answers the application message itself with 1, and logs timers before passing them on. It writes
// to a global log because a plain window procedure has no object to keep one in.
LRESULT CALLBACK RawProc(HWND h, UINT m, WPARAM w, LPARAM l) {
  if (m == WM_APP + 1) {
    g_rawLog.push_back("RawProc:app");
    return 1;
  }
  if (m == WM_TIMER) g_rawLog.push_back("RawProc:timer");
  return ::DefWindowProcA(h, m, w, l);
}

// Gives each test a parent window and a raw child with id 77 that runs on RawProc and has no
// permanent C++ object yet.
class SubclassTest : public testing::Test {
 protected:
  void SetUp() override {
    WNDCLASSA wc = {};
    wc.lpfnWndProc = RawProc;
    wc.hInstance = ::GetModuleHandleA(nullptr);
    // SetUp runs once per test, so from the second test on the registration fails because the
    // class already exists. That result is ignored; creating the child below shows whether the
    // class is usable.
    wc.lpszClassName = "ClasslibRawChild";
    ::RegisterClassA(&wc);
    ASSERT_TRUE(parent.CreateEx(0, AfxRegisterWndClass(0), "parent", WS_POPUP, 0, 0, 100, 100,
                                nullptr, nullptr));
    // For a child window the menu argument carries the control id, here the 77 that
    // SubclassDlgItem searches for.
    hChild = ::CreateWindowExA(0, "ClasslibRawChild", "", WS_CHILD, 0, 0, 10, 10, parent.m_hWnd,
                               reinterpret_cast<HMENU>(77), wc.hInstance, nullptr);
    ASSERT_NE(nullptr, hChild);
    // The log is global and outlives a test, so entries from an earlier one are dropped.
    g_rawLog.clear();
  }
  void TearDown() override { parent.DestroyWindow(); }
  CWnd parent;
  HWND hChild = nullptr;
};

TEST_F(SubclassTest, SubclassWindowRoutesThroughTheMapThenBackToTheOldProcedure) {
  CSubclassProbe probe;
  ASSERT_TRUE(probe.SubclassWindow(hChild));
  EXPECT_LOG(CallLog{"PreSubclassWindow:attached"}, probe.log);
  EXPECT_EQ(&probe, CWnd::FromHandlePermanent(hChild));
  probe.log.clear();

  // OnProbe returns 3 * 2 = 6 and does not call Default(), so RawProc never sees this message. The
  // timer sent next reaches both logs.
  EXPECT_EQ(6, ::SendMessageA(hChild, WM_APP + 1, 3, 0));
  ::SendMessageA(hChild, WM_TIMER, 1, 0);
  EXPECT_LOG((CallLog{"OnProbe", "OnTimer"}), probe.log);
  EXPECT_LOG(CallLog{"RawProc:timer"}, g_rawLog) << "Default() reaches the replaced procedure";

  probe.log.clear();
  g_rawLog.clear();
  // Unsubclassing hands back a live window: the handle is returned, the map entry removed and the
  // old procedure reinstated.
  EXPECT_EQ(hChild, probe.UnsubclassWindow());
  EXPECT_EQ(nullptr, probe.m_hWnd);
  EXPECT_EQ(nullptr, CWnd::FromHandlePermanent(hChild));
  EXPECT_EQ(reinterpret_cast<LONG_PTR>(&RawProc), ::GetWindowLongPtrA(hChild, GWLP_WNDPROC));
  // The same message that gave 6 now gives RawProc's 1.
  EXPECT_EQ(1, ::SendMessageA(hChild, WM_APP + 1, 3, 0));
  EXPECT_TRUE(probe.log.empty()) << JoinLog(probe.log);
  EXPECT_LOG(CallLog{"RawProc:app"}, g_rawLog);
}

TEST_F(SubclassTest, SubclassDlgItemFindsTheChildById) {
  CSubclassProbe probe;
  EXPECT_FALSE(probe.SubclassDlgItem(78, &parent)) << "no such id";
  // The lookup failed before anything was attached, so the hook must not have run.
  EXPECT_TRUE(probe.log.empty());
  ASSERT_TRUE(probe.SubclassDlgItem(77, &parent));
  EXPECT_EQ(hChild, probe.m_hWnd);
  EXPECT_EQ(6, ::SendMessageA(hChild, WM_APP + 1, 3, 0));

  CSubclassProbe second;
  // The refused second object must leave the first one's entry intact.
  EXPECT_FALSE(second.SubclassWindow(hChild)) << "a window has one permanent object";
  EXPECT_EQ(&probe, CWnd::FromHandlePermanent(hChild));
  // probe is destroyed before TearDown runs, and destroying an attached object destroys its
  // window; letting go here leaves the child to its parent.
  probe.UnsubclassWindow();
}

TEST_F(SubclassTest, ChildDestroyedWhileSubclassedDetaches) {
  CSubclassProbe probe;
  ASSERT_TRUE(probe.SubclassWindow(hChild));
  ::DestroyWindow(hChild);
  // Destruction of the window alone clears both the member and the map, without a call to
  // UnsubclassWindow.
  EXPECT_EQ(nullptr, probe.m_hWnd);
  EXPECT_EQ(nullptr, CWnd::FromHandlePermanent(hChild));
}

}  // namespace
