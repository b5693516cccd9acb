#pragma once
// The game's window as the device start finds it in a test program: the start-up makes
// its swap chain for it, and stops without one.
#include "QE_EngineGlobal.h"

#include <windows.h>

inline HWND MakeTestGameWindow()
{
    WNDCLASSW windowClass = {};
    windowClass.lpfnWndProc = DefWindowProcW;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = L"TestGameWindow";
    RegisterClassW(&windowClass);
    return CreateWindowW(L"TestGameWindow", L"Test game window", WS_POPUP, 0, 0, 1280, 720, nullptr, nullptr,
                         windowClass.hInstance, nullptr);
}

// The window handed to the engine root as the game's start-up hands its own.
inline HWND GiveEngineATestWindow()
{
    HWND window = MakeTestGameWindow();
    if (window) {
        QEngine->WindowHandle = window;
        QEngine->Windowed = 1;
        QEngine->DisplayWidth = 1280;
        QEngine->DisplayHeight = 720;
    }
    return window;
}

// The window gone and its messages taken off the queue.
inline void DestroyTestGameWindow(HWND window)
{
    if (window) {
        DestroyWindow(window);
    }
    MSG drained;
    while (PeekMessageW(&drained, nullptr, 0, 0, PM_REMOVE)) {
    }
}
