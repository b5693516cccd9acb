// The script module's text tags: fixed tags, hint values, the town hall by its level,
// global script variables and tags that nobody knows, also through a whole text.
#include <gtest/gtest.h>
#include "QDL2_ScriptTextTags.h"
#include "QDL2_TextTokens.h"
#include "QDL2_GameGlobal.h"
#include "QE_EngineGlobal.h"
#include "QE_ScriptSystem.h"
#include "QE_TextList.h"
#include "QE_BaseTable.h"
#include "QE_Options.h"
#include "EngineRootEnvironment.h"
#include "Morvane_AuxRecords.h"
#include "QE_GUI_TextOverlay.h"
#include "TestFiles.h"
#include "QE_String.h"
#include "QE_GUI_Controls.h"
#include "QE_GUI_Panel.h"
#include "QE_ScriptGameWorld.h"
#include "QDL2_ScriptServices.h"

#include <windows.h>

#include <string>

namespace {

class ScriptTextTags : public FreshEngineRootTest {
protected:
    void SetUp() override
    {
        FreshEngineRootTest::SetUp();
        ClearGlobalScriptVariables();
    }
    void TearDown() override
    {
        ClearGlobalScriptVariables();
        FreshEngineRootTest::TearDown();
    }
    static std::wstring Tag(const wchar_t* token)
    {
        wchar_t value[128] = L"unchanged";
        ExpandToken(token, value, 128);
        return value;
    }
};

}   // namespace

TEST_F(ScriptTextTags, FixedTagsAndHintValues)
{
    QEngine->HintValues[0] = 12;
    QEngine->HintValues[1] = -3;
    wcscpy(QEngine->HintString, L"Timber");
    wcscpy(QEngine->HintColouredString, L"Fire!");
    QEngine->HintColourKind = 2;
    SetNoteName(L"Old Mill");
    wcscpy(GameGlobal.Player.TownName, L"Brackenford");
    struct Case {
        const wchar_t* Token;
        const wchar_t* Value;
    };
    const Case cases[] = {
        { L"[HINT_VAL]", L"12" },           { L"[X]", L"12" },
        { L"[HINT_VAL2]", L"-3" },          { L"[Y]", L"-3" },
        { L"[HINT_STR]", L"Timber" },       { L"[TOKEN_TRADE_DEAL]", L"Timber" },
        { L"[OrchardPenalty]", L"Timber" }, // the orchard's bee effect is handed over in the hint text
        { L"[HINT_STRCOL]", L"<CFF0000FF>Fire!<C>" },
        { L"[HIGHLIGHTCOLOR]", L"<Cec8d17ff>" }, { L"[RESOURCESCOLOR]", L"<Cec8d17ff>" },
        { L"[ENDCOLOR]", L"<C>" },          { L"[PERCENT]", L"%" },
        { L"[WORKER]", L"\u0970" },         { L"[BULLET]", L"\u0982" },
        { L"[NOTE_NAME]", L"Old Mill" },    { L"[TownName]", L"Brackenford" },
        { L"[PC_Name]", L"unchanged" },     // known, shows nothing of its own
    };
    for (const Case& c : cases) {
        wchar_t value[128] = L"unchanged";
        EXPECT_EQ(0, ExpandToken(c.Token, value, 128));
        EXPECT_EQ(std::wstring(c.Value), value) << std::wstring(c.Token).size();
    }
    // Exact spelling: the lower-case form is no tag and comes back as it is.
    wchar_t value[128] = L"";
    EXPECT_EQ(100, ExpandToken(L"[hint_val]", value, 128));
    EXPECT_STREQ(L"[hint_val]", value);
}

TEST_F(ScriptTextTags, TownHallByItsLevel)
{
    AddTextToList(&MainTextList, L"BU_Townhall", L"Town Hall");
    AddTextToList(&MainTextList, L"BU_CouncilHall", L"Council Hall");
    AddTextToList(&MainTextList, L"BU_RoyalHall", L"Royal Hall");
    GameGlobal.Player.TownHallLevel = 2;
    EXPECT_EQ(L"Town Hall", Tag(L"[TOWN_HALL]"));
    EXPECT_EQ(L"Council Hall", Tag(L"[NEXT_TOWN_HALL]"));
    GameGlobal.Player.TownHallLevel = 4;
    EXPECT_EQ(L"Royal Hall", Tag(L"[TOWN_HALL]"));
    EXPECT_EQ(L"Royal Hall", Tag(L"[NEXT_TOWN_HALL]"));
    GameGlobal.Player.TownHallLevel = 0;
}

TEST_F(ScriptTextTags, GlobalScriptVariables)
{
    ScriptGlobalVars& globals = GetScriptRegistry().GlobalVars;
    globals.Int.Set_variable_name(L"$Gold", 250);
    globals.Float.Set_variable_name(L"$Rate", 2.5f);
    globals.String.Set_variable_name(L"$Greeting", L"Welcome");
    EXPECT_EQ(L"250", Tag(L"[$Gold]"));
    EXPECT_EQ(L"2.50", Tag(L"[$Rate]"));
    EXPECT_EQ(L"Welcome", Tag(L"[$Greeting]"));
    EXPECT_EQ(L"unchanged", Tag(L"[$Nothing]"));   // a name without a variable writes nothing

    wchar_t text[256] = L"[$Greeting] to [TownName]: [$Gold] coins, [PERCENT]";
    wcscpy(GameGlobal.Player.TownName, L"Thornmere");
    ExpandTextTokens(text, 256);
    EXPECT_STREQ(L"Welcome to Thornmere: 250 coins, %", text);
}

// The icon tags are characters of the base tables (the coin: column 6 of the first
// resource; the social indicators: column 4 of rows 0 to 10, both luxury tags on row 7),
// and the shortcut tags name the key bound to their action, in the highlight colour.
TEST_F(ScriptTextTags, IconAndShortcutTags)
{
    LoadBaseList(L"Data\\Base\\Base.mvdb");
    // The data tree's own rows when it has them; else rows of the test's own.
    if (GetBaseRowCount(34) == 0) {
        const wChar* coin[] = { L"0", L"RES_Coins", L"-", L"-", L"-", L"-", L"9733" };
        ASSERT_EQ(0, AddBaseRow(34, coin, 7));
    }
    if (GetBaseRowCount(49) == 0) {
        for (int row = 0; row <= 10; row++) {
            const std::wstring number = std::to_wstring(row), code = std::to_wstring(0x2460 + row);
            const wChar* fields[] = { number.c_str(), L"SI", L"-", L"-", code.c_str() };
            ASSERT_EQ(row, AddBaseRow(49, fields, 5));
        }
    }
    auto icon = [](int table, int column, int row) {
        const int code = GetFieldInt(table, column, row);
        EXPECT_GT(code, 32) << "table " << table << " row " << row << " has no printable icon character";
        return std::wstring(1, (wchar_t)code);
    };
    const std::wstring coinIcon = icon(34, 6, 0);
    std::wstring si[11];
    for (int row = 0; row <= 10; row++) {
        si[row] = icon(49, 4, row);
    }
    struct Binding {
        int Action;
        int Key;
    } const bindings[] = { { 63, 36 }, { 27, 19 }, { 26, 57 }, { 50, 2 }, { 51, 3 }, { 52, 4 }, { 53, 5 }, { 60, 34 } };
    for (const Binding& b : bindings) {
        OptionKeyBind* binding = QEngine->Options.m_keyBindOptions.AddNew();
        wcscpy(binding->m_keyName, L"KEY_TEST");
        binding->m_actionId = b.Action;
        binding->m_keyBinding[0] = b.Key;
    }
    struct Case {
        const wchar_t* Token;
        std::wstring   Value;
    };
    const Case cases[] = {
        { L"[ICO_COIN]", coinIcon },
        { L"[SI_Health]", si[0] },      { L"[SI_Safety]", si[1] },      { L"[SI_Immigration]", si[2] },
        { L"[SI_Loyalty]", si[3] },     { L"[SI_Religion]", si[4] },    { L"[SI_Education]", si[5] },
        { L"[SI_BasicGoods]", si[6] },  { L"[SI_Luxury]", si[7] },      { L"[SI_LuxuryGoods]", si[7] },
        { L"[SI_Taxes]", si[8] },       { L"[SI_Housing]", si[9] },     { L"[SI_Happiness]", si[10] },
        { L"[SHORTCUT_JobsBoard]", L"<Cec8d17ff>[J]<C>" },   { L"[SHORTCUT_Research]", L"<Cec8d17ff>[R]<C>" },
        { L"[SHORTCUT_Pause]", L"<Cec8d17ff>[SPACE]<C>" },   { L"[SHORTCUT_SetSpeed1]", L"<Cec8d17ff>[1]<C>" },
        { L"[SHORTCUT_SetSpeed2]", L"<Cec8d17ff>[2]<C>" },   { L"[SHORTCUT_SetSpeed3]", L"<Cec8d17ff>[3]<C>" },
        { L"[SHORTCUT_SetSpeed4]", L"<Cec8d17ff>[4]<C>" },   { L"[SHORTCUT_GridCycle]", L"<Cec8d17ff>[G]<C>" },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.Value, Tag(c.Token)) << std::wstring(c.Token).size();
    }
    wchar_t value[128] = L"";
    EXPECT_EQ(100, ExpandToken(L"[SI_Weather]", value, 128)) << "no such indicator";
    QEngine->Options.m_keyBindOptions.DeleteAllPointers();
    ReleaseBase();
}

// A binding's own name as a tag: with the keyboard and mouse the key in the highlight
// colour; with another input method the key alone, after its modifier's key and " + "
// when the binding needs a modifier for that method.
TEST_F(ScriptTextTags, BindingNamesShowTheirKeyAndModifier)
{
    OptionKeyBind* modifier = QEngine->Options.m_keyBindOptions.AddNew();
    wcscpy(modifier->m_keyName, L"KEY_MODIFIER");
    modifier->m_actionId = 71;
    modifier->m_keyBinding[0] = modifier->m_keyBinding[1] = 57;
    OptionKeyBind* jobs = QEngine->Options.m_keyBindOptions.AddNew();
    wcscpy(jobs->m_keyName, L"KEY_JOBS");
    jobs->m_actionId = 72;
    jobs->m_keyBinding[0] = jobs->m_keyBinding[1] = 36;
    ASSERT_TRUE(SUCCEEDED(jobs->m_prerequisites.m_appliesTo.SetSize(1)));
    jobs->m_prerequisites.m_appliesTo[0] = 1;  // the modifier is needed on the pad only
    jobs->m_prerequisites.m_bindings.Add(modifier);
    OptionKeyBind* plain = QEngine->Options.m_keyBindOptions.AddNew();
    wcscpy(plain->m_keyName, L"KEY_PLAIN");
    plain->m_actionId = 73;
    plain->m_keyBinding[0] = plain->m_keyBinding[1] = 19;

    struct Case {
        int            Method;
        const wchar_t* Token;
        const wchar_t* Value;
    };
    const Case cases[] = {
        { 0, L"[KEY_JOBS]", L"<Cec8d17ff>[J]<C>" },
        { 1, L"[KEY_JOBS]", L"SPACE + J" },
        { 1, L"[KEY_PLAIN]", L"R" },
        { 0, L"[KEY_PLAIN]", L"<Cec8d17ff>[R]<C>" },
    };
    const int method = QEngine->InputDeviceKind;
    for (const Case& c : cases) {
        QEngine->InputDeviceKind = c.Method;
        EXPECT_EQ(c.Value, Tag(c.Token)) << c.Method;
    }
    QEngine->InputDeviceKind = method;

    // While shortcuts are recorded, each binding tag adds its action; the fixed tags do not.
    GameGlobal.ShownShortcutActions.Clear();
    Tag(L"[KEY_JOBS]");
    EXPECT_EQ(0, GameGlobal.ShownShortcutActions.Size) << "not recording";
    GameGlobal.ShortcutRecording = 1;
    Tag(L"[KEY_JOBS]");
    Tag(L"[PERCENT]");
    Tag(L"[KEY_PLAIN]");
    GameGlobal.ShortcutRecording = 0;
    ASSERT_EQ(2, GameGlobal.ShownShortcutActions.Size);
    EXPECT_EQ(72, GameGlobal.ShownShortcutActions[0]);
    EXPECT_EQ(73, GameGlobal.ShownShortcutActions[1]);
    GameGlobal.ShownShortcutActions.Clear();
    jobs->m_prerequisites.m_bindings.ClearPointers();
    QEngine->Options.m_keyBindOptions.DeleteAllPointers();
}

// The game's side of the tutorial and screen statements: a tutorial page is queued for the
// game's update (with its log line) unless the player's option, the scripts' switch or game
// status 1 refuses it; screen lines and texts are queued as kinds 6 and 7.
TEST_F(ScriptTextTags, TutorialAndScreenStatementsQueueRequests)
{
    const ScriptGameHooks before = GetScriptGameHooks();
    InstallScriptGameHooks();
    ClearScriptGlobalTables();
    TutorialPanelRequests.DeleteAllPointers();
    auto run = [](const std::string& text) {
        ASSERT_TRUE(WriteFileBytes(L"Hooks.sal", text));
        const int32_t id = LoadScriptSystemFromFile(L"Hooks.sal");
        ASSERT_GE(id, 0);
        RunScriptSystem(GetScriptSystem(id), 0, false);
        ReleaseScriptSystem(id);
    };
    struct Case {
        const char* What;
        uint8_t     TutorialOff;
        int32_t     GameStatus;
        const char* Text;
        int32_t     Kind;                      // of the one request queued, 0 none
        int32_t     Id;
        float       Duration;
    };
    const Case cases[] = {
        { "tutorial page", 0, 0, "tutorial 5 ;\n", TPR_SHOW_TUTORIAL_PANEL, 5, 0.0f },
        { "tutorial option off", 1, 0, "tutorial 5 ;\n", 0, 0, 0.0f },
        { "game status 1", 0, 1, "tutorial 5 ;\n", 0, 0, 0.0f },
        { "switched off by a script", 0, 0, "tutorial Enable 0 ;\ntutorial 5 ;\n", 0, 0, 0.0f },
        { "switched on again", 0, 0, "tutorial Enable 1 ;\ntutorial 6 ;\n", TPR_SHOW_TUTORIAL_PANEL, 6, 0.0f },
        { "screen line", 0, 0, "int l = 3 ;\nscreen ShowLine l ;\n", TPR_PANEL_ONE_VALUE, 3, 0.0f },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        DeleteFileW(L"TessaryLog.txt");
        QEngine->TutorialOff = c.TutorialOff;
        GameGlobal.GameStatus = c.GameStatus;
        run(c.Text);
        ASSERT_EQ(c.Kind ? 1u : 0u, TutorialPanelRequests.ElementNum());
        if (c.Kind) {
            EXPECT_EQ(c.Kind, TutorialPanelRequests[0]->Kind);
            EXPECT_EQ(c.Id, TutorialPanelRequests[0]->Panel);
            EXPECT_FLOAT_EQ(c.Duration, TutorialPanelRequests[0]->Value2);
        }
        const bool logged = FindLine(ReadLogLines(), "ShowTutorialPanel: " + std::to_string(c.Id) + " 0 1") >= 0;
        EXPECT_EQ(c.Kind == TPR_SHOW_TUTORIAL_PANEL, logged);
        TutorialPanelRequests.DeleteAllPointers();
    }
    GameGlobal.GameStatus = 0;
    ClearScriptGlobalTables();
    StopAndReleaseAllScript();
    GetScriptGameHooks() = before;
}

// The per-tag step is one step for the tag expander and for whole texts: each tag gives
// the same value both ways; a tag nobody knows comes back as itself (the text keeps it);
// a dollar tag without its variable leaves the caller's buffer, which the text expansion
// starts empty, so the text loses the tag. An unknown tag longer than the value buffer
// is cut without an error line: it is not an error.
TEST_F(ScriptTextTags, OneTagStepServesTagsAndWholeTexts)
{
    GetScriptRegistry().GlobalVars.Int.Set_variable_name(L"$Sheep", 41);
    QEngine->HintValues[0] = 7;
    struct Case {
        const wchar_t* Token;
        int            Result;
        const wchar_t* Value;   // the step's value, from an empty buffer
        const wchar_t* Text;    // "<" token ">" expanded as a text
    };
    const Case cases[] = {
        { L"[HINT_VAL]", 0, L"7", L"<7>" },
        { L"[$Sheep]", 0, L"41", L"<41>" },
        { L"[$Goats]", 0, L"", L"<>" },
        { L"[ENDCOLOR]", 0, L"<C>", L"<<C>>" },
        { L"[Nobody]", 100, L"[Nobody]", L"<[Nobody]>" },
        { L"[$]", 0, L"", L"<>" },
        { L"[hint_val]", 100, L"[hint_val]", L"<[hint_val]>" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.Token, c.Token + wcslen(c.Token)));
        wchar_t value[128] = L"";
        EXPECT_EQ(c.Result, ExpandToken(c.Token, value, 128));
        EXPECT_STREQ(c.Value, value);
        wchar_t text[256];
        FormatString(text, 256, L"<%s>", c.Token);
        ExpandTextTokens(text, 256);
        EXPECT_STREQ(c.Text, text);
    }

    DeleteFileW(L"TessaryLog.txt");
    std::wstring longTag = L"[" + std::wstring(200, L'q') + L"]";
    wchar_t value[128] = L"";
    EXPECT_EQ(100, ExpandToken(longTag.c_str(), value, 128));
    EXPECT_EQ(longTag.substr(0, 127), value);
    EXPECT_LT(FindLine(ReadLogLines(), "Error"), 0) << "an unknown tag is no error";
}

// The game's server of the script requests: a screen text shows the text of its key on
// the first on-screen text overlay for its display time (a number as the key names the
// key of its digits); a key without a text queues nothing; a screen line, which has no
// panel yet, is reported as not shown.
TEST_F(ScriptTextTags, ScreenTextsReachTheOverlay)
{
    const ScriptGameHooks before = GetScriptGameHooks();
    InstallScriptGameHooks();
    TutorialPanelRequests.DeleteAllPointers();
    AddTextToList(&MainTextList, L"SCR_VALLEY", L"The valley wakes");
    AddTextToList(&MainTextList, L"12", L"Twelve bells");
    struct Case {
        const char*    What;
        const char*    Text;
        int            Queued;
        const wchar_t* Shown;                  // the overlay's new line, or null
        float          Time;
        const char*    Logged;                 // or null
    };
    const Case cases[] = {
        { "text by key", "screen ShowText SCR_VALLEY 2.5 ;\n", 1, L"The valley wakes", 2.5f, nullptr },
        { "an integer key", "int k = 12 ;\nscreen ShowText k 4 ;\n", 1, L"Twelve bells", 4.0f, nullptr },
        { "a key without a text", "screen ShowText SCR_NOWHERE 2.0 ;\n", 0, nullptr, 0.0f,
          "Error! ScriptError_UpdateScriptSystemEngine ESFSC_ShowText id = -1 (0) (Serve.sal)" },
        { "a screen line", "int l = 3 ;\nscreen ShowLine l ;\n", 1, nullptr, 0.0f,
          "Warning! ShowScriptScreenLine 3 (0.00): no screen-line panel yet, not shown" },
    };
    OverlayPanel* overlay = GetOverlay(0);
    ASSERT_NE(nullptr, overlay);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        DeleteFileW(L"TessaryLog.txt");
        overlay->Lines.Clear();
        ASSERT_TRUE(WriteFileBytes(L"Serve.sal", c.Text));
        const int32_t id = LoadScriptSystemFromFile(L"Serve.sal");
        ASSERT_GE(id, 0);
        RunScriptSystem(GetScriptSystem(id), 0, false);
        ReleaseScriptSystem(id);
        EXPECT_EQ(c.Queued, ServeTutorialPanelRequests(ServeScriptInterfaceRequest));
        EXPECT_EQ(0u, TutorialPanelRequests.ElementNum()) << "a served request leaves the queue";
        ASSERT_EQ(c.Shown ? 1 : 0, overlay->Lines.Size);
        if (c.Shown) {
            EXPECT_STREQ(c.Shown, overlay->Lines[0].Text);
            EXPECT_FLOAT_EQ(c.Time, overlay->Lines[0].Time);
            EXPECT_TRUE(overlay->Lines[0].Active);
        }
        if (c.Logged) {
            EXPECT_GE(FindLine(ReadLogLines(), c.Logged), 0);
        }
    }
    overlay->Lines.Clear();
    StopAndReleaseAllScript();
    GetScriptGameHooks() = before;
}

// The game's button look-up for the scripts: a button the panel does not have is reported
// and nothing is written (the panel's stand-by button stays untouched); a known one takes
// its click script, its disabled flag and its click.
TEST_F(ScriptTextTags, ScriptsFindThePanelsButtonsOrReportThem)
{
    const ScriptGameHooks savedGame = GetScriptGameHooks();
    const ScriptWorldHooks savedWorld = GetScriptWorldHooks();
    InstallScriptGameHooks();
    InstallScriptServiceHooks();
    CGuiPanel panel;
    copywchar(L"ScriptTown", panel.KeyName);
    CButton* ok = panel.Button.Add(new CButton);
    copywchar(L"Ok", ok->KeyName);
    ok->Visible = true;
    ok->Disabled = false;
    ok->Clicked = false;
    ok->OnButtonClickScriptId = -1;
    GetPanelList()->Add(&panel);
    bool notFound = false;
    const int32_t standByScript = panel.GetButton(L"Nothing", &notFound)->OnButtonClickScriptId;
    DeleteFileW(L"TessaryLog.txt");
    ASSERT_TRUE(WriteFileBytes(L"Buttons.sal", "game SetButtonClick ScriptTown Missing Data\\Scripts\\Empty.sal ;\n"
                                               "game SetButtonClick ScriptTown Ok Data\\Scripts\\Empty.sal ;\n"
                                               "game SetButtonEnabled ScriptTown Ok 0 ;\ngame ButtonClick ScriptTown 0 ;\n"));
    const int32_t id = LoadScriptSystemFromFile(L"Buttons.sal");
    ASSERT_GE(id, 0);
    RunScriptSystem(GetScriptPool()[(uint32_t)id], 0, false);
    EXPECT_GE(FindLine(ReadLogLines(), "Error! ScriptError: ESC_Game ESFG_SetButtonClickScript Button notExist in panel <ScriptTown> (0) (Buttons.sal)"), 0);
    EXPECT_EQ(panel.GetButton(L"Nothing", &notFound)->OnButtonClickScriptId, standByScript);
    EXPECT_GE(ok->OnButtonClickScriptId, 0);
    EXPECT_TRUE(ok->Disabled);
    EXPECT_TRUE(ok->Clicked);
    StopAndReleaseAllScript();
    GetPanelList()->FindAndDeleteElement(&panel);
    panel.Button.DeleteAllPointers();
    GetScriptGameHooks() = savedGame;
    GetScriptWorldHooks() = savedWorld;
}
