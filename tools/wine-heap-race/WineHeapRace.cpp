// Wine's process heap damaged with no code of the engine: several threads allocate and
// free on the process heap (small blocks, which Wine's low-fragmentation front end serves
// from groups it carves out of the heap, and larger blocks beside them) while one more
// thread validates the heap as the reader harness does after each input.
//
// Under Wine 10 with its default heap (WINEDEBUG=-all,err+heap) the heap seldom fails its
// validation (once in the first 24 runs of one to four minutes each, on a 16-core machine
// at load 50-100: the two writes must meet within one instruction), with
//   err:heap:validate_free_block heap ..., block ...: invalid next block flags
// a free block whose next block lost its "previous is free" flag: the front end sets its
// own flag on a new group's header after it has given back the heap's lock, a
// read-modify-write of the byte that another thread, under the lock, is changing for the
// block before the group: a lost update, so the heap stays damaged until the blocks
// around it change again. With one allocating thread, or with large blocks only (no
// groups), the same run stayed sound. Under WINEDEBUG=warn+heap (Wine's debug heap: tail and
// free checks, delayed frees) the validation instead reports, for a moment only,
//   err:heap:validate_used_block heap ..., block ...: free block overwritten
// for a delayed free that another thread is still filling outside the lock.
//
// wine64 WineHeapRace.exe [threads] [seconds] [sizes: 0 mixed, 1 large only]
// (tools/wine-heap-race.sh builds and runs it in the build environment).
#include <windows.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <vector>

namespace {

std::atomic<bool>      Stop{ false };
std::atomic<long long> Rounds{ 0 };

unsigned long long Next(unsigned long long& s)
{
    s ^= s << 13;
    s ^= s >> 7;
    s ^= s << 17;
    return s;
}

}  // namespace

int main(int argc, char** argv)
{
    const int  threads = argc > 1 ? atoi(argv[1]) : 8;
    const int  seconds = argc > 2 ? atoi(argv[2]) : 60;
    const bool largeOnly = argc > 3 && atoi(argv[3]) == 1;
    const HANDLE heap = GetProcessHeap();
    std::vector<std::thread> workers;
    for (int t = 0; t < threads; t++) {
        workers.emplace_back([t, heap, largeOnly] {
            unsigned long long s = 0x9E3779B97F4A7C15ull * (unsigned long long)(t + 1);
            static const size_t small[] = { 24, 100, 200, 500, 1000, 3000 };
            std::vector<void*> blocks;
            while (!Stop) {
                const int n = 500 + (int)(Next(s) % 3000);
                for (int i = 0; i < n; i++) {
                    const unsigned r = (unsigned)Next(s);
                    const size_t size = largeOnly || r % 10 == 0 ? 0x8100 + (r >> 8) % 0x8000 : small[(r >> 8) % 6];
                    if (void* p = HeapAlloc(heap, 0, size)) {
                        *(char*)p = 1;
                        blocks.push_back(p);
                    }
                }
                while (!blocks.empty()) {
                    const size_t i = Next(s) % blocks.size();
                    HeapFree(heap, 0, blocks[i]);
                    blocks[i] = blocks.back();
                    blocks.pop_back();
                }
                Rounds++;
            }
        });
    }
    const DWORD start = GetTickCount();
    int result = 0;
    while (GetTickCount() - start < (DWORD)seconds * 1000) {
        if (!HeapValidate(heap, 0, nullptr)) {
            printf("the process heap damaged after %.1f s, %lld rounds\n", (GetTickCount() - start) / 1000.0, Rounds.load());
            Sleep(200);
            printf("validated again: %s\n", HeapValidate(heap, 0, nullptr) ? "sound" : "still damaged");
            result = 1;
            break;
        }
        Sleep(1);
    }
    Stop = true;
    for (std::thread& w : workers) {
        w.join();
    }
    if (!result) {
        printf("the process heap sound after %d s, %lld rounds\n", seconds, Rounds.load());
    }
    fflush(stdout);
    // The heap may be damaged: no clean-up that walks it.
    TerminateProcess(GetCurrentProcess(), (UINT)result);
    return result;
}
