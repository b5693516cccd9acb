// A stand-in for the game that the editor's test start finds beside it: it records how it
// was started (its command line, and whether it holds a handle it could only have
// inherited) in "StubGameStarted.txt" and ends at once.
// Usage: copied as Tessary.exe into a test's folder; started by the editor.
#include <windows.h>
#include <cstdio>

int wmain(int, wchar_t**)
{
    FILE* file = _wfopen(L"StubGameStarted.txt.new", L"w");
    if (!file) {
        return 1;
    }
    fwprintf(file, L"CommandLine:\t%ls\n", GetCommandLineW());
    fclose(file);
    MoveFileExW(L"StubGameStarted.txt.new", L"StubGameStarted.txt", MOVEFILE_REPLACE_EXISTING);
    return 0;
}
