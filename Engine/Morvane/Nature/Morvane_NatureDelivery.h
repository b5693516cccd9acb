#pragma once
// What a felled tree or a worked-out stone leaves behind: the building that ordered the
// clearing takes what fits in its store and the rest lies at its drop point; without such
// a building everything lies in piles on the ground for the villager who did the work.
// Main thread only.

#include "QE_Actor.h"
#include "QE_Math.h"
#include "QE_Types.h"

#include <cstdint>

class CMVOrvaneHuman;
class CMVOrvaneResources;
class CMVOrvaneResourceInWorld;
class CMVOrvaneTree;
class CMVOrvaneStone;

const int32_t NATURE_DELIVERY_PILE_LIMIT = 1000;   // piles made by one delivery at most
const int32_t NATURE_STORE_PILE_CODE     = 9;      // a new store pile of a building

// A building's store as the delivery sees it: one slot per resource {capacity, stored},
// the piles standing in the store, and the points where piles are put. The game installs
// them; a null entry means no slot, no pile and the building's own position.
struct NatureStoreServices {
    bool     (*StoreSlot)(QEActor* building, int32_t resource, int32_t* capacity, int32_t* stored) = nullptr;
    void     (*AddToStoreSlot)(QEActor* building, int32_t resource, int32_t amount) = nullptr;
    bool     (*StorePileHolds)(QEActor* building, int32_t resource) = nullptr;
    void     (*AppendStorePile)(QEActor* building, CMVOrvaneResourceInWorld* pile) = nullptr;
    qeFloat3 (*StorePoint)(QEActor* building) = nullptr;
    qeFloat3 (*DropPoint)(QEActor* building) = nullptr;
};
extern NatureStoreServices NatureStoreServicesTable;

// One delivery: what, how much, to whom, and the codes its piles name in error lines.
struct NatureDelivery {
    int32_t         Resource = 0;
    int32_t         Amount = 0;
    QEActor*        Destination = nullptr;
    qeFloat3        GroundPosition;            // where the ground piles lie
    CMVOrvaneHuman* WaitingVillager = nullptr; // carries a ground pile away
    bool            CarrierOnFirstPileOnly = false;
    int32_t         ProductionDropCode = 0;    // drop-point piles of a production building
    int32_t         FieldDropCode = 0;         // drop-point piles of a farm, orchard or pen
    int32_t         GroundCode = 0;
    const wChar*    CarrierErrorLine = nullptr;   // the villager already holds something
};

// Makes the piles of one delivery in the stock's pile list; answers the number of piles made.
int32_t DeliverNatureResource(CMVOrvaneResources* stock, const NatureDelivery& delivery);
// The lumber of a felled tree and the yield of a finished stone.
int32_t DeliverTreeLumber(CMVOrvaneResources* stock, CMVOrvaneTree* tree);
int32_t DeliverStoneYield(CMVOrvaneResources* stock, CMVOrvaneStone* stone);

// The rows of "Hedge" (building kinds) and "Lumber" (resource kinds), looked up on first use.
int32_t HedgeBuildingRow();
int32_t LumberResourceRow();
void    ForgetNatureDeliveryRows();   // the next use looks them up again (a new base table)
