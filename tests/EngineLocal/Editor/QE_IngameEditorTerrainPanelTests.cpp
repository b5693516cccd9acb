#include "QE_IngameEditorTerrainPanel.h"
#include "QE_IngameEditor.h"
#include "QE_GUI_Panel.h"
#include "QE_GUI_Init.h"
#include "QE_BaseTable.h"
#include "QE_GUI_CheckBox.h"
#include "QE_GUI_ComboBox.h"
#include "QE_GUI_EditBox.h"
#include "QE_GUI_ListBox.h"
#include "QE_Input.h"
#include "Morvane_World.h"
#include "EditorPanelFixtures.h"
#include "FileTestEnvironment.h"
#include "LogCapture.h"
#include "GuiFixtures.h"
#include "TestDevice.h"
#include "ScriptedInputBackend.h"
#include "DeveloperConsole.h"
#include "DeveloperTools.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

const bool DeviceRegistered = (AddTestDeviceEnvironment(L"Terrain brush panel test", true), true);

const auto* const Release = AddEditorPanelsRelease();

class TerrainBrushPanel : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(LoadEditorPanel(EDITOR_PANEL_TERRAIN_BRUSH, &Panel));
        Input.Cursor = MouseCursor{};
        InGameEditor.TerrainBrushRadius = 3.0f;
        InGameEditor.TexturePaintMode = 0;
        InGameEditor.TerrainBrushOn = 0;
        InitTerrainBrushPanel();
    }
    void TearDown() override
    {
        memset(Input.keyStates, 0, sizeof(Input.keyStates));
        HidePanel(EDITOR_PANEL_TERRAIN_BRUSH);
        InGameEditor.TexturePaintMode = 0;
        InGameEditor.TerrainBrushOn = 0;
        TerrainNames.Clear();
        ReleaseEditorPanels();
    }
    // A frame of the panel pass: the panel's own update, then the flags of the frame are gone.
    void Frame()
    {
        UpdateTerrainBrushPanel();
        for (uint32_t i = 0; i < Panel->RadioButton.ElementNum(); i++) {
            Panel->RadioButton[i]->Changed = false;
        }
        ForgetTypedText(Panel);
    }
    void Choose(const wchar_t* key)
    {
        for (uint32_t i = 0; i < Panel->RadioButton.ElementNum(); i++) {
            Panel->RadioButton[i]->Checked = false;
        }
        CRadioButton* radio = Panel->GetRadioButton(key);
        radio->Checked = radio->Changed = true;
    }
    float Y(const wchar_t* edit) { return Panel->GetEditBox(edit)->Position.y; }
    bool Shown(const wchar_t* edit) { return Panel->GetEditBox(edit)->Visible; }
    CGuiPanel* Panel = nullptr;
};

TEST_F(TerrainBrushPanel, TheInitFillsTheCombosAndSizesTheFrame)
{
    EXPECT_FLOAT_EQ(10.0f, InGameEditor.TerrainBrushRadius);
    CComboBox* sort = Panel->GetComboBox(L"COM_BRUSH_SORT");
    ASSERT_EQ(4, sort->ListBox.RowCount);
    EXPECT_STREQ(L"EveryWere", sort->ListBox.GetFirstCell(3)->Text);
    EXPECT_EQ(0, sort->ListBox.SelectedIndex);
    CComboBox* shape = Panel->GetComboBox(L"COM_BRUSH_SHAPE");
    ASSERT_EQ(3, shape->ListBox.RowCount);            // the rows of the brush shape table
    EXPECT_STREQ(L"Soft", shape->ListBox.GetFirstCell(0)->Text);
    EXPECT_STREQ(L"Square", shape->ListBox.GetFirstCell(2)->Text);
    EXPECT_FALSE(Shown(L"EDB_CAPTION_ACTIONS"));
    EXPECT_FALSE(Panel->GetButton(L"BTN_SAVE_DATA")->Visible);
    EXPECT_FLOAT_EQ(278.0f, Panel->Size.x);
    EXPECT_FLOAT_EQ(361.0f, Panel->Size.y);
}

// Opening the panel arms the raise and lower mode with the sculpt rows in the same pass.
TEST_F(TerrainBrushPanel, OpeningArmsRaiseAndLowerWithTheSculptRows)
{
    ShowTerrainBrushPanel();
    EXPECT_EQ(1, InGameEditor.TerrainBrushOn);
    EXPECT_STREQ(L"10.000000", Panel->GetEditBox(L"EDB_BRUSH_SIZE")->EditText);
    Frame();
    EXPECT_TRUE(Panel->GetRadioButton(L"CHB_HEIGHT_MAP")->Checked);
    EXPECT_FALSE(Panel->GetRadioButton(L"CHB_TEXTURE_PAINT")->Checked);
    EXPECT_EQ(1, InGameEditor.TerrainHeightMode);
    EXPECT_EQ(0, InGameEditor.TexturePaintMode);
    EXPECT_EQ(0, InGameEditor.TerrainSmoothMode);
    EXPECT_FLOAT_EQ(91.0f, Y(L"EDB_BRUSH_SIZE"));
    EXPECT_FLOAT_EQ(109.0f, Y(L"EDB_BRUSH_DENSITY"));
    EXPECT_TRUE(Shown(L"EDB_CAPTION_BRUSH_SORT"));
    EXPECT_FALSE(Shown(L"EDB_CAPTION_BRUSH_SHAPE"));
    EXPECT_FALSE(Panel->GetListBox(L"LSB_BRUSH_TEXTURE")->Visible);
}

// Painting shows the shape and the texture list and moves the rows below it; another mode
// hides them and moves the rows back. The list is built from the level's textures once.
TEST_F(TerrainBrushPanel, PaintingSwapsTheLayoutAndBuildsTheTextureListOnce)
{
    TerrainNames.Clear();
    TerrainNameBlock a = {}, b = {};
    wcscpy(a.Name, L"MorvaData\\Textures\\White.dds");
    wcscpy(b.Name, L"MorvaData\\Textures\\Black.dds");
    TerrainNames.Textures.AddValue(a);
    TerrainNames.Textures.AddValue(b);
    InGameEditor.TerrainPaintLayer = 1;
    ShowTerrainBrushPanel();
    Frame();
    Choose(L"CHB_TEXTURE_PAINT");
    Frame();
    EXPECT_EQ(1, InGameEditor.TexturePaintMode);
    EXPECT_EQ(0, InGameEditor.TerrainHeightMode);
    CListBox* list = Panel->GetListBox(L"LSB_BRUSH_TEXTURE");
    EXPECT_TRUE(list->Visible);
    EXPECT_TRUE(Shown(L"EDB_CAPTION_BRUSH_SHAPE"));
    EXPECT_FALSE(Shown(L"EDB_CAPTION_BRUSH_SORT"));
    ASSERT_EQ(2, list->RowCount);
    EXPECT_STREQ(L"Texture1", list->Rows[1]->Cells[1]->Text);
    EXPECT_GE(list->Rows[0]->Cells[0]->TextureId, 0);
    EXPECT_EQ(0, list->SelectedIndex);
    EXPECT_EQ(1, InGameEditor.TerrainPaintLayer);     // the rebuild leaves the layer alone
    const float h = list->Size.y;
    EXPECT_FLOAT_EQ(h + 92.0f, Y(L"EDB_BRUSH_SIZE"));
    EXPECT_FLOAT_EQ(h + 110.0f, Y(L"EDB_BRUSH_DENSITY"));
    // A second paint layout without a level read keeps the rows.
    TerrainNames.Textures.DeleteAllPointers();
    Choose(L"CHB_TERRAIN_SMOOTH");
    Frame();
    EXPECT_EQ(1, InGameEditor.TerrainSmoothMode);
    EXPECT_EQ(0, InGameEditor.TexturePaintMode);
    EXPECT_FALSE(list->Visible);
    EXPECT_FLOAT_EQ(91.0f, Y(L"EDB_BRUSH_SIZE"));
    Choose(L"CHB_TEXTURE_PAINT");
    Frame();
    EXPECT_EQ(2, list->RowCount);
    // A level read rebuilds it on the next paint layout.
    TerrainNames.Clear();
    Choose(L"CHB_TEXTURE_PAINT");
    Frame();
    EXPECT_EQ(0, list->RowCount);
}

TEST_F(TerrainBrushPanel, TheBoxesSetRadiusAndStrengthAndShiftShowsThemRounded)
{
    ShowTerrainBrushPanel();
    Frame();
    CEditBox* size = Panel->GetEditBox(L"EDB_BRUSH_SIZE");
    size->SetText(L"300", false);
    size->TextChanged = true;
    Frame();
    EXPECT_FLOAT_EQ(300.0f, InGameEditor.TerrainBrushRadius);   // not clamped here
    CEditBox* density = Panel->GetEditBox(L"EDB_BRUSH_DENSITY");
    density->SetText(L"abc", false);
    density->TextChanged = true;
    Frame();
    EXPECT_FLOAT_EQ(0.0f, InGameEditor.TerrainBrushStrength);
    InGameEditor.TerrainBrushRadius = 12.7f;
    InGameEditor.TerrainBrushStrength = 0.456f;
    ScriptedInputBackend keys;
    keys.HeldVirtualKeys[VK_LSHIFT] = true;
    keys.HeldVirtualKeys[VK_RSHIFT] = true;
    Frame();
    EXPECT_STREQ(L"12", size->EditText);
    EXPECT_STREQ(L"0.46", density->EditText);
}

// The size button opens the parameter slider below itself, right-aligned with it and
// bound to the size box; a second press hides it.
TEST_F(TerrainBrushPanel, TheSizeButtonShowsThenHidesTheSlider)
{
    ShowTerrainBrushPanel();
    Frame();
    CButton* button = Panel->GetButton(L"BTN_BRUSH_SIZE");
    button->Pressed = true;
    Frame();
    button->Pressed = false;
    CGuiPanel* slider = GetPanelById(PANEL_PARAMSLIDER_ID);
    ASSERT_NE(nullptr, slider);
    EXPECT_TRUE(slider->Visible);
    EXPECT_TRUE(IsParamSliderOn(Panel->GetEditBox(L"EDB_BRUSH_SIZE")));
    EXPECT_FLOAT_EQ(button->ScreenPosition.x + button->Size.x - 222.0f, slider->Position.x);
    EXPECT_FLOAT_EQ(button->ScreenPosition.y + button->Size.y, slider->Position.y);
    button->Pressed = true;
    Frame();
    button->Pressed = false;
    EXPECT_FALSE(slider->Visible);
}

// Closing the panel disarms painting, so a Ctrl-click on the map paints no more.
TEST_F(TerrainBrushPanel, ClosingThePanelDisarmsPainting)
{
    ShowTerrainBrushPanel();
    Frame();
    Choose(L"CHB_TEXTURE_PAINT");
    Frame();
    ASSERT_EQ(1, InGameEditor.TexturePaintMode);
    HidePanel(EDITOR_PANEL_TERRAIN_BRUSH);
    Frame();
    EXPECT_EQ(0, InGameEditor.TexturePaintMode);
}

// The frame's close button disarms painting at its click, before any panel pass: the
// editor's frame step that follows it paints no more.
TEST_F(TerrainBrushPanel, TheCloseButtonDisarmsPaintingAtItsClick)
{
    ShowTerrainBrushPanel();
    Frame();
    Choose(L"CHB_TEXTURE_PAINT");
    Frame();
    ASSERT_EQ(1, InGameEditor.TexturePaintMode);
    ASSERT_TRUE(Panel->WindowFrame.HasWindowFrame && Panel->WindowFrame.BorderStyle == 4 && Panel->WindowDragStyle == 1)
        << "the panel file gives no closing frame";
    LogCapture log;
    Panel->GetButton(L"BTN_WINEXIT")->Clicked = true;
    Panel->UpdateWindowFrame();
    EXPECT_FALSE(Panel->Visible);
    EXPECT_EQ(0, InGameEditor.TexturePaintMode);
    EXPECT_TRUE(log.Contains("Terrain paint: disarmed, its panel is closed")) << log.Text();
}

} // namespace
