// See ChatWire.h.
#include "ChatWire.h"

namespace chatwire {

namespace {

// Does not check the size: over 65535 bytes the length would be cut short, so callers bound the
// payload with IsText first.
void PutFrame(std::string& out, Kind kind, const std::string& payload)
{
    out += char(kind);
    out += char(payload.size() & 0xFF);
    out += char(payload.size() >> 8);
    out += payload;
}

}  // namespace

bool IsText(const std::string& s, size_t max)
{
    if (s.empty() || s.size() > max)
        return false;
    // Unsigned, since a signed char would make bytes from 0x80 up negative and refuse code page
    // 936 text.
    for (unsigned char c : s)
        if (c < 0x20)
            return false;
    return true;
}

bool PutLogin(std::string& out, const std::string& name)
{
    if (!IsText(name, kMaxName))
        return false;
    PutFrame(out, kLogin, name);
    return true;
}

bool PutLine(std::string& out, const std::string& text)
{
    if (!IsText(text, kMaxText))
        return false;
    PutFrame(out, kLine, text);
    return true;
}

Taken TakeFrame(std::string& buf, Frame* f)
{
    if (buf.size() < kHeader)
        return kNeedMore;
    const size_t length = size_t((unsigned char)buf[1]) | size_t((unsigned char)buf[2]) << 8;
    // Tested before the payload has arrived, so a bad length fails on the header alone. Length
    // bytes 04 01 give 260, the most allowed.
    if (length > kMaxPayload)
        return kTooLong;
    if (buf.size() < kHeader + length)
        return kNeedMore;
    f->kind = uint8_t(buf[0]);
    f->payload.assign(buf, kHeader, length);
    // Bytes after this frame move to the front for the next call.
    buf.erase(0, kHeader + length);
    return kTook;
}

bool SplitRelayed(const std::string& payload, std::string* name, std::string* text)
{
    const size_t nul = payload.find('\0');
    if (nul == std::string::npos)
        return false;
    std::string n = payload.substr(0, nul), t = payload.substr(nul + 1);
    // A second NUL stays in t and fails here, being below 0x20.
    if (!IsText(n, kMaxName) || !IsText(t, kMaxText))
        return false;
    *name = n;
    *text = t;
    return true;
}

}  // namespace chatwire
