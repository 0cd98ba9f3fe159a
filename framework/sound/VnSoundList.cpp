// See VnSoundList.h.
#include "VnSoundList.h"

#include <string.h>

#include <new>

#include "WaveChunks.h"

CVnSoundList g_soundList;

namespace {

// Sound files are short effects; anything larger is not read.
const DWORD kMaxWaveFile = 32 * 1024 * 1024;

// The whole file into a new[] block; NULL when it cannot be read.
BYTE* ReadFileBytes(LPCSTR path, DWORD* size)
{
    HANDLE f = ::CreateFileA(path, GENERIC_READ, FILE_SHARE_READ, NULL, OPEN_EXISTING,
                             FILE_ATTRIBUTE_NORMAL, NULL);
    if (f == INVALID_HANDLE_VALUE)
        return NULL;
    DWORD high = 0;
    DWORD n = ::GetFileSize(f, &high);
    BYTE* data = NULL;
    if (n != INVALID_FILE_SIZE && high == 0 && n <= kMaxWaveFile) {
        data = new (std::nothrow) BYTE[n ? n : 1];
        DWORD got = 0;
        if (data && (!::ReadFile(f, data, n, &got, NULL) || got != n)) {
            delete[] data;
            data = NULL;
        }
        *size = n;
    }
    ::CloseHandle(f);
    return data;
}

void Release(LPDIRECTSOUNDBUFFER& b)
{
    if (b) {
        b->Stop();
        b->Release();
        b = NULL;
    }
}

} // namespace

// ---- CVnWaveSound -----------------------------------------------------------------------

CVnWaveSound::CVnWaveSound()
    : m_pDirectSound(NULL), m_pBuffer(NULL), m_pSpare(NULL), m_bCanPlay(FALSE), m_bCreateFailed(FALSE)
{
    memset(m_pDuplicate, 0, sizeof m_pDuplicate);
    m_szPath[0] = 0;
    CWnd* main = AfxGetMainWnd();
    HWND hwnd = main ? main->GetSafeHwnd() : NULL;
    m_bCanPlay = hwnd != NULL;
    if (FAILED(::DirectSoundCreate(NULL, &m_pDirectSound, NULL)) || !m_pDirectSound) {
        m_pDirectSound = NULL;
        m_bCanPlay = FALSE;
        m_bCreateFailed = TRUE;
        return;
    }
    if (!hwnd || FAILED(m_pDirectSound->SetCooperativeLevel(hwnd, DSSCL_NORMAL)))
        m_bCanPlay = FALSE;
}

CVnWaveSound::~CVnWaveSound()
{
    Release(m_pSpare);
    for (int i = 0; i < VN_WAVE_DUPLICATES; i++)
        Release(m_pDuplicate[i]);
    Release(m_pBuffer);
    if (m_pDirectSound && !m_bCreateFailed)
        m_pDirectSound->Release();
    m_pDirectSound = NULL;
}

BOOL CVnWaveSound::LoadFile()
{
    if (!m_pDirectSound || m_pBuffer)
        return FALSE;
    DWORD size = 0;
    BYTE* file = ReadFileBytes(m_szPath, &size);
    if (!file)
        return FALSE;
    WaveData wave;
    BOOL ok = ParseWave(file, size, &wave);
    if (ok) {
        WAVEFORMATEX fmt;
        memset(&fmt, 0, sizeof fmt);
        fmt.wFormatTag = WAVE_FORMAT_PCM;
        fmt.nChannels = wave.format.channels;
        fmt.nSamplesPerSec = wave.format.samplesPerSec;
        fmt.nBlockAlign = wave.format.blockAlign;
        fmt.wBitsPerSample = wave.format.bitsPerSample;
        // DirectSound checks the rate against the block; the stored figure is not trusted.
        fmt.nAvgBytesPerSec = fmt.nSamplesPerSec * fmt.nBlockAlign;
        DSBUFFERDESC desc;
        memset(&desc, 0, sizeof desc);
        desc.dwSize = sizeof desc;
        desc.dwFlags = DSBCAPS_CTRLFREQUENCY | DSBCAPS_CTRLPAN | DSBCAPS_CTRLVOLUME;
        desc.dwBufferBytes = wave.dataSize < DSBSIZE_MIN ? DSBSIZE_MIN : wave.dataSize;
        desc.lpwfxFormat = &fmt;
        ok = SUCCEEDED(m_pDirectSound->CreateSoundBuffer(&desc, &m_pBuffer, NULL)) && m_pBuffer;
        void* p1 = NULL;
        void* p2 = NULL;
        DWORD n1 = 0, n2 = 0;
        if (ok && SUCCEEDED(m_pBuffer->Lock(0, 0, &p1, &n1, &p2, &n2, DSBLOCK_ENTIREBUFFER))) {
            // A clip shorter than the smallest buffer is padded with silence.
            BYTE silence = wave.format.bitsPerSample == 8 ? 0x80 : 0;
            DWORD copy = wave.dataSize < n1 ? wave.dataSize : n1;
            memcpy(p1, file + wave.dataOffset, copy);
            memset((BYTE*)p1 + copy, silence, n1 - copy);
            if (p2)
                memset(p2, silence, n2);
            m_pBuffer->Unlock(p1, n1, p2, n2);
        } else {
            ok = FALSE;
        }
        for (int i = 0; ok && i < VN_WAVE_DUPLICATES; i++)
            ok = SUCCEEDED(m_pDirectSound->DuplicateSoundBuffer(m_pBuffer, &m_pDuplicate[i])) && m_pDuplicate[i];
    }
    delete[] file;
    if (!ok) {
        for (int i = 0; i < VN_WAVE_DUPLICATES; i++)
            Release(m_pDuplicate[i]);
        Release(m_pBuffer);
    }
    return ok;
}

BOOL CVnWaveSound::IsPlaying(LPDIRECTSOUNDBUFFER buffer)
{
    DWORD status = 0;
    return buffer && SUCCEEDED(buffer->GetStatus(&status)) && (status & DSBSTATUS_PLAYING);
}

int CVnWaveSound::PlayingCount() const
{
    int n = IsPlaying(m_pBuffer) ? 1 : 0;
    for (int i = 0; i < VN_WAVE_DUPLICATES; i++)
        n += IsPlaying(m_pDuplicate[i]) ? 1 : 0;
    return n;
}

BOOL CVnWaveSound::Play(DWORD flags)
{
    if (!m_pBuffer)
        return FALSE;
    LPDIRECTSOUNDBUFFER pick = NULL;
    if (!IsPlaying(m_pBuffer))
        pick = m_pBuffer;
    for (int i = 0; !pick && i < VN_WAVE_DUPLICATES; i++)
        if (m_pDuplicate[i] && !IsPlaying(m_pDuplicate[i]))
            pick = m_pDuplicate[i];
    if (!pick)
        return FALSE;
    pick->SetCurrentPosition(0);
    return SUCCEEDED(pick->Play(0, 0, flags));
}

// ---- CVnSoundList -----------------------------------------------------------------------

CVnSoundList::CVnSoundList() : m_bEnabled(TRUE), m_bLastCanPlay(FALSE)
{
    m_sounds.SetSize(0, 10);
}

CVnSoundList::~CVnSoundList()
{
    for (int i = 0; i < GetCount(); i++)
        delete m_sounds[i];
    m_sounds.RemoveAll();
}

void CVnSoundList::RemoveAt(int i)
{
    delete m_sounds[i];
    m_sounds.RemoveAt(i);
}

void CVnSoundList::PurgeSilent()
{
    for (int i = GetCount() - 1; i >= 0; i--) {
        CVnWaveSound* s = m_sounds[i];
        if (s->HasBuffer() && s->PlayingCount() == 0)
            RemoveAt(i);
    }
}

void CVnSoundList::Play(LPCSTR path, DWORD flags)
{
    PurgeSilent();
    if (!m_bEnabled || !path)
        return;
    for (int i = 0; i < GetCount(); i++) {
        CVnWaveSound* s = m_sounds[i];
        if (lstrcmpiA(s->m_szPath, path) != 0)
            continue;
        m_bLastCanPlay = s->CanPlay();
        if (m_bLastCanPlay)
            s->Play(flags);
        else
            RemoveAt(i);
        return;
    }
    CVnWaveSound* s = new (std::nothrow) CVnWaveSound;
    if (!s)
        return;
    if (s->CanPlay()) {
        lstrcpynA(s->m_szPath, path, sizeof s->m_szPath);
        if (s->LoadFile()) {
            m_sounds.Add(s);
            s->Play(flags);
            return;
        }
    }
    delete s;
}

void CVnSoundList::PlayName(CString path, DWORD flags)
{
    Play((LPCSTR)path, flags);
}

void CVnSoundList::PlayResourceWave(UINT id)
{
    if (!m_bEnabled)
        return;
    ::PlaySoundA(NULL, NULL, SND_PURGE);
    ::PlaySoundA(MAKEINTRESOURCEA(id), AfxGetResourceHandle(), SND_RESOURCE | SND_ASYNC);
}
