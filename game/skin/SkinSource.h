// CSkinSource: where a skin's files come from, a resource pack (entries by name) or a skin
// folder under the program folder. Names that would leave the skin are refused. Every
// failure is recorded (SkinFail) with the key that named the file.
#pragma once

#include <windows.h>

class CGifAnim;
class CIniFile;
class CSurface16;
class CVnPackFile;

class CSkinSource
{
public:
    explicit CSkinSource(CVnPackFile* pack);        // the pack form
    explicit CSkinSource(const char* folder);       // program folder + folder (ends in '\')

// Operations: the file named by value field `field` of section/key
    BOOL LoadSurface(CIniFile* ini, const char* section, const char* key, int field,
                     CSurface16* target);
    BOOL LoadAnim(CIniFile* ini, const char* section, const char* key, int field,
                  CGifAnim* target);
    // name already read: the same, for the key given in the failure
    BOOL LoadSurfaceNamed(const char* name, const char* section, const char* key,
                          CSurface16* target);
    BOOL LoadAnimNamed(const char* name, const char* section, const char* key, CGifAnim* target);
    // The full path of a file of the folder form; FALSE for the pack form or a bad name.
    BOOL FolderPath(const char* name, char* out, int size) const;

    static BOOL ProgramFolder(char* out, int size);    // ends in '\'
    // A picture file: ".bmp" (any case) as a bitmap file, anything else through the decoder.
    static BOOL LoadPictureFile(CSurface16* target, const char* path);
    static BOOL SurfaceFromBytes(CSurface16* target, const BYTE* bytes, int size);

private:
    BOOL Field(CIniFile* ini, const char* section, const char* key, int field, char* out,
               int size);

    CVnPackFile* m_pPack;       // the pack form's open pack, or NULL
    char m_folder[MAX_PATH];    // the folder form's folder, relative to the program folder
};
