// The built game played through its window: mouse and keys as X input on the virtual
// screen, the game read back through its log, its state dump and screenshots
// (Support/PlayThrough.h). The first test shows the fixture on the front end; the second
// plays the whole road from the main menu into the sample map and back; the third plays
// a second town to its quick save and continues it in a new start of the game; the fourth
// lays and sows a wheat field in a creative town and saves it, and the fifth loads it and
// farms the field through its harvest; two more play a second new
// game after a first, and a load from the load list after a played town, each in one run
// of the game. Each suite
// runs in a game and a Wine session of its own, beside the others.
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include "PlayThrough.h"
#include "PlayThroughCityLifeChecks.h"
#include "PlayThroughCampaignChecks.h"
#include "PlayThroughTerrainChecks.h"
#include "PlayThroughOptionsChecks.h"
#include "PlayThroughSaveChecks.h"
#include "PlayThroughNoticeChecks.h"
#include "PlayThroughNatureChecks.h"
#include "PlayThroughWildAnimalsChecks.h"
#include "PlayThroughWorldActorsChecks.h"
#include "PlayThroughBuildingsChecks.h"
#include "PlayThroughEffectsChecks.h"
#include "PlayThroughModelChecks.h"
#include "PlayThroughScriptChecks.h"
#include "PlayThroughCutsceneChecks.h"
#include "PlayThroughVillagersChecks.h"
#include "PlayThroughCalendarChecks.h"
#include "PlayThroughLightChecks.h"
#include "PlayThroughBuildMenuChecks.h"
#include "PlayThroughPlayerToolsChecks.h"
#include "PlayThroughCatalogueChecks.h"
#include "PlayThroughSiteWorkChecks.h"
#include "PlayThroughJobsChecks.h"
#include "PlayThroughPointLightChecks.h"
#include "PlayThroughFarmChecks.h"
#include "PlayThroughHorizonChecks.h"
#include "PlayThroughProductionChecks.h"
#include "PlayThroughMonthChecks.h"
#include "PlayThroughStockBook.h"
#include "PlayThroughTooltipChecks.h"
#include "PlayThroughHouseChecks.h"
#include "PlayThroughEventChecks.h"
#include "PlayThroughOrchardChecks.h"
#include "PlayThroughTownHallChecks.h"
#include "PlayThroughWorkshopChecks.h"
#include "PlayThroughStatisticsChecks.h"
#include "PlayThroughStockChecks.h"
#include "PlayThroughWindowsBarChecks.h"
#include "PlayThroughResearchChecks.h"
#include "PlayThroughConsoleChecks.h"
#include "PlayThroughEditorChecks.h"
#include "PlayThroughEditorObjectChecks.h"
#include "PlayThroughTradeChecks.h"
#include "PlayThroughEditorMapChecks.h"
#include "TestFiles.h"

#include <windows.h>
#include <functional>
#include <atomic>
#include <mutex>
#include <thread>

namespace {

const DWORD StartUpMs = Ceiling::StartUpMs;                // a loaded machine takes long for a start-up
const DWORD LoadMs    = Ceiling::LoadMs;                // the start of a map
const DWORD ExitMs    = Ceiling::PlayMs;

const int GS_FRONTEND   = 7;                   // states of the game's main loop
const int GS_LOADING    = 8;
const int GS_INGAME     = 9;
const int EGPS_MAINMENU = 0;                   // game-flow states
const int EGPS_INGAME   = 1;

const int SCAN_ESCAPE = 1;                     // DirectInput scan code

// Panels of the front end.
const int PANEL_MAIN_MENU   = 41;
const int PANEL_GAME_MODE   = 49;
const int PANEL_TOWN_NAME   = 48;
const int PANEL_MAP_CHOICE  = 47;
const int PANEL_MAP_PRESETS = 44;
const int PANEL_POPUP       = 51;
const int PANEL_WINDOWS_BAR = 7;
const int PANEL_EDITOR_TOOLBAR = 59;

const int ROYAL_HALL = 9;                      // the building table's row of the royal hall
const int TOWN_HALL = 5;                       // the building table's row of the town house, a common town's hall
const char* const WorkedTown = "WorkedTown";   // the town fixture PlayThroughTownWork saves
const char* const CreativeTown = "CreativeTown";   // the town fixture PlayThroughCreativeTown saves
const char* const SownFarm = "SownFarm";       // the town fixture PlayThroughFarmYear saves
const char* const HallTown = "HallTown";       // the town fixture the first game saves (its hall placed)

// The loading screen's answers the fixture had taken when the last new game was started
// (WalkNewGame): the new map's load must add to them.
int LoadingAnswersBeforeTheStart = 0;

// Log lines with "Error" that the data tree explains, each with what it lacks.
const std::vector<std::string> ExplainedErrorLines = {
    "Error!! OpenFile (GameProfile.txt) (r)",                                  // a fresh player has no profile yet
    "Error! GetFieldId(Wrong Base Link):<Buildings> 1 (GatherersShelter)",     // the tutorial's buildings are not
    "Error! GetFieldId(Wrong Base Link):<Buildings> 1 (Sawmill)",              // rows of the Buildings table yet
    // The buildings-by-type list's other types have no rows of the Buildings table yet
    // either (their buttons stay disabled); only its quarry is built.
    "Error! GetFieldId(Wrong Base Link):<Buildings> 1 (Warehouse)",
    "Error! GetFieldId(Wrong Base Link):<Buildings> 1 (HuntingLodge)",
    "Error! GetFieldId(Wrong Base Link):<Buildings> 1 (FishermansHut)",
    "Error! GetFieldId(Wrong Base Link):<Buildings> 1 (Toolsmith)",
    "Error! GetFieldId(Wrong Base Link):<Buildings> 1 (ForrestersHut)",
    "Error! GetFieldId(Wrong Base Link):<Buildings> 1 (Windmill)",
    // The villagers' daily steps look up their notices and remedies by key; the
    // notifications and resources tables have no rows until the economy's data comes.
    "Error! GetFieldId(Wrong Base Link):<Notifications> 1 (peopleDying)",
    "Error! GetFieldId(Wrong Base Link):<Notifications> 1 (peopleLeaving)",
    "Error! GetFieldId(Wrong Base Link):<Resources> 1 (Medicine)",
    "Error! GetFieldId(Wrong Base Link):<Resources> 1 (Herbs)",
    // The weekly class drift's tailor rule looks up the tailor's shop, which has no row yet.
    "Error! GetFieldId(Wrong Base Link):<Buildings> 1 (TailorShop)",
    // The villagers' searches for a school and a trading post name kinds the small town's
    // table has no rows for.
    "Error! GetFieldId(Wrong Base Link):<Buildings> 1 (University)",
    "Error! GetFieldId(Wrong Base Link):<Buildings> 1 (BookBinder)",
    "Error! GetFieldId(Wrong Base Link):<Buildings> 1 (CaravanTrade)",
    // The weekly social impact looks up the watch posts and the wells, which have no rows yet.
    "Error! GetFieldId(Wrong Base Link):<Buildings> 1 (Watchtower)",
    "Error! GetFieldId(Wrong Base Link):<Buildings> 1 (Guardhouse)",
    "Error! GetFieldId(Wrong Base Link):<Buildings> 1 (Well)",
    "Error! GetFieldId(Wrong Base Link):<Buildings> 1 (WellStone)",
    // A workshop's tick looks up the venison and the barracks, which have no rows yet.
    "Error! GetFieldId(Wrong Base Link):<Resources> 1 (Venison)",
    "Error! GetFieldId(Wrong Base Link):<Buildings> 1 (Barracks)",
    // The first quest's panel looks up the resources of the amount ladders of later quests
    // once; the small town's resources table has no rows for these (its three quests have
    // no ladder).
    "Error! GetFieldId(Wrong Base Link):<Resources> 1 (Bricks)",
    "Error! GetFieldId(Wrong Base Link):<Resources> 1 (Potato)",
    "Error! GetFieldId(Wrong Base Link):<Resources> 1 (Pottery)",
    "Error! GetFieldId(Wrong Base Link):<Resources> 1 (Beer)",
    "Error! GetFieldId(Wrong Base Link):<Resources> 1 (Furniture)",
    "Error! GetFieldId(Wrong Base Link):<Resources> 1 (Bread)",
    "Error! GetFieldId(Wrong Base Link):<Resources> 1 (Glass)",
    "Error! GetFieldId(Wrong Base Link):<Resources> 1 (Wine)",
    "Error! GetFieldId(Wrong Base Link):<Resources> 1 (Textile)",
    "Error! GetFieldId(Wrong Base Link):<Resources> 1 (Fish)",
    // The toolsmithy comes only from the workshop's change-into: the catalogue looks up its
    // build-menu row, which the build menu has none of.
    "Error! GetFieldId(Wrong Base Link):<BuildMenu> 1 (Toolsmithy)",
    // The woodshed's workers: one sent back to his workplace is on its worker list, and
    // those still bound to it when their trade is given back are let go idle.
    "Warning! SetAIState Building: 3 ",   // from whatever he was doing: on his way, resting (caller 82)
    "Warning! SetAIStateA 1, NWGA AIActionObject:28",
    "Error! SetIdle SetAIState 1 * Error:15",   // let go (reason 15) from whatever state they were in
    // An idle villager whose last state was the way to work (3) and who still has another
    // object bound, sent home by his idle choice: the binding's warning of a second object
    // (the house, kind 28; caller 60). Seen in the creative town's house suite.
    "Warning! SetAIActionObject Type:28 (2 3 0) Error:60",
    // A free farmer may be on an idle visit to a production building (the free-worker search
    // lets a building of kind 28 through); sent to an orchard's work (caller 15) his state and
    // the orchard's binding (caller 35) warn of the building. Seen in the house suite's orchard.
    "Warning! SetAIStateB 3, AIActionObject:28 Id:* Error:15",
    "Warning! SetAIActionObject Type:31 (3 * Error:35",
};

bool IsPng(const std::wstring& file)
{
    return ReadFileBytes(file).rfind("\x89PNG\r\n\x1a\n", 0) == 0;
}

std::string VisiblePanels(const GameStateDump& dump)
{
    std::string text;
    for (const DumpedPanel& panel : dump.Panels) {
        text += std::to_string(panel.Id) + " ";
    }
    return text.empty() ? "none" : text;
}

// Empties the town-name box as a player does: a click just inside its right end puts
// the caret behind the name, then the back key once per character. Should the caret sit
// inside the name after all, a right arrow before each back key still takes one
// character each time.
void ClearTownName(PlayThrough& play)
{
    GameStateDump dump;
    ASSERT_TRUE(play.WaitForState([](const GameStateDump& d) { return d.FindControl(PANEL_TOWN_NAME, "EDB_TOWN_NAME"); },
                                  Ceiling::StepMs, &dump))
        << play.LastFailure();
    const DumpedControl box = *dump.FindControl(PANEL_TOWN_NAME, "EDB_TOWN_NAME");
    ASSERT_TRUE(play.Click(box.X + box.Width - 3.0f, box.CentreY())) << play.LastFailure();
    for (size_t i = 0; i < box.Text.size(); i++) {
        ASSERT_TRUE(play.PressKey("BackSpace")) << play.LastFailure();
    }
    for (int left = 64; left > 0; left--) {
        ASSERT_TRUE(play.Dump(&dump)) << play.LastFailure();
        const DumpedControl* now = dump.FindControl(PANEL_TOWN_NAME, "EDB_TOWN_NAME");
        ASSERT_NE(now, nullptr) << "the town-name box went away";
        if (now->Text.empty()) {
            return;
        }
        ASSERT_TRUE(play.PressKey("Right") && play.PressKey("BackSpace")) << play.LastFailure();
    }
    FAIL() << "the town-name box could not be emptied";
}

// Panel 49 to 44 of a new game, from a click on the main menu's new-game button to the
// game start; the town gets the given name. A game mode names the radio button to pick on
// the game-mode panel (none keeps the panel's own choice); a well-stocked town starts with
// the richest stock at the easiest difficulty.
void WalkNewGame(PlayThrough& play, const std::string& townName, const char* gameMode = nullptr,
                 bool wellStocked = false, const std::string& mapName = "")
{
    ASSERT_TRUE(play.ClickControl(PANEL_MAIN_MENU, "BTN_NEWGAME")) << play.LastFailure();
    if (gameMode) {
        ASSERT_TRUE(play.ClickControl(PANEL_GAME_MODE, gameMode)) << play.LastFailure();
        GameStateDump picked;
        ASSERT_TRUE(play.WaitForState(
            [&](const GameStateDump& d) {
                const DumpedControl* mode = d.FindControl(PANEL_GAME_MODE, gameMode);
                return mode && mode->State == "checked";
            },
            Ceiling::CommandMs, &picked))
            << "the game mode " << gameMode << " was not picked: " << play.LastFailure();
    }
    ASSERT_TRUE(play.ClickControl(PANEL_GAME_MODE, "BTN_CONTINUE")) << play.LastFailure();

    ClearTownName(play);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    ASSERT_TRUE(play.TypeText(townName)) << play.LastFailure();
    GameStateDump dump;
    ASSERT_TRUE(play.WaitForState(
        [&](const GameStateDump& d) {
            const DumpedControl* box = d.FindControl(PANEL_TOWN_NAME, "EDB_TOWN_NAME");
            return box && box->Text == townName;
        },
        Ceiling::CommandMs, &dump))
        << "the town name was not typed: " << play.LastFailure();
    ASSERT_TRUE(play.ClickControl(PANEL_TOWN_NAME, "BTN_CONTINUE")) << play.LastFailure();

    ASSERT_TRUE(play.WaitForState(
        [](const GameStateDump& d) {
            const DumpedControl* name = d.FindControl(PANEL_MAP_CHOICE, "LAB_MAP_NAME");
            return name && !name->Text.empty();
        },
        Ceiling::StepMs, &dump))
        << "the map choice shows no map: " << play.LastFailure();
    // The map's arrow steps through the map rows until the map asked for shows.
    for (int step = 0; !mapName.empty() && step < 8; step++) {
        const DumpedControl* name = dump.FindControl(PANEL_MAP_CHOICE, "LAB_MAP_NAME");
        if (name && name->Text == mapName) {
            break;
        }
        const std::string was = name ? name->Text : "";
        ASSERT_TRUE(play.ClickControl(PANEL_MAP_CHOICE, "BTN_MAP_R")) << play.LastFailure();
        ASSERT_TRUE(play.WaitForState(
            [&](const GameStateDump& d) {
                const DumpedControl* now = d.FindControl(PANEL_MAP_CHOICE, "LAB_MAP_NAME");
                return now && now->Text != was;
            },
            Ceiling::CommandMs, &dump))
            << "the map arrow did not change the map shown: " << play.LastFailure();
    }
    if (!mapName.empty()) {
        const DumpedControl* name = dump.FindControl(PANEL_MAP_CHOICE, "LAB_MAP_NAME");
        ASSERT_TRUE(name && name->Text == mapName) << "the map choice offers no map " << mapName;
    }
    ASSERT_TRUE(play.ClickControl(PANEL_MAP_CHOICE, "BTN_CONTINUE")) << play.LastFailure();

    ASSERT_TRUE(play.WaitForState(
        [](const GameStateDump& d) {
            const DumpedControl* preset = d.FindControl(PANEL_MAP_PRESETS, "LAB_CH_1");
            return preset && !preset->Text.empty();
        },
        Ceiling::StepMs, &dump))
        << "the presets show no preset: " << play.LastFailure();
    if (wellStocked) {
        // The richest start stock (row 2 up from the Normal preset's 2 to 3) and the easiest
        // difficulty (row 10 down from 1 to 0): a town that spends months building still
        // has food and fuel for the month it is watched in.
        for (const char* arrow : { "BTN_2_R", "BTN_10_L" }) {
            const std::string row = std::string("LAB_CH_") + (arrow[4] == '2' ? "2" : "10");
            const DumpedControl* label = dump.FindControl(PANEL_MAP_PRESETS, row);
            const std::string was = label ? label->Text : "";
            ASSERT_TRUE(play.ClickControl(PANEL_MAP_PRESETS, arrow)) << play.LastFailure();
            ASSERT_TRUE(play.WaitForState(
                [&](const GameStateDump& d) {
                    const DumpedControl* now = d.FindControl(PANEL_MAP_PRESETS, row);
                    return now && now->Text != was;
                },
                Ceiling::CommandMs, &dump))
                << arrow << " did not change its row: " << play.LastFailure();
        }
    }
    LoadingAnswersBeforeTheStart = play.LoadingAnswerCount();
    ASSERT_TRUE(play.ClickControl(PANEL_MAP_PRESETS, "BTN_CONTINUE")) << play.LastFailure();
}

// The frames of a new town's first view that its checks watch: 100 frames on the map (the
// whole road of the first game and the second town), or, for a town whose suite watches
// other things, only until the transparent pass has drawn FirstViewDrawnFrames frames, which
// the frames of a model's streaming may precede (FirstViewStreamingFrames at most, as of
// the 100).
enum class FirstView { HundredFrames, UntilDrawn };
const int FirstViewFrames = 100;
const int FirstViewDrawnFrames = 20;
const int FirstViewStreamingFrames = 10;

// From the game start to the town's first view: the load's steps in the log (each step
// draws the loading screen with its progress), then frames in which the world is updated
// and its passes drawn.
void WaitForTheNewTown(PlayThrough& play, int* logFrom, FirstView view = FirstView::HundredFrames)
{
    // The load holds the game's main thread inside one frame (and its log lines come out
    // at the frame's end); the loading screen's thread answers the requests meanwhile, and
    // says how far the load has come by the loading screen's own count. The start's click
    // waits for frames after its press and release and ends on the first such answer, so
    // the answers of the load may have come while it waited, or come now.
    GameStateDump during;
    ASSERT_TRUE(play.WaitForAnyState([](const GameStateDump& d) { return d.Loading || d.GameFlowState == EGPS_INGAME; },
                                     LoadMs, &during))
        << play.LastFailure();
    const int loadingAnswers = play.LoadingAnswerCount() - LoadingAnswersBeforeTheStart;
    const GameStateDump& loading = play.LastLoadingAnswer();
    printf("[ load ] %d answers of the loading screen since the start; the last: progress %.1f, game state %d\n",
           loadingAnswers, loading.LoadProgress, loading.GameState);
    EXPECT_GT(loadingAnswers, 0) << "no state dump was answered while the new map loaded";
    if (loadingAnswers > 0) {
        EXPECT_GT(loading.LoadProgress, 0.0f) << "the loading screen's answer does not say how far the load has come";
        // The map's last load steps run in game state 9 with the loading screen still up, so
        // its last answer may come from either state a map's load passes; the start-up's
        // load answers in neither.
        EXPECT_TRUE(loading.GameState == GS_LOADING || loading.GameState == GS_INGAME)
            << "the loading screen's answer came from no load of a map (game state " << loading.GameState << ")";
    }
    const int started = play.WaitForLogLine("LoadSaveOrNewGame() ", LoadMs, *logFrom, true);
    ASSERT_GE(started, 0) << play.LastFailure();
    const int loaded = play.WaitForLogLine("LoadSaveOrNewGame <<<<<<<", LoadMs, started);
    ASSERT_GE(loaded, 0) << play.LastFailure();
    const std::vector<std::string> log = play.Log();
    const std::vector<std::string> prefixes = { "LoadNewGame<", "LoadNewGame0", "LoadNewGame1", "LoadNewGame2",
                                                "LoadNewGame3", "LoadTimer_1_", "LoadTimer_2_", "GameplayStatus: 1",
                                                "LoadSaveOrNewGame <<<<<<<" };
    int at = started;
    for (const std::string& prefix : prefixes) {
        while (at < (int)log.size() && log[(size_t)at].rfind(prefix, 0) != 0) {
            at++;
        }
        ASSERT_LT(at, (int)log.size()) << "the load did not log <" << prefix << "> in its order";
    }
    *logFrom = loaded + 1;

    GameStateDump first;
    ASSERT_TRUE(play.WaitForState([](const GameStateDump& d) { return d.GameFlowState == EGPS_INGAME; }, LoadMs, &first))
        << play.LastFailure();
    EXPECT_GE(first.Levels, 1) << "the map's levels are not loaded";
    GameStateDump later;
    const bool whole = view == FirstView::HundredFrames;
    ASSERT_TRUE(play.WaitForState(
        [&](const GameStateDump& d) {
            if (d.GameFlowState != EGPS_INGAME) {
                return true;
            }
            if (whole) {
                return d.Frame >= first.Frame + FirstViewFrames && d.WorldFrames >= first.WorldFrames + FirstViewFrames;
            }
            // Ended at the frames in which that many could have drawn, too: short of them the
            // check below says so.
            return d.TransparentFrames - first.TransparentFrames >= FirstViewDrawnFrames ||
                   d.Frame >= first.Frame + FirstViewDrawnFrames + FirstViewStreamingFrames;
        },
        LoadMs, &later))
        << play.LastFailure();
    const int frames = later.Frame - first.Frame;
    printf("[ first view ] %d frames: %d with the world's passes, %d with the transparent pass\n", frames,
           later.WorldFrames - first.WorldFrames, later.TransparentFrames - first.TransparentFrames);
    fflush(stdout);
    EXPECT_EQ(later.GameFlowState, EGPS_INGAME) << "the game left the map in its first view";
    if (whole) {
        EXPECT_GE(frames, FirstViewFrames);
    }
    EXPECT_GE(later.WorldFrames - first.WorldFrames, frames) << "the world's passes did not run in every frame";
    EXPECT_GE(later.Levels, 1);
    // The torches' lantern glass is the town's transparent material: the PBR-transparent
    // pass draws it over the opaque image in the frames of the town's first view (all but
    // the few in which the signpost's model may still be streaming in).
    EXPECT_GE(later.TransparentFrames - first.TransparentFrames, frames - FirstViewStreamingFrames)
        << "the transparent pass did not draw in the frames of the town's first view";
    EXPECT_GE(later.TransparentMeshes, 1) << "no transparent mesh was drawn in the last frame";
}

// The new town's load and first frames, then its picture and the checks of a new town.
void LoadAndPlay(PlayThrough& play, int* logFrom, const std::wstring& picture)
{
    WaitForTheNewTown(play, logFrom);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    EXPECT_TRUE(play.Screenshot(picture)) << play.LastFailure();
    CheckVillagersInNewGame(play);
    CheckNatureInGame(play);
    CheckWorldLight(play, L"Light" + picture);
}

// Back to the main menu as a player goes there: the windows bar's menu button when it is
// shown, else the back key, which first closes what is open.
void ReturnToMainMenu(PlayThrough& play)
{
    GameStateDump dump;
    ASSERT_TRUE(play.Dump(&dump)) << play.LastFailure();
    for (int attempt = 0; attempt < 8 && !dump.IsPanelVisible(PANEL_MAIN_MENU); attempt++) {
        if (dump.FindControl(PANEL_WINDOWS_BAR, "BTN_EXIT_TO_MENU")) {
            ASSERT_TRUE(play.ClickControl(PANEL_WINDOWS_BAR, "BTN_EXIT_TO_MENU")) << play.LastFailure();
        } else {
            ASSERT_TRUE(play.PressKey("Escape")) << play.LastFailure();
        }
        ASSERT_TRUE(play.Dump(&dump)) << play.LastFailure();
    }
    ASSERT_TRUE(dump.IsPanelVisible(PANEL_MAIN_MENU)) << "the main menu did not come back; visible panels: "
                                                     << VisiblePanels(dump);
}

// Quit as a player does: back to the main menu, its exit button, then the quit question's
// accept button. The game ends with code 0, its log holds the given lines in order and no
// error that the data tree does not explain.
void QuitFromTheMainMenu(PlayThrough& play, const std::vector<std::string>& linesInOrder)
{
    ReturnToMainMenu(play);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    ASSERT_TRUE(play.ClickControl(PANEL_MAIN_MENU, "BTN_EXITGAME")) << play.LastFailure();
    ASSERT_TRUE(play.ClickControl(PANEL_POPUP, "BTN_ACCEPT")) << "no quit question to accept: " << play.LastFailure();
    EXPECT_EQ(play.WaitExit(ExitMs), 0);

    const std::vector<std::string> log = play.Log();
    EXPECT_EQ(FirstMissingInOrder(log, linesInOrder), "");
    for (const std::string& line : UnexplainedErrorLines(log, ExplainedErrorLines)) {
        ADD_FAILURE() << line;
    }
}

// F4 in a town with the map editor key on: the editor's toolbar comes.
void EnterTheEditorWithF4(PlayThrough& play)
{
    ASSERT_TRUE(play.PressKey("F4")) << play.LastFailure();
    ASSERT_TRUE(play.WaitForState([](const GameStateDump& d) { return d.IsPanelVisible(PANEL_EDITOR_TOOLBAR); },
                                  Ceiling::StepMs))
        << "F4 did not open the editor: " << play.LastFailure();
}

// Beside the quick save: a good save, made older by the Continue check and named to come
// before it by name, and two damaged files for Continue to pass over, a file that is no
// save at all and the first bytes of the quick save.
const wchar_t* const OlderSave = L"Saves\\Brackmoor_Hold.zrs";

void LeaveSavesBesideTheQuickSave()
{
    const std::string quick = ReadFileBytes(L"Saves\\QuickSave.zrs");
    ASSERT_GT(quick.size(), 16u) << "no quick save";
    ASSERT_TRUE(CopyFileW(L"Saves\\QuickSave.zrs", OlderSave, FALSE));
    ASSERT_TRUE(CopyFileW(L"Saves\\QuickSave.bmp", L"Saves\\Brackmoor_Hold.bmp", FALSE));
    ASSERT_TRUE(WriteFileBytes(L"Saves\\Damaged.zrs", std::string(200, '\xff')));
    ASSERT_TRUE(WriteFileBytes(L"Saves\\Cut.zrs", quick.substr(0, 6)));
}

// The second town's player folder after its first start, for the suite of its second
// start: the saves, the configuration, the profile and the two dumps the continued town is
// held against (the town as saved, and just before the save).
const wchar_t* const SecondTownFolder = L"..\\TownFixtures\\SecondTown\\";
const wchar_t* const PlayerFiles[] = { L"GameConfiguration.cfg", L"GameProfile.txt", L"GalaxyLocalStore.txt" };

std::string DumpText(const GameStateDump& dump)
{
    std::string text;
    for (const std::string& line : dump.Lines) {
        text += line + "\n";
    }
    return text;
}

void KeepTheSecondTownsFolder(const GameStateDump& town, const GameStateDump& beforeSave)
{
    DeleteTree(SecondTownFolder);
    MakeFolders(std::wstring(SecondTownFolder) + L"Saves");
    ASSERT_TRUE(CopyTree(L"Saves", std::wstring(SecondTownFolder) + L"Saves")) << "the second town's saves could not be kept";
    for (const wchar_t* file : PlayerFiles) {
        if (GetFileAttributesW(file) != INVALID_FILE_ATTRIBUTES) {
            ASSERT_TRUE(CopyFileW(file, (std::wstring(SecondTownFolder) + file).c_str(), FALSE));
        }
    }
    ASSERT_TRUE(WriteFileBytes(std::wstring(SecondTownFolder) + L"Town.dump", DumpText(town)));
    ASSERT_TRUE(WriteFileBytes(std::wstring(SecondTownFolder) + L"BeforeSave.dump", DumpText(beforeSave)));
}

void ImportTheSecondTownsFolder(GameStateDump* town, GameStateDump* beforeSave)
{
    ASSERT_TRUE(town->Parse(ReadFileBytes(std::wstring(SecondTownFolder) + L"Town.dump")))
        << "no dump of the second town left by its first start (PlayThroughSecondTown)";
    ASSERT_TRUE(beforeSave->Parse(ReadFileBytes(std::wstring(SecondTownFolder) + L"BeforeSave.dump")));
    DeleteTree(L"Saves");
    MakeFolders(L"Saves");
    ASSERT_TRUE(CopyTree(std::wstring(SecondTownFolder) + L"Saves", L"Saves")) << "the second town's saves could not be copied";
    for (const wchar_t* file : PlayerFiles) {
        DeleteFileW(file);
        const std::wstring kept = std::wstring(SecondTownFolder) + file;
        if (GetFileAttributesW(kept.c_str()) != INVALID_FILE_ATTRIBUTES) {
            ASSERT_TRUE(CopyFileW(kept.c_str(), file, FALSE));
        }
    }
}

// The play-through's own time line on its output: the seconds since the game started
// and the game's frame counter at each step, so that a slow run shows where its time went.
class StepClock {
public:
    explicit StepClock(PlayThrough& play)
        : Play(play), Start(GetTickCount64()), LastMark(Start), LastTally(CurrentPlayTimeTally()) {}
    void Mark(const char* step)
    {
        // The step's time split by what it waited for, before this mark's own dump.
        const ULONGLONG now = GetTickCount64();
        const PlayTimeTally tally = CurrentPlayTimeTally();
        const std::string split = tally.Since(LastTally).Describe(now - LastMark);
        GameStateDump dump;
        const bool dumped = !Play.HasExited() && Play.Dump(&dump, Ceiling::CommandMs);
        // The camera's place and the ford's visits with each step: a step that takes the
        // camera past the ford's trigger shows here.
        int fordViews = -1;
        for (const std::string& field : dump.Fields("ScriptGlobals:")) {
            if (field.rfind("$FordViews=", 0) == 0) {
                fordViews = std::atoi(field.c_str() + 11);
            }
        }
        const std::vector<std::string> buffer = dump.Fields("BackBuffer:");
        printf("[ step ] %7.1f s  frame %6d  %s  (eye %.0f %.0f %.0f, camera %d, ford views %d, back buffer %s x %s)\n",
               (double)(GetTickCount64() - Start) / 1000.0, dumped ? dump.Frame : -1, step, dump.EyeX, dump.EyeY, dump.EyeZ,
               dump.CameraMode, fordViews, buffer.size() > 2 ? buffer[1].c_str() : "?", buffer.size() > 2 ? buffer[2].c_str() : "?");
        printf("[ split ] %.1f s: %s\n", (double)(now - LastMark) / 1000.0, split.c_str());
        fflush(stdout);
        LastMark = GetTickCount64();
        LastTally = CurrentPlayTimeTally();
    }

private:
    PlayThrough&  Play;
    ULONGLONG     Start;
    ULONGLONG     LastMark;
    PlayTimeTally LastTally;
};

}  // namespace

// The game's side of the state-dump exchange, played by a thread of the test in the
// working folder: it steps a frame every 20 ms (or FrameMs) and answers each request with
// its frame counter. A long frame holds its frames for a while and answers meanwhile as the loading
// screen does; a lost answer takes one request and writes nothing.
class DumpServerStandIn {
public:
    DWORD LongFrameMs = 0;                     // the long frame starts at frame 5
    DWORD FrameMs = 20;
    std::atomic<int> Frame{ 0 };               // the frame it is in
    int   LoseRequest = -1;                    // the request (counted from 0) taken and not answered
    DumpServerStandIn() = default;
    ~DumpServerStandIn() { Stop(); }
    void Start()
    {
        DeleteFileW(L"StateDump.txt");
        DeleteFileW(L"StateDump.request");
        Worker = std::thread([this] { Run(); });
    }
    void Stop()
    {
        Stopping = true;
        if (Worker.joinable()) {
            Worker.join();
        }
    }
    std::vector<std::string> Tokens() const
    {
        std::lock_guard<std::mutex> hold(Lock);
        return Taken;
    }

private:
    void Run()
    {
        int frame = 0;
        ULONGLONG frameEnd = GetTickCount64() + FrameMs;
        bool inLongFrame = false;
        ULONGLONG longStart = 0;
        while (!Stopping) {
            const ULONGLONG now = GetTickCount64();
            if (inLongFrame && now - longStart >= LongFrameMs) {
                inLongFrame = false;
                frameEnd = now;
            }
            if (!inLongFrame && now >= frameEnd) {
                frame++;
                Frame = frame;
                frameEnd = now + FrameMs;
                if (frame == 5 && LongFrameMs > 0) {
                    inLongFrame = true;
                    longStart = now;
                }
            }
            Answer(frame, inLongFrame, inLongFrame ? (float)(now - longStart) / (float)LongFrameMs : 0.0f);
            Sleep(5);
        }
    }
    void Answer(int frame, bool loading, float progress)
    {
        const std::string request = ReadFileBytes(L"StateDump.request");
        if (request.empty()) {
            return;
        }
        DeleteFileW(L"StateDump.request");
        const std::string token = request.substr(0, request.find('\n'));
        int index;
        {
            std::lock_guard<std::mutex> hold(Lock);
            Taken.push_back(token);
            index = (int)Taken.size() - 1;
        }
        if (index == LoseRequest) {
            return;
        }
        const std::string text = "StateDump:\t1\nRequest:\t" + token + "\nFrame:\t" + std::to_string(frame) + "\nLoading:\t" +
                                 (loading ? "1" : "0") + "\t" + std::to_string(progress) + "\nEnd\n";
        if (WriteFileBytes(L"StateDump.txt.new", text)) {
            MoveFileExW(L"StateDump.txt.new", L"StateDump.txt", MOVEFILE_REPLACE_EXISTING);
        }
    }

    std::thread              Worker;
    std::atomic<bool>        Stopping{ false };
    mutable std::mutex       Lock;
    std::vector<std::string> Taken;
};

// A wait for frames that outlasts a long frame: the answers during it say the game is
// loading and how far, and the frames counted are the game's, so the wait ends after the
// long frame; a wait begun in it takes its whole ceiling again from the frame's end.
TEST(PlayThroughFixture, AFrameWaitOutlastsALongFrame)
{
    DumpServerStandIn game;
    game.LongFrameMs = PlayCeilingMs(Ceiling::StandInLongFrameMs);   // scaled as the ceilings are
    game.Start();
    PlayThrough play;
    GameStateDump first;
    ASSERT_TRUE(play.WaitFrames(2, Ceiling::ReactMs, &first)) << play.LastFailure();
    ASSERT_LT(first.Frame, 5) << "the long frame came before the wait";
    GameStateDump during;
    ASSERT_TRUE(play.WaitForAnyState([](const GameStateDump& d) { return d.Loading && d.LoadProgress > 0.0f; }, Ceiling::ReactMs, &during))
        << play.LastFailure();
    EXPECT_LT(during.LoadProgress, 1.0f);
    // A short dump's ceiling is no frame's: the answer comes while the frame lasts.
    GameStateDump quick;
    ASSERT_TRUE(play.DumpAny(&quick, Ceiling::StandInQuickMs)) << play.LastFailure();
    EXPECT_TRUE(quick.Loading);
    EXPECT_EQ(quick.Frame, 5);
    EXPECT_GE(play.LoadingAnswerCount(), 2) << "the answers during the long frame were not counted";
    EXPECT_EQ(play.LastLoadingAnswer().Frame, 5);
    // A frame wait started now, under a ceiling far shorter than the frame, waits for the
    // frame's end (its first whole answer under the load's ceiling) and then counts its
    // frames under its whole ceiling again.
    GameStateDump whole;
    ASSERT_TRUE(play.WaitFrames(3, Ceiling::StandInQuickMs, &whole)) << play.LastFailure();
    EXPECT_FALSE(whole.Loading);
    EXPECT_GE(whole.Frame, 9);
    GameStateDump after;
    ASSERT_TRUE(play.WaitFrames(10, Ceiling::MoveMs, &after)) << play.LastFailure();
    EXPECT_FALSE(after.Loading);
    EXPECT_GE(after.Frame, 15);
    EXPECT_TRUE(play.LastLoadingAnswer().Loading) << "a whole answer replaced the loading screen's last one";
    // And a ceiling shorter than the frames asked for fails, naming its time.
    game.Stop();
    EXPECT_FALSE(play.WaitFrames(1, Ceiling::StandInFailMs));
    EXPECT_NE(play.LastFailure().find(std::to_string(PlayCeilingMs(Ceiling::StandInFailMs)) + " ms"), std::string::npos) << play.LastFailure();
}

// A state wait begun in a long frame, under a ceiling far shorter than the frame: its
// whole answers wait for the frame's end under the load's ceiling, and the wait then has
// its whole ceiling again for the frames after it.
TEST(PlayThroughFixture, AStateWaitBegunInALongFrameHasItsCeilingAfterIt)
{
    DumpServerStandIn game;
    game.LongFrameMs = PlayCeilingMs(Ceiling::StandInLongFrameMs);   // scaled as the ceilings are
    game.Start();
    PlayThrough play;
    GameStateDump during;
    ASSERT_TRUE(play.WaitForAnyState([](const GameStateDump& d) { return d.Loading; }, Ceiling::ReactMs, &during))
        << play.LastFailure();
    GameStateDump after;
    ASSERT_TRUE(play.WaitForState([](const GameStateDump& d) { return d.Frame >= 9; }, Ceiling::StandInQuickMs, &after))
        << play.LastFailure();
    EXPECT_FALSE(after.Loading);
    EXPECT_GE(play.LoadingAnswerCount(), 1);
}

// An answer the game lost (it took the request and wrote nothing) is asked for again under
// the same token, and the second answer ends the wait.
TEST(PlayThroughFixture, ALostDumpIsAskedForAgain)
{
    DumpServerStandIn game;
    game.LoseRequest = 0;
    game.Start();
    PlayThrough play;
    GameStateDump dump;
    ASSERT_TRUE(play.Dump(&dump, Ceiling::CommandMs)) << play.LastFailure();
    EXPECT_EQ(play.ReaskedDumpCount(), 1);
    const std::vector<std::string> tokens = game.Tokens();
    ASSERT_GE(tokens.size(), 2u);
    EXPECT_EQ(tokens[0], tokens[1]) << "the request asked again is another one";
    EXPECT_EQ(dump.Fields("Request:").at(1), tokens[0]);
    // The next request is a new one and answered at once.
    ASSERT_TRUE(play.Dump(&dump, Ceiling::CommandMs)) << play.LastFailure();
    EXPECT_EQ(play.ReaskedDumpCount(), 1);
}

// A request whose file the system will not write at first (another program holds it open
// without sharing) is written again until it goes through, and is answered; held past the
// wait's ceiling, the wait fails and says why.
TEST(PlayThroughFixture, ARequestRefusedAtFirstIsWrittenAgain)
{
    DumpServerStandIn game;
    game.Start();
    PlayThrough play;
    auto hold = [] {
        return CreateFileW(L"StateDump.request.new", GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    };
    HANDLE held = hold();
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    std::thread release([held] {
        Sleep(300);
        CloseHandle(held);
    });
    GameStateDump dump;
    const bool answered = play.Dump(&dump, Ceiling::CommandMs);
    release.join();
    ASSERT_TRUE(answered) << play.LastFailure();
    EXPECT_GT(play.RewrittenRequestCount(), 0) << "the request went through while its file was held";
    EXPECT_FALSE(dump.Fields("Request:").empty());
    held = hold();
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    EXPECT_FALSE(play.Dump(&dump, Ceiling::StandInFailMs));
    CloseHandle(held);
    EXPECT_NE(play.LastFailure().find("could not be written within " + std::to_string(PlayCeilingMs(Ceiling::StandInFailMs)) +
                                      " ms"),
              std::string::npos)
        << play.LastFailure();
}

// Unix commands run in one runner of the test process, which hands back each command's
// output and exit code; a runner that ended is replaced by a new one, and so is the runner
// of another working folder, where the next command then runs.
TEST(PlayThroughFixture, UnixCommandsRunInOneRunnerThatIsReplacedWhenItEnds)
{
    auto run = [](const std::string& command, std::string* output) {
        std::string failure;
        const bool ran = PlayThrough::RunUnixCommand(command, Ceiling::CommandMs, output, &failure);
        return ran ? std::string() : failure;
    };
    auto shell = [&](const std::string& command) {
        std::string output;
        EXPECT_EQ(run(command, &output), "") << command;
        return output;
    };
    struct Case {
        const char* Command;
        const char* Output;                    // the whole output, or nullptr for a failure
        const char* Failure;                   // a part of the failure's text
    };
    const Case cases[] = {
        { "echo one; echo two >&2", "one\ntwo\n", nullptr },
        { "printf 'a b'", "a b", nullptr },
        { "echo gone; exit 3", nullptr, "ended with 3" },
        { "false", nullptr, "ended with 1" },
        { "no_such_command_of_the_fixture", nullptr, "ended with 127" },
    };
    for (const Case& c : cases) {
        std::string output;
        const std::string failure = run(c.Command, &output);
        if (c.Output) {
            EXPECT_EQ(failure, "") << c.Command;
            EXPECT_EQ(output, c.Output) << c.Command;
        } else {
            EXPECT_NE(failure.find(c.Failure), std::string::npos) << c.Command << ": " << failure;
        }
    }
    // One runner serves the commands: the shell that runs them is the same.
    const std::string runner = shell("echo $$");
    ASSERT_FALSE(runner.empty());
    EXPECT_EQ(shell("echo $$"), runner) << "each command had a shell of its own";
    // A runner that ended: the next command starts another and runs there.
    const std::string folder = shell("printf %s $d");
    ASSERT_FALSE(folder.empty());
    shell(": >$d/stop");
    const PlayDeadline gone(Ceiling::CommandMs);
    while (GetFileAttributesA(folder.c_str()) != INVALID_FILE_ATTRIBUTES && !gone.Passed()) {
        Sleep(10);
    }
    ASSERT_EQ(GetFileAttributesA(folder.c_str()), INVALID_FILE_ATTRIBUTES) << "the stopped runner kept its folder " << folder;
    const std::string second = shell("echo $$");
    EXPECT_NE(second, runner) << "no new runner after the first ended";
    EXPECT_EQ(shell("echo $$"), second);
    // Another working folder: a runner of its own runs the next command there.
    ASSERT_TRUE(CreateDirectoryW(L"RunnerFolder", nullptr) || GetLastError() == ERROR_ALREADY_EXISTS);
    ASSERT_TRUE(SetCurrentDirectoryW(L"RunnerFolder"));
    const std::string there = shell("basename $PWD; echo $$");
    const std::string third = shell("echo $$");
    ASSERT_TRUE(SetCurrentDirectoryW(L".."));
    EXPECT_EQ(there, "RunnerFolder\n" + third);
    EXPECT_NE(third, second);
    EXPECT_EQ(shell("basename $PWD; echo $$").find("RunnerFolder"), std::string::npos) << "back in the first folder";
}

// A press's release is waited for by the next step: the press returns with its release
// still to be seen, and the next dump is of a frame past the frames after the up, as the
// wait after a press gave it; a second press of the same key between them settles it too.
TEST(PlayThroughFixture, TheNextDumpAfterAPressIsPastItsRelease)
{
    DumpServerStandIn game;
    game.FrameMs = 400;
    game.Start();
    PlayThrough play;
    GameStateDump dump;
    ASSERT_TRUE(play.Dump(&dump, Ceiling::CommandMs)) << play.LastFailure();
    for (int press = 0; press < 2; press++) {
        ASSERT_TRUE(play.PressKey("F13")) << play.LastFailure();
        const int upIn = game.Frame;           // the up went in this frame or before
        EXPECT_TRUE(play.ReleasePending());
        if (press == 1) {
            ASSERT_TRUE(play.Dump(&dump, Ceiling::CommandMs)) << play.LastFailure();
            EXPECT_GE(dump.Frame, upIn + 2) << "the dump came before the release's frames";
            EXPECT_FALSE(play.ReleasePending());
        }
    }
    // The same through a state wait: its first answer asked of is past the release.
    ASSERT_TRUE(play.PressKey("F13")) << play.LastFailure();
    const int upIn = game.Frame;
    int firstAsked = -1;
    ASSERT_TRUE(play.WaitForState(
        [&](const GameStateDump& d) {
            if (firstAsked < 0) {
                firstAsked = d.Frame;
            }
            return true;
        },
        Ceiling::CommandMs))
        << play.LastFailure();
    EXPECT_GE(firstAsked, upIn + 2) << "the state wait asked an answer from before the release's frames";
}

// The fixture's reading of screen pictures, on a small picture made here: a 4 x 2 image
// with a flat left half and a varied right half, and a copy with one pixel changed.
TEST(PlayThroughFixture, ReadsScreenPictures)
{
    std::string ppm = "P6\n4 2\n255\n";
    const uint8_t pixels[8][3] = { { 10, 10, 10 }, { 10, 10, 10 }, { 200, 0, 0 }, { 0, 200, 0 },
                                   { 10, 10, 10 }, { 10, 10, 10 }, { 0, 0, 200 }, { 250, 250, 250 } };
    for (const auto& p : pixels) {
        ppm.append((const char*)p, 3);
    }
    ScreenImage image;
    ASSERT_TRUE(image.Parse(ppm));
    EXPECT_EQ(image.Width, 4);
    EXPECT_EQ(image.Height, 2);
    EXPECT_EQ(image.Pixel(3, 0), 0x00C800u);
    EXPECT_EQ(image.Pixel(2, 1), 0x0000C8u);
    EXPECT_EQ(image.Pixel(4, 0), 0u);
    EXPECT_EQ(image.DistinctColours(0, 0, 2, 2), 1);
    EXPECT_EQ(image.DistinctColours(0, 0, 4, 2), 5);
    float mean[3];
    image.MeanColour(2, 0, 2, 2, mean);
    EXPECT_FLOAT_EQ(mean[0], (200.0f + 0.0f + 0.0f + 250.0f) / 4.0f);
    image.MeanColour(-5, -5, 7, 7, mean);                 // clipped to the two left pixels of row 0-1
    EXPECT_FLOAT_EQ(mean[1], 10.0f);

    ScreenImage other = image;
    other.Rgb[3 * 3 + 1] = 150;                           // pixel (3, 0): green 200 -> 150
    EXPECT_FLOAT_EQ(image.ChangedShare(other, 0, 0, 4, 2), 1.0f / 8.0f);
    EXPECT_FLOAT_EQ(image.ChangedShare(other, 0, 0, 4, 2, 60), 0.0f);
    EXPECT_FLOAT_EQ(image.ChangedShare(other, 0, 0, 2, 2), 0.0f);

    // Pixels unlike a colour: the flat left half is like (10, 10, 10), the right half is not;
    // a tolerance above every channel's distance finds none; the rectangle is clipped.
    const float grey[3] = { 10.4f, 10.0f, 9.6f };
    EXPECT_FLOAT_EQ(image.UnlikeShare(0, 0, 4, 2, grey, 20), 0.5f);
    EXPECT_FLOAT_EQ(image.UnlikeShare(0, 0, 4, 2, grey, 245), 0.0f);
    EXPECT_FLOAT_EQ(image.UnlikeShare(-3, -3, 5, 5, grey, 20), 0.0f);
    EXPECT_FLOAT_EQ(image.UnlikeShare(3, 1, 9, 9, grey, 20), 1.0f);

    // A comment line in the header, as the converter writes one, is passed over.
    std::string commented = ppm;
    commented.insert(3, "#xwdump\n");
    ScreenImage withComment;
    ASSERT_TRUE(withComment.Parse(commented));
    EXPECT_EQ(withComment.Rgb, image.Rgb);

    // Damaged or foreign pictures are refused.
    for (const std::string& bad : { std::string("P3\n4 2\n255\n"), ppm.substr(0, ppm.size() - 1),
                                    std::string("P6\n4 2\n65535\n") + std::string(48, 'x'), std::string() }) {
        EXPECT_FALSE(ScreenImage().Parse(bad)) << bad.substr(0, 12);
    }
}

// The player's file of a fresh start from the suite's environment: nothing without either
// setting; the resolution in the borderless window, the occlusion's map scale, or both,
// over the default configuration's other lines; a scale outside 0 to 1 refused.
TEST(PlayThroughFixture, ThePlayersFileTakesTheResolutionAndTheOcclusionScale)
{
    const std::string defaults = ReadFileBytes(L"Data\\DefaultConfig\\GameConfigurationDefault.cfg");
    ASSERT_NE(defaults.find("\tResolution: 1280 720"), std::string::npos);
    ASSERT_NE(defaults.find("SLD_SSAO_MAP_SCALE\t0.500000"), std::string::npos);
    ASSERT_NE(defaults.find("CHO_WINDOWTYPE\t2"), std::string::npos);
    struct Case {
        const char* Resolution;                // null: unset
        const char* Occlusion;
        bool        Written, Succeeds;
        const char* Has[3];
    } const cases[] = {
        { nullptr, nullptr, false, true, {} },
        { "640x360", nullptr, true, true, { "Resolution: 640 360", "CHO_WINDOWTYPE\t0", "SLD_SSAO_MAP_SCALE\t0.500000" } },
        { nullptr, "0", true, true, { "Resolution: 1280 720", "CHO_WINDOWTYPE\t2", "SLD_SSAO_MAP_SCALE\t0.000000" } },
        { "640x360", "0", true, true, { "Resolution: 640 360", "CHO_WINDOWTYPE\t0", "SLD_SSAO_MAP_SCALE\t0.000000" } },
        { nullptr, "2", false, false, {} },
        { "100x50", nullptr, false, true, {} },
        { "100x50", "half", false, false, {} },
    };
    const char* const names[] = { "TESSARY_PLAY_RESOLUTION", "TESSARY_PLAY_SSAO_MAP_SCALE" };
    std::string kept[2];
    for (int i = 0; i < 2; i++) {
        kept[i] = getenv(names[i]) ? getenv(names[i]) : "";
    }
    for (const Case& c : cases) {
        DeleteFileW(L"GameConfiguration.cfg");
        _putenv_s("TESSARY_PLAY_RESOLUTION", c.Resolution ? c.Resolution : "");
        _putenv_s("TESSARY_PLAY_SSAO_MAP_SCALE", c.Occlusion ? c.Occlusion : "");
        const std::string what = std::string(c.Resolution ? c.Resolution : "-") + " / " + (c.Occlusion ? c.Occlusion : "-");
        EXPECT_EQ(c.Succeeds, WritePlayResolution()) << what;
        const std::string written = ReadFileBytes(L"GameConfiguration.cfg");
        EXPECT_EQ(c.Written, !written.empty()) << what;
        for (const char* line : c.Has) {
            if (line) {
                EXPECT_NE(written.find(line), std::string::npos) << what << ": no " << line;
            }
        }
        if (c.Written) {
            EXPECT_NE(written.find("\tShadowMapSize"), std::string::npos) << what << ": the default's other lines went";
        }
    }
    for (int i = 0; i < 2; i++) {
        _putenv_s(names[i], kept[i].c_str());
    }
    DeleteFileW(L"GameConfiguration.cfg");
}

// A kind's quantity of the dump's stock line: the kinds follow the kind count, the
// storage and the piles; a kind past the line's end, a negative kind or no line is -1.
TEST(PlayThroughFixture, ReadsAKindsQuantityOfTheStockLine)
{
    GameStateDump d;
    ASSERT_TRUE(d.Parse("StateDump:\t1\nStock:\t3\t120.00\t7\t25.50\t0.00\t8.25\nEnd\n"));
    GameStateDump none;
    ASSERT_TRUE(none.Parse("StateDump:\t1\nEnd\n"));
    struct Case {
        const GameStateDump* Dump;
        int                  Kind;
        float                Want;
    } const cases[] = {
        { &d, 0, 25.5f }, { &d, 1, 0.0f }, { &d, 2, 8.25f }, { &d, 3, -1.0f }, { &d, -1, -1.0f }, { &none, 0, -1.0f },
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(c.Want, StockOf(*c.Dump, c.Kind)) << "kind " << c.Kind;
    }
}

// A dump line's numbers: every field after the key, in order; none for a missing line.
// An explained line is a start, or with one "*" a start and an end around any middle; the
// rest come once each, counted.
TEST(PlayThroughFixture, ExplainedLinesAreStartsOrStartsAndEnds)
{
    const std::vector<std::string> log = {
        "Error! SetIdle SetAIState 1 3 0 Error:15", "Error! SetIdle SetAIState 1 10 14 Error:15",
        "Error! SetIdle SetAIState 1 10 14 Error:16", "Error!! OpenFile (GameProfile.txt) (r) (Error: No such file)",
        "Error! Other", "Error! Other", "a line without the word",
    };
    const std::vector<std::string> left =
        UnexplainedErrorLines(log, { "Error! SetIdle SetAIState 1 * Error:15", "Error!! OpenFile (GameProfile.txt)" });
    EXPECT_EQ(std::vector<std::string>({ "Error! SetIdle SetAIState 1 10 14 Error:16", "Error! Other (2 times)" }), left);
}

TEST(PlayThroughFixture, ReadsTheNumbersOfADumpLine)
{
    GameStateDump d;
    ASSERT_TRUE(d.Parse("StateDump:\t1\nSite:\t4\t-2.50\t0\nBuildings:\t7\nEnd\n"));
    struct Case {
        const char*        Key;
        std::vector<float> Want;
    } const cases[] = {
        { "Site:", { 4.0f, -2.5f, 0.0f } }, { "Buildings:", { 7.0f } }, { "Jobs:", {} },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.Want, d.Numbers(c.Key)) << c.Key;
    }
}

// The stock's book followed over dumps: a kind's in and out between two dumps of one month,
// across a month's end (the month before's line holds the rest of the old month), across
// two (only the new month is known), and past a dump without the book.
TEST(PlayThroughFixture, TalliesAKindOfTheStockBookAcrossAMonthsEnd)
{
    const auto dumpOf = [](const std::string& month, const std::string& lastMonth) {
        GameStateDump d;
        std::string text = "StateDump:\t1\n";
        if (!month.empty()) {
            text += "StockMonth:\t" + month + "\nStockLastMonth:\t" + lastMonth + "\n";
        }
        EXPECT_TRUE(d.Parse(text + "End\n"));
        return d;
    };
    // Kind 1's cells: in, out (kind 0 first).
    StockBookTally book(1, dumpOf("3\t9.00\t9.00\t10.00\t4.00", "2\t0.00\t0.00\t50.00\t50.00"));
    EXPECT_FLOAT_EQ(10.0f, BookIn(dumpOf("3\t9.00\t9.00\t10.00\t4.00", "2\t0\t0\t0\t0"), "StockMonth:", 1));
    EXPECT_FLOAT_EQ(4.0f, BookOut(dumpOf("3\t9.00\t9.00\t10.00\t4.00", "2\t0\t0\t0\t0"), "StockMonth:", 1));
    EXPECT_FLOAT_EQ(-1.0f, BookOut(dumpOf("3\t9.00\t9.00\t10.00\t4.00", "2\t0\t0\t0\t0"), "StockMonth:", 2));
    struct Step {
        const char* Month;
        const char* LastMonth;
        float       In, Out;
    } const steps[] = {
        { "3\t0\t0\t12.00\t7.00", "2\t0\t0\t50.00\t50.00", 2.0f, 3.0f },    // the same month
        { "4\t0\t0\t1.00\t2.00", "3\t0\t0\t15.00\t8.00", 4.0f, 3.0f },     // 3 and 1 in, 1 and 2 out
        { "", "", 0.0f, 0.0f },                                                  // no book: nothing
        { "6\t0\t0\t5.00\t6.00", "5\t0\t0\t30.00\t30.00", 5.0f, 6.0f },     // month 5 unseen: the new month only
    };
    float in = 0.0f, out = 0.0f;
    for (const Step& step : steps) {
        const BookStep got = book.Note(dumpOf(step.Month, step.LastMonth));
        EXPECT_FLOAT_EQ(step.In, got.In) << step.Month;
        EXPECT_FLOAT_EQ(step.Out, got.Out) << step.Month;
        in += step.In;
        out += step.Out;
    }
    EXPECT_FLOAT_EQ(in, book.In());
    EXPECT_FLOAT_EQ(out, book.Out());
}

// The fixture on what runs today: the game started as a player starts it, its front end
// found in the log and the state dump, the pointer moved onto chosen points, a key and
// the left button seen held by the game's input, a picture of the screen, and the window
// closed with Alt+F4, the player's key for it, which ends the game with code 0.
TEST(PlayThroughFixture, DrivesTheFrontEndThroughRealInput)
{
    PlayThrough play;
    ASSERT_TRUE(play.Start()) << play.LastFailure();
    // The start-up's data load holds the main thread behind the loading screen, whose
    // thread answers meanwhile with the short dump and the load's count.
    GameStateDump loading;
    ASSERT_TRUE(play.WaitForAnyState([](const GameStateDump& d) { return d.Loading || d.GameState == GS_FRONTEND; },
                                     StartUpMs, &loading))
        << play.LastFailure();
    EXPECT_TRUE(loading.Loading) << "no state dump answered during the start-up's load";
    EXPECT_TRUE(loading.Fields("GuiSize:").empty()) << "the loading screen's answer is the short dump";
    ASSERT_GE(play.WaitForLogLine("CoreGameInit<<<", StartUpMs), 0) << play.LastFailure();

    GameStateDump dump;
    ASSERT_TRUE(play.WaitForState([](const GameStateDump& d) { return d.GameState == GS_FRONTEND; }, StartUpMs, &dump))
        << play.LastFailure();
    EXPECT_EQ(dump.GameFlowState, EGPS_MAINMENU);
    EXPECT_EQ(dump.WindowFocused, 1);
    EXPECT_EQ(dump.Levels, 0);
    ASSERT_TRUE(play.WaitFrames(10)) << play.LastFailure();

    // The pointer lands where it is sent, in the space of the controls' rectangles.
    const std::vector<std::string> screen = dump.Fields("GuiSize:");
    ASSERT_EQ(screen.size(), 3u);
    const float width = (float)atof(screen[1].c_str()), height = (float)atof(screen[2].c_str());
    const float targets[][2] = { { width * 0.25f, height * 0.2f }, { width * 0.7f, height * 0.6f }, { 40.0f, 30.0f } };
    for (const auto& target : targets) {
        ASSERT_TRUE(play.MovePointerTo(target[0], target[1])) << play.LastFailure();
        ASSERT_TRUE(play.Dump(&dump)) << play.LastFailure();
        EXPECT_NEAR(dump.CursorX, target[0], 1.5f);
        EXPECT_NEAR(dump.CursorY, target[1], 1.5f);
    }

    // A key and a button held on the virtual screen are held in the game's input.
    ASSERT_TRUE(PlayThrough::RunUnixCommand("xdotool keydown Escape mousedown 1", Ceiling::CommandMs)) << "xdotool";
    ASSERT_TRUE(play.WaitFrames(2)) << play.LastFailure();
    ASSERT_TRUE(play.Dump(&dump)) << play.LastFailure();
    EXPECT_TRUE(dump.IsKeyDown(SCAN_ESCAPE));
    EXPECT_TRUE(dump.LeftButtonDown);
    ASSERT_TRUE(PlayThrough::RunUnixCommand("xdotool keyup Escape mouseup 1", Ceiling::CommandMs)) << "xdotool";
    ASSERT_TRUE(play.WaitFrames(2)) << play.LastFailure();
    ASSERT_TRUE(play.Dump(&dump)) << play.LastFailure();
    EXPECT_FALSE(dump.IsKeyDown(SCAN_ESCAPE));
    EXPECT_FALSE(dump.LeftButtonDown);
    EXPECT_EQ(dump.GameState, GS_FRONTEND);

    // The scan codes a press is seen by (a held press ends when the game's poll shows
    // them): keys of each kind the suites press, held together on the virtual screen (none
    // the main menu acts on), and the right button.
    const char* const keys[] = { "Control_R", "BackSpace", "Right", "Delete", "End", "Insert", "grave", "period",
                                 "q", "m", "0", "F2", "Shift_L" };
    std::string down = "xdotool mousedown 3", up = "xdotool mouseup 3";
    for (const char* key : keys) {
        ASSERT_GE(ScanCodeOfKey(key), 0) << key;
        down += std::string(" keydown ") + key;
        up += std::string(" keyup ") + key;
    }
    ASSERT_TRUE(PlayThrough::RunUnixCommand(down, Ceiling::CommandMs)) << "xdotool";
    ASSERT_TRUE(play.WaitFrames(2)) << play.LastFailure();
    ASSERT_TRUE(play.Dump(&dump)) << play.LastFailure();
    for (const char* key : keys) {
        EXPECT_TRUE(dump.IsKeyDown(ScanCodeOfKey(key))) << key << " is not down at its scan code " << ScanCodeOfKey(key);
    }
    EXPECT_TRUE(dump.RightButtonDown);
    ASSERT_TRUE(PlayThrough::RunUnixCommand(up, Ceiling::CommandMs)) << "xdotool";
    ASSERT_TRUE(play.WaitFrames(2)) << play.LastFailure();
    ASSERT_TRUE(play.Dump(&dump)) << play.LastFailure();
    EXPECT_TRUE(dump.KeysDown.empty());
    EXPECT_FALSE(dump.RightButtonDown);
    EXPECT_EQ(dump.GameState, GS_FRONTEND);

    ASSERT_TRUE(play.Screenshot(L"FrontEnd.png")) << play.LastFailure();
    EXPECT_TRUE(IsPng(L"FrontEnd.png"));

    ASSERT_TRUE(play.PressKey("alt+F4")) << play.LastFailure();
    EXPECT_EQ(play.WaitExit(ExitMs), 0);
    const std::vector<std::string> log = play.Log();
    EXPECT_EQ(FirstMissingInOrder(log, { "CoreGameInit<<<", "ReleaseGame()", "DeInitGame>>>", "DeInitGame" }), "");
    for (const std::string& line : UnexplainedErrorLines(log, ExplainedErrorLines)) {
        ADD_FAILURE() << line;
    }
}

// The city's building count and villager count from a dump ("Buildings:", "Villagers:"), -1 without them.
static int BuildingCount(const GameStateDump& dump)
{
    const std::vector<std::string> f = dump.Fields("Buildings:");
    return f.size() > 1 ? std::atoi(f[1].c_str()) : -1;
}

static int VillagerCount(const GameStateDump& dump)
{
    const std::vector<std::string> f = dump.Fields("Villagers:");
    return f.size() > 1 ? std::atoi(f[1].c_str()) : -1;
}

// A start (see StartToTheMainMenu for freshPlayer) into a new town: a new game of the given
// mode (none keeps the game-mode panel's choice) on the sample map, its load and first
// frames and its centre, a building of the hall's kind, placed.
static void StartANewTown(PlayThrough& play, StepClock& clock, bool freshPlayer, const char* gameMode, int hallKind)
{
    StartToTheMainMenu(play, freshPlayer);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    int logFrom = 0;
    WalkNewGame(play, "Harrowfield", gameMode);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    WaitForTheNewTown(play, &logFrom, FirstView::UntilDrawn);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    clock.Mark("town loaded");
    CheckTownCentrePlacement(play, hallKind);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    clock.Mark("town hall");
}

// The cheapest way into a new town for checks of their own: one start into a new town
// (StartANewTown; in the player's folder of the run's earlier starts unless freshPlayer).
// Then the town's checks; back to the main menu and quit.
static void PlayANewTown(const char* gameMode, int hallKind,
                         const std::function<void(PlayThrough&, StepClock&)>& checks, bool freshPlayer = true)
{
    PlayThrough play;
    StepClock clock(play);
    StartANewTown(play, clock, freshPlayer, gameMode, hallKind);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    checks(play, clock);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    QuitFromTheMainMenu(play, { "CoreGameInit<<<", "LoadSaveOrNewGame <<<<<<<", "ReleaseGame()", "DeInitGame>>>",
                                "DeInitGame" });
    clock.Mark("quit");
}

// The saved creative town in a start of its own (StartWithTownFixture, prepareStart before
// the start when given), loaded from the load list: the same town back, its hall the only
// building, its time running.
static void LoadTheCreativeTown(PlayThrough& play, StepClock& clock, void (*prepareStart)())
{
    int logFrom = 0;
    GameStateDump saved;
    StartWithTownFixture(play, CreativeTown, { prepareStart }, nullptr, &logFrom, &saved);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    clock.Mark("creative town loaded");
    GameStateDump loaded;
    ASSERT_TRUE(play.Dump(&loaded)) << play.LastFailure();
    ASSERT_EQ(1, BuildingCount(saved)) << "the saved creative town is not a town of its hall alone";
    ASSERT_EQ(BuildingCount(saved), BuildingCount(loaded)) << "the loaded town has another number of buildings";
    ASSERT_EQ(VillagerCount(saved), VillagerCount(loaded)) << "the loaded town has another number of villagers";
    const std::vector<std::string> hall = loaded.Fields("Building:");
    ASSERT_GE(hall.size(), 2u) << "the state dump has no Building line";
    ASSERT_EQ(ROYAL_HALL, atoi(hall[1].c_str())) << "the loaded town's centre is not the royal hall";
    ASSERT_TRUE(TheTownsTimeRuns(play)) << "the loaded town's time does not run: " << play.LastFailure();
}

// A creative town: its centre is the royal hall, its jobs are given out by themselves. Its
// suites start from the one PlayThroughCreativeTown made and saved (a new creative game
// with its hall placed), loaded from the load list in a start of their own: the same town
// back, its hall the only building, its time running. Then the checks; back to the main
// menu and quit. prepareStart, when given, writes the player's configuration for the start
// (the developer keys, the map editor key) once the fixture is in the player's folder.
static void PlayACreativeTown(const std::function<void(PlayThrough&, StepClock&)>& checks, void (*prepareStart)() = nullptr)
{
    PlayThrough play;
    StepClock clock(play);
    LoadTheCreativeTown(play, clock, prepareStart);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    checks(play, clock);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    QuitFromTheMainMenu(play, { "CoreGameInit<<<", "LoadSaveOrNewGame <<<<<<<", "ReleaseGame()", "DeInitGame>>>",
                                "DeInitGame" });
    clock.Mark("quit");
}

// The whole road of a player: main menu, options, new game, town name, map, preset, start,
// the loading screen, 100 frames on the map, the town's checks (its hall, the scripts and the
// continue click's cutscene), back to the main menu, the town saved through the save list
// for PlayThroughFirstHouse (its house built by its villagers and taken away), and quit
// (loading through the lists is PlayThroughLoadAfterPlay's). The game ends with code 0, and
// its log holds no error that the data tree does not explain and no leak at release. The
// town's work and its world are watched in suites of their own, each from a new town
// (PlayThroughTownWork, PlayThroughTownWorld), so that no suite plays for long.
TEST(PlayThrough, ANewGameFromTheMainMenuAndQuit)
{
    PlayThrough play;
    StepClock clock(play);
    GameStateDump dump;
    StartToTheMainMenu(play, true, &dump);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(play.Screenshot(L"MainMenu.png")) << play.LastFailure();

    CheckMenuMusicPlays(play);
    int logFrom = 0;
    clock.Mark("main menu");
    ASSERT_NO_FATAL_FAILURE(OptionsChecks::CheckOptionsMenu(play));
    clock.Mark("options menu");
    WalkNewGame(play, "Ashford");
    ASSERT_FALSE(HasFatalFailure());
    clock.Mark("new-game panels");
    LoadAndPlay(play, &logFrom, L"InGame1.png");
    ASSERT_FALSE(HasFatalFailure());
    clock.Mark("first map played");
    CheckSunsShownInGame(play, true);           // a new town starts under the map's clear sky
    CheckPointLightsInGame(play);               // the signpost's torch lit, the ambient map shaded
    CheckModelsInTheWorld(play);                // the town's models, seen from the start camera
    clock.Mark("models");
    CheckTownCentrePlacement(play);             // the hall first: until it stands only the camera keys work
    ASSERT_FALSE(HasFatalFailure());
    clock.Mark("town hall");
    CheckScriptsInGame(play, 0);                // the start and level scripts, the continue click's script
    ASSERT_FALSE(HasFatalFailure());
    clock.Mark("scripts");
    CheckCutscenePlaysInGame(play);             // the continue click's flight over the town
    ASSERT_FALSE(HasFatalFailure());
    clock.Mark("cutscene");
    SaveTownAsFixture(play, HallTown, &logFrom);   // back to the main menu: the town with its hall, for PlayThroughFirstHouse
    ASSERT_FALSE(HasFatalFailure());
    clock.Mark("back to the main menu, the town saved");
    QuitFromTheMainMenu(play, { "CoreGameInit<<<", "LoadSaveOrNewGame <<<<<<<", "ReleaseGame()", "DeInitGame>>>",
                                "DeInitGame" });
    clock.Mark("quit");
}

// The first game's town as it left it (its hall placed; saved by PlayThrough), loaded from
// the load list in a start of its own: a house and its road placed through the build menu,
// the catalogue listing the site, the villagers building it (carriers and builders; a click
// selects it), its creation script's counts, the clear tools taking it away, and a click
// where it stood selecting the hall.
TEST(PlayThroughFirstHouse, TheFirstTownsHouseIsBuiltAndTakenAway)
{
    PlayThrough play;
    StepClock clock(play);
    int logFrom = 0;
    GameStateDump saved;
    StartWithTownFixture(play, HallTown, {}, nullptr, &logFrom, &saved);
    ASSERT_FALSE(HasFatalFailure());
    clock.Mark("the first town loaded");
    // The house is placed and the catalogue read with the town's time standing: the
    // villagers' check runs it itself, and watches the site from its start.
    ASSERT_TRUE(PauseTheTownsTime(play)) << "the town's time did not stop: " << play.LastFailure();
    // The stock before the site: the villagers' jobs run while the time stands, so a carrier
    // standing by the hall may take the house's lumber before the town's time runs again.
    GameStateDump beforeSite;
    ASSERT_TRUE(play.Dump(&beforeSite)) << play.LastFailure();
    EXPECT_EQ(BuildingCount(saved), BuildingCount(beforeSite)) << "the loaded town has another number of buildings";
    CheckBuildMenuChoosesAHouse(play);          // the bar opens the houses, an entry starts the tool
    ASSERT_FALSE(HasFatalFailure());
    ScreenSpot houseSpot;
    CheckHouseAndRoadPlacement(play, StartToolThroughBuildMenu, &houseSpot);
    ASSERT_FALSE(HasFatalFailure());
    clock.Mark("build menu, a house and a road");
    CheckCatalogueListsTheHouses(play);         // the catalogue lists the new house site
    clock.Mark("building catalogue");
    ScreenSpot builtHouse;
    CheckVillagersBuildTheHouse(play, houseSpot, &builtHouse, &beforeSite);   // carriers and builders finish it, a click selects it
    ASSERT_FALSE(HasFatalFailure());
    clock.Mark("house built and selected");
    CheckTheHousesCreationScriptRan(play);      // it counted itself, the hall and the people
    CheckDemolishSite(play, houseSpot);         // the clear tools take the house away
    ASSERT_FALSE(HasFatalFailure());
    clock.Mark("house demolished");
    CheckClickSelectsTheTownHall(play, houseSpot);   // where the house stood is empty ground now
    ASSERT_FALSE(HasFatalFailure());
    clock.Mark("town hall selected");
    QuitFromTheMainMenu(play, { "CoreGameInit<<<", "LoadSaveOrNewGame <<<<<<<", "ReleaseGame()", "DeInitGame>>>",
                                "DeInitGame" });
    clock.Mark("quit");
}

// A new town's villagers at work: trees and stones marked round the square are felled,
// quarried and carried in over some days; then a woodshed built, staffed and producing.
TEST(PlayThroughTownWork, ANewTownsVillagersFellQuarryAndStaffAWoodshed)
{
    PlayANewTown(nullptr, TOWN_HALL, [](PlayThrough& play, StepClock& clock) {
        MarkTreesAndStonesInView(play);         // the copses round the square, for the villagers to work
        ASSERT_FALSE(::testing::Test::HasFatalFailure());
        clock.Mark("trees and stones marked");
        CheckVillagersWorkAfterSomeDays(play);  // the marked wood and stone felled, quarried, carried in
        clock.Mark("villagers' work");
        ScreenSpot woodshedAt;
        CheckWoodshedBuiltAndProducing(play, ScreenSpot{}, &woodshedAt);   // a workshop built, staffed, its firewood in the stock
        ASSERT_FALSE(::testing::Test::HasFatalFailure());
        clock.Mark("woodshed");
        int logFrom = 0;
        SaveTownAsFixture(play, WorkedTown, &logFrom);       // the worked town, for PlayThroughWorkedTown
        ASSERT_FALSE(::testing::Test::HasFatalFailure());
        // Where the click that opened the woodshed's window was: the loaded town's camera
        // comes back to where it looked, so the same click finds it there.
        ASSERT_TRUE(KeepBesideTownFixture(WorkedTown, L".woodshed", std::to_string(woodshedAt.X) + " " + std::to_string(woodshedAt.Y)))
            << "the woodshed's spot could not be kept beside the town";
        clock.Mark("saved for the suites that load it");
    });
}

// The town PlayThroughTownWork saved, loaded from the load list in a start of its own
// (with the town as it was saved); then the checks, and quit from the main menu.
static void PlayTheWorkedTown(const std::function<void(PlayThrough&, StepClock&, const GameStateDump&)>& checks)
{
    PlayThrough play;
    StepClock clock(play);
    int logFrom = 0;
    GameStateDump saved;
    StartWithTownFixture(play, WorkedTown, {}, nullptr, &logFrom, &saved);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    clock.Mark("worked town loaded");
    checks(play, clock, saved);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    QuitFromTheMainMenu(play, { "CoreGameInit<<<", "LoadSaveOrNewGame <<<<<<<", "ReleaseGame()", "DeInitGame>>>",
                                "DeInitGame" });
    clock.Mark("quit");
}

// The town PlayThroughTownWork saved (its hall, its felled wood and its woodshed with the
// trade given back), loaded from the load list in a start of its own: it came back with
// its buildings and people, and its job board gives the woodshed a worker; the woodshed's
// stop button then stops its firewood while the town's time runs, and restarts it.
TEST(PlayThroughWorkedTown, TheWorkedTownLoadsItsJobBoardStaffsTheWoodshedAndItsStopButtonStopsIt)
{
    PlayTheWorkedTown([](PlayThrough& play, StepClock& clock, const GameStateDump& saved) {
        GameStateDump loaded;
        ASSERT_TRUE(play.Dump(&loaded)) << play.LastFailure();
        EXPECT_EQ(BuildingCount(saved), BuildingCount(loaded)) << "the loaded town has another number of buildings";
        EXPECT_GE(BuildingCount(loaded), 2) << "the worked town's woodshed did not come back";
        EXPECT_EQ(VillagerCount(saved), VillagerCount(loaded)) << "the loaded town has another number of villagers";
        CheckJobBoardStaffsTheNewestWorkplace(play);
        ASSERT_FALSE(::testing::Test::HasFatalFailure());
        clock.Mark("job board");
        // The woodshed's stop button in a town whose time runs: where TownWork clicked it, as the
        // camera came back.
        ASSERT_NEAR(saved.TargetX, loaded.TargetX, 0.5f) << "the loaded town's camera looks elsewhere";
        ASSERT_NEAR(saved.TargetZ, loaded.TargetZ, 0.5f) << "the loaded town's camera looks elsewhere";
        ScreenSpot woodshedAt;
        ASSERT_EQ(2, sscanf(ReadBesideTownFixture(WorkedTown, L".woodshed").c_str(), "%f %f", &woodshedAt.X, &woodshedAt.Y))
            << "no note of the woodshed's spot beside the town";
        CheckWoodshedStopsAndResumes(play, woodshedAt);
        ASSERT_FALSE(::testing::Test::HasFatalFailure());
        clock.Mark("woodshed stopped and restarted");
    });
}

// The town PlayThroughTownWork saved, loaded as above: a workshop built there by its
// villagers buys its first upgrade, and the town's coins fall by its cost.
TEST(PlayThroughWorkedTownWorkshop, TheWorkedTownBuildsAWorkshopWhoseUpgradeCostsItsCoins)
{
    PlayTheWorkedTown([](PlayThrough& play, StepClock& clock, const GameStateDump&) {
        CheckCommonTownWorkshopPaysItsUpgrade(play);
        ASSERT_FALSE(::testing::Test::HasFatalFailure());
        clock.Mark("workshop upgraded");
    });
}

// The town PlayThroughTownWork saved, loaded as above: a house built there by its villagers
// buys its improvement through its window, and the town's stock falls by its cost.
TEST(PlayThroughWorkedTownHouse, TheWorkedTownBuildsAHouseWhoseImprovementCostsItsStock)
{
    PlayTheWorkedTown([](PlayThrough& play, StepClock& clock, const GameStateDump&) {
        CheckCommonTownHousePaysItsImprovement(play);
        ASSERT_FALSE(::testing::Test::HasFatalFailure());
        clock.Mark("house improved");
    });
}

// The town PlayThroughTownWork saved, loaded as above: a trading post built there by its
// villagers and staffed from the job board; through its window one unit sold and one bought
// (the coins move by the window's total, the ship leaves with the purchase), then a standing
// deal set in its deals tab, which the post keeps.
TEST(PlayThroughWorkedTownTrade, TheWorkedTownsTradingPostTradesAndKeepsAStandingDeal)
{
    PlayTheWorkedTown([](PlayThrough& play, StepClock& clock, const GameStateDump&) {
        CheckCommonTownTradesAtItsTradingPost(play);
        ASSERT_FALSE(::testing::Test::HasFatalFailure());
        clock.Mark("trading post traded and dealt");
    });
}

// A new town's world as the camera goes round it: the terrain and the pan onto the hill, a
// model streamed out behind, the forest, the calendar's days, the wild animals, the game's
// music and notices, the horizon's sky and shadows (the ford's trigger is PlayThroughTooltips').
TEST(PlayThroughTownWorld, ANewTownsWorldAroundTheCameraAndItsDays)
{
    PlayANewTown(nullptr, TOWN_HALL, [](PlayThrough& play, StepClock& clock) {
        CheckTerrainInGame(play);               // pans the camera away from the start
        clock.Mark("terrain and the pan onto the hill");
        CheckModelStreamedOut(play);            // the waymark east of the town, now far behind
        clock.Mark("model streamed out");
        CheckForestDrawnInGame(play);           // over the hill the camera came to
        clock.Mark("forest");
        ASSERT_TRUE(play.PressKey("1")) << play.LastFailure();   // the town's time runs at the first speed
        CheckCalendarInGame(play);              // the days go on while the town runs
        clock.Mark("calendar");
        CheckWildAnimalsMoveInGame(play);       // the lairs' animals roam meanwhile
        clock.Mark("wild animals");
        CheckGameMusicAndNotices(play);         // the game's music, and a day's notice in the HUD's list
        clock.Mark("music and notices");
        CheckHorizonInGame(play);               // the free camera towards the horizon: sky and shadows
        ASSERT_FALSE(::testing::Test::HasFatalFailure());
        clock.Mark("horizon");
    });
}

// Two new games in one run of the game: a first town with its hall placed, back to the
// main menu, then a second new game, whose town starts afresh: the town-centre question
// again, no building of the first town, the settlers of a new start, its own hall; then quit.
TEST(PlayThroughSecondNewGame, ASecondNewGameAfterAFirstStartsAfresh)
{
    PlayThrough play;
    StepClock clock(play);
    StartToTheMainMenu(play);
    ASSERT_FALSE(HasFatalFailure());
    clock.Mark("main menu");
    int logFrom = 0;
    WalkNewGame(play, "Ashford");
    ASSERT_FALSE(HasFatalFailure());
    WaitForTheNewTown(play, &logFrom);
    ASSERT_FALSE(HasFatalFailure());
    GameStateDump first;
    ASSERT_TRUE(play.Dump(&first)) << play.LastFailure();
    const int settlers = VillagerCount(first);
    EXPECT_GT(settlers, 0) << "the first town has no settlers";
    clock.Mark("first town loaded");
    CheckTownCentrePlacement(play);
    ASSERT_FALSE(HasFatalFailure());
    GameStateDump built;
    ASSERT_TRUE(play.Dump(&built)) << play.LastFailure();
    ASSERT_GE(BuildingCount(built), 1) << "the first town's hall does not stand";
    clock.Mark("first town's hall");
    ReturnToMainMenu(play);
    ASSERT_FALSE(HasFatalFailure());

    WalkNewGame(play, "Brackmoor");
    ASSERT_FALSE(HasFatalFailure());
    clock.Mark("second new-game panels");
    WaitForTheNewTown(play, &logFrom);
    ASSERT_FALSE(HasFatalFailure());
    clock.Mark("second town loaded");
    GameStateDump second;
    ASSERT_TRUE(play.WaitForState([](const GameStateDump& d) { return d.FindControl(PANEL_POPUP, "BTN_ACCEPT") != nullptr; },
                                  Ceiling::StepMs, &second))
        << "the second town asks for no town centre: " << play.LastFailure();
    EXPECT_EQ(BuildingCount(second), 0) << "a building of the first town stands in the second";
    EXPECT_EQ(VillagerCount(second), settlers) << "the second town does not start with a new town's settlers";
    // Its hall is its own first building (the check expects none before it); a town
    // without its centre has no way back to the main menu.
    CheckTownCentrePlacement(play);
    ASSERT_FALSE(HasFatalFailure());
    clock.Mark("second town's hall");
    QuitFromTheMainMenu(play, { "CoreGameInit<<<", "LoadSaveOrNewGame <<<<<<<", "LoadSaveOrNewGame <<<<<<<",
                                "ReleaseGame()", "DeInitGame>>>", "DeInitGame" });
    clock.Mark("quit");
}

// A load from the load list after a town was played in the same run of the game: a new
// town with its hall, a research chosen in the research window run to its unlock, the town
// renamed from the top bar, saved through the save list and loaded from the load list (the
// saving and loading checks) with the research still done and the new name, then quit.
TEST(PlayThroughLoadAfterPlay, ATownSavedAndLoadedFromTheListInTheSameRun)
{
    PlayThrough play;
    StepClock clock(play);
    StartToTheMainMenu(play);
    ASSERT_FALSE(HasFatalFailure());
    clock.Mark("main menu");
    int logFrom = 0;
    WalkNewGame(play, "Ashford");
    ASSERT_FALSE(HasFatalFailure());
    WaitForTheNewTown(play, &logFrom);
    ASSERT_FALSE(HasFatalFailure());
    clock.Mark("town loaded");
    CheckTownCentrePlacement(play);
    ASSERT_FALSE(HasFatalFailure());
    clock.Mark("town hall");
    CheckResearchFromTheWindowToItsUnlock(play);
    ASSERT_FALSE(HasFatalFailure());
    clock.Mark("a research from the window to its unlock");
    CheckTownRename(play, "Ashford", "Brackwater");
    ASSERT_FALSE(HasFatalFailure());
    clock.Mark("the town renamed");
    CheckSavingAndLoadingInPlay(play, &logFrom);
    ASSERT_FALSE(HasFatalFailure());
    clock.Mark("saved and loaded from the list");
    CheckResearchKeptByTheLoad(play);
    CheckTownNameKept(play, "Brackwater");     // the new name came back with the town
    ASSERT_FALSE(HasFatalFailure());
    QuitFromTheMainMenu(play, { "CoreGameInit<<<", "LoadSaveOrNewGame <<<<<<<", "LoadSaveOrNewGame <<<<<<<",
                                "ReleaseGame()", "DeInitGame>>>", "DeInitGame" });
    clock.Mark("quit");
}

// A second town, in a game of its own: main menu, new game, the load and 100 frames, the
// town hall placed, the villagers walking, a house built and lived in, a quick save, back
// to the main menu and quit; then a second start, whose Continue loads the quick save.
TEST(PlayThroughSecondTown, QuickSavedAndContinuedInASecondStart)
{
    PlayThrough play;
    StepClock clock(play);
    GameStateDump dump;
    StartToTheMainMenu(play, true, &dump);
    ASSERT_FALSE(HasFatalFailure());
    clock.Mark("main menu");

    int logFrom = 0;
    WalkNewGame(play, "Brackmoor", nullptr, true);   // its house takes months: a well-stocked, easy town
    ASSERT_FALSE(HasFatalFailure());
    clock.Mark("second new-game panels");
    LoadAndPlay(play, &logFrom, L"InGame2.png");
    ASSERT_FALSE(HasFatalFailure());
    clock.Mark("second map played");
    CheckTownCentrePlacement(play);             // the town hall placed where the player clicks
    ASSERT_FALSE(HasFatalFailure());
    clock.Mark("second town hall");
    CheckVillagersWalkAfterTownCentre(play);    // they come out and walk their paths
    ASSERT_FALSE(HasFatalFailure());
    clock.Mark("villagers walk");
    // A house, as the first game builds one: a family moves in when it stands, and its
    // adults pay the taxes that the continued game's month shows in the coins. The town's
    // time runs since its villagers walked: the pause key stops it while the house and its
    // road are placed, or on quick frames the site is built before its check watches it.
    ASSERT_TRUE(play.PressKey("space")) << play.LastFailure();
    ASSERT_TRUE(WaitForTheTownsTimeToStand(play)) << "the pause key did not stop the town's time: " << play.LastFailure();
    CheckBuildMenuChoosesAHouse(play);
    ASSERT_FALSE(HasFatalFailure());
    // This town's time runs since its villagers walked: its carriers may bring the site's
    // materials while the road is still being laid, so the stock is read before the site.
    GameStateDump beforeSite;
    ASSERT_TRUE(play.Dump(&beforeSite)) << play.LastFailure();
    ScreenSpot houseSpot;
    CheckHouseAndRoadPlacement(play, StartToolThroughBuildMenu, &houseSpot);
    ASSERT_FALSE(HasFatalFailure());
    CheckSiteShowsItsProgressMarker(play);      // the site's construction marker over it
    ASSERT_FALSE(HasFatalFailure());
    ScreenSpot builtHouse;
    CheckVillagersBuildTheHouse(play, houseSpot, &builtHouse, &beforeSite);
    ASSERT_FALSE(HasFatalFailure());
    CheckTheHouseIsLivedIn(play);
    ASSERT_FALSE(HasFatalFailure());
    clock.Mark("second town's house built and lived in");
    GameStateDump town, beforeSave;            // the town's time runs: taxes may come in around the save
    QuickSaveTheTown(play, &logFrom, &town, &beforeSave);    // the Continue of the second start loads it
    ASSERT_FALSE(HasFatalFailure());
    clock.Mark("quick save");
    QuitFromTheMainMenu(play, { "CoreGameInit<<<", "LoadSaveOrNewGame <<<<<<<", "ReleaseGame()", "DeInitGame>>>",
                                "DeInitGame" });
    ASSERT_FALSE(HasFatalFailure());
    clock.Mark("quit");
    // The second start is PlayThroughContinuedTown's: the player's folder as this start left
    // it, with an older good save and two damaged files beside the quick save.
    LeaveSavesBesideTheQuickSave();
    ASSERT_FALSE(HasFatalFailure());
    KeepTheSecondTownsFolder(town, beforeSave);
}

// The second town's second start, in the player's folder its first start left
// (PlayThroughSecondTown): Continue on the main menu loads the newest loadable save, the
// quick save, from beside an older good save and two damaged files; the town came back as
// it was saved; a notice's row opens its window; the year's month skips end it in game over.
TEST(PlayThroughContinuedTown, TheQuickSavedSecondTownContinuesInASecondStart)
{
    GameStateDump town, beforeSave;
    ImportTheSecondTownsFolder(&town, &beforeSave);
    ASSERT_FALSE(HasFatalFailure());
    EnableDeveloperKeysForTheNextStart();       // the second start skips months with F8
    CheckContinueLoadsTheNewestSave(
        OlderSave, [&](PlayThrough& again) { CheckSavedTownCameBack(again, town, &beforeSave); },
        CheckStorageNoticeRowOpensTheStockWindow,    // a notice's row opens its window
        CheckTheLostTownEndsInGameOver);             // the year's month skips leave the town without villagers
}

// A new town's sights, in a game of its own: its villagers come out and walk, its square
// is paved and the ship sails, its hall's chimney smokes and the signpost's torch flares.
TEST(PlayThroughTownSights, ANewTownsSquareShipSmokeAndTorch)
{
    PlayANewTown(nullptr, TOWN_HALL, [](PlayThrough& play, StepClock& clock) {
        CheckVillagersWalkAfterTownCentre(play);    // they come out and walk their paths
        ASSERT_FALSE(::testing::Test::HasFatalFailure());
        clock.Mark("villagers walk");
        CheckPlazasAndShip(play, L"Actors2.png");   // the town's square is paved, the ship sails
        clock.Mark("plazas and ship");
        // The time runs at the first speed since the villagers walked, under the start
        // camera: the chimney's smoke rises meanwhile. The check asks for the first speed,
        // which is already the town's: nothing to put back.
        CheckChimneySmokes(play);
        ASSERT_FALSE(::testing::Test::HasFatalFailure());
        CheckTorchFlareDrawn(play);                 // the town's signpost beside the hall bears a torch
        clock.Mark("chimney smoke and the torch's flare");
    });
}

// A creative town lays and sows a wheat field, in a game of its own: the player's files
// are laid out with the developer keys on before the first start, whose new game is a
// creative one, whose automatic jobs give the field its farmer. The town hall, a wheat
// field laid beside it and its months to the sowing and into the growing (the month-skip
// key taking the months before wheat's seedtime); then the town saved for
// PlayThroughFarmHarvest, back to the main menu and quit.
TEST(PlayThroughFarmYear, ACreativeTownLaysAndSowsAWheatField)
{
    PrepareDeveloperKeysStart();              // the farm's start skips months with F8
    ASSERT_FALSE(HasFatalFailure());
    DeleteTree(L"Saves");                     // no town of an earlier run
    PlayThrough play;
    StepClock clock(play);
    StartToTheMainMenu(play, false);
    ASSERT_FALSE(HasFatalFailure());
    clock.Mark("main menu");
    int logFrom = 0;
    WalkNewGame(play, "Harrowfield", "RBT_MODE_CREATIVE");
    ASSERT_FALSE(HasFatalFailure());
    clock.Mark("creative new-game panels");
    WaitForTheNewTown(play, &logFrom, FirstView::UntilDrawn);
    ASSERT_FALSE(HasFatalFailure());
    clock.Mark("creative town loaded");
    CheckTownCentrePlacement(play, ROYAL_HALL);   // a creative town's centre is the royal hall
    ASSERT_FALSE(HasFatalFailure());
    clock.Mark("town hall");
    SownField sown;
    CheckWheatFieldLaidAndSown(play, &sown);
    ASSERT_FALSE(HasFatalFailure());
    clock.Mark("the field sown");
    SaveTownAsFixture(play, SownFarm, &logFrom);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(KeepBesideTownFixture(SownFarm, L".field", sown.Text())) << "the sown field's note could not be kept";
    ASSERT_TRUE(KeepBesideTownFixture(SownFarm, L".sown.ppm", sown.PicturePpm())) << "the sown field's picture could not be kept";
    clock.Mark("saved for the harvest's suite");
    QuitFromTheMainMenu(play, { "CoreGameInit<<<", "LoadSaveOrNewGame <<<<<<<", "ReleaseGame()", "DeInitGame>>>",
                                "DeInitGame" });
    clock.Mark("quit");
}

// The town PlayThroughFarmYear saved with its sown field, loaded from the load list in a
// start of its own with the developer keys on: the field farmed on from its growing
// through the harvest to the next year's sowing; then back to the main menu and quit.
TEST(PlayThroughFarmHarvest, TheSownFieldIsFarmedThroughItsHarvestToTheNextSowing)
{
    SownField sown;
    ASSERT_TRUE(sown.Parse(ReadBesideTownFixture(SownFarm, L".field"))) << "no note of the sown field beside the town";
    ASSERT_TRUE(sown.Picture.Parse(ReadBesideTownFixture(SownFarm, L".sown.ppm"))) << "no picture of the sown field beside the town";
    PlayThrough play;
    StepClock clock(play);
    int logFrom = 0;
    GameStateDump saved;
    // The year's end skips months with F8: the developer keys.
    StartWithTownFixture(play, SownFarm, { PrepareDeveloperKeysStart }, nullptr, &logFrom, &saved);
    ASSERT_FALSE(HasFatalFailure());
    clock.Mark("the sown town loaded");
    GameStateDump loaded;
    ASSERT_TRUE(play.Dump(&loaded)) << play.LastFailure();
    // The field's place on the screen is the one it was laid at: the camera came back.
    ASSERT_NEAR(saved.TargetX, loaded.TargetX, 0.5f) << "the loaded town's camera looks elsewhere";
    ASSERT_NEAR(saved.TargetZ, loaded.TargetZ, 0.5f) << "the loaded town's camera looks elsewhere";
    CheckSownFieldThroughItsHarvest(play, sown);
    ASSERT_FALSE(HasFatalFailure());
    clock.Mark("the field's harvest and next sowing");
    QuitFromTheMainMenu(play, { "CoreGameInit<<<", "LoadSaveOrNewGame <<<<<<<", "ReleaseGame()", "DeInitGame>>>",
                                "DeInitGame" });
    clock.Mark("quit");
}

// A new town of the campaign: its introduction with the advisor's voice-over over the
// hidden town, given back on continuing; a tutorial page closed by its button completes its
// step; the next page's check box switches the tutorial off and writes the option at once.
TEST(PlayThroughCampaign, ANewCampaignTownsIntroductionAndTutorialPages)
{
    KeepTutorialPages = true;                  // the pages are what this suite watches
    PlayANewTown(nullptr, TOWN_HALL, [](PlayThrough& play, StepClock& clock) {
        CheckCampaignIntroduction(play);
        clock.Mark("introduction");
        if (::testing::Test::HasFatalFailure()) {
            return;
        }
        CheckTutorialPageClosesItsStep(play);
        clock.Mark("tutorial page closed");
        if (::testing::Test::HasFatalFailure()) {
            return;
        }
        CheckTutorialSwitchedOff(play);
        clock.Mark("tutorial switched off");
    });
}

// The first game's town (its hall placed; saved by PlayThrough) loaded in a start of its
// own with the tutorial on, as a fresh player's configuration has it, and the developer
// keys: a quarry placed from the buildings-by-type list and built by the villagers begins
// the campaign, whose first quest's panel comes over the hidden town and gives it back on
// continuing; a woodcutter's lodge built the same way completes that quest and brings the
// second; the gathering hall's research, chosen in the research window, completes that one
// and brings the third, a delivery, whose goods the campaign map's quest panel takes; then
// the developer's test script sends every villager away, and game over ends the town (its
// close leads to the main menu with the town stopped).
TEST(PlayThroughCampaignQuest, AQuarryBringsTheFirstQuestAndAScriptedLossEndsTheTown)
{
    PlayThrough play;
    StepClock clock(play);
    int logFrom = 0;
    GameStateDump saved;
    // F9 runs the test script: the developer keys.
    StartWithTownFixture(play, HallTown, { PrepareDeveloperKeysStart }, nullptr, &logFrom, &saved);
    ASSERT_FALSE(HasFatalFailure());
    clock.Mark("the hall's town loaded");
    CheckAQuarryBringsTheFirstQuest(play);
    ASSERT_FALSE(HasFatalFailure());
    clock.Mark("the quarry's first quest");
    CheckTheFirstQuestsBuildingCompletesIt(play);
    ASSERT_FALSE(HasFatalFailure());
    clock.Mark("the lodge's second quest");
    CheckTheResearchQuestOpensTheMapForADelivery(play);
    ASSERT_FALSE(HasFatalFailure());
    clock.Mark("the research's quest, the map and the delivery");
    CheckAScriptedLossEndsInGameOver(play);
    ASSERT_FALSE(HasFatalFailure());
    clock.Mark("the scripted loss's game over");
    QuitFromTheMainMenu(play, { "CoreGameInit<<<", "LoadSaveOrNewGame <<<<<<<", "ReleaseGame()", "DeInitGame>>>",
                                "DeInitGame" });
    clock.Mark("quit");
}

// The map editor in the saved creative town (PlayACreativeTown), loaded in a start whose
// player's configuration has the map editor key on (PrepareMapEditorStart): F4 turns the
// town into the editor, the toolbar switches its tool panels, the terrain brush raises a hill
// and paints it, and a town path's point is picked, added and deleted, a new path gets three
// points and an inserted fourth, and a second F4 brings the HUD back (the object panels, the
// trigger and the emitter's spheres have a suite of their own, PlayThroughEditorObjects; the
// save all and the new map are PlayThroughEditorMap's).
TEST(PlayThroughEditor, F4TurnsTheTownIntoTheEditorAndBack)
{
    PlayACreativeTown(
        [](PlayThrough& play, StepClock& clock) {
            CheckEditorModeSwitchesTheHud(play);
            ASSERT_FALSE(::testing::Test::HasFatalFailure());
            clock.Mark("editor on and off");
        },
        PrepareMapEditorStart);
}

// The map editor's object panels in the saved creative town, the map editor key on as for
// PlayThroughEditor: in the editor the transform panel switches the y axis off, the
// catalogue arms a model that a click places, turned (random yaw on), selected and shown in the properties
// panel; a click picks it again and a drag moves it over the ground at its own height (the y
// axis off), and a click on the object list selects a row's object; then
// a trigger is placed and its radii set in its panel, and a sound emitter gets two spheres,
// one of them resized and deleted.
TEST(PlayThroughEditorObjects, ACatalogueModelIsPlacedPickedAndChosenFromTheList)
{
    // The town's centre stands: the editor's clicks place nothing else.
    PlayACreativeTown(
        [](PlayThrough& play, StepClock& clock) {
            EnterTheEditorWithF4(play);
            ASSERT_FALSE(::testing::Test::HasFatalFailure());
            clock.Mark("editor");
            CheckCatalogueModelIsPlacedAndSelected(play);
            ASSERT_FALSE(::testing::Test::HasFatalFailure());
            clock.Mark("object panels");
            CheckTriggerRadiiAndEmitterSpheres(play);
            ASSERT_FALSE(::testing::Test::HasFatalFailure());
            clock.Mark("trigger radii and emitter spheres");
        },
        PrepareMapEditorStart);
}

// The map editor's resource and foliage brushes, save all and a new map, in a run whose
// Data folder has a map folder of its own: the saved creative town is loaded in a start
// with the map editor key on (PrepareMapEditorStart) and goes into the editor, where the
// resource brush places a deposit and a tree and the foliage brush paints, the terrain brush
// raises a hill, the catalogue places a scenery model, a sound emitter that gets a sound and
// a trigger on the hill, save all writes the map and the new map panel makes "Testmap" from
// it; a second F4 leaves the editor. The run's maps and the counts of the edits are kept for
// PlayThroughEditedMaps and PlayThroughSavedSampleMap, which play them.
TEST(PlayThroughEditorMap, TheBrushesEditsGoIntoANewMapThatANewTownPlays)
{
    GiveTheRunAMapFolderOfItsOwn();
    ASSERT_FALSE(HasFatalFailure());

    EditedMapCounts made;
    {
        PlayThrough play;
        StepClock clock(play);
        LoadTheCreativeTown(play, clock, PrepareMapEditorStart);
        ASSERT_FALSE(HasFatalFailure());
        EnterTheEditorWithF4(play);
        ASSERT_FALSE(HasFatalFailure());
        CheckResourceAndFoliageBrushesAndANewMap(play, &made);
        ASSERT_FALSE(HasFatalFailure());
        clock.Mark("brushes, save all and the new map");
        ASSERT_TRUE(play.PressKey("F4")) << play.LastFailure();
        ASSERT_TRUE(play.WaitForState([](const GameStateDump& d) { return !d.IsPanelVisible(PANEL_EDITOR_TOOLBAR); },
                                      Ceiling::StepMs))
            << "a second F4 did not leave the editor: " << play.LastFailure();
        QuitFromTheMainMenu(play, { "CoreGameInit<<<", "LoadSaveOrNewGame <<<<<<<", "New map <Data\\Maps\\Testmap\\> made",
                                    "ReleaseGame()", "DeInitGame>>>", "DeInitGame" });
        ASSERT_FALSE(HasFatalFailure());
        clock.Mark("quit");
    }
    KeepTheEditedMapsForTheNextSuite(made);
}

// A new creative town on one of the maps PlayThroughEditorMap left (its own map, or the
// sample map when none is named), checked against the edits' counts, then its hall placed
// and the way back to the main menu.
static void PlayANewTownOnAnEditedMap(const char* townName, const char* map, const char* loadedMark,
                                      void (*checkTheMap)(PlayThrough&, const EditedMapCounts&))
{
    EditedMapCounts made;
    TakeTheEditedMaps(&made);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    PrepareMapEditorStart();
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    PlayThrough play;
    StepClock clock(play);
    StartToTheMainMenu(play, false);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    int logFrom = 0;
    WalkNewGame(play, townName, "RBT_MODE_CREATIVE", false, map ? map : "");
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    WaitForTheNewTown(play, &logFrom);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    clock.Mark(loadedMark);
    checkTheMap(play, made);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    CheckTownCentrePlacement(play, ROYAL_HALL);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    clock.Mark("town hall");
    QuitFromTheMainMenu(play, { "CoreGameInit<<<", "LoadSaveOrNewGame <<<<<<<", "ReleaseGame()", "DeInitGame>>>",
                                "DeInitGame" });
    clock.Mark("quit");
}

// The new map PlayThroughEditorMap left, played by a new town: the town on "Testmap" has
// the trees, the deposit, the foliage, the scenery model, the emitter with its sound and the
// trigger that the editor left, with the hill's height under it, and places its hall, which
// brings the HUD and its way back to the main menu. The sample map that save all wrote is
// PlayThroughSavedSampleMap's, a suite of its own from the same maps, so that the two towns
// play side by side after the editor's suite.
TEST(PlayThroughEditedMaps, ANewTownOnTheNewMapHasTheEdits)
{
    PlayANewTownOnAnEditedMap("Testford", "Testmap", "town on the new map loaded", CheckTheNewMapHoldsTheEdits);
}

// The sample map that PlayThroughEditorMap's save all wrote, played by a new town: it has
// the trigger on the hill, the hill's height under it, and the scenery and emitters, and
// places its hall.
TEST(PlayThroughSavedSampleMap, ANewTownOnTheSavedSampleMapHasTheHillAndTheObjects)
{
    PlayANewTownOnAnEditedMap("Saltford", nullptr, "town on the saved sample map loaded",
                              CheckTheSavedMapHoldsTheHillAndTheObjects);
}

// A new creative town, played from the main menu to its royal hall and saved through the
// save list for the creative-town suites, which load it (PlayACreativeTown).
TEST(PlayThroughCreativeTown, ANewCreativeTownWithItsRoyalHallIsSavedForItsSuites)
{
    PlayANewTown("RBT_MODE_CREATIVE", ROYAL_HALL, [](PlayThrough& play, StepClock& clock) {
        GameStateDump town;
        ASSERT_TRUE(play.Dump(&town)) << play.LastFailure();
        ASSERT_EQ(1, BuildingCount(town)) << "the new creative town has more than its hall";
        ASSERT_TRUE(TheTownsTimeRuns(play)) << "the new creative town's time does not run: " << play.LastFailure();
        int logFrom = 0;
        SaveTownAsFixture(play, CreativeTown, &logFrom);
        ASSERT_FALSE(::testing::Test::HasFatalFailure());
        clock.Mark("saved for the suites that load it");
    });
}

// A creative town's build menu and building tool show their tooltips: the house's entry
// explains itself while the pointer rests on it, and the placement tooltip follows the
// house's ghost. Then the map's ford: its trigger's look in a loaded town.
TEST(PlayThroughTooltips, ACreativeTownsBuildMenuAndPlacementShowTheirTooltips)
{
    PlayACreativeTown([](PlayThrough& play, StepClock& clock) {
        CheckBuildMenuAndPlacementTooltips(play);
        ASSERT_FALSE(::testing::Test::HasFatalFailure());
        clock.Mark("tooltips");
        // The map's ford in the loaded town: its trigger's script takes the player's camera
        // once and gives it back (it leaves the camera over the river, so it comes last).
        CheckFordTriggerInGame(play);
        ASSERT_FALSE(::testing::Test::HasFatalFailure());
        clock.Mark("ford trigger");
    });
}

// A creative town's villagers walk round a building in their way: a workshop placed beside
// the royal hall and a second one's site straight beyond it; a villager sent to the site
// with the hall or the first workshop across his straight way walks a path of the town's
// graph round it (none of its stretches crosses their footprints) and gets there.
TEST(PlayThroughWalkAround, ACreativeTownsVillagerWalksRoundAWorkshopInHisWay)
{
    PlayACreativeTown([](PlayThrough& play, StepClock& clock) {
        CheckAWalkGoesRoundABuildingInItsWay(play);
        ASSERT_FALSE(::testing::Test::HasFatalFailure());
        clock.Mark("walk round the workshop");
    });
}

// A creative town's house: built through the build menu, its window opened by a click, its
// improvement bought, its housing slot's tooltip, its close; then a quarry placed from the
// buildings list, and a decree chosen in the town overview taking its influence.
TEST(PlayThroughHouses, ACreativeTownsHouseOpensItsWindowAndBuysItsImprovement)
{
    PlayACreativeTown([](PlayThrough& play, StepClock& clock) {
        CheckHouseWindow(play);
        if (::testing::Test::HasFatalFailure()) {
            return;
        }
        clock.Mark("house window");
        CheckOrchardWindow(play);
        clock.Mark("orchard window");
    });
}

// A creative town with the developer keys on, whose test scripts (F9) raise a town event
// and a fire: the harvest event opens after its delay and its second answer runs its
// script; a house built through the build menu burns down under its open window and is
// rebuilt from it.
TEST(PlayThroughHouseFire, ACreativeTownsEventIsAnsweredAndItsBurnedHouseRebuilt)
{
    PlayACreativeTown(
        [](PlayThrough& play, StepClock& clock) {
            CheckScriptedEventIsAnswered(play);
            if (::testing::Test::HasFatalFailure()) {
                return;
            }
            clock.Mark("scripted event answered");
            CheckBurnedHouseIsRebuilt(play);
            if (::testing::Test::HasFatalFailure()) {
                return;
            }
            clock.Mark("burned house rebuilt");
            CheckResidentWindows(play);
            clock.Mark("resident windows");
        },
        PrepareDeveloperKeysStart);
}

// A creative town's ways to its buildings, its decrees and its people: a quarry placed
// from the buildings-by-type list, a decree chosen in the town overview (influence falls,
// its bonus in the dump: the level a loaded town offers is the one its save offered), and the
// residents window's four tabs, in the saved creative town.
TEST(PlayThroughTownHall, ACreativeTownsBuildingsListADecreeAndItsResidents)
{
    PlayACreativeTown([](PlayThrough& play, StepClock& clock) {
        CheckBuildingFromTheBuildingsList(play);
        if (::testing::Test::HasFatalFailure()) {
            return;
        }
        clock.Mark("buildings list");
        CheckADecreeChosenInTheTownOverview(play);
        if (::testing::Test::HasFatalFailure()) {
            return;
        }
        clock.Mark("town overview decree");
        CheckStatisticsWindowTabs(play);
        clock.Mark("residents window tabs");
    });
}

// A creative town's workshop: built through the build menu, its window opened by a click,
// its production stopped and restarted, an upgrade bought and the workshop changed into the
// toolsmithy.
TEST(PlayThroughWorkshop, ACreativeTownsWorkshopStopsBuysAnUpgradeAndChangesIntoTheToolsmithy)
{
    PlayACreativeTown([](PlayThrough& play, StepClock& clock) {
        CheckWorkshopStopsUpgradesAndChangesInto(play);
        clock.Mark("workshop window");
    });
}

// A creative town's status windows, in the saved creative town: the top bar's date and
// population, the town renamed, the stock window opened from the top bar, sorted, a cap
// typed, a food locked and its graph, and the speed bar's steps (the window buttons and the
// windows bar are PlayThroughWindowsBar's).
TEST(PlayThroughStock, ACreativeTownsTopBarStockWindowAndSpeedBarAnswerThePlayer)
{
    PlayACreativeTown([](PlayThrough& play, StepClock& clock) {
        CheckTopBarShowsTheTown(play);
        if (::testing::Test::HasFatalFailure()) {
            return;
        }
        clock.Mark("top bar");
        CheckTownRename(play, "Harrowfield", "Ashford");
        if (::testing::Test::HasFatalFailure()) {
            return;
        }
        clock.Mark("rename");
        CheckStockWindow(play);
        if (::testing::Test::HasFatalFailure()) {
            return;
        }
        clock.Mark("stock window");
        CheckGameSpeedSteps(play);
        clock.Mark("speed steps");
    });
}

// The window buttons, the windows bar and the minimap, in the saved creative town loaded
// in a start of its own: the minimap's views and outline, the grid modes, the windows the
// bar opens and closes, and its game menu's quick save.
TEST(PlayThroughWindowsBar, ACreativeTownsWindowButtonsBarAndMinimapAnswerThePlayer)
{
    PlayACreativeTown([](PlayThrough& play, StepClock& clock) {
        CheckWindowsBarAndMinimap(play);
        clock.Mark("windows bar and minimap");
    });
}

// The developer console with the developer keys on, in a start of its own: opened over the
// options menu and closed back to it; then the first game's town as it left it (saved by
// PlayThrough; a town of the default game mode, whose stock the cheat can change, unlike a
// creative one's, its hall placed) loaded from the load list, the console opened over it, its tabs walked, the stock cheat and the scenery switch, closed back to the town.
// Its pick of a trigger and the environment panel's editors are PlayThroughConsoleTools'.
TEST(PlayThroughConsole, TheConsoleOpensOverTheOptionsAndATownAndGoesBackToEach)
{
    PlayThrough play;
    StepClock clock(play);
    int logFrom = 0;
    GameStateDump saved;
    StartWithTownFixture(play, HallTown, { PrepareDeveloperKeysStart },
                         [&clock](PlayThrough& atMenu) {
                             CheckConsoleOverTheOptionsMenu(atMenu);
                             ASSERT_FALSE(::testing::Test::HasFatalFailure());
                             clock.Mark("console over the options");
                         },
                         &logFrom, &saved);
    ASSERT_FALSE(HasFatalFailure());
    clock.Mark("the first town loaded");
    CheckConsoleOverTheTown(play);
    ASSERT_FALSE(HasFatalFailure());
    clock.Mark("console over the town");
    QuitFromTheMainMenu(play, { "CoreGameInit<<<", "Show console!", "LoadSaveOrNewGame <<<<<<<", "Show console!",
                                "ReleaseGame()", "DeInitGame>>>", "DeInitGame" });
    clock.Mark("quit");
}

// The developer console's tools with the developer keys on, in a start of its own from the
// first game's town as it left it (its hall placed; saved by PlayThrough), loaded from the
// load list: a click on the town's trigger described on the console's Trigger tab, then the
// environment panel's fog colour through the colour picker and its reflection cube map
// chosen through its file dialog (answered from a request file).
TEST(PlayThroughConsoleTools, TheConsolePicksATriggerAndTheEnvironmentPanelEditsTheFog)
{
    PlayThrough play;
    StepClock clock(play);
    int logFrom = 0;
    GameStateDump saved;
    StartWithTownFixture(play, HallTown, { PrepareDeveloperKeysStart, PrepareCubemapAnswer }, nullptr, &logFrom, &saved);
    ASSERT_FALSE(HasFatalFailure());
    clock.Mark("the first town loaded");
    CheckConsolePicksATrigger(play);
    ASSERT_FALSE(HasFatalFailure());
    clock.Mark("trigger picked");
    CheckFogColourPicker(play);
    ASSERT_FALSE(HasFatalFailure());
    clock.Mark("fog colour picker and cube map");
    QuitFromTheMainMenu(play, { "CoreGameInit<<<", "LoadSaveOrNewGame <<<<<<<", "Show console!", "ReleaseGame()",
                                "DeInitGame>>>", "DeInitGame" });
    clock.Mark("quit");
}
