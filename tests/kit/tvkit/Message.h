// Message bytes for the tests of the connection and of the game's messages: a body built field
// by field (little-endian), a complete framed message (header, then body) kept in one buffer,
// and the log-in reply's 48-byte player entry.
#pragma once

#include <string.h>
#include <string>

#include "NetFraming.h"

namespace tvkit {

class Body
{
public:
    Body& u32(DWORD v)
    {
        BYTE b[4];
        NetPutU32(b, v);
        bytes.append((const char*)b, 4);
        return *this;
    }
    Body& u16(WORD v)
    {
        bytes += char(v & 0xFF);
        bytes += char(v >> 8);
        return *this;
    }
    Body& u8(BYTE v)
    {
        bytes += char(v);
        return *this;
    }
    Body& fill(size_t n, BYTE v)
    {
        bytes.append(n, char(v));
        return *this;
    }
    Body& text(const std::string& s)
    {
        bytes += s;
        return *this;
    }
    Body& at(size_t offset, BYTE v)
    {
        bytes.at(offset) = char(v);
        return *this;
    }
    Body& cut(size_t n)
    {
        bytes.resize(n);
        return *this;
    }
    std::string bytes;
};

// The header (8 bytes, or 12 with the extra word when the id carries its bit) and the body.
class Message
{
public:
    Message(DWORD id, const std::string& body, DWORD extra = 0) : m_bytes(NetHeaderSize(id), '\0')
    {
        NetPutU32((BYTE*)&m_bytes[0], id);
        NetPutU32((BYTE*)&m_bytes[4], DWORD(body.size()));
        if (m_bytes.size() == 12)
            NetPutU32((BYTE*)&m_bytes[8], extra);
        m_bytes += body;
        m_size = m_bytes.size();
        m_bytes.resize(m_size + 4);  // header() may be read as 12 bytes
    }
    NetMessageHeader* header() { return (NetMessageHeader*)&m_bytes[0]; }
    const NetMessageHeader* header() const { return (const NetMessageHeader*)m_bytes.data(); }
    std::string bytes() const { return m_bytes.substr(0, m_size); }

private:
    std::string m_bytes;
    size_t m_size;
};

// One player entry of the log-in reply: seat (u16, then 2 bytes), name (20 bytes),
// nickname (20 bytes), value (u32).
inline std::string LoginEntry(WORD seat, const char* name, const char* nick = "", DWORD value = 0)
{
    std::string e(48, '\0');
    e[0] = char(seat & 0xFF);
    e[1] = char(seat >> 8);
    memcpy(&e[4], name, strnlen(name, 20));
    memcpy(&e[24], nick, strnlen(nick, 20));
    NetPutU32((BYTE*)&e[44], value);
    return e;
}

// The log-in reply's body: count (u16), log-in word (u16), then the entries.
inline std::string LoginReplyBody(WORD count, WORD loginWord, const std::string& entries)
{
    std::string b(4, '\0');
    b[0] = char(count & 0xFF);
    b[1] = char(count >> 8);
    b[2] = char(loginWord & 0xFF);
    b[3] = char(loginWord >> 8);
    return b + entries;
}

}  // namespace tvkit
