#pragma once
// Small pieces the nature lists (trees, stones, forest plants) share: distances, the
// frame time, the terrain chunk an object lives in and the villager a saved id names.

#include "QE_Container.h"
#include "QE_Math.h"

#include <cstdint>
#include <functional>

class CMVOrvaneHuman;
class TerrainChunk;

float NatureDistance(const qeFloat3& a, const qeFloat3& b);

// Rounded away from zero: the ceiling for values of 0 and above, the floor below.
int32_t RoundAwayFromZero(float v);

// The frame time the game hands to nature, 0 while no one has set the service.
float NatureFrameTime();

// The chunk at (column, row) when the terrain has it; no log line for a missing one.
TerrainChunk* ExistingTerrainChunk(int32_t column, int32_t row);

// The villager that is not being removed and carries the id, or null (also for id -1);
// index, when given, receives its place in the list.
CMVOrvaneHuman* FindLiveVillagerById(CContainer<CMVOrvaneHuman>* villagers, int32_t id, int32_t* index = nullptr);

class QE_Assembly;
class QEActor;

// The model's own frustum test switched off, for it, its children and theirs: a nature
// object's model is shown and hidden by its owner's view test.
void ClearModelFrustumTests(QE_Assembly* model);

// A direction in the ground plane (y = 0, unit length) with x and z drawn in [-1, 1) in
// steps of 0.001: drawn again when both came out 0, and x = 0.1 when the second draw is 0 too.
qeFloat3 RandomGroundDirection();

// Distance from point to the nearest point of the segment start..end.
float SegmentPointDistance(const qeFloat3& start, const qeFloat3& end, const qeFloat3& point);

// The mouse pick of a nature object: the segment passes within half the model's bounding
// radius of the object's position and, when the model uses its box, crosses the box in
// the model's own space (without a box the sphere test alone decides).
bool SegmentPicksModel(const QE_Assembly* model, const qeFloat3& position, const qeFloat3& start, const qeFloat3& end);

// Hands a tree, stone or forest plant to the world's removal, which marks it removed and
// releases it on its next pass. Without the service (a list used on its own) the object is
// only marked removed. The flag must not be set before the call: the world ignores an
// object that already carries it.
void RemoveNatureObject(QEActor* object);

// Moves the hover of a nature list from previous to next (either may be null): the
// previous model's highlight goes off, the next one's on, and the list's panel is asked
// to show; clearing a hover asks it to hide, and clearing none asks nothing.
void MoveNatureHover(QEActor* previous, QEActor* next, int32_t panel);

// The template files of trees and forest plants: whitespace-separated tokens read through
// the token reader to the end of the file, each handed to token. False when there is no
// name or the file cannot be opened.
class QE_TokenReader;
bool ReadNatureTemplateTokens(const wChar* file, const std::function<void(QE_TokenReader& reader)>& token);

// The model entry of such a file, after its keyword: the model file named by the next
// token. With model given it is loaded into a new assembly that stays hidden (sort
// category 2) and handed back there; without, the name is only passed over. False when
// no name follows.
bool ReadTemplateModelEntry(QE_TokenReader& reader, QE_Assembly** model);
