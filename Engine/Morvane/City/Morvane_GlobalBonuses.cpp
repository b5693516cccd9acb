// The global bonuses (see Morvane_GlobalBonuses.h).

#include "Morvane_GlobalBonuses.h"
#include "QE_BaseTable.h"
#include "QE_FileIO.h"
#include "QE_Log.h"
#include "QE_String.h"

#include <cmath>
#include <cwchar>
#include <vector>

// Keeps named bonus values in three parallel lists: a base share that callers add to, a policy
// share rebuilt from the adopted policies, and the total of both. The lists are filled from one
// table in the same row order, so an index means the same key in each of them. Changes to the base
// reach the totals at the next recalculation, and readers look a key's index up once and then
// fetch its rounded total. The save block carries the values with their keys, so loading needs the
// lists to be initialised first.
GlobalBonusServices GlobalBonusServicesTable;

static const int32_t FIRST_VERSION_WITH_POLICY_BONUSES = 16;

static GlobalBonusEntry* FindIn(const CContainer<GlobalBonusEntry>& list, const wChar* key)
{
    for (uint32_t i = 0; i < list.ElementNum(); i++) {
        if (wcscmp(list[i]->Key, key) == 0) {
            return list[i];
        }
    }
    return nullptr;
}

void ReleaseGlobalBonusManager(GlobalBonusManager* bonuses)
{
    bonuses->BaseList.DeleteAllPointers();
    bonuses->PolicyList.DeleteAllPointers();
    bonuses->TotalList.DeleteAllPointers();
}

// The old entries go first, so a repeated call doesn't double the rows. Adding each row to all
// three lists keeps their indices aligned, which the summing in RecalculateGlobalBonuses depends
// on.
void InitGlobalBonusManager(GlobalBonusManager* bonuses)
{
    ReleaseGlobalBonusManager(bonuses);
    const int rows = GetBaseRowCount(GLOBAL_BONUS_TABLE);
    for (int row = 0; row < rows; row++) {
        const wChar* key = QueryFieldString(GLOBAL_BONUS_TABLE, row, 1);
        for (CContainer<GlobalBonusEntry>* list : { &bonuses->BaseList, &bonuses->PolicyList, &bonuses->TotalList }) {
            copywchar(key, list->AddNew()->Key);
        }
    }
}

// Changes only the base share: the total read by GetGlobalBonusValue stays as it was until
// RecalculateGlobalBonuses runs. A null or unknown key is logged and changes nothing.
void AddGlobalBonusVal(GlobalBonusManager* bonuses, const wChar* key, float value)
{
    GlobalBonusEntry* entry = key ? FindIn(bonuses->BaseList, key) : nullptr;
    if (!entry) {
        LogMessage(L"Error! AddGlobalBonusVal <%s>", key ? key : L"");
        return;
    }
    entry->Value += value;
}

void RecalculateGlobalBonuses(GlobalBonusManager* bonuses)
{
    // The policy shares are rebuilt from zero, as adding to the old ones would count every policy
    // again on each call.
    for (uint32_t i = 0; i < bonuses->PolicyList.ElementNum(); i++) {
        bonuses->PolicyList[i]->Value = 0.0f;
    }
    const AdoptedPolicyBonuses* adopted = nullptr;
    // With no service installed the count is 0, so the totals become the base values alone.
    const int32_t count = GlobalBonusServicesTable.AdoptedPolicies ? GlobalBonusServicesTable.AdoptedPolicies(&adopted) : 0;
    for (int32_t i = 0; i < count && adopted; i++) {
        if (adopted[i].Counter == 0) {
            continue;
        }
        for (int32_t p = 0; p < adopted[i].PairCount; p++) {
            wChar key[POLICY_BONUS_KEY_UNITS];
            copywchar(adopted[i].Pairs[p].Key, key);
            if (GlobalBonusEntry* entry = FindIn(bonuses->PolicyList, key)) {
                entry->Value += adopted[i].Pairs[p].Value;
            }
        }
    }
    const uint32_t n = bonuses->BaseList.ElementNum();
    for (uint32_t i = 0; i < n && i < bonuses->PolicyList.ElementNum() && i < bonuses->TotalList.ElementNum(); i++) {
        // Pairs by position, not by key. Base 0.10 and policy 0.05 give a total of 0.15.
        bonuses->TotalList[i]->Value = bonuses->PolicyList[i]->Value + bonuses->BaseList[i]->Value;
    }
}

int32_t GetGlobalBonusIndex(const GlobalBonusManager* bonuses, const wChar* key)
{
    for (uint32_t i = 0; key && i < bonuses->TotalList.ElementNum(); i++) {
        if (wcscmp(bonuses->TotalList[i]->Key, key) == 0) {
            return (int32_t)i;
        }
    }
    return -1;
}

float RoundBonusUp(float value)
{
    // Rounds to thousandths towards the larger number: 0.0101 becomes 0.011, while -0.0125 becomes
    // -0.012.
    return std::ceil(value * 1000.0f) * 0.001f;
}

float GetGlobalBonusValue(const GlobalBonusManager* bonuses, int32_t index)
{
    // An absent key's index (-1) reads as no bonus rather than past the list.
    if (index < 0 || (uint32_t)index >= bonuses->TotalList.ElementNum()) {
        return 0.0f;
    }
    return RoundBonusUp(bonuses->TotalList[(uint32_t)index]->Value);
}

// Counts net values, so a key whose policies cancel out, such as +0.5 and -0.5, is not counted.
int32_t CountNonZeroPolicyBonuses(const GlobalBonusManager* bonuses)
{
    int32_t count = 0;
    for (uint32_t i = 0; i < bonuses->PolicyList.ElementNum(); i++) {
        count += bonuses->PolicyList[i]->Value != 0.0f ? 1 : 0;
    }
    return count;
}

// The entry comes from the base list, so its Value leaves out the policy share.
GlobalBonusEntry* FindGlobalBonus(const GlobalBonusManager* bonuses, const wChar* key)
{
    return key ? FindIn(bonuses->BaseList, key) : nullptr;
}

// ---------------------------------------------------------------------------------
// The save block

static bool WriteList(QE_FileIO* file, const CContainer<GlobalBonusEntry>& list)
{
    const int32_t count = (int32_t)list.ElementNum();
    bool ok = file->WriteBytes(&count, 4);
    for (uint32_t i = 0; ok && i < list.ElementNum(); i++) {
        ok = file->WriteBytes(list[i]->Key, GLOBAL_BONUS_KEY_UNITS * 2) && file->WriteBytes(&list[i]->Value, 4);
    }
    return ok;
}

// The policy list goes last, so a save without it reads the same up to that point.
bool WriteGlobalBonusBlock(const GlobalBonusManager* bonuses, QE_FileIO* file)
{
    wChar tag[8] = L"GlBonus";
    return file->WriteBytes(tag, sizeof(tag)) && WriteList(file, bonuses->BaseList) &&
           WriteList(file, bonuses->TotalList) && WriteList(file, bonuses->PolicyList);
}

// One saved list, kept aside until the whole block has been read.
typedef std::vector<GlobalBonusEntry> SavedBonusList;

static bool ReadList(QE_FileIO* file, SavedBonusList* list)
{
    const int64_t recordSize = GLOBAL_BONUS_KEY_UNITS * 2 + 4;
    int32_t count = 0;
    if (!file->ReadBytes(&count, 4)) {
        LogMessage(L"Error! LoadGlobalBonusManagerFromSaveFileBin block cut short");
        return false;
    }
    // Checked before the resize, so a damaged count can't ask for a huge allocation. Dividing the
    // bytes left avoids overflow in a product.
    if (count < 0 || (int64_t)count > file->BytesLeft() / recordSize) {
        LogMessage(L"Error! LoadGlobalBonusManagerFromSaveFileBin count %d with %d bytes left", count,
                   (int)file->BytesLeft());
        return false;
    }
    list->resize((size_t)count);
    for (GlobalBonusEntry& read : *list) {
        if (!file->ReadBytes(read.Key, GLOBAL_BONUS_KEY_UNITS * 2) || !file->ReadBytes(&read.Value, 4)) {
            LogMessage(L"Error! LoadGlobalBonusManagerFromSaveFileBin block cut short");
            return false;
        }
        // A saved key may fill its whole field, and the comparison in FindIn needs a terminator.
        read.Key[GLOBAL_BONUS_KEY_UNITS - 1] = 0;
    }
    return true;
}

// Values by key into the list; a key the list lacks is passed over.
static void ApplyList(const SavedBonusList& saved, CContainer<GlobalBonusEntry>& list)
{
    for (const GlobalBonusEntry& read : saved) {
        if (GlobalBonusEntry* entry = FindIn(list, read.Key)) {
            entry->Value = read.Value;
        }
    }
}

bool LoadGlobalBonusManagerFromSaveFileBin(GlobalBonusManager* bonuses, QE_FileIO* file, int32_t version)
{
    // The ninth unit stays zero, which ends the tag for the log.
    wChar tag[9] = {};
    if (!file->ReadBytes(tag, 16)) {
        LogMessage(L"Error! LoadGlobalBonusManagerFromSaveFileBin block cut short");
        return false;
    }
    LogMessage(L"LoadGlobalBonusManagerFromSaveFileBin <%s>", tag);
    // A damaged block changes no value: the lists are read whole before any is applied.
    SavedBonusList base, total, policy;
    const bool policies = version >= FIRST_VERSION_WITH_POLICY_BONUSES;
    if (!ReadList(file, &base) || !ReadList(file, &total) || (policies && !ReadList(file, &policy))) {
        return false;
    }
    // Entries the save doesn't name keep their present values; for an older version that means the
    // whole policy list.
    ApplyList(base, bonuses->BaseList);
    ApplyList(total, bonuses->TotalList);
    ApplyList(policy, bonuses->PolicyList);
    return true;
}
