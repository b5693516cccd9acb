// The state dump that play-through tests ask the running game for: what it shows of the
// state machine, the input, the visible panels and controls and the world, and how a
// request file is answered.
#include "Morvane_GlobalBonuses.h"
#include "Morvane_SocialPolicies.h"
#include "QE_String.h"
#include "Dunmarrow3StateDump.h"
#include "Morvane_Character.h"
#include "Morvane_OrvaneFarm.h"
#include "QDL2_MusicList.h"
#include "QDL2_HUDNotifications.h"
#include "Morvane_OrvaneHuman.h"
#include "Morvane_NatureRecords.h"
#include "Morvane_OrvaneProductionBuilding.h"
#include "Morvane_BuildingTemplates.h"
#include "Morvane_Inventory.h"
#include "QDL2_GameGlobal.h"
#include "QDL2_GameWeather.h"
#include "QE_GUI_Panel.h"
#include "QE_EngineGlobal.h"
#include "QE_Input.h"
#include "QE_ScriptSystem.h"
#include "QE_Sound.h"
#include "QE_CameraController.h"
#include "QE_Assembly.h"
#include "QE_Math.h"
#include "QDL2_PendingServices.h"
#include "GuiFixtures.h"
#include "LogCapture.h"
#include "TestFiles.h"

#include <gtest/gtest.h>
#include "QE_PostEffect.h"
#include <windows.h>
#include "FileTestEnvironment.h"
#include "GamePanelsEnvironment.h"

#include <array>
#include <cwchar>
#include <string>
#include <vector>

// The game code under test calls the game's panels, as in the game.
static const auto* const GamePanelsRegistered = AddFileTestEnvironment(new GamePanelsEnvironment);

namespace {

const wchar_t* const Folder = L"StateDumpFixtures";

// Panel 1 is the one shown: named controls of several kinds, one control without a
// name and one hidden in code. Panel 2 stays hidden.
const char* const MenuPanel =
    "KeyName: PNL_MENU\n"
    "Size: 400 300\n"
    "Button: { KeyName: BTN_GO Position: 20 30 Size: 120 40 }\n"
    "Button: { KeyName: BTN_OFF Position: 20 80 Size: 120 40 }\n"
    "Button: { Position: 20 130 Size: 10 10 }\n"
    "Label: { KeyName: LAB_TITLE Position: 200 10 Size: 100 20 Text: { Text: Hello } }\n"
    "RadioButton: { KeyName: RBT_ON Position: 200 40 Size: 16 16 }\n"
    "EditBox: { KeyName: EDB_NAME Position: 200 80 Size: 100 16 }\n"
    "Button: { KeyName: BTN_HIDDEN Position: 20 200 Size: 10 10 }\n";

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
        lines.push_back(text.substr(start, end - start));
    }
    return lines;
}

// The first line that starts with the text; "" when none does.
std::string LineStarting(const std::vector<std::string>& lines, const std::string& start)
{
    for (const std::string& line : lines) {
        if (line.rfind(start, 0) == 0) {
            return line;
        }
    }
    return "";
}

class StateDumpTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        PrepareGuiRoot();
        QEngine->ApplicationKind = APPLICATION_GAME;
        WriteFixture(Folder, L"plain.pan", "Size: 100 100\nButton: { KeyName: BTN_ELSEWHERE }\n");
        WriteFixture(Folder, L"menu.pan", MenuPanel);
        LoadPanelList(WriteFixture(Folder, L"Panels.pan",
                                   "StateDumpFixtures\\plain.pan\nStateDumpFixtures\\menu.pan\nStateDumpFixtures\\plain.pan\n")
                          .c_str());
        DeleteFileW(STATE_DUMP_REQUEST);
        DeleteFileW(STATE_DUMP_FILE);
    }
    void TearDown() override
    {
        GameGlobal.World.Levels.DeleteAllPointers();
        GameGlobal.GameCalendar = DayCycle();
        GameGlobal.Player.Weather.DayTemperature[45] = 0;
        ReleaseGuiStyles();
        PanelDrawOrder.DeleteAllPointers();
        DeleteFileW(STATE_DUMP_REQUEST);
        DeleteFileW(STATE_DUMP_FILE);
    }
    // Calls the frame's service until it answers or twice its interval has passed;
    // the number of answers given.
    int ServeFrames()
    {
        int answers = 0;
        for (int i = 0; i < 2 * STATE_DUMP_CHECK_FRAMES; i++) {
            answers += ServeStateDumpRequest() ? 1 : 0;
        }
        return answers;
    }
};

}  // namespace

// A game in a map with the menu open over it, one key and the left button held: every
// line of the dump, written out by hand from the fixture. Controls are at the panel's
// place (100, 50) plus their own; the unnamed and the hidden control are left out, and so
// is the hidden panel with its named button.
TEST_F(StateDumpTest, ShowsTheStateThePanelsAndTheWorld)
{
    ShowPanel(1);
    CGuiPanel* menu = PanelTable[1];
    menu->UpdateControlPositions(qeFloat2(100.0f, 50.0f));
    menu->GetButton(L"BTN_OFF")->Disabled = true;
    menu->GetButton(L"BTN_HIDDEN")->Visible = false;
    menu->GetRadioButton(L"RBT_ON")->Checked = true;
    wcscpy(menu->GetEditBox(L"EDB_NAME")->EditText, L"Ash\tford");

    QEngine->FrameCounter = 1234;
    const double runTime = QEngine->RunTime;
    QEngine->RunTime = 12.5;
    QEngine->InGame = 1;
    QEngine->MainMenuShown = 1;
    QEngine->WindowFocused = 1;
    const uint8_t ambientOcclusion = QEngine->AmbientOcclusionOn;
    QEngine->AmbientOcclusionOn = 1;
    GameGlobal.GameState = GS_INGAME;
    GameGlobal.GameFlowState = EGPS_INGAME;
    GameGlobal.GameStatus = 0;
    Input.Cursor.renderPos = qeFloat2(321.5f, 77.5f);
    Input.Cursor.leftDown = 1;
    Input.keyStates[1].down = 1;
    Input.keyStates[30].down = 1;
    CMorvane_Level* level = new CMorvane_Level();
    wcscpy(level->KeyName, L"Thornmere");
    level->Enabled = 1;
    level->Global = 1;
    GameGlobal.World.Levels.Add(level);
    // The options' values where they arrive: the post chain's brightness and the volumes.
    const float brightness = GetPostEffectSystem()->Options.Brightness;
    GetPostEffectSystem()->Options.Brightness = 0.8f;
    QEngine->Settings.Volumes[VOLUME_MUSIC] = 0.7f;
    // The sound unit's own levels differ from the engine's so the two lines cannot be mixed up.
    SoundUnit* unit = GetSoundUnit();
    const float kept[6] = { unit->MusicVolume,     unit->EffectsVolume, unit->VoiceVolume,
                            unit->InterfaceVolume, unit->AmbientVolume, unit->CutsceneVolume };
    unit->MusicVolume = 0.35f;
    unit->EffectsVolume = 0.5f;
    unit->VoiceVolume = 0.25f;
    unit->InterfaceVolume = 0.75f;
    unit->AmbientVolume = 0.125f;
    unit->CutsceneVolume = 0.625f;
    DayCycle& calendar = GameGlobal.GameCalendar;
    calendar.DayOfYear = 45;
    calendar.HistoryYear = 2;
    calendar.Month = 1;
    calendar.Year = 3;
    calendar.DayTime = 15.25f;
    calendar.DaysSinceStart = 765;
    calendar.WeekDay = 4;
    calendar.WeekOfMonth = 2;
    InstallGameWeatherServices();              // the weather reads today from the calendar
    GameGlobal.Player.Weather.DayTemperature[45] = -7;
    // The stock: three kinds, money and two goods, the goods' total.
    CMVOrvaneResources& stock = GameGlobal.Player.Resources;
    const int32_t kinds = stock.KindCount;
    stock.KindCount = 3;
    stock.Stock[0].Quantity = 200.0f;
    stock.Stock[1].Quantity = 20.5f;
    stock.Stock[2].Quantity = 0.0f;
    stock.Stock[0].Limit = 99000000;
    stock.Stock[1].Limit = 250;                // the player's cap of a good
    stock.Stock[2].Limit = 100000;
    stock.Stock[0].Usable = stock.Stock[1].Usable = 1;
    stock.Stock[2].Usable = 0;                 // a locked good
    stock.RecalculateStockTotal();
    // The music list on the menu's channel with its tune's slot (not playing without a sound
    // device's voices), and two notices.
    MusicManager* music = GetMusicManager();
    const MusicManager keptMusic = { music->GameSlot, music->MenuSlot, music->EventSlot, music->State };
    music->State = MUSIC_STATE_MENU;
    music->MenuSlot = 4;
    music->GameSlot = -1;
    for (int32_t row : { 12, 5 }) {
        HUDNotification* notice = GameGlobal.Notifications.Notices.Add(new HUDNotification());
        notice->Id = row;
    }

    // A wheat field growing, another crop wanted for next season, selected by the player.
    CMVOrvaneFarm* field = GameGlobal.FarmFields.Add(new CMVOrvaneFarm);
    field->Stage = EFSTG_PlantGrowthing;
    field->CropSort = 0;
    field->WantedCropSort = 2;
    field->Position = qeFloat3(5.0f, 0.0f, -6.5f);
    field->SizeX = 6;
    field->SizeZ = 4;
    GameGlobal.Player.SelectedFarm = field;

    const std::vector<std::string> expected = {
        "StateDump:\t1",
        "Request:\ttoken-1",
        "Frame:\t1234",
        "Loading:\t0\t0.000",                // no loading screen up
        "Played:\t0.000",
        "RunTime:\t12.500",
        "Speed:\t0\t1.000",
        "WorldFrames:\t0",
        "GameState:\t9",
        "GameFlowState:\t1",
        "GameStatus:\t0",
        "InGame:\t1",
        "MainMenuShown:\t1",
        "WindowFocused:\t1",
        "BackBuffer:\t1920\t1080",
        "GuiSize:\t1920\t1080",
        "Cursor:\t321.5\t77.5",
        "Buttons:\t1\t0\t0",
        "KeysDown:\t1\t30",
        "Panel:\t1\tPNL_MENU\t1.00\t1\t100.0\t50.0\t400.0\t300.0",
        "Control:\t1\tButton\tBTN_GO\t120.0\t80.0\t120.0\t40.0\tenabled\t",
        "Control:\t1\tButton\tBTN_OFF\t120.0\t130.0\t120.0\t40.0\tdisabled\t",
        "Control:\t1\tLabel\tLAB_TITLE\t300.0\t60.0\t100.0\t20.0\t-\tHello",
        "Control:\t1\tRadioButton\tRBT_ON\t300.0\t90.0\t16.0\t16.0\tchecked\t",
        "Control:\t1\tEditBox\tEDB_NAME\t300.0\t130.0\t100.0\t16.0\t-\tAsh ford",
        "PostBrightness:\t0.8000",
        "OptionsNotices:\t0",
        "Volumes:\t0.7000\t1.0000\t1.0000\t1.0000\t1.0000\t1.0000",
        "SoundVolumes:\t0.3500\t0.5000\t0.2500\t0.7500\t0.1250\t0.6250",
        "Music:\t2\t4\t-1\t0\t0",
        "Notices:\t2\t12\t5",
        "Levels:\t1",
        "Level:\tThornmere\t1\t1\t0\t0\t0",
        "Objects:\t0\t0\t0\t0\t0",
        "Fields:\t0\t0\t0\t0",
        "Camera:\t0\t0.000\t0.000\t0.000\t0.000\t0.000\t0.2000\t0.2000",   // the camera at rest, no ground
        "Ground:\t0.000\t0.000",
        "CameraLook:\t1.0000\t0.0000\t0.0000",   // the camera at rest looks along x
        "GridMode:\t0\t-1",                   // the grid off; the game made no grid overlay
        "Light:\t1\t0\t0\t0\t0\t0.000\t-1.000\t0.000",
        "PointLights:\t0\t0\t0\t0\t0\t0\t0\t0",   // no light taken, no device to read back
        "AmbientMap:\t1\t0\t0\t0.0000\t0.0000",
        "Fog:\t0\t0.0000\t0.0000\t0.0000\t0.0000",   // the mixer's own ambient: no fog
        "Suns:\t0\t0\t0",
        "Cutscene:\t0\t_\t0.000\t0.000\t0.000\t0.000",   // no cutscene loaded
        "Characters:\t0",
        "TownHallBell:\t-1\t0.000\t0.00\t0.00",          // no town centre yet
        "PostEffects:\t0",
        "Calendar:\t45\t2\t1\t3\t15.250\t765\t4\t2",
        "Weather:\t-7",                      // the temperature of day 45
        "ScriptGlobals:\t$Gold=250\t$Runs=1",
        "FreeModels:\t0",
        "Villagers:\t0\t0\t0",
        "VillagerBodies:\t0\t0\t0",
        "Carried:" + std::string("\t0.00\t0.00\t0.00\t0.00\t0.00\t0.00\t0.00\t0.00\t0.00\t0.00\t0.00\t0.00\t0.00\t0.00\t0.00\t0.00\t0.00\t0.00\t0.00\t0.00\t0.00\t0.00\t0.00\t0.00\t0.00\t0.00\t0.00\t0.00\t0.00\t0.00\t0.00\t0.00"),
        "VillagerPaths:\tnone=0\tnear=0\tstraight=0\tnograph=0\tgraph=0\tcache=0\tnolink=0\taround=0",
        "Jobs:\t0\t0\t0\t0\t0",
        "Buildings:\t0\t0\t-1\t0",
        "PlacingEfficiency:\t-1.00",        // nothing being placed
        "PlayerTools:\t-1\t0\t0\t0",          // nothing selected, the area tool off
        "PlacementGhost:\t0\t0.00\t0.00",    // no building tool's ghost
        "Roads:\t0\t0\t0\t0",
        "Stock:\t3\t20.50\t0\t200.00\t20.50\t0.00",
        "StockCaps:\t99000000\t1\t250\t1\t100000\t0",
        "Decrees:\t0\t0.00\t0.00",
        "Research:\t-1\t0.00\t0.00\t-1\t-1\t-1\t-1",   // nothing runs, queued or done
        "Requirements:",
        "PenAnimals:",
        "Town:\t",                           // no town named yet
        "Population:\t0\t0\t0.0000\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0",
        "Tutorial:\t-1\t0",                   // no step on screen, the option on, no steps
        "Quests:\t0",                        // no campaign begun, no quests
        "StockMonth:\t1\t0.00\t0.00\t0.00\t0.00\t0.00\t0.00",   // no history year: an empty book
        "StockLastMonth:\t0\t0.00\t0.00\t0.00\t0.00\t0.00\t0.00",
        "StockBought:\t1\t0.00\t0.00\t0.00",   // nothing bought
        "Farms:\t1\t0\t0\t0",                 // one field, selected; the field tool off
        "Farm:\t11\t0\t2\t0\t0\t-1\t0\t5.00\t-6.50\t6\t4",
        "Orchards:\t0\t-1\t0\t0",              // no orchard, none selected, the orchard tool off
        "Foliage:\t0\t0\t0",
        "Nature:\t0\t0\t0\t0\t0",
        "TreeModels:\t0\t0\t0",
        "NatureInView:\t0\t0",
        "WildAnimals:\t0\t0\t0",
        "Plazas:\t0\t0",
        "Ship:\t0",
        "Tornado:\t0\t0.00\t0.00\t0\t0\t0",
        "Transparent:\t0\t0",               // no frame drew the world here
        "ParticleQuads:\t0",
        "FlareQuads:\t0\t0\t0.00",
        "WorkDone:\t0\t0",
        "End",
    };
    ClearGlobalScriptVariables();
    GetScriptRegistry().GlobalVars.Int.Set_variable_name(L"$Gold", 250);
    GetScriptRegistry().GlobalVars.Int.Set_variable_name(L"$Runs", 1);
    ResetCameraController(&CameraController);
    wcscpy(CameraController.Cutscene.KeyName, L"_");
    EXPECT_EQ(Lines(ComposeStateDump("token-1")), expected);
    GameGlobal.Notifications.Notices.DeleteAllPointers();
    GameGlobal.Player.SelectedFarm = nullptr;
    GameGlobal.FarmFields.DeleteAllPointers();
    music->GameSlot = keptMusic.GameSlot;
    music->MenuSlot = keptMusic.MenuSlot;
    music->EventSlot = keptMusic.EventSlot;
    music->State = keptMusic.State;
    stock.KindCount = kinds;
    for (int32_t kind = 0; kind < 3; kind++) {
        stock.Stock[kind].Limit = 100000;
        stock.Stock[kind].Usable = 1;
    }
    for (int32_t kind = 0; kind < 3; kind++) {
        stock.Stock[kind].Quantity = 0.0f;
    }
    stock.RecalculateStockTotal();
    GetPostEffectSystem()->Options.Brightness = brightness;
    QEngine->Settings.Volumes[VOLUME_MUSIC] = 1.0f;
    QEngine->AmbientOcclusionOn = ambientOcclusion;
    QEngine->RunTime = runTime;
    unit->MusicVolume = kept[0];
    unit->EffectsVolume = kept[1];
    unit->VoiceVolume = kept[2];
    unit->InterfaceVolume = kept[3];
    unit->AmbientVolume = kept[4];
    unit->CutsceneVolume = kept[5];
    ClearGlobalScriptVariables();

    // A long text stays whole: a map's description runs to hundreds of characters.
    const std::wstring longText(700, L'w');
    menu->GetLabel(L"LAB_TITLE")->SetText(longText.c_str());
    EXPECT_EQ(LineStarting(Lines(ComposeStateDump("token-2")), "Control:\t1\tLabel\tLAB_TITLE\t"),
              "Control:\t1\tLabel\tLAB_TITLE\t300.0\t60.0\t100.0\t20.0\t-\t" + std::string(700, 'w'));

    // With the GUI scaled to the back buffer, the cursor is given in the GUI's units, the
    // space in which the controls are placed and tested.
    QEngine->GuiScaling = 1;
    QEngine->GuiScaleX = 0.5f;
    QEngine->GuiScaleY = 0.25f;
    const std::vector<std::string> scaled = Lines(ComposeStateDump("token-3"));
    EXPECT_EQ(LineStarting(scaled, "GuiSize:"), "GuiSize:\t3840\t4320");
    EXPECT_EQ(LineStarting(scaled, "Cursor:"), "Cursor:\t643.0\t310.0");
    QEngine->GuiScaling = 0;

    Input.Cursor.leftDown = 0;
    Input.keyStates[1].down = 0;
    Input.keyStates[30].down = 0;
}

// The cutscene line: a cutscene counts as playing only while the script camera is in its
// cutscene mode and plays; its clock and the main camera's eye follow.
TEST_F(StateDumpTest, TheCutsceneLineShowsThePlayingCutsceneAndTheEye)
{
    auto cutsceneLine = [] {
        for (const std::string& line : Lines(ComposeStateDump("token-c"))) {
            if (line.rfind("Cutscene:", 0) == 0) {
                return line;
            }
        }
        return std::string();
    };
    ResetCameraController(&CameraController);
    wcscpy(CameraController.Cutscene.KeyName, L"CUT_Flight");
    CameraController.Cutscene.Duration = 10.0f;
    CameraController.Cutscene.Clock = 2.5f;
    const qeFloat3 eye = QEngine->Camera.Position;
    QEngine->Camera.Position = qeFloat3(1.5f, 20.0f, -3.25f);
    CameraController.enterCutsceneMode();
    CameraController.setCutscenePlaying(1);
    EXPECT_EQ(cutsceneLine(), "Cutscene:\t1\tCUT_Flight\t2.500\t1.500\t20.000\t-3.250");
    CameraController.setCutscenePlaying(0);            // stopped at its end
    EXPECT_EQ(cutsceneLine(), "Cutscene:\t0\tCUT_Flight\t2.500\t1.500\t20.000\t-3.250");
    CameraController.setCutscenePlaying(1);
    CameraController.CutsceneMode = 0;                 // the script camera moves, no cutscene
    EXPECT_EQ(cutsceneLine().substr(0, 11), "Cutscene:\t0");
    QEngine->Camera.Position = eye;
    ResetCameraController(&CameraController);
    wcscpy(CameraController.Cutscene.KeyName, L"_");
}

// The characters the cutscenes command, each with where it stands, whether it is enabled,
// has its model and rides a path, and its clip ("-" without an animation); and the town
// hall's bell, with the seconds it still rings where it rings.
TEST_F(StateDumpTest, CharacterAndBellLinesShowWhatTheFlightMoves)
{
    auto linesWith = [](const char* key) {
        std::vector<std::string> found;
        for (const std::string& line : Lines(ComposeStateDump("token-b"))) {
            if (line.rfind(key, 0) == 0) {
                found.push_back(line);
            }
        }
        return found;
    };
    CMVCharacter crier;
    crier.SetKeyName(L"CHR_Crier");
    crier.Position = qeFloat3(-71.0f, 0.5f, -44.0f);
    CMVCharacter hidden;
    hidden.Visible = 0;
    GameGlobal.World.CharacterList.Add(&crier);
    GameGlobal.World.CharacterList.Add(&hidden);
    CMVPlayer& player = GameGlobal.Player;
    const int32_t sound = player.ChurchBellSoundId;
    player.ChurchBellSoundId = 1;
    player.ChurchBellTimer = 2.25f;
    player.ChurchBellPosition = qeFloat3(-64.0f, 3.0f, -60.5f);
    EXPECT_EQ(linesWith("Characters:"), std::vector<std::string>({ "Characters:\t2" }));
    EXPECT_EQ(linesWith("Character:"),
              std::vector<std::string>({ "Character:\tCHR_Crier\t-71.000\t0.500\t-44.000\t1\t0\t0\t-",
                                         "Character:\t\t0.000\t0.000\t0.000\t0\t0\t0\t-" }));
    EXPECT_EQ(linesWith("TownHallBell:"), std::vector<std::string>({ "TownHallBell:\t1\t2.250\t-64.00\t-60.50" }));
    GameGlobal.World.CharacterList.ClearPointers();
    player.ChurchBellSoundId = sound;
    player.ChurchBellTimer = 0.0f;
    player.ChurchBellPosition = qeFloat3();
}

// No request: nothing is written. A request is answered once, within the interval: it
// is gone, the dump names its first line, and no temporary file is left. A second request
// replaces the first answer.
TEST_F(StateDumpTest, ARequestFileIsAnsweredOnceAndTakenAway)
{
    EXPECT_EQ(ServeFrames(), 0);
    EXPECT_EQ(GetFileAttributesW(STATE_DUMP_FILE), INVALID_FILE_ATTRIBUTES);

    ASSERT_TRUE(WriteFileBytes(STATE_DUMP_REQUEST, "play-7\r\nnot read\n"));
    EXPECT_EQ(ServeFrames(), 1);
    EXPECT_EQ(GetFileAttributesW(STATE_DUMP_REQUEST), INVALID_FILE_ATTRIBUTES);
    EXPECT_EQ(GetFileAttributesW((std::wstring(STATE_DUMP_FILE) + L".new").c_str()), INVALID_FILE_ATTRIBUTES);
    std::vector<std::string> dump = Lines(ReadFileBytes(STATE_DUMP_FILE));
    ASSERT_GE(dump.size(), 3u);
    EXPECT_EQ(dump[1], "Request:\tplay-7");
    EXPECT_EQ(dump.back(), "End");

    ASSERT_TRUE(WriteFileBytes(STATE_DUMP_REQUEST, "play-8"));
    EXPECT_EQ(ServeFrames(), 1);
    dump = Lines(ReadFileBytes(STATE_DUMP_FILE));
    ASSERT_GE(dump.size(), 2u);
    EXPECT_EQ(dump[1], "Request:\tplay-8");
}

// A reader that holds the last dump open for longer than a few tries of the move (its
// process off the processor on a loaded machine) does not lose the next answer: the
// writer waits for the file to be let go, and writes no error.
TEST_F(StateDumpTest, ADumpReplacesTheLastOneOnceItsReaderLetsItGo)
{
    ASSERT_TRUE(WriteStateDump(STATE_DUMP_FILE, "play-1"));
    LogCapture log;
    FILE* reader = _wfopen(STATE_DUMP_FILE, L"rb");
    ASSERT_NE(reader, nullptr);
    bool written = false;
    HANDLE writer = CreateThread(
        nullptr, 0,
        [](void* result) -> DWORD {
            *(bool*)result = WriteStateDump(STATE_DUMP_FILE, "play-2");
            return 0;
        },
        &written, 0, nullptr);
    ASSERT_NE(writer, nullptr);
    Sleep(400);
    fclose(reader);
    WaitForSingleObject(writer, INFINITE);
    CloseHandle(writer);
    EXPECT_TRUE(written);
    const std::vector<std::string> dump = Lines(ReadFileBytes(STATE_DUMP_FILE));
    ASSERT_GE(dump.size(), 2u);
    EXPECT_EQ(dump[1], "Request:\tplay-2");
    EXPECT_FALSE(log.Contains("Error! WriteStateDump <StateDump.txt> was not written")) << log.Text();
}

// A dump that cannot be written is an error line and a failure; nothing is left behind.
TEST_F(StateDumpTest, ADumpThatCannotBeWrittenIsReported)
{
    LogCapture log;
    EXPECT_FALSE(WriteStateDump(L"NoSuchFolder\\StateDump.txt", "play-1"));
    EXPECT_TRUE(log.Contains("Error! WriteStateDump <NoSuchFolder\\StateDump.txt> was not written"));
    EXPECT_EQ(GetFileAttributesW(L"NoSuchFolder"), INVALID_FILE_ATTRIBUTES);
}

// A villager's line goes on with the missing flag of its clip and the clip's name (a
// villager that never played one shows "-" so that the field is never empty), and ends
// with where its last path came from and whether it went around an obstacle.
TEST_F(StateDumpTest, VillagerLinesEndWithTheirClipAndPathSource)
{
    CMVOrvaneHuman walking;
    walking.Position = qeFloat3(12.5f, 0.0f, -3.25f);
    walking.AIState = EHMN_AIS_GoToRest;
    walking.InsideBuilding = 0;
    walking.AnimationMissing = 0;
    wcscpy(walking.AnimationName, L"Walk1");
    walking.PathSource = PATH_FROM_CACHE;
    walking.PathAroundObstacle = 1;
    walking.PathTarget = qeFloat3(20.0f, 1.0f, 4.5f);
    walking.PathPoints.AddNew()->Position = qeFloat3(14.5f, 0.0f, 0.5f);
    walking.PathPoints.AddNew()->Position = qeFloat3(18.5f, 0.0f, 2.5f);
    CMVOrvaneHuman fresh;
    fresh.InsideBuilding = 1;
    // Points kept after the target was let go are no path.
    fresh.PathPoints.AddNew()->Position = qeFloat3(1.5f, 0.0f, 1.5f);
    // Two carriers of kind 3 (one of them on his way out of the world) and one of kind 1.
    CMVOrvaneResourceInWorld logs, more, stones;
    logs.ResourceKind = 3;
    logs.Amount = 2;
    more.ResourceKind = 3;
    more.Amount = 5;
    stones.ResourceKind = 1;
    stones.Amount = 1;
    walking.AIAttachedObject = &logs;
    fresh.AIAttachedObject = &stones;
    CMVOrvaneHuman leaving;
    leaving.RemovalFlag = 1;
    leaving.AIAttachedObject = &more;
    GameGlobal.Villagers.Humans.Add(&walking);
    GameGlobal.Villagers.Humans.Add(&fresh);
    GameGlobal.Villagers.Humans.Add(&leaving);
    const std::string dump = ComposeStateDump("token-2");
    GameGlobal.Villagers.Humans.ClearPointers();
    walking.AIAttachedObject = fresh.AIAttachedObject = leaving.AIAttachedObject = nullptr;
    EXPECT_NE(std::string::npos, dump.find("\nCarried:\t0.00\t1.00\t0.00\t2.00\t0.00\t")) << dump;
    const std::string first = "Villager:\t0\t12.50\t-3.25\t" + std::to_string(EHMN_AIS_GoToRest) + "\t0\t0\t0\tWalk1\tcache\t1\n";
    EXPECT_NE(std::string::npos, dump.find(first)) << dump;
    EXPECT_NE(std::string::npos, dump.find("Villager:\t1\t0.00\t0.00\t")) << dump;
    const size_t second = dump.find("Villager:\t1\t");
    ASSERT_NE(std::string::npos, second);
    const std::string line = dump.substr(second, dump.find('\n', second) - second);
    EXPECT_EQ("\t1\t0\t-\tnone\t0", line.substr(line.size() - 13)) << line;
    EXPECT_NE(std::string::npos, dump.find("\nVillagerPaths:\tnone=")) << dump;
    // The walking villager's path: its target, the count and the points ahead in order.
    EXPECT_NE(std::string::npos, dump.find("\nVillagerPath:\t0\t20.00\t4.50\t2\t14.50\t0.50\t18.50\t2.50\n")) << dump;
    EXPECT_EQ(std::string::npos, dump.find("\nVillagerPath:\t1\t")) << dump;
}

// The post-effects line names the running effects with their elapsed time; one that has
// ended (and waits for the next update to be taken away) is not among them.
TEST_F(StateDumpTest, ThePostEffectsLineNamesTheRunningEffects)
{
    CContainer<SPostProcessingEffect>& running = GetPostEffectSystem()->Running;
    const struct { const wchar_t* Name; int32_t Active; float Elapsed; } effects[] = {
        { L"FordMist", 1, 0.25f }, { L"Flash", 0, 0.5f }, { L"Vignette", 1, 1.0f },
    };
    for (const auto& e : effects) {
        SPostProcessingEffect* effect = running.AddNew();
        wcscpy(effect->Name, e.Name);
        effect->Active = e.Active;
        effect->Elapsed = e.Elapsed;
    }
    const std::string dump = ComposeStateDump("token-2");
    running.DeleteAllPointers();
    EXPECT_NE(std::string::npos, dump.find("\nPostEffects:\t2\tFordMist\t0.25\tVignette\t1.00\n")) << dump;
}

// The jobs line counts the villagers walking to a job, those at one, the employed, and
// the trees and stones that have a worker; a removed villager counts for nothing.
TEST_F(StateDumpTest, TheJobsLineCountsVillagersAtWork)
{
    CMVOrvaneHuman going, felling, employed, removed;
    CMVOrvaneProductionBuilding workshop;
    going.AIState = EHMN_AIS_GoToWork;
    felling.AIState = EHMN_AIS_TreeCutting;
    employed.AIState = EHMN_AIS_WaitInside;
    employed.WorkBuilding = &workshop;
    removed.AIState = EHMN_AIS_Quarry;
    removed.RemovalFlag = 1;
    for (CMVOrvaneHuman* v : { &going, &felling, &employed, &removed }) {
        GameGlobal.Villagers.Humans.Add(v);
    }
    CMVOrvaneTree* tree = GameGlobal.Trees.Add(new CMVOrvaneTree);
    tree->Worker = &felling;
    GameGlobal.Trees.Add(new CMVOrvaneTree);
    const std::string dump = ComposeStateDump("token-3");
    GameGlobal.Villagers.Humans.ClearPointers();
    employed.WorkBuilding = nullptr;
    GameGlobal.Trees.DeleteAllPointers();
    EXPECT_NE(std::string::npos, dump.find("Jobs:\t1\t1\t1\t1\t0\n")) << dump;
}

// The population line counts the villagers by the rations' groups, homeless apart from
// housed, leaving out those being removed; the stock's book shows this month's and the
// month before's in and out, the month before of January being the last year's December.
TEST_F(StateDumpTest, ThePopulationLineGroupsTheVillagersAndTheBookShowsTwoMonths)
{
    struct Person {
        int32_t Age, Gender;
        bool    Housed, Removed;
    };
    const Person people[] = {
        { 10, 0, false, false },  { 71, 1, true, false },  { 72, 1, false, false }, { 143, 0, false, false },
        { 144, 1, false, false }, { 300, 1, true, false }, { 200, 0, true, false }, { 200, 0, true, false },
        { 200, 0, false, true },
    };
    CMVOrvaneProductionBuilding house;
    std::vector<CMVOrvaneHuman> humans(sizeof(people) / sizeof(people[0]));
    for (size_t i = 0; i < humans.size(); i++) {
        humans[i].Age = people[i].Age;
        humans[i].Gender = people[i].Gender;
        humans[i].Home = people[i].Housed ? &house : nullptr;
        humans[i].RemovalFlag = people[i].Removed ? 1 : 0;
        GameGlobal.Villagers.Humans.Add(&humans[i]);
    }
    GameGlobal.StartSettings.Difficulty = 2;
    GameGlobal.Player.FoodConsumptionGrowth = 0.125f;
    GameGlobal.BirthsThisMonth = 3;

    // Two years of book for the first two kinds: kind k in year y, month m took in
    // 100y + 10m + k and gave out half of it.
    CMVOrvaneResources& stock = GameGlobal.Player.Resources;
    const int32_t kinds = stock.KindCount;
    stock.KindCount = 2;
    for (int32_t k = 0; k < 2; k++) {
        for (int32_t y = 0; y < 2; y++) {
            ResourceYearStats* year = stock.Stock[k].History.Add(new ResourceYearStats);
            year->AddZeroedMonths();
            for (uint32_t m = 0; m < 12; m++) {
                (*year)[m]->In = (float)(100 * y + 10 * (int32_t)m + k);
                (*year)[m]->Out = (*year)[m]->In / 2.0f;
                (*year)[m]->Bought = (*year)[m]->In / 4.0f;
            }
        }
    }
    struct Case {
        int32_t     Year, Month;
        const char* ThisMonth;
        const char* MonthBefore;
        const char* Bought;                    // this month's bought figures
    };
    const Case cases[] = {
        { 1, 3, "StockMonth:\t3\t130.00\t65.00\t131.00\t65.50\n", "StockLastMonth:\t2\t120.00\t60.00\t121.00\t60.50\n",
          "StockBought:\t3\t32.50\t32.75\n" },
        { 1, 0, "StockMonth:\t0\t100.00\t50.00\t101.00\t50.50\n", "StockLastMonth:\t11\t110.00\t55.00\t111.00\t55.50\n",
          "StockBought:\t0\t25.00\t25.25\n" },
        { 0, 0, "StockMonth:\t0\t0.00\t0.00\t1.00\t0.50\n", "StockLastMonth:\t11\t0.00\t0.00\t0.00\t0.00\n",
          "StockBought:\t0\t0.00\t0.25\n" },
        { 2, 5, "StockMonth:\t5\t0.00\t0.00\t0.00\t0.00\n", "StockLastMonth:\t4\t0.00\t0.00\t0.00\t0.00\n",
          "StockBought:\t5\t0.00\t0.00\n" },
    };
    std::vector<std::string> dumps;
    for (const Case& c : cases) {
        GameGlobal.GameCalendar.HistoryYear = c.Year;
        GameGlobal.GameCalendar.Month = c.Month;
        dumps.push_back(ComposeStateDump("token-p"));
    }
    for (int32_t k = 0; k < 2; k++) {
        stock.Stock[k].History.DeleteAllPointers();
    }
    stock.KindCount = kinds;
    GameGlobal.Villagers.Humans.ClearPointers();
    GameGlobal.StartSettings.Difficulty = 0;
    GameGlobal.Player.FoodConsumptionGrowth = 0.0f;
    GameGlobal.BirthsThisMonth = 0;

    // Homeless: a boy, a girl of six, a youth, a woman; housed: a girl under six, a woman, two men.
    for (size_t i = 0; i < dumps.size(); i++) {
        EXPECT_NE(std::string::npos, dumps[i].find("Population:\t2\t0\t0.1250\t3\t1\t1\t1\t1\t0\t1\t0\t0\t1\t2\n"))
            << dumps[i];
        EXPECT_NE(std::string::npos, dumps[i].find(cases[i].ThisMonth)) << dumps[i];
        EXPECT_NE(std::string::npos, dumps[i].find(cases[i].MonthBefore)) << dumps[i];
        EXPECT_NE(std::string::npos, dumps[i].find(cases[i].Bought)) << dumps[i];
    }
}

// The chosen decrees in slot order with their active flags, the free influence below zero
// when they cost more than the total, and one line per bonus they give.
TEST_F(StateDumpTest, TheDecreesLineShowsTheSlotsTheInfluenceAndTheirBonuses)
{
    GlobalBonusManager& bonuses = GameGlobal.Player.GlobalBonuses;
    ReleaseGlobalBonusManager(&bonuses);
    for (CContainer<GlobalBonusEntry>* list : { &bonuses.BaseList, &bonuses.PolicyList, &bonuses.TotalList }) {
        copywchar(L"MARKET_INCOME", list->AddNew()->Key);
        copywchar(L"SCHOOL_EFFICIENCY", list->AddNew()->Key);
    }
    bonuses.BaseList[0]->Value = 0.5f;
    PolicyLevel tithe, scribes;
    copywchar(L"POL_Tithe", tithe.Keyname);
    tithe.InfluenceCost = 4.0f;
    copywchar(L"POL_Scribes", scribes.Keyname);
    scribes.InfluenceCost = 3.0f;
    PolicyBonus* bonus = tithe.Bonuses.AddNew();
    copywchar(L"MARKET_INCOME", bonus->Name);
    bonus->Value = 0.1f;
    AdoptPolicyLevel(&GameGlobal.SocialPolicies, &tithe, 1);
    AdoptPolicyLevel(&GameGlobal.SocialPolicies, &scribes, 0);
    RecalculateGlobalBonuses(&bonuses);
    GameGlobal.Player.InfluencePointMax = 6.0f;
    const std::string dump = ComposeStateDump("token-d");
    GameGlobal.Player.InfluencePointMax = 0.0f;
    ClearAdoptedPolicies(&GameGlobal.SocialPolicies);
    tithe.Bonuses.DeleteAllPointers();
    RecalculateGlobalBonuses(&bonuses);
    ReleaseGlobalBonusManager(&bonuses);
    EXPECT_NE(std::string::npos, dump.find("Decrees:\t2\t-1.00\t6.00\tPOL_Tithe\t1\tPOL_Scribes\t0\n")) << dump;
    EXPECT_NE(std::string::npos, dump.find("DecreeBonus:\tMARKET_INCOME\t0.100\t0.600\n")) << dump;
    EXPECT_EQ(std::string::npos, dump.find("DecreeBonus:\tSCHOOL_EFFICIENCY")) << "a bonus the decrees leave at 0";
}

// Each built road leg is a line: its end tiles, its kind and the word of its start tile
// (no terrain here: 0); the count line says whether the road tool is on and dragging.
TEST_F(StateDumpTest, RoadLinesNameTheirEndTilesAndKind)
{
    CMVPlayer& player = GameGlobal.Player;
    AddRoadSegment(&player.Roads, qeInt2(4, -2), qeInt2(9, -2), 1);
    player.Tools[TOOL_ROAD].Active = 1;
    player.RoadKind = 1;
    player.RoadDragState = 1;
    const std::string dump = ComposeStateDump("token-2");
    ReleaseRoadSegments(&player.Roads);
    player.Tools[TOOL_ROAD].Active = 0;
    player.RoadKind = 0;
    player.RoadDragState = 0;
    EXPECT_NE(std::string::npos, dump.find("Roads:\t1\t1\t1\t1\n")) << dump;
    EXPECT_NE(std::string::npos, dump.find("Road:\t4\t-2\t9\t-2\t1\t0\n")) << dump;
}

// The research lines: the active research's index, progress and time, the queue, the done
// researches' keys; the requirements met and the pen animals unlocked, in their order.
TEST_F(StateDumpTest, TheResearchLinesNameTheQueueTheDoneTheMetAndTheAnimals)
{
    ResearchManager& manager = GameGlobal.Research;
    const wChar* keys[] = { L"Hunting", L"Brewing", L"Orchards" };
    for (int i = 0; i < 3; i++) {
        ResearchRecord* r = manager.Researches.AddNew();
        wcscpy(r->Key, keys[i]);
        r->Index = i;
    }
    manager.Researches[0]->Done = 1;
    manager.Researches[2]->Done = 1;
    manager.Active = manager.Researches[1];
    manager.Progress = 12.5f;
    manager.Required = 40.0f;
    manager.Queue[0] = 1;
    manager.Queue[1] = 2;
    SaveRequirement* quarry = GameGlobal.Saved.Requirements.AddNew();
    wcscpy(quarry->Name, L"REQ_QUARRY");
    SaveRequirement* hunting = GameGlobal.Saved.Requirements.AddNew();
    wcscpy(hunting->Name, L"REQ_HUNTING");
    hunting->Enabled = 1;
    wcscpy(GameGlobal.Player.UnlockedCattle.AddNew()->Text, L"Goat");
    const std::string dump = ComposeStateDump("token-3");
    manager.Researches.DeleteAllPointers();
    ResetResearchManager(&manager);
    GameGlobal.Saved.Requirements.DeleteAllPointers();
    GameGlobal.Player.UnlockedCattle.DeleteAllPointers();
    EXPECT_NE(std::string::npos, dump.find("Research:\t1\t12.50\t40.00\t1\t2\t-1\t-1\tHunting\tOrchards\n")) << dump;
    EXPECT_NE(std::string::npos, dump.find("Requirements:\tREQ_HUNTING\n")) << dump;
    EXPECT_NE(std::string::npos, dump.find("PenAnimals:\tGoat\n")) << dump;
}

// The newest building's work is a line of its own: the build progress, its carriers and
// builders, then each material's kind, amount delivered and amount required. The earlier
// building's work is not shown; a building without materials ends the line after the count.
TEST_F(StateDumpTest, TheSiteLineShowsTheNewestBuildingsWork)
{
    CMVOrvaneHuman carrier, builder1, builder2;
    struct Case {
        float Progress;
        std::vector<CMVOrvaneHuman*> Carriers, Builders;
        std::vector<std::array<int32_t, 3>> Items;   // kind, delivered, required
        std::string Expected;
    };
    const Case cases[] = {
        { 0.0f, { &carrier }, {}, { { 1, 4, 10 }, { 0, 0, 20 } }, "Site:\t0.00\t1\t0\t2\t1\t4\t10\t0\t0\t20\n" },
        { 0.5f, {}, { &builder1, &builder2 }, { { 2, 6, 6 } }, "Site:\t0.50\t0\t2\t1\t2\t6\t6\n" },
        { 1.0f, {}, {}, {}, "Site:\t1.00\t0\t0\t0\n" },
    };
    for (const Case& c : cases) {
        CMVOrvaneProductionBuilding* earlier = GameGlobal.Buildings.Add(new CMVOrvaneProductionBuilding);
        earlier->BuildProgress = 0.25f;
        earlier->PreBuildCarriers.Add(&builder1);
        CMVOrvaneProductionBuilding* site = GameGlobal.Buildings.Add(new CMVOrvaneProductionBuilding);
        site->BuildProgress = c.Progress;
        for (CMVOrvaneHuman* v : c.Carriers) {
            site->PreBuildCarriers.Add(v);
        }
        for (CMVOrvaneHuman* v : c.Builders) {
            site->HumanBuilderAttached.Add(v);
        }
        for (const auto& i : c.Items) {
            BuildingItem* item = site->BuildingItems.Add(new BuildingItem);
            item->ResourceKind = i[0];
            item->Delivered = i[1];
            item->Required = i[2];
        }
        const std::string dump = ComposeStateDump("token-4");
        for (uint32_t i = 0; i < GameGlobal.Buildings.ElementNum(); i++) {
            GameGlobal.Buildings[i]->PreBuildCarriers.ClearPointers();
            GameGlobal.Buildings[i]->HumanBuilderAttached.ClearPointers();
        }
        GameGlobal.Buildings.DeleteAllPointers();
        const size_t at = dump.find("Site:\t");
        ASSERT_NE(std::string::npos, at) << dump;
        EXPECT_EQ(c.Expected, dump.substr(at, dump.find('\n', at) + 1 - at)) << dump;
        EXPECT_EQ(std::string::npos, dump.find("Site:\t", at + 1)) << "one site line only: " << dump;
    }
}

// A burned building among the listed ones has a line with its index; the others none.
TEST_F(StateDumpTest, ABurntBuildingHasALineWithItsIndex)
{
    for (uint8_t burnt : { 0, 0, 1 }) {
        GameGlobal.Buildings.Add(new CMVOrvaneProductionBuilding)->Burnt = burnt;
    }
    const std::string dump = ComposeStateDump("token-burnt");
    GameGlobal.Buildings.DeleteAllPointers();
    const size_t at = dump.find("BurntBuilding:\t");
    ASSERT_NE(std::string::npos, at) << dump;
    EXPECT_EQ("BurntBuilding:\t2\n", dump.substr(at, dump.find('\n', at) + 1 - at)) << dump;
    EXPECT_EQ(std::string::npos, dump.find("BurntBuilding:\t", at + 1)) << "one burnt building only: " << dump;
}

// The newest building's work once it stands is a line of its own: workers, worker target,
// the distribution's share, its trade, that trade's headcount, the adults without a trade,
// then the sums of its input and output stocks. A trade outside the counts has none.
TEST_F(StateDumpTest, TheWorkplaceLineShowsTheNewestBuildingsWorkersAndStocks)
{
    CMVOrvaneHuman worker1, worker2;
    struct Case {
        int32_t Profession, Wanted, Assigned;
        std::vector<CMVOrvaneHuman*> Workers;
        std::vector<std::array<float, 2>> Input, Output;   // kind, quantity
        std::string Expected;
    };
    const Case cases[] = {
        { 4, 2, 1, { &worker1, &worker2 }, { { 1, 1.5f }, { 2, 0.5f } }, { { 5, 2.25f } },
          "Workplace:\t2\t2\t1\t4\t3\t7\t2.00\t2.25\n" },
        { 4, 2, 0, {}, {}, {}, "Workplace:\t0\t2\t0\t4\t3\t7\t0.00\t0.00\n" },
        { -1, 0, 0, { &worker1 }, {}, { { 5, 1.0f } }, "Workplace:\t1\t0\t0\t-1\t0\t7\t0.00\t1.00\n" },
    };
    int32_t* counts = GameGlobal.Player.ProfessionCounts;
    const int32_t keptFree = counts[0], keptTrade = counts[4];
    counts[0] = 7;
    counts[4] = 3;
    for (const Case& c : cases) {
        CMVOrvaneProductionBuilding* earlier = GameGlobal.Buildings.Add(new CMVOrvaneProductionBuilding);
        earlier->WantedWorkers = 5;
        AddItemToInventory(&earlier->Inventory, 1, 9.0f);
        CMVOrvaneProductionBuilding* b = GameGlobal.Buildings.Add(new CMVOrvaneProductionBuilding);
        b->WorkerProfession = c.Profession;
        b->WantedWorkers = c.Wanted;
        b->AssignedWorkers = c.Assigned;
        for (CMVOrvaneHuman* v : c.Workers) {
            b->Workers.Add(v);
        }
        for (const auto& i : c.Input) {
            AddItemToInventory(&b->Inventory, (int32_t)i[0], i[1]);
        }
        for (const auto& i : c.Output) {
            AddItemToInventory(&b->ExportInventory, (int32_t)i[0], i[1]);
        }
        const std::string dump = ComposeStateDump("token-5");
        b->Workers.ClearPointers();
        GameGlobal.Buildings.DeleteAllPointers();
        const size_t at = dump.find("Workplace:\t");
        ASSERT_NE(std::string::npos, at) << dump;
        EXPECT_EQ(c.Expected, dump.substr(at, dump.find('\n', at) + 1 - at)) << dump;
        EXPECT_EQ(std::string::npos, dump.find("Workplace:\t", at + 1)) << "one workplace line only: " << dump;
    }
    counts[0] = keptFree;
    counts[4] = keptTrade;
}

// The newest building's production is a line of its own: whether it produces (0 once
// stopped), the upgrades its window offers (the template's, at most four), then the level
// bought of each; a level the building has no record of reads 0, and a building without
// a template offers none.
TEST_F(StateDumpTest, TheProductionLineShowsTheNewestBuildingsStopAndUpgradeLevels)
{
    CProductionBuildingTemplate twoUpgrades, sixUpgrades;
    for (int i = 0; i < 2; i++) {
        twoUpgrades.Upgrades.AddNew()->Levels.AddNew();
    }
    for (int i = 0; i < 6; i++) {
        sixUpgrades.Upgrades.AddNew()->Levels.AddNew();
    }
    struct Case {
        CProductionBuildingTemplate* Template;
        uint8_t Running;
        std::vector<int32_t> Levels;
        std::string Expected;
    };
    const Case cases[] = {
        { &twoUpgrades, 0, { 1, 0 }, "Production:\t0\t2\t1\t0\n" },
        { &twoUpgrades, 1, { 2 }, "Production:\t1\t2\t2\t0\n" },
        { &sixUpgrades, 1, { 0, 1, 0, 1, 1, 1 }, "Production:\t1\t4\t0\t1\t0\t1\n" },
        { nullptr, 1, {}, "Production:\t1\t0\n" },
    };
    for (const Case& c : cases) {
        CMVOrvaneProductionBuilding* earlier = GameGlobal.Buildings.Add(new CMVOrvaneProductionBuilding);
        earlier->ProductionRunning = 0;
        CMVOrvaneProductionBuilding* b = GameGlobal.Buildings.Add(new CMVOrvaneProductionBuilding);
        b->Template = c.Template;
        b->ProductionRunning = c.Running;
        for (int32_t level : c.Levels) {
            b->UpgradeLevels.AddValue(level);
        }
        const std::string dump = ComposeStateDump("token-6");
        for (uint32_t i = 0; i < GameGlobal.Buildings.ElementNum(); i++) {
            GameGlobal.Buildings[i]->Template = nullptr;
        }
        GameGlobal.Buildings.DeleteAllPointers();
        const size_t at = dump.find("Production:\t");
        ASSERT_NE(std::string::npos, at) << dump;
        EXPECT_EQ(c.Expected, dump.substr(at, dump.find('\n', at) + 1 - at)) << dump;
        EXPECT_EQ(std::string::npos, dump.find("Production:\t", at + 1)) << "one production line only: " << dump;
    }
}

// Each shown villager whose pick point (a quarter of its model's radius above its feet)
// falls on the back buffer has a spot line: its index, age, whether it is the selected one,
// the point on the buffer, and the pick's sphere there (the feet's point and half the
// model's radius along the camera's right vector), and whether a building or a field takes
// a click on the spot first. Villagers without a model, hidden ones, ones off the buffer and
// ones being removed have none.
TEST_F(StateDumpTest, VillagerSpotsShowWhereAClickPicksEachShownVillager)
{
    qeMatrix keptCamera = QEngine->Camera.ViewProjection;
    const qeFloat3 keptRight = QEngine->Camera.Right;
    QEngine->Camera.Right = qeFloat3(0.6f, 0.8f, 0.0f);
    const int keptWidth = QEngine->BackBufferWidth, keptHeight = QEngine->BackBufferHeight;
    MakeIdentityMatrix(QEngine->Camera.ViewProjection);   // clip space is world space
    QEngine->BackBufferWidth = 200;
    QEngine->BackBufferHeight = 100;
    QE_Assembly shown, small, hidden;
    shown.Shown = 1;
    shown.FrustumRadius = 2.0f;
    small.Shown = 1;
    small.FrustumRadius = 1.0f;
    hidden.Shown = 0;
    hidden.FrustumRadius = 2.0f;
    struct Case {
        qeFloat3 Position;
        QE_Assembly* Model;
        int32_t Age;
        uint8_t Removed;
    };
    const Case cases[] = {
        // the point (0.5, 0): the buffer's (150, 50); the feet (150, 75), the side (210, 35)
        { qeFloat3(0.5f, -0.5f, 0.0f), &shown, 30, 0 },
        // (-0.5, 0.25): (50, 37.5); the feet (50, 50), the side (80, 30)
        { qeFloat3(-0.5f, 0.0f, 0.0f), &small, 200, 0 },
        { qeFloat3(-2.0f, 0.0f, 0.0f), &shown, 200, 0 },   // left of the buffer
        { qeFloat3(0.0f, 0.0f, 0.0f), &hidden, 200, 0 },
        { qeFloat3(0.0f, 0.0f, 0.0f), nullptr, 200, 0 },
        { qeFloat3(0.0f, 0.0f, 0.0f), &shown, 200, 1 },
    };
    std::vector<CMVOrvaneHuman*> villagers;
    for (const Case& c : cases) {
        CMVOrvaneHuman* v = new CMVOrvaneHuman;
        v->Position = c.Position;
        v->Assembly = c.Model;
        v->Age = c.Age;
        v->RemovalFlag = c.Removed;
        villagers.push_back(v);
        GameGlobal.Villagers.Humans.Add(v);
    }
    // A farm field halfway between the eye and the first spot takes a click there before the
    // villager; the ray to the second spot passes beside it.
    const qeFloat3 keptEye = QEngine->Camera.Position;
    QEngine->Camera.Position = qeFloat3(0.5f, 0.0f, -10.0f);
    QE_Assembly fieldModel;
    fieldModel.Shown = 1;
    MatrixTranslationFromVector(fieldModel.WorldMatrix, qeFloat3(0.5f, 0.0f, -5.0f));
    CMVOrvaneFarm* field = GameGlobal.FarmFields.AddNew();
    field->Assembly = &fieldModel;
    field->Position = qeFloat3(0.5f, 0.0f, -5.0f);
    field->Radius = 0.5f;
    field->Bounds = AABB(qeFloat3(0.0f, 0.0f, 0.0f), qeFloat3(0.3f, 0.3f, 0.3f));
    CMVOrvaneHuman* keptSelection = SelectedResident;
    SelectedResident = villagers[1];
    const std::string dump = ComposeStateDump("token-7");
    SelectedResident = keptSelection;
    field->Assembly = nullptr;
    GameGlobal.FarmFields.DeleteAllPointers();
    QEngine->Camera.Position = keptEye;
    GameGlobal.Villagers.Humans.ClearPointers();
    for (CMVOrvaneHuman* v : villagers) {
        v->Assembly = nullptr;
        delete v;
    }
    QEngine->Camera.ViewProjection = keptCamera;
    QEngine->Camera.Right = keptRight;
    QEngine->BackBufferWidth = keptWidth;
    QEngine->BackBufferHeight = keptHeight;
    std::string spots;
    for (const std::string& line : Lines(dump)) {
        if (line.rfind("VillagerSpot:", 0) == 0) {
            spots += line + "\n";
        }
    }
    EXPECT_EQ("VillagerSpot:\t0\t30\t0\t150.0\t50.0\t150.0\t75.0\t72.1\t1\n"
              "VillagerSpot:\t1\t200\t1\t50.0\t37.5\t50.0\t50.0\t36.1\t0\n",
              spots)
        << dump;
}
