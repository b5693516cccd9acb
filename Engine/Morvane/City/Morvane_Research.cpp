// The research tree and the active research (see Morvane_Research.h).

#include "Morvane_Research.h"
#include "QE_BaseTable.h"
#include "QE_FileIO.h"
#include "QE_Log.h"
#include "QE_String.h"
#include "QE_TextList.h"
#include "QE_TokenReader.h"

#include <cwchar>
#include <string>
#include <vector>

// Builds the research tree from a base table and tree files, runs one active research at a time
// from a short queue, and saves and restores that progress. InitResearchTree makes the records
// first, because the files only fill records found by key. Each frame UpdateActiveResearch either
// tries to start the research in queue slot 0 or moves the active one forward; Complete then
// applies the effects through the function pointers of ResearchServicesTable, skipping null ones.
// UpdateResearchAvailability has to run after the list or a Done flag changes, since Index and
// Available come from it.
ResearchServices ResearchServicesTable;

namespace {

const int32_t RESOURCE_TABLE = 34;
const int32_t BUILDING_KIND_TABLE = 32;
const wChar* const TREE_FILE = L"Data\\Base\\ResearchsDetails.mvds";

// The value is stored only when the growth succeeded and left room, so a failed allocation never
// leads to a write past the end.
template <typename T>
void AppendValue(CGrowableArray<T>& array, const T& value)
{
    if (SUCCEEDED(array.GrowTo(array.Size + 1)) && array.Capacity > array.Size) {
        array.Data[array.Size++] = value;
    }
}

void CopyField(const wChar* token, wChar* field, int units)
{
    wcsncpy(field, token, (size_t)units - 1);
    field[units - 1] = 0;
}

// Matches the whole key, case included; a key that merely begins with one of these names is not
// military.
bool IsMilitaryKey(const wChar* key)
{
    for (const wChar* military : { L"Barracks", L"LightWeapons", L"ArtOfWar", L"MartialArt", L"HeavyWeapons" }) {
        if (wcscmp(key, military) == 0) {
            return true;
        }
    }
    return false;
}

// Empties what the tree files give and keeps what the table gives, such as key, caption, kind,
// time and costs. Position stays too, so a replacing block without a Position: line leaves the
// research where it was.
void ClearTreeData(ResearchRecord* record)
{
    record->BonusKey[0] = 0;
    record->BonusValue = 0.0f;
    record->UnlockKey[0] = 0;
    record->PolicyKey[0] = 0;
    record->Seeds.DeleteAllPointers();
    record->Seedlings.DeleteAllPointers();
    record->Cattle.DeleteAllPointers();
    record->ProductionBonuses.DeleteAllPointers();
    record->Prerequisites.Clear();
}

// The costs are released here and not in ClearTreeData because they come from the table and must
// survive when an add-on file replaces a research's tree data.
void ReleaseRecord(ResearchRecord* record)
{
    ClearTreeData(record);
    record->Costs.DeleteAllPointers();
}

// A value missing at the end of the file reads as an empty string, so a cut-off line gives an
// empty key or a 0.
const wChar* ValueToken(QE_TokenReader& r)
{
    return r.Next() ? r.Token() : L"";
}

// A key or "-1" for none.
void ReadOptionalKey(QE_TokenReader& r, wChar* field)
{
    // The value -1 also clears a key that an earlier line gave to the same research.
    const wChar* key = ValueToken(r);
    if (wcscmp(key, L"-1") == 0) {
        field[0] = 0;
    } else {
        CopyField(key, field, RESEARCH_KEY_UNITS);
    }
}

void AppendName(CContainer<ResearchName>& list, const wChar* name)
{
    CopyField(name, list.AddNew()->Text, RESEARCH_NAME_UNITS);
}

// The values a property keyword is followed by, so that a line without a record to fill
// is passed over whole: -1 for a key that may be "-1" followed by a float ("Bonus:").
int PropertyValueCount(QE_TokenReader& r)
{
    // These counts must agree with what ReadProperty takes for each keyword. A keyword added only
    // there would have its values logged one by one as wrong commands in a block without a record.
    if (r.Is(L"Bonus:")) {
        return -1;
    }
    if (r.Is(L"Unlock:") || r.Is(L"Policy:") || r.Is(L"UnlockSeed:") || r.Is(L"UnlockSeedling:") ||
        r.Is(L"UnlockCattle:")) {
        return 1;
    }
    if (r.Is(L"UnlockProduction:")) {
        return 2;
    }
    return 0;
}

// One property of the block's record; false when the token is not a property keyword.
bool ReadProperty(QE_TokenReader& r, ResearchRecord* record)
{
    if (r.Is(L"Bonus:")) {
        const wChar* key = ValueToken(r);
        // No number follows a -1, so none is read here; reading one would swallow the next
        // keyword.
        if (wcscmp(key, L"-1") == 0) {
            record->BonusKey[0] = 0;
        } else {
            CopyField(key, record->BonusKey, RESEARCH_KEY_UNITS);
            record->BonusValue = (float)wcstod(ValueToken(r), nullptr);
        }
    } else if (r.Is(L"Unlock:")) {
        ReadOptionalKey(r, record->UnlockKey);
    } else if (r.Is(L"Policy:")) {
        ReadOptionalKey(r, record->PolicyKey);
    } else if (r.Is(L"UnlockSeed:")) {
        AppendName(record->Seeds, ValueToken(r));
    } else if (r.Is(L"UnlockSeedling:")) {
        AppendName(record->Seedlings, ValueToken(r));
    } else if (r.Is(L"UnlockCattle:")) {
        AppendName(record->Cattle, ValueToken(r));
    } else if (r.Is(L"UnlockProduction:")) {
        ResearchProductionBonus* bonus = record->ProductionBonuses.AddNew();
        CopyField(ValueToken(r), bonus->Building, RESEARCH_KEY_UNITS);
        bonus->Value = (int32_t)wcstol(ValueToken(r), nullptr, 10);
    } else {
        // No token has been taken at this point, so ReadBlock can go on testing the same one.
        return false;
    }
    return true;
}

void ReadBlock(ResearchManager* manager, QE_TokenReader& r, bool modify)
{
    // Stays null until a Keyname: names a known research, so properties that stand before it have
    // no record to fill.
    ResearchRecord* current = nullptr;
    while (r.Next()) {
        if (r.Is(L"}")) {
            return;
        }
        if (r.Is(L"Keyname:")) {
            const wChar* key = ValueToken(r);
            ResearchRecord* found = FindResearch(manager, key);
            if (found) {
                current = found;
                // Clearing at the keyname lets the lines that follow fill an empty record. Without
                // it an add-on's seeds, cattle and prerequisites would be added to those of the
                // base tree.
                if (modify) {
                    ClearTreeData(current);    // the file replaces this research's tree data
                }
            } else {
                // A second, unknown keyname keeps the block's record as it is.
                LogMessage(L"Error! LoadResearchTreeFromFile Research not exist <%s>", key);
            }
            continue;
        }
        if (current && r.Is(L"Position:")) {
            current->Position[0] = (int32_t)wcstol(ValueToken(r), nullptr, 10);
            current->Position[1] = (int32_t)wcstol(ValueToken(r), nullptr, 10);
            continue;
        }
        if (current && r.Is(L"Prerequisit:")) {
            const wChar* key = ValueToken(r);
            const int32_t index = GetResearchIndex(manager, key);
            // An unknown key is still stored, as -1. GetResearch gives null for it, so the
            // research stays unavailable instead of quietly losing a condition.
            if (index < 0) {
                LogMessage(L"Error! LoadResearchTreeFromFile Prerequisit not exist <%s>", key);
            }
            AppendValue(current->Prerequisites, index);
            continue;
        }
        if (current && ReadProperty(r, current)) {
            continue;
        }
        const int values = PropertyValueCount(r);
        if (!current && values != 0) {
            // No record to fill: the line is passed over with its values.
            LogMessage(L"Error! LoadResearchTreeFromFile Research without keyname <%s>", r.Token());
            // One value is taken in every case and a second one only if the keyword has it:
            // Unlock: takes one, UnlockProduction: two, Bonus: one when the value is -1 and two
            // when it is a key.
            const bool optional = values < 0;
            const wChar* first = ValueToken(r);
            if (optional ? wcscmp(first, L"-1") != 0 : values > 1) {
                r.Next();
            }
            continue;
        }
        // Only the unknown token itself is passed over; whatever follows it is tested as a keyword
        // in its turn.
        LogMessage(L"Error! LoadResearchTreeFromFile Research Wrong command <%s>", r.Token());
    }
}

} // namespace

ResearchManager::~ResearchManager()
{
    ReleaseResearchTree(this);
}

void ReleaseResearchTree(ResearchManager* manager)
{
    // The records' inner lists go before the records. The pointers and queue slots are reset
    // afterwards because they would name records that no longer exist.
    for (uint32_t i = 0; i < manager->Researches.ElementNum(); i++) {
        ReleaseRecord(manager->Researches[i]);
    }
    manager->Researches.DeleteAllPointers();
    manager->Active = nullptr;
    manager->CompletedThisFrame = nullptr;
    for (int32_t& slot : manager->Queue) {
        slot = -1;
    }
}

// The place in the list is the stored number, so BONUS gives 2 and reordering the list would
// change the kinds. Null and unknown texts give RESEARCH_KIND_UNKNOWN.
int32_t GetResearchKind(const wChar* text)
{
    static const wChar* const kinds[] = { L"POLICY", L"UNLOCK", L"BONUS", L"TOWNHALL" };
    for (int32_t i = 0; text && i < 4; i++) {
        if (wcscmp(text, kinds[i]) == 0) {
            return i;
        }
    }
    return RESEARCH_KIND_UNKNOWN;
}

// The range check the other functions rely on: empty queue slots and unknown prerequisites are -1
// and come back as null.
ResearchRecord* GetResearch(const ResearchManager* manager, int32_t index)
{
    if (index < 0 || (uint32_t)index >= manager->Researches.ElementNum()) {
        return nullptr;
    }
    return manager->Researches[(uint32_t)index];
}

// Searches in list order, case included, so the first record wins if a key occurs twice. The index
// holds only until the list is rebuilt.
int32_t GetResearchIndex(const ResearchManager* manager, const wChar* key)
{
    for (uint32_t i = 0; key && i < manager->Researches.ElementNum(); i++) {
        if (wcscmp(manager->Researches[i]->Key, key) == 0) {
            return (int32_t)i;
        }
    }
    return -1;
}

ResearchRecord* FindResearch(const ResearchManager* manager, const wChar* key)
{
    return GetResearch(manager, GetResearchIndex(manager, key));
}

// With modify, a block replaces the tree data of the research it names; without it, the lists are
// added to. No record is created here, so the table alone decides which researches exist.
void LoadResearchTreeFromFile(ResearchManager* manager, const wChar* path, bool modify)
{
    QE_TokenReader r;
    if (!r.Open(path)) {
        return;
    }
    while (r.Next()) {
        if (!r.Is(L"Research:")) {
            LogMessage(L"Error! LoadResearchTreeFromFile Wrong command <%s>", r.Token());
            continue;
        }
        r.Next();                              // the opening brace
        ReadBlock(manager, r, modify);
    }
}

void InitResearchTree(ResearchManager* manager)
{
    ReleaseResearchTree(manager);
    const int rows = GetBaseRowCount(RESEARCH_TREE_TABLE);
    // All rows become records before a tree file is read, so a prerequisite can name a research
    // that stands further down the table.
    for (int row = 0; row < rows; row++) {
        ResearchRecord* record = manager->Researches.AddNew();
        CopyField(QueryFieldString(RESEARCH_TREE_TABLE, row, 1), record->Key, RESEARCH_KEY_UNITS);
        record->Row = row;
        record->Kind = GetResearchKind(QueryFieldString(RESEARCH_TREE_TABLE, row, 4));
        record->Military = IsMilitaryKey(record->Key) ? 1 : 0;
        wChar caption[RESEARCH_NAME_UNITS] = {};
        if (GetTextFromTextListByKeyName(caption, RESEARCH_NAME_UNITS, QueryFieldString(RESEARCH_TREE_TABLE, row, 2)) == 0) {
            copywchar(caption, record->Caption);
        }
        record->Time = QueryFieldFloat(RESEARCH_TREE_TABLE, row, 11);
        // Three column pairs hold the costs: resource keys in 5, 7 and 9, amounts in 6, 8 and 10.
        // An amount below 1 means the pair is not used.
        for (int k = 0; k < 3; k++) {
            const int32_t amount = QueryFieldInt(RESEARCH_TREE_TABLE, row, 6 + 2 * k);
            if (amount < 1) {
                continue;
            }
            const wChar* key = QueryFieldString(RESEARCH_TREE_TABLE, row, 5 + 2 * k);
            ResearchCost* cost = record->Costs.AddNew();
            cost->Resource = GetFieldId(RESOURCE_TABLE, key);
            if (cost->Resource < 0) {
                LogMessage(L"Error! LoadResearchTreeFromFile R%d %d <%s>", k, row, key);
            }
            cost->Amount = amount;
        }
    }
    {
        // The game's own tree, even when a mod carries a file of that name.
        FileLookupScope own(false, true);
        LoadResearchTreeFromFile(manager, TREE_FILE, false);
    }
    // The order of the folders matters: each file clears the tree data of the researches it names,
    // so when two add-ons change the same research the later one stands.
    std::vector<const wChar*> folders;
    CollectAddOnFolders(folders, true);        // enabled DLCs in list order, then active mods
    for (const wChar* folder : folders) {
        const std::wstring path = std::wstring(folder) + L"\\" + TREE_FILE;
        FileLookupScope exact(false, true);
        if (FileExists(path.c_str())) {
            LoadResearchTreeFromFile(manager, path.c_str(), true);
        }
    }
    // Runs last, once the files have settled the prerequisites it looks at.
    UpdateResearchAvailability(manager);
}

// Sets each record's Index to its place in the list and works out Available from the Done flags. A
// research without prerequisites is available at once; a done one is not available any more.
void UpdateResearchAvailability(ResearchManager* manager)
{
    for (uint32_t i = 0; i < manager->Researches.ElementNum(); i++) {
        ResearchRecord* record = manager->Researches[i];
        record->Index = (int32_t)i;
        if (record->Done) {
            record->Available = 0;
            continue;
        }
        bool ready = true;
        for (int32_t p = 0; p < record->Prerequisites.Size && ready; p++) {
            const ResearchRecord* before = GetResearch(manager, record->Prerequisites[p]);
            ready = before && before->Done;
        }
        record->Available = ready ? 1 : 0;
    }
}

// Puts the research state back to the start of a game but keeps the records and their tree data,
// unlike ReleaseResearchTree.
void ResetResearchManager(ResearchManager* manager)
{
    for (uint32_t i = 0; i < manager->Researches.ElementNum(); i++) {
        manager->Researches[i]->Done = 0;
    }
    manager->Progress = 0.0f;
    manager->Required = 0.0f;
    manager->Active = nullptr;
    manager->CompletedThisFrame = nullptr;
    for (int32_t& slot : manager->Queue) {
        slot = -1;
    }
    UpdateResearchAvailability(manager);
}

// ---------------------------------------------------------------------------------
// The active research

static void RemoveQueueSlot(ResearchManager* manager, int slot);

// The refusal comes before the costs are taken, so a second start costs nothing. The stock is not
// tested here; UpdateActiveResearch does that before it starts a queued research.
void StartResearch(ResearchManager* manager, ResearchRecord* research)
{
    const ResearchServices& s = ResearchServicesTable;
    if (manager->Active) {
        LogMessage(L"Error! StartResearchR <%s> cannot start because is already active", research->Key);
        return;
    }
    for (uint32_t i = 0; i < research->Costs.ElementNum(); i++) {
        if (s.TakeFromStock) {
            s.TakeFromStock(research->Costs[i]->Resource, (float)research->Costs[i]->Amount);
        }
    }
    manager->Active = research;
    manager->Progress = 0.0f;
    // Time is counted in days: with a day length of 60 and a Time of 5 the research needs 300.
    // Without the DayLength service it needs 0 and ends at the next update.
    manager->Required = (s.DayLength ? s.DayLength() : 0.0f) * research->Time;
    if (s.FastResearch && s.FastResearch()) {
        // Stopping just short of the goal lets the research end in UpdateActiveResearch, at the
        // next step of 0.01 or more, so the effects and the queue are handled there as usual.
        manager->Progress = manager->Required - 0.01f;
    }
    if (s.ResearchStarted) {
        s.ResearchStarted(research);
    }
}

// Shared by play and by the start of a game. With atStart the notice is left out, and the flag is
// passed on to ResearchCompleted. Costs and prerequisites are not looked at.
static void Complete(ResearchManager* manager, ResearchRecord* research, bool atStart)
{
    const ResearchServices& s = ResearchServicesTable;
    if (!atStart && s.RaiseNotice) {
        s.RaiseNotice(research->Row);
    }
    // The first filled key decides the effect.
    if (research->UnlockKey[0]) {
        if (s.EnableRequirement) {
            s.EnableRequirement(research->UnlockKey);
        }
        // The four hall keys raise the town hall level on top of enabling the requirement. The
        // argument is true in play and false at the start of a game.
        for (const wChar* hall : { L"REQ_GATHERING_HALL", L"REQ_TOWNHALL", L"REQ_COUNCIL_HALL", L"REQ_ROYAL_HALL" }) {
            if (wcscmp(research->UnlockKey, hall) == 0 && s.RaiseTownHallLevel) {
                s.RaiseTownHallLevel(!atStart);
            }
        }
    } else if (research->BonusKey[0]) {
        if (s.AddBonus) {
            s.AddBonus(research->BonusKey, research->BonusValue);
        }
    } else if (research->PolicyKey[0]) {
        if (s.UnlockPolicy) {
            s.UnlockPolicy(research->PolicyKey);
        }
    }
    // Seeds and seedlings differ only in list, service and log line, so one loop serves both. A
    // name missing from the resources table is logged and the others are still unlocked.
    const struct {
        const CContainer<ResearchName>* Names;
        void (*Unlock)(int32_t);
        const wChar* Line;
    } crops[] = { { &research->Seeds, s.UnlockSeed, L"Error! ActiveResearch AddNewSeedToList not exist <%s>" },
                  { &research->Seedlings, s.UnlockSeedling, L"Error! ActiveResearch AddNewSeedlingToList not exist <%s>" } };
    for (const auto& crop : crops) {
        for (uint32_t i = 0; i < crop.Names->ElementNum(); i++) {
            const wChar* name = (*crop.Names)[i]->Text;
            const int32_t resource = GetFieldId(RESOURCE_TABLE, name);
            if (resource < 0) {
                LogMessage(crop.Line, name);
            } else if (crop.Unlock) {
                crop.Unlock(resource);
            }
        }
    }
    for (uint32_t i = 0; i < research->Cattle.ElementNum() && s.UnlockCattle; i++) {
        s.UnlockCattle(research->Cattle[i]->Text);
    }
    for (uint32_t i = 0; i < research->ProductionBonuses.ElementNum(); i++) {
        const ResearchProductionBonus* bonus = research->ProductionBonuses[i];
        const int32_t kind = GetFieldId(BUILDING_KIND_TABLE, bonus->Building);
        // A building that the kind table does not have is passed over without a log line.
        if (kind >= 0 && s.AddProductionBonus) {
            s.AddProductionBonus(kind, bonus->Value);
        }
    }
    // Done has to be set before the availability update, which reads it. ResearchCompleted is
    // called last so that it finds no active research and the following researches already
    // available.
    research->Done = 1;
    manager->CompletedThisFrame = research;
    manager->Active = nullptr;
    UpdateResearchAvailability(manager);
    if (s.ResearchCompleted) {
        s.ResearchCompleted(research, atStart);
    }
}

void CompleteResearch(ResearchManager* manager, ResearchRecord* research)
{
    Complete(manager, research, false);
}

void ApplyResearchAtStart(ResearchManager* manager, ResearchRecord* research)
{
    Complete(manager, research, true);
}

// Only slot 0 is considered for a start, so a research whose costs are missing holds back those
// behind it. CompletedThisFrame is cleared first and therefore names a finished research until the
// next update.
void UpdateActiveResearch(ResearchManager* manager)
{
    const ResearchServices& s = ResearchServicesTable;
    manager->CompletedThisFrame = nullptr;
    if (!manager->Active) {
        ResearchRecord* waiting = GetResearch(manager, manager->Queue[0]);
        if (waiting && waiting->Done) {
            RemoveQueueSlot(manager, 0);       // done meanwhile (a save's queue, a start out of turn)
            manager->QueueChanges++;
            return;
        }
        if (!waiting) {
            return;
        }
        // Every cost is tested before StartResearch takes the first one, so nothing is paid while
        // one resource is short. A research without costs starts at once.
        for (uint32_t i = 0; i < waiting->Costs.ElementNum(); i++) {
            const ResearchCost* cost = waiting->Costs[i];
            if (!s.StockQuantity || s.StockQuantity(cost->Resource) < (float)cost->Amount) {
                return;                        // not yet in stock: try again next frame
            }
        }
        // The started research keeps its queue slot until it ends. Its progress begins with the
        // next update.
        StartResearch(manager, waiting);
        return;
    }
    const float drafting = s.ResearchDrafting ? s.ResearchDrafting() : 0.0f;
    // Drafting is a share added to the frame's time: 0.25 with a step of 0.4 gives 1.25 * 0.4 =
    // 0.5.
    manager->Progress += (1.0f + drafting) * (s.FrameTimeStep ? s.FrameTimeStep() : 0.0f);
    if (manager->Progress < manager->Required) {
        return;
    }
    // Kept in a local because completing clears Active, while the queue search below still needs
    // the record's index.
    ResearchRecord* done = manager->Active;
    CompleteResearch(manager, done);
    // The queue moves forward past the research that ended. It is slot 0 unless the window
    // started a research that stood further back; one that was never queued leaves the
    // queue as it is, so that a waiting research is not dropped unresearched.
    for (int slot = 0; slot < RESEARCH_QUEUE_SLOTS; slot++) {
        if (manager->Queue[slot] == done->Index) {
            RemoveQueueSlot(manager, slot);
            manager->QueueChanges++;
            break;
        }
    }
}

// ---------------------------------------------------------------------------------
// The queue

static bool IsQueued(const ResearchManager* manager, int32_t index)
{
    for (int32_t slot : manager->Queue) {
        if (slot == index) {
            return true;
        }
    }
    return false;
}

// Later slots move up by one and the last becomes empty, so the order is kept: with four slots, {
// 5, 7, 9, -1 } without slot 0 becomes { 7, 9, -1, -1 }.
static void RemoveQueueSlot(ResearchManager* manager, int slot)
{
    for (int i = slot; i + 1 < RESEARCH_QUEUE_SLOTS; i++) {
        manager->Queue[i] = manager->Queue[i + 1];
    }
    manager->Queue[RESEARCH_QUEUE_SLOTS - 1] = -1;
}

// A prerequisite counts when it is done or stands anywhere in the queue; its place there is not
// compared.
bool IsResearchQueueable(const ResearchManager* manager, int32_t index)
{
    const ResearchRecord* research = GetResearch(manager, index);
    if (!research || research->Done) {
        return false;
    }
    for (int32_t p = 0; p < research->Prerequisites.Size; p++) {
        const int32_t before = research->Prerequisites[p];
        const ResearchRecord* prerequisite = GetResearch(manager, before);
        if (!prerequisite) {
            return false;                      // an unknown prerequisite is never done nor queued
        }
        if (!prerequisite->Done && !IsQueued(manager, before)) {
            return false;
        }
    }
    return true;
}

// A research already in the queue is taken out, together with those behind it that can no longer
// stand there; otherwise it goes into the first empty slot. A done or unknown research is refused.
int32_t ToggleResearchInQueue(ResearchManager* manager, int32_t index)
{
    const ResearchRecord* research = GetResearch(manager, index);
    if (!research || research->Done) {
        return RESEARCH_QUEUE_REFUSED;
    }
    for (int slot = 0; slot < RESEARCH_QUEUE_SLOTS; slot++) {
        if (manager->Queue[slot] != index) {
            continue;
        }
        RemoveQueueSlot(manager, slot);
        // Only the entries that stood behind it are tested again, in queue order.
        for (int behind = slot; behind < RESEARCH_QUEUE_SLOTS && manager->Queue[behind] >= 0;) {
            // Suppose 4 needs 3, 5 needs 4 and the queue was { 3, 4, 5 }. Taking out 3 leaves { 4,
            // 5 }; 4 fails the test and goes, then 5 fails because 4 is no longer queued. The
            // position stays the same after a removal, since the next entry has moved into it.
            if (IsResearchQueueable(manager, manager->Queue[behind])) {
                behind++;
            } else {
                RemoveQueueSlot(manager, behind);
            }
        }
        return RESEARCH_QUEUE_REMOVED;
    }
    for (int32_t& slot : manager->Queue) {
        if (slot < 0) {
            slot = index;
            return RESEARCH_QUEUE_ADDED;
        }
    }
    return RESEARCH_QUEUE_FULL;
}

void QueueResearchRequest(ResearchManager* manager, const ResearchRequest* request)
{
    ResearchRecord* research = request ? GetResearch(manager, request->Research) : nullptr;
    if (!research) {
        LogMessage(L"Error! QueueResearchRequest research %d kind %d: no such research", request ? request->Research : -1,
                   request ? request->Kind : -1);
        return;
    }
    switch (request->Kind) {
    case RESEARCH_REQUEST_TOGGLE_QUEUE: {
        const int32_t result = ToggleResearchInQueue(manager, request->Research);
        // The counter is raised only when the queue really changed; a refused request or a full
        // queue leaves it alone.
        if (result == RESEARCH_QUEUE_ADDED || result == RESEARCH_QUEUE_REMOVED) {
            manager->QueueChanges++;
        }
        break;
    }
    case RESEARCH_REQUEST_START:
        // Starting a done research again would take its costs and apply its effects a second time.
        if (research->Done) {
            LogMessage(L"Error! QueueResearchRequest <%s> is done already: not started again", research->Key);
            break;
        }
        StartResearch(manager, research);
        manager->QueueChanges++;               // the window shows the new active research at once
        break;
    default:
        LogMessage(L"Error! QueueResearchRequest research %d: unknown kind %d", request->Research, request->Kind);
        break;
    }
}

// ---------------------------------------------------------------------------------
// The save block

namespace {

const wChar* const SAVE_WHO = L"LoadResearchTreeFromSaveFileBin";

// Writes the whole field with zeros after the key, so that each record in the block has the same
// size and the loader can check the count against the bytes left.
bool WriteKey(QE_FileIO* file, const wChar* key)
{
    wChar field[RESEARCH_KEY_UNITS] = {};
    wcsncpy(field, key, RESEARCH_KEY_UNITS);
    return file->WriteBytes(field, sizeof(field));
}

// The key has one unit more than the field in the file and starts zeroed, so a key that fills the
// whole field is still terminated after reading.
struct SavedDone {
    wChar   Key[RESEARCH_KEY_UNITS + 1] = {};
    int32_t Done = 0;
};

bool CutShort()
{
    LogMessage(L"Error! %s block cut short", SAVE_WHO);
    return false;
}

} // namespace

// The active research and the done flags are stored by key and do not depend on the table's order.
// The queue is stored as plain indexes, which do. LoadResearchTreeFromSaveFileBin must read the
// same fields in the same order.
bool WriteResearchBlock(const ResearchManager* manager, QE_FileIO* file)
{
    wChar tag[8] = L"Resrch";
    const int32_t count = (int32_t)manager->Researches.ElementNum();
    bool ok = file->WriteBytes(tag, sizeof(tag)) && file->WriteBytes(&manager->Progress, 4) &&
              file->WriteBytes(&manager->Required, 4) && WriteKey(file, manager->Active ? manager->Active->Key : L"") &&
              file->WriteBytes(&count, 4);
    for (uint32_t i = 0; ok && i < manager->Researches.ElementNum(); i++) {
        ok = WriteKey(file, manager->Researches[i]->Key) && file->WriteBytes(&manager->Researches[i]->Done, 4);
    }
    return ok && file->WriteBytes(manager->Queue, sizeof(manager->Queue));
}

bool LoadResearchTreeFromSaveFileBin(ResearchManager* manager, QE_FileIO* file, int32_t version)
{
    wChar tag[9] = {};
    if (!file->ReadBytes(tag, 16)) {
        return CutShort();
    }
    LogMessage(L"LoadResearchTreeFromSaveFileBin <%s>", tag);
    // The whole block first: a damaged one changes nothing.
    float progress = 0.0f;
    float required = 0.0f;
    wChar active[RESEARCH_KEY_UNITS + 1] = {};
    int32_t count = 0;
    if (!file->ReadBytes(&progress, 4) || !file->ReadBytes(&required, 4) ||
        !file->ReadBytes(active, RESEARCH_KEY_UNITS * 2) || !file->ReadBytes(&count, 4)) {
        return CutShort();
    }
    // Dividing the bytes left by the record size bounds the count before the vector is sized, so a
    // damaged count cannot ask for a huge allocation.
    const int64_t recordSize = RESEARCH_KEY_UNITS * 2 + 4;
    if (count < 0 || (int64_t)count > file->BytesLeft() / recordSize) {
        LogMessage(L"Error! %s count %d with %d bytes left", SAVE_WHO, count, (int)file->BytesLeft());
        return false;
    }
    std::vector<SavedDone> records((size_t)count);
    for (SavedDone& record : records) {
        if (!file->ReadBytes(record.Key, RESEARCH_KEY_UNITS * 2) || !file->ReadBytes(&record.Done, 4)) {
            return CutShort();
        }
    }
    // In a save older than the queue nothing more is read here, and the manager keeps the queue it
    // has.
    int32_t queue[RESEARCH_QUEUE_SLOTS] = { -1, -1, -1, -1 };
    const bool withQueue = version >= RESEARCH_QUEUE_SAVE_VERSION;
    if (withQueue && !file->ReadBytes(queue, sizeof(queue))) {
        return CutShort();
    }
    manager->Progress = progress;
    manager->Required = required;
    // The tree has to be built before loading, because the key is looked up in it; a key the tree
    // does not have leaves no active research.
    if (active[0]) {
        manager->Active = FindResearch(manager, active);
    }
    for (const SavedDone& record : records) {
        // Saved keys the tree does not have are passed over, and researches the save does not name
        // keep their Done value.
        if (ResearchRecord* found = FindResearch(manager, record.Key)) {
            found->Done = record.Done;
        }
    }
    if (withQueue) {
        for (int i = 0; i < RESEARCH_QUEUE_SLOTS; i++) {
            // A slot outside the list would name no research: it is kept empty.
            manager->Queue[i] = GetResearch(manager, queue[i]) ? queue[i] : -1;
        }
    }
    // Available is not part of the block, so it is worked out anew from the loaded Done flags.
    UpdateResearchAvailability(manager);
    return true;
}

// Counts whole days, rounded down: 200 left with a day length of 60 gives 3, and less than a day
// gives 0, the same as no active research. Drafting is not counted in.
int32_t GetResearchDaysLeft(const ResearchManager* manager, float dayLength)
{
    if (!manager || !manager->Active || dayLength <= 0.0f) {
        return 0;
    }
    const int32_t days = (int32_t)((manager->Required - manager->Progress) / dayLength);
    // Progress beyond the goal would give a negative number, which is shown as 0.
    return days < 0 ? 0 : days;
}
