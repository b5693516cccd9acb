#pragma once
// The automatic profession balancing: a reserve of villagers without a profession, sized by
// the work that waits (marked trees and stones, sites waiting for builders), and one move
// per frame towards the wanted counts. The headcount operations are the worker
// distribution's; the policy reaches them through this interface.
#include <cstdint>

class ProfessionBalanceOps {
public:
    virtual ~ProfessionBalanceOps() = default;
    virtual int32_t ProfessionCount() = 0;                 // n; profession 0 is "none"
    virtual int32_t QuotaCount() = 0;                      // entries of the wanted counts
    virtual int32_t Headcount(int32_t profession) = 0;     // H[w]
    virtual int32_t WaitingSites() = 0;                    // state 6, no builder
    virtual int32_t WaitingMarks() = 0;                    // marked trees and stones nobody works at
    virtual bool    IsAnyProfessionShort() = 0;
    virtual bool    HasOpenPlaces(int32_t profession) = 0;
    virtual int32_t OpenPlaces(int32_t profession) = 0;
    virtual bool    AssignProfession(int32_t profession) = 0;   // one adult without profession takes it
    virtual bool    ReleaseProfession(int32_t profession) = 0;  // true when the counts changed
    // The first workplace template of the profession: false when none; its production value
    // and the second value the drain test reads.
    virtual bool    FirstWorkplaceValues(int32_t profession, int32_t* value, int32_t* second) = 0;
    virtual bool    CompareProductionValue(int32_t taker, int32_t giver) = 0;
    virtual bool    SameGroup(int32_t a, int32_t b) = 0;   // column 6 of the professions table
    virtual void    DistributeWorkers() = 0;
};

// The reserve for the waiting work: min(ceil(0.2 M), 10) + min(S, 15) work units, one free
// villager per five; -1 when nothing waits and no profession is short (the step ends).
int32_t ProfessionReserve(int32_t waitingMarks, int32_t waitingSites, bool anyShort);
// One frame of the balancing (the caller tests the switch).
void BalanceProfessions(ProfessionBalanceOps* ops);
// The game's operations on the city.
ProfessionBalanceOps* GetCityProfessionOps();
