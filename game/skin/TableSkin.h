// The table window's skin pictures: the help panel, the button strips, the count-down digits,
// the index, order and team-frame pictures and the item records, loaded from a skin source
// in the order of the layout file's picture keys. ItemRecord: one item definition of the skin.
#pragma once

#include <windows.h>

#include "SkinLayout.h"
#include "Surface16.h"

class CIniFile;
class CSkinSource;

struct ItemRecord
{
    BYTE kind;                  // the number of its "item%d" key, 1 to 255; 0 unused
    CSurface16 icon;            // the picture in the item bar
    CSurface16 picture2;        // drawn on a pop that carries the item; keyed on its first pixel
    CSurface16 label;           // the text rendered in white, keyed on black
    char text[MAX_PATH];        // the item's text; its name is the part before the first ':'
    char soundPath[MAX_PATH];   // program folder + "sound\" + the item's sound file
};

// Where the table's pictures go: every pointer must be given.
struct TablePictureTargets
{
    CSurface16* helpPic;                        // "HelpPic", shown while seated
    CSurface16* buttonPics[kSkinButtonCount];   // the four-state strips, by SkinButtonId
    CSurface16* restorePic;                     // "restore": the maximise button in full screen
    CSurface16* countDown;                      // "CountDown": digits 0 to 5 side by side
    CSurface16* index[4];                       // "Index1..4": 3 pictures each, team 0, 1, 2
    CSurface16* bigOrder[4];                    // "BigOrder1..4": 4 each, teams 0..2, then the mask
    CSurface16* smallOrder[4];                  // "SmallOrder1..4": the same for views 1 to 3
    CSurface16* frames[3];                      // "MidFrame", "LeftFrame", "RightFrame": 3 each
    ItemRecord* items;                          // kSkinMaxItems records
    int* itemCount;                             // records filled
};

enum { kCountDownDigits = 6, kButtonFrames = 4 };

// Every picture key of the table and the item records of layout. FALSE at the first picture
// that is missing, unreadable or narrower than its frames (SkinFailure names its key).
BOOL LoadTablePictures(CSkinSource& source, CIniFile* ini, const TableSkinLayout& layout,
                       const TablePictureTargets& to);
// White text on black in a 12-pixel "宋体" font of weight 400, keyed on black.
BOOL RenderItemLabel(CSurface16* target, const char* text);

// The table's pictures held together, for a loader that has no table window.
class CTableSkin
{
public:
    CTableSkin();
    TablePictureTargets Targets();

    CSurface16 helpPic;
    CSurface16 buttonPics[kSkinButtonCount];
    CSurface16 restorePic;
    CSurface16 countDown;
    CSurface16 index[4][3];
    CSurface16 bigOrder[4][4];
    CSurface16 smallOrder[4][4];
    CSurface16 midFrame[3], leftFrame[3], rightFrame[3];
    ItemRecord items[kSkinMaxItems];
    int itemCount;

private:
    CTableSkin(const CTableSkin&);
    CTableSkin& operator=(const CTableSkin&);
};
