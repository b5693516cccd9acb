#pragma once
// Every device read of the input system goes through one small backend: the DirectInput
// keyboard and mouse, the XInput pad (loaded by name at run time), the raw-input device
// list and the HID parser, the cursor calls and the clock. The game runs on the real
// backend; tests install a scripted one that replays frames of device states.

#include "QE_Types.h"

#include <windows.h>
#include <cstdint>

// The DirectInput mouse record of the eight-button format (the editor reads the first
// four buttons only).
struct QE_MouseRecord {
    int32_t lX;
    int32_t lY;
    int32_t lZ;
    uint8_t Buttons[8];
};

// XINPUT_STATE as the pad library fills it.
struct QE_PadRecord {
    uint32_t PacketNumber;
    uint16_t Buttons;
    uint8_t  LeftTrigger;
    uint8_t  RightTrigger;
    int16_t  ThumbLX;
    int16_t  ThumbLY;
    int16_t  ThumbRX;
    int16_t  ThumbRY;
};

// XInput button bits.
const uint16_t PAD_DPAD_UP        = 0x0001;
const uint16_t PAD_DPAD_DOWN      = 0x0002;
const uint16_t PAD_DPAD_LEFT      = 0x0004;
const uint16_t PAD_DPAD_RIGHT     = 0x0008;
const uint16_t PAD_START          = 0x0010;
const uint16_t PAD_BACK           = 0x0020;
const uint16_t PAD_LEFT_THUMB     = 0x0040;
const uint16_t PAD_RIGHT_THUMB    = 0x0080;
const uint16_t PAD_LEFT_SHOULDER  = 0x0100;
const uint16_t PAD_RIGHT_SHOULDER = 0x0200;
const uint16_t PAD_A              = 0x1000;
const uint16_t PAD_B              = 0x2000;
const uint16_t PAD_X              = 0x4000;
const uint16_t PAD_Y              = 0x8000;

// DirectInput answers that the poll handles itself.
const HRESULT DIERR_INPUTLOST_CODE   = (HRESULT)0x8007001EL;
const HRESULT DIERR_NOTACQUIRED_CODE = (HRESULT)0x8007000CL;

// One entry of the raw-input device list.
struct QE_RawDevice {
    uint32_t Type;                             // RIM_TYPEHID and the others
    uint32_t VendorId;
    uint32_t ProductId;
    HANDLE   Handle;
    uint16_t UsagePage;
    uint16_t Usage;
};

const int HID_MAX_USAGES = 128;                // buttons one report may list
const int HID_MAX_VALUES = 128;                // value capabilities one report may list

// What the HID parser made of one report: the first button capability with the usages
// that were down, and every input value capability with its value.
struct QE_HidValue {
    uint16_t UsagePage;
    uint16_t Usage;
    int32_t  LogicalMax;
    uint32_t Value;
    uint8_t  Read;                             // HidP_GetUsageValue succeeded
};

struct QE_HidReport {
    uint8_t     Parsed;                        // preparsed data, caps and usages were read
    uint8_t     HasButtons;                    // the device has a button capability
    uint16_t    UsagePage;                     // of the first button capability
    uint16_t    UsageMin;
    uint16_t    UsageMax;
    int32_t     UsageCount;                    // usages down (at most HID_MAX_USAGES)
    uint16_t    Usages[HID_MAX_USAGES];
    int32_t     ValueCount;                    // at most HID_MAX_VALUES
    QE_HidValue Values[HID_MAX_VALUES];
};

class QE_InputBackend {
public:
    virtual ~QE_InputBackend() {}

    // DirectInput. CreateDevices makes the interface, the keyboard and the mouse (the
    // editor's mouse has four buttons) and logs its own failures; 0 success, 1 failure.
    virtual int     CreateDevices(HINSTANCE instance, HWND window, bool fourButtonMouse) = 0;
    virtual void    ReleaseDevices() = 0;
    virtual HRESULT ReadKeyboard(uint8_t* keys256) = 0;
    virtual HRESULT AcquireKeyboard() = 0;
    virtual HRESULT PollMouse() = 0;
    virtual HRESULT AcquireMouse() = 0;
    virtual HRESULT ReadMouse(QE_MouseRecord* record) = 0;

    // Cursor and window.
    virtual BOOL  GetCursorPos(POINT* point) = 0;
    virtual BOOL  SetCursorPos(int x, int y) = 0;
    virtual BOOL  ClientToScreen(HWND window, POINT* point) = 0;
    virtual BOOL  ScreenToClient(HWND window, POINT* point) = 0;
    virtual SHORT GetAsyncKeyState(int virtualKey) = 0;
    virtual double Seconds() = 0;              // performance counter / frequency

    // Pad: ERROR_SUCCESS when the controller answered.
    virtual DWORD PadGetState(DWORD index, QE_PadRecord* state) = 0;
    virtual DWORD PadSetState(DWORD index, uint16_t leftMotor, uint16_t rightMotor) = 0;

    // Raw input. ListDevices fills at most capacity entries and returns how many.
    virtual int  ListDevices(QE_RawDevice* devices, int capacity) = 0;
    virtual bool RegisterJoystick(HWND window) = 0;
    // Reads the WM_INPUT data of lParam; the device handle, or null on failure.
    virtual HANDLE ReadRawInput(HRAWINPUT input, QE_HidReport* report) = 0;
};

QE_InputBackend* GetInputBackend();            // the real backend unless one was installed
void             SetInputBackend(QE_InputBackend* backend);   // null puts the real one back

// The pad library's file for this program: XInput 1.3 in the Windows 7 build, else
// 1.4 with 1.3 and 9.1.0 as fall-backs.
const wChar* GetPadLibraryName(int attempt);
