// The editor's rules as tables: the settings file's tokens and its camera line's rewrite,
// the drop classifier, the camera's orbit, zoom and fly speed, the toolbar's layouts, the
// message lines' blink and fade, the test script's id check and the game's program name.
#include "EditorMessageLine.h"
#include "PanelFrame.h"
#include "PanelMenu.h"
#include "QE_EditorUpdate.h"
#include "Shadewright.h"
#include "ShadewrightCamera.h"
#include "ShadewrightFunction.h"
#include "ShadewrightDialogs.h"
#include "QE_Windows.h"
#include "QE_CameraMath.h"
#include "QE_EngineGlobal.h"
#include "QE_FileIO.h"
#include "QE_String.h"
#include "TestFiles.h"

#include <gtest/gtest.h>
#include <shlobj.h>
#include <cmath>
#include <string>
#include <cwchar>

namespace {

// One row holds the text of a settings file and what the editor must know after reading it. The
// five flags are listed in the order in which the test compares them.
struct SettingsCase {
    const char* Name;
    const char* File;
    int         Width, Height;                 // the root's window size afterwards
    uint8_t     Help, Alternative, NormalY, Outline, Mods;
    const wchar_t* Link;                       // nullptr: the built-in help page
};

// The test starts each row at 1024 x 768, and a flag that the file does not name is expected at
// its default: 1, 0, 1, 1, 0 in the order of the fields. Keys and values are parted by blanks as
// well as by line ends, so two keys may share a line. A flag is the leading number of its value,
// and anything but 0 counts as 1: "0abc" gives 0, "-3" gives 1, and "yes" has no number and gives
// 0.
const SettingsCase SETTINGS_CASES[] = {
    { "resolution only", "Resolution: 1280 720\n", 1280, 720, 1, 0, 1, 1, 0, nullptr },
    { "help off", "ShowHelpOnStart: 0\n", 1024, 768, 0, 0, 1, 1, 0, nullptr },
    { "a key twice: the second wins", "AlternativeCameraMovement: 1\nAlternativeCameraMovement: 0\n", 1024, 768, 1, 0, 1,
      1, 0, nullptr },
    { "a word for a flag turns it off", "FBXIMPORT_FlipNor_Y: yes\n", 1024, 768, 1, 0, 0, 1, 0, nullptr },
    { "a leading number counts", "SHOW_SELECTION_OUTLINE: 0abc ModsEnabled: -3\n", 1024, 768, 1, 0, 1, 0, 1, nullptr },
    { "the root folder changes nothing", "RootFolder: D:\\Elsewhere\n", 1024, 768, 1, 0, 1, 1, 0, nullptr },
    { "unknown tokens are skipped", "Hello there ShowHelpOnStart: 0 world\n", 1024, 768, 0, 0, 1, 1, 0, nullptr },
    { "half a resolution keeps the size", "Resolution: 800\n", 1024, 768, 1, 0, 1, 1, 0, nullptr },
    { "a tutorial link", "TutorialLink: https://example.org/editor\n", 1024, 768, 1, 0, 1, 1, 0,
      L"https://example.org/editor" },
};

class ShadewrightSettings : public ::testing::TestWithParam<SettingsCase> {};

TEST_P(ShadewrightSettings, ReadsTheTokens)
{
    const SettingsCase& c = GetParam();
    EnsureEngineRoot();
    ScratchFolder folder(L"ShadewrightSettings");
    // The window size lives in the engine root, which outlasts a single row. Without this reset
    // the 1280 x 720 of one row could show up in a later one that expects the size to be kept.
    QEngine->ScreenWidth = 1024;
    QEngine->ScreenHeight = 768;
    ASSERT_TRUE(WriteFileBytes(L"Settings.cfg", c.File));
    EditorSettings settings;
    LoadShadewrightConfigurationFrom(&settings, L"Settings.cfg");
    EXPECT_EQ(QEngine->ScreenWidth, c.Width) << c.Name;
    EXPECT_EQ(QEngine->ScreenHeight, c.Height) << c.Name;
    EXPECT_EQ(settings.HelpOnStart, c.Help) << c.Name;
    EXPECT_EQ(settings.AlternativeCameraMovement, c.Alternative) << c.Name;
    EXPECT_EQ(settings.FbxImport.flipNormalY, c.NormalY) << c.Name;
    EXPECT_EQ(settings.ShowSelectionOutline, c.Outline) << c.Name;
    EXPECT_EQ(settings.ModsEnabled, c.Mods) << c.Name;
    // A file that was read but names no link gives the built-in help page. A missing file gives an
    // empty link, as the next test shows.
    EXPECT_STREQ(settings.TutorialLink, c.Link ? c.Link : SHADEWRIGHT_HELP_PAGE) << c.Name;
    EXPECT_STREQ(settings.ConfigurationPath, L"Settings.cfg");
}

INSTANTIATE_TEST_SUITE_P(Tokens, ShadewrightSettings, ::testing::ValuesIn(SETTINGS_CASES));

TEST(ShadewrightSettingsFile, AMissingFileKeepsTheDefaultsAndAnEmptyLink)
{
    EnsureEngineRoot();
    ScratchFolder folder(L"ShadewrightSettingsMissing");
    EditorSettings settings;
    // The path is kept even though nothing could be read from it, while the flags stay at the
    // values of a fresh EditorSettings.
    LoadShadewrightConfigurationFrom(&settings, L"NoSuchFile.cfg");
    EXPECT_EQ(settings.HelpOnStart, 1);
    EXPECT_EQ(settings.FbxImport.mirrorPositiveTangent, 1);
    EXPECT_STREQ(settings.TutorialLink, L"");
    EXPECT_STREQ(settings.ConfigurationPath, L"NoSuchFile.cfg");
}

TEST(ShadewrightSettingsFile, ATutorialLinkTooLongForItsFieldIsRefusedWhole)
{
    EnsureEngineRoot();
    ScratchFolder folder(L"ShadewrightSettingsLink");
    // With 300 characters the link does not fit its field. The check against the help page tells
    // refusing from cutting, since a link cut short would be a row of x.
    const std::string link(300, 'x');
    ASSERT_TRUE(WriteFileBytes(L"Settings.cfg", "TutorialLink: " + link + "\nShowHelpOnStart: 0\n"));
    EditorSettings settings;
    LoadShadewrightConfigurationFrom(&settings, L"Settings.cfg");
    EXPECT_STREQ(settings.TutorialLink, SHADEWRIGHT_HELP_PAGE);
    EXPECT_EQ(settings.HelpOnStart, 0) << "the keys after the long link are read";
}

// Before and After are the exact bytes of the file, line ends included; Value is what the editor
// saves in between.
struct CameraLineCase {
    const char* Name;
    const char* Before;
    int         Value;
    const char* After;
};

// All that stands between the key and the end of its old value is replaced by one tab and the new
// digit, and the line end stays as it was: "   120\r\n" becomes "\t0\r\n". When the key is not
// there as a word of its own, a line end and a new line are added at the end of the file, with no
// line end after them. A resolution without its value at the end turns this round, and the new
// line goes to the front.
const CameraLineCase CAMERA_LINE_CASES[] = {
    { "one digit", "ShowHelpOnStart: 1\nAlternativeCameraMovement: 0\nModsEnabled: 0\n", 1,
      "ShowHelpOnStart: 1\nAlternativeCameraMovement:\t1\nModsEnabled: 0\n" },
    { "a longer value leaves nothing behind", "AlternativeCameraMovement:   120\r\nModsEnabled: 0\r\n", 0,
      "AlternativeCameraMovement:\t0\r\nModsEnabled: 0\r\n" },
    { "no key: a line is appended", "ShowHelpOnStart: 0\n", 1, "ShowHelpOnStart: 0\n\r\nAlternativeCameraMovement:\t1" },
    { "the key at the end without a value", "ModsEnabled: 1\nAlternativeCameraMovement:", 1,
      "ModsEnabled: 1\nAlternativeCameraMovement:\t1" },
    { "a key inside another word is no key", "XAlternativeCameraMovement: 5\n", 0,
      "XAlternativeCameraMovement: 5\n\r\nAlternativeCameraMovement:\t0" },
    // A resolution at the end without its value would take an appended line as its value.
    { "a resolution at the end without its value", "ModsEnabled: 1\nResolution:", 1,
      "AlternativeCameraMovement:\t1\r\nModsEnabled: 1\nResolution:" },
    { "a resolution before blanks at the end", "Resolution: \r\n", 1, "AlternativeCameraMovement:\t1\r\nResolution: \r\n" },
    // The reader parts a key from its value at a no-break space too: the later key, which wins, is rewritten.
    { "a no-break space after the key", "AlternativeCameraMovement: 1\nAlternativeCameraMovement:\xa0" "0\n", 1,
      "AlternativeCameraMovement:\t1\nAlternativeCameraMovement:\t1\n" },
};

class ShadewrightCameraLine : public ::testing::TestWithParam<CameraLineCase> {};

TEST_P(ShadewrightCameraLine, RewritesOnlyTheCameraLine)
{
    const CameraLineCase& c = GetParam();
    EnsureEngineRoot();
    ScratchFolder folder(L"ShadewrightCameraLine");
    ASSERT_TRUE(WriteFileBytes(L"Settings.cfg", c.Before));
    EditorSettings settings;
    // The load comes before the save because it stores the file's path in the settings, and the
    // save is handed no path of its own.
    LoadShadewrightConfigurationFrom(&settings, L"Settings.cfg");
    SaveCameraMovementSetting(&settings, c.Value);
    // The whole file is compared, so a changed line end or a byte lost from a neighbouring line
    // fails the row as well.
    EXPECT_EQ(ReadFileBytes(L"Settings.cfg"), c.After) << c.Name;
    // Read back by the editor's own reader.
    EditorSettings again;
    LoadShadewrightConfigurationFrom(&again, L"Settings.cfg");
    EXPECT_EQ(again.AlternativeCameraMovement, c.Value ? 1 : 0) << c.Name;
}

INSTANTIATE_TEST_SUITE_P(Rewrites, ShadewrightCameraLine, ::testing::ValuesIn(CAMERA_LINE_CASES));

// The camera line's rewrite as the test run sees it: a value of several digits, or one set
// apart by more than one blank, is replaced whole, never overwritten one digit in place.
TEST(ShadewrightSettingsFile, ACameraValueOfSeveralDigitsIsReplacedWhole)
{
    EnsureEngineRoot();
    ScratchFolder folder(L"ShadewrightCameraValue");
    // Overwriting one digit in place would turn 120 into 020, which is not the 0 that was saved.
    // In the last row the minus sign belongs to the old value and has to go with it.
    struct Case {
        const char* Before;
        int         Value;
        const char* After;
    } cases[] = {
        { "AlternativeCameraMovement: 120\nModsEnabled: 0\n", 0, "AlternativeCameraMovement:\t0\nModsEnabled: 0\n" },
        { "AlternativeCameraMovement:    7\r\n", 1, "AlternativeCameraMovement:\t1\r\n" },
        { "ShowHelpOnStart: 1\nAlternativeCameraMovement: -10\n", 1, "ShowHelpOnStart: 1\nAlternativeCameraMovement:\t1\n" },
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(WriteFileBytes(L"Settings.cfg", c.Before));
        EditorSettings settings;
        LoadShadewrightConfigurationFrom(&settings, L"Settings.cfg");
        SaveCameraMovementSetting(&settings, c.Value);
        EXPECT_EQ(ReadFileBytes(L"Settings.cfg"), c.After) << c.Before;
        EditorSettings again;
        LoadShadewrightConfigurationFrom(&again, L"Settings.cfg");
        EXPECT_EQ(again.AlternativeCameraMovement, c.Value) << c.Before;
    }
}

TEST(ShadewrightSettingsFile, SavingTwiceFindsTheAppendedLineAndAMissingFileStaysMissing)
{
    EnsureEngineRoot();
    ScratchFolder folder(L"ShadewrightCameraTwice");
    ASSERT_TRUE(WriteFileBytes(L"Settings.cfg", "ModsEnabled: 0\n"));
    EditorSettings settings;
    LoadShadewrightConfigurationFrom(&settings, L"Settings.cfg");
    SaveCameraMovementSetting(&settings, 1);
    // The second save has to find the line that the first one appended and change its 1 to 0.
    // Appending again would leave the key in the file twice.
    SaveCameraMovementSetting(&settings, 0);
    EXPECT_EQ(ReadFileBytes(L"Settings.cfg"), "ModsEnabled: 0\n\r\nAlternativeCameraMovement:\t0");
    DeleteFileW(L"Settings.cfg");
    // The settings still hold the path of the deleted file. Saving must not create it anew with
    // nothing but the camera line in it.
    SaveCameraMovementSetting(&settings, 1);
    EXPECT_EQ(GetFileAttributesW(L"Settings.cfg"), INVALID_FILE_ATTRIBUTES);
}

// A write that fails half-way (a full disk) leaves the settings as they were, with no
// twin file beside them, and says so in the log.
TEST(ShadewrightSettingsFile, AFailedWriteKeepsTheOldFile)
{
    EnsureEngineRoot();
    ScratchFolder folder(L"ShadewrightCameraFault");
    const std::string before = "ShowHelpOnStart: 1\r\nAlternativeCameraMovement: 0\r\nModsEnabled: 0\r\n";
    ASSERT_TRUE(WriteFileBytes(L"Settings.cfg", before));
    EditorSettings settings;
    LoadShadewrightConfigurationFrom(&settings, L"Settings.cfg");
    const std::string told = "configuration file could not be written";
    // The log may already hold this message from an earlier test, so the count is taken before the
    // save and must grow by exactly one.
    const size_t toldBefore = CountOccurrences(ReadLogText(), told);
    // Makes the write fail after 10 bytes, which falls inside the first line of this file. The
    // switch is global and -1 turns it off, so it is reset directly after the save; otherwise the
    // second save below would fail too.
    FileWriteFaultAfterBytes = 10;
    SaveCameraMovementSetting(&settings, 1);
    FileWriteFaultAfterBytes = -1;
    EXPECT_EQ(ReadFileBytes(L"Settings.cfg"), before);
    EXPECT_EQ(GetFileAttributesW(L"Settings.cfg.new"), INVALID_FILE_ATTRIBUTES);
    EXPECT_EQ(CountOccurrences(ReadLogText(), told), toldBefore + 1);
    SaveCameraMovementSetting(&settings, 1);     // the next write goes through
    LoadShadewrightConfigurationFrom(&settings, L"Settings.cfg");
    EXPECT_EQ(settings.AlternativeCameraMovement, 1);
}

// One row is a dropped path with the parts that the classifier must find in it. Relative stays
// empty for a path that does not lie below the working folder, while Extension is filled either
// way.
struct DropCase {
    const wchar_t* Path;
    bool           Below;
    const wchar_t* Relative;
    const wchar_t* Extension;
};

// The folder is compared without regard to case, and its name must be followed by a separator, so
// EditorOther is not taken for Editor and the folder itself is not below itself. The relative path
// keeps its spelling. The extension is put in lower case and cut after eight characters, so
// "verylongextension" becomes "verylong". A name whose one dot is its first character has no
// extension.
const DropCase DROP_CASES[] = {
    { L"C:\\Work\\Editor\\Data\\Models\\Tree.OBJ", true, L"Data\\Models\\Tree.OBJ", L"obj" },
    { L"c:\\work\\editor\\Data\\Textures\\Bark_nor.dds", true, L"Data\\Textures\\Bark_nor.dds", L"dds" },
    { L"C:\\Work\\Editor\\Data\\x.verylongextension", true, L"Data\\x.verylongextension", L"verylong" },
    { L"C:\\Work\\Editor\\Data\\NoExtension", true, L"Data\\NoExtension", L"" },
    { L"C:\\Work\\Editor\\.hidden", true, L".hidden", L"" },
    { L"C:\\Work\\EditorOther\\Data\\Tree.obj", false, L"", L"obj" },
    { L"D:\\Elsewhere\\Tree.asb", false, L"", L"asb" },
    { L"C:\\Work\\Ed", false, L"", L"" },
    { L"C:\\Work\\Editor", false, L"", L"" },
};

TEST(ShadewrightDropClassifier, TakesOnlyPathsBelowTheWorkingFolder)
{
    for (const DropCase& c : DROP_CASES) {
        const DroppedFile file = ClassifyDroppedFile(c.Path, L"C:\\Work\\Editor");
        EXPECT_EQ(file.BelowWorkingFolder, c.Below) << Narrow(c.Path);
        EXPECT_EQ(file.Relative, c.Relative) << Narrow(c.Path);
        EXPECT_EQ(file.Extension, c.Extension) << Narrow(c.Path);
    }
    // A working folder given with a closing backslash must work like one without it.
    EXPECT_TRUE(ClassifyDroppedFile(L"C:\\Work\\Editor\\a.fbx", L"C:\\Work\\Editor\\").BelowWorkingFolder);
}

// A drop message on the editor's window hands each of its files, in order, to the drop
// handling: here two files from outside the working folder, each refused with its line.
TEST(ShadewrightDropClassifier, TheWindowsDropMessageHandsOnEachFile)
{
    EnsureEngineRoot();
    PrivateLogFolder log;
    wChar kept[256];
    // The log lines checked below name the working folder, so a fixed one is put in for the length
    // of the message and the real one is copied back afterwards.
    copywchar(QEngine->WorkingDirectory, 256, kept);
    copywchar(L"C:\\Work\\Editor", 256, QEngine->WorkingDirectory);
    // A drop list is a run of paths, each ended by a null, with one more null after the last. The
    // nulls are added one by one because they have to count in list.size(), which sets the number
    // of bytes copied below.
    const std::wstring list = std::wstring(L"Z:\\elsewhere\\A.dds") + L'\0' + L"Y:\\b.obj" + L'\0' + L'\0';
    HGLOBAL memory = GlobalAlloc(GHND, sizeof(DROPFILES) + list.size() * sizeof(wchar_t));
    ASSERT_NE(memory, nullptr);
    DROPFILES* header = (DROPFILES*)GlobalLock(memory);
    // pFiles is the distance in bytes from the start of the header to the first path, and fWide
    // says that the paths are wide characters. With fWide unset, the list would be read as
    // single-byte text.
    header->pFiles = sizeof(DROPFILES);
    header->fWide = TRUE;
    memcpy((char*)header + sizeof(DROPFILES), list.data(), list.size() * sizeof(wchar_t));
    GlobalUnlock(memory);
    EXPECT_EQ(Shadewright::WndProc(nullptr, WM_DROPFILES, (WPARAM)memory, 0), 0);
    copywchar(kept, 256, QEngine->WorkingDirectory);
    const std::vector<std::string> lines = log.Lines();
    const int first = FindLine(lines, "Error! Drop <Z:\\elsewhere\\A.dds> lies outside the working folder <C:\\Work\\Editor>: not taken");
    const int second = FindLine(lines, "Error! Drop <Y:\\b.obj> lies outside the working folder <C:\\Work\\Editor>: not taken");
    EXPECT_GE(first, 0) << ReadLogText();
    // FindLine gives a position in the log, so a greater one for the second file proves the order
    // and not just that both were refused.
    EXPECT_GT(second, first) << ReadLogText();
}

TEST(ShadewrightCameraMaths, OrbitPlacementFollowsTheAngles)
{
    struct Case {
        float Pitch, Yaw, Distance;
    } cases[] = { { 0.0f, 0.0f, 10.0f }, { -4.4f, -3.0f, 15.316f }, { 20.0f, 10.0f, 2.0f } };
    for (const Case& c : cases) {
        qeFloat3 position, up;
        OrbitPlacement(qeFloat3(1.0f, 2.0f, 3.0f), c.Distance, c.Pitch, c.Yaw, &position, &up);
        // The angles are kept in steps of 0.04 radians, and yaw turns the other way: pitch 20 and
        // yaw 10 give a = 0.8 and b = -0.4. With both at 0 and distance 10 the camera stands at 1,
        // 2, 13, straight along z from the target, with up pointing along y.
        const float a = c.Pitch * 0.04f, b = -c.Yaw * 0.04f;
        EXPECT_NEAR(position.x, 1.0f + c.Distance * sinf(b), 1e-4f);
        EXPECT_NEAR(position.y, 2.0f - c.Distance * cosf(b) * sinf(a), 1e-4f);
        EXPECT_NEAR(position.z, 3.0f + c.Distance * cosf(b) * cosf(a), 1e-4f);
        // The three offsets are a point on a sphere: sin²b + cos²b (sin²a + cos²a) is 1, so the
        // distance must come out unchanged for whatever angles are used.
        EXPECT_NEAR(LengthFloat3(position - qeFloat3(1.0f, 2.0f, 3.0f)), c.Distance, 1e-3f);
        EXPECT_NEAR(up.y, cosf(a), 1e-6f);
        EXPECT_NEAR(up.z, sinf(a), 1e-6f);
    }
}

TEST(ShadewrightCameraMaths, TheWheelZoomsByElevenAndNineTenths)
{
    EXPECT_FLOAT_EQ(ZoomOrbitDistance(10.0f, true, false), 9.0f);
    EXPECT_FLOAT_EQ(ZoomOrbitDistance(10.0f, false, true), 11.0f);
    // With both flags set, zooming applies both factors, so 10 becomes 9.9. The fly speed below
    // takes a single step in that case.
    EXPECT_FLOAT_EQ(ZoomOrbitDistance(10.0f, true, true), 10.0f * 1.1f * 0.9f);
    EXPECT_FLOAT_EQ(ZoomOrbitDistance(10.0f, false, false), 10.0f);
    EXPECT_FLOAT_EQ(StepFlySpeed(1.0f, true, false), 1.1f);
    EXPECT_FLOAT_EQ(StepFlySpeed(1.0f, false, true), 0.909f);
    EXPECT_FLOAT_EQ(StepFlySpeed(1.0f, true, true), 1.1f) << "wheel up wins";
    // The fly speed stays between 0.0001 and 1000. A step beyond either end, such as 1000 to 1100,
    // leaves the value at the limit.
    EXPECT_FLOAT_EQ(StepFlySpeed(0.0001f, false, true), 0.0001f);
    EXPECT_FLOAT_EQ(StepFlySpeed(1000.0f, true, false), 1000.0f);
}

TEST(ShadewrightCameraMaths, ModesMoveTheEngineCamera)
{
    EnsureEngineRoot();
    EditorCameraState& camera = GetEditorCamera();
    // GetEditorCamera gives a reference to state that is shared by the tests, so it is set back to
    // a fresh one here and again at the end.
    camera = EditorCameraState();
    camera.Target = qeFloat3(0.0f, 0.0f, 0.0f);
    camera.OrbitDistance = 10.0f;
    EditorCameraInput input;
    input.middleDown = true;
    input.dx = 5.0f;
    input.wheelUp = true;
    UpdateEditorCameraWith(input);
    EXPECT_FLOAT_EQ(camera.OrbitYaw, -1.0f);
    EXPECT_FLOAT_EQ(camera.OrbitDistance, 9.0f);
    // The target is the origin, so the length of the position is the orbit distance itself,
    // already after the wheel's step from 10 to 9.
    EXPECT_NEAR(LengthFloat3(QEngine->Camera.Position), 9.0f, 1e-3f);
    // PageUp freezes the orbit; the wheel over a list of the assembly panel does not zoom.
    input.pageUp = true;
    // wheelUp is still set in this input and in the next. If the freeze or the list did not hold
    // the wheel back, the distance would go on to 8.1.
    UpdateEditorCameraWith(input);
    EXPECT_FLOAT_EQ(camera.OrbitDistance, 9.0f);
    input.pageUp = false;
    input.cursorOverZoomList = true;
    UpdateEditorCameraWith(input);
    EXPECT_FLOAT_EQ(camera.OrbitDistance, 9.0f);
    // Top view: 'd' above the target looking down.
    camera.Mode = 1;
    // A fresh input drops the wheel, the middle button and the list flag, so the camera's height
    // shows the distance of 9 left over from the orbit.
    input = EditorCameraInput();
    UpdateEditorCameraWith(input);
    EXPECT_NEAR(QEngine->Camera.Position.y, 9.0f, 1e-4f);
    camera = EditorCameraState();
}

// The free cameras fly along the view by fly speed x 10 x dt: the alternative movement
// always (typing or not, PageUp raising it), the free camera mode not while an edit box
// takes the text or while PageUp is held; the first call (dt 0) moves nothing, the ship's
// own camera and the cutscene mode leave the camera where it is.
TEST(ShadewrightCameraMaths, TheFreeCamerasFlyByTheirRules)
{
    EnsureEngineRoot();
    EditorCameraState& camera = GetEditorCamera();
    struct Case {
        const char* What;
        int         Mode;
        bool        Alternative;
        bool        Forward, Up, PageUp, Typing, Active, Ship;
        float       Dt;
        qeFloat3    Expected;
    };
    // The expected moves follow from the formula above with the fly speed of a fresh state, which
    // is 1: one second gives 1 x 10 x 1 = 10, half a second gives 5. In the third row Up and
    // PageUp are both held, and the camera still rises by a single step of 5.
    const Case cases[] = {
        { "alternative, forward", 0, true, true, false, false, false, true, false, 1.0f, qeFloat3(0, 0, 10) },
        { "alternative, typing", 0, true, true, false, false, true, true, false, 1.0f, qeFloat3(0, 0, 10) },
        { "alternative, PageUp raises", 0, true, false, true, true, false, true, false, 0.5f, qeFloat3(0, 5, 0) },
        { "alternative, window inactive", 0, true, true, false, false, false, false, false, 1.0f, qeFloat3(0, 0, 0) },
        { "free, forward", 2, false, true, false, false, false, true, false, 1.0f, qeFloat3(0, 0, 10) },
        { "free, typing", 2, false, true, false, false, true, true, false, 1.0f, qeFloat3(0, 0, 0) },
        { "free, PageUp freezes", 2, false, true, true, true, false, true, false, 1.0f, qeFloat3(0, 0, 0) },
        { "free, first call", 2, false, true, false, false, false, true, false, 0.0f, qeFloat3(0, 0, 0) },
        { "free, the ship's camera", 2, false, true, false, false, false, true, true, 1.0f, qeFloat3(0, 0, 0) },
        { "cutscene", 3, false, true, false, false, false, true, false, 1.0f, qeFloat3(0, 0, 0) },
    };
    for (const Case& c : cases) {
        camera = EditorCameraState();
        camera.Mode = c.Mode;
        camera.AlternativeMovement = c.Alternative ? 1 : 0;
        camera.Target = qeFloat3(0.0f, 0.0f, 0.0f);
        // The camera looks along z with y up, so flying forward shows in z and rising shows in y.
        // The engine's camera is shared, and without this line each row would start where the last
        // one ended.
        SetCameraLookAt(&QEngine->Camera, qeFloat3(0, 0, 0), qeFloat3(0, 0, 100), qeFloat3(0, 1, 0));
        EditorCameraInput input;
        input.forward = c.Forward;
        input.up = c.Up;
        input.pageUp = c.PageUp;
        input.editBoxTyping = c.Typing;
        input.windowActive = c.Active;
        input.shipCameraActive = c.Ship;
        input.dt = c.Dt;
        UpdateEditorCameraWith(input);
        const qeFloat3 at = QEngine->Camera.Position;
        EXPECT_NEAR(at.x, c.Expected.x, 1e-3f) << c.What;
        EXPECT_NEAR(at.y, c.Expected.y, 1e-3f) << c.What;
        EXPECT_NEAR(at.z, c.Expected.z, 1e-3f) << c.What;
        EXPECT_NEAR(LengthFloat3(camera.Target - at), 0.0f, 1e-3f) << c.What << ": the target state is the position";
    }
    camera = EditorCameraState();
}

// Base is the x from which the test counts the right-hand part of the toolbar, and Width is the
// width of the group S3H_TOOLS2. A width of 0 stands for a layout that does not size this group.
struct LayoutCase {
    int   Type;
    float Width, Base;
};

const LayoutCase LAYOUT_CASES[] = { { 0, 147, 501 }, { 1, 275, 390 }, { 2, 115, 326 }, { 3, 115, 326 },
                                    { 4, 179, 358 }, { 5, 429, 574 }, { 6, 307, 486 }, { 8, 179, 294 },
                                    { 9, 307, 422 }, { 7, 0, 243 } };

// The result points into the vector that was passed in, so it holds only as long as that vector
// lives and is not changed. A key that is not there gives nullptr.
const ToolbarPlacement* Find(const std::vector<ToolbarPlacement>& layout, const wchar_t* key)
{
    for (const ToolbarPlacement& p : layout) {
        if (p.Key == key) {
            return &p;
        }
    }
    return nullptr;
}

TEST(ShadewrightToolbarLayout, PlacesTheGroupsOfEachLayout)
{
    for (const LayoutCase& c : LAYOUT_CASES) {
        const std::vector<ToolbarPlacement> layout = ComputeToolbarLayout(c.Type);
        const ToolbarPlacement* group = Find(layout, L"S3H_TOOLS2");
        ASSERT_NE(group, nullptr);
        EXPECT_EQ(group->Sizes, c.Width > 0) << c.Type;
        EXPECT_FLOAT_EQ(group->Width, c.Width) << c.Type;
        // For layout 0 with its base of 501 this gives 565 for the group and 576 for its first
        // button. The buttons stand 32 apart, so the help button, eleven places on, is at 576 +
        // 352 = 928, and the force-feedback button, fourteen places on, at 1024.
        EXPECT_FLOAT_EQ(Find(layout, L"S3H_TOOLS3")->X, c.Base + 64.0f) << c.Type;
        EXPECT_FLOAT_EQ(Find(layout, L"BTN_TOOLS")->X, c.Base + 75.0f) << c.Type;
        EXPECT_FLOAT_EQ(Find(layout, L"BTN_HELP")->X, c.Base + 75.0f + 32.0f * 11.0f) << c.Type;
        EXPECT_EQ(Find(layout, L"CHB_BOUNDSPHERE")->Hidden, c.Type != 0) << c.Type;
        EXPECT_TRUE(Find(layout, L"CHB_WAYPOINTS_SHOW")->Hidden) << c.Type;
        EXPECT_TRUE(Find(layout, L"BTN_SHIP")->Hidden) << c.Type;
        // The force-feedback button is shown after the explosions', or its panel cannot be opened.
        EXPECT_FALSE(Find(layout, L"BTN_FORCEFEEDBACK")->Hidden) << c.Type;
        EXPECT_FLOAT_EQ(Find(layout, L"BTN_FORCEFEEDBACK")->X, c.Base + 75.0f + 32.0f * 14.0f) << c.Type;
    }
    // The keys from here on are checked for layout 0 alone, with their positions written out.
    const std::vector<ToolbarPlacement> layout = ComputeToolbarLayout(0);
    EXPECT_FLOAT_EQ(Find(layout, L"BTN_FLARE")->X, 235.0f);
    EXPECT_FLOAT_EQ(Find(layout, L"BTN_ASSEMBLY_SAVECOMPRESS")->X, 286.0f + 96.0f);
    EXPECT_FLOAT_EQ(Find(layout, L"BTN_RUN_GAME")->X, 286.0f + 5 * 32.0f);
    EXPECT_FLOAT_EQ(Find(layout, L"CHB_HITMESH")->X, 529.0f);
    EXPECT_FLOAT_EQ(Find(layout, L"EDB_SHIP_THRUSTER_DISPLAY")->Y, 15.0f);
    EXPECT_FLOAT_EQ(Find(layout, L"BTN_ANIMATION_SYSTEM")->X, 542.0f);
    EXPECT_FLOAT_EQ(Find(layout, L"CHB_ANIMATION_INITPOSE")->X, 478.0f);
}

TEST(ShadewrightMessageLine, BlinksForFourSecondsAndFadesInTheLastTwentieth)
{
    // The blink follows (1 + cos(2 pi t)) / 2 with t in seconds: 1 at the start, 0.5 after a
    // quarter, 0 after a half. The fade falls evenly to 0 over the last twentieth: for 15 seconds
    // that is 0.75, so 14.625 is half-way and gives 0.5. A line of 2 seconds is still blinking
    // when it fades, so at 1.95 the factors multiply: 0.9755 x 0.5 = 0.4878.
    struct Case {
        float Elapsed, Display, Factor;
    } cases[] = { { 0.0f, 15.0f, 1.0f },  { 0.5f, 15.0f, 0.0f },   { 1.0f, 15.0f, 1.0f },   { 0.25f, 15.0f, 0.5f },
                  { 4.0f, 15.0f, 1.0f },  { 10.0f, 15.0f, 1.0f },  { 14.25f, 15.0f, 1.0f }, { 14.625f, 15.0f, 0.5f },
                  { 15.0f, 15.0f, 0.0f }, { 9.75f, 10.0f, 0.5f }, { 1.0f, 2.0f, 1.0f },    { 1.95f, 2.0f, 0.4878f } };   // a short line: blink times fade
    for (const Case& c : cases) {
        EXPECT_NEAR(EditorMessageFactor(c.Elapsed, c.Display), c.Factor, 1e-3f) << c.Elapsed << " of " << c.Display;
    }
}

TEST(ShadewrightMessageLine, AnUnattachedLineIgnoresEveryPrint)
{
    CEditorMessageLine line;
    // Attached is still 0, so the call must leave both the text and the flags alone.
    line.Print(L"Reload Shaders completed");
    EXPECT_EQ(line.Active, 0);
    EXPECT_STREQ(line.Text, L"");
    line.Attached = 1;                         // bound to no label: Print alone never draws
    line.Print(L"Reload Shaders %s", L"completed");
    // The blanks of the finished text become underscores, those of the format included.
    EXPECT_STREQ(line.Text, L"Reload_Shaders_completed");
    EXPECT_EQ(line.Active, 1);
    EXPECT_EQ(line.NewText, 1);
    line.Clear();
    EXPECT_STREQ(line.Text, L"");
    // Clear puts the elapsed time one second past the display time, so the line counts as run out
    // and not as one that has just begun.
    EXPECT_FLOAT_EQ(line.Elapsed, line.DisplayTime + 1.0f);
    line.ReShow();                             // an empty text is not shown again
    EXPECT_EQ(line.NewText, 0);
}

// A message longer than the line's 2814 characters is cut there; one that fits stays whole.
TEST(ShadewrightMessageLine, ALongMessageIsCutAtItsLimit)
{
    // The lengths 2814 and 2815 stand on both sides of the limit; the first is kept whole and the
    // second loses one character.
    struct Case {
        size_t Length, Kept;
    } cases[] = { { 10, 10 }, { 2814, 2814 }, { 2815, 2814 }, { 5000, 2814 } };
    for (const Case& c : cases) {
        CEditorMessageLine line;
        line.Attached = 1;
        const std::wstring text(c.Length, L'x');
        // The text goes in as an argument, so the limit is tried on the formatted result and not
        // on the length of the format.
        line.Print(L"%s", text.c_str());
        EXPECT_EQ(wcslen(line.Text), c.Kept) << c.Length;
        EXPECT_EQ(line.Active, 1) << c.Length;
    }
}

TEST(ShadewrightFrameRules, TheScriptIdMustNameASlot)
{
    EXPECT_TRUE(IsScriptIdInPool(0, 1));
    EXPECT_TRUE(IsScriptIdInPool(4, 5));
    EXPECT_FALSE(IsScriptIdInPool(5, 5)) << "an id equal to the count names no slot";
    EXPECT_FALSE(IsScriptIdInPool(-1, 5));
    EXPECT_FLOAT_EQ(ErrorButtonPulse(0.0), 2.0f);
    // The argument works out as pi. The pulse goes from 2 at 0 down to 0 there, as 1 + cos(t)
    // does.
    EXPECT_FLOAT_EQ(ErrorButtonPulse(3.1415926535 / 0.5 * 0.5), 0.0f);
    // One step towards 0 keeps 98 hundredths of the first argument.
    EXPECT_NEAR(SmoothModelTime(1.0, 0.0), 0.98, 1e-12);
    // The panel may stay when the flag is true and the number is 18; one of the two alone is not
    // enough.
    EXPECT_FALSE(RadiationZonePanelMayStay(false, 18));
    EXPECT_FALSE(RadiationZonePanelMayStay(true, 17));
    EXPECT_TRUE(RadiationZonePanelMayStay(true, 18));
}

TEST(ShadewrightFrameRules, FarRectangleAndGameProgram)
{
    qeFloat4 corners[4];
    ComputeFarRectangle(1600.0f, 900.0f, corners);
    // Half the height of a rectangle 600 away, seen under a full angle of 45 degrees: 600 x
    // tan(22.5°) is about 248.5. Half the width is that times the window's 16:9, about 441.8.
    // Corner 0 lies on the left and corner 1 at the top.
    const float a = 600.0f * tanf(3.1415927f / 8.0f);
    EXPECT_NEAR(corners[0].x, -a * 16.0f / 9.0f, 1e-3f);
    EXPECT_NEAR(corners[1].y, a, 1e-3f);
    EXPECT_FLOAT_EQ(corners[2].z, 600.0f);
    EXPECT_FLOAT_EQ(corners[3].w, 0.0f);
    // Version 6.1 is Windows 7, the one version here with a program of its own. Its neighbours 6.0
    // and 6.2 get the common one, so the minor number has to match exactly.
    EXPECT_STREQ(GameProgramForWindows(6, 1), L"Tessary_WIN7.exe");
    EXPECT_STREQ(GameProgramForWindows(6, 0), L"Tessary.exe");
    EXPECT_STREQ(GameProgramForWindows(6, 2), L"Tessary.exe");
    EXPECT_STREQ(GameProgramForWindows(10, 0), L"Tessary.exe");
}

TEST(ShadewrightFrameRules, AMissingGameIsLoggedWithItsErrorCode)
{
    EnsureEngineRoot();
    PrivateLogFolder folder;
    // The version decides which program is started, so it is fixed here for the log line to name
    // Tessary.exe. The code 2 in that line is the Windows error for a file that was not found.
    QEngine->WindowsMajorVersion = 10;
    QEngine->WindowsMinorVersion = 0;
    EXPECT_FALSE(RunGameFromEditor());
    EXPECT_TRUE(folder.HasLine("Error! CreateProcess() Tessary.exe 0x00000002")) << ReadLogText();
}

// The started game holds none of the editor's handles: an inheritable handle of the
// editor's process on a file is no handle on that file in the stub game.
TEST(ShadewrightFrameRules, TheStartedGameInheritsNoHandle)
{
    EnsureEngineRoot();
    ScratchFolder folder(L"ShadewrightRunGame");
    // The loop below takes any text in this file as the stub's answer, so a report left by an
    // earlier run must go first.
    DeleteFileW(L"StubGameStarted.txt");
    // The stub is copied under the name that the editor starts for Windows 10, so
    // RunGameFromEditor runs it in place of the game.
    ASSERT_TRUE(CopyFileW((ProgramFolder() + L"\\StubGame.exe").c_str(), L"Tessary.exe", FALSE));
    // The TRUE makes the handle inheritable. A child gets a handle when the handle allows it and
    // the process is created with inheritance on, so with the first condition met the result
    // depends on how the editor starts the game.
    SECURITY_ATTRIBUTES inherit = { sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE };
    const HANDLE probe = CreateFileW(L"InheritProbe.txt", GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherit,
                                     CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(probe, INVALID_HANDLE_VALUE);
    // An inherited handle has the same number in the child, so the number is passed on through the
    // environment, which the started process receives. The file name goes with it because the same
    // number could belong to some other handle of the stub.
    SetEnvironmentVariableW(L"STUB_GAME_PROBE_HANDLE", std::to_wstring((uintptr_t)probe).c_str());
    SetEnvironmentVariableW(L"STUB_GAME_PROBE_FILE", L"InheritProbe.txt");
    QEngine->WindowsMajorVersion = 10;
    QEngine->WindowsMinorVersion = 0;
    const bool started = RunGameFromEditor();
    std::string stub;
    // The stub writes its report in its own time after the start, so the file is polled every 100
    // ms, up to 300 times or about 30 seconds. If the game did not start, the loop is skipped.
    for (int i = 0; started && i < 300 && stub.empty(); i++) {
        Sleep(100);
        stub = ReadFileBytes(L"StubGameStarted.txt");
    }
    // The clean-up stands before the ASSERT, which leaves the test at once when it fails; the
    // variables would then stay set for later tests.
    SetEnvironmentVariableW(L"STUB_GAME_PROBE_HANDLE", nullptr);
    SetEnvironmentVariableW(L"STUB_GAME_PROBE_FILE", nullptr);
    CloseHandle(probe);
    ASSERT_TRUE(started);
    EXPECT_NE(stub.find("InheritedHandle:\t0"), std::string::npos) << stub;
}

// A start-up step that fails ends the editor with a failing exit code: here the window
// class is taken already, so the window cannot be made. The entry runs on a thread of its
// own, whose COM is not yet initialised, as the program's main thread's is not.
TEST(ShadewrightStartUp, AWindowThatCannotBeMadeEndsWithAFailingCode)
{
    EnsureEngineRoot();
    // The entry puts an engine root of its own into QEngine, so the tests' root is remembered here
    // and put back at the end.
    QE_EngineGlobalClass* const root = QEngine;
    PrivateLogFolder log;
    ASSERT_TRUE(WriteFileBytes(L"GameConfiguration.cfg", "\n"));   // no notice box about a missing one
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    WNDCLASSEXW taken = {};
    taken.cbSize = sizeof(taken);
    taken.lpfnWndProc = DefWindowProcW;
    taken.hInstance = instance;
    taken.lpszClassName = SHADEWRIGHT_WINDOW_CLASS;
    // A class name can be registered once for each module instance. Taking the editor's name here
    // under the same instance makes its own RegisterClassEx fail.
    ASSERT_NE(RegisterClassExW(&taken), 0);
    struct Run {
        HINSTANCE Instance;
        // Starts at -1, so a run that never came back can be told from one that returned 0 or an
        // error code.
        int       Code;
    } run = { instance, -1 };
    // The lambda captures nothing, as it must to be used as the plain function that CreateThread
    // takes; the instance goes in and the exit code comes out through the argument.
    const HANDLE thread = CreateThread(
        nullptr, 0,
        [](void* argument) -> DWORD {
            Run* r = (Run*)argument;
            r->Code = EditorWinMain(r->Instance, nullptr, nullptr, SW_HIDE);
            return 0;
        },
        &run, 0, nullptr);
    ASSERT_NE(thread, nullptr);
    WaitForSingleObject(thread, 60000);
    CloseHandle(thread);
    UnregisterClassW(SHADEWRIGHT_WINDOW_CLASS, instance);
    // The comparison keeps the tests' own root from being deleted when the entry did not replace
    // it.
    if (QEngine != root) {
        delete QEngine;                        // the entry's root, left behind by the failed start
        QEngine = root;
    }
    EXPECT_TRUE(log.HasLine("Error! RegisterClassEx fail!")) << ReadLogText();
    EXPECT_TRUE(log.HasLine("Error! InitWindow fail!")) << ReadLogText();
    EXPECT_NE(run.Code, 0) << "a failed start-up must not end as a success";
    EXPECT_NE(run.Code, -1) << "the entry did not return";
}

}   // namespace

namespace {

// Stands in for the file dialog: it writes a full path below the current folder into the caller's
// buffer, at most nMaxFile characters, and returns TRUE as the dialog does when a file is chosen.
BOOL AnswerWithAModel(OPENFILENAMEW* dialog)
{
    wchar_t here[MAX_PATH];
    GetCurrentDirectoryW(MAX_PATH, here);
    swprintf(dialog->lpstrFile, dialog->nMaxFile, L"%ls\\Data\\Models\\Chosen.asb", here);
    return TRUE;
}

// FALSE is what the real dialog returns when the user cancels; the caller's buffer is left alone.
BOOL Cancel(OPENFILENAMEW*)
{
    return FALSE;
}

int AnswerNo(const wChar*, const wChar*, unsigned)
{
    return IDNO;
}

TEST(ShadewrightDialogs, AScriptedRunAnswersTheFileDialogAndTheMessageBox)
{
    EnsureEngineRoot();
    // The scripted answer builds its path from the current folder, so the engine's working folder
    // must be the same one. Its part is then taken off the front, and Data\Models\Chosen.asb is
    // left.
    GetCurrentDirectoryW(256, QEngine->WorkingDirectory);
    wChar chosen[MAX_PATH] = {};
    SetFileDialogAnswer(AnswerWithAModel);
    // The filter is a list of pairs, a label and its pattern, each ended by a null. The written
    // null at the end and the literal's own together make the double null that closes the list.
    EXPECT_EQ(ChooseEditorFile(L"Load assembly", L"Assemblies\0*.asb\0", chosen, MAX_PATH), 1);
    EXPECT_STREQ(chosen, L"Data\\Models\\Chosen.asb") << "the choice is kept below the working folder";
    SetFileDialogAnswer(Cancel);
    EXPECT_EQ(ChooseEditorFile(L"Load assembly", L"Assemblies\0*.asb\0", chosen, MAX_PATH), 0);
    // An answer stays in force until it is replaced, so both are taken back to nullptr, or later
    // tests would get them too.
    SetFileDialogAnswer(nullptr);
    SetEditorMessageBoxAnswer(AnswerNo);
    EXPECT_EQ(EditorMessageBox(L"Overwrite?", L"Save", MB_YESNO), IDNO);
    SetEditorMessageBoxAnswer(nullptr);
}

}   // namespace
