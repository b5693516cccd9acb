/*
 * Turns the yield of a felled tree or a worked-out stone into resource piles in the city stock.
 * The tree and stone entry points fill a NatureDelivery and pass it to DeliverNatureResource,
 * which picks one of two routes by the destination's kind. The building route fills the store
 * first and drops the remainder in piles; the ground route lays piles and may bind one to the
 * waiting villager. Both split by the stock's pile size and share the service table and two cached
 * table rows.
 */
#include "Morvane_NatureDelivery.h"
#include "Morvane_CityStock.h"
#include "Morvane_NatureRecords.h"
#include "Morvane_OrvaneHuman.h"
#include "Morvane_OrvaneProductionBuilding.h"
#include "Morvane_BuildingTemplates.h"
#include "QE_BaseTable.h"
#include "QE_Log.h"

#include <algorithm>

NatureStoreServices NatureStoreServicesTable;

namespace {

const uint8_t KIND_FARM_FIELD  = 29;
const uint8_t KIND_ORCHARD     = 31;
const uint8_t KIND_ANIMAL_PEN  = 32;

// The cache is filled on first use and holds until ForgetNatureDeliveryRows sets it back to -2, so
// a row number from a replaced base table must be dropped there.
int32_t HedgeRow = -2;                         // -2: not looked up yet
int32_t LumberRow = -2;

qeFloat3 PointOf(qeFloat3 (*point)(QEActor*), QEActor* building)
{
    return point ? point(building) : building->Position;
}

// Production buildings other than hedges, farms, orchards and pens keep what they ordered.
bool TakesDeliveries(QEActor* building)
{
    if (!building) {
        return false;
    }
    switch (building->Kind) {
    case KIND_PRODUCTION_BUILDING:
        // A hedge is a production building too, so its row must be compared; its yield goes to the
        // ground route.
        return static_cast<CMVOrvaneProductionBuilding*>(building)->BuildingType != HedgeBuildingRow();
    case KIND_FARM_FIELD:
    case KIND_ORCHARD:
    case KIND_ANIMAL_PEN:
        return true;
    default:
        return false;
    }
}

// The building's store and drop point; answers the piles made.
int32_t DeliverToBuilding(CMVOrvaneResources* stock, const NatureDelivery& d, int32_t largest)
{
    const NatureStoreServices& s = NatureStoreServicesTable;
    QEActor* building = d.Destination;
    int32_t remaining = d.Amount;
    int32_t capacity = 0;
    int32_t stored = 0;
    // Without a slot both numbers are zeroed, so the store step is skipped and the whole amount
    // goes to the drop point.
    if (!s.StoreSlot || !s.StoreSlot(building, d.Resource, &capacity, &stored)) {
        capacity = 0;
        stored = 0;
    }
    const int32_t freeUnits = capacity - stored;
    int32_t made = 0;
    if (capacity != 0 && freeUnits >= 1) {
        int32_t deliver = 0;
        if (freeUnits < remaining) {
            deliver = freeUnits;
            remaining -= freeUnits;
        } else if (remaining < 1) {
            return 0;                          // nothing to bring: no pile at all
        } else {
            deliver = remaining;
            remaining = 0;
        }
        // When a pile already stands in the store only its slot is raised. No pile is made, so the
        // answer can be 0 although everything was delivered.
        if (s.StorePileHolds && s.StorePileHolds(building, d.Resource)) {
            if (s.AddToStoreSlot) {
                s.AddToStoreSlot(building, d.Resource, deliver);
            }
        } else {
            // The store pile takes the whole stored share in one piece; the pile size limits only
            // the piles outside the store.
            CMVOrvaneResourceInWorld* pile = CreateCityResourceInWorld(
                stock, d.Resource, deliver, PointOf(s.StorePoint, building), qeFloat3(0, 0, 0), NATURE_STORE_PILE_CODE);
            pile->LaidDown = 1;                // it stands in the building's store
            if (s.AppendStorePile) {
                s.AppendStorePile(building, pile);
            }
            made++;
        }
    }
    const int32_t code = building->Kind == KIND_PRODUCTION_BUILDING ? d.ProductionDropCode : d.FieldDropCode;
    const qeFloat3 drop = PointOf(s.DropPoint, building);
    for (int32_t n = 0; remaining > 0 && n < NATURE_DELIVERY_PILE_LIMIT; n++) {
        CreateCityResourceInWorld(stock, d.Resource, std::min(remaining, largest), drop, qeFloat3(0, 0, 0), code);
        made++;
        // The last step may take this below zero, which ends the loop just as 0 does: 7 goes to 3,
        // then to -1.
        remaining -= largest;
    }
    return made;
}

// Piles on the ground; the villager who did the work carries one away.
int32_t DeliverToGround(CMVOrvaneResources* stock, const NatureDelivery& d, int32_t largest)
{
    int32_t remaining = d.Amount;
    int32_t made = 0;
    do {
        CMVOrvaneResourceInWorld* pile = CreateCityResourceInWorld(
            stock, d.Resource, std::min(remaining, largest), d.GroundPosition, qeFloat3(0, 0, 0), d.GroundCode);
        made++;
        CMVOrvaneHuman* villager = d.WaitingVillager;
        // The count was raised just above, so 1 means the first pile.
        const bool offered = !d.CarrierOnFirstPileOnly || made == 1;
        if (pile && offered && villager && !villager->RemovalFlag) {
            // A villager holds one object at a time. If his hands are full, the pile stays
            // unattached and only the log line is written.
            if (villager->AIAttachedObject) {
                LogMessage(d.CarrierErrorLine, (int32_t)villager->AIAttachedObject->Kind, villager->ActorId,
                           villager->AIState, villager->AINextState, villager->AILastState);
            } else {
                // The link runs both ways, pile to villager and villager to pile, so both sides
                // must be set together.
                pile->HumanWorkerAttached = villager;
                pile->LaidDown = 1;            // the felling villager's own pile
                villager->AIAttachedObject = pile;
            }
        }
        remaining -= largest;
    } while (remaining > 0 && made < NATURE_DELIVERY_PILE_LIMIT);
    return made;
}

} // namespace

int32_t HedgeBuildingRow()
{
    if (HedgeRow == -2) {
        HedgeRow = GetFieldId(BUILDING_KIND_TABLE, L"Hedge");
    }
    return HedgeRow;
}

int32_t LumberResourceRow()
{
    if (LumberRow == -2) {
        LumberRow = GetFieldId(STOCK_RESOURCE_TABLE, L"Lumber");
    }
    return LumberRow;
}

void ForgetNatureDeliveryRows()
{
    HedgeRow = -2;
    LumberRow = -2;
}

int32_t DeliverNatureResource(CMVOrvaneResources* stock, const NatureDelivery& delivery)
{
    if (!stock) {
        LogMessage(L"Error! DeliverNatureResource: no city stock for %d of resource %d", delivery.Amount,
                   delivery.Resource);
        return 0;
    }
    // A pile size of 0 would never finish the split; one unit per pile is the smallest sound one.
    const int32_t largest = std::max<int32_t>(1, stock->PileSize);
    // A null destination, or a kind that takes no deliveries, falls through to the ground route.
    if (TakesDeliveries(delivery.Destination)) {
        return DeliverToBuilding(stock, delivery, largest);
    }
    return DeliverToGround(stock, delivery, largest);
}

int32_t DeliverTreeLumber(CMVOrvaneResources* stock, CMVOrvaneTree* tree)
{
    NatureDelivery d;
    d.Resource = LumberResourceRow();
    d.Amount = tree->Run.Lumber;
    d.Destination = tree->Destination;
    d.GroundPosition = tree->BasePosition;
    d.WaitingVillager = tree->WaitingVillager;
    // The feller carries one pile; a tree of more logs than a pile holds would otherwise
    // offer him each further pile and log him busy with the first, once per pile, though
    // nothing is wrong: the rest lie free for the carriers.
    d.CarrierOnFirstPileOnly = true;
    d.ProductionDropCode = 94;
    d.FieldDropCode = 93;
    d.GroundCode = 92;
    d.CarrierErrorLine =
        L"Error! UpdateTrees HumanWorkerWaitForResources AIAttachedObject:%d Human:%d AIState:%d (Next:%d, Last:%d)";
    return DeliverNatureResource(stock, d);
}

int32_t DeliverStoneYield(CMVOrvaneResources* stock, CMVOrvaneStone* stone)
{
    NatureDelivery d;
    // A stone names its own resource, whereas a tree's is looked up as the lumber row.
    d.Resource = stone->Resource;
    d.Amount = stone->Run.Amount;
    d.Destination = stone->Destination;
    d.GroundPosition = stone->Position;
    d.WaitingVillager = stone->WaitingVillager;
    d.CarrierOnFirstPileOnly = true;
    d.ProductionDropCode = 90;
    d.FieldDropCode = 89;
    d.GroundCode = 88;
    d.CarrierErrorLine =
        L"Error! UpdateStone HumanWorkerWaitForResources AIAttachedObject:%d Human:%d AIState:%d (Next:%d, Last:%d)";
    return DeliverNatureResource(stock, d);
}
