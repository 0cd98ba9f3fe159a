// See ServerHandlers.h.
#include "ServerHandlers.h"

void RegisterServerHandlers()
{
}
