#pragma once
// Flying debris: pieces of a debris kind (rows of base table 4) thrown from a point.

#include "QE_Math.h"

#include <cstdint>

// Creates one debris piece with the values the "debris" and "RocketDebris" statements hand
// over, in their order.
void CreateDebris(float value, const qeFloat3& position, int32_t kind, float speed, const qeFloat3& direction, float valueA,
                  float valueB, float valueC, float valueD, float valueE, const qeFloat3& vectorA, const qeFloat3& vectorB,
                  int32_t last);
