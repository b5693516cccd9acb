#pragma once
// A play-through check of the residents window through the real game window: opened from
// the windows bar, its residents tab lists the town's people (the "Population:" line's
// age groups) and its filter takes the adults out and back; its growth tab graphs the
// adults of the year, its taxes tab gives each class's head count (together the adults)
// and its class tab the month's ten issues, whose chosen one is the month's bar; then the
// residents tab again and the close. Read back from the state dump's controls and rows.

class PlayThrough;

void CheckStatisticsWindowTabs(PlayThrough& play);
