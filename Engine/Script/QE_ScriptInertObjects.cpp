// Object classes the scripts still name but that this game has nothing for: ship weak
// points, AI bots, mine fields, random quests, videos and the world object. Their
// statements load and run without effect (their executors return at once); the one thing
// they do is look the function name up at load time and report a name the class lacks.

#include "QE_ScriptSystem.h"
#include "QE_ScriptKeywords.h"
#include "QE_Log.h"
#include "QE_String.h"

#include <cwchar>
#include <iterator>

namespace {

const KeywordCode AIBotGetters[] = {
    { L"GetJobToDo", 2595 }, { L"GetCounterA", 2596 }, { L"GetCounterB", 2597 }, { L"GetCounterC", 2598 },
};
const KeywordCode AIBotOthers[] = {
    { L"Active", 2590 }, { L"SetJobToDo", 2591 }, { L"SetCounterA", 2592 }, { L"SetCounterB", 2593 }, { L"SetCounterC", 2594 },
};
const KeywordCode MineFieldFunctions[] = {
    { L"AddBlob", 2420 }, { L"AddExclusion", 2421 }, { L"Generate", 2422 }, { L"Exist", 2423 },
    { L"Release", 2424 }, { L"GetFaction", 2425 }, { L"SetFaction", 2426 },
};
const KeywordCode RandomQuestFunctions[] = {
    { L"GetJobsNo", 10200 }, { L"GetJobsNoBySort", 10201 }, { L"GetJobsNoBySortId", 10202 },
    { L"GetAdequateJobBySortId", 10203 }, { L"GetQuestScriptPath", 10204 }, { L"GetJobTrigger", 10205 },
    { L"GetJobTargetsWaveNo", 10206 }, { L"GetJobTargetsNo", 10207 }, { L"GetJobTargetKeyName", 10208 },
    { L"GetJobTargetTemplate", 10209 }, { L"CreateRandomQuestJobInGame", 10210 }, { L"GetActiveJobsNo", 10211 },
    { L"Exist", 10212 }, { L"GetJobRequirementsMet", 10213 }, { L"GetActiveJobsNoInRadius", 10214 },
};
const KeywordCode VideoFunctions[] = {
    { L"Pause", 2140 }, { L"Play", 2141 }, { L"GoToFrame", 2142 }, { L"ReCreateVideo", 2143 }, { L"IsPlaying", 2144 }, { L"Exist", 2145 },
};

// The id of a name of the class's table (null table: the class has no names), or a line
// naming the table and 0xFFFF.
void LookUpOrReport(CScriptSystem* s, ScriptCommand* command, const wChar* name, const KeywordCode* table, size_t count,
                    const wChar* tableName)
{
    const wChar* text = name ? name : L"";
    command->FunctionId = table ? Lookup(table, count, text) : SCRIPT_UNKNOWN_NAME;
    if (command->FunctionId == SCRIPT_UNKNOWN_NAME) {
        wChar message[160];
        FormatString(message, L"Error! ScriptError: wrong %s <%%s> in line %%d in script <%%s>!", tableName);
        LogMessage(message, text, (int32_t)s->Commands.ElementNum() - 1, s->ScriptPath);
    }
}

}   // namespace

/*
================
CScriptSystem::ProcessScriptObjectInertClassFunction

The name tables of "shipWeakpoint" (93) and "world" (97), which know no names, and of
"video" (76), "minefield" (78), "aiboT" (79) and "randomQuest" (88). The AI bot's table
compares a name beginning with G only with its getters, any other only with the rest.
================
*/
void CScriptSystem::ProcessScriptObjectInertClassFunction(uint16_t code, ScriptCommand* command, const wChar* name)
{
    const wChar* text = name ? name : L"";
    switch (code) {
    case 76: LookUpOrReport(this, command, text, VideoFunctions, std::size(VideoFunctions), L"ProcessScriptObjectVideoFunction"); return;
    case 78:
        LookUpOrReport(this, command, text, MineFieldFunctions, std::size(MineFieldFunctions), L"ProcessScriptObjectMineFieldFunction");
        return;
    case 79:
        if (text[0] == L'G') {
            LookUpOrReport(this, command, text, AIBotGetters, std::size(AIBotGetters), L"ProcessScriptObjectAIBotFunction");
        } else {
            LookUpOrReport(this, command, text, AIBotOthers, std::size(AIBotOthers), L"ProcessScriptObjectAIBotFunction");
        }
        return;
    case 88:
        LookUpOrReport(this, command, text, RandomQuestFunctions, std::size(RandomQuestFunctions),
                       L"ProcessScriptObjectRandomQuestFunction");
        return;
    case 93: LookUpOrReport(this, command, text, nullptr, 0, L"ProcessScriptObjectShipWeakpoint"); return;
    case 97: LookUpOrReport(this, command, text, nullptr, 0, L"ProcessScriptObjectWorldFunction"); return;
    default: command->FunctionId = SCRIPT_UNKNOWN_NAME; return;
    }
}
