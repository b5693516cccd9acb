/*
 * Turns an action id into the live device cells behind it, so callers ask about an action and not
 * about a key. GetActionInput walks the key bindings, lets ConditionsAllow check the other actions
 * a binding depends on, and has MapCode point at the matching cells inside the global Input
 * object. GetActionState reads through those pointers, while SetActionState and ClearActionInputs
 * write through them. Because ConditionsAllow calls GetActionState again, the lookup is recursive,
 * and ActionInProgress stops it from circling. The cells belong to Input, so a write is seen by
 * every action bound to the same code.
 */
#include "QE_InputActions.h"
#include "QE_Options.h"
#include "QE_Input.h"
#include "QE_EngineGlobal.h"
#include "QE_String.h"
#include "QE_Log.h"

#include <cwchar>

namespace {

// The position in this table is the action id: GetActionName indexes it and GetActionIdByName
// returns the index found. A name inserted or moved here must match the order of the ids, or names
// and actions drift apart.
const wChar* ActionNames[ACTION_COUNT] = {
    L"KEY_MOVEMENT_LEFT", L"KEY_MOVEMENT_RIGHT", L"KEY_MOVEMENT_UP", L"KEY_MOVEMENT_DOWN", L"KEY_MOVEMENT_FORWARD",
    L"KEY_MOVEMENT_BACKWARD", L"KEY_MOVEMENT_ROLLLEFT", L"KEY_MOVEMENT_ROLLRIGHT", L"KEY_MOVEMENT_PITCH_UP",
    L"KEY_MOVEMENT_PITCH_DOWN", L"KEY_MOVEMENT_YAW_LEFT", L"KEY_MOVEMENT_YAW_RIGHT", L"KEY_UI_ENTER", L"KEY_UI_UP",
    L"KEY_UI_DOWN", L"KEY_UI_LEFT", L"KEY_UI_RIGHT", L"KEY_UI_AXIS_UP", L"KEY_UI_AXIS_DOWN", L"KEY_UI_AXIS_LEFT",
    L"KEY_UI_AXIS_RIGHT", L"KEY_REVERT", L"KEY_CATEGORYLEFT", L"KEY_CATEGORYRIGHT", L"KEY_APPLY", L"KEY_CAMERA_MODE",
    L"KEY_GAME_PAUSE", L"KEY_SHOWRESEARCH", L"KEY_CAMERATOTOWNHALL", L"KEY_UI_ALT_UP", L"KEY_UI_ALT_DOWN",
    L"KEY_UI_HELP", L"KEY_DIALOGUE_X-", L"KEY_DIALOGUE_X+", L"KEY_DIALOGUE_Y+", L"KEY_DIALOGUE_Y-",
    L"KEY_DIALOGUE_X-Y+", L"KEY_DIALOGUE_X-Y-", L"KEY_DIALOGUE_X+Y+", L"KEY_DIALOGUE_X+Y-", L"KEY_STARCHART_NEXT",
    L"KEY_STARCHART_PREVIOUS", L"KEY_DIALOGSKIP", L"KEY_SHOWTOWNHALL", L"KEY_CAMERAPAN", L"KEY_SECONDARYINPUTMODE",
    L"KEY_PHOTOMODE", L"KEY_PERSONALMENU", L"KEY_TOGGLE_INTERFACE", L"KEY_CHANGE_MODEL", L"KEY_USE_EQUIPMENT1",
    L"KEY_USE_EQUIPMENT2", L"KEY_USE_EQUIPMENT3", L"KEY_USE_EQUIPMENT4", L"KEY_SETWAYPOINT", L"KEY_DELETESAVE",
    L"KEY_PANEL_ZOOM_MINUS", L"KEY_PANEL_ZOOM_PLUS", L"KEY_APPLY_COLOR", L"KEY_QUICKSAVE", L"KEY_TOGGLEGRID",
    L"KEY_UI_BACK", L"KEY_SHOWINVENTORY", L"KEY_SHOWJOBSBOARD", L"KEY_SHOWSTATUS", L"KEY_SHOWMINIMAP",
    L"KEY_SHOWTREES", L"KEY_SHOWRESIDENTS", L"KEY_SHOWANNUAL", L"KEY_ADD_BUILDING_ROT", L"KEY_SHIFT_KEY",
    L"KEY_SHOWBUILDINGSPREV", L"KEY_CAMERA_TILT_UP", L"KEY_CAMERA_TILT_DOWN", L"KEY_SHOWWORLDMAP",
};

// Actions whose prerequisites or suppressing actions are being read: a chain that comes
// back to one of them is a cycle in the bindings and reads as not held.
bool ActionInProgress[ACTION_COUNT] = {};

bool Contains(const CGrowableArray<int>& array, int value)
{
    for (int i = 0; i < array.Size; i++) {
        if (array[i] == value) {
            return true;
        }
    }
    return false;
}

uint8_t* Pick(int mode, uint8_t* held, uint8_t* pressed, uint8_t* released)
{
    // Mode 0 is held, 1 pressed this frame, 2 released this frame. Another mode gives nullptr,
    // which GetActionState reads as not active.
    return mode == 0 ? held : mode == 1 ? pressed : mode == 2 ? released : nullptr;
}

// The prerequisites hold (or do not apply) and no suppressing action is held.
bool ConditionsAllow(const OptionKeyBind* binding)
{
    const int method = QEngine->InputDeviceKind;
    const KeyPrerequisites& prerequisites = binding->m_prerequisites;
    // Prerequisites count only for the listed input methods, and then all of them must be held:
    // the first one that is not held decides. An empty list allows the binding.
    if (Contains(prerequisites.m_appliesTo, method)) {
        for (uint32_t i = 0; i < prerequisites.m_bindings.ElementNum(); i++) {
            if (GetActionState(prerequisites.m_bindings[i]->m_actionId, 0, nullptr)) {
                continue;
            }
            if (method != 2) {
                return false;
            }
            const int device = Input.hotas.FirstDeviceKind();
            if (device != HotasInput::NO_DEVICE && Contains(prerequisites.m_exceptions, device)) {
                // Leaves the whole prerequisite loop, so the remaining prerequisites are waived
                // too; the suppressing actions below are still checked.
                break;   // this flight stick is exempt
            }
            return false;
        }
    }
    // Here a single held action is enough to refuse the binding, and m_exceptions is not
    // consulted.
    const KeyPrerequisites& suppressing = binding->m_suppressingActions;
    for (int i = 0; i < suppressing.m_appliesTo.Size; i++) {
        if (suppressing.m_appliesTo[i] != method) {
            continue;
        }
        for (uint32_t j = 0; j < suppressing.m_bindings.ElementNum(); j++) {
            if (GetActionState(suppressing.m_bindings[j]->m_actionId, 0, nullptr)) {
                return false;
            }
        }
    }
    return true;
}

// The cells of one input code; false when the call ends here (a pad button).
bool MapCode(int code, int mode, uint8_t** stateOut, float** valueOut)
{
    QE_Input& input = Input;
    MouseCursor& cursor = input.Cursor;
    PadState& pad = input.pad;
    if (code >= 0 && code <= 255) {
        KeyState& key = input.keyStates[code];
        *stateOut = Pick(mode, &key.down, &key.pressed, &key.released);
    } else if (code == 256 || code == 257) {
        *stateOut = code == 256 ? &cursor.wheelUp : &cursor.wheelDown;
    } else if (code == 258) {
        *stateOut = Pick(mode, &cursor.leftDown, &cursor.leftPressed, &cursor.leftReleased);
    } else if (code == 259) {
        *stateOut = Pick(mode, &cursor.rightDown, &cursor.rightPressed, &cursor.rightReleased);
    } else if (code == 260) {
        *stateOut = Pick(mode, &cursor.middleDown, &cursor.middlePressed, &cursor.middleReleased);
    } else if (code >= 261 && code <= 265) {
        const int i = code - 261;
        *stateOut = Pick(mode, &cursor.extraDown[i], &cursor.extraPressed[i], &cursor.extraReleased[i]);
    } else if (code >= 266 && code <= 275) {
        // The codes place the triggers between the two sticks, while EPadDirection puts them last,
        // so this table translates by position. Code 270 gives index 4, the left trigger; code 272
        // gives index 6, PAD_RX_POS.
        struct PadCell {
            EPadDirection Direction;
            float*        Value;
        };
        const PadCell cells[] = {
            { PAD_LX_POS, &pad.lxPos }, { PAD_LX_NEG, &pad.lxNeg }, { PAD_LY_POS, &pad.lyPos },
            { PAD_LY_NEG, &pad.lyNeg }, { PAD_LT, &pad.leftTrigger }, { PAD_RT, &pad.rightTrigger },
            { PAD_RX_POS, &pad.rxPos }, { PAD_RX_NEG, &pad.rxNeg }, { PAD_RY_POS, &pad.ryPos },
            { PAD_RY_NEG, &pad.ryNeg },
        };
        const PadCell& cell = cells[code - 266];
        PadDirectionFlags& flags = pad.direction[cell.Direction];
        *valueOut = cell.Value;
        *stateOut = Pick(mode, &flags.beyond, &flags.pressedEdge, &flags.releasedEdge);
    } else if (code == 276 || code == 277) {
        LogMessage(L"action not implemented");
    } else if (code >= 278 && code <= 309) {
        const int n = code - 278;
        *stateOut = Pick(mode, &pad.buttonDown[n], &pad.buttonPressed[n], &pad.buttonReleased[n]);
        // Ends the caller's walk over the bindings, so a later binding of the same action cannot
        // replace this cell.
        return false;
    } else if (code >= 310 && code <= 317) {
        // Only even offsets map to a direction: 310 up, 312 right, 314 down, 316 left. For example
        // 314 gives (314 - 310) / 2 = 2, POV_DOWN. Odd codes leave both outputs as they were.
        if ((code - 310) % 2 == 0) {
            const EPadPov povs[] = { POV_UP, POV_RIGHT, POV_DOWN, POV_LEFT };
            PadPovFlags& flags = pad.povFlags[povs[(code - 310) / 2]];
            *stateOut = Pick(mode, &flags.down, &flags.pressedEdge, &flags.releasedEdge);
        }
    } else if (code >= INPUT_CODE_HOTAS && code < INPUT_CODE_HOTAS_AXIS) {
        HotasFrame& frame = input.hotas.current;
        const int p = code - INPUT_CODE_HOTAS;
        *stateOut = Pick(mode, &frame.held[p], &frame.pressed[p], &frame.released[p]);
    } else if (code == INPUT_CODE_UNBOUND) {
        *stateOut = nullptr;
    } else if (code >= INPUT_CODE_HOTAS_AXIS && code <= INPUT_CODE_LAST) {
        // Axes are found by the code they carry, not by position; if none carries it, the outputs
        // stay untouched. The unbound code 478 lies inside this range, so its branch has to come
        // first.
        for (HotasAxis& axis : input.hotas.current.axes) {
            if (axis.code == code) {
                *valueOut = &axis.value;
                *stateOut = Pick(mode, &axis.down, &axis.pressedEdge, &axis.releasedEdge);
                break;
            }
        }
    }
    return true;
}

}   // namespace

const wChar* GetActionName(int actionId)
{
    return actionId >= 0 && actionId < ACTION_COUNT ? ActionNames[actionId] : nullptr;
}

int OptionDataContainer::GetActionIdByName(const wChar* name)
{
    for (int i = 0; name && i < ACTION_COUNT; i++) {
        if (CompareWchar(name, ActionNames[i])) {
            return i;
        }
    }
    return ACTION_NONE;
}

void OptionDataContainer::GetActionInput(int action, int mode, uint8_t** stateOut, float** valueOut, bool force)
{
    // Each early return leaves the outputs untouched, so callers set both pointers to nullptr
    // beforehand and test them afterwards.
    if (!ActionInputEnabled && !force) {
        return;
    }
    if (action < 0 || action >= ACTION_COUNT) {
        return;   // no action: bindings whose action is not known yet must not answer for it
    }
    if (ActionInProgress[action]) {
        LogMessage(L"Error! action <%d> depends on itself through its prerequisite or suppressing actions", action);
        return;
    }
    for (uint32_t i = 0; i < m_keyBindOptions.ElementNum(); i++) {
        OptionKeyBind* binding = m_keyBindOptions[i];
        if (binding->m_actionId != action) {
            continue;
        }
        // The mark covers only the condition check and is removed before any return, so it cannot
        // stay set. If A and B suppress each other and both keys are down, reading A reads B, B
        // finds A in progress and so not held, B counts as held, and A is refused.
        ActionInProgress[action] = true;
        const bool allowed = ConditionsAllow(binding);
        ActionInProgress[action] = false;
        // A refused binding ends the search, though cells found by an earlier binding of this
        // action remain in the outputs.
        if (!allowed) {
            return;
        }
        const int code = binding->GetKeybind();
        if (code == -1) {
            continue;
        }
        // After other codes the walk goes on, and a later binding of the same action overwrites
        // the pointers: with keys 30 and then 40 bound, the cell of 40 is returned.
        if (!MapCode(code, mode, stateOut, valueOut)) {
            return;
        }
    }
}

bool GetActionState(int action, int mode, float* value)
{
    uint8_t* state = nullptr;
    float* analogue = nullptr;
    QEngine->Options.GetActionInput(action, mode, &state, &analogue, false);
    const bool result = state && *state;
    // An active digital state reports exactly 1.0; otherwise the axis value is passed on unscaled,
    // so a stick short of its threshold still gives its partial deflection.
    if (value) {
        *value = result ? 1.0f : analogue ? *analogue : 0.0f;
    }
    return result;
}

void SetActionState(int action, int mode, float value)
{
    uint8_t* state = nullptr;
    float* analogue = nullptr;
    // Forced, so it also works while action input is disabled. The digital cell is always zeroed,
    // whatever the value; a following GetActionState then reports the analogue value written here
    // instead of 1.0.
    QEngine->Options.GetActionInput(action, mode, &state, &analogue, true);
    if (state) {
        *state = 0;
    }
    if (analogue) {
        *analogue = value;
    }
}

void OptionDataContainer::ClearActionInputs()
{
    // One lookup yields the cell of one mode only, so pressed, held and released each need their
    // own pass.
    const int modes[] = { 1, 0, 2 };
    for (uint32_t i = 0; i < m_keyBindOptions.ElementNum(); i++) {
        for (int mode : modes) {
            uint8_t* state = nullptr;
            float* analogue = nullptr;
            QEngine->Options.GetActionInput(m_keyBindOptions[i]->m_actionId, mode, &state, &analogue, true);
            if (state) {
                *state = 0;
            }
            if (analogue) {
                *analogue = 0.0f;
            }
        }
    }
}

OptionKeyBind* OptionDataContainer::FindKeybindByToken(const wChar* token) const
{
    if (!token) {
        return nullptr;
    }
    const size_t length = wcslen(token);
    // Testing for 2 or less first keeps the unsigned subtraction from wrapping. The longest name
    // accepted is 63 characters, which with the terminator fills the buffer.
    if (length <= 2 || length - 2 > 63) {
        return nullptr;   // no key name is that long
    }
    wChar name[64];
    // Drops the first and last character without checking what they are: "[KEY_APPLY]" has 11
    // characters and yields the 9 of KEY_APPLY. The copy stops before the closing character and
    // adds no terminator, so the next line must.
    wcsncpy(name, token + 1, length - 2);
    name[length - 2] = 0;
    return FindKeybind(name);
}
