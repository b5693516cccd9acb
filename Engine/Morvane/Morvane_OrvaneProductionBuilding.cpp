/*
 * Counts refreshes of building models and deletes the pile templates a list still holds when
 * destroyed.
 */
#include "Morvane_OrvaneProductionBuilding.h"
#include "Engine/QE_Log.h"

void CMVOrvaneProductionBuilding::UpdateBuildingAssembly()
{
    AssemblyRefreshCount++;
}

CMVOrvaneResourcesTemplateList::~CMVOrvaneResourcesTemplateList()
{
    // A list emptied beforehand logs nothing.
    if (ElementNum() > 0) {
        LogMessage(L"Destructor CMVOrvaneResourcesTemplateList ResourceTemplates: %d", (int)ElementNum());
        DeleteAllPointers();
    }
}
