// The assembly editor's property panel: the assembly-wide values filled and edited, the panel
// laid out from the top (the assembly block, the part list, then the selected part's block
// by its kind), the part values filled and their edits applied.

#include "PanelAssemblyParts.h"
#include "PanelMenu.h"
#include "ShadewrightState.h"
#include "QE_Assembly.h"
#include "QE_BeamEmiter.h"
#include "QE_EditorPanelFrame.h"
#include "QE_FlareStack.h"
#include "QE_GUI_CheckBox.h"
#include "QE_GUI_ComboBox.h"
#include "QE_GUI_Controls.h"
#include "QE_GUI_EditBox.h"
#include "QE_GUI_ListBox.h"
#include "QE_GUI_Panel.h"
#include "QE_LightEmitter.h"
#include "QE_ParticleEmiter.h"
#include "QE_StaticMeshList.h"
#include "QE_String.h"

#include <cstdlib>
#include <cwchar>
#include <initializer_list>

namespace {

// Turns the current assembly and the row selected in its part list into a property panel, and
// turns entered text back into assembly data. RefreshAssemblyEditorPropsPanel hides the shared
// part controls, then walks a Pen down the panel, first through the fixed assembly block and then
// through the rows of the selected kind, and sizes the panel to where the Pen stopped.
// UpdateAssemblyPropertyEdits goes the other way: it reads the Enter, toggle and selection flags
// of the controls and writes the assembly. Both find the selected part through
// GetAssemblyPartEntry and check it with ValidEntry before indexing.
const float CAPTION_X = 3.0f;
const float VALUE_X = 82.0f;
const float SECOND_X = 169.0f;
const float BUTTON_X = 256.0f;
const float CHECK_X = 260.0f;
const float ROW = 18.0f;
const float TOP = 24.0f;
const float BELOW_LAST = 8.0f;
const float PANEL_WIDTH = 278.0f;
// An instance keeps its angles in radians while the boxes show degrees. This factor, about
// 57.2958, is applied on display and RADIANS_PER_DEGREE on entry, so a typed 90 is stored as about
// 1.5708 and comes back as 90.0000.
const float DEGREES_PER_RADIAN = 0.31830987f * 180.0f;
const float RADIANS_PER_DEGREE = 3.14159265358979f / 180.0f;

// Controls of the part block (every kind's); each kind shows the ones of its rows.
const wChar* const PART_CONTROLS[] = {
    L"EDB_OBJSORT",          L"COM_OBJSORT",         L"EDB_MATERIALFILE",      L"BTN_MATERIALFILE",
    L"EDB_MODELFILE",        L"BTN_MODELFILE",       L"EDB_CAPTION_ANIMFILE",  L"LSB_ANIMFILE",
    L"EDB_ANIMFILE",         L"BTN_ANIMFILE",        L"EDB_CAPTION_POSITION",  L"EDB_POSITION",
    L"BTN_POSITION_RESET",   L"EDB_CAPTION_ROTATION", L"EDB_ROTATION",         L"BTN_ROTATION_RESET",
    L"EDB_CAPTION_SCALE",    L"EDB_SCALE",           L"EDB_CAPTION_ANGULARSPEED", L"EDB_ANGULARSPEED",
    L"EDB_CAPTION_LOD",      L"LSB_MODELLOD",        L"EDB_CAPTION_LODSTREAMDISTANCE", L"EDB_LODSTREAMDISTANCE",
    L"EDB_CAPTION_LODDISTANCE", L"EDB_LODDISTANCE",  L"EDB_CAPTION_PARTMATRIX", L"EDB_PARTMATRIX",
    L"CHB_PARTMATRIX",       L"EDB_CAPTION_POSITION2", L"EDB_POSITION2",       L"EDB_PARTSORT",
};
// Assembly-wide controls that are filled and edited but not shown.
const wChar* const HIDDEN_CONTROLS[] = {
    L"EDB_CAPTION_MASS", L"EDB_MASS", L"EDB_CAPTION_VISDIST", L"EDB_VISDIST", L"EDB_HITTABLE1", L"EDB_HITTABLE2",
    L"CHB_HITTABLE", L"EDB_CAPTION_SPHEREHITTDIST", L"EDB_SPHEREHITTDIST", L"EDB_CAPTION_MODELHITTDIST",
    L"EDB_MODELHITTDIST", L"BTN_COLMESH",
};

CGuiPanel* Panel()
{
    // The result can be null; the public functions of this file test it before they use any
    // control.
    return EditorPanel(EP_ASSEMBLY);
}

// A control by key, of the kind its prefix names: shown at (x, y) or hidden.
void Place(CGuiPanel* p, const wChar* key, bool shown, float x = 0.0f, float y = 0.0f)
{
    // The first four characters of the key choose the getter, so a key must carry the prefix of
    // its control's type, and a key with another prefix does nothing. The control must exist on
    // the panel, as the pointer is used directly. Hiding leaves the position alone, since a later
    // show sets it anyway.
    const qeFloat2 at(x, y);
    if (wcsncmp(key, L"EDB_", 4) == 0) {
        CEditBox* c = p->GetEditBox(key);
        if (shown) {
            c->SetPosition(at);
        }
        c->SetVisible(shown);
    } else if (wcsncmp(key, L"BTN_", 4) == 0) {
        CButton* c = p->GetButton(key);
        if (shown) {
            c->SetPosition(at);
        }
        c->SetVisible(shown);
    } else if (wcsncmp(key, L"LSB_", 4) == 0) {
        CListBox* c = p->GetListBox(key);
        if (shown) {
            c->SetPosition(at);
        }
        c->SetVisible(shown);
    } else if (wcsncmp(key, L"COM_", 4) == 0) {
        CComboBox* c = p->GetComboBox(key);
        if (shown) {
            c->SetPosition(at);
        }
        c->SetVisible(shown);
    } else if (wcsncmp(key, L"CHB_", 4) == 0) {
        CCheckBox* c = p->GetCheckBox(key);
        if (shown) {
            c->SetPosition(at);
        }
        c->SetVisible(shown);
    }
}

// The layout's pen: rows 18 apart, a list row as high as its list.
struct Pen {
    CGuiPanel* P;
    // Top of the next row to be placed. Row and List both move it on, so the order of the calls is
    // the order of the rows on screen, and its final value gives the panel height.
    float      Y;
    // Each pair is a control key and its x. All controls of one call share the same y, and Y moves
    // on once after them: with Y at 24, two controls land at 24 and the next row starts at 42.
    void Row(std::initializer_list<std::pair<const wChar*, float>> controls)
    {
        for (const auto& c : controls) {
            Place(P, c.first, true, c.second, Y);
        }
        Y += ROW;
    }
    void List(const wChar* key)
    {
        Place(P, key, true, CAPTION_X, Y);
        // The height is read from the list itself, so resizing a list box moves whatever is laid
        // out below it without a change here.
        Y += P->GetListBox(key)->Size.y + 2.0f;
    }
};

void SetText(CGuiPanel* p, const wChar* key, const wChar* format, ...)
{
    // Room for 299 characters and the terminator. The compiler does not check the arguments
    // against the wide format, so each caller has to keep the two in step; floats arrive as
    // doubles, which is what %f expects.
    wChar text[300];
    va_list args;
    va_start(args, format);
    vswprintf(text, 300, format, args);
    va_end(args);
    p->GetEditBox(key)->SetText(text, true);
}

// A replacement format must consume exactly three floating-point values. The bounding box rows
// pass a one-decimal format, so 12.34 appears there as 12.3 and elsewhere as 12.3400.
void ShowVector(CGuiPanel* p, const wChar* key, const qeFloat3& v, const wChar* format = L"%0.4f, %0.4f, %0.4f")
{
    SetText(p, key, format, v.x, v.y, v.z);
}

// Reads three consecutive floats, the form in which an instance's state holds its vectors; the
// factor lets rotation and angular speed be converted to degrees in the same step.
qeFloat3 Vector(const float* v, float factor = 1.0f)
{
    return qeFloat3(v[0] * factor, v[1] * factor, v[2] * factor);
}

void ShowFileName(CGuiPanel* p, const wChar* key, const wChar* path)
{
    // Zeroed first, so the box gets an empty string rather than stray characters if no name is
    // written into the buffer.
    wChar name[MESH_NAME_CAPACITY] = {};
    GetFileNameWithoutExtension(path, name);
    p->GetEditBox(key)->SetText(name, true);
}

// The property panel's mesh look-up: a bad id or an unready mesh is logged with the panel's
// source and its refresh as the caller.
QE_Mesh* MeshOfId(int32_t id)
{
    // A negative id means that there is no mesh and gives null without a look-up or a log entry.
    // The test has to come before the cast, which would turn -1 into 4294967295.
    return id < 0 ? nullptr
                  : GetMeshChecked((uint32_t)id, "Panels\\PanelAssemblyParam", __LINE__, "RefreshAssemblyEditorPropsPanel");
}

float Number(const CEditBox* box)
{
    // wcstod reads the longest number at the start of the text: "12.5 m" gives 12.5, and an empty
    // box or plain words give 0. An edit through here therefore stores 0 for unreadable text
    // instead of keeping the old value.
    return (float)wcstod(box->EditText, nullptr);
}

// The distances of the selected LSB_MODELLOD row: row 0 the part's own, row k LOD k-1.
float* LodDistance(QE_AssemblyMesh* m, int32_t row, bool stream)
{
    // Any row without a matching LOD falls back to the part's own distances, including -1 when
    // nothing is selected. With two LODs, row 2 gives LODs[1] and row 3 the part itself. The
    // result points into the live element, so the refresh reads and the edit code writes through
    // the same function; use it at once and do not keep it while LODs can change.
    if (row <= 0 || (uint32_t)(row - 1) >= m->LODs.ElementNum()) {
        return stream ? &m->StreamDistance : &m->DrawDistance;
    }
    QE_AssemblyMeshLOD* lod = m->LODs[(uint32_t)(row - 1)];
    return stream ? &lod->StreamDistance : &lod->DrawDistance;
}

void LayOutAssemblyBlock(Pen& pen)
{
    CGuiPanel* p = pen.P;
    const float right = PANEL_WIDTH;
    // Nine rows of 18 and two lists follow. Starting from TOP, the part block therefore begins at
    // 24 + 162 + 4 = 190 plus the heights of the two lists, whichever part is selected.
    pen.Row({ { L"EDB_CAPTION_COLISION", CAPTION_X } });
    pen.Row({ { L"EDB_CAPTION_MEHANICSORT", CAPTION_X }, { L"COM_MEHANICSORT", VALUE_X } });
    pen.Row({ { L"EDB_CAPTION_COLLRADIUS", CAPTION_X }, { L"EDB_COLLRADIUS", VALUE_X } });
    pen.Row({ { L"EDB_CAPTION_AABB", CAPTION_X }, { L"EDB_AABBPOS", VALUE_X }, { L"EDB_AABBSIZE", SECOND_X } });
    pen.Row({ { L"EDB_AABBUSE", VALUE_X }, { L"CHB_AABBUSE", CHECK_X } });
    pen.Row({ { L"EDB_CAPTION_COLMESH", CAPTION_X } });
    pen.List(L"LSB_COLLISION");
    pen.Row({ { L"EDB_CAPTION_HITT", CAPTION_X } });
    pen.Row({ { L"EDB_CAPTION_MODELHITT", CAPTION_X }, { L"EDB_MODELHITT", VALUE_X }, { L"BTN_MODELHITT", BUTTON_X } });
    // The two buttons are set from the panel's right edge, at 278 - 43 = 235 and 278 - 27 = 251,
    // so they follow PANEL_WIDTH if it changes.
    pen.Row({ { L"EDB_CAPTION_ELEMENTS", CAPTION_X }, { L"BTN_ADD_ASB_ELEMENT", right - 43.0f },
              { L"BTN_DELETE_ASB_ELEMENT", right - 27.0f } });
    pen.List(L"LSB_ASSEMBLYPARTS");
    for (const wChar* key : HIDDEN_CONTROLS) {
        // Hidden on each layout rather than once, and without moving the pen, so these controls
        // leave no gap between the list and the part block.
        Place(p, key, false);
    }
}

// The part block of the selected row's kind, its values filled.
void LayOutPartBlock(Pen& pen, QE_Assembly* a, const AssemblyPartEntry& e)
{
    // The caller must have passed the entry through ValidEntry: Kind indexes the label table and
    // Index the assembly's containers without a further test in most cases. Some values are filled
    // here and some elsewhere, so a row being placed does not mean its text was written by this
    // function.
    CGuiPanel* p = pen.P;
    const auto caption = [](const wChar* key) { return std::pair<const wChar*, float>(key, CAPTION_X); };
    const auto value = [](const wChar* key) { return std::pair<const wChar*, float>(key, VALUE_X); };
    // Indexed by Kind, so the order has to follow the numeric values of the APK_ constants; a new
    // kind needs its label at the matching place.
    const wChar* const LABELS[] = { L"M_O_D_E_L", L"P_A_R_T_I_C_L_E", L"B_E_A_M", L"D_U_M_M_Y", L"F_L_A_R_E", L"L_I_G_H_T" };
    p->GetEditBox(L"EDB_PARTSORT")->SetText(LABELS[e.Kind], true);
    pen.Row({ caption(L"EDB_PARTSORT") });
    // These helpers capture the pen by reference and add their row at the moment they are called.
    // Several kinds share them, and the order of the calls inside a case decides the order on
    // screen.
    const auto position = [&]() { pen.Row({ caption(L"EDB_CAPTION_POSITION"), value(L"EDB_POSITION") }); };
    const auto position2 = [&]() { pen.Row({ caption(L"EDB_CAPTION_POSITION2"), value(L"EDB_POSITION2") }); };
    const auto lodDistance = [&]() { pen.Row({ caption(L"EDB_CAPTION_LODDISTANCE"), value(L"EDB_LODDISTANCE") }); };
    const auto angular = [&]() { pen.Row({ caption(L"EDB_CAPTION_ANGULARSPEED"), value(L"EDB_ANGULARSPEED") }); };
    const auto partMatrix = [&]() {
        pen.Row({ caption(L"EDB_CAPTION_PARTMATRIX"), value(L"EDB_PARTMATRIX"), { L"CHB_PARTMATRIX", CHECK_X } });
    };
    switch (e.Kind) {
    case APK_MESH: {
        QE_AssemblyMesh* m = a->Meshes[(uint32_t)e.Index];
        // Mesh and instance are looked up apart and tested apart, because either may be missing.
        // The rows below are laid out regardless, and a box keeps its earlier text when its source
        // is null.
        QE_Mesh* mesh = MeshOfId(m->MeshId);
        MeshInstance* instance = m->MeshId < 0 ? nullptr : GetMeshInstance((uint32_t)m->MeshId);
        pen.Row({ caption(L"EDB_OBJSORT"), value(L"COM_OBJSORT") });
        pen.Row({ caption(L"EDB_MATERIALFILE"), { L"BTN_MATERIALFILE", BUTTON_X } });
        pen.Row({ caption(L"EDB_MODELFILE"), { L"BTN_MODELFILE", BUTTON_X } });
        // The caption and the file list take up space only for an instance that has an animation;
        // for the others the position row moves up into their place. The list's contents are
        // filled further down from the mesh, whether or not it is shown.
        if (instance && instance->Animation) {
            pen.Row({ caption(L"EDB_CAPTION_ANIMFILE") });
            pen.List(L"LSB_ANIMFILE");
        }
        pen.Row({ caption(L"EDB_CAPTION_POSITION"), value(L"EDB_POSITION"), { L"BTN_POSITION_RESET", BUTTON_X } });
        pen.Row({ caption(L"EDB_CAPTION_ROTATION"), value(L"EDB_ROTATION"), { L"BTN_ROTATION_RESET", BUTTON_X } });
        pen.Row({ caption(L"EDB_CAPTION_SCALE"), value(L"EDB_SCALE") });
        angular();
        pen.Row({ caption(L"EDB_CAPTION_LOD") });
        pen.List(L"LSB_MODELLOD");
        pen.Row({ caption(L"EDB_CAPTION_LODSTREAMDISTANCE"), value(L"EDB_LODSTREAMDISTANCE") });
        lodDistance();
        if (mesh) {
            ShowFileName(p, L"EDB_MATERIALFILE", mesh->MaterialFileName);
            ShowFileName(p, L"EDB_MODELFILE", mesh->FileName);
            CListBox* files = p->GetListBox(L"LSB_ANIMFILE");
            // Emptied first because this function runs on many refreshes of the same selection;
            // without it the animation names would pile up.
            files->Clear();
            for (int32_t i = 0; i < mesh->AnimationFiles.Size; i++) {
                wChar name[MESH_NAME_CAPACITY] = {};
                GetFileNameWithoutExtension(mesh->AnimationFiles[i].Path, name);
                files->AddRow(name);
            }
        }
        if (instance) {
            // The values come from the instance, not from the assembly element, so the boxes show
            // the state that the edit code for scale and angular speed writes.
            ShowVector(p, L"EDB_POSITION", Vector(instance->State.PositionOffset));
            ShowVector(p, L"EDB_ROTATION", Vector(instance->State.Rotation, DEGREES_PER_RADIAN));
            ShowVector(p, L"EDB_SCALE", Vector(instance->State.Scale));
            ShowVector(p, L"EDB_ANGULARSPEED", Vector(instance->State.AngularVelocity, DEGREES_PER_RADIAN));
        }
        // The row chosen in the levels list decides whose distances the two boxes show. The edit
        // code reads the same row, so a typed value goes to the level that was on display.
        const int32_t lod = p->GetListBox(L"LSB_MODELLOD")->SelectedIndex;
        SetText(p, L"EDB_LODDISTANCE", L"%0.2f", *LodDistance(m, lod, false));
        SetText(p, L"EDB_LODSTREAMDISTANCE", L"%0.2f", *LodDistance(m, lod, true));
        return;
    }
    case APK_PARTICLE: {
        CParticleEmiter* emitter = a->ParticleEmitters[(uint32_t)e.Index];
        partMatrix();
        position();
        lodDistance();
        ShowVector(p, L"EDB_POSITION", emitter->Position);
        SetText(p, L"EDB_LODDISTANCE", L"%0.2f", emitter->DrawDistance);
        // The box reflects whether a parent matrix is attached at all; ticking it later stores the
        // address of the assembly's WorldMatrix, and clearing it stores null.
        p->GetCheckBox(L"CHB_PARTMATRIX")->Checked = emitter->ParentMatrix != nullptr;
        return;
    }
    case APK_LIGHT: {
        CLightEmitter* light = a->LightEmitters[(uint32_t)e.Index];
        position();
        lodDistance();
        // Reverses the hiding done at the start of the refresh. The light's own keys, such as
        // EDB_LIFETIME, are not in PART_CONTROLS, so the loop over that table does not hide them
        // and they depend on this function's false call.
        ShowLightEmitterControls(true);
        pen.Row({ { L"COM_LIGHTTRANSTYPE", VALUE_X } });
        pen.Row({ caption(L"EDB_CAPTION_LIFETIME"), value(L"EDB_LIFETIME") });
        pen.Row({ caption(L"EDB_RADIUSGRAPH"), value(L"BTN_RADIUSGRAPH") });
        pen.Row({ caption(L"EDB_COLORGRAPH"), value(L"BTN_COLORGRAPH") });
        pen.Row({ caption(L"EDB_POSITIONGRAPH"), value(L"BTN_POSITIONGRAPH") });
        pen.Row({ { L"BTN_SAVELIGHT", CAPTION_X }, { L"BTN_LOADLIGHT", 128.0f } });
        ShowVector(p, L"EDB_POSITION", light->Position);
        SetText(p, L"EDB_LODDISTANCE", L"%0.2f", light->DrawDistance);
        return;
    }
    case APK_BEAM:
        partMatrix();
        position();
        position2();
        return;                                // the ends are filled by the part block
    case APK_DUMMY:
        // Rows only: the part matrix, position and angular speed boxes of a dummy get no value in
        // this case.
        partMatrix();
        position();
        angular();
        return;
    case APK_FLARE: {
        position();
        position2();
        pen.Row({ caption(L"EDB_CAPTION_SCALE"), value(L"EDB_SCALE") });
        lodDistance();
        angular();
        // The container holds flare ids, not flares, so the id must be checked before GetFlare is
        // dereferenced. With a stale id the rows stay but the boxes are not rewritten. For this
        // kind the second position box shows the flare's direction, and the scale box a single
        // size instead of three numbers.
        if ((uint32_t)e.Index < a->Flares.ElementNum() && IsFlareId(*a->Flares[(uint32_t)e.Index])) {
            const CFlare* flare = GetFlare(*a->Flares[(uint32_t)e.Index]);
            ShowVector(p, L"EDB_POSITION", flare->LocalPosition);
            ShowVector(p, L"EDB_POSITION2", flare->LocalDirection);
            SetText(p, L"EDB_SCALE", L"%0.4f", flare->Size);
            SetText(p, L"EDB_LODDISTANCE", L"%0.2f", flare->Distance);
        }
        return;
    }
    default:
        return;
    }
}

bool ValidEntry(QE_Assembly* a, const AssemblyPartEntry& e)
{
    // Guards the indexing that follows in both the layout and the edits. The part list is a
    // snapshot taken when its rows were built, so an entry may name an element that the assembly
    // no longer has; such an entry, a null assembly, a negative index or an unknown kind all give
    // false.
    if (!a || e.Index < 0) {
        return false;
    }
    const uint32_t i = (uint32_t)e.Index;
    switch (e.Kind) {
    case APK_MESH: return i < a->Meshes.ElementNum();
    case APK_PARTICLE: return i < a->ParticleEmitters.ElementNum();
    case APK_LIGHT: return i < a->LightEmitters.ElementNum();
    case APK_BEAM: return i < a->BeamEmitters.ElementNum();
    case APK_DUMMY: return i < a->Dummies.ElementNum();
    case APK_FLARE: return i < a->Flares.ElementNum();
    default: return false;
    }
}

} // namespace

void FillAssemblyWideControls()
{
    // Called when the whole panel is rebuilt. RefreshAssemblyEditorPropsPanel does not call it
    // itself, so code that changes these assembly values from outside the panel has to call it to
    // see them in the boxes.
    CGuiPanel* p = Panel();
    QE_Assembly* a = GetEditorState().CurrentAssembly;
    if (!p || !a) {
        return;
    }
    if (QE_Mesh* hit = MeshOfId(a->CollisionMesh)) {
        p->GetEditBox(L"EDB_MODELHITT")->SetText(hit->FileName, true);
        // The hint takes the same unshortened file name as the box, unlike the part rows, which
        // show names without folder and extension. The copy is bounded by the hint's own capacity.
        copywchar(hit->FileName, GUI_HINTKEY_CAPACITY, p->GetEditBox(L"EDB_MODELHITT")->HintKey);
    }
    p->GetCheckBox(L"CHB_HITTABLE")->Checked = a->Hittable != 0;
    SetText(p, L"EDB_SPHEREHITTDIST", L"%0.2f", a->HitSphereDistance);
    SetText(p, L"EDB_MODELHITTDIST", L"%0.2f", a->HitModelDistance);
    SetText(p, L"EDB_COLLRADIUS", L"%0.3f", a->FrustumRadius);
    SetText(p, L"EDB_MASS", L"%0.2f", a->Mass);
    ShowVector(p, L"EDB_AABBPOS", a->AABB.Centre, L"%0.1f, %0.1f, %0.1f");
    ShowVector(p, L"EDB_AABBSIZE", a->AABB.HalfSize, L"%0.1f, %0.1f, %0.1f");
    p->GetCheckBox(L"CHB_AABBUSE")->Checked = a->AABBUse != 0;
    // Mobility is used directly as the row number of the combo box, and an edit stores the row
    // number back. Reordering the entries of that box would change the meaning of saved values.
    p->GetComboBox(L"COM_MEHANICSORT")->SetSelectedIndex(a->Mobility);
}

void RefreshAssemblyEditorPropsPanel(bool forced)
{
    CGuiPanel* p = Panel();
    QE_Assembly* a = GetEditorState().CurrentAssembly;
    if (!p || !a) {
        return;
    }
    CListBox* parts = p->GetListBox(L"LSB_ASSEMBLYPARTS");
    // Must run before the layout: the mesh rows read the selected level from LSB_MODELLOD, and a
    // forced refresh rebuilds that list. Callers that only changed a value pass false and keep the
    // chosen level.
    if (forced) {
        RefreshAssemblyPartBlock();            // the selection's own values, the levels list rebuilt
    }
    Place(p, L"BTN_POSITION_RESET", false);
    Place(p, L"BTN_ROTATION_RESET", false);
    // Everything a part can use is hidden before the new kind shows its own rows. Kinds share
    // controls but not sets of rows, so without this step a switch from a mesh to a beam would
    // leave the mesh's boxes standing over the new layout.
    ShowLightEmitterControls(false);
    for (const wChar* key : PART_CONTROLS) {
        Place(p, key, false);
    }
    Pen pen{ p, TOP };
    LayOutAssemblyBlock(pen);
    // With no row selected the index is out of range and a default entry comes back, which
    // ValidEntry below then has to reject.
    const AssemblyPartEntry e = GetAssemblyPartEntry(parts->SelectedIndex);
    // An assembly without parts drops the editor's current mesh, particle and beam, so that
    // nothing goes on pointing at a removed part; 0xFFFFFFFF is the unset mesh instance. A list
    // with rows but no usable selection leaves them as they are and shows the assembly block
    // alone.
    if (parts->RowCount == 0) {
        EditorState& state = GetEditorState();
        state.SelectedMeshInstance = 0xFFFFFFFFu;
        state.CurrentParticleEmitter = nullptr;
        state.CurrentBeam = nullptr;
    } else if (ValidEntry(a, e)) {
        LayOutPartBlock(pen, a, e);
    }
    // The panel ends 8 below the last row. A dummy adds its label and three rows, 72 in all, so
    // the height is 190 + 72 + 8 = 270 plus the two list heights.
    PlaceEditorPanel(p, PANEL_WIDTH, pen.Y + BELOW_LAST);
    RefreshAssemblyPartEyes();
}

// The assembly-wide boxes and the part values other than the light's, the mesh's position
// and rotation and the beam's ends (PanelAssemblyProps.cpp); once a frame while panel 7 is shown.
void UpdateAssemblyPropertyEdits()
{
    CGuiPanel* p = Panel();
    QE_Assembly* a = GetEditorState().CurrentAssembly;
    if (!p || !a) {
        return;
    }
    if (p->GetComboBox(L"COM_MEHANICSORT")->SelectionChanged) {
        // Taken from the list inside the combo box; the row number is the stored value.
        a->Mobility = p->GetComboBox(L"COM_MEHANICSORT")->ListBox.SelectedIndex;
    }
    // The test reads a flag of the box, so text that is typed but not confirmed with Enter changes
    // nothing.
    const auto entered = [&](const wChar* key) { return p->GetEditBox(key)->EnterPressed; };
    if (entered(L"EDB_COLLRADIUS")) {
        a->FrustumRadius = Number(p->GetEditBox(L"EDB_COLLRADIUS"));
        // Not forced, here and in the other edits, so the levels list and the selection's own
        // values are not rebuilt by a change to one number.
        RefreshAssemblyEditorPropsPanel(false);
        UpdateBoundsAndCollisionDisplay();
    }
    if (entered(L"EDB_MASS")) {
        a->Mass = Number(p->GetEditBox(L"EDB_MASS"));
        RefreshAssemblyEditorPropsPanel(false);
    }
    if (entered(L"EDB_AABBPOS") || entered(L"EDB_AABBSIZE")) {
        // One box is handled per call. If both report Enter, the centre wins and the size is left
        // as it was; the other half of the AABB is carried over from the old one.
        const bool centre = entered(L"EDB_AABBPOS");
        const qeFloat3 v = StringToFloat3(p->GetEditBox(centre ? L"EDB_AABBPOS" : L"EDB_AABBSIZE")->EditText);
        a->AABB = centre ? AABB(v, a->AABB.HalfSize) : AABB(a->AABB.Centre, v);
        RefreshAssemblyEditorPropsPanel(false);
        UpdateBoundsAndCollisionDisplay();
    }
    if (p->GetCheckBox(L"CHB_AABBUSE")->Toggled) {
        // Stored as 1 or 0, matching the test against 0 that fills the check box.
        a->AABBUse = p->GetCheckBox(L"CHB_AABBUSE")->Checked ? 1 : 0;
        UpdateBoundsAndCollisionDisplay();
    }
    if (entered(L"EDB_SPHEREHITTDIST")) {
        a->HitSphereDistance = Number(p->GetEditBox(L"EDB_SPHEREHITTDIST"));
        RefreshAssemblyEditorPropsPanel(false);
    }
    if (entered(L"EDB_MODELHITTDIST")) {
        a->HitModelDistance = Number(p->GetEditBox(L"EDB_MODELHITTDIST"));
        RefreshAssemblyEditorPropsPanel(false);
    }
    if (p->GetCheckBox(L"CHB_HITTABLE")->Toggled) {
        a->Hittable = p->GetCheckBox(L"CHB_HITTABLE")->Checked ? 1 : 0;
    }
    if (p->GetListBox(L"LSB_MODELLOD")->SelectionChanged) {
        // A new level needs its own two distances in the boxes. The refresh must not be forced,
        // since that rebuilds the very list in which the row was just chosen.
        RefreshAssemblyEditorPropsPanel(false);
    }
    // Read after the assembly-wide edits, because those apply even when no part is selected and
    // the function returns below.
    const AssemblyPartEntry e = GetAssemblyPartEntry(p->GetListBox(L"LSB_ASSEMBLYPARTS")->SelectedIndex);
    if (!ValidEntry(a, e)) {
        return;
    }
    switch (e.Kind) {
    case APK_MESH: {
        QE_AssemblyMesh* m = a->Meshes[(uint32_t)e.Index];
        const int32_t lod = p->GetListBox(L"LSB_MODELLOD")->SelectedIndex;
        if (entered(L"EDB_LODDISTANCE")) {
            *LodDistance(m, lod, false) = Number(p->GetEditBox(L"EDB_LODDISTANCE"));
        }
        if (entered(L"EDB_LODSTREAMDISTANCE")) {
            *LodDistance(m, lod, true) = Number(p->GetEditBox(L"EDB_LODSTREAMDISTANCE"));
        }
        MeshInstance* instance = m->MeshId < 0 ? nullptr : GetMeshInstance((uint32_t)m->MeshId);
        if (instance && entered(L"EDB_SCALE")) {
            const qeFloat3 v = StringToFloat3(p->GetEditBox(L"EDB_SCALE")->EditText);
            instance->State.Scale[0] = v.x;
            instance->State.Scale[1] = v.y;
            instance->State.Scale[2] = v.z;
        }
        if (instance && entered(L"EDB_ANGULARSPEED")) {
            const qeFloat3 v = StringToFloat3(p->GetEditBox(L"EDB_ANGULARSPEED")->EditText);
            // Typed in degrees per unit of time and stored in radians: an entry of 180 becomes
            // about 3.1416.
            instance->State.AngularVelocity[0] = v.x * RADIANS_PER_DEGREE;
            instance->State.AngularVelocity[1] = v.y * RADIANS_PER_DEGREE;
            instance->State.AngularVelocity[2] = v.z * RADIANS_PER_DEGREE;
        }
        return;
    }
    case APK_PARTICLE: {
        CParticleEmiter* emitter = a->ParticleEmitters[(uint32_t)e.Index];
        if (entered(L"EDB_POSITION") || entered(L"EDB_LODDISTANCE") || p->GetCheckBox(L"CHB_PARTMATRIX")->Toggled) {
            GetEditorState().CurrentParticleEmitter = emitter;   // a particle edit makes it the selected one
        }
        if (entered(L"EDB_POSITION")) {
            emitter->Position = StringToFloat3(p->GetEditBox(L"EDB_POSITION")->EditText);
        }
        if (entered(L"EDB_LODDISTANCE")) {
            emitter->DrawDistance = Number(p->GetEditBox(L"EDB_LODDISTANCE"));
        }
        if (p->GetCheckBox(L"CHB_PARTMATRIX")->Toggled) {
            // The emitter keeps the address of a member of this assembly, so the link holds only
            // while the assembly stays in place and must be cleared before it is freed.
            emitter->ParentMatrix = p->GetCheckBox(L"CHB_PARTMATRIX")->Checked ? &a->WorldMatrix : nullptr;
        }
        return;
    }
    case APK_LIGHT: {
        CLightEmitter* light = a->LightEmitters[(uint32_t)e.Index];
        if (entered(L"EDB_POSITION")) {
            light->Position = StringToFloat3(p->GetEditBox(L"EDB_POSITION")->EditText);
        }
        if (entered(L"EDB_LODDISTANCE")) {
            const float d = Number(p->GetEditBox(L"EDB_LODDISTANCE"));
            // A light's distance never drops below 1 through a typed number: 0.5 becomes 1, and so
            // does unreadable text, which Number turns into 0. Particles and flares take the typed
            // value without a lower limit.
            light->DrawDistance = d < 1.0f ? 1.0f : d;
        }
        return;
    }
    case APK_FLARE:
        // Of the flare's rows, the draw distance is the one applied here. The id is tested at the
        // time of the edit, because the flare may have gone since the row was laid out.
        if (entered(L"EDB_LODDISTANCE") && IsFlareId(*a->Flares[(uint32_t)e.Index])) {
            GetFlare(*a->Flares[(uint32_t)e.Index])->Distance = Number(p->GetEditBox(L"EDB_LODDISTANCE"));
        }
        return;
    case APK_BEAM: {
        CBeamEntity* beam = a->BeamEmitters[(uint32_t)e.Index];
        if (entered(L"EDB_POSITION") || entered(L"EDB_POSITION2")) {
            // Set before the ends are written, and also when just one end was entered, so other
            // code that works on CurrentBeam sees the beam being edited.
            GetEditorState().CurrentBeam = beam;   // a beam edit makes it the selected one
        }
        if (entered(L"EDB_POSITION")) {
            beam->PositionStart = StringToFloat3(p->GetEditBox(L"EDB_POSITION")->EditText);
        }
        if (entered(L"EDB_POSITION2")) {
            beam->PositionEnd = StringToFloat3(p->GetEditBox(L"EDB_POSITION2")->EditText);
        }
        return;
    }
    // Dummies end up here: their rows are shown, but this function applies none of their boxes.
    default:
        return;
    }
}
