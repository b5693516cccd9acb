#pragma once
// The developer switches that live in the game program rather than in the engine root or
// the simulation's own records, and the look-up of every console switch by its check box.

#include "QE_Types.h"

#include <cstdint>

struct DeveloperGameSwitches {
    uint8_t LogStockChanges = 0;               // "CHB_LOG_STOCK_CHANGES": every change of the stock is logged
    uint8_t StockUnlimited = 0;                // "CHB_STOCK_UNLIMITED": no storage limit
    uint8_t ShowHumanPaths = 0;                // "CHB_SHOWHUMANPATH"
    uint8_t ShowNavMesh = 0;                   // "CHB_SHOWNAVMESH"
    int32_t PostEffectSwitch = 1;              // "CHB_CHECKER2": handed to the post-effect constants
    int32_t SsaoActive = 0;                    // "CHB_CHECKER3"; nothing else reads it
    float   SsaoParam1 = 0.0f;                 // "EDB_SSAOPAR1", "EDB_SSAOPAR2": the ambient occlusion's parameters
    float   SsaoParam2 = 0.0f;
};
extern DeveloperGameSwitches DevGame;

// The switch a console check box writes; null for a box that writes none.
uint8_t* DeveloperSwitchOf(const wChar* control);

// The stock's two developer switches as its services ask for them.
bool StockUnlimited();
bool LogStockChanges();
