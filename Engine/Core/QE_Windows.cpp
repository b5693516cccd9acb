/*
 * Wraps Windows calls for timing, screen and version data, processes, messages, files and file
 * dialogs. Both clocks share one counter reference that is read once. Every file dialog, whichever
 * entry function prepares it, goes through RunFileDialog, which first asks the installed answer
 * function and opens the system's dialog only when there is none or it declines. A picked path is
 * then cut to the part below the caller's base folder. InstallFileDialogRequestAnswers fills the
 * answer list from a file and installs its reader, so it has to run before the first dialog it
 * should answer.
 */
#include "QE_Windows.h"
#include "QE_EngineGlobal.h"
#include "QE_FileIO.h"
#include "QE_Log.h"
#include "QE_String.h"

#include <tlhelp32.h>
#include <cstdarg>
#include <cstdio>
#include <string>
#include <vector>

// The clock's reference, read while the program's static data are initialised.
struct ClockReference {
    int64_t Frequency;                         // counter ticks per second
    int64_t Start;                             // counter value at program start
};

/*
================
ProgramClock

Read on first use, which the static below makes happen while the program's static data
are initialised; a static object of another module that reads the clock even earlier
still finds a valid reference.
================
*/
static const ClockReference& ProgramClock()
{
    // A function-local static is initialised once, even when several threads arrive together, so
    // all readers share one start value.
    static const ClockReference reference = [] {
        LARGE_INTEGER frequency, now;
        QueryPerformanceFrequency(&frequency);
        QueryPerformanceCounter(&now);
        return ClockReference{ frequency.QuadPart, now.QuadPart };
    }();
    return reference;
}

static const ClockReference& ProgramStartClock = ProgramClock();
static FileDialogAnswer      DialogAnswer = nullptr;   // null: the system's dialog

static int64_t ReadCounter()
{
    LARGE_INTEGER now;
    QueryPerformanceCounter(&now);
    return now.QuadPart;
}

// Ticks since program start are scaled in floating point, which avoids the overflow that
// multiplying a large tick count by 1000000 as an integer could bring. At 10,000,000 ticks per
// second a tick is 0.1 microseconds, so 25,000,000 ticks give 2,500,000.
int64_t GetTimeMicroseconds()
{
    static const double MicrosecondsPerTick = 1000000.0 / (double)ProgramClock().Frequency;
    return (int64_t)((double)(ReadCounter() - ProgramClock().Start) * MicrosecondsPerTick);
}

// The start value is not subtracted, so this clock has another zero point than GetTimeMicroseconds
// and the two must not be mixed. The division drops the fraction of a second.
int64_t GetPerformanceSeconds()
{
    return ReadCounter() / ProgramClock().Frequency;
}

// Measures the primary screen only; other monitors do not count.
int32_t GetDesktopSize(int32_t* width, int32_t* height)
{
    *width = GetSystemMetrics(SM_CXSCREEN);
    *height = GetSystemMetrics(SM_CYSCREEN);
    return *height;
}

void ReadDesktopResolution(QE_EngineGlobalClass* root)
{
    int32_t width = 0, height = 0;
    GetDesktopSize(&width, &height);
    root->DesktopWidth = width;
    root->DesktopHeight = height;
}

void ReadWindowsVersion(QE_EngineGlobalClass* root)
{
    OSVERSIONINFOW version = {};
    // GetVersionExW checks this size and fails when it is not set beforehand.
    version.dwOSVersionInfoSize = sizeof(version);
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    if (GetVersionExW(&version)) {
        root->WindowsMajorVersion = version.dwMajorVersion;
        root->WindowsMinorVersion = version.dwMinorVersion;
    }
#pragma GCC diagnostic pop
}

/*
================
SetThreadName

Names the thread through the system's thread description, which debuggers show; the
name stays with the thread whether or not a debugger is attached now.
================
*/
void SetThreadName(uint32_t threadId, const char* name)
{
    typedef HRESULT (WINAPI *SetDescription)(HANDLE, PCWSTR);
    // Looked up at run time because older Windows versions lack the function; importing it
    // directly would keep the program from starting there. The result, null included, is kept for
    // later calls.
    static const SetDescription setDescription = (SetDescription)(void*)GetProcAddress(
        GetModuleHandleW(L"kernel32.dll"), "SetThreadDescription");
    if (!setDescription || !name) {
        return;
    }
    // The limited right is all that setting a description needs. The handle is closed again below,
    // while the name belongs to the thread.
    HANDLE thread = OpenThread(THREAD_SET_LIMITED_INFORMATION, FALSE, threadId);
    if (!thread) {
        return;
    }
    wChar wide[256];
    // In a wide format of the Windows runtime, %S takes a narrow string, so this widens the name.
    FormatString(wide, L"%S", name);
    setDescription(thread, wide);
    CloseHandle(thread);
}

// Walks a snapshot of all processes, so one that starts or ends meanwhile does not disturb the
// count. If no snapshot can be taken the answer is 0, which IsProcessRunning turns into "not
// running".
int CountProcessesNamed(const wChar* exeName)
{
    HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    if (snapshot == INVALID_HANDLE_VALUE) {
        return 0;
    }
    PROCESSENTRY32W entry = {};
    // Process32FirstW fails unless the record's size is filled in first.
    entry.dwSize = sizeof(entry);
    Process32FirstW(snapshot, &entry);
    int count = 0;
    while (Process32NextW(snapshot, &entry)) {
        if (CompareWcharNoCase(entry.szExeFile, exeName)) {
            count++;
        }
    }
    CloseHandle(snapshot);
    return count;
}

// The threshold of two counts the caller itself. For a program other than the caller, a single
// running copy therefore still gives false.
bool IsProcessRunning(const wChar* exeName)
{
    return CountProcessesNamed(exeName) >= 2;
}

void PumpOneMessage()
{
    MSG message;
    // PeekMessageW returns at once when the queue is empty, so a frame loop never waits here. A
    // null window accepts messages for any window of the calling thread; a backlog takes several
    // calls.
    if (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

// The file is closed again at once, so the answer holds only for this moment and a later open can
// still fail.
bool CanOpenFile(const wChar* path)
{
    FILE* file = _wfopen(path, L"r");
    if (!file) {
        return false;
    }
    fclose(file);
    return true;
}

// False also covers a failed creation, such as a missing parent folder, so the result alone does
// not tell whether the folder is there now.
bool CreateFolderIfMissing(const wChar* path)
{
    if (IsDirectory(path)) {
        return false;
    }
    return CreateDirectoryW(path, nullptr) != FALSE;
}

void GetClientOriginXY(float* x, float* y)
{
    POINT origin = { 0, 0 };
    ClientToScreen(QEngine ? QEngine->WindowHandle : nullptr, &origin);
    *x = (float)origin.x;
    *y = (float)origin.y;
}

// Counts each month as 31 days, so later times never get smaller values, and drops the seconds, so
// times within one minute compare equal. From 29 February 2024 to 1 March the value grows by three
// days, 4320 minutes, instead of one. The result fits 32 bits for years up to about 8000.
uint32_t SystemTimeToMinutes(const SYSTEMTIME& time)
{
    return ((((uint32_t)time.wYear * 12 + time.wMonth) * 31 + time.wDay) * 24 + time.wHour) * 60 + time.wMinute;
}

SYSTEMTIME* GetFileWriteTime(const wChar* path, SYSTEMTIME* time)
{
    // Sharing for reading only makes the open fail while another program holds the file open for
    // writing; that case ends in the current time too.
    HANDLE file = CreateFileW(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        // A missing file thus looks freshly written to a caller that compares times.
        GetSystemTime(time);
        return time;
    }
    FILETIME written;
    if (!GetFileTime(file, nullptr, nullptr, &written) || !FileTimeToSystemTime(&written, time)) {
        GetSystemTime(time);
    }
    CloseHandle(file);
    return time;
}

void LogIfText(const wChar* format, ...)
{
    if (!format) {
        return;
    }
    va_list args;
    va_start(args, format);
    LogMessageV(format, args);
    va_end(args);
}

// Takes effect with the next dialog, since RunFileDialog reads the pointer each time.
void SetFileDialogAnswer(FileDialogAnswer answer)
{
    DialogAnswer = answer;
}

/*
================
CopyPathBelowFolder

The dialog answers a full path; callers keep it relative to their base folder. A path
outside the base folder is kept whole rather than cut at a wrong place.
================
*/
static bool CopyPathBelowFolder(const wChar* path, const wChar* baseFolder, wChar* relativePath, int size)
{
    // The base folder must come without a closing backslash, because the character right after it
    // is tested. With base C:\Game, the path C:\Game\Data\a.dds becomes Data\a.dds, while
    // C:\GameOld\a.dds stays whole because an O follows the matching part. Case is ignored, as
    // Windows does for file names.
    const int baseLength = baseFolder ? (int)wcslen(baseFolder) : 0;
    const bool below = baseLength > 0 && (int)wcslen(path) > baseLength
        && _wcsnicmp(path, baseFolder, baseLength) == 0 && path[baseLength] == L'\\';
    const wChar* kept = below ? path + baseLength + 1 : path;
    // The size counts the terminator, so at most size - 1 characters fit. On refusal the caller's
    // buffer is left as it was.
    if (size <= 0 || (int)wcslen(kept) >= size) {
        LogMessage(L"Error! The chosen path <%s> is longer than %d characters", path, size - 1);
        return false;
    }
    copywchar(kept, size, relativePath);
    return true;
}

/*
================
OpenFileDialog

The common dialog library is loaded the first time a dialog opens, not at start-up
(under Wine it costs tens of milliseconds of every start). It stays loaded afterwards.
================
*/
typedef BOOL (WINAPI* OpenFileNameProc)(OPENFILENAMEW* dialog);

static BOOL SystemFileDialog(OPENFILENAMEW* dialog, bool save)
{
    static OpenFileNameProc procs[2] = { nullptr, nullptr };
    // A reference into the cache, so the address found below is remembered separately for open and
    // save. After a failure the slot stays null and the next dialog tries again.
    OpenFileNameProc& proc = procs[save ? 1 : 0];
    const char* name = save ? "GetSaveFileNameW" : "GetOpenFileNameW";
    if (!proc) {
        HMODULE library = LoadLibraryW(L"comdlg32.dll");
        if (library) {
            proc = reinterpret_cast<OpenFileNameProc>(reinterpret_cast<void*>(GetProcAddress(library, name)));
        }
        if (!proc) {
            LogMessage(L"Error! The file dialog is not available (comdlg32.dll, %S)", name);
            return FALSE;
        }
    }
    return proc(dialog);
}

// Compares with FILE_DIALOG_NOT_ANSWERED before anything treats the answer as a truth value: the
// constant is -1 and would otherwise count as a picked file.
static BOOL RunFileDialog(OPENFILENAMEW* dialog, bool save)
{
    const BOOL answered = DialogAnswer ? DialogAnswer(dialog) : FILE_DIALOG_NOT_ANSWERED;
    return answered == FILE_DIALOG_NOT_ANSWERED ? SystemFileDialog(dialog, save) : answered;
}

// One file dialog, open or save, answered by the system or by the test seam.
static int32_t RunFileDialog(bool save, const wChar* title, const wChar* filter, const wChar* defaultExtension,
                             const wChar* initialFolder, wChar* relativePath, const wChar* baseFolder, int relativeSize)
{
    // Has to start empty: the dialog shows whatever text it finds in this buffer as the proposed
    // file name.
    wChar chosen[512] = {};
    OPENFILENAMEW dialog = {};
    dialog.lStructSize = sizeof(dialog);
    dialog.hwndOwner = nullptr;
    dialog.lpstrFilter = filter;
    dialog.nFilterIndex = 1;
    dialog.lpstrFile = chosen;
    dialog.nMaxFile = 512;
    dialog.lpstrInitialDir = initialFolder;
    dialog.lpstrTitle = title;
    dialog.lpstrDefExt = defaultExtension;
    dialog.Flags = OFN_OVERWRITEPROMPT | (save ? OFN_NOREADONLYRETURN : 0);
    const BOOL picked = RunFileDialog(&dialog, save);
    // The dialog may have moved the working folder.
    if (picked && baseFolder && baseFolder[0]) {
        SetCurrentDirectoryW(baseFolder);
    }
    if (!picked) {
        return 0;
    }
    // Keeps the string length functions inside the buffer even if an answer function filled it to
    // the last character.
    chosen[511] = 0;
    return CopyPathBelowFolder(chosen, baseFolder, relativePath, relativeSize) ? 1 : 0;
}

int32_t ChooseFile(const wChar* title, const wChar* filter, const wChar* initialFolder,
                   wChar* relativePath, const wChar* baseFolder, int relativeSize)
{
    // The dialog appends dds when the user types a name without an extension.
    return RunFileDialog(false, title, filter, L"dds", initialFolder, relativePath, baseFolder, relativeSize);
}

int32_t ChooseSaveFile(const wChar* title, const wChar* filter, const wChar* defaultExtension, const wChar* initialFolder,
                       wChar* relativePath, const wChar* baseFolder, int relativeSize)
{
    return RunFileDialog(true, title, filter, defaultExtension, initialFolder, relativePath, baseFolder, relativeSize);
}

// The common settings of the asset dialogs: a 512-character buffer, filter index 1, the
// overwrite prompt only, no owner window.
static int32_t AskForFile(OPENFILENAMEW* dialog, bool save, wChar* chosen, const wChar* baseFolder, wChar* result,
                          int resultSize)
{
    // The callers have already set filter, folder, title and default extension in the zeroed
    // record; the rest is filled in here.
    dialog->lStructSize = sizeof(*dialog);
    dialog->hwndOwner = nullptr;
    dialog->nFilterIndex = 1;
    dialog->lpstrFile = chosen;
    dialog->nMaxFile = 512;
    dialog->Flags = OFN_OVERWRITEPROMPT;
    const BOOL picked = RunFileDialog(dialog, save);
    // Done before looking at the answer, so a cancelled dialog restores the working folder as
    // well.
    if (baseFolder && baseFolder[0]) {
        SetCurrentDirectoryW(baseFolder);
    }
    if (!picked) {
        return 0;
    }
    chosen[511] = 0;
    CopyPathBelowFolder(chosen, baseFolder, result, resultSize);
    return 1;
}

int32_t OpenFileDialog(const wChar* title, const wChar* defaultExtension, const wChar* filter,
                       const wChar* initialFolder, wChar* result, const wChar* baseFolder, int resultSize)
{
    wChar chosen[512] = {};
    OPENFILENAMEW dialog = {};
    dialog.lpstrFilter = filter;
    dialog.lpstrInitialDir = initialFolder;
    dialog.lpstrTitle = title;
    dialog.lpstrDefExt = defaultExtension;
    return AskForFile(&dialog, false, chosen, baseFolder, result, resultSize);
}

// The buffer fileName is both the proposal and the result; a cancel leaves it unchanged.
int32_t SaveFileDialog(const wChar* title, const wChar* defaultExtension, const wChar* initialFolder,
                       wChar* fileName, const wChar* baseFolder, int fileNameSize)
{
    wChar filter[256] = {};
    // The %c arguments of 0 place terminators inside the text, because a filter is a list of pairs
    // of label and pattern. Title Texture and extension dds give the entries "Texture (*.dds)",
    // "*.dds", "All Files" and "*.*"; the returned length of 36 includes the terminators between
    // and after them.
    const int length = _snwprintf(filter, 255, L"%s (*.%s)%c*.%s%cAll Files%c*.*%c", title, defaultExtension, 0,
                                  defaultExtension, 0, 0, 0);
    // The upper limit keeps length + 1 inside the 256 characters.
    if (length > 0 && length < 254) {
        filter[length] = 0;                    // the list ends with two terminators
        filter[length + 1] = 0;
    }
    wChar chosen[512] = {};
    copywchar(fileName, 512, chosen);
    OPENFILENAMEW dialog = {};
    dialog.lpstrFilter = filter;
    dialog.lpstrInitialDir = initialFolder;
    dialog.lpstrTitle = title;
    dialog.lpstrDefExt = defaultExtension;
    return AskForFile(&dialog, true, chosen, baseFolder, fileName, fileNameSize);
}

// ---------------------------------------------------------------------------------
// Answers from a request file
// ---------------------------------------------------------------------------------

namespace {

// One line of the request file. A used answer is marked rather than erased, so the remaining ones
// keep their order.
struct RequestedAnswer {
    std::wstring Title;
    std::wstring Path;
    bool         Taken = false;
};

std::vector<RequestedAnswer> RequestedAnswers;

// Gives the first unused answer whose title matches exactly, case included. With two lines for one
// title, the first two such dialogs get them in turn and the third is cancelled.
BOOL AnswerFromRequest(OPENFILENAMEW* dialog)
{
    const std::wstring title = dialog->lpstrTitle ? dialog->lpstrTitle : L"";
    for (RequestedAnswer& answer : RequestedAnswers) {
        if (answer.Taken || answer.Title != title) {
            continue;
        }
        // Marked before the path is examined, so a cancel or a path that does not fit also uses up
        // its line.
        answer.Taken = true;
        LogMessage(L"File dialog <%s> answered <%s>", title.c_str(), answer.Path.c_str());
        if (answer.Path.empty()) {
            return FALSE;
        }
        std::wstring full = answer.Path;
        // A colon, as in a drive letter, is the mark of a full path. Without an engine the path is
        // passed on as written.
        if (full.find(L':') == std::wstring::npos && QEngine) {
            full = std::wstring(QEngine->WorkingDirectory) + L"\\" + full;
        }
        // The dialog's capacity counts the terminator: with 512, up to 511 characters may be
        // copied by the wcscpy below.
        if (full.size() >= dialog->nMaxFile) {
            LogMessage(L"Error! File dialog <%s>: the answer <%s> does not fit the dialog", title.c_str(), full.c_str());
            return FALSE;
        }
        wcscpy(dialog->lpstrFile, full.c_str());
        return TRUE;
    }
    // Answered as a cancel rather than as not answered, since the latter would open a system
    // dialog and wait for a user.
    LogMessage(L"File dialog <%s> answered <> (no answer left)", title.c_str());
    return FALSE;
}

}   // namespace

bool InstallFileDialogRequestAnswers()
{
    const wChar* request = L"FileDialogAnswers.request";
    // Tested first so that the usual case, no such file, passes without a log line, while a file
    // that exists but cannot be opened is reported.
    if (GetFileAttributesW(request) == INVALID_FILE_ATTRIBUTES) {
        return false;
    }
    // The ccs mode makes the runtime decode UTF-8 into wide characters while fgetws reads.
    FILE* file = _wfopen(request, L"rt, ccs=UTF-8");
    if (!file) {
        LogMessage(L"Error! <%s> cannot be read", request);
        return false;
    }
    // A second call replaces the earlier answers, used or not.
    RequestedAnswers.clear();
    wChar line[1024];
    while (fgetws(line, 1024, file)) {
        std::wstring text = line;
        while (!text.empty() && (text.back() == L'\n' || text.back() == L'\r')) {
            text.pop_back();
        }
        // The first tab separates title and path, so a title cannot contain one. Lines without a
        // tab, such as blank ones, are skipped; a tab with nothing after it gives the empty path
        // that means cancel.
        const size_t tab = text.find(L'\t');
        if (tab == std::wstring::npos) {
            continue;
        }
        RequestedAnswer answer;
        answer.Title = text.substr(0, tab);
        answer.Path = text.substr(tab + 1);
        RequestedAnswers.push_back(answer);
    }
    fclose(file);
    // Installed even when no line was usable; every dialog is then cancelled.
    SetFileDialogAnswer(AnswerFromRequest);
    LogMessage(L"File dialogs answered from <%s>: %d answers", request, (int)RequestedAnswers.size());
    return true;
}
