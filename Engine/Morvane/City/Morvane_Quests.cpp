// The campaign's quests (see Morvane_Quests.h).

#include "Morvane_Quests.h"
#include "QE_BaseTable.h"
#include "QE_FileIO.h"
#include "QE_Log.h"
#include "QE_String.h"
#include "QE_TokenReader.h"

#include <cwchar>
#include <vector>

namespace {

// Builds the campaign's quest list from a base table and one keyword file per row, answers lookups
// over it, and saves and restores its progress. InitQuestManager has to run before a save is
// loaded, because LoadQuestManager only lays saved states and amounts over quests that already
// exist, matched by position. A quest's State drives the campaign: StartCampaign readies the first
// quest and CompleteQuestOfBuilding closes one that is ready or shown. IsQuestDone and
// IsQuestShown read the state through GetQuestState, which takes an index outside the list as
// waiting.
const int32_t RESOURCE_TABLE = 34;

// A token cut to its field; the quest files' names are fixed-size fields.
void CopyField(const wChar* token, wChar* field, int units)
{
    // wcsncpy writes no terminator when the token fills the space, so the last unit is set by
    // hand: a 40-character token in a 32-unit field keeps its first 31.
    wcsncpy(field, token, (size_t)units - 1);
    field[units - 1] = 0;
}

void CopyColumn(int32_t row, int column, wChar* field)
{
    const wChar* text = GetFieldString(QUEST_TABLE, column, row);   // logs a bad table, row or field
    CopyField(text ? text : L"", field, QUEST_KEY_UNITS);
}

// A value missing at the end of the file reads as an empty string, which the number readers turn
// into 0.
const wChar* ValueToken(QE_TokenReader& r)
{
    return r.Next() ? r.Token() : L"";
}

float FloatToken(QE_TokenReader& r)
{
    return (float)wcstod(ValueToken(r), nullptr);
}

} // namespace

// Each branch must take exactly the values its keyword has, since a value left unread would come
// round as the next keyword and be logged as an error. A file that does not open leaves the quest
// with its table columns only.
void ReadQuestFile(QuestRecord* quest, const wChar* path)
{
    QE_TokenReader r;
    if (!r.Open(path)) {
        return;
    }
    while (r.Next()) {
        if (r.Is(L"VoiceOver:")) {
            CopyField(ValueToken(r), quest->VoiceOver, QUEST_LONG_UNITS);
        } else if (r.Is(L"Research:")) {
            CopyField(ValueToken(r), quest->ResearchKey, QUEST_KEY_UNITS);
        } else if (r.Is(L"Build:")) {
            CopyField(ValueToken(r), quest->BuildKey, QUEST_KEY_UNITS);
        } else if (r.Is(L"Soldier:")) {
            quest->Soldiers = (int32_t)wcstol(ValueToken(r), nullptr, 10);
        } else if (r.Is(L"Price:")) {
            // The price is added even when its resource is unknown, which keeps the prices in file
            // order; the save block matches amounts by that order.
            QuestPrice* price = quest->Prices.AddNew();
            price->Resource = GetFieldId(RESOURCE_TABLE, ValueToken(r));
            price->Amount = FloatToken(r);
        } else if (r.Is(L"Portrait:")) {
            // This keyword looks the four values up by name, while PortretUV: gives them directly,
            // so the later line of a file wins. An unknown name leaves the values as they are.
            const int32_t row = GetFieldId(QUEST_PORTRAIT_TABLE, ValueToken(r));
            if (row >= 0) {
                QueryFieldFloat4(QUEST_PORTRAIT_TABLE, row, 4, quest->Portrait);
            }
        } else if (r.Is(L"PortretUV:")) {
            for (float& value : quest->Portrait) {
                value = FloatToken(r);
            }
        } else if (r.Is(L"MapPartAfter:")) {
            QuestMapPart* part = quest->MapParts.AddNew();
            CopyField(ValueToken(r), part->Name, QUEST_LONG_UNITS);
            for (float& value : part->Values) {
                value = FloatToken(r);
            }
        } else if (r.Is(L"MrkerPosition:")) {
            quest->MarkerPosition[0] = FloatToken(r);
            quest->MarkerPosition[1] = FloatToken(r);
        } else if (r.Is(L"MapPartPrevious:")) {
            // accepted; nothing follows it
        } else {
            LogMessage(L"Error! InitQuestManager <%s><%s>", path, r.Token());
        }
    }
}

QuestManager::~QuestManager()
{
    ReleaseQuestManager(this);
}

void ReleaseQuestManager(QuestManager* manager)
{
    // The quests' own lists are emptied first, because they cannot be reached once the quests are
    // deleted.
    for (uint32_t i = 0; i < manager->Quests.ElementNum(); i++) {
        manager->Quests[i]->Prices.DeleteAllPointers();
        manager->Quests[i]->MapParts.DeleteAllPointers();
    }
    manager->Quests.DeleteAllPointers();
}

void InitQuestManager(QuestManager* manager)
{
    ReleaseQuestManager(manager);
    manager->Cleared = 0;
    const int rows = GetBaseRowCount(QUEST_TABLE);
    for (int32_t row = 0; row < rows; row++) {
        // No row is skipped, so a quest's index is its table row. The new record starts as
        // QUEST_WAITING through its member defaults.
        QuestRecord* quest = manager->Quests.AddNew();
        CopyColumn(row, 1, quest->Key);
        CopyColumn(row, 2, quest->TextKey1);
        CopyColumn(row, 3, quest->TextKey2);
        quest->Number = QueryFieldInt(QUEST_TABLE, row, 5);
        ReadQuestFile(quest, QueryFieldString(QUEST_TABLE, row, 4));
    }
}

QuestRecord* GetShownQuest(const QuestManager* manager)
{
    for (uint32_t i = 0; i < manager->Quests.ElementNum(); i++) {
        if (manager->Quests[i]->State == QUEST_SHOWN) {
            return manager->Quests[i];
        }
    }
    return nullptr;
}

// The -1 of the index lookups can be passed straight in: it falls outside the list, so IsQuestDone
// and IsQuestShown answer false.
int32_t GetQuestState(const QuestManager* manager, int32_t index)
{
    if (index < 0 || (uint32_t)index >= manager->Quests.ElementNum()) {
        return QUEST_WAITING;
    }
    return manager->Quests[(uint32_t)index]->State;
}

bool IsQuestDone(const QuestManager* manager, int32_t index)
{
    return GetQuestState(manager, index) == QUEST_DONE;
}

bool IsQuestShown(const QuestManager* manager, int32_t index)
{
    return GetQuestState(manager, index) == QUEST_SHOWN;
}

// Compares whole keys, case included. A null key finds nothing; an empty one matches the first
// quest whose file names no research.
int32_t GetQuestIndexByResearch(const QuestManager* manager, const wChar* key)
{
    for (uint32_t i = 0; key && i < manager->Quests.ElementNum(); i++) {
        if (wcscmp(manager->Quests[i]->ResearchKey, key) == 0) {
            return (int32_t)i;
        }
    }
    return -1;
}

int32_t FindQuestIndexByBuild(const QuestManager* manager, const wChar* key)
{
    for (uint32_t i = 0; key && i < manager->Quests.ElementNum(); i++) {
        if (wcscmp(manager->Quests[i]->BuildKey, key) == 0) {
            return (int32_t)i;
        }
    }
    return -1;
}

int32_t CompleteQuestOfBuilding(QuestManager* manager, const wChar* key)
{
    // Quests without a Build: line have an empty BuildKey, so an empty key would otherwise close a
    // quest that asks for no building.
    if (!key || !key[0]) {
        return -1;
    }
    // Only a quest the campaign has reached: a later one done early would make the game update
    // take it for the last completed quest and pass over the ones before it.
    for (uint32_t i = 0; i < manager->Quests.ElementNum(); i++) {
        QuestRecord* quest = manager->Quests[i];
        // One call closes one quest: of two open quests with the same key, the lower index goes
        // first.
        if ((quest->State == QUEST_READY || quest->State == QUEST_SHOWN) && wcscmp(quest->BuildKey, key) == 0) {
            quest->State = QUEST_DONE;
            LogMessage(L"Quest %d done: the building <%s> stands", (int32_t)i, key);
            return (int32_t)i;
        }
    }
    return -1;
}

void StartCampaign(QuestManager* manager)
{
    LogMessage(L"Start campaign!");
    // With an empty list the campaign still counts as started; there is just no quest to ready.
    if (manager->Quests.ElementNum() > 0) {
        manager->Quests[0]->State = QUEST_READY;
    }
    manager->CampaignStarted = 1;
}

// ---------------------------------------------------------------------------------
// The save block

namespace {

const wChar* const SAVE_WHO = L"LoadQuestManager";

// Holds one quest of the block while loading, so that nothing reaches the manager before the whole
// block has been read.
struct SavedQuest {
    int32_t State = 0;
    std::vector<float> Amounts;
};

bool CutShort()
{
    LogMessage(L"Error! %s block cut short", SAVE_WHO);
    return false;
}

// leastRecord is the fewest bytes one entry can take. It bounds the count before memory is
// reserved: with 40 bytes left and 8 per entry, 5 passes and 6 is refused.
bool ReadCount(QE_FileIO* file, int32_t* count, int64_t leastRecord)
{
    if (!file->ReadBytes(count, 4)) {
        return CutShort();
    }
    if (*count < 0 || (int64_t)*count > file->BytesLeft() / leastRecord) {
        LogMessage(L"Error! %s count %d with %d bytes left", SAVE_WHO, *count, (int)file->BytesLeft());
        return false;
    }
    return true;
}

} // namespace

// Order and sizes must match what LoadQuestManager reads. Two quests, one with a single price and
// one with none, take 48 bytes: 28 for tag, mode, flag and count, then 12 and 8.
bool WriteQuestBlock(const QuestManager* manager, int32_t gameMode, QE_FileIO* file)
{
    wChar tag[8] = L"Quest";
    const int32_t count = (int32_t)manager->Quests.ElementNum();
    bool ok = file->WriteBytes(tag, sizeof(tag)) && file->WriteBytes(&gameMode, 4) &&
              file->WriteBytes(&manager->CampaignStarted, 4) && file->WriteBytes(&count, 4);
    for (uint32_t i = 0; ok && i < manager->Quests.ElementNum(); i++) {
        const QuestRecord* quest = manager->Quests[i];
        const int32_t prices = (int32_t)quest->Prices.ElementNum();
        ok = file->WriteBytes(&quest->State, 4) && file->WriteBytes(&prices, 4);
        for (uint32_t p = 0; ok && p < quest->Prices.ElementNum(); p++) {
            ok = file->WriteBytes(&quest->Prices[p]->Amount, 4);
        }
    }
    return ok;
}

bool LoadQuestManager(QuestManager* manager, int32_t* gameMode, QE_FileIO* file, int32_t version)
{
    // One unit longer than the 16 bytes read, so the tag is terminated when it is logged.
    wChar tag[9] = {};
    if (!file->ReadBytes(tag, 16)) {
        return CutShort();
    }
    LogMessage(L"LoadQuestManager <%s>", tag);
    int32_t mode = 0;
    int32_t started = 0;
    if (!file->ReadBytes(&mode, 4) || !file->ReadBytes(&started, 4)) {
        return CutShort();
    }
    std::vector<SavedQuest> saved;
    // For versions before 142 nothing is read after the flag and the quests keep the states they
    // have; 142 to 147 hold states without amounts.
    if (version >= QUEST_STATES_SAVE_VERSION) {
        const bool prices = version >= QUEST_PRICES_SAVE_VERSION;
        int32_t count = 0;
        // The smallest entry is a state and a price count, 8 bytes, or the state alone, 4 bytes.
        if (!ReadCount(file, &count, prices ? 8 : 4)) {
            return false;
        }
        saved.resize((size_t)count);
        for (SavedQuest& quest : saved) {
            if (!file->ReadBytes(&quest.State, 4)) {
                return CutShort();
            }
            if (!prices) {
                continue;
            }
            int32_t amounts = 0;
            if (!ReadCount(file, &amounts, 4)) {
                return false;
            }
            quest.Amounts.resize((size_t)amounts);
            for (float& amount : quest.Amounts) {
                if (!file->ReadBytes(&amount, 4)) {
                    return CutShort();
                }
            }
        }
    }
    *gameMode = mode;
    manager->CampaignStarted = started;
    // When the save holds fewer quests or prices than the manager, the remaining ones keep the
    // values they were built with.
    for (size_t i = 0; i < saved.size() && i < manager->Quests.ElementNum(); i++) {
        QuestRecord* quest = manager->Quests[(uint32_t)i];
        quest->State = saved[i].State;
        for (size_t p = 0; p < saved[i].Amounts.size() && p < quest->Prices.ElementNum(); p++) {
            quest->Prices[(uint32_t)p]->Amount = saved[i].Amounts[p];
        }
    }
    return true;
}
