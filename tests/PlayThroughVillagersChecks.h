#pragma once
// The villagers of a new game, checked in the running game: the starting villagers exist
// and their lines are in the state dump.

class PlayThrough;

void CheckVillagersInNewGame(PlayThrough& play);
void CheckVillagersWalkAfterTownCentre(PlayThrough& play);

// In a town whose time runs, with its town centre the first building: a workshop placed a
// little way from the centre, then a second workshop's site straight beyond it, so that the
// first stands across the way from the centre to the site. A villager sent to the second
// site whose straight line from where he stands to his target crosses the first one's
// footprint walks a path of the navigation graph (or its cache) that the dump marks as
// going round an obstacle; no stretch of it, from where he stands through its points to
// the target, crosses that footprint; and he arrives at his target.
void CheckAWalkGoesRoundABuildingInItsWay(PlayThrough& play);
