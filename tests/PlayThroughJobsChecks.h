#pragma once
// Play-through check of the villagers' jobs, for a town whose town centre stands.

class PlayThrough;

// At the fastest plain speed the town runs a few game days: the job assignment sends
// villagers to work (the dump's "Jobs:" line), a tree or stone gets its worker, and the
// stock's lumber and stones grow from what they fell and quarry.
void CheckVillagersWorkAfterSomeDays(PlayThrough& play);
