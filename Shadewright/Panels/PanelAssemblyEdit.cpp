// The assembly editor's operations on parts: menus, adding, cloning, deleting, levels of
// detail, collision meshes, the hit model, model and material replacement, the eye column
// and the double-click into a part's own editor.

#include "PanelAssemblyEdit.h"
#include "PanelAssemblyParts.h"
#include "PanelGraphHolder.h"
#include "PanelMenu.h"
#include "PanelMenuFiles.h"
#include "PanelPopups.h"
#include "PanelStandIns.h"
#include "EditorMessageLine.h"
#include "ShadewrightDialogs.h"
#include "ShadewrightImportFbx.h"
#include "ShadewrightState.h"
#include "QE_Assembly.h"
#include "QE_BeamEmiter.h"
#include "QE_FileIO.h"
#include "QE_FlareStack.h"
#include "QE_GUI_Controls.h"
#include "QE_GUI_EditBox.h"
#include "QE_GUI_ListBox.h"
#include "QE_GUI_Panel.h"
#include "QE_GUI_TextOverlay.h"
#include "QE_Input.h"
#include "QE_LightEmitter.h"
#include "QE_Log.h"
#include "QE_MaterialList.h"
#include "QE_MaterialWriter.h"
#include "QE_MeshWriters.h"
#include "QE_ParticleEmiter.h"
#include "QE_StaticMeshList.h"
#include "QE_String.h"
#include "QE_Windows.h"

#include <cstring>
#include <cwchar>
#include <string>

namespace {

// Context of the last menu opened. RunMenuResults needs it to turn the popup's chosen number back
// into an entry name, so it has to stay unchanged while the menu is open.
int32_t       MenuContext = AMC_ADD;
bool          MenuOpen = false;            // the command menu was opened by this panel
bool          DeleteAsked = false;         // the delete confirmation was opened by this panel
// Time in microseconds and row of the previous left click in the part list; a time of 0 means that
// no first click is waiting for its second.
int64_t       LastRowClick = 0;
int32_t       LastClickedRow = -1;
// Borrowed, not owned: the instance belongs to the mesh list. It has to be dropped before its mesh
// is released, and null means that no collision mesh is selected.
MeshInstance* SelectedCollision = nullptr;

// File dialog filters in the Windows form: pairs of label and pattern, each closed by a zero, with
// one more zero after the last pair.
const wChar* const MDL_FILTER = L"mdl\0*.mdl\0All Files\0*.*\0\0";
const wChar* const FBX_FILTER = L"fbx\0*.fbx\0All Files\0*.*\0\0";
const wChar* const MTR_FILTER = L"mtr\0*.mtr\0All Files\0*.*\0\0";
const int32_t      PATH_CAPACITY = 260;

CGuiPanel* Panel()
{
    return EditorPanel(EP_ASSEMBLY);
}

// The format takes exactly one wide string. It is used twice with the same argument, once for the
// line on screen and once for the log.
void ReportError(const wChar* format, const wChar* text)
{
    EnsureEditorErrorLine();
    EditorErrorLine->Print(format, text);
    LogMessage(format, text);
}

// The sign is tested before the cast, since -1 cast to unsigned would be 4294967295. With a count
// of 3, the indexes 0 to 2 pass and 3 fails.
bool ValidIndex(uint32_t count, int32_t index)
{
    return index >= 0 && (uint32_t)index < count;
}

// Negative ids stand for "no mesh" in the parts, so they are answered here with null and are not
// looked up.
MeshInstance* InstanceOf(int32_t id)
{
    return id < 0 ? nullptr : GetMeshInstance((uint32_t)id);
}

// Goes from the instance id to its slot and from there to the mesh record. Two ids may lead to the
// same record, which CopyMaterialToAssemblyLod has to test for.
QE_Mesh* MeshRecordOf(int32_t id)
{
    return id < 0 ? nullptr : GetMeshById(GetMeshIdSlot((uint32_t)id));
}

// A mesh made from a file with its instance reset; -1 when no mesh could be made.
int32_t NewResetMesh(const wChar* path, bool angularSpeed)
{
    const uint32_t id = CreateMesh(path, false, false, 0, nullptr, nullptr, nullptr);
    QE_Mesh* mesh = id == 0xFFFFFFFFu ? nullptr : MeshRecordOf((int32_t)id);
    // Two failures end here: no id at all, and an id whose model failed to load. The second still
    // holds a mesh that must be given back.
    if (!mesh || mesh->LoadFailed) {
        if (mesh) {
            ReleaseMesh(id);                   // no part is left on a model that was not read
        }
        LogMessage(L"Error! The model could not be made <%s>", path ? path : L"");
        return -1;
    }
    ResetAssemblyInstance(InstanceOf((int32_t)id), angularSpeed);
    return (int32_t)id;
}

// A hidden collision-class mesh from a model file (a collision mesh or the hit model).
int32_t NewCollisionClassMesh(const wChar* path)
{
    const int32_t id = NewResetMesh(path, false);
    if (id < 0) {
        return -1;
    }
    // The class is written to the mesh record, while the visibility below belongs to this one
    // instance.
    MeshRecordOf(id)->RenderClass = MESH_CLASS_COLLISION;
    InstanceOf(id)->State.Visible = 0;     // drawn only by the view options
    return id;
}

// Gives back the meshes of the levels and then the part's own, skipping negative ids. The element
// still holds the old ids afterwards, so the caller must delete it next, as DeleteAssemblyPart
// does.
void ReleaseElementMeshes(QE_AssemblyMesh* element)
{
    for (uint32_t k = 0; k < element->LODs.ElementNum(); k++) {
        if (element->LODs[k]->MeshId >= 0) {
            ReleaseMesh((uint32_t)element->LODs[k]->MeshId);
        }
    }
    if (element->MeshId >= 0) {
        ReleaseMesh((uint32_t)element->MeshId);
    }
}

// The curves of an effect that the curve editor may hold.
void ForgetParticleCurves(CParticleEmiter* p)
{
    ForgetGraphHolderCurve(&p->SizeCurve);
    ForgetGraphHolderCurve(&p->ColorCurve);
}

// Has to run while the beam is alive, because the curves are handed over by their addresses inside
// it.
void ForgetBeamCurves(CBeamEntity* b)
{
    ForgetGraphHolderCurve(&b->StartColor);
    ForgetGraphHolderCurve(&b->EndColor);
    ForgetGraphHolderCurve(&b->Size);
}

bool EndsWithNoCase(const wChar* text, const wChar* tail)
{
    const size_t n = wcslen(text), m = wcslen(tail);
    // The length test comes first, or the start of the comparison would lie before the text. For
    // "Body.FBX" and "fbx", 8 - 3 = 5, so the last three letters are compared without regard to
    // case.
    return n >= m && _wcsicmp(text + n - m, tail) == 0;
}

// The path with its extension (after the last dot of the file name) replaced, or added.
std::wstring WithExtension(const wChar* path, const wChar* extension)
{
    std::wstring p(path);
    const size_t slash = p.find_last_of(L"\\/");
    const size_t dot = p.find_last_of(L'.');
    // A dot counts only behind the last slash. "parts\body.fbx" becomes "parts\body.mtr", while
    // "parts.v2\body" has its dot in the folder name, keeps it, and becomes "parts.v2\body.mtr".
    if (dot != std::wstring::npos && (slash == std::wstring::npos || dot > slash)) {
        p.erase(dot);
    }
    return p + L"." + extension;
}

// A model file of the current binary form ("bin" and three digits in UTF-16), which
// takes its materials from the mesh's material file.
bool IsBinaryModel(const wChar* path)
{
    QE_FileIO file;
    // A file that cannot be opened is answered like one that is not binary.
    if (file.OpenFile(path, L"rb") != 0) {
        return false;
    }
    uint8_t tag[6] = {};
    const bool read = file.ReadBytes(tag, 6);
    file.CloseFile();
    // The test covers the three letters, two bytes each with the low byte first; the digits behind
    // them are not examined. A file shorter than six bytes fails through the read result.
    return read && tag[0] == 'b' && tag[1] == 0 && tag[2] == 'i' && tag[3] == 0 && tag[4] == 'n' && tag[5] == 0;
}

// Uses the panel without a null test, so the callers must know that panel 7 exists;
// UpdateAssemblyPartOperations checks this once for its steps.
CListBox* PartList()
{
    return Panel()->GetListBox(L"LSB_ASSEMBLYPARTS");
}

// Turns the selected row into a kind and an index within that kind's own stack, which is the pair
// the part operations take.
AssemblyPartEntry SelectedEntry()
{
    return GetAssemblyPartEntry(PartList()->SelectedIndex);
}

// The selected LOD row of LSB_MODELLOD as a level index (-1 for "Default" or none).
int32_t SelectedLod()
{
    // Row 0 is "Default", so row 2 means level 1. Row 0 gives -1, which ValidIndex refuses, and so
    // the part's own mesh is not mistaken for a level.
    return Panel()->GetListBox(L"LSB_MODELLOD")->SelectedIndex - 1;
}

void RebuildList(bool resetSelection)
{
    ShowAssemblyEditorPropsPanel(resetSelection);
}

// After a delete: row 0 selected and a refresh asked for.
void RebuildAfterDelete()
{
    // The entry is removed while SelectedIndex still names the deleted row; the rebuild that
    // follows resets the selection.
    RemoveAssemblyPartEntry(PartList()->SelectedIndex);
    RebuildList(true);
    PartList()->SetSelectedIndex(0);
    // Raised by hand, so that code watching this flag handles row 0 like a row newly chosen by the
    // user.
    PartList()->SelectionChanged = true;
}

void OpenMenu(int32_t context)
{
    // Entries that the context does not fill stay null, and the first six are handed to the popup
    // as they are.
    const wChar* e[8] = {};
    bool blendShapes = false;
    QE_Assembly* a = GetEditorState().CurrentAssembly;
    if (context == AMC_MESH_ROW && a && a->Meshes.ElementNum() > 0) {
        // The first mesh part of the assembly decides whether the blend-shape entry is offered:
        // its instance must exist and carry an animation.
        MeshInstance* first = InstanceOf(a->Meshes[0]->MeshId);
        blendShapes = first && first->Animation;
    }
    AssemblyMenuEntries(context, blendShapes, e);
    MenuContext = context;
    // Marks the coming popup answer as wanted by this panel; RunMenuResults ignores choices while
    // it is false.
    MenuOpen = true;
    ShowPopupMenu(Panel(), e[0], e[1], e[2], e[3], e[4], e[5]);
}

// The context is set back to AMC_ADD on purpose. RunMenuResults refuses to delete a part under
// AMC_LOD_BELOW, so a context left over from an earlier LOD menu would swallow the confirmation.
void AskDelete()
{
    MenuContext = AMC_ADD;
    DeleteAsked = true;
    ShowDeleteMenu();
}

// False means that no file was chosen; the callers then leave at once and pass that on as the end
// of the frame's input.
bool AskFile(const wChar* title, const wChar* filter, wChar* path)
{
    return ChooseEditorFile(title, filter, path, PATH_CAPACITY) != 0;
}

} // namespace

// Accepts null, so the result of InstanceOf can be passed straight in. The angular velocity is
// cleared only on request: the callers ask for it with visible models and levels, and not with
// collision-class meshes.
void ResetAssemblyInstance(MeshInstance* instance, bool angularSpeed)
{
    if (!instance) {
        return;
    }
    MeshInstanceState& s = instance->State;
    memset(s.PositionOffset, 0, sizeof(s.PositionOffset));
    memset(s.WorldPosition, 0, sizeof(s.WorldPosition));
    memset(s.Rotation, 0, sizeof(s.Rotation));
    for (float& v : s.Scale) {
        // Scale is reset to one and not to zero like the other fields, since a zero scale would
        // shrink the model to a point.
        v = 1.0f;
    }
    s.FixedMatrix = 0;
    if (angularSpeed) {
        memset(s.AngularVelocity, 0, sizeof(s.AngularVelocity));
    }
}

// Adding ---------------------------------------------------------------------------------

int32_t AddAssemblyBoxMesh(QE_Assembly* a)
{
    if (!a) {
        return -1;
    }
    // The mesh is made before the part, so a model that cannot be read adds no element to the
    // assembly.
    const int32_t id = NewResetMesh(ASSEMBLY_BOX_MODEL, true);
    if (id < 0) {
        return -1;
    }
    QE_AssemblyMesh* element = a->Meshes.AddNew();
    element->MeshId = id;
    element->Instanced = 0;
    // The new part is the last one, so its index is the count less one. The other adding functions
    // answer in the same way, with -1 for failure.
    return (int32_t)a->Meshes.ElementNum() - 1;
}

int32_t AddAssemblyParticle(QE_Assembly* a)
{
    if (!a) {
        return -1;
    }
    CParticleEmiter* p = a->ParticleEmitters.AddNew();
    // The second flag is the one DeleteAssemblyPart raises when an effect is released, so a new
    // effect has to start with it at 0.
    const uint8_t live[4] = { 0, 0, 1, 1 };
    memcpy(p->RunFlags, live, sizeof(live));
    p->Position = qeFloat3(0.0f, 0.0f, 0.0f);
    p->Patches.AddValue(0);
    p->SizeCurve.AddPoint(0.0f, qeFloat2(1.0f, 1.0f));
    // The fourth component goes from 0 to 1 at time 2 and back to 0 at time 4, which makes the
    // effect fade in and out. The last key falls together with the LifeTime of 4 set below; a
    // change of one calls for a change of the other.
    p->ColorCurve.AddPoint(0.0f, qeFloat4(1.0f, 1.0f, 1.0f, 0.0f));
    p->ColorCurve.AddPoint(2.0f, qeFloat4(1.0f, 1.0f, 1.0f, 1.0f));
    p->ColorCurve.AddPoint(4.0f, qeFloat4(1.0f, 1.0f, 1.0f, 0.0f));
    p->EmissionTime = 4.0f;
    p->EmissionCount = 1;
    p->LifeTime = 4.0f;
    // Points into the assembly and is not a copy, so the effect follows the assembly's movement.
    // The pointer holds as long as the assembly stays alive.
    p->ParentMatrix = &a->WorldMatrix;
    return (int32_t)a->ParticleEmitters.ElementNum() - 1;
}

int32_t AddAssemblyBeam(QE_Assembly* a)
{
    if (!a) {
        return -1;
    }
    CBeamEntity* b = a->BeamEmitters.AddNew();
    const uint8_t live[4] = { 0, 0, 1, 1 };
    memcpy(b->RunFlags, live, sizeof(live));
    b->PositionStart = qeFloat3(0.0f, 0.0f, 0.0f);
    // The ends lie five units apart along y, because a beam with equal ends would have no length
    // to be seen.
    b->PositionEnd = qeFloat3(0.0f, 5.0f, 0.0f);
    b->Patch.AddValue(3);
    // One key per curve gives the beam a constant colour at both ends and a constant size until
    // more keys are added.
    b->StartColor.AddPoint(0.0f, qeFloat4(1.0f, 1.0f, 1.0f, 1.0f));
    b->EndColor.AddPoint(0.0f, qeFloat4(1.0f, 1.0f, 1.0f, 1.0f));
    b->Size.AddPoint(0.0f, 1.0f);
    b->EmissionTime = 1.0f;
    b->EmissionCount = 1;
    b->LifeTime = ASSEMBLY_NEW_BEAM_LIFETIME;
    b->Reserved = 0;
    return (int32_t)a->BeamEmitters.ElementNum() - 1;
}

int32_t AddAssemblyLight(QE_Assembly* a)
{
    if (!a) {
        return -1;
    }
    CLightEmitter* light = a->LightEmitters.AddNew();
    // A default file that cannot be read is logged, but the light stays in the assembly and its
    // index is returned like that of a loaded one.
    if (!light->LoadLightEmitterFromFile(ASSEMBLY_DEFAULT_LIGHT)) {
        LogMessage(L"Error! The default light emitter could not be read <%s>", ASSEMBLY_DEFAULT_LIGHT);
    }
    return (int32_t)a->LightEmitters.ElementNum() - 1;
}

int32_t AddAssemblyFbxModel(QE_Assembly* a, const wChar* path, int32_t mode)
{
    if (!a) {
        return -1;
    }
    // The element has to exist before the import, because the importer writes the mesh id into it.
    QE_AssemblyMesh* element = a->Meshes.AddNew();
    element->Instanced = 0;
    // Both signs of failure are tested: no mesh returned, or a mesh id still negative in the
    // element.
    if (!Shadewright_ImportModel_FBX(path, 0, mode, element, false, false, false) || element->MeshId < 0) {
        a->Meshes.DeleteElementOrder(a->Meshes.ElementNum() - 1);   // no empty part is left behind
        ReportError(L"Error! No model was imported from <%s>", path);
        return -1;
    }
    return (int32_t)a->Meshes.ElementNum() - 1;
}

// Cloning and deleting ---------------------------------------------------------------------

int32_t CloneAssemblyPart(QE_Assembly* a, int32_t kind, int32_t index)
{
    if (!a) {
        return -1;
    }
    switch (kind) {
    case APK_MESH: {
        if (!ValidIndex(a->Meshes.ElementNum(), index)) {
            return -1;
        }
        const QE_AssemblyMesh* source = a->Meshes[(uint32_t)index];
        // The copy goes to the end of the stack, so the indexes of the existing parts remain
        // valid.
        QE_AssemblyMesh* copy = a->Meshes.AddNew();
        CopyAssemblyMesh(copy, source);
        copy->Instanced = 0;
        return (int32_t)a->Meshes.ElementNum() - 1;
    }
    case APK_PARTICLE: {
        if (!ValidIndex(a->ParticleEmitters.ElementNum(), index)) {
            return -1;
        }
        const CParticleEmiter* source = a->ParticleEmitters[(uint32_t)index];
        CParticleEmiter* copy = a->ParticleEmitters.AddNew();
        copy->CopyEmiter(*source);
        // A source bound to a matrix gives a copy bound to this assembly's own matrix; a source
        // without one gives a copy without one.
        copy->ParentMatrix = source->ParentMatrix ? &a->WorldMatrix : nullptr;
        const uint8_t live[4] = { 0, 0, 1, 1 };
        // Written after the copy, so that the clone starts with the flags of a new effect,
        // whatever state the source was in.
        memcpy(copy->RunFlags, live, sizeof(live));
        return (int32_t)a->ParticleEmitters.ElementNum() - 1;
    }
    case APK_LIGHT: {
        if (!ValidIndex(a->LightEmitters.ElementNum(), index)) {
            return -1;
        }
        const CLightEmitter* source = a->LightEmitters[(uint32_t)index];
        CLightEmitter* copy = a->LightEmitters.AddNew();
        copy->CopyLightEmitter(*source);
        // These three fields are set after CopyLightEmitter, so their values hold whatever that
        // call did with them. A draw distance below the minimum is raised to it, and a larger one
        // is kept.
        copy->ParentMatrix = source->ParentMatrix;
        copy->Position = source->Position;
        copy->DrawDistance = source->DrawDistance < ASSEMBLY_MIN_LIGHT_DISTANCE ? ASSEMBLY_MIN_LIGHT_DISTANCE
                                                                                 : source->DrawDistance;
        return (int32_t)a->LightEmitters.ElementNum() - 1;
    }
    // Beams, dummies and flares end here and are not cloned.
    default:
        return -1;
    }
}

// Each branch follows one order: let the editor go of the part, release what the part holds, and
// delete the element last, because the steps before it still read it. Indexes taken earlier may
// name another part afterwards, so the caller has to rebuild the list.
bool DeleteAssemblyPart(QE_Assembly* a, int32_t kind, int32_t index)
{
    if (!a) {
        return false;
    }
    EditorState& state = GetEditorState();
    switch (kind) {
    case APK_MESH:
        if (!ValidIndex(a->Meshes.ElementNum(), index)) {
            return false;
        }
        // The ids are stored in the element, so the meshes must be released before the element is
        // deleted, or nothing would be left to name them.
        ReleaseElementMeshes(a->Meshes[(uint32_t)index]);
        a->Meshes.DeleteElementOrder((uint32_t)index);
        // Dropped whichever mesh part was deleted, not just when the deleted one was selected.
        state.SelectedMeshInstance = 0xFFFFFFFFu;
        return true;
    case APK_PARTICLE: {
        if (!ValidIndex(a->ParticleEmitters.ElementNum(), index)) {
            return false;
        }
        CParticleEmiter* p = a->ParticleEmitters[(uint32_t)index];
        p->RunFlags[1] = 1;                    // being released
        ForgetParticleCurves(p);
        p->Release();
        // Compared while the effect still exists; after the deletion the editor state would hold
        // an address that no longer belongs to an effect.
        if (state.CurrentParticleEmitter == p) {
            state.CurrentParticleEmitter = nullptr;
        }
        a->ParticleEmitters.DeleteElementOrder((uint32_t)index);
        return true;
    }
    case APK_LIGHT: {
        if (!ValidIndex(a->LightEmitters.ElementNum(), index)) {
            return false;
        }
        CLightEmitter* light = a->LightEmitters[(uint32_t)index];
        // Comes before the release, so that the editor no longer refers to this light when its
        // contents go.
        ForgetAssemblyLight(light);
        light->ReleaseLightEmitter();
        a->LightEmitters.DeleteElementOrder((uint32_t)index);
        return true;
    }
    case APK_BEAM: {
        if (!ValidIndex(a->BeamEmitters.ElementNum(), index)) {
            return false;
        }
        CBeamEntity* b = a->BeamEmitters[(uint32_t)index];
        b->RunFlags[BEAM_FLAG_STOPPED] = 1;    // being released
        ForgetBeamCurves(b);
        b->ReleaseBeamEntity();
        // Other beams may stay current: the pointer is cleared only when it names this one.
        if (state.CurrentBeam == b) {
            state.CurrentBeam = nullptr;
        }
        a->BeamEmitters.DeleteElementOrder((uint32_t)index);
        return true;
    }
    default:
        return false;                          // dummies and flares stay
    }
}

// Saving a mesh part ------------------------------------------------------------------------

bool SaveAssemblyMeshAsStatic(QE_Assembly* a, int32_t element, const wChar* path)
{
    if (!a || !path || !path[0] || !ValidIndex(a->Meshes.ElementNum(), element)) {
        return false;
    }
    // Saves the part's own mesh; its levels of detail are not written.
    QE_Mesh* mesh = MeshRecordOf(a->Meshes[(uint32_t)element]->MeshId);
    if (!mesh) {
        LogMessage(L"Error! SaveStaicMesh: the part has no mesh <%s>", path);
        return false;
    }
    // The material file takes the extension ".mtr" whatever the model's extension was.
    const std::wstring materials = WithExtension(path, L"mtr");
    if (!mesh->SaveMeshToFileTxt(path, 4)) {
        ReportError(L"Error! SaveStaicMesh: the model could not be written <%s>", path);
        return false;
    }
    // The result 2 is treated as a failed write, and other results pass. The model file already
    // stands on disk at this point and is not taken back.
    if (SaveMeshMtrToFile(mesh, materials.c_str()) == 2) {
        ReportError(L"Error! SaveStaicMesh: the material file could not be written <%s>", materials.c_str());
        return false;
    }
    // The mesh takes over the new names when both files have been written, so a failed save leaves
    // it tied to its old ones.
    copywchar(path, MESH_NAME_CAPACITY, mesh->FileName);
    copywchar(materials.c_str(), MESH_NAME_CAPACITY, mesh->MaterialFileName);
    return true;
}

// Levels of detail ----------------------------------------------------------------------------

int32_t AddAssemblyLod(QE_Assembly* a, int32_t element, const wChar* path)
{
    if (!a || !ValidIndex(a->Meshes.ElementNum(), element)) {
        return -1;
    }
    // Read before the part is touched, so a level that cannot be loaded leaves LODs unchanged.
    const int32_t id = NewResetMesh(path, true);
    if (id < 0) {
        return -1;
    }
    MeshInstance* instance = InstanceOf(id);
    // Set by hand, so the new level starts out shown and in view, whatever the part's own mesh is
    // set to.
    instance->State.Visible = 1;
    instance->State.InView = 1;
    QE_AssemblyMeshLOD* lod = a->Meshes[(uint32_t)element]->LODs.AddNew();
    lod->MeshId = id;
    // Levels start with the same default distances, so a second one added has the distances of the
    // first until they are edited.
    lod->DrawDistance = ASSEMBLY_NEW_LOD_DISTANCE;
    lod->StreamDistance = ASSEMBLY_NEW_LOD_STREAM_DISTANCE;
    return (int32_t)a->Meshes[(uint32_t)element]->LODs.ElementNum() - 1;
}

bool DeleteAssemblyLod(QE_Assembly* a, int32_t element, int32_t lod)
{
    if (!a || !ValidIndex(a->Meshes.ElementNum(), element)) {
        return false;
    }
    QE_AssemblyMesh* m = a->Meshes[(uint32_t)element];
    if (!ValidIndex(m->LODs.ElementNum(), lod)) {
        return false;
    }
    // The id is read and its mesh released before the level is deleted, as the level is what holds
    // the id. A level without a mesh is simply removed.
    if (m->LODs[(uint32_t)lod]->MeshId >= 0) {
        ReleaseMesh((uint32_t)m->LODs[(uint32_t)lod]->MeshId);
    }
    m->LODs.DeleteElementOrder((uint32_t)lod);
    return true;
}

bool CopyMaterialToAssemblyLod(QE_Assembly* a, int32_t element, int32_t lod)
{
    if (!a || !ValidIndex(a->Meshes.ElementNum(), element) ||
        !ValidIndex(a->Meshes[(uint32_t)element]->LODs.ElementNum(), lod)) {
        return false;
    }
    QE_AssemblyMesh* m = a->Meshes[(uint32_t)element];
    QE_Mesh* part = MeshRecordOf(m->MeshId);
    QE_Mesh* level = MeshRecordOf(m->LODs[(uint32_t)lod]->MeshId);
    // A shared record has to be refused: the loop below releases the level's materials, and these
    // would then be the very ones to copy from.
    if (!part || !level || part == level) {
        LogMessage(L"Error! CopyMaterial: the part or its level has no mesh of its own");
        return false;
    }
    for (uint32_t i = 0; i < level->MeshMaterials.ElementNum(); i++) {
        ReleaseMaterial(*level->MeshMaterials[i]);
    }
    level->MeshMaterials.DeleteAllPointers();
    for (uint32_t i = 0; i < part->MeshMaterials.ElementNum(); i++) {
        // Each material is copied into a newly allocated one. Handing over the part's ids would
        // leave two meshes owning the same materials, and releasing one mesh would take them from
        // the other.
        const uint32_t copy = AllocateMaterial();
        CopyMaterial(*part->MeshMaterials[i], copy);
        level->MeshMaterials.AddValue(copy);
    }
    // The level's file keeps its form: a text model holds its materials and is written
    // again; a binary model takes them from its material file, which is written instead
    // (beside the model when the level names none).
    if (!IsBinaryModel(level->FileName)) {
        // A failed write returns false, but the level in memory keeps the new materials, since
        // they were replaced before.
        if (!level->SaveMeshToFileTxt(level->FileName, -1)) {
            ReportError(L"Error! CopyMaterial: the level's model could not be written <%s>", level->FileName);
            return false;
        }
        return true;
    }
    // A level "far.mdl" that names no material file gets "far.mtr" in the same folder.
    const std::wstring materials = level->MaterialFileName[0] ? std::wstring(level->MaterialFileName)
                                                              : WithExtension(level->FileName, L"mtr");
    if (SaveMeshMtrToFile(level, materials.c_str()) == 2) {
        ReportError(L"Error! CopyMaterial: the level's material file could not be written <%s>", materials.c_str());
        return false;
    }
    // Stored after the successful write, so a level that named no material file before now refers
    // to the one beside it.
    copywchar(materials.c_str(), MESH_NAME_CAPACITY, level->MaterialFileName);
    return true;
}

// Collision meshes ------------------------------------------------------------------------------

int32_t AddAssemblyCollisionMesh(QE_Assembly* a, const wChar* path)
{
    if (!a) {
        return -1;
    }
    const int32_t id = NewCollisionClassMesh(path);
    if (id < 0) {
        return -1;
    }
    // The list stores the bare mesh id and not an element with settings, and the position returned
    // is the row number in the collision lists.
    a->CollisionMeshes.AddValue(id);
    return (int32_t)a->CollisionMeshes.ElementNum() - 1;
}

bool DeleteAssemblyCollisionMesh(QE_Assembly* a, int32_t position)
{
    if (!a || !ValidIndex(a->CollisionMeshes.ElementNum(), position)) {
        return false;
    }
    const int32_t id = *a->CollisionMeshes[(uint32_t)position];
    // Compared while the id can still be looked up; after the release the pointer would name an
    // instance that is gone.
    if (InstanceOf(id) == SelectedCollision) {
        SelectedCollision = nullptr;
    }
    if (id >= 0) {
        ReleaseMesh((uint32_t)id);
    }
    a->CollisionMeshes.DeletePointer(position);   // the last takes its place
    return true;
}

bool AddAllAssemblyCollisionMeshes(QE_Assembly* a, const wChar* fbxPath)
{
    if (!a) {
        return false;
    }
    // The importer's own result is not used. Success means that the list has grown: from 3 to 5
    // entries is true, while 3 before and after is false.
    const uint32_t before = a->CollisionMeshes.ElementNum();
    Shadewright_ImportModel_FBX(fbxPath, 0, 0, nullptr, true, true, false);
    return a->CollisionMeshes.ElementNum() > before;
}

void RefreshCollisionList()
{
    CGuiPanel* p = Panel();
    QE_Assembly* a = GetEditorState().CurrentAssembly;
    if (!p) {
        return;
    }
    CListBox* list = p->GetListBox(L"LSB_COLLISION");
    list->Clear();
    SelectedCollision = nullptr;
    const uint32_t slots = GetStaticMeshList()->Slots.ElementNum();
    // Without a current assembly the loop does not run and the list simply stays empty. Otherwise
    // one row is added per id, so row numbers and positions in CollisionMeshes agree.
    for (uint32_t i = 0; a && i < a->CollisionMeshes.ElementNum(); i++) {
        const int32_t id = *a->CollisionMeshes[i];
        const uint16_t slot = GetMeshIdSlot((uint32_t)id);
        wChar name[MESH_NAME_CAPACITY] = {};
        if (id < 0 || slot >= slots) {
            LogMessage(L"Error! GetMeshById Mesh: %d %d", (int)slot, (int)slots);   // listed unnamed: rows stay aligned
        } else if (QE_Mesh* mesh = GetMeshById(slot)) {
            GetFileNameWithoutExtension(mesh->FileName, name);
        }
        list->AddRow(name);
    }
    if (list->RowCount > 0) {
        list->SetSelectedIndex(0);
        // Set directly along with row 0, so the selection is right at once and does not wait for
        // the list to report a change. A row can exist only if the assembly has a collision mesh,
        // which makes element 0 valid here.
        SelectedCollision = InstanceOf(*a->CollisionMeshes[0]);
    }
}

// May be null, and the pointer holds only until the list is refreshed or the mesh deleted, so it
// should be asked for when needed and not stored.
MeshInstance* GetSelectedCollisionInstance()
{
    return SelectedCollision;
}

// The hit model -----------------------------------------------------------------------------------

bool SetAssemblyHitModel(QE_Assembly* a, const wChar* path)
{
    if (!a || !path) {
        return false;
    }
    std::wstring model(path);
    // An .fbx is first converted to an .mdl of the same name beside it, and that file is then
    // loaded like any other model. An .mdl already standing there is not overwritten; the call
    // gives up.
    if (EndsWithNoCase(path, L"fbx")) {
        model = WithExtension(path, L"mdl");
        if (FileExists(model.c_str())) {
            ReportError(L"Error! The hit model is not converted: a file stands at <%s>", model.c_str());
            return false;
        }
        QE_Mesh* imported = Shadewright_ImportModel_FBX(path, 0, 0, nullptr, false, false, false);
        if (!imported) {
            ReportError(L"Error! No hit model was imported from <%s>", path);
            return false;
        }
        const bool written = SaveCollisionMeshToFileTxt(model.c_str(), imported);
        // The imported mesh serves just to write the file, so it is released whether or not the
        // writing worked. The hit model itself is read back from the new file.
        ReleaseMeshAndAllInstance((uint32_t)imported->SlotNumber);
        if (!written) {
            ReportError(L"Error! The hit model could not be written <%s>", model.c_str());
            return false;
        }
    } else if (!EndsWithNoCase(path, L"mdl")) {
        ReportError(L"Error! A hit model is an .mdl or an .fbx file <%s>", path);
        return false;
    }
    // Made before the old one is released, so a model that cannot be read leaves the assembly with
    // the hit model it had.
    const int32_t id = NewCollisionClassMesh(model.c_str());
    if (id < 0) {
        return false;
    }
    if (a->CollisionMesh != -1) {
        ReleaseMesh((uint32_t)a->CollisionMesh);
    }
    a->CollisionMesh = id;
    return true;
}

// Model and materials of the selected mesh part -----------------------------------------------------

namespace {

// Finds the part whose own mesh id is the selected one; levels of detail are not searched. A null
// assembly gives null, so callers may pass it on untested.
QE_AssemblyMesh* SelectedMeshElement(QE_Assembly* a)
{
    const uint32_t selected = GetEditorState().SelectedMeshInstance;
    // The "nothing selected" value is excluded because a part without a mesh has the id -1, which
    // casts to the same 0xFFFFFFFF and would be taken for the selected part.
    for (uint32_t i = 0; a && selected != 0xFFFFFFFFu && i < a->Meshes.ElementNum(); i++) {
        if ((uint32_t)a->Meshes[i]->MeshId == selected) {
            return a->Meshes[i];
        }
    }
    return nullptr;
}

} // namespace

bool ReplaceSelectedAssemblyModel(QE_Assembly* a, const wChar* path)
{
    QE_AssemblyMesh* element = SelectedMeshElement(a);
    if (!element) {
        return false;
    }
    // The new model is read before the old one is given back: a file that cannot be read
    // leaves the part as it was, with the loaders' messages on the error line.
    ClearEngineLoadErrorText();
    const int32_t id = NewResetMesh(path, true);
    wChar errors[ENGINE_LOAD_ERROR_CAPACITY];
    GetEngineLoadErrorText(errors, ENGINE_LOAD_ERROR_CAPACITY);
    // Shown even when a mesh was made, since the loaders may report trouble with a model that
    // still loads. The text goes in as an argument and not as the format, so a percent sign in it
    // does no harm.
    if (errors[0]) {
        ReportError(L"%s", errors);
    }
    if (id < 0) {
        ReportError(L"Error! The model was not replaced <%s>", path);
        return false;
    }
    ReleaseMesh((uint32_t)element->MeshId);
    element->MeshId = id;
    MeshInstance* instance = InstanceOf(id);
    instance->State.InView = 1;
    instance->State.Visible = 1;
    // The selection is kept by mesh id. Without this line SelectedMeshElement would look for the
    // old id and find no part after the replacement.
    GetEditorState().SelectedMeshInstance = (uint32_t)id;
    return true;
}

bool LoadSelectedAssemblyMaterials(QE_Assembly* a, const wChar* path)
{
    QE_AssemblyMesh* element = SelectedMeshElement(a);
    QE_Mesh* mesh = element ? MeshRecordOf(element->MeshId) : nullptr;
    if (!mesh) {
        return false;
    }
    ClearEngineLoadErrorText();
    // The name is stored before the file is read and stays even when the reading fails.
    copywchar(path, MESH_NAME_CAPACITY, mesh->MaterialFileName);
    // The file's materials take the place of the mesh's: the subsets name materials by
    // their place, so materials appended behind the old ones would never be drawn.
    for (uint32_t i = 0; i < mesh->MeshMaterials.ElementNum(); i++) {
        // Released one by one before the list is emptied, because afterwards their ids would be
        // lost.
        ReleaseMaterial(*mesh->MeshMaterials[i]);
    }
    mesh->MeshMaterials.DeleteAllPointers();
    return mesh->LoadMaterialFromFile(path);
}

// Facial blend-shape names ----------------------------------------------------------------

void BuildFacialBlendShapeNames(std::wstring (&shortNames)[FACIAL_BLEND_SHAPE_COUNT],
                                std::wstring (&longNames)[FACIAL_BLEND_SHAPE_COUNT])
{
    // Each shape by its stem, and whether it has a left and a right one.
    struct Shape {
        const wChar* Stem;
        bool         Sided;
    };
    // The order of this table is the order of the names in both arrays. Its 18 sided shapes give
    // two names and its 16 others one, 18 * 2 + 16 = 52 in all, so FACIAL_BLEND_SHAPE_COUNT must
    // be at least that; the loop below does not check.
    static const Shape SHAPES[] = {
        { L"eyeBlink", true },     { L"eyeLookDown", true },   { L"eyeLookIn", true },     { L"eyeLookOut", true },
        { L"eyeLookUp", true },    { L"eyeSquint", true },     { L"eyeWide", true },       { L"jawForward", false },
        { L"jawLeft", false },     { L"jawRight", false },     { L"jawOpen", false },      { L"mouthClose", false },
        { L"mouthFunnel", false }, { L"mouthPucker", false },  { L"mouthLeft", false },    { L"mouthRight", false },
        { L"mouthSmile", true },   { L"mouthFrown", true },    { L"mouthDimple", true },   { L"mouthStretch", true },
        { L"mouthRollLower", false }, { L"mouthRollUpper", false }, { L"mouthShrugLower", false },
        { L"mouthShrugUpper", false }, { L"mouthPress", true }, { L"mouthLowerDown", true }, { L"mouthUpperUp", true },
        { L"browDown", true },     { L"browInnerUp", false },  { L"browOuterUp", true },   { L"cheekPuff", false },
        { L"cheekSquint", true },  { L"noseSneer", true },     { L"tongueOut", false },
    };
    int32_t n = 0;
    for (const Shape& s : SHAPES) {
        if (!s.Sided) {
            // A shape without sides has the same name in both forms.
            shortNames[n] = longNames[n] = s.Stem;
            n++;
            continue;
        }
        // "eyeBlink" fills places 0 and 1: "eyeBlink_L" and "eyeBlink_R" in the short form,
        // "eyeBlinkLeft" and "eyeBlinkRight" in the long one. Equal places in the two arrays mean
        // the same shape.
        shortNames[n] = std::wstring(s.Stem) + L"_L";
        longNames[n] = std::wstring(s.Stem) + L"Left";
        n++;
        shortNames[n] = std::wstring(s.Stem) + L"_R";
        longNames[n] = std::wstring(s.Stem) + L"Right";
        n++;
    }
}

int32_t AlignBlendShapes(QE_Assembly* a, int32_t element)
{
    std::wstring shortNames[FACIAL_BLEND_SHAPE_COUNT];
    std::wstring longNames[FACIAL_BLEND_SHAPE_COUNT];
    BuildFacialBlendShapeNames(shortNames, longNames);
    int32_t built = 0;
    // Counts the places filled in both arrays and stops at the first gap or at the end of the
    // arrays.
    while (built < FACIAL_BLEND_SHAPE_COUNT && !shortNames[built].empty() && !longNames[built].empty()) {
        built++;
    }
    LogMessage(L"AlignBlendShapes: %d facial names in each form; the blend shapes of mesh part %d are left as they are",
               built, a && ValidIndex(a->Meshes.ElementNum(), element) ? element : -1);
    return built;
}

// The eye column and the part's own editor ------------------------------------------------------------

void ToggleAssemblyPartShown(QE_Assembly* a, int32_t kind, int32_t index)
{
    if (!a || index < 0) {
        return;
    }
    switch (kind) {
    case APK_MESH: {
        if (!ValidIndex(a->Meshes.ElementNum(), index)) {
            return;
        }
        QE_AssemblyMesh* m = a->Meshes[(uint32_t)index];
        MeshInstance* main = InstanceOf(m->MeshId);
        // Without its own mesh the part has no state for the levels to follow, so nothing changes.
        if (!main) {
            return;
        }
        main->State.Visible = main->State.Visible ? 0 : 1;
        for (uint32_t k = 0; k < m->LODs.ElementNum(); k++) {
            if (MeshInstance* level = InstanceOf(m->LODs[k]->MeshId)) {
                // Levels take the part's new state and do not flip their own. If the part is shown
                // and one level hidden, a toggle hides both, and the next one shows both.
                level->State.Visible = main->State.Visible;
            }
        }
        return;
    }
    case APK_PARTICLE:
        if (ValidIndex(a->ParticleEmitters.ElementNum(), index)) {
            CParticleEmiter* p = a->ParticleEmitters[(uint32_t)index];
            p->Enabled = p->Enabled ? 0 : 1;
        }
        return;
    case APK_LIGHT:
        if (ValidIndex(a->LightEmitters.ElementNum(), index)) {
            CLightEmitter* light = a->LightEmitters[(uint32_t)index];
            light->ShownEnabled = light->ShownEnabled ? 0 : 1;
            // Called after the flag has changed, so the light's slot is brought up to date with
            // the new value.
            light->UpdateLightSlot();
        }
        return;
    case APK_FLARE:
        // The assembly stores flare ids, not flares, so an id is tested before it is looked up.
        if (ValidIndex(a->Flares.ElementNum(), index) && IsFlareId(*a->Flares[(uint32_t)index])) {
            CFlare* flare = GetFlare(*a->Flares[(uint32_t)index]);
            flare->Visible = flare->Visible ? 0 : 1;
        }
        return;
    default:
        return;                                // beams and dummies do not toggle
    }
}

// Both assembly panels are hidden before the choice of editor, so callers must not use panel 7 any
// further in this frame. Only the particle and beam editors receive the index; the mesh branch
// goes by SelectedMeshInstance, and the flare branch takes no index.
void OpenAssemblyPartEditor(int32_t kind, int32_t index)
{
    if (EditorPanel(EP_HIERARCHY)) {
        HidePanel(EP_HIERARCHY);
    }
    HidePanel(EP_ASSEMBLY);
    switch (kind) {
    case APK_MESH:
        if (GetEditorState().SelectedMeshInstance != 0xFFFFFFFFu) {
            ShowMaterialPanelAndToolbarButtons();
        }
        break;
    case APK_PARTICLE: EditAssemblyParticleEmitter(index); break;
    case APK_BEAM: EditAssemblyBeam(index); break;
    case APK_FLARE: ShowAmbientEditorPanelAndToolbarButtons(); break;
    default: break;                            // dummies and lights have no editor of their own
    }
}

// The panel's frame ----------------------------------------------------------------------------------------

int32_t GetAssemblyMenuContext()
{
    return MenuContext;
}

// False means that a file dialog was cancelled, and it travels up through RunMenuResults to end
// the frame's input. Everything else gives true, including an unknown entry, a missing assembly
// and an operation that failed.
bool RunAssemblyMenuEntry(int32_t context, const wChar* entry)
{
    QE_Assembly* a = GetEditorState().CurrentAssembly;
    if (!a || !entry) {
        return true;
    }
    const AssemblyPartEntry selected = SelectedEntry();
    // Stays -1 when the selected row is not a mesh. The level, save and alignment functions test
    // the index themselves, so no further check is needed here.
    const int32_t mesh = selected.Kind == APK_MESH ? selected.Index : -1;
    const auto is = [&](const wChar* name) { return wcscmp(entry, name) == 0; };
    wChar path[PATH_CAPACITY] = {};
    switch (context) {
    case AMC_ADD:
        if (is(L"AddMesh")) {
            AddAssemblyBoxMesh(a);
        } else if (is(L"AddParticle")) {
            AddAssemblyParticle(a);
        } else if (is(L"AddBeam")) {
            AddAssemblyBeam(a);
        } else if (is(L"AddLight")) {
            AddAssemblyLight(a);
        } else if (is(L"AddAnimModel") || is(L"AddMesh2UV")) {
            // The two entries share a path and differ in the import mode: 7 for "AddAnimModel" and
            // 9 for "AddMesh2UV".
            const bool skinned = is(L"AddAnimModel");
            if (!AskFile(skinned ? L"Load Skinn Mesh" : L"Load Mesh With 2 UV", FBX_FILTER, path)) {
                return false;
            }
            AddAssemblyFbxModel(a, path, skinned ? 7 : 9);
        }
        // Runs after a failed addition as well, so the list shows what the assembly holds in
        // either case.
        RebuildList(true);
        return true;
    case AMC_MESH_ROW:
    case AMC_PARTICLE_ROW:
    case AMC_LIGHT_ROW:
        if (is(L"Delete")) {
            if (DeleteAssemblyPart(a, selected.Kind, selected.Index)) {
                RebuildAfterDelete();
            }
        } else if (is(L"Clone")) {
            if (CloneAssemblyPart(a, selected.Kind, selected.Index) >= 0) {
                // The selection is kept, unlike after a deletion, because the clone is appended
                // and the row it was made from still exists.
                RebuildList(false);
                PartList()->SelectionChanged = true;
            }
        } else if (is(L"AlignBlendShapes")) {
            AlignBlendShapes(a, mesh);
        } else if (is(L"SaveStaicMesh")) {
            if (!ChooseEditorSaveFile(L"Save Morva Static Model", MDL_FILTER, L"mdl", path, PATH_CAPACITY)) {
                return false;
            }
            SaveAssemblyMeshAsStatic(a, mesh, path);
        }
        return true;
    case AMC_LOD_BELOW:
    case AMC_LOD_ROW:
        if (is(L"AddLOD")) {
            if (!AskFile(L"Load Morva LOD model file", MDL_FILTER, path)) {
                return false;
            }
            AddAssemblyLod(a, mesh, path);
            RebuildList(false);
        } else if (is(L"Delete")) {
            DeleteAssemblyLod(a, mesh, SelectedLod());
            RebuildList(false);
        } else if (is(L"CopyMaterial")) {
            CopyMaterialToAssemblyLod(a, mesh, SelectedLod());
        }
        return true;
    case AMC_COLLISION_ROW:
    case AMC_COLLISION_BELOW:
        if (is(L"DeleteCollision")) {
            DeleteAssemblyCollisionMesh(a, Panel()->GetListBox(L"LSB_COLLISION")->SelectedIndex);
        } else if (is(L"AddCollision") && context == AMC_COLLISION_BELOW) {
            if (!AskFile(L"Load Morva collision model file", MDL_FILTER, path)) {
                return false;
            }
            AddAssemblyCollisionMesh(a, path);
        } else if (is(L"AddAllCollision")) {
            if (!AskFile(L"Load Morva collision fbx file", FBX_FILTER, path)) {
                return false;
            }
            AddAllAssemblyCollisionMeshes(a, path);
        }
        // Needed after a deletion in particular: the last id moves into the freed position, so the
        // old rows would no longer match their meshes.
        RefreshCollisionList();
        UpdateBoundsAndCollisionDisplay();
        return true;
    case AMC_ANIMATION_ROW:
        if (is(L"SaveAnimation")) {
            if (!ChooseEditorSaveFile(L"Save Specific Animation File", L"ani\0*.ani\0All Files\0*.*\0\0", L"ani", path,
                                      PATH_CAPACITY)) {
                return false;
            }
        }
        return true;
    default:
        return true;
    }
}

namespace {

// Steps 1 and 2: the menu's chosen entry and the delete confirmation.
bool RunMenuResults()
{
    EditorPopupState& popup = GetEditorPopup();
    // The popup is shared with other panels. Its answer is taken only if this panel opened the
    // menu and is named as the caller.
    if (MenuOpen && popup.ChosenFlag && popup.Caller == Panel()) {
        // Both flags are cleared before the entry runs, so one choice is carried out once, even if
        // the entry ends the frame early.
        popup.ChosenFlag = false;
        MenuOpen = false;
        const wChar* e[8] = {};
        // The names are asked for with the blend-shape entry included, whatever the menu showed.
        // That entry must therefore come after the others, or the chosen numbers would shift.
        const int32_t n = AssemblyMenuEntries(MenuContext, true, e);
        if (popup.Chosen >= 0 && popup.Chosen < n && !RunAssemblyMenuEntry(MenuContext, e[popup.Chosen])) {
            return false;
        }
    }
    // The part deleted is the one selected when the answer comes, not one remembered from the
    // question.
    if (DeleteAsked && popup.DeleteChosen) {
        popup.DeleteChosen = false;
        DeleteAsked = false;
        QE_Assembly* a = GetEditorState().CurrentAssembly;
        const AssemblyPartEntry e = SelectedEntry();
        if (MenuContext != AMC_LOD_BELOW && DeleteAssemblyPart(a, e.Kind, e.Index)) {
            RebuildAfterDelete();
        } else if (MenuContext != AMC_LOD_BELOW && (e.Kind == APK_DUMMY || e.Kind == APK_FLARE)) {
            RebuildList(true);                 // nothing goes; the list is rebuilt all the same
        }
    }
    return true;
}

// Step 3: the menus opened by right-clicks and the add and delete buttons.
void OpenMenus()
{
    CGuiPanel* p = Panel();
    CListBox* parts = p->GetListBox(L"LSB_ASSEMBLYPARTS");
    if (p->GetListBox(L"LSB_ANIMFILE")->RightClicked) {
        OpenMenu(AMC_ANIMATION_ROW);
    }
    if (parts->RightClicked) {
        // Rows without a menu of their own, such as beams, dummies and flares, go straight to the
        // delete question.
        switch (GetAssemblyPartEntry(parts->SelectedIndex).Kind) {
        case APK_MESH: OpenMenu(AMC_MESH_ROW); break;
        case APK_PARTICLE: OpenMenu(AMC_PARTICLE_ROW); break;
        case APK_LIGHT: OpenMenu(AMC_LIGHT_ROW); break;
        default: AskDelete(); break;
        }
    }
    if (parts->RightClickedOutsideRows || p->GetButton(L"BTN_ADD_ASB_ELEMENT")->Clicked) {
        OpenMenu(AMC_ADD);
    }
    if (p->GetButton(L"BTN_DELETE_ASB_ELEMENT")->Clicked) {
        AskDelete();
    }
    CListBox* lods = p->GetListBox(L"LSB_MODELLOD");
    // Row 0 is the part's own mesh and not a level, so it gets no level menu.
    if (lods->RightClicked && lods->SelectedIndex > 0) {
        OpenMenu(AMC_LOD_ROW);
    } else if (lods->RightClickedOutsideRows) {
        OpenMenu(AMC_LOD_BELOW);
    }
    CListBox* collision = p->GetListBox(L"LSB_COLLISION");
    if (collision->RightClicked) {
        OpenMenu(AMC_COLLISION_ROW);
    } else if (collision->RightClickedOutsideRows) {
        OpenMenu(AMC_COLLISION_BELOW);
    }
    if (collision->SelectionChanged) {
        QE_Assembly* a = GetEditorState().CurrentAssembly;
        const int32_t row = collision->SelectedIndex;
        // A row past the ids gives null and not the instance of the row chosen before.
        SelectedCollision = a && ValidIndex(a->CollisionMeshes.ElementNum(), row) ? InstanceOf(*a->CollisionMeshes[(uint32_t)row])
                                                                                  : nullptr;
    }
}

// Step 4: a second click on the same row within the window opens the part's editor.
bool RunDoubleClick()
{
    CListBox* parts = PartList();
    if (!parts->Clicked) {
        return false;
    }
    // The right button wipes the stored time, so a right click cannot count as the first half of a
    // double click.
    if (Input.Cursor.rightPressed) {
        LastRowClick = 0;
    }
    const int64_t now = GetTimeMicroseconds();
    const int32_t row = parts->SelectedIndex;
    // The time and row of the previous click are compared here and overwritten just below; stored
    // any earlier, the click would be compared with itself. A first click on row 3 is only
    // remembered, and a second on row 3 soon after can open the editor.
    const bool open = IsAssemblyPartDoubleClick(now, LastRowClick, row, LastClickedRow, GetGuiMousePosition().x,
                                                parts->ScreenPosition.x);
    LastRowClick = Input.Cursor.rightPressed ? 0 : now;
    LastClickedRow = row;
    if (open) {
        const AssemblyPartEntry e = GetAssemblyPartEntry(row);
        OpenAssemblyPartEditor(e.Kind, e.Index);
    }
    return open;
}

// A release of the left button over the eye column toggles the selected part.
void RunEyeColumn()
{
    CListBox* parts = PartList();
    const qeFloat2 m = GetGuiMousePosition();
    const qeFloat2 at = parts->ScreenPosition;
    // The borders themselves do not count. The strip begins at the list's left edge, is
    // ASSEMBLY_EYE_COLUMN wide and as high as the list.
    if (!Input.Cursor.leftReleased || m.x <= at.x || m.x >= at.x + ASSEMBLY_EYE_COLUMN || m.y <= at.y ||
        m.y >= at.y + parts->Size.y) {
        return;
    }
    // No row is worked out from the cursor's height: the toggle goes to the selected entry, so the
    // row must be selected by the time the button is let go.
    const AssemblyPartEntry e = SelectedEntry();
    ToggleAssemblyPartShown(GetEditorState().CurrentAssembly, e.Kind, e.Index);
    RefreshAssemblyPartEyes();                 // the row's eye follows at once
}

} // namespace

// Runs the steps in a fixed order: answers of earlier popups first, then new menus, the double
// click and the eye column. False tells the caller to read no more of the panel in this frame.
bool UpdateAssemblyPartOperations()
{
    if (!Panel() || !GetEditorState().CurrentAssembly) {
        return true;
    }
    if (!RunMenuResults()) {
        return false;
    }
    OpenMenus();
    if (RunDoubleClick()) {
        return false;                          // panel 7 is gone for this frame
    }
    RunEyeColumn();
    return true;
}

bool UpdateAssemblyFileButtons()
{
    CGuiPanel* p = Panel();
    QE_Assembly* a = GetEditorState().CurrentAssembly;
    if (!p || !a) {
        return true;
    }
    wChar path[PATH_CAPACITY] = {};
    if (p->GetButton(L"BTN_MODELHITT")->Clicked) {
        if (!AskFile(L"Open Collision Model", MDL_FILTER, path)) {
            return false;
        }
        if (SetAssemblyHitModel(a, path)) {
            const wChar* name = wcsrchr(path, L'\\') ? wcsrchr(path, L'\\') + 1 : path;
            // Shows the model really in use: for "body.fbx" the box reads "body.mdl", because
            // SetAssemblyHitModel converted the file and loaded the result.
            const std::wstring shown = EndsWithNoCase(name, L"fbx") ? WithExtension(name, L"mdl") : std::wstring(name);
            p->GetEditBox(L"EDB_MODELHITT")->SetText(shown.c_str(), true);
            copywchar(shown.c_str(), GUI_HINTKEY_CAPACITY, p->GetEditBox(L"EDB_MODELHITT")->HintKey);
        }
    }
    // Tested before the dialogs, so the user is not asked for a file that no selected part could
    // take.
    const bool meshSelected = SelectedMeshElement(a) != nullptr;
    if (p->GetButton(L"BTN_MODELFILE")->Clicked && meshSelected) {
        if (!AskFile(L"Load Model", MDL_FILTER, path)) {
            return false;
        }
        ReplaceSelectedAssemblyModel(a, path);
        // The replacement changed the part's mesh id, so the list is rebuilt; this happens after a
        // failed replacement too.
        RebuildList(true);
    }
    if (p->GetButton(L"BTN_MATERIALFILE")->Clicked && meshSelected) {
        if (!AskFile(L"Load Material", MTR_FILTER, path)) {
            return false;
        }
        LoadSelectedAssemblyMaterials(a, path);
        RebuildList(true);
    }
    if (p->GetButton(L"BTN_ANIMFILE")->Clicked) {
        LogMessage(L"BTN_ANIMFILE not implemented");
        SelectFirstOverlay()->PrintToScreen(3.0f, nullptr, L"BTN_ANIMFILE not implemented");
    }
    return true;
}

void UpdateCollisionPanel()
{
    CGuiPanel* p = EditorPanel(EP_COLLISION_LIST);
    QE_Assembly* a = GetEditorState().CurrentAssembly;
    if (!p || !a || !IsEditorPanelVisible(EP_COLLISION_LIST)) {
        return;
    }
    CListBox* list = p->GetListBox(L"LSB_COLLISIONMESH");
    bool changed = false;
    if (p->GetButton(L"BTN_ADD")->Clicked) {
        wChar path[PATH_CAPACITY] = {};
        if (!AskFile(L"Open Collision Model", MDL_FILTER, path)) {
            // A cancel leaves before the remove button is read.
            return;
        }
        changed = AddAssemblyCollisionMesh(a, path) >= 0;
    }
    if (p->GetButton(L"BTN_REM")->Clicked && list->RowCount > 0 && ValidIndex((uint32_t)list->RowCount, list->SelectedIndex)) {
        // The deletion stands on the left of the "or", so it is carried out even when the addition
        // above has already set the flag.
        changed = DeleteAssemblyCollisionMesh(a, list->SelectedIndex) || changed;
    }
    if (!changed) {
        return;
    }
    list->Clear();
    for (uint32_t i = 0; i < a->CollisionMeshes.ElementNum(); i++) {
        wChar name[MESH_NAME_CAPACITY] = {};
        if (QE_Mesh* mesh = MeshRecordOf(*a->CollisionMeshes[i])) {
            GetFileNameWithoutExtension(mesh->FileName, name);
        }
        // A mesh without a record still gets a row with an empty name. Skipping it would shift the
        // rows below, and the remove button would then delete the wrong position.
        list->AddRow(name);
    }
}
