#pragma once
// In-game checks of the buildings, run in both games of the play-through (the first places
// its hall before the camera checks).
class PlayThrough;
struct GameStateDump;

// The town-centre question answered starts the building tool with the town hall; a click
// on the world places it where its ghost stood: the city's first building, complete and
// shown, after which the town's panels open and the villagers come out. The hall is the
// town house (row 5 of the building table) unless another kind is named: a creative town
// starts with the royal hall (row 9).
void CheckTownCentrePlacement(PlayThrough& play, int hallKind = 5);
// The introduction that opens once the hall stands: waited for, its state kept in
// LastIntroduction, closed by its continue button.
void CloseTheIntroduction(PlayThrough& play);

// The tutorial's page switched off with its check box (and closed) when one shows within a
// moment; CheckTownCentrePlacement does so for a town of the default mode unless the suite
// watches the tutorial itself (KeepTutorialPages).
void PutTheTutorialAway(PlayThrough& play);
extern bool KeepTutorialPages;
extern GameStateDump LastIntroduction;

#include "PlayThrough.h"

// The town with its hall saved on the quick-save key; *town is the state dump taken right
// after the save, for CheckSavedTownCameBack. A town whose time runs is saved between two
// dumps: *beforeSave, when given, is the one taken right before the key.
void QuickSaveTheTown(PlayThrough& play, int* logFrom, GameStateDump* town, GameStateDump* beforeSave = nullptr);

// In the game that loaded that save: the hall stands where it stood, of the same kind,
// state and stage, its model shown, and the stock is the saved one. With beforeSave the
// money may be either dump's: a tax may have come in between the save and a dump.
void CheckSavedTownCameBack(PlayThrough& play, const GameStateDump& town, const GameStateDump* beforeSave = nullptr);
