// The control library's theme lookups, its start and reload, the "ChangeThemeMsg" message,
// the window properties that mark library windows, and the per-instance themed property
// (a value with a flag that the program set it).
//
// How a themed class keeps its look: its class defaults are one record (<Class>Defaults.h),
// filled with built-in values at start and re-read by <Class>LoadDefaults on every reload
// (every key with the current value as its default). Each instance holds CODThemeProp /
// CODThemeText members: the constructor Init()s them from the record, ApplyTheme Apply()s the
// record again (only where the program set nothing), and setters Set() them.
#pragma once

#include <windows.h>

#include <string.h>

#include "ODThemeText.h"

class CDC;
class CODImage;
class CWnd;

enum {
    ODIMAGE_DESC_SIZE = 256,   // an image description in a class-default record
    ODFONT_DESC_SIZE = 128,    // a font description
    ODTEXT_SIZE = 256,         // any other themed text
};

// Theme modes of ODInit.
enum { ODTHEME_PACK = 0, ODTHEME_INI = 1 };

// Starts the library once: 1 on success, also when it was started before (nothing is then
// reloaded); 0 when the theme does not load (a later call tries again).
int ODInit(const char* themePath, int mode);
// Reads the theme again from ODInit's path and mode and runs every class's loader; 1 or 0.
int ODReloadTheme();
// Whether a theme has loaded since the program started.
BOOL ODIsThemeLoaded();

// A colour ("#r#g#b"), an integer, or def when the value is empty or missing.
int ODGetThemeInt(const char* section, const char* key, int def);
// The value (or def when missing) cut to size - 1; its length. 0 with out untouched when the
// key is missing and def is NULL, or for a NULL key or out or a size of 0. out may be def.
int ODGetThemeString(const char* section, const char* key, const char* def, char* out,
                     int size);
// 1 and the point filled when the value is present; 0, point untouched, otherwise.
BOOL ODGetThemePoint(const char* section, const char* key, POINT* point);
// The record's text read in place: a missing key keeps what out holds.
inline void ODReadThemeText(const char* section, const char* key, char* out, int size) {
    ODGetThemeString(section, key, out, out, size);
}

// Loads an image description into image; nothing for an empty description or one of fewer
// than two fields, or a kind other than 0 (theme picture) and 1 (GIF file).
void ODLoadImageByName(const char* description, CODImage* image);
// The theme's picture number id (resource type, e.g. "VnImage" or "GIF"); the caller deletes
// it. NULL when missing or when type is NULL.
HBITMAP ODLoadImageById(UINT id, const char* type);
HCURSOR ODLoadCursor(UINT id);
// A malloc'ed copy of dialog template number id (DLGTEMPLATE or DLGTEMPLATEEX, checked
// whole); the caller frees it. NULL when missing or malformed.
void* ODLoadDialogTemplate(UINT id);
// mode 1 unscaled at the corner, 3 tiled from it, any other mode stretched. Nothing for NULL.
void ODDrawBitmap(CDC* dc, const RECT* rect, HBITMAP bitmap, int mode);
// The program module's instance handle, cached at the first call.
HINSTANCE ODGetModuleInstance();

// The attach operation of the library classes that take over a dialog item ("CODEdit",
// "CODComboBox", "CODComboList"): FALSE when the item cannot be taken over.
class CODDlgItemAttach {
public:
    virtual ~CODDlgItemAttach() {}
    virtual BOOL AttachDlgItem(CWnd* item) = 0;
};
class CDataExchange;
// Replaces dialog item idc by control when control is one of those classes (or derives from
// one) and has no window
// yet; any other control is left without a window. A refused attach raises the class
// library's not-supported exception.
void __stdcall DDX_ODControl(CDataExchange* dx, int idc, CWnd& control);

// The registered "ChangeThemeMsg": sent (no parameters) to library windows that should read
// the theme again; the hidden theme window reloads it and returns 0.
extern const UINT g_odChangeThemeMsg;
inline UINT ODChangeThemeMsg() { return g_odChangeThemeMsg; }

// Window properties: "ODCtrl" = 4096 on every library window, and one per class.
enum {
    ODPROP_CTRL = 4096,
    ODPROP_THEMEWND = 4096,
    ODPROP_EDIT = 4097,
    ODPROP_STATIC = 4099,
    ODPROP_DIALOG = 4100,
    ODPROP_BUTTON = 4101,
    ODPROP_LISTBOX = 4102,
    ODPROP_NCMGRWND = 4103,
    ODPROP_TOOLTIP = 4104,
    ODPROP_LISTCTRL = 4105,
    ODPROP_COMBOBOX = 4106,
    ODPROP_HEADERCTRL = 4108,
    ODPROP_SBCONTAINER = 4109,
    ODPROP_SCROLLBAREX = 4110,
};
// Sets "ODCtrl" and, when name is not NULL, the class's property (e.g. "ODEdit", ODPROP_EDIT).
BOOL ODSetWindowProps(HWND window, const char* name, int value);

// Copies text into a fixed buffer, cut to size - 1.
inline void ODCopyText(char* out, size_t size, const char* text) {
    if (!out || !size)
        return;
    size_t n = text ? strlen(text) : 0;
    if (n > size - 1)
        n = size - 1;
    memmove(out, text ? text : "", n);
    out[n] = 0;
}

// A themed property of an instance: the value and whether the program set it.
template <typename T>
struct CODThemeProp {
    T value;    // what the instance draws with
    BOOL set;   // the program set it: theme changes leave it alone

    void Init(const T& def) {
        value = def;
        set = FALSE;
    }
    void Apply(const T& def) {
        if (!set)
            value = def;
    }
    void Set(const T& v) {
        value = v;
        set = TRUE;
    }
    operator const T&() const { return value; }
};

// A themed text property (image description, font, caption list) of N bytes.
template <int N>
struct CODThemeText {
    char value[N];   // zero-terminated
    BOOL set;        // the program set it

    void Init(const char* def) {
        ODCopyText(value, N, def);
        set = FALSE;
    }
    void Apply(const char* def) {
        if (!set)
            ODCopyText(value, N, def);
    }
    void Set(const char* v) {
        ODCopyText(value, N, v);
        set = TRUE;
    }
    operator const char*() const { return value; }
};
