/*
 * Runs a second thread that samples the measured thread once a period and adds what it finds to
 * Data. Start comes first, since it creates Data and the thread. Until StopAndWrite has set Stop
 * and waited for that thread to end, only the sampling thread touches the counts, so they need no
 * lock.
 */
#include "BenchSampler.h"

#include <cstdio>
#include <map>
#include <set>
#include <string>

struct BenchSampler::Impl {
    std::map<DWORD64, unsigned> Counts;   // address -> samples in which it was on the stack
    unsigned Samples = 0;
};

bool BenchSampler::Start(HANDLE thread, DWORD periodMs)
{
    Target = thread;
    Stop = 0;
    // A period of zero would make Sleep return at once and the loop spin, so it becomes 1 ms.
    PeriodMs = periodMs ? periodMs : 1;
    Data = new Impl();
    Thread = CreateThread(nullptr, 0, Run, this, 0, nullptr);
    return Thread != nullptr;
}

DWORD WINAPI BenchSampler::Run(void* self)
{
    BenchSampler* sampler = static_cast<BenchSampler*>(self);
    while (!sampler->Stop) {
        Sleep(sampler->PeriodMs);
        sampler->Sample();
    }
    return 0;
}

void BenchSampler::Sample()
{
    if (SuspendThread(Target) == (DWORD)-1) {
        return;
    }
    CONTEXT context = {};
    context.ContextFlags = CONTEXT_FULL;
    if (!GetThreadContext(Target, &context)) {
        ResumeThread(Target);
        return;
    }
    DWORD64 stack[48];
    int depth = 0;
    // Ends at a zero Rip, or after 48 frames; a deeper stack loses its outermost callers.
    for (; depth < 48 && context.Rip; depth++) {
        stack[depth] = context.Rip;
        DWORD64 base = 0;
        PRUNTIME_FUNCTION function = RtlLookupFunctionEntry(context.Rip, &base, nullptr);
        if (!function) {
            // A leaf without unwind data: its return address is on top of the stack.
            context.Rip = *(DWORD64*)context.Rsp;
            context.Rsp += 8;
            continue;
        }
        void* handlerData = nullptr;
        DWORD64 frame = 0;
        // Rewrites context to the caller's registers, so the next turn records the return address.
        RtlVirtualUnwind(UNW_FLAG_NHANDLER, base, context.Rip, function, &context, &handlerData, &frame, nullptr);
    }
    ResumeThread(Target);
    // Built only after the resume: the set and the map allocate, and the suspended thread could be
    // holding the heap lock. A recursive stack A, B, A adds one to A and one to B.
    std::set<DWORD64> seen(stack, stack + depth);
    for (DWORD64 address : seen) {
        Data->Counts[address]++;
    }
    Data->Samples++;
}

bool BenchSampler::StopAndWrite(const wchar_t* file)
{
    if (!Thread) {
        return false;
    }
    Stop = 1;
    WaitForSingleObject(Thread, INFINITE);
    CloseHandle(Thread);
    Thread = nullptr;
    FILE* out = _wfopen(file, L"w");
    if (!out) {
        return false;
    }
    fprintf(out, "samples %u\n", Data->Samples);
    for (const auto& [address, count] : Data->Counts) {
        // An address in no module keeps the null handle and the name "?", so it is printed whole.
        // With a module at 0x140000000, address 0x140001234 is printed as 0x1234.
        HMODULE module = nullptr;
        wchar_t name[MAX_PATH] = L"?";
        if (GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                               (LPCWSTR)address, &module)) {
            GetModuleFileNameW(module, name, MAX_PATH);
        }
        const wchar_t* base = wcsrchr(name, L'\\');
        fprintf(out, "%ls 0x%llx %u\n", base ? base + 1 : name,
                (unsigned long long)(address - (DWORD64)module), count);
    }
    fclose(out);
    delete Data;
    Data = nullptr;
    return true;
}
