/*
 * Answers the engine's input calls from public fields that a test fills in, and records what the
 * engine sends back, such as motor speeds. The constructor installs the object as the current
 * backend and the destructor takes it out, so it must outlive the engine's input calls.
 */
#include "ScriptedInputBackend.h"

#include <cstring>

ScriptedInputBackend::ScriptedInputBackend()
{
    SetInputBackend(this);
}

ScriptedInputBackend::~ScriptedInputBackend()
{
    SetInputBackend(nullptr);
}

void ScriptedInputBackend::ClearAll()
{
    // Pads, cursor, clock, results and HeldVirtualKeys keep their values; a test resets those
    // itself.
    memset(Keys, 0, sizeof(Keys));
    Mouse = QE_MouseRecord{};
    AltDown = false;
}

HRESULT ScriptedInputBackend::ReadKeyboard(uint8_t* keys256)
{
    // With a failure set, the caller's buffer is left untouched and only the error code is
    // returned.
    if (SUCCEEDED(KeyboardResult)) {
        memcpy(keys256, Keys, 256);
    }
    return KeyboardResult;
}

HRESULT ScriptedInputBackend::ReadMouse(QE_MouseRecord* record)
{
    if (SUCCEEDED(MouseResult)) {
        *record = Mouse;
    }
    return MouseResult;
}

SHORT ScriptedInputBackend::GetAsyncKeyState(int virtualKey)
{
    // The top bit means down, as in the Windows call. Without AltDown, Alt is looked up in
    // HeldVirtualKeys like other keys.
    if (virtualKey == VK_MENU && AltDown) {
        return (SHORT)0x8000;
    }
    return virtualKey >= 0 && virtualKey < 256 && HeldVirtualKeys[virtualKey] ? (SHORT)0x8000 : 0;
}

DWORD ScriptedInputBackend::PadGetState(DWORD index, QE_PadRecord* state)
{
    if (index >= 4 || !PadConnected[index]) {
        return ERROR_DEVICE_NOT_CONNECTED;
    }
    *state = Pads[index];
    return ERROR_SUCCESS;
}

DWORD ScriptedInputBackend::PadSetState(DWORD index, uint16_t leftMotor, uint16_t rightMotor)
{
    // Recorded before the connection is checked, so calls for an absent pad count too.
    SetStateCalls++;
    LastSetIndex = index;
    LastLeftMotor = leftMotor;
    LastRightMotor = rightMotor;
    return index < 4 && PadConnected[index] ? ERROR_SUCCESS : ERROR_DEVICE_NOT_CONNECTED;
}

int ScriptedInputBackend::ListDevices(QE_RawDevice* devices, int capacity)
{
    int count = 0;
    for (const QE_RawDevice& device : Devices) {
        if (count == capacity) {
            break;
        }
        devices[count++] = device;
    }
    return count;
}

HANDLE ScriptedInputBackend::ReadRawInput(HRAWINPUT, QE_HidReport* report)
{
    *report = Report;
    return ReportDevice;
}
