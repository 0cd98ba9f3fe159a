// CVnPackFile: opening, scanning and extracting with the C library's low-level file calls.
#include "VnPackFile.h"

#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <time.h>

#include "VnCompress.h"

#ifdef _WIN32
#include <io.h>
// Opens a pack file, lists its entries and extracts them by name. Open ends in ValidateHeader,
// which gives an empty file a header or checks the one present and goes on to ScanDirectory. The
// scan steps from entry to entry and fills m_dir; Extract searches that list, reads the entry's
// bytes from the file and sends compressed ones through InflateBlock. The handle, the header
// fields and m_dir belong together, and Reset returns them all to the closed state. The macros
// give both systems' file calls one set of names.
#define PackOpen _open
#define PackClose _close
#define PackRead _read
#define PackWrite _write
#define PackSeek _lseeki64
#define PackTruncate _chsize_s
#define PACK_BINARY _O_BINARY
#define PACK_PERM (_S_IREAD | _S_IWRITE)
#else
#include <unistd.h>
#define PackOpen open
#define PackClose close
#define PackRead read
#define PackWrite write
#define PackSeek lseek
#define PackTruncate ftruncate
#define PACK_BINARY 0
#define PACK_PERM (S_IRUSR | S_IWUSR)
#endif

namespace {

const char kDefaultTitle[] = "未命名";

DWORD ReadU32(const BYTE* p)
{
    return (DWORD)p[0] | (DWORD)p[1] << 8 | (DWORD)p[2] << 16 | (DWORD)p[3] << 24;
}

int ReadI32(const BYTE* p)
{
    return (int)ReadU32(p);
}

void WriteU32(BYTE* p, DWORD v)
{
    p[0] = (BYTE)v, p[1] = (BYTE)(v >> 8), p[2] = (BYTE)(v >> 16), p[3] = (BYTE)(v >> 24);
}

// Reads exactly size bytes; FALSE on a short read.
BOOL ReadFully(int handle, void* buffer, int size)
{
    char* p = (char*)buffer;
    while (size > 0) {
        int n = (int)PackRead(handle, p, (unsigned)size);
        if (n <= 0)
            return FALSE;
        p += n;
        size -= n;
    }
    return TRUE;
}

// Names match without regard to letter case; double-byte characters match exactly.
int CompareNoCase(const char* a, const char* b)
{
    const unsigned char* p = (const unsigned char*)a;
    const unsigned char* q = (const unsigned char*)b;
    for (;;) {
        // A byte from 0x80 up starts a two-byte character. Both bytes are compared as they are,
        // because the second can have the value of an ASCII letter and must not be folded.
        if (*p >= 0x80 || *q >= 0x80) {
            if (p[0] != q[0] || (p[0] && p[1] != q[1]))
                return 1;
            // Both strings end right after a lone lead byte; a step of two would pass the
            // terminator.
            if (!p[1])
                return 0;
            p += 2, q += 2;
            continue;
        }
        int x = *p >= 'A' && *p <= 'Z' ? *p + 32 : *p;
        int y = *q >= 'A' && *q <= 'Z' ? *q + 32 : *q;
        if (x != y)
            return 1;
        if (!x)
            return 0;
        ++p, ++q;
    }
}

}  // namespace

CVnPackFile::CVnPackFile() : m_flag(0), m_handle(-1), m_bReadOnly(TRUE)
{
    m_path[0] = 0;
    ResetHeader();
}

CVnPackFile::~CVnPackFile()
{
    Reset();
}

void CVnPackFile::ResetHeader()
{
    memset(m_title, 0, sizeof m_title);
    strcpy(m_title, kDefaultTitle);
    m_version = 257;
    m_date = 0;
    m_flag = 0;
}

// 25569 is the day number of 1 January 1970, where time() starts: noon on 2 January 1970 gives
// 25569 + 1.5 = 25570.5.
void CVnPackFile::SetDateNow()
{
    // Days since 30 December 1899, the OLE automation epoch.
    m_date = 25569.0 + (double)time(nullptr) / 86400.0;
}

void CVnPackFile::Reset()
{
    if (m_handle != -1)
        PackClose(m_handle);
    m_handle = -1;
    ResetHeader();
    m_dir.clear();
    m_bReadOnly = TRUE;
}

// Measures by seeking to the end, then restores the position, so a caller can go on reading where
// it was. A failed seek to the end gives -1.
long long CVnPackFile::FileLength(int handle) const
{
    long long here = PackSeek(handle, 0, SEEK_CUR);
    long long end = PackSeek(handle, 0, SEEK_END);
    if (here >= 0)
        PackSeek(handle, here, SEEK_SET);
    return end;
}

BOOL CVnPackFile::Open(const char* path, BOOL writable)
{
    for (int attempt = 0; attempt < 2; ++attempt) {
        // Closes a pack that is still open, even when the new path is then refused.
        Reset();
        if (!path || strlen(path) >= sizeof m_path)
            return FALSE;
        strcpy(m_path, path);
        if (writable) {
            m_handle = PackOpen(path, O_RDWR | PACK_BINARY);
            m_bReadOnly = FALSE;
        } else {
            m_handle = PackOpen(path, O_RDONLY | PACK_BINARY);
            m_bReadOnly = TRUE;
        }
        if (m_handle == -1) {
            char backup[sizeof m_path + 4];
            snprintf(backup, sizeof backup, "%s.bak", path);
            struct stat st;
            // Only the first attempt may bring back the backup, so there is at most one retry. The
            // restored file is opened for writing, whatever the caller asked for.
            if (attempt == 0 && stat(backup, &st) == 0 && rename(backup, path) == 0) {
                writable = TRUE;
                continue;
            }
            m_handle = PackOpen(path, O_RDWR | O_CREAT | PACK_BINARY, PACK_PERM);
            if (m_handle == -1)
                return FALSE;
        }
        return ValidateHeader(m_handle);
    }
    return FALSE;
}

BOOL CVnPackFile::ValidateHeader(int handle)
{
    long long length = FileLength(handle);
    if (length < 0) {
        Reset();
        return FALSE;
    }
    if (length == 0) {
        SetDateNow();
        // -1 stands for the pack's own handle and makes WriteHeader refuse a read-only pack, in
        // which case the open fails.
        return WriteHeader(-1);
    }
    BYTE head[136];
    // Four bytes are compared, so the NUL after VNS is part of the mark.
    if (PackSeek(handle, 0, SEEK_SET) != 0 || !ReadFully(handle, head, sizeof head) ||
        memcmp(head, "VNS", 4) != 0) {
        Reset();
        return FALSE;
    }
    DWORD version = ReadU32(head + 132);
    // This version stores no date, so the current one is used. The pack turns read only even if
    // opened for writing, which also keeps ScanDirectory from cutting the file.
    if (version == 1) {
        SetDateNow();
        m_bReadOnly = TRUE;
    } else if (version == 257) {
        BYTE date[8];
        if (!ReadFully(handle, date, sizeof date)) {
            Reset();
            return FALSE;
        }
        memcpy(&m_date, date, sizeof m_date);
    } else {
        Reset();
        return FALSE;
    }
    memcpy(m_title, head + 4, sizeof m_title);
    m_title[sizeof m_title - 1] = 0;
    m_version = version;
    BYTE flag;
    // The flag follows directly on the fields just read, so no seek is needed. A file that ends
    // before it is accepted as a pack without entries.
    if (!ReadFully(handle, &flag, 1))
        return TRUE;
    m_flag = flag;
    return ScanDirectory();
}

BOOL CVnPackFile::ScanDirectory()
{
    if (m_handle == -1)
        return FALSE;
    long long length = FileLength(m_handle);
    // The first entry follows the header: 136 fixed bytes, 8 bytes of date except in version 1,
    // and the flag byte, so 137 or 145.
    long long offset = m_version == 1 ? 137 : 145;
    m_dir.clear();
    while (offset + kEntryHeaderSize <= length) {
        // Byte 0 is the deleted mark and the name starts at byte 1; the data size is at 264, the
        // compressed mark at 268 and the extra size at 272.
        BYTE head[kEntryHeaderSize];
        if (PackSeek(m_handle, offset, SEEK_SET) != offset ||
            !ReadFully(m_handle, head, sizeof head))
            break;
        int dataSize = ReadI32(head + 264);
        int extraSize = ReadI32(head + 272);
        if (extraSize < 0)
            extraSize = 0;
        // Summed in 64 bits, since two sizes near 2 GiB would overflow an int.
        long long next = offset + kEntryHeaderSize + (long long)dataSize + extraSize;
        // An entry without data or one running past the file's end stops the scan; the entries
        // before it stay listed.
        if (dataSize <= 0 || next > length)
            break;
        DirEntry e;
        memcpy(e.name, head + 1, sizeof e.name - 1);
        e.name[sizeof e.name - 1] = 0;
        e.offset = offset;
        e.deleted = head[0];
        m_dir.push_back(e);
        offset = next;
    }
    // In a writable pack, whatever follows the last complete entry is cut off, so opening alone
    // can shorten the file.
    if (!m_bReadOnly && offset < length)
        PackTruncate(m_handle, offset);
    return TRUE;
}

BOOL CVnPackFile::WriteHeader(int handle)
{
    if (handle == -1) {
        if (m_bReadOnly || m_handle == -1)
            return FALSE;
        handle = m_handle;
    }
    BYTE head[kHeaderSize];
    memset(head, 0, sizeof head);
    memcpy(head, "VNS", 4);
    memcpy(head + 4, m_title, sizeof m_title);
    head[4 + sizeof m_title - 1] = 0;
    WriteU32(head + 132, m_version);
    memcpy(head + 136, &m_date, sizeof m_date);
    return WriteBlock(handle, head, sizeof head, 0);
}

BYTE* CVnPackFile::ReadBlock(int handle, int size, long long offset)
{
    if (handle == -1 || size < 0)
        return nullptr;
    // Size 0 asks for the whole file. Otherwise a negative offset reads on from the current
    // position. The caller frees the buffer.
    if (size == 0) {
        long long length = FileLength(handle);
        if (length <= 0 || length > 0x7FFFFFFF)
            return nullptr;
        size = (int)length;
        offset = 0;
    }
    if (offset >= 0 && PackSeek(handle, offset, SEEK_SET) != offset)
        return nullptr;
    BYTE* buffer = (BYTE*)malloc((size_t)size);
    if (!buffer)
        return nullptr;
    if (!ReadFully(handle, buffer, size)) {
        free(buffer);
        return nullptr;
    }
    return buffer;
}

BOOL CVnPackFile::WriteBlock(int handle, const void* buffer, int size, long long offset)
{
    if (handle == -1 || size < 0 || (size && !buffer))
        return FALSE;
    if (offset >= 0 && PackSeek(handle, offset, SEEK_SET) != offset)
        return FALSE;
    const char* p = (const char*)buffer;
    while (size > 0) {
        // A write may take fewer bytes than asked, so the loop goes on with the rest.
        int n = (int)PackWrite(handle, p, (unsigned)size);
        if (n <= 0)
            return FALSE;
        p += n;
        size -= n;
    }
    return TRUE;
}

BOOL CVnPackFile::Extract(const char* name, BYTE** data, int* size, BYTE** extra, int* extraSize)
{
    // Past this check, a failure leaves the outputs null and zero. On success *data, and *extra if
    // set, are malloc buffers that the caller frees.
    if (!name || !data || !size || m_handle == -1)
        return FALSE;
    *data = nullptr;
    *size = 0;
    if (extra && extraSize) {
        *extra = nullptr;
        *extraSize = 0;
    }
    const DirEntry* found = nullptr;
    for (const DirEntry& e : m_dir) {
        // Passing over deleted entries lets a later entry of the same name be found.
        if (e.deleted)
            continue;
        // The directory holds at most 259 characters of a name, so longer names never match.
        if (strlen(name) < sizeof e.name && CompareNoCase(e.name, name) == 0) {
            found = &e;
            break;
        }
    }
    if (!found)
        return FALSE;

    // The file may have changed since the scan: check the header's sizes again.
    long long length = FileLength(m_handle);
    BYTE* head = ReadBlock(m_handle, kEntryHeaderSize, found->offset);
    if (!head)
        return FALSE;
    int dataSize = ReadI32(head + 264);
    DWORD compressed = ReadU32(head + 268);
    int extraBytes = ReadI32(head + 272);
    free(head);
    if (extraBytes < 0)
        extraBytes = 0;
    if (dataSize <= 0 ||
        found->offset + kEntryHeaderSize + (long long)dataSize + extraBytes > length)
        return FALSE;
    // -1 reads on from where the header read stopped, which is the first data byte; a seek placed
    // in between would break this.
    BYTE* stored = ReadBlock(m_handle, dataSize, -1);
    if (!stored)
        return FALSE;
    int outSize = dataSize;
    if (compressed) {
        // outSize goes in as the stored length and comes back as the inflated one.
        BYTE* inflated = InflateBlock(stored, &outSize);
        free(stored);
        if (!inflated)
            return FALSE;
        stored = inflated;
    }
    if (extra && extraSize && extraBytes > 0) {
        BYTE* more = ReadBlock(m_handle, extraBytes,
                               found->offset + kEntryHeaderSize + (long long)dataSize);
        if (!more) {
            free(stored);
            return FALSE;
        }
        *extra = more;
        *extraSize = extraBytes;
    }
    *data = stored;
    *size = outSize;
    return TRUE;
}

BYTE* InflateBlock(const BYTE* block, int* length)
{
    if (!block || !length || *length < 4)
        return nullptr;
    DWORD announced = ReadU32(block);
    // Limits the announced length before it is used as an allocation size.
    if (announced == 0 || announced > (DWORD)CVnPackFile::kMaxInflated)
        return nullptr;
    BYTE* out = (BYTE*)malloc(announced);
    if (!out)
        return nullptr;
    // The 4-byte length is not part of the compressed data: a block of 104 bytes passes on 100.
    int got = ZipUncompress(out, (int)announced, block + 4, *length - 4);
    if (got <= 0 || (DWORD)got > announced) {
        free(out);
        return nullptr;
    }
    *length = got;
    return out;
}
