#pragma once
// The base of every world actor: the bytes that world upkeep and the worker passes read.
// Only the members other modules rely on so far.

#include <cstdint>

class QEActor {
public:
    uint8_t Visible = 1;                       // shown in the world
    uint8_t Kind = 0;                          // kind of world object; each kind sets its own
    uint8_t RemovalFlag = 0;                   // set when the world queues the actor for removal

    QEActor() = default;
    virtual ~QEActor() {}
    QEActor(const QEActor&) = delete;
    QEActor& operator=(const QEActor&) = delete;
};
