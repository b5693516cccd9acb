#include "Morvane_Terrain.h"
#include "Morvane_TerrainTiles.h"
#include "Morvane_World.h"
#include "Morvane_CityPlazas.h"
#include "QE_PostEffect.h"
#include "QE_Assembly.h"
#include "QE_BaseTable.h"
#include "QE_Frustum.h"
#include "QE_Camera.h"
#include "QE_CameraMath.h"
#include "QE_EngineGlobal.h"
#include "QE_MeshDraw.h"
#include "QE_RenderDevice.h"
#include "QE_RenderTargetDraw.h"
#include "QE_StaticMeshList.h"
#include "QE_TextureList.h"
#include "LogCapture.h"
#include "TerrainFixtures.h"
#include "SceneDrawTarget.h"
#include "TestDevice.h"
#include "TestFiles.h"
#include "TileLightFixture.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <cfloat>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

const auto Environment = (AddTestDeviceEnvironment(L"Terrain draw test", true), 0);

const int SIDE = 256;
const float SKY[4] = { 1.0f, 0.0f, 1.0f, 1.0f };   // magenta: no ground is magenta

struct Rgb {
    int R, G, B;
};

Rgb Texel(const std::vector<uint32_t>& texels, int x, int y)
{
    const uint32_t t = texels[(size_t)y * SIDE + (size_t)x];
    return { (int)(t & 0xFF), (int)((t >> 8) & 0xFF), (int)((t >> 16) & 0xFF) };
}

bool IsSky(const Rgb& c)
{
    return c.R == 255 && c.G == 0 && c.B == 255;
}

std::string Show(const Rgb& c)
{
    return "(" + std::to_string(c.R) + ", " + std::to_string(c.G) + ", " + std::to_string(c.B) + ")";
}

bool TerrainDrawn = false;

// The sample map's own terrain, drawn by the scene's mesh pass into a small target.
class TerrainDraw : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        if (!StartSceneDrawSuite(SceneDrawStart::WithRenderTargetTextures)) {
            return;
        }
        // The scene pass takes the chunks' tile words and the plazas from the game, as the
        // game's start-up fills them.
        InstallMeshDrawViewMode();
        InstallTerrainMeshDrawPass();
        InstallCityPlazaDrawPass();
        UseSampleMap();
        LogCapture log;
        GetTerrain()->CreateTerrain(8, 8);
        WaitForTextures();
        BuildLog = log.Text();
        TerrainDrawn = true;
    }
    static void TearDownTestSuite() { GetTerrain()->ReleaseTerrain(); }

    void SetUp() override
    {
        ASSERT_TRUE(TerrainDrawn) << "no Direct3D device under this display";
        ASSERT_HRESULT_SUCCEEDED(Scene.Create(SIDE));
    }
    static CCamera* AimCamera(const qeFloat3& eye, const qeFloat3& at)
    {
        return AimMainCamera(eye, at, 3.14159265f / 3.0f, 1.0f, 3000.0f);
    }
    // The scene's meshes seen from the eye towards the point, as texels.
    std::vector<uint32_t> DrawFrom(const qeFloat3& eye, const qeFloat3& at)
    {
        AimCamera(eye, at);
        Scene.Begin(SKY);
        GetTerrain()->UpdateTerrain();
        DrawSceneMeshes();
        uint32_t w = 0, h = 0;
        return Scene.Read(&w, &h);
    }

    SceneDrawTarget         Scene;
    static std::string      BuildLog;
};
std::string TerrainDraw::BuildLog;

TEST_F(TerrainDraw, TheSampleMapBuildsWithoutErrors)
{
    EXPECT_EQ(std::string::npos, BuildLog.find("Error")) << BuildLog;
    EXPECT_NE(nullptr, GetTerrain()->WaterModel);
    // The plain of the town is level ground, the hills rise, the river bed answers 0.
    CMorvane_Terrain* t = GetTerrain();
    EXPECT_NEAR(0.0f, t->GetTerrainHeight(-64, -64), 1e-3f);
    EXPECT_GT(t->GetTerrainHeight(-420, 300), 25.0f);
    EXPECT_EQ(0.0f, t->GetTerrainHeight(190, 0));
    EXPECT_EQ(0x40, t->GetTileFlagsAtGridPoint(190, 0) & 0xC0);
    EXPECT_EQ(0, t->GetTileFlagsAtGridPoint(-64, -64) & 0xD7);   // buildable
}

// The box the shadow pass tests a chunk against its cascade with is that of the heights
// the build wrote into the chunk, not the flat model's it was loaded from: the hills' chunk
// reaches above 25.
TEST_F(TerrainDraw, EveryChunksBoundsAreThoseOfItsHeightsAsBuilt)
{
    CMorvane_Terrain* t = GetTerrain();
    float top = -FLT_MAX;
    for (int32_t k = 0; k < 64; k++) {
        EXPECT_TRUE(ChunkBoundsAreThoseOfItsVertices(t, k));
        top = std::max(top, GetChunkMesh(t->TerrainModel, k)->BoundsMaximum.y);
    }
    EXPECT_GT(top, 25.0f);
}

TEST_F(TerrainDraw, TheGroundIsDrawnWhereTheCameraLooksAndTheRiverShowsWater)
{
    // Over the town's plain towards the north: grass and meadow below the horizon.
    const std::vector<uint32_t> plain = DrawFrom(qeFloat3(-64, 60, -260), qeFloat3(-64, 0, -64));
    int ground = 0;
    for (int y = 0; y < SIDE; y++) {
        for (int x = 0; x < SIDE; x++) {
            ground += IsSky(Texel(plain, x, y)) ? 0 : 1;
        }
    }
    EXPECT_GT(ground, SIDE * SIDE / 2) << "the ground covers the lower part of the view";
    const Rgb middle = Texel(plain, SIDE / 2, SIDE * 3 / 4);
    EXPECT_FALSE(IsSky(middle));
    EXPECT_GT(middle.G, middle.R) << "grass " << Show(middle);
    EXPECT_GT(middle.G, middle.B) << "grass " << Show(middle);

    // Straight down onto the river: water over the river bed in the middle.
    const std::vector<uint32_t> river = DrawFrom(qeFloat3(190 + 45 * sinf(0.0f), 40, -0.1f), qeFloat3(190, 0, 0));
    const Rgb water = Texel(river, SIDE / 2, SIDE / 2);
    EXPECT_GT(water.B, water.R) << "water " << Show(water);
    EXPECT_FALSE(IsSky(water));
    // Two places of the map give two different pictures.
    int different = 0;
    for (size_t i = 0; i < plain.size(); i++) {
        different += plain[i] != river[i] ? 1 : 0;
    }
    EXPECT_GT(different, SIDE * SIDE / 2);
}

TEST_F(TerrainDraw, ChunksOutsideTheFrustumAreNotDrawn)
{
    // From the map's west edge looking out west: nothing of the ground lies in front.
    CCamera* camera = GetMainCamera();
    camera->Position = qeFloat3(-600, 30, -64);
    qeMatrix view, projection, both;
    MatrixLookAtLH(view, qeFloat3(-600, 30, -64), qeFloat3(-900, 0, -64), qeFloat3(0, 1, 0));
    MatrixPerspectiveFovLH(projection, 1.0f, 1.0f, 1.0f, 3000.0f);
    MatrixMultiply(both, view, projection);
    Frustum frustum;
    BuildFrustumFromMatrix(&frustum, both);
    AssemblyFrame.CameraFrustum = &frustum;
    const std::vector<uint32_t> away = DrawFrom(qeFloat3(-600, 30, -64), qeFloat3(-900, 0, -64));
    AssemblyFrame.CameraFrustum = nullptr;
    for (int32_t k = 0; k < 64; k++) {
        EXPECT_EQ(0, GetChunkMeshInstance(GetTerrain()->TerrainModel, k)->State.Visible) << k;
    }
    const Rgb centre = Texel(away, SIDE / 2, SIDE - 10);
    EXPECT_TRUE(IsSky(centre)) << Show(centre);
    GetTerrain()->UpdateTerrain();             // every chunk in again for the other tests
}

TEST_F(TerrainDraw, TerrainMeshesGiveVertexRegister22BackToTheGamesTileGrid)
{
    // A stand-in for the game's tile value grid: after the terrain's chunk views, the
    // register holds it again.
    RenderDevice* d = GetRenderDevice();
    const TerrainChunk* chunk = GetTerrain()->GetTerrainChunk({ 3, 3 }, 0);
    ASSERT_NE(nullptr, chunk->TileFlagView);
    ID3D11ShaderResourceView* grid = GetTerrain()->GetTerrainChunk({ 0, 0 }, 0)->TileFlagView;
    GetMeshDrawSettings()->TileValueView = grid;
    DrawFrom(qeFloat3(-64, 60, -260), qeFloat3(-64, 0, -64));
    ID3D11ShaderResourceView* bound = nullptr;
    d->Context->VSGetShaderResources(TILE_VIEW_REGISTER, 1, &bound);
    EXPECT_EQ(grid, bound);
    if (bound) {
        bound->Release();
    }
    GetMeshDrawSettings()->TileValueView = nullptr;
}

// A red point light just above the plain brightens the ground at its foot, only in the
// tiles the light culling listed it for; with the light gone the picture is the unlit one.
TEST_F(TerrainDraw, APointLightBrightensOnlyItsTiles)
{
    const qeFloat3 eye(-64, 60, -64.5f), at(-64, 0, -64);
    struct Case {
        qeFloat3 Foot;                         // the ground point under the light
        float    Height, Radius;
    };
    const Case cases[] = { { qeFloat3(-72, 0, -64), 1.0f, 4.0f }, { qeFloat3(-58, 0, -70), 2.0f, 6.0f } };
    const std::vector<uint32_t> unlit = DrawFrom(eye, at);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Radius);
        CCamera* camera = AimCamera(eye, at);
        const qeFloat3 light(c.Foot.x, GetTerrain()->GetTerrainHeight(c.Foot.x, c.Foot.z) + c.Height, c.Foot.z);
        const TileLightGrid grid = CullOnePointLight(camera, SIDE, light, c.Radius, qeFloat3(3.0f, 0.0f, 0.0f));
        ASSERT_TRUE(grid.Culled) << "the light culling did not run on the test device";
        const std::vector<uint32_t> lit = DrawFrom(eye, at);
        int fx = 0, fy = 0;
        ProjectToPixel(camera, SIDE, qeFloat3(c.Foot.x, light.y - c.Height, c.Foot.z), &fx, &fy);
        ASSERT_TRUE(fx >= 0 && fx < SIDE && fy >= 0 && fy < SIDE) << fx << ", " << fy;
        EXPECT_GT(grid.CountAtPixel(fx, fy), 0u) << "the foot's tile lists the light";
        const Rgb before = Texel(unlit, fx, fy), after = Texel(lit, fx, fy);
        EXPECT_GT(after.R, before.R + 20) << Show(before) << " -> " << Show(after);
        EXPECT_NEAR(before.G, after.G, 2) << "a red light adds no green";
        const PictureChange change = CompareByTiles(unlit, lit, grid, SIDE);
        EXPECT_GT(change.Changed, 0);
        EXPECT_EQ(0, change.ChangedInUnlitTiles) << "pixels changed outside the light's tiles";
        // Most of the view is far from the light and stays as it was.
        EXPECT_LT(change.Changed, SIDE * SIDE / 4);
        ReleaseTileLights();
        EXPECT_EQ(unlit, DrawFrom(eye, at)) << "the light is gone";
    }
}

// The ground is darkened by the ambient-occlusion map where the map is dark: the left half
// of the view under a map dark on its left, the right half as it was.
TEST_F(TerrainDraw, TheAmbientMapDarkensTheGroundWhereItIsDark)
{
    const qeFloat3 eye(-64, 60, -64.5f), at(-64, 0, -64);
    const std::vector<uint32_t> open = DrawFrom(eye, at);
    BindTestAmbientMap(SIDE, 0.25f, 1.0f);
    const std::vector<uint32_t> occluded = DrawFrom(eye, at);
    UnbindTestAmbientMap();
    for (int y : { 64, 128, 192 }) {
        for (int x : { 32, 96 }) {
            const Rgb before = Texel(open, x, y), after = Texel(occluded, x, y);
            ASSERT_FALSE(IsSky(before)) << x << ", " << y;
            EXPECT_GT(before.R + before.G + before.B, 60) << "the open ground is lit: " << Show(before);
            EXPECT_NEAR(before.R * 0.25, after.R, 3.0) << x << ", " << y << ": " << Show(before) << " -> " << Show(after);
            EXPECT_NEAR(before.G * 0.25, after.G, 3.0) << x << ", " << y;
            EXPECT_NEAR(before.B * 0.25, after.B, 3.0) << x << ", " << y;
        }
        for (int x : { 160, 224 }) {
            EXPECT_EQ(open[(size_t)y * SIDE + (size_t)x], occluded[(size_t)y * SIDE + (size_t)x]) << x << ", " << y;
        }
    }
    EXPECT_EQ(open, DrawFrom(eye, at)) << "with the map's block off nothing is occluded";
}

// A road laid on the tile words is seen on the ground: the cells of a dirt road and of a
// stone road change colour, each its own, and the ground beside them stays as it was;
// with the bits cleared the picture is the first one again.
TEST_F(TerrainDraw, RoadTilesAreSeenOnTheGroundWhereTheyLie)
{
    const qeFloat3 eye(-64, 60, -64.5f), at(-64, 0, -64);
    CMorvane_Terrain* terrain = GetTerrain();
    const std::vector<uint32_t> bare = DrawFrom(eye, at);
    // Two strips of 32 tiles along x: row z = -70 dirt (bit 1), row z = -58 stone (bit 2).
    struct Strip {
        float   CentreZ;
        int32_t Bit;
    };
    const Strip strips[] = { { -69.5f, 1 }, { -57.5f, 2 } };
    for (const Strip& s : strips) {
        SetTerrainTileFlags(terrain, qeFloat3(-64.0f, 0.0f, s.CentreZ), 32, 1, s.Bit, 1);
    }
    ASSERT_NE(0, terrain->GetTileFlagsAtGridPoint(-63, -69) & 0x2);
    ASSERT_NE(0, terrain->GetTileFlagsAtGridPoint(-63, -57) & 0x4);
    const std::vector<uint32_t> roads = DrawFrom(eye, at);
    for (const Strip& s : strips) {
        SetTerrainTileFlags(terrain, qeFloat3(-64.0f, 0.0f, s.CentreZ), 32, 1, s.Bit, 0);
    }
    CCamera* camera = AimCamera(eye, at);
    const auto pixel = [&](float x, float z, const std::vector<uint32_t>& picture) {
        int px = 0, py = 0;
        ProjectToPixel(camera, SIDE, qeFloat3(x, 0.0f, z), &px, &py);
        EXPECT_TRUE(px >= 0 && px < SIDE && py >= 0 && py < SIDE) << px << ", " << py;
        return Texel(picture, px < 0 ? 0 : (px >= SIDE ? SIDE - 1 : px), py < 0 ? 0 : (py >= SIDE ? SIDE - 1 : py));
    };
    const auto distance = [](const Rgb& a, const Rgb& b) {
        return std::abs(a.R - b.R) + std::abs(a.G - b.G) + std::abs(a.B - b.B);
    };
    const float alongX[] = { -78.5f, -64.5f, -50.5f };
    for (float x : alongX) {
        SCOPED_TRACE(x);
        const Rgb grass = pixel(x, -69.5f, bare), dirt = pixel(x, -69.5f, roads);
        const Rgb grass2 = pixel(x, -57.5f, bare), stone = pixel(x, -57.5f, roads);
        EXPECT_GT(distance(grass, dirt), 30) << Show(grass) << " -> " << Show(dirt);
        EXPECT_GT(distance(grass2, stone), 30) << Show(grass2) << " -> " << Show(stone);
        EXPECT_GT(dirt.R, dirt.B) << "trodden earth is brown " << Show(dirt);
        EXPECT_LT(std::abs(stone.R - stone.G), 20) << "laid stone is grey " << Show(stone);
        EXPECT_GT(distance(dirt, stone), 30) << "the two kinds differ";
        // Between the strips and beyond their ends the ground is untouched.
        EXPECT_EQ(0, distance(pixel(x, -63.5f, bare), pixel(x, -63.5f, roads)));
    }
    EXPECT_EQ(0, distance(pixel(-44.5f, -69.5f, bare), pixel(-44.5f, -69.5f, roads))) << "past the road's end";
    EXPECT_EQ(bare, DrawFrom(eye, at)) << "the road bits are cleared";
}

// A batch of tile changes under held uploads (as a load makes them): the ground keeps its
// picture while held, even through a nested hold's release, and shows every change of the
// batch once the last hold is released, as the same changes made one by one show them.
TEST_F(TerrainDraw, HeldTileUploadsReachTheGroundAtTheLastRelease)
{
    const qeFloat3 eye(-64, 60, -64.5f), at(-64, 0, -64);
    CMorvane_Terrain* terrain = GetTerrain();
    const std::vector<uint32_t> bare = DrawFrom(eye, at);
    const float rows[] = { -69.5f, -57.5f };
    for (float z : rows) {
        SetTerrainTileFlags(terrain, qeFloat3(-64.0f, 0.0f, z), 32, 1, 1, 1);
    }
    const std::vector<uint32_t> roads = DrawFrom(eye, at);
    for (float z : rows) {
        SetTerrainTileFlags(terrain, qeFloat3(-64.0f, 0.0f, z), 32, 1, 1, 0);
    }
    ASSERT_EQ(bare, DrawFrom(eye, at));
    ASSERT_NE(bare, roads);

    terrain->HoldTileFlagUploads();
    terrain->HoldTileFlagUploads();
    for (float z : rows) {
        for (int32_t i = 0; i < 32; i++) {         // tile by tile, as the loaded footprints come
            SetTerrainTileFlags(terrain, qeFloat3(-79.5f + (float)i, 0.0f, z), 1, 1, 1, 1);
        }
    }
    EXPECT_NE(0, terrain->GetTileFlagsAtGridPoint(-63, -69) & 0x2) << "the words change at once";
    EXPECT_EQ(bare, DrawFrom(eye, at)) << "held: the ground's copy waits";
    terrain->ReleaseTileFlagUploads();
    EXPECT_EQ(bare, DrawFrom(eye, at)) << "an inner release uploads nothing";
    terrain->ReleaseTileFlagUploads();
    EXPECT_EQ(roads, DrawFrom(eye, at)) << "the last release shows the whole batch";
    terrain->ReleaseTileFlagUploads();          // one release too many changes nothing
    EXPECT_EQ(0, terrain->TileFlagUploadHolds);
    for (float z : rows) {
        SetTerrainTileFlags(terrain, qeFloat3(-64.0f, 0.0f, z), 32, 1, 1, 0);
    }
    EXPECT_EQ(bare, DrawFrom(eye, at)) << "unheld, changes show at once again";
}

} // namespace
