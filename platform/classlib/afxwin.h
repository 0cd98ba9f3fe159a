// The window side of the class library: command targets and message maps, windows and their
// handle maps, GDI wrappers, the standard controls and menus, dialogs with data exchange, and
// the thread and application objects with their message pump and profile settings.
// Names and behaviour follow MFC 4.2 (ANSI build) for what the program uses.
#pragma once
#define TV_AFXWIN_H

#include "afx.h"

#include <windows.h>
#include <commctrl.h>  // notification codes and common-control messages (no functions)

// A function-like macro in the system headers that would swallow CWnd::GetNextWindow.
#ifdef GetNextWindow
#undef GetNextWindow
#endif

class CCmdTarget;
class CWnd;
class CDC;
class CMenu;
class CScrollBar;
class CGdiObject;
class CPen;
class CBrush;
class CFont;
class CBitmap;
class CPalette;
class CRgn;
class CDataExchange;
class CWinThread;
class CWinApp;
struct CCreateContext;
struct CPrintInfo;

#ifndef afx_msg
#define afx_msg  // marks message handlers
#endif
#ifndef AFXAPI
#define AFXAPI __stdcall
#endif

// NULL-tolerant handle getters (pParent->GetSafeHwnd() with pParent == NULL). Out of line so
// that the compiler cannot assume a member function's this is non-null and drop the test.
HWND AFXAPI AfxGetSafeHwnd(const CWnd* pWnd);
HDC AFXAPI AfxGetSafeHdc(const CDC* pDC);
HGDIOBJ AFXAPI AfxGetSafeHandle(const CGdiObject* pObject);
HMENU AFXAPI AfxGetSafeHmenu(const CMenu* pMenu);

// One header per family; each needs the ones before it.
#include "afxwin_gdi.h"
#include "afxwin_wnd.h"
#include "afxwin_ctrl.h"
#include "afxwin_app.h"
