#pragma once
// Call points of the player's update whose services are not written yet: the other tools
// of the player and the city simulation's steps. Each has its real signature, so that its
// module replaces the stand-in here and the update stays as it is.
#include <cstdint>
#include "QDL2_WorkerDistribution.h"

class CMVPlayer;
struct ClassNeedsView;

// The city simulation's steps.
void HouseHomelessVillagers(CMVPlayer* player);
void MoveFamiliesIntoHouses(CMVPlayer* player);
void UpdateMonthlyPopulation(CMVPlayer* player);
void UpdateWeeklyVillagers(CMVPlayer* player);
void UpdateNewDay(CMVPlayer* player, int32_t firstDay);
// The worker distribution (DistributeWorkers, ProfessionTarget, ProfessionJobPlaces,
// ReconcileProfessions) is the city's own, in QDL2_WorkerDistribution.h.
void UpdateClassNeedsStatistics(CMVPlayer* player);
// Class 0..3 = the adult classes Peasant, Laborer, Merchant, Gentry.
void GetClassNeedsView(int32_t adultClass, ClassNeedsView* view);
void UpdateCityOrchards(CMVPlayer* player);
// The new day's children left alone in a house and the rotting of unclaimed food piles.
void TakeInChildrenLeftAlone(CMVPlayer* player);
void RotUnclaimedPiles(CMVPlayer* player);
