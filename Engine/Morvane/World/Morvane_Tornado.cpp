// The tornado's route, its step across the map, what it destroys, and its save block.
#include "Morvane_Tornado.h"
#include "Morvane_BuildingTemplates.h"
#include "Morvane_BuildingTick.h"
#include "Morvane_OrvaneProductionBuilding.h"
#include "Morvane_Terrain.h"
#include "Morvane_World.h"
#include "QE_Assembly.h"
#include "QE_BaseTable.h"
#include "QE_ByteCursor.h"
#include "QE_EngineGlobal.h"
#include "QE_FileIO.h"
#include "QE_Log.h"
#include "QE_ScriptSystem.h"
#include "QE_StaticMeshList.h"
#include "QE_VertexBufferIntersect.h"

#include <cmath>
#include <cstdlib>

TornadoServices TornadoServicesTable;

namespace {

const wChar* const TORNADO_MODEL = L"Data\\VFX\\Whirlwind\\Tornado.asb";

// The notifications table's "tornado" row, looked up once per run.
int32_t NotificationRow()
{
    static const int32_t row = GetFieldId(NOTIFICATIONS_TABLE, L"tornado");
    return row;
}

// NaN or infinity read from a save would spread through the movement sums, and comparisons with
// NaN are false, so such a tornado would never reach a route point.
bool IsFinite(const qeFloat3& v)
{
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

float Distance(const qeFloat3& a, const qeFloat3& b)
{
    return LengthFloat3(a - b);
}

// The ground under the tornado from the chunk mesh's collision triangles; the shown height
// stays 5 where there is no chunk or no hit.
float ShownHeight(const qeFloat3& position)
{
    float height = TORNADO_SHOWN_HEIGHT;
    CMorvane_Terrain* terrain = GetTerrain();
    const TerrainChunkIndex index = terrain->GetChunkAtPosition(position);
    // The chunk grid is 8 by 8. A position outside it has to be turned away before the index k is
    // formed.
    if (index.Column < 0 || index.Column > 7 || index.Row < 0 || index.Row > 7 || !terrain->GetTerrainChunk(index, 3)) {
        return height;
    }
    // Chunks are numbered row by row: column 2 in row 3 is 2 + 8 * 3 = 26.
    const int32_t k = index.Column + 8 * index.Row;
    QE_Mesh* mesh = GetChunkMesh(terrain->TerrainModel, k);
    MeshInstance* instance = GetChunkMeshInstance(terrain->TerrainModel, k);
    if (!mesh || !instance || mesh->MeshVertexBuffer.VertexCount == 0) {
        return height;
    }
    // The segment is moved into the mesh's local space, which costs two point transforms instead
    // of one for each vertex. It runs from 100 above the position to 10 below it.
    qeMatrix inverse;
    InvertMatrix(inverse, instance->World);
    const qeFloat3 a = TransformFloat3(position + qeFloat3(0.0f, 100.0f, 0.0f), inverse);
    const qeFloat3 b = TransformFloat3(position + qeFloat3(0.0f, -10.0f, 0.0f), inverse);
    qeFloat3 hit;
    if (GetIntersectPoint_ThoroughFast(&mesh->MeshVertexBuffer, a, b, &hit)) {
        height = hit.y + TORNADO_SHOWN_HEIGHT;
    }
    return height;
}

// Destroys completed buildings around the tornado until its hits run out. UpdateTornado calls this
// after the move, when Position is back at ground level.
void DestroyBuildingsInReach(CMVTornado* tornado)
{
    CContainer<CMVOrvaneProductionBuilding>* buildings = TornadoServicesTable.Buildings;
    CMorvane_World* world = QEngine ? static_cast<CMorvane_World*>(QEngine->World) : nullptr;
    if (!buildings) {
        return;
    }
    // HitsLeft is part of the loop condition, so several buildings can fall in one step but no
    // more than the hits that remain; a count of zero or below destroys nothing.
    for (uint32_t i = 0; tornado->HitsLeft > 0 && i < buildings->ElementNum(); i++) {
        CMVOrvaneProductionBuilding* b = (*buildings)[i];
        // Written as "not inside" so that a distance that is no number (NaN) never counts as reach.
        if (!b || b->RemovalFlag || b->BuildingState != 8 || !(Distance(b->Position, tornado->Position) < TORNADO_HIT_RADIUS)) {
            continue;
        }
        if (world) {
            // The building is used again by its destruction script just below, so RemoveObject
            // must leave the object alive when it returns.
            world->RemoveObject(b, 0.0f);
        } else {
            b->RemovalFlag = 1;                // no world to hand it to: it is still never hit twice
        }
        RunBuildingDestroyScript(b);
        tornado->HitsLeft--;
        tornado->BuildingsDestroyed++;
    }
}

} // namespace

// Frees the model alone. Unlike ReleaseTornado it calls no service, since the tornado from
// GetTornado is destroyed at program exit.
CMVTornado::~CMVTornado()
{
    if (Assembly) {
        Assembly->ReleaseAssemblyElements();
        delete Assembly;
        Assembly = nullptr;
    }
}

// The object is built on the first call and lives until the program ends, so the pointer stays
// valid between tornadoes; whether one is running shows in its Assembly.
CMVTornado* GetTornado()
{
    static CMVTornado tornado;
    return &tornado;
}

// Five houses give 4 hits, four give 3 and one gives 0. No houses give -1, which destroys nothing
// because DestroyBuildingsInReach needs a count above zero.
int32_t TornadoHitsForHouses(int32_t houses)
{
    return houses > 4 ? 4 : houses - 1;
}

void MakeTornadoRoute(const qeFloat3& centre, CContainer<qeFloat3>* points)
{
    const int32_t r = rand();
    // The sine's height lies from 150 up to just under 250; a draw of 1500 leaves 500 after the
    // remainder and gives 0.5 * 100 + 150 = 200.
    const float a = (float)(r % 1000) / 1000.0f * 100.0f + 150.0f;
    qeFloat3 route[TORNADO_ROUTE_POINTS];
    int32_t nearest = 0;
    float best = 10000.0f;
    for (int32_t i = 0; i < TORNADO_ROUTE_POINTS; i++) {
        // Points are 70 apart in x and 18 degrees apart on the sine, so point 5 lies at x = -350
        // on the crest, with z equal to a.
        route[i] = qeFloat3((float)i * 1400.0f / 20.0f - 700.0f, 0.0f,
                            sinf((float)i * 6.2831855f / 20.0f) * a);
        // Only x is compared. For a centre at x = 100, point 11 at 70 is 30 away and point 12 at
        // 140 is 40 away, so point 11 is chosen and the whole route moves by 30 in x.
        const float dx = fabsf(route[i].x - centre.x);
        if (dx < best) {
            best = dx;
            nearest = i;
        }
    }
    const qeFloat3 shift = centre - route[nearest];
    for (int32_t i = 0; i < TORNADO_ROUTE_POINTS; i++) {
        // The chosen point is the centre itself, not a sum that rounding may move off it.
        points->AddValue(i == nearest ? centre : route[i] + shift);
    }
}

// Sets up the model, the route and the start position, in that order. The caller keeps
// routePoints, whose values are added to the route one by one.
void CreateTornado(CMVTornado* tornado, int32_t hits, const CContainer<qeFloat3>* routePoints)
{
    // The check comes before the notification, so starting a second tornado neither announces it
    // nor changes the route or hits of the running one.
    if (tornado->Running()) {
        return;
    }
    if (TornadoServicesTable.AddNotification) {
        TornadoServicesTable.AddNotification(NotificationRow());
    }
    tornado->Waypoint = 0;
    tornado->HitsLeft = hits;
    tornado->Assembly = new QE_Assembly;
    QE_Assembly::LoadModelEntity(tornado->Assembly, TORNADO_MODEL, true, 0);
    tornado->Route.Position = qeFloat3(0.0f, 0.0f, 0.0f);
    tornado->Route.DeleteAllPoints();
    if (routePoints && routePoints->ElementNum() > 0) {
        for (uint32_t i = 0; i < routePoints->ElementNum(); i++) {
            tornado->Route.Spline.AddControlPoint(*(*routePoints)[i]);
        }
    } else {
        qeFloat3 centre;
        CContainer<CMVOrvaneProductionBuilding>* buildings = TornadoServicesTable.Buildings;
        const int32_t count = buildings ? (int32_t)buildings->ElementNum() : 0;
        if (count == 0) {
            const float x = (float)(rand() % 1001 - 500);
            const float z = (float)(rand() % 1001 - 500);
            centre = qeFloat3(x, 0.0f, z);
        } else {
            // The route is laid through the chosen building, yet the tornado starts at the route's
            // first point and passes over the building later on its way.
            int32_t pick = rand() % count;
            pick = pick < 0 ? 0 : (pick > count - 1 ? count - 1 : pick);
            centre = (*buildings)[(uint32_t)pick]->Position;
        }
        CContainer<qeFloat3> points(TORNADO_ROUTE_POINTS, TORNADO_ROUTE_POINTS);
        MakeTornadoRoute(centre, &points);
        for (uint32_t i = 0; i < points.ElementNum(); i++) {
            tornado->Route.Spline.AddControlPoint(*points[i]);
        }
    }
    // Starting on point 0 means that the first UpdateTornado finds it reached and heads for point
    // 1.
    tornado->Position = tornado->Route.PointCount() > 0 ? tornado->Route.Point(0) : qeFloat3(0.0f, 0.0f, 0.0f);
    tornado->Assembly->SetPosition(tornado->Position);
    qeMatrix identity, normal;
    MakeIdentityMatrix(identity);
    OrthonormalizeMatrix(normal, identity);
    tornado->Assembly->SetRotationMatrix(normal);
    tornado->Assembly->ShowAssembly(true, 2);
    QE_Assembly::UpdateAssembly(tornado->Assembly, 0.0f, true, nullptr);
}

// Ends a tornado and withdraws its notice. It can be called with no model loaded, and an empty
// route is also what the save block uses to say that none is running.
void ReleaseTornado(CMVTornado* tornado)
{
    if (TornadoServicesTable.ClearNotification) {
        TornadoServicesTable.ClearNotification(NotificationRow());
    }
    if (tornado->Assembly) {
        tornado->Assembly->ReleaseAssemblyElements();
        delete tornado->Assembly;
        tornado->Assembly = nullptr;
    }
    tornado->Route.DeleteAllPoints();
    if (TornadoServicesTable.ActiveFlag) {
        *TornadoServicesTable.ActiveFlag = 0;
    }
}

// Advances the waypoint when it is reached, moves straight towards the next one, places the model
// on the ground and then looks for buildings to destroy.
void CMVTornado::UpdateTornado(float dt)
{
    if (!Assembly) {
        return;
    }
    const int32_t count = (int32_t)Route.PointCount();
    // The sign is tested before the route is indexed, because a loaded waypoint may be negative.
    // One step covers 10 * dt, or 0.2 units at dt = 0.02, well inside the reach of 3, so a point
    // is not jumped over at ordinary frame times.
    if (Waypoint >= count || (Waypoint >= 0 && Distance(Position, Route.Point((uint32_t)Waypoint)) <= TORNADO_REACH)) {
        Waypoint++;
        if (Waypoint >= count) {
            // This frees the model and empties the route, so the function must return at once; the
            // code below uses both.
            ReleaseTornado(this);
            return;
        }
    }
    if (Waypoint < 0) {
        Waypoint = 0;
    }
    const qeFloat3 towards = NormalizeFloat3(Route.Point((uint32_t)Waypoint) - Position);
    Position = Position + towards * (TORNADO_SPEED * dt);
    const float height = ShownHeight(Position);
    // The terrain height goes to the model alone. Position is set back to y = 0 further down, so
    // the next step again measures its distances from ground level.
    Assembly->SetPosition(qeFloat3(Position.x, height, Position.z));
    Assembly->EyePosition = EyePositionGlobal;
    Assembly->DistanceToEye = LengthFloat3(EyePositionGlobal - Assembly->Position);
    QE_Assembly::UpdateAssembly(Assembly, dt, true, nullptr);
    Position.y = 0.0f;
    DestroyBuildingsInReach(this);
}

// Writes the tag, position, rotation, waypoint, hits and point count, then 12 bytes for each
// point. There is no separate running flag: a count of 0 tells the loader that no tornado is
// active.
bool SaveTornadoToSaveFileBin(CMVTornado* tornado, QE_FileIO* file)
{
    const wChar tag[8] = { L'T', L'o', L'r', L'n', L'a', L'd', L'o', 0 };
    const int32_t count = (int32_t)tornado->Route.PointCount();
    bool ok = file->WriteWCharArray(tag, 8) && file->WriteBytes(&tornado->Position, 12) &&
              file->WriteBytes(&tornado->Rotation, 12) && file->WriteInt32(tornado->Waypoint) &&
              file->WriteInt32(tornado->HitsLeft) && file->WriteInt32(count);
    for (int32_t i = 0; ok && i < count; i++) {
        ok = file->WriteBytes(&tornado->Route.Point((uint32_t)i), 12);
    }
    if (!ok) {
        LogMessage(L"Error! SaveTornadoToSaveFileBin: a write failed");
    }
    return ok;
}

// Everything is read into locals, and the tornado is created after the last check, so a damaged
// block changes nothing. CreateTornado leaves a running tornado as it is, so an earlier one has to
// be released before loading.
bool LoadTornadoFromSaveFileBin(CMVTornado* tornado, QE_FileIO* file, int32_t version)
{
    // Older saves have no such block, so nothing may be read here or the blocks that follow would
    // be out of step.
    if (version < TORNADO_SAVE_MIN_VERSION) {
        return true;
    }
    QE_ByteCursor cursor(file);
    // The ninth character stays zero, so the tag can be logged as a string even if all 16 bytes
    // read are used.
    wChar tag[9] = {};
    if (!cursor.Read(tag, 16)) {
        LogMessage(L"Error! LoadTornadoFromSaveFileBin: the block is cut short");
        return false;
    }
    LogMessage(L"LoadTornadoFromSaveFileBin <%s>", tag);
    qeFloat3 position, rotation;
    int32_t waypoint = 0, hits = 0;
    if (!cursor.Read(&position, 12) || !cursor.Read(&rotation, 12) || !cursor.Value(&waypoint) || !cursor.Value(&hits)) {
        LogMessage(L"Error! LoadTornadoFromSaveFileBin: the block is cut short");
        return false;
    }
    if (!IsFinite(position) || !IsFinite(rotation)) {
        LogMessage(L"Error! LoadTornadoFromSaveFileBin: the position or rotation is not a finite number");
        return false;
    }
    // Version 103 stored four more bytes for each hit left, which are passed over; 3 hits mean 12
    // bytes. The product is formed in 64 bits so that a large count cannot overflow.
    if (version < 104 && !cursor.Skip((int64_t)hits * 4)) {
        LogMessage(L"Error! LoadTornadoFromSaveFileBin: %d old values for %d bytes left", hits, (int)cursor.BytesLeft());
        return false;
    }
    int32_t count = 0;
    if (!cursor.Count(&count, 12)) {
        LogMessage(L"Error! LoadTornadoFromSaveFileBin: %d route points for %d bytes left", count, (int)cursor.BytesLeft());
        return false;
    }
    CContainer<qeFloat3> points(count > 0 ? (uint32_t)count : 1, 16);
    for (int32_t i = 0; i < count; i++) {
        qeFloat3 point;
        if (!cursor.Read(&point, 12)) {
            LogMessage(L"Error! LoadTornadoFromSaveFileBin: route point %d is cut short", i);
            return false;
        }
        if (!IsFinite(point)) {
            LogMessage(L"Error! LoadTornadoFromSaveFileBin: route point %d is not a finite number", i);
            return false;
        }
        points.AddValue(point);
    }
    if (count > 0) {
        CreateTornado(tornado, hits, &points);
        // CreateTornado has just set the waypoint to 0 and the position to the first route point,
        // so the saved values must be put in after it.
        tornado->Waypoint = waypoint;
        tornado->Position = position;
        tornado->Rotation = rotation;
    }
    return true;
}
