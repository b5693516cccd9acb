#pragma once
// The game's one top-level window and its window procedure.
#include <windows.h>
#include <cstdint>

extern uint8_t WindowHasFocus;                 // focus state last given to SetWindowsFocus

int32_t WindowInit(HINSTANCE instance, int showCommand);
LRESULT CALLBACK GameWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
void    SetWindowsFocus(uint8_t focused);
