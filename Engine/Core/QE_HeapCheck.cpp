#include "QE_HeapCheck.h"
#include "QE_Log.h"

#include <windows.h>
#include <malloc.h>
#include <cwchar>
#include <vector>

namespace {

// Appends one damaged heap's name to the description, cut at its capacity.
void AppendDamage(wChar* description, size_t capacity, const wChar* text)
{
    const size_t used = wcslen(description);
    if (used + 1 >= capacity) {
        return;
    }
    _snwprintf(description + used, capacity - used - 1, L"%s%s", used ? L"; " : L"", text);
    description[capacity - 1] = 0;
}

// The heaps of the process as the system lists them; the list may grow between the
// count and the copy, so it is asked again until it fits.
std::vector<HANDLE> ListProcessHeaps()
{
    std::vector<HANDLE> heaps(16);
    for (;;) {
        const DWORD count = GetProcessHeaps((DWORD)heaps.size(), heaps.data());
        if (count <= heaps.size()) {
            heaps.resize(count);
            return heaps;
        }
        heaps.resize(count + 8);
    }
}

}  // namespace

/*
================
FindDamagedHeaps

The C runtime's heap is checked through the runtime's own _heapchk (it knows its heap
even where that is not a heap of its own); every heap of the process through
HeapValidate, which walks each block and free list under the heap's lock.
================
*/
int32_t FindDamagedHeaps(wChar* description, size_t capacity)
{
    if (capacity) {
        description[0] = 0;
    }
    int32_t damaged = 0;
    wChar text[96];
    const HANDLE runtimeHeap = (HANDLE)_get_heap_handle();
    const int runtimeState = _heapchk();
    if (runtimeState != _HEAPOK && runtimeState != _HEAPEMPTY) {
        _snwprintf(text, 95, L"C runtime heap 0x%p (_heapchk %d)", runtimeHeap, runtimeState);
        text[95] = 0;
        AppendDamage(description, capacity, text);
        damaged++;
    }
    const HANDLE processHeap = GetProcessHeap();
    for (HANDLE heap : ListProcessHeaps()) {
        if (heap == runtimeHeap && runtimeState != _HEAPOK && runtimeState != _HEAPEMPTY) {
            continue;                          // already named by the runtime's own check
        }
        if (HeapValidate(heap, 0, nullptr)) {
            continue;
        }
        const wChar* kind = heap == runtimeHeap ? L"C runtime heap" : heap == processHeap ? L"process heap" : L"heap";
        _snwprintf(text, 95, L"%s 0x%p", kind, heap);
        text[95] = 0;
        AppendDamage(description, capacity, text);
        damaged++;
    }
    return damaged;
}

namespace {

// The one find-and-log of both checks: true when every heap is sound; otherwise false and,
// when `logIt`, the line "Error! Heap damaged <preposition> <place>: <heaps>".
bool FindAndLogDamage(const wChar* preposition, const wChar* place, bool logIt)
{
    wChar description[HEAP_CHECK_DESCRIPTION_CAPACITY];
    if (FindDamagedHeaps(description, HEAP_CHECK_DESCRIPTION_CAPACITY) == 0) {
        return true;
    }
    if (logIt) {
        LogMessage(L"Error! Heap damaged %s %s: %s", preposition, place, description);
    }
    return false;
}

bool StepDamageNamed = false;

}  // namespace

bool LogDamagedHeaps(const wChar* when)
{
    return FindAndLogDamage(L"at", when, true);
}

bool LogHeapDamageAfterStep(const wChar* step)
{
    const bool sound = FindAndLogDamage(L"after", step ? step : L"", !StepDamageNamed);
    StepDamageNamed = StepDamageNamed || !sound;
    return sound;
}

void ResetHeapDamageAfterStep()
{
    StepDamageNamed = false;
}
