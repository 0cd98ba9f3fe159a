// See PetDlg.h.
#include "PetDlg.h"

#include "GifAnim.h"

#define IDS_PET_NAME1 2

BEGIN_MESSAGE_MAP(CPetDlg, CODDialog)
    ON_WM_PAINT()
    ON_MESSAGE(WM_PRINTCLIENT, OnPrintClient)
    ON_WM_TIMER()
    ON_BN_CLICKED(IDC_PET_PREV, OnPrev)
    ON_BN_CLICKED(IDC_PET_NEXT, OnNext)
    ON_BN_CLICKED(IDC_PET_OK, OnOK)
    ON_BN_CLICKED(IDC_PET_CANCEL, OnCancelButton)
END_MESSAGE_MAP()

CPetDlg::CPetDlg(int pet, CWnd* table, CGifAnim* const pets[3])
    : CODDialog(IDD_PET_DIALOG, table), m_nPet(pet >= 1 && pet <= 3 ? pet : 1), m_pTable(table), m_x(0),
      m_y(PET_TOP), m_lastTick(0), m_interval(0), m_frame(0), m_pAnim(NULL), m_box(0, 0, 0, 0)
{
    for (int i = 0; i < 3; i++)
        m_pets[i] = pets ? pets[i] : NULL;
}

void CPetDlg::DoDataExchange(CDataExchange* dx)
{
    CODDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_PET_OK, m_ok);
    DDX_Control(dx, IDC_PET_CANCEL, m_cancel);
    DDX_Control(dx, IDC_PET_PREV, m_prev);
    DDX_Control(dx, IDC_PET_NEXT, m_next);
    DDX_Control(dx, IDC_PET_NAME, m_name);
}

BOOL CPetDlg::OnInitDialog()
{
    CODDialog::OnInitDialog();
    SetTimer(PET_TIMER, PET_TIMER_MS, NULL);
    m_prev.EnableWindow(m_nPet != 1);
    m_next.EnableWindow(m_nPet != 3);
    for (int i = 0; i < 3; i++)
        m_names[i].LoadString(IDS_PET_NAME1 + i);
    m_name.GetMover()->SetDefaultRow(0, 1);  // centred under the pet, as the template asks
    m_name.SetWindowText(m_names[m_nPet - 1]);
    SetUpAnimation();
    int w = 0, h = 0;
    for (CGifAnim* a : m_pets) {
        if (a && a->m_nWidth > w)
            w = a->m_nWidth;
        if (a && a->m_nHeight > h)
            h = a->m_nHeight;
    }
    w += 1;
    h += 1;
    CPoint c = NameCentre();
    m_box.SetRect(c.x - w / 2, m_y, c.x - w / 2 + w, m_y + h);
    // Over the table wherever it stands, as the help dialog opens.
    CenterWindow(GetParent());
    Invalidate();
    return TRUE;
}

CPoint CPetDlg::NameCentre() const
{
    CRect r;
    m_name.GetWindowRect(&r);
    ScreenToClient(&r);
    return r.CenterPoint();
}

void CPetDlg::SetUpAnimation()
{
    m_frame = 0;
    m_pAnim = m_pets[m_nPet - 1];
    m_lastTick = GetTickCount();
    m_interval = m_pAnim ? m_pAnim->m_nDelay : 0;
    m_y = PET_TOP;
    m_x = NameCentre().x - (m_pAnim ? m_pAnim->m_nWidth : 0) / 2;
}

CPoint CPetDlg::GetAnimOrigin() const
{
    int h = m_pAnim ? m_pAnim->m_nHeight : 0;
    return CPoint(m_x, m_y + (m_box.Height() - h) / 2);
}

void CPetDlg::Paint(CDC& dc)
{
    dc.FillSolidRect(&m_box, RGB(0, 0, 255));
    // The pet stays in view until its next frame is due.
    if (m_pAnim) {
        CPoint at = GetAnimOrigin();
        m_pAnim->DrawToDC(m_frame, dc.GetSafeHdc(), at.x, at.y);
    }
}

void CPetDlg::OnPaint()
{
    CPaintDC dc(this);
    Paint(dc);
}

LRESULT CPetDlg::OnPrintClient(WPARAM wParam, LPARAM)
{
    CDC* dc = CDC::FromHandle((HDC)wParam);
    if (dc)
        Paint(*dc);
    return 0;
}

void CPetDlg::OnTimer(UINT id)
{
    if (id == PET_TIMER && m_pAnim && m_pAnim->m_nFrames > 0 &&
        GetTickCount() - m_lastTick > (DWORD)m_interval) {
        m_frame = m_frame + 1 < m_pAnim->m_nFrames ? m_frame + 1 : 0;
        m_lastTick = GetTickCount();
        CClientDC dc(this);
        CPoint at = GetAnimOrigin();
        m_pAnim->DrawToDC(m_frame, dc.GetSafeHdc(), at.x, at.y);
    }
    CODDialog::OnTimer(id);
}

void CPetDlg::ShowPet()
{
    m_name.SetWindowText(m_names[m_nPet - 1]);
    SetUpAnimation();
    Invalidate();
}

void CPetDlg::OnPrev()
{
    if (m_nPet == 1)
        return;
    if (m_nPet == 3)
        m_next.EnableWindow(TRUE);
    m_nPet--;
    if (m_nPet == 1)
        m_prev.EnableWindow(FALSE);
    ShowPet();
}

void CPetDlg::OnNext()
{
    if (m_nPet == 3)
        return;
    if (m_nPet == 1)
        m_prev.EnableWindow(TRUE);
    m_nPet++;
    if (m_nPet == 3)
        m_next.EnableWindow(FALSE);
    ShowPet();
}

void CPetDlg::OnOK()
{
    AfxGetApp()->WriteProfileInt("PET", "CURRENTPET", m_nPet);
    EndDialog(IDOK);
}

void CPetDlg::OnCancelButton()
{
    EndDialog(IDCANCEL);
}
