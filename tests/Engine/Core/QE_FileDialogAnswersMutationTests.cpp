// The file dialogs' request file in the mutation harness, as the game and the editor read it
// at start-up from their working folder: lines of a dialog title, a tab and the path that
// answers it. Every input is read (a line without a tab is left out); what it installs must
// then answer each dialog with a cancel or with a path ended inside the caller's buffer.
#include "QE_Windows.h"
#include "EngineRootEnvironment.h"
#include "FileTestEnvironment.h"
#include "MutationHarness.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <cwchar>
#include <string>

namespace {

const auto* const Root = AddFileTestEnvironment(new EngineRootEnvironment);

const wChar* const Titles[] = { L"Open Reflect Cube Map", L"Open Aditional Cube Map", L"Load Ambient" };

::testing::AssertionResult AnswersAreWhole(const std::string&)
{
    const wChar filter[] = L"dds\0*.dds\0";
    wChar       folder[MAX_PATH] = {};
    GetCurrentDirectoryW(MAX_PATH, folder);
    for (int round = 0; round < 3; round++) {
        for (const wChar* title : Titles) {
            wChar relative[MAX_PATH];
            wmemset(relative, L'#', MAX_PATH);
            relative[MAX_PATH - 1] = 0;
            const int32_t picked = ChooseFile(title, filter, folder, relative, folder, MAX_PATH);
            SetCurrentDirectoryW(folder);
            if (picked != 0 && picked != 1) {
                return ::testing::AssertionFailure() << "the dialog gave " << picked;
            }
            if (picked == 1 && wcsnlen(relative, MAX_PATH) >= MAX_PATH) {
                return ::testing::AssertionFailure() << "an answer fills the whole buffer";
            }
        }
    }
    return ::testing::AssertionSuccess();
}

}   // namespace

TEST(FileDialogAnswersMutations, RequestFiles)
{
    RunMutationReader({ "file dialog answers (FileDialogAnswers.request)",
                        [] {
                            return std::string("Open Reflect Cube Map\tData\\Textures\\Cubemaps\\SkyDusk.dds\r\n"
                                               "Open Reflect Cube Map\t\r\n"
                                               "Open Aditional Cube Map\tData\\Textures\\Cubemaps\\SkyDawn.dds\n"
                                               "Load Ambient\tData\\Ambients\\Town.amb\n");
                        },
                        [] { SetFileDialogAnswer(nullptr); },
                        [](const std::string& b) {
                            return WriteFileBytes(L"FileDialogAnswers.request", b) && InstallFileDialogRequestAnswers();
                        },
                        nullptr, nullptr, AnswersAreWhole,
                        [] {
                            SetFileDialogAnswer(nullptr);
                            DeleteFileW(L"FileDialogAnswers.request");
                        } });
}
