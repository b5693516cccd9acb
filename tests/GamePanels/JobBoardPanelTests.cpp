// The job board over the data tree's professions table: where its rows stand in their two
// columns and how high the board is, a professions table longer than the targets' 64
// entries, the minus and plus buttons with the free adults, the job places and the
// automatic jobs, the villager who changes trade, and the counts' colours.
#include "NewGameFixture.h"
#include "JobBoardPanel.h"
#include "QDL2_WorkerDistribution.h"
#include "Morvane_CityRecords.h"
#include "Morvane_OrvaneHuman.h"
#include "Morvane_Player.h"
#include "QE_GUI_CheckBox.h"
#include "QE_GUI_EditBox.h"
#include "QE_GUI_Text.h"
#include "QE_String.h"
#include "FileTestEnvironment.h"
#include "LogCapture.h"
#include "TestDevice.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// Checks the job board at two levels: the layout functions alone, with made-up row counts, and the
// shown panel, with counts written straight into the global game state. The panel tests share one
// fixture that zeroes the quotas and targets and then shows the board. Each then sets its counts,
// runs the panel's update as one frame and reads back buttons, labels and targets. Target 0 holds
// the free adults, so a trade's gain is that entry's loss.
const bool DeviceRegistered = (AddTestDeviceEnvironment(L"Job board test", true), true);
const auto* const GuiRelease = AddFileTestEnvironment(new NewGameRelease);

TEST(JobBoardLayout, TheRowsSplitIntoTwoColumnsAndTheBoardGrowsWithTheFirst)
{
    struct Case {
        int32_t Rows, Laid, Half;
        float   Height;
    };
    // Half is the row count halved and rounded down, and the height is 130 plus 30 for each row of
    // Half. Three rows give Half 1 and 130 + 30 = 160, the same as two rows; four give Half 2 and
    // 190.
    const Case cases[] = { { 1, 1, 0, 130.0f }, { 2, 2, 1, 160.0f }, { 3, 3, 1, 160.0f }, { 4, 4, 2, 190.0f },
                           { 32, 32, 16, 610.0f }, { 64, 64, 32, 1090.0f } };
    for (const Case& c : cases) {
        const JobBoardLayout layout = JobBoardLayoutFor(c.Rows);
        EXPECT_EQ(c.Laid, layout.Rows) << c.Rows;
        EXPECT_EQ(c.Half, layout.Half) << c.Rows;
        EXPECT_FLOAT_EQ(c.Height, layout.Height) << c.Rows;
    }
    // With three rows, row 2 opens the second column level with row 1.
    const JobBoardLayout three = JobBoardLayoutFor(3);
    float x, y;
    JobBoardRowOrigin(three, 1, &x, &y);
    EXPECT_FLOAT_EQ(19.0f, x);
    EXPECT_FLOAT_EQ(0.0f, y);
    JobBoardRowOrigin(three, 2, &x, &y);
    EXPECT_FLOAT_EQ(339.0f, x);
    EXPECT_FLOAT_EQ(-30.0f, y);
    // The origin leaves out the row's own step of 30 per index, so the second column needs a
    // negative y: -30 + 60 = 30, which is where row 1 stands with 0 + 30.
    EXPECT_FLOAT_EQ(30.0f * 1.0f, y + 30.0f * 2.0f) << "row 2 of the second column at the height of row 1";
}

// The targets hold 64 entries: a longer table is cut to them (before, its rows indexed
// past the array).
TEST(JobBoardLayout, AProfessionsTableLongerThanTheTargetsIsCutWithAnErrorLine)
{
    // The capture has to exist before the layout call, since that call writes the line counted
    // below.
    LogCapture log;
    const JobBoardLayout layout = JobBoardLayoutFor(PROFESSION_COUNT + 6);
    EXPECT_EQ(PROFESSION_COUNT, layout.Rows);
    EXPECT_EQ(1, log.Count("Error! Job board: the professions table has 70 rows"));
    EXPECT_FLOAT_EQ(30.0f * 32.0f + 130.0f, layout.Height);
}

// The trade used by the button and colour tests; it must not be 0, the entry of the free adults.
const int32_t PROF = 4;

class JobBoardTest : public NewGameFixture {
protected:
    // The board is shown last, so it opens on the cleared state. The quota count is widened to the
    // full 64 entries for the test, and its old value is kept for TearDown.
    void SetUp() override
    {
        NewGameFixture::SetUp();
        SavedQuotaCount = GameGlobal.Player.ProfessionQuotaCount;
        GameGlobal.Player.ProfessionQuotaCount = PROFESSION_COUNT;
        for (int32_t p = 0; p < PROFESSION_COUNT; p++) {
            GameGlobal.Player.ProfessionQuota[p] = 0;
            // An index without a target gives null and is passed over.
            if (int32_t* t = ProfessionTarget(p)) {
                *t = 0;
            }
        }
        GameGlobal.Saved.AutomaticJobs = 0;
        GameGlobal.NewGameMode = 0;
        GameGlobal.Player.WorkersChanged = false;
        ShowJobBoardPanel();
    }
    void TearDown() override
    {
        HidePanel(JOB_BOARD_PANEL);
        // The list holds plain pointers to villagers owned by the fixture's vector, so it is
        // emptied here, before the fixture's destruction frees them.
        GameGlobal.Villagers.Humans.ClearPointers();
        GameGlobal.Player.ProfessionQuotaCount = SavedQuotaCount;
        GameGlobal.NewGameMode = 0;
        NewGameFixture::TearDown();
    }
    static CGuiPanel* Board() { return Panel(JOB_BOARD_PANEL); }
    static std::wstring Key(const wChar* format, int32_t r)
    {
        wChar name[64];
        FormatString(name, 64, format, r);
        return name;
    }
    static CButton* Plus(int32_t k) { return Board()->GetButton(Key(L"BTN_PROFESSION_INC_%d", k).c_str()); }
    static CButton* Minus(int32_t k) { return Board()->GetButton(Key(L"BTN_PROFESSION_DEC_%d", k).c_str()); }
    // Runs one frame with the click flag set, then clears the flag so that the next update does
    // not count a second click. The flag is set directly, even on a disabled button.
    static void Click(CButton* b)
    {
        b->Clicked = true;
        UpdateJobBoardPanel();
        b->Clicked = false;
    }
    // Writes the three counts without keeping their sum; the board shows them only after the next
    // update.
    static void Set(int32_t free, int32_t target, int32_t places)
    {
        *ProfessionTarget(0) = free;
        *ProfessionTarget(PROF) = target;
        GameGlobal.Player.ProfessionQuota[PROF] = places;
    }
    CMVOrvaneHuman* AddVillager(int32_t age, int32_t profession)
    {
        // Each villager has its own allocation, so the pointers in the city's list stay valid when
        // this vector grows.
        Villagers.push_back(std::make_unique<CMVOrvaneHuman>());
        CMVOrvaneHuman* v = Villagers.back().get();
        v->Age = age;
        v->Profession = profession;
        GameGlobal.Villagers.Humans.Add(v);
        return v;
    }

    std::vector<std::unique_ptr<CMVOrvaneHuman>> Villagers;
    int32_t SavedQuotaCount = 0;
};

TEST_F(JobBoardTest, EveryProfessionHasItsRowInTheDataTreesBoard)
{
    const int32_t rows = GetBaseRowCount(31);
    ASSERT_EQ(rows, JobBoardProfessionCount());
    const JobBoardLayout layout = JobBoardLayoutFor(rows);
    // Starts at 1 because row 0, the free adults, is checked separately below.
    for (int32_t r = 1; r < rows; r++) {
        float x, y;
        JobBoardRowOrigin(layout, r, &x, &y);
        ASSERT_NE(nullptr, Plus(r)) << r;
        EXPECT_FLOAT_EQ(x + 280.0f, Plus(r)->Position.x) << r;
        // On a three-row board, row 2 would give -30 + 46 + 60 = 76, level with row 1 at 0 + 46 +
        // 30.
        EXPECT_FLOAT_EQ(y + 46.0f + 30.0f * (float)r, Plus(r)->Position.y) << r;
        EXPECT_FLOAT_EQ(x + 168.0f, Minus(r)->Position.x) << r;
        EXPECT_EQ(31, Plus(r)->HintSort);
        EXPECT_TRUE(Board()->GetEditBox(Key(L"EDB_WORKER_QUANT_%d", r).c_str())->Visible) << r;
    }
    EXPECT_FALSE(Plus(0)->Visible) << "the free adults' row has no buttons";
    EXPECT_FALSE(Minus(0)->Visible);
    EXPECT_FALSE(Board()->GetEditBox(L"EDB_WORKER_QUANT_0")->Visible);
    EXPECT_FLOAT_EQ(layout.Height, Board()->Size.y);
    EXPECT_FLOAT_EQ(681.0f, Board()->Size.x);
}

TEST_F(JobBoardTest, ThePlusAndMinusButtonsFollowTheFreeAdultsTheJobPlacesAndTheAutomaticJobs)
{
    struct Case {
        const char* Name;
        bool    Automatic;
        int32_t Free, Target, Places;
        bool    PlusEnabled, MinusEnabled;
    };
    // Each later case changes one thing from the first. With 3 of 3 places held, plus is locked
    // although 2 adults are free; with a target of 0, only minus is.
    const Case cases[] = {
        { "room and free adults", false, 2, 1, 3, true, true },
        { "no free adult", false, 0, 1, 3, false, true },
        { "every job place held", false, 2, 3, 3, false, true },
        { "nobody in the trade", false, 2, 0, 3, true, false },
        { "automatic jobs", true, 2, 1, 3, false, false },
    };
    for (const Case& c : cases) {
        GameGlobal.Saved.AutomaticJobs = c.Automatic ? 1 : 0;
        Set(c.Free, c.Target, c.Places);
        UpdateJobBoardPanel();
        EXPECT_EQ(!c.PlusEnabled, Plus(PROF)->Disabled) << c.Name;
        EXPECT_EQ(!c.MinusEnabled, Minus(PROF)->Disabled) << c.Name;
        // An update without a click must leave the free adults' count alone, with automatic jobs
        // too.
        EXPECT_EQ(c.Free, *ProfessionTarget(0)) << c.Name;
    }
}

// A click moves one unit between the free adults and the trade, and the first adult of
// the city changes trade (a child is passed over); the sum of the targets stays.
TEST_F(JobBoardTest, AClickMovesOneWorkerAndTheFirstMatchingAdult)
{
    // The child is added first, so a search that ignored age would pick it before the adult.
    CMVOrvaneHuman* child = AddVillager(100, 0);
    CMVOrvaneHuman* adult = AddVillager(200, 0);
    Set(2, 0, 2);
    // Refreshes the buttons for the new counts before the click.
    UpdateJobBoardPanel();
    Click(Plus(PROF));
    EXPECT_EQ(1, *ProfessionTarget(0));
    EXPECT_EQ(1, *ProfessionTarget(PROF));
    EXPECT_EQ(PROF, adult->Profession);
    EXPECT_EQ(0, child->Profession);
    EXPECT_TRUE(GameGlobal.Player.WorkersChanged);
    // Cleared so that the check after the minus click proves that this click set it again.
    GameGlobal.Player.WorkersChanged = false;
    Click(Minus(PROF));
    EXPECT_EQ(2, *ProfessionTarget(0));
    EXPECT_EQ(0, *ProfessionTarget(PROF));
    EXPECT_EQ(0, adult->Profession);
    EXPECT_TRUE(GameGlobal.Player.WorkersChanged);
    // The trade is back at 0, so minus is disabled and the handler must ignore the click flag;
    // otherwise the free adults would rise to 3.
    Click(Minus(PROF));
    EXPECT_EQ(2, *ProfessionTarget(0)) << "a disabled minus button moved a worker";
}

TEST_F(JobBoardTest, TheCheckBoxSwitchesTheAutomaticJobsExceptInCreativeGames)
{
    CCheckBox* automatic = Board()->GetCheckBox(L"CHB_AUTO");
    CLabel* caption = Board()->GetLabel(L"LAB_AUTO");
    ASSERT_NE(nullptr, automatic);
    EXPECT_EQ(Text(L"CAP_AUTO_JOBS"), std::wstring(caption->GetText()));
    // With 2 free adults and 2 open places plus would be enabled, so the lock checked below can
    // only come from the automatic jobs.
    Set(2, 0, 2);
    caption->Pressed = true;
    UpdateJobBoardPanel();
    caption->Pressed = false;
    // Both flags are reset by hand so that neither carries over into the next update.
    automatic->Toggled = false;
    EXPECT_EQ(1, GameGlobal.Saved.AutomaticJobs) << "the caption toggles the box";
    EXPECT_TRUE(Plus(PROF)->Disabled) << "the automatic jobs lock the buttons in the same frame";
    // The mode is set before the board is shown again. The setting is still 1 from the first half,
    // so a toggle that got through would turn it to 0.
    GameGlobal.NewGameMode = 2;
    ShowJobBoardPanel();
    caption->Pressed = true;
    UpdateJobBoardPanel();
    caption->Pressed = false;
    EXPECT_EQ(1, GameGlobal.Saved.AutomaticJobs) << "a creative game's box cannot change";
    EXPECT_TRUE(automatic->GetButton()->Disabled);
}

TEST_F(JobBoardTest, ACountBelowItsJobPlacesIsOrange)
{
    Set(3, 1, 2);
    UpdateJobBoardPanel();
    const CEditBox* count = Board()->GetEditBox(Key(L"EDB_WORKER_QUANT_%d", PROF).c_str());
    CLabel* places = Board()->GetLabel(Key(L"LAB_WORKER_NEEDED_%d", PROF).c_str());
    EXPECT_EQ(std::wstring(L"1"), std::wstring(count->EditText));
    EXPECT_EQ(std::wstring(L"2"), std::wstring(places->GetText()));
    EXPECT_EQ(std::wstring(L"3"), std::wstring(Board()->GetLabel(L"LAB_PROFESSION_NO_0")->GetText()));
    // The colour is read from the text entry behind the label. Only green is compared: 0.5 with 1
    // of 2 places filled, 1.0 once both are.
    const qeFloat4 orange = GetTextEntry(places->TextId())->Color;
    EXPECT_FLOAT_EQ(0.5f, orange.y);
    Set(3, 2, 2);
    UpdateJobBoardPanel();
    EXPECT_FLOAT_EQ(1.0f, GetTextEntry(places->TextId())->Color.y);
}

}   // namespace
