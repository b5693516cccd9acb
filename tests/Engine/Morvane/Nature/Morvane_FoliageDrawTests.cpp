// Foliage drawn by drawing: the data tree's foliage sorts loaded as the game loads them,
// instances planted on a visible chunk, the frame read back from a small target.
#include "Morvane_Foliage.h"
#include "Morvane_Terrain.h"
#include "QE_Assembly.h"
#include "QE_BaseTable.h"
#include "QE_Camera.h"
#include "QE_CameraMath.h"
#include "QE_EngineGlobal.h"
#include "QE_MeshDraw.h"
#include "QE_RenderDevice.h"
#include "QE_RenderTargetDraw.h"
#include "QE_TextureList.h"
#include "LogCapture.h"
#include "TerrainFixtures.h"
#include "SceneDrawTarget.h"
#include "TestDevice.h"
#include "TestFiles.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

namespace {

// Renders planted foliage into a 128 x 128 target and judges it by the texels that differ from the
// clear colour and by the counters the draw leaves behind. One foliage object with its loaded sort
// models serves the whole suite, while the terrain grid, level sorts, option flag and target are
// set up again for each test. A drawing test plants a patch on one chunk, which marks it visible
// and builds its instances, and then aims, clears, draws and reads back in one step.
const auto Environment = (AddTestDeviceEnvironment(L"Foliage draw test", true), 0);

const int   SIDE = 128;
const float SKY[4] = { 1.0f, 0.0f, 1.0f, 1.0f };   // magenta: no foliage is magenta

// The mask drops the top byte, so alpha does not count. Magenta has equal red and blue, so the
// answer is the same for either order of those two channels.
bool IsSky(uint32_t texel)
{
    return (texel & 0xFFFFFF) == 0xFF00FF;
}

class FoliageDraw : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // Without a device F stays null, and SetUp then fails with its message instead of running
        // the test body.
        if (!StartSceneDrawSuite(SceneDrawStart::WithRenderTargetTextures)) {
            return;
        }
        EnsureEngineRoot();
        LogCapture log;
        F = new qeFoliage;
        F->CreateFoliageAssemblies();
        // The log is read only after this wait, so that messages of the texture loads can reach
        // LoadLog as well.
        WaitForTextures();
        LoadLog = log.Text();
    }
    static void TearDownTestSuite()
    {
        if (F) {
            F->ReleaseFoliage();
            delete F;
            F = nullptr;
        }
    }

    void SetUp() override
    {
        ASSERT_NE(nullptr, F) << "no Direct3D device under this display";
        // The terrain grid comes before CreateFoliageChunks, because each foliage chunk points at
        // its terrain chunk.
        BuildChunkGrid(GetTerrain());
        F->ResetFoliage();
        // The order of these calls gives the level's sort ids: Grass is 0 and Fern is 1, whatever
        // their rows in the base table.
        F->AddLevelSort(L"Grass");
        F->AddLevelSort(L"Fern");
        F->CreateFoliageChunks();
        QEngine->OptionFlags[CHC_DRAWFOLIAGE] = 1;
        ASSERT_HRESULT_SUCCEEDED(Scene.Create(SIDE));
    }
    void TearDown() override
    {
        F->ResetFoliage();
        GetTerrain()->ReleaseChunks();
    }

    // A patch of instances of the sort around (x, z) on the chunk (4, 4), made visible.
    void PlantPatch(int32_t sort, float x, float z, int side, float step)
    {
        FoliageChunk* chunk = F->Chunks[4 * 8 + 4];
        chunk->Terrain->Visible = 1;
        FoliageSortSet* set = chunk->Sets[(uint32_t)sort];
        set->Positions.SetSize(side * side);
        for (int i = 0; i < side; i++) {
            for (int k = 0; k < side; k++) {
                // The integer side / 2 centres the patch. With side 9 and step 0.5 it is 4, so the
                // offsets run from -2 to 2.
                set->Positions[i * side + k] = qeFloat3(x + step * (float)(i - side / 2), 0, z + step * (float)(k - side / 2));
            }
        }
        // Positions written straight into the set bypass the total, so it is raised by hand before
        // the instances are built.
        F->Total += side * side;
        F->BuildFoliageInstances();
    }

    std::vector<uint32_t> DrawFrom(const qeFloat3& eye, const qeFloat3& at)
    {
        AimMainCamera(eye, at, 3.14159265f / 3.0f, 0.1f, 1000.0f);
        Scene.Begin(SKY);
        F->DrawFoliage();
        uint32_t w = 0, h = 0;
        return Scene.Read(&w, &h);
    }

    static int Covered(const std::vector<uint32_t>& texels)
    {
        int n = 0;
        for (uint32_t t : texels) {
            n += IsSky(t) ? 0 : 1;
        }
        return n;
    }

    static qeFoliage*   F;
    static std::string  LoadLog;
    SceneDrawTarget         Scene;
};
qeFoliage*  FoliageDraw::F = nullptr;
std::string FoliageDraw::LoadLog;

TEST_F(FoliageDraw, TheSortModelsOfTheDataTreeLoadWithoutErrors)
{
    EXPECT_EQ(std::string::npos, LoadLog.find("Error")) << LoadLog;
    ASSERT_EQ((uint32_t)GetBaseRowCount(FOLIAGE_SORT_TABLE), F->SortModels.ElementNum());
    ASSERT_GE(F->SortModels.ElementNum(), 6u);
    // The level's list holds the very pointer of the table's list, so both refer to one loaded
    // model.
    EXPECT_EQ(F->SortModels[2], F->LevelSortModels[1]);   // "Fern" is row 2
}

TEST_F(FoliageDraw, APatchOfGrassCoversTheGroundItStandsOnAndOnlyWhenSwitchedOn)
{
    PlantPatch(0, 0, -128, 9, 0.5f);
    const qeFloat3 eye(0, 1.5f, -134), at(0, 0.2f, -128);
    const std::vector<uint32_t> drawn = DrawFrom(eye, at);
    EXPECT_EQ(1, F->SortsDrawn);
    EXPECT_EQ(81, F->InstancesDrawn);
    EXPECT_GT(Covered(drawn), SIDE * SIDE / 10) << "the patch left the frame nearly empty";

    // Its colour is the material's green tint over the grass texture, not a fallback.
    uint32_t sample = 0;
    // The search starts in the middle of the frame, at row 64 of 128, and 0 means that nothing has
    // been found yet.
    for (size_t i = drawn.size() / 2; i < drawn.size() && !sample; i++) {
        sample = IsSky(drawn[i]) ? 0 : drawn[i];
    }
    ASSERT_NE(0u, sample);
    EXPECT_GT((int)((sample >> 8) & 0xFF), (int)(sample & 0xFF)) << std::hex << sample;   // more green than red

    QEngine->OptionFlags[CHC_DRAWFOLIAGE] = 0;
    EXPECT_EQ(0, Covered(DrawFrom(eye, at)));
    EXPECT_EQ(0, F->InstancesDrawn);
}

TEST_F(FoliageDraw, AChunkOutOfViewAndACleanedSetAreNotDrawn)
{
    PlantPatch(1, 0, -128, 5, 0.6f);
    const qeFloat3 eye(0, 1.5f, -134), at(0, 0.2f, -128);
    EXPECT_GT(Covered(DrawFrom(eye, at)), 0);
    F->Chunks[4 * 8 + 4]->Terrain->Visible = 0;
    EXPECT_EQ(0, Covered(DrawFrom(eye, at)));
    EXPECT_EQ(0, F->SortsDrawn);
    // Made visible again, so that the empty frame below can only come from the clearing.
    F->Chunks[4 * 8 + 4]->Terrain->Visible = 1;
    F->ClearFoliageUnderObject(-10, 10, -140, -110);
    EXPECT_EQ(0, Covered(DrawFrom(eye, at)));
    EXPECT_EQ(0, F->InstancesDrawn);
}

// A sort whose model names no mesh of the mesh table is not drawn; the table's line names
// the foliage draw and its source.
TEST_F(FoliageDraw, ASortWhoseMeshIsNotInTheTableIsNotDrawnAndTheLineNamesTheDraw)
{
    PlantPatch(0, 0, -128, 3, 0.5f);
    QE_Assembly broken;
    broken.Meshes.AddNew()->MeshId = 0xFFFE;   // a slot far beyond the table
    // The pointer is kept because it goes back into slot 0 after the draw.
    QE_Assembly* grass = F->LevelSortModels[0];
    F->LevelSortModels.DeletePointerOrder(0);
    F->LevelSortModels.InsertElement(&broken, 0);
    LogCapture log;
    const std::vector<uint32_t> drawn = DrawFrom(qeFloat3(0, 1.5f, -134), qeFloat3(0, 0.2f, -128));
    // The list is restored before the checks, since broken is a local and must not stay in a list
    // that outlives this test.
    F->LevelSortModels.DeletePointerOrder(0);
    F->LevelSortModels.InsertElement(grass, 0);
    broken.Meshes.DeleteAllPointers();
    EXPECT_EQ(0, Covered(drawn));
    EXPECT_EQ(0, F->InstancesDrawn);
    EXPECT_TRUE(log.Contains("Error! GetMesh Mesh: FF")) << log.Text();
    EXPECT_TRUE(log.Contains("cpp file: Engine\\Morvane\\Morvane_Foliage")) << log.Text();
    EXPECT_TRUE(log.Contains("function: qeFoliage::DrawFoliage()")) << log.Text();
}

}   // namespace
