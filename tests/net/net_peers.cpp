// Control client of the scripted peers: blocking Windows Sockets, one JSON line each way.
#include <winsock2.h>
#include <windows.h>

#include "net_peers.h"
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

bool PeerPorts::Load()
{
    const char* unixPath = getenv("TV_NET_PEERS");
    if (!unixPath || !*unixPath)
        return false;
    std::string path = std::string("Z:") + unixPath;
    for (char& c : path)
        if (c == '/')
            c = '\\';
    control = GetPrivateProfileIntA("Peers", "control", 0, path.c_str());
    microsocks = GetPrivateProfileIntA("Peers", "microsocks", 0, path.c_str());
    microsocksAuth = GetPrivateProfileIntA("Peers", "microsocks_auth", 0, path.c_str());
    dante = GetPrivateProfileIntA("Peers", "dante", 0, path.c_str());
    char buf[128];
    GetPrivateProfileStringA("Peers", "proxy_user", "", buf, sizeof buf, path.c_str());
    user = buf;
    GetPrivateProfileStringA("Peers", "proxy_password", "", buf, sizeof buf, path.c_str());
    password = buf;
    return control != 0;
}

PeerSession::PeerSession() : m_sock(kNone), m_nGamePort(0)
{
    if (!ports.Load())
        return;
    SOCKET s = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a = {};
    a.sin_family = AF_INET;
    a.sin_port = htons((u_short)ports.control);
    a.sin_addr.s_addr = inet_addr("127.0.0.1");
    DWORD timeout = 15000;
    setsockopt(s, SOL_SOCKET, SO_RCVTIMEO, (const char*)&timeout, sizeof timeout);
    if (connect(s, (sockaddr*)&a, sizeof a) != 0) {
        closesocket(s);
        return;
    }
    m_sock = uintptr_t(s);
    m_nGamePort = int(JsonInt(ReadLine(), "port", 0));
}

PeerSession::~PeerSession()
{
    if (m_sock != kNone)
        closesocket(SOCKET(m_sock));
}

std::string PeerSession::ReadLine()
{
    size_t searched = 0;   // answers can be megabytes long: look at new bytes only
    for (;;) {
        size_t nl = m_pending.find('\n', searched);
        if (nl != std::string::npos) {
            std::string line = m_pending.substr(0, nl);
            m_pending.erase(0, nl + 1);
            return line;
        }
        searched = m_pending.size();
        char buf[65536];
        int n = recv(SOCKET(m_sock), buf, sizeof buf, 0);
        if (n <= 0)
            return "";
        m_pending.append(buf, n);
    }
}

std::string PeerSession::Request(const std::string& fields)
{
    if (m_sock == kNone)
        return "";
    std::string line = "{" + fields + "}\n";
    if (send(SOCKET(m_sock), line.data(), int(line.size()), 0) != int(line.size()))
        return "";
    return ReadLine();
}

bool PeerSession::Accept(double seconds)
{
    char f[64];
    snprintf(f, sizeof f, "\"op\": \"accept\", \"timeout\": %g", seconds);
    return JsonTrue(Request(f), "ok");
}

bool PeerSession::Send(const std::string& msgsJson, const std::string& split, int gapMs, const std::string& extra)
{
    char gap[32];
    snprintf(gap, sizeof gap, "%d", gapMs);
    std::string f = "\"op\": \"send\", \"msgs\": " + msgsJson + ", \"split\": " + split + ", \"gap_ms\": " + gap;
    if (!extra.empty())
        f += ", " + extra;
    return JsonTrue(Request(f), "ok");
}

std::string PeerSession::RecvMsg(double seconds)
{
    char f[64];
    snprintf(f, sizeof f, "\"op\": \"recvmsg\", \"timeout\": %g", seconds);
    return Request(f);
}

std::string PeerSession::RawLog()
{
    return JsonStr(Request("\"op\": \"rawlog\""), "hex");
}

int PeerSession::StartProxy(const std::string& settings)
{
    return int(JsonInt(Request("\"op\": \"proxy\", " + settings), "port", 0));
}

int PeerSession::Blackhole()
{
    return int(JsonInt(Request("\"op\": \"blackhole\""), "port", 0));
}

std::string PeerSession::Msg(unsigned id, const std::string& bodyHex, unsigned extra, bool compress)
{
    char buf[128];
    snprintf(buf, sizeof buf, "{\"id\": %u, \"extra\": %u, \"compress\": %s, \"body\": \"", id, extra,
             compress ? "true" : "false");
    return buf + bodyHex + "\"}";
}

std::string PeerSession::Raw(const std::string& hex)
{
    return "{\"raw\": \"" + hex + "\"}";
}

std::string PeerSession::Hex(const void* p, size_t n)
{
    static const char digits[] = "0123456789abcdef";
    std::string s;
    for (size_t i = 0; i < n; i++) {
        unsigned char b = ((const unsigned char*)p)[i];
        s += digits[b >> 4];
        s += digits[b & 15];
    }
    return s;
}

static const char* FindValue(const std::string& json, const char* key)
{
    std::string k = std::string("\"") + key + "\": ";
    size_t at = json.find(k);
    return at == std::string::npos ? NULL : json.c_str() + at + k.size();
}

long long JsonInt(const std::string& json, const char* key, long long fallback)
{
    const char* v = FindValue(json, key);
    return v ? strtoll(v, NULL, 10) : fallback;
}

std::string JsonStr(const std::string& json, const char* key)
{
    const char* v = FindValue(json, key);
    if (!v || *v != '"')
        return "";
    const char* end = strchr(v + 1, '"');
    return end ? std::string(v + 1, end) : "";
}

bool JsonTrue(const std::string& json, const char* key)
{
    const char* v = FindValue(json, key);
    return v && strncmp(v, "true", 4) == 0;
}
