// CODStatic: the library's static text: a text mover of rows and (linked) cells over a
// gradient, a tiled image or the parent's own pixels, inside a themed frame. A linked cell
// opens its web address through the program's one link opener when clicked.
#pragma once

#include <afxwin.h>

#include "ODBorder.h"
#include "ODBuffers.h"
#include "ODGradient.h"
#include "ODImage.h"
#include "ODStaticDefaults.h"
#include "ODTooltip.h"
#include "ODTxtMov.h"

enum
{
    ODSTATIC_TIMER_TEXT = 1,   // steps the text mover
    ODSTATIC_TIMER_IMAGE = 2,  // steps the background image
};

class CODStatic : public CStatic, public CODGradient, public CODBorder
{
    DECLARE_DYNAMIC(CODStatic)
public:
    CODStatic();
    ~CODStatic() override;

    // Operations
    BOOL Create(LPCTSTR text, DWORD style, const RECT& rect, CWnd* parent, UINT id = 0xffff);
    void SetText(const char* markup);
    void SetTextFont(LOGFONT* font);
    void SetMoverText(const char* text);
    int SetBkMode(int mode);
    // The background image's description, as set by the program; loaded now in mode 1.
    void SetBkImage(const char* description);
    CODImage* GetBkImage() { return &m_image; }
    void AutoSize(SIZE* out, BOOL byText);
    void CaptureBackground(CDC* parentImage);
    // The tooltip's text: the hovered cell's, else the static's own.
    CString GetTipText() const { return m_lastTip; }
    // The static's own tooltip text; the tooltip is made on the first text, the static's own or
    // a hovered cell's, once the static has a window.
    void SetTipText(const char* text);
    CODTooltip* GetTooltip() { return &m_tooltip; }
    BOOL PreTranslateMessage(MSG* msg) override;
    CODTxtMov* GetMover() { return &m_txt; }
    int GetBkModeValue() const { return m_bkMode.value; }
    BOOL IsHovering() const { return m_hovering; }

    // Overridables
    virtual void ApplyTheme();
    virtual void DrawText(CDC* dc, RECT* rect);
    virtual void DrawBorder(CDC* dc, RECT* rect);
    virtual void DrawBackground(CDC* dc, RECT* rect);

protected:
    void PreSubclassWindow() override;
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    afx_msg void OnPaint();
    afx_msg LRESULT OnPrintClient(WPARAM dc, LPARAM flags);
    afx_msg void OnTimer(UINT id);
    afx_msg BOOL OnEraseBkgnd(CDC* dc);
    afx_msg void OnMouseMove(UINT flags, CPoint pt);
    afx_msg void OnMouseLeave();
    afx_msg BOOL OnSetCursor(CWnd* wnd, UINT hit, UINT message);
    afx_msg void OnClicked();
    afx_msg void OnDestroy();
    afx_msg LRESULT OnSetText(WPARAM, LPARAM text);
    DECLARE_MESSAGE_MAP()

private:
    void LoadBkImage();
    void Setup();
    void Paint(CDC* dc);
    void InnerRect(RECT* out) const;
    BOOL ParentOrigin(const RECT& inner, POINT* out) const;
    void TakeFont();
    void DrawSnapshot(CDC* dc, const RECT* rect);

    CODBkSaver m_bk;                      // the parent's pixels under the static
    HCURSOR m_linkCursor;                 // over a linked cell; loaded once, destroyed with the window
    CODThemeProp<COLORREF> m_borderColor; // frame
    CODThemeProp<int> m_borderWidth;      // all four frame sides, pixels
    CODThemeProp<COLORREF> m_bkStart;     // gradient, left
    CODThemeProp<COLORREF> m_bkEnd;       // gradient, right
    CODThemeProp<int> m_bkMode;           // 0 gradient, 1 image over the parent's pixels, 2 the parent's pixels
    CODThemeProp<int> m_stopOnHover;      // a scrolling text stops under the mouse
    CODThemeText<ODIMAGE_DESC_SIZE> m_bkImg;  // background image description
    CODThemeProp<int> m_focusCursor;      // cursor number over a linked cell
    CODTooltip m_tooltip;                 // the static is its one tool (id 0)
    CODTxtMov m_txt;                      // the text
    CODImage m_image;                     // the background image
    CString m_tipText;                    // the static's own tooltip text
    BOOL m_hovering;                      // the mouse is inside
    BOOL m_wasScrolling;                  // the text was scrolling when the mouse came in
    CString m_lastTip;                    // the tooltip text shown last
};
