// CGifWnd: a window that plays a CGifAnim, shaped by the animation's frame regions. The
// animation stays the caller's; the caller creates the window and runs its timer.
#pragma once

#include "afxwin.h"

class CGifAnim;

class CGifWnd : public CWnd {
public:
    CGifWnd();
    ~CGifWnd() override;

    // operations
    void SetAnimation(CGifAnim* anim);   // starts at frame 0; NULL shows nothing
    void Paint(CDC& dc);                 // the current frame at (0, 0)

    // accessors
    int GetCurrentFrame() const { return m_nFrame; }

protected:
    // message handlers
    afx_msg void OnTimer(UINT nIDEvent);
    afx_msg void OnPaint();
    DECLARE_MESSAGE_MAP()

private:
    void ApplyRegion();

    CGifAnim* m_pAnim;      // the animation shown, not owned; NULL: none
    int m_nFrame;           // current frame, 0..m_nFrames-1
    int m_nFrames;          // frames of the animation
    int m_nDelay;           // milliseconds between frames
    DWORD m_dwLastTick;     // tick count of the last frame change
    int m_nRegionFrame;     // frame whose region the window has, -1 none
};
