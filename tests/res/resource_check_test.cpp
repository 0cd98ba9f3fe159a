// The resource library checks, file versions, registry and profile-file readers, language
// strings and the code-page converter. The program carries the version of an application
// named "TvResCheck"; the TvCheck*_Res.dll libraries beside it differ in one point each.
#include <afxwin.h>
#include <gtest/gtest.h>
#include <shlwapi.h>
#include <stdio.h>
#include <string>
#include <vector>

#include "VnFileVersion.h"
#include "VnResource.h"

namespace {

// Records the message boxes instead of showing them.
class CCheckTestApp : public CWinApp
{
public:
    // The base constructor registers this object as the current MFC application, which is what the
    // profile and message box calls of the checked code reach.
    CCheckTestApp() : CWinApp("TvResCheck") {}
    using CWinApp::SetRegistryKey;
    // AfxMessageBox goes through this virtual of the application object, so a refused library ends
    // up in the lists and the run does not block on a dialog.
    int DoMessageBox(LPCTSTR prompt, UINT type, UINT) override
    {
        // The string copies the text, so it can still be compared after the caller's buffer is
        // gone.
        boxes.push_back(prompt);
        types.push_back(type);
        return IDOK;
    }
    std::vector<std::string> boxes;
    std::vector<UINT> types;
};
CCheckTestApp g_app;

// The folder comes back without a trailing backslash, so callers add "\\" before a file name. A
// fatal ASSERT needs a function returning void, hence EXPECT here.
std::string ProgramFolder()
{
    char folder[MAX_PATH];
    EXPECT_TRUE(GetProgramFolder(folder, sizeof folder));
    return folder;
}

void DeleteTreeUnderUser(const char* key)
{
    // Unlike RegDeleteKey, this also removes subkeys. The result is ignored, so a key that is
    // already gone does no harm.
    SHDeleteKeyA(HKEY_CURRENT_USER, key);
}

// An accepted library replaces the MFC resource handle, which is process-wide. The fixture saves
// it before each test and puts it back, and empties the message lists because g_app is shared by
// the tests.
class ResourceCheck : public ::testing::Test
{
protected:
    void SetUp() override
    {
        g_app.boxes.clear();
        g_app.types.clear();
        m_saved = AfxGetResourceHandle();
    }
    void TearDown() override { AfxSetResourceHandle(m_saved); }
    HINSTANCE m_saved;
};

TEST_F(ResourceCheck, MinimumVersionRule)
{
    static const struct { const char* name; const char* minimum; const char* box; } rows[] = {
        {"TvCheckExact", "1,0,0,1", NULL},
        {"TvCheckGood", "1,0,0,1", NULL},                       // 1.0.2.0
        {"TvCheckGood", "1 0 2 0", NULL},
        {"TvCheckGood", "1,0,2,1", "Too old version of TvCheckGood_Res.dll !"},
        {"TvCheckOld", "1,0,0,1", "Too old version of TvCheckOld_Res.dll !"},  // 1.0.0.0
        {"TvCheckBadName", "1,0,0,1", "Incorrect version of TvCheckBadName_Res.dll !"},
        {"TvCheckOtherName", "1,0,0,1", "Incorrect version of TvCheckOtherName_Res.dll !"},
        {"TvCheckApp", "1,0,0,1", "TvCheckApp_Res.dll is not a valid resource file !"},
        {"TvCheckNoVersion", "1,0,0,1", "TvCheckNoVersion_Res.dll is not a valid resource file !"},
        {"TvCheckMissing", "1,0,0,1", "TvCheckMissing_Res.dll not found !"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.name) + " against " + row.minimum);
        // SetUp runs once for the whole table, so each row has to drop the boxes of the row before
        // it.
        g_app.boxes.clear();
        g_app.types.clear();
        BOOL ok = CheckResourceDllVersion(row.name, row.minimum);
        if (!row.box) {
            EXPECT_TRUE(ok);
            EXPECT_TRUE(g_app.boxes.empty());
        } else {
            EXPECT_FALSE(ok);
            // This has to be fatal: the next lines index element 0. It also shows that a refusal
            // gives one message and not several.
            ASSERT_EQ(g_app.boxes.size(), 1u);
            EXPECT_EQ(g_app.boxes[0], row.box);
            // The mask drops the button and default-button bits, so only the icon is compared.
            EXPECT_EQ(g_app.types[0] & MB_ICONMASK, (UINT)MB_ICONSTOP);
        }
    }
}

TEST_F(ResourceCheck, ExactVersionRule)
{
    static const struct { const char* name; const char* box; } rows[] = {
        {"TvCheckExact", NULL},
        {"TvCheckGood", "Incorrect version of TvCheckGood_Res.dll !"},
        {"TvCheckOld", "Incorrect version of TvCheckOld_Res.dll !"},
        {"TvCheckBadName", "Incorrect version of TvCheckBadName_Res.dll !"},
        {"TvCheckMissing", "TvCheckMissing_Res.dll not found !"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Pass 0 calls CheckResourceDll and pass 1 calls CheckResourceDllVersion with a NULL
        // minimum; both must give the same result and the same text.
        for (int nullMinimum = 0; nullMinimum < 2; ++nullMinimum) {
            g_app.boxes.clear();
            BOOL ok = nullMinimum ? CheckResourceDllVersion(row.name, NULL) : CheckResourceDll(row.name);
            EXPECT_EQ(ok, row.box == NULL);
            if (row.box) {
                ASSERT_EQ(g_app.boxes.size(), 1u);
                EXPECT_EQ(g_app.boxes[0], row.box);
            }
        }
    }
}

TEST_F(ResourceCheck, AcceptedLibraryBecomesTheResourceSource)
{
    // The check has a lasting effect on success: the handle read in the lines below is the library
    // it accepted.
    ASSERT_TRUE(CheckResourceDllVersion("TvCheckGood", "1,0,0,1"));
    char text[64] = "";
    EXPECT_GT(LoadStringA(AfxGetResourceHandle(), 100, text, sizeof text), 0);
    EXPECT_STREQ(text, "check library");
    CString viaClassLibrary;
    // CString searches through MFC's own resource lookup, so this covers a different route from
    // the direct LoadStringA call above.
    EXPECT_TRUE(viaClassLibrary.LoadString(100));
    char path[MAX_PATH];
    GetModuleFileNameA(AfxGetResourceHandle(), path, MAX_PATH);
    // The module path proves that the copy beside the program was taken and not one from elsewhere
    // on the search path.
    EXPECT_EQ(std::string(path), ProgramFolder() + "\\TvCheckGood_Res.dll");
}

TEST_F(ResourceCheck, LibraryFromTheProfilePathWhenNotBesideTheProgram)
{
    // From here on the profile functions use the registry under
    // HKEY_CURRENT_USER\\Software\\TvResCheckTest and no .ini file, which is why deleting that key
    // at the end cleans up.
    g_app.SetRegistryKey("TvResCheckTest");
    std::string alt = ProgramFolder() + "\\altres";
    // The folder must be stored before the first LoadResourceDll call, since TvCheckAlt is found
    // through it.
    ASSERT_TRUE(g_app.WriteProfileString("", "Path", alt.c_str()));
    char path[MAX_PATH] = "";
    HMODULE lib = LoadResourceDll("TvCheckAlt", path);
    EXPECT_NE(lib, (HMODULE)NULL);
    EXPECT_EQ(std::string(path), alt + "\\TvCheckAlt_Res.dll");
    EXPECT_TRUE(CheckResourceDllVersion("TvCheckAlt", "1,0,0,1"));

    // Not in either place: the path out names the last place tried.
    EXPECT_EQ(LoadResourceDll("TvCheckMissing", path), (HMODULE)NULL);
    EXPECT_EQ(std::string(path), alt + "\\TvCheckMissing_Res.dll");
    // A Path left behind would send the library search of a later run to altres as well.
    DeleteTreeUnderUser("Software\\TvResCheckTest");
}

TEST(FileVersion, LoadsTheFixedVersion)
{
    CVnFileVersion v;
    ASSERT_TRUE(v.Load((ProgramFolder() + "\\TvCheckGood_Res.dll").c_str()));
    EXPECT_EQ(v.GetPart(0), 1);
    EXPECT_EQ(v.GetPart(1), 0);
    EXPECT_EQ(v.GetPart(2), 2);
    EXPECT_EQ(v.GetPart(3), 0);
    EXPECT_STREQ(v.GetText(), "1.0.2.0");
    static const struct { const char* version; BOOL atLeast; } rows[] = {
        {"1.0.2.0", TRUE}, {"1,0,0,1", TRUE}, {"1.0.10.0", FALSE}, {"0.9", TRUE}, {"2", FALSE},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.version);
        EXPECT_EQ(v.AtLeast(row.version), row.atLeast);
    }
}

TEST(FileVersion, OwnModuleMissingFilesAndFilesWithoutVersion)
{
    CVnFileVersion v;
    ASSERT_TRUE(v.Load(NULL));  // this program: 1.0.0.1
    EXPECT_STREQ(v.GetText(), "1.0.0.1");
    EXPECT_FALSE(v.Load((ProgramFolder() + "\\NoSuchFile.dll").c_str()));
    EXPECT_STREQ(v.GetText(), "");
    EXPECT_FALSE(v.AtLeast("0.0.0.1"));
    // Here the file exists, yet Load still fails because it has no version to read.
    EXPECT_FALSE(v.Load((ProgramFolder() + "\\TvCheckNoVersion_Res.dll").c_str()));
}

TEST(FileVersion, FromThePlatformFolder)
{
    const char* key = "Software\\Corvantine\\Game\\TvResCheckShare";
    CVnFileVersion v;
    EXPECT_FALSE(v.LoadFromShare("TvCheckGood_Res.dll", "TvResCheckShare"));  // no folder yet
    HKEY h;
    ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, key, 0, NULL, 0, KEY_WRITE, NULL, &h, NULL), ERROR_SUCCESS);
    std::string folder = ProgramFolder();
    // The length includes the terminating null, as REG_SZ data requires. Value names ignore case,
    // so "path" here and "Path" in the language string test name the same value.
    RegSetValueExA(h, "path", 0, REG_SZ, (const BYTE*)folder.c_str(), folder.size() + 1);
    RegCloseKey(h);

    char out[MAX_PATH];
    EXPECT_TRUE(QueryPlatformFolder("TvResCheckShare", out));
    EXPECT_EQ(std::string(out), folder);
    EXPECT_TRUE(v.LoadFromShare("TvCheckGood_Res.dll", "TvResCheckShare"));
    EXPECT_STREQ(v.GetText(), "1.0.2.0");
    DeleteTreeUnderUser(key);
    // The buffer still holds the folder from the earlier call, so the empty text below shows that
    // a failed query clears it.
    EXPECT_FALSE(QueryPlatformFolder("TvResCheckShare", out));
    EXPECT_STREQ(out, "");
}

TEST(Registry, ReadRegStringAndRegQueryBytes)
{
    const char* key = "Software\\TvResCheckRegistry";
    // A missing key is no error for the caller: the fallback comes back, and a NULL fallback
    // becomes an empty string.
    EXPECT_EQ(ReadRegString(key, "Name", "fallback"), CString("fallback"));
    EXPECT_EQ(ReadRegString(key, "Name", NULL), CString(""));
    HKEY h;
    ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, key, 0, NULL, 0, KEY_ALL_ACCESS, NULL, &h, NULL), ERROR_SUCCESS);
    // Six bytes are the five letters plus the terminating null.
    RegSetValueExA(h, "Name", 0, REG_SZ, (const BYTE*)"value", 6);
    std::string longText(2000, 'x');
    RegSetValueExA(h, "Long", 0, REG_SZ, (const BYTE*)longText.c_str(), longText.size() + 1);
    EXPECT_EQ(ReadRegString(key, "Name", "fallback"), CString("value"));
    EXPECT_EQ(ReadRegString(key, "Long", "fallback"), CString("fallback"));  // does not fit

    BYTE buf[4] = {};
    // The stored value needs 6 bytes and the buffer has 4, so the call fails; with 16 bytes it
    // succeeds.
    EXPECT_FALSE(RegQueryBytes(h, "Name", buf, sizeof buf));
    BYTE big[16] = {};
    EXPECT_TRUE(RegQueryBytes(h, "Name", big, sizeof big));
    EXPECT_STREQ((const char*)big, "value");
    EXPECT_FALSE(RegQueryBytes(h, "Missing", big, sizeof big));
    RegCloseKey(h);
    DeleteTreeUnderUser(key);
}

class ProfileFile : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_path = ProgramFolder() + "\\tv_res_check.ini";
        FILE* f = fopen(m_path.c_str(), "w");
        // A fatal failure in SetUp makes the framework skip the test body, so no test reads a file
        // that was not written.
        ASSERT_TRUE(f);
        // The last line holds raw code page 936 bytes, two characters of two bytes each.
        fputs("[Look]\nRed=255,0,0\nHexRed=0xFF0000\nEmpty=\nPair=12,34\nOne=12\n"
              "[String]\n5=\xD6\xD0\xCE\xC4\n", f);
        fclose(f);
    }
    void TearDown() override { DeleteFileA(m_path.c_str()); }
    std::string m_path;
};

TEST_F(ProfileFile, ColourAndPairValues)
{
    const char* file = m_path.c_str();
    EXPECT_EQ(ReadIniColor("Look", "Red", 0, file), RGB(255, 0, 0));
    // The hexadecimal form is read as RRGGBB, whereas a COLORREF keeps red in its low byte:
    // 0xFF0000 becomes RGB(255, 0, 0), which is 0x0000FF.
    EXPECT_EQ(ReadIniColor("Look", "HexRed", 0, file), RGB(255, 0, 0));
    EXPECT_EQ(ReadIniColor("Look", "Empty", RGB(1, 2, 3), file), RGB(1, 2, 3));
    EXPECT_EQ(ReadIniColor("Look", "Missing", RGB(1, 2, 3), file), RGB(1, 2, 3));
    int pair[2] = {-1, -1};
    ReadIniPair("Look", "Pair", pair, file);
    EXPECT_EQ(pair[0], 12);
    EXPECT_EQ(pair[1], 34);
    // The -1 start values show that a value with a single number leaves the second element
    // untouched.
    int one[2] = {-1, -1};
    ReadIniPair("Look", "One", one, file);
    EXPECT_EQ(one[0], 12);
    EXPECT_EQ(one[1], -1);
    EXPECT_TRUE(FileExists(file));
    EXPECT_FALSE(FileExists((ProgramFolder() + "\\no_such.ini").c_str()));
}

TEST_F(ProfileFile, LanguageStringsFromTheSharedFolder)
{
    const char* key = "Software\\Corvantine\\Game\\share";
    // This must run before the Path value is written below, as it expects an empty string when no
    // shared folder is registered.
    EXPECT_EQ(LoadLangString(5), CString(""));  // no shared folder
    HKEY h;
    ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, key, 0, NULL, 0, KEY_ALL_ACCESS, NULL, &h, NULL), ERROR_SUCCESS);
    std::string folder = ProgramFolder();
    RegSetValueExA(h, "Path", 0, REG_SZ, (const BYTE*)folder.c_str(), folder.size() + 1);
    RegCloseKey(h);
    std::string lexvale = folder + "\\Lexvale.ini";
    ASSERT_TRUE(CopyFileA(m_path.c_str(), lexvale.c_str(), FALSE));
    EXPECT_EQ(LoadLangString(5), CString("\xD6\xD0\xCE\xC4"));
    EXPECT_EQ(LoadLangString(6), CString(""));
    DeleteFileA(lexvale.c_str());
    HKEY share;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, key, 0, KEY_SET_VALUE, &share) == ERROR_SUCCESS) {
        // Only the value is removed and the key stays, because RegCreateKeyExA may have opened a
        // key that already held other data.
        RegDeleteValueA(share, "Path");
        RegCloseKey(share);
    }
}

TEST_F(ResourceCheck, CodePageConverterFromTheGameLibrary)
{
    HMODULE game = LoadSiblingLibrary("Tessavune_Res.dll");
    ASSERT_NE(game, (HMODULE)NULL);
    // The library becomes the resource source before the converter is loaded; the fixture restores
    // the earlier handle afterwards.
    AfxSetResourceHandle(game);
    ASSERT_TRUE(LoadCodePageConverter());
    EXPECT_EQ(GetCurrentCodePage(), 936);
    PFN_TRANSTRCODEPAGE convert = GetTranStrCodePage();
    ASSERT_NE(convert, (PFN_TRANSTRCODEPAGE)NULL);
    char text[] = "\xE4\xB8\xAD\xE6\x96\x87";  // 中文 in UTF-8
    // Source and target are the same buffer. Six UTF-8 bytes shrink to four bytes of code page
    // 936, and the returned 4 leaves out the terminating null.
    EXPECT_EQ(convert(text, text, CP_UTF8, 936, 0x5F5F), 4);
    EXPECT_STREQ(text, "\xD6\xD0\xCE\xC4");
}

TEST(DisplayMode, AModeTheDisplayLacksFailsAndChangesNothing)
{
    DEVMODEA before = {}, stored = {}, after = {}, storedAfter = {};
    // EnumDisplaySettings requires dmSize to be filled in before the call.
    before.dmSize = stored.dmSize = after.dmSize = storedAfter.dmSize = sizeof(DEVMODEA);
    ASSERT_TRUE(EnumDisplaySettingsA(NULL, ENUM_CURRENT_SETTINGS, &before));
    // The mode in use and the mode stored in the registry can change independently, so both are
    // recorded before and after the refused request.
    ASSERT_TRUE(EnumDisplaySettingsA(NULL, ENUM_REGISTRY_SETTINGS, &stored));
    EXPECT_FALSE(SetDisplayMode(321, 123, 16));
    ASSERT_TRUE(EnumDisplaySettingsA(NULL, ENUM_CURRENT_SETTINGS, &after));
    ASSERT_TRUE(EnumDisplaySettingsA(NULL, ENUM_REGISTRY_SETTINGS, &storedAfter));
    EXPECT_EQ(after.dmPelsWidth, before.dmPelsWidth);
    EXPECT_EQ(after.dmPelsHeight, before.dmPelsHeight);
    EXPECT_EQ(storedAfter.dmPelsWidth, stored.dmPelsWidth);
    EXPECT_EQ(storedAfter.dmPelsHeight, stored.dmPelsHeight);
}

} // namespace
