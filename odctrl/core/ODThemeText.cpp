// Parsing of theme values and image descriptions, and the string splitter behind them.
#include "ODThemeText.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

// atoi's reading, without its undefined overflow: the value wraps to 32 bits.
int ODAtoi(const char* value) {
    if (!value)
        return 0;
    const char* p = value;
    while (*p == ' ' || (*p >= '\t' && *p <= '\r'))
        ++p;
    bool negative = false;
    if (*p == '+' || *p == '-')
        negative = *p++ == '-';
    uint32_t n = 0;
    while (*p >= '0' && *p <= '9')
        n = n * 10u + (uint32_t)(*p++ - '0');
    return (int)(negative ? 0u - n : n);
}

namespace {

// [begin, end) without blanks at either end.
void Trim(const char** begin, const char** end) {
    while (*begin < *end && (**begin == ' ' || **begin == '\t'))
        ++*begin;
    while (*end > *begin && ((*end)[-1] == ' ' || (*end)[-1] == '\t'))
        --*end;
}

// An optional sign (when allowed) and one to four digits, nothing else.
bool StrictInt(const char* begin, const char* end, bool sign, int* out) {
    bool negative = false;
    if (sign && begin < end && (*begin == '-' || *begin == '+'))
        negative = *begin++ == '-';
    if (begin == end || end - begin > 4)
        return false;
    int n = 0;
    for (const char* p = begin; p < end; ++p) {
        if (*p < '0' || *p > '9')
            return false;
        n = n * 10 + (*p - '0');
    }
    *out = negative ? -n : n;
    return true;
}

}  // namespace

BOOL ODParseFontDesc(const char* description, ODFontDesc* out) {
    if (!description || !out)
        return FALSE;
    const char* fields[4][2];
    int count = 0;
    const char* p = description;
    for (;;) {
        const char* comma = strchr(p, ',');
        const char* end = comma ? comma : p + strlen(p);
        if (count == 4)
            return FALSE;
        fields[count][0] = p;
        fields[count][1] = end;
        Trim(&fields[count][0], &fields[count][1]);
        count++;
        if (!comma)
            break;
        p = comma + 1;
    }
    if (count < 2)
        return FALSE;
    size_t faceLength = (size_t)(fields[0][1] - fields[0][0]);
    if (faceLength == 0 || faceLength >= ODFONT_FACE_SIZE)
        return FALSE;
    ODFontDesc d;
    memcpy(d.face, fields[0][0], faceLength);
    d.face[faceLength] = 0;
    d.weight = 400;
    d.charset = 134;
    if (!StrictInt(fields[1][0], fields[1][1], true, &d.height) || d.height == 0 || d.height > 1000 ||
        d.height < -1000)
        return FALSE;
    if (count > 2 && (!StrictInt(fields[2][0], fields[2][1], false, &d.weight) || d.weight > 1000))
        return FALSE;
    if (count > 3 && (!StrictInt(fields[3][0], fields[3][1], false, &d.charset) || d.charset > 255))
        return FALSE;
    *out = d;
    return TRUE;
}

int ODParseThemeInt(const char* value, int def) {
    if (!value || !*value)
        return def;
    if (value[0] == '#') {
        int r = 0, g = 0, b = 0;
        sscanf(value, "#%d#%d#%d", &r, &g, &b);
        return (int)((DWORD)(r & 255) | (DWORD)(g & 255) << 8 | (DWORD)(b & 255) << 16);
    }
    return ODAtoi(value);
}

BOOL ODParseThemePoint(const char* value, POINT* point) {
    if (!value || !*value || !point)
        return FALSE;
    int x = 0, y = 0;
    sscanf(value, "(%d,%d)", &x, &y);
    point->x = x;
    point->y = y;
    return TRUE;
}

BOOL ODParseImageDesc(const char* description, ODImageDesc* out) {
    if (!description || !*description || !out)
        return FALSE;
    char fields[7][ODIMAGE_FIELD_SIZE];
    char* parts[7];
    for (int i = 0; i < 7; ++i) {
        fields[i][0] = 0;
        parts[i] = fields[i];
    }
    const int count = ODSplitStringArray(',', description, 7, ODIMAGE_FIELD_SIZE, parts);
    if (count < 2)
        return FALSE;
    out->kind = ODAtoi(fields[0]);
    memcpy(out->id, fields[1], sizeof(out->id));
    const int defaults[5] = {-1, 1, 1, 1, 0};
    int* values[5] = {&out->transparent, &out->columns, &out->rows, &out->frames, &out->delay};
    for (int i = 0; i < 5; ++i)
        *values[i] = (2 + i < count) ? ODAtoi(fields[2 + i]) : defaults[i];
    return TRUE;
}

int ODSplitStringArray(char separator, const char* text, int maxParts, int partSize,
                       char** parts) {
    if (maxParts <= 0 || !text)
        return 0;
    int count = 0;
    const char* start = text;
    for (;;) {
        const char* end = strchr(start, separator);
        if (!separator || !end)
            end = start + strlen(start);
        if (count < maxParts && parts[count] && partSize > 0) {
            size_t n = (size_t)(end - start);
            if (n > (size_t)partSize - 1)
                n = (size_t)partSize - 1;
            memcpy(parts[count], start, n);
            parts[count][n] = 0;
        }
        ++count;
        if (!*end)
            break;
        start = end + 1;
    }
    return count;
}

int ODSplitStringV(char separator, const char* text, int maxParts, int partSize,
                   va_list list) {
    if (maxParts <= 0 || !text)
        return 0;
    char* stack[16];
    char** parts = maxParts <= 16 ? stack : (char**)malloc(sizeof(char*) * (size_t)maxParts);
    if (!parts)
        return 0;
    for (int i = 0; i < maxParts; ++i)
        parts[i] = va_arg(list, char*);
    const int count = ODSplitStringArray(separator, text, maxParts, partSize, parts);
    if (parts != stack)
        free(parts);
    return count;
}

int ODSplitString(char separator, const char* text, int maxParts, int partSize, ...) {
    va_list list;
    va_start(list, partSize);
    const int count = ODSplitStringV(separator, text, maxParts, partSize, list);
    va_end(list);
    return count;
}
