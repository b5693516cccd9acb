// The city's building registry: the guild finder, the free-house and older-inmate
// searches, the influence maximum, the month's population filing and the town bell.
#include <gtest/gtest.h>
#include "Morvane_BuildingFinders.h"
#include "Morvane_BuildingTemplates.h"
#include "Morvane_CityRecords.h"
#include "Morvane_OrvaneHuman.h"
#include "Morvane_OrvaneProductionBuilding.h"
#include "FileTestEnvironment.h"
#include "EngineRootEnvironment.h"
#include "LogCapture.h"

#include <memory>
#include <vector>

namespace {
// The initialiser registers the environment before the tests run; the pointer is kept just to have
// a variable to initialise.
const auto* const Root = AddFileTestEnvironment(new EngineRootEnvironment);

// Buildings, People and Templates own their objects. A building merely points at its template and
// its inmates, and the templates sit in unique_ptrs so that those pointers stay valid when the
// vector grows.
class BuildingRegistry : public ::testing::Test {
protected:
    CContainer<CMVOrvaneProductionBuilding>           Buildings{ 8, 8 };
    CContainer<CMVOrvaneHuman>                        People{ 8, 8 };
    std::vector<std::unique_ptr<CProductionBuildingTemplate>> Templates;

    // Inmates belong to People, so the buildings' lists are emptied without deleting before the
    // buildings go; each villager is then deleted once, through People.
    ~BuildingRegistry() override
    {
        for (uint32_t i = 0; i < Buildings.ElementNum(); i++) {
            Buildings[i]->Inmates.ClearPointers();
        }
        Buildings.DeleteAllPointers();
        People.DeleteAllPointers();
    }
    // Places the building on the x axis, so its distance from the origin is simply x. The default
    // state 8 stands for a finished building in these tests; 6 and 1 are used for unfinished ones.
    CMVOrvaneProductionBuilding* Add(int32_t type, float x, int32_t state = 8)
    {
        CMVOrvaneProductionBuilding* b = Buildings.Add(new CMVOrvaneProductionBuilding);
        b->BuildingType = type;
        b->BuildingState = state;
        b->Position = qeFloat3(x, 0.0f, 0.0f);
        return b;
    }
    // Makes a new template per house, so that HouseType can differ between houses, and fills the
    // house with new villagers owned by People. House type 4, the shelter, gets building type 84,
    // the others get 1. The inmates are added without a check against most.
    CMVOrvaneProductionBuilding* AddHouse(int32_t houseType, int32_t inmates, int32_t most = 6, int32_t state = 8)
    {
        Templates.push_back(std::make_unique<CProductionBuildingTemplate>());
        Templates.back()->HouseType = houseType;
        CMVOrvaneProductionBuilding* b = Add(houseType == 4 ? 84 : 1, 0.0f, state);
        b->Template = Templates.back().get();
        b->MaxInmates = most;
        for (int32_t i = 0; i < inmates; i++) {
            b->Inmates.Add(People.Add(new CMVOrvaneHuman));
        }
        return b;
    }
};

TEST_F(BuildingRegistry, AGuildHallIsFoundForItsClassAndAnyHallForAnotherIndex)
{
    // Types 57 to 60 stand at distances 40, 30, 20 and 10. Finding halls[0] at 40 for index 0
    // shows that the class decides before the distance does.
    CMVOrvaneProductionBuilding* halls[4];
    for (int32_t k = 0; k < 4; k++) {
        halls[k] = Add(57 + k, 10.0f * (float)(4 - k));   // the gentry's hall nearest the origin
    }
    const qeFloat3 origin(0.0f, 0.0f, 0.0f);
    for (int32_t k = 0; k < 4; k++) {
        EXPECT_EQ(halls[k], GetNearestGuildBuilding(&Buildings, origin, k)) << k;
    }
    // An index outside 0 to 3 accepts a hall of any class, so the nearest one wins: halls[3] at
    // 10.
    for (int32_t other : { 4, -1, 99 }) {
        EXPECT_EQ(halls[3], GetNearestGuildBuilding(&Buildings, origin, other)) << other;
    }
    halls[3]->BuildingState = 6;               // a hall still being built is no hall yet
    // With its own hall unfinished, index 3 gets nothing rather than another class's hall, while
    // index -1 moves on to the next nearest, halls[2] at 20.
    EXPECT_EQ(nullptr, GetNearestGuildBuilding(&Buildings, origin, 3));
    EXPECT_EQ(halls[2], GetNearestGuildBuilding(&Buildings, origin, -1));
}

// A store a million units away is never found; the town centre, even unfinished, is the
// fall-back.
TEST_F(BuildingRegistry, AFarStoreIsNeverFoundAndTheTownCentreIsTheFallBack)
{
    // The limit is strict: at exactly 1000000 the store is refused.
    CMVOrvaneProductionBuilding* distant = Add(11, 1000000.0f);
    CMVOrvaneProductionBuilding* centre = Add(6, 5.0f, 1);
    const qeFloat3 origin(0.0f, 0.0f, 0.0f);
    // The centre is just 5 away, yet the plain search does not return it; it takes the fall-back
    // search to do so.
    EXPECT_EQ(nullptr, GetNearestStockBuilding(&Buildings, origin));
    EXPECT_EQ(centre, GetNearestStockBuildingOrFallback(&Buildings, origin));
    // One unit nearer is inside the limit. A float holds both 999999 and 1000000 exactly, so
    // rounding does not blur the border.
    distant->Position.x = 999999.0f;
    EXPECT_EQ(distant, GetNearestStockBuilding(&Buildings, origin));
}

TEST_F(BuildingRegistry, AFreeHouseIsEmptyCompleteAndInUseAndAShelterNeedsOnlyRoom)
{
    // The two kinds differ in what counts as free: a house with 1 of 6 places taken is refused,
    // while a shelter with 3 of 4 taken is found and is refused just at 4 of 4.
    struct Case {
        const char* What;
        int32_t     HouseType, Inmates, Most, State;
        uint8_t     OutOfUse;
        bool        Found;
    } cases[] = {
        { "an empty house", 1, 0, 6, 8, 0, true },
        { "one inmate", 1, 1, 6, 8, 0, false },
        { "a site", 1, 0, 6, 6, 0, false },
        { "out of use", 1, 0, 6, 8, 1, false },
        { "a shelter with room", 4, 3, 4, 8, 0, true },
        { "a full shelter", 4, 4, 4, 8, 0, false },
    };
    for (const Case& c : cases) {
        // The decoy is empty, complete and in use, and it comes first in the list, so a search
        // that ignored the house type would return it.
        CMVOrvaneProductionBuilding* other = AddHouse(c.HouseType == 1 ? 2 : 1, 0);   // of another type: never
        CMVOrvaneProductionBuilding* house = AddHouse(c.HouseType, c.Inmates, c.Most, c.State);
        house->OutOfUse = c.OutOfUse;
        EXPECT_EQ(c.Found ? house : nullptr, FindFreeHouseOfType(&Buildings, c.HouseType)) << c.What;
        EXPECT_NE(other, FindFreeHouseOfType(&Buildings, c.HouseType)) << c.What;
        // The buildings of this case must go before the next one, or the empty house of the first
        // case would be found where none is expected. The inmate lists are cleared first, as in
        // the destructor.
        for (uint32_t i = 0; i < Buildings.ElementNum(); i++) {
            Buildings[i]->Inmates.ClearPointers();
        }
        Buildings.DeleteAllPointers();
    }
}

TEST_F(BuildingRegistry, OlderInmatesAreCountedInEveryBuildingWithinTheRadius)
{
    // Offsets 3 and 4 make a distance of exactly 5, which puts this building on the edge of the
    // first radius.
    CMVOrvaneProductionBuilding* close = AddHouse(1, 3, 6, 6);   // a site counts too
    close->Position = qeFloat3(3.0f, 0.0f, 4.0f);              // 5 away
    // Age 168 is the first that counts: 167 is left out, 168 and 400 are in, which gives 2. The
    // villager of 500 in the building 6 away makes it 3 at radius 6.
    close->Inmates[0]->Age = 167;
    close->Inmates[1]->Age = 168;
    close->Inmates[2]->Age = 400;
    CMVOrvaneProductionBuilding* distant = AddHouse(1, 1);
    distant->Position = qeFloat3(6.0f, 0.0f, 0.0f);
    distant->Inmates[0]->Age = 500;
    const qeFloat3 origin(0.0f, 0.0f, 0.0f);
    EXPECT_EQ(2, CountOlderInmatesInRadius(&Buildings, origin, 5.0f));   // the radius itself is inside
    EXPECT_EQ(0, CountOlderInmatesInRadius(&Buildings, origin, 4.9f));
    EXPECT_EQ(3, CountOlderInmatesInRadius(&Buildings, origin, 6.0f));
}

TEST_F(BuildingRegistry, TheInfluenceMaximumCountsSitesButNotBuildingsBeingRemoved)
{
    CMVOrvanePlayer city;
    // The first building is in state 1 and counts, the second is complete, the third is flagged
    // for removal: 3 + 5 = 8, without the 7.
    const int32_t points[] = { 3, 5, 7 };
    for (int32_t i = 0; i < 3; i++) {
        Templates.push_back(std::make_unique<CProductionBuildingTemplate>());
        Templates.back()->InfluencePoint = points[i];
        CMVOrvaneProductionBuilding* b = Add(20, 0.0f, i == 0 ? 1 : 8);
        b->Template = Templates.back().get();
        b->RemovalFlag = i == 2 ? 1 : 0;
        city.ProductionBuilding.Add(b);
    }
    // The -1 shows that the maximum is worked out afresh; adding to the old value would give 7.
    city.InfluencePointMax = -1.0f;
    RecalculateInfluencePointMax(&city);
    EXPECT_FLOAT_EQ(8.0f, city.InfluencePointMax);
    // The city's list points at the buildings the fixture owns, so it is emptied without deleting
    // before the city is destroyed.
    city.ProductionBuilding.ClearPointers();
}

TEST_F(BuildingRegistry, TheMonthsPopulationIsFiledUnderItsYearAndMonth)
{
    CMVOrvanePlayer city;
    // Each of the three lists gets two years of twelve months set to -1. A real count is not
    // negative, so any other value marks a month that was filed.
    for (CContainer<PopulationYear>& years : city.MonthlyPopulationStats) {
        for (int y = 0; y < 2; y++) {
            PopulationYear* row = years.Add(new PopulationYear);
            for (int m = 0; m < 12; m++) {
                row->Add(new int32_t(-1));
            }
        }
    }
    city.AdultCount = 11;
    city.YoungCount = 4;
    city.ChildCount = 2;
    RecordPopulationHistory(&city, 1, 7);
    // With two rows the valid years are 0 and 1, and the valid months are 0 to 11, so this call
    // and the next each use the first index past the end.
    RecordPopulationHistory(&city, 2, 0);      // no such year: nothing filed
    RecordPopulationHistory(&city, 0, 12);     // no such month
    // The lists hold adults, young and children in this order.
    const int32_t expected[3] = { 11, 4, 2 };
    for (int k = 0; k < 3; k++) {
        EXPECT_EQ(expected[k], *(*city.MonthlyPopulationStats[k][1])[7]) << k;
        // Counting the months that are no longer -1 catches a stray write elsewhere: exactly one
        // of the 24 may have changed, the one at year 1, month 7.
        int filed = 0;
        for (int y = 0; y < 2; y++) {
            for (int m = 0; m < 12; m++) {
                filed += *(*city.MonthlyPopulationStats[k][(uint32_t)y])[(uint32_t)m] != -1 ? 1 : 0;
            }
        }
        EXPECT_EQ(1, filed) << k;
    }
}

// Without its loop sound the bell is logged once, keeps its place and never rings.
TEST_F(BuildingRegistry, ABellWithoutItsSoundKeepsItsPlaceAndStaysSilent)
{
    CMVOrvanePlayer city;
    // A running timer beforehand lets the check below show that placing the bell sets it back to
    // 0.
    city.ChurchBellTimer = 4.0f;
    LogCapture log;
    SetChurchBellPosition(&city, qeFloat3(12.0f, 3.0f, -7.0f));
    EXPECT_TRUE(log.Contains("Error!!! GetSoundByKeyName() Sound not found! <ChurchBell_Loop>"));
    EXPECT_EQ(-1, city.ChurchBellSoundId);
    EXPECT_FLOAT_EQ(12.0f, city.ChurchBellPosition.x);
    EXPECT_FLOAT_EQ(3.0f, city.ChurchBellPosition.y);
    EXPECT_FLOAT_EQ(-7.0f, city.ChurchBellPosition.z);
    EXPECT_FLOAT_EQ(0.0f, city.ChurchBellTimer);
    // With the sound id at -1 the request to ring for 10 seconds must leave the timer at 0.
    PlayChurchBell(&city, true, 10.0f);
    EXPECT_FLOAT_EQ(0.0f, city.ChurchBellTimer) << "a bell without its sound rang";
}

TEST_F(BuildingRegistry, TheBellRingsForItsSecondsAndAStopEndsIt)
{
    CMVOrvanePlayer city;
    // An id that is already set is kept when the bell is placed, so no lookup replaces the 3.
    city.ChurchBellSoundId = 3;                // as if looked up
    SetChurchBellPosition(&city, qeFloat3(1.0f, 0.0f, 1.0f));
    EXPECT_EQ(3, city.ChurchBellSoundId) << "a found sound is looked up once";
    PlayChurchBell(&city, true, 10.0f);
    EXPECT_FLOAT_EQ(10.0f, city.ChurchBellTimer);
    // The stop ignores the seconds passed with it: the timer goes to 0, not to 10.
    PlayChurchBell(&city, false, 10.0f);
    EXPECT_FLOAT_EQ(0.0f, city.ChurchBellTimer);
}

} // namespace
