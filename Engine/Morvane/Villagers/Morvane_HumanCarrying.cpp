// The villagers' carrying: picking a pile up and taking it to a stock building or to the
// carriage of its farm or orchard, fetching materials from the city stock for a site or
// goods for a workshop, taking a workshop's output away, and the tool and clip that show
// what is carried.

#include "Morvane_HumanJobs.h"
#include "Morvane_OrvaneHuman.h"
#include "Morvane_NatureRecords.h"
#include "Morvane_CityStock.h"
#include "Morvane_Inventory.h"
#include "Morvane_BuildingFinders.h"
#include "Morvane_BuildingTemplates.h"
#include "Morvane_BuildingTick.h"
#include "Morvane_OrvaneProductionBuilding.h"
#include "Morvane_OrvaneFarm.h"
#include "Morvane_OrvaneOrchard.h"
#include "Morvane_OrvaneAnimalPen.h"
#include "Morvane_Carriage.h"
#include "QE_BaseTable.h"
#include "QE_Log.h"
#include "QE_Mutex.h"

#include <cwchar>

namespace {

const int32_t RESOURCE_TABLE         = 34;
const int32_t TOOL_TABLE             = 57;
const int32_t PROFESSION_WOODCUTTER  = 4;
const int32_t STOCK_SOURCE_CARRIER   = 5;      // what a carrier brings into the stock
const int32_t STOCK_SOURCE_RETURNED  = 10;     // goods of an errand whose target went

CMVOrvaneProductionBuilding* AsBuilding(QEActor* o)
{
    return o && o->Kind == KIND_PRODUCTION_BUILDING ? static_cast<CMVOrvaneProductionBuilding*>(o) : nullptr;
}

bool IsStockType(int32_t type)
{
    return type == 11 || type == 12 || type == 85;
}

// The nearest complete stock building, else the first building of types 5 to 9.
CMVOrvaneProductionBuilding* NearestStock(const CMVOrvaneHuman* v)
{
    return GetNearestStockBuildingOrFallback(HumanPathServices.Buildings, v->Position);
}

void ReleasePile(CMVOrvaneResourceInWorld* pile)
{
    if (!pile) {
        return;
    }
    if (HumanJobs.Stock) {
        ReleaseCityResourceInWorld(HumanJobs.Stock, pile);
    } else if (HumanJobs.ReleasePile) {
        HumanJobs.ReleasePile(pile);
    }
}

void DropAttached(CMVOrvaneHuman* v)
{
    v->AIAttachedObject = nullptr;
    v->AIAttachedObjectId = -1;
}

// The carried goods go back into the stock: the errand they were taken out for is gone.
void ReturnCarriedGoods(CMVOrvaneHuman* v)
{
    CMVOrvaneResourceInWorld* pile = v->AIAttachedObject;
    if (!pile) {
        return;
    }
    if (pile->Kind == KIND_RESOURCE_IN_WORLD) {
        if (HumanJobs.Stock && pile->Amount > 0) {
            HumanJobs.Stock->AddResource(pile->ResourceKind, (float)pile->Amount, STOCK_SOURCE_RETURNED);
        }
        pile->HumanWorkerAttached = nullptr;
        ReleasePile(pile);
    }
    DropAttached(v);
}

float StockWhole(int32_t sort)
{
    return HumanJobs.Stock ? (float)(int32_t)HumanJobs.Stock->GetResourceQuantity(sort) : 0.0f;
}

CMVOrvaneResourceInWorld* MakePile(int32_t sort, int32_t amount, const qeFloat3& at, int32_t code)
{
    if (!HumanJobs.Stock) {
        return nullptr;
    }
    return CreateCityResourceInWorld(HumanJobs.Stock, sort, amount, at, qeFloat3(0.0f, 0.0f, 0.0f), code);
}

// The walk found no way to the target: the villager asks to be joined to the roads and
// keeps its state.
void RequestPathConnection(CMVOrvaneHuman* v)
{
    {
        EngineMutexGuard lock(v->PathStatusLock);
        v->MovementPathStatus = PATH_DONE;
    }
    EngineMutexGuard lock(v->ForceFlagsLock);
    v->ResumeState = v->AINextState;
    v->NoPathConnection = 1;
}

CMVOrvaneCarriage* CarriageOf(QEActor* owner)
{
    if (!owner) {
        return nullptr;
    }
    if (owner->Kind == KIND_FARM) {
        return static_cast<CMVOrvaneFarm*>(owner)->Carriage;
    }
    if (owner->Kind == KIND_ORCHARD) {
        return static_cast<CMVOrvaneOrchard*>(owner)->Carriage;
    }
    return nullptr;
}

QEActor* HarvestOwner(const CMVOrvaneResourceInWorld* pile)
{
    return pile->OwnerBound && pile->Owner && CarriageOf(pile->Owner) ? pile->Owner : nullptr;
}

/*
================
UpdateTakeResource

The pile is picked up once the villager has bent down for it; a farm's or orchard's
harvest goes to its carriage, anything else to the nearest store.
================
*/
void UpdateTakeResource(CMVOrvaneHuman* v)
{
    QEActor* o = v->AIActionObject;
    if (!o || o->Kind != KIND_RESOURCE_IN_WORLD || o->RemovalFlag) {
        SetAIActionObject(v, nullptr, 0);
        v->SetIdle(422);
        v->ChooseIdleActivity();
        v->AddWorkerTool(-1);
        return;
    }
    if (v->AITimer < v->AIDuration) {
        return;
    }
    CMVOrvaneResourceInWorld* pile = static_cast<CMVOrvaneResourceInWorld*>(o);
    pile->HumanWorkerAttached = v;
    pile->WaitForHumanWorker = nullptr;
    if (QEActor* owner = HarvestOwner(pile)) {
        SetHumanJobState(v, EHMN_AIS_DeliverResourceToCarriage, 61);
        SetAIActionObject(v, nullptr, owner->Kind == KIND_FARM ? 104 : 105);
        v->SavedNextState = v->AINextState;
        v->AINextState = EHMN_AIS_None;
        v->AIDestination = CarriageOf(owner)->Position;
        v->AIAttachedObject = pile;
        v->AIAttachedObjectId = pile->ActorId;
        SetCarryTool(v, pile);
        return;
    }
    CMVOrvaneProductionBuilding* store = NearestStock(v);
    if (!store) {
        return;                                // tried again next frame
    }
    SetHumanJobState(v, EHMN_AIS_DeliverResourceToStock, 61);
    SetAIActionObject(v, nullptr, 104);
    SetAIActionObject(v, store, 105);
    v->SavedNextState = v->AINextState;
    v->AINextState = EHMN_AIS_None;
    v->AIDestination = store->Position;
    v->AIAttachedObject = pile;
    v->AIAttachedObjectId = pile->ActorId;
    v->ClearPath();
    SetCarryTool(v, pile);
    if (pile->ResourceKind == 0) {
        LogMessage(L"Error! Resource Coin 0");
    }
}

void UpdateDeliverToStock(CMVOrvaneHuman* v)
{
    if (!HumanOnBuilding(v, v->AIActionObject) && !HumanWithin(v, 2.0f)) {
        if (HumanWalk(v, 1.9f) == 2) {
            RequestPathConnection(v);
        }
        return;
    }
    v->AddWorkerTool(-1);
    if (CMVOrvaneResourceInWorld* pile = v->AIAttachedObject) {
        pile->HumanWorkerAttached = nullptr;
        if (HumanJobs.Stock) {
            HumanJobs.Stock->AddResource(pile->ResourceKind, (float)pile->Amount, STOCK_SOURCE_CARRIER);
        }
        ReleasePile(pile);
        DropAttached(v);
    }
    if (v->Profession == PROFESSION_WOODCUTTER) {
        if (AsBuilding(v->WorkBuilding)) {
            ReturnToWorkBuilding(v, 77, 50, 78);
            return;
        }
        SetAIActionObject(v, nullptr, 79);
        v->SetIdle(23);
    } else {
        SetAIActionObject(v, nullptr, 80);
        v->SetIdle(24);
    }
    v->WalkSpeed = 1.0f;
}

void UpdateDeliverToCarriage(CMVOrvaneHuman* v)
{
    CMVOrvaneResourceInWorld* pile = v->AIAttachedObject;
    if (!pile) {
        SetAIActionObject(v, nullptr, 0);
        v->SetIdle(24);
        v->WalkSpeed = 1.0f;
        return;
    }
    if (!HumanWithin(v, 1.3f)) {
        if (HumanWalk(v, 1.2f, false) == 2) {
            RequestPathConnection(v);
        }
        return;
    }
    v->AddWorkerTool(-1);
    pile->HumanWorkerAttached = nullptr;
    if (QEActor* owner = HarvestOwner(pile)) {
        LoadCarriageCargo(CarriageOf(owner), pile->ResourceKind, pile->Amount);
    }
    ReleasePile(pile);
    DropAttached(v);
    SetAIActionObject(v, nullptr, 80);
    v->SetIdle(24);
    v->WalkSpeed = 1.0f;
}

// The site gives the errand up: it orders the material again.
void CarrierGivesUp(QEActor* site, CMVOrvaneHuman* v)
{
    switch (site->Kind) {
    case KIND_PRODUCTION_BUILDING:
        RemovePreBuildCarrier(static_cast<CMVOrvaneProductionBuilding*>(site), v);
        break;
    case KIND_FARM:
        RemoveFarmCarrier(static_cast<CMVOrvaneFarm*>(site), v);
        break;
    case KIND_ORCHARD:
        RemoveCarrier(static_cast<CMVOrvaneOrchard*>(site), v);
        break;
    case KIND_ANIMAL_PEN:
        RemovePenCarrier(static_cast<CMVOrvaneAnimalPen*>(site), v);
        break;
    default:
        break;
    }
}

void UpdateTakeFromStock(CMVOrvaneHuman* v)
{
    QEActor* site = v->AIActionObject;
    // Without a site there is nothing to fetch for: the goods stay in the stock. A quantity
    // below 1 is no errand either: an empty pile would carry nothing, and a negative one
    // would put goods into the stock that never existed.
    if (!site || v->CarryQuantity < 1 || StockWhole(v->CarrySort) < (float)v->CarryQuantity) {
        if (site) {
            CarrierGivesUp(site, v);
        }
        SetAIActionObject(v, nullptr, 0);
        v->SetIdle(25);
        return;
    }
    CMVOrvaneResourceInWorld* pile = MakePile(v->CarrySort, v->CarryQuantity, v->Position, 1);
    HumanJobs.Stock->DecResource(v->CarrySort, (float)v->CarryQuantity);
    SetHumanJobState(v, EHMN_AIS_GoToWork, 51, true);
    v->SavedNextState = v->AINextState;
    v->AINextState = EHMN_AIS_DeliverResourceToConstructionSize;
    v->AIDestination = site->Position;
    v->AIAttachedObject = pile;
    v->AIAttachedObjectId = pile->ActorId;
    pile->HumanWorkerAttached = v;
    v->ClearPath();
    SetCarryTool(v, pile);
}

template <class List>
void RemoveFirst(List& list, CMVOrvaneHuman* v)
{
    for (uint32_t i = 0; i < list.ElementNum(); i++) {
        if (list[i] == v) {
            list.DeleteElement((int32_t)i);    // the last one takes its place
            return;
        }
    }
}

// A site pile of the sort, laid down where the site keeps its delivered materials.
template <class PileList>
void LaySitePile(PileList& piles, int32_t sort, int32_t amount, const qeFloat3& at, int32_t code)
{
    if (CMVOrvaneResourceInWorld* pile = MakePile(sort, amount, at, code)) {
        pile->LaidDown = 1;
        piles.Add(pile);
    }
}

void UpdateDeliverToSite(CMVOrvaneHuman* v)
{
    QEActor* site = v->AIActionObject;
    if (!site) {
        ReturnCarriedGoods(v);                 // the site went while the goods were on the way
        v->SetIdle(32);
        return;
    }
    const int32_t sort = v->CarrySort;
    const int32_t amount = v->CarryQuantity;
    int32_t unbindCode = 0, idleCode = 0;
    switch (site->Kind) {
    case KIND_PRODUCTION_BUILDING: {
        CMVOrvaneProductionBuilding* b = static_cast<CMVOrvaneProductionBuilding*>(site);
        if (GetDeliveredAmount(b, sort) == 0) {
            LaySitePile(b->BuildingResources, sort, amount, b->FootprintMax, 3);
        }
        AddDeliveredAmount(b, sort, amount);
        RemoveFirst(b->PreBuildCarriers, v);
        unbindCode = 85;
        idleCode = 28;
        break;
    }
    case KIND_FARM: {
        CMVOrvaneFarm* f = static_cast<CMVOrvaneFarm*>(site);
        if (GetDeliveredAmount(f, sort) == 0) {
            LaySitePile(f->SitePiles, sort, amount, f->InnerCornerMax, 4);
        }
        AddDeliveredAmount(f, sort, amount);
        RemoveFirst(f->Carriers, v);
        unbindCode = 86;
        idleCode = 29;
        break;
    }
    case KIND_ORCHARD: {
        CMVOrvaneOrchard* o = static_cast<CMVOrvaneOrchard*>(site);
        if (FieldDeliveredAmount(o, sort) == 0) {
            LaySitePile(o->SitePiles, sort, amount, o->InnerMax, 4);
        }
        AddDeliveredResource(o, sort, amount);
        RemoveFirst(o->Carriers, v);
        unbindCode = 87;
        idleCode = 30;
        break;
    }
    case KIND_ANIMAL_PEN: {
        CMVOrvaneAnimalPen* p = static_cast<CMVOrvaneAnimalPen*>(site);
        if (CMVOrvaneAnimalPen::GetDeliveredAmount(p, sort) == 0) {
            LaySitePile(p->SitePiles, sort, amount, p->InnerCornerMax, 4);
        }
        CMVOrvaneAnimalPen::AddDeliveredAmount(p, sort, amount);
        RemoveFirst(p->Carriers, v);
        unbindCode = 88;
        idleCode = 31;
        break;
    }
    default:
        return;
    }
    if (CMVOrvaneResourceInWorld* pile = v->AIAttachedObject) {
        pile->HumanWorkerAttached = nullptr;
        ReleasePile(pile);
        DropAttached(v);
    }
    v->AddWorkerTool(-1);
    SetAIActionObject(v, nullptr, unbindCode);
    v->SetIdle(idleCode);
}

bool LineIsValid(const CMVOrvaneProductionBuilding* b)
{
    return b->Template && b->ProductionLine >= 0 && (uint32_t)b->ProductionLine < b->Template->ProductionLines.ElementNum();
}

// The input the workshop lacks most: the request not being fetched, with stock to take
// from, whose share already held is lowest (below all of it; the first of equals).
UpkeepEntry* NeediestRequest(const CMVOrvaneProductionBuilding* b)
{
    UpkeepEntry* best = nullptr;
    if (!LineIsValid(b)) {
        return nullptr;
    }
    float limit = 1.0f;
    for (uint32_t i = 0; i < b->UpkeepEntries.ElementNum(); i++) {
        UpkeepEntry* e = b->UpkeepEntries[i];
        if (e->Satisfied || e->RequestQuantity <= 0 || StockWhole(e->Resource) < 1.0f) {
            continue;
        }
        const float ratio = GetInventoryQuantity(&b->Inventory, e->Resource) / (float)e->RequestQuantity;
        if (ratio < limit) {
            limit = ratio;
            best = e;
        }
    }
    return best;
}

void UpdateTakeFromStockForWorkPlace(CMVOrvaneHuman* v)
{
    CMVOrvaneProductionBuilding* b = AsBuilding(v->AIActionObject);
    if (!b) {
        SetAIActionObject(v, nullptr, 84);
        GiveUpJob(v, 42);
        return;
    }
    UpkeepEntry* request = NeediestRequest(b);
    if (!request) {
        SetAIActionObject(v, nullptr, 0);
        v->SetIdle(26);
        return;
    }
    const float stock = StockWhole(request->Resource);
    const int32_t q = (int32_t)(stock < (float)request->RequestQuantity ? stock : (float)request->RequestQuantity);
    if (q < 1) {
        SetAIActionObject(v, nullptr, 83);
        v->SetIdle(27);
        return;
    }
    v->CarrySort = request->Resource;
    v->CarryQuantity = q;
    CMVOrvaneResourceInWorld* pile = MakePile(request->Resource, q, v->Position, 2);
    HumanJobs.Stock->DecResource(request->Resource, (float)q);
    SetHumanJobState(v, EHMN_AIS_GoToWork, 52, true);
    v->SavedNextState = v->AINextState;
    v->AINextState = EHMN_AIS_DeliverResourceToWorkPlace;
    v->AIDestination = b->Position;
    v->AIAttachedObject = pile;
    v->AIAttachedObjectId = pile->ActorId;
    pile->HumanWorkerAttached = v;
    request->Satisfied = 1;                    // being fetched
    v->ClearPath();
    SetCarryTool(v, pile);
}

// The other villager nearest to this one sent to take the building's output.
CMVOrvaneHuman* NearestOutputTaker(const CMVOrvaneHuman* v, const CMVOrvaneProductionBuilding* b)
{
    CMVOrvaneHuman* best = nullptr;
    float bestDistance = 10000.0f;
    for (uint32_t i = 0; HumanJobs.Villagers && i < HumanJobs.Villagers->ElementNum(); i++) {
        CMVOrvaneHuman* other = (*HumanJobs.Villagers)[i];
        if (!other || other == v || other->RemovalFlag || other->AIActionObject != b ||
            other->AINextState != EHMN_AIS_TakeResourceFromWorkPlace) {
            continue;
        }
        const float d = DistanceFloat3(other->Position, v->Position);
        if (d < bestDistance) {
            bestDistance = d;
            best = other;
        }
    }
    return best;
}

/*
================
UpdateDeliverToWorkPlace

The goods go into the workshop's input. A workshop with output waiting keeps the carrier
to take it away; when enough takers are on their way already, the nearest of them is let
go and this one, who stands at the door, takes over.
================
*/
void UpdateDeliverToWorkPlace(CMVOrvaneHuman* v)
{
    CMVOrvaneProductionBuilding* b = AsBuilding(v->AIActionObject);
    if (!b) {
        b = AsBuilding(v->WorkBuilding);
    }
    v->AddWorkerTool(-1);
    if (!b) {
        ReturnCarriedGoods(v);                 // no workshop to take them: back into the stock
        SetAIActionObject(v, nullptr, 0);
        v->SetIdle(33);
        return;
    }
    AddItemToInventory(&b->Inventory, v->CarrySort, (float)v->CarryQuantity);
    b->PanelDirty = 1;                         // its inventory changed
    if (CMVOrvaneResourceInWorld* pile = v->AIAttachedObject) {
        pile->HumanWorkerAttached = nullptr;
        ReleasePile(pile);
        DropAttached(v);
    }
    SetAIActionObject(v, nullptr, 0);
    v->SetIdle(33);
    if (!b->HasOutput) {
        return;
    }
    int32_t n = CountInventoryItemsAtLeastOne(&b->ExportInventory);
    if (b->OutgoingCarriers >= n) {
        CMVOrvaneHuman* other = NearestOutputTaker(v, b);
        b->OutgoingCarriers--;
        if (other) {
            SetAIActionObject(other, nullptr, 90);
            other->SetIdle(133);
        }
        n = CountInventoryItemsAtLeastOne(&b->ExportInventory);
    }
    if (b->OutgoingCarriers < n) {
        b->OutgoingCarriers++;
        SetHumanJobState(v, EHMN_AIS_GoToWork, 53);
        SetAIActionObject(v, b, 91);
        v->SavedNextState = v->AINextState;
        v->AINextState = EHMN_AIS_TakeResourceFromWorkPlace;
        v->AIDestination = b->Position;
        PlayHumanClip(v, L"Walk1");
        v->ClearPath();
    }
}

void UpdateTakeFromWorkPlace(CMVOrvaneHuman* v)
{
    CMVOrvaneProductionBuilding* b = AsBuilding(v->AIActionObject);
    if (!b) {
        SetAIActionObject(v, nullptr, 107);
        v->SetIdle(39);
        return;
    }
    if (v->AITimer < v->AIDuration || b->TakeOutPause > 0.0f) {
        return;
    }
    Inventory& output = b->ExportInventory;
    if (CountInventoryItemsAtLeastOne(&output) == 0) {
        SetAIActionObject(v, nullptr, 107);
        v->SetIdle(39);
        b->HasOutput = 0;
        return;
    }
    InventoryItem* choice = nullptr;
    float chosen = 0.0f;
    for (uint32_t i = 0; i < output.ElementNum(); i++) {
        if (output[i]->Quantity > (float)(int32_t)chosen) {
            choice = output[i];
            chosen = choice->Quantity;
        }
    }
    if (!choice) {
        return;
    }
    int32_t sort = choice->Resource;
    float amount = choice->Quantity;
    const int32_t sorts = HumanJobs.Stock ? HumanJobs.Stock->KindCount : 0;
    if (sort < 1 || sort >= sorts) {
        LogMessage(L"Error! EHMN_AIS_TakeResourceFromWorkPlace ItemSort:%d Q:%0.2f", sort, amount);
        // The entry names no good of the stock: it goes, or every take would meet it again.
        RemoveItemFromInventory(&output, sort, amount);
        sort = 1;
        amount = 1.0f;
    } else if (amount < 1.0f) {
        return;
    }
    const int32_t whole = (int32_t)amount;
    b->OutgoingCarriers--;
    CMVOrvaneResourceInWorld* pile = MakePile(sort, whole, v->Position, 6);
    if (pile) {
        pile->HumanWorkerAttached = v;
    }
    RemoveItemFromInventory(&output, sort, (float)whole);
    b->TakeOutPause = 1.5f;
    b->PanelDirty = 1;
    if (CountInventoryItemsAtLeastOne(&output) == 0) {
        b->HasOutput = 0;
    }
    SetAIActionObject(v, nullptr, 0);
    CMVOrvaneProductionBuilding* store = NearestStock(v);
    if (!store || !pile) {
        // No building to carry to: the goods go straight into the stock.
        if (pile) {
            HumanJobs.Stock->AddResource(sort, (float)whole, STOCK_SOURCE_CARRIER);
            pile->HumanWorkerAttached = nullptr;
            ReleasePile(pile);
        }
        v->SetIdle(24);
        return;
    }
    if (IsStockType(store->BuildingType) && store->BuildingState == BUILDING_STATE_COMPLETE) {
        SetHumanJobState(v, EHMN_AIS_DeliverResourceToStock, 62);
        SetAIActionObject(v, store, 109);
        if (sort == 0) {
            LogMessage(L"Error! Resource Coin 1");
        }
    } else {
        v->AILastState = v->AIState;
        v->AIState = EHMN_AIS_DeliverResourceToStock;
        v->LastStateCallerCode = 63;
        v->AIActionObject = store;
        v->AIActionObjectId = store->ActorId;
        if (sort == 0) {
            LogMessage(L"Error! Resource Coin 2");
        }
    }
    v->SavedNextState = v->AINextState;
    v->AINextState = EHMN_AIS_None;
    v->AIDestination = store->Position;
    v->AIAttachedObject = pile;
    v->AIAttachedObjectId = pile->ActorId;
    v->ClearPath();
    SetCarryTool(v, pile);
}

// A column of the resource's row; empty (after the base table's own line) when missing.
const wChar* ResourceText(int32_t sort, int32_t column)
{
    const wChar* text = GetFieldString(RESOURCE_TABLE, column, sort);
    return text ? text : L"";
}

} // namespace

/*
================
SetCarryTool

What the villager holds shows what it carries: each resource names a tool and a clip for
adults, and the gathered fruits one more pair for children and the young.
================
*/
bool SetCarryTool(CMVOrvaneHuman* v, CMVOrvaneResourceInWorld* pile)
{
    // A town without these fruits in its resources is no fault: they are looked up quietly.
    static const int32_t gathered[4] = {
        GetFieldIdByColumn(RESOURCE_TABLE, 1, L"Strawberry"), GetFieldIdByColumn(RESOURCE_TABLE, 1, L"Blackberry"),
        GetFieldIdByColumn(RESOURCE_TABLE, 1, L"Roots"), GetFieldIdByColumn(RESOURCE_TABLE, 1, L"Mushrooms")
    };
    if (!pile) {
        return false;
    }
    const int32_t sort = pile->ResourceKind;
    bool fruit = false;
    for (int32_t row : gathered) {
        fruit = fruit || (row >= 0 && row == sort);
    }
    const bool young = fruit && v->Age < 144;
    const wChar* toolName = ResourceText(sort, young ? 16 : 15);
    const wChar* clip = ResourceText(sort, young ? 14 : 13);
    // "-" marks a resource that names no tool.
    const bool named = toolName[0] && wcscmp(toolName, L"-") != 0;
    const int32_t tool = named ? GetFieldId(TOOL_TABLE, toolName) : -1;
    if (!fruit && tool == -1) {
        return v->PlayAnimation(L"Walk1", 0.2f);
    }
    v->AddWorkerTool(tool);
    HideResourceInWorld(pile);
    return v->PlayAnimation(clip, 0.2f);
}

void UpdateHumanCarrying(CMVOrvaneHuman* v)
{
    switch (v->AIState) {
    case EHMN_AIS_TakeResource:
        UpdateTakeResource(v);
        break;
    case EHMN_AIS_DeliverResourceToStock:
        UpdateDeliverToStock(v);
        break;
    case EHMN_AIS_DeliverResourceToCarriage:
        UpdateDeliverToCarriage(v);
        break;
    case EHMN_AIS_TakeResourceFromStock:
        UpdateTakeFromStock(v);
        break;
    case EHMN_AIS_DeliverResourceToConstructionSize:
        UpdateDeliverToSite(v);
        break;
    case EHMN_AIS_TakeResourceFromStockForWorkPlace:
        UpdateTakeFromStockForWorkPlace(v);
        break;
    case EHMN_AIS_DeliverResourceToWorkPlace:
        UpdateDeliverToWorkPlace(v);
        break;
    case EHMN_AIS_TakeResourceFromWorkPlace:
        UpdateTakeFromWorkPlace(v);
        break;
    default:
        break;
    }
}
