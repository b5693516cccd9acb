#include "DropDownList.h"
#include "PopupPanel.h"
#include "ProductionBuildingPanel.h"
#include "QDL2_GameGlobal.h"
#include "Morvane_BuildingTemplates.h"
#include "Morvane_BuildingTick.h"
#include "Morvane_FieldRecords.h"
#include "Morvane_Inventory.h"
#include "Morvane_OrvaneFarm.h"
#include "Morvane_OrvaneProductionBuilding.h"
#include "Morvane_Player.h"
#include "QE_BaseTable.h"
#include "QE_GUI_ListBox.h"
#include "QE_GUI_Panel.h"
#include "QE_Input.h"
#include "QE_Log.h"
#include "QE_String.h"
#include "QE_TextList.h"

#include <cwchar>

namespace {

const int32_t RESOURCE_TABLE = 34;
const int32_t PEN_STATE_CHANGING_ANIMALS = 9;
const int32_t FIELD_STATE_GROWING = 8;         // from here on a new crop waits for the next season
const int32_t RETURNED_STOCK_SOURCE = 101;     // marks this caller in the stock's log lines

const wChar* const BACKGROUND = L"SPR_DROPDOWN_BACKGROUND";
const wChar* const FRAME = L"SP3_DROPDOWN_FRAME";
const wChar* const LIST = L"LSB_DROPDOWN_LIST";
const wChar* const OPEN_BUTTON = L"BTN_DROPDOWN";

CGuiPanel* PanelOfTable(int32_t id)
{
    return FindPanelById(id);
}

CListBox* DropDownListOf(int32_t panelId)
{
    CGuiPanel* panel = PanelOfTable(panelId);
    return panel ? panel->GetListBox(LIST) : nullptr;
}

void SetDropDownVisible(int32_t panelId, bool visible)
{
    CGuiPanel* panel = PanelOfTable(panelId);
    if (!panel) {
        return;
    }
    if (CSpriteHolder* background = panel->GetSpriteHolder(BACKGROUND)) {
        background->Visible = visible;
    }
    if (CSprite3x3Holder* frame = panel->GetSprite3x3Holder(FRAME)) {
        frame->Visible = visible;
    }
    if (CListBox* list = panel->GetListBox(LIST)) {
        list->Visible = visible;
    }
}

/*
================
ReadDisplayName

As the text list's key reader does: a missing text gives "ERROR"; a missing or empty key
is logged and leaves the buffer as it was, so the row shows the previous entry's name.
================
*/
void ReadDisplayName(wChar* name, const wChar* key)
{
    GetTextFromTextListByKeyName(name, DROPDOWN_NAME_UNITS, key);
}

// One row: the icon cell (left, right, top, bottom; all zero for none), the name cell and
// an empty cell.
ListRow* BuildDropDownRow(const float* icon, const wChar* name, int32_t userValue)
{
    ListRow* row = NewListRow();
    row->UserValue = userValue;
    ListCell* picture = AddListCell(row);
    for (int32_t k = 0; k < 4; k++) {
        picture->SourceRect[k] = icon ? icon[k] : 0.0f;
    }
    ListCell* text = AddListCell(row);
    FormatString(text->Text, LIST_CELL_TEXT_CAPACITY, L"%s", name);
    text->TextFlag = 0;
    ListCell* empty = AddListCell(row);
    empty->Text[0] = 0;
    empty->TextFlag = 0;
    return row;
}

void IconCell(float x, float y, float* icon)
{
    icon[0] = x;
    icon[1] = x + (float)DROPDOWN_ICON_SIZE;
    icon[2] = y;
    icon[3] = y + (float)DROPDOWN_ICON_SIZE;
}

// The resource's icon: columns 10 and 11 of the resources table in quarter texels.
void ResourceIcon(int32_t resource, float* icon)
{
    IconCell(QueryFieldFloat(RESOURCE_TABLE, resource, 10) * 0.25f, QueryFieldFloat(RESOURCE_TABLE, resource, 11) * 0.25f,
             icon);
}

// The first product of a production line; -1 for a line without products.
int32_t FirstOutputResource(const TemplateProductionLine* line)
{
    const CContainer<ResourceAmount>* lists[] = { &line->ProductionPerWorker, &line->ProductionFlatFee,
                                                  &line->ProductionPerTile };
    for (const CContainer<ResourceAmount>* list : lists) {
        if (list->ElementNum() > 0) {
            return (*list)[0]->ResourceId;
        }
    }
    return -1;
}

bool ListsLine(const CMVOrvaneProductionBuilding* building, int32_t line)
{
    for (uint32_t i = 0; i < building->UnlockedProductionLines.ElementNum(); i++) {
        if (*building->UnlockedProductionLines[i] == line) {
            return true;
        }
    }
    return false;
}

// The crop table row of a seed: the crop whose column 1 is the seed's key. -1 when none.
int32_t CropOfSeed(int32_t resource)
{
    const wChar* key = QueryFieldString(RESOURCE_TABLE, resource, 1);
    return key ? GetFieldIdByColumn(DROPDOWN_CROP_TABLE, 1, key) : -1;
}

void FillProductionRows(CListBox* list, CMVOrvaneProductionBuilding* building, int32_t* selected)
{
    wChar name[DROPDOWN_NAME_UNITS] = {};
    if (building->BuildingType == FORESTER_KIND) {
        static const wChar* const modes[] = { L"CAP_WoodcutterPlantCutt", L"CAP_WoodcutterCutt", L"CAP_WoodcutterPlant" };
        *selected = -1;
        for (int32_t m = 0; m < 3; m++) {
            ReadDisplayName(name, modes[m]);
            list->AppendRow(BuildDropDownRow(nullptr, name, m));
            if (building->ForesterMode == m) {
                *selected = m;
            }
        }
        return;
    }
    *selected = -1;
    const CProductionBuildingTemplate* t = building->Template;
    const uint32_t lines = t ? t->ProductionLines.ElementNum() : 0;
    for (uint32_t l = 0; l < lines; l++) {
        if (!ListsLine(building, (int32_t)l)) {
            continue;
        }
        const int32_t resource = FirstOutputResource(t->ProductionLines[l]);
        float icon[4];
        ResourceIcon(resource, icon);
        const wChar* key = QueryFieldString(RESOURCE_TABLE, resource, 2);
        if (resource < 0 || resource >= GetBaseRowCount(RESOURCE_TABLE)) {
            copywchar(key, DROPDOWN_NAME_UNITS, name);   // the table reader's "Wrong Base Link"
        } else {
            ReadDisplayName(name, key);
        }
        if ((int32_t)l == building->ProductionLine) {
            *selected = list->RowCount;
        }
        list->AppendRow(BuildDropDownRow(icon, name, (int32_t)l));
    }
}

/*
================
RefillList

The list forgets its rows (and with them its selection) and is built again; the row the
filling chose is written back afterwards, -1 for none.
================
*/
template <typename Fill>
void RefillList(CListBox* list, int32_t selected, Fill fill)
{
    list->Clear();
    fill();
    list->SelectedIndex = selected;
}

} // namespace

// Shows and fills --------------------------------------------------------------------------

void ShowProductionDropDown()
{
    SetDropDownVisible(PRODUCTION_BUILDING_PANEL, true);
    CMVOrvaneProductionBuilding* building = GameGlobal.Player.SelectedBuilding;
    CListBox* list = DropDownListOf(PRODUCTION_BUILDING_PANEL);
    if (!building || !list) {
        return;
    }
    // The row of the current line is known once the enabled lines are counted.
    int32_t selected = -1;
    list->Clear();
    FillProductionRows(list, building, &selected);
    list->SelectedIndex = selected;
}

void ShowCropDropDown()
{
    SetDropDownVisible(CROP_FIELD_PANEL, true);
    CListBox* list = DropDownListOf(CROP_FIELD_PANEL);
    if (!list) {
        return;
    }
    CMVOrvaneFarm* field = GameGlobal.Player.SelectedFarm;
    int32_t selected = list->SelectedIndex;
    const CContainer<int32_t>& seeds = GameGlobal.Player.UnlockedSeeds;
    if (field) {
        selected = -1;
        if (field->WantedCropSort >= 0) {
            for (uint32_t i = 0; i < seeds.ElementNum(); i++) {
                if (CropOfSeed(*seeds[i]) == field->WantedCropSort) {
                    selected = (int32_t)i;
                    break;
                }
            }
        }
    }
    RefillList(list, selected, [&] {
        wChar name[DROPDOWN_NAME_UNITS] = {};
        for (uint32_t i = 0; i < seeds.ElementNum(); i++) {
            const int32_t resource = *seeds[i];
            float icon[4];
            ResourceIcon(resource, icon);
            ReadDisplayName(name, QueryFieldString(RESOURCE_TABLE, resource, 2));
            list->AppendRow(BuildDropDownRow(icon, name, 0));
        }
    });
}

void HideProductionDropDown() { SetDropDownVisible(PRODUCTION_BUILDING_PANEL, false); }
void HideCropDropDown() { SetDropDownVisible(CROP_FIELD_PANEL, false); }

bool IsDropDownOpen(int32_t panelId)
{
    CGuiPanel* panel = PanelOfTable(panelId);
    CSpriteHolder* background = panel ? panel->GetSpriteHolder(BACKGROUND) : nullptr;
    return background && background->Visible;
}

// The frame's rules ------------------------------------------------------------------------

DropDownEvent StepDropDown(int32_t panelId, const wChar* secondOpener, void (*show)(), void (*hide)())
{
    CGuiPanel* panel = PanelOfTable(panelId);
    if (!panel) {
        return DDE_NONE;
    }
    const MouseCursor& mouse = Input.Cursor;
    CSpriteHolder* background = panel->GetSpriteHolder(BACKGROUND);
    if (background && background->Visible) {
        const bool pressed = mouse.leftPressed || mouse.rightPressed || mouse.middlePressed || mouse.extraPressed[0];
        const qeFloat2& at = background->ScreenPosition;
        const qeFloat2& size = background->Size;
        const qeFloat2 p = GetGuiMousePosition();   // the window runs outside the GUI's scaled pass
        const bool inside = p.x > at.x && p.x < at.x + size.x && p.y > at.y && p.y < at.y + size.y;
        if (pressed && !inside) {
            hide();
            return DDE_CLOSED_OUTSIDE;
        }
    }
    CListBox* list = panel->GetListBox(LIST);
    if (list && list->SelectionChanged) {
        return DDE_CHOSEN;
    }
    DropDownEvent event = DDE_NONE;
    if (list && list->Clicked) {
        hide();
        event = DDE_ROW_PRESSED;
    }
    CButton* button = panel->GetButton(OPEN_BUTTON);
    CSpriteHolder* box = secondOpener ? panel->GetSpriteHolder(secondOpener) : nullptr;
    if ((button && button->Visible && button->Pressed) || (box && box->Visible && box->Pressed)) {
        show();
        event = DDE_OPENED;
    }
    return event;
}

// Choices ----------------------------------------------------------------------------------

/*
================
ApplyProductionDropDownChoice

After the new line is set up, whatever the old line left behind goes: products below one
unit are dropped, and inputs the new line does not use go back to the city stock when at
least one unit is there (smaller remainders are dropped with them).
================
*/
void ApplyProductionDropDownChoice(CMVOrvaneProductionBuilding* building, int32_t value)
{
    if (!building) {
        return;
    }
    if (building->BuildingType == FORESTER_KIND) {
        building->ForesterMode = value;
    } else {
        building->ProductionLine = value;
    }
    SetupBuildingFromTemplate(building);
    RefreshProductionBuildingInfo();
    Inventory& output = building->ExportInventory;
    for (int32_t i = (int32_t)output.ElementNum() - 1; i >= 0; i--) {
        const InventoryItem item = *output[(uint32_t)i];
        if (item.Quantity < 1.0f) {
            RemoveItemFromInventory(&output, item.Resource, item.Quantity);
        }
    }
    Inventory& input = building->Inventory;
    for (int32_t i = (int32_t)input.ElementNum() - 1; i >= 0; i--) {
        const InventoryItem item = *input[(uint32_t)i];
        bool used = false;
        for (uint32_t u = 0; u < building->UpkeepEntries.ElementNum(); u++) {
            used = used || building->UpkeepEntries[u]->Resource == item.Resource;
        }
        if (used) {
            continue;
        }
        if (item.Quantity >= 1.0f) {
            GameGlobal.Player.Resources.AddResource(item.Resource, item.Quantity, RETURNED_STOCK_SOURCE);
        }
        RemoveItemFromInventory(&input, item.Resource, item.Quantity);
    }
}

void ApplyCropDropDownChoice(CMVOrvaneFarm* field, int32_t seedEntry)
{
    const CContainer<int32_t>& seeds = GameGlobal.Player.UnlockedSeeds;
    if (!field || seedEntry < 0 || (uint32_t)seedEntry >= seeds.ElementNum()) {
        return;
    }
    const wChar* key = QueryFieldString(RESOURCE_TABLE, *seeds[(uint32_t)seedEntry], 1);
    int32_t crop = key ? GetFieldIdByColumn(DROPDOWN_CROP_TABLE, 1, key) : -1;
    if (crop < 0) {
        const BaseTable* table = GetBaseTable(DROPDOWN_CROP_TABLE);
        LogMessage(L"Error! GetFieldId(Wrong Base Link):<%s> %d (%s)\n", table ? table->Name : L"", 1, key ? key : L"");
        crop = -1;
    }
    field->WantedCropSort = crop;
    if (field->Stage < FIELD_STATE_GROWING) {
        field->CropSort = crop;
    }
}

void UpdateCropDropDown()
{
    if (!IsPanelVisible(CROP_FIELD_PANEL)) {
        return;
    }
    if (StepDropDown(CROP_FIELD_PANEL, L"SPR_CROP_TYPE_BACK", ShowCropDropDown, HideCropDropDown) != DDE_CHOSEN) {
        return;
    }
    CListBox* list = DropDownListOf(CROP_FIELD_PANEL);
    list->SelectionChanged = false;
    HideCropDropDown();
    ApplyCropDropDownChoice(GameGlobal.Player.SelectedFarm, list->SelectedIndex);
}
