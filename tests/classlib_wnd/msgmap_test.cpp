// Message maps: each ON_WM_ entry cracks wParam/lParam into its handler's arguments and
// returns the handler's result; commands, ranges, control notifications and WM_NOTIFY are
// routed by id and code, and only what no entry takes reaches the default procedure; the
// creation hook lets WM_CREATE reach the map.
#include "wnd_test_util.h"

#include "tvkit/MsgSeqAfx.h"

#include <cstdarg>
#include <cstdio>

namespace {

// The separate declaration carries the format attribute, which GCC does not accept on a
// definition. It lets the compiler check each call's arguments against the format string,
// parameter 1, starting from parameter 2.
std::string Fmt(const char* f, ...) __attribute__((format(printf, 1, 2)));
std::string Fmt(const char* f, ...) {
  // vsnprintf never writes past the buffer; a line longer than 255 characters would be cut short.
  char buf[256];
  va_list a;
  va_start(a, f);
  vsnprintf(buf, sizeof buf, f, a);
  va_end(a);
  return buf;
}

// The system assigns this number at run time, so it is set during static initialisation and cannot
// be a compile-time constant.
const UINT kRegisteredMsg = ::RegisterWindowMessageA("ClasslibWndTestMessage");
// Both ends of the command range belong to it: 210 is handled and 211 is not.
const UINT kIdCmdOne = 100, kIdRangeFirst = 200, kIdRangeLast = 210, kIdButton = 300;

// Each handler writes its name and the arguments it received as one log line, so a test can
// compare text to see both the routing and the cracking of wParam and lParam. Apart from OnCreate,
// the handlers do not call the base class, so a handled message ends here.
class CProbeWnd : public CWnd {
 public:
  CallLog log;
  int createResult = 0;  // what OnCreate answers

 protected:
  afx_msg int OnCreate(LPCREATESTRUCT cs) {
    log.push_back(Fmt("OnCreate:%s", cs->lpszName));
    // A non-zero answer returns before the base class is called; -1 makes the system abandon the
    // creation.
    if (createResult != 0) return createResult;
    return CWnd::OnCreate(cs);
  }
  afx_msg void OnSize(UINT type, int cx, int cy) { log.push_back(Fmt("OnSize:%u,%d,%d", type, cx, cy)); }
  afx_msg void OnLButtonDown(UINT flags, CPoint pt) {
    log.push_back(Fmt("OnLButtonDown:%u,%ld,%ld", flags, pt.x, pt.y));
  }
  afx_msg void OnKeyDown(UINT ch, UINT rep, UINT flags) {
    log.push_back(Fmt("OnKeyDown:%u,%u,%u", ch, rep, flags));
  }
  afx_msg void OnTimer(UINT id) { log.push_back(Fmt("OnTimer:%u", id)); }
  // delta is a signed short, so turning the wheel backwards arrives as -120 and not as 65416.
  afx_msg BOOL OnMouseWheel(UINT flags, short delta, CPoint pt) {
    log.push_back(Fmt("OnMouseWheel:%u,%d,%ld,%ld", flags, delta, pt.x, pt.y));
    return TRUE;
  }
  afx_msg UINT OnNcHitTest(CPoint pt) {
    log.push_back(Fmt("OnNcHitTest:%ld,%ld", pt.x, pt.y));
    return HTCAPTION;
  }
  // Only the handles are compared, since pDC is a wrapper that the framework supplies around the
  // DC in wParam.
  afx_msg BOOL OnEraseBkgnd(CDC* pDC) {
    log.push_back(Fmt("OnEraseBkgnd:%s", pDC != nullptr && pDC->m_hDC == m_expectDC ? "dc" : "?"));
    return TRUE;
  }
  afx_msg void OnSetFocus(CWnd* pOld) {
    log.push_back(Fmt("OnSetFocus:%s", pOld != nullptr && pOld->m_hWnd == m_expectWnd ? "wnd" : "?"));
  }
  afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT hit, UINT msg) {
    log.push_back(Fmt("OnSetCursor:%s,%u,%u", pWnd == this ? "self" : "?", hit, msg));
    return TRUE;
  }
  // The sum shows that both parameters arrive and that the result gets back to the sender: 2 and 3
  // give 5.
  afx_msg LRESULT OnApp(WPARAM w, LPARAM l) {
    log.push_back(Fmt("OnApp:%u,%ld", w, l));
    return static_cast<LRESULT>(w) + l;
  }
  afx_msg LRESULT OnRegistered(WPARAM w, LPARAM) {
    log.push_back(Fmt("OnRegistered:%u", w));
    return 99;
  }
  afx_msg void OnCmdOne() { log.push_back("OnCmdOne"); }
  afx_msg void OnCmdRange(UINT id) { log.push_back(Fmt("OnCmdRange:%u", id)); }
  afx_msg void OnClicked() { log.push_back("OnClicked"); }
  afx_msg void OnButtonKillFocus() { log.push_back("OnButtonKillFocus"); }
  afx_msg void OnNotifyClick(NMHDR* hdr, LRESULT* pResult) {
    // The id is read from the sending window and not from hdr->idFrom, which may hold something
    // else.
    log.push_back(Fmt("OnNotifyClick:%u", static_cast<UINT>(::GetDlgCtrlID(hdr->hwndFrom))));
    *pResult = 17;
  }
  DECLARE_MESSAGE_MAP()

 public:
  HDC m_expectDC = nullptr;    // the DC that OnEraseBkgnd should be handed
  HWND m_expectWnd = nullptr;  // the window that OnSetFocus should be handed
};

BEGIN_MESSAGE_MAP(CProbeWnd, CWnd)
  ON_WM_CREATE()
  ON_WM_SIZE()
  ON_WM_LBUTTONDOWN()
  ON_WM_KEYDOWN()
  ON_WM_TIMER()
  ON_WM_MOUSEWHEEL()
  ON_WM_NCHITTEST()
  ON_WM_ERASEBKGND()
  ON_WM_SETFOCUS()
  ON_WM_SETCURSOR()
  ON_MESSAGE(WM_APP + 5, OnApp)
  ON_REGISTERED_MESSAGE(kRegisteredMsg, OnRegistered)
  ON_COMMAND(kIdCmdOne, OnCmdOne)
  ON_COMMAND_RANGE(kIdRangeFirst, kIdRangeLast, OnCmdRange)
  ON_BN_CLICKED(kIdButton, OnClicked)
  ON_BN_KILLFOCUS(kIdButton, OnButtonKillFocus)
  ON_NOTIFY(NM_CLICK, kIdButton, OnNotifyClick)
END_MESSAGE_MAP()

class MessageMapTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(wnd.CreateEx(0, AfxRegisterWndClass(0), "probe", WS_POPUP, 0, 0, 200, 150,
                             nullptr, nullptr));
    RECT rc = MakeRect(5, 5, 60, 30);
    ASSERT_TRUE(button.Create("b", BS_PUSHBUTTON | WS_VISIBLE, rc, &wnd, kIdButton));
    // Creating the windows has already logged lines such as OnCreate; each test starts from an
    // empty log.
    wnd.log.clear();
  }
  // The button's window is destroyed along with its parent, while both member objects still exist.
  void TearDown() override { wnd.DestroyWindow(); }
  tvkit::RecordedWnd<CProbeWnd> wnd;
  CButton button;
};

TEST_F(MessageMapTest, EntriesCrackArgumentsAndReturnResults) {
  // A real DC is needed because its handle travels as the wParam of WM_ERASEBKGND and is checked
  // in the handler.
  HDC hdc = ::GetDC(wnd.m_hWnd);
  wnd.m_expectDC = hdc;
  wnd.m_expectWnd = button.m_hWnd;
  struct Row {
    UINT msg;
    WPARAM w;
    LPARAM l;
    const char* line;  // what the handler logged, "" for nothing: the default procedure's
    LRESULT result;
  };
  // Coordinates are packed as 16-bit words and must be sign-extended: -3 travels as 0xFFFD and is
  // logged as -3. For the key message, 0x001E0001 splits into repeat count 1 and flags 0x1E, which
  // is 30. A void handler for a window message yields 0, whereas a handled WM_COMMAND yields 1.
  const Row rows[] = {
      {WM_SIZE, SIZE_RESTORED, MAKELPARAM(120, 80), "OnSize:0,120,80", 0},
      {WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(-3, 7), "OnLButtonDown:1,-3,7", 0},
      {WM_KEYDOWN, 'A', 0x001E0001, "OnKeyDown:65,1,30", 0},
      {WM_TIMER, 7, 0, "OnTimer:7", 0},
      {WM_MOUSEWHEEL, MAKEWPARAM(MK_SHIFT, -120), MAKELPARAM(10, 20), "OnMouseWheel:4,-120,10,20", 1},
      {WM_NCHITTEST, 0, MAKELPARAM(5, -6), "OnNcHitTest:5,-6", HTCAPTION},
      {WM_ERASEBKGND, reinterpret_cast<WPARAM>(hdc), 0, "OnEraseBkgnd:dc", 1},
      {WM_SETFOCUS, reinterpret_cast<WPARAM>(button.m_hWnd), 0, "OnSetFocus:wnd", 0},
      {WM_SETCURSOR, reinterpret_cast<WPARAM>(wnd.m_hWnd), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE),
       "OnSetCursor:self,1,512", 1},
      // A negative hit-test code arrives sign-extended, so that it equals HTERROR as a UINT.
      {WM_SETCURSOR, reinterpret_cast<WPARAM>(wnd.m_hWnd), MAKELPARAM(HTERROR, WM_LBUTTONDOWN),
       "OnSetCursor:self,4294967294,513", 1},
      {WM_APP + 5, 2, 3, "OnApp:2,3", 5},
      {kRegisteredMsg, 9, 0, "OnRegistered:9", 99},
      {WM_COMMAND, kIdCmdOne, 0, "OnCmdOne", 1},
      {WM_COMMAND, kIdRangeFirst + 5, 0, "OnCmdRange:205", 1},
      {WM_COMMAND, kIdRangeLast, 0, "OnCmdRange:210", 1},
      {WM_COMMAND, MAKEWPARAM(kIdButton, BN_CLICKED), reinterpret_cast<LPARAM>(button.m_hWnd),
       "OnClicked", 1},
      {WM_COMMAND, MAKEWPARAM(kIdButton, BN_KILLFOCUS), reinterpret_cast<LPARAM>(button.m_hWnd),
       "OnButtonKillFocus", 1},
      // Outside the range and unknown codes fall through to the default procedure.
      {WM_COMMAND, kIdRangeLast + 1, 0, "", 0},
      {WM_COMMAND, MAKEWPARAM(kIdButton, BN_DOUBLECLICKED), reinterpret_cast<LPARAM>(button.m_hWnd),
       "", 0},
      {WM_APP + 6, 2, 3, "", 0},
  };
  tvkit::MsgRecorder rec;
  rec.Record(WM_TIMER);
  rec.WatchControl(wnd.m_hWnd);
  for (const Row& row : rows) {
    // Names the message and the expected line in any failure, since all rows share the same
    // checks.
    SCOPED_TRACE(testing::Message() << "message 0x" << std::hex << row.msg << " expecting "
                                    << (*row.line ? row.line : "nothing"));
    // Each row is judged alone, so the previous row's line must be gone before sending.
    wnd.log.clear();
    LRESULT r = wnd.SendMessage(row.msg, row.w, row.l);
    CallLog expected;
    // An empty line in the table means that the log must stay empty too.
    if (*row.line) expected.push_back(row.line);
    EXPECT_LOG(expected, wnd.log);
    EXPECT_EQ(row.result, r);
    // A handled message stays out of CWnd::DefWindowProc; an unhandled one reaches it.
    const unsigned how = tvkit::sent | (*row.line ? 0u : unsigned(tvkit::defwinproc));
    EXPECT_SEQUENCE(rec, {{row.msg, how | tvkit::wparam | tvkit::lparam, row.w, row.l}});
  }
  ::ReleaseDC(wnd.m_hWnd, hdc);
}

TEST_F(MessageMapTest, NotifyIsRoutedByTheSendersIdAndCode) {
  // Both wParam and the header carry 12345, which matches no entry. The handler is still found,
  // because the id is taken from the button's window, 300.
  NMHDR hdr = {button.m_hWnd, 12345 /* stale id in the header */, static_cast<UINT>(NM_CLICK)};
  LRESULT r = wnd.SendMessage(WM_NOTIFY, hdr.idFrom, reinterpret_cast<LPARAM>(&hdr));
  EXPECT_LOG(CallLog{"OnNotifyClick:300"}, wnd.log);
  // The 17 that the handler stored through pResult becomes the result of SendMessage.
  EXPECT_EQ(17, r);

  wnd.log.clear();
  // Same sender with another code: no entry matches, so nothing is logged and the result is 0.
  hdr.code = static_cast<UINT>(NM_DBLCLK);
  EXPECT_EQ(0, wnd.SendMessage(WM_NOTIFY, kIdButton, reinterpret_cast<LPARAM>(&hdr)));
  EXPECT_TRUE(wnd.log.empty()) << JoinLog(wnd.log);
}

TEST(MessageMapCreate, CreateHookLetsWmCreateReachTheMap) {
  CProbeWnd wnd;
  ASSERT_TRUE(wnd.CreateEx(0, AfxRegisterWndClass(0), "first", WS_POPUP, 0, 0, 50, 50, nullptr,
                           nullptr));
  // Stops the test here if the log is empty, as front() below needs at least one entry.
  ASSERT_FALSE(wnd.log.empty());
  // Only the first line is checked, because creation can send further logged messages after
  // WM_CREATE.
  EXPECT_EQ("OnCreate:first", wnd.log.front());
  EXPECT_EQ(&wnd, CWnd::FromHandlePermanent(wnd.m_hWnd));
  wnd.DestroyWindow();
  EXPECT_EQ(nullptr, wnd.m_hWnd);
}

TEST(MessageMapCreate, OnCreateFailingFailsCreateAndDetaches) {
  CProbeWnd wnd;
  // OnCreate returns -1, so the system destroys the half-made window and CreateEx fails. By then
  // the object must have let go of the handle.
  wnd.createResult = -1;
  EXPECT_FALSE(wnd.CreateEx(0, AfxRegisterWndClass(0), "refused", WS_POPUP, 0, 0, 50, 50,
                            nullptr, nullptr));
  EXPECT_EQ(nullptr, wnd.m_hWnd);
  // The whole log is compared: no other handler in the map may have run for the refused window.
  EXPECT_EQ(CallLog{"OnCreate:refused"}, wnd.log);
}

TEST(MessageMapCreate, UnknownClassFailsWithoutAttaching) {
  CProbeWnd wnd;
  // With an unknown class the system fails before sending any message, so the creation hook never
  // meets a window. The framework has to withdraw the waiting object itself.
  EXPECT_FALSE(wnd.CreateEx(0, "NoSuchClassAnywhere", "x", WS_POPUP, 0, 0, 10, 10, nullptr,
                            nullptr));
  EXPECT_EQ(nullptr, wnd.m_hWnd);
  // The next window created on this thread must not be taken for the failed one.
  CWnd other;
  // If wnd were still waiting in the hook, it would be attached to this window in place of other.
  ASSERT_TRUE(other.CreateEx(0, AfxRegisterWndClass(0), "y", WS_POPUP, 0, 0, 10, 10, nullptr,
                             nullptr));
  EXPECT_EQ(nullptr, wnd.m_hWnd);
  EXPECT_EQ(&other, CWnd::FromHandlePermanent(other.m_hWnd));
}

}  // namespace
