// CODButton: the library's owner-drawn push button, check box and radio button, drawn from an
// "in" and an "out" image and the theme's colours, with hover, pressed and transparent looks
// and an optional drop-down menu whose chosen command goes to a notification window.
#pragma once

#include <afxwin.h>

#include "DalvMenu.h"
#include "ODBuffers.h"
#include "ODButtonDefaults.h"
#include "ODTooltip.h"
#include "Surface16.h"

enum
{
    ODBUTTON_COLORS = 15,
    ODBUTTON_OK = 0,
    ODBUTTON_BAD_IMAGE = 1,
    ODBUTTON_BAD_INDEX = 3,
    ODBUTTON_BAD_ALIGN = 4,
    ODBUTTON_NOT_TRANSPARENT = 5,
    ODBUTTON_BAD_STYLE = 6,
};

// SetBitmaps' out values that ask for a darkened copy of the in-image.
#define ODBUTTON_DARKEN ((HBITMAP)(INT_PTR)-2)
#define ODBUTTON_DARKEN2 ((HBITMAP)(INT_PTR)-3)

class CODButton : public CButton
{
    DECLARE_DYNAMIC(CODButton)
public:
    CODButton();
    ~CODButton() override;

    // Operations
    int SetBitmaps(BOOL deleteGiven, HBITMAP in, COLORREF keyIn, HBITMAP out, COLORREF keyOut);
    int SetAlign(BYTE align, BOOL repaint);
    int SetPressedStyle(int style, BOOL repaint);
    void SetCheck(int check, BOOL repaint);
    int GetCheck() const { return m_check; }
    void SetDefaultColors(BOOL repaint, BOOL setFlag);
    int SetColor(BYTE index, COLORREF color, BOOL repaint);
    COLORREF GetColor(int index) const { return index >= 0 && index < ODBUTTON_COLORS ? m_colors[index].value : (COLORREF)-1; }
    void SetDrawBorder(BOOL on, BOOL repaint);
    void SetImageMargins(int cx, int cy);
    void SetPressedOffset(int dx, int dy);
    void SetContentOffset(int dx, int dy);
    BOOL SetCenterContent(BOOL on, BOOL repaint);
    int CaptureBackground(CDC* parentImage);
    void SizeToContent(BOOL makeIrregular);
    void ApplyTheme();
    // The drop-down menu and the window its chosen command is posted to (NULL: none).
    DalvMenu* GetMenu() { return &m_menu; }
    void SetNotifyWindow(HWND window) { m_notify = window; }
    HWND GetNotifyWindow() const { return m_notify; }
    // The tooltip's text for the button; the tooltip is made on the first text once the button
    // has a window.
    void SetTipText(const char* text);
    const CString& GetTipText() const { return m_tipText; }
    CODTooltip* GetTooltip() { return &m_tooltip; }
    BOOL PreTranslateMessage(MSG* msg) override;

    // Accessors
    BOOL IsCheckBox() const { return m_isCheck; }
    BOOL IsRadio() const { return m_isRadio; }
    BOOL IsDefault() const { return m_isDefault; }
    BOOL IsTransparent() const { return m_transparent; }
    BOOL IsHovering() const { return m_hovering; }
    UINT GetButtonType() const { return m_type; }
    const CSurface16* GetImage(int slot) const { return slot == 0 || slot == 1 ? &m_image[slot] : NULL; }

    // Overridables
    virtual void DrawTransparent(BOOL repaint);
    virtual void DrawBackground(CDC* dc, RECT* rect);
    virtual void DrawBorder(CDC* dc, RECT* rect);
    virtual void DrawIcon();
    virtual void DrawBitmap(CDC* dc, BOOL hasText, const RECT* item, RECT* text, BOOL pressed, BOOL disabled);
    virtual void DrawText(CDC* dc, const char* text, const RECT* item, RECT* textRect, BOOL pressed, BOOL disabled);
    void DrawItem(LPDRAWITEMSTRUCT dis) override;

protected:
    void PreSubclassWindow() override;
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    afx_msg BOOL OnSetCursor(CWnd* wnd, UINT hit, UINT message);
    afx_msg void OnKillFocus(CWnd* newWnd);
    afx_msg void OnMouseMove(UINT flags, CPoint pt);
    afx_msg void OnSysColorChange();
    afx_msg BOOL OnClicked();
    afx_msg void OnActivate(UINT state, CWnd* other, BOOL minimized);
    afx_msg void OnEnable(BOOL enable);
    afx_msg void OnCancelMode();
    afx_msg UINT OnGetDlgCode();
    afx_msg HBRUSH CtlColor(CDC* dc, UINT ctlColor);
    afx_msg LRESULT OnMenuChar(UINT ch, UINT flags, CMenu* menu);
    afx_msg void OnMeasureItem(int id, LPMEASUREITEMSTRUCT mis);
    afx_msg LRESULT OnSetStyle(WPARAM style, LPARAM redraw);
    afx_msg void OnMouseLeave();
    afx_msg LRESULT OnSetCheck(WPARAM check, LPARAM);
    afx_msg LRESULT OnGetCheck(WPARAM, LPARAM);
    afx_msg int OnCreate(LPCREATESTRUCT cs);
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    void ApplyKind();
    void LeaveHover();
    void FreeImages();
    BOOL LoadSlot(int slot, HBITMAP bitmap, COLORREF key);
    void TakeDialogFont();

    BOOL m_hovering;           // the mouse is over the button
    BOOL m_transparent;        // the background is a snapshot of the parent
    BOOL m_pressed, m_focused, m_disabled;  // from the item state at every paint
    BOOL m_isDefault;          // BS_DEFPUSHBUTTON, or BM_SETSTYLE made it one
    BOOL m_isCheck, m_isRadio; // the kind, decided when subclassed
    BYTE m_align;              // image and text: 0 text right, 1 text below, 2 text beside, 3 over
    BOOL m_drawBorder;         // 3D frame when pressed or hovering
    CODThemeProp<COLORREF> m_colors[ODBUTTON_COLORS];  // by index, see SetColor
    BOOL m_menuOpen;           // the drop-down menu is shown
    LOGFONT m_font;            // the parent dialog's font or the built-in one
    CFont m_fontObject;        // made from m_font
    int m_marginX, m_marginY;  // image margins in pixels
    int m_pressX, m_pressY;    // text offset of a pressed push button
    int m_textX, m_textY;      // text offset
    DalvMenu m_menu;           // the drop-down menu, empty unless loaded
    HWND m_notify;             // receives the chosen menu command; NULL none
    CODTooltip m_tooltip;      // the button is its one tool (id 0)
    CString m_tipText;         // the tooltip's text
    BOOL m_centerText;         // text centred in the free width
    CODBkSaver m_snapshot;     // the parent's pixels under the button
    int m_check;               // 0/1 for a check box, the value set for a radio button
    UINT m_type;               // low five bits of the style when subclassed
    CSurface16 m_image[2];     // 0 in, 1 out
    COLORREF m_key[2];         // key colours; -1 none
    BOOL m_themeImages;        // the images come from the theme
};
