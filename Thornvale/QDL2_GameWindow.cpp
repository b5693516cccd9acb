#include "QDL2_GameWindow.h"
#include "Dunmarrow3Sound.h"
#include "Dunmarrow3Main.h"
#include "QE_EngineGlobal.h"
#include "QE_Input.h"
#include "QE_PadActions.h"
#include "QE_Log.h"
#include "QE_RenderDevice.h"
#include "QE_GUI_Init.h"
#include "QE_GUI_Panel.h"
#include "QE_ShaderList.h"
#include "QE_String.h"
#include "QE_TextureList.h"
#include "QDL2_GameGlobal.h"
#include "QDL2_PendingServices.h"
#include "DeveloperConsole.h"
#include "QE_IngameEditor.h"

#include <shellapi.h>
#include <cwctype>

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

// Nothing held from before a focus change: keys, mouse buttons and pad states.
static void ClearInputState()
{
    for (KeyState& key : Input.keyStates) {
        key = KeyState();
    }
    for (MouseButtonState& button : Input.mouseButtons) {
        button = MouseButtonState();
    }
    ResetPadFrame(&Input.pad);
    ResetPadActions(GetPadActionSet());
}

/*
================
SetWindowsFocus

The sound pauses with the focus (unless the game may run in the background). A full-screen
game gives the desktop back by minimising itself, and takes full screen again when the
player returns; before the main menu has been shown nothing of the display is touched.
================
*/
void SetWindowsFocus(uint8_t focused)
{
    LogMessage(L"SetWindowsFocus: %d %d", WindowHasFocus, focused);
    WindowHasFocus = focused;
    if (focused) {
        ClearInputState();
    }
    ResetVirtualCursor(&Input);
    PauseSoundsForFocus(focused);
    if (!QEngine->MainMenuShown || QEngine->WindowType != 0) {
        return;
    }
    RenderDevice* device = GetRenderDevice();
    if (focused) {
        if (!QEngine->WindowFocused && device && device->SwapChain) {
            device->Lock.Lock("Thornvale\\QDL2_GameWindow", __LINE__);
            device->SwapChain->SetFullscreenState(TRUE, nullptr);
            device->Lock.Unlock();
        }
    } else if (QEngine->WindowHandle) {
        ShowWindow(QEngine->WindowHandle, SW_MINIMIZE);
    }
}

// Panels that were on screen when the HUD was hidden, shown again when it returns.
static CGrowableArray<int32_t> PanelsHiddenWithHud;

static void ToggleHudHidden()
{
    CContainer<CGuiPanel>* panels = GetPanelList();
    if (!QEngine->HudHidden) {
        QEngine->HudHidden = 1;
        PanelsHiddenWithHud.Clear();
        // Every panel goes, also one fading out; only those fully on screen come back.
        for (uint32_t id = 0; panels && id < panels->ElementNum(); id++) {
            const CGuiPanel* panel = (*panels)[id];
            if (!panel) {
                continue;
            }
            if (panel->Visible && panel->TransitionState != 2 && panel->TransitionState != 4) {
                if (SUCCEEDED(PanelsHiddenWithHud.SetSize(PanelsHiddenWithHud.Size + 1))) {
                    PanelsHiddenWithHud[PanelsHiddenWithHud.Size - 1] = (int32_t)id;
                }
            }
            HidePanel((int32_t)id);
        }
        return;
    }
    QEngine->HudHidden = 0;
    for (int32_t i = 0; i < PanelsHiddenWithHud.Size; i++) {
        ShowPanel(PanelsHiddenWithHud[i]);
    }
    PanelsHiddenWithHud.Clear();
}


static void HandleDeveloperKey(WPARAM key, LPARAM state)
{
    // Bit 30: the key was already down, a repeat of a held key.
    const bool repeat = (state & 0x40000000) != 0;
    const uint8_t* flags = QEngine->OptionFlags;
    switch (key) {
    case VK_F4:
        // One switch per press: a held key's repeats would switch back and forth.
        if (flags[CHC_MAPEDITOR] && !repeat) {
            SetInGameEditorMode(!GameGlobal.EditorMode);
        }
        break;
    case VK_F7:
        if (flags[CHC_CHEATSENABLED]) {
            ToggleHudHidden();
        }
        break;
    case VK_F8:
        // The rest of the month at once, through the game's own calendar step; the key's
        // repeats while a skip runs start no second one.
        if (flags[CHC_CHEATSENABLED] && GameGlobal.GameFlowState == EGPS_INGAME && GameGlobal.MonthSkipRequest == 0) {
            GameGlobal.MonthSkipRequest = 1;
        }
        break;
    case VK_F9:
        // Once per press: a held key's repeats would run the script again and again.
        if (flags[CHC_CHEATSENABLED] && GameGlobal.GameFlowState == EGPS_INGAME && !repeat) {
            QEngine->TestScriptRequest = 1;
        }
        break;
    case VK_OEM_3:
        // The key's own repeats while it is held toggle nothing: a held key would make the
        // console flicker open and shut at the keyboard's repeat rate.
        if (flags[CHC_CHEATSENABLED] && !repeat) {
            ToggleConsolePanel();
        }
        break;
    default:
        break;
    }
}

/*
================
ReloadDroppedFiles

A developer drops textures or a shader from the data folder onto the window: each
texture that is loaded is read again, and the first shader whose file name contains
the last file's name is compiled again. Names outside the data folder find nothing.
================
*/
static void ReloadDroppedFiles(HDROP drop)
{
    if (!QEngine->OptionFlags[CHC_CHEATSENABLED]) {
        DragFinish(drop);
        return;
    }
    const UINT count = DragQueryFileW(drop, 0xFFFFFFFF, nullptr, 0);
    // Texture names start at the data folder, which lies in the working directory.
    const size_t base = wcslen(QEngine->WorkingDirectory);
    wChar relative[MAX_PATH] = {};
    for (UINT i = 0; i < count; i++) {
        wChar path[MAX_PATH] = {};
        DragQueryFileW(drop, i, path, MAX_PATH);
        relative[0] = 0;
        if (base > 0 && wcslen(path) > base + 1 && path[base] == L'\\' &&
            _wcsnicmp(path, QEngine->WorkingDirectory, base) == 0) {
            copywchar(path + base + 1, relative);
        }
        const int32_t slot = relative[0] ? FindTextureByPath(relative) : -1;
        LogMessage(L"Texture Drop <%s> <%s> %d", path, relative, slot);
        if (slot != -1) {
            ReLoadTexture(slot);
        }
    }
    if (count > 0 && relative[0]) {
        for (wChar* c = relative; *c; c++) {
            *c = (wChar)towlower(*c);
        }
        for (int32_t number = 0; number < SHADER_TABLE_SIZE; number++) {
            const ShaderEntry* shader = GetShader(number);
            if (shader && shader->InUse && wcsstr(shader->Path, relative)) {
                ReloadShader(number);
                break;
            }
        }
    }
    DragFinish(drop);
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
focus, size, wheel, raw flight-stick input, developer keys, the developer's trigger
pick, dropped files and the request to end.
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
        if (GetRenderDevice() && GetRenderDevice()->Device) {
            UpdatePanelScreenConstants();
        }
        ResizeToConfiguredSize(window);
        return 0;
    case WM_SETFOCUS:
        SetWindowsFocus(1);
        QEngine->WindowFocused = 1;
        return 0;
    case WM_KILLFOCUS:
        SetWindowsFocus(0);
        QEngine->WindowFocused = 0;
        return 0;
    case WM_KEYDOWN:
        HandleDeveloperKey(wParam, lParam);
        return 0;
    case WM_DROPFILES:
        ReloadDroppedFiles((HDROP)wParam);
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
    case WM_LBUTTONDOWN:
        // With the developer keys, a click on a trigger sphere the open console shows makes
        // that trigger the one its Trigger tab describes.
        if (QEngine->OptionFlags[CHC_CHEATSENABLED]) {
            PickInspectedTriggerUnderCursor();
        }
        return DefWindowProcW(window, message, wParam, lParam);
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
