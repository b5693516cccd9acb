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
CScriptSystem::ProcessScriptObjectShipWeakpoint, ProcessScriptObjectWorldFunction

"shipWeakpoint" (93) and "world" (97) know no names: every name is reported.
================
*/
void CScriptSystem::ProcessScriptObjectShipWeakpoint(ScriptCommand* command, const wChar* name)
{
    LookUpOrReport(this, command, name, nullptr, 0, L"ProcessScriptObjectShipWeakpoint");
}

void CScriptSystem::ProcessScriptObjectWorldFunction(ScriptCommand* command, const wChar* name)
{
    LookUpOrReport(this, command, name, nullptr, 0, L"ProcessScriptObjectWorldFunction");
}

/*
================
CScriptSystem::ProcessScriptObjectAIBotFunction

A name beginning with G is compared only with the getters, any other only with the rest.
================
*/
void CScriptSystem::ProcessScriptObjectAIBotFunction(ScriptCommand* command, const wChar* name)
{
    const bool getter = name && name[0] == L'G';
    LookUpOrReport(this, command, name, getter ? AIBotGetters : AIBotOthers, getter ? std::size(AIBotGetters) : std::size(AIBotOthers),
                   L"ProcessScriptObjectAIBotFunction");
}

void CScriptSystem::ProcessScriptObjectMineFieldFunction(ScriptCommand* command, const wChar* name)
{
    LookUpOrReport(this, command, name, MineFieldFunctions, std::size(MineFieldFunctions), L"ProcessScriptObjectMineFieldFunction");
}

void CScriptSystem::ProcessScriptObjectRandomQuestFunction(ScriptCommand* command, const wChar* name)
{
    LookUpOrReport(this, command, name, RandomQuestFunctions, std::size(RandomQuestFunctions),
                   L"ProcessScriptObjectRandomQuestFunction");
}

void CScriptSystem::ProcessScriptObjectVideoFunction(ScriptCommand* command, const wChar* name)
{
    LookUpOrReport(this, command, name, VideoFunctions, std::size(VideoFunctions), L"ProcessScriptObjectVideoFunction");
}
