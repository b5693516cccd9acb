#pragma once
// The game's side of the calendar: what its month end reads of the game, and the frame's
// calendar step with the game's own year, month and week flags.

class QDL2_GameGlobalClass;

void InstallCalendarServices();                // fills GameCalendarServicesTable from the game
// Advances the game calendar by the frame time and raises the game's YearStarted,
// MonthStarted and WeekStarted for this update (the game update clears them at its end).
// While a month skip asked for by the developer key runs (MonthSkipRequest), each step is
// a whole day instead of the frame time, until the month has ended.
void AdvanceCalendar(QDL2_GameGlobalClass* game);
