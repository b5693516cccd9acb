#include "QDL2_PlayerToolStandIns.h"
#include "QDL2_CityStatistics.h"
#include "QDL2_FarmServices.h"
#include "QDL2_OrchardServices.h"
#include "QDL2_PenServices.h"
#include "QDL2_PlayerUpdate.h"
#include "QDL2_ProfessionBalance.h"
#include "QDL2_GameGlobal.h"
#include "QDL2_PlayerDaySteps.h"
#include "Morvane_Player.h"
#include "Morvane_CityRecords.h"
#include "Morvane_OrvaneAnimalPen.h"
#include "Morvane_OrvaneFarm.h"
#include "Morvane_OrvaneProductionBuilding.h"
#include "QE_BaseTable.h"
#include "Morvane_OrvaneHuman.h"

// Stand-in for the city simulation's daily step: until it comes the households keep their
// food, fuel and needs as they are.
// The new day's step rebuilds the stock's food list and, per villager, calls
// SupplyHouseholdFood and SupplyHouseholdLuxuries on its supply day and EatFromStock when it
// has no home or no food at home (Morvane_HouseholdSupply.h); it comes with the city
// simulation's daily needs. Of its steps only the day's rebuild of the class needs
// statistics runs yet.
void UpdateNewDay(CMVPlayer* player, int32_t)
{
    UpdateClassNeedsStatistics(player);
}
// Stand-in for the worker distribution: until it comes every farm field, orchard and pen is
// granted the worker it asks for (AssignGameFarmWorkers, AssignGameOrchardWorkers,
// AssignGameAnimalPenWorkers) and the buildings keep their shares.
void DistributeWorkers(CMVPlayer*)
{
    AssignGameFarmWorkers();
    AssignGameOrchardWorkers();
    AssignGameAnimalPenWorkers();
}
// Stand-in for the worker distribution's profession targets: until it keeps them, the
// windows' buttons move these numbers and nothing lowers them again.
static int32_t ProfessionTargets[PROFESSION_COUNT] = {};
int32_t* ProfessionTarget(int32_t profession)
{
    return profession >= 0 && profession < PROFESSION_COUNT ? &ProfessionTargets[profession] : nullptr;
}
// Stand-in for the worker distribution's job places: until it recomputes them, the worker
// places of the completed buildings of the profession, the farm fields, orchards and pens counting for
// the Farmer. The carriers' quota, drawn from the number of adults, comes with it (0 here).
int32_t ProfessionJobPlaces(int32_t profession)
{
    int32_t places = 0;
    const CRefContainer<CMVOrvaneProductionBuilding>& buildings = GameGlobal.Player.ProductionBuilding;
    for (uint32_t i = 0; i < buildings.ElementNum(); i++) {
        const CMVOrvaneProductionBuilding* b = buildings[i];
        if (b && b->BuildingState == BUILDING_STATE_COMPLETE && b->WorkerProfession == profession) {
            places += b->MaxWorkers;
        }
    }
    if (profession >= 0 && profession == GetFieldId(31, L"Farmer")) {
        for (uint32_t i = 0; i < GameGlobal.FarmFields.ElementNum(); i++) {
            places += GameGlobal.FarmFields[i]->MaxWorkers;
        }
        for (uint32_t i = 0; i < GameGlobal.AnimalPens.ElementNum(); i++) {
            places += GameGlobal.AnimalPens[i]->MaxWorkers;
        }
        for (uint32_t i = 0; i < GameGlobal.Orchards.ElementNum(); i++) {
            places += GameGlobal.Orchards[i]->WorkerLimitSet;
        }
    }
    return places;
}
// Stand-in for the worker distribution's reconciling of the profession counts after a
// change: nothing to reconcile yet.
void ReconcileProfessions(CMVPlayer*) {}
// Stand-in for the buildings' weekly social impact on the villagers around them; it comes
// with the buildings' service effects.
void UpdateSocialImpact(CMVPlayer*, int32_t) {}

// Stand-in for the worker distribution's headcount operations: the city keeps no wanted
// counts yet, so the balancing finds an empty quota and does nothing. The headcounts read
// the player's counts, which the job board will keep.
namespace {
class CityProfessionOps : public ProfessionBalanceOps {
public:
    int32_t ProfessionCount() override { return PROFESSION_COUNT; }
    int32_t QuotaCount() override { return 0; }
    int32_t Headcount(int32_t w) override { return GameGlobal.Player.ProfessionCounts[w]; }
    int32_t WaitingSites() override { return CountWaitingBuildingSites(&GameGlobal.Player); }
    int32_t WaitingMarks() override { return CountWaitingMarks(); }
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
