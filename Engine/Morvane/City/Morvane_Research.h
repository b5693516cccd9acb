#pragma once
// The research tree and the active research. Every row of the research table (64) is one
// research: its costs, duration and kind come from the table; where it stands in the
// research window, what must be done first and what finishing it grants come from the
// tree file "Data\Base\ResearchsDetails.mvds", which active DLCs and mods may amend with a
// file of the same name. One research runs at a time: the first queue slot waits until the
// stock holds its costs, is paid for, then gathers game time until its duration has passed;
// completion applies its effect. The manager is the game's (GameGlobal.Research). Main
// thread only.

#include "QE_Container.h"
#include "QE_Types.h"

#include <cstdint>

class QE_FileIO;

const int32_t RESEARCH_TREE_TABLE = 64;
const int     RESEARCH_KEY_UNITS = 32;
const int     RESEARCH_NAME_UNITS = 64;
const int     RESEARCH_QUEUE_SLOTS = 4;
const int32_t RESEARCH_QUEUE_SAVE_VERSION = 149;   // first save with the queue

enum EResearchKind : int32_t {
    RESEARCH_KIND_UNKNOWN = -1,
    RESEARCH_KIND_POLICY = 0,
    RESEARCH_KIND_UNLOCK = 1,
    RESEARCH_KIND_BONUS = 2,
    RESEARCH_KIND_TOWNHALL = 3,
};

struct ResearchCost {
    int32_t Resource = -1;                     // row of the resources table, -1 when unknown
    int32_t Amount = 0;
};

struct ResearchName {
    wChar Text[RESEARCH_NAME_UNITS] = {};
};

struct ResearchProductionBonus {
    wChar   Building[RESEARCH_KEY_UNITS] = {}; // key of a building kind
    int32_t Value = 0;
};

struct ResearchRecord {
    wChar   Key[RESEARCH_KEY_UNITS] = {};      // the research's identity everywhere
    int32_t Done = 0;
    int32_t Index = -1;                        // list position, set by the availability pass
    int32_t Row = -1;                          // row of the research table
    int32_t Kind = RESEARCH_KIND_UNKNOWN;
    wChar   Caption[RESEARCH_NAME_UNITS] = {};
    CContainer<ResearchCost> Costs{ 3, 3 };
    wChar   BonusKey[RESEARCH_KEY_UNITS] = {};
    float   BonusValue = 0.0f;
    wChar   UnlockKey[RESEARCH_KEY_UNITS] = {};
    wChar   PolicyKey[RESEARCH_KEY_UNITS] = {};
    CContainer<ResearchName> Seeds{ 4, 4 };
    CContainer<ResearchName> Seedlings{ 4, 4 };
    CContainer<ResearchName> Cattle{ 4, 4 };
    CContainer<ResearchProductionBonus> ProductionBonuses{ 4, 4 };
    int32_t Position[2] = { 0, -500 };         // place in the research window
    CGrowableArray<int32_t> Prerequisites;     // list positions; -1 for an unknown key (never done)
    float   Time = 0.0f;                       // duration in game days
    uint8_t Available = 0;                     // not done and every prerequisite done
    uint8_t Startable = 1;                     // the research window keeps it up to date
    uint8_t Military = 0;
    int32_t BoxRect[4] = {};                   // written by the research window: its box, panel coordinates
    uint8_t Queueable = 0;                     // written by the research window at each refill
};

class ResearchManager {
public:
    ResearchManager() = default;
    ~ResearchManager();
    ResearchManager(const ResearchManager&) = delete;
    ResearchManager& operator=(const ResearchManager&) = delete;

    CContainer<ResearchRecord> Researches{ 64, 64 };   // owned, table row order
    float           Progress = 0.0f;           // game seconds gathered by the active research
    float           Required = 0.0f;           // game seconds it needs
    ResearchRecord* Active = nullptr;
    ResearchRecord* CompletedThisFrame = nullptr;   // set for the frame of completion
    int32_t         Queue[RESEARCH_QUEUE_SLOTS] = { -1, -1, -1, -1 };   // slot 0: active or waiting
    uint32_t        QueueChanges = 0;          // raised by every request that changed the queue
};

// What the research window asks of the tree, one request per click. The window posts its
// requests to the game's request list; the game update hands each to QueueResearchRequest
// once per frame, in the order they were posted.
enum EResearchRequestKind : int32_t {
    RESEARCH_REQUEST_TOGGLE_QUEUE = 0,         // into the first free slot, or out of the queue
    RESEARCH_REQUEST_START = 1,                // StartResearch now
};

struct ResearchRequest {
    int32_t Kind = RESEARCH_REQUEST_TOGGLE_QUEUE;
    int32_t Research = -1;                     // list position
};

enum EResearchQueueToggle : int32_t {
    RESEARCH_QUEUE_REFUSED = 0,                // no such research, or done
    RESEARCH_QUEUE_ADDED = 1,
    RESEARCH_QUEUE_REMOVED = 2,
    RESEARCH_QUEUE_FULL = 3,                   // all four slots taken: nothing changed
};

// What the active research asks of the rest of the game; the game installs it. An empty
// entry is passed over (nothing paid, nothing granted there).
struct ResearchServices {
    float (*StockQuantity)(int32_t resource) = nullptr;
    void (*TakeFromStock)(int32_t resource, float amount) = nullptr;
    float (*DayLength)() = nullptr;            // game seconds of a day
    float (*FrameTimeStep)() = nullptr;        // game seconds of this frame (0 while paused)
    float (*ResearchDrafting)() = nullptr;     // the research speed bonus, rounded up
    bool (*FastResearch)() = nullptr;          // the developer switch: complete on the next frame
    void (*RaiseNotice)(int32_t row) = nullptr;   // the "research over" notice for a table row
    bool (*EnableRequirement)(const wChar* key) = nullptr;   // false when no entry has the key
    void (*RaiseTownHallLevel)(bool rebuild) = nullptr;      // rebuild: the hall is built one level up
    void (*AddBonus)(const wChar* key, float value) = nullptr;   // earned bonus, then recalculation
    void (*UnlockPolicy)(const wChar* key) = nullptr;
    void (*UnlockSeed)(int32_t resource) = nullptr;          // appended unless already there
    void (*UnlockSeedling)(int32_t resource) = nullptr;
    void (*UnlockCattle)(const wChar* name) = nullptr;
    void (*AddProductionBonus)(int32_t buildingKind, int32_t value) = nullptr;
    void (*ResearchCompleted)(const ResearchRecord* research, bool atStart) = nullptr;   // quests, achievements, models, neighbours
    void (*ResearchStarted)(const ResearchRecord* research) = nullptr;                  // model preloads, the sound
};
extern ResearchServices ResearchServicesTable;

// The records from the table and the tree files (the game's own, then the DLCs' and
// mods'), then the availability pass. Once per run.
void InitResearchTree(ResearchManager* manager);
// One tree file into the existing records; modify: a block replaces the research's tree
// data instead of adding to it.
void LoadResearchTreeFromFile(ResearchManager* manager, const wChar* path, bool modify);
void UpdateResearchAvailability(ResearchManager* manager);
// Nothing done, no progress, nothing active, the queue empty: before every game.
void ResetResearchManager(ResearchManager* manager);
void ReleaseResearchTree(ResearchManager* manager);
int32_t GetResearchKind(const wChar* text);    // exact: "POLICY" 0 .. "TOWNHALL" 3, else -1
ResearchRecord* GetResearch(const ResearchManager* manager, int32_t index);   // null outside the list
int32_t GetResearchIndex(const ResearchManager* manager, const wChar* key);  // -1 when absent
// Whole game days the active research still needs at that day length: truncated, never below
// 0; 0 without an active research or a day length.
int32_t GetResearchDaysLeft(const ResearchManager* manager, float dayLength);
ResearchRecord* FindResearch(const ResearchManager* manager, const wChar* key);

// The queue. A research may be queued when it is not done and every prerequisite that is
// not done stands in a queue slot (a research without prerequisites always). Toggling takes
// a queued research out, moves the ones behind it up and tests each of those once again in
// queue order, dropping the ones that no longer may be queued; otherwise it goes into the
// first free slot.
bool    IsResearchQueueable(const ResearchManager* manager, int32_t index);
int32_t ToggleResearchInQueue(ResearchManager* manager, int32_t index);   // EResearchQueueToggle
// Serves one request of the research window; a bad research index is logged and changes nothing.
void    QueueResearchRequest(ResearchManager* manager, const ResearchRequest* request);

// Per frame while a game runs: starts the waiting research once its costs are in stock,
// or advances the active one and completes it.
void UpdateActiveResearch(ResearchManager* manager);
void StartResearch(ResearchManager* manager, ResearchRecord* research);
// Completion with its notice; ApplyResearchAtStart completes without notice and without
// rebuilding the town hall (a new game that starts with everything researched).
void CompleteResearch(ResearchManager* manager, ResearchRecord* research);
void ApplyResearchAtStart(ResearchManager* manager, ResearchRecord* research);

// The save block "Resrch": progress, required time, the active key, (key, done) per
// record and the four queue slots. Reading matches by key; a damaged block is refused
// (logged) and changes nothing; the queue only from save version 149.
bool WriteResearchBlock(const ResearchManager* manager, QE_FileIO* file);
bool LoadResearchTreeFromSaveFileBin(ResearchManager* manager, QE_FileIO* file, int32_t version);
