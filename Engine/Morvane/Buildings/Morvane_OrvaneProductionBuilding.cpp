#include "Morvane_OrvaneProductionBuilding.h"
#include "Morvane_CityRecords.h"
#include "Morvane_NatureRecords.h"
#include "Morvane_OrvaneHuman.h"
#include "QE_Log.h"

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
}

void CMVOrvaneProductionBuilding::UpdateBuildingAssembly()
{
    AssemblyRefreshCount++;
}

CMVOrvaneResourcesTemplateList::~CMVOrvaneResourcesTemplateList()
{
    if (ElementNum() > 0) {
        LogMessage(L"Destructor CMVOrvaneResourcesTemplateList ResourceTemplates: %d", (int)ElementNum());
        DeleteAllPointers();
    }
}
