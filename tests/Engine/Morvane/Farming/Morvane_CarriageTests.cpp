// Carriages: the trip from the stock to the field and back with its loading and delivery,
// the choice of the store, one frame of driving (paths, way points, steering by game speed,
// slowing down), the path search's start and straight legs, the model's parts (wheels,
// horse, cargo) and the save block with the clean-up after a load; over a small hand-made
// world: a stock, a few buildings, a farm and an orchard with a worker each, and a path
// queue that this file serves itself in place of the humans-paths thread.
#include <gtest/gtest.h>
#include "Morvane_Carriage.h"
#include "Morvane_CityStock.h"
#include "Morvane_NatureRecords.h"
#include "Morvane_OrvaneFarm.h"
#include "Morvane_OrvaneHuman.h"
#include "Morvane_OrvaneOrchard.h"
#include "Morvane_OrvaneProductionBuilding.h"
#include "QE_Assembly.h"
#include "QE_StaticMeshList.h"
#include "QE_BaseTable.h"
#include "QE_FileIO.h"
#include "QE_NameTables.h"
#include "FileTestEnvironment.h"
#include "EngineRootEnvironment.h"
#include "LogCapture.h"
#include "MutationHarness.h"
#include "TestFiles.h"

#include <cmath>
#include <cstring>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {
const auto* const Root = AddFileTestEnvironment(new EngineRootEnvironment);

struct CarriageWorld {
    float Step = 0.1f;
    float Speed = 1.0f;
    std::vector<CMVOrvaneCarriage*> Requests;   // the pending list
    std::map<std::pair<int32_t, int32_t>, int32_t> Tiles;
    int32_t Roll = 0;
};
CarriageWorld W;

int32_t Tile(int32_t x, int32_t z)
{
    const auto it = W.Tiles.find({ x, z });
    return it == W.Tiles.end() ? 0 : it->second;
}

class Carriages : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        if (GetBaseTableCount() == 0) {
            LoadBaseList(L"Data\\Base\\Base.mvdb");
        }
    }
    void SetUp() override
    {
        W = CarriageWorld();
        Stock = std::make_unique<CMVOrvaneResources>();
        Stock->InitCityResources();
        Stock->AddResourceHistoryYear();
        CityStockServicesTable = CityStockServices();
        CityStockServicesTable.StorageCapacity = [] { return 1000000.0f; };
        CarriageServices& s = CarriageServicesTable;
        s = CarriageServices();
        s.FrameStep = [] { return W.Step; };
        s.GameSpeed = [] { return W.Speed; };
        s.Random = [] { return W.Roll; };
        s.Stock = Stock.get();
        s.Buildings = &Buildings;
        s.TileFlags = Tile;
        s.RequestPath = [](CMVOrvaneCarriage* c) {
            c->PathRequestState = ECRGP_Requested;
            W.Requests.push_back(c);
        };
        s.ForgetPath = [](CMVOrvaneCarriage* c) { std::erase(W.Requests, c); };
        Farm.Position = qeFloat3(0.0f, 0.0f, 0.0f);
        Farm.Workers.Add(&Farmer);
        Farmer.Position = qeFloat3(1.0f, 0.0f, 1.0f);
    }
    void TearDown() override
    {
        Manager.ReleaseAllCarriages();
        Manager.ReleaseCarriageModel();
        Farm.Workers.ClearPointers();
        Farm.HarvestPiles.ClearPointers();
        Orchard.Workers.ClearPointers();
        Orchard.HarvestPiles.ClearPointers();
        Buildings.DeleteAllPointers();
        CarriageServicesTable = CarriageServices();
        CityStockServicesTable = CityStockServices();
    }

    CMVOrvaneProductionBuilding* AddBuilding(int32_t type, int32_t state, const qeFloat3& at)
    {
        CMVOrvaneProductionBuilding* b = Buildings.Add(new CMVOrvaneProductionBuilding);
        b->BuildingType = type;
        b->BuildingState = state;
        b->Position = at;
        return b;
    }
    CMVOrvaneCarriage* NewCarriage(QEActor* parent, const qeFloat3& at = qeFloat3(0.0f, 0.0f, 0.0f))
    {
        CMVOrvaneCarriage* c = Manager.AddCarriage(at, qeFloat3(0.0f, 0.0f, 0.0f));
        SetParentFarmOrOrchard(c, parent);
        return c;
    }
    // The humans-paths thread's turn: every pending carriage is searched and ready.
    static void ServePaths()
    {
        for (CMVOrvaneCarriage* c : W.Requests) {
            c->ComputePath();
            c->PathRequestState = ECRGP_Ready;
        }
        W.Requests.clear();
    }
    // Frames until the carriage's status changes from `from` (at most `limit`).
    int Drive(CMVOrvaneCarriage* c, int32_t from, int limit = 5000)
    {
        for (int frame = 1; frame <= limit; frame++) {
            UpdateCarriage(&Manager);
            ServePaths();
            if (c->Status != from) {
                return frame;
            }
        }
        return -1;
    }
    CMVOrvaneResourceInWorld* Pile(CRefContainer<CMVOrvaneResourceInWorld>& list)
    {
        Piles.push_back(std::make_unique<CMVOrvaneResourceInWorld>());
        list.Add(Piles.back().get());
        return Piles.back().get();
    }

    std::unique_ptr<CMVOrvaneResources>     Stock;
    CContainer<CMVOrvaneProductionBuilding> Buildings{ 8, 8 };
    CarriageManager                         Manager;
    CMVOrvaneFarm                           Farm;
    CMVOrvaneOrchard                        Orchard;
    CMVOrvaneHuman                          Farmer;
    std::vector<std::unique_ptr<CMVOrvaneResourceInWorld>> Piles;
};

}   // namespace

// A new carriage has the model's seven parts, stands idle and hidden with no cargo shown,
// takes the colour rows in turn and keeps its wheels still.
TEST_F(Carriages, ANewCarriageIsIdleHiddenAndTakesTheNextColourRow)
{
    const int32_t rows = GetBaseRowCount(CARRIAGE_COLOUR_TABLE);
    ASSERT_GT(rows, 1);
    CarriageColourCounter = rows - 1;
    CMVOrvaneCarriage* a = NewCarriage(&Farm);
    CMVOrvaneCarriage* b = NewCarriage(&Farm);
    EXPECT_EQ(rows - 1, a->ColourRow);
    EXPECT_EQ(0, b->ColourRow);
    ASSERT_NE(nullptr, a->Assembly);
    ASSERT_EQ(7u, a->Assembly->Children.ElementNum());
    EXPECT_EQ(ECRG_Idle, a->Status);
    EXPECT_EQ(0, a->CarriageShown);
    EXPECT_EQ(0, a->Assembly->InView);
    EXPECT_EQ(0, a->Kind);
    EXPECT_FLOAT_EQ(1.4f, a->DriveSpeed);
    EXPECT_FLOAT_EQ(8.0f, a->StockArrivalRadius);
    UpdateCarriage(&Manager);
    EXPECT_EQ(0, a->CargoLevel);
    for (uint32_t k = 4; k < 7; k++) {
        EXPECT_EQ(0, a->Assembly->Children[k]->InView) << "cargo part " << k;
    }
    EXPECT_EQ(ECRG_Idle, a->Status);
}

// A carriage made turned stands in a model turned as every object list turns its model by
// angles; the model's own frustum test is off on it and on each of its parts, the carriage
// showing and hiding it.
TEST_F(Carriages, ANewCarriagesModelTakesTheTurnOfItsAnglesAndNoFrustumTestOfItsOwn)
{
    // The last two are of the turns whose matrix orthonormalized once differs in its last bits.
    const qeFloat3 turns[] = { { 0.0f, 0.0f, 0.0f }, { 0.0f, 2.2f, 0.0f }, { -0.02f, 2.5f, 0.04f },
                               { 7.5f, -12.25f, 40.0f } };
    for (const qeFloat3& angles : turns) {
        SCOPED_TRACE(testing::Message() << angles.x << ", " << angles.y << ", " << angles.z);
        CMVOrvaneCarriage* c = Manager.AddCarriage(qeFloat3(0.0f, 0.0f, 0.0f), angles);
        ASSERT_NE(nullptr, c->Assembly);
        const qeMatrix turn = ModelRotationFromAngles(angles);
        EXPECT_EQ(0, memcmp(&turn, &c->Assembly->RotationMatrix, sizeof(qeMatrix)));
        EXPECT_EQ(0, c->Assembly->AutoFrustumTest);
        ASSERT_EQ(7u, c->Assembly->Children.ElementNum());
        for (uint32_t k = 0; k < 7; k++) {
            EXPECT_EQ(0, c->Assembly->Children[k]->AutoFrustumTest) << "part " << k;
        }
    }
}

// With the model preloaded a carriage is a copy of it: the same seven parts on the same
// meshes, but instances of its own (its colours, its place) and a horse read again for an
// animation of its own; each carriage is placed and coloured on its own.
TEST_F(Carriages, CarriagesCopiedFromThePreloadedModelHaveTheirOwnParts)
{
    Manager.PreloadCarriageModel();
    ASSERT_NE(nullptr, Manager.Prototype);
    ASSERT_EQ(7u, Manager.Prototype->Children.ElementNum());
    CarriageColourCounter = 0;
    CMVOrvaneCarriage* a = NewCarriage(&Farm, qeFloat3(10.0f, 0.0f, 0.0f));
    CMVOrvaneCarriage* b = NewCarriage(&Farm, qeFloat3(-10.0f, 0.0f, 5.0f));
    EXPECT_EQ(0, a->ColourRow);
    EXPECT_EQ(1, b->ColourRow);
    for (const CMVOrvaneCarriage* c : { a, b }) {
        ASSERT_NE(nullptr, c->Assembly);
        ASSERT_EQ(7u, c->Assembly->Children.ElementNum());
        EXPECT_EQ(ECRG_Idle, c->Status);
        EXPECT_EQ(0, c->Assembly->InView);
    }
    EXPECT_FLOAT_EQ(10.0f, a->Assembly->Position.x);
    EXPECT_FLOAT_EQ(-10.0f, b->Assembly->Position.x);
    for (uint32_t k = 0; k < 7; k++) {
        const QE_Assembly* from = Manager.Prototype->Children[k];
        const QE_Assembly* pa = a->Assembly->Children[k];
        const QE_Assembly* pb = b->Assembly->Children[k];
        EXPECT_STREQ(from->KeyName, pa->KeyName) << k;
        ASSERT_EQ(from->Meshes.ElementNum(), pa->Meshes.ElementNum()) << k;
        ASSERT_EQ(from->Meshes.ElementNum(), pb->Meshes.ElementNum()) << k;
        for (uint32_t m = 0; m < from->Meshes.ElementNum(); m++) {
            EXPECT_EQ(GetMeshIdSlot((uint32_t)from->Meshes[m]->MeshId), GetMeshIdSlot((uint32_t)pa->Meshes[m]->MeshId));
            EXPECT_NE(pa->Meshes[m]->MeshId, pb->Meshes[m]->MeshId) << "part " << k << " shares an instance";
            EXPECT_NE(from->Meshes[m]->MeshId, pa->Meshes[m]->MeshId);
        }
    }
    // The colours of each carriage's own row, on its own instances.
    float row0[3] = {}, row1[3] = {};
    QueryFieldFloat3(CARRIAGE_COLOUR_TABLE, 0, 2, row0);
    QueryFieldFloat3(CARRIAGE_COLOUR_TABLE, 1, 2, row1);
    const QE_Assembly* colourA = a->Assembly->Children[2];
    const QE_Assembly* colourB = b->Assembly->Children[2];
    ASSERT_GT(colourA->Meshes.ElementNum(), 0u);
    EXPECT_FLOAT_EQ(row0[0], GetMeshInstance((uint32_t)colourA->Meshes[0]->MeshId)->State.ShaderVectors[0][0]);
    EXPECT_FLOAT_EQ(row1[0], GetMeshInstance((uint32_t)colourB->Meshes[0]->MeshId)->State.ShaderVectors[0][0]);
    // The horses' animations are their own.
    const MeshInstance* horseA = GetMeshInstance((uint32_t)a->Assembly->Children[3]->Meshes[0]->MeshId);
    const MeshInstance* horseB = GetMeshInstance((uint32_t)b->Assembly->Children[3]->Meshes[0]->MeshId);
    ASSERT_NE(nullptr, horseA);
    ASSERT_NE(nullptr, horseB);
    EXPECT_TRUE(horseA->Animation == nullptr || horseA->Animation != horseB->Animation);
}

// A trip starts only from idle or from the stock; it puts the carriage at its store.
TEST_F(Carriages, ATripStartsFromIdleOrTheStockOnly)
{
    AddBuilding(11, 8, qeFloat3(30.0f, 0.0f, 40.0f));
    const struct {
        int32_t From;
        bool    Starts;
    } cases[] = { { ECRG_Idle, true }, { ECRG_AtStock, true }, { ECRG_WaitAtField, false },
                  { ECRG_DriveToStock, false }, { ECRG_DriveToField, false }, { ECRG_StartTrip, false } };
    for (const auto& c : cases) {
        CMVOrvaneCarriage* carriage = NewCarriage(&Farm, qeFloat3(3.0f, 0.0f, 3.0f));
        carriage->Status = c.From;
        carriage->StatusTimer = 5.0f;
        EXPECT_EQ(c.Starts, StartCarriageTrip(carriage)) << c.From;
        EXPECT_EQ(c.Starts ? (int32_t)ECRG_StartTrip : c.From, carriage->Status) << c.From;
        EXPECT_FLOAT_EQ(c.Starts ? 30.0f : 3.0f, carriage->Position.x) << c.From;
        EXPECT_FLOAT_EQ(c.Starts ? 0.0f : 5.0f, carriage->StatusTimer) << c.From;
        if (c.Starts) {
            EXPECT_EQ(Buildings[0], carriage->TargetStock);
            EXPECT_GE(carriage->Wait, 2.0f);
            EXPECT_LE(carriage->Wait, 4.0f);
        }
    }
}

// The whole trip: from the store to the field, loaded there while the field has piles or
// its farmer is on his way, back to the store, the cargo handed over whole, hidden again.
TEST_F(Carriages, ATripBringsTheLoadedHarvestToTheStore)
{
    CMVOrvaneProductionBuilding* store = AddBuilding(12, 8, qeFloat3(40.0f, 0.0f, 0.0f));
    const int32_t wheat = GetFieldIdByColumn(34, 1, L"Wheat");
    ASSERT_GT(wheat, 0);
    const float before = Stock->GetResourceQuantity(wheat);
    CMVOrvaneCarriage* c = NewCarriage(&Farm);
    Pile(Farm.HarvestPiles);
    ASSERT_TRUE(StartCarriageTrip(c));
    UpdateCarriage(&Manager);
    EXPECT_EQ(ECRG_DriveToField, c->Status);
    EXPECT_EQ(1, c->CarriageShown);
    EXPECT_FLOAT_EQ(0.9f, c->Assembly->Children[0]->AngularVelArCenterOfMass.x);
    EXPECT_FLOAT_EQ(0.9f, c->Assembly->Children[1]->AngularVelArCenterOfMass.x);
    ASSERT_GT(Drive(c, ECRG_DriveToField), 0);
    EXPECT_EQ(ECRG_WaitAtField, c->Status);
    EXPECT_LT(LengthFloat3(c->Position - Farm.Position), 2.0f);
    EXPECT_FLOAT_EQ(0.0f, c->Assembly->Children[0]->AngularVelArCenterOfMass.x);
    EXPECT_EQ(ECRGP_None, c->PathRequestState);
    EXPECT_FLOAT_EQ(-1000.0f, c->RequestedDestination.y);

    // Two loads; the pile list empties, but the farmer still walks up with the last one.
    LoadCarriageCargo(c, wheat, 3);
    LoadCarriageCargo(c, wheat, 4);
    Farm.HarvestPiles.ClearPointers();
    Farmer.AIState = EHMN_AIS_DeliverResourceToCarriage;
    UpdateCarriage(&Manager);
    EXPECT_EQ(ECRG_WaitAtField, c->Status);
    EXPECT_EQ(3, c->CargoLevel);
    Farmer.AIState = EHMN_AIS_Wait;
    UpdateCarriage(&Manager);
    EXPECT_EQ(ECRG_DriveToStock, c->Status);
    EXPECT_EQ(store, c->TargetStock);
    EXPECT_FLOAT_EQ(40.0f, c->Destination.x);
    EXPECT_EQ(3, c->CargoLevel);
    ASSERT_GT(Drive(c, ECRG_DriveToStock), 0);
    EXPECT_EQ(ECRG_AtStock, c->Status);
    EXPECT_LT(LengthFloat3(c->Position - store->Position), 8.0f);
    EXPECT_FLOAT_EQ(before + 7.0f, Stock->GetResourceQuantity(wheat));
    EXPECT_EQ(0, c->CargoKind);
    EXPECT_FLOAT_EQ(0.0f, c->CargoAmount);
    EXPECT_EQ(0, c->CarriageShown);
    EXPECT_EQ(0, c->CargoLevel);
}

// When the field keeps its carriage waiting: by the field's kind, its piles and its first
// worker's state and distance.
TEST_F(Carriages, TheFieldKeepsItsCarriageWhileItHasWorkForIt)
{
    AddBuilding(11, 8, qeFloat3(40.0f, 0.0f, 0.0f));
    Orchard.Position = qeFloat3(0.0f, 0.0f, 0.0f);
    CMVOrvaneHuman picker;
    const struct {
        const char* Name;
        bool        Orchard;
        bool        Pile;
        bool        Worker;
        int32_t     State;
        float       Distance;
        bool        Keeps;
    } cases[] = {
        { "farm pile", false, true, true, EHMN_AIS_Wait, 1.0f, true },
        { "farm worker coming", false, false, true, EHMN_AIS_GoToWork, 10.0f, true },
        { "farm worker taking", false, false, true, EHMN_AIS_TakeResource, 10.0f, true },
        { "farm worker far", false, false, true, EHMN_AIS_DeliverResourceToCarriage, 2500.0f, false },
        { "farm worker idle", false, false, true, EHMN_AIS_Wait, 1.0f, false },
        { "farm no worker", false, false, false, EHMN_AIS_GoToWork, 1.0f, false },
        { "orchard pile", true, true, false, EHMN_AIS_Wait, 1.0f, true },
        { "orchard worker far", true, false, true, EHMN_AIS_DeliverResourceToCarriage, 2500.0f, true },
        { "orchard worker idle", true, false, true, EHMN_AIS_Wait, 1.0f, false },
        { "orchard no worker", true, false, false, EHMN_AIS_Wait, 1.0f, false },
    };
    for (const auto& k : cases) {
        Farm.Workers.ClearPointers();
        Farm.HarvestPiles.ClearPointers();
        Orchard.Workers.ClearPointers();
        Orchard.HarvestPiles.ClearPointers();
        QEActor* field = k.Orchard ? (QEActor*)&Orchard : (QEActor*)&Farm;
        CMVOrvaneHuman* w = k.Orchard ? &picker : &Farmer;
        if (k.Worker) {
            (k.Orchard ? Orchard.Workers : Farm.Workers).Add(w);
        }
        if (k.Pile) {
            Pile(k.Orchard ? Orchard.HarvestPiles : Farm.HarvestPiles);
        }
        w->AIState = k.State;
        w->Position = qeFloat3(k.Distance, 0.0f, 0.0f);
        CMVOrvaneCarriage* c = NewCarriage(field);
        c->Status = ECRG_WaitAtField;
        UpdateCityCarriage(c);
        EXPECT_EQ(k.Keeps ? (int32_t)ECRG_WaitAtField : (int32_t)ECRG_DriveToStock, c->Status) << k.Name;
        RemoveCarriage(&Manager, c);
    }
}

// The store: the nearest finished one of kinds 11, 12 and 85 (the first of equals); else
// the first building of kinds 5 to 9 in any state; with neither the trip keeps its target.
TEST_F(Carriages, TheStoreIsTheNearestFinishedOneOrTheFirstFallback)
{
    const struct {
        const char* Name;
        std::vector<std::tuple<int32_t, int32_t, float>> Buildings;   // type, state, x
        int                                              Chosen;       // index, -1 none
    } cases[] = {
        { "nearest finished", { { 11, 8, 50.0f }, { 85, 8, 20.0f }, { 12, 8, 30.0f } }, 1 },
        { "unfinished skipped", { { 11, 5, 10.0f }, { 12, 8, 60.0f } }, 1 },
        { "first of equals", { { 12, 8, 25.0f }, { 11, 8, -25.0f } }, 0 },
        { "fallback any state", { { 3, 8, 5.0f }, { 7, 2, 90.0f }, { 5, 8, 10.0f } }, 1 },
        { "store before fallback", { { 6, 8, 1.0f }, { 11, 8, 90.0f } }, 1 },
        { "nothing", { { 3, 8, 5.0f }, { 11, 4, 5.0f } }, -1 },
    };
    for (const auto& k : cases) {
        Buildings.DeleteAllPointers();
        for (const auto& [type, state, x] : k.Buildings) {
            AddBuilding(type, state, qeFloat3(x, 0.0f, 0.0f));
        }
        CMVOrvaneCarriage* c = NewCarriage(&Farm);
        c->Destination = qeFloat3(-7.0f, 0.0f, 0.0f);
        ChooseTargetStock(c);
        if (k.Chosen < 0) {
            EXPECT_EQ(nullptr, c->TargetStock) << k.Name;
            EXPECT_FLOAT_EQ(-7.0f, c->Destination.x) << k.Name;
        } else {
            EXPECT_EQ(Buildings[(uint32_t)k.Chosen], c->TargetStock) << k.Name;
            EXPECT_FLOAT_EQ(Buildings[(uint32_t)k.Chosen]->Position.x, c->Destination.x) << k.Name;
        }
        RemoveCarriage(&Manager, c);
    }
}

// One frame of a leg: a leg without a path asks for one and stands; the way points are
// taken in turn; the turn towards the target grows with the game speed; a target behind
// turns it by 0.08; sharp turns and paused games slow it down or stop it.
TEST_F(Carriages, OneFrameOfDriving)
{
    const struct {
        const char* Name;
        float       Speed;
        float       Step;                      // the frame's game time: none while paused
        qeFloat3    Target;
        float       TurnedX;                   // the forward's x after the frame
        float       Moved;                     // distance moved this frame
    } cases[] = {
        { "straight ahead", 1.0f, 0.1f, qeFloat3(0.0f, 0.0f, 50.0f), 0.0f, 1.4f * 0.1f },
        { "paused", 0.0f, 0.0f, qeFloat3(50.0f, 0.0f, 0.0f), 0.0f, 0.0f },
        { "fast turns fully", 10.0f, 0.1f, qeFloat3(50.0f, 0.0f, 0.0f), 1.0f, 1.4f * 0.3f * 0.1f },
        { "straight behind", 1.0f, 0.1f, qeFloat3(0.0f, 0.0f, -50.0f), std::sin(0.08f), 1.4f * 0.3f * 0.1f },
    };
    for (const auto& k : cases) {
        W.Speed = k.Speed;
        W.Step = k.Step;
        CMVOrvaneCarriage* c = NewCarriage(&Farm);
        c->ForwardVector = qeFloat3(0.0f, 0.0f, 1.0f);
        EXPECT_FALSE(MoveToDestination(c, k.Target, 2.0f, c->DriveSpeed)) << k.Name;
        EXPECT_EQ(ECRGP_Requested, c->PathRequestState) << k.Name;
        EXPECT_FLOAT_EQ(0.0f, LengthFloat3(c->Position)) << k.Name;   // waits for its path
        ServePaths();
        const qeFloat3 start = c->Position;
        EXPECT_FALSE(MoveToDestination(c, k.Target, 2.0f, c->DriveSpeed)) << k.Name;
        EXPECT_NEAR(k.TurnedX, std::fabs(c->ForwardVector.x), 1e-3f) << k.Name;
        EXPECT_NEAR(k.Moved, LengthFloat3(c->Position - start), 1e-4f) << k.Name;
        RemoveCarriage(&Manager, c);
    }
}

TEST_F(Carriages, AWayPointReachedIsDroppedAndTheNextFrameDrivesOn)
{
    CMVOrvaneCarriage* c = NewCarriage(&Farm);
    c->ForwardVector = qeFloat3(1.0f, 0.0f, 0.0f);
    c->PathRequestState = ECRGP_Ready;
    c->PathPointList.AddValue(RecordPoint{ qeFloat3(0.5f, 0.0f, 0.0f) });
    c->PathPointList.AddValue(RecordPoint{ qeFloat3(20.0f, 0.0f, 0.0f) });
    EXPECT_FALSE(MoveToDestination(c, qeFloat3(40.0f, 0.0f, 0.0f), 8.0f, 1.4f));
    EXPECT_FLOAT_EQ(0.0f, c->Position.x);
    ASSERT_EQ(1u, c->PathPointList.ElementNum());
    EXPECT_FLOAT_EQ(20.0f, c->PathPointList[0]->Position.x);
    EXPECT_FALSE(MoveToDestination(c, qeFloat3(40.0f, 0.0f, 0.0f), 8.0f, 1.4f));
    EXPECT_NEAR(0.14f, c->Position.x, 1e-5f);
    // Within the radius the leg is over and the path state cleared.
    EXPECT_TRUE(MoveToDestination(c, qeFloat3(5.0f, 0.0f, 0.0f), 8.0f, 1.4f));
    EXPECT_EQ(ECRGP_None, c->PathRequestState);
}

TEST_F(Carriages, BadDestinationsAndStatusesAreLoggedAndTheStepGoesOn)
{
    CMVOrvaneCarriage* c = NewCarriage(&Farm);
    LogCapture log;
    c->PathRequestState = 5;
    EXPECT_FALSE(MoveToDestination(c, qeFloat3(NAN, 0.0f, 3.0f), 2.0f, 1.4f));
    EXPECT_TRUE(log.Contains("Error! Bad destination!"));
    EXPECT_TRUE(log.Contains("Error! Bad status!"));
}

// The search: short legs and clear lines need no graph; a start under a building steps to
// the first free one of its eight probes, or stays when all are blocked.
TEST_F(Carriages, ThePathStartsBesideABuildingAndShortLegsAreStraight)
{
    const struct {
        const char*                               Name;
        qeFloat3                                  Target;
        std::vector<std::pair<int32_t, int32_t>>  Blocked;   // bit 0 set
        std::vector<qeFloat3>                     Points;
    } cases[] = {
        { "short leg", qeFloat3(8.0f, 0.0f, 5.0f), { { 0, 0 } }, {} },
        { "clear line", qeFloat3(60.0f, 0.0f, 0.0f), {}, {} },
        { "first probe free", qeFloat3(60.0f, 0.0f, 0.0f), { { 0, 0 } }, { qeFloat3(0.0f, 0.0f, 2.0f) } },
        { "fourth probe", qeFloat3(60.0f, 0.0f, 0.0f), { { 0, 0 }, { 0, 2 }, { 0, -2 }, { 2, 0 } },
          { qeFloat3(-2.0f, 0.0f, 0.0f) } },
        { "all blocked", qeFloat3(60.0f, 0.0f, 0.0f),
          { { 0, 0 }, { 0, 2 }, { 0, -2 }, { 2, 0 }, { -2, 0 }, { 0, 4 }, { 0, -4 }, { 4, 0 }, { -4, 0 } }, {} },
    };
    for (const auto& k : cases) {
        W.Tiles.clear();
        for (const auto& t : k.Blocked) {
            W.Tiles[t] = 1;
        }
        CMVOrvaneCarriage* c = NewCarriage(&Farm);
        c->PathPointList.AddValue(RecordPoint{ qeFloat3(9.0f, 9.0f, 9.0f) });   // a stale point goes
        c->RequestedDestination = k.Target;
        ComputeCarriagePath(c);
        ASSERT_EQ(k.Points.size(), c->PathPointList.ElementNum()) << k.Name;
        for (size_t i = 0; i < k.Points.size(); i++) {
            EXPECT_FLOAT_EQ(k.Points[i].x, c->PathPointList[(uint32_t)i]->Position.x) << k.Name;
            EXPECT_FLOAT_EQ(k.Points[i].z, c->PathPointList[(uint32_t)i]->Position.z) << k.Name;
        }
        RemoveCarriage(&Manager, c);
    }
}

// The line scan: mode 0 stops at the first blocked tile, mode 1 passes over the blocked
// run next to the start and stops after a free one.
TEST_F(Carriages, TheLineScanFindsTheBlockedTile)
{
    const struct {
        const char* Name;
        uint8_t     Mode;
        std::vector<int32_t> Blocked;          // x of blocked tiles on z = 0 (flag 16: a field)
        float       LineEndX;                  // -1: unchanged
    } cases[] = {
        { "free line", 0, {}, -1.0f },
        { "first blocked", 0, { 3, 6 }, 3.0f },
        { "leading run skipped", 1, { 1, 2, 6 }, 6.0f },
        { "only the leading run", 1, { 1, 2 }, 2.0f },
    };
    for (const auto& k : cases) {
        W.Tiles.clear();
        for (int32_t x : k.Blocked) {
            W.Tiles[{ x, 0 }] = 16;
        }
        CMVOrvaneCarriage* c = NewCarriage(&Farm);
        c->RequestedDestination = qeFloat3(10.0f, 0.0f, 0.0f);
        c->LineEnd = qeFloat3(-1.0f, 0.0f, 0.0f);
        ScanLineToDestination(c, 0, 0, k.Mode);
        EXPECT_FLOAT_EQ(k.LineEndX, c->LineEnd.x) << k.Name;
        RemoveCarriage(&Manager, c);
    }
}

TEST_F(Carriages, CargoPartsAndWheelsFollowTheLevelAndTheMotion)
{
    CMVOrvaneCarriage* c = NewCarriage(&Farm);
    for (int32_t level = 0; level <= 3; level++) {
        ShowCargo(c, level);
        for (int32_t k = 0; k < 3; k++) {
            EXPECT_EQ(level > k ? 1 : 0, c->Assembly->Children[(uint32_t)(4 + k)]->InView) << level << " " << k;
        }
    }
    SetWheelsAndHorse(c, true);
    EXPECT_FLOAT_EQ(0.9f, c->Assembly->Children[1]->AngularVelArCenterOfMass.x);
    SetWheelsAndHorse(c, false);
    EXPECT_FLOAT_EQ(0.0f, c->Assembly->Children[1]->AngularVelArCenterOfMass.x);
}

// The block's bytes: 69 per carriage after the tag and the count, read back into new
// carriages with their saved run and id; the fields claim them and the rest are cleaned up.
TEST_F(Carriages, TheSaveBlockRoundTripsAndUnclaimedCarriagesAreCleanedUp)
{
    MakeFolders(L"Carriages");
    CMVOrvaneCarriage* a = NewCarriage(&Farm, qeFloat3(4.0f, 1.0f, 5.0f));
    a->Rotation = qeFloat3(0.0f, 1.5f, 0.0f);
    a->Status = ECRG_WaitAtField;
    a->CargoKind = 9;
    a->CargoAmount = 2.5f;
    a->StatusTimer = 3.25f;
    a->Wait = 2.75f;
    a->Reserved0 = 17;
    a->Destination = qeFloat3(7.0f, 0.0f, 8.0f);
    a->CarriageShown = 1;
    a->ActorId = 901;
    CMVOrvaneCarriage* b = NewCarriage(&Orchard);
    b->Status = ECRG_AtStock;
    b->ActorId = 902;
    const std::string bytes =
        FileBytesOf(L"Carriages\\Block.bin", [&](QE_FileIO* f) { return SaveCarriageToSaveFileBin(&Manager, f); });
    ASSERT_EQ(16u + 4u + 2u * 69u, bytes.size());
    Manager.ReleaseAllCarriages();

    LogCapture log;
    ASSERT_TRUE(ReadBlockFile(L"Carriages\\Block.bin", bytes,
                              [&](QE_FileIO* f) { return LoadCarriageFromSaveFileBin(&Manager, f); }));
    EXPECT_TRUE(log.Contains("LoadCarriageFromSaveFileBin <Carriag>"));
    ASSERT_EQ(2u, Manager.Carriages.ElementNum());
    CMVOrvaneCarriage* back = Manager.FindCarriageById(901);
    ASSERT_NE(nullptr, back);
    EXPECT_FLOAT_EQ(4.0f, back->Position.x);
    EXPECT_FLOAT_EQ(1.5f, back->Rotation.y);
    EXPECT_EQ(ECRG_WaitAtField, back->Status);
    EXPECT_EQ(9, back->CargoKind);
    EXPECT_FLOAT_EQ(2.5f, back->CargoAmount);
    EXPECT_FLOAT_EQ(3.25f, back->StatusTimer);
    EXPECT_FLOAT_EQ(2.75f, back->Wait);
    EXPECT_EQ(17, back->Reserved0);
    EXPECT_FLOAT_EQ(8.0f, back->Destination.z);
    EXPECT_EQ(1, back->RestoreAfterLoad);
    EXPECT_EQ(nullptr, back->ParentFarmOrOrchard);

    // The farm claims its carriage; the orchard's is gone with it.
    SetParentFarmOrOrchard(back, &Farm);
    CleanCarriageAfterLoadFarm(&Manager);
    EXPECT_TRUE(log.Contains("Error! CleanCarriageAfterLoadFarm ParentFarmOrOrchard == NULL: 1 (Max:2) ID:902"));
    ASSERT_EQ(1u, Manager.Carriages.ElementNum());
    EXPECT_EQ(back, Manager.Carriages[0]);

    // Its first update: waiting at the field, so idle wheels and three cargo parts.
    Pile(Farm.HarvestPiles);
    UpdateCarriage(&Manager);
    EXPECT_EQ(0, back->RestoreAfterLoad);
    EXPECT_EQ(3, back->CargoLevel);
    EXPECT_FLOAT_EQ(0.0f, back->Assembly->Children[0]->AngularVelArCenterOfMass.x);
}

TEST_F(Carriages, ACutBlockIsRefusedAndMakesNoCarriage)
{
    MakeFolders(L"Carriages");
    NewCarriage(&Farm);
    NewCarriage(&Farm);
    const std::string bytes =
        FileBytesOf(L"Carriages\\Block.bin", [&](QE_FileIO* f) { return SaveCarriageToSaveFileBin(&Manager, f); });
    Manager.ReleaseAllCarriages();
    for (size_t cut : { (size_t)10, (size_t)22, bytes.size() - 1 }) {
        LogCapture log;
        EXPECT_FALSE(ReadBlockFile(L"Carriages\\Cut.bin", bytes.substr(0, cut),
                                   [&](QE_FileIO* f) { return LoadCarriageFromSaveFileBin(&Manager, f); }))
            << cut;
        EXPECT_TRUE(log.Contains("Error! LoadCarriageFromSaveFileBin")) << cut;
        EXPECT_EQ(0u, Manager.Carriages.ElementNum()) << cut;
    }
}

// Without a field a carriage is logged every frame and left alone; a removed field's
// carriage leaves the list and its path request.
TEST_F(Carriages, ACarriageWithoutAFieldIsSkippedAndARemovedOneForgotten)
{
    CMVOrvaneCarriage* orphan = NewCarriage(nullptr);
    orphan->ActorId = 55;
    orphan->Status = ECRG_StartTrip;
    LogCapture log;
    UpdateCarriage(&Manager);
    UpdateCarriage(&Manager);
    EXPECT_EQ(2, log.Count("Error! UpdateCarriage ParentFarmOrOrchard == NULL: 0 (Max:1) ID:55"));
    EXPECT_EQ(ECRG_StartTrip, orphan->Status);

    CMVOrvaneCarriage* c = NewCarriage(&Farm);
    c->ForwardVector = qeFloat3(0.0f, 0.0f, 1.0f);
    MoveToDestination(c, qeFloat3(0.0f, 0.0f, 50.0f), 2.0f, 1.4f);
    ASSERT_EQ(1u, W.Requests.size());
    RemoveCarriage(&Manager, c);
    EXPECT_TRUE(W.Requests.empty());
    EXPECT_EQ(1u, Manager.Carriages.ElementNum());
}

// The farmer's delivery into the carriage: the pile's kind and whole amount.
TEST_F(Carriages, LoadingTakesThePilesKindAndAddsItsAmount)
{
    CMVOrvaneCarriage* c = NewCarriage(&Farm);
    const struct {
        int32_t Kind;
        int32_t Amount;
        int32_t KindAfter;
        float   AmountAfter;
    } steps[] = { { 5, 3, 5, 3.0f }, { 5, 2, 5, 5.0f }, { 7, 1, 7, 6.0f } };
    for (const auto& s : steps) {
        LoadCarriageCargo(c, s.Kind, s.Amount);
        EXPECT_EQ(s.KindAfter, c->CargoKind);
        EXPECT_FLOAT_EQ(s.AmountAfter, c->CargoAmount);
    }
    LoadCarriageCargo(nullptr, 5, 3);          // no carriage: nothing happens
}

// The cargo parts become copies of the pile model of the cargo's kind when a loaded
// carriage is first updated, each where the carriage's model put its part; an empty
// carriage keeps its parts stale for the next load.
TEST_F(Carriages, ALoadedCarriageRebuildsItsCargoFromThePileModel)
{
    static QE_Assembly pile;
    if (pile.Meshes.ElementNum() == 0) {
        QE_Assembly::LoadModelEntity(&pile, L"Data\\Models\\Signpost\\Signpost.asb", true, 0);
    }
    ASSERT_GT(pile.Meshes.ElementNum(), 0u);
    static int32_t asked = -1;
    CarriageServicesTable.PileModel = [](int32_t kind) -> const QE_Assembly* {
        asked = kind;
        return &pile;
    };
    CMVOrvaneCarriage* c = NewCarriage(&Farm);
    c->Status = ECRG_WaitAtField;
    Pile(Farm.HarvestPiles);
    const qeFloat3 place = c->Assembly->Children[5]->LocalPosition;
    UpdateCarriage(&Manager);
    EXPECT_EQ(1, c->CargoModelsStale) << "nothing loaded yet";
    EXPECT_EQ(-1, asked);
    LoadCarriageCargo(c, 9, 4);
    UpdateCarriage(&Manager);
    EXPECT_EQ(9, asked);
    EXPECT_EQ(0, c->CargoModelsStale);
    for (uint32_t k = 4; k < 7; k++) {
        EXPECT_STREQ(pile.KeyName, c->Assembly->Children[k]->KeyName) << k;
        EXPECT_EQ(pile.Meshes.ElementNum(), c->Assembly->Children[k]->Meshes.ElementNum()) << k;
    }
    EXPECT_FLOAT_EQ(place.x, c->Assembly->Children[5]->LocalPosition.x);
    EXPECT_FLOAT_EQ(place.z, c->Assembly->Children[5]->LocalPosition.z);
    asked = -1;
    UpdateCarriage(&Manager);
    EXPECT_EQ(-1, asked) << "built once while the load lasts";
    Manager.ReleaseAllCarriages();
    pile.ReleaseAssemblyElements();
    pile.Release();
}

// A carriage value no carriage can hold refuses the block whole, before any carriage is
// made: an unknown status would never drive again, a negative, NaN or unknown cargo would
// reach the stock. The edge values themselves are read.
TEST_F(Carriages, ABlockWithAnImpossibleCarriageIsRefusedWhole)
{
    MakeFolders(L"Carriages");
    const int32_t rows = GetBaseRowCount(34);
    ASSERT_GT(rows, 0);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* What;
        int32_t     Status;
        int32_t     Kind;
        float       Amount;
        float       X;
        bool        Read;
    } cases[] = {
        { "the last status, the last kind, no cargo", ECRG_StartTrip, rows - 1, 0.0f, 3.0f, true },
        { "a status below idle", -1, 0, 1.0f, 3.0f, false },
        { "a status past the trip's start", ECRG_StartTrip + 1, 0, 1.0f, 3.0f, false },
        { "a negative cargo", ECRG_WaitAtField, 0, -2.0f, 3.0f, false },
        { "a NaN cargo", ECRG_WaitAtField, 0, nan, 3.0f, false },
        { "a negative kind", ECRG_WaitAtField, -1, 1.0f, 3.0f, false },
        { "a kind past the resource rows", ECRG_WaitAtField, rows, 1.0f, 3.0f, false },
        { "a NaN position", ECRG_Idle, 0, 0.0f, nan, false },
        { "an empty cargo of a kind past the rows", ECRG_Idle, rows, 0.0f, 3.0f, true },
    };
    for (const Case& c : cases) {
        Manager.ReleaseAllCarriages();
        NewCarriage(&Farm, qeFloat3(1.0f, 0.0f, 1.0f))->ActorId = 1;   // a sound one first
        CMVOrvaneCarriage* bad = NewCarriage(&Orchard, qeFloat3(c.X, 0.0f, 2.0f));
        bad->ActorId = 2;
        bad->Status = c.Status;
        bad->CargoKind = c.Kind;
        bad->CargoAmount = c.Amount;
        const std::string bytes =
            FileBytesOf(L"Carriages\\Values.bin", [&](QE_FileIO* f) { return SaveCarriageToSaveFileBin(&Manager, f); });
        ASSERT_FALSE(bytes.empty()) << c.What;
        Manager.ReleaseAllCarriages();
        LogCapture log;
        EXPECT_EQ(c.Read, ReadBlockFile(L"Carriages\\Values.bin", bytes,
                                        [&](QE_FileIO* f) { return LoadCarriageFromSaveFileBin(&Manager, f); }))
            << c.What;
        EXPECT_EQ(!c.Read, log.Contains("Error! LoadCarriageFromSaveFileBin")) << c.What;
        ASSERT_EQ(c.Read ? 2u : 0u, Manager.Carriages.ElementNum()) << c.What;
        if (c.Read) {
            const CMVOrvaneCarriage* back = Manager.FindCarriageById(2);
            ASSERT_NE(nullptr, back) << c.What;
            EXPECT_EQ(c.Status, back->Status) << c.What;
            // The one read row past the resource rows is empty: it comes back naming the first row.
            EXPECT_EQ(c.Kind < rows ? c.Kind : 0, back->CargoKind) << c.What;
        }
    }
    Manager.ReleaseAllCarriages();
}
