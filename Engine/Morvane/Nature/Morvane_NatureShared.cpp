/*
 * Holds the helpers that the nature lists have in common: distances and picking, lookups of chunks
 * and villagers, removal and hover, template reading and random directions. Lookups answer null
 * when nothing fits, and the game's services are called only when they have been set. The mouse
 * pick builds on the segment distance, which builds on the plain distance.
 */
#include "Morvane_NatureShared.h"
#include "Morvane_OrvaneHuman.h"
#include "Morvane_Terrain.h"
#include "Morvane_Trees.h"
#include "QE_Assembly.h"
#include "QE_Frustum.h"
#include "QE_TokenReader.h"

#include <cmath>
#include <cstdlib>

float NatureDistance(const qeFloat3& a, const qeFloat3& b)
{
    const float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
    return sqrtf(dx * dx + dy * dy + dz * dz);
}

int32_t RoundAwayFromZero(float v)
{
    // For example 2.1 gives 3, -2.1 gives -3, and 2.0 stays 2.
    return v >= 0.0f ? (int32_t)ceilf(v) : (int32_t)floorf(v);
}

float NatureFrameTime()
{
    return NatureServicesTable.FrameTime ? NatureServicesTable.FrameTime() : 0.0f;
}

TerrainChunk* ExistingTerrainChunk(int32_t column, int32_t row)
{
    CMorvane_Terrain* terrain = GetTerrain();
    // The row has to pass before the column is tested, because the column count is read from that
    // very row.
    if (!terrain || row < 0 || column < 0 || (uint32_t)row >= terrain->Rows.ElementNum() ||
        (uint32_t)column >= terrain->Rows[(uint32_t)row]->ElementNum()) {
        return nullptr;
    }
    return (*terrain->Rows[(uint32_t)row])[(uint32_t)column];
}

CMVOrvaneHuman* FindLiveVillagerById(CContainer<CMVOrvaneHuman>* villagers, int32_t id, int32_t* index)
{
    // A null list or id -1 ends the loop at once; whenever null is returned, index is left
    // untouched.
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

float SegmentPointDistance(const qeFloat3& start, const qeFloat3& end, const qeFloat3& point)
{
    const qeFloat3 along = end - start;
    const float lengthSq = LengthSqFloat3(along);
    // t is the point's projection along the segment, clamped to its ends. From (0,0,0) to (10,0,0)
    // with point (13,4,0), t is 1.3, becomes 1, and the distance is 5. A segment of no length uses
    // its start, which avoids dividing by zero.
    float t = lengthSq > 0.0f ? DotFloat3(point - start, along) / lengthSq : 0.0f;
    t = t < 0.0f ? 0.0f : t > 1.0f ? 1.0f : t;
    return NatureDistance(start + along * t, point);
}

bool SegmentPicksModel(const QE_Assembly* model, const qeFloat3& position, const qeFloat3& start, const qeFloat3& end)
{
    if (!model || SegmentPointDistance(start, end, position) > model->FrustumRadius * 0.5f) {
        return false;
    }
    if (model->AABBUse != 1) {
        return true;
    }
    // The segment is brought into the model's space so that the box can be tested as stored,
    // however the model is turned.
    qeMatrix inverse;
    InvertMatrix(inverse, model->WorldMatrix);
    return IntersectSegmentBox(model->AABB, TransformFloat3(start, inverse), TransformFloat3(end, inverse));
}

void RemoveNatureObject(QEActor* object)
{
    if (NatureServicesTable.RemoveObject) {
        NatureServicesTable.RemoveObject(object);
    } else {
        object->RemovalFlag = 1;
    }
}

void MoveNatureHover(QEActor* previous, QEActor* next, int32_t panel)
{
    // The old highlight goes off before the new one goes on, so a model passed as both ends up
    // highlighted.
    if (previous && previous->Assembly) {
        previous->Assembly->SetHighlight(0);
    }
    if (next && next->Assembly) {
        next->Assembly->SetHighlight(1);
    }
    if ((next || previous) && NatureServicesTable.QueuePanelRequest) {
        NatureServicesTable.QueuePanelRequest(next ? 1 : 0, panel);
    }
}

bool ReadNatureTemplateTokens(const wChar* file, const std::function<void(QE_TokenReader& reader)>& token)
{
    QE_TokenReader reader;
    if (!file || !reader.Open(file, L"r")) {
        return false;
    }
    while (reader.Next()) {
        // The callback gets the reader itself and may read on past its keyword; tokens it takes do
        // not come round again in this loop.
        token(reader);
    }
    reader.Close();
    return true;
}

bool ReadTemplateModelEntry(QE_TokenReader& reader, QE_Assembly** model)
{
    wChar path[MAX_PATH];
    // The name is read even when no model is wanted, so the reader moves past it either way. On
    // failure the caller's pointer is unchanged.
    if (!reader.ReadPath(path, MAX_PATH)) {
        return false;
    }
    if (model) {
        *model = new QE_Assembly;
        QE_Assembly::LoadModelEntity(*model, path, false, 0);
        (*model)->ShowAssembly(false, 2);
    }
    return true;
}

void ClearModelFrustumTests(QE_Assembly* model)
{
    model->SetFlagTree(0);
    for (uint32_t i = 0; i < model->Children.ElementNum(); i++) {
        model->Children[i]->SetFlagTree(0);
    }
}

qeFloat3 RandomGroundDirection()
{
    auto draw = [] { return (float)(rand() % 2000 - 1000) / 1000.0f; };
    qeFloat3 d(draw(), 0.0f, draw());
    if (d.x == 0.0f && d.z == 0.0f) {
        d = qeFloat3(draw(), 0.0f, draw());
        if (d.x == 0.0f && d.z == 0.0f) {
            d.x = 0.1f;
        }
    }
    // The fallback above keeps this length above zero. Draws of 0.3 and 0.4 give 0.5 and so the
    // direction (0.6, 0, 0.8).
    const float length = std::sqrt(d.x * d.x + d.z * d.z);
    return qeFloat3(d.x / length, 0.0f, d.z / length);
}
