// The common side of our in-process ActiveX control stand-ins: COM identity, in-place
// activation in the container's window, a window of the control's own painted by the
// derived class, dispatch by id, the class factory and registration of the server.
#pragma once

#include <ole2.h>
#include <olectl.h>

class CStandInControl : public IOleObject, public IOleInPlaceObject, public IDispatch
{
public:
    // IUnknown
    STDMETHODIMP QueryInterface(REFIID riid, void** ppv) override;
    STDMETHODIMP_(ULONG) AddRef() override;
    STDMETHODIMP_(ULONG) Release() override;
    // IOleObject: only what in-place activation needs; the rest is not offered.
    STDMETHODIMP SetClientSite(IOleClientSite* pSite) override;
    STDMETHODIMP GetClientSite(IOleClientSite** ppSite) override;
    STDMETHODIMP SetHostNames(LPCOLESTR, LPCOLESTR) override { return S_OK; }
    STDMETHODIMP Close(DWORD) override;
    STDMETHODIMP SetMoniker(DWORD, IMoniker*) override { return E_NOTIMPL; }
    STDMETHODIMP GetMoniker(DWORD, DWORD, IMoniker**) override { return E_NOTIMPL; }
    STDMETHODIMP InitFromData(IDataObject*, BOOL, DWORD) override { return E_NOTIMPL; }
    STDMETHODIMP GetClipboardData(DWORD, IDataObject**) override { return E_NOTIMPL; }
    STDMETHODIMP DoVerb(LONG iVerb, LPMSG, IOleClientSite* pSite, LONG, HWND hwndParent,
                        LPCRECT lprcPosRect) override;
    STDMETHODIMP EnumVerbs(IEnumOLEVERB**) override { return E_NOTIMPL; }
    STDMETHODIMP Update() override { return S_OK; }
    STDMETHODIMP IsUpToDate() override { return S_OK; }
    STDMETHODIMP GetUserClassID(CLSID* pClsid) override;
    STDMETHODIMP GetUserType(DWORD, LPOLESTR*) override { return E_NOTIMPL; }
    STDMETHODIMP SetExtent(DWORD, SIZEL*) override { return S_OK; }
    STDMETHODIMP GetExtent(DWORD, SIZEL*) override { return E_NOTIMPL; }
    STDMETHODIMP Advise(IAdviseSink*, DWORD*) override { return E_NOTIMPL; }
    STDMETHODIMP Unadvise(DWORD) override { return E_NOTIMPL; }
    STDMETHODIMP EnumAdvise(IEnumSTATDATA**) override { return E_NOTIMPL; }
    STDMETHODIMP GetMiscStatus(DWORD, DWORD* pdwStatus) override;
    STDMETHODIMP SetColorScheme(LOGPALETTE*) override { return E_NOTIMPL; }
    // IOleWindow / IOleInPlaceObject
    STDMETHODIMP GetWindow(HWND* phwnd) override;
    STDMETHODIMP ContextSensitiveHelp(BOOL) override { return E_NOTIMPL; }
    STDMETHODIMP InPlaceDeactivate() override;
    STDMETHODIMP UIDeactivate() override { return S_OK; }
    STDMETHODIMP SetObjectRects(LPCRECT lprcPosRect, LPCRECT lprcClipRect) override;
    STDMETHODIMP ReactivateAndUndo() override { return E_NOTIMPL; }
    // IDispatch: by id only.
    STDMETHODIMP GetTypeInfoCount(UINT* pctinfo) override;
    STDMETHODIMP GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override
    {
        return DISP_E_UNKNOWNNAME;
    }
    STDMETHODIMP Invoke(DISPID id, REFIID, LCID, WORD wFlags, DISPPARAMS* dp, VARIANT* pResult,
                        EXCEPINFO*, UINT* puArgErr) override;

protected:
    CStandInControl(REFCLSID clsid, LPCSTR windowClass);
    virtual ~CStandInControl();

    // One dispatch call; DISP_E_MEMBERNOTFOUND for ids the control does not have.
    virtual HRESULT OnInvoke(DISPID id, WORD wFlags, DISPPARAMS* dp, VARIANT* pResult) = 0;
    virtual void OnPaint(HDC hdc, const RECT& rc) = 0;
    virtual void OnCreateWindow() {}
    virtual void OnSize(int, int) {}
    // A further interface the derived class offers (the browser its own), or NULL.
    virtual void* OnQueryInterface(REFIID) { return NULL; }
    // Any other message of the control's window; TRUE with *pResult when handled.
    virtual BOOL OnMessage(UINT, WPARAM, LPARAM, LRESULT*) { return FALSE; }
    // The control's window is going away.
    virtual void OnDestroyWindow() {}

    // Argument i (0 = the first the caller listed) converted to a type; FALSE when missing or
    // not convertible. By-reference arguments give their pointer.
    static BOOL ArgLong(DISPPARAMS* dp, UINT i, long* pValue);
    static BOOL ArgText(DISPPARAMS* dp, UINT i, char* buf, int bufSize);  // ANSI, NUL-terminated
    static void* ArgRef(DISPPARAMS* dp, UINT i);  // the pointer of a by-reference argument, or NULL
    static void SetResultLong(VARIANT* pResult, long value);
    static void SetResultBool(VARIANT* pResult, BOOL value);

    HWND m_hWnd;  // the control's own window while active in place, else NULL

private:
    static LRESULT CALLBACK WndProc(HWND, UINT, WPARAM, LPARAM);

    LONG m_ref;                       // COM references
    CLSID m_clsid;                    // the class this object was made as
    LPCSTR m_windowClass;             // its window class name
    IOleClientSite* m_pSite;          // the container's client site, or NULL
    IOleInPlaceSite* m_pInPlaceSite;  // the in-place site while active, or NULL
};

// The server's side: the module, object counting and a factory per class.
typedef CStandInControl* (*StandInCreateFn)(REFCLSID clsid);
struct StandInClass
{
    const CLSID* clsid;
    const char* name;  // the registry's name of the class
    StandInCreateFn create;
};
void StandInSetClasses(HINSTANCE hInst, const StandInClass* classes, int count);
HINSTANCE StandInInstance();
void StandInObjectCreated();
void StandInObjectDestroyed();
// The four entries of a control server, for its exported Dll* functions.
HRESULT StandInGetClassObject(REFCLSID rclsid, REFIID riid, void** ppv);
HRESULT StandInCanUnloadNow();
HRESULT StandInRegister(BOOL bRegister);

// Defines the module entry and the four exports of a control server holding `classes`.
#define VN_STANDIN_SERVER(classes)                                                                 \
    extern "C" BOOL WINAPI DllMain(HINSTANCE hInst, DWORD reason, LPVOID)                          \
    {                                                                                              \
        if (reason == DLL_PROCESS_ATTACH)                                                          \
            StandInSetClasses(hInst, classes, int(sizeof classes / sizeof classes[0]));            \
        return TRUE;                                                                               \
    }                                                                                              \
    STDAPI DllGetClassObject(REFCLSID rclsid, REFIID riid, void** ppv)                             \
    {                                                                                              \
        return StandInGetClassObject(rclsid, riid, ppv);                                           \
    }                                                                                              \
    STDAPI DllCanUnloadNow()                                                                       \
    {                                                                                              \
        return StandInCanUnloadNow();                                                              \
    }                                                                                              \
    STDAPI DllRegisterServer()                                                                     \
    {                                                                                              \
        return StandInRegister(TRUE);                                                              \
    }                                                                                              \
    STDAPI DllUnregisterServer()                                                                   \
    {                                                                                              \
        return StandInRegister(FALSE);                                                             \
    }
