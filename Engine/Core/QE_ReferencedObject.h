#pragma once
// Reference-counted objects and the weak references that point at them.
//
// No reference keeps its object alive: the owner decides when an object dies, and the
// object then clears the valid flag of every reference still registered with it. A
// holder uses the object only while its reference reads valid.

#include "QE_Container.h"
#include "QE_Mutex.h"

#include <atomic>
#include <cstdint>

class CReferencePointerValid;

class CReferencedObject {
public:
    CReferencedObject();
    virtual ~CReferencedObject();              // invalidates every registered reference
    CReferencedObject(const CReferencedObject&) = delete;
    CReferencedObject& operator=(const CReferencedObject&) = delete;

    void LockReferences();                     // creates the lock on first use, then takes it
    void UnlockReferences();
    void RemoveReferencePointer(CReferencePointerValid* reference);   // every occurrence; count unchanged

    std::atomic<int32_t>                ReferenceCount;   // references pointing here; atomic changes only
    CContainer<CReferencePointerValid>  Referrers;        // borrowed: the references are never deleted here
    std::atomic<EngineMutex*>           Lock;             // null until first needed
};

class CReferencePointerValid {
public:
    CReferencePointerValid();
    ~CReferencePointerValid();                 // unregisters a still-registered reference
    CReferencePointerValid(const CReferencePointerValid&) = delete;
    CReferencePointerValid& operator=(const CReferencePointerValid&) = delete;

    void               Set(CReferencedObject* object);   // null empties the reference
    void               Release();
    bool               IsValid() const { return Valid.load(std::memory_order_acquire); }
    CReferencedObject* Get() const { return IsValid() ? Object : nullptr; }

    std::atomic<bool>  Valid;                  // true while registered with a live object
    CReferencedObject* Object;                 // kept (but dead) after the object's destruction
};
