#pragma once
// What the city's own rules (population, day steps, statistics, worker distribution,
// requirements, research effects, annual log) read and write of the game around them:
// the game's lists and records, and the few game calls they make. The game fills the
// table once, when its one game-global object is made; a test fills what its fixture
// uses. A rule whose lists are missing does nothing (its entry returns at once, a query
// answers "none"); a missing call is skipped.

#include "QE_Container.h"
#include "QE_Math.h"
#include "QE_Types.h"

#include <cstdint>

class CMVPlayer;
class CMVOrvaneHuman;
class CMVOrvaneProductionBuilding;
class CMVOrvaneFarm;
class CMVOrvaneOrchard;
class CMVOrvaneAnimalPen;
class CMVOrvaneTree;
class CMVOrvaneStone;
class CMorvane_World;
class ProductionBuildingTemplateList;
class ResearchManager;
struct AnnualLogEntry;
struct ClassNeedsAverageRecord;
struct DayCycle;
struct NeedsAverageRecord;
struct SaveRequirement;

struct CityServices {
    CMVPlayer*                               Player = nullptr;          // the city's player record
    CContainer<CMVOrvaneHuman>*              Villagers = nullptr;       // every villager
    DayCycle*                                Calendar = nullptr;        // the game calendar
    const int32_t*                           GameMode = nullptr;        // the kind of game chosen in the front end
    const int32_t*                           Difficulty = nullptr;      // the start settings' difficulty
    int32_t*                                 BirthsThisMonth = nullptr;
    NeedsAverageRecord*                      NeedsAverages = nullptr;   // the city's need averages
    ClassNeedsAverageRecord*                 ClassNeedsAverages = nullptr;   // four: classes 2..5
    CContainer<CMVOrvaneProductionBuilding>* Buildings = nullptr;       // every building
    CContainer<CMVOrvaneFarm>*               Farms = nullptr;
    CContainer<CMVOrvaneOrchard>*            Orchards = nullptr;
    CContainer<CMVOrvaneAnimalPen>*          AnimalPens = nullptr;
    CContainer<CMVOrvaneTree>*               Trees = nullptr;
    CContainer<CMVOrvaneStone>*              Stones = nullptr;
    ProductionBuildingTemplateList*          Templates = nullptr;       // the production building templates
    ResearchManager*                         Research = nullptr;        // the research tree
    CContainer<int32_t>*                     BonusRecompute = nullptr;  // types whose neighbour bonuses are recomputed
    const uint8_t*                           FastResearch = nullptr;    // developer switch "CHB_FAST_RESEARCH"
    CMorvane_World*                          World = nullptr;           // removes objects from the world
    CContainer<SaveRequirement>*             Requirements = nullptr;    // the requirement switches of the save
    CContainer<AnnualLogEntry>*              AnnualLog = nullptr;       // the city's chronicle, oldest first

    void (*CountImmigrant)() = nullptr;        // the game statistics' immigrant counter goes up by one
    // The bracketed text tokens of shown texts: a token's value, the tokens of a text
    // replaced in place (size in characters), and the [NOTE_NAME] token.
    void (*SetTextToken)(const wChar* token, const wChar* value) = nullptr;
    void (*ExpandTextTokens)(wChar* text, int size) = nullptr;
    void (*SetNoteName)(const wChar* name) = nullptr;
    // A new building of the kind for the city, placed as the player tool places one.
    CMVOrvaneProductionBuilding* (*AddBuilding)(CMVPlayer* city, int32_t type, const qeFloat3& position,
                                                const qeMatrix& rotation, int32_t level, bool payCost,
                                                const qeFloat3& endPosition, const qeFloat3& direction,
                                                int32_t variant) = nullptr;
    void (*RecountStorage)(CMVPlayer* player) = nullptr;   // the city's storage room from its buildings
};
extern CityServices CityServicesTable;

// The kind of game without statistics, achievements or tutorial.
const int32_t CITY_GAME_MODE_NO_STATISTICS = 2;
// The capacity of a text token's value (99 characters and the terminator).
const int CITY_TEXT_TOKEN_VALUE_CAPACITY = 100;
