// CString: the class library's multi-byte text, code page 936. A byte 0x81..0xFE followed
// by another byte is one double-byte character; every search, fold, trim and reversal
// works on whole characters, so a trail byte never matches a single-byte character.
// Each CString owns its buffer: copies are independent.
#pragma once

#include <windows.h>
#include <stdarg.h>

class CString
{
public:
    // Construction
    CString();
    CString(const CString& stringSrc);
    CString(CString&& stringSrc) noexcept;
    CString(TCHAR ch, int nRepeat = 1);
    // A text, or MAKEINTRESOURCE(id) to load string id.
    CString(LPCSTR lpsz);
    CString(LPCSTR lpch, int nLength);
    CString(const unsigned char* psz);
    // Converted with the ANSI code page.
    CString(LPCWSTR lpsz);
    CString(LPCWSTR lpch, int nLength);
    ~CString();

    // Attributes
    int GetLength() const { return m_nDataLength; }
    BOOL IsEmpty() const { return m_nDataLength == 0; }
    void Empty();
    TCHAR GetAt(int nIndex) const;
    TCHAR operator[](int nIndex) const { return GetAt(nIndex); }
    void SetAt(int nIndex, TCHAR ch);
    operator LPCTSTR() const { return m_pchData; }

    // Assignment and concatenation
    const CString& operator=(const CString& stringSrc);
    const CString& operator=(CString&& stringSrc) noexcept;
    const CString& operator=(TCHAR ch);
    const CString& operator=(LPCSTR lpsz);
    const CString& operator=(LPCWSTR lpsz);
    const CString& operator=(const unsigned char* psz);
    const CString& operator+=(const CString& string);
    const CString& operator+=(TCHAR ch);
    const CString& operator+=(LPCTSTR lpsz);
    friend CString AFXAPI operator+(const CString& string1, const CString& string2);
    friend CString AFXAPI operator+(const CString& string, TCHAR ch);
    friend CString AFXAPI operator+(TCHAR ch, const CString& string);
    friend CString AFXAPI operator+(const CString& string, LPCTSTR lpsz);
    friend CString AFXAPI operator+(LPCTSTR lpsz, const CString& string);

    // Comparison: byte order; NoCase folds single-byte ASCII letters only; Collate uses
    // the user's locale.
    int Compare(LPCTSTR lpsz) const;
    int CompareNoCase(LPCTSTR lpsz) const;
    int Collate(LPCTSTR lpsz) const;
    int CollateNoCase(LPCTSTR lpsz) const;

    // Extraction (counts and positions are bytes; out-of-range values are clamped)
    CString Mid(int nFirst, int nCount) const;
    CString Mid(int nFirst) const;
    CString Left(int nCount) const;
    CString Right(int nCount) const;
    CString SpanIncluding(LPCTSTR lpszCharSet) const;
    CString SpanExcluding(LPCTSTR lpszCharSet) const;

    // Changes in place
    void MakeUpper();
    void MakeLower();
    void MakeReverse();
    int Replace(TCHAR chOld, TCHAR chNew);
    int Replace(LPCTSTR lpszOld, LPCTSTR lpszNew);
    int Remove(TCHAR chRemove);
    int Insert(int nIndex, TCHAR ch);
    int Insert(int nIndex, LPCTSTR pstr);
    int Delete(int nIndex, int nCount = 1);
    void TrimRight();
    void TrimRight(TCHAR chTarget);
    void TrimRight(LPCTSTR lpszTargets);
    void TrimLeft();
    void TrimLeft(TCHAR chTarget);
    void TrimLeft(LPCTSTR lpszTargets);

    // Searching: byte index of the first match at a character boundary, or -1
    int Find(TCHAR ch) const;
    int Find(TCHAR ch, int nStart) const;
    int Find(LPCTSTR lpszSub) const;
    int Find(LPCTSTR lpszSub, int nStart) const;
    int ReverseFind(TCHAR ch) const;
    int FindOneOf(LPCTSTR lpszCharSet) const;

    // Formatting (printf rules; pass CStrings as (LPCTSTR)s)
    void AFX_CDECL Format(LPCTSTR lpszFormat, ...) AFX_PRINTF_FORMAT(2, 3);
    void AFX_CDECL Format(UINT nFormatID, ...);
    void FormatV(LPCTSTR lpszFormat, va_list argList) AFX_PRINTF_FORMAT(2, 0);

    // Resources: string nID of AfxFindResourceHandle, whole however long
    BOOL LoadString(UINT nID);

    // Direct buffer access
    LPTSTR GetBuffer(int nMinBufLength);
    LPTSTR GetBufferSetLength(int nNewLength);
    void ReleaseBuffer(int nNewLength = -1);
    void FreeExtra();
    LPTSTR LockBuffer();
    void UnlockBuffer();

    // OLE text
    BSTR AllocSysString() const;

    // Code page 936: does this byte start a double-byte character?
    static bool IsLeadByte(unsigned char b) { return b >= 0x81 && b <= 0xFE; }

private:
    void AllocBuffer(int nLen);
    void AssignCopy(const char* lpch, int nLen);
    void AssignWide(LPCWSTR lpsz, int nLength);
    void ConcatInPlace(const char* lpch, int nLen);
    void SetLength(int nLen);
    int CharLen(int nIndex) const;
    int FindBytes(const char* pat, int patLen, int nStart) const;
    bool CharInSet(int nIndex, LPCTSTR lpszSet) const;
    bool TrimMatch(int nIndex, int kind, TCHAR chTarget, LPCTSTR lpszTargets) const;
    void TrimRightBy(int kind, TCHAR chTarget, LPCTSTR lpszTargets);
    void TrimLeftBy(int kind, TCHAR chTarget, LPCTSTR lpszTargets);
    void FreeData();

    LPTSTR m_pchData;                            // NUL-terminated; the shared empty text when m_nAllocLength is 0
    int m_nDataLength;                           // bytes before the NUL
    int m_nAllocLength;                          // bytes of the buffer less the NUL, 0 = none owned
};

BOOL AFXAPI operator==(const CString& s1, const CString& s2);
BOOL AFXAPI operator==(const CString& s1, LPCTSTR s2);
BOOL AFXAPI operator==(LPCTSTR s1, const CString& s2);
BOOL AFXAPI operator!=(const CString& s1, const CString& s2);
BOOL AFXAPI operator!=(const CString& s1, LPCTSTR s2);
BOOL AFXAPI operator!=(LPCTSTR s1, const CString& s2);
BOOL AFXAPI operator<(const CString& s1, const CString& s2);
BOOL AFXAPI operator<(const CString& s1, LPCTSTR s2);
BOOL AFXAPI operator<(LPCTSTR s1, const CString& s2);
BOOL AFXAPI operator>(const CString& s1, const CString& s2);
BOOL AFXAPI operator>(const CString& s1, LPCTSTR s2);
BOOL AFXAPI operator>(LPCTSTR s1, const CString& s2);
BOOL AFXAPI operator<=(const CString& s1, const CString& s2);
BOOL AFXAPI operator<=(const CString& s1, LPCTSTR s2);
BOOL AFXAPI operator<=(LPCTSTR s1, const CString& s2);
BOOL AFXAPI operator>=(const CString& s1, const CString& s2);
BOOL AFXAPI operator>=(const CString& s1, LPCTSTR s2);
BOOL AFXAPI operator>=(LPCTSTR s1, const CString& s2);
