// A stand-in for the game that the editor's test start finds beside it: it records how it
// was started (its command line, and whether it holds a handle it could only have
// inherited) in "StubGameStarted.txt" and ends at once.
// Usage: copied as Tessary.exe into a test's folder; started by the editor. When the
// environment names a handle (STUB_GAME_PROBE_HANDLE, a number) and the file it was opened
// on (STUB_GAME_PROBE_FILE), the line "InheritedHandle:" says 1 when that handle value
// here is a handle on that file, else 0.
#include <windows.h>
#include <cstdio>
#include <cwchar>
#include <cstdlib>

static int HoldsProbeHandle(const wchar_t* value, const wchar_t* file)
{
    const HANDLE handle = (HANDLE)(uintptr_t)wcstoull(value, nullptr, 10);
    wchar_t path[MAX_PATH * 2];
    const DWORD length = GetFinalPathNameByHandleW(handle, path, MAX_PATH * 2, 0);
    if (length == 0 || length >= MAX_PATH * 2) {
        return 0;
    }
    const size_t name = wcslen(file);
    return length >= name && _wcsicmp(path + length - name, file) == 0 ? 1 : 0;
}

int wmain(int, wchar_t**)
{
    FILE* file = _wfopen(L"StubGameStarted.txt.new", L"w");
    if (!file) {
        return 1;
    }
    fwprintf(file, L"CommandLine:\t%ls\n", GetCommandLineW());
    wchar_t value[64], probe[MAX_PATH];
    if (GetEnvironmentVariableW(L"STUB_GAME_PROBE_HANDLE", value, 64) > 0 &&
        GetEnvironmentVariableW(L"STUB_GAME_PROBE_FILE", probe, MAX_PATH) > 0) {
        fwprintf(file, L"InheritedHandle:\t%d\n", HoldsProbeHandle(value, probe));
    }
    fclose(file);
    MoveFileExW(L"StubGameStarted.txt.new", L"StubGameStarted.txt", MOVEFILE_REPLACE_EXISTING);
    return 0;
}
