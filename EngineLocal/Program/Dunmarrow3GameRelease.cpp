#include "Morvane_Foliage.h"
#include "Dunmarrow3GamePanels.h"
#include "QDL2_FarmServices.h"
#include "QDL2_OrchardServices.h"
#include "QDL2_PenServices.h"
#include "QDL2_BuildingServices.h"
#include "Morvane_Bridges.h"
#include "Morvane_OrvaneHuman.h"
#include "Morvane_Trees.h"
#include "Morvane_Stones.h"
#include "Morvane_ForestPlants.h"
#include "Morvane_Terrain.h"
#include "Dunmarrow3GameRelease.h"
#include "DeveloperConsole.h"
#include "QDL2_GameGlobal.h"
#include "QDL2_GameWorld.h"
#include "QDL2_PendingServices.h"
#include "QE_IngameEditor.h"
#include "QDL2_CutsceneServices.h"
#include "QDL2_CarriageServices.h"
#include "QDL2_WorldActors.h"
#include "Morvane_Ships.h"
#include "Morvane_RoadSegments.h"
#include "Morvane_Census.h"
#include "Morvane_Player.h"
#include "QDL2_RenderPeriphery.h"
#include "QE_ShockWave.h"
#include "QE_GUI_TextOverlay.h"
#include "Dunmarrow3Sound.h"
#include "QDL2_EngineInit.h"
#include "QE_HeapCheck.h"
#include "QE_Assembly.h"
#include "QE_Ambient.h"
#include "Dunmarrow3GameFlow.h"
#include "QE_BeamSystem.h"
#include "QE_DynamicLightList.h"
#include "QE_EffectRecords.h"
#include "QE_Billboard3D.h"
#include "QE_Debris.h"
#include "QE_FreeModels.h"
#include "QE_Thunderbolt.h"
#include "QE_EngineGlobal.h"
#include "QE_Log.h"
#include "QE_MaterialList.h"
#include "QE_ParticleRender.h"
#include "QE_PostEffect.h"
#include "QE_PostEffectTable.h"
#include "QE_RenderDevice.h"
#include "QE_RenderStates.h"
#include "QE_RenderTargetTexture.h"
#include "QE_RenderTargetDraw.h"
#include "QE_ScriptSystem.h"
#include "QE_ShaderList.h"
#include "QE_Sound.h"
#include "QE_StaticMeshList.h"
#include "QE_TextList.h"
#include "QE_TextureList.h"
#include "QE_VertexList.h"
#include "QE_GUI_Init.h"
#include "QE_GUI_Panel.h"
#include "Dunmarrow3Threads.h"

// ---------------------------------------------------------------------------------
// The game's objects, one group each. Both release orders below are made of these;
// a group whose objects come with a later module calls its stand-in.

// The quests with their lists; the quest manager is set up again for the next game.
static void ReleaseQuests()
{
    ReleaseQuestManager(&GameGlobal.Quests);
}

// The ships' models go with them, and the ship path is forgotten.
static void ReleaseShips()
{
    ReleaseCityShips(GetGameShips());
}

// The player's records of a game: the road segments and the monthly histories of
// population and class needs. The buildings went before, each with what it holds
// (ReleaseCityBuildings); the requirement switches are filled afresh by the next game.
static void ReleasePlayerCityRecords(CMVPlayer* player)
{
    ReleaseRoadSegments(&player->Roads);
    ReleasePopulationStats(player);
    ReleaseClassNeedStats(player);
}

// Each bridge is cut from the navigation graph before the list goes.
static void ReleaseBridges()
{
    ReleaseCityBridges(&GameGlobal.Bridges);
}

// The removal, marked and visible lists only borrow their trees and stones.
static void ReleaseTreesAndStones()
{
    GameGlobal.TreesToRemove.ClearPointers();
    GameGlobal.TreesMarked.ClearPointers();
    GameGlobal.TreesVisible.ClearPointers();
    ReleaseCityTrees(&CityTrees);
    GameGlobal.StonesToRemove.ClearPointers();
    GameGlobal.StonesMarked.ClearPointers();
    GameGlobal.StonesVisible.ClearPointers();
    ReleaseCityStones(&CityStones);
}

static void ReleaseForestPlants()
{
    GameGlobal.ForestPlantsToRemove.ClearPointers();
    GameGlobal.ForestPlantsVisible.ClearPointers();
    ReleaseForestPlants(&CityForestPlants);   // the plants, their models and the empty spots
}

// Every path request is forgotten before the graph the requests search goes.
static void ForgetPathRequests()
{
    ClearPathRequestQueue(&GameGlobal.HumanPathQueue);
    ClearPathRequestQueue(&GameGlobal.WildAnimalPathQueue);
    ClearPathRequestQueue(&GameGlobal.CarriagePathQueue);
}

// The path queue lets go of the animals first; the lairs let go of theirs, then the
// game's list deletes every animal.
static void ReleaseLairsAndWildAnimals()
{
    ClearPathRequestQueue(&GameGlobal.WildAnimalPathQueue);
    ReleaseLairs();
    GameGlobal.Player.SelectedLair = nullptr;
    ReleaseWildAnimals();
}

// Saved carriage records, the carriages themselves (with the farming code) and their queue.
static void ReleaseCarriageRecords()
{
    ClearPathRequestQueue(&GameGlobal.CarriagePathQueue);
    ReleaseCarriages();
}

// Buildings, farm fields, orchards and pens with the lists that borrow them; the pens
// delete their animals with themselves.
static void ReleaseCityObjects()
{
    GameGlobal.AssemblyRefreshBuildings.ClearPointers();
    GameGlobal.BuildingBarEntries.ClearPointers();
    GameGlobal.Player.SelectedBuilding = nullptr;
    // The fields, orchards and pens go with the world without giving up the selection one
    // by one; no selection of this game may reach the next one.
    GameGlobal.Player.SelectedFarm = nullptr;
    GameGlobal.Player.SelectedOrchard = nullptr;
    GameGlobal.Player.SelectedAnimalPen = nullptr;
    ForgetPathFootprints();                    // no path worker tests a released building
    // A window that holds a building of its own (the trade post's) lets it go first, as
    // at a building's removal: a load or a new game from the menu may leave it open.
    for (uint32_t i = 0; i < GameGlobal.Buildings.ElementNum(); i++) {
        TellPanelsBuildingLeaves(GameGlobal.Buildings[i]);
    }
    // Each building gives back what it holds (its model's meshes among them) before it goes.
    ReleaseCityBuildings();
    GameGlobal.Buildings.DeleteAllPointers();
    GameGlobal.FarmsToRemove.ClearPointers();
    ReleaseGameFarms();                        // their models, crops and costs; the lists that point out
    GameGlobal.OrchardsToRemove.ClearPointers();
    ReleaseGameOrchards();                     // their models, trees and costs; the lists that point out
    GameGlobal.SavedFields.DeleteAllPointers();
}

static void ReleaseFences()
{
    GameGlobal.Fences.DeleteAllPointers();
    GameGlobal.RoadTiles.DeleteAllPointers();
}

static void ReleaseResourcePiles()
{
    GameGlobal.ResourcePilesToRemove.ClearPointers();
    ReleaseResourcesInWorld(&GameGlobal.Player.Resources);
    GameGlobal.Player.Resources.ReleaseResourceHistory();   // the next game begins its own years
}

// The pens forget what the world already released, then the animals go.
static void ReleaseDomesticAnimals()
{
    GameGlobal.AnimalPensToRemove.ClearPointers();
    GameGlobal.PenWorkList.ClearPointers();
    ReleaseGameAnimalPens();
}

// The texts of a game that its load writes again.
static void ClearGameTexts()
{
    QDL2_GameGlobalClass& game = GameGlobal;
    game.GameStatusText[0] = 0;
    game.SaveName[0] = 0;
    game.SavePicturePath[0] = 0;
    game.MapClimate[0] = 0;
    game.GameFileName[0] = 0;
}

// The tools' preview models (the town centre's two among them) are hidden; the tools own them.
static void HidePreviewAssemblies(CMVPlayer* player)
{
    for (QE_Assembly* preview : { player->PlacementGhost, player->PlacementGhost2 }) {
        if (preview) {
            preview->ShowAssembly(false, 2);
        }
    }
    for (PlacementTool& tool : player->Tools) {
        if (tool.Preview) {
            tool.Preview->ShowAssembly(false, 2);
        }
        tool.Active = 0;
        tool.Placing = 0;
    }
    player->TownCentrePlacement = 0;
}

// Emitters the engine keeps for effects of no assembly: the game's effects used them.
static void ReleaseGameEmitters()
{
    if (QEngine) {
        QEngine->ReleaseParticleEmitters();
    }
}

// Loaded again by each game's load.
static void ReleaseTreeFallingCurves()
{
    for (CGraph3& curve : GameGlobal.TreeFallingCurves) {
        curve.ReleasePoints();
    }
}

// Lists of the game whose entries a game fills: the borrowed ones let go, the others
// delete theirs.
static void ReleaseGameLists()
{
    GameGlobal.AsyncUpdateHumans.ClearPointers();
    GameGlobal.WorldListA.ClearPointers();
    GameGlobal.WorldListB.ClearPointers();
    GameGlobal.ObjectListsA.ClearPointers();
    for (CContainer<QEActor>& list : GameGlobal.ObjectListsB) {
        list.ClearPointers();
    }
    GameGlobal.LevelObjects.DeleteAllPointers();
    for (CRefContainer<NotificationEntry>& list : GameGlobal.NotificationLists) {
        list.ClearPointers();
    }
    GameGlobal.ResearchListA.DeleteAllPointers();
    GameGlobal.ResearchRequests.DeleteAllPointers();
}

/*
================
ReleaseGame

The end of the program: the objects of the running game in a fixed order, the tutorial
steps, the annual log and the texts. The worker threads that walk the game's objects are
held first (a humans-paths pass was left running by the last frame). The world's levels go in the middle of the order,
after everything that may still point into them has let go.
================
*/
// The console inspects its villager and trigger by actor id, and a loaded game gives its
// actors the ids of its file: the next game's actor of the same id is not the one inspected.
static void ForgetInspectedActors()
{
    SetInspectedVillager(nullptr);
    ClearInspectedTrigger();
}

int ReleaseGame()
{
    LogMessage(L"ReleaseGame()");
    GlobalThreads.HoldGameObjectThreads();     // no path, assembly or animation pass runs beside the frees
    ForgetInspectedActors();
    GameGlobal.TutorialSteps.DeleteAllPointers();
    ReleaseAnnualLog();
    ReleaseHUDNotificationList();
    ClearTextTable(&MainTextList);
    if (EnglishTextListLoaded) {
        ClearTextTable(&EnglishTextList);
    }
    ReleaseQuests();
    ReleaseEvents(&GameGlobal.GameEvents);
    ReleaseTornado();
    ReleaseCityPlazas();
    GameGlobal.Flow.GameReleased = 1;
    ForgetPathRequests();
    ReleaseFreeWildAnimals();
    GameGlobal.NavMeshGraph.Release();
    GetFoliage()->ResetFoliage();
    ReleaseBridges();
    ReleasePlayerCityRecords(&GameGlobal.Player);
    ReleaseGameWorld();
    GameGlobal.PlacementGridModel = nullptr;   // the terrain's mask model, which goes with it
    GetTerrain()->ReleaseTerrain();
    ReleaseTreesAndStones();
    ReleaseLairsAndWildAnimals();
    ReleaseWildAnimalModels();                 // the preloaded animal models
    ReleaseWildAnimalHerds();
    ReleaseCarriageRecords();
    ReleaseCarriageAssembly();
    ReleaseAllVillagers();
    ReleaseCityObjects();
    ReleaseFences();
    ReleaseGameAssemblyAndList();
    ReleaseResourcePiles();
    ReleaseForestPlants();
    ReleaseShips();                            // the ship goes last of the world's actors
    ReleaseDomesticAnimals();
    ReleaseAnimalCutScenes();
    ReleaseGameLists();
    ReleaseGameEmitters();
    ReleaseTreeFallingCurves();
    ClearAnimatedTextures();                   // the entries belong to materials released with their meshes
    return 0;
}

/*
================
ReleaseGameObjects

Between two games, and after a load that failed: the game flow's order, which keeps
the tutorial steps and the texts for the next game. The worker threads that walk the
game's objects are held first, as in ReleaseGame. Afterwards every game list is
empty, so that the next load starts from nothing.
================
*/
void ReleaseGameObjects()
{
    LogMessage(L"ReleaseGameObjects");
    GlobalThreads.HoldGameObjectThreads();     // no path, assembly or animation pass runs beside the frees
    ForgetInspectedActors();
    ReleaseAnnualLog();
    ReleaseHUDNotificationList();
    GameGlobal.Flow.GameReleased = 1;
    ReleaseTornado();
    ReleaseCityPlazas();
    ForgetPathRequests();
    ReleaseFreeWildAnimals();
    GameGlobal.NavMeshGraph.Release();
    ReleasePlayerCityRecords(&GameGlobal.Player);
    GameGlobal.WorldListA.ClearPointers();
    GameGlobal.WorldListB.ClearPointers();
    ReleaseGameWorld();
    // The foliage's chunks point into the terrain's chunks: it goes first, as in the
    // release of the game, so that nothing reaches a freed chunk.
    GetFoliage()->ResetFoliage();
    GameGlobal.PlacementGridModel = nullptr;   // the terrain's mask model, which goes with it
    GetTerrain()->ReleaseTerrain();
    ReleaseTreesAndStones();
    ReleaseLairsAndWildAnimals();
    ReleaseWildAnimalHerds();
    ReleaseCarriageRecords();
    ReleaseAllVillagers();
    ReleaseCityObjects();
    ReleaseResourcePiles();
    ReleaseForestPlants();
    ReleaseShips();                            // the ship goes last of the world's actors
    ReleaseDomesticAnimals();
    ReleaseBridges();
    ReleaseFences();
    ReleaseTimedBonuses();
    ReleaseShockWaveObjects();
    ReleaseAnimalCutScenes();
    ReleaseQuests();
    ReleaseEvents(&GameGlobal.GameEvents);
    ReleaseGameLists();
    ReleaseGameEmitters();
    ReleaseTreeFallingCurves();
    ClearGameTexts();
    HidePreviewAssemblies(&GameGlobal.Player);
}

// ---------------------------------------------------------------------------------
// The settling of a release step

// The longest settling of one step, in passes of at least 1 ms: a mesh still being read
// is given its time, a loader that never ends does not hold the program open. Once one
// step's queue did not empty, the later steps take one pass each: a hung loader holds the
// end of the program once, not at every step.
const int32_t RELEASE_SETTLE_PASSES = 20000;
static bool ReleaseSettleGaveUp = false;

/*
================
SettleReleaseStep

The texture-and-mesh thread frees what a release gives back. Running beside the release, on
a busy machine, it still freed meshes' materials while the release took the shaders,
textures and device down (a shader entry was seen killed once too often so): the thread is
held instead, and each step's leftovers are freed here, in the step's order.
================
*/
bool SettleReleaseStep(const wChar* step)
{
    bool settled = true;
    if (EngineInitialised) {
        int32_t passes = 0;
        const int32_t most = ReleaseSettleGaveUp ? 1 : RELEASE_SETTLE_PASSES;
        while (!IsMeshLoadQueueEmpty()) {
            if (++passes > most) {
                ReleaseSettleGaveUp = true;
                LogMessage(L"Warning! The release after %s: %d meshes still queued after %d passes", step,
                           GetMeshLoadQueueLength(), most);
                settled = false;
                break;
            }
            UpdateMeshManager();
            UpdateTextureManager();
            Sleep(1);
        }
        UpdateTextureManager();                // the textures the last freed meshes gave back
    }
    return LogHeapDamageAfterStep(step) && settled;
}

// ---------------------------------------------------------------------------------
// DeInitGame

// Assemblies the core initialisation kept for the whole run.
static void ReleaseKeptAssemblies()
{
    CContainer<AssemblySlot>& kept = GameGlobal.ReleasedAssemblies;
    for (uint32_t i = 0; i < kept.ElementNum(); i++) {
        if (kept[i] && kept[i]->Assembly) {
            kept[i]->Assembly->Release();
            delete kept[i]->Assembly;
            kept[i]->Assembly = nullptr;
        }
    }
    kept.DeleteAllPointers();
}

// The game's start script; the empty script's slot goes with the script pool.
static void ReleaseStartScript()
{
    GameGlobal.ScriptPointers[GAME_START_SCRIPT].ReleaseScriptAct();
}

// The preview models of the build tools and of the player's placement tools, made for the
// whole run, are released and deleted with the cursor model.
static void ReleasePreviewAssemblies(CMVPlayer* player)
{
    // A tool may show one of the build tools' previews: each model goes once.
    QE_Assembly* released[16] = {};
    int count = 0;
    auto release = [&](QE_Assembly*& assembly) {
        for (int i = 0; assembly && i < count; i++) {
            if (released[i] == assembly) {
                assembly = nullptr;
            }
        }
        if (assembly) {
            // A preview copied from a building's model holds mesh references of its own.
            assembly->ReleaseAssemblyElements();
            assembly->Release();
            delete assembly;
            if (count < 16) {
                released[count++] = assembly;
            }
            assembly = nullptr;
        }
    };
    release(player->PlacementGhost);
    release(player->PlacementGhost2);
    // The player's markers (work radii, the field, plaza and area planes, the road legs).
    release(player->RadiusMask);
    release(player->SelectionRadiusMask);
    release(player->SizeMarker);
    release(player->PlazaSizeMarker);
    release(player->SelectMarker);
    for (uint32_t i = 0; i < player->RoadMarkers.ElementNum(); i++) {
        if (QE_Assembly* marker = player->RoadMarkers[i]) {
            marker->ReleaseAssemblyElements();   // its plane's mesh first, as the markers above
            marker->Release();
        }
    }
    player->RoadMarkers.DeleteAllPointers();
    ReleaseBridge(&player->BridgeInPlacement, true);   // the prepared pieces of the bridge tool
    player->BridgeInPlacement.TemplateIndex = -1;
    ReleaseFencePreview(&player->FenceInPlacement);   // the prepared posts of the fence tool
    player->FenceInPlacement.TemplateIndex = -1;
    for (PlacementTool& tool : player->Tools) {
        release(tool.Preview);
        tool.Active = 0;
        tool.Placing = 0;
    }
    player->TownCentrePlacement = 0;
}

// What the renderer keeps beside its lists: the BRDF lookup texture and the mip-map
// shader's number (the shader itself goes with all shaders).
static void ReleaseRendererResources()
{
    if (RenderDevice* device = GetRenderDevice()) {
        if (device->BrdfLookupTextureId >= 0) {
            ReleaseTexture(device->BrdfLookupTextureId);
            device->BrdfLookupTextureId = -1;
        }
        device->MipGenShader = -1;
    }
    if (QEngine) {
        QEngine->CascadedShadows.Release();
    }
    ReleaseAllShaders();
}

// A mesh still in the load queue after the wait is named and deleted all the same.
static void ReleaseMeshManager()
{
    DeinitAllMesh();
    ReleaseRenderTargetTextures();
}

/*
================
DeInitGame

The last release of the program, in a fixed order; the numbered log lines show how far
it came. The texture-and-mesh thread is held (the main loop's release): after each of the
first five steps the mesh manager's queue is emptied here (SettleReleaseStep), so that the
renderer's shaders and textures go only once no mesh holds them, and the heaps are checked
after every step. A quit before the engine existed skips what was never made.
================
*/
void DeInitGame()
{
    LogMessage(L"DeInitGame>>>");
    // 1: the start script and the kept assemblies.
    ReleaseStartScript();
    ReleaseKeptAssemblies();
    SettleReleaseStep(L"DeInitGame step 1 (the start script and the kept assemblies)");
    // 2: the hint boxes, the GUI's styles and separate panels with their shaders, the
    // effect systems and the in-game editor.
    DeleteHintBoxes();
    ReleaseGuiStyles();
    ReleaseOptionsMenu();                     // the option rows refer to panel 45's controls
    ReleaseGui();
    ReleaseParticleSystem();
    ReleaseBeamSystem();
    ReleaseInGameEditor();
    SettleReleaseStep(L"DeInitGame step 2 (the GUI and the effect systems)");
    // 3: the cursor and preview assemblies, the per-run records and the environment. The
    // sky the ambients drew with is kept for step 5.
    ReleaseCursorAssembly();
    ReleasePreviewAssemblies(&GameGlobal.Player);
    GameGlobal.ReleaseGameRunRecords();
    ReleaseDomesticAnimalPrototypes();
    qeSky* sky = GetCurrentSky();
    ReleaseGameEnvironment();
    SettleReleaseStep(L"DeInitGame step 3 (the cursor, the previews and the environment)");
    const bool device = EngineInitialised;     // a quit before the first pass made none of it
    // 4: the engine's render objects, the flares, the game's one engine mesh and the
    // post-effect resources.
    if (device) {
        ReleaseRenderPeripheryEngine();
    }
    ReleaseFlareSystem();
    if (device) {
        ReleaseGameEngineMesh();
        ReleasePostEffectResources();
    }
    ReleasePostProcessingEffects();
    SettleReleaseStep(L"DeInitGame step 4 (the render objects and the post effects)");
    // 5: the sky's assemblies, the particle emitters, the effect curves, the script pool
    // and the free models.
    if (sky && !IsSkyListed(sky)) {
        ReleaseSkyModels(sky);
    }
    ReleaseAllSkies();
    if (QEngine) {
        QEngine->ReleaseParticleEmitters();
        QEngine->CameraShakeCurve.ReleasePoints();
        QEngine->IsometryCameraGraph.ReleasePoints();
        QEngine->HudHintTranspCurve.ReleasePoints();
        QEngine->HudWarningCurve.ReleasePoints();
    }
    if (GameGlobal.EmptyScript >= 0) {
        ReleaseScriptSystem(GameGlobal.EmptyScript);
        GameGlobal.EmptyScript = -1;
    }
    StopAndReleaseAllScript();
    ReleaseFreeModels();
    ReleaseShockWaves();
    ReleaseThunderboltSystem();                // the grappler's beam and heat, loaded once at start
    ReleaseBillboardSystem();
    ReleaseDebrisSystem();
    SettleReleaseStep(L"DeInitGame step 5 (the sky, the script pool, the free models and the effects)");
    // 6: the renderer's remaining textures and shaders.
    if (device) {
        ReleaseRendererResources();
    }
    LogMessage(L"11-2");
    LogHeapDamageAfterStep(L"DeInitGame step 6 (the renderer's textures and shaders)");
    // 7: the mesh manager (it deletes every mesh, its own buffer and shaders) and the
    // render targets.
    if (device) {
        ReleaseMeshManager();
    }
    LogHeapDamageAfterStep(L"DeInitGame step 7 (the meshes and the render targets)");
    // 8: the texture loads, the swap chain's views, the vertex buffers, the state objects,
    // the texture manager and the sound unit.
    LogMessage(L"11-3");
    LogMessage(L"11-4");
    LogMessage(L"11-5");
    if (device) {
        ReleaseAllVertexBuffers();
    }
    LogMessage(L"11-6");
    LogMessage(L"11-7");
    if (device) {
        ReleaseAllTextures();
    }
    LogMessage(L"11-8");
    ReleaseSoundUnit();
    LogHeapDamageAfterStep(L"DeInitGame step 8 (the vertex buffers, the textures and the sound unit)");
    // 9: the render states, then the context and the device.
    RenderDevice* renderDevice = GetRenderDevice();
    if (device && renderDevice) {
        // The shadow block outlives the shadow resources' release; it goes with the device.
        if (QEngine && QEngine->CascadedShadows.g_pCBShadows) {
            QEngine->CascadedShadows.g_pCBShadows->Release();
            QEngine->CascadedShadows.g_pCBShadows = nullptr;
        }
        ReleaseRenderStates(renderDevice);
        ReleaseDeviceAndSwapChain(renderDevice);
        DestroyRenderDevice();
    }
    EngineInitialised = false;
    LogHeapDamageAfterStep(L"DeInitGame step 9 (the render states and the device)");
    LogMessage(L"DeInitGame");
}

/*
================
ReleaseGameEnvironment

An ambient that still plays its sound at the end is reported, then released from the
mixer; the sky's parts, its flares and weather objects go with it.
================
*/
void ReleaseGameEnvironment()
{
    if (QEngine) {
        qeAmbientMixer& mixer = QEngine->AmbientMixer;
        for (int32_t i = (int32_t)mixer.Ambients.ElementNum() - 1; i >= 0; i--) {
            qeAmbient* ambient = mixer.Ambients[(uint32_t)i];
            if (ambient && ambient->SoundPlaying) {
                LogMessage(L"Error! ReleaseGame Ambient:%d %d", i, ambient->SoundId);
                ambient->SoundPlaying = 0;
                ReleseAmbient(&mixer, ambient);
            }
        }
        mixer.Current = nullptr;
        mixer.Next = nullptr;
        mixer.TransitionInProgress = 0;
        mixer.Reverse = 0;
        mixer.BlendValue = 0.0f;
        EngineMutexGuard guard(mixer.AmbientLock);
        mixer.Ambients.DeleteAllPointers();
    }
    ReleaseEnvironmentSky(GetEnvironmentSky());
    SetCurrentSky(nullptr);
    CDynamicLightList* lights = GetDynamicLightList();
    for (int32_t i = 0; i < DYNAMIC_LIGHT_COUNT; i++) {
        if (lights->Lights[i].IsInUse()) {
            lights->RemoveLight(i);
        }
    }
}
