// Actions read through key bindings: the binding's code for the input method, modes,
// consuming a press, prerequisites, suppression and cycles among them, binding groups,
// binding lines and restoring the shipped bindings.
#include <gtest/gtest.h>
#include "QE_Options.h"
#include "QE_InputActions.h"
#include "QE_Input.h"
#include "QE_KeyNames.h"
#include "QE_BaseTable.h"
#include "QE_EngineGlobal.h"
#include "EngineRootEnvironment.h"
#include "LogCapture.h"
#include "ScriptedInputBackend.h"
#include "TestDataFiles.h"
#include "TestFiles.h"

#include <cstring>
#include <string>

namespace {

// One KeyName block of the definitions file. The prerequisites text goes inside the braces as it
// is, so it must bring its own tabs and line ends.
std::string Binding(const char* name, const char* prerequisites = "")
{
    return std::string("\tKeyName:\t") + name + "\r\n\t{\r\n\t\tVisibleOnPanel:\tAll\r\n" + prerequisites + "\t}\r\n";
}

// Despite the name, the action can be any other, or even the binding's own, which the cycle test
// uses. AppliesTo limits the prerequisite to one input method; for the others the binding works
// without it.
std::string ShiftPrerequisite(const char* action, const char* method)
{
    return std::string("\t\tPrerequisiteActions:\r\n\t\t{\r\n\t\t\tKeyName:\t") + action + "\r\n\t\t\tAppliesTo:\t" + method +
           "\r\n\t\t\tException:\tT_Flight_Hotas_One\r\n\t\t}\r\n";
}

class ActionsTest : public FreshEngineRootTest {
protected:
    // Input is shared by all tests of the program, so key, mouse and pad state left by an earlier
    // one is wiped here. With no flight stick listed, the tests start from keyboard, mouse and pad
    // alone.
    void SetUp() override
    {
        FreshEngineRootTest::SetUp();
        memset(Input.keyStates, 0, sizeof(Input.keyStates));
        Input.hotas.devices.Clear();
        Input.Cursor = MouseCursor{};
        Input.pad = PadState{};
        Input.keyboardScheme = 0;
    }
    void TearDown() override
    {
        Input.hotas.devices.Clear();
        FreshEngineRootTest::TearDown();
    }

    // Definitions with the given bindings, and defaults with their lines.
    void Load(const std::string& bindings, const std::string& lines, const std::string& groups = "")
    {
        WriteDataFile(L"Data\\DefaultConfig\\OptionsConfig.txt", "lineKeyBind:\r\n{\r\n" + bindings + "}\r\n" + groups);
        WriteDataFile(L"Data\\DefaultConfig\\GameConfigurationDefault.cfg",
                      "Config:\r\n{\r\n\tInputDevicesAmount:\t8\r\n}\r\nOptions:\r\n{\r\n" + lines + "}\r\n");
        QEngine->Options.LoadGameConfigurationDefault(true);
        QEngine->Options.ApplySettings(true);
    }

    // An unknown name does not fail here but gives 75, the "no action" id, so a misspelt name in a
    // test shows up as an action that never reads.
    int Id(const wchar_t* name) { return OptionDataContainer::GetActionIdByName(name); }

    ScratchFolder folder{ L"QE_InputActionsTests" };
    ScriptedInputBackend devices;
};

// A binding line's names: keyboard, pad, and no flight-stick codes.
std::string Eight(const char* keyboard, const char* pad = "N/A")
{
    // Slot 0 is the keyboard and mouse, slot 1 the pad, and the six N/A fill the flight-stick
    // slots. There is no line end: the callers add it.
    return std::string(keyboard) + "\t" + pad + "\tN/A\tN/A\tN/A\tN/A\tN/A\tN/A";
}

TEST_F(ActionsTest, ActionIdsByName)
{
    struct Case {
        const wchar_t* Name;
        int            Id;
    };
    // Names are matched with their case: the lower-case spelling gives 75, just as a null name
    // does.
    const Case cases[] = { { L"KEY_MOVEMENT_LEFT", 0 }, { L"KEY_MOVEMENT_UP", 2 }, { L"KEY_UI_ENTER", 12 },
                           { L"KEY_UI_BACK", 61 },      { L"KEY_SHOWWORLDMAP", 74 }, { L"key_ui_back", 75 },
                           { nullptr, 75 } };
    for (const Case& c : cases) {
        EXPECT_EQ(Id(c.Name), c.Id);
    }
}

TEST_F(ActionsTest, ModesAxesAndConsumingAPress)
{
    // The four bindings cover different kinds of input: a mouse button, the wheel, a stick axis,
    // and a pad axis that the look-up does not support.
    Load(Binding("KEY_UI_ENTER") + Binding("KEY_CAMERA_TILT_UP") + Binding("KEY_MOVEMENT_RIGHT") + Binding("KEY_UI_HELP"),
         std::string("\tKEY_UI_ENTER\t") + Eight("LMB", "JOYSTICKBUTTON1") + "\r\n\tKEY_CAMERA_TILT_UP\t" + Eight("SCROLLUP") +
             "\r\n\tKEY_MOVEMENT_RIGHT\t" + Eight("D", "JOYSTICKXPLUS") + "\r\n\tKEY_UI_HELP\t" + Eight("F1", "JOYSTICKZROTPLUS") +
             "\r\n");
    const int enter = Id(L"KEY_UI_ENTER");
    struct Step {
        bool Down;
        bool Held, Pressed, Released;
    };
    // Mode 0 is held, 1 pressed, 2 released. Unlike the flight stick's own held flag, mode 0 is
    // already true in the frame of the press.
    const Step steps[] = { { true, true, true, false }, { true, true, false, false }, { false, false, false, true } };
    for (const Step& step : steps) {
        // The high bit marks a button as down, as in DirectInput's mouse state.
        devices.Mouse.Buttons[0] = step.Down ? 0x80 : 0;
        UpdateInput();
        EXPECT_EQ(GetActionState(enter, 0, nullptr), step.Held);
        EXPECT_EQ(GetActionState(enter, 1, nullptr), step.Pressed);
        EXPECT_EQ(GetActionState(enter, 2, nullptr), step.Released);
    }
    // Consumed in this frame, back with the next poll.
    devices.Mouse.Buttons[0] = 0x80;
    // The last step left the button up, so this poll sees a new press and mode 1 has something to
    // consume.
    UpdateInput();
    ASSERT_TRUE(GetActionState(enter, 1, nullptr));
    // Writing 0 clears the very cell that mode 1 reads, so a second reader in the same frame no
    // longer sees the press.
    SetActionState(enter, 1, 0.0f);
    EXPECT_FALSE(GetActionState(enter, 1, nullptr));

    // The wheel reads its flag in every mode.
    Input.WheelUp = 1;
    UpdateInput();
    // Mode 7 is not one of the three used above; it passes because a wheel notch has no held or
    // released phase to choose between.
    for (int mode : { 0, 1, 2, 7 }) {
        EXPECT_TRUE(GetActionState(Id(L"KEY_CAMERA_TILT_UP"), mode, nullptr)) << mode;
    }

    // On the pad a deflected stick gives its value, past the threshold 1.
    QEngine->InputDeviceKind = 1;
    devices.PadConnected[0] = true;
    struct Stick {
        int16_t Thumb;
        bool    Result;
        float   Value;
    };
    // The result and the value are separate answers: at 16000 the action is not active, yet 0.4125
    // is still handed out. That is less than the plain 16000 / 32767, about 0.49, so the value is
    // not a simple quotient. Only full deflection gives true.
    const Stick sticks[] = { { 16000, false, 0.4125f }, { 32767, true, 1.0f } };
    for (const Stick& s : sticks) {
        devices.Pads[0].ThumbLX = s.Thumb;
        UpdateInput();
        // Set again after each poll, so the look-up uses the pad's slot whatever the poll has made
        // of the current device.
        QEngine->InputDeviceKind = 1;
        // Starts at a value no case expects, so an output that was never written fails the check.
        float value = -1.0f;
        EXPECT_EQ(GetActionState(Id(L"KEY_MOVEMENT_RIGHT"), 0, &value), s.Result);
        EXPECT_NEAR(value, s.Value, 0.01f);
    }
    LogCapture log;
    // The device kind is still the pad here, so the look-up takes JOYSTICKZROTPLUS and not F1. An
    // unsupported code must answer false and leave a message.
    EXPECT_FALSE(GetActionState(Id(L"KEY_UI_HELP"), 0, nullptr));
    EXPECT_TRUE(log.Contains("action not implemented"));

    // With the gate closed nothing reads, a forced look-up still finds the cells.
    QEngine->InputDeviceKind = 0;
    devices.Mouse.Buttons[0] = 0x80;
    UpdateInput();
    QEngine->Options.ActionInputEnabled = 0;
    // The button is down and polled, so only the closed gate can explain the false.
    EXPECT_FALSE(GetActionState(enter, 0, nullptr));
    uint8_t* state = nullptr;
    float* analogue = nullptr;
    // The last argument forces the look-up past the gate. The address itself is compared: callers
    // get the live cell, not a copy, and writing through it changes the input state.
    QEngine->Options.GetActionInput(enter, 0, &state, &analogue, true);
    EXPECT_EQ(state, &Input.Cursor.leftDown);
    // The options belong to the engine and not to this test, so the gate is opened again.
    QEngine->Options.ActionInputEnabled = 1;
}

TEST_F(ActionsTest, PrerequisitesAndSuppression)
{
    // Three actions share R, and only the rotation asks for Shift, and only with mouse and
    // keyboard. Its pad button is a separate code.
    Load(Binding("KEY_SHIFT_KEY") + Binding("KEY_SHOWRESEARCH") + Binding("KEY_SECONDARYINPUTMODE") +
             Binding("KEY_ADD_BUILDING_ROT", ShiftPrerequisite("KEY_SHIFT_KEY", "MOUSEKEYBOARD").c_str()),
         std::string("\tKEY_SHIFT_KEY\t") + Eight("LSHIFT") + "\r\n\tKEY_SHOWRESEARCH\t" + Eight("R") +
             "\r\n\tKEY_SECONDARYINPUTMODE\t" + Eight("R") + "\r\n\tKEY_ADD_BUILDING_ROT\t" + Eight("R", "JOYSTICKBUTTON1") +
             "\r\n");
    const int research = Id(L"KEY_SHOWRESEARCH");
    const int rotate = Id(L"KEY_ADD_BUILDING_ROT");
    const int secondary = Id(L"KEY_SECONDARYINPUTMODE");
    struct Case {
        const char* Label;
        bool        Shift;
        bool        Research, Rotate, Secondary;
    };
    // When Shift makes the rotation valid, it takes R away from the plain research action.
    // KEY_SECONDARYINPUTMODE sits on the same key and must keep reading in both cases, so
    // suppression does not reach every binding of a shared key.
    const Case cases[] = {
        { "R alone", false, true, false, true },
        { "Shift and R", true, false, true, true },
    };
    for (const Case& c : cases) {
        devices.ClearAll();
        // Keyboard codes are DirectInput scan codes: 19 is R, 42 the left Shift.
        devices.Press(19);
        if (c.Shift) {
            devices.Press(42);
        }
        UpdateInput();
        EXPECT_EQ(GetActionState(research, 0, nullptr), c.Research) << c.Label;
        EXPECT_EQ(GetActionState(rotate, 0, nullptr), c.Rotate) << c.Label;
        EXPECT_EQ(GetActionState(secondary, 0, nullptr), c.Secondary) << c.Label;
    }
    // On the pad the keyboard prerequisite does not apply.
    devices.ClearAll();
    devices.PadConnected[0] = true;
    devices.Pads[0].Buttons = PAD_A;
    UpdateInput();
    // Set after the poll and directly before the look-up, so that slot 1 and the pad's rules are
    // used.
    QEngine->InputDeviceKind = 1;
    EXPECT_TRUE(GetActionState(rotate, 0, nullptr));
    QEngine->InputDeviceKind = 0;
}

TEST_F(ActionsTest, PrerequisiteCyclesReadAsNotHeld)
{
    // Two shapes of cycle: UP and DOWN need each other, LEFT needs itself. Following the
    // prerequisites without a guard would never end for either.
    Load(Binding("KEY_UI_UP", ShiftPrerequisite("KEY_UI_DOWN", "MOUSEKEYBOARD").c_str()) +
             Binding("KEY_UI_DOWN", ShiftPrerequisite("KEY_UI_UP", "MOUSEKEYBOARD").c_str()) +
             Binding("KEY_UI_LEFT", ShiftPrerequisite("KEY_UI_LEFT", "MOUSEKEYBOARD").c_str()),
         std::string("\tKEY_UI_UP\t") + Eight("UP") + "\r\n\tKEY_UI_DOWN\t" + Eight("DOWN") + "\r\n\tKEY_UI_LEFT\t" +
             Eight("LEFT") + "\r\n");
    // All the keys are down (200 up, 208 down, 203 left), so a false below comes from the cycle
    // and not from a key that was not pressed.
    devices.Press(200);
    devices.Press(208);
    devices.Press(203);
    UpdateInput();
    LogCapture log;
    for (const wchar_t* name : { L"KEY_UI_UP", L"KEY_UI_DOWN", L"KEY_UI_LEFT" }) {
        EXPECT_FALSE(GetActionState(Id(name), 0, nullptr)) << Narrow(name);
    }
    EXPECT_TRUE(log.Contains("depends on itself"));
}

TEST_F(ActionsTest, GroupsLinesAndMissingActions)
{
    // The group also names KEY_UNKNOWN, which has no binding; the two real members must still form
    // a working group. KEY_QUICKSAVE stays outside it, with a line of five names instead of eight.
    Load(Binding("KEY_UI_UP") + Binding("KEY_UI_DOWN") + Binding("KEY_QUICKSAVE"),
         std::string("\tKEY_UI_UP\t") + Eight("UP") + "\r\n\tKEY_UI_DOWN\t" + Eight("DOWN") + "\r\n\tKEY_QUICKSAVE\tF5\tN/A\tHIDKEY3\tN/A\tHIDKEY7\r\n",
         "OptionsGroups:\r\n{\r\n\tGroup:\r\n\t{\r\n\t\tKEY_UI_UP\r\n\t\tKEY_UI_DOWN\r\n\t\tKEY_UNKNOWN\r\n\t}\r\n}\r\n");
    OptionDataContainer& options = QEngine->Options;
    OptionKeyBind* up = options.FindKeybind(L"KEY_UI_UP");
    OptionKeyBind* down = options.FindKeybind(L"KEY_UI_DOWN");
    OptionKeyBind* save = options.FindKeybind(L"KEY_QUICKSAVE");
    ASSERT_TRUE(up && down && save);
    // The return value is the binding that already has the key, and null means success. On a
    // conflict nothing is written, which the next line checks: UP keeps 200.
    EXPECT_EQ(options.SetKeybindChecked(up, 208), down);     // DOWN is taken in the group
    EXPECT_EQ(up->m_keyBinding[0], 200);
    EXPECT_EQ(options.SetKeybindChecked(save, 208), nullptr); // no group: always set
    // 208 now belongs to two bindings at once, which is allowed because they share no group.
    EXPECT_EQ(save->m_keyBinding[0], 208);

    // The number in HIDKEY counts from zero, so 3 gives 318 + 3.
    EXPECT_EQ(save->m_keyBinding[2], 321);                   // "HIDKEY3" for the X52 slot
    LogCapture log;
    // The same failed look-up runs twice, because the message must appear once per missing action
    // and not again in every frame that asks.
    EXPECT_EQ(options.GetKeybindByAction(Id(L"KEY_SHOWWORLDMAP")), -1);
    EXPECT_EQ(options.GetKeybindByAction(Id(L"KEY_SHOWWORLDMAP")), -1);
    EXPECT_EQ(log.Count("Error! Keybind with action not found! ID: 74"), 1);
    // No action (75) never answers through a binding whose action is not set yet.
    options.m_keyBindOptions.AddNew()->m_keyBinding[0] = 200;
    // 200 is the code of both the unfinished binding and KEY_UI_UP. The second check below shows
    // that the key does read, so the false for ACTION_NONE is not just an idle key.
    devices.Press(200);
    UpdateInput();
    EXPECT_FALSE(GetActionState(ACTION_NONE, 0, nullptr));
    EXPECT_TRUE(GetActionState(Id(L"KEY_UI_UP"), 0, nullptr));
    // Tokens carry the action's name in square brackets; empty brackets must find nothing rather
    // than the first binding.
    EXPECT_EQ(options.FindKeybindByToken(L"[KEY_UI_UP]"), up);
    EXPECT_EQ(options.FindKeybindByToken(L"[]"), nullptr);

    // With no flight stick, the flight-stick method has no code and no message.
    QEngine->InputDeviceKind = 2;
    EXPECT_EQ(up->GetKeybind(), -1);
    // Even without a usable slot the call has to return normally, and it still marks the binding
    // as changed.
    up->SetKeybind(5);
    EXPECT_TRUE(up->m_changed);
    QEngine->InputDeviceKind = 0;
}

// Releasing the options and loading the definitions again (the options menu's tests, the
// defaults reread by Save and Restore) gives the groups of the new load only. Before the mend
// the released bindings' groups stayed with pointers into freed memory: a new binding that
// the heap put at an old address joined the old group, whose other members were whatever
// that memory held next, so a free key was refused as a conflict depending on the heap's
// layout (a text entry of 160 characters loaded beforehand was enough to change it).
TEST_F(ActionsTest, ReloadedDefinitionsKeepOnlyTheirOwnGroups)
{
    const std::string groups =
        "OptionsGroups:\r\n{\r\n\tGroup:\r\n\t{\r\n\t\tKEY_UI_UP\r\n\t\tKEY_UI_DOWN\r\n\t}\r\n}\r\n";
    WriteDataFile(L"Data\\DefaultConfig\\OptionsConfig.txt",
                  "lineKeyBind:\r\n{\r\n" + Binding("KEY_UI_UP") + Binding("KEY_UI_DOWN") + Binding("KEY_QUICKSAVE") + "}\r\n" + groups);
    WriteDataFile(L"Data\\DefaultConfig\\GameConfigurationDefault.cfg",
                  "Config:\r\n{\r\n\tInputDevicesAmount:\t8\r\n}\r\nOptions:\r\n{\r\n\tKEY_UI_UP\t" + Eight("UP") +
                      "\r\n\tKEY_UI_DOWN\t" + Eight("DOWN") + "\r\n\tKEY_QUICKSAVE\t" + Eight("F5") + "\r\n}\r\n");
    // A container of its own, so that releasing it again and again leaves the engine's options
    // alone.
    OptionDataContainer options;
    // The first round releases an empty container; the second and third release one with bindings
    // and groups, which is where leftovers would show as a group count above 1.
    for (int load = 0; load < 3; load++) {
        options.ReleaseOptions();
        EXPECT_EQ(0u, options.m_keyBindGroups.ElementNum()) << "released, load " << load;
        // Cleared by hand between the release and the load, so the defaults are read again in each
        // round.
        options.m_defaultConfigLoaded = false;
        options.LoadGameConfigurationDefault(true);
        ASSERT_EQ(1u, options.m_keyBindGroups.ElementNum()) << "load " << load;
        const KeyBindGroup* group = options.m_keyBindGroups[0];
        ASSERT_EQ(2u, group->ElementNum());
        // Compares pointers and not names: a stale member could still look right by its contents,
        // but it would not be in the current list of bindings.
        for (uint32_t i = 0; i < group->ElementNum(); i++) {
            bool live = false;
            for (uint32_t b = 0; b < options.m_keyBindOptions.ElementNum(); b++) {
                live = live || options.m_keyBindOptions[b] == (*group)[i];
            }
            EXPECT_TRUE(live) << "member " << i << " of load " << load << " is a binding of this load";
        }
        OptionKeyBind* save = options.FindKeybind(L"KEY_QUICKSAVE");
        ASSERT_NE(nullptr, save);
        EXPECT_EQ(nullptr, options.SetKeybindChecked(save, 200)) << "no group holds the quick save: UP is taken";
        // The group of this load still works: 208 belongs to DOWN, so UP is refused and the
        // binding in the way is returned. Both keys stay as loaded.
        EXPECT_EQ(options.FindKeybind(L"KEY_UI_DOWN"), options.SetKeybindChecked(options.FindKeybind(L"KEY_UI_UP"), 208));
    }
}

TEST_F(ActionsTest, ShortLinesKeepTheSlotsTheyDoNotName)
{
    WriteDataFile(L"Data\\DefaultConfig\\OptionsConfig.txt", "lineKeyBind:\r\n{\r\n" + Binding("KEY_QUICKSAVE") + "}\r\n");
    // The amount 5 matches the five names on the line. KEY_UNKNOWN has no definition, and its line
    // must be passed over without disturbing the binding before it.
    WriteDataFile(L"Data\\DefaultConfig\\GameConfigurationDefault.cfg",
                  "Config:\r\n{\r\n\tInputDevicesAmount:\t5\r\n}\r\nOptions:\r\n{\r\n\tKEY_QUICKSAVE\tF5\tN/A\tX52_A\tHIDKEY3\tTMFHX_L1\r\n\tKEY_UNKNOWN\t7\r\n}\r\n");
    OptionDataContainer options;
    options.LoadGameConfigurationDefault(true);
    OptionKeyBind* save = options.FindKeybind(L"KEY_QUICKSAVE");
    ASSERT_NE(save, nullptr);
    // F5 is 63 and N/A is -1. The three flight-stick names become 320, 321 and 319, each in its
    // own slot. Slots 5 to 7 are not named on the line and stay at -1, not 0.
    const int expected[KEYBIND_SLOTS] = { 63, -1, 320, 321, 319, -1, -1, -1 };
    for (int slot = 0; slot < KEYBIND_SLOTS; slot++) {
        EXPECT_EQ(save->m_keyBinding[slot], expected[slot]) << slot;
        // The old codes are filled along with the current ones, so a freshly loaded binding shows
        // no difference between the two.
        EXPECT_EQ(save->m_oldKeyBinding[slot], expected[slot]) << slot;
    }
}

TEST_F(ActionsTest, RestoringTheShippedBindingsSkipsGameOnlyRows)
{
    std::string list;
    // Tables are numbered by their place in the list, so five names come first to put the option
    // rows at index 5, the number asked for below.
    for (int table = 0; table < 5; table++) {
        list += "Empty" + std::to_string(table) + ".mvds\r\n";
    }
    // The header gives the table's name, the column count 5 and the column names; each row is then
    // five words. The third row is of another kind and names an option without a binding in this
    // test, so the restore also meets a row it has to pass over.
    WriteDataFile(L"Base\\Rows.mvds", "OptionRows 5 Row Option Caption Tab Kind 0 KEY_UI_UP c CONTROLS KEYBIND "
                                       "1 KEY_UI_DOWN c CONTROLS KEYBIND 2 KEY_UI_LEFT c CONTROLS CHOICE");
    WriteDataFile(L"Base\\Base.mvdb", list + "Rows.mvds\r\n");
    LoadBaseList(L"Base\\Base.mvdb");
    ASSERT_EQ(GetBaseRowCount(5), 3);

    // Written out instead of using Binding(), which always says All: here the second binding has
    // to be visible in the game only.
    const std::string bindings = std::string("\tKeyName:\tKEY_UI_UP\r\n\t{\r\n\t\tVisibleOnPanel:\tAll\r\n\t}\r\n") +
                                 "\tKeyName:\tKEY_UI_DOWN\r\n\t{\r\n\t\tVisibleOnPanel:\tGame\r\n\t}\r\n";
    Load(bindings, std::string("\tKEY_UI_UP\t") + Eight("UP") + "\r\n\tKEY_UI_DOWN\t" + Eight("DOWN") + "\r\n");
    OptionDataContainer& options = QEngine->Options;
    OptionKeyBind* up = options.FindKeybind(L"KEY_UI_UP");
    OptionKeyBind* down = options.FindKeybind(L"KEY_UI_DOWN");
    ASSERT_TRUE(up && down);
    // Both keys are moved away from their shipped codes, 200 and 208, so a restored binding can be
    // told from an untouched one.
    up->SetKeybind(17);
    down->SetKeybind(31);
    options.RestoreDefaultKeybinds();
    EXPECT_EQ(up->m_keyBinding[0], 200);
    // The restore resets the old code too, so the binding does not look edited afterwards.
    EXPECT_EQ(up->m_oldKeyBinding[0], 200);
    EXPECT_EQ(down->m_keyBinding[0], 31);     // shown in the game only: the player's key stays
    // The table list is loaded globally, so it is released here to keep these rows from reaching
    // later tests.
    ReleaseBase();
}

} // namespace
