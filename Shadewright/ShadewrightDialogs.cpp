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
    return OpenFileDialog(title, defaultExtension, filter, base, relativePath, base, relativeSize);
}

/*
================
AnswerFileDialogFromFile

A modal dialog would stop a run on a virtual screen; the answer file lets a test drive
every command that asks for a file through the same dialog settings a user meets.
================
*/
BOOL AnswerFileDialogFromFile(OPENFILENAMEW* dialog)
{
    if (GetFileAttributesW(FILE_DIALOG_ANSWER_FILE) == INVALID_FILE_ATTRIBUTES) {
        return FILE_DIALOG_NOT_ANSWERED;
    }
    FILE* file = _wfopen(FILE_DIALOG_ANSWER_FILE, L"rt, ccs=UTF-8");
    wChar line[512] = {};
    if (file) {
        if (!fgetws(line, 512, file)) {
            line[0] = 0;
        }
        fclose(file);
    }
    DeleteFileW(FILE_DIALOG_ANSWER_FILE);
    size_t length = wcslen(line);
    while (length > 0 && (line[length - 1] == L'\n' || line[length - 1] == L'\r')) {
        line[--length] = 0;
    }
    const wChar* title = dialog->lpstrTitle ? dialog->lpstrTitle : L"";
    if (length == 0 || _wcsicmp(line, L"cancel") == 0) {
        LogMessage(L"FileDialog <%s> answered: cancel", title);
        return FALSE;
    }
    if (!GetFullPathNameW(line, dialog->nMaxFile, dialog->lpstrFile, nullptr)) {
        LogMessage(L"Error! FileDialog <%s> answer <%s> is no path", title, line);
        return FALSE;
    }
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
        choice->FaceName[31] = 0;
        return chosen;
    }
    LOGFONTW font = {};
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
