// Steps of the player update that read the city's lists.
#include "QDL2_PlayerDaySteps.h"
#include "Morvane_CityServices.h"
#include "Morvane_CityStock.h"
#include "Morvane_OrvaneFarm.h"
#include "Morvane_OrvaneOrchard.h"
#include "Morvane_OrvaneHuman.h"
#include "Morvane_OrvaneProductionBuilding.h"
#include "Morvane_NatureRecords.h"
#include "Morvane_Player.h"

namespace {

const int32_t CATEGORY_FOOD = 7;
const int32_t CATEGORY_FOOD_OTHER = 17;
const int32_t BUILDING_STATE_WAITING_BUILDERS = 6;

const CityServices& City() { return CityServicesTable; }

bool IsFood(const CMVPlayer* player, int32_t kind)
{
    if (kind < 0 || kind >= RESOURCE_KIND_COUNT) {
        return false;
    }
    const int32_t category = player->Resources.Stock[kind].Category;
    return category == CATEGORY_FOOD || category == CATEGORY_FOOD_OTHER;
}

// Someone holds the pile: a carrier, a villager it waits for, a field it belongs to, or a
// villager whose work points at it. Such a pile is on its way and does not rot.
bool Claimed(const CMVOrvaneResourceInWorld* pile)
{
    if (pile->HumanWorkerAttached || pile->WaitForHumanWorker || (pile->OwnerBound && pile->Owner)) {
        return true;
    }
    const CContainer<CMVOrvaneHuman>& humans = *City().Villagers;
    for (uint32_t i = 0; i < humans.ElementNum(); i++) {
        const CMVOrvaneHuman* v = humans[i];
        if (v && (v->AIAttachedObject == pile || v->ReservedForCarring == pile ||
                  v->AIActionObject == static_cast<const QEActor*>(pile))) {
            return true;
        }
    }
    return false;
}

} // namespace

void RotUnclaimedPiles(CMVPlayer* player)
{
    if (!City().Villagers || !City().Farms || !City().Orchards) {
        return;
    }
    CContainer<CMVOrvaneResourceInWorld>& piles = player->Resources.ResourcesInWorld;
    // From the last to the first: a released pile's slot takes the last one, already seen.
    for (int32_t i = (int32_t)piles.ElementNum() - 1; i >= 0; i--) {
        CMVOrvaneResourceInWorld* pile = piles[(uint32_t)i];
        if (!pile) {
            continue;
        }
        pile->DaysLying++;
        if (pile->DaysLying <= PILE_ROT_DAYS || pile->RemovalFlag || !IsFood(player, pile->ResourceKind) ||
            Claimed(pile)) {
            continue;
        }
        // The farms' and the orchards' lists let go of it before it is freed.
        CContainer<CMVOrvaneFarm>& farms = *City().Farms;
        for (uint32_t f = 0; f < farms.ElementNum(); f++) {
            farms[f]->HarvestPiles.FindAndDeleteElement(pile);
            farms[f]->SitePiles.FindAndDeleteElement(pile);
        }
        CContainer<CMVOrvaneOrchard>& orchards = *City().Orchards;
        for (uint32_t o = 0; o < orchards.ElementNum(); o++) {
            orchards[o]->HarvestPiles.FindAndDeleteElement(pile);
            orchards[o]->SitePiles.FindAndDeleteElement(pile);
        }
        ReleaseCityResourceInWorld(&player->Resources, pile);
    }
}

int32_t CountWaitingBuildingSites(const CMVPlayer* player)
{
    int32_t sites = 0;
    const CRefContainer<CMVOrvaneProductionBuilding>& buildings = player->ProductionBuilding;
    for (uint32_t i = 0; i < buildings.ElementNum(); i++) {
        const CMVOrvaneProductionBuilding* b = buildings[i];
        if (b && b->BuildingState == BUILDING_STATE_WAITING_BUILDERS && b->HumanBuilderAttached.ElementNum() == 0) {
            sites++;
        }
    }
    return sites;
}

int32_t CountWaitingMarks()
{
    int32_t marks = 0;
    if (!City().Trees || !City().Stones) {
        return marks;
    }
    const CContainer<CMVOrvaneTree>& trees = *City().Trees;
    for (uint32_t i = 0; i < trees.ElementNum(); i++) {
        const CMVOrvaneTree* t = trees[i];
        if (t && t->Run.MarkedForCutting && !t->Run.Falling && !t->RemovalFlag && !t->Worker) {
            marks++;
        }
    }
    const CContainer<CMVOrvaneStone>& stones = *City().Stones;
    for (uint32_t i = 0; i < stones.ElementNum(); i++) {
        const CMVOrvaneStone* s = stones[i];
        if (s && s->Run.MarkedForQuarrying && !s->Run.Finished && !s->RemovalFlag && !s->Worker) {
            marks++;
        }
    }
    return marks;
}
