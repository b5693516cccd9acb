// The field database's list (Base.mvdb, one table file per word) in the mutation harness,
// seeded with the shipped list beside a copy of the shipped tables. The list reader takes
// every word as a table, so every input is read; what it leaves is valid when the
// database holds no more tables than the list has words, each named inside its field.
// The tables themselves have their own row ("field database table").
#include "QE_BaseTable.h"
#include "QE_EngineGlobal.h"
#include "MutationHarness.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <windows.h>
#include <cwchar>
#include <string>

namespace {

size_t WordsOf(const std::string& bytes)
{
    size_t words = 0;
    bool inWord = false;
    for (char c : bytes) {
        const bool space = c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f' || c == '\0';
        words += !space && !inWord ? 1 : 0;
        inWord = !space;
    }
    return words;
}

// The shipped tables, copied beside the damaged list.
void CopyShippedTables()
{
    MakeFolders(L"BaseMutations");
    WIN32_FIND_DATAW entry;
    HANDLE find = FindFirstFileW(L"Data\\Base\\*", &entry);
    ASSERT_NE(INVALID_HANDLE_VALUE, find);
    do {
        if (!(entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) {
            const std::wstring name = entry.cFileName;
            ASSERT_TRUE(WriteFileBytes(L"BaseMutations\\" + name, ReadFileBytes(L"Data\\Base\\" + name)));
        }
    } while (FindNextFileW(find, &entry));
    FindClose(find);
}

::testing::AssertionResult DatabaseIsWhole(const std::string& bytes)
{
    const int count = GetBaseTableCount();
    if ((size_t)count > WordsOf(bytes) || GetBaseListPosition() > WordsOf(bytes)) {
        return ::testing::AssertionFailure() << count << " tables, " << GetBaseListPosition() << " entries from "
                                             << WordsOf(bytes) << " words";
    }
    for (int t = 0; t < count; t++) {
        const BaseTable* table = GetBaseTable(t);
        if (wcsnlen(table->Name, BASE_NAME_CAPACITY) >= (size_t)BASE_NAME_CAPACITY ||
            wcsnlen(table->Path, BASE_NAME_CAPACITY) >= (size_t)BASE_NAME_CAPACITY) {
            return ::testing::AssertionFailure() << "table " << t << ": its name fills its whole field";
        }
    }
    return ::testing::AssertionSuccess();
}

}   // namespace

TEST(BaseListMutations, BaseLists)
{
    EnsureEngineRoot();
    ReleaseBase();
    CopyShippedTables();
    RunMutationReader({ "field database list (Base.mvdb)", [] { return ReadFileBytes(L"Data\\Base\\Base.mvdb"); },
                        ReleaseBase,
                        [](const std::string& b) {
                            if (!WriteFileBytes(L"BaseMutations\\Base.mvdb", b)) {
                                return false;
                            }
                            LoadBaseList(L"BaseMutations\\Base.mvdb");
                            return true;
                        },
                        nullptr, nullptr, DatabaseIsWhole, ReleaseBase });
}
