// The game's connection to the game server: the framework's connection with the game's
// handler table and callbacks (GameMsgSocket.h).
#pragma once

#include "GameMsgSocket.h"
