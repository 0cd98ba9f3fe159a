// CKeyEdit: the settings dialog's key-capture edit. It shows the name of the key pressed in
// it instead of typing characters and holds that key: the virtual-key code in the low byte,
// plus KEY_MODIFIER when taken with the modifier flag; 0 for none.
#pragma once

#include <afxwin.h>

#include "ODEdit.h"

#define IDS_KEY_REFUSED 9

class CKeyEdit : public CODEdit
{
    DECLARE_DYNAMIC(CKeyEdit)
public:
    CKeyEdit();

// Operations
    // Shows the key's name and holds it; code 0 clears the edit and the key. A key without a
    // name is refused with string 9 in the themed message box, the edit keeping its key and
    // the focus: 0, else 1.
    int SetKey(int code, int modifier);
    int SetKeyCode(int packed);          // SetKey with the low byte and the KEY_MODIFIER bits
    // A stored key: shown by its name, or shown empty when it has none (still held, nothing
    // said).
    void LoadKey(int packed);
    int GetKey() const { return m_key; }

// Overridables
    BOOL PreTranslateMessage(MSG* msg) override;

protected:
    afx_msg void OnKeyDown(UINT key, UINT repeat, UINT flags);
    afx_msg void OnChar(UINT ch, UINT repeat, UINT flags);
    DECLARE_MESSAGE_MAP()

private:
    int m_key;   // see the file's head
};
