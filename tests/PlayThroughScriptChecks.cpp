#include "PlayThroughScriptChecks.h"
#include "PlayThrough.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

const int   PANEL_MAIN_MENU = 41;
const DWORD WaitMs          = 60000;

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

}   // namespace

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

    // The house placed earlier in this town ran its template's creation script: it counted
    // itself and read the town's buildings and people through the game object.
    EXPECT_GE(ScriptGlobal(dump, "$HousesPlaced"), 1) << "the house's creation script did not run";
    EXPECT_GE(ScriptGlobal(dump, "$BuildingsAtHouse"), 1) << "the town hall was not counted when the house was placed";
    EXPECT_GE(ScriptGlobal(dump, "$PeopleAtHouse"), 1) << "no villager was counted when the house was placed";

    // To the main menu with the back key (it first closes what is open), then the continue
    // button, whose click script the level script set.
    for (int attempt = 0; attempt < 8 && !dump.IsPanelVisible(PANEL_MAIN_MENU); attempt++) {
        ASSERT_TRUE(play.PressKey("Escape")) << play.LastFailure();
        ASSERT_TRUE(play.WaitFrames(10)) << play.LastFailure();
        ASSERT_TRUE(play.Dump(&dump)) << play.LastFailure();
    }
    ASSERT_TRUE(dump.IsPanelVisible(PANEL_MAIN_MENU)) << "the back key did not open the main menu";
    const int before = (int)play.Log().size();
    ASSERT_TRUE(play.ClickControl(PANEL_MAIN_MENU, "BTN_CONTINUE")) << play.LastFailure();
    EXPECT_GE(play.WaitForLogLine("ContinueClicked<1>", WaitMs, before), 0)
        << "the continue button's click script did not run: " << play.LastFailure();
    ASSERT_TRUE(play.WaitForState([](const GameStateDump& d) { return !d.IsPanelVisible(PANEL_MAIN_MENU); }, WaitMs, &dump))
        << "the continue button did not return to the town: " << play.LastFailure();
    EXPECT_EQ(ScriptGlobal(dump, "$ContinueClicks"), 1);
}
