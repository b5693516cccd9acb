#pragma once
// The base of every world actor: the bytes that world upkeep and the worker passes read,
// the unique id that save games use to link objects, and the two virtual slots (the
// deleting destructor and the visibility query). Only the members other modules rely
// on so far.

#include "QE_ReferencedObject.h"
#include "QE_Types.h"

#include <cstdint>

// Every actor takes the next id at construction; save games carry the counter.
extern int32_t ActorIdCounter;

class QEActor : public CReferencedObject {
public:
    uint8_t Visible = 1;                       // shown in the world
    uint8_t Kind = 0;                          // kind of world object; each kind sets its own
    uint8_t RemovalFlag = 0;                   // set when the world queues the actor for removal
    int32_t ActorId = ActorIdCounter++;        // unique id; -1 stands for none in id lists
    wChar*  KeyName = nullptr;                 // owned; kinds that carry a key name allocate it

    QEActor() = default;
    virtual ~QEActor() { delete[] KeyName; }
    virtual uint8_t IsVisible() const { return Visible; }
    QEActor(const QEActor&) = delete;
    QEActor& operator=(const QEActor&) = delete;

    uint8_t GetActorType() const { return Kind; }
};
