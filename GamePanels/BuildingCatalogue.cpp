/*
 * Shows the city's buildings as a scrolling list that is narrowed by a tab and by a bar of
 * building kinds. Data flows in three stages: ApplyBuildingCatalogueTab turns the chosen tab into
 * filter entries and buttons, RebuildBuildingCatalogueList collects the matching buildings of the
 * city in Listed, and FillBuildingCatalogueRows draws the part of it the slider points at.
 * UpdateBuildingCataloguePanel drives these stages each frame and turns a click on a row into a
 * selection or a camera move. InitBuildingCataloguePanel must come first, because it makes the
 * cloned rows, stars and buttons the others look up. Tab, filter, scroll and star use are kept in
 * the shared BuildingCatalogue state.
 */
#include "BuildingCatalogue.h"
#include "BuildMenu.h"
#include "DropDownList.h"
#include "Dunmarrow3GameCamera.h"
#include "Dunmarrow3GamePanels.h"
#include "ProductionBuildingPanel.h"
#include "QDL2_GameGlobal.h"
#include "QDL2_PendingServices.h"
#include "Morvane_BuildingTemplates.h"
#include "Morvane_OrvaneHuman.h"
#include "Morvane_OrvaneProductionBuilding.h"
#include "Morvane_Player.h"
#include "Morvane_RecordLists.h"
#include "Morvane_Stones.h"
#include "Morvane_Trees.h"
#include "QE_BaseTable.h"
#include "QE_EngineGlobal.h"
#include "QE_GUI_Panel.h"
#include "QE_GUI_ScrollBars.h"
#include "QE_Input.h"
#include "QE_Log.h"
#include "QE_Sprite.h"
#include "QE_String.h"
#include "QE_TextList.h"

#include <cwchar>

BuildingCatalogueState BuildingCatalogue;

namespace {

const qeFloat2 PANEL_SIZE(915.0f, 632.0f);
const float    ROW_STEP = 61.0f;
const float    FILTER_STEP = 54.0f;
const float    FILTER_LINE_STEP = 56.0f;
// A page step is one line of 16 buttons while two lines are visible, so the lower line of one page
// becomes the upper line of the next.
const int32_t  FILTER_PAGE_STEP = 16;          // one page of the filter bar moves the entries by this much
const int32_t  FILTER_PAGE_ENTRIES = 32;
const float    STAR_STEP = 23.0f;
const float    STAR_LINE_GAP = 20.0f;
const float    STARS_RIGHT = 711.0f;
const int32_t  KEY_PAGE_DOWN = 209, KEY_PAGE_UP = 201, KEY_HOME = 199, KEY_END = 207;
const int32_t  KEY_RELEASED = 2;
const wChar* const ALL_ENTRY = L"All";
const wChar* const MENU_ICONS = L"Data\\Textures\\GUI\\InGameMenuIcon.dds";

// Hint sorts of the tooltip composer that the rows and buttons carry.
const int32_t HINT_TEXT_KEY = 1, HINT_CONSTRUCTION_SITE = 5, HINT_BUILDING_UPGRADE = 8, HINT_NO_WORKER = 27,
              HINT_PLAIN_TEXT = 28, HINT_NO_UPKEEP = 35, HINT_HOUSE_RESIDENTS = 39, HINT_BUILDING_BRIEF = 52;

// Holds the same pointers as the city's container, not copies, so an entry can outlive its
// building. FillBuildingCatalogueRows checks the visible entries against the city before using
// them.
CRefContainer<CMVOrvaneProductionBuilding> Listed{ 64, 64 };

// The filter kind each filter button stands for, by button number.
int32_t FilterButtonKinds[CATALOGUE_FILTER_BUTTONS] = {};

CGuiPanel* CataloguePanel()
{
    return PanelTable.ElementNum() > (uint32_t)BUILDING_CATALOGUE_PANEL ? GetPanelById(BUILDING_CATALOGUE_PANEL) : nullptr;
}

// A table that is not there gives an empty name, so the log line of LinkedRow can be printed all
// the same.
const wChar* TableName(int32_t table)
{
    const BaseTable* base = GetBaseTable(table);
    return base ? base->Name : L"";
}

// Finds the row of a table whose column 1 holds the key; a miss is logged with the table's name
// and handed on as a negative row.
int32_t LinkedRow(int32_t table, const wChar* key)
{
    const int32_t row = GetFieldIdByColumn(table, 1, key);
    if (row < 0) {
        LogMessage(L"Error! GetFieldId(Wrong Base Link):<%s> %d (%s)\n", TableName(table), 1, key);
    }
    return row;
}

CButton* FilterButton(CGuiPanel* panel, int32_t i)
{
    wChar name[GUI_KEYNAME_CAPACITY];
    FormatString(name, GUI_KEYNAME_CAPACITY, L"BTN_BUILDING_%d", i);
    return panel->GetButton(name);
}

// The format must hold a single %d for the row number; the names it builds are the ones
// CloneRowHolder gave out.
CSpriteHolder* RowHolder(CGuiPanel* panel, const wChar* format, int32_t row)
{
    wChar name[GUI_KEYNAME_CAPACITY];
    FormatString(name, GUI_KEYNAME_CAPACITY, format, row);
    return panel->GetSpriteHolder(name);
}

CLabel* RowLabel(CGuiPanel* panel, const wChar* format, int32_t row)
{
    wChar name[GUI_KEYNAME_CAPACITY];
    FormatString(name, GUI_KEYNAME_CAPACITY, format, row);
    return panel->GetLabel(name);
}

qeFloat2 FrameAt(const CGuiBaseObject* control)
{
    return qeFloat2(control->Position.x - 4.0f, control->Position.y - 4.0f);
}

void SetValueHint(CGuiBaseObject* control, int32_t sort, int32_t value)
{
    control->HintSort = sort;
    control->HintVal = value;
    control->HintValKN[0] = 0;                 // the tooltip takes the value only without a key
}

// HintVal keeps its old content here, which does not show because the tooltip turns to the value
// only when the key is empty.
void SetKeyHint(CGuiBaseObject* control, int32_t sort, const wChar* key)
{
    control->HintSort = sort;
    FormatString(control->HintValKN, GUI_HINTVALKN_CAPACITY, L"%s", key);
}

void SetSpriteCell(CSprite* sprite, const wChar* texture, const qeFloat4& rect, const qeFloat2& scale)
{
    if (!sprite) {
        return;
    }
    sprite->SourceRect = rect;
    sprite->Scale = scale;
    sprite->SetTexture(texture, 0, false);
}

// Appends text to a bounded buffer, cut at its capacity.
void AppendBounded(wChar* buffer, int32_t capacity, const wChar* text)
{
    // The buffer must already hold a terminated text. With a capacity of 8, appending ", Stone" to
    // "Wood" copies three characters and leaves "Wood, S", the last place being kept for the
    // terminator.
    int32_t at = (int32_t)wcslen(buffer);
    for (int32_t i = 0; text[i] && at < capacity - 1; i++) {
        buffer[at++] = text[i];
    }
    buffer[at] = 0;
}

// Compares addresses only and never looks into the building, so it can be asked about one the city
// has already let go.
bool ListedInCity(const CMVOrvaneProductionBuilding* building)
{
    const CContainer<CMVOrvaneProductionBuilding>& city = GameGlobal.Buildings;
    for (uint32_t i = 0; i < city.ElementNum(); i++) {
        if (city[i] == building) {
            return true;
        }
    }
    return false;
}

// Whatever the player has selected is let go, as a click elsewhere in the world does.
void ClearPlayerSelection(CMVPlayer* player)
{
    player->SelectFarmField(nullptr);
    player->SelectOrchard(nullptr);
    player->SelectAnimalPen(nullptr);
    SetHoveredTree(&CityTrees, nullptr);       // each lets its highlight and window go
    SetHoveredStone(&CityStones, nullptr);
    if (player->SelectedLair) {
        SwitchOffHighlight(player->SelectedLair);
        player->SelectedLair = nullptr;        // its window closes itself without a lair
    }
    // The highlight is switched off while the pointer still names the resident; once it is null
    // there is nothing left to reach the object by.
    if (SelectedResident) {
        SelectedResident->ClearSelection(1);
        SwitchOffHighlight(SelectedResident);
        SelectedResident = nullptr;
    }
    player->SelectBuilding(nullptr);
}

// The scroll rules of a list area: the wheel and the paging keys move the slider by one.
void ScrollByWheel(CSlider* slider, bool withHomeAndEnd)
{
    if (Input.Cursor.wheelDown || IsInputKey(0, KEY_PAGE_DOWN, KEY_RELEASED)) {
        // Changed is set only when the slider really moved: at a maximum of 5 a further step gives
        // 6, which is put back to 5 without a mark. The wheel and the paging key in the same frame
        // count as one step.
        if (++slider->SliderPosition > slider->SliderPositionMax) {
            slider->SliderPosition = slider->SliderPositionMax;
        } else {
            slider->Changed = true;
        }
    }
    if (Input.Cursor.wheelUp || IsInputKey(0, KEY_PAGE_UP, KEY_RELEASED)) {
        if (--slider->SliderPosition < 0) {
            slider->SliderPosition = 0;
        } else {
            slider->Changed = true;
        }
    }
    // The filter bar stops here, so Home and End work on the building list only.
    if (!withHomeAndEnd) {
        return;
    }
    if (IsInputKey(0, KEY_HOME, KEY_RELEASED)) {
        slider->SliderPosition = 0;
        slider->Changed = true;
    }
    if (IsInputKey(0, KEY_END, KEY_RELEASED)) {
        slider->SliderPosition = slider->SliderPositionMax;
        slider->Changed = true;
    }
}

// Lays the stars out from the right edge, the last upgrade first, so that upgrade 0 ends up
// leftmost. An upgrade of three levels starts at 711 - 3 x 23 = 642 with stars at 642, 665 and
// 688; the next one to the left ends at 622, and with two levels its stars stand at 576 and 599.
void PlaceRowStars(CGuiPanel* panel, const CMVOrvaneProductionBuilding* building, float rowOffset)
{
    const CProductionBuildingTemplate* buildingTemplate = building->Template;
    if (!buildingTemplate) {
        return;
    }
    BuildingCatalogueState& state = BuildingCatalogue;
    float x = STARS_RIGHT;
    for (int32_t u = (int32_t)buildingTemplate->Upgrades.ElementNum() - 1; u >= 0; u--) {
        const int32_t n = (int32_t)buildingTemplate->Upgrades[(uint32_t)u]->Levels.ElementNum();
        // An upgrade the building holds no level for counts as level 0, and its stars are all
        // dark.
        const int32_t reached = (uint32_t)u < building->UpgradeLevels.ElementNum() ? *building->UpgradeLevels[(uint32_t)u] : 0;
        x -= STAR_STEP * (float)n;
        for (int32_t k = 0; k < n; k++) {
            // The pool is shared by all rows of the page. UsedStars runs on from row to row and is
            // set back only at the start of FillBuildingCatalogueRows, which also hides the stars
            // left over.
            if (state.UsedStars >= CATALOGUE_STARS) {
                return;                        // a page that needs more stars than the pool shows the first ones
            }
            CSpriteHolder* star = panel->GetSpriteHolderByIndex(state.StarHolders[state.UsedStars]);
            star->SetPosition(qeFloat2(x + STAR_STEP * (float)k, 207.0f + rowOffset));
            star->SetColor(k < reached ? qeFloat4(1.0f, 1.0f, 1.0f, 1.0f) : qeFloat4(0.1f, 0.1f, 0.1f, 1.0f));
            star->SetVisible(true);
            // Each star of a group carries the number of its upgrade, so the whole group gives the
            // same tooltip.
            SetValueHint(star, HINT_BUILDING_UPGRADE, u);
            state.UsedStars++;
        }
        x -= STAR_LINE_GAP;
    }
}

// Here r is the row on the screen and p the building's place in the whole list; with the slider at
// 10 the third row has r = 2 and p = 12. Each part is either set and shown or hidden, because the
// holders still carry what the previous building left in them.
void FillRow(CGuiPanel* panel, int32_t r, int32_t p, CMVOrvaneProductionBuilding* building)
{
    const float rowOffset = ROW_STEP * (float)r;
    CSpriteHolder* icon = RowHolder(panel, L"SPR_LIST_ICON_%d", r);
    const float c7 = QueryFieldFloat(BUILD_MENU_TABLE, building->CatalogueRow, 7);
    const float c8 = QueryFieldFloat(BUILD_MENU_TABLE, building->CatalogueRow, 8);
    if (CSprite* sprite = GetSprite(icon->MainSprite)) {
        // The cell has a fixed size: columns of 112 and 57 give the rectangle (112, 168, 57, 114).
        sprite->SourceRect = qeFloat4(c7, c7 + 56.0f, c8, c8 + 57.0f);
        sprite->SetTexture(QueryFieldString(BUILD_MENU_TABLE, building->CatalogueRow, 4), 0, false);
    }
    icon->SetVisible(true);

    wChar name[64] = {};
    GetTextFromTextListByKeyName(name, 64, QueryFieldString(BUILDING_KIND_TABLE, building->BuildingType, 2));
    CLabel* nameLabel = RowLabel(panel, L"LAB_LIST_NAME_%d", r);
    nameLabel->SetText(name);
    nameLabel->Show(true);

    CatalogueRowContent content;
    DescribeCatalogueRow(building, p, &content);
    CSpriteHolder* warning = RowHolder(panel, L"SPR_LIST_WARNING_%d", r);
    if (content.WarningCell >= 0) {
        warning->SetSourceRect(CatalogueWarningRect(content.WarningCell));
        // A warning is explained either by a text key or by a number; an empty key selects the
        // number, which SetValueHint makes valid by clearing the key left on the holder.
        if (content.WarningHintKey[0]) {
            SetKeyHint(warning, content.WarningHintSort, content.WarningHintKey);
        } else {
            SetValueHint(warning, content.WarningHintSort, content.WarningHintVal);
        }
        warning->SetVisible(true);
    } else {
        warning->SetVisible(false);
    }
    CLabel* workers = RowLabel(panel, L"LAB_LIST_WORKER_%d", r);
    if (content.ShowWorkers) {
        workers->SetText(content.Workers);
        workers->Show(true);
        // The same label counts residents in a house and workers elsewhere, so the hint has to
        // change with the category.
        if (building->CatalogueCategory == BUILD_CATEGORY_HOUSES) {
            SetValueHint(workers, HINT_HOUSE_RESIDENTS, 0);
        } else {
            SetKeyHint(workers, HINT_TEXT_KEY, QueryFieldString(BUILDING_PROFESSION_TABLE, building->WorkerProfession, 2));
        }
    } else {
        workers->Show(false);
    }
    CLabel* products = RowLabel(panel, L"LAB_LIST_PRODUCED_%d", r);
    if (content.ShowProducts) {
        products->SetText(content.Products);
        SetKeyHint(products, HINT_PLAIN_TEXT, content.ProductsHint);
        products->Show(true);
    } else {
        products->Show(false);
    }
    // Stars are drawn last and only for finished buildings; the ones of an earlier page need no
    // hiding here.
    if (content.HasStars) {
        PlaceRowStars(panel, building, rowOffset);
    }
}

// The background band stays, so an empty part of the list keeps its stripes. The stars are not per
// row and are hidden by FillBuildingCatalogueRows.
void HideRow(CGuiPanel* panel, int32_t r)
{
    RowHolder(panel, L"SPR_LIST_ICON_%d", r)->SetVisible(false);
    RowHolder(panel, L"SPR_LIST_WARNING_%d", r)->SetVisible(false);
    RowLabel(panel, L"LAB_LIST_NAME_%d", r)->Show(false);
    RowLabel(panel, L"LAB_LIST_WORKER_%d", r)->Show(false);
    RowLabel(panel, L"LAB_LIST_PRODUCED_%d", r)->Show(false);
}

// Clones a sprite holder or label of the panel file for row j and names it.
void CloneRowHolder(CGuiPanel* panel, const wChar* format, int32_t j, const qeFloat2& position)
{
    wChar prototype[GUI_KEYNAME_CAPACITY];
    FormatString(prototype, GUI_KEYNAME_CAPACITY, format, 0);
    CSpriteHolder* holder = panel->GetSpriteHolder(prototype);
    // Row 0 uses the original from the panel file and is only moved; later rows get a clone, which
    // must be renamed because RowHolder finds it by name alone.
    if (j > 0) {
        const int32_t clone = panel->CloneSpriteHolderByIndex(panel->GetSpriteHolderId(prototype));
        holder = panel->GetSpriteHolderByIndex(clone);
        FormatString(holder->KeyName, GUI_KEYNAME_CAPACITY, format, j);
    }
    holder->SetPosition(position);
}

void CloneRowLabel(CGuiPanel* panel, const wChar* format, int32_t j, const qeFloat2& position)
{
    wChar prototype[GUI_KEYNAME_CAPACITY];
    FormatString(prototype, GUI_KEYNAME_CAPACITY, format, 0);
    CLabel* label = panel->GetLabel(prototype);
    // As with the holders, number 0 is the original label and the others are renamed clones of it.
    if (j > 0) {
        const int32_t clone = panel->CloneLabelByIndex(panel->GetLabelId(prototype));
        label = panel->GetLabelByIndex(clone);
        FormatString(label->KeyName, GUI_KEYNAME_CAPACITY, format, j);
    }
    label->SetPosition(position);
}

}   // namespace

/*
================
What a row shows of one building: the warning, the workers or residents and the products.
Kept apart from the panel so that the rules can be read off one building.
================
*/
void DescribeCatalogueRow(const CMVOrvaneProductionBuilding* b, int32_t listPosition, CatalogueRowContent* out)
{
    *out = CatalogueRowContent{};
    // A building not yet complete shows its construction mark alone; the early return keeps
    // workers, products and stars switched off.
    if (b->BuildingState != BUILDING_STATE_COMPLETE) {
        out->WarningCell = CATALOGUE_WARNING_CONSTRUCTION;
        out->WarningHintSort = HINT_CONSTRUCTION_SITE;
        out->WarningHintVal = b->BuildingState + listPosition;
        return;
    }
    out->HasStars = true;
    // Houses show residents against their limit, such as 3/5, and take part in none of the
    // production warnings below.
    if (b->CatalogueCategory == BUILD_CATEGORY_HOUSES) {
        out->ShowWorkers = true;
        FormatString(out->Workers, 64, L"%d/%d", (int32_t)b->Inmates.ElementNum(), b->MaxInmates);
        return;
    }
    // One warning fits in a row, so the order is a ranking: a paused production hides an upkeep
    // problem, and that hides missing workers. A building that has no places for workers never
    // warns about them.
    if (!b->ProductionRunning) {
        out->WarningCell = CATALOGUE_WARNING_PAUSED;
        out->WarningHintSort = HINT_TEXT_KEY;
        out->WarningHintKey = L"HINT_PRODUCTION_PAUSED";
    } else if (b->ProductionStatus != 0) {
        out->WarningCell = CATALOGUE_WARNING_UPKEEP;
        out->WarningHintSort = HINT_NO_UPKEEP;
        out->WarningHintVal = b->ProductionStatus;
    } else if (b->Workers.ElementNum() == 0 && b->MaxWorkers > 0) {
        out->WarningCell = CATALOGUE_WARNING_NO_WORKER;
        out->WarningHintSort = HINT_NO_WORKER;
        out->WarningHintVal = b->WorkerProfession;
    }
    if (b->MaxWorkers > 0) {
        out->ShowWorkers = true;
        // With two workers allotted this reads 2/4 when all 4 places are wanted, and 2/3(5) when
        // the player wants 3 of 5.
        if (b->WantedWorkers == b->MaxWorkers) {
            FormatString(out->Workers, 64, L"%d/%d", AllottedWorkers(b), b->WantedWorkers);
        } else {
            FormatString(out->Workers, 64, L"%d/%d(%d)", AllottedWorkers(b), b->WantedWorkers, b->MaxWorkers);
        }
    }
    if (b->ProductionEntries.ElementNum() == 0) {
        return;
    }
    out->ShowProducts = true;
    if (b->BuildingType == FORESTER_KIND) {
        // A forester's list names what it plants as well; the catalogue shows what it yields.
        static const int32_t lumber = GetFieldId(BUILDING_RESOURCE_TABLE, L"Lumber");
        // The row of Lumber is looked up once, when the first forester is described, and kept from
        // then on, so the resource table has to be loaded by that time. Column 6 holds the
        // character code of the resource's glyph.
        FormatString(out->Products, 16, L"%c", (wChar)QueryFieldInt(BUILDING_RESOURCE_TABLE, lumber, 6));
        FormatString(out->ProductsHint, 64, L"<CFFFFA3FF>%s:<C> %s", GetTextPtrByKeyname(&MainTextList, L"production"),
                     GetTextPtrByKeyname(&MainTextList, L"Lumber"));
        return;
    }
    FormatString(out->ProductsHint, 128, L"<CFFFFA3FF>%s:<C> ", GetTextPtrByKeyname(&MainTextList, L"production"));
    const uint32_t count = b->ProductionEntries.ElementNum();
    for (uint32_t i = 0; i < count; i++) {
        const int32_t resource = b->ProductionEntries[i]->Resource;
        // The single character is given a terminator so that AppendBounded can take it as text.
        // Two products thus give two glyphs in the row, and the hint lists their names with a
        // comma between them but none after the last.
        const wChar glyph[2] = { (wChar)QueryFieldInt(BUILDING_RESOURCE_TABLE, resource, 6), 0 };
        AppendBounded(out->Products, 32, glyph);
        AppendBounded(out->ProductsHint, 128, GetTextPtrFromTextListByKeyName(QueryFieldString(BUILDING_RESOURCE_TABLE, resource, 2)));
        if (i + 1 < count) {
            AppendBounded(out->ProductsHint, 128, L", ");
        }
    }
}

int32_t CatalogueListedCount()
{
    return (int32_t)Listed.ElementNum();
}

// A position outside the list gives null, so callers need not compare with the count first.
CMVOrvaneProductionBuilding* CatalogueListedBuilding(int32_t position)
{
    return position >= 0 && position < (int32_t)Listed.ElementNum() ? Listed[(uint32_t)position] : nullptr;
}

// Cells are 30 by 30 in the order left, right, top, bottom. The default serves the missing-worker
// warning along with any other number.
qeFloat4 CatalogueWarningRect(int32_t cell)
{
    switch (cell) {
    case CATALOGUE_WARNING_CONSTRUCTION: return qeFloat4(73.0f, 103.0f, 33.0f, 63.0f);
    case CATALOGUE_WARNING_PAUSED:       return qeFloat4(73.0f, 103.0f, 2.0f, 32.0f);
    case CATALOGUE_WARNING_UPKEEP:       return qeFloat4(106.0f, 136.0f, 2.0f, 32.0f);
    default:                             return qeFloat4(202.0f, 232.0f, 2.0f, 32.0f);
    }
}

// Gives the last page the bar may reach. Up to 32 entries fit without scrolling; 33 need page 1,
// which shows entries 16 to 47, 49 need page 2 and 65 need page 3, which reaches up to entry 79.
int32_t CatalogueFilterBarMaximum(int32_t entries)
{
    return entries > 64 ? 3 : entries > 48 ? 2 : entries > 32 ? 1 : 0;
}

// The offset counts from the first button of the page. Offset 15 stands at (835, 75); at 16 the
// 864 = 16 x 54 taken off brings the button back to x = 25 on the line at y = 131. There are two
// lines only, so offsets from 32 on have no place of their own and are hidden by the caller.
qeFloat2 CatalogueFilterButtonPosition(int32_t offset)
{
    const int32_t line = offset >= FILTER_PAGE_STEP ? 1 : 0;
    return qeFloat2(FILTER_STEP * (float)offset + 25.0f - 864.0f * (float)line, FILTER_LINE_STEP * (float)line + 75.0f);
}

void SetCatalogueHighlight(bool show, const qeFloat2& position)
{
    CGuiPanel* panel = CataloguePanel();
    if (!panel) {
        return;
    }
    CSpriteHolder* frame = panel->GetSpriteHolder(L"SPR_HIGHLIGHTS");
    if (show) {
        frame->SetPosition(position);
        frame->SetVisible(true);
    } else {
        frame->SetVisible(false);
    }
}

// Runs once per panel: it clones from the prototypes numbered 0, and a second run would add
// further holders under the same names.
void InitBuildingCataloguePanel()
{
    CGuiPanel* panel = CataloguePanel();
    if (!panel) {
        return;
    }
    BuildingCatalogueState& state = BuildingCatalogue;
    PlacePanelInsideScreen(panel, PANEL_SIZE);
    panel->SelectRadioButton(L"RBT_PRODUCTION_BUILDINGS");   // the first update applies the production tab
    panel->GetRadioButton(L"RBT_PRODUCTION_BUILDINGS")->SetPosition(qeFloat2(23.0f, 43.0f));
    panel->GetRadioButton(L"RBT_TOWN_BUILDINGS")->SetPosition(qeFloat2(316.0f, 43.0f));
    panel->GetRadioButton(L"RBT_HOUSES")->SetPosition(qeFloat2(617.0f, 43.0f));
    CSlider* filterBar = panel->GetSlider(L"SLD_FILTER_BAR");
    filterBar->SliderPositionMax = 0;
    filterBar->SliderPosition = 0;
    for (int32_t i = 1; i < CATALOGUE_FILTER_BUTTONS; i++) {
        const int32_t clone = panel->CloneButton(L"BTN_BUILDING_0");
        if (clone >= 0) {
            FormatString(panel->Button[(uint32_t)clone]->KeyName, GUI_KEYNAME_CAPACITY, L"BTN_BUILDING_%d", i);
        }
    }
    // The value -1 means no restriction to a kind, so a button not yet given an entry filters
    // nothing out.
    for (int32_t& kind : FilterButtonKinds) {
        kind = -1;
    }
    for (int32_t j = 0; j < CATALOGUE_ROWS; j++) {
        const float d = ROW_STEP * (float)j;
        CloneRowHolder(panel, L"SPR_LIST_ICON_BACK_%d", j, qeFloat2(22.0f, 192.0f + d));
        RowHolder(panel, L"SPR_LIST_ICON_BACK_%d", j)->SetVisible(j % 2 == 0);   // every second row on a darker band
        CloneRowHolder(panel, L"SPR_LIST_ICON_%d", j, qeFloat2(26.0f, 194.0f + d));
        CloneRowLabel(panel, L"LAB_LIST_NAME_%d", j, qeFloat2(86.0f, 207.0f + d));
        CloneRowHolder(panel, L"SPR_LIST_WARNING_%d", j, qeFloat2(853.0f, 207.0f + d));
        CloneRowLabel(panel, L"LAB_LIST_WORKER_%d", j, qeFloat2(841.0f, 207.0f + d));
        CloneRowLabel(panel, L"LAB_LIST_PRODUCED_%d", j, qeFloat2(736.0f, 207.0f + d));
    }
    // Stars are used by index through StarHolders, as PlaceRowStars takes them in sequence and has
    // no fixed star for a row.
    const int32_t firstStar = panel->GetSpriteHolderId(L"SPR_LIST_STAR_0");
    state.StarHolders[0] = firstStar;
    for (int32_t k = 1; k < CATALOGUE_STARS; k++) {
        const int32_t clone = panel->CloneSpriteHolderByIndex(firstStar);
        FormatString(panel->GetSpriteHolderByIndex(clone)->KeyName, GUI_KEYNAME_CAPACITY, L"SPR_LIST_STAR_%d", k);
        state.StarHolders[k] = clone;
    }
    panel->BringToFrontSpriteHolder(L"SPR_HIGHLIGHTS");   // the frame draws over the cloned filter buttons
    panel->RebuildDrawList();
    PlacePanelInsideScreen(panel, PANEL_SIZE);
}

void ShowBuildingCataloguePanel()
{
    ShowPanel(BUILDING_CATALOGUE_PANEL);
    BringPanelToFront(BUILDING_CATALOGUE_PANEL);
    CGuiPanel* panel = CataloguePanel();
    if (!panel) {
        return;
    }
    BuildingCatalogueState& state = BuildingCatalogue;
    // Both are set alike, so the next update sees no change of filter and does not rebuild the
    // list a second time.
    state.PreviousFilterKind = -1;
    state.FilterKind = -1;
    ApplyBuildingCatalogueTab(false);
    state.RememberedFilterButton = 0;
    // Done here because applying the same tab as last time leaves the frame alone. It has to
    // follow the tab, which puts button 0 in its place.
    SetCatalogueHighlight(true, FrameAt(FilterButton(panel, 0)));
    RebuildBuildingCatalogueList(true);
}

// Reads the tab from the radio buttons, makes the entry list anew and lays the buttons out for the
// current page. With keepPage the bar's position is kept, as scrolling needs it; without it the
// bar returns to the first page. The building list is not touched, so callers that change the tab
// must have it rebuilt.
void ApplyBuildingCatalogueTab(bool keepPage)
{
    CGuiPanel* panel = CataloguePanel();
    if (!panel) {
        return;
    }
    BuildingCatalogueState& state = BuildingCatalogue;
    state.FilterEntries.DeleteAllPointers();
    if (panel->GetRadioButton(L"RBT_HOUSES")->Checked) {
        state.CurrentTab = BUILD_CATEGORY_HOUSES;
    } else if (panel->GetRadioButton(L"RBT_PRODUCTION_BUILDINGS")->Checked) {
        state.CurrentTab = BUILD_CATEGORY_PRODUCTION;
    } else if (panel->GetRadioButton(L"RBT_TOWN_BUILDINGS")->Checked) {
        state.CurrentTab = BUILD_CATEGORY_TOWN;
    }
    // The entry for all kinds is always number 0, so the kinds of the table start at 1. An entry's
    // number is also that of its button.
    FormatString(state.FilterEntries.AddNew()->Key, CATALOGUE_ENTRY_UNITS, L"%s", ALL_ENTRY);
    const int32_t tableRows = GetBaseRowCount(BUILD_MENU_TABLE);
    for (int32_t row = 0; row < tableRows; row++) {
        if (QueryFieldInt(BUILD_MENU_TABLE, row, 3) != state.CurrentTab) {
            continue;
        }
        if ((int32_t)state.FilterEntries.ElementNum() >= CATALOGUE_FILTER_BUTTONS) {
            // One button per entry: a kind past the last button cannot be filtered on.
            LogMessage(L"Error! ApplyBuildingCatalogueTab <%s> has no filter button", QueryFieldString(BUILD_MENU_TABLE, row, 1));
            continue;
        }
        FormatString(state.FilterEntries.AddNew()->Key, CATALOGUE_ENTRY_UNITS, L"%s", QueryFieldString(BUILD_MENU_TABLE, row, 1));
    }
    const int32_t n = (int32_t)state.FilterEntries.ElementNum();
    CSlider* filterBar = panel->GetSlider(L"SLD_FILTER_BAR");
    filterBar->SliderPositionMax = CatalogueFilterBarMaximum(n);
    if (!keepPage) {
        filterBar->SliderPosition = 0;
    }
    // On page 1 the first 16 buttons are hidden, 16 to 31 form the upper line, 32 to 47 the lower
    // one, and those from 48 on are hidden again.
    const int32_t first = filterBar->SliderPosition * FILTER_PAGE_STEP;
    for (int32_t i = 0; i < first && i < CATALOGUE_FILTER_BUTTONS; i++) {
        FilterButton(panel, i)->ShowButton(false);
    }
    for (int32_t i = first; i < n; i++) {
        CButton* button = FilterButton(panel, i);
        button->ShowButton(true);
        if (i == 0) {
            FilterButtonKinds[0] = -1;
            for (int32_t s = 0; s < 3 && s < (int32_t)button->SpriteIds.ElementNum(); s++) {
                const qeFloat4 cell = s == 0 ? qeFloat4(448.0f, 504.0f, 171.0f, 228.0f) : qeFloat4(504.0f, 560.0f, 171.0f, 228.0f);
                SetSpriteCell(GetSprite(*button->SpriteIds[(uint32_t)s]), MENU_ICONS, cell, qeFloat2(1.0f, 1.0f));
            }
            SetKeyHint(button, HINT_TEXT_KEY, L"CAP_AllResidents");
        } else {
            const wChar* key = state.FilterEntries[(uint32_t)i]->Key;
            // The key joins two tables: the build-menu row supplies the icon, the building-kind
            // row the number that buildings carry as BuildingType and that the filter compares.
            const int32_t R = LinkedRow(BUILD_MENU_TABLE, key);
            const int32_t K = LinkedRow(BUILDING_KIND_TABLE, key);
            FilterButtonKinds[i] = K;
            button->HintSort = HINT_BUILDING_BRIEF;
            FormatString(button->HintValKN, 64, L"%s", QueryFieldString(BUILD_MENU_TABLE, R, 1));
            const float w = QueryFieldFloat(BUILD_MENU_TABLE, R, 5);
            const float h = QueryFieldFloat(BUILD_MENU_TABLE, R, 6);
            const wChar* texture = QueryFieldString(BUILD_MENU_TABLE, R, 4);
            for (int32_t s = 0; s < 3 && s < (int32_t)button->SpriteIds.ElementNum(); s++) {
                const float left = QueryFieldFloat(BUILD_MENU_TABLE, R, 7 + 2 * s);
                const float top = QueryFieldFloat(BUILD_MENU_TABLE, R, 8 + 2 * s);
                SetSpriteCell(GetSprite(*button->SpriteIds[(uint32_t)s]), texture, qeFloat4(left, left + w, top, top + h),
                              qeFloat2(w / 56.0f, h / 57.0f));
            }
        }
        // The place counts from the page's first entry, so a button moves with the page while
        // keeping its number, its kind and its meaning in RememberedFilterButton.
        button->SetPosition(CatalogueFilterButtonPosition(i - first));
        if (i - first >= FILTER_PAGE_ENTRIES) {
            button->ShowButton(false);
        }
    }
    for (int32_t i = n; i < CATALOGUE_FILTER_BUTTONS; i++) {
        FilterButton(panel, i)->ShowButton(false);
    }
    // A new tab drops the filter, since a kind of the former tab would match none of the new one's
    // buildings. When the tab is the same the filter stays, and on scrolling the frame follows the
    // remembered button or disappears with it.
    if (state.CurrentTab != state.LastAppliedTab) {
        state.FilterKind = -1;
        state.RememberedFilterButton = 0;
        SetCatalogueHighlight(true, FrameAt(FilterButton(panel, 0)));
    } else if (keepPage && state.RememberedFilterButton >= 0) {
        CButton* remembered = FilterButton(panel, state.RememberedFilterButton);
        SetCatalogueHighlight(remembered->Visible, FrameAt(remembered));
    }
    state.LastAppliedTab = state.CurrentTab;
}

// Collects the city's buildings that are not marked for removal, belong to the tab and match the
// filter, in the city's order. Then it fits the slider to the new length and draws the rows, so a
// caller need not fill them itself.
void RebuildBuildingCatalogueList(bool resetScroll)
{
    CGuiPanel* panel = CataloguePanel();
    if (!panel) {
        return;
    }
    BuildingCatalogueState& state = BuildingCatalogue;
    Listed.ClearPointers();
    const CContainer<CMVOrvaneProductionBuilding>& city = GameGlobal.Buildings;
    for (uint32_t i = 0; i < city.ElementNum(); i++) {
        CMVOrvaneProductionBuilding* building = city[i];
        if (!building->RemovalFlag && building->CatalogueCategory == state.CurrentTab &&
            (state.FilterKind == -1 || state.FilterKind == building->BuildingType)) {
            Listed.Add(building);
        }
    }
    state.RebuildRequest = 0;
    CSlider* list = panel->GetSlider(L"SLD_BUILDINGS_BAR");
    if (resetScroll) {
        list->SliderPosition = 0;
    }
    const int32_t maximum = (int32_t)Listed.ElementNum() - CATALOGUE_ROWS;
    // The maximum is the position at which the last building stands in the bottom row; a list
    // shorter than the page gives a negative difference, taken as 0.
    list->SliderPositionMax = maximum > 0 ? maximum : 0;
    // A list that has shrunk may end above the old position, and the rows would then start beyond
    // its end.
    if (list->SliderPosition > list->SliderPositionMax) {
        list->SliderPosition = list->SliderPositionMax;
    }
    FillBuildingCatalogueRows();
}

void FillBuildingCatalogueRows()
{
    CGuiPanel* panel = CataloguePanel();
    if (!panel) {
        return;
    }
    BuildingCatalogueState& state = BuildingCatalogue;
    state.UsedStars = 0;
    const int32_t P = panel->GetSlider(L"SLD_BUILDINGS_BAR")->SliderPosition;
    // Kept so that the mouse test in the update uses the position these rows were drawn with.
    state.ShownScroll = P;
    const int32_t listed = (int32_t)Listed.ElementNum();
    // A building the city let go since the list was made is not touched: the list is made
    // afresh from the city's.
    for (int32_t r = 0; r < CATALOGUE_ROWS && P + r < listed; r++) {
        // All visible entries are checked before the first row is drawn. The rebuild calls this
        // method again, which ends there: the new list comes straight from the city, so the second
        // pass finds nothing missing.
        if (!ListedInCity(Listed[(uint32_t)(P + r)])) {
            RebuildBuildingCatalogueList(false);
            return;
        }
    }
    int32_t filled = 0;
    for (int32_t r = 0; r < CATALOGUE_ROWS; r++) {
        const int32_t p = P + r;
        if (p >= listed) {
            break;
        }
        FillRow(panel, r, p, Listed[(uint32_t)p]);
        filled++;
    }
    for (int32_t r = filled; r < CATALOGUE_ROWS; r++) {
        HideRow(panel, r);
    }
    // The first UsedStars of the pool belong to the rows just filled; the others may still show
    // from the page before.
    for (int32_t k = state.UsedStars; k < CATALOGUE_STARS; k++) {
        panel->GetSpriteHolderByIndex(state.StarHolders[k])->SetVisible(false);
    }
}

void UpdateBuildingCataloguePanel()
{
    BuildingCatalogueState& state = BuildingCatalogue;
    // Cleared before the visibility test, so a hidden panel leaves no building marked as hovered.
    state.HoveredBuilding = nullptr;
    if (PanelTable.ElementNum() < (uint32_t)BUILDING_CATALOGUE_PANEL + 1 || !IsPanelVisible(BUILDING_CATALOGUE_PANEL)) {
        return;
    }
    CGuiPanel* panel = CataloguePanel();
    // A change in the city keeps the player's scroll position, unlike a change of tab or filter.
    if (GameGlobal.BuildingsChanged) {
        RebuildBuildingCatalogueList(false);
    }
    if (panel->GetButton(L"BTN_CLOSE")->Clicked) {
        HidePanel(BUILDING_CATALOGUE_PANEL);
    }
    for (const wChar* tab : { L"RBT_HOUSES", L"RBT_PRODUCTION_BUILDINGS", L"RBT_TOWN_BUILDINGS" }) {
        if (panel->GetRadioButton(tab)->Changed) {
            ApplyBuildingCatalogueTab(false);
            // Only requested here, so a tab change and a filter click in the same frame lead to
            // one rebuild below.
            state.RebuildRequest = 1;
            break;
        }
    }
    const qeFloat2 cursor = GetGuiMousePosition();
    const qeFloat2 origin = panel->Position;
    CSlider* list = panel->GetSlider(L"SLD_BUILDINGS_BAR");
    CSlider* filterBar = panel->GetSlider(L"SLD_FILTER_BAR");
    const bool acrossList = cursor.x > origin.x + 25.0f && cursor.x < origin.x + 880.0f;
    // The two scroll areas do not overlap, ending at 187 and starting at 192, so one turn of the
    // wheel moves only one of the bars.
    if (acrossList && cursor.y > origin.y + 192.0f && cursor.y < origin.y + 610.0f) {
        ScrollByWheel(list, true);
    }
    if (acrossList && cursor.y > origin.y + 72.0f && cursor.y < origin.y + 187.0f) {
        ScrollByWheel(filterBar, false);
    }
    if (filterBar->Changed) {
        ApplyBuildingCatalogueTab(true);
        const CButton* remembered = state.RememberedFilterButton >= 0 ? FilterButton(panel, state.RememberedFilterButton) : nullptr;
        if (remembered && remembered->Visible) {
            SetCatalogueHighlight(true, FrameAt(remembered));
        } else {
            SetCatalogueHighlight(false, qeFloat2(0.0f, 0.0f));
        }
    }
    // The rows are filled every frame, not only after scrolling, so worker numbers and warnings
    // follow the buildings while the panel is open.
    FillBuildingCatalogueRows();
    for (int32_t i = 0; i < CATALOGUE_FILTER_BUTTONS; i++) {
        CButton* button = FilterButton(panel, i);
        // Buttons of other pages are hidden and must not react, though they still hold a kind.
        if (button->Visible && button->Clicked) {
            state.RememberedFilterButton = i;
            state.FilterKind = FilterButtonKinds[i];
            SetCatalogueHighlight(true, FrameAt(button));
        }
    }
    // Clicking the filter already chosen changes nothing, so the list keeps its scroll position; a
    // different one starts again from the top.
    if (state.FilterKind != state.PreviousFilterKind) {
        state.RebuildRequest = 1;
    }
    state.PreviousFilterKind = state.FilterKind;
    if (state.RebuildRequest) {
        RebuildBuildingCatalogueList(true);
    }
    for (int32_t j = 0; j < CATALOGUE_ROWS; j++) {
        // Row 2 reaches from 192 + 2 x 61 = 314 to 375 below the panel's origin. The limits
        // themselves belong to no row, so at most one row is hit.
        const float top = origin.y + 192.0f + ROW_STEP * (float)j;
        if (!(cursor.x > origin.x + 22.0f && cursor.x < origin.x + 886.0f && cursor.y > top && cursor.y < top + ROW_STEP)) {
            continue;
        }
        if (state.ShownScroll + j >= (int32_t)Listed.ElementNum()) {
            return;                            // below the last listed building
        }
        CMVOrvaneProductionBuilding* building = Listed[(uint32_t)(state.ShownScroll + j)];
        state.HoveredBuilding = building;
        CMVPlayer* player = &GameGlobal.Player;
        if (Input.Cursor.leftDoubleClick || Input.Cursor.leftPressed) {
            // Everything else is let go first, since this also ends with selecting no building and
            // would undo the selection made below.
            ClearPlayerSelection(player);
            if (building->BuildingState == BUILDING_STATE_COMPLETE) {
                player->SelectBuilding(building);
            }
            // A double click also moves the camera, even to a construction site, which is not
            // selected itself.
            if (Input.Cursor.leftDoubleClick && QEngine) {
                SetCameraTarget(&QEngine->Camera, building->Position.x, building->Position.z);
            }
        }
        return;
    }
}
