// CVnPackFile: the resource pack, a fixed header and a chain of named entries, each
// optionally compressed and followed by an optional block of extra data.
//
//   offset  width      field (little-endian)
//   0       char[4]    "VNS\0"
//   4       char[128]  title, NUL-terminated
//   132     u32        version: 1 or 257
//   136     double     version 257 only: creation date (OLE automation date)
//   136/144 u8         flag byte (kept, not interpreted)
//   137/145 entries    up to the end of the file
// Entry: u8 deleted, char[263] name, i32 data size, u32 compressed, i32 extra size, then the
// data and the extra data. Compressed data: u32 uncompressed length, then the compressed bytes.
#pragma once

#include <vector>

#include "vntypes.h"

class CVnPackFile {
public:
    enum {
        kHeaderSize = 144,              // magic, title, version, date
        kEntryHeaderSize = 276,
        kNameSize = 263,
        kMaxInflated = 64 << 20,        // largest uncompressed length accepted, in bytes
    };

    struct DirEntry {
        char name[260];     // the entry's name cut to 259 characters
        long long offset;   // file offset of the entry header
        BYTE deleted;       // non-zero: no longer valid
    };

    CVnPackFile();
    virtual ~CVnPackFile();

    // operations
    BOOL Open(const char* path, BOOL writable);
    // The data (inflated when compressed) and optionally the extra data, each in a new buffer
    // the caller frees with free(); extra and extraSize may be NULL.
    BOOL Extract(const char* name, BYTE** data, int* size, BYTE** extra, int* extraSize);
    void Reset();

    // steps of opening, public for the tests
    BOOL ValidateHeader(int handle);
    BOOL ScanDirectory();
    BOOL WriteHeader(int handle);
    BYTE* ReadBlock(int handle, int size, long long offset);
    BOOL WriteBlock(int handle, const void* buffer, int size, long long offset);

    // accessors
    BOOL IsOpen() const { return m_handle != -1; }
    BOOL IsReadOnly() const { return m_bReadOnly; }
    DWORD GetVersion() const { return m_version; }
    const char* GetTitle() const { return m_title; }
    int GetEntryCount() const { return (int)m_dir.size(); }
    const DirEntry& GetEntry(int index) const { return m_dir[index]; }

private:
    CVnPackFile(const CVnPackFile&);
    CVnPackFile& operator=(const CVnPackFile&);

    void ResetHeader();
    void SetDateNow();
    long long FileLength(int handle) const;

    BYTE m_flag;                // the header's flag byte
    int m_handle;               // file handle, -1 when closed
    char m_path[260];           // the pack's path
    char m_title[128];          // header title
    DWORD m_version;            // 1 or 257
    double m_date;              // creation date, OLE automation date
    std::vector<DirEntry> m_dir;// the directory in file order
    BOOL m_bReadOnly;           // TRUE when closed or opened for reading only
};
