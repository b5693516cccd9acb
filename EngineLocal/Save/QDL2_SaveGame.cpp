#include "QDL2_SaveGame.h"
#include "Dunmarrow3GamePanels.h"
#include "QDL2_FarmServices.h"
#include "QDL2_OrchardServices.h"
#include "QDL2_PenServices.h"
#include "Morvane_Bridges.h"
#include "Morvane_BuildingTick.h"
#include "Morvane_CityPlazas.h"
#include "Morvane_Tornado.h"
#include "QDL2_BuildingsSave.h"
#include "QDL2_BuildingServices.h"
#include "QDL2_NatureServices.h"
#include "Morvane_Trees.h"
#include "Morvane_Stones.h"
#include "Morvane_ForestPlants.h"
#include "Morvane_TradingList.h"
#include "Morvane_Foliage.h"
#include "Dunmarrow3GameRelease.h"
#include "QDL2_GameWorld.h"
#include "Dunmarrow3GameCamera.h"
#include "QE_Camera.h"
#include "QDL2_CarriageServices.h"
#include "QDL2_GameGlobal.h"
#include "QDL2_AnnualLogSave.h"
#include "QDL2_PendingServices.h"
#include "QDL2_WorldActors.h"
#include "QE_ScriptSystem.h"
#include "Morvane_Terrain.h"
#include "Morvane_NatureRecords.h"
#include "Morvane_NatureSeeding.h"
#include "Morvane_OrvaneWildAnimal.h"
#include "Morvane_OrvaneHuman.h"
#include "QE_Actor.h"
#include "QE_BaseTable.h"
#include "QE_EngineGlobal.h"
#include "QE_FileIO.h"
#include "QE_Log.h"
#include "QE_ModList.h"
#include "QE_OptionFlags.h"
#include "QE_RenderTargetDraw.h"
#include "QE_RenderTargetTexture.h"
#include "QE_String.h"
#include "QE_GUI_Panel.h"

#include <windows.h>
#include <cstring>
#include <cwchar>
#include <cmath>
#include <vector>

int64_t& SaveWriteFaultAfterBytes = FileWriteFaultAfterBytes;

const int TABLE_PRODUCTION_BUILDINGS = 32;
const int TABLE_CROPS = 34;
const int TABLE_SCRIPT_RESERVED = 15;
// TABLE_NOTIFICATIONS (70) comes with the villager header.

// ---------------------------------------------------------------------------------
// Writer and reader

bool SaveWriter::Bytes(const void* source, int64_t n)
{
    if (!Ok) {
        return false;
    }
    if (SaveWriteFaultAfterBytes >= 0 && File->Tell() + n > SaveWriteFaultAfterBytes) {
        Ok = false;
        return false;
    }
    if (n > 0 && !File->WriteBytes(source, (int)n)) {
        Ok = false;
    }
    return Ok;
}

bool SaveWriter::Text(const wChar* text, int units)
{
    wChar field[SAVE_MOD_NAME_UNITS] = {};
    if (units > SAVE_MOD_NAME_UNITS) {
        Ok = false;
        return false;
    }
    for (int i = 0; text && i < units - 1 && text[i]; i++) {
        field[i] = text[i];
    }
    return Bytes(field, (int64_t)units * 2);
}

bool SaveWriter::Tag(const wChar* tag)
{
    return Text(tag, wcslen(tag) > 8 ? SAVE_LONG_TAG_UNITS : SAVE_TAG_UNITS);
}

bool SaveReader::Bytes(void* destination, int64_t n)
{
    if (!Ok) {
        return false;
    }
    if (n < 0 || n > 0x7fffffff || (n > 0 && !File->ReadBytes(destination, (int)n))) {
        Ok = false;
    }
    return Ok;
}

bool SaveReader::Text(wChar* destination, int units)
{
    if (!Bytes(destination, (int64_t)units * 2)) {
        destination[0] = 0;
        return false;
    }
    destination[units - 1] = 0;
    return true;
}

bool SaveReader::Tag(wChar* destination, int units)
{
    destination[units] = 0;
    if (!Bytes(destination, (int64_t)units * 2)) {
        destination[0] = 0;
        return false;
    }
    return true;
}

bool SaveReader::Count(int32_t* count, int64_t recordSize, const wChar* name)
{
    *count = 0;
    int32_t value = 0;
    if (!Int(&value)) {
        LogMessage(L"Error! %s block cut short before its count", name);
        return false;
    }
    const int64_t left = File->BytesLeft();
    if (value < 0 || (recordSize > 0 && (int64_t)value > left / recordSize)) {
        LogMessage(L"Error! %s count %d with %d bytes left", name, value, (int)(left > 0x7fffffff ? 0x7fffffff : left));
        Ok = false;
        return false;
    }
    *count = value;
    return true;
}

bool WriteEmptySaveBlock(QE_FileIO* file, const wChar* tag)
{
    SaveWriter out(file);
    out.Tag(tag);
    out.Int(0);
    return out.Ok;
}

bool ReadEmptySaveBlock(QE_FileIO* file, const wChar* name)
{
    SaveReader in(file);
    wChar tag[SAVE_TAG_UNITS + 1];
    if (!in.Tag(tag, SAVE_TAG_UNITS)) {
        LogMessage(L"Error! %s block cut short", name);
        return false;
    }
    LogMessage(L"%s <%s>", name, tag);
    int32_t count = 0;
    if (!in.Int(&count) || count != 0) {
        LogMessage(L"Error! %s holds %d objects that this game cannot read", name, count);
        return false;
    }
    return true;
}

// ---------------------------------------------------------------------------------
// Save names and paths

static bool IsDeviceName(const wChar* name)
{
    static const wChar* const devices[] = { L"CON", L"PRN", L"AUX", L"NUL", L"CLOCK$", L"CONIN$", L"CONOUT$" };
    wChar base[16] = {};
    int n = 0;
    for (; name[n] && name[n] != L'.' && name[n] != L' ' && n < 15; n++) {
        base[n] = (wChar)towupper(name[n]);
    }
    if (name[n] && name[n] != L'.' && name[n] != L' ') {
        return false;
    }
    for (const wChar* device : devices) {
        if (wcscmp(base, device) == 0) {
            return true;
        }
    }
    // COM and LPT with a digit, the superscript digits included: Windows opens those as
    // devices too.
    return n == 4 && (wcsncmp(base, L"COM", 3) == 0 || wcsncmp(base, L"LPT", 3) == 0) &&
           ((base[3] >= L'0' && base[3] <= L'9') || base[3] == 0xB9 || base[3] == 0xB2 || base[3] == 0xB3);
}

bool SanitiseSaveName(const wChar* typed, wChar* result, int size)
{
    if (!result || size < 2) {
        return false;
    }
    result[0] = 0;
    if (!typed) {
        return false;
    }
    wChar name[SAVE_PATH_UNITS] = {};
    int n = 0;
    for (int i = 0; typed[i] && n < SAVE_PATH_UNITS - 2; i++) {
        wChar c = typed[i];
        if (c < 32 || wcschr(L"\\/:*?\"<>|", c)) {
            c = L'_';
        }
        name[n++] = c;
    }
    name[n] = 0;
    int start = 0;
    while (name[start] == L'.' || name[start] == L' ' || (name[start] == L'_' && name[start + 1] == L'.')) {
        start++;                               // no ".." or hidden leading dots, no leading spaces
    }
    int end = (int)wcslen(name);
    while (end > start && (name[end - 1] == L'.' || name[end - 1] == L' ')) {
        end--;
    }
    name[end] = 0;
    const wChar* clean = name + start;
    if (!clean[0]) {
        return false;
    }
    wChar out[SAVE_PATH_UNITS] = {};
    if (IsDeviceName(clean)) {
        out[0] = L'_';
    }
    catwchar(out, clean);
    if ((int)wcslen(out) >= size || (int)wcslen(out) > 200) {
        return false;
    }
    copywchar(out, size, result);
    return true;
}

bool IsSaveFolderPath(const wChar* path)
{
    if (!path || _wcsnicmp(path, L"Saves\\", 6) != 0) {
        return false;
    }
    // Only the two files a save is made of: the name, then exactly ".zrs" or ".bmp" (no
    // stream suffix, no trailing dot, no other kind of file).
    const wChar* file = path + 6;
    const size_t length = wcslen(file);
    if (length <= 4 || length >= SAVE_PATH_UNITS ||
        (_wcsicmp(file + length - 4, L".zrs") != 0 && _wcsicmp(file + length - 4, L".bmp") != 0)) {
        return false;
    }
    wChar name[SAVE_PATH_UNITS] = {};
    wChar clean[SAVE_PATH_UNITS];
    wcsncpy(name, file, length - 4);
    if (wcschr(name, L'\\') || wcschr(name, L'/') || !SanitiseSaveName(name, clean, SAVE_PATH_UNITS)) {
        return false;
    }
    return wcscmp(name, clean) == 0;
}

// ---------------------------------------------------------------------------------
// Inline blocks written by the save writer and read for their owners

// The terrain writes and reads its own block through the save file; the full-disk seam
// of the writer holds for it as for every other block.
static void WriteTerrainBlock(SaveWriter& out)
{
    CMorvane_Terrain* terrain = GetTerrain();
    if (out.Ok && SaveWriteFaultAfterBytes >= 0 &&
        out.File->Tell() + TerrainSaveBlockSize(terrain) > SaveWriteFaultAfterBytes) {
        out.Ok = false;
    }
    if (out.Ok && !SaveTerrainDataToSaveFileBin(terrain, out.File)) {
        out.Ok = false;
    }
}

static bool LoadTerrainDataFromSaveFileBin(SaveReader& in)
{
    if (in.Ok && !LoadTerrainDataFromSaveFileBin(GetTerrain(), in.File)) {
        in.Ok = false;
    }
    return in.Ok;
}

// ---------------------------------------------------------------------------------
// Lairs ("Lair") and wild animals ("WldAnim"): their own modules read and write the
// blocks (Morvane_Lairs, Morvane_OrvaneWildAnimal); the lairs' fix-up runs after the
// animals' block.

bool SaveLairsToSaveFileBin(QE_FileIO* file)
{
    return WriteLairsSaveBlock(file);
}

static void WriteWildAnimalsBlock(SaveWriter& out)
{
    out.Ok = out.Ok && WriteWildAnimalsSaveBlock(out.File);
}

static bool LoadWildAnimalsFromSaveFileBin(SaveReader& in, int32_t version)
{
    if (in.Ok && !LoadWildAnimalsFromSaveFileBin(in.File, version)) {
        in.Ok = false;
    }
    return in.Ok;
}

static void WriteCarriageBlock(SaveWriter& out)
{
    out.Ok = out.Ok && SaveGameCarriages(out.File);
}

static bool LoadCarriageFromSaveFileBin(SaveReader& in)
{
    if (in.Ok && !LoadGameCarriages(in.File)) {
        in.Ok = false;
    }
    return in.Ok;
}

// Lists of fixed records read whole into the container; the count is checked first.
template <typename T>
static void WriteRecordList(SaveWriter& out, const CContainer<T>& list)
{
    out.Int((int32_t)list.ElementNum());
    for (uint32_t i = 0; i < list.ElementNum(); i++) {
        out.Bytes(list[i], sizeof(T));
    }
}

template <typename T>
static bool ReadRecordList(SaveReader& in, CContainer<T>& list, const wChar* name)
{
    int32_t count = 0;
    if (!in.Count(&count, sizeof(T), name)) {
        return false;
    }
    for (int32_t i = 0; i < count && in.Ok; i++) {
        T* record = list.AddNew();
        in.Bytes(record, sizeof(T));
    }
    return in.Ok;
}

template <typename NamedText>
static void WriteNameList(SaveWriter& out, const CContainer<NamedText>& list, int units)
{
    out.Int((int32_t)list.ElementNum());
    for (uint32_t i = 0; i < list.ElementNum(); i++) {
        out.Text(list[i]->Text, units);
    }
}

template <typename NamedText>
static bool ReadNameList(SaveReader& in, CContainer<NamedText>& list, int units, const wChar* name)
{
    int32_t count = 0;
    if (!in.Count(&count, (int64_t)units * 2, name)) {
        return false;
    }
    for (int32_t i = 0; i < count && in.Ok; i++) {
        in.Text(list.AddNew()->Text, units);
    }
    return in.Ok;
}

// The player's unlocked crops and seedlings: resource rows, each held once.
static void WriteIntList(SaveWriter& out, const CContainer<int32_t>& list)
{
    out.Int((int32_t)list.ElementNum());
    for (uint32_t i = 0; i < list.ElementNum(); i++) {
        out.Int(*list[i]);
    }
}

static bool ContainsValue(const CContainer<int32_t>& list, int32_t value)
{
    for (uint32_t i = 0; i < list.ElementNum(); i++) {
        if (*list[i] == value) {
            return true;
        }
    }
    return false;
}

static void AppendValue(CContainer<int32_t>& list, int32_t value)
{
    *list.AddNew() = value;
}

// ---------------------------------------------------------------------------------
// Script globals: the names and values of the global script variables

template <typename T>
static void WriteScriptList(SaveWriter& out, const CContainer<T>& list, int valueSize)
{
    out.Int((int32_t)list.ElementNum());
    for (uint32_t i = 0; i < list.ElementNum(); i++) {
        out.Text(list[i]->Name, SAVE_NAME_UNITS);
        out.Bytes(&list[i]->Value, valueSize);
    }
}

// Only "$" names that the reserved column of the script table does not hold are
// restored, by name (created when missing), keeping at most 32 characters of it.
template <typename T>
static bool ReadScriptList(SaveReader& in, CContainer<T>& list, int valueSize)
{
    int32_t count = 0;
    if (!in.Count(&count, SAVE_NAME_UNITS * 2 + valueSize, L"LoadScriptGlobals")) {
        return false;
    }
    for (int32_t i = 0; i < count; i++) {
        T entry;
        if (!in.Text(entry.Name, SAVE_NAME_UNITS) || !in.Bytes(&entry.Value, valueSize)) {
            return false;
        }
        if (entry.Name[0] != L'$' || GetFieldIdByColumn(TABLE_SCRIPT_RESERVED, 2, entry.Name) >= 0) {
            continue;
        }
        entry.Name[32] = 0;
        T* target = nullptr;
        for (uint32_t j = 0; j < list.ElementNum() && !target; j++) {
            if (wcscmp(list[j]->Name, entry.Name) == 0) {
                target = list[j];
            }
        }
        if (!target) {
            target = list.AddNew();
            copywchar(entry.Name, target->Name);
        }
        memcpy(&target->Value, &entry.Value, valueSize);
    }
    return true;
}

// The scripts' global variables travel through the saved lists: before writing, each list
// is made of the store's used globals of its type, in the store's order; after a load,
// what the lists restored is set in the global store, over what InitGlobalVar.sal gave.
template <typename T, typename V>
static void TakeScriptGlobals(CContainer<T>& list, const CScriptVariableStack<V>& store)
{
    // The list is made afresh from the store: a global a script deleted since the last
    // load or save must not be written again (and come back with the next load).
    list.DeleteAllPointers();
    for (int32_t i = 0; i < store.HighWater && i < store.Capacity; i++) {
        const CScriptVariable<V>& entry = store.Entries[i];
        if (!entry.Used) {
            continue;
        }
        T* target = list.AddNew();
        copywchar(entry.Name, target->Name);
        target->Value = entry.Value;
    }
}

template <typename T, typename V>
static void GiveScriptGlobals(const CContainer<T>& list, CScriptVariableStack<V>& store)
{
    for (uint32_t i = 0; i < list.ElementNum(); i++) {
        store.SetVariableByName(list[i]->Name, list[i]->Value);
    }
}

// ---------------------------------------------------------------------------------
// SaveGameToFile

double LastGameSaveMs = 0.0;
std::vector<GameLoadBlockTime> LastGameSaveBlocks;

static double StepClockMs()
{
    LARGE_INTEGER counter, frequency;
    QueryPerformanceCounter(&counter);
    QueryPerformanceFrequency(&frequency);
    return (double)counter.QuadPart * 1000.0 / (double)frequency.QuadPart;
}

// The time since the last mark (*last) goes to the named step of the blocks (none without
// a name); true, so that a mark stands in a chain of reads or writes.
static bool MarkStep(std::vector<GameLoadBlockTime>& blocks, double* last, const wChar* name)
{
    const double now = StepClockMs();
    if (name) {
        blocks.push_back({ name, now - *last });
    }
    *last = now;
    return true;
}

// The save's steps in LastGameSaveBlocks.
static bool MarkSaveStep(const wChar* name)
{
    static double last = 0.0;
    return MarkStep(LastGameSaveBlocks, &last, name);
}

static bool WriteSave(SaveWriter& out, QDL2_GameGlobalClass* game)
{
    SavedGameValues& saved = game->Saved;
    out.Int(SaveFormatVersion);
    out.Text(game->StartSettings.LoadMapKey, SAVE_NAME_UNITS);
    const DayCycle& calendar = game->GameCalendar;   // all but the day length
    out.Float(calendar.DayTime);
    out.Int(calendar.WeekDay);
    out.Int(calendar.WeekOfMonth);
    out.Int(calendar.Month);
    out.Int(calendar.Year);
    out.Int(calendar.DaysSinceStart);
    out.Int(calendar.DayOfYear);
    out.Int(calendar.HistoryYear);

    int32_t dlcCount = 0;
    for (uint32_t i = 0; QEngine && i < QEngine->DlcList.ElementNum(); i++) {
        dlcCount += QEngine->DlcList[i]->Active ? 1 : 0;
    }
    out.Int(dlcCount);
    for (uint32_t i = 0; QEngine && i < QEngine->DlcList.ElementNum(); i++) {
        if (QEngine->DlcList[i]->Active) {
            out.Int(QEngine->DlcList[i]->ID);
        }
    }
    const int32_t modCount = QEngine && QEngine->ActiveModList ? QEngine->ActiveModCount : 0;
    out.Int(modCount);
    for (int32_t i = 0; i < modCount; i++) {
        out.Text(QEngine->ActiveModList[i].Name, SAVE_MOD_NAME_UNITS);
    }
    out.Float(game->CalendarTime);
    out.Bytes(game->StoredPanelPositions, sizeof(game->StoredPanelPositions));
    out.Bytes(game->StoredPanelPairs[0], 16);  // panels 28 and 3
    out.Bytes(game->StoredPanelPairs[2], 8);   // panel 27
    out.Bytes(game->StoredPanelVisible, 4);
    out.Text(saved.TownName, SAVE_NAME_UNITS);
    int32_t population[3];
    game->TownPopulation(population);
    out.Bytes(population, 12);

    out.Byte(saved.RiotActive);
    out.Int(saved.RiotDays);
    out.Int(saved.RiotWaitDuration);
    out.Int(saved.DaysSinceRiot);
    out.Int(saved.RiotClass);
    out.Int(saved.RiotNeed);
    out.Tag(L"Camera");
    out.Int(game->CameraMode);
    out.Float(saved.CameraZoom);
    out.Float(saved.CameraRotation);
    out.Float(saved.CameraFocus[0]);
    out.Float(saved.CameraFocus[1]);
    out.Int(game->StartSettings.Difficulty);
    out.Int(game->StartSettings.EventsLevel);
    out.Int(game->StartSettings.DemolishRefund);
    out.Int(game->StartSettings.DisastersLevel);
    out.Int(saved.MapPreset);
    out.Byte(saved.AutomaticJobs);
    out.Int(ActorIdCounter);
    out.Int(saved.TradingList);
    out.Int(*game->GameEvents.EventTimer);
    out.Int(game->GameEvents.EventCounter);

    // Building types whose template models are loaded, among rows with 0 in column 15.
    CContainer<SaveNamedText> loaded(150, 150);
    const int rows = GetBaseRowCount(TABLE_PRODUCTION_BUILDINGS);
    for (int row = 0; row < rows; row++) {
        if (QueryFieldInt(TABLE_PRODUCTION_BUILDINGS, row, 15) == 0 && ProductionBuildingTemplateLoaded(row)) {
            copywchar(QueryFieldString(TABLE_PRODUCTION_BUILDINGS, row, 1), loaded.AddNew()->Text);
        }
    }
    WriteNameList(out, loaded, SAVE_NAME_UNITS);
    WriteRecordList(out, saved.Requirements);
    out.Int(game->Player.TownHallLevel);   // the city's one hall level
    out.Float(saved.Influence);
    WriteIntList(out, game->Player.UnlockedSeeds);
    WriteIntList(out, game->Player.UnlockedSeedlings);
    WriteNameList(out, game->Player.UnlockedCattle, SAVE_NAME_UNITS);

    QE_FileIO* file = out.File;
    out.Ok = out.Ok && WriteQuestBlock(&game->Quests, game->NewGameMode, file);
    MarkSaveStep(L"header_quests");
    if (!out.Ok) {
        return false;
    }
    out.Ok = SaveBuildingsToSaveFileBin(&game->Player, &game->Buildings, file) && MarkSaveStep(L"buildings") &&
             SaveResourcesToSaveFileBin(&game->Player.Resources, file) && MarkSaveStep(L"resources") &&
             SaveTreesToSaveFileBin(&CityTrees, file) && MarkSaveStep(L"trees") &&
             WriteForestPlantsSaveBlock(&CityForestPlants, file) && MarkSaveStep(L"forest_plants") &&
             SaveStonesToSaveFileBin(&CityStones, file) && MarkSaveStep(L"stones") && SaveLairsToSaveFileBin(file) &&
             MarkSaveStep(L"lairs");
    WriteTerrainBlock(out);
    MarkSaveStep(L"terrain");
    WriteWildAnimalsBlock(out);
    MarkSaveStep(L"wild_animals");
    out.Ok = out.Ok && WriteHumanSaveBlock(game->Villagers.Humans, file);
    MarkSaveStep(L"villagers");
    WriteCarriageBlock(out);
    MarkSaveStep(L"carriages");
    out.Ok = out.Ok && SaveGameFarms(file) && MarkSaveStep(L"farms") &&
             WriteGlobalBonusBlock(&game->Player.GlobalBonuses, file) && SaveBridgesToSaveFileBin(&game->Bridges, file) &&
             game->Player.Weather.SaveWeatherToBinSaveFile(file) && MarkSaveStep(L"bonuses_bridges_weather");
    out.Ok = out.Ok && WriteAnnualLogBlock(file) && WriteHUDNotificationBlock(file) && WriteResearchBlock(&game->Research, file);
    out.Ok = out.Ok && WriteSocialPoliciesBlock(&game->SocialPolicies, game->Player.UnlockedPolicies, file) &&
             MarkSaveStep(L"logs_research_policies");
    out.Ok = out.Ok && SaveGameOrchards(file) && MarkSaveStep(L"orchards") && SaveGameAnimalPens(file) &&
             MarkSaveStep(L"pens") && GetFoliage()->SaveFoliageToSaveFileBin(file) && MarkSaveStep(L"foliage");
    out.Ok = out.Ok && SaveTutorialHintsToSaveFileBin(&saved.TutorialHints, file);
    out.Ok = out.Ok && game->NavMeshGraph.WriteSaveBlock(file) && MarkSaveStep(L"hints_graph");
    out.Ok = out.Ok && SaveTornadoToSaveFileBin(GetTornado(), file) && SaveCityPlazasToSaveFileBin(GetCityPlazas(), file) &&
             MarkSaveStep(L"tornado_plazas");

    out.Bytes(saved.ConsumptionSurcharges, 8);
    out.Byte(saved.FireActive);
    out.Float(saved.FireRadius);
    out.Float(saved.FireTimeLeft);
    out.Bytes(&saved.FirePosition, 12);
    ScriptGlobalVars& globals = GetScriptRegistry().GlobalVars;
    TakeScriptGlobals(saved.ScriptInts, globals.Int);
    TakeScriptGlobals(saved.ScriptFloats, globals.Float);
    TakeScriptGlobals(saved.ScriptBools, globals.Bool);
    TakeScriptGlobals(saved.ScriptFloat3s, globals.Float3);
    WriteScriptList(out, saved.ScriptInts, 4);
    WriteScriptList(out, saved.ScriptFloats, 4);
    WriteScriptList(out, saved.ScriptBools, 1);
    WriteScriptList(out, saved.ScriptFloat3s, 12);
    out.Tag(L"EndOfSave");
    MarkSaveStep(L"trailer");
    return out.Ok;
}

/*
================
QDL2_GameGlobalClass::SaveGameToFile

The save goes to a file beside the old one first; every write and the final size are
checked, and only a whole file replaces the previous save. A failure removes the new
file, leaves the old save as it was, is logged and answers false. The path must be a
file of the Saves folder.
================
*/
bool QDL2_GameGlobalClass::SaveGameToFile(const wChar* path)
{
    const double startMs = StepClockMs();
    LastGameSaveBlocks.clear();
    MarkSaveStep(nullptr);
    if (!IsSaveFolderPath(path) || wcslen(path) > 255) {
        LogMessage(L"Error! SaveGameToFile refuses the path <%s>", path ? path : L"");
        return false;
    }
    if (!IsDirectory(L"Saves")) {
        CreateDirectoryPath(L"Saves\\");
    }
    wChar temporary[SAVE_PATH_UNITS + 8];
    FormatString(temporary, L"%s.new", path);

    FileLookupScope exactPath(false, false);
    QE_FileIO file;
    if (file.OpenFile(temporary, L"wb") != 0) {
        return false;
    }
    MarkSaveStep(L"open");
    SaveWriter out(&file);
    bool ok = WriteSave(out, this);
    const int64_t expected = file.Tell();
    file.CloseFile();
    MarkSaveStep(L"close");
    const int64_t written = FileSizeOnDisk(temporary);
    if (ok && written != expected) {
        LogMessage(L"Error! SaveGameToFile <%s> holds %d of %d bytes", path, (int)written, (int)expected);
        ok = false;
    }
    MarkSaveStep(L"size_check");
    if (ok && !ReplaceFileWithWritten(temporary, path)) {
        ok = false;
    }
    MarkSaveStep(L"replace");
    LastGameSaveMs = StepClockMs() - startMs;
    if (!ok) {
        if (out.Ok) {
            LogMessage(L"Error! SaveGameToFile <%s> was not saved", path);
        } else {
            LogMessage(L"Error! SaveGameToFile <%s> write failed after %d bytes; the previous save is kept", path,
                       (int)expected);
        }
        DeleteFileW(temporary);
    }
    return ok;
}

// ---------------------------------------------------------------------------------
// LoadGameFromFile

static bool ReadHeaderAndSettings(SaveReader& in, QDL2_GameGlobalClass* game, int32_t version)
{
    SavedGameValues& saved = game->Saved;
    GameStartSettings& start = game->StartSettings;   // the save's settings replace the request's
    in.Text(start.LoadMapKey, SAVE_NAME_UNITS);
    DayCycle& calendar = game->GameCalendar;         // the day length stays the game's
    in.Float(&calendar.DayTime);
    in.Int(&calendar.WeekDay);
    in.Int(&calendar.WeekOfMonth);
    in.Int(&calendar.Month);
    in.Int(&calendar.Year);
    in.Int(&calendar.DaysSinceStart);
    in.Int(&calendar.DayOfYear);
    in.Int(&calendar.HistoryYear);
    if (in.Ok && !IsCalendarValid(&calendar)) {
        // The month and the week day index the histories and the seasons' tables.
        LogMessage(L"Error! LoadGameFromFile calendar: day %0.2f week day %d month %d year %d day of year %d",
                   calendar.DayTime, calendar.WeekDay, calendar.Month, calendar.Year, calendar.DayOfYear);
        in.Ok = false;
    }
    if (version >= 84) {
        int32_t count = 0;
        in.Count(&count, 4, L"LoadGameFromFile DLC list");
        for (int32_t i = 0; i < count && in.Ok; i++) {
            int32_t id = 0;
            if (in.Int(&id)) {
                LogMessage(L"DLCInSave <%d>", id);
            }
        }
    }
    if (version >= 93) {
        int32_t count = 0;
        in.Count(&count, SAVE_MOD_NAME_UNITS * 2, L"LoadGameFromFile mod list");
        for (int32_t i = 0; i < count && in.Ok; i++) {
            wChar name[SAVE_MOD_NAME_UNITS];
            if (in.Text(name, SAVE_MOD_NAME_UNITS)) {
                LogMessage(L"ModInSave <%s>", name);
            }
        }
    }
    if (version >= 46) {
        in.Float(&game->CalendarTime);
    }
    if (version >= 76) {
        in.Bytes(game->StoredPanelPositions, sizeof(game->StoredPanelPositions));
        in.Bytes(game->StoredPanelPairs[0], 16);
    }
    if (version >= 91) {
        in.Bytes(game->StoredPanelPairs[2], 8);
    }
    if (version >= 77) {
        in.Bytes(game->StoredPanelVisible, 4);
    }
    if (version >= 31) {
        int32_t population[3];
        in.Text(saved.TownName, SAVE_NAME_UNITS);
        in.Bytes(population, 12);              // recounted by the game
    }
    if (version >= 65) {
        in.Byte(&saved.RiotActive);
        in.Int(&saved.RiotDays);
        in.Int(&saved.RiotWaitDuration);
        in.Int(&saved.DaysSinceRiot);
        in.Int(&saved.RiotClass);
        in.Int(&saved.RiotNeed);
    }
    wChar tag[SAVE_TAG_UNITS + 1];
    in.Tag(tag, SAVE_TAG_UNITS);
    in.Int(&game->CameraMode);
    in.Float(&saved.CameraZoom);
    in.Float(&saved.CameraRotation);
    in.Float(&saved.CameraFocus[0]);
    in.Float(&saved.CameraFocus[1]);
    if (version >= 59) {
        in.Int(&start.Difficulty);
    }
    if (version >= 72) {
        in.Int(&start.EventsLevel);
    }
    if (version >= 73) {
        in.Int(&start.DemolishRefund);
    }
    if (version >= 80) {
        in.Int(&start.DisastersLevel);
    }
    if (version >= 83) {
        in.Int(&saved.MapPreset);
    }
    if (version >= 147) {
        in.Byte(&saved.AutomaticJobs);
    }
    // A creative game always assigns jobs itself: the save's own game mode (its "Quest"
    // block, read after the header) decides, never the mode of the game before the load.
    int32_t nextActorId = 0;
    if (in.Int(&nextActorId)) {
        ActorIdCounter = nextActorId;
    }
    saved.TradingList = 1;
    if (version >= 34) {
        in.Int(&saved.TradingList);
    }
    if (in.Ok) {
        LoadTradingList(&TradingList, saved.TradingList);
    }
    if (version >= 37) {
        in.Int(game->GameEvents.EventTimer);
        in.Int(&game->GameEvents.EventCounter);
    }
    return in.Ok;
}

static bool ReadUnlockedContent(SaveReader& in, QDL2_GameGlobalClass* game, int32_t version)
{
    SavedGameValues& saved = game->Saved;
    if (version >= 52) {
        int32_t count = 0;
        if (!in.Count(&count, SAVE_NAME_UNITS * 2, L"LoadGameFromFile building templates")) {
            return false;
        }
        for (int32_t i = 0; i < count; i++) {
            wChar name[SAVE_NAME_UNITS];
            if (!in.Text(name, SAVE_NAME_UNITS)) {
                return false;
            }
            const int row = GetFieldIdByColumn(TABLE_PRODUCTION_BUILDINGS, 1, name);
            if (row < 0) {
                LogMessage(L"Error! GetFieldId(Wrong Base Link):<%s> %d (%s)\n", name, TABLE_PRODUCTION_BUILDINGS,
                           L"LoadGameFromFile");
            } else if (!ProductionBuildingTemplateLoaded(row)) {
                LoadModelForProductionBuildingTemplate(GameGlobal.ProductionBuildingTemplates.TemplateAt(row));
            }
        }
    } else {
        const int rows = GetBaseRowCount(TABLE_PRODUCTION_BUILDINGS);
        for (int row = 0; row < rows; row++) {
            if (QueryFieldInt(TABLE_PRODUCTION_BUILDINGS, row, 15) == 0 && !ProductionBuildingTemplateLoaded(row)) {
                LoadModelForProductionBuildingTemplate(GameGlobal.ProductionBuildingTemplates.TemplateAt(row));
            }
        }
    }

    int32_t count = 0;
    if (!in.Count(&count, sizeof(SaveRequirement), L"LoadGameFromFile requirements")) {
        return false;
    }
    bool sugarcane = false;
    for (int32_t i = 0; i < count; i++) {
        SaveRequirement record;
        if (!in.Bytes(&record, sizeof(record))) {
            return false;
        }
        record.Name[SAVE_NAME_UNITS - 1] = 0;
        // The game's list holds the table's keys; a saved key the table no longer has is
        // kept with its state, so that saving again loses nothing.
        bool known = false;
        for (uint32_t j = 0; j < saved.Requirements.ElementNum(); j++) {
            if (wcscmp(saved.Requirements[j]->Name, record.Name) == 0) {
                saved.Requirements[j]->Enabled = record.Enabled;
                known = true;
            }
        }
        if (!known && record.Name[0]) {
            SaveRequirement* kept = saved.Requirements.AddNew();
            *kept = record;
        }
        if (record.Enabled && wcscmp(record.Name, L"REQ_SUGARCANE_PLANTING") == 0) {
            sugarcane = true;
        }
    }
    if (version >= 3) {
        in.Int(&game->Player.TownHallLevel);
    }
    if (version >= 4) {
        in.Float(&saved.Influence);
    }
    if (version >= 5) {
        if (!in.Count(&count, 4, L"LoadGameFromFile crops")) {
            return false;
        }
        CContainer<int32_t>& crops = game->Player.UnlockedSeeds;
        bool had20 = false;
        for (int32_t i = 0; i < count; i++) {
            int32_t crop = 0;
            if (!in.Int(&crop)) {
                return false;
            }
            if (version < 133 && (crop == 75 || crop == 79)) {
                crop = 82;
            }
            had20 = had20 || crop == 20;
            if (version == 136 && crop == 19 && ContainsValue(crops, crop)) {
                continue;
            }
            AppendValue(crops, crop);
        }
        if (had20) {
            for (int32_t extra : { 79, 19 }) {
                if (!ContainsValue(crops, extra)) {
                    AppendValue(crops, extra);
                }
            }
        }
        if (sugarcane) {
            const int32_t id = GetFieldIdByColumn(TABLE_CROPS, 1, L"Sugarcane");
            if (id >= 0 && !ContainsValue(crops, id)) {
                AppendValue(crops, id);
            }
        }
    }
    if (version >= 18) {
        if (!in.Count(&count, 4, L"LoadGameFromFile fruits")) {
            return false;
        }
        for (int32_t i = 0; i < count; i++) {
            int32_t fruit = 0;
            if (!in.Int(&fruit)) {
                return false;
            }
            AppendValue(game->Player.UnlockedSeedlings, fruit == 77 ? 81 : fruit);
        }
    }
    if (version >= 22 && !ReadNameList(in, game->Player.UnlockedCattle, SAVE_NAME_UNITS, L"LoadGameFromFile animals")) {
        return false;
    }
    return in.Ok;
}

double LastGameLoadMs = 0.0;
std::vector<GameLoadBlockTime> LastGameLoadBlocks;

// The load's blocks in LastGameLoadBlocks.
static bool MarkLoadStep(const wChar* name)
{
    static double last = 0.0;
    return MarkStep(LastGameLoadBlocks, &last, name);
}

static bool ReadBlocks(SaveReader& in, QDL2_GameGlobalClass* game, int32_t version)
{
    SavedGameValues& saved = game->Saved;
    QE_FileIO* file = in.File;
    game->NewGameMode = 0;
    if (version >= QUEST_SAVE_VERSION && (!in.Ok || !LoadQuestManager(&game->Quests, &game->NewGameMode, file, version))) {
        return false;
    }
    if (game->NewGameMode == GAME_MODE_NO_STATISTICS) {
        saved.AutomaticJobs = 1;
    }
    MarkLoadStep(L"header");
    if (!LoadBuildingsFromSaveFileBin(&game->Player, &game->Buildings, file, version) || !MarkLoadStep(L"buildings") ||
        !LoadResourcesFromSaveFileBin(&game->Player.Resources, file, version) || !MarkLoadStep(L"resources") ||
        !LoadTreeFromSaveFileBin(&CityTrees, file, version) || !MarkLoadStep(L"trees") ||
        !LoadForestPlantsFromSaveFileBin(&CityForestPlants, file) || !MarkLoadStep(L"forest_plants") ||
        !LoadStonesFromSaveFileBin(&CityStones, file, version) || !MarkLoadStep(L"stones") ||
        !LoadLairsFromSaveFileBin(file) || !MarkLoadStep(L"lairs") || !LoadTerrainDataFromSaveFileBin(in) ||
        !MarkLoadStep(L"terrain") || !LoadWildAnimalsFromSaveFileBin(in, version) || !MarkLoadStep(L"wild_animals") ||
        !LoadHumansFromSaveFileBin(&game->Villagers.Humans, file, version) || !MarkLoadStep(L"villagers")) {
        return false;
    }
    if (version >= 139 && !LoadCarriageFromSaveFileBin(in)) {
        return false;
    }
    MarkLoadStep(L"carriages");
    if ((version >= 5 && !LoadGameFarms(file, version)) || !MarkLoadStep(L"farms") || (version >= 13 && !LoadGlobalBonusManagerFromSaveFileBin(&game->Player.GlobalBonuses, file, version)) ||
        (version >= 6 && !LoadBridgesFromSaveFileBin(&game->Bridges, game->BridgeTemplates, file, version)) ||
        !game->Player.Weather.LoadWeatherFromBinSaveFile(file, version) || !MarkLoadStep(L"bonuses_bridges_weather")) {
        return false;
    }
    if (version >= 54 && (!LoadBinLogsList(file) || !LoadBinHUDNotificationList(file))) {
        return false;
    }
    if (version >= 2 && version != 7 && !LoadResearchTreeFromSaveFileBin(&game->Research, file, version)) {
        return false;
    }
    if (version >= SOCIAL_POLICY_SAVE_VERSION &&
        !LoadSocialPoliciesFromSaveFileBin(&game->SocialPolicies, &game->Player.UnlockedPolicies, file, version)) {
        return false;
    }
    MarkLoadStep(L"logs_research_policies");
    if (version >= 19 && !LoadGameOrchards(file, version)) {
        return false;
    }
    CleanCarriageAfterLoadFarm();
    MarkLoadStep(L"orchards");
    if (version >= 23 && !LoadGameAnimalPens(file, version)) {
        return false;
    }
    MarkLoadStep(L"pens");
    if (version >= 8 && !GetFoliage()->LoadFoliageFromSaveFileBin(file)) {
        return false;
    }
    MarkLoadStep(L"foliage_block");
    if (version >= TUTORIAL_HINTS_SAVE_VERSION && !LoadTutorialHintsFromSaveFileBin(&saved.TutorialHints, file, version)) {
        return false;
    }
    if ((version >= 48 && !LoadNavMeshFromSaveFileBin(&game->NavMeshGraph, file, version)) ||
        !LoadTornadoFromSaveFileBin(GetTornado(), file, version)) {
        return false;
    }
    MarkLoadStep(L"hints_graph_tornado");
    InitCityPlazas();
    return LoadCityPlazasFromSaveFileBin(GetCityPlazas(), file, version) && MarkLoadStep(L"plazas");
}

static bool ReadTrailer(SaveReader& in, QDL2_GameGlobalClass* game, int32_t version)
{
    SavedGameValues& saved = game->Saved;
    if (version >= 97) {
        in.Bytes(saved.ConsumptionSurcharges, 8);
    }
    if (version >= 81) {
        in.Byte(&saved.FireActive);
        in.Float(&saved.FireRadius);
        in.Float(&saved.FireTimeLeft);
        in.Bytes(&saved.FirePosition, 12);
        if (in.Ok && saved.FireActive) {
            static int32_t fireRow = -2;
            if (fireRow == -2) {
                fireRow = GetFieldIdByColumn(TABLE_NOTIFICATIONS, 1, L"fire");
            }
            if (fireRow >= 0) {
                AddHUDNotification(fireRow, 0, 0);   // the fire still burns: its notice shows again
            }
        }
        if (!in.Ok || !ReadScriptList(in, saved.ScriptInts, 4) || !ReadScriptList(in, saved.ScriptFloats, 4) ||
            !ReadScriptList(in, saved.ScriptBools, 1) || !ReadScriptList(in, saved.ScriptFloat3s, 12)) {
            return false;
        }
        ScriptGlobalVars& globals = GetScriptRegistry().GlobalVars;
        GiveScriptGlobals(saved.ScriptInts, globals.Int);
        GiveScriptGlobals(saved.ScriptFloats, globals.Float);
        GiveScriptGlobals(saved.ScriptBools, globals.Bool);
        GiveScriptGlobals(saved.ScriptFloat3s, globals.Float3);
    }
    wChar tag[SAVE_LONG_TAG_UNITS + 1];
    if (!in.Tag(tag, SAVE_LONG_TAG_UNITS)) {
        return false;
    }
    LogMessage(L"LoadGameFromFile <%s>", tag);
    return true;
}

// The world objects a loaded villager names by id.
static QEActor* FindHumanLink(int32_t group, int32_t id)
{
    QDL2_GameGlobalClass& g = GameGlobal;
    auto inList = [id](auto& list) -> QEActor* {
        for (uint32_t i = 0; i < list.ElementNum(); i++) {
            if (list[i]->ActorId == id) {
                return list[i];
            }
        }
        return nullptr;
    };
    QEActor* found = nullptr;
    switch (group) {
    case HUMAN_LINK_BUILDING:
        return inList(g.Buildings);
    case HUMAN_LINK_FIELD_WORK:
        found = inList(g.AnimalPens);
        found = found ? found : inList(g.Orchards);
        return found ? found : inList(g.FarmFields);
    case HUMAN_LINK_NATURE_OR_PILE:
        found = inList(g.Trees);
        found = found ? found : inList(g.Stones);
        found = found ? found : inList(g.ForestPlants);
        return found ? found : inList(g.ResourcePiles);
    case HUMAN_LINK_PILE:
        return inList(g.ResourcePiles);
    default:
        return nullptr;
    }
}

// The home a loaded villager was given back knows that someone read from the save lives there.
static void MarkLoadedInhabitant(QEActor* house)
{
    if (house && house->Kind == KIND_PRODUCTION_BUILDING) {
        static_cast<CMVOrvaneProductionBuilding*>(house)->HasLoadedInhabitant = 1;
    }
}

void ResetHumanPointersAfterLoad(int32_t version)
{
    HumanLoadLookup lookup;
    lookup.Version = version;
    lookup.Find = FindHumanLink;
    lookup.MarkLoadedInhabitant = MarkLoadedInhabitant;
    FixHumansAfterLoad(&GameGlobal.Villagers.Humans, lookup);
}

// Files without a navigation block: the graph is rebuilt around every production building.
static void QueueNavigationAroundBuildings(QDL2_GameGlobalClass* game)
{
    ::NavMeshGraph& graph = game->NavMeshGraph;
    for (uint32_t i = 0; i < game->Buildings.ElementNum(); i++) {
        const CMVOrvaneProductionBuilding* building = game->Buildings[i];
        const float x = building->Position.x;
        const float z = building->Position.z;
        const float w = (float)building->FootprintX;
        const float d = (float)building->FootprintZ;
        const int32_t corners[4][2] = {
            { (int32_t)(x - w / 2) - 1, (int32_t)(z - d / 2) - 1 },
            { (int32_t)(x + w / 2), (int32_t)(z - d / 2) - 1 },
            { (int32_t)(x + w / 2), (int32_t)(z + d / 2) },
            { (int32_t)(x - w / 2) - 1, (int32_t)(z + d / 2) },
        };
        for (const auto& corner : corners) {
            graph.QueueNavPoint(corner[0], corner[1], 1.0f);
        }
        graph.QueueAreaUpdate(building->Position, building->FootprintX, building->FootprintZ, 0, 1, 1);
    }
}

/*
================
EmptyLoadedLists

What a load appends to starts empty, whatever an earlier load (a failed one too) left:
the saved records, the wild animals and the navigation work the load queues. The quests
and requirements are matched by position and name, so only their states go back.
================
*/
// The lairs a load made, out of their chunks' lists and deleted with their animals.
static void EmptyLoadedLairs(QDL2_GameGlobalClass* game)
{
    ReleaseLairs();                            // out of their chunks and the visibility lists
    game->Player.SelectedLair = nullptr;
    game->Lairs.DeleteAllPointers();
}

static void EmptyLoadedLists(QDL2_GameGlobalClass* game)
{
    SavedGameValues& s = game->Saved;
    game->Player.UnlockedSeeds.DeleteAllPointers();
    game->Player.UnlockedSeedlings.DeleteAllPointers();
    game->Player.UnlockedCattle.DeleteAllPointers();
    s.TutorialHints.States.DeleteAllPointers();
    // The decrees of a half-read save go with it: the start-up offers come back.
    ResetOfferedLevels(&game->SocialPolicies);
    ResetResearchManager(&game->Research);
    ClearAdoptedPolicies(&game->SocialPolicies);
    game->Player.UnlockedPolicies.DeleteAllPointers();
    ReleaseAnnualLog();
    ReleaseHUDNotificationList();
    s.ScriptInts.DeleteAllPointers();
    s.ScriptFloats.DeleteAllPointers();
    s.ScriptBools.DeleteAllPointers();
    s.ScriptFloat3s.DeleteAllPointers();
    for (uint32_t i = 0; i < game->Quests.Quests.ElementNum(); i++) {
        game->Quests.Quests[i]->State = QUEST_WAITING;
    }
    for (uint32_t i = 0; i < s.Requirements.ElementNum(); i++) {
        s.Requirements[i]->Enabled = 0;
    }
    ReleaseCarriages();                        // the fields that claimed them go with the game's release
    ClearPathRequestQueue(&game->WildAnimalPathQueue);
    EmptyLoadedLairs(game);
    game->WildAnimals.Release();
    game->NavMeshGraph.Release();
}

/*
================
QDL2_GameGlobalClass::ResetSavedValuesForNextGame

Between two games every saved value goes back to a fresh game's, except what the
new-game panels chose for the coming town before its load started: the town's name and
banner, the start month and the automatic worker switch.
================
*/
void QDL2_GameGlobalClass::ResetSavedValuesForNextGame()
{
    SavedGameValues& s = Saved;
    GameCalendar.DayTime = 0.0f;               // the start month and year stay
    GameCalendar.WeekDay = 0;
    GameCalendar.WeekOfMonth = 0;
    GameCalendar.DaysSinceStart = 0;
    for (int32_t& count : s.Population) {
        count = 0;
    }
    s.RiotActive = 0;
    s.RiotDays = 0;
    s.RiotWaitDuration = 0;
    s.DaysSinceRiot = 0;
    s.RiotClass = 0;
    s.RiotNeed = 0;
    s.CameraZoom = 0.0f;
    s.CameraRotation = 0.0f;
    s.CameraFocus[0] = s.CameraFocus[1] = 0.0f;
    s.TradingList = 1;
    GameEvents.EventCounter = 0;               // the event timer runs on from game to game
    Player.TownHallLevel = 0;
    s.Influence = 0.0f;
    Quests.CampaignStarted = 0;
    s.TutorialHints.CurrentHint = -1;
    s.TutorialHints.NextHintDelay = s.TutorialHints.ElapsedTime = s.TutorialHints.ClosingTimer = 0.0f;
    s.TutorialHints.Hint6Value = 0;
    s.ConsumptionSurcharges[0] = s.ConsumptionSurcharges[1] = 0.0f;
    s.FireActive = 0;
    s.FireRadius = 0.0f;
    s.FireTimeLeft = 0.0f;
    s.FirePosition = qeFloat3();
    EmptyLoadedLists(this);
}

// The tile words a load changes (every footprint, plaza cell and field, one by one) go to
// the GPU once per changed chunk when the load is through or refused.
struct TileUploadBatch {
    CMorvane_Terrain* Terrain;
    TileUploadBatch() : Terrain(GetTerrain())
    {
        if (Terrain) {
            Terrain->HoldTileFlagUploads();
        }
    }
    ~TileUploadBatch() { Release(); }
    TileUploadBatch(const TileUploadBatch&) = delete;
    TileUploadBatch& operator=(const TileUploadBatch&) = delete;
    void Release()
    {
        if (Terrain) {
            Terrain->ReleaseTileFlagUploads();
            Terrain = nullptr;
        }
    }
};

/*
================
QDL2_GameGlobalClass::LoadGameFromFile

Reads a save of the Saves folder (never a mod, DLC or package copy) into the game that
the loading sequence has just built from its level. Every count is checked against the
bytes left; a file that is cut short or damaged is reported and answers false, and the
loading sequence goes back to the front end instead of running an empty city.
================
*/
bool QDL2_GameGlobalClass::LoadGameFromFile(const wChar* path)
{
    const double startMs = StepClockMs();
    LastGameLoadBlocks.clear();
    MarkLoadStep(nullptr);
    if (!IsSaveFolderPath(path)) {
        LogMessage(L"Error! LoadGameFromFile refuses the path <%s>", path ? path : L"");
        return false;
    }
    FileLookupScope diskOnly(false, false);
    QE_FileIO file;
    if (file.OpenFile(path, L"rb") != 0) {
        return false;
    }
    TileUploadBatch tileUploads;
    SaveReader in(&file);
    int32_t version = 0;
    if (!in.Int(&version) || version <= 0 || version > SaveFormatVersion) {
        LogMessage(L"Error! LoadGameFromFile <%s> version %d", path, version);
        return false;
    }
    LoadedSaveVersion = version;
    LogMessage(L"SaveVersion <%d>", version);
    EmptyLoadedLists(this);

    const int32_t actorIds = ActorIdCounter;
    bool ok = ReadHeaderAndSettings(in, this, version) && ReadUnlockedContent(in, this, version);
    const int32_t savedActorIds = ActorIdCounter;
    ok = ok && ReadBlocks(in, this, version) && ReadTrailer(in, this, version);
    file.CloseFile();
    // The level of this load gave its objects ids before the file was read. The counter
    // goes on above the saved value and above those ids, so that no later object takes the
    // id of one of them: in a program that already ran a game they lie well above the saved
    // value, and even a fresh program's level load can give out a few more ids than the
    // saved town's program had when it saved.
    const int32_t afterLoad = ActorIdCounter.load();
    ActorIdCounter = ok ? (savedActorIds > actorIds ? savedActorIds : actorIds) : (actorIds > afterLoad ? actorIds : afterLoad);
    if (!ok) {
        LogMessage(L"Error! LoadGameFromFile <%s> is damaged or cut short", path);
        // A refused file leaves no half game: the lists its blocks filled are emptied
        // again, the weather timeline it began among them.
        EmptyLoadedLists(this);
        Player.Weather.Timeline.DeleteAllPointers();
        return false;
    }
    LogMessage(L"GameDificultyId: %d", StartSettings.Difficulty);
    LogMessage(L"GameEventsFrequencyId: %d", StartSettings.EventsLevel);
    LogMessage(L"GameDemolishRefundId: %d", StartSettings.DemolishRefund);
    LogMessage(L"GameDisasters: %d", StartSettings.DisastersLevel);

    MarkLoadStep(L"trailer");
    CityLairs.SaveVersion = version;
    ResolveLairsAfterLoad();
    // The graph drops its points without links here: the villagers' path points are
    // resolved against what is left, so none keeps a point the graph has freed.
    if (version >= 48) {
        NavMeshGraph.FixAfterLoad(version);
    }
    MarkLoadStep(L"fix_lairs_graph");
    ResetHumanPointersAfterLoad(version);
    MarkLoadStep(L"fix_villagers");
    ResetBuildingPointersAfterLoad(&Buildings);
    MarkLoadStep(L"fix_buildings");
    ResetTreePointersAfterLoad(&CityTrees, &GameGlobal.Villagers.Humans, FindTreeDestinationById);
    ResetStonePointersAfterLoad(&CityStones, &GameGlobal.Villagers.Humans, FindTreeDestinationById);
    ResolveForestPlantReservations(&CityForestPlants, &GameGlobal.Villagers.Humans);
    MarkLoadStep(L"fix_nature");
    AddNewResourceInWorld(&Player.Resources);
    GetFoliage()->BuildFoliageInstances();
    MarkLoadStep(L"foliage");
    if (version >= 5) {
        ResetGameFarmsAfterLoad(version);
    }
    if (version >= 19) {
        ResolveGameOrchardsAfterLoad(version);
    }
    if (version >= 23) {
        ResetGameAnimalPensAfterLoad();
    }
    for (uint32_t i = 0; i < Buildings.ElementNum(); i++) {
        SetupBuildingFromTemplate(Buildings[i]);
    }
    if (version < 48) {
        QueueNavigationAroundBuildings(this);
    }
    RecountMarkedForClearing(&CityTrees, &CityStones);
    if (Saved.RiotActive) {
        RunOneShotScript(L"Data\\Scripts\\CutScenes\\Rioting_Small_Start.sal");
    }
    MarkLoadStep(L"fix_fields_and_buildings");
    Player.SwitchFamilyHouses();
    ResolveBridgeNavPointConnections(&Bridges, version);
    MarkLoadStep(L"fix_houses_bridges");
    tileUploads.Release();
    MarkLoadStep(L"tile_uploads");
    LastGameLoadMs = StepClockMs() - startMs;
    LogMessage(L"LoadGameFromFile <%s> read and resolved in %.1f ms", path, LastGameLoadMs);
    wChar split[1024];
    int used = FormatString(split, 1024, L"LoadGameFromFile split:");
    for (const GameLoadBlockTime& step : LastGameLoadBlocks) {
        if (used > 0 && used < 1000) {
            used += FormatString(split + used, 1024 - used, L" %s %.1f", step.Name, step.Ms);
        }
    }
    LogMessage(L"%s", split);
    return true;
}

bool ReadSaveMapKey(const wChar* path, wChar* mapKey, int units)
{
    if (!IsSaveFolderPath(path) || units < SAVE_NAME_UNITS) {
        LogMessage(L"Error! ReadSaveMapKey refuses the path <%s>", path ? path : L"");
        return false;
    }
    FileLookupScope diskOnly(false, false);
    QE_FileIO file;
    if (file.OpenFile(path, L"rb") != 0) {
        LogMessage(L"Error! ReadSaveMapKey <%s> not opened", path);
        return false;
    }
    // Into a field of its own: a refused header leaves the caller's key as it was.
    SaveReader in(&file);
    int32_t version = 0;
    wChar key[SAVE_NAME_UNITS];
    const bool read = in.Int(&version) && in.Bytes(key, (int64_t)SAVE_NAME_UNITS * 2);
    file.CloseFile();
    const bool ended = read && wmemchr(key, 0, SAVE_NAME_UNITS) != nullptr;
    if (!read || version <= 0 || version > SaveFormatVersion || !ended || key[0] == 0) {
        LogMessage(L"Error! ReadSaveMapKey <%s> header %s (version %d)", path,
                   !read                                            ? L"cut short"
                   : version <= 0 || version > SaveFormatVersion ? L"of no known version"
                   : !ended                                         ? L"with a map key that fills its field"
                                                                    : L"without a map key",
                   version);
        return false;
    }
    copywchar(key, units, mapKey);
    return true;
}

bool LoadSavedGame(const wChar* path)
{
    if (!GameGlobal.LoadGameFromFile(path)) {
        FailSavedGameLoad(path, LOAD_FAILED_SAVE_UNREADABLE, path);
        return false;
    }
    ApplySavedPanelState(GameGlobal.LoadedSaveVersion);
    return true;
}

void FailSavedGameLoad(const wChar* path, const wChar* reasonKey, const wChar* name)
{
    LogMessage(L"Error! LoadSavedGame <%s> failed; back to the front end", path ? path : L"");
    // The name may lie in the game's own buffers, which the release below empties.
    wChar named[START_PATH_UNITS];
    FormatString(named, START_PATH_UNITS, L"%s", name ? name : L"");
    // The levels and objects the load made go before the front end returns, so that the
    // next load starts from an empty world.
    ReleaseGameObjects();
    GameGlobal.GameFlowState = EGPS_MAINMENU;
    GameGlobal.GameState = GS_ENTERFRONTEND;
    OpenMainMenu(true);                   // the front-end panels were left for the load
    ShowLoadFailedNotice(reasonKey, named); // over the menu, which the player is back at
}


// ---------------------------------------------------------------------------------
// HUD panels carried by the header: positions of panels 13 to 26, 28, 3 and 27, and
// the open states of panels 13, 14, 16 and 3.

static CGuiPanel* StoredPanel(int slot)        // 0..13 panels 13..26, 14 panel 28, 15 panel 3, 16 panel 27
{
    static const int32_t extra[3] = { 28, 3, 27 };
    return GetPanelById(slot < STORED_PANEL_POSITIONS ? 13 + slot : extra[slot - STORED_PANEL_POSITIONS]);
}

static float* StoredPosition(QDL2_GameGlobalClass& game, int slot)
{
    return slot < STORED_PANEL_POSITIONS ? game.StoredPanelPositions[slot]
                                         : game.StoredPanelPairs[slot - STORED_PANEL_POSITIONS];
}

static const int32_t VisiblePanels[4] = { 13, 14, 16, 3 };

void CaptureSavedPanelState()
{
    QDL2_GameGlobalClass& game = GameGlobal;
    for (int slot = 0; slot < STORED_PANEL_POSITIONS + 3; slot++) {
        const CGuiPanel* panel = StoredPanel(slot);
        if (panel) {
            StoredPosition(game, slot)[0] = panel->Position.x;
            StoredPosition(game, slot)[1] = panel->Position.y;
        }
    }
    for (int i = 0; i < 4; i++) {
        if (GetPanelById(VisiblePanels[i])) {
            game.StoredPanelVisible[i] = IsPanelVisible(VisiblePanels[i]) ? 1 : 0;
        }
    }
}

qeFloat2 ClampStoredPanelPosition(const qeFloat2& stored, const qeFloat2& size, const qeFloat2& screen)
{
    qeFloat2 position = stored;
    if (position.x + size.x > screen.x) {
        position.x = screen.x - size.x - STORED_PANEL_SCREEN_MARGIN;
    }
    if (position.y + size.y > screen.y) {
        position.y = screen.y - size.y - STORED_PANEL_SCREEN_MARGIN;
    }
    if (position.y < 0.0f) {
        position.y = 0.0f;
    }
    return position;
}

void ApplySavedPanelState(int32_t version)
{
    QDL2_GameGlobalClass& game = GameGlobal;
    if (version >= 77) {
        for (int i = 0; i < 4; i++) {
            if (GetPanelById(VisiblePanels[i])) {
                if (game.StoredPanelVisible[i]) {
                    ShowPanel(VisiblePanels[i]);
                } else {
                    HidePanel(VisiblePanels[i]);
                }
            }
        }
    }
    if (version < 76) {
        return;
    }
    const qeFloat2 screen = GetGuiScreenSize();
    for (int slot = 0; slot < STORED_PANEL_POSITIONS + 3; slot++) {
        CGuiPanel* panel = StoredPanel(slot);
        if (!panel || (slot == STORED_PANEL_POSITIONS + 2 && version < 91)) {
            continue;
        }
        const float* saved = StoredPosition(game, slot);
        panel->Position = ClampStoredPanelPosition(qeFloat2(saved[0], saved[1]), panel->Size, screen);
        panel->UpdateControlPositions(panel->Position);
    }
}

// ---------------------------------------------------------------------------------
// Save requests and the picture

void RequestSave(const wChar* name)
{
    copywchar(name, GameGlobal.SaveName);
    GameGlobal.SaveRequest = 1;
    GameGlobal.SavePictureFlag = 1;
}

void RequestQuickSave()
{
    RequestSave(L"QuickSave");
    ShowSavingWarning();
}

void RequestScriptAutosave()
{
    if (!GameGlobal.AutosaveAllowed) {
        LogMessage(L"Autosave rejected!");
        return;
    }
    RequestSave(L"Autosave");
}

void RequestLevelJumpAutosave()
{
    if (!GameGlobal.AutosaveAllowed) {
        LogMessage(L"Save AutosaveOnJump rejected!");
        return;
    }
    RequestSave(L"AutosaveOnJump");
}

// The monthly autosave keeps the previous one as "Autosave1" first.
void RequestMonthlyAutosave()
{
    CopyDataFile(L"Saves\\Autosave.zrs", L"Saves\\Autosave1.zrs");
    CopyDataFile(L"Saves\\Autosave.bmp", L"Saves\\Autosave1.bmp");
    RequestSave(L"Autosave");
}

void CaptureSavedCamera()
{
    if (!QEngine) {
        return;
    }
    const CCamera& camera = QEngine->Camera;
    SavedGameValues& saved = GameGlobal.Saved;
    saved.CameraZoom = camera.Zoom;
    saved.CameraRotation = camera.Yaw;
    saved.CameraFocus[0] = GetCameraTargetX(&camera);
    saved.CameraFocus[1] = GetCameraTargetZ(&camera);
}

void ApplySavedCamera()
{
    const SavedGameValues& saved = GameGlobal.Saved;
    if (!QEngine || saved.CameraZoom <= 0.0f) {
        return;                                // a file without a camera keeps the start view
    }
    CCamera& camera = QEngine->Camera;
    SetCameraTarget(&camera, saved.CameraFocus[0], saved.CameraFocus[1]);
    camera.Zoom = saved.CameraZoom;
    camera.ZoomGoal = saved.CameraZoom;
    camera.Yaw = saved.CameraRotation;
}

void PerformSaveRequest()
{
    QDL2_GameGlobalClass& game = GameGlobal;
    if (!game.SaveRequest) {
        return;
    }
    CaptureSavedPanelState();
    CaptureSavedCamera();
    wChar name[SAVE_PATH_UNITS];
    wChar path[SAVE_PATH_UNITS + 8];
    if (!SanitiseSaveName(game.SaveName, name, SAVE_PATH_UNITS)) {
        LogMessage(L"Error! SaveGame <%s> is not a usable save name", game.SaveName);
        game.SaveRequest = 0;
        game.SavePictureFlag = 0;
        return;
    }
    const bool cheats = QEngine && QEngine->OptionFlags[CHC_CHEATSENABLED];
    if (cheats && wcscmp(name, L"Autosave") == 0) {
        FormatString(path, L"Saves\\Autosave_%d_%d.zrs", game.GameCalendar.HistoryYear, game.GameCalendar.Month);
        FormatString(game.SavePicturePath, L"Saves\\Autosave_%d_%d.bmp", game.GameCalendar.HistoryYear,
                     game.GameCalendar.Month);
    } else {
        FormatString(path, L"Saves\\%s.zrs", name);
        FormatString(game.SavePicturePath, L"Saves\\%s.bmp", name);
    }
    const bool saved = game.SaveGameToFile(path);
    game.SaveRequest = 0;
    LogMessage(L"SaveGame <%s>", name);
    if (!saved) {
        // The previous save of that name is still whole: its picture stays with it, and
        // the player learns that this save did not happen.
        game.SavePictureFlag = 0;
        game.SavePictureReady = -1;
        game.SavePicturePath[0] = 0;
        LogMessage(L"Error! SaveGame <%s> failed; the previous save is kept", name);
        ShowSaveFailedQuestion();
        return;
    }
    copywchar(path, game.LastSavedGame);
    game.SavePictureReady = 0;
    if (wcscmp(name, L"Autosave") == 0) {
        ShowSavingWarning();
    }
    // A save asked for from the save list lands while the main menu is up: its Continue
    // and Load buttons learn of the new save now, not at the menu's next showing.
    if (IsMainMenuOpen()) {
        OpenMainMenu(false);
    }
}

void RenderSavePicture(const float frameColour[4])
{
    QDL2_GameGlobalClass& game = GameGlobal;
    // A save asked for after this frame's update is made by the next one: its picture waits
    // for that frame, or the save would find the picture already drawn and never write it.
    if (!game.SavePictureFlag || game.SaveRequest) {
        return;
    }
    RenderTargetTexture* target = GetRenderTargetById(game.SavePictureTarget);
    if (target) {
        // The scene this frame rendered, scaled into the 436 x 246 picture.
        BeginRenderToTargetTexture(target, frameColour);
        const TargetRect scene = { 0.0f, 1.0f, 0.0f, 1.0f };
        const TargetRect picture = { 0.0f, target->Viewport.Width, 0.0f, target->Viewport.Height };
        const float white[4] = { 1.0f, 1.0f, 1.0f, 1.0f };
        DrawIntoRenderTargetTexture(target, 0, -1, -1, scene, picture, 0.0f, 0.0f, 0.0f, white);
    }
    game.SavePictureFlag = 0;
    if (game.SavePictureReady == 0) {
        game.SavePictureReady = 1;
    }
}

void WriteSavePictureWhenReady()
{
    QDL2_GameGlobalClass& game = GameGlobal;
    if (game.SavePictureReady != 1 || !game.SaveName[0] || !game.SavePicturePath[0]) {
        return;
    }
    RenderTargetTexture* target = GetRenderTargetById(game.SavePictureTarget);
    if (!target) {
        return;
    }
    SaveRenderTargetTextureToFile(target, game.SavePicturePath, RTT_FILE_BMP);
    game.SavePictureReady = -1;
}
