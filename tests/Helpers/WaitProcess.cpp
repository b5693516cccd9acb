// A process that only waits, so that tests can see programs running under chosen file
// names. Usage: WaitProcess.exe [MILLISECONDS] (default 30000)
#include <windows.h>
#include <cstdlib>

int wmain(int argc, wchar_t** argv)
{
    Sleep(argc > 1 ? (DWORD)_wtoi(argv[1]) : 30000);
    return 0;
}
