/*
 * Carries out the toolbar's file buttons: it asks for a path, reads or writes an assembly,
 * material, model, particle, beam, animation, ambient or level, and puts the outcome on the
 * editor's lines or in the log. The Run functions test the buttons one after another and hand the
 * work to helpers. What is being edited is shared through the EditorState record, while the
 * ambient and the world hang on QEngine. Several Run functions answer false when a dialog gives no
 * path, which ends the rest of that pass.
 */
#include "PanelMenuFiles.h"
#include "ShadewrightImportFbx.h"
#include "ShadewrightModelLoad.h"
#include "EditorMessageLine.h"
#include "PanelMenu.h"
#include "PanelStandIns.h"
#include "ShadewrightImportFbx.h"
#include "ShadewrightModelLoad.h"
#include "ShadewrightState.h"
#include "Morvane_World.h"
#include "QE_Ambient.h"
#include "QE_AmbientWriter.h"
#include "QE_AnimationSystem.h"
#include "QE_AnimationWriters.h"
#include "QE_Assembly.h"
#include "QE_EffectWriters.h"
#include "QE_EngineGlobal.h"
#include "QE_FileIO.h"
#include "QE_GUI_Panel.h"
#include "QE_GUI_TextOverlay.h"
#include "QE_Log.h"
#include "QE_MaterialWriter.h"
#include "QE_MeshWriters.h"
#include "QE_StaticMeshList.h"
#include "QE_String.h"
#include "QE_Windows.h"

#include <windows.h>

// ---------------------------------------------------------------------------------
// Names
// ---------------------------------------------------------------------------------

std::wstring ReplaceNameEnd(const wChar* name, size_t count, const wChar* with)
{
    // A null name counts as empty, and a name no longer than count is dropped whole, leaving just
    // the new ending. With count 3 and "mdl", "ship.asb" becomes "ship.mdl" and "ab" becomes
    // "mdl".
    std::wstring text = name ? name : L"";
    text.erase(text.size() > count ? text.size() - count : 0);
    return text + with;
}

// Compares exactly the last three characters, so the tail must be three characters long. Case
// matters and the dot is not looked at. A name of three characters or fewer never matches, so a
// bare "mdl" is not taken for a model file name.
bool NameEndsWith(const wChar* name, const wChar* tail)
{
    const size_t length = name ? wcslen(name) : 0;
    return length > 3 && wcscmp(name + length - 3, tail) == 0;
}

// Derives a part's file name from the assembly's path, which is expected to end in a three-letter
// extension. From "ship.asb" with extension "mdl", number 0 gives "ship.mdl" and number 2 gives
// "ship_2.mdl".
std::wstring AssemblyPartFileName(const wChar* assemblyPath, int32_t renamed, const wChar* extension)
{
    if (renamed <= 0) {
        return ReplaceNameEnd(assemblyPath, 3, extension);
    }
    std::wstring stem = ReplaceNameEnd(assemblyPath, 3, L"");
    // The number has to go before the dot, so the dot is taken off the stem and put back after the
    // number. A path without a dot there gets none added.
    const bool dot = !stem.empty() && stem.back() == L'.';
    if (dot) {
        stem.pop_back();
    }
    return stem + L"_" + std::to_wstring(renamed) + (dot ? L"." : L"") + extension;
}

// ---------------------------------------------------------------------------------
// Dialogs and look-ups
// ---------------------------------------------------------------------------------

static int32_t AskOpen(const wChar* title, const wChar* extension, const wChar* filter, wChar* path)
{
    // The dialog is given the process's current directory as it is at the click. The path is
    // emptied first, so a name from an earlier command in the same pass is not carried in. 512
    // matches the path buffers the callers declare.
    wChar current[256] = {};
    GetCurrentDirectoryW(256, current);
    path[0] = 0;
    return OpenFileDialog(title, extension, filter, current, path, QEngine->WorkingDirectory, 512);
}

// Unlike AskOpen, this leaves the path as the caller filled it: the material save passes in a
// suggested name, and callers that want none must set path[0] to 0 first.
static int32_t AskSave(const wChar* title, const wChar* extension, wChar* path)
{
    wChar current[256] = {};
    GetCurrentDirectoryW(256, current);
    return SaveFileDialog(title, extension, current, path, QEngine->WorkingDirectory, 512);
}

// Each filter is a run of label and pattern pairs separated by zero characters and closed by an
// empty string. String functions stop at the first zero, so these can't be measured or copied as
// ordinary text.
static const wChar ASSEMBLY_FILTER[] = L"asb\0*.asb\0All Files\0*.*\0\0";
static const wChar MODEL_FILTER[] = L"mdl\0*.mdl\0All Files\0*.*\0\0";
static const wChar IMPORT_FILTER[] = L"obj\0*.obj\0fbx\0*.fbx\0All Files\0*.*\0\0";
static const wChar LEVEL_FILTER[] = L"lev\0*.lev\0All Files\0*.*\0\0";
static const wChar PARTICLE_FILTER[] = L"par\0*.par\0All Files\0*.*\0\0";
static const wChar BEAM_FILTER[] = L"beam\0*.beam\0All Files\0*.*\0\0";

static CGuiPanel* Toolbar()
{
    return EditorPanel(EP_TOOLBAR);
}

// A click counts only while the button is visible, so a button hidden by the current layout can't
// start its command. The key must name a button of the toolbar, since the result is used directly.
static bool Clicked(const wChar* key)
{
    CButton* button = Toolbar()->GetButton(key);
    return button->Visible && button->Clicked;
}

// 0xFFFFFFFF is the id for "nothing selected". It gives null without a look-up, so callers need
// only one null test before they work on the mesh.
static QE_Mesh* MeshOfInstance(uint32_t id)
{
    return id == 0xFFFFFFFFu ? nullptr : GetMeshChecked(id, "Panels\\PanelMenu", __LINE__, "UpdateToolbarMenu");
}

// The editor line is created on first need, then the same text goes to the screen and the log. The
// format must take exactly one string, because text is the only argument passed on.
static void ReportError(const wChar* format, const wChar* text)
{
    EnsureEditorErrorLine();
    EditorErrorLine->Print(format, text);
    LogMessage(format, text);
}

static void ReportInfo(const wChar* format, const wChar* text)
{
    EnsureEditorInfoLine();
    EditorInfoLine->Print(format, text);
    LogMessage(format, text);
}


// ---------------------------------------------------------------------------------
// Assembly commands
// ---------------------------------------------------------------------------------

static void NewAssembly()
{
    // An assembly already being edited is emptied and reused in place, with its position and
    // rotation zeroed and its scale set to 1, so pointers to the record itself stay valid.
    EditorState& state = GetEditorState();
    if (state.CurrentAssembly) {
        ForgetAssemblyCurves(state.CurrentAssembly);
        state.CurrentAssembly->ReleaseAssemblyElements();
        state.CurrentAssembly->SetPosition(qeFloat3(0.0f, 0.0f, 0.0f));
        state.CurrentAssembly->SetRotation(qeFloat3(0.0f, 0.0f, 0.0f));
        state.CurrentAssembly->Scale = qeFloat3(1.0f, 1.0f, 1.0f);
    } else {
        // The editor's own assembly record, which the model loads use too and the release
        // frees, becomes the current assembly.
        state.CurrentAssembly = &state.SceneAssembly;
    }
    // The current emitter and beam can be entries of the assembly's own lists, which may just have
    // been released. Clearing them, the selection and the position history keeps later commands
    // from working on elements that are gone.
    state.CurrentParticleEmitter = nullptr;
    state.CurrentBeam = nullptr;
    state.SelectedMeshInstance = 0xFFFFFFFFu;
    ClearEditorPositionHistory();
    ShowAssemblyEditorPanelAndToolbarButtons();
}

static void SetAssemblyWindowTitle(const wChar* path)
{
    wChar title[256] = {};
    FormatString(title, L"%s - %s", L"Morvane Editor (alpha) - Tessary", path);
    char narrow[256] = {};
    // The loop stops at 255 characters and the array starts zero-filled, so the narrow title is
    // terminated even when the path is cut off.
    for (int i = 0; i < 255 && title[i]; i++) {
        narrow[i] = (char)(title[i] & 0xFF);
    }
    SetWindowTextA(QEngine->WindowHandle, narrow);
}

// The mesh and material of one element named and written where they have no file yet.
// Answers the material writer's result (1: a wrong or missing texture).
static int32_t SavePartOfAssembly(QE_Mesh* mesh, const wChar* path, int32_t* renamed)
{
    const bool newModelName = !NameEndsWith(mesh->FileName, L"mdl");
    const bool newMaterialName = !NameEndsWith(mesh->MaterialFileName, L"mtr");
    // The number is taken before the counter moves on, so a part's model and material share it,
    // and a part that needs no name uses none up. For "ship.asb", a first part lacking both gets
    // "ship.mdl" and "ship.mtr"; a second lacking just a material gets "ship_1.mtr".
    const int32_t suffix = *renamed;
    if (newModelName || newMaterialName) {
        ++*renamed;
    }
    if (newModelName) {
        LogMessage(L"MeshName <%s>", mesh->FileName);
        const std::wstring name = AssemblyPartFileName(path, suffix, L"mdl");
        copywchar(name.c_str(), mesh->FileName);
        // The mesh has already taken the new name at this point. A file that exists under it is
        // left as it is and nothing is written.
        if (!FileExists(mesh->FileName) && !mesh->SaveMeshToFileTxt(mesh->FileName, -1)) {
            LogMessage(L"Error! Assembly save: the model <%s> was not written", mesh->FileName);
        }
    }
    int32_t result = 0;
    if (newMaterialName) {
        const std::wstring name = AssemblyPartFileName(path, suffix, L"mtr");
        copywchar(name.c_str(), mesh->MaterialFileName);
        // The same rule holds for the material: an existing file is kept, and the result then
        // stays 0 because no writer ran.
        if (!FileExists(mesh->MaterialFileName)) {
            result = SaveMeshMtrToFile(mesh, mesh->MaterialFileName);
        }
    }
    return result;
}

// Answers -1 when there is no assembly or its file was not written, 1 when it was written but some
// material writer answered 1, and 0 otherwise. Callers can therefore treat any result from 0 up as
// saved.
int32_t SaveAssemblyWithParts(QE_Assembly* assembly, const wChar* path, bool binary)
{
    if (!assembly) {
        return -1;
    }
    int32_t renamed = 0, materialResult = 0;
    // The parts are named and written before the assembly itself, so the assembly writer runs when
    // the meshes already carry their final file names.
    for (uint32_t i = 0; i < assembly->Meshes.ElementNum(); i++) {
        // The low 16 bits of the element's id select the mesh: 0x00020005 looks up mesh 5.
        // Elements with a negative id, or whose mesh isn't found, are skipped and use up no
        // number.
        QE_Mesh* mesh = GetMeshById(assembly->Meshes[i]->MeshId & 0xFFFF);
        if (assembly->Meshes[i]->MeshId < 0 || !mesh) {
            continue;
        }
        if (SavePartOfAssembly(mesh, path, &renamed) == 1) {
            materialResult = 1;
        }
    }
    // The two writers report success in opposite ways: the binary one answers true, the text one
    // answers 0. The path is remembered as last saved only after this test has passed.
    if (binary ? !QE_Assembly::SaveAssemblyToFileBin(assembly, path) : QE_Assembly::SaveAssembly(assembly, path) != 0) {
        return -1;
    }
    copywchar(path, GetEditorState().LastSavedAssemblyPath);
    return materialResult;
}

static bool RunAssemblyCommands()
{
    EditorState& state = GetEditorState();
    wChar path[512] = {};
    if (Clicked(L"BTN_ASSEMBLY_NEW")) {
        NewAssembly();
    }
    if (Clicked(L"BTN_ASSEMBLY_LOAD")) {
        if (!AskOpen(L"Morva assembly file", L"asb", ASSEMBLY_FILTER, path)) {
            return false;
        }
        ClearEditorPositionHistory();
        LoadAssemblyToShadewright(path);
        SetAssemblyWindowTitle(path);
    }
    // The binary button is read first and decides the format, so if both save buttons are down
    // there is one dialog and one binary file.
    const bool saveBinary = Clicked(L"BTN_ASSEMBLY_SAVECOMPRESS");
    if (saveBinary || Clicked(L"BTN_ASSEMBLY_SAVE")) {
        // A load earlier in the same pass may have filled the buffer, and AskSave would hand that
        // name to the dialog.
        path[0] = 0;
        if (!AskSave(L"Save Morva Assembly", L"asb", path)) {
            return false;
        }
        const int32_t result = SaveAssemblyWithParts(state.CurrentAssembly, path, saveBinary);
        // Result 1 brings up the message box about the texture, yet the assembly file exists, so
        // the saved message below is shown as well.
        if (result == 1) {
            ShowMessageBoxPanel();
        }
        if (result >= 0) {
            ReportInfo(L"Assembly saved: %s", path);
        } else {
            ReportError(L"Error! Assembly not saved: %s", path);
        }
    }
    return true;
}

// ---------------------------------------------------------------------------------
// Material commands
// ---------------------------------------------------------------------------------

static std::wstring BaseFileName(const wChar* path)
{
    // The folder is cut off before the dot is searched, so a dot in a folder name does no harm.
    // "Data\Mat\wood.mtr" gives "wood"; a name without a dot comes back whole, and null gives an
    // empty name.
    std::wstring name = path ? path : L"";
    const size_t slash = name.rfind(L'\\');
    if (slash != std::wstring::npos) {
        name = name.substr(slash + 1);
    }
    const size_t dot = name.rfind(L'.');
    return dot == std::wstring::npos ? name : name.substr(0, dot);
}

static bool RunMaterialCommands()
{
    EditorState& state = GetEditorState();
    if (Clicked(L"BTN_MATERIAL_LOAD")) {
        LogMessage(L"BTN_MATERIAL_LOAD not implemented");
        SelectFirstOverlay()->PrintToScreen(3.0f, nullptr, L"BTN_MATERIAL_LOAD not implemented");
    }
    if (Clicked(L"BTN_MATERIAL_SAVE")) {
        QE_Mesh* mesh = MeshOfInstance(state.SelectedMeshInstance);
        // Without a selected mesh no dialog opens, and true lets the model commands still run in
        // this pass.
        if (!mesh) {
            return true;
        }
        wChar path[512] = {};
        copywchar(BaseFileName(mesh->MaterialFileName).c_str(), path);
        if (!AskSave(L"Save Morva Material", L"mtr", path)) {
            return false;
        }
        // Only 2 means that the file was not written. A result of 1, a wrong or missing texture,
        // still counts as saved, and the mesh takes the new name.
        if (SaveMeshMtrToFile(mesh, path) == 2) {
            ReportError(L"Error! Material not saved: %s", path);
        } else {
            copywchar(path, mesh->MaterialFileName);
            ReportInfo(L"Material saved: %s", path);
        }
    }
    return true;
}

// ---------------------------------------------------------------------------------
// Model commands
// ---------------------------------------------------------------------------------

// The text after the last dot (none when there is no dot or it is the first character),
// at most 8 characters.
static std::wstring PathExtension(const wChar* path)
{
    const std::wstring text = path ? path : L"";
    const size_t dot = text.rfind(L'.');
    return dot == std::wstring::npos || dot == 0 ? L"" : text.substr(dot + 1, 8);
}

static void AddNewMesh(const wChar* path)
{
    EditorState& state = GetEditorState();
    const std::wstring extension = PathExtension(path);
    // The extension keeps the case of the path, so just these three spellings are recognised. Any
    // other extension does nothing, and an fbx also needs a current assembly to receive the new
    // part.
    if (extension == L"obj" || extension == L"OBJ" || extension == L"Obj") {
        NewModel(path);
    } else if (extension == L"fbx" || extension == L"FBX" || extension == L"Fbx") {
        if (state.CurrentAssembly) {
            ImportFbxAsNewAssemblyPart(path);   // the new part is taken back when the import fails
        }
    }
}

// Puts a freshly loaded instance at the origin, unrotated and shown. The scale is set to 1
// separately, because zeroing it like the other fields would shrink the model to nothing. An id
// without an instance is ignored.
static void ResetLoadedInstance(uint32_t id)
{
    if (MeshInstance* instance = GetMeshInstance(id)) {
        memset(instance->State.WorldPosition, 0, sizeof(instance->State.WorldPosition));
        memset(instance->State.PositionOffset, 0, sizeof(instance->State.PositionOffset));
        memset(instance->State.Rotation, 0, sizeof(instance->State.Rotation));
        for (float& s : instance->State.Scale) {
            s = 1.0f;
        }
        instance->State.Visible = 1;
        instance->State.Hidden = 0;
    }
}

static void LoadModelIntoSelectedElement(const wChar* path)
{
    EditorState& state = GetEditorState();
    QE_Assembly* assembly = state.CurrentAssembly;
    // Looks for the element by the selected instance id, not by its index. Without a current
    // assembly the loop does not run, and after the first match it ends, so one element at most is
    // changed.
    for (uint32_t i = 0; assembly && i < assembly->Meshes.ElementNum(); i++) {
        QE_AssemblyMesh* element = assembly->Meshes[i];
        if ((uint32_t)element->MeshId != state.SelectedMeshInstance) {
            continue;
        }
        // The old mesh is released before the new one is read. If the read fails there is no going
        // back to it: the element keeps the id CreateMesh gave and the error is reported.
        ReleaseMesh((uint32_t)element->MeshId);
        const uint32_t id = CreateMesh(path, false, false, 0, nullptr, nullptr, nullptr);
        element->MeshId = (int32_t)id;
        if (!GetMeshById((int32_t)(id & 0xFFFF))) {
            ReportError(L"Error! Model not loaded: %s", path);   // the reader has logged why
        }
        ResetLoadedInstance(id);
        // The old id is no longer in use, so the selection must move to the new one before the
        // panel refresh below.
        state.SelectedMeshInstance = id;
        break;
    }
    RefreshShadewrightPBRPropsPanel();
    SetShaderAditionalInstanceParameters();
}

/*
================
SaveSelectedModel

The mesh takes the new file and material names only when the files were written, so a
failed save leaves the mesh pointing at the files it came from.
================
*/
static void SaveSelectedModel(const wChar* path, bool binary)
{
    QE_Mesh* mesh = MeshOfInstance(GetEditorState().SelectedMeshInstance);
    if (!mesh) {
        return;
    }
    const bool written = binary ? mesh->SaveCompressedMeshMdlToFile(path) : mesh->SaveMeshToFileTxt(path, -1);
    if (!written) {
        ReportError(L"Error! Model not saved: %s", path);
        return;
    }
    copywchar(path, mesh->FileName);
    // Dropping two characters keeps the "m" of "mdl", so "door.mdl" gives "door.mtr". This relies
    // on the path ending in "mdl".
    const std::wstring material = ReplaceNameEnd(path, 2, L"tr");
    // The model file is already written and its name taken here. If the material fails, just the
    // material name stays with the old file.
    if (SaveMeshMtrToFile(mesh, material.c_str()) == 2) {
        ReportError(L"Error! Material not saved: %s", material.c_str());
        return;
    }
    copywchar(material.c_str(), mesh->MaterialFileName);
    ReportInfo(binary ? L"Model saved (binary): %s" : L"Model saved (text): %s", path);
}

// Carries the selected element's material id through the untyped user pointer of
// ForAllMeshInstanceLODs to OverwriteInstance.
struct OverwriteContext {
    uint32_t MaterialId = 0;
};

// MaterialNumber is an index into the mesh's material list, and the entry there is the material
// id. Since 0 is also the answer on failure, callers must test found, which is false for a null
// mesh, an empty list or a number out of range.
static uint32_t FirstSubsetMaterial(QE_Mesh* mesh, bool* found)
{
    *found = mesh && mesh->MeshSubset.ElementNum() > 0 && mesh->MeshMaterials.ElementNum() > 0;
    if (!*found) {
        return 0;
    }
    const int32_t number = mesh->MeshSubset[0]->MaterialNumber;
    *found = number >= 0 && (uint32_t)number < mesh->MeshMaterials.ElementNum();
    return *found ? (uint32_t)*mesh->MeshMaterials[(uint32_t)number] : 0;
}

// Called for the instances that ForAllMeshInstanceLODs visits. A mesh without a usable first
// subset material is passed over and its file is not touched.
static void OverwriteInstance(QE_AssemblyMesh*, int32_t, QE_Mesh* mesh, MeshInstance*, void* user)
{
    const OverwriteContext* context = (const OverwriteContext*)user;
    bool found = false;
    const uint32_t own = FirstSubsetMaterial(mesh, &found);
    if (!mesh || !found) {
        return;
    }
    // An instance may share the selected element's material, and then there is nothing to copy.
    if (own != context->MaterialId) {
        CopyMaterial(context->MaterialId, own);
    }
    if (!mesh->SaveMeshToFileTxt(mesh->FileName, -1)) {
        LogMessage(L"Error! BTN_OVERWRITE_MODEL_AND_LOD: <%s> not written", mesh->FileName);
    }
}

static void OverwriteModelAndLods()
{
    EditorState& state = GetEditorState();
    QE_Assembly* assembly = state.CurrentAssembly;
    const int32_t selected = state.SelectedAssemblyElement;
    // This command goes by the element index rather than the selected instance id. The index is
    // checked against the present list, which may have become shorter since it was set.
    if (!assembly || selected < 0 || (uint32_t)selected >= assembly->Meshes.ElementNum()) {
        return;
    }
    QE_AssemblyMesh* element = assembly->Meshes[(uint32_t)selected];
    bool found = false;
    OverwriteContext context;
    // The material is read once from the element's own mesh, before any instance is visited. If
    // that mesh has none, no file is written.
    context.MaterialId = FirstSubsetMaterial(MeshOfInstance((uint32_t)element->MeshId), &found);
    if (found) {
        element->ForAllMeshInstanceLODs(OverwriteInstance, &context);
    }
}

static bool RunModelCommands()
{
    EditorState& state = GetEditorState();
    wChar path[512] = {};
    if (Clicked(L"BTN_NEW")) {
        if (!AskOpen(L"Add New Mesh", L"obj", IMPORT_FILTER, path)) {
            return false;
        }
        AddNewMesh(path);
    }
    if (Clicked(L"BTN_LOADMODEL")) {
        if (!AskOpen(L"Morva model file", L"mdl", MODEL_FILTER, path)) {
            return false;
        }
        LoadModelIntoSelectedElement(path);
    }
    const bool text = Clicked(L"BTN_SAVEMODEL");
    const bool binary = Clicked(L"BTN_SAVECOMPRESSMODEL");
    if ((text || binary) && MeshOfInstance(state.SelectedMeshInstance)) {
        // Text is the first pass and binary the second, each with its own dialog and an emptied
        // path. When both are clicked, cancelling the text dialog drops the binary save too.
        for (int pass = 0; pass < 2; pass++) {
            if ((pass == 0 && !text) || (pass == 1 && !binary)) {
                continue;
            }
            path[0] = 0;
            if (!AskSave(L"Save Morva Model", L"mdl", path)) {
                return false;
            }
            SaveSelectedModel(path, pass == 1);
        }
    }
    if (Clicked(L"BTN_SAVECOLISIONMODEL")) {
        path[0] = 0;
        QE_Mesh* mesh = MeshOfInstance(state.SelectedMeshInstance);
        // Cancelling here just skips the save; unlike the dialogs above, it does not end the pass.
        if (mesh && AskSave(L"Save Morva Model - Collision", L"mdl", path)) {
            if (!SaveCollisionMeshToFileTxt(path, mesh)) {
                ReportError(L"Error! Collision model not saved: %s", path);
            }
        }
    }
    if (Clicked(L"BTN_OVERWRITE_MODEL_AND_LOD")) {
        OverwriteModelAndLods();
    }
    return true;
}

bool RunAssemblyMaterialModelCommands()
{
    // The order matters: a group that answers false keeps the groups after it from running in this
    // pass, so a cancelled assembly dialog also holds back the material and model buttons.
    return RunAssemblyCommands() && RunMaterialCommands() && RunModelCommands();
}

// ---------------------------------------------------------------------------------
// Particle, beam, animation and ambient commands
// ---------------------------------------------------------------------------------

// The current emitter (a new one of the current assembly when there is none) read again
// from the file, attached to the assembly's transform.
void LoadParticleIntoEditor(const wChar* path)
{
    EditorState& state = GetEditorState();
    if (!state.CurrentAssembly) {
        state.CurrentAssembly = &state.SceneAssembly;
    }
    CParticleEmiter* emitter = static_cast<CParticleEmiter*>(state.CurrentParticleEmitter);
    if (!emitter) {
        emitter = state.CurrentAssembly->ParticleEmitters.AddNew();
        state.CurrentParticleEmitter = emitter;
    }
    // A reused emitter still holds its earlier effect, so it is released before the file is read
    // into it. A read with errors is reported, but the emitter stays current and is still attached
    // and shown.
    emitter->Release();
    if (emitter->LoadParticleEntityFromFile(path) != 0) {
        ReportError(L"Error! Particle file read with errors: %s", path);
    }
    // This is a pointer, not a copy, so the emitter sees later changes of the assembly's matrix.
    // The assembly must outlive that use.
    emitter->ParentMatrix = &state.CurrentAssembly->WorldMatrix;
    RefreshParticleEditorPanel();
    ShowParticleEditorPanelAndToolbarButtons();
}

void LoadBeamIntoEditor(const wChar* path)
{
    EditorState& state = GetEditorState();
    if (!state.CurrentAssembly) {
        state.CurrentAssembly = &state.SceneAssembly;
    }
    CBeamEntity* beam = static_cast<CBeamEntity*>(state.CurrentBeam);
    // A current beam is read over in place; a new one is added to the assembly only when none is
    // current. Repeated loads therefore replace the same beam instead of piling up entries.
    if (!beam) {
        beam = state.CurrentAssembly->BeamEmitters.AddNew();
        state.CurrentBeam = beam;
    }
    beam->ReleaseBeamEntity();
    beam->LoadBeamFromFile(path);
    beam->ParentMatrix = &state.CurrentAssembly->WorldMatrix;
    ShowBeamEditorPanelAndToolbarButtons();
}

bool EditAssemblyParticleEmitter(int32_t index)
{
    EditorState& state = GetEditorState();
    QE_Assembly* assembly = state.CurrentAssembly;
    if (!assembly || index < 0 || (uint32_t)index >= assembly->ParticleEmitters.ElementNum()) {
        LogMessage(L"Error! EditAssemblyParticleEmitter: the assembly has no particle emitter %d", index);
        return false;
    }
    state.CurrentParticleEmitter = assembly->ParticleEmitters[(uint32_t)index];
    // Picking an emitter drops the current beam, and EditAssemblyBeam does the reverse, so after
    // either call just one of them is being edited. The save button of the other kind then does
    // nothing.
    state.CurrentBeam = nullptr;
    ShowParticleEditorPanelAndToolbarButtons();
    return true;
}

bool EditAssemblyBeam(int32_t index)
{
    EditorState& state = GetEditorState();
    QE_Assembly* assembly = state.CurrentAssembly;
    // A bad index is logged and answered with false before any state changes, so the earlier
    // selection and panel stay as they were.
    if (!assembly || index < 0 || (uint32_t)index >= assembly->BeamEmitters.ElementNum()) {
        LogMessage(L"Error! EditAssemblyBeam: the assembly has no beam %d", index);
        return false;
    }
    state.CurrentBeam = assembly->BeamEmitters[(uint32_t)index];
    state.CurrentParticleEmitter = nullptr;
    ShowBeamEditorPanelAndToolbarButtons();
    return true;
}

// The animation of the selected mesh: text with copies of the bone sign triples, or binary.
static void SaveSelectedAnimation(bool binary)
{
    EditorState& state = GetEditorState();
    QE_Mesh* mesh = MeshOfInstance(state.SelectedMeshInstance);
    if (!mesh) {
        ReportError(L"Error! %s: no model is selected", L"Save Animation File");
        return;
    }
    wChar path[512] = {};
    if (!AskSave(L"Save Animation File", L"ani", path)) {
        return;
    }
    // The text writer works on these local arrays, so nothing it does to them can reach the
    // editor's own sign settings. The binary writer takes neither the signs nor the clip name.
    float positionSigns[3], rotationSigns[3], scaleSigns[3];
    memcpy(positionSigns, state.BonePositionSigns, sizeof(positionSigns));
    memcpy(rotationSigns, state.BoneRotationSigns, sizeof(rotationSigns));
    memcpy(scaleSigns, state.BoneScaleSigns, sizeof(scaleSigns));
    MeshInstance* instance = GetMeshInstance(state.SelectedMeshInstance);
    // The clip name stays null when the mesh has no instance, no animation system or no output
    // clip; the text writer is then called without a name.
    AnimationSystem* system = instance ? instance->Animation : nullptr;
    char* clipName = system && system->Output ? system->Output->Name : nullptr;
    const bool saved = binary ? SaveAnimationToFileBin(mesh, path)
                              : SaveAnimationToFileTxt(mesh, path, positionSigns, rotationSigns, scaleSigns, clipName);
    if (!saved) {
        ReportError(L"Error! Animation not saved: %s", path);
        return;
    }
    ReportInfo(L"Animation saved: %s", path);
}

bool RunParticleBeamAnimationCommands()
{
    EditorState& state = GetEditorState();
    wChar path[512] = {};
    if (Clicked(L"BTN_PARTICLE_LOAD")) {
        if (!AskOpen(L"Load Particle", L"par", PARTICLE_FILTER, path)) {
            return false;
        }
        LoadParticleIntoEditor(path);
    }
    // With no current emitter the click is ignored and no dialog opens. The beam save below
    // follows the same rule.
    if (Clicked(L"BTN_PARTICLE_SAVE") && state.CurrentParticleEmitter) {
        path[0] = 0;
        if (!AskSave(L"Save Particle", L"par", path)) {
            return false;
        }
        if (SaveParticle(static_cast<CParticleEmiter*>(state.CurrentParticleEmitter), path)) {
            ReportInfo(L"Particle saved: %s", path);
        } else {
            ReportError(L"Error! Particle not saved: %s", path);
        }
    }
    if (Clicked(L"BTN_BEAM_LOAD")) {
        if (!AskOpen(L"Load Beam", BEAM_FILE_EXTENSION, BEAM_FILTER, path)) {
            return false;
        }
        LoadBeamIntoEditor(path);
    }
    if (Clicked(L"BTN_BEAM_SAVE") && state.CurrentBeam) {
        path[0] = 0;
        if (!AskSave(L"Save Beam", BEAM_FILE_EXTENSION, path)) {
            return false;
        }
        if (SaveBeam(static_cast<CBeamEntity*>(state.CurrentBeam), path)) {
            ReportInfo(L"Beam saved: %s", path);
        } else {
            ReportError(L"Error! Beam not saved: %s", path);
        }
    }
    if (Clicked(L"BTN_ANIMATION_LOAD")) {
        LogMessage(L"BTN_ANIMATION_LOAD is not implemented");
    }
    // Both buttons are read before either is acted on. If both are down, one binary save is made;
    // a cancelled dialog does not change the answer of this function.
    const bool text = Clicked(L"BTN_ANIMATION_SAVE");
    const bool binary = Clicked(L"BTN_ANIMATION_SAVECOM");
    if (text || binary) {
        SaveSelectedAnimation(binary);
    }
    return true;
}

static const wChar AMBIENT_FILTER[] = L"amb\0*.amb\0All Files\0*.*\0\0";

// The ambient in use: the current one, or the engine root's own while none is current.
static qeAmbient* AmbientInUse()
{
    qeAmbientMixer& mixer = QEngine->AmbientMixer;
    return mixer.Current ? mixer.Current : &mixer.OwnAmbient;
}

bool RunAmbientCommands()
{
    if (Clicked(L"BTN_AMB_LOAD")) {
        wChar path[512] = {};
        // A cancelled dialog or an empty path leaves the playing ambient alone, and this function
        // still answers true.
        if (AskOpen(L"Load Ambient", L"amb", AMBIENT_FILTER, path) && path[0]) {
            qeAmbientMixer& mixer = QEngine->AmbientMixer;
            // The ambient in use must be determined before Current is cleared, because afterwards
            // AmbientInUse would answer the mixer's own one. The file is then read into that own
            // ambient, whichever was current before.
            ReleseAmbient(&mixer, AmbientInUse());
            mixer.Current = nullptr;
            qeAmbient* ambient = &mixer.OwnAmbient;
            if (!LoadAmbientFromFile(ambient, path)) {
                ReportError(L"Error! Ambient not loaded whole: %s", path);   // the reader has logged why
            }
            // This is reached after a failed read too: whatever was read gets the file name, is
            // marked as loaded and is handed to the mixer.
            copywchar(path, AMBIENT_PATH_CAPACITY, ambient->FileName);
            ambient->Loaded = 1;
            mixer.SetAmbient(ambient, false, 3);
            RefreshAmbientPanel();
            ShowPanel(EP_AMBIENT);
        }
    }
    if (Clicked(L"BTN_AMB_SAVE")) {
        wChar path[512] = {};
        if (AskSave(L"Save Ambient", L"amb", path) && path[0]) {
            if (SaveAmbient(AmbientInUse(), path)) {
                ReportInfo(L"Ambient saved: %s", path);
            } else {
                ReportError(L"Error! Ambient not saved: %s", path);
            }
        }
    }
    return true;
}

// ---------------------------------------------------------------------------------
// Level commands
// ---------------------------------------------------------------------------------

static CMorvane_World* EditorWorld()
{
    return (CMorvane_World*)QEngine->World;
}

static CMorvane_Level* EmptyWorldWithNewLevel()
{
    CMorvane_World* world = EditorWorld();
    if (!world) {
        return nullptr;
    }
    // The world is emptied before the level is created, so the new level is the first in its list,
    // the one that the level save writes. Without a world the answer is null, which LoadIntoLevel
    // accepts.
    world->ReleaseWorld();
    CMorvane_Level* level = world->CreateLevel();
    QEngine->AutosaveOnLevelJump = 0;
    return level;
}

static void LoadIntoLevel(CMorvane_Level* level, const wChar* path)
{
    if (!level) {
        return;
    }
    // A result of 1 is a failed load. It is logged, and the level is enabled all the same.
    if (level->LoadLevel(path, qeFloat3(0.0f, 0.0f, 0.0f)) == 1) {
        LogMessage(L"Error! Fatal Error! LoadLevel faild <%s>", path);
    }
    level->SetLevelEnabled(true, false, false);
}

static bool RunLevelFileCommands()
{
    wChar path[512] = {};
    if (Clicked(L"BTN_LEVEL_NEW")) {
        LoadIntoLevel(EmptyWorldWithNewLevel(), L"Data\\Levels\\Misc\\Default.lev");
        RefreshLevelObjectListPanel();
    }
    if (Clicked(L"BTN_LEVEL_LOAD")) {
        if (!AskOpen(L"Load Level", L"lev", LEVEL_FILTER, path)) {
            return false;
        }
        // The old world is given up as soon as the dialog is confirmed, before the path is tested.
        // The timer starts after that, so the release of the old level is not part of the measured
        // load time.
        CMorvane_Level* level = EmptyWorldWithNewLevel();
        QEngine->LoadTimeMeasurement = 1;      // the frame update reports the load time
        StartProfileTimer(10);
        if (path[0]) {
            LoadIntoLevel(level, path);
        } else {
            LogMessage(L"Error! Fatal Error! faild <%s> Level file name = NULL", path);
        }
        RefreshLevelObjectListPanel();
    }
    if (Clicked(L"BTN_LEVEL_SAVE")) {
        path[0] = 0;
        if (!AskSave(L"Save Level", L"lev", path)) {
            return false;
        }
        // Only the first level of the world is written, and a result of 1 from SaveLevel means
        // failure. Without a world or a level nothing is written and nothing is logged.
        CMorvane_World* world = EditorWorld();
        if (!path[0]) {
            LogMessage(L"Error! Fatal Error! faild <%s> Save Level file name = NULL", path);
        } else if (world && world->Levels.ElementNum() > 0 && SaveLevel(world->Levels[0], path) == 1) {
            LogMessage(L"Error! Fatal Error! SaveLevel faild <%s>", path);
        }
    }
    return true;
}

bool RunLevelCommands()
{
    return RunLevelFileCommands();
}
