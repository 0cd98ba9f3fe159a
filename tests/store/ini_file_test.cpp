// CVnIniFile: the text grammar and merge rules as a table, lookups, the enciphered form, the
// forms written back when the store is cleared, and saving through a temporary file.
#include "RC6Cipher.h"
#include "VnIniFile.h"

#include <gtest/gtest.h>

#include <stdio.h>
#include <string.h>
#include <string>
#include <vector>

namespace {

// The buffer starts with a marker and the default is NULL, so a key that is not found leaves
// "<untouched>" in it, which no row uses as a real value. 9000 bytes also hold the longest value
// loaded here, 8188 characters, without cutting it.
std::string Get(CVnIniFile& ini, const char* section, const char* key) {
    char out[9000] = "<untouched>";
    ini.GetString(section, key, NULL, out, sizeof(out));
    return out;
}

// The length comes from the string and not from a terminator, so a NUL inside the text reaches the
// parser. No key is given, so the default key applies when encipher is TRUE.
BOOL LoadText(CVnIniFile& ini, const std::string& text, BOOL encipher = FALSE) {
    return ini.LoadFromMemory((const BYTE*)text.data(), (int)text.size(), encipher, NULL);
}

// A missing file and an empty one both give an empty vector; a test that must tell them apart has
// to open the file itself.
std::vector<BYTE> ReadAll(const char* path) {
    std::vector<BYTE> out;
    FILE* f = fopen(path, "rb");
    if (!f)
        return out;
    // An int, because in a char or BYTE the byte 0xFF could not be told from EOF.
    int c;
    while ((c = fgetc(f)) != EOF)
        out.push_back((BYTE)c);
    fclose(f);
    return out;
}

// A failed ASSERT leaves only this helper, not the test that called it.
void WriteAll(const char* path, const std::vector<BYTE>& bytes) {
    FILE* f = fopen(path, "wb");
    ASSERT_TRUE(f);
    if (!bytes.empty())
        fwrite(bytes.data(), 1, bytes.size(), f);
    fclose(f);
}

// Builds the enciphered form without CVnIniFile, so that the store is checked against something
// other than itself. The signature stays in clear and enciphering starts after it, so blocks are
// counted from byte 4 of the file.
std::vector<BYTE> Enciphered(const std::string& text, const char* key = TV_INI_KEY) {
    std::vector<BYTE> out(4 + text.size());
    const BYTE signature[4] = {0x01, 0xBE, 0x02, 0xED};
    memcpy(out.data(), signature, 4);
    if (!text.empty())
        memcpy(out.data() + 4, text.data(), text.size());
    CRC6Cipher c;
    // SetKey takes bits and refuses more than 256, hence the cap at 32 bytes: a key of 36 bytes is
    // passed as 256 bits, not as 288.
    c.SetKey((const BYTE*)key, 8 * (int)(strlen(key) > 32 ? 32 : strlen(key)));
    c.Encrypt(out.data() + 4, (int)text.size());
    return out;
}

struct GrammarRow {
    const char* name;
    const char* text;
    const char* section;   // NULL: the nameless section
    const char* key;
    const char* want;      // "<untouched>": the key is missing
};

// Each row loads one text and looks up one key. In "a= \tx y\t ;c" the space after the equals sign
// goes, the comment goes with the space before it, and the value left is "\tx y\t", tabs included.
const GrammarRow kGrammar[] = {
    {"blanks and inline comment", "[s]\r\n   a  =  1   ; note\r\n", "s", "a", "1"},
    // Only spaces are blanks: tabs stay in names and values.
    {"tabs kept around key", "[s]\n\ta\t=1\n", "s", "\ta\t", "1"},
    {"tab-indented key not found bare", "[s]\n\ta=1\n", "s", "a", "<untouched>"},
    {"tabs kept around value", "[s]\na= \tx y\t ;c\n", "s", "a", "\tx y\t"},
    {"value of one tab kept", "[s]\na=\t\n", "s", "a", "\t"},
    {"tabs kept in section name", "[ \ts ]\na=1\n", "\ts", "a", "1"},
    {"tab before semicolon makes no comment", "[s]\n\t;a=1\n", "s", "\t;a", "1"},
    {"comment line", "[s]\n;a=1\n", "s", "a", "<untouched>"},
    {"indented comment line", "[s]\n   ;a=1\n", "s", "a", "<untouched>"},
    {"repeated section, other case", "[ Main ]\na=1\n[other]\nb=2\n[main]\nc=3\n", "MAIN", "c",
     "3"},
    {"repeated section keeps earlier keys", "[ Main ]\na=1\n[main]\nc=3\n", "main", "a", "1"},
    {"key case ignored", "[s]\nKey=v\n", "s", "kEY", "v"},
    {"later value replaces", "[s]\na=1\na=2\n", "s", "a", "2"},
    {"empty value ignored, earlier kept", "[s]\na=1\na=\n", "s", "a", "1"},
    {"value only a comment ignored", "[s]\na= ;x\n", "s", "a", "<untouched>"},
    {"empty key ignored", "[s]\n =5\n", "s", "", "<untouched>"},
    {"no equals ignored", "[s]\nab\n", "s", "ab", "<untouched>"},
    {"value keeps later equals", "[s]\na=b=c\n", "s", "a", "b=c"},
    {"header without close ignored", "[s]\n[t\na=1\n", "s", "a", "1"},
    {"empty header ignored", "[s]\n[  ]\na=1\n", "s", "a", "1"},
    {"header name up to first close", "[a]b]\nk=1\n", "a", "k", "1"},
    {"keys before any header", "k=0\n[s]\nk=1\n", NULL, "k", "0"},
    {"nameless keys stay out of sections", "k=0\n[s]\n", "s", "k", "<untouched>"},
    {"CR alone ends a line", "[s]\ra=1\rb=2", "s", "b", "2"},
    {"last line without end", "[s]\na=1", "s", "a", "1"},
    {"missing section", "[s]\na=1\n", "t", "a", "<untouched>"},
};

TEST(VnIniFile, Grammar) {
    for (const GrammarRow& r : kGrammar) {
        SCOPED_TRACE(r.name);
        CVnIniFile ini;
        // Lines that the grammar ignores must not fail the load, so every row has to load, even
        // those whose key is then missing.
        ASSERT_TRUE(LoadText(ini, r.text));
        EXPECT_EQ(r.want, Get(ini, r.section, r.key));
    }
}

TEST(VnIniFile, LineLengthLimit) {
    struct Row {
        size_t length;
        bool loads;
    } rows[] = {{8190, true}, {8191, false}, {9000, false}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.length);
        // "k=" takes two characters, so a line of 8190 carries a value of 8188. The line end is
        // not counted in the length.
        std::string value(r.length - 2, 'v');
        CVnIniFile ini;
        EXPECT_EQ(r.loads, !!LoadText(ini, "[s]\r\nk=" + value + "\r\nz=1\r\n"));
        EXPECT_EQ(r.loads, !!ini.IsLoaded());
        EXPECT_EQ(r.loads ? value : "<untouched>", Get(ini, "s", "k"));
        // The short line after the long one shows that an overlong line fails the whole load; it
        // is neither cut nor skipped.
        EXPECT_EQ(r.loads ? "1" : "<untouched>", Get(ini, "s", "z"));
    }
}

TEST(VnIniFile, NulFailsTheLoad) {
    // The length is given because the literal alone would end at its NUL: 8 bytes come before it,
    // then the NUL and the 4 bytes of "b=2\n" make 13.
    const std::string plain("[s]\na=1\n\0b=2\n", 13);
    CVnIniFile ini;
    EXPECT_FALSE(LoadText(ini, plain));
    EXPECT_FALSE(ini.IsLoaded());
    // The key stands before the NUL, yet it is not kept: a failed load leaves nothing to look up.
    EXPECT_EQ("<untouched>", Get(ini, "s", "a"));
    // The NUL has to be found in the deciphered text, not in the bytes as they arrive.
    std::vector<BYTE> enc = Enciphered(plain);
    EXPECT_FALSE(ini.LoadFromMemory(enc.data(), (int)enc.size(), TRUE, NULL));
}

TEST(VnIniFile, GetStringContract) {
    CVnIniFile ini;
    ASSERT_TRUE(LoadText(ini, "[s]\nlong=abcdef\n"));
    char out[4] = "zz";
    // The size counts the terminator and the result does not: with room for 4, "abcdef" is cut to
    // "abc" and 3 is returned.
    EXPECT_EQ(3, ini.GetString("s", "long", NULL, out, 4));
    EXPECT_STREQ("abc", out);
    EXPECT_EQ(2, ini.GetString("s", "none", "de", out, 4));
    EXPECT_STREQ("de", out);
    strcpy(out, "zz");
    EXPECT_EQ(0, ini.GetString("s", "none", NULL, out, 4));
    EXPECT_STREQ("zz", out);
    // No room, no key name or no buffer gives 0, even though a default is offered.
    EXPECT_EQ(0, ini.GetString("s", "long", "x", out, 0));
    EXPECT_EQ(0, ini.GetString("s", NULL, "x", out, 4));
    EXPECT_EQ(0, ini.GetString("s", "long", "x", NULL, 4));
    EXPECT_EQ(1, ini.GetString("s", "long", NULL, out, 2));
    EXPECT_STREQ("a", out);
}

// 4 + 37 bytes: two whole blocks through RC6, the last five through the XOR byte.
TEST(VnIniFile, EncipheredText) {
    const std::string text = "[Sec]\r\nalpha=one two\r\nbeta=2\r\ngam=3\r\n";
    ASSERT_EQ(37u, text.size());
    std::vector<BYTE> enc = Enciphered(text);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ((BYTE)(text[32 + i] ^ CRC6Cipher::TAIL_XOR), enc[4 + 32 + i]);
    CVnIniFile ini;
    ASSERT_TRUE(ini.LoadFromMemory(enc.data(), (int)enc.size(), TRUE, NULL));
    EXPECT_FALSE(ini.IsDirty());
    EXPECT_EQ("one two", Get(ini, "sec", "alpha"));
    // This line starts at byte 30 of the text, so "ga" comes from the second block and "m=3" from
    // the tail; the lookup works only if both parts join up.
    EXPECT_EQ("3", Get(ini, "sec", "gam"));

    std::vector<BYTE> other = Enciphered(text, "another key");
    ASSERT_TRUE(ini.LoadFromMemory(other.data(), (int)other.size(), TRUE, "another key"));
    EXPECT_EQ("2", Get(ini, "sec", "beta"));
}

TEST(VnIniFile, Keys) {
    const std::string text = "[s]\r\nk=v\r\nlonger=than one block\r\n";
    const std::string longKey = "0123456789abcdefghijklmnopqrstuvwxyz";   // 36 bytes
    std::vector<BYTE> enc = Enciphered(text, longKey.c_str());
    CVnIniFile ini;
    // Only the first 32 bytes of a key count.
    EXPECT_TRUE(ini.LoadFromMemory(enc.data(), (int)enc.size(), TRUE,
                                   longKey.substr(0, 32).c_str()));
    EXPECT_EQ("v", Get(ini, "s", "k"));
    // A wrong key is not reported. 31 bytes make 248 bits, of which seven whole words count, so
    // the two blocks decipher to noise, and the load still succeeds because this noise holds no
    // NUL. Another text or key here could give one and fail the load.
    EXPECT_TRUE(ini.LoadFromMemory(enc.data(), (int)enc.size(), TRUE,
                                   longKey.substr(0, 31).c_str()));
    // The store held k=v from the load before, so this also shows that a new load drops the old
    // contents.
    EXPECT_NE("v", Get(ini, "s", "k"));
    // A key of fewer than 4 bytes fails wherever a key is needed.
    enc = Enciphered(text, "abcd");
    EXPECT_FALSE(ini.LoadFromMemory(enc.data(), (int)enc.size(), TRUE, "abc"));
    // Plain text needs the key too when encipher is TRUE, since the store is then to be written
    // back enciphered.
    EXPECT_FALSE(ini.LoadFromMemory((const BYTE*)text.data(), (int)text.size(), TRUE, "abc"));
    EXPECT_TRUE(ini.LoadFromMemory((const BYTE*)text.data(), (int)text.size(), FALSE, "abc"));
}

TEST(VnIniFile, DefaultKeyIsASetting) {
    const std::string text = "[s]\r\nk=v\r\nlonger=than one block\r\n";
    std::vector<BYTE> enc = Enciphered(text, "deployment key");
    CVnIniFile ini;
    // The comma drops the result of the load, because noise from the wrong key may load or fail;
    // only the lookup matters.
    EXPECT_EQ("<untouched>", (ini.LoadFromMemory(enc.data(), (int)enc.size(), TRUE, NULL),
                              Get(ini, "s", "k")));
    CVnIniFile::SetDefaultKey("deployment key");
    EXPECT_TRUE(ini.LoadFromMemory(enc.data(), (int)enc.size(), TRUE, NULL));
    EXPECT_EQ("v", Get(ini, "s", "k"));
    // The default key is shared by all stores in the process. Left changed, it would break later
    // tests that load with a NULL key what Enciphered made with TV_INI_KEY.
    CVnIniFile::SetDefaultKey(NULL);
    EXPECT_EQ(TV_INI_KEY, CVnIniFile::GetDefaultKey());
}

TEST(VnIniFile, SavedText) {
    CVnIniFile ini;
    ASSERT_TRUE(LoadText(ini, "top=1\n[B]\nx=2\n[c]\n[b]\ny=3\n"));
    std::vector<BYTE> out;
    ASSERT_TRUE(ini.BuildSavedText(out));
    // Nameless keys come first without a header, a blank line goes before each header, a merged
    // section keeps its first place and spelling ("B", not "b"), and the empty section stays.
    EXPECT_EQ("top=1\r\n\r\n[B]\r\nx=2\r\ny=3\r\n\r\n[c]\r\n", std::string(out.begin(), out.end()));
}

// Files on disk: the form changes only when the store is cleared, never otherwise.
class IniFiles : public ::testing::Test {
protected:
    void SetUp() override {
        // Named after the running test, so that tests do not share a file; leftovers of a broken
        // run are removed first.
        path_ = std::string("store_test_") +
                ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".ini";
        remove(path_.c_str());
        remove((path_ + ".tmp").c_str());
    }
    // The stores are locals of the test body, so they are gone by now and cannot write the file
    // again.
    void TearDown() override {
        remove(path_.c_str());
        remove((path_ + ".tmp").c_str());
    }
    std::string path_;
};

TEST_F(IniFiles, FormsWrittenBackOnClear) {
    const std::string text = "[s]\r\nk=v\r\n";
    struct Row {
        const char* name;
        bool fileEnciphered;
        BOOL encipher;
        bool rewritten;
    } rows[] = {{"plain kept plain", false, FALSE, false},
                {"plain made enciphered", false, TRUE, true},
                {"enciphered kept", true, TRUE, false},
                {"enciphered made plain", true, FALSE, true}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        std::vector<BYTE> before =
            r.fileEnciphered ? Enciphered(text) : std::vector<BYTE>(text.begin(), text.end());
        WriteAll(path_.c_str(), before);
        {
            // The inner block ends the store's life before the file is read again, as the write
            // happens when it is destroyed.
            CVnIniFile ini;
            ASSERT_TRUE(ini.LoadFile(path_.c_str(), r.encipher, NULL, FALSE));
            EXPECT_EQ(r.rewritten, !!ini.IsDirty());
            EXPECT_EQ(before, ReadAll(path_.c_str()));   // loading writes nothing
            EXPECT_EQ("v", Get(ini, "s", "k"));
        }
        std::vector<BYTE> after = ReadAll(path_.c_str());
        bool enciphered = CVnIniFile::HasSignature(after.data(), (int)after.size());
        // A rewrite flips the form: plain and rewritten gives enciphered, enciphered and rewritten
        // gives plain.
        EXPECT_EQ(r.fileEnciphered != r.rewritten, enciphered);
        if (!r.rewritten) {
            // A needless rewrite would show here, as the saved text begins with a blank line that
            // this text lacks.
            EXPECT_EQ(before, after);
        }
        CVnIniFile again;
        ASSERT_TRUE(again.LoadFile(path_.c_str(), enciphered, NULL, FALSE));
        EXPECT_FALSE(again.IsDirty());
        EXPECT_EQ("v", Get(again, "s", "k"));
    }
}

TEST_F(IniFiles, MissingFile) {
    CVnIniFile ini;
    EXPECT_FALSE(ini.LoadFile(path_.c_str(), FALSE, NULL, FALSE));
    EXPECT_TRUE(ReadAll(path_.c_str()).empty());
    // ReadAll cannot tell a missing file from an empty one, so this open proves that the failed
    // load created nothing.
    FILE* f = fopen(path_.c_str(), "rb");
    EXPECT_EQ(NULL, f);
    if (f)
        fclose(f);
    EXPECT_TRUE(ini.LoadFile(path_.c_str(), FALSE, NULL, TRUE));
    f = fopen(path_.c_str(), "rb");
    EXPECT_NE((FILE*)NULL, f);
    if (f)
        fclose(f);
}

TEST_F(IniFiles, FailedSaveKeepsTheOldFile) {
    const std::string text = "[s]\r\nk=v\r\n";
    std::vector<BYTE> before(text.begin(), text.end());
    WriteAll(path_.c_str(), before);
    // The temporary file cannot be made where a folder of its name stands.
    const std::string blocker = path_ + ".tmp";
#ifdef _WIN32
    ASSERT_EQ(0, system(("mkdir " + blocker).c_str()));
#else
    ASSERT_EQ(0, system(("mkdir '" + blocker + "'").c_str()));
#endif
    {
        CVnIniFile ini;
        // Plain text loaded with encipher TRUE is dirty at once, which gives Save something to
        // write.
        ASSERT_TRUE(ini.LoadFile(path_.c_str(), TRUE, NULL, FALSE));
        EXPECT_FALSE(ini.Save(NULL));
        // Still dirty, so the end of this block tries the save again. The folder must stand until
        // the file has been compared.
        EXPECT_TRUE(ini.IsDirty());
    }
    EXPECT_EQ(before, ReadAll(path_.c_str()));
#ifdef _WIN32
    system(("rmdir " + blocker).c_str());
#else
    system(("rmdir '" + blocker + "'").c_str());
#endif
}

// A memory load after a file load never writes over that file.
TEST_F(IniFiles, MemoryLoadForgetsThePath) {
    const std::string text = "[s]\r\nk=v\r\n";
    std::vector<BYTE> before(text.begin(), text.end());
    WriteAll(path_.c_str(), before);
    {
        CVnIniFile ini;
        ASSERT_TRUE(ini.LoadFile(path_.c_str(), FALSE, NULL, FALSE));
        // TRUE makes the store dirty; with FALSE nothing would be written at the end and the test
        // would prove nothing.
        ASSERT_TRUE(LoadText(ini, "[t]\r\nz=1\r\n", TRUE));
        EXPECT_STREQ("", ini.GetPath());
    }
    EXPECT_EQ(before, ReadAll(path_.c_str()));
}

TEST_F(IniFiles, SaveToOtherPath) {
    CVnIniFile ini;
    ASSERT_TRUE(LoadText(ini, "[s]\r\nk=v\r\n", TRUE));
    EXPECT_FALSE(ini.Save(NULL));   // no path of its own
    ASSERT_TRUE(ini.Save(path_.c_str()));
    EXPECT_FALSE(ini.IsDirty());
    EXPECT_TRUE(ini.Save(NULL));    // nothing left to write
    std::vector<BYTE> got = ReadAll(path_.c_str());
    // The blank line before a header is written even at the top. These 12 bytes are less than one
    // block, so all of them are tail.
    EXPECT_EQ(Enciphered("\r\n[s]\r\nk=v\r\n"), got);
}

}  // namespace
