// The frame's poll through the scripted backend: key states across frames, double
// clicks, the Alt rule of the key query, the pad's dead zone, thresholds, buttons and
// direction pad, the fall-back to keyboard and mouse, and the software cursor.
#include <gtest/gtest.h>
#include "QE_Input.h"
#include "QE_PadActions.h"
#include "QE_EngineGlobal.h"
#include "EngineRootEnvironment.h"
#include "ScriptedInputBackend.h"

#include <cstring>

namespace {

// Drives UpdateInput() frame by frame from device state written into a ScriptedInputBackend, then
// checks what the poll leaves in the globals Input and QEngine. A frame's result depends on the
// frame before it, because press and release edges, the cursor position and the pad state carry
// over; SetUp() therefore puts them into a known start. A test sets keys, mouse or pad, calls
// Frame() and reads the result before the next Frame(), since an edge lasts for one poll.
class InputTest : public FreshEngineRootTest {
protected:
    void SetUp() override
    {
        // The base set-up goes first so that nothing it does can overwrite the values set below.
        FreshEngineRootTest::SetUp();
        memset(Input.keyStates, 0, sizeof(Input.keyStates));
        memset(Input.mouseButtons, 0, sizeof(Input.mouseButtons));
        Input.pad = PadState{};
        Input.hotas.devices.Clear();
        Input.hotas.values.Clear();
        Input.sumX = Input.sumY = 0;
        Input.Cursor = MouseCursor{};
        // The cursor test depends on this size: its far limits, 1023 and 767, are each one less
        // than these numbers.
        QEngine->ScreenWidth = 1024;
        QEngine->ScreenHeight = 768;
        QEngine->BackBufferWidth = 1024;
        QEngine->BackBufferHeight = 768;
        QEngine->WindowType = 0;
    }

    // One frame: the backend's state as it stands, then the poll.
    void Frame(double seconds = -1.0)
    {
        // The negative default leaves devices.Now untouched, so tests that don't care about time
        // need not pass one; the double-click test passes the second of each press and release.
        if (seconds >= 0.0) {
            devices.Now = seconds;
        }
        UpdateInput();
    }

    ScriptedInputBackend devices;
};

TEST_F(InputTest, KeyStatesFollowTheFramesAndSurviveInitialisation)
{
    struct Step {
        bool Down;                             // key 30 (A) in this frame
        bool Pressed, Held, Released;
        int  NewKeyPressed;
    };
    // The rows are consecutive frames and must stay in this order. The second row separates an
    // edge from a state: the key is still down, but pressed and newKeyPressed have already fallen
    // back to 0.
    const Step steps[] = {
        { true, true, true, false, 30 },
        { true, false, true, false, 0 },
        { false, false, false, true, 0 },
        { false, false, false, false, 0 },
    };
    int frame = 0;
    for (const Step& step : steps) {
        // DirectInput marks a key as down by the high bit of its byte, hence 0x80 and not 1.
        devices.Keys[30] = step.Down ? 0x80 : 0;
        Frame();
        const KeyState& key = Input.keyStates[30];
        EXPECT_EQ(key.pressed != 0, step.Pressed) << "frame " << frame;
        EXPECT_EQ(key.down != 0, step.Held) << "frame " << frame;
        EXPECT_EQ(key.released != 0, step.Released) << "frame " << frame;
        EXPECT_EQ(Input.newKeyPressed, step.NewKeyPressed) << "frame " << frame;
        // Unlike newKeyPressed, lastActiveCode keeps giving 30 for as long as the key is held, and
        // -1 once nothing is active.
        EXPECT_EQ(Input.lastActiveCode, step.Down ? 30 : -1) << "frame " << frame;
        frame++;
    }

    // A key held across the engine initialisation does not come back as a new press.
    devices.Keys[57] = 0x80;
    // The poll must see the key as held before the initialisation runs, or there would be no held
    // key to carry across it.
    Frame();
    InitDirectInput();
    EXPECT_EQ(Input.keyStates[57].down, 0);
    // The initialisation clears down but leaves wasDown at 1. The next poll compares against
    // wasDown, so the held key gives down without pressed; with wasDown at 0 it would count as a
    // fresh press.
    EXPECT_EQ(Input.keyStates[57].wasDown, 1);
    Frame();
    EXPECT_EQ(Input.keyStates[57].pressed, 0);
    EXPECT_EQ(Input.keyStates[57].down, 1);
}

TEST_F(InputTest, DoubleClickNeedsTwoQuickPressesInPlace)
{
    struct Click {
        double Time;                           // seconds of the press
        int    MoveX;                          // mouse motion in the press frame
        bool   Double;
    };
    struct Case {
        const char* Label;
        Click       Clicks[3];
        int         Count;
    };
    // A gap of 0.1 s makes a pair and 0.25 s does not, so the limit lies between the two. In the
    // second case the click at 20.2 is also just 0.1 s after its predecessor, yet it is single,
    // because a completed double click uses up both presses.
    const Case cases[] = {
        { "two quick clicks", { { 10.0, 0, false }, { 10.1, 0, true } }, 2 },
        { "a third click starts a new pair", { { 20.0, 0, false }, { 20.1, 0, true }, { 20.2, 0, false } }, 3 },
        { "moved by two between the clicks", { { 30.0, 0, false }, { 30.1, 2, false } }, 2 },
        { "moved by one between the clicks", { { 40.0, 0, false }, { 40.1, 1, true } }, 2 },
        { "too slow", { { 50.0, 0, false }, { 50.25, 0, false } }, 2 },
    };
    for (const Case& c : cases) {
        for (int i = 0; i < c.Count; i++) {
            // A fresh record for each click keeps the motion of one press frame out of the next.
            devices.Mouse = QE_MouseRecord{};
            devices.Mouse.lX = c.Clicks[i].MoveX;
            devices.Mouse.Buttons[0] = 0x80;
            Frame(c.Clicks[i].Time);
            EXPECT_EQ(Input.Cursor.leftPressed, 1) << c.Label << " click " << i;
            EXPECT_EQ(Input.Cursor.leftDoubleClick != 0, c.Clicks[i].Double) << c.Label << " click " << i;
            // The button has to be seen up for a frame between clicks; otherwise the next 0x80
            // would be a continued hold and leftPressed would stay 0.
            devices.Mouse = QE_MouseRecord{};
            Frame(c.Clicks[i].Time + 0.02);
            EXPECT_EQ(Input.Cursor.leftReleased, 1) << c.Label << " click " << i;
        }
        Frame(c.Clicks[c.Count - 1].Time + 1.0);
    }
}

TEST_F(InputTest, KeyQueryKeepsAltFunctionKeysToTheSystem)
{
    struct Case {
        int  Device, Code, Mode;
        bool Alt;
        bool Expected;
    };
    // Frame 1 pressed keys 62 (F4), 87 (F11), 100, 59 (F1); frame 2 released them all.
    const Case released[] = {
        { 0, 62, 2, true, false }, { 0, 87, 2, true, false }, { 0, 100, 2, true, false },
        { 0, 59, 2, false, true }, { 0, 62, 2, false, true }, { 0, 59, 1, false, false },
        { 0, 256, 0, false, false }, { 1, 62, 2, false, false }, { 0, 62, 3, false, false },
    };
    // All four keys go down in one frame and up in the next, so a single pair of polls serves
    // every row of the table.
    for (int code : { 62, 87, 100, 59 }) {
        devices.Press(code);
    }
    Frame();
    devices.ClearAll();
    Frame();
    // There must be no Frame() in this loop: another poll would drop the release edges the rows
    // depend on. Alt changes between rows without a poll, so the query has to look at the
    // backend's Alt state when it is called.
    for (const Case& c : released) {
        devices.AltDown = c.Alt;
        EXPECT_EQ(IsInputKey(c.Device, c.Code, c.Mode), c.Expected)
            << "device " << c.Device << " code " << c.Code << " mode " << c.Mode << " alt " << c.Alt;
    }
}

TEST_F(InputTest, PadSticksAndTriggersNormaliseSnapAndReportCodes)
{
    struct Case {
        const char* Label;
        int16_t     ThumbLX;
        uint8_t     LeftTrigger;
        float       StickLX, LxPos, LxNeg, LeftTrigger_;
        bool        BeyondPos, BeyondNeg, BeyondLT;
        int         Code;
    };
    // Sticks are scaled to 1000 first: 4000 of 32767 gives 122.07, which is under 150, so lxPos is
    // 0 while stickLX keeps the raw reading. 6000 gives 183.11, and (183.11 - 150) / (970 - 150) =
    // 0.0404. That deflection still reports no code; a code appears together with a beyond flag.
    const Case cases[] = {
        { "inside the dead zone", 4000, 0, 122.07f, 0.0f, 0.0f, 0.0f, false, false, false, -1 },
        { "deflected", 6000, 0, 183.11f, 0.0404f, 0.0f, 0.0f, false, false, false, -1 },
        { "full right snaps", 32767, 0, 1000.0f, 1.0f, 0.0f, 0.0f, true, false, false, 266 },
        { "full left snaps", -32768, 0, -1000.0f, 0.0f, 1.0f, 0.0f, false, true, false, 267 },
        { "trigger 236 stays below", 0, 236, 0.0f, 0.0f, 0.0f, 0.9683f, false, false, false, -1 },
        { "trigger 237 is beyond", 0, 237, 0.0f, 0.0f, 0.0f, 1000.0f, false, false, true, 270 },
    };
    devices.PadConnected[0] = true;
    for (const Case& c : cases) {
        // Clearing the record keeps the stick or trigger of the previous case from showing up in
        // this one.
        devices.Pads[0] = QE_PadRecord{};
        devices.Pads[0].ThumbLX = c.ThumbLX;
        devices.Pads[0].LeftTrigger = c.LeftTrigger;
        Frame();
        const PadState& pad = Input.pad;
        EXPECT_NEAR(pad.stickLX, c.StickLX, 0.05f) << c.Label;
        EXPECT_NEAR(pad.lxPos, c.LxPos, 0.001f) << c.Label;
        EXPECT_NEAR(pad.lxNeg, c.LxNeg, 0.001f) << c.Label;
        EXPECT_NEAR(pad.leftTrigger, c.LeftTrigger_, 0.001f) << c.Label;
        EXPECT_EQ(pad.direction[PAD_LX_POS].beyond != 0, c.BeyondPos) << c.Label;
        EXPECT_EQ(pad.direction[PAD_LX_NEG].beyond != 0, c.BeyondNeg) << c.Label;
        EXPECT_EQ(pad.direction[PAD_LT].beyond != 0, c.BeyondLT) << c.Label;
        EXPECT_EQ(Input.lastActiveCode, c.Code) << c.Label;
    }
    // These two calls pin the ends of the linear range used in the table: 150 still gives 0, and
    // 970 already gives the full 1.
    EXPECT_FLOAT_EQ(NormalizePadAxis(150.0f), 0.0f);
    EXPECT_FLOAT_EQ(NormalizePadAxis(970.0f), 1.0f);
}

TEST_F(InputTest, PadButtonsEdgesDirectionPadAndTheSecondController)
{
    devices.PadConnected[1] = true;           // only the second controller answers
    // Button and direction pad are pressed in the same frame, so the checks below also show which
    // of them lastActiveCode prefers: 312, not the 180 that belongs to A.
    devices.Pads[1].Buttons = PAD_A | PAD_DPAD_UP | PAD_DPAD_RIGHT;
    Frame();
    EXPECT_EQ(Input.pad.connected, 1);
    EXPECT_EQ(Input.pad.buttonPressed[0], 1);
    // Device 2 is the pad, and its code 180 answers for buttonPressed[0]; mode 1 asks for the
    // press edge.
    EXPECT_TRUE(IsInputKey(2, 180, 1));
    // Directions are in hundredths of a degree clockwise from up, as in DirectInput, so 9000 is
    // right. The losing direction gets no down flag either.
    EXPECT_EQ(Input.pad.pov, 9000);          // right wins over up
    EXPECT_EQ(Input.pad.povFlags[POV_RIGHT].down, 1);
    EXPECT_EQ(Input.pad.povFlags[POV_UP].down, 0);
    EXPECT_EQ(Input.lastActiveCode, 312);
    // Nothing changed on the pad, so this poll ends the press edge and keeps the button down.
    Frame();
    EXPECT_EQ(Input.pad.buttonPressed[0], 0);
    EXPECT_EQ(Input.pad.buttonDown[0], 1);
    EXPECT_FALSE(IsInputKey(2, 212, 0));
    // The buttons are let go while the pad is still connected, so the release edges checked below
    // come from the buttons and not from the loss of the pad.
    devices.Pads[1].Buttons = 0;
    Frame();
    EXPECT_EQ(Input.pad.buttonReleased[0], 1);
    EXPECT_TRUE(IsInputKey(2, 180, 2));
    EXPECT_EQ(Input.pad.povFlags[POV_RIGHT].releasedEdge, 1);
    devices.PadConnected[1] = false;
    Frame();
    EXPECT_EQ(Input.pad.connected, 0);
}

TEST_F(InputTest, KeyboardAndMouseActivityTakeTheInputMethodBack)
{
    struct Case {
        const char* Label;
        int         MoveX, MoveY, Key;
        bool        Switches;
    };
    const Case cases[] = {
        { "left", -5, 0, 0, false }, { "up", 0, -5, 0, false }, { "right", 5, 0, 0, true },
        { "down", 0, 5, 0, true },   { "a key", 0, 0, 30, true },
    };
    for (const Case& c : cases) {
        devices.ClearAll();
        // An idle frame comes first, so that no key or motion from the previous case is left to
        // cause the switch.
        Frame();
        // Kind 1 stands for the pad and 0 for keyboard and mouse. It is set after the idle frame,
        // which leaves the poll below as the one that can change it.
        QEngine->InputDeviceKind = 1;
        devices.Mouse.lX = c.MoveX;
        devices.Mouse.lY = c.MoveY;
        if (c.Key) {
            devices.Press(c.Key);
        }
        Frame();
        EXPECT_EQ(QEngine->InputDeviceKind == 0, c.Switches) << c.Label;
        EXPECT_EQ(Input.switchedToKeyboardMouse != 0, c.Switches) << c.Label;
    }
}

TEST_F(InputTest, SoftwareCursorStaysOnePixelInsideTheClientArea)
{
    QEngine->MouseSensitivity = 1.0f;
    struct Case {
        int   MoveX, MoveY;
        float X, Y;
    };
    // The cases build on each other, as the cursor keeps its position between frames. The last one
    // starts at 1023 and ends at 1003: at sensitivity 1.0 a motion of 10 counts moves the cursor
    // by 20 pixels, while y stays at its limit.
    const Case cases[] = { { -5000, -5000, 1.0f, 1.0f }, { 5000, 5000, 1023.0f, 767.0f }, { -10, 0, 1003.0f, 767.0f } };
    for (const Case& c : cases) {
        devices.Mouse.lX = c.MoveX;
        devices.Mouse.lY = c.MoveY;
        Frame();
        EXPECT_FLOAT_EQ(Input.Cursor.virtualPos.x, c.X);
        EXPECT_FLOAT_EQ(Input.Cursor.virtualPos.y, c.Y);
        EXPECT_FLOAT_EQ(Input.Cursor.renderPos.x, c.X);
    }
    // The backend must have received the position as well; 1003 is the x of the last case.
    EXPECT_EQ(devices.LastSetCursor.x, 1003);
}

TEST_F(InputTest, MouseButtonSwapExchangesTheLogicalButtons)
{
    QEngine->OptionFlags[CHC_MOUSEBUTTONSINVERTED] = 1;
    devices.Mouse.Buttons[1] = 0x80;          // the physical right button
    Frame();
    EXPECT_EQ(Input.Cursor.leftDown, 1);
    EXPECT_EQ(Input.Cursor.rightDown, 0);
    // The code follows the logical button, not the physical one. The key name tests expect code
    // 258 to be called RMB under this same option, which is the button the player really presses.
    EXPECT_EQ(Input.lastActiveCode, 258);
}

TEST_F(InputTest, PadActionsFollowTheControllerKind)
{
    // A name that is recognised selects the direct mapping, in which the pad's state fills both
    // down and pressed of an action.
    wcscpy(Input.joystickName, L"Controller (XBOX 360 For Windows)");
    devices.PadConnected[0] = true;
    devices.Pads[0].Buttons = PAD_A;
    Frame();
    PadActionSet* set = GetPadActionSet();
    UpdatePadActions(set);
    EXPECT_EQ(Input.padDirectMapping, 1);
    EXPECT_EQ(set->Actions[0].down, 1);
    EXPECT_EQ(set->Actions[0].pressed, 1);

    // An unknown pad goes through the bound codes and leaves the held flags alone.
    Input.joystickName[0] = 0;
    *set = PadActionSet{};
    // The set was cleared just above because its first action still had down at 1 from the direct
    // mapping. Code 180 is button A, so action 0 is now bound to the button pressed below.
    QEngine->PadBoundCodes[0] = 180;
    // A has been held since the first half of the test. Without a frame in which it is up, the
    // next poll would see a hold and no press edge.
    devices.Pads[0].Buttons = 0;
    Frame();
    devices.Pads[0].Buttons = PAD_A;
    Frame();
    UpdatePadActions(set);
    EXPECT_EQ(Input.padDirectMapping, 0);
    EXPECT_EQ(set->Actions[0].pressed, 1);
    // Since the set was cleared beforehand, a 0 here shows that the path through the bound codes
    // did not write down.
    EXPECT_EQ(set->Actions[0].down, 0);
    // A null name is accepted and counts as kind 0, the unknown controller.
    EXPECT_EQ(ControllerKindByName(nullptr), 0);
    wchar_t name[260];
    wcscpy(Input.joystickName, L"Controller (Xbox 360 Wireless Receiver for Windows)");
    GetJoystickName(name);
    EXPECT_EQ(ControllerKindByName(name), 1);
}

TEST(PadLibrary, CurrentBuildFallsBackThroughTheThreeVersions)
{
    // A null name ends the sequence: attempts 0 to 2 each name a library, and attempt 3 has
    // nothing left to try.
    const wchar_t* expected[] = { L"xinput1_4.dll", L"xinput1_3.dll", L"xinput9_1_0.dll", nullptr };
    for (int attempt = 0; attempt < 4; attempt++) {
        const wchar_t* name = GetPadLibraryName(attempt);
        if (expected[attempt]) {
            ASSERT_NE(name, nullptr) << attempt;
            EXPECT_STREQ(name, expected[attempt]) << attempt;
        } else {
            EXPECT_EQ(name, nullptr) << attempt;
        }
    }
}

} // namespace

// The pad takes the input method with its first press, never by merely being plugged
// in; a known controller's name is remembered from its first match on.
TEST_F(InputTest, APadPressMakesThePadTheInputMethod)
{
    // The first row holds A on a pad that isn't connected, so its buttons must be ignored. A stick
    // at 32000 scales to about 977, past the upper limit of 970, and counts as a press; 1000
    // scales to about 31, well under 150.
    struct Case {
        const char* Label;
        bool        Connected;
        uint16_t    Buttons;                   // held in the second frame
        int16_t     StickX;
        int         Method;                    // the input method after the second frame
    } cases[] = {
        { "no pad", false, PAD_A, 0, 0 },
        { "a resting pad", true, 0, 0, 0 },
        { "button A", true, PAD_A, 0, 1 },
        { "the direction pad", true, PAD_DPAD_UP, 0, 1 },
        { "the left stick", true, 0, 32000, 1 },
        { "a stick inside its dead zone", true, 0, 1000, 0 },
    };
    for (const Case& c : cases) {
        devices.ClearAll();
        devices.Pads[0] = QE_PadRecord{};
        // The polled state is cleared along with the scripted one, or a button held in the
        // previous case would still count as down and give no new press.
        Input.pad = PadState{};
        devices.PadConnected[0] = c.Connected;
        // This frame sees the pad connected but at rest, so the second frame differs from it by
        // the press alone.
        Frame();
        QEngine->InputDeviceKind = 0;
        GameControllerRecord controller;
        DetectGameController(&controller);
        // Checked before the press: if being connected had already switched the method, the result
        // after the second frame would prove nothing.
        ASSERT_EQ(0, QEngine->InputDeviceKind) << c.Label;
        devices.Pads[0].Buttons = c.Buttons;
        devices.Pads[0].ThumbLX = c.StickX;
        Frame();
        DetectGameController(&controller);
        EXPECT_EQ(c.Method, QEngine->InputDeviceKind) << c.Label;
    }
    devices.Pads[0] = QE_PadRecord{};
    devices.PadConnected[0] = false;
    Frame();
    QEngine->InputDeviceKind = 0;
}

TEST_F(InputTest, AKnownControllerNameCreatesTheControllerOnce)
{
    // One record is passed to all three calls, because the test is about what it keeps from one
    // call to the next.
    GameControllerRecord controller;
    Input.joystickName[0] = 0;
    DetectGameController(&controller);
    EXPECT_EQ(0, controller.Created);
    wcscpy(Input.joystickName, L"Wireless Controller");
    DetectGameController(&controller);
    EXPECT_EQ(1, controller.Created);
    EXPECT_EQ(9, controller.Kind);
    wcscpy(Input.joystickName, L"Logitech Dual Action");
    DetectGameController(&controller);
    // A different name was set before this call, but a record that is already created keeps its
    // kind.
    EXPECT_EQ(9, controller.Kind) << "the first match stays";
    Input.joystickName[0] = 0;
}
