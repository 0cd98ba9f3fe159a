// CODTitleBar: the self-drawn caption of a library dialog: a gradient or three background
// images, the system-menu icon, close, maximize and minimize buttons (the image's row is the
// button's state) and the caption text as a text mover. Every value follows the theme.
#pragma once

#include <afxwin.h>

#include "ODGradient.h"
#include "ODImage.h"
#include "ODTheme.h"
#include "ODTitleLayout.h"
#include "ODTxtMov.h"

enum
{
    ODTITLE_CLOSE = 0,
    ODTITLE_MAXIMIZE = 1,
    ODTITLE_MINIMIZE = 2,
};

class CODTitleBar
{
public:
    CODTitleBar();
    virtual ~CODTitleBar();

    // Operations
    int SetButtonState(int button, int state);
    int GetButtonState(int button) const;
    void SetMaximized(BOOL on) { m_maximized = on; }
    void SetMinimized(BOOL on) { m_minimized = on; }
    DWORD SetStyle(DWORD style);
    void Draw(CDC* dc, const RECT* caption);
    int HitTest(const RECT* caption, POINT pt);
    int GetContentWidth(CDC* dc);
    HRGN BuildRegion(const RECT* caption);
    CODTxtMov* GetText() { return &m_text; }
    // IMG_ order: start, centre, end, system menu, minimize, maximize, close, zoom.
    CODImage* GetImage(int which) { return which >= 0 && which < IMG_COUNT ? &m_images[which] : NULL; }
    int GetBkMode() const { return m_bkMode.value; }
    void Layout(const RECT* caption, ODTitleLayoutOut* out);

    // Overridables
    virtual void ApplyTheme(const char* section);

    enum { IMG_START, IMG_CENTER, IMG_END, IMG_SYSMENU, IMG_MIN, IMG_MAX, IMG_CLOSE, IMG_ZOOM, IMG_COUNT };

private:

    static ODTitleImageSize SizeOf(const CODImage& image);
    void DrawBackground(CDC* dc, const RECT& caption);

    CODThemeProp<POINT> m_sysMenuPos, m_minPos, m_maxPos, m_exitPos, m_textPos;  // see the theme keys
    CODThemeProp<COLORREF> m_textColor;    // caption text
    CODThemeProp<COLORREF> m_startColor;   // gradient, left
    CODThemeProp<COLORREF> m_endColor;     // gradient, right
    CODThemeProp<int> m_bkMode;            // 1: background images
    CODThemeProp<int> m_align;             // caption text alignment
    CODThemeText<32> m_move;               // caption speed, decimal
    CODThemeText<ODIMAGE_DESC_SIZE> m_imageDesc[IMG_COUNT];  // image descriptions
    DWORD m_style;                         // WS_SYSMENU, WS_MAXIMIZEBOX, WS_MINIMIZEBOX
    int m_states[3];                       // close, maximize, minimize: 0 normal, 1 hot, 2 pressed
    BOOL m_inactive;                       // 0; nothing sets it
    BOOL m_maximized, m_minimized;
    CODGradient m_gradient;
    CODImage m_images[IMG_COUNT];
    CODTxtMov m_text;                      // the caption text
};
