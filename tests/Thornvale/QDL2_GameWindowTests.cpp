/*
 * Checks the game window's message procedure: WindowInit makes a real window of 320 x 200,
 * GameWindowProc is called directly with a message, and the outcome is read from the engine root,
 * the game globals, the input state, the panels or the captured log. The tests walk tables of
 * cases, setting the flags and states a case depends on before its message is sent.
 * GameWindowPanelTest adds a filled panel list for the keys and clicks that work on panels. Tests
 * that need several windows destroy each one and unregister its class before making the next.
 */
#include "QDL2_GameWindow.h"
#include "Dunmarrow3Main.h"
#include "Dunmarrow3FrameStep.h"
#include "QE_GUI_Panel.h"
#include "QE_ShaderList.h"
#include "QDL2_GameGlobal.h"
#include "QE_EngineGlobal.h"
#include "QE_Input.h"
#include "EngineRootEnvironment.h"
#include "DeveloperConsole.h"
#include "Morvane_LevelObjects.h"
#include "Morvane_World.h"
#include "QE_Math.h"
#include "LogCapture.h"

#include <gtest/gtest.h>
#include <shlobj.h>
#include <string>

namespace {

// A game window of 320 x 200 made the way start-up makes it, fed messages directly.
class GameWindowTest : public FreshEngineRootTest {
protected:
    // Size, position and type go into the engine root before WindowInit, which makes the window
    // from them. A failing ASSERT leaves only this helper, not the test that called it.
    void MakeWindow(int type)
    {
        QEngine->ScreenWidth = 320;
        QEngine->ScreenHeight = 200;
        QEngine->WindowPosition[0] = 40.0f;
        QEngine->WindowPosition[1] = 30.0f;
        QEngine->WindowType = type;
        ASSERT_EQ(WindowInit(GetModuleHandleW(nullptr), SW_SHOWNOACTIVATE), 0);
        Window = QEngine->WindowHandle;
        ASSERT_NE(Window, nullptr);
    }
    void SetUp() override
    {
        FreshEngineRootTest::SetUp();
        // The drop tests build their file names on this folder, as the root of the data tree.
        GetCurrentDirectoryW(256, QEngine->WorkingDirectory);
        WindowHasFocus = 1;
    }
    void TearDown() override
    {
        // A class cannot be unregistered while a window of it exists, so the window goes first.
        // Window is null here when the test made none or has destroyed its last one itself.
        if (Window) {
            DestroyWindow(Window);
        }
        UnregisterClassW(L"Tessary", GetModuleHandleW(nullptr));
        FreshEngineRootTest::TearDown();
    }
    HWND Window = nullptr;
};

TEST_F(GameWindowTest, SizeMessageKeepsTheConfiguredClientAreaAtTheCorner)
{
    struct Case {
        int  Type;
        bool ClientIsConfigured;               // else the whole window is
    };
    // Types 0 and 1 expect the whole window to measure 320 x 200. Type 2 expects that of the
    // client area, so its outer size is left unchecked.
    const Case cases[] = { { 0, false }, { 1, false }, { 2, true } };
    for (const Case& c : cases) {
        MakeWindow(c.Type);
        // The place and size differ from what is expected afterwards, so the checks can only pass
        // if the message moves and resizes the window. The corner is expected at (0, 0), not at
        // the configured position (40, 30).
        SetWindowPos(Window, HWND_TOP, 100, 80, 500, 400, SWP_NOACTIVATE);   // sends WM_SIZE
        GameWindowProc(Window, WM_SIZE, 0, MAKELPARAM(500, 400));
        RECT outer, client;
        GetWindowRect(Window, &outer);
        GetClientRect(Window, &client);
        EXPECT_EQ(outer.left, 0) << c.Type;
        EXPECT_EQ(outer.top, 0) << c.Type;
        if (c.ClientIsConfigured) {
            EXPECT_EQ(client.right - client.left, 320) << c.Type;
            EXPECT_EQ(client.bottom - client.top, 200) << c.Type;
        } else {
            EXPECT_EQ(outer.right - outer.left, 320) << c.Type;
            EXPECT_EQ(outer.bottom - outer.top, 200) << c.Type;
        }
        DestroyWindow(Window);
        // Null keeps TearDown from destroying the same window again if the next MakeWindow fails.
        Window = nullptr;
        UnregisterClassW(L"Tessary", GetModuleHandleW(nullptr));
    }
}

TEST_F(GameWindowTest, FocusLossAndReturnFollowTheFocusFreezeFramesAndMinimiseOnlyAfterTheMainMenu)
{
    struct Case {
        int     Type;
        uint8_t MainMenuShown;
        uint8_t Background;                    // CHC_RUNGAMEINBACKGROUND
        bool    Minimised;
        bool    Frozen;                        // the frame step stands while the focus is away
    };
    const Case cases[] = {
        { 0, 0, 1, false, true },              // before the main menu nothing of the display changes
        { 0, 1, 1, true, true },               // a full-screen game gives the desktop back
        { 2, 1, 0, false, true },              // a window stays where it is
        { 2, 1, 1, false, false },             // and may play on in the background
    };
    for (const Case& c : cases) {
        MakeWindow(c.Type);
        // Both values are set before the focus goes, since the reaction depends on them together
        // with the type: with both at 1, type 0 is minimised and frozen, while type 2 is neither.
        QEngine->MainMenuShown = c.MainMenuShown;
        QEngine->OptionFlags[CHC_RUNGAMEINBACKGROUND] = c.Background;
        // One capture spans both messages. The logged pair is the old focus and then the new one:
        // "1 0" on the loss, "0 1" on the return.
        LogCapture log;
        EXPECT_EQ(GameWindowProc(Window, WM_KILLFOCUS, 0, 0), 0);
        EXPECT_EQ(QEngine->WindowFocused, 0);
        EXPECT_EQ(WindowHasFocus, 0);
        EXPECT_TRUE(log.Contains("SetWindowsFocus: 1 0"));
        EXPECT_EQ(IsIconic(Window) != 0, c.Minimised) << c.Type << " " << (int)c.MainMenuShown;
        EXPECT_EQ(IsFrameFrozen(QEngine), c.Frozen) << c.Type << " " << (int)c.Background;

        // The release of a key let go while another window has the focus does not arrive here, so
        // the return of the focus has to clear what was held. Key and button are set by hand to
        // show that it does.
        Input.keyStates[0x1E].down = 1;        // a key held when the focus went away
        Input.mouseButtons[0].down = 1;
        EXPECT_EQ(GameWindowProc(Window, WM_SETFOCUS, 0, 0), 0);
        EXPECT_EQ(QEngine->WindowFocused, 1);
        EXPECT_EQ(WindowHasFocus, 1);
        EXPECT_TRUE(log.Contains("SetWindowsFocus: 0 1"));
        EXPECT_EQ(Input.keyStates[0x1E].down, 0);
        EXPECT_EQ(Input.mouseButtons[0].down, 0);
        // With the focus back the frame step runs in every case, including those that stood still
        // without it.
        EXPECT_FALSE(IsFrameFrozen(QEngine));
        DestroyWindow(Window);
        Window = nullptr;
        UnregisterClassW(L"Tessary", GetModuleHandleW(nullptr));
    }
}

TEST_F(GameWindowTest, CloseAndWheelMessagesRaiseTheirFlags)
{
    struct Case {
        UINT    Message;
        WPARAM  WParam;
        uint8_t Exit, WheelUp, WheelDown;
    };
    // The wheel's turn is the signed high word of wParam: (WORD)-120 is stored as 65416 and must
    // be read as -120 again to raise WheelDown. A turn of 0 raises neither flag.
    const Case cases[] = {
        { WM_CLOSE, 0, 1, 0, 0 },
        { WM_DESTROY, 0, 1, 0, 0 },
        { WM_MOUSEWHEEL, MAKEWPARAM(0, 120), 0, 1, 0 },
        { WM_MOUSEWHEEL, MAKEWPARAM(0, (WORD)-120), 0, 0, 1 },
        { WM_MOUSEWHEEL, MAKEWPARAM(0, 0), 0, 0, 0 },
        { WM_MOUSEMOVE, 0, 0, 0, 0 },
    };
    MakeWindow(2);
    // One window serves all the cases. WM_DESTROY is only handed to the procedure here, which does
    // not destroy the window by itself.
    for (const Case& c : cases) {
        ExitRequest = 0;
        // Cleared for each case, or the exit flag raised by WM_CLOSE would still stand when the
        // wheel rows expect 0.
        Input.WheelUp = Input.WheelDown = 0;
        EXPECT_EQ(GameWindowProc(Window, c.Message, c.WParam, 0), 0);
        EXPECT_EQ(ExitRequest, c.Exit) << c.Message;
        EXPECT_EQ(Input.WheelUp, c.WheelUp) << c.Message << " " << c.WParam;
        EXPECT_EQ(Input.WheelDown, c.WheelDown) << c.Message << " " << c.WParam;
    }
    ExitRequest = 0;
    Input.WheelUp = Input.WheelDown = 0;
}

// A drop handle as the shell makes it: the file names follow the header, each ended by
// a zero, the list by another.
HDROP MakeDrop(const std::wstring names[], int count)
{
    // For the names "a" and "b" the list is a, 0, b, 0, 0: five characters, so 10 bytes after the
    // header.
    std::wstring list;
    for (int i = 0; i < count; i++) {
        list += names[i];
        list.push_back(L'\0');
    }
    list.push_back(L'\0');
    // GHND gives zeroed, movable memory, so header fields not set below are 0. pFiles is the
    // offset of the list from the start of the block, and fWide marks its characters as UTF-16.
    HGLOBAL memory = GlobalAlloc(GHND, sizeof(DROPFILES) + list.size() * sizeof(wchar_t));
    DROPFILES* header = (DROPFILES*)GlobalLock(memory);
    header->pFiles = sizeof(DROPFILES);
    header->fWide = TRUE;
    memcpy((char*)header + sizeof(DROPFILES), list.data(), list.size() * sizeof(wchar_t));
    GlobalUnlock(memory);
    return (HDROP)memory;
}

// Cuts each character to one byte, which keeps a path whole only while it is ASCII.
std::string Narrow(const std::wstring& text)
{
    return std::string(text.begin(), text.end());
}

TEST_F(GameWindowTest, DroppedFilesAreLookedUpByTheirNameInTheDataTreeOnlyWithCheats)
{
    MakeWindow(2);
    const std::wstring root = QEngine->WorkingDirectory;
    const std::wstring names[] = {
        root + L"\\Data\\Textures\\Dropped.dds",
        L"C:\\Elsewhere\\Other.dds",
        root + L"\\Data\\Shaders\\Dropped.fx",
    };
    struct Case {
        uint8_t     Cheats;
        std::string Lines[3];                  // empty: no line expected
    };
    // A path below the working folder is logged whole and then again from "Data" on. A path
    // elsewhere still gets its line, with the second field empty.
    const Case cases[] = {
        { 1, { "Texture Drop <" + Narrow(names[0]) + "> <Data\\Textures\\Dropped.dds> -1",
               "Texture Drop <C:\\Elsewhere\\Other.dds> <> -1",
               "Texture Drop <" + Narrow(names[2]) + "> <Data\\Shaders\\Dropped.fx> -1" } },
        { 0, { "", "", "" } },
    };
    for (const Case& c : cases) {
        QEngine->OptionFlags[CHC_CHEATSENABLED] = c.Cheats;
        LogCapture log;
        // Every message gets a handle of its own, made from the same names.
        EXPECT_EQ(GameWindowProc(Window, WM_DROPFILES, (WPARAM)MakeDrop(names, 3), 0), 0);
        for (const std::string& line : c.Lines) {
            if (!line.empty()) {
                EXPECT_TRUE(log.Contains(line)) << line;
            }
        }
        // The empty table lines are skipped above, so this check is what covers the case without
        // cheats: not one drop line may be logged.
        if (!c.Cheats) {
            EXPECT_FALSE(log.Contains("Texture Drop"));
        }
    }
}

TEST_F(GameWindowTest, SeveralDroppedFilesRecompileOnlyTheFirstShaderNamedByTheLastFile)
{
    MakeWindow(2);
    const std::wstring root = QEngine->WorkingDirectory;
    struct Case {
        std::wstring Last;                     // the last dropped file
        int          Recompiled;               // shader entry compiled again, -1 none
    };
    // The first file is Dropped.fx in every case and only the last one varies. With Other.fx last,
    // entry 99 alone is compiled, so the earlier Dropped.fx has no effect on the choice.
    const Case cases[] = {
        { root + L"\\Data\\Shaders\\Dropped.fx", 100 },    // 100 and 101 match: the first one only
        { root + L"\\Data\\Shaders\\Other.fx", 99 },
        { root + L"\\Data\\Shaders\\Nothing.fx", -1 },
        { L"C:\\Elsewhere\\Dropped.fx", -1 },                 // outside the data tree: no name to match
    };
    // These paths are in lower case while the dropped names have capitals, so a match has to
    // ignore case.
    const wchar_t* paths[] = { L"data\\shaders\\other.fx", L"data\\shaders\\dropped.fx", L"data\\shaders\\dropped.fx" };
    for (int i = 0; i < 3; i++) {
        GetShader(99 + i)->InUse = 1;
        wcscpy(GetShader(99 + i)->Path, paths[i]);
    }
    QEngine->OptionFlags[CHC_CHEATSENABLED] = 1;
    for (const Case& c : cases) {
        const std::wstring names[] = { root + L"\\Data\\Shaders\\Dropped.fx", c.Last };
        LogCapture log;
        GameWindowProc(Window, WM_DROPFILES, (WPARAM)MakeDrop(names, 2), 0);
        const std::string text = log.Text();
        // A compile attempt shows in the log as "cannot be compiled", so the number of these texts
        // is the number of shaders tried. A count of 2 in the first case would mean that 101 was
        // compiled as well as 100.
        size_t count = 0;
        for (size_t at = text.find("cannot be compiled"); at != std::string::npos; at = text.find("cannot be compiled", at + 1)) {
            count++;
        }
        EXPECT_EQ(count, c.Recompiled == -1 ? 0u : 1u) << Narrow(c.Last);
        if (c.Recompiled != -1) {
            // Entries start at 99, so entry 100 is looked up as paths[1].
            EXPECT_TRUE(log.Contains("<" + Narrow(paths[c.Recompiled - 99]) + ">")) << Narrow(c.Last);
        }
    }
    for (int i = 0; i < 3; i++) {
        GetShader(99 + i)->InUse = 0;
        GetShader(99 + i)->Path[0] = 0;
    }
}

TEST_F(GameWindowTest, DeveloperKeysActOnlyWithCheatsAndF9OnlyInAGame)
{
    // A held key's repeats (lParam bit 30) ask for no second run.
    const LPARAM repeat = 0x40000000;
    struct Case {
        uint8_t Cheats;
        int32_t FlowState;
        LPARAM  State;
        uint8_t Request;
    };
    // Only the first row meets all the conditions; each of the others breaks one: a repeat, the
    // main menu, no cheats.
    const Case cases[] = {
        { 1, EGPS_INGAME, 0, 1 },
        { 1, EGPS_INGAME, repeat, 0 },
        { 1, EGPS_MAINMENU, 0, 0 },
        { 0, EGPS_INGAME, 0, 0 },
    };
    MakeWindow(2);
    for (const Case& c : cases) {
        QEngine->OptionFlags[CHC_CHEATSENABLED] = c.Cheats;
        // Cleared for each case, or the 1 from the first row would still stand in the rows that
        // expect 0.
        QEngine->TestScriptRequest = 0;
        GameGlobal.GameFlowState = c.FlowState;
        EXPECT_EQ(GameWindowProc(Window, WM_KEYDOWN, VK_F9, c.State), 0);
        EXPECT_EQ(QEngine->TestScriptRequest, c.Request) << (int)c.Cheats << " " << c.FlowState << " " << (long long)c.State;
    }
    GameGlobal.GameFlowState = EGPS_MAINMENU;
    // Alt and F10 reach the window as the system menu key: it is swallowed.
    EXPECT_EQ(GameWindowProc(Window, WM_SYSCOMMAND, SC_KEYMENU, 0), 0);
}

// F8 asks the calendar to run the month out, with the developer keys and only in a game.
TEST_F(GameWindowTest, TheMonthSkipKeyAsksForItOnlyWithCheatsInAGame)
{
    struct Case {
        uint8_t Cheats;
        int32_t FlowState;
        uint8_t Request;
    };
    const Case cases[] = {
        { 1, EGPS_INGAME, 1 },
        { 1, EGPS_MAINMENU, 0 },
        { 0, EGPS_INGAME, 0 },
    };
    MakeWindow(2);
    for (const Case& c : cases) {
        QEngine->OptionFlags[CHC_CHEATSENABLED] = c.Cheats;
        // Cleared before the key, so a 1 afterwards can only come from this press.
        GameGlobal.MonthSkipRequest = 0;
        GameGlobal.GameFlowState = c.FlowState;
        EXPECT_EQ(GameWindowProc(Window, WM_KEYDOWN, VK_F8, 0), 0);
        EXPECT_EQ(GameGlobal.MonthSkipRequest, c.Request) << (int)c.Cheats << " " << c.FlowState;
    }
    GameGlobal.MonthSkipRequest = 0;
    GameGlobal.GameFlowState = EGPS_MAINMENU;
    QEngine->OptionFlags[CHC_CHEATSENABLED] = 0;
}

// Sixty empty panels: 41 is the main menu, 56 the developer console.
class GameWindowPanelTest : public GameWindowTest {
protected:
    void SetUp() override
    {
        GameWindowTest::SetUp();
        // Sixty panels give the ids 0 to 59, the last being the one that the map editor key shows.
        // They are added before the window is made and receives messages, as the tests look panels
        // up by id.
        for (int i = 0; i < 60; i++) {
            GetPanelList()->Add(new CGuiPanel());
        }
        MakeWindow(2);
    }
    void TearDown() override
    {
        // The panels go before the base class takes down the window and the engine root.
        GetPanelList()->DeleteAllPointers();
        GameGlobal.GameState = 0;
        GameGlobal.GameFlowState = 0;
        GameWindowTest::TearDown();
    }
    CGuiPanel* Panel(int id) { return (*GetPanelList())[id]; }
};

// The console key toggles the console with the developer keys on; closing a console that
// was not opened over a running town leaves the game's state as it found it (no town logic
// starts without a town).
TEST_F(GameWindowPanelTest, ConsoleKeyOpensTheConsoleAndClosingItLeavesTheStateItFound)
{
    struct Case {
        uint8_t Cheats;
        bool    ConsoleOpen, MainMenuOpen;
        bool    ConsoleAfter;
        int32_t FlowAfter;
    };
    // Without cheats the key leaves the console as it was, open or closed. No row expects the flow
    // state to leave EGPS_MAINMENU, so GameState has to stay 0, also when the console closes with
    // the main menu open.
    const Case cases[] = {
        { 1, false, false, true, EGPS_MAINMENU },
        { 1, true, false, false, EGPS_MAINMENU },
        { 1, true, true, false, EGPS_MAINMENU },
        { 0, false, false, false, EGPS_MAINMENU },
        { 0, true, false, true, EGPS_MAINMENU },
    };
    for (const Case& c : cases) {
        QEngine->OptionFlags[CHC_CHEATSENABLED] = c.Cheats;
        Panel(56)->Visible = c.ConsoleOpen;
        Panel(41)->Visible = c.MainMenuOpen;
        GameGlobal.GameFlowState = EGPS_MAINMENU;
        GameGlobal.GameState = 0;
        EXPECT_EQ(GameWindowProc(Window, WM_KEYDOWN, VK_OEM_3, 0), 0);
        EXPECT_EQ(IsPanelVisible(56), c.ConsoleAfter) << (int)c.Cheats << c.ConsoleOpen << c.MainMenuOpen;
        EXPECT_EQ(GameGlobal.GameFlowState, c.FlowAfter) << (int)c.Cheats << c.ConsoleOpen << c.MainMenuOpen;
        EXPECT_EQ(GameGlobal.GameState, c.FlowAfter == EGPS_INGAME ? GS_INGAME : 0);
    }
}

TEST_F(GameWindowPanelTest, F7HidesEveryPanelAndBringsBackOnlyThoseThatWereFullyShown)
{
    struct Case {
        int     Id;
        bool    Visible;
        int32_t Transition;
        bool    BackAfterSecondPress;
    };
    // Transition states 0 and 1 count as fully shown and come back; 2 and 4 do not. Panel 11 is
    // hidden from the start, so the second press must not bring it up.
    const Case cases[] = {
        { 3, true, 0, true },
        { 5, true, 1, true },
        { 7, true, 2, false },                 // fading out: hidden, not brought back
        { 9, true, 4, false },
        { 11, false, 0, false },
    };
    QEngine->OptionFlags[CHC_CHEATSENABLED] = 0;
    Panel(3)->Visible = true;
    GameWindowProc(Window, WM_KEYDOWN, VK_F7, 0);
    EXPECT_EQ(QEngine->HudHidden, 0);          // a developer key: nothing without cheats
    EXPECT_TRUE(IsPanelVisible(3));

    QEngine->OptionFlags[CHC_CHEATSENABLED] = 1;
    for (const Case& c : cases) {
        Panel(c.Id)->Visible = c.Visible;
        Panel(c.Id)->TransitionState = c.Transition;
    }
    // After this press all five panels are equally invisible, so which of them come back must have
    // been settled by their state at this moment.
    GameWindowProc(Window, WM_KEYDOWN, VK_F7, 0);
    EXPECT_EQ(QEngine->HudHidden, 1);
    for (const Case& c : cases) {
        EXPECT_FALSE(IsPanelVisible(c.Id)) << c.Id;
    }
    GameWindowProc(Window, WM_KEYDOWN, VK_F7, 0);
    EXPECT_EQ(QEngine->HudHidden, 0);
    for (const Case& c : cases) {
        EXPECT_EQ(IsPanelVisible(c.Id), c.BackAfterSecondPress) << c.Id;
    }
}

// F4 switches the map editor once per press, only with the map editor option: the repeats
// of a held key (lParam bit 30) change nothing.
TEST_F(GameWindowPanelTest, TheEditorKeySwitchesOncePerPressWithTheMapEditorOption)
{
    const LPARAM repeat = 0x40000000;
    // The steps build on one another, since EditorMode is not reset between them: it goes 0, 1, 1,
    // 1, 0, 0. The press in the second step switches it on, the two repeats leave it on, and the
    // next real press switches it off.
    struct Step { uint8_t Option; LPARAM State; uint8_t ModeAfter; } steps[] = {
        { 0, 0, 0 }, { 1, 0, 1 }, { 1, repeat, 1 }, { 1, repeat, 1 }, { 1, 0, 0 }, { 1, repeat, 0 },
    };
    for (const Step& s : steps) {
        QEngine->OptionFlags[CHC_MAPEDITOR] = s.Option;
        EXPECT_EQ(GameWindowProc(Window, WM_KEYDOWN, VK_F4, s.State), 0);
        EXPECT_EQ(s.ModeAfter, GameGlobal.EditorMode) << (int)s.Option << " " << (long long)s.State;
        // Panel 59 has to follow the mode at every step, including those where nothing changes.
        EXPECT_EQ(s.ModeAfter != 0, IsPanelVisible(59));
    }
    QEngine->OptionFlags[CHC_MAPEDITOR] = 0;
}

}  // namespace

// A left click into the world while the console is open and shows the trigger spheres makes
// the nearest trigger under the cursor the inspected one; a click that hits none, lands on a
// panel, or comes without the console, its spheres or the developer keys changes nothing.
TEST_F(GameWindowPanelTest, AClickOnATriggerSphereMakesItTheConsolesInspectedTrigger)
{
    // The world is a local object that the engine root only points to, so the pointer is cleared
    // at the end, before the object goes.
    CMorvane_World world;
    QEngine->World = &world;
    QEngine->BackBufferWidth = 200;
    QEngine->BackBufferHeight = 200;
    // The camera looks along +z from z = -50, so pixel (100, 100), the centre of the 200 x 200
    // back buffer, sees straight down the z axis.
    QEngine->Camera.Position = qeFloat3(0.0f, 0.0f, -50.0f);
    MatrixLookAtLH(QEngine->Camera.View, QEngine->Camera.Position, qeFloat3(0.0f, 0.0f, 0.0f), qeFloat3(0.0f, 1.0f, 0.0f));
    MatrixPerspectiveFovLH(QEngine->Camera.Projection, 0.8f, 1.0f, 1.0f, 1000.0f);
    // The first two lie on that axis, 50 and 30 in front of the camera, so a centre click passes
    // through both and has to choose the second. The third is out of view: at distance 50 the
    // picture reaches only 50 * tan(0.4), about 21, to the side. No click here can pick it, so it
    // serves as an earlier choice.
    const qeFloat3 places[] = { qeFloat3(0.0f, 0.0f, 0.0f), qeFloat3(0.0f, 0.0f, -20.0f), qeFloat3(30.0f, 0.0f, 0.0f) };
    CMVTrigger* triggers[3];
    for (int i = 0; i < 3; i++) {
        triggers[i] = world.TriggerList.AddNew();
        triggers[i]->Position = places[i];
        triggers[i]->Radius = 2.0f;
    }
    struct Case {
        const char* Name;
        uint8_t     Cheats, Spheres;
        bool        ConsoleOpen, MouseFree;
        qeFloat2    Cursor;
        CMVTrigger* Before;
        CMVTrigger* After;
    };
    const qeFloat2 centre(100.0f, 100.0f), corner(5.0f, 5.0f);
    // The corner pixel looks about 20 to the left of the axis at distance 50, well clear of the
    // radius of 2. The last four rows use the centre click that otherwise picks triggers[1] and
    // break one condition each, so a missing check would show as triggers[1] instead of null.
    const Case cases[] = {
        { "the nearer of two on the ray", 1, 1, true, true, centre, nullptr, triggers[1] },
        { "over another one", 1, 1, true, true, centre, triggers[2], triggers[1] },
        { "on no trigger", 1, 1, true, true, corner, triggers[2], triggers[2] },
        { "on a panel", 1, 1, true, false, centre, nullptr, nullptr },
        { "spheres off", 1, 0, true, true, centre, nullptr, nullptr },
        { "console closed", 1, 1, false, true, centre, nullptr, nullptr },
        { "developer keys off", 0, 1, true, true, centre, nullptr, nullptr },
    };
    // GuiMouseFree is a global that the cases overwrite, so its value is kept and put back after
    // them.
    const bool mouseFree = GuiMouseFree;
    for (const Case& c : cases) {
        QEngine->OptionFlags[CHC_CHEATSENABLED] = c.Cheats;
        QEngine->ShowTriggers = c.Spheres;
        Panel(56)->Visible = c.ConsoleOpen;
        GuiMouseFree = c.MouseFree;
        Input.Cursor.renderPos = c.Cursor;
        SetInspectedTrigger(c.Before);
        // The cursor is given both in Input and in the message, so the two agree.
        GameWindowProc(Window, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM((int)c.Cursor.x, (int)c.Cursor.y));
        EXPECT_EQ(c.After, GetInspectedTrigger()) << c.Name;
    }
    GuiMouseFree = mouseFree;
    // The inspected trigger is forgotten while the triggers still exist, so that it is not left
    // pointing to one that the list has deleted.
    ClearInspectedTrigger();
    QEngine->ShowTriggers = 0;
    world.TriggerList.DeleteAllPointers();
    QEngine->World = nullptr;
}
