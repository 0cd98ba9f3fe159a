// The table window's skin: the skin file with its pictures, places and sounds, and the
// thirteen skin buttons drawn into the frame.
#include "GameDlg.h"

#include <string.h>

#include "IniFile.h"
#include "SkinLayout.h"
#include "SkinSource.h"
#include "SkinValues.h"
#include "VnPackFile.h"

namespace {

BOOL EndsWith(const char* s, const char* tail)
{
    size_t n = strlen(s), t = strlen(tail);
    return n >= t && _stricmp(s + n - t, tail) == 0;
}

BOOL IsAbsolute(const char* p)
{
    return p[0] == '\\' || p[0] == '/' || (p[0] && p[1] == ':');
}

// A skin button's mouse-over sound: effect 10.
void HoverSound(void* table)
{
    static_cast<CGameDlg*>(table)->PlayEffect(10);
}

} // namespace

// path: a pack ending in "vnr", or a skin file X.skn whose pictures lie in X\ (relative paths
// from the program folder). FALSE at the first value, file or picture that fails; SkinFailure
// names it.
BOOL CGameDlg::LoadSkin(LPCSTR path)
{
    SkinClearFailure();
    char program[MAX_PATH], full[MAX_PATH];
    if (!path || !CSkinSource::ProgramFolder(program, sizeof program))
        return SkinFail(NULL, path);
    const int n = IsAbsolute(path) ? snprintf(full, sizeof full, "%s", path)
                                   : snprintf(full, sizeof full, "%s%s", program, path);
    if (n <= 0 || n >= (int)sizeof full)
        return SkinFail(NULL, path);

    // 1. The layout file, from the pack or beside the skin folder.
    CIniFile ini;
    CVnPackFile pack;
    char folder[MAX_PATH] = "";
    const BOOL packed = EndsWith(full, "vnr");
    if (packed) {
        BYTE* text = NULL;
        int size = 0;
        BOOL ok = pack.Open(full, FALSE) && pack.Extract("Skin.skn", &text, &size, NULL, NULL) &&
                  ini.LoadFromMemory((const char*)text, size);
        free(text);
        if (!ok)
            return SkinFail(path, "Skin.skn");
    } else if (EndsWith(full, "skn")) {
        // The pictures lie in the folder of the skin file's name, relative to the program.
        const size_t len = strlen(path);
        if (len - 4 + 2 > sizeof folder || IsAbsolute(path))
            return SkinFail(NULL, path);
        memcpy(folder, path, len - 4);
        strcpy(folder + len - 4, "\\");
        if (!ini.Load(full))
            return SkinFail(NULL, path);
    } else {
        return SkinFail(NULL, path);
    }
    skinIni = &ini;

    // 2. The layout's texts: sounds, places and item records.
    TableSkinLayout layout;
    BOOL ok = ReadTableLayout(&ini, program, &layout);

    // 3. The game view's pictures, then the table's.
    CSkinSource source = packed ? CSkinSource(&pack) : CSkinSource(folder);
    if (ok)
        ok = packed ? view.LoadSkinFromPack(&ini, &pack) : view.LoadSkinFromFolder(&ini, folder);
    if (ok) {
        TablePictureTargets to;
        to.helpPic = &helpPic;
        for (int b = 0; b < TABLE_BUTTONS; b++)
            to.buttonPics[b] = &buttonPics[b];
        to.restorePic = &restorePic;
        to.countDown = &countDownPic;
        for (int v = 0; v < 4; v++) {
            to.index[v] = indexPics[v];
            to.bigOrder[v] = bigOrderPics[v];
            to.smallOrder[v] = smallOrderPics[v];
        }
        for (int f = 0; f < 3; f++)
            to.frames[f] = framePics[f];
        to.items = items;
        to.itemCount = &itemCount;
        ok = LoadTablePictures(source, &ini, layout, to);
    }
    skinIni = NULL;
    if (!ok)
        return FALSE;

    // 4 and 5. The places.
    for (int i = 0; i < SOUND_PATHS; i++)
        soundPaths[i] = layout.sounds[i];
    captionHeight = layout.captionHeight;
    for (int b = 0; b < TABLE_BUTTONS; b++) {
        CSkinButton& button = buttons[b];
        button.SetOwner(this);
        button.SetHoverSound(HoverSound, this);
        button.SetPos(layout.buttonPos[b]);
        if (!button.SetImage(&buttonPics[b], kButtonFrames, kSkinButtonKeys[b].shaped, NULL))
            return SkinFail("skin", kSkinButtonKeys[b].pictureKey);
    }
    for (int v = 0; v < 4; v++) {
        indexPoints[v] = layout.indexPt[v];
        userFramePoints[v] = layout.userFrame[v];
    }
    chatRect.SetRect(layout.chatRect[0], layout.chatRect[1], layout.chatRect[0] + layout.chatRect[2],
                     layout.chatRect[1] + layout.chatRect[3]);
    itemGap = layout.itemGap;
    itemBarOrigin = layout.itemBar;
    titleRect.SetRect(layout.titleRect[0], layout.titleRect[1], layout.titleRect[2], layout.titleRect[3]);

    // 7. The boards: radius, origin, the shooter upright, empty.
    for (int v = 0; v < 4; v++) {
        CGameBoard& board = boards[v];
        const int radius = v == 0 ? layout.popRadius : layout.smallPopRadius;
        if (radius < CGameBoard::kMinRadius || radius > CGameBoard::kMaxRadius)
            return SkinFail("Pop", v == 0 ? "PopRadius" : "SmallPopRadius");
        board.SetRadius(radius);
        boardOrigins[v] = layout.user[v];
        board.m_nOriginX = layout.user[v].x + radius;
        board.m_nOriginY = layout.user[v].y + radius;
        board.SetLayout(NULL, 0, 0, 0);
        POINT shooter;
        board.GetShooterPos(&shooter);
        view.SetShooterPos(shooter.x, shooter.y, v);
        view.SetShooterAngle(90, v);
    }
    return TRUE;
}
