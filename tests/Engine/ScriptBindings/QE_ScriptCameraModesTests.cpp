// The camera statement's game side: the cutscene camera and the mode it hands back, the
// recorded mode, the screen fades and the zoom, read back through the game's hooks.
#include "QE_ScriptSystem.h"
#include "QE_CameraController.h"
#include "QE_EngineGlobal.h"
#include "ScriptTestRun.h"
#include "TestFiles.h"

#include <string>

#include <gtest/gtest.h>
#include <windows.h>

namespace {

// What the game would do with the hooks: a mode, the last fade and the last zoom.
struct GameSide {
    int32_t  Mode = 0;
    int      Fades = 0;
    float    FadeDuration = -1.0f;
    qeFloat3 FadeColour{ -1.0f, -1.0f, -1.0f };
    bool     FadeIn = false;
    int      Zooms = 0;
    int32_t  ZoomCurve = -1;
    float    ZoomDuration = -1.0f;
    float    ZoomTarget = -1.0f;
};
GameSide Game;

class ScriptCameraModes : public ::testing::Test {
protected:
    void SetUp() override
    {
        EnsureEngineRoot();
        DeleteFileW(L"TessaryLog.txt");
        StopAndReleaseAllScript();
        ResetCameraController(GetCameraController());
        ResetScriptCameraState();
        Game = GameSide();
        Saved = GetScriptGameHooks();
        ScriptGameHooks& hooks = GetScriptGameHooks();
        hooks.GetCameraMode = [] { return Game.Mode; };
        hooks.SetCameraMode = [](int32_t mode) { Game.Mode = mode; };
        hooks.StartScreenFade = [](float duration, const qeFloat3& colour, bool fadeIn) {
            Game.Fades++;
            Game.FadeDuration = duration;
            Game.FadeColour = colour;
            Game.FadeIn = fadeIn;
        };
        hooks.StartZoomTransition = [](int32_t curve, float duration, float target) {
            Game.Zooms++;
            Game.ZoomCurve = curve;
            Game.ZoomDuration = duration;
            Game.ZoomTarget = target;
        };
    }
    void TearDown() override
    {
        GetScriptGameHooks() = Saved;
        ResetCameraController(GetCameraController());
        ResetScriptCameraState();
        StopAndReleaseAllScript();
    }
    static CScriptSystem* Run(const std::string& text) { return RunScriptText(L"Modes.sal", text); }

    ScriptGameHooks Saved;
};

}   // namespace

// The cutscene camera remembers the mode it took over once: a second switch-on finds mode
// 3 and keeps the first; switching off hands that mode back.
TEST_F(ScriptCameraModes, TheCutsceneCameraHandsBackTheFirstMode)
{
    Game.Mode = 1;
    Run("int on = 1 ;\ncamera SetCutSceneCamera on ;\n");
    EXPECT_EQ(3, Game.Mode);
    Run("int on = 1 ;\ncamera SetCutSceneCamera on ;\n");
    EXPECT_EQ(3, Game.Mode);
    EXPECT_EQ(1, GetScriptCameraState().ModeBeforeCutscene);
    Run("int off = 0 ;\ncamera SetCutSceneCamera off ;\n");
    EXPECT_EQ(1, Game.Mode);
    EXPECT_EQ(0, GetScriptCameraState().DrivenByScript);

    // After a new game, switching off without switching on gives mode 0.
    ResetScriptCameraState();
    Game.Mode = 2;
    Run("int off = 0 ;\ncamera SetCutSceneCamera off ;\n");
    EXPECT_EQ(0, Game.Mode);

    // A float operand is reported and switches the cutscene camera off.
    Game.Mode = 1;
    Run("int on = 1 ;\ncamera SetCutSceneCamera on ;\nfloat f = 1.0 ;\ncamera SetCutSceneCamera f ;\n");
    EXPECT_EQ(1, Game.Mode);
    EXPECT_TRUE(LogHasLine("Error! ScriptError_UpdateScriptSystemEngine ESC_Camera ESFC_SetCutSceneCamera var0 is wrong type (3) (Modes.sal)"))
        << ReadLogText();
}

// CameraModeRecordSet: the first call records the mode, the second returns to it.
TEST_F(ScriptCameraModes, RecordSetTwiceReturnsToTheRecordedMode)
{
    Game.Mode = 2;
    Run("camera CameraModeRecordSet ;\n");
    Game.Mode = 4;
    Run("camera CameraModeRecordSet ;\n");
    EXPECT_EQ(2, Game.Mode);
    Game.Mode = 5;
    Run("camera CameraModeRecordSet ;\n");   // recording again after the return
    EXPECT_EQ(5, Game.Mode);
    EXPECT_EQ(5, GetScriptCameraState().RecordedMode);
}

// Fades and zoom as the game receives them.
TEST_F(ScriptCameraModes, FadesAndZoomReachTheGame)
{
    struct Case {
        const char* What;
        const char* Script;
        int         Fades;
        float       Duration;
        qeFloat3    Colour;
        bool        FadeIn;
        const char* Line;                      // null: no line expected
    };
    const Case cases[] = {
        { "fade to a colour", "float3 c = 1 0.5 0 ;\nfloat d = 2.0 ;\ncamera FadeToColor c d ;", 1, 2.0f, qeFloat3(1.0f, 0.5f, 0.0f), false, nullptr },
        { "fade to, int duration", "float3 c = 1 0.5 0 ;\nint d = 2 ;\ncamera FadeToColor c d ;", 0, -1.0f, qeFloat3(-1.0f, -1.0f, -1.0f), false,
          "Error! ScriptError_UpdateScriptSystemEngine ESC_Camera ESFC_FadeToColor var0 or var1 is wrong type (2) (Modes.sal)" },
        { "fade from a colour", "float3 c = 0 0 1 ;\nfloat d = 0.5 ;\ncamera FadeFromColor c d ;", 1, 0.5f, qeFloat3(0.0f, 0.0f, 1.0f), true, nullptr },
        { "fade from, nothing valid: black over a second", "int a = 0 ;\nint b = 0 ;\ncamera FadeFromColor a b ;", 1, 1.0f,
          qeFloat3(0.0f, 0.0f, 0.0f), true, nullptr },
    };
    for (const Case& c : cases) {
        Game = GameSide();
        DeleteFileW(L"TessaryLog.txt");
        Run(std::string(c.Script) + "\n");
        EXPECT_EQ(c.Fades, Game.Fades) << c.What;
        EXPECT_FLOAT_EQ(c.Duration, Game.FadeDuration) << c.What;
        EXPECT_FLOAT_EQ(c.Colour.x, Game.FadeColour.x) << c.What;
        EXPECT_FLOAT_EQ(c.Colour.z, Game.FadeColour.z) << c.What;
        if (c.Fades > 0) {
            EXPECT_EQ(c.FadeIn, Game.FadeIn) << c.What;
        }
        if (c.Line) {
            EXPECT_TRUE(LogHasLine(c.Line)) << c.What << "\n" << ReadLogText();
        }
    }
    // A zoom of duration 0 goes to the game as it stands: the jump happens there.
    Run("int curve = 1 ;\nfloat d = 0.0 ;\nfloat t = 0.75 ;\ncamera SetZoom curve d t ;\n");
    EXPECT_EQ(1, Game.Zooms);
    EXPECT_EQ(1, Game.ZoomCurve);
    EXPECT_FLOAT_EQ(0.0f, Game.ZoomDuration);
    EXPECT_FLOAT_EQ(0.75f, Game.ZoomTarget);
}
