// See DecoderTables.h.
#include "DecoderTables.h"

#include <math.h>

// Computes the constant tables for MP3 decoding into one shared object, in double precision with a
// cast to float at each store. Nothing here locks, so the tables must be filled before a decoder
// reads them.
Mp3DecoderTables g_mp3Tables;

void ComputeMp3Tables()
{
    Mp3DecoderTables& t = g_mp3Tables;
    const double pi = 3.14159265358979323846;

    // Entry 156 is 1 and every 4 steps double the value: entry 160 is 2.
    for (int i = 0; i < MP3_GAIN_POWERS; i++)
        t.gainPow[i] = (float)pow(2.0, (i - 156) / 4.0);
    for (int i = 0; i < MP3_SCALE_POWERS; i++)
        t.scalePow[i] = (float)pow(2.0, -i / 2.0);
    // The offset lets negative values share the table: v = -8 is stored at index 8198 as -16.
    for (int v = -MP3_REQUANT_MAX; v <= MP3_REQUANT_MAX; v++) {
        double m = pow(fabs((double)v), 4.0 / 3.0);
        t.requantPow[v + MP3_REQUANT_MAX] = (float)(v < 0 ? -m : m);
    }

    static const double c[8] = {-0.6, -0.535, -0.33, -0.185, -0.095, -0.041, -0.0142, -0.0037};
    for (int i = 0; i < 8; i++) {
        double s = sqrt(1.0 + c[i] * c[i]);
        t.aliasCs[i] = (float)(1.0 / s);
        t.aliasCa[i] = (float)(c[i] / s);
    }

    for (int i = 0; i < 7; i++) {
        if (i == 6) {
            // tan(pi / 2): everything to the left channel.
            t.isRatio[i][0] = 1.0f;
            t.isRatio[i][1] = 0.0f;
            continue;
        }
        // i = 3 gives tan(pi / 4) = 1, so both channels get 0.5.
        double r = tan(i * pi / 12.0);
        t.isRatio[i][0] = (float)(r / (1.0 + r));
        t.isRatio[i][1] = (float)(1.0 / (1.0 + r));
    }
    for (int scale = 0; scale < 2; scale++) {
        double base = pow(2.0, -0.25 * (scale + 1));
        for (int i = 0; i < 32; i++) {
            // The integer division pairs the positions: 1 and 2 use base^1, 3 and 4 use base^2.
            // Odd positions reduce the first factor, even ones the second.
            double k = (i == 0) ? 1.0 : pow(base, (i + 1) / 2);
            if (i & 1) {
                t.isRatioLsf[scale][i][0] = (float)k;
                t.isRatioLsf[scale][i][1] = 1.0f;
            } else {
                t.isRatioLsf[scale][i][0] = 1.0f;
                t.isRatioLsf[scale][i][1] = (float)k;
            }
        }
    }

    int at = 0;
    // The index runs on through all sizes, 16 + 8 + 4 + 2 + 1 = 31 entries, so n = 8 begins at 16
    // and n = 4 at 24.
    for (int n = 16; n >= 1; n /= 2)
        for (int k = 0; k < n; k++)
            t.dctCos[at++] = (float)(0.5 / cos((2 * k + 1) * pi / (4.0 * n)));

    for (int i = 0; i < 36; i++) {
        for (int k = 0; k < 18; k++)
            t.imdctCos[i][k] = (float)cos(pi / 72.0 * (2 * i + 1 + 18) * (2 * k + 1));
        t.windowSin[i] = (float)sin((i + 0.5) * pi / 36.0);
    }
}
