// The game's own decrees, research and quests working together over the data tree: the
// adopted levels feed the city's bonuses, and a completed research reaches the player's
// unlock lists, the requirement list, the notices and the campaign's quest.
#include "QDL2_GameGlobal.h"
#include "QDL2_HUDNotifications.h"
#include "QDL2_Requirements.h"
#include "QDL2_ResearchServices.h"
#include "QE_BaseTable.h"
#include "QE_String.h"
#include "QE_TextList.h"
#include "EngineRootEnvironment.h"
#include "LogCapture.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class CityManagement : public FreshEngineRootTest {
protected:
    static void SetUpTestSuite() { LoadBaseList(L"Data\\Base\\Base.mvdb"); }
    static void TearDownTestSuite() { ReleaseBase(); }
    void SetUp() override
    {
        FreshEngineRootTest::SetUp();
        QDL2_GameGlobalClass& g = GameGlobal;
        ReleaseSocialPolicies(&g.SocialPolicies);
        LoadSocialPoliciesFromFile(&g.SocialPolicies);
        InitGlobalBonusManager(&g.Player.GlobalBonuses);
        InstallResearchServices();
        InitResearchTree(&g.Research);
        InitQuestManager(&g.Quests);
        g.Player.UnlockedPolicies.DeleteAllPointers();
        g.Player.UnlockedSeeds.DeleteAllPointers();
        g.Player.UnlockedSeedlings.DeleteAllPointers();
        g.Player.UnlockedCattle.DeleteAllPointers();
        g.Saved.Requirements.DeleteAllPointers();
        FillRequirementList(&g.Saved.Requirements);
        ReleaseHUDNotificationList();
        g.GameCalendar = DayCycle();
        g.GameCalendar.DaysSinceStart = 3;     // past the first day, when notices are shown
        g.NewGameMode = 1;
    }
    void TearDown() override
    {
        QDL2_GameGlobalClass& g = GameGlobal;
        ReleaseSocialPolicies(&g.SocialPolicies);
        ReleaseGlobalBonusManager(&g.Player.GlobalBonuses);
        ReleaseResearchTree(&g.Research);
        ReleaseQuestManager(&g.Quests);
        g.Player.UnlockedPolicies.DeleteAllPointers();
        g.Player.UnlockedSeeds.DeleteAllPointers();
        g.Player.UnlockedSeedlings.DeleteAllPointers();
        g.Player.UnlockedCattle.DeleteAllPointers();
        g.Saved.Requirements.DeleteAllPointers();
        ReleaseHUDNotificationList();
        g.NewGameMode = 0;
        FreshEngineRootTest::TearDown();
    }
    static float Policy(const wChar* key)
    {
        const GlobalBonusManager& b = GameGlobal.Player.GlobalBonuses;
        return b.PolicyList[(uint32_t)GetGlobalBonusIndex(&b, key)]->Value;
    }
    static SocialPolicy* PolicyNamed(const wChar* key)
    {
        CContainer<SocialPolicy>& list = GameGlobal.SocialPolicies.Policies;
        for (uint32_t i = 0; i < list.ElementNum(); i++) {
            if (wcscmp(list[i]->Keyname, key) == 0) {
                return list[i];
            }
        }
        return nullptr;
    }
};

// Only the active adopted levels count, each with every bonus of its own level.
TEST_F(CityManagement, ActiveAdoptedDecreesFeedTheCitysBonuses)
{
    SocialPolicy* tithe = PolicyNamed(L"POL_Tithe");
    SocialPolicy* scribes = PolicyNamed(L"POL_Scribes");
    ASSERT_TRUE(tithe && scribes);
    ASSERT_EQ(2u, tithe->Levels.ElementNum());
    AdoptPolicyLevel(&GameGlobal.SocialPolicies, tithe->Levels[1], 1);
    AdoptedPolicy* inactive = AdoptPolicyLevel(&GameGlobal.SocialPolicies, scribes->Levels[0], 0);
    RecalculateGlobalBonuses(&GameGlobal.Player.GlobalBonuses);
    EXPECT_FLOAT_EQ(0.1f, Policy(L"MARKET_INCOME"));
    EXPECT_FLOAT_EQ(0.05f, Policy(L"RESEARCH_DRAFTING"));
    EXPECT_EQ(0.0f, Policy(L"SCHOOL_EFFICIENCY"));
    inactive->Active = 1;
    RecalculateGlobalBonuses(&GameGlobal.Player.GlobalBonuses);
    EXPECT_FLOAT_EQ(0.15f, Policy(L"RESEARCH_DRAFTING"));
    EXPECT_FLOAT_EQ(0.1f, Policy(L"SCHOOL_EFFICIENCY"));
    ClearAdoptedPolicies(&GameGlobal.SocialPolicies);
    RecalculateGlobalBonuses(&GameGlobal.Player.GlobalBonuses);
    EXPECT_EQ(0.0f, Policy(L"MARKET_INCOME"));
}

// Completions in play reach the game's lists; the campaign's quest of the gathering hall is
// done with its research.
TEST_F(CityManagement, CompletedResearchReachesTheGamesLists)
{
    ResearchManager& r = GameGlobal.Research;
    ASSERT_TRUE(FindResearch(&r, L"GatheringHall") && FindResearch(&r, L"Tithes") && FindResearch(&r, L"Orchards") &&
                FindResearch(&r, L"Markets"));
    CompleteResearch(&r, FindResearch(&r, L"GatheringHall"));
    EXPECT_TRUE(IsRequirementEnabled(L"REQ_GATHERING_HALL"));   // the farm fields' requirement
    EXPECT_FALSE(IsRequirementEnabled(L"REQ_QUARRY"));
    EXPECT_EQ(QUEST_DONE, GameGlobal.Quests.Quests[1]->State) << "the data's gathering hall quest";
    EXPECT_EQ(QUEST_WAITING, GameGlobal.Quests.Quests[0]->State) << "the first quest asks for a building";
    EXPECT_EQ(1u, GameGlobal.Notifications.Notices.ElementNum());

    CompleteResearch(&r, FindResearch(&r, L"Tithes"));
    ASSERT_EQ(1u, GameGlobal.Player.UnlockedPolicies.ElementNum());
    EXPECT_STREQ(L"POL_Tithe", GameGlobal.Player.UnlockedPolicies[0]->Text);

    CompleteResearch(&r, FindResearch(&r, L"Markets"));
    RecalculateGlobalBonuses(&GameGlobal.Player.GlobalBonuses);
    const GlobalBonusManager& b = GameGlobal.Player.GlobalBonuses;
    EXPECT_FLOAT_EQ(0.1f, GetGlobalBonusValue(&b, GetGlobalBonusIndex(&b, L"MARKET_RADIUS")));

    // A start with everything researched grants the same lists without notices; a seed
    // granted twice is listed once.
    const size_t notices = GameGlobal.Notifications.Notices.ElementNum();
    ApplyResearchAtStart(&r, FindResearch(&r, L"Orchards"));
    ApplyResearchAtStart(&r, FindResearch(&r, L"Orchards"));
    EXPECT_EQ(notices, GameGlobal.Notifications.Notices.ElementNum());
    // The player's own lists: the crop drop-down, the scripts and the save read these.
    ASSERT_EQ(1u, GameGlobal.Player.UnlockedSeeds.ElementNum());
    EXPECT_EQ(GetFieldId(34, L"Wheat"), *GameGlobal.Player.UnlockedSeeds[0]);
    ASSERT_EQ(1u, GameGlobal.Player.UnlockedSeedlings.ElementNum());
    EXPECT_EQ(GetFieldId(34, L"Apple"), *GameGlobal.Player.UnlockedSeedlings[0]);
    EXPECT_EQ(2u, GameGlobal.Player.UnlockedCattle.ElementNum());   // cattle may repeat
}

} // namespace
