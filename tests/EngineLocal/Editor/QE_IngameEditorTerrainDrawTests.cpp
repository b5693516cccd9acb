// The terrain brushes on the sample map, through the mouse pick as the editor's frame step
// runs them: a Ctrl-click paints the ground's colour under the cursor and raises the ground.
#include "QE_IngameEditor.h"
#include "QE_IngameEditorHeightBrush.h"
#include "QE_IngameEditorPaintBrush.h"
#include "QE_IngameEditorTerrain.h"
#include "QE_IngameEditorNatureBrushes.h"
#include "QE_IngameEditorObjects.h"
#include "Morvane_NatureRecords.h"
#include "Morvane_Stones.h"
#include "Morvane_NatureSeeding.h"
#include "Morvane_Lairs.h"
#include "Morvane_Trees.h"
#include "Morvane_OrvaneWildAnimal.h"
#include "QDL2_GameGlobal.h"
#include "Morvane_Terrain.h"
#include "Morvane_World.h"
#include "QE_BaseTable.h"
#include "QE_CameraMath.h"
#include "QE_EngineGlobal.h"
#include "QE_Frustum.h"
#include "QE_Input.h"
#include "QE_MeshDraw.h"
#include "QE_RenderTargetDraw.h"
#include "QE_TextureList.h"
#include "QE_StaticMeshList.h"
#include "QE_VertexList.h"
#include "LogCapture.h"
#include "ScriptedInputBackend.h"
#include "SceneDrawTarget.h"
#include "TerrainFixtures.h"
#include "TestDevice.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

const auto Environment = (AddTestDeviceEnvironment(L"Editor terrain draw test", true), 0);

const int   SIDE = 256;
const float SKY[4] = { 1.0f, 0.0f, 1.0f, 1.0f };
const qeFloat3 EYE(-64.0f, 60.0f, -110.0f);
const qeFloat3 AT(-64.0f, 0.0f, -64.0f);        // on the town's plain of grass

struct Rgb {
    int R, G, B;
};

Rgb Texel(const std::vector<uint32_t>& texels, int x, int y)
{
    const uint32_t t = texels[(size_t)y * SIDE + (size_t)x];
    return { (int)(t & 0xFF), (int)((t >> 8) & 0xFF), (int)((t >> 16) & 0xFF) };
}

int Distance(const Rgb& a, const Rgb& b)
{
    return std::abs(a.R - b.R) + std::abs(a.G - b.G) + std::abs(a.B - b.B);
}

bool TerrainBuilt = false;

class EditorTerrainDraw : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        if (!StartSceneDrawSuite(SceneDrawStart::WithRenderTargetTextures)) {
            return;
        }
        InstallMeshDrawViewMode();
        InstallTerrainMeshDrawPass();
        UseSampleMap();
        GetTerrain()->CreateTerrain(8, 8);
        WaitForTextures();
        TerrainBuilt = true;
    }
    static void TearDownTestSuite()
    {
        GetTerrain()->ReleaseTerrain();
        ReleaseRenderTargetTextures();
        ReleaseRenderTargetDrawing();
    }
    void SetUp() override
    {
        ASSERT_TRUE(TerrainBuilt) << "no Direct3D device under this display";
        ASSERT_HRESULT_SUCCEEDED(Scene.Create(SIDE));
        CCamera* camera = AimMainCamera(EYE, AT, 3.14159265f / 3.0f, 1.0f, 3000.0f);
        camera->View = camera->ShaderView;
        QEngine->WorldOriginOffset = qeFloat3(0, 0, 0);
        QEngine->BackBufferWidth = SIDE;
        QEngine->BackBufferHeight = SIDE;
        Input.Cursor = MouseCursor{};
        Input.Cursor.renderPos = qeFloat2((float)SIDE / 2, (float)SIDE / 2);
        InGameEditorState& editor = InGameEditor;
        editor.TerrainBrushRadius = 10.0f;
        editor.TerrainBrushStrength = 1.0f;
        editor.TerrainBrushShape = 1;             // the hard disc
        editor.TerrainLevelMode = editor.TerrainSmoothMode = editor.TerrainHeightMode = 0;
        editor.TexturePaintMode = 0;
        editor.TerrainBrushOn = 0;
    }
    void TearDown() override
    {
        InGameEditor.TexturePaintMode = 0;
        InGameEditor.TerrainBrushOn = 0;
        Input.Cursor = MouseCursor{};
    }
    std::vector<uint32_t> Draw()
    {
        Scene.Begin(SKY);
        GetTerrain()->UpdateTerrain();
        DrawSceneMeshes();
        return Scene.Read();
    }
    // One frame of the terrain step with the left button going down and left Ctrl held.
    void CtrlClick()
    {
        ScriptedInputBackend keys;
        keys.HeldVirtualKeys[VK_LCONTROL] = true;
        Input.Cursor.leftPressed = 1;
        UpdateEditorNatureBrushes();
        UpdateTerrainHeightBrush();
        Input.Cursor.leftPressed = 0;
    }
    SceneDrawTarget Scene;
};

// Rock painted under the cursor turns the grass grey there and nowhere far from it.
TEST_F(EditorTerrainDraw, APaintedPatchChangesTheGroundsColourThere)
{
    const std::vector<uint32_t> before = Draw();
    const Rgb centre = Texel(before, SIDE / 2, SIDE / 2);
    InGameEditor.TexturePaintMode = 1;
    InGameEditor.TerrainPaintLayer = 3;           // rock
    LogCapture log;
    CtrlClick();
    EXPECT_TRUE(log.Contains("Terrain paint: layer 3")) << log.Text();
    EXPECT_NEAR(AT.x, GameGlobal.BrushDecal.x, 0.5f);
    EXPECT_NEAR(AT.z, GameGlobal.BrushDecal.z, 0.5f);
    const std::vector<uint32_t> after = Draw();
    const Rgb painted = Texel(after, SIDE / 2, SIDE / 2);
    EXPECT_GT(Distance(centre, painted), 20) << "no change under the cursor";
    EXPECT_LT(std::abs(painted.R - painted.G), std::abs(centre.R - centre.G)) << "not greyer";
    // Far off the patch (the bottom corners look at ground some 40 units away) nothing moved.
    for (int x : { 4, SIDE - 5 }) {
        EXPECT_LT(Distance(Texel(before, x, SIDE - 5), Texel(after, x, SIDE - 5)), 6) << x;
    }
    // Holding the button paints no second stamp; the mode without Ctrl paints nothing.
    LogCapture held;
    ScriptedInputBackend noKeys;
    Input.Cursor.leftPressed = 1;
    UpdateTerrainHeightBrush();
    Input.Cursor.leftPressed = 0;
    EXPECT_FALSE(held.Contains("Terrain paint:")) << held.Text();
}

// The brush circle: a ring on the ground at the brush's radius round its centre, drawn
// from the game-global decal the editor's frame hands over; radius 0 draws none.
TEST_F(EditorTerrainDraw, TheBrushCircleIsARingAtItsRadius)
{
    GameGlobal.BrushDecal = qeFloat4(0.0f, 0.0f, 0.0f, 0.0f);
    HandBrushDecalToMeshDraw();
    const std::vector<uint32_t> plain = Draw();
    GameGlobal.BrushDecal = qeFloat4(AT.x, 0.0f, AT.z, 10.0f);
    HandBrushDecalToMeshDraw();
    const std::vector<uint32_t> ringed = Draw();
    GameGlobal.BrushDecal.w = 0.0f;
    HandBrushDecalToMeshDraw();
    const std::vector<uint32_t> after = Draw();
    // The eye looks down the z axis at the centre: the ring crosses the middle row once on
    // each side of the centre, ten units out, and leaves the centre and the far edges alone.
    const int y = SIDE / 2;
    int left = -1, right = -1;
    for (int x = 0; x < SIDE; x++) {
        const Rgb a = Texel(plain, x, y), b = Texel(ringed, x, y);
        if (Distance(a, b) > 60 && b.R > a.R && b.G > a.G) {
            (x < SIDE / 2 ? left : right) = x;
        }
    }
    EXPECT_GT(left, 0) << "no ring left of the centre";
    EXPECT_GT(right, SIDE / 2) << "no ring right of the centre";
    EXPECT_GT(SIDE / 2 - left, 10) << left;
    EXPECT_GT(right - SIDE / 2, 10) << right;
    EXPECT_LT(SIDE / 2 - left, SIDE / 2 - 4) << left;
    EXPECT_LT(right - SIDE / 2, SIDE / 2 - 4) << right;
    for (int x : { 2, SIDE / 2, SIDE - 3 }) {
        EXPECT_LT(Distance(Texel(plain, x, y), Texel(ringed, x, y)), 6) << x;
    }
    EXPECT_LT(Distance(Texel(plain, SIDE / 2, SIDE - 3), Texel(ringed, SIDE / 2, SIDE - 3)), 6);
    // A radius of 0 takes the ring away again.
    for (int x = 0; x < SIDE; x++) {
        ASSERT_LT(Distance(Texel(plain, x, y), Texel(after, x, y)), 6) << x;
    }
}

// A deposit is placed on the cell centre under a Ctrl-click and marks its cell, unless a
// deposit of either kind stands closer than 0.6 to the point.
TEST_F(EditorTerrainDraw, ADepositClickPlacesOneUnlessAnotherIsNear)
{
    CContainer<CMVOrvaneStone> stones(8, 8);
    CContainer<CMVOrvaneStone>* kept = CityStones.Stones;
    CityStones.Stones = &stones;
    int32_t* cell = GetTerrain()->GetDataMapWord(512, 511);
    const int32_t before = *cell;
    InGameEditor.StoneBrushOn = 1;
    InGameEditor.StoneKind = 1;                  // metal
    // The spacing is measured on the ground plane: a deposit kept at another height (y 0
    // below a raised ground) is as near as its x and z say.
    struct Case { float Offset; float Height; bool Placed; } cases[] = {
        { 0.5f, 0.0f, false }, { 0.7f, 0.0f, true }, { 0.5f, -3.0f, false }, { 0.5f, 3.0f, false }, { 0.7f, -3.0f, true },
    };
    for (const Case& c : cases) {
        stones.DeleteAllPointers();
        *cell = before;
        CMVOrvaneStone* other = stones.Add(new CMVOrvaneStone);
        other->StoneKind = 0;
        other->Position = qeFloat3(AT.x + c.Offset, c.Height, AT.z);
        CtrlClick();
        ASSERT_EQ(c.Placed ? 2u : 1u, stones.ElementNum()) << c.Offset << " " << c.Height;
        EXPECT_EQ(c.Placed ? 1 : 0, (*cell >> 17) & 1) << c.Offset << " " << c.Height;
        EXPECT_EQ(0, (*cell >> 16) & 1) << c.Offset;
        if (c.Placed) {
            EXPECT_EQ(1, stones[1]->StoneKind);
            EXPECT_FLOAT_EQ(std::ceil(InGameEditor.TerrainBrushPosition.x) - 0.5f, stones[1]->Position.x);
        }
    }
    InGameEditor.StoneBrushOn = 0;
    stones.DeleteAllPointers();
    CityStones.Stones = kept;
    *cell = before;
}

// Left Alt removes the nearest deposit of the brush's kind only, one per click, and clears
// its cell's bit; a deposit of the other kind stays.
TEST_F(EditorTerrainDraw, AnAltClickRemovesOneDepositOfItsKind)
{
    CContainer<CMVOrvaneStone> stones(8, 8);
    CContainer<CMVOrvaneStone>* kept = CityStones.Stones;
    CityStones.Stones = &stones;
    int32_t* cell = GetTerrain()->GetDataMapWord(512, 511);
    const int32_t before = *cell;
    *cell |= (1 << 16) | (1 << 17);
    CMVOrvaneStone* stone = stones.Add(new CMVOrvaneStone);
    stone->StoneKind = 0;
    stone->Position = qeFloat3(AT.x + 0.3f, 0.0f, AT.z);
    CMVOrvaneStone* metal = stones.Add(new CMVOrvaneStone);
    metal->StoneKind = 1;
    metal->Position = qeFloat3(AT.x - 0.4f, 0.0f, AT.z);
    InGameEditor.StoneBrushOn = 1;
    InGameEditor.StoneKind = 1;
    const uint32_t queued = GameGlobal.World.RemoveObjectList.ElementNum();
    {
        ScriptedInputBackend keys;
        keys.HeldVirtualKeys[VK_LMENU] = true;
        for (int click = 0; click < 2; click++) {
            Input.Cursor.leftPressed = 1;
            UpdateEditorNatureBrushes();
            Input.Cursor.leftPressed = 0;
        }
    }
    InGameEditor.StoneBrushOn = 0;
    EXPECT_EQ(1, metal->RemovalFlag);
    EXPECT_EQ(0, stone->RemovalFlag);
    EXPECT_EQ(queued + 1, GameGlobal.World.RemoveObjectList.ElementNum());
    EXPECT_EQ(0, (*cell >> 17) & 1);
    EXPECT_EQ(1, (*cell >> 16) & 1);
    while (GameGlobal.World.RemoveObjectList.ElementNum() > queued) {
        GameGlobal.World.RemoveObjectList.DeletePointer((int32_t)GameGlobal.World.RemoveObjectList.ElementNum() - 1);
    }
    stones.DeleteAllPointers();
    CityStones.Stones = kept;
    *cell = before;
}

// A deer habitat gets four animals with the flags 1, 0, 1, 0, the count field 4 and the
// cell's bit 23, the same bit as a fox lair.
TEST_F(EditorTerrainDraw, ADeerHabitatGetsFourAnimalsAndTheFoxBit)
{
    CContainer<CMVOrvaneLair> lairs(8, 8);
    CWildAnimalList animals;
    CContainer<CMVOrvaneLair>* keptLairs = NatureLists.Lairs;
    CWildAnimalList* keptAnimals = WildAnimalRegistry;
    NatureLists.Lairs = &lairs;
    WildAnimalRegistry = &animals;
    int32_t* cell = GetTerrain()->GetDataMapWord(512, 511);
    const int32_t before = *cell;
    InGameEditor.LairBrushOn = 1;
    InGameEditor.LairKind = 3;
    CtrlClick();
    InGameEditor.LairBrushOn = 0;
    ASSERT_EQ(1u, lairs.ElementNum());
    CMVOrvaneLair* lair = lairs[0];
    EXPECT_EQ(3, lair->LairIndex);
    EXPECT_EQ(4, lair->SideFileAnimalCount);
    ASSERT_EQ(4u, lair->WildAnimals.ElementNum());
    const uint8_t flags[4] = { 1, 0, 1, 0 };
    for (uint32_t i = 0; i < 4; i++) {
        EXPECT_EQ(flags[i], lair->WildAnimals[i]->Variant) << i;
        EXPECT_EQ(lair, lair->WildAnimals[i]->Lair) << i;
    }
    EXPECT_EQ((uint32_t)before & ~0x00E00000u, (uint32_t)*cell & ~0x00E00000u);
    EXPECT_EQ(1, (*cell >> 23) & 1);
    if (TerrainChunk* chunk = static_cast<TerrainChunk*>(lair->Chunk)) {
        chunk->Lairs.ClearPointers();
    }
    lair->WildAnimals.ClearPointers();
    animals.DeleteAllPointers();
    lairs.DeleteAllPointers();
    NatureLists.Lairs = keptLairs;
    WildAnimalRegistry = keptAnimals;
    *cell = before;
}

// At density 0.05 and radius 2 the scatter brush plants one tree of the chosen template on
// the snapped brush point, its growth rolled from the seeded runtime sequence (no offset
// rolls for a single object).
TEST_F(EditorTerrainDraw, ASparseScatterPlantsOneTreeOnTheSnappedPoint)
{
    CContainer<CMVOrvaneTree> trees(8, 8);
    CContainer<CMVOrvaneTree>* kept = CityTrees.Trees;
    CityTrees.Trees = &trees;
    InGameEditor.TreeTemplates.DeleteAllPointers();
    InGameEditor.TreeTemplates.AddValue(7);
    InGameEditor.TreeTemplates.AddValue(2);
    InGameEditor.TreeSortRow = 1;
    InGameEditor.ScatterMode = 1;
    InGameEditor.ScatterDensity = 0.05f;
    InGameEditor.ScatterRadius = 2.0f;
    srand(21);
    const TreeGrowthRoll expected = RollTreeGrowth();
    srand(21);
    CtrlClick();
    InGameEditor.ScatterMode = 0;
    ASSERT_EQ(1u, trees.ElementNum());
    CMVOrvaneTree* tree = trees[0];
    EXPECT_EQ(2, tree->Sort);
    EXPECT_FLOAT_EQ(std::ceil(InGameEditor.ResourceBrushPosition.x) - 0.5f, tree->Position.x);
    EXPECT_FLOAT_EQ(std::ceil(InGameEditor.ResourceBrushPosition.z) - 0.5f, tree->Position.z);
    EXPECT_FLOAT_EQ((float)expected.Age, tree->Age);
    EXPECT_EQ(expected.MaxAge, tree->MaxAge);
    CMorvane_Terrain* terrain = GetTerrain();
    for (int32_t row = 0; row < 8; row++) {
        for (int32_t column = 0; column < 8; column++) {
            TerrainChunk* chunk = terrain->GetTerrainChunk({ column, row }, 0);
            for (CRefContainer<CMVOrvaneTree>* list : { &chunk->Trees, &chunk->EdgeTrees }) {
                list->FindAndDeleteElement(tree);   // lets go of it only
            }
        }
    }
    trees.DeleteAllPointers();
    CityTrees.Trees = kept;
    InGameEditor.TreeTemplates.DeleteAllPointers();
}

// The soil brush writes its level into the cells within its radius of the clicked point and
// keeps their other bits; cells beyond the radius keep their words.
TEST_F(EditorTerrainDraw, TheSoilBrushMarksTheCellsAroundTheClick)
{
    CMorvane_Terrain* terrain = GetTerrain();
    // World point (x, z) is cell (x + 576, 447 - z).
    int32_t* centre = terrain->GetDataMapWord(512, 511);
    int32_t* edge = terrain->GetDataMapWord(516, 511);
    int32_t* beyond = terrain->GetDataMapWord(518, 511);
    const int32_t centreBefore = *centre, beyondBefore = *beyond;
    InGameEditor.SoilBrushOn = 1;
    InGameEditor.ResourceQuantity = 2;
    InGameEditor.QuantityBrushRadius = 5.0f;
    CtrlClick();
    InGameEditor.SoilBrushOn = 0;
    EXPECT_EQ(((uint32_t)centreBefore & 0x0FFFFFFFu) | 0x40000000u, (uint32_t)*centre);
    EXPECT_EQ(0x40000000u, (uint32_t)*edge & 0xF0000000u);
    EXPECT_EQ(beyondBefore, *beyond);
    EXPECT_NEAR(AT.x, InGameEditor.ResourceBrushPosition.x, 0.5f);
}

// A raise dab under the cursor lifts the ground there by the strength, and the mesh the
// height query reads shows it.
TEST_F(EditorTerrainDraw, ARaiseDabLiftsTheGroundUnderTheCursor)
{
    CMorvane_Terrain* terrain = GetTerrain();
    const float before = terrain->GetTerrainHeight(AT.x, AT.z);
    const float aside = terrain->GetTerrainHeight(AT.x + 20.0f, AT.z);
    InGameEditor.TerrainBrushOn = 1;
    InGameEditor.TerrainHeightMode = 1;
    CtrlClick();
    // The dab's centre cell lies a little off the point (cells are addressed from the chunk's
    // origin plus one), so the point rises by somewhat less than the strength.
    EXPECT_NEAR(before + 0.86f, terrain->GetTerrainHeight(AT.x, AT.z), 0.03f);
    EXPECT_NEAR(AT.x, InGameEditor.TerrainBrushPosition.x, 0.5f);
    EXPECT_NEAR(AT.z, InGameEditor.TerrainBrushPosition.z, 0.5f);
    EXPECT_NEAR(aside, terrain->GetTerrainHeight(AT.x + 20.0f, AT.z), 1e-3f);
    // The bump sits on the corner of four chunks: along the seams its vertices lean, and
    // the two copies of each seam vertex carry one normal.
    const int32_t count = 129 * 129;
    struct Seam { int32_t First, Second, FirstAt, SecondAt, Step; } seams[] = {
        { 8 * 3 + 3, 8 * 3 + 4, 128, 0, 129 }, { 8 * 4 + 3, 8 * 4 + 4, 128, 0, 129 },   // columns 3 | 4
        { 8 * 3 + 3, 8 * 4 + 3, 0, 128 * 129, 1 }, { 8 * 3 + 4, 8 * 4 + 4, 0, 128 * 129, 1 },   // rows 3 | 4
    };
    for (const Seam& seam : seams) {
        const VertexXYZNTUV* a = GetChunkVertices(GetChunkMesh(terrain->TerrainModel, seam.First), count);
        const VertexXYZNTUV* b = GetChunkVertices(GetChunkMesh(terrain->TerrainModel, seam.Second), count);
        ASSERT_TRUE(a && b);
        int32_t leaning = 0;
        for (int32_t n = 1; n <= 127; n++) {
            const VertexXYZNTUV& u = a[seam.FirstAt + n * seam.Step];
            const VertexXYZNTUV& v = b[seam.SecondAt + n * seam.Step];
            for (int c = 0; c < 3; c++) {
                ASSERT_NEAR(u.Normal[c], v.Normal[c], 1e-5f) << seam.First << " " << seam.Second << " " << n;
            }
            leaning += u.Normal[1] < 0.999f ? 1 : 0;
        }
        EXPECT_GT(leaning, 0) << seam.First << " " << seam.Second;
    }
}


// The box the shadow pass tests a chunk against its cascade with is that of the chunk's
// heights as written: after a raise dab on the corner of four chunks too.
TEST_F(EditorTerrainDraw, AfterARaiseDabEachChunksBoundsAreThoseOfItsVertices)
{
    CMorvane_Terrain* terrain = GetTerrain();
    InGameEditor.TerrainBrushOn = 1;
    InGameEditor.TerrainHeightMode = 1;
    CtrlClick();
    // The four chunks the dab lifts, and two far corners of the map it leaves alone.
    for (int32_t k : { 8 * 3 + 3, 8 * 3 + 4, 8 * 4 + 3, 8 * 4 + 4, 0, 63 }) {
        EXPECT_TRUE(ChunkBoundsAreThoseOfItsVertices(terrain, k));
    }
}

// A Ctrl-click whose ray passes by the ground's meshes makes no dab: no cell changes, as no
// mesh would be rebuilt for it. The view looks at a point inside one chunk, where two clicks
// in a row each raise the ground; then the meshes are lifted far above the camera and the
// same click changes nothing.
TEST_F(EditorTerrainDraw, AClickWhoseRayMissesTheGroundChangesNoCell)
{
    const qeFloat3 at(AT.x - 24.0f, 0.0f, AT.z - 24.0f);
    const qeFloat3 eye = at + (EYE - AT);
    CCamera* camera = GetMainCamera();
    camera->Position = eye;
    MatrixLookAtLH(camera->ShaderView, eye, at, qeFloat3(0, 1, 0));
    camera->View = camera->ShaderView;
    CMorvane_Terrain* terrain = GetTerrain();
    InGameEditor.TerrainBrushOn = 1;
    InGameEditor.TerrainHeightMode = 1;
    std::vector<int32_t> cells(terrain->DataMap, terrain->DataMap + TERRAIN_MAP_WORDS);
    for (int click = 0; click < 2; click++) {
        CtrlClick();
        ASSERT_FALSE(std::equal(cells.begin(), cells.end(), terrain->DataMap)) << "click " << click << " made no dab";
        cells.assign(terrain->DataMap, terrain->DataMap + TERRAIN_MAP_WORDS);
    }
    const float lift = 1000.0f;
    for (int32_t k = 0; k < 64; k++) {
        if (MeshInstance* instance = GetChunkMeshInstance(terrain->TerrainModel, k)) {
            instance->World.m[3][1] += lift;
        }
    }
    CtrlClick();
    for (int32_t k = 0; k < 64; k++) {
        if (MeshInstance* instance = GetChunkMeshInstance(terrain->TerrainModel, k)) {
            instance->World.m[3][1] -= lift;
        }
    }
    EXPECT_TRUE(std::equal(cells.begin(), cells.end(), terrain->DataMap)) << "a dab was made where the ray missed";
}

// Raised ground near a chunk's edge meets the mouse ray over the neighbour nearer the camera
// while the ground-plane point lies in the next chunk, under the raised ground: the pick
// finds the neighbour's crossing and a Ctrl-click makes a dab there. The meshes are lifted
// as a stand-in for the hill; the view looks at a point just past a row seam (z = -64).
TEST_F(EditorTerrainDraw, APickNearAChunkEdgeFindsTheNeighboursGround)
{
    const qeFloat3 at(-100.0f, 0.0f, -60.0f);
    const qeFloat3 eye = at + (EYE - AT);
    CCamera* camera = GetMainCamera();
    camera->Position = eye;
    MatrixLookAtLH(camera->ShaderView, eye, at, qeFloat3(0, 1, 0));
    camera->View = camera->ShaderView;
    CMorvane_Terrain* terrain = GetTerrain();
    const qeFloat3 ray = NormalizeFloat3(at - eye);
    const float ground = terrain->GetTerrainHeight(at.x, at.z);   // the plain is flat here
    InGameEditor.TerrainBrushRadius = 2.0f;   // the two dabs stay apart
    struct Case { float Lift; bool Neighbour; } cases[] = { { 10.0f, true }, { 0.0f, false } };
    for (const Case& c : cases) {
        for (int32_t k = 0; k < 64; k++) {
            if (MeshInstance* instance = GetChunkMeshInstance(terrain->TerrainModel, k)) {
                instance->World.m[3][1] += c.Lift;
            }
        }
        qeFloat3 point;
        TerrainChunk* chunk = nullptr;
        bool hit = false;
        const bool picked = PickTerrainPoint(&point, &chunk, &hit);
        std::vector<int32_t> cells(terrain->DataMap, terrain->DataMap + TERRAIN_MAP_WORDS);
        InGameEditor.TerrainBrushOn = 1;
        InGameEditor.TerrainHeightMode = 1;
        CtrlClick();
        const bool dab = !std::equal(cells.begin(), cells.end(), terrain->DataMap);
        for (int32_t k = 0; k < 64; k++) {
            if (MeshInstance* instance = GetChunkMeshInstance(terrain->TerrainModel, k)) {
                instance->World.m[3][1] -= c.Lift;
            }
        }
        ASSERT_TRUE(picked && hit && chunk) << c.Lift;
        EXPECT_NEAR(ground + c.Lift, point.y, 0.05f) << c.Lift;
        // On the ray from the eye: where it reaches the lifted ground.
        const float t = (ground + c.Lift - eye.y) / ray.y;
        EXPECT_NEAR(eye.x + ray.x * t, point.x, 0.1f) << c.Lift;
        EXPECT_NEAR(eye.z + ray.z * t, point.z, 0.1f) << c.Lift;
        EXPECT_TRUE(chunk->Z0 <= point.z && point.z <= chunk->Z1) << c.Lift << " " << chunk->Z0 << " " << chunk->Z1;
        EXPECT_EQ(c.Neighbour, chunk->Z1 <= -64.0f) << c.Lift << " " << chunk->Z1;
        EXPECT_TRUE(dab) << c.Lift << ": no dab was made";
    }
}

// A placement near a chunk's edge: the ground of the chunk nearer the camera is raised (its
// mesh lifted 40 as a stand-in for the hill) and meets the mouse ray, while the ray reaches
// the plane y = 0 in the next chunk and the raised chunk's low box, which the view test
// takes, lies below a narrow view from low over it. The placement's pick tests the chunks
// around the ground-plane point too and finds the raised ground, not the plain behind it.
TEST_F(EditorTerrainDraw, ThePlacementPickFindsRaisedGroundNearAChunkEdgeOutOfTheViewTest)
{
    CMorvane_Terrain* terrain = GetTerrain();
    const float x = -100.0f, seam = -64.0f;    // a row seam of the sample map's chunks
    const float ground = terrain->GetTerrainHeight(x, seam - 50.0f);
    const float pitch = 20.0f * 3.14159265f / 180.0f;
    const qeFloat3 eye(x, ground + 60.0f, seam - 100.0f);
    const qeFloat3 look(0.0f, -std::sin(pitch), std::cos(pitch));
    CCamera* camera = AimMainCamera(eye, eye + look * 100.0f, 6.0f * 3.14159265f / 180.0f, 1.0f, 3000.0f);
    camera->View = camera->ShaderView;
    qeMatrix viewProjection;
    MatrixMultiply(viewProjection, camera->View, camera->Projection);
    ASSERT_TRUE(BuildFrustumFromMatrix(&GameGlobal.CameraFrustum, viewProjection));
    TerrainChunk* raised = terrain->GetTerrainChunk(terrain->GetChunkAtPosition(qeFloat3(x, 0.0f, seam - 50.0f)), 2);
    TerrainChunk* beyond = terrain->GetTerrainChunk(terrain->GetChunkAtPosition(qeFloat3(x, 0.0f, seam + 50.0f)), 2);
    ASSERT_TRUE(raised && beyond && raised != beyond);
    ASSERT_FLOAT_EQ(seam, raised->Z1) << "the fixture's seam";
    const AABB box(qeFloat3(0.0f, 0.0f, 0.0f), qeFloat3(64.0f, 8.0f, 64.0f));
    ASSERT_FALSE(IsBoxInFrustum(GameGlobal.CameraFrustum, raised->Centre + qeFloat3(0.0f, 6.0f, 0.0f), box))
        << "the raised chunk's low box is in view: the fixture shows nothing";
    ASSERT_TRUE(IsBoxInFrustum(GameGlobal.CameraFrustum, beyond->Centre + qeFloat3(0.0f, 6.0f, 0.0f), box));

    const float lift = 40.0f;
    MeshInstance* instance = GetChunkMeshInstance(terrain->TerrainModel, raised->Column + 8 * raised->Row);
    ASSERT_NE(nullptr, instance);
    instance->World.m[3][1] += lift;
    qeFloat3 point;
    TerrainChunk* chunk = nullptr;
    const bool picked = PickTerrainVisibleChunks(&point, &chunk);
    GameGlobal.PlaceHeightMode = 0;
    qeFloat3 placed;
    const bool placeable = GetEditorPlacementPoint(&placed);
    instance->World.m[3][1] -= lift;
    GameGlobal.CameraFrustum = Frustum{};

    ASSERT_TRUE(picked && chunk);
    EXPECT_EQ(raised, chunk) << "the pick kept the chunk behind the raised ground";
    EXPECT_NEAR(ground + lift, point.y, 0.05f);
    // On the ray from the eye, where it comes down to the raised ground.
    const float t = (ground + lift - eye.y) / look.y;
    EXPECT_NEAR(eye.z + look.z * t, point.z, 0.1f);
    EXPECT_NEAR(x, point.x, 0.1f);
    ASSERT_TRUE(placeable);
    EXPECT_NEAR(point.y, placed.y, 1e-3f) << "a new object would stand behind the raised ground";
}

} // namespace
