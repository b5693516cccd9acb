#pragma once
// The city's storage capacity: the room that the city stock's AddResource compares the
// stored goods with. Every complete building that is not queued for removal holds its
// template's "InventorySpace:" plus its own upgrade bonus ("INVENTORY_SPACE"); sites under
// construction hold nothing. It is counted afresh from the whole list on every call.

#include "QE_Container.h"

class CMVOrvaneProductionBuilding;

// A building without a template (a row the template list never read) counts its bonus only.
float CountCityStorageCapacity(const CContainer<CMVOrvaneProductionBuilding>* buildings);
