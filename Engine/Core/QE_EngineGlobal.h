#pragma once
// The engine's root object: one per program, made by the program's entry before
// anything else and reached by every subsystem through the global pointer QEngine.

#include "QE_Types.h"
#include "QE_Container.h"
#include "QE_Mutex.h"
#include "QE_Ambient.h"
#include "QE_CascadedShadowsManager.h"
#include "QE_OptionFlags.h"
#include "QE_Options.h"
#include "QE_Settings.h"
#include "QE_Math.h"
#include "QE_Graph.h"
#include "QE_Camera.h"
#include "QE_ParticleEmiter.h"
#include "QE_SoundQueue.h"

#include <windows.h>
#include <cstdint>

// Application kinds: which program the engine runs in.
const int APPLICATION_EDITOR   = 0;
const int APPLICATION_GAME     = 2;
const int APPLICATION_LAUNCHER = 5;

const int GAME_SPEED_LEVELS = 5;
const int SETTING_PAIR_COUNT = 256;
const int PARTICLE_EMITTER_POOL_SIZE = 256;

class CMaterialList;
class TextureList;
struct ModInfo;                                // one active mod (QE_ModList.h)

const int HINT_FREE_TEXT_CAPACITY = 256;
const int HINT_TEXT_CAPACITY      = 128;
const int HINT_KIND_FREE_TEXT     = 11;

// The tooltip request of this frame: controls under the pointer fill it through the
// hint setters (QE_GUI_Hint.h); the game's tooltip composer reads it.
struct HintRequestRecord {
    wChar   FreeText[HINT_FREE_TEXT_CAPACITY]; // text of a free-text hint, or the editor's hint line
    uint8_t FreeTextPending;                   // the editor has a new free text
    int32_t Kind;                              // 0 none, 11 free text, others the game panels'
    int32_t Item;                              // item index; -1 with a text
    wChar   Text[HINT_TEXT_CAPACITY];          // text key or literal, as the kind defines
    uint8_t Requested;                         // a control asked during this frame
    uint8_t Shown;                             // a control asked during the previous frame
};

// One installed DLC, owned by the root's DLC list.
struct DlcInfo {
    wChar   Name[260];                         // the descriptor's Name: value
    wChar   Path[260];                         // the DLC's folder (absolute)
    wChar   Description[1024];                 // the descriptor's Description: value
    int32_t Active;                            // 1 when its content is in use
    int32_t ID;                                // folder number 0..3
};

class QE_EngineGlobalClass {
public:
    QE_EngineGlobalClass();
    ~QE_EngineGlobalClass();

    // Owned members in the order they are made; the destructor frees the material list,
    // the texture manager and the kept engine objects first, and the rest goes in the
    // reverse of this order: the emitter pool, the DLC list, the curves, ... so that the
    // option container is the last.
    OptionDataContainer Options;               // every option record of the program
    QE_SoundQueue SoundQueue;                  // loads for the sound-manager thread, commands for the frame
    qeMatrix ViewMatrix;                       // all zero until a view is set
    CGrowableArray<qeFloat3> VertexList;       // empty; cleared with the root
    // A number of its own among the roots of the process (1 the first): modules that keep
    // a list per root (the suns' module its sun list) know by it that the root is new.
    uint32_t RootSerial = 0;
    qeAmbientMixer AmbientMixer;
    CascadedShadowsManager CascadedShadows;    // the sun's shadow maps; initialised by the core game start
    float    ShadowDistance = 450.0f;          // nothing farther from the viewer casts a shadow
    qeMatrix SecondViewMatrix;                 // the identity
    // The curves are destroyed in the reverse of this order: the 3-wide one first, the
    // shake curve last.
    CGraph2  CameraShakeCurve;                 // "Data\Graphs\CameraShake0.gra"
    CGraph   HudHintTranspCurve;               // "%s\Graphs\HudHintTransp.gra"
    CGraph   HudWarningCurve;                  // "Data\Graphs\HUDWarning.gra"
    CGraph3  IsometryCameraGraph;              // eye offset from the target by zoom (time)
    CContainer<DlcInfo> DlcList;               // installed DLCs in discovery order; deletes them with itself
    // Emitters the engine keeps in place for effects that belong to no assembly. Made in
    // index order; should one constructor throw, the ones already made are destroyed.
    CParticleEmiter     ParticleEmitters[PARTICLE_EMITTER_POOL_SIZE];
    CContainer<int32_t> EngineObjects;         // objects the engine keeps for the whole run
    CMaterialList*      MaterialList;          // its animated-texture list; made with the root
    TextureList*        TextureManager;        // the texture slots and their loader queue

    int      ApplicationKind;                  // 2 game, 5 launcher, 0 editor
    uint32_t WindowsMajorVersion = 0;          // from GetVersionExW at the program's start
    uint32_t WindowsMinorVersion = 0;
    uint32_t MainThreadId;                     // thread that ran start-up; -1 before
    int      ProcessorThreadCount;             // the runtime's maximum thread count
    int      WorkerThreadCount;                // half the processor threads, at least 1

    HINSTANCE InstanceHandle;                  // the program's instance
    HWND     WindowHandle;                     // the program's window
    int      WindowType;                       // 0 full screen, 1 borderless window, 2 window with caption
    int      ScreenWidth;                      // configured client size
    int      ScreenHeight;
    float    WindowPosition[2];                // configured top-left corner
    uint8_t  WindowFocused;                    // the window is active: 1 after WM_SETFOCUS, 0 after WM_KILLFOCUS;
                                               // frames freeze while it is 0 (full screen or no background play)
    int      DesktopWidth;
    int      DesktopHeight;
    int      DisplayWidth;                     // configured resolution
    int      DisplayHeight;
    int      BackBufferWidth;                  // size in which the GUI and the camera work
    int      BackBufferHeight;
    int      InputDeviceKind;                  // the input method: 0 keyboard and mouse, 1 pad, 2 flight stick
    float    MouseSensitivity;                 // "SLD_MOUSESENSITIVIY" / 100
    int32_t  PadBoundCodes[8];                 // pad-button codes (180..211) of pad actions 0..5, 8, 9

    wChar    WorkingDirectory[256];            // current directory at start-up
    wChar    DataFolder[32];                   // "Data"
    wChar    WorldFolder[64];                  // "World\" at every load
    wChar    WorldFolderCopy[64];              // the constructor's copy of the world folder

    uint8_t  InGame;                           // 1 from the end of a load until the front end
    float    PlayTime;                         // seconds over all runs (profile)
    float    GameClock;                        // in-game seconds
    float    SecondClock;                      // 0.6 x in-game seconds
    float    InGameTime = 0.0f;                // seconds with the in-game flag set

    // Frame clock and timing.
    double   ClockSeconds;                     // double: a float clock loses precision in long sessions
    uint32_t ClockStartTick;
    float    FrameDelta;
    float    RealFrameDelta;
    double   RunTime;
    float    MeanFrameDelta;
    int      FrameSampleCount;
    uint8_t  AddFrameStep;
    uint8_t  LogSlowFrames;
    float    LastFrameTime;
    float    MinFrameTime;                     // frame-rate cap
    int      FrameRateIndex;                   // index into the frame-rate choice; 5 is 120 fps
    int      FrameCounter;
    float    GameDelta;
    float    DampedGameDelta;
    // Model animations of a game in play: the frame delta by the speed level's scale and
    // the level's damping; 0 outside a game in play. A paused game keeps its speed level,
    // so its world still moves.
    float    AnimationDelta = 0.0f;
    float    TimeScale;                        // 0 while paused
    int      GameSpeed;                        // speed level 0..4
    float    GameSpeedScales[GAME_SPEED_LEVELS];
    uint8_t  RealTimeGame;                     // game time follows real time
    uint8_t  DebugSpeed = 0;                   // developer switch "CHB_DEBUG_SPEED": the fifth speed may be chosen
    float    PostEffectWeight;

    uint8_t  OptionFlags[CHC_COUNT_RESERVED];  // one byte per check option

    void*    World;                            // the world registry, set by the core initialisation
    uint8_t  RenderScenery = 1;                // 0: scenery models are kept out of view (developer console)
    int32_t  UpdatedAssemblies = 0;            // assembly updates of this frame (reset by the frame step)
    int32_t  LightEmitterUpdates = 0;          // light emitter updates of this frame (same reset)
    int32_t  ObjectsLeftView = 0;              // world objects whose models left the view this frame (same reset)
    int32_t  TerrainTextureTable = 26;         // base table of the terrain textures (column 2 the file)

    // Render device: options it reads and what it records about the adapter and device.
    int32_t  Windowed;                         // nonzero: windowed, else full screen
    int32_t  OptionVSync;                      // CHC_VSYNC
    uint8_t  FirstMatchingRefresh;             // the first mode of the window size gives the refresh rate
    uint8_t  IndependentBlend;                 // lets the GUI blend states treat target 3 apart
    uint8_t  AmbientOcclusionOn;               // makes the ambient-occlusion depth buffer
    int32_t  AOTargetWidth;                    // ambient-occlusion target size
    int32_t  AOTargetHeight;
    uint8_t  VSyncState;                       // vertical sync of the swap chain in use
    int32_t  AdapterIndex;                     // adapter chosen by the scan
    int32_t  VideoMemoryMB;                    // dedicated video memory of that adapter
    int32_t  FeatureLevel;                     // of the device made
    int32_t  MultisampleCount;                 // always 1 sample with quality 0 after the configuration
    int32_t  MultisampleQuality;
    wChar    AdapterDescription[128];
    int32_t  LiveVertexBuffers;                // Direct3D vertex buffers alive
    int32_t  LiveIndexBuffers;                 // Direct3D index buffers alive
    int32_t  VertexBufferRecreations;          // vertex buffers made again for more vertices

    // Cameras.
    qeFloat3 WorldOriginOffset;                // added to world positions to give render-space positions
    qeFloat3 LoadResetPoint;                   // (0, -10000, 0) from the start of every load: below any map
    float    FarPlaneDistance;                 // 2640 after engine initialisation
    CCamera  Camera;                           // the game's main camera
    float    NearPlaneDistance = 2.0f;
    float    ViewDistances[6] = {};            // set by the engine initialisation
    float    LauncherRanges[7] = {};           // the launcher's device start writes its fixed ranges here
    float    LeftButtonHeldTime = 0.0f;        // seconds the left button has been held (camera modes 1..4)
    uint8_t  TestScriptRequest = 0;            // F9: the in-game update runs the test script
    float    AmbientCycleTimer = 0.0f;         // seconds; the editor's auto camera advances and resets it
    uint8_t  LoadTimeMeasurement = 1;          // set at start-up (and by a level load); the editor's
                                               // update reports the load time and clears it
    uint8_t  MainMenuShown = 0;                // the main menu has been shown once
    uint8_t  AutosaveOnLevelJump = 0;          // the next Global level loaded asks for an autosave
    int32_t  ScreenshotRequest = 0;            // 1 asks the frame for a screenshot pair
    uint8_t  CursorWanted = 1;                 // cutscenes and the script camera clear it
    uint8_t  CursorShown = 0;                  // the software cursor is drawn this frame

    // What the frame renderer reads beside the camera (options and the console set them).
    uint8_t  AwaitingFirstGame = 1;            // cleared when the first new or saved game is loaded
    uint8_t  ShadowsEnabled = 1;               // "CHC_SHADOWS" (on by default), console "CHB_DRAW_SHADOWS"
    uint8_t  IsometricCameraOn = 0;            // developer isometric view: no software cursor
    int32_t  RenderTargetPanelRequest = 0;     // one-shot: the render target texture id to draw into
    uint8_t  RenderTargetPanelDrawn = 0;       // set after the first such drawing
    int32_t  RenderFrameStats[13] = {};        // per-frame draw counters, zeroed by every frame
    int32_t  MeshCountTotal = 0;               // running total of the mesh counter after the opaque pass

    // Ids of the shaders and the mesh the engine initialisation makes; -1 none.
    int32_t  CollisionShader = -1;
    int32_t  WhiteShader = -1;
    int32_t  DiffuseShader = -1;
    int32_t  GreyShader = -1;
    int32_t  OverdrawShader = -1;
    int32_t  LookupCopyShader = -1;            // lookup-texture copy and stamp passes
    int32_t  LookupStampShader = -1;
    int32_t  NebulaSphereMesh = -1;            // mesh slot of the debug spheres
    int32_t  MipMapTestTexture = -1;           // texture of the mip-map test view
    float    TuningValues[2] = {};             // start-up 0.1 and 0.04; their readers are not written yet
    int32_t  TuningPair[2] = {};               // start-up 3 and 0xb000; likewise
    uint8_t  ConsoleClockFlag = 0;             // the console panel's toggle; cleared with the camera clock copy
    double   CameraClock = 0.0;                // the clock the game camera and the cut scenes read

    // GUI area: the GUI draws into BackBufferWidth x BackBufferHeight pixels. While the
    // scaling switch is on, GUI units are those pixels divided by the scale factors.
    uint8_t  GuiScaling = 1;                   // option "CHC_4KGAMEGUI"
    float    GuiScaleX = 1.0f;                 // GUI width / 1920 in the game
    float    GuiScaleY = 1.0f;                 // GUI height / 1080 in the game
    int      VisiblePanelCount = 0;            // counted by each frame's panel update
    uint8_t  ShowGui = 1;                      // the panels are drawn
    uint8_t  HudHidden = 0;                    // hides the panels marked AffectedByHUDoverride
    uint8_t  CutsceneHidesGui = 0;             // hides the panels marked AffectedByCSFoverride
    float    GuiBrightness = 0.5f;             // option "SLD_BRIGHTNES" x 0.01
    HintRequestRecord HintRequest = {};
    // The values the hint tags of texts show ("[HINT_VAL]", "[HINT_STR]", "[HINT_STRCOL]").
    int32_t  HintValues[2] = {};
    wChar    HintString[128] = {};
    wChar    HintColouredString[128] = {};
    int32_t  HintColourKind = 0;

    // Frame statistics raised by the drawing code.
    int32_t  SpriteDrawCounter = 0;            // sprites built into panel batches
    int32_t  DrawCallCounter = 0;
    int32_t  DrawDiffCounter = 0;
    int32_t  GuiDrawCounter = 0;
    int32_t  GuiTriangleCount = 0;
    uint8_t  EffectsFrozen = 0;                // developer toggle: debug lines, particles and elements stop ageing

    // Developer display switches (console check boxes and the in-game editor).
    uint8_t  ShowFrameStats = 0;
    uint8_t  ScriptDebugMessages = 0;          // the debug forms of the scripts' print commands write               // the frame statistics line of the panel update
    uint8_t  DrawPhysics = 0;                  // "CHB_DRAW_PHYSICS": the debug spheres stand still
    uint8_t  ShowEditorObjects = 0;            // set and cleared with the in-game editor
    uint8_t  ShowTriggers = 0;                 // "CHB_TRIGGER": trigger spheres are placed
    uint8_t  EditorDrawing = 0;                // the in-game editor's markers (paths, spheres, icons) are drawn
    uint8_t  ShowPathLines = 0;                // "CHB_CHECKERPATHLINE": the game update draws path lines
    int32_t  GridOverlayMode = 0;              // 0 no grid overlay, else its kind
    uint8_t  ShowHitMeshes = 0;                // collision meshes are drawn
    uint8_t  SeparateMeshSlots = 0;            // set: CreateMesh never reuses a loaded slot for a file name
    // The developer console's other switches (EngineLocal/Panels/DeveloperConsole.h).
    uint8_t  RenderBuildings = 1;              // "CHB_REND_BUILDINGS": buildings update their models, the pointer picks them
    uint8_t  FormationLines = 0;               // "CHB_CHECKERFORMATIONLINE"; nothing else reads it
    uint8_t  SelectedPathLines = 0;            // "CHB_CHECKERPATHLINESELECTED"; nothing else reads it
    uint8_t  AutopilotLines = 0;               // "CHB_CHECKERAUTOPILOT"; nothing else reads it
    uint8_t  CollisionMeshes = 0;              // "CHB_COLISIONMESH"; nothing else reads it
    uint8_t  AsteroidCollision = 0;            // "CHB_ASTEROIDCOL" outside the player tab; nothing else reads it
    uint8_t  LogShipData = 0;                  // Ctrl+Insert: "Log Ship Data!" on the screen every frame
    uint8_t  SwitchCtrlL = 0;                  // Ctrl+L; nothing reads it
    uint8_t  ViewHitShip = 0;                  // copied into their boxes when the console opens
    uint8_t  AnomalyMarker = 0;
    uint8_t  ShowShipStats = 0;
    uint8_t  ShowGuards = 0;
    float    ModelAmbient = 0.04f;             // "EDB_MDLAMBIENT"; nothing else reads it
    // The view-mode panel's draw switches (panel 74).
    uint8_t  DrawSky = 1;
    uint8_t  DrawParticles = 1;
    uint8_t  WireframeOverlay = 0;
    uint8_t  DrawFlares = 1;
    uint8_t  DrawAsteroids = 1;
    uint8_t  DrawNebula[2] = { 1, 1 };
    uint8_t  DrawCoordinateAxes = 0;
    uint8_t  DrawGrid = 0;
    uint8_t  DirectionalLightOn = 1;
    uint8_t  AmbientLightOn = 1;
    uint8_t  DynamicLightsOn = 1;
    // The environment panel's light position, selected flare and sun (panel 57).
    qeFloat3 LightPosition = qeFloat3(10.0f, 10.0f, 10.0f);
    void*    SelectedFlare = nullptr;
    void*    SelectedSun = nullptr;

    // File lookup: active mod folders, then active DLC folders, then the data packages,
    // then the plain path. Loaders of the player's own files switch the two flags off
    // around their opens and restore them.
    uint8_t  UseModOverride;                   // look in mod and DLC folders; set when one is active
    uint8_t  UsePackages;                      // look in the data packages; on from creation
    ModInfo* ActiveModList;                    // active mods in load order; owned (delete[])
    int32_t  ActiveModCount;

    // Configuration, language and profile: reset and read at start-up by LoadConfigFile
    // and LoadGameProfile.
    uint32_t gameLanguage;                     // 0..13; 14 (English folder) until the option is applied
    int      WindowWidth;                      // window size from the options; 1024 x 768 by default
    int      WindowHeight;
    float    GuiScale[2];                      // interface scale: screen size / 1920 x 1080 in the game
    int      EnvironmentQuality;               // 0..2
    int      MultisampleSampleSetting;         // the two multisampling settings: 1 and 0
    int      MultisampleQualitySetting;
    int      CascadeLevels;                    // shadow settings of the configuration's "Shadows:" block
    int      CascadePartition[3];
    int      ShadowMapSize;
    CGrowableArray<IntroEntry> IntroList;      // the configuration's "Intro:" entries
    int      ContentUpdateIndex;               // largest "ContentUpdateIndex:" read
    uint8_t  ResolutionLocked;                 // the launcher's resolution choice is not applied
    QE_Settings Settings;                      // values the options drive (QE_Settings.h)
    int32_t  SettingPairs[SETTING_PAIR_COUNT][2];          // live copy, reset to (0, -1)
    int32_t  PendingSettingPairs[SETTING_PAIR_COUNT][2];   // filled by the options, copied over the live one
    int32_t  LastVersion;                      // program version that wrote the profile
    int32_t  RunGameCounter;                   // game loads over all runs
    int32_t  RunLastUpdateCounter;             // game loads since the version last changed
    float    LongestRun;                       // kept as read
    uint8_t  TutorialOff;                      // the tutorial option switched off (stored inverted)

    // Releases every emitter of the pool (their particles go back to the shared pool); the
    // game's release runs it so that the root's teardown finds them empty.
    void ReleaseParticleEmitters();

    // The text folder of a language; numbers outside 0..14 are logged and give English.
    const wChar* GetPathToLanguageFolder(uint32_t language);
};

extern QE_EngineGlobalClass* QEngine;
