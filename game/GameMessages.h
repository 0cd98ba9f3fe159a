// The table's messages that the application object itself sends. Ids 0x0002D0xx go from
// the client to the server, which relays them to the table's other clients.
#pragma once

#define GM_PET 0x0002D00Cu        // u32 seat, u32 pet (1 to 3)
#define GM_HEARTBEAT 0x0002D02Eu  // u32 seat; at most one per second, none in a busy second
