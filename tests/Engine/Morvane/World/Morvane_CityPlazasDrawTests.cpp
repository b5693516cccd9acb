// City plazas drawn by drawing: a set with the data tree's plaza materials, paved, seen
// from above and read back from a small target. The paved square shows in its material's
// colour where it lies, the other types draw nothing, and a removed square leaves the frame.
#include "Morvane_CityPlazas.h"
#include "QE_BaseTable.h"
#include "QE_Camera.h"
#include "QE_CameraMath.h"
#include "QE_EngineGlobal.h"
#include "QE_MeshDraw.h"
#include "QE_RenderTargetDraw.h"
#include "QE_TextureList.h"
#include "LogCapture.h"
#include "SceneDrawTarget.h"
#include "TestDevice.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

const auto Environment = (AddTestDeviceEnvironment(L"City plaza draw test", true), 0);

const int   SIDE = 128;
const float SKY[4] = { 0.0f, 0.0f, 1.0f, 1.0f };   // blue: no plaza is blue

struct Coverage {
    int Left = 0, Right = 0;                  // plaza texels in the left and right halves
    int Reddish = 0;                          // of them, red above green above blue
    int All() const { return Left + Right; }
};

class CityPlazaDraw : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        if (!StartSceneDrawSuite(SceneDrawStart::WithRenderTargetTextures)) {
            return;
        }
        EnsureEngineRoot();
        Ready = true;
    }
    void SetUp() override
    {
        ASSERT_TRUE(Ready) << "no Direct3D device under this display";
        ASSERT_HRESULT_SUCCEEDED(Scene.Create(SIDE));
        const wChar* materials[3] = { L"Plazas\\PlazaCobble.mtr", L"Plazas\\PlazaFlagstone.mtr", L"Plazas\\PlazaBrick.mtr" };
        InitCityPlazas(&Set, materials, 3);
    }
    void TearDown() override { ReleaseCityPlazas(&Set); }

    // Seen from 30 above and 10 behind the origin, looking at it.
    Coverage Draw()
    {
        PumpUntil([] { return !IsAnyTexturesWaitingForReleaseOrUnloaded(); });
        AimMainCamera(qeFloat3(0, 30, -10), qeFloat3(0, 0, 0), 3.14159265f / 3.0f, 0.1f, 1000.0f);
        Scene.Begin(SKY);
        DrawCityPlazas(&Set);
        uint32_t w = 0, h = 0;
        const std::vector<uint32_t> texels = Scene.Read(&w, &h);
        Coverage c;
        for (uint32_t y = 0; y < h; y++) {
            for (uint32_t x = 0; x < w; x++) {
                const uint32_t t = texels[y * w + x];
                if ((t & 0xFFFFFF) == 0xFF0000) {
                    continue;                  // the clear colour (blue in 0xAABBGGRR)
                }
                (x < w / 2 ? c.Left : c.Right)++;
                const int r = (int)(t & 0xFF), g = (int)((t >> 8) & 0xFF), b = (int)((t >> 16) & 0xFF);
                c.Reddish += r > g && g >= b ? 1 : 0;
            }
        }
        return c;
    }

    static bool  Ready;
    SceneDrawTarget Scene;
    CityPlazaSet    Set;
};
bool CityPlazaDraw::Ready = false;

TEST_F(CityPlazaDraw, APavedSquareShowsInItsMaterialsColourWhereItLies)
{
    EXPECT_EQ(0, Draw().All()) << "an empty set drew something";
    EXPECT_EQ(0, Set.DrawsLastFrame);
    LogCapture log;
    AddCityPlazaTiles(&Set, qeFloat2(4, -3), qeFloat2(10, 3), 2);   // right of the view's centre
    const Coverage c = Draw();
    EXPECT_EQ(1, Set.DrawsLastFrame) << "one draw for the one type with tiles";
    EXPECT_EQ(36 * 6, Set.Meshes[2]->IndexCount);
    EXPECT_GT(c.All(), 100) << "the square left the frame nearly empty";
    // Looking along +z from behind, +x is to the right.
    EXPECT_GT(c.Right, 10 * c.Left) << c.Left << " left, " << c.Right << " right";
    EXPECT_GT(c.Reddish * 10, c.All() * 9) << c.Reddish << " of " << c.All() << " texels in the brick's colour";
    EXPECT_FALSE(log.Contains("Error")) << log.Text();

    RemoveCityPlazaTiles(&Set, qeFloat2(4, -3), qeFloat2(10, 3));
    EXPECT_EQ(0, Draw().All()) << "the removed square is still drawn";
    EXPECT_EQ(0, Set.DrawsLastFrame);
}

} // namespace
