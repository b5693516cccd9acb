/*
 * Carries out console commands on the live game state: stock, population, seeds, terrain flags,
 * unlock entries and building models, plus logs and lists for inspection. Changes go straight into
 * the global tables and containers. The population cheat compares its target with the player's
 * stored counts, ages or creates villagers, then runs the census again. Script variables are
 * formatted in one place and handed line by line to a callback, which either fills the console's
 * list or writes the log. The navigation log works under locks that it tries for a limited time
 * only.
 */
#include "ConsoleCheats.h"
#include "ConsoleStatistics.h"
#include "DeveloperConsole.h"
#include "QE_BaseTable.h"
#include "QE_GUI_Panel.h"
#include "QE_Log.h"
#include "QE_ScriptSystem.h"
#include "QE_String.h"
#include "QDL2_GameGlobal.h"
#include "QDL2_Requirements.h"
#include "Morvane_BuildingRequirements.h"
#include "Morvane_BuildingTemplates.h"
#include "Morvane_Census.h"
#include "Morvane_CityCoins.h"
#include "Morvane_CityServices.h"
#include "Morvane_CityStock.h"
#include "Morvane_NavMeshGraph.h"
#include "Morvane_OrvaneHuman.h"
#include "Morvane_Terrain.h"

#include <windows.h>

#include <cstdlib>
#include <cwchar>

int32_t StockPeriodYear()
{
    // The service is a function pointer that may be unset. The fallback 0 is also a valid first
    // index, so a caller cannot tell the two apart.
    return CityStockServicesTable.YearIndex ? CityStockServicesTable.YearIndex() : 0;
}

int32_t StockPeriodMonth()
{
    return CityStockServicesTable.Month ? CityStockServicesTable.Month() : 0;
}

void SetStockQuantityCheat(CMVOrvaneResources* stock, int32_t kind, float quantity, int32_t year, int32_t month)
{
    ResourceStockEntry* entry = stock->GetStock(kind);
    if (!entry) {
        return;
    }
    // The old quantity has to be read before the call below, which changes this same entry.
    const float old = entry->Quantity;
    stock->SetResourceQuantity(entry, quantity);
    // The book takes what the stock took: a quantity the stock pinned or refused (a creative
    // town's, a negative one) books no income that never came.
    const float difference = entry->Quantity - old;
    // The stock is already changed at this point, so a year or month outside the history skips
    // only the bookkeeping.
    if (year < 0 || (uint32_t)year >= entry->History.ElementNum() || month < 0) {
        return;
    }
    ResourceYearStats* record = entry->History[(uint32_t)year];
    if (!record || (uint32_t)month >= record->ElementNum()) {
        return;
    }
    ResourceMonthStats* period = (*record)[(uint32_t)month];
    // Going from 50 to 80 adds 30 to In. Going from 50 to 30 adds -20 to Out, so a decrease is
    // booked with its minus sign.
    if (difference > 0.0f) {
        period->In += difference;
    } else {
        period->Out += difference;
    }
    // End is replaced, not summed: it holds the quantity after the latest change.
    period->End = entry->Quantity;
}

bool IsInAgeBand(int32_t band, int32_t age)
{
    // The bands meet without a gap: 71 is in the youngest, 72 and 143 are in band 1, and 144 is in
    // band 0. A band number other than 0 and 1 means the youngest.
    switch (band) {
    case 0: return age >= 144;
    case 1: return age >= 72 && age <= 143;
    default: return age < 72;
    }
}

// Picks an age inside the band from the random number r, and a gender from the parity of i (even
// 0, odd 1). Band 0 gives 192 to 240 for even i and 180 to 216 for odd i, band 1 gives 74 to 142,
// and the rest 2 to 70, so each result passes IsInAgeBand for its own band.
int32_t PopulationCheatAge(int32_t band, int32_t i, int32_t r, int32_t* gender)
{
    // The remainder of a negative number is negative in C++, which would pull ages below the
    // band's floor.
    r = r < 0 ? -r : r;
    *gender = (i % 2 == 0) ? 0 : 1;
    switch (band) {
    case 0: return i % 2 == 0 ? 192 + r % 49 : 180 + r % 37;
    case 1: return 74 + r % 69;
    default: return 2 + r % 69;
    }
}

static int32_t BandCount(int32_t band)
{
    // These are the stored census figures, not a fresh count, so they are as current as the last
    // census.
    const CMVPlayer& p = GameGlobal.Player;
    return band == 0 ? p.AdultCount : band == 1 ? p.YoungCount : p.ChildCount;
}

// Brings a band towards n villagers. With 10 counted, n = 7 ages up to three of them and n = 12
// creates two; n = 10 only runs the census.
void SetPopulationCheat(int32_t band, int32_t n)
{
    const int32_t count = BandCount(band);
    CContainer<CMVOrvaneHuman>& humans = GameGlobal.Villagers.Humans;
    if (n < count) {
        int32_t changed = 0;
        // Villagers already flagged for removal are passed over and do not use up the quota. The
        // loop stops at the quota or at the end of the list, whichever comes first.
        for (uint32_t i = 0; i < humans.ElementNum() && changed < count - n; i++) {
            CMVOrvaneHuman* v = humans[i];
            if (v && !v->RemovalFlag && IsInAgeBand(band, v->Age)) {
                // Nobody is deleted here, so the container keeps its size and the index stays
                // valid during the loop.
                v->Age = 1200;
                changed++;
            }
        }
    } else if (n > count) {
        // New villagers are placed at this building's position, so without one none can be
        // created.
        const CMVOrvaneProductionBuilding* first = GetFirstCityBuilding(GameGlobal.Buildings);
        if (!first) {
            LogMessage(L"Error! SetPopulationCheat: the city has no building to settle villagers at");
        } else {
            for (int32_t i = 0; i < n - count; i++) {
                int32_t       gender = 0;
                // The loop index goes in so that genders alternate: three new villagers get 0, 1,
                // 0.
                const int32_t age = PopulationCheatAge(band, i, rand(), &gender);
                CreateCityHuman(&humans, age, gender, first->Position.x, first->Position.z);
            }
        }
    }
    // The next call compares against the stored counts, so the census runs after either branch.
    CountCityPopulation(&GameGlobal.Player, humans, -1, -1);
}

void AddAllSeeds(CMVPlayer* player)
{
    for (int i = 0; i < GetBaseRowCount(SEED_CROP_TABLE); i++) {
        // Column 1 names the resource, and unlocking needs its id in the stock resource table. A
        // name not found there gives a negative id and is skipped.
        const int id = GetFieldId(STOCK_RESOURCE_TABLE, QueryFieldString(SEED_CROP_TABLE, i, 1));
        if (id >= 0) {
            UnlockSeed(player, id);
        }
    }
    for (int i = 0; i < GetBaseRowCount(SEED_ORCHARD_TABLE); i++) {
        const int id = GetFieldId(STOCK_RESOURCE_TABLE, QueryFieldString(SEED_ORCHARD_TABLE, i, 1));
        if (id >= 0) {
            UnlockSeedling(player, id);
        }
    }
    for (int i = 0; i < GetBaseRowCount(SEED_PEN_TABLE); i++) {
        // Cattle are kept by name instead of by resource id, so column 1 goes into the record
        // without a lookup.
        RecordName* name = player->UnlockedCattle.Add(new RecordName);
        ClearWideString(name->Text);
        CopyName64(name->Text, QueryFieldString(SEED_PEN_TABLE, i, 1));
    }
}

void ClearTerrainCellBit5(CMorvane_Terrain* terrain)
{
    if (!terrain) {
        return;
    }
    for (uint32_t r = 0; r < terrain->Rows.ElementNum(); r++) {
        CContainer<TerrainChunk>* row = terrain->Rows[r];
        // The row is tested in the loop condition, so a null row is passed over like an empty one.
        for (uint32_t k = 0; row && k < row->ElementNum(); k++) {
            TerrainChunk* chunk = (*row)[k];
            if (!chunk) {
                continue;
            }
            for (int z = 0; z < TERRAIN_TILE_SIDE; z++) {
                for (int x = 0; x < TERRAIN_TILE_SIDE; x++) {
                    // Only the bit of value 32 is dropped: flags of 47 become 15, and flags
                    // without that bit stay the same.
                    chunk->TileFlags[z][x] &= ~(1 << 5);
                }
            }
            // The upload comes after both tile loops, so it runs once per chunk with all of its
            // flags already changed.
            terrain->UploadTileFlags(chunk);
        }
    }
}

// Finds the first entry whose name matches exactly, case included. The result points into the live
// table, so SetUnlockEntry writes through it; a null list, a null key or an unknown name gives
// null.
static SaveRequirement* UnlockEntry(const wChar* key)
{
    CContainer<SaveRequirement>* list = CityServicesTable.Requirements;
    for (uint32_t i = 0; list && key && i < list->ElementNum(); i++) {
        SaveRequirement* entry = (*list)[i];
        if (entry && wcscmp(entry->Name, key) == 0) {
            return entry;
        }
    }
    return nullptr;
}

// The flag is written only when the entry exists, so a caller must set it beforehand or check the
// answer. Passing null for it makes this a plain test for existence.
bool FindUnlockEntry(const wChar* key, bool* enabled)
{
    const SaveRequirement* entry = UnlockEntry(key);
    if (entry && enabled) {
        *enabled = entry->Enabled != 0;
    }
    return entry != nullptr;
}

void SetUnlockEntry(const wChar* key, bool enabled)
{
    // An unknown key changes nothing; no entry is created for it.
    if (SaveRequirement* entry = UnlockEntry(key)) {
        entry->Enabled = enabled ? 1 : 0;
    }
}

void LoadUnlockedBuildingModels()
{
    CContainer<CProductionBuildingTemplate>& templates = GameGlobal.ProductionBuildingTemplates.Templates;
    for (uint32_t i = 0; i < templates.ElementNum(); i++) {
        CProductionBuildingTemplate* t = templates[i];
        // Only the first requirement decides, and the count is tested before that element is read.
        // Templates without requirements are passed over, and the loaded flag keeps a repeated
        // call from loading the same models again.
        if (t && !t->ModelsLoaded && t->Requirements.ElementNum() > 0 &&
            IsRequirementEnabled(t->Requirements[0]->Text)) {
            LoadModelForProductionBuildingTemplate(t);
        }
    }
}

// Tries once before the first wait, so a limit of 0 means a single attempt. The limit counts
// sleeps and not measured time: 500 allows 501 attempts, and as Sleep(1) may take longer than a
// millisecond, so may the whole wait.
bool TryLockFor(EngineMutex& mutex, int32_t milliseconds)
{
    for (int32_t waited = 0;; waited++) {
        if (mutex.Mutex.try_lock()) {
            // The flag is set only once the mutex is held, so a failed attempt leaves it
            // untouched.
            mutex.Locked.store(true);
            return true;
        }
        if (waited >= milliseconds) {
            return false;
        }
        Sleep(1);
    }
}

void LogNavigationGraph(NavMeshGraph* graph)
{
    // Both locks of the graph, in its lock order (graph, then structure): the path thread's
    // pass adds points under the graph lock alone, the area edits and the release hold both,
    // and the searches hold the structure lock across whole searches. Each is only tried, so
    // that a search waiting for the graph lock inside its structure lock is never held up.
    if (!TryLockFor(graph->GraphLock, 500)) {
        LogMessage(L"Error! LogAllNavPoints: the navigation graph stayed busy; not logged");
        return;
    }
    if (!TryLockFor(graph->StructureLock, 500)) {
        // The graph lock is already held here and must be given back before leaving, or the path
        // thread would stay blocked.
        UnlockEngineMutex(graph->GraphLock);
        LogMessage(L"Error! LogAllNavPoints: the navigation graph stayed busy; not logged");
        return;
    }
    LogMessage(L"::------------");
    LogMessage(L"NavPoints:");
    for (uint32_t i = 0; i < graph->Points.ElementNum(); i++) {
        const qeNavPoint* p = graph->Points[i];
        if (p) {
            LogMessage(L"\t%d\t%d, %d", (int32_t)i, p->X, p->Z);
        }
    }
    LogMessage(L"NavLinks:");
    for (uint32_t i = 0; i < graph->Edges.ElementNum(); i++) {
        const NavEdge* e = graph->Edges[i];
        if (e) {
            LogMessage(L"\t%d\t%d, %d, %0.2f", (int32_t)i, e->From, e->To, e->Weight);
        }
    }
    LogMessage(L"PathsCached:");
    // The cache has its own lock, taken last. If it stays busy only this section is lost, as the
    // points and links are already in the log.
    if (TryLockFor(graph->PathCacheLock, 500)) {
        wChar line[1024];
        for (uint32_t i = 0; i < graph->PathCache.ElementNum(); i++) {
            const PathCacheEntry* entry = graph->PathCache[i];
            if (!entry) {
                continue;
            }
            // Each path is built up in one buffer, with used as the write position: path 0 with
            // nodes 4 and 7 becomes "Path:0 (4, 7)". The last node's format brings the closing
            // bracket.
            int used = FormatString(line, 1024, L"Path:%d (", (int32_t)i);
            used = used < 0 ? 0 : used;
            for (int32_t k = 0; k < entry->Path.Size && used < 1023; k++) {
                const int n = FormatString(line + used, 1024 - used, k + 1 < entry->Path.Size ? L"%d, " : L"%d)",
                                           entry->Path[k]);
                // A negative result from the formatter sets the position to 1023, which ends the
                // loop, so the remaining nodes of a long path are left out.
                used = n < 0 ? 1023 : used + n;
            }
            // An empty path never enters the loop that writes the bracket, so it is closed here.
            if (entry->Path.Size == 0 && used < 1022) {
                line[used++] = L')';
                line[used] = 0;
            }
            LogMessage(L"\t%s", line);
        }
        UnlockEngineMutex(graph->PathCacheLock);
    } else {
        LogMessage(L"Error! LogAllNavPoints: the path cache stayed busy; not logged");
    }
    // Released in the reverse of the order taken.
    UnlockEngineMutex(graph->StructureLock);
    UnlockEngineMutex(graph->GraphLock);
    LogMessage(L"MeshGraphLink:");
    LogMessage(L"::------------");
}

VillagerRuleFigures VillagerRules()
{
    VillagerRuleFigures rules;
    rules.HungerBase = HumanRules().HungerDurationAction;
    // The mark duration is scaled by the hardship tolerance: a mark of 10 with a tolerance of 1.5
    // gives 15. The base duration is handed on unscaled.
    rules.MarkTime = (float)HumanRules().HungerDurationMark * HumanHardshipTolerance();
    return rules;
}

ScriptVariableTypes ScriptVariableFilter(CGuiPanel* p)
{
    ScriptVariableTypes t;
    t.Int = p->GetCheckBox(L"CHB_SCRIPTGLOBALVAR_INT")->Checked;
    t.Float = p->GetCheckBox(L"CHB_SCRIPTGLOBALVAR_FLOAT")->Checked;
    t.Bool = p->GetCheckBox(L"CHB_SCRIPTGLOBALVAR_BOOL")->Checked;
    // This key and the next have no underscore before the type, unlike the three above. They are
    // looked up by name, so the difference matters.
    t.Float3 = p->GetCheckBox(L"CHB_SCRIPTGLOBALVARFLO3")->Checked;
    t.String = p->GetCheckBox(L"CHB_SCRIPTGLOBALVARSTR")->Checked;
    return t;
}

// Limits the high-water mark to the capacity, so that the loops stay inside Entries: a mark of 70
// with a capacity of 64 gives 64.
template <typename T>
static int32_t EntryCount(const CScriptVariableStack<T>& stack)
{
    return stack.HighWater < stack.Capacity ? stack.HighWater : stack.Capacity;
}

// Formats the entries of each chosen type, in a fixed type order, and answers how many lines were
// handed out. One buffer is reused for all lines, so the callback must use or copy the text before
// it returns. Entries not in use are listed too, with Used:0.
int ScriptVariableLines(const ScriptVariableTypes& types, void (*line)(const wChar* text, void* context), void* context)
{
    ScriptGlobalVars& g = GetScriptRegistry().GlobalVars;
    wChar text[128];
    int   lines = 0;
    if (types.Int) {
        for (int32_t i = 0; i < EntryCount(g.Int); i++) {
            const CScriptVariable<int32_t>& e = g.Int.Entries[i];
            // The doubled backslash is a single character in the text, so the line-break marker is
            // four characters long; LogLine relies on that length.
            FormatString(text, 128, L"I(%d): %s  %d Used:%d<\\n>", i, e.Name, e.Value, e.Used ? 1 : 0);
            line(text, context);
            lines++;
        }
    }
    if (types.Float) {
        for (int32_t i = 0; i < EntryCount(g.Float); i++) {
            const CScriptVariable<float>& e = g.Float.Entries[i];
            FormatString(text, 128, L"F(%d): %s  %0.4f Used:%d<\\n>", i, e.Name, e.Value, e.Used ? 1 : 0);
            line(text, context);
            lines++;
        }
    }
    if (types.Bool) {
        for (int32_t i = 0; i < EntryCount(g.Bool); i++) {
            const CScriptVariable<uint8_t>& e = g.Bool.Entries[i];
            FormatString(text, 128, L"B(%d): %s  %d Used:%d<\\n>", i, e.Name, e.Value ? 1 : 0, e.Used ? 1 : 0);
            line(text, context);
            lines++;
        }
    }
    if (types.Float3) {
        for (int32_t i = 0; i < EntryCount(g.Float3); i++) {
            const CScriptVariable<qeFloat3>& e = g.Float3.Entries[i];
            FormatString(text, 128, L"F3(%d): %s  %0.2f, %0.2f, %0.2f Used:%d<\\n>", i, e.Name, e.Value.x, e.Value.y,
                         e.Value.z, e.Used ? 1 : 0);
            line(text, context);
            lines++;
        }
    }
    if (types.String) {
        // The string entries have a type of their own and not CScriptVariable, so the limit that
        // EntryCount applies is written out here.
        const int32_t count = g.String.HighWater < g.String.Capacity ? g.String.HighWater : g.String.Capacity;
        for (int32_t i = 0; i < count; i++) {
            const CScriptStringVariable& e = g.String.Entries[i];
            FormatString(text, 128, L"S(%d): %s  <%s> Used:%d<\\n>", i, e.Name, e.Value, e.Used ? 1 : 0);
            line(text, context);
            lines++;
        }
    }
    return lines;
}

static void AddListLine(const wChar* text, void* context)
{
    // The context must be the list box itself, as the cast does not check it;
    // FillScriptVariableList passes it in.
    static_cast<CListBox*>(context)->AddRow(text);
}

static void LogLine(const wChar* text, void*)
{
    // The log keeps the plain line: the list's line-break markup ends it with a line feed.
    wChar plain[128];
    copywchar(text, plain);
    const size_t length = wcslen(plain);
    // The length is tested first, so a shorter text is never read from before its start. The
    // marker's first character becomes the line feed and its second the terminator; a line without
    // the marker is logged unchanged.
    if (length >= 4 && wcscmp(plain + length - 4, L"<\\n>") == 0) {
        plain[length - 4] = L'\n';
        plain[length - 3] = 0;
    }
    // Variable names and values may hold percent signs, so the line is passed as an argument and
    // not as the format.
    LogMessage(L"%s", plain);
}

void FillScriptVariableList()
{
    CGuiPanel* p = FindPanelById(PANEL_CONSOLE_ID);
    if (!p) {
        return;
    }
    CListBox* list = p->GetListBox(L"LBX_SCRIPTVAR");
    // Cleared before filling, so a repeated call replaces the rows instead of adding to them.
    list->Clear();
    ScriptVariableLines(ScriptVariableFilter(p), AddListLine, list);
}

void LogScriptVariables(const ScriptVariableTypes& types)
{
    ScriptVariableLines(types, LogLine, nullptr);
}

// The game keeps no statistics of its own to reset (its platform has no service here).
void ResetAllAchievementsAndStats() {}
