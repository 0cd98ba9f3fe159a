// CVnAvatar: a thin window over the platform's portrait control, driven by dispatch id.
// CVnAvatarFrame: a framed window holding one portrait control that places the 150 x 190
// figure inside an area of any size, draws a status mark over it and paints the figure into
// any device context.
#pragma once

#include <afxdisp.h>

class CVnAvatar : public CWnd
{
    DECLARE_DYNCREATE(CVnAvatar)
public:
    virtual BOOL Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle,
                        const RECT& rect, CWnd* pParentWnd, UINT nID,
                        CCreateContext* pContext = NULL) override;

    // Operations (dispatch ids in brackets)
    long Query(short* pValue);                                             // [1]
    long SetUserRecord(long* pRecord, long size);                          // [8]  116-byte record
    long SetOverlay(short x, short y, short cx, short cy, long* pBitmap);  // [10] the status mark
    long SetOption12(long value);                                          // [12]
    long SetOption14(long value);                                          // [14]
    long SetOption20(long value);                                          // [20]
    long DrawTo(long hdc, long x, long y, long sx, long sy, long cx, long cy, long a,
                long b);  // [23]
};

class CVnAvatarFrame : public CWnd
{
public:
    CVnAvatarFrame();
    ~CVnAvatarFrame() override;

    // Operations
    // FALSE when the parent has no window or any window or the control cannot be made.
    BOOL Create(LPCSTR lpszName, long option, CWnd* pParentWnd, UINT nID, int border);
    void GetSize(SIZE* pSize) const;
    void SetOption14(long value);
    void LoadFrameBitmap(DWORD flags);
    POINT CalcAvatarOffset(int width, int height);
    BOOL DrawTo(CDC* pDC, int x, int y, int width, int height);

    // Message handlers
protected:
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnPaint();
    DECLARE_MESSAGE_MAP()

    // Data
private:
    CWnd m_inner;        // the inner child, inset by the border
    CVnAvatar m_avatar;  // the portrait control inside it
    BOOL m_bSizeFixed;   // Create fixed the frame's size
    int m_cxFrame;       // frame width, pixels (150 until created)
    int m_cyFrame;       // frame height
    POINT m_offset;      // the figure's offset inside the inner window
    DWORD m_flags;       // the current status flags
    int m_cxInner;       // inner area, pixels
    int m_cyInner;
    HBITMAP m_hMark;  // the loaded status mark (the control draws it), or NULL

    static int s_border;  // border width of every frame (default 2)
};
