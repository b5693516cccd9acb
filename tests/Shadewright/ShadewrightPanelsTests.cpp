// The editor's panels as its code meets them, loaded from its own panel list: the 67
// panels in their order, the window frame of PlaceEditorPanel, the toolbar's mode
// switches, the pop-up menu's entries, and the message lines on the footer's label 6
// (and a short list whose footer lacks it, which the start-up's hiding does not overrun).
#include "EditorMessageLine.h"
#include "PanelMenu.h"
#include "PanelPopups.h"
#include "ShadewrightFunction.h"
#include "ShadewrightState.h"
#include "QE_EditorPanelFrame.h"
#include "QE_EngineGlobal.h"
#include "QE_GUI_Panel.h"
#include "QE_TextList.h"
#include "GuiFixtures.h"
#include "TestFiles.h"

#include <gtest/gtest.h>
#include <string>

namespace {

::testing::Environment* const GuiRelease = AddGuiReleaseEnvironment();

// A panel list is appended to the table: each test starts from an empty one.
void EmptyPanelTable()
{
    ReleaseGuiStyles();
    PanelDrawOrder.DeleteAllPointers();
}

void LoadEditorPanels()
{
    PrepareGuiRoot();
    EmptyPanelTable();
    QEngine->ApplicationKind = APPLICATION_EDITOR;
    QEngine->gameLanguage = 0;
    InitTextTables();
    LoadPanelList(L"MorvaData\\Panels\\Panels.pan");
}

std::string KeyOf(int id)
{
    CGuiPanel* panel = EditorPanel(id);
    return panel ? Narrow(panel->KeyName) : "";
}

TEST(ShadewrightPanels, TheListHoldsTheSixtySevenPanelsInTheirOrder)
{
    LoadEditorPanels();
    ASSERT_EQ(GetPanelList()->ElementNum(), 67u);
    EXPECT_EQ(KeyOf(EP_SCENE_OVERLAY), "PNL_EDITOR_SCENE_OVERLAY");
    EXPECT_EQ(KeyOf(EP_TOOLBAR), "PNL_EDITOR_TOOLBAR");
    EXPECT_EQ(KeyOf(EP_STATUS), "PNL_EDITOR_STATUS");
    EXPECT_EQ(KeyOf(EP_TOOLS), "PNL_EDITOR_TOOLS");
    EXPECT_EQ(KeyOf(EP_COMMAND_MENU), "PNL_EDITOR_COMMAND_MENU");
    EXPECT_EQ(KeyOf(EP_HELP), "PNL_EDITOR_HELP");
    EXPECT_EQ(KeyOf(EP_PARAM_SLIDER), "PNL_EDITOR_PARAM_SLIDER");
    EXPECT_EQ(EditorPanel(67), nullptr);
}

TEST(ShadewrightPanels, PlaceEditorPanelLaysOutTheWindowFrame)
{
    LoadEditorPanels();
    CGuiPanel* tools = EditorPanel(EP_TOOLS);
    ASSERT_NE(tools, nullptr);
    PlaceEditorPanel(tools, 300.0f, 200.0f);
    EXPECT_FLOAT_EQ(tools->Size.x, 300.0f);
    EXPECT_FLOAT_EQ(tools->Size.y, 200.0f);
    EXPECT_FLOAT_EQ(tools->GetButton(L"BTN_WINEXIT")->Position.x, 280.0f);
    EXPECT_FLOAT_EQ(tools->GetButton(L"BTN_WINEXIT")->Position.y, 5.0f);
    EXPECT_FLOAT_EQ(tools->DragRegion[0], 21.0f);
    EXPECT_FLOAT_EQ(tools->DragRegion[1], 4.0f);
    EXPECT_FLOAT_EQ(tools->DragRegion[2] - tools->DragRegion[0], 259.0f);
    EXPECT_FLOAT_EQ(tools->DragRegion[3] - tools->DragRegion[1], 21.0f);
    CSprite3x1Holder* strip = tools->GetSprite3x1Holder(L"S31_WINSTATUSBAR");
    EXPECT_GE(strip->Position.x, 28.0f) << "the strip starts after the caption";
    EXPECT_FLOAT_EQ(strip->Position.x + strip->Size.x, 300.0f - 24.0f);
}

TEST(ShadewrightPanels, ModeSwitchesShowTheirGroupAndHideTheOthers)
{
    LoadEditorPanels();
    ShowToolbarMenu();
    CGuiPanel* toolbar = EditorPanel(EP_TOOLBAR);
    ASSERT_TRUE(toolbar && toolbar->Visible);
    ShowLevelEditorPanelAndToolbarButtons();
    EXPECT_EQ(GetEditorState().ToolbarMode, 9);
    EXPECT_TRUE(toolbar->GetButton(L"BTN_RUN_GAME")->Visible);
    EXPECT_FALSE(toolbar->GetButton(L"BTN_ASSEMBLY_NEW")->Visible);
    EXPECT_FLOAT_EQ(toolbar->GetButton(L"BTN_RUN_GAME")->Position.x, 446.0f);
    EXPECT_TRUE(IsEditorPanelVisible(EP_SCENE_OBJECTS));
    EXPECT_TRUE(IsEditorPanelVisible(EP_LEVEL_OBJECTS));
    EXPECT_FALSE(toolbar->GetCheckBox(L"CHB_BOUNDSPHERE")->Visible) << "the view group belongs to the assembly layout";
    ShowAmbientEditorPanelAndToolbarButtons();
    EXPECT_EQ(GetEditorState().ToolbarMode, 4);
    EXPECT_FALSE(IsEditorPanelVisible(EP_SCENE_OBJECTS));
    EXPECT_FALSE(toolbar->GetButton(L"BTN_RUN_GAME")->Visible);
    EXPECT_TRUE(toolbar->GetButton(L"BTN_AMB_LOAD")->Visible);
    // Without a selected model the model mode does not start: the toolbar stays as it was.
    GetEditorState().SelectedMeshInstance = 0xFFFFFFFFu;
    ShowModelToolbarButtons();
    EXPECT_EQ(GetEditorState().ToolbarMode, 4);
    ShowAssemblyEditorPanelAndToolbarButtons();
    EXPECT_EQ(GetEditorState().ToolbarMode, 0);
    EXPECT_TRUE(toolbar->GetButton(L"BTN_ASSEMBLY_SAVE")->Visible);
    EXPECT_TRUE(toolbar->GetCheckBox(L"CHB_HITMESH")->Visible);
    EXPECT_FALSE(toolbar->GetCheckBox(L"CHB_WAYPOINTS_SHOW")->Visible);
}

TEST(ShadewrightPanels, ThePopupMenuFillsItsButtonsInOrderOfTheGivenEntries)
{
    LoadEditorPanels();
    ShowPopupMenu(nullptr, L"First", nullptr, L"Third");
    CGuiPanel* menu = EditorPanel(EP_COMMAND_MENU);
    ASSERT_TRUE(menu && menu->Visible);
    EXPECT_EQ(GetEditorPopup().EntryCount, 2);
    EXPECT_TRUE(menu->GetButton(L"BTN_ENTRY_0")->Visible);
    EXPECT_TRUE(menu->GetButton(L"BTN_ENTRY_1")->Visible) << "the third entry takes the second button";
    EXPECT_FALSE(menu->GetButton(L"BTN_ENTRY_2")->Visible);
    EXPECT_FALSE(menu->GetButton(L"BTN_ENTRY_5")->Visible);
}

TEST(ShadewrightPanels, TheMessageLinesShareTheFootersLabelSix)
{
    LoadEditorPanels();
    CEditorMessageLine error, info;
    ASSERT_TRUE(error.Attach());
    ASSERT_TRUE(info.Attach());
    CLabel* label = EditorPanel(EP_STATUS)->Label[EDITOR_MESSAGE_LABEL];
    EXPECT_EQ(error.Label, label);
    info.DisplayTime = 10.0f;
    EditorErrorLine = &error;
    EditorInfoLine = &info;
    info.Print(L"Reload Shaders completed");
    UpdateEditorMessageLinesBy(0.0f);
    EXPECT_STREQ(label->GetText(), L"Reload_Shaders_completed");
    EXPECT_EQ(info.Visible, 1);
    error.Print(L"Error! %d", 7);               // an error takes the label over at once
    UpdateEditorMessageLinesBy(0.5f);
    EXPECT_STREQ(label->GetText(), L"Error!_7");
    EXPECT_FLOAT_EQ(info.Elapsed, 0.5f) << "the information runs on behind the error";
    for (int i = 0; i < 31; i++) {
        UpdateEditorMessageLinesBy(0.5f);
    }
    EXPECT_EQ(error.Active, 0) << "15 s passed";
    EXPECT_EQ(info.Active, 0) << "the information expired unseen behind it";
    EXPECT_STREQ(error.Text, L"Error!_7") << "the text is kept for a re-show";
    EditorErrorLine = nullptr;
    EditorInfoLine = nullptr;
}

TEST(ShadewrightPanels, AFooterWithoutASeventhLabelLeavesTheLinesUnattached)
{
    PrepareGuiRoot();
    const std::wstring footer = WriteFixture(L"ShortFooter", L"Footer.pan",
                                             "KeyName:\tPNL_FOOTER\nSize:\t200\t40\nLabel:\t{\n\tKeyName:\tLAB_0\n\tPosition:\t0\t0\n"
                                             "\tSize:\t100\t16\n\tText:\t{\n\t\tText:\t-\n\t\tWidth:\t100\n\t}\n}\n");
    std::string list;
    for (int i = 0; i < 5; i++) {
        list += Narrow(footer) + "\n";
    }
    const std::wstring listPath = WriteFixture(L"ShortFooter", L"Panels.pan", list);
    EmptyPanelTable();
    LoadPanelList(listPath.c_str());
    ASSERT_EQ(GetPanelList()->ElementNum(), 5u);
    // The start-up's hiding stops at the table's end: no id past it is looked up.
    {
        PrivateLogFolder log;
        ShowPanel(2);
        EXPECT_EQ(HideEditorPanels(), 5);
        EXPECT_FALSE(IsPanelVisible(2));
        EXPECT_EQ(ReadLogText().find("wrong panelId"), std::string::npos) << ReadLogText();
    }
    CEditorMessageLine line;
    EXPECT_FALSE(line.Attach());
    EXPECT_EQ(line.Attached, 0);
    line.Print(L"dropped");
    EXPECT_EQ(line.Active, 0);
}

}   // namespace
