// CSkinSource: skin files from a pack or a folder, decoded into surfaces and animations.
#include "SkinSource.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "GifAnim.h"
#include "ImageDecode.h"
#include "IniFile.h"
#include "SkinValues.h"
#include "Surface16.h"
#include "VnPackFile.h"

// Turns a file name from the layout file into a decoded surface or animation, taking the bytes
// from an open pack or from a folder below the program's own. The constructor fixes the form: a
// non-null m_pPack selects extraction, otherwise FolderPath builds a disk path. LoadSurface and
// LoadAnim get the name through Field and pass it to the Named methods, which check it before
// using either source. The pack is not freed here and must stay open as long as the object loads
// from it.
CSkinSource::CSkinSource(CVnPackFile* pack) : m_pPack(pack)
{
    m_folder[0] = 0;
}

CSkinSource::CSkinSource(const char* folder) : m_pPack(NULL)
{
    m_folder[0] = 0;
    if (folder && strlen(folder) < sizeof m_folder)
        strcpy(m_folder, folder);
}

BOOL CSkinSource::ProgramFolder(char* out, int size)
{
    char path[MAX_PATH];
    DWORD n = GetModuleFileNameA(NULL, path, sizeof path);
    // A return equal to the buffer size means the path was cut, so it counts as a failure like 0.
    if (n == 0 || n >= sizeof path)
        return FALSE;
    char* slash = strrchr(path, '\\');
    if (!slash)
        return FALSE;
    // Cutting behind the last backslash keeps the separator: C:\Game\play.exe becomes C:\Game\,
    // ready for a name to be appended.
    slash[1] = 0;
    if ((int)strlen(path) >= size)
        return FALSE;
    strcpy(out, path);
    return TRUE;
}

BOOL CSkinSource::FolderPath(const char* name, char* out, int size) const
{
    if (m_pPack || !IsSafeSkinName(name))
        return FALSE;
    char base[MAX_PATH];
    if (!ProgramFolder(base, sizeof base))
        return FALSE;
    // The parts are joined as they are, so m_folder must bring its own trailing separator. The
    // MAX_PATH test holds even when the caller's buffer is larger.
    int n = snprintf(out, size, "%s%s%s", base, m_folder, name);
    return n > 0 && n < size && n < MAX_PATH;
}

BOOL CSkinSource::LoadPictureFile(CSurface16* target, const char* path)
{
    if (!target || !path)
        return FALSE;
    size_t n = strlen(path);
    // The length test comes first, since path + n - 4 would point before the start of a shorter
    // text.
    if (n >= 4 && _stricmp(path + n - 4, ".bmp") == 0)
        return target->FromFile(NULL, path);
    HBITMAP bitmap = LoadImageBytes(NULL, path, NULL, 0);
    if (!bitmap)
        return FALSE;
    BOOL ok = target->FromHBITMAP(bitmap);
    DeleteObject(bitmap);
    return ok;
}

BOOL CSkinSource::SurfaceFromBytes(CSurface16* target, const BYTE* bytes, int size)
{
    if (!target || !bytes || size <= 0)
        return FALSE;
    HBITMAP bitmap = DecodeImageBytes(bytes, size);
    if (!bitmap)
        return FALSE;
    BOOL ok = target->FromHBITMAP(bitmap);
    DeleteObject(bitmap);
    return ok;
}

BOOL CSkinSource::Field(CIniFile* ini, const char* section, const char* key, int field,
                        char* out, int size)
{
    const char* value = ini ? ini->FindValue(section, key) : NULL;
    // An empty field counts as missing, because it cannot name a file: field 1 of "a.bmp,,c.bmp"
    // fails. SkinFail returns FALSE, so this one line both records and reports the failure.
    if (!value || !GetField(out, size, value, field) || !out[0])
        return SkinFail(section, key);
    return TRUE;
}

BOOL CSkinSource::LoadSurface(CIniFile* ini, const char* section, const char* key, int field,
                              CSurface16* target)
{
    char name[kSkinMaxPath];
    // name is filled only when Field succeeds, so the order matters. Each half records its own
    // failure.
    return Field(ini, section, key, field, name, sizeof name) &&
           LoadSurfaceNamed(name, section, key, target);
}

BOOL CSkinSource::LoadAnim(CIniFile* ini, const char* section, const char* key, int field,
                           CGifAnim* target)
{
    char name[kSkinMaxPath];
    return Field(ini, section, key, field, name, sizeof name) &&
           LoadAnimNamed(name, section, key, target);
}

BOOL CSkinSource::LoadSurfaceNamed(const char* name, const char* section, const char* key,
                                   CSurface16* target)
{
    // Checked here as well as in FolderPath, because the pack branch does not go through
    // FolderPath.
    if (!target || !IsSafeSkinName(name))
        return SkinFail(section, key);
    BOOL ok = FALSE;
    if (m_pPack) {
        BYTE* data = NULL;
        int size = 0;
        if (m_pPack->Extract(name, &data, &size, NULL, NULL)) {
            ok = size > 0 && SurfaceFromBytes(target, data, size);
            // After a successful Extract the buffer belongs to this method and is freed whether or
            // not the decoding worked.
            free(data);
        }
    } else {
        char path[MAX_PATH];
        ok = FolderPath(name, path, sizeof path) && LoadPictureFile(target, path);
    }
    return ok ? TRUE : SkinFail(section, key);
}

BOOL CSkinSource::LoadAnimNamed(const char* name, const char* section, const char* key,
                                CGifAnim* target)
{
    if (!target || !IsSafeSkinName(name))
        return SkinFail(section, key);
    BOOL ok = FALSE;
    if (m_pPack) {
        BYTE* data = NULL;
        int size = 0;
        if (m_pPack->Extract(name, &data, &size, NULL, NULL)) {
            // Only a result of exactly 1 counts as loaded. The buffer is freed right after, so the
            // animation must not keep pointers into it.
            ok = size > 0 && target->LoadFromMemory(data, size) == 1;
            free(data);
        }
    } else {
        char path[MAX_PATH];
        ok = FolderPath(name, path, sizeof path) && target->LoadFromFile(path) == 1;
    }
    return ok ? TRUE : SkinFail(section, key);
}
