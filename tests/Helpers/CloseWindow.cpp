// Closes a top-level window by its class name as a user would: posts WM_CLOSE and
// returns. Usage: CloseWindow.exe CLASS [SECONDS_TO_WAIT_FOR_IT]
#include <windows.h>
#include <cwchar>
#include <cstdlib>

int wmain(int argc, wchar_t** argv)
{
    if (argc < 2) {
        fwprintf(stderr, L"usage: CloseWindow CLASS [SECONDS]\n");
        return 2;
    }
    const int waitMs = (argc > 2 ? _wtoi(argv[2]) : 10) * 1000;
    for (int waited = 0; waited <= waitMs; waited += 100) {
        HWND window = FindWindowW(argv[1], nullptr);
        if (window) {
            PostMessageW(window, WM_CLOSE, 0, 0);
            return 0;
        }
        Sleep(100);
    }
    fwprintf(stderr, L"CloseWindow: no window of class %ls\n", argv[1]);
    return 1;
}
