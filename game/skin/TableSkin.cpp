// CTableSkin: the table's pictures from the skin, and the items' rendered labels.
#include "TableSkin.h"

#include <stdio.h>
#include <string.h>

#include "IniFile.h"
#include "SkinSource.h"
#include "SkinValues.h"

// Fills the table's surfaces and item records from a skin source. LoadTablePictures writes through
// a TablePictureTargets, a bundle of pointers, so it does not depend on who owns the surfaces;
// Targets makes that bundle for a CTableSkin. The "skin" pictures load first, then the "pop"
// frames, then the items, whose text RenderItemLabel turns into a keyed surface. A failure stops
// the load where it stands, and what was loaded before stays in the targets.
CTableSkin::CTableSkin() : itemCount(0)
{
    for (int i = 0; i < kSkinMaxItems; i++) {
        items[i].kind = 0;
        items[i].text[0] = items[i].soundPath[0] = 0;
    }
}

// Copies no picture: the pointers lead into this object, so they hold only while it lives, and the
// loader's item count lands directly in itemCount.
TablePictureTargets CTableSkin::Targets()
{
    TablePictureTargets t;
    t.helpPic = &helpPic;
    for (int b = 0; b < kSkinButtonCount; b++)
        t.buttonPics[b] = &buttonPics[b];
    t.restorePic = &restorePic;
    t.countDown = &countDown;
    for (int n = 0; n < 4; n++) {
        // Each entry is the first surface of its row; the loader indexes on from it, 3 pictures
        // for index and 4 for both order sets.
        t.index[n] = index[n];
        t.bigOrder[n] = bigOrder[n];
        t.smallOrder[n] = smallOrder[n];
    }
    // The loader pairs these by position with MidFrame, LeftFrame and RightFrame, so both places
    // must keep the same order.
    t.frames[0] = midFrame;
    t.frames[1] = leftFrame;
    t.frames[2] = rightFrame;
    t.items = items;
    t.itemCount = &itemCount;
    return t;
}

BOOL RenderItemLabel(CSurface16* target, const char* text)
{
    if (!target || !text)
        return FALSE;
    const int len = (int)strlen(text);
    HFONT font = CreateFontA(12, 0, 0, 0, 400, FALSE, FALSE, FALSE, GB2312_CHARSET, 0, 0, 0, 0,
                             "宋体");
    HDC screen = GetDC(NULL);
    HDC dc = CreateCompatibleDC(screen);
    HGDIOBJ oldFont = SelectObject(dc, font ? (HGDIOBJ)font : GetStockObject(DEFAULT_GUI_FONT));
    SIZE size = {0, 0};
    GetTextExtentPoint32A(dc, text, len, &size);
    // An empty text measures 0 wide, which no bitmap can be; it becomes a black label one pixel
    // wide instead of a failure.
    if (size.cx <= 0)
        size.cx = 1;
    if (size.cy <= 0)
        size.cy = 12;
    BITMAPINFO bi;
    memset(&bi, 0, sizeof bi);
    bi.bmiHeader.biSize = sizeof bi.bmiHeader;
    bi.bmiHeader.biWidth = size.cx;
    bi.bmiHeader.biHeight = -size.cy;
    bi.bmiHeader.biPlanes = 1;
    bi.bmiHeader.biBitCount = 32;
    void* bits = NULL;
    HBITMAP bitmap = CreateDIBSection(dc, &bi, DIB_RGB_COLORS, &bits, NULL, 0);
    BOOL ok = FALSE;
    if (bitmap) {
        HGDIOBJ oldBitmap = SelectObject(dc, bitmap);
        RECT r = {0, 0, size.cx, size.cy};
        FillRect(dc, &r, (HBRUSH)GetStockObject(BLACK_BRUSH));
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, RGB(255, 255, 255));
        TextOutA(dc, 0, 0, text, len);
        // GDI may batch its drawing; the flush puts the text into the bitmap before FromHBITMAP
        // takes it. The bitmap then leaves dc, since it can be selected into just one DC at a time
        // and cannot be deleted while selected.
        GdiFlush();
        SelectObject(dc, oldBitmap);
        ok = target->FromHBITMAP(bitmap);
        DeleteObject(bitmap);
        if (ok)
            target->SetColorKey(RGB(0, 0, 0));
    }
    SelectObject(dc, oldFont);
    DeleteDC(dc);
    ReleaseDC(NULL, screen);
    if (font)
        DeleteObject(font);
    return ok;
}

BOOL LoadTablePictures(CSkinSource& src, CIniFile* ini, const TableSkinLayout& layout,
                       const TablePictureTargets& to)
{
    struct Pic {
        const char* key;
        CSurface16* target;
    };
    const Pic first[] = {
        {"HelpPic", to.helpPic},
        {"close", to.buttonPics[kSkinClose]},
        {"min", to.buttonPics[kSkinMin]},
        {"max", to.buttonPics[kSkinMax]},
        {"restore", to.restorePic},
        {"mouse", to.buttonPics[kSkinMouse]},
        {"start", to.buttonPics[kSkinStart]},
        {"setting", to.buttonPics[kSkinSetting]},
        {"help", to.buttonPics[kSkinHelp]},
        {"emergency", to.buttonPics[kSkinEmergency]},
        {"pet", to.buttonPics[kSkinPet]},
        {"quit", to.buttonPics[kSkinQuit]},
        {"CountDown", to.countDown},
        {"teamfree", to.buttonPics[kSkinTeamFree]},
        {"teama", to.buttonPics[kSkinTeamA]},
        {"teamb", to.buttonPics[kSkinTeamB]},
    };
    for (const Pic& p : first) {
        if (!src.LoadSurface(ini, "skin", p.key, 0, p.target))
            return FALSE;
        // A strip narrower than its frames would give frames of no width.
        const int frames = p.target == to.countDown ? (int)kCountDownDigits : (int)kButtonFrames;
        // A count-down strip 5 pixels wide fails (5 / 6 = 0 per digit), while a button strip of
        // that width passes. The help picture is no strip, so no width is asked of it.
        if (p.target != to.helpPic && p.target->GetWidth() < frames)
            return SkinFail("skin", p.key);
    }
    to.countDown->SetColorKeyFirstPixel();

    char key[32];
    // Keys count from 1 and arrays from 0: Index1 fills index[0][0] to index[0][2].
    for (int n = 1; n <= 4; n++) {
        snprintf(key, sizeof key, "Index%d", n);
        for (int t = 0; t < 3; t++)
            if (!src.LoadSurface(ini, "skin", key, t, &to.index[n - 1][t]))
                return FALSE;
    }
    for (int n = 1; n <= 4; n++) {
        snprintf(key, sizeof key, "BigOrder%d", n);
        for (int t = 0; t < 4; t++)
            if (!src.LoadSurface(ini, "skin", key, t, &to.bigOrder[n - 1][t]))
                return FALSE;
        snprintf(key, sizeof key, "SmallOrder%d", n);
        for (int t = 0; t < 4; t++)
            if (!src.LoadSurface(ini, "skin", key, t, &to.smallOrder[n - 1][t]))
                return FALSE;
    }
    const Pic frames[] = {{"MidFrame", to.frames[0]}, {"LeftFrame", to.frames[1]}, {"RightFrame", to.frames[2]}};
    for (const Pic& f : frames)
        for (int t = 0; t < 3; t++)
            if (!src.LoadSurface(ini, "pop", f.key, t, &f.target[t]))
                return FALSE;

    *to.itemCount = 0;
    // The count rises only after a record is complete: when i = 2 fails it stays 2, covering
    // records 0 and 1. A layout with more than kSkinMaxItems items is cut to the array.
    for (int i = 0; i < layout.itemCount && i < kSkinMaxItems; i++) {
        const SkinItemText& t = layout.items[i];
        ItemRecord& r = to.items[i];
        // The key carries the item's kind, not its position: kind 7 at i = 0 is reported as
        // pop/item7 when its label fails.
        snprintf(key, sizeof key, "item%d", t.kind);
        r.kind = (BYTE)t.kind;
        if (!src.LoadSurfaceNamed(t.icon, "pop", key, &r.icon) ||
            !src.LoadSurfaceNamed(t.picture2, "pop", key, &r.picture2))
            return FALSE;
        r.picture2.SetColorKeyFirstPixel();
        strcpy(r.text, t.text);
        strcpy(r.soundPath, t.sound);
        if (!RenderItemLabel(&r.label, r.text))
            return SkinFail("pop", key);
        *to.itemCount = i + 1;
    }
    return TRUE;
}
