// CTableSkin: the table's pictures from the skin, and the items' rendered labels.
#include "TableSkin.h"

#include <stdio.h>
#include <string.h>

#include "IniFile.h"
#include "SkinSource.h"
#include "SkinValues.h"

CTableSkin::CTableSkin() : itemCount(0)
{
    for (int i = 0; i < kSkinMaxItems; i++) {
        items[i].kind = 0;
        items[i].text[0] = items[i].soundPath[0] = 0;
    }
}

BOOL CTableSkin::RenderLabel(CSurface16* target, const char* text)
{
    if (!target || !text)
        return FALSE;
    const int len = (int)strlen(text);
    HFONT font = CreateFontA(-12, 0, 0, 0, 400, FALSE, FALSE, FALSE, GB2312_CHARSET, 0, 0, 0, 0,
                             "宋体");
    HDC screen = GetDC(NULL);
    HDC dc = CreateCompatibleDC(screen);
    HGDIOBJ oldFont = SelectObject(dc, font ? (HGDIOBJ)font : GetStockObject(DEFAULT_GUI_FONT));
    SIZE size = {0, 0};
    GetTextExtentPoint32A(dc, text, len, &size);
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

BOOL CTableSkin::LoadPictures(CSkinSource& src, CIniFile* ini, const TableSkinLayout& layout)
{
    struct Pic {
        const char* key;
        CSurface16* target;
    };
    const Pic first[] = {
        {"HelpPic", &helpPic},
        {"close", &buttonPics[kSkinClose]},
        {"min", &buttonPics[kSkinMin]},
        {"max", &buttonPics[kSkinMax]},
        {"restore", &restorePic},
        {"mouse", &buttonPics[kSkinMouse]},
        {"start", &buttonPics[kSkinStart]},
        {"setting", &buttonPics[kSkinSetting]},
        {"help", &buttonPics[kSkinHelp]},
        {"emergency", &buttonPics[kSkinEmergency]},
        {"pet", &buttonPics[kSkinPet]},
        {"quit", &buttonPics[kSkinQuit]},
        {"CountDown", &countDown},
        {"teamfree", &buttonPics[kSkinTeamFree]},
        {"teama", &buttonPics[kSkinTeamA]},
        {"teamb", &buttonPics[kSkinTeamB]},
    };
    for (const Pic& p : first) {
        if (!src.LoadSurface(ini, "skin", p.key, 0, p.target))
            return FALSE;
        // A strip narrower than its frames would give frames of no width.
        const int frames = p.target == &countDown ? (int)kCountDownDigits : (int)kButtonFrames;
        if (p.target != &helpPic && p.target->GetWidth() < frames)
            return SkinFail("skin", p.key);
    }
    countDown.SetColorKeyFirstPixel();

    char key[32];
    for (int n = 1; n <= 4; n++) {
        snprintf(key, sizeof key, "Index%d", n);
        for (int t = 0; t < 3; t++)
            if (!src.LoadSurface(ini, "skin", key, t, &index[n - 1][t]))
                return FALSE;
    }
    for (int n = 1; n <= 4; n++) {
        snprintf(key, sizeof key, "BigOrder%d", n);
        for (int t = 0; t < 4; t++)
            if (!src.LoadSurface(ini, "skin", key, t, &bigOrder[n - 1][t]))
                return FALSE;
        snprintf(key, sizeof key, "SmallOrder%d", n);
        for (int t = 0; t < 4; t++)
            if (!src.LoadSurface(ini, "skin", key, t, &smallOrder[n - 1][t]))
                return FALSE;
    }
    const Pic frames[] = {{"MidFrame", midFrame}, {"LeftFrame", leftFrame}, {"RightFrame", rightFrame}};
    for (const Pic& f : frames)
        for (int t = 0; t < 3; t++)
            if (!src.LoadSurface(ini, "pop", f.key, t, &f.target[t]))
                return FALSE;

    itemCount = 0;
    for (int i = 0; i < layout.itemCount && i < kSkinMaxItems; i++) {
        const SkinItemText& t = layout.items[i];
        ItemRecord& r = items[i];
        snprintf(key, sizeof key, "item%d", t.kind);
        r.kind = (BYTE)t.kind;
        if (!src.LoadSurfaceNamed(t.icon, "pop", key, &r.icon) ||
            !src.LoadSurfaceNamed(t.picture2, "pop", key, &r.picture2))
            return FALSE;
        r.picture2.SetColorKeyFirstPixel();
        strcpy(r.text, t.text);
        strcpy(r.soundPath, t.sound);
        if (!RenderLabel(&r.label, r.text))
            return SkinFail("pop", key);
        itemCount = i + 1;
    }
    return TRUE;
}
