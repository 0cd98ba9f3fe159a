// See WebBrowser2.h.
#include "WebBrowser2.h"

#include <initguid.h>
#include <ocidl.h>
#include <olectl.h>

#include "WebBrowserIds.h"

// The events object: dispatch calls from the control, handed to the browser's parent.
class CWebBrowser2::CEventSink : public IDispatch
{
public:
    explicit CEventSink(HWND hBrowser) : m_ref(1), m_hBrowser(hBrowser) {}
    void Detach() { m_hBrowser = NULL; }

    STDMETHODIMP QueryInterface(REFIID riid, void** ppv) override
    {
        if (riid == IID_IUnknown || riid == IID_IDispatch || riid == DIID_VnWebBrowserEvents2) {
            *ppv = static_cast<IDispatch*>(this);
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
    STDMETHODIMP GetTypeInfoCount(UINT* pctinfo) override
    {
        *pctinfo = 0;
        return S_OK;
    }
    STDMETHODIMP GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return DISP_E_UNKNOWNNAME; }
    STDMETHODIMP Invoke(DISPID id, REFIID, LCID, WORD, DISPPARAMS* dp, VARIANT*, EXCEPINFO*, UINT*) override
    {
        if (id != WBN_WINDOWCLOSING)
            return S_OK;  // the other events are not used
        // (BOOL IsChildWindow, BOOL* Cancel), last first
        if (!dp || dp->cArgs != 2 || V_VT(&dp->rgvarg[0]) != (VT_BOOL | VT_BYREF) || !V_BOOLREF(&dp->rgvarg[0]))
            return DISP_E_BADPARAMCOUNT;
        VARIANT child;
        VariantInit(&child);
        if (FAILED(VariantChangeType(&child, &dp->rgvarg[1], 0, VT_BOOL)))
            return DISP_E_TYPEMISMATCH;
        HWND hBrowser = m_hBrowser;
        HWND hParent = hBrowser ? ::GetParent(hBrowser) : NULL;
        if (!hParent)
            return S_OK;
        NMWEBBROWSERCLOSING nm;
        nm.hdr.hwndFrom = hBrowser;
        nm.hdr.idFrom = UINT_PTR(::GetDlgCtrlID(hBrowser));
        nm.hdr.code = WBN_WINDOWCLOSING;
        nm.bIsChildWindow = V_BOOL(&child) != VARIANT_FALSE;
        nm.bCancel = FALSE;
        AddRef();  // the parent's handler may destroy the browser
        ::SendMessageA(hParent, WM_NOTIFY, nm.hdr.idFrom, LPARAM(&nm));
        *V_BOOLREF(&dp->rgvarg[0]) = nm.bCancel ? VARIANT_TRUE : VARIANT_FALSE;
        Release();
        return S_OK;
    }

private:
    virtual ~CEventSink() {}
    LONG m_ref;
    HWND m_hBrowser;
};

IMPLEMENT_DYNCREATE(CWebBrowser2, CWnd)

BEGIN_MESSAGE_MAP(CWebBrowser2, CWnd)
    ON_WM_DESTROY()
END_MESSAGE_MAP()

CWebBrowser2::CWebBrowser2() : m_pSink(NULL), m_pPoint(NULL), m_dwCookie(0)
{
}

CWebBrowser2::~CWebBrowser2()
{
    Unadvise();
}

const CLSID& CWebBrowser2::GetClsid()
{
    return CLSID_VnWebBrowser;
}

BOOL CWebBrowser2::Create(LPCTSTR, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd,
                          UINT nID, CCreateContext*)
{
    if (!CreateControl(GetClsid(), lpszWindowName, dwStyle, rect, pParentWnd, nID))
        return FALSE;
    // Without the events the browser still shows pages; it cannot ask to be closed.
    IUnknown* pUnk = GetControlUnknown();
    IConnectionPointContainer* pCpc = NULL;
    if (pUnk && SUCCEEDED(pUnk->QueryInterface(IID_IConnectionPointContainer, (void**)&pCpc))) {
        if (SUCCEEDED(pCpc->FindConnectionPoint(DIID_VnWebBrowserEvents2, &m_pPoint))) {
            m_pSink = new CEventSink(m_hWnd);
            if (FAILED(m_pPoint->Advise(m_pSink, &m_dwCookie))) {
                m_pSink->Release();
                m_pSink = NULL;
                m_pPoint->Release();
                m_pPoint = NULL;
            }
        } else {
            m_pPoint = NULL;
        }
        pCpc->Release();
    }
    return TRUE;
}

void CWebBrowser2::Unadvise()
{
    if (m_pPoint) {
        m_pPoint->Unadvise(m_dwCookie);
        m_pPoint->Release();
        m_pPoint = NULL;
    }
    if (m_pSink) {
        m_pSink->Detach();
        m_pSink->Release();
        m_pSink = NULL;
    }
}

void CWebBrowser2::OnDestroy()
{
    Unadvise();  // before the control goes with the window
    CWnd::OnDestroy();
}

void CWebBrowser2::Navigate(LPCTSTR URL, VARIANT* Flags, VARIANT* TargetFrameName, VARIANT* PostData,
                            VARIANT* Headers)
{
    static const BYTE parms[] = VTS_BSTR VTS_PVARIANT VTS_PVARIANT VTS_PVARIANT VTS_PVARIANT;
    InvokeHelper(VNWB_DISPID_NAVIGATE, DISPATCH_METHOD, VT_EMPTY, NULL, parms, URL, Flags, TargetFrameName, PostData,
                 Headers);
}

long CWebBrowser2::GetWidth()
{
    long v = 0;
    GetProperty(VNWB_DISPID_WIDTH, VT_I4, &v);
    return v;
}

void CWebBrowser2::SetWidth(long nNewValue)
{
    SetProperty(VNWB_DISPID_WIDTH, VT_I4, nNewValue);
}

long CWebBrowser2::GetHeight()
{
    long v = 0;
    GetProperty(VNWB_DISPID_HEIGHT, VT_I4, &v);
    return v;
}

void CWebBrowser2::SetHeight(long nNewValue)
{
    SetProperty(VNWB_DISPID_HEIGHT, VT_I4, nNewValue);
}

CString CWebBrowser2::GetLocationName()
{
    CString s;
    GetProperty(VNWB_DISPID_LOCATION_NAME, VT_BSTR, &s);
    return s;
}

CString CWebBrowser2::GetLocationURL()
{
    CString s;
    GetProperty(VNWB_DISPID_LOCATION_URL, VT_BSTR, &s);
    return s;
}

BOOL CWebBrowser2::GetBusy()
{
    BOOL b = FALSE;
    GetProperty(VNWB_DISPID_BUSY, VT_BOOL, &b);
    return b;
}
