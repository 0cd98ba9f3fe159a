// See KeyEdit.h.
#include "KeyEdit.h"

#include "KeyNames.h"
#include "ODMsgDlg.h"

// Key presses end in SetKey, from OnKeyDown or, for Enter, already in PreTranslateMessage. SetKey
// changes the text and the held key together or, on a refusal, neither. LoadKey takes a packed
// value without that refusal.
IMPLEMENT_DYNAMIC(CKeyEdit, CODEdit)

BEGIN_MESSAGE_MAP(CKeyEdit, CODEdit)
    ON_WM_KEYDOWN()
    ON_WM_CHAR()
END_MESSAGE_MAP()

CKeyEdit::CKeyEdit() : m_key(0)
{
}

int CKeyEdit::SetKey(int code, int modifier)
{
    if (code == 0) {
        SetWindowText("");
        m_key = 0;
        return 1;
    }
    char name[KEY_NAME_SIZE];
    if (!KeyCodeToText(code, modifier, name)) {
        CString text;
        text.LoadString(IDS_KEY_REFUSED);
        ODMessageBox(text, " ", MB_OK, 0, FALSE, NULL);
        SetFocus();
        return 0;
    }
    SetWindowText(name);
    // Any nonzero modifier is stored as the whole KEY_MODIFIER, so code 65 with one becomes
    // 0x1141.
    m_key = (code & 0xFF) | (modifier ? KEY_MODIFIER : 0);
    return 1;
}

int CKeyEdit::SetKeyCode(int packed)
{
    return SetKey(packed & 0xFF, packed & KEY_MODIFIER);
}

void CKeyEdit::LoadKey(int packed)
{
    char name[KEY_NAME_SIZE];
    // The result needs no check: a key without a name leaves the buffer empty, which blanks the
    // edit.
    KeyCodeToText(packed & 0xFF, packed & KEY_MODIFIER, name);
    SetWindowText(name);
    m_key = packed;
}

BOOL CKeyEdit::PreTranslateMessage(MSG* msg)
{
    // Enter would otherwise go to the dialog as its default button.
    if (msg->message == WM_KEYDOWN && msg->wParam == VK_RETURN)
        SetKey(VK_RETURN, 0);
    return CODEdit::PreTranslateMessage(msg);
}

void CKeyEdit::OnKeyDown(UINT key, UINT, UINT)
{
    SetKey(int(key), 0);
}

void CKeyEdit::OnChar(UINT, UINT, UINT)
{
    // swallowed: the edit shows key names only
}
