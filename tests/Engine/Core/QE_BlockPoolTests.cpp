#include "QE_BlockPool.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <set>
#include <thread>
#include <vector>

namespace {

struct Record {
    int64_t Words[5];
};

} // namespace

TEST(QE_BlockPool, BlocksAreDistinctAlignedAndAreReusedOnceGivenBack)
{
    static BlockPool<sizeof(Record), 8> pool;
    // Three slabs' worth and one more: the pool adds slabs as it runs dry.
    std::vector<void*> taken;
    for (int i = 0; i < 25; i++) {
        void* block = pool.Take(sizeof(Record));
        ASSERT_NE(block, nullptr);
        EXPECT_EQ(reinterpret_cast<uintptr_t>(block) % alignof(std::max_align_t), 0u);
        memset(block, i, sizeof(Record));      // each block is wholly the caller's
        taken.push_back(block);
    }
    EXPECT_EQ(std::set<void*>(taken.begin(), taken.end()).size(), taken.size());
    for (int i = 0; i < 25; i++) {
        const uint8_t* bytes = static_cast<const uint8_t*>(taken[(size_t)i]);
        EXPECT_TRUE(std::all_of(bytes, bytes + sizeof(Record), [i](uint8_t b) { return b == (uint8_t)i; })) << i;
    }
    // A block given back is the next one handed out, before any new slab.
    pool.Give(taken[7], sizeof(Record));
    EXPECT_EQ(pool.Take(sizeof(Record)), taken[7]);
    for (void* block : taken) {
        pool.Give(block, sizeof(Record));
    }
    pool.Give(nullptr, sizeof(Record));        // as delete of a null pointer: nothing
    const void* again = pool.Take(sizeof(Record));
    EXPECT_NE(std::find(taken.begin(), taken.end(), again), taken.end());
}

TEST(QE_BlockPool, OtherSizesComeFromTheGlobalHeapAndGoBackThere)
{
    static BlockPool<sizeof(Record), 4> pool;
    std::vector<void*> taken{ pool.Take(sizeof(Record)) };   // the pool's first slab
    // A derived record is larger than the pool's blocks: its memory is the heap's.
    void* large = pool.Take(sizeof(Record) * 3);
    ASSERT_NE(large, nullptr);
    memset(large, 0x5A, sizeof(Record) * 3);
    pool.Give(large, sizeof(Record) * 3);
    // Nothing of that block was put on the pool's free list: the rest of the slab follows.
    for (int i = 0; i < 3; i++) {
        taken.push_back(pool.Take(sizeof(Record)));
        EXPECT_NE(taken.back(), large);
        EXPECT_EQ(static_cast<char*>(taken.back()) - static_cast<char*>(taken.front()),
                  (ptrdiff_t)(i + 1) * (ptrdiff_t)((sizeof(Record) + alignof(std::max_align_t) - 1) /
                                                    alignof(std::max_align_t) * alignof(std::max_align_t)));
    }
    for (void* block : taken) {
        pool.Give(block, sizeof(Record));
    }
}

// Threads take and give back at once, each writing its mark into its blocks: a block
// handed to two threads at a time would show the other thread's mark.
TEST(QE_BlockPool, ThreadsNeverShareABlock)
{
    static BlockPool<sizeof(Record), 16> pool;
    const int threads = 4;
    std::vector<int> faults(threads, 0);
    std::vector<std::thread> workers;
    for (int t = 0; t < threads; t++) {
        workers.emplace_back([t, &faults] {
            std::vector<Record*> held;
            for (int round = 0; round < 2000; round++) {
                for (int i = 0; i < 8; i++) {
                    Record* r = static_cast<Record*>(pool.Take(sizeof(Record)));
                    std::fill(std::begin(r->Words), std::end(r->Words), (int64_t)t * 1000000 + round);
                    held.push_back(r);
                }
                for (Record* r : held) {
                    faults[(size_t)t] += std::count(std::begin(r->Words), std::end(r->Words), (int64_t)t * 1000000 + round) != 5;
                    pool.Give(r, sizeof(Record));
                }
                held.clear();
            }
        });
    }
    for (std::thread& w : workers) {
        w.join();
    }
    for (int t = 0; t < threads; t++) {
        EXPECT_EQ(faults[(size_t)t], 0) << "thread " << t;
    }
}
