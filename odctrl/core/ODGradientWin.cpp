// CODGradient's fill of a device context, one FillSolidRect per band.
#include <afxwin.h>

#include "ODGradient.h"

void CODGradient::Fill(CDC* dc, RECT rect, int start, int end, int shift)
{
    if (dc == NULL || dc->GetSafeHdc() == NULL)
        return;
    std::vector<ODGradientBand> bands;
    BuildBands(rect, start, end, shift, &bands);
    for (size_t i = 0; i < bands.size(); i++)
        dc->FillSolidRect(&bands[i].rect, bands[i].color);
}
