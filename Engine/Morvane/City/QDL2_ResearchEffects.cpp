// What a finished research changes among the city's buildings, fields and pens.
#include "QDL2_ResearchEffects.h"
#include "Morvane_FieldLinks.h"
#include "Morvane_CityServices.h"
#include "Morvane_BuildingTemplates.h"
#include "Morvane_OrvaneAnimalPen.h"
#include "Morvane_OrvaneFarm.h"
#include "Morvane_OrvaneOrchard.h"
#include "Morvane_OrvaneProductionBuilding.h"
#include "Morvane_Player.h"
#include "Morvane_Research.h"
#include "Morvane_World.h"
#include "QE_BaseTable.h"
#include "QE_Log.h"

#include <cwchar>

namespace {

// The BuildingState a neighbour must have before PairPass counts it.
const int32_t COMPLETE = 8;
// Stands in for a building type in the recompute list when a pen has lost a bonus, so it must stay
// different from every real building type.
const int32_t PEN_MARKER = 1002;
const int32_t FIRST_HALL_KIND = 5;             // the town house; 9, the royal hall, is the last
const int32_t LAST_HALL_KIND = 9;

// The rule positions whose partners are fields, orchards or pens: those kinds are codes
// no building has, so these rules act through area passes of their own.
const int32_t RULE_FARM_TO_PENS = 6;
// The positions are indexes into PairBonuses. Inserting or moving a rule in that list without
// changing these constants would run an area pass with another rule's radius and value.
const int32_t RULE_BUILDING_TO_ORCHARDS = 12;
const int32_t RULE_FARM_TO_BUILDINGS = 13;
const int32_t RULE_ORCHARD_TO_BUILDINGS = 15;

const CityServices& City() { return CityServicesTable; }
// The four list accessors dereference without a test, so every public function checks Ready(), or
// the one list it needs, before it calls them.
CContainer<CMVOrvaneProductionBuilding>& Buildings() { return *City().Buildings; }
CContainer<CMVOrvaneFarm>& Farms() { return *City().Farms; }
CContainer<CMVOrvaneOrchard>& Orchards() { return *City().Orchards; }
CContainer<CMVOrvaneAnimalPen>& AnimalPens() { return *City().AnimalPens; }

// The city's lists the rules walk and the research tree they ask; without them a rule does
// nothing.
bool Ready()
{
    const CityServices& c = City();
    return c.Buildings && c.Farms && c.Orchards && c.AnimalPens && c.BonusRecompute && c.Research;
}

// Null until the building templates are there. The callers test it in their loop condition or
// before indexing, since Ready() does not cover it.
const CContainer<BuildingPairBonus>* Rules()
{
    return BuildingTemplateList ? &BuildingTemplateList->PairBonuses : nullptr;
}

// A link records who gave which effect and how much, so that the amount can be taken back when the
// giver goes.
void AppendLink(CContainer<BuildingLink>* links, QEActor* other, int32_t effect, float value)
{
    BuildingLink* link = links->AddNew();
    link->Other = other;
    link->OtherId = -1;
    link->BonusKind = effect;
    link->Value = value;
}

// The same record for pens and orchards, whose link lists hold a different type.
void AppendFieldLink(CContainer<FieldEffectLink>* links, QEActor* other, int32_t effect, float value)
{
    FieldEffectLink* link = links->AddNew();
    link->Other = other;
    link->OtherId = -1;
    link->EffectKind = effect;
    link->Value = value;
}

// Gives the address of the field that stores an effect, so the caller can both test and set it. An
// effect without a field here, -1 included, gives null, and then no value is stored although
// PairPass may still add a link.
float* EffectField(CMVOrvaneProductionBuilding* b, int32_t effect)
{
    switch (effect) {
    case 3: return &b->NeighbourBonus;
    case 29: return &b->NeighbourBonus29;
    case 30: return &b->NeighbourBonus30;
    case 31: return &b->NeighbourBonus31;
    case 32: return &b->NeighbourBonus32;
    case 33: return &b->NeighbourBonus33;
    case 34: return &b->NeighbourBonus34;
    default: return nullptr;
    }
}

// A building takes the first bonus of a type it does not hold yet, once per pass.
void TakeFirstBonus(CMVOrvaneProductionBuilding* b, int32_t effect, float value)
{
    // The flag works as a ticket for one pass: MarkEveryBuilding hands it out and the first bonus
    // taken uses it up. If two neighbours each offer effect 3 with 0.2, the first sets
    // NeighbourBonus to 0.2, and the second is turned away here and leaves only its link.
    if (!b->BonusApplyPending) {
        return;
    }
    // Zero means that no bonus of this type is held. A building that already has one keeps its
    // ticket and may still take another type later in the pass.
    float* field = EffectField(b, effect);
    if (field && *field == 0.0f) {
        *field = value;
        b->BonusApplyPending = 0;
    }
}

void MarkEveryBuilding()
{
    for (uint32_t i = 0; i < Buildings().ElementNum(); i++) {
        Buildings()[i]->BonusApplyPending = 1;
    }
}

// One pass of the pair: S is the partner of kind `own`, every finished T of kind `other`
// within the radius is the second.
void PairPass(CMVOrvaneProductionBuilding* s, int32_t other, float radius, int32_t ownEffect, float ownValue,
              int32_t otherEffect, float otherValue)
{
    // Walks the whole list for one S. A building at exactly the radius still counts, and S itself
    // is skipped so that a rule between two buildings of one kind does not link a building to
    // itself.
    for (uint32_t i = 0; i < Buildings().ElementNum(); i++) {
        CMVOrvaneProductionBuilding* t = Buildings()[i];
        if (t == s || t->BuildingState != COMPLETE || t->BuildingType != other ||
            DistanceFloat3(s->Position, t->Position) > radius) {
            continue;
        }
        // An effect of -1 means this partner receives nothing, so no link is made. The
        // TakeFirstBonus calls below need no such test, because EffectField gives null for -1.
        if (ownEffect != -1) {
            AppendLink(&s->NeighbourLinks, t, ownEffect, ownValue);
        }
        if (otherEffect != -1) {
            AppendLink(&t->NeighbourLinks, s, otherEffect, otherValue);
        }
        TakeFirstBonus(s, ownEffect, ownValue);
        TakeFirstBonus(t, otherEffect, otherValue);
    }
}

// A farm field or an orchard helps every building around it that has no type-3 bonus yet.
template <typename Field>
void FieldHelpsBuildings(CContainer<Field>& fields, const BuildingPairBonus* r, bool orchards)
{
    // Fields are the outer loop, so the first field in list order that reaches a building helps
    // it. Once its bonus is no longer zero, later fields pass it by, which keeps the bonus from
    // growing with the number of fields around it.
    for (uint32_t f = 0; f < fields.ElementNum(); f++) {
        Field* field = fields[f];
        for (uint32_t i = 0; i < Buildings().ElementNum(); i++) {
            CMVOrvaneProductionBuilding* w = Buildings()[i];
            if (w->NeighbourBonus != 0.0f || DistanceFloat3(field->Position, w->Position) > r->Range) {
                continue;
            }
            w->NeighbourBonus += r->BonusValueB;
            // Uses up the building's ticket, so no pair rule applied later in the same pass gives
            // it a further bonus through TakeFirstBonus.
            w->BonusApplyPending = 0;
            // Farm and orchard links go to separate lists. TakeBackFarmResearchLinks searches
            // FarmLinks only, so a farm filed under OrchardLinks would not be found when it goes.
            AppendLink(orchards ? &w->OrchardLinks : &w->FarmLinks, field, r->BonusB, r->BonusValueB);
        }
    }
}

void ApplyRule(const BuildingPairBonus* r, int32_t position)
{
    // The pair pass runs for every rule. When S is the second partner the two halves of the rule
    // are swapped, so that "own" always means what S receives. For a rule with A = 12 and B = 20,
    // an S of kind 20 looks for kind 12 and has BonusB as its own effect. The else keeps a rule
    // with A equal to B from running twice for one S.
    for (uint32_t i = 0; i < Buildings().ElementNum(); i++) {
        CMVOrvaneProductionBuilding* s = Buildings()[i];
        if (s->BuildingType == r->BuildingA) {
            PairPass(s, r->BuildingB, r->Range, r->BonusA, r->BonusValueA, r->BonusB, r->BonusValueB);
        } else if (s->BuildingType == r->BuildingB) {
            PairPass(s, r->BuildingA, r->Range, r->BonusB, r->BonusValueB, r->BonusA, r->BonusValueA);
        }
    }
    // The position, not the kinds, picks the extra pass.
    switch (position) {
    case RULE_FARM_TO_PENS:
        for (uint32_t f = 0; f < Farms().ElementNum(); f++) {
            CMVOrvaneFarm* farm = Farms()[f];
            for (uint32_t p = 0; p < AnimalPens().ElementNum(); p++) {
                CMVOrvaneAnimalPen* pen = AnimalPens()[p];
                // A pen takes the bonus from one farm only. With farms 1 and 2 both in range, farm
                // 1 raises YieldBonus from zero, and farm 2 then fails this test and adds neither
                // value nor link.
                if (pen->YieldBonus != 0.0f || DistanceFloat3(farm->Position, pen->Position) > r->Range) {
                    continue;
                }
                pen->YieldBonus += r->BonusValueB;
                pen->YieldBonusSeen = 0;
                AppendFieldLink(&pen->FarmLinks, farm, r->BonusB, r->BonusValueB);
            }
        }
        break;
    case RULE_BUILDING_TO_ORCHARDS:
        for (uint32_t i = 0; i < Buildings().ElementNum(); i++) {
            CMVOrvaneProductionBuilding* v = Buildings()[i];
            // Only the first partner is a real building here, so the kind is checked on that side
            // alone. The orchards need only the distance and a yield bonus that is still zero.
            if (v->BuildingType != r->BuildingA) {
                continue;
            }
            for (uint32_t o = 0; o < Orchards().ElementNum(); o++) {
                CMVOrvaneOrchard* orchard = Orchards()[o];
                if (orchard->YieldBonus != 0.0f || DistanceFloat3(v->Position, orchard->Position) > r->Range) {
                    continue;
                }
                orchard->YieldBonus += r->BonusValueB;
                orchard->YieldBonusSeen = 0;
                AppendFieldLink(&orchard->EffectLinks, v, r->BonusB, r->BonusValueB);
            }
        }
        break;
    case RULE_FARM_TO_BUILDINGS:
        FieldHelpsBuildings(Farms(), r, false);
        break;
    case RULE_ORCHARD_TO_BUILDINGS:
        FieldHelpsBuildings(Orchards(), r, true);
        break;
    default:
        break;
    }
}

// Keeps the recompute list free of duplicates: however many buildings of a type lose a bonus, the
// type is entered once. The search is linear, over a list that holds each type at most once
// through this path.
void NoteRecompute(int32_t type)
{
    CContainer<int32_t>& list = *City().BonusRecompute;
    for (uint32_t i = 0; i < list.ElementNum(); i++) {
        if (*list[i] == type) {
            return;
        }
    }
    list.AddValue(type);
}


} // namespace

bool IsResearchDone(const wChar* key)
{
    if (!City().Research) {
        return false;
    }
    const ResearchRecord* research = FindResearch(City().Research, key);
    return research && research->Done;
}

void ApplyResearchNeighbourEffects(int32_t buildingKind)
{
    if (!Ready()) {
        return;
    }
    const CContainer<BuildingPairBonus>* rules = Rules();
    // The tickets are handed out once for the whole call and not per rule. Over all the rules
    // applied below, a building therefore takes at most one value through TakeFirstBonus, and the
    // order of the rule list decides which.
    MarkEveryBuilding();
    for (uint32_t j = 0; rules && j < rules->ElementNum(); j++) {
        const BuildingPairBonus* r = (*rules)[j];
        if (!IsResearchDone(r->Name) || (r->BuildingA != buildingKind && r->BuildingB != buildingKind)) {
            continue;
        }
        // The loop index is the rule's position, which ApplyRule needs to choose the area pass.
        // Rules that are filtered out must still be counted.
        ApplyRule(r, (int32_t)j);
    }
}

void ApplyResearchNeighbourRulesOf(const wChar* researchKey)
{
    if (!Ready()) {
        return;
    }
    const CContainer<BuildingPairBonus>* rules = Rules();
    MarkEveryBuilding();
    for (uint32_t j = 0; rules && j < rules->ElementNum(); j++) {
        const BuildingPairBonus* r = (*rules)[j];
        // Matched by name alone: whether the research is done is not asked, so the caller must
        // call this only for a completed one. The key must not be null, because wcscmp reads it.
        // Several rules may carry the same name, hence no early exit.
        if (wcscmp(r->Name, researchKey) == 0) {
            ApplyRule(r, (int32_t)j);
        }
    }
}

bool GetDoneResearchRule(int32_t position, int32_t* kindA, float* radius, float* valueB, int32_t* effectB)
{
    const CContainer<BuildingPairBonus>* rules = Rules();
    // The range is checked while the position is still signed. A negative value converted first
    // would become a huge index.
    if (!rules || position < 0 || position >= (int32_t)rules->ElementNum()) {
        return false;
    }
    const BuildingPairBonus* r = (*rules)[(uint32_t)position];
    if (!IsResearchDone(r->Name)) {
        return false;
    }
    // Only kindA may be null. The other three are written without a test, and none of the four is
    // touched when the result is false.
    if (kindA) {
        *kindA = r->BuildingA;
    }
    *radius = r->Range;
    *valueB = r->BonusValueB;
    *effectB = r->BonusB;
    return true;
}

void ApplyFarmResearchBonuses(CMVOrvaneFarm* farm)
{
    if (!Ready()) {
        return;
    }
    float radius = 0.0f, value = 0.0f;
    int32_t effect = 0;
    // Does for one farm what the farm-to-pens pass of ApplyRule does for all, so a new farm needs
    // no full pass. The conditions mirror that pass, and a change to one belongs in the other.
    if (GetDoneResearchRule(RULE_FARM_TO_PENS, nullptr, &radius, &value, &effect)) {
        for (uint32_t p = 0; p < AnimalPens().ElementNum(); p++) {
            CMVOrvaneAnimalPen* pen = AnimalPens()[p];
            if (pen->YieldBonus == 0.0f && DistanceFloat3(farm->Position, pen->Position) <= radius) {
                pen->YieldBonus += value;
                pen->YieldBonusSeen = 0;
                AppendFieldLink(&pen->FarmLinks, farm, effect, value);
            }
        }
    }
    // Radius, value and effect are reused from the pen rule. They are overwritten whenever this
    // call returns true, so the branch never works with the pen rule's numbers.
    if (GetDoneResearchRule(RULE_FARM_TO_BUILDINGS, nullptr, &radius, &value, &effect)) {
        for (uint32_t i = 0; i < Buildings().ElementNum(); i++) {
            CMVOrvaneProductionBuilding* b = Buildings()[i];
            if (b->NeighbourBonus == 0.0f && DistanceFloat3(farm->Position, b->Position) <= radius) {
                b->NeighbourBonus += value;
                b->BonusApplyPending = 0;
                AppendLink(&b->FarmLinks, farm, effect, value);
            }
        }
    }
}

void TakeBackFarmResearchLinks(CMVOrvaneFarm* farm)
{
    if (!Ready()) {
        return;
    }
    for (uint32_t i = 0; i < Buildings().ElementNum(); i++) {
        // Also a building on its way out: no link may outlive the farm it names.
        CMVOrvaneProductionBuilding* b = Buildings()[i];
        // The callback notes the building's type for recomputing. It needs b, so it captures by
        // reference, while the pens' callback below has only the fixed marker to note.
        TakeBackLinksTo(b->FarmLinks, farm, &b->NeighbourBonus, [&] { NoteRecompute(b->BuildingType); });
    }
    for (uint32_t p = 0; p < AnimalPens().ElementNum(); p++) {
        CMVOrvaneAnimalPen* pen = AnimalPens()[p];
        TakeBackLinksTo(pen->FarmLinks, farm, &pen->YieldBonus, [] { NoteRecompute(PEN_MARKER); });
    }
}

void RebuildTownHallOneLevelUp()
{
    const CityServices& c = City();
    if (!Ready() || !c.Player || !c.World || !c.AddBuilding || !c.RecountStorage) {
        return;
    }
    // The hall is the city's first building; one already going (a rebuild waiting for the
    // world's removal) or a city whose hall was pulled down must not have some other
    // building replaced, so the first hall below the top kind that stays is taken.
    CMVOrvaneProductionBuilding* hall = nullptr;
    for (uint32_t i = 0; i < Buildings().ElementNum() && !hall; i++) {
        CMVOrvaneProductionBuilding* b = Buildings()[i];
        // Kinds 5 to 8 qualify. A hall of kind 9 is the top and is passed over, since kind + 1
        // would no longer be a hall.
        if (!b->RemovalFlag && b->BuildingType >= FIRST_HALL_KIND && b->BuildingType < LAST_HALL_KIND) {
            hall = b;
        }
    }
    if (!hall) {
        LogMessage(L"Error! RebuildTownHallOneLevelUp: the city has no hall to rebuild");
        return;
    }
    // Place, angles and kind are copied before RemoveObject, and the old hall is not read after
    // it.
    const qeFloat3 position = hall->Position;
    const qeFloat3 angles = hall->Rotation;
    const int32_t kind = hall->BuildingType;
    qeMatrix orientation;
    MatrixRotationRollPitchYaw(orientation, angles.x, angles.y, angles.z);
    c.World->RemoveObject(hall, 0.0f);
    CMVOrvaneProductionBuilding* next = c.AddBuilding(c.Player, kind + 1, position, orientation, 3, false, qeFloat3(),
                                                      qeFloat3(), -1);
    if (next) {
        // AddBuilding receives the orientation as a matrix. The angles are stored as well, because
        // the next rebuild reads them from Rotation to make its own matrix.
        next->Rotation = angles;
    }
    // Runs even when no new building came back, because the old hall has been removed either way.
    c.RecountStorage(c.Player);
}

void AddResearchProductionBonus(int32_t buildingKind, int32_t value)
{
    // Only the building list is needed, so this does not ask for Ready() and works without the
    // fields, pens or research tree.
    if (!City().Buildings) {
        return;
    }
    for (uint32_t i = 0; i < Buildings().ElementNum(); i++) {
        CMVOrvaneProductionBuilding* b = Buildings()[i];
        if (b->BuildingType == buildingKind) {
            // Nothing checks whether the line is already there. A second call with the same value
            // adds it again, so this belongs once to each completion.
            b->UnlockedProductionLines.AddValue(value);
        }
    }
}

void AppendResearchedProductionLines(CMVOrvaneProductionBuilding* building)
{
    if (!City().Research) {
        return;
    }
    // The production bonuses name their building by text, so the kind number is first turned into
    // its key, column 1 of the kind table's row.
    const wChar* key = QueryFieldString(BUILDING_KIND_TABLE, building->BuildingType, 1);
    const CContainer<ResearchRecord>& researches = City().Research->Researches;
    for (uint32_t i = 0; i < researches.ElementNum(); i++) {
        const ResearchRecord* research = researches[i];
        // Done is part of the loop condition, so a research that is not finished contributes
        // nothing. One research may hold several lines for the same kind, and all of them are
        // added.
        for (uint32_t k = 0; research->Done && k < research->ProductionBonuses.ElementNum(); k++) {
            const ResearchProductionBonus* bonus = research->ProductionBonuses[k];
            if (wcscmp(bonus->Building, key) == 0) {
                building->UnlockedProductionLines.AddValue(bonus->Value);
            }
        }
    }
}

bool IsFastResearchSwitchOn()
{
    return City().FastResearch && *City().FastResearch != 0;
}
