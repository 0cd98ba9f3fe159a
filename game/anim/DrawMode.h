// The game's table of draw modes, shared by the view's sprites and the animation frames.
#pragma once

#include "vntypes.h"

class CSurface16;

// mode 0: the picture's top-left pixel becomes its key and it is drawn keyed; 2 keyed with
// alpha; 3 keyed additive; 4 additive scaled by alpha; 5 keyed additive scaled by alpha; any
// other value a plain copy. alpha 0..255.
void BltWithMode(CSurface16* target, int mode, CSurface16* picture, const RECT* src, int x,
                 int y, int alpha);
