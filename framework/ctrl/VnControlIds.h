// Class ids of the chat and portrait controls that the program creates; the stand-ins
// VnChatex.ocx and VnAvatar.ocx register themselves under them.
#pragma once

#include <windows.h>

// The first chat generation (CVnChat) and the second (CVnChatEx); one control answers both.
DEFINE_GUID(CLSID_VnChat, 0x6c1d7a20, 0x3f52, 0x4b8e, 0x9a, 0x41, 0x2e, 0x70, 0x5b, 0x11, 0xc4, 0x01);
DEFINE_GUID(CLSID_VnChatEx, 0x6c1d7a20, 0x3f52, 0x4b8e, 0x9a, 0x41, 0x2e, 0x70, 0x5b, 0x11, 0xc4, 0x02);
// The portrait control (CVnAvatar).
DEFINE_GUID(CLSID_VnAvatar, 0x6c1d7a20, 0x3f52, 0x4b8e, 0x9a, 0x41, 0x2e, 0x70, 0x5b, 0x11, 0xc4, 0x10);

#define VNAVATAR_FIGURE_CX 150  // the portrait's figure, in pixels
#define VNAVATAR_FIGURE_CY 190
#define VNAVATAR_RECORD_SIZE 116  // the user record of SetUserRecord
