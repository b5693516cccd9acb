#pragma once
// Shock waves: short-lived expanding models drawn with a distortion shader over the scene.

#include "QE_Types.h"
#include "QE_Math.h"

#include <cstdint>

// The position that stands for none: the table entry's own position counts.
const float SHOCKWAVE_NO_POSITION = -123.0f;

// Draws the running waves into the bound scene targets.
void RenderShockWaves();

// Starts the wave of the shock-wave table whose name equals name, handing it value; no
// entry of that name starts nothing.
void CreateShockwaveByName(const wChar* name, float value, const qeFloat3& position);
// Starts a wave from explicit values, in the order the "shockwave" statement hands them.
void CreateShockwave(float size, int32_t valueA, int32_t valueB, int32_t valueC, const qeFloat3& position, float valueD,
                     float valueE, float valueF, float valueG, const qeFloat3& vector, float valueH, float valueI,
                     int32_t indexA, int32_t indexB, int32_t last);
