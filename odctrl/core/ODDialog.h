// CODDialog: the base of every themed dialog. It replaces the window's frame and caption by its
// own (colour bands and images, a self-drawn caption with its own buttons), cuts the window
// region to the images' opaque parts and paints the client area with an image or a gradient
// that its transparent buttons and statics copy behind themselves.
#pragma once

#include <afxwin.h>

#include "ODBorder.h"
#include "ODDialogDefaults.h"
#include "ODGradient.h"
#include "ODImage.h"
#include "ODTitleBar.h"
#include "ODTooltip.h"

enum
{
    ODDIALOG_TIMER_TITLE = 60001,    // 60001..60003 title start, centre, end
    ODDIALOG_TIMER_CAPTION = 60004,  // caption text mover
    ODDIALOG_TIMER_CLIENT = 60005,   // client background image
    ODDIALOG_TIMER_SYSMENU = 60006,  // system-menu icon
    ODDIALOG_TIMER_BUTTONS = 60007,  // 60007..60010 minimize, maximize, close, zoom
    ODDIALOG_TIMER_FRAME = 60011,    // 60011..60018 frame images
};

class CODDialog : public CDialog, public CODBorder, public CODTitleBar
{
    DECLARE_DYNAMIC(CODDialog)
public:
    CODDialog();
    CODDialog(UINT templateId, CWnd* parent);
    ~CODDialog() override;

    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* msg) override;
    virtual void ApplyTheme();
    virtual void UpdateChildBackgrounds(CDC* dc);
    afx_msg void OnTimer(UINT id);

    // Accessors
    int GetCaptionHeight() const { return m_captionHeight; }
    SIZE GetStandardClientSize() const { SIZE s = {m_clientWidth, m_clientHeight}; return s; }
    DWORD GetInitStyle() const { return m_initStyle; }
    CODTooltip* GetTooltip() { return &m_tooltip; }
    const CString& GetTipText() const { return m_tipText; }

protected:
    // The dialog's tooltip text (for its own window, not its controls); the tooltip is made on
    // the first text once the dialog has a window.
    void SetTipText(const char* text);
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    afx_msg void OnPaint();
    afx_msg void OnNcCalcSize(BOOL calcValid, NCCALCSIZE_PARAMS* params);
    afx_msg void OnNcPaint();
    afx_msg UINT OnNcHitTest(CPoint pt);
    afx_msg void OnNcLButtonDown(UINT hit, CPoint pt);
    afx_msg void OnNcMouseMove(UINT hit, CPoint pt);
    afx_msg void OnNcLButtonUp(UINT hit, CPoint pt);
    afx_msg BOOL OnEraseBkgnd(CDC* dc);
    afx_msg BOOL OnNcActivate(BOOL active);
    afx_msg void OnMouseMove(UINT flags, CPoint pt);
    afx_msg void OnSize(UINT type, int cx, int cy);
    afx_msg LRESULT OnSetText(WPARAM, LPARAM text);
    DECLARE_MESSAGE_MAP()

private:
    void Construct();
    void TakeClassDefaults(BOOL init);
    BOOL HasCaption() const;
    BOOL HasCaptionNow() const;
    BOOL HasBorderOnly() const;
    void CaptionRect(RECT* out) const;
    POINT ToWindow(CPoint screen) const;
    int SetStates(int close, int maximize, int minimize);
    void RedrawFrame();

    CODThemeProp<COLORREF> m_frameColor;     // frame bands
    CODThemeProp<COLORREF> m_clientStart;    // client gradient, left
    CODThemeProp<COLORREF> m_clientEnd;      // client gradient, right
    CODThemeProp<int> m_clientBkMode;        // 1 image, otherwise gradient
    CODThemeText<ODIMAGE_DESC_SIZE> m_clientBkImg;                // client image description
    CODThemeText<ODIMAGE_DESC_SIZE> m_edgeImg[ODBORDER_IMAGES];   // frame of a captioned window
    CODThemeText<ODIMAGE_DESC_SIZE> m_borderImg[ODBORDER_IMAGES]; // frame without caption
    CODTooltip m_tooltip;                    // the dialog window is its one tool (id 0)
    CODImage m_clientImage;                  // the client background image
    CODGradient m_clientGradient;            // the client gradient
    CString m_tipText;                       // the dialog's tooltip text
    int m_captionHeight;                     // pixels: 25, or 20 with a template id; the title image's height
    DWORD m_initStyle;                       // the style when the dialog initialised
    int m_clientWidth, m_clientHeight;       // client size the standard frame gives, from WM_NCCALCSIZE
};
