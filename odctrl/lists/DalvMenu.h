// DalvMenu: a menu whose items are all owner-drawn, in a flat look (Windows XP without the
// classic theme) or the classic 3D look. Loaded from a menu resource; the pop-ups it makes are
// remembered process-wide so that owners can tell its menus from others.
#pragma once

#include <afxwin.h>

#include <string>
#include <vector>

struct DalvMenuNode;

struct DalvMenuItem
{
    std::wstring text;   // the item's text, as in the resource
    UINT flags;          // MF_ flags; MF_OWNERDRAW always added
    UINT id;             // command id (0 for pop-ups and separators)
    int image;           // index in the shared image list; -1 none
};

enum
{
    DALVMENU_WIN32S = 0,
    DALVMENU_NT = 1,
    DALVMENU_WIN95 = 2,
    DALVMENU_WIN98 = 3,
    DALVMENU_WINME = 4,
    DALVMENU_NT4 = 5,
    DALVMENU_WIN2000 = 6,
    DALVMENU_WINXP = 7,
};

class DalvMenu : public CMenu
{
    DECLARE_DYNAMIC(DalvMenu)
public:
    DalvMenu();
    ~DalvMenu() override;

    // Operations
    virtual BOOL LoadMenu(int id);
    virtual BOOL LoadMenu(LPCTSTR name);
    virtual BOOL DestroyMenu();
    BOOL LoadFromTemplate(const void* data, size_t size);
    CMenu* GetSubMenu(int position) const;
    void DrawItem(LPDRAWITEMSTRUCT dis) override;
    void MeasureItem(LPMEASUREITEMSTRUCT mis) override;
    int GetRecordCount() const { return (int)m_items.size(); }
    const DalvMenuItem* GetRecord(int i) const;

    // Process-wide
    static BOOL IsMenu(CMenu* menu);
    static BOOL IsMenu(HMENU menu);
    static LRESULT FindKeyboardShortcut(char key, UINT flags, DalvMenu* menu);
    static int GetShellType();
    static int ShellTypeOf(DWORD platformId, DWORD major, DWORD minor);
    static BOOL IsXPStyle();
    static BOOL IsWindowsClassicTheme();
    static COLORREF LightenColor(COLORREF color, double factor);

private:
    BOOL Fill(HMENU menu, const std::vector<DalvMenuNode>& nodes);
    void RebuildRecords();
    void DrawItemClassic(LPDRAWITEMSTRUCT dis, const DalvMenuItem* item);
    void DrawItemXP(LPDRAWITEMSTRUCT dis, const DalvMenuItem* item);
    static HFONT MenuFont();

    std::vector<DalvMenuItem*> m_items;  // one record per item, owned
    std::vector<DalvMenu*> m_subMenus;   // the pop-up objects made for this menu, owned
    int m_imageWidth, m_imageHeight;     // item pictures: 16 x 15
    COLORREF m_bitmapBack;               // transparent colour of picture resources (0xC0C0C0)
};
