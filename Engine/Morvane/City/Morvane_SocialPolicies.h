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
const int32_t DECREE_GROUP_COUNT = 4;          // groups 0 to 3: the decree panel's four columns
const int32_t MAX_CHOSEN_DECREES = 10;         // the town overview's decree slots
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
// level of every policy. A policy whose group is not 0 to 3 has no column in the decree
// panel: it is refused with an "Error!" line and not kept.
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

// ---------------------------------------------------------------------------------
// The chosen decrees: AdoptedPolicies in the order of the town overview's slots, at most
// MAX_CHOSEN_DECREES. The decree windows change them only through these calls.

// Puts a level into a slot: slot -1, or the number of entries, appends; a filled slot's
// entry is replaced in place, the others keeping their slots. The entry is active when the
// level's weekly cost is at most the coins in stock. Refused (null, an "Error!" line): a
// null level, a slot outside -1 .. entries, an eleventh entry.
AdoptedPolicy* ChooseDecree(SocialPolicyManager* manager, int32_t slot, PolicyLevel* level, float coinsInStock);
// Removes the entry of a slot, the later ones moving up; false for a slot without one.
bool RemoveChosenDecree(SocialPolicyManager* manager, int32_t slot);
// The offered level with that keyname; null when none has it.
PolicyLevel* FindOfferedLevel(const SocialPolicyManager* manager, const wChar* key);
// The chosen entries' keynames in slot order, into an emptied list.
void CopyChosenDecreeKeys(const SocialPolicyManager* manager, CContainer<UnlockedPolicyName>* keys);
// The same number of entries and, slot by slot, the same keyname.
bool ChosenDecreesMatch(const SocialPolicyManager* manager, const CContainer<UnlockedPolicyName>& keys);
// Empties the chosen list and chooses, in order, the offered level of each keyname (active
// by the coins as ChooseDecree). A keyname that no offered level has is logged and passed
// over; the answer is the number of entries made.
int32_t RestoreChosenDecrees(SocialPolicyManager* manager, const CContainer<UnlockedPolicyName>& keys, float coinsInStock);
// The influence free for a slot: the total less the influence cost of every chosen entry,
// active or not, except the one at exceptSlot (-1: none excepted), in single precision and
// not held at 0, so that it reads negative when the chosen decrees cost more.
float DecreeInfluenceLeft(const SocialPolicyManager* manager, float influenceTotal, int32_t exceptSlot);
bool  IsPolicyUnlocked(const CContainer<UnlockedPolicyName>& unlocked, const wChar* key);
bool  IsDecreeChosen(const SocialPolicyManager* manager, const wChar* key);   // in any slot
// A catalogue level may be chosen for the edited slot: research has unlocked it, the free
// influence covers its cost and no slot holds it already (the edited one included).
bool  CanChooseDecree(const SocialPolicyManager* manager, const CContainer<UnlockedPolicyName>& unlocked,
                      const PolicyLevel* level, float availableInfluence);

// The save block "SocPol": offers by keyname, adopted entries (keyname, active), and the
// unlocked keynames. Reading refuses a damaged block (logged) and then changes nothing;
// the unlocked part is read from save version 39 on. Adopted entries beyond the tenth have
// no slot and are dropped with an "Error!" line.
bool WriteSocialPoliciesBlock(const SocialPolicyManager* manager, const CContainer<UnlockedPolicyName>& unlocked,
                              QE_FileIO* file);
bool LoadSocialPoliciesFromSaveFileBin(SocialPolicyManager* manager, CContainer<UnlockedPolicyName>* unlocked,
                                       QE_FileIO* file, int32_t version);
