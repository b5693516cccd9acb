// The statistics window over the data tree's panel 15: the bar heights, the issue colours,
// the tax rate with a damaged difficulty, the notification's opening on a class and an
// issue that the same frame's update keeps, the resident list by age group and its
// details, the empty list, a resident gone from the shown list, the close beside a tab
// switch, and the class graph stepped through the recorded years.
#include "NewGameFixture.h"
#include "StatisticsPanel.h"
#include "Morvane_CityCoins.h"
#include "Morvane_Census.h"
#include "Morvane_ClassNeeds.h"
#include "Morvane_OrvaneHuman.h"
#include "QE_GUI_CheckBox.h"
#include "QE_GUI_Controls.h"
#include "QE_GUI_Draw.h"
#include "QE_GUI_Font.h"
#include "QE_GUI_Init.h"
#include "QE_GUI_ListBox.h"
#include "QE_String.h"
#include "QE_TextList.h"
#include "QE_TextureList.h"
#include "FileTestEnvironment.h"
#include "GuiFixtures.h"
#include "TestDevice.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

const bool DeviceRegistered = (AddTestDeviceEnvironment(L"Statistics window test", true), true);
const auto* const GuiRelease = AddFileTestEnvironment(new NewGameRelease);

TEST(StatisticsValues, BarsAreScaledToTheYearsTopOfAtLeastOne)
{
    struct Case {
        float Value, Top, Height;
    };
    const Case cases[] = { { 0.4f, 0.4f, 112.0f }, { 5.0f, 10.0f, 140.0f }, { 10.0f, 10.0f, 281.0f }, { 0.0f, 0.0f, 0.0f },
                           { 3.0f, 7.0f, 120.0f } };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(c.Height, StatisticsBarHeight(c.Value, c.Top)) << c.Value << "/" << c.Top;
    }
}

TEST(StatisticsValues, IssueValuesAreColouredByTheirThird)
{
    struct Case {
        int32_t Value;
        float   R, G, B;
    };
    const Case cases[] = { { 0, 1.0f, 1.0f, 0.92f },
                           { 1, 244.0f / 255.0f, 110.0f / 255.0f, 90.0f / 255.0f },
                           { 33, 244.0f / 255.0f, 110.0f / 255.0f, 90.0f / 255.0f },
                           { 34, 248.0f / 255.0f, 164.0f / 255.0f, 45.0f / 255.0f },
                           { 66, 248.0f / 255.0f, 164.0f / 255.0f, 45.0f / 255.0f },
                           { 67, 1.0f, 1.0f, 0.84f } };
    for (const Case& c : cases) {
        float rgb[3];
        IssueValueColour(c.Value, rgb);
        EXPECT_FLOAT_EQ(c.R, rgb[0]) << c.Value;
        EXPECT_FLOAT_EQ(c.G, rgb[1]) << c.Value;
        EXPECT_FLOAT_EQ(c.B, rgb[2]) << c.Value;
    }
}

// A save's difficulty outside 0..3 counts as the nearest level (before, it indexed the
// four multipliers unchecked).
TEST(StatisticsValues, TheTaxRateTakesTheDifficultysMultiplierWithinItsFourLevels)
{
    struct Case {
        float   Base;
        int32_t Difficulty;
        float   Bonus;
        int32_t Rate;
    };
    const Case cases[] = { { 10.0f, 2, 0.25f, 11 }, { 10.0f, 0, 0.0f, 15 }, { 30.0f, 3, 0.0f, 21 },
                           { 10.0f, -4, 0.0f, 15 }, { 10.0f, 9, 0.0f, 7 },  { 10.0f, 1000000, 0.0f, 7 } };
    for (const Case& c : cases) {
        EXPECT_EQ(c.Rate, ClassTaxRatePerYear(c.Base, c.Difficulty, c.Bonus)) << c.Difficulty;
    }
}

class StatisticsTest : public NewGameFixture {
protected:
    void SetUp() override
    {
        NewGameFixture::SetUp();
        GameGlobal.GameCalendar = DayCycle();
        GameGlobal.Villagers.Humans.ClearPointers();
        StatisticsPanel.GraphSeries = 0;
        StatisticsPanel.SelectedIssue = 0;
    }
    void TearDown() override
    {
        HidePanel(STATISTICS_PANEL);
        GameGlobal.Villagers.Humans.ClearPointers();
        NewGameFixture::TearDown();
    }
    CMVOrvaneHuman* AddVillager(int32_t age, int32_t gender, int32_t socialClass)
    {
        Villagers.push_back(std::make_unique<CMVOrvaneHuman>());
        CMVOrvaneHuman* v = Villagers.back().get();
        v->Age = age;
        v->Gender = gender;
        v->SocialClass = socialClass;
        v->NameIndex = 0;
        GameGlobal.Villagers.Humans.Add(v);
        return v;
    }
    static CGuiPanel* Window() { return Panel(STATISTICS_PANEL); }
    static CListBox* List() { return Window()->GetListBox(L"LSB_RESIDENTS"); }
    static bool Checked(const wChar* key) { return Window()->GetRadioButton(key)->Checked; }
    std::vector<std::unique_ptr<CMVOrvaneHuman>> Villagers;
};

// The opening from a social-issue notice: its selections are no clicks, so the update of
// the same frame keeps the class and the issue asked for.
TEST_F(StatisticsTest, TheNoticesOpeningShowsItsClassAndIssueAlsoAfterTheFramesUpdate)
{
    ShowStatisticsPanel(STATISTICS_TAB_CLASS, 2, 5);
    UpdateStatisticsPanel();
    EXPECT_TRUE(Checked(L"RBT_DEMOGRAPHY_CLASS"));
    EXPECT_FALSE(Checked(L"RBT_RESIDENTS"));
    EXPECT_TRUE(Checked(L"RBT_CLASS_2"));
    EXPECT_FALSE(Checked(L"RBT_CLASS_0"));
    EXPECT_EQ(2, StatisticsPanel.GraphSeries);
    EXPECT_EQ(5, StatisticsPanel.SelectedIssue);
    EXPECT_TRUE(Window()->GetSpriteHolder(L"SPR_SENTIMENT_SELECT")->Visible);
    EXPECT_EQ(L"--", LabelText(STATISTICS_PANEL, L"LAB_SENTIMENT_9")) << "a class without people";
    EXPECT_FLOAT_EQ(176.0f, Window()->GetSpriteHolder(L"SPR_SENTIMENT_BCKG_9")->Position.x);
    EXPECT_FLOAT_EQ(381.0f, Window()->GetSpriteHolder(L"SPR_SENTIMENT_BCKG_9")->Position.y);
    EXPECT_FALSE(Window()->GetListBox(L"LSB_RESIDENTS")->Visible);
    ShowStatisticsPanel(STATISTICS_TAB_CLASS, 7, 0);
    EXPECT_EQ(2, StatisticsPanel.GraphSeries) << "a class outside 0..3 keeps the series";
}

TEST_F(StatisticsTest, TheResidentListFollowsTheAgeGroupsAndTheDetailsTheirLines)
{
    AddVillager(11, 0, 0);                     // a baby: one year in the list, 0 in the details
    AddVillager(71, 1, 0);
    AddVillager(72, 0, 1);
    CMVOrvaneHuman* adult = AddVillager(144, 1, 3);
    ShowStatisticsPanel(0, 0, 0);
    ASSERT_EQ(4, List()->RowCount);
    EXPECT_EQ(L"1", std::wstring(List()->Rows[0]->Cells[2]->Text));
    EXPECT_FLOAT_EQ(22.0f, List()->Rows[1]->Cells[0]->SourceRect[0]) << "a woman's icon";
    EXPECT_EQ(0, List()->SelectedIndex);
    EXPECT_NE(std::wstring::npos, LabelText(STATISTICS_PANEL, L"LAB_AGE").find(L": 0 ("));
    struct Case {
        int32_t Row;
        bool    Profession;
        float   ClassY;
    };
    const Case cases[] = { { 1, false, 186.0f }, { 2, true, 216.0f }, { 3, true, 216.0f } };
    for (const Case& c : cases) {
        FillStatisticsResidentDetails(c.Row);
        EXPECT_EQ(c.Profession, Window()->GetLabel(L"LAB_PROFESSION")->Visible) << c.Row;
        EXPECT_FLOAT_EQ(c.ClassY, Window()->GetLabel(L"LAB_CLASS")->Position.y) << c.Row;
        EXPECT_FLOAT_EQ(c.ClassY + 30.0f, Window()->GetLabel(L"LAB_HAPPINESS")->Position.y) << c.Row;
    }
    EXPECT_NE(std::wstring::npos, LabelText(STATISTICS_PANEL, L"LAB_CLASS").find(L"\u098C")) << "the laborer's glyph";
    EXPECT_FALSE(Window()->GetLabel(L"LAB_SPOUSE")->Visible);
    adult->Spouse = Villagers[2].get();
    FillStatisticsResidentDetails(3);
    EXPECT_TRUE(Window()->GetLabel(L"LAB_SPOUSE")->Visible);
    adult->Spouse = nullptr;
    CCheckBox* adults = Window()->GetCheckBox(L"CHB_PEOPLE_SORT_A");
    adults->Checked = false;
    adults->Toggled = true;
    UpdateStatisticsPanel();
    adults->Toggled = false;
    EXPECT_EQ(3, List()->RowCount) << "the adult left the list";
    for (const wChar* key : { L"CHB_PEOPLE_SORT_B", L"CHB_PEOPLE_SORT_C" }) {
        Window()->GetCheckBox(key)->Checked = false;
    }
    FillStatisticsResidentList();
    EXPECT_EQ(0, List()->RowCount);
    EXPECT_EQ(-1, List()->SelectedIndex);
    EXPECT_FALSE(Window()->GetLabel(L"LAB_NAME")->Visible);
    for (const wChar* key : { L"CHB_PEOPLE_SORT_A", L"CHB_PEOPLE_SORT_B", L"CHB_PEOPLE_SORT_C" }) {
        Window()->GetCheckBox(key)->Checked = true;
    }
}

TEST_F(StatisticsTest, ATabButtonOpensItsTabOnTheFirstClassInTheCurrentYear)
{
    ShowStatisticsPanel(0, 0, 0);
    StatisticsPanel.GraphSeries = 3;
    CRadioButton* growth = Window()->GetRadioButton(L"RBT_DEMOGRAPHY_GROWTH");
    Window()->SelectRadioButton(L"RBT_DEMOGRAPHY_GROWTH");
    UpdateStatisticsPanel();
    growth->Clicked = false;
    EXPECT_EQ(0, StatisticsPanel.GraphSeries);
    EXPECT_TRUE(Checked(L"RBT_CLASS_0"));
    EXPECT_TRUE(Window()->GetRadioButton(L"RBT_POPULATION_0")->Visible);
    EXPECT_FALSE(Window()->GetListBox(L"LSB_RESIDENTS")->Visible);
    EXPECT_EQ(Text(L"CAP_Year") + L" 1", LabelText(STATISTICS_PANEL, L"LAB_GRAPH_YEAR"));
    UpdateStatisticsPanel();
    EXPECT_TRUE(Window()->GetButton(L"BTN_GRAPH_YEAR_MINUS")->Disabled) << "the first year";
    EXPECT_TRUE(Window()->GetButton(L"BTN_GRAPH_YEAR_PLUS")->Disabled);
    Window()->SelectRadioButton(L"RBT_DEMOGRAPHY_TAXES");
    UpdateStatisticsPanel();
    EXPECT_FALSE(Window()->GetRadioButton(L"RBT_POPULATION_0")->Visible);
    EXPECT_TRUE(Window()->GetLabel(L"LAB_TAX")->Visible);
}

// The taxes tab graphs the month's taxes of the class from its record: 0.4 in one month and
// nothing in the others is a bar of 112 of the 281 (the top is at least 1) with the hint
// "1" (rounded up); a class's taxes are no other class's.
TEST_F(StatisticsTest, TheTaxesGraphShowsTheMonthsTaxesOfTheClass)
{
    CMVOrvanePlayer* city = &GameGlobal.Player;
    ReleaseClassNeedStats(city);
    AddClassNeedStatsYear(city);
    AddClassTaxStatistic(city, 3, 0, 4, 0.4f);  // class 3 is list 1
    ShowStatisticsPanel(0, 0, 0);
    const auto select = [](const wChar* radio) {
        Window()->SelectRadioButton(radio);
        UpdateStatisticsPanel();
        Window()->GetRadioButton(radio)->Clicked = false;
    };
    select(L"RBT_DEMOGRAPHY_TAXES");
    select(L"RBT_CLASS_1");
    ASSERT_EQ(1, StatisticsPanel.GraphSeries);
    CSpriteHolder* april = Window()->SpriteHolder[(uint32_t)StatisticsPanel.InBarIds[4]];
    CSpriteHolder* may = Window()->SpriteHolder[(uint32_t)StatisticsPanel.InBarIds[5]];
    EXPECT_FLOAT_EQ(112.0f, april->Size.y);
    EXPECT_STREQ(L"1", april->HintValKN);
    EXPECT_FLOAT_EQ(0.0f, may->Size.y);
    EXPECT_STREQ(L"0", may->HintValKN);
    select(L"RBT_CLASS_0");
    EXPECT_FLOAT_EQ(0.0f, Window()->SpriteHolder[(uint32_t)StatisticsPanel.InBarIds[4]]->Size.y) << "class 2 paid nothing";
    ReleaseClassNeedStats(city);
}

// The class graph reads the chosen issue of the viewed year: 100 fills the 281 of the
// graph, 50 is 140. The year buttons step between the first year and the current one, each
// disabled at its end; a year the records do not reach reads as empty months.
TEST_F(StatisticsTest, TheClassGraphStepsThroughTheRecordedYears)
{
    CMVOrvanePlayer* city = &GameGlobal.Player;
    ReleaseClassNeedStats(city);
    AddClassNeedStatsYear(city);
    AddClassNeedStatsYear(city);
    ClassNeedYear& second = *city->ClassMonthlyNeedStats[0][1];
    second[0]->Values[1 + 4] = 100;            // issue 4 of the first class
    second[1]->Values[1 + 4] = 50;
    (*city->ClassMonthlyNeedStats[0][0])[0]->Values[1 + 4] = 20;
    GameGlobal.GameCalendar.HistoryYear = 1;
    GameGlobal.GameCalendar.Month = 1;
    ShowStatisticsPanel(STATISTICS_TAB_CLASS, 0, 4);
    const auto bar = [](int m) { return Window()->SpriteHolder[(uint32_t)StatisticsPanel.InBarIds[m]]; };
    const auto step = [](const wChar* button) {
        CButton* b = Window()->GetButton(button);
        b->Clicked = true;
        UpdateStatisticsPanel();
        b->Clicked = false;
        UpdateStatisticsPanel();               // the buttons' states follow the year stepped to
    };
    UpdateStatisticsPanel();
    for (int m = 0; m < 12; m++) {
        EXPECT_STREQ(L"SPR_GRAPH_IN_BAR_0", bar(m)->KeyName) << "month " << m << "'s bar keeps the prototype's name";
        EXPECT_FLOAT_EQ(333.0f + 45.0f * (float)m, bar(m)->Position.x) << m;
    }
    EXPECT_EQ(1, StatisticsPanel.ViewedYear);
    EXPECT_FLOAT_EQ(281.0f, bar(0)->Size.y);
    EXPECT_FLOAT_EQ(122.0f, bar(0)->Position.y) << "the bars stand on the graph's foot";
    EXPECT_FLOAT_EQ(140.0f, bar(1)->Size.y);
    EXPECT_STREQ(L"50", bar(1)->HintValKN);
    EXPECT_EQ(L"50", LabelText(STATISTICS_PANEL, L"LAB_SENTIMENT_4")) << "the grid is the current month's";
    EXPECT_FALSE(Window()->GetButton(L"BTN_GRAPH_YEAR_MINUS")->Disabled);
    EXPECT_TRUE(Window()->GetButton(L"BTN_GRAPH_YEAR_PLUS")->Disabled) << "the current year";
    step(L"BTN_GRAPH_YEAR_MINUS");
    EXPECT_EQ(0, StatisticsPanel.ViewedYear);
    EXPECT_EQ(Text(L"CAP_Year") + L" 1", LabelText(STATISTICS_PANEL, L"LAB_GRAPH_YEAR"));
    EXPECT_FLOAT_EQ(56.0f, bar(0)->Size.y) << "the first year's 20";
    EXPECT_FLOAT_EQ(0.0f, bar(1)->Size.y);
    EXPECT_EQ(L"50", LabelText(STATISTICS_PANEL, L"LAB_SENTIMENT_4")) << "the grid stays on the current month";
    EXPECT_TRUE(Window()->GetButton(L"BTN_GRAPH_YEAR_MINUS")->Disabled) << "the first year";
    EXPECT_FALSE(Window()->GetButton(L"BTN_GRAPH_YEAR_PLUS")->Disabled);
    // A current year beyond the records: its months read as nothing.
    GameGlobal.GameCalendar.HistoryYear = 2;
    step(L"BTN_GRAPH_YEAR_PLUS");
    step(L"BTN_GRAPH_YEAR_PLUS");
    EXPECT_EQ(2, StatisticsPanel.ViewedYear);
    for (int m = 0; m < 12; m++) {
        EXPECT_FLOAT_EQ(0.0f, bar(m)->Size.y) << m;
    }
    EXPECT_EQ(L"--", LabelText(STATISTICS_PANEL, L"LAB_SENTIMENT_4"));
    ReleaseClassNeedStats(city);
}

// A resident gone while the residents tab shows: the next frame builds the list again
// before any row is read, with the first row chosen; the close button and a tab button in
// one frame both act.
TEST_F(StatisticsTest, AGoneResidentRebuildsTheListAndTheCloseLetsATabSwitchRun)
{
    AddVillager(200, 0, 2);
    CMVOrvaneHuman* gone = AddVillager(300, 1, 2);
    AddVillager(150, 0, 3);
    ShowStatisticsPanel(0, 0, 0);
    ASSERT_EQ(3, List()->RowCount);
    List()->SelectedIndex = 2;
    GameGlobal.Villagers.Humans.FindAndDeleteElement(gone);   // the last one takes its slot
    ResidentListChanged = 1;
    UpdateStatisticsPanel();
    EXPECT_EQ(0, ResidentListChanged);
    ASSERT_EQ(2, List()->RowCount);
    EXPECT_EQ(0, List()->SelectedIndex);
    EXPECT_EQ(1, List()->Rows[1]->UserValue) << "the rows are the list as it stands";

    StatisticsPanel.GraphSeries = 2;
    CButton* close = Window()->GetButton(L"BTN_CLOSE");
    close->Clicked = true;
    Window()->SelectRadioButton(L"RBT_DEMOGRAPHY_GROWTH");
    UpdateStatisticsPanel();
    close->Clicked = false;
    Window()->GetRadioButton(L"RBT_DEMOGRAPHY_GROWTH")->Clicked = false;
    EXPECT_FALSE(IsPanelVisible(STATISTICS_PANEL));
    EXPECT_EQ(0, StatisticsPanel.GraphSeries) << "the tab switch ran in the frame of the close";
    EXPECT_TRUE(Checked(L"RBT_CLASS_0"));
    EXPECT_FALSE(List()->Visible);
}

// The class tab's caption of the issue grid stands on one line in both languages, so the
// grid below it covers none of its text.
TEST_F(StatisticsTest, TheIssueGridsCaptionFitsOnOneLineInBothLanguages)
{
    ShowStatisticsPanel(STATISTICS_TAB_CLASS, 0, 0);
    CLabel* caption = Window()->GetLabel(L"LAB_SI_CAP");
    ASSERT_TRUE(caption->Visible);
    ASSERT_EQ(Text(L"CAP_SocialIssues"), caption->GetText());
    EXPECT_EQ(1, caption->GetTextRows()) << "English";
    EXPECT_LE(caption->Position.x + caption->Size.x, Window()->GetSpriteHolder(L"SPR_GRAPH_BACKGROUND")->Position.x)
        << "the caption reaches under the graph";
    CTextList german;
    ASSERT_TRUE(LoadTextTable(&german, L"Data\\Texts\\german\\misc.txt"));
    const wChar* text = GetTextPtrByKeyname(&german, L"CAP_SocialIssues");
    ASSERT_NE(nullptr, text);
    caption->SetText(text);
    EXPECT_EQ(1, caption->GetTextRows()) << "German";
    ClearTextTable(&german);
}

// Every social issue's icon character is a picture of the game's fonts (no letter, no box),
// each its own, and the class graph's caption begins with the chosen issue's.
TEST_F(StatisticsTest, TheIssuesIconCharactersAreGlyphsOfTheirOwnInTheGameFonts)
{
    ASSERT_EQ(11, GetBaseRowCount(49));
    std::set<int> seen;
    for (int32_t row = 0; row < GetBaseRowCount(49); row++) {
        const int32_t code = QueryFieldInt(49, row, 4);
        EXPECT_GE(code, 0x100) << "row " << row << " is a letter";
        for (int32_t font : { 0, 1 }) {
            ASSERT_NE(nullptr, GetFont(font));
            EXPECT_NE(0, GetFont(font)->GlyphOf((wChar)code)) << "row " << row << " font " << font;
        }
        EXPECT_TRUE(seen.insert(GetFont(0)->GlyphOf((wChar)code)).second) << "row " << row << " shares its glyph";
    }
    ShowStatisticsPanel(STATISTICS_TAB_CLASS, 1, 3);
    const std::wstring line = LabelText(STATISTICS_PANEL, L"LAB_STATS_B");
    ASSERT_FALSE(line.empty());
    EXPECT_EQ((wChar)QueryFieldInt(49, 3, 4), line[0]);
}

// The window drawn as the game draws it: each issue row shows its own pictogram from the
// issue icons (the health row's red cross on its pale disc, the clear corner showing the
// row's background), and the resident list a man's blue coat, where a plain white square
// stood before.
class StatisticsDrawTest : public StatisticsTest {
protected:
    std::vector<uint32_t> Draw(int side)
    {
        UpdateGuiPanels();
        return DrawPanelWithItsTextures(Window(), side, 10.0f, 10.0f);
    }
    static int Channel(uint32_t texel, int shift) { return (int)((texel >> shift) & 0xFF); }
};

TEST_F(StatisticsDrawTest, TheIssueRowsShowTheirPictograms)
{
    ASSERT_TRUE(HasTestDevice()) << "no Direct3D device under this display";
    const int SIDE = 1024;
    PrepareGuiDraw(SIDE);
    UpdatePanelScreenConstants();
    ShowStatisticsPanel(STATISTICS_TAB_CLASS, 0, 0);
    const CSpriteHolder* health = Window()->GetSpriteHolder(L"SPR_SENTIMENT_0");
    const CSpriteHolder* housing = Window()->GetSpriteHolder(L"SPR_SENTIMENT_9");
    ASSERT_TRUE(health->Visible);
    const std::vector<uint32_t> pixels = Draw(SIDE);
    ASSERT_EQ((size_t)SIDE * SIDE, pixels.size());
    auto at = [&](const CSpriteHolder* h, float x, float y) {
        return pixels[(size_t)(10.0f + h->Position.y + y) * SIDE + (size_t)(10.0f + h->Position.x + x)];
    };
    const uint32_t cross = at(health, 9.0f, 9.0f);
    EXPECT_GT(Channel(cross, 0), Channel(cross, 8) + 100) << "no red cross in the health row";
    const uint32_t disc = at(health, 9.0f, 1.0f);
    EXPECT_GT(Channel(disc, 8), 200) << "no pale disc around the cross";
    const uint32_t corner = at(health, 0.0f, 0.0f);
    EXPECT_LT(Channel(corner, 0), 90) << "the icon's clear corner does not show the row's background";
    const uint32_t roof = at(housing, 9.0f, 4.0f);
    EXPECT_GT(Channel(roof, 0), Channel(roof, 16) + 80) << "no red roof in the housing row";
    const uint32_t wall = at(housing, 5.0f, 15.0f);
    EXPECT_GT(Channel(wall, 8), Channel(roof, 8) + 80) << "the housing row's walls are not lighter than its roof";
}

TEST_F(StatisticsDrawTest, TheResidentListShowsAMansIcon)
{
    ASSERT_TRUE(HasTestDevice()) << "no Direct3D device under this display";
    const int SIDE = 1024;
    PrepareGuiDraw(SIDE);
    UpdatePanelScreenConstants();
    AddVillager(200, 0, 2);
    ShowStatisticsPanel(0, 0, 0);
    ASSERT_EQ(1, List()->RowCount);
    const std::vector<uint32_t> pixels = Draw(SIDE);
    ASSERT_EQ((size_t)SIDE * SIDE, pixels.size());
    // The row's picture cell stands 4, 2 inside the row; the coat below the head.
    const CListBox* list = List();
    const uint32_t coat = pixels[(size_t)(10.0f + list->Position.y + 2.0f + 18.0f) * SIDE
                                 + (size_t)(10.0f + list->Position.x + 4.0f + 10.0f)];
    EXPECT_GT(Channel(coat, 16), Channel(coat, 0) + 60) << "no blue coat in the man's icon";
}

} // namespace
