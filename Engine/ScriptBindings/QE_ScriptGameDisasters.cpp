// The Game object's fire and disaster functions: buildings set on fire and put out, the
// city's one active fire, houses burnt down or destroyed, the random attacks on farms,
// orchards and pens, and the weather and climate queries. They read the city through the
// game's hooks and do nothing (and write nothing) outside a game.

#include "QE_ScriptGameWorld.h"
#include "QE_ScriptGameParts.h"
#include "QE_Assembly.h"
#include "QE_BaseTable.h"
#include "QE_EngineGlobal.h"
#include "QE_Log.h"
#include "QE_String.h"
#include "Morvane_BuildingTemplates.h"
#include "Morvane_BuildingTick.h"
#include "Morvane_CityRecords.h"
#include "Morvane_GameCalendar.h"
#include "Morvane_OrvaneAnimalPen.h"
#include "Morvane_OrvaneFarm.h"
#include "Morvane_OrvaneHuman.h"
#include "Morvane_OrvaneOrchard.h"
#include "Morvane_OrvaneProductionBuilding.h"
#include "Morvane_Weather.h"
#include "Morvane_World.h"

#include <cmath>
#include <cstdlib>
#include <cwchar>
#include <vector>

namespace {

// The _TABLE values are table ids and the _FIELD values are columns; GetFieldId, QueryFieldInt and
// QueryFieldString take them to read the data tables.
const int32_t BUILDING_KIND_TABLE = 32;
const int32_t KIND_GROUP_FIELD = 10;           // group 4: no fire model
const int32_t NO_FIRE_GROUP = 4;
const int32_t NOTIFICATION_TABLE = 70;
const int32_t MAP_TABLE = 47;
const int32_t MAP_CLIMATE_FIELD = 8;
// BuildingState must equal this before a fire, a destruction or a burning touches the building;
// any other state is passed over.
const int32_t BUILDING_COMPLETE = 8;
const int32_t FIRE_STATISTIC = 12;
const int32_t PROTECTING_KIND = 16;            // keeps wild animals off the farms in its radius
const int32_t HIVE_KIND = 24;
const float   HIVE_REACH = 50.0f;
const float   LOCUST_SPREAD_REACH = 30.0f;
const float   SWARM_MONTHS = 7.0f;

ScriptGameHooks&  Hooks() { return GetScriptGameHooks(); }
ScriptWorldHooks& World() { return GetScriptWorldHooks(); }

float Distance(const qeFloat3& a, const qeFloat3& b)
{
    const float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

// Narrower than the set FireOnBuildings leaves out: kinds 5 to 9 are not houses here, so
// DestroyHouses and BurnHouses skip them, and FireOnBuildings skips them as well.
bool IsHouseKind(int32_t kind) { return (kind >= 0 && kind <= 4) || kind == 84; }

// A number slot (int or float) or its default after the function's line.
float Number(CScriptSystem* s, const ScriptCommand* c, int slot, const wChar* name, int32_t line, float fallback)
{
    float value = 0.0f;
    // A bad operand does not stop the script function: the error is logged and the work goes on
    // with the fallback, so each caller's fallback has to be a value it can run with.
    if (!s->ReadFloat(c, slot, &value)) {
        LogScriptGameTypeError(s, name, slot, line);
        return fallback;
    }
    return value;
}

// The centre (slot 0) and the radius (slot 1) of the functions that act on a circle.
void CentreAndRadius(CScriptSystem* s, const ScriptCommand* c, const wChar* name, int32_t line, qeFloat3* centre, float* radius)
{
    // An unreadable centre becomes the origin and an unreadable radius 1000, so the caller still
    // acts, on a circle around the origin.
    if (!s->ReadFloat3(c, 0, centre)) {
        LogScriptGameTypeError(s, name, 0, line);
        *centre = qeFloat3(0.0f, 0.0f, 0.0f);
    }
    *radius = Number(s, c, 1, name, line, 1000.0f);
}

int32_t FireNotificationRow()
{
    // The value -2 means not asked yet. A lookup that ends in -1 is kept like any other answer, so
    // the table is not searched again on the next fire.
    static int32_t row = -2;                   // looked up once
    if (row == -2) {
        row = GetFieldId(NOTIFICATION_TABLE, L"fire");
    }
    return row;
}

// The fire model shown: made once from the building's template, shown again afterwards.
void ShowFire(CMVOrvaneProductionBuilding* b)
{
    // The model, once made, stays on the building, so a new fire only has to show it. Creating one
    // regardless would replace the pointer to the model already there.
    if (!b->FireAssembly) {
        CreateFireAssembly(b);
    } else {
        b->FireAssembly->ShowAssembly(true, 2);
    }
}

// Having a model is not enough: a building whose fire was put out may still hold a hidden one, and
// that counts as not burning.
bool Burning(const CMVOrvaneProductionBuilding* b) { return b->FireAssembly && b->FireAssembly->IsShown(); }

// Serves both the start and the stop function; the flag picks the name for the log and the action.
// It walks the city player's own house list, not the list of all buildings, so no kind is tested.
// The operands are read before the player is looked at, which means type errors are logged even
// when there is no player and the loop does not run.
void FireOnHouses(CScriptSystem* s, ScriptCommand* c, int32_t line, bool start)
{
    const wChar* name = start ? L"StartFireOnHousesInRadius" : L"StopFireOnHousesInRadius";
    qeFloat3 centre;
    float radius = 0.0f;
    CentreAndRadius(s, c, name, line, &centre, &radius);
    CMVOrvanePlayer* player = Hooks().CityPlayer;
    for (uint32_t i = 0; player && i < player->Houses.ElementNum(); i++) {
        CMVOrvaneProductionBuilding* house = player->Houses[i];
        // Only a distance greater than the radius is refused, so a house exactly on the edge of
        // the circle is included. The distance counts height as well.
        if (!house || house->BuildingState != BUILDING_COMPLETE || Distance(house->Position, centre) > radius) {
            continue;
        }
        // A house already burning is left alone on start. On stop, having a model is enough,
        // whether or not it is shown.
        if (start && !Burning(house)) {
            ShowFire(house);
        } else if (!start && house->FireAssembly) {
            HideFireAssembly(house);
        }
    }
}

// The other buildings: not the houses (kinds 0 to 9 and 84) and not a kind without a fire model.
void FireOnBuildings(CScriptSystem* s, ScriptCommand* c, int32_t line, bool start)
{
    const wChar* name = start ? L"StartFireOnBuildingInRadius" : L"StopFireOnBuildingInRadius";
    qeFloat3 centre;
    float radius = 0.0f;
    CentreAndRadius(s, c, name, line, &centre, &radius);
    CContainer<CMVOrvaneProductionBuilding>* list = Hooks().Buildings;
    for (uint32_t i = 0; list && i < list->ElementNum(); i++) {
        CMVOrvaneProductionBuilding* b = (*list)[i];
        // The order matters for cost: state and kind are compared first, so the table is only
        // queried for completed buildings outside the excluded kinds, and the distance comes last.
        if (!b || b->BuildingState != BUILDING_COMPLETE || (b->BuildingType >= 0 && b->BuildingType <= 9) || b->BuildingType == 84 ||
            QueryFieldInt(BUILDING_KIND_TABLE, b->BuildingType, KIND_GROUP_FIELD) == NO_FIRE_GROUP ||
            Distance(b->Position, centre) > radius) {
            continue;
        }
        if (start && !Burning(b)) {
            ShowFire(b);
        } else if (!start && b->FireAssembly) {
            HideFireAssembly(b);
        }
    }
}

// There is one active fire, so a second call overwrites the position, radius and time of the
// first, and raises the notification and the statistic again. It sets no building alight; that is
// left to the two radius functions.
void SetActiveFire(CScriptSystem* s, ScriptCommand* c, int32_t line)
{
    qeFloat3 position;
    if (!s->ReadFloat3(c, 0, &position)) {
        LogScriptGameTypeError(s, L"SetActiveFire", 0, line);
        position = qeFloat3(0.0f, 0.0f, 0.0f);
    }
    const float radius = Number(s, c, 1, L"SetActiveFire", line, 1000.0f);
    // Days are turned into the calendar's own time by multiplying with the length of a day: if a
    // day lasts 20 units, the default of 5 days gives 100.
    const float days = Number(s, c, 2, L"SetActiveFire", line, 5.0f);
    ScriptWorldHooks& w = World();
    // All four places must exist before one is written, so the record is never half filled. When
    // one is absent, the notification and the statistic are skipped too.
    if (!w.FireActive || !w.FireRadius || !w.FirePosition || !w.FireTimeLeft) {
        return;
    }
    *w.FireActive = 1;
    *w.FireRadius = radius;
    *w.FirePosition = position;
    *w.FireTimeLeft = GetDayLength(Hooks().Calendar) * days;
    if (Hooks().AddNotification) {
        Hooks().AddNotification(FireNotificationRow());
    }
    if (Hooks().IncrementStat) {
        Hooks().IncrementStat(FIRE_STATISTIC);
    }
}

// Resets the whole record, so GetFirePosition and GetFireRadius answer zeros afterwards, and
// clears the notification by the same row SetActiveFire used. Fire models on buildings stay as
// they are, and the statistic is not taken back.
void StopActiveFire()
{
    ScriptWorldHooks& w = World();
    if (!w.FireActive || !w.FireRadius || !w.FirePosition || !w.FireTimeLeft) {
        return;
    }
    *w.FireActive = 0;
    *w.FireRadius = 0.0f;
    *w.FirePosition = qeFloat3(0.0f, 0.0f, 0.0f);
    *w.FireTimeLeft = 0.0f;
    if (w.ClearNotification) {
        w.ClearNotification(FireNotificationRow());
    }
}

// The template's destroy script, once, on a copy bound to the building.
void RunDestroyScript(CMVOrvaneProductionBuilding* b)
{
    if (!b->Template || !b->Template->OnDestroy.Script) {
        return;
    }
    CScriptPointer copy;
    copy.CloneScriptFromScriptAct(&b->Template->OnDestroy, b);
    if (!copy.Script) {
        return;
    }
    copy.RunScript();
    // The local copy is released by hand once it has run. The early return above needs no release,
    // because there the copy holds no script.
    copy.ReleaseScriptAct();
}

void DestroyHouses(CScriptSystem* s, ScriptCommand* c, int32_t line)
{
    // Slot 2 is read ahead of slots 0 and 1, so when several operands are wrong their errors
    // appear in the log in that order.
    const float chance = Number(s, c, 2, L"DestroyHouseInRadius", line, 0.0f);
    qeFloat3 centre;
    float radius = 0.0f;
    CentreAndRadius(s, c, L"DestroyHouseInRadius", line, &centre, &radius);
    CContainer<CMVOrvaneProductionBuilding>* list = Hooks().Buildings;
    CMorvane_World* world = QEngine ? static_cast<CMorvane_World*>(QEngine->World) : nullptr;
    for (uint32_t i = 0; list && i < list->ElementNum(); i++) {
        CMVOrvaneProductionBuilding* b = (*list)[i];
        // The removal flag keeps a house already on its way out from being rolled for again, which
        // would run its destroy script a second time.
        if (!b || b->RemovalFlag || b->BuildingState != BUILDING_COMPLETE || !IsHouseKind(b->BuildingType) ||
            Distance(b->Position, centre) > radius) {
            continue;
        }
        // Each house in the circle gets its own roll from 0 to 100, and the chance must be greater
        // than it. A chance of 0 destroys nothing, and 50 succeeds on rolls 0 to 49. Written as a
        // negated comparison, the test also spares the house when the chance is not a number.
        const int32_t roll = std::rand() % 101;
        if (!(chance > (float)roll)) {
            continue;
        }
        if (world) {
            world->RemoveObject(b, 0.0f);
        } else {
            b->RemovalFlag = 1;                // no world to hand it to: it is still never destroyed twice
        }
        RunDestroyScript(b);
    }
}

// Only houses that are already burning can burn down, so a script has to start the fire first.
// They are taken in list order, not at random, until the count is reached.
void BurnHouses(CScriptSystem* s, ScriptCommand* c, int32_t line)
{
    const float count = Number(s, c, 2, L"BurnHouseInRadius", line, 0.0f);
    qeFloat3 centre;
    float radius = 0.0f;
    CentreAndRadius(s, c, L"BurnHouseInRadius", line, &centre, &radius);
    CContainer<CMVOrvaneProductionBuilding>* list = Hooks().Buildings;
    int32_t burnt = 0;
    for (uint32_t i = 0; list && i < list->ElementNum(); i++) {
        CMVOrvaneProductionBuilding* b = (*list)[i];
        if (!b || b->BuildingState != BUILDING_COMPLETE || !IsHouseKind(b->BuildingType) || Distance(b->Position, centre) > radius ||
            !Burning(b)) {
            continue;
        }
        // The count stays a float, so a fraction rounds up: with 2.5 the test passes at 0, 1 and
        // 2, and three houses burn down. The default of 0 stops at the first match.
        if (!((float)burnt < count)) {
            break;
        }
        SetHouseBurnt(b);
        burnt++;
    }
}

// The random attacks ---------------------------------------------------------------------------

// Draws up to count candidates at random, each once; true when at least one was drawn.
template <typename T, typename Apply>
bool PickAtRandom(std::vector<T*>& candidates, int32_t count, Apply apply)
{
    // The vector is used up by the draw, so callers must not rely on its contents afterwards. A
    // count of zero or less draws nothing and gives false; a count above the size draws every
    // candidate and then stops.
    bool any = false;
    for (int32_t k = 0; k < count; k++) {
        if (candidates.empty()) {
            break;
        }
        const size_t n = candidates.size();
        const size_t pick = n == 1 ? 0 : (size_t)(std::rand() % (int)n);
        apply(candidates[pick]);
        any = true;
        // The last candidate fills the gap and the vector shrinks by one, which rules out a second
        // draw without shifting the rest. From A, B, C, D with pick 1, B is drawn and A, D, C
        // remain.
        candidates[pick] = candidates[n - 1];
        candidates.pop_back();
    }
    return any;
}

int32_t AttackCount(CScriptSystem* s, const ScriptCommand* c, const wChar* name, int32_t line)
{
    // Only an integer slot is accepted; a float is logged as an error. The count of 0 then draws
    // nothing, yet the caller still goes on to write its result slot.
    if (c->OperandType[0] != ESVT_INT) {
        LogScriptGameTypeError(s, name, 0, line);
        return 0;
    }
    return s->IntStack.Get_variable(c->OperandIndex[0]);
}

void WriteAttackResult(CScriptSystem* s, const ScriptCommand* c, int slot, const wChar* name, int32_t line, bool any)
{
    // The result may go to a bool or an integer variable, as 1 or 0, so scripts can declare either
    // type.
    if (c->OperandType[slot] == ESVT_BOOL) {
        s->BoolStack.Set_variable(c->OperandIndex[slot], any ? 1 : 0);
    } else if (c->OperandType[slot] == ESVT_INT) {
        s->IntStack.Set_variable(c->OperandIndex[slot], any ? 1 : 0);
    } else {
        LogScriptGameTypeError(s, name, slot, line);
    }
}

// Gives the base plus a random share of it in steps of a thousandth, always below twice the base.
// For 36 and a remainder of 500 that is 36 + 18 = 54; the highest is 71.964.
float PestValue(float base) { return base + base * (float)(std::rand() % 1000) / 1000.0f; }

bool NearKind(const qeFloat3& at, int32_t kind, float reach)
{
    CContainer<CMVOrvaneProductionBuilding>* list = Hooks().Buildings;
    for (uint32_t i = 0; list && i < list->ElementNum(); i++) {
        const CMVOrvaneProductionBuilding* b = (*list)[i];
        // A negative reach means each building's own Radius is used instead of a fixed distance.
        // That is how GrowingFarms asks whether a farm lies within the area of a protecting
        // building.
        if (b && b->BuildingType == kind && Distance(b->Position, at) <= (reach < 0.0f ? b->Radius : reach)) {
            return true;
        }
    }
    return false;
}

// Collects the farms an attack may hit, which are those whose plants are growing. Farms already
// under attack are not left out, so a new draw can hit one again and start its values over.
std::vector<CMVOrvaneFarm*> GrowingFarms(bool unprotectedOnly)
{
    std::vector<CMVOrvaneFarm*> farms;
    CContainer<CMVOrvaneFarm>* list = World().Farms;
    for (uint32_t i = 0; list && i < list->ElementNum(); i++) {
        CMVOrvaneFarm* f = (*list)[i];
        if (f && f->Stage == EFSTG_PlantGrowthing && !(unprotectedOnly && NearKind(f->Position, PROTECTING_KIND, -1.0f))) {
            farms.push_back(f);
        }
    }
    return farms;
}

std::vector<CMVOrvaneOrchard*> FruitingOrchards(bool nearHiveOnly)
{
    std::vector<CMVOrvaneOrchard*> orchards;
    CContainer<CMVOrvaneOrchard>* list = World().Orchards;
    for (uint32_t i = 0; list && i < list->ElementNum(); i++) {
        CMVOrvaneOrchard* o = (*list)[i];
        // Stages 12 to 14, both included, are the only ones that qualify. With nearHiveOnly set,
        // an orchard also needs a hive within 50 units.
        if (o && o->Stage >= 12 && o->Stage <= 14 && !(nearHiveOnly && !NearKind(o->Position, HIVE_KIND, HIVE_REACH))) {
            orchards.push_back(o);
        }
    }
    return orchards;
}

// The first social value (happiness) of each worker moved by the change, kept within 0..100.
void MoveWorkersHappiness(CRefContainer<CMVOrvaneHuman>& workers, float change)
{
    for (uint32_t i = 0; i < workers.ElementNum(); i++) {
        if (CMVOrvaneHuman* v = workers[i]) {
            // The clamp keeps the value in range whatever the script passes: 95 with a change of
            // 10 becomes 100, and 5 with a change of -10 becomes 0.
            v->SatisfactionIndex[0] = std::fmin(100.0f, std::fmax(0.0f, v->SatisfactionIndex[0] + change));
        }
    }
}

float AnimalAttackStrength()
{
    // The strength falls in steps as HistoryYear grows: 7 gives 0.7, 8 gives 0.5, 16 gives 0.3 and
    // 24 gives 0.1. Without a calendar the year counts as 0, the strongest step.
    const int32_t years = Hooks().Calendar ? Hooks().Calendar->HistoryYear : 0;
    return years <= 7 ? 0.7f : (years <= 15 ? 0.5f : (years <= 23 ? 0.3f : 0.1f));
}

// Handles both 724 and 725. The id decides the logged name, whether protected farms are spared,
// and which fields are set; protection counts against animals only, not against pests.
void FieldAttack(CScriptSystem* s, ScriptCommand* c, int32_t line)
{
    const int32_t id = c->FunctionId;
    const wChar* name = id == 724 ? L"SetAnimalAttackRandomField" : L"SetPestAttackRandomField";
    const int32_t count = AttackCount(s, c, name, line);
    std::vector<CMVOrvaneFarm*> farms = GrowingFarms(id == 724);
    const float strength = AnimalAttackStrength();
    const bool any = PickAtRandom(farms, count, [&](CMVOrvaneFarm* f) {
        if (id == 724) {
            f->AnimalAttack = 1;
            f->AnimalAttackFactor = strength;
        } else {
            f->PestAttack = 1;
            f->PestDays = PestValue(36.0f);
        }
    });
    WriteAttackResult(s, c, 1, name, line, any);
}

// Works in stages whose order matters: draw the farms, treat every farm with the locust flag and
// mark its neighbours, then flag the marked ones. The result tells only whether the draw hit a
// farm, not whether the swarm spread. The middle stage also covers farms still flagged from
// earlier calls, so it can have work to do even when the draw is empty.
void LocustAttack(CScriptSystem* s, ScriptCommand* c, int32_t line)
{
    const wChar* name = L"SetLocustsAttackRandomField";
    const int32_t count = AttackCount(s, c, name, line);
    std::vector<CMVOrvaneFarm*> farms = GrowingFarms(false);
    const bool any = PickAtRandom(farms, count, [](CMVOrvaneFarm* f) {
        f->LocustAttack = 1;
        f->LocustDamage = 0.0f;
    });
    const float change = Number(s, c, 1, name, line, 0.0f);
    const float strength = Number(s, c, 2, name, line, 0.0f);
    const float neighbourStrength = Number(s, c, 3, name, line, 0.0f);
    WriteAttackResult(s, c, 4, name, line, any);
    CContainer<CMVOrvaneFarm>* list = World().Farms;
    for (uint32_t i = 0; list && i < list->ElementNum(); i++) {
        CMVOrvaneFarm* f = (*list)[i];
        if (!f || !f->LocustAttack) {
            continue;
        }
        MoveWorkersHappiness(f->Workers, change);
        f->LocustValue = strength;
        for (uint32_t j = 0; j < list->ElementNum(); j++) {
            CMVOrvaneFarm* other = (*list)[j];
            // The mark is only a value here, not the flag. Setting the flag inside this loop would
            // let the swarm run on through the list in a single call. With A attacked, B 20 units
            // from A, and C 20 from B but 40 from A, this call reaches B, and C has to wait for a
            // later one.
            if (other && other != f && other->Stage == EFSTG_PlantGrowthing && Distance(other->Position, f->Position) < LOCUST_SPREAD_REACH) {
                other->LocustValue = neighbourStrength;
            }
        }
    }
    // The swarm takes hold on the neighbours it reached.
    for (uint32_t i = 0; list && i < list->ElementNum(); i++) {
        CMVOrvaneFarm* f = (*list)[i];
        // A non-zero value without the flag identifies a farm that was reached. A neighbour
        // strength of 0 therefore spreads nothing. These farms' workers keep their happiness in
        // this call, as the loop that moves it has already ended.
        if (f && !f->LocustAttack && f->LocustValue != 0.0f) {
            f->LocustAttack = 1;
            f->LocustDamage = 0.0f;
        }
    }
}

void OrchardPest(CScriptSystem* s, ScriptCommand* c, int32_t line)
{
    const wChar* name = L"SetPestAttackRandomOrchard";
    const int32_t count = AttackCount(s, c, name, line);
    // Pests need no hive nearby, unlike the bees, so every orchard in the fruiting stages is a
    // candidate.
    std::vector<CMVOrvaneOrchard*> orchards = FruitingOrchards(false);
    const bool any = PickAtRandom(orchards, count, [](CMVOrvaneOrchard* o) {
        o->PestActive = 1;
        o->PestMonthsLeft = PestValue(48.0f);
    });
    WriteAttackResult(s, c, 1, name, line, any);
}

void OrchardBees(CScriptSystem* s, ScriptCommand* c, int32_t line)
{
    const wChar* name = L"SetBeesAttackRandomOrchard";
    const int32_t count = AttackCount(s, c, name, line);
    std::vector<CMVOrvaneOrchard*> orchards = FruitingOrchards(true);
    const bool any = PickAtRandom(orchards, count, [](CMVOrvaneOrchard* o) {
        o->BeesActive = 1;
        o->BeesValue = 0;
    });
    const float change = Number(s, c, 1, name, line, 0.0f);
    float orchardValue = 0.0f, hiveValue = 0.0f;
    if (s->ReadFloat(c, 2, &orchardValue)) {
        // The script passes a change and the fields hold a factor: 0.25 becomes 1.25, and 0
        // becomes 1.0, which the tests below read as no effect.
        orchardValue += 1.0f;
    } else {
        LogScriptGameTypeError(s, name, 2, line);
    }
    if (s->ReadFloat(c, 3, &hiveValue)) {
        hiveValue += 1.0f;
    } else {
        LogScriptGameTypeError(s, name, 3, line);
    }
    WriteAttackResult(s, c, 4, name, line, any);
    CContainer<CMVOrvaneOrchard>* list = World().Orchards;
    CContainer<CMVOrvaneProductionBuilding>* buildings = Hooks().Buildings;
    for (uint32_t i = 0; list && i < list->ElementNum(); i++) {
        CMVOrvaneOrchard* o = (*list)[i];
        // Goes over all orchards with the bees flag, not just those drawn now, so one flagged
        // earlier takes on the new factor.
        if (!o || !o->BeesActive) {
            continue;
        }
        o->BeesYieldFactor = orchardValue;
        for (uint32_t j = 0; buildings && j < buildings->ElementNum(); j++) {
            CMVOrvaneProductionBuilding* hive = (*buildings)[j];
            // A hive factor of exactly 1.0 skips the hive altogether: no temporary effect is set
            // and its workers' happiness does not move.
            if (!hive || hive->BuildingType != HIVE_KIND || Distance(hive->Position, o->Position) > HIVE_REACH || hiveValue == 1.0f) {
                continue;
            }
            // The hive swarms: its production runs at the hive value for a while.
            hive->TempEffectActive = 1;
            hive->TempEffectMonthsLeft = SWARM_MONTHS;
            hive->TempEffectFactor = hiveValue;
            MoveWorkersHappiness(hive->Workers, change);
        }
        // This has to come after the hive loop, so that hives near the orchard can still swarm
        // even though the orchard itself gains nothing.
        if (orchardValue == 1.0f) {            // a visit without a yield factor leaves nothing behind
            o->BeesActive = 0;
            o->BeesValue = 0;
            o->BeesYieldFactor = 0.0f;
        }
    }
}

void PenPest(CScriptSystem* s, ScriptCommand* c, int32_t line)
{
    const wChar* name = L"SetPestAttackRandomRanch";
    const int32_t count = AttackCount(s, c, name, line);
    std::vector<CMVOrvaneAnimalPen*> pens;
    CContainer<CMVOrvaneAnimalPen>* list = World().Pens;
    for (uint32_t i = 0; list && i < list->ElementNum(); i++) {
        // Only running pens can be drawn; those in another stage are left out before the draw and
        // do not use up the count.
        if ((*list)[i] && (*list)[i]->Stage == EAPSTG_Running) {
            pens.push_back((*list)[i]);
        }
    }
    const bool any = PickAtRandom(pens, count, [](CMVOrvaneAnimalPen* p) {
        p->PestAttack = 1;
        p->PestMonths = PestValue(36.0f);
    });
    WriteAttackResult(s, c, 1, name, line, any);
}

// The weather ---------------------------------------------------------------------------------

void GetClimate(CScriptSystem* s, ScriptCommand* c, int32_t line)
{
    // The buffer starts as zeros and at most 31 characters are copied, so it stays terminated even
    // when the map name is longer; a longer name is looked up by its first 31 characters.
    wChar key[32] = {};
    const wChar* map = World().MapKeyName ? World().MapKeyName() : nullptr;
    if (map) {
        wcsncpy(key, map, 31);
    }
    const int32_t row = key[0] ? GetFieldId(MAP_TABLE, key) : -1;
    const wChar* climate = row >= 0 ? QueryFieldString(MAP_TABLE, row, MAP_CLIMATE_FIELD) : nullptr;
    if (!climate) {
        climate = L"";
    }
    // The type of the script's variable chooses the form of the answer: a string gets the
    // climate's name as the table has it, an integer gets its position in the list below.
    if (c->OperandType[0] == ESVT_STR) {
        s->WriteString(c, 0, climate);
        return;
    }
    if (c->OperandType[0] != ESVT_INT) {
        LogScriptGameTypeError(s, L"GetClimate", 0, line);
        return;
    }
    static const wChar* const Names[] = { L"Temperate", L"Dry", L"Tropical", L"Cold", L"Mediterranean" };
    // Cold gives 3. A climate that is empty or not in the list keeps 0, the same code as
    // Temperate, so only the string form can tell these apart.
    int32_t code = 0;
    for (int32_t i = 0; i < 5; i++) {
        if (wcscmp(climate, Names[i]) == 0) {
            code = i;
        }
    }
    s->IntStack.Set_variable(c->OperandIndex[0], code);
}

}   // namespace

// True means the id belongs to this group, even if an operand had the wrong type and only an error
// was logged. False means that nothing was done for the command.
bool RunScriptGameDisasterFunction(CScriptSystem* s, ScriptCommand* c, int32_t line)
{
    ScriptWorldHooks& w = World();
    switch (c->FunctionId) {
    case 701: FireOnHouses(s, c, line, true); return true;
    case 702: FireOnHouses(s, c, line, false); return true;
    case 705: FireOnBuildings(s, c, line, true); return true;
    case 706: FireOnBuildings(s, c, line, false); return true;
    case 708: SetActiveFire(s, c, line); return true;
    case 709: {                                // SetFireDuration: the flag stays as it is
        const float days = Number(s, c, 0, L"SetFireDuration", line, 5.0f);
        // Only the time left is needed here, so this works without the other three places and does
        // not start a fire, raise the notification or count in the statistic.
        if (w.FireTimeLeft) {
            *w.FireTimeLeft = GetDayLength(Hooks().Calendar) * days;
        }
        return true;
    }
    case 710: StopActiveFire(); return true;
    case 711:                                  // GetFirePosition
        if (c->OperandType[0] != ESVT_FLOAT3) {
            LogScriptGameTypeError(s, L"GetFirePosition", 0, line);
        } else {
            s->Float3Stack.Set_variable(c->OperandIndex[0], w.FirePosition ? *w.FirePosition : qeFloat3(0.0f, 0.0f, 0.0f));
        }
        return true;
    case 712:                                  // GetFireRadius
        // Both number types pass, since WriteFloat is used for either. Without the radius hook the
        // script reads 0 rather than keeping its old value.
        if (c->OperandType[0] != ESVT_INT && c->OperandType[0] != ESVT_FLOAT) {
            LogScriptGameTypeError(s, L"GetFireRadius", 0, line);
        } else {
            s->WriteFloat(c, 0, w.FireRadius ? *w.FireRadius : 0.0f);
        }
        return true;
    case 721: DestroyHouses(s, c, line); return true;
    case 722: BurnHouses(s, c, line); return true;
    case 724: case 725: FieldAttack(s, c, line); return true;
    case 726: LocustAttack(s, c, line); return true;
    case 727: OrchardPest(s, c, line); return true;
    case 728: OrchardBees(s, c, line); return true;
    case 729: PenPest(s, c, line); return true;
    case 716:                                  // GetTemperature: today's, by the day of the year
        if (c->OperandType[0] != ESVT_INT && c->OperandType[0] != ESVT_FLOAT) {
            LogScriptGameTypeError(s, L"GetTemperature", 0, line);
        } else {
            s->WriteFloat(c, 0, w.Weather ? (float)w.Weather->GetDayTemperature() : 0.0f);
        }
        return true;
    case 717: {                                // IsRaining: rain or storm
        const int32_t state = w.Weather ? w.Weather->GetCurrentWeather() : -1;
        // Unlike the attack results, this answer goes to an integer variable only; a bool slot is
        // logged as a type error.
        if (c->OperandType[0] != ESVT_INT) {
            LogScriptGameTypeError(s, L"IsRaining", 0, line);
        } else {
            s->IntStack.Set_variable(c->OperandIndex[0], state == WEATHER_RAIN || state == WEATHER_STORM ? 1 : 0);
        }
        return true;
    }
    case 733: GetClimate(s, c, line); return true;
    default: return false;
    }
}
