/*
 * Sums storage room over the building list in one pass; skipped entries add nothing.
 */
#include "Morvane_CityStorage.h"
#include "Morvane_BuildingTemplates.h"
#include "Morvane_OrvaneProductionBuilding.h"

float CountCityStorageCapacity(const CContainer<CMVOrvaneProductionBuilding>* buildings)
{
    float capacity = 0.0f;
    // The list is tested in the loop condition, so a null list runs no pass and gives 0.
    for (uint32_t i = 0; buildings && i < buildings->ElementNum(); i++) {
        const CMVOrvaneProductionBuilding* b = (*buildings)[i];
        if (!b || b->RemovalFlag || b->BuildingState != BUILDING_STATE_COMPLETE) {
            continue;
        }
        const float own = b->Template ? (float)b->Template->InventorySpace : 0.0f;
        capacity += own + b->InventorySpaceBonus;
    }
    return capacity;
}
