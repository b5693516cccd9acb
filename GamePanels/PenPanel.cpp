/*
 * Drives the window of the selected animal pen: each frame it first applies the player's clicks to
 * the pen and the city, then redraws the lines from the pen, so a click shows in the same frame.
 * UpdatePenPanel is that step and RefreshPenPanel its drawing half; InitPenPanel sets the texts
 * that don't depend on a pen. The game is reached mostly through a table of replaceable functions,
 * and the pen, not the window, holds the state. A change of animal in a stocked pen spans several
 * frames, kept in the list's selection flag and the popup's shared kind and result.
 */
#include "PenPanel.h"
#include "QE_StandIn.h"
#include "DropDownList.h"
#include "PopupPanel.h"
#include "Morvane_OrvaneAnimalPen.h"
#include "Morvane_CityStock.h"
#include "Morvane_OrvaneHuman.h"
#include "QDL2_GameGlobal.h"
#include "QDL2_TextTokens.h"
#include "QE_BaseTable.h"
#include "QE_EngineGlobal.h"
#include "QE_GUI_Controls.h"
#include "QE_GUI_ListBox.h"
#include "QE_GUI_ListRows.h"
#include "QE_GUI_Panel.h"
#include "QE_Input.h"
#include "QE_Log.h"
#include "QE_String.h"
#include "QE_TextList.h"

#include <cmath>
#include <cstdlib>

namespace {

const int32_t RESOURCE_TABLE = 34;
// Size of the kind and amount arrays in RefreshProduction, passed on to PenProductionEstimate as
// the capacity it must not write beyond.
const int32_t ENTRY_LIMIT = 150;
// HINT_TEXT_KEY takes its text from the key string given to Hint; the others are passed a number
// or an entry index instead. Sort 0 is used where a control should have no hint.
const int32_t HINT_TEXT_KEY = 1, HINT_PEN_ANIMALS = 22, HINT_BUY_ANIMAL = 23, HINT_UPKEEP = 29, HINT_YIELD = 30,
              HINT_PEST_COST = 59;
const int32_t ADULT_AGE_MONTHS = 144;          // of a villager who may take the Farmer profession

// Many entries are tested before a call because they may be unset; an unset count or coin source
// then reads as 0.
PenPanelServices& S() { return PenPanelServicesTable; }

// The table's length is tested first, so a lookup before the panel table reaches this number gives
// null instead of a search.
CGuiPanel* Panel() { return PanelTable.ElementNum() > (uint32_t)PEN_PANEL ? FindPanelById(PEN_PANEL) : nullptr; }
CMVOrvaneAnimalPen* Pen() { return S().SelectedPen ? S().SelectedPen() : nullptr; }

void Text(wChar* buffer, int32_t size, const wChar* key) { GetTextFromTextListByKeyName(buffer, size, key); }

// The key is written even when it is left out, so the empty default wipes the key of an earlier
// state, such as a trade button that goes from "no money" back to buyable.
void Hint(CGuiBaseObject* control, int32_t sort, int32_t value, const wChar* key = L"")
{
    if (control) {
        control->HintSort = sort;
        control->HintVal = value;
        FormatString(control->HintValKN, GUI_HINTVALKN_CAPACITY, L"%s", key);
    }
}

// Shows the label unless told otherwise, which matters for the resource labels: RefreshPenPanel
// hides them before the lines are rebuilt.
void SetLabel(CLabel* label, const wChar* text, float x, float y, bool show = true)
{
    if (label) {
        label->SetText(text);
        label->SetPosition(qeFloat2(x, y));
        label->Show(show);
    }
}

void PlaceSprite(CSpriteHolder* holder, float x, float y, bool visible)
{
    if (holder) {
        holder->SetPosition(qeFloat2(x, y));
        holder->SetVisible(visible);
    }
}

// The rectangle's order is left, right, top, bottom, not left, top, right, bottom. A 24 pixel icon
// at left 48, top 72 gives (48, 72, 72, 96).
void Icon(CSpriteHolder* holder, float left, float top)
{
    if (holder) {
        holder->SetSourceRect(qeFloat4(left, left + 24.0f, top, top + 24.0f));
    }
}

// Columns 5 and 6 of the animal table are the icon's left and top in pixels; ShowPenDropDown reads
// the same two for its rows.
void AnimalIcon(CSpriteHolder* holder, int32_t kind)
{
    Icon(holder, QueryFieldFloat(DOMESTIC_ANIMAL_TABLE, kind, 5), QueryFieldFloat(DOMESTIC_ANIMAL_TABLE, kind, 6));
}

// The resource table's positions are for a picture four times as large, so they are quartered: 96
// in column 10 becomes left 24.
void ResourceIcon(CSpriteHolder* holder, int32_t kind)
{
    Icon(holder, QueryFieldFloat(RESOURCE_TABLE, kind, 10) * 0.25f, QueryFieldFloat(RESOURCE_TABLE, kind, 11) * 0.25f);
}

// Column 3 holds a text key, not the name itself, so it goes through the text list to get the name
// shown.
void KindName(wChar* buffer, int32_t size, int32_t kind)
{
    Text(buffer, size, QueryFieldString(DOMESTIC_ANIMAL_TABLE, kind, 3));
}

// Factor of a staffed farm centre in range of the pen.
float CentreFactor(const CMVOrvaneAnimalPen* pen)
{
    // With no service set the factor is 1.0, the same as no centre in range. It enters the
    // production estimate only; upkeep is not scaled by it.
    return S().FarmCentreReaches && S().FarmCentreReaches(pen) ? 1.15f : 1.0f;
}

// Builds the control's name from the format, so "SPR_IN_RESOURCE_%d" with 2 finds
// SPR_IN_RESOURCE_2. The result goes to helpers that skip a null control.
CSpriteHolder* Numbered(CGuiPanel* panel, const wChar* format, int32_t i)
{
    wChar name[GUI_KEYNAME_CAPACITY];
    FormatString(name, GUI_KEYNAME_CAPACITY, format, i);
    return panel->GetSpriteHolder(name);
}

CLabel* NumberedLabel(CGuiPanel* panel, const wChar* format, int32_t i)
{
    wChar name[GUI_KEYNAME_CAPACITY];
    FormatString(name, GUI_KEYNAME_CAPACITY, format, i);
    return panel->GetLabel(name);
}

int32_t AnimalsOf(const CMVOrvaneAnimalPen* pen) { return (int32_t)pen->Animals.ElementNum(); }

// Shows WantedAnimalSort, the animal chosen for the pen, which can differ from AnimalSort, the one
// RefreshCurrent shows, while the old animals are being sold off. Here -1 means nothing is chosen.
void RefreshChosen(CGuiPanel* panel, const CMVOrvaneAnimalPen* pen)
{
    CSpriteHolder* icon = panel->GetSpriteHolder(L"SPR_CROP_TYPE_RESOURCE");
    CLabel* name = panel->GetLabel(L"LAB_CROP_TYPE_RESOURCE");
    CGuiBaseObject* box = panel->GetSpriteHolder(L"SPR_CROP_TYPE_BACK");
    CGuiBaseObject* arrow = panel->GetButton(L"BTN_DROPDOWN");
    wChar text[64] = {};
    if (pen->WantedAnimalSort == -1) {
        PlaceSprite(icon, 46.0f, 190.0f, false);
        Text(text, 64, L"PlantNotSelected");
        SetLabel(name, text, 41.0f, 191.0f);
        // Name, box and arrow look like one control, so all three get the same hint; clearing them
        // here removes the hint of an earlier choice.
        for (CGuiBaseObject* c : { (CGuiBaseObject*)name, box, arrow }) {
            Hint(c, 0, 0);
        }
        Text(text, 64, L"CAP_ChooseAnimals");
    } else {
        wChar animal[32] = {};
        KindName(animal, 32, pen->WantedAnimalSort);
        PlaceSprite(icon, 46.0f, 190.0f, true);
        AnimalIcon(icon, pen->WantedAnimalSort);
        SetLabel(name, animal, 74.0f, 191.0f);
        for (CGuiBaseObject* c : { (CGuiBaseObject*)name, box, arrow }) {
            Hint(c, HINT_PEN_ANIMALS, -100);
        }
        Text(text, 64, L"CAP_ChangeAnimals");
    }
    if (CLabel* caption = panel->GetLabel(L"LAB_CROP_TYPE")) {
        caption->SetText(text);
    }
}

void RefreshCurrent(CGuiPanel* panel, const CMVOrvaneAnimalPen* pen)
{
    PlaceSprite(panel->GetSpriteHolder(L"SPR_CURRENT_ANIMAL_BACK"), 21.0f, 236.0f, true);
    PlaceSprite(panel->GetSpriteHolder(L"SPR_CURRENT_ANIMAL_BACK_ICON"), 32.0f, 230.0f, true);
    if (CLabel* caption = panel->GetLabel(L"LAB_CURRENT_ANIMAL")) {
        caption->SetPosition(qeFloat2(80.0f, 238.0f));
    }
    CSpriteHolder* icon = panel->GetSpriteHolder(L"SPR_CURRENT_ANIMAL_ICON");
    CLabel* label = panel->GetLabel(L"LAB_CURRENT_ANIMAL_NAME");
    // The controls keep their state between frames and between pens, so this branch must hide the
    // icon and clear both hints itself before it returns.
    if (pen->AnimalSort == -1) {
        PlaceSprite(icon, 46.0f, 277.0f, false);
        Hint(icon, 0, 0);
        wChar text[64] = {};
        Text(text, 64, L"PlantNotSelected");
        SetLabel(label, text, 41.0f, 280.0f);
        Hint(label, 0, 0);
        return;
    }
    wChar name[64] = {}, text[128] = {};
    KindName(name, 64, pen->AnimalSort);
    // Gives for example "12 / 20" and the animal's name: young and adult animals both count here,
    // while the production estimate counts adults only.
    FormatString(text, 128, L"%d / %d %s", AnimalsOf(pen), pen->Capacity, name);
    SetLabel(label, text, 74.0f, 280.0f);
    PlaceSprite(icon, 46.0f, 279.0f, true);
    AnimalIcon(icon, pen->AnimalSort);
    Hint(icon, HINT_PEN_ANIMALS, -10);
    Hint(label, HINT_PEN_ANIMALS, -10);
}

// Entry i of a block of three columns: its icon and amount.
void PlaceEntry(CGuiPanel* panel, bool input, int32_t i, int32_t kind, int32_t amount, float top)
{
    // Three entries fill a row before the next begins. Entry 4 is column 1, row 1: its icon stands
    // at x 142, y top + 36, its label at x 174, y top + 35.
    const float col = (float)(i % 3), row = (float)(i / 3);
    CSpriteHolder* icon = Numbered(panel, input ? L"SPR_IN_RESOURCE_%d" : L"SPR_OUT_RESOURCE_%d", i);
    CLabel* label = NumberedLabel(panel, input ? L"LAB_IN_RESOURCE_%d" : L"LAB_OUT_RESOURCE_%d", i);
    // The sort tells upkeep from yield and the index i tells which entry, so an entry's index must
    // match the order of the list its hint looks into.
    const int32_t sort = input ? HINT_UPKEEP : HINT_YIELD;
    PlaceSprite(icon, 42.0f + 100.0f * col, top + 1.0f + 35.0f * row, true);
    ResourceIcon(icon, kind);
    Hint(icon, sort, i);
    wChar text[32] = {};
    FormatString(text, 32, L"%d", amount);
    SetLabel(label, text, 74.0f + 100.0f * col, top + 35.0f * row);
    Hint(label, sort, i);
}

void RefreshUpkeep(CGuiPanel* panel, const CMVOrvaneAnimalPen* pen)
{
    PlaceSprite(panel->GetSpriteHolder(L"SPR_INPUT_BACK"), 21.0f, 326.0f, true);
    PlaceSprite(panel->GetSpriteHolder(L"SPR_INPUT_ICON"), 32.0f, 320.0f, true);
    if (CLabel* caption = panel->GetLabel(L"LAB_INPUT")) {
        caption->SetPosition(qeFloat2(80.0f, 328.0f));
    }
    const PenProductionLine* line = PenFirstLine(pen);
    // The message borrows the label of slot 0, as the block has no label of its own for it. This
    // works because RefreshPenPanel has cleared the slots before the call.
    if (pen->AnimalSort == -1 || !line) {
        wChar text[64] = {};
        Text(text, 64, L"PlantNotSelected");
        SetLabel(panel->GetLabel(L"LAB_IN_RESOURCE_0"), text, 41.0f, 370.0f);
        return;
    }
    // One index runs through both lists, so the per-animal entries follow the per-tile ones
    // instead of overwriting them from slot 0.
    int32_t i = 0;
    for (uint32_t k = 0; k < line->UpkeepPerTile.ElementNum(); k++, i++) {
        const FloatResourceAmount* item = line->UpkeepPerTile[k];
        // Scaled by the pen's area, whatever number of animals it holds: 0.5 per tile in a pen of
        // 6 by 8 gives 24. The cast drops a fraction.
        PlaceEntry(panel, true, i, item->ResourceId, (int32_t)((float)pen->SizeX * item->Amount * (float)pen->SizeZ), 370.0f);
    }
    for (uint32_t k = 0; k < line->UpkeepPerAnimal.ElementNum(); k++, i++) {
        const FloatResourceAmount* item = line->UpkeepPerAnimal[k];
        // Counts every animal in the pen, young ones too, so an empty pen shows 0 here while its
        // per-tile upkeep stays.
        PlaceEntry(panel, true, i, item->ResourceId, (int32_t)((float)AnimalsOf(pen) * item->Amount), 370.0f);
    }
}

void RefreshProduction(CGuiPanel* panel, const CMVOrvaneAnimalPen* pen, float factor)
{
    PlaceSprite(panel->GetSpriteHolder(L"SPR_OUTPUT_BACK"), 21.0f, 416.0f, true);
    PlaceSprite(panel->GetSpriteHolder(L"SPR_OUTPUT_ICON"), 32.0f, 410.0f, true);
    if (CLabel* caption = panel->GetLabel(L"LAB_OUTPUT")) {
        caption->SetPosition(qeFloat2(80.0f, 418.0f));
    }
    if (pen->AnimalSort == -1) {
        wChar text[64] = {};
        Text(text, 64, L"PlantNotSelected");
        SetLabel(panel->GetLabel(L"LAB_OUT_RESOURCE_0"), text, 41.0f, 461.0f);
        return;
    }
    int32_t kinds[ENTRY_LIMIT] = {};
    float values[ENTRY_LIMIT] = {};
    // The estimate returns the number of entries it filled; 0 leaves the block empty, as the slots
    // were cleared before.
    const int32_t n = PenProductionEstimate(pen, factor, kinds, values, ENTRY_LIMIT);
    for (int32_t i = 0; i < n; i++) {
        // The pen's own yield bonus is applied here and is not part of the estimate, so another
        // user of PenProductionEstimate must add it. A value of 50 with a bonus of 0.25 gives
        // 62.5, shown as 62.
        PlaceEntry(panel, false, i, kinds[i], (int32_t)((1.0f + pen->YieldBonus) * values[i]), 461.0f);
    }
}

// Draws or hides the pest block and returns the y where the window's content ends, 610 without
// pests and 691 with them. SizeWindow cuts the window from that number, so a change in this
// block's layout needs a change of the return value too.
float RefreshPest(CGuiPanel* panel, const CMVOrvaneAnimalPen* pen)
{
    CLabel* caption = panel->GetLabel(L"LAB_CAP_PEST");
    CSpriteHolder* back = panel->GetSpriteHolder(L"SPR_PEST_BACK");
    CButton* button = panel->GetButton(L"BTN_PEST");
    if (!pen->PestAttack) {
        if (caption) {
            caption->Show(false);
        }
        if (back) {
            back->SetVisible(false);
        }
        if (button && button->Visible) {
            button->ShowButton(false);         // once: hiding clears the button's state
        }
        return 610.0f;
    }
    wChar text[128] = {};
    Text(text, 64, L"CAP_PestInfested");
    SetLabel(caption, text, 21.0f, 617.0f);
    PlaceSprite(back, 21.0f, 615.0f, true);
    if (button) {
        Text(text, 128, L"CAP_PestExtermination");
        button->SetText(text);
        // ShowButton is called only on a change of state here as well, so a click on a button
        // already shown is not lost to a repeated call.
        if (!button->Visible) {
            button->ShowButton(true);
        }
        const int32_t coins = S().Coins ? S().Coins() : 0;
        // A cost equal to the coins still leaves the button enabled. UpdatePenPanel reads this
        // flag before the next refresh, so a click is judged by the state last drawn.
        button->Disabled = GetPenPestControlCost(pen) > coins;
        button->SetPosition(qeFloat2(63.0f, 653.0f));
        Hint(button, HINT_PEST_COST, 0);
    }
    return 691.0f;
}

// Derives every height from the content's bottom. For 610 the background is 582 high, the frame
// 586 and the whole panel 624; with pests, 691 gives 663, 667 and 705. The source rectangle is cut
// to the same height as the sprite, so the picture is not stretched vertically.
void SizeWindow(CGuiPanel* panel, float bottom)
{
    if (CSpriteHolder* back = panel->GetSpriteHolder(L"SPR_BACKGROUND")) {
        back->SetSourceRect(qeFloat4(10.0f, 350.0f, 0.0f, bottom - 28.0f));
        back->SetSize(qeFloat2(350.0f, bottom - 28.0f));
    }
    if (CSprite3x3Holder* frame = panel->GetSprite3x3Holder(L"SP3_BACKGROUND")) {
        frame->SetSize(qeFloat2(366.0f, bottom - 24.0f));
    }
    PlacePanelInsideScreen(panel, qeFloat2((float)PEN_PANEL_WIDTH, bottom + 14.0f));
}

bool DropDownOpen(CGuiPanel* panel)
{
    CSpriteHolder* back = panel->GetSpriteHolder(L"SPR_DROPDOWN_BACKGROUND");
    return back && back->Visible;
}

// Looks the panel up itself because ShowPenDropDown and HidePenDropDown are handed to StepDropDown
// as callbacks and carry no panel. Background, frame and list must change together.
void SetDropDownVisible(bool visible)
{
    CGuiPanel* panel = Panel();
    if (!panel) {
        return;
    }
    if (CSpriteHolder* back = panel->GetSpriteHolder(L"SPR_DROPDOWN_BACKGROUND")) {
        back->SetVisible(visible);
    }
    if (CSprite3x3Holder* frame = panel->GetSprite3x3Holder(L"SP3_DROPDOWN_FRAME")) {
        frame->SetVisible(visible);
    }
    if (CListBox* list = panel->GetListBox(L"LSB_DROPDOWN_LIST")) {
        list->SetVisible(visible);
    }
}

// The chosen row's kind: the animal table's row of the unlocked animal's key.
int32_t ChosenKind(int32_t row)
{
    // The row is an index into the unlocked animals in the order ShowPenDropDown lists them, so
    // both must read the same services. A row out of range, such as -1 for no selection, gives -1,
    // which the pen takes as no animal.
    const int32_t count = S().UnlockedAnimalCount ? S().UnlockedAnimalCount() : 0;
    if (row < 0 || row >= count || !S().UnlockedAnimal) {
        return -1;
    }
    return GetFieldId(DOMESTIC_ANIMAL_TABLE, S().UnlockedAnimal(row));
}

// The shared frame rules open and close the list (an outside press closes it and bars its
// opening in this frame); a choice here waits for the popup while the pen keeps animals.
void UpdateDropDown(CGuiPanel* panel, CMVOrvaneAnimalPen* pen)
{
    // Opening and closing comes before the choice is read, so a choice made in this frame is
    // handled against the list's current state.
    StepDropDown(PEN_PANEL, L"SPR_CROP_TYPE_BACK", ShowPenDropDown, HidePenDropDown);
    CListBox* list = panel->GetListBox(L"LSB_DROPDOWN_LIST");
    // The popup's variables are shared with other questions, so an answer counts here only while
    // the popup's kind is the pen's own.
    const bool asking = PopupKind == PEN_CHANGE_POPUP;
    // Result 3 is the consent, 0 means no answer yet and any other value is a refusal, which the
    // next branch takes.
    if (asking && PopupResult == 3 && list) {
        // The flag has stayed set since the row was picked. Left set, it would raise the question
        // again in the next frame.
        list->SelectionChanged = false;
        HidePenDropDown();
        pen->WantedAnimalSort = ChosenKind(list->SelectedIndex);
        // The new animal is only noted; AnimalSort stays the old one for now. In this stage
        // UpdateMarket bars buying, so no more of the old kind come in while they are sold off.
        pen->Stage = EAPSTG_SellingOff;
        PopupKind = PopupResult = 0;
    } else if (asking && PopupResult != 0 && list) {
        list->SelectionChanged = false;        // refused: the pen stays as it is
        PopupKind = PopupResult = 0;           // the question is done; a later choice asks again
    } else if (list && list->SelectionChanged) {
        // A pen without a current animal has nothing to sell, so the choice is taken at once, with
        // no question and no change of stage.
        if (pen->AnimalSort == -1) {
            list->SelectionChanged = false;
            HidePenDropDown();
            // The list is hidden already, but hiding leaves its rows and selected index alone, so
            // the choice can still be read.
            pen->WantedAnimalSort = ChosenKind(list->SelectedIndex);
        } else if (!asking) {
            // SelectionChanged is deliberately not cleared: it carries the choice over the frames
            // until the answer, and the test of asking keeps the popup from being opened again
            // meanwhile.
            ShowPopupPanel(PEN_CHANGE_POPUP);  // the change waits for the answer
        }
    }
}

// Button 0 sells a young animal and button 1 an adult one. The first obstacle found sets the hint,
// in the order no animal, selling off, pen full, too few coins, so a full pen is reported as full
// even when the player is also short of money.
void UpdateMarket(CGuiPanel* panel, CMVOrvaneAnimalPen* pen)
{
    CButton* buttons[2] = { panel->GetButton(L"BTN_TRADE_0"), panel->GetButton(L"BTN_TRADE_1") };
    // Trading follows the animal the pen keeps, not the one wanted, so both buttons stay disabled
    // as long as AnimalSort is -1, even after a choice.
    const int32_t kind = pen->AnimalSort;
    for (int32_t b = 0; b < 2; b++) {
        CButton* button = buttons[b];
        if (!button) {
            continue;
        }
        if (kind == -1) {
            button->Disabled = true;
            Hint(button, HINT_TEXT_KEY, 0, L"CAP_ChooseAnimals");
            continue;
        }
        if (pen->Stage == EAPSTG_SellingOff) {
            button->Disabled = true;
            Hint(button, 0, 0);
            continue;
        }
        // Column 8 is the young animal's price and column 9 the adult's. The same truncated price
        // is compared with the coins and later paid.
        const int32_t price = (int32_t)QueryFieldFloat(DOMESTIC_ANIMAL_TABLE, kind, b == 0 ? 8 : 9);
        // Coins and the number of animals are read again for each button, since a purchase through
        // the first may have changed them for the second.
        const int32_t coins = S().Coins ? S().Coins() : 0;
        if (AnimalsOf(pen) >= pen->Capacity) {
            button->Disabled = true;
            Hint(button, HINT_TEXT_KEY, 0, L"HINT_ToManyAnimals");
        } else if (price > coins) {
            button->Disabled = true;
            Hint(button, HINT_TEXT_KEY, 0, L"HINT_NoMoneyForAnimal");
        } else {
            button->Disabled = false;
            Hint(button, HINT_BUY_ANIMAL, b, L"");
            // The click is looked at only on the branch that has just enabled the button, so a
            // press on a disabled one buys nothing.
            if (button->Clicked) {
                // An adult is bought at three quarters of the value in column 2: 20 there gives an
                // age of 15. A young one starts at 0.
                const float age = b == 0 ? 0.0f : 0.75f * QueryFieldFloat(DOMESTIC_ANIMAL_TABLE, kind, 2);
                if (S().BuyAnimal) {
                    S().BuyAnimal(pen, RandomPointInPen(pen), age);
                }
                if (S().PayCoins) {
                    S().PayCoins(price);
                }
            }
        }
    }
}

// Gathers the city's figures and actions for UpdateFarmWorkerButtons, which knows neither the pen
// nor the services. It is rebuilt each frame, so the pointers and the captured pen are used only
// within this call.
void UpdateWorkers(CGuiPanel* panel, CMVOrvaneAnimalPen* pen)
{
    FarmerTargetCity city;
    const int32_t farmer = FarmerProfessionRow();
    city.Automatic = S().AutomaticJobs && S().AutomaticJobs();
    // Profession 0 is the pool of villagers without a trade: a Farmer added to the target is taken
    // from its count and one removed goes back to it.
    city.Free = S().ProfessionTarget ? S().ProfessionTarget(0) : nullptr;
    // Without a Farmer row in the profession table the target stays null and the places 0, which
    // disables both of the city's buttons.
    city.Target = S().ProfessionTarget && farmer >= 0 ? S().ProfessionTarget(farmer) : nullptr;
    city.Places = S().JobPlaces && farmer >= 0 ? S().JobPlaces(farmer) : 0;
    city.GiveFarmer = [farmer] {
        if (S().GiveProfession) {
            S().GiveProfession(farmer);
        }
    };
    city.TakeFarmer = [farmer] {
        if (S().TakeProfessionWorker) {
            S().TakeProfessionWorker(farmer);
        }
    };
    city.Changed = [] {
        if (S().WorkersChanged) {
            S().WorkersChanged();
        }
    };
    std::function<void()> releaseOwn;
    // Left empty when the pen has no worker. UpdateFarmWorkerButtons tests for that and then takes
    // a Farmer through the city instead.
    if (pen->Workers.ElementNum() > 0) {
        releaseOwn = [pen] { CMVOrvaneAnimalPen::RemoveWorker(pen, pen->Workers[0]); };
    }
    UpdateFarmWorkerButtons(panel, pen->WantedWorkers, pen->MaxWorkers, city, releaseOwn);
}

} // namespace

// Resource 0 of the stock is the coins. The stock is checked again at payment and the cost is
// taken whole or not at all; on false the caller leaves the pests in place.
bool PayPestCure(int32_t cost)
{
    CMVOrvaneResources& stock = GameGlobal.Player.Resources;
    if (stock.GetResourceQuantity(0) < (float)cost) {
        LogMessage(L"Warning! PayPestCure: the stock no longer holds the cure's %d coins", cost);
        return false;
    }
    stock.DecResource(0, (float)cost);
    return true;
}

// Handles two pairs of buttons: the worker pair changes the wanted count of one building, the
// limit pair the Farmer target of the whole city. The counts are changed in place, through the
// reference and the two pointers. Each button's Disabled is set before its click is read, so a
// click can't push a count past its bounds, and automatic job assignment disables all four.
void UpdateFarmWorkerButtons(CGuiPanel* panel, int32_t& wanted, int32_t maxWorkers, const FarmerTargetCity& city,
                             const std::function<void()>& releaseOwnWorker)
{
    if (CButton* minus = panel->GetButton(L"BTN_WORKER_MINUS")) {
        // Together with the test for plus below, this keeps wanted between 0 and maxWorkers.
        minus->Disabled = !(wanted >= 1 && !city.Automatic);
        if (!minus->Disabled && minus->Clicked) {
            wanted--;
        }
    }
    if (CButton* plus = panel->GetButton(L"BTN_WORKER_PLUS")) {
        plus->Disabled = !(wanted < maxWorkers && !city.Automatic);
        if (!plus->Disabled && plus->Clicked) {
            wanted++;
        }
    }
    int32_t* free = city.Free;
    int32_t* target = city.Target;
    if (CButton* plus = panel->GetButton(L"BTN_LIMIT_PLUS")) {
        // Needs a free villager and a job place not yet covered. With 6 places, a target of 5 and
        // 2 free, a click gives 6 and 1, and then the button is disabled, as 6 places are no
        // longer more than the target.
        plus->Disabled = !(free && target && *free > 0 && !city.Automatic && city.Places > *target);
        if (!plus->Disabled && plus->Clicked) {
            // One count rises as the other falls, so their sum is kept. Both change before the
            // callbacks, which therefore find the new figures.
            ++*target;
            --*free;
            if (city.GiveFarmer) {
                city.GiveFarmer();
            }
            if (city.Changed) {
                city.Changed();
            }
        }
    }
    if (CButton* minus = panel->GetButton(L"BTN_LIMIT_MINUS")) {
        minus->Disabled = !(target && *target > 0 && !city.Automatic);
        if (!minus->Disabled && minus->Clicked) {
            --*target;
            if (free) {
                ++*free;
            }
            // A worker of this building is let go first if it has one; only otherwise does the
            // city pick a Farmer to lose the profession.
            if (releaseOwnWorker) {
                // The count is lowered already: the worker's release lowers it again when
                // the job places fall below it, which would take two farmers for one.
                const int32_t lowered = *target;
                releaseOwnWorker();
                // With a target of 5, lowered is 4; if the release brings it down to 3, it is set
                // back to 4. A target the release did not lower stays as it is.
                if (*target < lowered) {
                    *target = lowered;
                }
            } else if (city.TakeFarmer) {
                city.TakeFarmer();
            }
            if (city.Changed) {
                city.Changed();
            }
        }
    }
}

// Fills kinds and values with the expected yield per resource and returns the number of entries,
// each kind of kill yield merged into an entry that already has it. Returns 0 without a production
// line or an animal. The values are floats and may keep a fraction, which the caller rounds.
int32_t PenProductionEstimate(const CMVOrvaneAnimalPen* pen, float bonusFactor, int32_t* kinds, float* values,
                              int32_t capacity)
{
    const PenProductionLine* line = PenFirstLine(pen);
    const int32_t k = pen->AnimalSort;
    if (!line || k < 0) {
        return 0;
    }
    // Young animals yield nothing, so a pen stocked only with them gets entries with the value 0,
    // not an empty list.
    const float adults = (float)PenAdultAnimals(pen);
    // Columns 10 and 11 are used as divisors below, so an animal's row needs values other than
    // zero in both.
    const float a10 = QueryFieldFloat(DOMESTIC_ANIMAL_TABLE, k, 10);
    const float a11 = QueryFieldFloat(DOMESTIC_ANIMAL_TABLE, k, 11);
    const float a12 = QueryFieldFloat(DOMESTIC_ANIMAL_TABLE, k, 12);
    // Fertility is a percentage: 80 with a farm centre's 1.15 gives 0.92. The factor is a float,
    // so the division keeps its fraction.
    const float m = bonusFactor * pen->Fertility / 100.0f;   // the farm centre's factor x the pen's modifier
    int32_t n = 0;
    // Stand-in for the pen line's own per-tile and per-worker production lists, which the pen
    // templates do not carry yet: the per-animal products count as the per-tile list of the
    // estimate and the kill yield as its per-worker list, until the reader keeps those lists.
    PENDING("PenLineProductionLists");
    for (uint32_t i = 0; i < line->ProductionPerAnimal.ElementNum() && n < capacity; i++) {
        const FloatResourceAmount* item = line->ProductionPerAnimal[i];
        kinds[n] = item->ResourceId;
        // With a11 = 12 and a12 = 5 the bracket is 0.001 * 5 + 0.008 = 0.013; for m = 1, an amount
        // of 2 and 100 adults that makes 2.6, cut to 2. The cut is made per product, before the
        // yield bonus, so moving it changes the figures shown.
        values[n] = std::trunc((((0.0006f / a11) + 0.00095f) * a12 + ((0.0048f / a11) + 0.0076f)) * m * item->Amount * adults);
        n++;
    }
    // Not bounded by the capacity as the loop above is: with the arrays full, a yield of a kind
    // already listed can still be added to its entry.
    for (uint32_t i = 0; i < line->ProductionOnKill.ElementNum(); i++) {
        const FloatResourceAmount* item = line->ProductionOnKill[i];
        // Here the cut comes before the last factor, so the result may keep a fraction. With a11 =
        // 12, a12 = 5, m = 1, an amount of 2 and 100 adults the inner part is 0.018 * 200 * 1.0 =
        // 3.6, cut to 3; a10 = 24 then gives the factor 0.8 and a result of 2.4.
        const float w = std::trunc((a12 * 0.002f + 0.008f) * m * item->Amount * adults * (2.4f / a11 + 0.8f)) *
                        (4.8f / a10 + 0.6f);
        int32_t at = -1;
        for (int32_t j = 0; j < n; j++) {
            if (kinds[j] == item->ResourceId) {
                at = j;
                break;
            }
        }
        // A resource gained both ways gets one entry with the sum, 2 + 2.4 = 4.4 for the numbers
        // above, so it fills one slot of the window.
        if (at >= 0) {
            values[at] += w;
        } else if (n < capacity) {
            kinds[n] = item->ResourceId;
            values[n] = w;
            n++;
        }
    }
    return n;
}

void InitPenPanel()
{
    CGuiPanel* panel = Panel();
    if (!panel) {
        return;
    }
    // The height of 300 is only a first one; RefreshPenPanel sizes the window to its content once
    // a pen is shown.
    PlacePanelInsideScreen(panel, qeFloat2((float)PEN_PANEL_WIDTH, 300.0f));
    // The caption of LAB_CROP_TYPE is only a start value, as RefreshChosen sets it again according
    // to whether an animal is chosen.
    const struct { const wChar* Label; const wChar* Key; } captions[] = {
        { L"LAB_CROP_TYPE", L"CAP_ChangeAnimals" }, { L"LAB_CURRENT_ANIMAL", L"CAP_CurrentAnimals" },
        { L"LAB_INPUT", L"CAP_Upkeep" }, { L"LAB_OUTPUT", L"BO_Production" }, { L"LAB_CAP_TRADE", L"CAP_LivestockMarket" },
    };
    wChar text[128] = {};
    for (const auto& c : captions) {
        Text(text, 64, c.Key);
        if (CLabel* label = panel->GetLabel(c.Label)) {
            label->SetText(text);
        }
    }
    const struct { const wChar* Button; const wChar* Key; } buttons[] = {
        { L"BTN_TRADE_0", L"BTN_BuySmallAnimal" }, { L"BTN_TRADE_1", L"BTN_BuyAdultAnimal" },
    };
    for (const auto& b : buttons) {
        Text(text, 64, b.Key);
        if (CButton* button = panel->GetButton(b.Button)) {
            button->SetText(text);
        }
    }
    // The Farmer's name stands for "[PROFESSION]" in the two hints of the city's target.
    wChar farmer[128] = {};
    Text(farmer, 128, QueryFieldString(TABLE_PROFESSIONS, FarmerProfessionRow(), 2));
    SetFarmerTargetHints(panel, farmer);
}

// The city's two buttons get a whole sentence with the name put in, the building's two the bare
// name. Only the hint's key string is written; the sort of the hint is left as the panel has it.
void SetFarmerTargetHints(CGuiPanel* panel, const wChar* farmer)
{
    // The token must be set before the texts are expanded. It is stored in the game's shared token
    // table and stays there after the call.
    SetTextToken(&GameGlobal.TextTokens, L"[PROFESSION]", farmer);
    wChar minus[128] = {}, plus[128] = {};
    Text(minus, 128, L"HINT_GLOBAL_WORKER_MINUS");
    ExpandTextTokens(minus, 128);
    Text(plus, 128, L"HINT_GLOBAL_WORKER_PLUS");
    ExpandTextTokens(plus, 128);
    const struct { const wChar* Button; const wChar* Text; } hints[] = {
        { L"BTN_LIMIT_MINUS", minus }, { L"BTN_LIMIT_PLUS", plus }, { L"BTN_WORKER_MINUS", farmer }, { L"BTN_WORKER_PLUS", farmer },
    };
    for (const auto& h : hints) {
        if (CButton* button = panel->GetButton(h.Button)) {
            FormatString(button->HintValKN, GUI_HINTVALKN_CAPACITY, L"%s", h.Text);
        }
    }
}

/*
================
RefreshPenPanel

Every line from the selected pen: workers and the city's target, the chosen and the
current animals, upkeep, the production estimate, the market and the pest; the window is
cut to the height its lines take.
================
*/
void RefreshPenPanel()
{
    CGuiPanel* panel = Panel();
    CMVOrvaneAnimalPen* pen = Pen();
    if (!panel || !pen) {
        return;
    }
    // Taken once and handed to the production block, so all of its entries use the same factor.
    const float factor = CentreFactor(pen);
    wChar text[64] = {};
    FormatString(text, 64, L"(%d/%d)", pen->AssignedWorkers, pen->WantedWorkers);
    if (CLabel* label = panel->GetLabel(L"LAB_WORKER_AMOUNT")) {
        label->SetText(text);
    }
    const int32_t farmer = FarmerProfessionRow();
    int32_t* target = S().ProfessionTarget && farmer >= 0 ? S().ProfessionTarget(farmer) : nullptr;
    // A missing target or service is shown as 0, so the line stays readable when the city's
    // figures can't be had.
    FormatString(text, 32, L"%d / %d", target ? *target : 0, S().JobPlaces && farmer >= 0 ? S().JobPlaces(farmer) : 0);
    if (CLabel* label = panel->GetLabel(L"LAB_LIMIT_AMOUNT")) {
        label->SetText(text);
    }
    RefreshChosen(panel, pen);
    RefreshCurrent(panel, pen);
    // The slots are emptied first because the two blocks below only switch on those they use.
    // Going from a pen with three products to one with a single product would otherwise leave the
    // old entries 1 and 2 on screen.
    for (int32_t i = 0; i < 3; i++) {
        for (const wChar* format : { L"SPR_IN_RESOURCE_%d", L"SPR_OUT_RESOURCE_%d" }) {
            if (CSpriteHolder* holder = Numbered(panel, format, i)) {
                holder->SetVisible(false);
            }
        }
        for (const wChar* format : { L"LAB_IN_RESOURCE_%d", L"LAB_OUT_RESOURCE_%d" }) {
            if (CLabel* label = NumberedLabel(panel, format, i)) {
                label->SetText(L"");
                label->Show(false);
            }
        }
    }
    RefreshUpkeep(panel, pen);
    RefreshProduction(panel, pen, factor);
    if (CLabel* caption = panel->GetLabel(L"LAB_CAP_TRADE")) {
        caption->SetPosition(qeFloat2(21.0f, 498.0f));
    }
    PlaceSprite(panel->GetSpriteHolder(L"SPR_TRADE_BACK"), 21.0f, 496.0f, true);
    if (CButton* b = panel->GetButton(L"BTN_TRADE_0")) {
        b->SetPosition(qeFloat2(63.0f, 534.0f));
    }
    if (CButton* b = panel->GetButton(L"BTN_TRADE_1")) {
        b->SetPosition(qeFloat2(63.0f, 572.0f));
    }
    // The pest block has to be laid out first, since its result is the height the window is cut
    // to.
    SizeWindow(panel, RefreshPest(panel, pen));
}

void UpdatePenPanel()
{
    CGuiPanel* panel = Panel();
    if (!panel || !IsPanelVisible(PEN_PANEL)) {
        return;
    }
    // The close button is handled before anything else, and the return keeps other clicks of this
    // frame from reaching the pen.
    if (CButton* close = panel->GetButton(L"BTN_CLOSE"); close && close->Clicked) {
        HidePanel(PEN_PANEL);
        if (S().ClearSelection) {
            S().ClearSelection();
        }
        return;
    }
    CMVOrvaneAnimalPen* pen = Pen();
    // The pen may be gone while its window is open, so the window closes; there is no selection
    // left to clear, unlike with the close button.
    if (!pen) {
        HidePanel(PEN_PANEL);
        return;
    }
    UpdateDropDown(panel, pen);
    UpdateMarket(panel, pen);
    UpdateWorkers(panel, pen);
    // Payment stands last in the condition, so coins are taken only after a real click on an
    // enabled button with pests present. If it fails, the attack goes on.
    if (CButton* pest = panel->GetButton(L"BTN_PEST");
        pest && pen->PestAttack && !pest->Disabled && pest->Clicked && PayPestCure(GetPenPestControlCost(pen))) {
        pen->PestAttack = 0;
    }
    // Drawn last so that the lines show the results of this frame's clicks, such as a bought
    // animal or a changed worker count.
    RefreshPenPanel();
}

// Unlike the close button, this leaves the selected pen selected.
void HidePenPanel()
{
    if (Panel() && IsPanelVisible(PEN_PANEL)) {
        HidePanel(PEN_PANEL);
    }
}

// The kinds the player may keep, each with its icon and name; no row is highlighted.
void ShowPenDropDown()
{
    SetDropDownVisible(true);
    CGuiPanel* panel = Panel();
    CListBox* list = panel ? panel->GetListBox(L"LSB_DROPDOWN_LIST") : nullptr;
    if (!list) {
        return;
    }
    if (Pen()) {
        list->SelectedIndex = -1;              // no row highlighted: the list's setter would clamp it to 0
    }
    // The index is kept aside while the rows are rebuilt and put back at the end, so clearing and
    // appending can't alter what is highlighted.
    const int32_t selected = list->SelectedIndex;
    // The rows are built anew at each opening, so newly unlocked animals appear and none is listed
    // twice.
    list->Clear();
    const int32_t count = S().UnlockedAnimalCount ? S().UnlockedAnimalCount() : 0;
    wChar name[32] = {};
    for (int32_t i = 0; i < count; i++) {
        const wChar* key = S().UnlockedAnimal(i);
        // The services give an animal by its key; the table row is looked up from it, just as
        // ChosenKind does when a list row is chosen.
        const int32_t kind = GetFieldId(DOMESTIC_ANIMAL_TABLE, key);
        Text(name, 32, QueryFieldString(DOMESTIC_ANIMAL_TABLE, kind, 3));
        ListRow* row = NewListRow();
        ListCell* icon = AddListCell(row);
        const float x = QueryFieldFloat(DOMESTIC_ANIMAL_TABLE, kind, 5), y = QueryFieldFloat(DOMESTIC_ANIMAL_TABLE, kind, 6);
        icon->SourceRect[0] = x;
        icon->SourceRect[1] = x + 24.0f;
        icon->SourceRect[2] = y;
        icon->SourceRect[3] = y + 24.0f;
        // The cells are filled in order: icon, name, then one with an empty text.
        FormatString(AddListCell(row)->Text, LIST_CELL_TEXT_CAPACITY, L"%s", name);
        AddListCell(row)->Text[0] = 0;
        row->UserValue = 0;
        list->AppendRow(row);
    }
    list->SelectedIndex = selected;
}

// Only hides the controls. UpdateDropDown relies on this, as it reads the selected row after the
// call.
void HidePenDropDown() { SetDropDownVisible(false); }
