#include "PlayThroughScriptChecks.h"
#include "PlayThrough.h"
#include "PlayThroughSaveChecks.h"

#include <gtest/gtest.h>
#include <cmath>
#include <string>
#include <vector>

namespace {

const int   PANEL_MAIN_MENU = 41;
const DWORD WaitMs          = Ceiling::StepMs;

// The value of an int global script variable in the dump's "ScriptGlobals:" line; -1 when
// it is not there.
int ScriptGlobal(const GameStateDump& dump, const std::string& name)
{
    for (const std::string& field : dump.Fields("ScriptGlobals:")) {
        if (field.rfind(name + "=", 0) == 0) {
            return std::stoi(field.substr(name.size() + 1));
        }
    }
    return -1;
}

// The ford trigger of the sample map (its centre and enter radius) and the eye of the look
// its script takes.
const float FordX = 150.0f, FordY = 5.0f, FordZ = -50.0f, FordRadius = 150.0f;
const float LookEye[3] = { 150.0f, 70.0f, -150.0f };
const int   SCRIPT_CAMERA_MODE = 3;

float DistanceToFord(const GameStateDump& d)
{
    return std::sqrt((d.EyeX - FordX) * (d.EyeX - FordX) + (d.EyeY - FordY) * (d.EyeY - FordY) +
                     (d.EyeZ - FordZ) * (d.EyeZ - FordZ));
}

bool RunsEffect(const GameStateDump& d, const std::string& name)
{
    const std::vector<std::string> fields = d.Fields("PostEffects:");
    for (size_t i = 2; i < fields.size(); i += 2) {
        if (fields[i] == name) {
            return true;
        }
    }
    return false;
}

// A camera key held for some frames, then the camera let settle; the dump after it. Every
// dump meanwhile is looked at, and the first one in the script camera's hands ends the
// hold at once: the trigger's look lasts four seconds of game time, less than a hold and
// its settling take at the game's slow frame rate, so a look seen only in the dump after
// the settling is mostly over and given back before that dump.
//
// The eye goes on moving while the key's release is on its way (a Unix command, which takes
// some frames on a busy machine): a release near the trigger's edge could let the eye enter
// meanwhile and the whole look pass unseen. So the key stays down while the eye is within
// the given reach of the trigger's edge, until the look takes the camera or the eye has left
// that band (at most 300 frames).
bool HoldKey(PlayThrough& play, const std::string& key, int frames, GameStateDump* after, float edgeBand = 0.0f)
{
    GameStateDump first;
    if (!play.Dump(&first)) {
        return false;
    }
    if (!PlayThrough::RunUnixCommand("xdotool keydown " + key, Ceiling::CommandMs)) {
        return false;
    }
    const int heldUntil = first.Frame + frames, heldAtMost = first.Frame + frames + 300;
    const bool held = play.WaitForState(
        [=](const GameStateDump& d) {
            if (d.CameraMode == SCRIPT_CAMERA_MODE || d.Frame >= heldAtMost) {
                return true;
            }
            const bool nearTheEdge = std::fabs(DistanceToFord(d) - FordRadius) < edgeBand;
            return d.Frame >= heldUntil && !nearTheEdge;
        },
        WaitMs, after);
    const bool up = PlayThrough::RunUnixCommand("xdotool keyup " + key, Ceiling::CommandMs);
    if (!held || !up) {
        return false;
    }
    if (after->CameraMode == SCRIPT_CAMERA_MODE) {
        return true;
    }
    const int settledAt = after->Frame + 15;
    return play.WaitForState(
        [settledAt](const GameStateDump& d) { return d.CameraMode == SCRIPT_CAMERA_MODE || d.Frame >= settledAt; }, WaitMs, after);
}

// What the ford's script left in the globals, for a failure's message.
std::string FordScriptState(const GameStateDump& d)
{
    return "$FordViews=" + std::to_string(ScriptGlobal(d, "$FordViews")) + " $FordLookTaken=" +
           std::to_string(ScriptGlobal(d, "$FordLookTaken")) + " $FordLookGiven=" + std::to_string(ScriptGlobal(d, "$FordLookGiven"));
}

// The eye's move on the ground per frame of a held key: a short hold and its way out, the
// way back with the opposite key. Zero when the trigger took the camera meanwhile.
bool LearnKey(PlayThrough& play, const std::string& key, const std::string& back, float perFrame[2], GameStateDump* at)
{
    GameStateDump before = *at, out;
    const int frames = 12;
    if (!HoldKey(play, key, frames, &out)) {
        return false;
    }
    perFrame[0] = (out.EyeX - before.EyeX) / (float)frames;
    perFrame[1] = (out.EyeZ - before.EyeZ) / (float)frames;
    *at = out;
    if (out.CameraMode == SCRIPT_CAMERA_MODE) {
        return true;
    }
    return HoldKey(play, back, frames, at);
}

// The camera keys steer the eye over the ford until the trigger's script takes the
// camera; the last dump before that in *before, the first dump in its hands in *taken.
bool SteerIntoTheFord(PlayThrough& play, GameStateDump* before, GameStateDump* taken)
{
    GameStateDump now;
    if (!play.Dump(&now)) {
        return false;
    }
    *before = now;
    float a[2] = {}, w[2] = {};
    if (!LearnKey(play, "a", "d", a, &now) || (now.CameraMode != SCRIPT_CAMERA_MODE && !LearnKey(play, "w", "s", w, &now))) {
        return false;
    }
    for (int step = 0; step < 80 && now.CameraMode != SCRIPT_CAMERA_MODE; step++) {
        *before = now;
        const float dx = FordX - now.EyeX, dz = FordZ - now.EyeZ;
        const float det = a[0] * w[1] - a[1] * w[0];
        if (std::fabs(det) < 1e-4f) {
            ADD_FAILURE() << "the camera keys do not move the eye in two directions: a (" << a[0] << ", " << a[1] << ") w (" << w[0]
                          << ", " << w[1] << ")";
            return false;
        }
        // The way to the ford in frames of each key.
        const float s = (dx * w[1] - dz * w[0]) / det, t = (a[0] * dz - a[1] * dx) / det;
        if (std::fabs(s) < 1.0f && std::fabs(t) < 1.0f) {
            // Over the ford: the level's update tests the camera each frame, and the script
            // takes the camera on the frame it runs; give it a few seconds.
            if (play.WaitForState([](const GameStateDump& d) { return d.CameraMode == SCRIPT_CAMERA_MODE; }, Ceiling::ReactMs, &now)) {
                break;
            }
            ADD_FAILURE() << "the eye stands over the ford and the trigger did not take the camera: eye (" << now.EyeX << ", "
                          << now.EyeY << ", " << now.EyeZ << "), " << DistanceToFord(now) << " from the ford's centre; "
                          << FordScriptState(now);
            return false;
        }
        const bool across = std::fabs(s) >= std::fabs(t);
        const float frames = across ? s : t;
        const std::string key = across ? (s > 0.0f ? "a" : "d") : (t > 0.0f ? "w" : "s");
        // The band: the way of a few frames of the faster key, what a late release may add.
        const float band = 6.0f * std::fmax(std::hypot(a[0], a[1]), std::hypot(w[0], w[1])) + 10.0f;
        if (!HoldKey(play, key, (int)std::fmin(std::ceil(std::fabs(frames)), 20.0f), &now, band)) {
            return false;
        }
    }
    *taken = now;
    return now.CameraMode == SCRIPT_CAMERA_MODE;
}

}   // namespace

void CheckFordTriggerInGame(PlayThrough& play)
{
    GameStateDump start;
    ASSERT_TRUE(play.Dump(&start)) << play.LastFailure();
    ASSERT_TRUE(start.HasCamera);
    ASSERT_EQ(start.CameraMode, 0) << "the player's camera";
    ASSERT_GT(DistanceToFord(start), FordRadius) << "the camera is at the ford already";
    EXPECT_FALSE(RunsEffect(start, "FordMist"));
    const int viewsBefore = ScriptGlobal(start, "$FordViews");
    ASSERT_LT(viewsBefore, 1) << "the ford's one look was spent before its check: an earlier step took the eye there";

    GameStateDump before, taken;
    ASSERT_TRUE(SteerIntoTheFord(play, &before, &taken)) << "the trigger's script did not take the camera: " << play.LastFailure();
    // The script's look: its eye over the near bank and its mist over the screen.
    EXPECT_NEAR(taken.EyeX, LookEye[0], 1.0f);
    EXPECT_NEAR(taken.EyeY, LookEye[1], 1.0f);
    EXPECT_NEAR(taken.EyeZ, LookEye[2], 1.0f);
    EXPECT_TRUE(RunsEffect(taken, "FordMist")) << "the post effect of the trigger's script is not running";
    EXPECT_EQ(ScriptGlobal(taken, "$FordLookTaken"), 1);
    EXPECT_EQ(ScriptGlobal(taken, "$FordViews"), viewsBefore < 0 ? 1 : viewsBefore + 1) << "one entry, one run";

    // After its pause the script gives the camera back as it was, and the mist passes.
    GameStateDump given;
    ASSERT_TRUE(play.WaitForState([](const GameStateDump& d) { return d.CameraMode == 0; }, WaitMs, &given))
        << "the trigger's script did not give the camera back: " << play.LastFailure();
    EXPECT_EQ(ScriptGlobal(given, "$FordLookGiven"), 1);
    // The view kept when the trigger fired, during the last hold of a key after "before".
    EXPECT_LT(std::hypot(given.TargetX - before.TargetX, given.TargetZ - before.TargetZ), 100.0f)
        << "the player's view did not come back: target (" << given.TargetX << ", " << given.TargetZ << ")";
    // The player's camera takes its eye back from the next frame of its own on.
    const auto away = [](const GameStateDump& d) {
        return std::fabs(d.EyeY - LookEye[1]) + std::fabs(d.EyeZ - LookEye[2]) > 1.0f;
    };
    if (!away(given)) {
        play.WaitForState(away, Ceiling::ReactMs, &given);
    }
    EXPECT_TRUE(away(given)) << "the eye stayed at the look's place: (" << given.EyeX << ", " << given.EyeY << ", "
                             << given.EyeZ << ")";
    GameStateDump clear;
    ASSERT_TRUE(play.WaitForState([](const GameStateDump& d) { return !RunsEffect(d, "FordMist"); }, WaitMs, &clear))
        << "the mist did not pass: " << play.LastFailure();
}

void CheckTheHousesCreationScriptRan(PlayThrough& play)
{
    // The house placed in this town ran its template's creation script: it counted itself
    // and read the town's buildings and people through the game object.
    GameStateDump dump;
    ASSERT_TRUE(play.Dump(&dump)) << play.LastFailure();
    EXPECT_GE(ScriptGlobal(dump, "$HousesPlaced"), 1) << "the house's creation script did not run";
    EXPECT_GE(ScriptGlobal(dump, "$BuildingsAtHouse"), 1) << "the town hall was not counted when the house was placed";
    EXPECT_GE(ScriptGlobal(dump, "$PeopleAtHouse"), 1) << "no villager was counted when the house was placed";
}

void CheckScriptsInGame(PlayThrough& play, int logFrom)
{
    // The start script of a new game and the map's OnCreate script ran, in this order.
    const int init = play.WaitForLogLine("InitGlobalVar_done", WaitMs, logFrom);
    ASSERT_GE(init, 0) << "the new game's start script did not run: " << play.LastFailure();
    ASSERT_GE(play.WaitForLogLine("Thornmere_level_script_runs", WaitMs, init), 0)
        << "the map's level script did not run after the start script: " << play.LastFailure();
    GameStateDump dump;
    ASSERT_TRUE(play.Dump(&dump)) << play.LastFailure();
    EXPECT_EQ(ScriptGlobal(dump, "$MapScriptRuns"), 1) << "the level script's count of its runs";
    EXPECT_EQ(ScriptGlobal(dump, "$MapChecksum"), 55) << "the level script's loop and condition";
    EXPECT_EQ(ScriptGlobal(dump, "$ContinueClicks"), 0);
    // The level script's wayside sign: free model 0 of the script, of the sign's kind (row
    // 0 of the free-model table), showing where the script put it, with its world model read.
    EXPECT_EQ(ScriptGlobal(dump, "$WaysideSign"), 0) << "the free-assembly statement wrote the model's number";
    EXPECT_GE(ScriptGlobal(dump, "$CameraModeAtStart"), 0) << "the camera statement read the game camera mode";
    const std::vector<std::string> models = dump.Fields("FreeModels:");
    ASSERT_EQ(models.size(), 2u);
    EXPECT_EQ(models[1], "1");
    const std::vector<std::string> sign = dump.Fields("FreeModel:");
    ASSERT_EQ(sign.size(), 7u);
    EXPECT_EQ(sign[1], "0");
    EXPECT_EQ(sign[2], "1") << "shown";
    EXPECT_EQ(sign[3], "-84.0");
    EXPECT_EQ(sign[5], "-58.0");
    EXPECT_GT(std::stoi(sign[6]), 0) << "the sign's model parts were read";

    // What the level script read through the game object at the level's start (each was
    // -1 until a statement wrote it): the town's people and coins, its year, the saving
    // switch, the resources table's lumber, and the farm statement's wheat grant.
    EXPECT_GE(ScriptGlobal(dump, "$StartPeople"), 0) << "the game object gave no head count";
    EXPECT_GE(ScriptGlobal(dump, "$StartCoins"), 0) << "the game object gave no coins";
    const int savingAtStart = ScriptGlobal(dump, "$SavingAtStart");
    EXPECT_TRUE(savingAtStart == 0 || savingAtStart == 1) << "the saving switch read " << savingAtStart;
    EXPECT_EQ(ScriptGlobal(dump, "$HasLumberKind"), 1) << "the resources table's lumber was not found";
    EXPECT_EQ(ScriptGlobal(dump, "$WheatGranted"), 1) << "the farm statement's grant was not read back";
    const std::vector<std::string> calendar = dump.Fields("Calendar:");
    ASSERT_GE(calendar.size(), 5u) << "the state dump has no Calendar line";
    const int yearsPlayed = std::stoi(calendar[2]), year = std::stoi(calendar[4]);
    const int startYear = ScriptGlobal(dump, "$StartYear");
    EXPECT_LE(startYear, year) << "the level script's year is later than the calendar's";
    EXPECT_GE(startYear, year - yearsPlayed) << "the level script's year is before the town began";

    // To the main menu with the back key (it first closes what is open), then the continue
    // button, whose click script the level script set.
    BackToMainMenu(play, 10);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    const int before = (int)play.Log().size();
    ASSERT_TRUE(play.ClickControl(PANEL_MAIN_MENU, "BTN_CONTINUE")) << play.LastFailure();
    EXPECT_GE(play.WaitForLogLine("ContinueClicked<1>", WaitMs, before), 0)
        << "the continue button's click script did not run: " << play.LastFailure();
    ASSERT_TRUE(play.WaitForState([](const GameStateDump& d) { return !d.IsPanelVisible(PANEL_MAIN_MENU); }, WaitMs, &dump))
        << "the continue button did not return to the town: " << play.LastFailure();
    EXPECT_EQ(ScriptGlobal(dump, "$ContinueClicks"), 1);
}
