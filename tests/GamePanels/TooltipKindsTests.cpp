// The tooltip kinds of construction sites, farms, pens, pests, production lines, the city's
// people and its management, each built through the composer's real frame over objects made
// in the test: the lines a hover shows, in the formats and colours the kinds give them.
#include "NewGameFixture.h"
#include "TooltipComposer.h"
#include "TooltipLines.h"
#include "BuildingCatalogue.h"
#include "QDL2_HUDNotifications.h"
#include "QDL2_FloatingLabels.h"
#include "WorldStatusPanel.h"
#include "QE_Assembly.h"
#include "QE_EngineGlobal.h"
#include "Morvane_BuildingTemplates.h"
#include "Morvane_CityServices.h"
#include "Morvane_CityStock.h"
#include "Morvane_ClassNeeds.h"
#include "Morvane_CropTemplates.h"
#include "Morvane_FieldBuildingTemplates.h"
#include "Morvane_GameCalendar.h"
#include "Morvane_GlobalBonuses.h"
#include "Morvane_OrvaneAnimalPen.h"
#include "Morvane_OrvaneDomesticAnimal.h"
#include "Morvane_OrvaneFarm.h"
#include "Morvane_OrvaneHuman.h"
#include "Morvane_OrvaneOrchard.h"
#include "Morvane_OrvaneProductionBuilding.h"
#include "Morvane_Player.h"
#include "Morvane_Research.h"
#include "Morvane_SocialPolicies.h"
#include "QE_BaseTable.h"
#include "QE_GUI_Hint.h"
#include "QE_GUI_Panel.h"
#include "QE_Input.h"
#include "QE_GUI_HintBox.h"
#include "QE_GUI_Font.h"
#include "QE_GUI_Text.h"
#include "QE_String.h"
#include "QE_TextList.h"
#include "FileTestEnvironment.h"
#include "LogCapture.h"
#include "TestDevice.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <mutex>
#include <string>
#include <vector>

namespace {

// The comma operator runs the registration for its effect and leaves true as the constant's value,
// because a statement cannot stand at namespace scope. The constants of one source file are
// initialised from top to bottom, so the device is registered ahead of the release object below.
const bool DeviceRegistered = (AddTestDeviceEnvironment(L"Tooltip kinds test", true), true);
const auto* const GuiRelease = AddFileTestEnvironment(new NewGameRelease);

using Lines = std::vector<std::wstring>;

// The fixture for the tooltip tests. A test points the game's globals at objects of its own, asks
// for a tooltip by kind and id through Hover, and compares the lines and the box width. The
// objects mostly live on the test's stack while the globals keep raw pointers to them, so such
// containers are emptied with ClearPointers, which drops the pointers without deleting what they
// point to.
class TooltipKinds : public NewGameFixture {
protected:
    void SetUp() override
    {
        NewGameFixture::SetUp();
        ResetTooltipState();
        InitGlobalBonusManager(&GameGlobal.Player.GlobalBonuses);
        // GetStock(0) gives null as long as the city resources have not been set up. They are set
        // up just in that case, so a stock that is already there is reused.
        if (!GameGlobal.Player.Resources.GetStock(0)) {
            GameGlobal.Player.Resources.InitCityResources();
        }
        // Starts the tests from an empty store, so that an amount is covered or short only by what
        // the test itself sets.
        for (int32_t r = 0; r < 16; r++) {
            GameGlobal.Player.Resources.GetStock(r)->Quantity = 0.0f;
        }
        // Resource 0 is the coins. With 1000 of them a cost such as the 100 coins of a pest cure
        // shows in its normal format until a test lowers the stock.
        GameGlobal.Player.Resources.GetStock(0)->Quantity = 1000.0f;
        // Mode 0 is the plain game. Tests that need the sandbox set 1, those that need the
        // creative mode set 2, and this line undoes what an earlier test left.
        GameGlobal.NewGameMode = 0;
        HoveredNotification = HoveredNotificationObjects{};
    }
    // Runs after the test body has ended, when the body's local buildings, fields and pens are
    // already destroyed. The selections and hovered objects may still point at them, so they are
    // set to null here before the base class tears the game down.
    void TearDown() override
    {
        HideTooltipPanel();
        QEngine->HintRequest = HintRequestRecord{};
        HoveredNotification = HoveredNotificationObjects{};
        CMVPlayer& p = GameGlobal.Player;
        p.SelectedBuilding = nullptr;
        p.SelectedFarm = nullptr;
        p.SelectedOrchard = nullptr;
        p.SelectedAnimalPen = nullptr;
        BuildingCatalogue.HoveredBuilding = nullptr;
        // Drops the pointers without deleting, since tests may put objects of their own into these
        // lists, such as the elements of a vector. A test that fills a list with new has to delete
        // the objects itself.
        GameGlobal.Buildings.ClearPointers();
        GameGlobal.Villagers.Humans.ClearPointers();
        // The counterpart of the InitGlobalBonusManager call in SetUp. It comes before the base
        // class's TearDown, in the reverse order of the setup.
        ReleaseGlobalBonusManager(&GameGlobal.Player.GlobalBonuses);
        NewGameFixture::TearDown();
    }
    // Files a hint request as a control would, runs one tooltip update and returns the lines then
    // shown. An empty result means that the kind gives no tooltip for this id or for the present
    // state. With a text the request is made from the text, and the id is written into the record
    // afterwards, because SetHintWithText takes none.
    static Lines Hover(int32_t kind, int32_t id, const wChar* text = nullptr)
    {
        // The state is reset before every request, so a call does not depend on the one before it.
        // Several tests change an object and hover the same kind and id again, expecting the new
        // lines.
        ResetTooltipState();
        QEngine->HintRequest = HintRequestRecord{};
        if (text) {
            SetHintWithText(QEngine, kind, text);
            QEngine->HintRequest.Item = id;
        } else {
            SetHintWithId(QEngine, kind, id);
        }
        UpdateTooltipPanel();
        return ShownTooltipLines();
    }
    static Lines HoverOver(CGuiPanel* panel, const CGuiBaseObject* control) { return HoverTooltip(panel, control); }
    // Compares whole lines, colour tags and glyphs included. A line that merely contains the text
    // does not count.
    static bool Has(const Lines& lines, const std::wstring& text)
    {
        for (const std::wstring& l : lines) {
            if (l == text) {
                return true;
            }
        }
        return false;
    }
    // Joins the lines for failure messages. Each wide character is cut down to a char, so glyph
    // codes such as 2443 come out garbled here; comparisons use the wide lines themselves.
    static std::string Dump(const Lines& lines)
    {
        std::string out;
        for (const std::wstring& l : lines) {
            out += std::string(l.begin(), l.end()) + " | ";
        }
        return out;
    }
    // Column 6 of table 34 holds the resource's glyph as a character code, which becomes a string
    // of one character to be put in front of an expected line.
    static std::wstring G(int32_t resource) { return std::wstring(1, (wChar)QueryFieldInt(34, resource, 6)); }
    // Column 2 holds a key of the text list, not the name itself, hence the detour through Text.
    static std::wstring Res(int32_t resource) { return Text(QueryFieldString(34, resource, 2)); }
    static float BoxWidth() { return TooltipBox()->GetSize().x; }
    static void SetStock(int32_t resource, float amount) { GameGlobal.Player.Resources.GetStock(resource)->Quantity = amount; }
};

// The width rule measures the text in the font of the tooltip panel's first label (font 0
// in the data tree; the box's own lines are drawn in font 3): a text just over the
// threshold in that font takes the fixed, centred width, one just under it grows the box
// to the text, also where another font would measure it on the other side.
TEST_F(TooltipKinds, TheWidthRuleMeasuresInTheFontOfTheTooltipPanelsFirstLabel)
{
    CGuiPanel* tip = Panel(TOOLTIP_PANEL);
    ASSERT_NE(nullptr, tip);
    ASSERT_GT(tip->Label.ElementNum(), 0u);
    int32_t labelFont = -1;
    {
        // The text table is shared, so its entry is read under the mutex. The font id is copied
        // out and the lock is given back at the end of the block; the entry pointer is not used
        // after that.
        std::lock_guard<std::mutex> lock(GuiTextTableMutex);
        const GuiTextEntry* entry = GetTextEntry(tip->Label[0]->TextId());
        ASSERT_NE(nullptr, entry);
        labelFont = entry->FontId;
    }
    // The rest of the test sets font 0 against font 1. Were the label drawn in font 1, both
    // measures would be the same and the test would prove nothing.
    ASSERT_EQ(0, labelFont) << "the tooltip panel's first label is drawn in another font";
    const GuiFont* font = GetFont(labelFont);
    const GuiFont* other = GetFont(1);
    ASSERT_NE(nullptr, font);
    ASSERT_NE(nullptr, other);
    // Kind 31 (threshold 400, width 330) over its plain hover text; kind 32 (the same rule)
    // over a key of the text list.
    const wChar* const key = L"TEST_WIDTH_RULE_TEXT";
    for (int32_t kind : { 31, 32 }) {
        // The shortest texts of a letter whose two measures fall on either side of 400.
        std::wstring straddling;
        // Tries up to 119 repeats of one letter after the other. Once a text is found the inner
        // condition fails at once, so the remaining letters are passed over without overwriting
        // it.
        for (const wChar letter : { L'a', L'm', L'i', L'W' }) {
            for (size_t n = 1; n < 120 && straddling.empty(); n++) {
                const std::wstring text(n, letter);
                // Two booleans compared with != differ when exactly one font reaches 400, for
                // example 405 wide in font 0 and 390 in font 1.
                if ((LenText(font, text.c_str()) >= 400.0f) != (LenText(other, text.c_str()) >= 400.0f)) {
                    straddling = text;
                }
            }
        }
        ASSERT_FALSE(straddling.empty()) << "fonts 0 and 1 measure every text alike: no text tells them apart";
        // Half and double the length give texts further from the threshold. With 50 letters found
        // these are 25 and 100; with 80 they are 40 and 127, the cap. The cap still lies above the
        // longest text the search can find, 119 letters.
        const std::wstring shorter(straddling.size() / 2, straddling[0]);
        const std::wstring longer(std::min<size_t>(straddling.size() * 2, 127), straddling[0]);
        for (const std::wstring& text : { straddling, shorter, longer }) {
            const float measured = LenText(font, text.c_str());
            // Kind 32 is handed the key and looks the text up, so the key is given the current
            // text before each hover. Kind 31 gets the text directly.
            if (kind == 32) {
                AddTextToList(&MainTextList, key, text.c_str());
            }
            const Lines lines = Hover(kind, 0, kind == 32 ? key : text.c_str());
            ASSERT_EQ(1u, lines.size()) << kind;
            EXPECT_EQ(text, lines[0]) << kind;
            // The expected side is taken from the measure in the label's font and not written down
            // per text, so the test holds whichever of the two fonts is the wider one.
            if (measured >= 400.0f) {
                EXPECT_FLOAT_EQ(330.0f, BoxWidth()) << "kind " << kind << ", " << text.size() << " letters " << measured
                                                    << " wide in the label's font";
            } else {
                EXPECT_NE(330.0f, BoxWidth()) << "kind " << kind << ": a text " << measured << " wide took the fixed width";
            }
        }
    }
}

// A construction site lists its materials: coins by the amount needed, other resources as
// delivered/needed, red while less has come; the state's message follows, a paused site says
// so first. A field under construction takes the field's title and materials.
TEST_F(TooltipKinds, AConstructionSiteShowsItsMaterialsAndItsState)
{
    CMVOrvaneProductionBuilding site;
    site.BuildingType = 15;
    // Three cases in one site. The coins show just the 50 needed although none are delivered, 10
    // of 10 counts as complete, and 9 of 10 is one short and turns red.
    const struct { int32_t Resource, Needed, Delivered; } items[] = { { 0, 50, 0 }, { 1, 10, 10 }, { 2, 10, 9 } };
    for (const auto& i : items) {
        BuildingItem* item = site.BuildingItems.AddNew();
        item->ResourceKind = i.Resource;
        item->Required = i.Needed;
        item->Delivered = i.Delivered;
    }
    HoveredNotification.Building = &site;
    // State 7 has no message, so its tooltip ends after five lines: the title, the heading and the
    // three materials. The other states add a sixth.
    const struct { int32_t State; const wChar* Message; } states[] = {
        { 1, L"CAP_CleaningLand" }, { 4, L"CAP_WaitForResources" }, { 6, L"CAP_WaitForBuilder" }, { 7, nullptr },
    };
    for (const auto& s : states) {
        site.BuildingState = s.State;
        const Lines lines = Hover(5, 0);
        // An assertion that stops the test, because the checks below index up to lines[4].
        ASSERT_GE(lines.size(), 5u) << Dump(lines);
        EXPECT_EQ(Text(QueryFieldString(32, 15, 2)), lines[0]);
        EXPECT_EQ(Text(L"CAP_ResourcesNeeded"), lines[1]);
        EXPECT_EQ(G(0) + Res(0) + L" 50", lines[2]);
        EXPECT_EQ(G(1) + Res(1) + L" 10/10", lines[3]) << "all delivered: the normal format";
        EXPECT_EQ(G(2) + L"<CFF1919FF>" + Res(2) + L" 9/10<C>", lines[4]) << "one short: the red format";
        EXPECT_EQ(s.Message ? 6u : 5u, lines.size()) << s.State;
        if (s.Message) {
            EXPECT_EQ(Text(s.Message), lines[5]);
        }
    }
    // Both flags are set to show which one wins. The message stands at index 1, right after the
    // title and ahead of the materials; once the pause is lifted, the priority message takes the
    // same place.
    site.Paused = 1;
    site.Priority = 1;
    EXPECT_EQ(Text(L"CAP_BuildPaused"), Hover(5, 0)[1]) << "paused before priority";
    site.Paused = 0;
    EXPECT_EQ(Text(L"CAP_BuildrPriority"), Hover(5, 0)[1]);
    site.Kind = 3;                             // not a production building
    EXPECT_TRUE(Hover(5, 0).empty());

    // The building is taken away before the field is set, so that the next hover has just the
    // field to describe.
    HoveredNotification.Building = nullptr;
    CMVOrvaneFarm field;
    FieldBuildCost* cost = field.BuildCosts.AddNew();
    cost->ResourceKind = 1;
    cost->Needed = 8;
    cost->Delivered = 3;
    field.Stage = 2;
    HoveredNotification.Field = &field;
    Lines lines = Hover(5, 1);
    EXPECT_EQ((Lines{ Text(L"HINT_CropField"), Text(L"CAP_ResourcesNeeded"), G(1) + Res(1) + L" 3/8", Text(L"CAP_CleaningLand") }),
              lines);
    // Stage 2 ended with the land clearing message. In stage 4 that message must be gone while the
    // materials are still listed as data of the field.
    field.Stage = 4;
    EXPECT_FALSE(Has(Hover(5, 2), Text(L"CAP_CleaningLand")));
    // The cost entry came from AddNew, so it is deleted here, unlike the objects of the stack,
    // whose pointers are merely dropped.
    field.BuildCosts.DeleteAllPointers();
}

// A farm's status: the choice still to make, the materials still missing in red, then the
// missing farmer or the season; a pen is titled as a pen.
TEST_F(TooltipKinds, AFarmStatusShowsWhatTheFarmWaitsFor)
{
    CMVOrvaneFarm field;
    FieldBuildCost* cost = field.BuildCosts.AddNew();
    cost->ResourceKind = 0;
    cost->Needed = 40;
    HoveredNotification.Field = &field;
    // In stage 4 no crop has been chosen yet, so the line asking for the seed stands between the
    // title and the list of materials.
    field.Stage = 4;
    Lines lines = Hover(18, 0);
    EXPECT_EQ((Lines{ Text(L"HINT_CropField"), Text(L"HINT_SelectSemen"), Text(L"CAP_ResourcesNeeded"),
                      G(0) + L"<CFF3333FF>" + Res(0) + L" 40<C>" }),
              lines);
    // Row 0 is a valid choice of crop, so setting it answers the question for the seed. In stage 7
    // three lines are left: the cost entry is still in the field's list but no longer shows.
    field.WantedCropSort = 0;
    field.Stage = 7;
    lines = Hover(18, 1);
    ASSERT_EQ(3u, lines.size()) << Dump(lines);
    EXPECT_NE(std::wstring::npos, lines[1].find(Text(QueryFieldString(31, GetFieldIdByColumn(31, 1, L"Farmer"), 2))))
        << "the farmer is named in the no-worker line";
    EXPECT_EQ(Text(L"HINT_WaitingSeedtime"), lines[2]);
    CMVOrvaneHuman farmer;
    // With a worker in the list and stage 8, the line that names the missing farmer and the one
    // about the season give way to a single line about waiting for the worker.
    field.Workers.Add(&farmer);
    field.Stage = 8;
    EXPECT_EQ((Lines{ Text(L"HINT_CropField"), Text(L"HINT_WaitForWorker") }), Hover(18, 2));
    // The farmer is a local object, so his pointer is dropped from the field before either of them
    // is destroyed.
    field.Workers.ClearPointers();
    field.BuildCosts.DeleteAllPointers();

    // Kind 18 serves fields and pens alike. The field is cleared so that the title can come from
    // nothing but the pen.
    HoveredNotification.Field = nullptr;
    CMVOrvaneAnimalPen pen;
    pen.Stage = 6;
    HoveredNotification.Pen = &pen;
    lines = Hover(18, 3);
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(Text(L"HINT_FarmPen"), lines[0]);
    EXPECT_EQ(Text(L"CAP_ChooseAnimals"), lines[1]);
}

// The pen window's herd, its change and its prices (table 69: a hen costs 10 young, 20 grown).
TEST_F(TooltipKinds, ThePenShowsItsHerdAndItsPrices)
{
    // Kind 22 reads the player's selected pen. With none selected it gives no lines.
    EXPECT_TRUE(Hover(22, -10).empty()) << "no pen window open";
    CMVOrvaneAnimalPen pen;
    pen.AnimalSort = 0;
    pen.Capacity = 12;
    CMVOrvaneDomesticAnimal a, b;
    pen.Animals.Add(&a);
    pen.Animals.Add(&b);
    GameGlobal.Player.SelectedAnimalPen = &pen;
    // The id picks the part of the window: -10 is the herd and -100 the button that changes the
    // animals. An id such as 3, which is neither, gives no tooltip.
    const Lines herd = Hover(22, -10);
    const std::wstring caption = L"<CFFFFD6FF>";
    EXPECT_EQ((Lines{ Text(L"HINT_FarmPen"), caption + Text(L"CAP_CurrentAnimals") + L":<C> " + Text(L"ANIMAL_HEN"),
                      caption + Text(L"CAP_AnimalsNo") + L":<C> 2", caption + Text(L"CAP_MaxAnimals") + L":<C> 12" }),
              herd);
    EXPECT_FLOAT_EQ(420.0f, BoxWidth());
    EXPECT_EQ((Lines{ Text(L"HINT_ChangeAnimals") }), Hover(22, -100));
    EXPECT_TRUE(Hover(22, 3).empty());
    // For the prices id 0 stands for the young animal and id 1 for the grown one. The price is
    // looked for anywhere in the line, so its wording is left open.
    const Lines young = Hover(23, 0), grown = Hover(23, 1);
    ASSERT_EQ(1u, young.size());
    EXPECT_NE(std::wstring::npos, young[0].find(L"10")) << Dump(young);
    ASSERT_EQ(1u, grown.size());
    EXPECT_NE(std::wstring::npos, grown[0].find(L"20")) << Dump(grown);
    pen.Animals.ClearPointers();
}

// Missing upkeep by its reasons; without reason 4 the worker line shows while fewer than a
// quarter of the adults (rounded up) work.
TEST_F(TooltipKinds, MissingUpkeepNamesItsReasons)
{
    CMVOrvaneProductionBuilding workplace;
    // The vector gets its full size at once and does not grow later, so the addresses handed to
    // the villager list stay valid throughout the test.
    std::vector<CMVOrvaneHuman> people(25);
    GameGlobal.Player.AdultCount = 100;
    // The reasons are bits: 1 for coins, 2 for resources, 4 for resources that are not coming. A
    // quarter of 100 adults is 25, so 24 at work bring the worker line and 25 do not. With bit 4
    // set the line stays away even though nobody works, and the unknown bit 0x100 changes nothing.
    const struct { int32_t Reasons, Working; std::vector<const wChar*> Keys; } cases[] = {
        { 1 | 2, 25, { L"HINT_NoUpkeep", L"HINT_NoUpkeepReasonCoin", L"HINT_NoUpkeepReasonRes" } },
        { 4, 0, { L"HINT_NoUpkeep", L"HINT_NoUpkeepReasonResNotComing" } },
        { 0, 24, { L"HINT_NoUpkeep", L"HINT_NoUpkeepReasonWor" } },
        { 0, 25, { L"HINT_NoUpkeep" } },
        { 0x100 | 1, 25, { L"HINT_NoUpkeep", L"HINT_NoUpkeepReasonCoin" } },
    };
    for (const auto& c : cases) {
        GameGlobal.Villagers.Humans.ClearPointers();
        for (int32_t i = 0; i < 25; i++) {
            // A villager counts as working when he has a workplace, so the first c.Working
            // villagers get one and the others get null.
            people[(size_t)i].WorkBuilding = i < c.Working ? &workplace : nullptr;
            GameGlobal.Villagers.Humans.Add(&people[(size_t)i]);
        }
        Lines expected;
        for (const wChar* key : c.Keys) {
            expected.push_back(Text(key));
        }
        EXPECT_EQ(expected, Hover(35, c.Reasons)) << "reasons " << c.Reasons << " working " << c.Working;
    }
    // The people belong to the local vector. The list lets go of them before the vector is
    // destroyed.
    GameGlobal.Villagers.Humans.ClearPointers();
    GameGlobal.Player.AdultCount = 0;
}

// Each pest by its object; the bees' effect on an orchard in whole percent with its sign.
TEST_F(TooltipKinds, APestShowsItsObjectAndItsWarning)
{
    CMVOrvaneFarm field;
    CMVOrvaneOrchard orchard;
    CMVOrvaneAnimalPen pen;
    CMVOrvaneProductionBuilding hive;
    orchard.BeesYieldFactor = 1.25f;
    // The second column picks the object that is hovered: 0 the field, 1 the orchard, 2 the pen, 3
    // the hive. A pest whose object does not fit, and the unknown id 7, give an empty tooltip
    // rather than a title without a warning.
    const struct { int32_t Id; int Object; std::vector<const wChar*> Keys; } cases[] = {
        { 0, 0, { L"HINT_CropField", L"CAP_FieldPest", L"NOT_FieldPest" } },
        { 1, 0, { L"HINT_CropField", L"EV_Locusts_title", L"EV_Locusts_text" } },
        { 2, 0, { L"HINT_CropField", L"HINT_AnimalsDestroyCrops" } },
        { 3, 1, { L"HINT_Orchard", L"CAP_OrchardPest", L"NOT_OrchardPest" } },
        { 5, 2, { L"HINT_FarmPen", L"CAP_RanchPest", L"NOT_RanchPest" } },
        { 6, 3, { L"EV_Bees_title", L"EV_Bees_text" } },
        { 0, 1, {} },                          // a field's pest over an orchard notification
        { 7, 0, {} },
    };
    for (const auto& c : cases) {
        // Clears the whole record first, so that no object of the previous case is still set
        // beside the new one.
        HoveredNotification = HoveredNotificationObjects{};
        HoveredNotification.Field = c.Object == 0 ? &field : nullptr;
        HoveredNotification.Orchard = c.Object == 1 ? &orchard : nullptr;
        HoveredNotification.Pen = c.Object == 2 ? &pen : nullptr;
        HoveredNotification.Building = c.Object == 3 ? &hive : nullptr;
        Lines expected;
        for (const wChar* key : c.Keys) {
            expected.push_back(Text(key));
        }
        EXPECT_EQ(expected, Hover(53, c.Id)) << "pest " << c.Id << " object " << c.Object;
    }
    HoveredNotification = HoveredNotificationObjects{};
    HoveredNotification.Orchard = &orchard;
    // The factor's distance from 1 in percent: 1.25 gives 25 and 0.8 gives -20. The gain carries
    // no plus sign, as the search below wants a blank on both sides of the number, so "+25" or
    // "25%" would not match.
    for (const auto& bees : { std::make_pair(1.25f, L"25"), std::make_pair(0.8f, L"-20") }) {
        orchard.BeesYieldFactor = bees.first;
        const Lines lines = Hover(53, 4);
        ASSERT_EQ(3u, lines.size());
        EXPECT_NE(std::wstring::npos, lines[2].find(std::wstring(L" ") + bees.second + L" ")) << Dump(lines);
    }
    EXPECT_FLOAT_EQ(360.0f, BoxWidth());
}

// The pest buttons show what the cure costs (at least 100 coins), red when the coins lack.
TEST_F(TooltipKinds, APestButtonShowsTheCureItCharges)
{
    CMVOrvaneFarm field;
    // Kind 60 works on the selected farm and kind 59 on the selected pen, both chosen through the
    // player and not through the hovered notification.
    GameGlobal.Player.SelectedFarm = &field;
    const int32_t cost = GetPestControlCost(&field);
    EXPECT_EQ(100, cost) << "a field without a crop";
    EXPECT_EQ((Lines{ Text(L"CAP_PestExtermination"), Text(L"CAP_Cost"), G(0) + Res(0) + L" 100" }), Hover(60, 0));
    // One coin below the cost of 100. The red tag encloses the number alone here, while the
    // resource's glyph and name keep their normal colour.
    SetStock(0, 99.0f);
    EXPECT_EQ(G(0) + Res(0) + L" <CFF3333FF>100<C>", Hover(60, 1).back());
    EXPECT_TRUE(Hover(59, 0).empty()) << "no pen window open";
    CMVOrvaneAnimalPen pen;
    GameGlobal.Player.SelectedAnimalPen = &pen;
    EXPECT_EQ(G(0) + Res(0) + L" <CFF3333FF>100<C>", Hover(59, 1).back());
}

// A pen's yield line: the per-animal products with the kill yield merged in, halved by a
// pest; the yearly line counts only the grown animals.
TEST_F(TooltipKinds, APenYieldCountsGrownAnimalsAndHalvesWithAPest)
{
    FieldBuildingTemplate t;
    PenProductionLine* line = t.PenProductionLines.AddNew();
    // Resource 3 comes from both lists and is merged into 3 + 1 = 4 an animal. Resource 4 comes
    // from the kill list alone with 2. The merged list thus has two entries, which the ids 0 and 1
    // address.
    const struct { CContainer<FloatResourceAmount>* List; int32_t Resource; float Amount; } products[] = {
        { &line->ProductionPerAnimal, 3, 3.0f }, { &line->ProductionOnKill, 3, 1.0f }, { &line->ProductionOnKill, 4, 2.0f },
    };
    for (const auto& p : products) {
        FloatResourceAmount* e = p.List->AddNew();
        e->ResourceId = p.Resource;
        e->Amount = p.Amount;
    }
    CMVOrvaneAnimalPen pen;
    pen.AnimalSort = 0;                        // hens: grown at 6 months
    pen.AnimalTemplate = &t;
    pen.Fertility = 100.0f;
    CMVOrvaneDomesticAnimal animals[3];
    // Six months is exactly the age at which a hen is grown, and it counts. With the ages 6, 20
    // and 5 there are two grown animals.
    animals[0].Age = 6.0f;
    animals[1].Age = 20.0f;
    animals[2].Age = 5.0f;
    for (auto& a : animals) {
        pen.Animals.Add(&a);
    }
    GameGlobal.Player.SelectedAnimalPen = &pen;
    const std::wstring perYear = Text(L"perYear"), perAnimal = Text(L"perAnimal");
    // Traced without a pest: 4 an animal times 2 grown animals is 8 a year. With a pest the 4
    // becomes 2 and the year 4; the second product goes from 2 to 1 an animal, which is 2 a year.
    const struct { uint8_t Pest; int32_t Id, Resource, Yearly, Each; } cases[] = {
        { 0, 0, 3, 8, 4 },                     // 3 + 1 merged, two grown animals
        { 1, 0, 3, 4, 2 },
        { 1, 1, 4, 2, 1 },                     // 2 x 0.5 = 1 an animal
    };
    for (const auto& c : cases) {
        pen.PestAttack = c.Pest;
        const Lines lines = Hover(30, c.Id);
        const std::wstring name = G(c.Resource) + L" " + Res(c.Resource) + L" ";
        EXPECT_EQ((Lines{ name + std::to_wstring(c.Yearly) + L" " + perYear, name + std::to_wstring(c.Each) + L" " + perAnimal }), lines)
            << "pest " << (int)c.Pest << " id " << c.Id;
    }
    EXPECT_TRUE(Hover(30, 2).empty()) << "two products only";
    pen.Animals.ClearPointers();
}

// A field's yield line: the farming's estimate, 1.15 times with a working well in reach,
// halved by a pest; its upkeep line by the field's tiles.
TEST_F(TooltipKinds, AFieldsYieldLineCountsTheWellAndThePest)
{
    // The table of service callbacks is global. The copy is put back at the end of the test, which
    // uses no assertion that could return before that line.
    FarmServices saved = FarmServicesTable;
    // The crop is appended to the game's own templates, so its index is the count less one. The
    // same last element is removed again at the end, which leaves the other crops at their
    // indices.
    CropTemplate* crop = GameGlobal.CropTemplates.AddNew();
    ResourceAmount* harvest = crop->ProductionPerTile.AddNew();
    harvest->ResourceId = 8;
    harvest->Amount = 2;
    ResourceAmount* seed = crop->UpkeepPerTile.AddNew();
    seed->ResourceId = 8;
    seed->Amount = 1;
    CMVOrvaneFarm field;
    field.SizeX = 10;
    field.SizeZ = 10;
    field.Fertility = 100.0f;
    field.CropSort = (int32_t)GameGlobal.CropTemplates.ElementNum() - 1;
    GameGlobal.Player.SelectedFarm = &field;
    // The lambda below has no capture, so the flag it reads must have static storage. The loop
    // switches the well on and off through it.
    static bool well = false;
    // Answers yes for the key of the irrigation well alone, so that no other building in reach can
    // change the yield.
    FarmServicesTable.HasActiveBuilding = [](const wChar* key, const CMVOrvaneFarm*) { return well && wcscmp(key, L"IrrigationWell") == 0; };
    const std::wstring name = G(8) + L" " + Res(8) + L" ", perYear = L" " + Text(L"perYear");
    // The field has 10 x 10 = 100 tiles with 2 each, which is 200 a year. The well makes it 200 x
    // 1.15 = 230, and a pest without a well leaves 200 / 2 = 100.
    const struct { bool Well; uint8_t Pest; int32_t Yield; } cases[] = { { false, 0, 200 }, { true, 0, 230 }, { false, 1, 100 } };
    for (const auto& c : cases) {
        well = c.Well;
        field.PestAttack = c.Pest;
        EXPECT_EQ((Lines{ name + std::to_wstring(c.Yield) + perYear }), Hover(30, 0)) << "well " << c.Well << " pest " << (int)c.Pest;
    }
    // The upkeep is 1 for each of the 100 tiles. The pest of the last case is still on the field,
    // so this also shows that a pest does not halve the upkeep.
    EXPECT_EQ((Lines{ name + L"100" + perYear }), Hover(29, 0));
    EXPECT_TRUE(Hover(30, 1).empty());
    GameGlobal.CropTemplates.DeleteElementOrder(GameGlobal.CropTemplates.ElementNum() - 1);
    FarmServicesTable = saved;
}

// A building's upkeep and yield lines: the yield's amounts times its factor.
TEST_F(TooltipKinds, ABuildingsLinesShowTheYearAndTheWorker)
{
    CMVOrvaneProductionBuilding b;
    UpkeepEntry* upkeep = b.UpkeepEntries.AddNew();
    upkeep->Resource = 1;
    upkeep->YearlyCurrent = 12;
    upkeep->YearlyPerWorker = 4;
    ProductionEntry* yield = b.ProductionEntries.AddNew();
    yield->Resource = 2;
    yield->YearlyCurrent = 40;
    yield->YearlyPerWorker = 20;
    // The factor applies to both figures of the yield: 40 x 1.5 = 60 a year and 20 x 1.5 = 30 a
    // worker. The upkeep entry above has no such factor and shows its 12 and 4 as they are.
    yield->YieldFactor = 1.5f;
    GameGlobal.Player.SelectedBuilding = &b;
    const std::wstring perYear = Text(L"perYear"), perWorker = Text(L"perWorker");
    EXPECT_EQ((Lines{ G(1) + L" " + Res(1) + L" 12 " + perYear, G(1) + L" " + Res(1) + L" 4 " + perWorker + L" " + perYear }),
              Hover(29, 0));
    EXPECT_EQ((Lines{ G(2) + L" " + Res(2) + L" 60 " + perYear, G(2) + L" " + Res(2) + L" 30 " + perWorker + L" " + perYear }),
              Hover(30, 0));
    // The id is the index into the building's entries. With a single upkeep entry, id 1 lies past
    // the end and gives nothing.
    EXPECT_TRUE(Hover(29, 1).empty());
}

// A market's profit: a week's incomes over a year (x 51.428574, truncated).
TEST_F(TooltipKinds, AMarketShowsItsYearlyProfit)
{
    CMVOrvaneProductionBuilding market;
    market.BuildingType = 26;
    market.HouseTaxes = 1.0f;
    market.InmateTaxes = 2.0f;
    // The counts appear in brackets for information; the taxes are not multiplied by them.
    market.HousesServed = 3;
    market.AdultsServed = 7;
    GameGlobal.Player.SelectedBuilding = &market;
    const Lines lines = Hover(42, 0);
    const std::wstring coin = G(0), perYear = Text(L"perYear");
    // The house taxes give 1 x 51.428574 = 51 and the residents' 2 x 51.428574 = 102, both
    // truncated. The total is the sum of the two shown figures, 153; truncating 3 x 51.428574 =
    // 154.28 instead would show 154 and not add up for the player.
    EXPECT_EQ((Lines{ Text(L"CAP_Profit"), L"<CFFFFC1FF>" + Text(L"HINT_HousesNo") + L":<C> (3) " + coin + L" 51 " + perYear,
                      L"<CFFFFC1FF>" + Text(L"CAP_HouseResident") + L"<C> (7) " + coin + L" 102 " + perYear,
                      L"<CFFFFC1FF>" + Text(L"total") + L"<C> " + coin + L" 153 " + perYear }),
              lines);
    market.BuildingType = 25;
    EXPECT_TRUE(Hover(42, 1).empty()) << "only a market";
}

// The market's profit and the stock start at their own widths and grow with wider lines:
// before the mend the stock's box was only as wide as its lines (narrower than 380).
TEST_F(TooltipKinds, TheProfitAndStockTooltipsStartAtTheirWidths)
{
    CMVOrvaneProductionBuilding market;
    market.BuildingType = 26;
    GameGlobal.Player.SelectedBuilding = &market;
    // The widths are lower bounds, so the check is "at least". Lines that need more room may widen
    // the box without failing the test.
    const struct { int32_t Kind; float Width; } cases[] = { { 42, 320.0f }, { 50, 380.0f } };
    for (const auto& c : cases) {
        ASSERT_FALSE(Hover(c.Kind, 0).empty()) << c.Kind;
        EXPECT_GE(BoxWidth(), c.Width) << "kind " << c.Kind << ": never narrower than its width";
    }
}

// A resource group: its stock, in creative mode the glyph; last month's totals.
TEST_F(TooltipKinds, AResourceGroupShowsItsStockAndLastMonth)
{
    CMVOrvaneResources& stock = GameGlobal.Player.Resources;
    stock.InitCityResources();
    // Clears every kind the resources hold by their own count, as an amount left in any other
    // member of the group would be added to the sum.
    for (int32_t r = 0; r < stock.KindCount; r++) {
        stock.GetStock(r)->Quantity = 0.0f;
    }
    const int32_t material = GetFieldIdByColumn(35, 1, L"Material");
    // The sum below is right just if both resources belong to the group, so the grouping read from
    // the tables is checked first.
    ASSERT_EQ(material, stock.GetStock(1)->Category);
    ASSERT_EQ(material, stock.GetStock(2)->Category);
    // 3.6 and 7.6 are chosen to tell two ways of rounding apart: cutting each amount first gives 3
    // + 7 = 10, while cutting the sum of 11.2 would give 11.
    SetStock(1, 3.6f);
    SetStock(2, 7.6f);
    const std::wstring head = L"  " + Text(QueryFieldString(35, material, 2)) + L"  ";
    Lines lines = Hover(40, material);
    ASSERT_EQ(4u, lines.size()) << Dump(lines);
    EXPECT_EQ(head + L"10", lines[0]) << "3 and 7: each amount rounded down; a group without a glyph shows a blank";
    EXPECT_EQ(Text(L"HINT_LastMonth"), lines[1]);
    EXPECT_EQ(Text(L"HINT_MonthlyProduced") + L": <CFFFFEAFF>0<C>", lines[2]);
    // In the creative mode a glyph takes the place of the number, and the head of the line stays
    // the same.
    GameGlobal.NewGameMode = 2;
    EXPECT_EQ(head + std::wstring(1, (wChar)2473), Hover(40, material)[0]);
    EXPECT_TRUE(Hover(40, -1).empty());
}

// The population: the four counts, the dwellings and the classes.
TEST_F(TooltipKinds, ThePopulationCountsPeopleDwellingsAndClasses)
{
    CMVPlayer& p = GameGlobal.Player;
    p.AdultCount = 9;
    p.YoungCount = 4;
    p.ChildCount = 3;
    p.FamilyCount = 5;
    p.LaborerCount = 6;
    // House type 4 is the shelter. It does not count as a dwelling, so the three houses below give
    // a total of 2.
    CProductionBuildingTemplate cottage, shelter;
    cottage.HouseType = 1;
    shelter.HouseType = 4;
    CMVOrvaneProductionBuilding houses[3];
    CMVOrvaneHuman resident;
    houses[0].Template = &cottage;
    houses[1].Template = &cottage;
    houses[2].Template = &shelter;
    // One resident in the first cottage makes it the occupied one and leaves the second empty. The
    // shelter has nobody and must not turn up among the empty houses.
    houses[0].Inmates.Add(&resident);
    for (auto& h : houses) {
        p.Houses.Add(&h);
    }
    const Lines lines = Hover(26, 0);
    const std::wstring c = L"<CFFFFD6FF>";
    const Lines expected = { Text(L"HINT_Residents"),
                             c + Text(L"HINT_Adults") + L":<C> 9",
                             c + Text(L"HINT_Youngs") + L":<C> 4",
                             c + Text(L"HINT_Children") + L":<C> 3",
                             c + Text(L"HINT_Family") + L":<C> 5",
                             Text(L"HINT_HousesNo"),
                             c + Text(L"HINT_TotalHouse") + L":<C> 2",
                             c + Text(L"HINT_OccupiedHouse") + L":<C> 1",
                             c + Text(L"HINT_EmptyHouse") + L":<C> 1",
                             Text(L"class") };
    // Ten lines are compared as a block, and the four class lines follow at the indices 10 to 13.
    // Index 11, the second class, is the one that shows the 6 labourers.
    ASSERT_EQ(14u, lines.size()) << Dump(lines);
    EXPECT_EQ(expected, Lines(lines.begin(), lines.begin() + 10));
    EXPECT_EQ(std::wstring(1, (wChar)2444) + L" " + Text(QueryFieldString(53, 3, 2)) + L" 6", lines[11]);
    // The resident and the houses are locals. The lists let go of them here, as TearDown does not
    // empty the player's house list.
    houses[0].Inmates.ClearPointers();
    p.Houses.ClearPointers();
    p.AdultCount = p.YoungCount = p.ChildCount = p.FamilyCount = p.LaborerCount = 0;
}

// Tests the last value of a band and the first of the next, 33 and 34 then 66 and 67, as well as
// both ends of the scale. The function needs no game state, so the test does without the fixture.
TEST(HintPercentColorTest, ThreeBandsAtThirtyFourAndSixtySeven)
{
    const struct { int32_t Percent; qeFloat4 Colour; } cases[] = {
        { 0, { 0.957f, 0.431f, 0.353f, 1.0f } },  { 33, { 0.957f, 0.431f, 0.353f, 1.0f } },
        { 34, { 0.973f, 0.643f, 0.176f, 1.0f } }, { 66, { 0.973f, 0.643f, 0.176f, 1.0f } },
        { 67, { 1.0f, 1.0f, 0.84f, 1.0f } },      { 100, { 1.0f, 1.0f, 0.84f, 1.0f } },
    };
    for (const auto& c : cases) {
        const qeFloat4 colour = HintPercentColor(c.Percent);
        EXPECT_FLOAT_EQ(c.Colour.x, colour.x) << c.Percent;
        EXPECT_FLOAT_EQ(c.Colour.y, colour.y) << c.Percent;
        EXPECT_FLOAT_EQ(c.Colour.z, colour.z) << c.Percent;
        EXPECT_FLOAT_EQ(1.0f, colour.w);
    }
}

// The happiness table on the 72 labels: a class without people shows "--" in the body
// colour, values take the colour of their band, the creative mode shows 100 everywhere
// while the city column keeps the colour of its real value.
TEST_F(TooltipKinds, TheHappinessTablePlacesItsCellsOnTheTableLabels)
{
    CityServices saved = CityServicesTable;
    NeedsAverageRecord city;
    ClassNeedsAverageRecord classes[4];
    // 33, 34 and 67 lie at the edges of the colour bands, so a shift of a limit by one would show
    // in the cells checked below.
    city.Overall = 33;
    city.Values[0] = 67;
    // Just the second class gets people. The first keeps its default count and must show dashes
    // instead of a happiness of nobody.
    classes[1].Count = 4;
    classes[1].Overall = 34;
    classes[1].Values[0] = 90;
    // The table holds pointers to these local records, so it is put back at the end of the test.
    CityServicesTable.NeedsAverages = &city;
    CityServicesTable.ClassNeedsAverages = classes;
    // Finds a cell by its number in the label's name. In the cells checked here a row is six
    // labels long: the city stands at 5 and then 11, the second class at 7 and then 13.
    auto cell = [](int32_t label) { return Panel(TOOLTIP_PANEL)->GetLabel((L"LAB_ClassHint_" + std::to_wstring(label)).c_str()); };
    auto colour = [&](int32_t label) { return GetTextEntry(cell(label)->TextId())->Color; };
    Hover(34, 0);
    ASSERT_TRUE(IsPanelVisible(TOOLTIP_PANEL));
    EXPECT_EQ(std::wstring(1, (wChar)2443), cell(0)->GetText());
    EXPECT_EQ(std::wstring(L"33"), cell(5)->GetText()) << "row 0, the city's overall happiness";
    // One channel is enough to tell the band: y is 0.431 in the lowest and 0.643 in the middle
    // one, and z is 0.84 in the highest.
    EXPECT_FLOAT_EQ(0.431f, colour(5).y);
    EXPECT_EQ(std::wstring(L"--"), cell(6)->GetText()) << "the peasants: nobody";
    EXPECT_FLOAT_EQ(0.84f, colour(6).z);
    EXPECT_EQ(std::wstring(L"34"), cell(7)->GetText());
    EXPECT_FLOAT_EQ(0.643f, colour(7).y);
    EXPECT_EQ(std::wstring(L"67"), cell(11)->GetText()) << "row 1, issue 0 of the city";
    EXPECT_FLOAT_EQ(0.84f, colour(11).z);
    EXPECT_EQ(std::wstring(L"90"), cell(13)->GetText());
    EXPECT_TRUE(cell(69)->Visible);
    // Label 69 is the last one in use; the two after it have to be hidden, or they would show as
    // stray cells.
    EXPECT_FALSE(cell(70)->Visible);
    EXPECT_FALSE(cell(71)->Visible);
    GameGlobal.NewGameMode = 2;
    Hover(34, 1);
    EXPECT_EQ(std::wstring(L"100"), cell(5)->GetText());
    EXPECT_FLOAT_EQ(0.431f, colour(5).y) << "the city column keeps the colour of 33";
    // The class without people shows 100 too, so the creative mode takes precedence over the
    // dashes.
    EXPECT_EQ(std::wstring(L"100"), cell(6)->GetText());
    CityServicesTable = saved;
}

// Kind 56 is a house's problem and kind 57 a citizen's, with the id naming the problem. For a
// house, id 0 also depends on the hovered building: a shelter gets its own text, and any other
// case, with no building hovered as well, the one for a bad house. The ids 4 and 6, past the known
// problems, give no tooltip.
TEST_F(TooltipKinds, HouseAndCitizenProblemsByTheirId)
{
    CMVOrvaneProductionBuilding shelter;
    // Building type 0 is what makes the hovered building a shelter for the house's problem 0.
    shelter.BuildingType = 0;
    const struct { int32_t Kind, Id; bool Shelter; const wChar* Key; } cases[] = {
        { 56, 0, true, L"HINT_HousingInShelter" }, { 56, 0, false, L"HINT_BadHouse" },     { 56, 1, false, L"HINT_HungerInHouse" },
        { 56, 3, false, L"HINT_DamagedHouse" },    { 56, 4, false, nullptr },              { 57, 0, false, L"HINT_CitizenHomeless" },
        { 57, 5, false, L"HINT_CitizenHousingInShelter" }, { 57, 6, false, nullptr },
    };
    for (const auto& c : cases) {
        HoveredNotification.Building = c.Shelter ? &shelter : nullptr;
        EXPECT_EQ(c.Key ? Lines{ Text(c.Key) } : Lines{}, Hover(c.Kind, c.Id)) << c.Kind << " " << c.Id;
    }
}

// A research node: its costs against the stock, the duration shortened by the drafting bonus
// (0.25 of 10 days leaves 7), or "researched".
TEST_F(TooltipKinds, AResearchNodeShowsItsCostsAndDays)
{
    ResearchManager& research = GameGlobal.Research;
    ResearchRecord* r = research.Researches.AddNew();
    // The row leads to the description: column 3 of table 64 in row 0 holds the text key that the
    // width check at the end of the test overwrites.
    r->Row = 0;
    copywchar(L"GatheringHall", RESEARCH_KEY_UNITS, r->Key);
    copywchar(L"Gathering hall", RESEARCH_NAME_UNITS, r->Caption);
    r->Time = 10.0f;
    ResearchCost* cost = r->Costs.AddNew();
    cost->Resource = 1;
    cost->Amount = 10;
    // 4 in stock against a cost of 10, so the cost line is expected in red.
    SetStock(1, 4.0f);
    const int32_t drafting = GetGlobalBonusIndex(&GameGlobal.Player.GlobalBonuses, L"RESEARCH_DRAFTING");
    ASSERT_GE(drafting, 0);
    // The bonus is written straight into the manager's totals, without a decree behind it. The
    // duration becomes 10 x (1 - 0.25) = 7.5 days, shown as 7.
    GameGlobal.Player.GlobalBonuses.TotalList[(uint32_t)drafting]->Value = 0.25f;
    const int32_t index = (int32_t)research.Researches.ElementNum() - 1;
    Lines lines = Hover(19, index);
    ASSERT_GE(lines.size(), 6u) << Dump(lines);
    EXPECT_EQ(L"Gathering hall", lines[0]);
    EXPECT_TRUE(Has(lines, G(1) + L" <CFF3333FF>" + Res(1) + L" 10<C>"));
    EXPECT_TRUE(Has(lines, L"7 " + Text(L"HINT_Days")));
    // Once the research is done, its duration gives way to the researched line.
    r->Done = 1;
    lines = Hover(19, index);
    EXPECT_TRUE(Has(lines, Text(L"HINT_Researched")));
    EXPECT_FALSE(Has(lines, Text(L"HINT_ResearchDuration")));
    GameGlobal.NewGameMode = 1;
    EXPECT_EQ(Text(L"HINT_ResearchStory"), Hover(19, index).back()) << "the sandbox's gathering hall before the first quest";
    EXPECT_TRUE(Hover(19, index + 1).empty());
    // The box has two widths, chosen by the length of the description: up to 128 characters it
    // takes 320, from 129 on 480.
    for (const auto& c : { std::make_pair(128, 320.0f), std::make_pair(129, 480.0f) }) {
        AddTextToList(&MainTextList, QueryFieldString(64, 0, 3), std::wstring((size_t)c.first, L'a').c_str());
        Hover(19, index);
        EXPECT_FLOAT_EQ(c.second, BoxWidth()) << "a description of " << c.first << " characters";
    }
    // Removes the record that was appended to the game's own list, so the nodes before it keep
    // their indices.
    research.Researches.DeleteElementOrder((uint32_t)index);
}

// A decree: its group, its bonuses by the value types of table 58, its influence cost (red
// one point above the free points), its coins a year and whether research unlocked it.
TEST_F(TooltipKinds, ADecreeShowsItsBonusesAndCosts)
{
    SocialPolicyManager& policies = GameGlobal.SocialPolicies;
    PolicyLevel level;
    copywchar(L"POL_Test", POLICY_NAME_UNITS, level.Keyname);
    copywchar(Text(L"POL_TITHE_1").c_str(), POLICY_NAME_UNITS, level.Name);   // the loader keeps the level's text
    level.Group = 1;
    level.InfluenceCost = 5.0f;
    level.CostPerWeek = 1.5f;
    // The bonus's value type decides its format, not the size of the number. 0.05 shows as a
    // percentage, 0.5 with two decimals and a plain 1.0 without a value. The immigrants appear
    // twice to show that 2.0 loses its decimals while 2.5 keeps one.
    const struct { const wChar* Key; float Value; std::wstring Shown; } bonuses[] = {
        { L"MARKET_INCOME", 0.05f, L" +5%" }, { L"RESEARCH_DRAFTING", -0.1f, L" -10%" }, { L"ICE_FISHING", 1.0f, L"" },
        { L"IMMIGRANTS", 2.0f, L" +2" },      { L"IMMIGRANTS", 2.5f, L" +2.5" },         { L"WINDMILL_WIND", 0.5f, L" 0.50" },
    };
    for (const auto& b : bonuses) {
        PolicyBonus* bonus = level.Bonuses.AddNew();
        copywchar(b.Key, POLICY_NAME_UNITS, bonus->Name);
        bonus->Value = b.Value;
    }
    // The level is a local object in the game's list, so the list is emptied at the end with
    // ClearPointers and not by deleting.
    policies.OfferedLevels.Add(&level);
    const int32_t id = (int32_t)policies.OfferedLevels.ElementNum() - 1;
    // The free points equal the cost of 5 exactly, which is still affordable. Lowering them to 4
    // further down turns the line red.
    GameGlobal.Player.InfluencePointMax = 5.0f;
    const std::wstring influence = Text(L"influence") + L" " + std::wstring(1, (wChar)2418) + L" 5";
    Lines lines = Hover(21, id);
    EXPECT_EQ(Text(L"POL_TITHE_1"), lines[0]);
    EXPECT_EQ(Text(L"PG_Economy"), lines[1]);
    for (const auto& b : bonuses) {
        const std::wstring expected = Text(QueryFieldStringByKeyname(58, b.Key, 2)) + b.Shown;
        EXPECT_TRUE(Has(lines, expected)) << std::string(expected.begin(), expected.end()) << " in " << Dump(lines);
    }
    EXPECT_TRUE(Has(lines, influence)) << "a cost equal to the free points";
    // The weekly cost is taken 52 times: 1.5 x 52 = 78 coins a year.
    EXPECT_TRUE(Has(lines, G(0) + L" " + Res(0) + L" 78 " + Text(L"perYear"))) << "1.5 a week";
    EXPECT_EQ(Text(L"HINT_NotResearched"), lines.back());
    GameGlobal.Player.InfluencePointMax = 4.0f;
    // An unlocked decree is recognised by its key name, which has to match the level's Keyname and
    // not its shown name. After that the closing line about missing research must be gone.
    copywchar(L"POL_Test", UNLOCKED_POLICY_UNITS, GameGlobal.Player.UnlockedPolicies.AddNew()->Text);
    lines = Hover(21, id);
    EXPECT_TRUE(Has(lines, L"<CFF3333FF>" + influence + L" <C>"));
    EXPECT_NE(Text(L"HINT_NotResearched"), lines.back());
    EXPECT_TRUE(Hover(21, id + 1).empty());
    policies.OfferedLevels.ClearPointers();
    GameGlobal.Player.UnlockedPolicies.DeleteAllPointers();
    GameGlobal.Player.InfluencePointMax = 0.0f;
}

// The influence: all points, and the points left after the adopted decrees.
TEST_F(TooltipKinds, TheInfluenceShowsAllAndFreePoints)
{
    PolicyLevel level;
    level.InfluenceCost = 4.0f;
    // The adopted decree binds 4 points. The level is local, so it has to be taken out again with
    // ClearAdoptedPolicies before the test ends.
    AdoptPolicyLevel(&GameGlobal.SocialPolicies, &level, 1);
    // With half a point over, both figures show truncation: 10.5 becomes 10, and 10.5 - 4 = 6.5
    // becomes 6.
    GameGlobal.Player.InfluencePointMax = 10.5f;
    const Lines lines = Hover(46, 0);
    ASSERT_EQ(5u, lines.size()) << Dump(lines);
    EXPECT_EQ(Text(L"CAP_InfluencePoint"), lines[0]);
    EXPECT_EQ(L"<CFFFFD1FF>" + Text(L"Hint_InfluencePointMax") + L":<C> 10", lines[1]);
    EXPECT_EQ(L"<CFFFFD1FF>" + Text(L"Hint_InfluencePointFree") + L":<C> 6", lines[2]);
    // 3 points against 4 in use would leave -1; the free points stop at 0.
    GameGlobal.Player.InfluencePointMax = 3.0f;
    EXPECT_EQ(L"<CFFFFD1FF>" + Text(L"Hint_InfluencePointFree") + L":<C> 0", Hover(46, 1)[2]) << "never below 0";
    ClearAdoptedPolicies(&GameGlobal.SocialPolicies);
    GameGlobal.Player.InfluencePointMax = 0.0f;
}

// The top bar's population, influence and stock controls ask for their tooltips.
TEST_F(TooltipKinds, TheTopBarAsksForThePopulationInfluenceAndStockTooltips)
{
    // Looks at the hint kind set on each control. The test after this one moves the pointer over
    // the controls and checks what then appears.
    CGuiPanel* bar = Panel(3);
    ASSERT_NE(nullptr, bar);
    EXPECT_EQ(26, bar->GetLabel(L"LAB_CITIZEN")->HintSort);
    EXPECT_EQ(46, bar->GetLabel(L"LAB_INFLUENCE_POINT")->HintSort);
    EXPECT_EQ(50, bar->GetSpriteHolder(L"SPR_OPENSTOCK")->HintSort);
}

// The pointer over the top bar's population, influence, stock and happiness controls shows
// each one's tooltip, filled from the city: the residents, the influence points the city
// holds, the stores' capacity, the happiness table.
TEST_F(TooltipKinds, ThePointerOverTheTopBarsControlsShowsTheirTooltips)
{
    CGuiPanel* bar = Panel(3);
    ASSERT_NE(nullptr, bar);
    // The bar has to be shown first, as a control on a hidden panel asks for no tooltip; the last
    // check of this test relies on the same rule.
    ShowPanel(3);
    // 37 is an unusual figure, so finding it in the tooltip proves that the line was filled from
    // the player's points.
    GameGlobal.Player.InfluencePointMax = 37.0f;
    const struct { const char* Name; const CGuiBaseObject* Control; const wChar* First; } cases[] = {
        { "population", bar->GetLabel(L"LAB_CITIZEN"), L"HINT_Residents" },
        { "influence", bar->GetLabel(L"LAB_INFLUENCE_POINT"), L"CAP_InfluencePoint" },
        { "stock", bar->GetSpriteHolder(L"SPR_OPENSTOCK"), L"HINT_Stock" },
    };
    for (const auto& c : cases) {
        ASSERT_NE(nullptr, c.Control) << c.Name;
        const Lines lines = HoverOver(bar, c.Control);
        ASSERT_FALSE(lines.empty()) << c.Name << ": no tooltip under the pointer";
        EXPECT_EQ(Text(c.First), lines[0]) << c.Name << ": " << Dump(lines);
    }
    const Lines happiness = HoverOver(bar, bar->GetSpriteHolder(L"SPR_HAPPINESS"));
    // The happiness tooltip is a table, so it is recognised by its heading anywhere among the
    // lines and not by the first line.
    EXPECT_TRUE(Has(happiness, Text(L"CAP_SocialIssues"))) << "no happiness table over its icon: " << Dump(happiness);
    const Lines influence = HoverOver(bar, bar->GetLabel(L"LAB_INFLUENCE_POINT"));
    EXPECT_TRUE(Has(influence, L"<CFFFFD1FF>" + Text(L"Hint_InfluencePointMax") + L":<C> 37")) << Dump(influence);
    HidePanel(3);
    GameGlobal.Player.InfluencePointMax = 0.0f;
    EXPECT_TRUE(HoverOver(bar, bar->GetLabel(L"LAB_CITIZEN")).empty()) << "a hidden bar asks for no tooltip";
}

// A notification: a bad profession is logged and read as row 0; riots always take width 512;
// a research with half a day, or less than nothing, left shows 0 days.
TEST_F(TooltipKinds, NotificationEntriesByTheirSort)
{
    GameGlobal.GameCalendar.DaysSinceStart = 3;
    // Empties the list, so that the three entries added next stand at the indices 0, 1 and 2,
    // which serve as the ids of the hovers.
    ReleaseHUDNotificationList();
    AddHUDNotification(4, 999, 0);
    AddHUDNotification(29, 1, 9);
    AddHUDNotification(39, 0, 0);
    ASSERT_EQ(3u, GetHUDNotificationCount());
    // The capture has to exist before the hover, since the error is logged while the tooltip is
    // being built.
    LogCapture log;
    Lines lines = Hover(24, 0);
    EXPECT_EQ(1u, lines.size());
    EXPECT_TRUE(log.Contains("Error! HINT EGMH_NotificationHint Sort == 4, Profession:999"));
    lines = Hover(24, 1);
    ASSERT_EQ(3u, lines.size()) << Dump(lines);
    EXPECT_FLOAT_EQ(512.0f, BoxWidth());
    // Class 1 of the riot entry is named by row 3 of table 53, the same row that names the second
    // class in the population tooltip.
    EXPECT_EQ(L"<CFFFFA3FF>" + Text(L"HINT_RiotsClass") + L":<C> " + Text(QueryFieldString(53, 3, 2)), lines[1]);
    ResearchManager& research = GameGlobal.Research;
    ResearchRecord record;
    record.Row = 0;
    // The manager points to a local record from here on, so the pointer is set back to null once
    // the cases are through.
    research.Active = &record;
    const float day = GetDayLength(&GameGlobal.GameCalendar);
    const std::wstring remaining = L"<CFFFFA3FF>" + Text(L"CAP_ResearchRemaining") + L":<C> ";
    // The time left is the required time less the progress, in lengths of a day. Half a day is cut
    // to 0, a day below zero is held at 0, and 2.5 days become 2.
    for (const auto& c : { std::make_pair(day * 0.5f, 0), std::make_pair(-day, 0), std::make_pair(day * 2.5f, 2) }) {
        research.Progress = 0.0f;
        research.Required = c.first;
        lines = Hover(24, 2);
        EXPECT_TRUE(Has(lines, remaining + std::to_wstring(c.second) + L" " + Text(L"CAP_days"))) << Dump(lines);
    }
    research.Active = nullptr;
    research.Required = 0.0f;
    EXPECT_TRUE(Hover(24, 3).empty());
    ReleaseHUDNotificationList();
}

// The trade: a building whose deals all name no resource shows no deals block; the amount
// buttons add their two shortcut lines.
TEST_F(TooltipKinds, TheTradeShipAndTheAmountButtons)
{
    CMVOrvaneProductionBuilding dock;
    dock.BuildingType = 10;
    TradeDealSlot* empty = dock.TradeDeals.DealSlots.AddNew();
    // -1 stands for no resource. The slot exists, yet it must not bring up the heading of the
    // deals block.
    empty->Resource = -1;
    HoveredNotification.Building = &dock;
    Lines lines = Hover(43, 0);
    EXPECT_EQ(Text(L"HINT_TRADE_WAITSHIP"), lines.front());
    EXPECT_FALSE(Has(lines, Text(L"tradeDeals")));
    EXPECT_EQ(Text(L"HINT_TRADE_SHORTCUT"), lines.back());
    // Added beside the empty slot, this deal alone makes the block appear. Its target of 30.7 is
    // shown truncated as 30.
    TradeDealSlot* deal = dock.TradeDeals.DealSlots.AddNew();
    deal->Resource = 2;
    deal->Mode = 1;
    deal->Target = 30.7f;
    lines = Hover(64, 0);
    EXPECT_TRUE(Has(lines, Text(L"tradeDeals")));
    EXPECT_TRUE(Has(lines, L"<CFFFFFFFF>" + G(2) + L"<C>" + Res(2) + L" 30 " + std::wstring(1, (wChar)2470)));
    dock.BuildingType = 11;
    EXPECT_TRUE(Hover(43, 1).empty()) << "not a trading building";
    // The hover's own text comes first and the shortcut lines follow it: kind 44 is the button
    // that raises the amount, kind 45 the one that lowers it.
    EXPECT_EQ((Lines{ Text(L"HINT_Stock"), Text(L"HINT_TradeCountShortInc20"), Text(L"HINT_TradeCountShortIncMax") }),
              Hover(44, 0, L"HINT_Stock"));
    EXPECT_EQ(Text(L"HINT_TradeCountShortDecMax"), Hover(45, 0, L"HINT_Stock").back());
    EXPECT_EQ((Lines{ Text(L"HINT_TutJobsBoard") }), Hover(38, 3));
}

} // namespace

namespace {

// A camera that puts world (x, y) at pixel (x, y) of a 256 x 256 back buffer, with the GUI
// unscaled, so that the world status icons stand at known pixels.
void UseWorldPixelView()
{
    QEngine->GuiScaling = 0;
    QEngine->BackBufferWidth = 256;
    QEngine->BackBufferHeight = 256;
    MakeIdentityMatrix(QEngine->Camera.Projection);
    qeMatrix& v = QEngine->Camera.View;
    MakeIdentityMatrix(v);
    v.m[0][0] = 2.0f / 256.0f;
    // Negative because clip space counts y upwards and pixels count it downwards: y = 100 gives 1
    // - 0.78125 = 0.21875, which lies 100 pixels below the top edge.
    v.m[1][1] = -2.0f / 256.0f;
    v.m[3][0] = -1.0f;
    v.m[3][1] = 1.0f;
}

// One frame of the world icons. The counts go back to zero first, so that the update places the
// icons from the start and none of the frame before remains.
void WorldStatusFrame()
{
    ResetWorldOverlayCounts(&GameGlobal.HudLabels, &GameGlobal.WorldOverlay);
    UpdateWorldStatusPanel();
}

}   // namespace

// The pointer over the world status icons, in the game's frame order (the icons are placed
// on one frame, the pointer rests on them on the next): a construction site's marker shows
// its site's name and materials, a house's hunger icon the house's problem, a villager's
// hunger icon his, and a trading post waiting for its ship the ship's tooltip. The site and
// the post are read as the hovered notification's building, which the icon sets.
TEST_F(TooltipKinds, ThePointerOverTheWorldStatusIconsShowsTheirTooltips)
{
    InitWorldStatusPanel();
    ShowPanel(WORLD_STATUS_PANEL);
    // The view function below overwrites these engine settings. They are kept here and put back at
    // the end of the test.
    const int32_t savedScaling = QEngine->GuiScaling;
    const int32_t savedWidth = QEngine->BackBufferWidth, savedHeight = QEngine->BackBufferHeight;
    UseWorldPixelView();
    CMVOrvaneProductionBuilding home;
    home.BuildingType = 1;
    CMVOrvaneHuman resident;
    resident.HungerDuration = 100;
    resident.SatisfactionIndex[0] = 100.0f;
    resident.SatisfactionIndex[9] = 100.0f;
    // The pointer rests where the icon is drawn, not on the object. The house and the trading post
    // both stand at (120, 87), yet the house's icon is met at (110, 80) and the post's at (120,
    // 90); the villager's lies 26 pixels above him.
    const struct {
        const char* What;
        qeFloat2 Pointer;
        std::wstring First;                    // the tooltip's first line
    } rows[] = {
        { "site", qeFloat2(100.0f, 100.0f), Text(QueryFieldString(32, 15, 2)) },
        { "house", qeFloat2(110.0f, 80.0f), Text(L"HINT_HungerInHouse") },
        { "villager", qeFloat2(118.0f, 100.0f), Text(L"HINT_CitizenHungry") },
        { "trading post", qeFloat2(120.0f, 90.0f), Text(L"HINT_TRADE_WAITSHIP") },
    };
    for (const auto& row : rows) {
        const std::string what = row.What;
        if (what == "site") {
            // Created with new and held by the game's list, so the loop's end deletes it with
            // DeleteAllPointers. That also leaves each row alone in the world with its own object.
            CMVOrvaneProductionBuilding* b = GameGlobal.Buildings.Add(new CMVOrvaneProductionBuilding);
            b->BuildingType = 15;
            b->Position = qeFloat3(100.0f, 98.0f, 0.5f);
            b->BuildingState = 5;
            b->BuildProgress = 0.5f;
        } else if (what == "villager") {
            CMVOrvaneHuman* v = GameGlobal.Villagers.Humans.Add(new CMVOrvaneHuman);
            v->Position = qeFloat3(128.0f, 126.0f, 0.5f);
            v->HungerDuration = 100;
            // The home is a local building that outlasts the villager, who is deleted at the end
            // of his row.
            v->Home = &home;
        } else {
            CMVOrvaneProductionBuilding* b = GameGlobal.Buildings.Add(new CMVOrvaneProductionBuilding);
            b->Position = qeFloat3(120.0f, 87.0f, 0.5f);
            b->BuildingState = 8;
            b->Assembly = new QE_Assembly();
            b->ProductionRunning = 1;
            if (what == "house") {
                b->IsHouse = 1;
                b->BuildingType = 1;
                b->Inmates.Add(&resident);
            } else {
                b->BuildingType = 10;
                b->ShipUnderway = 1;
            }
        }
        // The result is dropped on purpose: the icon appears during this frame, so the pointer can
        // find it no earlier than on the next one.
        HoverTooltipAt(row.Pointer, WorldStatusFrame);                  // the icons are placed
        const Lines lines = HoverTooltipAt(row.Pointer, WorldStatusFrame);
        ASSERT_FALSE(lines.empty()) << "no tooltip over the " << what << "'s icon";
        EXPECT_EQ(row.First, lines[0]) << what << ": " << Dump(lines);
        // The resident is a local object shared by the rows. He is taken out of the house before
        // the buildings are deleted, so that their deletion cannot reach him.
        for (uint32_t i = 0; i < GameGlobal.Buildings.ElementNum(); i++) {
            GameGlobal.Buildings[i]->Inmates.ClearPointers();
        }
        GameGlobal.Buildings.DeleteAllPointers();
        GameGlobal.Villagers.Humans.DeleteAllPointers();
    }
    // A frame with neither buildings nor villagers. The hovered building was set by an icon and
    // has been deleted since, so the update must set it back to null.
    WorldStatusFrame();
    EXPECT_EQ(nullptr, HoveredNotification.Building) << "the icons gone, a building is still hovered";
    HidePanel(WORLD_STATUS_PANEL);
    // One more update after hiding, so the panel's code runs once in the hidden state before its
    // lists are emptied below.
    UpdateWorldStatusPanel();
    GameGlobal.WorldOverlay.StatusIcons.ClearPointers();
    GameGlobal.WorldOverlay.Progress.ClearPointers();
    GameGlobal.HudLabels.Labels.ClearPointers();
    // The count of labels in use goes back together with the list, as it would otherwise speak of
    // labels that are no longer there.
    GameGlobal.HudLabels.Used = 0;
    QEngine->GuiScaling = savedScaling;
    QEngine->BackBufferWidth = savedWidth;
    QEngine->BackBufferHeight = savedHeight;
}
