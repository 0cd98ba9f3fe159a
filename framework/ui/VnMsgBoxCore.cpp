// CVnMsgBoxCore: button set, measuring, default button and focus, count-down and the end of
// the plain and the skinned message box.
#include "VnMsgBoxCore.h"

#include <stdio.h>
#include <string.h>

#include "VnLinkText.h"
#include "VnMsgBox.h"

namespace {

// Start sets this timer on the box's own window; OnTimer uses the number to tell it from the
// dialog's other timers.
const UINT kTimerCountdown = 1;

SIZE WindowSize(CWnd& wnd)
{
    CRect rc;
    wnd.GetWindowRect(&rc);
    SIZE s = {rc.Width(), rc.Height()};
    return s;
}

}  // namespace

// Must run before any other method, as the members have no initial values. Type 0x80000001 gives
// the alternate edit, flags 0x1 (OK, Cancel) and default result 1.
void CVnMsgBoxCore::Init(UINT type, int seconds, BOOL input)
{
    m_bAltInput = (type & VN_MSGBOX_ALT_INPUT) != 0;
    m_nType = type & ~VN_MSGBOX_ALT_INPUT;
    m_nSeconds = seconds > 0 ? seconds : 0;
    m_bInput = input;
    VnMsgBoxButtonSet(m_nType, &m_set);
    // Preset, so that OnOK has an answer when no button was clicked.
    m_nChosen = m_set.defResult;
}

// i must be below the button count; entries past it hold string number 0.
CString CVnMsgBoxCore::GetCaption(int i) const
{
    CString caption;
    caption.LoadString(m_set.text[i]);
    return caption;
}

// The exclamation icon has no table entry: it is what remains when no other icon matches.
LPCTSTR CVnMsgBoxCore::SystemIcon(UINT type)
{
    static const struct { int icon; LPCTSTR id; } kIcons[] = {
        {VN_MSGBOX_ICON_STOP, IDI_HAND},
        {VN_MSGBOX_ICON_QUESTION, IDI_QUESTION},
        {VN_MSGBOX_ICON_INFORMATION, IDI_ASTERISK},
    };
    int icon = VnMsgBoxIcon(type);
    for (const auto& k : kIcons)
        if (k.icon == icon)
            return k.id;
    return IDI_EXCLAMATION;
}

// The limit goes to both edits, whichever is shown; it restrains typing, not text set by the
// program.
CWnd* CVnMsgBoxCore::PrepareEdits(CWnd* const edits[2]) const
{
    for (int i = 0; i < 2; ++i)
        if (edits[i])
            edits[i]->SendMessage(EM_LIMITTEXT, VN_MSGBOX_INPUT_MAX);
    return m_bInput ? edits[m_bAltInput ? 1 : 0] : NULL;
}

VnMsgBoxLayoutIn CVnMsgBoxCore::Measure(CDialog& dlg, HFONT font, const CString& text, CWnd* firstEdit,
                                        CWnd* edit, CWnd& button, SIZE icon) const
{
    // Measure with the dialog font, which the text static also draws with.
    VnMsgBoxLayoutIn in = {};
    {
        CClientDC dc(&dlg);
        // The old font goes back before the block ends, where the CClientDC releases the device
        // context.
        HGDIOBJ old = font ? dc.SelectObject((HGDIOBJ)font) : NULL;
        in.text = VnMeasureLinkText(text, VnMeasureWithDC, dc.m_hDC);
        char digits[16];
        // Measured at the starting value, which has the most digits the count-down will show.
        snprintf(digits, sizeof digits, "%d", m_nSeconds);
        in.countdown = VnMeasureWithDC(dc.m_hDC, digits, int(strlen(digits)));
        if (old)
            dc.SelectObject(old);
    }
    in.icon = icon;
    // The first edit supplies the size even when the alternate one is shown; the text size stands
    // in if the template lacks it.
    in.edit = firstEdit ? WindowSize(*firstEdit) : in.text;
    in.button = WindowSize(button);
    in.buttons = m_set.count;
    in.input = edit != NULL;
    in.countdownShown = m_nSeconds > 0;
    return in;
}

// A default index of -1 leaves the dialog's default button alone and puts the focus on the first
// button.
void CVnMsgBoxCore::Start(CDialog& dlg, CWnd* edit, CWnd* const buttons[3])
{
    if (m_set.defIndex >= 0)
        dlg.SendMessage(DM_SETDEFID, VN_IDC_MSGBOX_BUTTON1 + m_set.defIndex);
    CWnd* focus = edit ? edit : buttons[m_set.defIndex >= 0 ? m_set.defIndex : 0];
    focus->SetFocus();
    if (m_nSeconds > 0) {
        dlg.SetTimer(kTimerCountdown, 1000, NULL);
        // Shows the starting value at once, as the first tick comes only after a second.
        UpdateCountdown(dlg);
    }
}

void CVnMsgBoxCore::UpdateCountdown(CDialog& dlg) const
{
    char digits[16];
    snprintf(digits, sizeof digits, "%d", m_nSeconds);
    dlg.SetDlgItemText(VN_IDC_MSGBOX_COUNTDOWN, digits);
}

// With 3 seconds the box shows 3, 2 and 1, and the third tick ends it with the default result; 0
// is never shown.
BOOL CVnMsgBoxCore::OnTimer(CDialog& dlg, UINT nIDEvent)
{
    if (nIDEvent != kTimerCountdown)
        return FALSE;
    if (m_nSeconds > 0)
        --m_nSeconds;
    if (m_nSeconds == 0) {
        dlg.KillTimer(kTimerCountdown);
        Finish(dlg, m_set.defResult);
        return TRUE;
    }
    UpdateCountdown(dlg);
    return TRUE;
}

void CVnMsgBoxCore::ChooseButton(CDialog& dlg, int i)
{
    if (i >= m_set.count)
        return;
    // Stopped before ending, so that no later tick can replace the chosen result with the default.
    if (m_nSeconds > 0)
        dlg.KillTimer(kTimerCountdown);
    Finish(dlg, m_set.result[i]);
}

// The result is stored first because, with an input line, OnOK reads the edits and then ends the
// box with m_nChosen.
void CVnMsgBoxCore::Finish(CDialog& dlg, int result)
{
    m_nChosen = result;
    if (m_bInput)
        OnOK(dlg);
    else
        dlg.EndDialog(result);
}

void CVnMsgBoxCore::OnOK(CDialog& dlg)
{
    // Return with no default button arrives here too: it answers with the default result.
    if (m_bInput && !dlg.UpdateData(TRUE))
        return;
    dlg.KillTimer(kTimerCountdown);
    dlg.EndDialog(m_nChosen);
}
