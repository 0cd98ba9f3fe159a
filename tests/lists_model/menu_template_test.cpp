// The menu resource reader against a table of templates: well-formed trees, and templates
// that are cut short, lack a terminator, nest too deep or carry over-long texts.
#include <gtest/gtest.h>

#include <stdint.h>

#include <string>
#include <vector>

#include "DalvMenuTemplate.h"

namespace {

// Builds a template: header, then items; "P" opens a pop-up, "I" an item, flags given.
struct T
{
    std::vector<uint8_t> b{0, 0, 0, 0};
    T& W(uint16_t w)
    {
        b.push_back((uint8_t)w);
        b.push_back((uint8_t)(w >> 8));
        return *this;
    }
    T& Text(const char* s, bool nul = true)
    {
        for (; *s; s++)
            W((uint8_t)*s);
        if (nul)
            W(0);
        return *this;
    }
    T& Item(uint16_t flags, uint16_t id, const char* s) { return W(flags).W(id).Text(s); }
    T& Popup(uint16_t flags, const char* s) { return W((uint16_t)(flags | DALVMENU_POPUP)).Text(s); }
};

std::string Narrow(const std::vector<uint16_t>& w)
{
    return std::string(w.begin(), w.end());
}

TEST(MenuTemplate, ReadsPopupsItemsAndSeparators)
{
    T t;
    t.Popup(0, "&File").Item(0, 100, "&Open").Item(0, 0, "").Item(DALVMENU_END, 101, "E&xit\tAlt+F4");
    t.Popup(DALVMENU_END, "&Help").Item(DALVMENU_END | 0x0008, 200, "&About");
    std::vector<DalvMenuNode> out;
    ASSERT_TRUE(ParseDalvMenuTemplate(t.b.data(), t.b.size(), &out));
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(Narrow(out[0].text), "&File");
    EXPECT_TRUE(out[0].flags & DALVMENU_POPUP);
    ASSERT_EQ(out[0].items.size(), 3u);
    EXPECT_EQ(out[0].items[0].id, 100);
    EXPECT_EQ(out[0].items[1].id, 0);
    EXPECT_TRUE(out[0].items[1].text.empty());
    EXPECT_EQ(Narrow(out[0].items[2].text), "E&xit\tAlt+F4");
    EXPECT_EQ(out[0].items[2].flags & DALVMENU_END, 0);  // the terminator is not kept
    ASSERT_EQ(out[1].items.size(), 1u);
    EXPECT_EQ(out[1].items[0].flags, 0x0008);              // MF_CHECKED stays
}

TEST(MenuTemplate, RefusesWhatItCannotReadWhole)
{
    std::string longText(DALVMENU_TEXT_MAX + 1, 'a');
    std::string maxText(DALVMENU_TEXT_MAX, 'a');
    T good;
    good.Popup(DALVMENU_END, "M").Item(DALVMENU_END, 1, "x");
    struct Row { const char* name; std::vector<uint8_t> bytes; bool ok; };
    std::vector<Row> rows;
    rows.push_back({"whole", good.b, true});
    for (size_t cut = 0; cut < good.b.size(); cut++)
        rows.push_back({"cut short", std::vector<uint8_t>(good.b.begin(), good.b.begin() + cut), false});
    rows.push_back({"no end at the top", T().Item(0, 1, "a").Item(0, 2, "b").b, false});
    rows.push_back({"no end in a pop-up", T().Popup(DALVMENU_END, "M").Item(0, 1, "a").b, false});
    rows.push_back({"text without NUL", T().W(DALVMENU_END).W(1).Text("abc", false).b, false});
    rows.push_back({"over-long text", T().Item(DALVMENU_END, 1, longText.c_str()).b, false});
    rows.push_back({"longest text", T().Item(DALVMENU_END, 1, maxText.c_str()).b, true});
    T v1 = good;
    v1.b[0] = 1;
    rows.push_back({"extended version", v1.b, false});
    T off = good;
    off.b[2] = 4;
    rows.push_back({"offset", off.b, false});
    T deep;
    for (int i = 0; i < DALVMENU_DEPTH_MAX + 1; i++)
        deep.Popup(DALVMENU_END, "d");
    deep.Item(DALVMENU_END, 1, "x");
    rows.push_back({"too deep", deep.b, false});
    T deepest;
    for (int i = 0; i < DALVMENU_DEPTH_MAX - 1; i++)
        deepest.Popup(DALVMENU_END, "d");
    deepest.Item(DALVMENU_END, 1, "x");
    rows.push_back({"deepest", deepest.b, true});
    T many;
    for (int i = 0; i < DALVMENU_ITEMS_MAX; i++)
        many.Item(0, 1, "");
    many.Item(DALVMENU_END, 1, "");
    rows.push_back({"too many items", many.b, false});
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.name << " (" << row.bytes.size() << " bytes)");
        std::vector<DalvMenuNode> out(1);
        bool ok = ParseDalvMenuTemplate(row.bytes.data(), row.bytes.size(), &out);
        EXPECT_EQ(ok, row.ok);
        if (!ok) {
            EXPECT_TRUE(out.empty());
        }
    }
    std::vector<DalvMenuNode> out;
    EXPECT_FALSE(ParseDalvMenuTemplate(NULL, 10, &out));
}

}  // namespace
