// The editor's terrain addressing and the ground-plane pick of the mouse ray.

#include "QE_IngameEditorTerrain.h"
#include "QE_EngineGlobal.h"
#include "QE_Frustum.h"
#include "QE_Input.h"
#include "QE_StaticMeshList.h"
#include "QE_VertexBufferIntersect.h"

#include <cfloat>
#include <cmath>
#include <limits>

namespace {

// Maps world points to map cells and chunks and finds the ground the mouse ray points at.
// PickTerrainPoint is the full pick: PickTerrainUnderMouse crosses the ray with the plane y = 0 to
// get a starting chunk, then RayTestTerrainChunkMesh is tried on that chunk and its neighbours.
// Rows grow toward lower z, which is why the z parts of the cell and brush code run backwards.
const float PLANE_RAY_LENGTH = 6000.0f;

int32_t ClampCell(int32_t v)
{
    return v < 0 ? 0 : v > TERRAIN_MAP_SIDE - 1 ? TERRAIN_MAP_SIDE - 1 : v;
}

} // namespace

float MapCellHeightOfCode(int32_t code)
{
    return TerrainHeightOfWord(code);
}

// Height 0 gives 1092 and height 10 gives 2241 (1149.47 + 1092, fraction dropped). Heights from
// -9.5 to about 560.6 fit the 16 bits that the mask keeps.
int32_t MapCellCodeOfHeight(float height)
{
    return (int32_t)(height * 114.947365f + 1092.0f) & 0xFFFF;
}

void SetCellObjectBit(TerrainChunk* chunk, int32_t x, int32_t y, int32_t bit, int32_t value)
{
    // Unsigned, so that bit 31 can be set without signed overflow. TileFlags is indexed by row
    // first, then column.
    const uint32_t mask = 1u << (uint32_t)bit;
    uint32_t word = (uint32_t)chunk->TileFlags[y][x];
    word = value ? (word | mask) : (word & ~mask);
    chunk->TileFlags[y][x] = (int32_t)word;
}

float GetMapCellHeight(int32_t x, int32_t y)
{
    const CMorvane_Terrain* terrain = GetTerrain();
    return TerrainHeightOfWord(terrain->DataMap[ClampCell(y) * TERRAIN_MAP_SIDE + ClampCell(x)]);
}

MapCellIndex GetCellOfPoint(const qeFloat3& p, const TerrainChunk& k)
{
    const float dx = p.x - k.X0;
    const float dz = p.z - k.Z0;
    MapCellIndex cell;
    // In the chunk of column 0 and row 0, an offset of 10.3 in x gives X 11, and an offset of 20.5
    // in z gives Y -21 + 127 = 106.
    cell.X = ClampCell(k.Column * TERRAIN_CHUNK_CELLS + (int32_t)std::ceil(dx));
    cell.Y = ClampCell(k.Row * TERRAIN_CHUNK_CELLS - (int32_t)std::ceil(dz) + 127);
    return cell;
}

int32_t CollectBrushChunks(const qeFloat3& centre, float radius, const TerrainChunk& k,
                           TerrainChunkIndex out[BRUSH_CHUNKS_MAX])
{
    int32_t n = 0;
    auto add = [&](int32_t column, int32_t row) { out[n++] = TerrainChunkIndex{ column, row }; };
    // The centre's cell inside the chunk, counted from 1. At local (3.5, 120.2) with radius 10, p
    // is 4 and q is 121; 4 - 10 < 0 and 121 + 10 > 127, so away from the map's edges the chunks at
    // column - 1, at row - 1 and at both join the own one.
    const int32_t p = (int32_t)(centre.x - k.X0) + 1;
    const int32_t q = (int32_t)(centre.z - k.Z0) + 1;
    const int32_t r = (int32_t)std::ceil(radius);
    const int32_t column = k.Column;
    const int32_t row = k.Row;
    const int32_t last = TERRAIN_CHUNKS_PER_SIDE - 1;
    add(column, row);
    // Diagonal chunks are added inside the column tests, so one is listed only when both its
    // column and its row exist. A brush that crosses all four sides gives 1 + 3 + 3 + 2 = 9, the
    // size of out.
    if (p - r < 0 && column > 0) {
        add(column - 1, row);
        if (q - r < 0 && row < last) {
            add(column - 1, row + 1);
        }
        if (q + r > 127 && row > 0) {
            add(column - 1, row - 1);
        }
    }
    if (p + r > 127 && column < last) {
        add(column + 1, row);
        if (q - r < 0 && row < last) {
            add(column + 1, row + 1);
        }
        if (q + r > 127 && row > 0) {
            add(column + 1, row - 1);
        }
    }
    if (q - r < 0 && row < last) {
        add(column, row + 1);
    }
    if (q + r > 127 && row > 0) {
        add(column, row - 1);
    }
    return n;
}

bool GetGroundPlanePoint(const qeFloat3& camera, const qeFloat3& direction, qeFloat3* point)
{
    // The infinite line through the camera and camera + 6000 x direction.
    const qeFloat3 end = camera + direction * PLANE_RAY_LENGTH;
    const float along = end.y - camera.y;
    // Tested before the division by along, which would be zero or close to it.
    if (std::fabs(direction.y) <= FLT_EPSILON) {
        const float nan = std::numeric_limits<float>::quiet_NaN();
        *point = qeFloat3(nan, nan, nan);
        return false;
    }
    // The fraction of the 6000 units: from y 50 with direction (0.6, -0.8, 0), along is -4800, t
    // is 50 / 4800 and x moves by 37.5. A point behind the camera has a negative t and still
    // returns true.
    const float t = -camera.y / along;
    *point = qeFloat3(camera.x + (end.x - camera.x) * t, 0.0f, camera.z + (end.z - camera.z) * t);
    return true;
}

namespace {

qeFloat3 MouseRayDirection()
{
    const CCamera& camera = QEngine->Camera;
    const D3D11_VIEWPORT viewport = { 0.0f, 0.0f, (float)QEngine->BackBufferWidth, (float)QEngine->BackBufferHeight,
                                      0.0f, 1.0f };
    // Normalized, so that the lengths the callers multiply it by are world units.
    return NormalizeFloat3(GetPickRayDirection(Input.Cursor.renderPos.x, Input.Cursor.renderPos.y, viewport,
                                               camera.Projection, camera.View));
}

} // namespace

bool PickTerrainUnderMouse(qeFloat3* point, TerrainChunk** chunk)
{
    *chunk = nullptr;
    const CCamera& camera = QEngine->Camera;
    const qeFloat3 direction = MouseRayDirection();
    if (!GetGroundPlanePoint(camera.Position, direction, point)) {
        return false;
    }
    CMorvane_Terrain* terrain = GetTerrain();
    const TerrainChunkIndex index = terrain->GetChunkAtPosition(*point);
    if (index.Column < 0 || index.Row < 0) {
        return false;
    }
    *chunk = terrain->GetTerrainChunk(index, 2);
    return *chunk != nullptr;
}

bool RayTestTerrainChunkMesh(CMorvane_Terrain* terrain, int32_t column, int32_t row, const qeFloat3& start,
                             const qeFloat3& end, qeFloat3* crossing)
{
    // Chunks are numbered row by row, eight to a row: column 3, row 2 is 19.
    const int32_t k = column + 8 * row;
    QE_Mesh* mesh = GetChunkMesh(terrain->TerrainModel, k);
    MeshInstance* instance = GetChunkMeshInstance(terrain->TerrainModel, k);
    if (!mesh || !instance) {
        return false;
    }
    qeMatrix inverse;
    // The ray is taken into the mesh's own space, which spares transforming the vertices; the
    // crossing found there goes back through World.
    InvertMatrix(inverse, instance->World);
    qeFloat3 local;
    if (!GetIntersectPoint_ThoroughFast(&mesh->MeshVertexBuffer, TransformFloat3(start, inverse),
                                        TransformFloat3(end, inverse), &local)) {
        return false;
    }
    *crossing = TransformFloat3(local, instance->World);
    return true;
}

void GetTerrainMouseRay(qeFloat3* start, qeFloat3* end)
{
    *start = QEngine->Camera.Position + QEngine->WorldOriginOffset;
    *end = *start + MouseRayDirection() * 30000.0f;
}

bool PickTerrainPoint(qeFloat3* point, TerrainChunk** chunk, bool* hit)
{
    *hit = false;
    if (!PickTerrainUnderMouse(point, chunk)) {
        return false;
    }
    CMorvane_Terrain* terrain = GetTerrain();
    qeFloat3 start, end;
    GetTerrainMouseRay(&start, &end);
    // The chunk under the ground-plane point and the eight around it: raised ground near a
    // chunk's edge meets the ray over a neighbour, and the nearest crossing is the one seen.
    const int32_t column = (*chunk)->Column;
    // Column and row are copied out because *chunk changes inside the loops, and the search must
    // stay centred on the first chunk.
    const int32_t row = (*chunk)->Row;
    float nearest = 0.0f;
    for (int32_t r = row - 1; r <= row + 1; r++) {
        if (r < 0 || (uint32_t)r >= terrain->Rows.ElementNum()) {
            continue;
        }
        for (int32_t c = column - 1; c <= column + 1; c++) {
            if (c < 0 || (uint32_t)c >= terrain->Rows[(uint32_t)r]->ElementNum()) {
                continue;
            }
            qeFloat3 crossing;
            if (!RayTestTerrainChunkMesh(terrain, c, r, start, end, &crossing)) {
                continue;
            }
            const qeFloat3 d = crossing - start;
            // The squared distance orders the crossings just as well, without a root. The first
            // crossing is taken whatever its distance, as nearest holds no real value until then.
            const float distance = d.x * d.x + d.y * d.y + d.z * d.z;
            if (!*hit || distance < nearest) {
                nearest = distance;
                *point = crossing;
                *chunk = terrain->GetTerrainChunk({ c, r }, 2);
                *hit = true;
            }
        }
    }
    return *chunk != nullptr;
}
