// The table's chat pane: a child dialog holding the platform's chat control. Older controls
// do not understand the game's text lines, so those are kept away from them.
#pragma once

#include <afxwin.h>

#include "VnChat.h"

class CVnGameSocket;

#define IDD_CHAT_DIALOG 1012
#define IDC_CHAT_CONTROL 1036

// The first control version that takes the game's lines: 2.5.1.12, one byte per part.
#define CHAT_FIRST_TEXT_VERSION 33882380u

class CChatDlg : public CDialog
{
public:
    explicit CChatDlg(CWnd* pParent = NULL);
    ~CChatDlg() override;

// Operations
    // Logs the control in to the chat server of the launch record and makes it the chat
    // control of the connection (when given): the score lists' chat values then reach it.
    BOOL LoginChat(CVnGameSocket* socket = NULL);
    // Takes the control back from the connection.
    void Unpublish();
    // 1 without showing anything on an old control; 0 once the line is handed over.
    int AddText(LPCSTR text);
    void EnableChat(BOOL enable);

    // The control file's packed version is below the first that takes text lines; compared
    // without sign, so a file whose version cannot be read (0xFFFFFFFF) is not old.
    static BOOL IsLegacyFile(LPCSTR path);

// Data
    CVnChatEx m_chat;   // the chat control, item 1036
    BOOL m_bLegacy;     // the control file is older than 2.5.1.12

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    void FitControl();
    static void ScoreToChat(void* context, LPCTSTR name, long chatValue);

    CVnGameSocket* m_pSocket;   // the connection the control was handed to, or NULL
};
