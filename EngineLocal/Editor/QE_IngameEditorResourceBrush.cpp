// The resource brush panel of the in-game map editor.

#include "QE_IngameEditorResourceBrush.h"
#include "QE_IngameEditor.h"
#include "QE_IngameEditorSlider.h"
#include "QE_EditorPanelFrame.h"
#include "Dunmarrow3GamePanels.h"
#include "QE_EngineGlobal.h"
#include "QE_GUI_Panel.h"
#include "QE_GUI_ComboBox.h"
#include "QE_GUI_EditBox.h"
#include "QE_BaseTable.h"
#include "QE_Log.h"
#include "QE_String.h"
#include "Morvane_World.h"
#include "Morvane_Terrain.h"
#include "Morvane_Trees.h"

#include <windows.h>
#include <cstdlib>
#include <cwchar>

namespace {

// Turns the choices made in the resource brush panel into the brush fields of InGameEditor.
// InitEditorResourceBrush fills the fixed lists and places the controls; ShowEditorResourceBrush
// then rebuilds the plant and tree lists and arms the row on show. While the panel is visible,
// UpdateEditorResourceBrush polls the controls and sends a new row through ChooseRow, which arms
// the brush, sets the grid overlay and lays out the controls. HideEditorResourceBrush clears the
// brush switches again.
const int32_t PANEL = EDITOR_PANEL_RESOURCE_BRUSH;
const int32_t PLANT_TABLE = 46;
const int32_t TREE_TABLE = 43;
const int32_t SAVE_PATH = 256;

// The order is that of ResourceBrushRow, because the combo box's selected index is passed on as
// the row: index 6, "SoilFertility", is RESOURCE_ROW_SOIL.
const wChar* const ROW_NAMES[RESOURCE_ROW_COUNT] = {
    L"Stone", L"Metal", L"Tree", L"BoarLair", L"BearLair", L"FoxLair", L"SoilFertility", L"Ore", L"Plants", L"DeerHabitat",
};
// The selected index, 0 to 3, is what goes into ResourceQuantity, not the percentage.
const wChar* const QUANTITY_NAMES[4] = { L"0%%", L"33%%", L"66%%", L"100%%" };

CGuiPanel* Panel()
{
    return FindPanelById(PANEL);
}

// The lair rows do not form one range: three are 3 to 5 and the deer habitat is 9, so a plain
// range test would miss it.
bool IsLairRow(int32_t r)
{
    return r == RESOURCE_ROW_BOAR_LAIR || r == RESOURCE_ROW_BEAR_LAIR || r == RESOURCE_ROW_FOX_LAIR ||
           r == RESOURCE_ROW_DEER_HABITAT;
}

// Must name the same rows for which LayoutRow picks a combo box; otherwise the actions caption at
// y 77 would cover that combo, or a gap would be left above it.
bool HasSecondRow(int32_t r)
{
    return r == RESOURCE_ROW_TREE || r == RESOURCE_ROW_SOIL || r == RESOURCE_ROW_ORE || r == RESOURCE_ROW_PLANTS;
}

void Place(CGuiPanel* p, const wChar* edit, float x, float y)
{
    p->GetEditBox(edit)->SetPosition(qeFloat2(x, y));
}

void Show(CGuiPanel* p, const wChar* edit, bool show)
{
    p->GetEditBox(edit)->SetVisible(show);
}

void ShowCombo(CGuiPanel* p, const wChar* combo, bool show)
{
    p->GetComboBox(combo)->SetVisible(show);
}

// The grid overlay off (4 steps to 0), or to soil fertility (1 to 2) or ores (2 to 3).
void SetGridOverlayFrom(int32_t mode)
{
    // ToggleGridOverlay moves on from the current mode, so the mode before the wanted one is
    // stored first.
    QEngine->GridOverlayMode = mode;
    ToggleGridOverlay();
}

// The controls of row r: the second row (tree, quantity or plant combo), the size row,
// the actions row below them.
void LayoutRow(CGuiPanel* p, int32_t r)
{
    // The three combo boxes share the place at (82, 77), so they are hidden before one of them is
    // shown.
    ShowCombo(p, L"COM_RESOURCE_QUANT", false);
    ShowCombo(p, L"COM_TREE_SORT", false);
    Show(p, L"EDB_CAPTION_TREE_SORT", false);
    ShowCombo(p, L"COM_PLANT_SORT", false);
    CEditBox* second = p->GetEditBox(L"EDB_CAPTION_TREE_SORT");
    // Undoes the "Quality" text that an earlier soil or ore row left in this shared caption.
    second->SetText(L"TreeSort", false);
    const bool sizeRow = !IsLairRow(r);
    Show(p, L"EDB_CAPTION_BRUSH_SIZE", sizeRow);
    Show(p, L"EDB_BRUSH_SIZE", sizeRow);
    p->GetButton(L"BTN_BRUSH_SIZE")->ShowButton(sizeRow);
    const wChar* combo = r == RESOURCE_ROW_TREE ? L"COM_TREE_SORT"
                       : r == RESOURCE_ROW_PLANTS ? L"COM_PLANT_SORT"
                       : (r == RESOURCE_ROW_SOIL || r == RESOURCE_ROW_ORE) ? L"COM_RESOURCE_QUANT" : nullptr;
    if (combo) {
        if (r == RESOURCE_ROW_SOIL || r == RESOURCE_ROW_ORE) {
            second->SetText(L"Quality", false);
        }
        Place(p, L"EDB_CAPTION_TREE_SORT", 3, 77);
        Show(p, L"EDB_CAPTION_TREE_SORT", true);
        p->GetComboBox(combo)->SetPosition(qeFloat2(82, 77));
        ShowCombo(p, combo, true);
    }
    // With a second row at 77 the actions caption goes to 95 and the save button to 113; without
    // one they move up to 77 and 95.
    const float actions = HasSecondRow(r) ? 95.0f : 77.0f;
    Place(p, L"EDB_CAPTION_ACTIONS", 3, actions);
    p->GetButton(L"BTN_SAVE_FOLIAGE")->SetPosition(qeFloat2(3, actions + 18.0f));
    p->UpdateControlPositions(p->Position);
}

// The row's brush armed and the grid overlay set for it; the layout of its controls.
void ChooseRow(CGuiPanel* p, int32_t r)
{
    const int32_t plantRow = p->GetComboBox(L"COM_PLANT_SORT")->ListBox.SelectedIndex;
    ApplyResourceBrushRow(r, plantRow);
    SetGridOverlayFrom(r == RESOURCE_ROW_SOIL ? 1 : r == RESOURCE_ROW_ORE ? 2 : 4);
    LayoutRow(p, r);
}

// Writes the data map and the trees into the folder of the level's file. The level file itself is
// not written here; SaveInGameEditorMap does that.
void SaveMapDataAndTrees()
{
    CMorvane_World* world = static_cast<CMorvane_World*>(QEngine->World);
    CMorvane_Level* level = world ? world->GetActiveLevel() : nullptr;
    if (!level) {
        LogMessage(L"Error! Resource brush save: no active level, nothing saved");
        return;
    }
    wChar folder[SAVE_PATH];
    GetFolderOfPath(level->File, folder);
    wChar path[SAVE_PATH];
    _snwprintf(path, SAVE_PATH, L"%s\\MapData.mpd", folder);
    // _snwprintf writes no terminator when the text fills the buffer, so the last character is set
    // by hand.
    path[SAVE_PATH - 1] = 0;
    SaveDataMapFile(GetTerrain(), path);
    _snwprintf(path, SAVE_PATH, L"%s\\TreesData.trd", folder);
    path[SAVE_PATH - 1] = 0;
    SaveTreesData(&CityTrees, path);
}

} // namespace

void ApplyResourceBrushRow(int32_t r, int32_t plantRow)
{
    InGameEditorState& e = InGameEditor;
    // The row number doubles as the kind: 0 for stone, 1 for metal. The five switches are then
    // cleared, so that at most one is on when the method ends.
    e.StoneKind = r;
    e.SoilBrushOn = 0;
    e.OreBrushOn = 0;
    e.ScatterMode = 0;
    e.StoneBrushOn = 0;
    e.LairBrushOn = 0;
    if (r == RESOURCE_ROW_STONE || r == RESOURCE_ROW_METAL) {
        e.StoneBrushOn = 1;
        return;
    }
    // An index such as -1 ends here with the brushes off.
    if (r < 0 || r >= RESOURCE_ROW_COUNT) {
        return;
    }
    e.ScatterDensity = 1.0f;
    if (r == RESOURCE_ROW_TREE || r == RESOURCE_ROW_PLANTS) {
        e.ScatterMode = r == RESOURCE_ROW_TREE ? 1 : 2;
        e.ScatterRadius = 2.0f;
        if (r == RESOURCE_ROW_PLANTS) {
            e.PlantSort = (float)plantRow;
        }
    } else if (IsLairRow(r)) {
        e.LairBrushOn = 1;
        e.ScatterRadius = 2.0f;
        // Boar, bear and fox give 0, 1 and 2 (5 - 3 = 2 for the fox); the deer habitat, row 9,
        // does not follow them and is set to 3 directly.
        e.LairKind = r == RESOURCE_ROW_DEER_HABITAT ? 3 : r - RESOURCE_ROW_BOAR_LAIR;
    } else {
        e.QuantityBrushRadius = 10.0f;
        e.SoilBrushOn = r == RESOURCE_ROW_SOIL ? 1 : 0;
        e.OreBrushOn = r == RESOURCE_ROW_ORE ? 1 : 0;
    }
}

void InitEditorResourceBrush()
{
    CGuiPanel* p = Panel();
    if (!p) {
        return;
    }
    CComboBox* sort = p->GetComboBox(L"COM_RESOURCE_SORT");
    FillEditorCombo(sort, ROW_NAMES);
    Place(p, L"EDB_CAPTION_BRUSH", 3, 23);
    Place(p, L"EDB_CAPTION_BRUSH_SORT", 3, 41);
    sort->SetPosition(qeFloat2(82, 41));
    Place(p, L"EDB_CAPTION_BRUSH_SIZE", 3, 59);
    Place(p, L"EDB_BRUSH_SIZE", 82, 59);
    p->GetButton(L"BTN_BRUSH_SIZE")->SetPosition(qeFloat2(256, 59));
    Place(p, L"EDB_CAPTION_ACTIONS", 3, 77);
    p->GetButton(L"BTN_SAVE_FOLIAGE")->SetPosition(qeFloat2(3, 95));
    Show(p, L"EDB_CAPTION_BRUSH_DENSITY", false);
    Show(p, L"EDB_BRUSH_DENSITY", false);
    p->GetButton(L"BTN_BRUSH_DENSITY")->ShowButton(false);
    Show(p, L"EDB_CAPTION_TREE_SORT", false);
    ShowCombo(p, L"COM_TREE_SORT", false);
    ShowCombo(p, L"COM_RESOURCE_QUANT", false);
    ShowCombo(p, L"COM_PLANT_SORT", false);
    CComboBox* quantity = p->GetComboBox(L"COM_RESOURCE_QUANT");
    FillEditorCombo(quantity, QUANTITY_NAMES);
    LayoutEditorPanelFrame(p, (float)RESOURCE_BRUSH_PANEL_WIDTH, (float)RESOURCE_BRUSH_PANEL_HEIGHT);
}

void ShowEditorResourceBrush()
{
    ShowPanel(PANEL);
    InGameEditorState& e = InGameEditor;
    CGuiPanel* p = Panel();
    if (!p) {
        return;
    }
    p->GetEditBox(L"EDB_BRUSH_SIZE")->SetText(FormatFloatPlain(e.QuantityBrushRadius).c_str(), false);
    e.ResourceQuantity = 1;
    CComboBox* plants = p->GetComboBox(L"COM_PLANT_SORT");
    // The panel can be shown many times, and without the clear each showing would append the
    // plants again.
    plants->Clear();
    const int32_t plantRows = GetBaseRowCount(PLANT_TABLE);
    for (int32_t row = 0; row < plantRows; row++) {
        // Combo index and table row are the same number here, so PlantSort can take the selected
        // index as it is.
        plants->AddRow(QueryFieldString(PLANT_TABLE, row, 1));
    }
    plants->SetSelectedIndex(0);
    CComboBox* trees = p->GetComboBox(L"COM_TREE_SORT");
    trees->Clear();
    e.TreeTemplates.DeleteAllPointers();
    CMorvane_World* world = static_cast<CMorvane_World*>(QEngine->World);
    if (CMorvane_Level* level = world ? world->GetActiveLevel() : nullptr) {
        for (int32_t kind = 0; kind < LEVEL_TREE_KINDS; kind++) {
            const CContainer<LevelTreeSort>& list = level->TreeSorts[kind];
            for (uint32_t i = 0; i < list.ElementNum(); i++) {
                const int32_t id = list[i]->SortRow;
                // TreeTemplates and the combo box grow in step, so an index into one fits the
                // other. TreeSortRow is that index, not the table row: after two sorts of kind 0,
                // the first sort of kind 1 has index 2.
                e.TreeTemplates.AddValue(id);
                trees->AddRow(QueryFieldString(TREE_TABLE, id, 1));
            }
        }
    }
    trees->SetSelectedIndex(0);
    e.TreeSortRow = 0;
    p->GetComboBox(L"COM_RESOURCE_QUANT")->SetSelectedIndex(e.ResourceQuantity);
    // The brush of the row the combo box shows, so that what is painted is what is shown.
    ChooseRow(p, p->GetComboBox(L"COM_RESOURCE_SORT")->ListBox.SelectedIndex);
}

// Clears the same five switches that ApplyResourceBrushRow clears before it arms a row.
void HideEditorResourceBrush()
{
    HidePanel(PANEL);
    InGameEditorState& e = InGameEditor;
    e.StoneBrushOn = 0;
    e.ScatterMode = 0;
    e.LairBrushOn = 0;
    e.SoilBrushOn = 0;
    e.OreBrushOn = 0;
}

void UpdateEditorResourceBrush()
{
    CGuiPanel* p = Panel();
    if (!p || !p->Visible) {
        return;
    }
    InGameEditorState& e = InGameEditor;
    CComboBox* sort = p->GetComboBox(L"COM_RESOURCE_SORT");
    if (sort->SelectionChanged) {
        ChooseRow(p, sort->ListBox.SelectedIndex);
    }
    CComboBox* plants = p->GetComboBox(L"COM_PLANT_SORT");
    if (plants->SelectionChanged) {
        e.PlantSort = (float)plants->ListBox.SelectedIndex;
    }
    CComboBox* trees = p->GetComboBox(L"COM_TREE_SORT");
    if (trees->SelectionChanged) {
        e.TreeSortRow = trees->ListBox.SelectedIndex;
    }
    CComboBox* quantity = p->GetComboBox(L"COM_RESOURCE_QUANT");
    if (quantity->SelectionChanged) {
        e.ResourceQuantity = quantity->ListBox.SelectedIndex;
    }
    if (p->GetButton(L"BTN_SAVE_FOLIAGE")->Clicked) {
        SaveMapDataAndTrees();
    }
    // Runs after ChooseRow, so a size typed in the same update replaces the radius of 10 that a
    // soil or ore row sets.
    UpdateBrushSizeRow(p, &e.QuantityBrushRadius);
}
