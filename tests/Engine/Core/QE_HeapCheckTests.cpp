// The heap check: a sound process has no damaged heap, and the check that every test
// program runs at each test's end and at exit catches a heap that a program damaged (a
// write after free, a write past a block's end), naming the heap and failing the
// program. The damage is planted in disabled tests that a child copy of this program
// runs, so the normal run never damages its own heaps.
#include "QE_HeapCheck.h"
#include "LogCapture.h"
#include "TestFiles.h"

#include <gtest/gtest.h>
#include <windows.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// Blocks too large for the heaps' small-block bins, so they sit on the plain free list.
const size_t PLANTED_BLOCK_BYTES = 48 * 1024;

// Called through pointers the compiler cannot see through: a write to freed memory is
// undefined behaviour, and the optimiser would drop it (and the block) otherwise.
void* (*volatile Allocate)(size_t) = malloc;
void (*volatile Release)(void*) = free;
void* (*volatile Fill)(void*, int, size_t) = memset;
LPVOID (WINAPI* volatile HeapAllocate)(HANDLE, DWORD, SIZE_T) = HeapAlloc;
BOOL (WINAPI* volatile HeapRelease)(HANDLE, DWORD, LPVOID) = HeapFree;

// Frees the middle of three blocks of a heap of its own (its neighbours stay in use, so
// it is not merged) and writes over its first bytes, where the heap keeps its free-list
// links. Nothing else allocates from that heap, so only the check meets the damage.
void WriteAfterFreeInPrivateHeap()
{
    HANDLE heap = HeapCreate(0, 0, 0);
    void* before = HeapAllocate(heap, 0, PLANTED_BLOCK_BYTES);
    void* freed = HeapAllocate(heap, 0, PLANTED_BLOCK_BYTES);
    void* after = HeapAllocate(heap, 0, PLANTED_BLOCK_BYTES);
    HeapRelease(heap, 0, freed);
    Fill(freed, 0x5A, 64);
    (void)before;                              // the damaged heap is left as it is
    (void)after;
}

// Writes past the end of a C runtime block into the header of its neighbour, a block
// in use, so the runtime's own allocations never walk over the damage.
void OverrunOnRuntimeHeap()
{
    void* first = Allocate(PLANTED_BLOCK_BYTES);
    void* second = Allocate(PLANTED_BLOCK_BYTES);
    Fill(first, 0x5A, PLANTED_BLOCK_BYTES + 64);
    (void)second;
}

// The child's run: this program with one disabled test of the planted faults; its
// output and exit code.
struct ChildRun {
    int         ExitCode = -1;
    std::string Output;
};

ChildRun RunPlantedTest(const char* test)
{
    ChildRun run;
    wchar_t exe[MAX_PATH];
    GetModuleFileNameW(nullptr, exe, MAX_PATH);
    const std::wstring outputPath = L"PlantedHeapDamage.txt";
    DeleteFileW(outputPath.c_str());
    SECURITY_ATTRIBUTES inherit = { sizeof(inherit), nullptr, TRUE };
    HANDLE output = CreateFileW(outputPath.c_str(), GENERIC_WRITE, FILE_SHARE_READ, &inherit, CREATE_ALWAYS,
                                FILE_ATTRIBUTE_NORMAL, nullptr);
    if (output == INVALID_HANDLE_VALUE) {
        return run;
    }
    std::wstring commandLine = L"\"" + std::wstring(exe) + L"\" --gtest_also_run_disabled_tests --gtest_filter=";
    for (const char* c = test; *c; c++) {
        commandLine += (wchar_t)*c;
    }
    STARTUPINFOW startup = {};
    startup.cb = sizeof(startup);
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    startup.hStdOutput = output;
    startup.hStdError = output;
    PROCESS_INFORMATION process = {};
    const BOOL started = CreateProcessW(exe, commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr,
                                        &startup, &process);
    CloseHandle(output);
    if (!started) {
        return run;
    }
    if (WaitForSingleObject(process.hProcess, 120000) == WAIT_OBJECT_0) {
        DWORD code = 0;
        GetExitCodeProcess(process.hProcess, &code);
        run.ExitCode = (int)code;
    } else {
        TerminateProcess(process.hProcess, 99);
    }
    CloseHandle(process.hProcess);
    CloseHandle(process.hThread);
    run.Output = ReadFileBytes(outputPath);
    return run;
}

}  // namespace

TEST(QE_HeapCheck, SoundHeapsAfterOrdinaryUseAreNotReported)
{
    for (int i = 0; i < 1000; i++) {
        std::string text(1 + i % 200, 'x');    // blocks of many sizes, made and released
        Release(Allocate(PLANTED_BLOCK_BYTES + i));
    }
    HANDLE heap = HeapCreate(0, 0, 0);
    void* block = HeapAlloc(heap, 0, PLANTED_BLOCK_BYTES);
    HeapFree(heap, 0, block);
    wChar description[HEAP_CHECK_DESCRIPTION_CAPACITY] = L"unchanged";
    EXPECT_EQ(0, FindDamagedHeaps(description, HEAP_CHECK_DESCRIPTION_CAPACITY));
    EXPECT_STREQ(L"", description);
    EXPECT_TRUE(LogDamagedHeaps(L"a sound test"));
    HeapDestroy(heap);
}

// Each planted fault, run in a child copy of this program: the child's tests pass on
// their own, so only the heap check can fail it, and its message names the heap.
TEST(QE_HeapCheck, PlantedDamageFailsTheProgramAndNamesTheHeap)
{
    struct Case {
        const char* Test;
        const char* Message;                   // the check that names the damage first
        const char* Heap;
        bool        NamedByATest;              // the damage was done inside a test
    };
    const Case cases[] = {
        { "DISABLED_PlantedHeapDamage.WriteAfterFreeInATest",
          "heap damaged by the end of DISABLED_PlantedHeapDamage.WriteAfterFreeInATest: ", "heap 0x", true },
        { "DISABLED_PlantedHeapDamage.OverrunInATest",
          "heap damaged by the end of DISABLED_PlantedHeapDamage.OverrunInATest: ", "C runtime heap 0x", true },
        { "DISABLED_PlantedHeapDamage.WriteAfterFreeAtExit",
          "Error! Heap damaged at exit, after the static objects' destructors: ", "heap 0x", false },
    };
    for (const Case& c : cases) {
        const ChildRun run = RunPlantedTest(c.Test);
        // The damage stays, so the check at exit ends the program with its own code.
        EXPECT_EQ(3, run.ExitCode) << c.Test << "\n" << run.Output;
        EXPECT_NE(std::string::npos, run.Output.find("Error! Heap damaged at exit")) << c.Test << "\n" << run.Output;
        const size_t message = run.Output.find(c.Message);
        ASSERT_NE(std::string::npos, message) << c.Test << "\n" << run.Output;
        EXPECT_NE(std::string::npos, run.Output.find(c.Heap, message)) << c.Test << "\n" << run.Output;
        EXPECT_EQ(c.NamedByATest, run.Output.find("[  FAILED  ] " + std::string(c.Test)) != std::string::npos)
            << c.Test << "\n" << run.Output;
    }
}

// The release's step checks: sound heaps give no line; after a damage the first step that
// finds it is named and the later steps, which find the same damage, add no line.
TEST(QE_HeapCheck, TheFirstReleaseStepThatFindsDamageIsNamedOnce)
{
    const ChildRun run = RunPlantedTest("DISABLED_PlantedHeapDamage.NamedAfterTheFirstDamagedStep");
    EXPECT_EQ(3, run.ExitCode) << run.Output;  // the damage stays until the check at exit
    EXPECT_NE(std::string::npos, run.Output.find("the step checks named the damage once")) << run.Output;
}

TEST(DISABLED_PlantedHeapDamage, NamedAfterTheFirstDamagedStep)
{
    ResetHeapDamageAfterStep();
    LogCapture log;
    EXPECT_TRUE(LogHeapDamageAfterStep(L"the sound step"));
    WriteAfterFreeInPrivateHeap();
    EXPECT_FALSE(LogHeapDamageAfterStep(L"the damaging step"));
    EXPECT_FALSE(LogHeapDamageAfterStep(L"the next step"));
    EXPECT_FALSE(log.Contains("after the sound step")) << log.Text();
    EXPECT_EQ(1, log.Count("Error! Heap damaged after the damaging step: heap 0x")) << log.Text();
    EXPECT_FALSE(log.Contains("after the next step")) << log.Text();
    // The check at the test's end fails it on the damage as well: the line tells the
    // parent that the checks above held.
    if (!::testing::Test::HasFailure()) {
        printf("the step checks named the damage once\n");
        fflush(stdout);
    }
}

TEST(DISABLED_PlantedHeapDamage, WriteAfterFreeInATest)
{
    WriteAfterFreeInPrivateHeap();
}

TEST(DISABLED_PlantedHeapDamage, OverrunInATest)
{
    OverrunOnRuntimeHeap();
}

// The damage is done after every test and tear-down: from an exit handler, registered
// after the heap check's own and so run before it.
TEST(DISABLED_PlantedHeapDamage, WriteAfterFreeAtExit)
{
    atexit(WriteAfterFreeInPrivateHeap);
}
