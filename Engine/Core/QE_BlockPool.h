#pragma once
// A pool of equal blocks for records made and deleted by the thousand (a town's villagers
// and their path points): blocks come from slabs of many at once and go back onto a free
// list, so a load of a large town asks the system heap a few times instead of once per
// record. Slabs are kept until the end of the program (the pool holds the largest number
// of blocks ever in use at once). Safe on any thread: a block made on one thread may be
// given back on another.
//
// A class uses it through its own operator new and delete, with the sized delete so a
// derived class of another size keeps the global heap:
//     static void* operator new(size_t size) { return Pool.Take(size); }
//     static void  operator delete(void* block, size_t size) { Pool.Give(block, size); }

#include <atomic>
#include <cstddef>
#include <new>
#include <thread>

template <size_t BlockSize, size_t BlocksPerSlab>
class BlockPool {
public:
    static_assert(BlockSize >= sizeof(void*), "a free block holds the link to the next");

    // A block of BlockSize bytes; any other size comes from the global heap.
    void* Take(size_t size)
    {
        if (size != BlockSize) {
            return ::operator new(size);
        }
        Acquire();
        if (!FreeList) {
            AddSlab();
        }
        FreeBlock* block = FreeList;
        FreeList = block->Next;
        Release();
        return block;
    }

    // Gives a block of Take back; size is the one it was taken with.
    void Give(void* block, size_t size)
    {
        if (!block) {
            return;
        }
        if (size != BlockSize) {
            ::operator delete(block);
            return;
        }
        FreeBlock* freed = static_cast<FreeBlock*>(block);
        Acquire();
        freed->Next = FreeList;
        FreeList = freed;
        Release();
    }

private:
    struct FreeBlock {
        FreeBlock* Next;
    };
    // Blocks keep the alignment the global heap gives.
    static constexpr size_t Stride =
        (BlockSize + alignof(std::max_align_t) - 1) / alignof(std::max_align_t) * alignof(std::max_align_t);

    // The lock is held for a few instructions only: a spin with a yield beats a mutex here.
    void Acquire()
    {
        while (Busy.test_and_set(std::memory_order_acquire)) {
            std::this_thread::yield();
        }
    }
    void Release() { Busy.clear(std::memory_order_release); }

    // Under the lock. A failed allocation throws std::bad_alloc as the global new would;
    // the lock is given back first.
    void AddSlab()
    {
        char* slab = static_cast<char*>(::operator new(Stride * BlocksPerSlab, std::nothrow));
        if (!slab) {
            Release();
            throw std::bad_alloc();
        }
        for (size_t i = BlocksPerSlab; i > 0; i--) {
            FreeBlock* block = reinterpret_cast<FreeBlock*>(slab + (i - 1) * Stride);
            block->Next = FreeList;
            FreeList = block;
        }
    }

    std::atomic_flag Busy;                     // clear at construction
    FreeBlock*       FreeList = nullptr;
};
