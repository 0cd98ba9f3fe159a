// ActiveX items in dialog templates: the dialog manager cannot create them, so the template
// is copied without them and the control container creates each one, at its place and in
// its tab order, once the dialog window exists.
#include "afxdisp.h"
#include "afximpl.h"

#include <ole2.h>
#include <string.h>

namespace {

// Template layout (both forms): fixed parts, then variable-length strings or ordinals.
const size_t kDlgHeader = 18;     // DLGTEMPLATE
const size_t kDlgHeaderEx = 26;   // DLGTEMPLATEEX up to its typeface
const size_t kItemHeader = 18;    // DLGITEMTEMPLATE
const size_t kItemHeaderEx = 24;  // DLGITEMTEMPLATEEX

DWORD ReadDword(const BYTE* p) { DWORD v; memcpy(&v, p, sizeof v); return v; }
WORD ReadWord(const BYTE* p) { WORD v; memcpy(&v, p, sizeof v); return v; }
short ReadShort(const BYTE* p) { short v; memcpy(&v, p, sizeof v); return v; }

// The template's bytes [base, end); end NULL when its size is unknown (memory that the caller
// built). Every read is checked against it; a walk that would leave it yields NULL.
struct TemplateBytes {
  const BYTE* base;
  const BYTE* end;
  bool Fits(const BYTE* p, size_t n) const {
    return p != nullptr && (end == nullptr || (p >= base && p <= end && size_t(end - p) >= n));
  }
  // Past a NUL-terminated UTF-16 string.
  const BYTE* SkipString(const BYTE* p) const {
    while (Fits(p, 2) && ReadWord(p) != 0) p += 2;
    return Fits(p, 2) ? p + 2 : nullptr;
  }
  // Past a string or a 0xFFFF-prefixed ordinal.
  const BYTE* SkipSzOrOrd(const BYTE* p) const {
    if (!Fits(p, 2)) return nullptr;
    if (ReadWord(p) != 0xFFFF) return SkipString(p);
    return Fits(p, 4) ? p + 4 : nullptr;
  }
};

// Items start on DWORD boundaries counted from the template's start.
const BYTE* AlignDword(const BYTE* base, const BYTE* p) {
  return base + ((static_cast<size_t>(p - base) + 3) & ~size_t(3));
}

std::string AnsiFromWide(const WCHAR* w) {
  int n = ::WideCharToMultiByte(CP_ACP, 0, w, -1, nullptr, 0, nullptr, nullptr);
  if (n <= 1) return std::string();
  std::string s(static_cast<size_t>(n), '\0');
  ::WideCharToMultiByte(CP_ACP, 0, w, -1, &s[0], n, nullptr, nullptr);
  s.resize(static_cast<size_t>(n - 1));
  return s;
}

void Append(std::vector<BYTE>& out, const BYTE* p, size_t n) { out.insert(out.end(), p, p + n); }

}  // namespace

LPCDLGTEMPLATE AFXAPI AfxOccPreCreateDialog(AFX_OCC_DIALOG_INFO* pInfo, LPCDLGTEMPLATE lpTemplate,
                                            size_t nTemplateSize) {
  pInfo->items.clear();
  pInfo->newTemplate.clear();
  const BYTE* base = reinterpret_cast<const BYTE*>(lpTemplate);
  const TemplateBytes t = {base, nTemplateSize == size_t(-1) ? nullptr : base + nTemplateSize};
  if (!t.Fits(base, kDlgHeader)) return nullptr;
  const bool ex = ReadWord(base) == 1 && ReadWord(base + 2) == 0xFFFF;
  if (ex && !t.Fits(base, kDlgHeaderEx)) return nullptr;
  const size_t countAt = ex ? 16 : 8;
  const DWORD dlgStyle = ReadDword(base + (ex ? 12 : 0));
  const WORD count = ReadWord(base + countAt);

  const BYTE* p = base + (ex ? kDlgHeaderEx : kDlgHeader);
  p = t.SkipSzOrOrd(p);  // menu
  p = t.SkipSzOrOrd(p);  // window class
  p = t.SkipString(p);   // caption
  if (p != nullptr && (dlgStyle & DS_SETFONT))
    p = t.Fits(p, ex ? 6 : 2) ? t.SkipString(p + (ex ? 6 : 2)) : nullptr;  // size (weight, italic, charset), face
  if (p == nullptr) return nullptr;
  const BYTE* headerEnd = p;

  // The copy: the header as is, then every item but the ActiveX ones.
  std::vector<BYTE> copy;
  Append(copy, base, static_cast<size_t>(headerEnd - base));
  WORD kept = 0;
  for (WORD i = 0; i < count; ++i) {
    const BYTE* item = AlignDword(base, p);
    if (!t.Fits(item, ex ? kItemHeaderEx : kItemHeader)) return nullptr;
    const BYTE* q = item + (ex ? kItemHeaderEx : kItemHeader);
    const BYTE* cls = q;
    q = t.SkipSzOrOrd(q);
    const BYTE* title = q;
    q = t.SkipSzOrOrd(q);
    if (!t.Fits(q, 2) || !t.Fits(q + 2, ReadWord(q))) return nullptr;
    q += 2 + ReadWord(q);  // creation data, with its size
    p = q;

    if (ReadWord(cls) != L'{') {
      copy.resize((copy.size() + 3) & ~size_t(3));
      Append(copy, item, static_cast<size_t>(q - item));
      ++kept;
      continue;
    }
    AFX_OCC_DIALOG_INFO::Item occ;
    // Item texts sit at even offsets; copy them out to hand the system aligned strings.
    std::vector<WCHAR> clsText(reinterpret_cast<const WCHAR*>(cls),
                               reinterpret_cast<const WCHAR*>(title));
    if (!AfxIsControlContainerEnabled() || FAILED(::CLSIDFromString(clsText.data(), &occ.clsid)))
      return nullptr;
    occ.dwStyle = ReadDword(item + (ex ? 8 : 0));
    occ.dwExStyle = ReadDword(item + 4);
    const BYTE* pos = item + (ex ? 12 : 8);
    occ.rcDlgUnits.left = ReadShort(pos);
    occ.rcDlgUnits.top = ReadShort(pos + 2);
    occ.rcDlgUnits.right = occ.rcDlgUnits.left + ReadShort(pos + 4);
    occ.rcDlgUnits.bottom = occ.rcDlgUnits.top + ReadShort(pos + 6);
    occ.nID = ex ? ReadDword(item + 20) : ReadWord(item + 16);
    if (ReadWord(title) != 0xFFFF) {
      std::vector<WCHAR> text(reinterpret_cast<const WCHAR*>(title),
                              reinterpret_cast<const WCHAR*>(t.SkipString(title)));
      occ.text = AnsiFromWide(text.data());
    }
    occ.nPlainBefore = kept;
    pInfo->items.push_back(occ);
  }
  if (pInfo->items.empty()) return lpTemplate;
  memcpy(&copy[countAt], &kept, sizeof kept);
  pInfo->newTemplate.assign((copy.size() + 3) / 4, 0);
  memcpy(pInfo->newTemplate.data(), copy.data(), copy.size());
  return reinterpret_cast<LPCDLGTEMPLATE>(pInfo->newTemplate.data());
}

BOOL AFXAPI AfxOccCreateDialogControls(HWND hDlg, const AFX_OCC_DIALOG_INFO* pInfo) {
  // The dialog manager's items are the dialog's children in template order; each control
  // goes in right after the items that preceded it.
  HWND hPrev = nullptr;
  HWND hNext = ::GetWindow(hDlg, GW_CHILD);
  size_t passed = 0;
  for (const AFX_OCC_DIALOG_INFO::Item& item : pInfo->items) {
    for (; passed < item.nPlainBefore && hNext != nullptr; ++passed) {
      hPrev = hNext;
      hNext = ::GetWindow(hNext, GW_HWNDNEXT);
    }
    RECT rc = item.rcDlgUnits;
    ::MapDialogRect(hDlg, &rc);
    // The window stays the dialog's item only: a wrapper of the caller's binds to it later
    // (DDX_Control, SubclassDlgItem) like to any other item.
    CWnd wnd;
    if (!wnd.CreateControl(item.clsid, item.text.c_str(), item.dwStyle | WS_CHILD, rc,
                           CWnd::FromHandle(hDlg), item.nID))
      return FALSE;
    HWND hCtrl = wnd.UnsubclassWindow();
    UINT flags = SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE;
    if (item.dwExStyle != 0) {
      ::SetWindowLongA(hCtrl, GWL_EXSTYLE, static_cast<LONG>(item.dwExStyle));
      flags |= SWP_FRAMECHANGED;
    }
    ::SetWindowPos(hCtrl, hPrev != nullptr ? hPrev : HWND_TOP, 0, 0, 0, 0, flags);
    hPrev = hCtrl;
  }
  return TRUE;
}
