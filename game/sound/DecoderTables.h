// The fixed tables of MPEG-1 Layer III decoding (ISO/IEC 11172-3), process-wide, computed
// once when the sound manager is built.
#pragma once

#define MP3_GAIN_POWERS 256       // 2^((i - 156) / 4) for the global gain i
#define MP3_SCALE_POWERS 64       // 2^(-i / 2) for the scale factor i
#define MP3_REQUANT_MAX 8206      // the largest magnitude a Huffman value and its linbits give
#define MP3_REQUANT_POWERS (2 * MP3_REQUANT_MAX + 1)   // index v + MP3_REQUANT_MAX

struct Mp3DecoderTables
{
    float gainPow[MP3_GAIN_POWERS];
    float scalePow[MP3_SCALE_POWERS];
    float requantPow[MP3_REQUANT_POWERS];  // sign(v) * |v|^(4/3)
    float aliasCs[8];                      // 1 / sqrt(1 + c^2)
    float aliasCa[8];                      // c / sqrt(1 + c^2)
    float isRatio[7][2];                   // MPEG-1 intensity stereo: tan/(1+tan), 1/(1+tan)
    float isRatioLsf[2][32][2];            // MPEG-2 counterparts by intensity scale
    float dctCos[31];                      // 0.5 / cos((2k + 1) pi / 4N), N = 16, 8, 4, 2, 1 in turn
    float imdctCos[36][18];                // cos(pi / 72 * (2i + 1 + 18) * (2k + 1))
    float windowSin[36];                   // sin((i + 0.5) pi / 36)
};

extern Mp3DecoderTables g_mp3Tables;

// Fills g_mp3Tables; every call computes the same values.
void ComputeMp3Tables();
