#include "ShadewrightDialogs.h"
#include "QE_EngineGlobal.h"
#include "QE_Log.h"
#include "QE_Windows.h"

#include <windows.h>
#include <cstdio>

static EditorMessageBoxAnswer MessageBoxAnswer = nullptr;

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
