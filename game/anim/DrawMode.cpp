// See DrawMode.h.
#include "DrawMode.h"

#include "Surface16.h"

// Picks one CSurface16 blit by the low byte of mode, so 0x102 draws like 2. Modes 2, 3 and 5 set
// no key here; the picture must already carry one.
void BltWithMode(CSurface16* target, int mode, CSurface16* picture, const RECT* src, int x,
                 int y, int alpha)
{
    if (!target || !picture)
        return;
    switch (mode & 0xFF) {
    case 0:
        picture->SetColorKeyFromPixel(0, 0);
        target->BltKeyed(picture, src, x, y);
        break;
    case 2: target->BltKeyedAlpha(picture, src, x, y, alpha); break;
    case 3: target->BltKeyedAdd(picture, src, x, y); break;
    case 4: target->BltAddScaled(picture, src, x, y, alpha); break;
    case 5: target->BltKeyedAddScaled(picture, src, x, y, alpha); break;
    default: target->Blt(picture, src, x, y); break;
    }
}
