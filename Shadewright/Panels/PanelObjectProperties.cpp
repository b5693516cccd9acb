// The object property panels: the dispatch by kind, the generic object panel, the
// character panel and the radiation area panel's layout.
#include "PanelObjectProperties.h"
#include "PanelLevelObjects.h"
#include "PanelStandIns.h"
#include "PanelPath.h"
#include "PanelTrigger.h"
#include "PanelUniversalField.h"
#include "PanelNebula.h"
#include "PanelReflectionProbe.h"
#include "PanelPointSets.h"
#include "ShadewrightDialogs.h"
#include "ShadewrightState.h"
#include "QDL2_GameGlobal.h"
#include "Morvane_World.h"
#include "QE_Ambient.h"
#include "QE_BaseTable.h"
#include "QE_EditorPanelFrame.h"
#include "QE_EngineGlobal.h"
#include "QE_GUI_CheckBox.h"
#include "QE_GUI_ComboBox.h"
#include "QE_GUI_EditBox.h"
#include "QE_GUI_Panel.h"
#include "QE_GUI_TextOverlay.h"
#include "QE_Log.h"
#include "QE_String.h"

#include <cwchar>

namespace {

// Copies the selected world object into an editor panel and carries the user's edits back into the
// object. ShowObjectPropertyPanel closes the open panels and picks one by the object's Kind; the
// default branch goes through ShowGenericObjectPanel to RefreshObjectPropsPanel, which fills the
// controls, places the rows and sizes the panel to fit. UpdateObjectPropsPanel and
// UpdateCharacterPanel run the other way, acting on Enter, selection and click flags of the
// controls. The selection is asked for anew in each call while the controls keep the texts of the
// last fill, so a changed selection needs a refresh before the next update.
const float ROW_PITCH = 18.0f;
// Row n of the generic panel stands at 23 + 18n, so the literal 41 and 59 in LayOutGeneric are
// rows 1 and 2.
const float FIRST_ROW = 23.0f;

CGuiPanel* Generic()
{
    return EditorPanel(EP_OBJECT_PROPERTIES);
}

void HideIfVisible(int32_t id)
{
    if (IsEditorPanelVisible(id)) {
        HidePanel(id);
    }
}

// Asks only whether the panel exists, so HidePanel also runs for a panel that is already hidden;
// HideIfVisible skips that case.
void HideIfPresent(int32_t id)
{
    if (EditorPanel(id)) {
        HidePanel(id);
    }
}

// The panels of the objects' own kinds hidden (the generic panel is left as it is).
void HideKindPanels()
{
    HideIfPresent(EP_ASTEROID_FIELD);
    HideIfVisible(EP_PATH);
    HideIfVisible(EP_NEBULA);
    HideIfPresent(EP_NEBULA_PATCHES);
    HideIfVisible(EP_TRIGGER);
    HideIfVisible(EP_ACTOR);
    HideIfVisible(EP_UNNAMED);
    HideIfPresent(EP_POINT_PATH);
}

// Edits count only once Enter is pressed, so half-typed text in a box tested here does not reach
// the object.
bool Entered(const CEditBox* box)
{
    return box->EnterPressed;
}

// The text is rounded to four decimals and has the comma form that the update functions hand to
// StringToFloat3. A coordinate of 1.23456 shows as 1.2346, and pressing Enter on the untouched box
// stores the rounded number.
void ShowVector(CEditBox* box, const qeFloat3& v)
{
    wChar text[128];
    FormatString(text, L"%0.4f, %0.4f, %0.4f", v.x, v.y, v.z);
    box->SetText(text, true);
}

// The key's prefix decides which kind of control is looked up: COM_, CHB_ and BTN_ have their own,
// and any other key is taken as an edit box. The result is used unchecked, so each key must name a
// control of that kind in the panel.
void ShowBoxes(CGuiPanel* panel, std::initializer_list<const wChar*> keys, bool shown)
{
    for (const wChar* key : keys) {
        if (wcsncmp(key, L"COM_", 4) == 0) {
            panel->GetComboBox(key)->SetVisible(shown);
        } else if (wcsncmp(key, L"CHB_", 4) == 0) {
            panel->GetCheckBox(key)->SetVisible(shown);
        } else if (wcsncmp(key, L"BTN_", 4) == 0) {
            panel->GetButton(key)->ShowButton(shown);
        } else {
            panel->GetEditBox(key)->SetVisible(shown);
        }
    }
}

// A row of the generic panel: its caption, value and check box, placed at the row counter.
void PlaceRow(CGuiPanel* panel, int32_t* row, const wChar* caption, const wChar* value = nullptr,
              const wChar* check = nullptr)
{
    // The caller's counter gives the place and is advanced at the end, so an optional row that is
    // left out leaves no gap. Counter 2 gives y = 2 x 18 + 23 = 59.
    const float y = (float)*row * ROW_PITCH + FIRST_ROW;
    panel->GetEditBox(caption)->SetPosition(qeFloat2(3.0f, y));
    // A heading row passes no value and gets only its caption placed.
    if (value) {
        if (wcsncmp(value, L"COM_", 4) == 0) {
            panel->GetComboBox(value)->SetPosition(qeFloat2(82.0f, y));
        } else {
            panel->GetEditBox(value)->SetPosition(qeFloat2(82.0f, y));
        }
    }
    if (check) {
        panel->GetCheckBox(check)->SetPosition(qeFloat2(260.0f, y));
    }
    (*row)++;
}

// Visibility, layout and the row count all ask this one test, which keeps the extra row consistent
// between them.
bool HasSubSort(const QEActor* object)
{
    return object->Kind == 1 || object->Kind == KIND_SCENERY;
}

void FillPathAnimation(CGuiPanel* panel, CMVScenery* scenery)
{
    CComboBox* link = panel->GetComboBox(L"COM_LINKTOPATH");
    link->Clear();
    // NONE takes list index 0, so the level's path i sits at index i + 1. UpdatePathAnimation
    // subtracts the one again, and both places must keep the same shift.
    link->AddRow(L"NONE");
    CMorvane_Level* level = EditedLevel();
    // Without an edited level the list holds NONE alone.
    const uint32_t paths = level ? level->Paths.ElementNum() : 0;
    for (uint32_t i = 0; i < paths; i++) {
        link->AddRow(level->Paths[i]->GetKeyName());
        if (level->Paths[i] == scenery->FollowedPath) {
            link->SetSelectedIndex((int32_t)i + 1);
        }
    }
    wChar text[64];
    FormatString(text, L"%0.4f", scenery->PathFactor);
    panel->GetEditBox(L"EDB_PATHSPEED")->SetText(text, true);
    panel->GetCheckBox(L"CHB_ALIGNTOPATH")->Checked = scenery->TurnAlongPath != 0;
    // The stored mode doubles as the row index, so the entries of this combo box must stay in the
    // order of the mode numbers.
    panel->GetComboBox(L"COM_PATHACTION")->SetSelectedIndex(scenery->PathFollowMode);
}

// These lists are shown and hidden as groups, and their keys must match the rows placed in
// LayOutGeneric. At namespace scope the array behind an initializer_list lives as long as the list
// itself, so walking it later is valid.
const std::initializer_list<const wChar*> PathAnimationKeys = {
    L"EDB_CAPTION_PATHANIM", L"EDB_CAPTION_LINKTOPATH", L"COM_LINKTOPATH", L"EDB_CAPTION_ALIGNTOPATH",
    L"EDB_ALIGNTOPATH", L"CHB_ALIGNTOPATH", L"EDB_CAPTION_PATHSPEED", L"EDB_PATHSPEED", L"EDB_CAPTION_PATHACTION",
    L"COM_PATHACTION" };
const std::initializer_list<const wChar*> ObjectKeys = {
    L"EDB_CAPTION_KEYNAME", L"EDB_KEYNAME", L"EDB_CAPTION_TRANSFORM", L"EDB_CAPTION_POSITION", L"EDB_POSITION",
    L"EDB_CAPTION_ROTATION", L"EDB_ROTATION", L"EDB_CAPTION_SCALE", L"EDB_SCALE" };
const std::initializer_list<const wChar*> SubSortKeys = { L"EDB_CAPTION_SUBSORT", L"EDB_SUBSORT" };
const std::initializer_list<const wChar*> AmbientKeys = { L"EDB_CAPTION_AMBIENTPATH", L"EDB_AMBIENTPATH", L"BTN_AMBIENTPATH" };
const std::initializer_list<const wChar*> FactionKeys = { L"EDB_CAPTION_FACTION", L"COM_FACTION" };

// One panel serves different kinds in turn, so every key group is set here, either shown or
// hidden. A group left out would keep the state of the previous selection.
void FillSelection(CGuiPanel* panel, QEActor* object)
{
    panel->GetEditBox(L"EDB_KEYNAME")->SetText(object->GetKeyName(), true);
    if (object->Kind == KIND_SCENERY) {
        panel->GetEditBox(L"EDB_SORT")->SetText(L"Scenery", true);
        wChar sub[256];
        // The cast rests on the Kind test alone, so only CMVScenery objects may carry
        // KIND_SCENERY. The model id is the table row and the text comes from column 1.
        FormatString(sub, L"%s", QueryFieldString(SCENERY_TABLE, static_cast<CMVScenery*>(object)->ModelId, 1));
        panel->GetEditBox(L"EDB_SUBSORT")->SetText(sub, true);
    }
    ShowBoxes(panel, ObjectKeys, true);
    ShowBoxes(panel, SubSortKeys, HasSubSort(object));
    ShowBoxes(panel, AmbientKeys, false);
    ShowVector(panel->GetEditBox(L"EDB_POSITION"), object->Position);
    ShowVector(panel->GetEditBox(L"EDB_ROTATION"), object->Rotation);
    ShowVector(panel->GetEditBox(L"EDB_SCALE"), object->Scale);
    ShowBoxes(panel, FactionKeys, false);
    const bool scenery = object->Kind == KIND_SCENERY;
    ShowBoxes(panel, PathAnimationKeys, scenery);
    if (scenery) {
        FillPathAnimation(panel, static_cast<CMVScenery*>(object));
    }
}

// The counterpart of FillSelection for an empty selection: it hides the groups that belong to an
// object and shows the ambient row instead.
void FillAmbient(CGuiPanel* panel)
{
    panel->GetEditBox(L"EDB_SORT")->SetText(L"Ambient", true);
    CMorvane_Level* level = EditedLevel();
    if (level && level->Ambient) {
        panel->GetEditBox(L"EDB_AMBIENTPATH")->SetText(level->Ambient->FileName, true);
    }
    ShowBoxes(panel, PathAnimationKeys, false);
    ShowBoxes(panel, ObjectKeys, false);
    ShowBoxes(panel, SubSortKeys, false);
    ShowBoxes(panel, FactionKeys, false);
    ShowBoxes(panel, AmbientKeys, true);
}

// Returns the number of rows used, from which RefreshObjectPropsPanel computes the height.
// GenericPanelRowCount works out the same number without a panel, so a row added here must be
// added there too.
int32_t LayOutGeneric(CGuiPanel* panel, const QEActor* object)
{
    panel->GetEditBox(L"EDB_CAPTION_BASEPARAM")->SetPosition(qeFloat2(3.0f, 23.0f));
    panel->GetEditBox(L"EDB_CAPTION_SORT")->SetPosition(qeFloat2(3.0f, 41.0f));
    panel->GetEditBox(L"EDB_SORT")->SetPosition(qeFloat2(82.0f, 41.0f));
    // Rows 0 and 1, the heading and the sort, were placed by hand above, so counting starts at 2.
    int32_t row = 2;
    if (!object) {
        panel->GetEditBox(L"EDB_CAPTION_AMBIENTPATH")->SetPosition(qeFloat2(3.0f, 59.0f));
        panel->GetEditBox(L"EDB_AMBIENTPATH")->SetPosition(qeFloat2(82.0f, 59.0f));
        panel->GetButton(L"BTN_AMBIENTPATH")->SetPosition(qeFloat2(256.0f, 59.0f));
        return 3;
    }
    if (HasSubSort(object)) {
        PlaceRow(panel, &row, L"EDB_CAPTION_SUBSORT", L"EDB_SUBSORT");
    }
    PlaceRow(panel, &row, L"EDB_CAPTION_KEYNAME", L"EDB_KEYNAME");
    PlaceRow(panel, &row, L"EDB_CAPTION_TRANSFORM");
    PlaceRow(panel, &row, L"EDB_CAPTION_POSITION", L"EDB_POSITION");
    PlaceRow(panel, &row, L"EDB_CAPTION_ROTATION", L"EDB_ROTATION");
    PlaceRow(panel, &row, L"EDB_CAPTION_SCALE", L"EDB_SCALE");
    if (object->Kind == KIND_SCENERY) {
        PlaceRow(panel, &row, L"EDB_CAPTION_PATHANIM");
        PlaceRow(panel, &row, L"EDB_CAPTION_LINKTOPATH", L"COM_LINKTOPATH");
        PlaceRow(panel, &row, L"EDB_CAPTION_ALIGNTOPATH", L"EDB_ALIGNTOPATH", L"CHB_ALIGNTOPATH");
        PlaceRow(panel, &row, L"EDB_CAPTION_PATHSPEED", L"EDB_PATHSPEED");
        PlaceRow(panel, &row, L"EDB_CAPTION_PATHACTION", L"COM_PATHACTION");
    }
    return row;
}

// Steps 5 to 8 of the generic update: a scenery's path animation.
void UpdatePathAnimation(CGuiPanel* panel, CMVScenery* scenery)
{
    CMorvane_Level* level = EditedLevel();
    // The link is handled before the alignment check box, so a toggle in the same call already
    // reaches the newly linked path.
    if (CComboBox* link = panel->GetComboBox(L"COM_LINKTOPATH"); link->SelectionChanged) {
        const int32_t entry = link->ListBox.SelectedIndex;
        // Entry 0 is NONE and a negative entry means no selection; both unlink. Entry 3 picks path
        // 2.
        scenery->FollowedPath = entry >= 1 && level ? level->GetPathAt((uint32_t)(entry - 1)) : nullptr;
    }
    if (CComboBox* action = panel->GetComboBox(L"COM_PATHACTION"); action->SelectionChanged) {
        const int32_t entry = action->ListBox.SelectedIndex;
        // No selection counts as mode 0, and an entry above 1 leaves the mode as it was.
        if (entry <= 0) {
            scenery->PathFollowMode = 0;
        } else if (entry == 1) {
            scenery->PathFollowMode = 1;
        }
    }
    if (CEditBox* speed = panel->GetEditBox(L"EDB_PATHSPEED"); Entered(speed)) {
        // wcstod yields 0 for text without a number, so entering an empty box sets the factor to
        // 0.
        scenery->PathFactor = (float)wcstod(speed->EditText, nullptr);
    }
    if (CCheckBox* align = panel->GetCheckBox(L"CHB_ALIGNTOPATH"); align->Toggled) {
        scenery->TurnAlongPath = align->Checked ? 1 : 0;
        // The followed path holds an alignment flag of its own, so the toggle is written to both.
        // With no path linked, only the scenery keeps it.
        if (scenery->FollowedPath) {
            scenery->FollowedPath->Align = scenery->TurnAlongPath;
        }
    }
}

void LoadLevelAmbient(CGuiPanel* panel)
{
    CMorvane_Level* level = EditedLevel();
    if (!level || !QEngine) {
        return;
    }
    wChar path[MAX_PATH];
    // The filter is a run of caption and pattern pairs, each ended by a NUL, with an empty string
    // closing the list. The file is chosen before anything is released, so a result other than 1
    // leaves the present ambient in place.
    if (ChooseEditorFile(L"Load Ambient", L"amb\0*.amb\0All Files\0*.*\0\0", path, MAX_PATH) != 1) {
        return;
    }
    // The old ambient is released before the new one is created, and the mixer's Current pointer
    // is cleared so that it does not go on pointing at the released one.
    if (level->Ambient) {
        ReleseAmbient(&QEngine->AmbientMixer, level->Ambient);
        QEngine->AmbientMixer.Current = nullptr;
    }
    // A null result leaves the level without an ambient, since the former one is already gone.
    level->Ambient = QEngine->AmbientMixer.CreateAmbient(path);
    if (level->Ambient) {
        QEngine->AmbientMixer.SetAmbient(level->Ambient, false, 55);
        panel->GetEditBox(L"EDB_AMBIENTPATH")->SetText(level->Ambient->FileName, true);
    }
}

} // namespace

// Names the panel without opening it. The kinds here must stay in step with the switch in
// ShowObjectPropertyPanel, and callers must test for -1 before using the result as a panel index.
int32_t PropertyPanelOfKind(int32_t kind)
{
    switch (kind) {
    case 3: return EP_ASTEROID_FIELD;
    case 5: return EP_TRIGGER;
    case 6: return EP_NEBULA;
    case 11: return EP_PATH;
    case 12: return EP_ACTOR;
    case 13: return EP_CAPTURE_ZONE;
    case 14:
    case 18: return -1;
    case 15: return EP_POINT_PATH;
    case 16: return EP_RANGE_PATH;
    default: return EP_OBJECT_PROPERTIES;
    }
}

// Two fixed rows, one optional sub-sort row, five for name and transform, and five more for a
// scenery's path animation. A scenery gives 2 + 1 + 5 + 5 = 13 rows, kind 1 gives 8 and the other
// kinds 7.
int32_t GenericPanelRowCount(const QEActor* object)
{
    if (!object) {
        return 3;
    }
    return 2 + (HasSubSort(object) ? 1 : 0) + 5 + (object->Kind == KIND_SCENERY ? 5 : 0);
}

// With nothing selected it returns before hiding anything, so the panels stay as they are.
void ShowObjectPropertyPanel()
{
    QEActor* object = GetSelectedWorldObject();
    if (!object) {
        return;
    }
    // Hiding has to come before the switch, or it would close the panel that the switch has just
    // opened.
    HideIfPresent(EP_OBJECT_PROPERTIES);
    HideKindPanels();
    switch (object->Kind) {
    case 3: Shadewright::ShowUniversalFieldPanel(); break;
    case 5: Shadewright::ShowTriggerPanel(); break;
    case 6: Shadewright::ShowNebulaPanel(); break;
    case 11: Shadewright::ShowPathPanel(); break;
    case 12:
        // ShowCharacterPanel only places and fills the controls, so the panel itself is made
        // visible here.
        ShowPanel(EP_ACTOR);
        ShowCharacterPanel();
        break;
    case 13: Shadewright::ShowReflectionProbePanel(); break;
    case 14: SelectFirstOverlay()->PrintToScreen(2.0f, nullptr, L"Loot panel not implemented"); break;
    case 15: Shadewright::ShowPointGroupPanel(); break;
    case 16: Shadewright::ShowInfluencePanel(); break;
    case 18: break;
    default: ShowGenericObjectPanel(); break;
    }
}

// Unlike ShowObjectPropertyPanel this also works with an empty selection: the refresh then shows
// the level's ambient.
void ShowGenericObjectPanel()
{
    if (!Generic()) {
        LogMessage(L"Error!! ShowPanel wrong panelId %d", (int)EP_OBJECT_PROPERTIES);
        return;
    }
    ShowPanel(EP_OBJECT_PROPERTIES);
    HideKindPanels();
    RefreshObjectPropsPanel();
}

void RefreshObjectPropsPanel()
{
    CGuiPanel* panel = Generic();
    if (!panel) {
        return;
    }
    // These controls are hidden on each refresh, and nothing in the fill functions turns them on
    // again.
    ShowBoxes(panel, { L"EDB_VISIBLEONSTARCHART", L"CHB_VISIBLEONSTARCHART", L"EDB_STRUCTURETYPE", L"COM_STRUCTURETYPE",
                       L"EDB_NAVBUOYCONNECTION", L"COM_NAVBUOYCONNECTION" }, false);
    QEActor* object = GetSelectedWorldObject();
    if (object) {
        FillSelection(panel, object);
    } else {
        FillAmbient(panel);
    }
    // The height follows from the rows just placed: 7 rows give 7 x 18 + 27 = 153, and the 3 rows
    // of the ambient view give 81.
    const int32_t rows = LayOutGeneric(panel, object);
    PlaceEditorPanel(panel, 278.0f, (float)rows * ROW_PITCH + 27.0f);
}

void UpdateObjectPropsPanel()
{
    CContainer<CGuiPanel>* panels = GetPanelList();
    // The table's length is tested before the visibility, so the id is known to lie inside the
    // table when IsPanelVisible gets it.
    if (!panels || panels->ElementNum() <= (uint32_t)EP_OBJECT_PROPERTIES || !IsPanelVisible(EP_OBJECT_PROPERTIES)) {
        return;
    }
    CGuiPanel* panel = Generic();
    if (QEActor* object = GetSelectedWorldObject()) {
        if (CEditBox* name = panel->GetEditBox(L"EDB_KEYNAME"); Entered(name)) {
            object->SetKeyName(name->EditText);
            // The scene list shows objects by name, so it is rebuilt after a rename.
            RefreshSceneObjectList(0);
        }
        if (CEditBox* position = panel->GetEditBox(L"EDB_POSITION"); Entered(position)) {
            object->SetPosition(StringToFloat3(position->EditText));
        }
        if (CEditBox* rotation = panel->GetEditBox(L"EDB_ROTATION"); Entered(rotation)) {
            object->SetRotation(StringToFloat3(rotation->EditText));
        }
        if (CEditBox* scale = panel->GetEditBox(L"EDB_SCALE"); Entered(scale)) {
            object->Scale = StringToFloat3(scale->EditText);
        }
        if (object->Kind == KIND_SCENERY) {
            UpdatePathAnimation(panel, static_cast<CMVScenery*>(object));
        }
    }
    // Stands outside the selection branch because the button is shown only while nothing is
    // selected.
    if (panel->GetButton(L"BTN_AMBIENTPATH")->Clicked) {
        LoadLevelAmbient(panel);
    }
}

// Lays out the panel even with an empty selection; the texts are then left alone.
void ShowCharacterPanel()
{
    CGuiPanel* panel = EditorPanel(EP_ACTOR);
    if (!panel) {
        return;
    }
    const struct {
        const wChar* Key;
        float X, Y;
    } places[] = { { L"EDB_CAPTION_KEYNAME", 3, 24 }, { L"EDB_KEYNAME", 143, 24 }, { L"EDB_CAPTION_POSITION", 3, 42 },
                   { L"EDB_POSITION", 143, 42 }, { L"EDB_CAPTION_ROTATION", 3, 60 }, { L"EDB_ROTATION", 143, 60 } };
    for (const auto& place : places) {
        panel->GetEditBox(place.Key)->SetPosition(qeFloat2(place.X, place.Y));
    }
    // Despite its CHB_ key this control is a radio button. ShowBoxes would look for it among the
    // check boxes.
    panel->GetRadioButton(L"CHB_IMPORTANIMSYS")->SetPosition(qeFloat2(3.0f, 78.0f));
    PlaceEditorPanel(panel, 392.0f, 114.0f);
    if (QEActor* object = GetSelectedWorldObject()) {
        panel->GetEditBox(L"EDB_KEYNAME")->SetText(object->GetKeyName(), true);
        ShowVector(panel->GetEditBox(L"EDB_POSITION"), object->Position);
        ShowVector(panel->GetEditBox(L"EDB_ROTATION"), object->Rotation);
    }
}

void UpdateCharacterPanel()
{
    CContainer<CGuiPanel>* panels = GetPanelList();
    QEActor* object = GetSelectedWorldObject();
    // Visible panel and selection are both required, since every edit below writes straight into
    // the object.
    if (!panels || panels->ElementNum() <= (uint32_t)EP_ACTOR || !IsPanelVisible(EP_ACTOR) || !object) {
        return;
    }
    CGuiPanel* panel = EditorPanel(EP_ACTOR);
    if (CEditBox* name = panel->GetEditBox(L"EDB_KEYNAME"); Entered(name)) {
        object->SetKeyName(name->EditText);
    }
    if (CEditBox* position = panel->GetEditBox(L"EDB_POSITION"); Entered(position)) {
        object->SetPosition(StringToFloat3(position->EditText));
    }
    if (CEditBox* rotation = panel->GetEditBox(L"EDB_ROTATION"); Entered(rotation)) {
        object->SetRotation(StringToFloat3(rotation->EditText));
    }
    if (panel->GetRadioButton(L"CHB_IMPORTANIMSYS")->Clicked) {
        LogMessage(L"CHB_IMPORTANIMSYS not implemented");
        SelectFirstOverlay()->PrintToScreen(3.0f, nullptr, L"CHB_IMPORTANIMSYS not implemented");
    }
}

void LayoutRadiationAreaPanel()
{
    CGuiPanel* panel = EditorPanel(EP_RADIATION_ZONE);
    if (!panel) {
        return;
    }
    const wChar* const captions[] = { L"EDB_CAPTION_KEYNAME", L"EDB_CAPTION_POSITION", L"EDB_CAPTION_RADIUSINNER",
                                      L"EDB_CAPTION_RADIUSOUTER", L"EDB_CAPTION_RADIATION" };
    const wChar* const values[] = { L"EDB_KEYNAME", L"EDB_POSITION", L"EDB_RADIUSINNER", L"EDB_RADIUSOUTER",
                                    L"EDB_RADIATION" };
    // Captions and values are paired by index, so both arrays need five entries in the same order.
    // The last pair lands at 24 + 4 x 18 = 96.
    for (int i = 0; i < 5; i++) {
        const float y = 24.0f + ROW_PITCH * (float)i;
        panel->GetEditBox(captions[i])->SetPosition(qeFloat2(3.0f, y));
        panel->GetEditBox(values[i])->SetPosition(qeFloat2(143.0f, y));
    }
    PlaceEditorPanel(panel, 392.0f, 118.0f);
}
