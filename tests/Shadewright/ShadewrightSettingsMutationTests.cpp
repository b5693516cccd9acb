// The mutation harness's rows of the editor's settings file: its reader, and its camera
// line's rewrite read back by that reader. Readers: LoadShadewrightConfigurationFrom,
// SaveCameraMovementSetting.
#include "MutationHarness.h"
#include "ShadewrightFunction.h"
#include "QE_EngineGlobal.h"
#include "QE_String.h"
#include "TestFiles.h"

#include <gtest/gtest.h>
#include <cstdio>
#include <cwchar>

namespace {

const char* const SEED =
    "ShowHelpOnStart: 1\r\nTutorialLink: https://example.org/help\r\nAlternativeCameraMovement: 0\r\n"
    "FBXIMPORT_RotVert_X90: 1\r\nFBXIMPORT_FlipNor_X: 0\r\nFBXIMPORT_FlipNor_Y: 1\r\nFBXIMPORT_FlipNor_Z: 0\r\n"
    "FBXIMPORT_MirrorPositiveTan: 1\r\nFBXIMPORT_FlipTan_X: 1\r\nFBXIMPORT_FlipTan_Y: 1\r\nFBXIMPORT_FlipTan_Z: 1\r\n"
    "FBXIMPORT_FlipVert_X: 0\r\nFBXIMPORT_FlipVert_Y: 0\r\nFBXIMPORT_FlipVert_Z: 0\r\nSHOW_SELECTION_OUTLINE: 1\r\n"
    "ModsEnabled: 0\r\nRootFolder: Data\r\nResolution: 1280 720\r\n";

EditorSettings Read;

::testing::AssertionResult Sound(const EditorSettings& s)
{
    const uint8_t flags[] = { s.HelpOnStart, s.AlternativeCameraMovement, s.ShowSelectionOutline, s.ModsEnabled,
                              s.FbxImport.rotateVerticesX90, s.FbxImport.flipNormalX, s.FbxImport.flipNormalY,
                              s.FbxImport.flipNormalZ, s.FbxImport.mirrorPositiveTangent, s.FbxImport.flipTangentX,
                              s.FbxImport.flipTangentY, s.FbxImport.flipTangentZ, s.FbxImport.flipVertexX,
                              s.FbxImport.flipVertexY, s.FbxImport.flipVertexZ };
    for (uint8_t flag : flags) {
        if (flag > 1) {
            return ::testing::AssertionFailure() << "a flag of " << (int)flag;
        }
    }
    if (wcsnlen(s.TutorialLink, EDITOR_PATH_CAPACITY) >= (size_t)EDITOR_PATH_CAPACITY || !s.TutorialLink[0]) {
        return ::testing::AssertionFailure() << "the tutorial link is not a terminated, non-empty text";
    }
    if (QEngine->ScreenWidth <= 0 || QEngine->ScreenHeight <= 0) {
        return ::testing::AssertionFailure() << "a window size of " << QEngine->ScreenWidth << " x " << QEngine->ScreenHeight;
    }
    return ::testing::AssertionSuccess();
}

TEST(ShadewrightSettingsMutation, TheReaderTakesEveryFileAsSettings)
{
    EnsureEngineRoot();
    ScratchFolder folder(L"ShadewrightSettingsMutation");
    MutationReader reader;
    reader.Name = "ShadewrightConfiguration.cfg";
    reader.Seed = [] { return std::string(SEED); };
    reader.Reset = [] {
        Read = EditorSettings();
        QEngine->ScreenWidth = 1024;
        QEngine->ScreenHeight = 768;
    };
    reader.Read = [](const std::string& bytes) {
        WriteFileBytes(L"Mutated.cfg", bytes);
        LoadShadewrightConfigurationFrom(&Read, L"Mutated.cfg");
        return true;                           // the file has no form to refuse: unknown tokens are skipped
    };
    reader.Valid = [](const std::string&) { return Sound(Read); };
    RunMutationReader(reader);
}

TEST(ShadewrightSettingsMutation, TheCameraLineRewriteIsReadBackAsWritten)
{
    EnsureEngineRoot();
    ScratchFolder folder(L"ShadewrightCameraMutation");
    MutationReader writer;
    writer.Name = "SaveCameraMovementSetting";
    writer.Seed = [] { return std::string(SEED); };
    writer.Reset = [] { Read = EditorSettings(); };
    writer.Read = [](const std::string& bytes) {
        WriteFileBytes(L"Mutated.cfg", bytes);
        EditorSettings settings;
        copywchar(L"Mutated.cfg", EDITOR_PATH_CAPACITY, settings.ConfigurationPath);
        SaveCameraMovementSetting(&settings, 1);
        LoadShadewrightConfigurationFrom(&Read, L"Mutated.cfg");
        return true;
    };
    writer.Valid = [](const std::string&) {
        if (Read.AlternativeCameraMovement != 1) {
            std::string shown;
            for (char c : ReadFileBytes(L"Mutated.cfg")) {
                char hex[8];
                snprintf(hex, sizeof(hex), "\\x%02x", (unsigned char)c);
                shown += (c >= 32 && c < 127) ? std::string(1, c) : std::string(hex);
            }
            return ::testing::AssertionFailure() << "the saved camera scheme reads back as "
                                                 << (int)Read.AlternativeCameraMovement << " from " << shown;
        }
        return Sound(Read);
    };
    RunMutationReader(writer);
}

}   // namespace
