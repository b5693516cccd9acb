#pragma once
// The editor's nebula generation and its blob definition text.
//
// GenerateNebulaSprites centres the nebula on its blobs and gives every blob a record with a
// core sprite and one sprite per layer in use, spread by a spacing search around the blob's
// centre. The definition text holds the position and the blobs:
//   Definition:  {  Position: x y z  Blobs: n  x y z size ...  }
// The reader refuses a file it cannot open, a count outside 0..100000, a value that is no
// number or a file that ends inside the block ("Error!", false): the nebula keeps its blobs.
#include "Morvane_Nebula.h"
#include "QE_Types.h"

#include <cstdint>

const int32_t NEBULA_BLOB_LIMIT = 100000;
const float   NEBULA_EMPTY_RADIUS = 1000.0f;

void GenerateNebulaSprites(CMVNebula* nebula);
// Deletes the blob records and their sprites (what a generation made before).
void DeleteNebulaSprites(CMVNebula* nebula);
bool SaveNebulaDefinition(CMVNebula* nebula, const wChar* path, const qeFloat3& offset);
bool LoadNebulaDefinition(CMVNebula* nebula, const wChar* path);
// The spacing search's measure of a draw against the sprites placed before it (count of
// them): the distance to the first one closer than near, else to the last one; -1 for none.
float NebulaSpacingMeasure(const NebulaSprite* placed, uint32_t count, const qeFloat3& draw, float nearDistance);
