// The localisation kit and the project packer in the running editor, through its real
// window: the toolbar opens the kit, its BTN_PARSELOC turns a tab-separated list into a
// misc.txt (the file dialogs answered from the editor's request file) that the engine's
// text tables read back; the toolbar opens the packer's form at its layout, and BTN_PACK
// closes it.
#include "PlayThrough.h"
#include "QE_TextList.h"
#include "TestFiles.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

namespace {

const DWORD StepMs = Ceiling::StepMs;
const DWORD PanelMs = Ceiling::PanelMs;

const char* const SETTINGS =
    "Resolution: 1024 768\r\nShowHelpOnStart: 0\r\nAlternativeCameraMovement: 0\r\nSHOW_SELECTION_OUTLINE: 1\r\n"
    "ModsEnabled: 0\r\n";

std::string Utf16(const std::wstring& text)
{
    std::string bytes = "\xFF\xFE";
    for (wchar_t c : text) {
        bytes.push_back((char)(c & 0xFF));
        bytes.push_back((char)(c >> 8));
    }
    return bytes;
}

const DumpedPanel* FindPanel(const GameStateDump& dump, int id)
{
    for (const DumpedPanel& panel : dump.Panels) {
        if (panel.Id == id) {
            return &panel;
        }
    }
    return nullptr;
}

}   // namespace

TEST(ShadewrightLocKitPlayThrough, AListBecomesMiscTxtAndThePackerShowsItsForm)
{
    ASSERT_TRUE(WriteFileBytes(L"ShadewrightConfiguration.cfg", SETTINGS));
    DeleteTree(L"LocKitPlay");
    MakeFolders(L"LocKitPlay");
    ASSERT_TRUE(WriteFileBytes(L"LocKitPlay\\list.tsv", Utf16(L"CAP_PLAY_OK\tOk now\r\nCAP_PLAY_DAY\tMarket day\r\n")));
    ASSERT_TRUE(WriteFileBytes(L"FileDialogAnswers.request",
                               "Load localization\tLocKitPlay\\list.tsv\nSave localization\tLocKitPlay\\misc.txt\n"));
    PlayThrough play(L"Shadewright.exe", L"Shadewright");
    ASSERT_TRUE(play.StartEditor()) << play.LastFailure();
    EXPECT_GE(play.WaitForLogLine("File dialogs answered from <FileDialogAnswers.request>: 2 answers", StepMs), 0);

    // The kit: the toolbar shows it, its list button converts the list.
    GameStateDump dump;
    ASSERT_TRUE(play.ClickControl(3, "BTN_LOCKIT")) << play.LastFailure();
    ASSERT_TRUE(play.WaitForState([](const GameStateDump& d) { return d.IsPanelVisible(22); }, PanelMs, &dump));
    EXPECT_GE(play.WaitForLogLine("ShowLocKitPropsPanel", StepMs), 0);
    EXPECT_EQ(dump.FindControl(22, "BTN_SAVE_FOR_GAME"), nullptr) << "hidden by the show";
    ASSERT_TRUE(play.ClickControl(22, "BTN_PARSELOC")) << play.LastFailure();
    EXPECT_GE(play.WaitForLogLine("File dialog <Save localization> answered <LocKitPlay\\misc.txt>", StepMs), 0);
    std::string written;
    written = WaitForFileBytes(L"LocKitPlay\\misc.txt", Ceiling::StepMs);
    EXPECT_EQ(written, Utf16(L"text:\tCAP_PLAY_OK\r\n{\r\n\tOk now\r\n}\r\ntext:\tCAP_PLAY_DAY\r\n{\r\n\tMarket day\r\n}\r\n"))
        << "UTF-16LE with its mark, CR LF line ends";
    {
        EnsureEngineRoot();
        CTextList read;
        ASSERT_TRUE(LoadTextTable(&read, L"LocKitPlay\\misc.txt"));
        EXPECT_STREQ(GetTextPtrByKeyname(&read, L"CAP_PLAY_OK"), L"Ok now");
        EXPECT_STREQ(GetTextPtrByKeyname(&read, L"CAP_PLAY_DAY"), L"Market day");
        ClearTextTable(&read);
    }

    // The packer: its form at its layout, 254 x 288; BTN_PACK closes it.
    ASSERT_TRUE(play.ClickControl(3, "BTN_PROJECT_PACKER")) << play.LastFailure();
    ASSERT_TRUE(play.WaitForState([](const GameStateDump& d) { return d.IsPanelVisible(57); }, PanelMs, &dump));
    const DumpedPanel* packer = FindPanel(dump, 57);
    ASSERT_NE(packer, nullptr);
    const DumpedControl* pack = dump.FindControl(57, "BTN_PACK");
    const DumpedControl* path = dump.FindControl(57, "EDB_PATH");
    const DumpedControl* platform = dump.FindControl(57, "RBT_PLATFORM4");
    ASSERT_NE(pack, nullptr);
    ASSERT_NE(path, nullptr);
    ASSERT_NE(platform, nullptr);
    const float scale = packer->Width / 254.0f;   // the dump's pointer space against the panel's own units
    EXPECT_NEAR(packer->Height / scale, 288.0f, 1.0f);
    EXPECT_NEAR((pack->X - packer->X) / scale, 70.0f, 1.0f);
    EXPECT_NEAR((pack->Y - packer->Y) / scale, 254.0f, 1.0f);
    EXPECT_NEAR((path->Y - packer->Y) / scale, 220.0f, 1.0f);
    EXPECT_NEAR((platform->Y - packer->Y) / scale, 176.0f, 1.0f);
    ASSERT_TRUE(play.ClickControl(57, "BTN_PACK")) << play.LastFailure();
    EXPECT_TRUE(play.WaitForState([](const GameStateDump& d) { return !d.IsPanelVisible(57); }, PanelMs, &dump));

    PostMessageW(play.Window(), WM_CLOSE, 0, 0);
    EXPECT_EQ(play.WaitExit(Ceiling::PlayMs), 0);
    for (const std::string& line : UnexplainedErrorLines(play.Log(), {})) {
        ADD_FAILURE() << "unexplained: " << line;
    }
    DeleteFileW(L"FileDialogAnswers.request");
}
