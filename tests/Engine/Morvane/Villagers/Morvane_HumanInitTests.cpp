// Villager initialisation: the model lists of the villager model table, the model drawn by
// gender and age group with its flag, the body, a group without models, and the simpler
// villagers of building cut-scenes.
#include <gtest/gtest.h>
#include "Morvane_OrvaneHuman.h"
#include "QE_Assembly.h"
#include "QE_BaseTable.h"
#include "FileTestEnvironment.h"
#include "EngineRootEnvironment.h"
#include "LogCapture.h"

#include <memory>

namespace {

const auto* const Root = AddFileTestEnvironment(new EngineRootEnvironment);

class Init : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        if (GetBaseTableCount() == 0) {
            LoadBaseList(L"Data\\Base\\Base.mvdb");
        }
        // col 2 not a body, col 3 female, col 4 adult, col 5 model, col 6 may wear a hat.
        const wChar* rows[][7] = {
            { L"0", L"Human:", L"0", L"0", L"1", L"Data\\Models\\Characters\\ManA.asb", L"1" },
            { L"0", L"Human:", L"1", L"0", L"1", L"Data\\Models\\Characters\\Cart.asb", L"0" },
            { L"0", L"Human:", L"0", L"0", L"1", L"Data\\Models\\Characters\\ManB.asb", L"0" },
            { L"0", L"Human:", L"0", L"1", L"0", L"Data\\Models\\Characters\\Girl.asb", L"1" },
            // Two rows (not bodies) naming one file of the data tree in two letter cases.
            { L"0", L"Human:", L"1", L"0", L"0", L"Data\\Models\\Characters\\VillagerHat.asb", L"0" },
            { L"0", L"Human:", L"1", L"0", L"0", L"data\\models\\characters\\VILLAGERHAT.asb", L"0" },
        };
        // The data tree's own rows first, then four of the test's.
        InitHumanModels();
        for (int32_t g = 0; g < HUMAN_MODEL_GROUPS; g++) {
            DataRows[g] = HumanModels.Rows[g].ElementNum();
        }
        ReleaseHumanModels();
        First = GetBaseRowCount(TABLE_VILLAGER_MODELS);
        for (auto& row : rows) {
            AddBaseRow(TABLE_VILLAGER_MODELS, row, 7);
        }
    }
    void TearDown() override
    {
        ReleaseHumanModels();
        HumanClassAvailability[0] = HumanClassAvailability[1] = HumanClassAvailability[2] = 0;
    }
    static bool InGroup(int32_t group, int32_t row)
    {
        for (uint32_t i = 0; i < HumanModels.Rows[group].ElementNum(); i++) {
            if (*HumanModels.Rows[group][i] == row) {
                return true;
            }
        }
        return false;
    }
    static int32_t  First;
    static uint32_t DataRows[HUMAN_MODEL_GROUPS];
};
int32_t  Init::First = 0;
uint32_t Init::DataRows[HUMAN_MODEL_GROUPS] = {};

} // namespace

TEST_F(Init, TheModelListsFollowGenderAndAgeAndSkipNonBodies)
{
    ASSERT_EQ(First + 6, GetBaseRowCount(TABLE_VILLAGER_MODELS));
    InitHumanModels();
    CContainer<int32_t>* rows = HumanModels.Rows;
    EXPECT_EQ(DataRows[HUMAN_MODELS_YOUNG_MALE], rows[HUMAN_MODELS_YOUNG_MALE].ElementNum());
    ASSERT_EQ(DataRows[HUMAN_MODELS_ADULT_MALE] + 2, rows[HUMAN_MODELS_ADULT_MALE].ElementNum());
    const uint32_t men = rows[HUMAN_MODELS_ADULT_MALE].ElementNum();
    EXPECT_EQ(First, *rows[HUMAN_MODELS_ADULT_MALE][men - 2]);     // in table order
    EXPECT_EQ(First + 2, *rows[HUMAN_MODELS_ADULT_MALE][men - 1]);
    ASSERT_EQ(DataRows[HUMAN_MODELS_YOUNG_FEMALE] + 1, rows[HUMAN_MODELS_YOUNG_FEMALE].ElementNum());
    EXPECT_EQ(First + 3, *rows[HUMAN_MODELS_YOUNG_FEMALE][rows[HUMAN_MODELS_YOUNG_FEMALE].ElementNum() - 1]);
    EXPECT_EQ(DataRows[HUMAN_MODELS_ADULT_FEMALE], rows[HUMAN_MODELS_ADULT_FEMALE].ElementNum());
    EXPECT_FALSE(InGroup(HUMAN_MODELS_ADULT_FEMALE, First + 1));   // not a villager body
    EXPECT_EQ((uint32_t)(First + 6), HumanModels.Preloaded.ElementNum());
    EXPECT_NE(nullptr, HumanModels.Shadow);
}

// A file that several rows name is read once, for the first of them; the body of every
// one of those rows is a copy of that model.
TEST_F(Init, RowsNamingOneFileShareItsModel)
{
    InitHumanModels();
    ASSERT_EQ((uint32_t)(First + 6), HumanModels.Preloaded.ElementNum());
    const QE_Assembly* shared = HumanModels.Preloaded[(uint32_t)(First + 4)];
    ASSERT_NE(nullptr, shared);
    ASSERT_GT(shared->Meshes.ElementNum(), 0u);
    EXPECT_EQ(nullptr, HumanModels.Preloaded[(uint32_t)(First + 5)]);
    for (int32_t row : { First + 4, First + 5 }) {
        CMVOrvaneHuman v;
        BuildHumanBody(&v, QueryFieldString(TABLE_VILLAGER_MODELS, row, 5));
        ASSERT_NE(nullptr, v.Assembly);
        EXPECT_EQ(shared->Meshes.ElementNum(), v.Assembly->Meshes.ElementNum()) << row;
        EXPECT_NE(shared->Meshes[0]->MeshId, v.Assembly->Meshes[0]->MeshId) << row;   // its own instance
        v.ReleaseHuman();
    }
    ReleaseHumanModels();                      // a shared row is released once
    EXPECT_EQ(0u, HumanModels.Preloaded.ElementNum());
}

TEST_F(Init, AVillagerGetsAModelOfItsGroupWithItsFlagAndABody)
{
    InitHumanModels();
    const struct { int32_t Age, Gender, Group; } cases[] = {
        { 300, 0, HUMAN_MODELS_ADULT_MALE }, { 143, 0, HUMAN_MODELS_YOUNG_MALE }, { 100, 1, HUMAN_MODELS_YOUNG_FEMALE },
        { 144, 1, HUMAN_MODELS_ADULT_FEMALE },
    };
    for (const auto& c : cases) {
        for (int i = 0; i < 10; i++) {
            auto v = std::make_unique<CMVOrvaneHuman>();
            InitCityHuman(v.get(), c.Age, c.Gender, 3.0f, 4.0f);
            EXPECT_TRUE(InGroup(c.Group, v->ModelRow)) << c.Age << " " << v->ModelRow;
            EXPECT_EQ(GetFieldInt(TABLE_VILLAGER_MODELS, 6, v->ModelRow) != 0 ? 1 : 0, v->ModelFlag);
            ASSERT_NE(nullptr, v->Assembly);
            EXPECT_TRUE(v->Assembly->IsShown());
            EXPECT_EQ(3.5f, v->Assembly->Position.x);
            EXPECT_EQ(4.5f, v->Assembly->Position.z);
            v->ReleaseHuman();
        }
    }
    // With one model in a group every villager of it gets that model.
    HumanModels.Rows[HUMAN_MODELS_ADULT_MALE].DeleteAllPointers();
    HumanModels.Rows[HUMAN_MODELS_ADULT_MALE].AddValue(First);
    for (int i = 0; i < 5; i++) {
        CMVOrvaneHuman man;
        InitCityHuman(&man, 300, 0, 0.0f, 0.0f);
        EXPECT_EQ(First, man.ModelRow);
        EXPECT_EQ(1, man.ModelFlag);
        man.ReleaseHuman();
    }
}

TEST_F(Init, AGroupWithoutModelsLeavesTheVillagerWithoutABody)
{
    auto woman = std::make_unique<CMVOrvaneHuman>();
    LogCapture log;
    InitCityHuman(woman.get(), 300, 1, 0.0f, 0.0f);
    EXPECT_EQ(nullptr, woman->Assembly);
    EXPECT_EQ(0, woman->ModelFlag);
    EXPECT_TRUE(log.Contains("Warning! InitCityHuman: no villager model for gender 1 age 300"));
    // The person is drawn all the same.
    EXPECT_GE(woman->HAPPINESS, 82);
    EXPECT_LE(woman->HAPPINESS, 95);
    EXPECT_GE(woman->LifetimeAge, 600);
}

TEST_F(Init, ACityWithoutClassesMakesEveryAdultAPeasant)
{
    for (int i = 0; i < 30; i++) {
        CMVOrvaneHuman villager;
        InitCityHuman(&villager, 200, i % 2, 0.0f, 0.0f);
        EXPECT_EQ(2, villager.SocialClass);
        villager.ReleaseHuman();
    }
    HumanClassAvailability[2] = 1;             // Gentry: every class may come
    bool other = false;
    for (int i = 0; i < 60; i++) {
        CMVOrvaneHuman villager;
        InitCityHuman(&villager, 200, 0, 0.0f, 0.0f);
        other |= villager.SocialClass != 2;
        villager.ReleaseHuman();
    }
    EXPECT_TRUE(other);
}

TEST_F(Init, ACutsceneVillagerIsAGrownManOfTheSecondList)
{
    InitHumanModels();
    CContainer<CMVOrvaneHuman> cutscene(2, 2);
    CMVOrvaneHuman* actor = CreateCutsceneHuman(&cutscene, First + 2, qeFloat3(7.0f, 1.0f, 9.0f));
    ASSERT_EQ(1u, cutscene.ElementNum());
    EXPECT_EQ(actor, cutscene[0]);
    EXPECT_EQ(1, actor->CutsceneVillager);
    EXPECT_EQ(999, actor->LifetimeAge);
    EXPECT_EQ(240, actor->Age);
    EXPECT_EQ(0, actor->Gender);
    EXPECT_EQ(2, actor->SocialClass);
    EXPECT_EQ(First + 2, actor->ModelRow);
    ASSERT_NE(nullptr, actor->Assembly);
    EXPECT_EQ(7.0f, actor->Assembly->Position.x);
    EXPECT_EQ(0.0f, actor->SatisfactionIndex[HEALTH]);   // no needs of its own
    actor->ReleaseHuman(&cutscene);
}

// A new villager raises both change flags of the list: the villager loop takes the first,
// the resident list the second; neither clears the other.
TEST_F(Init, ANewVillagerRaisesBothChangeFlags)
{
    CContainer<CMVOrvaneHuman> list;
    HumanPopulationChanged = 0;
    ResidentListChanged = 0;
    CMVOrvaneHuman* made = CreateCityHuman(&list, 200, 1, 4.0f, 6.0f);
    ASSERT_EQ(1u, list.ElementNum());
    EXPECT_EQ(made, list[0]);
    EXPECT_EQ(1, HumanPopulationChanged);
    EXPECT_EQ(1, ResidentListChanged);
    made->ReleaseHuman();
    list.DeleteAllPointers();
    HumanPopulationChanged = 0;
    ResidentListChanged = 0;
}
