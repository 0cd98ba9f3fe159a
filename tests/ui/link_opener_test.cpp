// The one link opener: what reaches the shell, through the seam that stands in for it.
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "VnLinkOpener.h"

namespace {

// Puts a recorder in place of the shell call, so a test sees which string VnOpenLink hands over.
// g_opened collects the strings and g_shellResult is the recorder's answer; the fixture resets
// both before each test and puts the earlier function back afterwards.
std::vector<std::string> g_opened;
BOOL g_shellResult = TRUE;

BOOL RecordOpen(LPCSTR url)
{
    g_opened.push_back(url);
    return g_shellResult;
}

class LinkOpener : public ::testing::Test
{
protected:
    void SetUp() override
    {
        g_opened.clear();
        g_shellResult = TRUE;
        m_old = VnSetShellOpen(RecordOpen);
    }
    void TearDown() override { VnSetShellOpen(m_old); }
    VnShellOpenFn m_old = NULL;
};

TEST_F(LinkOpener, OnlyWebAddressesReachTheShell)
{
    struct Row { const char* address; const char* opened; } rows[] = {
        {"http://a.cn/x", "http://a.cn/x"},
        {"https://a.cn/", "https://a.cn/"},
        {"www.a.cn", "http://www.a.cn"},
        {"notepad.exe", NULL},
        {"C:\\Windows\\system32\\calc.exe", NULL},
        {"file:///C:/boot.ini", NULL},
        {"\\\\host\\share\\setup.exe", NULL},
        {"cmd /c del x", NULL},
        {"ftp://a.cn/", NULL},
        {"http://a.cn/\"x", NULL},
        {"http://a.cn/\nx", NULL},
        {"", NULL},
        {NULL, NULL},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.address ? r.address : "(null)");
        g_opened.clear();
        EXPECT_EQ(VnOpenLink(r.address), r.opened != NULL);
        if (r.opened) {
            ASSERT_EQ(g_opened.size(), 1u);
            EXPECT_EQ(g_opened[0], r.opened);
        } else {
            EXPECT_TRUE(g_opened.empty());
        }
    }
}

TEST_F(LinkOpener, ShellFailureIsReported)
{
    g_shellResult = FALSE;
    EXPECT_FALSE(VnOpenLink("http://a.cn"));
    // One recorded call shows that FALSE came from the shell, not from a refused address.
    EXPECT_EQ(g_opened.size(), 1u);
}

TEST_F(LinkOpener, SeamIsPutBackByNull)
{
    EXPECT_EQ(VnSetShellOpen(NULL), (VnShellOpenFn)RecordOpen);
    // After NULL the installed function is neither NULL nor the recorder, and this exchange brings
    // it out.
    VnShellOpenFn shell = VnSetShellOpen(RecordOpen);
    EXPECT_NE(shell, (VnShellOpenFn)RecordOpen);
    EXPECT_NE(shell, (VnShellOpenFn)NULL);
}

}  // namespace
