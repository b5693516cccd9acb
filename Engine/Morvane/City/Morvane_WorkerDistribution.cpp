/*
 * Balances how many villagers each profession has against how many its workplaces can use, on
 * counts and lists the caller lends through ProfessionCity. The distribution rebuilds the quota
 * and the workplaces' shares from the headcount and trims surplus holders; the reconciliation
 * moves the villagers' own professions towards the headcount. Assigning and releasing shift one
 * person between a profession and the jobless in row 0, and ask the workplace finders where a
 * worker is wanted or can be spared. Both refuse every row while the quota has no length, which
 * the first distribution gives it.
 */
#include "Morvane_WorkerDistribution.h"
#include "Morvane_OrvaneHuman.h"
#include "Morvane_OrvaneProductionBuilding.h"
#include "Morvane_BuildingTemplates.h"
#include "Morvane_OrvaneFarm.h"
#include "Morvane_OrvaneOrchard.h"
#include "Morvane_OrvaneAnimalPen.h"
#include "Morvane_TradingList.h"
#include "QE_NameTables.h"

#include <cmath>

namespace {

// Ages are counted in months, so a villager is an adult from twelve years on.
const int32_t ADULT_MONTHS = 144;
// Fields below this stage take no workers and add nothing to the quota.
const int32_t FIELD_BUILT_STAGE = 6;

// A workplace in the round robin: its slots and its assigned count.
struct Place {
    // Assigned points into the workplace's own record, so a share handed out here is written
    // straight to the building or field.
    int32_t  Slots = 0;
    int32_t* Assigned = nullptr;
};

bool IsAdultHolder(const CMVOrvaneHuman* v, int32_t profession)
{
    return !v->RemovalFlag && v->Age >= ADULT_MONTHS && v->Profession == profession;
}

bool IsIdleState(int32_t state)
{
    return state == EHMN_AIS_None || state == EHMN_AIS_Wait || state == EHMN_AIS_GoAround || state == EHMN_AIS_GoToRest;
}

// A missing counter reads as length 0, which puts every row out of range for the callers.
int32_t QuotaLength(const ProfessionCity& c)
{
    return c.QuotaCount ? *c.QuotaCount : 0;
}

void Raise(ProfessionCity& c)
{
    if (c.Changed) {
        *c.Changed = 1;
    }
}

// Gives each place with room one more worker per round until the available count runs out.
void RoundRobin(CContainer<Place>& places, int32_t& available)
{
    // Fixing the round count up front ends the loop even when every place is full and workers
    // remain. With slots 3, 1, 2 and 5 available, the first round gives 1, 1, 1 and the second 2,
    // 1, 2, which uses up all five.
    const int32_t rounds = available;
    for (int32_t r = 0; r < rounds && available > 0; r++) {
        for (uint32_t i = 0; i < places.ElementNum() && available > 0; i++) {
            Place* p = places[i];
            if (*p->Assigned < p->Slots) {
                (*p->Assigned)++;
                available--;
            }
        }
    }
}

// The fields' worker records side by side: stage, slots and assigned count.
struct FieldRef {
    int32_t  Stage;
    int32_t  Slots;
    int32_t* Assigned;
};

// Presents farms, orchards and pens as one kind of record, in that fixed order. The second
// argument, 0, 1 or 2, tells the visitor which list the field came from, so that a caller can
// serve one kind before the next.
template <typename F>
void ForEachField(const ProfessionCity& c, F visit)
{
    for (uint32_t i = 0; c.Farms && i < c.Farms->ElementNum(); i++) {
        CMVOrvaneFarm* f = (*c.Farms)[i];
        visit(FieldRef{ f->Stage, f->MaxWorkers, &f->AssignedWorkers }, 0);
    }
    // An orchard's slots are the workers the player allows there.
    for (uint32_t i = 0; c.Orchards && i < c.Orchards->ElementNum(); i++) {
        CMVOrvaneOrchard* o = (*c.Orchards)[i];
        visit(FieldRef{ o->Stage, o->WorkerLimit, &o->WorkersAllotted }, 1);
    }
    for (uint32_t i = 0; c.AnimalPens && i < c.AnimalPens->ElementNum(); i++) {
        CMVOrvaneAnimalPen* p = (*c.AnimalPens)[i];
        visit(FieldRef{ p->Stage, p->MaxWorkers, &p->AssignedWorkers }, 2);
    }
}

CMVOrvaneHuman* FirstAdultOf(const ProfessionCity& c, int32_t profession, bool needIdle)
{
    for (uint32_t i = 0; c.Villagers && i < c.Villagers->ElementNum(); i++) {
        CMVOrvaneHuman* v = (*c.Villagers)[i];
        if (IsAdultHolder(v, profession) && (!needIdle || IsIdleState(v->AIState))) {
            return v;
        }
    }
    return nullptr;
}

// The first adult without profession; one leaving the city takes none.
CMVOrvaneHuman* FirstJoblessAdult(const ProfessionCity& c)
{
    for (uint32_t i = 0; c.Villagers && i < c.Villagers->ElementNum(); i++) {
        CMVOrvaneHuman* v = (*c.Villagers)[i];
        if (!v->RemovalFlag && v->Age >= ADULT_MONTHS && v->Profession == 0) {
            return v;
        }
    }
    return nullptr;
}

// Changes one holder's profession: an idle one first; a busy one is sent idle.
void Regrade(const ProfessionCity& c, int32_t from, int32_t to, int32_t reason)
{
    CMVOrvaneHuman* v = FirstAdultOf(c, from, true);
    if (v) {
        v->Profession = to;
        return;
    }
    v = FirstAdultOf(c, from, false);
    if (v) {
        v->Profession = to;
        SetAIActionObject(v, nullptr, 0);
        v->SetIdle(reason);
    }
}

const CProductionBuildingTemplate* FirstTemplateOf(const ProfessionCity& c, int32_t profession)
{
    for (uint32_t i = 0; c.Templates && i < c.Templates->ElementNum(); i++) {
        const CProductionBuildingTemplate* t = (*c.Templates)[i];
        if (t && t->SlotProfession == profession) {
            return t;
        }
    }
    return nullptr;
}

// A resource missing from the price list is worth 0 and so adds nothing to a template's value.
float ListPrice(const ProfessionCity& c, int32_t kind)
{
    for (uint32_t i = 0; c.Prices && i < c.Prices->Entries.ElementNum(); i++) {
        if (c.Prices->Entries[i]->Sort == kind) {
            return c.Prices->Entries[i]->Value;
        }
    }
    return 0.0f;
}

// Passing this check also guarantees that Headcount is set, so the callers index it without
// testing again.
bool InRange(const ProfessionCity& c, int32_t w)
{
    return w >= 0 && w < QuotaLength(c) && c.Headcount;
}

} // namespace

CMVOrvaneHuman* FirstAdultOfProfession(CContainer<CMVOrvaneHuman>& villagers, int32_t profession)
{
    for (uint32_t i = 0; i < villagers.ElementNum(); i++) {
        CMVOrvaneHuman* v = villagers[i];
        // Null entries are tolerated here, unlike in the list walks over the city's own villagers.
        if (v && IsAdultHolder(v, profession)) {
            return v;
        }
    }
    return nullptr;
}

void DistributeCityWorkers(ProfessionCity& c)
{
    if (!c.Headcount || !c.Quota || !c.QuotaCount) {
        return;
    }
    // The local arrays below have 64 entries, so the row count is held to 0 to 64.
    const int32_t n = c.ProfessionCount < 0 ? 0 : (c.ProfessionCount > 64 ? 64 : c.ProfessionCount);
    // An empty quota gets its length once, from the professions table; later calls keep that
    // length and only refill the values.
    if (*c.QuotaCount == 0) {
        for (int32_t i = 0; i < n; i++) {
            c.Quota[i] = 0;
        }
        *c.QuotaCount = n;
    }
    const int32_t length = *c.QuotaCount;
    int32_t* Q = c.Quota;
    int32_t* H = c.Headcount;
    CContainer<Place> lists[64];
    int32_t available[64] = {};
    for (int32_t i = 0; i < length; i++) {
        Q[i] = 0;
        lists[i].CreateWithCapacity(WORKPLACE_LIST_STEP, WORKPLACE_LIST_STEP, 0);
        // A working copy: handing out shares uses this up while the headcount itself stays as it
        // was.
        available[i] = H[i];
    }
    // The carriers' quota: a tenth of the adults, more in an old city with many jobless.
    if (length > 1) {
        // For 1005 adults a tenth is 100.5, rounded up to 101. In year 45 with 350 jobless the
        // middle band adds 50, which makes 151. The bands exclude each other: in year 65 the same
        // 350 jobless add nothing, because that band asks for more than 400.
        int32_t q = (int32_t)ceil((double)c.AdultCount * 0.1);
        const int32_t y = c.HistoryYear;
        const int32_t jobless = H[0];
        if (y > 60) {
            q += jobless > 400 ? 80 : 0;
        } else if (y > 40) {
            q += jobless > 300 ? 50 : 0;
        } else if (y > 20) {
            q += jobless > 200 ? 30 : 0;
        }
        Q[1] = q < 0 ? 0 : q;
    }
    for (uint32_t i = 0; c.Buildings && i < c.Buildings->ElementNum(); i++) {
        CMVOrvaneProductionBuilding* b = (*c.Buildings)[i];
        // An unfinished building, or one whose profession has no quota row, adds no places and
        // gets no share.
        if (b->BuildingState != BUILDING_STATE_COMPLETE || b->WorkerProfession < 0 || b->WorkerProfession >= length) {
            continue;
        }
        Q[b->WorkerProfession] += b->MaxWorkers;
        lists[b->WorkerProfession].AddValue(Place{ b->MaxWorkers, &b->AssignedWorkers });
        // The round robin counts up from the present value, so the share has to start again from
        // zero.
        b->AssignedWorkers = 0;
    }
    for (int32_t i = 0; i < length; i++) {
        // Farmers employed in buildings are served here, before the fields; the field passes below
        // get only what this leaves in the farmer's row.
        RoundRobin(lists[i], available[i]);
        lists[i].DeleteAllPointers();
    }
    const int32_t f = c.FarmerRow;
    if (f >= 0 && f < length) {
        // Staffed fields hold their full slots back; the unstaffed ones share what is left,
        // the farms first, then the orchards, then the pens.
        ForEachField(c, [&](FieldRef field, int32_t) {
            if (field.Stage < FIELD_BUILT_STAGE) {
                return;
            }
            Q[f] += field.Slots;
            if (*field.Assigned > field.Slots) {
                *field.Assigned = field.Slots;
            }
            if (*field.Assigned > 0) {
                // A staffed field with 4 slots and 2 assigned takes 4 from the available count, so
                // 10 farmers leave 6 for the others. The result is held at 0 when the staffed
                // fields need more than there are.
                available[f] = available[f] - field.Slots > 0 ? available[f] - field.Slots : 0;
            } else {
                *field.Assigned = 0;
            }
        });
        lists[f].DeleteAllPointers();
        // Each kind is filled before the next one is looked at. With 5 farmers left, an unstaffed
        // farm of 4 slots and an orchard of 3, the farm gets 4 and the orchard 1.
        for (int32_t group = 0; group < 3; group++) {
            ForEachField(c, [&](FieldRef field, int32_t g) {
                if (g != group || field.Stage < FIELD_BUILT_STAGE) {
                    return;
                }
                if (*field.Assigned > field.Slots) {
                    *field.Assigned = field.Slots;
                }
                // Fields that already have workers kept their share in the pass above; adding them
                // here would count them twice.
                if (*field.Assigned <= 0) {
                    *field.Assigned = 0;
                    lists[f].AddValue(Place{ field.Slots, field.Assigned });
                }
            });
            RoundRobin(lists[f], available[f]);
            lists[f].DeleteAllPointers();
        }
    }
    // A profession with more villagers than places lets one of them go per call.
    for (int32_t l = 2; l < n && l < length; l++) {
        if (Q[l] >= H[l]) {
            continue;
        }
        H[l]--;
        H[0]++;
        // The holder is the first in the list, idle or not; the count has already moved even when
        // no adult is found.
        if (CMVOrvaneHuman* v = FirstAdultOf(c, l, false)) {
            v->Profession = 0;
        }
    }
}

void ReconcileCityProfessions(ProfessionCity& c)
{
    if (!c.Headcount) {
        return;
    }
    int32_t* H = c.Headcount;
    const int32_t n = c.ProfessionCount < 0 ? 0 : (c.ProfessionCount > 64 ? 64 : c.ProfessionCount);
    int32_t sum = 0;
    for (int32_t w = 1; w < n; w++) {
        sum += H[w];
    }
    // The jobless are derived, not counted: 50 adults with 5 carriers and 10 in row 2 leave 35.
    // Any earlier value of row 0 is overwritten.
    H[0] = c.AdultCount - sum;
    // Counts the professions the adults really hold, before any are changed, for comparison with
    // the headcount.
    int32_t T[64] = {};
    for (uint32_t i = 0; c.Villagers && i < c.Villagers->ElementNum(); i++) {
        const CMVOrvaneHuman* v = (*c.Villagers)[i];
        if (!v->RemovalFlag && v->Age >= ADULT_MONTHS && v->Profession >= 0 && v->Profession < n) {
            T[v->Profession]++;
        }
    }
    // The carriers work the other way round from the rows below: the headcount is lowered to the
    // adults who hold the profession, and nobody is regraded.
    if (n > 1 && T[1] < H[1]) {
        H[1] = T[1];
    }
    for (int32_t j = 2; j < n; j++) {
        const int32_t d = H[j], e = T[j];
        // A shortage is closed by one villager per profession and call, and only while jobless
        // remain; row 0 is lowered so that later rows see one fewer.
        if (e < d) {
            if (H[0] > 0) {
                H[0]--;
                Regrade(c, 0, j, 134);
            }
        } else if (d < e) {
            // A surplus is cleared at once: 5 holders against a headcount of 3 send two back to
            // the jobless. Row 0 needs no change, since it was worked out from the headcount.
            for (int32_t k = 0; k < e - d; k++) {
                Regrade(c, j, 0, 1341);
            }
        }
    }
}

CMVOrvaneHuman* AssignCityProfession(ProfessionCity& c, int32_t w)
{
    if (!InRange(c, w)) {
        return nullptr;
    }
    int32_t* H = c.Headcount;
    // Carriers need no workplace, so no finder is asked. The counts move even if no jobless adult
    // turns up; the reconciliation later lowers row 1 to the real holders.
    if (w == 1) {
        H[1]++;
        H[0]--;
        CMVOrvaneHuman* v = FirstJoblessAdult(c);
        if (v) {
            v->Profession = 1;
        }
        Raise(c);
        return v;
    }
    if (!FindWorkplaceNeedingWorkers(c, w)) {
        // In creative mode the headcount may grow beyond what the workplaces want. No villager is
        // changed here, so the answer is null; the reconciliation can fill the row from the
        // jobless later.
        if (c.GameMode == 2) {
            H[w]++;
            H[0]--;
        }
        return nullptr;
    }
    if (H[0] < 1) {
        return nullptr;
    }
    H[w]++;
    H[0]--;
    CMVOrvaneHuman* v = FirstJoblessAdult(c);
    if (v) {
        v->Profession = w;
    }
    Raise(c);
    return v;
}

bool ReleaseCityProfession(ProfessionCity& c, int32_t w)
{
    if (!InRange(c, w)) {
        return false;
    }
    int32_t* H = c.Headcount;
    if (w == 1) {
        H[1]--;
        H[0]++;
        Raise(c);
        return true;
    }
    // The finder offers only places that have a worker, and fields only for the farmer's row, so
    // in the field branches below the fixed farmer row is the same as w.
    QEActor* place = FindWorkplaceToReleaseWorker(c, w);
    if (!place) {
        return false;
    }
    // Kind decides which class the actor is cast to, so a new sort of workplace needs its own
    // branch here; an unknown kind is refused before any count changes.
    if (place->Kind == KIND_PRODUCTION_BUILDING) {
        CMVOrvaneProductionBuilding* b = static_cast<CMVOrvaneProductionBuilding*>(place);
        if (b->Workers.ElementNum() == 0) {
            return false;
        }
        if (b->WorkerProfession >= 0 && b->WorkerProfession < QuotaLength(c)) {
            H[b->WorkerProfession]--;
        }
        H[0]++;
        // It stays in the list until its workplace lets it go.
        b->Workers[b->Workers.ElementNum() - 1]->Profession = 0;
    } else if (place->Kind == KIND_FARM) {
        CMVOrvaneFarm* f = static_cast<CMVOrvaneFarm*>(place);
        if (f->Workers.ElementNum() == 0) {
            return false;
        }
        H[FARMER_PROFESSION_ROW]--;
        H[0]++;
        CMVOrvaneFarm::RemoveWorker(f, f->Workers[0]);
    } else if (place->Kind == KIND_ORCHARD) {
        CMVOrvaneOrchard* o = static_cast<CMVOrvaneOrchard*>(place);
        if (o->Workers.ElementNum() == 0) {
            return false;
        }
        H[FARMER_PROFESSION_ROW]--;
        H[0]++;
        CMVOrvaneOrchard::RemoveWorker(o, o->Workers[0]);
    } else if (place->Kind == KIND_ANIMAL_PEN) {
        CMVOrvaneAnimalPen* p = static_cast<CMVOrvaneAnimalPen*>(place);
        if (p->Workers.ElementNum() == 0) {
            return false;
        }
        H[FARMER_PROFESSION_ROW]--;
        H[0]++;
        CMVOrvaneAnimalPen::RemoveWorker(p, p->Workers[0]);
    } else {
        return false;
    }
    Raise(c);
    return true;
}

// Rows outside the quota answer 0, which is also what every row gives before the first
// distribution.
int32_t EffectiveQuota(const ProfessionCity& c, int32_t w)
{
    if (w < 0 || w >= QuotaLength(c) || !c.Quota) {
        return 0;
    }
    int32_t q = c.Quota[w];
    if (w == FARMER_PROFESSION_ROW) {
        ForEachField(c, [&](FieldRef field, int32_t) {
            if (field.Stage < FIELD_BUILT_STAGE) {
                q--;
            }
        });
    }
    return q;
}

bool IsAnyProfessionShort(const ProfessionCity& c)
{
    // Row 0 is left out because the jobless are no profession that could be short.
    for (int32_t w = 1; w < c.ProfessionCount && w < QuotaLength(c); w++) {
        if (c.Headcount[w] < EffectiveQuota(c, w)) {
            return true;
        }
    }
    return false;
}

bool HasOpenProfessionPlaces(const ProfessionCity& c, int32_t w)
{
    return InRange(c, w) && c.Headcount[w] < EffectiveQuota(c, w);
}

// Reads negative when a profession has more holders than places: 8 against a quota of 5 gives -3.
// A row out of range gives 0.
int32_t GetOpenProfessionPlaces(const ProfessionCity& c, int32_t w)
{
    return InRange(c, w) ? EffectiveQuota(c, w) - c.Headcount[w] : 0;
}

// The bound is the limit of 64 rows, not the quota's length, so this also answers before the first
// distribution.
int32_t GetProfessionHeadcount(const ProfessionCity& c, int32_t w)
{
    return c.Headcount && w >= 0 && w < 64 ? c.Headcount[w] : 0;
}

void GetTemplateProductionValues(const ProfessionCity& c, const CProductionBuildingTemplate* t, int32_t* first,
                                 int32_t* value)
{
    *first = 0;
    int32_t v = 0;
    for (uint32_t i = 0; t && i < t->ProductionLines.ElementNum(); i++) {
        const TemplateProductionLine* line = t->ProductionLines[i];
        // Flat, per-tile and per-worker amounts are added alike, without multiplying by tiles or
        // workers, so the value serves to compare templates and is no forecast of output.
        const CContainer<ResourceAmount>* lists[3] = { &line->ProductionFlatFee, &line->ProductionPerTile,
                                                       &line->ProductionPerWorker };
        for (const CContainer<ResourceAmount>* list : lists) {
            for (uint32_t k = 0; k < list->ElementNum(); k++) {
                const ResourceAmount* e = (*list)[k];
                // The running total is cut to a whole number after each entry. Two entries of 3
                // units at 1.5 give 4, then 8.5 cut to 8, rather than 9.
                v = (int32_t)((float)e->Amount * ListPrice(c, e->ResourceId) + (float)v);
            }
        }
    }
    *value = v;
}

bool CompareProfessionProductionValue(const ProfessionCity& c, int32_t a, int32_t b)
{
    if (a == b) {
        return false;
    }
    const CProductionBuildingTemplate* ta = FirstTemplateOf(c, a);
    const CProductionBuildingTemplate* tb = FirstTemplateOf(c, b);
    // A profession without a template ranks ahead of one that has a template.
    if (!ta) {
        return true;
    }
    if (!tb) {
        return false;
    }
    int32_t fa = 0, va = 0, fb = 0, vb = 0;
    GetTemplateProductionValues(c, ta, &fa, &va);
    GetTemplateProductionValues(c, tb, &fb, &vb);
    return va > vb;
}

namespace {

// One search serves both finders: needing looks for the highest value among places off their
// target, otherwise the lowest among places with a worker.
QEActor* FindWorkplace(const ProfessionCity& c, int32_t p, bool needing)
{
    QEActor* best = nullptr;
    float bestValue = 0.0f;
    const auto offer = [&](QEActor* place, float value) {
        // The strict comparison keeps the first of equals. Values 40, 70, 70 give the second place
        // when workers are needed and the first when one is released.
        if (!best || (needing ? value > bestValue : value < bestValue)) {
            best = place;
            bestValue = value;
        }
    };
    for (uint32_t i = 0; c.Buildings && i < c.Buildings->ElementNum(); i++) {
        CMVOrvaneProductionBuilding* b = (*c.Buildings)[i];
        if (b->BuildingState != BUILDING_STATE_COMPLETE || b->RemovalFlag || b->IsHouse || b->WorkerProfession != p) {
            continue;
        }
        const int32_t workers = (int32_t)b->Workers.ElementNum();
        // Any difference from the target counts, so a place with too many workers is a candidate
        // too.
        if (needing ? workers != b->WantedWorkers : workers > 0) {
            offer(b, b->ProductionValue);
        }
    }
    if (p != FARMER_PROFESSION_ROW) {
        return best;
    }
    for (uint32_t i = 0; c.Farms && i < c.Farms->ElementNum(); i++) {
        CMVOrvaneFarm* f = (*c.Farms)[i];
        const int32_t workers = (int32_t)f->Workers.ElementNum();
        if (f->Stage >= FIELD_BUILT_STAGE && !f->RemovalFlag && (needing ? workers != f->WantedWorkers : workers > 0)) {
            // With the value 0, fields lose to a farmer's building of positive value when workers
            // are needed and are drawn on before it when one is released. Among fields the first
            // candidate wins, farms before orchards before pens.
            offer(f, 0.0f);
        }
    }
    for (uint32_t i = 0; c.Orchards && i < c.Orchards->ElementNum(); i++) {
        CMVOrvaneOrchard* o = (*c.Orchards)[i];
        const int32_t workers = (int32_t)o->Workers.ElementNum();
        if (o->Stage >= FIELD_BUILT_STAGE && !o->RemovalFlag && (needing ? workers != o->WorkerLimit : workers > 0)) {
            offer(o, 0.0f);
        }
    }
    for (uint32_t i = 0; c.AnimalPens && i < c.AnimalPens->ElementNum(); i++) {
        CMVOrvaneAnimalPen* pen = (*c.AnimalPens)[i];
        const int32_t workers = (int32_t)pen->Workers.ElementNum();
        if (pen->Stage >= FIELD_BUILT_STAGE && !pen->RemovalFlag && (needing ? workers != pen->WantedWorkers : workers > 0)) {
            offer(pen, 0.0f);
        }
    }
    return best;
}

} // namespace

QEActor* FindWorkplaceNeedingWorkers(const ProfessionCity& c, int32_t profession)
{
    return FindWorkplace(c, profession, true);
}

QEActor* FindWorkplaceToReleaseWorker(const ProfessionCity& c, int32_t profession)
{
    return FindWorkplace(c, profession, false);
}
