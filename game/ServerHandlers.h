// The table of the game's server messages on the connection. The game's message handlers
// are not part of this build yet; registering fills nothing.
#pragma once

void RegisterServerHandlers();
