// The list control's colour rules, check looks and image flags.
#include "ODListPaint.h"

static BOOL PaletteColor(const ODListColorQuery& q, int index, COLORREF* out)
{
    if (q.palette == NULL || index < 0 || index >= q.paletteCount)
        return FALSE;
    *out = q.palette[index];
    return TRUE;
}

ODListColors ODListCellColors(const ODListColorSet& set, const ODListColorQuery& q)
{
    ODListColors c;
    const COLORREF plain = q.enabled ? set.background : set.face3D;
    c.rowBack = plain;
    if (q.odd && (q.style & ODLS_ODDCOLOR))
        PaletteColor(q, 0, &c.rowBack);
    PaletteColor(q, q.rowColor, &c.rowBack);
    const BOOL showSel = q.selected && (q.focused || (q.style & ODLS_SELNOFOCUS));
    if (showSel)
        c.rowBack = q.focused ? set.bkSelected : set.bkSelectedNoFocus;
    c.fillRow = q.newItemRow || !q.picture || c.rowBack != plain;

    COLORREF own = set.text;
    const BOOL hasOwn = PaletteColor(q, q.cellColor, &own);
    c.text = own;
    if (showSel && !(hasOwn && (q.style & ODLS_KEEPCOLOR)))
        c.text = q.focused ? set.textSelected : set.textSelectedNoFocus;

    c.cellBack = c.rowBack;
    c.fillCell = FALSE;
    if (q.focusCell) {
        c.cellBack = plain;
        c.fillCell = TRUE;
        c.text = set.text;
    }
    return c;
}

BOOL ODListCheckLook(int check, UINT base, UINT* dfcState, BOOL* cross)
{
    if (check < 0 || check > 7)
        return FALSE;
    UINT s = base | ((check & 4) ? ODDFCS_BUTTONRADIO : ODDFCS_BUTTONCHECK);
    if (check & 1)
        s |= ODDFCS_CHECKED;
    if (dfcState)
        *dfcState = s;
    if (cross)
        *cross = (check & 2) != 0;
    return TRUE;
}

UINT ODListImageFlags(int mode, DWORD rowState, BOOL selected, BOOL focused)
{
    UINT f = 0;
    switch (mode) {
    case 0:
        if (rowState & 0x80)
            f = 2;
        else if (rowState & 0x100)
            f = 4;
        break;
    case 1:
        if (selected)
            f = 4;
        break;
    case 2:
        if (focused)
            f = 2;
        break;
    case 3:
        if (focused)
            f |= 2;
        if (selected)
            f |= 4;
        break;
    default:
        break;
    }
    return f | 1;
}

int ODListCentreTop(int top, int bottom, int h)
{
    return (top + bottom) / 2 - h / 2 + 1;
}
