// See StandInControl.h.
#include "StandInControl.h"

#include <stdio.h>
#include <string.h>

namespace {

HINSTANCE g_hInst;              // the control server's module
const StandInClass* g_classes;  // its classes
int g_classCount;
LONG g_objects;  // live objects and factory locks

class CFactory : public IClassFactory
{
public:
    explicit CFactory(const StandInClass& c) : m_ref(1), m_class(c) { StandInObjectCreated(); }
    virtual ~CFactory() {}
    STDMETHODIMP QueryInterface(REFIID riid, void** ppv) override
    {
        if (riid == IID_IUnknown || riid == IID_IClassFactory) {
            *ppv = static_cast<IClassFactory*>(this);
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
        if (n == 0) {
            delete this;
            StandInObjectDestroyed();
        }
        return n;
    }
    STDMETHODIMP CreateInstance(IUnknown* pOuter, REFIID riid, void** ppv) override
    {
        *ppv = NULL;
        if (pOuter)
            return CLASS_E_NOAGGREGATION;
        CStandInControl* p = m_class.create(*m_class.clsid);
        if (!p)
            return E_OUTOFMEMORY;
        HRESULT hr = p->QueryInterface(riid, ppv);
        p->Release();
        return hr;
    }
    STDMETHODIMP LockServer(BOOL bLock) override
    {
        if (bLock)
            StandInObjectCreated();
        else
            StandInObjectDestroyed();
        return S_OK;
    }

private:
    LONG m_ref;
    const StandInClass& m_class;
};

BOOL VariantArg(DISPPARAMS* dp, UINT i, VARIANT** ppv)
{
    if (!dp || i >= dp->cArgs)
        return FALSE;
    *ppv = &dp->rgvarg[dp->cArgs - 1 - i];  // the caller's first argument comes last
    return TRUE;
}

void ClsidKey(const CLSID& clsid, char* key, size_t size)
{
    WCHAR w[40];
    char a[40];
    StringFromGUID2(clsid, w, 40);
    WideCharToMultiByte(CP_ACP, 0, w, -1, a, sizeof a, NULL, NULL);
    snprintf(key, size, "CLSID\\%s", a);
}

BOOL SetKey(const char* key, const char* name, const char* value)
{
    HKEY h;
    if (RegCreateKeyExA(HKEY_CLASSES_ROOT, key, 0, NULL, 0, KEY_WRITE, NULL, &h, NULL) !=
        ERROR_SUCCESS)
        return FALSE;
    LONG r = value
                 ? RegSetValueExA(h, name, 0, REG_SZ, (const BYTE*)value, DWORD(strlen(value) + 1))
                 : ERROR_SUCCESS;
    RegCloseKey(h);
    return r == ERROR_SUCCESS;
}

}  // namespace

void StandInSetClasses(HINSTANCE hInst, const StandInClass* classes, int count)
{
    g_hInst = hInst;
    g_classes = classes;
    g_classCount = count;
}
HINSTANCE StandInInstance()
{
    return g_hInst;
}
void StandInObjectCreated()
{
    InterlockedIncrement(&g_objects);
}
void StandInObjectDestroyed()
{
    InterlockedDecrement(&g_objects);
}

HRESULT StandInGetClassObject(REFCLSID rclsid, REFIID riid, void** ppv)
{
    *ppv = NULL;
    for (int i = 0; i < g_classCount; ++i) {
        if (rclsid == *g_classes[i].clsid) {
            CFactory* f = new CFactory(g_classes[i]);
            HRESULT hr = f->QueryInterface(riid, ppv);
            f->Release();
            return hr;
        }
    }
    return CLASS_E_CLASSNOTAVAILABLE;
}

HRESULT StandInCanUnloadNow()
{
    return g_objects == 0 ? S_OK : S_FALSE;
}

HRESULT StandInRegister(BOOL bRegister)
{
    char path[MAX_PATH];
    DWORD n = GetModuleFileNameA(g_hInst, path, MAX_PATH);
    if (n == 0 || n >= MAX_PATH)
        return SELFREG_E_CLASS;
    for (int i = 0; i < g_classCount; ++i) {
        char key[80], sub[120];
        ClsidKey(*g_classes[i].clsid, key, sizeof key);
        if (!bRegister) {
            snprintf(sub, sizeof sub, "%s\\InprocServer32", key);
            RegDeleteKeyA(HKEY_CLASSES_ROOT, sub);
            snprintf(sub, sizeof sub, "%s\\Control", key);
            RegDeleteKeyA(HKEY_CLASSES_ROOT, sub);
            RegDeleteKeyA(HKEY_CLASSES_ROOT, key);
            continue;
        }
        snprintf(sub, sizeof sub, "%s\\InprocServer32", key);
        char control[120];
        snprintf(control, sizeof control, "%s\\Control", key);
        if (!SetKey(key, NULL, g_classes[i].name) || !SetKey(sub, NULL, path) ||
            !SetKey(sub, "ThreadingModel", "Apartment") || !SetKey(control, NULL, NULL))
            return SELFREG_E_CLASS;
    }
    return S_OK;
}

// ---- the control object ---------------------------------------------------------------------

CStandInControl::CStandInControl(REFCLSID clsid, LPCSTR windowClass)
    : m_hWnd(NULL), m_ref(1), m_clsid(clsid), m_windowClass(windowClass), m_pSite(NULL),
      m_pInPlaceSite(NULL)
{
    StandInObjectCreated();
}

CStandInControl::~CStandInControl()
{
    if (m_hWnd)
        DestroyWindow(m_hWnd);
    if (m_pInPlaceSite)
        m_pInPlaceSite->Release();
    if (m_pSite)
        m_pSite->Release();
    StandInObjectDestroyed();
}

STDMETHODIMP CStandInControl::QueryInterface(REFIID riid, void** ppv)
{
    if (riid == IID_IUnknown || riid == IID_IOleObject)
        *ppv = static_cast<IOleObject*>(this);
    else if (riid == IID_IOleWindow || riid == IID_IOleInPlaceObject)
        *ppv = static_cast<IOleInPlaceObject*>(this);
    else if (riid == IID_IDispatch)
        *ppv = static_cast<IDispatch*>(this);
    else if (void* p = OnQueryInterface(riid))
        *ppv = p;
    else {
        *ppv = NULL;
        return E_NOINTERFACE;
    }
    AddRef();
    return S_OK;
}

STDMETHODIMP_(ULONG) CStandInControl::AddRef()
{
    return InterlockedIncrement(&m_ref);
}

STDMETHODIMP_(ULONG) CStandInControl::Release()
{
    LONG n = InterlockedDecrement(&m_ref);
    if (n == 0)
        delete this;
    return n;
}

STDMETHODIMP CStandInControl::SetClientSite(IOleClientSite* pSite)
{
    if (pSite)
        pSite->AddRef();
    if (m_pSite)
        m_pSite->Release();
    m_pSite = pSite;
    return S_OK;
}

STDMETHODIMP CStandInControl::GetClientSite(IOleClientSite** ppSite)
{
    *ppSite = m_pSite;
    if (m_pSite)
        m_pSite->AddRef();
    return S_OK;
}

STDMETHODIMP CStandInControl::Close(DWORD)
{
    return InPlaceDeactivate();
}

STDMETHODIMP CStandInControl::GetUserClassID(CLSID* pClsid)
{
    *pClsid = m_clsid;
    return S_OK;
}

STDMETHODIMP CStandInControl::GetMiscStatus(DWORD, DWORD* pdwStatus)
{
    *pdwStatus = OLEMISC_RECOMPOSEONRESIZE | OLEMISC_INSIDEOUT | OLEMISC_ACTIVATEWHENVISIBLE |
                 OLEMISC_SETCLIENTSITEFIRST;
    return S_OK;
}

STDMETHODIMP CStandInControl::DoVerb(LONG iVerb, LPMSG, IOleClientSite* pSite, LONG,
                                     HWND hwndParent, LPCRECT lprcPosRect)
{
    if (iVerb != OLEIVERB_INPLACEACTIVATE && iVerb != OLEIVERB_UIACTIVATE &&
        iVerb != OLEIVERB_SHOW && iVerb != OLEIVERB_PRIMARY)
        return OLEOBJ_E_INVALIDVERB;
    if (m_hWnd)
        return S_OK;
    if (!hwndParent || !lprcPosRect)
        return E_INVALIDARG;
    IOleClientSite* site = pSite ? pSite : m_pSite;
    if (!site || FAILED(site->QueryInterface(IID_IOleInPlaceSite, (void**)&m_pInPlaceSite))) {
        m_pInPlaceSite = NULL;
        return E_NOINTERFACE;
    }
    if (m_pInPlaceSite->CanInPlaceActivate() != S_OK) {
        m_pInPlaceSite->Release();
        m_pInPlaceSite = NULL;
        return E_FAIL;
    }
    m_pInPlaceSite->OnInPlaceActivate();

    WNDCLASSA wc;
    if (!GetClassInfoA(StandInInstance(), m_windowClass, &wc)) {
        memset(&wc, 0, sizeof wc);
        wc.style = CS_HREDRAW | CS_VREDRAW;
        wc.lpfnWndProc = &WndProc;
        wc.hInstance = StandInInstance();
        wc.hCursor = LoadCursorA(NULL, IDC_ARROW);
        wc.lpszClassName = m_windowClass;
        RegisterClassA(&wc);
    }
    m_hWnd = CreateWindowExA(
        0, m_windowClass, "", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, lprcPosRect->left,
        lprcPosRect->top, lprcPosRect->right - lprcPosRect->left,
        lprcPosRect->bottom - lprcPosRect->top, hwndParent, NULL, StandInInstance(), this);
    if (!m_hWnd) {
        m_pInPlaceSite->OnInPlaceDeactivate();
        m_pInPlaceSite->Release();
        m_pInPlaceSite = NULL;
        return E_FAIL;
    }
    OnCreateWindow();
    OnSize(lprcPosRect->right - lprcPosRect->left, lprcPosRect->bottom - lprcPosRect->top);
    return S_OK;
}

STDMETHODIMP CStandInControl::GetWindow(HWND* phwnd)
{
    *phwnd = m_hWnd;
    return m_hWnd ? S_OK : E_FAIL;
}

STDMETHODIMP CStandInControl::InPlaceDeactivate()
{
    if (m_hWnd) {
        DestroyWindow(m_hWnd);
        m_hWnd = NULL;
    }
    if (m_pInPlaceSite) {
        m_pInPlaceSite->OnInPlaceDeactivate();
        m_pInPlaceSite->Release();
        m_pInPlaceSite = NULL;
    }
    return S_OK;
}

STDMETHODIMP CStandInControl::SetObjectRects(LPCRECT lprcPosRect, LPCRECT)
{
    if (!lprcPosRect)
        return E_POINTER;
    if (m_hWnd) {
        MoveWindow(m_hWnd, lprcPosRect->left, lprcPosRect->top,
                   lprcPosRect->right - lprcPosRect->left, lprcPosRect->bottom - lprcPosRect->top,
                   TRUE);
        OnSize(lprcPosRect->right - lprcPosRect->left, lprcPosRect->bottom - lprcPosRect->top);
    }
    return S_OK;
}

STDMETHODIMP CStandInControl::GetTypeInfoCount(UINT* pctinfo)
{
    *pctinfo = 0;
    return S_OK;
}

STDMETHODIMP CStandInControl::Invoke(DISPID id, REFIID, LCID, WORD wFlags, DISPPARAMS* dp,
                                     VARIANT* pResult, EXCEPINFO*, UINT* puArgErr)
{
    if (puArgErr)
        *puArgErr = 0;
    if (pResult)
        VariantInit(pResult);
    return OnInvoke(id, wFlags, dp, pResult);
}

LRESULT CALLBACK CStandInControl::WndProc(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    if (nMsg == WM_NCCREATE) {
        CREATESTRUCTA* cs = (CREATESTRUCTA*)lParam;
        SetWindowLongPtrA(hWnd, GWLP_USERDATA, (LONG_PTR)cs->lpCreateParams);
    }
    CStandInControl* self = (CStandInControl*)GetWindowLongPtrA(hWnd, GWLP_USERDATA);
    LRESULT result = 0;
    if (self && nMsg != WM_NCDESTROY && self->OnMessage(nMsg, wParam, lParam, &result))
        return result;
    switch (nMsg) {
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(hWnd, &ps);
        RECT rc;
        GetClientRect(hWnd, &rc);
        if (self)
            self->OnPaint(dc, rc);
        EndPaint(hWnd, &ps);
        return 0;
    }
    case WM_PRINTCLIENT: {
        RECT rc;
        GetClientRect(hWnd, &rc);
        if (self)
            self->OnPaint((HDC)wParam, rc);
        return 0;
    }
    case WM_ERASEBKGND: return 1;
    case WM_NCDESTROY:
        if (self && self->m_hWnd == hWnd)
            self->OnDestroyWindow();
        SetWindowLongPtrA(hWnd, GWLP_USERDATA, 0);
        if (self && self->m_hWnd == hWnd)
            self->m_hWnd = NULL;
        break;
    }
    return DefWindowProcA(hWnd, nMsg, wParam, lParam);
}

BOOL CStandInControl::ArgLong(DISPPARAMS* dp, UINT i, long* pValue)
{
    VARIANT* v;
    *pValue = 0;
    if (!VariantArg(dp, i, &v))
        return FALSE;
    if (V_VT(v) == (VT_I4 | VT_BYREF)) {
        *pValue = V_I4REF(v) ? *V_I4REF(v) : 0;
        return TRUE;
    }
    if (V_VT(v) == (VT_I2 | VT_BYREF)) {
        *pValue = V_I2REF(v) ? *V_I2REF(v) : 0;
        return TRUE;
    }
    VARIANT c;
    VariantInit(&c);
    if (FAILED(VariantChangeType(&c, v, 0, VT_I4)))
        return FALSE;
    *pValue = V_I4(&c);
    return TRUE;
}

BOOL CStandInControl::ArgText(DISPPARAMS* dp, UINT i, char* buf, int bufSize)
{
    VARIANT* v;
    buf[0] = 0;
    if (!VariantArg(dp, i, &v))
        return FALSE;
    VARIANT c;
    VariantInit(&c);
    if (FAILED(VariantChangeType(&c, v, 0, VT_BSTR)))
        return FALSE;
    if (V_BSTR(&c) && WideCharToMultiByte(CP_ACP, 0, V_BSTR(&c), -1, buf, bufSize, NULL, NULL) == 0)
        buf[bufSize - 1] = 0;  // cut: what fit, terminated
    VariantClear(&c);
    return TRUE;
}

void* CStandInControl::ArgRef(DISPPARAMS* dp, UINT i)
{
    VARIANT* v;
    if (!VariantArg(dp, i, &v) || !(V_VT(v) & VT_BYREF))
        return NULL;
    return V_BYREF(v);
}

void CStandInControl::SetResultLong(VARIANT* pResult, long value)
{
    if (!pResult)
        return;
    V_VT(pResult) = VT_I4;
    V_I4(pResult) = value;
}

void CStandInControl::SetResultBool(VARIANT* pResult, BOOL value)
{
    if (!pResult)
        return;
    V_VT(pResult) = VT_BOOL;
    V_BOOL(pResult) = value ? VARIANT_TRUE : VARIANT_FALSE;
}
