// The house swaps of families that work far from home.
#include "Morvane_HouseSwaps.h"
#include "Morvane_Player.h"
#include "Morvane_OrvaneProductionBuilding.h"
#include "Morvane_OrvaneHuman.h"
#include "QE_Log.h"

#include <chrono>

namespace {

// Index into SatisfactionIndex, read here just for the log line in MoveIn.
const int32_t SI_HOUSING = 9;

// A member counts as working only with a work building, a social class of 2 or more and a
// profession other than 0, 1 and 9. MakeMoveWish skips the others, so their workplaces don't pull
// the centre.
bool Works(const CMVOrvaneHuman* v)
{
    return v && !v->RemovalFlag && v->SocialClass >= 2 && v->Profession != 0 && v->Profession != 1 &&
           v->Profession != 9 && v->WorkBuilding;
}

// The negative radius is the marker that Covers and Gain test first, so the centre set here is
// never measured against.
MoveWish OpenWish(CMVOrvaneProductionBuilding* house)
{
    MoveWish w;
    w.Centre = qeFloat3(0.0f, -10000.0f, 0.0f);
    w.Radius = -10000.0f;
    w.House = house;
    return w;
}

bool Covers(const MoveWish& wish, const CMVOrvaneProductionBuilding* house)
{
    return wish.Radius < 0.0f || DistanceFloat3(wish.Centre, house->Position) < wish.Radius;
}

// How much nearer to its work centre a family gets by moving from `from` to `to`.
float Gain(const MoveWish& wish, const CMVOrvaneProductionBuilding* from, const CMVOrvaneProductionBuilding* to)
{
    // A family without a limit neither gains nor loses, so the other family's gain alone decides
    // the swap.
    if (wish.Radius < 0.0f) {
        return 0.0f;
    }
    // Positive when `to` is the nearer house: 300 from the centre before and 180 after gives 120.
    return DistanceFloat3(from->Position, wish.Centre) - DistanceFloat3(to->Position, wish.Centre);
}

// Appends to the house and doesn't touch the old home's list, so the caller must empty both lists
// first. Going over MaxInmates is logged, not refused.
void MoveIn(CRefContainer<CMVOrvaneHuman>& family, CMVOrvaneProductionBuilding* house, int32_t logCode)
{
    for (uint32_t i = 0; i < family.ElementNum(); i++) {
        CMVOrvaneHuman* v = family[i];
        house->Inmates.Add(v);
        v->Home = house;
        if ((int32_t)house->Inmates.ElementNum() > house->MaxInmates) {
            LogMessage(L"House inmate:%d Max:%d HousingSI:%0.1f E:%d", (int32_t)house->Inmates.ElementNum(),
                       house->MaxInmates, (double)v->SatisfactionIndex[SI_HOUSING], logCode);
        }
    }
}

} // namespace

bool IsHouseSwapCandidate(const CMVOrvaneProductionBuilding* house)
{
    return house && !house->RemovalFlag && house->IsHouse && house->BuildingType != 0 && !house->UpgradePending;
}

// Averages the distinct workplaces of the working members. `wish` is written only when the result
// is true. The loop stops at 64 places, which keeps the writes inside the array.
bool MakeMoveWish(CMVOrvaneProductionBuilding* house, MoveWish* wish)
{
    qeFloat3 places[64];
    int32_t count = 0;
    for (uint32_t i = 0; i < house->Inmates.ElementNum() && count < 64; i++) {
        const CMVOrvaneHuman* v = house->Inmates[i];
        if (!Works(v)) {
            continue;
        }
        const qeFloat3 p = v->WorkBuilding->Position;
        bool seen = false;
        for (int32_t k = 0; k < count && !seen; k++) {
            // A shared workplace counts once however many members work there: three at x = 0 and
            // one at x = 300 give a centre of 150, not 75.
            seen = places[k].x == p.x && places[k].y == p.y && places[k].z == p.z;
        }
        if (!seen) {
            places[count++] = p;
        }
    }
    if (count == 0) {
        return false;
    }
    qeFloat3 centre(0.0f, 0.0f, 0.0f);
    for (int32_t k = 0; k < count; k++) {
        centre = centre + places[k];
    }
    centre = centre * (1.0f / (float)count);
    if (DistanceFloat3(house->Position, centre) < HOUSE_SWAP_NEAR_ENOUGH) {
        return false;
    }
    // The radius is never below the near-enough distance and grows to the farthest workplace:
    // places at x = 0 and x = 400 give a centre of 200 and a radius of 200.
    float radius = HOUSE_SWAP_NEAR_ENOUGH;
    for (int32_t k = 0; k < count; k++) {
        const float d = DistanceFloat3(centre, places[k]);
        radius = d > radius ? d : radius;
    }
    wish->Centre = centre;
    wish->Radius = radius;
    wish->House = house;
    return true;
}

// Collects the wishes once, then lets each candidate house look for its best partner among them. A
// swap removes the wishes of both houses, so each wish left still describes the family living in
// its House. Partners need no second candidate check, because wishes are made for candidates only.
int32_t SwitchFamilyHousesIn(CContainer<CMVOrvaneProductionBuilding>* buildings)
{
    CContainer<MoveWish> wishes(150, 150);
    for (uint32_t i = 0; i < buildings->ElementNum(); i++) {
        CMVOrvaneProductionBuilding* h = (*buildings)[i];
        MoveWish wish;
        if (IsHouseSwapCandidate(h) && h->Inmates.ElementNum() > 0 && MakeMoveWish(h, &wish)) {
            *wishes.AddNew() = wish;
        }
    }
    const auto started = std::chrono::steady_clock::now();
    int32_t swaps = 0;
    for (uint32_t i = 0; i < buildings->ElementNum(); i++) {
        CMVOrvaneProductionBuilding* h = (*buildings)[i];
        if (!IsHouseSwapCandidate(h)) {
            continue;
        }
        MoveWish seeker;
        int32_t seekerIndex = -1;
        if (h->Inmates.ElementNum() == 0) {
            seeker = OpenWish(h);
        } else {
            for (uint32_t w = 0; w < wishes.ElementNum() && seekerIndex < 0; w++) {
                if (wishes[w]->House->ActorId == h->ActorId) {
                    seekerIndex = (int32_t)w;
                }
            }
            if (seekerIndex >= 0) {
                seeker = *wishes[(uint32_t)seekerIndex];
            } else {
                // No wish was found: the family lives near enough, has already been swapped, or
                // has nobody that Works accepts. One member with a work building, whatever the
                // class or profession, is enough to keep it in place.
                bool anyWorkplace = false;
                for (uint32_t k = 0; k < h->Inmates.ElementNum(); k++) {
                    anyWorkplace = anyWorkplace || (h->Inmates[k] && h->Inmates[k]->WorkBuilding);
                }
                if (anyWorkplace) {
                    continue;
                }
                seeker = OpenWish(h);
            }
        }
        int32_t best = -1;
        // Starting at zero with a strict comparison means a swap needs a real total gain, and of
        // equal scores the earliest wish wins.
        float bestScore = 0.0f;
        for (uint32_t w = 0; w < wishes.ElementNum(); w++) {
            const MoveWish& other = *wishes[w];
            CMVOrvaneProductionBuilding* r = other.House;
            // Each house must lie within the other side's radius and have room for the other's
            // whole family.
            if (r->ActorId == h->ActorId || !Covers(seeker, r) || !Covers(other, h) ||
                r->MaxInmates < (int32_t)h->Inmates.ElementNum() || h->MaxInmates < (int32_t)r->Inmates.ElementNum()) {
                continue;
            }
            const float mine = Gain(seeker, h, r), theirs = Gain(other, r, h);
            // Neither side may end up farther away: gains of 200 and -10 are refused although they
            // sum to 190.
            if (mine < 0.0f || theirs < 0.0f) {
                continue;
            }
            if (mine + theirs > bestScore) {
                bestScore = mine + theirs;
                best = (int32_t)w;
            }
        }
        if (best < 0) {
            continue;
        }
        // Taken before the deletes below, which remove the entry that `best` points to.
        CMVOrvaneProductionBuilding* r = wishes[(uint32_t)best]->House;
        // Both families' wishes go; the later index first so the earlier stays valid.
        const int32_t first = seekerIndex > best ? seekerIndex : best;
        // This is -1 when h came in with an open wish, and then one entry goes. With indexes 2 and
        // 5, deleting 2 first would shift the other to 4.
        const int32_t second = seekerIndex > best ? best : seekerIndex;
        wishes.DeleteElementOrder((uint32_t)first);
        if (second >= 0) {
            wishes.DeleteElementOrder((uint32_t)second);
        }
        CRefContainer<CMVOrvaneHuman> fromH(8, 4), fromR(8, 4);
        for (uint32_t k = 0; k < h->Inmates.ElementNum(); k++) {
            fromH.Add(h->Inmates[k]);
        }
        for (uint32_t k = 0; k < r->Inmates.ElementNum(); k++) {
            fromR.Add(r->Inmates[k]);
        }
        // The people must outlive this clearing, since the copies made above still point to them
        // and MoveIn adds them again.
        h->Inmates.ClearPointers();
        r->Inmates.ClearPointers();
        // The last argument only marks the direction in the log: 2 for the family leaving h, 3 for
        // the one leaving r.
        MoveIn(fromH, r, 2);
        MoveIn(fromR, h, 3);
        h->InmatesChanged = 1;
        r->InmatesChanged = 1;
        swaps++;
    }
    if (swaps > 0) {
        const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started);
        LogMessage(L"%d pairs of families switched houses (Remaining: %d) processed in %dms", swaps,
                   (int32_t)wishes.ElementNum(), (int32_t)ms.count());
    }
    wishes.DeleteAllPointers();
    return swaps;
}

void CMVPlayer::SwitchFamilyHouses()
{
    SwitchFamilyHousesIn(&ProductionBuilding);
}
