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




