// The skin layout file's value forms: comma-separated fields, points "x,y", rectangles and
// integer lists, effect records "file,x,y,mode,a,b,c" and item paths of x, y pairs; and the
// check that keeps the skin's file names inside the skin.
#pragma once

#include "vntypes.h"

enum { kSkinMaxPath = 260, kItemPathMax = 20 };

// Field n (from 0) of value into out: FALSE when the field does not exist or does not fit
// in size - 1 characters (out then holds an empty text).
BOOL GetField(char* out, int size, const char* value, int n);
// The number of fields (an empty value has one, empty, field).
int CountFields(const char* value);

// count (at most 40) integers, comma-separated, as "%d"; FALSE, with out unchanged, when
// fewer parse.
BOOL ParseInts(const char* value, int* out, int count);
BOOL ParsePoint(const char* value, POINT* pt);

// A name that stays in the skin: not empty, no drive letter, no leading separator (so no
// UNC either), no ".." part. Separators are '\\' and '/', double-byte aware.
BOOL IsSafeSkinName(const char* name);

struct SkinEffect {
    char file[kSkinMaxPath];    // field 0
    int x, y;                   // fields 1, 2
    BYTE mode, a, b, c;         // fields 3 to 6, clamped to 0..255
};
// fields: 1 (only the file) or 7. FALSE when a field is missing or does not parse.
BOOL ParseSkinEffect(const char* value, int fields, SkinEffect* out);

struct SkinPath {
    int count;                      // points in use, 0 to kItemPathMax
    POINT points[kItemPathMax];     // screen coordinates
};
// count points from value; count 0 or less: an empty path. FALSE for a count above
// kItemPathMax, a missing value or a missing or unparsable field.
BOOL ParseItemPath(int count, const char* value, SkinPath* out);

// The first failure of a skin load, as "section/key" or a file name; empty when none.
void SkinClearFailure();
BOOL SkinFail(const char* section, const char* key);   // records it when none is; FALSE
const char* SkinFailure();
