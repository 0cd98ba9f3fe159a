// CVnMsgBoxCore: what the plain and the skinned message box share. It holds the button set
// and results read from the type, the input line's choice and the count-down; it measures
// the text, sets the default button and the focus, and ends the box with the chosen or the
// default result. Each box owns one and routes its timer, button clicks and OK to it.
#pragma once

#include <afxwin.h>

#include "VnMsgBoxLayout.h"

class CVnMsgBoxCore
{
public:
    // Operations
    void Init(UINT type, int seconds, BOOL input);
    // Limits both input edits of the template (either may be missing); returns the one shown,
    // or NULL without an input line.
    CWnd* PrepareEdits(CWnd* const edits[2]) const;
    // The layout's input: the text and the count-down measured with the dialog's font, the
    // template's input edit and button sizes, and the icon's size as given.
    VnMsgBoxLayoutIn Measure(CDialog& dlg, HFONT font, const CString& text, CWnd* firstEdit, CWnd* edit,
                             CWnd& button, SIZE icon) const;
    // Sets the default button and the focus (the input line's when shown: Return still answers
    // with the default button), then starts the count-down.
    void Start(CDialog& dlg, CWnd* edit, CWnd* const buttons[3]);
    void UpdateCountdown(CDialog& dlg) const;

    // Accessors
    UINT GetType() const { return m_nType; }
    int GetButtonCount() const { return m_set.count; }
    int GetResult(int i) const { return m_set.result[i]; }
    int GetSecondsLeft() const { return m_nSeconds; }
    BOOL HasInput() const { return m_bInput; }
    CString GetCaption(int i) const;  // the caption string of button i
    // The system icon of the type (IDI_HAND, IDI_QUESTION, IDI_EXCLAMATION or IDI_ASTERISK).
    static LPCTSTR SystemIcon(UINT type);

    // Routed handlers
    BOOL OnTimer(CDialog& dlg, UINT nIDEvent);  // FALSE: not the count-down's timer
    void ChooseButton(CDialog& dlg, int i);     // a button past the set does nothing
    void OnOK(CDialog& dlg);                    // reads the input back when there is one, then ends

private:
    void Finish(CDialog& dlg, int result);

    VnMsgBoxButtons m_set;  // buttons, their captions and results, the default
    UINT m_nType;           // box flags without bit 31
    int m_nSeconds;         // left on the count-down; 0: none
    BOOL m_bAltInput;       // the input line is edit 29853
    BOOL m_bInput;          // an input line is shown
    int m_nChosen;          // result of the chosen button
};
