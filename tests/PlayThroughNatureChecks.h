#pragma once
#include <string>

// In-game checks of the map's nature, run inside the play-through's first game.
class PlayThrough;
struct GameStateDump;

// The sample map's foliage is loaded from its file and drawn in view: the state dump's
// "Foliage:" line (instances in the world, sorts and instances drawn in the last frame);
// its trees are those of the map's tree file, its stones and forest plants are seeded:
// the "Nature:" line; its level's boulder
// field is read with its data file and the game's level update has made its rocks: the
// "Fields:" line.
void CheckNatureInGame(PlayThrough& play);

// The forest in view is drawn: with the camera over the wooded western hill (after the
// terrain checks), the trees' look key (F2) turns every tree into its stump and back. The
// pictures with and without the crowns differ far more than two pictures of the same
// look a few frames apart, and the second press brings the first picture back. Trees and
// stones stand in the camera's view there.
void CheckForestDrawnInGame(PlayThrough& play);

// A save moved to the last moments of its month (its day time set to dayTime, of 30
// days), so that a month ends within seconds of play once it is loaded; gives the
// save's month.
void MoveSaveToMonthsEnd(const std::wstring& path, float dayTime, int* month);

// In the town loaded from such a save, first seen in the dump before (the first one of
// the running town): when its month ends, every tree grows by the month (the "Nature:"
// ages), the 24-month-old trees take a normal model and none an old one ("TreeModels:"),
// and the forest plants that stand through it are a month older.
void CheckNatureGrowsAtTheMonthsEnd(PlayThrough& play, int savedMonth, const GameStateDump& before);

// Turns the game's developer keys on for the next start that keeps the player's files
// (PlayThrough::Start(false)): the line "CHC_CHEATSENABLED 1" in the "Options:" block of
// the working folder's GameConfiguration.cfg. Call it while the game is not running.
void EnableDeveloperKeysForTheNextStart();

// A year by the developer's month-skip key (F8; the developer keys must be on): twelve
// presses, each month's end waited for in the dump's "Calendar:" month (a skip runs the
// month out a day a frame). Every tree grew by twelve months' growth ("Nature:" ages;
// none came or went), some small trees took a normal model ("TreeModels:"), forest plants
// withered or sprang up between the month ends ("ForestPlant:" lines), and those
// standing all year are twelve months older.
void CheckNatureThroughAYearOfMonthSkips(PlayThrough& play);
