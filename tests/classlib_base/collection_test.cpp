// Collections: array growth steps, insertion and removal, element lifetimes, list walks
// with POSITION, map lookups and bucket-order iteration, the typed-pointer wrappers.
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "afx.h"
#include "afxcoll.h"
#include "afxtempl.h"

namespace {

// Lets a test see the capacity the growth rule chose.
template <class BASE>
class CArrayProbe : public BASE
{
public:
    // The base is a template parameter, so m_nMaxSize must be named through this-> to be looked up
    // in BASE.
    int Capacity() const { return this->m_nMaxSize; }
};

// Counts live instances, so that leaks and double destruction show.
struct Counted
{
    // One counter serves every instance, so a test must zero it before it starts to count.
    static int live;
    int value = 0;
    Counted() { ++live; }
    Counted(int v) : value(v) { ++live; }
    Counted(const Counted& other) : value(other.value) { ++live; }
    // Assignment overwrites the value of an instance that is already counted, so it leaves the
    // counter alone.
    Counted& operator=(const Counted& other) = default;
    ~Counted() { --live; }
    bool operator==(const Counted& other) const { return value == other.value; }
};
int Counted::live = 0;

// GetNext returns the element at pos and moves pos on, to NULL after the tail, so the loop header
// has no step of its own. The cast undoes P().
template <class LIST>
std::vector<int> Forward(const LIST& list)
{
    std::vector<int> out;
    for (POSITION pos = list.GetHeadPosition(); pos != NULL;)
        out.push_back((int)(INT_PTR)list.GetNext(pos));
    return out;
}

// Follows the links from tail to head, so a broken back link shows even when Forward gives the
// right order.
template <class LIST>
std::vector<int> Backward(const LIST& list)
{
    std::vector<int> out;
    for (POSITION pos = list.GetTailPosition(); pos != NULL;)
        out.push_back((int)(INT_PTR)list.GetPrev(pos));
    return out;
}

// Turns a small number into a pointer value that is stored and compared but never dereferenced.
// P(0) is a null pointer, so lists built with it also hold NULL as an ordinary element.
void* P(INT_PTR n) { return (void*)n; }

} // namespace

TEST(Collections, ArrayGrowthSteps)
{
    // nGrowBy 0 grows by size/8 within 4..1024; the first allocation is exact.
    struct Row { int growBy; int presize; int adds; int capacity; };
    // With growBy -1 and no presize the capacity runs 1, 5, 9 and so on up to 41, because size/8
    // is below the minimum step of 4 or equal to it until then. From 100 the step is 100/8 = 12,
    // giving 112; from 3000 it is 375, giving 3375.
    static const Row rows[] = {
        {-1, 0, 1, 1},
        {-1, 0, 2, 5},
        {-1, 0, 5, 5},
        {-1, 0, 6, 9},
        {-1, 0, 42, 46},      // at size 41 the step becomes 41/8 = 5
        {10, 0, 1, 1},
        {10, 0, 2, 11},
        {10, 0, 12, 21},
        {-1, 100, 0, 100},
        {-1, 100, 1, 112},
        {-1, 3000, 1, 3375},
        {-1, 10000, 1, 11024}, // the step stops at 1024
        {1, 5, 1, 6},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "grow " << row.growBy << " presize " << row.presize
                                        << " adds " << row.adds);
        // Rows with growBy -1 and no presize skip SetSize, so they test an array in its freshly
        // constructed state.
        CArrayProbe<CPtrArray> a;
        if (row.presize > 0 || row.growBy >= 0)
            a.SetSize(row.presize, row.growBy);
        // Add returns the index of the new element. After a presize of 100 the first Add gives
        // 100, as the presized slots count as elements.
        for (int i = 0; i < row.adds; ++i)
            EXPECT_EQ(a.Add(P(i + 1)), row.presize + i);
        EXPECT_EQ(a.GetSize(), row.presize + row.adds);
        EXPECT_EQ(a.Capacity(), row.capacity);
        // Without a presize, slot 0 holds the first added pointer, which is not null.
        if (row.presize > 0) {
            EXPECT_EQ(a.GetAt(0), nullptr);  // new slots start empty
        }
    }

    // Shrinking from 50 to 20 keeps the block, so the capacity stays 50 until FreeExtra trims it
    // to the size. RemoveAll gives up the block itself, hence the null data pointer.
    CArrayProbe<CDWordArray> d;
    d.SetSize(50, 8);
    d.SetSize(20);
    EXPECT_EQ(d.Capacity(), 50);
    d.FreeExtra();
    EXPECT_EQ(d.Capacity(), 20);
    d.RemoveAll();
    EXPECT_EQ(d.Capacity(), 0);
    EXPECT_EQ(d.GetData(), nullptr);
}

TEST(Collections, ArrayInsertAndRemove)
{
    CArray<int, int> a;
    for (int i = 0; i < 5; ++i)
        a.Add(i);  // 0 1 2 3 4
    a.InsertAt(2, 9, 2);  // 0 1 9 9 2 3 4
    a.RemoveAt(0);        // 1 9 9 2 3 4
    // The array has six elements here, so inserting at 8 first fills slots 6 and 7 with zeros and
    // the size becomes 9.
    a.InsertAt(8, 7);     // past the end: 1 9 9 2 3 4 0 0 7
    a.RemoveAt(3, 2);     // 1 9 9 4 0 0 7
    // Of the seven elements, just the two at indexes 5 and 6 can go, whatever the larger count
    // asks for.
    a.RemoveAt(5, 99);    // clamped: 1 9 9 4 0
    a.RemoveAt(99);       // ignored
    // Writing index 6 in an array of five grows it to seven; the skipped slot 5 reads as zero.
    a.SetAtGrow(6, 5);    // 1 9 9 4 0 0 5
    const int expected[] = {1, 9, 9, 4, 0, 0, 5};
    ASSERT_EQ(a.GetSize(), 7);
    EXPECT_EQ(a.GetUpperBound(), 6);
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(a[i], expected[i]);
    }
    // Out of range reads give an empty element, writes are ignored.
    const CArray<int, int>& ca = a;
    EXPECT_EQ(ca.GetAt(7), 0);
    EXPECT_EQ(ca.GetAt(-1), 0);
    // Unlike SetAtGrow, SetAt never extends the array: index 7 is one past the end, so the size
    // stays 7.
    a.SetAt(7, 3);
    EXPECT_EQ(a.GetSize(), 7);

    CStringArray s;
    s.Add("one");
    s.Add("two");
    CStringArray t;
    t.Add("zero");
    t.Add("three");
    // Inserts all elements of s in their order between "zero" and "three".
    t.InsertAt(1, &s);
    // Append returns the index at which the first appended element landed, which is the old size,
    // 4.
    EXPECT_EQ(t.Append(s), 4);
    const char* texts[] = {"zero", "one", "two", "three", "one", "two"};
    ASSERT_EQ(t.GetSize(), 6);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(t[i], texts[i]);
    // Copy replaces the two old elements of s rather than adding to them, so the size is 6 and not
    // 8.
    s.Copy(t);
    EXPECT_EQ(s.GetSize(), 6);
    EXPECT_EQ(s[3], "three");
}

TEST(Collections, AddingAnElementOfTheSameArray)
{
    // The capacity is exactly full, so the Add moves the block the argument lives in.
    CStringArray a;
    a.Add("first text, long enough to be noticed");
    a.Add(a.ElementAt(0));
    ASSERT_EQ(a.GetSize(), 2);
    EXPECT_EQ(a[1], a[0]);
    // The source is a reference to slot 1, which the insertion itself shifts. The three new copies
    // must still carry the old text, and the two old elements end up in slots 3 and 4.
    a.InsertAt(0, a.ElementAt(1), 3);
    EXPECT_EQ(a.GetSize(), 5);
    EXPECT_EQ(a[4], "first text, long enough to be noticed");
    EXPECT_EQ(a[0], a[4]);
    // Source and target are the same array, so the number to copy has to be the 5 from before the
    // growth.
    a.Append(a);
    EXPECT_EQ(a.GetSize(), 10);
}

TEST(Collections, ElementLifetimes)
{
    Counted::live = 0;
    {
        // The size goes 10, 40 after the adds, 25 after the removal, 29 after the insertion, then
        // 5. The temporaries passed in die at the end of their statements, so just the five stored
        // elements stay counted.
        CArray<Counted, const Counted&> a;
        a.SetSize(10);
        for (int i = 0; i < 30; ++i)
            a.Add(Counted(i));
        a.RemoveAt(0, 15);
        a.InsertAt(3, Counted(7), 4);
        a.SetSize(5);
        EXPECT_EQ(Counted::live, 5);
        // A block size of 3 spreads the 20 nodes over several blocks. Two removals leave 18 live
        // values; nodes that are allocated but unused must not count.
        CList<Counted, const Counted&> l(3);
        for (int i = 0; i < 20; ++i)
            l.AddTail(Counted(i));
        l.RemoveHead();
        l.RemoveAt(l.FindIndex(4));
        EXPECT_EQ(Counted::live, 5 + 18);
        // Find compares by value, so a fresh Counted(19) matches the stored tail element.
        EXPECT_NE(l.Find(Counted(19)), nullptr);
        // Twelve keys less the removed one leave 11 live values on top of the array's 5 and the
        // list's 18.
        CMap<int, int, Counted, const Counted&> m;
        for (int i = 0; i < 12; ++i)
            m[i] = Counted(i);
        m.RemoveKey(3);
        EXPECT_EQ(Counted::live, 5 + 18 + 11);
    }
    // The inner scope has ended, so the three destructors have run; a value above zero is a leak,
    // one below zero a double destruction.
    EXPECT_EQ(Counted::live, 0);
}

TEST(Collections, ListWalksAndEdits)
{
    // A block size of 2 makes six elements need more than one block of nodes.
    CPtrList l(2);
    EXPECT_TRUE(l.IsEmpty());
    EXPECT_EQ(l.GetHeadPosition(), nullptr);
    // The positions of 2 and 4 are kept and used after later insertions: a POSITION stays good
    // until its own element is removed.
    POSITION two = l.AddTail(P(2));
    l.AddHead(P(1));
    POSITION four = l.AddTail(P(4));
    l.InsertAfter(two, P(3));
    l.InsertBefore(l.GetHeadPosition(), P(0));
    l.InsertAfter(four, P(5));
    EXPECT_EQ(Forward(l), (std::vector<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(Backward(l), (std::vector<int>{5, 4, 3, 2, 1, 0}));
    EXPECT_EQ(l.GetCount(), 6);
    EXPECT_EQ(l.GetHead(), P(0));
    EXPECT_EQ(l.GetTail(), P(5));

    EXPECT_EQ(l.Find(P(3)), l.FindIndex(3));
    EXPECT_EQ(l.Find(P(2), l.Find(P(2))), nullptr);  // searches after the start
    EXPECT_EQ(l.Find(P(9)), nullptr);
    EXPECT_EQ(l.FindIndex(6), nullptr);
    EXPECT_EQ(l.FindIndex(-1), nullptr);

    // The kept position still names element 2 although others were added around it. SetAt then
    // changes the value in node four without relinking it.
    l.RemoveAt(two);
    l.SetAt(four, P(40));
    EXPECT_EQ(l.RemoveHead(), P(0));
    EXPECT_EQ(l.RemoveTail(), P(5));
    EXPECT_EQ(Forward(l), (std::vector<int>{1, 3, 40}));
    EXPECT_EQ(Backward(l), (std::vector<int>{40, 3, 1}));

    CPtrList other;
    other.AddTail(P(7));
    other.AddTail(P(8));
    // A list added at the head keeps its own order, so 7, 8 comes out in front and not 8, 7.
    l.AddHead(&other);
    l.AddTail(&other);
    EXPECT_EQ(Forward(l), (std::vector<int>{7, 8, 1, 3, 40, 7, 8}));
    // Adding a list to itself must stop after the original seven elements; a walk to the moving
    // tail would never end.
    l.AddTail(&l);
    EXPECT_EQ(l.GetCount(), 14);

    // Emptied by removals, the list works as new.
    while (!l.IsEmpty())
        l.RemoveTail();
    // Removing the last element has to clear both ends, or the adds below would link to a dead
    // node.
    EXPECT_EQ(l.GetHeadPosition(), nullptr);
    EXPECT_EQ(l.GetTailPosition(), nullptr);
    for (int i = 0; i < 25; ++i)
        l.AddTail(P(i));
    EXPECT_EQ(l.GetCount(), 25);
    EXPECT_EQ(l.GetAt(l.FindIndex(24)), P(24));
    l.RemoveAll();
    EXPECT_EQ(l.GetCount(), 0);

    CStringList names;
    names.AddTail("alpha");
    names.AddTail(CString("\xD5\xC5\xC8\xFD"));
    EXPECT_NE(names.Find("\xD5\xC5\xC8\xFD"), nullptr);
    // The search is case-sensitive.
    EXPECT_EQ(names.Find("ALPHA"), nullptr);
    POSITION pos = names.GetHeadPosition();
    // On a non-const list GetNext returns a reference, so += edits the stored string itself while
    // pos moves on to the second name.
    names.GetNext(pos) += "!";
    EXPECT_EQ(names.GetHead(), "alpha!");
}

TEST(Collections, MapLookupsAndBucketOrder)
{
    CMap<int, int, CString, LPCTSTR> m;
    EXPECT_EQ(m.GetHashTableSize(), 17u);
    EXPECT_EQ(m.GetStartPosition(), nullptr);
    // HashKey(n) is n >> 4: 1 and 272 share bucket 0, 16 is alone in bucket 1.
    m[16] = "sixteen";
    m.SetAt(1, "one");
    m[272] = "big";
    // The key exists already, so its value is overwritten and the count stays 3.
    m[1] = "uno";  // replaces
    EXPECT_EQ(m.GetCount(), 3);

    // Key 2 also hashes to bucket 0, where 1 and 272 live, so a miss there depends on comparing
    // the keys and not on finding an empty bucket.
    struct Row { int key; BOOL found; const char* value; };
    static const Row rows[] = {
        {16, TRUE, "sixteen"}, {1, TRUE, "uno"}, {272, TRUE, "big"}, {2, FALSE, ""}, {-1, FALSE, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.key);
        CString value;
        EXPECT_EQ(m.Lookup(row.key, value), row.found);
        if (row.found) {
            EXPECT_EQ(value, row.value);
        }
    }

    // The walk goes bucket by bucket, and a new entry goes to the front of its bucket: 272 >> 4 is
    // 17, and 17 % 17 is 0, so 272 precedes the older 1. Replacing the value of 1 did not move it.
    std::vector<int> order;
    POSITION pos = m.GetStartPosition();
    while (pos != NULL) {
        int key;
        CString value;
        m.GetNextAssoc(pos, key, value);
        order.push_back(key);
    }
    EXPECT_EQ(order, (std::vector<int>{272, 1, 16}));

    EXPECT_TRUE(m.RemoveKey(1));
    EXPECT_FALSE(m.RemoveKey(1));
    EXPECT_EQ(m.GetCount(), 2);
    EXPECT_TRUE(m.RemoveKey(272));
    EXPECT_TRUE(m.RemoveKey(16));
    EXPECT_TRUE(m.IsEmpty());
    // The map is empty at this point, so the new table size is accepted.
    m.InitHashTable(7);
    EXPECT_EQ(m.GetHashTableSize(), 7u);
    m[5] = "five";
    m.InitHashTable(31);  // refused while the map holds entries
    EXPECT_EQ(m.GetHashTableSize(), 7u);
    CString five;
    EXPECT_TRUE(m.Lookup(5, five));
    EXPECT_EQ(five, "five");
}

TEST(Collections, StringAndPointerMaps)
{
    // Text hash: hash * 33 + byte; "ab" lands in bucket 1, "a" in 12, "b" in 13.
    CMapStringToPtr names;
    names["b"] = P(2);
    names["a"] = P(1);
    names.SetAt("ab", P(3));
    names.SetAt("\xD5\xC5\xC8\xFD", P(4));
    // The buckets come from 'a' = 97, 97 % 17 = 12, from 'b' = 98, 98 % 17 = 13, and from "ab" =
    // 97 * 33 + 98 = 3299, 3299 % 17 = 1. The four-byte key is filtered out below, so its place in
    // the walk does not matter.
    std::vector<std::string> order;
    POSITION pos = names.GetStartPosition();
    while (pos != NULL) {
        CString key;
        void* value;
        names.GetNextAssoc(pos, key, value);
        if (key.GetLength() <= 2 && !CString::IsLeadByte((unsigned char)key[0]))
            order.push_back((LPCTSTR)key);
    }
    EXPECT_EQ(order, (std::vector<std::string>{"ab", "a", "b"}));
    void* value = NULL;
    EXPECT_TRUE(names.Lookup("\xD5\xC5\xC8\xFD", value));
    EXPECT_EQ(value, P(4));
    EXPECT_FALSE(names.Lookup("A", value));  // keys compare exactly

    CMapStringToString texts;
    texts["key"] = "value";
    CString text;
    EXPECT_TRUE(texts.Lookup("key", text));
    EXPECT_EQ(text, "value");

    CMapPtrToPtr pointers;
    int a = 0, b = 0;
    pointers[&a] = &b;
    EXPECT_TRUE(pointers.Lookup(&a, value));
    EXPECT_EQ(value, &b);
    // b was stored as a value, not as a key.
    EXPECT_FALSE(pointers.Lookup(&b, value));

    CMapWordToPtr words;
    words[7] = P(70);
    EXPECT_TRUE(words.Lookup(7, value));
    EXPECT_EQ(value, P(70));

    EXPECT_TRUE(names.IsKindOf(RUNTIME_CLASS(CMapStringToPtr)));
    EXPECT_STREQ(names.GetRuntimeClass()->m_lpszClassName, "CMapStringToPtr");
    CPtrArray array;
    EXPECT_STREQ(array.GetRuntimeClass()->m_lpszClassName, "CPtrArray");
    EXPECT_TRUE(array.IsKindOf(RUNTIME_CLASS(CObject)));
}

TEST(Collections, TypedPointerWrappers)
{
    struct Item { int id; };
    Item items[3] = {{10}, {20}, {30}};

    CTypedPtrArray<CPtrArray, Item*> array;
    array.Add(&items[0]);
    array.InsertAt(0, &items[1]);
    // The array holds two elements, so writing index 3 grows it to four and leaves slot 2 null:
    // 20, 10, null, 30.
    array.SetAtGrow(3, &items[2]);
    ASSERT_EQ(array.GetSize(), 4);
    EXPECT_EQ(array[0]->id, 20);
    EXPECT_EQ(array.GetAt(1)->id, 10);
    EXPECT_EQ(array[2], nullptr);
    EXPECT_EQ(array.ElementAt(3)->id, 30);
    // The wrapper's operator[] yields an assignable reference, and the write shows through GetData
    // as well.
    array[2] = &items[0];
    EXPECT_EQ(array.GetData()[2]->id, 10);

    CTypedPtrList<CPtrList, Item*> list;
    list.AddTail(&items[0]);
    list.AddHead(&items[2]);
    std::vector<int> ids;
    // GetNext already returns Item*, so id is reached without a cast.
    for (POSITION pos = list.GetHeadPosition(); pos != NULL;)
        ids.push_back(list.GetNext(pos)->id);
    EXPECT_EQ(ids, (std::vector<int>{30, 10}));
    EXPECT_EQ(list.RemoveTail()->id, 10);
    EXPECT_EQ(list.GetHead()->id, 30);

    CTypedPtrMap<CMapStringToPtr, CString, Item*> map;
    map["x"] = &items[1];
    map.SetAt("y", &items[2]);
    Item* found = NULL;
    EXPECT_TRUE(map.Lookup("x", found));
    EXPECT_EQ(found->id, 20);
    int total = 0;
    // The sum is 20 + 30, so the check does not depend on the bucket order.
    for (POSITION pos = map.GetStartPosition(); pos != NULL;) {
        CString key;
        Item* item;
        map.GetNextAssoc(pos, key, item);
        total += item->id;
    }
    EXPECT_EQ(total, 50);
    EXPECT_TRUE(map.RemoveKey("x"));
    EXPECT_FALSE(map.Lookup("x", found));
}
