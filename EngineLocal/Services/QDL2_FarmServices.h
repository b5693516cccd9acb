#pragma once
// The game's side of the farm fields: their services, templates and base model for a game
// state, their step in the player's update, their release with the city and their save
// block over the game's farm list.
#include "QE_Types.h"

#include <cstdint>

class QE_FileIO;
class QEActor;
class CMVOrvaneHuman;

void InstallFarmServices();                    // fills FarmServicesTable from the game
void InitFarmTemplates();                      // the crop templates and the base field model
void ReleaseFarmTemplates();
void UpdateGameFarms();                        // every farm's tick, in the player's update
void ReleaseGameFarms();                       // a game's release: the world went first
bool SaveGameFarms(QE_FileIO* file);           // the "FarmFi" block
bool LoadGameFarms(QE_FileIO* file, int32_t version);
void ResetGameFarmsAfterLoad(int32_t version);
QEActor* FindFarmFieldWorkplace(CMVOrvaneHuman* villager);   // the farm that lists him as worker
