#pragma once
// The input backend's scripted twin: a test sets the device state of the next frame
// (keys, mouse, clock, pads, raw devices, HID reports) and the engine reads it through
// the same calls it makes on the real devices. Installing it replaces the real backend
// until the object is destroyed.

#include "QE_InputBackend.h"

#include <vector>

class ScriptedInputBackend : public QE_InputBackend {
public:
    ScriptedInputBackend();
    ~ScriptedInputBackend() override;

    // The next frame's state.
    uint8_t        Keys[256] = {};             // bit 7 set while down
    HRESULT        KeyboardResult = S_OK;
    QE_MouseRecord Mouse = {};
    HRESULT        MouseResult = S_OK;
    POINT          Cursor = {};
    bool           AltDown = false;
    bool           HeldVirtualKeys[256] = {};   // answered by GetAsyncKeyState (Alt by AltDown)
    double         Now = 100.0;                // seconds
    bool           PadConnected[4] = {};
    QE_PadRecord   Pads[4] = {};
    std::vector<QE_RawDevice> Devices;
    bool           RegisterResult = true;
    HANDLE         ReportDevice = nullptr;     // device of the report ReadRawInput hands out
    QE_HidReport   Report = {};

    // What the engine did.
    int      CreateCalls = 0;
    int      SetStateCalls = 0;
    DWORD    LastSetIndex = 0;
    uint16_t LastLeftMotor = 0;
    uint16_t LastRightMotor = 0;
    POINT    LastSetCursor = {};

    // Frame helpers.
    void Press(int code) { Keys[code] = 0x80; }
    void Release(int code) { Keys[code] = 0; }
    void ClearAll();

    int     CreateDevices(HINSTANCE, HWND, bool) override { CreateCalls++; return 0; }
    void    ReleaseDevices() override {}
    HRESULT ReadKeyboard(uint8_t* keys256) override;
    HRESULT AcquireKeyboard() override { return S_OK; }
    HRESULT PollMouse() override { return S_OK; }
    HRESULT AcquireMouse() override { return S_OK; }
    HRESULT ReadMouse(QE_MouseRecord* record) override;
    BOOL    GetCursorPos(POINT* point) override { *point = Cursor; return TRUE; }
    BOOL    SetCursorPos(int x, int y) override { LastSetCursor = { x, y }; return TRUE; }
    BOOL    ClientToScreen(HWND, POINT*) override { return TRUE; }
    BOOL    ScreenToClient(HWND, POINT*) override { return TRUE; }
    SHORT   GetAsyncKeyState(int virtualKey) override;
    double  Seconds() override { return Now; }
    DWORD   PadGetState(DWORD index, QE_PadRecord* state) override;
    DWORD   PadSetState(DWORD index, uint16_t leftMotor, uint16_t rightMotor) override;
    int     ListDevices(QE_RawDevice* devices, int capacity) override;
    bool    RegisterJoystick(HWND) override { return RegisterResult; }
    HANDLE  ReadRawInput(HRAWINPUT, QE_HidReport* report) override;
};
