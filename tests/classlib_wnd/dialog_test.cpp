// Dialogs: DoModal runs the dialog's own loop (owner disabled meanwhile, result from
// EndDialog, -1 when there is no template), every queued message passes the
// PreTranslateMessage walk from the target control up to the dialog, DDX moves values both
// ways and refuses bad numbers, and DLGINIT fills lists before the first UpdateData.
#include "afx_test_app.h"
#include "wnd_test_util.h"

#include "afximpl.h"

namespace {

const UINT kIdEdit = 1001, kIdNumber = 1002, kIdCount = 1003;
// Posted by a dialog to itself, so that its ending arrives through the message loop like any other
// queued message.
const UINT WM_TEST_END = WM_APP + 2;  // wParam: EndDialog's result

// Shared by most of the dialog tests. The ids must agree with those used in the DoDataExchange
// methods, which look the controls up by id.
DlgTemplate ThreeEdits() {
  DlgTemplate t(WS_POPUP | WS_CAPTION, 150, 80, L"test");
  t.Add(kIdEdit, 0x81, WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, 5, 5, 100, 12)
      .Add(kIdNumber, 0x81, WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, 5, 20, 100, 12)
      .Add(kIdCount, 0x81, WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, 5, 35, 100, 12)
      .Add(IDOK, 0x80, BS_DEFPUSHBUTTON | WS_TABSTOP, 5, 55, 40, 14, L"OK");
  return t;
}

// ---- the modal loop ----

class CPreTransEdit : public CEdit {
 public:
  // The test points this at the dialog's log before the window exists; the key branch uses it
  // unchecked.
  CallLog* pLog = nullptr;
  BOOL consume = FALSE;  // answer of PreTranslateMessage for key messages
  BOOL PreTranslateMessage(MSG* pMsg) override {
    if (pMsg->message == WM_KEYDOWN) {
      pLog->push_back("edit:PreTranslateMessage");
      // TRUE ends the walk here, so the dialog is not asked about the message.
      return consume;
    }
    return CEdit::PreTranslateMessage(pMsg);
  }
};

// One run goes like this: DoModal creates the window, OnInitDialog attaches edit through the data
// exchange and posts the messages, the loop fetches them, and OnTestEnd calls EndDialog with the
// number carried in wParam.
class CModalDlg : public CDialog {
 public:
  CallLog log;
  CWnd* pOwner = nullptr;       // window whose enabled state OnInitDialog records
  CPreTransEdit edit;
  int endWith = 42;             // result posted from OnInitDialog
  BOOL postKey = FALSE;         // post a key press to the edit first

  BOOL OnInitDialog() override {
    // Must come first: the base class runs the first UpdateData, and DDX_Control then gives edit
    // the window handle used below.
    CDialog::OnInitDialog();
    // Recorded here because the owner is disabled just while the dialog runs; after DoModal the
    // state could no longer be seen.
    if (pOwner != nullptr)
      log.push_back(pOwner->IsWindowEnabled() ? "owner:enabled" : "owner:disabled");
    // Queued ahead of WM_TEST_END, so the key is handled while the dialog is still open.
    if (postKey) ::PostMessageA(edit.m_hWnd, WM_KEYDOWN, 'Q', 0x00100001);
    // Posting instead of calling EndDialog makes sure that the loop really runs.
    PostMessage(WM_TEST_END, static_cast<WPARAM>(endWith));
    return TRUE;
  }
  BOOL PreTranslateMessage(MSG* pMsg) override {
    if (pMsg->message == WM_KEYDOWN) log.push_back("dialog:PreTranslateMessage");
    return CDialog::PreTranslateMessage(pMsg);
  }

 protected:
  void DoDataExchange(CDataExchange* pDX) override { DDX_Control(pDX, kIdEdit, edit); }
  afx_msg LRESULT OnTestEnd(WPARAM w, LPARAM) {
    EndDialog(static_cast<int>(w));
    return 0;
  }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CModalDlg, CDialog)
  ON_MESSAGE(WM_TEST_END, OnTestEnd)
END_MESSAGE_MAP()

TEST(DoModal, EndsWithTheResultOfEndDialogFromAPostedMessage) {
  CWnd owner;
  ASSERT_TRUE(owner.CreateEx(0, AfxRegisterWndClass(0), "owner", WS_POPUP, 0, 0, 50,
                             50, nullptr, nullptr));
  DlgTemplate t = ThreeEdits();
  CModalDlg dlg;
  dlg.edit.pLog = &dlg.log;
  dlg.pOwner = &owner;
  ASSERT_TRUE(dlg.InitModalIndirect(t.Get(), &owner));
  EXPECT_EQ(42, dlg.DoModal());
  // A single entry is expected, since postKey is FALSE and no key reaches the dialog.
  EXPECT_LOG(CallLog{"owner:disabled"}, dlg.log);
  EXPECT_TRUE(owner.IsWindowEnabled()) << "the owner comes back";
  EXPECT_EQ(nullptr, dlg.m_hWnd) << "the dialog window is gone";
  // edit has to be detached by now, because the second run attaches the same object to a new
  // control.
  EXPECT_EQ(nullptr, dlg.edit.m_hWnd);

  // The same object runs again.
  dlg.log.clear();
  // InitModalIndirect is not called again: the template and owner given before the first run still
  // hold. A new result shows that the old 42 was not kept.
  dlg.endWith = 7;
  EXPECT_EQ(7, dlg.DoModal());
  owner.DestroyWindow();
}

TEST(DoModal, KeyMessagesWalkFromTheControlUpToTheDialog) {
  struct Row {
    BOOL editConsumes;
    CallLog expected;
  };
  const Row rows[] = {
      {FALSE, {"edit:PreTranslateMessage", "dialog:PreTranslateMessage"}},
      {TRUE, {"edit:PreTranslateMessage"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.editConsumes ? "edit consumes" : "edit passes");
    DlgTemplate t = ThreeEdits();
    CModalDlg dlg;
    dlg.edit.pLog = &dlg.log;
    dlg.edit.consume = row.editConsumes;
    dlg.postKey = TRUE;
    ASSERT_TRUE(dlg.InitModalIndirect(t.Get()));
    // The result is 42 in both rows: consuming the key stops that one message and leaves the
    // posted end message alone.
    EXPECT_EQ(42, dlg.DoModal());
    EXPECT_LOG(row.expected, dlg.log);
  }
}

TEST(DoModal, MainWindowRunModallyEndsThePumpAfterwards) {
  // The program's start-up: the table window is the main window and runs modally.
  CWinApp* app = AfxGetApp();
  DlgTemplate t = ThreeEdits();
  CModalDlg dlg;
  dlg.edit.pLog = &dlg.log;
  dlg.postKey = TRUE;
  ASSERT_TRUE(dlg.InitModalIndirect(t.Get()));
  // Set before the dialog has a window; DoModal creates the one that then counts as the main
  // window.
  app->m_pMainWnd = &dlg;
  EXPECT_EQ(42, dlg.DoModal());
  EXPECT_EQ(nullptr, app->m_pMainWnd);
  EXPECT_LOG((CallLog{"edit:PreTranslateMessage", "dialog:PreTranslateMessage"}), dlg.log);
  MSG msg;
  // PM_REMOVE matters beyond the check: a WM_QUIT left in the queue would end the modal loop of
  // the next test at once.
  EXPECT_TRUE(::PeekMessageA(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE))
      << "destroying the main window asks the pump to end";
}

TEST(DoModal, NoTemplateGivesMinusOne) {
  CWnd owner;
  ASSERT_TRUE(owner.CreateEx(0, AfxRegisterWndClass(0), "owner", WS_POPUP, 0, 0, 50, 50, nullptr,
                             nullptr));
  // No dialog resource has this id, so creation fails and the owner must be left enabled.
  CDialog missing(54321, &owner);
  EXPECT_EQ(-1, missing.DoModal());
  EXPECT_TRUE(owner.IsWindowEnabled());
  // Default-constructed, with neither an id nor a template in memory; DoModal has to report this
  // as failure too.
  CDialog empty;
  EXPECT_EQ(-1, empty.DoModal());
  owner.DestroyWindow();
}

TEST(DoModal, EndDialogInOnInitDialogNeverShowsTheLoop) {
  class CQuickDlg : public CDialog {
   public:
    BOOL OnInitDialog() override {
      CDialog::OnInitDialog();
      // Called before the loop has started. The result must be remembered and the loop skipped; no
      // message is posted to end this dialog, so a loop that waited anyway would hang the test.
      EndDialog(IDCANCEL);
      return TRUE;
    }
  };
  DlgTemplate t = ThreeEdits();
  CQuickDlg dlg;
  dlg.InitModalIndirect(t.Get());
  EXPECT_EQ(IDCANCEL, dlg.DoModal());
  EXPECT_EQ(nullptr, dlg.m_hWnd);
}

// Destroys its window without giving a result. The loop has to notice that the window is gone, and
// -1 tells the caller that no EndDialog value exists.
class CVanishingDlg : public CDialog {
 public:
  BOOL OnInitDialog() override {
    CDialog::OnInitDialog();
    PostMessage(WM_TEST_END);
    return TRUE;
  }

 protected:
  afx_msg LRESULT OnTestEnd(WPARAM, LPARAM) {
    DestroyWindow();  // no EndDialog
    return 0;
  }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CVanishingDlg, CDialog)
  ON_MESSAGE(WM_TEST_END, OnTestEnd)
END_MESSAGE_MAP()

TEST(DoModal, DialogDestroyedInsideItsLoopEndsItWithMinusOne) {
  DlgTemplate t = ThreeEdits();
  CVanishingDlg dlg;
  dlg.InitModalIndirect(t.Get());
  EXPECT_EQ(-1, dlg.DoModal());
  EXPECT_EQ(nullptr, dlg.m_hWnd);
}

// ---- data exchange ----

class CDdxDlg : public CDialog {
 public:
  CString m_text = "abc \xD6\xD0\xCE\xC4";  // GBK bytes pass through unchanged
  // These defaults reach the controls in the first UpdateData, when the dialog is created; the
  // tests then find them there as text.
  int m_number = -12;
  UINT m_count = 7;
  CallLog log;

 protected:
  // The order counts: fields are exchanged from top to bottom, and a refused number ends the
  // exchange, so the fields above it are already stored and those below are not read.
  void DoDataExchange(CDataExchange* pDX) override {
    DDX_Text(pDX, kIdEdit, m_text);
    DDX_Text(pDX, kIdNumber, m_number);
    DDX_Text(pDX, kIdCount, m_count);
  }
  // An entry appears when the notification gets through to the message map, which must not happen
  // while UpdateData itself writes to the edit.
  afx_msg void OnEditChange() { log.push_back("EN_CHANGE"); }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CDdxDlg, CDialog)
  ON_EN_CHANGE(kIdEdit, OnEditChange)
END_MESSAGE_MAP()

class DdxTest : public testing::Test {
 protected:
  void SetUp() override {
    app = AfxGetTestApp();
    ASSERT_NE(nullptr, app);
    // The application object outlives each test, so the count is reset here.
    app->m_nBoxCount = 0;
    // Creates a modeless dialog, so the test body can work with the controls without a modal loop.
    ASSERT_TRUE(dlg.CreateIndirect(t.Get()));
  }
  void TearDown() override { dlg.DestroyWindow(); }
  CString Text(UINT id) {
    CString s;
    dlg.GetDlgItemText(static_cast<int>(id), s);
    return s;
  }
  CTestWinApp* app = nullptr;
  // googletest builds a new fixture for every test, so the template, the dialog's members and its
  // log start fresh.
  DlgTemplate t = ThreeEdits();
  CDdxDlg dlg;
};

TEST_F(DdxTest, InitialUpdateFillsTheControlsWithoutNotifying) {
  // Setting an edit's text makes the control send EN_CHANGE to its parent, so the empty log
  // checked below shows that the dialog held the notification back.
  EXPECT_STREQ("abc \xD6\xD0\xCE\xC4", Text(kIdEdit));
  EXPECT_STREQ("-12", Text(kIdNumber));
  EXPECT_STREQ("7", Text(kIdCount));
  EXPECT_TRUE(dlg.log.empty()) << "EN_CHANGE during UpdateData reached the map:\n"
                               << JoinLog(dlg.log);
}

TEST_F(DdxTest, SaveReadsTheControlsBack) {
  dlg.SetDlgItemText(kIdEdit, "xyz");
  // Blanks around a number are accepted.
  dlg.SetDlgItemText(kIdNumber, " 345 ");
  // The largest 32-bit unsigned value, 2^32 - 1; reading it through a signed conversion would
  // fail.
  dlg.SetDlgItemText(kIdCount, "4294967295");
  ASSERT_TRUE(dlg.UpdateData(TRUE));
  EXPECT_STREQ("xyz", dlg.m_text);
  EXPECT_EQ(345, dlg.m_number);
  EXPECT_EQ(4294967295u, dlg.m_count);
  EXPECT_EQ(0, app->m_nBoxCount);
}

TEST_F(DdxTest, BadNumbersAreRefusedWithAPromptAndFocus) {
  struct Row {
    UINT id;
    const char* text;
  };
  // Refused are trailing letters, an empty field, and values one past the range: 2147483648 for
  // int, 4294967296 for UINT. The unsigned field takes no sign at all, not even a plus.
  const Row rows[] = {
      {kIdNumber, "12x"}, {kIdNumber, ""}, {kIdNumber, "2147483648"},
      {kIdCount, "-1"},   {kIdCount, "4294967296"}, {kIdCount, "+3"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << "control " << row.id << " text '" << row.text << "'");
    // Every row begins with good values in both fields, so the members are known to be 5 and 6
    // before one text is spoiled.
    dlg.SetDlgItemText(kIdNumber, "5");
    dlg.SetDlgItemText(kIdCount, "6");
    ASSERT_TRUE(dlg.UpdateData(TRUE));
    dlg.SetDlgItemText(static_cast<int>(row.id), row.text);
    int boxes = app->m_nBoxCount;
    EXPECT_FALSE(dlg.UpdateData(TRUE));
    // Exactly one prompt: the exchange stops at the first bad field.
    EXPECT_EQ(boxes + 1, app->m_nBoxCount);
    // The focus goes to the refused control, so the user can correct it directly.
    EXPECT_EQ(dlg.GetDlgItem(static_cast<int>(row.id))->m_hWnd, ::GetFocus());
    // Members exchanged before the bad field keep their new values; the bad one keeps its old.
    if (row.id == kIdNumber) {
      EXPECT_EQ(5, dlg.m_number);
    } else {
      EXPECT_EQ(6u, dlg.m_count);
    }
  }
}

// ---- DLGINIT ----

const UINT kIdDlgInit = 200, kIdDlgInitBad = 201, kIdCombo = 1001, kIdList = 1002;

class CDlgInitDlg : public CDialog {
 public:
  explicit CDlgInitDlg(UINT id) : CDialog(id) {}
  // -1 marks that no exchange has run yet; later exchanges leave the first count alone.
  int itemsAtFirstUpdate = -1;  // combo items when DoDataExchange first ran
  // Selects the second combo item, which works only if the list has been filled before the
  // exchange.
  int m_sel = 1;

 protected:
  void DoDataExchange(CDataExchange* pDX) override {
    if (itemsAtFirstUpdate < 0)
      itemsAtFirstUpdate = static_cast<int>(SendDlgItemMessage(kIdCombo, CB_GETCOUNT));
    DDX_CBIndex(pDX, kIdCombo, m_sel);
  }
};

// Serves both kinds of list, since CB_GETLBTEXT and LB_GETTEXT take an index and a buffer in the
// same way. The buffer starts zeroed, so a failed request gives an empty text; the texts must stay
// below 64 bytes.
CString ListText(HWND hDlg, UINT id, UINT getText, int index) {
  char buf[64] = {};
  ::SendDlgItemMessageA(hDlg, static_cast<int>(id), getText, static_cast<WPARAM>(index),
                        reinterpret_cast<LPARAM>(buf));
  return CString(buf);
}

TEST(DlgInit, ResourceFillsComboAndListBeforeTheFirstUpdate) {
  CDlgInitDlg dlg(kIdDlgInit);
  ASSERT_TRUE(dlg.Create(kIdDlgInit));
  // Both items were present when DoDataExchange first ran, so the list data is applied before the
  // first UpdateData.
  EXPECT_EQ(2, dlg.itemsAtFirstUpdate);
  EXPECT_EQ(2, dlg.SendDlgItemMessage(kIdCombo, CB_GETCOUNT));
  EXPECT_STREQ("Alpha", ListText(dlg.m_hWnd, kIdCombo, CB_GETLBTEXT, 0));
  EXPECT_STREQ("\xD6\xD0\xCE\xC4", ListText(dlg.m_hWnd, kIdCombo, CB_GETLBTEXT, 1));
  EXPECT_EQ(1, dlg.SendDlgItemMessage(kIdCombo, CB_GETCURSEL)) << "DDX ran after DLGINIT";
  EXPECT_EQ(1, dlg.SendDlgItemMessage(kIdList, LB_GETCOUNT));
  EXPECT_STREQ("Beta", ListText(dlg.m_hWnd, kIdList, LB_GETTEXT, 0));
  dlg.DestroyWindow();
}

TEST(DlgInit, EntryRunningPastTheResourceFailsTheDialog) {
  CDlgInitDlg dlg(kIdDlgInitBad);
  // Damaged list data counts as a failed creation: DoModal gives -1 and leaves no window behind.
  // The modeless Create below has to fail for the same resource.
  EXPECT_EQ(-1, dlg.DoModal());
  EXPECT_EQ(nullptr, dlg.m_hWnd);
  CDlgInitDlg modeless(kIdDlgInitBad);
  EXPECT_FALSE(modeless.Create(kIdDlgInitBad));
}

TEST(DlgInit, InMemoryDataGoesWithAnInMemoryTemplate) {
  DlgTemplate t(WS_POPUP, 100, 60);
  t.Add(kIdCombo, 0x85, CBS_DROPDOWNLIST | WS_VSCROLL, 5, 5, 80, 60);
  // id, CB_ADDSTRING (16-bit number), length, text; then the terminator.
  static const unsigned char data[] = {0xE9, 0x03, 0x03, 0x04, 3, 0, 0, 0, 'o', 'k', 0, 0, 0};
  // The id 0 is a filler: the template and its list data are both handed to CreateIndirect.
  CDlgInitDlg dlg(0);
  // The cast is needed because the parameter is not const. m_sel is 1, past the one item added,
  // but the test does not look at the selection.
  ASSERT_TRUE(dlg.CreateIndirect(t.Get(), nullptr, const_cast<unsigned char*>(data)));
  EXPECT_EQ(1, dlg.SendDlgItemMessage(kIdCombo, CB_GETCOUNT));
  EXPECT_STREQ("ok", ListText(dlg.m_hWnd, kIdCombo, CB_GETLBTEXT, 0));
  dlg.DestroyWindow();
}

// The control container's walk over a template stays inside the resource's bytes: a template
// cut anywhere is refused, the whole one passes unchanged.
TEST(OccTemplate, AWalkThatWouldLeaveTheResourceRefusesTheTemplate) {
  for (bool ex : {false, true}) {
    SCOPED_TRACE(ex ? "DLGTEMPLATEEX" : "DLGTEMPLATE");
    DlgTemplate t(WS_POPUP, 100, 60, L"cut", ex);
    // Two controls, so that the walk has to step from one item to the next.
    t.Add(1, 0x80, BS_PUSHBUTTON, 5, 5, 40, 14, L"ok").Add(2, 0x82, 0, 5, 25, 80, 10, L"text");
    const size_t whole = t.Size();
    LPCDLGTEMPLATE tmpl = t.Get();
    AFX_OCC_DIALOG_INFO info;
    // Getting the same pointer back means the template was accepted and not replaced by a copy.
    EXPECT_EQ(tmpl, AfxOccPreCreateDialog(&info, tmpl, whole));
    EXPECT_EQ(tmpl, AfxOccPreCreateDialog(&info, tmpl));  // size unknown: as before
    // The cuts run from nothing at all, through the header and the items, to one byte short of the
    // end. The third depends on the format because the extended header is longer.
    for (size_t cut : {size_t(0), size_t(10), size_t(ex ? 30 : 22), whole / 2, whole - 6, whole - 1}) {
      SCOPED_TRACE(cut);
      // Only the stated size shrinks; the memory behind it is still whole. A walk that ignored the
      // size would therefore succeed and be caught by the non-null result.
      EXPECT_EQ(nullptr, AfxOccPreCreateDialog(&info, tmpl, cut));
    }
  }
}

}  // namespace
