// The theme's resource pack: named entries of one pack file, opened for reading only.
#pragma once

#include "vntypes.h"

class CODThemePack {
public:
    CODThemePack();
    ~CODThemePack();
    BOOL Open(const char* path);
    void Close();
    // The entry's bytes in a new buffer the caller frees with free().
    BOOL Extract(const char* name, BYTE** data, int* size);

private:
    CODThemePack(const CODThemePack&);
    CODThemePack& operator=(const CODThemePack&);
    void* m_file;   // the pack reader
};
