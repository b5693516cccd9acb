#include "QDL2_PlayerToolStandIns.h"
#include "QDL2_FarmServices.h"
#include "QDL2_PenServices.h"
#include "QDL2_PlayerUpdate.h"
#include "QDL2_ProfessionBalance.h"
#include "QDL2_GameGlobal.h"
#include "Morvane_Player.h"
#include "Morvane_CityRecords.h"
#include "Morvane_OrvaneAnimalPen.h"
#include "Morvane_OrvaneFarm.h"
#include "Morvane_OrvaneProductionBuilding.h"
#include "QE_BaseTable.h"

// Stand-ins for the city simulation's housing, monthly, weekly and daily steps and the
// class needs statistics: until they come the city keeps its households and needs as they
// are.
void HouseHomelessVillagers(CMVPlayer*) {}
void MoveFamiliesIntoHouses(CMVPlayer*) {}
void UpdateMonthlyPopulation(CMVPlayer*) {}
void UpdateWeeklyVillagers(CMVPlayer*) {}
// The new day's step rebuilds the stock's food list and, per villager, calls
// SupplyHouseholdFood on its supply day and EatFromStock when it has no home or no food at
// home (Morvane_HouseholdSupply.h); it comes with the city simulation's daily needs.
void UpdateNewDay(CMVPlayer*, int32_t) {}
// Stand-in for the class needs statistics: nothing to count yet.
void UpdateClassNeedsStatistics(CMVPlayer*) {}
// Stand-in: no class statistics yet, so every class counts no villager.
void GetClassNeedsView(int32_t, ClassNeedsView* view)
{
    *view = ClassNeedsView();
}
// Stand-in for the orchard update of the farming.
void UpdateCityOrchards(CMVPlayer*) {}
// Stand-ins for the new day's children left alone (they move to a family with room) and the
// food piles that rot after 180 days unclaimed; they come with the city's households.
void TakeInChildrenLeftAlone(CMVPlayer*) {}
void RotUnclaimedPiles(CMVPlayer*) {}


