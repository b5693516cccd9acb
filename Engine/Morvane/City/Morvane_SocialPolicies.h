#pragma once
// The social policies: the decrees of the decree panel. A policy is a named measure with
// levels; a level costs coins every week and influence, and gives bonuses that the global
// bonus recalculation adds while it is adopted and active. The definitions are read once
// from "Data\Base\SocialPolicies.mvds"; the manager holds them, the level each policy
// offers in the decree panel and the adopted policies. The keynames research has unlocked
// are the player's (passed in where they are read or written). Main thread only.

#include "QE_Container.h"
#include "QE_Types.h"

#include <cstdint>

class QE_FileIO;

const int32_t DECREE_GROUP_TABLE = 59;
const int     POLICY_NAME_UNITS = 32;
const int     UNLOCKED_POLICY_UNITS = 64;
const int32_t SOCIAL_POLICY_SAVE_VERSION = 16;          // first save with the block
const int32_t UNLOCKED_POLICIES_SAVE_VERSION = 39;      // first save with the unlocked keynames

struct PolicyBonus {
    wChar Name[POLICY_NAME_UNITS] = {};        // key of a global bonus
    float Value = 0.0f;
};

struct PolicyLevel {
    wChar   Keyname[POLICY_NAME_UNITS] = {};   // the policy's keyname once the level is read
    wChar   Name[POLICY_NAME_UNITS] = {};      // display text
    int32_t Group = 0;                         // copied from the policy when the level is made
    float   InfluenceCost = 0.0f;
    float   CostPerWeek = 0.0f;
    CContainer<PolicyBonus> Bonuses{ 150, 150 };
};

struct SocialPolicy {
    wChar   Keyname[POLICY_NAME_UNITS] = {};
    CContainer<PolicyLevel> Levels{ 8, 8 };    // owned, file order
    int32_t Group = 0;                         // row of the decree groups table, -1 when unknown
    float   InfluenceCost = 0.0f;
};

struct AdoptedPolicy {
    PolicyLevel* Level = nullptr;
    int32_t      Active = 0;                   // non-zero: its bonuses apply
};

struct UnlockedPolicyName {
    wChar Text[UNLOCKED_POLICY_UNITS] = {};
};

class SocialPolicyManager {
public:
    SocialPolicyManager() = default;
    ~SocialPolicyManager();
    SocialPolicyManager(const SocialPolicyManager&) = delete;
    SocialPolicyManager& operator=(const SocialPolicyManager&) = delete;

    CContainer<SocialPolicy>  Policies{ 16, 16 };         // owned, file order
    CContainer<PolicyLevel>   OfferedLevels{ 16, 16 };    // borrowed: one per policy; position + 1 is the button
    CContainer<AdoptedPolicy> AdoptedPolicies{ 16, 16 };  // owned
};

// Reads the definitions (a missing file leaves the manager empty), then offers the last
// level of every policy.
void LoadSocialPoliciesFromFile(SocialPolicyManager* manager, const wChar* path = L"Data\\Base\\SocialPolicies.mvds");
// The offers of a fresh start: the last level of every policy that has levels.
void ResetOfferedLevels(SocialPolicyManager* manager);
void ReleaseSocialPolicies(SocialPolicyManager* manager);
void ClearAdoptedPolicies(SocialPolicyManager* manager);
// Adopts a level (the decree panel's step); the entry is returned.
AdoptedPolicy* AdoptPolicyLevel(SocialPolicyManager* manager, PolicyLevel* level, int32_t active);
// The influence points free to spend: the city's total less the cost of every adopted
// level, active or not; never below 0.
float FreeInfluencePoints(const SocialPolicyManager* manager, float influenceTotal);

// The save block "SocPol": offers by keyname, adopted entries (keyname, active), and the
// unlocked keynames. Reading refuses a damaged block (logged) and then changes nothing;
// the unlocked part is read from save version 39 on.
bool WriteSocialPoliciesBlock(const SocialPolicyManager* manager, const CContainer<UnlockedPolicyName>& unlocked,
                              QE_FileIO* file);
bool LoadSocialPoliciesFromSaveFileBin(SocialPolicyManager* manager, CContainer<UnlockedPolicyName>* unlocked,
                                       QE_FileIO* file, int32_t version);
