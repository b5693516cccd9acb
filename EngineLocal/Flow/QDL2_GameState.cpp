#include "QDL2_ResearchServices.h"
#include "QDL2_GameState.h"
#include "Morvane_CityPlazas.h"
#include "QDL2_FarmServices.h"
#include "QDL2_OrchardServices.h"
#include "QDL2_PenServices.h"
#include "QDL2_NatureServices.h"
#include "QDL2_CalendarServices.h"
#include "QDL2_BuildingServices.h"
#include "Morvane_Trees.h"
#include "Morvane_Stones.h"
#include "Morvane_ForestPlants.h"
#include "Morvane_Foliage.h"
#include "QDL2_GameGlobal.h"
#include "QDL2_StockServices.h"
#include "QDL2_PendingServices.h"
#include "QDL2_CutsceneServices.h"
#include "QDL2_WorldActors.h"
#include "Morvane_OrvaneHuman.h"
#include "QE_Actor.h"
#include "QE_BaseTable.h"
#include "QE_EngineGlobal.h"
#include "QE_FileIO.h"
#include "QE_Input.h"
#include "QE_Log.h"
#include "QE_RenderDevice.h"
#include "QE_MeshDraw.h"
#include "QE_RenderTargetTexture.h"
#include "QE_Ids.h"
#include "Morvane_VariableDefinitions.h"

#include <d3d11.h>
#include <cstring>

const int RESOURCES_TABLE = 34;

void LockedList::Release()
{
    LockEngineMutex(Mutex);
    Busy = 1;
    Entries.DeleteAllPointers();
    Busy = 0;
    UnlockEngineMutex(Mutex);
}

/*
================
CreateTileValueBuffer

The GPU copy of the tile value grid: a structured buffer of 16,900 ints and its view.
Either failure is logged and leaves the member empty; the game runs on without it.
================
*/
// The worker tools' models, one per row of their table and in row order, loaded once so
// that a villager taking up a tool never waits for its file. Neither placed nor shown; a row
// whose file does not open keeps its place in the list, empty (the loader has logged it).
static void LoadPreloadedModels(QDL2_GameGlobalClass* game)
{
    const int32_t rows = GetBaseRowCount(TABLE_TOOLS);
    for (int32_t row = 0; row < rows; row++) {
        QE_Assembly* model = game->PreloadedModels.Add(new QE_Assembly);
        QE_Assembly::LoadModelEntity(model, QueryFieldString(TABLE_TOOLS, row, 2), false, 0);
    }
}

static void ReleasePreloadedModels(QDL2_GameGlobalClass* game)
{
    for (uint32_t i = 0; i < game->PreloadedModels.ElementNum(); i++) {
        if (game->PreloadedModels[i]) {
            game->PreloadedModels[i]->ReleaseAssemblyElements();
        }
    }
    game->PreloadedModels.DeleteAllPointers();
}

static void CreateTileValueBuffer(QDL2_GameGlobalClass* game)
{
    RenderDevice* device = GetRenderDevice();
    if (!device || !device->Device) {
        LogMessage(L"Error! 620");
        return;
    }
    D3D11_BUFFER_DESC desc = {};
    desc.ByteWidth = (UINT)(TILE_VALUE_COUNT * sizeof(int32_t));
    desc.Usage = D3D11_USAGE_DEFAULT;
    desc.BindFlags = D3D11_BIND_SHADER_RESOURCE;
    desc.MiscFlags = D3D11_RESOURCE_MISC_BUFFER_STRUCTURED;
    desc.StructureByteStride = sizeof(int32_t);
    D3D11_SUBRESOURCE_DATA initial = {};
    initial.pSysMem = game->TileValueGrid;
    if (FAILED(device->Device->CreateBuffer(&desc, &initial, &game->TileValueBuffer))) {
        game->TileValueBuffer = nullptr;
        LogMessage(L"Error! 620");
        return;
    }
    D3D11_SHADER_RESOURCE_VIEW_DESC view = {};
    view.Format = DXGI_FORMAT_UNKNOWN;
    view.ViewDimension = D3D11_SRV_DIMENSION_BUFFEREX;
    view.BufferEx.FirstElement = 0;
    view.BufferEx.NumElements = TILE_VALUE_COUNT;
    view.BufferEx.Flags = 0;
    if (FAILED(device->Device->CreateShaderResourceView(game->TileValueBuffer, &view, &game->TileValueView))) {
        game->TileValueView = nullptr;
        LogMessage(L"Error! 821");
    }
    // The mesh draw binds it at vertex register 22 for every mesh that is not terrain.
    GetMeshDrawSettings()->TileValueView = game->TileValueView;
    // The ground markers' pixels read the cells from a texture of them.
    CreateWordGridTexture(TILE_VALUE_SIDE, game->TileValueGrid, &game->PlacementGridTexture, &game->PlacementGridView);
    GetMeshDrawSettings()->MarkerGridView = game->PlacementGridView;
}

/*
================
UploadPlacementGrid

A tool frame's grid goes to the GPU once it is filled: the tile value grid keeps it, and
its buffer and texture take it under the render lock. Without a device only the grid changes.
================
*/
void UploadPlacementGrid(const int32_t* cells)
{
    if (!cells) {
        return;
    }
    QDL2_GameGlobalClass* game = &GameGlobal;
    if (cells != game->TileValueGrid) {
        memcpy(game->TileValueGrid, cells, sizeof(game->TileValueGrid));
    }
    RenderDevice* device = GetRenderDevice();
    if (game->TileValueBuffer && device && device->Context) {
        RENDER_LOCK();
        device->Context->UpdateSubresource(game->TileValueBuffer, 0, nullptr, game->TileValueGrid, 0, 0);
        RENDER_UNLOCK();
    }
    UploadWordGridTexture(game->PlacementGridTexture, TILE_VALUE_SIDE, game->TileValueGrid);
}

/*
================
QDL2_GameGlobalClass::InitGameRunRecords

Once per run, after the device, the GUI, the options and the base tables, before any
map. The prototype assemblies, the template lists, the research tree and the
social policies are made by their own modules; the building templates come first among
the template lists, and the preloaded tool models follow them.
================
*/
void QDL2_GameGlobalClass::InitGameRunRecords()
{
    ResourceCount = GetBaseRowCount(RESOURCES_TABLE);
    InstallNatureServices();
    InstallCutsceneServices();
    InstallCalendarServices();
    GetFoliage()->CreateFoliageAssemblies();
    BuildingRequirementList = &Saved.Requirements;
    BuildingTemplateList = &ProductionBuildingTemplates;
    InstallBuildingServices();
    InstallStockServices();
    ProductionBuildingTemplates.LoadProductionBuildingTemplates();
    InitBridgeTemplateList(&BridgeTemplates);
    InitResourceTemplateList(&ResourceTemplates);
    CreateTreeTemplateList(&TreeTemplates);
    CreateStoneTemplateList(&StoneTemplates);
    CreateForestPlantTemplateList(&ForestPlantTemplates);
    CreateLairTemplateList(&LairTemplates);
    InitPlazaTemplateList(&PlazaTemplates);
    InitFenceTemplateList(&FenceTemplates);
    InstallResearchServices();
    InitResearchTree(&Research);
    LoadSocialPoliciesFromFile(&SocialPolicies);
    InitFarmTemplates();
    InitOrchardTemplates();
    InitAnimalPenModels();
    InstallWorldActorServices();
    LoadPreloadedModels(this);                 // after the template lists

    Player.Weather.StormLock = 0;
    Player.Weather.InitWeatherVisualManager();

    if (CameraMode == 3) {
        ResynchroniseRequest = 1;
    }
    CameraMode = 0;
    GameStatus = 0;
    ScreenFadeState& fade = ScreenView.Fade;
    fade.Reverse = 0;
    fade.Duration = 0.0f;
    fade.Elapsed = 0.0f;
    for (int i = 0; i < 3; i++) {
        fade.FadeColour[i] = 1.0f;
        fade.CurrentColour[i] = 1.0f;
    }
    fade.CurrentColour[3] = 0.0f;
    fade.ViewTransition = ViewValueTransition();
    for (int32_t i = 0; i < ScreenView.RememberedPanels.Size; i++) {
        ScreenView.RememberedPanels[i] = 0;
    }
    SavePictureTarget = CreateRenderTargetTexture(SAVE_PICTURE_WIDTH, SAVE_PICTURE_HEIGHT);
    SavePictureFlag = 0;
    SavePictureReady = -1;
    GameVariableDefinitions = VariableDefinitions();

    // The variable definitions come from the packages or the disk, never from a mod.
    {
        FileLookupScope noMods(false, true);
        if (FileExists(L"Data\\VariableDef.txt")) {
            LoadAlignmentColours(L"Data\\VariableDef.txt");
        }
    }

    ScriptTimerList = new LockedList;
    TimedMarkerList = new FloatingLabelList;
    CreateTileValueBuffer(this);
}

static void DeleteLockedList(LockedList*& list)
{
    if (!list) {
        return;
    }
    list->Release();
    DestroyEngineMutex(list->Mutex);
    delete list;
    list = nullptr;
}

void QDL2_GameGlobalClass::ReleaseGameRunRecords()
{
    GetMeshDrawSettings()->TileValueView = nullptr;
    GetMeshDrawSettings()->MarkerGridView = nullptr;
    ReleaseWordGridTexture(&PlacementGridTexture, &PlacementGridView);
    if (TileValueBuffer) {
        TileValueBuffer->Release();
        TileValueBuffer = nullptr;
    }
    if (TileValueView) {
        TileValueView->Release();
        TileValueView = nullptr;
    }
    ReleasePreloadedModels(this);
    Player.Weather.ReleaseWeatherVisualStates();
    ReleaseResearchTree(&Research);
    ReleaseSocialPolicies(&SocialPolicies);
    GetFoliage()->ReleaseFoliage();
    ProductionBuildingTemplates.ReleaseProductionBuildingTemplates();
    ReleaseBridgeTemplateParts(&BridgeTemplates);
    ReleaseFenceTemplateContents(&FenceTemplates);
    FenceTemplates.DeleteAllPointers();        // as the bridges: read afresh by the next initialisation
    ReleasePlazaTemplates(&PlazaTemplates);    // the plaza kinds too
    BridgeTemplates.DeleteAllPointers();      // a later initialisation reads them afresh
    ReleaseTreeTemplateList(&TreeTemplates);
    ReleaseStoneTemplateList(&StoneTemplates);
    ReleaseResourceTemplateList(&ResourceTemplates);
    ReleaseForestPlantTemplates(&ForestPlantTemplates);
    ReleaseLairTemplates(&LairTemplates);
    ReleaseFarmTemplates();
    ReleaseOrchardTemplates();
    ReleaseGameAnimalPenModels();
    ReleaseHumanModels();
    DeleteLockedList(ScriptTimerList);
    if (TimedMarkerList) {
        ClearFloatingLabels(TimedMarkerList);
        DestroyEngineMutex(TimedMarkerList->Lock);
        delete TimedMarkerList;
        TimedMarkerList = nullptr;
    }
    if (SavePictureTarget >= 0) {
        RenderTargetTexture* target = GetRenderTargetById(SavePictureTarget);
        if (target && target->ReferenceCount > 0) {
            ReleaseRenderTargetTexture(target);
        } else if (GetRenderTargetTextureList()->ElementNum() > 0) {
            // An empty registry means the game's release already freed every target,
            // this one with them; anything else is a target that went missing.
            LogMessage(L"Error! GetRenderTargetTextureSt ById %d <%s>", SavePictureTarget, L"");
        }
        SavePictureTarget = -1;
    }
}

QDL2_GameGlobalClass* GetGameGlobal()
{
    return &GameGlobal;
}

bool SetGameplayInputMode(QDL2_GameGlobalClass* game, int32_t state)
{
    game->GameFlowState = state;
    if (state == 1) {
        // The pad cursor for a pad or a flight stick, the mouse for keyboard and mouse.
        Input.Mode = QEngine && QEngine->InputDeviceKind != 0 ? 2 : 0;
    } else if (state == 0) {
        Input.Mode = 0;
    }
    if (QEngine) {
        QEngine->InGame = state == 1 ? 1 : 0;
    }
    return state == 1;
}

const float* GetScreenFadeColour(QDL2_GameGlobalClass* game)
{
    GameScreenView& view = game->ScreenView;
    if (view.ScriptColourOverride) {
        return view.ScriptOverrideColour;
    }
    float t = view.Fade.Duration > 0.0f ? view.Fade.Elapsed / view.Fade.Duration : 0.0f;
    if (view.Fade.Reverse) {
        t = 1.0f - t;
    }
    for (int i = 0; i < 3; i++) {
        view.Fade.CurrentColour[i] = view.Fade.FadeColour[i];
    }
    view.Fade.CurrentColour[3] = t;
    return view.Fade.CurrentColour;
}

bool EqualActorIds(const void* a, const void* b)
{
    const QEActor* first = ((const QEActor* const*)a)[2];
    const QEActor* second = ((const QEActor* const*)b)[2];
    return first && second && first->ActorId == second->ActorId;
}

EqualValuesFunction GetEqualValuesFunction()
{
    return EqualActorIds;
}

bool IsDlcActive(int32_t id)
{
    if (!QEngine) {
        return false;
    }
    for (uint32_t i = 0; i < QEngine->DlcList.ElementNum(); i++) {
        const DlcInfo* dlc = QEngine->DlcList[i];
        if (dlc && dlc->ID == id && dlc->Active) {
            return true;
        }
    }
    return false;
}

RenderTargetTexture* GetRenderTargetById(int32_t id)
{
    const int64_t index = (int64_t)id - TEXTURE_ID_RENDER_TARGET;
    CContainer<RenderTargetTexture>* list = GetRenderTargetTextureList();
    if (id < 0 || index < 0 || !list || index >= (int64_t)list->ElementNum()) {
        return nullptr;
    }
    return GetRenderTargetTextureSt((int32_t)index);
}
