#pragma once
// Global resource tables shared between threads. QE_GlobalList keeps one lock per slot,
// so a thread waits only for the resource it needs; the list lock guards the table's
// shape and is held only for a lookup. GuardedPointerList is a plain list of int32
// records behind one lock.

#include "QE_Container.h"
#include "QE_Mutex.h"

#include <atomic>
#include <cstdint>

const int32_t GLOBAL_SLOT_NEVER_LOCKED = -2;  // owner word of a slot nobody has locked yet

// One table slot: the resource, its lock and who holds or held it.
template <typename T>
struct GlobalListSlot {
    T*                   Object;               // created with the slot and owned by it
    std::atomic<int32_t> Owner;                // -2 never locked; thread id while locked; negated id once released
    EngineMutex          SlotLock;             // held by the owner while it uses the object
    const char*          LockFile;             // source path of the last lock taken
    int32_t              LockLine;
    const char*          ClaimFile;            // source path of the claim that gave the slot its resource
    int32_t              ClaimLine;

    GlobalListSlot()
        : Object(new T()), Owner(GLOBAL_SLOT_NEVER_LOCKED)
        , LockFile(nullptr), LockLine(0), ClaimFile(nullptr), ClaimLine(0) {}
    ~GlobalListSlot() { delete Object; }
    GlobalListSlot(const GlobalListSlot&) = delete;
    GlobalListSlot& operator=(const GlobalListSlot&) = delete;
};

template <typename T> class QE_GlobalList;

// The scoped use of one slot: releases the slot at the end of the scope when the
// holding thread still owns it.
template <typename T>
struct GlobalListSlotHolder {
    uint32_t         Index;
    QE_GlobalList<T>* List;

    GlobalListSlotHolder(uint32_t index, QE_GlobalList<T>* list) : Index(index), List(list) {}
    ~GlobalListSlotHolder() { List->UnlockElementIfOwned(*this); }
    GlobalListSlotHolder(const GlobalListSlotHolder&) = delete;
    GlobalListSlotHolder& operator=(const GlobalListSlotHolder&) = delete;
};

// A table whose slot index is the resource's id. T carries an InUse flag that marks a
// slot as holding a live resource.
template <typename T>
class QE_GlobalList {
public:
    CContainer<GlobalListSlot<T>> Slots;       // the table; an index never changes
    EngineMutex                   ListLock;    // guards the table's shape
    const char*                   SourcePath;  // the table's own code, recorded by LockElement

    explicit QE_GlobalList(const char* sourcePath, uint32_t capacity = 150, uint32_t growStep = 150)
        : Slots(capacity, growStep), SourcePath(sourcePath) {}

    uint32_t ElementNum()
    {
        EngineMutexGuard guard(ListLock);
        return Slots.ElementNum();
    }

    GlobalListSlot<T>* Slot(uint32_t index)    // the slot record; no bound check
    {
        EngineMutexGuard guard(ListLock);
        return Slots[index];
    }

    /*
    ================
    LockElement

    The list lock is given back before waiting for the slot, so a thread that waits for
    one resource never blocks lookups of the others. A thread that already owns the slot
    does not lock again and is not counted: one UnlockElement releases it.
    ================
    */
    T* LockElement(uint32_t index, int line)
    {
        GlobalListSlot<T>* slot = Slot(index);
        const int32_t self = CurrentThreadOwnerId();
        if (slot->Owner.load(std::memory_order_acquire) != self) {
            LockEngineMutex(slot->SlotLock);
        }
        slot->Owner.store(self, std::memory_order_release);
        slot->LockFile = SourcePath;
        slot->LockLine = line;
        return slot->Object;
    }

    /*
    ================
    UnlockElement

    Only the owning thread may give a slot back: a standard mutex must be released by the
    thread that took it, so a call from any other thread (or on a released slot) is
    ignored.
    ================
    */
    void UnlockElement(uint32_t index)
    {
        EngineMutexGuard guard(ListLock);
        GlobalListSlot<T>* slot = Slots[index];
        const int32_t self = CurrentThreadOwnerId();
        if (slot->Owner.load(std::memory_order_acquire) != self) {
            return;
        }
        slot->Owner.store(-self, std::memory_order_release);
        UnlockEngineMutex(slot->SlotLock);
    }

    void UnlockElementIfOwned(const GlobalListSlotHolder<T>& holder)
    {
        int32_t owner = Slot(holder.Index)->Owner.load(std::memory_order_acquire);
        if (owner >= 0) {
            UnlockElement(holder.Index);
        }
    }

    /*
    ================
    LockFreeElement

    Claims the first slot whose resource is not in use and whose owner word says it is
    released. A slot whose lock is still being taken by another thread (its owner word
    not yet written) is skipped rather than waited for, because that thread needs the
    list lock to give the slot back.
    ================
    */
    T* LockFreeElement()
    {
        EngineMutexGuard guard(ListLock);
        const int32_t self = CurrentThreadOwnerId();
        for (uint32_t i = 0; i < Slots.ElementNum(); i++) {
            GlobalListSlot<T>* slot = Slots[i];
            if (slot->Object->InUse || slot->Owner.load(std::memory_order_acquire) >= 0) {
                continue;
            }
            if (!slot->SlotLock.Mutex.try_lock()) {
                continue;
            }
            slot->SlotLock.Locked.store(true, std::memory_order_release);
            slot->Object->InUse = 1;
            slot->Owner.store(self, std::memory_order_release);
            slot->LockFile = "Engine\\QE_GlobalList";
            slot->LockLine = 125;
            return slot->Object;
        }
        return nullptr;
    }

    // Appends a new, never-locked slot with a default resource. The caller holds ListLock.
    GlobalListSlot<T>* AddNewElement() { return Slots.AddNew(); }
};

// A list of heap int32 records behind one lock (the texture manager's queue of slot ids).
class GuardedPointerList {
public:
    EngineMutex          ListLock;
    CContainer<int32_t>  Items;                // owns its records

    GuardedPointerList() = default;
    GuardedPointerList(uint32_t capacity, uint32_t growStep) : Items(capacity, growStep) {}

    void Add(int32_t* record)
    {
        EngineMutexGuard guard(ListLock);
        Items.Add(record);
    }

    // Frees the record and moves the last one in (order not kept); a bad index does nothing.
    void DeletePointer(int32_t index)
    {
        EngineMutexGuard guard(ListLock);
        Items.DeletePointer(index);
    }

    int32_t GetId(uint32_t index)              // no bound check
    {
        EngineMutexGuard guard(ListLock);
        return *Items[index];
    }

    uint32_t ElementNum()
    {
        EngineMutexGuard guard(ListLock);
        return Items.ElementNum();
    }

    // The same operations under the names of the texture release queue.
    uint32_t Count() { return ElementNum(); }
    int32_t  ValueAt(uint32_t index) { return GetId(index); }
    void     RemoveAt(int32_t index) { DeletePointer(index); }
};

typedef GuardedPointerList ReleaseQueue;
