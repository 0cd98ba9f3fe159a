// The table window's layout keys, read with their defaults.
#include "SkinLayout.h"

#include <stdio.h>
#include <string.h>

#include "IniFile.h"

// Fills a TableSkinLayout in two passes: InitTableLayout writes the defaults, then ReadTableLayout
// puts the file's values over them. The key tables tie an array index to its key names, so their
// order must stay that of SkinButtonId and of the sound slots. A missing or malformed point or
// list keeps its default, while a bad item record or an over-long sound path ends the read with
// the layout partly filled.
const SkinButtonKeys kSkinButtonKeys[kSkinButtonCount] = {
    {"startPt", "start", TRUE},         {"settingPt", "setting", TRUE},
    {"helpPt", "help", TRUE},           {"emergencyPt", "emergency", TRUE},
    {"petPt", "pet", TRUE},             {"quitPt", "quit", TRUE},
    {"teamfreePt", "teamfree", TRUE},   {"teamaPt", "teama", TRUE},
    {"teambPt", "teamb", TRUE},         {"mousePt", "mouse", FALSE},
    {"closePt", "close", FALSE},        {"minPt", "min", FALSE},
    {"maxPt", "max", FALSE},
};

// Bytes of 0x80 and above match only exactly, so these names must be compiled in the same encoding
// as the layout file.
const char* const kSkinSoundKeys[kSkinSoundCount] = {
    "背景音乐", "背景音乐2", "发射", "反弹", "粘接", "消除",
    "下坠", "发射道具", "倒计时", "鼠标滑过", "胜", "负",
};

namespace {

BOOL SoundPath(char* out, const char* folder, const char* name)
{
    // snprintf returns the length it needed, so a result of kSkinMaxPath or more means the path
    // was cut, and it is refused.
    int n = snprintf(out, kSkinMaxPath, "%ssound\\%s", folder, name);
    return n >= 0 && n < kSkinMaxPath;
}

void ReadPoint(CIniFile* ini, const char* section, const char* key, POINT* pt)
{
    // The result can be ignored because ParsePoint leaves pt alone on failure.
    ParsePoint(ini->FindValue(section, key), pt);
}

}  // namespace

void InitTableLayout(TableSkinLayout* out)
{
    // This also sets itemCount to 0 and must precede the defaults that are not zero.
    memset(out, 0, sizeof *out);
    out->captionHeight = 30;
    for (int i = 0; i < kSkinButtonCount; i++)
        out->buttonPos[i].x = out->buttonPos[i].y = kSkinUnplaced;
    out->itemGap = 2;
    out->popRadius = 16;
    out->smallPopRadius = 8;
}

BOOL ReadTableLayout(CIniFile* ini, const char* programFolder, TableSkinLayout* out)
{
    if (!ini || !programFolder || !out)
        return FALSE;
    InitTableLayout(out);
    for (int i = 0; i < kSkinSoundCount; i++) {
        const char* v = ini->FindValue("Sound", kSkinSoundKeys[i]);
        if (!SoundPath(out->sounds[i], programFolder, v ? v : ""))
            return SkinFail("Sound", kSkinSoundKeys[i]);
    }

    out->captionHeight = ini->GetInt("skin", "CaptionHeight", 30);
    for (int i = 0; i < kSkinButtonCount; i++)
        ReadPoint(ini, "skin", kSkinButtonKeys[i].pointKey, &out->buttonPos[i]);
    int v[8];
    // The eight numbers are x,y pairs: 1,2,3,4,5,6,7,8 gives 1,2 then 3,4 and so on. With fewer
    // than eight, v is not filled and all four points stay at 0,0.
    if (ParseInts(ini->FindValue("skin", "Indexpt"), v, 8))
        for (int i = 0; i < 4; i++) {
            out->indexPt[i].x = v[2 * i];
            out->indexPt[i].y = v[2 * i + 1];
        }
    ParseInts(ini->FindValue("skin", "chatrc"), out->chatRect, 4);
    char key[32];
    for (int i = 0; i < 4; i++) {
        snprintf(key, sizeof key, "UserFrame%d", i);
        ReadPoint(ini, "pop", key, &out->userFrame[i]);
    }
    out->itemGap = ini->GetInt("pop", "ItemGap", 2);
    ReadPoint(ini, "pop", "First", &out->itemBar);
    ParseInts(ini->FindValue("skin", "TitleRC"), out->titleRect, 4);
    out->popRadius = ini->GetInt("Pop", "PopRadius", 16);
    out->smallPopRadius = ini->GetInt("Pop", "SmallPopRadius", 8);
    for (int i = 0; i < 4; i++) {
        snprintf(key, sizeof key, "User%d", i);
        ReadPoint(ini, "Pop", key, &out->user[i]);
    }

    // Gaps in the numbering are allowed: item1 and item3 become items[0] and items[1], so look
    // records up by kind, not by index. Reading stops quietly once kSkinMaxItems records are
    // stored.
    for (int kind = 1; kind <= 255 && out->itemCount < kSkinMaxItems; kind++) {
        snprintf(key, sizeof key, "item%d", kind);
        const char* value = ini->FindValue("pop", key);
        if (!value || !*value)
            continue;
        SkinItemText& item = out->items[out->itemCount];
        char sound[kSkinMaxPath];
        item.kind = kind;
        // Field 0 and 2 are pictures, checked where they are loaded.
        GetField(item.icon, sizeof item.icon, value, 0);
        GetField(item.picture2, sizeof item.picture2, value, 2);
        if (!GetField(item.text, sizeof item.text, value, 1) ||
            !GetField(sound, sizeof sound, value, 3) || !SoundPath(item.sound, programFolder, sound))
            return SkinFail("pop", key);
        // Counted only when complete, so a record that failed halfway is not seen as in use.
        out->itemCount++;
    }
    return TRUE;
}
