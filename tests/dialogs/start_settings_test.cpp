// What the game's dialogs store is what the game reads at its next start: the choices are
// made in the dialogs with the game's own profile, then the client (TvTable.exe, stand-alone)
// starts and reports the settings it read. The profile is put back afterwards.
#include <gtest/gtest.h>

#include <afxwin.h>

#include <string>

#include "GifAnim.h"
#include "PetDlg.h"
#include "dialogs_test_util.h"
#include "tvkit/Client.h"
#include "tvkit/Files.h"
#include "ui_win_helpers.h"

namespace {

const char kGameKey[] = "Corvantine\\Game";

// Starts the stand-alone client and returns the settings it read at start-up.
std::string SettingsAtNextStart()
{
    std::string dump = tvkit::ProgramFolder() + "dialogs_settings_dump.txt";
    DeleteFileA(dump.c_str());
    SetEnvironmentVariableA("TV_SETTINGS_DUMP", dump.c_str());
    PROCESS_INFORMATION pi = {};
    bool started = tvkit::StartClient(false, false, {}, &pi);
    SetEnvironmentVariableA("TV_SETTINGS_DUMP", NULL);
    if (!started)
        return "not started";
    // The settings are read before the table window opens; the client is not needed after.
    std::string text;
    for (DWORD start = GetTickCount(); GetTickCount() - start < 20000 && (text.find("keys") == std::string::npos || text.back() != '\n');
         Sleep(100))
        text = tvkit::ReadTextFile(dump);
    tvkit::FinishProcess(pi, 0);
    DeleteFileA(dump.c_str());
    return text;
}

// Runs a dialog modally, clicking the buttons given once it shows; its result.
INT_PTR RunModal(CDialog& dlg, std::initializer_list<int> clicks)
{
    std::vector<int> left(clicks);
    uitest::Driver driver([&]() {
        if (!dlg.m_hWnd || !dlg.IsWindowVisible())
            return true;
        if (left.empty())
            return false;
        ::SendMessageA(::GetDlgItem(dlg.m_hWnd, left.front()), BM_CLICK, 0, 0);
        left.erase(left.begin());
        return true;
    });
    INT_PTR r = dlg.DoModal();
    EXPECT_FALSE(driver.TimedOut());
    return r;
}

class NextStart : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        ASSERT_TRUE(dlgtest::SetUpDialogs());
        dlgtest::UseProfile(kGameKey);
    }
    dlgtest::ProfileSnapshot saved{kGameKey};
    dlgtest::Table table{420, 80, 500, 400};
};

TEST_F(NextStart, TheChosenPetIsThePetOfTheNextStart)
{
    CGifAnim anims[3];
    CGifAnim* pets[3];
    for (int p = 0; p < 3; ++p) {
        std::string path = tvkit::ProgramFolder() + "Skin\\pet" + std::to_string(p + 1) + "_0.gif";
        ASSERT_EQ(anims[p].LoadFromFile(path.c_str()), 1);
        pets[p] = &anims[p];
    }
    for (int pet : {3, 1}) {
        SCOPED_TRACE(pet);
        CPetDlg dlg(2, &table, pets);
        ASSERT_EQ(RunModal(dlg, {pet == 3 ? IDC_PET_NEXT : IDC_PET_PREV, IDC_PET_OK}), IDOK);
        std::string settings = SettingsAtNextStart();
        EXPECT_EQ(settings.substr(0, 6), "pet " + std::to_string(pet) + "\n") << settings;
    }
}

}  // namespace
