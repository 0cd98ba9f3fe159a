// The table window's layout from the skin's layout file: caption, button places, index and
// frame points, chat and title rectangles, the item bar, the boards' radii and corners, the
// sound files and the item records' texts. Missing layout keys keep their defaults (buttons
// unplaced at -1000, points 0,0); a bad item record or an over-long path fails the read.
#pragma once

#include "SkinValues.h"
#include "vntypes.h"

class CIniFile;

// The table's thirteen skin buttons, in the order of the table window's array.
enum SkinButtonId {
    kSkinStart, kSkinSetting, kSkinHelp, kSkinEmergency, kSkinPet, kSkinQuit,
    kSkinTeamFree, kSkinTeamA, kSkinTeamB, kSkinMouse, kSkinClose, kSkinMin, kSkinMax,
    kSkinButtonCount
};

struct SkinButtonKeys {
    const char* pointKey;       // "closePt", ...
    const char* pictureKey;     // "close", ...: a four-state strip
    BOOL shaped;                // hit-tested by the picture's shape
};
extern const SkinButtonKeys kSkinButtonKeys[kSkinButtonCount];

// The "Sound" keys in the order of the table's sound slots: background music 1 and 2, then
// the effects.
enum { kSkinSoundCount = 12, kSkinMaxItems = 20, kSkinUnplaced = -1000 };
extern const char* const kSkinSoundKeys[kSkinSoundCount];

struct SkinItemText {
    int kind;                       // the number of its "item%d" key, 1 to 255
    char icon[kSkinMaxPath];        // field 0: the icon picture
    char text[kSkinMaxPath];        // field 1
    char picture2[kSkinMaxPath];    // field 2: may be empty, which fails where it is loaded
    char sound[kSkinMaxPath];       // program folder + "sound\" + field 3
};

struct TableSkinLayout {
    int captionHeight;              // "CaptionHeight", 30
    POINT buttonPos[kSkinButtonCount];  // kSkinUnplaced until given
    POINT indexPt[4];               // "Indexpt", 0,0
    int chatRect[4];                // "chatrc": x, y, width, height
    int titleRect[4];               // "TitleRC"
    POINT userFrame[4];             // "UserFrame%d"
    int itemGap;                    // "ItemGap", 2
    POINT itemBar;                  // "First"
    int popRadius;                  // "PopRadius", 16
    int smallPopRadius;             // "SmallPopRadius", 8
    POINT user[4];                  // "User%d", 0,0
    char sounds[kSkinSoundCount][kSkinMaxPath];   // program folder + "sound\" + value
    int itemCount;                  // records in use
    SkinItemText items[kSkinMaxItems];
};

void InitTableLayout(TableSkinLayout* out);
// programFolder ends in a separator. FALSE (SkinFailure names the key) for an item value
// without field 1 or 3, or a text or path that does not fit.
BOOL ReadTableLayout(CIniFile* ini, const char* programFolder, TableSkinLayout* out);
