// The "camera" statement: scripts drive the game's main camera through the script camera
// controller (moves, turns, orbits, targets, planes, shakes), hand the camera over and
// back, play cutscenes, fade the screen, zoom and switch the game camera mode. What
// belongs to the game program (the camera mode, its kept default, the fade) is reached
// through the script game hooks.

#include "QE_ScriptSystem.h"
#include "QE_CameraController.h"
#include "QE_CameraMath.h"
#include "QE_Ambient.h"
#include "QE_PostEffect.h"
#include "QE_EngineGlobal.h"
#include "QE_FileIO.h"
#include "QE_Log.h"
#include "QE_String.h"

#include <cmath>
#include <cwchar>

namespace {

// Turns camera function names into ids when a script is read, then carries each one out through a
// single switch. Moves, orbits and cutscenes go to the camera controller, planes, direction
// vectors and shakes to the main camera itself, and modes, fades and zoom to optional game hooks.
// One static state shared by all scripts carries the saved modes and cutscene flags from one
// statement to the next. Order matters: switching the cutscene camera on resets the controller,
// and switching it off discards the loaded cutscene, which must then be loaded again before it can
// play.
struct CameraFunction {
    const wChar* Name;
    uint16_t     Id;
};

// In the order of the name table: the first equal name wins.
const CameraFunction CameraFunctions[] = {
    { L"GetPosition", 3406 },          { L"GetPositionTime", 3409 },        { L"GetPositionSpeed", 3411 },
    { L"GetRotationLookAtPoint", 3415 }, { L"GetRotationTime", 3419 },      { L"GetRotationSpeed", 3421 },
    { L"GetOrbitVerticalOffset", 3424 }, { L"GetOrbitX", 3427 },            { L"GetOrbitY", 3429 },
    { L"GetOrbitSpeedX", 3431 },       { L"GetOrbitSpeedY", 3433 },         { L"GetOrbitDistance", 3435 },
    { L"GetOrbitDistanceTime", 3437 }, { L"GetOrbitDistanceSpeed", 3439 },  { L"GetDefault", 3449 },
    { L"GetMode", 3453 },              { L"GetType", 3454 },                { L"GetNearPlane", 3400 },
    { L"GetFarPlane", 3402 },          { L"SetCSCamera", 3456 },            { L"SetCurveToPosition", 3404 },
    { L"SetPosition", 3405 },          { L"SetPositionSpeed", 3410 },       { L"SetPositionEasing", 3407 },
    { L"SetPositionTime", 3408 },      { L"SetRotationLookAtTarget", 3413 }, { L"SetRotationLookAtPoint", 3414 },
    { L"SetCurveToLookAtPoint", 3416 }, { L"SetRotationEasing", 3417 },     { L"SetRotationTime", 3418 },
    { L"SetRotationSpeed", 3420 },     { L"SetOrbitToTarget", 3422 },       { L"SetOrbitVerticalOffset", 3423 },
    { L"SetOrbitPosition", 3425 },     { L"SetOrbitX", 3426 },              { L"SetOrbitY", 3428 },
    { L"SetOrbitSpeedX", 3430 },       { L"SetOrbitSpeedY", 3432 },         { L"SetOrbitDistance", 3434 },
    { L"SetOrbitDistanceTime", 3436 }, { L"SetOrbitDistanceSpeed", 3438 },  { L"SetTargetByKeyName", 3440 },
    { L"Shake", 3445 },                { L"SetDefault", 3450 },             { L"SetZoom", 3451 },
    { L"SetCutsceneOffsetting", 3452 }, { L"SetType", 3455 },               { L"SetCutSceneCamera", 3456 },
    { L"StopCutscene", 3460 },         { L"SetUpVectorType", 3461 },        { L"SetNearPlane", 3401 },
    { L"SetFarPlane", 3403 },          { L"SetLoadingIndicator", 3448 },    { L"LockRotation", 3412 },
    { L"Update", 3441 },               { L"VectorTo", 3442 },               { L"VectorRight", 3443 },
    { L"VectorUp", 3444 },             { L"FadeToColor", 3446 },            { L"FadeFromColor", 3447 },
    { L"LoadCutscene", 3457 },         { L"PlayCutscene", 3458 },           { L"PlayCutsceneFirstFrame", 3465 },
    { L"PlayCutsceneFromStart", 3459 }, { L"ClearTarget", 3462 },           { L"CameraModeRecordSet", 3463 },
    { L"ResetPosition", 3464 },        { L"DebugExitFromCutscene", 3466 },
};

// Searches by id for the error messages. Two names share id 3456, and the search would give
// SetCSCamera, the earlier row. An id outside the table gives a question mark, so %s still gets a
// valid string.
const wChar* FunctionName(uint16_t id)
{
    for (const CameraFunction& f : CameraFunctions) {
        if (f.Id == id) {
            return f.Name;
        }
    }
    return L"?";
}

// Points at the camera held inside the engine object, so callers must not free it. It is null
// while no engine exists, which is why each use below tests it.
CCamera* MainCamera() { return QEngine ? &QEngine->Camera : nullptr; }

// Without the hook the mode reads as 0, the same value a real mode 0 would give.
int32_t CameraMode()
{
    ScriptGameHooks& hooks = GetScriptGameHooks();
    return hooks.GetCameraMode ? hooks.GetCameraMode() : 0;
}

// Without the hook the request is dropped, and CameraMode does not change.
void SetCameraMode(int32_t mode)
{
    ScriptGameHooks& hooks = GetScriptGameHooks();
    if (hooks.SetCameraMode) {
        hooks.SetCameraMode(mode);
    }
}

// Start time of the sequence the cutscene currently stands on. It reads the loaded sequences, so
// it has to be called after loadCutscene.
float ShotStart(const QDL_CameraController* c)
{
    return c->Cutscene.GetSequenceStart(c->Cutscene.GetSequenceIndex());
}

// The game's depth of field as the current ambient sets it, once a cutscene lets go.
void RestoreAmbientDepthOfField()
{
    if (!QEngine) {
        return;
    }
    // Without an engine or a current ambient the function leaves depth of field as it is.
    const qeAmbient* ambient = GetCurrentAmbient(&QEngine->AmbientMixer);
    if (!ambient) {
        return;
    }
    float nearStrength = 0.0f, farStrength = 0.0f, distances[4] = {};
    const uint8_t on = GetAmbientDepthOfField(ambient, &nearStrength, &farStrength, distances);
    // The argument order differs from the getter's: the far strength comes last here, after the
    // four distances. The call is made even when the effect is off, so that the off state is
    // passed on too.
    SetDepthOfFieldFromPanel(on != 0, nearStrength, distances[0], distances[1], distances[2], distances[3], farStrength);
}

}   // namespace

// Created on the first call and kept until the program ends. The reference is to one object for
// all scripts, so a value left by one script is seen by the next until it is overwritten or reset.
ScriptCameraState& GetScriptCameraState()
{
    static ScriptCameraState state;
    return state;
}

// Resets the bookkeeping only; the controller, the camera and the game's current mode are not
// touched.
void ResetScriptCameraState()
{
    ScriptCameraState& state = GetScriptCameraState();
    state.ModeBeforeCutscene = 0;
    // The marker means that nothing is recorded, so the next CameraModeRecordSet records a mode
    // instead of restoring one.
    state.RecordedMode = SCRIPT_CAMERA_NO_MODE;
    state.CutsceneLoaded = 0;
    state.FirstFrameOnly = 0;
    // The pointer is only dropped; the script it named is not owned here.
    state.CutsceneOwner = nullptr;
    state.DrivenByScript = 0;
}

/*
================
CScriptSystem::ProcessScriptObjectCameraFunction

The camera statement's function name to its id; an unknown name keeps 0xFFFF, which the
executor reports when the statement runs.
================
*/
void CScriptSystem::ProcessScriptObjectCameraFunction(ScriptCommand* command, const wChar* name)
{
    command->FunctionId = 0xFFFF;
    for (const CameraFunction& f : CameraFunctions) {
        // The comparison is exact and case-sensitive, and wcscmp needs a name that is not null.
        if (wcscmp(f.Name, name) == 0) {
            command->FunctionId = f.Id;
            return;
        }
    }
    LogMessage(L"Error! ScriptError: wrong ProcessScriptObjectCameraFunction <%s> in line %d in script <%s>!", name,
               (int32_t)Commands.ElementNum() - 1, ScriptPath);
}

/*
================
CScriptSystem::UpdateScriptSystemEngine_Camera

Operands run from slot 0. Floats are floats only (an integer variable is a wrong type);
"Shake" alone takes integers for its numbers.
================
*/
int32_t CScriptSystem::UpdateScriptSystemEngine_Camera(ScriptCommand* c, int32_t line, bool)
{
    // The controller is used below without a null test, so GetCameraController has to return one
    // whenever a camera statement runs.
    QDL_CameraController* controller = GetCameraController();
    CCamera* camera = MainCamera();
    ScriptCameraState& state = GetScriptCameraState();
    ScriptGameHooks& hooks = GetScriptGameHooks();
    const uint16_t id = c->FunctionId;

    // Only logs; the caller decides whether to stop or go on with a default.
    auto wrong = [&](int slot) {
        LogMessage(L"Error! ScriptError_UpdateScriptSystemEngine ESC_Camera ESFC_%s var%d is wrong type (%d) (%s)", FunctionName(id),
                   slot, line, ScriptPath);
    };
    // Reads slot 0 and logs a wrong type itself. On failure the target is left unchanged, so
    // callers act only on true.
    auto floatIn = [&](float* value) {
        if (c->OperandType[0] != ESVT_FLOAT) {
            wrong(0);
            return false;
        }
        *value = FloatStack.Get_variable(c->OperandIndex[0]);
        return true;
    };
    // Unlike floatIn this one logs nothing, because it serves several slots; the caller reports
    // the slot where a message is wanted.
    auto float3In = [&](int slot, qeFloat3* value) {
        if (c->OperandType[slot] != ESVT_FLOAT3) {
            return false;
        }
        *value = Float3Stack.Get_variable(c->OperandIndex[slot]);
        return true;
    };
    // On a type mismatch the script's variable keeps its value and the message names slot 0.
    auto floatOut = [&](float value) {
        if (c->OperandType[0] != ESVT_FLOAT) {
            wrong(0);
            return;
        }
        FloatStack.Set_variable(c->OperandIndex[0], value);
    };
    auto float3Out = [&](const qeFloat3& value) {
        if (c->OperandType[0] != ESVT_FLOAT3) {
            wrong(0);
            return;
        }
        Float3Stack.Set_variable(c->OperandIndex[0], value);
    };
    auto intIn = [&](int32_t* value) {
        if (c->OperandType[0] != ESVT_INT) {
            wrong(0);
            return false;
        }
        *value = IntStack.Get_variable(c->OperandIndex[0]);
        return true;
    };
    // Takes a boolean or an integer and brings both to 0 or 1, so an integer 5 or -3 becomes 1.
    auto flagIn = [&](uint8_t* value) {
        if (c->OperandType[0] == ESVT_BOOL) {
            *value = BoolStack.Get_variable(c->OperandIndex[0]) ? 1 : 0;
            return true;
        }
        if (c->OperandType[0] == ESVT_INT) {
            *value = IntStack.Get_variable(c->OperandIndex[0]) != 0 ? 1 : 0;
            return true;
        }
        wrong(0);
        return false;
    };
    // Guards the use of the Controlled pointer in GetPosition, which falls back to the main camera
    // and then to a default vector.
    const bool controlled = controller->hasCamera();
    float f = 0.0f;
    int32_t i = 0;
    uint8_t b = 0;
    qeFloat3 p1, p2, p3;

    switch (id) {
    case 3406: float3Out(controlled ? controller->Controlled->Position : (camera ? camera->Position : qeFloat3())); break;
    case 3409: floatOut(controller->getPositionTime()); break;
    case 3411: floatOut(controller->getPositionSpeed()); break;
    case 3415: float3Out(controller->getRotationLookAtPoint()); break;
    case 3419: floatOut(controller->getRotationTime()); break;
    case 3421: floatOut(controller->getRotationSpeed()); break;
    case 3424: floatOut(controller->getOrbitVerticalOffset()); break;
    case 3427: floatOut(controller->getOrbitX()); break;
    case 3429: floatOut(controller->getOrbitY()); break;
    case 3431: floatOut(controller->getOrbitSpeedX()); break;
    case 3433: floatOut(controller->getOrbitSpeedY()); break;
    case 3435: floatOut(controller->getOrbitDistance()); break;
    case 3437: floatOut(controller->getOrbitDistanceTime()); break;
    case 3439: floatOut(controller->getOrbitDistanceSpeed()); break;
    // Both plane getters read the main camera, not the controlled one, and give 0 when there is
    // none.
    case 3400: floatOut(camera ? camera->NearPlane : 0.0f); break;
    case 3402: floatOut(camera ? camera->FarPlane : 0.0f); break;
    case 3454: break;                          // GetType: accepted, nothing
    case 3449:                                 // GetDefault
        // Nothing is written to the script here: the game is asked to keep its present camera
        // default, and SetDefault asks for it back.
        if (hooks.StoreCameraDefault) {
            hooks.StoreCameraDefault();
        }
        break;
    case 3450:                                 // SetDefault
        if (hooks.RestoreCameraDefault) {
            hooks.RestoreCameraDefault();
        }
        break;
    case 3453:                                 // GetMode
        if (c->OperandType[0] != ESVT_INT) {
            wrong(0);
            break;
        }
        IntStack.Set_variable(c->OperandIndex[0], CameraMode());
        break;
    case 3455:                                 // SetType: read from the int stack whatever the type
        SetCameraMode(IntStack.Get_variable(c->OperandIndex[0]));
        break;
    case 3463:                                 // CameraModeRecordSet
        // One function does both halves. The first call in mode 2 records 2; if the game has since
        // gone to mode 5, the second call sets 2 again and clears the record, so a third call
        // records anew.
        if (state.RecordedMode == SCRIPT_CAMERA_NO_MODE) {
            state.RecordedMode = CameraMode();
        } else {
            SetCameraMode(state.RecordedMode);
            state.RecordedMode = SCRIPT_CAMERA_NO_MODE;
        }
        break;
    case 3404:                                 // SetCurveToPosition
        // All three slots must be vectors. The tests stop at the first mismatch, and the curve is
        // then left unset without a message.
        if (float3In(0, &p1) && float3In(1, &p2) && float3In(2, &p3)) {
            controller->setPositionCurve(p1, p2, p3);
        }
        break;
    case 3416:                                 // SetCurveToLookAtPoint
        if (float3In(0, &p1) && float3In(1, &p2) && float3In(2, &p3)) {
            controller->setRotationCurve(p1, p2, p3);
        }
        break;
    case 3405:
        if (float3In(0, &p1)) {
            controller->setPosition(p1);
        } else {
            wrong(0);
        }
        break;
    case 3414:
        if (float3In(0, &p1)) {
            controller->setRotationLookAtPoint(p1);
        } else {
            wrong(0);
        }
        break;
    case 3425:
        if (float3In(0, &p1)) {
            controller->setOrbitPosition(p1);
        } else {
            wrong(0);
        }
        break;
    // In this run of setters the read helper has already logged a wrong type, so a failed read
    // simply skips the controller call and the earlier setting stays.
    case 3410: if (floatIn(&f)) controller->setPositionSpeed(f); break;
    case 3408: if (floatIn(&f)) controller->setPositionTime(f); break;
    case 3418: if (floatIn(&f)) controller->setRotationTime(f); break;
    case 3420: if (floatIn(&f)) controller->setRotationSpeed(f); break;
    case 3423: if (floatIn(&f)) controller->setOrbitVerticalOffset(f); break;
    case 3426: if (floatIn(&f)) controller->setOrbitX(f); break;
    case 3428: if (floatIn(&f)) controller->setOrbitY(f); break;
    case 3430: if (floatIn(&f)) controller->setOrbitSpeedX(f); break;
    case 3432: if (floatIn(&f)) controller->setOrbitSpeedY(f); break;
    case 3434: if (floatIn(&f)) controller->setOrbitDistance(f); break;
    case 3436: if (floatIn(&f)) controller->setOrbitDistanceTime(f); break;
    case 3438: if (floatIn(&f)) controller->setOrbitDistanceSpeed(f); break;
    case 3407: if (intIn(&i)) controller->setPositionEasing(i); break;
    case 3417: if (intIn(&i)) controller->setRotationEasing(i); break;
    case 3461: if (intIn(&i)) controller->setUpVectorType(i); break;
    case 3413: controller->setRotationLookAtTarget(); break;
    case 3422: controller->setOrbitToTarget(); break;
    case 3412: controller->setRotationFollow(); break;
    case 3441: controller->applyImmediately(); break;
    case 3401:
        // The operand is read before the camera is tested, so a wrong type is logged even when
        // there is no camera.
        if (floatIn(&f) && camera) {
            SetCameraNearPlane(camera, f);
        }
        break;
    case 3403:
        if (floatIn(&f) && camera) {
            SetCameraFarPlane(camera, f);
        }
        break;
    case 3442:
        // The direction is the target minus the position, scaled to length one: from (0,0,0) to a
        // target at (0,0,5) it is (0,0,1).
        float3Out(camera ? NormalizeFloat3(camera->TargetPoint - camera->Position) : qeFloat3());
        break;
    case 3443: float3Out(camera ? NormalizeFloat3(camera->Right) : qeFloat3()); break;
    case 3444: float3Out(camera ? NormalizeFloat3(camera->Up) : qeFloat3()); break;
    case 3462:                                 // ClearTarget
        // Choices outside 0 to 2 are ignored without a message.
        if (intIn(&i) && i >= 0 && i <= 2) {
            controller->clearTarget(i);
        }
        break;
    case 3440: {                               // SetTargetByKeyName
        // A bad choice is remembered instead of ending the case at once, so that the two string
        // operands are still checked and reported in the same run.
        const bool choiceOk = c->OperandType[0] == ESVT_INT;
        if (!choiceOk) {
            wrong(0);
        }
        const wChar* kind = ReadString(c, 1);
        if (!kind) {
            wrong(1);
            break;
        }
        const wChar* key = ReadString(c, 2);
        if (!key) {
            wrong(2);
            break;
        }
        // The choice is read from the integer stack further down, so a slot of another type must
        // not get that far.
        if (!choiceOk) {
            break;
        }
        wChar keyName[64];
        copywchar(key, 64, keyName);
        // Only the exact word scenery gives a type the camera can follow; any other text becomes
        // type 0.
        const int32_t type = wcscmp(kind, L"scenery") == 0 ? CAMERA_TARGET_OBJECT_TYPE : 0;
        const int32_t choice = IntStack.Get_variable(c->OperandIndex[0]);
        // A kind the camera cannot follow leaves both targets cleared; the controller
        // refuses it, but for the statement that is no failure.
        const bool refusedKind = type != CAMERA_TARGET_OBJECT_TYPE && choice >= 0 && choice <= 2;
        // The controller is called in every case; refusedKind only silences the message. Choice 1
        // with another kind fails quietly, while a failure with choice 5 is logged.
        if (!controller->setTargetByKeyName(choice, type, keyName) && !refusedKind) {
            LogMessage(L"Error! ScriptError_UpdateScriptSystemEngine ESC_Camera SetTargetByKeyName return error (%d) (%s) (Type:%d) (KN:%s)",
                       line, ScriptPath, type, keyName);
        }
        break;
    }
    case 3445: {                               // Shake
        float values[5] = {};
        for (int k = 0; k < 5; k++) {
            // Slots 0 to 4 are read as floats. One that cannot be read is logged and counts as 0,
            // and the shake goes on; a bad slot 0 therefore means kind 0, a shake at full
            // amplitude.
            if (!ReadFloat(c, k, &values[k])) {
                wrong(k);
                values[k] = 0.0f;
            }
        }
        // The cast cuts off the fraction, so 1.9 is still kind 1.
        const int32_t kind = (int32_t)values[0];
        float amplitude = values[2];
        // Kind 1 has a place in the world and weakens with distance: slot 5 is its centre, slot 6
        // the inner radius and slot 7 the outer one. Wrong operands fall back to the origin of the
        // defaults above: a default centre, 0 and 100.
        if (kind == 1) {
            qeFloat3 centre;
            float inner = 0.0f, outer = 100.0f;
            if (!ReadFloat3(c, 5, &centre)) {
                wrong(5);
                centre = qeFloat3();
            }
            if (!ReadFloat(c, 6, &inner)) {
                wrong(6);
                inner = 0.0f;
            }
            if (!ReadFloat(c, 7, &outer)) {
                wrong(7);
                outer = 100.0f;
            }
            const float r = camera ? LengthFloat3(camera->Position - centre) : 0.0f;
            float share = 0.0f;
            // This test comes first so that the division below only runs with outer greater than
            // inner; equal or swapped radii give no shake strength instead of a division by zero.
            if (inner >= outer || r >= outer) {
                share = 0.0f;
            } else if (r <= inner) {
                share = 1.0f;
            } else {
                // Falls in a straight line from 1 at the inner radius to 0 at the outer one. With
                // inner 20, outer 100 and a distance of 40 the share is 1 - 20/80 = 0.75, so an
                // amplitude of 4 becomes 3.
                share = 1.0f - (r - inner) / (outer - inner);
            }
            amplitude *= share;
        } else if (kind != 0) {
            // Kinds other than 0 and 1 start no shake and log nothing.
            break;
        }
        if (camera) {
            StartCameraImpulseShake(camera, (int32_t)values[1], amplitude, values[3], values[4]);
        }
        break;
    }
    case 3446: {                               // FadeToColor
        // Both operands are checked together and share one message; if either is wrong, no fade
        // starts.
        if (c->OperandType[0] != ESVT_FLOAT3 || c->OperandType[1] != ESVT_FLOAT) {
            LogMessage(L"Error! ScriptError_UpdateScriptSystemEngine ESC_Camera ESFC_FadeToColor var0 or var1 is wrong type (%d) (%s)", line,
                       ScriptPath);
            break;
        }
        if (hooks.StartScreenFade) {
            // The script gives colour then duration, the hook takes duration then colour. The last
            // argument tells the directions apart: false fades to the colour, true fades from it.
            hooks.StartScreenFade(FloatStack.Get_variable(c->OperandIndex[1]), Float3Stack.Get_variable(c->OperandIndex[0]), false);
        }
        break;
    }
    case 3447: {                               // FadeFromColor
        qeFloat3 colour;
        // Unlike FadeToColor, bad operands do not cancel this fade: it runs with the default
        // colour or with a duration of 1 instead, so the fade back still starts.
        float duration = 1.0f;
        if (!float3In(0, &colour)) {
            wrong(0);
            colour = qeFloat3();
        }
        if (c->OperandType[1] == ESVT_FLOAT) {
            duration = FloatStack.Get_variable(c->OperandIndex[1]);
        } else {
            wrong(1);
        }
        if (hooks.StartScreenFade) {
            hooks.StartScreenFade(duration, colour, true);
        }
        break;
    }
    case 3451:                                 // SetZoom: int, float, float whatever the types
        if (hooks.StartZoomTransition) {
            hooks.StartZoomTransition(IntStack.Get_variable(c->OperandIndex[0]), FloatStack.Get_variable(c->OperandIndex[1]),
                                      FloatStack.Get_variable(c->OperandIndex[2]));
        }
        break;
    case 3448:                                 // SetLoadingIndicator
        if (flagIn(&b) && hooks.LoadingIndicator) {
            *hooks.LoadingIndicator = b != 0;
        }
        break;
    case 3452:                                 // SetCutsceneOffsetting
        if (flagIn(&b)) {
            controller->setCutsceneOffsetting(b);
        }
        break;
    case 3464:                                 // ResetPosition
    case 3466:                                 // DebugExitFromCutscene
        if (hooks.CameraRequests) {
            // Only a request flag is raised, entry 0 for ResetPosition and entry 1 for
            // DebugExitFromCutscene, so the hook's array needs at least two entries.
            hooks.CameraRequests[id == 3464 ? 0 : 1] = 1;
        }
        break;
    case 3456: {                               // SetCutSceneCamera / SetCSCamera
        // An operand of the wrong type is logged and then counts as 0, so the statement goes on as
        // a switch-off.
        int32_t on = 0;
        if (c->OperandType[0] == ESVT_INT) {
            on = IntStack.Get_variable(c->OperandIndex[0]);
        } else {
            LogMessage(L"Error! ScriptError_UpdateScriptSystemEngine ESC_Camera ESFC_SetCutSceneCamera var0 is wrong type (%d) (%s)", line,
                       ScriptPath);
        }
        controller->Cutscene.ApertureEnabled = false;   // the cutscene no longer drives depth of field
        if (camera) {
            // Queued shakes belong to the view being left: neither the cutscene nor the
            // player's camera takes over another's.
            ClearCameraShakes(camera);
            camera->ShakeAmplitude = 0.0f;
        }
        if (on != 0) {
            // Mode 3 is the cutscene mode itself and must not be saved as the one to return to.
            // Starting in mode 1, the first switch-on saves 1; a second one finds mode 3 and keeps
            // the 1, so switching off still returns to mode 1.
            if (CameraMode() != 3) {
                state.ModeBeforeCutscene = CameraMode();
            }
            if (camera) {
                controller->attachCamera(camera);   // resets the controller and takes the camera's view
            }
            state.DrivenByScript = 1;
            // Set after the camera is attached, so the controller already holds the view when the
            // game enters the mode.
            SetCameraMode(3);
        } else {
            if (state.ModeBeforeCutscene == SCRIPT_CAMERA_NO_MODE) {
                LogMessage(L"Error, ESFC_SetCutSceneCamera, trying to exit cutscene camera, but the camera was not in a cutscene");
            }
            // The saved mode is used here, before it is set back to 0 a few lines down; swapping
            // the two would lose it.
            SetCameraMode(state.ModeBeforeCutscene);
            state.DrivenByScript = 0;
            controller->detachCamera();
            // Comes after ApertureEnabled was cleared above, so the cutscene no longer competes
            // with the ambient's values.
            RestoreAmbientDepthOfField();
            state.ModeBeforeCutscene = 0;
            controller->clearTarget(2);
            // From here the cutscene is emptied, stopped and marked as not loaded, and the
            // controller is reset last, after its camera has been detached.
            controller->Cutscene.Clear();
            controller->setCutscenePlaying(0);
            controller->CutsceneMode = 0;
            state.CutsceneLoaded = 0;
            controller->Reset();
        }
        // Called last and for both directions, so the game sees the mode, the controller and the
        // state already settled.
        if (hooks.CutsceneCameraSwitched) {
            hooks.CutsceneCameraSwitched(on != 0);
        }
        break;
    }
    case 3457: {                               // LoadCutscene
        const wChar* path = ReadString(c, 0);
        if (!path) {
            wrong(0);
            break;
        }
        QE_FileIO file;
        // Any result but 0 counts as a failed open. The statement then ends before the controller
        // or the shared state is touched, so a cutscene loaded earlier stays as it was.
        if (file.OpenFile(path, L"r,ccs=UNICODE") != 0) {
            break;
        }
        wChar scratch[FILEIO_TOKEN_CAPACITY];
        // A damaged file leaves the cutscene without sequences: its first update ends it.
        controller->loadCutscene(&file, scratch);
        file.CloseFile();
        controller->Cutscene.SetOwnerScript(this);   // resumed at the file's resume times
        controller->setCutscenePlaying(0);
        controller->CutsceneStep = 0;
        controller->enterCutsceneMode();       // the controller's update now runs the cutscene
        state.FirstFrameOnly = 0;
        // Has to follow loadCutscene, since the start time comes from the sequences just read.
        // Loading leaves the cutscene stopped at the start of its shot; a play statement sets it
        // going.
        controller->seekCutscene(ShotStart(controller));
        state.CutsceneLoaded = 1;
        // A plain pointer to this script, not ownership; ResetScriptCameraState sets it back to
        // null.
        state.CutsceneOwner = this;
        break;
    }
    case 3458:                                 // PlayCutscene
        controller->cutsceneCommand(0);
        // Applies the command at once, within this statement.
        controller->applyImmediately();
        break;
    case 3459:                                 // PlayCutsceneFromStart: the moves go on
        controller->cutsceneCommand(2);        // stopped and back at the start of the shot
        // Must come after the command above, which stops the cutscene; the other way round it
        // would stay stopped.
        controller->setCutscenePlaying(1);
        controller->CutsceneStep = 0;          // a first-frame-only play before it must not stop this one
        break;
    case 3465:                                 // PlayCutsceneFirstFrame: one frame, then it stops
        controller->cutsceneCommand(9);
        // Set before the controller is applied, so the flag is already in place for that frame.
        // LoadCutscene and ResetScriptCameraState clear it; the other play statements leave it
        // alone.
        state.FirstFrameOnly = 1;
        controller->applyImmediately();
        break;
    case 3460:                                 // StopCutscene: the last frame of the shot, its music stopped
        // Stopping drops the game's cutscene flag (CutsceneCameraFlag): the cutscene sound
        // category goes back to the effects volume.
        controller->cutsceneCommand(3);
        break;
    // Every id in the name table has a case above, so a name that was not recognised, stored as
    // 0xFFFF, ends here each time its statement runs.
    default:
        LogMessage(L"Error! ScriptError: Camera Function not exist! (%d) (%s) Func:%d", line, ScriptPath, (int)id);
        break;
    }
    return line;
}
