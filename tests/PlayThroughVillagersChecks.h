#pragma once
// The villagers of a new game, checked in the running game: the starting villagers exist
// and their lines are in the state dump.

class PlayThrough;

void CheckVillagersInNewGame(PlayThrough& play);
void CheckVillagersWalkAfterTownCentre(PlayThrough& play);

// In a town whose time runs, with its town centre the first building: a workshop placed a
// little way from the centre on the side away from where the villagers stroll, then a
// second workshop's site straight beyond it, so that the centre or the first workshop
// stands across the way to the site. A villager sent to the site whose straight line from
// where he stands to his target crosses one of them walks a path of the navigation graph
// (or its cache) that the dump marks as going round an obstacle; no stretch of it, from
// where he stands through its points to the target, crosses either footprint; and he
// arrives at his target.
void CheckAWalkGoesRoundABuildingInItsWay(PlayThrough& play);
