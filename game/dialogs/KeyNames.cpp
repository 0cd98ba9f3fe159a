// See KeyNames.h.
#include "KeyNames.h"

#include <stdio.h>
#include <string.h>

// Holds the names and default codes of the game's keys, both indexed by GameKey, and the rules for
// naming a key and finding a clash. KeyCodeToText builds the name shown for a code, and KeyHolder
// finds another entry already using it.
const char* const kGameKeyNames[GAME_KEYS] = {
    "Left", "Right", "Launch", "Switch", "Player1", "Player2", "Player3", "Player4", "Emergency", "Start",
};

const unsigned char kDefaultKeys[GAME_KEYS] = {37, 39, 32, 83, 49, 50, 51, 52, 114, 113};

int KeyCodeToText(int code, int modifier, char* out)
{
    if (!out)
        return 0;
    out[0] = 0;
    char name[KEY_NAME_SIZE] = "";
    switch (code) {
    case 8: strcpy(name, "BACKSPACE"); break;
    case 13: strcpy(name, "ENTER"); break;
    case 32: strcpy(name, "SPACE"); break;
    case 37: strcpy(name, "LEFT"); break;
    case 38: strcpy(name, "UP"); break;
    case 39: strcpy(name, "RIGHT"); break;
    case 40: strcpy(name, "DOWN"); break;
    default:
        // The range starts at F2: 113 gives "F2" and 123 gives "F12", while 112 matches no branch
        // and stays nameless.
        if (code >= 113 && code <= 123)
            snprintf(name, sizeof name, "F%d", code - 111);
        else if (code >= 96 && code <= 105)
            snprintf(name, sizeof name, "NUM%d", code - 96);
        else if (code >= 65 && code <= 90)
            name[0] = char(code);
        else if (code >= 48 && code <= 57)
            snprintf(name, sizeof name, "%d", code - 48);
    }
    if (!name[0])
        return 0;
    // The longest result, "CTRL+BACKSPACE", takes 15 bytes with its zero and fits KEY_NAME_SIZE.
    snprintf(out, KEY_NAME_SIZE, "%s%s", modifier ? "CTRL+" : "", name);
    return 1;
}

int KeyHolder(const int keys[GAME_KEYS], int pressed, int code)
{
    static const int order[GAME_KEYS] = {
        KEY_EMERGENCY, KEY_LAUNCH, KEY_LEFT, KEY_RIGHT, KEY_SWITCH,
        KEY_PLAYER2, KEY_PLAYER3, KEY_PLAYER4, KEY_PLAYER1, KEY_START,
    };
    if (!keys)
        return -1;
    for (int k : order) {
        // Only low bytes count, so 0x1141 clashes with plain 65; the pressed entry is skipped, or
        // it would find itself.
        if (k != pressed && (keys[k] & 0xFF) == (code & 0xFF))
            return k;
    }
    return -1;
}
