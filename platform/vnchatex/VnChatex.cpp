// VnChatex.ocx: the chat control stand-in, answering both generations' class ids. It shows
// the lines it is given above an input line; it keeps the chat server's address, the log-in
// labels and the scores it is told. It has no chat server connection of its own: connecting
// and logging in report failure. With TV_CHAT_LOG set, each log-in call appends a line
// "login <host> <port> <text>" to that file and each score told "score <name> <value>", so
// that tests see the program log its control in and hand it the scores.
#define INITGUID
#include "VnChatexIds.h"

#include <stdio.h>
#include <string.h>
#include <string>

#include "StandInControl.h"

namespace {

const int kInputHeight = 22;  // the input line, in pixels
const int kMaxScores = 16;

// The log-in record: u32 total size, u32 field count n, n u32 field sizes, then the fields.
BOOL IsLoginRecord(const BYTE* rec, long size)
{
    if (!rec || size < 8)
        return FALSE;
    DWORD total, count;
    memcpy(&total, rec, 4);
    memcpy(&count, rec + 4, 4);
    if (total != DWORD(size) || count == 0 || count > 8 || 8 + 4 * count > total)
        return FALSE;
    DWORD sum = 8 + 4 * count;
    for (DWORD i = 0; i < count; ++i) {
        DWORD f;
        memcpy(&f, rec + 8 + 4 * i, 4);
        if (f == 0 || f > 256)
            return FALSE;
        sum += f;
    }
    return sum == total;
}

class CChatControl : public CStandInControl
{
public:
    explicit CChatControl(REFCLSID clsid)
        : CStandInControl(clsid, "VnChatexWnd"), m_hLines(NULL), m_hInput(NULL), m_inputProc(NULL),
          m_port(0), m_scoreCount(0)
    {
        m_host[0] = 0;
    }

protected:
    HRESULT OnInvoke(DISPID id, WORD wFlags, DISPPARAMS* dp, VARIANT* pResult) override;
    void OnPaint(HDC hdc, const RECT& rc) override;
    void OnCreateWindow() override;
    void OnSize(int cx, int cy) override;

private:
    void AddLine(const char* text);
    void LogLogin(const char* text);
    void Log(const char* line);
    static LRESULT CALLBACK InputProc(HWND, UINT, WPARAM, LPARAM);

    HWND m_hLines;        // read-only edit with the received lines
    HWND m_hInput;        // the input line
    WNDPROC m_inputProc;  // the input line's own procedure
    std::string m_text;   // every line shown, CR LF separated
    char m_host[64];      // chat server host
    short m_port;         // chat server port
    struct Score
    {
        char name[20];
        long score;
    } m_scores[kMaxScores];  // scores told
    int m_scoreCount;
};

void CChatControl::AddLine(const char* text)
{
    if (!m_text.empty())
        m_text += "\r\n";
    m_text += text;
    if (m_hLines) {
        SetWindowTextA(m_hLines, m_text.c_str());
        SendMessageA(m_hLines, EM_SETSEL, m_text.size(), m_text.size());
        SendMessageA(m_hLines, EM_SCROLLCARET, 0, 0);
    }
}

void CChatControl::LogLogin(const char* text)
{
    char line[400];
    _snprintf(line, sizeof line, "login %s %d %s", m_host, int(m_port), text);
    line[sizeof line - 1] = 0;
    Log(line);
}

void CChatControl::Log(const char* line)
{
    char path[MAX_PATH];
    DWORD n = GetEnvironmentVariableA("TV_CHAT_LOG", path, sizeof path);
    if (n == 0 || n >= sizeof path)
        return;
    FILE* f = fopen(path, "ab");
    if (!f)
        return;
    fprintf(f, "%s\n", line);
    fclose(f);
}

HRESULT CChatControl::OnInvoke(DISPID id, WORD wFlags, DISPPARAMS* dp, VARIANT* pResult)
{
    UINT n = dp ? dp->cArgs : 0;
    char text[512];
    long v = 0;
    switch (id) {
    case VNCHAT_DISPID_HOST:
        if (wFlags & DISPATCH_PROPERTYPUT) {
            if (n != 1)
                return DISP_E_BADPARAMCOUNT;
            ArgText(dp, 0, m_host, sizeof m_host);
            return S_OK;
        }
        if (pResult) {
            WCHAR w[64];
            MultiByteToWideChar(CP_ACP, 0, m_host, -1, w, 64);
            V_VT(pResult) = VT_BSTR;
            V_BSTR(pResult) = SysAllocString(w);
        }
        return S_OK;
    case VNCHAT_DISPID_PORT:
        if (wFlags & DISPATCH_PROPERTYPUT) {
            if (n != 1)
                return DISP_E_BADPARAMCOUNT;
            ArgLong(dp, 0, &v);
            m_port = short(v);
            return S_OK;
        }
        if (pResult) {
            V_VT(pResult) = VT_I2;
            V_I2(pResult) = m_port;
        }
        return S_OK;
    case VNCHAT_DISPID_CONNECT:
        SetResultBool(pResult, FALSE);  // no chat server behind this stand-in
        return S_OK;
    case VNCHAT_DISPID_START_DIALOG: return S_OK;
    case VNCHAT_DISPID_LOGIN:
        if (n != 7)
            return DISP_E_BADPARAMCOUNT;
        ArgText(dp, 2, text, sizeof text);
        LogLogin(text);
        SetResultBool(pResult, FALSE);  // no chat server to log in to
        return S_OK;
    case VNCHAT_DISPID_OPTION_48:
        if (n != 2)
            return DISP_E_BADPARAMCOUNT;
        SetResultBool(pResult, FALSE);
        return S_OK;
    case VNCHAT_DISPID_LABELS: {
        if (n != 2)
            return DISP_E_BADPARAMCOUNT;
        long rec = 0, size = 0;
        ArgLong(dp, 0, &rec);
        ArgLong(dp, 1, &size);
        SetResultBool(pResult, IsLoginRecord((const BYTE*)(LONG_PTR)rec, size));
        return S_OK;
    }
    case VNCHAT_DISPID_LOGIN_START:
    case VNCHAT_DISPID_OPTION_70:
        if (n != 1)
            return DISP_E_BADPARAMCOUNT;
        return S_OK;
    case VNCHAT_DISPID_SET_SCORE: {
        if (n != 2)
            return DISP_E_BADPARAMCOUNT;
        char name[20];
        ArgText(dp, 0, name, sizeof name);
        ArgLong(dp, 1, &v);
        int i = 0;
        while (i < m_scoreCount && strcmp(m_scores[i].name, name) != 0)
            ++i;
        if (i == m_scoreCount && m_scoreCount < kMaxScores) {
            strcpy(m_scores[i].name, name);
            ++m_scoreCount;
        }
        if (i < m_scoreCount)
            m_scores[i].score = v;
        char line[64];
        _snprintf(line, sizeof line, "score %s %ld", name, v);
        line[sizeof line - 1] = 0;
        Log(line);
        SetResultLong(pResult, i < m_scoreCount ? 1 : 0);
        return S_OK;
    }
    case VNCHAT_DISPID_ADD_TEXT:
        if (n != 1)
            return DISP_E_BADPARAMCOUNT;
        ArgText(dp, 0, text, sizeof text);
        AddLine(text);
        return S_OK;
    }
    return DISP_E_MEMBERNOTFOUND;
}

void CChatControl::OnCreateWindow()
{
    m_hLines = CreateWindowExA(0, "EDIT", m_text.c_str(),
                               WS_CHILD | WS_VISIBLE | WS_VSCROLL | ES_MULTILINE | ES_READONLY |
                                   ES_AUTOVSCROLL,
                               0, 0, 10, 10, m_hWnd, NULL, StandInInstance(), NULL);
    m_hInput = CreateWindowExA(0, "EDIT", "", WS_CHILD | WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL, 0,
                               0, 10, 10, m_hWnd, NULL, StandInInstance(), NULL);
    if (m_hInput) {
        SetPropA(m_hInput, "VnChatOwner", this);
        m_inputProc = (WNDPROC)SetWindowLongPtrA(m_hInput, GWLP_WNDPROC, (LONG_PTR)&InputProc);
    }
}

// Enter in the input line shows the typed text among the lines (there is no server to send it to).
LRESULT CALLBACK CChatControl::InputProc(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    CChatControl* self = (CChatControl*)GetPropA(hWnd, "VnChatOwner");
    WNDPROC old = self ? self->m_inputProc : &DefWindowProcA;
    if (nMsg == WM_CHAR && wParam == VK_RETURN) {
        char text[512];
        GetWindowTextA(hWnd, text, sizeof text);
        if (self && text[0])
            self->AddLine(text);
        SetWindowTextA(hWnd, "");
        return 0;
    }
    if (nMsg == WM_NCDESTROY) {
        RemovePropA(hWnd, "VnChatOwner");
        SetWindowLongPtrA(hWnd, GWLP_WNDPROC, (LONG_PTR)old);
    }
    return CallWindowProcA(old, hWnd, nMsg, wParam, lParam);
}

void CChatControl::OnSize(int cx, int cy)
{
    int linesHeight = cy > kInputHeight ? cy - kInputHeight : 0;
    if (m_hLines)
        MoveWindow(m_hLines, 0, 0, cx, linesHeight, TRUE);
    if (m_hInput)
        MoveWindow(m_hInput, 0, linesHeight, cx, cy - linesHeight, TRUE);
}

void CChatControl::OnPaint(HDC hdc, const RECT& rc)
{
    FillRect(hdc, &rc, (HBRUSH)GetStockObject(WHITE_BRUSH));
}

CStandInControl* CreateChat(REFCLSID clsid)
{
    return new CChatControl(clsid);
}

const StandInClass kClasses[] = {
    {&CLSID_VnChat, "VnChat chat control", &CreateChat},
    {&CLSID_VnChatEx, "VnChatEx chat control", &CreateChat},
};

}  // namespace

VN_STANDIN_SERVER(kClasses)
