// The animal pen window (panel 21) of the data tree over a hand-made pen: what each line
// shows for a pen without animals and for one keeping cows, the layout of the upkeep
// entries, the market's rules of room and coins, the purchase, the pest line's height and
// price, the worker buttons under the automatic jobs, and the drop-down's choice.
#include "NewGameFixture.h"
#include "PenPanel.h"
#include "PopupPanel.h"
#include "Morvane_OrvaneAnimalPen.h"
#include "Morvane_Player.h"
#include "QE_GUI_Controls.h"
#include "QE_GUI_ListBox.h"
#include "QE_String.h"
#include "QE_TextList.h"
#include "QE_BaseTable.h"
#include "FileTestEnvironment.h"
#include "TestDevice.h"
#include "TestFiles.h"

#include <cmath>

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

const bool DeviceRegistered = (AddTestDeviceEnvironment(L"Pen panel test", true), true);
const auto* const GuiRelease = AddFileTestEnvironment(new NewGameRelease);

// The state behind the window's services. The lambdas set in SetUp read and change it, so a test
// sets coins, places or unlocked kinds here before an update and reads the outcome here after it.
struct WindowWorld {
    CMVOrvaneAnimalPen* Pen = nullptr;
    int32_t Coins = 0;
    int32_t Paid = 0;
    bool    Automatic = false;
    // Indexed by the profession's row in table 31. Entry 0 is the pool the farmers are drawn from:
    // it falls by one when the farmers' target rises by one.
    int32_t Targets[64] = {};
    int32_t Places = 0;
    std::vector<float> Bought;                 // ages of the animals bought
    std::vector<std::wstring> Unlocked;
};
// The service lambdas capture nothing and reach the test's world through this pointer. It is valid
// from SetUp to TearDown, and the services must not be called outside that span.
WindowWorld* V = nullptr;

// The fixture gives the window a pen, a template with small known amounts and services that work
// on WindowWorld. The animals in the pen are made with new by MakePen, by the buying service and
// by some tests, and TearDown deletes them.
class PenPanelTest : public NewGameFixture {
protected:
    void SetUp() override
    {
        NewGameFixture::SetUp();
        World = std::make_unique<WindowWorld>();
        V = World.get();
        Cow = GetFieldIdByColumn(DOMESTIC_ANIMAL_TABLE, 1, L"Cow");
        ASSERT_GE(Cow, 0);
        Farmer = GetFieldIdByColumn(31, 1, L"Farmer");
        PenProductionLine* line = Template.PenProductionLines.AddNew();
        // Wheat stands in both the per-tile and the per-animal list, and the window shows the two
        // as separate entries. With 100 tiles and four animals the amounts are 0.5 x 100 = 50,
        // then 36 x 4 = 144, 2 x 4 = 8 and 1.5 x 4 = 6.
        Item(&line->UpkeepPerTile, 8, 0.5f);           // wheat: 0.5 a tile
        Item(&line->UpkeepPerAnimal, 8, 36.0f);        // wheat: 36 an animal
        Item(&line->UpkeepPerAnimal, 10, 2.0f);        // cabbage
        Item(&line->UpkeepPerAnimal, 5, 1.5f);         // firewood
        Item(&line->ProductionPerAnimal, 11, 72.0f);   // leather
        Item(&line->ProductionOnKill, 9, 400.0f);      // pork
        PenPanelServices& s = PenPanelServicesTable;
        // The whole table is reset first, so that a service not set below holds its default and
        // not what an earlier test left.
        s = PenPanelServices();
        s.SelectedPen = [] { return V->Pen; };
        s.ClearSelection = [] { V->Pen = nullptr; };
        // Returns the address, not the number: the panel changes the target through it, which is
        // how the worker test sees Targets move after a click.
        s.ProfessionTarget = [](int32_t p) { return &V->Targets[p]; };
        s.JobPlaces = [](int32_t) { return V->Places; };
        s.AutomaticJobs = [] { return V->Automatic; };
        s.Coins = [] { return V->Coins; };
        s.PayCoins = [](int32_t n) { V->Coins -= n; V->Paid += n; };
        s.UnlockedAnimalCount = [] { return (int32_t)V->Unlocked.size(); };
        s.UnlockedAnimal = [](int32_t i) { return (const wChar*)V->Unlocked[(size_t)i].c_str(); };
        // Buying puts a new animal into the pen, so the herd count grows by one. The age is
        // recorded in Bought alone; the animal itself does not receive it.
        s.BuyAnimal = [](CMVOrvaneAnimalPen* pen, const qeFloat3&, float age) {
            V->Bought.push_back(age);
            pen->Animals.Add(new CMVOrvaneDomesticAnimal);   // freed by the test's herd
        };
        // The window is shown last, so that anything it asks for while it opens finds the world
        // and the services set.
        ShowPanel(PEN_PANEL);
    }
    void TearDown() override
    {
        HidePanel(PEN_PANEL);
        // The herd is deleted here, then ClearPointers drops the dead addresses before the pen
        // itself goes. A test that made no pen skips both steps.
        for (uint32_t i = 0; Pen && i < Pen->Animals.ElementNum(); i++) {
            delete Pen->Animals[i];
        }
        if (Pen) {
            Pen->Animals.ClearPointers();
        }
        Pen.reset();
        // The services are reset before V becomes null, since the lambdas follow V without a
        // check.
        PenPanelServicesTable = PenPanelServices();
        V = nullptr;
        World.reset();
        NewGameFixture::TearDown();
    }
    static void Item(CContainer<FloatResourceAmount>* list, int32_t kind, float amount)
    {
        FloatResourceAmount* item = list->AddNew();
        item->ResourceId = kind;
        item->Amount = amount;
    }
    // A 10 x 10 pen; with a kind, it keeps `adults` grown cows and `calves` young ones.
    CMVOrvaneAnimalPen* MakePen(int32_t kind, int32_t adults = 0, int32_t calves = 0)
    {
        Pen = std::make_unique<CMVOrvaneAnimalPen>();
        Pen->SizeX = Pen->SizeZ = 10;
        Pen->AnimalSort = Pen->WantedAnimalSort = kind;
        Pen->Capacity = 12;
        Pen->Stage = kind >= 0 ? EAPSTG_Running : EAPSTG_WaitForAnimalSortChoose;
        Pen->AnimalTemplate = kind >= 0 ? &Template : nullptr;
        // Assigned, wanted and largest number of workers are all 1, which gives the (1/1) on the
        // label and leaves the worker plus button nothing to add.
        Pen->AssignedWorkers = 1;
        Pen->WantedWorkers = 1;
        Pen->MaxWorkers = 1;
        // The first `adults` animals get the cow's adult age from column 2 and the rest start at
        // 0, so the production estimate counts the first group alone.
        const float adult = QueryFieldFloat(DOMESTIC_ANIMAL_TABLE, Cow, 2);
        for (int32_t i = 0; i < adults + calves; i++) {
            CMVOrvaneDomesticAnimal* a = new CMVOrvaneDomesticAnimal;
            a->Age = i < adults ? adult : 0.0f;
            Pen->Animals.Add(a);
        }
        // V->Pen does not own the pen: closing the window clears this pointer, while the
        // unique_ptr keeps the object for TearDown.
        V->Pen = Pen.get();
        return Pen.get();
    }
    static CGuiPanel* Window() { return Panel(PEN_PANEL); }
    static std::wstring Label(const wChar* key) { return Window()->GetLabel(key)->GetText(); }
    static CButton* Button(const wChar* key) { return Window()->GetButton(key); }

    std::unique_ptr<WindowWorld> World;
    std::unique_ptr<CMVOrvaneAnimalPen> Pen;
    FieldBuildingTemplate Template;
    int32_t Cow = -1, Farmer = -1;
};

}   // namespace

TEST_F(PenPanelTest, APenWithoutAKindShowsNothingChosenAndAClosedMarket)
{
    MakePen(-1);
    V->Coins = 10000;
    UpdatePenPanel();
    const std::wstring none = Text(L"PlantNotSelected");
    for (const wChar* key : { L"LAB_CROP_TYPE_RESOURCE", L"LAB_CURRENT_ANIMAL_NAME", L"LAB_IN_RESOURCE_0", L"LAB_OUT_RESOURCE_0" }) {
        EXPECT_EQ(none, Label(key)) << Narrow(key);
    }
    EXPECT_EQ(Text(L"CAP_ChooseAnimals"), Label(L"LAB_CROP_TYPE"));
    EXPECT_FALSE(Window()->GetSpriteHolder(L"SPR_CROP_TYPE_RESOURCE")->Visible);
    for (const wChar* key : { L"BTN_TRADE_0", L"BTN_TRADE_1" }) {
        EXPECT_TRUE(Button(key)->Disabled) << Narrow(key);
        EXPECT_EQ(1, Button(key)->HintSort);
        EXPECT_EQ(std::wstring(L"CAP_ChooseAnimals"), Button(key)->HintValKN);
    }
    EXPECT_EQ(std::wstring(L"(1/1)"), Label(L"LAB_WORKER_AMOUNT"));
}

TEST_F(PenPanelTest, APenOfCowsShowsItsHerdUpkeepAndEstimate)
{
    MakePen(Cow, 3, 1);
    V->Targets[Farmer] = 2;
    V->Places = 5;
    RefreshPenPanel();
    wChar name[64] = {};
    // Column 3 holds the text key of the kind's name; the label puts the herd, 3 + 1 = 4, and the
    // capacity of 12 in front of it.
    GetTextFromTextListByKeyName(name, 64, QueryFieldString(DOMESTIC_ANIMAL_TABLE, Cow, 3));
    EXPECT_EQ(std::wstring(L"4 / 12 ") + name, Label(L"LAB_CURRENT_ANIMAL_NAME"));
    EXPECT_EQ(std::wstring(name), Label(L"LAB_CROP_TYPE_RESOURCE"));
    EXPECT_EQ(Text(L"CAP_ChangeAnimals"), Label(L"LAB_CROP_TYPE"));
    EXPECT_EQ(std::wstring(L"2 / 5"), Label(L"LAB_LIMIT_AMOUNT"));
    EXPECT_EQ(22, Window()->GetLabel(L"LAB_CURRENT_ANIMAL_NAME")->HintSort);
    EXPECT_EQ(-10, Window()->GetLabel(L"LAB_CURRENT_ANIMAL_NAME")->HintVal);
    // Upkeep: the per-tile wheat of 100 tiles, then per animal for four; the fourth entry
    // opens a second row.
    struct Entry { int32_t I; const wChar* Amount; float X, Y; } entries[] = {
        { 0, L"50", 74, 370 }, { 1, L"144", 174, 370 }, { 2, L"8", 274, 370 }, { 3, L"6", 74, 405 },
    };
    // Three entries fit a row, 100 apart from x 74. Index 3 returns to 74 and drops by 35, from
    // 370 to 405; its sprite goes back to 42 in the same way.
    for (const Entry& e : entries) {
        wChar key[32];
        FormatString(key, 32, L"LAB_IN_RESOURCE_%d", e.I);
        CLabel* label = Window()->GetLabel(key);
        EXPECT_EQ(std::wstring(e.Amount), std::wstring(label->GetText())) << e.I;
        EXPECT_FLOAT_EQ(e.X, label->Position.x) << e.I;
        EXPECT_FLOAT_EQ(e.Y, label->Position.y) << e.I;
        EXPECT_EQ(29, label->HintSort);
        EXPECT_EQ(e.I, label->HintVal);
    }
    FormatString(name, 32, L"SPR_IN_RESOURCE_%d", 3);
    EXPECT_FLOAT_EQ(42.0f, Window()->GetSpriteHolder(name)->Position.x);
    EXPECT_FLOAT_EQ(406.0f, Window()->GetSpriteHolder(name)->Position.y);
    // The estimate of three adults (the calf does not count): its two products.
    int32_t kinds[8] = {};
    float values[8] = {};
    ASSERT_EQ(2, PenProductionEstimate(Pen.get(), 1.0f, kinds, values, 8));
    const float a10 = QueryFieldFloat(DOMESTIC_ANIMAL_TABLE, Cow, 10), a11 = QueryFieldFloat(DOMESTIC_ANIMAL_TABLE, Cow, 11),
                a12 = QueryFieldFloat(DOMESTIC_ANIMAL_TABLE, Cow, 12);
    // Both lines repeat the estimate's arithmetic for three adults. The leather is cut to a whole
    // number after its last factor, while the pork is cut before the factor with a10 and may keep
    // a fraction; moving either trunc would change the expected value.
    const float leather = std::trunc((((0.0006f / a11) + 0.00095f) * a12 + ((0.0048f / a11) + 0.0076f)) * 72.0f * 3.0f);
    const float pork = std::trunc((a12 * 0.002f + 0.008f) * 400.0f * 3.0f * (2.4f / a11 + 0.8f)) * (4.8f / a10 + 0.6f);
    EXPECT_EQ(11, kinds[0]);
    EXPECT_FLOAT_EQ(leather, values[0]);
    EXPECT_EQ(9, kinds[1]);
    EXPECT_FLOAT_EQ(pork, values[1]);
    Pen->YieldBonus = 0.5f;
    RefreshPenPanel();
    wChar amount[16];
    FormatString(amount, 16, L"%d", (int32_t)(1.5f * pork));
    EXPECT_EQ(std::wstring(amount), Label(L"LAB_OUT_RESOURCE_1"));
    EXPECT_EQ(30, Window()->GetLabel(L"LAB_OUT_RESOURCE_1")->HintSort);
}

TEST_F(PenPanelTest, TheMarketWantsRoomAndCoins)
{
    MakePen(Cow, 2);
    const int32_t young = (int32_t)QueryFieldFloat(DOMESTIC_ANIMAL_TABLE, Cow, 8);
    const int32_t grown = (int32_t)QueryFieldFloat(DOMESTIC_ANIMAL_TABLE, Cow, 9);
    ASSERT_LT(young, grown);
    // Hint is the one on the grown animal's button. The second row has the money for a young
    // animal but not for a grown one, so the two buttons differ. The last row has ample coins and
    // a herd at the capacity of 12, so the lack of room alone closes the market.
    struct Case { int32_t Animals, Coins; bool Young, Grown; const wChar* Hint; } cases[] = {
        { 2, grown, true, true, L"" },
        { 2, young, true, false, L"HINT_NoMoneyForAnimal" },
        { 2, young - 1, false, false, L"HINT_NoMoneyForAnimal" },
        { 12, 100000, false, false, L"HINT_ToManyAnimals" },
    };
    for (const Case& c : cases) {
        // The herd is topped up and never shrinks, so the rows must come with animal counts that
        // do not fall.
        while ((int32_t)Pen->Animals.ElementNum() < c.Animals) {
            Pen->Animals.Add(new CMVOrvaneDomesticAnimal);
        }
        V->Coins = c.Coins;
        UpdatePenPanel();
        EXPECT_EQ(!c.Young, Button(L"BTN_TRADE_0")->Disabled) << c.Coins;
        EXPECT_EQ(!c.Grown, Button(L"BTN_TRADE_1")->Disabled) << c.Coins;
        EXPECT_EQ(std::wstring(c.Hint), std::wstring(Button(L"BTN_TRADE_1")->HintValKN)) << c.Coins;
    }
    // A changing pen sells nothing.
    Pen->Stage = EAPSTG_SellingOff;
    // The herd is still at 12, yet the button carries no hint now: the pen's stage is judged ahead
    // of the missing room.
    UpdatePenPanel();
    EXPECT_TRUE(Button(L"BTN_TRADE_0")->Disabled);
    EXPECT_EQ(0, Button(L"BTN_TRADE_0")->HintSort);
}

TEST_F(PenPanelTest, BuyingAGrownAnimalPaysItsPriceAndStartsItAtThreeQuartersOfItsAdultAge)
{
    MakePen(Cow, 2);
    const int32_t grown = (int32_t)QueryFieldFloat(DOMESTIC_ANIMAL_TABLE, Cow, 9);
    // The coins equal the price exactly, so the test also holds that the last coin may be spent; a
    // rule asking for more than the price would leave the button disabled.
    V->Coins = grown;
    UpdatePenPanel();                          // the buttons are judged first
    Button(L"BTN_TRADE_1")->Clicked = true;
    UpdatePenPanel();
    Button(L"BTN_TRADE_1")->Clicked = false;
    ASSERT_EQ(1u, V->Bought.size());
    EXPECT_FLOAT_EQ(0.75f * QueryFieldFloat(DOMESTIC_ANIMAL_TABLE, Cow, 2), V->Bought[0]);
    EXPECT_EQ(grown, V->Paid);
    EXPECT_EQ(3u, Pen->Animals.ElementNum());
}

TEST_F(PenPanelTest, APestMakesTheWindowTallerAndItsCureWantsTheCoins)
{
    MakePen(Cow, 2);
    // Pests add 81 to the height: 691 against 610, both less 28. With 99 coins, one below the
    // least cost, the button is shown but disabled.
    struct Case { uint8_t Pest; int32_t Coins; float Height; bool Shown, Disabled; } cases[] = {
        { 0, 1000, 610.0f - 28.0f, false, false },
        { 1, 1000, 691.0f - 28.0f, true, false },
        { 1, 99, 691.0f - 28.0f, true, true },     // the cure costs at least 100
    };
    for (const Case& c : cases) {
        Pen->PestAttack = c.Pest;
        V->Coins = c.Coins;
        RefreshPenPanel();
        EXPECT_FLOAT_EQ(c.Height, Window()->GetSpriteHolder(L"SPR_BACKGROUND")->Size.y) << (int)c.Pest << " " << c.Coins;
        EXPECT_EQ(c.Shown, Button(L"BTN_PEST")->Visible);
        if (c.Shown) {
            EXPECT_EQ(c.Disabled, Button(L"BTN_PEST")->Disabled);
            EXPECT_EQ(59, Button(L"BTN_PEST")->HintSort);
        }
    }
}

TEST_F(PenPanelTest, TheAutomaticJobsDisableEveryWorkerButton)
{
    MakePen(Cow, 2);
    V->Targets[0] = 3;
    V->Targets[Farmer] = 1;
    V->Places = 4;
    const wChar* keys[] = { L"BTN_WORKER_MINUS", L"BTN_WORKER_PLUS", L"BTN_LIMIT_MINUS", L"BTN_LIMIT_PLUS" };
    // The flags follow the order of keys. Without automatic jobs the worker plus alone is
    // disabled, as the one wanted worker already meets MaxWorkers; the limit buttons work, since
    // the farmers stand at 1 of 4 places with 3 left in entry 0.
    struct Case { bool Automatic; bool Disabled[4]; } cases[] = {
        { false, { false, true, false, false } },  // one wanted of one: no more
        { true, { true, true, true, true } },
    };
    for (const Case& c : cases) {
        V->Automatic = c.Automatic;
        UpdatePenPanel();
        for (int i = 0; i < 4; i++) {
            EXPECT_EQ(c.Disabled[i], Button(keys[i])->Disabled) << Narrow(keys[i]) << " automatic " << c.Automatic;
        }
    }
    // The last case left the automatic jobs on and the buttons disabled, so their state is judged
    // again before the click.
    V->Automatic = false;
    UpdatePenPanel();
    Button(L"BTN_LIMIT_PLUS")->Clicked = true;
    UpdatePenPanel();
    Button(L"BTN_LIMIT_PLUS")->Clicked = false;
    EXPECT_EQ(2, V->Targets[Farmer]);
    EXPECT_EQ(2, V->Targets[0]);
}

TEST_F(PenPanelTest, TheDropDownListsTheUnlockedKindsAndAChoiceWithoutAnimalsActsAtOnce)
{
    MakePen(-1);
    // The list's rows follow this order, so row 0 is Hen and row 1 is Cow, whatever their rows in
    // the animal table; the pen receives the table's row.
    V->Unlocked = { L"Hen", L"Cow" };
    ShowPenDropDown();
    CListBox* list = Window()->GetListBox(L"LSB_DROPDOWN_LIST");
    EXPECT_TRUE(list->Visible);
    EXPECT_EQ(2, list->RowCount);
    EXPECT_EQ(-1, list->SelectedIndex);
    list->SetSelectedIndex(1);
    list->SelectionChanged = true;
    UpdatePenPanel();
    EXPECT_EQ(Cow, Pen->WantedAnimalSort);
    EXPECT_FALSE(list->Visible);
    EXPECT_FALSE(Window()->GetSpriteHolder(L"SPR_DROPDOWN_BACKGROUND")->Visible);
    // With animals, the change waits for the popup's yes and then sells the herd off.
    MakePen(Cow, 2);
    ShowPenDropDown();
    list->SetSelectedIndex(0);
    list->SelectionChanged = true;
    UpdatePenPanel();
    EXPECT_EQ(Cow, Pen->WantedAnimalSort);
    EXPECT_EQ(PEN_CHANGE_POPUP, PopupKind);
    // 3 is the answer that accepts; 1 and 2 in the next test refuse. The choice waiting behind the
    // popup is applied by the next update, which sets the wanted kind to Hen and moves the pen to
    // selling off.
    PopupResult = 3;
    UpdatePenPanel();
    EXPECT_EQ(GetFieldIdByColumn(DOMESTIC_ANIMAL_TABLE, 1, L"Hen"), Pen->WantedAnimalSort);
    EXPECT_EQ(EAPSTG_SellingOff, Pen->Stage);
    EXPECT_EQ(0, PopupKind);
    HidePanel(51);
}

// A refused or closed question leaves the herd as it is and is asked again at the next choice,
// in this pen or another.
TEST_F(PenPanelTest, ARefusedChangeOfAnimalsIsAskedAgainAtTheNextChoice)
{
    for (const int32_t answer : { 1, 2 }) {
        SCOPED_TRACE(answer);
        MakePen(Cow, 2);
        V->Unlocked = { L"Hen", L"Cow" };
        CListBox* list = Window()->GetListBox(L"LSB_DROPDOWN_LIST");
        // The second round repeats the same pick on the same pen, and would fail if a refusal left
        // a state that counts Hen as already asked. The outer loop then brings a fresh pen.
        for (int32_t round = 0; round < 2; round++) {
            SCOPED_TRACE(round);
            ShowPenDropDown();
            list->SetSelectedIndex(0);
            list->SelectionChanged = true;
            UpdatePenPanel();
            ASSERT_EQ(PEN_CHANGE_POPUP, PopupKind);    // asked: the popup is up and waits
            ASSERT_EQ(0, PopupResult);
            ASSERT_TRUE(IsPanelVisible(51));
            PopupResult = answer;
            UpdatePenPanel();
            EXPECT_EQ(Cow, Pen->WantedAnimalSort);
            EXPECT_EQ(EAPSTG_Running, Pen->Stage);
            EXPECT_EQ(0, PopupKind);
            EXPECT_EQ(0, PopupResult);
            HidePanel(51);
        }
    }
}

TEST_F(PenPanelTest, TheCloseButtonClearsTheSelection)
{
    MakePen(Cow, 2);
    Button(L"BTN_CLOSE")->Clicked = true;
    UpdatePenPanel();
    Button(L"BTN_CLOSE")->Clicked = false;
    EXPECT_EQ(nullptr, V->Pen);
}

// The windows' texts: each language's table holds every key once (a second entry would
// silently win or lose), and the German one names every profession of the table.
TEST_F(PenPanelTest, TheTextTablesHoldEachKeyOnceAndTheGermanOneNamesEveryProfession)
{
    for (const wChar* path : { L"Data\\Texts\\english\\misc.txt", L"Data\\Texts\\german\\misc.txt" }) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(path)));
        CTextList list;
        ASSERT_TRUE(LoadTextTable(&list, path));
        std::set<std::wstring> keys;
        std::wstring twice;
        for (uint32_t i = 0; i < list.LoadOrder.ElementNum(); i++) {
            // The second value of insert is false for a key seen before. Repeats are gathered in
            // one string, so that a failure names them together.
            if (!keys.insert(list.LoadOrder[i]->KeyName).second) {
                twice += std::wstring(L" ") + list.LoadOrder[i]->KeyName;
            }
        }
        EXPECT_EQ(L"", twice);
        // Without this check an empty table would let the loop below pass while testing nothing.
        ASSERT_GT(GetBaseRowCount(31), 1);
        for (int32_t row = 0; row < GetBaseRowCount(31); row++) {
            EXPECT_TRUE(HasTextKey(&list, QueryFieldString(31, row, 2))) << row;
        }
        ClearTextTable(&list);
    }
}

// The pointer over the pen window's controls, in the game's frame order: the chosen kind's
// name explains the change of animals, the herd's icon and line name the kind with its
// number and room, each buy button asks its price (young, grown) and the pest button the
// cure's cost.
TEST_F(PenPanelTest, ThePointerOverThePensControlsShowsTheirTooltips)
{
    CMVOrvaneAnimalPen* pen = MakePen(Cow, 3, 1);
    pen->PestAttack = 1;
    GameGlobal.Player.SelectedAnimalPen = pen;    // the tooltips read the open pen here
    CMVOrvaneResources& stock = GameGlobal.Player.Resources;
    if (!stock.GetStock(0)) {
        stock.InitCityResources();
    }
    stock.GetStock(0)->Quantity = 100000.0f;
    // The coins behind the services and the player's own stock are separate here, so both are
    // filled.
    V->Coins = 100000;
    RefreshPenPanel();
    HidePenDropDown();                         // as the window's show pass leaves it
    UpdatePenPanel();
    wChar name[64] = {};
    GetTextFromTextListByKeyName(name, 64, QueryFieldString(DOMESTIC_ANIMAL_TABLE, Cow, 3));
    // Builds the expected hint by putting the price from the given column, cut to a whole number,
    // in place of the token; a text without the token comes back unchanged.
    const auto price = [&](const wChar* key, int32_t column) {
        std::wstring text = Text(key);
        const std::wstring token = L"[HINT_VAL]";
        const size_t at = text.find(token);
        return at == std::wstring::npos
                   ? text
                   : text.replace(at, token.size(), std::to_wstring((int32_t)QueryFieldFloat(DOMESTIC_ANIMAL_TABLE, Cow, column)));
    };
    const std::wstring coin = std::wstring(1, (wChar)QueryFieldInt(34, 0, 6)) + Text(QueryFieldString(34, 0, 2));
    const struct {
        CGuiBaseObject* Control;
        std::vector<std::wstring> Lines;
    } rows[] = {
        { Window()->GetLabel(L"LAB_CROP_TYPE_RESOURCE"), { Text(L"HINT_ChangeAnimals") } },
        { Window()->GetLabel(L"LAB_CURRENT_ANIMAL_NAME"),
          { Text(L"HINT_FarmPen"), L"<CFFFFD6FF>" + Text(L"CAP_CurrentAnimals") + L":<C> " + name,
            L"<CFFFFD6FF>" + Text(L"CAP_AnimalsNo") + L":<C> 4", L"<CFFFFD6FF>" + Text(L"CAP_MaxAnimals") + L":<C> 12" } },
        { Window()->GetSpriteHolder(L"SPR_CURRENT_ANIMAL_ICON"),
          { Text(L"HINT_FarmPen"), L"<CFFFFD6FF>" + Text(L"CAP_CurrentAnimals") + L":<C> " + name,
            L"<CFFFFD6FF>" + Text(L"CAP_AnimalsNo") + L":<C> 4", L"<CFFFFD6FF>" + Text(L"CAP_MaxAnimals") + L":<C> 12" } },
        { Button(L"BTN_TRADE_0"), { price(L"HINT_BuySmallAnimal", 8) } },
        { Button(L"BTN_TRADE_1"), { price(L"HINT_BuyAdultAnimal", 9) } },
        { Button(L"BTN_PEST"),
          { Text(L"CAP_PestExtermination"), Text(L"CAP_Cost"), coin + L" " + std::to_wstring(GetPenPestControlCost(pen)) } },
    };
    for (const auto& row : rows) {
        ASSERT_NE(nullptr, row.Control);
        EXPECT_EQ(row.Lines, HoverTooltip(Window(), row.Control)) << Narrow(row.Control->KeyName);
    }
    HideTooltipPanel();
    // The selected pen belongs to the fixture and is deleted in TearDown, so the global must not
    // keep its address.
    GameGlobal.Player.SelectedAnimalPen = nullptr;
}
