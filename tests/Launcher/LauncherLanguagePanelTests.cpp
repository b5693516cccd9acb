#include "LauncherLanguagePanel.h"
#include "QE_BaseTable.h"
#include "QE_DataLoad.h"
#include "QE_EngineGlobal.h"
#include "QE_FileIO.h"
#include "QE_Options.h"
#include "EngineRootEnvironment.h"
#include "LogCapture.h"
#include "ScriptedInputBackend.h"
#include "QE_Input.h"
#include "QE_InputActions.h"
#include "LauncherMainPanel.h"
#include "TestFiles.h"
#include "QE_PanelButtonList.h"
#include "QE_TextList.h"
#include "QE_GUI_Panel.h"
#include "QE_GUI_Text.h"
#include "QE_Sprite.h"

#include <gtest/gtest.h>
#include <windows.h>
#include <cstring>
#include <string>

namespace {

// The shipped language table and option definitions.
class LauncherLanguageTest : public FreshEngineRootTest {
protected:
    void SetUp() override
    {
        FreshEngineRootTest::SetUp();
        QEngine->ApplicationKind = APPLICATION_LAUNCHER;
        DeleteFileW(L"GameConfiguration.cfg");
        LoadBaseData();
        QEngine->Options.LoadGameConfigurationDefault(true);
        QEngine->Options.ApplySettings(false);
    }
    void TearDown() override
    {
        ReleaseBase();
        FreshEngineRootTest::TearDown();
    }
};

TEST_F(LauncherLanguageTest, AChoiceIsAppliedAndWrittenAtOnce)
{
    struct Case {
        int         Row;
        bool        Result;
        const char* Written;                   // the configuration's language line; null: no file
        uint32_t    Language;
    };
    const Case cases[] = {
        { 3, true, "\tCHO_LANGUAGE\t3", 3 },   // LANG_FRENCH
        { 5, true, "\tCHO_LANGUAGE\t5", 5 },   // LANG_JAPANESE
        { 99, false, nullptr, 5 },             // no such row: nothing changes
    };
    ASSERT_GE(GetBaseRowCount(LANGUAGE_TABLE), 13);
    for (const Case& c : cases) {
        DeleteFileW(L"GameConfiguration.cfg");
        LogCapture log;
        EXPECT_EQ(ChooseLauncherLanguage(c.Row), c.Result) << c.Row;
        EXPECT_EQ(QEngine->gameLanguage, c.Language) << c.Row;
        const std::string file = ReadFileBytes(L"GameConfiguration.cfg");
        if (c.Written) {
            EXPECT_NE(file.find(c.Written), std::string::npos) << file;
        } else {
            EXPECT_EQ(file, "");
            EXPECT_TRUE(log.Contains("Error! GetFieldString: Field: Languages 2 99")) << log.Text();
        }
    }
}

// The shipped panel holds one language button; every further row of the language table
// gets a clone named after its row, captioned with the row's text and keyed for a
// language switch, two to a row from (127, 134). Without mod texts the last row, the
// mods' language, is hidden and not offered.
TEST_F(LauncherLanguageTest, TheButtonsAreClonedCaptionedAndLaidOutInTwoColumns)
{
    QEngine->gameLanguage = 0;
    InitTextTables();
    LoadPanelList(L"MorvaData\\Panels\\Launcher\\Panels.pan");
    CGuiPanel* panel = GetPanelById(4);
    ASSERT_NE(nullptr, panel);
    const int rows = GetBaseRowCount(LANGUAGE_TABLE);
    ASSERT_EQ(14, rows);
    bool missing = false;
    panel->GetButton(L"BTN_LANG_1", &missing);
    EXPECT_TRUE(missing);                      // only the prototype comes from the file

    LogCapture log;
    InitLanguagePanel();
    ASSERT_EQ(13u, LanguageButtonIds.ElementNum());
    EXPECT_EQ(14u, LanguagePanelButtonList.Buttons.ElementNum());   // the languages, then BTN_EXIT
    auto caption = [](const CButton* button, bool key) {
        for (uint32_t i = 0; i < button->SpriteIds.ElementNum(); i++) {
            const CSprite* sprite = GetSprite(*button->SpriteIds[i]);
            if (sprite && sprite->Kind == SpriteKindText) {
                const GuiTextEntry* entry = GetTextEntry(sprite->TextEntry);
                return std::wstring(key ? entry->KeyName : entry->Text);
            }
        }
        return std::wstring(L"(no text)");
    };
    const struct {
        int          Row;
        const wChar* Caption;
        const wChar* Key;
        float        X, Y;
    } cases[] = {
        { 0, L"English", L"LANG_ENGLISH", 127.0f, 134.0f },
        { 1, L"Deutsch", L"LANG_GERMAN", 421.0f, 134.0f },
        { 2, nullptr, L"LANG_SPANISH", 127.0f, 182.0f },
        { 12, nullptr, L"LANG_KOREAN", 127.0f, 422.0f },
    };
    for (const auto& c : cases) {
        wChar name[64];
        swprintf(name, 64, L"BTN_LANG_%d", c.Row);
        bool notFound = false;
        CButton* button = panel->GetButton(name, &notFound);
        ASSERT_FALSE(notFound) << c.Row;
        EXPECT_EQ(*LanguageButtonIds[(uint32_t)c.Row], panel->GetButtonId(name));
        EXPECT_EQ(button, LanguagePanelButtonList.Buttons[(uint32_t)c.Row]);
        if (c.Caption) {
            EXPECT_EQ(std::wstring(c.Caption), caption(button, false)) << c.Row;
        }
        EXPECT_EQ(std::wstring(c.Key), caption(button, true)) << c.Row;
        EXPECT_FLOAT_EQ(c.X, button->Position.x) << c.Row;
        EXPECT_FLOAT_EQ(c.Y, button->Position.y) << c.Row;
    }
    bool notFound = false;
    CButton* mods = panel->GetButton(L"BTN_LANG_13", &notFound);
    EXPECT_FALSE(notFound);
    EXPECT_FALSE(mods->Visible);
    EXPECT_FALSE(log.Contains("GetButton")) << log.Text();
    ReleaseLanguagePanel();
    EXPECT_EQ(0u, LanguageButtonIds.ElementNum());
}

// Without mod texts the mods' language button is hidden with its sprites and caption, at
// start and at every show. The back action clicks BTN_EXIT: an enabled one closes the
// panel for the main panel, a disabled one leaves it open.
TEST_F(LauncherLanguageTest, TheModLanguageHidesWhollyAndBackClosesThroughTheExitButton)
{
    ASSERT_FALSE(FileExists(L"Data\\Texts\\mod\\misc.txt"));
    QEngine->gameLanguage = 0;
    InitTextTables();
    LoadPanelList(L"MorvaData\\Panels\\Launcher\\Panels.pan");
    CGuiPanel* panel = GetPanelById(4);
    ASSERT_NE(nullptr, panel);
    InitLanguagePanel();
    bool missing = false;
    CButton* mods = panel->GetButton(L"BTN_LANG_13", &missing);
    ASSERT_FALSE(missing);
    auto hiddenWholly = [](const CButton* button) {
        bool hidden = !button->Visible;
        for (uint32_t i = 0; i < button->SpriteIds.ElementNum(); i++) {
            hidden = hidden && !GetSprite(*button->SpriteIds[i])->Visible;
        }
        return hidden;
    };
    EXPECT_TRUE(hiddenWholly(mods));
    mods->ShowButton(true);
    ShowLanguagePanel();
    EXPECT_TRUE(hiddenWholly(mods));

    const int SCAN_ESCAPE = 0x01;
    ScriptedInputBackend devices;
    const struct {
        bool ExitDisabled;
        bool StaysOpen;
    } cases[] = { { true, true }, { false, false } };
    CButton* exitButton = panel->GetButton(L"BTN_EXIT");
    for (const auto& c : cases) {
        ShowLanguagePanel();
        HidePanel(0);
        exitButton->Disabled = c.ExitDisabled;
        memset(Input.keyStates, 0, sizeof(Input.keyStates));
        devices.ClearAll();
        devices.Press(SCAN_ESCAPE);
        UpdateInput();
        ASSERT_TRUE(GetActionState(61, 1, nullptr));
        exitButton->Clicked = false;
        UpdateLanguagePanel();
        EXPECT_EQ(c.StaysOpen, IsPanelVisible(4)) << c.ExitDisabled;
        EXPECT_EQ(!c.StaysOpen, IsPanelVisible(0)) << c.ExitDisabled;
        EXPECT_FALSE(GetActionState(61, 1, nullptr));   // the press is used up
    }
    exitButton->Disabled = false;
    MainPanelButtonList.Clear();
    ReleaseLanguagePanel();
}

}   // namespace
