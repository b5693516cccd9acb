// Flight sticks through the scripted backend: which devices are recognised, reports of
// each model into their position codes, hats, frames of a held button, axis pairs, and
// reports that claim more than the arrays hold.
#include <gtest/gtest.h>
#include "QE_Input.h"
#include "QE_EngineGlobal.h"
#include "EngineRootEnvironment.h"
#include "LogCapture.h"
#include "ScriptedInputBackend.h"

#include <cmath>
#include <cstring>
#include <vector>

namespace {

// Fake device handles, used as identities: n = 0 gives 0x100, so even the first device has a
// handle that is not null, and two different n never share one. Report(n) finds a device only if
// Hid(..., n) registered the same number.
HANDLE Handle(int n)
{
    return (HANDLE)(intptr_t)(0x100 + n);
}

QE_RawDevice Hid(uint32_t vendor, uint32_t product, int n)
{
    // The last two values are the HID usage page and usage: 1 and 4 mean a joystick on the generic
    // desktop page. The "no usage" and "keyboard" rows below change exactly these.
    return QE_RawDevice{ RIM_TYPEHID, vendor, product, Handle(n), 1, 4 };
}

class HotasTest : public FreshEngineRootTest {
protected:
    // Also called by hand inside a loop over cases, so it must stay repeatable. Clearing both the
    // raw button bytes and the previous frame matters: a button left over in previous would make
    // the next press read as held instead of pressed.
    void SetUp() override
    {
        FreshEngineRootTest::SetUp();
        HotasInput& hotas = Input.hotas;
        hotas.devices.Clear();
        hotas.values.Clear();
        memset(hotas.buttonBytes, 0, sizeof(hotas.buttonBytes));
        memset(hotas.previous.pressed, 0, sizeof(hotas.previous.pressed));
        memset(hotas.previous.held, 0, sizeof(hotas.previous.held));
    }

    // Replaces the backend's whole list, then registers from it. Tests call this repeatedly
    // without clearing the devices, so they count on registration dropping the earlier ones.
    void Register(const std::vector<QE_RawDevice>& list)
    {
        devices.Devices = list;
        RegisterAllDevices(&Input.hotas, nullptr);
    }

    // One report of the device with the buttons usages (range 1..buttons) and a hat.
    void Report(int n, int buttons, std::vector<uint16_t> usages, int hat = -1, int hatMax = 7)
    {
        QE_HidReport& r = devices.Report;
        // The report object is reused, so it is emptied first; otherwise usages or a hat from the
        // preceding call would leak into this one.
        r = QE_HidReport{};
        r.Parsed = 1;
        r.HasButtons = 1;
        r.UsagePage = 9;
        r.UsageMin = 1;
        r.UsageMax = (uint16_t)buttons;
        r.UsageCount = (int)usages.size();
        for (size_t i = 0; i < usages.size(); i++) {
            r.Usages[i] = usages[i];
        }
        // 0 is a real hat value (a direction on some models), so only a negative number means that
        // the report carries no hat.
        if (hat >= 0) {
            r.ValueCount = 1;
            // Page 1, usage 0x39 is the HID hat switch. hatMax stays 7 in the calls here, so the
            // hats 8 and 15 sent below lie outside the range on purpose.
            r.Values[0] = QE_HidValue{ 1, 0x39, hatMax, (uint32_t)hat, 1 };
        }
        devices.ReportDevice = Handle(n);
        ProcessRawInput(&Input.hotas, nullptr);
    }

    ScriptedInputBackend devices;
};

TEST_F(HotasTest, RecognisedModelsAndThePairedThrottle)
{
    struct Case {
        const char*               Label;
        std::vector<QE_RawDevice> Devices;
        std::vector<int>          Kinds;
    };
    // The same stick gets a different kind by company: 0xB10A alone is 8, but 5 once the 0xB687
    // throttle is in the list. Kinds are compared in list order.
    const Case cases[] = {
        { "T.16000M alone", { Hid(0x044F, 0xB10A, 0) }, { 8 } },
        { "T.16000M with a TWCS", { Hid(0x044F, 0xB10A, 0), Hid(0x044F, 0xB687, 1) }, { 5, 4 } },
        { "X52 Pro and an X56 throttle", { Hid(0x06A3, 0x0762, 0), Hid(0x0738, 0xA221, 1) }, { 0, 2 } },
        { "unknown vendor", { Hid(0x1234, 0x075C, 0) }, {} },
        { "no usage", { QE_RawDevice{ RIM_TYPEHID, 0x044F, 0xB108, Handle(0), 0, 0 } }, {} },
        { "keyboard", { QE_RawDevice{ RIM_TYPEKEYBOARD, 0x044F, 0xB108, Handle(0), 1, 6 } }, {} },
    };
    for (const Case& c : cases) {
        Register(c.Devices);
        ASSERT_EQ(Input.hotas.devices.Size, (int)c.Kinds.size()) << c.Label;
        for (size_t i = 0; i < c.Kinds.size(); i++) {
            EXPECT_EQ(Input.hotas.devices[(int)i].kind, c.Kinds[i]) << c.Label;
        }
        EXPECT_EQ(Input.hotas.deviceFound != 0, !c.Kinds.empty()) << c.Label;
    }
    LogCapture log;
    Register({ Hid(0x044F, 0xB67B, 0) });
    EXPECT_TRUE(log.Contains("ERROR! T.Flight Hotas 4 - driver not installed!"));
    // The device is reported in the log but not added, so later code never meets a half-working
    // entry.
    EXPECT_EQ(Input.hotas.devices.Size, 0);
}

TEST_F(HotasTest, ReportsOfEachModelBecomePositionCodes)
{
    struct Case {
        const char*   Label;
        uint32_t      Product;
        int           Buttons;
        uint16_t      Usage;                   // the one button down
        int           Hat;                     // hat value, -1 none
        int           ButtonCode;              // code of the button's position
        int           HatCode;                 // code of the active hat position, -1 none
    };
    // Codes start at 318, so usage u is 318 + u - 1, plus 36 on the X56 stick: usage 1 gives 354.
    // Hat positions follow the buttons at 318 + buttons + hat: 16 buttons and hat 2 give 336.
    // Whether hat 0 is a direction depends on the model: centred on the X52, the first position
    // (330) on the HOTAS X.
    const Case cases[] = {
        { "X52 first button", 0x075C, 34, 1, 0, 318, -1 },
        { "X52 hat up", 0x075C, 34, 3, 1, 320, 318 + 34 + 1 },
        { "X56 stick offsets its buttons", 0x2221, 17, 1, 0, 354, -1 },
        { "HOTAS X hat 0 is its base", 0xB108, 12, 2, 0, 319, 330 },
        { "HOTAS X hat 15 is centred", 0xB108, 12, 2, 15, 319, -1 },
        { "Hotas One hat 8 is centred", 0xB68D, 14, 5, 8, 322, -1 },
        { "T.16000M alone", 0xB10A, 16, 16, 2, 333, 318 + 16 + 2 },
    };
    for (const Case& c : cases) {
        // Two neighbouring rows hold usage 2. Without a fresh start the second would see the
        // button already down in the previous frame and pressed would be 0.
        SetUp();
        // Each product is registered under the one vendor 0x044F, so these rows also rely on the
        // model being told by its product id once the vendor is known.
        Register({ Hid(0x044F, c.Product, 0) });
        ASSERT_EQ(Input.hotas.devices.Size, 1) << c.Label;
        Input.hotas.registered = 1;
        Report(0, c.Buttons, { c.Usage }, c.Hat);
        UpdateInput();
        EXPECT_EQ(Input.hotas.current.pressed[c.ButtonCode - 318], 1) << c.Label;
        // Counting the active positions catches stray ones that the two direct checks would miss:
        // one for the button, one more if the hat is deflected.
        int active = 0;
        for (int p = 0; p < HOTAS_POSITIONS; p++) {
            active += Input.hotas.current.pressed[p];
        }
        EXPECT_EQ(active, c.HatCode == -1 ? 1 : 2) << c.Label;
        if (c.HatCode != -1) {
            EXPECT_EQ(Input.hotas.current.pressed[c.HatCode - 318], 1) << c.Label;
        }
    }
}

TEST_F(HotasTest, HeldButtonPressedThenHeldThenReleased)
{
    Register({ Hid(0x06A3, 0x075C, 0) });
    // No UpdateHotas follows this report, so no frame has seen the button yet and the first step
    // still counts as a new press.
    Report(0, 34, { 5 });
    struct Step {
        bool Down;
        uint8_t Pressed, Held, Released;
    };
    // Each flag lasts for its own phase: pressed for one frame, held from the second frame on (not
    // in the first), released for one frame, then nothing.
    const Step steps[] = { { true, 1, 0, 0 }, { true, 0, 1, 0 }, { false, 0, 0, 1 }, { false, 0, 0, 0 } };
    for (const Step& step : steps) {
        // A release is sent as a report with the same button range and no usages; the missing
        // usage 5 is what clears index 4.
        Report(0, 34, step.Down ? std::vector<uint16_t>{ 5 } : std::vector<uint16_t>{});
        UpdateHotas(&Input.hotas);
        EXPECT_EQ(Input.hotas.current.pressed[4], step.Pressed);
        EXPECT_EQ(Input.hotas.current.held[4], step.Held);
        EXPECT_EQ(Input.hotas.current.released[4], step.Released);
    }
    LogCapture log;
    // The last step's readable report is still in place, so only the unknown handle can be the
    // reason for turning it away.
    devices.ReportDevice = Handle(9);
    ProcessRawInput(&Input.hotas, nullptr);
    EXPECT_TRUE(log.Contains("Error!!! HOTASInput, trying to process device with a handle that wasn't registered"));
}

TEST_F(HotasTest, AxisPairSplitsAtTheCentre)
{
    struct Case {
        const char* Label;
        int32_t     LogicalMax;
        float       Value;
        uint8_t     HighDown, LowDown;
        float       High, Low;
    };
    // 767 and 255 both lie 256 from 511 and give the same 0.5566, more than the plain half,
    // because full deflection is reached before the end: 51 already counts as 1.0. The down flags
    // need that full deflection. With a maximum of 1, the value 0 means off, not the low end.
    const Case cases[] = {
        { "high end", 1023, 997.0f, 1, 0, 1.0f, 0.0f },
        { "low end", 1023, 51.0f, 0, 1, 0.0f, 1.0f },
        { "above the centre", 1023, 767.0f, 0, 0, 0.5566f, 0.0f },
        { "below the centre", 1023, 255.0f, 0, 0, 0.0f, 0.5566f },
        { "two-state axis on", 1, 1.0f, 1, 0, 1.0f, 0.0f },
        { "two-state axis off", 1, 0.0f, 0, 0, 0.0f, 0.0f },
        { "no range", 0, 0.0f, 0, 0, 0.0f, 0.0f },
    };
    for (const Case& c : cases) {
        HotasAxis high = {}, low = {}, previousHigh = {}, previousLow = {};
        high.code = 450;
        low.code = 451;
        UpdateHotasAxisPair(&high, &low, &previousHigh, &previousLow, c.Value, c.LogicalMax);
        EXPECT_EQ(high.down, c.HighDown) << c.Label;
        EXPECT_EQ(low.down, c.LowDown) << c.Label;
        // A maximum of 0 would turn a plain division into infinity or NaN.
        EXPECT_TRUE(std::isfinite(high.value) && std::isfinite(low.value)) << c.Label;
        EXPECT_NEAR(high.value, c.High, 0.001f) << c.Label;
        EXPECT_NEAR(low.value, c.Low, 0.001f) << c.Label;
    }
}

TEST_F(HotasTest, ReportsThatClaimTooMuchStayInsideTheArrays)
{
    Register({ Hid(0x0738, 0x2221, 0) });     // X56 stick: its buttons start at byte 36
    Input.hotas.registered = 1;
    LogCapture log;
    QE_HidReport& r = devices.Report;
    r = QE_HidReport{};
    r.Parsed = 1;
    r.HasButtons = 1;
    r.UsageMin = 1;
    r.UsageMax = 500;
    r.UsageCount = 3;
    r.Usages[0] = 1;
    r.Usages[1] = 200;                         // 36 + 199 is past the 128 bytes
    r.Usages[2] = 0;                           // below the range
    devices.ReportDevice = Handle(0);
    ProcessRawInput(&Input.hotas, nullptr);
    // One bad usage does not spoil the report: usage 1 still lands at 36 + 1 - 1.
    EXPECT_EQ(Input.hotas.buttonBytes[36], 1);
    EXPECT_EQ(log.Count("Error! ParseHidReport, button usage"), 2);
    // No assertion follows; the call has only to get through without touching memory outside the
    // arrays.
    UpdateInput();                             // the hat position of a 500-button device lies outside too

    // More values than the list holds: the first 128 are kept, the rest reported.
    r = QE_HidReport{};
    r.Parsed = 1;
    r.ValueCount = HID_MAX_VALUES;
    // Each report alone fits. The second round uses 128 new usages, so the list would need 256
    // places if it kept growing across reports.
    for (int round = 0; round < 2; round++) {
        for (int i = 0; i < HID_MAX_VALUES; i++) {
            r.Values[i] = QE_HidValue{ 1, (uint16_t)(0x1000 + round * HID_MAX_VALUES + i), 1023, 5, 1 };
        }
        ProcessRawInput(&Input.hotas, nullptr);
    }
    EXPECT_EQ(Input.hotas.values.Size, HID_MAX_VALUES);
    EXPECT_TRUE(log.Contains("more than 128 values"));

    // A report the parser could not read changes nothing.
    const uint8_t before = Input.hotas.buttonBytes[36];
    r = QE_HidReport{};
    ProcessRawInput(&Input.hotas, nullptr);
    EXPECT_EQ(Input.hotas.buttonBytes[36], before);
}

} // namespace
