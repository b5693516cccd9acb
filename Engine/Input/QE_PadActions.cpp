/*
 * Each frame the joystick name is normalised and matched against a list of known controllers, and
 * the resulting kind decides how the pad action records are filled. A known pad copies its state
 * flags straight into the records, while for any other pad eight button records come from codes
 * bound in the engine root. The functions share the global Input and QEngine state. A separate
 * step makes the pad the input method on its first press and records the first known controller
 * met.
 */
#include "QE_PadActions.h"
#include "QE_StandIn.h"
#include "QE_Input.h"
#include "QE_EngineGlobal.h"
#include "QE_String.h"

#include <cwchar>
#include <cwctype>

namespace {

PadActionSet StaticPadActions;

// The entries are in the form the callers produce: lower case, with underscores for spaces. The
// position sets the kind, index + 1, so the Xbox One entry at index 2 is kind 3; inserting a name
// in the middle would renumber the ones after it.
const wChar* ControllerNames[] = {
    L"controller_(xbox_360_for_windows)",
    L"xbox_360_for_windows_(controller)",
    L"controller_(xbox_one_for_windows)",
    L"controller_(rumble_gamepad_f510)",
    L"controller_(wireless_gamepad_f710)",
    L"gamepad_f310(controller)",
    L"controller_(gamepad_f310)",
    L"logitech_dual_action",
    L"wireless_controller",
    L"controller_(rock_candy_gamepad_for_xbox_360)",
    L"bluetooth_xinput_compatible_input_device",
    L"controller_(sl-6566)",
    L"controller_(afterglow_gamepad_for_xbox_360)",
    L"controller_(<_betop_game_for_windows_>)",
};

const int JoystickNameCapacity = 260;

// A null down pointer leaves the held flag of the record as it was; it does not clear it.
void CopyFlags(PadAction& action, uint8_t pressed, uint8_t released, const uint8_t* down)
{
    action.pressed = pressed;
    action.released = released;
    if (down) {
        action.down = *down;
    }
}

// The pad-button flags of a bound device-2 code (180..211); any other code reads 0.
uint8_t BoundFlag(int code, int mode)
{
    return IsInputKey(2, code, mode) ? 1 : 0;
}

}   // namespace

GameControllerRecord GameController;

PadActionSet* GetPadActionSet()
{
    return &StaticPadActions;
}

void GetJoystickName(wChar* buffer)
{
    wcsncpy(buffer, Input.joystickName, JoystickNameCapacity - 1);
    buffer[JoystickNameCapacity - 1] = 0;
    // The buffer was filled before this loop, so it keeps the original case and callers have to
    // lower-case it themselves.
    for (int i = 0; i < JoystickNameCapacity && Input.joystickName[i]; i++) {
        Input.joystickName[i] = (wChar)towlower(Input.joystickName[i]);
    }
    // The stored name is lower case by now, so this comparison works for any capitalisation. The
    // wireless receiver is given the name of the first list entry and therefore becomes kind 1.
    if (wcscmp(Input.joystickName, L"controller (xbox 360 wireless receiver for windows)") == 0) {
        wcscpy(buffer, L"controller_(xbox_360_for_windows)");
    }
}

int ControllerKindByName(const wChar* name)
{
    if (!name) {
        return 0;
    }
    for (int i = 0; i < (int)(sizeof(ControllerNames) / sizeof(ControllerNames[0])); i++) {
        if (wcscmp(name, ControllerNames[i]) == 0) {
            return i + 1;
        }
    }
    return 0;
}

void UpdatePadActions(PadActionSet* set)
{
    wChar name[JoystickNameCapacity];
    GetJoystickName(name);
    for (int i = 0; name[i]; i++) {
        name[i] = name[i] == L' ' ? L'_' : (wChar)towlower(name[i]);
    }
    const int kind = ControllerKindByName(name);
    PadState& pad = Input.pad;
    PadAction* a = set->Actions;
    const bool direct = kind != 0;
    // Published so that code outside this function can tell which of the two mappings filled the
    // records.
    Input.padDirectMapping = direct ? 1 : 0;

    // Records whose source is the same for every controller: triggers, sticks, direction pad.
    const PadDirectionFlags* d = pad.direction;
    CopyFlags(a[6], d[PAD_LT].pressedEdge, d[PAD_LT].releasedEdge, direct ? &d[PAD_LT].beyond : nullptr);
    CopyFlags(a[7], d[PAD_RT].pressedEdge, d[PAD_RT].releasedEdge, direct ? &d[PAD_RT].beyond : nullptr);
    const EPadDirection sticks[] = { PAD_LX_NEG, PAD_LX_POS, PAD_LY_NEG, PAD_LY_POS };
    for (int i = 0; i < 4; i++) {
        CopyFlags(a[15 + i], d[sticks[i]].pressedEdge, d[sticks[i]].releasedEdge, direct ? &d[sticks[i]].beyond : nullptr);
    }
    // Records 19 to 22 follow this order, left, right, down, up, not the order of the enum.
    const EPadPov povs[] = { POV_LEFT, POV_RIGHT, POV_DOWN, POV_UP };
    for (int i = 0; i < 4; i++) {
        const PadPovFlags& f = pad.povFlags[povs[i]];
        CopyFlags(a[19 + i], f.pressedEdge, f.releasedEdge, direct ? &f.down : nullptr);
    }
    // Vertical runs positive then negative here, the reverse of the left stick above, and the held
    // flag is not written for any controller.
    const EPadDirection rightStick[] = { PAD_RX_NEG, PAD_RX_POS, PAD_RY_POS, PAD_RY_NEG };
    for (int i = 0; i < 4; i++) {
        CopyFlags(a[23 + i], d[rightStick[i]].pressedEdge, d[rightStick[i]].releasedEdge, nullptr);
    }
    // Records 6 and 7 are the triggers filled above, so the list jumps from 5 to 8: at i = 6
    // button 6 goes to record 8, at i = 7 button 7 goes to record 9.
    const int buttonRecords[] = { 0, 1, 2, 3, 4, 5, 8, 9 };
    const int buttonSources[] = { 0, 1, 2, 3, 4, 5, 6, 7 };
    for (int i = 0; i < 8; i++) {
        PadAction& action = a[buttonRecords[i]];
        if (direct) {
            const int n = buttonSources[i];
            const bool withDown = buttonRecords[i] != 8 && buttonRecords[i] != 9;
            CopyFlags(action, pad.buttonPressed[n], pad.buttonReleased[n], withDown ? &pad.buttonDown[n] : nullptr);
        } else {
            const int code = QEngine->PadBoundCodes[i];
            // Mode 1 supplies the pressed flag and mode 2 the released flag.
            CopyFlags(action, BoundFlag(code, 1), BoundFlag(code, 2), nullptr);
        }
    }
    // Records 13 and 14 read buttons 8 and 9 even on an unknown pad; only their held flag depends
    // on the direct mapping.
    CopyFlags(a[13], pad.buttonPressed[8], pad.buttonReleased[8], direct ? &pad.buttonDown[8] : nullptr);
    CopyFlags(a[14], pad.buttonPressed[9], pad.buttonReleased[9], direct ? &pad.buttonDown[9] : nullptr);
}

void ResetPadActions(PadActionSet* set)
{
    for (int n = 0; n < 10; n++) {
        Input.pad.buttonPressed[n] = 0;
    }
    const int cleared[] = { 0, 1, 2, 3, 9 };
    for (int record : cleared) {
        set->Actions[record].pressed = 0;
        set->Actions[record].released = 0;
    }
    for (int record = 15; record <= 26; record++) {
        set->Actions[record].pressed = 0;
        set->Actions[record].released = 0;
    }
    ResetPadFrame(&Input.pad);
}

bool PadUsedThisFrame(const PadState& pad)
{
    // Only pressed edges are tested below, so a button that is merely held does not count as use
    // again.
    if (!pad.connected) {
        return false;
    }
    for (int n = 0; n < 32; n++) {
        if (pad.buttonPressed[n]) {
            return true;
        }
    }
    for (const PadDirectionFlags& direction : pad.direction) {
        if (direction.pressedEdge) {
            return true;
        }
    }
    for (const PadPovFlags& pov : pad.povFlags) {
        if (pov.pressedEdge) {
            return true;
        }
    }
    return false;
}

/*
================
DetectGameController

Nothing else makes the pad the input method: the poll only falls back to the keyboard
and mouse. A pad that is merely plugged in does not take the method, or a resting pad
would fight the mouse every frame; its first press does. The button names of a known
controller's layout belong to the controller state record, which is not built yet
(stand-in: the record keeps the kind it would set them up for).
================
*/
void DetectGameController(GameControllerRecord* controller)
{
    wChar name[JoystickNameCapacity];
    GetJoystickName(name);
    for (int i = 0; name[i]; i++) {
        name[i] = name[i] == L' ' ? L'_' : (wChar)towlower(name[i]);
    }
    const int kind = ControllerKindByName(name);
    // Created makes this happen once: a different known controller connected later does not change
    // Kind.
    if (controller && kind != 0 && !controller->Created) {
        PENDING("ControllerButtonNames");        // the layout's button names: the record keeps the kind
        controller->Kind = kind;
        controller->Created = 1;
    }
    // The kind plays no part here, so an unknown pad takes the input method as well.
    if (PadUsedThisFrame(Input.pad) && QEngine->InputDeviceKind != 1) {
        QEngine->InputDeviceKind = 1;
    }
}
