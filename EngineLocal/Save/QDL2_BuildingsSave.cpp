// Save block "Buildg": every building of the city in list order, then the city values
// kept with them (the house-decay period, the profession head counts, the influenza
// level, the class and population statistics).
//
//   tag            16 bytes   "Buildg", UTF-16, zero-padded
//   count          int32
//   per building   type key (32 UTF-16 units), position, rotation, level, variant (92+),
//                  a wall's end and direction, state, the 76 state values in four runs,
//                  the later fields by version (see ReadBuildingRecord), its id, its
//                  lists (upgrades, build items, villagers, trees, stones, piles by id,
//                  the two inventories, exports, links, bonuses), trade, wall, decay,
//                  fire and winter values
//   city values    see ReadCityValues
//
// A building is made anew by the creation (its template, model and lists come from the
// current data) and then given its saved values. The reader checks every count against
// the bytes left; a damaged block takes out again the buildings it made and leaves the
// city values as they were.

#include "QDL2_BuildingsSave.h"
#include "QDL2_CityDaySteps.h"
#include "QE_Assembly.h"
#include "Morvane_BuildingFinders.h"
#include "Morvane_Fences.h"
#include "QDL2_GameGlobal.h"
#include "Morvane_BuildingTemplates.h"
#include "Morvane_BuildingTick.h"
#include "QDL2_BuildingServices.h"
#include "Morvane_CityStorage.h"
#include "Morvane_OrvaneProductionBuilding.h"
#include "QE_BaseTable.h"
#include "QE_ByteCursor.h"
#include "QE_FileIO.h"
#include "QE_Log.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

namespace {

const int32_t BUILDING_TAG_UNITS  = 8;
const int32_t BUILDING_KEY_UNITS  = 32;
const int32_t STATE_VALUES        = 76;
const int32_t HEAD_COUNTS         = 64;
const int32_t CLASS_MONTH_BYTES   = 56;
const int32_t WALL_CATEGORY       = 5;

// One 32-bit value of the state run: a field of four bytes, or one or two byte flags in
// its low bytes.
struct StateSlot {
    uint8_t* First;
    uint8_t* Second;                           // the second flag, or null
    int32_t  Bytes;                            // 4, or 1 for flags
};

// The 76 values that follow the state, in the building's field order, with the workers'
// values at the places the save format gives them: 27 the workers wanted, 28 the
// distribution's share, 60 the most workers. The pupils have no place of their own: the
// first social impact pass of a load counts them again.
// The slots of one building, held in place: a record's packing or unpacking allocates
// nothing. A slot past the 76 values (the service buildings' count) is neither written
// nor read, and is not kept.
struct StateSlotList {
    StateSlot Slots[STATE_VALUES];
    size_t    Count = 0;
    void push_back(const StateSlot& slot)
    {
        if (Count < (size_t)STATE_VALUES) {
            Slots[Count++] = slot;
        }
    }
    size_t size() const { return Count; }
    const StateSlot& operator[](size_t i) const { return Slots[i]; }
};

StateSlotList StateSlots(CMVOrvaneProductionBuilding* b)
{
    StateSlotList s;
    auto word = [&s](void* field) { s.push_back({ static_cast<uint8_t*>(field), nullptr, 4 }); };
    auto words = [&word](void* field, int n) {
        for (int i = 0; i < n; i++) {
            word(static_cast<uint8_t*>(field) + 4 * i);
        }
    };
    auto flags = [&s](uint8_t* a, uint8_t* second) { s.push_back({ a, second, 1 }); };
    word(&b->StageTimer);
    word(&b->Efficiency);
    word(&b->ProductionLine);
    word(&b->BuildersNeeded);
    words(&b->FootprintMin, 3);
    words(&b->FootprintMax, 3);
    word(&b->BuildProgress);
    flags(&b->Paused, &b->Priority);
    word(&b->MaxInmates);                      // value 12
    word(&b->InmateTaxes);
    words(b->InmateSentiments, 10);
    word(&b->InmateHappiness);
    flags(&b->InmatesChanged, &b->PanelDirty); // value 25: the two house flags
    word(&b->WorkerDays);
    word(&b->WantedWorkers);                   // value 27
    word(&b->AssignedWorkers);                 // value 28
    word(&b->OutgoingCarriers);
    flags(&b->ProductionRefreshed, nullptr);
    word(&b->IncomingCarriers);
    word(&b->RefreshCount);
    word(&b->WorkerSlotsBonus);
    word(&b->UpkeepBonus);
    word(&b->InventorySpaceBonus);
    word(&b->ProductionBonus);
    word(&b->PlantingBonus);
    word(&b->WinterProductionBonus);
    word(&b->LeatherProductionBonus);
    word(&b->VenisonProductionBonus);
    word(&b->HerbsGatheringBonus);
    word(&b->ToolsUpkeepBonus);
    word(&b->RiverProductionBonus);
    word(&b->GoldPerHouseBonus);
    word(&b->IdleDays);
    word(&b->InsulationUpkeepBonusFactor);
    flags(&b->ProductionRunning, nullptr);
    word(&b->ProductionStatus);
    word(&b->NeighbourBonus);
    word(&b->NeighbourBonus29);
    word(&b->NeighbourBonus30);
    word(&b->NeighbourBonus32);
    word(&b->NeighbourBonus31);
    word(&b->NeighbourBonus33);
    word(&b->NeighbourBonus34);
    word(&b->HouseTaxes);
    word(&b->TaxRemainder);
    flags(&b->HasOutput, nullptr);             // value 58
    word(&b->ServiceValues[0]);
    word(&b->MaxWorkers);                      // value 60
    words(b->ServiceValues + 1, 14);
    word(&b->ServiceBuildingsCount);
    return s;
}

void PackState(CMVOrvaneProductionBuilding* b, uint8_t out[STATE_VALUES * 4])
{
    memset(out, 0, STATE_VALUES * 4);
    const StateSlotList slots = StateSlots(b);
    for (size_t i = 0; i < slots.size() && i < (size_t)STATE_VALUES; i++) {
        if (slots[i].Bytes == 4) {
            memcpy(out + 4 * i, slots[i].First, 4);
        } else {
            out[4 * i] = *slots[i].First;
            out[4 * i + 1] = slots[i].Second ? *slots[i].Second : 0;
        }
    }
}

// Values first .. first + count - 1 of the run, from bytes read.
void UnpackState(CMVOrvaneProductionBuilding* b, const uint8_t* in, int32_t first, int32_t count)
{
    const StateSlotList slots = StateSlots(b);
    for (int32_t i = first; i < first + count && i < (int32_t)slots.size(); i++) {
        const uint8_t* v = in + 4 * (i - first);
        if (slots[(size_t)i].Bytes == 4) {
            memcpy(slots[(size_t)i].First, v, 4);
        } else {
            *slots[(size_t)i].First = v[0];
            if (slots[(size_t)i].Second) {
                *slots[(size_t)i].Second = v[1];
            }
        }
    }
}

// A trade slot's target is a stock amount and is saved as a whole number: the nearest one,
// kept within the range of the field (a target that is no number saves as 0).
int32_t SlotTargetForSave(float target)
{
    if (std::isnan(target)) {
        return 0;
    }
    if (target >= 2147483648.0f) {
        return INT32_MAX;
    }
    if (target < -2147483648.0f) {
        return INT32_MIN;
    }
    return (int32_t)lroundf(target);
}

int32_t IdOf(const QEActor* actor)
{
    return actor ? actor->ActorId : -1;
}

// The block's bytes in one buffer, with the lists of a building record.
struct BlockWriter : QE_ByteWriter {
    void Vector(const qeFloat3& v) { Put(&v, 12); }
    template <typename List>
    void Ids(const List& list)
    {
        Int((int32_t)list.ElementNum());
        for (uint32_t i = 0; i < list.ElementNum(); i++) {
            Int(IdOf(reinterpret_cast<const QEActor*>(list[i])));
        }
    }
    void Values(const CContainer<int32_t>& list)
    {
        Int((int32_t)list.ElementNum());
        for (uint32_t i = 0; i < list.ElementNum(); i++) {
            Int(*list[i]);
        }
    }
    void Inventory(const CContainer<InventoryItem>& list) { WriteInventory(&list, &Bytes); }
    void Links(const CContainer<BuildingLink>& list)
    {
        Int((int32_t)list.ElementNum());
        for (uint32_t i = 0; i < list.ElementNum(); i++) {
            Int(IdOf(list[i]->Other));
            Int(list[i]->BonusKind);
            Float(list[i]->Value);
        }
    }
};

void WriteBuildingRecord(BlockWriter& w, CMVOrvaneProductionBuilding* b, const CMVOrvanePlayer* city)
{
    wChar key[BUILDING_KEY_UNITS] = {};
    const wChar* name = QueryFieldString(BUILDING_KIND_TABLE, b->BuildingType, 1);
    for (int32_t i = 0; name && name[i] && i < BUILDING_KEY_UNITS - 1; i++) {
        key[i] = name[i];
    }
    w.Put(key, sizeof(key));
    w.Vector(b->Position);
    w.Vector(b->Rotation);
    w.Int(b->CurrentStage);
    w.Int(b->Variant);
    if (b->HasFence) {
        w.Vector(b->FenceEnd);
        w.Vector(b->FenceDirection);
    }
    w.Int(b->BuildingState);
    uint8_t state[STATE_VALUES * 4];
    PackState(b, state);
    w.Put(state, 51 * 4);
    w.Put(state + 51 * 4, 7 * 4);
    w.Int(b->ForesterMode);
    w.Int(b->SavedValue);
    w.Byte(b->TempEffectActive);
    w.Float(b->TempEffectMonthsLeft);
    w.Float(b->TempEffectFactor);
    w.Byte(b->FootprintMarked);
    w.Int(b->EffectBase);
    w.Float(b->EffectBonus);
    w.Put(state + 58 * 4, 3 * 4);
    w.Int(b->TradeCargo);
    w.Float(b->TradeCargoBonus);
    w.Float(b->ShipTravelDays);
    w.Float(b->ShipDaysElapsed);
    w.Int(b->ShipUnderway);
    w.Int(b->TreesCutThisMonth);
    w.Int(b->TreesCutLastMonth);
    w.Float(b->ShipTimeBonus);
    w.Int(b->BarracksValue);
    w.Int(b->SoldierMax);
    w.Int(b->SoldierCount);
    w.Int(b->DaysSinceSoldier);
    w.Int(b->SoldierInterval);
    w.Int(b->Volunteers);
    w.Int((int32_t)b->ShipCargo.ElementNum());
    for (uint32_t i = 0; i < b->ShipCargo.ElementNum(); i++) {
        w.Int(b->ShipCargo[i]->Resource);
        w.Int(b->ShipCargo[i]->Amount);
    }
    w.Put(state + 61 * 4, 15 * 4);
    w.Int(city->LeftHomeThisMonth);
    w.Int(b->ActorId);
    w.Values(b->UpgradeLevels);
    w.Int((int32_t)b->BuildingItems.ElementNum());
    for (uint32_t i = 0; i < b->BuildingItems.ElementNum(); i++) {
        const BuildingItem* item = b->BuildingItems[i];
        w.Int(item->ResourceKind);
        w.Int(item->Required);
        w.Float(item->Factor);
        w.Int(item->Delivered);
        w.Int(IdOf(reinterpret_cast<const QEActor*>(item->Carrier)));
    }
    w.Ids(b->HumanBuilderAttached);
    w.Ids(b->PreBuildCarriers);
    w.Ids(b->Workers);
    w.Ids(b->Inmates);
    w.Ids(b->TreesNeadToCutBeforeBuild);
    w.Ids(b->StonesNeadToCutBeforeBuild);
    w.Ids(b->BuildingResources);
    w.Inventory(b->Inventory);
    w.Inventory(b->ExportInventory);
    w.Int(b->ExportResourceSortList.Size);
    for (int32_t i = 0; i < b->ExportResourceSortList.Size; i++) {
        w.Int(b->ExportResourceSortList.Data[i]);
    }
    w.Links(b->NeighbourLinks);
    w.Links(b->FarmLinks);
    w.Links(b->OrchardLinks);
    w.Values(b->UnlockedProductionLines);
    w.Byte(b->FireAssembly ? 1 : 0);
    const TradeDeal& deal = b->TradeDeals;
    w.Float(deal.DealQuantity);
    w.Byte(deal.DealEnabled);
    w.Int(deal.DealDays);
    w.Int(deal.DealInterval);
    w.Float(deal.DealQuantityBonus);
    w.Int((int32_t)deal.DealSlots.ElementNum());
    for (uint32_t i = 0; i < deal.DealSlots.ElementNum(); i++) {
        w.Int(deal.DealSlots[i]->Mode);
        w.Int(deal.DealSlots[i]->Resource);
        w.Int(SlotTargetForSave(deal.DealSlots[i]->Target));
    }
    if (b->HasFence) {
        w.Int(b->Fence ? b->Fence->BuiltCount : 0);
        w.Int(b->Fence ? b->Fence->TemplateIndex : -1);
        const uint32_t segments = b->Fence ? b->Fence->Segments.ElementNum() : 0;
        for (uint32_t i = 0; i < segments; i++) {
            w.Int(b->Fence->Segments[i]->TileType);
            w.Vector(b->Fence->Segments[i]->Position);
        }
    }
    w.Byte(b->Ageing);
    if (b->Ageing) {
        w.Int(b->AgeMonths);
        w.Int(b->CollapseAfterMonths);
        w.Int(b->CollapseMonths);
        w.Int(b->CollapseLength);
        w.Byte(b->Collapsing);
    }
    w.Byte(b->Burnt);
    w.Int(b->BurntMonths);
    w.Byte(b->WinterLooks);
}

// Reads a count whose records are at least `least` bytes each; a count that cannot fit
// in the bytes left is refused with its line.
bool ReadCount(QE_ByteCursor& in, int32_t* count, int64_t least, const wChar* what)
{
    if (!in.Count(count, least)) {
        LogMessage(L"Error! LoadBuildingsFromSaveFileBin: %d %s for %d bytes left", *count, what, (int)in.BytesLeft());
        return false;
    }
    return true;
}

bool ReadIds(QE_ByteCursor& in, ActorIdList& ids, const wChar* what)
{
    int32_t count = 0;
    if (!ReadCount(in, &count, 4, what)) {
        return false;
    }
    for (int32_t i = 0; i < count; i++) {
        int32_t id = -1;
        if (!in.Value(&id)) {
            return false;
        }
        ids.AddValue(id);
    }
    return true;
}

bool ReadLinks(QE_ByteCursor& in, CContainer<BuildingLink>& list)
{
    int32_t count = 0;
    if (!ReadCount(in, &count, 12, L"links")) {
        return false;
    }
    for (int32_t i = 0; i < count; i++) {
        BuildingLink* link = list.AddNew();
        link->BonusKind = -1;
        if (!in.Value(&link->OtherId) || !in.Value(&link->BonusKind) || !in.Value(&link->Value)) {
            return false;
        }
    }
    return true;
}

bool ReadValues(QE_ByteCursor& in, CContainer<int32_t>& list, const wChar* what)
{
    int32_t count = 0;
    if (!ReadCount(in, &count, 4, what)) {
        return false;
    }
    for (int32_t i = 0; i < count; i++) {
        int32_t v = 0;
        if (!in.Value(&v)) {
            return false;
        }
        list.AddValue(v);
    }
    return true;
}

bool Finite(const qeFloat3& v)
{
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

/*
================
ReadBuildingRecord

One building: the head that the creation needs, the creation, then the saved values over
what it set. *made is the building (null when its type key names no row: then the record
is read to its end and the building dropped).
================
*/
bool ReadBuildingRecord(QE_ByteCursor& in, int32_t v, CMVOrvanePlayer* city,
                        CContainer<CMVOrvaneProductionBuilding>* list, CMVOrvaneProductionBuilding** made)
{
    *made = nullptr;
    wChar key[BUILDING_KEY_UNITS + 1] = {};
    qeFloat3 position, angles, end, direction;
    int32_t level = 0, variant = 0, state = 0;
    if (!in.Read(key, BUILDING_KEY_UNITS * 2) || !in.Read(&position, 12) || !in.Read(&angles, 12) ||
        !in.Value(&level) || (v >= 92 && !in.Value(&variant))) {
        return false;
    }
    key[BUILDING_KEY_UNITS - 1] = 0;
    if (!Finite(position) || !Finite(angles)) {
        LogMessage(L"Error! LoadBuildingsFromSaveFileBin <%s> stands at no place", key);
        return false;
    }
    const int32_t type = GetFieldId(BUILDING_KIND_TABLE, key);
    bool wall = false;
    if (type >= 0) {
        wall = QueryFieldInt(BUILDING_KIND_TABLE, type, 10) == WALL_CATEGORY;
    } else {
        LogMessage(L"Error! QueryFieldInt(Wrong Base Link):%s-%d-%d\n", L"Buildings", type, 10);
    }
    if (wall && v >= 126 && (!in.Read(&end, 12) || !in.Read(&direction, 12))) {
        return false;
    }
    if (!in.Value(&state)) {
        return false;
    }
    qeMatrix rotation;
    MatrixRotationRollPitchYaw(rotation, angles.x, angles.y, angles.z);
    // A building of no known type would index the tables by -1 wherever it goes: its
    // record is read into a scratch building and dropped. Only such a record makes one (a
    // building's many lists cost their making and freeing).
    std::unique_ptr<CMVOrvaneProductionBuilding> scratch;
    CMVOrvaneProductionBuilding* b = nullptr;
    if (type >= 0) {
        b = AddLoadedProductionBuilding(list, type, position, rotation, level, end, direction, variant, state);
        *made = b;
        b->Rotation = angles;                  // the saved angles, not the ones the matrix gives back
    } else {
        scratch = std::make_unique<CMVOrvaneProductionBuilding>();
        b = scratch.get();
    }
    if (v < 61) {
        b->UnlockedProductionLines.AddValue(0);
        if (type == 15) {
            b->UnlockedProductionLines.AddValue(1);
        }
    }
    if (v < 71 && type == 27) {
        b->UnlockedProductionLines.AddValue(1);
    }
    uint8_t run[STATE_VALUES * 4];
    const int32_t first = v >= 35 ? 51 : (v >= 10 ? 46 : 34);
    if (!in.Read(run, first * 4)) return false;
    UnpackState(b, run, 0, first);
    if (v >= 56) {
        if (!in.Read(run, 7 * 4)) return false;
        UnpackState(b, run, 51, 7);
    }
    if (v >= 70 && !in.Value(&b->ForesterMode)) return false;
    if (v >= 106 && !in.Value(&b->SavedValue)) return false;
    if (v >= 101 && (!in.Value(&b->TempEffectActive) || !in.Value(&b->TempEffectMonthsLeft) ||
                     !in.Value(&b->TempEffectFactor))) return false;
    if (v >= 94 && !in.Value(&b->FootprintMarked)) return false;
    if (v < 94 && (type == 39 || type == 76)) {
        b->FootprintMarked = 1;                // their stage holes were in the tiles before the flag was saved
    }
    if (v >= 79 && (!in.Value(&b->EffectBase) || !in.Value(&b->EffectBonus))) return false;
    if (v >= 14) {
        if (!in.Read(run, 3 * 4)) return false;
        UnpackState(b, run, 58, 3);
    }
    if (v >= 17) {
        if (!in.Value(&b->TradeCargo) || !in.Value(&b->TradeCargoBonus) || !in.Value(&b->ShipTravelDays) ||
            !in.Value(&b->ShipDaysElapsed) || !in.Value(&b->ShipUnderway)) return false;
        if (v >= 42 && (!in.Value(&b->TreesCutThisMonth) || !in.Value(&b->TreesCutLastMonth))) return false;
        if (v >= 85 && !in.Value(&b->ShipTimeBonus)) return false;
        if (v >= 143 && (!in.Value(&b->BarracksValue) || !in.Value(&b->SoldierMax) || !in.Value(&b->SoldierCount))) return false;
        if (v >= 144 && (!in.Value(&b->DaysSinceSoldier) || !in.Value(&b->SoldierInterval))) return false;
        if (v >= 145 && !in.Value(&b->Volunteers)) return false;
        int32_t cargo = 0;
        if (!ReadCount(in, &cargo, 8, L"cargo entries")) return false;
        for (int32_t i = 0; i < cargo; i++) {
            ShipCargoEntry* entry = b->ShipCargo.AddNew();
            entry->Resource = -1;
            if (!in.Value(&entry->Resource) || !in.Value(&entry->Amount)) return false;
        }
    }
    if (v >= 64) {
        if (!in.Read(run, 15 * 4)) return false;
        UnpackState(b, run, 61, 15);
    }
    if (v >= 90 && !in.Value(&city->LeftHomeThisMonth)) return false;
    int32_t id = -1;
    if (!in.Value(&id)) return false;
    b->ActorId = id;
    int32_t upgrades = 0;
    if (!ReadCount(in, &upgrades, 4, L"upgrade states")) return false;
    for (int32_t i = 0; i < upgrades; i++) {
        int32_t value = 0;
        if (!in.Value(&value)) return false;
        if (value < 0) {
            // A level counts the steps bought: below 0 it would index before the levels.
            LogMessage(L"Error! LoadBuildings upgrade %d of building %d has level %d; read as 0", i, id, value);
            value = 0;
        }
        if ((uint32_t)i < b->UpgradeLevels.ElementNum()) {
            *b->UpgradeLevels[(uint32_t)i] = value;   // values beyond the building's upgrades are dropped
        }
    }
    if (v < 85 && b->UpgradeLevels.ElementNum() >= 3) {
        // Before the ship's speed was saved it came from the third upgrade alone, so an old
        // harbour or trading post gets back the speed its upgrade bought.
        const int32_t third = *b->UpgradeLevels[2];
        if (type == 10 && (third == 1 || third == 2)) {
            b->ShipTimeBonus = third == 1 ? -0.15f : -0.30f;
        } else if (type == 73 && (third == 1 || third == 2)) {
            b->ShipTimeBonus = third == 1 ? -0.10f : -0.20f;
        }
    }
    int32_t items = 0;
    if (!ReadCount(in, &items, 20, L"build items")) return false;
    b->BuildingItems.DeleteAllPointers();
    for (int32_t i = 0; i < items; i++) {
        BuildingItem* item = b->BuildingItems.AddNew();
        if (!in.Value(&item->ResourceKind) || !in.Value(&item->Required) || !in.Value(&item->Factor) ||
            !in.Value(&item->Delivered) || !in.Value(&item->CarrierId)) return false;
    }
    if (!ReadIds(in, b->HumanBuilderAttachedIds, L"builders") || !ReadIds(in, b->PreBuildCarrierIds, L"carriers") ||
        !ReadIds(in, b->WorkerIds, L"workers")) return false;
    if (v >= 20 && !ReadIds(in, b->InmateIds, L"inmates")) return false;
    if (!ReadIds(in, b->TreeIds, L"trees") || !ReadIds(in, b->StoneIds, L"stones") ||
        !ReadIds(in, b->BuildingResourceIds, L"piles")) return false;
    const int32_t kinds = GameGlobal.Player.Resources.KindCount;
    if (!LoadInventoryFromBin(&b->Inventory, &in) || !LoadInventoryFromBin(&b->ExportInventory, &in)) return false;
    int32_t exports = 0;
    if (!ReadCount(in, &exports, 4, L"export kinds")) return false;
    b->ExportResourceSortList.Size = 0;
    for (int32_t i = 0; i < exports; i++) {
        int32_t kind = 0;
        if (!in.Value(&kind)) return false;
        if (FAILED(b->ExportResourceSortList.SetSize(i + 1))) return false;
        b->ExportResourceSortList.Data[i] = kind;
    }
    for (int32_t i = b->ExportResourceSortList.Size - 1; i >= 0; i--) {
        const int32_t kind = b->ExportResourceSortList.Data[i];
        if (kind < 2 || kind >= kinds) {
            LogMessage(L"Error! LoadBuildingsFromSaveFileBin ExportResourceSortList Red:%d", kind);
            CGrowableArray<int32_t>& list = b->ExportResourceSortList;
            for (int32_t j = i; j + 1 < list.Size; j++) {
                list.Data[j] = list.Data[j + 1];   // the later entries move one place forward
            }
            list.Size--;                       // SetSize only grows
        }
    }
    if (v >= 57 && !ReadLinks(in, b->NeighbourLinks)) return false;
    if (v >= 89 && (!ReadLinks(in, b->FarmLinks) || !ReadLinks(in, b->OrchardLinks))) return false;
    if (v >= 61 && !ReadValues(in, b->UnlockedProductionLines, L"production bonuses")) return false;
    uint8_t burning = 0;
    if (v >= 81 && !in.Value(&burning)) return false;
    if (burning) {
        CreateFireAssembly(b);                 // a building saved burning goes on burning
    }
    TradeDeal& deal = b->TradeDeals;
    if (v >= 95) {
        if (!in.Value(&deal.DealQuantity) || !in.Value(&deal.DealEnabled) || !in.Value(&deal.DealDays) ||
            !in.Value(&deal.DealInterval) || (v >= 96 && !in.Value(&deal.DealQuantityBonus))) return false;
        int32_t slots = 0;
        if (!ReadCount(in, &slots, 12, L"trade slots")) return false;
        deal.DealSlots.DeleteAllPointers();
        for (int32_t i = 0; i < slots; i++) {
            TradeDealSlot* slot = deal.DealSlots.AddNew();
            int32_t target = 0;
            if (!in.Value(&slot->Mode) || !in.Value(&slot->Resource) || !in.Value(&target)) return false;
            slot->Target = (float)target;
        }
    } else if (type == 10 || type == 73 || (type >= 0 && type == GetFieldIdByColumn(BUILDING_KIND_TABLE, 1, L"CaravanTrade"))) {
        deal.DealDays = 0;
        deal.DealQuantity = b->Template ? (float)b->Template->TradeDealQuantity : deal.DealQuantity;
        deal.DealEnabled = 1;
        deal.DealInterval = 30;
        deal.DealQuantityBonus = 0.0f;
        const int32_t slots = b->Template ? b->Template->TradeDealSlots : 0;
        while ((int32_t)deal.DealSlots.ElementNum() > slots) {
            deal.DealSlots.DeleteElementOrder(deal.DealSlots.ElementNum() - 1);
        }
        while ((int32_t)deal.DealSlots.ElementNum() < slots) {
            deal.DealSlots.AddNew();
        }
    }
    if (b->HasFence) {
        int32_t built = 0, row = -1;
        if (v >= 126 && !in.Value(&built)) return false;
        if (v >= 130) {
            if (!in.Value(&row)) return false;
            const uint32_t segments = b->Fence ? b->Fence->Segments.ElementNum() : 0;
            for (uint32_t i = 0; i < segments; i++) {
                int32_t kind = 0;
                if (!in.Value(&kind) || !in.Read(&b->Fence->Segments[i]->Position, 12)) return false;
                b->Fence->Segments[i]->TileType = kind;
                if (QE_Assembly* model = b->Fence->Segments[i]->Assembly) {
                    model->SetPosition(b->Fence->Segments[i]->Position);
                }
            }
        }
        if (b->Fence) {
            // The segments before the first one not yet raised stand built again.
            b->Fence->BuiltCount = built;
            if (v >= 130) {
                b->Fence->TemplateIndex = row;
            }
            for (uint32_t i = 0; i < b->Fence->Segments.ElementNum(); i++) {
                b->Fence->Segments[i]->Built = (int32_t)i < built ? 1 : 0;
            }
            StartFenceBuildWalk(b->Fence);     // the builders go on at the first tile not raised
        }
    }
    if (v >= 127) {
        if (!in.Value(&b->Ageing)) return false;
        if (b->Ageing && (!in.Value(&b->AgeMonths) || !in.Value(&b->CollapseAfterMonths) ||
                          !in.Value(&b->CollapseMonths) || !in.Value(&b->CollapseLength) || !in.Value(&b->Collapsing))) {
            return false;
        }
    }
    if (v >= 128 && (!in.Value(&b->Burnt) || !in.Value(&b->BurntMonths))) return false;
    if (v >= 133 && !in.Value(&b->WinterLooks)) return false;
    return true;
}

// The city values after the records, read into a copy first.
struct CityValues {
    float   DecayPeriod = 0.0f;
    int32_t HeadCounts[PROFESSION_COUNT] = {};
    float   Influenza = 0.0f;
    std::vector<std::vector<ClassNeedMonth>> Classes[4];   // per list, per year 12 months
    std::vector<std::vector<int32_t>>        Population[3];
};

bool ReadCityValues(QE_ByteCursor& in, int32_t v, CityValues* c)
{
    if (v >= 127 && !in.Value(&c->DecayPeriod)) return false;
    if (v >= 14) {
        int32_t counts = 0;
        if (!ReadCount(in, &counts, 4, L"head counts")) return false;
        for (int32_t i = 0; i < counts; i++) {
            int32_t value = 0;
            if (!in.Value(&value)) return false;
            if (i < PROFESSION_COUNT) {
                c->HeadCounts[i] = value;
            }
        }
    }
    if (v >= 62 && !in.Value(&c->Influenza)) return false;
    if (v >= 67) {
        const int32_t month = v >= 68 ? CLASS_MONTH_BYTES : 52;
        for (auto& list : c->Classes) {
            int32_t years = 0;
            if (!ReadCount(in, &years, 12 * month, L"class statistics years")) return false;
            list.resize((size_t)years);
            for (auto& year : list) {
                year.resize(12);
                for (ClassNeedMonth& m : year) {
                    if (!in.Read(m.Values, month)) return false;
                }
            }
        }
    }
    if (v >= 75) {
        for (auto& list : c->Population) {
            int32_t years = 0;
            if (!ReadCount(in, &years, 12 * 4, L"population years")) return false;
            list.resize((size_t)years);
            for (auto& year : list) {
                year.resize(12);
                if (!in.Read(year.data(), 12 * 4)) return false;
            }
        }
    }
    return true;
}

void ReleaseLoadedBuilding(CMVOrvaneProductionBuilding* b)
{
    b->ReleaseAssembly();
    delete b;
}

// The version of the block last read: the relink after the load resets the decay of
// houses from saves older than the decay's present rules.
int32_t LastReadVersion = INT32_MAX;

} // namespace

CMVOrvaneProductionBuilding* AddLoadedProductionBuilding(CContainer<CMVOrvaneProductionBuilding>* list, int32_t type,
                                                         const qeFloat3& position, const qeMatrix& rotation,
                                                         int32_t level, const qeFloat3& fenceEnd,
                                                         const qeFloat3& fenceDirection, int32_t variant, int32_t state)
{
    CMVOrvaneProductionBuilding* b = new CMVOrvaneProductionBuilding;
    list->Add(b);
    CreateCityProductionBuilding(b, type, position, rotation, level, false, fenceEnd, fenceDirection, variant, state);
    // The city's kind lists and its influence-point maximum are filed once the whole block is read.
    return b;
}

bool SaveBuildingsToSaveFileBin(CMVOrvanePlayer* city, CContainer<CMVOrvaneProductionBuilding>* buildings, QE_FileIO* file)
{
    if (!city || !buildings || !file) {
        return false;
    }
    if (file->IsPackaged()) {
        return true;
    }
    BlockWriter w;
    const wChar tag[BUILDING_TAG_UNITS] = { L'B', L'u', L'i', L'l', L'd', L'g', 0, 0 };
    w.Put(tag, sizeof(tag));
    w.Int((int32_t)buildings->ElementNum());
    for (uint32_t i = 0; i < buildings->ElementNum(); i++) {
        WriteBuildingRecord(w, (*buildings)[i], city);
    }
    w.Float(HouseLifetimeMonths);
    w.Int(HEAD_COUNTS);
    for (int32_t i = 0; i < HEAD_COUNTS; i++) {
        w.Int(i < PROFESSION_COUNT ? city->ProfessionCounts[i] : 0);
    }
    w.Float(city->InfluenzaLevel);
    for (const CContainer<ClassNeedYear>& list : city->ClassMonthlyNeedStats) {
        w.Int((int32_t)list.ElementNum());
        for (uint32_t y = 0; y < list.ElementNum(); y++) {
            for (uint32_t m = 0; m < 12; m++) {
                const ClassNeedMonth none;
                const ClassNeedMonth* month = m < list[y]->ElementNum() && (*list[y])[m] ? (*list[y])[m] : &none;
                w.Put(month->Values, CLASS_MONTH_BYTES);
            }
        }
    }
    for (const CContainer<PopulationYear>& list : city->MonthlyPopulationStats) {
        w.Int((int32_t)list.ElementNum());
        for (uint32_t y = 0; y < list.ElementNum(); y++) {
            for (uint32_t m = 0; m < 12; m++) {
                w.Int(m < list[y]->ElementNum() && (*list[y])[m] ? *(*list[y])[m] : 0);
            }
        }
    }
    if (!file->WriteBytes(w.Bytes.data(), (int)w.Bytes.size())) {
        LogMessage(L"Error! SaveBuildingsToSaveFileBin: a write failed");
        return false;
    }
    return true;
}

bool LoadBuildingsFromSaveFileBin(CMVOrvanePlayer* city, CContainer<CMVOrvaneProductionBuilding>* buildings,
                                  QE_FileIO* file, int32_t version)
{
    if (!city || !buildings || !file) {
        return false;
    }
    LastReadVersion = version;
    QE_ByteCursor in(file);
    wChar tag[BUILDING_TAG_UNITS + 1] = {};
    if (!in.Read(tag, BUILDING_TAG_UNITS * 2)) {
        LogMessage(L"Error! LoadBuildingsFromSaveFileBin: the block is cut short");
        return false;
    }
    LogMessage(L"LoadBuildingsFromSaveFileBin <%s>", tag);
    const uint32_t first = buildings->ElementNum();
    const int32_t leftHome = city->LeftHomeThisMonth;
    auto refuse = [&](const wChar* what, int32_t index) {
        LogMessage(L"Error! LoadBuildingsFromSaveFileBin: %s %d is damaged", what, index);
        while (buildings->ElementNum() > first) {
            CMVOrvaneProductionBuilding* b = (*buildings)[buildings->ElementNum() - 1];
            buildings->DeletePointerOrder(buildings->ElementNum() - 1);   // taken out, deleted below
            ReleaseLoadedBuilding(b);
        }
        city->LeftHomeThisMonth = leftHome;
        return false;
    };
    int32_t count = 0;
    if (!ReadCount(in, &count, 64 + 24 + 4 + 4 + 34 * 4, L"buildings")) {   // the least any version holds
        return refuse(L"building count", count);
    }
    for (int32_t i = 0; i < count; i++) {
        CMVOrvaneProductionBuilding* made = nullptr;
        if (!ReadBuildingRecord(in, version, city, buildings, &made)) {
            return refuse(L"building", i);
        }
    }
    CityValues values;
    if (!ReadCityValues(in, version, &values)) {
        return refuse(L"city values after building", count);
    }
    // The restored buildings join their kinds' lists; the town's storage capacity is its
    // complete buildings' storage, its influence maximum every building's.
    for (uint32_t i = first; i < buildings->ElementNum(); i++) {
        FileBuildingInCityLists(city, (*buildings)[i]);
    }
    city->StorageCapacity = CountCityStorageCapacity(buildings);
    RecalculateInfluencePointMax(city);
    int32_t houses = 0;
    for (uint32_t i = first; i < buildings->ElementNum(); i++) {
        houses += (*buildings)[i]->IsHouse ? 1 : 0;
    }
    HouseLifetimeMonths = version >= 127 ? (version < 129 ? 432.0f : values.DecayPeriod) : 432.0f + (float)houses;
    if (version >= 14) {
        memcpy(city->ProfessionCounts, values.HeadCounts, sizeof(city->ProfessionCounts));
    }
    if (version >= 62) {
        city->InfluenzaLevel = values.Influenza;
    }
    const int32_t yearsPlayed = GameGlobal.GameCalendar.HistoryYear;
    for (int32_t list = 0; list < 4; list++) {
        CContainer<ClassNeedYear>& target = city->ClassMonthlyNeedStats[list];
        const int32_t years = version >= 67 ? (int32_t)values.Classes[list].size() : yearsPlayed + 1;
        for (int32_t y = 0; y < years; y++) {
            ClassNeedYear* year = target.Add(new ClassNeedYear);
            for (int32_t m = 0; m < 12; m++) {
                ClassNeedMonth* month = year->AddNew();
                if (version >= 67) {
                    *month = values.Classes[list][(size_t)y][(size_t)m];
                }
            }
        }
    }
    for (int32_t list = 0; list < 3; list++) {
        CContainer<PopulationYear>& target = city->MonthlyPopulationStats[list];
        const int32_t years = version >= 75 ? (int32_t)values.Population[list].size() : yearsPlayed + 1;
        for (int32_t y = 0; y < years; y++) {
            PopulationYear* year = target.Add(new PopulationYear);
            for (int32_t m = 0; m < 12; m++) {
                year->AddValue(version >= 75 ? values.Population[list][(size_t)y][(size_t)m] : 0);
            }
        }
    }
    return true;
}

/*
================
ResetBuildingPointersAfterLoad

The ids a loaded building keeps become links to the loaded villagers, trees, stones,
piles, buildings, fields and orchards. An id that names nothing is dropped; a link
whose partner is gone is removed, the list's last link taking its place.
================
*/
void ResetBuildingPointersAfterLoad(CContainer<CMVOrvaneProductionBuilding>* buildings)
{
    QDL2_GameGlobalClass& g = GameGlobal;
    auto villager = [&g](int32_t id) -> CMVOrvaneHuman* {
        if (id == -1) {
            return nullptr;
        }
        for (uint32_t i = 0; i < g.Villagers.Humans.ElementNum(); i++) {
            CMVOrvaneHuman* v = g.Villagers.Humans[i];
            if (v->ActorId == id && !v->RemovalFlag) {
                return v;
            }
        }
        return nullptr;
    };
    auto relinkVillagers = [&villager](ActorIdList& ids, CRefContainer<CMVOrvaneHuman>& list) {
        for (uint32_t i = 0; i < ids.ElementNum(); i++) {
            if (CMVOrvaneHuman* v = villager(*ids[i])) {
                list.Add(v);
            }
        }
        ids.DeleteAllPointers();
    };
    auto relinkById = [](ActorIdList& ids, auto& objects, auto& list) {
        for (uint32_t i = 0; i < ids.ElementNum(); i++) {
            for (uint32_t j = 0; *ids[i] != -1 && j < objects.ElementNum(); j++) {
                if (objects[j]->ActorId == *ids[i]) {
                    list.Add(objects[j]);
                    break;
                }
            }
        }
        ids.DeleteAllPointers();
    };
    auto relinkLinks = [](CContainer<BuildingLink>& links, auto& partners) {
        for (int32_t i = (int32_t)links.ElementNum() - 1; i >= 0; i--) {
            BuildingLink* link = links[(uint32_t)i];
            link->Other = nullptr;
            for (uint32_t j = 0; j < partners.ElementNum(); j++) {
                if (partners[j]->ActorId == link->OtherId) {
                    link->Other = partners[j];
                    break;
                }
            }
            if (!link->Other) {
                links.DeletePointer(i);
            }
        }
    };
    for (uint32_t i = 0; i < buildings->ElementNum(); i++) {
        CMVOrvaneProductionBuilding* b = (*buildings)[i];
        for (uint32_t k = 0; k < b->BuildingItems.ElementNum(); k++) {
            b->BuildingItems[k]->Carrier = villager(b->BuildingItems[k]->CarrierId);
        }
        relinkVillagers(b->HumanBuilderAttachedIds, b->HumanBuilderAttached);
        relinkVillagers(b->PreBuildCarrierIds, b->PreBuildCarriers);
        relinkVillagers(b->WorkerIds, b->Workers);
        // An over-full house keeps every inmate and says so, as a move into it would.
        for (uint32_t k = 0; k < b->InmateIds.ElementNum(); k++) {
            if (CMVOrvaneHuman* v = villager(*b->InmateIds[k])) {
                AddHouseInmate(b, v, 37);
            }
        }
        b->InmateIds.DeleteAllPointers();
        if (b->Inmates.ElementNum() == 0) {
            // A building left without inmates (they died or left before the save) has its
            // inmates and its window counted again, as when the last one moves out.
            b->InmatesChanged = 1;
            b->PanelDirty = 1;
            // Its lights follow what it is now: the town's service buildings stay lit, an
            // empty house goes dark, any other building is lit by its workers alone.
            const int32_t t = b->BuildingType;
            bool lit = b->Workers.ElementNum() > 0;
            if (t == 0 || (t >= 5 && t <= 9) || t == 11 || t == 12 || t == 25 || t == 71 || t == 85) {
                lit = true;
            } else if ((t >= 1 && t <= 4) || t == 84) {
                lit = false;
            }
            SetOccupiedLook(b, lit);
        }
        relinkById(b->TreeIds, g.Trees, b->TreesNeadToCutBeforeBuild);
        relinkById(b->StoneIds, g.Stones, b->StonesNeadToCutBeforeBuild);
        for (uint32_t k = 0; k < b->BuildingResourceIds.ElementNum(); k++) {
            const int32_t id = *b->BuildingResourceIds[k];
            for (uint32_t j = 0; id != -1 && j < g.ResourcePiles.ElementNum(); j++) {
                if (g.ResourcePiles[j]->ActorId == id) {
                    b->BuildingResources.Add(g.ResourcePiles[j]);
                    LogMessage(L"\tBuildingResources:%d resources:%d", (int)k, (int)id);
                    break;
                }
            }
        }
        b->BuildingResourceIds.DeleteAllPointers();
        relinkLinks(b->NeighbourLinks, *buildings);
        relinkLinks(b->FarmLinks, g.FarmFields);
        relinkLinks(b->OrchardLinks, g.Orchards);
        UpdateOccupiedState(b);                // lit by its inmates or workers, as it was saved
        if (b->BuildingState == 7 || b->BuildingState == 0) {
            for (uint32_t k = 0; k < b->BuildingResources.ElementNum(); k++) {
                ReleaseCityResourceInWorld(&g.Player.Resources, b->BuildingResources[k]);
            }
            b->BuildingResources.ClearPointers();
        }
        if (b->HasFence && b->Fence) {
            // Every wall is back now, so each segment takes the piece of its saved shape
            // turned to its neighbours, whatever its wall's creation laid.
            RebuildFenceSegmentModels(b->Fence);
        }
        if (LastReadVersion < 129 && b->Ageing) {
            // Older saves counted the decay otherwise: the house starts its decay afresh.
            b->AgeMonths = 0;
            b->CollapseAfterMonths = (int32_t)floorf(HouseLifetimeMonths);
            b->CollapseMonths = -1;
            b->CollapseLength = -1;
            b->Collapsing = 0;
        }
        if (b->Ageing && b->Collapsing && b->CollapseMonths == b->CollapseLength) {
            g.World.RemoveObject(b, 0.0f);     // its collapse fell due while it was saved
            RunBuildingDestroyScript(b);
        }
        if (b->Burnt) {
            ShowRuinAssembly(b);               // a ruin loads as a ruin, not as the building
            HideFireAssembly(b);               // its fire went out when it fell
            if (b->BurntMonths == 6) {
                g.World.RemoveObject(b, 0.0f);   // its clearing fell due while it was saved
                RunBuildingDestroyScript(b);
            }
        }
        if (b->WinterLooks) {
            SetBuildingWinterLook(b, true);
        }
    }
    // The served counts, pupils and market figures are not saved: the loaded city counts
    // them afresh, without paying anything.
    UpdateSocialImpact(&g.Player, 1);
}
