// CODEditText: the text, caret and selection of the single-line edit, as bytes of the
// double-byte code page. A byte of 0x80 or more starts a two-byte character whose trail byte
// may be 0x40-0x7E as well; character boundaries are always found by scanning from the start,
// so the caret never lands inside a character.
#pragma once

#include <stddef.h>

#include <string>

class CODEditText
{
public:
    CODEditText();

    const std::string& Text() const { return m_text; }
    int Length() const { return (int)m_text.size(); }
    int Caret() const { return m_caret; }
    int SelStart() const { return m_selStart; }
    int SelAnchor() const { return m_selAnchor; }
    int SelLength() const { return m_selLength; }  // negative when extended left of the anchor
    bool HasSel() const { return m_selStart >= 0 && m_selLength != 0; }
    bool HasPendingLead() const { return m_pendingLead != 0; }

    // Bytes of the character starting at pos (1 or 2; 1 for a lone lead byte at the end).
    int CharLength(int pos) const;
    // The start of the character before pos (0 at the start).
    int PrevBoundary(int pos) const;
    // The first boundary at or after pos.
    int NextBoundary(int pos) const;
    // pos moved back to the start of the character holding it.
    int Boundary(int pos) const;

    // The whole text; selection cleared, carriage returns and line feeds trimmed from both
    // ends, caret at the end, any pending lead byte dropped.
    void SetText(const char* text);
    void ClearSel();
    // start -1 clears; otherwise start..end inclusive (end -1: to the end), cut at the text's
    // end and widened to whole characters; the caret goes to the far end.
    void SetSel(int start, int end);
    void SelectAll() { SetSel(0, -1); }
    std::string SelText() const;
    // Each returns true when the text changed.
    bool DeleteSel();
    bool Backspace();
    bool Delete();
    // Caret movement; with extend the selection runs from the anchor to the new caret.
    void Home(bool extend);
    void End(bool extend);
    void Left(bool extend);
    void Right(bool extend);
    // Caret placed by the mouse (moved to a boundary); selection cleared.
    void PlaceCaret(int pos);
    // The mouse dragged from origin to pos.
    void DragTo(int origin, int pos);

    enum { CHAR_NUMBER = 1 };
    // A typed byte. A lead byte waits for its trail byte and both go in at once; a byte that
    // cannot be a trail byte drops the waiting lead. Enter, control characters and (with
    // CHAR_NUMBER) anything but digits and '-' are refused. True when the text changed.
    bool TypeByte(unsigned char byte, int flags);
    void DropPendingLead() { m_pendingLead = 0; }

    // Text from a clipboard block of size bytes: up to its first NUL (or all of it when it has
    // none), less a trailing lone lead byte.
    static std::string ClipboardText(const void* block, size_t size);
    // Replaces the selection by text and puts the caret behind it. True when the text changed.
    bool Insert(const std::string& text);

private:
    void MoveTo(int pos, bool extend);

    std::string m_text;
    int m_caret;
    int m_selStart;
    int m_selAnchor;
    int m_selLength;
    unsigned char m_pendingLead;
};
