// The services the scripts share with the game: every building model hidden and shown at
// once (also as the season's dressing), the camera's kept default through the camera
// statement, the pending tutorial event, the neighbour-effect queue, the screen fade and
// the cutscene's tracked objects.
#include <gtest/gtest.h>
#include "QDL2_ScriptServices.h"
#include "QDL2_GameGlobal.h"
#include "QDL2_BuildingServices.h"
#include "QDL2_PenServices.h"
#include "Dunmarrow3Tutorial.h"
#include "Dunmarrow3GameUpdate.h"
#include "Dunmarrow3GamePanels.h"
#include "MainMenu.h"
#include "QE_CameraController.h"
#include "QE_Assembly.h"
#include "QE_EngineGlobal.h"
#include "QE_ScriptSystem.h"
#include "QE_FileIO.h"
#include "Morvane_Cutscene.h"
#include "TestDataFiles.h"
#include "EngineRootEnvironment.h"
#include "TestFiles.h"

#include <climits>
#include <cwchar>
#include <string>

namespace {

class ScriptServices : public FreshEngineRootTest {
protected:
    void SetUp() override
    {
        FreshEngineRootTest::SetUp();
        InstallScriptServiceHooks();
        StopAndReleaseAllScript();
        GameGlobal.CameraMode = 0;
        GameGlobal.ResynchroniseRequest = 0;
        GameGlobal.CameraOneShot = 0;
        GameGlobal.ScreenView.Fade = ScreenFadeState();
        GameGlobal.ScriptCameraDefault = ScriptCameraSettings();
        GameGlobal.NeighbourEffectKinds.Clear();
        GameGlobal.NewGameMode = 0;
        ResetScriptCameraState();
    }
    void TearDown() override
    {
        StopAndReleaseAllScript();
        GameGlobal.Buildings.DeleteAllPointers();
        GameGlobal.TutorialSteps.DeleteAllPointers();
        GameGlobal.TutorialCurrentStep = -1;
        GameGlobal.NeighbourEffectKinds.Clear();
        GameGlobal.CameraMode = 0;
        FreshEngineRootTest::TearDown();
    }
    // A building whose model has a child model (or no model at all).
    static CMVOrvaneProductionBuilding* AddBuilding(bool withModel, bool leftOut = false)
    {
        CMVOrvaneProductionBuilding* b = GameGlobal.Buildings.AddNew();
        b->LeftOutOfShowAll = leftOut;
        if (withModel) {
            b->Assembly = new QE_Assembly();
            b->Assembly->Shown = 1;
            QE_Assembly* child = new QE_Assembly();
            child->Shown = 1;
            b->Assembly->AddChildAssembly(child);
        }
        return b;
    }
    static CScriptSystem* Run(const std::string& text)
    {
        EXPECT_TRUE(WriteFileBytes(L"Services.sal", text));
        const int32_t id = LoadScriptSystemFromFile(L"Services.sal");
        EXPECT_GE(id, 0);
        if (id < 0) {
            return nullptr;
        }
        CScriptSystem* s = GetScriptPool()[(uint32_t)id];
        RunScriptSystem(s, 0, false);
        return s;
    }
};

}   // namespace

// Every building with a model that is not left out, in list order; a building without a
// model is passed over; the whole model tree follows.
TEST_F(ScriptServices, EveryBuildingModelIsHiddenAndShownAtOnce)
{
    CMVOrvaneProductionBuilding* plain = AddBuilding(true);
    AddBuilding(false);
    CMVOrvaneProductionBuilding* kept = AddBuilding(true, true);
    struct Case {
        void (*Step)();
        uint8_t Shown;
    } const cases[] = { { HideAllBuildingModels, 0 }, { ShowAllBuildingModels, 1 }, { HideAllBuildingModels, 0 } };
    for (const Case& c : cases) {
        c.Step();
        EXPECT_EQ(c.Shown, plain->Assembly->Shown);
        EXPECT_EQ(c.Shown, plain->Assembly->Children[0]->Shown);
        EXPECT_EQ(1, kept->Assembly->Shown) << "left out of the hide and show";
    }
}

// A model part whose mesh instance is missing is reported the assembly's way and the
// next building is still shown.
TEST_F(ScriptServices, AMissingMeshInstanceIsReportedAndTheNextBuildingStillShows)
{
    CMVOrvaneProductionBuilding* broken = AddBuilding(true);
    broken->Assembly->Meshes.AddNew()->MeshId = 987654;
    CMVOrvaneProductionBuilding* next = AddBuilding(true);
    next->Assembly->Shown = 0;
    ShowAllBuildingModels();
    EXPECT_GE(FindLine(ReadLogLines(), "\tShowAssembly Ms<987654>"), 0);
    EXPECT_EQ(1, next->Assembly->Shown);
}

// The winter dressing hides the models, switches the look and shows them again.
TEST_F(ScriptServices, TheSeasonsDressingLeavesTheModelsShown)
{
    CMVOrvaneProductionBuilding* b = AddBuilding(true);
    b->Assembly->Shown = 0;
    ShowWinterAssemblies();
    EXPECT_EQ(1, b->Assembly->Shown);
    HideWinterAssemblies();
    EXPECT_EQ(1, b->Assembly->Shown);
}

// The winter look follows the season: the "WINTER" child model is shown with the winter
// and hidden when it ends, while the rest of the model stays shown either way. A building
// without a winter model, or without any model, keeps its look.
TEST_F(ScriptServices, TheWinterModelFollowsTheSeason)
{
    CMVOrvaneProductionBuilding* b = AddBuilding(true);
    QE_Assembly* winter = new QE_Assembly();
    wcscpy(winter->KeyName, L"WINTER");
    winter->Shown = 0;
    b->Assembly->AddChildAssembly(winter);
    b->WinterAssembly = b->Assembly->GetChildAssemblyByKeyName(L"WINTER");
    ASSERT_EQ(winter, b->WinterAssembly);
    CMVOrvaneProductionBuilding* plain = AddBuilding(true);
    AddBuilding(false);
    struct Case {
        void (*Step)();
        uint8_t Winter;
    } const cases[] = { { ShowWinterAssemblies, 1 }, { HideWinterAssemblies, 0 }, { HideWinterAssemblies, 0 },
                        { ShowWinterAssemblies, 1 } };
    for (const Case& c : cases) {
        c.Step();
        EXPECT_EQ(c.Winter, winter->Shown);
        EXPECT_EQ(1, b->Assembly->Shown);
        EXPECT_EQ(1, b->Assembly->Children[0]->Shown) << "the other child model stays shown";
        EXPECT_EQ(1, plain->Assembly->Shown);
        EXPECT_EQ(1, plain->Assembly->Children[0]->Shown);
    }
    SetBuildingWinterLook(b, false);           // one building on its own
    EXPECT_EQ(0, winter->Shown);
    EXPECT_EQ(1, b->Assembly->Shown);
    SetBuildingWinterLook(plain, true);
    EXPECT_EQ(1, plain->Assembly->Children[0]->Shown);
    SetBuildingWinterLook(nullptr, true);
}

// A building of the kind whose state lies in the range counts; the bounds are inclusive;
// a kind of -1 (a name the building table does not know) matches nothing.
TEST_F(ScriptServices, TheCityHasABuildingOfAKindInAStateRange)
{
    EXPECT_FALSE(CityHasProductionBuilding(3, 0, INT_MAX)) << "no building yet";
    struct Building {
        int32_t Type;
        int32_t State;
    } const buildings[] = { { 3, 8 }, { 5, 6 }, { 5, 2 }, { 0, 0 } };
    for (const Building& b : buildings) {
        CMVOrvaneProductionBuilding* added = AddBuilding(false);
        added->BuildingType = b.Type;
        added->BuildingState = b.State;
    }
    struct Case {
        int  Kind;
        int  Minimum;
        int  Maximum;
        bool Found;
    } const cases[] = {
        { 3, 8, 8, true },        { 3, 6, 7, false },        { 3, 9, INT_MAX, false },
        { 5, 6, INT_MAX, true },  { 5, 7, INT_MAX, false },  { 5, 0, 2, true },
        { 5, 3, 5, false },       { 4, 0, INT_MAX, false },  { 0, 0, 0, true },
        { -1, INT_MIN, INT_MAX, false },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.Found, CityHasProductionBuilding(c.Kind, c.Minimum, c.Maximum))
            << c.Kind << " in [" << c.Minimum << ", " << c.Maximum << "]";
    }
}

// "camera GetDefault ;" keeps the game camera's settings with a log line; "SetDefault"
// brings them back, and coming back from mode 3 resynchronises the game camera.
TEST_F(ScriptServices, TheCameraDefaultIsKeptAndRestoredByTheCameraStatement)
{
    GameGlobal.CameraMode = 0;
    GameGlobal.CameraTargetDistance = 40.0f;
    QEngine->Camera.Zoom = 0.75f;
    QEngine->Camera.Yaw = 33.0f;
    QEngine->Camera.FocusPoint = qeFloat3(10.0f, 0.0f, 20.0f);
    Run("camera GetDefault ;\n");
    EXPECT_GE(FindLine(ReadLogLines(), "GetCameraParam:0"), 0);

    GameGlobal.CameraMode = 3;
    GameGlobal.CameraTargetDistance = 5.0f;
    QEngine->Camera.Zoom = 0.1f;
    QEngine->Camera.Yaw = -2.0f;
    QEngine->Camera.FocusPoint = qeFloat3(-1.0f, -1.0f, -1.0f);
    Run("camera SetDefault ;\n");
    EXPECT_EQ(0, GameGlobal.CameraMode);
    EXPECT_EQ(1, GameGlobal.ResynchroniseRequest) << "mode 3 was left";
    EXPECT_EQ(1, GameGlobal.CameraOneShot);
    EXPECT_FLOAT_EQ(40.0f, GameGlobal.CameraTargetDistance);
    EXPECT_FLOAT_EQ(0.75f, QEngine->Camera.Zoom);
    EXPECT_FLOAT_EQ(33.0f, QEngine->Camera.Yaw);
    EXPECT_FLOAT_EQ(20.0f, QEngine->Camera.FocusPoint.z);

    // Restoring a mode 3 default from mode 3 is no change of mode.
    GameGlobal.ResynchroniseRequest = 0;
    GameGlobal.ScriptCameraDefault.Mode = 3;
    RestoreCameraDefault();
    EXPECT_EQ(0, GameGlobal.ResynchroniseRequest);
}

// The camera's fades: towards a colour the alpha runs from 0 to 1, away from it from 1 to 0;
// wrong operands are reported and a wrong "FadeToColor" does not fade.
TEST_F(ScriptServices, TheCameraFadesRunOnTheGameFade)
{
    struct Case {
        const char* Script;
        float       Start;
        float       Half;                     // after 1 s (half of a 2 s fade, all of the 1 s default)
        const char* Message;
    } const cases[] = {
        { "float3 c = 1.0 0.5 0.0 ;\nfloat t = 2.0 ;\ncamera FadeToColor c t ;\n", 0.0f, 0.5f, nullptr },
        { "float3 c = 1.0 0.5 0.0 ;\nfloat t = 2.0 ;\ncamera FadeFromColor c t ;\n", 1.0f, 0.5f, nullptr },
        { "int c = 1 ;\nint t = 2 ;\ncamera FadeFromColor c t ;\n", 1.0f, 0.0f,
          "Error! ScriptError_UpdateScriptSystemEngine ESC_Camera ESFC_FadeFromColor var0 is wrong type (2) (Services.sal)" },
    };
    for (const Case& c : cases) {
        GameGlobal.ScreenView.Fade = ScreenFadeState();
        Run(c.Script);
        const float* colour = GameGlobal.ScreenView.GetScreenFadeColour();
        EXPECT_FLOAT_EQ(c.Start, colour[3]) << c.Script;
        GameGlobal.ScreenView.UpdateScreenFade(1.0f);
        GameGlobal.ScreenView.UpdateScreenFade(0.0f);
        EXPECT_FLOAT_EQ(c.Half, GameGlobal.ScreenView.GetScreenFadeColour()[3]) << c.Script;
        if (c.Message) {
            EXPECT_GE(FindLine(ReadLogLines(), c.Message), 0) << c.Script;
            EXPECT_FLOAT_EQ(0.0f, colour[0]) << "black when the colour is wrong";
        } else {
            EXPECT_FLOAT_EQ(0.5f, colour[1]);
        }
    }
    GameGlobal.ScreenView.Fade = ScreenFadeState();
    Run("float3 c = 1.0 1.0 1.0 ;\nint t = 2 ;\ncamera FadeToColor c t ;\n");
    EXPECT_GE(FindLine(ReadLogLines(),
                       "Error! ScriptError_UpdateScriptSystemEngine ESC_Camera ESFC_FadeToColor var0 or var1 is wrong type (2) (Services.sal)"),
              0);
    EXPECT_FLOAT_EQ(0.0f, GameGlobal.ScreenView.Fade.Duration) << "no fade started";
}

// The game camera mode through the statement: "GetMode", "SetType" and the recorded mode.
TEST_F(ScriptServices, TheCameraModeIsReadSetAndRecorded)
{
    GameGlobal.CameraMode = 4;
    CScriptSystem* s = Run("int m = -1 ;\ncamera GetMode m ;\n");
    ASSERT_NE(nullptr, s);
    EXPECT_EQ(4, s->IntStack.Get_variable(s->IntStack.FindUsed(L"m")));

    Run("camera CameraModeRecordSet ;\nint t = 3 ;\ncamera SetType t ;\n");
    EXPECT_EQ(3, GameGlobal.CameraMode);
    GameGlobal.ResynchroniseRequest = 0;
    Run("camera CameraModeRecordSet ;\n");
    EXPECT_EQ(4, GameGlobal.CameraMode) << "back to the mode of the first call";
    EXPECT_EQ(1, GameGlobal.ResynchroniseRequest);
    Run("camera CameraModeRecordSet ;\n");
    EXPECT_EQ(4, GameGlobal.CameraMode) << "a new record, no change";
}

// "SetZoom": the view value runs from where it stands to the target; a duration of 0
// jumps at the next frame.
TEST_F(ScriptServices, TheCameraZoomMovesTheViewValue)
{
    GameGlobal.ScreenView.CameraViewValue = 50.0f;
    Run("int e = 0 ;\nfloat d = 2.0 ;\nfloat z = 30.0 ;\ncamera SetZoom e d z ;\n");
    GameGlobal.ScreenView.UpdateScreenFade(1.0f);
    EXPECT_FLOAT_EQ(40.0f, GameGlobal.ScreenView.CameraViewValue);
    Run("int e = 0 ;\nfloat d = 0.0 ;\nfloat z = 10.0 ;\ncamera SetZoom e d z ;\n");
    GameGlobal.ScreenView.UpdateScreenFade(0.016f);
    EXPECT_FLOAT_EQ(10.0f, GameGlobal.ScreenView.CameraViewValue);
}

// A reported event closes the step on screen at the tutorial's next frame.
TEST_F(ScriptServices, ATutorialEventClosesTheCurrentStep)
{
    for (int i = 0; i < 10; i++) {
        GameGlobal.TutorialSteps.AddNew()->State = 0;
    }
    GameGlobal.TutorialSteps[7]->State = 1;
    GameGlobal.TutorialCurrentStep = 7;
    SetTutorialEvent(7);
    UpdateTutorialSteps(true);
    EXPECT_EQ(2, GameGlobal.TutorialSteps[7]->State);
    EXPECT_EQ(-1, GameGlobal.TutorialDoneRequest);
}

// Each kind once, in the order queued; the update empties the queue.
TEST_F(ScriptServices, BuildingKindsAreQueuedOnceUntilTheUpdate)
{
    for (int32_t kind : { 12, 4, 12, 7, 4 }) {
        QueueBuildingKindForNeighbourEffects(kind);
    }
    ASSERT_EQ(3, GameGlobal.NeighbourEffectKinds.Size);
    EXPECT_EQ(12, GameGlobal.NeighbourEffectKinds[0]);
    EXPECT_EQ(4, GameGlobal.NeighbourEffectKinds[1]);
    EXPECT_EQ(7, GameGlobal.NeighbourEffectKinds[2]);
    ApplyQueuedNeighbourEffects();
    EXPECT_EQ(0, GameGlobal.NeighbourEffectKinds.Size);
}

// A deleted object that the cutscene tracks is forgotten; another one changes nothing.
TEST_F(ScriptServices, ADeletedObjectIsForgottenByTheCutscene)
{
    QEActor character, second, other;
    CutsceneTrackedObjects& tracked = GetCutsceneTrackedObjects();
    QEActor*& current = GetCameraController()->Object;
    current = &character;
    tracked.SecondObject = &second;
    ForgetCutsceneObject(&other);
    EXPECT_EQ(&character, current);
    EXPECT_EQ(&second, tracked.SecondObject);
    ForgetCutsceneObject(&second);
    EXPECT_EQ(&character, current);
    EXPECT_EQ(nullptr, tracked.SecondObject);
    ForgetCutsceneObject(&character);
    EXPECT_EQ(nullptr, current);
}

// A script takes the camera: mode 3, the HUD gives way; handing it back returns to the
// mode before and brings the HUD back. Twice on keeps the first remembered mode.
TEST_F(ScriptServices, TheCutsceneCameraTakesTheCameraAndTheHud)
{
    QEngine->InGame = 1;
    HudHideRequest = HudShowRequest = 0;
    GameGlobal.CameraMode = 4;
    Run("int on = 1 ;\ncamera SetCutSceneCamera on ;\ncamera SetCutSceneCamera on ;\n");
    EXPECT_EQ(3, GameGlobal.CameraMode);
    EXPECT_EQ(1, HudHideRequest);
    EXPECT_TRUE(GetCameraController()->hasCamera());
    Run("int off = 0 ;\ncamera SetCutSceneCamera off ;\n");
    EXPECT_EQ(4, GameGlobal.CameraMode);
    EXPECT_EQ(1, GameGlobal.ResynchroniseRequest);
    EXPECT_EQ(1, HudShowRequest);
    EXPECT_FALSE(GetCameraController()->hasCamera());
    HudHideRequest = HudShowRequest = 0;
    QEngine->InGame = 0;

    // A town behind the main menu is a game as well; the start-up menu is not.
    const struct { uint8_t InGame, TownLoaded, Hidden; } cases[] = { { 0, 1, 1 }, { 0, 0, 0 }, { 1, 0, 1 } };
    for (const auto& c : cases) {
        QEngine->InGame = c.InGame;
        TownLoaded = c.TownLoaded;
        Run("int on = 1 ;\ncamera SetCutSceneCamera on ;\n");
        EXPECT_EQ(c.Hidden, HudHideRequest) << (int)c.InGame << " " << (int)c.TownLoaded;
        Run("int off = 0 ;\ncamera SetCutSceneCamera off ;\n");
        EXPECT_EQ(c.Hidden, HudShowRequest) << (int)c.InGame << " " << (int)c.TownLoaded;
        HudHideRequest = HudShowRequest = 0;
    }
    QEngine->InGame = 0;
    TownLoaded = 0;
}

// A playing cutscene's colour track is the game's screen fade, and without a colour key
// the fade in force stays; a cutscene without sequences asks for the HUD back.
TEST_F(ScriptServices, CutscenesDriveTheGameFadeAndGiveTheHudBack)
{
    const int kind = QEngine->ApplicationKind;
    QEngine->ApplicationKind = 2;
    QDL_CameraController* controller = GetCameraController();
    controller->setCutscenePlaying(1);
    CCutscene& cut = controller->Cutscene;
    const struct {
        const wchar_t* Text;
        float          Alpha;                  // of the game's fade after one step
        uint8_t        HudShown;
    } cases[] = {
        { L"Duration: 4 Sequence: { ColorKeyframes: { Keyframe: { Value: 0.5 0.25 0 0.75 } } }", 0.75f, 0 },
        { L"Duration: 4 Sequence: { }", 0.75f, 0 },
        { L"Duration: 4", 0.75f, 1 },
    };
    for (const auto& c : cases) {
        HudShowRequest = HudHideRequest = 0;
        ASSERT_TRUE(WriteUtf16File(L"Fade.cutsc", c.Text));
        QE_FileIO file;
        ASSERT_EQ(0, file.OpenFile(L"Fade.cutsc", L"r,ccs=UNICODE"));
        ASSERT_TRUE(LoadCutsceneFromFormattedFile(&cut, &file, nullptr));
        file.CloseFile();
        UpdateCutscene(&cut, 1.0f);
        EXPECT_FLOAT_EQ(c.Alpha, GameGlobal.ScreenView.GetScreenFadeColour()[3]);
        EXPECT_FLOAT_EQ(0.5f, GameGlobal.ScreenView.GetScreenFadeColour()[0]);
        EXPECT_EQ(c.HudShown, HudShowRequest);
    }
    cut.Clear();
    controller->setCutscenePlaying(0);
    HudShowRequest = 0;
    QEngine->ApplicationKind = kind;
}

// The Game object reaches the game's own records: the script's autosave becomes the game's
// save request (or is refused while scripts keep saving off), the control switch takes
// the player's input, and the city's stock and buildings are the game's.
TEST_F(ScriptServices, TheGameObjectActsOnTheGamesRecords)
{
    DeleteFileW(L"TessaryLog.txt");
    GameGlobal.AutosaveAllowed = 1;
    GameGlobal.SaveRequest = 0;
    GameGlobal.SaveName[0] = 0;
    Run("game Autosave ;\n");
    EXPECT_EQ(GameGlobal.SaveRequest, 1);
    EXPECT_EQ(std::wstring(GameGlobal.SaveName), L"Autosave");

    GameGlobal.SaveRequest = 0;
    Run("game SetSavingEnabled 0 ;\ngame Autosave ;\n");
    EXPECT_EQ(GameGlobal.AutosaveAllowed, 0);
    EXPECT_EQ(GameGlobal.SaveRequest, 0);
    EXPECT_GE(FindLine(ReadLogLines(), "Autosave rejected!"), 0);

    CScriptSystem* s = Run("int st = -1 ;\ngame SetControlEnabled 0 ;\ngame GetGameStatus st ;\n");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->IntStack.Get_variable(s->IntStack.FindUsed(L"st")), 1);
    EXPECT_EQ(GameGlobal.ScreenView.PlayerInputLock, 1);
    Run("game SetControlEnabled 1 ;\n");
    EXPECT_EQ(GameGlobal.GameStatus, 0);

    AddBuilding(false)->BuildingState = 8;
    s = Run("int n = -1 ;\ngame GetBuildingsNo All n ;\n");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->IntStack.Get_variable(s->IntStack.FindUsed(L"n")), 1);
}

namespace {

// The scripts' town-hall bell is the city's bell: it rings for the script's seconds and the
// stop ends it; a town whose bell has no sound stays silent.
TEST_F(ScriptServices, TheScriptsBellRingsTheTownsBell)
{
    CMVOrvanePlayer& city = GameGlobal.Player;
    const int32_t keptSound = city.ChurchBellSoundId;
    city.ChurchBellSoundId = 3;
    GetScriptGameHooks().SetTownHallBell(true, 6.0f);
    EXPECT_FLOAT_EQ(6.0f, city.ChurchBellTimer);
    GetScriptGameHooks().SetTownHallBell(false, 0.0f);
    EXPECT_FLOAT_EQ(0.0f, city.ChurchBellTimer);
    city.ChurchBellSoundId = -1;
    GetScriptGameHooks().SetTownHallBell(true, 6.0f);
    EXPECT_FLOAT_EQ(0.0f, city.ChurchBellTimer);
    city.ChurchBellSoundId = keptSound;
}

} // namespace

namespace {

// A script's pen animal joins the city's list every time and as written, an empty name
// too (the pen panel shows it as an unknown kind); research's unlock alone refuses an
// empty key.
TEST_F(ScriptServices, TheFarmStatementsAnimalsJoinTheCitysPens)
{
    GameGlobal.Player.UnlockedCattle.DeleteAllPointers();
    CScriptSystem* s = Run("farm AddRanchAnimal Goat ;\nfarm AddRanchAnimal Goat ;\nint r = -1 ;\nfarm IsAddedRanchAnimal Goat r ;\n");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->IntStack.Get_variable(s->IntStack.FindUsed(L"r")), 1);
    ASSERT_NE(GetScriptGameHooks().AddRanchAnimal, nullptr);
    GetScriptGameHooks().AddRanchAnimal(L"");
    ASSERT_EQ(3u, GameGlobal.Player.UnlockedCattle.ElementNum());
    EXPECT_EQ(std::wstring(L"Goat"), GameGlobal.Player.UnlockedCattle[1]->Text);
    EXPECT_EQ(std::wstring(L""), GameGlobal.Player.UnlockedCattle[2]->Text);
    EXPECT_FALSE(UnlockPenAnimal(L""));
    EXPECT_EQ(3u, GameGlobal.Player.UnlockedCattle.ElementNum());
    GameGlobal.Player.UnlockedCattle.DeleteAllPointers();
}

} // namespace
