// The Game object's functions on the panels' buttons, the interface requests (red
// notification, custom movie), achievements, the world's sector, the conditional path
// point, the input method, the playing time and the campaign flag, called from small
// scripts against a small fixed panel, world and game and read back.
#include "QE_ScriptSystem.h"
#include "QE_ScriptGameWorld.h"
#include "QE_EngineGlobal.h"
#include "QE_Frustum.h"
#include "QE_GUI_Controls.h"
#include "QE_GUI_Panel.h"
#include "QE_Input.h"
#include "QE_String.h"
#include "Morvane_AuxRecords.h"
#include "Morvane_Path.h"
#include "Morvane_World.h"
#include "TestFiles.h"

#include <memory>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <windows.h>

namespace {

// Scripts are written to disk, loaded and run, and their effects are checked in three places: the
// script's own variable stacks, the log file, and the engine objects the commands act on. SetUp
// points global hooks and the engine's world at members of the fixture, so the scripts act on a
// panel and world that the test can inspect directly. The hooks pass their data through the
// namespace-level Side, which starts afresh for each test. TearDown stops the scripts first and
// then takes the borrowed objects out of global state, so nothing global points at a destroyed
// fixture.
struct InterfaceSide {
    CGuiPanel*           Panel = nullptr;
    std::vector<int32_t> Achievements;
    float                PlayingTime = 0.0f;
    int32_t              Campaign = 0;
};
// The hook lambdas capture nothing, so they cannot reach the fixture's members; whatever they
// share with a test has to live at namespace scope.
InterfaceSide Side;

class ScriptInterface : public ::testing::Test {
protected:
    void SetUp() override
    {
        EnsureEngineRoot();
        // Logged searches this file, so a log left by an earlier test could satisfy a check with
        // an old line.
        DeleteFileW(L"TessaryLog.txt");
        // A copy of the whole hook set, taken before any hook is replaced; TearDown assigns it
        // back in one step.
        SavedWorld = GetScriptWorldHooks();
        PreviousWorld = QEngine->World;
        QEngine->World = &World;
        // The request queue is global. Requests left over from elsewhere would shift the indexes
        // and counts that the tests check.
        TutorialPanelRequests.DeleteAllPointers();
        // The reset also clears Side.Panel, so it has to come before the panel is assigned.
        Side = InterfaceSide();
        Side.Panel = &Panel;
        copywchar(L"Town", Panel.KeyName);
        // The order matters: tests address the buttons by position, Ok as 0, Cancel as 1 and
        // Hidden as 2. All start visible, enabled and not clicked, so a changed flag comes from
        // the script.
        for (const wchar_t* key : { L"Ok", L"Cancel", L"Hidden" }) {
            CButton* button = Panel.Button.Add(new CButton);
            copywchar(key, button->KeyName);
            button->Visible = true;
            button->Disabled = false;
            button->Clicked = false;
        }
        Panel.Button[2]->Visible = false;
        ScriptWorldHooks& hooks = GetScriptWorldHooks();
        // The comparison is exact and case-sensitive; any name other than Town yields null, which
        // is how the tests get an unknown panel.
        hooks.FindPanel = [](const wChar* key) { return wcscmp(key, L"Town") == 0 ? Side.Panel : nullptr; };
        hooks.UnlockAchievement = [](int32_t id) { Side.Achievements.push_back(id); };
        // The hook holds an address rather than a value, so a test can set Side.PlayingTime after
        // SetUp and the script still reads the new time.
        hooks.PlayingTime = &Side.PlayingTime;
        hooks.CampaignFlag = [] { return Side.Campaign; };
    }
    void TearDown() override
    {
        // Scripts go first, while the panel, the world and the hooks they may use are still in
        // place.
        StopAndReleaseAllScript();
        Panel.Button.DeleteAllPointers();
        TutorialPanelRequests.DeleteAllPointers();
        // The world's list only borrows the paths, which Paths owns. It is emptied before Paths
        // destroys them, so it is not left with dangling pointers.
        World.PathList.ClearPointers();
        Paths.clear();
        // The sector's list may hold the address of a test's local actor, so its pointers are
        // dropped and not deleted.
        World.Sector.AreasA.ClearPointers();
        GetScriptWorldHooks() = SavedWorld;
        QEngine->World = PreviousWorld;
    }
    // Each call overwrites the same file, whose name is the one expected in the log lines. The
    // result points into the script pool, so read its variables before StopAndReleaseAllScript.
    // EXPECT is used because gtest's ASSERT macros need a function returning void; a failed load
    // gives null, which callers check before using the script.
    static CScriptSystem* Run(const std::string& text)
    {
        EXPECT_TRUE(WriteFileBytes(L"Interface.sal", text));
        const int32_t id = LoadScriptSystemFromFile(L"Interface.sal");
        EXPECT_GE(id, 0);
        if (id < 0) {
            return nullptr;
        }
        // The cast relies on the check above: a negative id would turn into a huge unsigned index.
        CScriptSystem* s = GetScriptPool()[(uint32_t)id];
        RunScriptSystem(s, 0, false);
        return s;
    }
    // A missing variable fails the test here and returns a value no test expects, instead of
    // indexing the stack with a negative number.
    static int32_t Int(CScriptSystem* s, const wchar_t* name)
    {
        const int32_t i = s->IntStack.FindUsed(name);
        EXPECT_GE(i, 0) << "no int variable";
        return i >= 0 ? s->IntStack.Entries[i].Value : -999999;
    }
    static qeFloat3 Float3(CScriptSystem* s, const wchar_t* name)
    {
        const int32_t i = s->Float3Stack.FindUsed(name);
        EXPECT_GE(i, 0) << "no float3 variable";
        return i >= 0 ? s->Float3Stack.Get_variable(i) : qeFloat3(-1.0f, -1.0f, -1.0f);
    }
    static bool Logged(const std::string& line) { return FindLine(ReadLogLines(), line) >= 0; }
    // With the path's position at the origin, the control points given here are also world
    // coordinates. The world keeps a raw pointer to the path, which stays valid when Paths grows
    // because the vector moves only the unique_ptrs.
    void AddPath(const wchar_t* key, const std::vector<qeFloat3>& points)
    {
        Paths.push_back(std::make_unique<CMVPath>());
        CMVPath* path = Paths.back().get();
        path->SetKeyName(key);
        path->Position = qeFloat3(0.0f, 0.0f, 0.0f);
        for (const qeFloat3& p : points) {
            path->Spline.ControlPoints.AddNew()->position = p;
        }
        World.RegisterPath(path);
    }

    ScriptWorldHooks                     SavedWorld;
    void*                                PreviousWorld = nullptr;
    CMorvane_World                       World;
    CGuiPanel                            Panel;
    std::vector<std::unique_ptr<CMVPath>> Paths;
};

}   // namespace

// Enabling and disabling buttons by name; a hidden button reads as not enabled; an
// unknown button is reported, an unknown panel is no error; the whole panel at once.
TEST_F(ScriptInterface, ButtonsAreEnabledAndDisabled)
{
    CScriptSystem* s = Run("int a = -1 ;\nint b = -1 ;\nint c = -1 ;\nint d = -1 ;\n"
                           "game SetButtonEnabled Town Ok 0 ;\ngame GetButtonEnabled Town Ok a ;\n"
                           "game GetButtonEnabled Town Cancel b ;\ngame GetButtonEnabled Town Hidden c ;\n"
                           "game GetButtonEnabled Elsewhere Ok d ;\ngame SetButtonEnabled Town Missing 1 ;\n");
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(Panel.Button[0]->Disabled);
    EXPECT_EQ(Int(s, L"a"), 0);
    EXPECT_EQ(Int(s, L"b"), 1);
    EXPECT_EQ(Int(s, L"c"), 0);
    EXPECT_EQ(Int(s, L"d"), -1);
    EXPECT_TRUE(Logged("Error! ScriptError: ESC_Game ESFG_SetButtonEnabled Button notExist in panel <Town> (9) (Interface.sal)"));
    StopAndReleaseAllScript();

    // Button 2 is invisible and is still expected to change: Disabled is kept apart from Visible.
    Run("game SetAllButtonsEnabled Town 0 ;\n");
    for (uint32_t i = 0; i < 3; i++) {
        EXPECT_TRUE(Panel.Button[i]->Disabled) << i;
    }
    StopAndReleaseAllScript();
    Run("game SetAllButtonsEnabled Town 1 ;\ngame SetButtonEnabled Town Ok 2.0 ;\ngame SetAllButtonsEnabled 3 1 ;\n");
    for (uint32_t i = 0; i < 3; i++) {
        EXPECT_FALSE(Panel.Button[i]->Disabled) << i;
    }
    EXPECT_TRUE(Logged("Error! ScriptError: ESC_Game ESFG_SetButtonEnabled var0 var1 wrong type or not init (1) (Interface.sal)"));
    EXPECT_TRUE(Logged("Error! ScriptError: ESC_Game ESFG_SetAllButtonsEnabled var0 var1 wrong type or not init (2) (Interface.sal)"));
}

// A script's click marks the button by name or by index as clicked; a missing one is reported.
TEST_F(ScriptInterface, AScriptClicksAButton)
{
    // The fixture saves only the world hooks, so this test keeps and restores the game hooks
    // itself. The checks in between are EXPECTs, which do not return early and skip the restore.
    const ScriptGameHooks saved = GetScriptGameHooks();
    // A null key means the button is chosen by index. Both a foreign panel and a failed lookup
    // come back as null, and the caller gets the address of the button's script id only for a real
    // button.
    GetScriptGameHooks().FindButtonClickScript = [](const wChar* panel, const wChar* key, int32_t index) -> int32_t* {
        bool notFound = false;
        CButton* button = wcscmp(panel, L"Town") != 0 ? nullptr : (key ? Side.Panel->GetButton(key, &notFound) : Side.Panel->GetButton(index, &notFound));
        return button && !notFound ? &button->OnButtonClickScriptId : nullptr;
    };
    Run("game ButtonClick Town Cancel ;\ngame ButtonClick Town 2 ;\ngame ButtonClick Town Missing ;\n");
    EXPECT_FALSE(Panel.Button[0]->Clicked);
    EXPECT_TRUE(Panel.Button[1]->Clicked);
    EXPECT_TRUE(Panel.Button[2]->Clicked);
    EXPECT_TRUE(Logged("Error! ScriptError: ESC_Game ESFG_ButtonClick Button notExist in panel <Town> (2) (Interface.sal)"));
    GetScriptGameHooks() = saved;
}

// The red notification and the custom movie go to the interface queue (texts cut to 63
// characters); a movie needs exactly two texts.
TEST_F(ScriptInterface, RedNotificationsAndMoviesAreQueued)
{
    const std::string longText(80, 'w');
    Run("game PlayRedNotification Flood ;\ngame PlayCustomMovie Intro " + longText + " ;\n"
        "game PlayCustomMovie Intro ;\ngame PlayCustomMovie 4 Outro ;\ngame PlayRedNotification 5 ;\n");
    ASSERT_EQ(TutorialPanelRequests.ElementNum(), 2u);
    EXPECT_EQ(TutorialPanelRequests[0]->Kind, 14);
    EXPECT_EQ(std::wstring(TutorialPanelRequests[0]->Text), L"Flood");
    EXPECT_EQ(TutorialPanelRequests[1]->Kind, 16);
    EXPECT_EQ(std::wstring(TutorialPanelRequests[1]->Text), L"Intro");
    EXPECT_EQ(std::wstring(TutorialPanelRequests[1]->Text2), std::wstring(63, L'w'));
    EXPECT_TRUE(Logged("Error! ScriptError: ESC_Game ESFG_PlayCustomMovie variableNo (1) wrong (2) (Interface.sal)"));
    EXPECT_TRUE(Logged("Error! ScriptError: ESC_Game ESFG_PlayCustomMovie var0 or var1 wrong type or not init (3) (Interface.sal)"));
    EXPECT_TRUE(Logged("Error! ScriptError: ESC_Game ESFG_PlayRedNotification var0 wrong type or not init (4) (Interface.sal)"));
}

// Each interface request form queues its own kind: a line by id (6), a text by id with its
// display time (7), one text (14), two texts of which either may be missing (16).
TEST_F(ScriptInterface, EachRequestFormQueuesItsKind)
{
    const std::wstring longText(70, L'q');
    // The argument count and types select the overload: an id with one float gives kind 6, an id
    // with two floats kind 7, one text kind 14 and two texts kind 16.
    QueueInterfaceRequest(3, 0.0f);
    QueueInterfaceRequest(9, 0.5f, 4.0f);
    QueueInterfaceRequest(longText.c_str());
    QueueInterfaceRequest(nullptr, L"Outro");
    QueueInterfaceRequest(L"Intro", nullptr);
    // Fields a form does not take are expected to be zero or empty, and a null text is stored as
    // an empty one. The 70-character text must arrive cut to 63.
    const struct {
        int32_t      Kind, Panel;
        float        Value, Value2;
        std::wstring Text, Text2;
    } expected[] = {
        { 6, 3, 0.0f, 0.0f, L"", L"" },           { 7, 9, 0.5f, 4.0f, L"", L"" },
        { 14, 0, 0.0f, 0.0f, std::wstring(63, L'q'), L"" }, { 16, 0, 0.0f, 0.0f, L"", L"Outro" },
        { 16, 0, 0.0f, 0.0f, L"Intro", L"" },
    };
    // This has to be an ASSERT, since the loop below indexes the queue by the table's length.
    ASSERT_EQ(TutorialPanelRequests.ElementNum(), std::size(expected));
    for (uint32_t i = 0; i < std::size(expected); i++) {
        const CTutorialPanelRequest& r = *TutorialPanelRequests[i];
        EXPECT_EQ(r.Kind, expected[i].Kind) << i;
        EXPECT_EQ(r.Panel, expected[i].Panel) << i;
        EXPECT_FLOAT_EQ(r.Value, expected[i].Value) << i;
        EXPECT_FLOAT_EQ(r.Value2, expected[i].Value2) << i;
        EXPECT_EQ(std::wstring(r.Text), expected[i].Text) << i;
        EXPECT_EQ(std::wstring(r.Text2), expected[i].Text2) << i;
    }
}

// An achievement by number; a number of the wrong type reaches nothing.
TEST_F(ScriptInterface, AScriptReachesAnAchievement)
{
    Run("game SetGloScript 17 ;\ngame SetGloScript 2.5 ;\n");
    EXPECT_EQ(Side.Achievements, std::vector<int32_t>({ 17 }));
    EXPECT_TRUE(Logged("Error! ScriptError: ESC_Game ESFG_SetGloScript var0 wrong type or not init (1) (Interface.sal)"));
}

// Each field gets a non-empty value first, so the checks can tell a real reset from a sector that
// was blank all along.
TEST_F(ScriptInterface, ReleasingTheSectorsForgetsTheWorldsSector)
{
    // A local object, not owned by the sector: the command must drop its pointer from the list
    // without deleting it.
    QEActor area;
    World.Sector.Flag = 1;
    copywchar(L"Crypt", World.Sector.KeyName);
    World.Sector.Tier = 3;
    World.Sector.AreasA.Add(&area);
    Run("game ReleaseSector ;\n");
    EXPECT_EQ(World.Sector.Flag, 0);
    EXPECT_EQ(World.Sector.KeyName[0], 0);
    EXPECT_EQ(World.Sector.Tier, 0);
    EXPECT_EQ(World.Sector.AreasA.ElementNum(), 0u);
}

// The path point: the nearest at least the minimum distance away, in the camera's view
// (mode 1) or out of it (mode 2); none qualifying leaves point 0; a far result is logged.
TEST_F(ScriptInterface, APathPointMeetsItsConditions)
{
    // The view: |x| and |y| below 50, z from 0 to 1000.
    Frustum& view = World.ViewFrustums[0];
    // Normals point inward and pair with the distances by index; a point is inside when normal ·
    // point + distance is not negative for all six planes. For x = -30 the two side planes give 20
    // and 80, so it is in view; for x = 200 the second gives -150, so it is out.
    const qeFloat3 normals[] = { { 1, 0, 0 }, { -1, 0, 0 }, { 0, 1, 0 }, { 0, -1, 0 }, { 0, 0, 1 }, { 0, 0, -1 } };
    const float distances[] = { 50, 50, 50, 50, 0, 1000 };
    for (int i = 0; i < 6; i++) {
        view.Normals[i] = normals[i];
        view.Distances[i] = distances[i];
    }
    World.View.HasFrustum = 1;
    // Seen from the query point at x = 0 the distances are 30, 10, 200 and 300. Point 0 is
    // deliberately not the nearest, so falling back to it can be told apart from picking the
    // nearest.
    AddPath(L"Road", { { -30, 0, 10 }, { 10, 0, 10 }, { 200, 0, 10 }, { -300, 0, 10 } });
    // The operands are the mode and the minimum distance. In "1 15.0" the distance rules out x =
    // 10 and the view rules out 200 and -300, which leaves -30. In "2 250" the point at 200 is out
    // of view but too near, so -300 wins.
    const struct {
        const char* Operands;
        float       X;
    } cases[] = {
        { "0 0", 10.0f },      // the nearest
        { "0 15", -30.0f },    // at least 15 away
        { "1 15.0", -30.0f },  // in view and at least 15 away
        { "2 0", 200.0f },     // out of view
        { "2 250", -300.0f },
        { "0 1000", -30.0f },  // none qualifies: point 0
    };
    for (const auto& c : cases) {
        // The result starts at 1 in each component, so a command that wrote nothing would fail
        // both the x and the z check.
        CScriptSystem* s = Run(std::string("float3 p = 0.0 0.0 10.0 ;\nfloat3 got = 1.0 1.0 1.0 ;\ngame GetPathPoint Road p ") + c.Operands +
                               " got ;\n");
        ASSERT_NE(s, nullptr);
        EXPECT_FLOAT_EQ(Float3(s, L"got").x, c.X) << c.Operands;
        EXPECT_FLOAT_EQ(Float3(s, L"got").z, 10.0f) << c.Operands;
        StopAndReleaseAllScript();
    }
    // From x = 7000 the nearest point is 200, at a distance of 6800; it is logged and still
    // written. The second command names an unknown path and must leave that result alone.
    CScriptSystem* s = Run("float3 p = 7000.0 0.0 10.0 ;\nfloat3 got = 1.0 1.0 1.0 ;\ngame GetPathPoint Road p 0 0 got ;\n"
                           "game GetPathPoint Lane p 0 0 got ;\n");
    ASSERT_NE(s, nullptr);
    EXPECT_FLOAT_EQ(Float3(s, L"got").x, 200.0f);
    EXPECT_TRUE(Logged("Error! ScriptError: ESC_Game ESFG_GetPathPoint (2) (Interface.sal) - Path<Road> Dist:6800.0"));
    EXPECT_TRUE(Logged("Error! ScriptError: ESC_Game ESFG_GetPathPoint Path not exist <Lane> wrong type or not init (3) (Interface.sal)"));
}

// The input mode and method, the playing time and the campaign flag read back; a result
// slot of the wrong type is reported and left as it was.
TEST_F(ScriptInterface, TheGamesValuesAreRead)
{
    // Both values are global and the fixture does not restore them, so the test keeps the old ones
    // and puts them back at the end.
    const uint8_t activity = Input.keyboardMouseActivity;
    const int deviceKind = QEngine->InputDeviceKind;
    Side.PlayingTime = 125.75f;
    Side.Campaign = 1;
    Input.keyboardMouseActivity = 0;
    QEngine->InputDeviceKind = 2;
    CScriptSystem* s = Run("int m = -1 ;\nint k = -1 ;\nint t = -1 ;\nfloat f = -1.0 ;\nint c = -1 ;\nfloat w = -1.0 ;\n"
                           "game GetControllerInputMode m ;\ngame GetInputMethod k ;\ngame GetPlayingTime t ;\n"
                           "game GetPlayingTime f ;\ngame GetIsCampaign c ;\ngame GetIsCampaign w ;\n");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(Int(s, L"m"), 1);
    EXPECT_EQ(Int(s, L"k"), 2);
    EXPECT_EQ(Int(s, L"t"), 125);
    EXPECT_FLOAT_EQ(s->FloatStack.Entries[s->FloatStack.FindUsed(L"f")].Value, 125.75f);
    EXPECT_EQ(Int(s, L"c"), 1);
    EXPECT_FLOAT_EQ(s->FloatStack.Entries[s->FloatStack.FindUsed(L"w")].Value, -1.0f);
    EXPECT_TRUE(Logged("Error! ScriptError: ESC_Game ESFG_GetIsCampaign var0 wrong type or not init (11) (Interface.sal)"));
    StopAndReleaseAllScript();

    // The input mode is the inverse of the activity flag: 0 read as 1 above, and 1 must read as 0
    // here. Flipping both inputs also shows that the commands follow the current state instead of
    // returning a constant.
    Input.keyboardMouseActivity = 1;
    Side.Campaign = 0;
    s = Run("int m = -1 ;\nint c = -1 ;\ngame GetControllerInputMode m ;\ngame GetIsCampaign c ;\n");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(Int(s, L"m"), 0);
    EXPECT_EQ(Int(s, L"c"), 0);
    Input.keyboardMouseActivity = activity;
    QEngine->InputDeviceKind = deviceKind;
}
