// CODEditText: editing rules of the single-line edit over double-byte text.
#include "ODEditText.h"

#include <string.h>

namespace {

// Edits a byte string in which a character takes one or two bytes, keeping caret and selection on
// character boundaries. Typed bytes and pasted text end up in Insert, which first removes the
// selection through DeleteSel; the movement keys go through MoveTo. The selection is a left end, a
// signed length and an anchor, and every change of text leaves it cleared. Positions from outside
// are rounded by scanning from the start, since a trail byte can look like a plain letter.
bool IsLead(unsigned char c) { return c >= 0x80; }
bool IsTrail(unsigned char c) { return c >= 0x40 && c != 0x7F && c != 0xFF; }
bool IsPrintable(unsigned char c) { return c >= 0x20 && c != 0x7F; }

}  // namespace

CODEditText::CODEditText() : m_caret(0), m_selStart(-1), m_selAnchor(-1), m_selLength(0), m_pendingLead(0) {}

int CODEditText::CharLength(int pos) const
{
    if (pos < 0 || pos >= Length())
        return 0;
    // A lone lead byte at the end counts as 1, so scanning loops still advance; 0 comes back only
    // outside the text.
    return IsLead((unsigned char)m_text[pos]) && pos + 1 < Length() ? 2 : 1;
}

int CODEditText::PrevBoundary(int pos) const
{
    int last = 0;
    // With bytes B0 A1 41 and pos 3, i visits 0 and 2, so the result is 2.
    for (int i = 0; i < pos && i < Length(); i += CharLength(i))
        last = i;
    return last;
}

int CODEditText::Boundary(int pos) const
{
    if (pos <= 0)
        return 0;
    if (pos >= Length())
        return Length();
    int i = 0;
    // Ends before the text does, because pos is below Length() here and each step is at least 1.
    while (i + CharLength(i) <= pos)
        i += CharLength(i);
    return i;
}

int CODEditText::NextBoundary(int pos) const
{
    int b = Boundary(pos);
    // Past the end, b is Length() and CharLength gives 0, so the result stays at the end.
    return b < pos ? b + CharLength(b) : b;
}

void CODEditText::SetText(const char* text)
{
    std::string t = text ? text : "";
    // Only the ends are trimmed: "\r\nab\ncd\r\n" becomes "ab\ncd".
    size_t first = t.find_first_not_of("\r\n");
    if (first == std::string::npos)
        t.clear();
    else
        t = t.substr(first, t.find_last_not_of("\r\n") - first + 1);
    m_text = t;
    ClearSel();
    m_caret = Length();
    m_pendingLead = 0;
}

void CODEditText::ClearSel()
{
    m_selStart = -1;
    m_selAnchor = -1;
    m_selLength = 0;
}

void CODEditText::SetSel(int start, int end)
{
    if (start < 0) {
        ClearSel();
        return;
    }
    int n = Length();
    int s = Boundary(start > n ? n : start);
    // end is inclusive, hence the + 1. With bytes 41 B0 A1 42, start 1 and end 1 give s = 1 and e
    // = 3, taking the whole pair.
    int e = end < 0 || end + 1 > n ? n : NextBoundary(end + 1);
    if (e < s)
        e = s;
    m_selStart = s;
    m_selAnchor = s;
    m_selLength = e - s;
    m_caret = e;
}

std::string CODEditText::SelText() const
{
    if (!HasSel())
        return std::string();
    int len = m_selLength < 0 ? -m_selLength : m_selLength;
    return m_text.substr(m_selStart, len);
}

bool CODEditText::DeleteSel()
{
    if (!HasSel()) {
        // An empty selection can still hold an anchor; dropping it makes the next extension start
        // at the caret.
        ClearSel();
        return false;
    }
    int len = m_selLength < 0 ? -m_selLength : m_selLength;
    m_text.erase(m_selStart, len);
    m_caret = m_selStart;
    ClearSel();
    return true;
}

bool CODEditText::Backspace()
{
    if (HasSel())
        return DeleteSel();
    ClearSel();
    if (m_caret <= 0)
        return false;
    int from = PrevBoundary(m_caret);
    m_text.erase(from, m_caret - from);
    m_caret = from;
    return true;
}

bool CODEditText::Delete()
{
    if (HasSel())
        return DeleteSel();
    ClearSel();
    if (m_caret >= Length())
        return false;
    m_text.erase(m_caret, CharLength(m_caret));
    return true;
}

// pos must already be a boundary. Extending from caret 4 to 3 sets anchor 4, length -1 and start
// 3; going on to 5 gives length 1 and start 4, as the anchor stays put.
void CODEditText::MoveTo(int pos, bool extend)
{
    if (extend) {
        if (m_selAnchor < 0)
            m_selAnchor = m_caret;
        m_caret = pos;
        m_selLength = pos - m_selAnchor;
        m_selStart = m_selLength < 0 ? pos : m_selAnchor;
    } else {
        m_caret = pos;
        ClearSel();
    }
}

void CODEditText::Home(bool extend) { MoveTo(0, extend); }
void CODEditText::End(bool extend) { MoveTo(Length(), extend); }
void CODEditText::Left(bool extend) { MoveTo(m_caret > 0 ? PrevBoundary(m_caret) : 0, extend); }
void CODEditText::Right(bool extend)
{
    MoveTo(m_caret < Length() ? m_caret + CharLength(m_caret) : Length(), extend);
}

void CODEditText::PlaceCaret(int pos)
{
    ClearSel();
    m_caret = Boundary(pos);
}

void CODEditText::DragTo(int origin, int pos)
{
    origin = Boundary(origin);
    pos = Boundary(pos);
    m_selStart = pos < origin ? pos : origin;
    m_selLength = pos - origin;
    m_selAnchor = origin;
    m_caret = pos;
}

bool CODEditText::TypeByte(unsigned char byte, int flags)
{
    if (m_pendingLead) {
        unsigned char lead = m_pendingLead;
        m_pendingLead = 0;
        // A trail byte is taken before the filters below, since it may equal a letter. After B0,
        // byte 41 completes a pair, while 35 drops the lead and is then handled as an ordinary
        // '5'.
        if (IsTrail(byte)) {
            char pair[2] = {(char)lead, (char)byte};
            return Insert(std::string(pair, 2));
        }
    }
    if (byte == '\r' || byte == '\n')
        return false;
    if ((flags & CHAR_NUMBER) && !(byte >= '0' && byte <= '9') && byte != '-')
        return false;
    if (byte < 129 && !IsPrintable(byte))
        return false;
    if (IsLead(byte)) {
        m_pendingLead = byte;
        return false;
    }
    return Insert(std::string(1, (char)byte));
}

std::string CODEditText::ClipboardText(const void* block, size_t size)
{
    if (!block)
        return std::string();
    const char* p = (const char*)block;
    // The search is bounded by size, so a block without a NUL is not read past its end.
    const void* nul = memchr(p, 0, size);
    std::string t(p, nul ? (const char*)nul - p : size);
    size_t i = 0;
    while (i < t.size()) {
        if (IsLead((unsigned char)t[i])) {
            if (i + 1 >= t.size()) {
                t.erase(i);
                break;
            }
            i += 2;
        } else {
            i++;
        }
    }
    return t;
}

bool CODEditText::Insert(const std::string& text)
{
    // Must come first: it moves the caret to the start of the removed selection, where the text
    // goes in. Empty text still reports true if a selection was removed.
    bool changed = DeleteSel();
    if (text.empty())
        return changed;
    m_text.insert(m_caret, text);
    m_caret += (int)text.size();
    return true;
}
