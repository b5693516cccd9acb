#pragma once
// The save game: one binary file of header items and tagged blocks in a fixed order
// (little-endian, no lengths), written to "Saves\<name>.zrs" with a picture beside it,
// and read back into a freshly built game. Savers write through SaveWriter, readers
// read through SaveReader: every count is checked against the bytes left and every
// fixed text gets its terminator, so a damaged file fails in one place.

#include "QE_Types.h"
#include "QE_Math.h"
#include "QE_Container.h"
#include "QE_Log.h"

#include <cstdint>
#include <vector>

class QE_FileIO;

const int32_t SaveFormatVersion = 149;
const int     SAVE_TAG_UNITS = 8;              // "Tree" is 4 letters and 4 NULs
const int     SAVE_LONG_TAG_UNITS = 10;        // "CityPlaza" and "EndOfSave"
const int     SAVE_PATH_UNITS = 256;

class SaveWriter {
public:
    explicit SaveWriter(QE_FileIO* file) : File(file) {}
    bool Ok = true;                            // false after the first failed write
    bool Bytes(const void* source, int64_t n);
    bool Int(int32_t value) { return Bytes(&value, 4); }
    bool Float(float value) { return Bytes(&value, 4); }
    bool Byte(uint8_t value) { return Bytes(&value, 1); }
    bool Text(const wChar* text, int units);   // a fixed field: text, then zeros
    bool Tag(const wChar* tag);                // 8 units, 10 for the nine-letter tags
    QE_FileIO* File;
};

class SaveReader {
public:
    explicit SaveReader(QE_FileIO* file) : File(file) {}
    bool Ok = true;                            // false after the first failed read or bad count
    bool Bytes(void* destination, int64_t n);
    bool Int(int32_t* value) { return Bytes(value, 4); }
    bool Float(float* value) { return Bytes(value, 4); }
    bool Byte(uint8_t* value) { return Bytes(value, 1); }
    bool Text(wChar* destination, int units);  // the last unit is forced to 0
    bool Tag(wChar* destination, int units);   // destination holds units + 1
    // A list count whose records of recordSize bytes (the least each takes) fit in what
    // is left; a missing, negative or oversized count is logged with the reader's name.
    bool Count(int32_t* count, int64_t recordSize, const wChar* name);
    QE_FileIO* File;
};

// A block of fixed-size records: its tag (logged "<name> <tag>"), a checked count, then
// each record's bytes into a new element of list, given to finish (e.g. to end its text).
// A short block logs "Error! <name> block cut short", takes out again the records it
// added, so that the list is as it was, and answers false.
template <typename Record, typename Finish>
bool ReadRecordBlock(QE_FileIO* file, const wChar* name, CContainer<Record>& list, Finish finish)
{
    SaveReader in(file);
    wChar tag[SAVE_TAG_UNITS + 1];
    if (!in.Tag(tag, SAVE_TAG_UNITS)) {
        LogMessage(L"Error! %s block cut short", name);
        return false;
    }
    LogMessage(L"%s <%s>", name, tag);
    int32_t count = 0;
    if (!in.Count(&count, sizeof(Record), name)) {
        return false;
    }
    const uint32_t before = list.ElementNum();
    for (int32_t i = 0; i < count; i++) {
        Record* record = list.AddNew();
        if (!in.Bytes(record, sizeof(Record))) {
            while (list.ElementNum() > before) {
                list.DeleteElementOrder(list.ElementNum() - 1);
            }
            LogMessage(L"Error! %s block cut short", name);
            return false;
        }
        finish(*record);
    }
    return true;
}

bool WriteEmptySaveBlock(QE_FileIO* file, const wChar* tag);   // tag and an empty list
bool ReadEmptySaveBlock(QE_FileIO* file, const wChar* name);   // a non-empty list is refused

// Test seam: when not negative, a write that would pass this many bytes fails, as a
// full disk does (the file layer's own seam, which every whole-file writer honours).
extern int64_t& SaveWriteFaultAfterBytes;

// A save name made safe for "Saves\%s.zrs": separators, drive colons and other
// characters a file name cannot hold become "_", leading and trailing dots and spaces go,
// and a device name ("CON", "COM1", ...) gets a "_" in front; a name that is already safe
// (inner spaces included) stays exactly as it is, so that overwriting a listed save hits
// that save. False when nothing usable remains.
bool SanitiseSaveName(const wChar* typed, wChar* result, int size);
// "Saves\<name>.zrs" (or .bmp) whose name SanitiseSaveName leaves as it is.
bool IsSaveFolderPath(const wChar* path);

// Save requests: every requester writes the name and raises the flags; the next game
// update performs the save and the next frames take and write its picture.
void RequestSave(const wChar* name);
void RequestMonthlyAutosave();                 // the player update, when the autosave option is on
void RequestQuickSave();                       // the quick-save key: "QuickSave", and the saving line
// The script command for an autosave and a level jump's autosave ("AutosaveOnJump"):
// each only while the game's autosave-allowed flag is set, else logged as rejected. The
// script command is not bound yet: its place is marked in the Game object's functions
// (Engine/ScriptBindings/QE_ScriptGame.cpp).
void RequestScriptAutosave();
void RequestLevelJumpAutosave();
void PerformSaveRequest();                     // the game update
void WriteSavePictureWhenReady();              // the game update, the frames after a save
void RenderSavePicture(const float frameColour[4]);   // the frame renderer
// The saved game's part of a load, once the game flow has loaded the save's map: the
// file, then the HUD panels it carries. On failure the player is told and the game goes
// back to the front end (FailSavedGameLoad).
bool LoadSavedGame(const wChar* path);
// The reasons a load fails, as the text keys of the popup's load-failed notice.
#define LOAD_FAILED_SAVE_UNREADABLE L"HINT_LoadGameFailedSave"   // the file is missing, damaged or of no known version
#define LOAD_FAILED_MAP_MISSING     L"HINT_LoadGameFailedMap"    // the game's map could not be loaded
// Logs the failure, releases what the load made, returns to the main menu and shows the
// player the reason (a LOAD_FAILED_ key) with the save or map it concerns.
void FailSavedGameLoad(const wChar* path, const wChar* reasonKey, const wChar* name);
// How long the last whole load of a save took, from opening the file to the end of the
// fix-ups after it (ms); also logged.
extern double LastGameLoadMs;
// The same load split by block and by fix-up after the read, in the order they ran (ms),
// also logged on one line ("LoadGameFromFile split: NAME MS, ...").
struct GameLoadBlockTime {
    const wChar* Name;
    double       Ms;
};
extern std::vector<GameLoadBlockTime> LastGameLoadBlocks;
// The last save's time from its path check to the file in place of the previous one
// (ms), and the same split by block, by the file's opening, closing and replacing, in the
// order they ran; nothing is logged of them (the benchmark prints them).
extern double LastGameSaveMs;
extern std::vector<GameLoadBlockTime> LastGameSaveBlocks;

// Reads the file's map key (item 2) without loading anything. A header cut short, of no
// known version, or whose key is empty or fills its field is refused with its "Error!"
// line naming the file, and mapKey stays as it was; false then.
bool ReadSaveMapKey(const wChar* path, wChar* mapKey, int units);
// The lairs' block "Lair" and its fix-up after the wild animals' block.
bool SaveLairsToSaveFileBin(QE_FileIO* file);
bool LoadLairsFromSaveFileBin(QE_FileIO* file);
void ResetHumanPointersAfterLoad(int32_t version);   // the villagers' references by id
// The header's HUD panel positions and open states: taken at a save, given back after a
// load (open states from version 77, positions from version 76).
void CaptureSavedPanelState();
// The game camera's zoom, yaw and target: taken at a save, given back after the load's
// start view (a file without them keeps the start view).
void CaptureSavedCamera();
void ApplySavedCamera();
void ApplySavedPanelState(int32_t version);
// Where a stored panel comes back on a screen of that size (GUI units): a right or bottom
// edge that would pass the screen is put 50 units inside it; a position above the top
// comes down to 0.
const float STORED_PANEL_SCREEN_MARGIN = 50.0f;
qeFloat2 ClampStoredPanelPosition(const qeFloat2& stored, const qeFloat2& size, const qeFloat2& screen);
