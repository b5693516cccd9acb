// The editor's request files in the mutation harness, as it reads them at its frames and
// dialogs in runs without a user: the drop request (DropFiles.request: a line "x y" and
// one path a line, ReadDropFilesRequest) and the file dialog's answer (FileDialog.answer:
// its first line a path or "cancel", AnswerFileDialogFromFile). Both are UTF-8 text.
// A drop request that is read gives each of its path lines, whole, as one file; a refused
// one has its "Error!" line. An answer is read when it answers the dialog (with a path or
// a cancel): a path is the answer's first line made full, ended inside the dialog's
// buffer; a cancel comes from an empty first line or "cancel". A refused answer has its
// "Error!" line and leaves the dialog's buffer as it was. Either way the answer file goes.
#include "Shadewright.h"
#include "ShadewrightDialogs.h"
#include "LogCapture.h"
#include "MutationHarness.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <windows.h>
#include <cwchar>
#include <string>
#include <vector>

namespace {

// The input's lines as UTF-8 bytes, split at LF with a CR before it taken off.
std::vector<std::string> LinesOf(const std::string& bytes)
{
    std::vector<std::string> lines;
    size_t at = bytes.size() >= 3 && bytes.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
    while (at < bytes.size()) {
        size_t end = bytes.find('\n', at);
        std::string line = bytes.substr(at, end == std::string::npos ? std::string::npos : end - at);
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        lines.push_back(line);
        at = end == std::string::npos ? bytes.size() : end + 1;
    }
    return lines;
}

std::string Utf8(const std::wstring& text)
{
    if (text.empty()) {
        return "";
    }
    const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), (int)text.size(), nullptr, 0, nullptr, nullptr);
    std::string bytes(size > 0 ? (size_t)size : 0, '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), (int)text.size(), &bytes[0], size, nullptr, nullptr);
    return bytes;
}

std::wstring Wide(const std::string& bytes)
{
    if (bytes.empty()) {
        return L"";
    }
    const int size = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, bytes.data(), (int)bytes.size(), nullptr, 0);
    std::wstring text(size > 0 ? (size_t)size : 0, L'\0');
    MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, bytes.data(), (int)bytes.size(), &text[0], size);
    return text;
}

// --- The drop request -------------------------------------------------------------

POINT                     DropPoint;
std::vector<std::wstring> DropFiles;

std::string DropState()
{
    std::string text = std::to_string(DropPoint.x) + " " + std::to_string(DropPoint.y) + ";";
    for (const std::wstring& file : DropFiles) {
        text += Utf8(file) + ";";
    }
    return text;
}

// Every path line of the input (the lines after the first that are not empty) is one file,
// in order, whole.
::testing::AssertionResult DropGivesEachPathLine(const std::string& bytes)
{
    std::vector<std::string> lines = LinesOf(bytes);
    std::vector<std::string> paths;
    for (size_t i = 1; i < lines.size(); i++) {
        if (!lines[i].empty()) {
            paths.push_back(lines[i]);
        }
    }
    if (paths.size() != DropFiles.size()) {
        return ::testing::AssertionFailure() << DropFiles.size() << " files from " << paths.size() << " path lines";
    }
    for (size_t i = 0; i < paths.size(); i++) {
        if (Utf8(DropFiles[i]) != paths[i] || DropFiles[i].find(L'\0') != std::wstring::npos) {
            return ::testing::AssertionFailure() << "file " << i << " <" << Utf8(DropFiles[i]) << "> is not its line <"
                                                 << paths[i] << ">";
        }
    }
    return ::testing::AssertionSuccess();
}

// --- The file dialog's answer -----------------------------------------------------

wchar_t DialogBuffer[MAX_PATH];
BOOL    DialogAnswer = FALSE;

void ResetDialog()
{
    wmemset(DialogBuffer, L'#', MAX_PATH);
    DialogAnswer = FALSE;
}

std::string DialogState()
{
    return Utf8(std::wstring(DialogBuffer, MAX_PATH));
}

bool AnswerDialog(const std::string& bytes)
{
    if (!WriteFileBytes(FILE_DIALOG_ANSWER_FILE, bytes)) {
        return false;
    }
    OPENFILENAMEW dialog = {};
    dialog.lStructSize = sizeof(dialog);
    dialog.lpstrTitle = L"Load Ambient";
    dialog.lpstrFile = DialogBuffer;
    dialog.nMaxFile = MAX_PATH;
    LogCapture log;
    DialogAnswer = AnswerFileDialogFromFile(&dialog);
    return DialogAnswer == TRUE || (DialogAnswer == FALSE && log.Contains("answered: cancel"));
}

::testing::AssertionResult AnswerIsTheFirstLine(const std::string& bytes)
{
    if (GetFileAttributesW(FILE_DIALOG_ANSWER_FILE) != INVALID_FILE_ATTRIBUTES) {
        return ::testing::AssertionFailure() << "the answer file was left";
    }
    const std::vector<std::string> lines = LinesOf(bytes);
    const std::string first = lines.empty() ? "" : lines[0];
    if (DialogAnswer != TRUE) {
        return first.empty() || _stricmp(first.c_str(), "cancel") == 0
                   ? ::testing::AssertionSuccess()
                   : ::testing::AssertionFailure() << "a cancel from <" << first << ">";
    }
    if (wmemchr(DialogBuffer, 0, MAX_PATH) == nullptr) {
        return ::testing::AssertionFailure() << "the path fills the whole buffer";
    }
    wchar_t full[4 * MAX_PATH] = {};
    GetFullPathNameW(Wide(first).c_str(), 4 * MAX_PATH, full, nullptr);
    if (Wide(first).empty() || wcscmp(full, DialogBuffer) != 0) {
        return ::testing::AssertionFailure() << "the answer <" << Utf8(DialogBuffer) << "> is not the line <" << first << ">";
    }
    return ::testing::AssertionSuccess();
}

}   // namespace

TEST(EditorRequestFileMutations, DropRequests)
{
    ScratchFolder scratch(L"DropRequestMutations");
    RunMutationReader({ "drop request (DropFiles.request)",
                        [] {
                            return std::string("500 400\r\nMorvaData\\Models\\Box\\Box.mdl\r\n"
                                               "Data\\Textures\\Br\xC3\xBC" "cke.dds\r\n\r\nC:\\Elsewhere\\Scene.asb\n");
                        },
                        [] {
                            DropPoint = POINT{ -7, -7 };
                            DropFiles.assign(1, L"before");
                        },
                        [](const std::string& b) {
                            return WriteFileBytes(L"DropFiles.request", b) &&
                                   ReadDropFilesRequest(L"DropFiles.request", &DropPoint, &DropFiles);
                        },
                        DropState, nullptr, DropGivesEachPathLine, nullptr });
}

TEST(EditorRequestFileMutations, FileDialogAnswers)
{
    ScratchFolder scratch(L"FileDialogAnswerMutations");
    RunMutationReader({ "editor file dialog answer (FileDialog.answer)",
                        [] { return std::string("Data\\Ambients\\St\xC3\xA4" "dtchen.amb\r\nsecond line\r\n"); }, ResetDialog,
                        AnswerDialog, DialogState, nullptr, AnswerIsTheFirstLine, nullptr });
}
