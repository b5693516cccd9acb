// Wild animals and their lairs: the state machine over scripted distances, the herd
// places and herd targets, a lair's waypoints, disturbance and breeding, lairless animals
// and strays, the walking step, and the save blocks "Lair" and "WldAnim" with damaged
// blocks.
#include "Morvane_Lairs.h"
#include "Morvane_NatureSeeding.h"
#include "Morvane_OrvaneWildAnimal.h"
#include "Morvane_OrvaneProductionBuilding.h"
#include "Morvane_Terrain.h"
#include "Morvane_Trees.h"
#include "Morvane_World.h"
#include "QE_AnimationSystem.h"
#include "QE_Assembly.h"
#include "QE_BaseTable.h"
#include "QE_FileIO.h"
#include "QE_Frustum.h"
#include "QE_StaticMeshList.h"
#include "DamagedBaseRow.h"
#include "LogCapture.h"
#include "TerrainFixtures.h"
#include "TestDevice.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

// The comma expression runs the registration while static objects are set up, before main starts
// the tests, and gives the constant a plain 0 whatever the call returns.
const auto Environment = (AddTestDeviceEnvironment(L"Wild animals test", true), 0);

// The hooks that SetUp installs are lambdas without captures, so the values they read have to live
// at namespace scope. A test scripts the clock, the calendar and the game speed by assigning
// these, and SetUp puts them back to their starting values for the next test.
float   FrameTime = 0.1f;
int32_t Month = 5;
bool    NewDay = false;
bool    NewMonth = false;
float   Speed = 1.0f;
std::vector<QEActor*> Removed;
// Points at the running fixture's BuildingList, because the CityBuildings hook has no capture
// through which it could reach a member.
CContainer<CMVOrvaneProductionBuilding>* Buildings = nullptr;

// Stands in for the world around the animals: it points the global registries and service tables
// at lists and scripted values of its own, and takes them away again in TearDown. The lists are
// members, so a test starts with empty ones, while the lair templates are static and built once
// for the suite. Tests place actors with MakeLair and MakeAnimal, drive the update functions
// directly and call ClearAll between the rows of a table.
class WildAnimals : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // The base table is global to the process, so it is read only when no earlier suite has
        // loaded it already.
        if (GetBaseTableCount() == 0) {
            LoadBaseList(L"Data\\Base\\Base.mvdb");
        }
        Templates = new CContainer<LairTemplate>(4, 4);
        // The capture has to be in place before the templates are made, and its text is copied
        // into a static member because the capture ends with this function. The first test looks
        // through that text for error lines.
        LogCapture log;
        CreateLairTemplateList(Templates);
        TemplateLog = log.Text();
    }
    static void TearDownTestSuite()
    {
        // The templates are released before the container that lists them is deleted.
        ReleaseLairTemplates(Templates);
        delete Templates;
        Templates = nullptr;
    }
    void SetUp() override
    {
        ASSERT_TRUE(HasTestDevice());
        // The chunk grid comes before any lair, since a lair put on the ground keeps a pointer to
        // its chunk and is listed in that chunk.
        BuildChunkGrid(GetTerrain());
        NatureLists.Lairs = &Lairs;
        WildAnimalRegistry = &Animals;
        CityLairs.Templates = Templates;
        CityLairs.Selected = &Selected;
        FrameTime = 0.1f;
        Month = 5;
        NewDay = NewMonth = false;
        Speed = 1.0f;
        Removed.clear();
        Buildings = &BuildingList;
        // Both nature tables start again from their default state before single hooks are
        // replaced, so a hook that one test adds, such as RequestPath, does not reach the next
        // one.
        NatureServicesTable = NatureServices();
        NatureServicesTable.FrameTime = [] { return FrameTime; };
        // Removal is only flagged and recorded here. The object stays alive in its list, so a test
        // can compare the recorded pointer, and the list frees it later.
        NatureServicesTable.RemoveObject = [](QEActor* o) { o->RemovalFlag = 1; Removed.push_back(o); };
        WildAnimalServicesTable = WildAnimalServices();
        WildAnimalServicesTable.MonthIndex = [] { return Month; };
        WildAnimalServicesTable.DayStarted = [] { return NewDay; };
        WildAnimalServicesTable.MonthStarted = [] { return NewMonth; };
        WildAnimalServicesTable.GameSpeed = [] { return Speed; };
        // Animals see ground without any flags through this hook. The test that floods the land
        // writes into the chunks' own flag words instead of changing it.
        WildAnimalServicesTable.TileFlags = [](int32_t, int32_t) { return 0; };
        // Only one entry of the world's table is replaced, so that entry is kept and put back in
        // TearDown, while the two nature tables are simply reset as a whole.
        SavedCityBuildings = WorldServicesTable.CityBuildings;
        // The cast adds the const to the lambda's deduced return type. Without it the lambda would
        // return a pointer to a non-const container and would not convert to the hook's function
        // pointer type.
        WorldServicesTable.CityBuildings = [] { return static_cast<const CContainer<CMVOrvaneProductionBuilding>*>(Buildings); };
        MakeFolders(L"WildAnimals");
        // A fixed seed at the start of each test makes whatever draws from rand() give the same
        // sequence on every run, which the tests that count random outcomes depend on.
        srand(7);
    }
    void TearDown() override
    {
        // ReleaseLairs takes no list, so it has to run while NatureLists still names the fixture's
        // lairs. The registries are cleared only afterwards, and the chunks go last because lairs
        // point at them.
        ReleaseLairs();
        Animals.Release();
        BuildingList.DeleteAllPointers();
        WorldServicesTable.CityBuildings = SavedCityBuildings;
        NatureLists = NatureListRegistry();
        WildAnimalRegistry = nullptr;
        CityLairs.Templates = nullptr;
        CityLairs.Selected = nullptr;
        NatureServicesTable = NatureServices();
        WildAnimalServicesTable = WildAnimalServices();
        GetTerrain()->ReleaseChunks();
    }

    // A lair with ready waypoints (none given: its own ring is built, as on its first frame).
    CMVOrvaneLair* MakeLair(int32_t kind, const qeFloat3& at, std::vector<qeFloat3> waypoints = {})
    {
        // The final false leaves out the spacing check, so a test may put lairs close together or
        // in the same place again.
        CMVOrvaneLair* lair = CreateLair(kind, at, qeFloat3(0, 0, 0), nullptr, false);
        for (const qeFloat3& w : waypoints) {
            lair->Waypoints.AddValue(RecordPoint{ w });
        }
        if (waypoints.empty()) {
            BuildLairWaypoints(lair);
        } else {
            // Given waypoints count as finished. Without this flag an animal of the lair would
            // stay in WILD_CHOOSE, as the state table shows for a lair whose waypoints are not
            // ready.
            lair->WaypointsReady = true;
        }
        return lair;
    }

    // Makes an animal of variant 0 and either binds it to the lair or leaves it lairless. A
    // lairless animal gets its own place as home, because its wander points are measured from
    // HomePosition.
    CMVOrvaneWildAnimal* MakeAnimal(int32_t kind, const qeFloat3& at, CMVOrvaneLair* lair = nullptr)
    {
        CMVOrvaneWildAnimal* a = CreateWildAnimal(kind, at, qeFloat3(0, 0, 0), 0);
        if (lair) {
            BindWildAnimalToLair(a, lair);
        } else {
            a->HomePosition = at;
        }
        return a;
    }

    // Writes the lairs first and the animals second, the order in which LoadBlocks reads them. The
    // file is closed before its bytes are read back, so that nothing is left in a write buffer.
    std::string SaveBlocks()
    {
        QE_FileIO file;
        EXPECT_EQ(0, file.OpenFile(L"WildAnimals\\Blocks.bin", L"wb"));
        EXPECT_TRUE(WriteLairsSaveBlock(&file));
        EXPECT_TRUE(WriteWildAnimalsSaveBlock(&file));
        file.CloseFile();
        return ReadFileBytes(L"WildAnimals\\Blocks.bin");
    }
    // Reads both blocks and resolves the lairs, as the save reader does; false at the first refused block.
    bool LoadBlocks(const std::string& bytes, int32_t version = 149)
    {
        EXPECT_TRUE(WriteFileBytes(L"WildAnimals\\Read.bin", bytes));
        QE_FileIO file;
        EXPECT_EQ(0, file.OpenFile(L"WildAnimals\\Read.bin", L"rb"));
        // The short circuit matters to the damage test: when the lair block is refused the animals
        // are not read at all, and when only the animal block is refused the lairs already read
        // stay in the list.
        bool ok = LoadLairsFromSaveFileBin(&file) && LoadWildAnimalsFromSaveFileBin(&file, version);
        file.CloseFile();
        if (ok) {
            // The version has to be set before the resolve step, which takes no argument. The lair
            // reader is not given a version either, and a load as version 57 ends with waypoints
            // built anew.
            CityLairs.SaveVersion = version;
            ResolveLairsAfterLoad();
        }
        return ok;
    }
    // Empties both lists but leaves hooks, registries and templates in place, so that the next row
    // of a table starts in the same world. Pointers to earlier lairs and animals are dead after
    // this call.
    void ClearAll()
    {
        ReleaseLairs();
        Animals.Release();
    }

    // Built once in SetUpTestSuite and shared by the tests. A test that points CityLairs.Templates
    // at a list of its own has to set it back to this one before that list goes.
    static CContainer<LairTemplate>* Templates;
    static std::string TemplateLog;
    CContainer<CMVOrvaneLair> Lairs{ 8, 8 };
    CWildAnimalList Animals;
    CContainer<CMVOrvaneProductionBuilding> BuildingList{ 4, 4 };
    QEActor* Selected = nullptr;
    const CContainer<CMVOrvaneProductionBuilding>* (*SavedCityBuildings)() = nullptr;
};

CContainer<LairTemplate>* WildAnimals::Templates = nullptr;
std::string WildAnimals::TemplateLog;

// Measures over all three axes, height included. A caller that wants the distance on the ground
// passes points whose y is already equal.
float Distance(const qeFloat3& a, const qeFloat3& b)
{
    return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y) + (a.z - b.z) * (a.z - b.z));
}

}   // namespace

TEST_F(WildAnimals, TemplatesAndKindTablesComeFromTheDataTree)
{
    EXPECT_EQ(std::string::npos, TemplateLog.find("Error")) << TemplateLog;
    ASSERT_EQ(4u, Templates->ElementNum());
    EXPECT_EQ(6.0f, (*Templates)[0]->SpacingRadius);
    CMVOrvaneLair* boars = MakeLair(0, qeFloat3(10, 0, 10));
    EXPECT_TRUE(boars->Herd);
    EXPECT_EQ(10u, boars->HerdPoints.ElementNum());
    EXPECT_EQ(6, boars->AnimalLimit);
    CMVOrvaneLair* bears = MakeLair(1, qeFloat3(-100, 0, 10));
    EXPECT_FALSE(bears->Herd);
    EXPECT_EQ(0u, bears->HerdPoints.ElementNum());
    // Every herd point lies between the kind's two roaming radii (15 and 30 for boars), at height 0.
    for (uint32_t i = 0; i < boars->HerdPoints.ElementNum(); i++) {
        const qeFloat3 p = boars->HerdPoints[i]->Position;
        EXPECT_EQ(0.0f, p.y);
        EXPECT_LE(Distance(qeFloat3(p.x, 0, p.z), qeFloat3(10, 0, 10)), 30.01f);
    }
    // Kind 3 has two rows because its variant chooses between stag and doe. Animations[1] is the
    // walking clip, and Min and Max are the roaming radii around the home.
    struct Row { int32_t Kind; uint8_t Variant; const wchar_t* Walk; float Speed; float Arrive; int32_t Min, Max; };
    const Row rows[] = {
        { 0, 0, L"Boar_Walk", 1.4f, 2.0f, 15, 30 },     { 1, 0, L"Bear_Walk", 2.2f, 2.0f, 20, 40 },
        { 2, 0, L"Fox_Walk", 1.0f, 1.0f, 15, 25 },      { 3, 0, L"DeerStag_Walk", 1.0f, 1.0f, 15, 25 },
        { 3, 1, L"DeerDoe_Walk", 1.0f, 1.0f, 15, 25 },
    };
    for (const Row& r : rows) {
        CMVOrvaneWildAnimal* a = CreateWildAnimal(r.Kind, qeFloat3(0, 0, 0), qeFloat3(0, 0, 0), r.Variant);
        EXPECT_EQ(std::wstring(r.Walk), a->Animations[1]) << r.Kind;
        EXPECT_EQ(r.Speed, a->WalkSpeed);
        EXPECT_EQ(r.Arrive, a->ArriveDistance);
        EXPECT_EQ(r.Min, a->RoamMin);
        EXPECT_EQ(r.Max, a->RoamMax);
        EXPECT_EQ(WILD_CHOOSE, a->State);
        EXPECT_EQ(WILD_PATH_NONE, a->PathRequestState);
        // A height of -1000 marks a path target that is not set. Arriving at a goal puts the same
        // value back, as the path test checks.
        EXPECT_EQ(-1000.0f, a->PathTarget.y);
    }
    LogCapture log;
    // Variant 1 of the fox is looked up under the negative key -2, which has no rows. The fox's
    // own walking speed is 1.0, so the 1.4 expected below tells the boar's rows apart from the
    // fox's.
    CMVOrvaneWildAnimal* odd = CreateWildAnimal(2, qeFloat3(0, 0, 0), qeFloat3(0, 0, 0), 1);   // a variant fox
    EXPECT_TRUE(log.Contains("Error! CreateCityWildAnimal: no animal tables for key -2"));
    EXPECT_EQ(1.4f, odd->WalkSpeed);           // the boar's rows stand in
}

// One update from a scripted situation: the state and what the animal does next.
TEST_F(WildAnimals, StateMachineOverScriptedDistances)
{
    const qeFloat3 home(0, 0, 0);
    const qeFloat3 waypoint(20, 0, 0);
    struct Row {
        const char* Name;
        int32_t Kind;                          // 2: fox (arrive 1.0), of an ordinary lair
        int Lair;                              // 0 none, 1 with waypoints, 2 waypoints not ready
        int32_t State, LastMove, RestCount;
        float Timer, Duration;
        float DistanceToTarget;                // the animal stands this far from its target (on x)
        int32_t WantState;
        float WantDuration;                    // -1: not checked
        int32_t WantRestCount;                 // -1: not checked
        int Target;                            // 0 not checked, 1 the waypoint, 2 the lair, 3 a wander point
    };
    // The resting rows trace one cycle. At a waypoint the rest of 5.0 ends with RestCount 0, so
    // the animal stays in WILD_REST for another 1.2 with the count at 1, and then goes home.
    // Arriving at the lair keeps the count at 1, so that rest ends after its 5.0 without the extra
    // part, and leaving for a waypoint sets the count to 0. For the walking rows a fox arrives
    // within 1.0: 0.5 is inside, 1.2 is not.
    const Row rows[] = {
        { "choose with waypoints", 2, 1, WILD_CHOOSE, 0, 0, 0, 0, 0, WILD_GO_TO_WAYPOINT, -1, 0, 1 },
        { "choose without ready waypoints", 2, 2, WILD_CHOOSE, 0, 0, 0, 0, 0, WILD_CHOOSE, -1, -1, 0 },
        { "choose without a lair", 2, 0, WILD_CHOOSE, 0, 0, 0, 0, 0, WILD_ROAM, -1, 0, 3 },
        { "far from the waypoint walks", 2, 1, WILD_GO_TO_WAYPOINT, WILD_GO_TO_WAYPOINT, 0, 0, 0, 8.0f, WILD_GO_TO_WAYPOINT, -1, -1, 1 },
        { "arrives at the waypoint", 2, 1, WILD_GO_TO_WAYPOINT, WILD_GO_TO_WAYPOINT, 0, 0, 0, 0.5f, WILD_REST, 5.0f, 0, 1 },
        { "just outside the arrive distance", 2, 1, WILD_GO_TO_WAYPOINT, WILD_GO_TO_WAYPOINT, 0, 0, 0, 1.2f, WILD_GO_TO_WAYPOINT, -1, -1, 1 },
        { "first rest over: extra animation", 2, 1, WILD_REST, WILD_GO_TO_WAYPOINT, 0, 5.0f, 5.0f, 0.5f, WILD_REST, 1.2f, 1, 1 },
        { "rest not over", 2, 1, WILD_REST, WILD_GO_TO_WAYPOINT, 0, 1.0f, 5.0f, 0.5f, WILD_REST, 5.0f, 0, 1 },
        { "second rest after the waypoint: back to the lair", 2, 1, WILD_REST, WILD_GO_TO_WAYPOINT, 1, 1.2f, 1.2f, 0.5f, WILD_RETURN_TO_LAIR, -1, 1, 2 },
        { "arrives at the lair", 2, 1, WILD_RETURN_TO_LAIR, WILD_RETURN_TO_LAIR, 1, 0, 0, 0.5f, WILD_REST, 5.0f, 1, 2 },
        { "rest at the lair over: a waypoint again", 2, 1, WILD_REST, WILD_RETURN_TO_LAIR, 1, 5.0f, 5.0f, 0.5f, WILD_GO_TO_WAYPOINT, -1, 0, 1 },
        { "lairless rest over: roams", 2, 0, WILD_REST, WILD_ROAM, 1, 5.0f, 5.0f, 0.5f, WILD_ROAM, -1, 0, 3 },
        { "lairless arrives: rests", 2, 0, WILD_ROAM, WILD_ROAM, 0, 0, 0, 0.5f, WILD_REST, 5.0f, 0, 0 },
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.Name);
        CMVOrvaneLair* lair = nullptr;
        if (r.Lair) {
            lair = MakeLair(r.Kind, home, { waypoint });
            // A lair of type 2 keeps its waypoint in the list but is marked as not ready, so the
            // row tests the flag and not an empty list.
            lair->WaypointsReady = r.Lair == 1;
        }
        CMVOrvaneWildAnimal* a = MakeAnimal(r.Kind, home, lair);
        a->State = r.State;
        a->LastMove = r.LastMove;
        a->RestCount = r.RestCount;
        a->Timer = r.Timer;
        a->Duration = r.Duration;
        // An animal on its way home, or resting after it came home, has the lair as its target.
        // The other rows aim at the waypoint or, when roaming, at a point 10 units out.
        const bool atLair = r.State == WILD_RETURN_TO_LAIR || r.LastMove == WILD_RETURN_TO_LAIR;
        a->Target = atLair ? home : (r.State == WILD_ROAM ? qeFloat3(10, 0, 0) : waypoint);
        // The animal is set back along x from its target, so the row's distance is exact and does
        // not depend on where it was created.
        a->Position = a->Target - qeFloat3(r.DistanceToTarget, 0, 0);
        const qeFloat3 before = a->Position;
        // A row with a running timer gets a frame of zero length, so the row's own numbers decide:
        // 5.0 of 5.0 is over and 1.0 of 5.0 is not. The other rows need a real frame, or a walking
        // animal would not move.
        FrameTime = r.Timer > 0.0f ? 0.0f : 0.1f;
        UpdateWildAnimal(a);
        EXPECT_EQ(r.WantState, a->State);
        EXPECT_EQ(1, a->Updated);
        if (r.WantDuration >= 0.0f) {
            EXPECT_FLOAT_EQ(r.WantDuration, a->Duration);
        }
        if (r.WantRestCount >= 0) {
            EXPECT_EQ(r.WantRestCount, a->RestCount);
        }
        if (r.Target == 1) {
            EXPECT_EQ(waypoint.x, a->Target.x);
        } else if (r.Target == 2) {
            EXPECT_EQ(home.x, a->Target.x);
            EXPECT_EQ(home.z, a->Target.z);
        } else if (r.Target == 3) {
            // A wander point is random, so only its ring is checked: for a fox between 15 and 25
            // units from the home, with a hundredth left for rounding.
            const float d = Distance(a->Target, a->HomePosition);
            EXPECT_GE(d, (float)a->RoamMin - 0.01f);
            EXPECT_LE(d, (float)a->RoamMax + 0.01f);
        }
        if (r.WantState == r.State && (r.State == WILD_GO_TO_WAYPOINT)) {
            EXPECT_GT(Distance(before, a->Target), Distance(a->Position, a->Target));   // walked toward it
            EXPECT_GT(a->CurrentSpeed, 0.0f);
        }
        // An animal that has just arrived must stand still and drop its path request, or it would
        // carry both into its rest.
        if (r.WantState == WILD_REST && r.State != WILD_REST) {
            EXPECT_EQ(0.0f, a->CurrentSpeed);
            EXPECT_EQ(WILD_PATH_NONE, a->PathRequestState);
        }
        ClearAll();
    }
}

// The whole cycle of an animal of an ordinary lair: waypoint, rest and extra, back, rest.
TEST_F(WildAnimals, AnAnimalOfAnOrdinaryLairWalksToAWaypointRestsAndComesBack)
{
    CMVOrvaneLair* lair = MakeLair(2, qeFloat3(0, 0, 0), { qeFloat3(12, 0, 0) });
    CMVOrvaneWildAnimal* a = MakeAnimal(2, qeFloat3(0, 0, 0), lair);
    std::vector<int32_t> states;
    // The 1200 frames of 0.1 make 120 units of time. Two legs of at most 12 units at a walking
    // speed of 1.0 and rests of 5.0, 1.2 and 5.0 take about 35, which leaves ample room for slow
    // turns.
    for (int frame = 0; frame < 1200; frame++) {
        UpdateWildAnimal(a);
        // Only changes are noted, so the first rest and the extra animation after it, which share
        // WILD_REST, appear as one entry.
        if (states.empty() || states.back() != a->State) {
            states.push_back(a->State);
        }
    }
    const std::vector<int32_t> want = { WILD_GO_TO_WAYPOINT, WILD_REST, WILD_RETURN_TO_LAIR, WILD_REST, WILD_GO_TO_WAYPOINT };
    // This has to be fatal, since the range taken in the next statement would otherwise run past
    // the end of a shorter list.
    ASSERT_GE(states.size(), want.size());
    EXPECT_EQ(want, std::vector<int32_t>(states.begin(), states.begin() + (long)want.size()));
}

TEST_F(WildAnimals, HerdPlacesStandOnRingsOfFive)
{
    struct Row { int32_t Place; float Radius; float Angle; };
    // Five places share a ring, a fifth of a circle (1.2566371) apart. Each further ring is 5.0
    // wider and turned by another 0.19373156. Place 11 is ring 2, slot 1: its radius is 2.5 + 2 *
    // 5.0 = 12.5 and its angle 1.2566371 + 0.3874631 = 1.6441002.
    const Row rows[] = {
        { 0, 2.5f, 0.0f }, { 4, 2.5f, 4 * 1.2566371f }, { 5, 7.5f, 0.19373156f },
        { 9, 7.5f, 4 * 1.2566371f + 0.19373156f }, { 10, 12.5f, 2 * 0.19373156f }, { 11, 12.5f, 1.2566371f + 2 * 0.19373156f },
    };
    for (const Row& r : rows) {
        const qeFloat3 o = HerdOffsetForPlace(r.Place);
        EXPECT_NEAR(r.Radius * std::cos(r.Angle), o.x, 1e-4f) << r.Place;
        EXPECT_NEAR(r.Radius * std::sin(r.Angle), o.z, 1e-4f) << r.Place;
        EXPECT_EQ(0.0f, o.y);
    }
    // Binding gives each animal the next place of a herd lair; an ordinary lair gives none.
    CMVOrvaneLair* herd = MakeLair(0, qeFloat3(0, 0, 0));
    CMVOrvaneLair* ordinary = MakeLair(1, qeFloat3(200, 0, 0));
    // Twelve boars are twice the lair's limit of 6. Binding does not refuse them, so the places
    // can be followed into the third ring.
    for (int i = 0; i < 12; i++) {
        MakeAnimal(0, qeFloat3(0, 0, 0), herd);
    }
    const CMVOrvaneWildAnimal* twelfth = herd->WildAnimals[11];
    EXPECT_NEAR(HerdOffsetForPlace(11).x, twelfth->HerdOffset.x, 1e-5f);
    CMVOrvaneWildAnimal* bear = MakeAnimal(1, qeFloat3(200, 0, 0), ordinary);
    EXPECT_EQ(0.0f, bear->HerdOffset.x);
    EXPECT_EQ(0.0f, bear->HerdOffset.z);
}

TEST_F(WildAnimals, HerdTargetsNeverRepeatAPointAndStayWithinTheRoamingMaximum)
{
    CMVOrvaneLair* herd = MakeLair(0, qeFloat3(0, 0, 0));
    // The lair's own points are replaced by two known ones. With just two, a rule against
    // repeating a point makes the targets alternate, so both branches below are reached.
    herd->HerdPoints.DeleteAllPointers();
    herd->HerdPoints.AddValue(RecordPoint{ qeFloat3(10, 0, 0) });
    herd->HerdPoints.AddValue(RecordPoint{ qeFloat3(0, 0, 60) });   // beyond the boars' 30
    CMVOrvaneWildAnimal* a = MakeAnimal(0, qeFloat3(0, 0, 0), herd);
    int32_t previous = -1;
    for (int i = 0; i < 20; i++) {
        const qeFloat3 t = NextHerdTarget(a);
        // On the first pass previous is -1, so this also checks that a point has been chosen at
        // all.
        EXPECT_NE(previous, a->LastHerdPoint);
        previous = a->LastHerdPoint;
        if (a->LastHerdPoint == 1) {
            const qeFloat3 offset = a->HerdOffset;   // place 0: (2.5, 0, 0)
            // The place in the herd is added first and the sum is then pulled back to the roaming
            // maximum. Here (2.5, 60) has a length of about 60.05, and scaled to 30 it becomes
            // about (1.25, 29.97).
            const qeFloat3 raw(offset.x, 0, 60 + offset.z);
            const float length = std::sqrt(raw.x * raw.x + raw.z * raw.z);
            EXPECT_NEAR(30.0f * raw.x / length, t.x, 1e-4f);
            EXPECT_NEAR(30.0f * raw.z / length, t.z, 1e-4f);
            EXPECT_EQ(0.0f, t.y);
        } else {
            // The near point plus the offset gives 10 + 2.5 = 12.5, which is within 30 and so
            // stays as it is.
            EXPECT_NEAR(12.5f, t.x, 1e-4f);
        }
    }
    // A herd animal that arrives roams on or rests, with no extra state between.
    a->State = WILD_ROAM;
    int roams = 0, rests = 0;
    for (int i = 0; i < 200; i++) {
        a->State = WILD_ROAM;
        // A target at the animal's own place makes it arrive on every update, so each pass is one
        // draw between roaming on and resting. The limits of 50 in 200 leave wide room for chance.
        a->Target = a->Position;
        UpdateWildAnimal(a);
        roams += a->State == WILD_ROAM ? 1 : 0;
        rests += a->State == WILD_REST ? 1 : 0;
    }
    EXPECT_EQ(200, roams + rests);
    EXPECT_GT(roams, 50);
    EXPECT_GT(rests, 50);
}

TEST_F(WildAnimals, BreedingNeedsMoreAnimalsThanTheCapacityAndTheKindsSeason)
{
    struct Row { int32_t Kind; int32_t Month; int32_t Animals; bool Breeds; };
    // The animals must outnumber the capacity, so seven boars breed in the right month and six do
    // not. The other rows keep enough animals and change the month, except for the deer, which do
    // not breed even with nine.
    const Row rows[] = {
        { 0, 11, 7, true }, { 0, 0, 7, true }, { 0, 5, 7, false }, { 0, 11, 6, false },   // boars: capacity 6
        { 1, 2, 5, true }, { 1, 3, 5, true }, { 1, 4, 5, false },                      // bears: capacity 4
        { 2, 3, 8, true }, { 2, 4, 8, true }, { 2, 2, 8, false },                      // foxes: capacity 7
        { 3, 3, 9, false },                                                          // deer never
    };
    for (const Row& r : rows) {
        int bred = 0;
        for (int trial = 0; trial < 30; trial++) {
            CMVOrvaneLair* lair = MakeLair(r.Kind, qeFloat3(0, 0, 0), { qeFloat3(20, 0, 0) });
            for (int i = 0; i < r.Animals; i++) {
                MakeAnimal(r.Kind, qeFloat3(0, 0, 0), lair);
            }
            Month = r.Month;
            UpdateLairMonthly(lair);
            // Counts the newborns of this trial. A newborn is appended to the lair's list, so with
            // seven boars it stands at index 7, where the next checks look at its lair and its
            // kind.
            bred += (int)lair->WildAnimals.ElementNum() - r.Animals;
            if ((int)lair->WildAnimals.ElementNum() > r.Animals) {
                EXPECT_EQ(lair, lair->WildAnimals[(uint32_t)r.Animals]->Lair);
                EXPECT_EQ(r.Kind, lair->WildAnimals[(uint32_t)r.Animals]->AnimalKind);
            }
            ClearAll();
        }
        if (r.Breeds) {
            // A chance of 60 in 101 gives about 18 births in 30 trials. The bounds accept 9 to 29,
            // so they tell chance from a lair that never breeds or breeds every time.
            EXPECT_GT(bred, 8) << r.Kind << " month " << r.Month;   // 60 in 101
            EXPECT_LT(bred, 30) << r.Kind << " month " << r.Month;
        } else {
            EXPECT_EQ(0, bred) << r.Kind << " month " << r.Month;
        }
    }
}

TEST_F(WildAnimals, ABuildingInSummerDisturbsALairForGoodAndFreesItsAnimals)
{
    CMVOrvaneLair* lair = MakeLair(1, qeFloat3(0, 0, 0), { qeFloat3(20, 0, 0) });
    CMVOrvaneWildAnimal* a = MakeAnimal(1, qeFloat3(0, 0, 0), lair);
    // The list takes ownership of the new building, and DeleteAllPointers frees it further down or
    // in TearDown.
    CMVOrvaneProductionBuilding* b = BuildingList.Add(new CMVOrvaneProductionBuilding);
    b->Position = qeFloat3(24, 0, 0);
    Month = 2;                                 // not in months 3 to 8
    UpdateLairMonthly(lair);
    EXPECT_FALSE(lair->Disturbed);
    Month = 3;
    UpdateLairMonthly(lair);
    EXPECT_TRUE(lair->Disturbed);
    EXPECT_EQ(nullptr, a->Lair);
    EXPECT_EQ(1u, lair->WildAnimals.ElementNum());   // the list is kept
    BuildingList.DeleteAllPointers();
    a->Lair = lair;                            // as a loaded save binds it again
    Month = 10;
    // The building is gone and the month lies outside the season, yet the lair stays disturbed and
    // frees the animal bound to it again. Disturbance is therefore a lasting state and not a test
    // made anew each month.
    UpdateLairMonthly(lair);
    EXPECT_TRUE(lair->Disturbed);
    EXPECT_EQ(nullptr, a->Lair);
    // A disturbed lair takes no lairless animal.
    NewDay = true;
    a->Stray = 0;
    // Month and kind are no hindrance here, and one bear is below the capacity of 4, so it is the
    // disturbance that keeps the animal out and turns it into a stray.
    UpdateWildAnimal(a);
    EXPECT_EQ(nullptr, a->Lair);
    EXPECT_EQ(1, a->Stray);
}

TEST_F(WildAnimals, LairlessAnimalsJoinTheNearestLairWithRoomOrBecomeStrays)
{
    CMVOrvaneLair* distant = MakeLair(2, qeFloat3(90, 0, 0), { qeFloat3(110, 0, 0) });
    CMVOrvaneLair* nearFull = MakeLair(2, qeFloat3(-20, 0, 0), { qeFloat3(-40, 0, 0) });
    nearFull->AnimalLimit = 0;                 // capacity 0: nobody joins
    // This lair is nearest of all, at 5 units, but of another kind, and the one at 20 has no room.
    // The fox must pass over both and take the one at 90.
    MakeLair(1, qeFloat3(5, 0, 0), { qeFloat3(25, 0, 0) });   // another kind
    CMVOrvaneWildAnimal* fox = MakeAnimal(2, qeFloat3(0, 0, 0));
    UpdateWildAnimal(fox);                     // no new day: nothing
    EXPECT_EQ(nullptr, fox->Lair);
    NewDay = true;
    UpdateWildAnimal(fox);
    EXPECT_EQ(distant, fox->Lair);
    // Joining also moves the home to the lair, so later walks are measured from there.
    EXPECT_EQ(90.0f, fox->HomePosition.x);
    // From here the only fox lair with room is 290 units away, against 90 for the first fox. That
    // is beyond the reach of joining, so the animal becomes a stray on the same day.
    CMVOrvaneWildAnimal* lonely = MakeAnimal(2, qeFloat3(-200, 0, 0));
    UpdateWildAnimal(lonely);
    EXPECT_EQ(nullptr, lonely->Lair);
    EXPECT_EQ(1, lonely->Stray);
    // Strays of kinds 0 to 2 die in the winter months after more than three months.
    NewDay = false;
    NewMonth = true;
    struct Row { int32_t Month; int32_t StrayMonths; bool Dies; };
    // The month that starts now is counted before the comparison: 3 stray months become 4, which
    // is more than three, while 2 become 3, which is not. Month 3 is already outside the winter,
    // so the same count spares the animal there.
    const Row rows[] = { { 11, 3, true }, { 2, 3, true }, { 3, 3, false }, { 11, 2, false } };
    for (const Row& r : rows) {
        CMVOrvaneWildAnimal* s = MakeAnimal(0, qeFloat3(-300, 0, 0));
        s->Stray = 1;
        s->StrayMonths = r.StrayMonths;
        Month = r.Month;
        Removed.clear();
        UpdateWildAnimal(s);
        EXPECT_EQ(r.Dies ? 1u : 0u, Removed.size()) << r.Month << " " << r.StrayMonths;
    }
    // Winter and ten stray months would remove an animal of kinds 0 to 2. A deer is exempt.
    CMVOrvaneWildAnimal* deer = MakeAnimal(3, qeFloat3(-300, 0, 0));
    deer->Stray = 1;
    deer->StrayMonths = 10;
    Month = 0;
    Removed.clear();
    UpdateWildAnimal(deer);
    EXPECT_TRUE(Removed.empty());
}

TEST_F(WildAnimals, ALairWithoutAnyClearLineLeavesTheWorldOnItsFirstFrame)
{
    // Created without MakeLair, so the waypoints are neither given nor built, and the first
    // UpdateLairFrame has to look for them itself.
    CMVOrvaneLair* lair = CreateLair(2, qeFloat3(0, 0, 0), qeFloat3(0, 0, 0), nullptr, false);
    ASSERT_NE(nullptr, lair->Chunk);
    // Water everywhere: every tile of every chunk carries 0x40.
    auto flood = [](int32_t flag) {
        CMorvane_Terrain* t = GetTerrain();
        for (uint32_t r = 0; r < t->Rows.ElementNum(); r++) {
            for (uint32_t c = 0; c < t->Rows[r]->ElementNum(); c++) {
                TerrainChunk* chunk = (*t->Rows[r])[c];
                for (auto& line : chunk->TileFlags) {
                    for (int32_t& word : line) {
                        // A flag is added to the word, while 0 takes out only the 0x40 bit. The
                        // other bits of the tile stay as they were in both directions.
                        word = flag ? (word | flag) : (word & ~0x40);
                    }
                }
            }
        }
    };
    flood(0x40);
    UpdateLairFrame(lair);
    EXPECT_EQ(0u, lair->Waypoints.ElementNum());
    ASSERT_EQ(1u, Removed.size());
    EXPECT_EQ(lair, Removed[0]);
    // The flood has to be taken back before the next lair is made, or that one would find no
    // waypoint either.
    flood(0);
    // On open ground the ring gives its waypoints between 20 and 40 units.
    CMVOrvaneLair* open = CreateLair(2, qeFloat3(100, 0, 100), qeFloat3(0, 0, 0), nullptr, false);
    UpdateLairFrame(open);
    EXPECT_TRUE(open->WaypointsReady);
    ASSERT_EQ(11u, open->Waypoints.ElementNum());
    for (uint32_t i = 0; i < open->Waypoints.ElementNum(); i++) {
        // The limits are the ring of 20 to 40 units with a hundredth to spare for rounding. It is
        // wider than a fox's own roaming radii of 15 and 25.
        const float d = Distance(open->Waypoints[i]->Position, open->Position);
        EXPECT_GE(d, 19.99f);
        EXPECT_LE(d, 40.01f);
    }
}

TEST_F(WildAnimals, SpacingRefusesALairInsideAnotherOnesCircle)
{
    ASSERT_NE(nullptr, CreateLair(0, qeFloat3(0, 0, 0), qeFloat3(0, 0, 0), nullptr, true));
    EXPECT_EQ(nullptr, CreateLair(2, qeFloat3(9, 0, 0), qeFloat3(0, 0, 0), nullptr, true));   // 6 + 4 > 9
    // A refused lair must leave no trace in the list.
    EXPECT_EQ(1u, Lairs.ElementNum());
    // Two lairs need at least the sum of their radii between them. At 10.5 units the 6 + 4 = 10 is
    // met, and the call after this one takes the refused place at 9 because it asks for no check.
    EXPECT_NE(nullptr, CreateLair(2, qeFloat3(10.5f, 0, 0), qeFloat3(0, 0, 0), nullptr, true));
    EXPECT_NE(nullptr, CreateLair(2, qeFloat3(9, 0, 0), qeFloat3(0, 0, 0), nullptr, false));
}

TEST_F(WildAnimals, SteeringTurnsTowardTheGoalAndSlowsInTurns)
{
    // Game speed, the goal's angle off the heading, and how far the heading may turn in one frame.
    struct Row { float Speed; float GoalAngle; float WantTurnedAtLeast; float WantTurnedAtMost; };
    const float pi = 3.14159265f;
    const Row rows[] = {
        { 6.0f, pi / 2, pi / 2 - 0.001f, pi / 2 + 0.001f },   // above 5: fully turned in one frame
        { 0.5f, pi / 2, 0.0f, 0.0001f },                      // below 1: no turn
        { 1.0f, 0.3f, 0.0001f, 0.3f * 0.06f },                // speed 1, a small angle: c = 0.05
    };
    for (const Row& r : rows) {
        Speed = r.Speed;
        CMVOrvaneWildAnimal* a = MakeAnimal(1, qeFloat3(0, 0, 0));
        a->ForwardVector = qeFloat3(0, 0, 1);
        // The goal is 50 units out at the given angle from +z, the heading the animal has just
        // been given, so the angle is exactly the turn it has to make.
        const qeFloat3 goal(50 * std::sin(r.GoalAngle), 0, 50 * std::cos(r.GoalAngle));
        MoveWildAnimalTo(a, goal, 2.0f, 2.0f);
        // Rounding can leave the z part slightly outside -1 to 1, for which acos gives no number,
        // so it is held inside first. The heading started at +z, which makes this the angle
        // turned.
        const float turned = std::acos(std::fmax(-1.0f, std::fmin(1.0f, a->ForwardVector.z)));
        EXPECT_GE(turned, r.WantTurnedAtLeast) << r.Speed;
        EXPECT_LE(turned, r.WantTurnedAtMost) << r.Speed;
        // The slowing follows the angle before the turn. At game speed 6 the animal faces its goal
        // after one frame and still walks at 2.0 * 0.3 = 0.6. An angle of 0.3 falls in the middle
        // band and gives 1.8.
        const float factor = r.GoalAngle > 1.5f ? 0.3f : (r.GoalAngle > 0.2f ? 0.9f : 1.0f);
        EXPECT_FLOAT_EQ(2.0f * factor, a->CurrentSpeed) << r.Speed;
        ClearAll();
    }
    // A goal straight behind: a yaw of 0.08 a frame at 0.3 of the speed.
    Speed = 2.0f;
    CMVOrvaneWildAnimal* a = MakeAnimal(1, qeFloat3(0, 0, 0));
    a->ForwardVector = qeFloat3(0, 0, 1);
    MoveWildAnimalTo(a, qeFloat3(0, 0, -50), 2.0f, 2.0f);
    EXPECT_NEAR(0.08f, std::acos(a->ForwardVector.z), 1e-3f);
    EXPECT_FLOAT_EQ(0.6f, a->CurrentSpeed);
}

TEST_F(WildAnimals, AGoalThatMovesAwayAsksForAPathAndAReadyPathIsFollowed)
{
    // The list is static so that the lambda without captures can use it. It therefore outlives the
    // test body and is cleared first in case the test is repeated in one process.
    static std::vector<CMVOrvaneWildAnimal*> requests;
    requests.clear();
    WildAnimalServicesTable.RequestPath = [](CMVOrvaneWildAnimal* a) {
        // Marking the request as pending is what keeps the next call from asking again, even
        // though its goal has moved by 3 units.
        a->PathRequestState = WILD_PATH_REQUESTED;
        requests.push_back(a);
    };
    CMVOrvaneWildAnimal* a = MakeAnimal(1, qeFloat3(0, 0, 0));
    MoveWildAnimalTo(a, qeFloat3(50, 0, 0), 2.0f, 2.2f);
    ASSERT_EQ(1u, requests.size());
    EXPECT_EQ(50.0f, a->PathTarget.x);
    MoveWildAnimalTo(a, qeFloat3(53, 0, 0), 2.0f, 2.2f);   // pending: no second request
    EXPECT_EQ(1u, requests.size());
    // The path is filled in by hand. Its first point is taken from where the animal stands now,
    // since the two calls before may have moved it.
    a->PathRequestState = WILD_PATH_READY;
    a->PathPointList.AddValue(RecordPoint{ a->Position + qeFloat3(0.5f, 0, 0) });   // within 0.8: used up
    a->PathPointList.AddValue(RecordPoint{ qeFloat3(0, 0, 30) });
    const qeFloat3 before = a->Position;
    // False means not yet arrived. Using up a path point takes the whole frame, so the animal
    // turns toward the following point only on the next call.
    EXPECT_FALSE(MoveWildAnimalTo(a, qeFloat3(80, 0, 0), 2.0f, 2.2f));
    EXPECT_EQ(1u, a->PathPointList.ElementNum());
    EXPECT_EQ(before.x, a->Position.x);        // no movement on the frame a point is used up
    EXPECT_EQ(1u, requests.size());            // a ready path asks for nothing
    MoveWildAnimalTo(a, qeFloat3(80, 0, 0), 2.0f, 2.2f);
    EXPECT_GT(a->ForwardVector.z, 0.0f);       // turning toward the path point at (0, 0, 30)
    // Arrival clears the request.
    EXPECT_TRUE(MoveWildAnimalTo(a, a->Position + qeFloat3(1, 0, 0), 2.0f, 2.2f));
    EXPECT_EQ(WILD_PATH_NONE, a->PathRequestState);
    EXPECT_EQ(-1000.0f, a->PathTarget.y);
}

// Save blocks ---------------------------------------------------------------------------------

TEST_F(WildAnimals, SaveBlocksComeBackByteForByteWithTheAnimalsBoundToTheirLairs)
{
    // The two lairs and five animals differ in state, timer, target, variant and binding, so a
    // field that is lost or put on the wrong record shows up after the load.
    CMVOrvaneLair* boars = MakeLair(0, qeFloat3(30, 0, -20), { qeFloat3(50, 0, -20), qeFloat3(30, 0.5f, 5) });
    CMVOrvaneLair* foxes = MakeLair(2, qeFloat3(-60, 0, 40), { qeFloat3(-80, 0, 40) });
    foxes->Disturbed = true;
    foxes->AnimalLimit = 2;
    for (int i = 0; i < 3; i++) {
        CMVOrvaneWildAnimal* a = MakeAnimal(0, qeFloat3(30.0f + i, 0, -20), boars);
        a->State = WILD_ROAM;
        a->Timer = 0.25f * (float)i;
        a->Target = qeFloat3(40, 0, -10.0f - (float)i);
    }
    MakeAnimal(2, qeFloat3(-60, 0, 40), foxes);
    CMVOrvaneWildAnimal* doe = CreateWildAnimal(3, qeFloat3(0, 0, 0), qeFloat3(0, 1, 0), 1);
    doe->HomePosition = qeFloat3(1, 2, 3);
    const std::string first = SaveBlocks();
    // Copied now, because ClearAll frees the lair before the comparison.
    const int32_t boarId = boars->ActorId;
    ClearAll();
    ASSERT_TRUE(LoadBlocks(first));
    ASSERT_EQ(2u, Lairs.ElementNum());
    ASSERT_EQ(5u, Animals.ElementNum());
    EXPECT_EQ(boarId, Lairs[0]->ActorId);
    ASSERT_EQ(3u, Lairs[0]->WildAnimals.ElementNum());
    for (uint32_t i = 0; i < 3; i++) {
        EXPECT_EQ(Lairs[0], Lairs[0]->WildAnimals[i]->Lair);
        // Herd places follow the order of binding, so animal i at place i shows that the load
        // binds the animals in the order they were saved.
        EXPECT_NEAR(HerdOffsetForPlace((int32_t)i).x, Lairs[0]->WildAnimals[i]->HerdOffset.x, 1e-5f);
    }
    EXPECT_EQ(WILD_ROAM, Animals[2]->State);
    EXPECT_EQ(0.5f, Animals[2]->Timer);
    EXPECT_TRUE(Lairs[1]->Disturbed);
    EXPECT_EQ(2, Lairs[1]->AnimalLimit);
    EXPECT_EQ(1, Animals[4]->Variant);
    EXPECT_EQ(L"DeerDoe_IdleLookAround", Animals[4]->CurrentAnimation);   // Choose plays the rest animation
    EXPECT_EQ(nullptr, Animals[4]->Lair);
    // Writing the loaded lists again compares every saved byte, including fields that have no
    // check of their own above.
    EXPECT_EQ(first, SaveBlocks());
}

// With the kinds' models preloaded (as the game has them), loaded animals of one file share
// that model: no copy of their own until each comes into view. Then each draws, animates,
// turns, walks and leaves the world on its own; the other keeps the shared model as it was,
// and the blocks come back byte for byte.
TEST_F(WildAnimals, LoadedAnimalsShareTheirPreloadedModelUntilEachComesIntoView)
{
    PreloadWildAnimalModels();
    // The animals go before the models they may share.
    auto releaseAll = [this] { ClearAll(); ReleaseWildAnimalModels(); AssemblyFrame.CameraFrustum = nullptr; };
    // Runs the cleanup when the test function is left by any path, including a failed ASSERT,
    // which returns at once. The cleanup also clears the frustum pointer, which names a local
    // variable of this test.
    struct Release {
        std::function<void()> Run;
        ~Release() { Run(); }
    } release{ releaseAll };
    // Models are looked up by the path in column 3 of the wild-animal table, where the row is the
    // kind: 0 for the boar here and 2 for the fox further down.
    const QE_Assembly* boar = PreloadedWildAnimalModel(QueryFieldString(WILD_ANIMAL_TABLE, 0, 3));
    ASSERT_NE(nullptr, boar);
    // The game preloads them at its start: their meshes and clips are read long before a load.
    const MeshInstance* template_ = nullptr;
    // The mesh and its clips arrive some time after the preload call, so this polls for up to 300
    // * 10 ms, about three seconds. The loop may also end without them, which is why the same
    // condition is asserted afterwards.
    for (int tries = 0; tries < 300; tries++) {
        template_ = GetMeshInstance((uint32_t)boar->Meshes[0]->MeshId);
        if (template_ && template_->Animation && template_->Animation->GetSet()) {
            break;
        }
        Sleep(10);
    }
    ASSERT_TRUE(template_ && template_->Animation && template_->Animation->GetSet());
    CMVOrvaneLair* lair = MakeLair(0, qeFloat3(30, 0, -20), { qeFloat3(50, 0, -20) });
    MakeAnimal(0, qeFloat3(30, 0, -20), lair)->State = WILD_REST;
    CMVOrvaneWildAnimal* roamer = MakeAnimal(0, qeFloat3(30, 0, -200));
    roamer->State = WILD_ROAM;
    roamer->Target = qeFloat3(80, 0, -200);
    MakeAnimal(2, qeFloat3(-40, 0, 0));
    const std::string first = SaveBlocks();
    ClearAll();
    ASSERT_TRUE(LoadBlocks(first));
    ASSERT_EQ(3u, Animals.ElementNum());
    CMVOrvaneWildAnimal* a = Animals[0];
    CMVOrvaneWildAnimal* b = Animals[1];
    for (CMVOrvaneWildAnimal* animal : { a, b }) {
        EXPECT_EQ(nullptr, animal->Assembly);
        EXPECT_EQ(boar, animal->SharedModel);
        EXPECT_EQ(boar, WildAnimalModelWorn(animal));
    }
    ASSERT_NE(nullptr, Animals[2]->SharedModel);
    EXPECT_EQ(PreloadedWildAnimalModel(QueryFieldString(WILD_ANIMAL_TABLE, 2, 3)), Animals[2]->SharedModel);
    EXPECT_NE(boar, Animals[2]->SharedModel);
    EXPECT_EQ(L"Boar_Walk", b->CurrentAnimation);   // asked for at the load, kept for its own copy
    EXPECT_EQ(first, SaveBlocks());
    const qeMatrix boarRotation = boar->RotationMatrix;
    const uint32_t boarMeshes = boar->Meshes.ElementNum();

    // A camera over the first boar that sees neither the roamer nor the fox.
    qeMatrix view, projection, both;
    // The eye at z -60 looks toward z -20. The roamer at z -200 is behind it, and the fox stands
    // 70 units to the side at a depth of about 60, far outside a view that opens only 0.25 to
    // either side.
    MatrixLookAtLH(view, qeFloat3(30, 10, -60), qeFloat3(30, 0, -20), qeFloat3(0, 1, 0));
    MatrixPerspectiveFovLH(projection, 0.5f, 1.0f, 1.0f, 3000.0f);
    MatrixMultiply(both, view, projection);
    Frustum camera;
    BuildFrustumFromMatrix(&camera, both);
    AssemblyFrame.CameraFrustum = &camera;
    const qeFloat3 start = b->Position;
    // Forty frames of 0.1 give the roamer 4 units of time, at most 5.6 units of way at a boar's
    // 1.4. The check for more than 1.0 leaves room for the turn at the start.
    for (int frame = 0; frame < 40; frame++) {
        for (uint32_t i = 0; i < Animals.ElementNum(); i++) {
            UpdateWildAnimal(Animals[i]);
        }
    }
    // The boar in view wears its own copy, shown, with its own player playing its clip.
    ASSERT_NE(nullptr, a->Assembly);
    EXPECT_EQ(nullptr, a->SharedModel);
    EXPECT_TRUE(a->Assembly->IsShown());
    ASSERT_EQ(boarMeshes, a->Assembly->Meshes.ElementNum());
    // A different mesh id means an instance of its own. With the same id the two would share one
    // animation player, and one boar would change the other's pose.
    ASSERT_NE(boar->Meshes[0]->MeshId, a->Assembly->Meshes[0]->MeshId);
    const MeshInstance* own = GetMeshInstance((uint32_t)a->Assembly->Meshes[0]->MeshId);
    ASSERT_NE(nullptr, own);
    ASSERT_NE(nullptr, own->Animation);
    EXPECT_NE(template_->Animation, own->Animation);
    ASSERT_NE(nullptr, own->Animation->Runtime.CurrentNode);
    EXPECT_EQ(a->CurrentAnimation, std::wstring(own->Animation->Runtime.CurrentNode->Name));
    EXPECT_EQ(0, a->AnimationPending);
    // The roamer out of view walked and turned on the shared model, which stayed as it was.
    EXPECT_EQ(nullptr, b->Assembly);
    EXPECT_EQ(boar, b->SharedModel);
    EXPECT_GT(b->Position.x, start.x + 1.0f);
    // The third row of the rotation is the heading. While the model is shared, the animal's turn
    // is kept in its own SharedRotation, since writing it into the model would turn every animal
    // that wears it.
    EXPECT_NEAR(b->ForwardVector.x, b->SharedRotation.m[2][0], 1e-5f);
    EXPECT_NEAR(b->ForwardVector.z, b->SharedRotation.m[2][2], 1e-5f);
    EXPECT_GT(b->ForwardVector.x, 0.5f);
    EXPECT_FALSE(boar->IsShown());
    EXPECT_EQ(0, std::memcmp(&boarRotation, &boar->RotationMatrix, sizeof(qeMatrix)));
    EXPECT_EQ(nullptr, Animals[2]->Assembly);

    // The first boar leaves the world with its copy; the roamer's turn goes into its own copy
    // when it comes into view (no frustum sees everything).
    lair->WildAnimals.FindAndDeleteElement(a);
    // The copy is released while its animal still exists, and the animal is deleted after that.
    // The count checked next shows that the shared model kept its meshes.
    a->ReleaseAssembly();
    Animals.FindAndDeletePointer(a);
    ASSERT_EQ(boarMeshes, boar->Meshes.ElementNum());
    // Copied beforehand, because the update below hands this rotation over to the animal's own
    // copy.
    const qeMatrix turned = b->SharedRotation;
    const qeFloat3 at = b->Position;
    b->State = WILD_REST;                      // stands still for this frame
    b->Timer = 0.0f;
    b->Duration = 100.0f;
    // With a frame of zero length and a rest that is far from over, nothing can turn or move, so
    // the rotation can be compared bit for bit.
    FrameTime = 0.0f;
    AssemblyFrame.CameraFrustum = nullptr;
    UpdateWildAnimal(b);
    ASSERT_NE(nullptr, b->Assembly);
    EXPECT_EQ(nullptr, b->SharedModel);
    EXPECT_EQ(0, std::memcmp(&turned, &b->Assembly->RotationMatrix, sizeof(qeMatrix)));
    EXPECT_EQ(at.x, b->Assembly->Position.x);
    const MeshInstance* roamerInstance = GetMeshInstance((uint32_t)b->Assembly->Meshes[0]->MeshId);
    ASSERT_NE(nullptr, roamerInstance);
    ASSERT_NE(nullptr, roamerInstance->Animation);
    // The state was set to rest by hand, without an arrival that would ask for a resting clip. The
    // walk asked for while the model was shared is therefore the clip that the new player takes
    // up.
    EXPECT_EQ(std::wstring(L"Boar_Walk"), std::wstring(roamerInstance->Animation->Runtime.CurrentNode->Name));
    EXPECT_FALSE(boar->IsShown());
}

// A loaded animal asked for its own model stands in it as the animal stood in its model
// before the save: the same rotation to the bit for turns about every axis, the same place,
// the same facing after a frame. The copy's meshes are its own and the kind's model keeps
// its rotation.
TEST_F(WildAnimals, ALoadedAnimalsOwnModelStandsAsItsModelDidBeforeTheSave)
{
    PreloadWildAnimalModels();
    // The animals go before the models they may share.
    struct Release {
        std::function<void()> Run;
        ~Release() { Run(); }
    } release{ [this] { ClearAll(); ReleaseWildAnimalModels(); } };
    const struct {
        const char* Name;
        int32_t     Kind;
        uint8_t     Variant;
        qeFloat3    Angles;
    } cases[] = {
        { "boar unturned", 0, 0, qeFloat3(0.0f, 0.0f, 0.0f) },
        { "boar turned about its height", 0, 0, qeFloat3(0.0f, 2.2f, 0.0f) },
        { "bear on a slope", 1, 0, qeFloat3(0.3f, -1.1f, 0.15f) },
        { "doe rolled", 3, 1, qeFloat3(-0.2f, 0.6f, 0.4f) },
    };
    const qeFloat3 at(12.0f, 0.0f, -7.0f);
    for (const auto& k : cases) {
        CMVOrvaneWildAnimal* before = CreateWildAnimal(k.Kind, at, k.Angles, k.Variant);
        before->HomePosition = at;
        before->State = WILD_REST;
        // A long rest keeps the animal in place during the updates before and after the save, so a
        // difference in the model can only come from the save and the load.
        before->Duration = 100.0f;
        UpdateWildAnimal(before);
        // Taken by value, since ClearAll frees this animal and its model before the comparison.
        const qeMatrix rotation = before->Assembly->RotationMatrix;
        const qeFloat3 forward = before->ForwardVector;
        const std::string bytes = SaveBlocks();
        ClearAll();
        ASSERT_TRUE(LoadBlocks(bytes)) << k.Name;
        ASSERT_EQ(1u, Animals.ElementNum()) << k.Name;
        CMVOrvaneWildAnimal* loaded = Animals[0];
        // Kept in a local because putting on its own model clears the animal's SharedModel, and
        // the checks below still need the kind's model.
        const QE_Assembly* shared = loaded->SharedModel;
        ASSERT_NE(nullptr, shared) << k.Name;
        const qeMatrix sharedRotation = shared->RotationMatrix;

        QE_Assembly* own = WearOwnWildAnimalModel(loaded);
        ASSERT_NE(nullptr, own) << k.Name;
        EXPECT_EQ(own, loaded->Assembly) << k.Name;
        EXPECT_EQ(nullptr, loaded->SharedModel) << k.Name;
        // Comparing the bytes is stricter than comparing the numbers: even a zero with the other
        // sign would fail.
        EXPECT_EQ(0, std::memcmp(&rotation, &own->RotationMatrix, sizeof(qeMatrix))) << k.Name;
        EXPECT_EQ(at.x, own->Position.x) << k.Name;
        EXPECT_EQ(at.z, own->Position.z) << k.Name;
        EXPECT_TRUE(own->IsShown()) << k.Name;
        ASSERT_EQ(shared->Meshes.ElementNum(), own->Meshes.ElementNum()) << k.Name;
        EXPECT_NE(shared->Meshes[0]->MeshId, own->Meshes[0]->MeshId) << k.Name;
        EXPECT_EQ(0, std::memcmp(&sharedRotation, &shared->RotationMatrix, sizeof(qeMatrix))) << k.Name;
        EXPECT_FALSE(shared->IsShown()) << k.Name;
        UpdateWildAnimal(loaded);
        EXPECT_EQ(forward.x, loaded->ForwardVector.x) << k.Name;
        EXPECT_EQ(forward.y, loaded->ForwardVector.y) << k.Name;
        EXPECT_EQ(forward.z, loaded->ForwardVector.z) << k.Name;
        ClearAll();
    }
}

TEST_F(WildAnimals, OlderSavesGetNewWaypointsAndNoVariant)
{
    // The single waypoint stands 3 units from the lair. Eleven after the load can only come from a
    // newly built ring, not from the saved list.
    CMVOrvaneLair* lair = MakeLair(3, qeFloat3(0, 0, 0), { qeFloat3(3, 0, 0) });
    CMVOrvaneWildAnimal* doe = CreateWildAnimal(3, qeFloat3(1, 0, 0), qeFloat3(0, 0, 0), 1);
    BindWildAnimalToLair(doe, lair);
    // Written as a version 57 save would be: no variant byte in the animals' records.
    std::string bytes = SaveBlocks();
    // The tag is stored with two bytes a character, so the text holds zero bytes. The length of 14
    // for its seven characters is given because the string would otherwise end at the first zero.
    const size_t animals = bytes.find(std::string("W\0l\0d\0A\0n\0i\0m\0", 14));
    ASSERT_NE(std::string::npos, animals);
    // From the start of the tag, 16 bytes lead to the count, 4 more to the first record and 28
    // more to the variant byte, so the byte at offset 48 is taken out. This fits one animal only;
    // with more, each record would need its own cut.
    bytes.erase(animals + 16 + 4 + 28, 1);
    ClearAll();
    ASSERT_TRUE(LoadBlocks(bytes, 57));
    ASSERT_EQ(1u, Lairs.ElementNum());
    EXPECT_EQ(11u, Lairs[0]->Waypoints.ElementNum());   // built anew on open ground
    ASSERT_EQ(1u, Animals.ElementNum());
    EXPECT_EQ(0, Animals[0]->Variant);          // every deer of an old save is the stag
    EXPECT_EQ(Lairs[0], Animals[0]->Lair);
}

TEST_F(WildAnimals, DamagedBlocksSayErrorAndMakeNothing)
{
    CMVOrvaneLair* lair = MakeLair(1, qeFloat3(0, 0, 0), { qeFloat3(20, 0, 0) });
    MakeAnimal(1, qeFloat3(0, 0, 0), lair);
    const std::string good = SaveBlocks();
    const size_t animals = good.find(std::string("W\0l\0d\0A\0n\0i\0m\0", 14));
    ASSERT_NE(std::string::npos, animals);
    ClearAll();
    struct Row { const char* Name; std::string Bytes; const char* Line; };
    // Makes a copy of the sound blocks with four bytes replaced, so each row carries a single
    // damage and the log line can be tied to it.
    auto put = [&](size_t at, int32_t value) {
        std::string b = good;
        memcpy(&b[at], &value, 4);
        return b;
    };
    const float nan = std::nanf("");
    std::string nanPosition = good;
    memcpy(&nanPosition[animals + 20], &nan, 4);
    // The offsets follow the records as written. A lair's record starts at 20, its kind is at 44
    // and its waypoint count at 65. In the animals' block the first record also starts at 20 from
    // the tag, with the state at 65. A new field in either record moves these numbers.
    const Row rows[] = {
        { "lair count beyond the bytes", put(16, 100000), "Error! LoadLairsFromSaveFileBin: 100000 lairs" },
        { "negative lair kind", put(16 + 4 + 24, -3), "Error! LoadLairsFromSaveFileBin lair 0 of 1 is damaged" },
        { "waypoint count beyond the bytes", put(16 + 4 + 24 + 4 + 8 + 4 + 1 + 4, 5000), "Error! LoadLairsFromSaveFileBin lair 0 of 1 is damaged" },
        { "cut inside the lairs", good.substr(0, 40), "Error! LoadLairsFromSaveFileBin" },
        { "animal count beyond the bytes", put(animals + 16, 70000), "Error! LoadWildAnimalsFromSaveFileBin: 70000 animals" },
        { "state outside the machine", put(animals + 20 + 28 + 1 + 16, 9), "Error! LoadWildAnimalsFromSaveFileBin animal 0 of 1 is damaged" },
        { "position not a number", nanPosition, "Error! LoadWildAnimalsFromSaveFileBin animal 0 of 1 is damaged" },
        { "cut inside the animals", good.substr(0, animals + 30), "Error! LoadWildAnimalsFromSaveFileBin" },
    };
    for (const Row& r : rows) {
        LogCapture log;
        EXPECT_FALSE(LoadBlocks(r.Bytes)) << r.Name;
        EXPECT_TRUE(log.Contains(r.Line)) << r.Name << "\n" << log.Text();
        EXPECT_EQ(0u, Animals.ElementNum()) << r.Name;
        const bool lairsRefused = std::string(r.Line).find("Lairs") != std::string::npos;
        // A refused lair block leaves no lair. A refused animal block comes after the lairs were
        // read, so the one sound lair is still there.
        EXPECT_EQ(lairsRefused ? 0u : 1u, Lairs.ElementNum()) << r.Name;
        ClearAll();
    }
    // The undamaged bytes still load after all the refusals, so the rows failed because of their
    // damage and a refusal leaves nothing behind that blocks a later load.
    ASSERT_TRUE(LoadBlocks(good));
    EXPECT_EQ(1u, Animals.ElementNum());
}

// The world's removal of an animal leaves no lair pointing at it; of a lair, no animal.
TEST_F(WildAnimals, ReleasingALairLeavesItsAnimalsLairless)
{
    CMVOrvaneLair* lair = MakeLair(2, qeFloat3(0, 0, 0), { qeFloat3(20, 0, 0) });
    CMVOrvaneWildAnimal* a = MakeAnimal(2, qeFloat3(0, 0, 0), lair);
    Selected = lair;
    SelectLair(lair);
    // Clears the places that point at the lair: its animals, the selection and the chunk's list.
    // It has to come before the lair is deleted, or these would keep a dead pointer.
    ForgetLair(lair);
    EXPECT_EQ(nullptr, a->Lair);
    EXPECT_EQ(nullptr, Selected);
    EXPECT_EQ(0u, static_cast<TerrainChunk*>(lair->Chunk)->Lairs.ElementNum());
    Lairs.FindAndDeletePointer(lair);
    UpdateWildAnimal(a);                       // walks on around its old home
    // Without a lair the animal cannot choose a waypoint, so its first choice is to roam.
    EXPECT_EQ(WILD_ROAM, a->State);
}

namespace {

// Where a bone of the animal's first mesh takes a point of the model at rest.
bool AnimalBonePoint(CMVOrvaneWildAnimal* a, const wChar* bone, const qeFloat3& rest, qeFloat3* out)
{
    const uint32_t id = (uint32_t)a->Assembly->Meshes[0]->MeshId;
    // The bones and their bind matrices belong to the mesh that instances share, while the current
    // pose belongs to the instance, so both are needed. False is returned if either is absent.
    QE_Mesh* mesh = GetMeshById(GetMeshIdSlot(id));
    MeshInstance* instance = GetMeshInstance(id);
    if (!mesh || !instance) {
        return false;
    }
    for (int32_t b = 0; b < mesh->Animations.GetBoneCount(); b++) {
        qeMatrix transform;
        if (wcscmp(mesh->Animations.Bones[b].Name, bone) != 0 || !GetAnimationBoneTransform(instance, b, &transform)) {
            continue;
        }
        qeMatrix bind, skin;
        memcpy(bind.m, mesh->Animations.Bones[b].BindMatrix, 64);
        // The order matters: the bind matrix takes the point from the model into the bone's space
        // first, and the bone's current transform then places it in the pose.
        MatrixMultiply(skin, bind, transform);
        *out = TransformFloat3(rest, skin);
        return true;
    }
    return false;
}

} // namespace

// Each kind's model of the data tree carries the rest, walk and extra clips under the names
// the animal plays them by; the walk swings a front leg and keeps playing (it loops).
TEST_F(WildAnimals, EveryKindPlaysItsNamedClipsOnItsModel)
{
    struct Row { int32_t Kind; uint8_t Variant; };
    const Row rows[] = { { 0, 0 }, { 1, 0 }, { 2, 0 }, { 3, 0 }, { 3, 1 } };
    for (const Row& r : rows) {
        CMVOrvaneWildAnimal* a = CreateWildAnimal(r.Kind, qeFloat3(0, 0, 0), qeFloat3(0, 0, 0), r.Variant);
        ASSERT_NE(nullptr, a->Assembly);
        ASSERT_GT(a->Assembly->Meshes.ElementNum(), 0u);
        const uint32_t id = (uint32_t)a->Assembly->Meshes[0]->MeshId;
        // PlayAnimation fails until the clips have been read, so it is tried again for up to 200 *
        // 10 ms, about two seconds. The checks after the loop report a player that is still
        // absent.
        for (int tries = 0; tries < 200 && !a->PlayAnimation(a->Animations[1].c_str(), 0.0f); tries++) {
            Sleep(10);
        }
        MeshInstance* instance = GetMeshInstance(id);
        ASSERT_NE(nullptr, instance);
        ASSERT_NE(nullptr, instance->Animation) << "no animation player for kind " << r.Kind;
        for (int key = 0; key < 3; key++) {
            EXPECT_TRUE(a->PlayAnimation(a->Animations[key].c_str(), 0.0f)) << r.Kind << " " << key;
            const SkinNode* current = instance->Animation->Runtime.CurrentNode;
            ASSERT_NE(nullptr, current);
            EXPECT_EQ(a->Animations[key], std::wstring(current->Name)) << r.Kind;
            EXPECT_NE(nullptr, current->Clip) << r.Kind << " " << key;
        }
        EXPECT_FALSE(a->PlayAnimation(L"Boar_Swim", 0.0f)) << "an unknown name changes nothing";
        // The loop above ended on clip 2, so a refused name must leave exactly that one playing.
        EXPECT_EQ(a->Animations[2], std::wstring(instance->Animation->Runtime.CurrentNode->Name));
        EXPECT_EQ(0, a->AnimationPending);

        ASSERT_TRUE(a->PlayAnimation(a->Animations[1].c_str(), 0.0f));
        // A frame of zero length poses the skeleton at the start of the walk without moving on,
        // which gives the first sample of the leg.
        FrameTime = 0.0f;
        a->UpdateWildAnimalAsinc();
        const qeFloat3 foot(0.0f, 0.0f, 0.0f);
        qeFloat3 start, stride;
        ASSERT_TRUE(AnimalBonePoint(a, L"LegFrontLeft", foot, &start)) << r.Kind;
        FrameTime = 1.0f / 60.0f;
        float lowest = start.z, highest = start.z;
        // At 60 frames a second, 150 frames are 2.5 seconds. A walk that stopped after one stride
        // would no longer be the current clip at the end, or would show no further swing.
        for (int f = 0; f < 150; f++) {             // two and a half strides of one second
            a->UpdateWildAnimalAsinc();
            ASSERT_TRUE(AnimalBonePoint(a, L"LegFrontLeft", foot, &stride));
            lowest = std::min(lowest, stride.z);
            highest = std::max(highest, stride.z);
        }
        EXPECT_GT(highest - lowest, 0.05f) << "the front leg of kind " << r.Kind << " does not swing";
        EXPECT_EQ(a->Animations[1], std::wstring(instance->Animation->Runtime.CurrentNode->Name));
    }
}

// Damaged rows of the lair table and the wild-animal table: each is named by an "Error!"
// line and gives the row's default, and the lair or animal made from it still stands.
TEST_F(WildAnimals, DamagedTableRowsSayErrorAndGiveTheirDefaults)
{
    const wchar_t* boarModel = L"Data\\Models\\AnimalsWild\\Boar\\Boar.asb";
    const wchar_t* lairModel = L"Data\\Models\\Lairs\\BoarLair.asb";
    struct Case {
        const char* Name;
        int32_t     Table;
        std::vector<const wchar_t*> Fields;
        std::vector<const char*> Lines;
        float   Spacing;
        int32_t Capacity;
        bool    Herd;
        bool    LairModel, AnimalModel;
    };
    // A row cut to four fields ends before columns 4, 5 and 6, so the lair falls back to a spacing
    // of 1.0, no model and a capacity of 0, with one log line for each. A herd flag that is not a
    // number counts as no herd, which also means no herd points.
    const Case cases[] = {
        { "spacing no number", 45, { L"0", L"BoarLair", L"LAIR_BOAR", L"-", L"wide", lairModel, L"6" },
          { "Error! Lairs row 0 column 4 is not a number <wide>" }, 1.0f, 6, true, true, true },
        { "capacity no number", 45, { L"0", L"BoarLair", L"LAIR_BOAR", L"-", L"6.0", lairModel, L"many" },
          { "Error! Lairs row 0 column 6 is not a number <many>" }, 6.0f, 0, true, true, true },
        { "lair row cut", 45, { L"0", L"BoarLair", L"LAIR_BOAR", L"-" },
          { "Error! GetFieldFloat: Field: Lairs 4(4) 0", "Error! QueryFieldString(Wrong Base Link):Lairs 0 5(Row:4)",
            "Error! GetFieldInt: Field: Lairs 6(4) 0" }, 1.0f, 0, true, false, true },
        { "herd flag no number", 78, { L"0", L"Boar", L"ANIMAL_BOAR", boarModel, L"yes", boarModel },
          { "Error! WildAnimals row 0 column 4 is not a number <yes>" }, 6.0f, 6, false, true, true },
        { "animal row cut", 78, { L"0", L"Boar", L"ANIMAL_BOAR" },
          { "Error! QueryFieldString(Wrong Base Link):WildAnimals 0 3(Row:3)", "Error! GetFieldInt: Field: WildAnimals 4(3) 0" },
          6.0f, 6, false, true, false },
    };
    const int32_t table[] = { GetBaseTableIndex(L"Lairs"), GetBaseTableIndex(L"WildAnimals") };
    // The cases name their tables by number. These checks stop the test if the data tree has moved
    // a table, before a row of some other table is replaced.
    ASSERT_EQ(45, table[0]);
    ASSERT_EQ(78, table[1]);
    for (const Case& c : cases) {
        // The damaged row has to be in place before the templates, the lair and the animal are
        // made, since those steps read it. The log capture covers the same steps.
        DamagedBaseRow damaged(c.Table, 0, c.Fields);
        LogCapture log;
        // The suite's templates were built from sound rows, so each case builds a list of its own
        // from the damaged one.
        CContainer<LairTemplate> templates(4, 4);
        CreateLairTemplateList(&templates);
        CityLairs.Templates = &templates;
        ASSERT_EQ(4u, templates.ElementNum()) << c.Name;
        EXPECT_EQ(c.Spacing, templates[0]->SpacingRadius) << c.Name;
        EXPECT_EQ(c.LairModel, templates[0]->Model->Meshes.ElementNum() > 0) << c.Name;
        CMVOrvaneLair* lair = MakeLair(0, qeFloat3(40, 0, 40));
        ASSERT_NE(nullptr, lair) << c.Name;
        ASSERT_TRUE(lair->WaypointsReady) << c.Name;
        EXPECT_EQ(c.Capacity, lair->AnimalLimit) << c.Name;
        EXPECT_EQ(c.Herd, lair->Herd) << c.Name;
        EXPECT_EQ(c.Herd ? 10u : 0u, lair->HerdPoints.ElementNum()) << c.Name;
        CMVOrvaneWildAnimal* animal = CreateWildAnimal(0, qeFloat3(40, 0, 40), qeFloat3(0, 0, 0), 0);
        BindWildAnimalToLair(animal, lair);
        ASSERT_NE(nullptr, animal->Assembly) << c.Name;
        EXPECT_EQ(c.AnimalModel, animal->Assembly->Meshes.ElementNum() > 0) << c.Name;
        // The first update leaves WILD_CHOOSE because MakeLair has built the waypoints. The
        // further ones show that the animal also moves without a usable table row behind it.
        for (int f = 0; f < 3; f++) {
            UpdateWildAnimal(animal);          // the animal of a damaged row still walks its steps
        }
        EXPECT_NE(WILD_CHOOSE, animal->State) << c.Name;
        for (const char* line : c.Lines) {
            EXPECT_TRUE(log.Contains(line)) << c.Name << ": " << line << "\n" << log.Text();
        }
        ClearAll();
        // The lairs are cleared first, then the global pointer goes back to the suite's list, and
        // only then are this case's templates released, so nothing names them when they go.
        CityLairs.Templates = Templates;
        ReleaseLairTemplates(&templates);
    }
}
