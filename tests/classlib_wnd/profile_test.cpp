// Profile settings: with a registry key they live under
// HKCU\Software\<key>\<profile>\<section>, the profile being the application's name; values of
// the wrong type read as the default; strings, numbers and binary data round-trip.
#include "afx_test_app.h"
#include "wnd_test_util.h"

namespace {

// Must stay the first component of kTestKey: TearDown deletes this one key and relies on
// everything the tests wrote lying beneath it.
const char kTestRoot[] = "TessavuneClasslibTest";          // under HKCU\Software
const char kTestKey[] = "TessavuneClasslibTest\\Profiles";  // given to SetRegistryKey

// Deletes depth first, because RegDeleteKey refuses a key that still has subkeys. Index 0 is asked
// for each time, since removing a child moves the next one up. A key that does not exist is
// silently skipped.
void DeleteTree(HKEY hParent, const char* name) {
  HKEY hKey;
  if (::RegOpenKeyExA(hParent, name, 0, KEY_ALL_ACCESS, &hKey) != ERROR_SUCCESS) return;
  char child[256];
  while (::RegEnumKeyA(hKey, 0, child, sizeof child) == ERROR_SUCCESS) DeleteTree(hKey, child);
  ::RegCloseKey(hKey);
  ::RegDeleteKeyA(hParent, name);
}

// Points the shared application object at a registry key of the tests' own and puts its former
// settings back afterwards, so other tests see no change.
class ProfileTest : public testing::Test {
 protected:
  void SetUp() override {
    app = AfxGetTestApp();
    ASSERT_NE(nullptr, app);
    savedKey = app->m_pszRegistryKey;
    savedProfile = app->m_pszProfileName;
    // The old pointers are saved and then cleared, so SetRegistryKey starts from an empty state
    // and the saved strings stay intact for TearDown.
    app->m_pszRegistryKey = nullptr;
    app->m_pszProfileName = nullptr;
    app->SetRegistryKey(kTestKey);
  }
  void TearDown() override {
    HKEY hSoft;
    if (::RegOpenKeyExA(HKEY_CURRENT_USER, "Software", 0, KEY_ALL_ACCESS, &hSoft) == ERROR_SUCCESS) {
      DeleteTree(hSoft, kTestRoot);
      ::RegCloseKey(hSoft);
    }
    // These are the strings that SetRegistryKey allocated for this test. They are freed before the
    // saved pointers overwrite them, and the saved strings themselves are not freed.
    free(const_cast<char*>(app->m_pszRegistryKey));
    free(const_cast<char*>(app->m_pszProfileName));
    app->m_pszRegistryKey = savedKey;
    app->m_pszProfileName = savedProfile;
  }
  // The section's key opened directly, to see where the values went.
  HKEY OpenSection(const char* section) {
    CString path;
    path.Format("Software\\%s\\%s\\%s", kTestKey, static_cast<LPCSTR>(app->m_pszAppName), section);
    HKEY hKey = nullptr;
    ::RegOpenKeyExA(HKEY_CURRENT_USER, path, 0, KEY_READ | KEY_WRITE, &hKey);
    return hKey;
  }
  CTestWinApp* app = nullptr;
  LPCTSTR savedKey = nullptr;
  LPCTSTR savedProfile = nullptr;
};

TEST_F(ProfileTest, ProfileNameIsTheApplicationName) {
  EXPECT_STREQ(kTestKey, app->m_pszRegistryKey);
  EXPECT_STREQ(app->m_pszAppName, app->m_pszProfileName);
}

TEST_F(ProfileTest, NumbersAndStringsRoundTripUnderTheSectionKey) {
  EXPECT_EQ(37u, app->GetProfileInt("KEYBOARD", "Left", 37)) << "missing value: the default";
  EXPECT_STREQ("dflt", app->GetProfileString("SOUND", "Name", "dflt"));
  ASSERT_TRUE(app->WriteProfileInt("KEYBOARD", "Left", 65));
  ASSERT_TRUE(app->WriteProfileInt("KEYBOARD", "Neg", -5));
  // Bytes above 0x7F have to come back unchanged; the space after them also ends the last hex
  // escape.
  ASSERT_TRUE(app->WriteProfileString("SOUND", "Name", "\xD6\xD0\xCE\xC4 wave"));
  EXPECT_EQ(65u, app->GetProfileInt("KEYBOARD", "Left", 37));
  // A negative number is kept as its 32-bit pattern: -5 reads back as the unsigned value
  // 4294967291.
  EXPECT_EQ(static_cast<UINT>(-5), app->GetProfileInt("KEYBOARD", "Neg", 0));
  EXPECT_STREQ("\xD6\xD0\xCE\xC4 wave", app->GetProfileString("SOUND", "Name", "dflt"));

  // Reading the value through the registry API checks the location and type, which a matching pair
  // of write and read calls would not reveal.
  HKEY hKey = OpenSection("KEYBOARD");
  ASSERT_NE(nullptr, hKey) << "values live under Software\\<key>\\<profile>\\<section>";
  DWORD value = 0, type = 0, size = sizeof value;
  EXPECT_EQ(ERROR_SUCCESS, ::RegQueryValueExA(hKey, "Left", nullptr, &type,
                                              reinterpret_cast<BYTE*>(&value), &size));
  EXPECT_EQ(static_cast<DWORD>(REG_DWORD), type);
  EXPECT_EQ(65u, value);
  ::RegCloseKey(hKey);

  // Removing a value and a whole section.
  ASSERT_TRUE(app->WriteProfileString("SOUND", "Name", nullptr));
  // The new default shows that the value is really missing, as neither the old text nor the
  // earlier default could produce it.
  EXPECT_STREQ("gone", app->GetProfileString("SOUND", "Name", "gone"));
  // A null entry name removes the whole section, so Left falls back from 65 to 37.
  ASSERT_TRUE(app->WriteProfileString("KEYBOARD", nullptr, nullptr));
  EXPECT_EQ(37u, app->GetProfileInt("KEYBOARD", "Left", 37));
}

TEST_F(ProfileTest, ValuesOfAnotherTypeReadAsTheDefault) {
  HKEY hKey = app->GetSectionKey("PET");
  ASSERT_NE(nullptr, hKey);
  // The text and the short binary value both hold a 7, so a reader that converted them would
  // return 7 and not the default 2.
  const char text[] = "7";
  ::RegSetValueExA(hKey, "CURRENTPET", 0, REG_SZ, reinterpret_cast<const BYTE*>(text), sizeof text);
  // Two bytes of binary data are neither the type nor the size of a stored number.
  const BYTE word[2] = {7, 0};
  ::RegSetValueExA(hKey, "Short", 0, REG_BINARY, word, sizeof word);
  DWORD number = 7;
  ::RegSetValueExA(hKey, "Number", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&number), sizeof number);
  // A string stored without its terminating NUL still reads whole.
  ::RegSetValueExA(hKey, "Unterminated", 0, REG_SZ, reinterpret_cast<const BYTE*>("abc"), 3);
  ::RegCloseKey(hKey);

  EXPECT_EQ(2u, app->GetProfileInt("PET", "CURRENTPET", 2));
  EXPECT_EQ(2u, app->GetProfileInt("PET", "Short", 2));
  EXPECT_STREQ("d", app->GetProfileString("PET", "Number", "d"));
  EXPECT_STREQ("abc", app->GetProfileString("PET", "Unterminated", "d"));
}

TEST_F(ProfileTest, BinaryRoundTrip) {
  // Zero bytes and bytes above 0x7F are included because treating the data as text would damage
  // them.
  BYTE data[5] = {0, 1, 0xFE, 0x80, 42};
  ASSERT_TRUE(app->WriteProfileBinary("DATA", "Blob", data, sizeof data));
  LPBYTE read = nullptr;
  UINT n = 0;
  // On success the call allocates the buffer and the caller releases it with delete[].
  ASSERT_TRUE(app->GetProfileBinary("DATA", "Blob", &read, &n));
  // The size is asserted first, so the memcmp below cannot run past data.
  ASSERT_EQ(sizeof data, n);
  EXPECT_EQ(0, memcmp(data, read, n));
  delete[] read;
  // read still holds the address of the freed buffer here, so the checks below prove that a failed
  // call resets both outputs.
  EXPECT_FALSE(app->GetProfileBinary("DATA", "Missing", &read, &n));
  EXPECT_EQ(nullptr, read);
  EXPECT_EQ(0u, n);
}

}  // namespace
