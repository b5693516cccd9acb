/*
 * Carries the input system's reads to Windows: DirectInput for keyboard and mouse, a pad library
 * and hid.dll loaded by name on first use, raw input for HID devices, and the cursor and clock
 * calls. GetInputBackend hands out either an installed backend or the static real one.
 * CreateDevices has to come before the keyboard and mouse reads, which answer E_FAIL while their
 * device pointer is null; ReleaseDevices sets those pointers back to null. The pad and raw-input
 * calls need no such step, and the function pointers they load are kept in the object.
 */
#include "QE_InputBackend.h"
#include "QE_Log.h"
#include "QE_ProgramBuild.h"

// Has to stand before dinput.h, which chooses its declarations by this value; CreateDevices passes
// the same value to DirectInput8Create.
#define DIRECTINPUT_VERSION 0x0800
#include <windows.h>
#include <dinput.h>
#include <hidusage.h>
#include <hidpi.h>

#include <cstring>

// Gives the candidates in order of preference and null past the last one, which ends the loop in
// LoadPadLibrary. In the Windows 7 build attempt 1 already gives null; otherwise attempts 0 to 2
// walk the table and attempt 3 gives null.
const wChar* GetPadLibraryName(int attempt)
{
    static const wChar* current[] = { L"xinput1_4.dll", L"xinput1_3.dll", L"xinput9_1_0.dll" };
    if (ProgramBuild.Windows7) {
        return attempt == 0 ? L"xinput1_3.dll" : nullptr;
    }
    return attempt >= 0 && attempt < 3 ? current[attempt] : nullptr;
}

namespace {

// The records pass as void pointers, so no XInput header is needed, but the structures handed over
// must match the library's layout byte for byte.
typedef DWORD(WINAPI* XInputGetStateProc)(DWORD, void*);
typedef DWORD(WINAPI* XInputSetStateProc)(DWORD, void*);

// These must keep the exact parameters and calling convention of hid.dll, because the cast from
// GetProcAddress leaves the compiler nothing to check.
typedef NTSTATUS(NTAPI* HidGetCapsProc)(PHIDP_PREPARSED_DATA, PHIDP_CAPS);
typedef NTSTATUS(NTAPI* HidGetButtonCapsProc)(HIDP_REPORT_TYPE, PHIDP_BUTTON_CAPS, PUSHORT, PHIDP_PREPARSED_DATA);
typedef NTSTATUS(NTAPI* HidGetValueCapsProc)(HIDP_REPORT_TYPE, PHIDP_VALUE_CAPS, PUSHORT, PHIDP_PREPARSED_DATA);
typedef NTSTATUS(NTAPI* HidGetUsagesProc)(HIDP_REPORT_TYPE, USAGE, USHORT, PUSAGE, PULONG, PHIDP_PREPARSED_DATA,
                                          PCHAR, ULONG);
typedef NTSTATUS(NTAPI* HidGetUsageValueProc)(HIDP_REPORT_TYPE, USAGE, USHORT, USAGE, PULONG, PHIDP_PREPARSED_DATA,
                                              PCHAR, ULONG);

const NTSTATUS HidSuccess = (NTSTATUS)0x00110000;   // HIDP_STATUS_SUCCESS

// Same layout as XINPUT_VIBRATION: the library reads this memory directly, so neither order nor
// size may change.
struct XInputSetBuffer {
    WORD LeftMotor;
    WORD RightMotor;
};

// The backend of the running program: the real devices, loaded libraries and clock.
class RealInputBackend : public QE_InputBackend {
public:
    // Stops at the first failure; whatever was made up to then stays in the members, where
    // ReleaseDevices finds it. Each device gets its data format before Acquire, since DirectInput
    // refuses to acquire a device without one.
    int CreateDevices(HINSTANCE instance, HWND window, bool fourButtonMouse) override
    {
        if (FAILED(DirectInput8Create(instance, DIRECTINPUT_VERSION, IID_IDirectInput8W, (void**)&DirectInput,
                                      nullptr))) {
            return 1;
        }
        if (FAILED(DirectInput->CreateDevice(GUID_SysKeyboard, &Keyboard, nullptr))) {
            LogMessage(L"Error! CreateDevice GUID_SysKeyboard failed!");
            return 1;
        }
        if (FAILED(Keyboard->SetDataFormat(&c_dfDIKeyboard))) {
            LogMessage(L"Error! SetDataFormat c_dfDIKeyboard failed!");
            return 1;
        }
        // Foreground access means the device is lost when the window leaves the foreground and
        // must be acquired again through AcquireKeyboard.
        if (FAILED(Keyboard->SetCooperativeLevel(window, DISCL_NONEXCLUSIVE | DISCL_FOREGROUND))) {
            LogMessage(L"Error! m_keyboard->SetCooperativeLevel failed!");
            return 1;
        }
        // The result is not checked: Acquire fails while the window is in the background, and that
        // does not make CreateDevices fail.
        Keyboard->Acquire();
        if (FAILED(DirectInput->CreateDevice(GUID_SysMouse, &Mouse, nullptr))) {
            LogMessage(L"Error! CreateDevice GUID_SysMouse failed!");
            return 1;
        }
        // c_dfDIMouse describes a 16-byte record with four buttons, c_dfDIMouse2 a 20-byte one
        // with eight. This choice fixes the size GetDeviceState accepts in ReadMouse, which is why
        // FourButtons remembers it.
        HRESULT result = Mouse->SetDataFormat(fourButtonMouse ? &c_dfDIMouse : &c_dfDIMouse2);
        if (FAILED(result)) {
            LogMessage(fourButtonMouse ? L"Error! SetDataFormat c_dfDIMouse failed! <%d>"
                                       : L"Error! SetDataFormat c_dfDIMouse2 failed! <%d>",
                       (int)result);
            return 1;
        }
        FourButtons = fourButtonMouse;
        if (FAILED(Mouse->SetCooperativeLevel(window, DISCL_NONEXCLUSIVE | DISCL_FOREGROUND))) {
            LogMessage(L"Error! m_mouse->SetCooperativeLevel failed!");
            return 1;
        }
        Mouse->Acquire();
        return 0;
    }

    // Unacquires each device before releasing it and frees the interface after the devices made
    // from it. Null pointers are skipped, so it can follow a CreateDevices that stopped halfway,
    // and a second call does nothing.
    void ReleaseDevices() override
    {
        IDirectInputDevice8W** slots[] = { &Mouse, &Keyboard, &Joystick };
        for (IDirectInputDevice8W** slot : slots) {
            if (*slot) {
                (*slot)->Unacquire();
                (*slot)->Release();
                *slot = nullptr;
            }
        }
        if (DirectInput) {
            DirectInput->Release();
            DirectInput = nullptr;
        }
    }

    // The buffer must hold 256 bytes, one per DirectInput key code; the high bit is set while a
    // key is down.
    HRESULT ReadKeyboard(uint8_t* keys) override
    {
        return Keyboard ? Keyboard->GetDeviceState(256, keys) : E_FAIL;
    }
    HRESULT AcquireKeyboard() override { return Keyboard ? Keyboard->Acquire() : E_FAIL; }
    HRESULT PollMouse() override { return Mouse ? Mouse->Poll() : E_FAIL; }
    HRESULT AcquireMouse() override { return Mouse ? Mouse->Acquire() : E_FAIL; }

    // Brings both mouse formats into one record. The record is written even when the read failed,
    // so the caller must look at the HRESULT first. The axes are movements since the previous
    // read, so reading twice in a frame splits the motion.
    HRESULT ReadMouse(QE_MouseRecord* record) override
    {
        if (!Mouse) {
            return E_FAIL;
        }
        if (FourButtons) {
            DIMOUSESTATE state = {};
            HRESULT result = Mouse->GetDeviceState(sizeof(state), &state);
            record->lX = state.lX;
            record->lY = state.lY;
            record->lZ = state.lZ;
            // Four buttons arrive but the record has eight; without this, Buttons[4] to Buttons[7]
            // would keep the caller's old bytes.
            memset(record->Buttons, 0, sizeof(record->Buttons));
            memcpy(record->Buttons, state.rgbButtons, 4);
            return result;
        }
        DIMOUSESTATE2 state = {};
        HRESULT result = Mouse->GetDeviceState(sizeof(state), &state);
        record->lX = state.lX;
        record->lY = state.lY;
        record->lZ = state.lZ;
        memcpy(record->Buttons, state.rgbButtons, 8);
        return result;
    }

    BOOL GetCursorPos(POINT* point) override { return ::GetCursorPos(point); }
    BOOL SetCursorPos(int x, int y) override { return ::SetCursorPos(x, y); }
    BOOL ClientToScreen(HWND window, POINT* point) override { return ::ClientToScreen(window, point); }
    BOOL ScreenToClient(HWND window, POINT* point) override { return ::ScreenToClient(window, point); }
    SHORT GetAsyncKeyState(int virtualKey) override { return ::GetAsyncKeyState(virtualKey); }

    // Ticks divided by ticks per second: 25,000,000 ticks at a frequency of 10,000,000 give 2.5.
    // The starting point is arbitrary, so use differences between calls.
    double Seconds() override
    {
        LARGE_INTEGER counter, frequency;
        QueryPerformanceCounter(&counter);
        QueryPerformanceFrequency(&frequency);
        return frequency.QuadPart ? (double)counter.QuadPart / (double)frequency.QuadPart : 0.0;
    }

    // Without a pad library the answer is the code XInput gives for an empty port, and the record
    // is left untouched.
    DWORD PadGetState(DWORD index, QE_PadRecord* state) override
    {
        LoadPadLibrary();
        if (!GetStateProc) {
            return ERROR_DEVICE_NOT_CONNECTED;
        }
        return GetStateProc(index, state);
    }

    DWORD PadSetState(DWORD index, uint16_t leftMotor, uint16_t rightMotor) override
    {
        LoadPadLibrary();
        // Tested separately, because LoadPadLibrary accepts a library on XInputGetState alone.
        if (!SetStateProc) {
            return ERROR_DEVICE_NOT_CONNECTED;
        }
        XInputSetBuffer vibration = { leftMotor, rightMotor };
        return SetStateProc(index, &vibration);
    }

    // Asks for the count, then the list, then each device's details. The result falls below the
    // system's count when capacity runs out or a device gives no details.
    int ListDevices(QE_RawDevice* devices, int capacity) override
    {
        UINT count = 0;
        if (GetRawInputDeviceList(nullptr, &count, sizeof(RAWINPUTDEVICELIST)) != 0 || count == 0) {
            return 0;
        }
        RAWINPUTDEVICELIST* list = new RAWINPUTDEVICELIST[count];
        // Devices can come or go between the two calls, so got bounds the loop instead of the
        // first count. (UINT)-1 reports failure; the loop then never runs and the result is 0.
        UINT got = GetRawInputDeviceList(list, &count, sizeof(RAWINPUTDEVICELIST));
        int written = 0;
        for (UINT i = 0; got != (UINT)-1 && i < got && written < capacity; i++) {
            RID_DEVICE_INFO info = {};
            info.cbSize = sizeof(info);
            UINT size = sizeof(info);
            if (GetRawInputDeviceInfoW(list[i].hDevice, RIDI_DEVICEINFO, &info, &size) == (UINT)-1) {
                continue;
            }
            QE_RawDevice& device = devices[written++];
            device = QE_RawDevice{};
            device.Type = list[i].dwType;
            device.Handle = list[i].hDevice;
            // Other device types keep the zeros of the reset above in their vendor, product and
            // usage fields.
            if (info.dwType == RIM_TYPEHID) {
                device.VendorId = info.hid.dwVendorId;
                device.ProductId = info.hid.dwProductId;
                device.UsagePage = info.hid.usUsagePage;
                device.Usage = info.hid.usUsage;
            }
        }
        delete[] list;
        return written;
    }

    bool RegisterJoystick(HWND window) override
    {
        RAWINPUTDEVICE device = {};
        // Page 1 with usage 4 is the generic desktop joystick. With dwFlags 0 the window receives
        // its input while the program has the focus.
        device.usUsagePage = 1;
        device.usUsage = 4;
        device.dwFlags = 0;
        device.hwndTarget = window;
        return RegisterRawInputDevices(&device, 1, sizeof(device)) != FALSE;
    }

    // The report is zeroed first, so Parsed stays 0 for a mouse or keyboard message and for a
    // failed parse. The device handle still comes back in those cases, so callers must check
    // Parsed as well as the handle.
    HANDLE ReadRawInput(HRAWINPUT input, QE_HidReport* report) override
    {
        memset(report, 0, sizeof(*report));
        UINT size = 0;
        // With a null buffer the call returns 0 and stores the needed size.
        if (GetRawInputData(input, RID_INPUT, nullptr, &size, sizeof(RAWINPUTHEADER)) != 0 || size == 0) {
            return nullptr;
        }
        RAWINPUT* raw = (RAWINPUT*)HeapAlloc(GetProcessHeap(), 0, size);
        if (!raw) {
            return nullptr;
        }
        HANDLE device = nullptr;
        if (GetRawInputData(input, RID_INPUT, raw, &size, sizeof(RAWINPUTHEADER)) == size) {
            device = raw->header.hDevice;
            if (raw->header.dwType == RIM_TYPEHID) {
                ParseReport(raw, report);
            }
        }
        HeapFree(GetProcessHeap(), 0, raw);
        return device;
    }

private:
    // PadTried is set before the loop, so a machine without the library does not search for it
    // again on each poll. An accepted library stays loaded, since the stored pointers lead into
    // it.
    void LoadPadLibrary()
    {
        if (PadTried) {
            return;
        }
        PadTried = true;
        for (int attempt = 0; const wChar* name = GetPadLibraryName(attempt); attempt++) {
            HMODULE library = LoadLibraryW(name);
            if (!library) {
                continue;
            }
            GetStateProc = (XInputGetStateProc)(void*)GetProcAddress(library, "XInputGetState");
            SetStateProc = (XInputSetStateProc)(void*)GetProcAddress(library, "XInputSetState");
            if (GetStateProc) {
                return;
            }
            FreeLibrary(library);
        }
        LogMessage(L"Warning! no pad library could be loaded");
    }

    // Parsing needs all five functions, so one missing export makes this false and the report
    // stays unparsed. The load is tried once.
    bool LoadHidLibrary()
    {
        if (!HidTried) {
            HidTried = true;
            if (HMODULE hid = LoadLibraryW(L"hid.dll")) {
                GetCaps = (HidGetCapsProc)(void*)GetProcAddress(hid, "HidP_GetCaps");
                GetButtonCaps = (HidGetButtonCapsProc)(void*)GetProcAddress(hid, "HidP_GetButtonCaps");
                GetValueCaps = (HidGetValueCapsProc)(void*)GetProcAddress(hid, "HidP_GetValueCaps");
                GetUsages = (HidGetUsagesProc)(void*)GetProcAddress(hid, "HidP_GetUsages");
                GetUsageValue = (HidGetUsageValueProc)(void*)GetProcAddress(hid, "HidP_GetUsageValue");
            }
        }
        return GetCaps && GetButtonCaps && GetValueCaps && GetUsages && GetUsageValue;
    }

    // Preparsed data, capabilities, the usages down of the first button capability and
    // the value of each value capability; every buffer is freed before returning.
    void ParseReport(RAWINPUT* raw, QE_HidReport* report)
    {
        if (!LoadHidLibrary()) {
            return;
        }
        UINT size = 0;
        GetRawInputDeviceInfoW(raw->header.hDevice, RIDI_PREPARSEDDATA, nullptr, &size);
        if (size == 0) {
            return;
        }
        HANDLE heap = GetProcessHeap();
        PHIDP_PREPARSED_DATA prepared = (PHIDP_PREPARSED_DATA)HeapAlloc(heap, 0, size);
        HIDP_BUTTON_CAPS* buttons = nullptr;
        HIDP_VALUE_CAPS* values = nullptr;
        HIDP_CAPS caps = {};
        PCHAR data = (PCHAR)raw->data.hid.bRawData;
        ULONG length = raw->data.hid.dwSizeHid;
        // Runs once; the loop lets break leave from a failed step and still reach the frees below.
        // The buffer pointers that start as null keep a free from running without its allocation.
        do {
            if (!prepared || (int)GetRawInputDeviceInfoW(raw->header.hDevice, RIDI_PREPARSEDDATA, prepared, &size) < 0) {
                break;
            }
            if (GetCaps(prepared, &caps) != HidSuccess) {
                break;
            }
            USHORT buttonCapCount = caps.NumberInputButtonCaps;
            if (buttonCapCount > 0) {
                buttons = (HIDP_BUTTON_CAPS*)HeapAlloc(heap, 0, sizeof(HIDP_BUTTON_CAPS) * buttonCapCount);
                // The count goes in as the array's capacity and comes back as the number of
                // entries filled.
                if (!buttons || GetButtonCaps(HidP_Input, buttons, &buttonCapCount, prepared) != HidSuccess) {
                    break;
                }
            }
            USHORT valueCapCount = caps.NumberInputValueCaps;
            if (valueCapCount > 0) {
                values = (HIDP_VALUE_CAPS*)HeapAlloc(heap, 0, sizeof(HIDP_VALUE_CAPS) * valueCapCount);
                if (!values || GetValueCaps(HidP_Input, values, &valueCapCount, prepared) != HidSuccess) {
                    break;
                }
            }
            if (buttons && buttonCapCount > 0) {
                const HIDP_BUTTON_CAPS& first = buttons[0];
                report->HasButtons = 1;
                report->UsagePage = first.UsagePage;
                report->UsageMin = first.Range.UsageMin;
                report->UsageMax = first.Range.UsageMax;
                // Room for each button of the range: usages 1 to 32 give 32. A reversed or
                // oversized range uses the whole local array instead.
                ULONG count = (ULONG)(first.Range.UsageMax - first.Range.UsageMin + 1);
                if (first.Range.UsageMax < first.Range.UsageMin || count > (ULONG)HID_MAX_USAGES) {
                    count = HID_MAX_USAGES;
                }
                USAGE usages[HID_MAX_USAGES];
                // Here count becomes the number of buttons down, so 0 is a normal result. A
                // failure leaves HasButtons and the range filled in, but Parsed 0 and no values.
                if (GetUsages(HidP_Input, first.UsagePage, 0, usages, &count, prepared, data, length) != HidSuccess) {
                    break;
                }
                report->UsageCount = (int32_t)(count > (ULONG)HID_MAX_USAGES ? HID_MAX_USAGES : count);
                memcpy(report->Usages, usages, sizeof(USAGE) * report->UsageCount);
            }
            for (USHORT i = 0; values && i < valueCapCount && report->ValueCount < HID_MAX_VALUES; i++) {
                QE_HidValue& value = report->Values[report->ValueCount++];
                value.UsagePage = values[i].UsagePage;
                value.Usage = values[i].Range.UsageMin;
                value.LogicalMax = values[i].LogicalMax;
                ULONG read = 0;
                // A value that cannot be read still takes an entry, with Read 0, so check Read
                // before Value. Range.UsageMin shares its storage with NotRange.Usage and so also
                // serves single usages.
                value.Read = GetUsageValue(HidP_Input, values[i].UsagePage, 0, values[i].Range.UsageMin, &read,
                                           prepared, data, length) == HidSuccess;
                value.Value = read;
            }
            report->Parsed = 1;
        } while (false);
        if (values) {
            HeapFree(heap, 0, values);
        }
        if (buttons) {
            HeapFree(heap, 0, buttons);
        }
        if (prepared) {
            HeapFree(heap, 0, prepared);
        }
    }

    IDirectInput8W*       DirectInput = nullptr;
    IDirectInputDevice8W* Keyboard = nullptr;
    IDirectInputDevice8W* Mouse = nullptr;
    IDirectInputDevice8W* Joystick = nullptr;   // no joystick device is made; released when present
    bool                  FourButtons = false;
    bool                  PadTried = false;
    XInputGetStateProc    GetStateProc = nullptr;
    XInputSetStateProc    SetStateProc = nullptr;
    bool                  HidTried = false;
    HidGetCapsProc        GetCaps = nullptr;
    HidGetButtonCapsProc  GetButtonCaps = nullptr;
    HidGetValueCapsProc   GetValueCaps = nullptr;
    HidGetUsagesProc      GetUsages = nullptr;
    HidGetUsageValueProc  GetUsageValue = nullptr;
};

// Has no destructor of its own, so the DirectInput devices are given back through ReleaseDevices.
RealInputBackend RealBackend;
// Borrowed and never deleted here; an installed backend must outlive its use.
QE_InputBackend* InstalledBackend = nullptr;

}   // namespace

QE_InputBackend* GetInputBackend()
{
    return InstalledBackend ? InstalledBackend : &RealBackend;
}

// Takes effect with the next GetInputBackend call; a pointer fetched earlier still leads to the
// previous backend, whose devices are not released here.
void SetInputBackend(QE_InputBackend* backend)
{
    InstalledBackend = backend;
}
