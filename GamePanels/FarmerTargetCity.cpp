#include "PenPanel.h"
#include "Morvane_OrvaneHuman.h"
#include "QDL2_GameGlobal.h"
#include "QDL2_WorkerDistribution.h"

// The town's side of the Farmer buttons as the crop-field and orchard windows see it: the
// city's job figures and its worker distribution.
FarmerTargetCity TownFarmerTarget()
{
    FarmerTargetCity city;
    const int32_t farmer = FarmerProfessionRow();
    city.Automatic = GameGlobal.Saved.AutomaticJobs != 0;
    city.Free = ProfessionTarget(0);
    city.Target = farmer >= 0 ? ProfessionTarget(farmer) : nullptr;
    city.Places = farmer >= 0 ? ProfessionJobPlaces(farmer) : 0;
    city.GiveFarmer = [farmer] { GiveProfessionToAFreeAdult(farmer); };
    city.TakeFarmer = [farmer] { TakeProfessionWorkerOffHisWork(farmer); };
    city.Changed = [] { GameGlobal.Player.WorkersChanged = true; };
    return city;
}
