#pragma once
// Play-through check of the game calendar, called once in the first game.

class PlayThrough;

// The calendar advances while the town runs: two state dumps some seconds apart show the
// day moving on by the played time, and the counters agree with each other.
void CheckCalendarInGame(PlayThrough& play);
