#pragma once
// The global bonuses: named modifiers that research results and adopted social policies
// raise and that the rest of the game reads by key (production rates, coin yields, the
// market's radius, research speed, ...). One bonus per row of the bonuses table (58).
// Three lists of the same keys in the same order: what was earned for good (research), what
// the adopted policies give (recomputed from scratch), and their sum, which every reader
// asks. The manager is the player's (CMVPlayer::GlobalBonuses). Main thread only.

#include "QE_Container.h"
#include "QE_Types.h"

#include <cstdint>

class QE_FileIO;

const int32_t GLOBAL_BONUS_TABLE = 58;
const int     GLOBAL_BONUS_KEY_UNITS = 64;
const int     POLICY_BONUS_KEY_UNITS = 32;

struct GlobalBonusEntry {
    wChar Key[GLOBAL_BONUS_KEY_UNITS] = {};
    float Value = 0.0f;
};

class GlobalBonusManager {
public:
    CContainer<GlobalBonusEntry> BaseList{ 64, 64 };     // earned for good; research adds here
    CContainer<GlobalBonusEntry> PolicyList{ 64, 64 };   // from the adopted policies only
    CContainer<GlobalBonusEntry> TotalList{ 64, 64 };    // base plus policy: what readers query
};

// One bonus of a policy level: a key of the bonuses table and the amount it adds.
struct PolicyBonusPair {
    wChar Key[POLICY_BONUS_KEY_UNITS] = {};
    float Value = 0.0f;
};
// An entry of the adopted-policy list: its level's bonuses count while Counter is not 0.
struct AdoptedPolicyBonuses {
    int32_t                Counter = 0;
    const PolicyBonusPair* Pairs = nullptr;
    int32_t                PairCount = 0;
};
// What the bonuses read of the social policies; the game installs it. A null entry means
// no policy is adopted.
struct GlobalBonusServices {
    // The adopted-policy list in its order; the count of entries.
    int32_t (*AdoptedPolicies)(const AdoptedPolicyBonuses** list) = nullptr;
};
extern GlobalBonusServices GlobalBonusServicesTable;

// One entry per row of the bonuses table in each list, all at 0: when a city is set up.
void InitGlobalBonusManager(GlobalBonusManager* bonuses);
// Adds to the earned value of the key (exact match, the first); an unknown key is logged
// and changes nothing. The total follows at the next recalculation.
void AddGlobalBonusVal(GlobalBonusManager* bonuses, const wChar* key, float value);
// The policy values from the adopted policies, then every total as base plus policy.
void RecalculateGlobalBonuses(GlobalBonusManager* bonuses);
int32_t GetGlobalBonusIndex(const GlobalBonusManager* bonuses, const wChar* key);   // -1 when absent
// The total at an index from GetGlobalBonusIndex, rounded up to the next thousandth.
float GetGlobalBonusValue(const GlobalBonusManager* bonuses, int32_t index);
float RoundBonusUp(float value);               // the same rounding for inline readers
int32_t CountNonZeroPolicyBonuses(const GlobalBonusManager* bonuses);
GlobalBonusEntry* FindGlobalBonus(const GlobalBonusManager* bonuses, const wChar* key);   // the earned entry
void ReleaseGlobalBonusManager(GlobalBonusManager* bonuses);
// The save block "GlBonus": the tag, then the base, total and policy lists, each a count and
// (key of 64 units, value) records. Reading sets values by key (keys the table lacks are
// passed over); the policy list only from save version 16. False, logged, when cut short.
bool WriteGlobalBonusBlock(const GlobalBonusManager* bonuses, QE_FileIO* file);
bool LoadGlobalBonusManagerFromSaveFileBin(GlobalBonusManager* bonuses, QE_FileIO* file, int32_t version);
