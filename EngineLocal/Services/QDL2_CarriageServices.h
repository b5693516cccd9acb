#pragma once
// The game's carriages: one per farm field and orchard, kept in the game globals.

#include "QE_Math.h"
#include "QE_Container.h"

class QEActor;
class QE_FileIO;
class CMVOrvaneCarriage;

// What the carriages read of the running game; installed with the carriage model at start-up.
void InstallCarriageServices();
// A new field's carriage beside it: idle, hidden, standing.
CMVOrvaneCarriage* AddGameCarriage(QEActor* field, const qeFloat3& position);
// A field leaving the world takes its carriage with it.
void RemoveGameCarriage(CMVOrvaneCarriage* carriage);
bool SaveGameCarriages(QE_FileIO* file);
bool LoadGameCarriages(QE_FileIO* file);
// The carriages of the city's farms and orchards.
CContainer<CMVOrvaneCarriage>* GetCityCarriages();
// The load's last farm step: carriages whose field did not come back are dropped.
void CleanCarriageAfterLoadFarm();
void LoadCarriageModel();                      // core initialisation, once per run
void ReleaseCarriages();                       // the game's release: every carriage and its path requests
void ReleaseCarriageAssembly();                // the carriages' shared model
