// The load-game list (panel 43) and the save-game list (panel 42) of the data tree: which
// saves are listed and in which order, the details and picture of the selected save,
// sorting, deleting, the load request, the new-save row and the save request with the
// typed or the overwritten name.
#include "SaveGameLists.h"
#include "DeveloperTools.h"
#include "MainMenu.h"
#include "GameHotKeys.h"
#include "PopupPanel.h"
#include "PromptPanel.h"
#include "OnScreenKeyboard.h"
#include "QE_GUI_EditBox.h"
#include "QE_Options.h"
#include "QE_GUI_Init.h"
#include "QE_GUI_Panel.h"
#include "QE_GUI_SmoothList.h"
#include "QE_GUI_Text.h"
#include "QE_String.h"
#include "QE_BaseTable.h"
#include "QE_EngineGlobal.h"
#include "QE_Input.h"
#include "QE_SafeFileData.h"
#include "QE_Sprite.h"
#include "QE_TextList.h"
#include "QE_TextureList.h"
#include "QDL2_GameGlobal.h"
#include "QDL2_PendingServices.h"
#include "FileTestEnvironment.h"
#include "GuiFixtures.h"
#include "SaveFileFixtures.h"
#include "LogCapture.h"
#include "TestDevice.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <windows.h>
#include "GamePanelsEnvironment.h"

#include <string>
#include <vector>

// The game code under test calls the game's panels, as in the game.
static const auto* const GamePanelsRegistered = AddFileTestEnvironment(new GamePanelsEnvironment);

namespace {

const bool DeviceRegistered = (AddTestDeviceEnvironment(L"Save lists test", true), true);

class ListsRelease : public ::testing::Environment {
public:
    void TearDown() override
    {
        ReleaseSaveListHeaders();
        ReleaseGui();
        ReleaseBase();
    }
};
const auto* const Release = AddFileTestEnvironment(new ListsRelease);

const int ESCAPE = 1;                          // the key the shipped bindings give KEY_UI_BACK

// A whole save header up to the population counts, as the game writes it.
std::string SaveHeader(int32_t version, const wchar_t* town, int32_t monthIndex, int32_t yearIndex,
                       std::vector<int32_t> people = { 7, 3, 2 })
{
    std::string bytes;
    auto put = [&](int32_t v) { bytes.append((const char*)&v, 4); };
    auto text = [&](const wchar_t* t) {
        wchar_t field[64] = {};
        wcsncpy(field, t, 63);
        bytes.append((const char*)field, sizeof(field));
    };
    put(version);
    text(L"Thornmere");
    put(0); put(0); put(0);
    put(monthIndex);
    put(yearIndex);
    put(0); put(0); put(0);
    put(0);                                    // no DLCs
    put(0);                                    // no mods
    put(0);                                    // the calendar time
    bytes.append(128 + 8 + 4, '\0');
    text(town);
    for (int32_t n : people) {
        put(n);
    }
    return bytes;
}

class SaveListsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(LoadFrontEndPanels());
        Load = PanelTable[LOAD_LIST_PANEL];
        Save = PanelTable[SAVE_LIST_PANEL];
        ASSERT_TRUE(Load->GetSmoothScrollListBox(L"LSB_LEVELSELECT"));
        ASSERT_TRUE(Save->GetSmoothScrollListBox(L"LSB_LEVELSELECT"));
        DeleteTree(L"Saves");
        SaveSortAlphabetical = false;
        PopupKind = PopupResult = 0;
        TownLoaded = 0;
        GameGlobal.GameFlowState = EGPS_MAINMENU;
        GameGlobal.StartSettings = GameStartSettings();
        GameGlobal.SaveRequest = 0;
        GameGlobal.SavePictureFlag = 0;
        GameGlobal.SaveName[0] = 0;
        QEngine->InputDeviceKind = 0;
    }
    void TearDown() override
    {
        QEngine->InputDeviceKind = 0;
        QEngine->Options.ActionInputEnabled = 1;
        PromptOpenFlag = nullptr;
        PromptBehaviour = 0;
        DeleteTree(L"Saves");
        ReleaseSaveListHeaders();
        PopupKind = PopupResult = 0;
        SaveSortAlphabetical = false;
        GameGlobal.Player.AdultCount = GameGlobal.Player.YoungCount = GameGlobal.Player.ChildCount = 0;
        GameGlobal.GameFlowState = EGPS_MAINMENU;
        GameGlobal.SaveRequest = 0;
        GameGlobal.SavePictureFlag = 0;
        ReleaseGuiStyles();
        PanelDrawOrder.DeleteAllPointers();
    }
    static CSmoothScrollListBox* List(CGuiPanel* panel) { return panel->GetSmoothScrollListBox(L"LSB_LEVELSELECT"); }
    static std::vector<std::wstring> Names(CGuiPanel* panel)
    {
        std::vector<std::wstring> names;
        CSmoothScrollListBox* list = List(panel);
        for (int32_t i = 0; i < list->RowCount(); i++) {
            names.push_back(list->Rows[(uint32_t)i]->Cells[0]->Text);
        }
        return names;
    }
    static std::wstring LabelText(CGuiPanel* panel, const wchar_t* key) { return panel->GetLabel(key)->GetText(); }
    // The text a button shows: its first text entry.
    static std::wstring Caption(CGuiPanel* panel, const wchar_t* key)
    {
        const CButton* button = panel->GetButton(key);
        for (uint32_t i = 0; i < button->SpriteIds.ElementNum(); i++) {
            const CSprite* sprite = GetSprite(*button->SpriteIds[i]);
            if (sprite && sprite->Kind == SpriteKindText) {
                if (const GuiTextEntry* entry = GetTextEntry(sprite->TextEntry)) {
                    return std::wstring(entry->Text);
                }
            }
        }
        return std::wstring();
    }
    static std::wstring Text(const wchar_t* key) { return GetTextPtrFromTextListByKeyName(key); }
    static std::wstring PictureOf(CGuiPanel* panel)
    {
        CSprite* sprite = GetSprite(panel->GetSpriteHolder(L"LoadGameGamePicture")->MainSprite);
        const TextureSlot* slot = GetTexture(sprite->TextureId);
        std::wstring path = slot ? slot->Path : L"";
        for (wchar_t& c : path) {
            c = (wchar_t)towlower(c);
        }
        return path;
    }
    // One frame of a handler with a button clicked, as the GUI's update leaves it.
    static void Click(CGuiPanel* panel, const wchar_t* key, void (*update)())
    {
        panel->GetButton(key)->Clicked = true;
        update();
        panel->GetButton(key)->Clicked = false;
    }
    void WriteThreeSaves()
    {
        WriteSave(L"Older.zrs", SaveHeader(149, L"Oakford", 0, 0), 2026, 3, 4, 9, 5);
        WriteSave(L"Newest.zrs", SaveHeader(149, L"Riverby", 5, 2), 2026, 3, 6, 10, 30);
        WriteSave(L"Middle.zrs", SaveHeader(149, L"Ashdale", 2, 1), 2026, 3, 5, 8, 0);
    }
    CGuiPanel* Load = nullptr;
    CGuiPanel* Save = nullptr;
};

} // namespace

TEST(SaveTimeText, TheMinuteHasTwoDigits)
{
    struct Case { int Hour, Minute; const wchar_t* Want; } cases[] = {
        { 9, 5, L"9:05" }, { 10, 30, L"10:30" }, { 0, 0, L"0:00" }, { 23, 10, L"23:10" }, { 7, 9, L"7:09" },
    };
    for (const Case& c : cases) {
        wchar_t text[16];
        FormatSaveTimeText(c.Hour, c.Minute, text, 16);
        EXPECT_STREQ(c.Want, text);
    }
}

TEST(SaveNameSpaces, OnlyTheFirst24CharactersLoseTheirSpaces)
{
    struct Case { const wchar_t* Typed; const wchar_t* Want; } cases[] = {
        { L"My new town", L"My_new_town" },
        { L"abcdefghijklmnopqrstuvw x y", L"abcdefghijklmnopqrstuvw_x y" },
        { L"", L"" },
        { L"  ", L"__" },
    };
    for (const Case& c : cases) {
        wchar_t name[SAVE_NAME_BUFFER_UNITS];
        wcscpy(name, c.Typed);
        ReplaceLeadingSpacesInSaveName(name);
        EXPECT_STREQ(c.Want, name);
    }
}

// Only loadable saves are listed, newest first, with the date, time and picture path
// cells; a damaged header, an old version and other files are not.
TEST_F(SaveListsTest, TheLoadListShowsLoadableSavesNewestFirst)
{
    WriteThreeSaves();
    WriteSave(L"Ancient.zrs", SaveHeader(68, L"Old", 0, 0), 2026, 3, 9, 0, 0);
    WriteSave(L"Damaged.zrs", SaveHeader(149, L"Cut", 0, 0).substr(0, 300), 2026, 3, 9, 1, 0);
    WriteSave(L"Notes.txt", SaveHeader(149, L"Text", 0, 0), 2026, 3, 9, 2, 0);
    EXPECT_TRUE(HasLoadableSave());
    ShowLoadGamePanel(true);
    EXPECT_TRUE(Load->Visible);
    EXPECT_EQ((std::vector<std::wstring>{ L"Newest", L"Middle", L"Older" }), Names(Load));
    EXPECT_EQ(3u, GetLoadListHeaders()->saveGameData.ElementNum()) << "the dropped headers are deleted";
    EXPECT_EQ(0, List(Load)->SelectedIndex);
    EXPECT_EQ(Text(L"BTN_SORTSORT_DATE"), Caption(Load, L"BTN_SORTSORT"));
    const ListRow* row = List(Load)->Rows[2];
    ASSERT_EQ(4u, row->Cells.ElementNum());
    EXPECT_STREQ(L"Saves\\Older.bmp", row->Cells[3]->Text);

    // The details of the newest save, with its picture missing.
    EXPECT_EQ(L"Newest", LabelText(Load, L"LAB_GAMESAVE_NAME"));
    EXPECT_NE(std::wstring::npos, LabelText(Load, L"LAB_GAMESAVE_DATE").find(L"/3/2026   "));
    EXPECT_EQ(Text(L"CAP_TownName") + L": <CFFFFEAFF>Riverby<C>", LabelText(Load, L"LSB_GAME_TOWNNAME"));
    const std::wstring june = Text(QueryFieldString(33, 5, 2));
    EXPECT_EQ(Text(L"CAP_GameTime") + L": <CFFFFEAFF>" + june + L", " + Text(L"CAP_Year") + L" 3<C>",
              LabelText(Load, L"LSB_GAME_INGAMETIME"));
    EXPECT_EQ(Text(L"CAP_Population") + L" <CFFFFEAFF>7/3/2<C>", LabelText(Load, L"LSB_GAME_POPULATION"));
    EXPECT_NE(std::wstring::npos, PictureOf(Load).find(L"data\\textures\\gui\\missingsave.dds"));

    // A save with its picture shows that picture.
    WriteFileBytes(L"Saves\\Middle.bmp", ReadFileBytes(L"Data\\Textures\\GUI\\MissingSave.bmp"));
    List(Load)->SetSelectedIndex(1);
    List(Load)->SelectionChanged = true;
    UpdateLoadGamePanel();
    EXPECT_EQ(L"Middle", LabelText(Load, L"LAB_GAMESAVE_NAME"));
    EXPECT_NE(std::wstring::npos, PictureOf(Load).find(L"saves\\middle.bmp"));
}

// The console's reload of an open list from its file sets it up again on the new controls:
// the new list box lists the folder's saves again, newest first (the save list its new-save
// row on top), the first selected, the load list's details shown; the panel stays open.
TEST_F(SaveListsTest, AReloadOfAnOpenListFillsItsNewListBoxAgain)
{
    WriteThreeSaves();
    // The load list's details follow its new list's first row.
    ShowLoadGamePanel(true);
    ASSERT_TRUE(ReloadDeveloperPanel(Load));
    EXPECT_EQ(L"Newest", LabelText(Load, L"LAB_GAMESAVE_NAME"));
    HidePanel(LOAD_LIST_PANEL);
    const struct {
        CGuiPanel* Panel;
        void (*Show)(bool);
        std::vector<std::wstring> Names;
    } cases[] = { { Load, ShowLoadGamePanel, { L"Newest", L"Middle", L"Older" } },
                  { Save, ShowSaveGamePanel, { Text(L"SAVE_NEWSAVE"), L"Newest", L"Middle", L"Older" } } };
    for (const auto& c : cases) {
        c.Show(true);
        ASSERT_EQ(c.Names, Names(c.Panel)) << c.Panel->KeyName;
        List(c.Panel)->SetSelectedIndex(2);
        LogCapture log;
        EXPECT_TRUE(ReloadDeveloperPanel(c.Panel)) << log.Text();
        EXPECT_TRUE(c.Panel->Visible) << c.Panel->KeyName;
        EXPECT_EQ(c.Names, Names(c.Panel)) << c.Panel->KeyName << ": the new list was not filled again";
        EXPECT_EQ(0, List(c.Panel)->SelectedIndex);
        HidePanel(c.Panel->PanelId);
    }
}

TEST_F(SaveListsTest, TheSortButtonTogglesNameAndDateOrder)
{
    WriteThreeSaves();
    ShowLoadGamePanel(true);
    for (int round = 0; round < 2; round++) {
        Click(Load, L"BTN_SORTSORT", UpdateLoadGamePanel);
        EXPECT_TRUE(SaveSortAlphabetical);
        EXPECT_EQ((std::vector<std::wstring>{ L"Middle", L"Newest", L"Older" }), Names(Load));
        EXPECT_EQ(Text(L"BTN_SORTSORT_ALPHABET"), Caption(Load, L"BTN_SORTSORT"));
        EXPECT_EQ(0, List(Load)->SelectedIndex);
        Click(Load, L"BTN_SORTSORT", UpdateLoadGamePanel);
        EXPECT_FALSE(SaveSortAlphabetical);
        EXPECT_EQ((std::vector<std::wstring>{ L"Newest", L"Middle", L"Older" }), Names(Load));
        EXPECT_EQ(Text(L"BTN_SORTSORT_DATE"), Caption(Load, L"BTN_SORTSORT"));
        EXPECT_EQ(0, List(Load)->SelectedIndex);
    }
}

TEST_F(SaveListsTest, AnEmptyFolderGivesNoRowsAndDisabledButtons)
{
    EXPECT_FALSE(HasLoadableSave());
    ShowLoadGamePanel(true);
    EXPECT_EQ(0, List(Load)->RowCount());
    EXPECT_TRUE(Load->GetButton(L"BTN_DELETESAVE")->Disabled);
    EXPECT_TRUE(Load->GetButton(L"BTN_SORTSORT")->Disabled);
    EXPECT_EQ(Text(L"BTN_SORTSORT_ALPHABET"), Caption(Load, L"BTN_SORTSORT"));
    // Back returns to the main menu.
    Input.keyStates[ESCAPE].pressed = 1;
    UpdateLoadGamePanel();
    Input.keyStates[ESCAPE].pressed = 0;
    EXPECT_FALSE(Load->Visible);
    EXPECT_TRUE(PanelTable[MAIN_MENU_PANEL]->Visible);
}

// Load: the game flow is asked to load the chosen save.
TEST_F(SaveListsTest, LoadAsksTheGameFlowForTheSelectedSave)
{
    WriteThreeSaves();
    ShowLoadGamePanel(true);
    List(Load)->SetSelectedIndex(1);
    Click(Load, L"BTN_LOADSAVE", UpdateLoadGamePanel);
    const GameStartSettings& start = GameGlobal.StartSettings;
    EXPECT_TRUE(start.LoadFromSave);
    EXPECT_STREQ(L"Saves\\Middle.zrs", start.LoadGamePath);
    EXPECT_STREQ(L"Thornmere", start.LoadMapKey);
    EXPECT_STREQ(L"Data\\Maps\\Thornmere\\Map.lev", start.LoadLevelPath);
    EXPECT_EQ(EGPS_LOADSAVEDGAME, GameGlobal.GameFlowState);
    EXPECT_FALSE(Load->Visible);
}

// Delete after the question: both files go, the list is rebuilt; a missing picture is
// logged; a cancelled question deletes nothing.
TEST_F(SaveListsTest, DeleteRemovesTheSaveAndItsPictureAfterTheQuestion)
{
    WriteThreeSaves();
    WriteFileBytes(L"Saves\\Newest.bmp", "picture");
    ShowLoadGamePanel(true);
    struct Step { int32_t Answer; const char* Log; std::vector<std::wstring> Left; } steps[] = {
        { POPUP_RESULT_CANCELLED, nullptr, { L"Newest", L"Middle", L"Older" } },
        { POPUP_RESULT_ACCEPTED, "Save File deleted <Newest>", { L"Middle", L"Older" } },
        { POPUP_RESULT_ACCEPTED, "Error! Can't remove save picture <Saves\\Middle.bmp>", { L"Older" } },
    };
    for (const Step& step : steps) {
        Click(Load, L"BTN_DELETESAVE", UpdateLoadGamePanel);
        EXPECT_FALSE(Load->Visible);
        EXPECT_EQ(POPUP_DELETE_LOADABLE_SAVE, PopupKind);
        LogCapture log;
        PopupResult = step.Answer;
        UpdateLoadGamePanel();
        EXPECT_EQ(0, PopupKind);
        EXPECT_EQ(0, PopupResult);
        EXPECT_TRUE(Load->Visible);
        EXPECT_EQ(step.Left, Names(Load));
        if (step.Log) {
            EXPECT_TRUE(log.Contains(step.Log)) << log.Text();
        }
    }
    EXPECT_EQ("", ReadFileBytes(L"Saves\\Newest.bmp"));
}

// The save list: the new-save row first whatever the dates, delete disabled on it.
TEST_F(SaveListsTest, TheSaveListKeepsTheNewSaveRowOnTop)
{
    TownLoaded = 1;
    copywchar(L"Brackmoor", GameGlobal.Saved.TownName);
    GameGlobal.GameCalendar.Month = 0;
    GameGlobal.GameCalendar.Year = 0;
    GameGlobal.Player.AdultCount = 6;
    GameGlobal.Player.YoungCount = 4;
    GameGlobal.Player.ChildCount = 3;
    ShowSaveGamePanel(true);
    ASSERT_EQ(1, List(Save)->RowCount());
    EXPECT_EQ(-1, List(Save)->Rows[0]->UserValue);
    EXPECT_EQ(Text(L"SAVE_NEWSAVE"), Names(Save)[0]);
    EXPECT_TRUE(Save->GetButton(L"BTN_DELETESAVE")->Disabled);
    EXPECT_FALSE(Save->GetButton(L"BTN_SORTSORT")->Disabled);
    EXPECT_EQ(Text(L"CAP_TownName") + L": <CFFFFEAFF>Brackmoor<C>", LabelText(Save, L"LSB_GAME_TOWNNAME"));
    EXPECT_EQ(Text(L"CAP_Population") + L" <CFFFFEAFF>6/4/3<C>", LabelText(Save, L"LSB_GAME_POPULATION"));
    const std::wstring first = Text(QueryFieldString(33, 0, 2));
    EXPECT_EQ(Text(L"CAP_GameTime") + L": <CFFFFEAFF>" + first + L", " + Text(L"CAP_Year") + L" 1<C>",
              LabelText(Save, L"LSB_GAME_INGAMETIME"));

    WriteThreeSaves();
    WriteSave(L"Future.zrs", SaveHeader(149, L"Later", 0, 0), 2099, 1, 1, 0, 0);
    ShowSaveGamePanel(true);
    EXPECT_EQ((std::vector<std::wstring>{ Text(L"SAVE_NEWSAVE"), L"Future", L"Newest", L"Middle", L"Older" }),
              Names(Save));
    List(Save)->SetSelectedIndex(4);
    List(Save)->SelectionChanged = true;
    UpdateSaveGamePanel();
    EXPECT_FALSE(Save->GetButton(L"BTN_DELETESAVE")->Disabled);
    EXPECT_EQ(L"Older", LabelText(Save, L"LAB_GAMESAVE_NAME"));
}

// A new save under a typed name, an overwrite under the listed name, and a cancel.
TEST_F(SaveListsTest, TheSaveRequestTakesTheTypedOrTheListedName)
{
    TownLoaded = 1;
    WriteSave(L"My old town.zrs", SaveHeader(149, L"Oakford", 0, 0), 2026, 3, 4, 9, 5);
    struct Case {
        int32_t        Row;
        int32_t        Kind;
        const wchar_t* Typed;
        int32_t        Answer;
        const wchar_t* Saved;                  // null: no save asked for
    } cases[] = {
        { 0, POPUP_ENTER_SAVE_NAME, L"My new town", POPUP_RESULT_ACCEPTED, L"My_new_town" },
        { 1, POPUP_OVERWRITE_SAVE, L"", POPUP_RESULT_ACCEPTED, L"My old town" },
        { 0, POPUP_ENTER_SAVE_NAME, L"Never", POPUP_RESULT_CANCELLED, nullptr },
        { 1, POPUP_OVERWRITE_SAVE, L"", POPUP_RESULT_CLOSED, nullptr },
    };
    for (const Case& c : cases) {
        GameGlobal.SaveRequest = 0;
        GameGlobal.SavePictureFlag = 0;
        GameGlobal.SaveName[0] = 0;
        ShowSaveGamePanel(true);
        List(Save)->SetSelectedIndex(c.Row);
        Click(Save, L"BTN_SAVEGAME", UpdateSaveGamePanel);
        EXPECT_FALSE(Save->Visible);
        ASSERT_EQ(c.Kind, PopupKind);
        EXPECT_TRUE(PanelTable[POPUP_PANEL_ID]->Visible);
        wcscpy(PopupText, c.Typed);
        PopupResult = c.Answer;
        HidePanel(POPUP_PANEL_ID);
        UpdateSaveGamePanel();
        EXPECT_EQ(0, PopupKind);
        EXPECT_EQ(0, PopupResult);
        if (c.Saved) {
            EXPECT_EQ(1, GameGlobal.SaveRequest);
            EXPECT_EQ(1, GameGlobal.SavePictureFlag);
            EXPECT_STREQ(c.Saved, GameGlobal.SaveName);
            EXPECT_FALSE(Save->Visible);
            EXPECT_TRUE(PanelTable[MAIN_MENU_PANEL]->Visible);
        } else {
            EXPECT_EQ(0, GameGlobal.SaveRequest);
            EXPECT_TRUE(Save->Visible);
        }
    }
}

// With a pad as the input method the new save's name is asked by the text prompt, which
// opens the on-screen keyboard on its text; the keyboard's answer becomes the save's
// name, or brings the list back when cancelled. The keyboard and mouse keep the popup.
TEST_F(SaveListsTest, APadTypesTheNewSavesNameOnTheOnScreenKeyboard)
{
    TownLoaded = 1;
    InitPromptPanel();
    InitOnScreenKeyboard();
    CGuiPanel* prompt = PanelTable[PROMPT_PANEL];
    for (uint8_t accepted : { (uint8_t)1, (uint8_t)0 }) {
        GameGlobal.SaveRequest = 0;
        GameGlobal.SaveName[0] = 0;
        QEngine->InputDeviceKind = 1;
        ShowSaveGamePanel(true);
        List(Save)->SetSelectedIndex(0);
        Click(Save, L"BTN_SAVEGAME", UpdateSaveGamePanel);
        EXPECT_FALSE(Save->Visible);
        EXPECT_EQ(0, PopupKind) << "no popup for a pad";
        ASSERT_TRUE(prompt->Visible);
        EXPECT_EQ(PROMPT_SAVE_NAME, PromptBehaviour);
        EXPECT_STREQ(POPUP_NEW_SAVE_NAME, prompt->GetEditBox(L"EDB_TEXTBOX")->EditText);

        UpdatePromptPanel();                   // the prompt's first frame hands over to the keyboard
        ASSERT_TRUE(PanelTable[KEYBOARD_PANEL]->Visible);
        EXPECT_EQ(PromptText, OnScreenKeyboard.Text);
        EXPECT_EQ(7, OnScreenKeyboard.Cursor) << "the cursor starts at the end of the text";
        UpdateSaveGamePanel();
        EXPECT_FALSE(Save->Visible) << "the list waits for the prompt";

        copywchar(L"Hill Fort", SAVE_NAME_BUFFER_UNITS, PromptText);   // typed on the keyboard
        UpdatePromptPanel();                   // the prompt's box shows it
        EXPECT_STREQ(L"Hill Fort", prompt->GetEditBox(L"EDB_TEXTBOX")->EditText);
        PromptKeyboardResult = accepted;
        HidePanel(KEYBOARD_PANEL);
        UpdatePromptPanel();
        EXPECT_FALSE(prompt->Visible);
        UpdateSaveGamePanel();
        if (accepted) {
            EXPECT_EQ(1, GameGlobal.SaveRequest);
            EXPECT_STREQ(L"Hill_Fort", GameGlobal.SaveName);
            EXPECT_TRUE(PanelTable[MAIN_MENU_PANEL]->Visible);
        } else {
            EXPECT_EQ(0, GameGlobal.SaveRequest);
            EXPECT_TRUE(Save->Visible);
        }
        QEngine->Options.ActionInputEnabled = 1;
    }
    // The keyboard and mouse type into the popup.
    QEngine->InputDeviceKind = 0;
    ShowSaveGamePanel(true);
    List(Save)->SetSelectedIndex(0);
    Click(Save, L"BTN_SAVEGAME", UpdateSaveGamePanel);
    EXPECT_EQ(POPUP_ENTER_SAVE_NAME, PopupKind);
    EXPECT_FALSE(prompt->Visible);
    HidePanel(POPUP_PANEL_ID);
}

// The quick-save key in a running town saves "QuickSave"; over the popup it does not.
TEST_F(SaveListsTest, TheQuickSaveKeyAsksForTheQuickSave)
{
    const int F5 = 63;                         // the key the shipped bindings give KEY_QUICKSAVE
    GameGlobal.GameFlowState = EGPS_INGAME;
    GameGlobal.GameStatus = 0;
    for (bool popup : { true, false }) {
        GameGlobal.SaveRequest = 0;
        GameGlobal.SaveName[0] = 0;
        if (popup) {
            ShowPanel(POPUP_PANEL_ID);
        } else {
            HidePanel(POPUP_PANEL_ID);
        }
        Input.keyStates[F5].pressed = 1;
        UpdateGameHotKeys();
        Input.keyStates[F5].pressed = 0;
        EXPECT_EQ(popup ? 0 : 1, GameGlobal.SaveRequest) << popup;
        EXPECT_STREQ(popup ? L"" : L"QuickSave", GameGlobal.SaveName) << popup;
    }
    GameGlobal.GameFlowState = EGPS_MAINMENU;
}
