// Shared pieces of the connection's Wine tests: a connection that records what it is
// handed, the message-box callbacks, message pumping, and the registry settings a test
// sets and takes back.
#pragma once

#include <gtest/gtest.h>
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "VnGameSocket.h"
#include "net_peers.h"
#include "tvkit/Message.h"

struct Received
{
    DWORD id, extra;
    std::string body;
};

class TestSocket : public CVnGameSocket
{
public:
    BOOL OnMessage(NetMessageHeader* pMsg) override
    {
        Received r = {pMsg->id, (pMsg->id & NET_ID_EXTRA_BIT) ? pMsg->extra : 0,
                      std::string((const char*)NetBody(pMsg), pMsg->length)};
        received.push_back(r);
        return CVnGameSocket::OnMessage(pMsg);
    }
    void OnReceive(int nErrorCode) override
    {
        size_t before = received.size();
        CVnGameSocket::OnReceive(nErrorCode);
        maxPerNotification = std::max(maxPerNotification, int(received.size() - before));
    }
    int Send(const void* lpBuf, int nBufLen, int nFlags = 0) override
    {
        if (failSends) {
            WSASetLastError(WSAECONNRESET);
            return SOCKET_ERROR;
        }
        return CVnGameSocket::Send(lpBuf, nBufLen, nFlags);
    }

    std::vector<Received> received;   // every message offered to OnMessage
    int maxPerNotification = 0;       // most messages one notification delivered
    bool failSends = false;
};

// A complete message in one buffer, as SendAndWait takes it.
using tvkit::Message;

extern std::vector<UINT> shownIds;        // string numbers shown, in order
extern std::vector<std::string> shownTexts;
int RecordText(LPCTSTR lpszText, UINT nType, int nSeconds);
int RecordId(UINT nId, UINT nType, int nSeconds);

void PumpFor(DWORD ms);
bool PumpUntil(const std::function<bool()>& done, DWORD ms = 5000);

// Writes the permitted transform digests for the life of the object.
class PermittedTransforms
{
public:
    explicit PermittedTransforms(const std::string& list);
    ~PermittedTransforms();
};

// Writes the proxy settings for the life of the object; a version of 0 leaves it out.
class ProxySettings
{
public:
    ProxySettings(DWORD enable, const std::string& server, DWORD port, DWORD version,
                  const std::string& user = "", const std::string& password = "");
    ~ProxySettings();
};

class NetTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite();
    void SetUp() override;
    void TearDown() override;
    // Connects directly to the session's game server and waits until it has accepted.
    bool ConnectDirect(CVnGameSocket& sock) { return ConnectDirect(sock, peer); }
    bool ConnectDirect(CVnGameSocket& sock, PeerSession& session);

    PeerSession peer;
};
