#include "Morvane_Ships.h"
#include "Morvane_NatureRecords.h"
#include "Morvane_Path.h"
#include "Morvane_World.h"
#include "DamagedBaseRow.h"
#include "LogCapture.h"
#include "QE_Assembly.h"
#include "QE_BaseTable.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

namespace {

class Ships : public ::testing::Test {
protected:
    void SetUp() override { Set.Ships = &List; }
    void TearDown() override
    {
        ReleaseCityShips(&Set);
        World.PathList.ClearPointers();
        Owned.DeleteAllPointers();
    }
    CMVPath* Path(const wChar* name, const qeFloat3& position, std::initializer_list<qeFloat3> points)
    {
        CMVPath* path = Owned.AddNew();
        path->SetKeyName(name);
        path->Position = position;
        for (const qeFloat3& p : points) {
            path->Spline.AddControlPoint(p);
        }
        World.PathList.Add(path);
        return path;
    }
    CMorvane_World            World;
    CContainer<CMVPath>       Owned{ 4, 4 };
    CContainer<CMVOrvaneShip> List{ 2, 2 };
    CityShipSet               Set;
};

TEST_F(Ships, OnlyTheFirstPathNamedShipPathGetsAShip)
{
    CreateCityShips(&Set, &World);
    EXPECT_EQ(0u, List.ElementNum());
    Path(L"ShipPathB", qeFloat3(0, 0, 0), { qeFloat3(1, 0, 1) });
    Path(L"shippath", qeFloat3(0, 0, 0), { qeFloat3(1, 0, 1) });
    CreateCityShips(&Set, &World);
    EXPECT_EQ(0u, List.ElementNum());
    CMVPath* first = Path(L"ShipPath", qeFloat3(100, 2, -50), { qeFloat3(10, 5, 0), qeFloat3(60, 0, 0), qeFloat3(5, 0, 0) });
    Path(L"ShipPath", qeFloat3(0, 0, 0), { qeFloat3(1, 0, 1) });
    CreateCityShips(&Set, &World);
    ASSERT_EQ(1u, List.ElementNum());
    ASSERT_EQ(1u, Set.Paths.ElementNum());
    EXPECT_EQ(first, Set.Paths[0]);
    const CMVOrvaneShip* ship = List[0];
    EXPECT_EQ(1, ship->State);
    EXPECT_GE(ship->ShipRow, 1);
    EXPECT_LE(ship->ShipRow, 3);
    EXPECT_EQ(110.0f, ship->Position.x);       // the path's first point
    EXPECT_EQ(0, ship->Waypoint);              // and the point nearest to it
    EXPECT_FLOAT_EQ(0.016f, ship->PitchAmplitude);
    EXPECT_FLOAT_EQ(0.3f, ship->PitchFrequency);
    EXPECT_NE(nullptr, ship->Assembly);
    CreateCityShips(&Set, &World);             // made anew, never twice
    EXPECT_EQ(1u, List.ElementNum());
    // A ship path without points gets no ship.
    World.PathList.ClearPointers();
    Path(L"ShipPath", qeFloat3(0, 0, 0), {});
    LogCapture log;
    CreateCityShips(&Set, &World);
    EXPECT_EQ(0u, List.ElementNum());
    EXPECT_TRUE(log.Contains("Error! CreateCityShips: the path <ShipPath> has no points")) << log.Text();
}

// A ship made turned stands in a model turned as every object list turns its model by
// angles. The last two are of the turns whose matrix orthonormalized once differs in its
// last bits.
TEST_F(Ships, AShipsModelTakesTheTurnOfItsAngles)
{
    const qeFloat3 turns[] = { { 0.0f, 0.0f, 0.0f }, { 0.0f, 1.2f, 0.0f }, { -0.02f, 2.5f, 0.04f },
                               { 7.5f, -12.25f, 40.0f } };
    for (const qeFloat3& angles : turns) {
        SCOPED_TRACE(testing::Message() << angles.x << ", " << angles.y << ", " << angles.z);
        const CMVOrvaneShip* ship = CreateCityShip(&Set, 1, qeFloat3(0.0f, 0.0f, 0.0f), angles);
        ASSERT_NE(nullptr, ship->Assembly);
        const qeMatrix turn = ModelRotationFromAngles(angles);
        EXPECT_EQ(0, memcmp(&turn, &ship->Assembly->RotationMatrix, sizeof(qeMatrix)));
    }
}

// A square of points 80 apart: the ship visits them in order, round again, always at its
// sea level, and slows in the turns.
TEST_F(Ships, TheShipSailsItsPathInOrderAndRoundAgainAtSeaLevel)
{
    Path(L"ShipPath", qeFloat3(0, 7, 0), { qeFloat3(0, 0, 0), qeFloat3(80, 0, 0), qeFloat3(80, 4, 80), qeFloat3(0, 0, 80) });
    CreateCityShips(&Set, &World);
    ASSERT_EQ(1u, List.ElementNum());
    CMVOrvaneShip* ship = List[0];
    std::vector<int32_t> visited = { ship->Waypoint };
    float slowest = 1.0f;
    for (int32_t step = 0; step < 30000 && visited.size() < 7; step++) {
        UpdateCityShip(&Set, ship, 0.1f, 1.0f);
        EXPECT_EQ(-3.0f, ship->Position.y);
        slowest = std::min(slowest, ship->SpeedFactor);
        if (ship->Waypoint != visited.back()) {
            visited.push_back(ship->Waypoint);
        }
    }
    const std::vector<int32_t> expected = { 0, 1, 2, 3, 0, 1, 2 };
    EXPECT_EQ(expected, visited);
    EXPECT_LT(slowest, 1.0f);
}

TEST_F(Ships, BelowNormalSpeedItKeepsItsHeadingAndAnOppositeTargetHoldsItAtTheSlowestSpeed)
{
    Path(L"ShipPath", qeFloat3(0, 0, 0), { qeFloat3(0, 0, 0), qeFloat3(0, 0, 200) });
    CreateCityShips(&Set, &World);
    ASSERT_EQ(1u, List.ElementNum());
    CMVOrvaneShip* ship = List[0];
    UpdateCityShip(&Set, ship, 1.0f, 0.5f);    // at point 0: on to point 1, a right angle away
    EXPECT_EQ(1, ship->Waypoint);
    EXPECT_FLOAT_EQ(1.0f, ship->ForwardVector.x);
    EXPECT_FLOAT_EQ(0.0f, ship->ForwardVector.z);
    EXPECT_FLOAT_EQ(0.2f, ship->SpeedFactor);  // the angle is above 1.5
    EXPECT_NEAR(0.2f, ship->Position.x, 1e-5f);
    // Heading straight away from the target: the heading stays, the speed is 0.2.
    ship->Position = qeFloat3(0, -3, 100);
    ship->ForwardVector = qeFloat3(0, 0, -1);
    UpdateCityShip(&Set, ship, 1.0f, 1.0f);
    EXPECT_FLOAT_EQ(-1.0f, ship->ForwardVector.z);
    EXPECT_FLOAT_EQ(0.2f, ship->SpeedFactor);
    EXPECT_NEAR(99.8f, ship->Position.z, 1e-4f);
    // Not sailing: not moved, but held at its sea level.
    ship->State = 0;
    ship->Position.y = 12.0f;
    UpdateCityShip(&Set, ship, 1.0f, 1.0f);
    EXPECT_NEAR(99.8f, ship->Position.z, 1e-4f);
    EXPECT_EQ(-3.0f, ship->Position.y);
}

} // namespace

// Damaged rows of the ship table: the field database names the row and the ship is made
// with an empty model that still sails; a row of a model file that is not there is named
// by the model loader.
TEST_F(Ships, ADamagedShipRowSaysErrorAndTheShipStillSails)
{
    if (GetBaseTableCount() == 0) {
        LoadBaseList(L"Data\\Base\\Base.mvdb");
    }
    ASSERT_EQ(SHIP_TABLE, GetBaseTableIndex(L"Ships"));
    struct Case {
        const char* Name;
        int32_t     Row;
        std::vector<const wchar_t*> Fields;    // none: the row is left as it is
        const char* Line;
    };
    const Case cases[] = {
        { "row cut before the model", 1, { L"1", L"Cog1", L"-" }, "Error! QueryFieldString(Wrong Base Link):Ships 1 3(Row:3)" },
        { "model file missing", 2, { L"2", L"Cog2", L"-", L"Data\\Models\\Ships\\NoSuchShip.asb" },
          "NoSuchShip.asb" },
        { "row beyond the table", 9, {}, "Error! QueryFieldString(Wrong Base Link):Ships 9 3(Row:4)" },
    };
    Path(L"ShipPath", qeFloat3(0, 0, 0), { qeFloat3(0, 0, 0), qeFloat3(80, 0, 0) });
    CreateCityShips(&Set, &World);             // the path the ships start on
    ReleaseCityShips(&Set);
    Set.Paths.Add(World.PathList[0]);
    for (const Case& c : cases) {
        std::unique_ptr<DamagedBaseRow> damaged;
        if (!c.Fields.empty()) {
            damaged = std::make_unique<DamagedBaseRow>(SHIP_TABLE, c.Row, c.Fields);
        }
        LogCapture log;
        CMVOrvaneShip* ship = CreateCityShip(&Set, c.Row, qeFloat3(0, 0, 0), qeFloat3(0, 0, 0));
        ASSERT_NE(nullptr, ship) << c.Name;
        EXPECT_TRUE(log.Contains("Error")) << c.Name << "\n" << log.Text();
        EXPECT_TRUE(log.Contains(c.Line)) << c.Name << "\n" << log.Text();
        ASSERT_NE(nullptr, ship->Assembly) << c.Name;
        EXPECT_EQ(0u, ship->Assembly->Meshes.ElementNum()) << c.Name;
        StartShipOnPath(&Set, ship);
        for (int f = 0; f < 10; f++) {
            UpdateCityShip(&Set, ship, 0.1f, 1.0f);
        }
        EXPECT_GT(ship->Position.x, 0.5f) << c.Name << ": the ship does not sail";
        EXPECT_EQ(-3.0f, ship->Position.y) << c.Name;
    }
}
