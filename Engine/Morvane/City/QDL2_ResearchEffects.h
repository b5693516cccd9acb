#pragma once
// What a finished research changes among the city's buildings: the neighbour rules it
// switches on (the pair rules of the building templates, applied between buildings, farm
// fields, orchards and pens), the town hall rebuilt one level up, and the production lines
// it unlocks in the buildings of a kind. Main thread only. The lists and the research tree
// come from the city services (Morvane_CityServices.h); without them nothing changes and
// no research is done.
#include "QE_Types.h"

#include <cstdint>

class CMVOrvaneFarm;
class CMVOrvaneProductionBuilding;

// True when the research of that key exists and is done.
bool IsResearchDone(const wChar* key);

// The rules that involve a building kind, for the kinds placed this frame: every done
// research's rule with the kind as one partner is applied to all pairs again.
void ApplyResearchNeighbourEffects(int32_t buildingKind);
// Completion: every rule of the research, whatever its kinds.
void ApplyResearchNeighbourRulesOf(const wChar* researchKey);

// The rule at a position of the rule list when its research is done: its first partner's
// kind, its radius and what its second partner receives. False for a position outside the
// list or a research not done (or unknown).
bool GetDoneResearchRule(int32_t position, int32_t* kindA, float* radius, float* valueB, int32_t* effectB);

// A new farm's share of the done rules: it helps the pens (position 6) and the buildings
// (position 13) around it that have no such bonus yet.
void ApplyFarmResearchBonuses(CMVOrvaneFarm* farm);
// A farm that goes takes back what its links gave the buildings and pens around it.
void TakeBackFarmResearchLinks(CMVOrvaneFarm* farm);

// The first building of the city (the hall) is replaced by the building of the next kind
// at its place and with its orientation; the city's storage is counted again.
void RebuildTownHallOneLevelUp();

// A research's production line for a kind: appended to every city building of the kind.
void AddResearchProductionBonus(int32_t buildingKind, int32_t value);
// A new building takes the lines that done researches unlock for its kind.
void AppendResearchedProductionLines(CMVOrvaneProductionBuilding* building);

// The developer switch "CHB_FAST_RESEARCH": a research started with it on completes on the
// next frame.
bool IsFastResearchSwitchOn();
