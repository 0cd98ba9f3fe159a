// Checks the build settings that other code relies on: code page 936 literals, the
// fixed-width base types, and (on Windows) the ANSI code page the tests run under.
#include <gtest/gtest.h>
#include <cstring>
#include "vntypes.h"
#ifdef _WIN32
#include <windows.h>
#endif

TEST(Toolchain, ChineseLiteralsAreCodePage936)
{
    const char* text = "宋体";
    ASSERT_EQ(strlen(text), 4u);
    EXPECT_EQ((unsigned char)text[0], 0xCB);
    EXPECT_EQ((unsigned char)text[1], 0xCE);
    EXPECT_EQ((unsigned char)text[2], 0xCC);
    EXPECT_EQ((unsigned char)text[3], 0xE5);
}

TEST(Toolchain, BaseTypeWidths)
{
    EXPECT_EQ(sizeof(DWORD), 4u);
    EXPECT_EQ(sizeof(WORD), 2u);
    EXPECT_EQ(sizeof(LONG), 4u);
    EXPECT_EQ(sizeof(RECT), 16u);
    EXPECT_EQ(RGB(1, 2, 3), 0x030201u);
}

#ifdef _WIN32
TEST(Toolchain, RunsUnderCodePage936)
{
    EXPECT_EQ(GetACP(), 936u);
    WCHAR wide[4] = {};
    ASSERT_EQ(MultiByteToWideChar(CP_ACP, 0, "宋体", -1, wide, 4), 3);
    EXPECT_EQ(wide[0], 0x5B8B);
    EXPECT_EQ(wide[1], 0x4F53);
}

TEST(Toolchain, SseDoubleArithmetic)
{
    // x87 extended precision would round this differently from SSE.
    volatile double a = 1e16, b = 1.0;
    volatile double c = (a + b) - a;
    EXPECT_EQ(c, 0.0);
    EXPECT_EQ(sizeof(void*), 4u);
}
#endif
