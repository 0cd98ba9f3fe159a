// CVnDialog: a dialog drawn wholly from a skin: the background as a nine-cell frame (another
// picture while inactive), a shaped window region, a caption band with the title and the
// skin's caption buttons (close, optionally maximise and restore), resize grips and coloured
// controls. The look comes from the skin INI file of the process-wide skin settings: section
// VNDLG for all dialogs and VNDLG_<skin name> for one. Without a skin name it is a plain
// dialog. WM_COPYDATA with data word 0xEBEBEB00 hides it and 0xEBEBEB01 shows it again.
#pragma once

#include <afxwin.h>

#include "VnBitmap.h"
#include "VnSkinRules.h"

#define VN_CMD_SKIN_CLOSE 29735
#define VN_CMD_SKIN_MAXIMIZE 29754
#define VN_SKIN_WINDOW_DATA 10011  // the window's user data once skinned

// Which skin the skinned windows use; nothing in the program fills them.
struct SkinSettings
{
    BOOL enabled;
    BOOL resourceMode;      // images are "<picture id>,<kind>" in the resource module
    HMODULE resourceModule;
    char imageFolder[MAX_PATH];  // put in front of image file names
    char iniPath[MAX_PATH];
};
SkinSettings& VnSkinSettings();

// Regions of skin backgrounds by file name (any case), shared by every dialog.
HRGN SkinRegionCacheFind(const char* name);    // the cached region, still owned by the cache
void SkinRegionCacheAdd(const char* name, HRGN region);  // the cache takes the region
int SkinRegionCacheCount();
void SkinRegionCacheClear();

// The skin's caption buttons of one window: up to 15, laid out from the right.
class CCaptionButtons
{
public:
    enum { MAX_BUTTONS = 15 };
    struct Button
    {
        UINT command;
        CVnBitmap image;     // normal, hot, pressed, disabled side by side
        CVnBitmap altImage;  // drawn instead while useAlt
        BOOL useAlt;
        RECT rect;           // window coordinates
        BOOL visible;
        int state;           // 0 normal, 1 hot, 2 pressed
        UINT hitCode;
    };

    CCaptionButtons();
    ~CCaptionButtons();
    void SetOwner(CWnd* pOwner) { m_pOwner = pOwner; }
    // -1 when full; the caller loads the button's images.
    int Add(UINT command, UINT hitCode);
    // Right end `right` pixels from the window's right edge, at top.
    void Layout(int windowWidth, int right, int top);
    int HitTest(POINT pt) const;  // the visible button under pt (window coordinates), or -1
    // Sets hot or pressed on the button under pt and normal on the others; TRUE when any
    // state changed.
    BOOL Track(POINT pt, BOOL down);
    void Draw(CDC* dc) const;
    void ExcludeFrom(CDC* dc) const;
    void Clear();

    int GetCount() const { return m_count; }
    Button& operator[](int i) { return *m_buttons[i]; }
    const Button& operator[](int i) const { return *m_buttons[i]; }
    BOOL m_bPressed;

private:
    CWnd* m_pOwner;
    Button* m_buttons[MAX_BUTTONS];
    int m_count;
    int m_gap;
};

class CVnDialog : public CDialog
{
public:
    CVnDialog(UINT nIDTemplate, CWnd* pParentWnd = NULL);
    ~CVnDialog() override;

    void SetSkinName(const char* name);
    const char* GetSkinSection() const { return m_szSection; }
    BOOL IsSkinned() const { return m_szSection[0] != 0; }
    INT_PTR DoModal() override;

    // A new region for the window at its present size (the caller owns it).
    virtual HRGN GetFrameRegion();
    virtual void OnPaintBefore(CDC* pDC) {}
    virtual void OnPaintAfter(CDC* pDC) {}
    // The client area less the border and the caption band.
    void GetInnerRect(RECT* rc) const;
    // Draws the frame, buttons and title on dc (client coordinates = window coordinates).
    void DrawSkin(CDC* dc);

    BOOL IsMaximized() const { return m_bMaximized; }
    int GetBorderWidth() const { return m_nBorder; }
    int GetCaptionHeight() const { return m_nCaption; }
    CCaptionButtons& GetCaptionButtons() { return m_buttons; }
    COLORREF GetControlTextColor() const { return m_clrCtrlText; }

protected:
    // A skin picture: a file in the image folder, or "<id>,<kind>" in resource mode. NULL
    // when missing (or the path does not fit).
    HBITMAP LoadSkinImage(const char* value) const;
    // The section's value of key, else VNDLG's, else def.
    CString ReadKey(const char* key, const char* def) const;
    int ReadInt(const char* key, int def) const;  // VNDLG, then section
    COLORREF ReadColor(const char* key, COLORREF def) const;
    void ToggleMaximize();

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnNcCalcSize(BOOL bCalcValidRects, NCCALCSIZE_PARAMS* lpncsp);
    afx_msg void OnNcPaint();
    afx_msg BOOL OnNcActivate(BOOL bActive);
    afx_msg UINT OnNcHitTest(CPoint point);
    afx_msg void OnNcMouseMove(UINT nHitTest, CPoint point);
    afx_msg void OnNcLButtonDown(UINT nHitTest, CPoint point);
    afx_msg void OnNcLButtonUp(UINT nHitTest, CPoint point);
    afx_msg void OnNcLButtonDblClk(UINT nHitTest, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized);
    afx_msg void OnGetMinMaxInfo(MINMAXINFO* lpMMI);
    afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    afx_msg BOOL OnCopyData(CWnd* pWnd, COPYDATASTRUCT* pCopyDataStruct);
    afx_msg LRESULT OnPrintClient(WPARAM wParam, LPARAM lParam);
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    DECLARE_MESSAGE_MAP()

    char m_szSection[VN_SKIN_SECTION_MAX];
    CVnBitmap m_bgActive, m_bgInactive;
    int m_nCellW, m_nCellH;
    CBrush m_ctrlBrush;
    COLORREF m_clrCtrlText;
    COLORREF m_clrTitle;
    CFont m_titleFont;
    int m_nBorder, m_nCaption;
    BOOL m_bHasCaption;
    BOOL m_bAnomalyFrame, m_bResize, m_bUseTitleMax;
    BOOL m_bModal, m_bWasVisible;
    BOOL m_bMaximized;
    BOOL m_bActive;              // the frame shows active (WM_NCACTIVATE)
    RECT m_rcRestore;            // the window before it was maximised
    CCaptionButtons m_buttons;
    int m_nMaxButton;            // index of the maximise button, or -1
    CString m_strBackground;     // the active background's name, the region cache's key
};
