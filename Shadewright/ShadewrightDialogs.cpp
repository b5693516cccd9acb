#include "ShadewrightDialogs.h"
#include "QE_EngineGlobal.h"
#include "QE_Log.h"
#include "QE_Windows.h"

#include <windows.h>
#include <commdlg.h>
#include <cwchar>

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
