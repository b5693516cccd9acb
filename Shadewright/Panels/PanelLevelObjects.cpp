// The level object list panel (editor panel 32).
#include "PanelLevelObjects.h"
#include "PanelObjectProperties.h"
#include "PanelPopups.h"
#include "PanelStandIns.h"
#include "ShadewrightState.h"
#include "QDL2_GameGlobal.h"
#include "Morvane_Character.h"
#include "Morvane_Nebula.h"
#include "QE_FileIO.h"
#include "Morvane_ReflectionProbe.h"
#include "Morvane_UniversalField.h"
#include "Morvane_World.h"
#include "QE_Assembly.h"
#include "QE_BaseTable.h"
#include "QE_EditorPanelFrame.h"
#include "QE_GUI_ComboBox.h"
#include "QE_GUI_EditBox.h"
#include "QE_GUI_ListBox.h"
#include "QE_GUI_ListRows.h"
#include "QE_GUI_Panel.h"
#include "QE_GUI_Text.h"
#include "QE_Input.h"
#include "QE_Log.h"
#include "QE_String.h"
#include "QE_TextureList.h"

#include <cerrno>
#include <cmath>
#include <cwchar>
#include <vector>

namespace {

// One record per row of the unfiltered list, in the same order. The container owns the records:
// AppendRow makes them and the next refresh frees them. A filter takes rows out of the list box
// but leaves the records, so a shown row number has to go through ObjectOfShownRow to find its
// object.
CContainer<ObjectListRow> Records(150, 150);
// The row to select again after a rebuild: the list's selected row, or with mode -1 the row of the
// selected object.
int32_t RememberedRow = 0;
// Which menu the last right click opened. It is kept between updates because the choice is handled
// in a later one, and choice 1 means something different for a path than for a trigger.
int32_t MenuKind = OBJECT_MENU_NONE;

const wChar* const GuiAtlas = L"MorvaData\\Textures\\GUI_QE.dds";
const wChar* const EditorIcons = L"MorvaData\\Textures\\EditorIcon.dds";
const float VisibleRect[4] = { 353.0f, 369.0f, 67.0f, 83.0f };
const float HiddenRect[4] = { 353.0f, 369.0f, 83.0f, 98.0f };

CGuiPanel* Panel()
{
    return EditorPanel(EP_LEVEL_OBJECTS);
}

CListBox* List()
{
    return Panel()->GetListBox(L"LSB_OBJECTLIST");
}

CComboBox* Filter()
{
    return Panel()->GetComboBox(L"COM_OBJECTLIST_FILTER");
}

int32_t FilterEntry()
{
    // No selection (a negative index) counts as entry 0, which shows objects of every kind.
    const int32_t entry = Filter()->ListBox.SelectedIndex;
    return entry < 0 ? 0 : entry;
}

void SetRect(ListCell* cell, const float (&rect)[4])
{
    for (int i = 0; i < 4; i++) {
        cell->SourceRect[i] = rect[i];
    }
}

// How an object's row looks: where its kind picture comes from.
struct RowPicture {
    const wChar* Path;                         // a fixed texture, or null: a base-table field
    int32_t      Table;
    int32_t      Column;
    float        Rect[4];
    float        Scale;
};

// The kind picture's path: a fixed texture, or the base-table field of the object's row.
void PicturePath(const RowPicture& picture, int32_t row, wChar* path, int size)
{
    if (picture.Path) {
        FormatString(path, size, L"%s", picture.Path);
    } else {
        FormatString(path, size, L"%s", QueryFieldString(picture.Table, row, picture.Column));
    }
}

void AppendRow(const RowPicture& picture, int32_t tableRow, QEActor* object, int32_t mode, bool scroll)
{
    CListBox* list = List();
    ListRow* row = NewListRow();
    ListCell* kind = AddListCell(row);
    wChar path[LIST_CELL_TEXT_CAPACITY];
    PicturePath(picture, tableRow, path, LIST_CELL_TEXT_CAPACITY);
    kind->TextureId = IsPicturePath(path) ? LoadTexture(path, 0, 0) : -1;
    SetRect(kind, picture.Rect);
    kind->Scale[0] = kind->Scale[1] = picture.Scale;
    // The visibility picture has to stay the second cell, because ToggleVisibility reads and
    // changes Cells[1].
    ListCell* visibility = AddListCell(row);
    SetRect(visibility, VisibleRect);
    visibility->Scale[0] = visibility->Scale[1] = 1.5f;
    ListCell* name = AddListCell(row);
    FormatString(name->Text, LIST_CELL_TEXT_CAPACITY, L"%s", object->GetKeyName());
    name->TextFlag = 0;
    ObjectListRow* record = Records.Add(new ObjectListRow());
    // Taken after the Add, so the third record gets Index 2, the number of the row appended just
    // below.
    record->Index = (int32_t)Records.ElementNum() - 1;
    record->Object = object;
    list->AppendRow(row);
    // Mode -1 follows the selected object to its new row. The record and the row already exist at
    // this point, which SelectSceneObjectListRow needs to find the object and to clamp against the
    // row count. Influences pass scroll as false: their row is remembered but not scrolled to
    // here.
    if (mode == -1 && object == GetSelectedWorldObject()) {
        RememberedRow = list->RowCount - 1;
        if (scroll) {
            SelectSceneObjectListRow(object);
        }
    }
}

template <typename T, typename RowOf>
void AppendList(const CContainer<T>& objects, const RowPicture& picture, RowOf rowOf, int32_t mode, bool scroll = true)
{
    for (uint32_t i = 0; i < objects.ElementNum(); i++) {
        AppendRow(picture, rowOf(objects[i]), objects[i], mode, scroll);
    }
}

// The eight lists of the level, in the order of the rows, then its nebulae.
void AppendObjectListRows(CMorvane_Level* level, int32_t mode)
{
    const RowPicture characters = { nullptr, CHARACTER_TABLE, 7, { 0, 128, 0, 128 }, 0.25f };
    const RowPicture scenery = { nullptr, SCENERY_TABLE, 7, { 0, 128, 0, 128 }, 0.25f };
    const RowPicture fields = { nullptr, FIELD_TEMPLATE_TABLE, 3, { 0, 128, 0, 128 }, 0.25f };
    const RowPicture paths = { GuiAtlas, 0, 0, { 32, 64, 288, 320 }, 1.0f };
    const RowPicture triggers = { EditorIcons, 0, 0, { 32, 64, 0, 32 }, 1.0f };
    const RowPicture groups = { EditorIcons, 0, 0, { 0, 32, 0, 32 }, 1.0f };
    auto none = [](const QEActor*) { return 0; };
    AppendList(level->Characters, characters, [](const CMVCharacter* c) { return c->ModelRow; }, mode);
    AppendList(level->Scenery, scenery, [](const CMVScenery* s) { return s->ModelId; }, mode);
    AppendList(level->UniversalFields, fields, [](const CZQRUniversalField* f) { return f->ModelRow; }, mode);
    AppendList(level->Paths, paths, none, mode);
    AppendList(level->ReflectionProbes, paths, none, mode);
    AppendList(level->Triggers, triggers, none, mode);
    AppendList(level->PointGroups, groups, none, mode);
    AppendList(level->Influences, groups, none, mode, false);
    // The world's nebulae that the level's file holds.
    const CContainer<QEActor>& nebulae = GameGlobal.World.Nebulae;
    // The nebulae are kept by the world, so they are picked by kind first, which makes the cast
    // valid, and then by the level they belong to.
    for (uint32_t i = 0; i < nebulae.ElementNum(); i++) {
        QEActor* actor = nebulae[i];
        if (actor && actor->Kind == KIND_NEBULA && static_cast<CMVNebula*>(actor)->Level == level) {
            AppendRow(paths, 0, actor, mode, true);
        }
    }
}

void FillFilterOnce()
{
    CComboBox* filter = Filter();
    // The entries survive a refresh, and so does the user's choice among them. A refresh without a
    // level clears the box, so the next level fills it again.
    if (filter->ListBox.RowCount > 0) {
        return;
    }
    filter->Clear();
    const int32_t rows = GetBaseRowCount(OBJECT_KIND_NAME_TABLE);
    for (int32_t r = 0; r < rows; r++) {
        // Entry 0 stands for no filter and entry e for Kind e - 1, so the table's row order has to
        // follow the kind numbers.
        filter->AddRow(QueryFieldString(OBJECT_KIND_NAME_TABLE, r, 1));
    }
    filter->SetSelectedIndex(0);
}

void LayOutPanel()
{
    CGuiPanel* panel = Panel();
    panel->GetEditBox(L"EDB_OBJECTLIST_FILTER")->SetPosition(qeFloat2(3.0f, 23.0f));
    Filter()->SetPosition(qeFloat2(82.0f, 23.0f));
    CListBox* list = List();
    list->SetPosition(qeFloat2(3.0f, 42.0f));
    PlaceEditorPanel(panel, 278.0f, list->Size.y + 46.0f);
}

// The rows of another kind than the filter's go, from the last to the first.
void ApplyFilter(int32_t entry)
{
    if (entry < 1) {
        return;
    }
    // Pairs list row r with record r. That holds right after a rebuild and as long as the rows go
    // from the end, since a removal shifts the rows behind it. Entry 3 keeps the objects of Kind
    // 2; a row without an object goes too.
    CListBox* list = List();
    for (int32_t r = list->RowCount - 1; r >= 0; r--) {
        const ObjectListRow* record = (uint32_t)r < Records.ElementNum() ? Records[(uint32_t)r] : nullptr;
        if (!record || !record->Object || record->Object->Kind != entry - 1) {
            list->RemoveRow(r);
        }
    }
}

bool IsVisiblePicture(const ListCell* cell)
{
    for (int i = 0; i < 4; i++) {
        if (std::fabs(cell->SourceRect[i] - VisibleRect[i]) > 0.1f) {
            return false;
        }
    }
    return true;
}

void SetObjectShown(QEActor* object, bool shown)
{
    // These kinds are switched by their own Visible flag; the others are shown through their
    // assembly, and without one nothing changes.
    switch (object->Kind) {
    case KIND_PATH:
    case KIND_TRIGGER:
    case KIND_UNIVERSAL_FIELD:
    case KIND_NEBULA:
        object->Visible = shown ? 1 : 0;
        break;
    default:
        if (object->Assembly) {
            object->Assembly->ShowAssemblyMeshes(shown);
            object->Assembly->Shown = shown ? 1 : 0;
        }
        break;
    }
}

void ToggleVisibility(int32_t row, QEActor* object)
{
    CListBox* list = List();
    if (row < 0 || (uint32_t)row >= list->Rows.ElementNum() || list->Rows[(uint32_t)row]->Cells.ElementNum() < 2) {
        return;
    }
    ListCell* picture = list->Rows[(uint32_t)row]->Cells[1];
    // The state is read from the row's picture, not from the object; picture and object are then
    // both set from this one value.
    const bool wasVisible = IsVisiblePicture(picture);
    SetRect(picture, wasVisible ? HiddenRect : VisibleRect);
    SetObjectShown(object, !wasVisible);
}

CMorvane_World& World()
{
    return GameGlobal.World;
}

// After a removal: the rows no longer hold the object, nor does the selection.
void ForgetDeleted(QEActor* object)
{
    // Compares the pointer without reading through it, so it can run after the level has released
    // the object. The records stay in place with a null object, which keeps their count and
    // numbering until the next refresh.
    if (GetSelectedWorldObject() == object) {
        SetSelectedWorldObject(nullptr);
    }
    for (uint32_t i = 0; i < Records.ElementNum(); i++) {
        if (Records[i]->Object == object) {
            Records[i]->Object = nullptr;
        }
    }
}

void DeleteProbeCubemap(CMVReflectionProbe* probe)
{
    wChar path[FILEIO_TEXT_CAPACITY];
    if (!ReflectionProbeCubemapFile(probe->CubemapPath, probe->GetKeyName(), path, FILEIO_TEXT_CAPACITY)) {
        return;
    }
    // A refused access is reported; other failures, such as a file that does not exist, pass
    // without a message.
    if (_wremove(path) != 0 && errno == EACCES) {
        LogMessage(L"Error! Reflection Probe Texture at %s couldn't be deleted because it was still in use by an app",
                   path);
    }
}

void CopyPath(CMVPath* source)
{
    CMorvane_Level* level = EditedLevel();
    CMVPath* copy = new CMVPath();
    copy->Spline.Reset();
    wChar name[LEVEL_KEY_NAME];
    // Counted before AddPath: with three paths in the level the copy is named Path3.
    FormatString(name, L"Path%d", (int)level->Paths.ElementNum());
    copy->SetKeyName(name);
    level->AddPath(copy);
    // The copy has to be selected before the refresh, which with mode -1 looks for the row of the
    // selected object.
    SetSelectedWorldObject(copy);
    for (uint32_t i = 0; i < source->Spline.ControlPoints.ElementNum(); i++) {
        copy->Spline.AddControlPoint(source->Spline.ControlPoints[i]->position);
    }
    copy->Sort = source->Sort;
    copy->Spline.closed = source->Sort == 0 ? 1 : 0;
    copy->PathBaseSort = source->PathBaseSort;
    copy->RenderColor = source->RenderColor;
    copy->Visible = source->Visible;
    copy->SetPosition(source->Position + qeFloat3(0.0f, 100.0f, 0.0f));
    RefreshSceneObjectList(-1);
    SelectSceneObjectListRow(copy);
}

void CopyTrigger(CMVTrigger* source)
{
    CMorvane_Level* level = EditedLevel();
    CMVTrigger* copy = new CMVTrigger();
    level->AddTrigger(copy);
    wChar name[LEVEL_KEY_NAME];
    FormatString(name, L"Trigger%d", (int)level->Triggers.ElementNum());
    copy->SetKeyName(name);
    copy->SetPosition(source->Position + qeFloat3(0.0f, 100.0f, 0.0f));
    SetSelectedWorldObject(copy);
    copy->OnCreatePending = source->OnCreatePending;
    copy->Color = source->Color;
    copy->TriggerSort = source->TriggerSort;
    copy->ExitRadius = source->ExitRadius;
    copy->Condition = source->Condition;
    copy->PulseTimeCurrent = source->PulseTimeCurrent;
    copy->PulseTime = source->PulseTime;
    copy->Radius = source->Radius;
    // The script is set from its file name with the copy as its actor, rather than taken over from
    // the source.
    if (source->OnEnter.HasFile()) {
        SetActorScript(copy->OnEnter, source->OnEnter.FileName(), copy);
    }
    if (source->OnExit.HasFile()) {
        SetActorScript(copy->OnExit, source->OnExit.FileName(), copy);
    }
    RefreshSceneObjectList(-1);
    SelectSceneObjectListRow(copy);
}

// Step 1 of the update: the menu's choice on the selected row's object. A deletion
// rebuilds the rows at once, so no row and no selection keeps the freed object.
void ActOnMenuChoice()
{
    EditorPopupState& popup = GetEditorPopup();
    // A choice made for another panel is left alone. Clearing the flag before acting makes one
    // choice act once.
    if (!popup.ChosenFlag || popup.Caller != Panel()) {
        return;
    }
    popup.ChosenFlag = false;
    CListBox* list = List();
    const int32_t row = list->SelectedIndex;
    if (row < 0 || row >= list->RowCount) {
        return;
    }
    // Looked up through the filter, then tested against the menu's kind below, since the selected
    // row may no longer be the one the menu was opened on.
    QEActor* object = ObjectOfShownRow(row);
    if (MenuKind == OBJECT_MENU_OBJECT && popup.Chosen == 0) {
        // Paths and triggers are deleted from their own menus only.
        if (object && object->Kind != KIND_PATH && object->Kind != KIND_TRIGGER) {
            DeleteLevelObject(object);
            RefreshSceneObjectList(0);
        }
        // Makes the later step of UpdateObjectListPanel take the mesh of the object now selected,
        // within the same update.
        list->SelectionChanged = true;
    } else if (MenuKind == OBJECT_MENU_PATH && object && object->Kind == KIND_PATH) {
        if (popup.Chosen == 0) {
            DeleteLevelObject(object);
            RefreshSceneObjectList(0);
        } else if (popup.Chosen == 1) {
            CopyPath(static_cast<CMVPath*>(object));
        }
    } else if (MenuKind == OBJECT_MENU_TRIGGER && object && object->Kind == KIND_TRIGGER) {
        if (popup.Chosen == 0) {
            DeleteLevelObject(object);
            RefreshSceneObjectList(0);
        } else if (popup.Chosen == 1) {
            CopyTrigger(static_cast<CMVTrigger*>(object));
        }
    }
}

void OpenMenuOnRightClick()
{
    CListBox* list = List();
    if (!list->RightClicked) {
        return;
    }
    // The kind is stored for ActOnMenuChoice, where choice 0 is the deletion and choice 1 the copy
    // of a path or trigger. A row without an object gets the general object menu.
    MenuKind = OBJECT_MENU_NONE;
    QEActor* object = ObjectOfShownRow(list->SelectedIndex);
    if (object && object->Kind == KIND_TRIGGER) {
        MenuKind = OBJECT_MENU_TRIGGER;
        ShowPopupMenu(Panel(), L"DeleteTrigger", L"CopyTriggr");
    } else if (object && object->Kind == KIND_PATH) {
        MenuKind = OBJECT_MENU_PATH;
        ShowPopupMenu(Panel(), L"DeletePath", L"CopyPath");
    } else {
        MenuKind = OBJECT_MENU_OBJECT;
        ShowPopupMenu(Panel(), L"DeleteObject", L"OpenAssembly");
    }
}

void UpdateRowClick()
{
    CListBox* list = List();
    if (list->RowCount <= 0 || !(list->Clicked || list->RightClicked)) {
        return;
    }
    const int32_t row = list->SelectedIndex;
    QEActor* object = ObjectOfShownRow(row);
    SetSelectedWorldObject(object);
    if (object) {
        ShowObjectPropertyPanel();
    } else {
        ShowGenericObjectPanel();
    }
    const float x = GetGuiMousePosition().x;
    // Both bounds are open: with the list at 100, a click at 123 toggles and one at 100 or 124
    // does not. Right clicks pass this way too.
    if (object && x > list->ScreenPosition.x && x < list->ScreenPosition.x + 24.0f) {
        ToggleVisibility(row, object);
    }
}

void UpdateHoverHint()
{
    CListBox* list = List();
    // Cleared on each update so that the text of a row the mouse has left does not linger.
    list->HintSort = 0;
    list->HintVal = 0;
    list->HintValKN[0] = 0;
    const int32_t row = list->RolloverIndex;
    if (row < 0 || row >= list->RowCount) {
        return;
    }
    QEActor* object = ObjectOfShownRow(row);
    if (!object) {
        list->HintSort = 2;
        return;
    }
    const wChar* text = nullptr;
    if (object->Kind == KIND_SCENERY) {
        text = QueryFieldString(SCENERY_TABLE, static_cast<CMVScenery*>(object)->ModelId, 7);
    } else if (object->Kind == KIND_CHARACTER) {
        text = QueryFieldString(CHARACTER_TABLE, static_cast<CMVCharacter*>(object)->ModelRow, 7);
    } else if (object->Kind == KIND_UNIVERSAL_FIELD) {
        text = QueryFieldString(FIELD_TEMPLATE_TABLE, static_cast<CZQRUniversalField*>(object)->ModelRow, 3);
    }
    if (text) {
        list->HintSort = 2;
        // wcsncpy writes no terminator when the text fills the space, so the last element is set
        // by hand.
        wcsncpy(list->HintValKN, text, GUI_HINTVALKN_CAPACITY - 1);
        list->HintValKN[GUI_HINTVALKN_CAPACITY - 1] = 0;
    }
}

} // namespace

CContainer<ObjectListRow>& GetObjectListRows()
{
    return Records;
}

QEActor* GetSelectedWorldObject()
{
    return GetEditorState().SelectedLevelObject;
}

QEActor* SelectedWorldObjectOfKind(int32_t kind)
{
    QEActor* object = GetSelectedWorldObject();
    return object && object->Kind == kind ? object : nullptr;
}

void SetPanelBoxText(CGuiPanel* p, const wChar* key, const wChar* text)
{
    p->GetEditBox(key)->SetText(text, true);
}

void SetSelectedWorldObject(QEActor* object)
{
    GetEditorState().SelectedLevelObject = object;
}

int32_t GetObjectListMenuKind()
{
    return MenuKind;
}

bool IsPicturePath(const wChar* text)
{
    const size_t length = text ? wcslen(text) : 0;
    // Compares the last four characters without regard to case. The length must exceed 4, so a
    // bare .dds is refused and a.dds passes.
    return length > 4 && (_wcsicmp(text + length - 4, L".dds") == 0 || _wcsicmp(text + length - 4, L".png") == 0);
}

int LevelObjectKindOf(QEActor* object)
{
    return object ? (int)object->Kind : -1;
}

qeFloat3 LevelObjectFocusPoint(QEActor* object)
{
    if (!object) {
        LogMessage(L"Error! qeFloat3 QEActor::GetPosition(), there is no actor on this object");
        return qeFloat3(0.0f, 0.0f, 0.0f);
    }
    // A point group is focused on its selected point, used without adding the group's Position;
    // with no valid point the result is the origin.
    if (object->Kind == KIND_POINT_GROUP) {
        const CMVPointGroup* group = static_cast<const CMVPointGroup*>(object);
        const int32_t point = group->SelectedPoint;
        return point >= 0 && point < group->Points.Size ? group->Points[point] : qeFloat3(0.0f, 0.0f, 0.0f);
    }
    return object->Position;
}

QE_Assembly* LevelObjectAssembly(QEActor* object)
{
    return object ? object->Assembly : nullptr;
}

CMorvane_Level* EditedLevel()
{
    return World().Levels.ElementNum() > 0 ? World().Levels[0] : nullptr;
}

// Turns a row of the filtered list back into a record number by counting the records of the wanted
// kind. With kinds 2, 5, 2, -1, filter 3 and row 1, records 0 and 2 match, the second of them is
// row 1, and the result is 2. A row past the last match gives -1.
int32_t FilteredRowToRecord(const int32_t* kinds, int32_t count, int32_t filter, int32_t row)
{
    if (row < 0) {
        return -1;
    }
    if (filter <= 0) {
        return row < count ? row : -1;
    }
    for (int32_t i = 0, seen = 0; i < count; i++) {
        if (kinds[i] >= 0 && kinds[i] == filter - 1 && seen++ == row) {
            return i;
        }
    }
    return -1;
}

QEActor* ObjectOfShownRow(int32_t row)
{
    std::vector<int32_t> kinds;
    kinds.reserve(Records.ElementNum());
    for (uint32_t i = 0; i < Records.ElementNum(); i++) {
        const QEActor* object = Records[i]->Object;
        // An emptied record keeps its place as -1, which no filter matches, so later record
        // numbers stay right.
        kinds.push_back(object ? (int32_t)object->Kind : -1);
    }
    const int32_t record = FilteredRowToRecord(kinds.data(), (int32_t)kinds.size(), FilterEntry(), row);
    return record < 0 ? nullptr : Records[(uint32_t)record]->Object;
}

bool ReflectionProbeCubemapFile(const wChar* folder, const wChar* keyName, wChar* out, int size)
{
    out[0] = 0;
    if (!folder || !folder[0]) {
        LogMessage(L"Error! Reflection probe <%s> has no output folder: its cubemap is not deleted",
                   keyName ? keyName : L"");
        return false;
    }
    // The key name becomes part of a path that gets deleted, so a separator, a colon or two dots
    // in it could reach outside the folder.
    if (!keyName || !keyName[0] || wcspbrk(keyName, L"\\/:") || wcsstr(keyName, L"..")) {
        LogMessage(L"Error! Reflection probe key name <%s> would leave its folder <%s>: its cubemap is not deleted",
                   keyName ? keyName : L"", folder);
        return false;
    }
    return FormatString(out, size, L"%s\\%s.dds", folder, keyName) >= 0;
}

// Returns true when the object is not left waiting in the world's removal queue; null and kinds
// outside the switch return false with nothing changed. The menu code rebuilds the list afterwards
// whatever the result.
bool DeleteLevelObject(QEActor* object)
{
    if (!object) {
        return false;
    }
    switch (object->Kind) {
    case 1:
    case KIND_UNIVERSAL_FIELD:
    case KIND_NEBULA:
    case KIND_CHARACTER:
    case KIND_POINT_GROUP:
    case KIND_INFLUENCE:
    case 18:
    case KIND_SCENERY:
    case KIND_PATH:
    case KIND_TRIGGER:
        break;
    case KIND_REFLECTION_PROBE:
        // The file path is built from the probe's folder and key name, so this has to happen while
        // the probe still exists.
        DeleteProbeCubemap(static_cast<CMVReflectionProbe*>(object));
        break;
    default:
        return false;
    }
    World().RemoveObject(object, 0.0f);
    World().UpdateRemoveObjectReferences(false);
    const bool queued = [&] {
        for (uint32_t i = 0; i < World().RemoveObjectList.ElementNum(); i++) {
            if (World().RemoveObjectList[i]->Object == object) {
                return true;
            }
        }
        return false;
    }();
    // A kind the world's removal does not know stays queued and in the level; every other
    // object is released now and leaves the level's list too.
    CMorvane_Level* level = EditedLevel();
    // The queue test comes first: releasing an object that is still queued would leave the queue
    // with a dangling pointer.
    if (!queued && level && level->DeleteObject(object)) {
        ForgetDeleted(object);
    }
    return !queued;
}

void SelectSceneObjectListRow(QEActor* object)
{
    if (!Panel()) {
        return;
    }
    CListBox* list = List();
    for (uint32_t i = 0; i < Records.ElementNum(); i++) {
        if (Records[i]->Object != object) {
            continue;
        }
        int32_t row = Records[i]->Index;
        // Index is the row in the unfiltered list and can exceed a filtered one, so it is clamped:
        // Index 12 in a list of 5 rows gives 4.
        row = list->RowCount <= 0 ? 0 : (row < 0 ? 0 : (row >= list->RowCount ? list->RowCount - 1 : row));
        list->SetSelectedIndex(row);
        list->ClampScroll();
        return;
    }
}

// Rebuilds the list and its records from the level. Mode -1 puts the selection on the row of the
// selected object; with other values the row number is kept, so after a deletion the object now at
// that row becomes the selected one.
void RefreshSceneObjectList(int32_t mode)
{
    CGuiPanel* panel = Panel();
    if (!panel) {
        return;
    }
    CListBox* list = List();
    RememberedRow = list->SelectedIndex < 0 ? 0 : list->SelectedIndex;
    CMorvane_Level* level = EditedLevel();
    if (!level) {
        Filter()->Clear();
        list->Clear();
        Records.DeleteAllPointers();
        LayOutPanel();
        return;
    }
    FillFilterOnce();
    // The list and its records are emptied and refilled together, because rows and records are
    // matched by number.
    list->Clear();
    Records.DeleteAllPointers();
    AppendObjectListRows(level, mode);
    if (list->RowCount > 0) {
        if (RememberedRow < list->RowCount) {
            list->SetSelectedIndex(RememberedRow);
        } else {
            RememberedRow = 0;
        }
        // Row and record numbers agree here, because the rows were just rebuilt without a filter.
        QEActor* object = (uint32_t)RememberedRow < Records.ElementNum() ? Records[(uint32_t)RememberedRow]->Object : nullptr;
        if (object) {
            SetSelectedWorldObject(object);
            ShowObjectPropertyPanel();
        }
    }
    LayOutPanel();
}

void UpdateObjectListPanel()
{
    CContainer<CGuiPanel>* panels = GetPanelList();
    // The steps below use the panel without a null test, so the update ends here unless the panel
    // list reaches this panel and it is shown.
    if (!panels || panels->ElementNum() <= (uint32_t)EP_LEVEL_OBJECTS || !IsPanelVisible(EP_LEVEL_OBJECTS)) {
        return;
    }
    // Runs before a new menu opens, because OpenMenuOnRightClick resets MenuKind, which the
    // pending choice is read against.
    ActOnMenuChoice();
    OpenMenuOnRightClick();
    if (Filter()->SelectionChanged) {
        // The rebuild brings back rows a former filter removed and makes row and record numbers
        // agree, which ApplyFilter relies on.
        RefreshSceneObjectList(0);
        ApplyFilter(FilterEntry());
    }
    UpdateRowClick();
    CListBox* list = List();
    if (list->SelectionChanged) {
        QEActor* object = ObjectOfShownRow(list->SelectedIndex);
        // An object without an assembly or meshes leaves the earlier mesh choice in place.
        if (object && object->Assembly && object->Assembly->Meshes.ElementNum() > 0) {
            GetEditorState().SelectedMeshInstance = (uint32_t)object->Assembly->Meshes[0]->MeshId;
        }
    }
    UpdateHoverHint();
}

void RefreshLevelObjectListPanel()
{
    // Mode 0 keeps the selected row number instead of following the selected object.
    RefreshSceneObjectList(0);
}
