// The theme's pack on the framework's pack reader.
#include "ODThemePack.h"

#include "VnPackFile.h"

CODThemePack::CODThemePack() : m_file(new CVnPackFile) {}

CODThemePack::~CODThemePack() { delete (CVnPackFile*)m_file; }

BOOL CODThemePack::Open(const char* path) {
    CVnPackFile* pack = (CVnPackFile*)m_file;
    pack->Reset();
    return path && pack->Open(path, FALSE);
}

void CODThemePack::Close() { ((CVnPackFile*)m_file)->Reset(); }

BOOL CODThemePack::Extract(const char* name, BYTE** data, int* size) {
    *data = NULL;
    *size = 0;
    CVnPackFile* pack = (CVnPackFile*)m_file;
    return name && *name && pack->IsOpen() && pack->Extract(name, data, size, NULL, NULL);
}
