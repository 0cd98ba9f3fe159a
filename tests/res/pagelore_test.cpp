// Pagelore.dll: conversions between code pages into a destination of a known size, never
// past it, cut after the last whole character.
#include <gtest/gtest.h>
#include <windows.h>
#include <string.h>
#include <string>

#include "VnResource.h"

namespace {

typedef int(WINAPI* TranCodePageFn)(LPCSTR, LPSTR, int, UINT, UINT);
typedef int(WINAPI* TranDatCodePageFn)(const BYTE*, int, LPSTR, int, UINT, UINT);
typedef int(WINAPI* TranStrCodePageFn)(LPCSTR, LPSTR, UINT, UINT, UINT);

const char kZhongWenGbk[] = "\xD6\xD0\xCE\xC4";                 // 中文 in code page 936
const char kZhongWenUtf8[] = "\xE4\xB8\xAD\xE6\x96\x87";       // 中文 in UTF-8

// GetProcAddress's result as the entry's own type (through the generic function type).
template <class F> F Entry(HMODULE lib, const char* name)
{
    return reinterpret_cast<F>(reinterpret_cast<void (*)()>(GetProcAddress(lib, name)));
}

class Pagelore : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        char folder[MAX_PATH] = "";
        GetProgramFolder(folder, sizeof folder);
        s_path = std::string(folder) + "\\Pagelore.dll";
        s_lib = LoadSiblingLibrary("Pagelore.dll");
        if (s_lib) {
            s_tran = Entry<TranCodePageFn>(s_lib, "TranCodePage");
            s_dat = Entry<TranDatCodePageFn>(s_lib, "TranDatCodePage");
            s_str = Entry<TranStrCodePageFn>(s_lib, "TranStrCodePage");
        }
    }
    static void TearDownTestSuite() { FreeLibrary(s_lib); }
    void SetUp() override { ASSERT_TRUE(s_tran && s_dat && s_str) << "Pagelore.dll entries"; }

    static std::string s_path;
    static HMODULE s_lib;
    static TranCodePageFn s_tran;
    static TranDatCodePageFn s_dat;
    static TranStrCodePageFn s_str;
};
std::string Pagelore::s_path;
HMODULE Pagelore::s_lib = NULL;
TranCodePageFn Pagelore::s_tran = NULL;
TranDatCodePageFn Pagelore::s_dat = NULL;
TranStrCodePageFn Pagelore::s_str = NULL;

TEST_F(Pagelore, ConvertsIntoTheGivenSizeAndCutsAtACharacter)
{
    static const struct { int size; const char* expected; } rows[] = {
        {64, "\xE4\xB8\xAD\xE6\x96\x87" "ab"},
        {9, "\xE4\xB8\xAD\xE6\x96\x87" "ab"},   // exactly fits with its NUL
        {8, "\xE4\xB8\xAD\xE6\x96\x87" "a"},
        {7, "\xE4\xB8\xAD\xE6\x96\x87"},
        {6, "\xE4\xB8\xAD"},                     // never half of 文
        {4, "\xE4\xB8\xAD"},
        {3, ""},
        {1, ""},
    };
    std::string src = std::string(kZhongWenGbk) + "ab";
    for (const auto& row : rows) {
        SCOPED_TRACE("size " + std::to_string(row.size));
        char buf[80];
        memset(buf, 'Z', sizeof buf);
        int n = s_tran(src.c_str(), buf, row.size, 936, CP_UTF8);
        EXPECT_STREQ(buf, row.expected);
        EXPECT_EQ(n, (int)strlen(row.expected));
        for (int i = row.size; i < (int)sizeof buf; ++i)
            ASSERT_EQ(buf[i], 'Z') << "written past the size at " << i;
    }
}

TEST_F(Pagelore, StringConversionKeepsToTheSourceSize)
{
    // GBK to UTF-8 grows: 中文 (4 bytes) leaves room for 中 only (3 bytes + NUL).
    char buf[16];
    memset(buf, 'Z', sizeof buf);
    EXPECT_EQ(s_str(kZhongWenGbk, buf, 936, CP_UTF8, 0x5F5F), 3);
    EXPECT_STREQ(buf, "\xE4\xB8\xAD");
    EXPECT_EQ(buf[5], 'Z');

    // UTF-8 to GBK shrinks, in place.
    strcpy(buf, kZhongWenUtf8);
    EXPECT_EQ(s_str(buf, buf, CP_UTF8, 936, 0x5F5F), 4);
    EXPECT_STREQ(buf, kZhongWenGbk);
}

TEST_F(Pagelore, MissingCharactersBecomeTheDefaultCharacter)
{
    // Hangul has no place in code page 936.
    char buf[32];
    strcpy(buf, "a\xED\x95\x9C" "b");  // a 한 b in UTF-8
    EXPECT_EQ(s_str(buf, buf, CP_UTF8, 936, 0x5F5F), 3);
    EXPECT_STREQ(buf, "a_b");
}

TEST_F(Pagelore, DataConversionTakesACount)
{
    const BYTE src[] = {0xD6, 0xD0, 0xCE, 0xC4, 'x'};
    char buf[16];
    EXPECT_EQ(s_dat(src, 2, buf, sizeof buf, 936, CP_UTF8), 3);
    EXPECT_STREQ(buf, "\xE4\xB8\xAD");
    EXPECT_EQ(s_dat(src, 0, buf, sizeof buf, 936, CP_UTF8), 0);
    EXPECT_STREQ(buf, "");
}

TEST_F(Pagelore, RefusesBadArguments)
{
    char buf[8] = "keep";
    EXPECT_EQ(s_tran("abc", buf, 0, 936, CP_UTF8), -1);
    EXPECT_STREQ(buf, "keep");
    EXPECT_EQ(s_tran(NULL, buf, sizeof buf, 936, CP_UTF8), -1);
    EXPECT_EQ(s_tran("abc", NULL, 8, 936, CP_UTF8), -1);
    EXPECT_EQ(s_tran("abc", buf, sizeof buf, 12345, CP_UTF8), -1);
    EXPECT_STREQ(buf, "");
    EXPECT_EQ(s_str(NULL, buf, 936, CP_UTF8, 0x5F5F), -1);
}

TEST_F(Pagelore, CarriesAVersion)
{
    DWORD unused = 0;
    EXPECT_GT(GetFileVersionInfoSizeA(s_path.c_str(), &unused), 0u);
}

} // namespace
