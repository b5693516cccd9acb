// The "pathSpline" statement: a level path found by key name or as the script's parent;
// the world position of its first point, whether it exists, and paths made in a level.

#include "QE_ScriptSystem.h"
#include "QE_ScriptClassTables.h"
#include "QE_EngineGlobal.h"
#include "QE_Log.h"
#include "QE_String.h"
#include "Morvane_Path.h"
#include "Morvane_World.h"

#include <cwchar>

namespace {

enum EPathFunction : uint16_t {
    ESFPTH_GetStartPointPosition = 11250, ESFPTH_GetNearPointPosition = 11251, ESFPTH_GetNearPointId = 11252,
    ESFPTH_GetPointNo = 11253, ESFPTH_GetPointDirection = 11254, ESFPTH_Exist = 11255,
};
const uint16_t ESO_GET_BY_KEY_NAME = 172, ESO_GET_PARENT = 175, ESO_CREATE = 177;

const KeywordCode PathFunctions[] = {
    { L"GetStartPointPosition", ESFPTH_GetStartPointPosition }, { L"GetNearPointPosition", ESFPTH_GetNearPointPosition },
    { L"GetNearPointId", ESFPTH_GetNearPointId },               { L"GetPointNo", ESFPTH_GetPointNo },
    { L"GetPointDirection", ESFPTH_GetPointDirection },         { L"Exist", ESFPTH_Exist },
};

CMorvane_World* World() { return QEngine ? static_cast<CMorvane_World*>(QEngine->World) : nullptr; }

}   // namespace

/*
================
CScriptSystem::ProcessScriptObjectPathFunction

The actors' shared names first (a path answers none of them: it reports the actor id as
unrecognised when it runs), then the path's own six.
================
*/
void CScriptSystem::ProcessScriptObjectPathFunction(ScriptCommand* command, const wChar* name)
{
    LookupClassFunction(this, command, name, PathFunctions, true,
                        L"Error! ScriptError: wrong ProcessScriptObjectPathFunction <%s> in line %d in script <%s>!");
}

/*
================
CScriptSystem::UpdateScriptSystemEngine_ESC_Path

"Create" makes a path in a level from slots 0 to 3 (key, level, position, a second
position kept for later use); the other forms find a path and run a function on slot 1.
================
*/
int32_t CScriptSystem::UpdateScriptSystemEngine_ESC_Path(ScriptCommand* c, int32_t line)
{
    CMorvane_World* world = World();
    const uint16_t id = c->FunctionId;
    CMVPath* path = nullptr;
    const wChar* key = L"";
    if (c->SubCode == ESO_GET_BY_KEY_NAME) {
        if (c->OperandType[0] == ESVT_STR) {
            key = ReadString(c, 0);
            path = world ? world->GetPathByKeyName(key) : nullptr;
        } else {
            LogMessage(L"Error! ScriptError: UpdateScriptSystemEngine_ESC_Path ESO_GetByKeyName var0 is wrong type (%d) (%s)",
                       line, ScriptPath);
        }
    } else if (c->SubCode == ESO_GET_PARENT) {
        QEActor* parent = static_cast<QEActor*>(ScriptParent);
        if (parent && parent->GetActorType() == KIND_PATH) {
            path = static_cast<CMVPath*>(parent);
        } else {
            LogMessage(L"Error! ScriptError: GetParent ParentObjectPath is wrong type (%s)", ScriptPath);
        }
    } else if (c->SubCode == ESO_CREATE) {
        qeFloat3 position;
        if (!ReadFloat3(c, 2, &position)) {
            LogMessage(L"Error! ScriptError: UpdateScriptSystemEngine_ESC_NPCDrone ESO_Create var2 is wrong type (%d) (%s)", line,
                       ScriptPath);
            position = qeFloat3(0.0f, 0.0f, 0.0f);
        }
        if (c->OperandType[3] != ESVT_FLOAT3) {
            LogMessage(L"Error! ScriptError: UpdateScriptSystemEngine_ESC_NPCDrone ESO_Create var3 is wrong type (%d) (%s)", line,
                       ScriptPath);
        }
        const wChar* levelName = ReadString(c, 1);
        if (!levelName) {
            return line;
        }
        CMorvane_Level* level = nullptr;
        if (wcscmp(levelName, L"GlobalLevel") == 0) {
            level = world ? world->GetActiveLevel() : nullptr;
            if (!level) {
                LogMessage(L"Error! UpdateScriptSystemEngine_ESC_NPCDrone Create GlobalLevel not exist (%d) (%s)", line, ScriptPath);
            }
        } else if (wcscmp(levelName, L"NearLevel") == 0) {
            level = world ? world->GetNearestLevel(position) : nullptr;
            if (!level) {
                LogMessage(L"Error! UpdateScriptSystemEngine_ESC_NPCDrone Create NearLevel not exist (%d) (%s)", line, ScriptPath);
            }
        } else {
            level = world ? world->GetLevelByKeyName(levelName) : nullptr;
            if (!level) {
                LogMessage(L"Error! UpdateScriptSystemEngine_ESC_NPCDrone Create level <%s> not exist (%d) (%s)", levelName, line,
                           ScriptPath);
            }
        }
        if (!level) {
            return line;
        }
        // The new path belongs to its level (which deletes it with its objects) rather than
        // to nobody; it has no points until something gives it some.
        CMVPath* made = new CMVPath;
        wChar name[64];
        FormatString(name, L"%s", c->OperandType[0] == ESVT_STR ? ReadString(c, 0) : L"");
        made->SetKeyName(name);
        made->SetPosition(position);
        level->AddPath(made);
        return line;
    }

    if (!path) {
        if (id == ESFPTH_Exist) {
            if (c->OperandType[1] == ESVT_INT) IntStack.Set_variable(c->OperandIndex[1], 0);
            else if (c->OperandType[1] == ESVT_BOOL) BoolStack.Set_variable(c->OperandIndex[1], 0);
            else LogMessage(L"Error! ScriptError: UpdateScriptSystemEngine_ESC_Path ESFPTH_Exist B var1 is wrong type (%d) (%s)",
                            line, ScriptPath);
        } else if (c->SubCode == ESO_GET_BY_KEY_NAME) {
            LogMessage(L"Error! ScriptError: ESC_Path point to NULL! (%s)(%d)(%s)", key, line, ScriptPath);
        } else {
            LogMessage(L"Error! ScriptError: Path point to NULL! (Obj:%d) (%d) (%s)", (int)c->SubCode, line, ScriptPath);
        }
        return line;
    }
    switch (id) {
    case ESFPTH_GetStartPointPosition:
        if (c->OperandType[1] == ESVT_FLOAT3) {
            // A path without points answers its own position.
            const qeFloat3 first = path->PointCount() > 0 ? path->Point(0) : qeFloat3(0.0f, 0.0f, 0.0f);
            Float3Stack.Set_variable(c->OperandIndex[1], path->Position + first);
        } else {
            LogMessage(L"Error! ScriptError: ESC_Path ESFPTH_GetStartPointPosition var1 is wrong type (%d) (%s)", line, ScriptPath);
        }
        break;
    case ESFPTH_Exist:
        if (c->OperandType[1] == ESVT_INT) IntStack.Set_variable(c->OperandIndex[1], 1);
        else if (c->OperandType[1] == ESVT_BOOL) BoolStack.Set_variable(c->OperandIndex[1], 1);
        else LogMessage(L"Error! ScriptError: UpdateScriptSystemEngine_ESC_Path ESFPTH_Exist A var1 is wrong type (%d) (%s)", line,
                        ScriptPath);
        break;
    default:
        LogMessage(L"Error! ScriptError: Path function unrecognized (%s) %d", ScriptPath, (int)id);
        break;
    }
    return line;
}
