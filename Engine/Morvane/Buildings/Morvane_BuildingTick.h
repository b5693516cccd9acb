#pragma once
// The building tick: every placed building advances once per pass of the city. A site runs
// its construction (clearing, carriers, builders, timed stages, completion); a complete
// house collects its taxes and buys its fuel; every other complete building runs its
// production cycle against the city stock. Main thread only.

#include "Morvane_OrvaneProductionBuilding.h"

#include <cstdint>

class CMVOrvaneResources;
class CMVOrvanePlayer;
struct DayCycle;
struct Frustum;

// What the tick reads of the game around it. The game installs them; a null entry is
// skipped (no stock: nothing is taken or added, no bonus: 0, no snow, normal game mode).
struct BuildingTickServices {
    CMVOrvaneResources*                      Stock = nullptr;       // the city stock
    // The city whose coins the buildings pay and earn (its stock is Stock): coins change only
    // through its IncCoinNo and DecCoinNo, which book the month and keep the no-coins notice;
    // without it no coins change.
    CMVOrvanePlayer*                         Player = nullptr;
    const DayCycle*                 Calendar = nullptr;    // day, week and month pulses
    CContainer<CMVOrvaneProductionBuilding>* Buildings = nullptr;   // the city's building list
    CContainer<CMVOrvaneHuman>*              Villagers = nullptr;   // carriers come from here
    CContainer<CMVOrvaneProductionBuilding>* DrawnBuildings = nullptr;   // handed to the assembly thread
    float   (*FrameStep)() = nullptr;                   // game-time seconds of this update
    int32_t (*GameMode)() = nullptr;                    // 0 campaign, 1 sandbox, 2 creative
    int32_t (*Difficulty)() = nullptr;                  // the game's difficulty, 0 easy to 3 extreme
    float   (*GlobalBonus)(const wChar* name) = nullptr;   // a global bonus, 0 when absent
    float   (*SnowCover)() = nullptr;                   // 0 .. 1
    int32_t (*TownBanner)() = nullptr;                  // the town's row of the banner table (72); none: -1
    float   (*ListPrice)(int32_t kind) = nullptr;       // trade price of a kind, 0 when absent
    float   (*GameplayValue)(const wChar* name, float fallback) = nullptr;
    float*  WeekTaxes = nullptr;                        // the week's tax total, paid out by the city
    void    (*RecountStorage)() = nullptr;              // the city's storage capacity from its buildings
    void    (*QueueRemoval)(CMVOrvaneProductionBuilding* building) = nullptr;   // out of the world at the end of the update
    void    (*RaiseNotification)(const wChar* name) = nullptr;   // a HUD notification by its row's name
    bool    (*IsSelected)(const CMVOrvaneProductionBuilding* building) = nullptr;
    bool    (*AchievementUnlocked)(int32_t id) = nullptr;
    void    (*UnlockAchievement)(int32_t id) = nullptr;
    void    (*RaiseHousingRecount)() = nullptr;
    void    (*CompleteObjective)(const wChar* name) = nullptr;   // a level objective of that name is done
    const Frustum* (*ViewFrustum)() = nullptr;          // null: every building counts as out of view
    qeFloat3 (*EyePosition)() = nullptr;
    // The removal: the selection and the city's special lists forget the building; the
    // types (and 1000 farms, 1001 orchards, 1002 pens) whose bonuses the city recomputes.
    void    (*ForgetBuilding)(CMVOrvaneProductionBuilding* building) = nullptr;
    CContainer<int32_t>* BonusRecompute = nullptr;
    // True while a game is released: the world (villagers, trees, stones, piles, the
    // navigation graph and the terrain) is gone before the buildings, so their release
    // only empties the lists that pointed into it.
    bool    (*WorldReleased)() = nullptr;
    // The tree service's planting place: the sort of the nearest tree within 128 of the
    // point, or -1 when the point is too close to a tree or no tree is that near.
    int32_t (*PlantingPlaceSort)(const qeFloat3& point) = nullptr;
    void    (*AddToStat)(int32_t stat, int32_t amount) = nullptr;   // the game statistics of products
    bool    (*LogWeekTaxes)() = nullptr;                // the developer switch that logs each house's week taxes
};
extern BuildingTickServices BuildingTickServicesTable;

// The tick of one building for one pass: 1 the house pass, 0 the pass of all others; a
// building of the other pass returns at once.
void UpdateCityProductionBuilding(CMVOrvaneProductionBuilding* building, int32_t pass);

// One pass over the city's buildings: the prioritised ones first in list order, then the
// others in a rotation from a random index, forwards or backwards.
void UpdateCityBuildings(CContainer<CMVOrvaneProductionBuilding>* buildings, int32_t pass);

// The construction step of a building that is not complete.
void UpdateCityProductionBuildingPredBuilding(CMVOrvaneProductionBuilding* building);

// The production tick of a complete building that is not a house.
void UpdateCityProductionBuildingProduction(CMVOrvaneProductionBuilding* building);

// The supply requests of the current production line.
void RefreshCityProductionBuildingProduction(CMVOrvaneProductionBuilding* building);

// The woodcutter's and forester's choice for at most one worker resting inside: fell a
// grown tree within the radius, plant a sapling near the building, or rest again.
void UpdateCityProductionBuildingForester(CMVOrvaneProductionBuilding* building);

// The tick of a complete house: taxes, fuel, guard buildings.
void UpdateCityProductionBuildingHouse(CMVOrvaneProductionBuilding* house);

// The global bonus name of a house kind's yearly income, or null for a kind without one.
const wChar* HouseIncomeBonusName(int32_t kind);

// The "HATTER" building effect: every adult, not removed inmate of every house of the city
// whose model may wear a hat gets one of its class's group, also one who wears none yet.
void RefreshInmateHats();

// While snow lies (a cover above 0) each villager of the building's cut-scenes that holds no
// additional tool wears a Christmas hat; with the snow gone the hats come off.
// The template's work cutscenes and scenery animals (once), and their step of one tick.
void CreateBuildingCutscenes(CMVOrvaneProductionBuilding* building);
void StepBuildingCutscenes(CMVOrvaneProductionBuilding* building);
void UpdateCutsceneChristmasHats(CMVOrvaneProductionBuilding* building, float snowCover);

// The values a building takes from its template and its bonuses: worker slots, the
// upkeep and product records of the current line, trade capacity; then the supply requests.
void SetupBuildingFromTemplate(CMVOrvaneProductionBuilding* building);
// Every building of the list, in list order, takes its template's values again (a tool for
// templates changed while a town stands; the game itself never calls it).
void RefreshAllBuildingsFromTemplates(CContainer<CMVOrvaneProductionBuilding>* buildings);
// The cargo a trading building carries and its ship's travel days, from its template and bonuses.
void RecalculateTradeCapacity(CMVOrvaneProductionBuilding* building);

// A complete house becomes a burnt ruin: its piles, inmates and goods are let go.
void SetHouseBurnt(CMVOrvaneProductionBuilding* house);
// The ruin of a burnt building: made from its template's last stage's ruin model of its
// variant (the first when the variant has none) when it has none yet, put where the
// building stands and shown in the building's place.
void ShowRuinAssembly(CMVOrvaneProductionBuilding* building);

// A building leaving the world gives back what it took (navigation, tiles, lists,
// villagers, claimed trees and stones, neighbours' bonuses) and frees what it owns. Once
// per removed building, and for every building when a game is released.
void ReleaseCityProductionBuilding(CMVOrvaneProductionBuilding* building);
// A carrier stops carrying for the site: the site orders its missing materials again.
void RemovePreBuildCarrier(CMVOrvaneProductionBuilding* building, CMVOrvaneHuman* carrier);

// Two points closer than 1.0 and closer than 2.0.
bool IsSamePosition(const qeFloat3& a, const qeFloat3& b);
bool IsNearPosition(const qeFloat3& a, const qeFloat3& b);


// Inventories of a building: {kind, quantity} entries.

// Bonus groups of building types, with their products' and upkeep's bonus names.
float ProductFactorForType(int32_t type);
float UpkeepFactorForType(int32_t type);

// The building services --------------------------------------------------------------------------

// What the services read of the game: the research list and the map's climate. Null
// entries: nothing researched, not Mediterranean.
struct BuildingServicesExtra {
    bool (*Researched)(const wChar* name) = nullptr;
    bool (*Mediterranean)() = nullptr;
    // The building the player is placing: its marker's position, its kind and the tool's
    // quarter turns (0 to 3); false while nothing is being placed.
    bool (*PlacingMarker)(qeFloat3* position, int32_t* type, int32_t* quarters) = nullptr;
};
extern BuildingServicesExtra BuildingServicesExtraTable;

// The site's work efficiency from the trees, plants and buildings around it.
void RefreshWorkEfficiency(CMVOrvaneProductionBuilding* building);
// The work efficiency a building of the type would have at the position with that radius,
// before it is placed: the site formulas with every city building of the type counted for
// the spacing, every forest plant within the radius (the gathering list untouched), the
// ground under the placing tool's marker for quarries and mines (100 while nothing is being
// placed), and 100 for a type without a formula.
float EstimateWorkEfficiency(int32_t type, const qeFloat3& position, float radius);
// The gathering list of a gatherer: the fruit and nuts of the month, then the kind of every
// gatherable forest plant within the radius of the position, each kind once; the result is
// how many such plants there are.
int32_t GetForestPlantNoInRadiusAndRefreshList(CMVOrvaneProductionBuilding* building, const qeFloat3& position,
                                               float radius);
// The efficiency of a quarry or mine of that footprint (tiles wide and deep) standing at the
// position: the mean grade of the second ground level under it (33 low, 66 middle, 100 high,
// 0 none), rounded up; the fallback for a footprint of no tile.
float FootprintGroundEfficiency(const qeFloat3& position, int32_t width, int32_t depth, float fallback);
// The building and the complete buildings around it grant each other the researched pair
// bonuses; each building takes at most one bonus per refresh.
void RefreshNeighbourBonuses(CMVOrvaneProductionBuilding* building);
void AddBuildingWorker(CMVOrvaneProductionBuilding* building, CMVOrvaneHuman* villager);
// A worker leaves (null: the one least at work); true when its profession was freed.
bool RemoveBuildingWorker(CMVOrvaneProductionBuilding* building, CMVOrvaneHuman* villager, bool freeProfession);
void UpdateOccupiedState(CMVOrvaneProductionBuilding* building);
void SetOccupiedLook(CMVOrvaneProductionBuilding* building, bool show);
void AddHouseInmate(CMVOrvaneProductionBuilding* house, CMVOrvaneHuman* villager, int32_t code);
// The template's destroy script run once on a copy bound to the building (a building that
// collapsed, burnt down or was blown away); nothing when the template holds none.
void RunBuildingDestroyScript(CMVOrvaneProductionBuilding* building);
void UpdateInmateSentiments(CMVOrvaneProductionBuilding* house);
// The house's lines to its living inmates' workplaces, made afresh: one per workplace, and
// none to a workplace closer than 2 to one already served.
void BuildCommuteLines(CMVOrvaneProductionBuilding* house);
void CreateFireAssembly(CMVOrvaneProductionBuilding* building);
void HideFireAssembly(CMVOrvaneProductionBuilding* building);
void RebuildBurntBuilding(CMVOrvaneProductionBuilding* building);
void RestartHouseAgeing(CMVOrvaneProductionBuilding* house);
void RenovateHouse(CMVOrvaneProductionBuilding* house);
int32_t GetRenovationCost(const CMVOrvaneProductionBuilding* building);
bool CanAffordBuildCost(const CMVOrvaneProductionBuilding* building);
// Empty slots appended up to n; slots beyond max(n, 0) deleted from the end.
void SetTradeDealSlotCount(TradeDeal* deal, int32_t n);
void AddDeliveredAmount(CMVOrvaneProductionBuilding* building, int32_t resource, int32_t amount);
int32_t GetDeliveredAmount(const CMVOrvaneProductionBuilding* building, int32_t resource);
int32_t GetRequiredAmount(const CMVOrvaneProductionBuilding* building, int32_t resource);
void AddToBuildingInventory(CMVOrvaneProductionBuilding* building, int32_t resource, int32_t amount);
InventoryItem GetExportInventoryEntry(const CMVOrvaneProductionBuilding* building, uint32_t index);
bool IsSameActor(const CMVOrvaneProductionBuilding* a, const CMVOrvaneProductionBuilding* b);
