// Dialog templates with ActiveX items under Wine: the item given by its class id text is
// created at its place, with its id, style and tab position, in both template forms; the
// wrappers bind to it through DDX_Control; a template whose control cannot be made does not
// open.
#include <initguid.h>

#include <gtest/gtest.h>
#include <string.h>
#include <string>
#include <vector>

#include "VnChat.h"
#include "VnChatexIds.h"
#include "wnd_test_util.h"

namespace {

const UINT kIdStatic = 100, kIdChat = 101, kIdList = 102, kIdButton = IDOK;
const RECT kChatDlu = {10, 20, 110, 80};  // left, top, right, bottom in dialog units
const DWORD kDlgStyle = DS_MODALFRAME | WS_POPUP | WS_VISIBLE | WS_CAPTION;

std::wstring ClsidText(REFCLSID clsid)
{
    wchar_t buf[64];
    StringFromGUID2(clsid, buf, 64);
    return buf;
}

BOOL CALLBACK FindEdit(HWND h, LPARAM lp)
{
    char cls[16];
    if (!::GetClassNameA(h, cls, sizeof cls) || lstrcmpiA(cls, "Edit") != 0)
        return TRUE;
    *reinterpret_cast<HWND*>(lp) = h;
    return FALSE;
}

// The chat control's line window, at any depth below hWnd.
HWND ChildEdit(HWND hWnd)
{
    HWND found = nullptr;
    ::EnumChildWindows(hWnd, &FindEdit, reinterpret_cast<LPARAM>(&found));
    return found;
}

// What the dialog saw in OnInitDialog.
class ChatDialog : public CDialog
{
public:
    int initCalls = 0;
    HWND itemWnd = nullptr;
    RECT itemRect = {};
    RECT expectedRect = {};
    DWORD itemStyle = 0;
    std::vector<int> childIds;
    CString chatLines;
    long score = 0;
    int listCount = 0;
    CVnChatEx m_chat;

protected:
    void DoDataExchange(CDataExchange* pDX) override { DDX_Control(pDX, kIdChat, m_chat); }
    BOOL OnInitDialog() override
    {
        ++initCalls;
        CDialog::OnInitDialog();
        CWnd* item = GetDlgItem(kIdChat);
        itemWnd = item ? item->GetSafeHwnd() : nullptr;
        if (itemWnd) {
            ::GetWindowRect(itemWnd, &itemRect);
            ::MapWindowPoints(nullptr, m_hWnd, reinterpret_cast<POINT*>(&itemRect), 2);
            itemStyle = static_cast<DWORD>(::GetWindowLongA(itemWnd, GWL_STYLE));
        }
        expectedRect = kChatDlu;
        MapDialogRect(&expectedRect);
        for (HWND h = ::GetWindow(m_hWnd, GW_CHILD); h; h = ::GetWindow(h, GW_HWNDNEXT))
            childIds.push_back(::GetDlgCtrlID(h));
        if (m_chat.GetSafeHwnd()) {
            m_chat.AddText("hello");
            score = m_chat.SetScore("alice", 7);
            HWND e = ChildEdit(m_chat.GetSafeHwnd());
            if (e) {
                char text[64] = {};
                ::GetWindowTextA(e, text, sizeof text);
                chatLines = text;
            }
        }
        listCount = static_cast<int>(::SendDlgItemMessageA(m_hWnd, kIdList, LB_GETCOUNT, 0, 0));
        PostMessage(WM_COMMAND, IDOK);
        return TRUE;
    }
};

// static, chat control, list, button: the control's item second.
DlgTemplate ChatTemplate(bool ex, const std::wstring& chatClass)
{
    DlgTemplate t(kDlgStyle, 200, 120, L"ocx dialog", ex);
    t.Add(kIdStatic, 0x82, SS_LEFT, 4, 4, 76, 10, L"label")
        .Add(kIdChat, chatClass.c_str(), WS_TABSTOP | WS_BORDER, kChatDlu.left, kChatDlu.top,
             kChatDlu.right - kChatDlu.left, kChatDlu.bottom - kChatDlu.top)
        .Add(kIdList, 0x83, LBS_NOTIFY | WS_TABSTOP, 120, 20, 70, 60)
        .Add(kIdButton, 0x80, BS_DEFPUSHBUTTON | WS_TABSTOP, 120, 90, 70, 14, L"OK");
    return t;
}

// Neither modal nor modeless, the template opens; OnInitDialog never runs.
void ExpectDoesNotOpen(DlgTemplate& t)
{
    ChatDialog dlg;
    dlg.InitModalIndirect(t.Get());
    EXPECT_EQ(dlg.DoModal(), -1);
    EXPECT_EQ(dlg.initCalls, 0);
    ChatDialog modeless;
    EXPECT_FALSE(modeless.CreateIndirect(t.Get()));
    EXPECT_EQ(modeless.GetSafeHwnd(), (HWND)NULL);
}

// DLGINIT: persisted properties of the control (skipped) and a list entry (run).
std::vector<BYTE> DlgInit()
{
    std::vector<BYTE> d;
    auto word = [&](WORD w) {
        d.push_back(BYTE(w));
        d.push_back(BYTE(w >> 8));
    };
    auto entry = [&](WORD id, WORD msg, const char* data, DWORD len) {
        word(id);
        word(msg);
        word(WORD(len));
        word(WORD(len >> 16));
        d.insert(d.end(), data, data + len);
    };
    entry(kIdChat, 0x0376, "\x01\x02\x03\x04\x05\x06", 6);
    entry(kIdList, 0x0401, "one", 4);
    word(0);
    return d;
}

}  // namespace

// Runs first: the container is off until the application enables it.
TEST(DialogControls, TemplateWithControlDoesNotOpenWithoutTheContainer)
{
    ASSERT_FALSE(AfxIsControlContainerEnabled());
    DlgTemplate t = ChatTemplate(false, ClsidText(CLSID_VnChatEx));
    ExpectDoesNotOpen(t);
    AfxEnableControlContainer();
}

TEST(DialogControls, CreatesTheItemInPlaceForBothTemplateForms)
{
    std::vector<BYTE> init = DlgInit();
    for (bool ex : {false, true}) {
        SCOPED_TRACE(ex ? "DLGTEMPLATEEX" : "DLGTEMPLATE");
        DlgTemplate t = ChatTemplate(ex, ClsidText(CLSID_VnChatEx));
        ChatDialog dlg;
        dlg.InitModalIndirect(t.Get(), nullptr, init.data());
        EXPECT_EQ(dlg.DoModal(), IDOK);
        EXPECT_EQ(dlg.initCalls, 1);
        ASSERT_TRUE(dlg.itemWnd != NULL);
        EXPECT_EQ(dlg.itemRect.left, dlg.expectedRect.left);
        EXPECT_EQ(dlg.itemRect.top, dlg.expectedRect.top);
        EXPECT_EQ(dlg.itemRect.right, dlg.expectedRect.right);
        EXPECT_EQ(dlg.itemRect.bottom, dlg.expectedRect.bottom);
        EXPECT_EQ(dlg.itemStyle & (WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_BORDER),
                  DWORD(WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_BORDER));
        // Template order is the tab order.
        EXPECT_EQ(dlg.childIds,
                  (std::vector<int>{int(kIdStatic), int(kIdChat), int(kIdList), int(kIdButton)}));
        // The wrapper bound to the item and reaches the control.
        EXPECT_STREQ((LPCTSTR)dlg.chatLines, "hello");
        EXPECT_EQ(dlg.score, 1);
        EXPECT_EQ(dlg.listCount, 1);                      // the other DLGINIT entry still ran
        EXPECT_EQ(dlg.m_chat.GetSafeHwnd(), (HWND)NULL);  // gone with the dialog
    }
}

TEST(DialogControls, ControlAsFirstItemAndModelessCreate)
{
    DlgTemplate t(kDlgStyle, 200, 120, L"", true);
    std::wstring cls = ClsidText(CLSID_VnChatEx);
    t.Add(kIdChat, cls.c_str(), WS_TABSTOP, 10, 20, 100, 60)
        .Add(kIdButton, 0x80, BS_PUSHBUTTON | WS_TABSTOP, 120, 90, 70, 14, L"OK");
    CDialog dlg;
    ASSERT_TRUE(dlg.CreateIndirect(t.Get()));
    HWND first = ::GetWindow(dlg.GetSafeHwnd(), GW_CHILD);
    EXPECT_EQ(::GetDlgCtrlID(first), int(kIdChat));
    EXPECT_EQ(::GetDlgCtrlID(::GetWindow(first, GW_HWNDNEXT)), int(kIdButton));
    CVnChatEx chat;
    ASSERT_TRUE(chat.SubclassDlgItem(kIdChat, &dlg));
    EXPECT_EQ(chat.SetScore("bob", 3), 1);
    dlg.DestroyWindow();
    EXPECT_EQ(chat.GetSafeHwnd(), (HWND)NULL);
}

TEST(DialogControls, TemplateWhoseControlCannotBeMadeDoesNotOpen)
{
    CLSID unknown = CLSID_VnChatEx;
    unknown.Data1 ^= 0xFFFF;
    struct Row
    {
        const char* what;
        std::wstring cls;
    } rows[] = {
        {"class not registered", ClsidText(unknown)},
        {"class id text that does not parse", L"{not-a-class-id}"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        for (bool ex : {false, true}) {
            DlgTemplate t = ChatTemplate(ex, r.cls);
            ExpectDoesNotOpen(t);
        }
    }
}
