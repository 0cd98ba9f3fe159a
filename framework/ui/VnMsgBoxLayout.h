// What a message box shows for its type flags (buttons with their caption strings and
// results, icon, default button) and where everything goes. Portable.
//   type & 0x00F  button set      type & 0x0F0  icon      type & 0xF00  default button
#pragma once

#include "vntypes.h"

#define VN_MSGBOX_MARGIN 8           // pixels around and between the parts
#define VN_MSGBOX_BUTTON_GAP 10      // pixels between two buttons
#define VN_MSGBOX_EXTRA_WIDTH 54     // the box is at least the button row plus this wide
#define VN_MSGBOX_MIN_EDIT_WIDTH 150 // an input line is never narrower

// Icons, as the type's icon bits (MB_ICONHAND and its siblings).
enum
{
    VN_MSGBOX_ICON_STOP = 0x10,
    VN_MSGBOX_ICON_QUESTION = 0x20,
    VN_MSGBOX_ICON_EXCLAMATION = 0x30,
    VN_MSGBOX_ICON_INFORMATION = 0x40,
};

struct VnMsgBoxButtons
{
    int count;       // 1 to 3
    UINT text[3];    // caption string numbers
    int result[3];   // dialog results (IDOK and its siblings)
    int defIndex;    // button that is the dialog's default, -1: none (the first gets the focus)
    int defResult;   // what Return and the end of the count-down give
};

// The button set of the type; a button set outside the table is a single OK button.
void VnMsgBoxButtonSet(UINT type, VnMsgBoxButtons* set);

// The icon of the type: one of VN_MSGBOX_ICON_*; anything else is the exclamation icon.
int VnMsgBoxIcon(UINT type);

struct VnMsgBoxLayoutIn
{
    SIZE icon;       // icon static
    SIZE text;       // measured text block
    SIZE edit;       // input edit as in the template (height used)
    SIZE button;     // one button
    SIZE countdown;  // count-down static
    int buttons;     // 1 to 3
    BOOL input;      // the input line is shown
    BOOL countdownShown;
};

struct VnMsgBoxLayoutOut
{
    RECT icon, text, edit, button[3], countdown;
    SIZE client;     // client area of the box
};

void VnMsgBoxLayout(const VnMsgBoxLayoutIn& in, VnMsgBoxLayoutOut* out);
