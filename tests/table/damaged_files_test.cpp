// The real client (Tessavune.exe) in a program folder of its own where one file it cannot do
// without is damaged: it shows a box that names the file before the table closes, and ends
// with a failure code once the box is answered.
#include <windows.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tvkit/Client.h"
#include "tvkit/Files.h"
#include "tvkit/Pixels.h"

namespace {

enum Damage
{
    kCutInHalf,     // the second half of the file is gone
    kFlip200Bytes,  // 200 bytes spread over the file are inverted
};

struct DamagedFile
{
    const char* name;      // the case
    const char* file;      // the damaged file, in the program folder
    Damage damage;
    const char* boxNames;  // what the box's text must hold
};

const DamagedFile kCases[] = {
    {"skin_cut", "skin.vnr", kCutInHalf, "skin.vnr"},
    {"skin_flipped", "skin.vnr", kFlip200Bytes, "skin.vnr"},
    {"resources_cut", "Tessavune_Res.dll", kCutInHalf, "Tessavune_Res.dll"},
};

// What the client loads from its own folder; the controls and the theme come from the
// registered controls' folder.
const char* const kProgramFiles[] = {"Tessavune.exe", "Tessavune_Res.dll", "Pagelore.dll", "VnCompress.dll",
                                     "VnGIFTGA.dll",  "VnJPG.dll",         "VnPNG.dll",    "skin.vnr"};

bool ReadAll(const std::string& path, std::string* out)
{
    HANDLE f = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, NULL, OPEN_EXISTING, 0, NULL);
    if (f == INVALID_HANDLE_VALUE)
        return false;
    DWORD size = GetFileSize(f, NULL), got = 0;
    out->assign(size, 0);
    BOOL ok = size == 0 || ReadFile(f, &(*out)[0], size, &got, NULL);
    CloseHandle(f);
    return ok && got == size;
}

bool WriteAll(const std::string& path, const std::string& bytes)
{
    HANDLE f = CreateFileA(path.c_str(), GENERIC_WRITE, 0, NULL, CREATE_ALWAYS, 0, NULL);
    if (f == INVALID_HANDLE_VALUE)
        return false;
    DWORD put = 0;
    BOOL ok = WriteFile(f, bytes.data(), (DWORD)bytes.size(), &put, NULL);
    CloseHandle(f);
    return ok && put == bytes.size();
}

// The folder's files as built, then the one file damaged.
bool MakeFolder(const DamagedFile& c, std::string* folder)
{
    const std::string bin = tvkit::ProgramFolder();
    *folder = std::string("damaged_") + c.name + "\\";
    CreateDirectoryA((bin + *folder).c_str(), NULL);
    for (const char* f : kProgramFiles)
        if (!CopyFileA((bin + f).c_str(), (bin + *folder + f).c_str(), FALSE))
            return false;
    std::string bytes;
    if (!ReadAll(bin + c.file, &bytes) || bytes.size() < 400)
        return false;
    if (c.damage == kCutInHalf) {
        bytes.resize(bytes.size() / 2);
    } else {
        for (size_t i = 0; i < 200; i++)
            bytes[bytes.size() / 2 / 200 * i + bytes.size() / 4] ^= 0xFF;
    }
    return WriteAll(bin + *folder + c.file, bytes);
}

struct TextSearch
{
    std::string text;
};

BOOL CALLBACK AddText(HWND hWnd, LPARAM lParam)
{
    char buf[512];
    if (GetWindowTextA(hWnd, buf, sizeof buf) > 0)
        reinterpret_cast<TextSearch*>(lParam)->text += std::string(buf) + "\n";
    return TRUE;
}

// The texts of the window and of its controls, one a line.
std::string TextsOf(HWND hWnd)
{
    TextSearch s;
    AddText(hWnd, reinterpret_cast<LPARAM>(&s));
    EnumChildWindows(hWnd, AddText, reinterpret_cast<LPARAM>(&s));
    return s.text;
}

TEST(DamagedFiles, TheClientNamesTheFileInABoxAndEndsWithAFailureCode)
{
    for (const DamagedFile& c : kCases) {
        SCOPED_TRACE(c.name);
        std::string folder;
        ASSERT_TRUE(MakeFolder(c, &folder));
        PROCESS_INFORMATION pi;
        ASSERT_TRUE(tvkit::StartClient(false, false, {}, &pi, (folder + "Tessavune.exe").c_str()));
        HWND box = tvkit::WaitForWindow(pi.dwProcessId, 20000, [&](HWND h) {
            return TextsOf(h).find(c.boxNames) != std::string::npos;
        });
        EXPECT_TRUE(box != NULL) << "no box names " << c.boxNames;
        if (box) {
            Sleep(300);  // its first paint
            tvkit::SavePicture(tvkit::WindowPixels(box), (std::string("damaged_") + c.name + ".bmp").c_str());
            // The box holds the process until it is answered.
            EXPECT_EQ(WAIT_TIMEOUT, WaitForSingleObject(pi.hProcess, 500));
            PostMessageA(box, WM_COMMAND, IDOK, 0);
        }
        DWORD code = STILL_ACTIVE;
        EXPECT_EQ(WAIT_OBJECT_0, WaitForSingleObject(pi.hProcess, 15000));
        GetExitCodeProcess(pi.hProcess, &code);
        EXPECT_NE(0u, code);
        EXPECT_NE((DWORD)STILL_ACTIVE, code);
        tvkit::FinishProcess(pi, 0);
    }
}

}  // namespace
