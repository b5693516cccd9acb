#pragma once
// The game-global object: the game's one static object with its states, lists,
// managers and requests; constructed before the entry runs, emptied and refilled
// between games, destroyed after the entry has returned.

#include "QE_Types.h"
#include "QE_Container.h"
#include "QE_Mutex.h"
#include "QE_ScriptSystem.h"
#include "QE_Graph.h"
#include "QE_AssemblyEffects.h"
#include "QE_Assembly.h"
#include "QE_Math.h"
#include "QE_ReferencedObject.h"
#include "QE_Frustum.h"
#include "Morvane_AuxRecords.h"
#include "Morvane_CityRecords.h"
#include "Morvane_BuildingTemplates.h"
#include "Morvane_FieldRecords.h"
#include "Morvane_GameCalendar.h"
#include "Morvane_GameplayRules.h"
#include "Morvane_NatureRecords.h"
#include "QDL2_GameGlobalSlots.h"
#include "Morvane_BridgeTemplates.h"
#include "Morvane_NavMeshGraph.h"
#include "Morvane_OrvaneHuman.h"
#include "Morvane_OrvaneWildAnimal.h"
#include "Morvane_Lairs.h"
#include "Morvane_Carriage.h"
#include "Morvane_OrvaneFarm.h"
#include "Morvane_OrvaneOrchard.h"
#include "Morvane_OrvaneAnimalPen.h"
#include "Morvane_OrvaneFarm.h"
#include "Morvane_OrvaneProductionBuilding.h"
#include "Morvane_Player.h"
#include "Morvane_ClassNeeds.h"
#include "Morvane_EventsManager.h"
#include "Morvane_SocialPolicies.h"
#include "Morvane_Research.h"
#include "Morvane_Quests.h"
#include "Morvane_TimedBonuses.h"
#include "Morvane_TimedShockWaves.h"
#include "Morvane_World.h"
#include "QDL2_ScreenView.h"
#include "Dunmarrow3PathRequests.h"
#include "QDL2_TextTokens.h"
#include "QDL2_SaveState.h"
#include "QDL2_AnnualLog.h"
#include "QDL2_HUDNotifications.h"
#include "QDL2_MusicList.h"
#include "QDL2_GameState.h"
#include "QDL2_FloatingLabels.h"
#include "QDL2_ScriptServices.h"
#include "GameStart.h"

#include <cstdint>

// States of the main loop's game-state machine.
enum EGameState : int32_t {
    GS_START            = 0,
    GS_COREGAMEINIT     = 1,
    GS_RELEASE          = 2,
    GS_WAITFORLOADERS   = 3,
    GS_ENTERFRONTEND    = 6,
    GS_FRONTEND         = 7,
    GS_LOADING          = 8,
    GS_INGAME           = 9,
    GS_SETTLE1          = 11,
    GS_SETTLE2          = 12,
};

// Game-flow states.
enum EGPS : int32_t {
    EGPS_MAINMENU      = 0,                    // no game running
    EGPS_INGAME        = 1,                    // a game runs
    EGPS_LOADSAVEDGAME = 2,                    // the front end asks for the saved game of the load request
    EGPS_LOADNEWGAME   = 3,                    // the front end asks for a new game
};

const int32_t GAME_STATUS_TEXT_UNITS = 256;
const int32_t TREE_FALLING_CURVES = 4;

const int32_t GAME_STATISTICS_SIZE   = 200;
const int32_t GAME_MODE_NO_STATISTICS = 2;   // NewGameMode of a game without statistics, achievements or tutorial
const int32_t CITY_AREA_MAP_SIZE     = 1024;   // cells on a side
const int32_t GAME_SCRIPT_POINTERS   = 5;
const int32_t STORED_PANEL_POSITIONS = 14;


// Values the game flow writes when a game starts or is loaded, beside the members named
// on their own. Their readers (the script commands, the script camera, the HUD and the
// city) come with those parts of the game.
struct GameFlowValues {
    // Written by the new-game reset, in its order.
    uint8_t ScriptFlags[4] = { 0, 0, 0, 1 };   // the reset writes 0, 0, 0, 1
    float   ScriptCameraValue = 0.0f;          // 0 at a new game
    float   PlayingTime = 0.0f;                // seconds played in this game
    int16_t PlayCounter = 0;
    int32_t DailyCounters[8] = {};
    uint8_t ResetFlags[2] = {};                // the reset writes 1, 0
    int32_t ResetSelection = 0;                // the reset writes -1
    float   ScriptCameraTime = 0.0f;           // the reset writes 10.0
    float   ScriptCameraRange = 0.0f;          // the reset writes 30.0
    int16_t PlayerValue = 0;
    // Written by the load itself.
    uint8_t MusicStartPending = 0;             // raised when a load starts; the music queue starts the game's music
    uint8_t LevelsEnabled = 0;                 // cleared before the map's levels are enabled
    uint8_t AllResearchDone = 0;               // a new game of the mode without statistics
    uint8_t GameReleased = 0;                  // raised when a load releases the running game
    uint8_t LoadPending = 0;                   // cleared when the load enters the game
    uint8_t GameEntered = 0;                   // raised when the load enters the game
    uint8_t ResumedFromSave = 0;               // the game entered was a saved game: the HUD comes back as it was
    float   NewGameCameraValues[2] = {};       // cleared when a new game is entered
    float   NewGameCameraBlend = 0.0f;         // 0.7 when a new game is entered
};

// One step of the tutorial: 0 not shown yet, 1 shown, 2 done.
struct TutorialStep {
    int32_t State = 0;
};

// Elements of lists whose owners are other subsystems; they only need to be deletable here.
struct ShieldMeshTemplateEntry {
    virtual ~ShieldMeshTemplateEntry() {}
};
struct ControllerToken {
    virtual ~ControllerToken() {}
};

class QDL2_GameGlobalClass {
public:
    QDL2_GameGlobalClass();
    ~QDL2_GameGlobalClass();
    QDL2_GameGlobalClass(const QDL2_GameGlobalClass&) = delete;
    QDL2_GameGlobalClass& operator=(const QDL2_GameGlobalClass&) = delete;

    CGrowableArray<float>   ValueArrayA;       // values of the running game read by the renderer and panels
    CGrowableArray<float>   ValueArrayB;
    int32_t                 GameFlowState = EGPS_MAINMENU;   // game-flow state (EGPS)
    int32_t                 CalendarCounterA = 0;   // also name the autosave files
    int32_t                 CalendarCounterB = 0;
    uint8_t                 WeekStarted = 0;   // raised by the calendar, cleared after each in-game update
    uint8_t                 MonthStarted = 0;
    uint8_t                 YearStarted = 0;
    uint8_t                 CalendarMonthStop = 0;   // developer switch "CHB_NO_MONTH": the calendar holds its month
    uint8_t                 MonthSkipRequest = 0;    // developer key: 1 asked, 2 running a day a frame to the month's end
    float                   CalendarTime = 0.0f;   // grows by the frame delta in every in-game update

    CMVPlayer               Player;            // the player record, the tools and the weather

    // The town's living adults, young villagers and children, in that order, as the
    // villager step last counted them: what a save header and the new-save row show.
    void TownPopulation(int32_t out[3]) const
    {
        out[0] = Player.AdultCount;
        out[1] = Player.YoungCount;
        out[2] = Player.ChildCount;
    }

    // Template lists, filled at core game initialisation and kept across games.
    ProductionBuildingTemplateList   ProductionBuildingTemplates;   // one per building kind, with the pair bonuses
    CContainer<FieldBuildingTemplate> FarmTemplates;      // farm, pen, pen animal and orchard buildings
    CContainer<FieldBuildingTemplate> OrchardTemplates;
    CContainer<FieldBuildingTemplate> AnimalPenTemplates;
    CContainer<CropTemplate>         CropTemplates;
    CContainer<OrchardPlantTemplate> OrchardPlantTemplates;
    CContainer<FieldBuildingTemplate> PenAnimalTemplates;
    CContainer<TreeTemplate>         TreeTemplates;
    StoneTemplateLists               StoneTemplates;   // the two stone kinds
    CContainer<LairTemplate>         LairTemplates;
    CContainer<FenceTemplate>        FenceTemplates;
    CContainer<BridgeTemplate>       BridgeTemplates{ 150, 150 };   // index = row of the bridge kinds table
    CContainer<PlazaTemplate>        PlazaTemplates;
    CMVOrvaneResourcesTemplateList ResourceTemplates;   // pile templates; reports leftovers at exit
    CContainer<ForestPlantTemplate>  ForestPlantTemplates;
    uint32_t                CityAreaMap[CITY_AREA_MAP_SIZE][CITY_AREA_MAP_SIZE] = {};   // per-cell map of the city area

    // World object lists: the game owns its objects; removal lists borrow them.
    CContainer<CMVOrvaneLair>                Lairs{ 8, 8 };
    int32_t                                  WorldValues[3] = {};
    CContainer<CMVOrvaneTree>                Trees{ 8192, 1024 };
    CRefContainer<CMVOrvaneTree>             TreesToRemove;
    CRefContainer<CMVOrvaneTree>             TreesMarked;
    CRefContainer<CMVOrvaneTree>             TreesVisible;
    uint8_t                                  TreesChanged = 1;
    uint8_t                                  NatureChanged = 1;
    WorldChunkRecord                         ChunkRecords[4];
    CContainer<CMVOrvaneStone>               Stones{ 256, 128 };
    CRefContainer<CMVOrvaneStone>            StonesToRemove;
    CRefContainer<CMVOrvaneStone>            StonesMarked;
    CRefContainer<CMVOrvaneStone>            StonesVisible;
    uint8_t                                  StonesChanged = 1;
    CContainer<CMVOrvaneForestPlant>         ForestPlants{ 64, 16 };
    CContainer<ForestPlantSpot>              ForestPlantSpots{ 64, 64 };   // empty spots where plants may grow again
    CRefContainer<CMVOrvaneForestPlant>      ForestPlantsToRemove;
    CRefContainer<CMVOrvaneForestPlant>      ForestPlantsVisible;
    uint8_t                                  ForestPlantsChanged = 1;
    // The city stock owns the piles; this is its list under the name the game uses.
    CContainer<CMVOrvaneResourceInWorld>&    ResourcePiles = Player.Resources.ResourcesInWorld;
    CRefContainer<CMVOrvaneResourceInWorld>  ResourcePilesToRemove;
    CWildAnimalList                          WildAnimals;   // owns every wild animal; lairs point at theirs
    void*                                    FieldAssembly = nullptr;   // the shared farm and orchard model, with the models
    CContainer<SavedFieldEntry>              SavedFields{ 16, 128 };
    WorldUpkeep                              WorldUpkeepObject;
    CContainer<QEActor>                      WorldListA;
    CContainer<QEActor>                      WorldListB;
    CRefContainer<CMVOrvaneAnimalPen>        PenWorkList{ 256, 128 };
    CContainer<AssemblySlot>                 ReleasedAssemblies;   // released and deleted by DeInitGame

    struct VillagerManager {
        CRefContainer<CMVOrvaneHuman> UpdateList{ 128, 128 };
        CContainer<CMVOrvaneHuman>    Humans;  // every villager
        CContainer<CMVOrvaneHuman>    CutsceneHumans;   // the villagers acting in building cut-scenes
        CRefContainer<CMVOrvaneHuman> ListsB[4];
        wChar   AnimationNames[18][32];
        CRefContainer<CMVOrvaneHuman> ListC;
        int32_t Value = 100;
        int32_t BuildingScanIndex = 0;         // where the job assignment's building scan goes on
        VillagerManager();
    } Villagers;

    CContainer<RoadTile>                     RoadTiles{ 8192, 1024 };
    CContainer<CMVOrvaneProductionBuilding>  Buildings;   // every building; the player lists refer to them
    CContainer<CMVOrvaneFence>               Fences;
    CContainer<CMVOrvaneBridge>              Bridges{ 150, 150 };   // owned; directly after the bridge templates
    uint8_t                                  CityChanged = 1;

    CContainer<CMVOrvaneFarm>    FarmFields;   // every farm field; walked by the assembly thread
    int64_t                      FarmFieldCounter = 0;
    CContainer<CMVOrvaneOrchard> Orchards;     // every orchard; walked by the assembly thread
    int64_t                      OrchardCounter = 0;
    CRefContainer<CMVOrvaneFarm>       FarmsToRemove;
    CRefContainer<CMVOrvaneOrchard>    OrchardsToRemove;
    CContainer<CMVOrvaneAnimalPen>     AnimalPens;
    int64_t                            AnimalPenCounter = 0;
    CRefContainer<CMVOrvaneAnimalPen>  AnimalPensToRemove;
    DomesticAnimalManager              DomesticAnimals;   // owns every pen's animals
    CarriageManager                    Carriages;         // owns the fields' carriages and their model
    int64_t                      GameplayValue = 30;   // from the gameplay configuration; saved with games
    uint8_t                      WorldInteraction = 0; // 1 while the player may act on the world this frame
    CContainer<CMVOrvaneShip>    Ships;
    CContainer<QEActor>          ObjectListsA;
    CContainer<LevelObjectEntry> LevelObjects{ 32, 16 };
    CContainer<QEActor>          ObjectListsB[3];

    int32_t                 NewGameMode = 0;   // kind of game chosen in the front end; GAME_MODE_NO_STATISTICS: no statistics or tutorial
    CMVTornado*             Tornado = nullptr; // the tornado actor and its path, made by the tornado code
    CMVPath*                TornadoPath = nullptr;
    CContainer<LevelObjectEntry> EditorListsA[3];
    CContainer<LevelObjectEntry> EditorListD;
    float                   PlayerFactors[2] = { 1.0f, 1.0f };
    uint8_t                 EditorFlag = 0;
    CRefContainer<NotificationEntry> NotificationLists[5];   // borrowed
    CContainer<ResearchRequest>      ResearchListA;
    CContainer<ResearchRequest>      ResearchRequests;   // emptied by the new-game reset
    CRefContainer<BuildingBarEntry>  BuildingBarEntries; // borrowed

    CContainer<int32_t>     BonusRecomputeTypes{ 8, 8 };   // building types (1000 farms, 1001 orchards, 1002 pens) whose neighbour bonuses are recomputed
    float                   WeekTaxTotal = 0.0f;   // houses and inns add to it; the week's collection pays it out
    // The placement tools' grid: one cell per footprint tile with a border of one, 0 outside,
    // 1 free, 2 and 3 the land and water of a water building, 4 blocked; cleared by each tool
    // frame that fills it. Its model is the plane that shows it on the ground.
    int32_t                 PlacementGrid[130 * 130] = {};
    QE_Assembly*            PlacementGridModel = nullptr;
    int32_t                 BirthsThisMonth = 0;   // cleared by the player's new-month step
    uint8_t                 LogWeekTaxes = 0;      // developer switch: the week's tax collection is logged
    uint8_t                 BuildEverywhere = 0;   // developer switch "CHB_BUILD_EVERYWHERE": no placement test
    uint8_t                 FastResearch = 0;      // developer switch "CHB_FAST_RESEARCH": a research ends on its next frame
    CContainer<CMVOrvaneProductionBuilding> AssemblyRefreshBuildings;   // borrowed; refreshed by the assembly thread
    CContainer<CMVOrvaneHuman>              AsyncUpdateHumans;          // borrowed; updated by the animal-paths thread
    uint8_t                 BuildingBarRefresh = 1;
    int64_t                 ResetValue = 1000;
    wChar                   GameFileName[260]; // name of the game in play
    int32_t                 GameState = GS_START;   // main loop state; main thread only
    int32_t                 SaveVersion = 0;   // SaveFormatVersion after the new-game reset
    wChar                   VersionText[32];
    wChar                   VersionTextB[32];
    int32_t                 GameStatus = 0;    // shown by the developer console
    uint8_t                 FSGFlag = 0;
    float                   BuildingEffectFactor = 0.8f;
    // The load request: the front end fills it, then sets GameFlowState to 2 or 3.
    GameStartSettings       StartSettings;
    wChar                   LoadSecondName[256];   // not empty: the music stops when a new game starts
    CScriptPointer          ScriptPointers[GAME_SCRIPT_POINTERS];   // released at destruction
    int32_t                 CameraMode = 0;
    float                   CameraTargetDistance = 0.0f;
    float                   CameraDistance = 0.0f;
    uint8_t                 ScriptCameraHold = 0;          // the script camera holds its distance
    uint8_t                 ScriptCameraRequests[2] = {};  // one-frame requests of the script camera
    uint8_t                 StationExitClicked = 0;    // written only by the panel statement; off for each new game
    uint8_t                 CameraOneShot = 0;             // raised by the game load and the script camera
    uint8_t                 GameOverShown = 0;             // the game-over panel opened in this game
    uint8_t                 GameOverLock = 0;              // while set the camera and the hot keys take no input
    uint8_t                 GameOverSavedVisibility[77] = {};   // panels 0 to 76 as they were at the opening
    uint8_t                 DeveloperTestMode = 0;         // the console holds game time while it is open
    uint8_t                 NewGameStarted = 0;            // a new game's load began this frame; cleared by the frame's end
    uint8_t                 SkipRender = 0;                // a script asked to draw nothing this frame
    // The in-game map editor's settings: they survive leaving and re-entering the editor.
    uint8_t                 EditorMode = 0;                // the editor mode is on
    uint8_t                 AxisMoveX = 1;                 // a drag may move along x
    uint8_t                 AxisMoveY = 1;
    uint8_t                 AxisMoveZ = 1;
    uint8_t                 RandomYawOnPlace = 0;          // a placed scenery object gets a random yaw
    int32_t                 PlaceHeightMode = 0;           // 0 on the terrain, 1 on y = 0, 2 treated as 0
    qeFloat4                BrushDecal = qeFloat4(0.0f, 0.0f, 0.0f, 0.0f);   // terrain brush circle, w the radius
    const void*             SphereEditMode = nullptr;      // set while spheres are being added to an emitter
    Frustum                 ViewFrustum = {};              // the camera's view x far projection
    Frustum                 CameraFrustum = {};            // the camera's view x projection
    qeMatrix                GameMatricesA[2];
    int32_t                 EmptyScript = -1;  // script slot of the empty script
    int32_t                  TutorialDoneRequest = -1;      // step that game code reports done, -1 none
    qeMatrix                 GameMatricesB[2];
    CContainer<TutorialStep> TutorialSteps;                 // one per row of the tutorial table, in row order
    int32_t                  TutorialCurrentStep = -1;      // step on screen, -1 none
    float                    TutorialNextStepDelay = 0.0f;  // seconds before the next step may start
    float                    TutorialStartTimer = 0.0f;     // scheduler run time over the whole process
    float                    TutorialCloseDelay = 0.0f;     // seconds a done step stays on screen
    int32_t                  TutorialHintValue = 0;         // step 6's "[HINT_VAL]": half the adults, rounded up
    float                    ModalPause = 0.0f;             // 1 while a modal window (the campaign introduction) holds the game
    CContainer<ShieldMeshTemplateEntry> ShieldMeshTemplate;   // must be empty at destruction
    CContainer<ControllerToken>         ConrollerTokens;      // must be empty at destruction
    int32_t                 StatisticsA[GAME_STATISTICS_SIZE];
    int32_t                 StatisticsB[GAME_STATISTICS_SIZE];
    CReferencePointerValid  WeakReference;     // released at destruction

    PathRequestQueue<CMVOrvaneHuman>      HumanPathQueue;        // villagers' path requests
    PathRequestQueue<CMVOrvaneWildAnimal> WildAnimalPathQueue;   // wild animals' path requests
    PathRequestQueue<CMVOrvaneCarriage>   CarriagePathQueue;     // carriages' path requests
    ::NavMeshGraph                        NavMeshGraph;          // the navigation graph

    float                   CountdownTimer = 0.0f;   // counted down by the frame delta in the in-game update
    CGraph                  GameCurves[5];
    CGraph2                 GameCurve2;
    CGraph                  GameCurveArray[8];
    uint8_t                 LoadingFlag = 0;   // 1 from the first to the last step of a load
    HudLabelPool            HudLabels;         // the HUD's pool of labels; filled by the world status panel's set-up
    WorldOverlayPools       WorldOverlay;      // the status icons, progress sprites and marker pools
    GameFlowValues          Flow;              // what the game flow writes beside the named members
    uint8_t                 ScriptDebug = 0;   // scripts stay releasable (the start script is not made permanent)
    wChar                   GameStatusText[GAME_STATUS_TEXT_UNITS];
    CGraph3                 TreeFallingCurves[TREE_FALLING_CURVES];   // loaded at every load, released with the game
    CContainer<QE_Assembly> PreloadedModels{ 150, 150 };   // the worker tools' models, one per row of their table, loaded once a run
    uint8_t                 SaveRequest = 0;   // carried out by the game update
    uint8_t                 AutosaveAllowed = 0;   // set when a game starts; scripts may clear it
    wChar                   SaveName[256];
    uint8_t                 ResynchroniseRequest = 0;   // raised when the camera leaves mode 3
    // Kept by the game update.
    float                   CameraMode3Time = 0.0f;    // seconds since camera mode 3 was left; 0 while it is on
    int32_t                 PreviousCameraMode = 0;    // the mode the free camera (mode 4) returns to
    uint8_t                 InputModeRequest = 0;      // the next in-game update switches the input record to mode 1
    float                   CountUpTimer = 0.0f;       // counted up by the frame delta in every in-game update
    int32_t                 FrameCounts[3] = {};       // per-frame counts of the update; kept in PreviousFrameCounts
    int32_t                 PreviousFrameCounts[3] = {};
    float                   FrameValues[3] = {};       // per-frame values of the effects step, cleared after it
    float                   ClockFrameValue = 0.0f;    // a per-frame value cleared with the clocks' step
    uint8_t                 TownCentreCameraValue = 0; // cleared when the town centre has been placed
    ScriptCameraSettings    ScriptCameraDefault;       // the game camera's settings kept by the camera's "GetDefault"
    CGrowableArray<int32_t> NeighbourEffectKinds;      // building kinds placed this frame; emptied by the game update
    // While set, every key-binding tag a text expands adds its action to ShownShortcutActions.
    uint8_t                 ShortcutRecording = 0;
    CGrowableArray<int32_t> ShownShortcutActions;
    CGraph                  ViewValueCurve;    // easing of the camera view-value transition
    // Named script timers, script events and queued level load and release requests.
    struct EventsManagerObject {
        CContainer<EventsEntry> Lists[16];
        uint8_t                 Block[4096] = {};
        CContainer<EventsEntry> ListsB[2];
        CScriptPointer          Scripts[7];
        CContainer<EventsEntry> LastList;
        float                   Value = 10.0f;
        ~EventsManagerObject();
    } EventsManager;
    CRefContainer<GameLevelRef> LevelListA;    // borrowed: levels the world upkeep enables
    CRefContainer<GameLevelRef> LevelListB;    // borrowed: levels it releases
    EngineMutex             CityStockLock;
    CContainer<StockEntryRecord> CityStock;
    MusicManager                 Music;             // the menu, in-game and event music
    CContainer<TownOverviewEntry> TownOverviewLists[2];
    float                   StoredPanelPositions[STORED_PANEL_POSITIONS][2] = {};   // written by a save, read back by a load
    float                   StoredPanelPairs[3][2] = {};    // panels 28, 3 and 27
    uint8_t                 StoredPanelVisible[4] = { 1, 0, 1, 1 };   // panels 13, 14, 16 and 3
    QuestManager            Quests;            // the campaign's quests, rebuilt for every game
    TimedBonusList          TimedBonuses;      // counted down by the game update, emptied by the release
    TimedShockWaveList      ShockWaveObjects;  // aged by the game update, emptied by the release

    DayCycle       GameCalendar;
    ResearchManager         Research;          // the research tree, its progress and queue
    SocialPolicyManager     SocialPolicies;    // the decrees: definitions, offers, adopted levels
    GameEventsManager       GameEvents;        // the city's random events (the rules' event timer is its day counter)
    NeedsAverageRecord      NeedsAverages;     // the city's need averages, rebuilt by the class statistics
    ClassNeedsAverageRecord ClassNeedsAverages[4];   // classes 2..5
    GameplayGlobalRules     GameplayValues;    // the rules file's event timer, stone road price, forester's
                                               // tree ageing and riots wait
    uint8_t                 SeasonChangesEnabled = 1;   // the developer console's "CHB_SEASON_CHANGES"
    wChar                   MapClimate[64];   // climate name of the map in play (table 47 column 8)
    GameScreenView          ScreenView;       // markers, fade, view value, hidden panels
    TextTokenTable          TextTokens;        // values of the bracketed tokens of shown texts

    CMorvane_World          World;            // the one world: levels, level objects, removals
    CRefContainer<CMorvane_Level> LoadedLevels;   // borrowed: levels the world load and the level requests made
    qeFloat3                StartPosition;    // camera start of a new game (the level's last "Building:")
    uint8_t                 BuildingsChanged = 0;   // a building was queued for removal; read by the GUI update

    // Built once per run by InitGameRunRecords, released by ReleaseGameRunRecords.
    int32_t                 ResourceCount = 0;  // rows of the resources table
    int32_t                 TileValueGrid[TILE_VALUE_COUNT] = {};   // 130 x 130, uploaded by the player update
    ID3D11Buffer*           TileValueBuffer = nullptr;
    ID3D11ShaderResourceView* TileValueView = nullptr;   // bound to vertex-shader slot 22
    ID3D11Texture2D*        PlacementGridTexture = nullptr;   // the same cells for the ground markers' pixels
    ID3D11ShaderResourceView* PlacementGridView = nullptr;
    int32_t                 SavePictureTarget = -1;     // 436 x 246 render-target id
    LockedList*             ScriptTimerList = nullptr;
    FloatingLabelList*      TimedMarkerList = nullptr;   // the floating labels over world objects

    // Saving and loading.
    CContainer<AnnualLogEntry> AnnualLog{ 64, 64 };   // the city's chronicle, oldest first
    HUDNotificationList     Notifications;     // the HUD notices, newest last
    SavedGameValues         Saved;              // header, camera, trailer and inline-block values
    int32_t                 LoadedSaveVersion = 0;   // version of the save being (or last) loaded
    uint8_t                 SavePictureFlag = 0;     // the frame renderer copies the next frame
    int32_t                 SavePictureReady = -1;   // 0 waiting for the frame, 1 copied, -1 written
    wChar                   SavePicturePath[260];
    wChar                   LastSavedGame[260];

    bool SaveGameToFile(const wChar* path);
    bool LoadGameFromFile(const wChar* path);
    void ResetSavedValuesForNextGame();      // the saved values of the last game go; the new game's choices stay
    void InitGameRunRecords();
    void ReleaseGameRunRecords();
};

extern QDL2_GameGlobalClass GameGlobal;

QDL2_GameGlobalClass::EventsManagerObject* GetEventsManager();

// The game's timed bonuses, once a frame while game time runs: kind 38 counts only while
// quest 54 is under way (its state above 1).
void UpdateTimedBonuses();
void ReleaseTimedBonuses();                    // the game's release, under the list's lock
// The timed shock-wave objects, once a frame by the frame time; the release empties them.
void UpdateShockWaveObjects();
void ReleaseShockWaveObjects();

// Records with constructors that lists hold: their messages spell them as declared.
CONTAINER_ELEMENT_STRUCT(TutorialStep);
CONTAINER_ELEMENT_STRUCT(ShieldMeshTemplateEntry);
CONTAINER_ELEMENT_STRUCT(ControllerToken);
