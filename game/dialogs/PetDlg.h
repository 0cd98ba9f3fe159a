// CPetDlg: the player chooses one of three pets, each shown by its name and its first
// expression animated on a blue box; OK stores the choice in the application's profile
// ("PET"/"CURRENTPET"). The table window opens it modally with the player's pet.
#pragma once

#include <afxwin.h>

#include "ODButton.h"
#include "ODDialog.h"
#include "ODStatic.h"

class CGifAnim;

#define IDD_PET_DIALOG 1010
#define IDC_PET_PREV 1029
#define IDC_PET_NEXT 1030
#define IDC_PET_OK 1031
#define IDC_PET_CANCEL 1032
#define IDC_PET_NAME 1041
#define PET_TIMER 1
#define PET_TIMER_MS 30
#define PET_TOP 20          // m_y: the animation's top, pixels

class CPetDlg : public CODDialog
{
public:
    // pets: expression 0 of pets 1 to 3 (the table's game view holds them); a pet outside
    // 1 to 3 becomes 1.
    CPetDlg(int pet, CWnd* table, CGifAnim* const pets[3]);

// Accessors
    int GetPet() const { return m_nPet; }
    const CRect& GetBox() const { return m_box; }
    int GetFrame() const { return m_frame; }
    CPoint GetAnimOrigin() const;    // where the current frame is drawn, client pixels

// Data
    CODButton m_ok, m_cancel, m_prev, m_next;
    CODStatic m_name;

protected:
// Overridables
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

// Message handlers
    afx_msg void OnPaint();
    afx_msg LRESULT OnPrintClient(WPARAM dc, LPARAM flags);
    afx_msg void OnTimer(UINT id);
    afx_msg void OnPrev();
    afx_msg void OnNext();
    afx_msg void OnCancelButton();
    DECLARE_MESSAGE_MAP()

private:
    void Paint(CDC& dc);             // the blue box and the current frame
    void SetUpAnimation();           // frame 0 of the shown pet, its delay, its place
    void ShowPet();                  // name and animation follow m_nPet, then a repaint
    CPoint NameCentre() const;       // the name control's centre in client coordinates

    int m_nPet;                      // the pet shown, 1 to 3
    CWnd* m_pTable;                  // the table window (the parent)
    CGifAnim* m_pets[3];             // expression 0 of pets 1 to 3; NULL: nothing drawn
    CString m_names[3];              // strings 2, 3, 4
    int m_x, m_y;                    // the animation's top-left, client pixels
    DWORD m_lastTick;                // GetTickCount of the last frame change
    int m_interval;                  // the animation's frame delay, ms
    int m_frame;                     // current frame
    CGifAnim* m_pAnim;               // the animation shown
    CRect m_box;                     // filled blue behind the animation
};
