// The game's side of a farm's removal: the buildings and pens near it give back the links
// they hold to it (a yield link first takes back its bonus) and their types are noted for
// the bonus recompute; links to other farms stay.
#include <gtest/gtest.h>
#include "QDL2_CarriageServices.h"
#include "QDL2_FarmServices.h"
#include "QDL2_GameGlobal.h"
#include "QDL2_PendingServices.h"
#include "Morvane_OrvaneAnimalPen.h"
#include "Morvane_OrvaneFarm.h"
#include "Morvane_OrvaneProductionBuilding.h"
#include "QE_Assembly.h"
#include "QE_BaseTable.h"
#include "EngineRootEnvironment.h"

#include <vector>

namespace {

// Checks what releasing one farm does to the buildings and pens linked to it. The fixture loads
// the base tables, installs the farm and carriage services and points the farm services at its own
// assembly. The test builds two farms and a table of link holders, releases the first farm, then
// compares each holder's bonus, its link count and the noted types. Holders and noted types live
// in the global game state, so the fixture empties those lists around each test.
class FarmServicesTest : public FreshEngineRootTest {
protected:
    void SetUp() override
    {
        FreshEngineRootTest::SetUp();
        LoadBaseList(L"Data\\Base\\Base.mvdb");
        InstallFarmServices();
        InstallCarriageServices();
        FarmServicesTable.BaseField = &Base;
        // The final check counts the entries of this list, so it has to start empty.
        GameGlobal.BonusRecomputeTypes.DeleteAllPointers();
    }
    void TearDown() override
    {
        ReleaseGameFarms();
        ReleaseCarriages();
        GameGlobal.Buildings.DeleteAllPointers();
        GameGlobal.AnimalPens.DeleteAllPointers();
        GameGlobal.BonusRecomputeTypes.DeleteAllPointers();
        // The table outlives the fixture, so its pointer to the member assembly is cleared before
        // that assembly is released.
        FarmServicesTable.BaseField = nullptr;
        Base.Release();
        ReleaseBase();
        FreshEngineRootTest::TearDown();
    }
    // Linear search by value; the list holds pointers to the type numbers, hence the dereference.
    bool Noted(int32_t type) const
    {
        const CContainer<int32_t>& list = GameGlobal.BonusRecomputeTypes;
        for (uint32_t i = 0; i < list.ElementNum(); i++) {
            if (*list[i] == type) {
                return true;
            }
        }
        return false;
    }
    QE_Assembly Base;
};

} // namespace

TEST_F(FarmServicesTest, ARemovedFarmsNeighboursGiveBackTheirLinksToIt)
{
    CMVOrvaneFarm* removed = AddCityFarm(&GameGlobal.FarmFields, qeFloat3(10.0f, 0.0f, 10.0f), 4, 4, 1);
    CMVOrvaneFarm* kept = AddCityFarm(&GameGlobal.FarmFields, qeFloat3(40.0f, 0.0f, 10.0f), 4, 4, 1);
    ASSERT_NE(nullptr, removed);
    ASSERT_NE(nullptr, kept);
    // One row is one holder with one link. A bonus changes only for kind 3 on the removed farm:
    // 0.5 - 0.25 leaves 0.25, while 0.1 - 0.25 would be negative and stops at 0.
    struct Case {
        const char* What;
        bool        Pen;
        bool        ToRemoved;                 // the link names the removed farm
        int32_t     Kind;
        float       Value;
        float       BonusBefore;
        float       BonusAfter;
    } cases[] = {
        { "a building's yield link", false, true, 3, 0.25f, 0.5f, 0.25f },
        { "a building's yield link past its bonus", false, true, 3, 0.25f, 0.1f, 0.0f },
        { "a building's other link", false, true, 1, 0.25f, 0.5f, 0.5f },
        { "a building's link to another farm", false, false, 3, 0.25f, 0.5f, 0.5f },
        { "a pen's yield link", true, true, 3, 0.2f, 0.3f, 0.1f },
        { "a pen's link to another farm", true, false, 3, 0.2f, 0.3f, 0.3f },
    };
    // Kept in the order of the cases, so the same index finds a holder's expectations after the
    // release; the game's lists own the objects.
    std::vector<QEActor*> holders;
    for (size_t i = 0; i < sizeof(cases) / sizeof(cases[0]); i++) {
        const Case& c = cases[i];
        CMVOrvaneFarm* farm = c.ToRemoved ? removed : kept;
        if (c.Pen) {
            CMVOrvaneAnimalPen* p = GameGlobal.AnimalPens.Add(new CMVOrvaneAnimalPen);
            p->YieldBonus = c.BonusBefore;
            FieldEffectLink* link = p->FarmLinks.AddNew();
            link->Other = farm;
            link->EffectKind = c.Kind;
            link->Value = c.Value;
            holders.push_back(p);
        } else {
            CMVOrvaneProductionBuilding* b = GameGlobal.Buildings.Add(new CMVOrvaneProductionBuilding);
            // A different type per row (20 to 23) lets a noted type be traced to a single
            // building.
            b->BuildingType = 20 + (int32_t)i;
            b->NeighbourBonus = c.BonusBefore;
            BuildingLink* link = b->FarmLinks.AddNew();
            link->Other = farm;
            link->BonusKind = c.Kind;
            link->Value = c.Value;
            holders.push_back(b);
        }
    }
    // From here on the removed farm must not be dereferenced.
    ReleaseCityFarm(removed);
    for (size_t i = 0; i < holders.size(); i++) {
        const Case& c = cases[i];
        if (c.Pen) {
            const CMVOrvaneAnimalPen* p = static_cast<CMVOrvaneAnimalPen*>(holders[i]);
            EXPECT_NEAR(c.BonusAfter, p->YieldBonus, 1e-6f) << c.What;
            EXPECT_EQ(c.ToRemoved ? 0u : 1u, p->FarmLinks.ElementNum()) << c.What;
        } else {
            const CMVOrvaneProductionBuilding* b = static_cast<CMVOrvaneProductionBuilding*>(holders[i]);
            EXPECT_NEAR(c.BonusAfter, b->NeighbourBonus, 1e-6f) << c.What;
            EXPECT_EQ(c.ToRemoved ? 0u : 1u, b->FarmLinks.ElementNum()) << c.What;
            // The kind 1 link expects its type noted as well, although its bonus stays at 0.5.
            EXPECT_EQ(c.ToRemoved, Noted(b->BuildingType)) << c.What;
        }
    }
    EXPECT_TRUE(Noted(1002)) << "the pens' bonuses are recomputed";
    // Three building rows name the removed farm, so with the pens' entry the total is 4.
    uint32_t types = 1;                        // the pens share one entry
    for (const Case& c : cases) {
        types += (!c.Pen && c.ToRemoved) ? 1u : 0u;
    }
    EXPECT_EQ(types, GameGlobal.BonusRecomputeTypes.ElementNum()) << "each type is noted once";
}
