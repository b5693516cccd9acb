#pragma once
// Call points of the player's update whose services are not written yet: the other tools
// of the player and the city simulation's steps. Each has its real signature, so that its
// module replaces the stand-in here and the update stays as it is.
#include <cstdint>
#include "QDL2_WorkerDistribution.h"

class CMVPlayer;
struct ClassNeedsView;

#include "QDL2_CityPopulation.h"

// The city simulation's daily and weekly household steps are the city's own.
#include "QDL2_CityDaySteps.h"
// The worker distribution (DistributeWorkers, ProfessionTarget, ProfessionJobPlaces,
// ReconcileProfessions) is the city's own, in QDL2_WorkerDistribution.h.
// The rotting of unclaimed food piles is in QDL2_PlayerDaySteps.h.
