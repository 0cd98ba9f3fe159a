// The class-default loaders that every theme reload runs, in their order.
#pragma once

struct ODLoaderEntry {
    const char* name;      // the loader's name
    const char* section;   // the theme section it reads
    void (*load)();
};

// Ends with an entry whose load is NULL.
extern const ODLoaderEntry g_odThemeLoaders[];
