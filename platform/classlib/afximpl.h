// Internal helpers shared by the class library's own sources; not for callers.
#pragma once

#include "afx.h"

#include <string>
#include <vector>

// String nID's UTF-16 text inside its loaded string-table block (not NUL-terminated).
// FALSE when no module has the block or the block does not hold the string.
BOOL AFXAPI AfxGetStringResource(UINT nID, LPCWSTR* ppText, int* pnLength);

// ActiveX items of a dialog template: the dialog is created from a copy without them and
// they are created, in template order, while it initialises.
struct AFX_OCC_DIALOG_INFO {
  struct Item {
    CLSID clsid;
    DWORD dwStyle;
    DWORD dwExStyle;
    RECT rcDlgUnits;    // the item's place in dialog units
    UINT nID;
    std::string text;   // window text in the ANSI code page
    size_t nPlainBefore;  // items of the dialog manager's that precede it
  };
  std::vector<DWORD> newTemplate;  // the copy without the items (DWORD-aligned)
  std::vector<Item> items;
};
// The template to create: lpTemplate itself when it holds no ActiveX item, else the copy in
// pInfo. NULL when it has ActiveX items but the container is not enabled or an item's class
// id does not parse, or when the template does not fit in its nTemplateSize bytes
// ((size_t)-1: memory that the caller built, size unknown).
LPCDLGTEMPLATE AFXAPI AfxOccPreCreateDialog(AFX_OCC_DIALOG_INFO* pInfo, LPCDLGTEMPLATE lpTemplate,
                                            size_t nTemplateSize = size_t(-1));
// Creates pInfo's items in hDlg at their places and in their tab order; FALSE when one fails.
BOOL AFXAPI AfxOccCreateDialogControls(HWND hDlg, const AFX_OCC_DIALOG_INFO* pInfo);
