// The scene object catalogue panel (editor panel 31).
#include "PanelSceneObjects.h"
#include "PanelLevelObjects.h"
#include "ShadewrightState.h"
#include "Morvane_Character.h"
#include "Morvane_LevelObjects.h"
#include "QE_BaseTable.h"
#include "QE_EditorPanelFrame.h"
#include "QE_GUI_Controls.h"
#include "QE_GUI_ComboBox.h"
#include "QE_GUI_EditBox.h"
#include "QE_GUI_ListBox.h"
#include "QE_GUI_ListRows.h"
#include "QE_GUI_Panel.h"
#include "QE_String.h"
#include "QE_TextureList.h"

#include <cwchar>
#include <vector>

namespace {

// Entries and list rows are made in pairs by AddRow, so an entry's index is its row's place in the
// unfiltered list. A refresh deletes all of them, and any SceneObjectEntry pointer kept from
// before it dangles.
CContainer<SceneObjectEntry> Entries(150, 150);
SceneObjectEntry* ObjectToPlace = nullptr;

// The order is a contract: entry f above 0 stands for kind f - 1. "Path" is entry 7 and PLACE_PATH
// is 6; "RadiationArea" is entry 17 and its kind is 16. Kind 17, the player ship, has no entry
// here, so its row shows only under "All".
const wChar* const FilterNames[SCENE_FILTER_ENTRIES] = {
    L"All", L"Scenery", L"Anomaly", L"Planet", L"Ambient", L"Nebula", L"AsteroidField", L"Path", L"ReflectionProbe",
    L"Structure", L"Props", L"Station", L"Trigger", L"Ship", L"Characters", L"PointGroup", L"Influence",
    L"RadiationArea",
};
const wChar* const EditorIcons = L"MorvaData\\Textures\\EditorIcon.dds";
const wChar* const GuiAtlas = L"MorvaData\\Textures\\GUI_QE.dds";

CGuiPanel* Panel()
{
    return EditorPanel(EP_SCENE_OBJECTS);
}

struct IconRect {
    float V[4];
};

// Appends one list row and its entry together; adding one without the other would shift every
// later row against its entry. An icon text that is no picture path gives the picture cell texture
// -1.
void AddRow(const wChar* name, const wChar* icon, const IconRect& rect, float scale, int32_t kind, int32_t data)
{
    CListBox* list = Panel()->GetListBox(L"LSB_OBJECTLIST");
    ListRow* row = NewListRow();
    ListCell* picture = AddListCell(row);
    picture->TextureId = IsPicturePath(icon) ? LoadTexture(icon, 0, 0) : -1;
    for (int i = 0; i < 4; i++) {
        picture->SourceRect[i] = rect.V[i];
    }
    picture->Scale[0] = picture->Scale[1] = scale;
    ListCell* text = AddListCell(row);
    copywchar(name, LIST_CELL_TEXT_CAPACITY, text->Text);
    text->TextFlag = 0;
    list->AppendRow(row);
    SceneObjectEntry* entry = Entries.Add(new SceneObjectEntry());
    // The new entry is already counted here, hence the - 1: the first one added gets Row 0.
    entry->Row = (int32_t)Entries.ElementNum() - 1;
    entry->Kind = kind;
    entry->Data = data;
}

// One row for each record of a base table, with field 1 as the name and field 7 as the icon. The
// record number goes into Data, which is how the hover hint finds the same record again.
void AddTableRows(int32_t table, int32_t kind)
{
    const IconRect rect = { { 0, 128, 0, 128 } };
    const int32_t rows = GetBaseRowCount(table);
    for (int32_t r = 0; r < rows; r++) {
        wChar name[LIST_CELL_TEXT_CAPACITY];
        FormatString(name, L"%s", QueryFieldString(table, r, 1));
        AddRow(name, QueryFieldString(table, r, 7), rect, 0.25f, kind, r);
    }
}

void PlaceControls()
{
    CGuiPanel* panel = Panel();
    const struct {
        const wChar* Key;
        float X, Y;
    } buttons[] = { { L"BTN_ASSETS", 3, 23 }, { L"BTN_ASTEROIDS", 3, 41 }, { L"BTN_AMBIENTS", 3, 59 } };
    for (const auto& b : buttons) {
        panel->GetButton(b.Key)->SetPosition(qeFloat2(b.X, b.Y));
    }
    panel->GetEditBox(L"EDB_OBJECTLIST_FILTER")->SetPosition(qeFloat2(3.0f, 77.0f));
    panel->GetComboBox(L"COM_OBJECTLIST_FILTER")->SetPosition(qeFloat2(82.0f, 77.0f));
    CListBox* list = panel->GetListBox(L"LSB_OBJECTLIST");
    list->SetPosition(qeFloat2(3.0f, 96.0f));
    // The list starts at 96, so its height plus 100 leaves 4 units below it.
    PlaceEditorPanel(panel, 278.0f, list->Size.y + 100.0f);
}

} // namespace

CContainer<SceneObjectEntry>& GetSceneObjectEntries()
{
    return Entries;
}

SceneObjectEntry* GetObjectToPlace()
{
    return ObjectToPlace;
}

// Rows count only what the filter lets through, so the kinds of all entries are handed to the row
// map. Seven fixed entries precede the scenery, so filter 1 (kind 0) with row 1 gives entry 8, the
// second scenery record.
SceneObjectEntry* SceneEntryOfShownRow(int32_t filter, int32_t row)
{
    std::vector<int32_t> kinds;
    for (uint32_t i = 0; i < Entries.ElementNum(); i++) {
        kinds.push_back(Entries[i]->Kind);
    }
    const int32_t entry = FilteredRowToRecord(kinds.data(), (int32_t)kinds.size(), filter, row);
    return entry < 0 ? nullptr : Entries[(uint32_t)entry];
}

void RefreshObjectListPanel()
{
    CGuiPanel* panel = Panel();
    if (!panel) {
        return;
    }
    CComboBox* filter = panel->GetComboBox(L"COM_OBJECTLIST_FILTER");
    // Filled only while empty, because a filter change itself calls this function: filling it
    // again would put the user's choice back to "All".
    if (filter->ListBox.RowCount == 0) {
        filter->Clear();
        for (const wChar* name : FilterNames) {
            filter->AddRow(name);
        }
        filter->SetSelectedIndex(0);
    }
    panel->GetListBox(L"LSB_OBJECTLIST")->Clear();
    // Cleared before the entries are deleted, since it points at one of them.
    ObjectToPlace = nullptr;
    Entries.DeleteAllPointers();
    const IconRect icon = { { 0, 32, 0, 32 } };
    AddRow(L"Influence", EditorIcons, IconRect{ { 64, 96, 0, 32 } }, 1.0f, PLACE_INFLUENCE, 0);
    AddRow(L"PointGroup", EditorIcons, icon, 1.0f, PLACE_POINT_GROUP, 0);
    AddRow(L"Path", GuiAtlas, IconRect{ { 32, 64, 288, 320 } }, 1.0f, PLACE_PATH, 0);
    AddRow(L"Player Ship", EditorIcons, IconRect{ { 96, 128, 0, 32 } }, 1.0f, PLACE_PLAYER_SHIP, PLAYER_SHIP_DATA);
    AddRow(L"Trigger", EditorIcons, IconRect{ { 32, 64, 0, 32 } }, 1.0f, PLACE_TRIGGER, 0);
    AddRow(L"Reflection Probe", EditorIcons, IconRect{ { 128, 160, 0, 32 } }, 1.0f, PLACE_REFLECTION_PROBE, 0);
    AddRow(L"Asteroid_Field", QueryFieldString(FIELD_TEMPLATE_TABLE, 0, 3), IconRect{ { 0, 128, 0, 128 } }, 0.25f,
           PLACE_ASTEROID_FIELD, 0);
    AddTableRows(SCENERY_TABLE, PLACE_SCENERY);
    AddTableRows(CHARACTER_TABLE, PLACE_CHARACTER);
    AddRow(L"Radiation Area", GuiAtlas, IconRect{ { 32, 64, 288, 320 } }, 1.0f, PLACE_RADIATION_AREA, 0);
    if (Entries.ElementNum() > 0) {
        // The first entry, "Influence", becomes the default. As a filter change also refreshes, it
        // discards the object picked earlier.
        ObjectToPlace = Entries[0];
    }
    PlaceControls();
}

void UpdateSceneObjectListPanel()
{
    CContainer<CGuiPanel>* panels = GetPanelList();
    if (!panels || panels->ElementNum() <= (uint32_t)EP_SCENE_OBJECTS || !IsPanelVisible(EP_SCENE_OBJECTS)) {
        return;
    }
    CGuiPanel* panel = Panel();
    CComboBox* filter = panel->GetComboBox(L"COM_OBJECTLIST_FILTER");
    CListBox* list = panel->GetListBox(L"LSB_OBJECTLIST");
    // The refresh brings back the full list, and the rows of other kinds are then taken out.
    // Starting from the full list is what makes row r and entry r match in the loop below.
    if (filter->SelectionChanged) {
        const int32_t f = filter->ListBox.SelectedIndex;
        RefreshObjectListPanel();
        if (f > 0) {
            // Runs from the last row down, because removing a row moves up only the rows after it,
            // which are already done. Going upwards, removing row 2 would put old row 3 at 2 and
            // break the match with the entries.
            for (int32_t r = list->RowCount - 1; r >= 0; r--) {
                if ((uint32_t)r >= Entries.ElementNum() || Entries[(uint32_t)r]->Kind != f - 1) {
                    list->RemoveRow(r);
                }
            }
        }
    }
    // No selection counts as "All".
    const int32_t f = filter->ListBox.SelectedIndex < 0 ? 0 : filter->ListBox.SelectedIndex;
    if (list->RowCount > 0 && list->Clicked) {
        // A click that maps to no entry keeps the previous object to place.
        if (SceneObjectEntry* entry = SceneEntryOfShownRow(f, list->SelectedIndex)) {
            ObjectToPlace = entry;
        }
    }
    // The hint is cleared on each call and set again below only for a hovered row, so it goes away
    // when the pointer leaves.
    list->HintSort = 0;
    list->HintVal = 0;
    list->HintValKN[0] = 0;
    const int32_t hover = list->RolloverIndex;
    const SceneObjectEntry* shown = hover >= 0 && hover < list->RowCount ? SceneEntryOfShownRow(f, hover) : nullptr;
    const wChar* hint = nullptr;
    if (shown && shown->Kind == PLACE_SCENERY) {
        hint = QueryFieldString(SCENERY_TABLE, shown->Data, 7);
    } else if (shown && shown->Kind == PLACE_CHARACTER) {
        hint = QueryFieldString(CHARACTER_TABLE, shown->Data, 7);
    } else if (shown && shown->Kind == PLACE_ASTEROID_FIELD) {
        hint = QueryFieldString(FIELD_TEMPLATE_TABLE, shown->Data, 3);
    }
    if (hint) {
        list->HintSort = 2;
        wcsncpy(list->HintValKN, hint, GUI_HINTVALKN_CAPACITY - 1);
        // wcsncpy writes no terminator when the text fills the whole count.
        list->HintValKN[GUI_HINTVALKN_CAPACITY - 1] = 0;
    }
}
