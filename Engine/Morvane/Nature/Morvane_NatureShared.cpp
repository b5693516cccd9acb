#include "Morvane_NatureShared.h"
#include "Morvane_OrvaneHuman.h"
#include "Morvane_Terrain.h"
#include "Morvane_Trees.h"

#include <cmath>

float NatureDistance(const qeFloat3& a, const qeFloat3& b)
{
    const float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
    return sqrtf(dx * dx + dy * dy + dz * dz);
}

int32_t RoundAwayFromZero(float v)
{
    return v >= 0.0f ? (int32_t)ceilf(v) : (int32_t)floorf(v);
}

float NatureFrameTime()
{
    return NatureServicesTable.FrameTime ? NatureServicesTable.FrameTime() : 0.0f;
}

TerrainChunk* ExistingTerrainChunk(int32_t column, int32_t row)
{
    CMorvane_Terrain* terrain = GetTerrain();
    if (!terrain || row < 0 || column < 0 || (uint32_t)row >= terrain->Rows.ElementNum() ||
        (uint32_t)column >= terrain->Rows[(uint32_t)row]->ElementNum()) {
        return nullptr;
    }
    return (*terrain->Rows[(uint32_t)row])[(uint32_t)column];
}

CMVOrvaneHuman* FindLiveVillagerById(CContainer<CMVOrvaneHuman>* villagers, int32_t id, int32_t* index)
{
    for (uint32_t i = 0; villagers && id != -1 && i < villagers->ElementNum(); i++) {
        CMVOrvaneHuman* h = (*villagers)[i];
        if (h && !h->RemovalFlag && h->ActorId == id) {
            if (index) {
                *index = (int32_t)i;
            }
            return h;
        }
    }
    return nullptr;
}
