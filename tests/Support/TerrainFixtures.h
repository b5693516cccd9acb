#pragma once
// Terrain fixtures: the 8 x 8 chunk grid without models (for the look-ups and tile words),
// data-map files made from a formula, and the level names of a fixture map that borrows
// the sample map's chunk models.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

class CMorvane_Terrain;

// The chunks of the map's 8 x 8 grid at their real centres, with no models.
void BuildChunkGrid(CMorvane_Terrain* terrain);

// The height code whose ground height is nearest to the height.
int32_t HeightCode(float height);

// A "MapData.mpd" file: version 1 and word(mapColumn, mapRow) for every word.
std::string MakeDataMapBytes(const std::function<uint32_t(int32_t column, int32_t row)>& word);

// Points the level's terrain names at a fixture map: the data map (and its side files) in
// the folder given, the sample map's chunk models, mask and blend maps; no water.
void UseFixtureMap(const std::wstring& dataMapPath, bool withMask = true);
// Points them at the sample map as its level file names them.
void UseSampleMap();

// Whether chunk k of the terrain's ground model has its bounds known and equal to the least
// box round all of its vertices as written (what the shadow pass tests against its cascade).
::testing::AssertionResult ChunkBoundsAreThoseOfItsVertices(CMorvane_Terrain* terrain, int32_t k);
