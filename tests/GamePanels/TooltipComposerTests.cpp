// The tooltip composer over the data tree's tooltip panel: when the box is built anew and
// when a kind's time is up, where the panel goes near the screen's edges, the build menu's
// building tooltip with its size and costs, an unknown building key, the far-from-buildings
// test of a placement, and picture names that would leave the data tree.
#include "NewGameFixture.h"
#include "TooltipComposer.h"
#include "Morvane_OrvaneProductionBuilding.h"
#include "QE_GUI_HintBox.h"
#include "QE_GUI_Hint.h"
#include "QE_String.h"
#include "FileTestEnvironment.h"
#include "LogCapture.h"
#include "TestDevice.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const bool DeviceRegistered = (AddTestDeviceEnvironment(L"Tooltip composer test", true), true);
const auto* const GuiRelease = AddFileTestEnvironment(new NewGameRelease);

TEST(TooltipRules, TheBoxIsRebuiltWhenTheHoverChangesAndForTheKindsThatFollowTheirObject)
{
    struct Step {
        const char* Name;
        int32_t     Kind, Id;
        const wChar* Text;
        bool        Visible;
        float       Frame;
        int32_t     Placing;
        bool        Rebuild, Hide;
    };
    const Step steps[] = {
        { "a first hover", 1, 0, L"KEY_A", false, 0.1f, -1, true, false },
        { "the same hover, shown", 1, 0, L"KEY_A", true, 0.1f, -1, false, false },
        { "another text, same kind and id", 1, 0, L"KEY_B", true, 0.1f, -1, true, false },
        { "another id", 1, 3, L"KEY_B", true, 0.1f, -1, true, false },
        { "the panel was hidden", 1, 3, L"KEY_B", false, 0.1f, -1, true, false },
        { "free text, unchanged", 11, 0, L"", true, 0.1f, -1, true, false },
        { "free text again", 11, 0, L"", true, 0.1f, -1, true, false },
        { "an upgrade row", 8, 1, L"", true, 0.1f, -1, true, false },
        { "the upgrade row again", 8, 1, L"", true, 0.1f, -1, true, false },
        { "a trade ship", 43, 0, L"", true, 0.1f, -1, true, false },
        { "a timed text", 55, 0, L"TIP", true, 1.0f, -1, true, false },
        { "the timed text at 2 s", 55, 0, L"TIP", true, 1.0f, -1, false, false },
        { "the timed text at 3 s", 55, 0, L"TIP", true, 1.0f, -1, false, false },
        { "the timed text past 3 s", 55, 0, L"TIP", true, 0.5f, -1, false, true },
        { "another kind resets the timer", 1, 0, L"KEY_A", true, 0.1f, -1, true, false },
        { "the timed text again", 55, 0, L"TIP", true, 1.0f, -1, true, false },
        { "placing a house", 12, 1, L"", true, 3.0f, 1, true, false },
        { "placing a house past 4 s", 12, 1, L"", true, 1.5f, 1, false, true },
    };
    ResetTooltipState();
    for (const Step& s : steps) {
        const TooltipDecision d = DecideTooltipRebuild({ s.Kind, s.Id, s.Text }, s.Visible, s.Frame, s.Placing, false);
        EXPECT_EQ(s.Rebuild, d.Rebuild) << s.Name;
        EXPECT_EQ(s.Hide, d.Hide) << s.Name;
    }
    ResetTooltipState();
    for (int32_t kind : { 13, 14, 16, 17, 18, 19, 24, 70, 72 }) {
        ResetTooltipState();
        DecideTooltipRebuild({ 12, kind, L"" }, true, 4.5f, kind, false);
        const TooltipDecision d = DecideTooltipRebuild({ 12, kind, L"" }, true, 1.0f, kind, false);
        EXPECT_TRUE(d.Rebuild) << "kind " << kind << " keeps its placement tooltip past 4 s";
        EXPECT_FALSE(d.Hide) << kind;
    }
    ResetTooltipState();
    DecideTooltipRebuild({ 5, 2, L"" }, true, 0.1f, -1, false);
    DecideTooltipRebuild({ 5, 2, L"" }, true, 0.1f, -1, true);
    EXPECT_TRUE(DecideTooltipRebuild({ 5, 2, L"" }, true, 0.1f, -1, true).Rebuild) << "a site's notice with its building";
    EXPECT_FALSE(DecideTooltipRebuild({ 5, 2, L"" }, true, 0.1f, -1, false).Rebuild);
    ResetTooltipState();
}

TEST(TooltipRules, ThePanelStaysInsideTheScreen)
{
    struct Case {
        const char* Name;
        qeFloat2    Cursor, Box;
        float       X, Y;
    };
    const qeFloat2 screen(1920.0f, 1080.0f);
    const Case cases[] = {
        { "room everywhere", { 100, 100 }, { 200, 100 }, 116, 121 },
        { "the right edge", { 1800, 100 }, { 200, 100 }, 1700, 121 },
        { "the bottom edge", { 100, 1000 }, { 200, 100 }, 116, 940 },
        { "both edges: above the cursor", { 1800, 1000 }, { 200, 100 }, 1700, 886 },
        { "exactly at the right limit", { 1684, 100 }, { 200, 100 }, 1700, 121 },
    };
    for (const Case& c : cases) {
        const qeFloat2 at = TooltipPosition(c.Cursor, c.Box, screen);
        EXPECT_FLOAT_EQ(c.X, at.x) << c.Name;
        EXPECT_FLOAT_EQ(c.Y, at.y) << c.Name;
    }
}

TEST(TooltipRules, PictureNamesStayInsideTheDataTree)
{
    struct Case {
        const wChar* Name;
        bool         Allowed;
    };
    const Case cases[] = {
        { L"Data\\Textures\\MipMapHint.dds", true }, { L"Data\\Models\\Roads\\Icon_RoadDirt_128.dds", true },
        { L"..\\..\\Windows\\secret.dds", false },   { L"Data\\..\\..\\x.dds", false },
        { L"C:\\Users\\x.dds", false },              { L"\\\\server\\share\\x.dds", false },
        { L"", false },
    };
    for (const Case& c : cases) {
        LogCapture log;
        EXPECT_EQ(c.Allowed, TooltipPictureAllowed(c.Name)) << std::string(c.Name, c.Name + wcslen(c.Name));
        EXPECT_EQ(!c.Allowed, log.Contains("Error! Tooltip picture")) << std::string(c.Name, c.Name + wcslen(c.Name));
    }
}

class TooltipComposerTest : public NewGameFixture {
protected:
    void SetUp() override
    {
        NewGameFixture::SetUp();
        if (!GameGlobal.ProductionBuildingTemplates.TemplateAt(32)) {
            GameGlobal.ProductionBuildingTemplates.LoadProductionBuildingTemplates();
        }
        ResetTooltipState();
        GameGlobal.Player.Resources.GetStock(0)->Quantity = 1000.0f;
    }
    void TearDown() override
    {
        HideTooltipPanel();
        QEngine->HintRequest = HintRequestRecord{};
        for (CMVOrvaneProductionBuilding* b : Buildings) {
            delete b;
        }
        GameGlobal.Buildings.ClearPointers();
        NewGameFixture::TearDown();
    }
    // One frame of the composer with the hover of a control.
    static void Hover(int32_t kind, const wChar* text)
    {
        QEngine->HintRequest = HintRequestRecord{};
        SetHintWithText(QEngine, kind, text);
        UpdateTooltipPanel();
    }
    static std::vector<std::wstring> Lines()
    {
        std::vector<std::wstring> lines;
        CHintBox* box = TooltipBox();
        for (int32_t i = 0; i < box->TextLinesUsed; i++) {
            lines.push_back(Panel(TOOLTIP_PANEL)->Label[(uint32_t)*box->TextLines[(uint32_t)i]]->GetText());
        }
        return lines;
    }
    void AddBuildingAt(const qeFloat3& at, bool removed = false)
    {
        CMVOrvaneProductionBuilding* b = new CMVOrvaneProductionBuilding;
        b->Position = at;
        b->RemovalFlag = removed ? 1 : 0;
        Buildings.push_back(b);
        GameGlobal.Buildings.Add(b);
    }
    std::vector<CMVOrvaneProductionBuilding*> Buildings;
};

TEST_F(TooltipComposerTest, TheTablesLabelsAreMadeAndHidden)
{
    CGuiPanel* panel = Panel(TOOLTIP_PANEL);
    for (int32_t i = 0; i < TOOLTIP_TABLE_LABELS; i++) {
        wChar name[64];
        FormatString(name, 64, L"LAB_ClassHint_%d", i);
        ASSERT_GE(panel->GetLabelId(name), 0) << i;
        EXPECT_FALSE(panel->GetLabel(name)->Visible) << i;
    }
    ASSERT_NE(nullptr, TooltipBox());
}

TEST_F(TooltipComposerTest, ABuildMenuButtonShowsTheBuildingsNameSizeAndCosts)
{
    Hover(13, L"Workshop");
    ASSERT_TRUE(IsPanelVisible(TOOLTIP_PANEL));
    const std::vector<std::wstring> lines = Lines();
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(Text(L"BLD_WORKSHOP"), lines[0]);
    bool sized = false, costs = false;
    for (const std::wstring& l : lines) {
        sized |= l.find(L"4 x 3") != std::wstring::npos;
        costs |= l == Text(L"CAP_ResourcesNeeded");
    }
    EXPECT_TRUE(sized) << "the placement size of the workshop's row (4 x 3)";
    EXPECT_TRUE(costs);
    const CSprite3x3Holder* frame = Panel(TOOLTIP_PANEL)->GetSprite3x3Holder(L"SP3_BACKGROUND");
    EXPECT_FLOAT_EQ(320.0f, frame->Size.x) << "the fixed width of the building tooltip";
    EXPECT_FLOAT_EQ(TooltipBox()->GetSize().y + 14.0f - 6.0f, frame->Size.y) << "the allowance with coins enough, less the last spacing";
}

// An unknown key indexed the template list with -1; now no tooltip shows and one line says why.
TEST_F(TooltipComposerTest, AnUnknownBuildingKeyShowsNoTooltip)
{
    for (int32_t kind : { 13, 52 }) {
        ResetTooltipState();
        LogCapture log;
        Hover(kind, L"NoSuchBuilding");
        EXPECT_FALSE(IsPanelVisible(TOOLTIP_PANEL)) << kind;
        EXPECT_EQ(1, log.Count("Error! Tooltip: the build-menu key <NoSuchBuilding>")) << kind;
    }
}

TEST_F(TooltipComposerTest, APictureNameLeavingTheDataTreeShowsNoPicture)
{
    LogCapture log;
    Hover(2, L"..\\..\\outside.dds");
    EXPECT_TRUE(IsPanelVisible(TOOLTIP_PANEL));
    EXPECT_EQ(0, TooltipBox()->ImageLinesUsed);
    EXPECT_TRUE(log.Contains("Error! Tooltip picture <..\\..\\outside.dds>"));
    Hover(10, L"");
    EXPECT_EQ(1, TooltipBox()->ImageLinesUsed) << "the mip-map picture of the data tree";
}

TEST_F(TooltipComposerTest, APlacementFarFromEveryBuildingWarns)
{
    EXPECT_FLOAT_EQ(10000.0f, DistanceToNearestBuilding(qeFloat3(0, 0, 0))) << "no building";
    AddBuildingAt(qeFloat3(0.0f, 0.0f, 100.0f));
    AddBuildingAt(qeFloat3(0.0f, 0.0f, 10.0f), true);
    EXPECT_FLOAT_EQ(100.0f, DistanceToNearestBuilding(qeFloat3(0, 0, 0))) << "one removed building is passed over";
    EXPECT_LE(DistanceToNearestBuilding(qeFloat3(0, 0, 0)), FAR_FROM_BUILDINGS) << "100 is not far";
    EXPECT_GT(DistanceToNearestBuilding(qeFloat3(0, 0, -0.5f)), FAR_FROM_BUILDINGS);
}

TEST_F(TooltipComposerTest, NoHoverOrADraggedCameraHidesTheTooltip)
{
    Hover(1, L"BLD_WORKSHOP");
    ASSERT_TRUE(IsPanelVisible(TOOLTIP_PANEL));
    EXPECT_EQ((std::vector<std::wstring>{ Text(L"BLD_WORKSHOP") }), Lines());
    QEngine->HintRequest = HintRequestRecord{};
    UpdateTooltipPanel();
    EXPECT_FALSE(IsPanelVisible(TOOLTIP_PANEL));
}

}   // namespace
