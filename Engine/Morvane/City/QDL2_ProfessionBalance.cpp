#include "QDL2_ProfessionBalance.h"

#include <algorithm>
#include <cmath>
#include <vector>

int32_t ProfessionReserve(int32_t waitingMarks, int32_t waitingSites, bool anyShort)
{
    const int32_t units = std::min((int32_t)ceilf(0.2f * (float)waitingMarks), 10) + std::min(waitingSites, 15);
    if (units < 1) {
        return anyShort ? 0 : -1;
    }
    return (int32_t)ceilf((float)units / 5.0f);
}

/*
================
BalanceProfessions

Frees villagers down to the reserve first (each profession keeps one while others can give,
then the ones of least production value go), then fills one open place, else lets one
profession take a villager from another of its group.

The drain of a profession's last villagers is allowed only where its first workplace
produces nothing of value: a profession whose work counts keeps its one villager, and
the fallback by production value below decides the rest.
================
*/
void BalanceProfessions(ProfessionBalanceOps* ops)
{
    if (ops->QuotaCount() <= 0) {
        return;
    }
    const int32_t n = ops->ProfessionCount();
    const int32_t reserve = ProfessionReserve(ops->WaitingMarks(), ops->WaitingSites(), ops->IsAnyProfessionShort());
    if (reserve < 0) {
        return;
    }
    const int32_t surplus = std::max(ops->Headcount(0) - reserve, 0);

    if (ops->Headcount(0) < reserve) {
        bool enough = false;
        for (int32_t w = 1; w < n && !enough; w++) {
            while (ops->Headcount(w) > 1 && ops->Headcount(0) < reserve) {
                if (!ops->ReleaseProfession(w)) {
                    break;
                }
            }
            if (ops->Headcount(0) >= reserve) {
                enough = true;
                break;
            }
            int32_t value = 0, second = 0;
            if (!ops->FirstWorkplaceValues(w, &value, &second)) {
                continue;
            }
            if (value == 0 && second == 0) {
                while (ops->Headcount(w) > 0 && ops->Headcount(0) < reserve) {
                    if (!ops->ReleaseProfession(w)) {
                        break;
                    }
                }
                enough = ops->Headcount(0) >= reserve;
            }
        }
        if (!enough && ops->Headcount(0) < reserve) {
            struct Entry {
                int32_t Profession;
                int32_t Value;
            };
            std::vector<Entry> entries;
            for (int32_t w = 1; w < n; w++) {
                int32_t value = 0, second = 0;
                if (ops->FirstWorkplaceValues(w, &value, &second)) {
                    entries.push_back({ w, value });
                }
            }
            std::stable_sort(entries.begin(), entries.end(),
                             [](const Entry& a, const Entry& b) { return a.Value < b.Value; });
            const size_t wanted = (size_t)(reserve - ops->Headcount(0));
            for (size_t i = 0; i < wanted && i < entries.size(); i++) {
                ops->ReleaseProfession(entries[i].Profession);
            }
        }
    }

    for (int32_t w = 1; w < n; w++) {
        if (ops->HasOpenPlaces(w) && surplus > 0 && ops->OpenPlaces(w) > 0) {
            ops->AssignProfession(w);
            ops->DistributeWorkers();
            return;
        }
    }

    for (int32_t w = 1; w < n; w++) {
        if (ops->Headcount(w) >= ops->OpenPlaces(w)) {
            continue;
        }
        for (int32_t a = 1; a < n; a++) {
            if (a == w || !ops->SameGroup(w, a) || ops->Headcount(a) < 1 || !ops->CompareProductionValue(w, a)) {
                continue;
            }
            if (!ops->ReleaseProfession(a)) {
                ops->AssignProfession(w);
                ops->DistributeWorkers();
                return;
            }
            break;
        }
    }
}
