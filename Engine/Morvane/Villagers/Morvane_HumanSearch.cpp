// Finding villagers: the free-worker searches (the nearest adult of a profession who may
// be given a job now, with the farmers' extra rule and the fallback to a general worker;
// in game mode 2 a missing worker is made on the spot) and the mouse pick.

#include "Morvane_OrvaneHuman.h"
#include "Morvane_BuildingFinders.h"
#include "Morvane_FieldRecords.h"
#include "Morvane_OrvaneAnimalPen.h"
#include "Morvane_NatureRecords.h"
#include "Morvane_OrvaneFarm.h"
#include "Morvane_OrvaneOrchard.h"
#include "Morvane_OrvaneProductionBuilding.h"
#include "Morvane_Trees.h"
#include "QE_Assembly.h"
#include "QE_BaseTable.h"
#include "QE_Log.h"
#include "QE_NameTables.h"

#include <cmath>
#include <cstdlib>

int32_t HumanFarmerRow = -2;

int32_t FarmerProfessionRow()
{
    if (HumanFarmerRow == -2) {
        HumanFarmerRow = GetFieldId(TABLE_PROFESSIONS, L"Farmer");
    }
    return HumanFarmerRow;
}

namespace {

const int32_t PROFESSION_WORKER = 0;           // the general worker
const int32_t CREATED_WORKER_AGE = 216;        // 18 years

bool ListHolds(const CRefContainer<CMVOrvaneHuman>& list, const CMVOrvaneHuman* villager)
{
    for (uint32_t i = 0; i < list.ElementNum(); i++) {
        if (list[i] == villager) {
            return true;
        }
    }
    return false;
}

// A farmer already at work on any farm, orchard or pen, or in a farmers' building.
bool IsWorkingFarmer(const CMVOrvaneHuman* villager, int32_t farmer)
{
    const HumanPathWorld& world = HumanPathServices;
    for (uint32_t i = 0; world.Farms && i < world.Farms->ElementNum(); i++) {
        const CMVOrvaneFarm* farm = (*world.Farms)[i];
        if (ListHolds(farm->Carriers, villager) || ListHolds(farm->Workers, villager)) {
            return true;
        }
    }
    for (uint32_t i = 0; world.Orchards && i < world.Orchards->ElementNum(); i++) {
        const CMVOrvaneOrchard* orchard = (*world.Orchards)[i];
        if (ListHolds(orchard->Carriers, villager) || ListHolds(orchard->Workers, villager)) {
            return true;
        }
    }
    for (uint32_t i = 0; world.AnimalPens && i < world.AnimalPens->ElementNum(); i++) {
        const CMVOrvaneAnimalPen* pen = (*world.AnimalPens)[i];
        if (ListHolds(pen->Carriers, villager) || ListHolds(pen->Workers, villager)) {
            return true;
        }
    }
    for (uint32_t i = 0; world.Buildings && i < world.Buildings->ElementNum(); i++) {
        const CMVOrvaneProductionBuilding* building = (*world.Buildings)[i];
        if (building->WorkerProfession == farmer && ListHolds(building->Workers, villager)) {
            return true;
        }
    }
    return false;
}

// A villager bound to a wall stays with it; one bound to any other building (its home, a
// workplace it only passes through) may be taken for this work.
bool PassesActionObjectRule(const CMVOrvaneHuman* villager)
{
    const QEActor* object = villager->AIActionObject;
    return !object || object->Kind != KIND_PRODUCTION_BUILDING || !IsWallClassBuilding(object);
}

// The searches never hand out a villager still bound elsewhere without saying so: the
// buildings that count it as a carrier and the trees that count it as their worker.
void ReportStaleBindings(const CMVOrvaneHuman* villager, const wChar* buildingLine, const wChar* treeLine,
                         bool withFirstLine)
{
    const QEActor* object = villager->AIActionObject;
    if (!object) {
        return;
    }
    if (object->Kind == KIND_PRODUCTION_BUILDING) {
        const CContainer<CMVOrvaneProductionBuilding>* buildings = HumanPathServices.Buildings;
        for (uint32_t i = 0; buildings && i < buildings->ElementNum(); i++) {
            if (ListHolds((*buildings)[i]->PreBuildCarriers, villager)) {
                if (withFirstLine) {
                    LogMessage(L"Warning! GetNearFreeProfessionHuman %d <%s> AIActionObject != NULL AIActionObjectType:%d",
                               villager->ActorId, villager->Name, (int)object->Kind);
                }
                LogMessage(buildingLine, villager->AIState);
            }
        }
    } else if (object->Kind == KIND_TREE) {
        const CContainer<CMVOrvaneTree>* trees = CityTrees.Trees;
        for (uint32_t i = 0; trees && i < trees->ElementNum(); i++) {
            if ((*trees)[i]->Worker == villager) {
                if (withFirstLine) {
                    LogMessage(L"Warning! GetNearFreeProfessionHuman %d <%s> AIActionObject != NULL AIActionObjectType:%d",
                               villager->ActorId, villager->Name, (int)object->Kind);
                }
                LogMessage(treeLine, villager->AIState);
            }
        }
    }
}

// Game mode 2: nobody free is answered with a new adult of the profession at the request.
CMVOrvaneHuman* CreateMissingWorker(CContainer<CMVOrvaneHuman>* list, const qeFloat3& position, int32_t profession)
{
    if (HumanCity.GameMode != 2 || !list) {
        return nullptr;
    }
    CMVOrvaneHuman* made = CreateCityHuman(list, CREATED_WORKER_AGE, rand() % 2, position.x, position.z);
    if (made) {
        made->Profession = profession;
    }
    return made;
}

float Distance3(const qeFloat3& a, const qeFloat3& b)
{
    const float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
    return sqrtf(dx * dx + dy * dy + dz * dz);
}

// The segment passes within the radius of the centre.
bool SegmentMeetsSphere(const qeFloat3& start, const qeFloat3& end, const qeFloat3& centre, float radius)
{
    const float dx = end.x - start.x, dy = end.y - start.y, dz = end.z - start.z;
    const float length2 = dx * dx + dy * dy + dz * dz;
    float t = 0.0f;
    if (length2 > 0.0f) {
        t = ((centre.x - start.x) * dx + (centre.y - start.y) * dy + (centre.z - start.z) * dz) / length2;
        t = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
    }
    const float px = start.x + t * dx - centre.x, py = start.y + t * dy - centre.y, pz = start.z + t * dz - centre.z;
    return px * px + py * py + pz * pz <= radius * radius;
}

} // namespace

/*
================
PickHumanByRay

The first shown villager in list order whose sphere (half the model's radius) the segment
meets; a model that asks for an exact test must be hit on its collision mesh as well.
The selection stays as it was when nobody is hit.
================
*/
CMVOrvaneHuman* PickHumanByRay(CContainer<CMVOrvaneHuman>* list, const qeFloat3& start, const qeFloat3& end)
{
    for (uint32_t i = 0; list && i < list->ElementNum(); i++) {
        CMVOrvaneHuman* villager = (*list)[i];
        QE_Assembly* model = villager ? villager->Assembly : nullptr;
        if (!model || villager->RemovalFlag || !model->IsShown()) {
            continue;
        }
        if (!SegmentMeetsSphere(start, end, villager->Position, 0.5f * model->FrustumRadius)) {
            continue;
        }
        // A model that asks for the exact test but has no collision mesh is judged by its
        // sphere alone: the exact test could never pass.
        if (model->Hittable && model->CollisionMesh != -1) {
            qeFloat3 hit(1.0e18f, 1.0e18f, 1.0e18f);
            if (!QE_Assembly::RayCastAssemblyHitMesh(model, start, end, hit)) {
                continue;
            }
        }
        if (HumanLife.SelectHuman) {
            HumanLife.SelectHuman(villager);
        }
        return villager;
    }
    return nullptr;
}

bool IsWallClassBuilding(const QEActor* object)
{
    if (!object || object->Kind != KIND_PRODUCTION_BUILDING) {
        return false;
    }
    const int32_t type = static_cast<const CMVOrvaneProductionBuilding*>(object)->BuildingType;
    return type >= 0 && type < GetBaseRowCount(TABLE_BUILDINGS) && QueryFieldInt(TABLE_BUILDINGS, type, 10) == 5;
}

bool IsHumanFreeForWork(CMVOrvaneHuman* villager)
{
    if (!villager || villager->RemovalFlag) {
        return false;
    }
    int32_t status;
    {
        EngineMutexGuard guard(villager->PathStatusLock);   // the path thread writes it
        status = villager->MovementPathStatus;
    }
    if (status == PATH_REQUESTED || status == PATH_QUEUED || status == PATH_NOT_FOUND) {
        return false;
    }
    if (villager->Age < 144 || villager->WorkBuilding || villager->ReservedForCarring) {
        return false;
    }
    switch (villager->AIState) {
    case EHMN_AIS_None: case EHMN_AIS_Wait: case EHMN_AIS_GoHome: case EHMN_AIS_GoAround: case EHMN_AIS_WaitInside:
    case EHMN_AIS_GoToRest:
        return true;
    default:
        return false;
    }
}

/*
================
GetNearFreeProfessionHuman

The first villager at the smallest ground distance wins; a later one must be strictly
nearer.
================
*/
CMVOrvaneHuman* GetNearFreeProfessionHuman(CContainer<CMVOrvaneHuman>* list, const qeFloat3& position, int32_t profession)
{
    CMVOrvaneHuman* best = nullptr;
    float bestDistance2 = 3000.0f * 3000.0f;
    for (uint32_t i = 0; list && i < list->ElementNum(); i++) {
        CMVOrvaneHuman* villager = (*list)[i];
        if (!IsHumanFreeForWork(villager) || villager->Profession != profession || !PassesActionObjectRule(villager)) {
            continue;
        }
        const float dx = villager->Position.x - position.x;
        const float dz = villager->Position.z - position.z;
        const float distance2 = dx * dx + dz * dz;
        if (distance2 >= bestDistance2) {
            continue;
        }
        const int32_t farmer = FarmerProfessionRow();
        if (farmer >= 0 && profession == farmer && IsWorkingFarmer(villager, farmer)) {
            continue;
        }
        best = villager;
        bestDistance2 = distance2;
    }
    if (best) {
        ReportStaleBindings(best, L"Warning! GetNearFreeCarrierHuman Building %d", L"Warning! GetNearFreeCarrierHuman Tree %d",
                            true);
        return best;
    }
    return CreateMissingWorker(list, position, profession);
}

/*
================
GetNearFreeProfessionOrWorkerHuman

A general worker is looked for only when no villager of the profession stands within 16,
and taken over one who does only when it is at most 0.6 of that villager's distance.
================
*/
CMVOrvaneHuman* GetNearFreeProfessionOrWorkerHuman(CContainer<CMVOrvaneHuman>* list, const qeFloat3& position,
                                                   int32_t profession)
{
    CMVOrvaneHuman* skilled = nullptr;
    float skilledDistance = 10000.0f;
    for (uint32_t i = 0; list && i < list->ElementNum(); i++) {
        CMVOrvaneHuman* villager = (*list)[i];
        if (villager && villager->Profession == profession && IsHumanFreeForWork(villager)) {
            const float distance = Distance3(villager->Position, position);
            if (distance < skilledDistance) {
                skilled = villager;
                skilledDistance = distance;
            }
        }
    }
    CMVOrvaneHuman* worker = nullptr;
    float workerDistance = skilledDistance;
    if (!skilled || skilledDistance > 16.0f) {
        for (uint32_t i = 0; list && i < list->ElementNum(); i++) {
            CMVOrvaneHuman* villager = (*list)[i];
            if (villager && villager->Profession == PROFESSION_WORKER && IsHumanFreeForWork(villager)) {
                const float distance = Distance3(villager->Position, position);
                if (distance < workerDistance) {
                    worker = villager;
                    workerDistance = distance;
                }
            }
        }
    }
    CMVOrvaneHuman* chosen = skilled;
    if (worker && (!skilled || workerDistance <= 0.6f * skilledDistance)) {
        chosen = worker;
    }
    if (!chosen) {
        return CreateMissingWorker(list, position, profession);
    }
    ReportStaleBindings(chosen, L"Error! GetNearFreeProfessionOrWorkerHuman Building %d",
                        L"Error! GetNearFreeProfessionOrWorkerHuman Tree %d", false);
    return chosen;
}
