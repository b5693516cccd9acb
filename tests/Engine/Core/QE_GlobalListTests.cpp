/*
 * Checks a table of shared resources whose slots are each owned by one thread at a time. The Owner
 * field of a slot carries its state: -2 before the first lock, the thread's id while held, and
 * that id negated after release. LockElement waits for a given slot, LockFreeElement picks one
 * that is neither held nor in use, and the owning thread gives either back with UnlockElement. The
 * last test covers GuardedPointerList, a separate list of records.
 */
#include "QE_GlobalList.h"

#include <gtest/gtest.h>
#include <windows.h>
#include <atomic>
#include <thread>

namespace {

struct TestResource {
    uint8_t InUse = 0;                         // the flag LockFreeElement claims
    int32_t Value = 0;
};

// A table with the given number of fresh slots.
struct Table {
    QE_GlobalList<TestResource> List{ "Engine\\QE_TestTable", 4, 4 };
    explicit Table(int slots)
    {
        // Slots are added with the list lock held. Slot i gets the value 10 + i, so a test that is
        // handed 12 knows it has slot 2.
        EngineMutexGuard guard(List.ListLock);
        for (int i = 0; i < slots; i++) {
            List.AddNewElement()->Object->Value = 10 + i;
        }
    }
};

int32_t Self() { return (int32_t)GetCurrentThreadId(); }

} // namespace

TEST(QE_GlobalList, NewSlotIsNeverLockedWithADefaultResource)
{
    // The fifth slot does not fit the first four, so the capacity grows by another four to 8.
    Table table(5);                                    // grows past its first 4 slots
    EXPECT_EQ(5u, table.List.ElementNum());
    EXPECT_EQ(8u, table.List.Slots.Capacity);
    GlobalListSlot<TestResource>* slot = table.List.Slot(4);
    EXPECT_EQ(-2, slot->Owner.load());
    EXPECT_EQ(0, slot->Object->InUse);
    EXPECT_EQ(14, slot->Object->Value);
    EXPECT_EQ(nullptr, slot->LockFile);
    EXPECT_EQ(0, slot->LockLine);
    EXPECT_EQ(nullptr, slot->ClaimFile);
    EXPECT_EQ(0, slot->ClaimLine);
}

TEST(QE_GlobalList, OwnerLocksTwiceAndOneReleaseFreesTheSlot)
{
    Table table(2);
    TestResource* first = table.List.LockElement(1, 40);
    TestResource* second = table.List.LockElement(1, 41);
    EXPECT_EQ(first, second);
    EXPECT_EQ(11, first->Value);
    GlobalListSlot<TestResource>* slot = table.List.Slot(1);
    EXPECT_EQ(Self(), slot->Owner.load());
    EXPECT_STREQ("Engine\\QE_TestTable", slot->LockFile);
    EXPECT_EQ(41, slot->LockLine);

    table.List.UnlockElement(1);
    EXPECT_EQ(-Self(), slot->Owner.load());
    EXPECT_FALSE(slot->SlotLock.Locked);
    table.List.UnlockElement(1);                       // released already: nothing
    EXPECT_EQ(-Self(), slot->Owner.load());
    EXPECT_EQ(-2, table.List.Slot(0)->Owner.load());
}

TEST(QE_GlobalList, SlotsBelongToOneThreadAtATime)
{
    Table table(2);
    std::atomic<int> stage{0};
    std::atomic<int32_t> workerId{0};
    std::atomic<bool> gotSlot0{false};
    table.List.LockElement(0, 1);
    std::thread worker([&] {
        workerId = Self();
        table.List.LockElement(1, 2);                  // another slot: no wait
        stage = 1;
        table.List.LockElement(0, 3);                  // waits for the main thread
        gotSlot0 = true;
        table.List.UnlockElement(0);
        table.List.UnlockElement(1);
    });
    while (stage.load() != 1) {
        Sleep(1);
    }
    // Gives the worker time to reach its wait on slot 0. If it is slower than that, the check
    // below still holds.
    Sleep(50);
    EXPECT_FALSE(gotSlot0);
    // The waiting thread does not hold the list lock: lookups go on.
    EXPECT_EQ(2u, table.List.ElementNum());
    EXPECT_EQ(workerId.load(), table.List.Slot(1)->Owner.load());
    table.List.UnlockElement(1);                       // not the owner: ignored
    EXPECT_EQ(workerId.load(), table.List.Slot(1)->Owner.load());

    // Has to come before the join, since the worker cannot finish until slot 0 is free.
    table.List.UnlockElement(0);
    worker.join();
    EXPECT_TRUE(gotSlot0);
    EXPECT_EQ(-workerId.load(), table.List.Slot(0)->Owner.load());
    EXPECT_EQ(-workerId.load(), table.List.Slot(1)->Owner.load());
    EXPECT_EQ(3, table.List.Slot(0)->LockLine);
}

TEST(QE_GlobalList, LockFreeElementClaimsTheFirstReleasedUnusedSlot)
{
    Table table(4);
    table.List.Slot(0)->Object->InUse = 1;             // released but still in use: skipped
    table.List.Slot(0)->Owner = -1234;
    // Held by this very thread, to which LockElement would give it again; LockFreeElement passes
    // over it all the same.
    table.List.LockElement(1, 9);                      // held: skipped
    // Slot 2 was never locked (-2) and is not in use: the first free one.
    TestResource* claimed = table.List.LockFreeElement();
    ASSERT_NE(nullptr, claimed);
    EXPECT_EQ(12, claimed->Value);
    EXPECT_EQ(1, claimed->InUse);
    GlobalListSlot<TestResource>* slot = table.List.Slot(2);
    EXPECT_EQ(Self(), slot->Owner.load());
    EXPECT_TRUE(slot->SlotLock.Locked);
    // The place recorded is LockFreeElement's own, as it takes no line from its caller.
    EXPECT_STREQ("Engine\\QE_GlobalList", slot->LockFile);
    EXPECT_EQ(125, slot->LockLine);

    TestResource* next = table.List.LockFreeElement();
    ASSERT_NE(nullptr, next);
    EXPECT_EQ(13, next->Value);
    EXPECT_EQ(nullptr, table.List.LockFreeElement()) << "no slot left";

    // Releasing a slot does not clear InUse. Slots 2 and 3 keep the flag from being claimed, while
    // slot 1 was merely locked, so it is the one found next.
    table.List.UnlockElement(1);
    table.List.UnlockElement(2);
    table.List.UnlockElement(3);
    EXPECT_EQ(table.List.Slot(1)->Object, table.List.LockFreeElement()) << "released and not in use";
    table.List.UnlockElement(1);
    EXPECT_EQ(nullptr, table.List.LockFreeElement()) << "released, but every resource in use";
    table.List.Slot(3)->Object->InUse = 0;
    EXPECT_EQ(table.List.Slot(3)->Object, table.List.LockFreeElement());
    table.List.UnlockElement(3);
}

TEST(QE_GlobalList, ScopedHolderReleasesOnlyItsOwnersSlot)
{
    Table table(2);
    {
        // Building the holder takes no lock; its end releases the slot that was locked after it.
        GlobalListSlotHolder<TestResource> holder(0, &table.List);
        table.List.LockElement(0, 50);
    }
    EXPECT_EQ(-Self(), table.List.Slot(0)->Owner.load());
    {
        GlobalListSlotHolder<TestResource> holder(1, &table.List);   // never locked: nothing to do
    }
    EXPECT_EQ(-2, table.List.Slot(1)->Owner.load());
}

TEST(GuardedPointerList, AddReadAndRemove)
{
    GuardedPointerList list;
    for (int32_t id : { 7, 8, 9 }) {
        list.Add(new int32_t(id));
    }
    EXPECT_EQ(3u, list.ElementNum());
    EXPECT_EQ(8, list.GetId(1));
    list.DeletePointer(3);
    list.DeletePointer(-1);
    EXPECT_EQ(3u, list.ElementNum());
    // Removal does not keep the order: 7, 8, 9 becomes 9, 8, so an index held across a removal may
    // point at another record.
    list.DeletePointer(0);                             // the last record moves in
    EXPECT_EQ(2u, list.ElementNum());
    EXPECT_EQ(9, list.GetId(0));
    EXPECT_EQ(8, list.GetId(1));
}
