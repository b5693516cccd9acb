// A building leaving the world: what it took from the navigation graph, the terrain tiles,
// the city's lists, its villagers, the trees and stones it claimed and its neighbours'
// bonuses is given back, and what it owns is freed. Each step tolerates empty lists and a
// missing model, fence or template part.
#include "Morvane_BuildingTick.h"
#include "Morvane_Fences.h"
#include "Morvane_LevelObjects.h"
#include "Morvane_BuildingTemplates.h"
#include "Morvane_CityStock.h"
#include "Morvane_NavMeshGraph.h"
#include "Morvane_NatureRecords.h"
#include "Morvane_OrvaneAnimalPen.h"
#include "Morvane_OrvaneOrchard.h"
#include "Morvane_OrvaneFarm.h"
#include "Morvane_OrvaneHuman.h"
#include "Morvane_Terrain.h"
#include "Morvane_TerrainTiles.h"
#include "QE_Assembly.h"
#include "QE_BaseTable.h"
#include "QE_Log.h"
#include "QE_NameTables.h"

#include <cmath>

namespace {

BuildingTickServices& S() { return BuildingTickServicesTable; }

// The row is looked up on the first call and kept for the rest of the run, so the resource table
// has to be filled before anything asks for it.
int32_t CoinRow()
{
    static const int32_t row = GetFieldIdByColumn(BUILDING_RESOURCE_TABLE, 1, L"Coin");
    return row;
}

// The test ReleaseVillagers uses in both of its passes: a null entry, a villager flagged for
// removal and one leaving the population are all passed over.
bool IsAlive(const CMVOrvaneHuman* v) { return v && !v->RemovalFlag && !v->LeavesPopulation; }

// A tool object together with id -1 is a mismatch worth a log line, but the removal goes on all
// the same, so the villager ends without a tool either way.
void TakeToolAway(CMVOrvaneHuman* v)
{
    if (v->WorkerToolId == -1 && v->WorkerTool) {
        LogMessage(L"Error! AddWorkerTool id = -1 but WorkerTool Exist");
    }
    v->RemoveWorkerTool();
}

// Asks the graph to look again at the ground around the building. A fenced building names two
// tiles at each end of its fence; the others name the four tiles diagonally outside the
// footprint's corners. Without a graph there is nothing to queue.
void QueueNavigationTiles(CMVOrvaneProductionBuilding* b)
{
    NavMeshGraph* graph = NavMeshGraph::Instance;
    if (!graph) {
        return;
    }
    if (b->HasFence && b->Fence) {
        // A wall gives back the tiles beside its two ends, as its fence keeps them.
        for (const FenceSideTile* side : { b->Fence->StartSideTiles, b->Fence->EndSideTiles }) {
            for (int i = 0; i < 2; i++) {
                graph->QueueAreaUpdate(qeFloat3((float)side[i].X + 0.5f, 0.0f, (float)side[i].Z + 0.5f), 1, 1, 1, 1, 0);
            }
        }
        return;
    }
    const float x = b->Position.x, z = b->Position.z;
    const float hw = (float)b->FootprintX / 2.0f, hd = (float)b->FootprintZ / 2.0f;
    // The low side steps one tile further out, while the high side already lies outside. With x =
    // 10.5 and a width of 3 the footprint runs from 9 to 12 and covers tiles 9, 10 and 11, so the
    // columns queued are 8 and 12.
    const int32_t tiles[4][2] = { { (int32_t)(x - hw) - 1, (int32_t)(z - hd) - 1 },
                                  { (int32_t)(x + hw), (int32_t)(z - hd) - 1 },
                                  { (int32_t)(x + hw), (int32_t)(z + hd) },
                                  { (int32_t)(x - hw) - 1, (int32_t)(z + hd) } };
    for (const auto& t : tiles) {
        // Half a tile is added to reach the middle of the tile, which keeps the point off the
        // border between two tiles.
        graph->QueueAreaUpdate(qeFloat3((float)t[0] + 0.5f, 0.0f, (float)t[1] + 0.5f), 1, 1, 1, 1, 0);
    }
}

// Walks the inmates of every other house within the building's radius, the border included, and
// lowers their satisfaction by the building's social issues. It needs the building's template,
// position and radius, so it has to run while these are still set.
void TakeBackSocialIssues(CMVOrvaneProductionBuilding* b)
{
    const CProductionBuildingTemplate* t = b->Template;
    if (!t || t->SocialIssues.ElementNum() == 0 || !S().Buildings) {
        return;
    }
    for (uint32_t i = 0; i < S().Buildings->ElementNum(); i++) {
        CMVOrvaneProductionBuilding* house = (*S().Buildings)[i];
        if (!house || house == b || !house->IsHouse || DistanceFloat3(house->Position, b->Position) > b->Radius) {
            continue;
        }
        for (uint32_t k = 0; k < house->Inmates.ElementNum(); k++) {
            CMVOrvaneHuman* v = house->Inmates[k];
            if (!v) {
                continue;
            }
            for (uint32_t s = 0; s < t->SocialIssues.ElementNum(); s++) {
                const TemplateSocialIssue* issue = t->SocialIssues[s];
                if (issue->Type < 0 || issue->Type > 10) {
                    continue;
                }
                // Type 10 stands for all of the types 0 to 9; any other type touches only its own
                // index.
                const int first = issue->Type == 10 ? 0 : issue->Type;
                const int last = issue->Type == 10 ? 9 : issue->Type;
                for (int n = first; n <= last && n < HUMAN_SATISFACTION_COUNT; n++) {
                    // The share taken back is 0.8 of OnBuild, held between 0 and 100. With OnBuild
                    // 10 a satisfaction of 50 falls to 42 and one of 5 stops at 0; with OnBuild
                    // -10 a value of 95 rises to 100 and no further.
                    v->SatisfactionIndex[n] = fminf(100.0f, fmaxf(0.0f, v->SatisfactionIndex[n] - 0.8f * issue->OnBuild));
                }
            }
        }
    }
}

// Notes a code for the later recomputation, each code at most once however many links are dropped.
// Building types and the field markers 1000 to 1002 share this one list.
void Recompute(int32_t code)
{
    if (!S().BonusRecompute) {
        return;
    }
    for (uint32_t i = 0; i < S().BonusRecompute->ElementNum(); i++) {
        if (*(*S().BonusRecompute)[i] == code) {
            return;
        }
    }
    S().BonusRecompute->AddValue(code);
}

// Every link of a farm field, orchard or pen that points at the building goes; a yield link (kind 3)
// first takes its value back from the field's bonus, and the field kind's marker is noted.
template <typename Field, typename Bonus, typename Links>
void TakeBackFieldLinks(CContainer<Field>* fields, CMVOrvaneProductionBuilding* b, int32_t marker, Bonus bonusOf,
                        Links linksOf)
{
    for (uint32_t i = 0; fields && i < fields->ElementNum(); i++) {
        Field* field = (*fields)[i];
        CContainer<FieldEffectLink>& links = *linksOf(field);
        // Walked from the end, so that dropping a link does not shift the ones still to be
        // visited.
        for (int32_t k = (int32_t)links.ElementNum() - 1; k >= 0; k--) {
            FieldEffectLink* link = links[(uint32_t)k];
            if (link->Other != b) {
                continue;
            }
            if (link->EffectKind == 3) {
                float* bonus = bonusOf(field);
                *bonus = fmaxf(0.0f, *bonus - link->Value);
            }
            Recompute(marker);
            // The link is freed by hand and only then loses its slot, so its value and kind must
            // be read before this point.
            delete link;
            links.DeletePointerOrder((uint32_t)k);
        }
    }
}

// The links that name the building sit with its partners, so every other building, farm field,
// orchard and pen is searched for them. The building's own link lists are not read here; the
// release frees them afterwards.
void TakeBackNeighbourBonuses(CMVOrvaneProductionBuilding* b)
{
    for (uint32_t i = 0; S().Buildings && i < S().Buildings->ElementNum(); i++) {
        CMVOrvaneProductionBuilding* other = (*S().Buildings)[i];
        if (!other || other == b || other->RemovalFlag) {
            continue;
        }
        for (int32_t k = (int32_t)other->NeighbourLinks.ElementNum() - 1; k >= 0; k--) {
            BuildingLink* link = other->NeighbourLinks[(uint32_t)k];
            if (link->Other != b) {
                continue;
            }
            // The kind selects the field the bonus was added to. A kind without a field leaves
            // this null: no value is taken back, yet the link still goes and the partner's type is
            // still noted for recomputation.
            float* bonus = nullptr;
            switch (link->BonusKind) {
            case 3: bonus = &other->NeighbourBonus; break;
            case 29: bonus = &other->NeighbourBonus29; break;
            case 30: bonus = &other->NeighbourBonus30; break;
            case 31: bonus = &other->NeighbourBonus31; break;
            case 32: bonus = &other->NeighbourBonus32; break;
            case 33: bonus = &other->NeighbourBonus33; break;
            case 34: bonus = &other->NeighbourBonus34; break;
            default: break;
            }
            if (bonus) {
                *bonus = fmaxf(0.0f, *bonus - link->Value);
            }
            Recompute(other->BuildingType);
            other->NeighbourLinks.DeleteElementOrder((uint32_t)k);
        }
    }
    TakeBackFieldLinks(FarmServicesTable.Farms, b, 1000, [](CMVOrvaneFarm* f) { return &f->EffectBonus; },
                       [](CMVOrvaneFarm* f) { return &f->BuildingLinks; });
    TakeBackFieldLinks(OrchardServicesTable.Orchards, b, 1001, [](CMVOrvaneOrchard* o) { return &o->YieldBonus; },
                       [](CMVOrvaneOrchard* o) { return &o->EffectLinks; });
    TakeBackFieldLinks(AnimalPenServicesTable.Pens, b, 1002, [](CMVOrvaneAnimalPen* p) { return &p->YieldBonus; },
                       [](CMVOrvaneAnimalPen* p) { return &p->BuildingLinks; });
}

// Clears what the villagers themselves still hold of the building, since emptying the building's
// own lists does not touch their pointers. Each pointer is reset together with its id, which
// becomes -1, so that the two agree.
void ReleaseVillagers(CMVOrvaneProductionBuilding* b)
{
    for (uint32_t i = 0; S().Villagers && i < S().Villagers->ElementNum(); i++) {
        CMVOrvaneHuman* v = (*S().Villagers)[i];
        if (!IsAlive(v)) {
            continue;
        }
        if (v->Home == b) {
            v->Home = nullptr;
            v->HomeId = -1;
        }
        const bool acting = v->AIActionObject == b;
        // Has to be worked out before TargetBuilding is cleared below, because a villager on the
        // way to fetch goods here is known only by that pointer and its state.
        const bool fetching = v->TargetBuilding == b && v->AIState == EHMN_AIS_TakeResourceFromStock;
        if (acting || fetching) {
            SetAIActionObject(v, nullptr, 42);
            v->SetIdle(42);
            v->InsideBuilding = 0;
            v->ChooseIdleActivity();
            TakeToolAway(v);
        }
        if (v->TargetBuilding == b) {
            v->TargetBuilding = nullptr;
            v->TargetBuildingId = -1;
        }
    }
    // A second pass, after every villager of the first has been given something else to do. A
    // target that names the building again by then is cleared here.
    for (uint32_t i = 0; S().Villagers && i < S().Villagers->ElementNum(); i++) {
        CMVOrvaneHuman* v = (*S().Villagers)[i];
        if (!IsAlive(v)) {
            continue;
        }
        if (v->WorkBuilding == b) {
            v->WorkBuilding = nullptr;
            v->WorkBuildingId = -1;
        }
        if (v->TargetBuilding == b) {
            v->TargetBuilding = nullptr;
            v->TargetBuildingId = -1;
        }
    }
}

} // namespace

// Takes the villager off the building's carriers and frees the build items it had claimed for
// others to carry. A villager who is not on the list changes nothing, not even the building's
// state.
void RemovePreBuildCarrier(CMVOrvaneProductionBuilding* b, CMVOrvaneHuman* v)
{
    int32_t slot = -1;
    for (uint32_t i = 0; i < b->PreBuildCarriers.ElementNum() && slot < 0; i++) {
        slot = b->PreBuildCarriers[i] == v ? (int32_t)i : -1;
    }
    if (slot < 0) {
        return;
    }
    b->BuildingState = 4;
    for (uint32_t i = 0; i < b->BuildingItems.ElementNum(); i++) {
        BuildingItem* item = b->BuildingItems[i];
        // Coin entries keep their carrier; only goods are given up.
        if (item->ResourceKind != CoinRow() && item->Carrier == v) {
            item->Carrier = nullptr;
        }
    }
    b->PreBuildCarriers.DeleteElement(slot);
}

// Empties a building step by step; the record itself is not freed here. The order matters: tiles
// are queued while position and fence are known, social issues go back before the villagers are
// let go, and partners' bonuses are taken back while the building's address still identifies their
// links. It asks WorldReleased because on a full teardown the villagers, trees, stones, piles and
// animals in its lists must not be touched.
void ReleaseCityProductionBuilding(CMVOrvaneProductionBuilding* b)
{
    if (!b) {
        return;
    }
    if (S().WorldReleased && S().WorldReleased()) {
        // Once these lists are empty, the later loops over carriers, builders, workers, trees,
        // stones, piles and animals have nothing to visit.
        for (CContainer<CMVOrvaneHuman>* people : std::initializer_list<CContainer<CMVOrvaneHuman>*>{ &b->PreBuildCarriers, &b->HumanBuilderAttached, &b->Workers, &b->Inmates }) {
            people->ClearPointers();
        }
        b->TreesNeadToCutBeforeBuild.ClearPointers();
        b->StonesNeadToCutBeforeBuild.ClearPointers();
        b->BuildingResources.ClearPointers();
        b->SceneryAnimals.ClearPointers();
        b->KeepFootprint = 1;                  // the terrain went first
    } else {
        QueueNavigationTiles(b);
    }
    // Emptied early because RemoveBuildingWorker further down calls UpdateOccupiedState, which
    // walks this list; it then finds nothing to show or hide.
    b->OccupiedAssemblies.ClearPointers();
    // The point leaves its group, unless the world (and the group with it) went first.
    const bool worldGone = S().WorldReleased && S().WorldReleased();
    if (b->SoundPoint && b->SoundGroup && !worldGone) {
        CContainer<SoundEmitterSphere>& points = static_cast<CMVSoundEmitter*>(b->SoundGroup)->Spheres;
        for (uint32_t i = 0; i < points.ElementNum(); i++) {
            if (points[i] == b->SoundPoint) {
                points.DeleteElementOrder(i);
                break;
            }
        }
    }
    b->SoundPoint = nullptr;
    b->SoundGroup = nullptr;
    if (S().ForgetBuilding) {
        S().ForgetBuilding(b);                 // the selection and the city's special lists
    }
    if (b->Fence) {
        // The segments' models go; the tiles' flags stay when the terrain went first.
        if (S().WorldReleased && S().WorldReleased()) {
            CContainer<RecordPoint>& tiles = b->Fence->Tiles;
            tiles.DeleteAllPointers();
        }
        ReleaseFence(b->Fence, false);
        delete b->Fence;
        b->Fence = nullptr;
    }
    TakeBackSocialIssues(b);
    b->ReleaseAssembly();
    b->WinterAssembly = nullptr;
    // The trees and stones stay in the world; they only lose their pointer and id back to the
    // building that claimed them.
    for (uint32_t i = 0; i < b->TreesNeadToCutBeforeBuild.ElementNum(); i++) {
        b->TreesNeadToCutBeforeBuild[i]->Destination = nullptr;   // it stays marked for felling
        b->TreesNeadToCutBeforeBuild[i]->DestinationId = -1;
    }
    for (uint32_t i = 0; i < b->StonesNeadToCutBeforeBuild.ElementNum(); i++) {
        b->StonesNeadToCutBeforeBuild[i]->Destination = nullptr;
        b->StonesNeadToCutBeforeBuild[i]->DestinationId = -1;
    }
    b->TreesNeadToCutBeforeBuild.ClearPointers();
    b->StonesNeadToCutBeforeBuild.ClearPointers();
    // With the items gone first, the search for claimed items in RemovePreBuildCarrier finds
    // nothing during the loop below.
    b->BuildingItems.DeleteAllPointers();
    // Runs backwards because RemovePreBuildCarrier deletes from the very list being walked.
    for (int32_t i = (int32_t)b->PreBuildCarriers.ElementNum() - 1; i >= 0; i--) {
        CMVOrvaneHuman* v = b->PreBuildCarriers[(uint32_t)i];
        if (!v) {
            continue;
        }
        CMVOrvaneResourceInWorld* pile = v->AIAttachedObject;
        // Goods on the way to the site are credited to the stock and not lost. The villager lets
        // go of the pile before it is released, so no pointer to it remains on the villager.
        if (pile && pile->Amount > 0 && pile->ResourceKind > 0 && S().Stock) {
            S().Stock->AddResource(pile->ResourceKind, (float)pile->Amount, 10);
            v->AIAttachedObject = nullptr;
            v->AIAttachedObjectId = -1;
            ReleaseCityResourceInWorld(S().Stock, pile);
        }
        RemovePreBuildCarrier(b, v);
        SetAIActionObject(v, nullptr, 13);
        v->SetIdle(13);
        v->AddWorkerTool(-1);
    }
    for (int32_t i = (int32_t)b->HumanBuilderAttached.ElementNum() - 1; i >= 0; i--) {
        CMVOrvaneHuman* v = b->HumanBuilderAttached[(uint32_t)i];
        if (!v) {
            continue;
        }
        SetAIActionObject(v, nullptr, 14);
        v->SetIdle(14);
        if (b->HasFence) {
            v->RemoveWorkerTool();
        }
    }
    // Each worker takes its place in the city's count of the trade with it.
    const BuildingServices& city = BuildingServicesTable;
    // The count is taken once at the start, so the city's job places and WantedWorkers fall by one
    // for every worker, even for those RemoveBuildingWorker finds no way to pick.
    for (uint32_t n = b->Workers.ElementNum(); n > 0; n--) {
        if (city.LowerProfessionJobPlaces) {
            city.LowerProfessionJobPlaces(b->WorkerProfession);
        }
        b->WantedWorkers--;
        RemoveBuildingWorker(b, nullptr, false);
    }
    // A worker the removal could not choose (out on an errand) is let go by hand.
    while (b->Workers.ElementNum() > 0) {
        CMVOrvaneHuman* v = b->Workers[b->Workers.ElementNum() - 1];
        b->Workers.DeletePointerOrder(b->Workers.ElementNum() - 1);
        if (v) {
            if (v->WorkBuilding == b) {
                v->WorkBuilding = nullptr;
                v->WorkBuildingId = -1;
            }
            v->SetIdle(14);
            v->InsideBuilding = 0;
            TakeToolAway(v);
        }
    }
    b->PreBuildCarriers.ClearPointers();
    b->HumanBuilderAttached.ClearPointers();
    b->Workers.ClearPointers();
    b->Inmates.ClearPointers();
    for (uint32_t i = 0; i < b->BuildingResources.ElementNum(); i++) {
        if (S().Stock) {
            ReleaseCityResourceInWorld(S().Stock, b->BuildingResources[i]);
        }
    }
    b->BuildingResources.ClearPointers();
    b->UpkeepEntries.DeleteAllPointers();
    b->ProductionEntries.DeleteAllPointers();
    // Comes after the lists are emptied and catches the rest: inmates whose Home is still this
    // building, and villagers acting on it or heading for it without being on any of its lists.
    ReleaseVillagers(b);
    const bool bellTower = b->BuildingType >= 5 && b->BuildingType <= 9;
    // Kinds 5 to 9 leave the tile flags alone, and so does any building with KeepFootprint set, as
    // on a full teardown, where the terrain is already gone.
    if (!b->KeepFootprint && !bellTower) {
        if (b->FootprintMarked) {
            SetTerrainTileFlags(GetTerrain(), b->Position, b->FootprintX, b->FootprintZ, 5, 0);
        }
        SetTerrainTileFlags(GetTerrain(), b->Position, b->FootprintX, b->FootprintZ, 0, 0);
    }
    for (QE_Assembly** owned : { &b->FireAssembly, &b->RuinAssembly }) {
        if (*owned) {
            (*owned)->ReleaseAssemblyElements();
            delete *owned;
            *owned = nullptr;
        }
    }
    // The work cutscenes' villagers go to the world's removal, the animals through their manager.
    for (uint32_t i = 0; i < b->CutScenes.ElementNum(); i++) {
        b->CutScenes[i]->Release();
    }
    b->CutScenes.DeleteAllPointers();
    TakeBackNeighbourBonuses(b);
    for (uint32_t i = 0; i < b->SceneryAnimals.ElementNum(); i++) {
        if (b->SceneryAnimals[i]) {
            GetSceneryAnimalManager().ReleaseSceneryAnimal(b->SceneryAnimals[i]);
        }
    }
    b->SceneryAnimals.ClearPointers();
    b->NeighbourLinks.DeleteAllPointers();
    b->FarmLinks.DeleteAllPointers();
    b->OrchardLinks.DeleteAllPointers();
    b->PenLinks.DeleteAllPointers();
    b->UnlockedProductionLines.DeleteAllPointers();
    for (ActorIdList* ids : std::initializer_list<ActorIdList*>{ &b->HumanBuilderAttachedIds, &b->PreBuildCarrierIds, &b->WorkerIds, &b->TreeIds,
                              &b->StoneIds, &b->BuildingResourceIds, &b->InmateIds }) {
        ids->DeleteAllPointers();
    }
}
