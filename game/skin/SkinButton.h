// CSkinButton: a windowless button of the table, a strip of four state frames side by side
// (normal, hover, pressed, disabled) that the owner draws into its back buffer or onto its
// window and to which it forwards its mouse messages. CGameButton: the table's one ordinary
// push button.
#pragma once

#include <afxwin.h>

#include "Surface16.h"

class CSkinButton
{
public:
    enum { kUnplaced = -1000 };
    enum { kNormal = 1, kHover = 2, kPressed = 3, kDisabled = 4 };
    typedef void (*HoverSoundFn)(void* context);

    explicit CSkinButton(CWnd* owner = NULL);
    virtual ~CSkinButton();

// Operations
    // Takes the strip (not owned). FALSE for no strip, 0 frames or a strip narrower than its
    // frame count; shaped: keyed by the strip's top-left pixel and hit-tested by the first
    // frame's shape (black left out). rect: right and bottom are width and height of the hit
    // area at the button's position; NULL: one frame.
    BOOL SetImage(CSurface16* strip, int frames, BOOL shaped, const RECT* rect);
    void SetPos(POINT pt);
    void SetOwner(CWnd* owner) { m_pOwner = owner; }
    void SetHoverSound(HoverSoundFn fn, void* context) { m_pfnHover = fn; m_pHoverContext = context; }
    void Show(BOOL visible, CSurface16* target);
    void SetLocked(int state);
    void Enable(BOOL enabled);
    BOOL OnMouseDown(POINT pt, CSurface16* target);
    BOOL OnMouseUp(POINT pt, CSurface16* target);    // TRUE: the release completes a click
    BOOL OnMouseMove(POINT pt, CSurface16* target);
    void Draw(CSurface16* target);
    BOOL HitTest(POINT pt) const;

// Accessors
    int GetState() const { return m_nState; }
    BOOL IsVisible() const { return m_bVisible; }
    BOOL IsEnabled() const { return m_bEnabled; }
    BOOL IsLocked() const { return m_bLocked; }
    POINT GetPos() const { POINT p = {m_x, m_y}; return p; }
    int GetFrameWidth() const { return m_nFrameW; }
    int GetFrameHeight() const { return m_nFrameH; }
    const RECT& GetRect() const { return m_rect; }

private:
    CSkinButton(const CSkinButton&);
    CSkinButton& operator=(const CSkinButton&);

    BOOL m_bHover;          // the cursor was inside at the last move
    BOOL m_bPressed;        // the left button went down inside
    BOOL m_bLocked;         // the state is fixed: no reaction to the mouse
    BOOL m_bVisible;        // drawn when set
    BOOL m_bEnabled;        // reacts to the mouse when set
    CWnd* m_pOwner;         // drawn on when no target surface is given
    int m_x, m_y;           // top-left corner; kUnplaced until placed
    CSurface16* m_pPicture; // the strip of state frames, not owned
    int m_nFrames;          // frames in the strip
    int m_nState;           // kNormal .. kDisabled: frame number state - 1
    int m_nFrameW, m_nFrameH;   // one frame, pixels
    BOOL m_bShaped;         // drawn keyed and hit-tested by m_hRegion
    HRGN m_hRegion;         // the first frame's shape in button coordinates, or NULL
    RECT m_rect;            // the hit rectangle
    HoverSoundFn m_pfnHover;    // plays the mouse-over sound, or NULL
    void* m_pHoverContext;
};

class CGameButton : public CButton
{
public:
    CGameButton() {}

protected:
    DECLARE_MESSAGE_MAP()
};
