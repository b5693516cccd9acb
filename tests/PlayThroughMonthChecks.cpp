#include "PlayThroughMonthChecks.h"
#include "PlayThrough.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

const DWORD SkipMs = Ceiling::LoadMs;                   // a month's days, one a frame, on a loaded machine
const int   GROUPS = 5;                        // children, young women, young men, women, men

std::vector<std::string> SplitTabs(const std::string& line)
{
    std::vector<std::string> fields;
    std::stringstream in(line);
    std::string field;
    while (std::getline(in, field, '\t')) {
        if (!field.empty() && field.back() == '\r') {
            field.pop_back();
        }
        fields.push_back(field);
    }
    return fields;
}

// The gameplay rules file as the game reads it: each key followed by its value.
std::map<std::string, double> ReadRules()
{
    std::map<std::string, double> rules;
    std::stringstream in(ReadFileBytes(L"Data\\DefaultConfig\\Gameplay.cfg"));
    std::string line;
    while (std::getline(in, line)) {
        const std::vector<std::string> f = SplitTabs(line);
        if (f.size() >= 2 && f[0].size() > 1 && f[0].back() == ':') {
            rules[f[0].substr(0, f[0].size() - 1)] = atof(f[1].c_str());
        }
    }
    return rules;
}

// The resource kinds of the data tree's resources table: row, key and category.
struct ResourceKinds {
    std::vector<int> Food;
    int Coin = -1, Firewood = -1, Coal = -1;
};

ResourceKinds ReadResourceKinds()
{
    ResourceKinds kinds;
    std::stringstream in(ReadFileBytes(L"Data\\Base\\Resources.mvds"));
    std::string line;
    while (std::getline(in, line)) {
        const std::vector<std::string> f = SplitTabs(line);
        if (f.size() < 4 || f[0].empty() || !isdigit((unsigned char)f[0][0])) {
            continue;
        }
        const int row = atoi(f[0].c_str());
        if (f[3] == "Food") {
            kinds.Food.push_back(row);
        }
        kinds.Coin = f[1] == "Coin" ? row : kinds.Coin;
        kinds.Firewood = f[1] == "Firewood" ? row : kinds.Firewood;
        kinds.Coal = f[1] == "Coal" ? row : kinds.Coal;
    }
    return kinds;
}

// The yearly tax of each social class (the classes table's YearlyTax), by class row.
std::vector<double> ReadClassTaxes()
{
    std::vector<double> taxes;
    std::stringstream in(ReadFileBytes(L"Data\\Base\\SocialClasses.mvds"));
    std::string line;
    while (std::getline(in, line)) {
        const std::vector<std::string> f = SplitTabs(line);
        if (f.size() < 4 || f[0].empty() || !isdigit((unsigned char)f[0][0])) {
            continue;
        }
        const size_t row = (size_t)atoi(f[0].c_str());
        if (taxes.size() <= row) {
            taxes.resize(row + 1, 0.0);
        }
        taxes[row] = atof(f[3].c_str());
    }
    return taxes;
}

// What one state dump tells of the town's month.
struct TownMonth {
    int    Month = -1, Years = -1, Days = -1;
    float  DayTime = 0.0f;
    int    Difficulty = 0;
    double FoodGrowth = 0.0;
    int    Homeless[GROUPS] = {}, Housed[GROUPS] = {};
    int    Buildings = 0;
    std::vector<double> Quantity;              // by kind
    std::vector<double> In, Out;               // this month's book, by kind
    std::vector<double> LastIn, LastOut;       // the month before's
    int People() const
    {
        int n = 0;
        for (int g = 0; g < GROUPS; g++) {
            n += Homeless[g] + Housed[g];
        }
        return n;
    }
};

bool ReadBook(const std::vector<std::string>& f, size_t kinds, std::vector<double>* in, std::vector<double>* out)
{
    if (f.size() != 2 + 2 * kinds) {
        return false;
    }
    for (size_t k = 0; k < kinds; k++) {
        in->push_back(atof(f[2 + 2 * k].c_str()));
        out->push_back(atof(f[3 + 2 * k].c_str()));
    }
    return true;
}

bool ReadTownMonth(const GameStateDump& dump, TownMonth* t, std::string* missing)
{
    const std::vector<std::string> calendar = dump.Fields("Calendar:");
    const std::vector<std::string> population = dump.Fields("Population:");
    const std::vector<std::string> stock = dump.Fields("Stock:");
    if (calendar.size() != 9 || population.size() != 5 + 2 * GROUPS || stock.size() < 4) {
        *missing = "the state dump lacks its Calendar, Population or Stock line";
        return false;
    }
    t->Years = atoi(calendar[2].c_str());
    t->Month = atoi(calendar[3].c_str());
    t->DayTime = (float)atof(calendar[5].c_str());
    t->Days = atoi(calendar[6].c_str());
    t->Difficulty = atoi(population[1].c_str());
    t->FoodGrowth = atof(population[3].c_str());
    for (int g = 0; g < GROUPS; g++) {
        t->Homeless[g] = atoi(population[(size_t)(5 + g)].c_str());
        t->Housed[g] = atoi(population[(size_t)(5 + GROUPS + g)].c_str());
    }
    const std::vector<std::string> buildings = dump.Fields("Buildings:");
    t->Buildings = buildings.size() >= 2 ? atoi(buildings[1].c_str()) : 0;
    const size_t kinds = stock.size() - 4;
    for (size_t k = 0; k < kinds; k++) {
        t->Quantity.push_back(atof(stock[4 + k].c_str()));
    }
    if (!ReadBook(dump.Fields("StockMonth:"), kinds, &t->In, &t->Out) ||
        !ReadBook(dump.Fields("StockLastMonth:"), kinds, &t->LastIn, &t->LastOut)) {
        *missing = "the state dump's stock book does not match its stock line";
        return false;
    }
    return true;
}

int CountLogLines(const std::vector<std::string>& log, size_t from, const std::string& text)
{
    int n = 0;
    for (size_t i = from; i < log.size(); i++) {
        n += log[i].find(text) != std::string::npos ? 1 : 0;
    }
    return n;
}

// The months in which a young town is sent its founding couples.
bool IsFoundingMonth(int years, int month)
{
    return (years == 0 && month == 7) || (years == 1 && (month == 3 || month == 5)) ||
           (years == 2 && (month == 2 || month == 6)) || (years == 3 && month == 3);
}

}   // namespace

void CheckAGameMonthOfTheTown(PlayThrough& play)
{
    const std::map<std::string, double> rules = ReadRules();
    const char* const needed[] = { "FoodPerDayChildren",  "FoodPerDayYoungF",    "FoodPerDayYoungM",
                                   "FoodPerDayAdultF",    "FoodPerDayAdultM",    "FirewoodPerDayChildren",
                                   "FirewoodPerDayYoung", "FirewoodPerDayAdult", "Firewood8PerDayChildren",
                                   "Firewood8PerDayYoung", "Firewood8PerDayAdult", "FirewoodM8PerDayChildren",
                                   "FirewoodM8PerDayYoung", "FirewoodM8PerDayAdult", "CoalAdvantage" };
    for (const char* key : needed) {
        ASSERT_TRUE(rules.count(key)) << "the gameplay rules file has no " << key;
    }
    const ResourceKinds kinds = ReadResourceKinds();
    ASSERT_FALSE(kinds.Food.empty()) << "the resources table names no food";
    ASSERT_TRUE(kinds.Coin >= 0 && kinds.Firewood >= 0 && kinds.Coal >= 0) << "the resources table lacks coins or fuel";

    GameStateDump first;
    ASSERT_TRUE(play.Dump(&first)) << play.LastFailure();
    TownMonth before;
    std::string missing;
    ASSERT_TRUE(ReadTownMonth(first, &before, &missing)) << missing;
    ASSERT_GT(before.People(), 0) << "the town has no villagers";
    const size_t logFrom = play.Log().size();

    // The skip runs the month out a day a frame; the next month's first dump ends it.
    ASSERT_TRUE(play.PressKey("F8")) << play.LastFailure();
    const int next = (before.Month + 1) % 12;
    GameStateDump second;
    ASSERT_TRUE(play.WaitForState(
        [&](const GameStateDump& d) {
            const std::vector<std::string> c = d.Fields("Calendar:");
            return c.size() == 9 && atoi(c[3].c_str()) == next;
        },
        SkipMs, &second))
        << "the month skip did not end month " << before.Month << ": " << play.LastFailure() << "; at the last dump "
        << second.Situation();
    TownMonth after;
    ASSERT_TRUE(ReadTownMonth(second, &after, &missing)) << missing;
    const std::vector<std::string> log = play.Log();
    ASSERT_EQ(after.Quantity.size(), before.Quantity.size()) << "the stock has another number of kinds";
    const size_t kindCount = before.Quantity.size();
    ASSERT_GT(kindCount, (size_t)std::max({ kinds.Coin, kinds.Firewood, kinds.Coal }));

    // The days run, each one new day of the rules: the rest of the month from the day it
    // stood at, then those of the new month played until the dump came (a loaded machine
    // answers late).
    const int days = after.Days - before.Days;
    const int rest = 30 - (int)std::floor(before.DayTime);
    EXPECT_GE(days, rest - 1) << "the skip ran fewer days than were left of the month";
    EXPECT_NEAR(days, rest + (int)std::floor(after.DayTime), 1)
        << "the days counted are not the month's rest and the new month's days: " << before.DayTime << " -> "
        << after.DayTime;
    ASSERT_GT(days, 0);

    // Every kind of the stock moved by what the book took in and gave out between the two
    // readings: the rest of the month that ended and the days of the one begun.
    std::vector<double> in(kindCount), out(kindCount);
    for (size_t k = 0; k < kindCount; k++) {
        in[k] = after.LastIn[k] - before.In[k] + after.In[k];
        out[k] = after.LastOut[k] - before.Out[k] + after.Out[k];
        EXPECT_GE(in[k], -0.01) << "kind " << k << ": the month's in went back";
        EXPECT_GE(out[k], -0.01) << "kind " << k << ": the month's out went back";
        EXPECT_NEAR(after.Quantity[k] - before.Quantity[k], in[k] - out[k],
                    0.05 + 1e-4 * (before.Quantity[k] + in[k] + out[k]))
            << "kind " << k << " moved from " << before.Quantity[k] << " to " << after.Quantity[k] << " while its book took in "
            << in[k] << " and gave out " << out[k];
    }

    // The rations of the rules file, by the start's difficulty: what a villager of each
    // group eats from the city stock in a day (a quarter more than at home, more with the
    // years on the hard levels), what a home fetches for a week at most, and the
    // firewood of a day, between the mild days' part and the coldest days'.
    static const double consumption[4] = { 0.3, 1.0, 1.0, 1.1 };
    const int level = before.Difficulty >= 0 && before.Difficulty < 4 ? before.Difficulty : 1;
    const double cf = consumption[level];
    const double growth = level == 2 ? 1.0 + before.FoodGrowth * 1.5 : (level == 3 ? 1.0 + before.FoodGrowth * 2.0 : 1.0);
    const char* const foodKeys[GROUPS] = { "FoodPerDayChildren", "FoodPerDayYoungF", "FoodPerDayYoungM",
                                           "FoodPerDayAdultF", "FoodPerDayAdultM" };
    const char* const fuelAges[GROUPS] = { "Children", "Young", "Young", "Adult", "Adult" };
    double homelessFood = 0.0, housedFoodDaily = 0.0, housedFoodWeekly = 0.0, largestMeal = 0.0;
    double homelessFuelLow = 0.0, homelessFuelHigh = 0.0, largestFuel = 0.0;
    int housed = 0;
    for (int g = 0; g < GROUPS; g++) {
        const double ration = cf * rules.at(foodKeys[g]);
        const double meal = 1.25 * ration * growth;
        const std::string age = fuelAges[g];
        const double mild = cf * rules.at("FirewoodPerDay" + age);
        const double cold = mild + cf * std::max(rules.at("Firewood8PerDay" + age), rules.at("FirewoodM8PerDay" + age));
        homelessFood += before.Homeless[g] * meal;
        housedFoodDaily += before.Housed[g] * meal;
        housedFoodWeekly += before.Housed[g] * (7.0 * ration * (1.0 + before.FoodGrowth) + 2.0);
        homelessFuelLow += before.Homeless[g] * mild;
        homelessFuelHigh += before.Homeless[g] * cold;
        housed += before.Housed[g];
        if (before.Homeless[g] + before.Housed[g] > 0) {
            largestMeal = std::max(largestMeal, meal);
            largestFuel = std::max(largestFuel, cold);
        }
    }

    // Food: the homeless eat from the stock every day, the housed fetch their week and eat
    // from the stock only when their home runs short. While every food kind kept more
    // than a meal and nothing came in, no meal was cut short.
    double foodIn = 0.0, foodOut = 0.0, foodBefore = 0.0;
    bool foodLasted = true;
    for (int kind : kinds.Food) {
        if ((size_t)kind >= kindCount) {
            continue;
        }
        foodIn += in[(size_t)kind];
        foodOut += out[(size_t)kind];
        foodBefore += before.Quantity[(size_t)kind];
        foodLasted = foodLasted && in[(size_t)kind] < 0.01 &&
                     (after.Quantity[(size_t)kind] >= largestMeal || before.Quantity[(size_t)kind] < 0.01);
    }
    const double foodLow = days * homelessFood;
    const double foodHigh = (days + 1) * (homelessFood + housedFoodDaily) + (days / 7 + 1) * housedFoodWeekly;
    EXPECT_LE(foodOut, foodHigh * 1.03 + 0.5) << "the town ate more than the rules give it";
    EXPECT_LE(foodOut, foodBefore + foodIn + 0.05) << "more food went out than the stock held";
    if (foodLasted) {
        EXPECT_GE(foodOut, foodLow * 0.97 - 0.05) << "the homeless ate less than their rations";
        if (housed == 0) {
            EXPECT_LE(foodOut, (days + 1) * homelessFood * 1.03 + 0.05) << "the homeless ate more than their rations";
        }
    }
    EXPECT_GT(foodOut, 0.0) << "nobody ate in a month";

    // Firewood: a homeless villager's day's firewood from the stock, coal only when the
    // firewood is short; while it kept more than a villager's coldest day and none came
    // in, nobody was refused.
    const double coalAdvantage = rules.at("CoalAdvantage");
    const size_t wood = (size_t)kinds.Firewood, coal = (size_t)kinds.Coal;
    const bool woodLasted = in[wood] < 0.01 && after.Quantity[wood] >= largestFuel;
    if (housed == 0) {
        EXPECT_LE(out[wood] + out[coal] / coalAdvantage, (days + 1) * homelessFuelHigh * 1.03 + 0.05)
            << "the homeless burnt more than the rules' coldest days give";
    }
    if (woodLasted) {
        EXPECT_GE(out[wood], days * homelessFuelLow * 0.97 - 0.05) << "the homeless burnt less than the rules' mild days";
        if (housed == 0) {
            EXPECT_LT(out[coal], 0.01) << "coal was burnt while the stock held firewood";
        }
    }

    // Coins: every adult with a home pays its class's yearly tax of the classes table, a
    // 360th of it a day scaled by the difficulty's tax factor, and the houses' taxes are
    // paid into the stock once a week (each house carrying less than a coin over). The
    // month's rest and the new month's days hold at least two weeks' payments less than
    // the days run (a tax is first computed in the week's villager pass, and the week
    // begun is paid at its end) and at most one week's more. No coin went out unless the
    // book says so, so the coins rose by what came in.
    const std::vector<double> classTaxes = ReadClassTaxes();
    ASSERT_GT(classTaxes.size(), 5u) << "the classes table has no yearly taxes of the four adult classes";
    const double lowestTax = *std::min_element(classTaxes.begin() + 2, classTaxes.begin() + 6);
    const double highestTax = *std::max_element(classTaxes.begin() + 2, classTaxes.begin() + 6);
    static const double taxFactor[4] = { 1.5, 1.0, 0.9, 0.7 };
    const double tf = taxFactor[level];
    const int adultsBefore = before.Housed[3] + before.Housed[4], adultsAfter = after.Housed[3] + after.Housed[4];
    const int fewestAdults = std::min(adultsBefore, adultsAfter), mostAdults = std::max(adultsBefore, adultsAfter);
    const size_t coinKind = (size_t)kinds.Coin;
    const double coinsIn = in[coinKind];
    const double taxLow = std::max(0, days - 14) * fewestAdults * lowestTax * tf / 360.0;
    const double taxHigh = (days + 7) * mostAdults * highestTax * tf / 360.0 + (days / 7 + 1) * std::max(before.Buildings, after.Buildings);
    EXPECT_GE(coinsIn, taxLow * 0.97 - 0.05) << "the housed adults paid less than their classes' taxes";
    EXPECT_LE(coinsIn, taxHigh * 1.03 + 0.05) << "more coins came in than the housed adults' taxes";
    if (taxLow > 0.0 && out[coinKind] < 0.01) {
        EXPECT_GT(after.Quantity[coinKind], before.Quantity[coinKind]) << "the coins did not rise with the taxes";
    }

    // The population: the births and departures the game logged, and the arrivals its
    // rules send (the founding couples in their months, the logged immigrations).
    const int births = CountLogLines(log, logFrom, "BabyBorn:");
    const int leavers = CountLogLines(log, logFrom, "HumanDiedOrLeave:");
    const int immigrations = CountLogLines(log, logFrom, "Imigration(");
    const int arrived = after.People() - before.People() - births + leavers;
    const int housedWomen = before.Housed[3];
    EXPECT_LE(births, housedWomen) << "more births than women with a home";
    if (immigrations == 0) {
        const int founders = IsFoundingMonth(after.Years, after.Month) ? 2 : 0;
        EXPECT_EQ(arrived, founders) << "the population changed by " << after.People() - before.People() << " with "
                                     << births << " births and " << leavers << " departures";
    } else {
        EXPECT_GE(arrived, 0) << "villagers went without a logged departure";
    }

    std::ostringstream seen;
    seen << "days " << days << " (month " << before.Month << " day " << before.DayTime << " -> month " << after.Month
         << "), people " << before.People() << " (" << housed << " housed) -> " << after.People() << ", births " << births
         << ", departures " << leavers << "; food " << foodBefore << " -> " << foodBefore + foodIn - foodOut << " (out "
         << foodOut << ", rules " << foodLow << ".." << foodHigh << ", in " << foodIn << "); firewood "
         << before.Quantity[wood] << " -> " << after.Quantity[wood] << " (out " << out[wood] << ", rules "
         << days * homelessFuelLow << ".." << (days + 1) * homelessFuelHigh << "), coal out " << out[coal] << "; coins "
         << before.Quantity[(size_t)kinds.Coin] << " -> " << after.Quantity[(size_t)kinds.Coin] << " (in "
         << in[(size_t)kinds.Coin] << ", out " << out[(size_t)kinds.Coin] << ", taxes by the rules " << taxLow << ".."
         << taxHigh << " from " << adultsBefore << " housed adults)";
    ::testing::Test::RecordProperty("GameMonth", seen.str());
    printf("[ month ] %s\n", seen.str().c_str());
    fflush(stdout);
}

void CheckTheHouseIsLivedIn(PlayThrough& play)
{
    GameStateDump dump;
    TownMonth town;
    std::string missing;
    const bool lived = play.WaitForState(
        [&](const GameStateDump& d) {
            TownMonth t;
            std::string why;
            return ReadTownMonth(d, &t, &why) && t.Housed[3] + t.Housed[4] > 0;
        },
        Ceiling::StepMs, &dump);
    ASSERT_TRUE(ReadTownMonth(dump, &town, &missing)) << missing;
    int housed = 0;
    for (int g = 0; g < GROUPS; g++) {
        housed += town.Housed[g];
    }
    printf("[ house ] %d villagers with a home, %d of them adults\n", housed, town.Housed[3] + town.Housed[4]);
    fflush(stdout);
    EXPECT_TRUE(lived) << "nobody moved into the finished house: " << play.LastFailure();
}
