/*
 * Turns HID reports of known flight sticks and throttles into pressed, held and released flags on
 * one shared range of 128 positions, and into pairs of axis directions. RegisterAllDevices has to
 * run first, since ProcessRawInput ignores input until a device is recognised and registration has
 * succeeded. Reports only refresh the button bytes and the value list; UpdateHotas reads both and
 * derives the flags. Edges come from comparing the frame being built with the previous one, so a
 * second UpdateHotas in the same frame would turn a press into a hold. Active controls also write
 * their code to Input.lastActiveCode.
 */
#include "QE_HotasInput.h"
#include "QE_Input.h"
#include "QE_Log.h"

#include <cstring>

namespace {

struct AxisRow {
    uint16_t Usage;
    int      HighCode;
    int      LowCode;
};
// Each row fills two entries of HotasFrame::axes, so HOTAS_AXES must stay twice the number of
// rows: 17 rows for 34 entries. A missing row would leave a pair with usage 0 and code 0.
const AxisRow AxisRows[HOTAS_AXES / 2] = {
    { 0x30, 446, 447 }, { 0x31, 448, 449 }, { 0x32, 450, 451 }, { 0x33, 454, 455 }, { 0x34, 456, 457 },
    { 0x35, 452, 453 }, { 0x36, 458, 459 }, { 0x37, 460, 461 }, { 0x38, 462, 463 }, { 0x40, 464, 465 },
    { 0x41, 466, 467 }, { 0x42, 468, 469 }, { 0x43, 470, 471 }, { 0x44, 472, 473 }, { 0x45, 474, 475 },
    { 0x46, 476, 477 }, { 0xBB, 479, 480 },
};

// The hat has no row in AxisRows, so UpdateHotasAxes finds no pair for it and passes over it;
// UpdateHotas turns it into positions instead.
const uint16_t UsageHat = 0x39;

void FillAxisTable(HotasFrame& frame)
{
    memset(&frame, 0, sizeof(frame));
    for (int i = 0; i < HOTAS_AXES / 2; i++) {
        // Row i lands at 2 * i for the high end and 2 * i + 1 for the low end: row 2, usage 0x32,
        // fills entries 4 and 5 with codes 450 and 451.
        HotasAxis& high = frame.axes[2 * i];
        HotasAxis& low = frame.axes[2 * i + 1];
        high.usage = low.usage = AxisRows[i].Usage;
        high.direction = 1;
        low.direction = 0;
        high.code = AxisRows[i].HighCode;
        low.code = AxisRows[i].LowCode;
    }
}

// Grows the array by one and writes the new last element. The size, data and capacity are all
// checked before the write, so a failed allocation returns false and stores nothing.
template <typename T>
bool Append(CGrowableArray<T>& array, const T& value)
{
    if (FAILED(array.SetSize(array.Size + 1)) || !array.Data || array.Capacity < array.Size) {
        return false;
    }
    array.Data[array.Size - 1] = value;
    return true;
}

// Product ids of the recognised models; B10A depends on whether a TWCS throttle is present.
int KindOfProduct(uint32_t product)
{
    switch (product) {
    case 0x075C:
    case 0x0762: return HotasInput::X52;
    case 0x2221: return HotasInput::X56_STICK;
    case 0xA221: return HotasInput::X56_THROTTLE;
    case 0xB108: return HotasInput::TFLIGHT_HOTAS_X;
    case 0xB687: return HotasInput::TWCS_THROTTLE;
    // Provisional: IdentifyHotasDevices changes this to T16000M when the list holds no TWCS
    // throttle.
    case 0xB10A: return HotasInput::T16000M_WITH_TWCS;
    case 0xB68D: return HotasInput::TFLIGHT_HOTAS_ONE;
    case 0xB67C: return HotasInput::TFLIGHT_HOTAS_4;
    default: return HotasInput::NO_DEVICE;
    }
}

bool KnownVendor(uint32_t vendor)
{
    return vendor == 0x046D || vendor == 0x06A3 || vendor == 0x0738 || vendor == 0x044F;
}

int HidDevicesLogged = 0;                      // the first ten HID devices of the run are logged

// Marks one position for the current frame from its state in the previous one. A button down for
// three frames gives pressed, held, held, and then released in the frame it goes up; pressed and
// held are never set together by this function.
void SetHotasPosition(HotasInput* hotas, int position, bool active)
{
    // Hat positions start after a button count that the device reports, so they can run past 127;
    // those are dropped here.
    if (position < 0 || position >= HOTAS_POSITIONS) {
        return;
    }
    const bool wasDown = hotas->previous.pressed[position] || hotas->previous.held[position];
    if (active) {
        Input.lastActiveCode = INPUT_CODE_HOTAS + position;
        if (wasDown) {
            hotas->current.held[position] = 1;
        } else {
            hotas->current.pressed[position] = 1;
        }
    } else if (wasDown) {
        hotas->current.released[position] = 1;
    }
}

HotasAxis* FindAxis(HotasFrame& frame, uint16_t usage, uint8_t direction)
{
    for (HotasAxis& axis : frame.axes) {
        if (axis.usage == usage && axis.direction == direction) {
            return &axis;
        }
    }
    return nullptr;
}

// Works on the last stored value of each axis, not on new reports, so an axis that sends nothing
// keeps its position. The usage is remapped per model first, because devices share one axis table.
void UpdateHotasAxes(HotasInput* hotas)
{
    for (int i = 0; i < hotas->values.Size; i++) {
        const HotasValue& entry = hotas->values[i];
        uint16_t usage = entry.usage;
        switch (entry.kind) {
        case HotasInput::X56_THROTTLE:
            if (usage == 0x32 || usage == 0x35) {
                continue;
            }
            // Usages 0x30 and 0x31 both drive the 0x32 pair, which is why the device's own 0x32 is
            // skipped above. The entry later in the value list overwrites the earlier one.
            if (usage == 0x30 || usage == 0x31) {
                usage = 0x32;
            }
            break;
        case HotasInput::TWCS_THROTTLE:
            // The throttle's 0x30, 0x31 and 0x35 move to rows of their own, so they don't
            // overwrite the same usages of the stick used beside it.
            usage = usage == 0x30 ? 0x43 : usage == 0x31 ? 0x44 : usage == 0x35 ? 0x45 : usage;
            break;
        case HotasInput::T16000M_WITH_TWCS:
            if (usage == 0x36) {
                continue;
            }
            break;
        case HotasInput::TFLIGHT_HOTAS_4:
            usage = usage == 0x36 ? 0x37 : usage == 0x37 ? 0x36 : usage;
            break;
        default:
            break;
        }
        HotasAxis* high = FindAxis(hotas->current, usage, 1);
        HotasAxis* low = FindAxis(hotas->current, usage, 0);
        const HotasAxis* previousHigh = FindAxis(hotas->previous, usage, 1);
        const HotasAxis* previousLow = FindAxis(hotas->previous, usage, 0);
        if (high && low && previousHigh && previousLow) {
            UpdateHotasAxisPair(high, low, previousHigh, previousLow, (float)entry.value, entry.logicalMax);
        }
    }
}

}   // namespace

HotasInput::HotasInput()
    : rawDevices(150, 150)
    , registered(0)
    , deviceFound(0)
{
    // Both frames need the same usages and directions, because UpdateHotasAxes looks up an axis in
    // each of them and skips it when either lookup fails.
    FillAxisTable(previous);
    FillAxisTable(current);
    memset(buttonBytes, 0, sizeof(buttonBytes));
}

int HotasInput::FirstDeviceKind() const
{
    return devices.Size > 0 ? devices[0].kind : NO_DEVICE;
}

void HotasInput::Release()
{
    rawDevices.DeleteAllPointers();
    devices.Clear();
    values.Clear();
}

// Rebuilds the device list from scratch, so it can be called again with a new list. Entries pass
// the HID type, vendor, usage and product checks in turn; one that fails is skipped without ending
// the loop.
void IdentifyHotasDevices(HotasInput* hotas, const QE_RawDevice* list, int count)
{
    hotas->devices.Clear();
    hotas->deviceFound = 0;
    for (int i = 0; i < count; i++) {
        const QE_RawDevice& device = list[i];
        if (device.Type != RIM_TYPEHID) {
            continue;
        }
        if (HidDevicesLogged < 10) {
            HidDevicesLogged++;
            LogMessage(L"RegisterAllDevices:%d/%d", (int)device.VendorId, (int)device.ProductId);
        }
        if (!KnownVendor(device.VendorId) || device.UsagePage == 0 || device.Usage == 0) {
            continue;
        }
        if (device.ProductId == 0xB67B) {
            LogMessage(L"ERROR! T.Flight Hotas 4 - driver not installed!");
            continue;
        }
        const int kind = KindOfProduct(device.ProductId);
        if (kind == HotasInput::NO_DEVICE) {
            continue;
        }
        hotas->deviceFound = 1;
        // The count of 100 stands until ParseHidReport stores the real one.
        Append(hotas->devices, HotasDevice{ kind, device.Handle, 100 });
    }
    // The throttle may come after the stick in the list, so the whole list is searched before any
    // stick is changed. The change matters later: T16000M places its buttons from 0,
    // T16000M_WITH_TWCS from 14.
    bool throttle = false;
    for (int i = 0; i < hotas->devices.Size; i++) {
        throttle = throttle || hotas->devices[i].kind == HotasInput::TWCS_THROTTLE;
    }
    for (int i = 0; !throttle && i < hotas->devices.Size; i++) {
        if (hotas->devices[i].kind == HotasInput::T16000M_WITH_TWCS) {
            hotas->devices[i].kind = HotasInput::T16000M;
        }
    }
}

void RegisterAllDevices(HotasInput* hotas, HWND window)
{
    const int capacity = 256;
    QE_RawDevice* list = new QE_RawDevice[capacity];
    const int count = GetInputBackend()->ListDevices(list, capacity);
    IdentifyHotasDevices(hotas, list, count);
    delete[] list;

    hotas->rawDevices.DeleteAllPointers();
    RAWINPUTDEVICE* record = hotas->rawDevices.AddNew();
    // Usage page 1 with usage 4 is the HID generic desktop joystick.
    record->usUsagePage = 1;
    record->usUsage = 4;
    record->dwFlags = 0;
    record->hwndTarget = window;
    hotas->registered = GetInputBackend()->RegisterJoystick(window) ? 1 : 0;
    if (!hotas->registered) {
        LogMessage(L"error! Registration of raw input devices failed!");
    }
}

void ProcessRawInput(HotasInput* hotas, HRAWINPUT input)
{
    if (!hotas->registered || !hotas->deviceFound) {
        return;
    }
    QE_HidReport* report = new QE_HidReport;
    HANDLE handle = GetInputBackend()->ReadRawInput(input, report);
    bool matched = false;
    // The handle picks the device entry, which supplies the kind and so the layout for the report.
    // A null handle skips the loop and is logged as unmatched.
    for (int i = 0; handle && i < hotas->devices.Size; i++) {
        if (hotas->devices[i].handle == handle) {
            matched = true;
            ParseHidReport(hotas, &hotas->devices[i], *report);
        }
    }
    if (!matched) {
        LogMessage(L"Error!!! HOTASInput, trying to process device with a handle that wasn't registered");
    }
    delete report;
}

/*
================
ParseHidReport

The button bytes of a device start at its model's base (36, 14 or 0) and the usages it
reports are placed relative to the capability's minimum; a device may claim any range,
so every byte written and cleared is kept inside the 128 bytes, and the value list
inside its 128 entries.
================
*/
bool ParseHidReport(HotasInput* hotas, HotasDevice* device, const QE_HidReport& report)
{
    if (!report.Parsed) {
        return false;   // a parser failure drops the report; the last state stays
    }
    if (report.HasButtons) {
        const int minimum = report.UsageMin;
        const int maximum = report.UsageMax;
        if (maximum < minimum) {
            LogMessage(L"Error! ParseHidReport, button usages <%d..%d> of device kind <%d> are no range", minimum,
                       maximum, device->kind);
            return false;
        }
        const int base = device->kind == HotasInput::X56_STICK ? 36
                       : device->kind == HotasInput::T16000M_WITH_TWCS ? 14 : 0;
        // The clear comes before the set because the report lists only the buttons that are down.
        // For an X56 stick with usages 1..17 it zeroes bytes 36..52, leaving the bytes below 36 to
        // the throttle.
        const int clearCount = maximum < HOTAS_POSITIONS - base ? maximum : HOTAS_POSITIONS - base;
        memset(hotas->buttonBytes + base, 0, (size_t)clearCount);
        device->buttonCount = maximum;
        const int usageCount = report.UsageCount < HID_MAX_USAGES ? report.UsageCount : HID_MAX_USAGES;
        for (int i = 0; i < usageCount; i++) {
            const int usage = report.Usages[i];
            // With base 36 and minimum 1, usage 5 sets byte 40.
            const int index = base + (usage - minimum);
            if (usage < minimum || usage > maximum || index >= HOTAS_POSITIONS) {
                LogMessage(L"Error! ParseHidReport, button usage <%d> outside <%d..%d> of device kind <%d>", usage,
                           minimum, maximum, device->kind);
                continue;
            }
            hotas->buttonBytes[index] = 1;
        }
    }
    const int valueCount = report.ValueCount < HID_MAX_VALUES ? report.ValueCount : HID_MAX_VALUES;
    for (int i = 0; i < valueCount; i++) {
        const QE_HidValue& value = report.Values[i];
        // The first unread value ends the loop; values stored before it stay updated.
        if (!value.Read) {
            break;
        }
        bool updated = false;
        for (int j = 0; j < hotas->values.Size; j++) {
            HotasValue& entry = hotas->values[j];
            // Entries are keyed by kind and usage, not by handle, so two units of the same model
            // share them. Only the value is refreshed; logicalMax stays as first stored.
            if (entry.kind == device->kind && entry.usage == value.Usage) {
                entry.value = value.Value;
                updated = true;
                break;
            }
        }
        if (updated) {
            continue;
        }
        // Checked after the search, so a full list still accepts new values for the entries it
        // has.
        if (hotas->values.Size >= HID_MAX_VALUES) {
            LogMessage(L"Error! ParseHidReport, more than %d values, usage <%d> of device kind <%d> is left out",
                       HID_MAX_VALUES, (int)value.Usage, device->kind);
            continue;
        }
        Append(hotas->values, HotasValue{ value.Value, value.LogicalMax, value.Usage, device->kind });
    }
    return true;
}

/*
================
UpdateHotasAxisPair

An axis splits at its centre h = L / 2 into a high and a low direction. Near either end
the direction counts as held; in between each side gets its share as a 0..1 value. An
axis whose logical maximum is 1 or less has no centre to divide by: it is read as a
two-state control whose high end is held at 1.
================
*/
void UpdateHotasAxisPair(HotasAxis* high, HotasAxis* low, const HotasAxis* previousHigh, const HotasAxis* previousLow,
                         float value, int32_t logicalMax)
{
    const int h = (int)((float)logicalMax * 0.5f);
    const float centre = (float)h;
    auto hold = [](HotasAxis* axis, const HotasAxis* previous) {
        axis->down = 1;
        axis->value = 1.0f;
        axis->releasedEdge = 0;
        axis->pressedEdge = previous->down ? 0 : 1;
        // The press edge is raised only on arrival at the end; while the axis stays there the
        // previous frame is already down.
        if (axis->pressedEdge) {
            Input.lastActiveCode = axis->code;
        }
    };
    if (logicalMax <= 1) {
        if (value >= 1.0f) {
            hold(high, previousHigh);
            return;
        }
    } else if (value >= centre + 0.95f * centre) {
        hold(high, previousHigh);
        return;
    } else if (value <= 0.1f * centre) {
        hold(low, previousLow);
        return;
    }
    if (logicalMax <= 1) {
        high->value = 0.0f;
        low->value = 0.0f;
    } else if ((float)h < value) {
        // With logicalMax 200 the centre is 100, the high end holds from 195 and the low end from
        // 10 downwards. A value of 145 gives high 45 / 90 = 0.5.
        high->value = (value - centre) / (0.9f * centre);
        low->value = 0.0f;
    } else {
        // In the same example 55 gives low 1 - 45 / 90 = 0.5, and the centre value 100 gives 0.
        low->value = 1.0f - (value - 0.1f * centre) / (centre - 0.1f * centre);
        high->value = 0.0f;
    }
    high->down = 0;
    low->down = 0;
    high->pressedEdge = 0;
    low->pressedEdge = 0;
    high->releasedEdge = previousHigh->down;
    low->releasedEdge = previousLow->down;
}

void UpdateHotas(HotasInput* hotas)
{
    // Only the position flags are cleared. The axes keep their usage, direction and code, which
    // the lookups depend on.
    memset(hotas->current.pressed, 0, sizeof(hotas->current.pressed));
    memset(hotas->current.held, 0, sizeof(hotas->current.held));
    memset(hotas->current.released, 0, sizeof(hotas->current.released));
    for (int d = 0; d < hotas->devices.Size; d++) {
        const HotasDevice& device = hotas->devices[d];
        const int kind = device.kind;
        if (kind != HotasInput::TWCS_THROTTLE) {
            // The hat follows the buttons of its device: 36..52 then 53 for the X56 stick, 14..29
            // then 30 for the stick with a TWCS throttle, otherwise right after the reported
            // button count.
            const int base = kind == HotasInput::X56_STICK ? 53
                           : kind == HotasInput::T16000M_WITH_TWCS ? 30 : device.buttonCount;
            const HotasValue* hat = nullptr;
            for (int i = 0; i < hotas->values.Size; i++) {
                if (hotas->values[i].kind == kind && hotas->values[i].usage == UsageHat) {
                    hat = &hotas->values[i];
                    break;
                }
            }
            // With no hat value stored yet, the eight positions are passed as inactive, which
            // releases any that were down.
            if (!hat) {
                for (int p = base; p < base + 8; p++) {
                    SetHotasPosition(hotas, p, false);
                }
            } else {
                int centreValue = 0;
                int last = base + hat->logicalMax - 1;
                if (kind == HotasInput::TFLIGHT_HOTAS_X || kind == HotasInput::T16000M_WITH_TWCS ||
                    kind == HotasInput::TFLIGHT_HOTAS_4 || kind == HotasInput::T16000M) {
                    centreValue = 15;
                    last = base + hat->logicalMax;
                } else if (kind == HotasInput::TFLIGHT_HOTAS_ONE) {
                    centreValue = 8;
                    last = base + hat->logicalMax;
                }
                last = last < HOTAS_POSITIONS - 1 ? last : HOTAS_POSITIONS - 1;
                // A centred hat activates nothing, as -1 matches no position. For
                // T16000M_WITH_TWCS, value 2 activates position 32 and value 15 is the centre.
                const int active = (int)hat->value == centreValue ? -1 : base + (int)hat->value;
                for (int p = base; p <= last; p++) {
                    SetHotasPosition(hotas, p, p == active);
                }
            }
        }
        int first = 0;
        int last = device.buttonCount - 1;
        switch (kind) {
        case HotasInput::X56_STICK:
            // Cleared before the sweep below, so positions 50 and 52 stay inactive whatever the
            // report set.
            hotas->buttonBytes[50] = 0;
            hotas->buttonBytes[52] = 0;
            first = 36;
            last = 52;
            break;
        case HotasInput::T16000M_WITH_TWCS:
            first = 14;
            last = 29;
            break;
        case HotasInput::X52:
            hotas->buttonBytes[23] = hotas->buttonBytes[24] = hotas->buttonBytes[25] = 0;
            break;
        case HotasInput::X56_THROTTLE:
            hotas->buttonBytes[32] = 0;
            break;
        default:
            break;
        }
        last = last < HOTAS_POSITIONS - 1 ? last : HOTAS_POSITIONS - 1;
        // The bytes keep their state between reports, so a button held without a new report still
        // moves from pressed to held.
        for (int p = first; p <= last; p++) {
            SetHotasPosition(hotas, p, hotas->buttonBytes[p] != 0);
        }
    }
    UpdateHotasAxes(hotas);
    // Has to come last: the position and axis code above still compares against the earlier frame.
    hotas->previous = hotas->current;
}
