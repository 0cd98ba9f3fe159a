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

class CTableSkin
{
public:
    enum { kCountDownDigits = 6, kButtonFrames = 4 };

    CTableSkin();

// Operations
    // Every picture key of the table and the item records of layout. FALSE at the first
    // picture that is missing, unreadable or too narrow (SkinFailure names its key).
    BOOL LoadPictures(CSkinSource& source, CIniFile* ini, const TableSkinLayout& layout);
    // White text on black in a 12-pixel "宋体" font of weight 400, keyed on black.
    static BOOL RenderLabel(CSurface16* target, const char* text);

// Data
    CSurface16 helpPic;                         // "HelpPic", shown while seated
    CSurface16 buttonPics[kSkinButtonCount];    // the four-state strips, by SkinButtonId
    CSurface16 restorePic;                      // "restore": the maximise button in full screen
    CSurface16 countDown;                       // "CountDown": digits 0 to 5 side by side
    CSurface16 index[4][3];                     // "Index1..4": for team 0, 1, 2
    CSurface16 bigOrder[4][4];                  // "BigOrder1..4": teams 0, 1, 2, then the mask
    CSurface16 smallOrder[4][4];                // "SmallOrder1..4": the same for views 1 to 3
    CSurface16 midFrame[3];                     // "MidFrame": team A, team B, mask (view 0)
    CSurface16 leftFrame[3];                    // "LeftFrame": views 1 and 2
    CSurface16 rightFrame[3];                   // "RightFrame": view 3
    ItemRecord items[kSkinMaxItems];            // the records in key order
    int itemCount;                              // records in use

private:
    CTableSkin(const CTableSkin&);
    CTableSkin& operator=(const CTableSkin&);
};
