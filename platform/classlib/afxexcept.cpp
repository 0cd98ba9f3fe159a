// The class library's exceptions. Each is thrown as a pointer; Delete frees heap ones.
// The memory exception is one preallocated object, so throwing it never allocates.
#include <cstring>
#include <new>
#include "afx.h"
#include "afxwin.h"

IMPLEMENT_DYNAMIC(CException, CObject)
IMPLEMENT_DYNAMIC(CMemoryException, CException)
IMPLEMENT_DYNAMIC(CResourceException, CException)
IMPLEMENT_DYNAMIC(CNotSupportedException, CException)
IMPLEMENT_DYNAMIC(CUserException, CException)

namespace {

// Copies text into the caller's buffer, cut at a character boundary.
BOOL CopyMessage(LPCTSTR text, LPTSTR lpszError, UINT nMaxError, PUINT pnHelpContext)
{
    if (pnHelpContext != NULL)
        *pnHelpContext = 0;
    if (lpszError == NULL || nMaxError == 0)
        return FALSE;
    UINT n = 0;
    while (text[n] != '\0') {
        UINT step = (CString::IsLeadByte((unsigned char)text[n]) && text[n + 1] != '\0') ? 2 : 1;
        if (n + step >= nMaxError)
            break;
        n += step;
    }
    memcpy(lpszError, text, n);
    lpszError[n] = '\0';
    return TRUE;
}

} // namespace

CException::CException(BOOL bAutoDelete) : m_bAutoDelete(bAutoDelete)
{
}

void CException::Delete()
{
    if (m_bAutoDelete > 0)
        delete this;
}

BOOL CException::GetErrorMessage(LPTSTR lpszError, UINT nMaxError, PUINT pnHelpContext)
{
    if (pnHelpContext != NULL)
        *pnHelpContext = 0;
    if (lpszError != NULL && nMaxError > 0)
        *lpszError = '\0';
    return FALSE;
}

int CException::ReportError(UINT nType, UINT nMessageID)
{
    char message[512];
    CString text;
    if (GetErrorMessage(message, sizeof(message), NULL))
        text = message;
    else if (nMessageID != 0)
        text.LoadString(nMessageID);
    if (text.IsEmpty())
        text = "没有可用的错误信息。";
    return AfxMessageBox(text, nType);
}

BOOL CMemoryException::GetErrorMessage(LPTSTR lpszError, UINT nMaxError, PUINT pnHelpContext)
{
    return CopyMessage("内存不足。", lpszError, nMaxError, pnHelpContext);
}

BOOL CResourceException::GetErrorMessage(LPTSTR lpszError, UINT nMaxError, PUINT pnHelpContext)
{
    return CopyMessage("所需的资源不可用。", lpszError, nMaxError, pnHelpContext);
}

BOOL CNotSupportedException::GetErrorMessage(LPTSTR lpszError, UINT nMaxError,
                                             PUINT pnHelpContext)
{
    return CopyMessage("不支持所请求的操作。", lpszError, nMaxError, pnHelpContext);
}

namespace {
// Made before main; never deleted (its Delete does nothing).
CMemoryException s_memoryException(FALSE);

template <class T>
[[noreturn]] void ThrowNew()
{
    T* e = new (std::nothrow) T;
    if (e == NULL)
        throw static_cast<CMemoryException*>(&s_memoryException);
    throw e;
}
} // namespace

void AFXAPI AfxThrowMemoryException()
{
    throw static_cast<CMemoryException*>(&s_memoryException);
}

void AFXAPI AfxThrowResourceException()
{
    ThrowNew<CResourceException>();
}

void AFXAPI AfxThrowNotSupportedException()
{
    ThrowNew<CNotSupportedException>();
}

void AFXAPI AfxThrowUserException()
{
    ThrowNew<CUserException>();
}
