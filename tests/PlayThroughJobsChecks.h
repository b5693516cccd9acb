#pragma once
// Play-through checks of the villagers' jobs, for a town whose town centre stands.

class PlayThrough;

// The clear tools' marking mode drags over most of the view: the trees and stones it
// covers are marked (the dump's marked count rises); the clear tools close again.
void MarkTreesAndStonesInView(PlayThrough& play);

// At the fastest plain speed the town runs a few game days: the job assignment sends
// villagers to work (the dump's "Jobs:" line), a tree and a stone get their workers,
// villagers fell, quarry and carry, and the stock's lumber and its stones both grow from
// what they fell and quarry.
void CheckVillagersWorkAfterSomeDays(PlayThrough& play);
