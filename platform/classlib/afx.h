// The class library's core header: calling conventions, diagnostics, CObject with its
// run-time class records, the exceptions and TRY/CATCH, the module state, and (through
// the headers it includes) CString and the CSize/CPoint/CRect family.
// Multi-byte build only: TCHAR is char and texts are code page 936.
#pragma once

#ifndef STRICT
#define STRICT
#endif
#include <windows.h>
#include <tchar.h>
// The C library headers that code written against the class library expects to have.
#include <climits>
#include <cstdarg>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

// ---- Calling conventions and storage markers --------------------------------------------
#ifndef AFXAPI
#define AFXAPI __stdcall
#endif
#ifndef AFX_CDECL
#define AFX_CDECL __cdecl
#endif
#define AFX_DATA
#define AFX_DATADEF
#define AFX_CORE_DATA
#define AFX_STATIC static
#define AFX_STATIC_DATA static
#define AFX_INLINE inline
#define AFX_API_EXPORT
#define AFX_CLASS_EXPORT
#define AFX_NOVTABLE
#define AFX_EXT_CLASS
#define AFX_EXT_API
#define AFX_EXT_DATA

// printf-style checking of the class library's formatters: a CString handed through "..."
// is refused by -Werror=conditionally-supported; pass (LPCTSTR)s.
#define AFX_PRINTF_FORMAT(fmt, first) __attribute__((format(gnu_printf, fmt, first)))

// ---- Diagnostics --------------------------------------------------------------------------
// Assertions are active in debug builds only; TRACE never prints (the program logs nothing).
#ifdef _DEBUG
void AFXAPI AfxAssertFailedLine(LPCSTR lpszFileName, int nLine);
#define ASSERT(f) ((void)((f) || (AfxAssertFailedLine(__FILE__, __LINE__), 0)))
#define VERIFY(f) ASSERT(f)
#define DEBUG_ONLY(f) (f)
#define ASSERT_VALID(pOb) (ASSERT((pOb) != NULL), (pOb)->AssertValid())
#else
#define ASSERT(f) ((void)0)
#define VERIFY(f) ((void)(f))
#define DEBUG_ONLY(f) ((void)0)
#define ASSERT_VALID(pOb) ((void)0)
#endif
#define ASSERT_KINDOF(class_name, object) ASSERT((object)->IsKindOf(RUNTIME_CLASS(class_name)))
#define ASSERT_POINTER(p, type) ASSERT((p) != NULL)
#define ASSERT_NULL_OR_POINTER(p, type) ((void)0)
#define TRACE(...) ((void)0)
#define TRACE0(sz) ((void)0)
#define TRACE1(sz, p1) ((void)0)
#define TRACE2(sz, p1, p2) ((void)0)
#define TRACE3(sz, p1, p2, p3) ((void)0)
#define UNUSED(x) ((void)(x))
#define UNUSED_ALWAYS(x) ((void)(x))

// ---- Iteration position of the lists and maps ---------------------------------------------
struct __POSITION {};
typedef __POSITION* POSITION;
#define BEFORE_START_POSITION ((POSITION)-1L)

class CObject;
class CString;
struct CRuntimeClass;

// ---- Run-time class records -----------------------------------------------------------------
struct CRuntimeClass
{
    // Attributes
    LPCSTR m_lpszClassName;                      // the class name exactly as written in code
    int m_nObjectSize;                           // sizeof the class, bytes
    UINT m_wSchema;                              // 0xFFFF: not serialisable
    CObject* (PASCAL* m_pfnCreateObject)();      // NULL for classes without DYNCREATE
    CRuntimeClass* m_pBaseClass;                 // NULL only for CObject

    // Operations
    CObject* CreateObject();
    BOOL IsDerivedFrom(const CRuntimeClass* pBaseClass) const;
};

#define RUNTIME_CLASS(class_name) ((CRuntimeClass*)(&class_name::class##class_name))

#define DECLARE_DYNAMIC(class_name) \
public: \
    static const CRuntimeClass class##class_name; \
    virtual CRuntimeClass* GetRuntimeClass() const;

#define DECLARE_DYNCREATE(class_name) \
    DECLARE_DYNAMIC(class_name) \
    static CObject* PASCAL CreateObject();

#define IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, wSchema, pfnNew) \
    const CRuntimeClass class_name::class##class_name = { \
        #class_name, (int)sizeof(class class_name), wSchema, pfnNew, \
        RUNTIME_CLASS(base_class_name) }; \
    CRuntimeClass* class_name::GetRuntimeClass() const \
        { return RUNTIME_CLASS(class_name); }

#define IMPLEMENT_DYNAMIC(class_name, base_class_name) \
    IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, 0xFFFF, NULL)

#define IMPLEMENT_DYNCREATE(class_name, base_class_name) \
    CObject* PASCAL class_name::CreateObject() \
        { return new class_name; } \
    IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, 0xFFFF, \
        class_name::CreateObject)

// ---- CObject ----------------------------------------------------------------------------------
class CObject
{
public:
    // Run-time class
    virtual CRuntimeClass* GetRuntimeClass() const;
    BOOL IsKindOf(const CRuntimeClass* pClass) const;
    static const CRuntimeClass classCObject;

    // Diagnostics
    virtual void AssertValid() const;

    virtual ~CObject() = default;

protected:
    CObject() = default;

private:
    // Objects of the library are not copied unless a class says how.
    CObject(const CObject&) = delete;
    void operator=(const CObject&) = delete;
};

// ---- Exceptions ---------------------------------------------------------------------------
// Thrown as pointers, as the callers expect: catch (CException* e) { ...; e->Delete(); }.
class CException : public CObject
{
    DECLARE_DYNAMIC(CException)
public:
    explicit CException(BOOL bAutoDelete = TRUE);
    ~CException() override = default;

    // Operations
    void Delete();                               // deletes heap exceptions only
    virtual BOOL GetErrorMessage(LPTSTR lpszError, UINT nMaxError, PUINT pnHelpContext = NULL);
    virtual int ReportError(UINT nType = MB_OK, UINT nMessageID = 0);

    // Data
    BOOL m_bAutoDelete;                          // TRUE for exceptions made with new
};

// The library's own failures; each names itself in GetErrorMessage.
#define TV_DECLARE_EXCEPTION(class_name) \
    class class_name : public CException \
    { \
        DECLARE_DYNAMIC(class_name) \
    public: \
        class_name() = default; \
        explicit class_name(BOOL bAutoDelete) : CException(bAutoDelete) {} \
        BOOL GetErrorMessage(LPTSTR lpszError, UINT nMaxError, \
                             PUINT pnHelpContext = NULL) override; \
    };
TV_DECLARE_EXCEPTION(CMemoryException)
TV_DECLARE_EXCEPTION(CResourceException)
TV_DECLARE_EXCEPTION(CNotSupportedException)
#undef TV_DECLARE_EXCEPTION

// A failure the user has already been told about: nothing more to report.
class CUserException : public CException
{
    DECLARE_DYNAMIC(CUserException)
public:
    CUserException() = default;
    explicit CUserException(BOOL bAutoDelete) : CException(bAutoDelete) {}
};

[[noreturn]] void AFXAPI AfxThrowMemoryException();
[[noreturn]] void AFXAPI AfxThrowResourceException();
[[noreturn]] void AFXAPI AfxThrowNotSupportedException();
[[noreturn]] void AFXAPI AfxThrowUserException();

// TRY/CATCH over C++ exceptions. Only CException-derived pointers are caught; a CATCH
// block that does not match rethrows to the next level at END_CATCH.
#define TRY try {
#define CATCH(class_name, e) \
    } catch (CException* _afx_caught) { \
        CException* _afx_current = _afx_caught; (void)_afx_current; \
        if (_afx_caught->IsKindOf(RUNTIME_CLASS(class_name))) { \
            class_name* e = static_cast<class_name*>(_afx_caught); (void)e;
#define AND_CATCH(class_name, e) \
        } else if (_afx_caught->IsKindOf(RUNTIME_CLASS(class_name))) { \
            class_name* e = static_cast<class_name*>(_afx_caught); (void)e;
#define AND_CATCH_ALL(e) \
        } else { \
            CException* e = _afx_caught; (void)e;
#define END_CATCH \
        } else { throw; } \
    }
#define CATCH_ALL(e) \
    } catch (CException* _afx_caught) { \
        CException* _afx_current = _afx_caught; (void)_afx_current; \
        { CException* e = _afx_caught; (void)e;
#define END_CATCH_ALL \
        } \
    }
#define THROW(e) throw e
#define THROW_LAST() throw
#define DELETE_EXCEPTION(e) ((e)->Delete())

// ---- Module state ---------------------------------------------------------------------------
// One per program. The application side (AfxWinMain) fills the instance handle and the
// application name; until then the instance handle is the program's own module.
struct AFX_MODULE_STATE
{
    HINSTANCE m_hCurrentInstanceHandle;          // the program module, NULL = not set yet
    HINSTANCE m_hCurrentResourceHandle;          // where resources are loaded from, NULL = instance
    LPCTSTR m_lpszCurrentAppName;                // the application's name, NULL = none yet
};

AFX_MODULE_STATE* AFXAPI AfxGetModuleState();
HINSTANCE AFXAPI AfxGetInstanceHandle();
HINSTANCE AFXAPI AfxGetResourceHandle();
void AFXAPI AfxSetResourceHandle(HINSTANCE hInstResource);
HINSTANCE AFXAPI AfxFindResourceHandle(LPCTSTR lpszName, LPCTSTR lpszType);
LPCTSTR AFXAPI AfxGetAppName();
// For the application start-up: the program's instance handle and name.
void AFXAPI AfxSetModuleInstance(HINSTANCE hInstance, LPCTSTR lpszAppName);

// Loads string nIDString into lpszBuf (nMaxBuf bytes with the NUL), cut at a character
// boundary; returns the length, 0 when the string is missing.
int AFXAPI AfxLoadString(UINT nIDString, LPTSTR lpszBuf, UINT nMaxBuf = 256);

#include "afxgeom.h"
#include "afxstr.h"
