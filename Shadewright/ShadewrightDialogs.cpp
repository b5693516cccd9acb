#include "ShadewrightDialogs.h"
#include "QE_EngineGlobal.h"
#include "QE_Log.h"
#include "QE_Windows.h"

#include <windows.h>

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

int32_t ChooseEditorSaveFile(const wChar* title, const wChar* filter, const wChar* defaultExtension, wChar* relativePath,
                             int relativeSize)
{
    const wChar* base = QEngine ? QEngine->WorkingDirectory : L"";
    return ChooseSaveFile(title, filter, defaultExtension, base, relativePath, base, relativeSize);
}
