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
// Stand-in for the buildings' weekly social impact on the villagers around them; it comes
// with the buildings' service effects.
void UpdateSocialImpact(CMVPlayer*, int32_t) {}


