// The editor's font generator through its real window: the toolbar's font button opens the
// panel, "Generate all" makes the fonts of the data tree's definition file from the DejaVu
// faces of the Wine prefix, and the engine's font reader reads each written font back; then
// the game starts with a fonts table that names the generated fonts only, and its main
// menu's texts are drawn with them (a picture unlike the one of the game's own fonts).
#include "PlayThrough.h"
#include "QE_GUI_Font.h"
#include "QE_Types.h"
#include "TestFiles.h"

#include <gtest/gtest.h>
#include <windows.h>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

const char* const SETTINGS =
    "Resolution: 1024 768\r\nShowHelpOnStart: 0\r\nAlternativeCameraMovement: 0\r\nSHOW_SELECTION_OUTLINE: 1\r\n"
    "ModsEnabled: 0\r\n";

const wchar_t* const FONTS[] = { L"Data\\Fonts\\DejaVuSans16", L"Data\\Fonts\\DejaVuSansBold16" };

// This folder's data tree made its own: links to the shared tree's entries, and a fonts
// folder of its own with links to the shared fonts, so that the fonts generated here and
// the fonts table written here meet no other test. The link to the shared tree comes back
// at the end.
const char* const OWN_FONTS_FOLDER =
    "D=$(readlink -f ../../Data) && test -d $D && if [ -L Data ]; then rm Data; else rm -rf Data; fi && mkdir Data && "
    "ln -s $D/* Data/ && rm Data/Fonts && mkdir Data/Fonts && ln -s $D/Fonts/* Data/Fonts/";
const char* const SHARED_DATA_TREE = "if [ -L Data ]; then rm Data; else rm -rf Data; fi && ln -s ../../Data Data";

struct SharedTreeAfterwards {
    ~SharedTreeAfterwards() { PlayThrough::RunUnixCommand(SHARED_DATA_TREE, Ceiling::CommandMs); }
};

// The fonts table of the game (English) naming only the generated fonts.
const char* const GENERATED_TABLE =
    "Font: {\r\n\tName: Large\r\n\tTexture: Data\\Fonts\\DejaVuSansBold16.dds\r\n"
    "\tFontDes: Data\\Fonts\\DejaVuSansBold16.txt\r\n\tSize: 16\r\n\tVersion: 3\r\n}\r\n"
    "Font: {\r\n\tName: Small\r\n\tTexture: Data\\Fonts\\DejaVuSans16.dds\r\n"
    "\tFontDes: Data\\Fonts\\DejaVuSans16.txt\r\n\tSize: 8\r\n\tVersion: 3\r\n}\r\n"
    "Font: {\r\n\tName: TEXT\r\n\tTexture: Data\\Fonts\\DejaVuSans16.dds\r\n"
    "\tFontDes: Data\\Fonts\\DejaVuSans16.txt\r\n\tSize: 16\r\n\tSpacing: 1\r\n\tVersion: 3\r\n}\r\n"
    "Font: {\r\n\tName: Tooltip\r\n\tTexture: Data\\Fonts\\DejaVuSans16.dds\r\n"
    "\tFontDes: Data\\Fonts\\DejaVuSans16.txt\r\n\tSize: 16\r\n\tSpacing: 1\r\n\tVersion: 3\r\n}\r\n";

const int PANEL_MAIN_MENU = 41;

struct TextBox {
    std::string Name;
    int         X, Y, W, H;                    // screen pixels
};

// The game started to its main menu: the picture of the screen and the boxes of the main
// menu's labels with text, in its pixels; the game closed again.
void MainMenuPicture(const std::wstring& file, ScreenImage* image, std::vector<TextBox>* boxes, std::vector<std::string>* log)
{
    PlayThrough game;
    ASSERT_TRUE(game.Start()) << game.LastFailure();
    ASSERT_GE(game.WaitForLogLine("CoreGameInit<<<", Ceiling::StartUpMs), 0) << game.LastFailure();
    GameStateDump dump;
    ASSERT_TRUE(game.WaitForState([](const GameStateDump& d) { return d.IsPanelVisible(PANEL_MAIN_MENU) && d.PanelAlpha(PANEL_MAIN_MENU) >= 0.99f; },
                                  Ceiling::StartUpMs, &dump))
        << "no main menu: " << game.LastFailure();
    ASSERT_TRUE(game.WaitFrames(5, Ceiling::StepMs, &dump)) << game.LastFailure();
    ASSERT_TRUE(game.ScreenshotImage(file, image)) << game.LastFailure();
    const std::vector<float> gui = dump.Numbers("GuiSize:");
    ASSERT_EQ(2u, gui.size());
    const float sx = (float)image->Width / gui[0], sy = (float)image->Height / gui[1];
    for (const DumpedControl& c : dump.Controls) {
        if (c.Panel == PANEL_MAIN_MENU && c.Kind == "Label" && !c.Text.empty() && c.Width > 4.0f && c.Height > 4.0f) {
            boxes->push_back({ c.Name, (int)(c.X * sx), (int)(c.Y * sy), (int)(c.Width * sx), (int)(c.Height * sy) });
        }
    }
    PostMessageW(game.Window(), WM_CLOSE, 0, 0);
    EXPECT_EQ(game.WaitExit(Ceiling::PlayMs), 0);
    *log = game.Log();
}

void DeleteGenerated()
{
    for (const wchar_t* font : FONTS) {
        for (const wchar_t* end : { L".txt", L".dds", L"__.txt" }) {
            DeleteFileW((std::wstring(font) + end).c_str());
        }
    }
}

} // namespace

TEST(ShadewrightFontPlayThrough, GenerateAllWritesFontsTheEngineReadsAndTheGameStartsWith)
{
    SharedTreeAfterwards shared;
    std::string unix;
    ASSERT_TRUE(PlayThrough::RunUnixCommand(OWN_FONTS_FOLDER, Ceiling::CommandMs, &unix)) << unix;
    ASSERT_TRUE(WriteFileBytes(L"ShadewrightConfiguration.cfg", SETTINGS));
    DeleteGenerated();
    PlayThrough play(L"Shadewright.exe", L"Shadewright");
    GameStateDump dump;
    ASSERT_TRUE(play.StartEditor(5, &dump)) << play.LastFailure();
    ASSERT_FALSE(dump.IsPanelVisible(21));

    ASSERT_TRUE(play.ClickControl(3, "BTN_FONTRENDER")) << play.LastFailure();
    ASSERT_TRUE(play.WaitForState([](const GameStateDump& d) { return d.IsPanelVisible(21); }, Ceiling::PanelMs, &dump))
        << "the font generator panel opens";
    const int from = play.WaitForLogLine("Shadewright started", Ceiling::LogFollowMs);
    ASSERT_TRUE(play.ClickControl(21, "BTN_GENERATE_ALL")) << play.LastFailure();
    const int first = play.WaitForLogLine(
        "Folder<Data\\Fonts> Name<DejaVuSans16> Font<DejaVu Sans> Size<160> Weight<400>", Ceiling::StepMs, from);
    EXPECT_GE(first, 0);
    // The second block keeps the first one's folder, face and size and sets its own weight.
    EXPECT_GE(play.WaitForLogLine("Folder<Data\\Fonts> Name<DejaVuSansBold16> Font<DejaVu Sans> Size<160> Weight<700>",
                                  Ceiling::StepMs, from),
              0);
    EXPECT_GE(play.WaitForLogLine("TextureSize<", Ceiling::StepMs, first, true), 0);
    PostMessageW(play.Window(), WM_CLOSE, 0, 0);
    EXPECT_EQ(play.WaitExit(Ceiling::PlayMs), 0);

    // Each font file through the GUI's reader: its letters, the space of SpaceSize and, in
    // the first, the icons of list 0 below the glyphs.
    std::unique_ptr<GuiFont> font(new GuiFont());
    for (const wchar_t* name : FONTS) {
        const std::wstring txt = std::wstring(name) + L".txt";
        const std::string dds = ReadFileBytes(std::wstring(name) + L".dds");
        ASSERT_GT(dds.size(), 128u) << Narrow(name);
        EXPECT_EQ("DDS ", dds.substr(0, 4)) << Narrow(name);
        const uint32_t height = *(const uint32_t*)&dds[12], width = *(const uint32_t*)&dds[16];
        EXPECT_GE(width, 256u);
        EXPECT_GE(height, 256u);
        ASSERT_TRUE(ReadFontDescriptor(font.get(), txt.c_str(), 3, qeFloat2{ (float)width, (float)height })) << Narrow(name);
        for (wChar c : { L'A', L'g', L'&', L'~' }) {
            EXPECT_FALSE(font->IsUndefined(c)) << Narrow(name) << " " << (char)c;
            EXPECT_GT(font->Sizes[c].Width, 2.0f) << Narrow(name) << " " << (char)c;
            EXPECT_GT(font->Sizes[c].Height, 8.0f) << Narrow(name) << " " << (char)c;
        }
        EXPECT_EQ(name == FONTS[0] ? 5.0f : 6.0f, font->Sizes[L' '].Width) << Narrow(name) << " SpaceSize";
        EXPECT_EQ(name == FONTS[0], !font->IsUndefined((wChar)0xE9)) << Narrow(name) << " Latin1 only in the first";
        // Icons: list 0 carries over to the second block as well.
        EXPECT_FALSE(font->IsUndefined((wChar)57344)) << Narrow(name);
        EXPECT_EQ(name == FONTS[0] ? 22.0f : 20.0f, font->Sizes[57344].Height)
            << Narrow(name) << " the coin's 20 rows, and OffsetY 2 in the first block only";
        EXPECT_EQ(18.0f, font->Sizes[57345].Width) << Narrow(name) << " the heart";
        EXPECT_GT(font->Rects[57344].Top, font->Rects[L'g'].Bottom) << Narrow(name) << " icons below the glyphs";
        EXPECT_TRUE(ReadFileBytes(std::wstring(name) + L"__.txt").empty()) << "the scratch file is gone";
    }

    // The game with the game's own fonts, then with the generated ones only: every font of
    // the table loads, every letter of the menu is in it, and the menu's texts look other.
    ScreenImage own, generated;
    std::vector<TextBox> ownBoxes, boxes;
    std::vector<std::string> ownLog, log;
    MainMenuPicture(L"MainMenuOwnFonts.png", &own, &ownBoxes, &ownLog);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    ASSERT_TRUE(PlayThrough::RunUnixCommand("rm Data/Fonts/FontsTable.ftb", Ceiling::CommandMs, &unix)) << unix;
    ASSERT_TRUE(WriteFileBytes(L"Data\\Fonts\\FontsTable.ftb", GENERATED_TABLE));
    MainMenuPicture(L"MainMenuGeneratedFonts.png", &generated, &boxes, &log);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    for (const std::string& line : log) {
        EXPECT_FALSE(line.find("Error") != std::string::npos && line.find("Font") != std::string::npos) << line;
    }
    ASSERT_FALSE(boxes.empty()) << "the main menu shows no label with text";
    float most = 0.0f;
    for (const TextBox& b : boxes) {
        const float changed = generated.ChangedShare(own, b.X, b.Y, b.W, b.H);
        printf("[ fonts ] label %s at %d,%d %dx%d: %.3f of its pixels differ between the fonts\n", b.Name.c_str(), b.X, b.Y,
               b.W, b.H, changed);
        most = changed > most ? changed : most;
    }
    EXPECT_GT(most, 0.02f) << "the generated fonts changed no text of the main menu";
    DeleteGenerated();
}
