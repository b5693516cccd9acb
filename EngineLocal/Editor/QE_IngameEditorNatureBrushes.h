#pragma once

// The editor's nature brushes, one action per left click: stone and metal deposits, lairs
// with their animals, the soil-fertility and ore quantity brushes, and the seeded scatter
// of trees and forest plants. Random numbers are the C runtime's rand() sequence.

#include "QE_Types.h"
#include "QE_Math.h"
#include "Morvane_Terrain.h"

// The MapCell bits the brushes write.
const int32_t MAP_CELL_DEPOSIT_BIT = 16;      // + kind: 16 stone, 17 metal
const int32_t MAP_CELL_LAIR_BITS = 0x00E00000; // bits 21, 22, 23
const int32_t MAP_CELL_ORE_SHIFT = 24;
const int32_t MAP_CELL_SOIL_SHIFT = 28;

// The level nibble of a quantity code 0..3: 0, 1, 4, 8 (out of range: 0).
int32_t QuantityLevelNibble(int32_t quantity);
// One sample of the quantity brush: the cell's soil (bits 28-31) or ore (24-27) nibble and
// the chunk tile word's one-hot bits (8-10 soil, 11-13 ore) for the quantity.
void ApplyQuantityToCell(int32_t* cell, int32_t* tileWord, bool soil, int32_t quantity);

// The scatter brush's object count for a density and radius: at least 1.
int32_t ScatterCount(float density, float radius);
// One scatter point around the brush point: with offset the ring roll, the direction and
// the length as the brush draws them, then the snap to the cell centre (ceil - 0.5).
qeFloat3 ScatterPoint(const qeFloat3& brush, float radius, bool offset);
// A tree's two growth values (age, then the maximum age), rolled.
struct TreeGrowthRoll {
    int32_t Age = 0;
    int32_t MaxAge = 0;
};
TreeGrowthRoll RollTreeGrowth();
// A yaw of (rand() mod 1000) x 0.0062.
float RollBrushYaw();

// The wheel on a brush's radius with left Shift (down x 0.9, up x 2.1) and its strength
// with right Shift (down - 0.05, up + 0.05), each clamped to its range while its key is held.
void AdjustNatureBrushByWheel(bool leftShift, bool rightShift, bool wheelDown, bool wheelUp, float* radius,
                              float minimumRadius, float* density);

// The editor's nature brushes, in their order, every frame while the editor is on.
void UpdateEditorNatureBrushes();
