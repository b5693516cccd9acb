/*
 * Runs the main window of a model and level editor, from start-up to exit code. EditorWinMain
 * brings up state, engine, window, device and GUI in a fixed order, then RunEditorLoop empties the
 * message queue and advances one frame each time it is empty, until WM_QUIT. Keys and dropped
 * files enter through WndProc and go on to HandleEditorKey and HandleDroppedFiles; a request file
 * polled once per frame feeds the same drop handling. The functions share one lazily made
 * EditorState, a static camera state and the global QEngine, which must exist before the window is
 * made. Several keys merely set request flags that the frame code picks up later.
 */
#include "Shadewright.h"
#include "ShadewrightCubemapBake.h"
#include "ShadewrightCamera.h"
#include "ShadewrightFunction.h"
#include "ShadewrightDialogs.h"
#include "ShadewrightImportFbx.h"
#include "ShadewrightModelLoad.h"
#include "ShadewrightModelResave.h"
#include "EditorMessageLine.h"
#include "PanelFrame.h"
#include "PanelGraphHolder.h"
#include "BlendShapesCurveEditor.h"
#include "PanelMenu.h"
#include "PanelPopups.h"
#include "PanelStandIns.h"
#include "PanelShadowCascades.h"
#include "ShadewrightFolderCommands.h"
#include "PanelTools.h"
#include "QE_EditorRender.h"
#include "QE_EditorUpdate.h"
#include "Dunmarrow3StateDump.h"
#include "QDL2_EngineInit.h"
#include "QDL2_EngineServices.h"
#include "PanelColourPicker.h"
#include "QE_Actor.h"
#include "QE_BeamEmiter.h"
#include "QE_ParticleEmiter.h"
#include "PanelCutsceneTimeline.h"
#include "QDL2_GameGlobal.h"
#include "QDL2_GameWorld.h"
#include "Morvane_Path.h"
#include "QE_AnimationSystem.h"
#include "Morvane_UniversalField.h"
#include "QE_Assembly.h"
#include "QE_BaseTable.h"
#include "QE_CubeCapture.h"
#include "QE_CameraMath.h"
#include "QE_DebugLines.h"
#include "QE_EngineGlobal.h"
#include "QE_FileIO.h"
#include "QE_GUI_Init.h"
#include "QE_GUI_Panel.h"
#include "QE_GUI_ListBox.h"
#include "QE_GameConfiguration.h"
#include "QE_DataLoad.h"
#include "QE_HeapCheck.h"
#include "QE_LoaderSwitches.h"
#include "QE_Graph.h"
#include "QE_Input.h"
#include "QE_Log.h"
#include "QE_MaterialList.h"
#include "QE_RenderDevice.h"
#include "QE_ShaderList.h"
#include "QE_ShockWave.h"
#include "QE_Sound.h"
#include "QE_StaticMeshList.h"
#include "QE_String.h"
#include "QE_TextureList.h"
#include "QE_VertexBuffer.h"
#include "QE_Windows.h"

#include <windows.h>
#include <objbase.h>
#include <mmsystem.h>
#include <shellapi.h>
#include <cstdlib>
#include <cwctype>

const wChar* const SHADEWRIGHT_WINDOW_CLASS = L"Shadewright";
const wChar* const SHADEWRIGHT_WINDOW_TITLE = L"Morvane Editor (alpha) - Tessary";

// ---------------------------------------------------------------------------------
// State
// ---------------------------------------------------------------------------------

static EditorState*      State = nullptr;
// Held by value outside State, so the camera record stays valid before the state is made and after
// it is deleted.
static EditorCameraState CameraState;

// Allocates on the first call and does nothing on later ones, so settings already loaded are not
// reset. EditorWinMain calls it early, and GetEditorState calls it again on each access.
void InitEditorStateDefaults()
{
    if (!State) {
        State = new EditorState();
    }
}

// Resetting the pointer keeps a second call harmless, since deleting null does nothing. A later
// GetEditorState would build a new state with default values, so this belongs after the last user
// of the state.
void ReleaseEditorStateAtExit()
{
    delete State;
    State = nullptr;
}

EditorState& GetEditorState()
{
    InitEditorStateDefaults();
    return *State;
}

EditorSettings& GetEditorSettings()
{
    return GetEditorState().Settings;
}

EditorCameraState& GetEditorCamera()
{
    return CameraState;
}

// GetAsyncKeyState reports the physical key whichever window has the focus, so the focus flag is
// tested first. The bit 0x8000 means the key is down at this moment.
bool IsKeyDownWhenFocused(int virtualKey)
{
    return GetEditorState().WindowHasFocus && (GetAsyncKeyState(virtualKey) & 0x8000) != 0;
}

// Mode 1 gives 0.1, mode 2 gives 1 and mode 3 gives 10. Mode 0 gives 0, and so does a mode outside
// the table, such as 7, so callers must be ready for a step of zero.
float GetSnapStep()
{
    static const float steps[4] = { 0.0f, 0.1f, 1.0f, 10.0f };
    const int mode = GetEditorState().SnapMode;
    return mode >= 0 && mode <= 3 ? steps[mode] : 0.0f;
}

// Returns null when there is no panel list yet or the id is out of range. The sign is tested
// before the cast, because -1 as unsigned would be 4294967295. The null just past the last panel
// is also what ends the resize loop in WndProc.
CGuiPanel* EditorPanel(int32_t id)
{
    CContainer<CGuiPanel>* panels = GetPanelList();
    return panels && id >= 0 && (uint32_t)id < panels->ElementNum() ? (*panels)[(uint32_t)id] : nullptr;
}

// A panel that does not exist counts as hidden, so callers need no null test of their own.
bool IsEditorPanelVisible(int32_t id)
{
    CGuiPanel* panel = EditorPanel(id);
    return panel && panel->Visible;
}

// ---------------------------------------------------------------------------------
// Window
// ---------------------------------------------------------------------------------

HRESULT Shadewright::InitWindow(HINSTANCE instance, int showCommand)
{
    // Zeroing the structure leaves the fields not set below, such as the menu name and the extra
    // byte counts, at their empty values.
    WNDCLASSEXW windowClass = {};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.style = CS_HREDRAW | CS_VREDRAW;
    windowClass.lpfnWndProc = Shadewright::WndProc;
    windowClass.hInstance = instance;
    windowClass.hIcon = LoadIconW(instance, MAKEINTRESOURCEW(107));
    windowClass.hIconSm = windowClass.hIcon;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = (HBRUSH)(COLOR_WINDOW + 1);
    windowClass.lpszClassName = SHADEWRIGHT_WINDOW_CLASS;
    if (!RegisterClassExW(&windowClass)) {
        LogMessage(L"Error! RegisterClassEx fail!");
        return E_FAIL;
    }
    QEngine->InstanceHandle = instance;
    LogMessage(L"CreateWindow: %d x %d", QEngine->ScreenWidth, QEngine->ScreenHeight);
    RECT rect = { 0, 0, QEngine->ScreenWidth, QEngine->ScreenHeight };
    // The configured size is meant for the client area, so the rectangle is grown by frame and
    // title bar. With 8-pixel side borders a 1280 wide client runs from -8 to 1288; the left edge
    // turns negative, hence the width is taken as right minus left, 1296.
    AdjustWindowRect(&rect, WS_OVERLAPPEDWINDOW, FALSE);
    // WS_EX_ACCEPTFILES is what makes Windows send WM_DROPFILES to this window. WndProc already
    // receives messages while this call is running, before the handle has been stored in QEngine.
    HWND window = CreateWindowExW(WS_EX_ACCEPTFILES, SHADEWRIGHT_WINDOW_CLASS, SHADEWRIGHT_WINDOW_TITLE,
                                  WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT, rect.right - rect.left,
                                  rect.bottom - rect.top, nullptr, nullptr, instance, nullptr);
    QEngine->WindowHandle = window;
    if (!window) {
        LogMessage(L"Error! CreateWindow fail!");
        return E_FAIL;
    }
    Input.window = window;
    Input.instance = instance;
    ShowWindow(window, showCommand);
    return S_OK;
}

// Keeps typing in an edit box from triggering the letter shortcuts; camera mode 2 blocks them too.
// The function keys in HandleEditorKey do not depend on this test.
bool LetterShortcutsAllowed()
{
    int32_t panel = -1;
    return !IsEditBoxFocused(&panel) && GetEditorState().CameraMode != 2;
}

// Showing goes through the panel's own function where one is given, and through the plain
// ShowPanel when the pointer is null. Hiding is the same for both.
static void ToggleEditorPanel(int32_t id, void (*show)())
{
    if (IsEditorPanelVisible(id)) {
        HidePanel(id);
    } else if (show) {
        show();
    } else {
        ShowPanel(id);
    }
}

// Returns whether the key was taken. A function key with a case here counts as taken even if its
// condition was not met, while a letter returns false when letter shortcuts are blocked. WndProc
// ignores the result.
bool HandleEditorKey(WPARAM key)
{
    EditorState& state = GetEditorState();
    const bool letters = LetterShortcutsAllowed();
    switch (key) {
    case VK_F1: {
        // Both printed numbers come from the press count alone: the third press has n = 3 and
        // prints 4 and 6. The count is also written to the state dump, in the Selection line.
        const int n = ++state.F1Presses;
        EnsureEditorErrorLine();
        EditorErrorLine->Print(L"Error creating tangent for triangle id: %d %d", n + 1, 2 * n);
        LogMessage(L"Error creating tangent for triangle id: %d %d", n + 1, 2 * n);
        return true;
    }
    case VK_F2:
        // The first test wins, so with both keys held the conversion to text runs. The key table
        // is refreshed by UpdateInput once per frame while the window has the focus, so it may lag
        // the message by a frame.
        if (Input.keyStates[0x1D].down) {
            ConvertFolderModelsToText(false);
        } else if (Input.keyStates[0x2A].down) {
            ConvertFolderModelsToBin(false);
        } else {
            state.EnvironmentShown = !state.EnvironmentShown;
            // The mixer's current ambient is used if there is one, otherwise the ambient the mixer
            // holds itself, so the toggle has a target in either case.
            qeAmbient* ambient = QEngine->AmbientMixer.Current ? QEngine->AmbientMixer.Current
                                                               : &QEngine->AmbientMixer.OwnAmbient;
            SetAmbientVisible(ambient, state.EnvironmentShown != 0, 1.0f);
        }
        return true;
    case VK_F3:
        if (GetAsyncKeyState(VK_LCONTROL) & 0x8000) {
            ReSaveMorvaCollisionModel(IsKeyDownWhenFocused('W'));
        } else {
            ReSaveMorvaCollisionModelToBin();
        }
        return true;
    case VK_F4:
        // A CollisionMesh of -1 means that the assembly has none, and then there is no surface to
        // sample.
        if (state.CurrentAssembly && state.CurrentAssembly->CollisionMesh != -1) {
            SampleHitPoints();
        }
        return true;
    case VK_F5:
        ToggleEditorPanel(EP_SHADOW_CASCADES, ShowShadowCascadePanel);
        return true;
    case VK_F6:
        // Sets a request only; no picture is taken inside the message handler, where no frame is
        // being drawn.
        QEngine->ScreenshotRequest = 1;
        return true;
    case VK_F7:
        if (IsEditorPanelVisible(EP_MATERIAL)) {
            ReloadAllShaders();
        }
        return true;
    case VK_F8:
        // Keys are handled between frames and RunEditorLoop clears this flag at the end of each
        // frame, so one press covers exactly the next frame.
        state.DrawTraceRequest = 1;
        return true;
    case VK_F9:
        QEngine->TestScriptRequest = 1;
        return true;
    case 'A':
        // With the assembly panel already open the key is reported as not taken, unlike H, T and
        // V, which close their panel on the second press.
        if (letters && !IsEditorPanelVisible(EP_ASSEMBLY)) {
            ShowAssemblyEditorPanelAndToolbarButtons();
            return true;
        }
        return false;
    case 'H':
        if (letters) {
            ToggleEditorPanel(EP_HELP, ShowHelpPanel);
            return true;
        }
        return false;
    case 'M':
        if (letters) {
            // Swaps between the assembly and the material panel. If neither is open nothing
            // changes, yet the key still counts as taken.
            if (IsEditorPanelVisible(EP_ASSEMBLY)) {
                ShowMaterialPanelAndToolbarButtons();
            } else if (IsEditorPanelVisible(EP_MATERIAL)) {
                ShowAssemblyEditorPanelAndToolbarButtons();
            }
            return true;
        }
        return false;
    case 'T':
        if (letters) {
            ToggleEditorPanel(EP_TOOLS, ShowToolsPanel);
            return true;
        }
        return false;
    case 'V':
        if (letters) {
            ToggleEditorPanel(EP_VIEW, ShowViewOptionsPanel);
            return true;
        }
        return false;
    default:
        return false;
    }
}

/*
================
ClassifyDroppedFile

The path below the working folder is taken only when the path really begins with the
working folder and a separator (compared without regard to case, as the open-file dialog
does): cutting a fixed count of characters from any other path would name a wrong file.
================
*/
DroppedFile ClassifyDroppedFile(const std::wstring& fullPath, const std::wstring& workingFolder)
{
    DroppedFile file;
    // At most 259 characters are kept, which is what a 260-character path buffer holds beside its
    // terminator.
    file.Full = fullPath.substr(0, 259);
    std::wstring base = workingFolder;
    while (!base.empty() && (base.back() == L'\\' || base.back() == L'/')) {
        base.pop_back();
    }
    const size_t n = base.size();
    // The size test asks for at least one character after the separator, so the working folder
    // itself is not taken as a file. It also comes before the access at index n, which keeps that
    // access inside the string.
    file.BelowWorkingFolder = n > 0 && file.Full.size() > n + 1 && _wcsnicmp(file.Full.c_str(), base.c_str(), n) == 0 &&
                              (file.Full[n] == L'\\' || file.Full[n] == L'/');
    if (file.BelowWorkingFolder) {
        file.Relative = file.Full.substr(n + 1);
    }
    const std::wstring& name = file.BelowWorkingFolder ? file.Relative : file.Full;
    const size_t dot = name.find_last_of(L'.');
    // A name that begins with its only dot has no extension. Otherwise up to 8 characters after
    // the last dot are kept without the dot and in lower case, so Crate.MDL yields mdl and the
    // callers can compare directly.
    if (dot != std::wstring::npos && dot > 0) {
        file.Extension = name.substr(dot + 1, 8);
        for (wchar_t& c : file.Extension) {
            c = (wchar_t)towlower(c);
        }
    }
    return file;
}

// The edges do not count as inside: a control at x = 10 with a width of 100 takes the whole pixels
// 11 to 109. The point must be in client coordinates, as HandleDropMessage prepares it.
static bool InsideControl(const CGuiBaseObject* control, POINT point)
{
    const qeFloat2 at = control->ScreenPosition;
    return (float)point.x > at.x && (float)point.x < at.x + control->Size.x && (float)point.y > at.y &&
           (float)point.y < at.y + control->Size.y;
}

// Position, previous position and rotation zero, scale 1; the shown and in-view flags as
// given, the hidden flag off.
void ResetInstance(uint32_t id, uint8_t firstFlag, uint8_t secondFlag)
{
    // An id without an instance is passed over silently, so callers may use this straight after a
    // creation that could have failed.
    if (MeshInstance* instance = GetMeshInstance(id)) {
        memset(instance->State.WorldPosition, 0, sizeof(instance->State.WorldPosition));
        memset(instance->State.PositionOffset, 0, sizeof(instance->State.PositionOffset));
        memset(instance->State.Rotation, 0, sizeof(instance->State.Rotation));
        for (float& s : instance->State.Scale) {
            s = 1.0f;
        }
        instance->State.Visible = firstFlag;
        instance->State.InView = secondFlag;
        instance->State.Hidden = 0;
    }
}

// Puts a dropped texture into the material of the selected subset. The slot is derived from the
// file name, the material is found through subset and mesh, and then that slot's entry is replaced
// or created.
static void ApplyDroppedTexture(const DroppedFile& file)
{
    std::wstring lower = file.Relative;
    for (wchar_t& c : lower) {
        c = (wchar_t)towlower(c);
    }
    const wChar* box = L"EDB_DIFFUSETEXTURE";
    int slot = 0;
    // The whole relative path is searched, folders included, and spe is tested before nor.
    // Textures\Wall_Nor.dds goes to slot 1, Textures\normal_spec.dds to slot 2, and a path with
    // neither to slot 0 as the diffuse texture.
    if (lower.find(L"spe") != std::wstring::npos) {
        box = L"EDB_SPECIALTEXTURE";
        slot = 2;
    } else if (lower.find(L"nor") != std::wstring::npos) {
        box = L"EDB_NORMALTEXTURE";
        slot = 1;
    }
    CGuiPanel* material = EditorPanel(EP_MATERIAL);
    if (material) {
        material->GetEditBox(box)->SetText(file.Relative.c_str(), false);
    }
    // The material of the selected subset of the selected mesh takes the texture in that slot.
    EditorState& state = GetEditorState();
    QE_Mesh* mesh = GetMesh(state.SelectedMeshInstance);
    // The sign is tested before the cast to unsigned. A mesh without subsets fails here too, as
    // index 0 is then already out of range.
    if (!mesh || state.SelectedSubset < 0 || (uint32_t)state.SelectedSubset >= mesh->MeshSubset.ElementNum()) {
        LogMessage(L"Error! Texture drop <%s>: no selected mesh subset", file.Relative.c_str());
        return;
    }
    // The subset holds an index into the mesh's own material list, and the entry found there is
    // what GetMaterial resolves. A negative or too large number leaves the target null and is
    // reported below.
    const int32_t number = mesh->MeshSubset[(uint32_t)state.SelectedSubset]->MaterialNumber;
    CMaterial* target = number >= 0 && (uint32_t)number < mesh->MeshMaterials.ElementNum()
                              ? GetMaterial(*mesh->MeshMaterials[(uint32_t)number])
                              : nullptr;
    if (!target) {
        LogMessage(L"Error! Texture drop <%s>: the selected subset has no material", file.Relative.c_str());
        return;
    }
    CMaterialTexture* entry = nullptr;
    // The list is not indexed by slot, so it is searched for the first entry that carries the
    // wanted one.
    for (uint32_t i = 0; i < target->Textures.ElementNum(); i++) {
        if (target->Textures[i]->Slot == slot) {
            entry = target->Textures[i];
            break;
        }
    }
    if (!entry) {
        // The new entry gets its slot at once, so the next drop for the same slot finds and reuses
        // it instead of adding another.
        entry = target->Textures.Add(new CMaterialTexture());
        entry->Slot = slot;
        entry->Type = MTT_FromFile;
    } else if (entry->Type == MTT_FromFile && entry->TextureId > 0 && entry->TextureId < 100000) {
        ReleaseTexture(entry->TextureId);     // the file texture it held before (100000 up: targets)
    }
    // Needed for a reused entry that held another kind of texture: it now refers to a file, and
    // the next drop can then release that file's texture.
    entry->Type = MTT_FromFile;
    entry->TextureId = LoadTexture(file.Relative.c_str(), TS_TEXTURE2D, 0);
}

// Handles one drop in two passes: the first classifies and counts the files, the second acts on
// each by its extension. The panels are refreshed after the loop, once for the whole drop. Files
// outside the working folder are logged and skipped.
void HandleDroppedFiles(const std::vector<std::wstring>& paths, POINT point)
{
    EditorState& state = GetEditorState();
    std::vector<DroppedFile> files;
    int fbx = 0, dds = 0;
    for (const std::wstring& path : paths) {
        files.push_back(ClassifyDroppedFile(path, QEngine->WorkingDirectory));
        if (!files.back().BelowWorkingFolder) {
            LogMessage(L"Error! Drop <%s> lies outside the working folder <%s>: not taken", path.c_str(),
                       QEngine->WorkingDirectory);
        }
        // A comparison yields 0 or 1, so adding it counts the matching files.
        fbx += files.back().Extension == L"fbx";
        dds += files.back().Extension == L"dds";
    }
    // One fbx together with textures is treated as a single import: the model has to come first,
    // because its material is what receives the textures. While this flag is set, dds and asb
    // files are passed over.
    bool withTextures = fbx == 1 && dds >= 1;
    bool collisionChanged = false, partsChanged = false;
    int importedFbx = -1;
    CGuiPanel* assemblyPanel = EditorPanel(EP_ASSEMBLY);
    for (size_t i = 0; i < files.size(); i++) {
        const DroppedFile& file = files[i];
        if (!file.BelowWorkingFolder) {
            continue;
        }
        const std::wstring& ext = file.Extension;
        if (assemblyPanel && assemblyPanel->Visible) {
            CListBox* list = assemblyPanel->GetListBox(L"LSB_COLLISION");
            // The GUI's controls have no enabled state of their own: a shown list box takes drops.
            if (list && list->Visible && InsideControl(list, point)) {
                if (ext == L"mdl" && state.CurrentAssembly) {
                    const uint32_t id = CreateMesh(file.Relative.c_str(), false, false, 0, nullptr, nullptr, nullptr);
                    if (QE_Mesh* mesh = GetMesh(id)) {
                        // The container holds pointers, so the id is stored in an integer of its
                        // own on the heap. The mesh gets render class 4 and both flags 0, where an
                        // ordinary part below gets class 1 and both flags 1.
                        state.CurrentAssembly->CollisionMeshes.Add(new int32_t((int32_t)id));
                        mesh->RenderClass = 4;
                        ResetInstance(id, 0, 0);
                    }
                } else if (ext == L"fbx") {
                    Shadewright_ImportModel_FBX(file.Relative.c_str(), 0, ImportCollision, nullptr, true, false, false);
                }
                collisionChanged = true;
                continue;
            }
        }
        // Once a file has gone to the collision list, the rest of the drop is kept out of the
        // branches for parts and textures.
        if (collisionChanged) {
            continue;
        }
        if (!withTextures && ext == L"asb") {
            LoadAssemblyToShadewright(file.Relative.c_str());
            EditorCameraState& camera = GetEditorCamera();
            // The orbit distance follows the size of what was loaded: a radius of 2 gives 3.
            // Without a current assembly the radius is taken as 1, giving 1.5.
            const float radius = state.CurrentAssembly ? state.CurrentAssembly->FrustumRadius : 1.0f;
            camera.OrbitDistance = 1.5f * radius;
            camera.OrbitPitch = 0.0f;
            camera.OrbitYaw = 0.0f;
            // With the alternative movement the target is moved along z by the orbit distance;
            // otherwise it stays at the origin.
            camera.Target = state.Settings.AlternativeCameraMovement ? qeFloat3(0.0f, 0.0f, 1.5f * radius)
                                                                    : qeFloat3(0.0f, 0.0f, 0.0f);
            QEngine->Camera.Up = qeFloat3(0.0f, 1.0f, 0.0f);
            QEngine->Camera.ViewDirection = qeFloat3(0.0f, 0.0f, -1.0f);
        } else if (!withTextures && ext == L"dds") {
            // With the material panel open a texture is assigned to the selected material.
            // Otherwise the drop means that files on disk have changed, and textures that are
            // already known are read again.
            if (IsEditorPanelVisible(EP_MATERIAL)) {
                ApplyDroppedTexture(file);
            } else {
                for (const DroppedFile& other : files) {
                    if (!other.BelowWorkingFolder) {
                        continue;
                    }
                    const int32_t texture = FindTextureByPath(other.Relative.c_str());
                    LogMessage(L"Texture Drop <%s> <%s> %d", other.Full.c_str(), other.Relative.c_str(), texture);
                    // A negative index means that no texture is known under this path. Such a file
                    // appears in the log and is not loaded.
                    if (texture >= 0) {
                        ReLoadTexture(texture);
                    }
                }
            }
        } else if (ext == L"fbx" && (int)i != importedFbx) {
            // If the import fails, withTextures stays set and the textures of the drop are left
            // alone, so they do not land in the material of some other mesh.
            if (assemblyPanel && assemblyPanel->Visible && ImportFbxAsNewAssemblyPart(file.Relative.c_str())) {
                partsChanged = true;
                if (withTextures) {
                    withTextures = false;
                    // Remembers which file was imported so that the restarted loop skips it. For
                    // a.dds, b.fbx, c.dds the first pass skips a and imports b; the index wraps
                    // from -1 to 0, and the second pass handles a, skips b and handles c. With the
                    // flag now false, no second restart can follow.
                    importedFbx = (int)i;
                    ShowShadewrightPropsPanel();
                    i = (size_t)-1;             // the textures of the drop reach the new material
                }
            }
        } else if (ext == L"obj") {
            if (assemblyPanel && assemblyPanel->Visible) {
                NewModel(file.Relative.c_str());
                partsChanged = true;
                if (withTextures) {
                    ShowShadewrightPropsPanel();
                }
            }
        } else if (ext == L"mdl") {
            if (assemblyPanel && assemblyPanel->Visible && state.CurrentAssembly) {
                std::wstring materialFile;
                if (file.Relative.size() > 3) {
                    // The last three characters are exchanged, so Models\crate.mdl looks for
                    // Models\crate.mtr beside it.
                    materialFile = file.Relative.substr(0, file.Relative.size() - 3) + L"mtr";
                }
                // All bits set stands for no mesh. It stays so when there is no material file,
                // which leads straight to the creation without one.
                uint32_t id = 0xFFFFFFFFu;
                const bool materialExists = !materialFile.empty() && FileExists(materialFile.c_str());
                bool withMaterial = false;
                if (materialExists) {
                    id = CreateMesh(file.Relative.c_str(), false, true, 0, materialFile.c_str(), nullptr, nullptr);
                    withMaterial = true;
                }
                // Second attempt, without the material, when the first was not made or left no
                // mesh behind. The low 16 bits of an id select the mesh, so 0x00020005 asks for
                // mesh 5. withMaterial must follow the attempt that counted, as it decides below
                // who reads the material file.
                if (id == 0xFFFFFFFFu || !GetMeshById((int32_t)(id & 0xFFFF))) {
                    id = CreateMesh(file.Relative.c_str(), false, false, 0, nullptr, nullptr, nullptr);
                    withMaterial = false;
                }
                if (QE_Mesh* mesh = GetMesh(id)) {
                    mesh->RenderClass = 1;
                    ResetInstance(id, 1, 1);
                    // The new part becomes the selection, so a texture dropped afterwards looks
                    // for its material in this mesh.
                    state.SelectedMeshInstance = id;
                    // The new level-of-detail record holds the mesh (a mesh that could not
                    // be registered leaves no empty record behind).
                    QE_AssemblyMesh* part = new QE_AssemblyMesh();
                    part->MeshId = (int32_t)id;
                    state.CurrentAssembly->Meshes.Add(part);
                    // A mesh registered with its material file has it read by its loader (a
                    // second read here would add its materials twice, alongside the loader
                    // thread); one registered without it reads the file now.
                    if (materialExists && (withMaterial || mesh->LoadMaterialFromFile(materialFile.c_str()))) {
                        // The file name is recorded only if the material was really taken from it,
                        // by the loader or by the call in the condition.
                        copywchar(materialFile.c_str(), MESH_NAME_CAPACITY, mesh->MaterialFileName);
                    }
                    ShowAssemblyEditorPropsPanel(false);
                    partsChanged = true;
                }
            }
        }
    }
    if (partsChanged) {
        ShowAssemblyEditorPropsPanel(false);
        if (assemblyPanel && state.CurrentAssembly) {
            // New parts are added at the end, so the last row is the one to select: with four
            // parts that is index 3.
            assemblyPanel->GetListBox(L"LSB_ASSEMBLYPARTS")->SetSelectedIndex((int32_t)state.CurrentAssembly->Meshes.ElementNum() - 1);
        }
        ShowAssemblyEditorPropsPanel(true);
    }
    if (collisionChanged) {
        RefreshCollisionList();
        UpdateBoundsAndCollisionDisplay();
    }
}

static void HandleDropMessage(HDROP drop)
{
    std::vector<std::wstring> files;
    // The index 0xFFFFFFFF asks for the number of files instead of a name.
    const UINT count = DragQueryFileW(drop, 0xFFFFFFFF, nullptr, 0);
    for (UINT i = 0; i < count; i++) {
        wChar name[260] = {};
        DragQueryFileW(drop, i, name, 260);
        // Each name is copied into a string, because DragFinish below frees the memory behind the
        // drop handle while the files are handled only after it.
        files.push_back(name);
    }
    POINT point = {};
    GetCursorPos(&point);
    // GetCursorPos gives screen coordinates, whereas the hit test on the list box works inside the
    // window.
    ScreenToClient(QEngine->WindowHandle, &point);
    DragFinish(drop);
    HandleDroppedFiles(files, point);
}

/*
================
ReadDropFilesRequest

The point line must give both numbers and every path line must be whole: a damaged
request is refused rather than dropping other files than it names, or at another place.
================
*/
bool ReadDropFilesRequest(const wChar* path, POINT* point, std::vector<std::wstring>* files)
{
    std::vector<std::wstring> lines;
    // Reading fails as a whole if ReadRequestLines refuses the file; no part of it is used.
    if (!ReadRequestLines(path, DROP_REQUEST_LINE_CHARACTERS, &lines)) {
        return false;
    }
    POINT at = {};
    wChar rest = 0;
    // The third conversion is there to catch leftovers: "120 45" converts two items and passes,
    // "120" converts one, and "120 45 x" converts three and is refused. Trailing blanks are
    // skipped by the space in the format.
    if (lines.empty() || swscanf(lines[0].c_str(), L"%ld %ld %lc", &at.x, &at.y, &rest) != 2) {
        LogMessage(L"Error! Drop request <%s> does not start with the line \"x y\" of its point", path);
        return false;
    }
    std::vector<std::wstring> named;
    for (size_t i = 1; i < lines.size(); i++) {
        // Blank lines are dropped before the count is checked, so they do not use up the limit.
        if (!lines[i].empty()) {
            named.push_back(lines[i]);
        }
    }
    if (named.size() > DROP_REQUEST_FILES_MAX) {
        LogMessage(L"Error! Drop request <%s> names %d files, more than %d", path, (int)named.size(),
                   (int)DROP_REQUEST_FILES_MAX);
        return false;
    }
    *point = at;
    // Both results are written only after all checks have passed, so a refused request leaves the
    // caller's point and list as they were.
    files->swap(named);
    return true;
}

// Lets a file in the current folder stand in for a mouse drop. RunEditorLoop calls it once per
// frame; it returns true only if a request was read and handled.
bool ServeDropFilesRequest()
{
    const wChar* request = L"DropFiles.request";
    // Asking for the attributes is a cheap test for existence, which matters as it runs in every
    // frame and usually finds nothing.
    if (GetFileAttributesW(request) == INVALID_FILE_ATTRIBUTES) {
        return false;
    }
    POINT point = {};
    std::vector<std::wstring> files;
    const bool read = ReadDropFilesRequest(request, &point, &files);
    DeleteFileW(request);   // a refused request is not read again at every frame
    if (!read) {
        return false;
    }
    LogMessage(L"DropFiles request: %d files at %d %d", (int)files.size(), (int)point.x, (int)point.y);
    HandleDroppedFiles(files, point);
    return true;
}

// Collects up to 20 well spread points on the surface of the collision mesh by tracing from random
// starts towards the origin, then logs and draws them. Returns how many were found, 0 if there is
// no collision mesh.
int SampleHitPoints()
{
    EditorState& state = GetEditorState();
    QE_Assembly* assembly = state.CurrentAssembly;
    QE_Mesh* mesh = assembly ? GetMesh((uint32_t)assembly->CollisionMesh) : nullptr;
    if (!mesh) {
        return 0;
    }
    // The assembly cannot be null here, since a mesh was looked up only if there was one.
    const float radius = assembly->FrustumRadius;
    qeFloat3 points[20];
    int accepted = 0;
    // The limit of 70 attempts ends the search on meshes that are often missed or too small to
    // hold 20 separate points.
    for (int attempt = 0; attempt < 70 && accepted < 20; attempt++) {
        // Each coordinate lies between -1000 and 998 in steps of 2: a remainder of 750 gives 0.75
        // * 2000 - 1000 = 500.
        const qeFloat3 start((rand() % 1000) / 1000.0f * 2000.0f - 1000.0f, (rand() % 1000) / 1000.0f * 2000.0f - 1000.0f,
                             (rand() % 1000) / 1000.0f * 2000.0f - 1000.0f);
        qeFloat3 hit;
        if (!mesh->MeshVertexBuffer.GetIntersectPoint_Thorough(start, qeFloat3(0.0f, 0.0f, 0.0f), &hit)) {
            continue;
        }
        bool apart = true;
        for (int k = 0; k < accepted && apart; k++) {
            // A hit counts only if it keeps 6 percent of the radius from every point already
            // taken. With a radius of 5 that is 0.3; the loop stops at the first point that is
            // nearer.
            apart = LengthFloat3(points[k] - hit) >= 0.06f * radius;
        }
        if (apart) {
            points[accepted++] = hit;
        }
    }
    LogMessage(L"HittPoints:");
    LogMessage(L"{");
    for (int k = 0; k < accepted; k++) {
        LogMessage(L"\t%d\t%0.4f\t%0.4f\t%0.4f", k, points[k].x, points[k].y, points[k].z);
    }
    LogMessage(L"}");
    for (int k = 0; k < accepted; k++) {
        AddDebugPoint(points[k], 1.0f, 8.0f);
        // The box scales with the model, at one percent of its radius, so the marks stay in
        // proportion on small and large assemblies.
        const float edge = 0.01f * radius;
        AddDebugBox(points[k], qeFloat3(edge, edge, edge), qeFloat4(0.819f, 0.49f, 0.49f, 1.0f), 8.0f);
    }
    return accepted;
}

LRESULT CALLBACK Shadewright::WndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    EditorState& state = GetEditorState();
    switch (message) {
    case WM_DESTROY:
        // Puts WM_QUIT with code 0 into the queue. RunEditorLoop ends on it, and the 0 becomes the
        // program's exit code.
        PostQuitMessage(0);
        return 0;
    case WM_SIZE: {
        RenderDevice* device = GetRenderDevice();
        // Size messages already arrive while the window is being shown, before there is a device
        // or a GUI. EditorWinMain sets Started as its last step before the loop, so earlier ones
        // are ignored here.
        if (device && device->Device && QEngine->WindowType != 0 && state.Started) {
            RECT client;
            GetClientRect(window, &client);
            QEngine->ScreenWidth = client.right - client.left;
            QEngine->ScreenHeight = client.bottom - client.top;
            // The GUI must know the new size before the constants are updated and the panels are
            // aligned, as both steps depend on the screen size.
            SetGuiScreenPixels(qeFloat2((float)QEngine->ScreenWidth, (float)QEngine->ScreenHeight));
            device->Lock.Lock("Shadewright\\Shadewright", __LINE__);
            UpdatePanelScreenConstants();
            device->Lock.Unlock();
            // Runs until EditorPanel returns null, which is the first id past the end of the list.
            for (int32_t id = 0; EditorPanel(id); id++) {
                EditorPanel(id)->UpdateAlignment();
            }
        }
        return 0;
    }
    case WM_SETFOCUS:
        // The focus is kept twice: the editor's flag gates keys and input in this code, the
        // engine's flag tells the engine the same.
        state.WindowHasFocus = 1;
        QEngine->WindowFocused = 1;
        return 0;
    case WM_KILLFOCUS:
        state.WindowHasFocus = 0;
        QEngine->WindowFocused = 0;
        return 0;
    case WM_PAINT: {
        PAINTSTRUCT paint;
        // The scene is drawn by the frame loop, so nothing is painted here. The pair is still
        // needed to mark the window as valid: otherwise WM_PAINT would keep coming, and as
        // messages go before frames, the loop would hardly get to draw.
        BeginPaint(window, &paint);
        EndPaint(window, &paint);
        return 0;
    }
    case WM_KEYDOWN:
        // A held key's repeats (bit 30: it was down before) are no new presses: F6 would take
        // a screenshot pair and H toggle the help panel at the repeat rate.
        if (state.WindowHasFocus && !(lParam & (1 << 30))) {
            HandleEditorKey(wParam);
        }
        return 0;
    case WM_DROPFILES:
        HandleDropMessage((HDROP)wParam);
        return 0;
    case WM_MOUSEWHEEL: {
        // The upper word is signed and needs the cast: 0xFF88 is -120 and sets WheelDown, 0x0078
        // is 120 and sets WheelUp. Both flags last until the loop clears them after the frame;
        // with several wheel messages before one frame the last decides.
        const short delta = (short)HIWORD(wParam);
        Input.WheelDown = delta < 0;
        Input.WheelUp = delta > 0;
        return 0;
    }
    default:
        return DefWindowProcW(window, message, wParam, lParam);
    }
}

// ---------------------------------------------------------------------------------
// Frame loop
// ---------------------------------------------------------------------------------

float UpdateEditorFrameTimer()
{
    static uint32_t previous = 0;
    static float    minimum = -1.0f;
    static float    samples[30] = {};
    static int      sampleCount = 0;
    // Worked out on the first call and then kept, so a later change of MinFrameTime has no effect.
    // A MinFrameTime of 0.02 gives a cap of 50 and a minimum of 0.02 s; with 0 the cap is 120 and
    // the minimum about 0.00833 s, which the millisecond clock reaches at 9 ms.
    if (minimum < 0.0f) {
        const float cap = QEngine->MinFrameTime > 0.0f ? 1.0f / QEngine->MinFrameTime : 120.0f;
        minimum = 1.0f / (cap > 0.0f ? cap : 120.0f);
    }
    if (previous == 0) {
        previous = timeGetTime();
    }
    float frame = 0.0f;
    for (;;) {
        const uint32_t now = timeGetTime();
        // The unsigned subtraction stays right when the millisecond counter wraps: from 0xFFFFFFF0
        // to 0x10 it still gives 32.
        frame = (float)(now - previous) / 1000.0f;
        if (frame >= minimum) {
            previous = now;
            break;
        }
        // Gives the processor away while more than a millisecond is left and spins over the last
        // bit, because a sleep may last longer than asked.
        if (minimum - frame > 0.001f) {
            Sleep(1);
        }
    }
    // After a long stop, such as a modal dialog or a slow load, one ordinary step of 1/30 s is
    // reported instead, so nothing driven by the time step leaps ahead.
    if (frame > 1.0f) {
        frame = 1.0f / 30.0f;
    }
    // A ring of the last 30 frame times. The mean is renewed once per 30 frames and holds its
    // value in between, so it changes calmly enough to be read.
    samples[sampleCount++ % 30] = frame;
    if (sampleCount % 30 == 0) {
        float sum = 0.0f;
        for (float s : samples) {
            sum += s;
        }
        QEngine->MeanFrameDelta = sum / 30.0f;
    }
    QEngine->FrameDelta = frame;
    QEngine->RealFrameDelta = frame;
    QEngine->RunTime += frame;
    QEngine->ClockSeconds += frame;
    return frame;
}

static void RunCubeCaptureShortcut()
{
    int32_t panel = -1;
    // The shortcut is an ordinary key, so it must not fire while text is being typed.
    if (IsEditBoxFocused(&panel)) {
        return;
    }
    if (!IsInputKey(0, 0x25, 2)) {
        return;
    }
    // The scene camera is kept in the record, rendered from for the six faces and put back.
    CubemapCapture& capture = GetCubemapCapture();
    copywchar(L"EditorCache\\Cubemap.dds", 260, capture.OutputPath);
    CCamera& camera = QEngine->Camera;
    capture.CapturePosition[0] = camera.Position.x;   // the faces are rendered from the camera
    capture.CapturePosition[1] = camera.Position.y;
    capture.CapturePosition[2] = camera.Position.z;
    // Has to come before the projection and view are set below, or the altered camera would be the
    // one that is put back.
    StoreCaptureCamera(&camera);
    // The faces are drawn by the same function as the normal frame. The loop calls this shortcut
    // after its own Render has returned, so the two do not nest.
    capture.RenderCallback = Shadewright::Render;
    SetCameraProjection(&camera, camera.FieldOfView, camera.Aspect, camera.NearPlane, camera.FarPlane);
    SetCameraLookAt(&camera, camera.Position, camera.TargetPoint, camera.Up);
    CaptureCubemap(&capture);
    RestoreCaptureCamera(&capture);
}

// Messages have priority: each one is handled and the queue is asked again, and a frame runs only
// when it is empty. Returns the code carried by WM_QUIT.
static int RunEditorLoop()
{
    EditorState& state = GetEditorState();
    MSG message = {};
    bool firstPass = true;
    int renderWidth = 0, renderHeight = 0;
    while (message.message != WM_QUIT) {
        if (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
            // Also the way out: after WM_QUIT this leads back to the loop condition, which ends
            // the loop without running another frame.
            continue;
        }
        UpdateEditorFrameTimer();
        QEngine->FrameCounter++;
        if (state.WindowHasFocus) {
            UpdateInput();
        }
        // Comes before Update, so files named by a request take part in the same frame.
        ServeDropFilesRequest();
        Shadewright::Update();
        if (firstPass) {
            // The back buffer size is noted after the first Update and written back in each frame
            // before the viewports are set up, so a change made to it by a later Update does not
            // reach the rendering.
            renderWidth = QEngine->BackBufferWidth;
            renderHeight = QEngine->BackBufferHeight;
        }
        QEngine->BackBufferWidth = renderWidth;
        QEngine->BackBufferHeight = renderHeight;
        if (RenderDevice* device = GetRenderDevice()) {
            UpdateViewports(device);
        }
        Shadewright::Render();
        ServeStateDumpRequest();
        if (firstPass && state.CubeCaptureSizeRequest) {
            GetCubemapCapture().FaceSize = 512;
            state.CubeCaptureSizeRequest = 0;
        }
        RunCubeCaptureShortcut();
        state.DrawTraceRequest = 0;
        // The wheel flags are set by messages between frames and describe a single turn. Without
        // this reset one notch would count again in every following frame.
        Input.WheelUp = 0;
        Input.WheelDown = 0;
        firstPass = false;
    }
    return (int)message.wParam;
}

// ---------------------------------------------------------------------------------
// Entry
// ---------------------------------------------------------------------------------

static void PreloadEditorSounds()
{
    const int rows = GetBaseRowCount(0);
    for (int row = 0; row < rows; row++) {
        // Field 2 of the row sorts the sounds; sorts 2, 3 and 5 are not loaded in advance. Field 1
        // names the sound.
        const int sort = QueryFieldInt(0, row, 2);
        if (sort == 2 || sort == 3 || sort == 5) {
            continue;
        }
        CreateSound(QueryFieldString(0, row, 1), false, -1);
    }
}

static void ComposeEditorDumpLines(std::string& out);

/*
================
EditorWinMain

A start-up step that fails ends the program with a code other than 0 (2 and up, one per
step: the window 2, the editor's core 3, its device set-up 4, the engine's device 5), so
that whoever started the editor sees the failure; COM keeps its code 1.
================
*/
int EditorWinMain(HINSTANCE instance, HINSTANCE, LPSTR, int showCommand)
{
    if (FAILED(CoInitializeEx(nullptr, COINIT_MULTITHREADED))) {
        LogMessage(L"Failed to initialize COM library.Error code = 0x");
        return 1;
    }
    InitEditorStateDefaults();
    EditorState& state = GetEditorState();
    SetFileDialogAnswer(AnswerFileDialogFromFile);
    // Must come before the services, the configuration and the window, which all read or write
    // through this pointer.
    QEngine = new QE_EngineGlobalClass();
    // The root's load-time flag starts set: the frame update reports the time from here
    // until the loaders are idle.
    StartProfileTimer(10);
    InstallEngineServices();
    InstallColourPickerOwnerWatch();           // after the sun services it wraps
    EnginePreInit();
    QEngine->ApplicationKind = APPLICATION_EDITOR;
    QEngine->MainThreadId = GetCurrentThreadId();
    ReadWindowsVersion(QEngine);
    LoadConfigFile(QEngine);
    // Stands after the configuration is loaded, so the editor runs with unscaled GUI whatever was
    // read there.
    QEngine->GuiScaling = 0;
    QEngine->GuiScaleX = QEngine->GuiScaleY = 1.0f;
    VersionConfirm();
    LoadShadewrightConfiguration(&state.Settings);
    // The camera keeps its own copy of this setting, so it has to be handed over once the settings
    // are loaded.
    GetEditorCamera().AlternativeMovement = state.Settings.AlternativeCameraMovement;
    // The display and back buffer sizes start out equal to the configured screen size; the window
    // is created from that same size just below.
    QEngine->DisplayWidth = QEngine->BackBufferWidth = QEngine->ScreenWidth;
    QEngine->DisplayHeight = QEngine->BackBufferHeight = QEngine->ScreenHeight;
    SetAsyncTextureLoading(true);              // texture and mesh requests may go to the loader threads
    SetAsyncMeshLoading(true);
    if (FAILED(Shadewright::InitWindow(instance, showCommand))) {
        LogMessage(L"Error! InitWindow fail!");
        return 2;
    }
    ShaderMacroSet* macros = GetGlobalShaderMacros();
    // Defined before EngineInit and marked as changed, so the macro is in place when the engine
    // starts up.
    AddShaderMacro(macros, "EAS_SHADEWRIGHT", "1");
    macros->Changed = 1;
    const int displayMode = QEngine->WindowType;
    // The engine is initialised with window type 2 whatever is configured. The configured value is
    // put back before the result is tested, so it is restored on failure as well.
    QEngine->WindowType = 2;
    LogMessage(L"EngineInit>>>>");
    const int32_t engine = EngineInit(QEngine->WindowHandle, true);
    QEngine->WindowType = displayMode;
    if (engine < 0) {                          // no device: logged; nothing to draw into
        ReleaseEditor();
        return 5;
    }
    InitGui();
    if (CoreEditorInit() < 0) {
        LogMessage(L"Error! CoreEditorInit fail!");
        return 3;
    }
    if (InitDevice() < 0) {
        LogMessage(L"Error! InitDevice fail!");
        ReleaseEditor();
        return 4;
    }
    InstallGameWorldServices();                // the root's world is the editor's world registry
    if (state.Settings.HelpOnStart) {
        ShowHelpPanel();
        ShowToolsPanel();
    }
    EnsureEditorErrorLine();
    EditorErrorLine->Attach();
    EditorErrorLine->SetColour(1.0f, 0.5f, 0.0f, 1.0f);
    EnsureEditorInfoLine();
    EditorInfoLine->Attach();
    EditorInfoLine->SetColour(0.0f, 1.0f, 0.5f, 1.0f);
    EditorInfoLine->DisplayTime = 10.0f;
    PreloadEditorSounds();
    InitShockWaves();
    LoadEditorShaderSort();
    InitEditorPanelsOnce();
    QEngine->UseModOverride = 1;
    // Hooks the editor's own lines into the state dump. It is set when the panels exist and
    // cleared before they are released, because the function reads panels, selection and engine.
    StateDumpProgramLines = ComposeEditorDumpLines;
    InstallFileDialogRequestAnswers();
    // From here on WM_SIZE is acted upon; device, GUI and panels are all in place.
    state.Started = 1;
    LogMessage(L"Shadewright started");

    const int exitCode = RunEditorLoop();

    StateDumpProgramLines = nullptr;
    // The release runs from the dependent parts down to the base: graphs, support data and message
    // lines, then the editor itself. QEngine is deleted only after them, and the editor state last
    // of all.
    ReleaseAllGraphs();
    ReleaseEditorSupportData();
    ReleaseEditorShaderSort();
    DeleteEditorMessageLines();
    ReleaseEditor();
    LogDamagedHeaps(L"the editor's shut-down");
    delete QEngine;
    QEngine = nullptr;
    ReleaseEditorStateAtExit();
    // Pairs with the successful CoInitializeEx at the start.
    CoUninitialize();
    return exitCode;
}

// The editor's lines of the state dump: mode, camera, selection.
static void ComposeEditorDumpLines(std::string& out)
{
    // Appends tab-separated lines that each begin with a label. Lines about something that is not
    // there, such as a beam or a selected object, are left out, so a reader must go by the label
    // and not by the line number.
    const EditorState& state = GetEditorState();
    const EditorCameraState& camera = GetEditorCamera();
    // Shared by all the lines below; snprintf cuts what does not fit. Lists of unknown length are
    // therefore appended to the output piece by piece instead of being built in here.
    char line[512];
    snprintf(line, sizeof(line), "EditorMode:\t%d\t%d\n", state.ToolbarMode, state.CameraMode);
    out += line;
    snprintf(line, sizeof(line), "EditorWindow:\t%d\t%d\t%d\n", QEngine->WindowType, QEngine->ScreenWidth,
             QEngine->ScreenHeight);
    out += line;
    const CCamera& c = QEngine->Camera;
    snprintf(line, sizeof(line), "EditorCamera:\t%d\t%0.4f\t%0.4f\t%0.4f\t%0.4f\t%0.4f\t%0.4f\t%0.4f\t%0.4f\t%0.4f\t%0.4f\t%d\n",
             camera.Mode, camera.OrbitDistance, camera.OrbitPitch, camera.OrbitYaw, camera.Target.x, camera.Target.y,
             camera.Target.z, c.Position.x, c.Position.y, c.Position.z, camera.FlySpeed, camera.AlternativeMovement);
    out += line;
    snprintf(line, sizeof(line), "Selection:\t%d\t%d\t%d\t%d\n",
             state.SelectedMeshInstance == 0xFFFFFFFFu ? -1 : (int)state.SelectedMeshInstance,
             state.CurrentAssembly ? 1 : 0, state.SelectedLevelObject ? 1 : 0, state.F1Presses);
    out += line;
    // The selected model's pose: its bone count, then each bone's position (local x root) of
    // the last evaluated frame.
    if (state.SelectedMeshInstance != 0xFFFFFFFFu && GetMeshById((int32_t)(state.SelectedMeshInstance & 0xFFFF))) {
        MeshInstance* instance = GetMeshInstance(state.SelectedMeshInstance);
        // Each step may be missing: no instance, or an instance without animation. The set is then
        // null, and the bone and clip lines are left out.
        const AnimationSet* set = instance && instance->Animation ? instance->Animation->GetSet() : nullptr;
        if (set) {
            snprintf(line, sizeof(line), "EditorBones:\t%d", (int)set->GetBoneCount());
            out += line;
            // The loop stops at ANIMATION_MAX_BONES, while the number printed before it is the
            // full bone count, so there may be fewer triples than that number says.
            for (int32_t b = 0; b < set->GetBoneCount() && b < ANIMATION_MAX_BONES; b++) {
                qeMatrix pose;
                // Starting from the identity gives a bone whose transform is not filled in a
                // defined position of 0 0 0. The fourth row of the matrix holds the translation.
                MakeIdentityMatrix(pose);
                GetAnimationBoneTransform(instance, b, &pose);
                snprintf(line, sizeof(line), "\t%0.4f\t%0.4f\t%0.4f", pose.m[3][0], pose.m[3][1], pose.m[3][2]);
                out += line;
            }
            out += "\n";
            // Its clips: the count, then each clip's name (ASCII, '?' beyond) and play mode.
            snprintf(line, sizeof(line), "EditorClips:\t%u", set->Clips.ElementNum());
            out += line;
            for (uint32_t c = 0; c < set->Clips.ElementNum(); c++) {
                out += "\t";
                for (const wChar* ch = set->Clips[c]->Name; *ch; ch++) {
                    // Blanks and control characters are replaced too, not only those beyond ASCII,
                    // so a clip called "run fast" appears as run?fast and cannot split a column.
                    out += *ch < 128 && *ch > 32 ? (char)*ch : '?';
                }
                snprintf(line, sizeof(line), "\t%d", (int)set->Clips[c]->PlayMode);
                out += line;
            }
            out += "\n";
        }
    }
    // The edited assembly's mesh elements as the mesh manager holds them: id, vertex type,
    // vertices, indices, subsets, materials, and whether the mesh is ready to draw.
    if (state.CurrentAssembly) {
        for (uint32_t i = 0; i < state.CurrentAssembly->Meshes.ElementNum(); i++) {
            const int32_t id = state.CurrentAssembly->Meshes[i]->MeshId;
            const StaticMeshList* list = GetStaticMeshList();
            const uint16_t slot = GetMeshIdSlot((uint32_t)id);
            // A part without a mesh, or with a slot past the end of the list, is skipped. There
            // may thus be fewer of these lines than the number of parts given in the
            // EditorAssembly line.
            if (id == -1 || slot >= list->Slots.ElementNum()) {
                continue;
            }
            const QE_Mesh* mesh = list->Slots[slot];
            snprintf(line, sizeof(line), "EditorAssemblyMesh:\t%d\t%d\t%d\t%d\t%d\t%d\t%d\n", id,
                     mesh->MeshVertexBuffer.VertexType, mesh->MeshVertexBuffer.VertexCount,
                     mesh->MeshVertexBuffer.IndexCount, (int)mesh->MeshSubset.ElementNum(),
                     (int)mesh->MeshMaterials.ElementNum(), IsMeshReady((uint32_t)id) ? 1 : 0);
            out += line;
        }
    }
    // The current assembly's parts and collision meshes.
    snprintf(line, sizeof(line), "EditorAssembly:\t%d\t%d\n",
             state.CurrentAssembly ? (int)state.CurrentAssembly->Meshes.ElementNum() : -1,
             state.CurrentAssembly ? (int)state.CurrentAssembly->CollisionMeshes.ElementNum() : -1);
    out += line;
    // The assembly editor's part list: its rows, the selected row and each row's text.
    if (CGuiPanel* assembly = EditorPanel(EP_ASSEMBLY)) {
        const CListBox* parts = assembly->GetListBox(L"LSB_ASSEMBLYPARTS");
        snprintf(line, sizeof(line), "EditorAssemblyParts:\t%d\t%d", (int)parts->RowCount, (int)parts->SelectedIndex);
        out += line;
        for (int32_t r = 0; r < parts->RowCount; r++) {
            const ListCell* cell = parts->GetFirstCell(r);
            out += "\t";
            // A row without a first cell gives an empty text but keeps its tab, so the columns
            // still match the row numbers. Spaces are kept here.
            for (const wChar* c = cell ? cell->Text : L""; *c; c++) {
                out += *c < 128 ? (char)*c : '?';
            }
        }
        out += "\n";
    }
    // Each part row's eye as its cell draws it: 1 the shown eye, 0 the hidden one, - none.
    if (CGuiPanel* assembly = EditorPanel(EP_ASSEMBLY)) {
        const CListBox* parts = assembly->GetListBox(L"LSB_ASSEMBLYPARTS");
        out += "EditorAssemblyEyes:";
        // This loop reads the rows directly instead of through GetFirstCell, so it is also bounded
        // by the number of rows really stored.
        for (int32_t r = 0; r < parts->RowCount && (uint32_t)r < parts->Rows.ElementNum(); r++) {
            const ListRow* row = parts->Rows[(uint32_t)r];
            const bool has = row->Cells.ElementNum() > 1;
            // The eye sits in the second cell. Its state is read from the part of the image the
            // cell draws: a third rectangle value below 75 is the shown eye, 75 or more the hidden
            // one.
            out += !has ? "\t-" : row->Cells[1]->SourceRect[2] < 75.0f ? "\t1" : "\t0";
        }
        out += "\n";
    }
    // The child-assembly panel's list: its rows, the selected row and each row's text.
    if (CGuiPanel* hierarchy = EditorPanel(EP_HIERARCHY)) {
        const CListBox* children = hierarchy->GetListBox(L"LSB_CHILD_ASSEMBLY");
        snprintf(line, sizeof(line), "EditorChildAssemblies:\t%d\t%d", (int)children->RowCount, (int)children->SelectedIndex);
        out += line;
        for (int32_t r = 0; r < children->RowCount; r++) {
            const ListCell* cell = children->GetFirstCell(r);
            out += "\t";
            for (const wChar* c = cell ? cell->Text : L""; *c; c++) {
                out += *c < 128 ? (char)*c : '?';
            }
        }
        out += "\n";
    }
    // The selected world object (kind, key name, position) and the level object list's rows.
    if (const QEActor* object = state.SelectedLevelObject) {
        snprintf(line, sizeof(line), "SelectedWorldObject:\t%d\t%ls\t%0.4f\t%0.4f\t%0.4f\n", (int)object->Kind,
                 object->GetKeyName(), object->Position.x, object->Position.y, object->Position.z);
        out += line;
    }
    if (CGuiPanel* objects = EditorPanel(EP_LEVEL_OBJECTS)) {
        const CListBox* list = objects->GetListBox(L"LSB_OBJECTLIST");
        snprintf(line, sizeof(line), "LevelObjectList:\t%d\n", (int)list->RowCount);
        out += line;
        // The selected row and the key name of its object ("-" for none).
        const QEActor* rowObject = ObjectOfShownRow(list->SelectedIndex);
        std::string rowName = "-";
        if (rowObject) {
            rowName.clear();
            for (const wChar* c = rowObject->GetKeyName(); *c; c++) {
                rowName += *c < 128 ? (char)*c : '?';
            }
        }
        snprintf(line, sizeof(line), "LevelObjectListRow:\t%d\t%s\n", (int)list->SelectedIndex, rowName.c_str());
        out += line;
    }
    // The scene object catalogue: its shown rows and the placement kind of the object to place.
    if (CGuiPanel* catalogue = EditorPanel(EP_SCENE_OBJECTS)) {
        const SceneObjectEntry* entry = GetObjectToPlace();
        snprintf(line, sizeof(line), "SceneObjectList:\t%d\t%d\n", (int)catalogue->GetListBox(L"LSB_OBJECTLIST")->RowCount,
                 entry ? (int)entry->Kind : -1);
        out += line;
    }
    // A selected path's point count.
    if (state.SelectedLevelObject && state.SelectedLevelObject->Kind == KIND_PATH) {
        snprintf(line, sizeof(line), "SelectedPathPoints:\t%u\n",
                 static_cast<const CMVPath*>(state.SelectedLevelObject)->PointCount());
        out += line;
    }
    // A selected universal field: blobs, objects, placement records, its active flag and the
    // world centre of its last blob.
    if (state.SelectedLevelObject && state.SelectedLevelObject->Kind == KIND_UNIVERSAL_FIELD) {
        const CZQRUniversalField* field = static_cast<const CZQRUniversalField*>(state.SelectedLevelObject);
        const uint32_t blobs = field->Sectors.ElementNum();
        // Blob centres are relative to the field: a field at (10, 0, 0) whose last blob is at (1,
        // 2, 0) prints 11 2 0. Testing the count first avoids the index blobs - 1 on an empty
        // field.
        const qeFloat3 last = blobs > 0 ? field->Position + field->Sectors[blobs - 1]->LocalCentre : qeFloat3();
        snprintf(line, sizeof(line), "SelectedField:\t%u\t%u\t%d\t%d\t%0.4f\t%0.4f\t%0.4f\n", blobs,
                 field->PlacedObjects.ElementNum(), field->Records.Size, (int)field->Active, last.x, last.y, last.z);
        out += line;
    }
    // The preview light and where the shadow set-up of the last frame put the sun's eye
    // (10 towards the sun from the origin).
    const qeFloat3 light = state.PreviewLightPosition;
    const qeFloat3 eye = QEngine->CascadedShadows.LightPosition;
    // The import options: the eleven flags in the settings' order, then the nine bone signs
    // (position, rotation, scale).
    const FbxImportOptions& o = state.Settings.FbxImport;
    // The flags are written as digits without separators in groups of four, four and three: 1000,
    // 0000, 001 means that rotateVerticesX90 and flipVertexZ are on.
    snprintf(line, sizeof(line), "ImportOptions:\t%d%d%d%d\t%d%d%d%d\t%d%d%d", o.rotateVerticesX90, o.flipNormalX,
             o.flipNormalY, o.flipNormalZ, o.mirrorPositiveTangent, o.flipTangentX, o.flipTangentY, o.flipTangentZ,
             o.flipVertexX, o.flipVertexY, o.flipVertexZ);
    out += line;
    // Walks over the three sign arrays in turn, each with three values, and so completes the line
    // begun above; the line break follows after the loop.
    for (const float* signs : { state.BonePositionSigns, state.BoneRotationSigns, state.BoneScaleSigns }) {
        snprintf(line, sizeof(line), "\t%g %g %g", signs[0], signs[1], signs[2]);
        out += line;
    }
    out += "\n";
    snprintf(line, sizeof(line), "PreviewLight:\t%0.1f\t%0.1f\t%0.1f\t%0.4f\t%0.4f\t%0.4f\n", light.x, light.y, light.z,
             eye.x, eye.y, eye.z);
    out += line;
    // The cutscene camera model: made, shown, and where its assembly stands.
    if (const QEActor* model = CutsceneCameraModel()) {
        // The assembly's position is preferred because that is what is seen on screen; the actor's
        // own position serves if it has no assembly.
        const qeFloat3 p = model->Assembly ? model->Assembly->Position : model->Position;
        snprintf(line, sizeof(line), "CutsceneCameraModel:\t1\t%d\t%d\t%0.4f\t%0.4f\t%0.4f\n",
                 IsCutsceneCameraModelShown() ? 1 : 0, model->Assembly && model->Assembly->IsShown() ? 1 : 0, p.x, p.y,
                 p.z);
        out += line;
    }
    // The edited beam's two points and the edited emitter's position and start velocities.
    if (const CBeamEntity* beam = static_cast<const CBeamEntity*>(state.CurrentBeam)) {
        snprintf(line, sizeof(line), "EditorBeam:\t%0.4f\t%0.4f\t%0.4f\t%0.4f\t%0.4f\t%0.4f\n", beam->PositionStart.x,
                 beam->PositionStart.y, beam->PositionStart.z, beam->PositionEnd.x, beam->PositionEnd.y,
                 beam->PositionEnd.z);
        out += line;
    }
    if (const CParticleEmiter* emitter = static_cast<const CParticleEmiter*>(state.CurrentParticleEmitter)) {
        snprintf(line, sizeof(line), "EditorEmitter:\t%0.4f\t%0.4f\t%0.4f\t%0.4f\t%0.4f\t%0.4f\t%0.4f\t%0.4f\t%0.4f\n",
                 emitter->Position.x, emitter->Position.y, emitter->Position.z, emitter->StartVelMin.x,
                 emitter->StartVelMin.y, emitter->StartVelMin.z, emitter->StartVelMax.x, emitter->StartVelMax.y,
                 emitter->StartVelMax.z);
        out += line;
    }
    // The selected level object: its key name, position and rotation.
    if (const QEActor* object = state.SelectedLevelObject) {
        std::string name;
        // Reports the same object as the SelectedWorldObject line but adds the rotation, and turns
        // the name into plain ASCII with '?' for other characters.
        for (const wChar* c = object->GetKeyName(); *c; c++) {
            name += *c < 128 ? (char)*c : '?';
        }
        snprintf(line, sizeof(line), "EditorLevelObject:\t%s\t%0.4f\t%0.4f\t%0.4f\t%0.5f\t%0.5f\t%0.5f\n",
                 name.c_str(), object->Position.x, object->Position.y, object->Position.z,
                 object->Rotation.x, object->Rotation.y, object->Rotation.z);
        out += line;
    }
}
