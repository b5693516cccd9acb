// The city's population steps: housing moves, the monthly population step and the weekly
// villager pass.

#include "QDL2_CityPopulation.h"
#include "Morvane_BuildingFinders.h"
#include "Morvane_CityServices.h"
#include "Morvane_GameCalendar.h"
#include "QDL2_AnnualLog.h"
#include "QDL2_CityStatistics.h"
#include "QDL2_CityDaySteps.h"
#include "Morvane_Player.h"
#include "Morvane_OrvaneHuman.h"
#include "Morvane_OrvaneProductionBuilding.h"
#include "Morvane_BuildingTemplates.h"
#include "Morvane_BuildingTick.h"
#include "Morvane_GlobalBonuses.h"
#include "QE_BaseTable.h"
#include "QE_Log.h"

#include <cmath>
#include <cstdlib>
#include <cwchar>

// Random draws in this file go through this pointer, so putting a fixed sequence in its place
// makes the population steps repeatable. A replacement must return non-negative values, as rand
// does, because the results feed remainders used as ages and chances.
int (*CityPopulationRand)() = rand;
// Gender of the next child to be made: 0 is male, 1 is female. Natural immigration flips it after
// each child, so siblings arriving together alternate.
int32_t NextVillagerSex = 0;

namespace {

const int32_t HOUSE_TENT = 0;
const int32_t HOUSE_SHELTER = 4;
// Ages are counted in months: 72 is 6 years, 144 is 12 years and 168 is 14 years.
const int32_t AGE_YOUNG = 72;
const int32_t AGE_ADULT = 144;
const int32_t AGE_MARRIAGEABLE = 168;
const float   HOUSE_GAIN = 45.0f;              // housing satisfaction of moving into a house
const float   SHELTER_GAIN = 25.0f;            // and into a shelter

// Gives 0 to 100 inclusive, so there are 101 outcomes: a test "< 20" succeeds in 20 of 101 cases
// and "<= 49" in 50 of 101.
int32_t Roll101() { return CityPopulationRand() % 101; }

const CityServices& City() { return CityServicesTable; }
CContainer<CMVOrvaneHuman>& Villagers() { return *City().Villagers; }
CMVPlayer& Player() { return *City().Player; }
const DayCycle& Calendar() { return *City().Calendar; }

// The city's lists and records the steps walk; without them a step does nothing.
bool Ready()
{
    // GameMode is required because MakeImmigrant reads through it; CountImmigrant may be absent
    // and is tested where it is called.
    return City().Player && City().Villagers && City().Calendar && City().GameMode;
}

// A null building or one without a template gives -1, which matches no house kind, so callers may
// pass a villager's Home without testing it first.
int32_t HouseTypeOf(const CMVOrvaneProductionBuilding* b)
{
    return b && b->Template ? b->Template->HouseType : -1;
}

bool IsComplete(const CMVOrvaneProductionBuilding* b) { return b->BuildingState == BUILDING_STATE_COMPLETE; }

bool IsHouseOfFamily(int32_t type) { return type == 1 || type == 2 || type == 3 || type == 5; }

int32_t InmateCount(const CMVOrvaneProductionBuilding* b) { return (int32_t)b->Inmates.ElementNum(); }

// Rounds up to the year being lived: 168 months give 179 / 12 = 14, and 169 months give 180 / 12 =
// 15.
int32_t AgeInYears(int32_t months) { return (months + 11) / 12; }

bool Lists(const CRefContainer<CMVOrvaneHuman>& list, const CMVOrvaneHuman* villager)
{
    for (uint32_t i = 0; i < list.ElementNum(); i++) {
        if (list[i] == villager) {
            return true;
        }
    }
    return false;
}

bool TakeOutOf(CRefContainer<CMVOrvaneHuman>& list, const CMVOrvaneHuman* villager)
{
    bool found = false;
    // Counts down so that a deletion does not shift the entries still to be looked at; the walk
    // goes on after a match, which also clears a villager listed twice. The form "i-- > 0" ends
    // properly for an unsigned index, even on an empty list.
    for (uint32_t i = list.ElementNum(); i-- > 0;) {
        if (list[i] == villager) {
            list.DeletePointerOrder(i);
            found = true;
        }
    }
    return found;
}

void RaiseRefreshFlags(CMVOrvaneProductionBuilding* home)
{
    home->InmatesChanged = 1;
    home->PanelDirty = 1;
}

void GainHousing(CMVOrvaneHuman* villager, float amount)
{
    villager->SatisfactionIndex[HOUSING] += amount;
    ClampSatisfactionIndex(villager, HOUSING);
}

// The villager leaves the home it has: out of its inmates, and the lit look follows.
void LeaveOldHome(CMVOrvaneHuman* villager)
{
    CMVOrvaneProductionBuilding* old = villager->Home;
    if (!old) {
        return;
    }
    // The villager is taken out before the occupied state is updated, so the look is judged on the
    // shortened list. Home must still point to the old building up to here, since it is the only
    // way to find it.
    TakeOutOf(old->Inmates, villager);
    UpdateOccupiedState(old);
    villager->Home = nullptr;
}

// Joins the home's inmates (the over-full line names the caller's code) and lives there.
void MoveInto(CMVOrvaneProductionBuilding* home, CMVOrvaneHuman* villager, int32_t code)
{
    // Does not touch a previous home. A caller moving someone who has one must take the villager
    // out first, because the next line overwrites the pointer to it.
    AddHouseInmate(home, villager, code);
    villager->Home = home;
}

// A married man whose home, not a shelter, has more than `spare` places left: the home of a
// homeless or abandoned child.
CMVOrvaneHuman* FindFosterFather(int32_t spare)
{
    CContainer<CMVOrvaneHuman>& humans = Villagers();
    for (uint32_t i = 0; i < humans.ElementNum(); i++) {
        CMVOrvaneHuman* man = humans[i];
        if (man->RemovalFlag || man->Gender != 0 || !man->Spouse || !man->Home) {
            continue;
        }
        // With 5 places and spare 1, a home with 3 inmates qualifies (3 < 4) and keeps one place
        // free after the move; one with 4 does not. With spare 0 the home with 4 qualifies too.
        // The first match in list order is taken.
        if (HouseTypeOf(man->Home) != HOUSE_SHELTER && InmateCount(man->Home) < man->Home->MaxInmates - spare) {
            return man;
        }
    }
    return nullptr;
}

// The child joins the man's family and home and stands at the home.
void FosterChild(CMVOrvaneHuman* father, CMVOrvaneHuman* child, int32_t code)
{
    // Relies on FindFosterFather for a father who has a home, and on the child having none, as no
    // old home is left here. The child is added to the father's Children only, not to his wife's.
    CMVOrvaneProductionBuilding* home = father->Home;
    father->Children.Add(child);
    child->WeekDay = father->WeekDay;
    MoveInto(home, child, code);
    RaiseRefreshFlags(home);
    child->SetGridPosition((int32_t)home->Position.x, (int32_t)home->Position.z);
}

// Every homeless villager under 168 months is fostered by the first married man whose home
// has more than `spare` places left; the housing gain is the caller's.
void FosterHomelessChildren(int32_t spare, int32_t code, float gain)
{
    CContainer<CMVOrvaneHuman>& humans = Villagers();
    for (uint32_t i = 0; i < humans.ElementNum(); i++) {
        CMVOrvaneHuman* child = humans[i];
        if (child->RemovalFlag || child->Home || child->Age >= AGE_MARRIAGEABLE) {
            continue;
        }
        // Searched anew for each child, because the child placed before may have used up the room
        // in that home. Without a match the child stays homeless until a later pass.
        if (CMVOrvaneHuman* father = FindFosterFather(spare)) {
            FosterChild(father, child, code);
            GainHousing(child, gain);
        }
    }
}

// The homeless adults of one gender, each with its family, in list order.
void HouseHomelessOfGender(int32_t gender, const HouseSearchCaller& caller)
{
    CContainer<CMVOrvaneHuman>& humans = Villagers();
    for (uint32_t i = 0; i < humans.ElementNum(); i++) {
        CMVOrvaneHuman* v = humans[i];
        // Home is tested as each villager is reached, so one who was housed as the spouse of an
        // earlier villager in this same walk is not searched for again.
        if (!v->RemovalFlag && !v->Home && v->Gender == gender && v->Age >= AGE_MARRIAGEABLE) {
            SearchHouseForFamily(v, caller);
        }
    }
}

} // namespace

int32_t FamilySize(const CMVOrvaneHuman* villager)
{
    // Children flagged for removal are counted as well, although SearchHouseForFamily does not
    // move them, so the shelter test may reckon with more places than the family then takes.
    return 1 + (villager->Spouse ? 1 : 0) + (int32_t)villager->Children.ElementNum();
}

/*
================
SearchHouseForFamily

The best empty house (kinds 5, 3, 2, 1, then an empty tent); only when there is none, the
first shelter that is not full, and only when the whole family fits in it: a later
shelter is never tried. The family moves in together, each member out of its old home.
================
*/
EHouseSearchResult SearchHouseForFamily(CMVOrvaneHuman* villager, const HouseSearchCaller& caller)
{
    if (!Ready()) {
        return HOUSE_SEARCH_NONE;
    }
    static const int32_t order[] = { 5, 3, 2, 1, HOUSE_TENT };
    CMVOrvaneProductionBuilding* home = nullptr;
    EHouseSearchResult result = HOUSE_SEARCH_NONE;
    for (int32_t type : order) {
        // The assignment inside the test leaves home null when no kind has a free house, and that
        // null is what opens the shelter search below.
        if ((home = FindFreeHouseOfType(&Player().ProductionBuilding, type)) != nullptr) {
            result = HOUSE_SEARCH_HOUSE;
            break;
        }
    }
    const int32_t family = FamilySize(villager);
    if (!home) {
        const CRefContainer<CMVOrvaneProductionBuilding>& buildings = Player().ProductionBuilding;
        for (uint32_t i = 0; i < buildings.ElementNum(); i++) {
            CMVOrvaneProductionBuilding* b = buildings[i];
            if (!b || !IsComplete(b) || b->OutOfUse || HouseTypeOf(b) != HOUSE_SHELTER ||
                InmateCount(b) >= b->MaxInmates) {
                continue;
            }
            // With 18 of 20 places taken, a family of two still moves in (20 > 20 is false), while
            // a family of three ends the whole search.
            if (InmateCount(b) + family > b->MaxInmates) {
                return HOUSE_SEARCH_NONE;
            }
            LogMessage(L"Shelter inmate %c:+%d Current:%d Max:%d", caller.ShelterLine, family, InmateCount(b),
                       b->MaxInmates);
            home = b;
            result = HOUSE_SEARCH_SHELTER;
            break;
        }
    }
    if (!home) {
        return HOUSE_SEARCH_NONE;
    }
    const int32_t* codes = result == HOUSE_SEARCH_HOUSE ? caller.HouseCodes : caller.ShelterCodes;
    const float gain = result == HOUSE_SEARCH_HOUSE ? HOUSE_GAIN : SHELTER_GAIN;
    // The villager itself is not taken out of an old home: the callers in this file pass only
    // villagers without one. Spouse and children may live elsewhere and are taken out below.
    MoveInto(home, villager, codes[0]);
    RaiseRefreshFlags(home);
    GainHousing(villager, gain);
    if (CMVOrvaneHuman* spouse = villager->Spouse) {
        // Has to come before MoveInto, which overwrites Home; in the other order the spouse would
        // be taken out of the new home and stay listed in the old one.
        LeaveOldHome(spouse);
        MoveInto(home, spouse, codes[1]);
        GainHousing(spouse, gain);
    }
    // Only the children on the villager's own list are moved, and those flagged for removal stay
    // where they are.
    for (uint32_t i = 0; i < villager->Children.ElementNum(); i++) {
        CMVOrvaneHuman* child = villager->Children[i];
        if (child->RemovalFlag) {
            continue;
        }
        LeaveOldHome(child);
        MoveInto(home, child, codes[2]);
        if (caller.ChildrenGain) {
            GainHousing(child, gain);
        }
    }
    UpdateOccupiedState(home);
    return result;
}

void HouseHomelessVillagers(CMVPlayer*)
{
    if (!Ready()) {
        return;
    }
    // Men are searched for first, so a married couple is normally housed through the husband and
    // the women's pass is left with those still homeless. The codes differ for each caller and
    // family role, so an over-full report can be traced to the move behind it.
    HouseSearchCaller men;
    men.ShelterLine = L'A';
    men.HouseCodes[0] = 8, men.HouseCodes[1] = 9, men.HouseCodes[2] = 10;
    men.ShelterCodes[0] = 5, men.ShelterCodes[1] = 6, men.ShelterCodes[2] = 7;
    men.ChildrenGain = true;
    HouseHomelessOfGender(0, men);
    HouseSearchCaller women;
    women.ShelterLine = L'B';
    women.HouseCodes[0] = 14, women.HouseCodes[1] = 15, women.HouseCodes[2] = 16;
    women.ShelterCodes[0] = 11, women.ShelterCodes[1] = 12, women.ShelterCodes[2] = 13;
    women.ChildrenGain = true;
    HouseHomelessOfGender(1, women);
    // Here a child may not take the last free place of its new home.
    FosterHomelessChildren(1, 17, HOUSE_GAIN);
}

/*
================
MoveFamiliesIntoHouses

Tents first: each empty house takes every inmate of the next occupied tent. Then each
empty house left takes one family out of the next occupied shelter: its first inmate, the
spouse and the children. A moved member leaves whatever home it was listed in, so that no
villager stays an inmate of two homes.
================
*/
void MoveFamiliesIntoHouses(CMVPlayer*)
{
    if (!Ready()) {
        return;
    }
    const CRefContainer<CMVOrvaneProductionBuilding>& buildings = Player().ProductionBuilding;
    const DayCycle& date = Calendar();
    CContainer<CMVOrvaneProductionBuilding> tents(16, 16), shelters(16, 16);
    // Tents and shelters are collected before anything moves, so the two passes below work through
    // a fixed list in building order, one entry for each empty house.
    for (uint32_t i = 0; i < buildings.ElementNum(); i++) {
        CMVOrvaneProductionBuilding* b = buildings[i];
        if (!b || !IsComplete(b) || InmateCount(b) == 0) {
            continue;
        }
        if (HouseTypeOf(b) == HOUSE_TENT) {
            tents.Add(b);
        } else if (HouseTypeOf(b) == HOUSE_SHELTER) {
            shelters.Add(b);
        }
    }
    auto isEmptyHouse = [](const CMVOrvaneProductionBuilding* b) {
        return b && IsComplete(b) && IsHouseOfFamily(HouseTypeOf(b)) && InmateCount(b) == 0;
    };
    uint32_t next = 0;
    for (uint32_t i = 0; i < buildings.ElementNum() && next < tents.ElementNum(); i++) {
        CMVOrvaneProductionBuilding* house = buildings[i];
        if (!isEmptyHouse(house)) {
            continue;
        }
        // The index moves on with each house used, so tents and empty houses are paired in list
        // order. The loop ends when either runs out, and tents left over keep their inmates until
        // another call.
        CMVOrvaneProductionBuilding* tent = tents[next++];
        // MoveInto adds to the house and does not shorten the tent's list, so the index stays
        // valid during the walk. The tent is emptied in one go afterwards, which stands in for
        // LeaveOldHome.
        for (uint32_t k = 0; k < tent->Inmates.ElementNum(); k++) {
            CMVOrvaneHuman* g = tent->Inmates[k];
            MoveInto(house, g, 31);
            RaiseRefreshFlags(house);
            GainHousing(g, HOUSE_GAIN);
            LogMessage(L"Human Move form Tent to House <%s> Age:%d (Date:%d, %d)", g->Name, AgeInYears(g->Age), date.Year,
                       date.Month);
        }
        tent->Inmates.ClearPointers();
        UpdateOccupiedState(tent);
        UpdateOccupiedState(house);
    }
    next = 0;
    for (uint32_t i = 0; i < buildings.ElementNum() && next < shelters.ElementNum(); i++) {
        CMVOrvaneProductionBuilding* house = buildings[i];
        if (!isEmptyHouse(house)) {
            continue;
        }
        CMVOrvaneProductionBuilding* shelter = shelters[next++];
        // The first inmate decides which family moves. A shelter that was occupied when collected
        // can be empty by now, because a relative living there may have left with an earlier
        // family; the null covers that case.
        CMVOrvaneHuman* u = shelter->Inmates.ElementNum() > 0 ? shelter->Inmates[0] : nullptr;
        if (u && !u->RemovalFlag) {
            // Takes the member out of this shelter's list directly and calls LeaveOldHome only for
            // a different home. The shelter's occupied state is therefore updated just once, after
            // the whole family has gone.
            auto move = [&](CMVOrvaneHuman* member, int32_t code) {
                TakeOutOf(shelter->Inmates, member);
                if (member->Home && member->Home != shelter) {
                    LeaveOldHome(member);
                }
                MoveInto(house, member, code);
            };
            move(u, 32);
            RaiseRefreshFlags(house);
            GainHousing(u, HOUSE_GAIN);
            LogMessage(L"Human Move form Shelter to House <%s> Age:%d (Date:%d, %d)", u->Name, AgeInYears(u->Age),
                       date.Year, date.Month);
            if (CMVOrvaneHuman* spouse = u->Spouse) {
                move(spouse, 33);
                GainHousing(spouse, HOUSE_GAIN);
                LogMessage(L"Human Move form Shelter to House <%s> (Spouse) Age:%d (Date:%d, %d)", spouse->Name,
                           AgeInYears(spouse->Age), date.Year, date.Month);
            }
            // Children move along without the housing gain, unlike the inmates of a tent, who each
            // receive it.
            for (uint32_t k = 0; k < u->Children.ElementNum(); k++) {
                CMVOrvaneHuman* child = u->Children[k];
                if (child->RemovalFlag) {
                    continue;
                }
                move(child, 34);
                LogMessage(L"Human Move form Shelter to House <%s> (Child) Age:%d (Date:%d, %d)", child->Name,
                           AgeInYears(child->Age), date.Year, date.Month);
            }
        }
        UpdateOccupiedState(shelter);
        UpdateOccupiedState(house);
    }
    // The two lists only borrow the city's buildings, so their pointers are dropped and the
    // buildings live on, as the villagers do when a tent's inmates are cleared.
    tents.ClearPointers();
    shelters.ClearPointers();
}

// ---- the monthly population step ---------------------------------------------------------

namespace {

void ClampInto(float& value, float low, float high)
{
    value = value < low ? low : (value > high ? high : value);
}

float BonusValue(const wChar* key, int32_t* index)
{
    GlobalBonusManager* bonuses = &Player().GlobalBonuses;
    // -2 means "not looked up yet". The caller keeps the index in a static variable, so the key is
    // searched by name the first time and by index afterwards. Any index that is still negative
    // after that counts as a bonus of 0.
    if (*index == -2) {
        *index = GetGlobalBonusIndex(bonuses, key);
    }
    return *index >= 0 ? GetGlobalBonusValue(bonuses, *index) : 0.0f;
}

void AddMonthlyLog(int32_t sort, const wChar* key, int32_t n1, int32_t n2, int32_t n3)
{
    const DayCycle& date = Calendar();
    AddAnnualLog(date.Year, date.Month, (int32_t)date.DayTime, sort, key, n1, n2, n3);
}

// An immigrant at the first building of the city: listed, set up, in the annual log and in
// the immigrant statistic.
CMVOrvaneHuman* MakeImmigrant(int32_t age, int32_t gender, const qeFloat3& at)
{
    CMVOrvaneHuman* v = CreateCityHuman(&Villagers(), age, gender, at.x, at.z);
    HumanPopulationChanged = 1;
    ResidentListChanged = 1;
    AddMonthlyLog(4, L"NOTE_Incomer", v->NameIndex, v->Gender, 0);
    if (*City().GameMode != CITY_GAME_MODE_NO_STATISTICS && City().CountImmigrant) {
        City().CountImmigrant();
    }
    return v;
}

void Marry(CMVOrvaneHuman* man, CMVOrvaneHuman* woman)
{
    man->Spouse = woman;
    woman->Spouse = man;
}

// A couple arriving together: she takes his class, he takes her delivery day.
void JoinImmigrantCouple(CMVOrvaneHuman* man, CMVOrvaneHuman* woman)
{
    Marry(man, woman);
    woman->SocialClass = man->SocialClass;
    man->WeekDay = woman->WeekDay;
}

// Not a shelter dweller and no child of another inmate of its home.
bool MayMarryFromHome(const CMVOrvaneHuman* v)
{
    // A homeless adult may marry. A grown child still living with a parent may not, until
    // LeaveParentsHomes has taken it out of both the home and the parents' Children lists.
    const CMVOrvaneProductionBuilding* home = v->Home;
    if (!home) {
        return true;
    }
    if (HouseTypeOf(home) == HOUSE_SHELTER) {
        return false;
    }
    for (uint32_t i = 0; i < home->Inmates.ElementNum(); i++) {
        const CMVOrvaneHuman* other = home->Inmates[i];
        if (other != v && Lists(other->Children, v)) {
            return false;
        }
    }
    return true;
}

bool IsSingleAdult(const CMVOrvaneHuman* v)
{
    return !v->RemovalFlag && v->Age >= AGE_MARRIAGEABLE && !v->Spouse && MayMarryFromHome(v);
}

// The newcomer moves into the partner's home, with the over-full code. It leaves its own
// home first: were it added first, housemates who marry would lose the newcomer from their
// home when its old listing is taken out.
void MoveInWithPartner(CMVOrvaneHuman* partner, CMVOrvaneHuman* newcomer, int32_t code)
{
    CMVOrvaneProductionBuilding* home = partner->Home;
    LeaveOldHome(newcomer);
    MoveInto(home, newcomer, code);
    RaiseRefreshFlags(home);
    GainHousing(newcomer, HOUSE_GAIN);
}

void MarryCouples()
{
    const DayCycle& date = Calendar();
    CContainer<CMVOrvaneHuman>& humans = Villagers();
    for (uint32_t i = 0; i < humans.ElementNum(); i++) {
        CMVOrvaneHuman* p = humans[i];
        // Tested again for each villager, since someone further down the list may already have
        // been married as the partner of an earlier one.
        if (!IsSingleAdult(p)) {
            continue;
        }
        CMVOrvaneHuman* q = nullptr;
        for (uint32_t k = 0; k < humans.ElementNum() && !q; k++) {
            CMVOrvaneHuman* c = humans[k];
            if (c != p && c->Gender != p->Gender && IsSingleAdult(c)) {
                q = c;
            }
        }
        if (!q) {
            continue;
        }
        Marry(p, q);
        q->WeekDay = p->WeekDay;
        // Both take the higher class: a villager of class 2 marrying one of class 4 makes two of
        // class 4.
        const int32_t higher = p->SocialClass > q->SocialClass ? p->SocialClass : q->SocialClass;
        p->SocialClass = q->SocialClass = higher;
        // The home of the one found first in the list is preferred, and the partner's is used only
        // when the first has none. If both are homeless they stay so, and a later housing pass
        // places them as one family.
        if (p->Home) {
            MoveInWithPartner(p, q, 35);
        } else if (q->Home) {
            MoveInWithPartner(q, p, 36);
        }
        const CMVOrvaneHuman* man = p->Gender == 0 ? p : q;
        const CMVOrvaneHuman* woman = p->Gender == 0 ? q : p;
        // Both ages share one number, 12 bits each, the man's in the low part: 250 and 230 months
        // give 250 + 4096 * 230 = 942330. This holds for ages below 4096 months.
        AddMonthlyLog(10, L"LOG_JustMarried", man->NameIndex, woman->NameIndex, man->Age + 4096 * woman->Age);
        LogMessage(L"Married: Year:%d Month:%d (%s)(%s)", date.Year, date.Month, p->Name, q->Name);
    }
}

// Conception of a married woman of this month (see UpdateMonthlyPopulation, step 3.7).
void TryConception(CMVOrvaneHuman* woman, float f, int32_t y)
{
    const int32_t p0 = woman->BirthCountdown;
    const int32_t homeType = HouseTypeOf(woman->Home);
    // Women in shelters do not conceive. In a tent an extra roll must reach 75, which happens in
    // 26 of 101 cases; that roll is drawn only for tents.
    if (p0 < 0 && homeType != HOUSE_SHELTER && (homeType != HOUSE_TENT || Roll101() >= 75)) {
        int32_t chance = -1;
        // The further the countdown lies below zero, the better the chance, and f stretches the
        // limits as the city ages. At -310 in year 0 (f = 1) the value is below -280, so rolls 0
        // to 14 succeed; in year 20 (f = 2) it is only below -300, so rolls 0 to 7 do.
        if (p0 < (int32_t)(f * -500.0f)) {
            chance = 49;
        } else if (p0 < (int32_t)(f * -280.0f)) {
            chance = 14;
        } else if (p0 < (int32_t)(f * -150.0f)) {
            chance = 7;
        } else if (p0 < (int32_t)(f * -110.0f)) {
            chance = 1;
        }
        if (chance >= 0 && Roll101() <= chance) {
            // Gives 259 to 275. A positive countdown marks an expected child, and the test for p0
            // < 0 keeps it from being set again meanwhile.
            woman->BirthCountdown = 259 + CityPopulationRand() % 17;
        }
    }
    if (woman->BirthCountdown <= 0) {
        return;
    }
    const int32_t r = Roll101();
    int32_t n = (int32_t)woman->Children.ElementNum();
    // Children may be listed with the husband alone, as fostered and immigrant children are, so
    // his list is counted when hers is empty.
    if (n == 0 && woman->Spouse) {
        n = (int32_t)woman->Spouse->Children.ElementNum();
    }
    bool undo = false;
    // Later years hold back larger families. In year 35, a woman with two children loses a new
    // conception on rolls 0 to 69. Up to year 10 nothing is undone, nor is it for anyone with
    // fewer than two children.
    if (y > 30) {
        undo = (n >= 4 && r < 20) || (n == 3 && r < 50) || (n == 2 && r < 70);
    } else if (y > 20) {
        undo = (n >= 3 && r < 40) || (n == 2 && r < 60);
    } else if (y > 10) {
        undo = n >= 2 && r < 30;
    }
    if (undo) {
        // Puts back the value from before this call, so only a conception made just now is
        // cancelled; for a child already expected, p0 is that same countdown and nothing changes.
        woman->BirthCountdown = p0;
    }
}

// Ageing, coming of age, class changes and conception of one villager this month.
void AgeVillager(CMVOrvaneHuman* v, bool conceptionBlocked, float f, int32_t y)
{
    const DayCycle& date = Calendar();
    v->Age++;
    // The range test keeps the profession a valid index from 1 to 63, and the count stops growing
    // once it reaches 201 months.
    if (v->Age >= AGE_ADULT && v->Profession > 0 && v->Profession < 64 && v->ProfessionMonths[v->Profession] < 201) {
        v->ProfessionMonths[v->Profession]++;
    }
    // Equality makes this happen once in a life. The mark then stays until LeaveParentsHomes lets
    // the youth go, which can take several months because of its quota.
    if (v->Age == AGE_MARRIAGEABLE) {
        v->MoveOutPending = 1;
    }
    // One branch at most runs each month. A villager of class 0 who is already past 144 months
    // therefore first becomes class 1 below, and comes of age here the month after.
    if (v->Age >= AGE_ADULT && v->SocialClass == 1) {
        int32_t cls = 2;
        if (const CMVOrvaneProductionBuilding* home = v->Home) {
            for (uint32_t i = 0; i < home->Inmates.ElementNum(); i++) {
                const CMVOrvaneHuman* parent = home->Inmates[i];
                if (!parent->RemovalFlag && Lists(parent->Children, v)) {
                    // A new adult starts one class below the parent, but not below 2: a parent of
                    // class 5 gives 4, a parent of class 2 gives 2. The first inmate who lists the
                    // villager as a child decides; without one it is 2.
                    cls = parent->SocialClass - 1 > 2 ? parent->SocialClass - 1 : 2;
                    break;
                }
            }
        }
        v->SocialClass = cls;
        v->ClassProgress = 50.0f;
        AddMonthlyLog(9, v->Gender == 1 ? L"LOG_FemaleBecomeAnAdult" : L"LOG_BecomeAnAdult", v->NameIndex, v->Gender,
                      AgeInYears(v->Age));
        for (float& si : v->SatisfactionIndex) {
            si += 30.0f;
            // After the 30 points are added, 20 becomes 50 and is lifted to 70, while 80 becomes
            // 110 and is cut to 100.
            ClampInto(si, 70.0f, 100.0f);
        }
        LogMessage(L"Human Grow Up Young >> Adult Class:%d (Date:%d, %d)", cls, date.Year, date.Month);
    } else if (v->Age >= AGE_YOUNG && v->SocialClass == 0) {
        v->SocialClass = 1;
        LogMessage(L"Human Grow Up Child >> Young (Date:%d, %d)", date.Year, date.Month);
    } else if (v->Age >= AGE_ADULT) {
        // The weekly pass moves ClassProgress, and this monthly step turns it into a class.
        // Reaching either end changes the class by one and restarts at 50, midway between rise and
        // fall; at classes 5 and 2 the value is held at the end instead. Only a rise lifts
        // satisfaction.
        if (v->ClassProgress >= 100.0f) {
            if (v->SocialClass == 5) {
                v->ClassProgress = 100.0f;
            } else {
                v->SocialClass++;
                v->ClassProgress = 50.0f;
                for (float& si : v->SatisfactionIndex) {
                    si += 20.0f;
                    ClampInto(si, 50.0f, 100.0f);
                }
            }
        } else if (v->ClassProgress <= 0.0f) {
            if (v->SocialClass == 2) {
                v->ClassProgress = 0.0f;
            } else {
                v->SocialClass--;
                v->ClassProgress = 50.0f;
            }
        }
    }
    const CMVOrvaneProductionBuilding* home = v->Home;
    // The home needs a free place for the baby. The age limits run from 14 years to just under 45
    // (540 months).
    if (!conceptionBlocked && v->Gender == 1 && home && InmateCount(home) < home->MaxInmates && v->Spouse &&
        v->Age >= AGE_MARRIAGEABLE && v->Age <= 539) {
        TryConception(v, f, y);
    }
}

// Youths who came of age leave their parents' home, a few a month.
void LeaveParentsHomes(CMVPlayer* player, int32_t y)
{
    int32_t quota = 1;
    if (y > 50) {
        const int32_t r = Roll101();
        quota = r < 20 ? 3 : (r < 70 ? 2 : 1);
    } else if (y > 35) {
        quota = Roll101() <= 39 ? 2 : 1;
    } else if (y > 20) {
        quota = Roll101() <= 9 ? 2 : 1;
    }
    CContainer<CMVOrvaneHuman>& humans = Villagers();
    for (uint32_t i = 0; i < humans.ElementNum(); i++) {
        CMVOrvaneHuman* v = humans[i];
        if (v->RemovalFlag || !v->MoveOutPending) {
            continue;
        }
        // Those over 22 years (264 months) may leave beyond the quota in 20 of 101 cases. They
        // still count towards LeftHomeThisMonth, so they can use up places that younger ones would
        // have had.
        const bool extra = v->Age > 264 && Roll101() < 20;
        if (player->LeftHomeThisMonth >= quota && !extra) {
            continue;
        }
        player->LeftHomeThisMonth++;
        v->MoveOutPending = 0;
        player->RehouseRequested = 1;
        LeaveOldHome(v);
        // Being off the Children lists is what makes the youth a household of its own: it no
        // longer moves with the parents' family and is no longer barred from marrying.
        for (uint32_t k = 0; k < humans.ElementNum(); k++) {
            if (!humans[k]->RemovalFlag) {
                TakeOutOf(humans[k]->Children, v);
            }
        }
    }
}

bool IsFoundingMonth(int32_t y, int32_t month)
{
    // Six founding months in all, counted by HistoryYear; months run from 0, so month 7 of year 0
    // is August.
    return (y == 0 && month == 7) || (y == 1 && (month == 3 || month == 5)) || (y == 2 && (month == 2 || month == 6)) ||
           (y == 3 && month == 3);
}

int32_t CountBuildingsOfKinds(const int32_t* kinds, int32_t count)
{
    const CRefContainer<CMVOrvaneProductionBuilding>& buildings = Player().ProductionBuilding;
    int32_t n = 0;
    for (uint32_t i = 0; i < buildings.ElementNum(); i++) {
        for (int32_t k = 0; buildings[i] && k < count; k++) {
            n += buildings[i]->BuildingType == kinds[k] ? 1 : 0;
        }
    }
    return n;
}

// A family by natural immigration; true when one arrived (step 8).
bool NaturalImmigration(CMVPlayer* player, const qeFloat3& at)
{
    const DayCycle& date = Calendar();
    static int32_t naturalIndex = -2, immigrantsIndex = -2;
    static const int32_t n1Kinds[] = { 26, 35, 73 };
    static const int32_t n2Kinds[] = { 0, 33, 36, 74 };
    const float n1 = (float)CountBuildingsOfKinds(n1Kinds, 3);
    const float n2 = (float)CountBuildingsOfKinds(n2Kinds, 4);
    float a = 0.2f * n1 + 0.05f * n2 + 1.0f + BonusValue(L"NATURAL_IMMIGRATION", &naturalIndex);
    a = a < 3.0f ? a : 3.0f;
    const float b = 1.0f + BonusValue(L"IMMIGRANTS", &immigrantsIndex);
    int32_t& percent = player->Rules.ImmigrantFamilyPercent;
    // The appeal a sets how long the season lasts. With a = 1 families may come in months 1 to 3,
    // with the cap of 3 in months 1 to 11. Each month outside it raises the percentage, by 5 when
    // a and b are both 1, so waiting improves the next chance.
    if (date.Month == 0 || date.Month >= (int32_t)(4.0f * a)) {
        percent += (int32_t)(5.0f * a * b);
        return false;
    }
    const int32_t population = (int32_t)Villagers().ElementNum();
    // Above 900 people both rolls must be passed, because the last condition holds there too: 68
    // of 101 times 35 of 101 leaves roughly 23 in 100. From 601 to 900 only the 35 of 101 applies.
    // A refusal here leaves the percentage as it was.
    if (population > 1600 || (population > 900 && Roll101() < 33) || (population > 600 && Roll101() < 66)) {
        return false;
    }
    if (Roll101() >= percent) {
        percent += (int32_t)(5.0f * a * b);
        return false;
    }
    CMVOrvaneHuman* man = MakeImmigrant(204 + CityPopulationRand() % 109, 0, at);
    // He is 204 to 312 months old and she is 1 to 24 months younger, so both are above the
    // marriageable age.
    CMVOrvaneHuman* woman = MakeImmigrant(man->Age - (1 + CityPopulationRand() % 24), 1, at);
    JoinImmigrantCouple(man, woman);
    // An arrival sets the percentage back to a low start, 10 when a and b are both 1, from which
    // it builds up again.
    percent = (int32_t)(a * 10.0f * b);
    int32_t people = 2;
    // The chance of children grows with the calendar year: year 6 needs a roll below 5, year 10
    // one below 25, and from year 26 the roll cannot fail. Up to year 5 couples come alone.
    if (Villagers().ElementNum() < 600 && date.Year > 5 && a + b > 2.0f && Roll101() < 5 * date.Year - 25) {
        int32_t children = 1;
        if (date.Year >= 26) {
            children = 1 + CityPopulationRand() % 3;
        } else if (date.Year >= 16) {
            children = 1 + CityPopulationRand() % 2;
        }
        for (int32_t c = 0; c < children; c++) {
            // Children arrive at 36 to 143 months, below the adult age of 144, and are listed with
            // the father only.
            CMVOrvaneHuman* child = MakeImmigrant(36 + CityPopulationRand() % 108, NextVillagerSex, at);
            NextVillagerSex = NextVillagerSex == 0 ? 1 : 0;
            man->Children.Add(child);
            child->WeekDay = man->WeekDay;
            people++;
        }
    }
    LogMessage(L"Imigration(Natural): PeopleNo:%d Y:%d M:%d ImmigrantFamilyPercent:%d (%0.2f)(%0.2f)", people, date.Year,
               date.Month, percent, (double)a, (double)b);
    return true;
}

// One single adult of the rarer gender in spring (step 9); true when one came.
bool SpringImmigration(const qeFloat3& at)
{
    const DayCycle& date = Calendar();
    CContainer<CMVOrvaneHuman>& humans = Villagers();
    const uint32_t count = humans.ElementNum();
    // Months 2 to 4 are March to May. The count includes villagers flagged for removal, while the
    // comparison of men and women below leaves them out.
    if (count < 1 || count > 400 || date.Month < 2 || date.Month > 4) {
        return false;
    }
    int32_t men = 0, women = 0;
    for (uint32_t i = 0; i < count; i++) {
        const CMVOrvaneHuman* v = humans[i];
        if (!v->RemovalFlag && v->Age >= AGE_MARRIAGEABLE) {
            (v->Gender == 0 ? men : women)++;
        }
    }
    if (men == women) {
        return false;
    }
    if (men < women) {
        MakeImmigrant(192 + CityPopulationRand() % 49, 0, at);
    } else {
        MakeImmigrant(180 + CityPopulationRand() % 37, 1, at);
    }
    LogMessage(L"Imigration(spring): Y:%d M:%d", date.Year, date.Month);
    return true;
}

} // namespace

/*
================
UpdateMonthlyPopulation

Counters, the conception limit, then per villager ageing, coming of age, class changes and
conception; youths leave home, families move into free houses, the census; the founding
families of the first years, natural and spring immigration; and the marriages. Immigrants
stand at the first building of the city: a city without one gets none.
================
*/
void UpdateMonthlyPopulation(CMVPlayer* player)
{
    if (!Ready()) {
        return;
    }
    const DayCycle& date = Calendar();
    const int32_t y = date.HistoryYear;
    player->Kind33Count = player->Kind36Count = player->Kind74Count = 0;
    player->LeftHomeThisMonth = 0;
    const CRefContainer<CMVOrvaneProductionBuilding>& buildings = player->ProductionBuilding;
    for (uint32_t i = 0; i < buildings.ElementNum(); i++) {
        const int32_t kind = buildings[i] ? buildings[i]->BuildingType : -1;
        player->Kind33Count += kind == 33 ? 1 : 0;
        player->Kind36Count += kind == 36 ? 1 : 0;
        player->Kind74Count += kind == 74 ? 1 : 0;
    }
    // Rises from 1 in year 0 to 2 in year 20 and stays at 4 from year 60 on; TryConception
    // multiplies its waiting limits by it.
    const float f = 1.0f + 0.05f * (float)y < 4.0f ? 1.0f + 0.05f * (float)y : 4.0f;
    // The number of children above which conception may be held back: 60 in year 0, 180 in year 25
    // and 300 from year 50 on.
    const int32_t limit = (int32_t)(60.0f + 240.0f * (float)(y < 50 ? y : 50) / 50.0f);
    // One roll for the whole city, drawn only above the limit: in 50 of 101 cases no woman
    // conceives this month.
    const bool blocked = player->ChildCount > limit && Roll101() <= 49;
    CContainer<CMVOrvaneHuman>& humans = Villagers();
    for (uint32_t i = 0; i < humans.ElementNum(); i++) {
        if (!humans[i]->RemovalFlag) {
            AgeVillager(humans[i], blocked, f, y);
        }
    }
    // Youths leave first, so MoveFamiliesIntoHouses does not carry them along as children of a
    // family, and the census that follows sees the result of both steps.
    LeaveParentsHomes(player, y);
    MoveFamiliesIntoHouses(player);
    CountCityPopulation(player);
    if (buildings.ElementNum() > 0 && buildings[0]) {
        const qeFloat3 at = buildings[0]->Position;
        if (IsFoundingMonth(y, date.Month)) {
            CMVOrvaneHuman* man = MakeImmigrant(216 + CityPopulationRand() % 97, 0, at);
            // Two separate draws make her 13 to 60 months younger than him. Drawing them in
            // separate statements also fixes the order in which random numbers are used.
            const int32_t a = 12 + CityPopulationRand() % 25;
            const int32_t b = 1 + CityPopulationRand() % 24;
            CMVOrvaneHuman* woman = MakeImmigrant(man->Age - a - b, 1, at);
            JoinImmigrantCouple(man, woman);
        }
        CityNeedsAverages needs = GetCityNeedsAverages();
        // After day 240, an overall average above 60 is required. An immigration average above 75
        // then suffices by itself, and one above 50 needs a roll that succeeds in 50 of 101 cases.
        const bool attractive = date.DaysSinceStart > 240 && needs.Overall > 60.0f &&
                                (needs.Immigration > 75.0f || (needs.Immigration > 50.0f && Roll101() <= 49));
        if (attractive) {
            const bool family = NaturalImmigration(player, at);
            // SpringImmigration stands first in the test so that it runs even when a family has
            // arrived; with the operands swapped, the family's arrival would skip it.
            if (SpringImmigration(at) || family) {
                CountCityPopulation(player);
            }
        }
    }
    // Comes last so that youths who left home and a single spring immigrant can find a partner in
    // the same month.
    MarryCouples();
}

// ---- the weekly villager pass ------------------------------------------------------------

namespace {

// The class the villager's profession belongs to: the row of the class-group table named
// by the profession's group; a tailor in a tailor's shop counts as a Merchant.
int32_t ProfessionClass(const CMVOrvaneHuman* v)
{
    const wChar* group = QueryFieldString(31, v->Profession, 6);
    int32_t d = GetFieldId(TABLE_SOCIAL_CLASSES, group ? group : L"");
    static const int32_t tailorShop = GetFieldId(32, L"TailorShop");
    // Kind is tested before the cast, which is valid only for a production building. An unknown
    // shop row is negative and must not match a building type.
    if (group && wcscmp(group, L"Tailor") == 0 && v->WorkBuilding && v->WorkBuilding->Kind == 28 && tailorShop >= 0 &&
        static_cast<const CMVOrvaneProductionBuilding*>(v->WorkBuilding)->BuildingType == tailorShop) {
        d = 4;
    }
    return d;
}

float EducationFactor(int32_t count)
{
    // The highest limit is tested first: a count of 110 passes 103 but not 154 and gives 1.5.
    return count >= 205 ? 3.0f : count >= 154 ? 2.0f : count >= 103 ? 1.5f : count >= 52 ? 1.25f : 1.0f;
}

} // namespace

/*
================
UpdateWeeklyVillagers

The buildings' weekly social impact, then per villager the bonuses' drift of an adult's
satisfaction, a home for a homeless man and his family, and the week's class progress
towards the class of the profession; then homes for the homeless women and children.
================
*/
void UpdateWeeklyVillagers(CMVPlayer* player)
{
    if (!Ready()) {
        return;
    }
    UpdateSocialImpact(player, 0);
    // A key's position is the number of the satisfaction value it drives, so the order must not
    // change. The null entry yields 0; taxes depend on the class and have their own four keys.
    static const wChar* const keys[10] = { L"HEALTH_SI",   L"SAFETY_SI",      L"IMMIGRATION_SI",  L"LOYALTY_SI",
                                           L"RELIGION_SI", L"EDUCATION_SI",   L"BASIC_GOODS_SI", L"LUXURY_GOODS_SI",
                                           nullptr,        L"HOUSING_SI" };
    static const wChar* const taxKeys[4] = { L"TAXES_1_SI", L"TAXES_2_SI", L"TAXES_3_SI", L"TAXES_4_SI" };
    static int32_t indexes[10] = { -2, -2, -2, -2, -2, -2, -2, -2, -2, -2 };
    static int32_t taxIndexes[4] = { -2, -2, -2, -2 };
    static int32_t happinessIndex = -2;
    float values[10] = {}, taxValues[4] = {};
    for (int32_t i = 0; i < 10; i++) {
        values[i] = keys[i] ? BonusValue(keys[i], &indexes[i]) : 0.0f;
    }
    for (int32_t i = 0; i < 4; i++) {
        taxValues[i] = BonusValue(taxKeys[i], &taxIndexes[i]);
    }
    const float h = BonusValue(L"HAPPINESS_SI", &happinessIndex);

    HouseSearchCaller men;
    men.ShelterLine = L'C';
    men.HouseCodes[0] = 21, men.HouseCodes[1] = 22, men.HouseCodes[2] = 23;
    men.ShelterCodes[0] = 18, men.ShelterCodes[1] = 19, men.ShelterCodes[2] = 20;
    const GameplayRules& rules = player->Rules;
    CContainer<CMVOrvaneHuman>& humans = Villagers();
    for (uint32_t i = 0; i < humans.ElementNum(); i++) {
        CMVOrvaneHuman* v = humans[i];
        if (v->RemovalFlag) {
            continue;
        }
        if (v->Age >= AGE_ADULT) {
            for (int32_t k = 0; k < 10; k++) {
                if (k != TAXES) {
                    v->SatisfactionIndex[k] += h + values[k];
                    ClampSatisfactionIndex(v, k);
                }
            }
            if (v->SocialClass >= 2 && v->SocialClass <= 5) {
                // Classes 2 to 5 map to entries 0 to 3, so class 4 uses TAXES_3_SI; the range test
                // keeps the index inside the array.
                v->SatisfactionIndex[TAXES] += h + taxValues[v->SocialClass - 2];
                ClampSatisfactionIndex(v, TAXES);
            }
        }
        // Placed after the bonuses, so the gain from moving in is added to this week's
        // satisfaction. The wife and children of a man housed here already have a home when the
        // later passes reach them.
        if (!v->Home && v->Gender == 0 && v->Age >= AGE_MARRIAGEABLE) {
            SearchHouseForFamily(v, men);
        }
        if (v->Age >= AGE_ADULT && v->Profession >= 0) {
            const int32_t d = ProfessionClass(v);
            const int32_t t = v->SocialClass;
            if (d < t) {
                v->ClassProgress += rules.HumanClassCounterWeekDec;
            } else if (d > t) {
                // A villager of class 3 in a class 4 profession with an education count of 110
                // gains 1.5 * 1.5 = 2.25 times the weekly increase; at class 2 it would be 1.5
                // times. The result is not limited here, since AgeVillager deals with values
                // beyond 0 and 100.
                v->ClassProgress += (t < 3 ? 1.0f : 1.5f) * rules.HumanClassCounterWeekInc * EducationFactor(v->EducationCount);
            } else {
                v->ClassProgress += rules.HumanClassCounterWeekMatch;
            }
        }
    }
    HouseSearchCaller women;
    women.ShelterLine = L'D';
    women.HouseCodes[0] = 27, women.HouseCodes[1] = 28, women.HouseCodes[2] = 29;
    women.ShelterCodes[0] = 24, women.ShelterCodes[1] = 25, women.ShelterCodes[2] = 26;
    HouseHomelessOfGender(1, women);
    // Here the last free place of the new home may be used.
    FosterHomelessChildren(0, 30, 0.0f);
}

/*
================
TakeInChildrenLeftAlone

A house with no living adult: its living children, from the last inmate to the first, are
taken in by married men whose homes have room to spare; the others become homeless.
================
*/
void TakeInChildrenLeftAlone(CMVPlayer* player)
{
    if (!Ready()) {
        return;
    }
    const CRefContainer<CMVOrvaneProductionBuilding>& buildings = player->ProductionBuilding;
    for (uint32_t i = 0; i < buildings.ElementNum(); i++) {
        CMVOrvaneProductionBuilding* house = buildings[i];
        const int32_t kind = house ? house->BuildingType : -1;
        // A null entry has kind -1 and is passed over along with the buildings of other kinds.
        if (!((kind >= 0 && kind <= 4) || kind == 84)) {
            continue;
        }
        // An empty house also has no adult; it passes through with no child to move and only its
        // occupied state is updated.
        bool adult = false;
        for (uint32_t k = 0; k < house->Inmates.ElementNum() && !adult; k++) {
            adult = !house->Inmates[k]->RemovalFlag && house->Inmates[k]->Age >= AGE_ADULT;
        }
        if (adult) {
            continue;
        }
        // Runs backwards because inmates are deleted on the way; a signed index lets the loop end
        // below 0.
        for (int32_t k = (int32_t)house->Inmates.ElementNum() - 1; k >= 0; k--) {
            CMVOrvaneHuman* child = house->Inmates[(uint32_t)k];
            if (child->RemovalFlag) {
                continue;
            }
            house->Inmates.DeleteElement(k);
            // Cleared before the search, so a child for whom no father is found is properly
            // homeless and FosterHomelessChildren can try again later. No housing gain is given
            // here.
            child->Home = nullptr;
            if (CMVOrvaneHuman* father = FindFosterFather(1)) {
                FosterChild(father, child, 1);
            }
        }
        UpdateOccupiedState(house);
    }
}
