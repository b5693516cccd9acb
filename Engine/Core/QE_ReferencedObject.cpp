#include "QE_ReferencedObject.h"

#include <mutex>

// Guards the first-use creation of an object's lock: two threads may reach a fresh
// object at the same time.
static std::mutex LockCreationGuard;

CReferencedObject::CReferencedObject()
    : ReferenceCount(0)
    , Referrers(1, 1, CONTAINER_ALLOCATE_ON_FIRST_USE)   // most objects are never referred to
    , Lock(nullptr)
{
}

/*
================
CReferencedObject::~CReferencedObject

The reference count is not examined: every reference still listed is left orphaned
(object pointer kept, valid false), so its later Set or Release skips this object.
================
*/
CReferencedObject::~CReferencedObject()
{
    if (Referrers.ElementNum() != 0) {
        LockReferences();
        for (uint32_t i = 0; i < Referrers.ElementNum(); i++) {
            if (Referrers.Items[i]) {
                Referrers.Items[i]->Valid.store(false, std::memory_order_release);
            }
        }
        Referrers.ClearPointers();
        UnlockReferences();
    }
    EngineMutex* lock = Lock.exchange(nullptr);
    if (lock) {
        DestroyEngineMutex(*lock);
        delete lock;
    }
}

void CReferencedObject::LockReferences()
{
    EngineMutex* lock = Lock.load(std::memory_order_acquire);
    if (!lock) {
        std::lock_guard<std::mutex> guard(LockCreationGuard);
        lock = Lock.load(std::memory_order_acquire);
        if (!lock) {
            lock = new EngineMutex;
            Lock.store(lock, std::memory_order_release);
        }
    }
    LockEngineMutex(*lock);
}

void CReferencedObject::UnlockReferences()
{
    UnlockEngineMutex(*Lock.load(std::memory_order_acquire));
}

void CReferencedObject::RemoveReferencePointer(CReferencePointerValid* reference)
{
    // With no referrer left there is nothing to remove, and no lock to make or take.
    if (!reference || ReferenceCount.load(std::memory_order_acquire) <= 0) {
        return;
    }
    LockReferences();
    for (int32_t i = (int32_t)Referrers.ElementNum() - 1; i >= 0; i--) {
        if (Referrers.Items[i] == reference) {
            reference->Valid.store(false, std::memory_order_release);
            Referrers.DeletePointerOrder((uint32_t)i);
        }
    }
    UnlockReferences();
}

CReferencePointerValid::CReferencePointerValid()
    : Valid(false)
    , Object(nullptr)
{
}

// A reference that dies while registered would leave its address in the object's list,
// and the object's destructor would later write through it.
CReferencePointerValid::~CReferencePointerValid()
{
    Release();
}

void CReferencePointerValid::Set(CReferencedObject* object)
{
    if (IsValid() && Object) {
        Object->RemoveReferencePointer(this);
        Object->ReferenceCount.fetch_sub(1);
    }
    Object = object;
    if (!object) {
        Valid.store(false, std::memory_order_release);
        return;
    }
    object->ReferenceCount.fetch_add(1);
    object->LockReferences();
    object->Referrers.Add(this);
    Valid.store(true, std::memory_order_release);
    object->UnlockReferences();
}

void CReferencePointerValid::Release()
{
    if (IsValid() && Object) {
        Object->RemoveReferencePointer(this);
        Object->ReferenceCount.fetch_sub(1);
    }
    Object = nullptr;
    Valid.store(false, std::memory_order_release);
}
