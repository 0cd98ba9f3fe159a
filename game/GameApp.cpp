// CGameApp: the process. Start-up order: network support, the registry profile, the
// resource library, the launch record with the login, the handler table, the settings,
// then the table window runs modally until the game ends.
#include "GameApp.h"

#include <afxdisp.h>
#include <afxsock.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

#include "GameMessages.h"
#include "LaunchRecord.h"
#include "Surface16.h"
#include "VnSoundList.h"
#include "VnResource.h"

CGameApp theApp;

namespace {

// The application profile as the settings table reads it.
class CAppProfile : public IProfileStore
{
public:
    explicit CAppProfile(CWinApp& app) : m_app(app) {}
    int GetInt(LPCSTR section, LPCSTR key, int defaultValue) override
    {
        return (int)m_app.GetProfileInt(section, key, defaultValue);
    }
    void WriteInt(LPCSTR section, LPCSTR key, int value) override
    {
        m_app.WriteProfileInt(section, key, value);
    }

private:
    CWinApp& m_app;
};

// The wall clock and the connection's send without a reply.
class CSocketPort : public IGameSendPort
{
public:
    explicit CSocketPort(CGameSocket& socket) : m_socket(socket) {}
    long long NowSeconds() override { return (long long)time(NULL); }
    BOOL Send(const NetMessageHeader* msg) override { return m_socket.SendAndWait(msg, NULL, 0); }

private:
    CGameSocket& m_socket;
};

// The file that the environment variable of a test run names, opened for writing; NULL when
// none is named or it cannot be made.
FILE* OpenDump(const char* variable)
{
    const char* path = getenv(variable);
    return path && *path ? fopen(path, "wb") : NULL;
}

} // namespace

// The application's name is the profile's: HKCU\Software\Corvantine\Game\Tessavune.
CGameApp::CGameApp() : CWinApp("Tessavune"), animKeyColour(0xFFFFFF), m_nExitCode(1)
{
    char folder[256];
    DWORD n = GetCurrentDirectoryA(sizeof folder, folder);
    if (n > 0 && n < sizeof folder)
        programFolder = folder;
    programFolder += "\\";
}

BOOL CGameApp::InitInstance()
{
    if (!AfxSocketInit()) {
        AfxMessageBox(1);  // string 1 of the program's own table: no library is loaded yet
        return FALSE;
    }
    AfxEnableControlContainer();
    SetRegistryKey("Corvantine\\Game");
    if (!CheckResourceDllVersion("Tessavune", "1,0,0,1"))
        return FALSE;
    if (!LoadLaunchData())
        return FALSE;

    // No message may reach a half-filled handler table.
    socket.SuspendReceive();
    socket.RegisterServerHandlers(&msgHandler);
    socket.ResumeReceive();

    LoadSettings();
    m_pMainWnd = &dlg;
    if (dlg.DoModal() != -1 && !dlg.StartFailed())
        m_nExitCode = 0;
    return FALSE;
}

int CGameApp::ExitInstance()
{
    CWinApp::ExitInstance();
    return m_nExitCode;
}

// For the tests that start the real program: when TV_PLAYER_DUMP names a file, the filled
// player records go there, one line per occupied view: view, seat, name, nickname. Off
// unless asked for; the launch record's texts are never written.
void CGameApp::DumpPlayers() const
{
    FILE* f = OpenDump("TV_PLAYER_DUMP");
    if (!f)
        return;
    fprintf(f, "local %lu\n", (unsigned long)localSeat);
    for (int v = 0; v < 4; ++v) {
        if (players[v].name[0])
            fprintf(f, "%d %lu %s %s\n", v, (unsigned long)players[v].seat, players[v].name, players[v].nickname);
    }
    fclose(f);
}

// Likewise TV_SETTINGS_DUMP: the settings as read at start-up, pet first.
void CGameApp::DumpSettings() const
{
    FILE* f = OpenDump("TV_SETTINGS_DUMP");
    if (!f)
        return;
    fprintf(f, "pet %u\nmusic %d effects %d mouse %d mode %lu\nkeys", players[0].pet, musicOn, effectsOn,
            mouseDefault, (unsigned long)mode);
    for (int k = 0; k < 10; ++k)
        fprintf(f, " %u", keys[k]);
    fprintf(f, "\n");
    fclose(f);
}

// Likewise TV_MEMORY_DUMP: the surfaces' pixel bytes and the loaded sounds' sample bytes, for
// the start-up benchmark's memory report. Lines: "surfaces COUNT BYTES", "sounds COUNT BYTES".
void CGameApp::DumpMemory() const
{
    FILE* f = OpenDump("TV_MEMORY_DUMP");
    if (!f)
        return;
    fprintf(f, "surfaces %d %lu\n", CSurface16::LiveCount(), (unsigned long)CSurface16::LiveBytes());
    int sounds = 0;
    unsigned long samples = 0;
    for (int i = 0; i < g_soundList.GetCount(); ++i) {
        CVnWaveSound* sound = g_soundList.GetAt(i);
        DSBCAPS caps;
        memset(&caps, 0, sizeof caps);
        caps.dwSize = sizeof caps;
        if (sound && sound->m_pBuffer && SUCCEEDED(sound->m_pBuffer->GetCaps(&caps))) {
            sounds++;
            samples += caps.dwBufferBytes;
        }
    }
    fprintf(f, "sounds %d %lu\n", sounds, samples);
    fclose(f);
}

BOOL CGameApp::LoadLaunchData()
{
    if (!ReadLaunchRecord())
        return TRUE;  // stand-alone: no connection, no players
    lobbyLaunched = TRUE;
    g_launchRecord.seatWord += 1;
    if (!socket.LoginFromLaunchRecord())
        return FALSE;
    TakeLogin(g_launchRecord.seatWord, socket.GetPlayerEntries(), socket.GetPlayerCount());
    DumpPlayers();
    return TRUE;
}

void CGameApp::LoadSettings()
{
    CAppProfile profile(*this);
    ReadSettings(profile);
    DumpSettings();
    if (!spectator) {
        // 8-byte header (no extra word), then u32 seat and u32 pet.
        DWORD msg[4] = {GM_PET, 8, localSeat, players[0].pet};
        SendToServer((NetMessageHeader*)msg);
        // The local pet's expression follows once the game view exists.
    } else if (players[0].status == 3) {
        dlg.roundRunning = TRUE;
    }
}

void CGameApp::SendToServer(NetMessageHeader* msg)
{
    static HeartbeatClock s_clock;  // touched only by the interface thread
    CSocketPort port(socket);
    SendThrough(msg, s_clock, port);
}

void CGameApp::SendKeepAlive()
{
    socket.SendKeepAlive();
}
