// Helpers of the combo tests: a dialog from a template whose system combo box (filled by
// DLGINIT) is replaced through DDX_ODControl, a second combo in the drop-list form, the queue
// run through the class library's pre-translation, real clicks, and the CBN_ codes the
// dialog received.
#pragma once

#include <afxwin.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ODComboBox.h"
#include "tvkit/MsgSeq.h"

namespace combo {

enum { EDIT_COMBO = 100, LIST_COMBO = 200 };
extern const char* const kItems[10];  // what DLGINIT puts into the template's combo

class ComboDialog : public CDialog
{
public:
    ComboDialog();
    ~ComboDialog() override;
    // Creates the dialog at the screen's lower right.
    bool Open();
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;

    CODComboBox edit;  // taken over from the template
    CODComboBox list;  // CBS_DROPDOWNLIST, made in OnInitDialog
    bool closedByKey;  // IDOK or IDCANCEL reached the dialog

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
};

// Runs this thread's queue as the class library's loop does (PreTranslateMessage first) for ms.
void Pump(int ms);
// A real left click at the client point of window.
void Click(HWND window, int x, int y);
// Posts a key to the focus window (or to window) and runs the queue.
void Key(UINT key, HWND window = NULL);

// The CBN_ codes (without the focus codes) that the combo sent its parent, as names.
std::vector<std::string> Notified(const tvkit::MsgRecorder& rec, HWND combo);
std::vector<std::string> Names(std::initializer_list<UINT> codes);

}  // namespace combo
