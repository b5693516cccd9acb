#pragma once
// The process-wide input record. Devices, key bindings and polling come with the
// input system; the window procedure and the main loop already share these fields.

#include <cstdint>

struct InputRecord {
    int32_t Mode = 0;                          // 0 mouse, 1 and 2 the pad cursor modes
    uint8_t WheelUp = 0;                       // one-pass wheel flags: raised by the window
    uint8_t WheelDown = 0;                     // procedure, cleared by the main loop every pass
    uint8_t HotasInputOn = 0;                  // flight-stick raw input wanted
    uint8_t HotasDevicesRegistered = 0;
};

extern InputRecord Input;
