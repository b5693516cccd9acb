#pragma once
// The game's side of the world: the world services (the game's object lists, villagers,
// flags and sounds), the per-frame world steps of the frame, a new game's world load and
// the world's release at the end of a game.

#include "QE_Types.h"
#include "QE_Actor.h"

#include <cstdint>

class CMorvane_Level;

void InstallGameWorldServices();               // the world's hooks and the root's world pointer
// Detaches an object of a game kind from the game's lists and frees it: 0 done, 1 not now,
// 2 a kind the game keeps no list of.
int  RemoveGameObject(QEActor* object, bool force);
// A villager taken out of the world, the path queues and every list of the game, and freed.
class CMVOrvaneHuman;
void RemoveVillagerNow(CMVOrvaneHuman* villager);
void ReleaseAllVillagers();                    // every villager, as a game is released
void GameObjectQueued(QEActor* object);
void RebuildWorldView();                       // the camera and frustums of this frame
void UpdateGameWorld();                        // the game update's world step
void UpdateWorldLevels();                      // one update of every level of the world
// After the frame is drawn: due removals, level releases and level requests.
void StepWorldUpkeep();
// The map's level file from base table 47: its folder's "Map.lev". 1 when the map is unknown
// or its level could not be read. A world still holding levels is released first.
int  LoadGameWorld(const wChar* mapKey);
// Whether the map last loaded named a start position (a "Building:" entry of its level
// file); without one a new town's settlers gather at a fixed spot.
bool MapGaveStartPosition();
void ReleaseGameWorld();
// A level's event script by its name without the colon ("OnStartWinter"), when the level exists.
void RunLevelEventScript(const wChar* levelKey, const wChar* eventName);

// The world's scenery objects (kind 20) as the frame's hit-mesh pass walks them: their
// count, and the model of one with the camera distance that the actor update keeps.
class QE_Assembly;
int32_t      GetSceneryObjectCount();
QE_Assembly* GetSceneryObjectAssembly(int32_t index, float* cameraDistance);
