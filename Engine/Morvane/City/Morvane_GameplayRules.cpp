#include "Morvane_GameplayRules.h"
#include "QE_FileIO.h"
#include "QE_Log.h"

#include <cmath>
#include <cstdlib>
#include <cwchar>

namespace {

// How a key's value is scanned and kept: a float, an int, or a float kept as a whole number
// (the hardship durations, truncated toward zero).
enum class RuleKind : uint8_t { Float, Int, Whole };

// The first keys have built-in defaults, kept in a local block until the file is read; the
// others are written straight into their fields, which keep whatever they held before.
struct LocalBlock {
    float DayLength = 20.0f;
    float FoodPerDay[5] = { 0.2f, 0.4f, 0.3f, 0.7f, 0.6f };   // children, young f/m, adult f/m
    float FoodConsumptionPerYearInc = 0.02f;
    float GatherersShelterProduct = 130.0f;
    float TreeGrowth = 1.0f;
    float TradeFee = 0.1f;
    float TreeCutDuradion = 5.0f;
    float StoneExploitDuradion = 5.0f;
    float PlantTreeDuradion = 6.0f;
    float Firewood[9] = { 0.0f, 0.0f, 0.04f, 0.0f, 0.0f, 0.1f, 0.0f, 0.0f, 0.3f };
    int32_t LuxoryNotUseDays = 0;
    float ForesterPauseTime = 3.0f;
    float YoungChanceForGathering = 60.0f;
    float YoungChanceForHome = 20.0f;
    float ClassCounter[3] = { 0.5f, -0.5f, 0.3f };            // week inc, dec, match
    float CoalAdvantage = 0.8f;
    float Hardship[6] = { 7.0f, 21.0f, 3.0f, 14.0f, 3.0f, 14.0f };   // homeless, hunger, cold: mark, action
    float MarketTaxesPerAdultWeekly = 1.0f;
};

struct RuleKey {
    const wChar* Key;
    RuleKind     Kind;
    void*        Target;
};

// A value scanned as "%d" or "%f" would: the longest leading number of the token. What
// follows it in the token is read as the next token. false when no number starts the token.
bool ScanValue(const wChar* token, RuleKind kind, void* target, const wChar** rest)
{
    wChar* end = nullptr;
    if (kind == RuleKind::Int) {
        const long value = wcstol(token, &end, 10);
        if (end == token) {
            return false;
        }
        *(int32_t*)target = (int32_t)value;
    } else {
        const float value = wcstof(token, &end);
        if (end == token) {
            return false;
        }
        *(float*)target = value;
    }
    *rest = end;
    return true;
}

// The randomised start of the event timer: a fifth of the count (truncated) sets how far it
// may move, towards larger numbers for a positive count and smaller for a negative one.
// Worked in 64 bits and held to the int range, so that a count near its limits stays there
// instead of wrapping round to the other sign.
int32_t RandomisedEventTimer(int32_t counter)
{
    const int32_t fifth = (int32_t)((float)counter * 0.2f);
    int64_t value = counter;
    if (fifth > 0) {
        value = (int64_t)counter + rand() % ((int64_t)fifth + 1);
    } else if (fifth < 0) {
        value = (int64_t)counter + fifth + rand() % (1 - (int64_t)fifth);
    }
    return value > INT32_MAX ? INT32_MAX : (value < INT32_MIN ? INT32_MIN : (int32_t)value);
}

} // namespace

void ReadGameplayRulesFile(const wChar* path, GameplayRules* rules, GameplayGlobalRules* globals, float* dayLength)
{
    LocalBlock local;
    GameplayRules& r = *rules;
    const RuleKey keys[] = {
        { L"DayLength:", RuleKind::Float, &local.DayLength },
        { L"FoodPerDayChildren:", RuleKind::Float, &local.FoodPerDay[0] },
        { L"FoodPerDayYoungF:", RuleKind::Float, &local.FoodPerDay[1] },
        { L"FoodPerDayYoungM:", RuleKind::Float, &local.FoodPerDay[2] },
        { L"FoodPerDayAdultF:", RuleKind::Float, &local.FoodPerDay[3] },
        { L"FoodPerDayAdultM:", RuleKind::Float, &local.FoodPerDay[4] },
        { L"FoodConsumptionPerYearInc:", RuleKind::Float, &local.FoodConsumptionPerYearInc },
        { L"GatherersShelterProduct:", RuleKind::Float, &local.GatherersShelterProduct },
        { L"TreeGrowth:", RuleKind::Float, &local.TreeGrowth },
        { L"TradeFee:", RuleKind::Float, &local.TradeFee },
        { L"TreeCutDuradion:", RuleKind::Float, &local.TreeCutDuradion },
        { L"StoneExploitDuradion:", RuleKind::Float, &local.StoneExploitDuradion },
        { L"PlantTreeDuradion:", RuleKind::Float, &local.PlantTreeDuradion },
        { L"FirewoodPerDayChildren:", RuleKind::Float, &local.Firewood[0] },
        { L"FirewoodPerDayYoung:", RuleKind::Float, &local.Firewood[1] },
        { L"FirewoodPerDayAdult:", RuleKind::Float, &local.Firewood[2] },
        { L"Firewood8PerDayChildren:", RuleKind::Float, &local.Firewood[3] },
        { L"Firewood8PerDayYoung:", RuleKind::Float, &local.Firewood[4] },
        { L"Firewood8PerDayAdult:", RuleKind::Float, &local.Firewood[5] },
        { L"FirewoodM8PerDayChildren:", RuleKind::Float, &local.Firewood[6] },
        { L"FirewoodM8PerDayYoung:", RuleKind::Float, &local.Firewood[7] },
        { L"FirewoodM8PerDayAdult:", RuleKind::Float, &local.Firewood[8] },
        { L"LuxoryNotUseDays:", RuleKind::Int, &local.LuxoryNotUseDays },
        { L"ForesterPauseTime:", RuleKind::Float, &local.ForesterPauseTime },
        { L"YoungChanceForGathering:", RuleKind::Float, &local.YoungChanceForGathering },
        { L"YoungChanceForHome:", RuleKind::Float, &local.YoungChanceForHome },
        { L"HumanClassCounterWeekInc:", RuleKind::Float, &local.ClassCounter[0] },
        { L"HumanClassCounterWeekDec:", RuleKind::Float, &local.ClassCounter[1] },
        { L"HumanClassCounterWeekMatch:", RuleKind::Float, &local.ClassCounter[2] },
        { L"CoalAdvantage:", RuleKind::Float, &local.CoalAdvantage },
        { L"HomelessDurationMark:", RuleKind::Whole, &local.Hardship[0] },
        { L"HomelessDurationAction:", RuleKind::Whole, &local.Hardship[1] },
        { L"HungerDurationMark:", RuleKind::Whole, &local.Hardship[2] },
        { L"HungerDurationAction:", RuleKind::Whole, &local.Hardship[3] },
        { L"ColdDurationMark:", RuleKind::Whole, &local.Hardship[4] },
        { L"ColdDurationAction:", RuleKind::Whole, &local.Hardship[5] },
        { L"MarketTaxesPerAdultWeekly:", RuleKind::Float, &local.MarketTaxesPerAdultWeekly },
        { L"FoodConsumptionPer10YearInc:", RuleKind::Float, &r.FoodConsumptionPer10YearInc },
        { L"LuxuryConsumptionPer10YearInc:", RuleKind::Float, &r.LuxuryConsumptionPer10YearInc },
        { L"HealthPerHerbs:", RuleKind::Float, &r.HealthPerHerbs },
        { L"MaxWeekHerbsPerHuman:", RuleKind::Float, &r.MaxWeekHerbsPerHuman },
        { L"HealthPerMedicine:", RuleKind::Float, &r.HealthPerMedicine },
        { L"MaxWeekMedicinePerHuman:", RuleKind::Float, &r.MaxWeekMedicinePerHuman },
        { L"HealthDownWetherRain:", RuleKind::Float, &r.HealthDownWether[0] },
        { L"HealthDownWetherStorm:", RuleKind::Float, &r.HealthDownWether[1] },
        { L"HealthDownWetherSnow:", RuleKind::Float, &r.HealthDownWether[2] },
        { L"HealthDownWetherSnowstorm:", RuleKind::Float, &r.HealthDownWether[3] },
        { L"HealthDownTemperatureM8:", RuleKind::Float, &r.HealthDownTemperatureM8 },
        { L"HealthDownTemperatureM4:", RuleKind::Float, &r.HealthDownTemperatureM4 },
        { L"HealthDownFoodMalnutrition:", RuleKind::Float, &r.HealthDownFoodMalnutrition },
        { L"HealthDownFoodMonotonous:", RuleKind::Float, &r.HealthDownFoodMonotonous },
        { L"HealthNotUseDays:", RuleKind::Int, &r.HealthNotUseDays },
        { L"HealthDownInfluenza:", RuleKind::Float, &r.HealthDownInfluenza },
        { L"EventTimerCounter:", RuleKind::Int, &globals->EventTimerCounter },
        { L"StoneRoadPrice:", RuleKind::Float, &globals->StoneRoadPrice },
        { L"ForesterFastAgedTree:", RuleKind::Float, &globals->ForesterFastAgedTree },
        { L"SecurityNotUseDays:", RuleKind::Int, &r.SecurityNotUseDays },
        { L"ReligionNotUseDays:", RuleKind::Int, &r.ReligionNotUseDays },
        { L"EducationNotUseDays:", RuleKind::Int, &r.EducationNotUseDays },
        { L"RiotsNotUseDays:", RuleKind::Int, &r.RiotsNotUseDays },
        { L"RiotsWaitDuration:", RuleKind::Int, &globals->RiotsWaitDuration },
        { L"ImmigrationNotUseDays:", RuleKind::Int, &r.ImmigrationNotUseDays },
        { L"EducationYearDownPeasant:", RuleKind::Float, &r.EducationYearDown[0] },
        { L"EducationYearDownLaborer:", RuleKind::Float, &r.EducationYearDown[1] },
        { L"EducationYearDownMerchant:", RuleKind::Float, &r.EducationYearDown[2] },
        { L"EducationYearDownGentry:", RuleKind::Float, &r.EducationYearDown[3] },
        { L"ReligionYearDownPeasant:", RuleKind::Float, &r.ReligionYearDown[0] },
        { L"ReligionYearDownLaborer:", RuleKind::Float, &r.ReligionYearDown[1] },
        { L"ReligionYearDownMerchant:", RuleKind::Float, &r.ReligionYearDown[2] },
        { L"ReligionYearDownGentry:", RuleKind::Float, &r.ReligionYearDown[3] },
        { L"ImmigrationYearDownPeasant:", RuleKind::Float, &r.ImmigrationYearDown[0] },
        { L"ImmigrationYearDownLaborer:", RuleKind::Float, &r.ImmigrationYearDown[1] },
        { L"ImmigrationYearDownMerchant:", RuleKind::Float, &r.ImmigrationYearDown[2] },
        { L"ImmigrationYearDownGentry:", RuleKind::Float, &r.ImmigrationYearDown[3] },
        { L"GuildPeasantsIncomePerYear:", RuleKind::Float, &r.GuildIncomePerYear[0] },
        { L"GuildLaborersIncomePerYear:", RuleKind::Float, &r.GuildIncomePerYear[1] },
        { L"GuildMerchantsIncomePerYear:", RuleKind::Float, &r.GuildIncomePerYear[2] },
        { L"GuildGentryIncomePerYear:", RuleKind::Float, &r.GuildIncomePerYear[3] },
    };

    QE_FileIO file;
    if (file.OpenFile(path, L"r") != 0) {
        LogMessage(L"Error! No gameplay configuration file found!");
    } else {
        // The token in hand is either read from the file or what a value left over: a
        // number scanned from the front of a token leaves the rest of it, and a value that
        // does not scan stays whole, to be read as the next token, as a scan would.
        wChar token[FILEIO_TOKEN_CAPACITY] = {};
        bool inHand = false;
        for (;;) {
            if (!inHand && !file.ioScanFile(L"%s", token)) {
                break;
            }
            inHand = false;
            const RuleKey* key = nullptr;
            for (const RuleKey& k : keys) {
                if (wcscmp(token, k.Key) == 0) {
                    key = &k;
                    break;
                }
            }
            if (!key) {
                continue;
            }
            if (!file.ioScanFile(L"%s", token)) {
                break;
            }
            float whole = 0.0f;
            const wChar* rest = token;
            if (ScanValue(token, key->Kind, key->Kind == RuleKind::Whole ? (void*)&whole : key->Target, &rest)) {
                if (key->Kind == RuleKind::Whole) {
                    // The durations become whole days of an int: a value that is no finite
                    // number, or past the int range, is refused and the default kept.
                    if (std::isfinite(whole) && std::fabs(whole) < 2147483648.0f) {
                        *(float*)key->Target = std::trunc(whole);
                    } else {
                        LogMessage(L"Error! Gameplay configuration <%s>: %s %f is no whole number of days", path, key->Key,
                                   (double)whole);
                    }
                }
                wmemmove(token, rest, wcslen(rest) + 1);
                inHand = token[0] != 0;
            } else {
                inHand = true;
            }
        }
        file.CloseFile();
    }

    *dayLength = local.DayLength;
    r.FoodPerDayChildren = local.FoodPerDay[0];
    r.FoodPerDayYoungF = local.FoodPerDay[1];
    r.FoodPerDayYoungM = local.FoodPerDay[2];
    r.FoodPerDayAdultF = local.FoodPerDay[3];
    r.FoodPerDayAdultM = local.FoodPerDay[4];
    r.FoodConsumptionPerYearInc = local.FoodConsumptionPerYearInc;
    r.GatherersShelterProduct = local.GatherersShelterProduct;
    r.TreeGrowth = local.TreeGrowth;
    r.TradeFee = local.TradeFee;
    r.TreeCutDuradion = local.TreeCutDuradion;
    r.StoneExploitDuradion = local.StoneExploitDuradion;
    r.PlantTreeDuradion = local.PlantTreeDuradion;
    for (int i = 0; i < 3; i++) {
        r.FirewoodPerDay[i] = local.Firewood[i];
        r.Firewood8PerDay[i] = local.Firewood[3 + i];
        r.FirewoodM8PerDay[i] = local.Firewood[6 + i];
    }
    r.LuxoryNotUseDays = local.LuxoryNotUseDays;
    r.ForesterPauseTime = local.ForesterPauseTime;
    r.YoungChanceForGathering = local.YoungChanceForGathering;
    r.YoungChanceForHome = local.YoungChanceForHome;
    r.HumanClassCounterWeekInc = local.ClassCounter[0];
    r.HumanClassCounterWeekDec = local.ClassCounter[1];
    r.HumanClassCounterWeekMatch = local.ClassCounter[2];
    r.CoalAdvantage = local.CoalAdvantage;
    int32_t* hardship[6] = { &r.HomelessDurationMark, &r.HomelessDurationAction, &r.HungerDurationMark,
                             &r.HungerDurationAction, &r.ColdDurationMark,      &r.ColdDurationAction };
    for (int i = 0; i < 6; i++) {
        *hardship[i] = (int32_t)local.Hardship[i];
    }
    r.MarketTaxesPerAdultWeekly = local.MarketTaxesPerAdultWeekly;
    globals->EventTimerCounter = RandomisedEventTimer(globals->EventTimerCounter);
}
