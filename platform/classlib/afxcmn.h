// The common controls of afxcmn.h that the library uses: the header control and the tab
// control, as thin wrappers over their messages, with owner-drawn items handed to DrawItem,
// and the image list (the controls take image lists by handle).
#pragma once

#include "afxwin.h"

class CHeaderCtrl : public CWnd {
  DECLARE_DYNAMIC(CHeaderCtrl)
 public:
  CHeaderCtrl() {}
  // Creates a "SysHeader32" child (the common controls are started first).
  BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

  int GetItemCount() const;
  BOOL GetItem(int nPos, HDITEM* pHeaderItem) const;
  BOOL SetItem(int nPos, HDITEM* pHeaderItem);
  int InsertItem(int nPos, HDITEM* phdi);  // the new item's index, -1 on failure
  BOOL DeleteItem(int nPos);
  BOOL Layout(HDLAYOUT* pHeaderLayout);
  BOOL GetItemRect(int nIndex, LPRECT lpRect) const;
  int OrderToIndex(int nOrder) const;
  // iCount -1: every item.
  BOOL GetOrderArray(LPINT piArray, int iCount = -1);
  BOOL SetOrderArray(int iCount, LPINT piArray);
  int HitTest(HDHITTESTINFO* pInfo);
  int SetHotDivider(CPoint pt);
  int SetHotDivider(int nIndex);
  HIMAGELIST SetImageList(HIMAGELIST hImageList);
  HIMAGELIST GetImageList() const;

  // Items with HDF_OWNERDRAW, through WM_DRAWITEM reflected from the parent.
  virtual void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct);

 protected:
  BOOL OnChildNotify(UINT, WPARAM, LPARAM, LRESULT*) override;
};

class CTabCtrl : public CWnd {
  DECLARE_DYNAMIC(CTabCtrl)
 public:
  CTabCtrl() {}
  // Creates a "SysTabControl32" child (the common controls are started first).
  BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

  int GetItemCount() const;
  BOOL GetItem(int nItem, TCITEM* pTabCtrlItem) const;
  BOOL SetItem(int nItem, TCITEM* pTabCtrlItem);
  BOOL InsertItem(int nItem, TCITEM* pTabCtrlItem);
  BOOL InsertItem(int nItem, LPCTSTR lpszItem);
  BOOL DeleteItem(int nItem);
  BOOL DeleteAllItems();
  BOOL GetItemRect(int nItem, LPRECT lpRect) const;
  int GetCurSel() const;
  int SetCurSel(int nItem);
  int GetCurFocus() const;
  int GetRowCount() const;
  CSize SetItemSize(CSize size);
  void AdjustRect(BOOL bLarger, LPRECT lpRect);
  int HitTest(TCHITTESTINFO* pHitTestInfo) const;
  HIMAGELIST SetImageList(HIMAGELIST hImageList);

  // Tabs of a TCS_OWNERDRAWFIXED control, through WM_DRAWITEM reflected from the parent.
  virtual void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct);

 protected:
  BOOL OnChildNotify(UINT, WPARAM, LPARAM, LRESULT*) override;
};

// An image list: equal pictures, each with its mask, in one list owned by the object.
class CImageList : public CObject {
 public:
  CImageList() : m_hImageList(NULL) {}
  ~CImageList() override { DeleteImageList(); }

  BOOL Create(int cx, int cy, UINT nFlags, int nInitial, int nGrow);
  BOOL DeleteImageList();
  HIMAGELIST GetSafeHandle() const { return m_hImageList; }
  int GetImageCount() const;
  // The new picture's index, -1 on failure. The bitmaps stay the caller's.
  int Add(CBitmap* pbmImage, CBitmap* pbmMask);
  BOOL Replace(int nImage, CBitmap* pbmImage, CBitmap* pbmMask);
  BOOL Draw(CDC* pDC, int nImage, POINT pt, UINT nStyle);
  BOOL GetImageInfo(int nImage, IMAGEINFO* pImageInfo) const;

  HIMAGELIST m_hImageList;  // owned; NULL before Create
};
