/*
 * Fills and drives the window of the selected crop field, which is built from the field's own data
 * and keeps no copy of it. UpdateCropFieldPanel handles the frame's input first (closing, the crop
 * drop-down, the workers, the pest payment) and then has RefreshCropFieldPanel rewrite the lines,
 * so a change shows in the same frame. The lower part is laid out as a chain of y positions: the
 * production part tells where the fertility line goes, the pest part turns that into the window's
 * bottom, and the window is sized last. The fixed captions are written by InitCropFieldPanel
 * alone.
 */
#include "CropFieldPanel.h"
#include "PenPanel.h"
#include "Morvane_WorkerDistribution.h"
#include "DropDownList.h"
#include "QDL2_GameGlobal.h"
#include "QDL2_TextTokens.h"
#include "QDL2_WorkerDistribution.h"
#include "Morvane_CityStock.h"
#include "Morvane_CropTemplates.h"
#include "Morvane_OrvaneFarm.h"
#include "Morvane_OrvaneHuman.h"
#include "Morvane_Player.h"
#include "QE_BaseTable.h"
#include "QE_EngineGlobal.h"
#include "QE_GUI_Controls.h"
#include "QE_GUI_Panel.h"
#include "QE_Log.h"
#include "QE_String.h"
#include "QE_TextList.h"

#include <cmath>
#include <cstdlib>

namespace {

const int32_t RESOURCE_TABLE = 34;
const int32_t CROP_TABLE = 63;
const int32_t PROFESSION_TABLE = 31;
const int32_t HINT_CROP_YIELD = 15, HINT_UPKEEP = 29, HINT_YIELD = 30, HINT_PEST_COST = 60;

// The table's length is tested before the lookup; a table too short for this panel gives null, and
// the functions that call this return early on it.
CGuiPanel* Window()
{
    return PanelTable.ElementNum() > (uint32_t)CROP_FIELD_PANEL ? FindPanelById(CROP_FIELD_PANEL) : nullptr;
}
// Null while no field is selected. It is read again on each call and not kept, since the selection
// can be cleared while the window is open.
CMVOrvaneFarm* Field() { return GameGlobal.Player.SelectedFarm; }

void Text(wChar* buffer, int32_t size, const wChar* key) { GetTextFromTextListByKeyName(buffer, size, key); }

// Sort 0 with value 0 is how RefreshChosen overwrites the hint left from an earlier crop.
void Hint(CGuiBaseObject* control, int32_t sort, int32_t value)
{
    if (control) {
        control->HintSort = sort;
        control->HintVal = value;
    }
}

// Hands its argument back, null included, so that a call can be nested inside Hint, which skips
// null as well.
CLabel* SetLabel(CLabel* label, const wChar* text, float x, float y)
{
    if (label) {
        label->SetText(text);
        label->SetPosition(qeFloat2(x, y));
        label->Show(true);
    }
    return label;
}

// Besides moving the holder it makes it visible again, which is what brings back a row that
// HideRows has switched off.
void Place(CSpriteHolder* holder, float x, float y)
{
    if (holder) {
        holder->SetPosition(qeFloat2(x, y));
        holder->SetVisible(true);
    }
}

void ResourceIcon(CSpriteHolder* holder, int32_t kind)
{
    if (holder) {
        // Columns 10 and 11 are scaled to a quarter and a 24 by 24 piece is cut there. The
        // rectangle's order is left, right, top, bottom: a column 10 of 192 gives left 48 and
        // right 72.
        const float left = QueryFieldFloat(RESOURCE_TABLE, kind, 10) * 0.25f;
        const float top = QueryFieldFloat(RESOURCE_TABLE, kind, 11) * 0.25f;
        holder->SetSourceRect(qeFloat4(left, left + 24.0f, top, top + 24.0f));
    }
}

// The format must hold a single %d, which takes the row number. Callers test the result for null.
CSpriteHolder* Holder(CGuiPanel* panel, const wChar* format, int32_t i)
{
    wChar name[GUI_KEYNAME_CAPACITY];
    FormatString(name, GUI_KEYNAME_CAPACITY, format, i);
    return panel->GetSpriteHolder(name);
}

CLabel* Label(CGuiPanel* panel, const wChar* format, int32_t i)
{
    wChar name[GUI_KEYNAME_CAPACITY];
    FormatString(name, GUI_KEYNAME_CAPACITY, format, i);
    return panel->GetLabel(name);
}

// The seed resource of a crop row: its column 1 key in the resources table.
int32_t SeedOf(int32_t crop)
{
    // Two steps: the crop row gives a text key, and the key gives the row in the resources table
    // from which RefreshChosen takes both the icon and the name.
    return GetFieldId(RESOURCE_TABLE, QueryFieldString(CROP_TABLE, crop, 1));
}

// A null result is treated by the upkeep and production parts exactly like a field without a crop.
const CropTemplate* TemplateOf(int32_t crop)
{
    return CropTemplateAt(&GameGlobal.CropTemplates, crop);
}

// Writes one resource cell in a grid of three columns, 100 apart, with rows 35 apart. For i = 4
// the column is 1 and the row 1, so with top 281 the icon lands at (142, 317) and the label at
// (174, 316).
void Entry(CGuiPanel* panel, bool upkeep, int32_t i, int32_t kind, int32_t amount, float top)
{
    const float col = (float)(i % 3), row = (float)(i / 3);
    CSpriteHolder* icon = Holder(panel, upkeep ? L"SPR_IN_RESOURCE_%d" : L"SPR_OUT_RESOURCE_%d", i);
    CLabel* label = Label(panel, upkeep ? L"LAB_IN_RESOURCE_%d" : L"LAB_OUT_RESOURCE_%d", i);
    const int32_t sort = upkeep ? HINT_UPKEEP : HINT_YIELD;
    Place(icon, 42.0f + 100.0f * col, top + 1.0f + 35.0f * row);
    ResourceIcon(icon, kind);
    // The hint carries the row number i, not the resource, so the order of the cells must stay
    // that of the template's list.
    Hint(icon, sort, i);
    wChar text[32] = {};
    FormatString(text, 32, L"%d", amount);
    Hint(SetLabel(label, text, 74.0f + 100.0f * col, top + 35.0f * row), sort, i);
}

// Shows WantedCropSort, the choice for next season; the upkeep and production parts read CropSort
// instead, so the two may name different crops.
void RefreshChosen(CGuiPanel* panel, const CMVOrvaneFarm* field)
{
    CSpriteHolder* icon = panel->GetSpriteHolder(L"SPR_CROP_TYPE_RESOURCE");
    CLabel* name = panel->GetLabel(L"LAB_CROP_TYPE_RESOURCE");
    wChar text[64] = {};
    // With nothing chosen the text moves left from 72 to 41, into the space the hidden icon
    // leaves.
    if (field->WantedCropSort == -1) {
        if (icon) {
            icon->SetVisible(false);
        }
        Text(text, 64, L"PlantNotSelected");
        Hint(SetLabel(name, text, 41.0f, 191.0f), 0, 0);
        return;
    }
    const int32_t seed = SeedOf(field->WantedCropSort);
    if (icon) {
        icon->SetVisible(true);
        ResourceIcon(icon, seed);
    }
    Text(text, 64, QueryFieldString(RESOURCE_TABLE, seed, 2));
    Hint(SetLabel(name, text, 72.0f, 191.0f), HINT_CROP_YIELD, field->WantedCropSort);
}

// Every numbered row of both families is hidden first, so that a field with fewer rows
// than the one shown before leaves none of its rows behind.
void HideRows(CGuiPanel* panel)
{
    // Labels are emptied as well as hidden. This has to run before the upkeep and production
    // parts, because those show again just the rows they fill.
    for (int32_t i = 0; i < CROP_FIELD_ROWS; i++) {
        for (const wChar* format : { L"SPR_IN_RESOURCE_%d", L"SPR_OUT_RESOURCE_%d" }) {
            if (CSpriteHolder* holder = Holder(panel, format, i)) {
                holder->SetVisible(false);
            }
        }
        for (const wChar* format : { L"LAB_IN_RESOURCE_%d", L"LAB_OUT_RESOURCE_%d" }) {
            if (CLabel* label = Label(panel, format, i)) {
                label->SetText(L"");
                label->Show(false);
            }
        }
    }
}

void RefreshUpkeep(CGuiPanel* panel, const CMVOrvaneFarm* field)
{
    Place(panel->GetSpriteHolder(L"SPR_INPUT_BACK"), 21.0f, 237.0f);
    Place(panel->GetSpriteHolder(L"SPR_INPUT_ICON"), 32.0f, 231.0f);
    if (CLabel* caption = panel->GetLabel(L"LAB_INPUT")) {
        caption->SetPosition(qeFloat2(80.0f, 239.0f));
    }
    // The test for -1 comes first so that the value for no crop is never used as a template index.
    const CropTemplate* t = field->CropSort == -1 ? nullptr : TemplateOf(field->CropSort);
    if (!t) {
        wChar text[64] = {};
        Text(text, 64, L"PlantNotSelected");
        // The message borrows the label of row 0, so it relies on HideRows having cleared the
        // other cells.
        SetLabel(panel->GetLabel(L"LAB_IN_RESOURCE_0"), text, 41.0f, 281.0f);
        return;
    }
    // The loop stops at the six rows the window has; further resources of a template are not
    // listed. Amounts are per tile, so 2 per tile on a field of 10 by 8 shows 160.
    for (uint32_t i = 0; i < t->UpkeepPerTile.ElementNum() && i < (uint32_t)CROP_FIELD_ROWS; i++) {
        const ResourceAmount* item = t->UpkeepPerTile[i];
        Entry(panel, true, (int32_t)i, item->ResourceId, item->Amount * field->SizeZ * field->SizeX, 281.0f);
    }
}

// The production rows and the efficiency line; returns the y of the fertility line.
float RefreshProduction(CGuiPanel* panel, const CMVOrvaneFarm* field)
{
    Place(panel->GetSpriteHolder(L"SPR_OUTPUT_BACK"), 21.0f, 327.0f);
    Place(panel->GetSpriteHolder(L"SPR_OUTPUT_ICON"), 32.0f, 321.0f);
    if (CLabel* caption = panel->GetLabel(L"LAB_OUTPUT")) {
        caption->SetPosition(qeFloat2(80.0f, 329.0f));
    }
    CLabel* efficiency = panel->GetLabel(L"LAB_EFFICIENCY");
    // Hidden up front because the path without a crop returns before the line is written; SetLabel
    // shows it again on the other path.
    if (efficiency) {
        efficiency->Show(false);
    }
    const CropTemplate* t = field->CropSort == -1 ? nullptr : TemplateOf(field->CropSort);
    if (!t) {
        wChar text[64] = {};
        Text(text, 64, L"PlantNotSelected");
        SetLabel(panel->GetLabel(L"LAB_OUT_RESOURCE_0"), text, 41.0f, 372.0f);
        // Without the efficiency line the fertility line takes its place at 407; with it,
        // fertility goes 34 lower, to 441.
        return 407.0f;
    }
    // One factor serves the yield estimates and the efficiency line, so both rest on the same
    // figure within a frame.
    const float Y = FarmYieldFactor(field);
    const float base = field->Fertility;       // the percent the field's harvest is reckoned with
    for (uint32_t i = 0; i < t->ProductionPerTile.ElementNum() && i < (uint32_t)CROP_FIELD_ROWS; i++) {
        const ResourceAmount* item = t->ProductionPerTile[i];
        Entry(panel, false, (int32_t)i, item->ResourceId, FarmYieldEstimate(field, item->Amount, base, Y), 372.0f);
    }
    wChar caption[128] = {}, text[160] = {};
    Text(caption, 128, L"residentEfficiency");
    const float percent = Y * base;
    // A factor of 1.2 on a fertility of 50 shows 60%. The cast drops the fraction, and a value
    // that is not finite shows 0, since converting one to an integer is undefined.
    FormatString(text, 160, L"<CFFFFD6FF>%s<C> %d%%", caption, std::isfinite(percent) ? (int32_t)percent : 0);
    SetLabel(efficiency, text, 21.0f, 407.0f);
    return 441.0f;
}

// The pest line and its cure; returns the window's bottom.
float RefreshPest(CGuiPanel* panel, const CMVOrvaneFarm* field, float F)
{
    CLabel* caption = panel->GetLabel(L"LAB_CAP_PEST");
    CSpriteHolder* back = panel->GetSpriteHolder(L"SPR_PEST_BACK");
    CButton* button = panel->GetButton(L"BTN_PEST");
    // Without a pest all three controls go and F comes back unchanged, so the window ends at the
    // fertility line's y.
    if (!field->PestAttack) {
        if (caption) {
            caption->Show(false);
        }
        if (back) {
            back->SetVisible(false);
        }
        if (button && button->Visible) {
            button->ShowButton(false);
        }
        return F;
    }
    wChar text[128] = {};
    Text(text, 64, L"CAP_PestInfested");
    SetLabel(caption, text, 21.0f, F + 40.0f);
    Place(back, 21.0f, F + 38.0f);
    if (button) {
        Text(text, 128, L"CAP_PestExtermination");
        button->SetText(text);
        if (!button->Visible) {
            button->ShowButton(true);
        }
        // The stock is cut to whole coins before comparing: 99.9 coins count as 99, so a cure
        // costing 100 stays disabled, while a cost equal to the stock can be paid.
        const int32_t coins = (int32_t)GameGlobal.Player.Resources.GetResourceQuantity(0);
        button->Disabled = GetPestControlCost(field) > coins;
        button->SetPosition(qeFloat2(63.0f, F + 77.0f));
        Hint(button, HINT_PEST_COST, 0);
    }
    // With a crop growing, F is 441 and the window's bottom becomes 532.
    return F + 91.0f;
}

// The source rectangle's height follows the drawn height, so the background is cut off at the
// bottom and not squeezed. For B = 441 the background is 437 high, the frame 441 and the area kept
// on screen 479.
void SizeWindow(CGuiPanel* panel, float B)
{
    if (CSpriteHolder* back = panel->GetSpriteHolder(L"SPR_BACKGROUND")) {
        back->SetSourceRect(qeFloat4(10.0f, 350.0f, 0.0f, B - 4.0f));
        back->SetSize(qeFloat2(350.0f, B - 4.0f));
    }
    if (CSprite3x3Holder* frame = panel->GetSprite3x3Holder(L"SP3_BACKGROUND")) {
        frame->SetSize(qeFloat2(366.0f, B));
    }
    PlacePanelInsideScreen(panel, qeFloat2(378.0f, B + 38.0f));
}

// The field's worker target and the city's Farmer target, by the pen window's buttons.
void UpdateWorkers(CGuiPanel* panel, CMVOrvaneFarm* field)
{
    const FarmerTargetCity city = TownFarmerTarget();
    // Stays empty when the field has no workers. The lambda looks up Workers[0] when it is called,
    // not here, so it must run while the field still exists and still has a worker.
    std::function<void()> releaseOwn;
    if (field->Workers.ElementNum() > 0) {
        releaseOwn = [field] { CMVOrvaneFarm::RemoveWorker(field, field->Workers[0]); };
    }
    UpdateFarmWorkerButtons(panel, field->WantedWorkers, field->MaxWorkers, city, releaseOwn);
}

} // namespace

void InitCropFieldPanel()
{
    CGuiPanel* panel = Window();
    if (!panel) {
        return;
    }
    // A starting height only; SizeWindow replaces it at the first refresh.
    PlacePanelInsideScreen(panel, qeFloat2(378.0f, 300.0f));
    const struct { const wChar* Label; const wChar* Key; } captions[] = {
        { L"LAB_CROP_TYPE", L"HINT_CropNextSeason" }, { L"LAB_INPUT", L"CAP_Upkeep" }, { L"LAB_OUTPUT", L"BO_Production" },
    };
    wChar text[128] = {};
    for (const auto& c : captions) {
        Text(text, 64, c.Key);
        if (CLabel* label = panel->GetLabel(c.Label)) {
            label->SetText(text);
        }
    }
    wChar farmer[128] = {};
    // Column 2 of a profession's row is a text key, like column 2 of a resource's row in
    // RefreshChosen.
    Text(farmer, 128, QueryFieldString(PROFESSION_TABLE, FarmerProfessionRow(), 2));
    copywchar(farmer, 128, QEngine->HintColouredString);
    QEngine->HintColourKind = 1;
    SetFarmerTargetHints(panel, farmer);
}

/*
================
RefreshCropFieldPanel

Every line from the selected field: the workers, the crop of the next season, the upkeep
and yield of the crop grown now, the efficiency and fertility and the pest; the window is
cut to the height its lines take.
================
*/
void RefreshCropFieldPanel()
{
    CGuiPanel* panel = Window();
    CMVOrvaneFarm* field = Field();
    if (!panel || !field) {
        return;
    }
    wChar text[160] = {};
    FormatString(text, 64, L"(%d/%d)", field->AssignedWorkers, field->WantedWorkers);
    if (CLabel* label = panel->GetLabel(L"LAB_WORKER_AMOUNT")) {
        label->SetText(text);
    }
    const int32_t farmer = FarmerProfessionRow();
    // A missing profession row is not used for either lookup, and the line then reads "0 / 0".
    const int32_t* target = farmer >= 0 ? ProfessionTarget(farmer) : nullptr;
    FormatString(text, 32, L"%d / %d", target ? *target : 0, farmer >= 0 ? ProfessionJobPlaces(farmer) : 0);
    if (CLabel* label = panel->GetLabel(L"LAB_LIMIT_AMOUNT")) {
        label->SetText(text);
    }
    RefreshChosen(panel, field);
    HideRows(panel);
    RefreshUpkeep(panel, field);
    // F can be known only once the production part has decided whether the efficiency line is
    // there; the fertility and pest lines both hang from it.
    const float F = RefreshProduction(panel, field);
    wChar caption[128] = {};
    Text(caption, 128, L"HINT_Fertility");
    // The line shows the fertility measured when the field was laid, not the one its
    // harvest is reckoned with (that one falls and recovers with the seasons).
    const float shown = field->FertilityShown;
    FormatString(text, 160, L"<CFFFFD6FF>%s<C> %d%%", caption, std::isfinite(shown) ? (int32_t)shown : 0);
    SetLabel(panel->GetLabel(L"LAB_FERTILITY"), text, 21.0f, F);
    SizeWindow(panel, RefreshPest(panel, field, F));
}

void UpdateCropFieldPanel()
{
    CGuiPanel* panel = Window();
    if (!panel || !IsPanelVisible(CROP_FIELD_PANEL)) {
        return;
    }
    if (CButton* close = panel->GetButton(L"BTN_CLOSE"); close && close->Clicked) {
        HidePanel(CROP_FIELD_PANEL);
        GameGlobal.Player.SelectFarmField(nullptr);   // switches its highlight off and queues the hide
        return;
    }
    // Runs before the field is read, so the steps below work on the selection as the drop-down
    // leaves it.
    UpdateCropDropDown();
    CMVOrvaneFarm* field = Field();
    // The window does not outlive its selection: when the field is deselected by other means, it
    // closes here.
    if (!field) {
        HidePanel(CROP_FIELD_PANEL);
        return;
    }
    UpdateWorkers(panel, field);
    // The payment stands last in the chain, so it is attempted only for a click on an enabled
    // button while there is a pest. The pest is cleared only if the payment answers true. Disabled
    // still holds the value from the last refresh.
    if (CButton* pest = panel->GetButton(L"BTN_PEST");
        pest && field->PestAttack && !pest->Disabled && pest->Clicked && PayPestCure(GetPestControlCost(field))) {
        field->PestAttack = 0;
    }
    RefreshCropFieldPanel();
}

// Hides the window but leaves the field selected, unlike the close button.
void HideCropFieldPanel()
{
    if (Window() && IsPanelVisible(CROP_FIELD_PANEL)) {
        HidePanel(CROP_FIELD_PANEL);
    }
}
