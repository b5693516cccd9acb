#pragma once
// The editor program's state: its settings (the configuration file's values), the one
// global record of the editor (focus, assemblies, snap and camera modes, selection), the
// editor camera and the editor's fixed panel ids (the order of its panel list file).

#include "QE_Types.h"
#include "QE_Math.h"
#include "QE_Assembly.h"
#include "QE_Frustum.h"

#include <cstdint>

class QEActor;

const int EDITOR_PATH_CAPACITY = 260;
const int EDITOR_FILE_NAME_CAPACITY = 256;

// The FBX import's axis and sign options (the configuration's "FBXIMPORT_..." keys, the
// tools panel's check boxes and the import presets set them; every import reads them).
struct FbxImportOptions {
    uint8_t rotateVerticesX90 = 1;             // "FBXIMPORT_RotVert_X90:": a turn of -pi/2 about X
    uint8_t flipNormalX = 0;                   // "FBXIMPORT_FlipNor_X:": -1 on X of the normal matrix
    uint8_t flipNormalY = 1;                   // "FBXIMPORT_FlipNor_Y:"
    uint8_t flipNormalZ = 0;                   // "FBXIMPORT_FlipNor_Z:"
    uint8_t mirrorPositiveTangent = 1;         // "FBXIMPORT_MirrorPositiveTan:": the sign the FlipTan flags force
    uint8_t flipTangentX = 1;                  // "FBXIMPORT_FlipTan_X:": force the sign of the tangent's x
    uint8_t flipTangentY = 1;                  // "FBXIMPORT_FlipTan_Y:"
    uint8_t flipTangentZ = 1;                  // "FBXIMPORT_FlipTan_Z:"
    uint8_t flipVertexX = 0;                   // "FBXIMPORT_FlipVert_X:": -1 on X of the vertex matrix
    uint8_t flipVertexY = 0;                   // "FBXIMPORT_FlipVert_Y:"
    uint8_t flipVertexZ = 0;                   // "FBXIMPORT_FlipVert_Z:"
};

// The configuration key of each flag, in the order above.
struct FbxImportOptionKey {
    const wChar* Key;
    uint8_t FbxImportOptions::*Flag;
};
extern const FbxImportOptionKey FBX_IMPORT_OPTION_KEYS[11];

struct EditorSettings {
    wChar   ConfigurationPath[EDITOR_PATH_CAPACITY] = {};   // stored whether or not the file exists
    uint8_t HelpOnStart = 1;
    uint8_t AlternativeCameraMovement = 0;
    wChar   TutorialLink[EDITOR_PATH_CAPACITY] = {};
    FbxImportOptions FbxImport;
    uint8_t ShowSelectionOutline = 1;
    uint8_t ModsEnabled = 0;
};

// The editor's one state record; the settings come first.
struct EditorState {
    EditorSettings Settings;
    uint8_t        WindowHasFocus = 1;
    QE_Assembly    SceneAssembly;
    QE_Assembly*   CurrentAssembly = nullptr;
    int32_t        SnapMode = 0;               // 0 off, 1..3 the steps 0.1, 1, 10
    int32_t        CameraMode = 0;             // set by the transform panel; 2 blocks the key shortcuts
    uint8_t        AxisLock[3] = { 1, 1, 1 };  // set by the transform panel: X, Y, Z may move
    int32_t        PlaceHeightMode = 0;        // set by the transform panel: 0 at the camera's ray, 1 and 2 on y = 0
    uint8_t        Rotate45Steps = 1;          // set by the transform panel: rotations in 45-degree steps
    float          BlobDistanceNear = 20000.0f;   // the marker spheres' distance rule
    float          BlobDistanceFar = 40000.0f;
    uint8_t        CubeCaptureSizeRequest = 1;
    QEActor*       SelectedLevelObject = nullptr;
    uint8_t        ShowBonesFlag = 0;
    int32_t        HighlightedSkin = -1;
    uint8_t        ShipFirstPersonFlag = 0;
    uint8_t        InitialPoseFlag = 0;
    uint8_t        EnvironmentShown = 1;       // F2 flips it
    int32_t        F1Presses = 0;
    uint8_t        DrawTraceRequest = 0;       // F8: one frame of draw lines in the log
    uint8_t        AnimationPlay = 0;          // the toolbar's play check box
    uint32_t       SelectedMeshInstance = 0xFFFFFFFFu;   // -1 none
    int32_t        SelectedSubset = 0;
    int32_t        SelectedAssemblyElement = -1; // the assembly editor's selected part, -1 none
    void*          CurrentParticleEmitter = nullptr;
    void*          CurrentBeam = nullptr;
    qeFloat3       PreviewLightPosition = qeFloat3(-3500.0f, 7000.0f, -1000.0f);   // lights the view
    uint32_t       LightMarkerModel = 0xFFFFFFFFu;
    uint32_t       SunMarkerInstance = 0xFFFFFFFFu;   // the light marker's first instance, -1 none
    uint32_t       TurretArcModel = 0xFFFFFFFFu;
    uint32_t       NebulaSphereModel = 0xFFFFFFFFu;
    uint32_t       BoundSphereModel = 0xFFFFFFFFu;
    uint32_t       BoundBoxModel = 0xFFFFFFFFu;
    int32_t        CollisionShader = -1;
    int32_t        SecondEditorShader = -1;
    int32_t        CubeShaders[2] = { -1, -1 }; // RenderVertexGeometry, RenderSuns
    qeFloat4       FarRectangle[4];             // the scene camera's far rectangle at 600
    int32_t        ToolbarMode = 0;             // the layout type the last mode switch set
    uint8_t        Started = 0;                 // start-up ran to its end
    Frustum        ViewFrustum = {};            // the camera's, rebuilt every frame update
    // The import options' bone signs (+1 keeps a component, -1 negates it); the flags are
    // the settings' Fbx groups (PanelImportPresets.h).
    float          BonePositionSigns[3] = { 1.0f, 1.0f, -1.0f };
    float          BoneRotationSigns[3] = { 1.0f, 1.0f, -1.0f };
    float          BoneScaleSigns[3] = { 1.0f, 1.0f, -1.0f };
    uint8_t        ToolsPanelFirstShow = 1;     // the first showing applies preset entry 0
    wChar          LastSavedAssemblyPath[256] = {};
    wChar          CurrentFileName[EDITOR_FILE_NAME_CAPACITY] = {};   // the file opened for editing
};

EditorState&    GetEditorState();
EditorSettings& GetEditorSettings();           // the first part of the state record
// The asynchronous key-down state, false whenever the editor window lacks focus.
bool            IsKeyDownWhenFocused(int virtualKey);
float           GetSnapStep();                 // 0 when off, else 0.1, 1 or 10
void            InitEditorStateDefaults();
void            ReleaseEditorStateAtExit();

// The editor camera (its controller is ShadewrightCamera.h).
struct EditorCameraState {
    int32_t  Mode = 0;                         // 0 orbit, 1 top, 2 free, 3 cutscene
    float    OrbitDistance = 15.316f;
    float    OrbitPitch = 0.0f;                // editor units: radians = value x 0.04
    float    OrbitYaw = 0.0f;                  // radians = -value x 0.04
    qeFloat3 Target = qeFloat3(0.0f, 0.0f, 0.0f);
    float    FlySpeed = 1.0f;
    uint8_t  MouseLook = 0;
    uint8_t  AlternativeMovement = 0;
    int64_t  FrameClock = 0;                   // microseconds of the previous call, 0 before
};
EditorCameraState& GetEditorCamera();

// Editor panel ids: the order of "MorvaData\Panels\Panels.pan".
enum EditorPanelId : int32_t {
    EP_SCENE_OVERLAY = 0, EP_THIRDS = 1, EP_AMBIENT = 2, EP_TOOLBAR = 3, EP_STATUS = 4, EP_MATERIAL = 5,
    EP_PARTICLE = 6, EP_ASSEMBLY = 7, EP_SHIP = 8, EP_BEAM = 9, EP_FLARE = 10, EP_FLARE_PATCH = 11, EP_SUN = 12,
    EP_TURRET = 13, EP_WAYPOINTS = 14, EP_CURVE_POINTS = 15, EP_PARTICLE_PATCHES = 16, EP_BEAM_PATCHES = 17,
    EP_BEAM_CURVES = 18, EP_SHADOW_CASCADES = 19, EP_COLLISION_LIST = 20, EP_FONT_GENERATOR = 21, EP_LOCKIT = 22,
    EP_CONSOLE = 23, EP_ASSEMBLY_SCALE = 24, EP_TOOLS = 25, EP_VIEW = 26, EP_HIERARCHY = 27, EP_ANIMATION = 28,
    EP_GAME_PROPERTIES = 29, EP_LEVEL_PROPERTIES = 30, EP_SCENE_OBJECTS = 31, EP_LEVEL_OBJECTS = 32,
    EP_OBJECT_PROPERTIES = 33, EP_ASTEROID_FIELD = 34, EP_NEBULA = 35, EP_POINT_PATH = 36, EP_RANGE_PATH = 37,
    EP_PATH = 38, EP_CAPTURE_ZONE = 39, EP_RADIATION_ZONE = 40, EP_TRIGGER = 41, EP_ACTOR = 42, EP_UNNAMED = 43,
    EP_CUTSCENE_TIMELINE = 44, EP_SCREEN_EFFECTS = 45, EP_SHOCKWAVES = 46, EP_FORCE_FEEDBACK = 47,
    EP_GRAPH_HOLDER = 48, EP_BLEND_CURVES = 49, EP_BLEND_CURVE_EDIT = 50, EP_ANIMATION_SYSTEM = 51,
    EP_EXPLOSIONS = 52, EP_NEBULA_PATCHES = 53, EP_COLOUR_LEVELS = 54, EP_UNUSED = 55, EP_SHIP_PATHS = 56,
    EP_PROJECT_PACKER = 57, EP_RECALCULATION = 58, EP_COLOUR_PICKER = 59, EP_MESSAGE_BOX = 60,
    EP_DELETE_CONFIRM = 61, EP_COMMAND_MENU = 62, EP_HINT_BOX = 63, EP_HELP = 64, EP_OBJECT_MANIPULATION = 65,
    EP_PARAM_SLIDER = 66, EDITOR_PANEL_COUNT = 67,
};

// The panel of the id when the table holds it, else null (no log line).
class CGuiPanel;
CGuiPanel* EditorPanel(int32_t id);
bool       IsEditorPanelVisible(int32_t id);   // false when the table lacks the id
