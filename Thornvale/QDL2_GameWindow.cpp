#include "QDL2_GameWindow.h"
#include "EngineLocal/Dunmarrow3Sound.h"
#include "Dunmarrow3Main.h"
#include "Engine/QE_EngineGlobal.h"
#include "Engine/QE_Input.h"
#include "Engine/QE_PadActions.h"
#include "Engine/QE_Log.h"
#include "Engine/QE_RenderDevice.h"
#include "Engine/GUI/QE_GUI_Init.h"

uint8_t WindowHasFocus = 1;

static const wChar* WindowClassName = L"Tessary";
static const wChar* WindowTitle     = L"Tessary";

static bool RegisterGameWindowClass(HINSTANCE instance)
{
    WNDCLASSEXW windowClass = {};
    windowClass.cbSize        = sizeof(windowClass);
    windowClass.style         = CS_HREDRAW | CS_VREDRAW;
    windowClass.lpfnWndProc   = GameWindowProc;
    windowClass.hInstance     = instance;
    windowClass.hIcon         = LoadIconW(instance, MAKEINTRESOURCEW(107));
    windowClass.hIconSm       = windowClass.hIcon;
    windowClass.hCursor       = LoadCursorW(nullptr, (LPCWSTR)IDC_ARROW);
    windowClass.hbrBackground = (HBRUSH)(COLOR_WINDOW + 1);
    windowClass.lpszClassName = WindowClassName;
    return RegisterClassExW(&windowClass) != 0;
}

/*
================
WindowInit

The window type picks the style: full screen and the borderless window are pop-ups of
the configured size; the captioned window adds room for its frame.
================
*/
int32_t WindowInit(HINSTANCE instance, int showCommand)
{
    if (!RegisterGameWindowClass(instance)) {
        LogMessage(L"Error! RegisterClassEx fail!");
        return E_FAIL;
    }
    QEngine->InstanceHandle = instance;
    LogMessage(L"CreateWindow: %d x %d", QEngine->ScreenWidth, QEngine->ScreenHeight);

    const int x = (int)QEngine->WindowPosition[0];
    const int y = (int)QEngine->WindowPosition[1];
    const int width = QEngine->ScreenWidth;
    const int height = QEngine->ScreenHeight;
    HWND window = nullptr;
    switch (QEngine->WindowType) {
    case 0:
        window = CreateWindowExW(WS_EX_ACCEPTFILES, WindowClassName, WindowTitle, WS_POPUP,
                                 x, y, width, height, nullptr, nullptr, instance, nullptr);
        break;
    case 1:
        window = CreateWindowExW(WS_EX_ACCEPTFILES, WindowClassName, WindowTitle, WS_POPUP,
                                 x, y, width, height, nullptr, nullptr, instance, nullptr);
        if (window) {
            SetWindowPos(window, HWND_NOTOPMOST, x, y, width, height, SWP_SHOWWINDOW);
        }
        break;
    default:
        window = CreateWindowExW(WS_EX_ACCEPTFILES, WindowClassName, WindowTitle, WS_CAPTION | WS_SYSMENU,
                                 x, y, width + 22, height + 56, nullptr, nullptr, instance, nullptr);
        break;
    }
    QEngine->WindowHandle = window;
    if (!window) {
        LogMessage(L"Error! CreateWindow fail!");
        return E_FAIL;
    }
    LogMessage(L"CreateWindow<<<");
    LogMessage(L"ShowWindow>>> CmdShow:%d", showCommand);
    ShowWindow(window, showCommand);
    LogMessage(L"ShowWindow<<<");
    return 0;
}

void SetWindowsFocus(uint8_t focused)
{
    WindowHasFocus = focused;
    PauseSoundsForFocus(focused);
}

static void ResizeToConfiguredSize(HWND window)
{
    // SetWindowPos below sends WM_SIZE again; the nested one has nothing left to do.
    static bool resizing = false;
    if (resizing) {
        return;
    }
    resizing = true;
    int width = QEngine->ScreenWidth;
    int height = QEngine->ScreenHeight;
    if (QEngine->WindowType == 2) {
        RECT outer, client;
        GetWindowRect(window, &outer);
        GetClientRect(window, &client);
        width += (outer.right - outer.left) - (client.right - client.left);
        height += (outer.bottom - outer.top) - (client.bottom - client.top);
    }
    SetWindowPos(window, HWND_TOP, 0, 0, width, height, SWP_FRAMECHANGED);
    resizing = false;
}

/*
================
GameWindowProc

Keyboard and mouse come from the input system's polling; the window only passes on
focus, size, wheel and the request to end.
================
*/
LRESULT CALLBACK GameWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    // Alt and F10 never open the window menu.
    if (wParam == SC_KEYMENU && ((int64_t)lParam & ~(int64_t)0xFFFF) <= 0) {
        return 0;
    }
    switch (message) {
    case WM_DESTROY:
    case WM_CLOSE:
        ExitRequest = 1;
        return 0;
    case WM_SIZE:
        ResizeToConfiguredSize(window);
        if (GetRenderDevice() && GetRenderDevice()->Device) {
            UpdatePanelScreenConstants();
        }
        return 0;
    case WM_SETFOCUS:
        SetWindowsFocus(1);
        QEngine->WindowFocused = 1;
        ResetPadActions(GetPadActionSet());    // nothing held from before the focus loss
        ResetMouseState(&Input.Cursor);
        return 0;
    case WM_KILLFOCUS:
        SetWindowsFocus(0);
        QEngine->WindowFocused = 0;
        ResetMouseState(&Input.Cursor);
        return 0;
    case WM_INPUT:
        ProcessRawInput(&Input.hotas, (HRAWINPUT)lParam);
        return DefWindowProcW(window, message, wParam, lParam);
    case WM_PAINT: {
        PAINTSTRUCT paint;
        BeginPaint(window, &paint);
        EndPaint(window, &paint);
        return 0;
    }
    case WM_MOUSEMOVE:
    case WM_DEVICECHANGE:
        return 0;
    case WM_MOUSEWHEEL: {
        short delta = (short)HIWORD(wParam);
        if (delta < 0) {
            Input.WheelDown = 1;
        } else if (delta > 0) {
            Input.WheelUp = 1;
        }
        return 0;
    }
    default:
        return DefWindowProcW(window, message, wParam, lParam);
    }
}
