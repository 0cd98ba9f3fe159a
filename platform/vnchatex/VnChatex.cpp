// VnChatex.ocx: the chat control stand-in, answering both generations' class ids. It shows
// the lines it is given and the lines of its chat server above an input line; it keeps the
// log-in labels and the scores it is told. Connecting starts a connection to the chat server
// (host and port as set; the wire form is ChatWire.h) and the log-in sends the record's name;
// Return in the input line sends the line, which shows when the server relays it back. Every
// socket call is non-blocking: what cannot be sent or what breaks shows as a line of its own.
// With TV_CHAT_LOG set, each log-in call appends a line "login <host> <port> <text>" to that
// file and each score told "score <name> <value>", so that tests see the program log its
// control in and hand it the scores.
#define INITGUID
#include <winsock2.h>  // before windows.h, which VnChatexIds.h brings

#include "VnChatexIds.h"

#include <stdio.h>
#include <string.h>
#include <string>

#include "ChatWire.h"
#include "StandInControl.h"

namespace {

const int kInputHeight = 22;  // the input line, in pixels
const int kMaxScores = 16;
const size_t kMaxOut = 4096;  // bytes waiting for the server before a line is refused
const UINT WM_CHAT_SOCKET = WM_APP + 1;  // WSAAsyncSelect: wParam socket, lParam event | error << 16
const UINT WM_CHAT_RESOLVED = WM_APP + 2;  // WSAAsyncGetHostByName: lParam error << 16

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

// The record's first field (the user's name) up to its NUL; "" when the record is not one.
std::string RecordName(const BYTE* rec, long size)
{
    if (!IsLoginRecord(rec, size))
        return "";
    DWORD count, first;
    memcpy(&count, rec + 4, 4);
    memcpy(&first, rec + 8, 4);
    const char* field = (const char*)rec + 8 + 4 * count;
    return std::string(field, strnlen(field, first));
}

class CChatControl : public CStandInControl
{
public:
    explicit CChatControl(REFCLSID clsid)
        : CStandInControl(clsid, "VnChatexWnd"), m_hLines(NULL), m_hInput(NULL), m_inputProc(NULL),
          m_port(0), m_scoreCount(0), m_hNet(NULL), m_sock(INVALID_SOCKET), m_resolving(NULL),
          m_state(kOffline), m_wsa(FALSE)
    {
        m_host[0] = 0;
    }
    ~CChatControl() override;

protected:
    HRESULT OnInvoke(DISPID id, WORD wFlags, DISPPARAMS* dp, VARIANT* pResult) override;
    void OnPaint(HDC hdc, const RECT& rc) override;
    void OnCreateWindow() override;
    void OnSize(int cx, int cy) override;

private:
    enum State
    {
        kOffline,     // no connection
        kConnecting,  // resolving or connecting; the log-in waits in m_out
        kLoggingIn,   // connected, the server's answer to the log-in not yet in
        kIn,          // logged in: lines go out
    };

    void AddLine(const char* text);
    void AddLine(const std::string& text) { AddLine(text.c_str()); }
    void LogLogin(const char* text);
    void Log(const char* line);
    static LRESULT CALLBACK InputProc(HWND, UINT, WPARAM, LPARAM);
    static LRESULT CALLBACK NetProc(HWND, UINT, WPARAM, LPARAM);

    // The connection to the chat server.
    BOOL Connect();
    void ConnectTo(unsigned long addr);
    void Disconnect();
    void Fail(const char* what);  // shows the line, then disconnects
    void Flush();
    void OnSocket(WPARAM s, LPARAM lParam);
    void OnResolved(LPARAM lParam);
    void OnReceived();
    void SendLine(std::string text);
    std::string Address() const;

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

    HWND m_hNet;           // message-only window that gets the socket's events
    SOCKET m_sock;         // the chat server connection, or INVALID_SOCKET
    HANDLE m_resolving;    // the host name's look-up under way, or NULL
    alignas(8) char m_hostent[MAXGETHOSTSTRUCT];  // the look-up's answer (a hostent)
    State m_state;
    std::string m_out;     // frames not yet taken by the socket (at most kMaxOut bytes)
    std::string m_in;      // bytes received, not yet a whole frame
    std::string m_name;    // the name logged in with
    BOOL m_wsa;            // WSAStartup succeeded
};

CChatControl::~CChatControl()
{
    Disconnect();
    if (m_hNet)
        DestroyWindow(m_hNet);
    if (m_wsa)
        WSACleanup();
}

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

std::string CChatControl::Address() const
{
    char a[96];
    _snprintf(a, sizeof a, "%s:%u", m_host, unsigned(WORD(m_port)));
    a[sizeof a - 1] = 0;
    return a;
}

// --- the chat server connection -----------------------------------------------------------

LRESULT CALLBACK CChatControl::NetProc(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    CChatControl* self = (CChatControl*)GetWindowLongPtrA(hWnd, GWLP_USERDATA);
    if (self && nMsg == WM_CHAT_SOCKET) {
        self->OnSocket(wParam, lParam);
        return 0;
    }
    if (self && nMsg == WM_CHAT_RESOLVED && HANDLE(wParam) == self->m_resolving) {
        self->OnResolved(lParam);
        return 0;
    }
    return DefWindowProcA(hWnd, nMsg, wParam, lParam);
}

BOOL CChatControl::Connect()
{
    Disconnect();
    if (!m_wsa) {
        WSADATA wsa;
        m_wsa = WSAStartup(MAKEWORD(2, 2), &wsa) == 0;
    }
    if (!m_hNet) {
        WNDCLASSA wc = {};
        wc.lpfnWndProc = &NetProc;
        wc.hInstance = StandInInstance();
        wc.lpszClassName = "VnChatexNet";
        RegisterClassA(&wc);  // fails harmlessly when another control registered it
        m_hNet = CreateWindowExA(0, "VnChatexNet", "", 0, 0, 0, 0, 0, HWND_MESSAGE, NULL,
                                 StandInInstance(), NULL);
        if (m_hNet)
            SetWindowLongPtrA(m_hNet, GWLP_USERDATA, (LONG_PTR)this);
    }
    if (!m_wsa || !m_hNet || !m_host[0] || m_port == 0) {
        AddLine("[系统] 无法连接聊天服务器 " + Address());
        return FALSE;
    }
    m_state = kConnecting;
    const unsigned long addr = inet_addr(m_host);
    if (addr != INADDR_NONE) {
        ConnectTo(addr);
    } else {
        m_resolving = WSAAsyncGetHostByName(m_hNet, WM_CHAT_RESOLVED, m_host, m_hostent, sizeof m_hostent);
        if (!m_resolving)
            Fail("[系统] 找不到聊天服务器 ");
    }
    return m_state != kOffline;
}

void CChatControl::OnResolved(LPARAM lParam)
{
    m_resolving = NULL;
    const hostent* h = (const hostent*)m_hostent;
    if (WSAGETASYNCERROR(lParam) || h->h_addrtype != AF_INET || h->h_length != 4 || !h->h_addr_list[0]) {
        Fail("[系统] 找不到聊天服务器 ");
        return;
    }
    unsigned long addr;
    memcpy(&addr, h->h_addr_list[0], 4);
    ConnectTo(addr);
}

void CChatControl::ConnectTo(unsigned long addr)
{
    m_sock = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
    if (m_sock == INVALID_SOCKET ||
        WSAAsyncSelect(m_sock, m_hNet, WM_CHAT_SOCKET, FD_CONNECT | FD_READ | FD_WRITE | FD_CLOSE) != 0) {
        Fail("[系统] 无法连接聊天服务器 ");
        return;
    }
    sockaddr_in a = {};
    a.sin_family = AF_INET;
    a.sin_port = htons(WORD(m_port));
    a.sin_addr.s_addr = addr;
    if (connect(m_sock, (sockaddr*)&a, sizeof a) != 0 && WSAGetLastError() != WSAEWOULDBLOCK)
        Fail("[系统] 无法连接聊天服务器 ");
}

void CChatControl::Disconnect()
{
    if (m_resolving)
        WSACancelAsyncRequest(m_resolving);
    m_resolving = NULL;
    if (m_sock != INVALID_SOCKET)
        closesocket(m_sock);  // also ends its events; any already posted are ignored
    m_sock = INVALID_SOCKET;
    m_state = kOffline;
    m_out.clear();
    m_in.clear();
}

void CChatControl::Fail(const char* what)
{
    std::string line = what;
    if (line.back() == ' ')
        line += Address();
    Disconnect();
    AddLine(line);
}

void CChatControl::Flush()
{
    while (!m_out.empty() && m_sock != INVALID_SOCKET && m_state != kConnecting) {
        const int n = send(m_sock, m_out.data(), int(m_out.size()), 0);
        if (n > 0) {
            m_out.erase(0, size_t(n));
        } else {
            if (WSAGetLastError() != WSAEWOULDBLOCK)
                Fail("[系统] 与聊天服务器的连接已断开");
            return;  // FD_WRITE comes when the socket takes more
        }
    }
}

void CChatControl::OnSocket(WPARAM s, LPARAM lParam)
{
    if (SOCKET(s) != m_sock || m_sock == INVALID_SOCKET)
        return;  // an event of a socket already closed
    const int error = WSAGETSELECTERROR(lParam);
    switch (WSAGETSELECTEVENT(lParam)) {
    case FD_CONNECT:
        if (error) {
            Fail("[系统] 无法连接聊天服务器 ");
            return;
        }
        m_state = kLoggingIn;
        Flush();
        return;
    case FD_WRITE: Flush(); return;
    case FD_READ: OnReceived(); return;
    case FD_CLOSE:
        OnReceived();  // what came before the close still counts
        if (m_sock != INVALID_SOCKET)
            Fail("[系统] 与聊天服务器的连接已断开");
        return;
    }
}

void CChatControl::OnReceived()
{
    char buf[1024];
    const int n = recv(m_sock, buf, sizeof buf, 0);
    if (n > 0)
        m_in.append(buf, size_t(n));
    for (;;) {
        chatwire::Frame f;
        const chatwire::Taken t = chatwire::TakeFrame(m_in, &f);
        if (t == chatwire::kNeedMore)
            return;
        std::string name, text;
        if (t == chatwire::kTook && f.kind == chatwire::kAnswer && f.payload.size() == 1 && m_state == kLoggingIn) {
            if (f.payload[0] == char(chatwire::kIn)) {
                m_state = kIn;
                continue;
            }
            if (f.payload[0] == char(chatwire::kRefused)) {
                Fail(("[系统] 聊天服务器拒绝了 " + m_name + " 的登录").c_str());
                return;
            }
        } else if (t == chatwire::kTook && f.kind == chatwire::kRelayed && m_state == kIn &&
                   chatwire::SplitRelayed(f.payload, &name, &text)) {
            AddLine("[" + name + "] " + text);
            continue;
        }
        Fail("[系统] 聊天服务器发来的数据有误，连接已断开");
        return;
    }
}

void CChatControl::SendLine(std::string text)
{
    // The wire takes no control characters; a pasted tab becomes a space.
    for (char& c : text)
        if ((unsigned char)c < 0x20)
            c = ' ';
    if (text.size() > chatwire::kMaxText)
        text.resize(chatwire::kMaxText);
    const char* refused = NULL;
    if (m_state == kOffline)
        refused = "[系统] 没有连上聊天服务器，这句话没有发出：";
    else if (m_state != kIn)
        refused = "[系统] 正在连接聊天服务器，这句话没有发出：";
    else if (m_out.size() + chatwire::kHeader + text.size() > kMaxOut)
        refused = "[系统] 聊天服务器没有接收，这句话没有发出：";
    if (refused || !chatwire::PutLine(m_out, text)) {
        AddLine(std::string(refused ? refused : "[系统] 这句话不能发出：") + text);
        return;
    }
    Flush();
}

// --- dispatch ------------------------------------------------------------------------------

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
        SetResultBool(pResult, Connect());
        return S_OK;
    case VNCHAT_DISPID_START_DIALOG: return S_OK;
    case VNCHAT_DISPID_LOGIN: {
        if (n != 7)
            return DISP_E_BADPARAMCOUNT;
        ArgText(dp, 2, text, sizeof text);
        LogLogin(text);
        long rec = 0, size = 0;
        ArgLong(dp, 0, &rec);
        ArgLong(dp, 1, &size);
        // TRUE once the log-in is on its way: the server's answer comes later.
        m_name = RecordName((const BYTE*)(LONG_PTR)rec, size);
        BOOL queued = FALSE;
        if (m_state == kConnecting || m_state == kLoggingIn) {
            m_out.clear();
            queued = chatwire::PutLogin(m_out, m_name);
            if (!queued)
                Fail(("[系统] 不能用这个名字登录聊天服务器：" + m_name).c_str());
            else
                Flush();
        }
        SetResultBool(pResult, queued);
        return S_OK;
    }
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
        SendMessageA(m_hInput, EM_LIMITTEXT, chatwire::kMaxText, 0);
        SetPropA(m_hInput, "VnChatOwner", this);
        m_inputProc = (WNDPROC)SetWindowLongPtrA(m_hInput, GWLP_WNDPROC, (LONG_PTR)&InputProc);
    }
}

// Return in the input line sends the typed line to the chat server. A dialog that holds the
// control would take Return for its default button: the input line asks for it.
LRESULT CALLBACK CChatControl::InputProc(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    CChatControl* self = (CChatControl*)GetPropA(hWnd, "VnChatOwner");
    WNDPROC old = self ? self->m_inputProc : &DefWindowProcA;
    if (nMsg == WM_GETDLGCODE) {
        const MSG* m = (const MSG*)lParam;
        LRESULT code = CallWindowProcA(old, hWnd, nMsg, wParam, lParam);
        if (m && m->message == WM_KEYDOWN && m->wParam == VK_RETURN)
            code |= DLGC_WANTMESSAGE;
        return code;
    }
    if (nMsg == WM_CHAR && wParam == VK_RETURN) {
        char text[chatwire::kMaxText + 2];
        GetWindowTextA(hWnd, text, sizeof text);
        SetWindowTextA(hWnd, "");
        if (self && text[0])
            self->SendLine(text);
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
