// Message bytes for the handler tests: a body built field by field, and a complete message
// (header, then body) kept in one buffer.
#pragma once

#include <string>

#include "NetFraming.h"

class Body
{
public:
    Body& u32(DWORD v) { BYTE b[4]; NetPutU32(b, v); bytes.append((const char*)b, 4); return *this; }
    Body& u16(WORD v) { bytes += char(v & 0xFF); bytes += char(v >> 8); return *this; }
    Body& u8(BYTE v) { bytes += char(v); return *this; }
    Body& fill(size_t n, BYTE v) { bytes.append(n, char(v)); return *this; }
    Body& at(size_t offset, BYTE v) { bytes.at(offset) = char(v); return *this; }
    Body& cut(size_t n) { bytes.resize(n); return *this; }
    std::string bytes;
};

class MsgBuf
{
public:
    MsgBuf(DWORD id, const std::string& body, DWORD extra = 0) : m_bytes(NetHeaderSize(id), '\0')
    {
        NetPutU32((BYTE*)&m_bytes[0], id);
        NetPutU32((BYTE*)&m_bytes[4], DWORD(body.size()));
        if (m_bytes.size() == 12)
            NetPutU32((BYTE*)&m_bytes[8], extra);
        m_bytes += body;
        m_size = m_bytes.size();
        m_bytes.resize(m_size + 4);   // header() may be read as 12 bytes
    }
    NetMessageHeader* header() { return (NetMessageHeader*)&m_bytes[0]; }
    std::string bytes() const { return m_bytes.substr(0, m_size); }

private:
    std::string m_bytes;
    size_t m_size;
};
