// CImageList over the common controls' image list.
#include "afxcmn.h"

BOOL CImageList::Create(int cx, int cy, UINT nFlags, int nInitial, int nGrow) {
  DeleteImageList();
  m_hImageList = ::ImageList_Create(cx, cy, nFlags, nInitial, nGrow);
  return m_hImageList != NULL;
}

BOOL CImageList::DeleteImageList() {
  if (m_hImageList == NULL) return FALSE;
  ::ImageList_Destroy(m_hImageList);
  m_hImageList = NULL;
  return TRUE;
}

int CImageList::GetImageCount() const {
  return m_hImageList ? ::ImageList_GetImageCount(m_hImageList) : 0;
}

int CImageList::Add(CBitmap* pbmImage, CBitmap* pbmMask) {
  if (m_hImageList == NULL || pbmImage == NULL) return -1;
  return ::ImageList_Add(m_hImageList, (HBITMAP)pbmImage->GetSafeHandle(),
                         pbmMask ? (HBITMAP)pbmMask->GetSafeHandle() : NULL);
}

BOOL CImageList::Replace(int nImage, CBitmap* pbmImage, CBitmap* pbmMask) {
  if (m_hImageList == NULL || pbmImage == NULL) return FALSE;
  return ::ImageList_Replace(m_hImageList, nImage, (HBITMAP)pbmImage->GetSafeHandle(),
                             pbmMask ? (HBITMAP)pbmMask->GetSafeHandle() : NULL);
}

BOOL CImageList::Draw(CDC* pDC, int nImage, POINT pt, UINT nStyle) {
  if (m_hImageList == NULL || pDC == NULL) return FALSE;
  return ::ImageList_Draw(m_hImageList, nImage, pDC->m_hDC, pt.x, pt.y, nStyle);
}

BOOL CImageList::GetImageInfo(int nImage, IMAGEINFO* pImageInfo) const {
  if (m_hImageList == NULL || pImageInfo == NULL) return FALSE;
  return ::ImageList_GetImageInfo(m_hImageList, nImage, pImageInfo);
}
