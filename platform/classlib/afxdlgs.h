// Standard dialog classes of the class library; the program's use of them is covered by
// afxwin.h.
#pragma once

#include "afxwin.h"
