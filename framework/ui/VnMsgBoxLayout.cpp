// Button sets, icons and the layout of the message box (see VnMsgBoxLayout.h).
#include "VnMsgBoxLayout.h"

#include <assert.h>

namespace {

// caption strings and results: OK 29700/1, Abort 29701/3, Retry 29702/4, Ignore 29703/5,
// Yes 29704/6, No 29705/7, Cancel 29706/2
const struct { int count; UINT text[3]; int result[3]; } kSets[] = {
    {1, {29700}, {1}},                          // OK
    {2, {29700, 29706}, {1, 2}},                // OK, Cancel
    {3, {29701, 29702, 29703}, {3, 4, 5}},      // Abort, Retry, Ignore
    {3, {29704, 29705, 29706}, {6, 7, 2}},      // Yes, No, Cancel
    {2, {29704, 29705}, {6, 7}},                // Yes, No
    {2, {29702, 29706}, {4, 2}},                // Retry, Cancel
};

// Right and bottom are exclusive, as in any Windows RECT: x 8 and width 32 give right 40.
RECT Rect(LONG x, LONG y, SIZE s)
{
    RECT r = {x, y, x + s.cx, y + s.cy};
    return r;
}

LONG Max(LONG a, LONG b)
{
    return a > b ? a : b;
}

}  // namespace

// Type 0x104 gives Yes and No with the second as default, so defResult is 7. A default beyond the
// set falls back to the first button: 0x204 gives index 0 and result 6.
void VnMsgBoxButtonSet(UINT type, VnMsgBoxButtons* set)
{
    UINT kind = type & 0xF;
    if (kind >= sizeof kSets / sizeof kSets[0])
        kind = 0;
    set->count = kSets[kind].count;
    // Unused entries are zeroed, so the caller never sees leftovers.
    for (int i = 0; i < 3; ++i) {
        set->text[i] = i < set->count ? kSets[kind].text[i] : 0;
        set->result[i] = i < set->count ? kSets[kind].result[i] : 0;
    }
    switch (type & 0xF00) {
    case 0x000: set->defIndex = 0; break;
    case 0x100: set->defIndex = set->count >= 2 ? 1 : 0; break;
    case 0x200: set->defIndex = set->count >= 3 ? 2 : 0; break;
    default: set->defIndex = -1; break;
    }
    // With no default button (0x300 and above) the first button's result still answers Return and
    // the count-down.
    set->defResult = set->result[set->defIndex >= 0 ? set->defIndex : 0];
}

// Plain MB_OK has no icon bits and so gets the exclamation icon.
int VnMsgBoxIcon(UINT type)
{
    switch (type & 0xF0) {
    case VN_MSGBOX_ICON_STOP:
    case VN_MSGBOX_ICON_QUESTION:
    case VN_MSGBOX_ICON_INFORMATION:
        return int(type & 0xF0);
    default:
        return VN_MSGBOX_ICON_EXCLAMATION;
    }
}

// Example: icon 32x32, text 200x16, one button 75x23, no input or count-down. The text starts at x
// 48 and y 16, the button row at y 48, and the width is the larger of 256 and 129. The button sits
// at x 90, and the client area is 256x79.
void VnMsgBoxLayout(const VnMsgBoxLayoutIn& in, VnMsgBoxLayoutOut* out)
{
    // Every set in kSets meets this; an empty row would make the width formula below count a
    // negative gap.
    assert(in.buttons >= 1 && in.buttons <= 3);
    const LONG m = VN_MSGBOX_MARGIN;
    // Icon and text side by side, their vertical centres aligned.
    LONG block = Max(in.icon.cy, in.text.cy);
    LONG textLeft = m + in.icon.cx + m;
    out->icon = Rect(m, m + (block - in.icon.cy) / 2, in.icon);
    out->text = Rect(textLeft, m + (block - in.text.cy) / 2, in.text);
    LONG y = m + block + m;
    LONG contentRight = textLeft + in.text.cx;
    RECT none = {0, 0, 0, 0};
    out->edit = none;
    if (in.input) {
        // The input line starts under the text and is as wide, but at least 150 pixels, so a short
        // message can still widen the box.
        SIZE e = {Max(in.text.cx, VN_MSGBOX_MIN_EDIT_WIDTH), in.edit.cy};
        out->edit = Rect(textLeft, y, e);
        contentRight = Max(contentRight, out->edit.right);
        y += e.cy + m;
    }
    LONG row = in.buttons * in.button.cx + (in.buttons - 1) * VN_MSGBOX_BUTTON_GAP;
    LONG width = Max(contentRight + m, row + VN_MSGBOX_EXTRA_WIDTH);
    // The room is added twice to keep the row centred. Three 75-pixel buttons make a row of 245; a
    // 20-pixel count-down needs 245 + 2 * 38 = 321. The row then starts at 38 and the count-down
    // spans 293 to 313, leaving the margin of 8.
    if (in.countdownShown)  // room for the count-down on either side of the centred row
        width = Max(width, row + 2 * (VN_MSGBOX_BUTTON_GAP + in.countdown.cx + m));
    LONG x = (width - row) / 2;
    for (int i = 0; i < 3; ++i) {
        out->button[i] = none;
        if (i < in.buttons)
            out->button[i] = Rect(x + i * (in.button.cx + VN_MSGBOX_BUTTON_GAP), y, in.button);
    }
    out->countdown = Rect(x + row + VN_MSGBOX_BUTTON_GAP, y + (in.button.cy - in.countdown.cy) / 2,
                          in.countdown);
    out->client.cx = width;
    // y is the top of the button row here, already below the input line when there is one.
    out->client.cy = y + in.button.cy + m;
}
