/*
 * Checks the tornado from the making of its route to its save block, with the game around it
 * replaced. The fixture points the global TornadoServicesTable at its own building list, active
 * flag and notice recorder and puts the old table back afterwards. A test fills Buildings, starts
 * Subject with CreateTornado, moves it with UpdateTornado and then reads the removal flags,
 * notices and waypoint. A start is ignored while a tornado runs, so a test that wants another one
 * releases Subject first. The save tests go through real files, so that a block can be cut or
 * altered before it is read back.
 */
#include "Morvane_Tornado.h"
#include "Morvane_OrvaneProductionBuilding.h"
#include "QE_EngineGlobal.h"
#include "QE_FileIO.h"
#include "LogCapture.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// The + 1 keeps row 0 apart: adding it records 0, clearing it records -1. The list stands outside
// the fixture because the recording lambdas capture nothing, so SetUp has to empty it for each
// test.
std::vector<int32_t> Notices;                  // + row added, - (row + 1) cleared

class Tornado : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Copied before any field is replaced, since TearDown restores the whole table from it.
        Saved = TornadoServicesTable;
        Notices.clear();
        TornadoServicesTable.Buildings = &Buildings;
        TornadoServicesTable.AddNotification = [](int32_t row) { Notices.push_back(row); };
        TornadoServicesTable.ClearNotification = [](int32_t row) { Notices.push_back(-(row + 1)); };
        TornadoServicesTable.ActiveFlag = &Active;
        SavedEngine = QEngine;
        QEngine = nullptr;                     // no world: destroyed buildings are only flagged
    }
    void TearDown() override
    {
        // Released while the table still points at this fixture's list, flag and recorder;
        // restoring the table first would let the release reach the real services.
        ReleaseTornado(&Subject);
        Buildings.DeleteAllPointers();
        TornadoServicesTable = Saved;
        QEngine = SavedEngine;
    }
    // State 8 is a completed building, which the tornado may destroy; 3 is one under construction.
    // The list owns the building until TearDown or DeleteAllPointers, so the pointer must not be
    // used after that.
    CMVOrvaneProductionBuilding* Building(float x, float z, int32_t state)
    {
        CMVOrvaneProductionBuilding* b = Buildings.AddNew();
        b->Position = qeFloat3(x, 0, z);
        b->BuildingState = state;
        return b;
    }
    // The caller owns the returned list; the tests hold it in a unique_ptr.
    static CContainer<qeFloat3>* Points(std::initializer_list<qeFloat3> points)
    {
        auto* list = new CContainer<qeFloat3>(8, 8);
        for (const qeFloat3& p : points) {
            list->AddValue(p);
        }
        return list;
    }
    // The file is closed before its bytes are read, so that nothing written is still buffered.
    // EXPECT is used because gtest's ASSERT macros cannot return from a function with a result.
    std::string SaveBlock(const wchar_t* path)
    {
        QE_FileIO file;
        EXPECT_EQ(0, file.OpenFile(path, L"wb"));
        EXPECT_TRUE(SaveTornadoToSaveFileBin(&Subject, &file));
        file.CloseFile();
        return ReadFileBytes(path);
    }
    // Hands back the reader's own answer, so that a test can expect a refusal. The version tells
    // the reader which layout to assume; the bytes are written as given.
    bool LoadBlock(const std::string& bytes, int32_t version)
    {
        EXPECT_TRUE(WriteFileBytes(L"Tornado_Read.bin", bytes));
        QE_FileIO file;
        EXPECT_EQ(0, file.OpenFile(L"Tornado_Read.bin", L"rb"));
        const bool ok = LoadTornadoFromSaveFileBin(&Subject, &file, version);
        file.CloseFile();
        return ok;
    }

    TornadoServices                         Saved;
    QE_EngineGlobalClass*                   SavedEngine = nullptr;
    CContainer<CMVOrvaneProductionBuilding> Buildings{ 8, 8 };
    uint8_t                                 Active = 1;
    CMVTornado                              Subject;
};

// Twenty points, 70 apart along x, one sine period of an amplitude of 150 to 250, moved so
// that one point is the centre itself.
TEST_F(Tornado, TheRouteIsOneSinePeriodThroughTheCentre)
{
    const qeFloat3 centres[] = { qeFloat3(0, 0, 0), qeFloat3(-333, 0, 120), qeFloat3(498, 0, -401), qeFloat3(-700, 0, 0) };
    for (unsigned seed = 1; seed < 5; seed++) {
        for (const qeFloat3& centre : centres) {
            // The route is drawn from rand, so a fixed seed makes a failure repeatable.
            srand(seed);
            CContainer<qeFloat3> route(20, 20);
            MakeTornadoRoute(centre, &route);
            ASSERT_EQ(20u, route.ElementNum());
            int32_t through = 0;
            for (uint32_t i = 0; i < 20; i++) {
                // Compared exactly, not within a tolerance: one point has to be the centre itself,
                // and just one of the twenty.
                through += route[i]->x == centre.x && route[i]->z == centre.z && route[i]->y == centre.y ? 1 : 0;
                if (i > 0) {
                    EXPECT_NEAR(70.0f, route[i]->x - route[i - 1]->x, 1e-3f);
                }
            }
            EXPECT_EQ(1, through) << centre.x;
            // z(i) - z(0) = a sin(i 2 pi / 20): the quarter point gives the amplitude.
            const float a = route[5]->z - route[0]->z;
            EXPECT_GE(a, 150.0f);
            EXPECT_LT(a, 250.0f);
            for (uint32_t i = 0; i < 20; i++) {
                // With the amplitude a taken from point 5, point 10 must be back at the height of
                // point 0 and point 15 at -a.
                EXPECT_NEAR(a * sinf((float)i * 6.2831855f / 20.0f), route[i]->z - route[0]->z, 1e-2f) << i;
            }
        }
    }
}

// No house gives -1 and one house gives 0, so neither leaves a hit to spend; from five houses on
// the number stays at 4.
TEST(TornadoHits, FourForACityOfMoreThanFourHousesElseOneFewer)
{
    const int32_t cases[][2] = { { 0, -1 }, { 1, 0 }, { 4, 3 }, { 5, 4 }, { 10, 4 } };
    for (const auto& c : cases) {
        EXPECT_EQ(c[1], TornadoHitsForHouses(c[0])) << c[0];
    }
}

// It moves 10 units per second of game time along its route, ends within 3 of the last
// point, and its end clears its notice, its model, its route and the active flag.
TEST_F(Tornado, ItCrossesItsRouteAtTenUnitsASecondAndEndsAtTheLastPoint)
{
    // Two legs of 40 and 30 units, 70 in all, with a right-angled corner at point 1.
    std::unique_ptr<CContainer<qeFloat3>> route(Points({ qeFloat3(0, 0, 0), qeFloat3(40, 0, 0), qeFloat3(40, 0, 30) }));
    CreateTornado(&Subject, 0, route.get());
    ASSERT_TRUE(Subject.Running());
    ASSERT_EQ(1u, Notices.size());
    EXPECT_EQ(3u, Subject.Route.PointCount());
    Subject.UpdateTornado(1.0f);               // within 3 of point 0: on to point 1
    EXPECT_EQ(1, Subject.Waypoint);
    EXPECT_NEAR(10.0f, Subject.Position.x, 1e-4f);
    EXPECT_EQ(0.0f, Subject.Position.y);
    std::unique_ptr<CContainer<qeFloat3>> other(Points({ qeFloat3(500, 0, 500) }));
    // Both the other route and the 3 hits must be ignored: three points and 0 hits remain.
    CreateTornado(&Subject, 3, other.get());   // a second start while it runs changes nothing
    EXPECT_EQ(3u, Subject.Route.PointCount());
    EXPECT_EQ(0, Subject.HitsLeft);
    int32_t steps = 0;
    // The cap ends the loop even if the tornado never does; about 60 steps are expected.
    while (Subject.Running() && steps < 1000) {
        Subject.UpdateTornado(0.1f);
        steps++;
    }
    EXPECT_FALSE(Subject.Running());
    EXPECT_NEAR(30.0f + 40.0f - 10.0f, steps * 1.0f, 6.0f);   // about 60 units left at 1 unit a step
    EXPECT_NEAR(40.0f, Subject.Position.x, 0.5f);
    EXPECT_GE(Subject.Position.z, 27.0f - 1e-3f);
    EXPECT_EQ(0u, Subject.Route.PointCount());
    EXPECT_EQ(0, Active);
    ASSERT_EQ(2u, Notices.size());
    // Compares the two notices with each other, so the test holds whichever row the tornado uses.
    EXPECT_EQ(-(Notices[0] + 1), Notices[1]);
    Subject.UpdateTornado(1.0f);               // nothing without a model
    EXPECT_NEAR(40.0f, Subject.Position.x, 0.5f);
}

// Only completed buildings that stand, within 10, in list order, up to the hits left.
TEST_F(Tornado, ItDestroysCompletedBuildingsInReachUpToItsHits)
{
    // The distances from the start are 5 for this one, 4 for removed, 10.5 for distant, about 8.5
    // for first and 4.2 for second. The single hit goes to first although second is nearer, which
    // shows that list order decides. Had removed taken the hit, first would still stand.
    CMVOrvaneProductionBuilding* building = Building(5, 0, 3);   // under construction
    CMVOrvaneProductionBuilding* removed = Building(4, 0, 8);
    removed->RemovalFlag = 1;
    CMVOrvaneProductionBuilding* distant = Building(0, 10.5f, 8);
    CMVOrvaneProductionBuilding* first = Building(-6, 6, 8);
    CMVOrvaneProductionBuilding* second = Building(3, -3, 8);
    std::unique_ptr<CContainer<qeFloat3>> route(Points({ qeFloat3(0, 0, 0), qeFloat3(0, 0, 100) }));
    CreateTornado(&Subject, 1, route.get());
    // No time passes, so the tornado is still at (0, 0) when it looks for buildings.
    Subject.UpdateTornado(0.0f);
    EXPECT_EQ(0, building->RemovalFlag);
    EXPECT_EQ(0, distant->RemovalFlag);
    EXPECT_EQ(1, first->RemovalFlag);
    EXPECT_EQ(0, second->RemovalFlag);         // no hits left for it
    EXPECT_EQ(0, Subject.HitsLeft);
    ReleaseTornado(&Subject);
    // A city of one building: no hits, but the route still passes through it.
    Buildings.DeleteAllPointers();
    CMVOrvaneProductionBuilding* only = Building(-120, 80, 8);
    srand(3);
    CreateTornado(&Subject, TornadoHitsForHouses(1), nullptr);
    ASSERT_EQ(20u, Subject.Route.PointCount());
    bool through = false;
    for (uint32_t i = 0; i < 20; i++) {
        through = through || (Subject.Route.Point(i).x == -120.0f && Subject.Route.Point(i).z == 80.0f);
    }
    EXPECT_TRUE(through);
    // At most 2000 seconds, or 20000 units. The route is far shorter: 19 gaps of 70 along x, and
    // at most 4 times 250 across.
    for (int32_t i = 0; i < 4000 && Subject.Running(); i++) {
        Subject.UpdateTornado(0.5f);
    }
    EXPECT_FALSE(Subject.Running());
    EXPECT_EQ(0, only->RemovalFlag);
}

TEST_F(Tornado, WithoutBuildingsTheRoutePassesAWholePointOfTheMap)
{
    for (unsigned seed = 1; seed < 30; seed++) {
        srand(seed);
        CreateTornado(&Subject, 2, nullptr);
        ASSERT_EQ(20u, Subject.Route.PointCount());
        int32_t whole = 0;
        for (uint32_t i = 0; i < 20; i++) {
            const qeFloat3& p = Subject.Route.Point(i);
            // A coordinate equal to its own floor is a whole number; the map reaches from -500 to
            // 500 on both axes.
            whole += p.x == floorf(p.x) && p.z == floorf(p.z) && fabsf(p.x) <= 500 && fabsf(p.z) <= 500 ? 1 : 0;
        }
        // At least one, not exactly one, as another point may happen to fall on whole numbers too.
        EXPECT_GE(whole, 1) << seed;
        // Without this the next seed's start would be ignored and the first route checked again.
        ReleaseTornado(&Subject);
    }
}

TEST_F(Tornado, TheSaveBlockReadsBackByteForByteAndAnEmptyRouteLoadsNoTornado)
{
    std::unique_ptr<CContainer<qeFloat3>> route(Points({ qeFloat3(1, 0, 2), qeFloat3(30, 0, 4), qeFloat3(60, 0, -9) }));
    CreateTornado(&Subject, 3, route.get());
    // Moves it off its start, so that the saved position is not simply the first route point.
    Subject.UpdateTornado(0.5f);
    Subject.Rotation = qeFloat3(0.1f, 0.2f, 0.3f);
    const std::string first = SaveBlock(L"Tornado_First.bin");
    // The position starts at byte 16 and the rotation at 28; hitsLeft ends at 48, where the
    // route's count stands, and the points follow from 52 at 12 bytes each: 88 bytes for three.
    ASSERT_EQ(16u + 24u + 12u + 3u * 12u, first.size());
    const qeFloat3 position = Subject.Position;
    const int32_t waypoint = Subject.Waypoint;
    ReleaseTornado(&Subject);
    LogCapture log;
    ASSERT_TRUE(LoadBlock(first, 150));
    EXPECT_TRUE(log.Contains("LoadTornadoFromSaveFileBin <Tornado>")) << log.Text();
    EXPECT_TRUE(Subject.Running());
    EXPECT_EQ(waypoint, Subject.Waypoint);
    EXPECT_EQ(position.x, Subject.Position.x);
    EXPECT_EQ(3, Subject.HitsLeft);
    // Comparing whole blocks also covers the rotation and the route points, which are not checked
    // one by one.
    EXPECT_EQ(first, SaveBlock(L"Tornado_Second.bin"));

    ReleaseTornado(&Subject);
    const std::string idle = SaveBlock(L"Tornado_Idle.bin");
    ASSERT_EQ(16u + 24u + 12u, idle.size());
    // Loading succeeds although no tornado starts: an empty route is a valid block, not a damaged
    // one.
    EXPECT_TRUE(LoadBlock(idle, 150));
    EXPECT_FALSE(Subject.Running());
}

// The bytes with a float put at an offset.
std::string WithFloat(std::string bytes, size_t at, float value)
{
    // Copies the four bytes to any offset, aligned or not; at + 4 must not pass the end. The
    // string is taken by value, so the caller's block stays as it was.
    std::memcpy(&bytes[at], &value, 4);
    return bytes;
}

// A position that is no number reaches no building: a building 300 away stands.
TEST_F(Tornado, APositionThatIsNoNumberReachesNoBuilding)
{
    CMVOrvaneProductionBuilding* distant = Building(300, 0, 8);
    CMVOrvaneProductionBuilding* under = Building(0, 0, 8);
    std::unique_ptr<CContainer<qeFloat3>> route(Points({ qeFloat3(0, 0, 0), qeFloat3(0, 0, 100) }));
    CreateTornado(&Subject, 3, route.get());
    // Every ordered comparison with NaN is false, so a test that only skips buildings farther than
    // 10 would let all of them through.
    Subject.Position = qeFloat3(std::nanf(""), 0.0f, 0.0f);
    Subject.UpdateTornado(0.0f);
    EXPECT_EQ(0, distant->RemovalFlag);
    EXPECT_EQ(0, under->RemovalFlag);
    EXPECT_EQ(3, Subject.HitsLeft);
    ReleaseTornado(&Subject);
}

TEST_F(Tornado, DamagedBlocksSayErrorAndStartNoTornado)
{
    std::unique_ptr<CContainer<qeFloat3>> route(Points({ qeFloat3(1, 0, 2), qeFloat3(30, 0, 4) }));
    CreateTornado(&Subject, 3, route.get());
    const std::string good = SaveBlock(L"Tornado_Good.bin");
    ReleaseTornado(&Subject);
    std::string inflated = good;
    // Changes the lowest byte of the count, turning 2 into 127 points, which would need 1524 bytes
    // where 24 follow.
    inflated[16 + 24 + 8] = (char)0x7f;        // the route's count
    std::string oldValues = good;              // version 103: hitsLeft (3) values follow it
    struct Case {
        const char* Name;
        std::string Bytes;
        int32_t     Version;
        const char* Line;
    };
    // The good block has 76 bytes. Less 4, it leaves 20 for two points that need 24; 30 bytes end
    // inside the rotation. Cut at 52 and read as version 103, it has 4 bytes left where 3 old
    // values need 12. The altered floats are the position's first, the rotation's last, the second
    // of point 1 and the first of point 0.
    const Case cases[] = {
        { "cut in a point", good.substr(0, good.size() - 4), 150, "Error! LoadTornadoFromSaveFileBin: 2 route points for 20 bytes" },
        { "inflated count", inflated, 150, "Error! LoadTornadoFromSaveFileBin: 127 route points" },
        { "cut in the head", good.substr(0, 30), 150, "Error! LoadTornadoFromSaveFileBin: the block is cut short" },
        { "old values beyond the block", good.substr(0, 16 + 24 + 8 + 4), 103, "Error! LoadTornadoFromSaveFileBin: 3 old values" },
        { "position not a number", WithFloat(good, 16, std::nanf("")), 150,
          "Error! LoadTornadoFromSaveFileBin: the position or rotation is not a finite number" },
        { "rotation endless", WithFloat(good, 16 + 12 + 8, INFINITY), 150,
          "Error! LoadTornadoFromSaveFileBin: the position or rotation is not a finite number" },
        { "route point not a number", WithFloat(good, 16 + 24 + 8 + 4 + 12 + 4, std::nanf("")), 150,
          "Error! LoadTornadoFromSaveFileBin: route point 1 is not a finite number" },
        { "route point endless", WithFloat(good, 16 + 24 + 8 + 4, -INFINITY), 150,
          "Error! LoadTornadoFromSaveFileBin: route point 0 is not a finite number" },
    };
    for (const Case& c : cases) {
        // A new capture for each case, so that a line logged by an earlier one cannot satisfy this
        // one.
        LogCapture log;
        EXPECT_FALSE(LoadBlock(c.Bytes, c.Version)) << c.Name;
        EXPECT_TRUE(log.Contains(c.Line)) << c.Name << "\n" << log.Text();
        EXPECT_FALSE(Subject.Running()) << c.Name;
    }
    // Version 103 skips hitsLeft values after hitsLeft.
    std::string v103 = good.substr(0, 16 + 24 + 8) + std::string(12, '\0') + good.substr(16 + 24 + 8);
    // The 12 zero bytes are three values of 4, matching hitsLeft of 3. A reader that did not skip
    // them would take the first as a count of 0 and start no tornado.
    EXPECT_TRUE(LoadBlock(v103, 103));
    EXPECT_TRUE(Subject.Running());
    EXPECT_EQ(2u, Subject.Route.PointCount());
    // Below 103 there is no block.
    ReleaseTornado(&Subject);
    // An empty file still loads, which holds only if nothing is read from it.
    EXPECT_TRUE(LoadBlock("", 102));
    EXPECT_FALSE(Subject.Running());
}

} // namespace
