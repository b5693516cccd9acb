/*
 * Turns the state of a field, building, house or person into the status icon to show over it and
 * the tooltip that goes with it. The rules keep no state: a caller passes a small view or a few
 * values, gets back a WorldIconChoice or a filled array with its count, and looks up the sheet
 * rectangle by the icon number. People take two steps, as PersonHardships reduces the counters to
 * bits and VillagerStatusIcons turns the bits into a row. Construction sites get a mode, an emblem
 * and a progress fraction instead.
 */
#include "WorldStatusIcons.h"

namespace {

// Indexed by EWorldIcon, so the entries must keep the order of the enum; a new icon needs its
// rectangle at the same place.
const qeFloat4 IconRects[WICON_COUNT] = {
    qeFloat4(0, 54, 201, 256),    qeFloat4(148, 194, 96, 144), qeFloat4(55, 101, 96, 144),
    qeFloat4(102, 148, 96, 144),  qeFloat4(55, 119, 145, 154), qeFloat4(122, 123, 146, 151),
    qeFloat4(201, 233, 0, 32),    qeFloat4(230, 254, 32, 64),  qeFloat4(206, 234, 64, 96),
    qeFloat4(206, 234, 96, 128),  qeFloat4(206, 234, 128, 160), qeFloat4(73, 105, 0, 32),
    qeFloat4(105, 137, 0, 32),    qeFloat4(0, 54, 36, 91),     qeFloat4(0, 54, 91, 146),
    qeFloat4(127, 153, 145, 175), qeFloat4(205, 229, 32, 64),  qeFloat4(141, 165, 32, 64),
    qeFloat4(77, 101, 64, 96),    qeFloat4(173, 197, 32, 64),
};

WorldIconChoice Choice(int32_t icon, int32_t kind, int32_t value)
{
    WorldIconChoice c;
    c.Icon = icon;
    c.HintKind = kind;
    c.HintValue = value;
    return c;
}

} // namespace

qeFloat4 WorldIconRect(int32_t icon)
{
    // WICON_NONE is -1 and so falls to the empty rectangle instead of reading before the table.
    return icon >= 0 && icon < WICON_COUNT ? IconRects[icon] : qeFloat4(0, 0, 0, 0);
}

float FieldSiteProgress(int32_t state)
{
    return state < 3 ? 0.0f : 0.5f;
}

/*
================
FieldStatusIcon

A field with no chosen kind, or with no worker, asks for workers whatever its flags say;
otherwise its first warning flag in the kind's order gives the icon.
================
*/
WorldIconChoice FieldStatusIcon(int32_t kind, const FieldStatusView& field, int32_t index)
{
    const int32_t value = index + field.State;
    if (field.SelectedKind == -1 || field.WorkerCount == 0) {
        return Choice(WICON_NEEDS_WORKERS, WHINT_FIELD_WORKERS, value);
    }
    switch (kind) {
    // The order of the tests is the priority; the hint values (0, 2, 1) do not follow it.
    case FIELD_FARM:
        if (field.Pest) {
            return Choice(WICON_PEST, WHINT_PEST, 0);
        }
        if (field.Animals) {
            return Choice(WICON_ANIMALS, WHINT_PEST, 2);
        }
        if (field.Locusts) {
            return Choice(WICON_LOCUSTS, WHINT_PEST, 1);
        }
        break;
    case FIELD_PEN:
        if (field.Pest) {
            return Choice(WICON_PEST, WHINT_PEST, 5);
        }
        break;
    case FIELD_ORCHARD:
        if (field.Pest) {
            return Choice(WICON_PEST, WHINT_PEST, 3);
        }
        if (field.Bees) {
            return Choice(WICON_BEES, WHINT_PEST, 4);
        }
        break;
    default:
        break;
    }
    return WorldIconChoice();
}

// Paused wins when both flags are set.
int32_t ConstructionMode(uint8_t paused, uint8_t priority)
{
    return paused ? CONSTRUCTION_PAUSED : priority ? CONSTRUCTION_PRIORITY : CONSTRUCTION_NORMAL;
}

int32_t NextConstructionMode(int32_t mode)
{
    return mode == CONSTRUCTION_NORMAL ? CONSTRUCTION_PAUSED
         : mode == CONSTRUCTION_PAUSED ? CONSTRUCTION_PRIORITY
                                       : CONSTRUCTION_NORMAL;
}

int32_t ConstructionEmblem(int32_t mode)
{
    return mode == CONSTRUCTION_PAUSED ? WICON_EMBLEM_PAUSED
         : mode == CONSTRUCTION_PRIORITY ? WICON_EMBLEM_PRIORITY
                                         : WICON_EMBLEM_NORMAL;
}

float BuildingSiteProgress(int32_t state, float builtFraction)
{
    // Half built in state 4 gives 0.3 + 0.2 = 0.5; fully built in state 6 gives 0.6 + 0.2 + 0.2 =
    // 1.
    float progress = 0.6f * builtFraction;
    if (state >= 3) {
        progress += 0.2f;
    }
    if (state == 6 || state == 7) {
        progress += 0.2f;
    }
    return progress > 1.0f ? 1.0f : progress;
}

// Fills `out` from the front without gaps, and the hint value belongs to the problem, not to the
// place: a house that is only cold gets out[0] with value 2 and a count of 1.
int32_t HouseStatusIcons(const HouseStatusView& house, WorldIconChoice out[4])
{
    int32_t n = 0;
    if (house.Damaged) {
        out[n++] = Choice(WICON_DAMAGED, WHINT_HOUSE, 3);
    }
    if (house.BadlyHoused) {
        out[n++] = Choice(WICON_BADLY_HOUSED, WHINT_HOUSE, 0);
    }
    if (house.Hungry) {
        out[n++] = Choice(WICON_HUNGRY, WHINT_HOUSE, 1);
    }
    if (house.Cold) {
        out[n++] = Choice(WICON_COLD, WHINT_HOUSE, 2);
    }
    return n;
}

float IconRowStart(int32_t count)
{
    // Half of the 26 unit step for each further icon keeps the row centred: three icons stand at
    // -26, 0 and 26.
    return count <= 1 ? 0.0f : -13.0f * (float)(count - 1);
}

WorldIconChoice BuildingStatusIcon(const BuildingStatusView& b)
{
    if (b.Workers < 1 && b.WorkersNeeded > 0) {
        return Choice(WICON_NEEDS_WORKERS, WHINT_NO_WORKER, b.WorkerProfession);
    }
    if (b.ProductionOff) {
        WorldIconChoice c = Choice(WICON_PRODUCTION_PAUSED, WHINT_TEXT_KEY, 0);
        c.HintText = L"HINT_PRODUCTION_PAUSED";
        return c;
    }
    if (b.UpkeepProblem != 0) {
        return Choice(WICON_UPKEEP, WHINT_UPKEEP, b.UpkeepProblem);
    }
    if (b.Bees) {
        return Choice(WICON_BEES, WHINT_PEST, 6);
    }
    if (b.TradePost) {
        // Hint kind 0 asks for no tooltip here; the panel picks one from the state of the trade.
        return Choice(WICON_TRADE, 0, 0);
    }
    return WorldIconChoice();
}

uint32_t PersonHardships(const PersonStatusView& p, const HardshipMarks& m, bool withSickness)
{
    uint32_t flags = 0;
    // 144 months are 12 years; younger people are never marked as badly housed. The comparisons
    // are strict: with a mark of 7 and a factor of 1, a counter of 7 passes unmarked and 8 is
    // marked.
    if (p.AgeMonths >= 144 &&
        ((float)p.HomelessCounter > (float)m.Homeless * m.Factor || p.HousingSatisfaction < 40.0f)) {
        flags |= PERSON_BADLY_HOUSED;
    }
    if ((float)p.HungerCounter > (float)m.Hunger * m.Factor) {
        flags |= PERSON_HUNGRY;
    }
    if ((float)p.ColdCounter > (float)m.Cold * m.Factor) {
        flags |= PERSON_COLD;
    }
    const int32_t others = (flags & 1u ? 1 : 0) + (flags & 2u ? 1 : 0) + (flags & 4u ? 1 : 0);
    if (withSickness && others < 3 && p.Health < 40.0f) {
        flags |= PERSON_SICK;
    }
    return flags;
}

int32_t VillagerStatusIcons(uint32_t hardships, int32_t homeKind, WorldIconChoice out[3])
{
    int32_t n = 0;
    if (hardships & PERSON_BADLY_HOUSED) {
        out[n++] = Choice(WICON_BADLY_HOUSED, WHINT_VILLAGER, homeKind < 0 ? 0 : homeKind == 0 ? 5 : 4);
    }
    if (hardships & PERSON_HUNGRY) {
        out[n++] = Choice(WICON_HUNGRY, WHINT_VILLAGER, 1);
    }
    if (hardships & PERSON_COLD) {
        out[n++] = Choice(WICON_COLD, WHINT_VILLAGER, 2);
    }
    // The test of n keeps the write inside out[3] even if a caller passes all four bits.
    if ((hardships & PERSON_SICK) && n < 3) {
        out[n++] = Choice(WICON_SICK, WHINT_VILLAGER, 3);
    }
    return n;
}
