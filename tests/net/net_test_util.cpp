// Helpers of the connection's Wine tests.
#include "net_test_util.h"

std::vector<UINT> shownIds;
std::vector<std::string> shownTexts;

int RecordText(LPCTSTR lpszText, UINT, int)
{
    shownTexts.push_back(lpszText ? lpszText : "");
    return IDOK;
}

int RecordId(UINT nId, UINT, int)
{
    shownIds.push_back(nId);
    return nId == IDS_NET_WAIT_QUESTION ? IDNO : IDOK;
}

void PumpFor(DWORD ms)
{
    PumpUntil([] { return false; }, ms);
}

bool PumpUntil(const std::function<bool()>& done, DWORD ms)
{
    DWORD start = GetTickCount();
    for (;;) {
        if (done())
            return true;
        if (GetTickCount() - start >= ms)
            return false;
        MSG msg;
        while (PeekMessage(&msg, NULL, 0, 0, PM_REMOVE)) {
            TranslateMessage(&msg);
            DispatchMessage(&msg);
        }
        MsgWaitForMultipleObjects(0, NULL, FALSE, 10, QS_ALLINPUT);
    }
}

PermittedTransforms::PermittedTransforms(const std::string& list)
{
    HKEY hKey;
    if (RegCreateKeyExA(HKEY_CURRENT_USER, VN_TRANSFORM_KEY, 0, NULL, 0, KEY_WRITE, NULL, &hKey, NULL) == ERROR_SUCCESS) {
        RegSetValueExA(hKey, VN_TRANSFORM_VALUE, 0, REG_SZ, (const BYTE*)list.c_str(), DWORD(list.size() + 1));
        RegCloseKey(hKey);
    }
}

PermittedTransforms::~PermittedTransforms()
{
    RegDeleteKeyA(HKEY_CURRENT_USER, VN_TRANSFORM_KEY);
}

ProxySettings::ProxySettings(DWORD enable, const std::string& server, DWORD port, DWORD version,
                             const std::string& user, const std::string& password)
{
    HKEY hKey;
    if (RegCreateKeyExA(HKEY_CURRENT_USER, VN_PROXY_KEY, 0, NULL, 0, KEY_WRITE, NULL, &hKey, NULL) != ERROR_SUCCESS)
        return;
    RegSetValueExA(hKey, "ProxyEnable", 0, REG_DWORD, (const BYTE*)&enable, 4);
    RegSetValueExA(hKey, "SocksServer", 0, REG_SZ, (const BYTE*)server.c_str(), DWORD(server.size() + 1));
    RegSetValueExA(hKey, "SocksPort", 0, REG_DWORD, (const BYTE*)&port, 4);
    if (version)
        RegSetValueExA(hKey, "SocksVersion", 0, REG_DWORD, (const BYTE*)&version, 4);
    if (!user.empty())
        RegSetValueExA(hKey, "UserName", 0, REG_SZ, (const BYTE*)user.c_str(), DWORD(user.size() + 1));
    if (!password.empty())
        RegSetValueExA(hKey, "Password", 0, REG_SZ, (const BYTE*)password.c_str(), DWORD(password.size() + 1));
    RegCloseKey(hKey);
}

ProxySettings::~ProxySettings()
{
    RegDeleteKeyA(HKEY_CURRENT_USER, VN_PROXY_KEY);
}

void NetTest::SetUpTestSuite()
{
    AfxSocketInit();
    RegDeleteKeyA(HKEY_CURRENT_USER, VN_PROXY_KEY);
    RegDeleteKeyA(HKEY_CURRENT_USER, VN_TRANSFORM_KEY);
}

void NetTest::SetUp()
{
    shownIds.clear();
    shownTexts.clear();
    ASSERT_TRUE(peer.Ok()) << "the scripted peers are not running (TV_NET_PEERS)";
}

void NetTest::TearDown()
{
    PumpFor(20);   // let closed sockets' last notifications drain
}

bool NetTest::ConnectDirect(CVnGameSocket& sock, PeerSession& session)
{
    sock.SetShowCallbacks(RecordText, RecordId);
    if (!sock.Connect("127.0.0.1", session.GamePort(), TRUE))
        return false;
    return session.Accept();
}
