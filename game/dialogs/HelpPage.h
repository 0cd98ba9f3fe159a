// Where the help dialog's page may come from: a web page (an http:// or https:// address), or
// a file inside the program's folder named by a relative path. Other addresses (file:,
// scripts), drive letters, rooted paths and ".." steps are refused.
#pragma once

#include <stddef.h>

// folder + "\" + page into out (size bytes, '/' turned into '\'); false, with out empty,
// when page is not a plain relative path below the folder or the result does not fit.
bool HelpPagePath(const char* folder, const char* page, char* out, size_t size);
// The address the help dialog navigates to: an http:// or https:// address as it is (no
// spaces or control characters, something after the "//"), else HelpPagePath's file; false,
// with out empty, when the page is neither or does not fit.
bool HelpPageAddress(const char* folder, const char* page, char* out, size_t size);
