#pragma once
// The campaign's quests: one per row of the quests table (89), in campaign order, each with
// a quest file that tells what it asks for (a research, a building, soldiers, deliveries),
// its portrait and voice-over and the map parts the quest panel shows. The manager is
// rebuilt for every game; the states, the campaign-started flag and the game mode travel in
// the save block "Quest". Main thread only.

#include "QE_Container.h"
#include "QE_Types.h"

#include <cstdint>

class QE_FileIO;

const int32_t QUEST_TABLE = 89;
const int32_t QUEST_PORTRAIT_TABLE = 90;
const int     QUEST_KEY_UNITS = 32;
const int     QUEST_LONG_UNITS = 256;
const int32_t QUEST_SAVE_VERSION = 141;            // first save with the block
const int32_t QUEST_STATES_SAVE_VERSION = 142;     // first with the quests' states
const int32_t QUEST_PRICES_SAVE_VERSION = 148;     // first with the delivered amounts

enum EQuestState : int32_t {
    QUEST_WAITING = 0,
    QUEST_READY = 2,                           // to be shown by the quest panel
    QUEST_SHOWN = 3,                           // the current quest
    QUEST_DONE = 4,
};

struct QuestPrice {
    int32_t Resource = -1;                     // row of the resources table, -1 when unknown
    float   Amount = 0.0f;
};

struct QuestMapPart {
    wChar Name[QUEST_LONG_UNITS] = {};
    float Values[6] = {};
};

struct QuestRecord {
    int32_t Number = 0;
    int32_t State = QUEST_WAITING;
    wChar   Key[QUEST_KEY_UNITS] = {};
    wChar   TextKey1[QUEST_KEY_UNITS] = {};
    wChar   TextKey2[QUEST_KEY_UNITS] = {};
    wChar   VoiceOver[QUEST_LONG_UNITS] = {};
    float   Portrait[4] = {};
    wChar   ResearchKey[QUEST_KEY_UNITS] = {};
    wChar   BuildKey[QUEST_KEY_UNITS] = {};
    int32_t Soldiers = 0;
    CContainer<QuestPrice> Prices{ 4, 4 };
    CContainer<QuestMapPart> MapParts{ 4, 4 };
    float   MarkerPosition[2] = {};
};

class QuestManager {
public:
    QuestManager() = default;
    ~QuestManager();
    QuestManager(const QuestManager&) = delete;
    QuestManager& operator=(const QuestManager&) = delete;

    int32_t                 Cleared = 0;       // cleared when the quests are built
    CContainer<QuestRecord> Quests{ 64, 64 };  // owned, table row order
    int32_t                 CampaignStarted = 0;   // the campaign state: 0 not begun, 1 running, 2 its last quest reached
};

// The quests from the table and their files, all waiting. Before every game.
void InitQuestManager(QuestManager* manager);
void ReleaseQuestManager(QuestManager* manager);
// One quest file into its quest (the table's column 4); unknown keywords are logged.
void ReadQuestFile(QuestRecord* quest, const wChar* path);
QuestRecord* GetShownQuest(const QuestManager* manager);   // the first in state 3, or null
bool IsQuestDone(const QuestManager* manager, int32_t index);
bool IsQuestShown(const QuestManager* manager, int32_t index);
int32_t GetQuestState(const QuestManager* manager, int32_t index);   // 0 outside the list
int32_t GetQuestIndexByResearch(const QuestManager* manager, const wChar* key);   // -1 when none
int32_t FindQuestIndexByBuild(const QuestManager* manager, const wChar* key);
// A finished building of the campaign: the first quest the campaign has reached (active or
// shown) whose build key is the building kind's key is done. Gives its index, -1 when no
// such quest asks for that kind (an empty or missing key asks for none; a quest still
// waiting or already done is left as it is).
int32_t CompleteQuestOfBuilding(QuestManager* manager, const wChar* key);
// Logs "Start campaign!", readies the first quest and sets the campaign-started flag.
void StartCampaign(QuestManager* manager);

// The block "Quest": the game mode, the campaign flag and per quest its state and the
// amounts of its prices. Reading matches by position (surplus entries are read and
// ignored); a damaged block is refused (logged) and changes nothing.
bool WriteQuestBlock(const QuestManager* manager, int32_t gameMode, QE_FileIO* file);
bool LoadQuestManager(QuestManager* manager, int32_t* gameMode, QE_FileIO* file, int32_t version);
