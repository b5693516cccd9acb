#pragma once
// Play-through check of the game calendar, called once in the first game.

struct GameStateDump;
class PlayThrough;

// Seconds of play in one game day.
const float PlayedSecondsPerDay = 20.0f;

// The days played of a dump's "Calendar:" line, the part of today included; -1 without one.
double PlayedDays(const GameStateDump& dump);

// The calendar advances while the town runs: two state dumps some seconds apart show the
// day moving on by the played time, and the counters agree with each other.
void CheckCalendarInGame(PlayThrough& play);
