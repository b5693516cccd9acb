// The city's population steps: housing moves, the monthly population step and the weekly
// villager pass, over a small city of hand-made houses and villagers. The steps' random
// draws come from a scripted list, so every case names the draws it makes the step take.
#include "QDL2_CityPopulation.h"
#include "QDL2_CityStatistics.h"
#include "Dunmarrow3Villagers.h"
#include "QDL2_GameGlobal.h"
#include "QDL2_AnnualLog.h"
#include "Morvane_BuildingTemplates.h"
#include "Morvane_GlobalBonuses.h"
#include "Morvane_OrvaneProductionBuilding.h"
#include "QE_BaseTable.h"
#include "EngineRootEnvironment.h"
#include "LogCapture.h"

#include <gtest/gtest.h>

#include <cwchar>
#include <deque>
#include <memory>
#include <vector>

namespace {

// The script is read from the front. SetUp empties it and TearDown expects it empty, so a case
// fails both when the step takes a draw too many and when it takes one too few.
std::deque<int> Draws;
// ADD_FAILURE marks the case as failed but does not stop it, so the step still needs a number to
// go on with. Returning 0 here also keeps front() from being called on an empty deque, which is
// undefined.
int ScriptedDraw()
{
    if (Draws.empty()) {
        ADD_FAILURE() << "the step took a draw the case did not give it";
        return 0;
    }
    const int v = Draws.front();
    Draws.pop_front();
    return v;
}

// The fixture works on the global game state, so each case builds its city from nothing with Home,
// Building, Person and Wed. Table cases call TearDown and then SetUp by hand after each row. The
// two must therefore stay an exact pair that can be repeated within one test, and anything a new
// case changes globally has to be reset in one of them.
class CityPopulation : public FreshEngineRootTest {
protected:
    void SetUp() override
    {
        FreshEngineRootTest::SetUp();
        LoadBaseList(L"Data\\Base\\Base.mvdb");
        CMVPlayer& p = GameGlobal.Player;
        InitGlobalBonusManager(&p.GlobalBonuses);
        // Fresh rules also bring back the starting immigrant percentage, which the spring case
        // relies on and the natural immigration case overwrites for each row.
        p.Rules = GameplayRules();
        p.RehouseRequested = 0;
        p.LeftHomeThisMonth = 0;
        p.ChildCount = 0;
        // Cases set only the calendar fields they need and count on the others being zero, as in
        // the expected log text "(Date:0, 0)".
        GameGlobal.GameCalendar = DayCycle();
        GameGlobal.NewGameMode = 0;
        Draws.clear();
        // The population steps draw through this function pointer. Replacing it makes every
        // threshold testable from both sides, for example 49 against 50.
        CityPopulationRand = ScriptedDraw;
        NextVillagerSex = 0;
        // Entries of an earlier case or row must be gone, because LogEntryWithKey returns the
        // first entry with the key and would otherwise find an old one.
        ReleaseAnnualLog();
    }
    void TearDown() override
    {
        // This check runs for each row of a table case too, since those call TearDown themselves.
        // The next SetUp clears the leftovers, so one bad row does not spoil the script of the
        // following one.
        EXPECT_TRUE(Draws.empty()) << Draws.size() << " scripted draws were not taken";
        CityPopulationRand = rand;
        QDL2_GameGlobalClass& g = GameGlobal;
        // Home and Building put the same pointers in this list and in g.Buildings. This list has
        // to let go of them first, because the objects are deleted once, through g.Buildings
        // below.
        g.Player.ProductionBuilding.ClearPointers();
        for (uint32_t i = 0; i < g.Buildings.ElementNum(); i++) {
            g.Buildings[i]->Template = nullptr;   // the templates are the test's
        }
        g.Buildings.DeleteAllPointers();
        g.Villagers.Humans.DeleteAllPointers();
        // UpdateClassNeedsStatistics fills these records in the immigration cases. Left as they
        // are, the averages of one row's content villagers would carry over into the next row's
        // empty city.
        g.NeedsAverages = NeedsAverageRecord();
        for (ClassNeedsAverageRecord& record : g.ClassNeedsAverages) {
            record = ClassNeedsAverageRecord();
        }
        ReleaseAnnualLog();
        // From here on things are released in the reverse order of SetUp: the bonus manager, then
        // the base tables, then the engine root.
        ReleaseGlobalBonusManager(&g.Player.GlobalBonuses);
        ReleaseBase();
        FreshEngineRootTest::TearDown();
    }

    // A complete home of the house type (0 tent, 1-3 and 5 houses, 4 shelter) with room for
    // `max`, listed in the city; its kind is a house kind of the buildings table.
    CMVOrvaneProductionBuilding* Home(int32_t houseType, int32_t max = 6, float x = 10.0f, float z = 20.0f)
    {
        // Each home gets a template of its own, so two homes in one case can differ in house type
        // without affecting each other.
        Templates.push_back(std::make_unique<CProductionBuildingTemplate>());
        Templates.back()->HouseType = houseType;
        auto* b = GameGlobal.Buildings.Add(new CMVOrvaneProductionBuilding);
        b->Template = Templates.back().get();
        b->BuildingState = BUILDING_STATE_COMPLETE;
        b->BuildingType = houseType == 4 ? 0 : 1;
        b->MaxInmates = max;
        b->Position = qeFloat3(x, 0.0f, z);
        // A home stands in both lists, in the order of the Home calls. Cases that speak of the
        // first tent or the next shelter depend on that order.
        GameGlobal.Player.ProductionBuilding.Add(b);
        return b;
    }
    // A building of the kind that houses nobody.
    CMVOrvaneProductionBuilding* Building(int32_t kind)
    {
        auto* b = GameGlobal.Buildings.Add(new CMVOrvaneProductionBuilding);
        b->BuildingType = kind;
        b->BuildingState = BUILDING_STATE_COMPLETE;
        b->Position = qeFloat3(4.0f, 0.0f, 8.0f);
        GameGlobal.Player.ProductionBuilding.Add(b);
        return b;
    }
    // Ages are in months, and without a home the villager starts homeless. The capacity of the
    // home is not checked here, so a case must keep its own count of inmates against MaxInmates.
    static CMVOrvaneHuman* Person(const wChar* name, int32_t age, int32_t gender, CMVOrvaneProductionBuilding* home = nullptr)
    {
        auto* v = GameGlobal.Villagers.Humans.Add(new CMVOrvaneHuman);
        v->SetName(name);
        v->Age = age;
        v->Gender = gender;
        // The starting class follows the age limits of the ageing step: 71 gives 0, 72 to 143 give
        // 1, and 144 or more gives 2. Cases that need a higher class set it afterwards.
        v->SocialClass = age >= 144 ? 2 : (age >= 72 ? 1 : 0);
        if (home) {
            // Living somewhere is stored twice, in the home's inmate list and in the villager's
            // Home. Both sides are set here, and a step that moves someone has to change both.
            home->Inmates.Add(v);
            v->Home = home;
        }
        return v;
    }
    // Only the two spouse pointers are set. Homes stay as they were, and children are added by the
    // case, usually to the husband alone, so the steps have to find them through him.
    static void Wed(CMVOrvaneHuman* a, CMVOrvaneHuman* b)
    {
        a->Spouse = b;
        b->Spouse = a;
    }
    // Looks at the home's side of the link, by pointer and not by name, since many villagers share
    // a name. Cases check it together with Home to catch a move that updated only one side.
    static bool Holds(const CMVOrvaneProductionBuilding* b, const CMVOrvaneHuman* v)
    {
        for (uint32_t i = 0; i < b->Inmates.ElementNum(); i++) {
            if (b->Inmates[i] == v) {
                return true;
            }
        }
        return false;
    }
    static const AnnualLogEntry* LogEntryWithKey(const wChar* key)
    {
        CContainer<AnnualLogEntry>* log = GetAnnualLog();
        for (uint32_t i = 0; i < log->ElementNum(); i++) {
            if (wcscmp((*log)[i]->Key, key) == 0) {
                return (*log)[i];
            }
        }
        return nullptr;
    }
    // The vector owns the templates and the buildings only point to them. It is not emptied
    // between rows, and growing it is harmless because the templates themselves do not move when
    // the unique_ptrs do.
    std::vector<std::unique_ptr<CProductionBuildingTemplate>> Templates;
};

} // namespace

// ---- housing moves -----------------------------------------------------------------------

TEST_F(CityPopulation, AHomelessManAndHisWifeFromAShelterTakeTheBestEmptyHouse)
{
    // The shelter and the plain house are listed before the best one, so picking the first home
    // with room would give a wrong result here.
    CMVOrvaneProductionBuilding* shelter = Home(4, 10);
    CMVOrvaneProductionBuilding* plain = Home(1);
    CMVOrvaneProductionBuilding* best = Home(5);
    CMVOrvaneHuman* other = Person(L"Odo", 300, 0, shelter);
    CMVOrvaneHuman* man = Person(L"Aldo", 300, 0);
    CMVOrvaneHuman* wife = Person(L"Berta", 290, 1, shelter);
    CMVOrvaneHuman* son = Person(L"Cato", 100, 0);
    Wed(man, wife);
    man->Children.Add(son);
    // The wife starts at 70 so that the gain of 45 would reach 115 and the upper limit shows; the
    // man and the son show the plain gain.
    wife->SatisfactionIndex[HOUSING] = 70.0f;
    HouseHomelessVillagers(&GameGlobal.Player);
    for (CMVOrvaneHuman* v : { man, wife, son }) {
        EXPECT_EQ(best, v->Home) << v->Name;
        EXPECT_TRUE(Holds(best, v)) << v->Name;
    }
    EXPECT_EQ(0u, plain->Inmates.ElementNum());
    // Only the wife is taken out of the shelter. Odo is not of the family and must keep his place.
    ASSERT_EQ(1u, shelter->Inmates.ElementNum());
    EXPECT_EQ(other, shelter->Inmates[0]);
    EXPECT_EQ(45.0f, man->SatisfactionIndex[HOUSING]);
    EXPECT_EQ(100.0f, wife->SatisfactionIndex[HOUSING]);   // 70 + 45, cut to 100
    EXPECT_EQ(45.0f, son->SatisfactionIndex[HOUSING]);    // a homeless man's children gain as he does
    // The new home is marked as changed along with the move, so code that watches these two flags
    // learns of its new inmates.
    EXPECT_EQ(1, best->InmatesChanged);
    EXPECT_EQ(1, best->PanelDirty);
}

TEST_F(CityPopulation, TheHouseSearchTakesHousesByKindThenTentsThenTheFirstShelterWithRoom)
{
    struct Case {
        std::vector<int32_t> Types;            // the homes in list order (4: a shelter with room for 3)
        // A house or tent must be quite empty to be chosen. In the fourth row the house has two
        // free places for a family of two, but its one lodger rules it out and the shelter is
        // taken.
        std::vector<int32_t> Lodgers;          // inmates already in each of them
        // The family counts 2 plus this number. With 1 child it needs three places, which just
        // fills an empty shelter of three and does not fit one that already has a lodger.
        int32_t Children;                      // the homeless man's family: himself, a wife, children
        int32_t Expected;                      // index of the new home, -1 none
        EHouseSearchResult Result;
        const char* Line;                      // the shelter line, or null
    } cases[] = {
        { { 1, 2, 3 }, { 0, 0, 0 }, 0, 2, HOUSE_SEARCH_HOUSE, nullptr },
        { { 0, 1, 2 }, { 0, 0, 0 }, 0, 2, HOUSE_SEARCH_HOUSE, nullptr },
        { { 4, 0 }, { 0, 0 }, 0, 1, HOUSE_SEARCH_HOUSE, nullptr },       // an empty tent before any shelter
        { { 1, 4 }, { 1, 1 }, 0, 1, HOUSE_SEARCH_SHELTER, "Shelter inmate A:+2 Current:1 Max:3" },
        { { 4, 4 }, { 1, 0 }, 1, -1, HOUSE_SEARCH_NONE, nullptr },       // 2 places, a family of 3: the later shelter is not tried
        { { 4, 4 }, { 3, 1 }, 0, 1, HOUSE_SEARCH_SHELTER, "Shelter inmate A:+2 Current:1 Max:3" },   // a full one is passed
        { { 4, 4 }, { 3, 3 }, 0, -1, HOUSE_SEARCH_NONE, nullptr },
        { { 4, 4 }, { 0, 0 }, 1, 0, HOUSE_SEARCH_SHELTER, "Shelter inmate A:+3 Current:0 Max:3" },
    };
    for (size_t c = 0; c < sizeof(cases) / sizeof(cases[0]); c++) {
        const Case& k = cases[c];
        std::vector<CMVOrvaneProductionBuilding*> homes;
        for (size_t h = 0; h < k.Types.size(); h++) {
            homes.push_back(Home(k.Types[h], 3));
            for (int32_t i = 0; i < k.Lodgers[h]; i++) {
                Person(L"Lodger", 300, 1, homes.back());
            }
        }
        CMVOrvaneHuman* man = Person(L"Aldo", 300, 0);
        Wed(man, Person(L"Berta", 290, 1));
        for (int32_t i = 0; i < k.Children; i++) {
            man->Children.Add(Person(L"Cato", 50, 0));
        }
        // The letter set here appears in the shelter's log line and tells which step asked. The
        // weekly pass logs the same kind of line with D.
        HouseSearchCaller caller;
        caller.ShelterLine = L'A';
        // The capture lives for one row only, so a shelter line logged by an earlier row cannot
        // satisfy this one.
        LogCapture log;
        EXPECT_EQ(k.Result, SearchHouseForFamily(man, caller)) << "case " << c;
        // The index is used only when it is not negative, as -1 stands for no home and would
        // otherwise read far outside the vector.
        EXPECT_EQ(k.Expected < 0 ? nullptr : homes[(size_t)k.Expected], man->Home) << "case " << c;
        EXPECT_EQ(k.Expected < 0 ? nullptr : homes[(size_t)k.Expected], man->Spouse->Home) << "case " << c;
        if (k.Line) {
            EXPECT_TRUE(log.Contains(k.Line)) << "case " << c;
        }
        // Checks the other direction as well: a row without an expected line must log no shelter
        // line at all. Current in that line is the number before the family moves in, so a family
        // of two joining one lodger reads +2, 1 and 3.
        EXPECT_EQ(k.Line != nullptr, log.Contains("Shelter inmate")) << "case " << c;
        TearDown();
        SetUp();
    }
}

TEST_F(CityPopulation, AnEmptyHouseTakesTheFirstTentWholeAndLeavesTheRestWhereTheyAre)
{
    CMVOrvaneProductionBuilding* tentA = Home(0);
    CMVOrvaneProductionBuilding* tentB = Home(0);
    CMVOrvaneProductionBuilding* shelter = Home(4, 10);
    // The house has six places and takes the two people of tentA. Four places stay free, yet
    // neither tentB nor the shelter sends anyone, because one source fills one house.
    CMVOrvaneProductionBuilding* house = Home(2);
    // Aldo and Berta are neither married nor otherwise linked. Both move all the same, since a
    // tent is emptied as a whole and not family by family.
    CMVOrvaneHuman* a1 = Person(L"Aldo", 169, 0, tentA);
    CMVOrvaneHuman* a2 = Person(L"Berta", 200, 1, tentA);
    CMVOrvaneHuman* b1 = Person(L"Cato", 300, 0, tentB);
    CMVOrvaneHuman* s1 = Person(L"Dora", 300, 1, shelter);
    GameGlobal.GameCalendar.Year = 3;
    GameGlobal.GameCalendar.Month = 5;
    LogCapture log;
    MoveFamiliesIntoHouses(&GameGlobal.Player);
    EXPECT_EQ(2u, house->Inmates.ElementNum());
    EXPECT_EQ(house, a1->Home);
    EXPECT_EQ(house, a2->Home);
    EXPECT_EQ(45.0f, a1->SatisfactionIndex[HOUSING]);
    EXPECT_EQ(0u, tentA->Inmates.ElementNum());
    EXPECT_EQ(tentB, b1->Home);
    EXPECT_TRUE(Holds(tentB, b1));
    EXPECT_EQ(shelter, s1->Home);
    EXPECT_TRUE(Holds(shelter, s1));
    // 169 months are logged as 15 years.
    EXPECT_TRUE(log.Contains("Human Move form Tent to House <Aldo> Age:15 (Date:3, 5)"));
}

TEST_F(CityPopulation, EachEmptyHouseTakesOneFamilyOutOfTheNextShelter)
{
    CMVOrvaneProductionBuilding* shelter = Home(4, 10);
    CMVOrvaneProductionBuilding* elsewhere = Home(1);
    CMVOrvaneProductionBuilding* house = Home(3);
    // A better kind than the house before it, but listed later. This step goes through empty homes
    // in list order, unlike the search for a homeless family, so the type 3 house is the one
    // filled.
    CMVOrvaneProductionBuilding* second = Home(5);
    CMVOrvaneHuman* father = Person(L"Aldo", 300, 0, shelter);
    // The lodger stands between the father and the child in the shelter's list. That he stays
    // behind shows the movers are chosen by kinship and not by their place in the list.
    CMVOrvaneHuman* lodger = Person(L"Egon", 300, 0, shelter);
    CMVOrvaneHuman* mother = Person(L"Berta", 290, 1, elsewhere);
    CMVOrvaneHuman* child = Person(L"Cato", 40, 0, shelter);
    Wed(father, mother);
    father->Children.Add(child);
    LogCapture log;
    MoveFamiliesIntoHouses(&GameGlobal.Player);
    for (CMVOrvaneHuman* v : { father, mother, child }) {
        EXPECT_EQ(house, v->Home) << v->Name;
        EXPECT_TRUE(Holds(house, v)) << v->Name;
    }
    EXPECT_EQ(45.0f, father->SatisfactionIndex[HOUSING]);
    EXPECT_EQ(45.0f, mother->SatisfactionIndex[HOUSING]);
    EXPECT_EQ(0.0f, child->SatisfactionIndex[HOUSING]);   // children gain nothing from this move
    // One family per shelter: the lodger stays, and the second house stays empty.
    ASSERT_EQ(1u, shelter->Inmates.ElementNum());
    EXPECT_EQ(lodger, shelter->Inmates[0]);
    EXPECT_EQ(0u, second->Inmates.ElementNum());
    // The wife who lived elsewhere is no inmate of two homes.
    EXPECT_FALSE(Holds(elsewhere, mother));
    // Ages are logged in years rounded up: 290 months are 24.2 years and give 25, and the child's
    // 40 months are 3.3 years and give 4.
    EXPECT_TRUE(log.Contains("Human Move form Shelter to House <Berta> (Spouse) Age:25"));
    EXPECT_TRUE(log.Contains("Human Move form Shelter to House <Cato> (Child) Age:4"));
}

TEST_F(CityPopulation, AHomelessChildIsTakenInOnlyWhereTheCallerLeavesRoom)
{
    // The family's home holds 4 of `max` (a married couple and two children of theirs).
    struct Case {
        int32_t Max;
        int32_t HomeType;
        bool Weekly;                           // the weekly pass, else the homeless-villager step
        bool TakenIn;
        // Only the homeless-villager step raises the housing index of a child taken in. The weekly
        // pass gives the same home without any gain.
        float Gain;
    } cases[] = {
        { 6, 1, false, true, 45.0f },          // two places left
        { 5, 1, false, false, 0.0f },          // one place left: not here
        { 5, 1, true, true, 0.0f },            // but the weekly pass uses the last place
        { 4, 1, true, false, 0.0f },
        { 10, 4, false, false, 0.0f },         // never into a shelter
    };
    for (size_t c = 0; c < sizeof(cases) / sizeof(cases[0]); c++) {
        const Case& k = cases[c];
        CMVOrvaneProductionBuilding* home = Home(k.HomeType, k.Max);
        CMVOrvaneHuman* man = Person(L"Aldo", 300, 0, home);
        CMVOrvaneHuman* wife = Person(L"Berta", 290, 1, home);
        Wed(man, wife);
        for (int i = 0; i < 2; i++) {
            // The children are added to the man only, so a child taken in is counted on his list
            // too, which grows from 2 to 3.
            man->Children.Add(Person(L"Cato", 60, 0, home));
        }
        Person(L"Lone", 300, 0, Home(1, 6));   // a single man with room is no foster father
        // A day other than the default, so the check below can tell that the orphan takes over the
        // foster father's week day.
        man->WeekDay = 4;
        CMVOrvaneHuman* orphan = Person(L"Ilse", 100, 1);
        if (k.Weekly) {
            UpdateWeeklyVillagers(&GameGlobal.Player);
        } else {
            HouseHomelessVillagers(&GameGlobal.Player);
        }
        EXPECT_EQ(k.TakenIn ? home : nullptr, orphan->Home) << "case " << c;
        EXPECT_EQ(k.TakenIn, Holds(home, orphan)) << "case " << c;
        EXPECT_EQ(k.TakenIn ? 3u : 2u, man->Children.ElementNum()) << "case " << c;
        if (k.TakenIn) {
            EXPECT_EQ(4, orphan->WeekDay) << "case " << c;
            // Position is the tile's corner plus half a tile: the home stands at 10 and 20, which
            // gives 10.5 and 20.5.
            EXPECT_EQ(10.5f, orphan->Position.x) << "case " << c;   // the centre of the home's tile
            EXPECT_EQ(20.5f, orphan->Position.z) << "case " << c;
        }
        EXPECT_EQ(k.Gain, orphan->SatisfactionIndex[HOUSING]) << "case " << c;
        TearDown();
        SetUp();
    }
}

TEST_F(CityPopulation, ChildrenLeftAloneInAHouseGoToAFamilyWithRoomOrBecomeHomeless)
{
    CMVOrvaneProductionBuilding* orphans = Home(1);
    CMVOrvaneProductionBuilding* family = Home(2, 4);
    CMVOrvaneHuman* dead = Person(L"Dead", 300, 0, orphans);
    // An adult with this flag no longer counts as living in the house, so the two children are
    // alone although he is still on the inmate list.
    dead->RemovalFlag = 1;
    CMVOrvaneHuman* first = Person(L"Cato", 60, 0, orphans);
    CMVOrvaneHuman* last = Person(L"Ilse", 50, 1, orphans);
    CMVOrvaneHuman* man = Person(L"Aldo", 300, 0, family);
    Wed(man, Person(L"Berta", 290, 1, family));
    TakeInChildrenLeftAlone(&GameGlobal.Player);
    // From the last inmate to the first: the home has room for one more only.
    EXPECT_EQ(family, last->Home);
    EXPECT_TRUE(Holds(family, last));
    // With four places and two inmates there were two free places for Ilse. After her only one is
    // left, which is not enough in this step, so Cato loses his home instead of filling it.
    EXPECT_EQ(nullptr, first->Home);
    EXPECT_FALSE(Holds(orphans, first));
    EXPECT_FALSE(Holds(orphans, last));
    ASSERT_EQ(1u, man->Children.ElementNum());
    EXPECT_EQ(last, man->Children[0]);
    // The dead stay listed where they were; a house with a living adult is left alone.
    EXPECT_TRUE(Holds(orphans, dead));
    EXPECT_EQ(3u, family->Inmates.ElementNum());
}

// ---- the monthly population step ----------------------------------------------------------

TEST_F(CityPopulation, AMonthAgesTheVillagersAndChangesTheirClasses)
{
    CMVOrvaneProductionBuilding* home = Home(1, 10);
    struct Case {
        int32_t Age, Class;
        // Progress runs from 0 to 100. An adult at 100 rises a class and one at 0 falls a class,
        // and both start the new class at 50. At the ends there is nowhere to go, so class 5 at
        // 120 is cut to 100 and class 2 at -3 is lifted to 0.
        float Progress;
        int32_t ParentClass;                   // -1: no parent at home
        int32_t ClassAfter;
        float ProgressAfter;
        // Coming of age adds 30 to every index, 60 to 90, and a rise in class adds 20, 60 to 80. A
        // fall in class or growing from child to young leaves them alone.
        float SiAfter;                         // every index, from 60
    } cases[] = {
        { 143, 1, 0.0f, 4, 3, 50.0f, 90.0f },  // young to adult: a Merchant's child becomes a Laborer
        { 143, 1, 0.0f, -1, 2, 50.0f, 90.0f }, // an orphan becomes a Peasant
        { 71, 0, 0.0f, -1, 1, 0.0f, 60.0f },   // child to young
        { 300, 5, 120.0f, -1, 5, 100.0f, 60.0f },
        { 300, 3, 100.0f, -1, 4, 50.0f, 80.0f },
        { 300, 2, -3.0f, -1, 2, 0.0f, 60.0f },
        { 300, 4, 0.0f, -1, 3, 50.0f, 60.0f },
        { 300, 3, 99.0f, -1, 3, 99.0f, 60.0f },
    };
    std::vector<CMVOrvaneHuman*> people;
    for (const Case& k : cases) {
        CMVOrvaneHuman* v = Person(L"Aldo", k.Age, 0, k.ParentClass >= 0 ? home : nullptr);
        v->SocialClass = k.Class;
        v->ClassProgress = k.Progress;
        for (float& si : v->SatisfactionIndex) {
            si = 60.0f;
        }
        if (k.ParentClass >= 0) {
            CMVOrvaneHuman* parent = Person(L"Parent", 400, 1, home);
            parent->SocialClass = k.ParentClass;
            // The child's later class is found through this link and the shared home. The parent's
            // class 4 gives the child 3, one below.
            parent->Children.Add(v);
            Wed(parent, Person(L"Father", 400, 0, home));   // no single woman: nobody marries
        }
        people.push_back(v);
    }
    CMVOrvaneHuman* worker = Person(L"Smith", 300, 0);
    worker->Profession = 11;
    // The month count belongs to the profession held. The case gives him no workplace, and the
    // count still goes up by one.
    worker->ProfessionMonths[11] = 200;
    // One month short of 168, or 14 years, the age at which a youth may leave home. Class and
    // progress are set so that no class change mixes into this case.
    CMVOrvaneHuman* comingOfAge = Person(L"Youth", 167, 0);
    comingOfAge->SocialClass = 3;
    comingOfAge->ClassProgress = 50.0f;
    LogCapture log;
    UpdateMonthlyPopulation(&GameGlobal.Player);
    for (size_t c = 0; c < people.size(); c++) {
        EXPECT_EQ(cases[c].Age + 1, people[c]->Age) << "case " << c;
        EXPECT_EQ(cases[c].ClassAfter, people[c]->SocialClass) << "case " << c;
        EXPECT_EQ(cases[c].ProgressAfter, people[c]->ClassProgress) << "case " << c;
        EXPECT_EQ(cases[c].SiAfter, people[c]->SatisfactionIndex[HEALTH]) << "case " << c;
        EXPECT_EQ(cases[c].SiAfter, people[c]->SatisfactionIndex[HOUSING]) << "case " << c;
    }
    EXPECT_EQ(201, worker->ProfessionMonths[11]);
    // Came of age this month and, as the first of the month's one, left at once.
    EXPECT_EQ(0, comingOfAge->MoveOutPending);
    EXPECT_EQ(1, GameGlobal.Player.LeftHomeThisMonth);
    EXPECT_EQ(1, GameGlobal.Player.RehouseRequested);
    EXPECT_TRUE(log.Contains("Human Grow Up Young >> Adult Class:3 (Date:0, 0)"));
    EXPECT_TRUE(log.Contains("Human Grow Up Child >> Young (Date:0, 0)"));
    // Two rows come of age in this month, both at 144 months, so it does not matter which of the
    // two entries is found first.
    const AnnualLogEntry* adult = LogEntryWithKey(L"LOG_BecomeAnAdult");
    ASSERT_NE(nullptr, adult);
    EXPECT_EQ(9, adult->Sort);
    EXPECT_EQ(12, adult->N3);                  // 144 months, in whole years rounded up
}

TEST_F(CityPopulation, AMarriedWomanConceivesByHerChanceAndHerFamilysSize)
{
    struct Case {
        int32_t HistoryYear;
        int32_t Pregnancy;                     // days before the month, negative: since the last birth
        int32_t HouseType;
        int32_t Children;                      // on her husband
        // Draws stand in the order they are taken: in a tent one to go on at all, then the chance,
        // then the days added to 259, then one against the size of the family. A failed draw ends
        // the list, so { 2 } against a chance of 1 takes nothing more.
        std::vector<int> Draws;
        // A conception sets the countdown to 259 plus the days drawn, so 16 gives 275. Where none
        // comes about the old value must be left untouched.
        int32_t PregnancyAfter;
    } cases[] = {
        { 0, -100, 1, 0, {}, -100 },                        // -100 is not below -110: no chance, no draw
        { 0, -111, 1, 0, { 1, 3, 50 }, 262 },               // chance 1: a draw of 1 conceives (259 + 3)
        { 0, -111, 1, 0, { 2 }, -111 },
        { 40, -1600, 1, 0, { 49, 16, 0 }, 275 },            // f = 3: -1600 < -1500, chance 49
        { 40, -1600, 1, 0, { 50 }, -1600 },
        { 0, -600, 0, 0, { 74 }, -600 },                    // a tent goes on only from 75
        { 0, -600, 0, 0, { 75, 0, 0, 70 }, 259 },
        { 0, -600, 4, 0, {}, -600 },                        // never in a shelter
        { 25, -600, 1, 2, { 0, 0, 59 }, -600 },             // two children: undone below 60
        { 25, -600, 1, 2, { 0, 0, 60 }, 259 },
        { 35, 100, 1, 4, { 19 }, 100 },                     // an earlier pregnancy stays as it was
    };
    for (size_t c = 0; c < sizeof(cases) / sizeof(cases[0]); c++) {
        const Case& k = cases[c];
        GameGlobal.GameCalendar.HistoryYear = k.HistoryYear;
        CMVOrvaneProductionBuilding* home = Home(k.HouseType, 10);
        CMVOrvaneHuman* man = Person(L"Aldo", 300, 0, home);
        CMVOrvaneHuman* woman = Person(L"Berta", 300, 1, home);
        Wed(man, woman);
        for (int32_t i = 0; i < k.Children; i++) {
            man->Children.Add(Person(L"Cato", 20, 0, home));
        }
        woman->BirthCountdown = k.Pregnancy;
        Draws.assign(k.Draws.begin(), k.Draws.end());
        if (k.HistoryYear > 20) {
            Draws.push_back(50);                // after the ageing: the leaving quota's draw of later years
        }
        UpdateMonthlyPopulation(&GameGlobal.Player);
        EXPECT_EQ(k.PregnancyAfter, woman->BirthCountdown) << "case " << c;
        TearDown();
        SetUp();
    }
}

TEST_F(CityPopulation, ManyChildrenBlockConceptionsInHalfTheMonths)
{
    // The draw is tried on both sides of the limit: 49 blocks the month, 50 lets it go on.
    for (int blockDraw : { 49, 50 }) {
        CMVOrvaneProductionBuilding* home = Home(1, 10);
        CMVOrvaneHuman* man = Person(L"Aldo", 300, 0, home);
        CMVOrvaneHuman* woman = Person(L"Berta", 300, 1, home);
        Wed(man, woman);
        woman->BirthCountdown = -600;
        GameGlobal.Player.ChildCount = 61;     // above the first year's limit of 60
        Draws = { blockDraw };
        if (blockDraw == 50) {
            // Only the month that goes on takes these: 0 passes the chance, 0 adds no days to 259,
            // and 90 passes the family size draw. After 49 the script is at its end, so the step
            // must stop there.
            Draws.insert(Draws.end(), { 0, 0, 90 });
        }
        UpdateMonthlyPopulation(&GameGlobal.Player);
        EXPECT_EQ(blockDraw == 49 ? -600 : 259, woman->BirthCountdown) << blockDraw;
        TearDown();
        SetUp();
    }
}

TEST_F(CityPopulation, YouthsWhoCameOfAgeLeaveTheirParentsHomeByTheMonthsQuota)
{
    CMVOrvaneProductionBuilding* home = Home(1, 10);
    CMVOrvaneHuman* father = Person(L"Aldo", 400, 0, home);
    CMVOrvaneHuman* a = Person(L"Cato", 200, 0, home);
    CMVOrvaneHuman* b = Person(L"Dora", 200, 1, home);
    CMVOrvaneHuman* old = Person(L"Egon", 300, 0, home);
    for (CMVOrvaneHuman* v : { a, b, old }) {
        // The flag says that the villager is waiting to leave. It is cleared on leaving and stays
        // set for one the quota held back, who can then go in a later month.
        v->MoveOutPending = 1;
        father->Children.Add(v);
    }
    // Year 0: one may leave; the one over 264 months draws an extra leave below 20.
    Draws = { 19 };
    UpdateMonthlyPopulation(&GameGlobal.Player);
    EXPECT_EQ(nullptr, a->Home);
    EXPECT_FALSE(Holds(home, a));
    EXPECT_EQ(0, a->MoveOutPending);
    EXPECT_EQ(home, b->Home);
    EXPECT_EQ(1, b->MoveOutPending);
    EXPECT_EQ(nullptr, old->Home);
    // The quota let Cato go, and Egon went on top of it because 19 is below 20. Both are counted,
    // and Dora at 201 months is too young for the extra draw.
    EXPECT_EQ(2, GameGlobal.Player.LeftHomeThisMonth);
    // Those who leave also drop off the father's list of children, so he no longer counts them as
    // his family when he moves.
    ASSERT_EQ(1u, father->Children.ElementNum());
    EXPECT_EQ(b, father->Children[0]);
}

TEST_F(CityPopulation, FoundingFamiliesComeInTheirMonthsToTheFirstBuilding)
{
    struct Case {
        int32_t HistoryYear, Month;
        bool Building;
        bool Comes;
    } cases[] = {
        { 0, 7, true, true }, { 1, 3, true, true }, { 1, 5, true, true }, { 2, 2, true, true }, { 2, 6, true, true },
        { 3, 3, true, true }, { 0, 6, true, false }, { 3, 4, true, false }, { 0, 7, false, false },
    };
    for (size_t c = 0; c < sizeof(cases) / sizeof(cases[0]); c++) {
        const Case& k = cases[c];
        GameGlobal.GameCalendar.HistoryYear = k.HistoryYear;
        GameGlobal.GameCalendar.Month = k.Month;
        if (k.Building) {
            // The newcomers arrive at a building, which need not be a home. The last row has the
            // right month but no building, and then nobody comes and no draw is taken.
            Building(13);
        }
        Draws.clear();
        if (k.HistoryYear > 20) {
            Draws.push_back(50);
        }
        if (k.Comes) {
            Draws.insert(Draws.end(), { 50, 20, 3 });   // his age 266; a = 32, b = 4
        }
        UpdateMonthlyPopulation(&GameGlobal.Player);
        CContainer<CMVOrvaneHuman>& humans = GameGlobal.Villagers.Humans;
        // This has to be a fatal check, because the lines below index the list and would read past
        // its end if the couple had not come.
        ASSERT_EQ(k.Comes ? 2u : 0u, humans.ElementNum()) << "case " << c;
        if (k.Comes) {
            CMVOrvaneHuman* man = humans[0];
            CMVOrvaneHuman* woman = humans[1];
            EXPECT_EQ(0, man->Gender) << "case " << c;
            EXPECT_EQ(1, woman->Gender) << "case " << c;
            // Aged by nothing more this month: they came after the ageing.
            EXPECT_EQ(266, man->Age) << "case " << c;
            // The second and third draws, 20 and 3, become 32 and 4, and both are taken off his
            // 266 months, which leaves her at 230.
            EXPECT_EQ(266 - 32 - 4, woman->Age) << "case " << c;
            EXPECT_EQ(woman, man->Spouse) << "case " << c;
            EXPECT_EQ(man, woman->Spouse) << "case " << c;
            EXPECT_EQ(man->SocialClass, woman->SocialClass) << "case " << c;
            EXPECT_EQ(woman->WeekDay, man->WeekDay) << "case " << c;
            EXPECT_EQ(4.5f, man->Position.x) << "case " << c;   // the first building's tile
            const AnnualLogEntry* incomer = LogEntryWithKey(L"NOTE_Incomer");
            ASSERT_NE(nullptr, incomer) << "case " << c;
            EXPECT_EQ(4, incomer->Sort) << "case " << c;
        }
        TearDown();
        SetUp();
    }
}

TEST_F(CityPopulation, NaturalImmigrationRaisesTheChanceUntilAFamilyComes)
{
    // Two happy adults keep the city attractive (the immigration index above 75).
    struct Case {
        int32_t Month;
        int32_t Percent;
        // The first draw is compared with the percentage: 30 is not below 30 and fails, 29
        // succeeds. Only a family that comes takes the two age draws after it. Months outside the
        // window take no draw but still raise the chance by 5.
        std::vector<int> Draws;
        int32_t PercentAfter;
        uint32_t Newcomers;
    } cases[] = {
        { 1, 30, { 30 }, 35, 0 },                          // a failed month: + 5 x A x B
        { 1, 30, { 29, 10, 5 }, 10, 2 },                   // a family: the chance falls to 10 x A x B
        { 0, 30, {}, 35, 0 },                              // outside the window (A = 1: months 1 to 3)
        { 5, 30, {}, 35, 0 },
    };
    for (size_t c = 0; c < sizeof(cases) / sizeof(cases[0]); c++) {
        const Case& k = cases[c];
        GameGlobal.GameCalendar.Month = k.Month;
        // One day past the limit of 240 up to which a city counts as too young for this kind of
        // immigration.
        GameGlobal.GameCalendar.DaysSinceStart = 241;
        GameGlobal.GameCalendar.HistoryYear = 5;     // no founding family
        GameGlobal.Player.Rules.ImmigrantFamilyPercent = k.Percent;
        Building(13);
        for (int i = 0; i < 2; i++) {
            CMVOrvaneHuman* v = Person(L"Aldo", 300, 0);
            for (float& index : v->SatisfactionIndex) {
                index = 80.0f;                 // content, and drawn to the town
            }
        }
        // Has to run after the indexes are set, so that the averages it counts contain the 80s and
        // not the values of new villagers.
        UpdateClassNeedsStatistics(&GameGlobal.Player);   // as each new day counts them
        Draws.assign(k.Draws.begin(), k.Draws.end());
        LogCapture log;
        UpdateMonthlyPopulation(&GameGlobal.Player);
        EXPECT_EQ(k.PercentAfter, GameGlobal.Player.Rules.ImmigrantFamilyPercent) << "case " << c;
        EXPECT_EQ(2u + k.Newcomers, GameGlobal.Villagers.Humans.ElementNum()) << "case " << c;
        if (k.Newcomers) {
            // Newcomers are added at the end, the man before the woman, so they follow the two
            // villagers of the case at 2 and 3.
            CMVOrvaneHuman* man = GameGlobal.Villagers.Humans[2];
            EXPECT_EQ(214, man->Age) << "case " << c;
            EXPECT_EQ(214 - 6, GameGlobal.Villagers.Humans[3]->Age) << "case " << c;
            // The percentage in the line is the one after the arrival, already lowered to 10,
            // followed by the factors A and B, which are both 1 here.
            EXPECT_TRUE(log.Contains("Imigration(Natural): PeopleNo:2 Y:0 M:1 ImmigrantFamilyPercent:10 (1.00)(1.00)"))
                << "case " << c;
        }
        TearDown();
        SetUp();
    }
}

TEST_F(CityPopulation, AYoungCityGetsNoNaturalOrSpringImmigration)
{
    Building(13);
    // Month 2 lies in the window for families and is also the spring month, so the number of days
    // is the only thing that holds both back. With no draws scripted, the step must stop before it
    // takes one.
    GameGlobal.GameCalendar.Month = 2;
    GameGlobal.GameCalendar.HistoryYear = 5;
    GameGlobal.GameCalendar.DaysSinceStart = 240;
    CMVOrvaneHuman* v = Person(L"Aldo", 300, 0);
    for (float& index : v->SatisfactionIndex) {
        index = 100.0f;
    }
    UpdateClassNeedsStatistics(&GameGlobal.Player);
    UpdateMonthlyPopulation(&GameGlobal.Player);
    EXPECT_EQ(1u, GameGlobal.Villagers.Humans.ElementNum());
    // A day later the lonely man gets a woman in spring.
    GameGlobal.GameCalendar.DaysSinceStart = 241;
    GameGlobal.GameCalendar.Month = 2;
    // The first draw turns the family down, so the second goes to the single woman. Both kinds of
    // immigration are tried in the same month, in this order.
    Draws = { 99, 6 };                          // no family (99 is not below 30); she is 186 months old
    LogCapture log;
    // This is a second month in the same city, not a fresh one, so the man and the rules are as
    // the first step left them.
    UpdateMonthlyPopulation(&GameGlobal.Player);
    ASSERT_EQ(2u, GameGlobal.Villagers.Humans.ElementNum());
    EXPECT_EQ(1, GameGlobal.Villagers.Humans[1]->Gender);
    EXPECT_TRUE(log.Contains("Imigration(spring): Y:0 M:2"));
    // She married him the same month, and moved in nowhere (neither has a home).
    EXPECT_EQ(GameGlobal.Villagers.Humans[1], v->Spouse);
}

TEST_F(CityPopulation, SingleAdultsMarryUnlessTheyAreChildrenOfTheirHousemates)
{
    CMVOrvaneHuman* man = Person(L"Aldo", 300, 0, Home(1));
    CMVOrvaneHuman* woman = Person(L"Berta", 264, 1, Home(2));
    man->SocialClass = 3;
    woman->SocialClass = 4;
    // At a progress of 0 both would fall a class during the ageing, before the wedding, and the
    // classes compared below would no longer be 3 and 4.
    man->ClassProgress = woman->ClassProgress = 50.0f;
    woman->WeekDay = 2;
    man->WeekDay = 5;
    // Two grown children of one family, still at their parents' home.
    CMVOrvaneProductionBuilding* parents = Home(1, 10);
    CMVOrvaneHuman* father = Person(L"Odo", 500, 0, parents);
    // The parents are married to each other, so neither of them is free for Aldo, Berta or their
    // own grown children.
    Wed(father, Person(L"Olga", 500, 1, parents));
    CMVOrvaneHuman* son = Person(L"Cato", 200, 0, parents);
    CMVOrvaneHuman* daughter = Person(L"Dora", 200, 1, parents);
    father->Children.Add(son);
    father->Children.Add(daughter);
    LogCapture log;
    UpdateMonthlyPopulation(&GameGlobal.Player);
    EXPECT_EQ(woman, man->Spouse);
    EXPECT_EQ(nullptr, son->Spouse);
    EXPECT_EQ(nullptr, daughter->Spouse);
    // The couple ends up with one class, the higher of the two, and with the man's week day.
    EXPECT_EQ(4, man->SocialClass);
    EXPECT_EQ(5, woman->WeekDay);
    // She moves into his home.
    EXPECT_EQ(man->Home, woman->Home);
    EXPECT_TRUE(Holds(man->Home, woman));
    // Moving in with a spouse counts as getting a house, and the one who moves gains the same 45
    // as in the housing steps.
    EXPECT_EQ(45.0f, woman->SatisfactionIndex[HOUSING]);
    const AnnualLogEntry* wedding = LogEntryWithKey(L"LOG_JustMarried");
    ASSERT_NE(nullptr, wedding);
    EXPECT_EQ(10, wedding->Sort);
    // Both ages are packed into one number, his in the low part and hers times 4096, here 1085741.
    // His age can be read back because it stays below 4096.
    EXPECT_EQ(301 + 265 * 4096, wedding->N3);  // both a month older than before the step
    EXPECT_TRUE(log.Contains("Married: Year:0 Month:0 (Aldo)(Berta)"));
}

TEST_F(CityPopulation, HousematesWhoMarryBothStayInTheirHome)
{
    CMVOrvaneProductionBuilding* home = Home(1);
    CMVOrvaneHuman* man = Person(L"Aldo", 300, 0, home);
    CMVOrvaneHuman* woman = Person(L"Berta", 280, 1, home);
    // Without this both would start at the lower end of their class; 50 keeps class changes out of
    // the case.
    man->ClassProgress = woman->ClassProgress = 50.0f;
    UpdateMonthlyPopulation(&GameGlobal.Player);
    EXPECT_EQ(woman, man->Spouse);
    // If the move ran although both already live here, she could be listed twice or be taken out,
    // so the count matters as much as Holds does. They may marry because neither is a child of
    // anyone in the house.
    EXPECT_EQ(2u, home->Inmates.ElementNum());
    EXPECT_TRUE(Holds(home, woman));
    EXPECT_EQ(home, woman->Home);
}

// ---- the weekly villager pass ---------------------------------------------------------------

TEST_F(CityPopulation, TheWeekMovesAnAdultsIndexesByTheBonusesRoundedUp)
{
    CMVOrvaneHuman* adult = Person(L"Aldo", 300, 0, Home(1));
    adult->Profession = -1;
    CMVOrvaneHuman* child = Person(L"Cato", 100, 0, adult->Home);
    for (CMVOrvaneHuman* v : { adult, child }) {
        for (float& si : v->SatisfactionIndex) {
            si = 50.0f;
        }
    }
    // The first pass runs before any bonus is added and shows that the rounding up does not lift
    // an index by itself. Without it a constant step of 0.001 would go unnoticed in the checks
    // further down.
    UpdateWeeklyVillagers(&GameGlobal.Player);
    for (int i = 0; i < 10; i++) {
        EXPECT_EQ(50.0f, adult->SatisfactionIndex[i]) << i;   // every bonus 0: nothing moves
    }
    GlobalBonusManager* bonuses = &GameGlobal.Player.GlobalBonuses;
    // The happiness bonus goes into every index and is too small to survive ordinary rounding to
    // three places. 50.0004 becomes 50.001, health with its own 1 becomes 51.001, and taxes at 50
    // - 2 + 0.0004 become 48.001.
    AddGlobalBonusVal(bonuses, L"HAPPINESS_SI", 0.0004f);
    AddGlobalBonusVal(bonuses, L"HEALTH_SI", 1.0f);
    AddGlobalBonusVal(bonuses, L"TAXES_1_SI", -2.0f);         // the Peasants'
    // Belongs to another class than the adult's. If it were applied to him, his tax index would
    // rise instead of falling.
    AddGlobalBonusVal(bonuses, L"TAXES_2_SI", 7.0f);
    RecalculateGlobalBonuses(bonuses);
    UpdateWeeklyVillagers(&GameGlobal.Player);
    EXPECT_FLOAT_EQ(51.001f, adult->SatisfactionIndex[HEALTH]);
    EXPECT_FLOAT_EQ(50.001f, adult->SatisfactionIndex[SAFETY]);
    EXPECT_FLOAT_EQ(50.001f, adult->SatisfactionIndex[HOUSING]);
    EXPECT_FLOAT_EQ(48.001f, adult->SatisfactionIndex[TAXES]);
    EXPECT_EQ(50.0f, child->SatisfactionIndex[HEALTH]);       // children keep theirs
}

TEST_F(CityPopulation, TheWeekMovesAnAdultsClassProgressTowardsItsProfessionsClass)
{
    struct Case {
        int32_t Class;
        int32_t Profession;                    // 25 Jeweler (Merchant), 11 Smith (Laborer), 0 Worker (Peasant), 17 Tailor
        // Education multiplies the gain in steps: 51 still gives 1, 52 gives 1.25, 110 gives 1.5
        // and 205 gives 3. The rows with a loss have none, so they show the plain -0.5.
        int32_t Education;
        float Gain;
    } cases[] = {
        { 4, 25, 0, 0.3f },                    // a Merchant in a Merchant's trade
        { 2, 25, 110, 0.75f },                 // 1.0 x 0.5 x 1.5
        { 3, 25, 110, 1.125f },                // 1.5 x 0.5 x 1.5
        { 2, 11, 205, 1.5f },                  // 1.0 x 0.5 x 3
        { 2, 11, 51, 0.5f },
        { 2, 11, 52, 0.625f },
        { 4, 0, 0, -0.5f },                    // a Merchant as a Worker
        { 2, 17, 0, -0.5f },                   // the tailors' group is no class: the progress falls
    };
    std::vector<CMVOrvaneHuman*> people;
    for (const Case& k : cases) {
        // Each villager gets a home of his own, so the housing part of the weekly pass has nothing
        // to do here.
        CMVOrvaneHuman* v = Person(L"Aldo", 300, 0, Home(1));
        v->SocialClass = k.Class;
        v->Profession = k.Profession;
        v->EducationCount = k.Education;
        // Far enough from 0 and 100 that neither the largest gain of 1.5 nor the loss of 0.5
        // reaches an end of the range.
        v->ClassProgress = 40.0f;
        people.push_back(v);
    }
    LogCapture log;
    UpdateWeeklyVillagers(&GameGlobal.Player);
    for (size_t c = 0; c < people.size(); c++) {
        EXPECT_FLOAT_EQ(40.0f + cases[c].Gain, people[c]->ClassProgress) << "case " << c;
    }
    // A trade whose group cannot be found among the classes is logged as a wrong link, and the
    // pass carries on and counts it as a loss.
    EXPECT_TRUE(log.Contains("Error! GetFieldId(Wrong Base Link):<SocialClasses> 1 (Tailor)"));
}

TEST_F(CityPopulation, TheWeekHousesHomelessMenAndWomenWithTheirFamilies)
{
    // Listed before the house but used only after it. The man comes first among the villagers and
    // fills the house with his son, so the woman finds no empty one and goes to the shelter.
    CMVOrvaneProductionBuilding* shelter = Home(4, 4);
    CMVOrvaneProductionBuilding* house = Home(3);
    CMVOrvaneHuman* man = Person(L"Aldo", 300, 0);
    CMVOrvaneHuman* son = Person(L"Cato", 80, 0);
    man->Children.Add(son);
    CMVOrvaneHuman* woman = Person(L"Berta", 300, 1);
    LogCapture log;
    UpdateWeeklyVillagers(&GameGlobal.Player);
    EXPECT_EQ(house, man->Home);
    EXPECT_EQ(house, son->Home);
    EXPECT_EQ(45.0f, man->SatisfactionIndex[HOUSING]);
    // Here only the man gains. The homeless-villager step, in contrast, gives the children the
    // same gain as their father.
    EXPECT_EQ(0.0f, son->SatisfactionIndex[HOUSING]);
    EXPECT_EQ(shelter, woman->Home);
    // A place in a shelter is worth 25, less than the 45 of a house.
    EXPECT_EQ(25.0f, woman->SatisfactionIndex[HOUSING]);
    EXPECT_TRUE(log.Contains("Shelter inmate D:+1 Current:0 Max:4"));
}

// ---- a removal and the population steps ---------------------------------------------------

TEST_F(CityPopulation, AWidowRemarriesTheMonthAfterHerHusbandDied)
{
    // Must come before HumanLife is used below; the fixture does not install these services
    // itself.
    InstallHumanLifeServices();
    CMVOrvaneProductionBuilding* home = Home(1);
    CMVOrvaneProductionBuilding* workshop = Building(19);
    CMVOrvaneHuman* husband = Person(L"Aldo", 300, 0, home);
    CMVOrvaneHuman* widow = Person(L"Berta", 290, 1, home);
    Wed(husband, widow);
    workshop->Workers.Add(husband);
    // Work is linked on both sides like a home, in the workshop's list and in the villager, so the
    // removal has a place to clear in the workshop too.
    husband->WorkBuilding = workshop;
    CMVOrvaneHuman* suitor = Person(L"Egon", 320, 0);
    // The removal undoes the marriage, the home and the work at once, but the villager object
    // stays in the list, which is why his age can still be read after the monthly step.
    HumanLife.DiedOrLeave(husband);
    EXPECT_EQ(nullptr, widow->Spouse);
    EXPECT_FALSE(Holds(home, husband));
    EXPECT_EQ(0u, workshop->Workers.ElementNum());
    // The widow's spouse pointer is already empty, so she counts as single again in the very next
    // monthly step and needs no waiting time.
    UpdateMonthlyPopulation(&GameGlobal.Player);
    EXPECT_EQ(300, husband->Age);              // the dead no longer age
    EXPECT_EQ(suitor, widow->Spouse);
    EXPECT_EQ(home, suitor->Home);             // he moves into her home
    EXPECT_TRUE(Holds(home, suitor));
    EXPECT_EQ(2u, home->Inmates.ElementNum());
    // The removal is counted in a global that the fixture does not reset, so the case puts it back
    // itself for those that follow.
    HumanLife.WeeklyRemovals = 0;
}
