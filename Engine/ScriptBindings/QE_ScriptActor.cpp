// The functions every placed world object answers, whatever its class: its animation
// graphs (played, paused, stopped, finished, loaded and timed by name), points at an offset
// along its own axes, and a few values of its own (permanent, release distance, map marker,
// key name). There is no "actor" keyword: the tables of the scenery, path, ship and
// structure statements ask this table first, and the scenery executor hands these ids here.

#include "QE_ScriptSystem.h"
#include "QE_ScriptKeywords.h"
#include "QE_Actor.h"
#include "QE_GraphPlayer.h"
#include "QE_Log.h"
#include "QE_String.h"

#include <cmath>
#include <cwchar>

namespace {

enum EActorFunction : uint16_t {
    ESF_PlayAnimationGraph = 336, ESF_PauseAnimationGraph = 337, ESF_StopAnimationGraph = 338,
    ESF_FinishAnimationGraph = 339, ESF_PlayAllAnimationGraphs = 340, ESF_PauseAllAnimationGraphs = 341,
    ESF_StopAllAnimationGraphs = 342, ESF_FinishAllAnimationGraphs = 343, ESF_SetAnimationGraphLooping = 344,
    ESF_LoadAnimationGraph = 345, ESF_SetAnimationGraphTime = 346, ESF_SetObjectiveTask = 349,
    ESF_GetObjectiveTask = 350, ESF_GetOffsetPosition = 351, ESF_SetMapMarkerState = 353, ESF_GetMapMarkerState = 354,
    ESA_GetPermanentActor = 10500, ESA_SetPermanentActor = 10501, ESA_GetKeyName = 10502,
    ESA_SetReleaseDistance = 10503, ESA_GetReleaseDistance = 10504,
};

// Filed by initial, as the look-up branches: P, S, G, and the rest (F and L).
const KeywordCode ActorP[] = {
    { L"PlayAnimationGraph", ESF_PlayAnimationGraph }, { L"PauseAnimationGraph", ESF_PauseAnimationGraph },
    { L"PlayAllAnimationGraphs", ESF_PlayAllAnimationGraphs }, { L"PauseAllAnimationGraphs", ESF_PauseAllAnimationGraphs },
};
const KeywordCode ActorS[] = {
    { L"StopAnimationGraph", ESF_StopAnimationGraph }, { L"StopAllAnimationGraphs", ESF_StopAllAnimationGraphs },
    { L"SetAnimationGraphLooping", ESF_SetAnimationGraphLooping }, { L"SetAnimationGraphTime", ESF_SetAnimationGraphTime },
    { L"SetObjectiveTask", ESF_SetObjectiveTask }, { L"SetMapMarkerState", ESF_SetMapMarkerState },
    { L"SetPermanentActor", ESA_SetPermanentActor }, { L"SetReleaseDistance", ESA_SetReleaseDistance },
};
const KeywordCode ActorG[] = {
    { L"GetObjectiveTask", ESF_GetObjectiveTask }, { L"GetOffsetPosition", ESF_GetOffsetPosition },
    { L"GetMapMarkerState", ESF_GetMapMarkerState }, { L"GetPermanentActor", ESA_GetPermanentActor },
    { L"GetKeyname", ESA_GetKeyName }, { L"GetReleaseDistance", ESA_GetReleaseDistance },
};
const KeywordCode ActorOther[] = {
    { L"FinishAnimationGraph", ESF_FinishAnimationGraph }, { L"FinishAllAnimationGraphs", ESF_FinishAllAnimationGraphs },
    { L"LoadAnimationGraph", ESF_LoadAnimationGraph },
};

const int32_t GRAPH_FILE_NAME_SIZE = 256;      // the curve file operand of LoadAnimationGraph
const float   FLAT_FRONT_EPSILON = 1e-6f;     // a horizontal front shorter than this is none

// The actor's front, up and left axes, from its rotation angles (x pitch, y yaw, z roll):
// the rows of its rotation matrix, left being the opposite of the matrix's right row.
void ActorAxes(const QEActor& actor, qeFloat3* front, qeFloat3* up, qeFloat3* left)
{
    qeMatrix r;
    MatrixRotationRollPitchYaw(r, actor.Rotation.x, actor.Rotation.y, actor.Rotation.z);
    *left = qeFloat3(-r[0][0], -r[0][1], -r[0][2]);
    *up = qeFloat3(r[1][0], r[1][1], r[1][2]);
    *front = qeFloat3(r[2][0], r[2][1], r[2][2]);
}

// One direction word of GetOffsetPosition: how many distances it takes, the axes they go
// along, and the message words of its wrong operands.
struct OffsetDirection {
    const wChar* Word;
    int          Distances;                    // 1 to 3 (FrontPlane: 1)
    char         Axis[3];                      // 'F', 'U', 'L' or 'P' (front in the horizontal plane)
    const wChar* MessageWord;                  // names the direction in its messages
};
const OffsetDirection OffsetDirections[] = {
    { L"Front", 1, { 'F' }, L"Front" },         { L"Up", 1, { 'U' }, L"Up" },
    { L"Left", 1, { 'L' }, L"Left" },           { L"FrontUp", 2, { 'F', 'U' }, L"FrontUp" },
    { L"FrontLeft", 2, { 'F', 'L' }, L"FrontLeft" }, { L"UpLeft", 2, { 'U', 'L' }, L"UpLeft" },
    { L"FrontUpLeft", 3, { 'F', 'U', 'L' }, L"FrontUpLeft" }, { L"FrontPlane", 1, { 'P' }, L"Front" },
};

/*
================
LoadAnimationGraph

A curve file into the actor's playlist under a name, bound to its position, rotation or
scale. Each operand goes through a buffer of its own size; a wrong one stays empty and the
load is tried all the same, failing or binding nothing. The new graph does not start.
================
*/
void LoadAnimationGraph(CScriptSystem* s, ScriptCommand* c, int32_t line, QEActor* actor)
{
    wChar file[GRAPH_FILE_NAME_SIZE] = {};
    wChar kind[GRAPH_BIND_NAME_SIZE] = {};
    wChar binding[GRAPH_BIND_NAME_SIZE] = {};
    wChar name[GRAPH_BIND_NAME_SIZE] = {};
    wChar* const buffers[4] = { file, kind, binding, name };
    const int sizes[4] = { GRAPH_FILE_NAME_SIZE, GRAPH_BIND_NAME_SIZE, GRAPH_BIND_NAME_SIZE, GRAPH_BIND_NAME_SIZE };
    for (int k = 0; k < 4; k++) {
        if (const wChar* text = s->ReadString(c, k + 1)) {
            copywchar(text, sizes[k], buffers[k]);
        } else {
            wChar message[160];
            FormatString(message, L"Error! ScriptError: ESC_ACTOR ESF_LoadAnimationGraph var%d wrong type or not init (%%d) (%%s)", k + 1);
            LogMessage(message, line, s->ScriptPath);
        }
    }
    SPlayableGraph* graph = actor->GraphPlayer.LoadGraphForPlaylist(file, kind, name);
    if (!graph) {
        LogMessage(L"Error! ScriptError: ESC_ACTOR ESF_LoadAnimationGraph could not load playable graph (%d) (%s)", line, s->ScriptPath);
        return;
    }
    // Only a three-component curve drives the actor's position, rotation or scale; the
    // binding of any other curve width stays empty.
    QEGraphPlayer::SetGraphToFunctionBinding(graph, binding, GetActorGraphProperties());
}

/*
================
GetOffsetPosition

P + F d (and U d2, L d3 for the longer words), summed in that order in single precision.
A wrong distance is 0; a wrong output is a line and nothing written.
================
*/
void GetOffsetPosition(CScriptSystem* s, ScriptCommand* c, int32_t line, QEActor* actor)
{
    const uint16_t id = c->FunctionId;
    const wChar* word = s->ReadString(c, 1);
    if (!word) {
        LogMessage(L"Error! ScriptError: ESC_ACTOR ESF_GetOffsetPosition var1 wrong type or not init (%d) (%s)", line, s->ScriptPath);
        return;
    }
    float d[3] = { 0.0f, 0.0f, 0.0f };
    if (!s->ReadFloat(c, 2, &d[0])) {
        LogMessage(L"Error! ScriptError: UpdateScriptSystemEngine_Actor ESF_GetOffsetPosition Front var2 is wrong type (%d) Func:%d (%s)",
                   line, (int)id, s->ScriptPath);
        d[0] = 0.0f;
    }
    const OffsetDirection* direction = nullptr;
    for (const OffsetDirection& candidate : OffsetDirections) {
        if (wcscmp(candidate.Word, word) == 0) {
            direction = &candidate;
            break;
        }
    }
    if (!direction) {
        LogMessage(L"Error! ScriptError: UpdateScriptSystemEngine_Actor ESF_GetOffsetPosition var1 is wrong <%s> (%d) Func:%d (%s)", word,
                   line, (int)id, s->ScriptPath);
        return;
    }
    for (int k = 1; k < direction->Distances; k++) {
        if (!s->ReadFloat(c, 2 + k, &d[k])) {
            wChar message[200];
            FormatString(message, L"Error! ScriptError: UpdateScriptSystemEngine_Actor ESF_GetOffsetPosition %s var%d is wrong type (%%d) Func:%%d (%%s)",
                         direction->MessageWord, 2 + k);
            LogMessage(message, line, (int)id, s->ScriptPath);
            d[k] = 0.0f;
        }
    }
    const int outSlot = 2 + direction->Distances;
    if (c->OperandType[outSlot] != ESVT_FLOAT3) {
        wChar message[200];
        FormatString(message, L"Error! ScriptError: UpdateScriptSystemEngine_Actor ESF_GetOffsetPosition %s var%d is wrong type (%%d) Func:%%d (%%s)",
                     direction->MessageWord, outSlot);
        LogMessage(message, line, (int)id, s->ScriptPath);
        return;
    }
    qeFloat3 front, up, left;
    ActorAxes(*actor, &front, &up, &left);
    qeFloat3 p = actor->Position;
    for (int k = 0; k < direction->Distances; k++) {
        qeFloat3 axis;
        switch (direction->Axis[k]) {
        case 'F': axis = front; break;
        case 'U': axis = up; break;
        case 'L': axis = left; break;
        default: {
            // The front axis laid flat; straight up or down it has no horizontal part. Angles
            // never give an exact vertical in single precision (the cosine of a right angle
            // is about 4e-8), so a part that short counts as none.
            const qeFloat3 flat(front.x, 0.0f, front.z);
            const float length = std::sqrt(flat.x * flat.x + flat.z * flat.z);
            axis = length > FLAT_FRONT_EPSILON ? qeFloat3(flat.x / length, 0.0f, flat.z / length) : qeFloat3(0.0f, 0.0f, 0.0f);
            break;
        }
        }
        p = p + axis * d[k];
    }
    s->Float3Stack.Set_variable(c->OperandIndex[outSlot], p);
}

}   // namespace

/*
================
CScriptSystem::ProcessScriptObjectActorFunction

The actor id of a name, or 0xFFFF; it logs nothing, because the calling class goes on with
its own names and reports a name that neither table knows.
================
*/
uint16_t CScriptSystem::ProcessScriptObjectActorFunction(ScriptCommand* command, const wChar* name)
{
    command->FunctionId = 0xFFFF;
    const wChar* text = name ? name : L"";
    uint16_t id = SCRIPT_UNKNOWN_NAME;
    switch (text[0]) {
    case L'P': id = Lookup(ActorP, text); break;
    case L'S': id = Lookup(ActorS, text); break;
    case L'G': id = Lookup(ActorG, text); break;
    default: id = Lookup(ActorOther, text); break;
    }
    command->FunctionId = id;
    return id;
}

/*
================
CScriptSystem::IsActorFunction
================
*/
bool CScriptSystem::IsActorFunction(uint16_t id)
{
    return (id >= ESF_PlayAnimationGraph && id <= ESF_SetAnimationGraphTime) ||
           (id >= ESF_SetObjectiveTask && id <= ESF_GetOffsetPosition) || id == ESF_SetMapMarkerState ||
           id == ESF_GetMapMarkerState || (id >= ESA_GetPermanentActor && id <= ESA_GetReleaseDistance);
}

/*
================
CScriptSystem::UpdateScriptSystemEngine_Actor

The actor's operands are in slots 1 to 5 (slot 0 holds the key of the statement that found
it). Without an actor nothing happens; every failure is a line and the script goes on.
================
*/
int32_t CScriptSystem::UpdateScriptSystemEngine_Actor(ScriptCommand* c, int32_t line, QEActor* actor)
{
    if (!actor) {
        return line;
    }
    const uint16_t id = c->FunctionId;
    QEGraphPlayer& player = actor->GraphPlayer;
    switch (id) {
    case ESF_PlayAnimationGraph:
    case ESF_PauseAnimationGraph:
    case ESF_StopAnimationGraph:
    case ESF_FinishAnimationGraph: {
        const wChar* graph = ReadString(c, 1);
        if (!graph) {
            static const wChar* const names[] = { L"Play", L"Pause", L"Stop", L"Finish" };
            wChar message[160];
            FormatString(message, L"Error! ScriptError: ESC_ACTOR ESF_%sAnimationGraph var1 wrong type or not init (%%d) (%%s)",
                         names[id - ESF_PlayAnimationGraph]);
            LogMessage(message, line, ScriptPath);
            return line;
        }
        if (id == ESF_PlayAnimationGraph) player.StartGraph(graph);
        else if (id == ESF_PauseAnimationGraph) player.StopGraph(graph);
        else if (id == ESF_StopAnimationGraph) player.RewindGraph(graph);
        else player.FinishGraph(graph);
        return line;
    }
    case ESF_PlayAllAnimationGraphs: player.StartAll(); return line;
    case ESF_PauseAllAnimationGraphs: player.StopAll(); return line;
    case ESF_StopAllAnimationGraphs:
        for (uint32_t i = 0; i < player.GraphPlaylist.ElementNum(); i++) {
            if (SPlayableGraph* g = player.GraphPlaylist[i]) {
                g->Rewind();
            }
        }
        return line;
    case ESF_FinishAllAnimationGraphs: player.FinishAll(); return line;
    case ESF_SetAnimationGraphLooping: {
        const wChar* graph = ReadString(c, 1);
        if (!graph) {
            LogMessage(L"Error! ScriptError: ESC_ACTOR ESF_SetAnimationGraphLooping var1 wrong type or not init (%d) (%s)", line,
                       ScriptPath);
            return line;
        }
        // The name goes through a buffer of the bind-name size: a longer name is cut (and
        // reported by the copy), and then names no graph.
        wChar name[GRAPH_BIND_NAME_SIZE];
        copywchar(graph, name);
        uint8_t loop = 0;
        if (c->OperandType[2] == ESVT_INT) {
            loop = IntStack.Get_variable(c->OperandIndex[2]) != 0 ? 1 : 0;
        } else {
            LogMessage(L"Error! ScriptError: ESC_ACTOR ESF_SetAnimationGraphLooping var2 wrong type or not init (%d) (%s)", line,
                       ScriptPath);
        }
        player.SetGraphLoop(name, loop);
        return line;
    }
    case ESF_SetAnimationGraphTime: {
        const wChar* graph = ReadString(c, 1);
        if (!graph) {
            LogMessage(L"Error! ScriptError: ESC_ACTOR ESF_SetAnimationGraphTime var1 wrong type or not init (%d) (%s)", line,
                       ScriptPath);
            return line;
        }
        float t = 0.0f;
        if (!ReadFloat(c, 2, &t)) {
            LogMessage(L"Error! ScriptError: ESC_ACTOR ESF_SetAnimationGraphTime var2 wrong type or not init (%d) (%s)", line,
                       ScriptPath);
            t = 0.0f;
        }
        player.SetGraphTime(graph, t);
        return line;
    }
    case ESF_LoadAnimationGraph: LoadAnimationGraph(this, c, line, actor); return line;
    case ESF_GetOffsetPosition: GetOffsetPosition(this, c, line, actor); return line;
    case ESF_SetMapMarkerState:
        if (c->OperandType[1] == ESVT_INT) {
            actor->MapMarkerState = IntStack.Get_variable(c->OperandIndex[1]);
        } else {
            LogMessage(L"Error! ScriptError: UpdateScriptSystemEngine_Actor ESF_SetMapMarkerState is wrong type (%d) (%s)", line,
                       ScriptPath);
        }
        return line;
    case ESF_GetMapMarkerState:
        if (c->OperandType[1] == ESVT_INT) {
            IntStack.Set_variable(c->OperandIndex[1], actor->MapMarkerState);
        } else {
            LogMessage(L"Error! ScriptError: UpdateScriptSystemEngine_Actor ESF_GetMapMarkerState is wrong type (%d) (%s)", line,
                       ScriptPath);
        }
        return line;
    case ESA_GetPermanentActor:
        if (c->OperandType[1] == ESVT_INT) {
            IntStack.Set_variable(c->OperandIndex[1], actor->LoadedFromLevel == 1 ? 1 : 0);
        } else {
            LogMessage(L"Error! ScriptError: UpdateScriptSystemEngine_Actor ESA_GetPermanentActor is wrong type (%d) (%s)", line,
                       ScriptPath);
        }
        return line;
    case ESA_SetPermanentActor:
        if (c->OperandType[1] == ESVT_INT) {
            actor->LoadedFromLevel = IntStack.Get_variable(c->OperandIndex[1]) != 0 ? 1 : 0;
        } else {
            LogMessage(L"Error! ScriptError: UpdateScriptSystemEngine_Actor ESA_SetPermanentActor is wrong type (%d) (%s)", line,
                       ScriptPath);
        }
        return line;
    case ESA_GetKeyName:
        if (c->OperandType[1] == ESVT_STR) {
            StringStack.Set_variable(c->OperandIndex[1], actor->GetKeyName());
        } else {
            LogMessage(L"Error! ScriptError: UpdateScriptSystemEngine_Actor ESA_GetKeyName is wrong type (%d) (%s)", line, ScriptPath);
        }
        return line;
    case ESA_SetReleaseDistance: {
        float d = 0.0f;
        if (ReadFloat(c, 1, &d)) {
            actor->RemovalDistance = d;
        } else {
            LogMessage(L"Error! ScriptError: UpdateScriptSystemEngine_Actor ESA_SetReleaseDistance var1 is wrong type (%d) Func:%d (%s)",
                       line, (int)id, ScriptPath);
        }
        return line;
    }
    case ESA_GetReleaseDistance:
        if (c->OperandType[1] == ESVT_INT || c->OperandType[1] == ESVT_FLOAT) {
            WriteFloat(c, 1, actor->RemovalDistance);
        } else {
            LogMessage(L"Error! ScriptError: UpdateScriptSystemEngine_Actor ESA_GetReleaseDistance var1 is wrong type (%d) Func:%d (%s)",
                       line, (int)id, ScriptPath);
        }
        return line;
    default:
        LogMessage(L"Error! ScriptError: ESC_ACTOR wrong function (%d) Func:%d (%s)", line, (int)id, ScriptPath);
        return line;
    }
}

