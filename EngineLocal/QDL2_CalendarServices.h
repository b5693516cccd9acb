#pragma once
// The game's side of the calendar: what its month end reads of the game, and the frame's
// calendar step with the game's own year, month and week flags.

class QDL2_GameGlobalClass;

void InstallCalendarServices();                // fills GameCalendarServicesTable from the game
// Advances the game calendar by the frame time and raises the game's YearStarted,
// MonthStarted and WeekStarted for this update (the game update clears them at its end).
// A month skip asked for by the developer key (MonthSkipRequest) first runs the month's
// days out, so this step ends the month.
void AdvanceCalendar(QDL2_GameGlobalClass* game);
