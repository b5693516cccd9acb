// Names of input codes: keyboard names in the three schemes, mouse, pad and flight-stick
// names per model, the name look-up, and a keyboard scheme outside 0..2.
#include <gtest/gtest.h>
#include "QE_KeyNames.h"
#include "QE_Input.h"
#include "QE_EngineGlobal.h"
#include "EngineRootEnvironment.h"
#include "LogCapture.h"
#include "TestFiles.h"

#include <string>

namespace {

// Checks the mapping between input codes and names in both directions, using tables of expected
// results. The names depend on global state: the keyboard scheme, the first entry of the
// flight-stick list and the mouse swap option. The tests set what a row needs just before its
// look-up, and SetUp() and TearDown() reset the scheme and the list so that neither leaks into
// another test.
class KeyNamesTest : public FreshEngineRootTest {
protected:
    void SetUp() override
    {
        FreshEngineRootTest::SetUp();
        Input.keyboardScheme = 0;
        Input.hotas.devices.Clear();
    }
    void TearDown() override
    {
        Input.keyboardScheme = 0;
        Input.hotas.devices.Clear();
        FreshEngineRootTest::TearDown();
    }
    // The first flight stick in the device list is of this kind (-1: none).
    void Stick(int kind)
    {
        // Emptying the list first means that -1 really leaves no stick, whatever the previous row
        // had installed.
        Input.hotas.devices.Clear();
        if (kind >= 0) {
            Input.hotas.devices.SetSize(1);
            Input.hotas.devices[0] = HotasDevice{ kind, nullptr, 100 };
        }
    }
    // Returning a std::wstring makes the comparisons work on the text and not on pointers, and
    // lets the local buffer go.
    std::wstring BindingName(int code, int kind)
    {
        wchar_t buffer[KEY_NAME_CAPACITY];
        GetKeyBindingName(buffer, code, kind);
        return buffer;
    }
};

TEST_F(KeyNamesTest, NamesOfCodes)
{
    struct Case {
        int          Code;
        int          Scheme;
        int          Stick;                    // first flight stick, -1 none
        bool         Swap;
        const wchar_t* Written;                // configuration-file name for kind 9
        const wchar_t* Shown;                  // display name
    };
    // One code can have several names: 318 is HIDKEY0 with no stick but X52_CLICK1 with kind 0.
    // Schemes move letters between codes: 16 and 30 read A and Q in scheme 1, and 21 and 44 read Z
    // and Y in scheme 2. Codes outside the table, such as -1 and 481, give N/A.
    const Case cases[] = {
        { 1, 0, -1, false, L"ESCAPE", L"ESC" },
        { 57, 0, -1, false, L"SPACE", L"SPACE" },
        { 74, 0, -1, false, L"SUBTRACT", L"-" },
        { 181, 0, -1, false, L"DIVIDE", L"/" },
        { 84, 0, -1, false, L"NotImpl84", L"NotImpl84" },
        { 481, 0, -1, false, L"N/A", L"N/A" },
        { -1, 0, -1, false, L"N/A", L"N/A" },
        { 16, 1, -1, false, L"A", L"A" },
        { 30, 1, -1, false, L"Q", L"Q" },
        { 21, 2, -1, false, L"Z", L"Z" },
        { 44, 2, -1, false, L"Y", L"Y" },
        { 258, 0, -1, true, L"RMB", L"RMB" },
        { 287, 0, -1, false, L"JOYSTICKBUTTON10", L"JOYSTICKBUTTON10" },
        { 318, 0, 0, false, L"X52_CLICK1", L"CLICK1" },
        { 318, 0, -1, false, L"HIDKEY0", L"0" },
        { 349, 0, 6, false, L"HIDKEY31", L"HIDKEY31" },
        { 328, 0, 6, false, L"H1_[]", L"H1_[]" },
        { 328, 0, 7, false, L"TMFHX_SHARE", L"SHARE" },
        { 328, 0, 3, false, L"TMFHX_SE", L"SE" },
        { 335, 0, 7, false, L"H1_DPad_Right", L"DPad_Right" },
        { 320, 0, 4, false, L"H2_THR_2", L"2" },
        { 458, 0, 3, false, L"Plu", L"Slider_R" },
        { 460, 0, 4, false, L"H2_THR_Dial_Plus", L"Slider_R" },
        { 450, 0, 8, false, L"HIDAXIS_03_Plus", L"Throttle_Backward" },
        // The X, Y and twist axes have names of their own on kinds 0..2 and 4..7 only.
        { 446, 0, 7, false, L"HIDAXIS_XPlus", L"Right" },
        { 446, 0, 8, false, L"HIDAXIS_01_Plus", L"Right" },
        { 449, 0, 8, false, L"HIDAXIS_02_Minus", L"Down" },
        { 452, 0, 8, false, L"HIDAXIS_04_Plus", L"Twist_Right" },
        { 453, 0, 3, false, L"HIDAXIS_04_Minus", L"Twist_Left" },
        { 453, 0, 0, false, L"HIDAXIS_RzMinus", L"Twist_Left" },
        { 479, 0, -1, false, L"HIDAXIS_17_Plus", L"HIDAXIS_17_Plus" },
        { 478, 0, -1, false, L"UNBOUND", L"UNBOUND" },
    };
    for (const Case& c : cases) {
        Input.keyboardScheme = c.Scheme;
        Stick(c.Stick);
        // The option is written for both values, so a row with the swap does not affect the rows
        // after it.
        QEngine->OptionFlags[CHC_MOUSEBUTTONSINVERTED] = c.Swap ? 1 : 0;
        // This kind takes the model from the first stick in the list, which is why Stick() has to
        // run before it. GetKeyName() below gets no kind at all, yet its result depends on the
        // same list.
        EXPECT_EQ(BindingName(c.Code, KEY_DEVICE_FIRST_CONNECTED), c.Written) << c.Code;
        wChar name[KEY_NAME_CAPACITY];
        GetKeyName(name, c.Code);
        EXPECT_EQ(std::wstring(name), c.Shown) << c.Code;
    }
}

TEST_F(KeyNamesTest, CodesOfNames)
{
    struct Case {
        const wchar_t* Name;
        int            Kind;                   // device kind of the look-up
        int            Scheme;
        int            Code;
    };
    // The look-up accepts the configuration-file name and is case-sensitive: ESCAPE gives 1, while
    // the display name ESC and the lower-case spelling give -1. The device kind matters too, as
    // HIDAXIS_Throttle_Plus is 450 for kind 0 and unknown for kind 8.
    const Case cases[] = {
        { L"ESCAPE", 9, 0, 1 },     { L"ESC", 9, 0, -1 },        { L"escape", 9, 0, -1 },
        { L"NotImpl84", 9, 0, 84 }, { L"N/A", 9, 0, -1 },        { L"UNBOUND", 9, 0, 478 },
        { L"A", 9, 1, 16 },         { L"A", 9, 0, 30 },          { L"Y", 9, 2, 44 },
        { L"TMFHX_R1", 6, 0, 318 }, { L"H1_F1", 0, 0, 318 },     { L"H2_THR_R_BTN", 8, 0, 318 },
        { L"HIDKEY0", 3, 0, 318 },  { L"HIDAXIS_Throttle_Plus", 0, 0, 450 },
        { L"HIDAXIS_Throttle_Plus", 8, 0, -1 }, { L"X56_Throttle_Down", 8, 0, 450 },
        { L"HIDAXIS_03_Plus", 5, 0, 450 },      { L"Plu", 4, 0, 458 }, { L"DELETE", 9, 2, 211 },
    };
    for (const Case& c : cases) {
        Input.keyboardScheme = c.Scheme;
        EXPECT_EQ(GetKeyCodeFromName(c.Name, c.Kind), c.Code) << Narrow(c.Name) << " kind " << c.Kind;
    }
}

TEST_F(KeyNamesTest, SchemeOutsideTheThreeIsReportedAndQwertyUsed)
{
    // -1 and 3 are the nearest values on either side of the valid range 0..2.
    for (int scheme : { -1, 3, 7 }) {
        // A new capture for each scheme means that every bad value has to produce its own message.
        LogCapture log;
        SetKeyboardScheme(scheme);
        EXPECT_TRUE(log.Contains("Error! keyboard scheme <" + std::to_string(scheme) + ">")) << scheme;
        EXPECT_EQ(Input.keyboardScheme, 0);
        // Code 30 for A tells scheme 0 from scheme 1, where A is code 16.
        EXPECT_EQ(GetKeyCodeFromName(L"A", 9), 30);
        EXPECT_EQ(GetKeyCodeFromName(L"SPACE", 9), 57);
    }
    // Even with a bad scheme set directly, names after the scheme keys still read back.
    Input.keyboardScheme = 5;
    EXPECT_EQ(GetKeyCodeFromName(L"SPACE", 9), 57);
    // The generic button names count up from code 318, so HIDKEY40 is 318 + 40 = 358.
    EXPECT_EQ(GetKeyCodeFromName(L"HIDKEY40", 9), 358);
    // Q is one of the letters that depend on the scheme, so with no valid scheme it has no code.
    EXPECT_EQ(GetKeyCodeFromName(L"Q", 9), -1);
}

} // namespace
