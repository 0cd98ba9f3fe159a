// Helpers of the window tests: in-memory dialog templates, draining the message queue, and a
// call log that prints both columns when it differs from the expected one.
#pragma once

#include <afxwin.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Builds a DLGTEMPLATE (or with ex a DLGTEMPLATEEX) with its items in memory (DWORD-aligned
// records, UTF-16 texts).
class DlgTemplate {
 public:
  DlgTemplate(DWORD style, short cx, short cy, const wchar_t* title = L"", bool ex = false)
      : m_ex(ex) {
    if (ex) {
      Word(1);         // version
      Word(0xFFFF);    // signature
      Dword(0);        // help id
      Dword(0);        // extended style
      Dword(style | DS_SETFONT);
    } else {
      Dword(style | DS_SETFONT);
      Dword(0);        // extended style
    }
    m_countAt = m_bytes.size();
    Word(0);           // item count, patched by Add
    Word(0);           // x
    Word(0);           // y
    Word(static_cast<WORD>(cx));
    Word(static_cast<WORD>(cy));
    Word(0);           // no menu
    Word(0);           // standard dialog class
    Text(title);
    Word(9);           // point size of the font
    if (ex) {
      Word(FW_NORMAL);
      Word(0);         // not italic, default character set
    }
    Text(L"SimSun");
  }
  // cls: 0x80 button, 0x81 edit, 0x82 static, 0x83 list box, 0x85 combo box.
  DlgTemplate& Add(WORD id, WORD cls, DWORD style, short x, short y, short cx, short cy,
                   const wchar_t* text = L"") {
    ItemHeader(id, style, x, y, cx, cy);
    Word(0xFFFF);
    Word(cls);
    return ItemEnd(text);
  }
  // An item of a window class given by name (an ActiveX control's "{clsid}").
  DlgTemplate& Add(WORD id, const wchar_t* cls, DWORD style, short x, short y, short cx,
                   short cy, const wchar_t* text = L"") {
    ItemHeader(id, style, x, y, cx, cy);
    Text(cls);
    return ItemEnd(text);
  }
  size_t Size() const { return m_bytes.size(); }  // bytes of the template, unpadded
  LPCDLGTEMPLATE Get() {
    m_aligned.assign((m_bytes.size() + 3) / 4, 0);
    memcpy(m_aligned.data(), m_bytes.data(), m_bytes.size());
    return reinterpret_cast<LPCDLGTEMPLATE>(m_aligned.data());
  }

 private:
  void ItemHeader(WORD id, DWORD style, short x, short y, short cx, short cy) {
    Align();
    if (m_ex) {
      Dword(0);  // help id
      Dword(0);
      Dword(style | WS_CHILD | WS_VISIBLE);
    } else {
      Dword(style | WS_CHILD | WS_VISIBLE);
      Dword(0);
    }
    Word(static_cast<WORD>(x));
    Word(static_cast<WORD>(y));
    Word(static_cast<WORD>(cx));
    Word(static_cast<WORD>(cy));
    if (m_ex) Dword(id); else Word(id);
  }
  DlgTemplate& ItemEnd(const wchar_t* text) {
    Text(text);
    Word(0);  // no creation data
    WORD n;
    memcpy(&n, &m_bytes[m_countAt], sizeof n);
    ++n;
    memcpy(&m_bytes[m_countAt], &n, sizeof n);
    return *this;
  }
  void Word(WORD w) {
    m_bytes.push_back(static_cast<char>(w & 0xFF));
    m_bytes.push_back(static_cast<char>(w >> 8));
  }
  void Dword(DWORD d) {
    Word(LOWORD(d));
    Word(HIWORD(d));
  }
  void Text(const wchar_t* s) {
    do Word(static_cast<WORD>(*s)); while (*s++);
  }
  void Align() {
    while (m_bytes.size() % 4) m_bytes.push_back(0);
  }
  bool m_ex;
  std::vector<char> m_bytes;
  std::vector<DWORD> m_aligned;
  size_t m_countAt = 0;
};

// Dispatches everything queued for this thread (without the PreTranslateMessage walk).
inline void DrainMessages() {
  MSG msg;
  while (::PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
    ::TranslateMessage(&msg);
    ::DispatchMessageA(&msg);
  }
}

// A list of "who:what" lines that the code under test appends to.
using CallLog = std::vector<std::string>;

inline std::string JoinLog(const CallLog& log) {
  std::string s;
  for (const auto& line : log) s += "  " + line + "\n";
  return s;
}

#define EXPECT_LOG(expected, actual)                                              \
  EXPECT_EQ(expected, actual) << "expected:\n" << JoinLog(expected) << "actual:\n" \
                              << JoinLog(actual)

// A top-level window of the library's default class, for tests that need a parent.
inline RECT MakeRect(int l, int t, int r, int b) {
  RECT rc = {l, t, r, b};
  return rc;
}
