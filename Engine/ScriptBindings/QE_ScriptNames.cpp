// The name tables that several object statements share: the object functions that many
// classes have in common, and the functions and events applied to a part of an object
// (a mesh, an emitter) or fired on it.

#include "QE_ScriptSystem.h"
#include "QE_ScriptKeywords.h"
#include "QE_ScriptClassTables.h"
#include "QE_ForceFeedback.h"
#include "QE_Log.h"

#include <cwchar>

namespace {

// Filed by initial: the look-up compares a name only with the entries of its first letter
// (G, S, C, A, R) or, for any other letter, with the rest.
const KeywordCode SharedG[] = {
    { L"GetPosition", 200 }, { L"GetRotation", 202 }, { L"GetRadius", 204 }, { L"GetEnabled", 206 }, { L"GetType", 209 },
    { L"GetValue", 211 }, { L"GetRndPosition", 215 }, { L"GetRndPositionLoc", 216 }, { L"GetRandomEffectPosition", 217 },
    { L"GetRandomEffectPositionLocal", 218 }, { L"GetSpeed", 219 }, { L"GetMesh", 227 }, { L"GetParticle", 228 },
    { L"GetFromMine", 229 }, { L"GetDefault", 232 }, { L"GetSort", 238 }, { L"GetDirection", 239 },
    { L"GetInvulnerable", 241 }, { L"GetBoardable", 243 }, { L"GetDestructible", 244 }, { L"GetObjectId", 247 },
    { L"GetPulseTime", 260 }, { L"GetEnterRadius", 261 }, { L"GetExitRadius", 263 }, { L"GetGlobalPosFromLocal", 265 },
    { L"GetLocalPosFromGlobal", 266 }, { L"GetPositionTime", 273 }, { L"GetPositionSpeed", 275 },
    { L"GetRotationLookAtPoint", 278 }, { L"GetRotationTime", 282 }, { L"GetRotationSpeed", 284 },
    { L"GetOrbitVerticalOffset", 289 }, { L"GetOrbitX", 292 }, { L"GetOrbitY", 294 }, { L"GetOrbitSpeedX", 296 },
    { L"GetOrbitSpeedY", 298 }, { L"GetOrbitDistance", 300 }, { L"GetOrbitDistanceTime", 302 },
    { L"GetOrbitDistanceSpeed", 304 }, { L"GetTransportable", 308 }, { L"GetAIQuestStatus", 312 },
    { L"GetIsDestroyedByPlayer", 313 }, { L"GetHacked", 318 }, { L"GetScaned", 319 }, { L"GetObjectVar", 323 },
    { L"GetKeyName", 324 }, { L"GetModel", 325 }, { L"GetFloat", 327 }, { L"GetInt", 329 }, { L"GetPlanetRadius", 331 },
    { L"GetMode", 335 }, { L"GetFriendFoe", 600 }, { L"GetDockEnabled", 619 }, { L"GetId", 628 }, { L"Get", 10004 },
    { L"GetElementNum", 10013 },
};
const KeywordCode SharedS[] = {
    { L"SetPosition", 201 }, { L"SetRotation", 203 }, { L"SetRadius", 205 }, { L"SetEnabled", 207 }, { L"SetEnabledEx", 208 },
    { L"SetType", 210 }, { L"SetValue", 212 }, { L"SetSpeed", 220 }, { L"Shake", 231 }, { L"SetDefault", 233 },
    { L"SetZoom", 234 }, { L"SetTarget", 235 }, { L"SetCanRepair", 237 }, { L"SetInvulnerable", 242 },
    { L"SetDestructible", 245 }, { L"SoftDisable", 246 }, { L"SetPulseTime", 259 }, { L"SetEnterRadius", 262 },
    { L"SetExitRadius", 264 }, { L"ShipDelete", 267 }, { L"SetPermanent", 268 }, { L"SetPositionEasing", 270 },
    { L"SetCurveToPosition", 271 }, { L"SetPositionTime", 272 }, { L"SetPositionSpeed", 274 },
    { L"SetRotationLookAtTarget", 276 }, { L"SetRotationLookAtPoint", 277 }, { L"SetCurveToLookAtPoint", 279 },
    { L"SetRotationEasing", 280 }, { L"SetRotationTime", 281 }, { L"SetRotationSpeed", 283 },
    { L"SetTargetByKeyName", 286 }, { L"SetOrbitToTarget", 287 }, { L"SetOrbitVerticalOffset", 288 },
    { L"SetOrbitPosition", 290 }, { L"SetOrbitX", 291 }, { L"SetOrbitY", 293 }, { L"SetOrbitSpeedX", 295 },
    { L"SetOrbitSpeedY", 297 }, { L"SetOrbitDistance", 299 }, { L"SetOrbitDistanceTime", 301 },
    { L"SetOrbitDistanceSpeed", 303 }, { L"SetAIQuestStatus", 306 }, { L"SetTransportable", 309 }, { L"SetAIStatus", 310 },
    { L"SetProductionTemplate", 314 }, { L"SetProductParam", 315 }, { L"SetCanSave", 316 }, { L"SetHacked", 317 },
    { L"SetScaned", 320 }, { L"SetStarchartVisible", 321 }, { L"SetHailed", 322 }, { L"SetFloat", 328 }, { L"SetInt", 330 },
    { L"SetHPRelativ", 332 }, { L"StopAnimationGraph", 338 }, { L"StopAllAnimationGraphs", 342 },
    { L"SetAnimationGraphLooping", 344 }, { L"SetCutsceneOffsetting", 352 }, { L"SetTargetObject", 355 },
    { L"SetGroup", 356 }, { L"SetFriendFoe", 601 }, { L"SetDockEnabled", 618 }, { L"ShowLine", 890 }, { L"ShowText", 891 },
    { L"ShowNotification", 892 },
};
const KeywordCode SharedC[] = {
    { L"Create", 221 }, { L"CreateEx", 222 }, { L"CreateGlobal", 223 }, { L"CreateLocal", 224 }, { L"CreateLocalEx", 225 },
    { L"CreateLocalLinked", 226 }, { L"CallEvent", 236 }, { L"CreateScript", 255 },
};
const KeywordCode SharedA[] = {
    { L"Add", 10005 },
};
const KeywordCode SharedR[] = {
    { L"ReleaseScript", 256 }, { L"RotateTo", 311 }, { L"Remove", 10007 }, { L"RemoveAll", 10008 }, { L"RemoveVal", 10017 },
};
const KeywordCode SharedOther[] = {
    { L"Delete", 213 }, { L"Exist", 214 }, { L"VectorTo", 230 }, { L"MoveTo", 240 }, { L"LockRotation", 285 },
    { L"Update", 305 }, { L"VectorRight", 333 }, { L"VectorUp", 334 }, { L"PlayAnimationGraph", 336 },
    { L"PauseAnimationGraph", 337 }, { L"FinishAnimationGraph", 339 }, { L"PlayAllAnimationGraphs", 340 },
    { L"PauseAllAnimationGraphs", 341 }, { L"FinishAllAnimationGraphs", 343 }, { L"LoadAnimationGraph", 345 },
};

// Part functions first (800 to 811), then the events, in the order they are compared.
const KeywordCode SubFunctions[] = {
    { L"GetVisible", 800 }, { L"SetVisible", 801 }, { L"GetPosition", 802 }, { L"SetPosition", 803 },
    { L"GetRotation", 804 }, { L"SetRotation", 805 }, { L"GetAngularVel", 806 }, { L"SetAngularVel", 807 },
    { L"SetColor", 808 }, { L"SetTransparent", 809 }, { L"SetScale", 810 }, { L"SetLight", 811 },
    { L"OnActivate", 813 }, { L"OnDeactivate", 814 }, { L"OnDestroy", 815 }, { L"OnScan", 816 }, { L"OnTransport", 817 },
    { L"OnHack", 818 }, { L"OnEnter", 819 }, { L"OnExit", 820 }, { L"OnHP75", 821 }, { L"OnHP50", 822 },
    { L"OnHP25", 823 }, { L"OnHP0", 824 }, { L"OnHail", 825 }, { L"OnPulse", 826 }, { L"OnEnable", 834 },
    { L"OnDisable", 835 }, { L"OnRepair", 836 }, { L"OnDock", 830 }, { L"OnEnterSpawnRadius", 831 },
    { L"OnExitSpawnRadius", 832 }, { L"OnSpawnDefence", 833 },
};

}   // namespace

/*
================
CScriptSystem::ProcessScriptObjectFunction

The shared object function names: the id of an exact (case-sensitive) match, else 0xFFFF
and a line; the statement is kept, and its executor reports the unknown id when it runs.
================
*/
void CScriptSystem::ProcessScriptObjectFunction(ScriptCommand* command, const wChar* name)
{
    command->FunctionId = 0xFFFF;
    const wChar* text = name ? name : L"";
    uint16_t id = SCRIPT_UNKNOWN_NAME;
    switch (text[0]) {
    case L'G': id = Lookup(SharedG, text); break;
    case L'S': id = Lookup(SharedS, text); break;
    case L'C': id = Lookup(SharedC, text); break;
    case L'A': id = Lookup(SharedA, text); break;
    case L'R': id = Lookup(SharedR, text); break;
    default: id = Lookup(SharedOther, text); break;
    }
    if (id != SCRIPT_UNKNOWN_NAME) {
        command->FunctionId = id;
        return;
    }
    LogMessage(L"Error! ScriptError: wrong Function <%s> in line %d in script <%s>!", text, (int32_t)Commands.ElementNum() - 1,
               ScriptPath);
}

/*
================
CScriptSystem::ProcessScriptObjectSubFunction

The function applied to a part of an object, or the event fired on it: its id, or a line
and the record's sub-function left as it was.
================
*/
void CScriptSystem::ProcessScriptObjectSubFunction(ScriptCommand* command, const wChar* name)
{
    const wChar* text = name ? name : L"";
    const uint16_t id = Lookup(SubFunctions, text);
    if (id != SCRIPT_UNKNOWN_NAME) {
        command->Clause = (int16_t)id;
        return;
    }
    LogMessage(L"Error! ScriptError: wrong SubFunction <%s> in line %d! <%s>", text, (int32_t)Commands.ElementNum() - 1, ScriptPath);
}

/*
================
CScriptSystem::ProcessScriptObjectClassFunction

The function name of an object statement whose class has a name table of its own: the
trigger's, the camera's, the force feedback's, the post effect's, the ambient's, the debug line's, the panel's, the colour interface's, the player's, the sector's, the encounter's, the planet's, the objective's, the loot drop's, the station's, the anomaly's, the gas pocket's, the drone's, the props', the tutorial hint's, the character's, the scenery's, the nebula's, the
asteroid field's, the radiation area's, the
ship's, the structure's, the quest's, the captain's log's, the junkyard's, the script
object's and those of the classes without effect. Any other code has no table: the id
stays unknown without a line.
================
*/
void CScriptSystem::ProcessScriptObjectClassFunction(uint16_t code, ScriptCommand* command, const wChar* name)
{
    switch (code) {
    case 29: ProcessScriptObjectTriggerFunction(command, name); return;
    case 36: ProcessScriptObjectCameraFunction(command, name); return;
    case 20: ProcessScriptObjectStationFunction(this, command, name); return;
    case 22: ProcessScriptObjectPlanetsFunction(this, command, name); return;
    case 28: ProcessScriptObjectAnomalyFunction(this, command, name); return;
    case 35: ProcessScriptObjectGasPocketFunction(this, command, name); return;
    case 45: ProcessScriptObjectPlayerFunction(command, name); return;
    case 56: ProcessScriptObjectPostEffect(command, name); return;
    case 81: ProcessScriptObjectDebugLine(command, name); return;
    case 82: ProcessScriptObjectColorInterface(command, name); return;
    case 87: ProcessScriptObjectPanelFunction(command, name); return;
    case 58: ProcessScriptObjectLootDropFunction(this, command, name); return;
    case 70: ProcessScriptObjectPropsFunction(this, command, name); return;
    case 71: ProcessScriptObjectEncounterFunction(this, command, name); return;
    case 73: ProcessScriptObjectTutorialHintFunction(this, command, name); return;
    case 84: ProcessScriptObjectCharacterFunction(this, command, name); return;
    case 85: ProcessScriptObjectObjectiveFunction(this, command, name); return;
    case 90: ProcessScriptObjectAmbient(command, name); return;
    case 92: ProcessScriptObjectSectorFunction(this, command, name); return;
    case 95: ProcessScriptObjectNPCDroneFunction(this, command, name); return;
    case 31: ProcessScriptObjectSceneryFunction(command, name); return;
    case 24: ProcessScriptObjectAsteroidsFunction(command, name); return;
    case 25: ProcessScriptObjectNebulaFunction(command, name); return;
    case 91: ProcessScriptObjectRadiationAreaFunction(command, name); return;
    case 19: ProcessScriptObjectShipFunction(command, name); return;
    case 21: ProcessScriptObjectStructureFunction(command, name); return;
    case 86: ProcessScriptObjectQuestFunction(command, name); return;
    case 47: ProcessScriptObjectCaptainLogFunction(command, name); return;
    case 30: ProcessScriptObjectJunkyardFunction(command, name); return;
    case 67: ProcessScriptObjectScriptObjectFunction(command, name); return;
    case 76: ProcessScriptObjectVideoFunction(command, name); return;
    case 78: ProcessScriptObjectMineFieldFunction(command, name); return;
    case 79: ProcessScriptObjectAIBotFunction(command, name); return;
    case 88: ProcessScriptObjectRandomQuestFunction(command, name); return;
    case 93: ProcessScriptObjectShipWeakpoint(command, name); return;
    case 97: ProcessScriptObjectWorldFunction(command, name); return;
    case 83: {
        // The force-feedback table names a statement's command: its number is the id.
        ForceFeedbackStatement statement;
        command->FunctionId = ProcessScriptObjectForceFeedbackFunction(&statement, name, (int32_t)Commands.ElementNum() - 1, ScriptPath)
                                  ? (uint16_t)statement.Command
                                  : 0xFFFF;
        return;
    }
    default: command->FunctionId = 0xFFFF; return;
    }
}
