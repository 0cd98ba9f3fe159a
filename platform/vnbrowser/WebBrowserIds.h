// VnBrowser.ocx's public header: the WebBrowser class id it registers under, the events
// interface and the dispatch ids of the members and events it answers.
#pragma once

#include <windows.h>

DEFINE_GUID(CLSID_VnWebBrowser, 0x8856f961, 0x340a, 0x11d0, 0xa9, 0x6b, 0x00, 0xc0, 0x4f, 0xd7, 0x05, 0xa2);
DEFINE_GUID(DIID_VnWebBrowserEvents2, 0x34a715a0, 0x6587, 0x11d0, 0x92, 0x4a, 0x00, 0x20, 0xaf, 0xc7, 0xac, 0x4d);

enum {
  VNWB_DISPID_NAVIGATE = 104,       // text address, four VARIANT* (any may be missing or NULL)
  VNWB_DISPID_REFRESH = 105,
  VNWB_DISPID_STOP = 107,
  VNWB_DISPID_WIDTH = 208,          // property, I4: the control's window
  VNWB_DISPID_HEIGHT = 209,
  VNWB_DISPID_LOCATION_NAME = 210,  // property get, text: the page's title (or its address)
  VNWB_DISPID_LOCATION_URL = 211,   // property get, text
  VNWB_DISPID_BUSY = 212,           // property get, BOOL: a page is being fetched
  // Events
  VNWB_DISPID_TITLE_CHANGE = 113,      // text
  VNWB_DISPID_DOCUMENT_COMPLETE = 259, // IDispatch*, VARIANT* address
  VNWB_DISPID_WINDOW_CLOSING = 263,    // BOOL is-child, BOOL* cancel
};
