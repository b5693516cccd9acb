/*
 * Puts the editor's message box, file and font dialogs behind functions that a run without a user
 * can answer. Message boxes and the font dialog ask a callback held in a static pointer first and
 * open the system's dialog when it is null. The file choices hand the engine's working directory
 * to the engine's dialog functions. AnswerFileDialogFromFile fills a dialog's path buffer from a
 * one-use answer file, which it reads through ReadRequestLines, and tells its caller whether there
 * was an answer at all.
 */
#include "ShadewrightDialogs.h"
#include "QE_EngineGlobal.h"
#include "QE_Log.h"
#include "QE_Windows.h"

#include <windows.h>
#include <commdlg.h>
#include <cstdio>
#include <cwchar>
#include <string>
#include <vector>

static EditorMessageBoxAnswer MessageBoxAnswer = nullptr;
static EditorFontDialogAnswer FontDialogAnswer = nullptr;

void SetEditorMessageBoxAnswer(EditorMessageBoxAnswer answer)
{
    MessageBoxAnswer = answer;
}

// Logged before the answer is sought, so the line is there even while a modal box waits. Null
// texts are replaced for the log alone: a scripted answer gets the pointers as they were passed.
int EditorMessageBox(const wChar* text, const wChar* caption, unsigned type)
{
    LogMessage(L"MessageBox <%s> <%s>", caption ? caption : L"", text ? text : L"");
    if (MessageBoxAnswer) {
        return MessageBoxAnswer(text, caption, type);
    }
    return MessageBoxW(QEngine ? QEngine->WindowHandle : nullptr, text, caption, type);
}

int32_t ChooseEditorFile(const wChar* title, const wChar* filter, wChar* relativePath, int relativeSize)
{
    const wChar* base = QEngine ? QEngine->WorkingDirectory : L"";
    return ChooseFile(title, filter, base, relativePath, base, relativeSize);
}

int32_t ChooseEditorFile(const wChar* title, const wChar* filter, const wChar* defaultExtension, wChar* relativePath,
                         int relativeSize)
{
    const wChar* base = QEngine ? QEngine->WorkingDirectory : L"";
    // OpenFileDialog takes the extension before the filter, the reverse of this function's own
    // order; both are wide strings, so the compiler would not notice a swap.
    return OpenFileDialog(title, defaultExtension, filter, base, relativePath, base, relativeSize);
}

/*
================
ReadRequestLines

The request files are written by tests and tools, never by hand, so a byte that is no
UTF-8, a zero character or a line too long is damage: the file is refused whole rather
than read as another path than it holds.
================
*/
bool ReadRequestLines(const wChar* path, size_t maxCharacters, std::vector<std::wstring>* lines)
{
    // Emptied first and filled only by the swap at the end, so a refused file leaves no lines
    // behind.
    lines->clear();
    FILE* file = _wfopen(path, L"rb");
    if (!file) {
        LogMessage(L"Error! Request file <%s> cannot be opened", path);
        return false;
    }
    std::string bytes;
    char block[4096];
    size_t got = 0;
    // The size is tested before each read, so the text can pass the limit by at most one block. A
    // file of 65536 bytes fills 16 blocks, the next read gives 0 and it is accepted; one byte more
    // makes 65537 and is refused below.
    while (bytes.size() <= REQUEST_FILE_BYTES_MAX && (got = fread(block, 1, sizeof(block), file)) > 0) {
        bytes.append(block, got);
    }
    // fread gives 0 at the end and on an error alike; ferror tells them apart and has to be asked
    // before the file is closed.
    const bool failed = ferror(file) != 0;
    fclose(file);
    if (failed || bytes.size() > REQUEST_FILE_BYTES_MAX) {
        LogMessage(L"Error! Request file <%s> cannot be read or holds more than %d bytes", path, (int)REQUEST_FILE_BYTES_MAX);
        return false;
    }
    const size_t start = bytes.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;   // a UTF-8 mark
    std::wstring text;
    // MultiByteToWideChar fails on a length of zero, so an empty file skips the conversion and
    // succeeds with no lines.
    if (bytes.size() > start) {
        // The first call only measures. MB_ERR_INVALID_CHARS makes a malformed sequence fail
        // instead of turning into a replacement character.
        const int units = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, bytes.data() + start,
                                              (int)(bytes.size() - start), nullptr, 0);
        if (units <= 0) {
            LogMessage(L"Error! Request file <%s> is no UTF-8 text", path);
            return false;
        }
        text.resize((size_t)units);
        MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, bytes.data() + start, (int)(bytes.size() - start), &text[0],
                            units);
    }
    // A zero is valid UTF-8 and passes the conversion, but code that reads the line through
    // c_str() would stop at it.
    if (text.find(L'\0') != std::wstring::npos) {
        LogMessage(L"Error! Request file <%s> holds a zero character", path);
        return false;
    }
    std::vector<std::wstring> read;
    // A line end closes a line and opens none: "a\r\nb\n" gives "a" and "b", while a blank line in
    // between is kept as an empty entry.
    for (size_t at = 0; at < text.size();) {
        size_t end = text.find(L'\n', at);
        std::wstring line = text.substr(at, end == std::wstring::npos ? std::wstring::npos : end - at);
        if (!line.empty() && line.back() == L'\r') {
            line.pop_back();
        }
        // Measured without the CR and leaving room for a terminating zero: with a maximum of 512,
        // 511 characters pass and 512 are refused.
        if (line.size() >= maxCharacters) {
            LogMessage(L"Error! Request file <%s>: line %d has %d characters, more than %d", path, (int)read.size() + 1,
                       (int)line.size(), (int)maxCharacters - 1);
            return false;
        }
        read.push_back(line);
        at = end == std::wstring::npos ? text.size() : end + 1;
    }
    lines->swap(read);
    return true;
}

/*
================
AnswerFileDialogFromFile

A modal dialog would stop a run on a virtual screen; the answer file lets a test drive
every command that asks for a file through the same dialog settings a user meets. An
answer file that cannot be read, or a path that does not fit the dialog's buffer, is an
"Error!" and a cancel that leaves the buffer as it was.
================
*/
BOOL AnswerFileDialogFromFile(OPENFILENAMEW* dialog)
{
    // No file is a third result beside TRUE and FALSE: the caller then opens its own dialog.
    if (GetFileAttributesW(FILE_DIALOG_ANSWER_FILE) == INVALID_FILE_ATTRIBUTES) {
        return FILE_DIALOG_NOT_ANSWERED;
    }
    std::vector<std::wstring> lines;
    const bool read = ReadRequestLines(FILE_DIALOG_ANSWER_FILE, FILE_DIALOG_ANSWER_CHARACTERS, &lines);
    // Deleted whether it was accepted or refused, so that it does not answer the next dialog too.
    DeleteFileW(FILE_DIALOG_ANSWER_FILE);
    const wChar* title = dialog->lpstrTitle ? dialog->lpstrTitle : L"";
    if (!read) {
        LogMessage(L"Error! FileDialog <%s>: the answer file was refused", title);
        return FALSE;
    }
    const std::wstring line = lines.empty() ? std::wstring() : lines[0];
    if (line.empty() || _wcsicmp(line.c_str(), L"cancel") == 0) {
        LogMessage(L"FileDialog <%s> answered: cancel", title);
        return FALSE;
    }
    // Resolved in a scratch buffer of the dialog's size, so a refusal leaves lpstrFile untouched.
    // At least one element keeps the buffer valid for a capacity of 0, where any path is then
    // refused.
    std::vector<wChar> full(dialog->nMaxFile ? dialog->nMaxFile : 1);
    const DWORD length = GetFullPathNameW(line.c_str(), (DWORD)full.size(), full.data(), nullptr);
    // On success the length excludes the zero; when the buffer is too small it is the size needed,
    // zero included. With 260 characters, a path of 259 returns 259 and fits, one of 260 returns
    // 261 and is refused.
    if (length == 0 || length >= full.size()) {
        LogMessage(L"Error! FileDialog <%s> answer <%s> is no path of fewer than %u characters", title, line.c_str(),
                   (unsigned)full.size());
        return FALSE;
    }
    wmemcpy(dialog->lpstrFile, full.data(), (size_t)length + 1);
    LogMessage(L"FileDialog <%s> answered <%s>", title, dialog->lpstrFile);
    return TRUE;
}

int32_t ChooseEditorSaveFile(const wChar* title, const wChar* filter, const wChar* defaultExtension, wChar* relativePath,
                             int relativeSize)
{
    const wChar* base = QEngine ? QEngine->WorkingDirectory : L"";
    return ChooseSaveFile(title, filter, defaultExtension, base, relativePath, base, relativeSize);
}

void SetEditorFontDialogAnswer(EditorFontDialogAnswer answer)
{
    FontDialogAnswer = answer;
}

bool ChooseEditorFont(void* ownerWindow, EditorFontChoice* choice)
{
    *choice = EditorFontChoice{};
    if (FontDialogAnswer) {
        const bool chosen = FontDialogAnswer(choice);
        // A callback may fill all 32 characters; the last is forced to zero so the face stays a
        // terminated string.
        choice->FaceName[31] = 0;
        return chosen;
    }
    LOGFONTW font = {};
    // A negative height asks for a character height in pixels: 10 points at 96 dots per inch are
    // 10 x 96 / 72, about 13.
    font.lfHeight = -13;
    font.lfWeight = FW_NORMAL;
    CHOOSEFONTW dialog = {};
    dialog.lStructSize = sizeof(dialog);
    dialog.hwndOwner = ownerWindow ? (HWND)ownerWindow : GetDesktopWindow();
    dialog.lpLogFont = &font;
    dialog.iPointSize = 100;
    dialog.rgbColors = RGB(255, 255, 255);
    dialog.Flags = CF_INITTOLOGFONTSTRUCT | CF_USESTYLE | CF_EFFECTS | CF_FORCEFONTEXIST | CF_TTONLY | CF_SCREENFONTS;
    // The common dialogs are loaded when the dialog opens (their library is slow to load).
    typedef BOOL(WINAPI * ChooseFontFunction)(LPCHOOSEFONTW);
    HMODULE library = LoadLibraryW(L"comdlg32.dll");
    ChooseFontFunction chooseFont = library ? (ChooseFontFunction)(void*)GetProcAddress(library, "ChooseFontW") : nullptr;
    if (!chooseFont) {
        LogMessage(L"Error! The font dialog is not available (comdlg32.dll, ChooseFontW)");
        return false;
    }
    // Zero stands for a cancel as well as a failure; the choice then keeps the zeros set at the
    // start.
    if (!chooseFont(&dialog)) {
        return false;
    }
    wcsncpy(choice->FaceName, font.lfFaceName, 31);
    choice->FaceName[31] = 0;
    choice->PointSizeTenths = dialog.iPointSize;
    choice->Weight = font.lfWeight;
    choice->Italic = font.lfItalic;
    choice->Underline = font.lfUnderline;
    choice->StrikeOut = font.lfStrikeOut;
    return true;
}
