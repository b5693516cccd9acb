// The assembly editor's property block for a light part: the kind's label, lifetime, type,
// the three curves opened in the curve editor and the light file buttons; the selection of
// a part row shows the block of its kind.

#include "PanelAssemblyParts.h"
#include "PanelAssemblyEdit.h"
#include "PanelGraphHolder.h"
#include "EditorMessageLine.h"
#include "ShadewrightDialogs.h"
#include "ShadewrightState.h"
#include "QE_Assembly.h"
#include "QE_BeamEmiter.h"
#include "QE_ParticleEmiter.h"
#include "QE_GUI_ComboBox.h"
#include "QE_GUI_Controls.h"
#include "QE_GUI_EditBox.h"
#include "QE_GUI_ListBox.h"
#include "QE_GUI_Panel.h"
#include "QE_LightEmitter.h"
#include "QE_Log.h"
#include "QE_String.h"
#include "QE_StaticMeshList.h"

#include <cwchar>
#include <cstdlib>
#include <vector>

namespace {

// The light that the graph openers and SelectedAssemblyLight() work on. It is a borrowed pointer:
// ForgetAssemblyLight() must clear it before the light is destroyed. It can differ from the light
// of the selected row, because choosing a flare or dummy row leaves it set, so the input code
// assigns it again before each light action.
CLightEmitter* SelectedLight = nullptr;
// The mesh part's position and rotation undo stacks, emptied when another mesh part is
// selected; LastMeshElement is the element they belong to.
std::vector<qeFloat3> PositionUndo;
// Holds radians, as the instance stores them, so an undo writes the values back without
// conversion.
std::vector<qeFloat3> RotationUndo;
// Compared in RefreshAssemblyPartBlock(). It changes only when a mesh row is shown, so going from
// mesh 2 to a light row and back to mesh 2 keeps both stacks, while going to mesh 3 empties them.
int32_t               LastMeshElement = -1;
// About 57.2958. Rotations are stored in radians but shown and typed in degrees: a stored
// 1.5707963 is shown as 90.0000.
const float           DEGREES_PER_RADIAN = 0.31830987f * 180.0f;
const float           RADIANS_PER_DEGREE = 3.14159265358979f / 180.0f;

// The prefix of each key decides which kind of control ShowLightEmitterControls() looks up, so a
// control added here must be a combo box for COM_, a button for BTN_ and an edit box for anything
// else.
const wChar* const LIGHT_CONTROLS[] = { L"COM_LIGHTTRANSTYPE", L"EDB_CAPTION_LIFETIME", L"EDB_LIFETIME",
                                        L"EDB_RADIUSGRAPH",    L"BTN_RADIUSGRAPH",      L"EDB_COLORGRAPH",
                                        L"BTN_COLORGRAPH",     L"EDB_POSITIONGRAPH",    L"BTN_POSITIONGRAPH",
                                        L"BTN_SAVELIGHT",      L"BTN_LOADLIGHT" };
const wChar* const RADIUS_NAMES[] = { L"Radius" };
const wChar* const POSITION_NAMES[] = { L"X", L"Y", L"Z" };
const wChar* const COLOUR_NAMES[] = { L"Red", L"Green", L"Blue", L"Alpha" };
// Indexed by AssemblyPartKind, so the order must follow the enum's values: mesh 0, particle 1,
// beam 2, dummy 3, flare 4, light 5.
const wChar* const KIND_LABELS[] = { L"M_O_D_E_L", L"P_A_R_T_I_C_L_E", L"B_E_A_M", L"D_U_M_M_Y", L"F_L_A_R_E", L"L_I_G_H_T" };

CGuiPanel* Panel()
{
    return EditorPanel(EP_ASSEMBLY);
}

// The light of the selected row, or null.
CLightEmitter* RowLight(CGuiPanel* p)
{
    QE_Assembly* a = GetEditorState().CurrentAssembly;
    const AssemblyPartEntry e = GetAssemblyPartEntry(p->GetListBox(L"LSB_ASSEMBLYPARTS")->SelectedIndex);
    // The cast to unsigned lets one comparison reject both a negative index and one past the end:
    // -1 becomes 4294967295.
    if (!a || e.Kind != APK_LIGHT || (uint32_t)e.Index >= a->LightEmitters.ElementNum()) {
        return nullptr;
    }
    return a->LightEmitters[(uint32_t)e.Index];
}

// The curve editor at the right edge of panel 7, level with its top: length 10, values 0 to 100.
void OpenLightCurve(CGraphUniversal* curve, const wChar* const* names, int32_t count, bool colour)
{
    // Uses the panel without a null check, so the light curves may be opened only once the panel
    // exists.
    CGuiPanel* p = Panel();
    OpenGraphHolderCurve(curve, names, count, 10.0f, 0.0f, 100.0f, p->Position.x + p->Size.x, p->Position.y, colour);
}

void ReportInfo(const wChar* format, const wChar* text)
{
    // Has to come first, since the next statement goes through the EditorInfoLine pointer.
    EnsureEditorInfoLine();
    EditorInfoLine->Print(format, text);
    LogMessage(format, text);
}

void ReportError(const wChar* format, const wChar* text)
{
    EnsureEditorErrorLine();
    EditorErrorLine->Print(format, text);
    LogMessage(format, text);
}

// Writes the light's stored values into the controls, replacing whatever was typed there. It runs
// when a light row's block is refreshed and after a light file has been loaded.
void FillLightControls(CGuiPanel* p, CLightEmitter* light)
{
    wChar text[64];
    FormatString(text, L"%0.2f", light->Lifetime);
    p->GetEditBox(L"EDB_LIFETIME")->SetText(text, true);
    p->GetEditBox(L"EDB_CAPTION_LIFETIME")->SetText(L"Lifetime", true);
    // Type is used directly as the row of the combo box; the edit code stores the chosen row back
    // as the type in the same way.
    p->GetComboBox(L"COM_LIGHTTRANSTYPE")->SetSelectedIndex(light->Type);
}

// The instance of the selected mesh row's main mesh, or null.
MeshInstance* RowMeshInstance(CGuiPanel* p, int32_t* element)
{
    QE_Assembly* a = GetEditorState().CurrentAssembly;
    const AssemblyPartEntry e = GetAssemblyPartEntry(p->GetListBox(L"LSB_ASSEMBLYPARTS")->SelectedIndex);
    // A mesh part can exist without a mesh instance, which a negative MeshId marks. It must be
    // rejected here, before the id is cast to unsigned for the lookup below.
    if (!a || e.Kind != APK_MESH || (uint32_t)e.Index >= a->Meshes.ElementNum() || a->Meshes[(uint32_t)e.Index]->MeshId < 0) {
        return nullptr;
    }
    // The out parameter is optional and is written only on the path that passed every check, so a
    // caller's initial -1 survives a failed lookup.
    if (element) {
        *element = e.Index;
    }
    return GetMeshInstance((uint32_t)a->Meshes[(uint32_t)e.Index]->MeshId);
}

// The factor converts stored units to shown ones: 1 for positions, DEGREES_PER_RADIAN for
// rotations. Only the text is scaled; the vector itself is not changed.
void ShowVector(CGuiPanel* p, const wChar* key, const float* v, float factor)
{
    wChar text[96];
    FormatString(text, L"%0.4f, %0.4f, %0.4f", v[0] * factor, v[1] * factor, v[2] * factor);
    p->GetEditBox(key)->SetText(text, true);
}

void FillMeshControls(CGuiPanel* p, MeshInstance* instance)
{
    ShowVector(p, L"EDB_POSITION", instance->State.PositionOffset, 1.0f);
    ShowVector(p, L"EDB_ROTATION", instance->State.Rotation, DEGREES_PER_RADIAN);
}

// LSB_MODELLOD of a mesh part: "Default" (the part itself), then each level's model name
// without folder and extension; the selection kept, clamped to the last row.
void FillLodList(CGuiPanel* p, const QE_AssemblyMesh* element)
{
    CListBox* lods = p->GetListBox(L"LSB_MODELLOD");
    // Read before Clear(), so that the user's level can be selected again once the rows have been
    // rebuilt.
    const int32_t selected = lods->SelectedIndex;
    lods->Clear();
    lods->AddRow(L"Default");
    for (uint32_t k = 0; k < element->LODs.ElementNum(); k++) {
        wChar name[MESH_NAME_CAPACITY] = {};
        const int32_t id = element->LODs[k]->MeshId;
        if (QE_Mesh* mesh = id < 0 ? nullptr
                                   : GetMeshChecked((uint32_t)id, "Panels\\PanelAssemblyParam", __LINE__,
                                                    "RefreshAssemblyEditorPropsPanel")) {
            GetFileNameWithoutExtension(mesh->FileName, name);
        }
        // A row is added even when the level has no mesh and the name stays empty. This keeps the
        // rows aligned with the container: row 0 is the part itself and row k + 1 is LODs[k].
        lods->AddRow(name);
    }
    lods->SetSelectedIndex(selected < 0 ? 0 : selected);
}

void SetVector(float* to, const qeFloat3& v)
{
    to[0] = v.x;
    to[1] = v.y;
    to[2] = v.z;
}

// Applies typed positions and rotations to the instance and handles the two undo buttons. Each
// committed edit pushes the old vector first: with 1, 2, 3 stored, entering 4, 5, 6 leaves 1, 2, 3
// on the stack, and the reset button writes that back and pops it. Several clicks therefore step
// back through several edits.
void UpdateMeshEdits(CGuiPanel* p, MeshInstance* instance)
{
    CEditBox* position = p->GetEditBox(L"EDB_POSITION");
    if (position->EnterPressed) {
        const float* now = instance->State.PositionOffset;
        // The old value must be saved before SetVector() below overwrites it, because now points
        // into the instance itself.
        PositionUndo.push_back(qeFloat3(now[0], now[1], now[2]));
        const qeFloat3 v = StringToFloat3(position->EditText);
        SetVector(instance->State.PositionOffset, v);
        SetVector(instance->State.WorldPosition, v);   // the previous position follows
    }
    CEditBox* rotation = p->GetEditBox(L"EDB_ROTATION");
    if (rotation->EnterPressed) {
        const float* now = instance->State.Rotation;
        RotationUndo.push_back(qeFloat3(now[0], now[1], now[2]));
        const qeFloat3 v = StringToFloat3(rotation->EditText);
        SetVector(instance->State.Rotation, qeFloat3(v.x * RADIANS_PER_DEGREE, v.y * RADIANS_PER_DEGREE, v.z * RADIANS_PER_DEGREE));
    }
    if (p->GetButton(L"BTN_POSITION_RESET")->Clicked) {
        if (!PositionUndo.empty()) {
            SetVector(instance->State.PositionOffset, PositionUndo.back());
            // The undo has to set both vectors, just as the edit did, or the two would disagree
            // afterwards.
            SetVector(instance->State.WorldPosition, PositionUndo.back());
            PositionUndo.pop_back();
        }
        // Runs with an empty stack as well; the click then just replaces uncommitted text in the
        // box with the stored position.
        ShowVector(p, L"EDB_POSITION", instance->State.PositionOffset, 1.0f);
    }
    if (p->GetButton(L"BTN_ROTATION_RESET")->Clicked) {
        if (!RotationUndo.empty()) {
            SetVector(instance->State.Rotation, RotationUndo.back());
            RotationUndo.pop_back();
        }
        ShowVector(p, L"EDB_ROTATION", instance->State.Rotation, DEGREES_PER_RADIAN);
    }
}

} // namespace

// The editor's selection that the selected row sets: a mesh row its mesh, an emitter, light
// or beam row that part (the particle and beam modes then edit it), the others cleared; a
// flare row clears the beam and the mesh, a dummy row leaves everything as it was.
void SetAssemblySelection(const AssemblyPartEntry& e)
{
    QE_Assembly* a = GetEditorState().CurrentAssembly;
    EditorState& state = GetEditorState();
    // No assembly, a row outside the list (kind -1) and a dummy all leave the earlier selection
    // untouched.
    if (!a || e.Kind < 0 || e.Kind == APK_DUMMY) {
        return;
    }
    state.CurrentBeam = nullptr;
    // Returns before the particle emitter is cleared, so choosing a flare keeps the current
    // emitter and SelectedLight.
    if (e.Kind == APK_FLARE) {
        state.SelectedMeshInstance = 0xFFFFFFFFu;
        return;
    }
    state.CurrentParticleEmitter = nullptr;
    // 0xFFFFFFFF stands for no mesh. It is set before the switch, so a mesh row with a bad index
    // or no instance ends with nothing selected instead of the previous mesh.
    state.SelectedMeshInstance = 0xFFFFFFFFu;
    switch (e.Kind) {
    case APK_MESH:
        if ((uint32_t)e.Index < a->Meshes.ElementNum() && a->Meshes[(uint32_t)e.Index]->MeshId >= 0) {
            state.SelectedMeshInstance = (uint32_t)a->Meshes[(uint32_t)e.Index]->MeshId;
        }
        SelectedLight = nullptr;
        break;
    case APK_PARTICLE:
        if ((uint32_t)e.Index < a->ParticleEmitters.ElementNum()) {
            state.CurrentParticleEmitter = a->ParticleEmitters[(uint32_t)e.Index];
        }
        SelectedLight = nullptr;
        break;
    case APK_BEAM:
        if ((uint32_t)e.Index < a->BeamEmitters.ElementNum()) {
            state.CurrentBeam = a->BeamEmitters[(uint32_t)e.Index];
        }
        SelectedLight = nullptr;
        break;
    default:
        break;                                 // a light row: the light was taken above
    }
}

// Each successful undo lowers the depth by one; selecting another mesh part returns it to 0.
int32_t AssemblyUndoDepth(bool rotation)
{
    return (int32_t)(rotation ? RotationUndo.size() : PositionUndo.size());
}

// The three curves are members of the light and the curve editor is handed their addresses, so
// this must run while the light still exists.
void ForgetAssemblyLight(CLightEmitter* light)
{
    ForgetGraphHolderCurve(&light->RadiusGraph);
    ForgetGraphHolderCurve(&light->PositionGraph);
    ForgetGraphHolderCurve(&light->ColorGraph);
    if (SelectedLight == light) {
        SelectedLight = nullptr;
    }
}

// Walks the assembly's own lights and then recurses into its children, so one call on the root
// covers the whole tree. Null is accepted and does nothing.
void ForgetAssemblyCurves(QE_Assembly* assembly)
{
    if (!assembly) {
        return;
    }
    for (uint32_t i = 0; i < assembly->LightEmitters.ElementNum(); i++) {
        ForgetAssemblyLight(assembly->LightEmitters[i]);
    }
    for (uint32_t i = 0; i < assembly->Children.ElementNum(); i++) {
        ForgetAssemblyCurves(assembly->Children[i]);
    }
}

CLightEmitter* SelectedAssemblyLight()
{
    return SelectedLight;
}

void ShowLightEmitterControls(bool shown)
{
    CGuiPanel* p = Panel();
    if (!p) {
        return;
    }
    for (const wChar* key : LIGHT_CONTROLS) {
        // Four characters are compared, so only the prefix counts: BTN_SAVELIGHT goes to
        // GetButton() and EDB_LIFETIME falls through to GetEditBox().
        if (wcsncmp(key, L"COM_", 4) == 0) {
            p->GetComboBox(key)->SetVisible(shown);
        } else if (wcsncmp(key, L"BTN_", 4) == 0) {
            p->GetButton(key)->SetVisible(shown);
        } else {
            p->GetEditBox(key)->SetVisible(shown);
        }
    }
}

// Works on SelectedLight, not on the selected row, and does nothing without one. A caller that
// means the row's light must assign SelectedLight first.
void OpenLightRadiusGraph()
{
    if (CLightEmitter* light = SelectedLight) {
        OpenLightCurve(&light->RadiusGraph, RADIUS_NAMES, 1, false);
    }
}

void OpenLightPositionGraph()
{
    if (CLightEmitter* light = SelectedLight) {
        OpenLightCurve(&light->PositionGraph, POSITION_NAMES, 3, false);
    }
}

// The selected part's block: its kind's label and, for a light, the light's controls.
void RefreshAssemblyPartBlock()
{
    CGuiPanel* p = Panel();
    if (!p) {
        return;
    }
    const AssemblyPartEntry e = GetAssemblyPartEntry(p->GetListBox(L"LSB_ASSEMBLYPARTS")->SelectedIndex);
    // A row outside the list has kind -1, which fails the range test and gives an empty label
    // instead of a read before the array.
    p->GetEditBox(L"EDB_PARTSORT")->SetText(e.Kind >= 0 && e.Kind <= APK_LIGHT ? KIND_LABELS[e.Kind] : L"", true);
    CLightEmitter* light = RowLight(p);
    // Runs for every kind of part, so the light controls disappear as soon as another kind of row
    // is shown.
    ShowLightEmitterControls(light != nullptr);
    if (light) {
        SelectedLight = light;
        FillLightControls(p, light);
    }
    // A beam row shows its two ends (the view's mouse editing moves them); the selection a row
    // sets is the user's choice's (SetAssemblySelection), so a rebuilt list leaves it alone.
    QE_Assembly* a = GetEditorState().CurrentAssembly;
    if (a && e.Kind == APK_BEAM && e.Index >= 0 && (uint32_t)e.Index < a->BeamEmitters.ElementNum()) {
        const CBeamEntity* beam = a->BeamEmitters[(uint32_t)e.Index];
        wChar text[96];
        FormatString(text, L"%0.4f, %0.4f, %0.4f", beam->PositionStart.x, beam->PositionStart.y, beam->PositionStart.z);
        p->GetEditBox(L"EDB_POSITION")->SetText(text, true);
        FormatString(text, L"%0.4f, %0.4f, %0.4f", beam->PositionEnd.x, beam->PositionEnd.y, beam->PositionEnd.z);
        p->GetEditBox(L"EDB_POSITION2")->SetText(text, true);
    }
    int32_t element = -1;
    MeshInstance* instance = RowMeshInstance(p, &element);
    p->GetButton(L"BTN_POSITION_RESET")->SetVisible(instance != nullptr);
    p->GetButton(L"BTN_ROTATION_RESET")->SetVisible(instance != nullptr);
    if (instance) {
        // The stacks hold values of one mesh part only. Without this an undo would write the
        // previous part's position or rotation into the newly selected one.
        if (element != LastMeshElement) {
            PositionUndo.clear();
            RotationUndo.clear();
        }
        LastMeshElement = element;
        GetEditorState().SelectedAssemblyElement = element;
        FillMeshControls(p, instance);
        FillLodList(p, GetEditorState().CurrentAssembly->Meshes[(uint32_t)element]);
    }
}

// Handles one frame of input in a fixed order: list operations and file buttons, then the row
// selection, then edits of the selected part. The light is looked up only after the selection has
// been dealt with, so its controls act on the row that is selected now.
void UpdateAssemblyEditorPropsPanel()
{
    CGuiPanel* p = Panel();
    if (!p || !IsEditorPanelVisible(EP_ASSEMBLY) || !GetEditorState().CurrentAssembly) {
        return;
    }
    // Menus, confirmations, the double-click and the eye column; then the file buttons.
    if (!UpdateAssemblyPartOperations() || !IsEditorPanelVisible(EP_ASSEMBLY) || !UpdateAssemblyFileButtons()) {
        return;
    }
    UpdateCollisionPanel();
    CListBox* parts = p->GetListBox(L"LSB_ASSEMBLYPARTS");
    if (parts->SelectionChanged) {
        RefreshAssemblyEditorPropsPanel(true);
    }
    // Clicked is tested too, so clicking the row that is already selected sets the editor's
    // selection again, for example after it was changed elsewhere.
    if (parts->SelectionChanged || parts->Clicked) {
        SetAssemblySelection(GetAssemblyPartEntry(parts->SelectedIndex));   // a row chosen by the user
    }
    if (MeshInstance* instance = RowMeshInstance(p, nullptr)) {
        UpdateMeshEdits(p, instance);
    }
    UpdateAssemblyPropertyEdits();
    CLightEmitter* light = RowLight(p);
    if (!light) {
        return;
    }
    // Every light edit and graph button first makes the row's light the selected one.
    CComboBox* type = p->GetComboBox(L"COM_LIGHTTRANSTYPE");
    if (type->SelectionChanged) {
        SelectedLight = light;
        const int32_t t = type->ListBox.SelectedIndex;
        // Only types 0 to 2 are stored; anything else, such as -1 for no selected row, becomes 0.
        light->Type = t >= 0 && t <= 2 ? t : 0;
        light->SetSwitchedOn(1);
        light->UpdateLightSlot();
        light->UpdateLightEmitter(0.0f, 0.0f);
    }
    CEditBox* lifetime = p->GetEditBox(L"EDB_LIFETIME");
    // Leaving the box commits the text just as Enter does. Text that is not a number is read by
    // wcstod as 0, and negative values are raised to 0: "2.5" gives 2.5, "-3" and "abc" give 0.
    if (lifetime->EnterPressed || lifetime->FocusLost) {
        SelectedLight = light;
        const float value = (float)wcstod(lifetime->EditText, nullptr);
        light->Lifetime = value < 0.0f ? 0.0f : value;
    }
    if (p->GetButton(L"BTN_RADIUSGRAPH")->Clicked) {
        SelectedLight = light;
        OpenLightRadiusGraph();
    }
    if (p->GetButton(L"BTN_COLORGRAPH")->Clicked) {
        SelectedLight = light;
        CGuiPanel* at = Panel();
        // Opened directly because the colour curve passes four channel names. The place, length 10
        // and range 0 to 100 match those OpenLightCurve() uses for the other two curves.
        OpenCurveEditor(GetGraphHolder(), &light->ColorGraph, at->Position.x + at->Size.x, at->Position.y, 10.0f, 0.0f,
                        100.0f, COLOUR_NAMES[0], COLOUR_NAMES[1], COLOUR_NAMES[2], COLOUR_NAMES[3], 1);
    }
    if (p->GetButton(L"BTN_POSITIONGRAPH")->Clicked) {
        SelectedLight = light;
        OpenLightPositionGraph();
    }
    if (p->GetButton(L"BTN_SAVELIGHT")->Clicked) {
        SelectedLight = light;
        wChar path[260] = {};
        if (!ChooseEditorSaveFile(L"Save Light Emitter", L"lem\0*.lem\0All Files\0*.*\0\0", L"lem", path, 260)) {
            return;                            // a cancelled dialog ends this frame's input
        }
        if (light->SaveLightEmitterToFile(path)) {
            ReportInfo(L"Light emitter saved <%s>", path);
        } else {
            ReportError(L"Error! The light emitter could not be saved <%s>", path);
        }
    }
    if (p->GetButton(L"BTN_LOADLIGHT")->Clicked) {
        SelectedLight = light;
        wChar path[260] = {};
        // Cancelling returns before any curve is released, so an open curve editor and the light
        // stay as they were.
        if (!ChooseEditorFile(L"Open Light Emitter", L"lem\0*.lem\0All Files\0*.*\0\0", path, 260)) {
            return;
        }
        ForgetGraphHolderCurve(&light->RadiusGraph);   // the reader empties the curves first
        ForgetGraphHolderCurve(&light->PositionGraph);
        ForgetGraphHolderCurve(&light->ColorGraph);
        if (light->LoadLightEmitterFromFile(path)) {
            // The file may change the lifetime and type, so the controls are filled again from the
            // light. After a failed read they keep their earlier contents.
            FillLightControls(p, light);
            ReportInfo(L"Light emitter loaded <%s>", path);
        } else {
            ReportError(L"Error! The light emitter could not be read <%s>", path);
        }
    }
}
