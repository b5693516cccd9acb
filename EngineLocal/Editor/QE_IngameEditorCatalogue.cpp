// The in-game map editor's object catalogue (panel 62) and object list (panel 63).

#include "QE_IngameEditorCatalogue.h"
#include "QE_IngameEditor.h"
#include "QE_IngameEditorObjects.h"
#include "QE_IngameEditorEmitters.h"
#include "QE_IngameEditorPaths.h"
#include "QE_EditorPanelFrame.h"
#include "QDL2_PendingServices.h"
#include "Morvane_World.h"
#include "Morvane_LevelObjects.h"
#include "Morvane_Path.h"
#include "QE_Actor.h"
#include "QE_Assembly.h"
#include "QE_BaseTable.h"
#include "QE_EngineGlobal.h"
#include "QE_GUI_Panel.h"
#include "QE_GUI_ComboBox.h"
#include "QE_GUI_EditBox.h"
#include "QE_GUI_ListBox.h"
#include "QE_String.h"
#include "QE_TextureList.h"

// Fills the catalogue and the object list and turns clicks on their rows into editor state. A
// catalogue click arms a row by storing its index in InGameEditor; an object list click makes the
// matching actor the selection and opens the panel that fits it. Both rely on row order: a row
// index is used directly as a template row, a scenery index or an index into ObjectListEntries, so
// rows and their source must be built in the same order. Each fill reads the filter combo, which
// is why the filter is set up before filling.
const wChar* const EDITOR_ICON_SOUND_EMITTER = L"Data\\Textures\\Icons\\SoundEmitter.dds";
const wChar* const EDITOR_ICON_PATH = L"Data\\Textures\\Icons\\Path.dds";
const wChar* const EDITOR_ICON_TRIGGER = L"Data\\Textures\\Icons\\Trigger.dds";
const wChar* const EDITOR_ICON_FREE_ANIMALS = L"Data\\Textures\\Icons\\FreeAnimals.dds";

namespace {

const int32_t FILTER_SCENERY = 0;
const int32_t TEMPLATE_KEY_COLUMN = 1;
const int32_t TEMPLATE_ICON_COLUMN = 7;
const float   ICON_SIDE = 128.0f;
const int32_t ICON_PATH_CAPACITY = 260;
const int32_t ENTRY_SCENERY = 0;
const int32_t ENTRY_SOUND_EMITTER = 1;
const int32_t ENTRY_PATH_OR_TRIGGER = 2;

// Icon holds the address of one of the icon path variables above, so a reader dereferences it once
// to get the path.
struct GameplayRow {
    const wChar* const* Icon;
    const wChar*        Text;
};
// The catalogue's gameplay rows, in the order of EditorGameplayRow.
const GameplayRow GAMEPLAY_ROWS[] = {
    { &EDITOR_ICON_SOUND_EMITTER, L"SoundEmitter" },
    { &EDITOR_ICON_PATH, L"Spline" },
    { &EDITOR_ICON_TRIGGER, L"Trigger" },
    { &EDITOR_ICON_FREE_ANIMALS, L"FreeAnimals" },
};

// The panel when the table holds it and it is on the screen.
CGuiPanel* ShownPanel(int32_t id)
{
    CGuiPanel* panel = FindPanelById(id);
    return panel && panel->Visible ? panel : nullptr;
}

CMorvane_Level* ActiveLevel()
{
    // Gives null before the engine or its world exists, so callers must test the result. The cast
    // is unchecked and relies on the engine's world being a CMorvane_World.
    CMorvane_World* world = QEngine ? static_cast<CMorvane_World*>(QEngine->World) : nullptr;
    return world ? world->GetActiveLevel() : nullptr;
}

// One row: the icon, its 128 x 128 texture drawn at the list's scale, and the text.
void AddIconRow(CListBox* list, const wChar* icon, const wChar* text)
{
    // The cells are added in column order, picture first and text second, and the row joins the
    // list only once both are filled.
    ListRow* row = NewListRow();
    ListCell* picture = AddListCell(row);
    picture->TextureId = LoadTexture(icon, 0, 0);
    picture->SourceRect[0] = 0.0f;
    picture->SourceRect[1] = ICON_SIDE;
    picture->SourceRect[2] = 0.0f;
    picture->SourceRect[3] = ICON_SIDE;
    picture->Scale[0] = picture->Scale[1] = 1.0f;
    ListCell* name = AddListCell(row);
    // The text goes through "%s" so that a percent sign in a name is not read as a format.
    FormatString(name->Text, LIST_CELL_TEXT_CAPACITY, L"%s", text);
    name->TextFlag = 0;
    list->AppendRow(row);
}

// A scenery template's row: icon column 7, text column 1 (each read with the checked query).
void AddTemplateRow(CListBox* list, int32_t templateRow)
{
    wChar icon[ICON_PATH_CAPACITY];
    // The icon path is copied into a local buffer before the second query, so it stays intact
    // whatever that query does with its result.
    FormatString(icon, ICON_PATH_CAPACITY, L"%s", QueryFieldString(SCENERY_TABLE, templateRow, TEMPLATE_ICON_COLUMN));
    AddIconRow(list, icon, QueryFieldString(SCENERY_TABLE, templateRow, TEMPLATE_KEY_COLUMN));
}

void AddEntry(int32_t kind, QEActor* object, int32_t row)
{
    // The container takes ownership of the new entry and frees it in ClearObjectList; the actor
    // stays the level's.
    ObjectListEntry* entry = InGameEditor.ObjectListEntries.Add(new ObjectListEntry);
    entry->kind = kind;
    entry->object = object;
    entry->row = row;
}

void AddGameplayObjectRow(CListBox* list, int32_t kind, QEActor* object, const wChar* icon)
{
    // The row count is read before the row is appended, so it is the index the new row will get:
    // with 3 rows present the entry stores 3. Swapping the two calls would store one too many.
    AddEntry(kind, object, list->RowCount);
    AddIconRow(list, icon, object->GetKeyName());
}

// Filter row 0 "Scenery", row 1 "Gameplay_Objects", row 0 chosen.
void ResetFilter(CGuiPanel* panel)
{
    CComboBox* filter = panel->GetComboBox(L"COM_OBJECTLIST_FILTER");
    filter->Clear();
    filter->AddRow(L"Scenery");
    filter->AddRow(L"Gameplay_Objects");
    filter->SetSelectedIndex(0);
}

// The filter row above the list, the frame sized to the list, the panel shown.
void LayOutAndShow(CGuiPanel* panel, int32_t id)
{
    panel->GetEditBox(L"EDB_OBJECTLIST_FILTER")->SetPosition(qeFloat2(3.0f, 23.0f));
    panel->GetComboBox(L"COM_OBJECTLIST_FILTER")->SetPosition(qeFloat2(82.0f, 23.0f));
    CListBox* list = panel->GetListBox(L"LSB_OBJECTLIST");
    list->SetPosition(qeFloat2(3.0f, 42.0f));
    // The list starts at y 42 and the extra height is 46, which leaves 4 below it: a list 400 high
    // gives a frame height of 446.
    LayoutEditorPanelFrame(panel, EDITOR_OBJECT_LIST_WIDTH, list->Size.y + EDITOR_OBJECT_LIST_EXTRA_HEIGHT);
    ShowPanel(id);
}

// The filter's row; a combo not filled yet (its panel never shown) is filled at row 0.
int32_t FilterRow(CGuiPanel* panel)
{
    CComboBox* filter = panel->GetComboBox(L"COM_OBJECTLIST_FILTER");
    // Fewer than two rows means the combo was never filled. Filling it here gives callers a valid
    // row 0, and a filled combo keeps its choice.
    if (filter->ListBox.RowCount < 2) {
        ResetFilter(panel);
    }
    return filter->ListBox.SelectedIndex;
}

// Only scenery is switched off, matching SetSelectedObject, which lights only scenery. Null is
// accepted.
void HighlightOff(QEActor* object)
{
    if (object && object->GetActorType() == KIND_SCENERY && object->Assembly) {
        object->Assembly->SetHighlight(0);
    }
}

} // namespace

void ShowObjectCataloguePanel()
{
    CGuiPanel* panel = FindPanelById(EDITOR_PANEL_OBJECT_CATALOGUE);
    if (!panel) {
        return;
    }
    // The filter is reset before the fill because the fill picks its rows by it; each opening
    // therefore starts on scenery.
    ResetFilter(panel);
    FillObjectCatalogue();
    LayOutAndShow(panel, EDITOR_PANEL_OBJECT_CATALOGUE);
}

void ShowObjectListPanel()
{
    CGuiPanel* panel = FindPanelById(EDITOR_PANEL_OBJECT_LIST);
    if (!panel) {
        return;
    }
    ResetFilter(panel);
    FillObjectList(EDITOR_OBJECT_LIST_SCENERY);
    LayOutAndShow(panel, EDITOR_PANEL_OBJECT_LIST);
}

void FillObjectCatalogue()
{
    // Disarming comes before the panel check, so it happens even when the panel is missing.
    InGameEditor.PlaceSceneryRow = -1;
    InGameEditor.PlaceGameplayRow = -1;
    CGuiPanel* panel = FindPanelById(EDITOR_PANEL_OBJECT_CATALOGUE);
    if (!panel) {
        return;
    }
    CListBox* list = panel->GetListBox(L"LSB_OBJECTLIST");
    list->Clear();
    if (FilterRow(panel) != FILTER_SCENERY) {
        for (const GameplayRow& row : GAMEPLAY_ROWS) {
            AddIconRow(list, *row.Icon, row.Text);
        }
        list->SelectedIndex = 0;               // a highlight only: nothing is armed
        return;
    }
    const int32_t templates = GetBaseRowCount(SCENERY_TABLE);
    // One row per template with no gaps, so the list index of a clicked row is also its row in the
    // template table.
    for (int32_t row = 0; row < templates; row++) {
        AddTemplateRow(list, row);
    }
}

void FillObjectList(int32_t filter)
{
    CGuiPanel* panel = FindPanelById(EDITOR_PANEL_OBJECT_LIST);
    if (!panel) {
        return;
    }
    CComboBox* combo = panel->GetComboBox(L"COM_OBJECTLIST_FILTER");
    // Called for its side effect: an unfilled combo gets its rows here, before one of them is
    // selected below.
    FilterRow(panel);
    // Any other filter value leaves the current choice alone and just rebuilds the list.
    if (filter == EDITOR_OBJECT_LIST_SCENERY || filter == EDITOR_OBJECT_LIST_GAMEPLAY) {
        combo->SetSelectedIndex(filter);
    }
    // Entries and rows are emptied together and before the level check, so without an active level
    // both end up empty rather than pointing at old actors.
    InGameEditor.ClearObjectList();
    CListBox* list = panel->GetListBox(L"LSB_OBJECTLIST");
    list->Clear();
    CMorvane_Level* level = ActiveLevel();
    if (!level) {
        return;
    }
    // The filter is read again because the selection may have changed above.
    if (FilterRow(panel) == FILTER_SCENERY) {
        for (uint32_t i = 0; i < level->GetSceneryCount(); i++) {
            CMVScenery* scenery = level->GetSceneryAt(i);
            AddEntry(ENTRY_SCENERY, scenery, list->RowCount);
            // ModelId serves as the row in the template table, so the object shows the icon and
            // key of its template.
            AddTemplateRow(list, scenery->ModelId);
        }
        return;
    }
    // The three groups follow one another and each row adds one entry. With 2 emitters and 3
    // paths, row 1 is the second emitter, row 4 the third path and row 5 the first trigger.
    for (uint32_t i = 0; i < level->GetSoundEmitterCount(); i++) {
        AddGameplayObjectRow(list, ENTRY_SOUND_EMITTER, level->GetSoundEmitterAt(i), EDITOR_ICON_SOUND_EMITTER);
    }
    for (uint32_t i = 0; i < level->GetPathCount(); i++) {
        AddGameplayObjectRow(list, ENTRY_PATH_OR_TRIGGER, level->GetPathAt(i), EDITOR_ICON_PATH);
    }
    for (uint32_t i = 0; i < level->GetTriggerCount(); i++) {
        AddGameplayObjectRow(list, ENTRY_PATH_OR_TRIGGER, level->GetTriggerAt(i), EDITOR_ICON_TRIGGER);
    }
}

void SetObjectListSelectedRow(int32_t row)
{
    // Moves only the highlighted row; the editor's selected object is not touched.
    if (CGuiPanel* panel = FindPanelById(EDITOR_PANEL_OBJECT_LIST)) {
        panel->GetListBox(L"LSB_OBJECTLIST")->SelectedIndex = row;
    }
}

void ClearCatalogueSelection()
{
    // Only the highlight goes; an armed placement row stays armed.
    if (CGuiPanel* panel = FindPanelById(EDITOR_PANEL_OBJECT_CATALOGUE)) {
        panel->GetListBox(L"LSB_OBJECTLIST")->SelectedIndex = -1;
    }
}

int32_t GetObjectCatalogueRow()
{
    CGuiPanel* panel = FindPanelById(EDITOR_PANEL_OBJECT_CATALOGUE);
    return panel ? panel->GetListBox(L"LSB_OBJECTLIST")->SelectedIndex : -1;
}

void UpdateObjectCataloguePanel()
{
    CGuiPanel* panel = ShownPanel(EDITOR_PANEL_OBJECT_CATALOGUE);
    if (!panel) {
        return;
    }
    // A filter change is handled before the click, so the click is read against the rows now in
    // the list. The refill also disarms both kinds of row, so a row armed under the other filter
    // does not linger.
    if (panel->GetComboBox(L"COM_OBJECTLIST_FILTER")->SelectionChanged) {
        FillObjectCatalogue();
    }
    CListBox* list = panel->GetListBox(L"LSB_OBJECTLIST");
    if (!list->Clicked) {
        return;
    }
    if (FilterRow(panel) == FILTER_SCENERY) {
        InGameEditor.PlaceSceneryRow = list->SelectedIndex;
    } else {
        InGameEditor.PlaceGameplayRow = list->SelectedIndex;
    }
}

void UpdateEditorObjectListPanel()
{
    CGuiPanel* panel = ShownPanel(EDITOR_PANEL_OBJECT_LIST);
    if (!panel) {
        return;
    }
    CComboBox* combo = panel->GetComboBox(L"COM_OBJECTLIST_FILTER");
    if (combo->SelectionChanged) {
        FillObjectList(combo->ListBox.SelectedIndex);
    }
    CListBox* list = panel->GetListBox(L"LSB_OBJECTLIST");
    if (!list->Clicked) {
        return;
    }
    const int32_t i = list->SelectedIndex;
    CMorvane_Level* level = ActiveLevel();
    if (!level || i < 0) {
        return;
    }
    if (FilterRow(panel) == FILTER_SCENERY) {
        // The scenery branch indexes the level directly, not the entries, so the index is checked
        // against the level's present count. Row and object match only while the list has been
        // refilled after scenery was added or removed.
        if ((uint32_t)i >= level->GetSceneryCount()) {
            return;
        }
        // SetSelectedObject leaves the old highlight alone, so it is switched off first.
        HighlightOff(InGameEditor.SelectedObject);
        SetSelectedObject(level->GetSceneryAt((uint32_t)i));
        ShowObjectPropertiesPanel();
        return;
    }
    if ((uint32_t)i >= InGameEditor.ObjectListEntries.ElementNum()) {
        return;
    }
    const ObjectListEntry& entry = *InGameEditor.ObjectListEntries[(uint32_t)i];
    HighlightOff(InGameEditor.SelectedObject);
    // Stored directly, since gameplay objects get no highlight. The path point is reset with it so
    // that no point of an earlier path stays selected.
    InGameEditor.SelectedObject = entry.object;
    InGameEditor.SelectedPathPoint = -1;
    HideObjectPropertiesPanel();
    if (entry.kind == ENTRY_SOUND_EMITTER) {
        ShowSoundEmitterPanel();
    } else if (entry.kind == ENTRY_PATH_OR_TRIGGER) {
        // Paths and triggers share one entry kind, so the actor's own type decides whether the
        // path panel opens. Both start at point 0.
        InGameEditor.SelectedPathPoint = 0;
        if (entry.object && entry.object->GetActorType() == KIND_PATH) {
            ShowEditorPathParam();
        }
    }
}
