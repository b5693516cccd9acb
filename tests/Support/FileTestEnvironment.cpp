/*
 * Wraps a test environment so that it is set up only when the run selects a test of the file that
 * registered it. The choice is made in SetUp, once GoogleTest has applied its filters, and kept in
 * Active so that TearDown undoes only what was set up.
 */
#include "FileTestEnvironment.h"

#include <cstring>
#include <memory>

namespace {

bool RunSelectsTestOf(const char* file)
{
    const ::testing::UnitTest* unit = ::testing::UnitTest::GetInstance();
    for (int i = 0; i < unit->total_test_suite_count(); i++) {
        const ::testing::TestSuite* suite = unit->GetTestSuite(i);
        for (int j = 0; j < suite->total_test_count(); j++) {
            const ::testing::TestInfo* test = suite->GetTestInfo(j);
            // Paths are compared as text, so file must be spelled as the TEST macros' own __FILE__
            // is.
            if (test->should_run() && test->file() && strcmp(test->file(), file) == 0) {
                return true;
            }
        }
    }
    return false;
}

class FileScopedEnvironment : public ::testing::Environment {
public:
    FileScopedEnvironment(::testing::Environment* inner, const char* file) : Inner(inner), File(file) {}

    void SetUp() override
    {
        Active = RunSelectsTestOf(File);
        if (Active) {
            Inner->SetUp();
        }
    }
    void TearDown() override
    {
        if (Active) {
            Inner->TearDown();
        }
    }

private:
    std::unique_ptr<::testing::Environment> Inner;
    // Not copied: the string must outlive the run, as a __builtin_FILE() literal does.
    const char*                             File;
    bool                                    Active = false;
};

}  // namespace

::testing::Environment* AddFileTestEnvironment(::testing::Environment* environment, const char* file)
{
    return ::testing::AddGlobalTestEnvironment(new FileScopedEnvironment(environment, file));
}
