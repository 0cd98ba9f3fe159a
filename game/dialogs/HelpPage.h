// Where the help dialog's page may come from: a file inside the program's folder, named by a
// relative path. Addresses, drive letters, rooted paths and ".." steps are refused.
#pragma once

#include <stddef.h>

// folder + "\" + page into out (size bytes, '/' turned into '\'); false, with out empty,
// when page is not a plain relative path below the folder or the result does not fit.
bool HelpPagePath(const char* folder, const char* page, char* out, size_t size);
