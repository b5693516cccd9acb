// The automatic profession balancing over a small city of headcounts: the reserve for the
// waiting work, freeing villagers down to it, one assignment per frame, and the trade of a
// villager between two professions of one group.
#include "QDL2_ProfessionBalance.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Professions 0..n-1 with headcounts, wanted counts, workplace values and groups; the calls
// the policy makes are written down in order.
class FakeCity : public ProfessionBalanceOps {
public:
    std::vector<int32_t> H, Wanted, Value, Group;
    std::vector<bool>    HasWorkplace;
    int32_t              Sites = 0, Marks = 0;
    bool                 ReleaseFails = false;
    std::vector<std::string> Calls;

    explicit FakeCity(int32_t n) : H(n), Wanted(n), Value(n), Group(n), HasWorkplace(n, true) {}

    int32_t ProfessionCount() override { return (int32_t)H.size(); }
    int32_t QuotaCount() override { return (int32_t)H.size(); }
    int32_t Headcount(int32_t w) override { return H[w]; }
    int32_t WaitingSites() override { return Sites; }
    int32_t WaitingMarks() override { return Marks; }
    bool    IsAnyProfessionShort() override
    {
        for (size_t w = 1; w < H.size(); w++) {
            if (H[w] < Wanted[w]) {
                return true;
            }
        }
        return false;
    }
    bool    HasOpenPlaces(int32_t w) override { return H[w] < Wanted[w]; }
    int32_t OpenPlaces(int32_t w) override { return Wanted[w] - H[w]; }
    bool    AssignProfession(int32_t w) override
    {
        Calls.push_back("assign " + std::to_string(w));
        if (H[0] < 1) {
            return false;
        }
        H[0]--;
        H[w]++;
        return true;
    }
    bool ReleaseProfession(int32_t w) override
    {
        Calls.push_back("release " + std::to_string(w));
        if (ReleaseFails || H[w] < 1) {
            return false;
        }
        H[w]--;
        H[0]++;
        return true;
    }
    bool FirstWorkplaceValues(int32_t w, int32_t* value, int32_t* second) override
    {
        *value = Value[w];
        *second = 0;
        return HasWorkplace[w];
    }
    bool CompareProductionValue(int32_t taker, int32_t giver) override { return Value[taker] > Value[giver]; }
    bool SameGroup(int32_t a, int32_t b) override { return Group[a] == Group[b]; }
    void DistributeWorkers() override { Calls.push_back("distribute"); }
};

TEST(ProfessionBalance, TheReserveFollowsTheWaitingWorkWithItsTwoCaps)
{
    struct Case {
        int32_t Marks, Sites;
        bool    Short;
        int32_t Reserve;
    };
    const Case cases[] = {
        { 0, 0, false, -1 },                   // nothing waits, nobody short: the step ends
        { 0, 0, true, 0 },
        { 12, 1, false, 1 },                   // ceil(2.4) + 1 = 4 units
        { 60, 40, false, 5 },                  // 10 + 15 units
        { 1, 0, false, 1 },                    // ceil(0.2) = 1 unit
        { 25, 0, true, 1 },                    // 5 units
        { 26, 0, true, 2 },                    // 6 units
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.Reserve, ProfessionReserve(c.Marks, c.Sites, c.Short)) << c.Marks << " " << c.Sites;
    }
}

TEST(ProfessionBalance, NothingWaitingAndNobodyShortDoesNothing)
{
    FakeCity city(3);
    city.H = { 3, 2, 2 };
    city.Wanted = { 0, 2, 2 };
    BalanceProfessions(&city);
    EXPECT_TRUE(city.Calls.empty());
}

// Reserve 2, nobody free: profession 1 keeps one of its two (it produces something), and
// profession 2 (nothing of value at its workplace) is drained; no assignment follows since
// the surplus was 0 before the freeing.
TEST(ProfessionBalance, FreeingKeepsOneOfAProfessionThatProducesAndAssignsNothingAfter)
{
    FakeCity city(3);
    city.H = { 0, 2, 1 };
    city.Wanted = { 0, 2, 1 };
    city.Value = { 0, 50, 0 };
    city.Marks = 30;                           // 6 units: reserve 2
    BalanceProfessions(&city);
    EXPECT_EQ((std::vector<std::string>{ "release 1", "release 2" }), city.Calls);
    EXPECT_EQ((std::vector<int32_t>{ 2, 1, 0 }), city.H);
}

// When every profession produces and keeps its one, the fallback frees the cheapest ones.
TEST(ProfessionBalance, TheFallbackFreesTheProfessionsOfLeastValue)
{
    FakeCity city(4);
    city.H = { 0, 1, 1, 1 };
    city.Wanted = { 0, 1, 1, 1 };
    city.Value = { 0, 90, 10, 40 };
    city.Marks = 30;                           // reserve 2
    BalanceProfessions(&city);
    EXPECT_EQ((std::vector<std::string>{ "release 2", "release 3" }), city.Calls);
    EXPECT_EQ((std::vector<int32_t>{ 2, 1, 0, 0 }), city.H);
}

TEST(ProfessionBalance, AFreeSurplusFillsOneOpenPlacePerFrame)
{
    FakeCity city(3);
    city.H = { 4, 0, 0 };
    city.Wanted = { 0, 2, 3 };
    city.Marks = 5;                            // reserve 1, surplus 3
    BalanceProfessions(&city);
    EXPECT_EQ((std::vector<std::string>{ "assign 1", "distribute" }), city.Calls);
    EXPECT_EQ((std::vector<int32_t>{ 3, 1, 0 }), city.H);
}

// No surplus: profession 2 (of more value, short) takes from profession 1 of its group; the
// released villager waits for a later frame. When the release fails it is assigned at once.
TEST(ProfessionBalance, AShortProfessionTakesFromACheaperOneOfItsGroup)
{
    for (bool fails : { false, true }) {
        FakeCity city(4);
        city.H = { 1, 3, 0, 2 };
        city.Wanted = { 0, 3, 2, 2 };
        city.Value = { 0, 10, 30, 5 };
        city.Group = { 0, 7, 7, 8 };           // profession 3 is of another group
        city.Marks = 5;                        // reserve 1, surplus 0
        city.ReleaseFails = fails;
        BalanceProfessions(&city);
        const std::vector<std::string> expected =
            fails ? std::vector<std::string>{ "release 1", "assign 2", "distribute" }
                  : std::vector<std::string>{ "release 1" };
        EXPECT_EQ(expected, city.Calls) << fails;
    }
}

} // namespace
