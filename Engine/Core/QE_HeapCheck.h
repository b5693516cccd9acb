#pragma once
// A check of every heap of the process: the process heap, the C runtime's heap and each
// heap made by HeapCreate. Memory written after its release, or past its end, damages a
// heap's own bookkeeping long before the heap trips over it; a check at a known point
// (the end of a test, the end of the game's release) names the heap while the cause is
// near. The check takes each heap's lock in turn; it only reads.

#include "QE_Types.h"
#include <cstddef>
#include <cstdint>

const int HEAP_CHECK_DESCRIPTION_CAPACITY = 512;   // wide characters, terminator included

// Validates every heap of the process; answers the number of damaged heaps and, when
// there are any, names them in `description` ("C runtime heap 0x... (_heapchk -4)",
// "process heap 0x...", "heap 0x..."), separated by "; ". The description is empty when
// none is damaged.
int32_t FindDamagedHeaps(wChar* description, size_t capacity);

// The same check with its answer as a log line: "Error! Heap damaged at <when>: <heaps>"
// and false when a heap is damaged; true, and no line, when all are sound.
bool LogDamagedHeaps(const wChar* when);

// The check after one step of a release: "Error! Heap damaged after <step>: <heaps>" and
// false when a heap is damaged. Only the first damaged step of a run is named (the damage
// stays, and each later step would only repeat it); the later checks answer false without
// a line. ResetHeapDamageAfterStep forgets that a step was named (for a test).
bool LogHeapDamageAfterStep(const wChar* step);
void ResetHeapDamageAfterStep();
