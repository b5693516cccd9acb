#pragma once
// Call points of the player's update whose services are not written yet: the other tools
// of the player and the city simulation's steps. Each has its real signature, so that its
// module replaces the stand-in here and the update stays as it is.
#include <cstdint>

class CMVPlayer;
struct ClassNeedsView;

#include "QDL2_CityPopulation.h"

// The city simulation's steps.
void UpdateNewDay(CMVPlayer* player, int32_t firstDay);
void DistributeWorkers(CMVPlayer* player);
// The worker distribution's records, which every window with worker buttons reads: the
// profession targets (entry 0: the adults without a profession, entry k: the villagers wanted
// in profession k; null outside the table) and the open work places of a profession.
int32_t* ProfessionTarget(int32_t profession);
int32_t ProfessionJobPlaces(int32_t profession);
void ReconcileProfessions(CMVPlayer* player);
// The buildings' social impact on the villagers around them; mode 0 is the weekly run (the
// rotting of unclaimed food piles is in QDL2_PlayerDaySteps.h).
void UpdateSocialImpact(CMVPlayer* player, int32_t mode);
