// The control container: a site per hosted ActiveX control (client site, in-place site and
// frame in one object) and the host window of ours that the control's own window lives in,
// with calls of the control's dispatch members by id.
#include "afxdisp.h"

#include <ole2.h>
#include <olectl.h>
#include <stdarg.h>
#include <string.h>

namespace {

const char kHostClass[] = "AfxOleControlHost";
const char kSiteProp[] = "AfxOleControlSite";  // the host window's CControlSite

class CControlSite : public IOleClientSite, public IOleInPlaceSite, public IOleInPlaceFrame {
 public:
  explicit CControlSite(HWND hWnd)
      : m_ref(1), m_hWnd(hWnd), m_pObject(NULL), m_pInPlace(NULL), m_pDispatch(NULL) {}

  // Creates the control and activates it in place in the host window; FALSE on any failure
  // (what was made is released by Destroy).
  BOOL Create(REFCLSID clsid, int cx, int cy);
  // Deactivates and releases the control and this site's own reference.
  void Destroy();
  void Resize(int cx, int cy);
  IDispatch* Dispatch() const { return m_pDispatch; }
  IUnknown* Unknown() const { return m_pObject; }

  // IUnknown
  STDMETHODIMP QueryInterface(REFIID riid, void** ppv) override;
  STDMETHODIMP_(ULONG) AddRef() override { return InterlockedIncrement(&m_ref); }
  STDMETHODIMP_(ULONG) Release() override {
    LONG n = InterlockedDecrement(&m_ref);
    if (n == 0) delete this;
    return n;
  }
  // IOleClientSite
  STDMETHODIMP SaveObject() override { return E_NOTIMPL; }
  STDMETHODIMP GetMoniker(DWORD, DWORD, IMoniker** ppmk) override { *ppmk = NULL; return E_NOTIMPL; }
  STDMETHODIMP GetContainer(IOleContainer** ppContainer) override { *ppContainer = NULL; return E_NOINTERFACE; }
  STDMETHODIMP ShowObject() override { return S_OK; }
  STDMETHODIMP OnShowWindow(BOOL) override { return S_OK; }
  STDMETHODIMP RequestNewObjectLayout() override { return E_NOTIMPL; }
  // IOleWindow (both the in-place site's and the frame's)
  STDMETHODIMP GetWindow(HWND* phwnd) override { *phwnd = m_hWnd; return S_OK; }
  STDMETHODIMP ContextSensitiveHelp(BOOL) override { return E_NOTIMPL; }
  // IOleInPlaceSite
  STDMETHODIMP CanInPlaceActivate() override { return S_OK; }
  STDMETHODIMP OnInPlaceActivate() override { return S_OK; }
  STDMETHODIMP OnUIActivate() override { return S_OK; }
  STDMETHODIMP GetWindowContext(IOleInPlaceFrame** ppFrame, IOleInPlaceUIWindow** ppDoc,
                                LPRECT lprcPosRect, LPRECT lprcClipRect,
                                LPOLEINPLACEFRAMEINFO lpFrameInfo) override;
  STDMETHODIMP Scroll(SIZE) override { return E_NOTIMPL; }
  STDMETHODIMP OnUIDeactivate(BOOL) override { return S_OK; }
  STDMETHODIMP OnInPlaceDeactivate() override { return S_OK; }
  STDMETHODIMP DiscardUndoState() override { return E_NOTIMPL; }
  STDMETHODIMP DeactivateAndUndo() override { return E_NOTIMPL; }
  STDMETHODIMP OnPosRectChange(LPCRECT lprcPosRect) override;
  // IOleInPlaceUIWindow: the container has no tool space to give.
  STDMETHODIMP GetBorder(LPRECT) override { return INPLACE_E_NOTOOLSPACE; }
  STDMETHODIMP RequestBorderSpace(LPCBORDERWIDTHS) override { return INPLACE_E_NOTOOLSPACE; }
  STDMETHODIMP SetBorderSpace(LPCBORDERWIDTHS) override { return INPLACE_E_NOTOOLSPACE; }
  STDMETHODIMP SetActiveObject(IOleInPlaceActiveObject*, LPCOLESTR) override { return S_OK; }
  // IOleInPlaceFrame: no menus, no status bar, no accelerators of the container's.
  STDMETHODIMP InsertMenus(HMENU, LPOLEMENUGROUPWIDTHS) override { return E_NOTIMPL; }
  STDMETHODIMP SetMenu(HMENU, HOLEMENU, HWND) override { return S_OK; }
  STDMETHODIMP RemoveMenus(HMENU) override { return E_NOTIMPL; }
  STDMETHODIMP SetStatusText(LPCOLESTR) override { return S_OK; }
  STDMETHODIMP EnableModeless(BOOL) override { return S_OK; }
  STDMETHODIMP TranslateAccelerator(LPMSG, WORD) override { return S_FALSE; }

 private:
  virtual ~CControlSite() {}

  LONG m_ref;                      // COM references
  HWND m_hWnd;                     // the host window
  IOleObject* m_pObject;           // the control, or NULL
  IOleInPlaceObject* m_pInPlace;   // its in-place side once active, or NULL
  IDispatch* m_pDispatch;          // its dispatch interface, or NULL
};

STDMETHODIMP CControlSite::QueryInterface(REFIID riid, void** ppv) {
  if (riid == IID_IUnknown || riid == IID_IOleClientSite)
    *ppv = static_cast<IOleClientSite*>(this);
  else if (riid == IID_IOleWindow || riid == IID_IOleInPlaceSite)
    *ppv = static_cast<IOleInPlaceSite*>(this);
  else if (riid == IID_IOleInPlaceUIWindow || riid == IID_IOleInPlaceFrame)
    *ppv = static_cast<IOleInPlaceFrame*>(this);
  else {
    *ppv = NULL;
    return E_NOINTERFACE;
  }
  AddRef();
  return S_OK;
}

STDMETHODIMP CControlSite::GetWindowContext(IOleInPlaceFrame** ppFrame, IOleInPlaceUIWindow** ppDoc,
                                            LPRECT lprcPosRect, LPRECT lprcClipRect,
                                            LPOLEINPLACEFRAMEINFO lpFrameInfo) {
  if (!ppFrame || !ppDoc || !lprcPosRect || !lprcClipRect) return E_POINTER;
  *ppFrame = static_cast<IOleInPlaceFrame*>(this);
  AddRef();
  *ppDoc = NULL;
  ::GetClientRect(m_hWnd, lprcPosRect);
  *lprcClipRect = *lprcPosRect;
  if (lpFrameInfo) {
    lpFrameInfo->fMDIApp = FALSE;
    lpFrameInfo->hwndFrame = ::GetAncestor(m_hWnd, GA_ROOT);
    lpFrameInfo->haccel = NULL;
    lpFrameInfo->cAccelEntries = 0;
  }
  return S_OK;
}

STDMETHODIMP CControlSite::OnPosRectChange(LPCRECT lprcPosRect) {
  if (m_pInPlace && lprcPosRect) m_pInPlace->SetObjectRects(lprcPosRect, lprcPosRect);
  return S_OK;
}

BOOL CControlSite::Create(REFCLSID clsid, int cx, int cy) {
  if (FAILED(::CoCreateInstance(clsid, NULL, CLSCTX_INPROC_SERVER, IID_IOleObject,
                                reinterpret_cast<void**>(&m_pObject)))) {
    m_pObject = NULL;
    return FALSE;
  }
  m_pObject->SetClientSite(static_cast<IOleClientSite*>(this));
  IPersistStreamInit* pInit = NULL;
  if (SUCCEEDED(m_pObject->QueryInterface(IID_IPersistStreamInit, reinterpret_cast<void**>(&pInit)))) {
    pInit->InitNew();
    pInit->Release();
  }
  RECT rc = {0, 0, cx, cy};
  if (FAILED(m_pObject->DoVerb(OLEIVERB_INPLACEACTIVATE, NULL, static_cast<IOleClientSite*>(this), 0,
                               m_hWnd, &rc)))
    return FALSE;
  if (FAILED(m_pObject->QueryInterface(IID_IOleInPlaceObject, reinterpret_cast<void**>(&m_pInPlace))))
    m_pInPlace = NULL;
  if (FAILED(m_pObject->QueryInterface(IID_IDispatch, reinterpret_cast<void**>(&m_pDispatch))))
    m_pDispatch = NULL;
  return m_pDispatch != NULL;
}

void CControlSite::Destroy() {
  if (m_pDispatch) m_pDispatch->Release();
  m_pDispatch = NULL;
  if (m_pInPlace) {
    m_pInPlace->InPlaceDeactivate();
    m_pInPlace->Release();
    m_pInPlace = NULL;
  }
  if (m_pObject) {
    m_pObject->Close(OLECLOSE_NOSAVE);
    m_pObject->SetClientSite(NULL);
    m_pObject->Release();
    m_pObject = NULL;
  }
  Release();
}

void CControlSite::Resize(int cx, int cy) {
  RECT rc = {0, 0, cx, cy};
  if (m_pInPlace) m_pInPlace->SetObjectRects(&rc, &rc);
}

CControlSite* SiteOf(HWND hWnd) {
  return hWnd ? static_cast<CControlSite*>(::GetPropA(hWnd, kSiteProp)) : NULL;
}

// The host window's own procedure, reached through the window object's default handling.
LRESULT CALLBACK HostWndProc(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam) {
  switch (nMsg) {
    case WM_SIZE:
      if (CControlSite* site = SiteOf(hWnd)) site->Resize(LOWORD(lParam), HIWORD(lParam));
      return 0;
    case WM_DESTROY:
      if (CControlSite* site = SiteOf(hWnd)) {
        ::RemovePropA(hWnd, kSiteProp);
        site->Destroy();
      }
      return 0;
    case WM_ERASEBKGND:
      return 1;  // the control paints the whole area
  }
  return ::DefWindowProcA(hWnd, nMsg, wParam, lParam);
}

BOOL RegisterHostClass() {
  WNDCLASSA wc;
  if (::GetClassInfoA(AfxGetInstanceHandle(), kHostClass, &wc)) return TRUE;
  memset(&wc, 0, sizeof wc);
  wc.lpfnWndProc = &HostWndProc;
  wc.hInstance = AfxGetInstanceHandle();
  wc.hCursor = ::LoadCursorA(NULL, IDC_ARROW);
  wc.lpszClassName = kHostClass;
  return ::RegisterClassA(&wc) != 0;
}

// COM once per thread that hosts a control; the apartment lives as long as the thread.
BOOL EnsureOle() {
  static thread_local BOOL s_done = FALSE;
  if (!s_done) s_done = SUCCEEDED(::OleInitialize(NULL));
  return s_done;
}

void ZeroResult(VARTYPE vtRet, void* pvRet) {
  if (!pvRet) return;
  switch (vtRet) {
    case VT_I2: *static_cast<short*>(pvRet) = 0; break;
    case VT_I4: *static_cast<long*>(pvRet) = 0; break;
    case VT_BOOL: *static_cast<BOOL*>(pvRet) = FALSE; break;
    case VT_BSTR: static_cast<CString*>(pvRet)->Empty(); break;
  }
}

BSTR AnsiToBstr(LPCSTR text) {
  if (!text) return NULL;  // a null BSTR is the empty text
  int n = ::MultiByteToWideChar(CP_ACP, 0, text, -1, NULL, 0);
  BSTR b = n > 0 ? ::SysAllocStringLen(NULL, n - 1) : NULL;
  if (b) ::MultiByteToWideChar(CP_ACP, 0, text, -1, b, n);
  return b;
}

HRESULT StoreResult(VARIANT& result, VARTYPE vtRet, void* pvRet) {
  if (vtRet == VT_EMPTY || !pvRet) return S_OK;
  HRESULT hr = ::VariantChangeType(&result, &result, 0, vtRet);
  if (FAILED(hr)) return hr;
  switch (vtRet) {
    case VT_I2: *static_cast<short*>(pvRet) = V_I2(&result); break;
    case VT_I4: *static_cast<long*>(pvRet) = V_I4(&result); break;
    case VT_BOOL: *static_cast<BOOL*>(pvRet) = V_BOOL(&result) != VARIANT_FALSE; break;
    case VT_BSTR: {
      CString& s = *static_cast<CString*>(pvRet);
      s.Empty();
      BSTR b = V_BSTR(&result);
      int n = b ? ::WideCharToMultiByte(CP_ACP, 0, b, -1, NULL, 0, NULL, NULL) : 0;
      if (n > 1) {
        LPSTR p = s.GetBuffer(n);
        ::WideCharToMultiByte(CP_ACP, 0, b, -1, p, n, NULL, NULL);
        s.ReleaseBuffer();
      }
      break;
    }
    default: return DISP_E_BADVARTYPE;
  }
  return S_OK;
}

HRESULT InvokeV(IDispatch* pDisp, DISPID dwDispID, WORD wFlags, VARTYPE vtRet, void* pvRet,
                const BYTE* pbParamInfo, va_list args) {
  ZeroResult(vtRet, pvRet);
  if (!pDisp) return E_NOINTERFACE;
  const UINT kMaxArgs = 16;
  UINT count = pbParamInfo ? UINT(strlen(reinterpret_cast<const char*>(pbParamInfo))) : 0;
  if (count > kMaxArgs) return E_INVALIDARG;
  VARIANT argv[kMaxArgs];
  HRESULT hr = S_OK;
  // Dispatch takes the arguments last first.
  for (UINT i = 0; i < count; ++i) {
    VARIANT& v = argv[count - 1 - i];
    ::VariantInit(&v);
    switch (pbParamInfo[i]) {
      case VT_I2: V_VT(&v) = VT_I2; V_I2(&v) = static_cast<short>(va_arg(args, int)); break;
      case VT_I4: V_VT(&v) = VT_I4; V_I4(&v) = va_arg(args, long); break;
      case VT_BOOL: V_VT(&v) = VT_BOOL; V_BOOL(&v) = va_arg(args, BOOL) ? VARIANT_TRUE : VARIANT_FALSE; break;
      case VT_BSTR: V_VT(&v) = VT_BSTR; V_BSTR(&v) = AnsiToBstr(va_arg(args, LPCSTR)); break;
      case 0x42: V_VT(&v) = VT_I2 | VT_BYREF; V_I2REF(&v) = va_arg(args, short*); break;
      case 0x43: V_VT(&v) = VT_I4 | VT_BYREF; V_I4REF(&v) = reinterpret_cast<LONG*>(va_arg(args, long*)); break;
      case 0x4C: {
        VARIANT* pv = va_arg(args, VARIANT*);
        if (pv) {
          V_VT(&v) = VT_VARIANT | VT_BYREF;
          V_VARIANTREF(&v) = pv;
        } else {
          V_VT(&v) = VT_ERROR;  // an optional argument left out
          V_ERROR(&v) = DISP_E_PARAMNOTFOUND;
        }
        break;
      }
      default: hr = DISP_E_BADVARTYPE; break;
    }
    if (FAILED(hr)) {
      for (UINT j = count - i; j < count; ++j) ::VariantClear(&argv[j]);
      return hr;
    }
  }
  DISPID putId = DISPID_PROPERTYPUT;
  DISPPARAMS dp = {count ? argv : NULL, NULL, count, 0};
  if (wFlags & DISPATCH_PROPERTYPUT) {
    dp.rgdispidNamedArgs = &putId;
    dp.cNamedArgs = 1;
  }
  VARIANT result;
  ::VariantInit(&result);
  EXCEPINFO excep;
  memset(&excep, 0, sizeof excep);
  UINT argErr = 0;
  hr = pDisp->Invoke(dwDispID, IID_NULL, LOCALE_USER_DEFAULT, wFlags, &dp,
                     vtRet != VT_EMPTY ? &result : NULL, &excep, &argErr);
  for (UINT i = 0; i < count; ++i) ::VariantClear(&argv[i]);  // by-reference ones own nothing
  ::SysFreeString(excep.bstrSource);
  ::SysFreeString(excep.bstrDescription);
  ::SysFreeString(excep.bstrHelpFile);
  if (SUCCEEDED(hr)) hr = StoreResult(result, vtRet, pvRet);
  ::VariantClear(&result);
  if (FAILED(hr)) ZeroResult(vtRet, pvRet);
  return hr;
}

}  // namespace

BOOL CWnd::CreateControl(REFCLSID clsid, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                         CWnd* pParentWnd, UINT nID) {
  if (!AfxIsControlContainerEnabled() || m_hWnd != NULL || !EnsureOle() || !RegisterHostClass())
    return FALSE;
  if (!CreateEx(0, kHostClass, lpszWindowName, dwStyle | WS_CLIPCHILDREN, rect, pParentWnd, nID))
    return FALSE;
  CControlSite* site = new CControlSite(m_hWnd);
  ::SetPropA(m_hWnd, kSiteProp, site);
  if (!site->Create(clsid, rect.right - rect.left, rect.bottom - rect.top)) {
    DestroyWindow();  // WM_DESTROY releases what the site made
    return FALSE;
  }
  m_nFlags |= WF_OLECTLCONTAINER;
  return TRUE;
}

HRESULT CWnd::InvokeHelper(DISPID dwDispID, WORD wFlags, VARTYPE vtRet, void* pvRet,
                           const BYTE* pbParamInfo, ...) {
  CControlSite* site = SiteOf(m_hWnd);
  va_list args;
  va_start(args, pbParamInfo);
  HRESULT hr = InvokeV(site ? site->Dispatch() : NULL, dwDispID, wFlags, vtRet, pvRet, pbParamInfo, args);
  va_end(args);
  return hr;
}

HRESULT CWnd::SetProperty(DISPID dwDispID, VARTYPE vtProp, ...) {
  CControlSite* site = SiteOf(m_hWnd);
  BYTE info[2] = {BYTE(vtProp), 0};
  va_list args;
  va_start(args, vtProp);
  HRESULT hr = InvokeV(site ? site->Dispatch() : NULL, dwDispID, DISPATCH_PROPERTYPUT, VT_EMPTY,
                       NULL, info, args);
  va_end(args);
  return hr;
}

static HRESULT GetPropertyV(IDispatch* pDisp, DISPID dwDispID, VARTYPE vtProp, void* pvProp, ...) {
  va_list args;
  va_start(args, pvProp);
  HRESULT hr = InvokeV(pDisp, dwDispID, DISPATCH_PROPERTYGET, vtProp, pvProp,
                       reinterpret_cast<const BYTE*>(VTS_NONE), args);
  va_end(args);
  return hr;
}

HRESULT CWnd::GetProperty(DISPID dwDispID, VARTYPE vtProp, void* pvProp) {
  CControlSite* site = SiteOf(m_hWnd);
  return GetPropertyV(site ? site->Dispatch() : NULL, dwDispID, vtProp, pvProp);
}

LPUNKNOWN CWnd::GetControlUnknown() {
  CControlSite* site = SiteOf(m_hWnd);
  return site ? site->Unknown() : NULL;
}
