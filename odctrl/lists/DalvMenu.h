// DalvMenu: a menu whose items are all owner-drawn, in a flat look (Windows XP without the
// classic theme) or the classic 3D look. Loaded from a menu resource; the pop-ups it makes are
// remembered process-wide so that owners can tell its menus from others. Item pictures come
// from toolbar or bitmap resources into one process-wide image list, found by command id,
// each followed by its disabled and shadow variants.
#pragma once

#include <afxwin.h>
#include <afxcmn.h>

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

    // Item pictures, into the shared list (masked with the bitmap background colour, or
    // COLOR_BTNFACE when that is CLR_DEFAULT). A toolbar resource: u16 version 1, u16 width,
    // u16 height, u16 count, count u16 command ids (0 a separator, no picture), with the
    // bitmap of the same id holding one picture per non-zero id. FALSE when the pictures are
    // not the list's size or cannot be read.
    BOOL LoadToolbar(UINT toolbarId);
    BOOL AddToolbarPictures(const void* toolbar, size_t size, HBITMAP bitmap);
    // A bitmap resource (or bitmap) of count pictures side by side for the given ids.
    BOOL LoadBitmapPictures(UINT bitmapId, const UINT* ids, int count);
    BOOL AddPictures(HBITMAP strip, const UINT* ids, int count);
    void SetBitmapBackground(COLORREF colour) { m_bitmapBack = colour; }
    // Pictures for checked items without their own: 0 the check, 1 the radio bullet. A list
    // that is not shared is the menu's from now on.
    void SetCheckMarkImages(CImageList* list, BOOL shared);
    // The first entry of a command's picture in the shared list, -1 none; variants: the two
    // entries after it are the same command's (disabled, shadow).
    static int FindPicture(UINT id, BOOL* variants);
    static CImageList& SharedImages();

    // The two looks, as DrawItem chooses them.
    void DrawItemClassic(LPDRAWITEMSTRUCT dis, const DalvMenuItem* item);
    void DrawItemXP(LPDRAWITEMSTRUCT dis, const DalvMenuItem* item);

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
    // A checked item without a picture: from the check-mark images when given, else drawn.
    void DrawCheck(HDC dc, const RECT& box, COLORREF colour, BOOL radio);
    void FreeCheckMarkImages();
    static HFONT MenuFont();

    std::vector<DalvMenuItem*> m_items;  // one record per item, owned
    std::vector<DalvMenu*> m_subMenus;   // the pop-up objects made for this menu, owned
    int m_imageWidth, m_imageHeight;     // item pictures: 16 x 15
    COLORREF m_bitmapBack;               // transparent colour of picture resources (0xC0C0C0)
    CImageList* m_checkImages;           // check and bullet pictures; NULL: drawn marks
    BOOL m_checkShared;                  // m_checkImages is not the menu's to free
};
