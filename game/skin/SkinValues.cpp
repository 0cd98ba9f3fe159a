// Skin value parsing: every copy bounded by its destination, every number checked.
#include "SkinValues.h"

#include <errno.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

namespace {

// The start of field n, or NULL; *length gets its length.
const char* FindField(const char* value, int n, size_t* length)
{
    if (!value || n < 0)
        return nullptr;
    // Fields count from 0. In "a,b,,d" field 2 is found with length 0, which differs from field 4,
    // which does not exist and gives NULL.
    const char* p = value;
    for (int i = 0; i < n; ++i) {
        p = strchr(p, ',');
        if (!p)
            return nullptr;
        ++p;
    }
    const char* end = strchr(p, ',');
    *length = end ? (size_t)(end - p) : strlen(p);
    return p;
}

BOOL ParseInt(const char* p, size_t length, int* out)
{
    char buf[32];
    while (length && *p == ' ')
        ++p, --length;
    while (length && p[length - 1] == ' ')
        --length;
    // The copy ends where the field ends, so *end is 0 only if the whole field was a number;
    // "12px" is refused. At most 31 characters fit.
    if (!length || length >= sizeof buf)
        return FALSE;
    memcpy(buf, p, length);
    buf[length] = 0;
    char* end = nullptr;
    errno = 0;
    long v = strtol(buf, &end, 10);
    // Where long has 32 bits, ERANGE reports the overflow; where it is wider, the two bounds do.
    // 2147483648 is refused, not clamped.
    if (end == buf || *end || errno == ERANGE || v < -0x7FFFFFFFL - 1 || v > 0x7FFFFFFFL)
        return FALSE;
    *out = (int)v;
    return TRUE;
}

char g_failure[2 * kSkinMaxPath];

BYTE ClampByte(int v)
{
    return (BYTE)(v < 0 ? 0 : v > 255 ? 255 : v);
}

}  // namespace

// Copies field n whole or not at all: a size of 8 takes up to 7 characters, and a longer field
// fails instead of being cut. Once the buffer itself is accepted, a failure leaves out empty.
BOOL GetField(char* out, int size, const char* value, int n)
{
    if (!out || size <= 0)
        return FALSE;
    out[0] = 0;
    size_t length = 0;
    const char* p = FindField(value, n, &length);
    if (!p || length >= (size_t)size)
        return FALSE;
    memcpy(out, p, length);
    out[length] = 0;
    return TRUE;
}

// Counts commas plus one, so empty fields count too: "a,,b" has 3.
int CountFields(const char* value)
{
    if (!value)
        return 0;
    int n = 1;
    for (const char* p = value; *p; ++p)
        n += *p == ',';
    return n;
}

BOOL ParseInts(const char* value, int* out, int count)
{
    int v[2 * kItemPathMax];
    if (!out || count < 0 || count > 2 * kItemPathMax)
        return FALSE;
    // Only the first count fields are read; "1,2,3" with a count of 2 gives 1 and 2. One missing
    // or bad number fails the whole list.
    for (int i = 0; i < count; ++i) {
        size_t length = 0;
        const char* p = FindField(value, i, &length);
        if (!p || !ParseInt(p, length, &v[i]))
            return FALSE;
    }
    memcpy(out, v, sizeof v[0] * (size_t)count);   // all or nothing
    return TRUE;
}

BOOL ParsePoint(const char* value, POINT* pt)
{
    int v[2];
    if (!pt || !ParseInts(value, v, 2))
        return FALSE;
    pt->x = v[0];
    pt->y = v[1];
    return TRUE;
}

BOOL IsSafeSkinName(const char* name)
{
    if (!name || !*name || strlen(name) >= kSkinMaxPath)
        return FALSE;
    if (name[0] == '\\' || name[0] == '/')
        return FALSE;
    if (name[1] == ':')
        return FALSE;
    // Unsigned, because the test for 0x80 below would not hold for a signed char.
    const unsigned char* p = (const unsigned char*)name;
    const unsigned char* part = p;
    for (;; ++p) {
        bool end = !*p;
        if (end || *p == '\\' || *p == '/') {
            // Only a whole part of two dots is refused: "img\..\x.bmp" fails, "a..b.bmp" passes.
            // The end of the text closes a part as well, so a last ".." is caught.
            if (p - part == 2 && part[0] == '.' && part[1] == '.')
                return FALSE;
            if (end)
                return TRUE;
            part = p + 1;
            continue;
        }
        if (*p == ':')
            return FALSE;               // drive letters and streams anywhere
        // The second byte of a double-byte character can be 0x5C, the code of the backslash.
        // Testing p[1] keeps a lone lead byte at the end from carrying p past the terminator.
        if (*p >= 0x80 && p[1])
            ++p;                        // a trail byte is never a separator
    }
}

BOOL ParseSkinEffect(const char* value, int fields, SkinEffect* out)
{
    if (!out || (fields != 1 && fields != 7))
        return FALSE;
    memset(out, 0, sizeof *out);
    if (!GetField(out->file, sizeof out->file, value, 0) || !out->file[0])
        return FALSE;
    if (fields == 1)
        return TRUE;
    // v[0] stays unused so that the index equals the field number; field 0 is the file name.
    int v[7];
    for (int i = 1; i < 7; ++i) {
        size_t length = 0;
        const char* p = FindField(value, i, &length);
        if (!p || !ParseInt(p, length, &v[i]))
            return FALSE;
    }
    out->x = v[1];
    out->y = v[2];
    // The last four numbers are held to a byte, so 300 becomes 255 and -5 becomes 0; x and y keep
    // their full range.
    out->mode = ClampByte(v[3]);
    out->a = ClampByte(v[4]);
    out->b = ClampByte(v[5]);
    out->c = ClampByte(v[6]);
    return TRUE;
}

BOOL ParseItemPath(int count, const char* value, SkinPath* out)
{
    if (!out)
        return FALSE;
    memset(out, 0, sizeof *out);
    // No points is a valid, empty path, even when value is NULL.
    if (count <= 0)
        return TRUE;
    if (count > kItemPathMax || !value)
        return FALSE;
    int v[2 * kItemPathMax];
    if (!ParseInts(value, v, 2 * count))
        return FALSE;
    for (int i = 0; i < count; ++i) {
        out->points[i].x = v[2 * i];
        out->points[i].y = v[2 * i + 1];
    }
    // Set last, so a list that fails to parse leaves an empty path.
    out->count = count;
    return TRUE;
}

// Call this before a new load; otherwise SkinFail keeps the older entry.
void SkinClearFailure()
{
    g_failure[0] = 0;
}

BOOL SkinFail(const char* section, const char* key)
{
    // Only the first failure is kept, so callers further up may report theirs without hiding the
    // cause.
    if (!g_failure[0])
        snprintf(g_failure, sizeof g_failure, "%s%s%s", section ? section : "",
                 section && key ? "/" : "", key ? key : "");
    return FALSE;
}

// Returns the shared buffer itself, whose text changes with a later clear or failure; copy it to
// keep it.
const char* SkinFailure()
{
    return g_failure;
}
