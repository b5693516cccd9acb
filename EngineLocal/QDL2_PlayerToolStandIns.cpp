#include "QDL2_PlayerToolStandIns.h"
#include "QDL2_PlayerUpdate.h"
#include "QDL2_ProfessionBalance.h"
#include "QDL2_GameGlobal.h"
#include "Morvane_Player.h"

// Stand-ins for the farm, orchard and pen rectangles: the drag, its grid and cost, and the
// field made on release come with the field tools.
void UpdateFieldRectangleTool(CMVPlayer*, int32_t) {}
// Stand-in for the plaza rectangle: it paves with AddCityPlazaTiles when it comes.
void UpdatePlazaRectangleTool(CMVPlayer*) {}
// Stand-ins for the bridge and fence lines.
void UpdateBridgeLineTool(CMVPlayer*) {}
void UpdateFenceLineTool(CMVPlayer*) {}
// Stand-in for the area tool: marking, unmarking and demolition (ClearRoadsInArea on what it
// clears, SetTutorialEvent(7) per tree it marks).
void UpdateAreaTool(CMVPlayer*) {}
// Stand-in for the click selection in the world: the villager, building, field and nature
// picks under the cursor and the hover of trees and stones.
void UpdateClickSelection(CMVPlayer*) {}

// Stand-in for the start of the fence tool: it switches the tool on and keeps the row; the
// fence template's kind (table 80 by the row's key) and its 2 + 44 prepared segments come
// with the fence template list.
void SetPlayerAddingFence(CMVPlayer* player, int32_t buildMenuRow)
{
    player->Tools[TOOL_FENCE].Active = 1;
    player->FenceDragState = 0;
    player->FenceKindIndex = buildMenuRow;
}

// Stand-ins for the city simulation's housing, monthly, weekly and daily steps, the worker
// distribution and the class needs statistics: until they come the city keeps its
// households, professions and needs as they are.
void HouseHomelessVillagers(CMVPlayer*) {}
void MoveFamiliesIntoHouses(CMVPlayer*) {}
void UpdateMonthlyPopulation(CMVPlayer*) {}
void UpdateWeeklyVillagers(CMVPlayer*) {}
// The new day's step rebuilds the stock's food list and, per villager, calls
// SupplyHouseholdFood on its supply day and EatFromStock when it has no home or no food at
// home (Morvane_HouseholdSupply.h); it comes with the city simulation's daily needs.
void UpdateNewDay(CMVPlayer*, int32_t) {}
void DistributeWorkers(CMVPlayer*) {}
void ReconcileProfessions(CMVPlayer*) {}
void UpdateClassNeedsStatistics(CMVPlayer*) {}
// Stand-in: no class statistics yet, so every class counts no villager.
void GetClassNeedsView(int32_t, ClassNeedsView* view)
{
    *view = ClassNeedsView();
}
// Stand-ins for the farm, orchard and pen updates of the farming.
void UpdateCityFarmFields(CMVPlayer*) {}
void UpdateCityOrchards(CMVPlayer*) {}
void UpdateCityAnimalPens(CMVPlayer*) {}
// Stand-ins for the new day's children left alone (they move to a family with room) and the
// food piles that rot after 180 days unclaimed; they come with the city's households.
void TakeInChildrenLeftAlone(CMVPlayer*) {}
void RotUnclaimedPiles(CMVPlayer*) {}

// Stand-in for the worker distribution's headcount operations: the city keeps no wanted
// counts yet, so the balancing finds an empty quota and does nothing. The headcounts read
// the player's counts, which the job board will keep.
namespace {
class CityProfessionOps : public ProfessionBalanceOps {
public:
    int32_t ProfessionCount() override { return PROFESSION_COUNT; }
    int32_t QuotaCount() override { return 0; }
    int32_t Headcount(int32_t w) override { return GameGlobal.Player.ProfessionCounts[w]; }
    int32_t WaitingSites() override { return 0; }
    int32_t WaitingMarks() override { return 0; }
    bool    IsAnyProfessionShort() override { return false; }
    bool    HasOpenPlaces(int32_t) override { return false; }
    int32_t OpenPlaces(int32_t) override { return 0; }
    bool    AssignProfession(int32_t) override { return false; }
    bool    ReleaseProfession(int32_t) override { return false; }
    bool    FirstWorkplaceValues(int32_t, int32_t*, int32_t*) override { return false; }
    bool    CompareProductionValue(int32_t, int32_t) override { return false; }
    bool    SameGroup(int32_t, int32_t) override { return false; }
    void    DistributeWorkers() override { ::DistributeWorkers(&GameGlobal.Player); }
};
} // namespace

ProfessionBalanceOps* GetCityProfessionOps()
{
    static CityProfessionOps ops;
    return &ops;
}
