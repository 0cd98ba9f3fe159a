// CVnSoundList: the process-wide list of named wave sounds played through DirectSound. Each
// sound keeps its buffer and eight duplicates, so that one effect can overlap itself up to
// nine times; a sound is dropped once a later request finds all its copies silent. Button
// sounds are wave resources of the resource library played through the system's player.
#pragma once

#include <afxwin.h>
#include <mmsystem.h>
#include <dsound.h>

#include <afxtempl.h>

#define VN_WAVE_DUPLICATES 8

// A library handle released with FreeLibrary when the holder goes.
class CVnLibraryHolder
{
public:
    CVnLibraryHolder() : m_hModule(NULL) {}
    ~CVnLibraryHolder() { if (m_hModule) ::FreeLibrary(m_hModule); }
    CVnLibraryHolder(const CVnLibraryHolder&) = delete;
    CVnLibraryHolder& operator=(const CVnLibraryHolder&) = delete;

    HMODULE m_hModule;   // NULL: nothing held
};

class CVnWaveSound
{
public:
    CVnWaveSound();      // DirectSound for the application's main window
    ~CVnWaveSound();     // duplicates, then the buffer, then DirectSound
    CVnWaveSound(const CVnWaveSound&) = delete;
    CVnWaveSound& operator=(const CVnWaveSound&) = delete;

// Operations
    BOOL LoadFile();            // reads m_szPath; FALSE when it is no playable PCM wave
    BOOL Play(DWORD flags);     // the first silent copy; FALSE when all nine play
    BOOL CanPlay() const { return m_bCanPlay; }

// Accessors
    BOOL HasBuffer() const { return m_pBuffer != NULL; }
    int PlayingCount() const;   // copies playing now, 0 to 9

// Data
    LPDIRECTSOUND m_pDirectSound;                      // NULL when its creation failed
    LPDIRECTSOUNDBUFFER m_pBuffer;                     // the loaded samples, or NULL
    LPDIRECTSOUNDBUFFER m_pDuplicate[VN_WAVE_DUPLICATES]; // copies sharing the samples
    LPDIRECTSOUNDBUFFER m_pSpare;                      // released first; nothing fills it
    BOOL m_bCanPlay;            // a main window exists and DirectSound is set up
    BOOL m_bCreateFailed;       // DirectSoundCreate failed
    char m_szPath[1024];        // the file, also the sound's name

private:
    static BOOL IsPlaying(LPDIRECTSOUNDBUFFER buffer);
};

class CVnSoundList
{
public:
    CVnSoundList();
    ~CVnSoundList();
    CVnSoundList(const CVnSoundList&) = delete;
    CVnSoundList& operator=(const CVnSoundList&) = delete;

// Operations
    // flags as DirectSound's play call takes them: 0 once, DSBPLAY_LOOPING looping.
    void Play(LPCSTR path, DWORD flags);
    void PlayName(CString path, DWORD flags);
    // The "WAVE" resource `id` of the resource library, asynchronously, after stopping the
    // previous one.
    void PlayResourceWave(UINT id);

// Accessors
    int GetCount() const { return (int)m_sounds.GetSize(); }
    CVnWaveSound* GetAt(int i) const { return i >= 0 && i < GetCount() ? m_sounds[i] : NULL; }

// Data
    BOOL m_bEnabled;            // TRUE; a disabled list plays nothing
    BOOL m_bLastCanPlay;        // the last found sound's CanPlay

private:
    void PurgeSilent();
    void RemoveAt(int i);

    CArray<CVnWaveSound*, CVnWaveSound*> m_sounds;   // grows by 10
    CVnLibraryHolder m_library; // nothing loads into it
};

extern CVnSoundList g_soundList;   // the game's effects and the buttons' sounds
