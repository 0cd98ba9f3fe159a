// Text rules of the resource and profile readers that need no Windows: numbers, version
// texts, colour and pair values of profile files, and searches in code page 936 text
// (a byte 0x81 to 0xFE starts a two-byte character).
#pragma once

#include "vntypes.h"

// "0x"/"0X" and hexadecimal digits up to the first other character ("0x" alone is 0);
// anything else is read as a decimal number, as atoi does (saturated at the int range).
int ParseNumber(const char* text);

// Skips blanks and commas, reads one decimal number into *out (when text remains), then
// skips to the next blank or comma and past all blanks and commas after it. Returns the
// rest of the text, or NULL for a NULL or empty text.
const char* NextNumber(const char* text, int* out);

// Up to four decimal parts separated by "." when the text has one, else by ","; missing
// parts are 0. Only the first 63 characters are read.
void ParseVersionText(const char* text, WORD parts[4]);

// TRUE when version `have` is not below `want`, compared part by part from the first.
BOOL VersionAtLeast(const WORD have[4], const WORD want[4]);

// Four numbers read with NextNumber (blanks or commas between them; missing ones 0) as one
// 64-bit version: major in the top 16 bits, revision in the lowest.
uint64_t VersionFromNumbers(const char* text);

// The colour rule of profile files: empty: the default; one character: its value as a
// decimal digit; no comma: ParseNumber read as 0xRRGGBB; else "r,g,b" in decimal (missing
// ones 0). The result has red in the low byte.
COLORREF ColorFromIniValue(const char* value, COLORREF defaultColour);

// "a,b": pair[0] = a and pair[1] = b; without a comma only pair[0]; empty: unchanged.
void PairFromIniValue(const char* value, int pair[2]);

// The last character position p, 1 <= p <= start (start -1: the last character), where
// `pattern`'s bytes stand in `text`; positions inside a two-byte character are not
// examined. -1 when there is none or either text is empty.
int ReverseFindMbcs(const char* text, const char* pattern, int start);

// The first occurrence of `pattern` in `text` at a character boundary, ignoring the case of
// single-byte ASCII letters (never of a second byte); both are looked at up to 1023
// characters. A pointer into `text`, or NULL.
const char* StrStrNoCase(const char* text, const char* pattern);

// Cuts `path` at its last "\" or ":" (the separator goes too); no separator: empty.
// Backslashes that are second bytes of characters are not separators.
void StripFileName(char* path);

// The resource library's internal name belongs to the program when it begins with the
// program's internal name and ends with "Resource".
BOOL IsResourceNameOf(const char* programName, const char* libraryName);
