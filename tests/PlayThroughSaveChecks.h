#pragma once
// The play-through's part on saving and loading, run in the first game of the whole-road
// test: from the running town to the main menu, a save through the save list under a
// typed name, the load list showing it with its name, date and picture, the load, the
// game running on with the saved camera and calendar, a quick save, and back to the
// main menu. The game is the one the test started; the check starts no game of its own.

#include "PlayThrough.h"

#include <functional>
#include <initializer_list>
#include <string>

// logFrom: the first log line not yet read; moved past what the check waited for.
void CheckSavingAndLoadingInPlay(PlayThrough& play, int* logFrom);

// From the main menu over a town: a save through the save list under the typed name,
// written as savedName (the list makes spaces '_'); back on the main menu.
void SaveThroughTheSaveList(PlayThrough& play, const std::string& typedName, const std::string& savedName, int* logFrom);
// The back key until the main menu shows (it first closes what the town has open), the
// given frames after each press.
void BackToMainMenu(PlayThrough& play, int framesAfterEach = 3);

// Town fixtures: a suite that has played a town up saves it through the save list and
// leaves it, with its picture, in the folder beside the suites' own ("..\TownFixtures\");
// a later suite that needs such a town copies it into its own "Saves\" and loads it from
// the main menu's load list, then waits until its bars have faded in and its world has
// been drawn. The name has no spaces. The
// state dump taken right after the save is kept beside it; *saved is that dump.
void SaveTownAsFixture(PlayThrough& play, const std::string& name, int* logFrom);
// Before the game starts (its main menu offers loading only when saves are there): a fresh
// player's folder with the fixture in "Saves\\"; then Start(false) and LoadTownFixture.
void ImportTownFixture(const std::string& name);
void LoadTownFixture(PlayThrough& play, const std::string& name, int* logFrom, GameStateDump* saved);
// The start of the suites that play a town fixture, in one: the fixture imported
// (ImportTownFixture), then each of prepare given (the player's configuration for the start: the
// developer keys, the map editor key, a file dialog's answer), the game started in that
// player's folder as far as its main menu (StartToTheMainMenu), atTheMainMenu when given
// (what a suite checks there before the load), and the town loaded from the load list
// (LoadTownFixture; *saved is the town as it was saved).
void StartWithTownFixture(PlayThrough& play, const std::string& name, std::initializer_list<void (*)()> prepare,
                          const std::function<void(PlayThrough&)>& atTheMainMenu, int* logFrom, GameStateDump* saved);

// The game started as a player starts it (freshPlayer: in a new player's folder, else in
// the one the run's earlier starts left) as far as its main menu: the start-up's last line
// in the log, then the main menu on the screen, its state dump left in dump when given.
void StartToTheMainMenu(PlayThrough& play, bool freshPlayer = true, GameStateDump* dump = nullptr);

// A note of the suite that saved a town fixture, kept beside it under the name and the
// given extension (what the town's own save does not hold, such as where on the screen
// a check laid something); empty when there is none.
bool KeepBesideTownFixture(const std::string& name, const std::wstring& extension, const std::string& text);
std::string ReadBesideTownFixture(const std::string& name, const std::wstring& extension);

// Starts the game again with the saves the game before left (the quick save, an older
// good save and damaged files) and continues from the main menu: the newest loadable
// save, the quick save, is loaded and runs; the game is closed again. The quick save is
// first moved to its month's last seconds; checkLoadedTown, when given, looks at the
// loaded town, which then shows its trees and forest plants grow when the month ends
// (the nature checks); townChecks, when given, runs in that town after the month's end,
// and lastChecks after the nature's year, before the game is closed.
void CheckContinueLoadsTheNewestSave(const std::wstring& olderSave,
                                     const std::function<void(PlayThrough&)>& checkLoadedTown = nullptr,
                                     const std::function<void(PlayThrough&)>& townChecks = nullptr,
                                     const std::function<void(PlayThrough&)>& lastChecks = nullptr);
