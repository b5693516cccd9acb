#pragma once
// The requirement switches' record: one per row of the requirement table, saved with the
// game. A building kind is offered once every requirement it names is on.

#include "QE_Types.h"

#include <cstdint>

const int SAVE_NAME_UNITS = 64;                // fixed UTF-16 fields of 64 units

struct SaveRequirement {                       // 130 bytes in the file
    wChar   Name[SAVE_NAME_UNITS] = {};
    uint8_t Enabled = 0;
    uint8_t Spare = 0;                         // written, never read back
};
static_assert(sizeof(SaveRequirement) == 130, "requirements are stored as 130 bytes");
