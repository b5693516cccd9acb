#include "QE_Container.h"
#include "TestFiles.h"

#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

// An element that remembers which of its kind have been destroyed.
class TrackedItem {
public:
    explicit TrackedItem(int id) : Id(id) {}
    ~TrackedItem() { Destroyed().insert(Id); }
    int Id;
    static std::set<int>& Destroyed()
    {
        static std::set<int> ids;
        return ids;
    }
};

namespace {

bool IsDestroyed(int id) { return TrackedItem::Destroyed().count(id) != 0; }

// Ids of the elements, in slot order.
std::vector<int> Ids(const CContainer<TrackedItem>& list)
{
    std::vector<int> ids;
    for (uint32_t i = 0; i < list.ElementNum(); i++) {
        ids.push_back(list[i]->Id);
    }
    return ids;
}

// Keys of a list of sort records, in slot order.
std::vector<int> Keys(const CContainer<SortRecord>& list)
{
    std::vector<int> keys;
    for (uint32_t i = 0; i < list.ElementNum(); i++) {
        keys.push_back(list[i]->Key);
    }
    return keys;
}

void FillRecords(CContainer<SortRecord>& list, const std::vector<int>& keys)
{
    for (size_t i = 0; i < keys.size(); i++) {
        list.Add(new SortRecord{ (int32_t)i, keys[i] });
    }
}

} // namespace

namespace LongNamespaceForContainerMessages {
class ElementTypeWhoseNameRunsPastTheLimit {
public:
    ElementTypeWhoseNameRunsPastTheLimit() {}
};
}

// A record declared "struct" that has a constructor, as the engine's list records do.
struct ConstructedRecord {
    ConstructedRecord() : Value(3) {}
    int Value;
};
CONTAINER_ELEMENT_STRUCT(ConstructedRecord);

TEST(QE_Container, DefaultContainerGrowsBy150OnlyAtThe151stAppend)
{
    CContainer<int32_t> list;
    EXPECT_EQ(150u, list.Capacity);
    EXPECT_EQ(150u, list.GrowStep);
    for (int i = 0; i < 150; i++) {
        list.Add(new int32_t(i));
    }
    int32_t** before = list.Items;
    EXPECT_EQ(150u, list.Capacity);
    EXPECT_EQ(before, list.Items);

    list.Add(new int32_t(150));
    EXPECT_EQ(300u, list.Capacity);
    EXPECT_EQ(151u, list.ElementNum());
    for (uint32_t i = 0; i < 151; i++) {
        EXPECT_EQ((int32_t)i, *list[i]);
    }
    for (uint32_t i = 151; i < 300; i++) {
        EXPECT_EQ(nullptr, list.Items[i]) << "slot " << i;
    }
}

TEST(QE_Container, SmallGrowStepGrowsLinearly)
{
    CContainer<int32_t> list(2, 3);
    std::vector<uint32_t> capacities;
    for (int i = 0; i < 9; i++) {
        list.Add(new int32_t(i));
        capacities.push_back(list.Capacity);
    }
    EXPECT_EQ((std::vector<uint32_t>{ 2, 2, 5, 5, 5, 8, 8, 8, 11 }), capacities);
}

TEST(QE_Container, EmptyContainerOfCapacityZeroGrowsOnFirstAppend)
{
    CContainer<int32_t> list(0, 150);
    EXPECT_EQ(0u, list.Capacity);
    list.Add(new int32_t(7));
    EXPECT_EQ(150u, list.Capacity);
    EXPECT_EQ(7, *list[0]);
}

// A list made for first use has no slot array until an append or a growth, then the same
// room and growth as a list made with its array at once.
struct FirstUseCase {
    const char* Name;
    uint32_t    Capacity, GrowStep;
    void      (*Use)(CContainer<int32_t>& list);
    uint32_t    CapacityAfter;
    uint32_t    Elements;
};

TEST(QE_Container, AListMadeForFirstUseMakesItsSlotsWhenFirstFilled)
{
    const FirstUseCase cases[] = {
        { "append", 16, 16, [](CContainer<int32_t>& l) { l.Add(new int32_t(4)); }, 16, 1 },
        { "append at capacity 0", 0, 5, [](CContainer<int32_t>& l) { l.AddValue(4); }, 5, 1 },
        { "insert", 2, 2, [](CContainer<int32_t>& l) { l.InsertElement(new int32_t(4), 0); }, 2, 1 },
        { "three appends past the room", 2, 3,
          [](CContainer<int32_t>& l) { for (int i = 0; i < 3; i++) l.Add(new int32_t(4)); }, 5, 3 },
        { "growth below the room", 16, 16, [](CContainer<int32_t>& l) { l.Grow(4); }, 16, 0 },
        { "growth beyond the room", 16, 16, [](CContainer<int32_t>& l) { l.Grow(40); }, 40, 0 },
    };
    for (const FirstUseCase& c : cases) {
        CContainer<int32_t> list(c.Capacity, c.GrowStep, CONTAINER_ALLOCATE_ON_FIRST_USE);
        EXPECT_EQ(nullptr, list.Items) << c.Name;
        EXPECT_EQ(c.Capacity, list.Capacity) << c.Name;
        c.Use(list);
        ASSERT_NE(nullptr, list.Items) << c.Name;
        EXPECT_EQ(c.CapacityAfter, list.Capacity) << c.Name;
        ASSERT_EQ(c.Elements, list.ElementNum()) << c.Name;
        for (uint32_t i = 0; i < c.Elements; i++) {
            EXPECT_EQ(4, *list[i]) << c.Name;
        }
        for (uint32_t i = c.Elements; i < list.Capacity; i++) {
            EXPECT_EQ(nullptr, list.Items[i]) << c.Name << " slot " << i;
        }
    }
}

// Until it is filled, every reading and emptying operation sees an empty list.
TEST(QE_Container, AnUnfilledListMadeForFirstUseIsEmptyToEveryOperation)
{
    CContainer<TrackedItem> list(4, 4, CONTAINER_ALLOCATE_ON_FIRST_USE);
    TrackedItem outside(991);
    EXPECT_EQ(0u, list.ElementNum());
    const int32_t id = 991;
    EXPECT_EQ(-1, list.FindIndexById(&id));
    list.FindAndDeleteElement(&outside);
    list.DeleteElementByPointer(&outside);
    list.ExchangeElements(0, 1);
    list.QuickSortBy([](TrackedItem* a, TrackedItem* b) { return a->Id < b->Id; }, 0, 3);
    list.ClearPointers();
    list.DeleteAllPointers();
    EXPECT_EQ(nullptr, list.Items);
    EXPECT_FALSE(IsDestroyed(991));
    list.Add(new TrackedItem(992));
    EXPECT_EQ((std::vector<int>{ 992 }), Ids(list));
}

TEST(QE_Container, CreateWithCapacityStoresTheTag)
{
    CContainer<int32_t> list;
    list.CreateWithCapacity(1, 4, 14);
    EXPECT_EQ(1u, list.Capacity);
    EXPECT_EQ(4u, list.GrowStep);
    EXPECT_EQ(14, list.Tag);
    EXPECT_EQ(0u, list.ElementNum());
}

// Each removal kind on [P, Q, R] at index 0: the order left behind, and whether P lives.
struct RemovalCase {
    const char*      Name;
    void           (*Remove)(CContainer<TrackedItem>& list, TrackedItem* p);
    std::vector<int> Left;
    bool             PDeleted;
};

TEST(QE_Container, EachRemovalKindOnPQR)
{
    enum { P = 1, Q = 2, R = 3 };
    const RemovalCase cases[] = {
        { "DeleteElement",        [](CContainer<TrackedItem>& l, TrackedItem*) { l.DeleteElement(0); },        { R, Q }, false },
        { "DeletePointer",        [](CContainer<TrackedItem>& l, TrackedItem*) { l.DeletePointer(0); },        { R, Q }, true },
        { "DeleteElementOrder",   [](CContainer<TrackedItem>& l, TrackedItem*) { l.DeleteElementOrder(0); },   { Q, R }, true },
        { "DeletePointerOrder",   [](CContainer<TrackedItem>& l, TrackedItem*) { l.DeletePointerOrder(0); },   { Q, R }, false },
        { "FindAndDeleteElement", [](CContainer<TrackedItem>& l, TrackedItem* p) { l.FindAndDeleteElement(p); }, { R, Q }, false },
        { "FindAndDeletePointer", [](CContainer<TrackedItem>& l, TrackedItem* p) { l.FindAndDeletePointer(p); }, { R, Q }, true },
    };
    int base = 100;
    for (const RemovalCase& c : cases) {
        SCOPED_TRACE(c.Name);
        base += 10;
        TrackedItem* p = new TrackedItem(base + P);
        CContainer<TrackedItem> list(4, 4);
        list.Add(p);
        list.Add(new TrackedItem(base + Q));
        list.Add(new TrackedItem(base + R));

        c.Remove(list, p);

        std::vector<int> expected;
        for (int id : c.Left) {
            expected.push_back(base + id);
        }
        EXPECT_EQ(expected, Ids(list));
        EXPECT_EQ(nullptr, list.Items[2]) << "the vacated slot is nulled";
        EXPECT_EQ(c.PDeleted, IsDestroyed(base + P));
        if (!c.PDeleted) {
            delete p;
        }
    }
}

TEST(QE_Container, RemovingTheOnlyElementLeavesAnEmptyNullSlot)
{
    const int first = 201;
    for (int kind = 0; kind < 4; kind++) {
        SCOPED_TRACE(kind);
        CContainer<TrackedItem> list(2, 2);
        TrackedItem* only = new TrackedItem(first + kind);
        list.Add(only);
        switch (kind) {
        case 0: list.DeleteElement(0); delete only; break;
        case 1: list.DeletePointer(0); break;
        case 2: list.DeleteElementOrder(0); break;
        case 3: list.DeletePointerOrder(0); delete only; break;
        }
        EXPECT_EQ(0u, list.ElementNum());
        EXPECT_EQ(nullptr, list.Items[0]);
    }
}

TEST(QE_Container, BadIndexesLogTheirMessagesAndChangeNothing)
{
    PrivateLogFolder folder;
    TrackedItem::Destroyed().clear();
    CContainer<TrackedItem> list(4, 4);
    list.Add(new TrackedItem(301));
    list.Add(new TrackedItem(302));
    list.Add(new TrackedItem(303));

    list.DeleteElement(-1);
    list.DeleteElement(3);
    list.DeleteElementOrder(3);
    list.DeletePointerOrder(7);
    list.DeletePointer(-1);
    list.DeletePointer(3);

    EXPECT_EQ((std::vector<int>{ 301, 302, 303 }), Ids(list));
    EXPECT_TRUE(TrackedItem::Destroyed().empty());
    EXPECT_EQ((std::vector<std::string>{
                  "Error!!! CContainer DeleteElement element:-1, MaxElement:3, type: <class TrackedItem>",
                  "Error!!! CContainer DeleteElement element:3, MaxElement:3, type: <class TrackedItem>",
                  "Error!!! CContainer DeleteElementOrder element:3, MaxElement:3, type: <class TrackedItem>",
                  "Error!!! CContainer DeletePointerOrder element:7, MaxElement:3, type: <class TrackedItem>",
              }),
              folder.Lines());
}

TEST(QE_Container, FindAndDeleteOfAnAbsentPointerChangesNothingSilently)
{
    PrivateLogFolder folder;
    CContainer<TrackedItem> list(4, 4);
    list.Add(new TrackedItem(401));
    list.Add(new TrackedItem(402));
    TrackedItem stranger(499);
    list.FindAndDeleteElement(&stranger);
    list.FindAndDeletePointer(&stranger);
    EXPECT_EQ((std::vector<int>{ 401, 402 }), Ids(list));
    EXPECT_TRUE(folder.Lines().empty());
}

TEST(QE_Container, MessageNamesStructuresAndCutsLongNamesAt63Characters)
{
    PrivateLogFolder folder;
    CContainer<SortRecord> records(2, 2);
    records.DeleteElement(0);
    CContainer<LongNamespaceForContainerMessages::ElementTypeWhoseNameRunsPastTheLimit> longNamed(2, 2);
    longNamed.DeletePointerOrder(1);
    CContainer<int32_t> numbers(2, 2);
    numbers.DeleteElementOrder(0);
    CContainer<ConstructedRecord> constructed(2, 2);
    constructed.DeleteElement(4);
    CContainer<TrackedItem> tracked(2, 2);
    tracked.DeleteElement(5);
    EXPECT_EQ((std::vector<std::string>{
                  "Error!!! CContainer DeleteElement element:0, MaxElement:0, type: <struct SortRecord>",
                  "Error!!! CContainer DeletePointerOrder element:1, MaxElement:0, type: "
                  "<class LongNamespaceForContainerMessages::ElementTypeWhoseNameRu>",
                  "Error!!! CContainer DeleteElementOrder element:0, MaxElement:0, type: <int>",
                  "Error!!! CContainer DeleteElement element:4, MaxElement:0, type: <struct ConstructedRecord>",
                  "Error!!! CContainer DeleteElement element:5, MaxElement:0, type: <class TrackedItem>",
              }),
              folder.Lines());
}

TEST(QE_Container, DestructorDeletesElementsUnlessClearPointersRanFirst)
{
    TrackedItem* kept = new TrackedItem(501);
    {
        CContainer<TrackedItem> owning(2, 2);
        owning.Add(new TrackedItem(502));
        CContainer<TrackedItem> borrowing(2, 2);
        borrowing.Add(kept);
        borrowing.ClearPointers();
        EXPECT_EQ(0u, borrowing.ElementNum());
        EXPECT_EQ(nullptr, borrowing.Items[0]);
    }
    EXPECT_TRUE(IsDestroyed(502));
    EXPECT_FALSE(IsDestroyed(501));
    delete kept;
}

TEST(QE_Container, DeleteAllPointersKeepsTheSlotArray)
{
    CContainer<TrackedItem> list(2, 2);
    list.Add(new TrackedItem(601));
    list.Add(new TrackedItem(602));
    list.Add(new TrackedItem(603));
    list.DeleteAllPointers();
    EXPECT_EQ(0u, list.ElementNum());
    EXPECT_EQ(4u, list.Capacity);
    EXPECT_TRUE(IsDestroyed(601) && IsDestroyed(602) && IsDestroyed(603));
    for (uint32_t i = 0; i < 4; i++) {
        EXPECT_EQ(nullptr, list.Items[i]);
    }
}

TEST(QE_Container, InsertExchangeAndFind)
{
    CContainer<TrackedItem> list(2, 2);
    list.Add(new TrackedItem(701));
    list.Add(new TrackedItem(703));
    list.InsertElement(new TrackedItem(702), 1);        // grows: the array was full
    list.InsertElement(new TrackedItem(704), 3);        // at the end: appends
    TrackedItem beyond(799);
    EXPECT_EQ(nullptr, list.InsertElement(&beyond, 9));
    EXPECT_EQ((std::vector<int>{ 701, 702, 703, 704 }), Ids(list));

    list.ExchangeElements(0, 3);
    list.ExchangeElements(1, 4);                        // one index out of range: nothing
    EXPECT_EQ((std::vector<int>{ 704, 702, 703, 701 }), Ids(list));

    auto hasId = [](int id, TrackedItem* item) { return item->Id == id; };
    EXPECT_EQ(2, list.FindIndex<int>(703, hasId));
    EXPECT_EQ(-1, list.FindIndex<int>(777, hasId));
    EXPECT_EQ(-1, list.FindIndex<int>(703, nullptr));
}

TEST(QE_Container, FindIndexByIdReadsTheLeadingIdentifier)
{
    CContainer<SortRecord> list(4, 4);
    FillRecords(list, { 50, 60, 70 });                 // ids 0, 1, 2
    int32_t wanted = 2;
    EXPECT_EQ(2, list.FindIndexById(&wanted));
    wanted = 5;
    EXPECT_EQ(-1, list.FindIndexById(&wanted));
    CContainer<SortRecord> empty(1, 1);
    wanted = 0;
    EXPECT_EQ(-1, empty.FindIndexById(&wanted));
}

TEST(QE_Container, AddNewGivesAZeroedRecord)
{
    CContainer<SortRecord> list(1, 1);
    SortRecord* record = list.AddNew();
    EXPECT_EQ(record, list[0]);
    EXPECT_EQ(0, record->Id);
    EXPECT_EQ(0, record->Key);
}

struct SortCase {
    const char*      Name;
    SortKeyComparator Comparator;
    std::vector<int> Keys;
    int              First, Last;                      // Last -1: ElementNum - 1
    std::vector<int> Expected;
};

TEST(QE_Container, QuickSortOrders)
{
    const SortCase cases[] = {
        { "descending",          SortKeysDescending, { 5, 9, 1 },             0, -1, { 9, 5, 1 } },
        { "ascending",           SortKeysAscending,  { 5, 9, 1 },             0, -1, { 1, 5, 9 } },
        { "ascending, longer",   SortKeysAscending,  { 4, 8, 2, 7, 1, 9, 3 }, 0, -1, { 1, 2, 3, 4, 7, 8, 9 } },
        { "descending, repeats", SortKeysDescending, { 3, 1, 3, 2, 1 },       0, -1, { 3, 3, 2, 1, 1 } },
        { "first entry kept",    SortKeysDescending, { 1, 5, 9, 7 },          1, -1, { 1, 9, 7, 5 } },
        { "first equals last",   SortKeysAscending,  { 3, 2, 1 },             1, 1,  { 3, 2, 1 } },
        { "empty range",         SortKeysAscending,  { 3, 2, 1 },             2, 1,  { 3, 2, 1 } },
        { "empty container",     SortKeysAscending,  { },                     0, -1, { } },
        { "range past the end",  SortKeysAscending,  { 3, 2, 1 },             0, 9,  { 1, 2, 3 } },
    };
    for (const SortCase& c : cases) {
        SCOPED_TRACE(c.Name);
        CContainer<SortRecord> list(8, 8);
        FillRecords(list, c.Keys);
        ContainerSortComparator = c.Comparator;
        list.QuickSort(c.First, c.Last < 0 ? (int32_t)list.ElementNum() - 1 : c.Last);
        EXPECT_EQ(c.Expected, Keys(list));
    }
}

TEST(QE_Container, QuickSortByComparesWholeElements)
{
    CContainer<TrackedItem> list(8, 8);
    for (int id : { 806, 802, 809, 801, 804 }) {
        list.Add(new TrackedItem(id));
    }
    list.QuickSortBy([](TrackedItem* a, TrackedItem* b) { return a->Id < b->Id; }, 0, 4);
    EXPECT_EQ((std::vector<int>{ 801, 802, 804, 806, 809 }), Ids(list));
}

// Growth of the value array: the capacity after each request, worked out from the
// doubling rule (16 from empty, then the old capacity added, or the request when larger).
struct GrowCase {
    const char* Name;
    int32_t     Start;                                 // capacity reached first (0: empty)
    int32_t     Request;
    int32_t     Capacity;                              // expected afterwards
};

TEST(QE_GrowableArray, GrowToSizes)
{
    const GrowCase cases[] = {
        { "1 on empty",     0,  1,   16 },
        { "17 on 16",       16, 17,  32 },
        { "100 on 16",      16, 100, 100 },
        { "10 on 16",       16, 10,  16 },
        { "40 on 32",       32, 40,  64 },
    };
    for (const GrowCase& c : cases) {
        SCOPED_TRACE(c.Name);
        CGrowableArray<int32_t> array;
        if (c.Start) {
            ASSERT_EQ(S_OK, array.GrowTo(c.Start));
            ASSERT_EQ(c.Start, array.Capacity);
        }
        EXPECT_EQ(S_OK, array.GrowTo(c.Request));
        EXPECT_EQ(c.Capacity, array.Capacity);
        EXPECT_EQ(0, array.Size);
        EXPECT_NE(nullptr, array.Data);
    }
}

TEST(QE_GrowableArray, GrowToZeroFreesAndSetSizeNeverLowers)
{
    CGrowableArray<int32_t> array;
    EXPECT_EQ(S_OK, array.SetSize(8));
    EXPECT_EQ(8, array.Size);
    EXPECT_EQ(16, array.Capacity);
    for (int i = 0; i < 8; i++) {
        array[i] = i * 3;
    }
    EXPECT_EQ(S_OK, array.SetSize(5));
    EXPECT_EQ(8, array.Size);
    EXPECT_EQ(S_OK, array.SetSize(20));
    EXPECT_EQ(20, array.Size);
    EXPECT_EQ(32, array.Capacity);
    EXPECT_EQ(21, array[7]);                           // kept through the reallocation

    EXPECT_EQ(S_OK, array.GrowTo(0));
    EXPECT_EQ(nullptr, array.Data);
    EXPECT_EQ(0, array.Size);
    EXPECT_EQ(0, array.Capacity);
}

struct LargeRecord {
    char Bytes[5636];
};

TEST(QE_GrowableArray, ByteSizeOverflowIsRefusedAndLeavesTheArray)
{
    CGrowableArray<LargeRecord> array;
    ASSERT_EQ(S_OK, array.SetSize(3));
    array[2].Bytes[0] = 'k';
    LargeRecord* block = array.Data;
    // 4,294,967,295 / 800,000 = 5,368, below the record's 5,636 bytes.
    EXPECT_EQ(E_INVALIDARG, array.GrowTo(800000));
    EXPECT_EQ(E_INVALIDARG, array.SetSize(800000));
    EXPECT_EQ(block, array.Data);
    EXPECT_EQ(3, array.Size);
    EXPECT_EQ(16, array.Capacity);
    EXPECT_EQ('k', array[2].Bytes[0]);
}

TEST(QE_GrowableArray, ReserveConstructedBuildsTheNewElementsOnly)
{
    struct Counted {
        int Value = 42;
    };
    CGrowableArray<Counted> array;
    EXPECT_EQ(S_OK, array.ReserveConstructed(4));
    EXPECT_EQ(0, array.Size);
    for (int i = 0; i < 4; i++) {
        EXPECT_EQ(42, array[i].Value);
    }
    array.Clear();
    EXPECT_EQ(nullptr, array.Data);
}
