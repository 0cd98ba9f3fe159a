// The test side of the scripted peers (peers/peers.py): the ports the fixture started them
// on, and one control session with its own scripted game server and proxies.
#pragma once

#include <stdint.h>
#include <string>
#include <vector>

struct PeerPorts
{
    int control = 0, microsocks = 0, microsocksAuth = 0, dante = 0;
    std::string user, password;   // the credentials of the microsocks that asks for them
    bool Load();                  // from the file named by TV_NET_PEERS
};

class PeerSession
{
public:
    PeerSession();
    ~PeerSession();
    bool Ok() const { return m_sock != kNone; }
    int GamePort() const { return m_nGamePort; }

    // One request (a JSON object without braces) and its answer line.
    std::string Request(const std::string& fields);
    bool Accept(double seconds = 5);
    // Frames written by the scripted server; split: byte counts of the first pieces.
    bool Send(const std::string& msgsJson, const std::string& split = "[]", int gapMs = 150,
              const std::string& extra = "");
    std::string RecvMsg(double seconds = 5);
    std::string RawLog();
    int StartProxy(const std::string& settings);
    int Blackhole();

    static std::string Msg(unsigned id, const std::string& bodyHex, unsigned extra = 0, bool compress = false);
    static std::string Raw(const std::string& hex);
    static std::string Hex(const void* p, size_t n);
    static std::string Hex(const std::string& s) { return Hex(s.data(), s.size()); }

    PeerPorts ports;

private:
    static const uintptr_t kNone = ~uintptr_t(0);
    uintptr_t m_sock;   // the control connection's SOCKET
    int m_nGamePort;
    std::string m_pending;   // bytes read past the last answer line
    std::string ReadLine();
};

// Fields of a flat JSON answer.
long long JsonInt(const std::string& json, const char* key, long long fallback = -1);
std::string JsonStr(const std::string& json, const char* key);
bool JsonTrue(const std::string& json, const char* key);
