// The game's side of the carriages: a farm field placed in the game gets its carriage in
// the game's list, idle and hidden beside it; the field's harvest sends it from the
// nearest store only while the field has a worker; the field's removal from the world
// takes the carriage with it; the game's release empties the list.
#include <gtest/gtest.h>
#include "QDL2_CarriageServices.h"
#include "QDL2_FarmServices.h"
#include "QDL2_GameGlobal.h"
#include "QDL2_PendingServices.h"
#include "Morvane_Carriage.h"
#include "Morvane_OrvaneFarm.h"
#include "Morvane_OrvaneHuman.h"
#include "Morvane_OrvaneProductionBuilding.h"
#include "QE_Assembly.h"
#include "QE_BaseTable.h"
#include "EngineRootEnvironment.h"
#include "Dunmarrow3PathRequests.h"

#include <chrono>
#include <thread>

namespace {

class CarriageServicesTest : public FreshEngineRootTest {
protected:
    void SetUp() override
    {
        FreshEngineRootTest::SetUp();
        LoadBaseList(L"Data\\Base\\Base.mvdb");
        InstallFarmServices();
        InstallCarriageServices();
        FarmServicesTable.BaseField = &Base;
    }
    void TearDown() override
    {
        for (uint32_t i = 0; i < GameGlobal.FarmFields.ElementNum(); i++) {
            GameGlobal.FarmFields[i]->Workers.ClearPointers();
        }
        ReleaseGameFarms();
        ReleaseCarriages();
        GameGlobal.Buildings.DeleteAllPointers();
        FarmServicesTable.BaseField = nullptr;
        Base.Release();
        ReleaseBase();
        FreshEngineRootTest::TearDown();
    }
    QE_Assembly    Base;
    CMVOrvaneHuman Farmer;
};

} // namespace

TEST_F(CarriageServicesTest, APlacedFarmHasAnIdleCarriageThatItsHarvestSendsWithAWorkerOnly)
{
    CMVOrvaneProductionBuilding* store = GameGlobal.Buildings.Add(new CMVOrvaneProductionBuilding);
    store->BuildingType = 11;
    store->BuildingState = 8;
    store->Position = qeFloat3(60.0f, 0.0f, 20.0f);
    CMVOrvaneFarm* farm = AddCityFarm(&GameGlobal.FarmFields, qeFloat3(10.0f, 0.0f, 10.0f), 4, 6, 0);
    ASSERT_NE(nullptr, farm);
    ASSERT_EQ(1u, GetCityCarriages()->ElementNum());
    CMVOrvaneCarriage* carriage = (*GetCityCarriages())[0];
    EXPECT_EQ(carriage, farm->Carriage);
    EXPECT_EQ(farm, carriage->ParentFarmOrOrchard);
    EXPECT_EQ(ECRG_Idle, carriage->Status);
    EXPECT_EQ(0, carriage->CarriageShown);
    EXPECT_FLOAT_EQ(11.5f, carriage->Position.x);   // beside the field: half its width less half a tile

    ASSERT_NE(nullptr, FarmServicesTable.StartCarriageTrip);
    FarmServicesTable.StartCarriageTrip(farm);
    EXPECT_EQ(ECRG_Idle, carriage->Status) << "no worker to load it";
    farm->Workers.Add(&Farmer);
    FarmServicesTable.StartCarriageTrip(farm);
    EXPECT_EQ(ECRG_StartTrip, carriage->Status);
    EXPECT_EQ(store, carriage->TargetStock);
    EXPECT_FLOAT_EQ(60.0f, carriage->Position.x);
    farm->Workers.ClearPointers();

    // The field leaves the world: its carriage goes with it, nothing is left to update.
    ReleaseCityFarm(farm);
    EXPECT_EQ(nullptr, farm->Carriage);
    EXPECT_EQ(0u, GetCityCarriages()->ElementNum());
}

TEST_F(CarriageServicesTest, TheGamesReleaseEmptiesTheCarriageList)
{
    AddCityFarm(&GameGlobal.FarmFields, qeFloat3(10.0f, 0.0f, 10.0f), 4, 4, 0);
    AddCityFarm(&GameGlobal.FarmFields, qeFloat3(30.0f, 0.0f, 10.0f), 4, 4, 0);
    ASSERT_EQ(2u, GetCityCarriages()->ElementNum());
    ReleaseGameFarms();
    ReleaseCarriages();
    EXPECT_EQ(0u, GetCityCarriages()->ElementNum());
    EXPECT_EQ(0u, GameGlobal.FarmFields.ElementNum());
}

// The path thread moves a request from the incoming list to the processing list holding
// the incoming lock alone. A carriage forgotten while that move is under way must end in
// neither list: forgetting holds the processing lock until it has the incoming one too.
TEST_F(CarriageServicesTest, AForgottenPathLeavesBothListsWhileThePathThreadQueuesIt)
{
    ASSERT_NE(nullptr, CarriageServicesTable.ForgetPath);
    PathRequestQueue<CMVOrvaneCarriage>& queue = GameGlobal.CarriagePathQueue;
    struct Case {
        const char* What;
        bool        Incoming;
        bool        Processing;
    } cases[] = {
        { "waiting to be queued", true, false },
        { "queued for the next search", false, true },
        { "in both lists", true, true },
    };
    for (const Case& c : cases) {
        CMVOrvaneCarriage carriage;
        if (c.Incoming) {
            queue.Incoming.Add(&carriage);
        }
        if (c.Processing) {
            queue.Processing.Add(&carriage);
        }
        LockEngineMutex(queue.IncomingLock);   // the path thread in its queueing step
        std::thread forget([&] { CarriageServicesTable.ForgetPath(&carriage); });
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
        for (uint32_t i = 0; i < queue.Incoming.ElementNum(); i++) {
            bool queued = false;
            for (uint32_t k = 0; k < queue.Processing.ElementNum(); k++) {
                queued = queued || queue.Processing[k] == queue.Incoming[i];
            }
            if (!queued) {
                queue.Processing.Add(queue.Incoming[i]);
            }
        }
        queue.Incoming.ClearPointers();
        UnlockEngineMutex(queue.IncomingLock);
        forget.join();
        for (const CContainer<CMVOrvaneCarriage>* list : { &queue.Incoming, &queue.Processing }) {
            for (uint32_t i = 0; i < list->ElementNum(); i++) {
                EXPECT_NE(&carriage, (*list)[i]) << c.What;
            }
        }
        queue.Incoming.ClearPointers();
        queue.Processing.ClearPointers();
    }
}
