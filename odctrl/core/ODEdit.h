// CODEdit: the library's single-line edit, drawn by itself: caret, selection, horizontal
// scrolling, the clipboard, password display by a character or by an image per byte, and a
// background of a colour, a tiled image or the parent's pixels. Window class "ODEDIT".
#pragma once

#include <afxwin.h>

#include "ODBorder.h"
#include "ODBuffers.h"
#include "ODEditDefaults.h"
#include "ODEditText.h"
#include "ODImage.h"
#include "ODMenu.h"
#include "ODTheme.h"
#include "ODTooltip.h"

enum {
    ODEDIT_TIMER_CARET = 9001,
    ODEDIT_CMD_CUT = 9001,
    ODEDIT_CMD_COPY = 9002,
    ODEDIT_CMD_PASTE = 9003,
    ODEDIT_CMD_CLEAR = 9004,
    ODEDIT_CMD_SELALL = 9005,
};

class CODEdit : public CWnd, public CODBorder, public CODDlgItemAttach
{
    DECLARE_DYNAMIC(CODEdit)

public:
    CODEdit();
    ~CODEdit() override;

    BOOL Create(LPCTSTR className, LPCTSTR name, DWORD style, const RECT& rect, CWnd* parent, UINT id,
                CCreateContext* context = NULL) override;
    // Replaces dialog item id of parent by an edit with its rectangle, style, id and text;
    // NULL when the parent has no such item.
    virtual CWnd* CreateFromDlgItem(DWORD style, UINT id, CWnd* parent);
    // CreateFromDlgItem with the item's style, id and parent; 0 for a handle that is no window.
    virtual CWnd* AttachDlgItem(HWND item);
    BOOL AttachDlgItem(CWnd* item) override;
    // Posts EN_CHANGE to the parent.
    virtual void NotifyChange();
    virtual void ApplyTheme();
    virtual void DrawContent(CDC* dc, RECT* rect);
    virtual void DrawBorder(CDC* dc, RECT* rect);
    virtual void DrawBackground(CDC* dc, RECT* rect);
    virtual void DrawPasswordImages(CDC* dc, RECT* rect);
    virtual void DrawPlainText(CDC* dc, RECT* rect);

    void SetSel(int start, int end);
    int GetSelText(CString* out) const;
    void DeleteSel();
    void Copy();
    void Cut();
    void Paste();
    void SelectAll() { SetSel(0, -1); }
    // The program's font: the dialog font no longer replaces it.
    void SetLogFont(LOGFONT* font, BOOL repaint);
    const LOGFONT& GetLogFont() const { return m_font; }
    // The theme's TextFont as read; the font does not follow it.
    const char* GetFontDesc() const { return m_fontDesc.value; }
    // The tooltip's text for the edit; the tooltip is made on the first text for a window.
    void SetTipText(const char* text);
    const CString& GetTipText() const { return m_tipText; }
    CODTooltip* GetTooltip() { return &m_tooltip; }
    BOOL PreTranslateMessage(MSG* msg) override;
    // The byte index under x (relative to the text area).
    int HitTest(int x);

    const CODEditText& Model() const { return m_edit; }
    int GetScrollOffset() const { return m_scroll; }
    int GetCaretPixel() { return CaretPixel(); }
    BOOL IsCaretShown() const { return m_caretShown; }
    CODMenu* GetContextMenu() { return &m_menu; }

    void SetTextColor(COLORREF c) { m_text.Set(c); }
    void SetBkColor(COLORREF c) { m_bkgnd.Set(c); }
    void SetSelColors(COLORREF text, COLORREF bk) { m_selText.Set(text); m_selBkgnd.Set(bk); }

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    afx_msg BOOL OnEraseBkgnd(CDC* dc);
    afx_msg void OnChar(UINT ch, UINT repeat, UINT flags);
    afx_msg void OnKeyDown(UINT key, UINT repeat, UINT flags);
    afx_msg void OnLButtonDown(UINT flags, CPoint point);
    afx_msg void OnLButtonDblClk(UINT flags, CPoint point);
    afx_msg void OnLButtonUp(UINT flags, CPoint point);
    afx_msg void OnMouseMove(UINT flags, CPoint point);
    afx_msg void OnPaint();
    afx_msg int OnCreate(LPCREATESTRUCT cs);
    afx_msg BOOL OnSetCursor(CWnd* wnd, UINT hit, UINT message);
    afx_msg void OnKillFocus(CWnd* next);
    afx_msg void OnSetFocus(CWnd* previous);
    afx_msg void OnTimer(UINT id);
    afx_msg UINT OnGetDlgCode();
    afx_msg void OnEnable(BOOL enable);
    afx_msg LRESULT OnGetText(WPARAM size, LPARAM buffer);
    afx_msg LRESULT OnGetTextLength(WPARAM, LPARAM);
    afx_msg LRESULT OnSetText(WPARAM, LPARAM text);
    afx_msg LRESULT OnClear(WPARAM, LPARAM);
    afx_msg LRESULT OnCut(WPARAM, LPARAM);
    afx_msg LRESULT OnCopy(WPARAM, LPARAM);
    afx_msg LRESULT OnPaste(WPARAM, LPARAM);
    afx_msg void OnContextMenu(CWnd* wnd, CPoint pos);
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    void InnerRect(RECT* out) const;
    void TakeDialogFont();
    bool IsPassword() const { return (m_style & ES_PASSWORD) != 0; }
    bool IsReadOnly() const { return (GetSafeHwnd() ? GetStyle() : m_style) & ES_READONLY; }
    bool UsesImages() const { return IsPassword() && m_usePwdImg.value && !m_pwdImage.IsEmpty(); }
    // The text as drawn: one password character per byte for a password edit.
    CString Shown(int bytes) const;
    int ShownWidth(int bytes);
    int CellWidth() const;
    int CaretPixel();
    void ScrollToCaret(bool right);
    void Changed(const std::string& before);
    void DrawCaret(HDC h, int x, const RECT* rect);

    CODBkSaver m_bk;
    CODThemeProp<COLORREF> m_disabledText, m_text, m_disabledBkgnd, m_bkgnd, m_selText, m_selBkgnd, m_caretColor,
        m_borderColor;
    CODThemeProp<int> m_caretWidth, m_borderWidth, m_usePwdImg, m_bkMode;
    CODThemeText<8> m_pwdChar;
    CODThemeText<ODIMAGE_DESC_SIZE> m_bkImg, m_pwdImg;
    CODThemeText<ODFONT_DESC_SIZE> m_fontDesc;  // TextFont, kept as read
    CODThemeText<ODEDIT_MENU_TEXT_SIZE> m_menuCut, m_menuCopy, m_menuPaste, m_menuClear, m_menuSelAll;
    LOGFONT m_font;
    BOOL m_fontSet;      // the program set the font
    DWORD m_style;
    CODEditText m_edit;
    BOOL m_caretShown;
    BOOL m_focused;
    int m_margin;
    BOOL m_dragging;
    int m_dragOrigin;
    int m_scroll;
    int m_glyphGap;
    CODImage m_bkImage;
    CODImage m_pwdImage;
    CODMenu m_menu;
    CODTooltip m_tooltip;  // the edit is its one tool (id 0)
    CString m_tipText;     // the tooltip's text
};
