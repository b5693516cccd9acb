#pragma once
// The game's side of the buildings: what building creation reads of the game (the
// calendar, the requirement list, the town-hall level) and the city's placement of a new
// building into its building list.
#include "QE_Math.h"

#include <cstdint>

class CMVPlayer;
class CMVOrvaneProductionBuilding;

void InstallBuildingServices();                // fills BuildingServicesTable and the tick's services from the game


// A game's release: every building of the city's list gives back what it holds (the world
// around it is already released); the caller deletes them.
void ReleaseCityBuildings();

// The models the house window shows of the building (its lines to the inmates'
// workplaces) go when the window closes or the building is left.
void DeleteBuildingDisplayObjects(CMVOrvaneProductionBuilding* building);

// True when the city's building list holds a building of that kind (row of the building
// table) whose BuildingState lies in [minimumState, maximumState]. A kind of -1 (a name
// that the table does not know) matches no building.
bool CityHasProductionBuilding(int templateNumber, int minimumState, int maximumState);

// A building's winter look on or off: its "WINTER" child model (WinterAssembly) is shown
// or hidden as a whole, its mesh parts of kind 5 staying hidden. A building without a
// winter model keeps its look.
void SetBuildingWinterLook(CMVOrvaneProductionBuilding* building, bool winter);

// Loads the construction models of the kind when no pass has loaded them yet. A kind whose
// row leaves its models to the model pass and that no research unlocks can be built from
// the first day; nothing else would load its models, and its ghost and sites would have
// none. Does nothing for a kind without a template.
class ProductionBuildingTemplateList;
void LoadBuildingModelsWhenMissing(ProductionBuildingTemplateList* list, int32_t type);
// True when the game's template of that row (building type) has its models loaded.
bool ProductionBuildingTemplateLoaded(int row);

// The town centre's grid cell (the first building of the city's list, which the town
// centre is); false while the city has none.
bool GetTownCentreGridPosition(int32_t* x, int32_t* y);

// The city's building list as the frame's hit-mesh pass walks it: its length and the model
// of one entry (null for an empty entry or an index outside the list).
class QE_Assembly;
int32_t      GetCityBuildingCount();
QE_Assembly* GetCityBuildingAssembly(int32_t index);

// Allocates a building, places it (CreateCityProductionBuilding, new) and appends it to
// the city's building list. The caller passes level 0 (or 3 for a town centre) and -1 for
// the template's current variant. Returns the building, or null for a kind without a row.
CMVOrvaneProductionBuilding* AddNewProductionBuilding(CMVPlayer* city, int32_t type, const qeFloat3& position,
                                                      const qeMatrix& rotation, int32_t level, bool payCost,
                                                      const qeFloat3& endPosition, const qeFloat3& direction,
                                                      int32_t variant);

// The city's storage capacity counted afresh from its building list (the complete
// buildings that are not queued for removal, each its template's storage plus its
// upgrade bonus) into the player's StorageCapacity, which the stock's AddResource reads.
void RecalculateInventorySpace(CMVPlayer* player);

// What a click on a building's change-into row finds: the template names no next kind (or
// has four upgrades), the key is not a kind of the building table, the requirements are
// not met, the stock lacks a cost, or the building was changed.
enum ChangeIntoResult {
    CHANGE_INTO_NONE,
    CHANGE_INTO_BAD_KEY,
    CHANGE_INTO_REQUIREMENTS,
    CHANGE_INTO_COSTS,
    CHANGE_INTO_DONE
};
// Whether the change into the next kind can be made now: the key names a kind, its
// requirements are met and the stock cut to whole units holds every cost.
ChangeIntoResult CanChangeBuildingInto(const CMVOrvaneProductionBuilding* building);
// Changes the building into its template's next kind: everything is checked first (a bad
// key is logged with "Error!" and takes nothing), then the costs are taken, the new building
// is made where the old one stands, takes its workers, stocks, upgrade levels and trade
// state, and the old one is queued for removal. The new building is written to *created.
// A house's residents move into the house of its next kind (its list, their home, their
// housing sentiment 45 higher, capped at 100); the old house keeps none.
void MoveHouseResidents(CMVOrvaneProductionBuilding* from, CMVOrvaneProductionBuilding* to);
// A house whose fire shows hands it on in the change: the new house gets its own fire
// model, shown.
ChangeIntoResult ChangeBuildingInto(CMVPlayer* player, CMVOrvaneProductionBuilding* building,
                                    CMVOrvaneProductionBuilding** created);
