// Carriages drawn by drawing: the data tree's carriage model stepped as the game steps it,
// seen from above, its frame read back. A carriage on its way shows its box and horse, a
// carriage resting at the stock shows nothing, and a loaded one shows its cargo on the box.
#include "Morvane_Carriage.h"
#include "Morvane_OrvaneFarm.h"
#include "Morvane_CityPlazas.h"
#include "Morvane_Terrain.h"
#include "QE_PostEffect.h"
#include "QE_Assembly.h"
#include "QE_BaseTable.h"
#include "QE_Camera.h"
#include "QE_CameraMath.h"
#include "QE_EngineGlobal.h"
#include "QE_MeshDraw.h"
#include "QE_RenderDevice.h"
#include "QE_StaticMeshList.h"
#include "QE_TextureList.h"
#include "SceneDrawTarget.h"
#include "TestDevice.h"
#include "TileLightFixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

namespace {

const auto Environment = (AddTestDeviceEnvironment(L"Carriage draw test", true), 0);

const int   SIDE = 128;
const float BLACK[4] = { 0.0f, 0.0f, 0.0f, 1.0f };

struct Rgb {
    int R, G, B;
    int Sum() const { return R + G + B; }
};

class CarriageDraw : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        if (!StartSceneDrawSuite(SceneDrawStart::Shaders)) {
            return;
        }
        // The scene pass takes the chunks' tile words and the plazas from the game, as the
        // game's start-up fills them.
        InstallMeshDrawViewMode();
        InstallTerrainMeshDrawPass();
        InstallCityPlazaDrawPass();
        Ready = true;
    }
    void SetUp() override
    {
        ASSERT_TRUE(Ready) << "no Direct3D device under this display";
        ASSERT_HRESULT_SUCCEEDED(Scene.Create(SIDE));
        CarriageServicesTable = CarriageServices();
        CarriageServicesTable.FrameStep = [] { return 0.0f; };
        Farm.Position = qeFloat3(0.0f, 0.0f, 60.0f);
    }
    void TearDown() override
    {
        Manager.ReleaseAllCarriages();
        CarriageServicesTable = CarriageServices();
    }
    // A carriage at the origin facing +z, its model streamed in, in the given status.
    CMVOrvaneCarriage* Place(int32_t status, float cargo)
    {
        CMVOrvaneCarriage* c = Manager.AddCarriage(qeFloat3(0.0f, 0.0f, 0.0f), qeFloat3(0.0f, 0.0f, 0.0f));
        SetParentFarmOrOrchard(c, &Farm);
        EXPECT_TRUE(PumpUntil([] { return IsMeshLoadQueueEmpty() && !IsAnyTexturesWaitingForReleaseOrUnloaded(); }));
        c->Status = status;
        c->CargoAmount = cargo;
        c->CarriageShown = status == ECRG_AtStock ? 0 : 1;
        return c;
    }
    CCamera* AimCamera()
    {
        return AimMainCamera(qeFloat3(0.0f, 9.0f, 0.05f), qeFloat3(0.0f, 0.0f, 0.3f), 3.14159265f / 3.0f, 0.5f, 1000.0f);
    }
    // One game frame of the carriages, then the scene's meshes into the target.
    std::vector<uint32_t> Draw()
    {
        AimCamera();
        UpdateCarriage(&Manager);
        Scene.Begin(BLACK);
        DrawSceneMeshes();
        return Scene.Read();
    }
    Rgb At(const std::vector<uint32_t>& picture, const qeFloat3& point)
    {
        int x = 0, y = 0;
        ProjectToPixel(AimCamera(), SIDE, point, &x, &y);
        EXPECT_TRUE(x >= 0 && x < SIDE && y >= 0 && y < SIDE);
        x = x < 0 ? 0 : (x >= SIDE ? SIDE - 1 : x);
        y = y < 0 ? 0 : (y >= SIDE ? SIDE - 1 : y);
        const uint32_t t = picture[(size_t)y * SIDE + (size_t)x];
        return { (int)(t & 0xFF), (int)((t >> 8) & 0xFF), (int)((t >> 16) & 0xFF) };
    }

    static bool     Ready;
    SceneDrawTarget Scene;
    CarriageManager Manager;
    CMVOrvaneFarm   Farm;
};
bool CarriageDraw::Ready = false;

} // namespace

TEST_F(CarriageDraw, ACarriageOnItsWayIsDrawnAndOneAtTheStockIsNot)
{
    const struct {
        const char* Name;
        int32_t     Status;
        bool        Drawn;
    } cases[] = { { "driving to the field", ECRG_DriveToField, true }, { "at the stock", ECRG_AtStock, false },
                  { "driving to the stock", ECRG_DriveToStock, true } };
    for (const auto& k : cases) {
        CMVOrvaneCarriage* c = Place(k.Status, 0.0f);
        c->Destination = qeFloat3(0.0f, 0.0f, 500.0f);   // far: the frame keeps it where it stands
        const std::vector<uint32_t> picture = Draw();
        const Rgb box = At(picture, qeFloat3(0.0f, 0.6f, -0.2f));
        const Rgb horse = At(picture, qeFloat3(0.0f, 1.5f, 2.4f));
        if (k.Drawn) {
            EXPECT_GT(box.Sum(), 30) << k.Name << ": the box's floor";
            EXPECT_GT(horse.Sum(), 30) << k.Name << ": the horse's back";
            EXPECT_GT(LitTexels(picture), 200) << k.Name;
        } else {
            EXPECT_EQ(0, LitTexels(picture)) << k.Name;
        }
        Manager.ReleaseAllCarriages();
    }
}

TEST_F(CarriageDraw, ALoadedCarriageShowsItsCargoOnTheBox)
{
    const qeFloat3 sack(0.0f, 0.96f, 0.0f);   // the top of the front sack
    CMVOrvaneCarriage* empty = Place(ECRG_WaitAtField, 0.0f);
    const Rgb floor = At(Draw(), sack);
    EXPECT_EQ(0, empty->CargoLevel);
    Manager.ReleaseAllCarriages();

    CMVOrvaneCarriage* loaded = Place(ECRG_WaitAtField, 5.0f);
    const Rgb cargo = At(Draw(), sack);
    EXPECT_EQ(3, loaded->CargoLevel);
    EXPECT_GT(std::abs(cargo.R - floor.R) + std::abs(cargo.G - floor.G) + std::abs(cargo.B - floor.B), 30)
        << "floor (" << floor.R << ", " << floor.G << ", " << floor.B << ") cargo (" << cargo.R << ", " << cargo.G
        << ", " << cargo.B << ")";
}
