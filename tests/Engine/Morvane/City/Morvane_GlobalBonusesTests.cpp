// The global bonuses over the data tree's bonuses table: the three lists, earned values,
// the policy sums with their recalculation, the rounding of the readers and the save block
// "GlBonus" with its versions.
#include <gtest/gtest.h>
#include "Morvane_GlobalBonuses.h"
#include "QE_BaseTable.h"
#include "QE_FileIO.h"
#include "QE_String.h"
#include "FileTestEnvironment.h"
#include "EngineRootEnvironment.h"
#include "LogCapture.h"
#include "TestFiles.h"

#include <cstring>
#include <string>
#include <vector>

namespace {
// Drives the bonus manager over the real bonuses table, with a policy list that each test fills
// for itself. The fixture loads the table once for the suite, then gives each test a fresh manager
// and an empty policy list hooked into the service table. Earned values collect in BaseList,
// policy grants in PolicyList, and a recalculation puts their sum in TotalList, so a test must
// recalculate before a new grant shows in the total. The save tests write the three lists to a
// file and load them back, comparing by key and byte for byte.
const auto* const Root = AddFileTestEnvironment(new EngineRootEnvironment);

// The entries point at pair arrays that live in the test that set them, so SetUp empties the list
// before the callback is hooked in again.
std::vector<AdoptedPolicyBonuses> Adopted;
// Lends out the vector's own storage, so the pointer holds only until Adopted is next assigned or
// cleared.
int32_t TestAdoptedPolicies(const AdoptedPolicyBonuses** list)
{
    *list = Adopted.data();
    return (int32_t)Adopted.size();
}

class GlobalBonuses : public ::testing::Test {
protected:
    static void SetUpTestSuite() { LoadBaseList(L"Data\\Base\\Base.mvdb"); }
    static void TearDownTestSuite() { ReleaseBase(); }
    void SetUp() override
    {
        // Rows 0, 1 and 2 serve as keys in the tests; a shorter table would fail here instead of
        // in each of them.
        ASSERT_LE(3, GetBaseRowCount(GLOBAL_BONUS_TABLE));
        InitGlobalBonusManager(&Bonuses);
        Adopted.clear();
        GlobalBonusServicesTable.AdoptedPolicies = TestAdoptedPolicies;
    }
    void TearDown() override
    {
        // The service table is global, so the hook is taken out before the next suite runs.
        GlobalBonusServicesTable.AdoptedPolicies = nullptr;
        ReleaseGlobalBonusManager(&Bonuses);
    }
    static const wChar* Key(int row) { return QueryFieldString(GLOBAL_BONUS_TABLE, row, 1); }
    // One index serves all three lists because they share the table's row order. The key must
    // exist: an absent one gives -1, which the cast turns into a huge index.
    float Total(const wChar* key) const { return Bonuses.TotalList[(uint32_t)GetGlobalBonusIndex(&Bonuses, key)]->Value; }
    float Policy(const wChar* key) const
    {
        return Bonuses.PolicyList[(uint32_t)GetGlobalBonusIndex(&Bonuses, key)]->Value;
    }
    // OpenFile gives 0 on success. The file is closed before returning, so the tests can read the
    // finished block back at once.
    bool WriteTo(const wchar_t* path) const
    {
        QE_FileIO file;
        if (file.OpenFile(path, L"wb") != 0) {
            return false;
        }
        const bool ok = WriteGlobalBonusBlock(&Bonuses, &file);
        file.CloseFile();
        return ok;
    }
    GlobalBonusManager Bonuses;
};

TEST_F(GlobalBonuses, OneEntryPerTableRowInEachListAllAtZero)
{
    const uint32_t rows = (uint32_t)GetBaseRowCount(GLOBAL_BONUS_TABLE);
    for (const CContainer<GlobalBonusEntry>* list : { &Bonuses.BaseList, &Bonuses.PolicyList, &Bonuses.TotalList }) {
        ASSERT_EQ(rows, list->ElementNum());
        for (uint32_t i = 0; i < rows; i++) {
            // The wstring makes this a comparison of text; two plain pointers would be compared by
            // address.
            EXPECT_EQ(std::wstring(Key((int)i)), (*list)[i]->Key);
            EXPECT_EQ(0.0f, (*list)[i]->Value);
        }
    }
    EXPECT_EQ(1, GetGlobalBonusIndex(&Bonuses, Key(1)));
    EXPECT_EQ(-1, GetGlobalBonusIndex(&Bonuses, L"NO_SUCH_BONUS"));
    // The very entry of BaseList comes back, not a copy, which is why later tests can read earned
    // values through it.
    EXPECT_EQ(Bonuses.BaseList[2], FindGlobalBonus(&Bonuses, Key(2)));
    EXPECT_EQ(nullptr, FindGlobalBonus(&Bonuses, L"NO_SUCH_BONUS"));
}

// An earned value reaches the total at the next recalculation; an unknown key is logged.
TEST_F(GlobalBonuses, EarnedValuesReachTheTotalWhenRecalculated)
{
    AddGlobalBonusVal(&Bonuses, Key(0), 0.25f);
    AddGlobalBonusVal(&Bonuses, Key(0), 0.125f);
    EXPECT_FLOAT_EQ(0.375f, FindGlobalBonus(&Bonuses, Key(0))->Value);
    EXPECT_EQ(0.0f, Total(Key(0)));
    RecalculateGlobalBonuses(&Bonuses);
    EXPECT_FLOAT_EQ(0.375f, Total(Key(0)));
    LogCapture log;
    AddGlobalBonusVal(&Bonuses, L"MARKET_RADIUSX", 1.0f);
    EXPECT_TRUE(log.Contains("Error! AddGlobalBonusVal <MARKET_RADIUSX>"));
}

// Two adopted policies granting one key add up; an entry whose counter is 0 and a key the
// table lacks give nothing; a recalculation starts the policy values from 0.
TEST_F(GlobalBonuses, AdoptedPoliciesAddUpAndARecalculationStartsAfresh)
{
    PolicyBonusPair first[2], second[1], idle[1];
    copywchar(Key(1), first[0].Key);
    first[0].Value = 0.1f;
    copywchar(L"NOT_A_BONUS", first[1].Key);
    first[1].Value = 5.0f;
    copywchar(Key(1), second[0].Key);
    second[0].Value = 0.05f;
    copywchar(Key(2), idle[0].Key);
    idle[0].Value = 9.0f;
    // Each entry is a counter, its pairs and their number. The counter 3 only marks the policy as
    // active and does not multiply: Key(1) gets 0.1 + 0.05 = 0.15, not 0.25.
    Adopted = { { 1, first, 2 }, { 3, second, 1 }, { 0, idle, 1 } };
    AddGlobalBonusVal(&Bonuses, Key(1), 1.0f);
    RecalculateGlobalBonuses(&Bonuses);
    // The second run would give 0.30 if policy values were added to the old sum instead of
    // starting from 0.
    RecalculateGlobalBonuses(&Bonuses);
    EXPECT_FLOAT_EQ(0.15f, Policy(Key(1)));
    EXPECT_FLOAT_EQ(1.15f, Total(Key(1)));
    EXPECT_EQ(0.0f, Policy(Key(2)));
    // Only Key(1) counts: NOT_A_BONUS has no entry to land in, and the idle policy left Key(2) at
    // 0.
    EXPECT_EQ(1, CountNonZeroPolicyBonuses(&Bonuses));
    Adopted.clear();
    RecalculateGlobalBonuses(&Bonuses);
    EXPECT_EQ(0, CountNonZeroPolicyBonuses(&Bonuses));
    EXPECT_FLOAT_EQ(1.0f, Total(Key(1)));
}

// The value is scaled by 1000, rounded up and scaled back: 0.0121 becomes 12.1, then 13, then
// 0.013. Rounding up takes -0.0004 to 0, not to -0.001. The test writes straight into TotalList,
// so no recalculation is needed.
TEST_F(GlobalBonuses, ReadersGetTheValueRoundedUpToAThousandth)
{
    const struct {
        float Value, Read;
    } cases[] = { { 0.0004f, 0.001f }, { 0.25f, 0.25f }, { -0.0004f, 0.0f }, { 1.0f, 1.0f }, { 0.0121f, 0.013f } };
    const int32_t index = GetGlobalBonusIndex(&Bonuses, Key(0));
    for (const auto& c : cases) {
        Bonuses.TotalList[(uint32_t)index]->Value = c.Value;
        EXPECT_NEAR(c.Read, GetGlobalBonusValue(&Bonuses, index), 1e-6f) << c.Value;
    }
}

TEST_F(GlobalBonuses, AnIndexOutsideTheListReadsAsNoBonus)
{
    const int32_t absent = GetGlobalBonusIndex(&Bonuses, L"NO_SUCH_BONUS");
    ASSERT_EQ(-1, absent);
    const int32_t count = (int32_t)Bonuses.TotalList.ElementNum();
    // The last entry gets a value that is not 0, so an index clamped to the end of the list would
    // show up as 2.
    Bonuses.TotalList[(uint32_t)(count - 1)]->Value = 2.0f;
    for (const int32_t index : { absent, count, count + 5 }) {
        EXPECT_EQ(0.0f, GetGlobalBonusValue(&Bonuses, index)) << index;
    }
}

// The block round-trips byte for byte; values go back by key, keys the table lacks are
// passed over, and a save before version 16 leaves the policy list as it was.
TEST_F(GlobalBonuses, TheSaveBlockRestoresValuesByKey)
{
    AddGlobalBonusVal(&Bonuses, Key(0), 0.5f);
    PolicyBonusPair pair;
    copywchar(Key(2), pair.Key);
    pair.Value = 0.2f;
    Adopted = { { 1, &pair, 1 } };
    RecalculateGlobalBonuses(&Bonuses);
    ASSERT_TRUE(WriteTo(L"bonus1.bin"));
    const std::string first = ReadFileBytes(L"bonus1.bin");
    const size_t rows = (size_t)GetBaseRowCount(GLOBAL_BONUS_TABLE);
    // The tag takes 16 bytes, then each of the three lists is a 4-byte count and 132 bytes per
    // row. With three rows that makes 16 + 3 x 400 = 1216.
    ASSERT_EQ(16 + 3 * (4 + rows * 132), first.size());
    EXPECT_EQ(0, memcmp(first.data(), L"GlBonus\0", 16));

    // The version is passed in and not stored in the block, so one file can be read as any of
    // them. At 15 and 13 the policy value stays 0, yet the totals still come from the file, 0.5 +
    // 0.2.
    const struct {
        int32_t Version;
        float   PolicyAfter;
    } versions[] = { { 149, 0.2f }, { 16, 0.2f }, { 15, 0.0f }, { 13, 0.0f } };
    for (const auto& v : versions) {
        SCOPED_TRACE(v.Version);
        // Everything goes back to 0, so the values checked below can only come from the file.
        InitGlobalBonusManager(&Bonuses);
        QE_FileIO file;
        ASSERT_EQ(0, file.OpenFile(L"bonus1.bin", L"rb"));
        LogCapture log;
        EXPECT_TRUE(LoadGlobalBonusManagerFromSaveFileBin(&Bonuses, &file, v.Version));
        EXPECT_TRUE(log.Contains("LoadGlobalBonusManagerFromSaveFileBin <GlBonus>"));
        EXPECT_FLOAT_EQ(0.5f, FindGlobalBonus(&Bonuses, Key(0))->Value);
        EXPECT_FLOAT_EQ(0.7f, Total(Key(2)) + Total(Key(0)));
        EXPECT_FLOAT_EQ(v.PolicyAfter, Policy(Key(2)));
    }
    ASSERT_TRUE(WriteTo(L"bonus2.bin"));
    InitGlobalBonusManager(&Bonuses);
    {
        QE_FileIO file;
        ASSERT_EQ(0, file.OpenFile(L"bonus1.bin", L"rb"));
        ASSERT_TRUE(LoadGlobalBonusManagerFromSaveFileBin(&Bonuses, &file, 149));
    }
    ASSERT_TRUE(WriteTo(L"bonus3.bin"));
    EXPECT_EQ(first, ReadFileBytes(L"bonus3.bin"));

    // A list that lost its first row: the saved value of that key is passed over.
    Bonuses.BaseList.DeleteElementOrder(0);
    // This entry is the table's second row now. Loading by position would put the first key's
    // saved 0.5 here; loading by key leaves it at 0.
    Bonuses.BaseList[0]->Value = 0.0f;
    QE_FileIO file;
    ASSERT_EQ(0, file.OpenFile(L"bonus1.bin", L"rb"));
    EXPECT_TRUE(LoadGlobalBonusManagerFromSaveFileBin(&Bonuses, &file, 149));
    EXPECT_EQ(0.0f, Bonuses.BaseList[0]->Value);
    EXPECT_EQ(nullptr, FindGlobalBonus(&Bonuses, Key(0)));
}

TEST_F(GlobalBonuses, ADamagedBlockIsRefused)
{
    // The cuts are made from a good block: 6 of the 16 tag bytes, then a full row count with only
    // 50 bytes behind it, less than one row. The third case puts four 0xff bytes, which read as
    // -1, where the first count belongs.
    ASSERT_TRUE(WriteTo(L"bonus.bin"));
    std::string bytes = ReadFileBytes(L"bonus.bin");
    const struct {
        const char* Name;
        std::string Bytes;
        const char* Line;
    } cases[] = {
        { "cut in the tag", bytes.substr(0, 6), "Error! LoadGlobalBonusManagerFromSaveFileBin block cut short" },
        { "cut in a list", bytes.substr(0, 16 + 4 + 50), "Error! LoadGlobalBonusManagerFromSaveFileBin count" },
        { "negative count", bytes.substr(0, 16) + std::string("\xff\xff\xff\xff", 4), "count -1" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        ASSERT_TRUE(WriteFileBytes(L"damaged.bin", c.Bytes));
        QE_FileIO file;
        ASSERT_EQ(0, file.OpenFile(L"damaged.bin", L"rb"));
        LogCapture log;
        EXPECT_FALSE(LoadGlobalBonusManagerFromSaveFileBin(&Bonuses, &file, 149));
        EXPECT_TRUE(log.Contains(c.Line)) << log.Text();
    }
}

}   // namespace
