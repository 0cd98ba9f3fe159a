// CODThemeManager: the library's one theme object: the theme text in an INI store, and its
// pictures, cursors and dialog templates in a resource library loaded as a data file by
// full path (mode 1) or as named entries of a resource pack that also holds the text as
// "VnTheme.ini" (mode 0). The theme is only read: no load writes anything back.
// CODThemeWnd: the hidden window that reloads the theme on "ChangeThemeMsg".
#pragma once

#include "afxwin.h"

#include "ODTheme.h"
#include "VnIniFile.h"

#include <string>

class CODThemePack;

class CODThemeManager {
public:
    CODThemeManager();
    virtual ~CODThemeManager();

    int Load(const char* path, int mode);
    void Unload();
    int GetString(const char* section, const char* key, const char* def, char* out, int size);
    int GetInt(const char* section, const char* key, int def);
    BOOL GetPoint(const char* section, const char* key, POINT* point);
    HBITMAP LoadImageById(UINT id, const char* type);
    HBITMAP LoadImageFromPack(const char* entryName);
    void LoadImageBySpec(const char* description, CODImage* image);
    HCURSOR LoadCursor(UINT id);
    HCURSOR LoadCursorFromPack(const char* entryName);
    void* LoadDialogTemplate(UINT id);

    int GetMode() const { return m_mode; }
    HMODULE GetLibrary() const { return m_library; }
    // The library file that the last mode-1 load used (full path).
    const char* GetLibraryPath() const { return m_libraryPath.c_str(); }

    // Where a ResFile value points for a theme at themePath: a bare name lies in the
    // theme's folder; a relative path is taken from the program's folder.
    static std::string ResolveLibraryPath(const char* themePath, const char* resFile);
    // A relative theme path is taken from the program's folder.
    static std::string ResolveThemePath(const char* path);
    static std::string ProgramFolder();   // with its trailing backslash

private:
    CODThemeManager(const CODThemeManager&);
    CODThemeManager& operator=(const CODThemeManager&);

    BOOL ExtractEntry(const char* key, UINT id, BYTE** data, int* size);

    CODThemePack* m_pack;      // the resource pack (mode 0)
    CVnIniFile m_ini;          // the theme text, in both modes
    int m_mode;                // ODTHEME_INI or ODTHEME_PACK
    HMODULE m_library;         // the resource library (mode 1), a data file; NULL until loaded
    std::string m_libraryPath; // its full path
};

class CODThemeWnd : public CWnd {
public:
    CODThemeWnd() {}
    virtual ~CODThemeWnd() {}
    BOOL Create();

protected:
    virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    afx_msg int OnCreate(LPCREATESTRUCT create);
    DECLARE_MESSAGE_MAP()
};

CODThemeManager& ODThemeManager();
// The hidden theme window (no window until ODInit).
CODThemeWnd& ODThemeWindow();
