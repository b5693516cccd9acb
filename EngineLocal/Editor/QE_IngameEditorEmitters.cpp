// The in-game map editor's sound emitter panel and sphere editing.

#include "QE_IngameEditorEmitters.h"
#include "QE_IngameEditor.h"
#include "QE_IngameEditorObjects.h"
#include "QE_EditorPanelFrame.h"
#include "QDL2_GameGlobal.h"
#include "Morvane_LevelObjects.h"
#include "QE_BaseTable.h"
#include "QE_EngineGlobal.h"
#include "QE_Frustum.h"
#include "QE_GUI_Panel.h"
#include "QE_GUI_CheckBox.h"
#include "QE_GUI_ComboBox.h"
#include "QE_GUI_EditBox.h"
#include "QE_GUI_ListBox.h"
#include "QE_Input.h"
#include "QE_Log.h"
#include "QE_Sound.h"
#include "QE_Sound3D.h"
#include "QE_String.h"

#include <windows.h>
#include <cmath>

namespace {

// Edits the selected sound emitter, through its panel and by moving its spheres with the mouse.
// GameGlobal.SphereEditMode holds the emitter whose spheres are being edited,
// InGameEditor.SelectedSphere the chosen sphere, and the variables below the drag and resize in
// progress. Each frame EditorSphereStepApplies first reconciles that state with the current
// selection, and only then may UpdateEditorSoundEmitterSpheres act on the mouse and keys.
// UpdateSoundEmitterPanel copies panel edits to the emitter and sets or clears the edit mode. Code
// that changes the spheres calls RefreshSphereList so that the panel's list follows.
const int32_t PANEL = EDITOR_PANEL_SOUND_EMITTER;
const int     SCAN_DELETE = 0xD3;
const float   ROW = 18.0f;

// Sphere drag and resize state.
bool     SphereDragging = false;
// Mouse and centre as they were at the press. They stay fixed for the whole drag, and each step
// works from them.
qeFloat2 SphereDragMouse;
qeFloat3 SphereDragStart;
// Mouse height and radius at the press that began a resize, written only while Shift is held.
float    ResizeStartY = 0.0f;
float    ResizeStartRadius = 0.0f;

CGuiPanel* Panel()
{
    return FindPanelById(PANEL);
}

bool PanelVisible()
{
    CGuiPanel* p = Panel();
    return p && p->Visible;
}

void PlaceEdit(CGuiPanel* p, const wChar* key, float x, float y)
{
    p->GetEditBox(key)->SetPosition(qeFloat2(x, y));
}

void ShowEdit(CGuiPanel* p, const wChar* key, bool show)
{
    p->GetEditBox(key)->SetVisible(show);
}

void SetBoxFloat3(CGuiPanel* p, const wChar* key, const qeFloat3& v)
{
    wChar text[NUMBER_TEXT_CAPACITY];
    Float3ToString(v, text);
    p->GetEditBox(key)->SetText(text, true);   // silent: a filled-in value is no edit
}

void UncheckSphereSwitch()
{
    // Changes only the tick; the edit mode itself is cleared by the caller. A missing panel is
    // accepted.
    if (CGuiPanel* p = Panel()) {
        p->GetCheckBox(L"CHB_ADD_SPHERE")->Checked = false;
    }
}

qeFloat3 MouseDirection()
{
    const CCamera& camera = QEngine->Camera;
    // The viewport spans the whole back buffer with depth 0 to 1, so the cursor has to be in
    // render pixels, not window pixels.
    const D3D11_VIEWPORT viewport = { 0.0f, 0.0f, (float)QEngine->BackBufferWidth, (float)QEngine->BackBufferHeight,
                                      0.0f, 1.0f };
    return NormalizeFloat3(GetPickRayDirection(Input.Cursor.renderPos.x, Input.Cursor.renderPos.y, viewport,
                                               camera.Projection, camera.View));
}

// The sphere the segment from the camera hits with the pick radius whose centre lies
// nearest the camera.
SoundEmitterSphere* PickSphere(CMVSoundEmitter* emitter)
{
    const qeFloat3 start = QEngine->Camera.Position;
    // The direction has length 1, so the segment is exactly EDITOR_SPHERE_PICK_LENGTH long.
    const qeFloat3 end = start + MouseDirection() * EDITOR_SPHERE_PICK_LENGTH;
    SoundEmitterSphere* best = nullptr;
    float nearest = 0.0f;
    for (uint32_t i = 0; i < emitter->Spheres.ElementNum(); i++) {
        SoundEmitterSphere* sphere = emitter->Spheres[i];
        float t1 = 0.0f, t2 = 0.0f;
        // t1 and t2 are positions along the segment, 0 at the camera and 1 at the far end. Both
        // negative means behind the camera, both above 1 means out of reach. With t1 = -0.1 and t2
        // = 0.2 the camera is inside the pick sphere, and that counts as a hit. The fixed pick
        // radius is used, so a sphere's own radius does not change how easily it is picked.
        if (!IntersectLineSphere(start, end, sphere->Centre, EDITOR_SPHERE_PICK_RADIUS, &t1, &t2) ||
            (t1 < 0.0f && t2 < 0.0f) || (t1 > 1.0f && t2 > 1.0f)) {
            continue;
        }
        const float distance = LengthFloat3(sphere->Centre - start);
        // At equal distance the earlier sphere in the list is kept.
        if (!best || distance < nearest) {
            best = sphere;
            nearest = distance;
        }
    }
    return best;
}

void AddSphereAtPlacementPoint(CMVSoundEmitter* emitter)
{
    qeFloat3 point;
    if (!GetEditorPlacementPoint(&point)) {
        LogMessage(L"Warning! Sound emitter spheres: no ground under the mouse, no sphere added");
        return;
    }
    // The emitter's list owns the new sphere. It is not selected here; that takes a separate
    // press.
    SoundEmitterSphere* sphere = emitter->Spheres.Add(new SoundEmitterSphere);
    sphere->Centre = point;
    sphere->Radius = EDITOR_SPHERE_RADIUS;
    sphere->Enabled = 1;
    sphere->Flag = 1;
    RefreshSphereList();
}

} // namespace

CMVSoundEmitter* GetSelectedSoundEmitter()
{
    QEActor* selected = InGameEditor.SelectedObject;
    // The actor type is tested before the cast, which checks nothing itself. Null means that
    // nothing, or something other than an emitter, is selected.
    return selected && selected->GetActorType() == KIND_SOUND_EMITTER ? static_cast<CMVSoundEmitter*>(selected) : nullptr;
}

SoundEmitterSphere* GetSelectedSphere()
{
    void* chosen = InGameEditor.SelectedSphere;
    if (!chosen) {
        return nullptr;
    }
    // The stored pointer is only compared with the emitter's present spheres and never followed,
    // so a sphere that was deleted or belongs to another emitter is recognised without touching
    // its memory.
    if (CMVSoundEmitter* emitter = GetSelectedSoundEmitter()) {
        for (uint32_t i = 0; i < emitter->Spheres.ElementNum(); i++) {
            if (emitter->Spheres[i] == chosen) {
                return emitter->Spheres[i];
            }
        }
    }
    InGameEditor.SelectedSphere = nullptr;     // not a sphere of the selected emitter
    SphereDragging = false;
    return nullptr;
}

void ForgetEditorSpheres()
{
    GameGlobal.SphereEditMode = nullptr;
    InGameEditor.SelectedSphere = nullptr;
    SphereDragging = false;
    UncheckSphereSwitch();
}

bool EditorSphereStepApplies()
{
    CMVSoundEmitter* emitter = GetSelectedSoundEmitter();
    // With no emitter selected the pointers differ as well, so deselecting the emitter also ends
    // its edit mode.
    if (GameGlobal.SphereEditMode && GameGlobal.SphereEditMode != emitter) {
        ForgetEditorSpheres();                 // the switch belonged to another selection
    } else if (!GameGlobal.SphereEditMode && InGameEditor.SelectedSphere) {
        InGameEditor.SelectedSphere = nullptr;
    }
    // Evaluated after the clean-up above, so a mode just dropped gives false in the same frame.
    return emitter && GameGlobal.SphereEditMode;
}

EditorDragInput GatherSphereDragInput()
{
    const CCamera& camera = QEngine->Camera;
    EditorDragInput input = GatherEditorDragInput(camera.Position, camera.ViewDirection, camera.View, camera.Projection);
    input.SwitchX = GameGlobal.AxisMoveX ? 1 : 0;
    input.SwitchY = GameGlobal.AxisMoveY ? 1 : 0;
    input.SwitchZ = GameGlobal.AxisMoveZ ? 1 : 0;
    // The letter constants double as Windows virtual key codes, which are the capital letters.
    input.KeyX = IsKeyDown('X') ? 1 : 0;
    input.KeyY = IsKeyDown('Y') ? 1 : 0;
    input.KeyZ = IsKeyDown('Z') ? 1 : 0;
    return input;
}

void BeginSphereDrag()
{
    // Without a valid sphere no drag starts, and the stored start values stay as they were.
    SoundEmitterSphere* sphere = GetSelectedSphere();
    if (!sphere) {
        return;
    }
    SphereDragMouse = Input.Cursor.renderPos;
    SphereDragStart = sphere->Centre;
    SphereDragging = true;
}

void EndSphereDrag()
{
    SphereDragging = false;
}

void UpdateSphereDrag()
{
    if (!SphereDragging) {
        return;
    }
    // The sphere is looked up again at each step because it may have gone since the press. The
    // drag also ends here when the button is up.
    SoundEmitterSphere* sphere = GetSelectedSphere();
    if (!sphere || !Input.Cursor.leftDown) {
        SphereDragging = false;
        return;
    }
    // The new centre is worked out from the start of the drag, not from the last frame, so small
    // errors do not add up over a long drag.
    DragPointAlongAxes(&sphere->Centre, SphereDragStart, SphereDragMouse, GatherSphereDragInput());
}

/*
================
UpdateEditorSoundEmitterSpheres

Delete acts before anything else; the mouse only over the scene. Shift resizes the
selected sphere, Ctrl with a press adds one, else the press picks one (with none
selected), deselects it (right press) or drags it.
================
*/
void UpdateEditorSoundEmitterSpheres()
{
    CMVSoundEmitter* emitter = GetSelectedSoundEmitter();
    if (!emitter) {
        return;
    }
    SoundEmitterSphere* selected = GetSelectedSphere();
    if (Input.keyStates[SCAN_DELETE].released) {
        if (selected) {
            // The sphere is deleted through the list that owns it, and the stored selection is
            // cleared right after, since it would otherwise point at freed memory.
            emitter->Spheres.FindAndDeletePointer(selected);
        }
        InGameEditor.SelectedSphere = nullptr;
        SphereDragging = false;
        RefreshSphereList();
        return;
    }
    if (!GuiMouseFree) {
        return;
    }
    const MouseCursor& mouse = Input.Cursor;
    if (IsKeyDown(VK_SHIFT)) {
        if (!selected) {
            return;
        }
        if (mouse.leftPressed) {
            ResizeStartY = mouse.renderPos.y;
            ResizeStartRadius = selected->Radius;
        }
        if (mouse.leftDown) {
            // Half a unit of radius per pixel from the press. From radius 10, y rising by 20 gives
            // 20 * 0.5 + 10 = 20; y falling by 30 gives -15 + 10 = -5, which fabs turns into 5.
            // The radius is therefore never negative, and pulling past zero makes it grow again.
            const float radius = std::fabs((mouse.renderPos.y - ResizeStartY) * 0.5f + ResizeStartRadius);
            // The list is rebuilt only when the radius really changes, not on every frame the
            // button is held.
            if (radius != selected->Radius) {
                selected->Radius = radius;
                RefreshSphereList();
            }
        }
        // While Shift is held nothing below runs, so a resize cannot also add, pick or drag a
        // sphere.
        return;
    }
    if (IsKeyDown(VK_CONTROL) && mouse.leftPressed) {
        AddSphereAtPlacementPoint(emitter);
        return;
    }
    if (!selected) {
        if (mouse.leftPressed) {
            // A miss stores null, which leaves nothing selected. The press that picks a sphere
            // does not start a drag; moving it takes another press.
            InGameEditor.SelectedSphere = PickSphere(emitter);
        }
        return;
    }
    if (mouse.rightPressed) {
        InGameEditor.SelectedSphere = nullptr;
        SphereDragging = false;
        return;
    }
    // The start is recorded before the update below, so the first step of a drag already measures
    // from this press.
    if (mouse.leftPressed) {
        BeginSphereDrag();
    }
    if (mouse.leftDown) {
        // The old centre is kept so that the list is rebuilt only when the sphere moved.
        const qeFloat3 before = selected->Centre;
        UpdateSphereDrag();
        if (before.x != selected->Centre.x || before.y != selected->Centre.y || before.z != selected->Centre.z) {
            RefreshSphereList();
        }
    } else if (mouse.leftReleased) {
        EndSphereDrag();
    }
}

// The panel ------------------------------------------------------------------------------

void InitSoundEmitterPanel()
{
    CGuiPanel* p = Panel();
    if (!p) {
        return;
    }
    LayoutSoundEmitterPanel();
    // The row order is the emitter's Type value: 0 Default, 1 Child, 2 Path.
    FillEditorCombo(p->GetComboBox(L"COM_EMITTERSORT"), { L"Default", L"Child", L"Path" });
    CComboBox* sounds = p->GetComboBox(L"COM_SOUND");
    sounds->Clear();
    const int32_t rows = GetBaseRowCount(SOUND_TABLE);
    // The sounds are added in table order, so a combo index can be used as a row of the sound
    // table.
    for (int32_t row = 0; row < rows; row++) {
        sounds->AddRow(QueryFieldString(SOUND_TABLE, row, 1));
    }
    sounds->SetSelectedIndex(0);
}

void ShowSoundEmitterPanel()
{
    ShowPanel(PANEL);
    CGuiPanel* p = Panel();
    CMVSoundEmitter* emitter = GetSelectedSoundEmitter();
    if (!p || !emitter) {
        return;
    }
    p->GetComboBox(L"COM_EMITTERSORT")->SetSelectedIndex(emitter->Type);
    // The box is ticked only if the edit mode belongs to this very emitter, not merely to some
    // emitter.
    p->GetCheckBox(L"CHB_ADD_SPHERE")->Checked = GameGlobal.SphereEditMode == emitter;
    FillSoundEmitterPanel();
    LayoutSoundEmitterPanel();
}

void HideSoundEmitterPanel()
{
    // The table must be longer than the panel's id before the panel is looked up; with id 61 it
    // needs at least 62 entries.
    if (PanelTable.ElementNum() > (uint32_t)PANEL && PanelVisible()) {
        HidePanel(PANEL);
    }
}

void FillSoundEmitterPanel()
{
    CGuiPanel* p = Panel();
    CMVSoundEmitter* emitter = GetSelectedSoundEmitter();
    if (!p || !emitter) {
        return;
    }
    p->GetEditBox(L"EDB_SORT")->SetText(L"SoundEmitter", true);
    // An emitter without a sound yet (one just placed) shows no row, and that is no error.
    const int32_t sound = emitter->SoundName[0] ? GetFieldId(SOUND_TABLE, emitter->SoundName) : -1;
    p->GetComboBox(L"COM_SOUND")->SetSelectedIndex(sound);
    p->GetEditBox(L"EDB_KEYNAME")->SetText(emitter->GetKeyName(), true);
    SetBoxFloat3(p, L"EDB_POSITION", emitter->Position);
    SetBoxFloat3(p, L"EDB_ROTATION", emitter->Rotation);
    // An id of -1 means there is no sound to move; otherwise the sound is brought to where the
    // emitter stands.
    if (emitter->SoundId != -1) {
        UpdateSoundPosition(emitter->Position, L"", emitter->SoundId);
    }
}

void LayoutSoundEmitterPanel()
{
    CGuiPanel* p = Panel();
    if (!p) {
        return;
    }
    const wChar* const captions[7] = { L"EDB_CAPTION_BASEPARAM", L"EDB_CAPTION_SORT", L"EDB_CAPTION_EMITTERSORT",
                                       L"EDB_CAPTION_SOUND", L"EDB_CAPTION_KEYNAME", L"EDB_CAPTION_TRANSFORM",
                                       L"EDB_CAPTION_POSITION" };
    // Seven captions, 18 apart: the first at y 23, the second at 41 and the last at 131. The boxes
    // placed below use the same heights to line up with their captions.
    for (int32_t i = 0; i < 7; i++) {
        PlaceEdit(p, captions[i], 3, 23 + ROW * (float)i);
    }
    PlaceEdit(p, L"EDB_SORT", 82, 41);
    p->GetComboBox(L"COM_EMITTERSORT")->SetPosition(qeFloat2(82, 59));
    p->GetComboBox(L"COM_SOUND")->SetPosition(qeFloat2(82, 77));
    PlaceEdit(p, L"EDB_KEYNAME", 82, 95);
    PlaceEdit(p, L"EDB_POSITION", 82, 131);
    CMVSoundEmitter* emitter = GetSelectedSoundEmitter();
    // Without a selected emitter the panel takes the Default layout.
    const int32_t type = emitter ? emitter->Type : 0;
    CListBox* list = p->GetListBox(L"LSB_SPHERE_LIST");
    CCheckBox* edit = p->GetCheckBox(L"CHB_ADD_SPHERE");
    CButton* add = p->GetButton(L"BTN_ADD_SPHERE");
    CButton* remove = p->GetButton(L"BTN_DELETE_SPHERE");
    // The frame height is 18 * rows + extra + 4. Default gives 126 + 23 + 4 = 153, and Path, with
    // one more caption row, gives 171.
    float rows = 7.0f, extra = 23.0f;
    if (type == 1) {
        PlaceEdit(p, L"EDB_CAPTION_ADDITIONAL", 3, 149);
        PlaceEdit(p, L"EDB_CAPTION_SPHERE_LIST", 3, 167);
        edit->SetPosition(qeFloat2(221, 168));
        list->SetPosition(qeFloat2(3, 185));
        add->SetPosition(qeFloat2(245, 170));
        remove->SetPosition(qeFloat2(259, 170));
        ShowEdit(p, L"EDB_CAPTION_ADDITIONAL", true);
        edit->SetVisible(true);
        ShowEdit(p, L"EDB_CAPTION_SPHERE_LIST", true);
        list->SetVisible(true);
        add->ShowButton(false);
        remove->ShowButton(false);
        RefreshSphereList();
        // For Child the sphere list sets the height, so the row part is zero: a list 100 high
        // gives 284 + 4 = 288.
        rows = 0.0f;
        extra = list->Size.y + 184.0f;
    } else {
        if (type == 2) {
            PlaceEdit(p, L"EDB_CAPTION_ADDITIONAL", 3, 149);
            rows = 8.0f;
        }
        ShowEdit(p, L"EDB_CAPTION_ADDITIONAL", type == 2);
        ShowEdit(p, L"EDB_CAPTION_SPHERE_LIST", false);
        list->SetVisible(false);
        add->ShowButton(false);
        remove->ShowButton(false);
        edit->SetVisible(false);
    }
    ShowEdit(p, L"EDB_CAPTION_ROTATION", false);
    ShowEdit(p, L"EDB_ROTATION", false);
    LayoutEditorPanelFrame(p, (float)EMITTER_PANEL_WIDTH, ROW * rows + extra + 4.0f);
    p->UpdateControlPositions(p->Position);
}

void RefreshSphereList()
{
    CGuiPanel* p = Panel();
    CMVSoundEmitter* emitter = GetSelectedSoundEmitter();
    if (!p || !emitter) {
        return;
    }
    // The list is rebuilt from scratch, so row i is sphere i. A row shows the centre and then the
    // radius, such as "1.00, 2.50, 3.00, 10.00".
    CListBox* list = p->GetListBox(L"LSB_SPHERE_LIST");
    list->Clear();
    for (uint32_t i = 0; i < emitter->Spheres.ElementNum(); i++) {
        const SoundEmitterSphere* s = emitter->Spheres[i];
        wChar row[128];
        FormatString(row, 128, L"%0.2f, %0.2f, %0.2f, %0.2f", (double)s->Centre.x, (double)s->Centre.y,
                     (double)s->Centre.z, (double)s->Radius);
        list->AddRow(row);
    }
}

void UpdateSoundEmitterPanel()
{
    CMVSoundEmitter* emitter = GetSelectedSoundEmitter();
    if (PanelTable.ElementNum() <= (uint32_t)PANEL || !PanelVisible() || !emitter) {
        return;
    }
    CGuiPanel* p = Panel();
    CEditBox* name = p->GetEditBox(L"EDB_KEYNAME");
    if (name->TextChanged) {
        emitter->SetKeyName(name->EditText);
    }
    CEditBox* position = p->GetEditBox(L"EDB_POSITION");
    if (position->TextChanged) {
        emitter->SetPosition(StringToFloat3(position->EditText));
        // A sound that already has an id is moved along with the emitter.
        if (emitter->SoundId != -1) {
            UpdateSoundPosition(emitter->Position, L"", emitter->SoundId);
        }
    }
    CEditBox* rotation = p->GetEditBox(L"EDB_ROTATION");
    if (rotation->TextChanged) {
        emitter->SetRotation(StringToFloat3(rotation->EditText));
    }
    CComboBox* sound = p->GetComboBox(L"COM_SOUND");
    if (sound->SelectionChanged) {
        // The combo index is the table row, and the name is cut to the emitter's fixed buffer.
        copywchar(QueryFieldString(SOUND_TABLE, sound->ListBox.SelectedIndex, 1), EMITTER_SOUND_NAME, emitter->SoundName);
        // The old sound is stopped while its id is still known; the id is reset only afterwards.
        // With the id at -1 and Sound null, the emitter no longer refers to the old sound.
        if (emitter->SoundId != -1) {
            StopMusic(L"", emitter->SoundId, 0, 0.0f);
            emitter->Playing = 0;
        }
        emitter->SoundId = -1;
        emitter->Sound = nullptr;
    }
    CComboBox* sort = p->GetComboBox(L"COM_EMITTERSORT");
    if (sort->SelectionChanged) {
        emitter->Type = sort->ListBox.SelectedIndex;
        // The type decides which controls show, so the panel is laid out again at once; the sphere
        // list appears only for type 1.
        LayoutSoundEmitterPanel();
    }
    CCheckBox* spheres = p->GetCheckBox(L"CHB_ADD_SPHERE");
    if (spheres->Toggled) {
        if (spheres->Checked) {
            // The mode stores the emitter itself rather than a plain flag, which lets
            // EditorSphereStepApplies notice that another object has been selected.
            GameGlobal.SphereEditMode = emitter;
        } else {
            GameGlobal.SphereEditMode = nullptr;
            // The chosen sphere and any drag end with the mode, so ticking the box again starts
            // with nothing selected.
            InGameEditor.SelectedSphere = nullptr;
            SphereDragging = false;
        }
    }
}
