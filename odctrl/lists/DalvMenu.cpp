// DalvMenu: loading, the process-wide pop-up list, keyboard shortcuts, measuring and both looks.
#include "DalvMenu.h"

#include <string.h>

#include "BitmapUtil.h"
#include "DalvMenuTemplate.h"

// Builds an owner-drawn menu from a parsed template, then measures and draws its items and answers
// their shortcut keys. Each item's record is the item data Windows hands back to MeasureItem and
// DrawItem, so records must stay alive while the menu is in use. A DalvMenu owns its records and
// its pop-up objects, and the pop-up handles also stand in a process-wide list that IsMenu
// searches. Item pictures are shared by all menus and found by command id. DrawItem picks the flat
// or the classic look.
IMPLEMENT_DYNAMIC(DalvMenu, CMenu)

namespace {

// The list is built on first use, so it is ready even for a menu made while global objects are
// still being constructed.
std::vector<HMENU>& SubMenuList()
{
    static std::vector<HMENU> list;  // every pop-up made by any DalvMenu
    return list;
}

// With these two values DrawItem uses the flat look when IsXPStyle is TRUE and the display has no
// palette, and the classic look otherwise.
const int kFlatOnXP = 1;       // flat look on XP
const int kFlatElsewhere = 0;  // flat look elsewhere
const BOOL kFlatMargin = TRUE; // the flat look's vertical margin (7 instead of 4)

void Unregister(HMENU menu)
{
    std::vector<HMENU>& list = SubMenuList();
    // The index moves on only when nothing was erased, since erasing shifts the next entry into
    // the same place. An unlisted handle changes nothing.
    for (size_t i = 0; i < list.size();)
        if (list[i] == menu)
            list.erase(list.begin() + i);
        else
            i++;
}

// Lower-cases single-byte characters of the ANSI code page, leaving double-byte pairs alone.
void LowerAnsi(char* s)
{
    for (; *s; s++) {
        // A lead byte at the very end is treated as a single character; skipping a pair there
        // would carry the loop past the terminator.
        if (IsDBCSLeadByte((BYTE)*s) && s[1]) {
            s++;
            continue;
        }
        char one[2] = {*s, 0};
        CharLowerBuffA(one, 1);
        *s = one[0];
    }
}

}  // namespace

// Pictures start as 16 by 15 pixels with light grey as their transparent colour. m_checkShared
// starts TRUE, so nothing is deleted until an owned check mark list is set.
DalvMenu::DalvMenu()
    : m_imageWidth(16), m_imageHeight(15), m_bitmapBack(RGB(192, 192, 192)), m_checkImages(NULL),
      m_checkShared(TRUE)
{
}

DalvMenu::~DalvMenu()
{
    DestroyMenu();
}

BOOL DalvMenu::LoadMenu(int id)
{
    return LoadMenu(MAKEINTRESOURCE(id));
}

BOOL DalvMenu::LoadMenu(LPCTSTR name)
{
    HINSTANCE instance = AfxGetResourceHandle();
    HRSRC found = FindResourceA(instance, name, (LPCSTR)RT_MENU);
    if (found == NULL)
        return FALSE;
    HGLOBAL loaded = LoadResource(instance, found);
    const void* data = loaded ? LockResource(loaded) : NULL;
    if (data == NULL)
        return FALSE;
    // The resource's size goes along with its address to give the parser the bounds of the data.
    // Resource memory belongs to the module and is not freed here.
    return LoadFromTemplate(data, SizeofResource(instance, found));
}

BOOL DalvMenu::LoadFromTemplate(const void* data, size_t size)
{
    std::vector<DalvMenuNode> nodes;
    // Parsing comes before DestroyMenu, so a template that cannot be read leaves the present menu
    // as it was. A failure after that point leaves this object without a menu.
    if (!ParseDalvMenuTemplate((const uint8_t*)data, size, &nodes))
        return FALSE;
    // This also lets go of the check mark images, so SetCheckMarkImages has to be called after
    // loading, when the pop-ups that receive the list exist too.
    DestroyMenu();
    HMENU menu = ::CreateMenu();
    if (menu == NULL || !Attach(menu)) {
        // A handle that could not be attached has no owner, so it is destroyed here.
        if (menu)
            ::DestroyMenu(menu);
        return FALSE;
    }
    if (!Fill(m_hMenu, nodes)) {
        DestroyMenu();
        return FALSE;
    }
    return TRUE;
}

// Appends one entry per node and calls itself for pop-ups. Entries and records are added in the
// same order, so a record's index is its menu position, which FindKeyboardShortcut returns to
// Windows.
BOOL DalvMenu::Fill(HMENU menu, const std::vector<DalvMenuNode>& nodes)
{
    for (size_t i = 0; i < nodes.size(); i++) {
        const DalvMenuNode& n = nodes[i];
        DalvMenuItem* item = new DalvMenuItem;
        item->text.assign(n.text.begin(), n.text.end());
        // With MF_OWNERDRAW, Windows keeps the last argument of AppendMenuW as item data instead
        // of reading it as a string or bitmap, so the flags for those are removed.
        item->flags = (n.flags & ~(MF_STRING | MF_BITMAP)) | MF_OWNERDRAW;
        item->id = n.id;
        item->image = -1;
        // The record is stored before anything can fail, so DestroyMenu frees it even if Fill
        // stops half-way.
        m_items.push_back(item);
        UINT_PTR idOrMenu = n.id;
        if (n.flags & MF_POPUP) {
            DalvMenu* sub = new DalvMenu;
            HMENU popup = ::CreatePopupMenu();
            if (popup == NULL || !sub->Attach(popup)) {
                if (popup)
                    ::DestroyMenu(popup);
                // The new object is not in m_subMenus yet, so nobody else would delete it.
                delete sub;
                return FALSE;
            }
            // The object is listed before it is filled, so DestroyMenu also finds it after a
            // failure deeper down.
            m_subMenus.push_back(sub);
            SubMenuList().push_back(popup);
            if (!sub->Fill(popup, n.items))
                return FALSE;
            // For a pop-up, AppendMenuW expects the menu handle where other items have their
            // command id.
            idOrMenu = (UINT_PTR)popup;
        }
        if (!AppendMenuW(menu, item->flags, idOrMenu, (LPCWSTR)item))
            return FALSE;
    }
    return TRUE;
}

BOOL DalvMenu::DestroyMenu()
{
    // The handle leaves the list before it is destroyed; Windows may reuse its value, and IsMenu
    // would then accept a stranger's menu.
    if (m_hMenu)
        Unregister(m_hMenu);
    for (size_t i = 0; i < m_subMenus.size(); i++) {
        // This must come before Detach, which sets the pop-up's m_hMenu to NULL.
        if (m_subMenus[i]->m_hMenu)
            Unregister(m_subMenus[i]->m_hMenu);
        // The pop-up handle goes with its parent menu; the object only lets go of it.
        m_subMenus[i]->Detach();
        // With the handle gone, this call frees the records and nested objects of the pop-up and
        // returns FALSE without destroying a menu.
        m_subMenus[i]->DestroyMenu();
        delete m_subMenus[i];
    }
    m_subMenus.clear();
    for (size_t i = 0; i < m_items.size(); i++)
        delete m_items[i];
    m_items.clear();
    FreeCheckMarkImages();
    // FALSE means only that no menu was attached; the records and images have been released all
    // the same.
    if (m_hMenu == NULL)
        return FALSE;
    return CMenu::DestroyMenu();
}

CMenu* DalvMenu::GetSubMenu(int position) const
{
    // MFC looks the handle up in its map of attached objects, so a pop-up made by Fill comes back
    // as its DalvMenu and not as a temporary CMenu.
    return CMenu::GetSubMenu(position);
}

const DalvMenuItem* DalvMenu::GetRecord(int i) const
{
    // The record stays the menu's property and is valid only until the menu is destroyed, reloaded
    // or has its records rebuilt.
    return i >= 0 && i < (int)m_items.size() ? m_items[i] : NULL;
}

BOOL DalvMenu::IsMenu(CMenu* menu)
{
    return menu != NULL && IsMenu(menu->m_hMenu);
}

BOOL DalvMenu::IsMenu(HMENU menu)
{
    if (menu == NULL)
        return FALSE;
    // The handle is only compared and never used, so a stale value does no harm. The list holds
    // pop-ups alone; the top-level menu of a DalvMenu gives FALSE.
    const std::vector<HMENU>& list = SubMenuList();
    for (size_t i = 0; i < list.size(); i++)
        if (list[i] == menu)
            return TRUE;
    return FALSE;
}

// Brings the records back in line with the Windows menu after entries were inserted or removed. If
// B is removed from A, B, C and D is appended, the result is A, C and a new record for D, and the
// record of B is deleted.
void DalvMenu::RebuildRecords()
{
    if (m_hMenu == NULL)
        return;
    int count = ::GetMenuItemCount(m_hMenu);
    std::vector<DalvMenuItem*> rebuilt;
    for (int i = 0; i < count; i++) {
        MENUITEMINFOW info;
        memset(&info, 0, sizeof(info));
        info.cbSize = sizeof(info);
        info.fMask = MIIM_DATA | MIIM_ID | MIIM_FTYPE | MIIM_SUBMENU;
        DalvMenuItem* found = NULL;
        // Item data is compared with the known record addresses and not followed, because an entry
        // added by other code may carry anything there.
        if (GetMenuItemInfoW(m_hMenu, i, TRUE, &info))
            for (size_t k = 0; k < m_items.size(); k++)
                if ((ULONG_PTR)m_items[k] == info.dwItemData)
                    found = m_items[k];
        // The new record describes the entry but is not stored in it as item data, so the entry
        // itself is left unchanged.
        if (found == NULL) {
            found = new DalvMenuItem;
            WCHAR text[DALVMENU_TEXT_MAX + 1] = {0};
            GetMenuStringW(m_hMenu, i, text, DALVMENU_TEXT_MAX + 1, MF_BYPOSITION);
            found->text = text;
            found->flags = (info.fType & MFT_SEPARATOR ? MF_SEPARATOR : 0) | (info.hSubMenu ? MF_POPUP : 0);
            found->id = info.hSubMenu ? 0 : info.wID;
            found->image = -1;
        }
        rebuilt.push_back(found);
    }
    // Old records are deleted only after every position has been matched, so a new record cannot
    // take the address of one still being compared.
    for (size_t k = 0; k < m_items.size(); k++) {
        bool kept = false;
        for (size_t j = 0; j < rebuilt.size(); j++)
            kept = kept || rebuilt[j] == m_items[k];
        if (!kept)
            delete m_items[k];
    }
    m_items.swap(rebuilt);
}

// Answers a menu key with the position of the first entry whose text has '&' before that key, case
// ignored. The low word is the position and the high word MNC_SELECT, so entry 2 gives 0x30002; 0
// means no match.
LRESULT DalvMenu::FindKeyboardShortcut(char key, UINT flags, DalvMenu* menu)
{
    if (menu == NULL || !(flags & MF_POPUP) || menu->m_hMenu == NULL)
        return 0;
    // The result is a menu position, so records and entries must correspond; a differing count
    // shows that the menu was changed from outside.
    if ((int)::GetMenuItemCount(menu->m_hMenu) != (int)menu->m_items.size())
        menu->RebuildRecords();
    char wanted[3] = {'&', key, 0};
    LowerAnsi(wanted);
    for (size_t i = 0; i < menu->m_items.size(); i++) {
        // A wide character takes at most two bytes in a double-byte code page, hence twice the
        // text limit plus the terminator.
        char text[2 * DALVMENU_TEXT_MAX + 1];
        const std::wstring& w = menu->m_items[i]->text;
        int n = WideCharToMultiByte(CP_ACP, 0, w.c_str(), (int)(w.size() < (size_t)DALVMENU_TEXT_MAX ? w.size() : (size_t)DALVMENU_TEXT_MAX),
                                    text, sizeof(text) - 1, NULL, NULL);
        // An empty text or a failed conversion gives 0 and leaves an empty string, which matches
        // nothing.
        text[n > 0 ? n : 0] = 0;
        LowerAnsi(text);
        for (const char* p = text; *p; p++) {
            if (p[0] == wanted[0] && p[1] == wanted[1])
                return (LRESULT)(i | MNC_SELECT << 16);
            // A double-byte pair is stepped over whole, so its second byte is not tested as the
            // start of a shortcut mark.
            if (IsDBCSLeadByte((BYTE)*p) && p[1])
                p++;
        }
    }
    return 0;
}

int DalvMenu::ShellTypeOf(DWORD platformId, DWORD major, DWORD minor)
{
    if (platformId == VER_PLATFORM_WIN32s)
        return DALVMENU_WIN32S;
    if (platformId == VER_PLATFORM_WIN32_WINDOWS) {
        if (major == 4 && minor == 10)
            return DALVMENU_WIN98;
        if (major == 4 && minor == 90)
            return DALVMENU_WINME;
        return DALVMENU_WIN95;
    }
    // From here on the platform is NT. Versions without a case of their own, such as 5.2 or 6.1,
    // end as DALVMENU_NT, so IsXPStyle holds for 5.1 only.
    if (major == 4)
        return DALVMENU_NT4;
    if (major == 5 && minor == 0)
        return DALVMENU_WIN2000;
    if (major == 5 && minor == 1)
        return DALVMENU_WINXP;
    return DALVMENU_NT;
}

int DalvMenu::GetShellType()
{
    static int type = -1;
    // The system version cannot change while the process runs, so it is asked for once.
    if (type < 0) {
        OSVERSIONINFOA v;
        memset(&v, 0, sizeof(v));
        v.dwOSVersionInfoSize = sizeof(v);
        if (GetVersionExA(&v))
            type = ShellTypeOf(v.dwPlatformId, v.dwMajorVersion, v.dwMinorVersion);
        else
            type = (GetVersion() & 0x80000000) ? DALVMENU_WIN95 : DALVMENU_NT;
    }
    return type;
}

BOOL DalvMenu::IsWindowsClassicTheme()
{
    static int answer = -1;
    // The registry is read once, so a theme chosen while the program runs is not noticed. A
    // missing key or value leaves the answer at 0.
    if (answer < 0) {
        answer = 0;
        HKEY key;
        if (RegOpenKeyExA(HKEY_CURRENT_USER, "Software\\Microsoft\\Plus!\\Themes\\Current", 0, KEY_READ, &key) ==
            ERROR_SUCCESS) {
            char value[261] = {0};
            // One byte less than the buffer is offered, leaving room for the terminator written
            // below; a registry string need not be stored with one.
            DWORD size = 260, type = 0;
            if (RegQueryValueExA(key, NULL, NULL, &type, (BYTE*)value, &size) == ERROR_SUCCESS) {
                value[size < 260 ? size : 260] = 0;
                const char* tail = "Windows Classic.theme";
                size_t n = strlen(value), t = strlen(tail);
                // The length test comes first, since for a shorter value the pointer would lie
                // before the buffer.
                answer = n >= t && lstrcmpiA(value + n - t, tail) == 0;
            }
            RegCloseKey(key);
        }
    }
    return answer;
}

BOOL DalvMenu::IsXPStyle()
{
    return GetShellType() == DALVMENU_WINXP && !IsWindowsClassicTheme();
}

COLORREF DalvMenu::LightenColor(COLORREF color, double f)
{
    // Written as a negated range test so that a NaN is refused as well. The factor is the share of
    // the way to white: 100 with 0.3 becomes 146, and 1 gives white.
    if (!(f > 0 && f <= 1))
        return color;
    int r = GetRValue(color), g = GetGValue(color), b = GetBValue(color);
    return RGB((int)(r + (255 - r) * f), (int)(g + (255 - g) * f), (int)(b + (255 - b) * f));
}

// ---- item pictures ------------------------------------------------------------------------------

namespace {

std::vector<UINT>& SharedIds()
{
    // Entry i belongs to picture i of SharedImages, so each picture added there needs its id added
    // here.
    static std::vector<UINT> ids;  // the command id of every entry of the shared list
    return ids;
}

COLORREF Gray(COLORREF c)
{
    // The weights add up to 100, so white stays 255 while pure red becomes 76.
    int v = (GetRValue(c) * 30 + GetGValue(c) * 59 + GetBValue(c) * 11) / 100;
    return RGB(v, v, v);
}

COLORREF Mix(COLORREF a, COLORREF b)
{
    return RGB((GetRValue(a) + GetRValue(b)) / 2, (GetGValue(a) + GetGValue(b)) / 2,
               (GetBValue(a) + GetBValue(b)) / 2);
}

DWORD ToDib(COLORREF c)
{
    // A 32-bit DIB pixel has red in bits 16 to 23, where a COLORREF has blue, so the outer two
    // bytes trade places.
    return GetRValue(c) << 16 | GetGValue(c) << 8 | GetBValue(c);
}
COLORREF FromDib(DWORD p)
{
    return RGB((p >> 16) & 255, (p >> 8) & 255, p & 255);
}

HBITMAP TopDown32(int w, int h, DWORD** bits)
{
    // The pixels belong to the bitmap: the caller deletes the bitmap and must not use bits
    // afterwards.
    return CreateTopDownDIB(w, h, 32, (void**)bits);
}

// A monochrome mask, 1 where the picture is transparent.
HBITMAP MaskOf(const std::vector<bool>& clear, int w, int h)
{
    // CreateBitmap expects rows padded to 16 bits: a width of 16 takes 2 bytes and one of 17 takes
    // 4.
    int stride = ((w + 15) / 16) * 2;
    std::vector<BYTE> bits((size_t)stride * h, 0);
    // The leftmost pixel is the highest bit of its byte, so x = 9 sets 0x40 in the second byte.
    for (int y = 0; y < h; y++)
        for (int x = 0; x < w; x++)
            if (clear[(size_t)y * w + x])
                bits[(size_t)y * stride + x / 8] |= (BYTE)(0x80 >> (x % 8));
    return CreateBitmap(w, h, 1, 1, bits.data());
}

void FillBox(HDC dc, const RECT& r, COLORREF c)
{
    // An opaque ExtTextOut without text fills the rectangle with the background colour, so no
    // brush has to be made. The DC keeps that colour afterwards.
    SetBkColor(dc, c);
    ExtTextOutA(dc, 0, 0, ETO_OPAQUE, &r, NULL, 0, NULL);
}

// A one-pixel 3-D frame just inside r.
void Frame3D(HDC dc, const RECT& r, COLORREF topLeft, COLORREF bottomRight)
{
    RECT t = {r.left, r.top, r.right, r.top + 1}, l = {r.left, r.top, r.left + 1, r.bottom};
    RECT b = {r.left, r.bottom - 1, r.right, r.bottom},
         rr = {r.right - 1, r.top, r.right, r.bottom};
    FillBox(dc, t, topLeft);
    FillBox(dc, l, topLeft);
    // The bottom and right edges come last and therefore own the corners they share with the other
    // two.
    FillBox(dc, b, bottomRight);
    FillBox(dc, rr, bottomRight);
}

void DrawPicture(int index, HDC dc, int x, int y)
{
    ImageList_Draw(DalvMenu::SharedImages().GetSafeHandle(), index, dc, x, y, ILD_TRANSPARENT);
}

// The picture's opaque pixels in one colour: those that come out the same over black and
// over white.
void Silhouette(int index, HDC dc, int x, int y, int w, int h, COLORREF colour)
{
    DWORD* over[2] = {NULL, NULL};
    HBITMAP made[2] = {TopDown32(w, h, &over[0]), TopDown32(w, h, &over[1])};
    HDC mem = CreateCompatibleDC(dc);
    for (int k = 0; k < 2 && made[0] && made[1]; k++) {
        // The first bitmap starts black and the second white; where the picture is transparent the
        // backgrounds show through and the two differ.
        for (int i = 0; i < w * h; i++)
            over[k][i] = k ? 0xFFFFFF : 0;
        HGDIOBJ old = SelectObject(mem, made[k]);
        ImageList_Draw(DalvMenu::SharedImages().GetSafeHandle(), index, mem, 0, 0, ILD_TRANSPARENT);
        SelectObject(mem, old);
    }
    // GDI may still hold drawing calls in its batch, so they are completed before the pixels are
    // read directly.
    GdiFlush();
    if (made[0] && made[1])
        for (int py = 0; py < h; py++)
            for (int px = 0; px < w; px++)
                if (over[0][py * w + px] == over[1][py * w + px])
                    SetPixelV(dc, x + px, y + py, colour);
    DeleteDC(mem);
    for (int k = 0; k < 2; k++)
        if (made[k])
            DeleteObject(made[k]);
}

}  // namespace

CImageList& DalvMenu::SharedImages()
{
    static CImageList
        list;  // every item picture, each followed by its disabled and shadow variants
    return list;
}

int DalvMenu::FindPicture(UINT id, BOOL* variants)
{
    const std::vector<UINT>& ids = SharedIds();
    // Id 0 is never looked up, as it marks an entry without a command.
    for (size_t i = 0; id != 0 && i < ids.size(); i++)
        if (ids[i] == id) {
            // Three neighbours with the same id are the normal, disabled and shadow pictures. With
            // ids 10, 10, 10, 20, 20, 20 a search for 20 gives 3 and variants TRUE.
            if (variants)
                *variants = i + 2 < ids.size() && ids[i + 1] == id && ids[i + 2] == id;
            return (int)i;
        }
    if (variants)
        *variants = FALSE;
    return -1;
}

BOOL DalvMenu::AddPictures(HBITMAP strip, const UINT* ids, int count)
{
    const int w = m_imageWidth, h = m_imageHeight;
    BITMAP bm;
    // The strip must be exactly one picture high and at least count pictures wide; columns beyond
    // that are ignored.
    if (strip == NULL || ids == NULL || count < 1 || !GetObject(strip, sizeof(bm), &bm) ||
        bm.bmWidth < count * w || bm.bmHeight != h)
        return FALSE;
    CImageList& list = SharedImages();
    // The first successful call creates the list and so fixes the picture size for every menu. It
    // grows by 12 entries, room for four pictures with their variants.
    if (list.GetSafeHandle() == NULL && !list.Create(w, h, ILC_COLOR24 | ILC_MASK, 0, 12))
        return FALSE;
    int lw = 0, lh = 0;
    ImageList_GetIconSize(list.GetSafeHandle(), &lw, &lh);
    if (lw != w || lh != h)
        return FALSE;
    // The strip's pixels, top-down.
    std::vector<DWORD> px((size_t)bm.bmWidth * h);
    BITMAPINFO bi;
    memset(&bi, 0, sizeof(bi));
    bi.bmiHeader.biSize = sizeof(bi.bmiHeader);
    bi.bmiHeader.biWidth = bm.bmWidth;
    // A negative height makes GetDIBits deliver the top row first, so pixel (x, y) is at y * width
    // + x.
    bi.bmiHeader.biHeight = -h;
    bi.bmiHeader.biPlanes = 1;
    bi.bmiHeader.biBitCount = 32;
    HDC screen = GetDC(NULL);
    int rows = GetDIBits(screen, strip, 0, h, px.data(), &bi, DIB_RGB_COLORS);
    ReleaseDC(NULL, screen);
    if (rows != h)
        return FALSE;
    const COLORREF back = m_bitmapBack == CLR_DEFAULT ? GetSysColor(COLOR_BTNFACE) : m_bitmapBack;
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    const COLORREF shadow = LightenColor(GetSysColor(COLOR_BTNSHADOW), 0.49);
    BOOL all = TRUE;
    for (int i = 0; i < count; i++) {
        // An id of 0 skips its picture, which still takes up its place in the strip.
        if (ids[i] == 0)
            continue;
        DWORD* bits[3] = {NULL, NULL, NULL};
        HBITMAP made[3];
        for (int k = 0; k < 3; k++)
            made[k] = TopDown32(w, h, &bits[k]);
        std::vector<bool> clear((size_t)w * h);
        HBITMAP mask = NULL;
        if (made[0] && made[1] && made[2]) {
            for (int y = 0; y < h; y++)
                for (int x = 0; x < w; x++) {
                    // The unused top byte is dropped before the comparison with the transparent
                    // colour.
                    COLORREF p = FromDib(px[(size_t)y * bm.bmWidth + i * w + x] & 0xFFFFFF);
                    size_t o = (size_t)y * w + x;
                    clear[o] = p == back;
                    bits[0][o] = clear[o] ? 0 : ToDib(p);
                    // The disabled picture is grey, mixed half with the button face and then
                    // lightened. On a face of 200, pure red goes from 76 to 138 and ends at 173.
                    bits[1][o] = clear[o] ? 0 : ToDib(LightenColor(Mix(Gray(p), face), 0.3));
                    bits[2][o] = clear[o] ? 0 : ToDib(shadow);
                }
            GdiFlush();
            mask = MaskOf(clear, w, h);
        }
        BOOL done = mask != NULL;
        if (done) {
            BOOL variants;
            // A picture whose three entries exist is replaced in place, so its index and the id
            // list stay as they are; otherwise the pictures go to the end.
            int at = FindPicture(ids[i], &variants);
            for (int k = 0; k < 3 && done; k++) {
                CBitmap* image = CBitmap::FromHandle(made[k]);
                CBitmap* m = CBitmap::FromHandle(mask);
                if (at >= 0 && variants) {
                    done = list.Replace(at + k, image, m);
                } else {
                    done = list.Add(image, m) >= 0;
                    // The id follows only a successful Add; a failed one would otherwise shift all
                    // later ids against their pictures.
                    if (done)
                        SharedIds().push_back(ids[i]);
                }
            }
        }
        // One failed picture makes the result FALSE but does not keep the rest from being tried.
        all = all && done;
        // The image list keeps copies, and the objects from FromHandle do not own their handles,
        // so the bitmaps are deleted here.
        for (int k = 0; k < 3; k++)
            if (made[k])
                DeleteObject(made[k]);
        if (mask)
            DeleteObject(mask);
    }
    return all;
}

BOOL DalvMenu::AddToolbarPictures(const void* toolbar, size_t size, HBITMAP bitmap)
{
    const BYTE* p = (const BYTE*)toolbar;
    if (p == NULL || size < 8)
        return FALSE;
    // Four 16-bit values, low byte first, lead the data, followed by one 16-bit id per button.
    // Reading bytes makes this independent of alignment.
    WORD version = (WORD)(p[0] | p[1] << 8), width = (WORD)(p[2] | p[3] << 8);
    WORD height = (WORD)(p[4] | p[5] << 8), count = (WORD)(p[6] | p[7] << 8);
    // The size test covers all ids before any is read: 3 buttons need 14 bytes.
    if (version != 1 || width != m_imageWidth || height != m_imageHeight ||
        size < 8 + 2 * (size_t)count)
        return FALSE;
    std::vector<UINT> ids;
    for (int i = 0; i < count; i++) {
        UINT id = (UINT)(p[8 + 2 * i] | p[9 + 2 * i] << 8);
        // Zero ids are dropped here, not passed on, so the remaining ids match the bitmap's
        // pictures one after the other.
        if (id != 0)
            ids.push_back(id);
    }
    return !ids.empty() && AddPictures(bitmap, ids.data(), (int)ids.size());
}

BOOL DalvMenu::LoadToolbar(UINT toolbarId)
{
    HINSTANCE instance = AfxGetResourceHandle();
    HRSRC found = FindResourceA(instance, MAKEINTRESOURCEA(toolbarId), MAKEINTRESOURCEA(241));
    HGLOBAL loaded = found ? LoadResource(instance, found) : NULL;
    const void* data = loaded ? LockResource(loaded) : NULL;
    if (data == NULL)
        return FALSE;
    // The toolbar and its bitmap have the same resource id. LR_CREATEDIBSECTION keeps the bitmap's
    // own colours instead of converting them to the display's, which the exact match with the
    // transparent colour needs.
    HBITMAP bitmap = (HBITMAP)LoadImageA(instance, MAKEINTRESOURCEA(toolbarId), IMAGE_BITMAP, 0, 0,
                                         LR_CREATEDIBSECTION);
    BOOL ok = bitmap != NULL && AddToolbarPictures(data, SizeofResource(instance, found), bitmap);
    if (bitmap)
        DeleteObject(bitmap);
    return ok;
}

BOOL DalvMenu::LoadBitmapPictures(UINT bitmapId, const UINT* ids, int count)
{
    HBITMAP bitmap = (HBITMAP)LoadImageA(AfxGetResourceHandle(), MAKEINTRESOURCEA(bitmapId),
                                         IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION);
    // ids must hold count entries, one for each picture from the left, with 0 for a picture to
    // leave out.
    BOOL ok = bitmap != NULL && AddPictures(bitmap, ids, count);
    if (bitmap)
        DeleteObject(bitmap);
    return ok;
}

// With shared FALSE this menu takes over the list and deletes it later, so it must come from new.
// The former list is let go first and must therefore not be passed in again if this menu owned it.
void DalvMenu::SetCheckMarkImages(CImageList* list, BOOL shared)
{
    FreeCheckMarkImages();
    m_checkImages = list;
    m_checkShared = shared;
    // Pop-ups receive the list as shared at every depth, so only the menu that was given it can
    // delete it.
    for (size_t i = 0; i < m_subMenus.size(); i++)
        m_subMenus[i]->SetCheckMarkImages(list, TRUE);
}

void DalvMenu::FreeCheckMarkImages()
{
    if (!m_checkShared)
        delete m_checkImages;
    m_checkImages = NULL;
    m_checkShared = TRUE;
}

HFONT DalvMenu::MenuFont()
{
    NONCLIENTMETRICSA m;
    memset(&m, 0, sizeof(m));
    m.cbSize = sizeof(m);
    // The result belongs to the caller, who deletes it after use; the stock font returned on
    // failure needs no deleting.
    if (!SystemParametersInfoA(SPI_GETNONCLIENTMETRICS, sizeof(m), &m, 0))
        return (HFONT)GetStockObject(DEFAULT_GUI_FONT);
    return CreateFontIndirectA(&m.lfMenuFont);
}

void DalvMenu::MeasureItem(LPMEASUREITEMSTRUCT mis)
{
    if (mis == NULL || mis->CtlType != ODT_MENU)
        return;
    const DalvMenuItem* item = (const DalvMenuItem*)mis->itemData;
    BOOL flat = IsXPStyle() ? kFlatOnXP : kFlatElsewhere;
    int margin = kFlatMargin && flat ? 7 : 4;
    int menuH = GetSystemMetrics(SM_CYMENU);
    if (item == NULL || (item->flags & MF_SEPARATOR)) {
        // A separator asks for no width of its own. Its height is half a normal entry's: with a
        // menu height of 19 and the flat look, the larger of 9 and 11.
        mis->itemWidth = 0;
        int half = menuH / 2, pic = (m_imageHeight + margin) / 2;
        mis->itemHeight = half > pic ? half : pic;
        return;
    }
    // Without a main window the handle is NULL and GetDC returns the screen's DC.
    HWND main = AfxGetMainWnd() ? AfxGetMainWnd()->m_hWnd : NULL;
    HDC dc = GetDC(main);
    HFONT font = MenuFont();
    HGDIOBJ old = SelectObject(dc, font);
    SIZE size = {0, 0};
    if (GetShellType() == DALVMENU_WIN32S) {
        char text[2 * DALVMENU_TEXT_MAX + 1];
        int n = WideCharToMultiByte(CP_ACP, 0, item->text.c_str(), (int)item->text.size(), text, sizeof(text) - 1,
                                    NULL, NULL);
        text[n > 0 ? n : 0] = 0;
        RECT r = {0, 0, 0, 0};
        DrawTextA(dc, text, -1, &r, DT_CALCRECT | DT_SINGLELINE | DT_VCENTER);
        size.cx = r.right - r.left + 3;
    } else {
        GetTextExtentPoint32W(dc, item->text.c_str(), (int)item->text.size(), &size);
    }
    TEXTMETRICA tm;
    GetTextMetricsA(dc, &tm);
    // Room for three average characters is added to the bare text.
    size.cx += 3 * tm.tmAveCharWidth;
    // The font must be out of the DC before it can be deleted.
    SelectObject(dc, old);
    if (font != GetStockObject(DEFAULT_GUI_FONT))
        DeleteObject(font);
    ReleaseDC(main, dc);
    // With 16-pixel pictures the flat look adds 31 pixels to the text width and the classic look
    // 33.
    mis->itemWidth = flat ? m_imageWidth + size.cx + margin + 8 : size.cx + 2 * m_imageWidth + 1;
    int pic = m_imageHeight + margin;
    // The picture with its margin sets the least height: 15 + 7 = 22 wins over a menu height of
    // 19.
    mis->itemHeight = menuH > pic ? menuH : pic;
}

void DalvMenu::DrawItem(LPDRAWITEMSTRUCT dis)
{
    if (dis == NULL || dis->CtlType != ODT_MENU)
        return;
    const DalvMenuItem* item = (const DalvMenuItem*)dis->itemData;
    BOOL flat;
    // A palette display gets the classic look on any system; the flat look relies on lightened
    // colours that a palette may not contain.
    if (GetDeviceCaps(dis->hDC, RASTERCAPS) & RC_PALETTE)
        flat = FALSE;
    else
        flat = IsXPStyle() ? kFlatOnXP : kFlatElsewhere;
    if (flat)
        DrawItemXP(dis, item);
    else
        DrawItemClassic(dis, item);
}

namespace {

void CheckMark(HDC dc, const RECT& box, COLORREF c, BOOL bullet)
{
    HPEN pen = CreatePen(PS_SOLID, 1, c);
    HGDIOBJ old = SelectObject(dc, pen);
    int cx = (box.left + box.right) / 2, cy = (box.top + box.bottom) / 2;
    if (bullet) {
        HBRUSH brush = CreateSolidBrush(c);
        HGDIOBJ oldBrush = SelectObject(dc, brush);
        Ellipse(dc, cx - 3, cy - 3, cx + 3, cy + 3);
        SelectObject(dc, oldBrush);
        DeleteObject(brush);
    } else {
        // Three strokes, each one pixel lower, give the tick its thickness.
        for (int k = 0; k < 3; k++) {
            MoveToEx(dc, cx - 3, cy - 1 + k, NULL);
            LineTo(dc, cx - 1, cy + 1 + k);
            LineTo(dc, cx + 4, cy - 4 + k);
        }
    }
    SelectObject(dc, old);
    DeleteObject(pen);
}

// Text of an item: before a tab at the left, after it right-aligned.
void ItemText(HDC dc, const std::wstring& text, RECT r, UINT extra)
{
    size_t tab = text.find(L'\t');
    // Without a tab the position is npos, so the left part is the whole text.
    std::wstring left = text.substr(0, tab);
    DrawTextW(dc, left.c_str(), (int)left.size(), &r, DT_SINGLELINE | DT_VCENTER | DT_LEFT | extra);
    if (tab != std::wstring::npos) {
        std::wstring right = text.substr(tab + 1);
        // This keeps the shortcut text clear of the right edge; r is a copy, so the caller's
        // rectangle does not change.
        r.right -= 6;
        DrawTextW(dc, right.c_str(), (int)right.size(), &r, DT_SINGLELINE | DT_VCENTER | DT_RIGHT | extra);
    }
}

}  // namespace

void DalvMenu::DrawCheck(HDC dc, const RECT& box, COLORREF colour, BOOL radio)
{
    int n = m_checkImages ? m_checkImages->GetImageCount() : 0;
    if (n > 0) {
        // Picture 0 is the check mark and picture 1, if the list has one, the radio mark. The
        // colour argument counts only when CheckMark draws instead.
        int index = radio && n > 1 ? 1 : 0, w = 0, h = 0;
        ImageList_GetIconSize(m_checkImages->GetSafeHandle(), &w, &h);
        ImageList_Draw(m_checkImages->GetSafeHandle(), index, dc, (box.left + box.right - w) / 2,
                       (box.top + box.bottom - h) / 2, ILD_TRANSPARENT);
        return;
    }
    CheckMark(dc, box, colour, radio);
}

void DalvMenu::DrawItemClassic(LPDRAWITEMSTRUCT dis, const DalvMenuItem* item)
{
    HDC dc = dis->hDC;
    RECT r = dis->rcItem;
    COLORREF back = GetSysColor(IsXPStyle() ? COLOR_BTNFACE : COLOR_MENU);
    // The whole entry is painted over first, which removes the highlight or frame of an earlier
    // state.
    FillBox(dc, r, back);
    if (item == NULL || (item->flags & MF_SEPARATOR)) {
        RECT line = r;
        line.top = (r.top + r.bottom) / 2;
        DrawEdge(dc, &line, EDGE_ETCHED, BF_TOP);
        return;
    }
    BOOL selected = (dis->itemState & ODS_SELECTED) != 0, disabled = (dis->itemState & (ODS_DISABLED | ODS_GRAYED)) != 0;
    BOOL checked = (dis->itemState & ODS_CHECKED) != 0;
    int column = m_imageWidth + 4;
    RECT text = r;
    text.left += column;
    if (selected) {
        RECT high = r;
        // The highlight begins right of the picture column, so the picture keeps the menu colour
        // behind it.
        high.left += column;
        FillBox(dc, high, GetSysColor(COLOR_HIGHLIGHT));
    }
    RECT box = {r.left, r.top, r.left + column, r.bottom};
    // A pop-up has no command id of its own to find a picture by.
    const int picture = (item->flags & MF_POPUP) ? -1 : FindPicture(item->id, NULL);
    if (picture >= 0) {
        const COLORREF light = GetSysColor(COLOR_BTNHIGHLIGHT), dark = GetSysColor(COLOR_BTNSHADOW);
        if (checked) {
            RECT inner = box;
            InflateRect(&inner, -1, -1);
            FillBox(dc, inner, LightenColor(GetSysColor(COLOR_MENU), 0.6));
            // Dark at the top left makes a checked picture look pressed in; the reversed colours
            // below make a selected one look raised.
            Frame3D(dc, box, dark, light);
        } else if (selected) {
            Frame3D(dc, box, light, dark);
        }
        int x = box.left + (column - m_imageWidth) / 2,
            y = r.top + (r.bottom - r.top - m_imageHeight) / 2;
        if (disabled) {
            // The light copy goes down first, one pixel lower and to the right; the dark one then
            // covers all but its rim, which looks engraved.
            Silhouette(picture, dc, x + 1, y + 1, m_imageWidth, m_imageHeight, light);
            Silhouette(picture, dc, x, y, m_imageWidth, m_imageHeight, dark);
        } else {
            DrawPicture(picture, dc, x, y);
        }
    } else if (checked) {
        DrawCheck(dc, box, GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_MENUTEXT),
                  (item->flags & MFT_RADIOCHECK) != 0);
    }
    HFONT font = MenuFont();
    HGDIOBJ old = SelectObject(dc, font);
    SetBkMode(dc, TRANSPARENT);
    text.left += 4;
    if (disabled) {
        // The text is engraved in the same way, so the light copy again has to be drawn before the
        // grey one.
        RECT shifted = text;
        OffsetRect(&shifted, 1, 1);
        SetTextColor(dc, GetSysColor(COLOR_BTNHIGHLIGHT));
        ItemText(dc, item->text, shifted, 0);
        SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT));
    } else {
        SetTextColor(dc, GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_MENUTEXT));
    }
    ItemText(dc, item->text, text, 0);
    SelectObject(dc, old);
    DeleteObject(font);
}

void DalvMenu::DrawItemXP(LPDRAWITEMSTRUCT dis, const DalvMenuItem* item)
{
    RECT r = dis->rcItem;
    int w = r.right - r.left, h = r.bottom - r.top;
    HDC dc = CreateCompatibleDC(dis->hDC);
    // The entry is composed off-screen and copied in one step, which avoids flicker. The bitmap is
    // made from the target DC because a new memory DC is monochrome, and it is at least 1 by 1
    // even for an empty rectangle.
    HBITMAP bmp = CreateCompatibleBitmap(dis->hDC, w > 0 ? w : 1, h > 0 ? h : 1);
    HGDIOBJ oldBmp = SelectObject(dc, bmp);
    BOOL xp = IsXPStyle();
    int margin = kFlatMargin ? 7 : 4;
    // Coordinates from here on start at 0, 0 of the bitmap; the entry's real position returns only
    // in BitBlt.
    RECT all = {0, 0, w, h};
    RECT column = {0, 0, m_imageWidth + margin, h};
    COLORREF face = GetSysColor(COLOR_BTNFACE);
    FillBox(dc, all, GetSysColor(COLOR_WINDOW));
    FillBox(dc, column, xp ? face : LightenColor(face, 0.25));
    if (item == NULL || (item->flags & MF_SEPARATOR)) {
        RECT line = {column.right, h / 2, w, h};
        DrawEdge(dc, &line, EDGE_ETCHED, BF_TOP);
    } else {
        BOOL disabled = (dis->itemState & (ODS_DISABLED | ODS_GRAYED)) != 0;
        // A disabled entry never counts as selected, so the mouse or keyboard does not highlight
        // it.
        BOOL selected = !disabled && (dis->itemState & ODS_SELECTED) != 0;
        BOOL checked = (dis->itemState & ODS_CHECKED) != 0;
        if (selected)
            FillBox(dc, all, LightenColor(GetSysColor(COLOR_HIGHLIGHT), xp ? 0.7 : 0.85));
        BOOL variants = FALSE;
        const int picture = (item->flags & MF_POPUP) ? -1 : FindPicture(item->id, &variants);
        if (picture >= 0) {
            int x = (column.right - m_imageWidth) / 2, y = (h - m_imageHeight) / 2;
            if (checked) {
                // The box reaches two pixels beyond the picture on each side, leaving a tinted
                // border around it.
                RECT box = {x - 2, y - 2, x + m_imageWidth + 2, y + m_imageHeight + 2};
                FillBox(dc, box, LightenColor(GetSysColor(COLOR_HIGHLIGHT), 0.85));
            }
            if (disabled && variants) {
                // The disabled variant directly follows the normal picture, and the shadow is the
                // one after that. Without the full set, the silhouette stands in for it.
                DrawPicture(picture + 1, dc, x, y);
            } else if (disabled) {
                Silhouette(picture, dc, x, y, m_imageWidth, m_imageHeight,
                           GetSysColor(COLOR_GRAYTEXT));
            } else if (selected && !checked && variants) {
                // Lifted over its shadow.
                DrawPicture(picture + 2, dc, x + 1, y + 1);
                DrawPicture(picture, dc, x - 1, y - 1);
            } else {
                DrawPicture(picture, dc, x, y);
            }
        } else if (checked) {
            // A check mark without a picture gets a box of 16 by 16 centred in the column; a
            // column of 23 puts its left edge at 3.
            RECT box = {(column.right - 16) / 2, (h - 16) / 2, 0, 0};
            box.right = box.left + 16;
            box.bottom = box.top + 16;
            FillBox(dc, box, LightenColor(GetSysColor(COLOR_HIGHLIGHT), 0.85));
            DrawCheck(dc, box, GetSysColor(COLOR_MENUTEXT), (item->flags & MFT_RADIOCHECK) != 0);
        }
        HFONT font = MenuFont();
        HGDIOBJ old = SelectObject(dc, font);
        SetBkMode(dc, TRANSPARENT);
        COLORREF colour = GetSysColor(disabled ? COLOR_GRAYTEXT : COLOR_MENUTEXT);
        if (disabled && !selected && xp)
            colour = LightenColor(colour, 0.4);
        SetTextColor(dc, colour);
        // The text starts 6 pixels right of the picture column, at 29 with 16-pixel pictures.
        RECT text = {column.right + 6, 0, w, h};
        ItemText(dc, item->text, text, 0);
        SelectObject(dc, old);
        DeleteObject(font);
    }
    BitBlt(dis->hDC, r.left, r.top, w, h, dc, 0, 0, SRCCOPY);
    // The bitmap is taken out of the DC before both are deleted, since GDI does not delete a
    // selected bitmap.
    SelectObject(dc, oldBmp);
    DeleteObject(bmp);
    DeleteDC(dc);
}
