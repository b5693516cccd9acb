#include "ShadewrightFunction.h"
#include "PanelCutsceneTimeline.h"
#include "EditorMessageLine.h"
#include "PanelMenu.h"
#include "PanelFrame.h"
#include "PanelStandIns.h"
#include "Dunmarrow3GameRelease.h"
#include "QDL2_EngineInit.h"
#include "QDL2_GameGlobal.h"
#include "QDL2_RenderPeriphery.h"
#include "QE_Ambient.h"
#include "PanelColourPicker.h"
#include "QE_CubeCapture.h"
#include "QE_EngineGlobal.h"
#include "QE_FileIO.h"
#include "QE_FlareStack.h"
#include "QE_GUI_Init.h"
#include "QE_GUI_Panel.h"
#include "QE_Log.h"
#include "QE_RenderDevice.h"
#include "QE_RenderStates.h"
#include "QE_SSAO.h"
#include "QE_ScriptSystem.h"
#include "QE_ShaderList.h"
#include "QE_StaticMeshList.h"
#include "QE_String.h"
#include "QE_TextList.h"

#include <algorithm>
#include <cmath>
#include <cwchar>
#include <cwctype>
#include <string>
#include <vector>
#include <cstring>

const wChar* const SHADEWRIGHT_CONFIGURATION_FILE = L"ShadewrightConfiguration.cfg";
const wChar* const SHADEWRIGHT_HELP_PAGE = L"https://tessary.example/editor/help";

static const char CAMERA_KEY[] = "AlternativeCameraMovement:";

int LeadingWholeNumber(const wChar* token)
{
    if (!token) {
        return 0;
    }
    const wChar* at = token;
    int sign = 1;
    if (*at == L'+' || *at == L'-') {
        sign = *at == L'-' ? -1 : 1;
        at++;
    }
    long long value = 0;
    for (; *at >= L'0' && *at <= L'9'; at++) {
        value = value * 10 + (*at - L'0');
        if (value > 2147483647LL) {
            value = 2147483647LL;             // a number past the int range stays at its edge
        }
    }
    return (int)(sign * value);
}

// The next token as a number: integer keys read the token whole, so a word that is no
// number counts as 0 and is used up, never read again as a key.
static int ReadIntegerToken(QE_FileIO& file, bool packaged, bool* ok = nullptr)
{
    wChar token[FILEIO_TOKEN_CAPACITY] = {};
    const bool read = file.ioScanFile(L"%s", token);
    if (ok) {
        *ok = read && (token[0] == L'-' || token[0] == L'+' || (token[0] >= L'0' && token[0] <= L'9'));
    }
    (void)packaged;
    return read ? LeadingWholeNumber(token) : 0;
}

static uint8_t FlagOf(int value, bool packaged)
{
    return packaged ? (value > 0 ? 1 : 0) : (value != 0 ? 1 : 0);
}

/*
================
LoadShadewrightConfigurationFrom

Keys in any order and number; a later key wins. A tutorial link that does not fit its
260-character field is refused whole (logged) rather than cut or overrun, and a
"Resolution:" without two positive numbers keeps the size the game configuration gave.
================
*/
const FbxImportOptionKey FBX_IMPORT_OPTION_KEYS[11] = {
    { L"FBXIMPORT_RotVert_X90:", &FbxImportOptions::rotateVerticesX90 },
    { L"FBXIMPORT_FlipNor_X:", &FbxImportOptions::flipNormalX },
    { L"FBXIMPORT_FlipNor_Y:", &FbxImportOptions::flipNormalY },
    { L"FBXIMPORT_FlipNor_Z:", &FbxImportOptions::flipNormalZ },
    { L"FBXIMPORT_MirrorPositiveTan:", &FbxImportOptions::mirrorPositiveTangent },
    { L"FBXIMPORT_FlipTan_X:", &FbxImportOptions::flipTangentX },
    { L"FBXIMPORT_FlipTan_Y:", &FbxImportOptions::flipTangentY },
    { L"FBXIMPORT_FlipTan_Z:", &FbxImportOptions::flipTangentZ },
    { L"FBXIMPORT_FlipVert_X:", &FbxImportOptions::flipVertexX },
    { L"FBXIMPORT_FlipVert_Y:", &FbxImportOptions::flipVertexY },
    { L"FBXIMPORT_FlipVert_Z:", &FbxImportOptions::flipVertexZ },
};

static const FbxImportOptionKey* FindFbxImportOptionKey(const wChar* token)
{
    for (const FbxImportOptionKey& option : FBX_IMPORT_OPTION_KEYS) {
        if (wcscmp(token, option.Key) == 0) {
            return &option;
        }
    }
    return nullptr;
}

void LoadShadewrightConfigurationFrom(EditorSettings* settings, const wChar* path)
{
    copywchar(path, EDITOR_PATH_CAPACITY, settings->ConfigurationPath);
    QE_FileIO file;
    if (file.OpenFile(path, L"r") != 0) {
        LogMessage(L"Error! %s configuration file not found!", path);
        EnsureEditorErrorLine();
        EditorErrorLine->Print(L"Error! %s configuration file not found!", path);
        return;
    }
    const bool packaged = file.IsPackaged();
    wChar token[FILEIO_TOKEN_CAPACITY];
    while (!file.IsEndOfFile()) {
        token[0] = 0;
        if (!file.ioScanFile(L"%s", token)) {
            break;
        }
        if (wcscmp(token, L"ShowHelpOnStart:") == 0) {
            settings->HelpOnStart = FlagOf(ReadIntegerToken(file, packaged), packaged);
        } else if (wcscmp(token, L"TutorialLink:") == 0) {
            wChar link[FILEIO_TOKEN_CAPACITY] = {};
            if (file.ioScanFile(L"%s", link)) {
                if (wcslen(link) < (size_t)EDITOR_PATH_CAPACITY) {
                    copywchar(link, EDITOR_PATH_CAPACITY, settings->TutorialLink);
                } else {
                    LogMessage(L"Error! %s TutorialLink of %d characters is longer than %d: not taken", path,
                               (int)wcslen(link), EDITOR_PATH_CAPACITY - 1);
                }
            }
        } else if (wcscmp(token, L"AlternativeCameraMovement:") == 0) {
            settings->AlternativeCameraMovement = FlagOf(ReadIntegerToken(file, packaged), packaged);
        } else if (const FbxImportOptionKey* option = FindFbxImportOptionKey(token)) {
            settings->FbxImport.*(option->Flag) = ReadIntegerToken(file, false) != 0;
        } else if (wcscmp(token, L"SHOW_SELECTION_OUTLINE:") == 0) {
            settings->ShowSelectionOutline = ReadIntegerToken(file, false) != 0;
        } else if (wcscmp(token, L"ModsEnabled:") == 0) {
            settings->ModsEnabled = ReadIntegerToken(file, false) != 0;
        } else if (wcscmp(token, L"RootFolder:") == 0) {
            wChar folder[FILEIO_TOKEN_CAPACITY];
            file.ioScanFile(L"%s", folder);   // read and discarded: the data folder is always "Data"
        } else if (wcscmp(token, L"Resolution:") == 0) {
            bool widthOk = false, heightOk = false;
            const int width = ReadIntegerToken(file, packaged, &widthOk);
            const int height = widthOk ? ReadIntegerToken(file, packaged, &heightOk) : 0;
            if (widthOk && heightOk && width > 0 && height > 0 && width <= 16384 && height <= 16384) {
                if (QEngine) {
                    QEngine->ScreenWidth = width;
                    QEngine->ScreenHeight = height;
                    QEngine->BackBufferWidth = width;
                    QEngine->BackBufferHeight = height;
                    QEngine->DisplayWidth = width;
                    QEngine->DisplayHeight = height;
                }
            } else {
                LogMessage(L"Error! %s Resolution: needs two positive numbers; the size stays", path);
            }
        }
    }
    if (!settings->TutorialLink[0]) {
        copywchar(SHADEWRIGHT_HELP_PAGE, EDITOR_PATH_CAPACITY, settings->TutorialLink);
    }
    file.CloseFile();
}

void LoadShadewrightConfiguration(EditorSettings* settings)
{
    LoadShadewrightConfigurationFrom(settings, SHADEWRIGHT_CONFIGURATION_FILE);
}

// The reader's blanks: its text stream gives each byte as the character of that code, and
// its scanner parts tokens where the runtime's iswspace says so (a no-break space among them).
static bool IsBlank(char c)
{
    return iswspace((wint_t)(unsigned char)c) != 0;
}

/*
================
SaveCameraMovementSetting

The file is read whole and written back whole. The key's line becomes the key, a tab
and the new value, whatever stood after the key before (a value of several digits, more
blanks): an in-place write of one digit would leave the rest of a longer value behind.
Every occurrence of the key is rewritten, since the reader takes the last one. Without
the key, a line is appended (before a Ctrl-Z byte, where the reader's text ends), or put
first when the file ends in a key without its value, which would take the line as its
value. The plain file is written, never a package copy, through a twin beside it that
takes its place only when every byte went through.
================
*/
void SaveCameraMovementSetting(EditorSettings* settings, int value)
{
    const wChar* path = settings->ConfigurationPath;
    FileLookupScope plainFile(false, false);
    QE_FileIO file;
    if (!path[0] || GetFileAttributesW(path) == INVALID_FILE_ATTRIBUTES || file.OpenFile(path, L"rb") != 0) {
        LogMessage(L"Error! %s configuration file not found!", path);
        EnsureEditorErrorLine();
        EditorErrorLine->Print(L"Error! %s configuration file not found!", path);
        return;
    }
    std::string text;
    char chunk[4096];
    for (;;) {
        const int before = (int)text.size();
        uint8_t byte = 0;
        int got = 0;
        while (got < (int)sizeof(chunk) && file.ReadByte(&byte)) {
            chunk[got++] = (char)byte;
        }
        text.append(chunk, (size_t)got);
        if ((int)text.size() == before || got < (int)sizeof(chunk)) {
            break;
        }
    }
    file.CloseFile();

    std::string line = CAMERA_KEY;
    line += '\t';
    line += std::to_string(value);
    // The tokens as the reader walks them: a key uses up its value tokens, so a key word
    // that stands as another key's value is no key.
    struct Token {
        size_t Begin, End;
    };
    // The reader's text stream ends at a Ctrl-Z byte: only what stands before it is read.
    const size_t limit = std::min(text.find('\x1a'), text.size());
    std::vector<Token> tokens;
    for (size_t at = 0; at < limit;) {
        while (at < limit && IsBlank(text[at])) {
            at++;
        }
        const size_t begin = at;
        while (at < limit && !IsBlank(text[at])) {
            at++;
        }
        if (at > begin) {
            tokens.push_back({ begin, at });
        }
    }
    // The reader's token is a C text: it ends at a zero byte inside the word.
    auto tokenIs = [&](size_t i, const char* key) {
        const size_t n = strlen(key);
        const size_t zero = text.find('\0', tokens[i].Begin);
        const size_t end = zero < tokens[i].End ? zero : tokens[i].End;
        return end - tokens[i].Begin == n && text.compare(tokens[i].Begin, n, key) == 0;
    };
    auto isNumber = [&](size_t i) {
        const char c = text[tokens[i].Begin];
        return c == '-' || c == '+' || (c >= '0' && c <= '9');
    };
    static const char* const ONE_VALUE_KEYS[] = {
        "ShowHelpOnStart:", "TutorialLink:", "AlternativeCameraMovement:", "FBXIMPORT_FlipNor_X:", "FBXIMPORT_FlipNor_Y:",
        "FBXIMPORT_FlipNor_Z:", "FBXIMPORT_FlipTan_X:", "FBXIMPORT_FlipTan_Y:", "FBXIMPORT_FlipTan_Z:",
        "FBXIMPORT_RotVert_X90:", "FBXIMPORT_FlipVert_X:", "FBXIMPORT_FlipVert_Y:", "FBXIMPORT_FlipVert_Z:",
        "FBXIMPORT_MirrorPositiveTan:", "SHOW_SELECTION_OUTLINE:", "ModsEnabled:", "RootFolder:" };
    std::vector<size_t> keys;                  // the camera keys the reader sees
    size_t walked = 0;                         // past the end: the last key waits for its value
    for (size_t i = 0; i < tokens.size(); walked = i) {
        bool oneValue = false;
        for (const char* key : ONE_VALUE_KEYS) {
            oneValue = oneValue || tokenIs(i, key);
        }
        if (oneValue) {
            if (tokenIs(i, CAMERA_KEY)) {
                keys.push_back(i);
            }
            i += 2;
        } else if (tokenIs(i, "Resolution:")) {
            // Its first value token is used up whatever it is, a number takes a second one:
            // one missing at the end waits for the next token, as a one-value key's does.
            i += 1;
            i += i < tokens.size() && isNumber(i) ? 2 : 1;
        } else {
            i++;
        }
    }
    const bool danglingKey = walked > tokens.size();
    // Each key's line becomes the key, a tab and the value; the old value goes with it when
    // it stands on the key's line; else the new value follows the key before the line end.
    for (size_t k = keys.size(); k-- > 0;) {
        const size_t i = keys[k];
        size_t end = tokens[i].End;
        if (i + 1 < tokens.size() && text.find_first_of("\r\n", tokens[i].End) >= tokens[i + 1].Begin) {
            end = tokens[i + 1].End;
        }
        text.replace(tokens[i].Begin, end - tokens[i].Begin, line);
    }
    if (keys.empty() && danglingKey) {
        text.insert(0, line + "\r\n");      // appended, a key at the end would take it as its value
    } else if (keys.empty()) {
        text.insert(limit, "\r\n" + line);
    }
    // Written beside the file and moved into its place: a failed write keeps the old file.
    const WholeWrite result =
        WriteWholeFile(path, L"wb", [&](QE_FileIO& out) { out.WriteBytes(text.data(), (int)text.size()); });
    if (result != WholeWrite::Written) {
        LogMessage(L"Error! %s configuration file could not be written", path);
    }
}

// ---------------------------------------------------------------------------------
// Engine start-up
// ---------------------------------------------------------------------------------

void ComputeFarRectangle(float windowWidth, float windowHeight, qeFloat4 corners[4])
{
    const float a = 600.0f * tanf(3.1415927f / 8.0f);
    const float w = a * (windowHeight > 0.0f ? windowWidth / windowHeight : 1.0f);
    corners[0] = qeFloat4(-w, -a, 600.0f, 0.0f);
    corners[1] = qeFloat4(-w, a, 600.0f, 0.0f);
    corners[2] = qeFloat4(w, a, 600.0f, 0.0f);
    corners[3] = qeFloat4(w, -a, 600.0f, 0.0f);
}

int CoreEditorInit()
{
    LogMessage(L"CoreEditorInit>>>");
    EditorState& state = GetEditorState();
    InitTextTables();
    InitRenderPeripheryGame();                 // the particle and the beam system
    QEngine->CascadedShadows.Init(QEngine->CascadeLevels);
    InitFlareSystem();
    ComputeFarRectangle((float)QEngine->ScreenWidth, (float)QEngine->ScreenHeight, state.FarRectangle);
    SSAORecord* frustum = GetSSAORecord();
    for (int i = 0; i < 4; i++) {
        frustum->FrustumCorners[i] = state.FarRectangle[i];
    }
    BuildSSAOOffsets(frustum);                 // the record's remaining fixed tables
    RenderDevice* device = GetRenderDevice();
    if (device) {
        RefreshSceneLightDefaults(&device->Lights);   // one default view record when the list has none
        InitCubemapCaptureShaders(device);
    }
    state.CubeShaders[0] = CreateShaderFromFile(L"Data\\Shaders\\Cubemap\\RenderVertexGeometry.fx", VD_XYZNTUV, 0,
                                                GetGlobalShaderMacros());
    state.CubeShaders[1] =
        CreateShaderFromFile(L"Data\\Shaders\\Cubemap\\RenderSuns.fx", VD_XYZNTUV, 0, GetGlobalShaderMacros());
    if (device && device->CubemapCapture) {
        device->CubemapCapture->GeometryShader = state.CubeShaders[0];
        device->CubemapCapture->SunShader = state.CubeShaders[1];
    }
    LoadPanelList(L"MorvaData\\Panels\\Panels.pan");
    const int32_t count = GetPanelList() ? (int32_t)GetPanelList()->ElementNum() : 0;
    for (int32_t id = 0; id < count; id++) {
        if (CGuiPanel* panel = EditorPanel(id)) {
            panel->UpdateAlignment();
        }
    }
    if (count < EDITOR_PANEL_COUNT) {
        LogMessage(L"Error! CoreEditorInit: the panel list holds %d panels, the editor's table %d", count,
                   EDITOR_PANEL_COUNT);
    }
    LogMessage(L"CoreEditorInit<<<");
    return 0;
}

static uint32_t RegisterDisplayModel(const wChar* path)
{
    const uint32_t id = CreateMesh(path, false, false, 0, nullptr, nullptr, nullptr);
    if (!GetMeshChecked(id, "Shadewright\\ShadewrightFunction", __LINE__, "InitDevice")) {
        LogMessage(L"Error! GetMeshById Mesh: %d %d", (int)(id & 0xFFFF), (int)(id >> 16));
    }
    return id;
}

static void PlaceFirstInstance(uint32_t id, const qeFloat3& position, int32_t meshKind)
{
    QE_Mesh* mesh = GetMeshChecked(id, "Shadewright\\ShadewrightFunction", __LINE__, "InitDevice");
    MeshInstance* instance = mesh ? GetMeshInstance(id) : nullptr;
    if (!instance) {
        return;
    }
    const float at[3] = { position.x, position.y, position.z };
    memcpy(instance->State.WorldPosition, at, sizeof(at));
    memset(instance->State.Rotation, 0, sizeof(instance->State.Rotation));
    for (float& s : instance->State.Scale) {
        s = 1.0f;
    }
    if (meshKind >= 0) {
        mesh->RenderClass = meshKind;
    }
}

int LoadHelperSky()
{
    wChar path[260];
    FormatString(path, L"%s\\Ambients\\HelperSky\\Sky.amb", QEngine->DataFolder);
    qeAmbient* sky = QEngine->AmbientMixer.CreateAmbient(path);   // appended to the root's ambient list
    if (sky) {
        sky->Loaded = 1;
    }
    return 0;
}

int32_t HideEditorPanels()
{
    const int32_t count = GetPanelList() ? (int32_t)GetPanelList()->ElementNum() : 0;
    int32_t hidden = 0;
    for (int32_t id = 0; id < EDITOR_PANEL_COUNT && id < count; id++) {
        HidePanel(id);
        hidden++;
    }
    return hidden;
}

/*
================
InitDevice

The panel table may be shorter than the editor's 67 ids (an old or cut list): only the
panels it holds are hidden, so a short list never has a missing id looked up.
================
*/
int InitDevice()
{
    EditorState& state = GetEditorState();
    LogMessage(L"InGameDebug! InitDevice Start!");
    HideEditorPanels();
    ShowToolbarMenu();
    if (EditorPanel(EP_STATUS)) {
        ShowPanelFade(EP_STATUS, 0.0f, 0.0f);
        CSpriteHolder* footer = EditorPanel(EP_STATUS)->GetSpriteHolder(L"SPR_FOOTER");
        footer->SetScale(qeFloat2(GetGuiScreenSize().x / 2048.0f, 1.0f));
    }
    if (EditorPanel(EP_ASSEMBLY)) {
        HidePanel(EP_ASSEMBLY);
    }
    if (EditorPanel(EP_HIERARCHY)) {
        HidePanel(EP_HIERARCHY);
    }
    LogMessage(L"InGameDebug! InitDevice Marker8!");
    state.CurrentAssembly = nullptr;
    LogMessage(L"InGameDebug! InitDevice Marker9!");
    state.LightMarkerModel = RegisterDisplayModel(L"MorvaData\\Models\\Light\\Light.mdl");
    PlaceFirstInstance(state.LightMarkerModel, qeFloat3(0.0f, 2.0f, 0.0f), -1);
    state.SunMarkerInstance = state.LightMarkerModel;   // the marker the sun's place is shown with
    LogMessage(L"InGameDebug! InitDevice Marker91!");
    state.TurretArcModel = RegisterDisplayModel(L"MorvaData\\Models\\TurretArc\\TurretArc.mdl");
    PlaceFirstInstance(state.TurretArcModel, qeFloat3(0.0f, 1.0f, 0.0f), 64);
    LogMessage(L"InGameDebug! InitDevice Marker92!");
    EditorCameraState& camera = GetEditorCamera();
    camera.OrbitDistance = 15.316f;
    camera.OrbitPitch = -4.4f;
    camera.OrbitYaw = -3.0f;
    camera.Target = qeFloat3(0.274f, -0.006f, -0.032f);
    LogMessage(L"InGameDebug! InitDevice Marker93!");
    LogMessage(L"InGameDebug! InitDevice End!");
    state.NebulaSphereModel = RegisterDisplayModel(L"MorvaData\\Models\\Sphere\\NebulaSphere.mdl");
    if (QE_Mesh* nebula = GetMeshChecked(state.NebulaSphereModel, "Shadewright\\ShadewrightFunction", __LINE__, "InitDevice")) {
        nebula->RenderClass = 16;
    }
    state.BoundSphereModel = RegisterDisplayModel(L"MorvaData\\Models\\Sphere\\SphereMesh.mdl");
    state.BoundBoxModel = RegisterDisplayModel(L"MorvaData\\Models\\Box\\Box.mdl");
    for (uint32_t id : { state.BoundSphereModel, state.BoundBoxModel }) {
        if (MeshInstance* instance = GetMeshInstance(id)) {
            instance->State.Visible = 0;       // shown by the toolbar's view check boxes
        }
    }
    wChar shader[260];
    FormatString(shader, L"%s\\Shaders\\qdl_collision_shader.fx", QEngine->DataFolder);
    state.CollisionShader = CreateShaderFromFile(shader, VD_XYZ, 0, GetGlobalShaderMacros());
    ShowAssemblyEditorPanelAndToolbarButtons();
    LoadHelperSky();
    qeAmbientMixer& mixer = QEngine->AmbientMixer;
    if (mixer.Ambients.ElementNum() > 0) {
        mixer.SetAmbient(mixer.Ambients[0], false, 0);
    }
    ClearEditorAmbientSelection();
    return 0;
}

void ReleaseEditedAssemblyTree()
{
    EditorState& state = GetEditorState();
    // The elements first (their meshes and emitters), then the records that hold them.
    // A child of the tree being edited belongs to its parent: the tree's root is what goes.
    QE_Assembly* root = state.CurrentAssembly;
    while (root && root->Parent) {
        root = root->Parent;
    }
    if (root && root != &state.SceneAssembly) {
        root->ReleaseAssemblyElements();
        root->Release();
        delete root;
    }
    state.CurrentAssembly = nullptr;
}

void ReleaseEditor()
{
    EditorState& state = GetEditorState();
    LogMessage(L"ReleaseEditor>>>");
    GameGlobal.World.ReleaseWorld();
    qeAmbientMixer& mixer = QEngine->AmbientMixer;
    mixer.Current = nullptr;
    mixer.Next = nullptr;
    for (int32_t i = (int32_t)mixer.Ambients.ElementNum() - 1; i >= 0; i--) {
        if (qeAmbient* ambient = mixer.Ambients[(uint32_t)i]) {
            ReleaseAmbientDroppingPickerTarget(&mixer, ambient);
        }
    }
    // An ambient the toolbar loaded lives in the mixer's own one: its sky, suns and flares go
    // now, while the meshes they hold still exist.
    if (mixer.OwnAmbient.Loaded) {
        mixer.OwnAmbient.RefCount = 1;
        ReleseAmbient(&mixer, &mixer.OwnAmbient);
    }
    ReleaseCutsceneCameraModel();             // its meshes go with the others below
    ReleaseEditedAssemblyTree();
    state.SceneAssembly.ReleaseAssemblyElements();
    state.SceneAssembly.Release();
    ReleaseEditorPanelData();
    if (state.LightMarkerModel != 0xFFFFFFFFu) {
        ReleaseMesh(state.LightMarkerModel);
    }
    for (uint32_t* id : { &state.BoundSphereModel, &state.BoundBoxModel, &state.TurretArcModel, &state.NebulaSphereModel }) {
        if (*id != 0xFFFFFFFFu) {
            ReleaseMeshAndAllInstance(*id);
            *id = 0xFFFFFFFFu;
        }
    }
    state.LightMarkerModel = 0xFFFFFFFFu;
    state.SunMarkerInstance = 0xFFFFFFFFu;
    for (int32_t* shader : { &state.CollisionShader, &state.SecondEditorShader }) {
        if (*shader >= 0) {
            KillShader(*shader);
            *shader = -1;
        }
    }
    StopAndReleaseAllScript();
    // The GUI, the effect resources, the render states and the device, then the remaining
    // lists, in the engine's own release order.
    ReleaseEngineResources();
    DeInitGame();
    LogMessage(L"ReleaseEditor<<<");
}

void ReloadEditorPreviewShader()
{
    const EditorState& state = GetEditorState();
    for (int32_t shader : { state.CollisionShader, state.SecondEditorShader }) {
        if (shader >= 0) {
            ReloadShader(shader);
        }
    }
}
