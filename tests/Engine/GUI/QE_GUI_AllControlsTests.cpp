// One panel with a control of every kind, loaded from one fixture file, run through the
// panel update over scripted mouse and key frames and drawn under Wine. One table row per
// control: its key name, the input frames (or the code) that change its look, the pixel
// that shows the change and the colour it takes. A new kind joins with a block in the
// panel text and a row in the table (with the colour before, where it is not black).
#include "QE_GUI_Controls.h"
#include "QE_GUI_Draw.h"
#include "QE_GUI_Font.h"
#include "QE_GUI_Hint.h"
#include "QE_GUI_HintBox.h"
#include "QE_GUI_Init.h"
#include "QE_GUI_Panel.h"
#include "QE_Sprite.h"
#include "QE_EngineGlobal.h"
#include "QE_Input.h"
#include "QE_String.h"
#include "FileTestEnvironment.h"
#include "GuiFixtures.h"
#include "ScriptedInputBackend.h"
#include "TestDevice.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// The comma expression registers the test device during static initialisation and leaves true as
// the constant's value.
const bool DeviceRegistered = (AddTestDeviceEnvironment(L"All controls test", true), true);

// Fonts and GUI state last for the whole run, as SetUp creates fonts only when there are none, so
// they are released here and not in the fixture's TearDown.
class AllControlsRelease : public ::testing::Environment {
public:
    void TearDown() override
    {
        ReleaseGui();
        ReleaseFonts();
    }
};
// Objects at namespace scope in one file initialise from top to bottom, so this registration
// follows the device's.
const auto* const Release = AddFileTestEnvironment(new AllControlsRelease);

const int      SIDE = 256;
// Colours are packed with alpha in the top byte, then blue, green and red: ORANGE, 0xFF0080FF, is
// red 255, green 128, blue 0. The fixtures' textures and the pixels read back are compared in this
// order.
const uint32_t BLACK = 0xFF000000u, YELLOW = 0xFF00FFFFu, GREEN = 0xFF00FF00u, BLUE = 0xFFFF0000u,
               ORANGE = 0xFF0080FFu, MAGENTA = 0xFFFF00FFu, WHITE = 0xFFFFFFFFu, CYAN = 0xFFFFFF00u,
               RED = 0xFF0000FFu;

// The panel text and the tooltip spell this folder name out in their texture paths, so a change
// here has to be made there too.
const wchar_t* const Folder = L"AllControlsFixtures";

// Every control kind in one panel (256 x 256 at the origin), each at its own place.
const char* const PanelText =
    "Size: 256 256\n"
    "CheckBox: { KeyName: CHB_ALL Position: 8 8 Size: 16 16 HintSort: 7 HintVal: 1\n"
    "  Button: { Position: 0 0 Size: 16 16 } Sprite: { Texture: AllControlsFixtures\\Yellow.dds SourceRect: 0 8 0 8 "
    "Scale: 2 2 } }\n"
    "RadioButton: { KeyName: RBT_ALL Position: 32 8 Size: 16 16 GroopIndex: 1\n"
    "  Button: { Position: 0 0 Size: 16 16 } Sprite: { Texture: AllControlsFixtures\\Green.dds SourceRect: 0 8 0 8 "
    "Scale: 2 2 } }\n"
    "ScrollBar: { KeyName: SCR_ALL Position: 8 32 Size: 112 16 SliderPositionMax: 10 SliderWidth: 16\n"
    "  Button: { Position: 0 0 Size: 16 16 } Button: { Position: 0 0 Size: 16 16 }\n"
    "  Button: { Position: 0 0 Size: 16 16 Sprite: { Texture: AllControlsFixtures\\Blue.dds SourceRect: 0 8 0 8 "
    "Scale: 2 2 } } }\n"
    "DynamicRangeScrollBar: { KeyName: DRS_ALL Position: 8 56 Size: 112 16 Horizontal: 1 SliderWidth: 48 "
    "SliderStart: 0\n"
    "  Button: { Position: 0 0 Size: 16 16 Sprite: { Texture: AllControlsFixtures\\Orange.dds SourceRect: 0 8 0 8 "
    "Scale: 2 2 } }\n"
    "  Button: { Position: 0 0 Size: 16 16 } Button: { Position: 0 0 Size: 16 16 } }\n"
    "Slider: { KeyName: SLD_ALL Position: 8 80 Size: 112 16 SliderPositionMax: 10 SliderWidth: 16\n"
    "  Button: { Position: 0 0 Size: 16 16 Sprite: { Texture: AllControlsFixtures\\Magenta.dds SourceRect: 0 8 0 8 "
    "Scale: 2 2 } } }\n"
    "ProgressBar: { KeyName: PRB_ALL Position: 8 104 PositionMin: 0 PositionMax: 10 GraphicWidth: 112 Width: 8 "
    "BarPosition: 0 Sprite: { Texture: AllControlsFixtures\\Yellow.dds SourceRect: 0 8 0 8 } }\n"
    "EditBox: { KeyName: EDB_ALL Position: 8 120 Size: 100 16 Sprite: { SourceRect: 0 8 0 8 } "
    "Text: { Font: 0 Width: 100 } Sprite: { Texture: AllControlsFixtures\\Red.dds SourceRect: 0 8 0 8 "
    "Scale: 0.25 2 } }\n"
    "ToolBar: { KeyName: TLB_ALL Position: 8 140 Size: 112 16\n"
    "  Button: { Position: 40 0 Size: 16 16 }\n"
    "  CheckBox: { KeyName: CHB_TOOL Position: 8 140 Size: 16 16 Button: { Position: 0 0 Size: 16 16 } "
    "Sprite: { Texture: AllControlsFixtures\\White.dds SourceRect: 0 8 0 8 Scale: 2 2 } } }\n"
    "TextBox: { KeyName: TXB_PRINTBOX Position: 8 160 Size: 100 60\n"
    "  Text: { Text: 1<\\n>2<\\n>3<\\n>4<\\n>5<\\n>6<\\n>7<\\n>8<\\n>9<\\n>10 Font: 0 Width: 100 Spacing: 20 }\n"
    "  ScrollBar: { Horizontal: 0 SliderWidth: 16 Size: 16 60 Button: { Size: 16 16 } Button: { Size: 16 16 }\n"
    "    Button: { Size: 16 16 Sprite: { Texture: AllControlsFixtures\\Cyan.dds SourceRect: 0 8 0 8 Scale: 2 2 } } } }\n"
    "ListBox: { KeyName: LSB_ALL Position: 136 48 Size: 64 32 ListCellNo: 2 ListCellOffset: 16\n"
    "  ListCell: { Size: 64 16 Sort: SELECT StaticSprite: { Texture: AllControlsFixtures\\Green.dds "
    "SourceRect: 0 8 0 8 Scale: 8 2 } }\n"
    "  List: { Sort: 0 Member: { A B } } }\n"
    "ComboBox: { KeyName: COM_ALL Position: 136 96 Size: 64 48\n"
    "  Button: { Position: 48 0 Size: 16 16 }\n"
    "  EditBox: { Position: 0 0 Size: 48 16 }\n"
    "  ListBox: { Position: 0 16 ListCellNo: 2 ListCellOffset: 16 ListCell: { Size: 64 16 "
    "StaticSprite: { Texture: AllControlsFixtures\\Orange.dds SourceRect: 0 8 0 8 Scale: 8 2 } }\n"
    "    List: { Sort: 0 Member: { A B } } } }\n"
    "SmoothScrollListBox: { KeyName: SSL_ALL Position: 136 160 Size: 64 32 ListCellNo: 2 ListCellOffset: 16\n"
    "  ListCell: { Size: 64 16 Sort: SELECT StaticSprite: { Texture: AllControlsFixtures\\Magenta.dds "
    "SourceRect: 0 8 0 8 Scale: 8 2 } }\n"
    "  List: { Sort: 0 Member: { A B C } } }\n";

// One frame of scripted input: the pointer, the left button's edges and state, the wheel
// and the key that went down.
struct ScriptFrame {
    // The panel is 256 x 256 at the origin, so these are panel coordinates as well as pixels of
    // the picture read back.
    float   X, Y;
    // Press and Release are edges that hold for one frame; Down is the state between them, so a
    // press sets both Press and Down.
    uint8_t Press, Down, Release, WheelDown;
    // 0 stands for no key.
    int32_t Key;
};

ScriptFrame At(float x, float y) { return { x, y, 0, 0, 0, 0, 0 }; }
ScriptFrame Press(float x, float y) { return { x, y, 1, 1, 0, 0, 0 }; }
ScriptFrame Hold(float x, float y) { return { x, y, 0, 1, 0, 0, 0 }; }
ScriptFrame Lift(float x, float y) { return { x, y, 0, 0, 1, 0, 0 }; }
ScriptFrame Wheel(float x, float y) { return { x, y, 0, 0, 0, 1, 0 }; }
// The pointer is put at (200, 240), below and beside every control, so a key frame neither hovers
// nor clicks anything.
ScriptFrame Key(int32_t key) { return { 200.0f, 240.0f, 0, 0, 0, 0, key }; }

// Press and lift come in separate frames, so the panel update sees each edge on its own.
std::vector<ScriptFrame> Click(float x, float y) { return { Press(x, y), Lift(x, y) }; }
// The pointer jumps to the end in a single held frame, so a control has to follow the pointer's
// position and not count small moves. The lift is at the end point, where the drag should stay.
std::vector<ScriptFrame> Drag(float x0, float y0, float x1, float y1)
{
    return { Press(x0, y0), Hold(x1, y1), Lift(x1, y1) };
}

const int32_t K_H = 35, K_LEFT = 203;

// Before stays the last member because it has a default: a row whose pixel starts black can simply
// leave it off.
struct ControlRow {
    const char*                     Kind;
    const wchar_t*                  Key;       // key name of the control (or its owner)
    std::vector<ScriptFrame>        Frames;
    std::function<void(CGuiPanel*)> Code;      // what game code does before the frames, if anything
    int                             X, Y;      // the pixel read before and after
    uint32_t                        After;     // its colour after the frames (black before)
    std::function<void(CGuiPanel*)> Check;     // the state the frames left, if anything
    uint32_t                        Before = BLACK;   // its colour before the frames
};

class AllControlsPanel : public ::testing::Test {
protected:
    // The device and the GUI root come first, then the textures, and only then the panel that
    // names them. The ASSERT lines stop the setup early, in which case tooltip is still null and
    // TearDown can delete it all the same.
    void SetUp() override
    {
        ASSERT_TRUE(HasTestDevice()) << "no Direct3D device under this display";
        PrepareGuiRoot();
        PrepareGuiDraw(SIDE);
        QEngine->WindowFocused = 1;
        QEngine->InputDeviceKind = 0;
        QEngine->FrameDelta = 0.016f;
        if (GetFontCount() == 0) {
            CreateFonts();
        }
        // A pointer state or key left by an earlier test would act as input in the first frame.
        Input.Cursor = MouseCursor{};
        Input.newKeyPressed = 0;
        // Each texture is 8 x 8 in one colour, so a sprite scaled by 2 fills a 16 x 16 control and
        // any pixel inside it shows the colour.
        const std::pair<const wchar_t*, uint32_t> textures[] = {
            { L"Yellow", YELLOW }, { L"Green", GREEN }, { L"Blue", BLUE }, { L"Orange", ORANGE },
            { L"Magenta", MAGENTA }, { L"White", WHITE }, { L"Cyan", CYAN }, { L"Red", RED },
        };
        // The result is not looked at, because the call also fails when the folder is already
        // there, and that will do.
        CreateDirectoryW(Folder, nullptr);
        for (const auto& t : textures) {
            WriteFileBytes(std::wstring(Folder) + L"\\" + t.first + L".dds", SolidDds(8, t.second));
        }
        WriteFixture(Folder, L"all.pan", PanelText);
        // The list file names one panel, so the table must hold exactly one; index 0 is then both
        // the panel kept here and the one shown.
        LoadPanelList(WriteFixture(Folder, L"Panels.pan", "AllControlsFixtures\\all.pan\n").c_str());
        ASSERT_EQ(1u, PanelTable.ElementNum());
        panel = PanelTable[0];
        ShowPanel(0);
        // The tooltip window of this panel, as the game's tooltip composer keeps one.
        tooltip = new CHintBox(panel, qeFloat2(160.0f, 8.0f), qeFloat2(10.0f, 10.0f), qeFloat4(5.0f, 5.0f, 5.0f, 5.0f));
        tooltip->SetAutoGrow(true, true);
    }
    // The hint box was made with a pointer to the panel, so it goes before the GUI's own lists are
    // emptied.
    void TearDown() override
    {
        delete tooltip;
        ReleaseGuiStyles();
        PanelDrawOrder.DeleteAllPointers();
        Input.Cursor = MouseCursor{};
        Input.newKeyPressed = 0;
    }

    // The game's frame order: the hint request moves on, the panels update, then the
    // composer fills the tooltip while a control asks for one.
    void RunFrame(const ScriptFrame& f)
    {
        // The whole cursor is cleared first, so an edge or wheel step from the last frame cannot
        // carry over into this one.
        Input.Cursor = MouseCursor{};
        Input.Cursor.renderPos = qeFloat2(f.X, f.Y);
        Input.Cursor.leftPressed = f.Press;
        Input.Cursor.leftDown = f.Down;
        Input.Cursor.leftReleased = f.Release;
        Input.Cursor.wheelDown = f.WheelDown;
        Input.newKeyPressed = f.Key;
        AdvanceHintRequest(QEngine);
        UpdateGuiPanels();
        // The key counts for one update only; left set, it would be typed again in the next.
        Input.newKeyPressed = 0;
        ComposeTooltip();
    }
    // The box is emptied and filled again in each frame, so it holds a line only while a request
    // stands, and UpdateClip runs either way to fit the box to what it now holds.
    void ComposeTooltip()
    {
        tooltip->Clear();
        const HintRequestRecord& request = QEngine->HintRequest;
        if (request.Requested && request.Kind > 0) {
            HintLineStyle style;
            // The white texture is drawn in the style's colour, (0, 1, 1, 1), which gives the cyan
            // that the last row of the table looks for. The style is set before the line that uses
            // it.
            style.ImageSize = qeFloat2(24.0f, 24.0f);
            copywchar(L"AllControlsFixtures\\White.dds", HINT_TEXTURE_CAPACITY, style.ImageTexture);
            style.Color = qeFloat4(0.0f, 1.0f, 1.0f, 1.0f);
            tooltip->SetStyle(style);
            tooltip->AddImageLine(qeFloat4(0.0f, 8.0f, 0.0f, 8.0f));
        }
        tooltip->UpdateClip();
    }
    // Draws the panel into a new target without updating it, so reading a pixel does not move any
    // control on. Pixels are stored row by row, 256 to a row.
    uint32_t ReadPixel(int x, int y)
    {
        TestRenderTarget target(SIDE);
        GuiPanelDraw(panel);
        RenderGuiPanel(panel);
        const std::vector<uint32_t> pixels = target.Read();
        // A failed read gives 0, whose alpha is 0 too, so it matches none of the colours above,
        // not even BLACK.
        return pixels.size() == (size_t)(SIDE * SIDE) ? pixels[(size_t)(y * SIDE + x)] : 0u;
    }

    // With Shift up, the H key types a lower-case h.
    ScriptedInputBackend Keys;                 // Shift and Ctrl stay up
    CGuiPanel*           panel = nullptr;
    CHintBox*            tooltip = nullptr;
};

} // namespace

// All rows work on the same panel in turn, so what one row leaves is where the next begins. The
// two combo box rows depend on this: the second needs the list that the first opened.
TEST_F(AllControlsPanel, EveryKindChangesItsLookUnderScriptedInput)
{
    // Click points follow from the panel text. In the list box at y 48 with cells 16 high, a click
    // at y 72 is (72 - 48) / 16 = 1.5, the second cell, index 1. The slider's thumb at its end
    // covers x 104 to 120, so its pixel is read at 112.
    const ControlRow rows[] = {
        { "check box checked", L"CHB_ALL", Click(16.0f, 16.0f), nullptr, 12, 12, YELLOW,
          [](CGuiPanel* p) { EXPECT_TRUE(p->GetCheckBox(L"CHB_ALL")->Checked); } },
        { "radio button selected", L"RBT_ALL", Click(40.0f, 16.0f), nullptr, 36, 12, GREEN,
          [](CGuiPanel* p) { EXPECT_TRUE(p->GetRadioButton(L"RBT_ALL")->Checked); } },
        { "scroll bar thumb dragged to the end", L"SCR_ALL", Drag(32.0f, 40.0f, 110.0f, 40.0f), nullptr, 100, 40, BLUE,
          [](CGuiPanel* p) { EXPECT_EQ(10, p->GetScrollBar(L"SCR_ALL")->SliderPosition); } },
        { "range bar's left end dragged", L"DRS_ALL", Drag(16.0f, 64.0f, 64.0f, 64.0f), nullptr, 64, 64, ORANGE,
          [](CGuiPanel* p) {
              // The left end moves with the pointer, 64 - 16 = 48. The start of 48 and the width
              // of 64 add up to 112, the whole width of the control.
              EXPECT_FLOAT_EQ(48.0f, p->DynamicRangeScrollBar[0]->SliderStart);
              EXPECT_FLOAT_EQ(64.0f, p->DynamicRangeScrollBar[0]->SliderWidth) << "the right end stayed";
          } },
        { "slider thumb dragged to the end", L"SLD_ALL", Drag(16.0f, 88.0f, 120.0f, 88.0f), nullptr, 112, 88, MAGENTA,
          [](CGuiPanel* p) { EXPECT_EQ(10, p->GetSlider(L"SLD_ALL")->SliderPosition); } },
        { "progress bar filled by the game", L"PRB_ALL", { At(200.0f, 240.0f) },
          [](CGuiPanel* p) { p->ProgressBar[0]->BarPosition = 10; }, 100, 108, YELLOW, nullptr },
        { "edit box focused, typed into, caret moved back", L"EDB_ALL",
          { Press(50.0f, 128.0f), Lift(50.0f, 128.0f), Key(K_H), Key(K_LEFT) }, nullptr, 9, 128, RED,
          [](CGuiPanel* p) {
              // The left arrow puts the caret in front of the h, so no text comes before it. The
              // caret's sprite is 8 * 0.25 = 2 pixels wide at the box's left edge, x 8, which is
              // why the pixel is read at x 9.
              const CEditBox* box = p->GetEditBox(L"EDB_ALL");
              EXPECT_TRUE(box->HasFocus);
              EXPECT_STREQ(L"h", box->EditText);
              EXPECT_STREQ(L"", box->TextBeforeCaret);
          } },
        { "toolbar check box checked", L"TLB_ALL", Click(16.0f, 148.0f), nullptr, 12, 144, WHITE,
          [](CGuiPanel* p) { EXPECT_TRUE(p->ToolBar[0]->ToolCheckBoxes[0].Checked); } },
        { "text box scrolled by the wheel", L"TXB_PRINTBOX", std::vector<ScriptFrame>(7, Wheel(50.0f, 190.0f)),
          nullptr, 116, 200, CYAN,
          [](CGuiPanel* p) {
              const CTextBox* box = p->GetTextBox(L"TXB_PRINTBOX");
              EXPECT_EQ(7, box->FirstRow);
              EXPECT_EQ(10, box->LastRow);
          } },
        { "list box row selected by a click", L"LSB_ALL", Click(150.0f, 72.0f), nullptr, 150, 72, GREEN,
          [](CGuiPanel* p) { EXPECT_EQ(1, p->GetListBox(L"LSB_ALL")->SelectedIndex); } },
        { "combo box opened by its button", L"COM_ALL", Click(192.0f, 104.0f), nullptr, 150, 120, ORANGE,
          [](CGuiPanel* p) { EXPECT_TRUE(p->GetComboBox(L"COM_ALL")->Open); } },
        { "combo box row chosen, list closed", L"COM_ALL", Click(150.0f, 136.0f), nullptr, 150, 120, BLACK,
          [](CGuiPanel* p) {
              // The list starts at y 96 + 16 = 112, so the click at y 136 falls in its second
              // cell, B. The pixel at y 120 lies in the first cell: orange while the list is open
              // and black once it has closed.
              const CComboBox* combo = p->GetComboBox(L"COM_ALL");
              EXPECT_FALSE(combo->Open);
              EXPECT_STREQ(L"B", combo->EditBox.EditText);
          },
          ORANGE },
        { "smooth list row selected by a click", L"SSL_ALL", Click(150.0f, 184.0f), nullptr, 150, 184, MAGENTA,
          [](CGuiPanel* p) { EXPECT_EQ(1, p->SmoothScrollListBox[0]->SelectedIndex); } },
        { "tooltip grown to its image line", L"CHB_ALL", { At(16.0f, 16.0f) }, nullptr, 175, 25, CYAN,
          [this](CGuiPanel*) {
              // The image is 24 wide and the box adds a border of 5 on each side, 34 in all. From
              // x 160 and y 8 it then covers the pixel read at (175, 25).
              EXPECT_EQ(1, tooltip->ImageLinesUsed);
              EXPECT_FLOAT_EQ(24.0f + 10.0f, tooltip->GetSize().x) << "the box grew to its line";
          } },
    };
    RunFrame(At(200.0f, 240.0f));              // the first frame lays every control out in its state
    // The loop uses EXPECT, so a row that fails does not keep the others from running, and the
    // trace names the row in each message.
    for (const ControlRow& row : rows) {
        SCOPED_TRACE(row.Kind);
        // Reading the pixel first proves that the row's own input makes the change, and that no
        // earlier row had already coloured it.
        EXPECT_EQ(row.Before, ReadPixel(row.X, row.Y)) << "before";
        // The code runs before the frames because the update in RunFrame has to lay out what it
        // set: the progress bar's new position is followed by one idle frame.
        if (row.Code) row.Code(panel);
        for (const ScriptFrame& f : row.Frames) RunFrame(f);
        EXPECT_EQ(row.After, ReadPixel(row.X, row.Y)) << "after";
        if (row.Check) row.Check(panel);
    }
}
