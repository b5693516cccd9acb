// Tools and hats: attaching a row's model to the villager's model, replacing and removing
// it, the inconsistent id, a villager without a model, and the hat refresh by class.
#include <gtest/gtest.h>
#include "Morvane_OrvaneHuman.h"
#include "QE_Assembly.h"
#include "QE_BaseTable.h"
#include "FileTestEnvironment.h"
#include "EngineRootEnvironment.h"
#include "LogCapture.h"

#include <cstdlib>
#include <memory>

namespace {

// Hangs tool and hat models on a villager and checks that three things stay in step: the stored
// row id, the model pointer and the child list of the villager's own model. The fixture appends
// its own tool and hat rows behind the shipped ones and remembers where they start, so a test can
// tell its rows from the data tree's. WithBody gives a villager with a shown model to hang things
// on, and ReleaseHuman takes that model down together with its attachments.
const auto* const Root = AddFileTestEnvironment(new EngineRootEnvironment);

class Tools : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        if (GetBaseTableCount() == 0) {
            LoadBaseList(L"Data\\Base\\Base.mvdb");
        }
        const wChar* tools[][10] = {
            { L"0", L"Axe", L"Data\\Models\\Tools\\Axe.asb", L"HandRight", L"0.1", L"0.2", L"0.3", L"0", L"1.5", L"0" },
            { L"0", L"Hoe", L"Data\\Models\\Tools\\Hoe.asb", L"HandLeft", L"0", L"0", L"0", L"0", L"0", L"0" },
        };
        // The row count before adding is the index of the first added row, so Axe is FirstTool and
        // Hoe is FirstTool + 1.
        FirstTool = GetBaseRowCount(TABLE_TOOLS);
        for (auto& row : tools) {
            AddBaseRow(TABLE_TOOLS, row, 10);
        }
        // Two hats of group 2, one of group 0, one Christmas look.
        const wChar* hats[][11] = {
            { L"0", L"Cap", L"Data\\Models\\Hats\\Cap.asb", L"Head", L"0", L"0.1", L"0", L"0", L"0", L"0", L"2" },
            { L"0", L"Straw", L"Data\\Models\\Hats\\Straw.asb", L"Head", L"0", L"0.1", L"0", L"0", L"0", L"0", L"0" },
            { L"0", L"Felt", L"Data\\Models\\Hats\\Felt.asb", L"Head", L"0", L"0.1", L"0", L"0", L"0", L"0", L"2" },
            { L"0", L"Winter", L"Data\\Models\\Hats\\Winter.asb", L"Head", L"0", L"0.1", L"0", L"0", L"0", L"0", L"4" },
        };
        // Counted the same way: Cap is FirstHat, Straw FirstHat + 1, Felt FirstHat + 2 and Winter
        // FirstHat + 3. The last column is the group.
        FirstHat = GetBaseRowCount(TABLE_HATS);
        for (auto& row : hats) {
            AddBaseRow(TABLE_HATS, row, 11);
        }
    }
    void SetUp() override { HumanLife = HumanLifeValues{}; }
    void TearDown() override { HumanLife = HumanLifeValues{}; }

    // The model is shown before anything is attached, and the first test expects the tool on it to
    // be shown as well. The caller releases the villager with ReleaseHuman.
    static std::unique_ptr<CMVOrvaneHuman> WithBody()
    {
        auto v = std::make_unique<CMVOrvaneHuman>();
        v->Assembly = new QE_Assembly;
        v->Assembly->ShowAssembly(true, 2);
        return v;
    }
    static int32_t FirstTool;
    static int32_t FirstHat;
};
int32_t Tools::FirstTool = 0;
int32_t Tools::FirstHat = 0;

} // namespace

TEST_F(Tools, AToolHangsOnTheVillagersModelWithTheRowsPointAndOffset)
{
    // Makes sure the two test rows are still the last in the table, so that the indices used below
    // name them.
    ASSERT_EQ(FirstTool + 2, GetBaseRowCount(TABLE_TOOLS));
    auto v = WithBody();
    // The size comes from the villager and not from the row, while the attachment point and the
    // offset are the row's.
    v->ToolScale = qeFloat3(0.75f, 0.75f, 0.75f);
    v->AddWorkerTool(FirstTool);
    ASSERT_NE(nullptr, v->WorkerTool);
    EXPECT_EQ(FirstTool, v->WorkerToolId);
    const QE_Assembly* tool = v->WorkerTool;
    EXPECT_EQ(1, tool->AttachToBoneEnabled);
    EXPECT_STREQ(L"HandRight", tool->BoneName);
    EXPECT_STREQ(L"Tool", tool->KeyName);
    EXPECT_FLOAT_EQ(0.2f, tool->Offset.y);
    EXPECT_FLOAT_EQ(0.75f, tool->Scale.x);
    EXPECT_EQ(v->Assembly, tool->Parent);
    ASSERT_EQ(1u, v->Assembly->Children.ElementNum());
    EXPECT_EQ(tool, v->Assembly->Children[0]);
    EXPECT_TRUE(tool->IsShown());

    v->AddWorkerTool(FirstTool);               // the same row: nothing changes
    // The pointer is compared and not just the id, so a model that was removed and built again
    // would show.
    EXPECT_EQ(tool, v->WorkerTool);
    v->AddWorkerTool(FirstTool + 1);           // another row replaces it
    ASSERT_NE(nullptr, v->WorkerTool);
    EXPECT_EQ(FirstTool + 1, v->WorkerToolId);
    EXPECT_STREQ(L"HandLeft", v->WorkerTool->BoneName);
    // One child, not two: the old tool left the child list when the new one came.
    EXPECT_EQ(1u, v->Assembly->Children.ElementNum());
    v->AddWorkerTool(-1);                      // -1 only removes
    EXPECT_EQ(nullptr, v->WorkerTool);
    EXPECT_EQ(-1, v->WorkerToolId);
    EXPECT_EQ(0u, v->Assembly->Children.ElementNum());
    v->ReleaseHuman();
}

// Each kind has its own id and pointer, so four attachments can hang side by side and one can go
// without touching the others. Both tool kinds take their rows from the same table.
TEST_F(Tools, EachKindKeepsItsOwnModelAndHatsKeepTheirSize)
{
    auto v = WithBody();
    v->ToolScale = qeFloat3(0.5f, 0.5f, 0.5f);
    v->AddWorkerTool(FirstTool);
    v->AddAdditionalTool(FirstTool + 1);
    v->AddHumanHat(FirstHat);
    v->AddChristmasHat(FirstHat + 3);
    EXPECT_EQ(4u, v->Assembly->Children.ElementNum());
    EXPECT_STREQ(L"Tool", v->AdditionalTool->KeyName);
    EXPECT_STREQ(L"Hat", v->HumanHat->KeyName);
    EXPECT_STREQ(L"ChristmasHat", v->ChristmasHat->KeyName);
    // ToolScale reaches the tools only: the additional tool has 0.5 and the hat stays at 1.
    EXPECT_FLOAT_EQ(0.5f, v->AdditionalTool->Scale.x);
    EXPECT_FLOAT_EQ(1.0f, v->HumanHat->Scale.x);
    v->RemoveHumanHat();
    EXPECT_EQ(-1, v->HatId);
    EXPECT_EQ(3u, v->Assembly->Children.ElementNum());
    v->ReleaseHuman();                         // every attachment goes with the villager
    EXPECT_EQ(nullptr, v->WorkerTool);
    EXPECT_EQ(nullptr, v->AdditionalTool);
    EXPECT_EQ(nullptr, v->ChristmasHat);
    EXPECT_EQ(nullptr, v->Assembly);
}

TEST_F(Tools, AModelWithoutAnIdIsReportedAndRemoved)
{
    // Pointers to members let the same steps run for all four kinds. The additional tool's line
    // also begins with AddWorkerTool, so the text has to be matched as it is written here.
    const struct {
        void (CMVOrvaneHuman::*Add)(int32_t);
        int32_t CMVOrvaneHuman::*Id;
        QE_Assembly* CMVOrvaneHuman::*Model;
        int32_t Row;
        const char* Line;
    } cases[] = {
        { &CMVOrvaneHuman::AddWorkerTool, &CMVOrvaneHuman::WorkerToolId, &CMVOrvaneHuman::WorkerTool, FirstTool,
          "Error! AddWorkerTool id = -1 but WorkerTool Exist" },
        { &CMVOrvaneHuman::AddAdditionalTool, &CMVOrvaneHuman::AdditionalToolId, &CMVOrvaneHuman::AdditionalTool, FirstTool,
          "Error! AddWorkerTool id = -1 but AdditionalTool Exist" },
        { &CMVOrvaneHuman::AddHumanHat, &CMVOrvaneHuman::HatId, &CMVOrvaneHuman::HumanHat, FirstHat,
          "Error! AddHumanHat id = -1 but HumanHat Exist" },
        { &CMVOrvaneHuman::AddChristmasHat, &CMVOrvaneHuman::ChristmasHatId, &CMVOrvaneHuman::ChristmasHat, FirstHat + 3,
          "Error! AddChristmasHat id = -1 but ChristmasHat Exist" },
    };
    for (const auto& c : cases) {
        auto v = WithBody();
        (v.get()->*c.Add)(c.Row);
        ASSERT_NE(nullptr, v.get()->*c.Model) << c.Line;
        // The id now says that nothing is worn while the model still hangs there. Adding -1 then
        // asks for the id already stored, which must not pass as "the same row, nothing to do".
        v.get()->*c.Id = -1;                   // the inconsistency
        LogCapture log;
        (v.get()->*c.Add)(-1);
        EXPECT_TRUE(log.Contains(c.Line));
        // The report alone is not enough: the model must be gone from the pointer and from the
        // child list too.
        EXPECT_EQ(nullptr, v.get()->*c.Model);
        EXPECT_EQ(0u, v->Assembly->Children.ElementNum());
        v->ReleaseHuman();
    }
}

TEST_F(Tools, AVillagerWithoutAModelGetsNoTool)
{
    CMVOrvaneHuman v;
    // The id starts out naming a tool, to show that it is put back to -1 and does not keep naming
    // one that is not there.
    v.WorkerToolId = FirstTool;
    v.AddWorkerTool(FirstTool + 1);
    EXPECT_EQ(-1, v.WorkerToolId);
    EXPECT_EQ(nullptr, v.WorkerTool);
}

TEST_F(Tools, TheHatRefreshFollowsTheGroupOfTheClass)
{
    // With 0 as the first argument, class 2 gives group 0 and class 3 gives group 2. With 1 both
    // classes give group 1. -1 means that the class has no group of its own.
    EXPECT_EQ(0, HumanHatGroup(0, 2));
    EXPECT_EQ(1, HumanHatGroup(1, 2));
    EXPECT_EQ(2, HumanHatGroup(0, 3));
    EXPECT_EQ(1, HumanHatGroup(1, 3));
    EXPECT_EQ(-1, HumanHatGroup(0, 4));
    EXPECT_EQ(-1, HumanHatGroup(1, 1));

    // A Laborer man gets one of the group-2 hats (the data tree's or the test's); one he
    // wears already stays.
    for (int i = 0; i < 10; i++) {
        // Group 2 has more than one hat, so the choice can differ from one villager to the next.
        // Ten new villagers give a wrong choice more chances to show.
        auto v = WithBody();
        v->SocialClass = 3;
        v->RefreshHumanHat();
        ASSERT_GE(v->HatId, 0);
        EXPECT_EQ(2, QueryFieldInt(TABLE_HATS, v->HatId, 10)) << v->HatId;
        const QE_Assembly* hat = v->HumanHat;
        v->RefreshHumanHat();
        EXPECT_EQ(hat, v->HumanHat);
        v->ReleaseHuman();
    }
    // Promoted to Merchant he keeps it; a Peasant man gets the group-0 hat.
    auto v = WithBody();
    v->SocialClass = 3;
    v->RefreshHumanHat();
    const int32_t worn = v->HatId;
    v->SocialClass = 4;
    v->RefreshHumanHat();
    // Class 4 has group -1, which leaves the worn hat alone and does not take it off.
    EXPECT_EQ(worn, v->HatId);
    // Class 2 asks for group 0, which the worn hat of group 2 does not fit, so this time it is
    // replaced.
    v->SocialClass = 2;
    v->RefreshHumanHat();
    ASSERT_GE(v->HatId, 0);
    EXPECT_EQ(0, QueryFieldInt(TABLE_HATS, v->HatId, 10)) << v->HatId;
    v->ReleaseHuman();
}

TEST_F(Tools, TheDataTreeHoldsTheJobsToolsAndAHatForEveryGroupInUse)
{
    const wChar* const keys[] = { L"Axe", L"Stonepick", L"Hammer", L"Hoe", L"Sickle", L"ForesterPlant" };
    for (int32_t k = 0; k < 6; k++) {
        const int32_t row = GetFieldId(TABLE_TOOLS, keys[k]);
        EXPECT_GE(row, 0) << "key " << k;
        // Axe and Hoe also exist among the test's own rows. Only an index below FirstTool shows
        // that the shipped table has the tool.
        EXPECT_LT(row, FirstTool) << "key " << k;
    }
    for (int32_t group : { 0, 1, 2, 4 }) {
        bool found = false;
        // Stops before the test's hats, which would otherwise supply groups 0, 2 and 4 themselves.
        for (int32_t row = 0; row < FirstHat; row++) {
            found = found || QueryFieldInt(TABLE_HATS, row, 10) == group;
        }
        EXPECT_TRUE(found) << "no hat of group " << group;
    }
    // The data tree's tool and hat models load and hang on the villager.
    auto v = WithBody();
    v->AddWorkerTool(GetFieldId(TABLE_TOOLS, L"Axe"));
    v->AddHumanHat(0);
    ASSERT_NE(nullptr, v->WorkerTool);
    ASSERT_NE(nullptr, v->HumanHat);
    // At least one mesh shows that the model file was really read, which the attachment alone
    // would not prove.
    EXPECT_GT(v->WorkerTool->Meshes.ElementNum(), 0u);
    EXPECT_GT(v->HumanHat->Meshes.ElementNum(), 0u);
    EXPECT_STREQ(L"Head", v->HumanHat->BoneName);
    v->ReleaseHuman();
}
