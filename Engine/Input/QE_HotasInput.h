#pragma once
// Flight sticks and throttles read through raw input and the HID parser: the recognised
// models, the report parser and the per-frame position and axis flags (codes 318..480).

#include "QE_Container.h"
#include "QE_InputBackend.h"

#include <windows.h>
#include <cstdint>

// Flight sticks.
struct HotasAxis {
    uint8_t  releasedEdge;
    uint8_t  pressedEdge;
    uint8_t  down;
    float    value;                            // 0..1
    uint16_t usage;
    uint8_t  direction;                        // 1 high end, 0 low end
    int32_t  code;
};

const int HOTAS_POSITIONS = 128;
const int HOTAS_AXES = 34;

struct HotasFrame {
    uint8_t   pressed[HOTAS_POSITIONS];
    uint8_t   held[HOTAS_POSITIONS];
    uint8_t   released[HOTAS_POSITIONS];
    HotasAxis axes[HOTAS_AXES];
};

struct HotasDevice {
    int32_t kind;                              // HotasInput::eDeviceName
    HANDLE  handle;
    int32_t buttonCount;                       // 100 until the first report
};

struct HotasValue {
    uint32_t value;
    int32_t  logicalMax;
    uint16_t usage;
    int32_t  kind;
};

class HotasInput {
public:
    enum eDeviceName {
        X52 = 0, X56_STICK = 1, X56_THROTTLE = 2, TFLIGHT_HOTAS_X = 3, TWCS_THROTTLE = 4,
        T16000M_WITH_TWCS = 5, TFLIGHT_HOTAS_ONE = 6, TFLIGHT_HOTAS_4 = 7, T16000M = 8, NO_DEVICE = -1
    };

    HotasInput();

    CContainer<RAWINPUTDEVICE> rawDevices;
    HotasFrame  previous;
    HotasFrame  current;
    uint8_t     registered;
    uint8_t     deviceFound;
    CGrowableArray<HotasDevice> devices;
    uint8_t     buttonBytes[HOTAS_POSITIONS];
    CGrowableArray<HotasValue> values;

    int  FirstDeviceKind() const;              // kind of the first device, NO_DEVICE when none
    void Release();
};

void RegisterAllDevices(HotasInput* hotas, HWND window);
void IdentifyHotasDevices(HotasInput* hotas, const QE_RawDevice* list, int count);
void ProcessRawInput(HotasInput* hotas, HRAWINPUT input);
// One parsed report of the device entry; false when the report was dropped.
bool ParseHidReport(HotasInput* hotas, HotasDevice* device, const QE_HidReport& report);
void UpdateHotas(HotasInput* hotas);
void UpdateHotasAxisPair(HotasAxis* high, HotasAxis* low, const HotasAxis* previousHigh, const HotasAxis* previousLow,
                         float value, int32_t logicalMax);

