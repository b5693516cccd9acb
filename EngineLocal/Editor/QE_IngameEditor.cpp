// The in-game map editor's shared state and the switch of its mode.

#include "QE_IngameEditor.h"
#include "QDL2_GameGlobal.h"
#include "QDL2_PendingServices.h"
#include "Dunmarrow3GamePanels.h"
#include "QE_EngineGlobal.h"
#include "QE_GUI_Panel.h"
#include "QE_GUI_ComboBox.h"
#include "QE_GUI_EditBox.h"
#include "QE_String.h"
#include "QE_Actor.h"
#include "QE_Assembly.h"
#include "QE_Log.h"
#include "QE_InputBackend.h"
#include "QE_IngameEditorHeightBrush.h"
#include "QE_IngameEditorTerrainPanel.h"
#include "QE_MeshDraw.h"
#include "QE_IngameEditorEmitters.h"
#include "QE_IngameEditorObjects.h"
#include "QE_IngameEditorTriggers.h"

#include <windows.h>

// Moves the running town in and out of the map editor and runs the editor's frame step on the
// shared record InGameEditor. SetInGameEditorMode swaps the HUD panels for the editor panels and,
// on the way out, clears the brush switches and the selection. While the mode is on,
// UpdateInGameEditor steps the brushes, hands the brush circle to the mesh draw, then lets either
// the sphere step or the placement step use the mouse. The small combo, key and edit box helpers
// are shared with the editor's panels.
InGameEditorState InGameEditor;

InGameEditorState::~InGameEditorState()
{
    ClearObjectList();
}

void InGameEditorState::ClearObjectList()
{
    // The list owns its entries but not the actors they point to, so only the entries are deleted
    // here. A null entry is skipped.
    for (uint32_t i = 0; i < ObjectListEntries.ElementNum(); i++) {
        if (ObjectListEntries[i]) {
            ObjectListEntries[i]->kind = 0;
        }
    }
    ObjectListEntries.DeleteAllPointers();
}

void ReleaseInGameEditor()
{
    InGameEditor.ClearObjectList();
}

namespace {

const int32_t SCENERY_KIND = 20;

// The id is in the table and its panel is on the screen.
bool PanelShown(int32_t id)
{
    CGuiPanel* panel = FindPanelById(id);
    return panel && panel->Visible;
}

void HideWhenShown(int32_t id)
{
    if (PanelShown(id)) {
        HidePanel(id);
    }
}

// Works for an actor of any kind that has a model. A null actor or one without a model is passed
// over.
void HighlightOff(QEActor* object)
{
    if (object && object->Assembly) {
        object->Assembly->SetHighlight(0);
    }
}

} // namespace

void SetSelectedObject(QEActor* object)
{
    InGameEditor.SelectedObject = object;
    // A null object is valid and clears the selection. An actor of another kind is stored without
    // a highlight.
    if (object && object->GetActorType() == SCENERY_KIND && object->Assembly) {
        object->Assembly->SetHighlight(1);
    }
}

bool IsKeyDown(int32_t virtualKey)
{
    // The 0x8000 bit of the Windows key state means the key is down now; the other bits are masked
    // off.
    return (GetInputBackend()->GetAsyncKeyState(virtualKey) & 0x8000) != 0;
}

void FillEditorCombo(CComboBox* combo, std::span<const wChar* const> rows)
{
    combo->Clear();
    for (const wChar* row : rows) {
        combo->AddRow(row);
    }
    combo->SetSelectedIndex(0);
}

void FillEditorCombo(CComboBox* combo, std::initializer_list<const wChar*> rows)
{
    // The span only borrows the initializer list's array, which lives until the call ends, so it
    // must not be kept.
    FillEditorCombo(combo, std::span<const wChar* const>(rows.begin(), rows.size()));
}

void FillBrushSortCombo(CComboBox* sort)
{
    FillEditorCombo(sort, { L"Ground", L"Hill", L"Coast", L"EveryWere" });
    // Read back from the combo after the fill, so the brush and the visible row agree from the
    // start.
    InGameEditor.Foliage.Sort = sort->ListBox.SelectedIndex;
}

void ApplyKeyNameAndPositionEdits(CGuiPanel* p, QEActor* object)
{
    const int32_t KEY_NAME_BUFFER = 64;
    CEditBox* name = p->GetEditBox(L"EDB_KEYNAME");
    if (name->TextChanged) {
        wChar copy[KEY_NAME_BUFFER];
        copywchar(name->EditText, KEY_NAME_BUFFER, copy);
        object->SetKeyName(copy);
    }
    CEditBox* position = p->GetEditBox(L"EDB_POSITION");
    if (position->TextChanged) {
        object->SetPosition(StringToFloat3(position->EditText));
    }
}

void SetInGameEditorMode(bool on)
{
    LogMessage(L"SetInGameEditorMode %d", on ? 1 : 0);
    GameGlobal.EditorMode = on ? 1 : 0;
    if (on) {
        ShowObjectCataloguePanel();
        ShowObjectListPanel();
        ShowPanel(EDITOR_PANEL_TOOLBAR);
        ShowPanel(1);
        HideWhenShown(4);
        HideWhenShown(3);
        HideWhenShown(5);
        HideWhenShown(8);
        QEActor* hudSelected = GetHudSelectedObject();
        if (hudSelected) {
            // The highlight sits on the model, so dropping the HUD's selection alone would leave
            // the object lit.
            HighlightOff(hudSelected);
            ClearHudSelectedObject();
        }
        QEngine->EditorDrawing = 1;
        return;
    }
    HideWhenShown(EDITOR_PANEL_OBJECT_CATALOGUE);
    HideWhenShown(EDITOR_PANEL_OBJECT_LIST);
    HideWhenShown(EDITOR_PANEL_TOOLBAR);
    HidePanel(EDITOR_PANEL_TRANSFORM);
    HideWhenShown(EDITOR_PANEL_OBJECT_PROPERTIES);
    HideWhenShown(EDITOR_PANEL_SOUND_EMITTER);
    // Ends sphere editing and any sphere drag, and unticks the panel's check box, so none of it is
    // still active when the editor is next opened.
    ForgetEditorSpheres();
    HideWhenShown(1);
    HidePanel(EDITOR_PANEL_FOLIAGE_BRUSH);
    InGameEditor.Foliage.Enabled = 0;
    CloseTerrainBrushPanel();
    HideWhenShown(EDITOR_PANEL_TRIGGER);
    HidePanel(EDITOR_PANEL_RESOURCE_BRUSH);
    InGameEditor.StoneBrushOn = 0;
    InGameEditor.ScatterMode = 0;
    InGameEditor.LairBrushOn = 0;
    InGameEditor.SoilBrushOn = 0;
    InGameEditor.OreBrushOn = 0;
    HideWhenShown(EDITOR_PANEL_NEW_MAP);
    ShowBuildMenu();
    ShowTopBar();
    ShowSpeedBar();
    ShowPanel(8);
    // The highlight goes first, while the pointer to the object is still there.
    if (InGameEditor.SelectedObject) {
        HighlightOff(InGameEditor.SelectedObject);
        InGameEditor.SelectedObject = nullptr;
    }
    QEngine->EditorDrawing = 0;
    HandBrushDecalToMeshDraw();
}

void HandBrushDecalToMeshDraw()
{
    float* decal = GetMeshDrawSettings()->BrushDecal;
    decal[0] = GameGlobal.BrushDecal.x;
    decal[1] = GameGlobal.BrushDecal.y;
    decal[2] = GameGlobal.BrushDecal.z;
    // A w of zero or below is handed over as 0: -1 becomes 0, while 10 stays 10.
    decal[3] = GameGlobal.BrushDecal.w > 0.0f ? GameGlobal.BrushDecal.w : 0.0f;
}

void UpdateInGameEditor()
{
    UpdateEditorNatureBrushes();
    UpdateTerrainHeightBrush();
    // Copied after both brush steps, so a change they make to the circle reaches the draw in the
    // same frame.
    HandBrushDecalToMeshDraw();
    // This test also drops a stale sphere selection, so it has to run every frame. When it holds,
    // the return keeps the same click from placing or selecting an object as well.
    if (EditorSphereStepApplies()) {
        UpdateEditorSoundEmitterSpheres();     // before the terrain tool's end: spheres edit with it on
        return;
    }
    if (InGameEditor.TerrainBrushOn) {
        return;
    }
    UpdateEditorPlacementAndSelection();
}
