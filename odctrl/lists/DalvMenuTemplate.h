// Reads a menu resource (RT_MENU, the standard form) into a tree of items:
//   header:  WORD version (0), WORD offset to the items (0)
//   item:    WORD flags; WORD id unless flags has MF_POPUP (0x10); UTF-16 text up to its NUL
//   a pop-up's items follow it and end with an item flagged MF_END (0x80), as do the top level's.
// Nothing is read past the given size; a missing NUL or MF_END refuses the whole template.
#pragma once

#include <stddef.h>
#include <stdint.h>

#include <vector>

enum
{
    DALVMENU_TEXT_MAX = 256,    // characters of one item's text, without its NUL
    DALVMENU_DEPTH_MAX = 16,    // nested pop-ups
    DALVMENU_ITEMS_MAX = 4096,  // items in one template
    DALVMENU_POPUP = 0x10,
    DALVMENU_END = 0x80,
};

struct DalvMenuNode
{
    uint16_t flags;                   // MF_ flags as stored, MF_END removed
    uint16_t id;                      // command id; 0 for a pop-up
    std::vector<uint16_t> text;       // UTF-16, no NUL
    std::vector<DalvMenuNode> items;  // a pop-up's items
};

// FALSE for a template that is cut short, nests too deep, holds too many items, an over-long
// text, another version or an offset other than 0.
bool ParseDalvMenuTemplate(const uint8_t* data, size_t size, std::vector<DalvMenuNode>* out);
