// VnBrowser.ocx: the WebBrowser control stand-in. It fetches http:// and https:// pages with
// the system's internet functions and reads local files (file: addresses and paths) from
// disk, on a worker thread, and shows a page's title and its text in plain form with its
// links, which can be followed. It runs no scripts and applies no styles. It offers the browser's events to advise on; the only event it raises is the
// title change and the document completion, since nothing of a page can ask it to close.
#define INITGUID
#include "WebBrowserIds.h"

#include <wininet.h>
#include <windowsx.h>
#include <ctype.h>
#include <stdlib.h>
#include <stdio.h>
#include <string.h>

#include <string>
#include <vector>

#include "PlainPage.h"
#include "StandInControl.h"

namespace {

// Implements a browser control that fetches one page at a time on a worker thread and draws it as
// wrapped text. Navigate raises m_serial and hands a FetchJob to FetchThread, which fills it from
// disk or the web and posts it back as WM_FETCHED. The window thread then parses it in Show,
// rebuilds the segments in Layout and fires the events. A result whose serial is no longer current
// is freed unseen. Only the job crosses between the threads, and it has one owner at a time: the
// worker until the post succeeds, the window afterwards. OnPaint and LinkAt both work from the
// segments of the last Layout.
const UINT WM_FETCHED = WM_APP + 0x71;   // wParam serial, lParam FetchJob* (the window frees it)
// The limit is tested before each read, so the data may exceed it by less than one 16384-byte
// buffer. A longer page is cut, not refused.
const DWORD kMaxPage = 2 * 1024 * 1024;  // bytes read of one page
const int kMargin = 8;
const GUID kNoIid = {0, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0}};

// One navigation's request and answer. The worker writes into it until it is posted and must not
// touch it after that.
struct FetchJob
{
    std::string url;
    HWND target;
    // The value of m_serial when the fetch began, compared again when the answer arrives.
    WPARAM serial;
    bool ok;
    std::string data;
    std::string contentType;
    std::string error;
};

bool StartsNoCase(const std::string& s, const char* prefix)
{
    size_t n = strlen(prefix);
    return s.size() >= n && _strnicmp(s.c_str(), prefix, n) == 0;
}

// A local path from a file: address or a path as given; empty when it is neither.
std::string LocalPath(const std::string& address)
{
    std::string scheme = AddressScheme(address);
    std::string p;
    if (scheme == "file") {
        p = address.substr(5);
        if (p.compare(0, 2, "//") == 0) {
            p = p.substr(2);
            if (StartsNoCase(p, "localhost/"))
                p = p.substr(9);
        }
        // The slash before a drive letter belongs to the address, not to the path.
        if (p.size() >= 3 && p[0] == '/' && p[2] == ':')
            p = p.substr(1);
        std::string decoded;
        for (size_t i = 0; i < p.size(); ++i) {
            // A "%" without two hex digits behind it is kept as it stands.
            if (p[i] == '%' && i + 2 < p.size() && isxdigit((unsigned char)p[i + 1]) &&
                isxdigit((unsigned char)p[i + 2])) {
                decoded += char(strtol(p.substr(i + 1, 2).c_str(), NULL, 16));
                i += 2;
            } else {
                decoded += p[i];
            }
        }
        p = decoded;
    } else if (scheme.empty() &&
               ((address.size() >= 2 && address[1] == ':') || address.compare(0, 2, "\\\\") == 0)) {
        p = address;
    } else {
        return std::string();
    }
    size_t q = p.find_first_of("?#");
    if (q != std::string::npos)
        p.resize(q);
    for (char& c : p)
        if (c == '/')
            c = '\\';
    return p;
}

// Leaves ok false and sets error when the file cannot be opened; an empty file is a success with
// no data.
void FetchFile(FetchJob* job, const std::string& path)
{
    HANDLE h =
        CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, NULL, OPEN_EXISTING, 0, NULL);
    if (h == INVALID_HANDLE_VALUE) {
        job->error = "The file cannot be opened.";
        return;
    }
    char buf[16384];
    DWORD got = 0;
    while (job->data.size() < kMaxPage && ReadFile(h, buf, sizeof buf, &got, NULL) && got > 0)
        job->data.append(buf, got);
    CloseHandle(h);
    std::string lower = path;
    for (char& c : lower)
        c = char(tolower((unsigned char)c));
    // A file has no header to give its type, so the extension decides between the HTML and the
    // text parser in Show. The size tests keep the subtraction from wrapping on short names.
    bool html = lower.size() >= 4 &&
                (lower.compare(lower.size() - 4, 4, ".htm") == 0 ||
                 (lower.size() >= 5 && lower.compare(lower.size() - 5, 5, ".html") == 0));
    job->contentType = html ? "text/html" : "text/plain";
    job->ok = true;
}

void FetchWeb(FetchJob* job)
{
    HINTERNET net = InternetOpenA("VnBrowser/1.0", INTERNET_OPEN_TYPE_PRECONFIG, NULL, NULL, 0);
    if (!net) {
        job->error = "The internet functions are not available.";
        return;
    }
    // In milliseconds, so connecting and receiving each have 15 seconds. The wait holds up only
    // the worker thread.
    DWORD timeout = 15000;
    InternetSetOptionA(net, INTERNET_OPTION_CONNECT_TIMEOUT, &timeout, sizeof timeout);
    InternetSetOptionA(net, INTERNET_OPTION_RECEIVE_TIMEOUT, &timeout, sizeof timeout);
    HINTERNET req = InternetOpenUrlA(
        net, job->url.c_str(), NULL, 0,
        INTERNET_FLAG_RELOAD | INTERNET_FLAG_NO_CACHE_WRITE | INTERNET_FLAG_NO_UI, 0);
    if (!req) {
        char msg[96];
        // The error code is read before InternetCloseHandle is called, since a later call may
        // replace it.
        snprintf(msg, sizeof msg, "The page cannot be reached (error %lu).", GetLastError());
        job->error = msg;
        InternetCloseHandle(net);
        return;
    }
    DWORD status = 0, len = sizeof status;
    // An answer of 400 or more counts as a failure even though the request itself went through:
    // the error text set here makes ok false at the end, and Show then displays it instead of the
    // body.
    if (HttpQueryInfoA(req, HTTP_QUERY_STATUS_CODE | HTTP_QUERY_FLAG_NUMBER, &status, &len, NULL) &&
        status >= 400) {
        char msg[64];
        snprintf(msg, sizeof msg, "The server answered %lu.", status);
        job->error = msg;
    }
    char type[256];
    // One byte is held back for the terminating zero written below.
    len = sizeof type - 1;
    if (HttpQueryInfoA(req, HTTP_QUERY_CONTENT_TYPE, type, &len, NULL)) {
        type[len < sizeof type ? len : sizeof type - 1] = 0;
        job->contentType = type;
    }
    char buf[16384];
    DWORD got = 0;
    while (job->data.size() < kMaxPage && InternetReadFile(req, buf, sizeof buf, &got) && got > 0)
        job->data.append(buf, got);
    // The request handle is closed before the session it was opened from.
    InternetCloseHandle(req);
    InternetCloseHandle(net);
    job->ok = job->error.empty();
}

DWORD WINAPI FetchThread(LPVOID param)
{
    FetchJob* job = (FetchJob*)param;
    // An address that yields a local path is read from disk; everything else goes to the web.
    // Navigate has already turned away other schemes.
    std::string path = LocalPath(job->url);
    if (!path.empty())
        FetchFile(job, path);
    else
        FetchWeb(job);
    // A successful post passes the job to the window, which may free it at once, so nothing below
    // may use it. If the window is gone the post fails and the job is still owned here.
    if (!PostMessageA(job->target, WM_FETCHED, job->serial, (LPARAM)job))
        delete job;
    StandInObjectDestroyed();
    // Gives back the module reference Navigate took. Freeing and exiting in one system call
    // matters: after a separate FreeLibrary the thread could return into code that is no longer
    // loaded.
    FreeLibraryAndExitThread(StandInInstance(), 0);
    return 0;
}

// Tests the form of the bytes only: each lead byte must be followed by the right number of bytes
// starting with the bits 10. Plain ASCII and empty text pass.
bool IsUtf8(const std::string& s)
{
    size_t i = 0;
    while (i < s.size()) {
        unsigned char c = (unsigned char)s[i];
        // n is the number of following bytes, and 4 marks a byte that cannot start a character.
        // For 0xE4, 0xE4 >> 4 is 14, so n is 2.
        size_t n = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : 4;
        // The last needed byte, i + n, must lie inside the text. For n = 0 the limit is raised by
        // one and the test cannot fail, as i itself is already in range.
        if (n == 4 || i + n >= s.size() + (n == 0))
            return false;
        for (size_t k = 1; k <= n; ++k)
            if (((unsigned char)s[i + k] >> 6) != 2)
                return false;
        i += n + 1;
    }
    return true;
}

// Expects charset in lower case. A name not listed, or none, is settled by the bytes: valid UTF-8
// is read as such, anything else as code page 936.
UINT CodePageOf(const std::string& charset, const std::string& sample)
{
    if (charset == "utf-8" || charset == "utf8")
        return CP_UTF8;
    if (charset == "gb2312" || charset == "gbk" || charset == "gb18030" || charset == "x-gbk")
        return 936;
    if (charset == "big5")
        return 950;
    if (charset == "shift_jis")
        return 932;
    if (charset == "iso-8859-1" || charset == "windows-1252" || charset == "us-ascii")
        return 1252;
    return IsUtf8(sample) ? CP_UTF8 : 936;
}

std::wstring Wide(const std::string& s, UINT cp)
{
    // MultiByteToWideChar treats a length of 0 as an error, so empty text is answered first. The
    // first call measures, the second fills; a failed conversion gives an empty string.
    if (s.empty())
        return std::wstring();
    int n = MultiByteToWideChar(cp, 0, s.data(), int(s.size()), NULL, 0);
    std::wstring w(size_t(n > 0 ? n : 0), L'\0');
    if (n > 0)
        MultiByteToWideChar(cp, 0, s.data(), int(s.size()), &w[0], n);
    return w;
}

// The caller owns the result. In this file it is placed in a VARIANT, which frees it when cleared.
BSTR ToBstr(const std::wstring& w)
{
    return SysAllocStringLen(w.data(), UINT(w.size()));
}

// ---- events ---------------------------------------------------------------------------------

class CConnections : public IEnumConnections
{
public:
    // A snapshot of the sinks with its own reference on each, so it stays valid when a sink is
    // unadvised while someone is still enumerating.
    explicit CConnections(const std::vector<CONNECTDATA>& list) : m_ref(1), m_list(list), m_pos(0)
    {
        for (CONNECTDATA& c : m_list)
            c.pUnk->AddRef();
    }
    virtual ~CConnections()
    {
        for (CONNECTDATA& c : m_list)
            c.pUnk->Release();
    }
    STDMETHODIMP QueryInterface(REFIID riid, void** ppv) override
    {
        if (riid == IID_IUnknown || riid == IID_IEnumConnections) {
            *ppv = static_cast<IEnumConnections*>(this);
            AddRef();
            return S_OK;
        }
        *ppv = NULL;
        return E_NOINTERFACE;
    }
    STDMETHODIMP_(ULONG) AddRef() override { return InterlockedIncrement(&m_ref); }
    STDMETHODIMP_(ULONG) Release() override
    {
        LONG n = InterlockedDecrement(&m_ref);
        if (n == 0)
            delete this;
        return n;
    }
    STDMETHODIMP Next(ULONG count, CONNECTDATA* out, ULONG* fetched) override
    {
        ULONG n = 0;
        while (n < count && m_pos < m_list.size()) {
            out[n] = m_list[m_pos++];
            // Each entry handed out carries a reference that the caller must release.
            out[n].pUnk->AddRef();
            ++n;
        }
        if (fetched)
            *fetched = n;
        // S_FALSE tells the caller the list ended early; the entries counted in n are still valid.
        return n == count ? S_OK : S_FALSE;
    }
    STDMETHODIMP Skip(ULONG count) override
    {
        // Stops at the end of the list, so Next finds nothing more instead of reading past it.
        m_pos = m_pos + count < m_list.size() ? m_pos + count : m_list.size();
        return S_OK;
    }
    STDMETHODIMP Reset() override
    {
        m_pos = 0;
        return S_OK;
    }
    STDMETHODIMP Clone(IEnumConnections** out) override
    {
        // The constructor takes the copy's own references; only the position has to be carried
        // over.
        CConnections* c = new CConnections(m_list);
        c->m_pos = m_pos;
        *out = c;
        return S_OK;
    }

private:
    LONG m_ref;
    std::vector<CONNECTDATA> m_list;
    size_t m_pos;
};

class CBrowserControl;

// The one connection point: DWebBrowserEvents2. It lives inside the control and shares its
// reference count.
class CEventPoint : public IConnectionPoint
{
public:
    // owner and container are kept without a reference. The point is a member of the control, so a
    // counted pointer back to it would keep the control alive for ever.
    CEventPoint(IUnknown* owner, IConnectionPointContainer* container)
        : m_owner(owner), m_container(container), m_nextCookie(1)
    {}
    ~CEventPoint() { UnadviseAll(); }
    void UnadviseAll()
    {
        for (CONNECTDATA& c : m_sinks)
            c.pUnk->Release();
        // Emptying the list makes a second call harmless, which happens when the control's
        // destructor calls this and the member's destructor follows.
        m_sinks.clear();
    }
    // Calls every sink with the arguments (last first, as dispatch takes them).
    void Fire(DISPID id, VARIANTARG* args, UINT count)
    {
        // Works on a copy with its own references, because a sink may advise or unadvise from
        // inside the call and change m_sinks under the loop. A sink removed during the round may
        // still receive this event.
        std::vector<CONNECTDATA> sinks = m_sinks;
        for (CONNECTDATA& c : sinks)
            c.pUnk->AddRef();
        for (CONNECTDATA& c : sinks) {
            IDispatch* d = NULL;
            if (SUCCEEDED(c.pUnk->QueryInterface(IID_IDispatch, (void**)&d))) {
                DISPPARAMS dp = {args, NULL, count, 0};
                d->Invoke(id, kNoIid, LOCALE_USER_DEFAULT, DISPATCH_METHOD, &dp, NULL, NULL, NULL);
                d->Release();
            }
            c.pUnk->Release();
        }
    }

    STDMETHODIMP QueryInterface(REFIID riid, void** ppv) override
    {
        if (riid == IID_IUnknown || riid == IID_IConnectionPoint) {
            *ppv = static_cast<IConnectionPoint*>(this);
            AddRef();
            return S_OK;
        }
        *ppv = NULL;
        return E_NOINTERFACE;
    }
    // Counts on the owner, so a client holding only the connection point keeps the whole control
    // alive.
    STDMETHODIMP_(ULONG) AddRef() override { return m_owner->AddRef(); }
    STDMETHODIMP_(ULONG) Release() override { return m_owner->Release(); }
    STDMETHODIMP GetConnectionInterface(IID* piid) override
    {
        *piid = DIID_VnWebBrowserEvents2;
        return S_OK;
    }
    STDMETHODIMP GetConnectionPointContainer(IConnectionPointContainer** ppCPC) override
    {
        *ppCPC = m_container;
        m_container->AddRef();
        return S_OK;
    }
    STDMETHODIMP Advise(IUnknown* sink, DWORD* cookie) override
    {
        if (!sink || !cookie)
            return E_POINTER;
        IUnknown* s = NULL;
        // Events are delivered through Invoke, so a sink without IDispatch is refused. The
        // reference gained here is the one the list holds until Unadvise or UnadviseAll.
        if (FAILED(sink->QueryInterface(IID_IDispatch, (void**)&s)))
            return CONNECT_E_CANNOTCONNECT;
        // Cookies count up from 1 and are not reused after Unadvise, so an old cookie does not
        // remove a newer sink.
        CONNECTDATA c = {s, m_nextCookie++};
        m_sinks.push_back(c);
        *cookie = c.dwCookie;
        return S_OK;
    }
    STDMETHODIMP Unadvise(DWORD cookie) override
    {
        for (size_t i = 0; i < m_sinks.size(); ++i)
            if (m_sinks[i].dwCookie == cookie) {
                // The entry leaves the list before Release, so the list is already consistent if
                // the sink's release leads back into this object.
                IUnknown* s = m_sinks[i].pUnk;
                m_sinks.erase(m_sinks.begin() + long(i));
                s->Release();
                return S_OK;
            }
        return CONNECT_E_NOCONNECTION;
    }
    STDMETHODIMP EnumConnections(IEnumConnections** out) override
    {
        *out = new CConnections(m_sinks);
        return S_OK;
    }

private:
    IUnknown* m_owner;
    IConnectionPointContainer* m_container;
    std::vector<CONNECTDATA> m_sinks;
    DWORD m_nextCookie;
};

// ---- the control ----------------------------------------------------------------------------

struct Segment
{
    // Layout stores positions from the top of the page; OnPaint subtracts m_scroll and LinkAt adds
    // it, so scrolling needs no new layout.
    RECT rc;  // in page coordinates (before scrolling)
    std::wstring text;
    int link;  // an index into the page's links, -1 plain text, -3 the title
};

class CBrowserControl : public CStandInControl, public IConnectionPointContainer
{
public:
    // m_events receives a pointer to this object while it is still being built, and its
    // constructor only stores it.
    explicit CBrowserControl(REFCLSID clsid)
        : CStandInControl(clsid, "VnBrowserPage"), m_events(static_cast<IOleObject*>(this), this),
          m_serial(0), m_busy(false), m_scroll(0), m_pageHeight(0), m_hotLink(-1), m_font(NULL),
          m_linkFont(NULL), m_titleFont(NULL)
    {}
    ~CBrowserControl() override
    {
        // Sinks are released while the control's other members still exist.
        m_events.UnadviseAll();
        DeleteFonts();
    }

    // IUnknown, shared with the base
    STDMETHODIMP QueryInterface(REFIID riid, void** ppv) override
    {
        // Both base classes bring in IUnknown, so these three overrides send either path to the
        // one count in CStandInControl.
        return CStandInControl::QueryInterface(riid, ppv);
    }
    STDMETHODIMP_(ULONG) AddRef() override { return CStandInControl::AddRef(); }
    STDMETHODIMP_(ULONG) Release() override { return CStandInControl::Release(); }
    // IConnectionPointContainer
    STDMETHODIMP EnumConnectionPoints(IEnumConnectionPoints**) override { return E_NOTIMPL; }
    STDMETHODIMP FindConnectionPoint(REFIID riid, IConnectionPoint** ppCP) override
    {
        if (!ppCP)
            return E_POINTER;
        if (riid != DIID_VnWebBrowserEvents2) {
            *ppCP = NULL;
            return CONNECT_E_NOCONNECTION;
        }
        *ppCP = &m_events;
        // The caller releases this reference through the point, which passes it on to the control.
        m_events.AddRef();
        return S_OK;
    }

protected:
    void* OnQueryInterface(REFIID riid) override
    {
        return riid == IID_IConnectionPointContainer ? static_cast<IConnectionPointContainer*>(this)
                                                     : NULL;
    }
    HRESULT OnInvoke(DISPID id, WORD wFlags, DISPPARAMS* dp, VARIANT* pResult) override;
    void OnPaint(HDC hdc, const RECT& rc) override;
    void OnCreateWindow() override;
    void OnSize(int cx, int cy) override;
    BOOL OnMessage(UINT nMsg, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    void OnDestroyWindow() override;

private:
    void Navigate(const std::string& url);
    void Show(FetchJob* job);
    void ShowMessage(const std::string& url, const std::wstring& text);
    void Layout();
    void MakeFonts();
    void DeleteFonts();
    void SetScroll(int pos);
    int LinkAt(int x, int y) const;
    void FireTitle();

    CEventPoint m_events;
    WPARAM m_serial;    // the latest navigation's number
    bool m_busy;        // a page is being fetched
    std::string m_url;  // the address shown (or being fetched)
    std::wstring m_title;
    std::vector<std::pair<std::wstring, int>> m_runs;  // text (L"\n" a break) and link
    std::vector<std::string> m_links;                  // resolved addresses
    std::vector<Segment> m_segments;
    // SetScroll keeps m_scroll between 0 and the height that does not fit in the window; other
    // code should move the page through it.
    int m_scroll, m_pageHeight;
    // Index of the link under the mouse, or -1. It serves the highlight colour and the cursor.
    int m_hotLink;
    HFONT m_font, m_linkFont, m_titleFont;
};

HRESULT CBrowserControl::OnInvoke(DISPID id, WORD wFlags, DISPPARAMS* dp, VARIANT* pResult)
{
    UINT n = dp ? dp->cArgs : 0;
    switch (id) {
    case VNWB_DISPID_NAVIGATE: {
        if (n < 1 || n > 5)
            return DISP_E_BADPARAMCOUNT;
        char url[2048];
        // Dispatch arguments are stored last first, so the address, the first of up to five, sits
        // at the highest index: with 3 arguments it is rgvarg[2].
        VARIANT* v = &dp->rgvarg[n - 1];
        // Some callers pass the address as a reference to another VARIANT; that one is wrapped as
        // a single argument so ArgText can read it like a direct one.
        if (V_VT(v) == (VT_VARIANT | VT_BYREF) && V_VARIANTREF(v)) {
            DISPPARAMS one = {V_VARIANTREF(v), NULL, 1, 0};
            ArgText(&one, 0, url, sizeof url);
        } else if (!ArgText(dp, 0, url, sizeof url)) {
            return DISP_E_TYPEMISMATCH;
        }
        Navigate(url);
        return S_OK;
    }
    case VNWB_DISPID_REFRESH:
        if (!m_url.empty())
            Navigate(m_url);
        return S_OK;
    case VNWB_DISPID_STOP:
        ++m_serial;  // a fetch under way is shown no more
        m_busy = false;
        return S_OK;
    case VNWB_DISPID_WIDTH:
    case VNWB_DISPID_HEIGHT: {
        // Stays zero without a window, so reading the size then gives 0.
        RECT rc = {0, 0, 0, 0};
        if (m_hWnd)
            GetWindowRect(m_hWnd, &rc);
        if (wFlags & DISPATCH_PROPERTYPUT) {
            long v = 0;
            if (n != 1 || !ArgLong(dp, 0, &v))
                return DISP_E_BADPARAMCOUNT;
            if (v < 0)
                return E_INVALIDARG;
            if (m_hWnd) {
                // Only the dimension named by id changes; the other keeps the value just read from
                // the window.
                int cx = id == VNWB_DISPID_WIDTH ? int(v) : rc.right - rc.left;
                int cy = id == VNWB_DISPID_HEIGHT ? int(v) : rc.bottom - rc.top;
                SetWindowPos(m_hWnd, NULL, 0, 0, cx, cy,
                             SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
                OnSize(cx, cy);
            }
            return S_OK;
        }
        SetResultLong(pResult, id == VNWB_DISPID_WIDTH ? rc.right - rc.left : rc.bottom - rc.top);
        return S_OK;
    }
    case VNWB_DISPID_LOCATION_NAME:
    case VNWB_DISPID_LOCATION_URL:
        // The caller may not want a result. The name falls back to the address while the page has
        // no title.
        if (pResult) {
            V_VT(pResult) = VT_BSTR;
            V_BSTR(pResult) = id == VNWB_DISPID_LOCATION_URL
                                  ? ToBstr(Wide(m_url, CP_ACP))
                                  : ToBstr(m_title.empty() ? Wide(m_url, CP_ACP) : m_title);
        }
        return S_OK;
    case VNWB_DISPID_BUSY: SetResultBool(pResult, m_busy); return S_OK;
    }
    return DISP_E_MEMBERNOTFOUND;
}

void CBrowserControl::Navigate(const std::string& url)
{
    // Raised before anything else, so a fetch still under way is outdated even when the new
    // address only leads to a message or a blank page.
    ++m_serial;
    m_url = url;
    if (url.empty() || _stricmp(url.c_str(), "about:blank") == 0) {
        m_busy = false;
        ShowMessage(url, L"");
        return;
    }
    std::string scheme = AddressScheme(url);
    if (scheme != "http" && scheme != "https" && LocalPath(url).empty()) {
        m_busy = false;
        ShowMessage(url,
                    L"This address is not opened here: only web pages and local files are shown.");
        return;
    }
    // The address is already in m_url, and OnCreateWindow calls Navigate with it again.
    if (!m_hWnd)
        return;  // fetched when the window exists
    FetchJob* job = new FetchJob();
    job->url = url;
    job->target = m_hWnd;
    job->serial = m_serial;
    job->ok = false;
    HMODULE self = NULL;
    // With this flag alone the call adds a reference to the module that contains kMaxPage. It
    // keeps the code loaded while the thread runs, even if the host lets go of the control.
    GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS, (LPCSTR)&kMaxPage, &self);
    // Counted before the thread starts, because the thread may end, and take the count back,
    // before CreateThread returns here.
    StandInObjectCreated();
    HANDLE h = CreateThread(NULL, 0, &FetchThread, job, 0, NULL);
    if (!h) {
        // No thread exists to do so, hence the count, the module reference and the job are all
        // given back here.
        StandInObjectDestroyed();
        if (self)
            FreeLibrary(self);
        delete job;
        ShowMessage(url, L"The page cannot be fetched.");
        return;
    }
    CloseHandle(h);
    m_busy = true;
    ShowMessage(url, L"Opening...");
    m_busy = true;
}

// Replaces the page with a single plain line, "address: text", or with nothing when text is empty.
// It clears m_links, so a caller must not pass a reference into that list as url.
void CBrowserControl::ShowMessage(const std::string& url, const std::wstring& text)
{
    m_title.clear();
    m_runs.clear();
    m_links.clear();
    if (!text.empty())
        m_runs.push_back(std::make_pair(Wide(url, CP_ACP) + L": " + text, -1));
    m_scroll = 0;
    Layout();
    if (m_hWnd)
        InvalidateRect(m_hWnd, NULL, TRUE);
}

void CBrowserControl::Show(FetchJob* job)
{
    m_busy = false;
    // A failed fetch shows its reason and raises no events.
    if (!job->ok) {
        ShowMessage(job->url, Wide(job->error, CP_ACP));
        return;
    }
    std::string type;
    for (char c : job->contentType)
        type += char(tolower((unsigned char)c));
    // A missing type is treated as HTML; other types, such as text/plain, go through the line
    // parser.
    bool html = type.empty() || type.find("html") != std::string::npos;
    PlainPage page = html ? ParseHtmlPage(job->data.data(), job->data.size())
                          : ParseTextPage(job->data.data(), job->data.size());
    std::string charset;
    size_t at = type.find("charset=");
    if (at != std::string::npos) {
        // The 8 is the length of "charset=". A charset from the server's header takes precedence
        // over the page's own meta tag.
        charset = type.substr(at + 8);
        size_t e = charset.find_first_of("; \"");
        if (e != std::string::npos)
            charset.resize(e);
    }
    if (charset.empty())
        charset = page.charset;
    UINT cp = CodePageOf(charset, job->data);
    m_title = Wide(page.title, cp);
    m_runs.clear();
    m_links.clear();
    std::string base = job->url;
    if (AddressScheme(base).empty()) {  // a path: its file: address
        base = "file:///" + base;
        for (char& c : base)
            if (c == '\\')
                c = '/';
    }
    for (const std::string& l : page.links) {
        std::string r = ResolveLink(base, l);
        std::string s = AddressScheme(r);
        // The list keeps one entry per page link so that run indices still fit. A link with
        // another scheme, or one to a place in the same page, becomes an empty string, which the
        // mouse handlers treat as not clickable.
        m_links.push_back(s == "http" || s == "https" || s == "file" ? r : std::string());
    }
    for (const PlainRun& r : page.runs)
        m_runs.push_back(std::make_pair(Wide(r.text, cp), r.link));
    m_scroll = 0;
    Layout();
    if (m_hWnd)
        InvalidateRect(m_hWnd, NULL, TRUE);
    // Events come last, when title, runs and layout already show the new page, so a sink that
    // queries the control sees the finished state.
    FireTitle();
    VARIANT addr;
    VariantInit(&addr);
    V_VT(&addr) = VT_BSTR;
    V_BSTR(&addr) = ToBstr(Wide(m_url, CP_ACP));
    // Last argument first: the address by reference at 0, the control's dispatch interface at 1.
    VARIANTARG args[2];
    VariantInit(&args[0]);
    V_VT(&args[0]) = VT_VARIANT | VT_BYREF;
    V_VARIANTREF(&args[0]) = &addr;
    VariantInit(&args[1]);
    V_VT(&args[1]) = VT_DISPATCH;
    V_DISPATCH(&args[1]) = static_cast<IDispatch*>(this);
    m_events.Fire(VNWB_DISPID_DOCUMENT_COMPLETE, args, 2);
    // Frees the address string. args[0] merely points to it, and args[1] holds the interface
    // without a reference of its own, so neither is cleared.
    VariantClear(&addr);
}

void CBrowserControl::FireTitle()
{
    VARIANTARG arg;
    VariantInit(&arg);
    V_VT(&arg) = VT_BSTR;
    V_BSTR(&arg) = ToBstr(m_title.empty() ? Wide(m_url, CP_ACP) : m_title);
    m_events.Fire(VNWB_DISPID_TITLE_CHANGE, &arg, 1);
    VariantClear(&arg);
}

void CBrowserControl::MakeFonts()
{
    // The three fonts are made together on first use, so checking one is enough.
    if (m_font)
        return;
    const wchar_t* face = L"\x5B8B\x4F53";  // the system's Chinese text face
    m_font = CreateFontW(-12, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, face);
    m_linkFont =
        CreateFontW(-12, 0, 0, 0, FW_NORMAL, 0, TRUE, 0, DEFAULT_CHARSET, 0, 0, 0, 0, face);
    m_titleFont = CreateFontW(-16, 0, 0, 0, FW_BOLD, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, face);
}

void CBrowserControl::DeleteFonts()
{
    HFONT* fonts[] = {&m_font, &m_linkFont, &m_titleFont};
    for (HFONT* f : fonts) {
        if (*f)
            DeleteObject(*f);
        *f = NULL;
    }
}

// Lays the title and the runs out in the window's width: runs are wrapped
// at blanks where there are any and at any character where there are none.
void CBrowserControl::Layout()
{
    m_segments.clear();
    m_pageHeight = 0;
    if (!m_hWnd)
        return;
    MakeFonts();
    RECT client;
    GetClientRect(m_hWnd, &client);
    int width = client.right - 2 * kMargin;
    // A very narrow window still gets a usable line width; text is then cut off at the edge.
    if (width < 16)
        width = 16;
    HDC dc = GetDC(m_hWnd);
    HGDIOBJ old = SelectObject(dc, m_titleFont);
    TEXTMETRICW tm;
    int y = kMargin;
    if (!m_title.empty()) {
        RECT rc = {kMargin, y, kMargin + width, y};
        // DT_CALCRECT draws nothing and only extends rc.bottom to the height of the wrapped title.
        DrawTextW(dc, m_title.c_str(), int(m_title.size()), &rc,
                  DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
        Segment t = {{kMargin, y, kMargin + width, rc.bottom}, m_title, -3};
        m_segments.push_back(t);
        y = rc.bottom + 8;
    }
    SelectObject(dc, m_font);
    GetTextMetricsW(dc, &tm);
    int lineHeight = tm.tmHeight + 3;
    int x = 0;
    for (const auto& run : m_runs) {
        if (run.first == L"\n") {
            x = 0;
            // A break moves down even when the line is empty, which keeps the blank lines of text
            // pages.
            y += lineHeight;
            continue;
        }
        // Text must be measured in the font OnPaint will use for it, or the segments would not
        // line up.
        SelectObject(dc, run.second >= 0 ? m_linkFont : m_font);
        const wchar_t* p = run.first.c_str();
        int left = int(run.first.size());
        while (left > 0) {
            // Blanks at the start of a line are dropped, including the one at which the previous
            // line was wrapped.
            if (x == 0)
                while (left > 0 && *p == L' ')
                    ++p, --left;
            if (left == 0)
                break;
            int fit = 0;
            SIZE sz;
            // fit receives the number of characters that fit in what is left of the line.
            GetTextExtentExPointW(dc, p, left, width - x, &fit, NULL, &sz);
            int take = fit;
            if (fit < left) {
                // Steps back to the last blank that fits. For "hello world" with fit = 8 it stops
                // at 5, so "hello" is placed and "world" begins the next line. If no blank is
                // found, a line already in use is ended first; on a fresh line the text is cut at
                // fit.
                int blank = fit;
                while (blank > 0 && p[blank] != L' ')
                    --blank;
                if (blank > 0)
                    take = blank;
                else if (x > 0)
                    take = 0;  // to the next line first
                else if (take == 0)
                    take = 1;
            }
            if (take > 0) {
                GetTextExtentPoint32W(dc, p, take, &sz);
                Segment s = {{kMargin + x, y, kMargin + x + sz.cx, y + tm.tmHeight},
                             std::wstring(p, size_t(take)),
                             run.second};
                m_segments.push_back(s);
                x += sz.cx;
                p += take;
                left -= take;
            }
            // Only a run with text left moves to a new line; a finished one leaves x where it is,
            // and the next run continues beside it.
            if (left > 0) {
                x = 0;
                y += lineHeight;
            }
        }
    }
    SelectObject(dc, old);
    ReleaseDC(m_hWnd, dc);
    m_pageHeight = y + lineHeight + kMargin;
    // The new height may be smaller, so the old position is brought back into range and the scroll
    // bar updated.
    SetScroll(m_scroll);
}

void CBrowserControl::SetScroll(int pos)
{
    if (!m_hWnd)
        return;
    RECT client;
    GetClientRect(m_hWnd, &client);
    int maxPos = m_pageHeight - client.bottom;
    if (maxPos < 0)
        maxPos = 0;
    if (pos > maxPos)
        pos = maxPos;
    if (pos < 0)
        pos = 0;
    m_scroll = pos;
    SCROLLINFO si = {};
    si.cbSize = sizeof si;
    // SIF_DISABLENOSCROLL greys the bar out instead of hiding it when the page fits, so the client
    // width used by Layout does not change with the page's height.
    si.fMask = SIF_ALL | SIF_DISABLENOSCROLL;
    // nMax is the last position included. With a height of 1000 and a window of 300, 999 - 300 + 1
    // gives 700 as the furthest thumb position, the same as maxPos.
    si.nMax = m_pageHeight > 0 ? m_pageHeight - 1 : 0;
    si.nPage = UINT(client.bottom > 0 ? client.bottom : 0);
    si.nPos = m_scroll;
    SetScrollInfo(m_hWnd, SB_VERT, &si, TRUE);
    InvalidateRect(m_hWnd, NULL, TRUE);
}

int CBrowserControl::LinkAt(int x, int y) const
{
    for (const Segment& s : m_segments) {
        // Window to page coordinates: a click at y = 20 with the page scrolled by 300 is tested at
        // 320.
        POINT pt = {x, y + m_scroll};
        if (s.link >= 0 && PtInRect(&s.rc, pt))
            return s.link;
    }
    return -1;
}

void CBrowserControl::OnPaint(HDC hdc, const RECT& rc)
{
    FillRect(hdc, &rc, (HBRUSH)GetStockObject(WHITE_BRUSH));
    MakeFonts();
    SetBkMode(hdc, TRANSPARENT);
    HGDIOBJ old = SelectObject(hdc, m_font);
    for (const Segment& s : m_segments) {
        RECT r = s.rc;
        OffsetRect(&r, 0, -m_scroll);
        // Segments outside the area being repainted are skipped.
        if (r.bottom < rc.top || r.top > rc.bottom)
            continue;
        if (s.link == -3) {
            SelectObject(hdc, m_titleFont);
            SetTextColor(hdc, RGB(0, 0, 0));
            // Uses the same wrapping flags as the measurement in Layout, so the title breaks into
            // the same lines and fills its rectangle.
            DrawTextW(hdc, s.text.c_str(), int(s.text.size()), &r, DT_WORDBREAK | DT_NOPREFIX);
            continue;
        } else if (s.link >= 0) {
            SelectObject(hdc, m_linkFont);
            SetTextColor(hdc, s.link == m_hotLink ? RGB(204, 0, 0) : RGB(0, 0, 204));
        } else {
            SelectObject(hdc, m_font);
            SetTextColor(hdc, RGB(0, 0, 0));
        }
        TextOutW(hdc, r.left, r.top, s.text.c_str(), int(s.text.size()));
    }
    SelectObject(hdc, old);
}

void CBrowserControl::OnCreateWindow()
{
    if (!m_url.empty())
        Navigate(m_url);
}

void CBrowserControl::OnSize(int, int)
{
    Layout();
}

BOOL CBrowserControl::OnMessage(UINT nMsg, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    switch (nMsg) {
    case WM_FETCHED: {
        FetchJob* job = (FetchJob*)lParam;
        // Only the newest navigation's answer is shown; Stop and a later Navigate both make older
        // ones differ. The job is freed in either case, as the window owns it now.
        if (wParam == m_serial)
            Show(job);
        delete job;
        *pResult = 0;
        return TRUE;
    }
    case WM_VSCROLL: {
        RECT client;
        GetClientRect(m_hWnd, &client);
        int pos = m_scroll;
        switch (LOWORD(wParam)) {
        case SB_LINEUP: pos -= 16; break;
        case SB_LINEDOWN: pos += 16; break;
        case SB_PAGEUP: pos -= client.bottom; break;
        case SB_PAGEDOWN: pos += client.bottom; break;
        case SB_THUMBTRACK:
        case SB_THUMBPOSITION: {
            SCROLLINFO si = {};
            si.cbSize = sizeof si;
            // The position packed into wParam has only 16 bits, so the full value is asked for,
            // which long pages need.
            si.fMask = SIF_TRACKPOS;
            GetScrollInfo(m_hWnd, SB_VERT, &si);
            pos = si.nTrackPos;
            break;
        }
        case SB_TOP: pos = 0; break;
        // Past the end on purpose; SetScroll limits it to the last valid position.
        case SB_BOTTOM: pos = m_pageHeight; break;
        }
        SetScroll(pos);
        *pResult = 0;
        return TRUE;
    }
    case WM_MOUSEWHEEL:
        // One wheel notch of 120 moves 48 pixels, and a positive delta moves up. Multiplying
        // before dividing keeps the small steps of fine wheels: 30 * 48 / 120 is 12.
        SetScroll(m_scroll - GET_WHEEL_DELTA_WPARAM(wParam) * 48 / WHEEL_DELTA);
        *pResult = 0;
        return TRUE;
    case WM_MOUSEMOVE: {
        int hot = LinkAt(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
        // Repaints only when the link under the mouse changes, not on each movement.
        if (hot != m_hotLink) {
            m_hotLink = hot;
            InvalidateRect(m_hWnd, NULL, FALSE);
        }
        return FALSE;
    }
    case WM_SETCURSOR:
        // The size test comes before the access, as m_hotLink is updated only by mouse movement
        // while m_links changes with each page.
        if (LOWORD(lParam) == HTCLIENT && m_hotLink >= 0 && size_t(m_hotLink) < m_links.size() &&
            !m_links[size_t(m_hotLink)].empty()) {
            SetCursor(LoadCursor(NULL, IDC_HAND));
            *pResult = TRUE;
            return TRUE;
        }
        return FALSE;
    case WM_LBUTTONUP: {
        int link = LinkAt(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
        if (link >= 0 && size_t(link) < m_links.size() && !m_links[size_t(link)].empty()) {
            // Must be a copy: Navigate takes a reference and calls ShowMessage, which clears
            // m_links while the address is still in use.
            std::string target = m_links[size_t(link)];
            Navigate(target);
        }
        *pResult = 0;
        return TRUE;
    }
    }
    (void)pResult;
    return FALSE;
}

void CBrowserControl::OnDestroyWindow()
{
    // Pages fetched for this window are dropped with it; their jobs are freed here.
    MSG msg;
    while (PeekMessageA(&msg, m_hWnd, WM_FETCHED, WM_FETCHED, PM_REMOVE))
        delete (FetchJob*)msg.lParam;
    // Any answer that was already on its way no longer matches. m_url is kept, so a window created
    // later fetches the page again.
    ++m_serial;
    m_busy = false;
    m_segments.clear();
}

CStandInControl* CreateBrowser(REFCLSID clsid)
{
    return new CBrowserControl(clsid);
}

const StandInClass kClasses[] = {
    {&CLSID_VnWebBrowser, "VnBrowser web page control", &CreateBrowser},
};

}  // namespace

VN_STANDIN_SERVER(kClasses)
