/*
 * Checks the two-way link between a counted object and the references that point at it: the object
 * lists its referrers, and each reference knows whether its object still lives. Set and Release
 * are followed on both sides, through the count and the list. Later tests destroy either end
 * first, including on another thread, and expect the surviving end to hold no live link to the
 * dead one.
 */
#include "QE_ReferencedObject.h"

#include <gtest/gtest.h>
#include <cstring>
#include <new>
#include <thread>
#include <vector>

namespace {

struct Thing : public CReferencedObject {
    int Payload = 42;
};

} // namespace

TEST(QE_ReferencedObject, SetNullOnEmptyReferenceStaysEmpty)
{
    CReferencePointerValid reference;
    reference.Set(nullptr);
    EXPECT_FALSE(reference.IsValid());
    EXPECT_EQ(nullptr, reference.Object);
    EXPECT_EQ(nullptr, reference.Get());
}

TEST(QE_ReferencedObject, SetRegistersAndReleaseUnregisters)
{
    Thing thing;
    CReferencePointerValid a, b;
    a.Set(&thing);
    b.Set(&thing);
    EXPECT_TRUE(a.IsValid());
    EXPECT_EQ(&thing, a.Get());
    EXPECT_EQ(2, thing.ReferenceCount.load());
    ASSERT_EQ(2u, thing.Referrers.ElementNum());

    a.Release();
    EXPECT_FALSE(a.IsValid());
    EXPECT_EQ(nullptr, a.Object);
    EXPECT_EQ(1, thing.ReferenceCount.load());
    ASSERT_EQ(1u, thing.Referrers.ElementNum());
    // With a gone, b moves up to index 0.
    EXPECT_EQ(&b, thing.Referrers[0]);

    // Pointing a reference at another object moves it there.
    Thing other;
    b.Set(&other);
    EXPECT_EQ(0, thing.ReferenceCount.load());
    EXPECT_EQ(0u, thing.Referrers.ElementNum());
    EXPECT_EQ(1, other.ReferenceCount.load());
    // other was declared after b and is destroyed before it, so releasing here detaches b while
    // its object is still alive.
    b.Release();
}

TEST(QE_ReferencedObject, SettingTheSameObjectAgainMovesTheReferenceToTheEnd)
{
    Thing thing;
    CReferencePointerValid a, b, c;
    a.Set(&thing);
    b.Set(&thing);
    c.Set(&thing);
    // Setting the same object is not skipped: the reference leaves the list and joins at the end,
    // so a, b, c becomes b, c, a with the count still 3.
    a.Set(&thing);
    EXPECT_EQ(3, thing.ReferenceCount.load());
    ASSERT_EQ(3u, thing.Referrers.ElementNum());
    EXPECT_EQ(&b, thing.Referrers[0]);
    EXPECT_EQ(&c, thing.Referrers[1]);
    EXPECT_EQ(&a, thing.Referrers[2]);
    EXPECT_TRUE(a.IsValid());
}

TEST(QE_ReferencedObject, ReferenceListedTwiceIsRemovedInBothPlaces)
{
    Thing thing;
    CReferencePointerValid a, b;
    a.Set(&thing);
    b.Set(&thing);
    // Adding to the list directly bypasses Set, so the list grows to three entries while the count
    // stays at 2.
    thing.Referrers.Add(&a);   // a second listing of the same reference
    ASSERT_EQ(3u, thing.Referrers.ElementNum());
    thing.RemoveReferencePointer(&a);
    ASSERT_EQ(1u, thing.Referrers.ElementNum());
    EXPECT_EQ(&b, thing.Referrers[0]);
    EXPECT_FALSE(a.IsValid());
    EXPECT_EQ(2, thing.ReferenceCount.load());   // removal leaves the count alone
    thing.RemoveReferencePointer(nullptr);
    EXPECT_EQ(1u, thing.Referrers.ElementNum());
}

TEST(QE_ReferencedObject, DestroyedObjectOrphansItsReferencesWhichNeverTouchItAgain)
{
    // Placing the object in a local buffer lets its bytes be inspected after the destructor has
    // run, which freed heap memory would not allow.
    alignas(Thing) unsigned char storage[sizeof(Thing)];
    Thing* thing = new (storage) Thing();
    CReferencePointerValid refs[3];
    for (CReferencePointerValid& r : refs) {
        r.Set(thing);
    }
    thing->~Thing();
    memset(storage, 0xAB, sizeof(storage));   // what a later write into the dead object would disturb

    for (CReferencePointerValid& r : refs) {
        EXPECT_FALSE(r.IsValid());
        // The old address stays in Object after the target dies, so Object alone does not tell
        // whether it may be used; IsValid and Get do.
        EXPECT_EQ(static_cast<CReferencedObject*>(thing), r.Object);
        EXPECT_EQ(nullptr, r.Get());
    }
    // Release and Set would both normally unregister from the old object. On an orphaned reference
    // they must skip that, or a byte of the 0xAB pattern would change.
    refs[0].Release();
    Thing fresh;
    refs[1].Set(&fresh);
    for (unsigned char byte : storage) {
        ASSERT_EQ(0xAB, byte);
    }
    EXPECT_EQ(nullptr, refs[0].Object);
    EXPECT_TRUE(refs[1].IsValid());
    EXPECT_EQ(1, fresh.ReferenceCount.load());
}

TEST(QE_ReferencedObject, ReferenceReadsNotValidAfterItsObjectIsDeletedOnAnotherThread)
{
    Thing* thing = new Thing();
    CReferencePointerValid reference;
    reference.Set(thing);
    ASSERT_TRUE(reference.IsValid());

    std::thread killer([thing] { delete thing; });
    // Joining first means the deletion has finished before the reference is asked, so the outcome
    // does not depend on timing.
    killer.join();

    EXPECT_FALSE(reference.IsValid());
    EXPECT_EQ(nullptr, reference.Get());
    reference.Release();
    EXPECT_EQ(nullptr, reference.Object);
}

TEST(QE_ReferencedObject, ReferencesSetFromManyThreadsAreAllInvalidatedByOneDeletion)
{
    const int threadCount = 8;
    const int rounds = 500;
    Thing* thing = new Thing();
    // Sized once before the threads start: the object stores the addresses of these references, so
    // the elements must not move.
    std::vector<CReferencePointerValid> refs(threadCount);
    std::vector<std::thread> workers;
    for (int t = 0; t < threadCount; t++) {
        // t is captured by value because the loop goes on changing it; each worker then uses its
        // own reference and shares only the object.
        workers.emplace_back([&, t] {
            for (int i = 0; i < rounds; i++) {
                refs[t].Set(thing);
                // The last round keeps its reference, so each of the 8 threads ends with one
                // registration, and a lost update shows as a count or list size other than 8.
                if (i + 1 < rounds) {
                    refs[t].Release();
                }
            }
        });
    }
    for (std::thread& w : workers) {
        w.join();
    }
    EXPECT_EQ(threadCount, thing->ReferenceCount.load());
    EXPECT_EQ((uint32_t)threadCount, thing->Referrers.ElementNum());

    std::thread killer([thing] { delete thing; });
    killer.join();
    for (CReferencePointerValid& r : refs) {
        EXPECT_FALSE(r.IsValid());
    }
}

TEST(QE_ReferencedObject, ReferenceDestroyedFirstLeavesNoDanglingEntry)
{
    Thing thing;
    {
        CReferencePointerValid shortLived;
        shortLived.Set(&thing);
        EXPECT_EQ(1u, thing.Referrers.ElementNum());
    }
    // The reference's destructor must unregister it, or the list would keep the address of a
    // variable that has left its scope.
    EXPECT_EQ(0u, thing.Referrers.ElementNum());
    EXPECT_EQ(0, thing.ReferenceCount.load());
}
