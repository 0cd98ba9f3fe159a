// The game's key names and the settings dialog's key rules, without Windows: which keys have
// a name, how a stored key is packed, which edit gives up a key pressed in another, and the
// default keys.
#pragma once

#include <stddef.h>

// A key value as the key-capture edit holds it: the virtual-key code in the low byte, plus
// KEY_MODIFIER when the key was taken with the modifier flag.
#define KEY_MODIFIER 0x1100

// The ten keys in the order of the settings: Left, Right, Launch, Switch, Player1 to
// Player4, Emergency, Start.
enum GameKey
{
    KEY_LEFT, KEY_RIGHT, KEY_LAUNCH, KEY_SWITCH, KEY_PLAYER1, KEY_PLAYER2, KEY_PLAYER3,
    KEY_PLAYER4, KEY_EMERGENCY, KEY_START, GAME_KEYS
};

// The key's name into out ("CTRL+" before it with the modifier): 1 when the key has one,
// else 0 with out empty. F1 and every key outside the table have no name. out holds at
// least KEY_NAME_SIZE bytes.
#define KEY_NAME_SIZE 16
int KeyCodeToText(int code, int modifier, char* out);

// The key the settings store as one byte; the section "KEYBOARD" names and defaults.
extern const char* const kGameKeyNames[GAME_KEYS];     // "Left", "Right", ...
extern const unsigned char kDefaultKeys[GAME_KEYS];    // 37, 39, 32, 83, 49..52, 114, 113

// The other edit that gives up `code` when it is pressed in edit `pressed`: the edits are
// searched Emergency, Launch, Left, Right, Switch, Player2, Player3, Player4, Player1, Start;
// the first other one whose key has the same low byte. -1 when none.
int KeyHolder(const int keys[GAME_KEYS], int pressed, int code);
