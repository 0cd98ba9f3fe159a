// CString: storage, conversions, double-byte aware searching and changing, formatting.
// Positions are byte offsets; a "character boundary" is an offset reached by stepping
// whole characters (one byte, or a lead byte 0x81..0xFE and its trail) from the start.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include "afx.h"
#include "afximpl.h"

namespace {

// Never written: every change first gives the string a buffer of its own.
const char s_emptyText[1] = "";

// The range covers the bytes 9 to 13: tab, line feed, vertical tab, form feed and carriage return.
// The locale plays no part.
bool IsSpace(unsigned char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// Folds ASCII letters only. A trail byte can have the code of a letter, as in the pair 0x81 0x41,
// and must stay as it is or it would become a different character.
char FoldLower(char c, bool trail)
{
    return (!trail && c >= 'A' && c <= 'Z') ? char(c + ('a' - 'A')) : c;
}

// NULL counts as empty. The limit leaves room in an int: even two strings of 0x3FFFFFFF bytes add
// up to 0x7FFFFFFE.
int SafeLength(LPCSTR lpsz)
{
    if (lpsz == NULL)
        return 0;
    size_t n = strlen(lpsz);
    if (n > 0x3FFFFFFF)
        AfxThrowMemoryException();
    return (int)n;
}

// strcmp promises only the sign of its result, while callers of Compare get exactly -1, 0 or 1.
int ClampSign(int r)
{
    return r < 0 ? -1 : (r > 0 ? 1 : 0);
}

} // namespace

// ---- Storage ----------------------------------------------------------------------------------

void CString::FreeData()
{
    // A nonzero m_nAllocLength marks a buffer from malloc that this object alone owns; the static
    // empty text must never reach free.
    if (m_nAllocLength > 0)
        free(m_pchData);
    m_pchData = const_cast<LPTSTR>(s_emptyText);
    m_nDataLength = 0;
    m_nAllocLength = 0;
}

// A buffer of nLen bytes plus the NUL, contents undefined; the old buffer is freed.
void CString::AllocBuffer(int nLen)
{
    if (nLen < 0 || nLen > 0x3FFFFFFF)
        AfxThrowMemoryException();
    // Allocated before the old buffer is freed, so that a failure throws with the string
    // unchanged.
    char* p = static_cast<char*>(malloc((size_t)nLen + 1));
    if (p == NULL)
        AfxThrowMemoryException();
    FreeData();
    m_pchData = p;
    m_pchData[0] = '\0';
    m_nAllocLength = nLen;
}

// Sets the length and writes the NUL behind the text. The string must have a buffer of its own
// with nLen at most m_nAllocLength; on the static empty text this would write to constant memory.
void CString::SetLength(int nLen)
{
    m_nDataLength = nLen;
    m_pchData[nLen] = '\0';
}

// lpch may point into this string's own buffer.
void CString::AssignCopy(const char* lpch, int nLen)
{
    if (nLen == 0) {
        // Keeps the buffer for later use, unlike Empty. Without a buffer the string already shows
        // the static empty text, which must not be written.
        if (m_nAllocLength > 0)
            SetLength(0);
        return;
    }
    if (nLen <= m_nAllocLength) {
        memmove(m_pchData, lpch, (size_t)nLen);
        SetLength(nLen);
        return;
    }
    // The copy is complete before the move frees the old buffer, which may hold the source.
    CString fresh;
    fresh.AllocBuffer(nLen);
    memcpy(fresh.m_pchData, lpch, (size_t)nLen);
    fresh.SetLength(nLen);
    *this = static_cast<CString&&>(fresh);
}

void CString::AssignWide(LPCWSTR lpsz, int nLength)
{
    if (lpsz == NULL || nLength <= 0) {
        Empty();
        return;
    }
    // The first call only measures. Since the length is given, the count includes no NUL;
    // SetLength adds it. Lengths of 0 and below were dealt with above, because the conversion
    // treats 0 as an error and -1 as text ending in a NUL.
    int n = WideCharToMultiByte(CP_ACP, 0, lpsz, nLength, NULL, 0, NULL, NULL);
    if (n <= 0) {
        Empty();
        return;
    }
    CString fresh;
    fresh.AllocBuffer(n);
    n = WideCharToMultiByte(CP_ACP, 0, lpsz, nLength, fresh.m_pchData, n, NULL, NULL);
    fresh.SetLength(n > 0 ? n : 0);
    *this = static_cast<CString&&>(fresh);
}

// lpch may lie in this string's own buffer, as in s += s. The new bytes go behind the old end, and
// when the buffer has to grow, the old one lives until the move in the last line.
void CString::ConcatInPlace(const char* lpch, int nLen)
{
    if (nLen == 0)
        return;
    // Compared by subtraction, so that the sum below cannot overflow.
    if (nLen > 0x3FFFFFFF - m_nDataLength)
        AfxThrowMemoryException();
    int newLen = m_nDataLength + nLen;
    if (newLen <= m_nAllocLength) {
        memmove(m_pchData + m_nDataLength, lpch, (size_t)nLen);
        SetLength(newLen);
        return;
    }
    // Grow geometrically so that appending in a loop stays linear.
    int capacity = newLen;
    // Adding 6 bytes to 10 gives a length of 16 and a capacity of 24. The first text in an empty
    // string gets its exact size. Very long strings do too, since half as much again could pass
    // the limit of AllocBuffer.
    if (m_nDataLength > 0 && newLen < 0x3FFFFFFF / 2)
        capacity = newLen + newLen / 2;
    CString fresh;
    fresh.AllocBuffer(capacity);
    memcpy(fresh.m_pchData, m_pchData, (size_t)m_nDataLength);
    memcpy(fresh.m_pchData + m_nDataLength, lpch, (size_t)nLen);
    fresh.SetLength(newLen);
    *this = static_cast<CString&&>(fresh);
}

// ---- Construction -------------------------------------------------------------------------

CString::CString()
    : m_pchData(const_cast<LPTSTR>(s_emptyText)), m_nDataLength(0), m_nAllocLength(0)
{
}

// Copies by length, so embedded NUL bytes survive, and each string has its own buffer.
CString::CString(const CString& stringSrc) : CString()
{
    AssignCopy(stringSrc.m_pchData, stringSrc.m_nDataLength);
}

// Takes over the buffer and leaves the source on the static empty text with m_nAllocLength 0, so
// that the source's destructor does not free what has moved.
CString::CString(CString&& stringSrc) noexcept
    : m_pchData(stringSrc.m_pchData), m_nDataLength(stringSrc.m_nDataLength),
      m_nAllocLength(stringSrc.m_nAllocLength)
{
    stringSrc.m_pchData = const_cast<LPTSTR>(s_emptyText);
    stringSrc.m_nDataLength = 0;
    stringSrc.m_nAllocLength = 0;
}

CString::CString(TCHAR ch, int nRepeat) : CString()
{
    if (nRepeat > 0) {
        AllocBuffer(nRepeat);
        memset(m_pchData, (unsigned char)ch, (size_t)nRepeat);
        SetLength(nRepeat);
    }
}

// A pointer whose high word is zero is not text but a resource number, as made by
// MAKEINTRESOURCE(100), and goes to LoadString. NULL gives an empty string.
CString::CString(LPCSTR lpsz) : CString()
{
    if (lpsz != NULL && HIWORD((DWORD_PTR)lpsz) == 0)
        LoadString(LOWORD((DWORD_PTR)lpsz));
    else
        AssignCopy(lpsz, SafeLength(lpsz));
}

// The length decides, so lpch needs no NUL but must have nLength readable bytes.
CString::CString(LPCSTR lpch, int nLength) : CString()
{
    if (lpch != NULL && nLength > 0)
        AssignCopy(lpch, nLength);
}

CString::CString(const unsigned char* psz) : CString(reinterpret_cast<LPCSTR>(psz))
{
}

CString::CString(LPCWSTR lpsz) : CString()
{
    if (lpsz != NULL)
        AssignWide(lpsz, lstrlenW(lpsz));
}

CString::CString(LPCWSTR lpch, int nLength) : CString()
{
    AssignWide(lpch, nLength);
}

CString::~CString()
{
    if (m_nAllocLength > 0)
        free(m_pchData);
}

// ---- Attributes -----------------------------------------------------------------------------

void CString::Empty()
{
    // The buffer goes too, so a pointer taken earlier from GetBuffer is no longer valid.
    FreeData();
}

TCHAR CString::GetAt(int nIndex) const
{
    ASSERT(nIndex >= 0 && nIndex < m_nDataLength);
    // The offset just behind the text passes this test and yields the terminating NUL.
    if (nIndex < 0 || nIndex > m_nDataLength)
        return '\0';
    return m_pchData[nIndex];
}

void CString::SetAt(int nIndex, TCHAR ch)
{
    ASSERT(nIndex >= 0 && nIndex < m_nDataLength);
    // An empty string has no valid index, so its static text is never written here.
    if (nIndex < 0 || nIndex >= m_nDataLength)
        return;
    m_pchData[nIndex] = ch;
}

// ---- Assignment and concatenation -------------------------------------------------------------

const CString& CString::operator=(const CString& stringSrc)
{
    if (this != &stringSrc)
        AssignCopy(stringSrc.m_pchData, stringSrc.m_nDataLength);
    return *this;
}

const CString& CString::operator=(CString&& stringSrc) noexcept
{
    // Without this test a move onto itself would free the buffer and go on using it.
    if (this != &stringSrc) {
        if (m_nAllocLength > 0)
            free(m_pchData);
        m_pchData = stringSrc.m_pchData;
        m_nDataLength = stringSrc.m_nDataLength;
        m_nAllocLength = stringSrc.m_nAllocLength;
        stringSrc.m_pchData = const_cast<LPTSTR>(s_emptyText);
        stringSrc.m_nDataLength = 0;
        stringSrc.m_nAllocLength = 0;
    }
    return *this;
}

const CString& CString::operator=(TCHAR ch)
{
    AssignCopy(&ch, 1);
    return *this;
}

// Any lpsz other than NULL is read as text; unlike the constructor, this does not recognise
// resource numbers.
const CString& CString::operator=(LPCSTR lpsz)
{
    AssignCopy(lpsz, SafeLength(lpsz));
    return *this;
}

const CString& CString::operator=(LPCWSTR lpsz)
{
    AssignWide(lpsz, lpsz != NULL ? lstrlenW(lpsz) : 0);
    return *this;
}

const CString& CString::operator=(const unsigned char* psz)
{
    return *this = reinterpret_cast<LPCSTR>(psz);
}

const CString& CString::operator+=(const CString& string)
{
    ConcatInPlace(string.m_pchData, string.m_nDataLength);
    return *this;
}

const CString& CString::operator+=(TCHAR ch)
{
    ConcatInPlace(&ch, 1);
    return *this;
}

const CString& CString::operator+=(LPCTSTR lpsz)
{
    ConcatInPlace(lpsz, SafeLength(lpsz));
    return *this;
}

namespace {
// Lengths travel with the pointers, so embedded NUL bytes of a CString operand survive, and a NULL
// operand of length 0 adds nothing.
CString Join(LPCTSTR a, int na, LPCTSTR b, int nb)
{
    CString result(a, na);
    result += CString(b, nb);
    return result;
}
} // namespace

CString AFXAPI operator+(const CString& string1, const CString& string2)
{
    return Join(string1, string1.GetLength(), string2, string2.GetLength());
}

CString AFXAPI operator+(const CString& string, TCHAR ch)
{
    return Join(string, string.GetLength(), &ch, 1);
}

CString AFXAPI operator+(TCHAR ch, const CString& string)
{
    return Join(&ch, 1, string, string.GetLength());
}

CString AFXAPI operator+(const CString& string, LPCTSTR lpsz)
{
    return Join(string, string.GetLength(), lpsz, SafeLength(lpsz));
}

CString AFXAPI operator+(LPCTSTR lpsz, const CString& string)
{
    return Join(lpsz, SafeLength(lpsz), string, string.GetLength());
}

// ---- Comparison -------------------------------------------------------------------------------

int CString::Compare(LPCTSTR lpsz) const
{
    // NULL compares like the empty text. strcmp stops at the first NUL, so bytes behind an
    // embedded one do not count.
    return ClampSign(strcmp(m_pchData, lpsz != NULL ? lpsz : ""));
}

// Walks both texts in step and compares folded bytes as unsigned values, without the locale. For
// "ABC" against "abd" the first two pairs are equal, then 'c' is less than 'd' and the result is
// -1.
int CString::CompareNoCase(LPCTSTR lpsz) const
{
    const char* a = m_pchData;
    const char* b = lpsz != NULL ? lpsz : "";
    bool trailA = false, trailB = false;
    for (;; ++a, ++b) {
        unsigned char ca = (unsigned char)FoldLower(*a, trailA);
        unsigned char cb = (unsigned char)FoldLower(*b, trailB);
        if (ca != cb)
            return ca < cb ? -1 : 1;
        if (ca == 0)
            return 0;
        // The next byte is a trail only if this one is a lead byte and not itself a trail; trail
        // bytes can have values from the lead range.
        trailA = !trailA && IsLeadByte((unsigned char)*a);
        trailB = !trailB && IsLeadByte((unsigned char)*b);
    }
}

int CString::Collate(LPCTSTR lpsz) const
{
    // CompareStringA answers 1, 2 or 3 for less, equal and greater; taking away 2 gives -1, 0 or
    // 1.
    return CompareStringA(LOCALE_USER_DEFAULT, 0, m_pchData, -1, lpsz != NULL ? lpsz : "", -1) - 2;
}

int CString::CollateNoCase(LPCTSTR lpsz) const
{
    return CompareStringA(LOCALE_USER_DEFAULT, NORM_IGNORECASE, m_pchData, -1,
                          lpsz != NULL ? lpsz : "", -1) - 2;
}

// The third form compares the other way round, so its relation is mirrored.
BOOL AFXAPI operator==(const CString& s1, const CString& s2) { return s1.Compare(s2) == 0; }
BOOL AFXAPI operator==(const CString& s1, LPCTSTR s2) { return s1.Compare(s2) == 0; }
BOOL AFXAPI operator==(LPCTSTR s1, const CString& s2) { return s2.Compare(s1) == 0; }
BOOL AFXAPI operator!=(const CString& s1, const CString& s2) { return s1.Compare(s2) != 0; }
BOOL AFXAPI operator!=(const CString& s1, LPCTSTR s2) { return s1.Compare(s2) != 0; }
BOOL AFXAPI operator!=(LPCTSTR s1, const CString& s2) { return s2.Compare(s1) != 0; }
BOOL AFXAPI operator<(const CString& s1, const CString& s2) { return s1.Compare(s2) < 0; }
BOOL AFXAPI operator<(const CString& s1, LPCTSTR s2) { return s1.Compare(s2) < 0; }
// For "a" < s with s holding "b", s.Compare("a") is 1, so the test for a positive result gives
// TRUE.
BOOL AFXAPI operator<(LPCTSTR s1, const CString& s2) { return s2.Compare(s1) > 0; }
BOOL AFXAPI operator>(const CString& s1, const CString& s2) { return s1.Compare(s2) > 0; }
BOOL AFXAPI operator>(const CString& s1, LPCTSTR s2) { return s1.Compare(s2) > 0; }
BOOL AFXAPI operator>(LPCTSTR s1, const CString& s2) { return s2.Compare(s1) < 0; }
BOOL AFXAPI operator<=(const CString& s1, const CString& s2) { return s1.Compare(s2) <= 0; }
BOOL AFXAPI operator<=(const CString& s1, LPCTSTR s2) { return s1.Compare(s2) <= 0; }
BOOL AFXAPI operator<=(LPCTSTR s1, const CString& s2) { return s2.Compare(s1) >= 0; }
BOOL AFXAPI operator>=(const CString& s1, const CString& s2) { return s1.Compare(s2) >= 0; }
BOOL AFXAPI operator>=(const CString& s1, LPCTSTR s2) { return s1.Compare(s2) >= 0; }
BOOL AFXAPI operator>=(LPCTSTR s1, const CString& s2) { return s2.Compare(s1) <= 0; }

// ---- Character helpers ------------------------------------------------------------------------

// Bytes of the character starting at nIndex: 2 for a lead byte with a trail, else 1.
int CString::CharLen(int nIndex) const
{
    // A lead byte alone at the end counts as one byte, so stepping by CharLen never passes
    // m_nDataLength.
    return (IsLeadByte((unsigned char)m_pchData[nIndex]) && nIndex + 1 < m_nDataLength) ? 2 : 1;
}

// Is the character at nIndex one of the characters of lpszSet (whole characters compared)?
bool CString::CharInSet(int nIndex, LPCTSTR lpszSet) const
{
    if (lpszSet == NULL)
        return false;
    int n = CharLen(nIndex);
    for (const char* p = lpszSet; *p != '\0';) {
        // The set is stepped in whole characters as well, or the trail byte of one entry could
        // match a one-byte character.
        int m = (IsLeadByte((unsigned char)p[0]) && p[1] != '\0') ? 2 : 1;
        if (m == n && memcmp(p, m_pchData + nIndex, (size_t)n) == 0)
            return true;
        p += m;
    }
    return false;
}

// Returns the first character boundary at or after nStart where the bytes match, or -1. In the
// bytes 0x81 0x41 0x41 a search for "A" gives 2, because offset 1 is a trail byte. An empty
// pattern matches at the first boundary reached, even at the end of the text.
int CString::FindBytes(const char* pat, int patLen, int nStart) const
{
    if (nStart < 0)
        nStart = 0;
    if (nStart > m_nDataLength)
        return -1;
    // Starts at 0 even for a large nStart, because boundaries are known only by walking from the
    // start.
    for (int i = 0; i <= m_nDataLength - patLen; i += CharLen(i)) {
        if (i >= nStart && memcmp(m_pchData + i, pat, (size_t)patLen) == 0)
            return i;
        if (i == m_nDataLength)
            break;
    }
    return -1;
}

// ---- Extraction -------------------------------------------------------------------------------

CString CString::Mid(int nFirst, int nCount) const
{
    if (nFirst < 0)
        nFirst = 0;
    if (nCount < 0)
        nCount = 0;
    if (nFirst > m_nDataLength)
        nFirst = m_nDataLength;
    // nFirst is within the text by now, so the difference is not negative and no sum can overflow.
    // In "abcdef", Mid(4, 10) ends up with offset 4 and count 2, which gives "ef".
    if (nCount > m_nDataLength - nFirst)
        nCount = m_nDataLength - nFirst;
    return CString(m_pchData + nFirst, nCount);
}

CString CString::Mid(int nFirst) const
{
    // The whole length is at least as much as is left from nFirst, and the other Mid cuts it down
    // to the rest.
    return Mid(nFirst, m_nDataLength);
}

CString CString::Left(int nCount) const
{
    return Mid(0, nCount);
}

// Counts bytes and not characters, so the cut can fall between a lead byte and its trail.
CString CString::Right(int nCount) const
{
    if (nCount < 0)
        nCount = 0;
    if (nCount > m_nDataLength)
        nCount = m_nDataLength;
    return CString(m_pchData + m_nDataLength - nCount, nCount);
}

// Returns the longest beginning made up of the set's characters. A NULL set contains nothing, so
// the result is empty, while SpanExcluding then returns the whole text.
CString CString::SpanIncluding(LPCTSTR lpszCharSet) const
{
    int i = 0;
    while (i < m_nDataLength && CharInSet(i, lpszCharSet))
        i += CharLen(i);
    return Left(i);
}

CString CString::SpanExcluding(LPCTSTR lpszCharSet) const
{
    int i = 0;
    while (i < m_nDataLength && !CharInSet(i, lpszCharSet))
        i += CharLen(i);
    return Left(i);
}

// ---- Changes in place -------------------------------------------------------------------------

void CString::MakeUpper()
{
    for (int i = 0; i < m_nDataLength;) {
        int n = CharLen(i);
        // The trail byte of a pair such as 0x81 0x61 has the code of 'a' but belongs to another
        // character, so only one-byte characters change. Letters outside ASCII keep their case.
        if (n == 1 && m_pchData[i] >= 'a' && m_pchData[i] <= 'z')
            m_pchData[i] = char(m_pchData[i] - ('a' - 'A'));
        i += n;
    }
}

void CString::MakeLower()
{
    for (int i = 0; i < m_nDataLength;) {
        int n = CharLen(i);
        if (n == 1 && m_pchData[i] >= 'A' && m_pchData[i] <= 'Z')
            m_pchData[i] = char(m_pchData[i] + ('a' - 'A'));
        i += n;
    }
}

// Turns round the order of the characters but keeps the bytes of each: 'A', 0x81 0x41, 'B' becomes
// 'B', 0x81 0x41, 'A'. The new buffer is filled from the back, with out going from 4 to 3, 1 and
// 0.
void CString::MakeReverse()
{
    if (m_nDataLength < 2)
        return;
    CString fresh;
    fresh.AllocBuffer(m_nDataLength);
    int out = m_nDataLength;
    for (int i = 0; i < m_nDataLength;) {
        int n = CharLen(i);
        out -= n;
        memcpy(fresh.m_pchData + out, m_pchData + i, (size_t)n);
        i += n;
    }
    fresh.SetLength(m_nDataLength);
    *this = static_cast<CString&&>(fresh);
}

// Works in place, since one byte replaces one byte. Equal arguments return 0 even if the character
// occurs.
int CString::Replace(TCHAR chOld, TCHAR chNew)
{
    int count = 0;
    if (chOld == chNew)
        return 0;
    for (int i = 0; i < m_nDataLength;) {
        int n = CharLen(i);
        if (n == 1 && m_pchData[i] == chOld) {
            m_pchData[i] = chNew;
            ++count;
        }
        i += n;
    }
    return count;
}

// Builds the result apart, so both arguments may point into this string, and inserted text is not
// searched again. With "aXbX", "X" and "yy", the match at 1 adds "a" and "yy" and sets copied to
// 2; the match at 3 adds "b" and "yy". The result is "ayybyy" and the count 2.
int CString::Replace(LPCTSTR lpszOld, LPCTSTR lpszNew)
{
    int oldLen = SafeLength(lpszOld);
    if (oldLen == 0)
        return 0;
    int newLen = SafeLength(lpszNew);
    int count = 0;
    CString result;
    int copied = 0;
    for (int i = 0; i <= m_nDataLength - oldLen;) {
        if (memcmp(m_pchData + i, lpszOld, (size_t)oldLen) == 0) {
            // copied is the start of the text not yet taken over; everything from there to the
            // match goes across in one piece.
            result.ConcatInPlace(m_pchData + copied, i - copied);
            result.ConcatInPlace(lpszNew, newLen);
            i += oldLen;
            copied = i;
            ++count;
        } else {
            i += CharLen(i);
        }
    }
    // Without a match the string keeps its buffer and contents.
    if (count == 0)
        return 0;
    result.ConcatInPlace(m_pchData + copied, m_nDataLength - copied);
    *this = static_cast<CString&&>(result);
    return count;
}

// Closes the gaps in place: out never passes i, so kept characters move only to the left. Removing
// '-' from "a-b-c" leaves out at 3 and returns 2.
int CString::Remove(TCHAR chRemove)
{
    int out = 0;
    for (int i = 0; i < m_nDataLength;) {
        int n = CharLen(i);
        if (!(n == 1 && m_pchData[i] == chRemove)) {
            memmove(m_pchData + out, m_pchData + i, (size_t)n);
            out += n;
        }
        i += n;
    }
    int removed = m_nDataLength - out;
    // The test also keeps SetLength away from the static empty text.
    if (removed > 0)
        SetLength(out);
    return removed;
}

// A NUL character inserts nothing, because the other Insert measures its text up to the first NUL.
int CString::Insert(int nIndex, TCHAR ch)
{
    CString one(&ch, 1);
    return Insert(nIndex, one);
}

// Positions outside the text are moved to its start or end. The result is built apart, so pstr may
// point into this string. Inserting "xy" at 1 in "abc" gives "axybc" and returns the new length,
// 5.
int CString::Insert(int nIndex, LPCTSTR pstr)
{
    int n = SafeLength(pstr);
    if (n == 0)
        return m_nDataLength;
    if (nIndex < 0)
        nIndex = 0;
    if (nIndex > m_nDataLength)
        nIndex = m_nDataLength;
    CString result(m_pchData, nIndex);
    result.ConcatInPlace(pstr, n);
    result.ConcatInPlace(m_pchData + nIndex, m_nDataLength - nIndex);
    *this = static_cast<CString&&>(result);
    return m_nDataLength;
}

int CString::Delete(int nIndex, int nCount)
{
    if (nIndex < 0)
        nIndex = 0;
    if (nCount > 0 && nIndex < m_nDataLength) {
        // Cuts the count to what is left, so that a very large nCount deletes everything from
        // nIndex on.
        if (nCount > m_nDataLength - nIndex)
            nCount = m_nDataLength - nIndex;
        memmove(m_pchData + nIndex, m_pchData + nIndex + nCount,
                (size_t)(m_nDataLength - nIndex - nCount));
        SetLength(m_nDataLength - nCount);
    }
    return m_nDataLength;
}

// What a trim removes: white space (kind 0), one character (1), or a set's characters (2).
bool CString::TrimMatch(int nIndex, int kind, TCHAR chTarget, LPCTSTR lpszTargets) const
{
    if (kind == 2)
        return CharInSet(nIndex, lpszTargets);
    // A two-byte character is neither white space nor the single chTarget; only a set can name it.
    if (CharLen(nIndex) != 1)
        return false;
    return kind == 0 ? IsSpace((unsigned char)m_pchData[nIndex]) : m_pchData[nIndex] == chTarget;
}

void CString::TrimRightBy(int kind, TCHAR chTarget, LPCTSTR lpszTargets)
{
    // Walk forwards: only then are the character boundaries known.
    int trailStart = -1;
    // trailStart is where the current run of matches began, and a character that does not match
    // resets it. For "a b" followed by two blanks it becomes 1, then -1 at 'b', then 3, and the
    // text is cut to 3 bytes.
    for (int i = 0; i < m_nDataLength; i += CharLen(i)) {
        if (!TrimMatch(i, kind, chTarget, lpszTargets))
            trailStart = -1;
        else if (trailStart < 0)
            trailStart = i;
    }
    // A value of -1 means that nothing at the end matched or the string is empty; then nothing is
    // written.
    if (trailStart >= 0)
        SetLength(trailStart);
}

void CString::TrimLeftBy(int kind, TCHAR chTarget, LPCTSTR lpszTargets)
{
    int i = 0;
    while (i < m_nDataLength && TrimMatch(i, kind, chTarget, lpszTargets))
        i += CharLen(i);
    // When nothing matched, i is 0 and Delete changes nothing.
    Delete(0, i);
}

void CString::TrimRight() { TrimRightBy(0, '\0', NULL); }
void CString::TrimRight(TCHAR chTarget) { TrimRightBy(1, chTarget, NULL); }
void CString::TrimRight(LPCTSTR lpszTargets) { TrimRightBy(2, '\0', lpszTargets); }
void CString::TrimLeft() { TrimLeftBy(0, '\0', NULL); }
void CString::TrimLeft(TCHAR chTarget) { TrimLeftBy(1, chTarget, NULL); }
void CString::TrimLeft(LPCTSTR lpszTargets) { TrimLeftBy(2, '\0', lpszTargets); }

// ---- Searching --------------------------------------------------------------------------------

int CString::Find(TCHAR ch) const
{
    return Find(ch, 0);
}

int CString::Find(TCHAR ch, int nStart) const
{
    if (nStart < 0)
        nStart = 0;
    // No character starts at the end, so that offset fails here, while FindBytes accepts it for an
    // empty pattern.
    if (nStart >= m_nDataLength)
        return -1;
    for (int i = 0; i < m_nDataLength; i += CharLen(i)) {
        if (i >= nStart && CharLen(i) == 1 && m_pchData[i] == ch)
            return i;
    }
    return -1;
}

int CString::Find(LPCTSTR lpszSub) const
{
    return Find(lpszSub, 0);
}

int CString::Find(LPCTSTR lpszSub, int nStart) const
{
    // NULL is searched for as the empty text, so memcmp never gets a null pointer.
    return FindBytes(lpszSub != NULL ? lpszSub : "", SafeLength(lpszSub), nStart);
}

// Walks forwards and keeps the last match, because from the back a trail byte cannot be told from
// a one-byte character.
int CString::ReverseFind(TCHAR ch) const
{
    int found = -1;
    for (int i = 0; i < m_nDataLength; i += CharLen(i)) {
        if (CharLen(i) == 1 && m_pchData[i] == ch)
            found = i;
    }
    return found;
}

int CString::FindOneOf(LPCTSTR lpszCharSet) const
{
    for (int i = 0; i < m_nDataLength; i += CharLen(i)) {
        if (CharInSet(i, lpszCharSet))
            return i;
    }
    return -1;
}

// ---- Formatting -------------------------------------------------------------------------------

void AFX_CDECL CString::Format(LPCTSTR lpszFormat, ...)
{
    va_list args;
    va_start(args, lpszFormat);
    FormatV(lpszFormat, args);
    va_end(args);
}

// If the resource cannot be loaded, the format is empty and so is the result.
void AFX_CDECL CString::Format(UINT nFormatID, ...)
{
    CString format;
    format.LoadString(nFormatID);
    va_list args;
    va_start(args, nFormatID);
    FormatV(format, args);
    va_end(args);
}

void CString::FormatV(LPCTSTR lpszFormat, va_list argList)
{
    if (lpszFormat == NULL) {
        Empty();
        return;
    }
    // vsnprintf uses up the list it is given, so measuring and writing each take their own copy of
    // argList.
    va_list measure;
    va_copy(measure, argList);
    int n = vsnprintf(NULL, 0, lpszFormat, measure);
    va_end(measure);
    // A negative count is a formatting error and 0 an empty result; both leave the string empty.
    if (n <= 0) {
        Empty();
        return;
    }
    // The old text stays until the new one is written, so an argument may point at it, as in
    // s.Format("%s!", (LPCTSTR)s).
    CString fresh;
    fresh.AllocBuffer(n);
    va_list write;
    va_copy(write, argList);
    // The count has no NUL in it: "%d-%d" with 12 and 7 measures 4 and needs 5 bytes.
    vsnprintf(fresh.m_pchData, (size_t)n + 1, lpszFormat, write);
    va_end(write);
    fresh.SetLength(n);
    *this = static_cast<CString&&>(fresh);
}

// ---- Resources --------------------------------------------------------------------------------

BOOL CString::LoadString(UINT nID)
{
    LPCWSTR text = NULL;
    int length = 0;
    // A resource that is missing and one that is empty both leave the string empty and return
    // FALSE.
    if (!AfxGetStringResource(nID, &text, &length) || length == 0) {
        Empty();
        return FALSE;
    }
    // Passed with its length, because string resources are counted and need not end in a NUL.
    AssignWide(text, length);
    return !IsEmpty();
}

// ---- Direct buffer access ---------------------------------------------------------------------

LPTSTR CString::GetBuffer(int nMinBufLength)
{
    if (nMinBufLength < 0)
        nMinBufLength = 0;
    if (m_nAllocLength == 0 || nMinBufLength > m_nAllocLength) {
        int keep = m_nDataLength;
        CString fresh;
        fresh.AllocBuffer(nMinBufLength > keep ? nMinBufLength : keep);
        // The extra byte brings the NUL along, so the new buffer holds a valid string before the
        // caller writes to it.
        memcpy(fresh.m_pchData, m_pchData, (size_t)keep + 1);
        fresh.m_nDataLength = keep;
        *this = static_cast<CString&&>(fresh);
    }
    // The stored length is still the old one; after writing, the caller sets it with
    // ReleaseBuffer. A later change to the string may free this buffer.
    return m_pchData;
}

// The length is set at once, so no ReleaseBuffer is needed, but bytes beyond the old text are
// undefined until the caller fills them.
LPTSTR CString::GetBufferSetLength(int nNewLength)
{
    if (nNewLength < 0)
        nNewLength = 0;
    GetBuffer(nNewLength);
    SetLength(nNewLength);
    return m_pchData;
}

void CString::ReleaseBuffer(int nNewLength)
{
    if (m_nAllocLength == 0)
        return;  // never handed out a buffer: still the empty text
    // Here the text is measured up to its first NUL. The bound stops the search at the end of the
    // buffer if the caller wrote none.
    if (nNewLength < 0)
        nNewLength = (int)strnlen(m_pchData, (size_t)m_nAllocLength);
    if (nNewLength > m_nAllocLength)
        nNewLength = m_nAllocLength;
    SetLength(nNewLength);
}

// Copies the text into a buffer of its exact size and frees the larger one, so pointers into the
// old buffer become invalid.
void CString::FreeExtra()
{
    if (m_nAllocLength > m_nDataLength) {
        if (m_nDataLength == 0) {
            FreeData();
            return;
        }
        CString fresh(m_pchData, m_nDataLength);
        *this = static_cast<CString&&>(fresh);
    }
}

LPTSTR CString::LockBuffer()
{
    return GetBuffer(0);
}

void CString::UnlockBuffer()
{
    // Buffers are never shared, so there is nothing to release.
}

// Converts by length, so embedded NUL bytes are kept. The caller owns the result and frees it with
// SysFreeString. An empty string gives an allocated BSTR of length 0, as a NULL result is treated
// as lack of memory.
BSTR CString::AllocSysString() const
{
    int n = MultiByteToWideChar(CP_ACP, 0, m_pchData, m_nDataLength, NULL, 0);
    BSTR result = SysAllocStringLen(NULL, (UINT)(n > 0 ? n : 0));
    if (result == NULL)
        AfxThrowMemoryException();
    if (n > 0)
        MultiByteToWideChar(CP_ACP, 0, m_pchData, m_nDataLength, result, n);
    return result;
}
