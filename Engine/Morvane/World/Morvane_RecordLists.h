#pragma once
// The list kinds of the world-object records. An owned list is a plain CContainer: it
// deletes its elements with itself. A reference list points at objects that another
// owner keeps and only lets go of them. An id list holds, beside a reference list, the
// unique actor id of each entry as an owned 32-bit value; save games write the ids and
// the loaders turn them back into references (-1 stands for none).

#include "QE_Container.h"
#include "QE_Math.h"
#include "QE_Mutex.h"

#include <cstdint>

template <typename T>
class CRefContainer : public CContainer<T> {
public:
    CRefContainer() : CContainer<T>() {}
    CRefContainer(uint32_t capacity, uint32_t growStep) : CContainer<T>(capacity, growStep) {}
    CRefContainer(uint32_t capacity, uint32_t growStep, EContainerAllocation allocation)
        : CContainer<T>(capacity, growStep, allocation)
    {
    }
    ~CRefContainer() { this->ClearPointers(); }
};

typedef CContainer<int32_t> ActorIdList;

// A lock of the records that a worker thread reads: a flag beside its mutex.
struct RecordLock {
    uint8_t     Held = 0;
    EngineMutex Mutex;
};

class QE_Assembly;

// An owned assembly of a record; the models subsystem releases it before it is deleted.
struct AssemblySlot {
    QE_Assembly* Assembly = nullptr;
};

// Kinds that only travel through lists of the records until their subsystem fills them.
struct RecordPoint {                           // one owned point of a path, trail or waypoint list
    qeFloat3 Position;
};
