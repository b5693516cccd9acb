// The social policies (see Morvane_SocialPolicies.h).

#include "Morvane_SocialPolicies.h"
#include "QE_BaseTable.h"
#include "QE_FileIO.h"
#include "QE_Log.h"
#include "QE_String.h"
#include "QE_TextList.h"
#include "QE_TokenReader.h"

#include <cwchar>
#include <vector>

SocialPolicyManager::~SocialPolicyManager()
{
    ReleaseSocialPolicies(this);
}

void ClearAdoptedPolicies(SocialPolicyManager* manager)
{
    // Frees the entries only; the levels they point to belong to the policies.
    manager->AdoptedPolicies.DeleteAllPointers();
}

void ReleaseSocialPolicies(SocialPolicyManager* manager)
{
    // Ownership runs from policy to level to bonus, so the freeing goes from the inside out.
    // OfferedLevels only borrows its pointers and is emptied without deleting, and the adopted
    // entries go too because their Level would point at freed memory.
    for (uint32_t i = 0; i < manager->Policies.ElementNum(); i++) {
        SocialPolicy* policy = manager->Policies[i];
        for (uint32_t j = 0; j < policy->Levels.ElementNum(); j++) {
            policy->Levels[j]->Bonuses.DeleteAllPointers();
        }
        policy->Levels.DeleteAllPointers();
    }
    manager->Policies.DeleteAllPointers();
    manager->OfferedLevels.ClearPointers();
    ClearAdoptedPolicies(manager);
}

AdoptedPolicy* AdoptPolicyLevel(SocialPolicyManager* manager, PolicyLevel* level, int32_t active)
{
    // No limit is checked here; the caller keeps the list within MAX_CHOSEN_DECREES.
    AdoptedPolicy* entry = manager->AdoptedPolicies.AddNew();
    entry->Level = level;
    entry->Active = active;
    return entry;
}

// ---------------------------------------------------------------------------------
// The definitions file

namespace {

// A keyword's value token; an empty text when the file ended.
const wChar* ValueToken(QE_TokenReader& r)
{
    return r.Next() ? r.Token() : L"";
}

float FloatToken(QE_TokenReader& r)
{
    // Text that is no number, or a missing token, gives 0, and a number with trailing letters
    // gives its leading part.
    return (float)wcstod(ValueToken(r), nullptr);
}

// At most the field's characters of a token, without the cut being reported: the file's
// names are fixed-size fields by design.
void CopyField(const wChar* token, wChar* field, int units)
{
    wcsncpy(field, token, (size_t)units - 1);
    field[units - 1] = 0;
}

// The level's display text by its key; an empty or unknown key is logged by the look-up.
void ReadLevelName(const wChar* key, PolicyLevel* level)
{
    wChar text[POLICY_NAME_UNITS] = {};
    if (GetTextFromTextListByKeyName(text, POLICY_NAME_UNITS, key) == 0) {
        copywchar(text, level->Name);
    }
}

void ReadBonuses(QE_TokenReader& r, PolicyLevel* level)
{
    r.Next();                                  // the opening brace, whatever it is
    // Each block reader consumes its own closing brace, so the caller's loop goes on with the next
    // keyword. The end of the file ends the loop as well, and what was read until then is kept.
    while (r.Next()) {
        if (r.Is(L"}")) {
            return;
        }
        if (r.Is(L"Bonus:")) {
            PolicyBonus* bonus = level->Bonuses.AddNew();
            CopyField(ValueToken(r), bonus->Name, POLICY_NAME_UNITS);
            bonus->Value = FloatToken(r);
            continue;
        }
        // Only the unknown word itself is skipped; a value behind it is then taken as a command in
        // its turn.
        LogMessage(L"Error! LoadSocialPoliciesFromFile Policy PolicyLevel Bonuses command <%s>", r.Token());
    }
}

void ReadLevel(QE_TokenReader& r, SocialPolicy* policy)
{
    PolicyLevel* level = policy->Levels.AddNew();
    // Group and cost are copied at this moment, so both lines must stand before the level in the
    // file. An influence cost of 5 that follows the level changes the policy but leaves the level
    // at its earlier cost.
    level->Group = policy->Group;
    level->InfluenceCost = policy->InfluenceCost;
    r.Next();
    while (r.Next()) {
        if (r.Is(L"}")) {
            break;
        }
        if (r.Is(L"Keyname:")) {
            CopyField(ValueToken(r), level->Keyname, POLICY_NAME_UNITS);
        } else if (r.Is(L"Name:")) {
            ReadLevelName(ValueToken(r), level);
        } else if (r.Is(L"CostPerWeek:")) {
            level->CostPerWeek = FloatToken(r);
        } else if (r.Is(L"Bonuses:")) {
            ReadBonuses(r, level);
        } else {
            LogMessage(L"Error! LoadSocialPoliciesFromFile Policy PolicyLevel Wrong command <%s>", r.Token());
        }
    }
    // A level is always known by its policy's keyname, whatever its own block said (and
    // also when the file ended inside the level).
    copywchar(policy->Keyname, level->Keyname);
}

void ReadPolicy(QE_TokenReader& r, SocialPolicy* policy)
{
    r.Next();
    while (r.Next()) {
        if (r.Is(L"}")) {
            return;
        }
        if (r.Is(L"Keyname:")) {
            CopyField(ValueToken(r), policy->Keyname, POLICY_NAME_UNITS);
        } else if (r.Is(L"Group:")) {
            policy->Group = GetFieldId(DECREE_GROUP_TABLE, ValueToken(r));   // -1, logged, for an unknown key
        } else if (r.Is(L"InfluenceCost:")) {
            policy->InfluenceCost = FloatToken(r);
        } else if (r.Is(L"PolicyLevel:")) {
            ReadLevel(r, policy);
        } else {
            LogMessage(L"Error! LoadSocialPoliciesFromFile Policy command <%s>", r.Token());
        }
    }
}

bool HasColumn(int32_t group) { return group >= 0 && group < DECREE_GROUP_COUNT; }

// The newest policy, when its group is not one of the decree panel's columns, is dropped;
// so is one with a level that took a group without a column (a level keeps the group that
// preceded it, which a later "Group:" line does not mend).
void RefusePolicyWithoutColumn(SocialPolicyManager* manager)
{
    // Must run right after AddNew: the policy judged is the last in the list, and an empty list
    // would make the unsigned index wrap round.
    const uint32_t last = manager->Policies.ElementNum() - 1;
    SocialPolicy* policy = manager->Policies[last];
    int32_t wrongLevel = -1;
    for (uint32_t j = 0; j < policy->Levels.ElementNum() && wrongLevel < 0; j++) {
        wrongLevel = HasColumn(policy->Levels[j]->Group) ? -1 : (int32_t)j;
    }
    if (HasColumn(policy->Group) && wrongLevel < 0) {
        return;
    }
    if (!HasColumn(policy->Group)) {
        LogMessage(L"Error! LoadSocialPoliciesFromFile Policy <%s> group %d is not 0 to 3: not kept", policy->Keyname,
                   policy->Group);
    } else {
        LogMessage(L"Error! LoadSocialPoliciesFromFile Policy <%s> level %d group %d is not 0 to 3: not kept", policy->Keyname,
                   wrongLevel, policy->Levels[(uint32_t)wrongLevel]->Group);
    }
    // No other list knows these levels yet, since the offers are built only when the reading is
    // over, so nothing is left pointing at them.
    for (uint32_t j = 0; j < policy->Levels.ElementNum(); j++) {
        policy->Levels[j]->Bonuses.DeleteAllPointers();
    }
    policy->Levels.DeleteAllPointers();
    manager->Policies.DeleteElementOrder(last);
}

} // namespace

void LoadSocialPoliciesFromFile(SocialPolicyManager* manager, const wChar* path)
{
    QE_TokenReader r;
    if (!r.Open(path)) {
        return;                                // no file: no policies
    }
    r.Next();                                  // the first token is a label, not read
    while (r.Next()) {
        if (!r.Is(L"Policies:")) {
            LogMessage(L"Error! LoadSocialPoliciesFromFile Wrong command <%s>", r.Token());
            break;
        }
        r.Next();
        bool ended = false;
        while (!ended && r.Next()) {
            if (r.Is(L"}")) {
                ended = true;
            } else if (r.Is(L"Policy:")) {
                ReadPolicy(r, manager->Policies.AddNew());
                RefusePolicyWithoutColumn(manager);
            } else {
                LogMessage(L"Error! LoadSocialPoliciesFromFile Policies Wrong command <%s>", r.Token());
            }
        }
        break;                                 // the list's end ends the reading
    }
    // The offers follow from each policy's last level, which is settled only now. This also runs
    // when a wrong command cut the reading short.
    ResetOfferedLevels(manager);
}

void ResetOfferedLevels(SocialPolicyManager* manager)
{
    manager->OfferedLevels.ClearPointers();
    for (uint32_t i = 0; i < manager->Policies.ElementNum(); i++) {
        const SocialPolicy* policy = manager->Policies[i];
        // A policy with three levels offers the one at index 2; a policy without levels offers
        // nothing, and the test also keeps the unsigned index from wrapping.
        if (policy->Levels.ElementNum() > 0) {
            manager->OfferedLevels.Add(policy->Levels[policy->Levels.ElementNum() - 1]);
        }
    }
}

// ---------------------------------------------------------------------------------
// The save block

namespace {

const wChar* const SAVE_WHO = L"LoadSocialPoliciesFromSaveFileBin";

bool WriteName(QE_FileIO* file, const wChar* text, int units)
{
    // The record has a fixed width of units * 2 bytes, zero filled behind the text, which relies
    // on wChar being two bytes. A name that fills every unit is written without an end mark;
    // SavedName has room for one on reading.
    std::vector<wChar> field((size_t)units, 0);
    wcsncpy(field.data(), text, (size_t)units);
    return file->WriteBytes(field.data(), units * 2);
}

// Exact keyname match against the first level of each policy; the level taken is the one
// a fresh start offers, the policy's last. Every level of a policy carries its keyname, so
// the block cannot tell them apart: taking the first would hand a loaded town another
// level than the one it offered and adopted (another weekly cost, other bonuses).
std::vector<PolicyLevel*> OfferedLevelsNamed(const SocialPolicyManager* manager, const wChar* name)
{
    std::vector<PolicyLevel*> found;
    for (uint32_t i = 0; i < manager->Policies.ElementNum(); i++) {
        const SocialPolicy* policy = manager->Policies[i];
        const uint32_t levels = policy->Levels.ElementNum();
        if (levels > 0 && wcscmp(policy->Levels[0]->Keyname, name) == 0) {
            found.push_back(policy->Levels[levels - 1]);
        }
    }
    return found;
}

bool ReadCount(QE_FileIO* file, int32_t* count, int64_t recordSize)
{
    if (!file->ReadBytes(count, 4)) {
        LogMessage(L"Error! %s block cut short", SAVE_WHO);
        return false;
    }
    // The count is held against the bytes left before a list is sized by it. With records of 100
    // bytes and 250 left, 2 passes and 3 is refused; 0 is valid and means an empty list.
    if (*count < 0 || (int64_t)*count > file->BytesLeft() / recordSize) {
        LogMessage(L"Error! %s count %d with %d bytes left", SAVE_WHO, *count, (int)file->BytesLeft());
        return false;
    }
    return true;
}

struct SavedName {
    // One unit more than is read, so the text is closed even when the saved name fills its field.
    wChar Text[POLICY_NAME_UNITS + 1] = {};
};

bool ReadNames(QE_FileIO* file, std::vector<SavedName>* names, std::vector<int32_t>* values)
{
    int32_t count = 0;
    // With values given, each record is a name followed by a 4-byte number, and the size for the
    // check grows with it. After a failure the lists may hold partial data, which the caller must
    // throw away.
    if (!ReadCount(file, &count, POLICY_NAME_UNITS * 2 + (values ? 4 : 0))) {
        return false;
    }
    names->resize((size_t)count);
    if (values) {
        values->resize((size_t)count);
    }
    for (int32_t i = 0; i < count; i++) {
        if (!file->ReadBytes((*names)[(size_t)i].Text, POLICY_NAME_UNITS * 2) ||
            (values && !file->ReadBytes(&(*values)[(size_t)i], 4))) {
            LogMessage(L"Error! %s block cut short", SAVE_WHO);
            return false;
        }
    }
    return true;
}

} // namespace

bool WriteSocialPoliciesBlock(const SocialPolicyManager* manager, const CContainer<UnlockedPolicyName>& unlocked,
                              QE_FileIO* file)
{
    // The block holds the tag, the offered names, the adopted names each with its Active value,
    // and the unlocked names, every list led by its count. The loader depends on this exact order.
    // Only keynames are kept; costs and bonuses come from the definitions.
    wChar tag[8] = L"SocPol";
    bool ok = file->WriteBytes(tag, sizeof(tag));
    const int32_t offers = (int32_t)manager->OfferedLevels.ElementNum();
    ok = ok && file->WriteBytes(&offers, 4);
    for (uint32_t i = 0; ok && i < manager->OfferedLevels.ElementNum(); i++) {
        ok = WriteName(file, manager->OfferedLevels[i]->Keyname, POLICY_NAME_UNITS);
    }
    const int32_t adopted = (int32_t)manager->AdoptedPolicies.ElementNum();
    ok = ok && file->WriteBytes(&adopted, 4);
    for (uint32_t i = 0; ok && i < manager->AdoptedPolicies.ElementNum(); i++) {
        const AdoptedPolicy* entry = manager->AdoptedPolicies[i];
        // An entry without a level still gets a record, or the count written before would be
        // wrong.
        ok = WriteName(file, entry->Level ? entry->Level->Keyname : L"", POLICY_NAME_UNITS) &&
             file->WriteBytes(&entry->Active, 4);
    }
    const int32_t names = (int32_t)unlocked.ElementNum();
    ok = ok && file->WriteBytes(&names, 4);
    for (uint32_t i = 0; ok && i < unlocked.ElementNum(); i++) {
        ok = WriteName(file, unlocked[i]->Text, POLICY_NAME_UNITS);
    }
    return ok;
}

bool LoadSocialPoliciesFromSaveFileBin(SocialPolicyManager* manager, CContainer<UnlockedPolicyName>* unlocked,
                                       QE_FileIO* file, int32_t version)
{
    wChar tag[9] = {};
    if (!file->ReadBytes(tag, 16)) {
        LogMessage(L"Error! %s block cut short", SAVE_WHO);
        return false;
    }
    LogMessage(L"LoadSocialPoliciesFromSaveFileBin <%s>", tag);
    // The whole block is read before anything changes: a damaged one keeps the game's lists.
    std::vector<SavedName> offers, adopted, names;
    std::vector<int32_t> active;
    // Saves older than UNLOCKED_POLICIES_SAVE_VERSION are read only to the end of the adopted
    // list; names then stays empty and the unlocked list is left as it is.
    if (!ReadNames(file, &offers, nullptr) || !ReadNames(file, &adopted, &active) ||
        (version >= UNLOCKED_POLICIES_SAVE_VERSION && !ReadNames(file, &names, nullptr))) {
        return false;
    }
    // The definitions must be loaded by now, as names are turned into levels through Policies; an
    // offer or adopted name no policy carries is dropped without a log line. Offers are replaced,
    // while adopted and unlocked names are added to what their lists hold.
    manager->OfferedLevels.ClearPointers();
    for (const SavedName& offer : offers) {
        for (PolicyLevel* level : OfferedLevelsNamed(manager, offer.Text)) {
            manager->OfferedLevels.Add(level);
        }
    }
    for (size_t i = 0; i < adopted.size(); i++) {
        const std::vector<PolicyLevel*> levels = OfferedLevelsNamed(manager, adopted[i].Text);
        if (levels.empty()) {
            continue;
        }
        if ((int32_t)manager->AdoptedPolicies.ElementNum() >= MAX_CHOSEN_DECREES) {
            LogMessage(L"Error! %s adopted <%s> has no slot beyond the tenth: dropped", SAVE_WHO, adopted[i].Text);
            continue;
        }
        // Active is taken as saved and not worked out from the coins as ChooseDecree does.
        AdoptPolicyLevel(manager, levels[0], active[i]);
    }
    for (const SavedName& name : names) {
        copywchar(name.Text, unlocked->AddNew()->Text);
    }
    return true;
}

float FreeInfluencePoints(const SocialPolicyManager* manager, float influenceTotal)
{
    // Every adopted entry with a level counts, active or not. A total of 10 with costs 4 and 7
    // would leave -1 and answers 0; without a manager nothing is subtracted.
    float free = influenceTotal;
    for (uint32_t i = 0; manager && i < manager->AdoptedPolicies.ElementNum(); i++) {
        const PolicyLevel* level = manager->AdoptedPolicies[i]->Level;
        free -= level ? level->InfluenceCost : 0.0f;
    }
    return free < 0.0f ? 0.0f : free;
}

// ---------------------------------------------------------------------------------
// The chosen decrees

AdoptedPolicy* ChooseDecree(SocialPolicyManager* manager, int32_t slot, PolicyLevel* level, float coinsInStock)
{
    CContainer<AdoptedPolicy>& chosen = manager->AdoptedPolicies;
    const int32_t count = (int32_t)chosen.ElementNum();
    // With 3 decrees chosen, slots 0 to 2 replace, 3 and -1 append, and 4 is refused. Unlocking,
    // influence and duplicates are not tested here; CanChooseDecree does that.
    if (!level || slot < -1 || slot > count) {
        LogMessage(L"Error! ChooseDecree slot %d of %d, level <%s>", slot, count, level ? level->Keyname : L"");
        return nullptr;
    }
    const bool appended = slot == -1 || slot == count;
    if (appended && count >= MAX_CHOSEN_DECREES) {
        LogMessage(L"Error! ChooseDecree <%s>: all %d slots are taken", level->Keyname, MAX_CHOSEN_DECREES);
        return nullptr;
    }
    AdoptedPolicy* entry = new AdoptedPolicy();
    entry->Level = level;
    // A decree that costs more than the stock still takes its slot, but inactive; a cost equal to
    // the stock is enough. No coins are taken here.
    entry->Active = level->CostPerWeek <= coinsInStock ? 1 : 0;
    if (appended) {
        return chosen.Add(entry);
    }
    // Deleting and then inserting at the same index lets the other decrees keep their slots.
    // Pointers to the old entry are dead from here on.
    chosen.DeleteElementOrder((uint32_t)slot);
    return chosen.InsertElement(entry, (uint32_t)slot);
}

bool RemoveChosenDecree(SocialPolicyManager* manager, int32_t slot)
{
    if (slot < 0 || (uint32_t)slot >= manager->AdoptedPolicies.ElementNum()) {
        return false;
    }
    manager->AdoptedPolicies.DeleteElementOrder((uint32_t)slot);
    return true;
}

PolicyLevel* FindOfferedLevel(const SocialPolicyManager* manager, const wChar* key)
{
    // A null key finds nothing. When two offered levels share a keyname the first wins.
    for (uint32_t i = 0; key && i < manager->OfferedLevels.ElementNum(); i++) {
        if (wcscmp(manager->OfferedLevels[i]->Keyname, key) == 0) {
            return manager->OfferedLevels[i];
        }
    }
    return nullptr;
}

static const wChar* ChosenKey(const AdoptedPolicy* entry)
{
    return entry && entry->Level ? entry->Level->Keyname : L"";
}

void CopyChosenDecreeKeys(const SocialPolicyManager* manager, CContainer<UnlockedPolicyName>* keys)
{
    keys->DeleteAllPointers();
    for (uint32_t i = 0; i < manager->AdoptedPolicies.ElementNum(); i++) {
        copywchar(ChosenKey(manager->AdoptedPolicies[i]), keys->AddNew()->Text);
    }
}

bool ChosenDecreesMatch(const SocialPolicyManager* manager, const CContainer<UnlockedPolicyName>& keys)
{
    // Equal counts make the index below valid for both lists. Order matters: A, B does not match
    // B, A.
    if (manager->AdoptedPolicies.ElementNum() != keys.ElementNum()) {
        return false;
    }
    for (uint32_t i = 0; i < keys.ElementNum(); i++) {
        if (wcscmp(ChosenKey(manager->AdoptedPolicies[i]), keys[i]->Text) != 0) {
            return false;
        }
    }
    return true;
}

int32_t RestoreChosenDecrees(SocialPolicyManager* manager, const CContainer<UnlockedPolicyName>& keys, float coinsInStock)
{
    // The entries are made afresh, so Active follows the present stock. Each decree is held
    // against the full coinsInStock: with 100 coins, two costing 60 each both become active.
    ClearAdoptedPolicies(manager);
    int32_t made = 0;
    for (uint32_t i = 0; i < keys.ElementNum(); i++) {
        PolicyLevel* level = FindOfferedLevel(manager, keys[i]->Text);
        // A key without a level leaves no gap: from A, X, B with X unknown, B lands in slot 1 and
        // the answer is 2, after which ChosenDecreesMatch on the same keys is false.
        if (!level) {
            LogMessage(L"Error! RestoreChosenDecrees <%s> is no decree of the catalogue: passed over", keys[i]->Text);
            continue;
        }
        made += ChooseDecree(manager, -1, level, coinsInStock) ? 1 : 0;
    }
    return made;
}

float DecreeInfluenceLeft(const SocialPolicyManager* manager, float influenceTotal, int32_t exceptSlot)
{
    // exceptSlot leaves out the decree about to be replaced, and -1 leaves out none. With 10
    // points and costs 4 and 5, excepting slot 1 gives 6 and excepting none gives 1. Unlike in
    // FreeInfluencePoints, the result may be negative and the manager must exist.
    float left = influenceTotal;
    for (uint32_t i = 0; i < manager->AdoptedPolicies.ElementNum(); i++) {
        const PolicyLevel* level = manager->AdoptedPolicies[i]->Level;
        if ((int32_t)i != exceptSlot && level) {
            left -= level->InfluenceCost;
        }
    }
    return left;
}

bool IsPolicyUnlocked(const CContainer<UnlockedPolicyName>& unlocked, const wChar* key)
{
    for (uint32_t i = 0; key && i < unlocked.ElementNum(); i++) {
        if (wcscmp(unlocked[i]->Text, key) == 0) {
            return true;
        }
    }
    return false;
}

bool IsDecreeChosen(const SocialPolicyManager* manager, const wChar* key)
{
    for (uint32_t i = 0; key && i < manager->AdoptedPolicies.ElementNum(); i++) {
        if (wcscmp(ChosenKey(manager->AdoptedPolicies[i]), key) == 0) {
            return true;
        }
    }
    return false;
}

bool CanChooseDecree(const SocialPolicyManager* manager, const CContainer<UnlockedPolicyName>& unlocked,
                     const PolicyLevel* level, float availableInfluence)
{
    // The level is tested first because the other terms read it. Influence equal to the cost is
    // enough, and a decree already in a slot is refused, active or not, even if that slot is the
    // one to be replaced.
    return level && IsPolicyUnlocked(unlocked, level->Keyname) && availableInfluence >= level->InfluenceCost &&
           !IsDecreeChosen(manager, level->Keyname);
}
