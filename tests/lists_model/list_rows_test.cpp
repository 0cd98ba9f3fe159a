// The list control's window-free row records: tree links and the shown order after inserts,
// expands and deletes, relatives, the row cache of virtual lists, and the row matcher of a find.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ODCellString.h"
#include "ODListRows.h"

namespace {

// A small tree whose nodes carry their row numbers: nodes[i]->row == i.
struct Tree
{
    ODListTreeNode root;
    std::vector<std::unique_ptr<ODListTreeNode>> nodes;

    ODListTreeNode* Add(ODListTreeNode* parent, ODTreePlace place = ODTREE_LAST, ODListTreeNode* after = NULL)
    {
        nodes.emplace_back(new ODListTreeNode);
        ODListTreeNode* n = nodes.back().get();
        n->row = (int)nodes.size() - 1;
        EXPECT_TRUE(ODTreeLink(parent != NULL ? parent : &root, n, place, after));
        return n;
    }
    ODListTreeNode* operator[](int i) { return nodes[(size_t)i].get(); }
    // Rows shown, as "row:level" words.
    std::string Shown()
    {
        std::vector<ODListTreeNode*> shown;
        ODTreeShownNodes(&root, &shown);
        std::string s;
        for (ODListTreeNode* n : shown)
            s += (s.empty() ? "" : " ") + std::to_string(n->row) + ":" + std::to_string(n->level);
        return s;
    }
};

}  // namespace

TEST(ODListTree, ShownOrderFollowsInsertsAndExpands)
{
    Tree t;
    ODListTreeNode* a = t.Add(NULL);                  // 0
    ODListTreeNode* b = t.Add(NULL);                  // 1
    t.Add(a);                                         // 2, under a
    t.Add(a, ODTREE_FIRST);                           // 3, a's first child
    t.Add(NULL, ODTREE_AFTER, a);                     // 4, between a and b
    t.Add(t[2]);                                      // 5, under 2
    t.Add(b, ODTREE_AFTER, t[2]);                     // 6: 2 is not b's child, so b's last
    EXPECT_EQ(t.Shown(), "0:1 4:1 1:1");              // nothing expanded
    a->expanded = TRUE;
    EXPECT_EQ(t.Shown(), "0:1 3:2 2:2 4:1 1:1");      // 5 stays hidden under collapsed 2
    t[2]->expanded = TRUE;
    b->expanded = TRUE;
    EXPECT_EQ(t.Shown(), "0:1 3:2 2:2 5:3 4:1 1:1 6:2");
    a->expanded = FALSE;                              // collapsing hides the whole branch
    EXPECT_EQ(t.Shown(), "0:1 4:1 1:1 6:2");
}

TEST(ODListTree, RelativesByCode)
{
    Tree t;
    ODListTreeNode* a = t.Add(NULL);
    ODListTreeNode* b = t.Add(NULL);
    ODListTreeNode* c = t.Add(a);
    ODListTreeNode* d = t.Add(a);
    ODListTreeNode* e = t.Add(d);
    struct Row
    {
        ODListTreeNode* node;
        UINT code;
        ODListTreeNode* expect;
    } rows[] = {
        {e, 0, a},    {a, 0, a},     {&t.root, 0, NULL},  // top-level ancestor
        {c, 1, d},    {d, 1, NULL},  {&t.root, 1, NULL},  // next sibling
        {d, 2, c},    {c, 2, NULL},  {b, 2, a},    {&t.root, 2, NULL},  // previous sibling
        {e, 3, d},    {a, 3, NULL},  {&t.root, 3, NULL},  // parent, none at the top
        {a, 4, c},    {c, 4, NULL},  {&t.root, 4, a},     // first child
        {a, 6, NULL}, {NULL, 1, NULL},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << "code " << r.code << " row " << (r.node ? r.node->row : -9));
        EXPECT_EQ(ODTreeRelative(&t.root, r.node, r.code), r.expect);
    }
}

TEST(ODListTree, DeletingASubtreeGoesChildrenFirstAndRenumbers)
{
    Tree t;
    ODListTreeNode* a = t.Add(NULL);   // 0
    ODListTreeNode* b = t.Add(a);      // 1
    t.Add(b);                          // 2
    t.Add(a);                          // 3
    t.Add(NULL);                       // 4
    std::vector<ODListTreeNode*> sub;
    ODTreeSubtree(a, &sub);
    std::vector<int> rows;
    for (ODListTreeNode* n : sub)
        rows.push_back(n->row);
    EXPECT_EQ(rows, (std::vector<int>{2, 1, 3, 0}));

    // Deleting row 1 (b with its child 2): unlink, then every larger row moves down.
    ODTreeUnlink(t[2]);
    ODTreeRenumberAfterDelete(&t.root, 2);
    ODTreeUnlink(b);
    ODTreeRenumberAfterDelete(&t.root, 1);
    a->expanded = TRUE;
    EXPECT_EQ(t.Shown(), "0:1 1:2 2:1");  // old rows 3 and 4 are now 1 and 2
    EXPECT_EQ(b->parent, nullptr);
    EXPECT_EQ(ODTreeRelative(&t.root, t[3], 2), nullptr);  // b no longer before it
}

TEST(ODListTree, VisibleAncestorAndDescendants)
{
    Tree t;
    ODListTreeNode* a = t.Add(NULL);
    ODListTreeNode* b = t.Add(a);
    ODListTreeNode* c = t.Add(b);
    a->expanded = TRUE;
    b->expanded = TRUE;
    EXPECT_EQ(ODTreeVisibleAncestor(&t.root, c), c);  // all ancestors open
    b->expanded = FALSE;
    EXPECT_EQ(ODTreeVisibleAncestor(&t.root, c), b);
    a->expanded = FALSE;
    EXPECT_EQ(ODTreeVisibleAncestor(&t.root, c), a);  // the highest collapsed one
    EXPECT_EQ(ODTreeVisibleAncestor(&t.root, NULL), nullptr);
    EXPECT_TRUE(ODTreeIsBelow(c, a));
    EXPECT_FALSE(ODTreeIsBelow(a, c));
    EXPECT_FALSE(ODTreeIsBelow(a, a));
}

namespace {
int CompareByKey(const ODListTreeNode* a, const ODListTreeNode* b, void* keys)
{
    const std::vector<int>& k = *(const std::vector<int>*)keys;
    const int x = k[(size_t)a->row], y = k[(size_t)b->row];
    return x < y ? -1 : x > y ? 1 : 0;
}
}  // namespace

TEST(ODListTree, SortedLinkGoesBeforeTheFirstEqualSibling)
{
    // Keys by row: 0->20, 1->10, 2->30, 3->20 (equal to row 0).
    std::vector<int> keys = {20, 10, 30, 20};
    for (BOOL ascending : {TRUE, FALSE}) {
        SCOPED_TRACE(ascending ? "ascending" : "descending");
        Tree t;
        for (int i = 0; i < 4; ++i) {
            t.nodes.emplace_back(new ODListTreeNode);
            t[i]->row = i;
            ASSERT_TRUE(ODTreeLinkSorted(&t.root, t[i], ascending, CompareByKey, &keys));
        }
        EXPECT_EQ(t.Shown(), ascending ? "1:1 3:1 0:1 2:1" : "2:1 3:1 0:1 1:1");
    }
}

TEST(ODListTree, DeepChainNeedsNoRecursion)
{
    Tree t;
    ODListTreeNode* at = NULL;
    for (int i = 0; i < 100000; ++i) {
        at = t.Add(at);
        at->expanded = TRUE;
    }
    std::vector<ODListTreeNode*> shown;
    ODTreeShownNodes(&t.root, &shown);
    ASSERT_EQ(shown.size(), 100000u);
    EXPECT_EQ(shown.back()->level, 100000);
    std::vector<ODListTreeNode*> sub;
    ODTreeSubtree(&t.root, &sub);
    EXPECT_EQ(sub.front()->row, 99999);
}

TEST(ODListRowCache, EntriesByRowModulo128)
{
    ODListRowCache cache;
    EXPECT_EQ(cache.Get(5), nullptr);
    ODListRow* five = cache.Add(5);
    ASSERT_NE(five, nullptr);
    five->cells = "x";
    EXPECT_EQ(cache.Get(5), five);
    EXPECT_EQ(cache.Get(133), nullptr);  // same entry, other row
    ODListRow* other = cache.Add(133);   // drops row 5
    EXPECT_EQ(other, five);
    EXPECT_EQ(other->cells, "");         // a claimed entry starts empty
    EXPECT_EQ(cache.Get(5), nullptr);
    EXPECT_EQ(cache.Get(133), other);

    // The new-item row lives apart.
    EXPECT_EQ(cache.Get(-1), nullptr);
    ODListRow* fresh = cache.Add(-1);
    EXPECT_EQ(cache.Get(-1), fresh);
    cache.Remove(-1);
    EXPECT_EQ(cache.Get(-1), nullptr);

    // Removing a row not held leaves the entry alone; -2 frees all.
    cache.Add(7);
    cache.Remove(135);
    EXPECT_NE(cache.Get(7), nullptr);
    cache.Add(-1);
    cache.Remove(-2);
    EXPECT_EQ(cache.Get(7), nullptr);
    EXPECT_EQ(cache.Get(133), nullptr);
    EXPECT_EQ(cache.Get(-1), nullptr);
}

TEST(ODListRowCache, RowsBelowTheNewItemRowAreRefused)
{
    ODListRowCache cache;
    cache.Add(126);  // -2 % 128 would address entry 126 from the end
    for (int row : {-2, -3, -129, -130, (int)0x80000000}) {
        SCOPED_TRACE(row);
        EXPECT_EQ(cache.Add(row), nullptr);
        EXPECT_EQ(cache.Get(row), nullptr);
    }
    cache.Remove(-3);
    cache.Remove((int)0x80000000);
    EXPECT_NE(cache.Get(126), nullptr);
}

TEST(ODListMatchRow, TestsEveryFlagAsked)
{
    // Cells: 0 "apple" with image 2, check 1; 1 no text; 2 empty text; 3 GBK text.
    std::string row;
    ODCell c = ODCellBlank();
    c.hasText = TRUE;
    c.text = "apple";
    c.image = 2;
    c.check = 1;
    ODCellSet(&row, 0, c);
    ODCellSet(&row, 1, ODCellBlank());
    c = ODCellBlank();
    c.hasText = TRUE;
    ODCellSet(&row, 2, c);
    c.text = "\xC4\xE3\xBA\xC3";  // two double-byte characters
    ODCellSet(&row, 3, c);

    struct Case
    {
        UINT flags;
        const char* text;
        int image, check, col;
        intptr_t data;
        BOOL expect;
    } cases[] = {
        {ODLVFI_STRING, "apple", 0, 0, 0, 0, TRUE},
        {ODLVFI_STRING, "Apple", 0, 0, 0, 0, FALSE},
        {ODLVFI_STRING, "app", 0, 0, 0, 0, FALSE},
        {ODLVFI_STRING | ODLVFI_PARTIAL, "app", 0, 0, 0, 0, TRUE},
        {ODLVFI_STRING | ODLVFI_PARTIAL, "apples", 0, 0, 0, 0, FALSE},
        {ODLVFI_STRING | ODLVFI_PARTIAL, "", 0, 0, 0, 0, TRUE},
        {ODLVFI_STRING, NULL, 0, 0, 0, 0, FALSE},            // no find text matches nothing
        {ODLVFI_STRING | ODLVFI_PARTIAL, NULL, 0, 0, 0, 0, FALSE},
        {ODLVFI_STRING, "", 0, 0, 1, 0, FALSE},              // a cell without text never matches
        {ODLVFI_STRING, "", 0, 0, 2, 0, TRUE},               // an empty text does
        {ODLVFI_STRING | ODLVFI_PARTIAL, "\xC4\xE3", 0, 0, 3, 0, TRUE},
        {ODLVFI_STRING, "x", 0, 0, 9, 0, FALSE},             // missing cell
        {ODLVFI_IMAGE, NULL, 2, 0, 0, 0, TRUE},
        {ODLVFI_IMAGE, NULL, 3, 0, 0, 0, FALSE},
        {ODLVFI_IMAGE, NULL, -1, 0, 1, 0, FALSE},            // no image is no match, even for -1
        {ODLVFI_CHECK, NULL, 0, 1, 0, 0, TRUE},
        {ODLVFI_CHECK, NULL, 0, -1, 1, 0, FALSE},
        {ODLVFI_PARAM, NULL, 0, 0, 1, 77, TRUE},
        {ODLVFI_PARAM, NULL, 0, 0, 1, 78, FALSE},
        {ODLVFI_STRING | ODLVFI_PARAM, "apple", 0, 0, 0, 78, FALSE},  // every test must hold
        {ODLVFI_STRING | ODLVFI_IMAGE | ODLVFI_CHECK | ODLVFI_PARAM, "apple", 2, 1, 0, 77, TRUE},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << "flags " << k.flags << " text " << (k.text ? k.text : "(null)")
                                        << " col " << k.col);
        ODListFindQuery query = {k.flags, k.text, k.image, k.check, k.data};
        const intptr_t rowData = 77;
        EXPECT_EQ(ODListMatchRow(query, row, k.col, rowData), k.expect);
    }
}

TEST(ODListMatchRow, SystemFindFlagsByName)
{
    struct Case
    {
        UINT lvfi, expect;
    } cases[] = {
        {0x1, ODLVFI_PARAM},                        // LVFI_PARAM
        {0x2, ODLVFI_STRING},                       // LVFI_STRING
        {0x8, ODLVFI_STRING | ODLVFI_PARTIAL},      // LVFI_PARTIAL implies a text search
        {0x2 | 0x8, ODLVFI_STRING | ODLVFI_PARTIAL},
        {0x20, ODLVFI_WRAP},                        // LVFI_WRAP
        {0x2 | 0x20, ODLVFI_STRING | ODLVFI_WRAP},
        {0x40, 0},                                  // LVFI_NEARESTXY: nothing of ours
        {0x4, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.lvfi);
        EXPECT_EQ(ODListFindFlagsFromSystem(k.lvfi), k.expect);
    }
}
