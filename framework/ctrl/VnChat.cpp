// See VnChat.h.
#include "VnChat.h"

#include <initguid.h>

#include "VnChatexIds.h"

// Turns C++ calls into dispatch calls on either generation of the chat control. The calls both
// generations share are static functions on a plain CWnd, so code that holds only a window pointer
// can use them, and both wrapper classes forward to them. A control must have been made with
// Create before a call can reach it, while the file version is loaded earlier, in the constructor.
IMPLEMENT_DYNCREATE(CVnChat, CWnd)
IMPLEMENT_DYNCREATE(CVnChatEx, CWnd)

BOOL CVnChatCalls::Connect(CWnd& c) {
  // The control answers with a VARIANT_BOOL, which MFC converts to a plain BOOL in r; r stays
  // FALSE without an answer.
  BOOL r = FALSE;
  c.InvokeHelper(VNCHAT_DISPID_CONNECT, DISPATCH_METHOD, VT_BOOL, &r, (const BYTE*)VTS_NONE);
  return r;
}

void CVnChatCalls::SetServerHost(CWnd& c, LPCSTR host) { c.SetProperty(VNCHAT_DISPID_HOST, VT_BSTR, host); }

void CVnChatCalls::SetServerPort(CWnd& c, short port) { c.SetProperty(VNCHAT_DISPID_PORT, VT_I2, port); }

BOOL CVnChatCalls::Login(CWnd& c, long record, long size, LPCSTR a, LPCSTR b, LPCSTR d, long e, long f) {
  BOOL r = FALSE;
  // The seven entries must follow the argument order. The record travels as an address in a long,
  // so its buffer has to stay alive during the call.
  c.InvokeHelper(VNCHAT_DISPID_LOGIN, DISPATCH_METHOD, VT_BOOL, &r,
                 (const BYTE*)(VTS_I4 VTS_I4 VTS_BSTR VTS_BSTR VTS_BSTR VTS_I4 VTS_I4), record, size, a, b, d,
                 e, f);
  return r;
}

BOOL CVnChatCalls::SetLoginLabels(CWnd& c, long record, long size) {
  BOOL r = FALSE;
  c.InvokeHelper(VNCHAT_DISPID_LABELS, DISPATCH_METHOD, VT_BOOL, &r, (const BYTE*)(VTS_I4 VTS_I4), record,
                 size);
  return r;
}

void CVnChatCalls::StartLogin(CWnd& c, BOOL value) {
  // VT_EMPTY with a NULL result pointer tells InvokeHelper that no answer is expected.
  c.InvokeHelper(VNCHAT_DISPID_LOGIN_START, DISPATCH_METHOD, VT_EMPTY, NULL, (const BYTE*)VTS_BOOL, value);
}

long CVnChatCalls::SetScore(CWnd& c, LPCSTR name, long score) {
  long r = 0;
  c.InvokeHelper(VNCHAT_DISPID_SET_SCORE, DISPATCH_METHOD, VT_I4, &r, (const BYTE*)(VTS_BSTR VTS_I4), name,
                 score);
  return r;
}

CVnChat::CVnChat() { m_version.LoadFromShare("VnChat.dll", NULL); }
CVnChat::~CVnChat() {}

BOOL CVnChat::Create(LPCTSTR, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd,
                     UINT nID, CCreateContext*) {
  // The control is chosen by class id, so the class name passed in has no effect.
  return CreateControl(CLSID_VnChat, lpszWindowName, dwStyle, rect, pParentWnd, nID);
}

CVnChatEx::CVnChatEx() { m_version.LoadFromShare("VnChatEx.dll", NULL); }
CVnChatEx::~CVnChatEx() {}

BOOL CVnChatEx::Create(LPCTSTR, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd,
                       UINT nID, CCreateContext*) {
  return CreateControl(CLSID_VnChatEx, lpszWindowName, dwStyle, rect, pParentWnd, nID);
}

void CVnChatEx::StartDialog() {
  InvokeHelper(VNCHAT_DISPID_START_DIALOG, DISPATCH_METHOD, VT_EMPTY, NULL, (const BYTE*)VTS_NONE);
}

BOOL CVnChatEx::Method48(long value, BOOL flag) {
  BOOL r = FALSE;
  // The flag is passed as a BOOL and MFC converts it to the VARIANT_BOOL that dispatch uses.
  InvokeHelper(VNCHAT_DISPID_OPTION_48, DISPATCH_METHOD, VT_BOOL, &r, (const BYTE*)(VTS_I4 VTS_BOOL), value,
               flag);
  return r;
}

void CVnChatEx::Method70(BOOL flag) {
  InvokeHelper(VNCHAT_DISPID_OPTION_70, DISPATCH_METHOD, VT_EMPTY, NULL, (const BYTE*)VTS_BOOL, flag);
}

void CVnChatEx::AddText(LPCSTR text) {
  InvokeHelper(VNCHAT_DISPID_ADD_TEXT, DISPATCH_METHOD, VT_EMPTY, NULL, (const BYTE*)VTS_BSTR, text);
}
