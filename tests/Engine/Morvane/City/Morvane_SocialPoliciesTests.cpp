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

// Each block's unknown token, an unknown group and an unknown text key, each with its line;
// the reading goes on after each, and an unknown top-level token ends it.
TEST_F(SocialPolicies, WrongTokensAreLoggedAndPassedOver)
{
    LogCapture log;
    LoadText(LR"(L Policies: { Stray
  Policy: { Keyname: POL_A Odd Group: NO_GROUP
    PolicyLevel: { Weird Name: NO_SUCH_TEXT Name: CostPerWeek: 2
      Bonuses: { Strange Bonus: MARKET_INCOME 1 } } }
} Policies: { Policy: { Keyname: POL_B PolicyLevel: { } } } )");
    for (const char* line : { "Error! LoadSocialPoliciesFromFile Policies Wrong command <Stray>",
                              "Error! LoadSocialPoliciesFromFile Policy command <Odd>",
                              "Error! GetFieldId(Wrong Base Link):<DecreeGroups> 1 (NO_GROUP)",
                              "Error! LoadSocialPoliciesFromFile Policy PolicyLevel Wrong command <Weird>",
                              "Error! GetTextFromTextListByKeyName GetTextByKeyname base:0 KN <NO_SUCH_TEXT>",
                              "Error! LoadSocialPoliciesFromFile Policy PolicyLevel Bonuses command <Strange>" }) {
        EXPECT_TRUE(log.Contains(line)) << line;
    }
    ASSERT_EQ(1u, Manager.Policies.ElementNum());   // the second "Policies:" is never read
    const SocialPolicy* a = Manager.Policies[0];
    EXPECT_EQ(-1, a->Group);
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

// A save offers each policy's first level; adopted entries of policies the file lacks are
// dropped; the unlocked keynames follow from version 39 on and are appended.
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
        EXPECT_EQ(std::vector<std::wstring>({ L"POL_A/1", L"POL_B/5" }), Offers()) << c.Version;
        ASSERT_EQ(1u, Manager.AdoptedPolicies.ElementNum());
        EXPECT_EQ(Manager.Policies[1]->Levels[0], Manager.AdoptedPolicies[0]->Level);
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

} // namespace
