#pragma once
#include "QE_Windows.h"   // InstallFileDialogRequestAnswers
// The editor's one dialog service. Every file choice and message box of the editor goes
// through it, so that a run without a user (tests, a virtual screen where a system dialog
// would block) answers them from a script: the file dialog through the engine's
// SetFileDialogAnswer, message boxes through SetEditorMessageBoxAnswer.

#include "QE_Types.h"

#include <windows.h>
#include <commdlg.h>

#include <cstdint>
#include <string>
#include <vector>

typedef int (*EditorMessageBoxAnswer)(const wChar* text, const wChar* caption, unsigned type);
void    SetEditorMessageBoxAnswer(EditorMessageBoxAnswer answer);   // null: the system's box
// The system message box's answer (IDOK, IDYES, ...), or the scripted one.
int     EditorMessageBox(const wChar* text, const wChar* caption, unsigned type);
// An open-file choice below the working folder; 1 chosen (path in relativePath), 0 cancelled.
int32_t ChooseEditorFile(const wChar* title, const wChar* filter, wChar* relativePath, int relativeSize);
// The same with the default extension that a name typed without its ending gets.
int32_t ChooseEditorFile(const wChar* title, const wChar* filter, const wChar* defaultExtension, wChar* relativePath,
                         int relativeSize);

// The answer file of runs without a user: when "FileDialog.answer" stands in the working
// folder as a file dialog opens, its first line answers that dialog (a path, made full
// from the working folder, or "cancel") and the file is deleted; without it the system's
// dialog opens. Installed by the editor's entry.
const wChar* const FILE_DIALOG_ANSWER_FILE = L"FileDialog.answer";
BOOL AnswerFileDialogFromFile(OPENFILENAMEW* dialog);
const size_t FILE_DIALOG_ANSWER_CHARACTERS = 512;   // an answer line is shorter
// The lines of a request file of runs without a user (the file dialog's answer, the drop
// request): UTF-8 text, a mark at its start passed over, LF or CR LF line ends, each line
// shorter than maxCharacters, at most REQUEST_FILE_BYTES_MAX bytes. False, with an "Error!"
// line, when it cannot be read, is no UTF-8 text, holds a zero character or a longer line.
const size_t REQUEST_FILE_BYTES_MAX = 64 * 1024;
bool ReadRequestLines(const wChar* path, size_t maxCharacters, std::vector<std::wstring>* lines);
// A save-file choice below the working folder (overwrite prompt, default extension).
int32_t ChooseEditorSaveFile(const wChar* title, const wChar* filter, const wChar* defaultExtension, wChar* relativePath,
                             int relativeSize);
// The system font dialog (TrueType faces that exist, with style and effects, 10 points and
// white preset); true when the user chose a font, whose face (at most 31 characters), size
// in tenths of a point, weight and style flags are filled in. A scripted answer replaces it.
struct EditorFontChoice {
    wChar   FaceName[32];
    int32_t PointSizeTenths, Weight, Italic, Underline, StrikeOut;
};
typedef bool (*EditorFontDialogAnswer)(EditorFontChoice* choice);
void SetEditorFontDialogAnswer(EditorFontDialogAnswer answer);   // null: the system's dialog
bool ChooseEditorFont(void* ownerWindow, EditorFontChoice* choice);
