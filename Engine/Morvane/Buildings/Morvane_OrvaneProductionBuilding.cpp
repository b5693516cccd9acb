#include "Morvane_OrvaneProductionBuilding.h"
#include "Morvane_Fences.h"
#include "Morvane_Foliage.h"
#include "Morvane_ForestPlants.h"
#include "Morvane_CityRecords.h"
#include "Morvane_NatureRecords.h"
#include "Morvane_NatureSeeding.h"
#include "Morvane_NatureShared.h"
#include "Morvane_OrvaneHuman.h"
#include "Morvane_OrvaneWildAnimal.h"
#include "Morvane_BuildingTemplates.h"
#include "Morvane_BuildingTick.h"
#include "Morvane_Fences.h"
#include "Morvane_LevelObjects.h"
#include "QE_Sound.h"
#include "Morvane_NavMeshGraph.h"
#include "Morvane_Stones.h"
#include "Morvane_Terrain.h"
#include "Morvane_TerrainTiles.h"
#include "Morvane_Trees.h"
#include "QE_Assembly.h"
#include "QE_MaterialList.h"
#include "QE_StaticMeshList.h"
#include "QE_TextureList.h"
#include "QE_BaseTable.h"
#include "QE_EngineGlobal.h"
#include "QE_Log.h"

#include <cmath>
#include <cwchar>

BuildingServices BuildingServicesTable;
float            HouseLifetimeMonths = 432.0f;   // 36 years; each ageing house placed adds a quarter month
int32_t          TutorialHousesToBuild = 0;

CMVOrvaneProductionBuilding::CMVOrvaneProductionBuilding()
{
    Kind = KIND_PRODUCTION_BUILDING;
}

/*
================
CMVOrvaneProductionBuilding::~CMVOrvaneProductionBuilding

The release logic takes every villager, tree, stone and pile out of the reference
lists first; what is still there is reported and let go, never deleted here.
================
*/
CMVOrvaneProductionBuilding::~CMVOrvaneProductionBuilding()
{
    if (BuildingItems.ElementNum() > 0) {
        LogMessage(L"Destructor CMVOrvaneProductionBuilding BuildingItems: %d", (int)BuildingItems.ElementNum());
    }
    if (BuildingResources.ElementNum() > 0) {
        LogMessage(L"Destructor CMVOrvaneProductionBuilding BuildingResources: %d", (int)BuildingResources.ElementNum());
    }
    if (TreesNeadToCutBeforeBuild.ElementNum() > 0) {
        LogMessage(L"Destructor CMVOrvaneProductionBuilding TreesNeadToCutBeforeBuild: %d",
                   (int)TreesNeadToCutBeforeBuild.ElementNum());
    }
    if (StonesNeadToCutBeforeBuild.ElementNum() > 0) {
        LogMessage(L"Destructor CMVOrvaneProductionBuilding StonesNeadToCutBeforeBuild: %d",
                   (int)StonesNeadToCutBeforeBuild.ElementNum());
    }
    if (HumanBuilderAttached.ElementNum() > 0) {
        LogMessage(L"Destructor CMVOrvaneProductionBuilding HumanBuilderAttached: %d", (int)HumanBuilderAttached.ElementNum());
    }
    if (Fence) {
        Fence->Tiles.DeleteAllPointers();      // the release gave the tiles back, or the terrain is gone
        ReleaseFence(Fence, false);
    }
    delete Fence;
    for (QE_Assembly* owned : { FireAssembly, RuinAssembly }) {
        if (owned) {
            owned->ReleaseAssemblyElements();
            delete owned;
        }
    }
}

static const char* const BUILDING_STEP_CALLER = "CMVOrvaneProductionBuilding::UpdateBuildingAssembly";

// The refresh animates the model's instances and rebuilds it, as every world object's step.
void CMVOrvaneProductionBuilding::UpdateBuildingAssembly()
{
    AssemblyRefreshCount++;
    StepPlacedAssembly(Assembly, QEngine ? QEngine->AnimationDelta : 0.0f, BUILDING_STEP_CALLER);
}


// Creation ---------------------------------------------------------------------------------------

namespace {

bool IsHouseType(int32_t type)
{
    return (type >= 0 && type <= 4) || type == 84;
}

bool IsBellTowerType(int32_t type)
{
    return type >= 5 && type <= 9;
}

// A point of the building's own frame turned by the placement's rotation.
qeFloat3 Turn(const qeMatrix& m, const qeFloat3& p)
{
    return qeFloat3(p.x * m.m[0][0] + p.y * m.m[1][0] + p.z * m.m[2][0], p.x * m.m[0][1] + p.y * m.m[1][1] + p.z * m.m[2][1],
                    p.x * m.m[0][2] + p.y * m.m[1][2] + p.z * m.m[2][2]);
}

// Hedge pieces have no catalogue row and list under category 4; bell towers none at all.
void SetCatalogueEntry(CMVOrvaneProductionBuilding* b, bool isNew)
{
    (void)isNew;
    if (IsBellTowerType(b->BuildingType)) {
        b->CatalogueRow = -1;
        b->CatalogueCategory = -1;
        b->BuildingState = BUILDING_STATE_COMPLETE;
        return;
    }
    const wChar* key = QueryFieldString(BUILDING_KIND_TABLE, b->BuildingType, 1);
    for (const wChar* hedge : { L"Hedge_Start", L"Hedge_End", L"Hedge_1m", L"Hedge_Corner" }) {
        if (wcscmp(key, hedge) == 0) {
            b->CatalogueRow = -1;
            b->CatalogueCategory = 4;
            return;
        }
    }
    b->CatalogueRow = GetFieldId(BUILDING_CATALOGUE_TABLE, key);
    b->CatalogueCategory = b->CatalogueRow >= 0 ? QueryFieldInt(BUILDING_CATALOGUE_TABLE, b->CatalogueRow, 3) : 0;
}

// The town's banner on a building's flags: every mesh of the main-flag sort takes, in each of
// its materials of more than two textures, the three textures of the town's banner row in
// place of its first three. The materials are those of the model, shared by every building
// that shows it, so a flag already showing the banner keeps its textures.
const int32_t TOWN_BANNER_TABLE = 72;          // columns 3 to 5: the banner's three textures

void ApplyTownBanner(QE_Assembly* a)
{
    const int32_t row = BuildingTickServicesTable.TownBanner ? BuildingTickServicesTable.TownBanner() : -1;
    if (!a || row < 0 || row >= GetBaseRowCount(TOWN_BANNER_TABLE)) {
        return;
    }
    for (uint32_t e = 0; e < a->Meshes.ElementNum(); e++) {
        const QE_AssemblyMesh* element = a->Meshes[e];
        if (!element || element->SortCategory != ASC_MAIN_FLAG || element->MeshId < 0) {
            continue;
        }
        QE_Mesh* mesh = GetMeshById(GetMeshIdSlot((uint32_t)element->MeshId));
        for (uint32_t m = 0; mesh && m < mesh->MeshMaterials.ElementNum(); m++) {
            CMaterial* material = GetMaterial(*mesh->MeshMaterials[m]);
            if (!material || material->Textures.ElementNum() <= 2) {
                continue;
            }
            for (uint32_t k = 0; k < 3; k++) {
                const wChar* path = QueryFieldString(TOWN_BANNER_TABLE, row, 3 + (int32_t)k);
                CMaterialTexture* layer = material->Textures[k];
                if (!path || !layer || FindTextureByPath(path) == layer->TextureId) {
                    continue;
                }
                const int32_t id = LoadTexture(path, TS_TEXTURE2D, 0);
                if (id < 0) {
                    continue;                  // the texture loader has said what is missing
                }
                ReleaseTexture(layer->TextureId);
                layer->TextureId = id;
            }
        }
    }
    for (uint32_t c = 0; c < a->Children.ElementNum(); c++) {
        ApplyTownBanner(a->Children[c]);
    }
}


// The main assembly: a copy of the stage's model of the building's variant.
void CreateMainAssembly(CMVOrvaneProductionBuilding* b, const qeFloat3& position, const qeMatrix& rotation, int32_t stage)
{
    const TemplateBuildingStage* first = b->Template->BuildingStages.ElementNum() ? b->Template->BuildingStages[0] : nullptr;
    if (!first || first->Stages.ElementNum() == 0) {
        return;
    }
    const int32_t last = (int32_t)first->Stages.ElementNum() - 1;
    const int32_t used = stage < last ? (stage < 0 ? 0 : stage) : last;
    const TemplateBuildStage* step = first->Stages[(uint32_t)used];
    if (b->Variant < 0 || (uint32_t)b->Variant >= step->Models.ElementNum()) {
        LogMessage(L"Error! CreateCityProductionBuilding Master assembly not loaded <%s>",
                   QueryFieldString(BUILDING_KIND_TABLE, b->BuildingType, 1));
        b->Variant = 0;
    }
    b->Position = position;
    if (step->Models.ElementNum() == 0) {
        return;                                // the kind's models are not loaded: nothing to copy
    }
    QE_Assembly* a = b->Assembly ? b->Assembly : new QE_Assembly;
    b->Assembly = a;
    QE_Assembly::CopyAssembly(a, step->Models[(uint32_t)b->Variant]);
    ApplyTownBanner(a);
    a->SetPosition(position);
    qeMatrix normal;
    OrthonormalizeMatrix(normal, rotation);
    a->SetRotationMatrix(normal);
    if (used > 0 || b->BuildingState == 7) {
        a->ShowAssembly(true, 2);
        b->WinterAssembly = a->GetChildAssemblyByKeyName(L"WINTER");
        if (b->WinterAssembly) {
            // Dressed for winter only once the snow lies whole.
            const float winter = BuildingTickServicesTable.SnowCover ? BuildingTickServicesTable.SnowCover() : 0.0f;
            b->WinterAssembly->ShowAssembly(winter >= 1.0f, 2);
        }
        for (uint32_t i = 0; i < a->Children.ElementNum(); i++) {
            QE_Assembly* child = a->Children[i];
            if (child && wcscmp(child->KeyName, L"OCUPIED") == 0) {
                b->OccupiedAssemblies.Add(child);
                child->ShowAssembly(false, 2);
            }
        }
    } else {
        a->ShowAssembly(false, 2);
    }
    // Posed at the start of its clips before its first frame, as the other world objects.
    StepPlacedAssembly(a, 0.0f, "CreateMainAssembly");
    const float day = BuildingServicesTable.DayLength ? BuildingServicesTable.DayLength() : 0.0f;
    b->StageTimer = day * step->Duration;
}

// The building's point in the template's sound point group; a group already sounding
// within a tile of the building gets no second point.
void JoinSoundPointGroup(CMVOrvaneProductionBuilding* b)
{
    const CProductionBuildingTemplate* t = b->Template;
    if (!t->EmitterKn[0] || !BuildingServicesTable.SoundPointGroup) {
        return;
    }
    CMVSoundEmitter* group = BuildingServicesTable.SoundPointGroup(t->EmitterKn);
    if (!group) {
        return;
    }
    for (uint32_t i = 0; i < group->Spheres.ElementNum(); i++) {
        if (DistanceFloat3(group->Spheres[i]->Centre, b->Position) < 1.0f) {
            return;
        }
    }
    SoundEmitterSphere* point = group->Spheres.Add(InitSoundEmitterSphere(new SoundEmitterSphere));
    point->Centre = b->Position;
    point->Radius = group->Sound ? group->Sound->MaxDistance : point->Radius;
    point->Enabled = 0;
    b->SoundPoint = point;
    b->SoundGroup = group;
}

// The tutorial's objectives that placing a building fulfils; restored buildings count too.
void ReportTutorialProgress(int32_t type)
{
    int32_t objective = -1;
    if (type == 1 || type == 2) {
        TutorialHousesToBuild--;
        objective = TutorialHousesToBuild <= 0 ? 6 : -1;
    } else if (type == 11) {
        objective = 11;
    } else if (type == 13) {
        objective = 9;
    } else if (type == 16) {
        objective = 14;
    } else if (type == 22) {
        objective = 13;
    }
    if (objective >= 0 && BuildingServicesTable.ReportTutorialObjective) {
        BuildingServicesTable.ReportTutorialObjective(objective);
    }
}

// The bell towers ring from the newest one; the later towers are achievements of their own.
void PlaceBellTower(CMVOrvaneProductionBuilding* b)
{
    if (BuildingServicesTable.SetBellPosition) {
        BuildingServicesTable.SetBellPosition(b->Position);
    }
    const BuildingTickServices& city = BuildingTickServicesTable;
    const int32_t mode = city.GameMode ? city.GameMode() : 0;
    if (b->BuildingType >= 6 && mode != 2 && city.UnlockAchievement) {
        const int32_t achievement = 19 + (b->BuildingType - 6);
        if (!city.AchievementUnlocked || !city.AchievementUnlocked(achievement)) {
            city.UnlockAchievement(achievement);
        }
    }
}

// A new building with social issues moves the sentiments of the inmates of every house
// within its radius by the issues' values (an issue of type 10 moves all ten).
void RaiseNearbySentiments(CMVOrvaneProductionBuilding* b)
{
    const CProductionBuildingTemplate* t = b->Template;
    CContainer<CMVOrvaneProductionBuilding>* buildings = BuildingTickServicesTable.Buildings;
    if (!t || t->SocialIssues.ElementNum() == 0 || !buildings) {
        return;
    }
    for (uint32_t i = 0; i < buildings->ElementNum(); i++) {
        CMVOrvaneProductionBuilding* house = (*buildings)[i];
        if (!house || house == b || !house->IsHouse || DistanceFloat3(house->Position, b->Position) > b->Radius) {
            continue;
        }
        for (uint32_t k = 0; k < house->Inmates.ElementNum(); k++) {
            CMVOrvaneHuman* v = house->Inmates[k];
            for (uint32_t s = 0; v && s < t->SocialIssues.ElementNum(); s++) {
                const TemplateSocialIssue* issue = t->SocialIssues[s];
                if (issue->Type < 0 || issue->Type > 10) {
                    continue;
                }
                const int first = issue->Type == 10 ? 0 : issue->Type;
                const int last = issue->Type == 10 ? 9 : issue->Type;
                for (int n = first; n <= last && n < HUMAN_SATISFACTION_COUNT; n++) {
                    v->SatisfactionIndex[n] = fminf(100.0f, fmaxf(0.0f, v->SatisfactionIndex[n] + issue->OnBuild));
                }
            }
        }
    }
}

void SetFootprintCorners(CMVOrvaneProductionBuilding* b)
{
    const float x = b->Position.x, y = b->Position.y, z = b->Position.z;
    const float hw = (float)b->FootprintX * 0.5f;
    const float hd = (float)b->FootprintZ * 0.5f;
    const float inset = (b->FootprintX < 4 || b->FootprintZ < 4) ? 0.5f : 1.5f;
    b->FootprintMin = qeFloat3((float)(int32_t)(x - hw) + inset, y, (float)(int32_t)(z - hd) + inset);
    b->FootprintMax = qeFloat3((float)(int32_t)(x + hw) - inset, y, (float)(int32_t)(z + hd) - inset);
}

bool InsideSite(const qeFloat3& p, float x0, float z0, float x1, float z1)
{
    return p.x >= x0 && p.x <= x1 && p.z >= z0 && p.z <= z1;
}

// The forest plants on a site go, unless a villager is gathering one at this moment (he
// finishes it); villagers only walking to one are sent idle first. The empty spots inside
// go too, so that nothing grows back under the building.
static void ClearForestPlantsOnSite(float x0, float z0, float x1, float z1)
{
    CContainer<CMVOrvaneForestPlant>* plants = CityForestPlants.Plants;
    for (uint32_t i = 0; plants && i < plants->ElementNum(); i++) {
        CMVOrvaneForestPlant* plant = (*plants)[i];
        if (!plant || plant->RemovalFlag || !InsideSite(plant->Position, x0, z0, x1, z1)) {
            continue;
        }
        const int32_t gathering = CityTrees.Villagers ? ReleaseGatherersFromObject(*CityTrees.Villagers, plant) : 0;
        if (gathering != 2 && NatureServicesTable.RemoveObject) {
            NatureServicesTable.RemoveObject(plant);
        }
    }
    CContainer<ForestPlantSpot>* spots = CityForestPlants.Spots;
    for (int32_t i = spots ? (int32_t)spots->ElementNum() - 1 : -1; i >= 0; i--) {
        if (InsideSite((*spots)[(uint32_t)i]->Position, x0, z0, x1, z1)) {
            spots->DeleteElementOrder((uint32_t)i);
        }
    }
}

/*
================
ClearSite

A new site marks its trees for felling and its stones for quarrying, each ordered by this
building; a bell tower takes them out of the world at once.
================
*/
void ClearSite(CMVOrvaneProductionBuilding* b, bool bellTower)
{
    float x0 = b->Position.x - (float)b->FootprintX / 2.0f, x1 = b->Position.x + (float)b->FootprintX / 2.0f;
    float z0 = b->Position.z - (float)b->FootprintZ / 2.0f, z1 = b->Position.z + (float)b->FootprintZ / 2.0f;
    if (b->HasFence && b->Fence) {
        // A wall's site is its run: half a tile either side of the line, between its ends.
        const CMVOrvaneFence* f = b->Fence;
        const qeFloat3 mid = (f->StartPosition + f->EndPosition) * 0.5f;
        const float along = (float)f->Segments.ElementNum() / 2.0f;
        const bool alongX = f->Direction.x != 0.0f;
        x0 = mid.x - (alongX ? along : 0.5f);
        x1 = mid.x + (alongX ? along : 0.5f);
        z0 = mid.z - (alongX ? 0.5f : along);
        z1 = mid.z + (alongX ? 0.5f : along);
    }
    // The trees, then the stones: one pass over each list.
    const auto clear = [&](auto* objects, auto& ordered, auto mark) {
        for (uint32_t i = 0; objects && i < objects->ElementNum(); i++) {
            auto* object = (*objects)[i];
            if (!object || object->RemovalFlag || !InsideSite(object->Position, x0, z0, x1, z1)) {
                continue;
            }
            if (bellTower) {
                if (NatureServicesTable.RemoveObject) {
                    NatureServicesTable.RemoveObject(object);
                }
                continue;
            }
            mark(object);                      // counts it when it was not marked yet
            ordered.Add(object);
            object->Destination = b;
        }
    };
    clear(CityTrees.Trees, b->TreesNeadToCutBeforeBuild,
          [](CMVOrvaneTree* tree) { CMVOrvaneTree::SetMarkedForCutting(tree, true, 1); });
    clear(CityStones.Stones, b->StonesNeadToCutBeforeBuild,
          [](CMVOrvaneStone* stone) { CMVOrvaneStone::SetMarkedForQuarrying(stone, true, 1); });
    ClearForestPlantsOnSite(x0, z0, x1, z1);
    GetFoliage()->ClearFoliageUnderObject(x0, x1, z0, z1);
    // A lair on the site leaves the world; its animals stay, lairless. The wild animals on
    // the site go as well.
    for (uint32_t i = 0; NatureLists.Lairs && i < NatureLists.Lairs->ElementNum(); i++) {
        CMVOrvaneLair* lair = (*NatureLists.Lairs)[i];
        if (!lair->RemovalFlag && InsideSite(lair->Position, x0, z0, x1, z1)) {
            RemoveNatureObject(lair);
        }
    }
    for (uint32_t i = 0; WildAnimalRegistry && i < WildAnimalRegistry->ElementNum(); i++) {
        CMVOrvaneWildAnimal* animal = (*WildAnimalRegistry)[i];
        if (animal && !animal->RemovalFlag && InsideSite(animal->Position, x0, z0, x1, z1)) {
            RemoveNatureObject(animal);
        }
    }
    if (!bellTower) {
        b->BuildingState = 2;
    }
}

void QueueNavigation(CMVOrvaneProductionBuilding* b)
{
    NavMeshGraph* graph = NavMeshGraph::Instance;
    if (!graph) {
        return;
    }
    if (QueryFieldInt(BUILDING_KIND_TABLE, b->BuildingType, 17) != 1) {
        if (b->HasFence && b->Fence) {
            QueueWallNavigation(b->Fence);     // the tiles beside its two ends, kept in the fence
        }
        return;
    }
    const float x = b->Position.x, z = b->Position.z;
    const float hw = (float)b->FootprintX * 0.5f, hd = (float)b->FootprintZ * 0.5f;
    graph->QueueAreaUpdate(b->Position, b->FootprintX, b->FootprintZ, 1, 1, 1);
    const int32_t corners[4][2] = { { (int32_t)(x - hw) - 1, (int32_t)(z - hd) - 1 },
                                    { (int32_t)(x + hw), (int32_t)(z - hd) - 1 },
                                    { (int32_t)(x + hw), (int32_t)(z + hd) },
                                    { (int32_t)(x - hw) - 1, (int32_t)(z + hd) } };
    graph->QueueNavPointBatch(corners, 4);
}

// The template's creation or upgrade script, run once on a copy bound to the building.
void RunCreationScript(CMVOrvaneProductionBuilding* b, int32_t stage)
{
    const CScriptPointer& script = stage != 0 ? b->Template->OnUpgrade : b->Template->OnCreate;
    if (!script.Script) {
        return;
    }
    CScriptPointer copy;
    copy.CloneScriptFromScriptAct(&script, b);
    if (!copy.Script) {
        LogMessage(L"Error!!! new CScriptSystem() == NULL! in function: %s", L"CScriptPointer::CloneScriptFromScriptAct");
        return;
    }
    copy.RunScript();
    copy.ReleaseScriptAct();
}

bool IsTradingType(int32_t type)
{
    static const int32_t caravan = GetFieldIdByColumn(BUILDING_KIND_TABLE, 1, L"CaravanTrade");
    return type == 10 || type == 73 || (caravan >= 0 && type == caravan);
}

void FromTemplate(CMVOrvaneProductionBuilding* b, const qeFloat3& position, const qeMatrix& rotation, int32_t stage,
                  bool isNew, int32_t variant)
{
    CProductionBuildingTemplate* t = b->Template;
    b->Variant = variant < 0 ? t->NextModelVariant : variant;
    if (stage != 0 && t->SettingRequirement[0] && BuildingServicesTable.EnableRequirementInList) {
        BuildingServicesTable.EnableRequirementInList(t->SettingRequirement);
    }
    if (isNew) {
        b->UnlockedProductionLines.AddValue(0);
        if (b->BuildingType == 15) {
            b->UnlockedProductionLines.AddValue(1);
        }
        if (BuildingServicesTable.AppendResearchedProductionLines) {
            BuildingServicesTable.AppendResearchedProductionLines(b);
        }
        for (uint32_t i = 0; i < t->BuildCostFlatFee.ElementNum(); i++) {
            BuildingItem* item = b->BuildingItems.AddNew();
            item->ResourceKind = t->BuildCostFlatFee[i]->ResourceId;
            item->Required = t->BuildCostFlatFee[i]->Amount;
        }
    }
    if (BuildingServicesTable.SetupFromTemplate) {
        BuildingServicesTable.SetupFromTemplate(b);
    }
    CreateMainAssembly(b, position, rotation, stage);
    JoinSoundPointGroup(b);
}

} // namespace

/*
================
CreateCityProductionBuilding

The steps run in a fixed order: the state and catalogue first, then the footprint size
that the template steps and the site clearing read, then the model, the tiles, the
site and the values other buildings and the city read.
================
*/
void CreateCityProductionBuilding(CMVOrvaneProductionBuilding* b, int32_t type, const qeFloat3& position,
                                  const qeMatrix& rotation, int32_t stage, bool isNew, const qeFloat3& endPosition,
                                  const qeFloat3& direction, int32_t variant, int32_t state)
{
    b->FenceEnd = endPosition;
    b->FenceDirection = direction;
    static const int32_t university = GetFieldIdByColumn(BUILDING_KIND_TABLE, 1, L"University");
    b->BuildingType = type;
    b->BuildingState = state;
    b->IsHouse = IsHouseType(type) ? 1 : 0;
    if (university >= 0 && type == university) {
        b->SeatsPerWorker = 6;
    }
    // The seats the weekly social pass enrols up to: a school's in all, the University's
    // per worker. A loaded building keeps its saved value.
    const int32_t school = 33;
    if (type == school || (university >= 0 && type == university)) {
        b->EffectBase = b->SeatsPerWorker;
    }
    SetCatalogueEntry(b, isNew);
    if (type == 2 || type == 3 || type == 4 || type == 84) {
        b->Ageing = 1;
        HouseLifetimeMonths += 0.25f;
        b->AgeMonths = 0;
        b->CollapseAfterMonths = (int32_t)floorf(HouseLifetimeMonths);
    }
    if (QueryFieldInt(BUILDING_KIND_TABLE, type, 10) == 5) {
        // A wall: its fence's segments are its model.
        b->HasFence = 1;
        CMVOrvaneFence* fence = new CMVOrvaneFence;
        fence->StartPosition = position;
        fence->EndPosition = endPosition;
        b->Fence = fence;
        if (FenceServicesTable.WallBuildings) {
            FenceServicesTable.WallBuildings->AddNew()->Building = b;
        }
        BuildWallSegments(fence, type, direction);
        if (stage == 0) {
            stage = 1;
        }
    }
    if (CMorvane_Terrain* terrain = GetTerrain()) {
        const TerrainChunkIndex chunk = terrain->GetChunkAtPosition(position);
        b->ChunkIndex = ((int64_t)chunk.Row << 32) | (uint32_t)chunk.Column;
        b->Chunk = terrain->GetTerrainChunk(chunk, 120);
    }
    b->SetRotationFromMatrix(rotation);

    const qeFloat3 turnedX = Turn(rotation, qeFloat3(1.0f, 0.0f, 0.0f));
    const int32_t columnX = QueryFieldInt(BUILDING_KIND_TABLE, type, 5);
    const int32_t columnZ = QueryFieldInt(BUILDING_KIND_TABLE, type, 6);
    const bool quarterTurn = fabsf(turnedX.x) < 0.01f;
    b->FootprintX = quarterTurn ? columnZ : columnX;
    b->FootprintZ = quarterTurn ? columnX : columnZ;

    if (b->BuildingState == 0) {
        b->BuildingState = 1;
    }
    b->CurrentStage = stage;
    b->Position = position;

    CProductionBuildingTemplate* t = nullptr;
    if (type >= 0 && BuildingTemplateList && (uint32_t)type < BuildingTemplateList->Templates.ElementNum()) {
        t = BuildingTemplateList->Templates[(uint32_t)type];
    }
    b->Template = t;
    if (t) {
        FromTemplate(b, position, rotation, stage, isNew, variant);
    }
    if (isNew) {
        SetTerrainTileFlags(GetTerrain(), position, b->FootprintX, b->FootprintZ, 0, 1);
    }
    // A building of more than two tiles each way shows on the minimap.
    if (b->FootprintX > 2 && b->FootprintZ > 2 && BuildingServicesTable.PaintMinimap) {
        BuildingServicesTable.PaintMinimap(b);
    }
    SetFootprintCorners(b);
    if (b->BuildingState == 1) {
        ClearSite(b, false);
    } else if (IsBellTowerType(type) && isNew) {
        ClearSite(b, true);
    }
    ReportTutorialProgress(type);
    if (IsBellTowerType(type)) {
        PlaceBellTower(b);
    }
    if (b->IsHouse) {
        for (int32_t& sentiment : b->InmateSentiments) {
            sentiment = 0;
        }
        b->MaxInmates = t ? t->Housing : b->MaxInmates;
    }
    // The market reaches further with the city's "MARKET_RADIUS" bonus.
    float factor = 1.0f;
    if (type == 26 && BuildingTickServicesTable.GlobalBonus) {
        factor = ceilf(BuildingTickServicesTable.GlobalBonus(L"MARKET_RADIUS") * 1000.0f) * 0.001f + 1.0f;
    }
    b->Radius = factor * QueryFieldFloat(BUILDING_KIND_TABLE, type, 4);
    RefreshWorkEfficiency(b);
    if (t) {
        b->WorkerProfession = t->SlotProfession;
        b->WantedWorkers = b->MaxWorkers;
        const uint32_t models = t->BuildingStages.ElementNum() && t->BuildingStages[0]->Stages.ElementNum()
                                    ? t->BuildingStages[0]->Stages[0]->Models.ElementNum()
                                    : 0;
        const int32_t before = t->NextModelVariant;
        t->NextModelVariant++;
        if ((uint32_t)t->NextModelVariant >= models) {
            t->NextModelVariant = 0;
        }
        if (stage == 0 && t->NextModelVariant != before && BuildingServicesTable.RebuildPlacementPreview) {
            BuildingServicesTable.RebuildPlacementPreview();
        }
        for (uint32_t i = 0; i < t->Upgrades.ElementNum() && i < 4; i++) {
            b->UpgradeLevels.AddValue(0);
        }
        if (t->TownHallLevel > 0 && BuildingServicesTable.SetTownHallLevel) {
            BuildingServicesTable.SetTownHallLevel(t->TownHallLevel);
        }
        RaiseNearbySentiments(b);
        for (uint32_t i = 0; i < t->BuildPositions.ElementNum(); i++) {
            b->WorkPositions.AddValue(Turn(rotation, *t->BuildPositions[i]) + position);
        }
    }
    if (isNew) {
        QueueNavigation(b);
        if (t) {
            RunCreationScript(b, stage);
        }
        if (IsTradingType(type)) {
            b->TradeDeals.DealDays = 0;
            b->TradeDeals.DealQuantity = t ? (float)t->TradeDealQuantity : b->TradeDeals.DealQuantity;
            b->TradeDeals.DealEnabled = 1;
            b->TradeDeals.DealInterval = 30;
            SetTradeDealSlotCount(&b->TradeDeals, t ? t->TradeDealSlots : 0);
        }
    }
    // A restored building's work cutscenes and scenery animals are made at its first tick
    // as a complete building (StepBuildingCutscenes), their winter hats by the hats' update.
    // Old saves' hole mark of types 39 and 76 is set by the buildings' save reader, which
    // knows the version.
}
