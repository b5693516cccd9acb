// The editor's font generator through its real window: the toolbar's font button opens the
// panel, "Generate all" makes the fonts of the data tree's definition file from the DejaVu
// faces of the Wine prefix, and the engine's font reader reads each written font back.
#include "PlayThrough.h"
#include "QE_GUI_Font.h"
#include "QE_Types.h"
#include "TestFiles.h"

#include <gtest/gtest.h>
#include <windows.h>
#include <memory>
#include <string>

namespace {

const char* const SETTINGS =
    "Resolution: 1024 768\r\nShowHelpOnStart: 0\r\nAlternativeCameraMovement: 0\r\nSHOW_SELECTION_OUTLINE: 1\r\n"
    "ModsEnabled: 0\r\n";

const wchar_t* const FONTS[] = { L"Data\\Fonts\\DejaVuSans16", L"Data\\Fonts\\DejaVuSansBold16" };

void DeleteGenerated()
{
    for (const wchar_t* font : FONTS) {
        for (const wchar_t* end : { L".txt", L".dds", L"__.txt" }) {
            DeleteFileW((std::wstring(font) + end).c_str());
        }
    }
}

} // namespace

TEST(ShadewrightFontPlayThrough, GenerateAllWritesFontsTheEngineReads)
{
    ASSERT_TRUE(WriteFileBytes(L"ShadewrightConfiguration.cfg", SETTINGS));
    DeleteGenerated();
    PlayThrough play(L"Shadewright.exe", L"Shadewright");
    ASSERT_TRUE(play.Start()) << play.LastFailure();
    ASSERT_GE(play.WaitForLogLine("Shadewright started", Ceiling::StartUpMs), 0) << play.LastFailure();
    GameStateDump dump;
    ASSERT_TRUE(play.WaitFrames(5, Ceiling::StepMs, &dump)) << play.LastFailure();
    ASSERT_FALSE(dump.IsPanelVisible(21));

    ASSERT_TRUE(play.ClickControl(3, "BTN_FONTRENDER")) << play.LastFailure();
    ASSERT_TRUE(play.WaitForState([](const GameStateDump& d) { return d.IsPanelVisible(21); }, Ceiling::PanelMs, &dump))
        << "the font generator panel opens";
    const int from = play.WaitForLogLine("Shadewright started", 1000);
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
    DeleteGenerated();
}
