#pragma once
// The game's side of a field's site that the farm fields and the animal pens share: its
// tiles on the terrain, its navigation points and the nature that must leave its ground.
// The field is any record with Position, SizeX and SizeZ.

#include "QDL2_GameGlobal.h"
#include "QDL2_HUDNotifications.h"
#include "QDL2_WorkerDistribution.h"
#include "Morvane_Foliage.h"
#include "Morvane_ForestPlants.h"
#include "Morvane_NatureShared.h"
#include "Morvane_NavMeshGraph.h"
#include "Morvane_OrvaneHuman.h"
#include "Morvane_Terrain.h"
#include "Morvane_TerrainTiles.h"

#include <cstdint>

template <class Field>
void MarkFieldFootprint(Field* field, int32_t tileFlag, int32_t value)
{
    if (CMorvane_Terrain* terrain = GetTerrain()) {
        SetTerrainTileFlags(terrain, field->Position, field->SizeX, field->SizeZ, tileFlag, value);
    }
}

// The four tiles diagonally outside the corners: new navigation points at creation, one-tile
// area updates at removal; the footprint itself is one area update at creation, with the bridge
// handling the field gives.
template <class Field>
void QueueFieldNavigation(Field* field, bool removal, uint8_t bridgeHandling)
{
    NavMeshGraph* graph = NavMeshGraph::Instance;
    if (!graph) {
        return;
    }
    const float x = field->Position.x, z = field->Position.z;
    const float hw = (float)field->SizeX / 2.0f, hd = (float)field->SizeZ / 2.0f;
    const int32_t corners[4][2] = { { (int32_t)(x - hw) - 1, (int32_t)(z - hd) - 1 },
                                    { (int32_t)(x + hw), (int32_t)(z - hd) - 1 },
                                    { (int32_t)(x + hw), (int32_t)(z + hd) },
                                    { (int32_t)(x - hw) - 1, (int32_t)(z + hd) } };
    if (removal) {
        for (const auto& t : corners) {
            graph->QueueAreaUpdate(qeFloat3((float)t[0], 0.0f, (float)t[1]), 1, 1, 1, 1, 0);
        }
        return;
    }
    graph->QueueAreaUpdate(field->Position, field->SizeX, field->SizeZ, bridgeHandling, 1, 1);
    graph->QueueNavPointBatch(corners, 4);
}

template <class Field>
bool InsideField(const qeFloat3& p, const Field* f)
{
    const float hw = (float)f->SizeX / 2.0f, hd = (float)f->SizeZ / 2.0f;
    return p.x >= f->Position.x - hw && p.x <= f->Position.x + hw && p.z >= f->Position.z - hd &&
           p.z <= f->Position.z + hd;
}

// The forest plants on the field go (not one a villager is gathering now), the empty plant
// spots inside are forgotten, the foliage under it is cleared and its lairs leave the world.
template <class Field>
void ClearFieldNature(Field* f)
{
    CContainer<CMVOrvaneForestPlant>* plants = CityForestPlants.Plants;
    for (uint32_t i = 0; plants && i < plants->ElementNum(); i++) {
        CMVOrvaneForestPlant* plant = (*plants)[i];
        if (plant && !plant->RemovalFlag && InsideField(plant->Position, f) &&
            ReleaseGatherersFromObject(GameGlobal.Villagers.Humans, plant) != 2) {
            RemoveNatureObject(plant);
        }
    }
    CContainer<ForestPlantSpot>* spots = CityForestPlants.Spots;
    for (int32_t i = spots ? (int32_t)spots->ElementNum() - 1 : -1; i >= 0; i--) {
        if (InsideField((*spots)[(uint32_t)i]->Position, f)) {
            spots->DeleteElementOrder((uint32_t)i);
        }
    }
    const float hw = (float)f->SizeX / 2.0f, hd = (float)f->SizeZ / 2.0f;
    GetFoliage()->ClearFoliageUnderObject(f->Position.x - hw, f->Position.x + hw, f->Position.z - hd, f->Position.z + hd);
    for (uint32_t i = 0; i < GameGlobal.Lairs.ElementNum(); i++) {
        CMVOrvaneLair* lair = GameGlobal.Lairs[i];
        if (!lair->RemovalFlag && InsideField(lair->Position, f)) {
            RemoveNatureObject(lair);
        }
    }
}

// The field's pest notice (row of table 70; a row that failed its look-up shows nothing).
inline void ShowFieldPestNotification(int32_t row, bool anyPest)
{
    if (row < 0) {
        return;
    }
    if (anyPest) {
        AddHUDNotification(row, 0, 0);
    } else {
        ClearHUDNotification(row);
    }
}

inline void FieldProfessionLeft(int32_t profession)
{
    if (profession >= 0 && profession < PROFESSION_COUNT) {
        GameGlobal.Player.ProfessionCounts[profession]--;
    }
}

inline void FieldWorkersChanged() { GameGlobal.Player.WorkersChanged = true; }

// A worker taken off a field: the workers are distributed again, a profession that now
// counts more villagers than it has places lets this one go, and the distribution is asked
// for again.
inline void FieldWorkerLeft(CMVOrvaneHuman* villager)
{
    DistributeWorkers(&GameGlobal.Player);
    const int32_t p = villager->Profession;
    int32_t* headcount = ProfessionTarget(p);
    if (headcount && ProfessionJobPlaces(p) < *headcount) {
        (*headcount)--;
        villager->Profession = 0;
    }
    FieldWorkersChanged();
}

inline bool IsFieldVillagerSelected(const CMVOrvaneHuman* villager)
{
    return HumanLife.SelectedHuman && HumanLife.SelectedHuman() == villager;
}
