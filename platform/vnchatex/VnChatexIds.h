// VnChatex.ocx's public header: the class ids of the chat control's two generations (CVnChat
// and CVnChatEx; one control answers both) and the dispatch ids it answers.
#pragma once

#include <windows.h>

DEFINE_GUID(CLSID_VnChat, 0x6c1d7a20, 0x3f52, 0x4b8e, 0x9a, 0x41, 0x2e, 0x70, 0x5b, 0x11, 0xc4, 0x01);
DEFINE_GUID(CLSID_VnChatEx, 0x6c1d7a20, 0x3f52, 0x4b8e, 0x9a, 0x41, 0x2e, 0x70, 0x5b, 0x11, 0xc4, 0x02);

enum {
    VNCHAT_DISPID_HOST = 18,          // property: chat server host (text)
    VNCHAT_DISPID_PORT = 19,          // property: chat server port (I2)
    VNCHAT_DISPID_CONNECT = 35,       // none -> BOOL
    VNCHAT_DISPID_START_DIALOG = 41,  // none
    VNCHAT_DISPID_LOGIN = 47,         // I4 record, I4 size, text, text, text, I4, I4 -> BOOL
    VNCHAT_DISPID_OPTION_48 = 48,     // I4, BOOL -> BOOL
    VNCHAT_DISPID_LABELS = 49,        // I4 record, I4 size -> BOOL
    VNCHAT_DISPID_LOGIN_START = 57,   // BOOL
    VNCHAT_DISPID_SET_SCORE = 64,     // text name, I4 score -> I4
    VNCHAT_DISPID_OPTION_70 = 70,     // BOOL
    VNCHAT_DISPID_ADD_TEXT = 75,      // text
};
