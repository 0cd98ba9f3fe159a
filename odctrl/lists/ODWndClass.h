// The window class that the list library's own windows are created in: the default window
// procedure (the class library subclasses each window), the arrow cursor and the button-face
// background.
#pragma once

#include <afxwin.h>

// Registers the class name with the style in the program's instance; a class already there
// is kept as it is. Throws CResourceException when the system refuses the class.
void ODRegisterWndClass(const char* name, UINT style);
