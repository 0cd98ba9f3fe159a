// CCoolButton: the skinned dialogs' owner-drawn push button. Its picture holds the normal,
// hot, pressed and disabled frames side by side (a shaped button a fifth frame that gives its
// window region); hot and pressed play the skin's sounds; a release over it posts WM_COMMAND
// with its id to the dialog; a timer, while the cursor is over it, shows its first two frames
// in turn. Without its picture it stays the plain button it subclassed.
#pragma once

#include <afxwin.h>

#include "VnBitmap.h"

class CCoolButton : public CButton
{
    DECLARE_DYNAMIC(CCoolButton)

public:
    CCoolButton();
    ~CCoolButton() override;

    // Subclasses the dialog's control id (when subclass is set) and loads the picture named by
    // the section's key, VNDLG's, or "dlgbutton.bmp"; the button takes one frame's size and
    // becomes owner-drawn. FALSE when the picture fails: the button then stays plain.
    BOOL Init(CWnd* pDialog, UINT nID, const char* section, const char* key, UINT hoverSound, UINT pressSound,
              BOOL subclass);

    // What plays the wave resources (default: the program's sound list).
    typedef void (*PlaySoundFn)(UINT waveId);
    static void SetSoundPlayer(PlaySoundFn fn);

    int GetDrawnState() const { return m_nState; }
    BOOL IsPlain() const { return m_bPlain; }
    BOOL IsShaped() const { return m_bShaped; }
    int FrameWidth() const;

protected:
    BOOL CursorOver() const;
    int CurrentState() const;
    void PlayFor(int newState);
    void DrawState(HDC dc, int state);
    void DrawCaption(HDC dc, int width, int height, int state);

    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnTimer(UINT nIDEvent);
    DECLARE_MESSAGE_MAP()

    CVnBitmap m_image;
    CVnBitmap m_image2;       // not used by the skins
    int m_nState;             // drawn last: -1 none, 0 normal, 1 hot, 2 pressed, 3 disabled
    UINT m_nHoverSound, m_nPressSound;
    BOOL m_bFlash;
    BOOL m_bShaped;
    COLORREF m_clrKey;        // of a shaped button
    BOOL m_bMasked;
    int m_nFlashFrame;
    int m_nFrames;            // 4, or 5 when shaped
    int m_nTracked;           // the state the mouse last put it in
    BOOL m_bPlain;            // no picture loaded: the subclassed button behaves as itself
};
