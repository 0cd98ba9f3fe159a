// What the program takes from Tessavune_Res.dll by number: every string it loads, with the
// format directives its callers fill in, the table window's template and the icon; and what
// the program file carries itself: its version marking, string 1 and the icon.
#include <gtest/gtest.h>
#include <windows.h>
#include <string>

#include "VnFileVersion.h"
#include "VnResource.h"

namespace {

// The library is loaded once for the suite and shared through s_module. A failed load leaves NULL
// there, which the tests that would be misled by it check first.
class ResourceLibrary : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { s_module = LoadSiblingLibrary("Tessavune_Res.dll"); }
    static void TearDownTestSuite() { FreeLibrary(s_module); }

    // An id without a string gives a count of 0 and so an empty result, which lets callers test
    // presence with empty().
    static std::string String(UINT id)
    {
        char buf[1024] = {};
        int n = LoadStringA(s_module, id, buf, sizeof buf);
        return std::string(buf, n > 0 ? n : 0);
    }

    static HMODULE s_module;
};
HMODULE ResourceLibrary::s_module = NULL;

// The printf directives of a text, in order, e.g. "sd" for "%s ... %d"; "%%" is no directive.
std::string Directives(const std::string& text)
{
    std::string out;
    // Comparing i + 1 with the size keeps an empty text from underflowing and ignores a lone "%"
    // at the end.
    for (size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != '%')
            continue;
        // Both characters are skipped, otherwise the second "%" of "%%d" would be taken as the
        // start of a "%d".
        if (text[i + 1] == '%') {
            ++i;
            continue;
        }
        // Just the one character after "%" is kept, so "%5d" yields "5". A width or flag added to
        // a text therefore shows up as a mismatch with the table.
        out += text[i + 1];
        ++i;
    }
    return out;
}

TEST_F(ResourceLibrary, EveryStringTheProgramLoadsIsThereWithItsArguments)
{
    ASSERT_NE(s_module, (HMODULE)NULL);
    // An empty directives entry means the text takes no arguments. Number and order both matter: a
    // formatting call given one integer for a "dd" text would read an argument that was not
    // passed.
    static const struct { UINT id; const char* directives; } rows[] = {
        {1, ""}, {2, ""}, {3, ""}, {4, ""}, {5, "d"}, {6, "d"}, {7, ""}, {8, ""}, {9, ""},
        {10, "s"}, {14, "ss"}, {15, "ss"}, {16, "s"}, {17, ""}, {18, ""}, {19, ""}, {20, "s"},
        {21, "s"}, {22, ""}, {23, ""}, {24, ""}, {25, ""}, {26, ""}, {27, ""}, {28, ""},
        {29, ""}, {31, ""}, {32, ""}, {33, "s"},
        {29700, ""}, {29701, ""}, {29702, ""}, {29703, ""}, {29704, ""}, {29705, ""}, {29706, ""},
        {29900, ""}, {29901, ""}, {29902, ""}, {29903, ""}, {29904, ""}, {29905, ""},
        {29906, ""}, {29907, ""}, {29908, ""}, {29909, ""}, {29910, ""},
        {29912, ""}, {29913, ""}, {29914, ""}, {29915, ""}, {29923, ""}, {29924, ""}, {29927, ""},
        {29917, ""}, {29918, ""}, {29919, "s"}, {29920, "s"}, {29921, "s"}, {29922, ""},
        {29929, "s"}, {29930, "s"}, {29934, ""}, {29935, "s"}, {29940, ""}, {29941, ""},
        {29942, "d"}, {29943, "dd"}, {29944, ""}, {29945, ""}, {29946, "dd"}, {29947, "dd"},
        {29931, ""}, {29936, ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE("string " + std::to_string(row.id));
        std::string text = String(row.id);
        // A missing string would also have no directives, so the rows with an empty entry need
        // this separate check.
        EXPECT_FALSE(text.empty());
        EXPECT_EQ(Directives(text), row.directives) << text;
    }
}

// LoadStringA converts the stored UTF-16 text to the system's ANSI code page, so the first two
// comparisons need the literals here to be encoded the same way.
TEST_F(ResourceLibrary, TextsAreCodePage936)
{
    EXPECT_EQ(String(17), "你");
    EXPECT_EQ(String(29931), "宋体");
    EXPECT_EQ(String(29936), "936");
}

TEST_F(ResourceLibrary, TableWindowTemplateIsACaptionlessPopup)
{
    ASSERT_NE(s_module, (HMODULE)NULL);
    HRSRC found = FindResourceA(s_module, MAKEINTRESOURCEA(1000), (LPCSTR)RT_DIALOG);
    ASSERT_NE(found, (HRSRC)NULL);
    // The pointer leads into the loaded module, so nothing is freed here and it is valid only
    // while the library stays loaded.
    const WORD* tmpl = (const WORD*)LockResource(LoadResource(s_module, found));
    ASSERT_NE(tmpl, (const WORD*)NULL);
    ASSERT_EQ(tmpl[0], 1);       // DLGTEMPLATEEX: dlgVer 1, signature 0xFFFF
    ASSERT_EQ(tmpl[1], 0xFFFF);
    // Six words precede the style: version and signature take one each, the help id and the
    // extended style two each. The style therefore starts at byte 12.
    DWORD style = *(const DWORD*)(tmpl + 6);
    EXPECT_TRUE(style & WS_POPUP);
    // WS_CAPTION combines WS_BORDER and WS_DLGFRAME, so comparing the masked value with 0 rules
    // out either frame bit, not just the full caption.
    EXPECT_EQ(style & WS_CAPTION, 0u);
    EXPECT_EQ(style & WS_THICKFRAME, 0u);
}

TEST_F(ResourceLibrary, IconLoads)
{
    // LoadIcon returns a shared icon scaled to the system icon size, which explains the width
    // check below and why the icon is not destroyed.
    HICON icon = LoadIconA(s_module, MAKEINTRESOURCEA(128));
    ASSERT_NE(icon, (HICON)NULL);
    ICONINFO info = {};
    ASSERT_TRUE(GetIconInfo(icon, &info));
    BITMAP bm = {};
    GetObjectA(info.hbmColor, sizeof bm, &bm);
    EXPECT_EQ(bm.bmWidth, GetSystemMetrics(SM_CXICON));
    // GetIconInfo creates both bitmaps for the caller, who must delete them.
    DeleteObject(info.hbmColor);
    DeleteObject(info.hbmMask);
}

} // namespace

namespace {

// The internal name under a file's first translation.
std::string InternalName(const char* path)
{
    DWORD unused = 0;
    DWORD size = GetFileVersionInfoSizeA(path, &unused);
    std::string block(size, '\0');
    // Size is tested first, so an absent file or version block never reaches the read with an
    // empty buffer.
    if (!size || !GetFileVersionInfoA(path, 0, size, &block[0]))
        return "";
    const WORD* tr = NULL;
    UINT len = 0;
    // One translation is a pair of 16-bit words, language then code page, so fewer than 4 bytes
    // cannot hold it.
    if (!VerQueryValueA(&block[0], "\\VarFileInfo\\Translation", (LPVOID*)&tr, &len) || len < 4)
        return "";
    char query[64];
    // The string table is named by both words as four hex digits each: 0x0804 and 0x04B0 give
    // "080404b0".
    wsprintfA(query, "\\StringFileInfo\\%04x%04x\\InternalName", tr[0], tr[1]);
    const char* name = NULL;
    if (!VerQueryValueA(&block[0], query, (LPVOID*)&name, &len))
        return "";
    // The name points into block, which dies on return; the conversion to std::string copies it in
    // time.
    return name;
}

TEST(ProgramFile, CarriesItsVersionStringOneAndIcon)
{
    char folder[MAX_PATH] = "";
    ASSERT_TRUE(GetProgramFolder(folder, sizeof folder));
    std::string program = std::string(folder) + "\\Tessavune.exe";
    std::string library = std::string(folder) + "\\Tessavune_Res.dll";

    CVnFileVersion exe, dll;
    ASSERT_TRUE(exe.Load(program.c_str()));
    ASSERT_TRUE(dll.Load(library.c_str()));
    EXPECT_STREQ(exe.GetText(), "1.0.0.1");
    EXPECT_STREQ(dll.GetText(), "1.0.0.1");
    EXPECT_EQ(InternalName(program.c_str()), "Tessavune");
    // The two internal names must also fit each other by the rule that ties a resource library to
    // its program.
    EXPECT_TRUE(IsResourceNameOf(InternalName(program.c_str()).c_str(),
                                 InternalName(library.c_str()).c_str()));

    // Shown before the library is loaded: string 1 and the icon are the program's own.
    HMODULE self = LoadLibraryExA(program.c_str(), NULL, LOAD_LIBRARY_AS_DATAFILE);
    // Loaded as a data file, the program is mapped for its resources without running its entry
    // point.
    ASSERT_NE(self, (HMODULE)NULL);
    char text[256] = "";
    EXPECT_GT(LoadStringA(self, 1, text, sizeof text), 0);
    // An icon number names the icon group, which in turn refers to the single images, so the group
    // is what must exist.
    EXPECT_NE(FindResourceA(self, MAKEINTRESOURCEA(128), (LPCSTR)RT_GROUP_ICON), (HRSRC)NULL);
    FreeLibrary(self);
}

} // namespace
