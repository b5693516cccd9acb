// The entry of every test program: GoogleTest's own, with a check of every heap of the
// process at the end of each test, after the environments' tear-down, and once more at
// exit after the static objects' destructors. A write after free or past a block's end
// then fails the test, or the program, that did it, naming the heap, instead of
// surfacing later as a crash at the process's exit.
#include "QE_HeapCheck.h"
#include "TestDevice.h"

#include <gtest/gtest.h>
#include <windows.h>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// The check's answer as narrow text for GoogleTest's messages; empty when all are sound.
std::string DamagedHeapsText()
{
    wChar description[HEAP_CHECK_DESCRIPTION_CAPACITY];
    if (FindDamagedHeaps(description, HEAP_CHECK_DESCRIPTION_CAPACITY) == 0) {
        return std::string();
    }
    std::string text;
    for (const wChar* c = description; *c; c++) {
        text += *c < 0x80 ? (char)*c : '?';
    }
    return text;
}

class HeapCheckListener : public ::testing::EmptyTestEventListener {
public:
    void OnTestEnd(const ::testing::TestInfo& test) override
    {
        const std::string damage = DamagedHeapsText();
        if (!damage.empty()) {
            ADD_FAILURE() << "heap damaged by the end of " << test.test_suite_name() << "." << test.name() << ": "
                          << damage;
        }
    }
    void OnEnvironmentsTearDownEnd(const ::testing::UnitTest&) override
    {
        const std::string damage = DamagedHeapsText();
        if (!damage.empty()) {
            ADD_FAILURE() << "heap damaged by the test environments' tear-down: " << damage;
        }
    }
};

int  ProgramResult = 1;          // RUN_ALL_TESTS()'s answer, once it is known
bool EndBeforeSystemTeardown = false;

// Runs after every static object's destructor: it is registered before any of them is
// constructed (the first initialisation priority). Damage ends the program with code 3.
// A program whose test device outlived its tear-down ends here with its tests' result:
// the system's own teardown after this point stops the driver's threads of that device
// under it, which made such a program crash after all its tests had passed.
void CheckHeapsAtExit()
{
    const std::string damage = DamagedHeapsText();
    if (!damage.empty()) {
        printf("Error! Heap damaged at exit, after the static objects' destructors: %s\n", damage.c_str());
        fflush(stdout);
        _exit(3);
    }
    if (EndBeforeSystemTeardown) {
        fflush(stdout);
        fflush(stderr);
        TerminateProcess(GetCurrentProcess(), (UINT)ProgramResult);
    }
}

struct ExitHeapCheck {
    ExitHeapCheck() { atexit(CheckHeapsAtExit); }
};
__attribute__((init_priority(101))) ExitHeapCheck ExitHeapCheckRegistration;

}  // namespace

void EndTestProgramBeforeSystemTeardown()
{
    EndBeforeSystemTeardown = true;
}

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    // Appended after the result printer, so the end-of-test check (end events run in
    // reverse order) reports before the printer closes the test.
    ::testing::UnitTest::GetInstance()->listeners().Append(new HeapCheckListener);
    ProgramResult = RUN_ALL_TESTS();
    return ProgramResult;
}
