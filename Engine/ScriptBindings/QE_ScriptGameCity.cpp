// The Game object's functions on the city: villagers counted, created and sent away,
// buildings counted, the social values read and changed, houses and wells near a point,
// the town-hall bell; the city stock, the trade fee and ban of a resource kind, the base
// tables' keys and the grouped number text. Every one reads the city through the game's
// hooks and does nothing (and writes nothing) outside a game.

#include "QE_ScriptGameParts.h"
#include "QE_BaseTable.h"
#include "QE_Log.h"
#include "QE_String.h"
#include "Morvane_CityCoins.h"
#include "Morvane_CityRecords.h"
#include "Morvane_CityStock.h"
#include "Morvane_GameCalendar.h"
#include "Morvane_OrvaneHuman.h"
#include "Morvane_OrvaneProductionBuilding.h"

#include <cmath>
#include <cstdlib>
#include <cwchar>

namespace {

// Carries out the Game functions that count, read or change the city's villagers, buildings and
// stock. RunScriptGameCityFunction at the end picks a function by id; that function reads its
// operands from the script's stacks, works on the city through the shared hooks and writes its
// result into a later slot. Small helpers turn a row number or key into a table row and check the
// type of a result slot before writing. The hooks may be null, so each is tested before use, and
// many functions then write 0 or return without a result. Changes to satisfaction values also
// raise a flag that asks for the class statistics to be counted again.
const int32_t SOCIAL_VALUE_TABLE = 49;         // the ten social values
const int32_t SOCIAL_CLASS_TABLE = 53;         // the social classes by key
const int32_t BUILDING_KIND_TABLE = 32;
const int32_t NOTIFICATION_TABLE = 70;
// The counts and searches below skip buildings in any other BuildingState, so one that is not
// finished is neither counted nor found.
const int32_t BUILDING_COMPLETE = 8;
const int32_t WELL_KIND = 25;
const int32_t DEEP_WELL_KIND = 71;
const int32_t RESOURCE_SOURCE_SCRIPT = 1002;   // the stock's source code of a script's addition

// Returns the shared hooks by reference, so a change made to them elsewhere is seen at the next
// access.
ScriptGameHooks& Hooks() { return GetScriptGameHooks(); }

// House kinds are 0 to 4 and 84. This list decides which buildings HappinessOnHouseInRadius
// touches, while GetBuildingsNo tells houses by their room for inmates, so a new house kind has to
// be added here too.
bool IsHouseKind(int32_t kind) { return (kind >= 0 && kind <= 4) || kind == 84; }

// Height counts as well: offsets of 3 in x, 0 in y and 4 in z give 5, and any difference in y
// makes the distance larger.
float Distance(const qeFloat3& a, const qeFloat3& b)
{
    const float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

// Ages are kept in months. 24 months give 2 years and 25 give 3, because a started year counts in
// full.
int32_t AgeInYearsRoundedUp(int32_t months) { return (int32_t)std::ceil((float)months / 12.0f); }

// An operand that names a row of a base table: the int row itself, or a key looked up.
// false when the slot holds neither.
bool ReadRow(const CScriptSystem* s, const ScriptCommand* c, int slot, int32_t table, int32_t* row)
{
    // True means only that the slot had a usable type. An int is passed on unchecked and a key may
    // match no row, so callers still have to test the row's range.
    if (c->OperandType[slot] == ESVT_INT) {
        *row = s->IntStack.Get_variable(c->OperandIndex[slot]);
        return true;
    }
    if (const wChar* key = s->ReadString(c, slot)) {
        *row = GetFieldId(table, key);
        return true;
    }
    return false;
}

CMVOrvaneResources* Stock()
{
    // Points into the city player, which keeps ownership. The address is fetched again for each
    // call and is null when there is no city.
    return Hooks().CityPlayer ? &Hooks().CityPlayer->Resources : nullptr;
}

// A float result into an int (cut toward zero) or float slot; false for another type.
bool WriteNumber(CScriptSystem* s, const ScriptCommand* c, int slot, float value)
{
    // WriteFloat is reached only for the two number types, so a refused slot stays untouched and
    // the caller logs the refusal under its own function name.
    if (c->OperandType[slot] != ESVT_INT && c->OperandType[slot] != ESVT_FLOAT) {
        return false;
    }
    s->WriteFloat(c, slot, value);
    return true;
}

bool WriteIntOnly(CScriptSystem* s, const ScriptCommand* c, int slot, int32_t value)
{
    // The exact type is required because the value goes straight to the int stack; a float slot's
    // index would hit an unrelated int variable there.
    if (c->OperandType[slot] != ESVT_INT) {
        return false;
    }
    s->IntStack.Set_variable(c->OperandIndex[slot], value);
    return true;
}

// Writes a count whenever slot 1 is an int: an unknown selector, or no city, gives 0. A selector
// of the wrong type is logged and treated as 0, which asks for the whole population.
void GetHumanNo(CScriptSystem* s, ScriptCommand* c, int32_t line)
{
    int32_t selector = 0;
    if (c->OperandType[0] != ESVT_INT) {
        LogScriptGameTypeError(s, L"GetHumanNo", 0, line);
    } else {
        selector = s->IntStack.Get_variable(c->OperandIndex[0]);
    }
    const CMVOrvanePlayer* player = Hooks().CityPlayer;
    int32_t count = 0;
    if (player) {
        switch (selector) {
        case 0: count = player->AdultCount + player->YoungCount + player->ChildCount; break;
        case 1: count = player->AdultCount; break;
        case 2: count = player->YoungCount; break;
        case 3: count = player->ChildCount; break;
        case 4: case 5: case 6: case 7:
            // Selectors 4 to 7 stand for social classes 2 to 5, so 5 counts the villagers of class
            // 3.
            count = Hooks().Villagers ? CountVillagersOfClassIn(*Hooks().Villagers, selector - 2) : 0;
            break;
        default: break;
        }
    }
    if (!WriteIntOnly(s, c, 1, count)) {
        LogScriptGameTypeError(s, L"GetHumanNo", 1, line);
    }
}

void GetBuildingsNo(CScriptSystem* s, ScriptCommand* c, int32_t line)
{
    const wChar* kind = s->ReadString(c, 0);
    if (!kind) {
        LogScriptGameTypeError(s, L"GetBuildingsNo", 0, line);
        return;
    }
    const bool all = wcscmp(kind, L"All") == 0, production = wcscmp(kind, L"Production") == 0,
               houses = wcscmp(kind, L"Houses") == 0;
    // The three group words are not building kinds and skip the lookup. Their row of -1 keeps the
    // row test in the loop from matching. A name the table doesn't know should match nothing and
    // gives a count of 0.
    const int32_t row = all || production || houses ? -1 : GetFieldId(BUILDING_KIND_TABLE, kind);
    int32_t count = 0;
    if (CContainer<CMVOrvaneProductionBuilding>* list = Hooks().Buildings) {
        for (uint32_t i = 0; i < list->ElementNum(); i++) {
            const CMVOrvaneProductionBuilding* b = (*list)[i];
            if (!b || b->BuildingState != BUILDING_COMPLETE) {
                continue;
            }
            // Room for inmates separates the groups: a finished building with MaxInmates 0 counts
            // as production, one with more than 0 as a house. The conditions are joined, so a
            // building adds at most one.
            if (all || (production && b->MaxInmates == 0) || (houses && b->MaxInmates > 0) ||
                (row >= 0 && b->BuildingType == row)) {
                count++;
            }
        }
    }
    if (!WriteIntOnly(s, c, 1, count)) {
        LogScriptGameTypeError(s, L"GetBuildingsNo", 1, line);
    }
}

// Immigration by script: the villager appears at the first building of the city.
void CreateHuman(CScriptSystem* s, ScriptCommand* c, int32_t line)
{
    // One body serves three ids: 667 creates a villager alone, 604 a spouse for an existing one,
    // and 646 a child. The id also decides which slot takes the result, slot 2 for the first and
    // slot 3 for the others, where slot 2 names the relative.
    const uint16_t id = c->FunctionId;
    const wChar* name = id == 667 ? L"CreateHuman" : (id == 604 ? L"CreateHumanSpouse" : L"CreateHumanChild");
    int32_t sex = 0, age = 0;
    // An operand of the wrong type is logged and its value stays 0, and the villager is still
    // created with it.
    for (int slot = 0; slot < 2; slot++) {
        if (c->OperandType[slot] != ESVT_INT) {
            LogScriptGameTypeError(s, name, slot, line);
        } else {
            (slot == 0 ? sex : age) = s->IntStack.Get_variable(c->OperandIndex[slot]);
        }
    }
    ScriptGameHooks& hooks = Hooks();
    if (!hooks.Villagers || !hooks.Buildings) {
        return;                                // no city to join
    }
    // With no building in the city the villager starts at the origin. Only x and z are handed on,
    // so the building's height plays no part.
    qeFloat3 at(0.0f, 0.0f, 0.0f);
    if (CMVOrvaneProductionBuilding* first = GetFirstCityBuilding(*hooks.Buildings)) {
        at = QEActor::GetPosition(first);
    }
    CMVOrvaneHuman* villager = CreateCityHuman(hooks.Villagers, age, sex, at.x, at.z);
    // Without a villager the function stops before the statistics, the log and the result slot, so
    // the script's variable keeps its earlier value.
    if (!villager) {
        return;
    }
    if (hooks.IncrementStat) {
        hooks.IncrementStat(6);                // immigrants
    }
    if (hooks.AddAnnualLog) {
        hooks.AddAnnualLog(4, L"NOTE_Incomer", villager->NameIndex, sex, AgeInYearsRoundedUp(age));
    }
    const int32_t year = hooks.Calendar ? hooks.Calendar->Year : 0;
    const int32_t month = hooks.Calendar ? hooks.Calendar->Month : 0;
    if (id == 667) {
        LogMessage(L"Imigration(script adult): Y:%d M:%d Age:%d", year, month, AgeInYearsRoundedUp(age));
    } else if (id == 604) {
        LogMessage(L"Imigration(script young): Y:%d M:%d Age:%d", year, month, age);
    } else {
        LogMessage(L"Imigration(script child): Y:%d M:%d Age:%d", year, month, age);
    }
    // Relies on CreateCityHuman adding the newcomer at the end of the list. With 40 villagers
    // before the call the index is 39 + 1 = 40. If new villagers were inserted elsewhere, the
    // script would get the index of someone else.
    const int32_t index = (int32_t)hooks.Villagers->ElementNum() - 1;
    if (id == 667) {
        if (!WriteIntOnly(s, c, 2, index)) {
            LogScriptGameTypeError(s, name, 2, line);
        }
        return;
    }
    // The partner or parent by index; an index outside the list is the script's fault and
    // leaves the newcomer alone.
    if (c->OperandType[2] != ESVT_INT) {
        LogScriptGameTypeError(s, name, 2, line);
    } else {
        const int32_t other = s->IntStack.Get_variable(c->OperandIndex[2]);
        // The bound is the newcomer's own index, so a villager can't be made its own spouse or
        // parent. Negative values are refused before the cast to unsigned.
        CMVOrvaneHuman* relative = other >= 0 && other < index ? (*hooks.Villagers)[(uint32_t)other] : nullptr;
        if (relative && id == 604) {
            // The link is set on both sides, and the newcomer moves into the partner's home.
            villager->Spouse = relative;
            relative->Spouse = villager;
            villager->Home = relative->Home;
            // Both partners end up in the higher of their two classes: 2 and 4 become 4 and 4.
            const int32_t higher = villager->SocialClass > relative->SocialClass ? villager->SocialClass : relative->SocialClass;
            villager->SocialClass = relative->SocialClass = higher;
        } else if (relative) {
            relative->Children.Add(villager);
            villager->Home = relative->Home;
        }
        // Joining the home's inmate list comes last, after Home has been copied from the relative.
        // A homeless relative leaves Home null, and then there is no list to join.
        if (relative && villager->Home) {
            villager->Home->Inmates.Add(villager);
            villager->Home->InmatesChanged = 1;
        }
    }
    // The index is written even when the relative was missing or invalid, since the newcomer
    // exists either way.
    if (!WriteIntOnly(s, c, 3, index)) {
        LogScriptGameTypeError(s, name, 3, line);
    }
}

// One way of leaving the city: the kind of entry for the annual log, the text key for each gender,
// and whether the player also gets a notification.
struct DepartureLog {
    int32_t      Kind;
    const wChar* Male;
    const wChar* Female;
    bool         Notice;
};
// The row number is the reason code that scripts pass in slot 0, from 0 for old age to 6 for
// taken. The order must stay as it is; a new reason goes at the end, and the range check follows
// the array's size.
const DepartureLog Departures[] = {
    { 7, L"LOG_DiedOld", L"LOG_FemaleDiedOld", false },
    { 7, L"LOG_DiedDiseas", L"LOG_FemaleDiedDiseas", true },
    { 7, L"LOG_DiedStarvation", L"LOG_FemaleDiedStarvation", true },
    { 7, L"LOG_DiedFrozen", L"LOG_FemaleDiedFrozen", true },
    { 6, L"LOG_HomelessMoveAway", L"LOG_FemaleHomelessMoveAway", false },
    { 6, L"LOG_UnhappyMoveAway", L"LOG_FemaleUnhappyMoveAway", false },
    { 6, L"LOG_Taken", L"LOG_FemaleTaken", false },
};

// The lower limit is in months and the upper one in years, both inclusive. A minimum of 216 and a
// maximum of 60 admit ages from 216 to 720 months.
bool MayBeSentAway(const CMVOrvaneHuman* v, int32_t minMonths, int32_t maxYears)
{
    // AIState must be one of these values. A villager in any other state is passed over, however
    // well the age fits.
    static const int32_t States[] = { 0, 1, 2, 9, 19, 28 };
    bool idle = false;
    for (int32_t state : States) {
        idle = idle || v->AIState == state;
    }
    // A villager acting in a building's cut-scene, or tied to an object it works on, stays.
    return !v->RemovalFlag && v->Age >= minMonths && v->Age <= 12 * maxYears && v->CutsceneVillager != 1 &&
           !v->AIActionObject && idle;
}

void PassAwayHuman(CScriptSystem* s, ScriptCommand* c, int32_t line)
{
    // Slots are the reason, the minimum age in months and the maximum age in years. One of the
    // wrong type is logged and stays 0, so a bad maximum leaves only villagers of age 0 to choose
    // from.
    int32_t values[3] = {};
    for (int slot = 0; slot < 3; slot++) {
        if (c->OperandType[slot] != ESVT_INT) {
            LogScriptGameTypeError(s, L"PssAwayHuman", slot, line);
        } else {
            values[slot] = s->IntStack.Get_variable(c->OperandIndex[slot]);
        }
    }
    ScriptGameHooks& hooks = Hooks();
    if (!hooks.Villagers) {
        return;
    }
    CMVOrvaneHuman* chosen = nullptr;
    // Takes the first match in list order, not a random one, and stops there, so one call sends
    // away at most one villager.
    for (uint32_t i = 0; i < hooks.Villagers->ElementNum() && !chosen; i++) {
        CMVOrvaneHuman* v = (*hooks.Villagers)[i];
        chosen = v && MayBeSentAway(v, values[1], values[2]) ? v : nullptr;
    }
    // The hook does the actual removal and may refuse. Nothing is logged or counted unless it
    // returned true, so the records don't report a departure that didn't happen. Name, age and
    // gender are read after it returns, so the hook has to leave the object readable.
    if (!chosen || !hooks.VillagerLeaves || !hooks.VillagerLeaves(chosen)) {
        return;
    }
    const int32_t reason = values[0];
    const int32_t year = hooks.Calendar ? hooks.Calendar->Year : 0;
    const int32_t month = hooks.Calendar ? hooks.Calendar->Month : 0;
    LogMessage(L"HumanDiedOrLeave:<%s> Script Age:%d Male Sort:%d (Date:%d, %d)", chosen->Name, AgeInYearsRoundedUp(chosen->Age),
               reason, year, month);
    // The villager has already left at this point. A game mode of 2 or a reason outside the table
    // skips only the annual log, the notification and the statistic.
    if ((hooks.GameMode && hooks.GameMode() == 2) || reason < 0 || reason >= (int32_t)(sizeof(Departures) / sizeof(Departures[0]))) {
        return;
    }
    const DepartureLog& d = Departures[reason];
    if (hooks.AddAnnualLog) {
        // Any gender other than 0 takes the female text.
        hooks.AddAnnualLog(d.Kind, chosen->Gender != 0 ? d.Female : d.Male, chosen->NameIndex, chosen->Gender,
                           AgeInYearsRoundedUp(chosen->Age));
    }
    if (d.Notice && hooks.AddNotification) {
        // -2 marks the row as not looked up yet. The variable is static, so the row found first is
        // used for the rest of the process.
        static int32_t dyingRow = -2;          // looked up once
        if (dyingRow == -2) {
            dyingRow = GetFieldId(NOTIFICATION_TABLE, L"peopleDying");
        }
        hooks.AddNotification(dyingRow);
    }
    // Only reason 1, death by disease, raises this counter; the other reasons have no counter
    // here.
    if (reason == 1 && hooks.IncrementStat) {
        hooks.IncrementStat(11);
    }
}

// Slot 0 of the social-value functions: a row of the values table; -1 (and a line for a
// wrong type) when there is none to use.
int32_t SocialValueIndex(CScriptSystem* s, ScriptCommand* c, int slot, const wChar* name, int32_t line)
{
    int32_t index = -1;
    if (!ReadRow(s, c, slot, SOCIAL_VALUE_TABLE, &index)) {
        LogScriptGameTypeError(s, name, slot, line);
        return -1;
    }
    // HUMAN_SATISFACTION_COUNT itself is let through although it is one past the last value:
    // HappinessOnHouseInRadius takes it to mean all values at once. Anyone indexing an array with
    // this result has to handle it first.
    return index < 0 || index > HUMAN_SATISFACTION_COUNT ? -1 : index;
}

void GetSocialIssue(CScriptSystem* s, ScriptCommand* c, int32_t line)
{
    const int32_t index = SocialValueIndex(s, c, 0, L"GetSocialIssue", line);
    if (index < 0) {
        return;
    }
    int32_t socialClass = -1;
    if (c->OperandType[1] == ESVT_INT) {
        socialClass = s->IntStack.Get_variable(c->OperandIndex[1]) + 2;
    } else if (const wChar* key = s->ReadString(c, 1)) {
        socialClass = GetFieldId(SOCIAL_CLASS_TABLE, key);
    } else {
        LogScriptGameTypeError(s, L"GetSocialIssue", 1, line);
    }
    // The city-wide value is the mean over every villager (class -1).
    const int32_t value = Hooks().Villagers ? (int32_t)GetHumanSocialIssueAverage(*Hooks().Villagers, index, socialClass) : 0;
    // The mean was already cut to a whole number above, so even a float slot receives 45 for a
    // mean of 45.9.
    if (c->OperandType[2] == ESVT_INT || c->OperandType[2] == ESVT_FLOAT) {
        s->WriteInt(c, 2, value);
    } else {
        LogScriptGameTypeError(s, L"GetSocialIssue", 2, line);
    }
}

// Villagers' satisfaction values changed: the player update counts the class statistics
// again in its next frame rather than waiting for the new day.
void RequestClassStatistics()
{
    // Only a flag is set, so calling this once per villager in a loop costs little and still leads
    // to a single request.
    if (Hooks().ClassStatsRequested) {
        *Hooks().ClassStatsRequested = 1;
    }
}

void AddSocialIssue(CScriptSystem* s, ScriptCommand* c, int32_t line)
{
    const int32_t index = SocialValueIndex(s, c, 0, L"AddSocialIssue", line);
    if (index < 0) {
        return;
    }
    int32_t socialClass = -1;
    if (c->OperandType[1] == ESVT_INT) {
        const int32_t value = s->IntStack.Get_variable(c->OperandIndex[1]);
        // Scripts number the classes from 0, two below the game's own numbers, so 0 becomes class
        // 2. -1 is kept as it is and means every villager, which is why it is tested before the
        // shift.
        socialClass = value == -1 ? -1 : value + 2;
    } else if (const wChar* key = s->ReadString(c, 1)) {
        socialClass = GetFieldId(SOCIAL_CLASS_TABLE, key);
    } else {
        LogScriptGameTypeError(s, L"AddSocialIssue", 1, line);
    }
    float amount = 0.0f;
    // An unreadable amount becomes 0, so the call goes on but has nothing to add.
    if (!s->ReadFloat(c, 2, &amount)) {
        LogScriptGameTypeError(s, L"AddSocialIssue", 2, line);
        amount = 0.0f;
    }
    if (Hooks().Villagers) {
        AddHumanSocialIssue(*Hooks().Villagers, index, socialClass, amount);
    }
    RequestClassStatistics();
}

// The centre (slot 0, the origin by default) and radius (slot 1, 1000 by default) of the
// near-a-point functions.
void CentreAndRadius(CScriptSystem* s, ScriptCommand* c, const wChar* name, int32_t line, qeFloat3* centre, float* radius)
{
    // Each operand falls back separately: a bad centre is logged and replaced without affecting
    // the radius, and the caller carries on with whatever was put in place.
    if (!s->ReadFloat3(c, 0, centre)) {
        LogScriptGameTypeError(s, name, 0, line);
        *centre = qeFloat3(0.0f, 0.0f, 0.0f);
    }
    if (!s->ReadFloat(c, 1, radius)) {
        LogScriptGameTypeError(s, name, 1, line);
        *radius = 1000.0f;
    }
}

void HappinessOnHouseInRadius(CScriptSystem* s, ScriptCommand* c, int32_t line)
{
    // Checked before the other operands, so an unusable value index ends the call without reading
    // them or touching a house.
    const int32_t index = SocialValueIndex(s, c, 2, L"HappinessOnHouseInRadius", line);
    if (index < 0) {
        return;
    }
    float amount = 0.0f;
    if (!s->ReadFloat(c, 3, &amount)) {
        LogScriptGameTypeError(s, L"HappinessOnHouseInRadius", 3, line);
        amount = 0.0f;
    }
    qeFloat3 centre;
    float radius = 0.0f;
    CentreAndRadius(s, c, L"HappinessOnHouseInRadius", line, &centre, &radius);
    CContainer<CMVOrvaneProductionBuilding>* list = Hooks().Buildings;
    for (uint32_t i = 0; list && i < list->ElementNum(); i++) {
        CMVOrvaneProductionBuilding* b = (*list)[i];
        // Exactly on the radius still counts as inside. The cheaper state and kind tests come
        // first, so the distance is worked out only for finished houses.
        if (!b || b->BuildingState != BUILDING_COMPLETE || !IsHouseKind(b->BuildingType) ||
            Distance(QEActor::GetPosition(b), centre) > radius) {
            continue;
        }
        for (uint32_t k = 0; k < b->Inmates.ElementNum(); k++) {
            CMVOrvaneHuman* v = b->Inmates[k];
            for (int32_t j = 0; v && j < HUMAN_SATISFACTION_COUNT; j++) {
                // Either one value or all of them change, and each is held between 0 and 100.
                // Adding 10 to 95 gives 100, and taking 10 from 5 gives 0.
                if (index == HUMAN_SATISFACTION_COUNT || index == j) {
                    v->SatisfactionIndex[j] = std::fmin(100.0f, std::fmax(0.0f, v->SatisfactionIndex[j] + amount));
                }
            }
            if (v) {
                // Called once per villager after the inner loop, so the happiness is worked out
                // from the finished set of values and not from a half-changed one.
                UpdateHumanHappiness(v);
                RequestClassStatistics();
            }
        }
    }
}

void GetWellInRadius(CScriptSystem* s, ScriptCommand* c, int32_t line)
{
    qeFloat3 centre;
    float radius = 0.0f;
    CentreAndRadius(s, c, L"GetWellInRadius", line, &centre, &radius);
    // The result is 0 for no well, 1 for a plain well and 2 for a deep one.
    int32_t result = 0;
    CContainer<CMVOrvaneProductionBuilding>* list = Hooks().Buildings;
    for (uint32_t i = 0; list && i < list->ElementNum(); i++) {
        const CMVOrvaneProductionBuilding* b = (*list)[i];
        if (!b || b->BuildingState != BUILDING_COMPLETE || Distance(QEActor::GetPosition(b), centre) > radius) {
            continue;
        }
        // A deep well is the best possible answer, so it overrides a plain well found earlier and
        // ends the search. After a plain well the loop has to go on, since a deep one may still
        // follow.
        if (b->BuildingType == DEEP_WELL_KIND) {
            result = 2;
            break;
        }
        if (b->BuildingType == WELL_KIND && result == 0) {
            result = 1;
        }
    }
    if (!WriteIntOnly(s, c, 2, result)) {
        LogScriptGameTypeError(s, L"GetWellInRadius", 2, line);
    }
}

void GetHouseNearTownHallPosition(CScriptSystem* s, ScriptCommand* c, int32_t line)
{
    float radius = 1000.0f;
    if (!s->ReadFloat(c, 0, &radius)) {
        LogScriptGameTypeError(s, L"GetHouseNearTownHallPosition", 0, line);
        radius = 1000.0f;
    }
    ScriptGameHooks& hooks = Hooks();
    // The first building of the city is taken as the town hall. Without one, or without a city
    // player, the script's variable stays unchanged.
    CMVOrvaneProductionBuilding* hall = hooks.Buildings ? GetFirstCityBuilding(*hooks.Buildings) : nullptr;
    if (!hall || !hooks.CityPlayer) {
        return;
    }
    // Candidates are gathered first so that the pick below can give each of them a turn. The list
    // holds pointers to buildings it doesn't own.
    CContainer<CMVOrvaneProductionBuilding> nearby{ 16, 16 };
    const CRefContainer<CMVOrvaneProductionBuilding>& houses = hooks.CityPlayer->Houses;
    for (uint32_t i = 0; i < houses.ElementNum(); i++) {
        CMVOrvaneProductionBuilding* b = houses[i];
        if (b && b->BuildingState == BUILDING_COMPLETE && Distance(QEActor::GetPosition(b), QEActor::GetPosition(hall)) <= radius) {
            nearby.Add(b);
        }
    }
    // When no house is near enough nothing is written, so a script should give its variable a
    // recognisable value before the call.
    const uint32_t count = nearby.ElementNum();
    if (count > 0) {
        // A single candidate is taken without calling rand, so the random sequence advances only
        // when there is a real choice. With 3 candidates the remainder is 0, 1 or 2.
        const CMVOrvaneProductionBuilding* pick = nearby[count == 1 ? 0u : (uint32_t)(std::rand() % (int)count)];
        if (c->OperandType[1] == ESVT_FLOAT3) {
            s->Float3Stack.Set_variable(c->OperandIndex[1], QEActor::GetPosition(pick));
        } else {
            LogScriptGameTypeError(s, L"GetHouseNearTownHallPosition", 1, line);
        }
    }
    nearby.ClearPointers();                      // borrowed from the house list
}

void TownHallBell(CScriptSystem* s, ScriptCommand* c, int32_t line)
{
    // 718 starts the bell and 719 stops it. Stopping reads no operand and passes 0 seconds.
    const bool play = c->FunctionId == 718;
    float seconds = 0.0f;
    if (play && !s->ReadFloat(c, 0, &seconds)) {
        LogScriptGameTypeError(s, L"PlayTownHallBell", 0, line);
        // An unreadable duration is logged and the bell rings for 10 seconds instead.
        seconds = 10.0f;
    }
    if (Hooks().SetTownHallBell) {
        Hooks().SetTownHallBell(play, seconds);
    }
}

// ---- the stock, trade and base tables ----------------------------------------------

// The resource operand of slot 0: the row, or -1 (logged for a wrong type) to stop.
int32_t ResourceRow(CScriptSystem* s, ScriptCommand* c, const wChar* name, int32_t line)
{
    // Callers stop at any negative row. For a key that matches nothing they do so without a log
    // line, since only a wrong operand type is reported here.
    int32_t row = -1;
    if (!ReadRow(s, c, 0, STOCK_RESOURCE_TABLE, &row)) {
        LogScriptGameTypeError(s, name, 0, line);
        return -1;
    }
    return row;
}

void GetResourceNo(CScriptSystem* s, ScriptCommand* c, int32_t line)
{
    const wChar* key = s->ReadString(c, 0);
    // Food is a total over several kinds, not a row, so it is recognised before ResourceRow. Asked
    // for by number it is -2, which the negative-row check further down would otherwise turn away.
    const bool food = (key && wcscmp(key, L"Food") == 0) ||
                      (c->OperandType[0] == ESVT_INT && s->IntStack.Get_variable(c->OperandIndex[0]) == -2);
    CMVOrvaneResources* stock = Stock();
    if (food) {
        const float total = stock ? stock->GetFoodInStock() : 0.0f;
        if (!WriteNumber(s, c, 1, total)) {
            LogMessage(L"Error! ScriptError: ESC_Game ESFG_GetResourceNo B var1 wrong type or not init (%d) (%s)", line, s->ScriptPath);
        }
        return;
    }
    const int32_t row = ResourceRow(s, c, L"GetResourceNo", line);
    if (row < 0) {
        return;
    }
    // Without a city the quantity is reported as 0, while a negative row has already returned and
    // left the variable unchanged.
    if (!WriteNumber(s, c, 1, stock ? stock->GetResourceQuantity(row) : 0.0f)) {
        LogScriptGameTypeError(s, L"GetResourceNo", 1, line);
    }
}

void AddResource(CScriptSystem* s, ScriptCommand* c, int32_t line)
{
    const int32_t row = ResourceRow(s, c, L"AddResource", line);
    if (row < 0) {
        return;
    }
    float amount = 0.0f;
    // Returns on a bad amount rather than going on with 0, as an addition without an amount has no
    // effect.
    if (!s->ReadFloat(c, 1, &amount)) {
        LogScriptGameTypeError(s, L"AddResource", 1, line);
        return;
    }
    CMVOrvaneResources* stock = Stock();
    if (!stock) {
        return;
    }
    // The sign picks the operation, and DecResource is given the amount as a positive number: -25
    // takes 25 out of the stock. An amount of 0 calls neither.
    if (amount > 0.0f) {
        stock->AddResource(row, amount, RESOURCE_SOURCE_SCRIPT);
    } else if (amount < 0.0f) {
        stock->DecResource(row, -amount);
    }
}

void TradeSetting(CScriptSystem* s, ScriptCommand* c, int32_t line)
{
    static const wChar* const Names[] = { L"GetResourceTradeFee", L"SetResourceTradeFee", L"GetResourceTradeBan",
                                          L"SetResourceTradeBan" };
    // The numbers 0 to 3 follow the order of Names, which supplies the function name for the log,
    // so the two must be changed together. Even numbers read a setting and odd ones write it.
    const int which = c->FunctionId == 685 ? 0 : (c->FunctionId == 684 ? 1 : (c->FunctionId == 625 ? 2 : 3));
    const int32_t row = ResourceRow(s, c, Names[which], line);
    if (row < 0) {
        return;
    }
    CMVOrvaneResources* stock = Stock();
    // The row's upper bound is checked here because ResourceRow lets any non-negative int through.
    // With no entry the two getters still answer with 0 and the two setters change nothing.
    ResourceStockEntry* entry = stock && row < RESOURCE_KIND_COUNT ? stock->GetStock(row) : nullptr;
    switch (which) {
    case 0:
        // The fee goes straight to the float stack, so an int variable is refused and not
        // converted.
        if (c->OperandType[1] != ESVT_FLOAT) {
            LogScriptGameTypeError(s, Names[which], 1, line);
        } else {
            s->FloatStack.Set_variable(c->OperandIndex[1], entry ? entry->TradeFee : 0.0f);
        }
        break;
    case 1: {
        float fee = 0.0f;                      // a fee must be a float: an int is refused and 0 set
        if (c->OperandType[1] != ESVT_FLOAT) {
            LogScriptGameTypeError(s, Names[which], 1, line);
        } else {
            fee = s->FloatStack.Get_variable(c->OperandIndex[1]);
        }
        if (entry) {
            entry->TradeFee = fee;
        }
        break;
    }
    case 2:
        if (!WriteIntOnly(s, c, 1, entry ? entry->TradeBan : 0)) {
            LogScriptGameTypeError(s, Names[which], 1, line);
        }
        break;
    default: {
        // A ban of the wrong type is logged and 0 is stored, so it overwrites the ban that was
        // there before.
        int32_t ban = 0;
        if (c->OperandType[1] != ESVT_INT) {
            LogScriptGameTypeError(s, Names[which], 1, line);
        } else {
            ban = s->IntStack.Get_variable(c->OperandIndex[1]);
        }
        if (entry) {
            entry->TradeBan = ban;
        }
        break;
    }
    }
    if (stock && entry && (which == 1 || which == 3)) {
        stock->Changed = 1;                    // the stock and trade panels show the new setting
    }
}

void IsBaseParamExist(CScriptSystem* s, ScriptCommand* c, int32_t line)
{
    const wChar* tableName = s->ReadString(c, 0);
    if (!tableName) {
        LogScriptGameTypeError(s, L"IsBaseParamExist", 0, line);
        return;
    }
    wChar name[SCRIPT_STRING_SIZE];
    copywchar(tableName, name);
    // The name has to be resolved before the key is read, because keys are looked up inside one
    // table. An unknown table is logged and leaves the result slot alone, so it can be told apart
    // from a 0 for a missing key.
    const int32_t table = GetBaseTableIndex(name);
    if (table < 0) {
        LogMessage(L"Error! ScriptError: base wrong base name! <%s> line:%d", s->ScriptPath, line);
        return;
    }
    const wChar* key = s->ReadString(c, 1);
    if (!key) {
        LogMessage(L"Error! ScriptError: base wrong base entry! <%s> line:%d", s->ScriptPath, line);
        return;
    }
    // A missing key is a normal answer and not an error: 0 is written and nothing is logged.
    if (!WriteIntOnly(s, c, 2, IsKeyNameInBase(table, key) ? 1 : 0)) {
        LogScriptGameTypeError(s, L"IsBaseParamExist", 2, line);
    }
}

void IntToCommaString(CScriptSystem* s, ScriptCommand* c, int32_t line)
{
    // Both types are checked together before any work, and the log shows both type numbers so that
    // the wrong one can be spotted.
    if (c->OperandType[0] != ESVT_INT || c->OperandType[1] != ESVT_STR) {
        LogMessage(L"Error! ScriptError: ESC_Game ESFG_IntToCommaString var0 (%d) or var1 (%d) wrong type (%d) id:%d (%s)",
                   (int)c->OperandType[0], (int)c->OperandType[1], line, (int)c->FunctionId, s->ScriptPath);
        return;
    }
    s->StringStack.Set_variable(c->OperandIndex[1], dToCommaString(s->IntStack.Get_variable(c->OperandIndex[0])).c_str());
}

}   // namespace

// True means that the id belongs to this group, even if the function logged an error or found no
// city; returning false then would make the caller report the function as unknown. Ids that share
// a line are told apart again inside CreateHuman, TownHallBell and TradeSetting, so an id added
// here needs its branch there as well.
bool RunScriptGameCityFunction(CScriptSystem* s, ScriptCommand* c, int32_t line)
{
    switch (c->FunctionId) {
    case 699: GetHumanNo(s, c, line); return true;
    case 615: GetBuildingsNo(s, c, line); return true;
    case 667: case 604: case 646: CreateHuman(s, c, line); return true;
    case 698: PassAwayHuman(s, c, line); return true;
    case 700: GetSocialIssue(s, c, line); return true;
    case 610: AddSocialIssue(s, c, line); return true;
    case 720: HappinessOnHouseInRadius(s, c, line); return true;
    case 713: GetWellInRadius(s, c, line); return true;
    case 704: GetHouseNearTownHallPosition(s, c, line); return true;
    case 718: case 719: TownHallBell(s, c, line); return true;
    case 696: GetResourceNo(s, c, line); return true;
    case 697: AddResource(s, c, line); return true;
    case 685: case 684: case 625: case 626: TradeSetting(s, c, line); return true;
    case 639: IsBaseParamExist(s, c, line); return true;
    case 640: IntToCommaString(s, c, line); return true;
    default: return false;
    }
}
