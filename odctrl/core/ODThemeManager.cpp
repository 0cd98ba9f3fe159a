// The theme object: loading either mode, the lookups and the theme's resources.
#include "ODThemeManager.h"

#include "BitmapUtil.h"
#include "ImageDecode.h"
#include "ODImage.h"
#include "ODResFormats.h"
#include "ODThemePack.h"
#include "StoreFile.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <vector>

namespace {

void ShowError(const char* text) { AfxMessageBox(text, MB_ICONHAND); }

bool IsAbsolute(const std::string& p) {
    return (p.size() >= 2 && p[1] == ':') || (p.size() >= 2 && p[0] == '\\' && p[1] == '\\');
}

}  // namespace

CODThemeManager::CODThemeManager() : m_pack(new CODThemePack), m_mode(ODTHEME_INI), m_library(NULL) {}

CODThemeManager::~CODThemeManager() {
    Unload();
    delete m_pack;
}

std::string CODThemeManager::ProgramFolder() {
    char path[MAX_PATH] = "";
    DWORD n = GetModuleFileNameA(NULL, path, MAX_PATH);
    if (n == 0 || n >= MAX_PATH)
        return std::string();
    char* slash = strrchr(path, '\\');
    if (slash)
        slash[1] = 0;
    return path;
}

std::string CODThemeManager::ResolveThemePath(const char* path) {
    std::string p = path ? path : "";
    if (p.empty() || IsAbsolute(p) || p[0] == '\\')
        return p;
    return ProgramFolder() + p;
}

std::string CODThemeManager::ResolveLibraryPath(const char* themePath, const char* resFile) {
    std::string name = resFile ? resFile : "";
    if (name.find('\\') == std::string::npos) {
        std::string theme = themePath ? themePath : "";
        size_t slash = theme.rfind('\\');
        if (slash != std::string::npos)
            return theme.substr(0, slash + 1) + name;
        return ProgramFolder() + name;
    }
    if (IsAbsolute(name) || name[0] == '\\')
        return name;
    return ProgramFolder() + name;
}

void CODThemeManager::Unload() {
    if (m_library) {
        FreeLibrary(m_library);
        m_library = NULL;
    }
    m_libraryPath.clear();
    m_pack->Close();
    m_ini.Clear();
}

int CODThemeManager::Load(const char* path, int mode) {
    if (!path)
        return 0;
    Unload();
    m_mode = mode ? ODTHEME_INI : ODTHEME_PACK;
    const std::string full = ResolveThemePath(path);
    if (m_mode == ODTHEME_INI) {
        // Read-only: the store keeps the file's own form and has no path to write back to.
        std::vector<BYTE> bytes;
        if (!StoreReadFile(full.c_str(), FALSE, &bytes) ||
            !m_ini.LoadFromMemory(bytes.data(), (int)bytes.size(),
                                  CVnIniFile::HasSignature(bytes.data(), (int)bytes.size()), NULL))
            ShowError("无法找到配置文件，初始化自绘控件类库失败！");
        char resFile[256];
        m_ini.GetString("Resource", "ResFile", "Skinvault.dll", resFile, sizeof(resFile));
        m_libraryPath = ResolveLibraryPath(full.c_str(), resFile);
        // A data file: no code of the theme's library runs.
        m_library = LoadLibraryExA(m_libraryPath.c_str(), NULL, LOAD_LIBRARY_AS_DATAFILE);
        if (m_library)
            return 1;
        ShowError("无法找到资源文件，初始化自绘控件类库失败！");
        return 0;
    }
    if (!m_pack->Open(full.c_str())) {
        char text[MAX_PATH + 128];
        snprintf(text, sizeof(text), "无法找到资源包%s，初始化自绘控件类库失败", path);
        ShowError(text);
        return 0;
    }
    BYTE* data = NULL;
    int size = 0;
    if (!m_pack->Extract("VnTheme.ini", &data, &size)) {
        ShowError("无法在资源包中找到配置文件，初始化自绘控件类库失败！");
        return 0;
    }
    const BOOL ok =
        m_ini.LoadFromMemory(data, size, CVnIniFile::HasSignature(data, size), NULL);
    free(data);
    return ok ? 1 : 0;
}

int CODThemeManager::GetString(const char* section, const char* key, const char* def, char* out,
                               int size) {
    return m_ini.GetString(section, key, def, out, size);
}

int CODThemeManager::GetInt(const char* section, const char* key, int def) {
    char value[256] = "";
    m_ini.GetString(section, key, "", value, sizeof(value));
    return ODParseThemeInt(value, def);
}

BOOL CODThemeManager::GetPoint(const char* section, const char* key, POINT* point) {
    char value[256] = "";
    m_ini.GetString(section, key, "", value, sizeof(value));
    return ODParseThemePoint(value, point);
}

BOOL CODThemeManager::ExtractEntry(const char* key, UINT id, BYTE** data, int* size) {
    char name[32], entry[260] = "";
    snprintf(name, sizeof(name), key, id);
    m_ini.GetString("Resource", name, "", entry, sizeof(entry));
    return entry[0] && m_pack->Extract(entry, data, size);
}

HBITMAP CODThemeManager::LoadImageFromPack(const char* entryName) {
    BYTE* data = NULL;
    int size = 0;
    if (!entryName || !m_pack->Extract(entryName, &data, &size))
        return NULL;
    HBITMAP bitmap = DecodeImageBytes(data, size);
    free(data);
    return bitmap;
}

HBITMAP CODThemeManager::LoadImageById(UINT id, const char* type) {
    if (!type)
        return NULL;
    if (m_mode == ODTHEME_PACK) {
        char name[32], entry[260] = "";
        snprintf(name, sizeof(name), "VnImage%u", id);
        m_ini.GetString("Resource", name, "", entry, sizeof(entry));
        return entry[0] ? LoadImageFromPack(entry) : NULL;
    }
    if (!m_library)
        return NULL;
    HBITMAP bitmap = LoadImageBytes(m_library, MAKEINTRESOURCEA(id), type, 0);
    if (!bitmap)
        bitmap = (HBITMAP)LoadImageA(m_library, MAKEINTRESOURCEA(id), IMAGE_BITMAP, 0, 0,
                                     LR_CREATEDIBSECTION);
    return bitmap;
}

void CODThemeManager::LoadImageBySpec(const char* description, CODImage* image) {
    ODImageDesc desc;
    if (!image || !ODParseImageDesc(description, &desc))
        return;
    if (desc.kind == 1) {
        image->LoadGif(desc.id);
        return;
    }
    if (desc.kind != 0)
        return;
    HBITMAP bitmap = LoadImageById((UINT)ODAtoi(desc.id), "VnImage");
    if (!bitmap)
        return;
    image->LoadBitmap(bitmap, desc.transparent, desc.columns, desc.rows, desc.frames, desc.delay,
                      FALSE);
    DeleteObject(bitmap);
}

HCURSOR CODThemeManager::LoadCursorFromPack(const char* entryName) {
    BYTE* data = NULL;
    int size = 0;
    if (!entryName || !m_pack->Extract(entryName, &data, &size))
        return NULL;
    // Built in memory from the cursor file's first image: hotspot words, then the image.
    HCURSOR cursor = NULL;
    ODCursorImage img;
    if (ODParseCursorFile(data, (size_t)size, &img)) {
        std::vector<BYTE> res(4 + img.size);
        res[0] = (BYTE)img.hotX;
        res[1] = (BYTE)(img.hotX >> 8);
        res[2] = (BYTE)img.hotY;
        res[3] = (BYTE)(img.hotY >> 8);
        memcpy(res.data() + 4, data + img.offset, img.size);
        cursor = (HCURSOR)CreateIconFromResourceEx(res.data(), (DWORD)res.size(), FALSE,
                                                   0x00030000, img.width, img.height, 0);
    }
    free(data);
    return cursor;
}

HCURSOR CODThemeManager::LoadCursor(UINT id) {
    if (m_mode == ODTHEME_PACK) {
        char name[32], entry[260] = "";
        snprintf(name, sizeof(name), "Cursor%u", id);
        m_ini.GetString("Resource", name, "", entry, sizeof(entry));
        return entry[0] ? LoadCursorFromPack(entry) : NULL;
    }
    return ::LoadCursorA(m_library, MAKEINTRESOURCEA(id));
}

void* CODThemeManager::LoadDialogTemplate(UINT id) {
    if (m_mode == ODTHEME_PACK) {
        BYTE* data = NULL;
        int size = 0;
        if (!ExtractEntry("Dialog%u", id, &data, &size))
            return NULL;
        void* copy = NULL;
        if (size > 0 && ODCheckDialogTemplate(data, (size_t)size)) {
            copy = malloc((size_t)size);
            if (copy)
                memcpy(copy, data, (size_t)size);
        }
        free(data);
        return copy;
    }
    void* copy = NULL;
    int size = LoadResourceCopy(&copy, m_library, MAKEINTRESOURCEA(id));
    if (copy && (size <= 0 || !ODCheckDialogTemplate((const BYTE*)copy, (size_t)size))) {
        free(copy);
        copy = NULL;
    }
    return copy;
}
