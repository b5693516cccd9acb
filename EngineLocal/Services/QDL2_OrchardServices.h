#pragma once
// The game's side of the orchards: their services, plant templates and base field for a
// game state, their step in the player's update, their share of the worker distribution,
// their release with the city and their save block over the game's orchard list.
#include "QE_Math.h"
#include "QE_Types.h"

#include <cstdint>

class QE_FileIO;
class QEActor;
class CMVOrvaneHuman;

void InstallOrchardServices();                 // fills the orchard table from the game
void InitOrchardTemplates();                   // the plant templates and the base field of a game state
void ReleaseOrchardTemplates();
void UpdateGameOrchards();                     // every orchard's tick, in the player's update
void ReleaseGameOrchards();                    // a game's release: the world went first
bool SaveGameOrchards(QE_FileIO* file);        // the "Orch" block
bool LoadGameOrchards(QE_FileIO* file, int32_t version);
void ResolveGameOrchardsAfterLoad(int32_t version);
QEActor* FindOrchardWorkplace(CMVOrvaneHuman* villager);   // the orchard that lists him as worker
// The player's orchard rectangle: a new orchard in the city's list, which takes its coin cost.
void CreateGameOrchard(const qeFloat3& centre, int32_t width, int32_t depth);
// The orchards' part of the assembly pass: every orchard not waiting for removal.
void UpdateGameOrchardAssemblies();
int32_t VisibleOrchardsThisFrame();
