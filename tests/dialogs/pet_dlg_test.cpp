// The pet dialog under Wine with the default theme and the default skin's pet animations:
// the pet shown at opening, previous and next at both ends, the three pets animating on their
// blue box under the name, and OK storing the choice in the profile while Cancel stores
// nothing (pet_dialog.bmp is its picture from the screen).
#include <gtest/gtest.h>

#include <afxwin.h>

#include <memory>
#include <string>

#include "GifAnim.h"
#include "PetDlg.h"
#include "dialogs_test_util.h"
#include "tvkit/Client.h"
#include "tvkit/Files.h"
#include "tvkit/Pixels.h"
#include "ui_win_helpers.h"

namespace {

// The helpers put this between Software and Tessavune, so the tests' values lie under
// HKCU\Software\Corvantine\GameDialogsTest\Tessavune.
const char kProfileKey[] = "Corvantine\\GameDialogsTest";

class PetDialog : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        ASSERT_TRUE(dlgtest::SetUpDialogs());
        dlgtest::UseProfile(kProfileKey);
        for (int p = 0; p < 3; ++p) {
            s_anims[p].reset(new CGifAnim);
            // Files are numbered from 1 and the array from 0: p = 0 loads pet1_0.gif and p = 2
            // loads pet3_0.gif.
            std::string path = tvkit::ProgramFolder() + "Skin\\pet" + std::to_string(p + 1) + "_0.gif";
            ASSERT_EQ(s_anims[p]->LoadFromFile(path.c_str()), 1) << path;
            // The animation test waits for the frame number to change, which needs at least two
            // frames.
            ASSERT_GT(s_anims[p]->m_nFrames, 1) << path;
        }
    }
    static void TearDownTestSuite()
    {
        dlgtest::DeleteProfile(kProfileKey);
        for (auto& a : s_anims)
            a.reset();
    }
    // Each test starts without stored values, so finding CURRENTPET absent proves that nothing was
    // written during that test.
    void SetUp() override { dlgtest::DeleteProfile(kProfileKey); }

    static CGifAnim* const* Pets()
    {
        // Static, so the array handed to a dialog outlives this call. The animations stay owned by
        // s_anims, and the dialogs get plain pointers.
        static CGifAnim* pets[3];
        for (int p = 0; p < 3; ++p)
            pets[p] = s_anims[p].get();
        return pets;
    }

    // A modeless dialog over the stand-in table.
    std::unique_ptr<CPetDlg> Open(int pet)
    {
        // The caller gets a live window and ends it with DestroyWindow before the pointer goes out
        // of scope.
        std::unique_ptr<CPetDlg> dlg(new CPetDlg(pet, &table, Pets()));
        EXPECT_TRUE(dlg->Create(IDD_PET_DIALOG, &table));
        dlg->SetWindowPos(NULL, 460, 120, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        dlg->ShowWindow(SW_SHOWNOACTIVATE);
        uitest::Pump(50);
        return dlg;
    }
    // The command goes straight to the dialog and not through the button, so a disabled Previous
    // or Next does not hold it back. The walk past both ends depends on this.
    static void Command(CPetDlg& dlg, int id) { dlg.SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), 0); }
    static std::wstring Name(CPetDlg& dlg) { return uitest::WindowTextW(dlg.m_name.m_hWnd); }
    // Pets 1 to 3 have their names in resource strings 2 to 4.
    static std::wstring PetName(int pet) { return uitest::Wide(tvkit::ResourceString(1 + pet).c_str()); }

    dlgtest::Table table{420, 80, 500, 400};
    static std::unique_ptr<CGifAnim> s_anims[3];
};
std::unique_ptr<CGifAnim> PetDialog::s_anims[3];

TEST_F(PetDialog, OpensOnThePetGivenAndOnPetOneForAnyOther)
{
    // Anything outside 1 to 3 must fall back to pet 1, with Previous disabled as for a real pet 1.
    static const struct { int given, shown; bool prev, next; } rows[] = {
        {1, 1, false, true}, {2, 2, true, true}, {3, 3, true, false},
        {0, 1, false, true}, {5, 1, false, true}, {-1, 1, false, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.given);
        auto dlg = Open(row.given);
        EXPECT_EQ(dlg->GetPet(), row.shown);
        EXPECT_EQ(Name(*dlg), PetName(row.shown));
        // The double negation turns the Windows BOOL into a bool that can be compared with the
        // table.
        EXPECT_EQ(!!dlg->m_prev.IsWindowEnabled(), row.prev);
        EXPECT_EQ(!!dlg->m_next.IsWindowEnabled(), row.next);
        dlg->DestroyWindow();
    }
}

TEST_F(PetDialog, PreviousAndNextWalkThePetsAndStopAtTheEnds)
{
    auto dlg = Open(1);
    // One dialog goes through all rows, so each starts from the pet the row before left: 1, 1, 2,
    // 3, 3, 2, 1. The order of the rows matters.
    static const struct { int command, pet; bool prev, next; } steps[] = {
        {IDC_PET_PREV, 1, false, true},   // nothing before pet 1
        {IDC_PET_NEXT, 2, true, true},
        {IDC_PET_NEXT, 3, true, false},
        {IDC_PET_NEXT, 3, true, false},   // nothing after pet 3
        {IDC_PET_PREV, 2, true, true},
        {IDC_PET_PREV, 1, false, true},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(testing::Message() << "to pet " << step.pet);
        Command(*dlg, step.command);
        EXPECT_EQ(dlg->GetPet(), step.pet);
        EXPECT_EQ(Name(*dlg), PetName(step.pet));
        EXPECT_EQ(!!dlg->m_prev.IsWindowEnabled(), step.prev);
        EXPECT_EQ(!!dlg->m_next.IsWindowEnabled(), step.next);
        // No message loop runs between the command and this check, so the frame is read as the
        // command left it.
        EXPECT_EQ(dlg->GetFrame(), 0);
    }
    dlg->DestroyWindow();
}

TEST_F(PetDialog, EachPetAnimatesOnItsBlueBoxCentredOverTheName)
{
    auto dlg = Open(1);
    // The box: the largest pet plus one pixel, from y 20, centred on the name's centre.
    CRect name;
    // GetWindowRect gives screen coordinates, while GetBox and GetAnimOrigin are compared in the
    // dialog's client coordinates.
    dlg->m_name.GetWindowRect(&name);
    dlg->ScreenToClient(&name);
    int w = 0, h = 0;
    for (int p = 0; p < 3; ++p) {
        // Width and height are maximised separately, as the widest pet need not be the tallest:
        // 40x50 and 60x30 would give 60x50 and a box of 61x51.
        w = std::max(w, s_anims[p]->m_nWidth);
        h = std::max(h, s_anims[p]->m_nHeight);
    }
    CRect box = dlg->GetBox();
    // The extra pixel leaves the last column and row free of even the largest pet, and the blue
    // corner check further down reads exactly that corner.
    EXPECT_EQ(box.Width(), w + 1);
    EXPECT_EQ(box.Height(), h + 1);
    EXPECT_EQ(box.top, PET_TOP);
    EXPECT_LE(abs(box.CenterPoint().x - name.CenterPoint().x), 1);
    EXPECT_LT(box.bottom, name.top);

    for (int pet = 1; pet <= 3; ++pet) {
        SCOPED_TRACE(pet);
        // The dialog opened on pet 1, so the first round sends nothing and the others move on by
        // one.
        if (pet > 1)
            Command(*dlg, IDC_PET_NEXT);
        ASSERT_EQ(dlg->GetPet(), pet);
        CGifAnim* anim = s_anims[pet - 1].get();
        CPoint at = dlg->GetAnimOrigin();
        // The halves are integer divisions and must round as the dialog does: a pet 30 high in a
        // box 51 high starts (51 - 30) / 2 = 10 below PET_TOP.
        EXPECT_EQ(at.x, name.CenterPoint().x - anim->m_nWidth / 2);
        EXPECT_EQ(at.y, PET_TOP + (box.Height() - anim->m_nHeight) / 2);
        // Two different frames, each drawn where the animation stands.
        tvkit::Picture first, second;
        int firstFrame = -1;
        DWORD start = GetTickCount();
        // The unsigned difference stays right even when the tick count wraps around to zero.
        while (GetTickCount() - start < 5000) {
            uitest::Pump(10);
            int f = dlg->GetFrame();
            // The first frame seen is the reference, whatever its number. The second picture is
            // taken as soon as another number shows, and without one within five seconds it stays
            // empty and the assertion after the loop fails.
            if (firstFrame < 0) {
                firstFrame = f;
                first = tvkit::PrintClient(dlg->m_hWnd);
            } else if (f != firstFrame) {
                second = tvkit::PrintClient(dlg->m_hWnd);
                break;
            }
        }
        ASSERT_GT(second.width, 0) << "the frame never changed";
        int changed = 0;
        for (int y = at.y; y < at.y + anim->m_nHeight; ++y)
            for (int x = at.x; x < at.x + anim->m_nWidth; ++x)
                changed += first.At(x, y) != second.At(x, y);
        EXPECT_GT(changed, 20);
        // Outside the animation the box is pure blue.
        EXPECT_EQ(second.At(box.right - 1, box.bottom - 1) & 0xF8F8F8, 0x0000F8u);
    }
    // WindowPixels takes the picture from the screen, so the dialog is shown and given time to
    // paint first.
    dlg->ShowWindow(SW_SHOWNOACTIVATE);
    uitest::Pump(200);
    tvkit::SavePicture(tvkit::WindowPixels(dlg->m_hWnd), "pet_dialog.bmp");
    dlg->DestroyWindow();
}

using dlgtest::RunClicks;

// Opened modally, the dialog lies centred over its table, wherever the table stands.
TEST_F(PetDialog, OpensCentredOverItsTable)
{
    // The two tables have centres far apart, (670, 280) and (360, 510), so a dialog placed at a
    // fixed spot or at the screen's centre could not pass for both.
    dlgtest::Table elsewhere(40, 300, 640, 420);
    for (CWnd* owner : {static_cast<CWnd*>(&table), static_cast<CWnd*>(&elsewhere)}) {
        CPetDlg dlg(2, owner, Pets());
        CRect o, d;
        owner->GetWindowRect(&o);
        uitest::Driver driver([&]() {
            if (!dlg.m_hWnd || !dlg.IsWindowVisible())
                return true;
            // The rectangle has to be read before Cancel, since the window no longer exists once
            // DoModal returns.
            dlg.GetWindowRect(&d);
            Command(dlg, IDC_PET_CANCEL);
            return false;
        });
        EXPECT_EQ(dlg.DoModal(), IDCANCEL);
        ASSERT_FALSE(driver.TimedOut());
        SCOPED_TRACE(testing::Message() << "table at " << o.left << "," << o.top << ", dialog at " << d.left << "," << d.top);
        EXPECT_LE(abs(d.CenterPoint().x - o.CenterPoint().x), 1);
        EXPECT_LE(abs(d.CenterPoint().y - o.CenterPoint().y), 1);
    }
}

TEST_F(PetDialog, OKStoresTheChoiceAndCancelStoresNothing)
{
    DWORD stored = 0;
    {
        CPetDlg dlg(1, &table, Pets());
        // The choice goes 1, 2, 3, 2 before Cancel, so it differs from the opening pet and a
        // wrongly stored value would show.
        EXPECT_EQ(RunClicks(dlg, {IDC_PET_NEXT, IDC_PET_NEXT, IDC_PET_PREV, IDC_PET_CANCEL}), IDCANCEL);
        EXPECT_FALSE(dlgtest::ProfileValue(kProfileKey, "PET", "CURRENTPET", &stored));
    }
    {
        CPetDlg dlg(1, &table, Pets());
        EXPECT_EQ(RunClicks(dlg, {IDC_PET_NEXT, IDC_PET_NEXT, IDC_PET_OK}), IDOK);
        // The dialog object outlives its window, so the choice can still be read after DoModal.
        EXPECT_EQ(dlg.GetPet(), 3);
        ASSERT_TRUE(dlgtest::ProfileValue(kProfileKey, "PET", "CURRENTPET", &stored));
        EXPECT_EQ(stored, 3u);
    }
    {
        CPetDlg dlg(3, &table, Pets());
        // This relies on the 3 stored by the block before: the dialog moves to pet 2, and after
        // Cancel the profile must still hold 3.
        EXPECT_EQ(RunClicks(dlg, {IDC_PET_PREV, IDC_PET_CANCEL}), IDCANCEL);
        ASSERT_TRUE(dlgtest::ProfileValue(kProfileKey, "PET", "CURRENTPET", &stored));
        EXPECT_EQ(stored, 3u);
    }
}

}  // namespace
