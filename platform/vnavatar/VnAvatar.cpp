// VnAvatar.ocx: the portrait control stand-in. It keeps the user record's name and a status
// mark, paints a 150 x 190 figure with the name in its window, and into any device context
// through DrawTo.
#define INITGUID
#include "VnAvatarIds.h"

#include <string.h>

#include "StandInControl.h"

namespace {

class CAvatarControl : public CStandInControl
{
public:
    explicit CAvatarControl(REFCLSID clsid) : CStandInControl(clsid, "VnAvatarWnd"), m_overlay(NULL)
    {
        memset(m_name, 0, sizeof m_name);
        memset(m_options, 0, sizeof m_options);
        SetRectEmpty(&m_overlayRect);
    }

protected:
    HRESULT OnInvoke(DISPID id, WORD wFlags, DISPPARAMS* dp, VARIANT* pResult) override;
    void OnPaint(HDC hdc, const RECT& rc) override;

private:
    // The figure with its top-left corner at (x, y) in hdc.
    void PaintFigure(HDC hdc, int x, int y);

    char m_name[20];     // the user record's name, NUL-terminated
    long m_options[3];   // values of ids 12, 14 and 20, kept only
    HBITMAP m_overlay;   // the status mark (the caller's), or NULL
    RECT m_overlayRect;  // where the mark goes in figure coordinates
};

HRESULT CAvatarControl::OnInvoke(DISPID id, WORD, DISPPARAMS* dp, VARIANT* pResult)
{
    long v[9];
    switch (id) {
    case VNAVATAR_DISPID_QUERY:
        if (!dp || dp->cArgs != 1)
            return DISP_E_BADPARAMCOUNT;
        SetResultLong(pResult, 0);
        return S_OK;
    case VNAVATAR_DISPID_SET_USER_RECORD: {
        if (!dp || dp->cArgs != 2)
            return DISP_E_BADPARAMCOUNT;
        const char* record = (const char*)ArgRef(dp, 0);
        long size = 0;
        ArgLong(dp, 1, &size);
        memset(m_name, 0, sizeof m_name);
        if (record && size > 0) {
            size_t n = size < long(sizeof m_name) ? size_t(size) : sizeof m_name;
            memcpy(m_name, record, n);
            m_name[sizeof m_name - 1] = 0;
        }
        if (m_hWnd)
            InvalidateRect(m_hWnd, NULL, FALSE);
        SetResultLong(pResult, record ? 1 : 0);
        return S_OK;
    }
    case VNAVATAR_DISPID_SET_OVERLAY: {
        if (!dp || dp->cArgs != 5)
            return DISP_E_BADPARAMCOUNT;
        for (int i = 0; i < 4; ++i)
            ArgLong(dp, i, &v[i]);
        const HBITMAP* pBitmap = (const HBITMAP*)ArgRef(dp, 4);
        m_overlay = pBitmap ? *pBitmap : NULL;
        SetRect(&m_overlayRect, v[0], v[1], v[0] + v[2], v[1] + v[3]);
        if (m_hWnd)
            InvalidateRect(m_hWnd, NULL, FALSE);
        SetResultLong(pResult, 1);
        return S_OK;
    }
    case VNAVATAR_DISPID_OPTION_12:
    case VNAVATAR_DISPID_OPTION_14:
    case VNAVATAR_DISPID_OPTION_20:
        if (!dp || dp->cArgs != 1)
            return DISP_E_BADPARAMCOUNT;
        ArgLong(dp, 0, &m_options[id == VNAVATAR_DISPID_OPTION_12 ? 0
                                  : id == VNAVATAR_DISPID_OPTION_14 ? 1 : 2]);
        SetResultLong(pResult, 1);
        return S_OK;
    case VNAVATAR_DISPID_DRAW_TO: {
        if (!dp || dp->cArgs != 9)
            return DISP_E_BADPARAMCOUNT;
        for (int i = 0; i < 9; ++i)
            ArgLong(dp, i, &v[i]);
        HDC hdc = (HDC)(LONG_PTR)v[0];
        if (!hdc || v[5] <= 0 || v[6] <= 0) {
            SetResultLong(pResult, 0);
            return S_OK;
        }
        // Only the area (x, y, width, height) is painted, showing the figure from (sx, sy).
        int saved = SaveDC(hdc);
        IntersectClipRect(hdc, v[1], v[2], v[1] + v[5], v[2] + v[6]);
        PaintFigure(hdc, v[1] - v[3], v[2] - v[4]);
        RestoreDC(hdc, saved);
        SetResultLong(pResult, 1);
        return S_OK;
    }
    }
    return DISP_E_MEMBERNOTFOUND;
}

void CAvatarControl::PaintFigure(HDC hdc, int x, int y)
{
    RECT all = {x, y, x + VNAVATAR_FIGURE_CX, y + VNAVATAR_FIGURE_CY};
    HBRUSH back = CreateSolidBrush(RGB(232, 240, 248));
    FillRect(hdc, &all, back);
    DeleteObject(back);

    HBRUSH skin = CreateSolidBrush(RGB(240, 200, 160));
    HBRUSH cloth = CreateSolidBrush(RGB(40, 90, 170));
    HPEN pen = CreatePen(PS_SOLID, 1, RGB(30, 30, 30));
    HGDIOBJ oldPen = SelectObject(hdc, pen);
    HGDIOBJ oldBrush = SelectObject(hdc, cloth);
    Ellipse(hdc, x + 30, y + 75, x + 120, y + 175);  // body
    SelectObject(hdc, skin);
    Ellipse(hdc, x + 45, y + 15, x + 105, y + 80);  // head
    SelectObject(hdc, oldBrush);
    SelectObject(hdc, oldPen);
    DeleteObject(pen);
    DeleteObject(cloth);
    DeleteObject(skin);

    RECT label = {x, y + 165, x + VNAVATAR_FIGURE_CX, y + VNAVATAR_FIGURE_CY};
    int oldMode = SetBkMode(hdc, TRANSPARENT);
    COLORREF oldColour = SetTextColor(hdc, RGB(0, 0, 0));
    DrawTextA(hdc, m_name, -1, &label, DT_CENTER | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    SetTextColor(hdc, oldColour);
    SetBkMode(hdc, oldMode);

    BITMAP bm;
    if (m_overlay && GetObjectA(m_overlay, sizeof bm, &bm)) {
        HDC mem = CreateCompatibleDC(hdc);
        HGDIOBJ old = SelectObject(mem, m_overlay);
        BitBlt(hdc, x + m_overlayRect.left, y + m_overlayRect.top, bm.bmWidth, bm.bmHeight, mem, 0,
               0, SRCCOPY);
        SelectObject(mem, old);
        DeleteDC(mem);
    }
}

void CAvatarControl::OnPaint(HDC hdc, const RECT& rc)
{
    // Double-buffered: the figure at the window's origin, the rest in the background colour.
    HDC mem = CreateCompatibleDC(hdc);
    HBITMAP bmp =
        CreateCompatibleBitmap(hdc, rc.right > 0 ? rc.right : 1, rc.bottom > 0 ? rc.bottom : 1);
    HGDIOBJ old = SelectObject(mem, bmp);
    HBRUSH back = CreateSolidBrush(RGB(232, 240, 248));
    FillRect(mem, &rc, back);
    DeleteObject(back);
    PaintFigure(mem, 0, 0);
    BitBlt(hdc, 0, 0, rc.right, rc.bottom, mem, 0, 0, SRCCOPY);
    SelectObject(mem, old);
    DeleteObject(bmp);
    DeleteDC(mem);
}

CStandInControl* CreateAvatar(REFCLSID clsid)
{
    return new CAvatarControl(clsid);
}

const StandInClass kClasses[] = {{&CLSID_VnAvatar, "VnAvatar portrait control", &CreateAvatar}};

}  // namespace

VN_STANDIN_SERVER(kClasses)
