// The theme's pack where the build has no pack reader: no pack ever opens.
#include "ODThemePack.h"

#include <stddef.h>

CODThemePack::CODThemePack() : m_file(NULL) {}
CODThemePack::~CODThemePack() {}
BOOL CODThemePack::Open(const char*) { return FALSE; }
void CODThemePack::Close() {}
BOOL CODThemePack::Extract(const char*, BYTE** data, int* size) {
    *data = NULL;
    *size = 0;
    return FALSE;
}
