// The social policies: the definitions file over small fixtures and the data tree's own,
// the offers after start-up and after a load, the save block "SocPol" with its versions,
// and the adopted levels feeding the global bonuses.
#include <gtest/gtest.h>
#include "Morvane_GlobalBonuses.h"
#include "Morvane_SocialPolicies.h"
#include "QE_BaseTable.h"
#include "QE_FileIO.h"
#include "QE_String.h"
#include "QE_TextList.h"
#include "EngineRootEnvironment.h"
#include "FileTestEnvironment.h"
#include "LogCapture.h"
#include "TestDataFiles.h"
#include "TestFiles.h"

#include <string>
#include <vector>

namespace {
const auto* const Root = AddFileTestEnvironment(new EngineRootEnvironment);

class SocialPolicies : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        LoadBaseList(L"Data\\Base\\Base.mvdb");
        InitTextTables();
    }
    static void TearDownTestSuite() { ReleaseBase(); }
    void TearDown() override
    {
        ReleaseSocialPolicies(&Manager);
        Unlocked.DeleteAllPointers();
    }
    void LoadText(const std::wstring& text)
    {
        ASSERT_TRUE(WriteUtf16File(L"Scratch\\Policies.mvds", text));
        LoadSocialPoliciesFromFile(&Manager, L"Scratch\\Policies.mvds");
    }
    // A save block as the writer makes it, written with the given version's reader in mind.
    bool WriteBlock(const wchar_t* path)
    {
        QE_FileIO file;
        if (file.OpenFile(path, L"wb") != 0) {
            return false;
        }
        const bool ok = WriteSocialPoliciesBlock(&Manager, Unlocked, &file);
        file.CloseFile();
        return ok;
    }
    bool ReadBlock(const wchar_t* path, int32_t version)
    {
        QE_FileIO file;
        if (file.OpenFile(path, L"rb") != 0) {
            return false;
        }
        const bool ok = LoadSocialPoliciesFromSaveFileBin(&Manager, &Unlocked, &file, version);
        file.CloseFile();
        return ok;
    }
    std::vector<std::wstring> Offers() const
    {
        std::vector<std::wstring> names;
        for (uint32_t i = 0; i < Manager.OfferedLevels.ElementNum(); i++) {
            names.push_back(std::wstring(Manager.OfferedLevels[i]->Keyname) + L"/" +
                            std::to_wstring((int)Manager.OfferedLevels[i]->CostPerWeek));
        }
        return names;
    }
    SocialPolicyManager Manager;
    CContainer<UnlockedPolicyName> Unlocked{ 4, 4 };
};

// Three levels of one policy and a policy with none: fields, copies from the policy, the
// keyname rule and the last-level offer.
const wchar_t* const ThreeLevels = LR"(Label Policies: {
  Policy: {
    Keyname: POL_Guard Group: GROUP_ORDER InfluenceCost: 4
    PolicyLevel: { Keyname: SomethingElse Name: POL_TITHE_1 CostPerWeek: 3
      Bonuses: { Bonus: MARKET_INCOME 0.5 Bonus: SCHOOL_EFFICIENCY 0.25 } }
    PolicyLevel: { Name: POL_TITHE_2 CostPerWeek: 6 }
    InfluenceCost: 9 Group: GROUP_FAITH
    PolicyLevel: { CostPerWeek: 12 }
  }
  Policy: { Keyname: POL_Empty }
}
)";

TEST_F(SocialPolicies, LevelsTakeThePolicysKeynameAndWhatPrecededThemAndTheLastLevelIsOffered)
{
    LoadText(ThreeLevels);
    ASSERT_EQ(2u, Manager.Policies.ElementNum());
    const SocialPolicy* guard = Manager.Policies[0];
    EXPECT_STREQ(L"POL_Guard", guard->Keyname);
    ASSERT_EQ(3u, guard->Levels.ElementNum());
    const struct {
        int Group;
        float Influence, Cost;
        const wchar_t* Name;
        uint32_t Bonuses;
    } want[] = { { 2, 4.0f, 3.0f, L"Tithe", 2 }, { 2, 4.0f, 6.0f, L"Great tithe", 0 }, { 1, 9.0f, 12.0f, L"", 0 } };
    for (uint32_t i = 0; i < 3; i++) {
        const PolicyLevel* level = guard->Levels[i];
        EXPECT_STREQ(L"POL_Guard", level->Keyname) << i;
        EXPECT_EQ(want[i].Group, level->Group) << i;
        EXPECT_EQ(want[i].Influence, level->InfluenceCost) << i;
        EXPECT_EQ(want[i].Cost, level->CostPerWeek) << i;
        EXPECT_STREQ(want[i].Name, level->Name) << i;
        EXPECT_EQ(want[i].Bonuses, level->Bonuses.ElementNum()) << i;
    }
    EXPECT_STREQ(L"SCHOOL_EFFICIENCY", guard->Levels[0]->Bonuses[1]->Name);
    EXPECT_EQ(0.25f, guard->Levels[0]->Bonuses[1]->Value);
    EXPECT_EQ(1, guard->Group);                // the policy keeps the later group
    EXPECT_EQ(9.0f, guard->InfluenceCost);
    // The policy without levels offers nothing.
    EXPECT_EQ(std::vector<std::wstring>({ L"POL_Guard/12" }), Offers());
}

// Each block's unknown token and an unknown text key, each with its line; the reading goes
// on after each, and an unknown top-level token ends it.
TEST_F(SocialPolicies, WrongTokensAreLoggedAndPassedOver)
{
    LogCapture log;
    LoadText(LR"(L Policies: { Stray
  Policy: { Keyname: POL_A Odd Group: GROUP_ORDER
    PolicyLevel: { Weird Name: NO_SUCH_TEXT Name: CostPerWeek: 2
      Bonuses: { Strange Bonus: MARKET_INCOME 1 } } }
} Policies: { Policy: { Keyname: POL_B PolicyLevel: { } } } )");
    for (const char* line : { "Error! LoadSocialPoliciesFromFile Policies Wrong command <Stray>",
                              "Error! LoadSocialPoliciesFromFile Policy command <Odd>",
                              "Error! LoadSocialPoliciesFromFile Policy PolicyLevel Wrong command <Weird>",
                              "Error! GetTextFromTextListByKeyName GetTextByKeyname base:0 KN <NO_SUCH_TEXT>",
                              "Error! LoadSocialPoliciesFromFile Policy PolicyLevel Bonuses command <Strange>" }) {
        EXPECT_TRUE(log.Contains(line)) << line;
    }
    ASSERT_EQ(1u, Manager.Policies.ElementNum());   // the second "Policies:" is never read
    const SocialPolicy* a = Manager.Policies[0];
    EXPECT_EQ(2, a->Group);
    ASSERT_EQ(1u, a->Levels.ElementNum());
    // "Name:" took "CostPerWeek:" as its key, so "2" was a wrong command and the cost stayed 0.
    EXPECT_EQ(0.0f, a->Levels[0]->CostPerWeek);
    EXPECT_TRUE(log.Contains("Error! LoadSocialPoliciesFromFile Policy PolicyLevel Wrong command <2>"));
    ASSERT_EQ(1u, a->Levels[0]->Bonuses.ElementNum());
    EXPECT_EQ(1.0f, a->Levels[0]->Bonuses[0]->Value);
}

TEST_F(SocialPolicies, AMissingFileOrAWrongFirstCommandLeavesNoPolicy)
{
    LoadSocialPoliciesFromFile(&Manager, L"Scratch\\NoSuchPolicies.mvds");
    EXPECT_EQ(0u, Manager.Policies.ElementNum());
    LogCapture log;
    LoadText(L"Label Decrees: { Policy: { Keyname: POL_A PolicyLevel: { } } }");
    EXPECT_TRUE(log.Contains("Error! LoadSocialPoliciesFromFile Wrong command <Decrees:>"));
    EXPECT_EQ(0u, Manager.Policies.ElementNum());
    EXPECT_EQ(0u, Manager.OfferedLevels.ElementNum());
}

// The data tree's file: every policy has levels, a known group and bonuses of the bonuses
// table.
TEST_F(SocialPolicies, TheShippedDecreesReadCleanly)
{
    LogCapture log;
    LoadSocialPoliciesFromFile(&Manager);
    EXPECT_FALSE(log.Contains("Error!"));
    ASSERT_LE(2u, Manager.Policies.ElementNum());
    EXPECT_EQ(Manager.Policies.ElementNum(), Manager.OfferedLevels.ElementNum());
    GlobalBonusManager bonuses;
    InitGlobalBonusManager(&bonuses);
    for (uint32_t i = 0; i < Manager.Policies.ElementNum(); i++) {
        const SocialPolicy* policy = Manager.Policies[i];
        EXPECT_LE(0, policy->Group) << i;
        ASSERT_LT(0u, policy->Levels.ElementNum()) << i;
        for (uint32_t j = 0; j < policy->Levels.ElementNum(); j++) {
            for (uint32_t b = 0; b < policy->Levels[j]->Bonuses.ElementNum(); b++) {
                EXPECT_LE(0, GetGlobalBonusIndex(&bonuses, policy->Levels[j]->Bonuses[b]->Name)) << i << " " << j;
            }
        }
    }
    ReleaseGlobalBonusManager(&bonuses);
}

// A save read back offers what the town offered, each policy's last level, and the level
// adopted is the one adopted (not the policy's first, which the shared keyname also names);
// adopted entries of policies the file lacks are dropped; the unlocked keynames follow from
// version 39 on and are appended.
TEST_F(SocialPolicies, ABlockReadsBackByKeynameWithItsVersions)
{
    LoadText(LR"(L Policies: {
  Policy: { Keyname: POL_A PolicyLevel: { CostPerWeek: 1 } PolicyLevel: { CostPerWeek: 2 } PolicyLevel: { CostPerWeek: 3 } }
  Policy: { Keyname: POL_B PolicyLevel: { CostPerWeek: 5 } PolicyLevel: { CostPerWeek: 6 } }
} )");
    EXPECT_EQ(std::vector<std::wstring>({ L"POL_A/3", L"POL_B/6" }), Offers());
    AdoptPolicyLevel(&Manager, Manager.Policies[1]->Levels[1], 7);
    copywchar(L"POL_C", Unlocked.AddNew()->Text);
    ASSERT_TRUE(WriteBlock(L"Scratch\\SocPol.bin"));
    const std::string bytes = ReadFileBytes(L"Scratch\\SocPol.bin");
    ASSERT_EQ(16u + 4 + 2 * 64 + 4 + 68 + 4 + 64, bytes.size());
    EXPECT_EQ(std::string("S\0o\0c\0P\0o\0l\0\0\0", 14), bytes.substr(0, 14));

    const struct {
        int32_t Version;
        size_t Unlocked;
    } cases[] = { { 149, 2 }, { 39, 2 }, { 38, 1 } };
    for (const auto& c : cases) {
        ClearAdoptedPolicies(&Manager);
        Unlocked.DeleteAllPointers();
        copywchar(L"POL_Kept", Unlocked.AddNew()->Text);
        std::string input = bytes;
        if (c.Version < 39) {
            input.resize(input.size() - 4 - 64);   // an older writer had no unlocked part
        }
        ASSERT_TRUE(WriteDataFile(L"Scratch\\SocPolIn.bin", input));
        LogCapture log;
        ASSERT_TRUE(ReadBlock(L"Scratch\\SocPolIn.bin", c.Version)) << c.Version;
        EXPECT_TRUE(log.Contains("LoadSocialPoliciesFromSaveFileBin <SocPol>"));
        EXPECT_EQ(std::vector<std::wstring>({ L"POL_A/3", L"POL_B/6" }), Offers()) << c.Version;
        ASSERT_EQ(1u, Manager.AdoptedPolicies.ElementNum());
        EXPECT_EQ(Manager.Policies[1]->Levels[1], Manager.AdoptedPolicies[0]->Level);
        EXPECT_EQ(7, Manager.AdoptedPolicies[0]->Active);
        ASSERT_EQ(c.Unlocked, Unlocked.ElementNum()) << c.Version;
        EXPECT_STREQ(L"POL_Kept", Unlocked[0]->Text);
        if (c.Unlocked == 2) {
            EXPECT_STREQ(L"POL_C", Unlocked[1]->Text);
        }
    }

    // Read into a manager whose file lost POL_B: its offer and its adopted entry are gone.
    ReleaseSocialPolicies(&Manager);
    LoadText(L"L Policies: { Policy: { Keyname: POL_A PolicyLevel: { } } }");
    ASSERT_TRUE(ReadBlock(L"Scratch\\SocPol.bin", 149));
    EXPECT_EQ(std::vector<std::wstring>({ L"POL_A/0" }), Offers());
    EXPECT_EQ(0u, Manager.AdoptedPolicies.ElementNum());
}

// A count past the block's bytes or a cut block is refused with its line and changes
// nothing.
TEST_F(SocialPolicies, ADamagedBlockIsRefusedAndChangesNothing)
{
    LoadText(L"L Policies: { Policy: { Keyname: POL_A PolicyLevel: { } PolicyLevel: { } } }");
    AdoptPolicyLevel(&Manager, Manager.Policies[0]->Levels[0], 1);
    ASSERT_TRUE(WriteBlock(L"Scratch\\SocPol.bin"));
    const std::string bytes = ReadFileBytes(L"Scratch\\SocPol.bin");
    std::string inflated = bytes;
    inflated[16 + 4 + 64] = 0x7f;              // the adopted count
    const std::string inputs[] = { inflated, bytes.substr(0, bytes.size() - 2), bytes.substr(0, 10) };
    for (const std::string& input : inputs) {
        ASSERT_TRUE(WriteDataFile(L"Scratch\\SocPolIn.bin", input));
        LogCapture log;
        EXPECT_FALSE(ReadBlock(L"Scratch\\SocPolIn.bin", 149));
        EXPECT_TRUE(log.Contains("Error! LoadSocialPoliciesFromSaveFileBin"));
        ASSERT_EQ(1u, Manager.OfferedLevels.ElementNum());
        EXPECT_EQ(Manager.Policies[0]->Levels[1], Manager.OfferedLevels[0]);
        EXPECT_EQ(1u, Manager.AdoptedPolicies.ElementNum());
        EXPECT_EQ(0u, Unlocked.ElementNum());
    }
}

// A group that names no row, or a row past the four columns, has no column in the decree
// window: such a policy is refused with its line and the others keep their order.
TEST_F(SocialPolicies, APolicyWhoseGroupIsNotZeroToThreeIsRefused)
{
    LogCapture log;
    LoadText(LR"(L Policies: {
  Policy: { Keyname: POL_A Group: GROUP_ECONOMY PolicyLevel: { } }
  Policy: { Keyname: POL_Lost Group: NO_GROUP PolicyLevel: { Bonuses: { Bonus: MARKET_INCOME 1 } } }
  Policy: { Keyname: POL_B Group: GROUP_LEARNING PolicyLevel: { } }
} )");
    EXPECT_TRUE(log.Contains("Error! GetFieldId(Wrong Base Link):<DecreeGroups> 1 (NO_GROUP)"));
    EXPECT_TRUE(log.Contains("Error! LoadSocialPoliciesFromFile Policy <POL_Lost> group -1 is not 0 to 3: not kept"));
    EXPECT_EQ(std::vector<std::wstring>({ L"POL_A/0", L"POL_B/0" }), Offers());
    EXPECT_EQ(3, Manager.Policies[1]->Group);
}

// A level keeps the group that preceded it: one that came before a group with a column, under
// an unknown group, would have no column of its own, and its policy is refused as a whole.
TEST_F(SocialPolicies, APolicyWithALevelWhoseGroupIsNotZeroToThreeIsRefused)
{
    LogCapture log;
    LoadText(LR"(L Policies: {
  Policy: { Keyname: POL_Late Group: NO_GROUP PolicyLevel: { CostPerWeek: 1 } Group: GROUP_ORDER PolicyLevel: { CostPerWeek: 2 } }
  Policy: { Keyname: POL_B Group: GROUP_LEARNING PolicyLevel: { CostPerWeek: 3 } Group: GROUP_ORDER PolicyLevel: { CostPerWeek: 4 } }
} )");
    EXPECT_TRUE(log.Contains("Error! LoadSocialPoliciesFromFile Policy <POL_Late> level 0 group -1 is not 0 to 3: not kept"))
        << log.Text();
    ASSERT_EQ(1u, Manager.Policies.ElementNum());
    EXPECT_STREQ(L"POL_B", Manager.Policies[0]->Keyname);
    EXPECT_EQ(3, Manager.Policies[0]->Levels[0]->Group) << "a level with a column of its own is kept as it came";
    EXPECT_EQ(2, Manager.Policies[0]->Levels[1]->Group);
    EXPECT_EQ(std::vector<std::wstring>({ L"POL_B/4" }), Offers());
}

// The shipped decrees fill all four columns.
TEST_F(SocialPolicies, TheShippedDecreesStandInEveryGroup)
{
    LoadSocialPoliciesFromFile(&Manager);
    bool seen[DECREE_GROUP_COUNT] = {};
    for (uint32_t i = 0; i < Manager.OfferedLevels.ElementNum(); i++) {
        const int32_t g = Manager.OfferedLevels[i]->Group;
        ASSERT_TRUE(g >= 0 && g < DECREE_GROUP_COUNT) << g;
        seen[g] = true;
    }
    for (int g = 0; g < DECREE_GROUP_COUNT; g++) {
        EXPECT_TRUE(seen[g]) << "no decree in group " << g;
    }
}

class ChosenDecrees : public SocialPolicies {
protected:
    void SetUp() override
    {
        LoadText(LR"(L Policies: {
  Policy: { Keyname: POL_A Group: GROUP_ECONOMY InfluenceCost: 2 PolicyLevel: { CostPerWeek: 5 } }
  Policy: { Keyname: POL_B Group: GROUP_FAITH InfluenceCost: 10 PolicyLevel: { CostPerWeek: 8 } }
  Policy: { Keyname: POL_C Group: GROUP_ORDER InfluenceCost: 11 PolicyLevel: { CostPerWeek: 2.5 } }
} )");
        ASSERT_EQ(3u, Manager.OfferedLevels.ElementNum());
    }
    PolicyLevel* Offer(uint32_t i) { return Manager.OfferedLevels[i]; }
    std::wstring Slots() const
    {
        std::wstring out;
        for (uint32_t i = 0; i < Manager.AdoptedPolicies.ElementNum(); i++) {
            const AdoptedPolicy* e = Manager.AdoptedPolicies[i];
            out += (out.empty() ? L"" : L" ") + std::wstring(e->Level->Keyname) + (e->Active ? L"" : L"(off)");
        }
        return out;
    }
};

// Appending, replacing in place and the refusals; the weekly cost against the coins decides
// whether the entry is active.
TEST_F(ChosenDecrees, AChoiceAppendsOrReplacesItsSlotAndIsActiveWhenTheCoinsCoverAWeek)
{
    struct Step {
        int32_t      Slot;
        uint32_t     Offer;
        float        Coins;
        bool         Made;
        const wchar_t* After;
    };
    const Step steps[] = {
        { -1, 0, 5.0f, true, L"POL_A" },                     // exactly a week's cost: active
        { -1, 1, 7.9f, true, L"POL_A POL_B(off)" },          // below it: chosen, inactive
        { 2, 2, 10.0f, true, L"POL_A POL_B(off) POL_C" },    // the count as slot appends
        { 0, 1, 100.0f, true, L"POL_B POL_B(off) POL_C" },   // a filled slot is replaced in place
        { 4, 0, 100.0f, false, L"POL_B POL_B(off) POL_C" },  // a slot past the entries
        { -2, 0, 100.0f, false, L"POL_B POL_B(off) POL_C" },
    };
    for (const Step& s : steps) {
        LogCapture log;
        EXPECT_EQ(s.Made, ChooseDecree(&Manager, s.Slot, Offer(s.Offer), s.Coins) != nullptr) << s.Slot;
        EXPECT_EQ(std::wstring(s.After), Slots()) << s.Slot;
        EXPECT_EQ(!s.Made, log.Contains("Error! ChooseDecree")) << s.Slot;
    }
    EXPECT_EQ(nullptr, ChooseDecree(&Manager, -1, nullptr, 100.0f));
    EXPECT_TRUE(RemoveChosenDecree(&Manager, 1));
    EXPECT_EQ(std::wstring(L"POL_B POL_C"), Slots()) << "the later entry moves up";
    EXPECT_FALSE(RemoveChosenDecree(&Manager, 2));
}

TEST_F(ChosenDecrees, AnEleventhDecreeHasNoSlot)
{
    for (int i = 0; i < MAX_CHOSEN_DECREES; i++) {
        ASSERT_NE(nullptr, ChooseDecree(&Manager, -1, Offer(0), 100.0f)) << i;
    }
    LogCapture log;
    EXPECT_EQ(nullptr, ChooseDecree(&Manager, -1, Offer(1), 100.0f));
    EXPECT_EQ(nullptr, ChooseDecree(&Manager, MAX_CHOSEN_DECREES, Offer(1), 100.0f));
    EXPECT_TRUE(log.Contains("Error! ChooseDecree <POL_B>: all 10 slots are taken"));
    EXPECT_NE(nullptr, ChooseDecree(&Manager, 9, Offer(1), 100.0f)) << "a filled slot can still be replaced";
    EXPECT_EQ((uint32_t)MAX_CHOSEN_DECREES, Manager.AdoptedPolicies.ElementNum());
}

// The free influence counts every chosen entry, active or not, except the edited slot's,
// and goes below zero; the choice asks research, that influence and every slot.
TEST_F(ChosenDecrees, TheFreeInfluenceAndTheChoiceFollowTheSlotsAndTheUnlocks)
{
    ChooseDecree(&Manager, -1, Offer(0), 100.0f);
    ChooseDecree(&Manager, -1, Offer(1), 0.0f);       // inactive, still costs
    EXPECT_FLOAT_EQ(8.0f, DecreeInfluenceLeft(&Manager, 20.0f, -1));
    EXPECT_FLOAT_EQ(18.0f, DecreeInfluenceLeft(&Manager, 20.0f, 1));
    EXPECT_FLOAT_EQ(-2.0f, DecreeInfluenceLeft(&Manager, 10.0f, -1));
    for (const wchar_t* key : { L"POL_A", L"POL_B", L"POL_C" }) {
        copywchar(key, Unlocked.AddNew()->Text);
    }
    struct Case {
        uint32_t Offer;
        float    Influence;
        bool     Can;
    };
    const Case cases[] = {
        { 2, 11.0f, true },  { 2, 10.99f, false },   // exactly its cost is enough
        { 0, 50.0f, false }, { 1, 50.0f, false },    // chosen already, in any slot
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.Can, CanChooseDecree(&Manager, Unlocked, Offer(c.Offer), c.Influence)) << c.Offer << " " << c.Influence;
    }
    Unlocked.DeleteAllPointers();
    EXPECT_FALSE(CanChooseDecree(&Manager, Unlocked, Offer(2), 50.0f)) << "research has not unlocked it";
}

// Reset's copy of the slots: keys in order, a match test, and a restore that passes over a
// key no decree of the catalogue has instead of choosing nothing into a slot.
TEST_F(ChosenDecrees, TheSlotsComeBackFromTheirKeysAndAnUnknownKeyIsPassedOver)
{
    ChooseDecree(&Manager, -1, Offer(2), 100.0f);
    ChooseDecree(&Manager, -1, Offer(0), 100.0f);
    CContainer<UnlockedPolicyName> keys{ 4, 4 };
    CopyChosenDecreeKeys(&Manager, &keys);
    ASSERT_EQ(2u, keys.ElementNum());
    EXPECT_TRUE(ChosenDecreesMatch(&Manager, keys));
    RemoveChosenDecree(&Manager, 0);
    ChooseDecree(&Manager, -1, Offer(2), 100.0f);
    EXPECT_FALSE(ChosenDecreesMatch(&Manager, keys)) << "the same decrees in another order";
    copywchar(L"POL_Gone", keys.AddNew()->Text);
    LogCapture log;
    EXPECT_EQ(2, RestoreChosenDecrees(&Manager, keys, 6.0f));
    EXPECT_TRUE(log.Contains("Error! RestoreChosenDecrees <POL_Gone> is no decree of the catalogue: passed over"));
    EXPECT_EQ(std::wstring(L"POL_C POL_A"), Slots());
    keys.DeleteAllPointers();
}

// A save that holds more than ten adopted entries: the ten slots take the first ten.
TEST_F(ChosenDecrees, ASaveWithMoreThanTenAdoptedDecreesKeepsTheFirstTen)
{
    for (int i = 0; i < 12; i++) {
        AdoptPolicyLevel(&Manager, Manager.Policies[(uint32_t)(i % 3)]->Levels[0], i + 1);
    }
    ASSERT_TRUE(WriteBlock(L"Scratch\\SocPol12.bin"));
    ClearAdoptedPolicies(&Manager);
    LogCapture log;
    ASSERT_TRUE(ReadBlock(L"Scratch\\SocPol12.bin", 149));
    ASSERT_EQ((uint32_t)MAX_CHOSEN_DECREES, Manager.AdoptedPolicies.ElementNum());
    EXPECT_EQ(10, Manager.AdoptedPolicies[9]->Active);
    EXPECT_TRUE(log.Contains("Error! LoadSocialPoliciesFromSaveFileBin adopted <POL_B> has no slot beyond the tenth: dropped"));
}

} // namespace
