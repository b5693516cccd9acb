// The tooltip composer over the data tree's tooltip panel: when the box is built anew and
// when a kind's time is up, where the panel goes near the screen's edges, the build menu's
// building tooltip with its size and costs, an unknown building key, the far-from-buildings
// test of a placement, picture names that would leave the data tree, the tooltips of a
// field, clearing, road, bridge, wall or plaza being dragged, the build menu's farm items,
// and the tooltip that follows a building being placed.
#include "NewGameFixture.h"
#include "Morvane_BuildingRequirements.h"
#include "Morvane_BuildingTick.h"
#include "QDL2_BuildingPlacement.h"
#include "QE_Assembly.h"
#include "QE_GUI_Text.h"
#include "QE_KeyNames.h"
#include "QE_Options.h"
#include "QE_TextureList.h"
#include "Morvane_OrvaneOrchard.h"
#include "TooltipComposer.h"
#include "TooltipLines.h"
#include "Morvane_Research.h"
#include "Morvane_BridgeTemplates.h"
#include "Morvane_BuildingTemplates.h"
#include "Morvane_CityPlazas.h"
#include "Morvane_FenceTemplates.h"
#include "Morvane_FieldBuildingTemplates.h"
#include "Morvane_LineTools.h"
#include "Morvane_OrvaneProductionBuilding.h"
#include "Morvane_Player.h"
#include "QE_BaseTable.h"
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

// The call registers the device environment during static initialisation. Globals of one source
// file are initialised in the order they are defined, so it comes before the registration on the
// next line.
const bool DeviceRegistered = (AddTestDeviceEnvironment(L"Tooltip composer test", true), true);
const auto* const GuiRelease = AddFileTestEnvironment(new NewGameRelease);

// The tooltips' colours by name.
const qeFloat4 TITLE_COLOUR(1.0f, 1.0f, 0.68f, 1.0f);
// Components run from 0 to 1. The tests compare these with the colour stored in a label's text
// entry, which is separate from the colour tags written inside a line's text.
const qeFloat4 BODY_COLOUR(1.0f, 1.0f, 0.84f, 1.0f);
const qeFloat4 PALE_COLOUR(1.0f, 1.0f, 0.94f, 1.0f);
const qeFloat4 WHITE_COLOUR(1.0f, 1.0f, 1.0f, 1.0f);
const qeFloat4 WARNING_COLOUR(1.0f, 0.2f, 0.2f, 1.0f);

// Drives the decision alone, without a panel. The steps form one sequence: the previous hover and
// the running time carry over from row to row, so moving or removing a row changes what the
// following rows must expect.
TEST(TooltipRules, TheBoxIsRebuiltWhenTheHoverChangesAndForTheKindsThatFollowTheirObject)
{
    // Kind, Id and Text are the hover of the frame, Visible tells whether the panel is still
    // shown, Frame is the time passed in seconds, and Placing is the kind of building being placed
    // or -1. Rebuild and Hide are the expected answers.
    struct Step {
        const char* Name;
        int32_t     Kind, Id;
        const wChar* Text;
        bool        Visible;
        float       Frame;
        int32_t     Placing;
        bool        Rebuild, Hide;
    };
    // The first frame of a hover counts towards its time. The timed text runs through 1, 2 and 3 s
    // and is hidden at 3.5, so exactly 3 s is still within its time. Placing a house starts with
    // 3.0 and adds 1.5, which makes 4.5 and passes its limit of 4.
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
    // The decision remembers the last hover between calls. Without the reset the first row could
    // meet a hover left by an earlier test and not count as new.
    ResetTooltipState();
    for (const Step& s : steps) {
        const TooltipDecision d = DecideTooltipRebuild({ s.Kind, s.Id, s.Text }, s.Visible, s.Frame, s.Placing, false);
        EXPECT_EQ(s.Rebuild, d.Rebuild) << s.Name;
        EXPECT_EQ(s.Hide, d.Hide) << s.Name;
    }
    ResetTooltipState();
    for (int32_t kind : { 13, 14, 16, 17, 18, 19, 24, 70, 72 }) {
        ResetTooltipState();
        // This call puts the timer at 4.5 s, past the limit that closes an ordinary placement, and
        // its answer is not looked at. The next call, at 5.5 s in total, must still rebuild and
        // not hide.
        DecideTooltipRebuild({ 12, kind, L"" }, true, 4.5f, kind, false);
        const TooltipDecision d = DecideTooltipRebuild({ 12, kind, L"" }, true, 1.0f, kind, false);
        EXPECT_TRUE(d.Rebuild) << "kind " << kind << " keeps its placement tooltip past 4 s";
        EXPECT_FALSE(d.Hide) << kind;
    }
    ResetTooltipState();
    DecideTooltipRebuild({ 5, 2, L"" }, true, 0.1f, -1, false);
    // The last argument is the one under test. With it set, an unchanged and visible hover of kind
    // 5 is rebuilt on a repeated frame; once it is false again the same hover is left as it
    // stands.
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
    // The box goes 16 right of and 21 below the cursor: 100 gives 116 and 121. It is held 20 from
    // the right edge, 1920 - 200 - 20 = 1700, and 40 from the bottom, 1080 - 100 - 40 = 940. Where
    // both limits apply it would cover the cursor, so it moves above it: 1000 - 100 - 14 = 886.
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
    // The allowed names are relative and start in Data. The name that starts with Data and then
    // climbs out with two parent steps shows that looking at the beginning is not enough; a drive,
    // a server path and an empty name are refused as well.
    const Case cases[] = {
        { L"Data\\Textures\\MipMapHint.dds", true }, { L"Data\\Models\\Roads\\Icon_RoadDirt_128.dds", true },
        { L"..\\..\\Windows\\secret.dds", false },   { L"Data\\..\\..\\x.dds", false },
        { L"C:\\Users\\x.dds", false },              { L"\\\\server\\share\\x.dds", false },
        { L"", false },
    };
    for (const Case& c : cases) {
        // A new capture for every case keeps a refusal logged for one name from counting for the
        // next.
        LogCapture log;
        EXPECT_EQ(c.Allowed, TooltipPictureAllowed(c.Name)) << std::string(c.Name, c.Name + wcslen(c.Name));
        // Refusal and log line go together: an allowed name must leave no error and a refused one,
        // the empty name included, must leave one.
        EXPECT_EQ(!c.Allowed, log.Contains("Error! Tooltip picture")) << std::string(c.Name, c.Name + wcslen(c.Name));
    }
}

// Runs the composer the way a frame does, by setting the engine's hint request and updating the
// panel, then reads the result back from the panel's labels. The derived fixtures below add the
// state of the dragging and placing tools.
class TooltipComposerTest : public NewGameFixture {
protected:
    void SetUp() override
    {
        NewGameFixture::SetUp();
        // Template 32 serves as a probe for whether the list has been loaded. The load is skipped
        // when it is there, so several tests in one run do not load the list again.
        if (!GameGlobal.ProductionBuildingTemplates.TemplateAt(32)) {
            GameGlobal.ProductionBuildingTemplates.LoadProductionBuildingTemplates();
        }
        ResetTooltipState();
        GameGlobal.Player.Resources.GetStock(0)->Quantity = 1000.0f;
    }
    // The fixture owns the buildings made by AddBuildingAt and the global list holds the same
    // pointers without owning them. They are deleted here once, after which the global list is
    // merely emptied.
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
        // The old request is wiped so that nothing of the previous hover is left beside the new
        // kind and text. The tooltip state is not reset here: repeated calls act as consecutive
        // frames, and a test that needs a fresh box calls ResetTooltipState itself.
        QEngine->HintRequest = HintRequestRecord{};
        SetHintWithText(QEngine, kind, text);
        UpdateTooltipPanel();
    }
    // Collects the box's lines from top to bottom. The box stores label ids, not texts, so each
    // line goes through the panel's label list.
    static std::vector<std::wstring> Lines()
    {
        std::vector<std::wstring> lines;
        CHintBox* box = TooltipBox();
        for (int32_t i = 0; i < box->TextLinesUsed; i++) {
            // TextLines holds pointers to ids, hence the dereference before the id is used as an
            // index into the panel's labels.
            lines.push_back(Panel(TOOLTIP_PANEL)->Label[(uint32_t)*box->TextLines[(uint32_t)i]]->GetText());
        }
        return lines;
    }
    // The colour of a text line of the box, and whether it is the colour named.
    static qeFloat4 LineColour(size_t line)
    {
        CHintBox* box = TooltipBox();
        const CLabel* label = Panel(TOOLTIP_PANEL)->Label[(uint32_t)*box->TextLines[(uint32_t)line]];
        const GuiTextEntry* entry = GetTextEntry(label->TextId());
        // A label without a text entry gives all zeros, alpha included. That matches none of the
        // colours named above, so a check fails with a message instead of reading through null.
        return entry ? entry->Color : qeFloat4(0.0f, 0.0f, 0.0f, 0.0f);
    }
    // Compares the four components with a tolerance of 1e-4, since exact equality of floats would
    // be brittle. On failure the message carries the colour found, which a plain true or false
    // would not tell.
    static ::testing::AssertionResult Coloured(size_t line, const qeFloat4& want)
    {
        const qeFloat4 c = LineColour(line);
        if (fabsf(c.x - want.x) < 1e-4f && fabsf(c.y - want.y) < 1e-4f && fabsf(c.z - want.z) < 1e-4f &&
            fabsf(c.w - want.w) < 1e-4f) {
            return ::testing::AssertionSuccess();
        }
        return ::testing::AssertionFailure() << "line " << line << " is (" << c.x << ", " << c.y << ", " << c.z << ", "
                                             << c.w << ")";
    }
    // The background's size is the size of the visible panel. The tests compare its height with
    // that of the text box plus an allowance, and its width with the fixed widths.
    static const CSprite3x3Holder* Frame() { return Panel(TOOLTIP_PANEL)->GetSprite3x3Holder(L"SP3_BACKGROUND"); }
    // Makes the lines printable for a failure message: a character from 128 up becomes a question
    // mark, which covers the glyphs, and a bar follows each line so that an empty line can be
    // seen.
    static std::string Dump(const std::vector<std::wstring>& lines)
    {
        std::string out;
        for (const std::wstring& l : lines) {
            for (wchar_t ch : l) {
                out += ch < 128 ? (char)ch : '?';
            }
            out += " | ";
        }
        return out;
    }
    // A building with removed set gets a RemovalFlag of 1, which makes the distance search pass it
    // over. The pointer goes into both lists: Buildings for the clean-up, GameGlobal.Buildings for
    // the code under test.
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
        // The id is checked with an assertion because the next line reads through the label, which
        // must exist by then.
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
    // Guards the index below and the size of the tooltip at once: name, size, heading and at least
    // one further line have to be there.
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(Text(L"BLD_WORKSHOP"), lines[0]);
    bool sized = false, costs = false;
    for (const std::wstring& l : lines) {
        // Looked for as a part of a line, so the words around the size may differ without failing
        // the test.
        sized |= l.find(L"4 x 3") != std::wstring::npos;
        costs |= l == Text(L"CAP_ResourcesNeeded");
    }
    EXPECT_TRUE(sized) << "the placement size of the workshop's row (4 x 3)";
    EXPECT_TRUE(costs);
    const CSprite3x3Holder* frame = Panel(TOOLTIP_PANEL)->GetSprite3x3Holder(L"SP3_BACKGROUND");
    EXPECT_FLOAT_EQ(320.0f, frame->Size.x) << "the fixed width of the building tooltip";
    EXPECT_FLOAT_EQ(TooltipBox()->GetSize().y + 14.0f - 6.0f, frame->Size.y) << "the allowance with coins enough, less the last spacing";
}

// Kind 61, the orchard window's pest button: the extermination's caption, the cost line and
// the selected orchard's cost, red once the coins fall below it.
TEST_F(TooltipComposerTest, TheOrchardsPestButtonShowsItsCostRedWhenTheCoinsFallShort)
{
    CMVOrvaneOrchard orchard;                  // no tree kind: the least cost, 100
    GameGlobal.Player.SelectedOrchard = &orchard;
    // The cost is 100, so the middle case has exactly enough and must stay plain. 99 is the first
    // whole amount that turns it red.
    const struct { float Coins; bool Short; } cases[] = { { 1000.0f, false }, { 100.0f, false }, { 99.0f, true } };
    for (const auto& c : cases) {
        GameGlobal.Player.Resources.GetStock(0)->Quantity = c.Coins;
        // The hover is the same in all three cases. The reset makes it count as new, so the box is
        // built with the coins just set.
        ResetTooltipState();
        Hover(61, L"");
        ASSERT_TRUE(IsPanelVisible(TOOLTIP_PANEL)) << c.Coins;
        const std::vector<std::wstring> lines = Lines();
        ASSERT_EQ(3u, lines.size()) << c.Coins;
        EXPECT_EQ(Text(L"CAP_PestExtermination"), lines[0]);
        EXPECT_EQ(Text(L"CAP_Cost"), lines[1]);
        EXPECT_EQ(c.Short, lines[2].find(L"<CFF3333FF>100<C>") != std::wstring::npos) << c.Coins;
        EXPECT_NE(std::wstring::npos, lines[2].find(L"100")) << c.Coins;
    }
    // The orchard is local to the test, so the player's pointer to it is cleared before it goes
    // out of scope.
    GameGlobal.Player.SelectedOrchard = nullptr;
}

// A cost list: its heading, then one line a cost, in the shortage format where the stock
// holds less (the coins 1000, the lumber 3), the same for a building's and a research's costs.
TEST_F(TooltipComposerTest, ACostListIsItsHeadingThenOneLineACostRedWhereTheStockFallsShort)
{
    const int32_t COIN = 0, LUMBER = 1;
    GameGlobal.Player.Resources.GetStock(LUMBER)->Quantity = 3.0f;
    const std::wstring coin = Text(QueryFieldString(34, COIN, 2)), lumber = Text(QueryFieldString(34, LUMBER, 2));
    // COST_SHORT_NAME sets name and amount in red together, COST_SHORT_AMOUNT the amount alone.
    // Asking 3 of a stock of 3 is not short, and asking 2 keeps the plain form although a shortage
    // format is passed in.
    struct Case {
        bool           Research;               // the research's cost records, else a building's
        const wChar*   ShortFormat;
        int32_t        Lumber;                 // the lumber asked; the coins asked are 1000
        std::wstring   LumberEnd;              // how the lumber line ends after its glyph
    } const cases[] = {
        { false, Tooltip::COST_SHORT_NAME, 3, lumber + L" 3" },
        { false, Tooltip::COST_SHORT_NAME, 4, L" <CFF3333FF>" + lumber + L" 4<C>" },
        { false, Tooltip::COST_SHORT_AMOUNT, 4, lumber + L" <CFF3333FF>4<C>" },
        { true, Tooltip::COST_SHORT_NAME, 4, L" <CFF3333FF>" + lumber + L" 4<C>" },
        { true, Tooltip::COST_SHORT_AMOUNT, 2, lumber + L" 2" },
    };
    for (const Case& c : cases) {
        CHintBox* box = TooltipBox();
        // The lines are written straight into the panel's box without a hover, so the box is
        // emptied first; otherwise the lines of the previous case would still be counted.
        box->Clear();
        Tooltip::Lines L(box);
        L.CostHeading(L"CAP_Cost", 0.0f);
        if (c.Research) {
            // The research costs are another record type than a building's. Both go through the
            // same call with the same expectations, which holds the two versions of CostLines
            // together.
            CContainer<ResearchCost> costs(2, 2);
            *costs.AddNew() = ResearchCost{ COIN, 1000 };
            *costs.AddNew() = ResearchCost{ LUMBER, c.Lumber };
            Tooltip::CostLines(L, costs, c.ShortFormat);
        } else {
            CContainer<ResourceAmount> costs(2, 2);
            costs.AddNew()->ResourceId = COIN;
            costs[0]->Amount = 1000;
            costs.AddNew()->ResourceId = LUMBER;
            costs[1]->Amount = c.Lumber;
            Tooltip::CostLines(L, costs, c.ShortFormat);
        }
        const std::vector<std::wstring> lines = Lines();
        ASSERT_EQ(3u, lines.size()) << c.Lumber;
        EXPECT_EQ(Text(L"CAP_Cost"), lines[0]);
        // The first character is the resource's glyph. It is cut off because these rows are about
        // the text and the tags after it.
        EXPECT_EQ(coin + L" 1000", lines[1].substr(1)) << "enough coins: the plain format after the glyph";
        EXPECT_EQ(c.LumberEnd, lines[2].substr(1)) << c.Lumber;
    }
}

// An unknown key indexed the template list with -1; now no tooltip shows and one line says
// why, however many frames the pointer rests there; another hover and a return to it build
// (and say it) again.
TEST_F(TooltipComposerTest, AnUnknownBuildingKeyShowsNoTooltip)
{
    for (int32_t kind : { 13, 52 }) {
        ResetTooltipState();
        LogCapture log;
        // A failed build leaves the panel hidden, and a hidden panel is normally a reason to build
        // again. Three frames with a single log line show that the refused hover is remembered and
        // not retried on each frame.
        for (int frame = 0; frame < 3; frame++) {
            Hover(kind, L"NoSuchBuilding");
        }
        EXPECT_FALSE(IsPanelVisible(TOOLTIP_PANEL)) << kind;
        EXPECT_EQ(1, log.Count("Error! Tooltip: the build-menu key <NoSuchBuilding>")) << kind;
        // A hover of another kind replaces the remembered one. That is why the return to the
        // unknown key is a new hover and raises the count from 1 to 2.
        Hover(TIP_TEXT_KEY, L"HINT_Free");
        EXPECT_TRUE(IsPanelVisible(TOOLTIP_PANEL)) << kind << ": the next hover builds its tooltip";
        Hover(kind, L"NoSuchBuilding");
        EXPECT_EQ(2, log.Count("Error! Tooltip: the build-menu key <NoSuchBuilding>")) << kind;
    }
}

TEST_F(TooltipComposerTest, APictureNameLeavingTheDataTreeShowsNoPicture)
{
    LogCapture log;
    Hover(2, L"..\\..\\outside.dds");
    // A refused picture does not take the tooltip down with it: the panel is shown without an
    // image line.
    EXPECT_TRUE(IsPanelVisible(TOOLTIP_PANEL));
    EXPECT_EQ(0, TooltipBox()->ImageLinesUsed);
    EXPECT_TRUE(log.Contains("Error! Tooltip picture <..\\..\\outside.dds>"));
    Hover(10, L"");
    // Shows that the box does carry an image when the name is allowed, so the zero above comes
    // from the refusal and not from a box that cannot show pictures.
    EXPECT_EQ(1, TooltipBox()->ImageLinesUsed) << "the mip-map picture of the data tree";
}

TEST_F(TooltipComposerTest, APlacementFarFromEveryBuildingWarns)
{
    // Without any building the search returns 10000. That lies far beyond FAR_FROM_BUILDINGS, so
    // an empty city counts as far.
    EXPECT_FLOAT_EQ(10000.0f, DistanceToNearestBuilding(qeFloat3(0, 0, 0))) << "no building";
    AddBuildingAt(qeFloat3(0.0f, 0.0f, 100.0f));
    // The removed building is ten times nearer than the standing one. If it counted, the distance
    // below would be 10 instead of 100.
    AddBuildingAt(qeFloat3(0.0f, 0.0f, 10.0f), true);
    EXPECT_FLOAT_EQ(100.0f, DistanceToNearestBuilding(qeFloat3(0, 0, 0))) << "one removed building is passed over";
    EXPECT_LE(DistanceToNearestBuilding(qeFloat3(0, 0, 0)), FAR_FROM_BUILDINGS) << "100 is not far";
    // The building at 100 is 100.5 from this point, just past the limit. Together with the line
    // above it pins the comparison: 100 itself is near, anything more is far.
    EXPECT_GT(DistanceToNearestBuilding(qeFloat3(0, 0, -0.5f)), FAR_FROM_BUILDINGS);
}

TEST_F(TooltipComposerTest, NoHoverOrADraggedCameraHidesTheTooltip)
{
    Hover(1, L"BLD_WORKSHOP");
    ASSERT_TRUE(IsPanelVisible(TOOLTIP_PANEL));
    EXPECT_EQ((std::vector<std::wstring>{ Text(L"BLD_WORKSHOP") }), Lines());
    // An empty request stands for a frame in which no control asked for a tooltip; the update that
    // follows has to close the panel shown before.
    QEngine->HintRequest = HintRequestRecord{};
    UpdateTooltipPanel();
    EXPECT_FALSE(IsPanelVisible(TOOLTIP_PANEL));
}


// The tooltips of the dragging tools read the sizes, limits and templates the tools keep;
// each test lays out small templates of its own.
class DragTooltipTest : public TooltipComposerTest {
protected:
    // The tests reach their templates by index 0 and TearDown deletes whole lists, so the lists
    // must start empty. Resources 1 to 3 go to zero and a test that needs them sets its own
    // amounts, while the coins keep the 1000 of the base fixture.
    void SetUp() override
    {
        TooltipComposerTest::SetUp();
        ASSERT_EQ(0u, GameGlobal.FarmTemplates.ElementNum());
        ASSERT_EQ(0u, GameGlobal.AnimalPenTemplates.ElementNum());
        ASSERT_EQ(0u, GameGlobal.PlazaTemplates.ElementNum());
        ASSERT_EQ(0u, GameGlobal.BridgeTemplates.ElementNum());
        ASSERT_EQ(0u, GameGlobal.FenceTemplates.ElementNum());
        for (int32_t r = 1; r <= 3; r++) {
            GameGlobal.Player.Resources.GetStock(r)->Quantity = 0.0f;
        }
    }
    void TearDown() override
    {
        // Field and pen templates hold a list of cost records each. Those records are deleted
        // before the templates that lead to them. Looking at the first template is enough, as the
        // tests add at most one of each, and an empty list gives null.
        for (FieldBuildingTemplate* t : { GameGlobal.FarmTemplates.ElementNum() ? GameGlobal.FarmTemplates[0] : nullptr,
                                          GameGlobal.AnimalPenTemplates.ElementNum() ? GameGlobal.AnimalPenTemplates[0] : nullptr }) {
            if (t) {
                t->BuildCostPerTile.DeleteAllPointers();
            }
        }
        GameGlobal.FarmTemplates.DeleteAllPointers();
        GameGlobal.AnimalPenTemplates.DeleteAllPointers();
        for (uint32_t i = 0; i < GameGlobal.PlazaTemplates.ElementNum(); i++) {
            GameGlobal.PlazaTemplates[i]->PerTile.DeleteAllPointers();
        }
        GameGlobal.PlazaTemplates.DeleteAllPointers();
        // A bridge template owns four lists of records. They are emptied one by one before the
        // templates go, since afterwards nothing would lead to the records; the walls below follow
        // the same order.
        for (uint32_t i = 0; i < GameGlobal.BridgeTemplates.ElementNum(); i++) {
            BridgeTemplate* t = GameGlobal.BridgeTemplates[i];
            t->FlatFee.DeleteAllPointers();
            t->PerTile.DeleteAllPointers();
            t->StartPieces.DeleteAllPointers();
            t->EndPieces.DeleteAllPointers();
        }
        GameGlobal.BridgeTemplates.DeleteAllPointers();
        for (uint32_t i = 0; i < GameGlobal.FenceTemplates.ElementNum(); i++) {
            FenceTemplate* t = GameGlobal.FenceTemplates[i];
            t->FlatFee.DeleteAllPointers();
            t->PerTile.DeleteAllPointers();
            t->StartAssembly.DeleteAllPointers();
            t->EndAssembly.DeleteAllPointers();
        }
        GameGlobal.FenceTemplates.DeleteAllPointers();
        // The tests write these fields into the global player, which outlives them. Sizes, modes
        // and flags return to 0 and the template indices to -1, so none of them refers to a
        // template deleted above.
        GameGlobal.Player.DraggedAreaSize = qeInt2(0, 0);
        GameGlobal.Player.FieldDragFamily = 0;
        GameGlobal.Player.AreaToolMode = 0;
        GameGlobal.Player.AreaTooFar = 0;
        GameGlobal.Player.PlazaTemplateIndex = -1;
        GameGlobal.Player.BridgeInPlacement.TemplateIndex = -1;
        GameGlobal.Player.FenceInPlacement.TemplateIndex = -1;
        TooltipComposerTest::TearDown();
    }
    static void Stock(int32_t resource, float amount) { GameGlobal.Player.Resources.GetStock(resource)->Quantity = amount; }
    // Sets a hover by number instead of by text. It hides the base fixture's Hover, so a test here
    // that wants the version with a text has to name TooltipComposerTest in the call.
    static void Hover(int32_t kind, int32_t id)
    {
        QEngine->HintRequest = HintRequestRecord{};
        SetHintWithId(QEngine, kind, id);
        UpdateTooltipPanel();
    }
    // Counts the lines that contain the text, not its occurrences, so a line that has it twice
    // adds one. The tests use it to demand exactly one warning or none.
    static int Count(const std::vector<std::wstring>& lines, const std::wstring& part)
    {
        int n = 0;
        for (const std::wstring& l : lines) {
            n += l.find(part) != std::wstring::npos ? 1 : 0;
        }
        return n;
    }
    static std::wstring Sized(const wChar* key, int32_t x, int32_t y)
    {
        return Text(key) + L": " + std::to_wstring(x) + L" x " + std::to_wstring(y);
    }
    // The resource line of an amount: the shortage look carries the red colour tag.
    static std::wstring Amount(int32_t resource, int32_t amount)
    {
        // Glyph and colour tags are left out on purpose: the result is then found both in a plain
        // line and in one where a single red tag surrounds name and amount.
        const std::wstring name = Text(QueryFieldString(34, resource, 2));
        return name + L" " + std::to_wstring(amount);
    }
    // Adds one template whose costs are fractions of a resource per tile. The total for an area is
    // formed by the tooltip, so the tests can check how it rounds.
    static void AddFieldTemplate(CContainer<FieldBuildingTemplate>* list, std::initializer_list<std::pair<int32_t, float>> perTile)
    {
        FieldBuildingTemplate* t = list->AddNew();
        for (const auto& e : perTile) {
            FloatResourceAmount* a = t->BuildCostPerTile.AddNew();
            a->ResourceId = e.first;
            a->Amount = e.second;
        }
    }
    // Appends the costs in the order given and leaves repeated resources as they are, which the
    // test of the merged cost list needs.
    static void AddCosts(CContainer<ResourceAmount>* list, std::initializer_list<std::pair<int32_t, int32_t>> costs)
    {
        for (const auto& e : costs) {
            ResourceAmount* a = list->AddNew();
            a->ResourceId = e.first;
            a->Amount = e.second;
        }
    }
};

TEST_F(DragTooltipTest, AFieldBeingDraggedShowsItsSizeLimitsShortageAndCosts)
{
    // A field costs half a unit of resource 1 and a quarter of resource 2 a tile, a pen one unit
    // of resource 1. Different costs tell apart which family's template was used.
    AddFieldTemplate(&GameGlobal.FarmTemplates, { { 1, 0.5f }, { 2, 0.25f } });
    AddFieldTemplate(&GameGlobal.AnimalPenTemplates, { { 1, 1.0f } });
    CMVPlayer& p = GameGlobal.Player;
    p.FieldMinWidth = 3;
    p.FieldMinDepth = 2;
    p.FieldMaxWidth = 8;
    p.FieldMaxDepth = 6;
    // Shown as 87%: the fraction is dropped and not rounded up.
    p.FieldUsablePercent = 87.9f;
    struct Case {
        const char*  Name;
        int32_t      Family;
        qeInt2       Size;
        float        Stock1, Stock2;
        const wChar* SizeKey;
        const wChar* LimitKey;                 // null: no size warning
        qeInt2       Limit;
        bool         Short;
    };
    // For 4 x 3 = 12 tiles the needs are 12 * 0.5 = 6 and 12 * 0.25 = 3, so stocks of 6 and 3 are
    // just enough and 5 is one short. For the limits it is enough that one side is out of range,
    // and the warning names the whole limit.
    const Case cases[] = {
        { "at its minimum", 0, { 3, 2 }, 100, 100, L"HINT_FieldSize", nullptr, {}, false },
        { "one tile narrower", 0, { 2, 2 }, 100, 100, L"HINT_FieldSize", L"HINT_FieldSizeMin", { 3, 2 }, false },
        { "one tile shallower", 0, { 3, 1 }, 100, 100, L"HINT_FieldSize", L"HINT_FieldSizeMin", { 3, 2 }, false },
        { "at its maximum", 0, { 8, 6 }, 100, 100, L"HINT_FieldSize", nullptr, {}, false },
        { "one tile wider", 0, { 9, 6 }, 100, 100, L"HINT_FieldSize", L"HINT_FieldSizeMax", { 8, 6 }, false },
        { "need equal to the stock", 0, { 4, 3 }, 6, 3, L"HINT_FieldSize", nullptr, {}, false },
        { "one short of the first", 0, { 4, 3 }, 5, 3, L"HINT_FieldSize", nullptr, {}, true },
        { "both short: one warning", 0, { 4, 3 }, 5, 2, L"HINT_FieldSize", nullptr, {}, true },
        { "a pen", 2, { 4, 3 }, 100, 100, L"HINT_PenSize", nullptr, {}, false },
        { "a pen too small", 2, { 1, 3 }, 100, 100, L"HINT_PenSize", L"HINT_PenSizeMin", { 3, 2 }, false },
    };
    for (const Case& c : cases) {
        ResetTooltipState();
        Stock(1, c.Stock1);
        Stock(2, c.Stock2);
        // The tool's state and the hover id below both carry the size. They are set to the same
        // value, as they would be during a real drag.
        p.FieldDragFamily = c.Family;
        p.DraggedAreaSize = c.Size;
        // The id packs the depth above the low byte and the width into it: 3 x 2 becomes 2 * 256 +
        // 3 = 515.
        Hover(3, c.Size.y * 256 + c.Size.x);
        ASSERT_TRUE(IsPanelVisible(TOOLTIP_PANEL)) << c.Name;
        const std::vector<std::wstring> lines = Lines();
        ASSERT_FALSE(lines.empty()) << c.Name;
        EXPECT_EQ(L"<CFFFFA3FF>" + Text(c.SizeKey) + L":<C> " + std::to_wstring(c.Size.x) + L" x " + std::to_wstring(c.Size.y),
                  lines[0])
            << c.Name;
        // The limit texts of fields and pens are counted together, so a pen that showed a field's
        // warning, or a size that drew two warnings, would be noticed.
        const int limits = Count(lines, Text(L"HINT_FieldSizeMin")) + Count(lines, Text(L"HINT_FieldSizeMax")) +
                           Count(lines, Text(L"HINT_PenSizeMin")) + Count(lines, Text(L"HINT_PenSizeMax"));
        if (c.LimitKey) {
            ASSERT_GE(lines.size(), 2u) << c.Name;
            EXPECT_EQ(Sized(c.LimitKey, c.Limit.x, c.Limit.y), lines[1]) << c.Name;
            EXPECT_EQ(1, limits) << c.Name;
        } else {
            EXPECT_EQ(0, limits) << c.Name;
        }
        // The shortage warning stands once for the whole list: the case that lacks both resources
        // still expects a single line.
        EXPECT_EQ(c.Short ? 1 : 0, Count(lines, Text(L"HINT_NoUpkeepReasonRes"))) << c.Name;
        // A pen has no fertility line, so the count must be 0 for family 2 and 1 for a field.
        EXPECT_EQ(c.Family == 2 ? 0 : 1, Count(lines, Text(L"HINT_Fertility") + L":<C> 87%")) << c.Name;
        const int32_t area = c.Size.x * c.Size.y;
        if (c.Family == 0) {
            // The cast drops the fraction: 3 x 2 = 6 tiles need 3 of resource 1 and 1.5, so 1, of
            // resource 2.
            const int32_t need1 = (int32_t)((float)area * 0.5f), need2 = (int32_t)((float)area * 0.25f);
            // A covered cost reads as name and amount, a short one has a colon between them. The
            // two counts are added because the row decides which form appears, and the sum has to
            // be 1.
            EXPECT_EQ(1, Count(lines, Amount(1, need1)) + Count(lines, Text(QueryFieldString(34, 1, 2)) + L": " +
                                                                            std::to_wstring(need1)))
                << c.Name;
            EXPECT_EQ(c.Stock1 < (float)need1 ? 1 : 0, Count(lines, L"<CFF1919FF>" + Text(QueryFieldString(34, 1, 2))))
                << c.Name;
            EXPECT_EQ(c.Stock2 < (float)need2 ? 1 : 0, Count(lines, L"<CFF1919FF>" + Text(QueryFieldString(34, 2, 2))))
                << c.Name;
        }
    }
}

TEST_F(DragTooltipTest, AClearingSelectionFarFromTheStoresWarnsOnlyWhileMarking)
{
    struct Case {
        const char* Name;
        int32_t     Mode;
        uint8_t     TooFar;
        bool        Warned;
    };
    // The warning belongs to modes 1 to 3. Modes 4 and 5 have the far flag set as well and must
    // stay silent, which shows that the flag alone does not decide.
    const Case cases[] = {
        { "marking, near", 1, 0, false }, { "marking all, far", 1, 1, true }, { "trees, far", 2, 1, true },
        { "stones, far", 3, 1, true },    { "other stones, far", 4, 1, false }, { "demolishing, far", 5, 1, false },
    };
    for (const Case& c : cases) {
        ResetTooltipState();
        GameGlobal.Player.AreaToolMode = c.Mode;
        GameGlobal.Player.AreaTooFar = c.TooFar;
        GameGlobal.Player.DraggedAreaSize = qeInt2(7, 5);
        Hover(16, 5 * 256 + 7);
        ASSERT_TRUE(IsPanelVisible(TOOLTIP_PANEL)) << c.Name;
        const std::vector<std::wstring> lines = Lines();
        ASSERT_FALSE(lines.empty()) << c.Name;
        EXPECT_EQ(Sized(L"HINT_SelectedAreaSize", 7, 5), lines[0]) << c.Name;
        // Fixes the whole content: the size line, and below it the warning where one is due.
        EXPECT_EQ(c.Warned ? 2u : 1u, lines.size()) << c.Name;
        EXPECT_EQ(c.Warned ? 1 : 0, Count(lines, Text(L"HINT_resourceDistanceToDepot"))) << c.Name;
        if (c.Warned) {
            // The long warning comes with a fixed panel width of 420 in place of a width that
            // follows the lines.
            EXPECT_FLOAT_EQ(420.0f, Panel(TOOLTIP_PANEL)->GetSprite3x3Holder(L"SP3_BACKGROUND")->Size.x) << c.Name;
        }
    }
}

TEST_F(DragTooltipTest, ABridgeOrWallShowsItsLengthLimitsAndOneMergedLinePerResource)
{
    // Fixed: 1 x 10, 2 x 5, coins 50, 1 x 2 again; per tile: 2 x 3, 3 x 1. Pieces 2 + 3 long,
    // four middle pieces at most: lengths 5 to 9.
    BridgeTemplate* bridge = GameGlobal.BridgeTemplates.AddNew();
    // Resource 1 stands in the list twice on purpose, 10 and 2, and resource 2 is also among the
    // costs per tile. The tooltip must join them: 12 of the first, and 5 + 3 * length of the
    // second.
    AddCosts(&bridge->FlatFee, { { 1, 10 }, { 2, 5 }, { 0, 50 }, { 1, 2 } });
    AddCosts(&bridge->PerTile, { { 2, 3 }, { 3, 1 } });
    bridge->StartPieces.AddNew()->SizeB = 2;
    bridge->EndPieces.AddNew()->SizeB = 3;
    bridge->MaxMiddleLength = 4;
    FenceTemplate* wall = GameGlobal.FenceTemplates.AddNew();
    AddCosts(&wall->FlatFee, { { 1, 10 }, { 2, 5 }, { 0, 50 }, { 1, 2 } });
    AddCosts(&wall->PerTile, { { 2, 3 }, { 3, 1 } });
    wall->StartAssembly.AddNew()->SizeZ = 2;
    wall->EndAssembly.AddNew()->SizeZ = 3;
    wall->MaxMiddlePieces = 4;
    GameGlobal.Player.BridgeInPlacement.TemplateIndex = 0;
    GameGlobal.Player.FenceInPlacement.TemplateIndex = 0;
    // Asks the range functions directly, before any tooltip is built: the two end pieces give 2 +
    // 3 = 5, and up to four middle pieces make it 9. A failure here points at the range and not at
    // the text.
    EXPECT_EQ(5, BridgeLengthRange(bridge, 44).Min);
    EXPECT_EQ(9, BridgeLengthRange(bridge, 44).Max);
    EXPECT_EQ(5, FenceLengthRange(wall, 44).Min);
    EXPECT_EQ(9, FenceLengthRange(wall, 44).Max);
    struct Case {
        const char*  Name;
        int32_t      Kind, Length;
        float        Coins, Stock2;
        uint8_t      OverWater, EndsDry;
        const wChar* LimitKey;
        int32_t      Limit;
        bool         NoMoney;
        int          RiverLines;
    };
    // The river hints depend on the length as well: a bridge one too long with both flags at 0
    // expects none of them. The walls expect none whatever the flags say. A cost of 50 coins
    // against 49 is the one case that must report missing money.
    const Case cases[] = {
        { "a bridge one short", 17, 4, 1000, 100, 1, 1, L"HINT_MinimalLength", 5, false, 0 },
        { "a bridge at its minimum", 17, 5, 1000, 100, 1, 1, nullptr, 0, false, 0 },
        { "a bridge at its maximum", 17, 9, 1000, 100, 1, 1, nullptr, 0, false, 0 },
        { "a bridge one long", 17, 10, 1000, 100, 0, 0, L"HINT_MaximalLength", 9, false, 0 },
        { "a bridge on dry land", 17, 6, 1000, 100, 0, 1, nullptr, 0, false, 1 },
        { "a bridge ending in water", 17, 6, 1000, 100, 1, 0, nullptr, 0, false, 1 },
        { "a bridge without the coins", 17, 6, 49, 100, 1, 1, nullptr, 0, true, 0 },
        { "a wall", 47, 6, 1000, 10, 0, 0, nullptr, 0, false, 0 },
        { "a wall one long", 47, 10, 1000, 100, 1, 1, L"HINT_MaximalLength", 9, false, 0 },
    };
    for (const Case& c : cases) {
        ResetTooltipState();
        Stock(0, c.Coins);
        // Exactly the joined need of resource 1. If the two entries were added up wrongly to more
        // than 12, a red line would appear and upset the count below.
        Stock(1, 12.0f);
        Stock(2, c.Stock2);
        Stock(3, 100.0f);
        GameGlobal.Player.BridgeOverWater = c.OverWater;
        GameGlobal.Player.BridgeEndsValid = c.EndsDry;
        // The id of this hover is one less than the length shown, so a bridge of 5 is hovered with
        // id 4.
        Hover(c.Kind, c.Length - 1);
        ASSERT_TRUE(IsPanelVisible(TOOLTIP_PANEL)) << c.Name;
        const std::vector<std::wstring> lines = Lines();
        ASSERT_GE(lines.size(), 2u) << c.Name;
        EXPECT_EQ(Text(L"HINT_Length") + L": " + std::to_wstring(c.Length), lines[0]) << c.Name;
        if (c.LimitKey) {
            EXPECT_EQ(L"(" + Text(c.LimitKey) + L": " + std::to_wstring(c.Limit) + L")", lines[1]) << c.Name;
        }
        EXPECT_EQ(c.LimitKey ? 1 : 0, Count(lines, Text(L"HINT_MinimalLength")) + Count(lines, Text(L"HINT_MaximalLength")))
            << c.Name;
        // The merged list in the order each resource first appears: 1, 2, coins, 3.
        const std::wstring merged[] = { Amount(1, 12), Amount(2, 5 + 3 * c.Length), Amount(0, 50), Amount(3, c.Length) };
        // Length line and one more line come before the costs; a limit warning slips in after the
        // length and pushes the costs down by one.
        const size_t first = c.LimitKey ? 3 : 2;
        ASSERT_GE(lines.size(), first + 4) << c.Name;
        for (size_t i = 0; i < 4; i++) {
            EXPECT_NE(std::wstring::npos, lines[first + i].find(merged[i])) << c.Name << " line " << i;
        }
        // The red lines are worked out from the stocks: the wall of 6 with 10 of resource 2 needs
        // 23 and gives one, the bridge with 49 coins gives another. Resources 1 and 3 are stocked
        // high enough in all the cases.
        EXPECT_EQ((c.Stock2 < (float)(5 + 3 * c.Length) ? 1 : 0) + (c.Coins < 50.0f ? 1 : 0), Count(lines, L"<CFF3333FF>"))
            << c.Name;
        EXPECT_EQ(c.NoMoney ? 1 : 0, Count(lines, Text(L"HINT_NotEnoughMoney"))) << c.Name;
        EXPECT_EQ(c.RiverLines, Count(lines, Text(L"HINT_BridgeOverRiver")) + Count(lines, Text(L"HINT_BridgeEndOnDry")))
            << c.Name;
        // Accounts for every line, so an additional hint or a resource listed twice fails even
        // when the checks above pass. The bridge without the coins comes to 2 + 4 + 1 = 7.
        EXPECT_EQ(first + 4 + (c.NoMoney ? 1 : 0) + (size_t)c.RiverLines, lines.size()) << c.Name;
    }
}

// The build menu's bridge item: its longest length (the line tool's own limit), then its
// fixed costs and its costs per tile, each as the template lists them.
TEST_F(DragTooltipTest, TheBuildMenusBridgeItemShowsItsLongestLengthAndItsCosts)
{
    BridgeTemplate* bridge = GameGlobal.BridgeTemplates.AddNew();   // row 0 of the bridge kinds: the wooden bridge
    AddCosts(&bridge->FlatFee, { { 1, 10 }, { 0, 50 } });
    AddCosts(&bridge->PerTile, { { 2, 3 } });
    bridge->StartPieces.AddNew()->SizeB = 2;
    bridge->EndPieces.AddNew()->SizeB = 3;
    bridge->MaxMiddleLength = 4;
    ResetTooltipState();
    // Named in full because DragTooltipTest has a Hover of its own that takes a number, and that
    // one would hide the version taking the item's text.
    TooltipComposerTest::Hover(TIP_ROAD_BUILD_ITEM, L"WoodenBridge");
    ASSERT_TRUE(IsPanelVisible(TOOLTIP_PANEL));
    const std::vector<std::wstring> lines = Lines();
    const std::wstring unit = Text(L"perSquare");
    const std::wstring want[] = { Text(L"HINT_MaximalLength") + L": <CFFFFD6FF>9<C>", Text(L"CAP_ResourcesNeeded"),
                                  Amount(1, 10), Amount(0, 50), Amount(2, 3) + L" " + unit };
    // Walks through the lines and moves to the next wanted text at each match. Other lines may
    // stand in between, but the order must hold; at the end the value is the number of texts
    // found.
    size_t at = 0;
    for (const std::wstring& line : lines) {
        // The bound is tested first, so once all texts have been found nothing is read past the
        // end of the array.
        if (at < std::size(want) && line.find(want[at]) != std::wstring::npos) {
            at++;
        }
    }
    EXPECT_EQ(std::size(want), at) << "missing in order: line " << at;
}

TEST_F(DragTooltipTest, APlazaBeingDraggedShowsItsSizeLimitsShortageAndCosts)
{
    PlazaTemplate* plaza = GameGlobal.PlazaTemplates.AddNew();
    // A tile costs 2 of resource 1 and 1 of resource 2. The pointer is reused for the second
    // record once the first is filled.
    PlazaResourceAmount* cost = plaza->PerTile.AddNew();
    cost->Resource = 1;
    cost->Amount = 2;
    cost = plaza->PerTile.AddNew();
    cost->Resource = 2;
    cost->Amount = 1;
    CMVPlayer& p = GameGlobal.Player;
    p.PlazaTemplateIndex = 0;
    p.PlazaMinSize = qeInt2(2, 2);
    p.PlazaMaxSize = qeInt2(6, 5);
    struct Case {
        const char*  Name;
        qeInt2       Size;
        float        Stock1;
        const wChar* LimitKey;
        qeInt2       Limit;
        bool         Short;
    };
    // 3 x 3 tiles need 18 of resource 1, so a stock of 18 is enough and 17 is one short. The
    // largest area tried, 6 x 6, needs 72 and 36, which the stocks of 100 cover, so size and
    // shortage warnings do not mix.
    const Case cases[] = {
        { "at its minimum", { 2, 2 }, 100, nullptr, {}, false },
        { "one tile narrower", { 1, 2 }, 100, L"HINT_MinimumPlazaSize", { 2, 2 }, false },
        { "at its maximum", { 6, 5 }, 100, nullptr, {}, false },
        { "one tile deeper", { 6, 6 }, 100, L"HINT_MaximumPlazaSize", { 6, 5 }, false },
        { "need equal to the stock", { 3, 3 }, 18, nullptr, {}, false },
        { "one short", { 3, 3 }, 17, nullptr, {}, true },
    };
    for (const Case& c : cases) {
        ResetTooltipState();
        Stock(1, c.Stock1);
        Stock(2, 100.0f);
        p.DraggedAreaSize = c.Size;
        // The size is packed as for a field: 6 x 5 becomes 5 * 256 + 6 = 1286.
        Hover(62, c.Size.y * 256 + c.Size.x);
        ASSERT_TRUE(IsPanelVisible(TOOLTIP_PANEL)) << c.Name;
        const std::vector<std::wstring> lines = Lines();
        // Four lines are the least a plaza shows: its size, the heading and two costs. It also
        // keeps the index counted from the end further down within the list.
        ASSERT_GE(lines.size(), 4u) << c.Name;
        EXPECT_EQ(L"<CFFFFA3FF>" + Text(L"HINT_PlazaSize") + L":<C> " + std::to_wstring(c.Size.x) + L" x " +
                      std::to_wstring(c.Size.y),
                  lines[0])
            << c.Name;
        if (c.LimitKey) {
            EXPECT_EQ(Sized(c.LimitKey, c.Limit.x, c.Limit.y), lines[1]) << c.Name;
        }
        EXPECT_EQ(c.Short ? 1 : 0, Count(lines, Text(L"HINT_NoUpkeepReasonRes"))) << c.Name;
        const int32_t need = 2 * c.Size.x * c.Size.y;
        // A short cost is written with a colon after the name, inside the red tag, and a covered
        // one with a blank. The two checks together demand that exactly the fitting form appears.
        EXPECT_EQ(c.Short ? 1 : 0, Count(lines, L"<CFF1919FF>" + Text(QueryFieldString(34, 1, 2)) + L": " +
                                                    std::to_wstring(need)))
            << c.Name;
        EXPECT_EQ(c.Short ? 0 : 1, Count(lines, Amount(1, need))) << c.Name;
        // Two resources are listed, so the heading is third from the end, whatever warnings come
        // before it.
        EXPECT_EQ(Text(L"CAP_ResourcesNeeded"), lines[lines.size() - 3]) << c.Name;
    }
}

// Kind 36, the build menu's field, orchard and pen items: the item's title, its picture
// (column 9 of row 0 of the field, orchard or pen kinds), the needed resources per 100 m2
// of the first template of its family (the pen's with two blanks before the unit), and the
// gathering hall's requirement in the warning colour while it is missing. A build-menu key
// of no farm item keeps an empty title and lists nothing.
TEST_F(DragTooltipTest, TheBuildMenusFarmItemsShowTheirTitlePictureAndCostsPerHundredSquareMetres)
{
    // The fixture neither checks nor clears the orchard templates, so this test makes sure the
    // list is empty and deletes its own entry at the end.
    ASSERT_EQ(0u, GameGlobal.OrchardTemplates.ElementNum());
    AddFieldTemplate(&GameGlobal.FarmTemplates, { { 1, 0.5f }, { 2, 0.25f } });
    AddFieldTemplate(&GameGlobal.OrchardTemplates, { { 3, 1.5f } });
    // The three families cost different resources and amounts, so a tooltip that read the wrong
    // family's template would show a wrong line.
    AddFieldTemplate(&GameGlobal.AnimalPenTemplates, { { 2, 2.0f } });
    const struct { int32_t Table; const wChar* Picture; } pictures[] = {
        { 62, L"Data\\Textures\\Terrain\\Grass.dds" },
        { 66, L"Data\\Textures\\Terrain\\Moss.dds" },
        { 68, L"Data\\Textures\\Terrain\\Dirt.dds" },
    };
    for (const auto& p : pictures) {
        BaseTable* table = GetBaseTable(p.Table);
        // Table, row and column are confirmed before the picture's name is written into the field,
        // since the write goes through three levels of pointers.
        ASSERT_TRUE(table && table->Rows.ElementNum() > 0 && table->Rows[0]->Fields.ElementNum() > 9) << p.Table;
        FormatString(table->Rows[0]->Fields[9]->Text, BASE_FIELD_CAPACITY, L"%s", p.Picture);
    }
    const std::wstring unit = Text(L"per100m2");
    // Builds the expected cost line. The gap is a parameter because the pen's line has two blanks
    // before the unit where the others have one.
    auto cost = [&](int32_t r, const wChar* amount, const wChar* gap) {
        const std::wstring icon(1, (wchar_t)QueryFieldInt(34, r, 6));
        return icon + Text(QueryFieldString(34, r, 2)) + L" " + amount + gap + unit;
    };
    struct Case {
        const char*               Name;
        const wChar*              Item;
        bool                      HallBuilt;
        const wChar*              Title;       // null: an empty title line
        const wChar*              Picture;     // null: not looked at
        std::vector<std::wstring> Costs;
    };
    // Amounts carry one decimal: 0.25 shows as 0.3 and 2 as 2.0. The key of no farm item is tried
    // with and without the hall, since the requirement line depends on the hall and not on the
    // item.
    const Case cases[] = {
        { "a crop field", L"CropField", true, L"HINT_CropField", pictures[0].Picture,
          { cost(1, L"0.5", L" "), cost(2, L"0.3", L" ") } },
        { "an orchard before the gathering hall", L"Orchard", false, L"HINT_Orchard", pictures[1].Picture,
          { cost(3, L"1.5", L" ") } },
        { "a pen", L"FarmPen", true, L"HINT_FarmPen", pictures[2].Picture, { cost(2, L"2.0", L"  ") } },
        { "no farm item", L"Shelter", true, nullptr, nullptr, {} },
        { "no farm item before the gathering hall", L"Shelter", false, nullptr, nullptr, {} },
    };
    for (const Case& c : cases) {
        // The list is emptied for each case. Without this a hall entered for one case would still
        // count as built in the next one that expects it missing.
        GameGlobal.Saved.Requirements.DeleteAllPointers();
        if (c.HallBuilt) {
            SaveRequirement* hall = GameGlobal.Saved.Requirements.AddNew();
            FormatString(hall->Name, SAVE_NAME_UNITS, L"%s", L"REQ_GATHERING_HALL");
            hall->Enabled = 1;
        }
        ResetTooltipState();
        TooltipComposerTest::Hover(TIP_FARM_BUILD_ITEM, c.Item);
        ASSERT_TRUE(IsPanelVisible(TOOLTIP_PANEL)) << c.Name;
        std::vector<std::wstring> want = { c.Title ? Text(c.Title) : L"", Text(L"CAP_ResourcesNeeded") };
        want.insert(want.end(), c.Costs.begin(), c.Costs.end());
        if (!c.HallBuilt) {
            want.push_back(Text(L"REQ_GatheringHall"));
        }
        const std::vector<std::wstring> lines = Lines();
        // Compares the complete list and stops on a difference, because the colour checks below
        // find their lines by position.
        ASSERT_EQ(want, lines) << c.Name << ": " << Dump(lines);
        EXPECT_TRUE(Coloured(0, TITLE_COLOUR)) << c.Name;
        EXPECT_TRUE(Coloured(1, TITLE_COLOUR)) << c.Name;
        for (size_t i = 0; i < c.Costs.size(); i++) {
            EXPECT_TRUE(Coloured(2 + i, BODY_COLOUR)) << c.Name;
        }
        if (!c.HallBuilt) {
            EXPECT_TRUE(Coloured(lines.size() - 1, WARNING_COLOUR)) << c.Name;
        }
        if (c.Picture) {
            CHintBox* box = TooltipBox();
            ASSERT_EQ(1, box->ImageLinesUsed) << c.Name;
            const CSpriteHolder* holder = Panel(TOOLTIP_PANEL)->SpriteHolder[(uint32_t)*box->ImageLines[0]];
            // The picture is shown at 128 x 128 whatever the size of the texture behind it.
            EXPECT_FLOAT_EQ(128.0f, holder->Size.x) << c.Name;
            EXPECT_FLOAT_EQ(128.0f, holder->Size.y) << c.Name;
            const CSprite* sprite = GetSprite(holder->MainSprite);
            ASSERT_NE(nullptr, sprite) << c.Name;
            // Compared without regard to case, so a texture list that keeps the name in another
            // case still matches.
            EXPECT_EQ(0, _wcsicmp(c.Picture, GetTextureName(sprite->TextureId))) << c.Name;
            EXPECT_FLOAT_EQ(128.0f, sprite->SourceRect.y) << c.Name;
            EXPECT_FLOAT_EQ(128.0f, sprite->SourceRect.w) << c.Name;
        }
        // The fixed width, and the bottom allowance less the spacing of the last style:
        // 8 below the requirement (spacing 6), else 14 below a cost line, 5 below none.
        EXPECT_FLOAT_EQ(320.0f, Frame()->Size.x) << c.Name;
        const float allowance = !c.HallBuilt ? 8.0f - 6.0f : c.Costs.empty() ? 5.0f : 14.0f;
        EXPECT_FLOAT_EQ(TooltipBox()->GetSize().y + allowance, Frame()->Size.y) << c.Name;
    }
    GameGlobal.Saved.Requirements.DeleteAllPointers();
    // The cost records go first, then the template that leads to them, the same order as in the
    // fixture's clean-up.
    GameGlobal.OrchardTemplates[0]->BuildCostPerTile.DeleteAllPointers();
    GameGlobal.OrchardTemplates.DeleteAllPointers();
}

// Kind 4, a road being dragged: its length in white, in the warning colour when the id is
// negative (dragged backwards), with the absolute value; a stone road adds the stones it
// needs, half a stone a tile rounded up, in white, in the shortage format when the stock
// is below the need.
TEST_F(DragTooltipTest, ARoadBeingDraggedShowsItsLengthAndAStoneRoadTheStonesItNeeds)
{
    // The row of the stones is looked up by name, so the test holds when the table's order
    // changes. A failed lookup stops the test before the value serves as a row number.
    const int32_t stones = GetFieldId(34, L"Stones");
    ASSERT_GE(stones, 0);
    const std::wstring icon(1, (wchar_t)QueryFieldInt(34, stones, 6)), name = Text(QueryFieldString(34, stones, 2));
    struct Case {
        const char* Name;
        int32_t     RoadKind, Id;
        float       Stock;
        int32_t     Length, Need;              // need -1: no stones line
    };
    // Half a stone a tile rounded up: a length of 3 needs 1.5, so 2; 7 needs 3.5, so 4; and 1
    // needs a whole stone. A dirt road has no stones line even with an empty stock.
    const Case cases[] = {
        { "a dirt road", 0, 5, 0.0f, 5, -1 },
        { "a dirt road dragged backwards", 0, -5, 0.0f, 5, -1 },
        { "a stone road of 3 with 2 stones", 1, 3, 2.0f, 3, 2 },
        { "a stone road of 3 with 1 stone", 1, 3, 1.9f, 3, 2 },
        { "a stone road of 4", 1, 4, 100.0f, 4, 2 },
        { "a stone road of 1 without stones", 1, 1, 0.0f, 1, 1 },
        { "a stone road dragged backwards", 1, -3, 100.0f, 3, 2 },
        { "a stone road dragged backwards, short", 1, -7, 3.0f, 7, 4 },
    };
    for (const Case& c : cases) {
        GameGlobal.Player.RoadKind = c.RoadKind;
        Stock(stones, c.Stock);
        ResetTooltipState();
        Hover(TIP_ROAD_LENGTH, c.Id);
        ASSERT_TRUE(IsPanelVisible(TOOLTIP_PANEL)) << c.Name;
        std::vector<std::wstring> want = { Text(L"HINT_Length") + L": " + std::to_wstring(c.Length) };
        // The stock counts in whole stones. 1.9 is cut to 1 and falls short of 2, though rounding
        // it would have covered the need.
        const bool isShort = c.Need >= 0 && (float)(int32_t)c.Stock < (float)c.Need;
        if (c.Need >= 0) {
            const std::wstring need = std::to_wstring(c.Need);
            // The glyph stays outside the red tag, and in the short form a blank separates the
            // two. The plain form joins glyph and name directly.
            want.push_back(isShort ? icon + L" <CFF1919FF>" + name + L" " + need + L"<C>" : icon + name + L" " + need);
        }
        const std::vector<std::wstring> lines = Lines();
        ASSERT_EQ(want, lines) << c.Name << ": " << Dump(lines);
        EXPECT_TRUE(Coloured(0, c.Id < 0 ? WARNING_COLOUR : WHITE_COLOUR)) << c.Name;
        if (c.Need >= 0) {
            EXPECT_TRUE(Coloured(1, WHITE_COLOUR)) << c.Name;
        }
        EXPECT_FLOAT_EQ(TooltipBox()->GetSize().y + 5.0f, Frame()->Size.y) << c.Name << ": the allowance of 5";
    }
    // The road kind belongs to the global player and would otherwise stay on the stone road for
    // the tests that follow.
    GameGlobal.Player.RoadKind = 0;
}

// Kind 12 follows a building being placed: a ghost of the building tool stands at the
// origin, the city's buildings at the distances each case gives.
class PlacingTooltipTest : public TooltipComposerTest {
protected:
    // Sets up a placement in progress: a ghost and an active building tool, confirmed through
    // IsPlacingBuilding. The key bindings are put to their defaults, because the names of two
    // bound keys are part of the expected lines.
    void SetUp() override
    {
        TooltipComposerTest::SetUp();
        CMVPlayer& p = GameGlobal.Player;
        p.PlacementGhost = &Ghost;
        p.Tools[TOOL_BUILDING].Active = 1;
        SavedDelta = QEngine->RealFrameDelta;
        // Half a second a frame keeps a single frame well inside the two seconds in which the key
        // hints are shown. The old value is kept for TearDown.
        QEngine->RealFrameDelta = 0.5f;
        ASSERT_TRUE(IsPlacingBuilding());
        QEngine->Options.LoadGameConfigurationDefault(true);   // the default key bindings
        QEngine->Options.ApplySettings(true);
        wChar key[KEY_NAME_CAPACITY] = {};
        GetKeyName(key, QEngine->Options.GetKeybindByAction(69));
        RotateKey = key;
        // The buffer can be used again, as RotateKey is a string that has already copied its
        // contents.
        GetKeyName(key, QEngine->Options.GetKeybindByAction(49));
        ModelKey = key;
    }
    void TearDown() override
    {
        // The kind's template is global and may still hold pointers to ExtraModels, which are
        // members of this fixture. They are taken out before the test object is destroyed.
        WithModels(32, -1);
        CMVPlayer& p = GameGlobal.Player;
        p.PlacementGhost = nullptr;
        p.Tools[TOOL_BUILDING].Active = 0;
        p.AddingTemplateIndex = -1;
        QEngine->RealFrameDelta = SavedDelta;
        TooltipComposerTest::TearDown();
    }
    // Replaces the city by buildings at the given distances from the ghost. The previous ones are
    // deleted and both lists emptied first, so it can be called several times in a test without
    // old distances counting.
    void Place(int32_t kind, std::initializer_list<float> distances)
    {
        for (CMVOrvaneProductionBuilding* b : Buildings) {
            delete b;
        }
        Buildings.clear();
        GameGlobal.Buildings.ClearPointers();
        for (float d : distances) {
            AddBuildingAt(qeFloat3(0.0f, 0.0f, d));
        }
        GameGlobal.Player.AddingTemplateIndex = kind;
    }
    // One frame of hover kind 12. The elapsed time carries over between calls, so calling it
    // repeatedly lets the tooltip age by the engine's frame time.
    static void Frame12()
    {
        QEngine->HintRequest = HintRequestRecord{};
        SetHintWithId(QEngine, TIP_PLACING_BUILDING, 0);
        UpdateTooltipPanel();
    }
    // The last build stage of the kind's first building stage holds as many models as the
    // data gave it (count -1), or the count given.
    void WithModels(int32_t kind, int32_t count)
    {
        CProductionBuildingTemplate* t = GameGlobal.ProductionBuildingTemplates.TemplateAt(kind);
        if (!t || t->BuildingStages.ElementNum() == 0 || t->BuildingStages[0]->Stages.ElementNum() == 0) {
            // A template without a build stage has nowhere to hold models. That is acceptable when
            // the data's own state is asked for with -1 and a failure when a count is demanded.
            ASSERT_LT(count, 0) << "no build stage to give models";
            return;
        }
        CContainer<TemplateBuildStage>& stages = t->BuildingStages[0]->Stages;
        CContainer<QE_Assembly>& models = stages[stages.ElementNum() - 1]->Models;
        // Models added by an earlier call are removed first, so every call starts from what the
        // data holds. With a count of -1 this removal is the whole job.
        for (QE_Assembly& extra : ExtraModels) {
            models.FindAndDeleteElement(&extra);
        }
        if (count < 0) {
            return;
        }
        // Models can be added here but the data's own are not taken away, so a count below theirs
        // cannot be reached and is reported.
        ASSERT_LE(models.ElementNum(), (uint32_t)count) << "the data's kind has more models";
        for (uint32_t i = 0; models.ElementNum() < (uint32_t)count; i++) {
            models.Add(&ExtraModels[i]);
        }
    }
    std::wstring Name(int32_t kind) const { return Text(QueryFieldString(32, kind, 2)); }
    std::wstring KeyHint(const wChar* key, const std::wstring& binding) const
    {
        return Text(key) + L" <Cec8d17ff>[" + binding + L"]<C>";
    }
    // The expected percentage comes from the same estimate the game offers, with the fraction
    // dropped. The tests thus check that the line appears and how it is written, not whether the
    // estimate itself is right.
    std::wstring Efficiency() const
    {
        const int32_t e = (int32_t)EstimateWorkEfficiency(GameGlobal.Player.AddingTemplateIndex, Ghost.Position,
                                                          GetAddingBuildingRadius());
        return Text(L"CAP_WorkEfficiency") + L": " + std::to_wstring(e) + L"%";
    }

    QE_Assembly  Ghost;
    // Two are enough: the highest count a case asks for is 2, so even a kind without models of its
    // own can be filled up.
    QE_Assembly  ExtraModels[2];
    float        SavedDelta = 0.0f;
    std::wstring RotateKey, ModelKey;
};

// Within the first two seconds: the kind's name, its work efficiency where the site decides
// the work (kinds 13, 14, 16 to 19, 24, 70, 72), the far warning beyond 100 from every
// building (or with none; never for the stores 11, 12, 85) with the width fixed at 420, and
// the rotate and cancel keys (and the model key for a kind of two models). The town centres
// 5 and 9 tell how to place them instead. Nothing is shown while no building is placed.
TEST_F(PlacingTooltipTest, APlacedBuildingShowsItsNameSiteDistanceAndKeys)
{
    const std::wstring farLine = Text(L"HINT_buildingDistanceToDepot");
    ASSERT_FALSE(RotateKey.empty());
    // A key that is not bound is named N/A. The expected hints would then hold that word and say
    // nothing about the binding, so the test stops here.
    ASSERT_NE(L"N/A", RotateKey) << "no key bound to turning the building";
    ASSERT_NE(L"N/A", ModelKey) << "no key bound to the next model";
    struct Case {
        const char*            Name;
        int32_t                Kind;
        std::vector<float>     Distances;
        int32_t                Models;     // -1: as the data gives them
        bool                   Placing, Far, Efficiency;
    };
    // The nearest building decides: 50 beside 400 is near, and 100.5 beside 300 is far. The
    // storehouse at 500 gets no warning because its kind is exempt, not because it is close.
    const Case cases[] = {
        { "a workshop near a building", 32, { 400.0f, 50.0f }, -1, true, false, false },
        { "a workshop 100 from the nearest", 32, { 100.0f }, -1, true, false, false },
        { "a workshop farther than 100", 32, { 100.5f, 300.0f }, -1, true, true, false },
        { "a workshop in a city without buildings", 32, {}, -1, true, true, false },
        { "a workshop of two models", 32, { 50.0f }, 2, true, false, false },
        { "a workshop of one model", 32, { 50.0f }, 1, true, false, false },
        { "a storehouse far away", 11, { 500.0f }, -1, true, false, false },
        { "a herbalist's hut", 17, { 50.0f }, -1, true, false, true },
        { "a herbalist's hut far away", 17, { 500.0f }, -1, true, true, true },
        { "a gatherer's hut", 13, { 50.0f }, -1, true, false, true },
        { "the town centre", 5, { 50.0f }, -1, true, false, false },
        { "the royal hall far away", 9, {}, -1, true, true, false },
        { "nothing being placed", 32, { 50.0f }, -1, false, false, false },
    };
    for (const Case& c : cases) {
        // Place takes an initializer list and cannot be given the case's vector. It is called with
        // no distances to clear the city, and the loop adds the buildings.
        Place(c.Kind, {});
        for (float d : c.Distances) {
            AddBuildingAt(qeFloat3(0.0f, 0.0f, d));
        }
        WithModels(32, c.Models);
        GameGlobal.Player.Tools[TOOL_BUILDING].Active = c.Placing ? 1 : 0;
        ResetTooltipState();
        Frame12();
        // The panel is visible even when nothing is being placed; that case is told apart by its
        // empty list of lines.
        ASSERT_TRUE(IsPanelVisible(TOOLTIP_PANEL)) << c.Name;
        std::vector<std::wstring> want;
        std::vector<qeFloat4> colours;
        const bool townCentre = c.Kind == 5 || c.Kind == 9;
        if (!c.Placing) {
            // no content
        } else if (townCentre) {
            want = { Text(L"POPUP_TownCenterPlace_Cap"), KeyHint(L"HINT_rotate", RotateKey),
                     KeyHint(L"HINT_TownCenterPlace", L"LMB") };
            colours = { TITLE_COLOUR, PALE_COLOUR, PALE_COLOUR };
        } else {
            // The order of the pushes is the order on screen: name, efficiency, far warning,
            // rotate, cancel, model. The colours are collected alongside, so entry i of one list
            // belongs to entry i of the other.
            want.push_back(Name(c.Kind));
            colours.push_back(TITLE_COLOUR);
            if (c.Efficiency) {
                want.push_back(Efficiency());
                colours.push_back(TITLE_COLOUR);
            }
            if (c.Far) {
                want.push_back(farLine);
                colours.push_back(PALE_COLOUR);
            }
            want.push_back(KeyHint(L"HINT_rotate", RotateKey));
            want.push_back(KeyHint(L"HINT_CancelAdding", L"RMB"));
            colours.insert(colours.end(), { PALE_COLOUR, PALE_COLOUR });
            // The model line is expected where a case sets two models. With one model, or with the
            // data's own left as they are, it must be absent.
            if (c.Models >= 2) {
                want.push_back(KeyHint(L"HINT_ChangeModel", ModelKey));
                colours.push_back(PALE_COLOUR);
            }
        }
        const std::vector<std::wstring> lines = Lines();
        ASSERT_EQ(want, lines) << c.Name << ": " << Dump(lines);
        for (size_t i = 0; i < colours.size(); i++) {
            EXPECT_TRUE(Coloured(i, colours[i])) << c.Name;
        }
        // The fixed width follows the distance and not the warning line: the royal hall in an
        // empty city shows its own placing hints without the far line and still gets 420.
        if (c.Far) {
            EXPECT_FLOAT_EQ(420.0f, Frame()->Size.x) << c.Name;
        } else {
            EXPECT_LT(TooltipBox()->GetSize().x, 420.0f) << c.Name << ": the width grows to the lines";
        }
        if (c.Placing) {
            EXPECT_FLOAT_EQ(TooltipBox()->GetSize().y + 6.0f - 2.0f, Frame()->Size.y) << c.Name << ": allowance 6";
        }
    }
}

// Hovering on, one second a frame: the key hints go once two seconds have passed, the
// name once four have; a kind whose site decides its work keeps its efficiency line after
// that, any other kind's tooltip closes.
TEST_F(PlacingTooltipTest, TheKeyHintsGoAfterTwoSecondsAndTheNameAfterFour)
{
    // Replaces the half second of the fixture, so the number of frames equals the seconds hovered.
    // TearDown puts the engine's own value back.
    QEngine->RealFrameDelta = 1.0f;
    for (int32_t kind : { 17, 32 }) {
        Place(kind, { 50.0f });
        // The timer starts again for the second kind; otherwise it would go on from the six
        // seconds of the first.
        ResetTooltipState();
        const bool site = kind == 17;
        // The first frame already counts as one second. The key hints are there at second 1 and
        // gone at 2, while the name is still there at 4 and gone at 5. From then on kind 17 shows
        // its efficiency alone and kind 32 nothing.
        for (int second = 1; second <= 6; second++) {
            Frame12();
            std::vector<std::wstring> want;
            if (second <= 4) {
                want.push_back(Name(kind));
            }
            if (site) {
                want.push_back(Efficiency());
            }
            if (second < 2) {
                want.push_back(KeyHint(L"HINT_rotate", RotateKey));
                want.push_back(KeyHint(L"HINT_CancelAdding", L"RMB"));
            }
            // A closed panel has no lines worth reading, so the rest of the round is skipped. The
            // loop goes on to second 6 to show that the tooltip does not open again.
            if (!site && second > 4) {
                EXPECT_FALSE(IsPanelVisible(TOOLTIP_PANEL)) << kind << " at " << second << " s";
                continue;
            }
            ASSERT_TRUE(IsPanelVisible(TOOLTIP_PANEL)) << kind << " at " << second << " s";
            const std::vector<std::wstring> lines = Lines();
            EXPECT_EQ(want, lines) << kind << " at " << second << " s: " << Dump(lines);
        }
    }
}

}   // namespace
