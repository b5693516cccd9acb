#pragma once
// Small helpers over the Windows interfaces used in several places: the microsecond
// clock, the screen size, thread names for the debugger, the single-instance test,
// pumping one window message, file and folder tests, file times and the open-file dialog.

#include "QE_Types.h"

#include <windows.h>
#include <commdlg.h>
#include <cstdint>

class QE_EngineGlobalClass;
struct qeFloat2;

int64_t  GetTimeMicroseconds();                 // since program start; never decreases
int64_t  GetPerformanceSeconds();               // whole seconds since the counter's origin
int32_t  GetDesktopSize(int32_t* width, int32_t* height);   // returns the height
void     ReadDesktopResolution(QE_EngineGlobalClass* root); // into DesktopWidth and DesktopHeight
// Into WindowsMajorVersion and WindowsMinorVersion: what GetVersionExW reports (Windows
// reports itself as the version the program's manifest names); unchanged when it fails.
void     ReadWindowsVersion(QE_EngineGlobalClass* root);
void     SetThreadName(uint32_t threadId, const char* name);  // for the debugger; harmless without one

// Running copies of the program with the given file name, compared without regard to
// case. The first entry of the snapshot is never compared (it is the system's idle entry).
int      CountProcessesNamed(const wChar* exeName);
// True when another copy of the game runs: two or more processes of that name, the
// calling program being one of them.
bool     IsProcessRunning(const wChar* exeName = L"Tessary.exe");

void     PumpOneMessage();                      // main thread: one message, translated and dispatched
bool     CanOpenFile(const wChar* path);        // opens for reading in text mode
bool     CreateFolderIfMissing(const wChar* path);   // false when the folder exists; else CreateDirectoryW (one level)
void     GetClientOriginXY(float* x, float* y); // screen position of the game window's client origin
uint32_t SystemTimeToMinutes(const SYSTEMTIME& time);   // months of 31 days: for ordering, not differences
SYSTEMTIME* GetFileWriteTime(const wChar* path, SYSTEMTIME* time);   // UTC; the current time when unreadable
void     LogIfText(const wChar* format, ...);   // LogMessage unless the format is null

template <typename V = qeFloat2> V GetClientOriginOnScreen()
{
    V origin;
    GetClientOriginXY(&origin.x, &origin.y);
    return origin;
}

// The open-file dialog. Returns 1 when a file was chosen, with its path below the base
// folder in relativePath (at most relativeSize characters), 0 when cancelled. A path
// outside the base folder is given whole; one that does not fit relativePath is refused
// (0, with an "Error!" line) rather than cut.
int32_t  ChooseFile(const wChar* title, const wChar* filter, const wChar* initialFolder,
                    wChar* relativePath, const wChar* baseFolder, int relativeSize = MAX_PATH);
// The save-file dialog with the overwrite prompt and the default extension; the same answers.
int32_t  ChooseSaveFile(const wChar* title, const wChar* filter, const wChar* defaultExtension, const wChar* initialFolder,
                        wChar* relativePath, const wChar* baseFolder, int relativeSize = MAX_PATH);

// The open and save dialogs with a default extension. Both return 1 when a file was chosen
// and 0 when cancelled; the chosen path is kept below the base folder (a path outside it
// stays whole) and the working folder is set back to the base folder. The save dialog
// starts with the name in fileName and answers into it; its filter is built from the
// title and the extension ("%s (*.%s)", then All Files).
int32_t  OpenFileDialog(const wChar* title, const wChar* defaultExtension, const wChar* filter,
                        const wChar* initialFolder, wChar* result, const wChar* baseFolder, int resultSize = MAX_PATH);
int32_t  SaveFileDialog(const wChar* title, const wChar* defaultExtension, const wChar* initialFolder,
                        wChar* fileName, const wChar* baseFolder, int fileNameSize = MAX_PATH);

// Answers the file dialogs in place of the system (tests, runs without a user): it gets
// the prepared dialog record, writes the chosen full path into its file buffer and
// returns nonzero, returns 0 for a cancel (a save dialog is told by OFN_NOREADONLYRETURN in
// its flags), or FILE_DIALOG_NOT_ANSWERED to let the system's
// dialog open. Null restores the system dialog.
typedef BOOL (*FileDialogAnswer)(OPENFILENAMEW* dialog);
const BOOL FILE_DIALOG_NOT_ANSWERED = -1;
void     SetFileDialogAnswer(FileDialogAnswer answer);
// Runs without a user (a virtual screen, where a system dialog would block): a file
// "FileDialogAnswers.request" beside the program at start-up answers every file dialog of
// the run. One line per answer, "<dialog title><TAB><path>" in UTF-8, taken in order for
// that title; a relative path is below the working folder; an empty path, or a dialog with
// no line left, is a cancel. Each answer is logged ("File dialog <title> answered <path>").
// False (and the system's dialogs) when there is no such file.
bool InstallFileDialogRequestAnswers();
