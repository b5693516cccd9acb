#pragma once
// The game's side of the cutscenes: what the animals and building cutscenes read of the
// game, the scenery animals' update and release, and the animal cutscenes pens register
// their places with.

#include "QE_Math.h"
#include "QE_Types.h"

#include <cstdint>

void InstallCutsceneServices();                // what the animals and building cutscenes read of the game
void UpdateAnimalCutscenes();                  // the scenery animals, each frame
void ReleaseAnimalCutScenes();                 // every scenery animal, at a game's release
// A name is found when a scenery animal plays a cutscene of that file name (or whole
// path); its record keeps the pens' places until the game is released.
struct PenCutsceneEntry;
void*             FindAnimalCutscene(const wChar* name);
PenCutsceneEntry* AddAnimalCutscenePlace(void* cutscene, const qeFloat3& position);
void              RemoveAnimalCutscenePlace(void* cutscene, PenCutsceneEntry* entry);
int32_t           CountAnimalCutscenePlaces(const wChar* name);
void              ClearAnimalCutscenePlaces();
