#pragma once
// The new-game panels as the game has them: the shipped field database, the English
// texts and fonts and the whole panel list of the data tree, set up by the panel initialisation
// pass, with the new-game choices, the presets and the load request back at their
// program-start values. Each test file registers the device environment, so that the
// panels' pictures load as in the game.

#include "GamePanelRegistration.h"
#include "NewGamePanels.h"
#include "QDL2_GameGlobal.h"
#include "QDL2_PendingServices.h"
#include "Dunmarrow3GamePanels.h"
#include "MainMenu.h"
#include "QE_BaseTable.h"
#include "QE_EngineGlobal.h"
#include "QE_Input.h"
#include "QE_TextList.h"
#include "QE_TextureList.h"
#include "QE_GUI_Panel.h"
#include "QE_GUI_Hint.h"
#include "QE_GUI_HintBox.h"
#include "TooltipComposer.h"
#include "QE_Sprite.h"
#include "QE_GUI_Text.h"
#include "GuiFixtures.h"
#include "LogCapture.h"
#include "QE_GUI_Font.h"
#include "QE_GUI_Init.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Gives the GUI's shaders, panels and fonts back after the tests of a file.
class NewGameRelease : public ::testing::Environment {
public:
    void TearDown() override
    {
        ReleaseGui();
        ReleaseFonts();
    }
};

class NewGameFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        PrepareGuiRoot();
        QEngine->ApplicationKind = APPLICATION_GAME;
        QEngine->gameLanguage = 0;
        QEngine->InputDeviceKind = 0;
        QEngine->InGame = 1;
        Input.Cursor = MouseCursor{};
        GuiMouseFree = true;
        ReleaseBase();
        LoadBaseList(L"Data\\Base\\Base.mvdb");
        InitTextTables();
        if (GetFontCount() == 0) {
            CreateFonts();                     // the texts are measured in the game's fonts
        }
        LoadPanelList(L"Data\\Panels\\Panels.pan");
        NewGame = NewGameChoices{};
        MapPresets = MapPresetSettings{};
        GameGlobal.StartSettings = GameStartSettings{};
        GameGlobal.GameFlowState = EGPS_MAINMENU;
        GameGlobal.NewGameMode = 0;
        GameGlobal.Saved.AutomaticJobs = 1;
        GameGlobal.Saved.MapPreset = 0;
        GameGlobal.Saved.TownName[0] = 0;
        RegisterGamePanels();
        InitGamePanels();
        MainMenuRequest = 0;                   // the start-up menu is the main menu's own test
    }
    void TearDown() override
    {
        ReleaseGuiStyles();
        PanelDrawOrder.DeleteAllPointers();
        ReleaseBase();
        GameGlobal.GameFlowState = EGPS_MAINMENU;
    }

    LogCapture setUpLog;                       // from before the data tree is loaded

    static CGuiPanel* Panel(int32_t id) { return GetPanelById(id); }
    static std::wstring LabelText(int32_t panel, const wChar* key) { return Panel(panel)->GetLabel(key)->GetText(); }
    static std::wstring Text(const wChar* key) { return GetTextPtrByKeyname(&MainTextList, key); }
    // The path of the texture a sprite holder of a panel shows.
    static std::wstring HolderTexture(int32_t panel, const wChar* key)
    {
        const CSprite* sprite = GetSprite(Panel(panel)->GetSpriteHolder(key)->MainSprite);
        return sprite ? GetTextureName(sprite->TextureId) : L"";
    }
    // A click as the GUI update reports it: the button's clicked byte of this frame.
    static void Click(int32_t panel, const wChar* button) { Panel(panel)->GetButton(button)->Clicked = true; }
    // One frame in the game's order with the pointer two pixels into a control of a shown
    // panel, half way down (a left-aligned label answers over its text only): the hint
    // request moves on, the panels update (the control under the pointer asks for its
    // tooltip), the composer fills the box. The tooltip's lines; none when it stays hidden.
    static std::vector<std::wstring> HoverTooltip(CGuiPanel* panel, const CGuiBaseObject* control)
    {
        panel->UpdateControlPositions(panel->Position);
        ResetTooltipState();
        QEngine->HintRequest = HintRequestRecord{};
        Input.Cursor = MouseCursor{};
        Input.Cursor.renderPos = control->ScreenPosition + qeFloat2(2.0f, control->Size.y * 0.5f);
        AdvanceHintRequest(QEngine);
        UpdateGuiPanels();
        UpdateTooltipPanel();
        Input.Cursor = MouseCursor{};
        return ShownTooltipLines();
    }
    // One frame in the game's order with the pointer at the screen point (render pixels): the
    // hint request moves on, the panels update, then the window's own frame (panelFrame), then
    // the composer. The tooltip's lines; afterwards the pointer is gone and the tooltip hidden.
    static std::vector<std::wstring> HoverTooltipAt(const qeFloat2& at, void (*panelFrame)())
    {
        ResetTooltipState();
        QEngine->HintRequest = HintRequestRecord{};
        Input.Cursor.renderPos = at;
        AdvanceHintRequest(QEngine);
        UpdateGuiPanels();
        panelFrame();
        UpdateTooltipPanel();
        const std::vector<std::wstring> lines = ShownTooltipLines();
        Input.Cursor = MouseCursor{};
        HideTooltipPanel();
        return lines;
    }
    // The texts of the tooltip's lines, top to bottom; none while the tooltip is hidden.
    static std::vector<std::wstring> ShownTooltipLines()
    {
        std::vector<std::wstring> lines;
        CHintBox* box = TooltipBox();
        for (int32_t i = 0; box && IsPanelVisible(TOOLTIP_PANEL) && i < box->TextLinesUsed; i++) {
            lines.push_back(Panel(TOOLTIP_PANEL)->Label[(uint32_t)*box->TextLines[(uint32_t)i]]->GetText());
        }
        return lines;
    }
    static int32_t VisiblePanelCount()
    {
        int32_t count = 0;
        for (int32_t id = 0; id < 77; id++) {
            count += IsPanelVisible(id) ? 1 : 0;
        }
        return count;
    }
};
