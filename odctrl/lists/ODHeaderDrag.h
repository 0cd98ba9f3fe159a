// The two popups of a header column drag: CODFHDragWnd, the floating picture of the dragged
// column, and CODFHDropWnd, the pair of arrows above and below the drop place. Both are
// created on the heap by the header and delete themselves once their window is destroyed;
// the header only destroys them.
#pragma once

#include "afxwin.h"

class CODHeaderCtrl;

class CODFHDragWnd : public CWnd
{
public:
    CODFHDragWnd();

    // Operations
    // A disabled topmost popup over the screen rectangle, showing column of header.
    virtual BOOL Create(int left, int top, int right, int bottom, CODHeaderCtrl* header, int column, HDITEM* item);
    virtual void Draw(CDC* dc);

protected:
    void PostNcDestroy() override;
    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* dc);
    DECLARE_MESSAGE_MAP()

private:
    CODHeaderCtrl* m_header;  // the header being dragged from
    int m_column;             // -1 before Create
    HDITEM* m_item;           // the header's pressed item
    BOOL m_owned;             // created: the object goes with its window
};

class CODFHDropWnd : public CWnd
{
public:
    explicit CODFHDropWnd(COLORREF color);
    ~CODFHDropWnd() override;

    // Operations
    // A disabled popup 12 pixels wide and headerHeight + 20 tall shaped as two arrows.
    virtual BOOL Create(int headerHeight);
    // Shows it on top, not activated, centred on x and on y.
    void MoveTo(int x, int y);
    int GetHeight() const { return m_height; }

protected:
    void PostNcDestroy() override;
    afx_msg BOOL OnEraseBkgnd(CDC* dc);
    afx_msg void OnPaint();
    DECLARE_MESSAGE_MAP()

private:
    COLORREF m_color;  // arrows
    HBRUSH m_brush;    // solid m_color, owned
    HRGN m_region;     // the arrows' shape, handed to the window
    int m_height;      // H, pixels
    BOOL m_owned;      // created: the object goes with its window
};
