// DDX_ODControl: only the edit and combo classes (and classes derived from them) take over a
// dialog item, through their attach operation; a refusal raises the not-supported exception.
#include "afx_test_app.h"
#include "wnd_test_util.h"

#include <gtest/gtest.h>

#include "ODTheme.h"

namespace {

// Stand-ins named as the library's classes.
class CODEdit : public CWnd, public CODDlgItemAttach {
    DECLARE_DYNAMIC(CODEdit)
public:
    CODEdit() : answer(TRUE), item(NULL), calls(0) {}
    BOOL AttachDlgItem(CWnd* w) override {
        ++calls;
        item = w ? w->GetSafeHwnd() : NULL;
        return answer;
    }
    BOOL answer;
    HWND item;
    int calls;
};
IMPLEMENT_DYNAMIC(CODEdit, CWnd)

// A class of the program's own built on the library's edit.
class CKeyEditStandIn : public CODEdit {
    DECLARE_DYNAMIC(CKeyEditStandIn)
};
IMPLEMENT_DYNAMIC(CKeyEditStandIn, CODEdit)

class CODButton : public CWnd {
    DECLARE_DYNAMIC(CODButton)
};
IMPLEMENT_DYNAMIC(CODButton, CWnd)

TEST(DdxODControl, AttachesOnlyTheLibrarysEditAndCombos) {
    DlgTemplate t(WS_POPUP, 100, 50);
    t.Add(100, 0x81, 0, 5, 5, 60, 12).Add(101, 0x80, 0, 5, 20, 60, 12, L"OK");
    HWND dlg = CreateDialogIndirectParamA(GetModuleHandleA(NULL), t.Get(), NULL, (DLGPROC)NULL, 0);
    ASSERT_TRUE(dlg != NULL);
    CWnd parent;
    parent.Attach(dlg);
    CDataExchange dx(&parent, FALSE);

    CODButton button;
    EXPECT_NO_THROW(DDX_ODControl(&dx, 101, button));
    EXPECT_TRUE(button.GetSafeHwnd() == NULL);

    CODEdit edit;
    DDX_ODControl(&dx, 100, edit);
    EXPECT_EQ(1, edit.calls);
    EXPECT_EQ(GetDlgItem(dlg, 100), edit.item);

    CKeyEditStandIn derived;
    DDX_ODControl(&dx, 100, derived);
    EXPECT_EQ(1, derived.calls);
    EXPECT_EQ(GetDlgItem(dlg, 100), derived.item);

    CODEdit refusing;
    refusing.answer = FALSE;
    bool raised = false;
    try {
        DDX_ODControl(&dx, 100, refusing);
    } catch (CNotSupportedException* e) {
        raised = true;
        e->Delete();
    }
    EXPECT_TRUE(raised);
    parent.Detach();
    DestroyWindow(dlg);
}

}  // namespace
