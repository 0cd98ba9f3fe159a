// The file version that the program and its resource library carry; the library must be
// at least the version the program asks for and, for the exact check, equal to the program's.
#pragma once

#define TV_FILEVERSION 1,0,0,1
#define TV_FILEVERSION_TEXT "1.0.0.1"
