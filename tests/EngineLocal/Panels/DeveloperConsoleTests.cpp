// The developer console (panel 56 of the data tree) and its tool windows, by their rules:
// the tab row's wrap, the switches the check boxes write, the population cheat's ages and
// genders, the statistics lines from made-up figures, the picker's hue ramp and square,
// the slider's text, the level mappings and the RGB lock, the depth-of-field order, the
// cloud clamps, the sound tab from made-up slots, the script variable lines, and the state
// the console gives back when it closes.
#include "ConsoleCheats.h"
#include "ConsoleStatistics.h"
#include "DeveloperConsole.h"
#include "DeveloperSwitches.h"
#include "DeveloperTools.h"
#include "AmbientEdits.h"
#include "SoundTestTab.h"
#include "CampaignPanels.h"
#include "PromptPanel.h"
#include "JobBoardPanel.h"
#include "OptionsMenu.h"
#include "OptionRows.h"
#include "SaveGameLists.h"
#include "QE_Actor.h"
#include "QE_Ambient.h"
#include "QE_BaseTable.h"
#include "QE_EngineGlobal.h"
#include "QE_GUI_Init.h"
#include "QE_GUI_Panel.h"
#include "QE_Input.h"
#include "QE_ScriptSystem.h"
#include "QE_Sound.h"
#include "QE_PostEffect.h"
#include "QE_VertexList.h"
#include "QE_TextureList.h"
#include "QE_String.h"
#include "QE_DynamicLightList.h"
#include "QE_CameraController.h"
#include "Morvane_Cutscene.h"
#include "Morvane_OrvaneFarm.h"
#include "QDL2_GameGlobal.h"
#include "Morvane_LevelObjects.h"
#include "Morvane_World.h"
#include "Morvane_OrvaneHuman.h"
#include "Morvane_Trees.h"
#include "Morvane_NavMeshGraph.h"
#include "Morvane_Census.h"
#include "QE_Mutex.h"
#include "DamagedBaseRow.h"
#include "FileTestEnvironment.h"
#include "GuiFixtures.h"
#include "LogCapture.h"
#include "TestDevice.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <thread>
#include <string>
#include <vector>

namespace {

const bool DeviceRegistered = (AddTestDeviceEnvironment(L"Developer console test", true), true);

class ConsoleRelease : public ::testing::Environment {
public:
    void TearDown() override
    {
        ReleaseGui();
        ReleaseBase();
    }
};
const auto* const Release = AddFileTestEnvironment(new ConsoleRelease);

class DeveloperConsoleTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(LoadFrontEndPanels());
        Input.Cursor = MouseCursor{};
        Console = GetPanelById(PANEL_CONSOLE_ID);
        ASSERT_NE(nullptr, Console);
    }
    void TearDown() override
    {
        memset(Input.keyStates, 0, sizeof(Input.keyStates));
        ReleaseGuiStyles();
        PanelDrawOrder.DeleteAllPointers();
    }
    CGuiPanel* Console = nullptr;
};

TEST(ConsoleTabRow, StepsWrapAtBothEnds)
{
    struct Case {
        int32_t Tab, Step, Expected;
    } cases[] = {
        { CONSOLE_TAB_GENERAL, -1, CONSOLE_TAB_RESOURCES }, { CONSOLE_TAB_RESOURCES, 1, CONSOLE_TAB_GENERAL },
        { CONSOLE_TAB_GENERAL, 1, CONSOLE_TAB_GRAPHICS },   { CONSOLE_TAB_PLAYER, 1, CONSOLE_TAB_SOUND },
        { CONSOLE_TAB_SOUND, -1, CONSOLE_TAB_PLAYER },      { CONSOLE_TAB_SCRIPTS, 1, CONSOLE_TAB_FOLIAGE },
        { CONSOLE_TAB_MAP, 1, CONSOLE_TAB_RESOURCES },      { 99, 1, CONSOLE_TAB_GRAPHICS },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.Expected, StepConsoleTab(c.Tab, c.Step)) << c.Tab << " step " << c.Step;
    }
    EXPECT_EQ(10, ConsoleTabPlace(CONSOLE_TAB_RESOURCES));
    EXPECT_EQ(-1, ConsoleTabPlace(8));
}

TEST(ConsoleClipPlanes, NeitherPlanePassesTheOther)
{
    EXPECT_FLOAT_EQ(0.01f, StepNearPlane(0.05f, 100.0f, false, false));   // floor 0.01
    EXPECT_FLOAT_EQ(0.06f, StepNearPlane(0.05f, 100.0f, true, true));
    EXPECT_FLOAT_EQ(20.0f, StepFarPlane(1.0f, 60.0f, false, false));      // floor 20
    EXPECT_FLOAT_EQ(170.0f, StepFarPlane(1.0f, 160.0f, true, true));
    // The near plane stops below the far one, the far plane above the near one.
    EXPECT_LT(StepNearPlane(29.95f, 30.0f, true, false), 30.0f);
    EXPECT_GT(StepFarPlane(25.0f, 30.0f, false, false), 25.0f);
}

TEST(ConsoleCheats, NewVillagersOfEachBandTakeTheirAgesAndAlternateGenders)
{
    struct Case {
        int32_t Band, Index, Random, Age, Gender;
    } cases[] = {
        { 0, 0, 0, 192, 0 },  { 0, 0, 48, 240, 0 }, { 0, 0, 49, 192, 0 }, { 0, 1, 0, 180, 1 }, { 0, 1, 36, 216, 1 },
        { 1, 0, 0, 74, 0 },   { 1, 3, 68, 142, 1 }, { 2, 0, 0, 2, 0 },     { 2, 5, 68, 70, 1 }, { 2, 2, 69, 2, 0 },
    };
    for (const Case& c : cases) {
        int32_t gender = -1;
        EXPECT_EQ(c.Age, PopulationCheatAge(c.Band, c.Index, c.Random, &gender)) << c.Band << "/" << c.Index;
        EXPECT_EQ(c.Gender, gender) << c.Band << "/" << c.Index;
        EXPECT_TRUE(IsInAgeBand(c.Band, c.Age));
    }
    EXPECT_FALSE(IsInAgeBand(0, 143));
    EXPECT_TRUE(IsInAgeBand(1, 72));
    EXPECT_FALSE(IsInAgeBand(2, 72));
}

TEST(ConsoleLines, TheGeneralLinesPrintTheirFiguresInOrder)
{
    GeneralFigures g;
    g.Fps = 59.5f;
    g.GameDelta = 0.016f;
    g.SecondDelta = 0.01f;
    g.GameStatus = 1;
    g.FrameTime = 0.02f;
    g.DrawTime = 0.005f;
    g.PresentTime = 0.001f;
    g.Frame = 77;
    g.AllDraws = 1500;
    g.GuiDraws = 200;
    g.MeshCounterA = 1234567;
    g.Trees = 12;
    g.NavNodes = 10;
    g.NavLinks = 20;
    g.OnPath = 9;
    g.OnPathYouths = 2;
    g.OnPathChildren = 3;
    g.GameMode = 2;
    g.CampaignStatus = 4;
    CursorFigures c;
    ConsoleLines  lines;
    FormatGeneralLines(g, c, &lines);
    EXPECT_EQ(L"FPS:59.50 (dT:0.016000 dTa:0.010) GameStatus:1 Gameplay/Draw/Present:(0.70 / 0.25 / 0.05)[of dt]  "
              L"(14.00 / 5.00 / 1.00)[ms] Frame:77",
              std::wstring(lines.Text[0]));
    EXPECT_EQ(0, std::wstring(lines.Text[2]).find(L"AllDraw: 1500 (NoGui: 1300) (1,234,567) "));
    EXPECT_EQ(L"TerrainChunkVisible: None", std::wstring(lines.Text[4]));
    EXPECT_EQ(0, std::wstring(lines.Text[10]).find(L"NavMeshNode:10 NavMeshLink:20 HumanOnPath:9 (A:4 Y:2, C:3)"));
    EXPECT_EQ(L"GameMode:2 CampaignStatus:4", std::wstring(lines.Text[13]));
    g.VisibleChunks = 1;
    wcscpy(g.ChunkList, L"(1, 2, P:3 T:4 L:50)");
    FormatGeneralLines(g, c, &lines);
    EXPECT_EQ(L"TerrainChunkVisible: 1 (1, 2, P:3 T:4 L:50)", std::wstring(lines.Text[4]));
}

TEST(ConsoleLines, TheCursorLinesTellOutsideNoChunkAndTheCellOfTheChunk)
{
    CursorFigures c;
    c.Cursor[0] = 10;
    c.Cursor[1] = 20;
    c.Distance = 5;
    ConsoleLines outside;
    FormatCursorLines(c, &outside);
    const std::wstring shortLine = outside.Text[7];
    EXPECT_EQ(shortLine.size() - 12, shortLine.rfind(L"Distance:5.0"));
    EXPECT_EQ(L"", std::wstring(outside.Text[8]));
    c.Column = 1;
    c.Row = 2;
    ConsoleLines noChunk;
    FormatCursorLines(c, &noChunk);
    const std::wstring noChunkLine = noChunk.Text[7];
    EXPECT_EQ(noChunkLine.size() - 13, noChunkLine.rfind(L"Distance:5.0 "));
    c.HasChunk = true;
    c.ChunkOrigin[0] = 100;
    c.ChunkOrigin[1] = 200;
    struct Case {
        float X, Z;
        const wchar_t* Cell;
    } cases[] = { { 105.5f, 210.0f, L"Data:6, 11 BelowWater: 1 Hill: 1 Building: 0" },
                  { 99.5f, 200.0f, L"Data:1, 1 BelowWater: 1 Hill: 1 Building: 0" },   // offset -0.5: cell 0
                  { 98.5f, 200.0f, L"Data:0, 1 BelowWater: 1 Hill: 1 Building: 0" },   // offset -1.5, cell -1: the grid's first word
                  { 97.0f, 200.0f, L"" },                                                // cell -3: outside the grid
                  { 228.5f, 200.0f, L"Data:129, 1 BelowWater: 1 Hill: 1 Building: 0" },
                  { 229.5f, 200.0f, L"" } };
    c.CellFlags = 0x81;
    for (const Case& k : cases) {
        c.Terrain[0] = k.X;
        c.Terrain[2] = k.Z;
        ConsoleLines lines;
        FormatCursorLines(c, &lines);
        EXPECT_EQ(std::wstring(k.Cell), std::wstring(lines.Text[8])) << k.X;
    }
    EXPECT_FALSE(IsCellInChunkGrid(-2, 0));
    EXPECT_TRUE(IsCellInChunkGrid(-1, 128));
    EXPECT_FALSE(IsCellInChunkGrid(0, 129));
}

TEST(ConsoleLines, TheFrameRateIsAveragedOverASecond)
{
    FrameRateAverager a;
    for (int i = 0; i < 9; i++) {
        a.AddFrame(0.1f);
        EXPECT_EQ(0.0f, a.FramesPerSecond) << i;
    }
    a.AddFrame(0.11f);
    EXPECT_NEAR(1.0f / 0.101f, a.FramesPerSecond, 0.01f);
    EXPECT_EQ(0, a.FrameCount);
}

// The graphics tab's figures come from the engine as it stands: the vertex-list pools, the
// dynamic lights in use, the cutscenes' fade, the camera controller's playing byte.
TEST(ConsoleLines, GraphicsFiguresAreReadFromTheEngine)
{
    if (!QEngine) {
        QEngine = new QE_EngineGlobalClass();
    }
    GraphicsFigures before;
    GatherGraphicsFigures(&before);
    AddVertexListXYZ();
    AddVertexListPARTICLE();
    AddVertexListPARTICLE();
    CDynamicLightList* lights = GetDynamicLightList();
    lights->Init();
    const int32_t litBefore = lights->CountLightsInUse();
    const int32_t light = lights->AddLight(DynamicLight());
    ASSERT_GE(light, 0);
    CutsceneScreenFade& fade = GetCutsceneScreenFade();
    const CutsceneScreenFade savedFade = fade;
    fade.fadeOff = 0;
    fade.fadeTime = 1.5f;
    fade.fadeTimeMax = 3.0f;
    fade.fadeColorWithAlpha = qeFloat4(0.1f, 0.2f, 0.3f, 0.4f);
    const uint8_t savedPlaying = CameraController.CutscenePlaying;
    CameraController.CutscenePlaying = 1;

    GraphicsFigures g;
    GatherGraphicsFigures(&g);
    EXPECT_EQ(before.VertexLists[0] + 1, g.VertexLists[0]);
    EXPECT_EQ(before.VertexLists[1], g.VertexLists[1]);
    EXPECT_EQ(before.VertexLists[5] + 2, g.VertexLists[5]);
    EXPECT_EQ(litBefore + 1, g.Lights);
    EXPECT_FLOAT_EQ(1.5f, g.FadeTime);
    EXPECT_FLOAT_EQ(3.0f, g.FadeTimeMax);
    EXPECT_EQ(0, g.FadeOff);
    EXPECT_FLOAT_EQ(0.4f, g.FadeWithAlpha[3]);
    EXPECT_EQ(1, g.CameraState);
    ConsoleLines lines;
    FormatGraphicsLines(g, nullptr, L"", &lines);
    EXPECT_NE(std::wstring::npos, std::wstring(lines.Text[0]).find(L"PARTICLE: " + std::to_wstring(g.VertexLists[5])));

    lights->RemoveLight(light);
    fade = savedFade;
    CameraController.CutscenePlaying = savedPlaying;
}

// The villager tab's villager is kept by id: one that dies (removal flag), is released
// (gone from the list) or whose town ends (the list emptied for a new game) is no longer
// inspected, and a new villager with the same place in memory is not taken for it.
TEST(ConsoleLines, TheInspectedVillagerGoesWithTheVillager)
{
    CContainer<CMVOrvaneHuman>& humans = GameGlobal.Villagers.Humans;
    ASSERT_EQ(0u, humans.ElementNum());
    for (int ending = 0; ending < 3; ending++) {
        CMVOrvaneHuman* v = humans.AddNew();
        v->ActorId = 4100 + ending;
        SetInspectedVillager(v);
        ASSERT_EQ(v, GetInspectedVillager()) << ending;
        if (ending == 0) {
            v->RemovalFlag = 1;                // died: still listed until the list is swept
        } else if (ending == 1) {
            humans.FindAndDeletePointer(v);    // released
            CMVOrvaneHuman* other = humans.AddNew();
            other->ActorId = 5100;             // a newcomer, perhaps where the old one was
        } else {
            humans.DeleteAllPointers();        // a new game's empty town
        }
        EXPECT_EQ(nullptr, GetInspectedVillager()) << ending;
        humans.DeleteAllPointers();
    }
    SetInspectedVillager(nullptr);
}

// The General tab counts the town's crops over its fields and reads the campaign's state.
TEST(ConsoleLines, GeneralFiguresCountTheCropsAndReadTheCampaign)
{
    if (!QEngine) {
        QEngine = new QE_EngineGlobalClass();
    }
    CMVOrvaneFarm* farm = GameGlobal.FarmFields.AddNew();
    farm->Crops.AddNew();
    farm->Crops.AddNew();
    const int32_t savedCampaign = GameGlobal.Quests.CampaignStarted;
    GameGlobal.Quests.CampaignStarted = 1;
    GeneralFigures g;
    GatherGeneralFigures(&g);
    EXPECT_EQ(1, g.Farms);
    EXPECT_EQ(2, g.Crops);
    EXPECT_EQ(1, g.CampaignStatus);
    ConsoleLines lines;
    FormatGeneralLines(g, CursorFigures(), &lines);
    EXPECT_NE(std::wstring::npos, std::wstring(lines.Text[12]).find(L"No:0(1) CropNo:2 ")) << lines.Text[12];
    EXPECT_NE(std::wstring::npos, std::wstring(lines.Text[13]).find(L"CampaignStatus:1")) << lines.Text[13];
    GameGlobal.FarmFields.FindAndDeletePointer(farm);
    GameGlobal.Quests.CampaignStarted = savedCampaign;
}

TEST(ConsoleLines, GraphicsWeatherAndTriggerLines)
{
    qeAmbient ambient;
    ambient.DofEnabled = 1;
    ambient.DofDistances[0] = 1;
    ambient.DofDistances[1] = 2;
    ambient.DofDistances[2] = 3;
    ambient.DofDistances[3] = 4;
    GraphicsFigures g;
    g.NearPlane = 0.5f;
    g.FarPlane = 2640.0f;
    g.Lights = 3;
    ConsoleLines lines;
    FormatGraphicsLines(g, &ambient, L"Sunny.amb", &lines);
    EXPECT_EQ(L"Ambient Sunny.amb", std::wstring(lines.Text[1]));
    EXPECT_EQ(L"NearPlane:0.50 FarPlane:2640.00 LightNo:3 ", std::wstring(lines.Text[3]));
    EXPECT_EQ(0, std::wstring(lines.Text[5]).find(L"UseDoF:1  NearStrength:0.0000 FarStrength:0.0000 FarStart:3.0000 "
                                                  L"NearStart:1.0000 NearEnd:2.0000 FarEnd:4.0000"));
    ConsoleLines none;
    FormatGraphicsLines(g, nullptr, L"", &none);
    EXPECT_EQ(L"", std::wstring(none.Text[1]));
    EXPECT_TRUE(none.Set[6]);
    ConsoleLines weather;
    FormatWeatherLines(10, &weather);
    EXPECT_EQ(L"CurrentWeather: SpringSunny", std::wstring(weather.Text[0]));
    FormatWeatherLines(12, &weather);
    EXPECT_EQ(L"CurrentWeather: Unknown(12)", std::wstring(weather.Text[0]));
    CMVTrigger trigger;
    trigger.SetKeyName(L"TRG_Gate");
    trigger.Enabled = 1;
    ConsoleLines triggerLines;
    FormatTriggerLines(&trigger, &triggerLines);
    EXPECT_EQ(0, std::wstring(triggerLines.Text[0]).find(L"KeyName:TRG_Gate, Enabled:1, PulseTime:100.0 (0.0)"));
    FormatTriggerLines(nullptr, &triggerLines);
    EXPECT_EQ(L"_", std::wstring(triggerLines.Text[0]));
}

TEST(ConsoleLines, AVillagerlessHumanTabKeepsTheFirstSevenLines)
{
    ConsoleLines lines;
    FormatVillagerLines(nullptr, VillagerRuleFigures(), &lines);
    for (int n = 0; n < 7; n++) {
        EXPECT_FALSE(lines.Set[n]) << n;
    }
    EXPECT_EQ(L"LCTRL + N = LogAllNavPoints", std::wstring(lines.Text[8]));
    EXPECT_EQ(L"_", std::wstring(lines.Text[13]));
}

TEST(ColourPicker, TheHueRampRunsThroughItsSixSegments)
{
    struct Case {
        int32_t P;
        float R, G, B;
    } cases[] = { { 0, 255, 0, 0 },    { 255, 255, 255, 0 }, { 256, 254, 255, 0 }, { 510, 0, 255, 0 },
                  { 600, 0, 255, 90 }, { 900, 0, 120, 255 }, { 1100, 80, 0, 255 }, { 1529, 255, 0, 1 } };
    for (const Case& c : cases) {
        qeFloat3 hue(-1, -1, -1);
        HueRampColour(c.P, &hue);
        EXPECT_EQ(c.R, hue.x) << c.P;
        EXPECT_EQ(c.G, hue.y) << c.P;
        EXPECT_EQ(c.B, hue.z) << c.P;
    }
    qeFloat3 kept(1, 2, 3);
    HueRampColour(1530, &kept);
    EXPECT_EQ(2.0f, kept.y);
}

TEST(ColourPicker, TheSquareRunsFromWhiteToTheHueAndDownToBlack)
{
    const qeFloat3 hue(0, 255, 90);
    const qeFloat3 topLeft = SquareColour(hue, 0, 0);
    EXPECT_EQ(255.0f, topLeft.x);
    EXPECT_EQ(255.0f, topLeft.z);
    const qeFloat3 topRight = SquareColour(hue, 255, 0);
    EXPECT_NEAR(0.0f, topRight.x, 1e-3f);
    EXPECT_NEAR(255.0f, topRight.y, 1e-3f);
    EXPECT_NEAR(90.0f, topRight.z, 1e-3f);
    const qeFloat3 bottom = SquareColour(hue, 100, 255);
    EXPECT_EQ(0.0f, bottom.y);
    struct Case {
        const wchar_t* Typed;
        const wchar_t* Shown;
        float          Value;
    } cases[] = { { L"300", L"255", 255 }, { L"-4", L"0", 0 }, { L"12.5", L"12.5", 12.5f }, { L"abc", L"abc", 0 } };
    for (const Case& c : cases) {
        wchar_t text[32];
        wcscpy(text, c.Typed);
        EXPECT_EQ(c.Value, ClampChannelText(text));
        EXPECT_EQ(std::wstring(c.Shown), std::wstring(text));
    }
}

TEST(ColourCorrection, SliderPositionsMapToTheirValues)
{
    struct Case {
        int32_t Kind, Position;
        float   Value;
    } cases[] = { { CCV_BRIGHTNESS_CONTRAST, 0, -1.0f }, { CCV_BRIGHTNESS_CONTRAST, 50, 0.0f },
                  { CCV_BRIGHTNESS_CONTRAST, 100, 1.0f }, { CCV_LEVEL_LIMIT, 37, 0.37f },
                  { CCV_GAMMA, 25, 1.0f },               { CCV_GAMMA, 100, 4.0f } };
    for (const Case& c : cases) {
        EXPECT_NEAR(c.Value, ColorCorrectionValueOf(c.Kind, c.Position), 1e-5f) << c.Kind << "/" << c.Position;
        EXPECT_EQ(c.Position, ColorCorrectionPositionOf(c.Kind, c.Value + 1e-4f)) << c.Kind << "/" << c.Position;
    }
    EXPECT_EQ(56, ColorCorrectionPositionOf(CCV_BRIGHTNESS_CONTRAST, 0.123f));
    EXPECT_EQ(25, ColorCorrectionPositionOf(CCV_BRIGHTNESS_CONTRAST, -0.5f));
}

TEST(EnvironmentRules, DepthOfFieldDistancesFollowEachOther)
{
    float d[4] = { 500, 400, 450, 300 };
    const int32_t changed = ApplyDepthOfFieldOrder(d);
    EXPECT_EQ(500.0f, d[0]);
    EXPECT_EQ(600.0f, d[1]);
    EXPECT_EQ(700.0f, d[2]);
    EXPECT_EQ(800.0f, d[3]);
    EXPECT_EQ(0xF, changed);
    float ordered[4] = { 10, 20, 30, 40 };
    EXPECT_EQ(0, ApplyDepthOfFieldOrder(ordered));
}

TEST(EnvironmentRules, CloudRangesAreClamped)
{
    struct Case {
        float In[2], Depth[2], Scale[2];
    } cases[] = { { { 0.5f, 3 }, { 1, 3 }, { 0.5f, 3 } },
                  { { 5, 3 }, { 5, 5 }, { 5, 5 } },
                  { { 0, 2 }, { 1, 2 }, { 0.00001f, 2 } } };
    for (const Case& c : cases) {
        float depth[2] = { c.In[0], c.In[1] }, scale[2] = { c.In[0], c.In[1] };
        ClampCloudDepth(depth);
        ClampCloudScale(scale);
        EXPECT_FLOAT_EQ(c.Depth[0], depth[0]);
        EXPECT_FLOAT_EQ(c.Depth[1], depth[1]);
        EXPECT_FLOAT_EQ(c.Scale[0], scale[0]);
        EXPECT_FLOAT_EQ(c.Scale[1], scale[1]);
    }
}

// The fog rule both ambient panels apply: an end not past the start goes 100 past it.
TEST(EnvironmentRules, TheFogEndIsKeptPastTheStart)
{
    struct Case {
        float Start, End, NewEnd;
        bool  Moved;
    } cases[] = { { 100, 500, 500, false }, { 300, 300, 400, true }, { 900, 200, 1000, true }, { -50, -40, -40, false } };
    for (const Case& c : cases) {
        qeAmbient a;
        a.FogStartDistance = c.Start;
        a.FogEndDistance = c.End;
        EXPECT_EQ(c.Moved, KeepFogRangeOrdered(&a)) << c.Start << " to " << c.End;
        EXPECT_FLOAT_EQ(c.Start, a.FogStartDistance);
        EXPECT_FLOAT_EQ(c.NewEnd, a.FogEndDistance) << c.Start << " to " << c.End;
    }
}

TEST(EnvironmentRules, ACubemapOutsideTheGameFolderIsRefusedAndTheOldSlotKept)
{
    LogCapture log;
    int32_t    slot = 7;
    EXPECT_FALSE(ReplaceCubemap(&slot, L"C:\\Elsewhere\\Sky.dds"));
    EXPECT_FALSE(ReplaceCubemap(&slot, L"\\\\server\\Sky.dds"));
    EXPECT_EQ(7, slot);
    EXPECT_TRUE(log.Contains("lies outside the game's folder"));
}

// The data tree's sky cube maps, the environment panel's choices, load as cube textures of
// six 16 x 16 faces.
TEST(EnvironmentRules, TheDataTreesSkyCubemapsLoadAsCubeTextures)
{
    ASSERT_TRUE(HasTestDevice());
    for (const wChar* path : { L"Data\\Textures\\Cubemaps\\SkyDay.dds", L"Data\\Textures\\Cubemaps\\SkyDusk.dds",
                               L"Data\\Textures\\Cubemaps\\SkyOvercast.dds" }) {
        const std::string name(path, path + wcslen(path));
        int32_t slot = -1;
        ASSERT_TRUE(ReplaceCubemap(&slot, path)) << name;
        ID3D11ShaderResourceView** view = GetTextureView(slot);
        ASSERT_TRUE(view && *view) << name;
        D3D11_SHADER_RESOURCE_VIEW_DESC desc;
        (*view)->GetDesc(&desc);
        EXPECT_EQ(D3D11_SRV_DIMENSION_TEXTURECUBE, desc.ViewDimension) << name;
        ID3D11Resource* resource = nullptr;
        (*view)->GetResource(&resource);
        D3D11_TEXTURE2D_DESC texture;
        static_cast<ID3D11Texture2D*>(resource)->GetDesc(&texture);
        resource->Release();
        EXPECT_EQ(6u, texture.ArraySize) << name;
        EXPECT_EQ(16u, texture.Width) << name;
        ReleaseTexture(slot);
    }
}

// A cube map that loads takes the slot; one that is not there, or is no texture, or lies
// up out of the folder leaves the old one in its slot.
TEST(EnvironmentRules, ACubemapThatFailsToLoadKeepsTheOldOne)
{
    ASSERT_TRUE(HasTestDevice());
    ASSERT_TRUE(WriteFileBytes(L"CubeTestGood.dds", SolidDds(4, 0xFF8040C0)));
    ASSERT_TRUE(WriteFileBytes(L"CubeTestDamaged.dds", std::string("DDS |no texture at all")));
    int32_t slot = -1;
    ASSERT_TRUE(ReplaceCubemap(&slot, L"CubeTestGood.dds"));
    ASSERT_GE(slot, 0);
    EXPECT_FALSE(IsFallbackTexture(slot));
    const int32_t good = slot;
    const struct {
        const wChar* Path;
        const char*  Line;
    } cases[] = {
        { L"CubeTestMissing.dds", "could not be loaded; the old one stays" },
        { L"CubeTestDamaged.dds", "could not be loaded; the old one stays" },
        { L"..\\CubeTestGood.dds", "lies outside the game's folder" },
    };
    for (const auto& c : cases) {
        LogCapture log;
        EXPECT_FALSE(ReplaceCubemap(&slot, c.Path)) << c.Line;
        EXPECT_EQ(good, slot) << c.Line;
        EXPECT_TRUE(log.Contains(c.Line)) << log.Text();
        EXPECT_FALSE(IsFallbackTexture(slot)) << c.Line;
        EXPECT_EQ(good, FindTextureByPath(L"CubeTestGood.dds")) << c.Line << ": the old cube map was let go";
    }
    DeleteFileW(L"CubeTestGood.dds");
    DeleteFileW(L"CubeTestDamaged.dds");
}

// A smaller count typed for a band ages that many of the band's villagers, in list order, to
// 1200 months (past every lifetime), passing over those already queued for removal and those
// of other bands; a count the band does not reach changes only those there are.
TEST(ConsoleCheats, ASmallerCountAgesThatManyVillagersOfTheBandPastTheirLifetime)
{
    CContainer<CMVOrvaneHuman>& humans = GameGlobal.Villagers.Humans;
    ASSERT_EQ(0u, humans.ElementNum());
    const int32_t start[6] = { 30, 170, 100, 200, 150, 90 };   // the 170 is queued for removal
    const struct {
        int32_t Band, Typed;
        int32_t Ages[6];
    } cases[] = {
        { 0, 1, { 30, 170, 100, 1200, 150, 90 } },     // adults 2 -> 1: the first listed adult
        { 0, 0, { 30, 170, 100, 1200, 1200, 90 } },
        { 1, 1, { 30, 170, 1200, 200, 150, 90 } },     // youths 2 -> 1
        { 2, -3, { 1200, 170, 100, 200, 150, 90 } },   // one child, more asked away than there are
    };
    for (const auto& c : cases) {
        for (const int32_t age : start) {
            humans.AddNew()->Age = age;
        }
        humans[1]->RemovalFlag = 1;
        CountCityPopulation(&GameGlobal.Player, humans, -1, -1);
        SetPopulationCheat(c.Band, c.Typed);
        for (int i = 0; i < 6; i++) {
            EXPECT_EQ(c.Ages[i], humans[(uint32_t)i]->Age) << "band " << c.Band << " typed " << c.Typed << ", villager " << i;
        }
        humans.DeleteAllPointers();
    }
    CountCityPopulation(&GameGlobal.Player, humans, -1, -1);
}

// The navigation dump reads the point list only while no other thread may change it. The
// path thread's pass adds points under the graph lock alone (its searches hold the structure
// lock, area edits and the release both): while either lock is held elsewhere the dump lists
// no point before the holder lets go (it may wait for it or give up); free, it lists each one.
TEST(ConsoleNavigationDump, ListsNoPointWhileAnotherThreadHoldsALockOfTheGraph)
{
    NavMeshGraph graph;
    qeNavPoint*  point = graph.Points.AddNew();
    point->X = 31;
    point->Z = 47;
    const struct {
        EngineMutex* Lock;
        const char*  Name;
    } locks[] = { { &graph.GraphLock, "graph lock" }, { &graph.StructureLock, "structure lock" } };
    for (const auto& l : locks) {
        std::atomic<bool> held{ false }, released{ false };
        std::thread       holder([&] {
            LockEngineMutex(*l.Lock);
            held = true;
            Sleep(800);
            released = true;
            UnlockEngineMutex(*l.Lock);
        });
        while (!held) {
            Sleep(1);
        }
        LogCapture log;
        LogNavigationGraph(&graph);
        const bool listedWhileHeld = log.Contains("31, 47") && !released;
        holder.join();
        EXPECT_FALSE(listedWhileHeld) << "the dump read the points while another thread held the " << l.Name;
    }
    LogCapture log;
    LogNavigationGraph(&graph);
    EXPECT_TRUE(log.Contains("NavPoints:")) << log.Text();
    EXPECT_TRUE(log.Contains("31, 47")) << log.Text();
}

// A holder that keeps a lock of the graph for longer than a moment does not cost the dump:
// it waits for the holder, then lists the points, the links and the cached paths.
TEST(ConsoleNavigationDump, WaitsForABusyLockAndThenListsEverything)
{
    NavMeshGraph graph;
    qeNavPoint*  point = graph.Points.AddNew();
    point->X = 12;
    point->Z = 34;
    graph.Edges.Add(new NavEdge{ 0, 0, 2.5f });
    PathCacheEntry* cached = graph.PathCache.AddNew();
    ASSERT_TRUE(SUCCEEDED(cached->Path.SetSize(2)));
    cached->Path[0] = 7;
    cached->Path[1] = 9;
    EngineMutex* const locks[] = { &graph.GraphLock, &graph.StructureLock, &graph.PathCacheLock };
    for (EngineMutex* lock : locks) {
        std::atomic<bool> held{ false }, released{ false };
        std::thread       holder([&] {
            LockEngineMutex(*lock);
            held = true;
            Sleep(1200);
            released = true;
            UnlockEngineMutex(*lock);
        });
        while (!held) {
            Sleep(1);
        }
        LogCapture log;
        LogNavigationGraph(&graph);
        const bool waited = released;
        holder.join();
        EXPECT_TRUE(waited) << "the dump returned while the lock was still held: " << log.Text();
        EXPECT_TRUE(log.Contains("12, 34")) << log.Text();
        EXPECT_TRUE(log.Contains("0, 0, 2.50")) << log.Text();
        EXPECT_TRUE(log.Contains("Path:0 (7, 9)")) << log.Text();
        EXPECT_FALSE(log.Contains("Error!")) << log.Text();
    }
}

// The General tab's navigation counts are read under the graph lock: while another thread
// holds it the counts last read stand, and once it is free the new sizes show.
TEST(ConsoleLines, TheNavigationCountsKeepTheirLastValuesWhileTheGraphIsBusy)
{
    if (!QEngine) {
        QEngine = new QE_EngineGlobalClass();
    }
    NavMeshGraph& graph = GameGlobal.NavMeshGraph;
    graph.Points.AddNew();
    graph.Edges.Add(new NavEdge{ 0, 0, 1.0f });
    GeneralFigures before;
    GatherGeneralFigures(&before);
    EXPECT_EQ(1, before.NavNodes);
    EXPECT_EQ(1, before.NavLinks);
    std::atomic<bool> held{ false }, letGo{ false };
    std::thread       holder([&] {
        LockEngineMutex(graph.GraphLock);
        held = true;
        while (!letGo) {
            Sleep(1);
        }
        UnlockEngineMutex(graph.GraphLock);
    });
    while (!held) {
        Sleep(1);
    }
    graph.Points.AddNew();                     // the holder's change, not yet done
    graph.Points.AddNew();
    GeneralFigures busy;
    GatherGeneralFigures(&busy);
    letGo = true;
    holder.join();
    EXPECT_EQ(1, busy.NavNodes);
    EXPECT_EQ(1, busy.NavLinks);
    GeneralFigures after;
    GatherGeneralFigures(&after);
    EXPECT_EQ(3, after.NavNodes);
    EXPECT_EQ(1, after.NavLinks);
    graph.Points.DeleteAllPointers();
    graph.Edges.DeleteAllPointers();
}

TEST_F(DeveloperConsoleTest, TheFirstOpeningChecksThreeScriptBoxesAndTheBoxesShowTheSwitches)
{
    CityTrees.DrawTrees = 0;
    QEngine->RenderScenery = 0;
    ShowConsolePanel();
    EXPECT_FALSE(Console->GetCheckBox(L"CHB_REND_TREES")->Checked);
    EXPECT_FALSE(Console->GetCheckBox(L"CHB_REND_SCENERY")->Checked);
    EXPECT_FALSE(Console->GetCheckBox(L"CHB_SUNRAY")->Checked);
    EXPECT_TRUE(Console->GetCheckBox(L"CHB_SCRIPTGLOBALVAR_INT")->Checked);
    EXPECT_FALSE(Console->GetCheckBox(L"CHB_SCRIPTGLOBALVAR_BOOL")->Checked);
    EXPECT_EQ(CONSOLE_TAB_GENERAL, consoleTab);
    CloseConsole();
    Console->GetCheckBox(L"CHB_SCRIPTGLOBALVAR_INT")->Checked = false;
    CityTrees.DrawTrees = 1;
    QEngine->RenderScenery = 1;
    ShowConsolePanel();
    EXPECT_FALSE(Console->GetCheckBox(L"CHB_SCRIPTGLOBALVAR_INT")->Checked);
    EXPECT_TRUE(Console->GetCheckBox(L"CHB_REND_TREES")->Checked);
    CloseConsole();
}

TEST_F(DeveloperConsoleTest, EachSwitchBoxWritesItsSwitchOnlyWhenChanged)
{
    for (const ConsoleSwitch* list : { ConsoleSwitchesFirst, ConsoleSwitchesSecond }) {
        const int count = list == ConsoleSwitchesFirst ? ConsoleSwitchesFirstCount : ConsoleSwitchesSecondCount;
        for (int i = 0; i < count; i++) {
            const ConsoleSwitch& s = list[i];
            CCheckBox* box = Console->GetCheckBox(s.Control);
            ASSERT_STRNE(L"", box->KeyName);
            uint8_t* target = s.Target();
            const uint8_t before = *target;
            box->Checked = before == 0;
            box->Toggled = false;
            EXPECT_EQ(0, ApplyConsoleSwitches(Console, &s, 1));
            EXPECT_EQ(before, *target);
            box->Toggled = true;
            EXPECT_EQ(1, ApplyConsoleSwitches(Console, &s, 1));
            EXPECT_EQ(before == 0 ? 1 : 0, *target);
            EXPECT_EQ(target, DeveloperSwitchOf(s.Control));
            box->Checked = before != 0;
            ApplyConsoleSwitches(Console, &s, 1);
            box->Toggled = false;
            EXPECT_EQ(before, *target);
        }
    }
}

TEST_F(DeveloperConsoleTest, TheTabsShowTheirOwnControlsAndHideTheSchBlock)
{
    ShowPanel(PANEL_CONSOLE_ID);
    consoleTab = CONSOLE_TAB_SHIP;
    ShowConsoleTab(true);
    EXPECT_TRUE(Console->GetListBox(L"LSB_ADITIONALLIST")->Visible);
    EXPECT_EQ(11, Console->GetListBox(L"LSB_ADITIONALLIST")->RowCount);
    EXPECT_EQ(qeFloat2(7, 83).x, Console->GetListBox(L"LSB_ADITIONALLIST")->Position.x);
    consoleTab = CONSOLE_TAB_TRIGGER;
    ShowConsoleTab(true);
    EXPECT_FALSE(Console->GetLabel(L"LAB_DESC1")->Visible);
    EXPECT_TRUE(Console->GetButton(L"BTN_VIEWMODES")->Visible);
    EXPECT_FALSE(Console->GetListBox(L"LSB_ADITIONALLIST")->Visible);
    consoleTab = CONSOLE_TAB_SCRIPTS;
    ShowConsoleTab(true);
    EXPECT_TRUE(Console->GetListBox(L"LBX_SCRIPTVAR")->Visible);
    EXPECT_STREQ(L"_", Console->GetLabel(L"LAB_DESC3")->GetText());
    for (const wchar_t* name : { L"LAB_SCH_HEADPOS", L"LAB_SCH_DDECC", L"LAB_SCH_CAP" }) {
        EXPECT_FALSE(Console->GetLabel(name)->Visible);
    }
    EXPECT_EQ(72.0f + 18.0f * 9.0f, Console->GetEditBox(L"EDB_SCH_DDECC")->Position.y);
    HidePanel(PANEL_CONSOLE_ID);
}

TEST_F(DeveloperConsoleTest, TheSoundTabListsTheUiAndEffectsSlotsAndBindsTheFirst)
{
    SoundUnit* unit = GetSoundUnit();
    ASSERT_NE(nullptr, unit);
    struct Fake {
        int32_t        Slot, Sort;
        const wchar_t* Key;
    } fakes[] = { { 3, SOUND_SORT_INTERFACE, L"click" }, { 10, SOUND_SORT_INTERFACE, L"roll" },
                  { 41, SOUND_SORT_INTERFACE, L"tick" }, { 50, SOUND_SORT_MUSIC, L"song" },
                  { 60, SOUND_SORT_EFFECTS, L"axe" },    { 61, SOUND_SORT_VOICE, L"hello" } };
    for (const Fake& f : fakes) {
        SoundSlot& s = unit->Slots[f.Slot];
        s.Created = 1;
        s.Sort = f.Sort;
        wcscpy(s.KeyName, f.Key);
    }
    unit->Slots[60].Position = qeFloat3(1.0f, 2.5f, -3.0f);
    unit->Slots[60].MinDistance = 0.0f;
    unit->Slots[60].MaxDistance = 100.0f;
    InitConsoleSoundTab();
    for (const wchar_t* name : { L"COM_SCGUI_CLICK0", L"COM_SCGUI_CLICK1", L"COM_SCGUI_ROLL0", L"COM_SCGUI_ROLL1" }) {
        CComboBox* combo = Console->GetComboBox(name);
        ASSERT_EQ(3, combo->ListBox.RowCount);
        EXPECT_STREQ(L"roll", combo->ListBox.GetFirstCell(1)->Text);
        EXPECT_EQ(0, combo->ListBox.SelectedIndex);
    }
    EXPECT_EQ(0, Console->GetComboBox(L"COM_SCM_KN0")->ListBox.RowCount);
    EXPECT_EQ(1, Console->GetComboBox(L"COM_SC3D_KN2")->ListBox.RowCount);
    EXPECT_EQ(3, Console->GetButton(L"BTN_SCGUI_TEST0")->SfxClick);
    EXPECT_EQ(3, Console->GetButton(L"BTN_SCGUI_TEST1")->SfxRollOver);
    EXPECT_STREQ(L"1.0000, 2.5000, -3.0000", Console->GetEditBox(L"EDB_SC3D_POS0")->EditText);
    EXPECT_STREQ(L"100.0000", Console->GetEditBox(L"EDB_SC3D_MAXRNG1")->EditText);
    for (const Fake& f : fakes) {
        unit->Slots[f.Slot].Created = 0;
        unit->Slots[f.Slot].KeyName[0] = 0;
    }
}

// The sound tab reads the slots under the sound unit's load lock: a load that is handing a
// slot over while the tab fills is waited for, and the slot it hands over is listed.
TEST_F(DeveloperConsoleTest, TheSoundTabWaitsForALoadThatHandsASlotOver)
{
    SoundUnit* unit = GetSoundUnit();
    ASSERT_NE(nullptr, unit);
    SoundSlot&        late = unit->Slots[12];
    std::atomic<bool> held{ false };
    std::thread       loader([&] {
        std::lock_guard<std::mutex> lock(unit->LoadLock);
        held = true;
        Sleep(800);
        late.Sort = SOUND_SORT_INTERFACE;
        wcscpy(late.KeyName, L"late");
        late.Created = 1;
    });
    while (!held) {
        Sleep(1);
    }
    InitConsoleSoundTab();
    loader.join();
    CComboBox* combo = Console->GetComboBox(L"COM_SCGUI_CLICK0");
    ASSERT_EQ(1, combo->ListBox.RowCount) << "the tab did not wait for the slot being handed over";
    EXPECT_STREQ(L"late", combo->ListBox.GetFirstCell(0)->Text);
    late.Created = 0;
    late.KeyName[0] = 0;
}

std::vector<std::wstring> Lines(const ScriptVariableTypes& types)
{
    std::vector<std::wstring> lines;
    ScriptVariableLines(types, [](const wChar* text, void* context) {
        static_cast<std::vector<std::wstring>*>(context)->push_back(text);
    }, &lines);
    return lines;
}

TEST(ScriptVariableViewer, ListsTheCheckedStacksInTheirOrderFreeEntriesWithoutErrors)
{
    ScriptGlobalVars& g = GetScriptRegistry().GlobalVars;
    g.Clear();
    g.Int.Set_variable_name(L"gold", 5);
    g.Int.Set_variable_name(L"spare", 6);
    g.Int.Set_variable_name(L"wood", 7);
    g.Int.FreeVariable(1);
    g.Float.Set_variable_name(L"rate", 0.5f);
    LogCapture log;
    ScriptVariableTypes types;
    EXPECT_TRUE(Lines(types).empty());
    types.Float = true;
    types.Int = true;
    const std::vector<std::wstring> lines = Lines(types);
    ASSERT_EQ(4u, lines.size());
    EXPECT_EQ(L"I(0): gold  5 Used:1<\\n>", lines[0]);
    EXPECT_EQ(0, lines[1].find(L"I(1): "));
    EXPECT_NE(std::wstring::npos, lines[1].find(L"Used:0"));
    EXPECT_EQ(L"I(2): wood  7 Used:1<\\n>", lines[2]);
    EXPECT_EQ(L"F(0): rate  0.5000 Used:1<\\n>", lines[3]);
    EXPECT_FALSE(log.Contains("Accessing free variable"));
    g.Clear();
}

TEST_F(DeveloperConsoleTest, ClosingGivesBackTheStateTheConsoleWasOpenedFrom)
{
    const uint8_t freeze = GameGlobal.DeveloperTestMode;
    GameGlobal.DeveloperTestMode = 1;
    struct Case {
        int32_t GameState, FlowState;
        bool    Frozen;
    } cases[] = { { GS_INGAME, EGPS_INGAME, true },            // a running town stops and comes back
                  { GS_FRONTEND, EGPS_MAINMENU, false },        // the options menu or the load list
                  { GS_INGAME, EGPS_LOADSAVEDGAME, false } };   // a pending load goes on
    for (const Case& c : cases) {
        GameGlobal.GameState = c.GameState;
        GameGlobal.GameFlowState = c.FlowState;
        ShowConsolePanel();
        EXPECT_TRUE(IsPanelVisible(PANEL_CONSOLE_ID));
        if (c.Frozen) {
            EXPECT_EQ(EGPS_MAINMENU, GameGlobal.GameFlowState);
            EXPECT_EQ(GS_FRONTEND, GameGlobal.GameState);
        } else {
            EXPECT_EQ(c.FlowState, GameGlobal.GameFlowState);
        }
        CloseConsole();
        EXPECT_FALSE(IsPanelVisible(PANEL_CONSOLE_ID));
        EXPECT_EQ(c.GameState, GameGlobal.GameState);
        EXPECT_EQ(c.FlowState, GameGlobal.GameFlowState);
    }
    // Without the freeze, closing over the front end leaves it there.
    GameGlobal.DeveloperTestMode = 0;
    GameGlobal.GameState = GS_FRONTEND;
    GameGlobal.GameFlowState = EGPS_MAINMENU;
    ShowConsolePanel();
    CloseConsole();
    EXPECT_EQ(GS_FRONTEND, GameGlobal.GameState);
    EXPECT_EQ(EGPS_MAINMENU, GameGlobal.GameFlowState);
    GameGlobal.DeveloperTestMode = freeze;
}

TEST_F(DeveloperConsoleTest, TheSliderWritesItsValueWithTwoDecimalsAndASecondOpeningClosesIt)
{
    CEditBox* box = Console->GetEditBox(L"EDB_MDLAMBIENT");
    box->SetText(L"0.123", false);
    ShowParamSliderPanel(box, 0.0f, 1.0f, 100.0f);
    ASSERT_TRUE(IsPanelVisible(PANEL_PARAMSLIDER_ID));
    CSlider* slider = GetPanelById(PANEL_PARAMSLIDER_ID)->GetSlider(L"SLD_PARAMSLIDER");
    EXPECT_EQ(12, slider->SliderPosition);
    EXPECT_EQ(100, slider->SliderPositionMax);
    slider->SliderPosition = 37;
    slider->Changed = true;
    Input.Cursor.leftPressed = 0;
    Input.Cursor.rightPressed = 0;
    UpdateParamSliderPanel();
    EXPECT_STREQ(L"0.37", box->EditText);
    EXPECT_TRUE(IsParamSliderOn(box));
    ShowParamSliderPanel(box, 0.0f, 1.0f, 100.0f);
    EXPECT_FALSE(IsPanelVisible(PANEL_PARAMSLIDER_ID));
}

// A reload of the console drops the slider's target inside it (the reload frees its edit
// boxes) and keeps it when the target lies elsewhere; the job board, whose profession label
// the game holds once its own set-up has run, is refused with its line and keeps its controls.
TEST_F(DeveloperConsoleTest, AReloadDropsTheSliderInsideAndRefusesTheHeldJobBoard)
{
    InitConsolePanel();
    CEditBox* box = Console->GetEditBox(L"EDB_MDLAMBIENT");
    ShowParamSliderPanel(box, 0.0f, 1.0f, 100.0f);
    ASSERT_EQ(box, ParamSliderTarget());
    EXPECT_TRUE(ReloadDeveloperPanel(GetPanelById(PANEL_VIEWMODES_ID)));
    EXPECT_EQ(box, ParamSliderTarget()) << "a reload of another panel let the slider go";
    EXPECT_TRUE(ReloadDeveloperPanel(Console)) << "the console's own set-up made it unreloadable";
    EXPECT_EQ(nullptr, ParamSliderTarget()) << "the slider kept an edit box the reload freed";
    Console = GetPanelById(PANEL_CONSOLE_ID);
    ASSERT_NE(nullptr, Console->GetEditBox(L"EDB_MDLAMBIENT"));

    CGuiPanel* board = GetPanelById(14);
    ASSERT_NE(nullptr, board);
    InitJobBoardPanel();
    ASSERT_GT(board->GuiObjectList.ElementNum(), 0u);
    const CGuiBaseObject* first = board->GuiObjectList[0];
    LogCapture log;
    EXPECT_FALSE(ReloadDeveloperPanel(board));
    EXPECT_TRUE(log.Contains("Error! ReloadPanel <" + Narrow(board->KeyName) + ">: the game holds its controls")) << log.Text();
    EXPECT_EQ(first, board->GuiObjectList[0]) << "the job board was reloaded";
    EXPECT_FALSE(ReloadDeveloperPanel(nullptr));
}

// The options menu, set up and open, is reloaded from its file and set up again on the new
// controls: the option rows are made on the new list box and the open tab lists its
// options again.
TEST_F(DeveloperConsoleTest, AReloadSetsTheOptionRowsUpAgainOnTheNewControls)
{
    InitOptionsPanel();
    CGuiPanel* options = GetPanelById(OPTIONS_PANEL);
    ASSERT_NE(nullptr, options);
    ShowPanel(OPTIONS_PANEL);
    options->SetVisible(true);
    options->SelectRadioButton(L"RBT_VIDEO");
    BuildOptionsList();
    const int32_t lines = options->GetSmoothScrollListBox(L"LSB_OPTIONS")->RowCount();
    ASSERT_GT(lines, 0);
    LogCapture log;
    EXPECT_TRUE(ReloadDeveloperPanel(options)) << log.Text();
    ASSERT_NE(nullptr, OptionRows);
    CSmoothScrollListBox* list = options->GetSmoothScrollListBox(L"LSB_OPTIONS");
    EXPECT_EQ(options, OptionRows->Panel);
    EXPECT_EQ(list, OptionRows->ListBox) << "the option rows were left on the freed list box";
    EXPECT_TRUE(options->GetRadioButton(L"RBT_VIDEO")->Checked) << "the open tab was not chosen again";
    EXPECT_EQ(lines, list->RowCount()) << "the open tab's options were not listed again";
    HidePanel(OPTIONS_PANEL);
    ReleaseOptionsPanel();
}

TEST_F(DeveloperConsoleTest, TheRgbEditorLeavesTheAmbientOnOpeningAndLocksTheChannels)
{
    qeAmbient* a = GetEditedAmbient();
    a->Brightness = qeFloat3(0.123f, -0.5f, 1.0f);
    ShowColorCorrectionPanel(0);
    CGuiPanel* p = GetPanelById(PANEL_COLORCORRECT_ID);
    EXPECT_STREQ(L"0.12", p->GetEditBox(L"EDB_VAL_R")->EditText);
    EXPECT_EQ(56, p->GetSlider(L"SLI_VAL_R")->SliderPosition);
    p->GetCheckBox(L"CHB_RGB_LOCK")->Checked = true;
    for (const wchar_t* name : { L"SLI_VAL_R", L"SLI_VAL_G", L"SLI_VAL_B" }) {
        CSlider* slider = p->GetSlider(name);
        slider->Changed = slider->SliderPosition != slider->LastPosition;
    }
    UpdateColorCorrectionPanel();
    EXPECT_FLOAT_EQ(0.123f, a->Brightness.x);   // opening changes nothing
    EXPECT_FLOAT_EQ(-0.5f, a->Brightness.y);
    CSlider* green = p->GetSlider(L"SLI_VAL_G");
    green->SliderPosition = 75;
    green->Changed = true;
    UpdateColorCorrectionPanel();
    green->Changed = false;
    EXPECT_FLOAT_EQ(0.5f, a->Brightness.x);
    EXPECT_FLOAT_EQ(0.5f, a->Brightness.y);
    EXPECT_FLOAT_EQ(0.5f, a->Brightness.z);
    EXPECT_EQ(75, p->GetSlider(L"SLI_VAL_R")->SliderPosition);
    EXPECT_STREQ(L"0.50", p->GetEditBox(L"EDB_VAL_B")->EditText);
    HidePanel(PANEL_COLORCORRECT_ID);
    a->Brightness = qeFloat3(0.0f, 0.0f, 0.0f);
}

// An ambient of the test's own made the current one for the editors, the former one given
// back at the end.
struct ScopedAmbient {
    qeAmbient  Ambient;
    qeAmbient* Former = QEngine->AmbientMixer.Current;
    ScopedAmbient() { QEngine->AmbientMixer.Current = &Ambient; }
    ~ScopedAmbient() { QEngine->AmbientMixer.Current = Former; }
};

// Cancel writes back what the ambient held when the editor was opened, in each mode, after
// slider moves and after a change the editor does not make itself (the levels' fourth floats).
TEST_F(DeveloperConsoleTest, TheRgbEditorsCancelPutsBackTheValuesOfTheOpening)
{
    ScopedAmbient scoped;
    qeAmbient*    a = GetEditedAmbient();
    CGuiPanel* p = GetPanelById(PANEL_COLORCORRECT_ID);
    ASSERT_NE(nullptr, p);
    struct Case {
        int32_t        Mode;
        const wchar_t* Slider;
        int32_t        Position;
    } cases[] = { { 0, L"SLI_VAL_B", 90 }, { 1, L"SLI_VAL_R", 10 }, { 2, L"SLI_LEVEL_GAMA_VAL_G", 80 } };
    for (const Case& c : cases) {
        a->Brightness = qeFloat3(0.123f, -0.5f, 1.0f);
        a->Contrast = qeFloat3(0.25f, 0.75f, -0.125f);
        a->LevelInMin = qeFloat4(0.05f, 0.1f, 0.15f, 0.2f);
        a->LevelGamma = qeFloat4(1.1f, 1.2f, 1.3f, 0.4f);
        struct {
            qeFloat3 Brightness, Contrast;
            qeFloat4 LevelInMin, LevelGamma;
        } before = { a->Brightness, a->Contrast, a->LevelInMin, a->LevelGamma };
        ShowColorCorrectionPanel(c.Mode);
        p->GetCheckBox(L"CHB_RGB_LOCK")->Checked = true;
        CSlider* slider = p->GetSlider(c.Slider);
        slider->SliderPosition = c.Position;
        slider->Changed = true;
        UpdateColorCorrectionPanel();
        slider->Changed = false;
        const bool moved = c.Mode == 0   ? a->Brightness.z != before.Brightness.z
                           : c.Mode == 1 ? a->Contrast.x != before.Contrast.x
                                         : a->LevelGamma.y != before.LevelGamma.y;
        EXPECT_TRUE(moved) << "mode " << c.Mode << ": the slider wrote nothing";
        a->LevelGamma.w = 9.0f;
        a->LevelInMin.w = 8.0f;
        CButton* cancel = p->GetButton(L"BTN_CANCEL");
        cancel->Clicked = true;
        UpdateColorCorrectionPanel();
        cancel->Clicked = false;
        EXPECT_FALSE(IsPanelVisible(PANEL_COLORCORRECT_ID)) << c.Mode;
        const qeAmbient& now = *a;
        ASSERT_EQ(&scoped.Ambient, a);
        if (c.Mode == 0) {
            EXPECT_EQ(before.Brightness.x, now.Brightness.x);
            EXPECT_EQ(before.Brightness.y, now.Brightness.y);
            EXPECT_EQ(before.Brightness.z, now.Brightness.z);
        } else if (c.Mode == 1) {
            EXPECT_EQ(before.Contrast.x, now.Contrast.x);
            EXPECT_EQ(before.Contrast.y, now.Contrast.y);
            EXPECT_EQ(before.Contrast.z, now.Contrast.z);
        } else {
            for (int k = 0; k < 4; k++) {
                EXPECT_EQ((&before.LevelGamma.x)[k], (&now.LevelGamma.x)[k]) << "gamma " << k;
                EXPECT_EQ((&before.LevelInMin.x)[k], (&now.LevelInMin.x)[k]) << "input minimum " << k;
            }
        }
    }
}

// The backup belongs to the ambient it came from: when another ambient has become current
// since the opening, Cancel leaves that one as it is.
TEST_F(DeveloperConsoleTest, TheRgbEditorsCancelLeavesAnAmbientThatBecameCurrentMeanwhile)
{
    qeAmbientMixer& mixer = QEngine->AmbientMixer;
    qeAmbient* const current = mixer.Current;
    qeAmbient        first, second;
    first.Brightness = qeFloat3(0.1f, 0.2f, 0.3f);
    second.Brightness = qeFloat3(-0.4f, -0.6f, 0.8f);
    mixer.Current = &first;
    ShowColorCorrectionPanel(0);
    mixer.Current = &second;
    CGuiPanel* p = GetPanelById(PANEL_COLORCORRECT_ID);
    CButton*   cancel = p->GetButton(L"BTN_CANCEL");
    cancel->Clicked = true;
    UpdateColorCorrectionPanel();
    cancel->Clicked = false;
    mixer.Current = current;
    EXPECT_FALSE(IsPanelVisible(PANEL_COLORCORRECT_ID));
    EXPECT_FLOAT_EQ(-0.4f, second.Brightness.x);
    EXPECT_FLOAT_EQ(-0.6f, second.Brightness.y);
    EXPECT_FLOAT_EQ(0.8f, second.Brightness.z);
}

// The backup is known by the file of its ambient: an ambient of another file that took the
// old one's place in memory keeps its values on Cancel, while the ambient of the same file,
// read again since the opening, gets the values of the opening back.
TEST_F(DeveloperConsoleTest, TheRgbEditorsCancelKnowsTheAmbientByItsFile)
{
    qeAmbientMixer& mixer = QEngine->AmbientMixer;
    qeAmbient* const current = mixer.Current;
    struct Case {
        const wchar_t* AfterFile;              // the file of the ambient current at Cancel
        bool           SameRecord;             // the same record in memory (freed and made anew)
        bool           Restored;
    };
    const Case cases[] = {
        { L"Data\\Ambients\\Other.amb", true, false },
        { L"Data\\Ambients\\Dusk.amb", false, true },
        { L"Data\\Ambients\\Dusk.amb", true, true },
    };
    for (const Case& c : cases) {
        qeAmbient opened, reloaded;
        copywchar(L"Data\\Ambients\\Dusk.amb", opened.FileName);
        opened.Brightness = qeFloat3(0.1f, 0.2f, 0.3f);
        mixer.Current = &opened;
        ShowColorCorrectionPanel(0);
        qeAmbient* after = c.SameRecord ? &opened : &reloaded;
        copywchar(c.AfterFile, after->FileName);
        after->Brightness = qeFloat3(-0.5f, 0.5f, 0.25f);
        mixer.Current = after;
        CButton* cancel = GetPanelById(PANEL_COLORCORRECT_ID)->GetButton(L"BTN_CANCEL");
        cancel->Clicked = true;
        UpdateColorCorrectionPanel();
        cancel->Clicked = false;
        mixer.Current = current;
        EXPECT_FALSE(IsPanelVisible(PANEL_COLORCORRECT_ID));
        const qeFloat3 expected = c.Restored ? qeFloat3(0.1f, 0.2f, 0.3f) : qeFloat3(-0.5f, 0.5f, 0.25f);
        EXPECT_FLOAT_EQ(expected.x, after->Brightness.x) << (c.SameRecord ? "same record" : "new record");
        EXPECT_FLOAT_EQ(expected.y, after->Brightness.y);
        EXPECT_FLOAT_EQ(expected.z, after->Brightness.z);
    }
}

// In the level rows the lock ties one part's three channels: the other two sliders take the
// moved one's position and their channels its value; the other parts stay.
TEST_F(DeveloperConsoleTest, TheLevelRowsLockTheChannelsOfOnePart)
{
    ScopedAmbient scoped;
    qeAmbient*    a = GetEditedAmbient();
    a->LevelGamma = qeFloat4(1.0f, 1.0f, 1.0f, 0.0f);
    a->LevelOutMax = qeFloat4(0.9f, 0.8f, 0.7f, 0.0f);
    ShowColorCorrectionPanel(2);
    CGuiPanel* p = GetPanelById(PANEL_COLORCORRECT_ID);
    for (const bool locked : { false, true }) {
        p->GetCheckBox(L"CHB_RGB_LOCK")->Checked = locked;
        CSlider* green = p->GetSlider(L"SLI_LEVEL_GAMA_VAL_G");
        green->SliderPosition = locked ? 50 : 75;
        green->Changed = true;
        UpdateColorCorrectionPanel();
        green->Changed = false;
        const float red = locked ? 2.0f : 1.0f;
        EXPECT_FLOAT_EQ(red, a->LevelGamma.x) << locked;
        EXPECT_FLOAT_EQ(locked ? 2.0f : 3.0f, a->LevelGamma.y) << locked;
        EXPECT_FLOAT_EQ(red, a->LevelGamma.z) << locked;
        EXPECT_EQ(locked ? 50 : 25, p->GetSlider(L"SLI_LEVEL_GAMA_VAL_B")->SliderPosition) << locked;
        EXPECT_STREQ(locked ? L"2.00" : L"1.00", p->GetEditBox(L"EDB_LEVEL_GAMA_VAL_R")->EditText) << locked;
        EXPECT_FLOAT_EQ(0.9f, a->LevelOutMax.x);
        EXPECT_FLOAT_EQ(0.7f, a->LevelOutMax.z);
    }
    HidePanel(PANEL_COLORCORRECT_ID);
}

// OK keeps the new values and, for brightness and contrast, rewrites the environment panel's
// read-out with four decimals; OK on the levels leaves the read-outs alone.
TEST_F(DeveloperConsoleTest, TheRgbEditorsOkRewritesTheReadOutOfBrightnessAndContrastOnly)
{
    ScopedAmbient scoped;
    qeAmbient*    a = GetEditedAmbient();
    CGuiPanel*      environment = GetPanelById(PANEL_ENVIRONMENT_ID);
    ASSERT_NE(nullptr, environment);
    CGuiPanel* p = GetPanelById(PANEL_COLORCORRECT_ID);
    struct Case {
        int32_t        Mode;
        const wchar_t* Slider;
        const wchar_t* ReadOut;
        const wchar_t* Expected;
    } cases[] = { { 0, L"SLI_VAL_R", L"EDB_BRIGHTNESS", L"0.6000, 0.0000, 0.0000" },
                  { 1, L"SLI_VAL_B", L"EDB_CONTRAST", L"0.0000, 0.0000, -0.4000" },
                  { 2, L"SLI_LEVEL_IN_MAX_VAL_R", L"EDB_BRIGHTNESS", L"untouched" } };
    for (const Case& c : cases) {
        a->Brightness = a->Contrast = qeFloat3(0.0f, 0.0f, 0.0f);
        a->LevelInMax = qeFloat4(1.0f, 1.0f, 1.0f, 0.0f);
        environment->GetEditBox(L"EDB_BRIGHTNESS")->SetText(L"untouched", false);
        environment->GetEditBox(L"EDB_CONTRAST")->SetText(L"untouched", false);
        ShowColorCorrectionPanel(c.Mode);
        p->GetCheckBox(L"CHB_RGB_LOCK")->Checked = false;
        CSlider* slider = p->GetSlider(c.Slider);
        slider->SliderPosition = c.Mode == 0 ? 80 : (c.Mode == 1 ? 30 : 60);
        slider->Changed = true;
        UpdateColorCorrectionPanel();
        slider->Changed = false;
        CButton* ok = p->GetButton(L"BTN_OK");
        ok->Clicked = true;
        UpdateColorCorrectionPanel();
        ok->Clicked = false;
        EXPECT_FALSE(IsPanelVisible(PANEL_COLORCORRECT_ID)) << c.Mode;
        EXPECT_STREQ(c.Expected, environment->GetEditBox(c.ReadOut)->EditText) << c.Mode;
        if (c.Mode == 2) {
            EXPECT_FLOAT_EQ(0.6f, a->LevelInMax.x);
            EXPECT_STREQ(L"untouched", environment->GetEditBox(L"EDB_CONTRAST")->EditText);
        }
    }
}

namespace {

// One frame of the picker: the edit boxes and the alpha slider report what the GUI would
// report after the texts set by the opening (a shown text that differs from the last frame's).
void PickerFrame(CGuiPanel* picker, const wchar_t* const* changedBoxes, int count, bool alphaChanged)
{
    for (int i = 0; i < count; i++) {
        picker->GetEditBox(changedBoxes[i])->TextChanged = true;
    }
    picker->GetSlider(L"SLD_ALPHASLIDER")->Changed = alphaChanged;
    QEngine->FrameCounter++;
    UpdateColorPickerPanel();
    for (int i = 0; i < count; i++) {
        picker->GetEditBox(changedBoxes[i])->TextChanged = false;
    }
    picker->GetSlider(L"SLD_ALPHASLIDER")->Changed = false;
}

} // namespace

// Opened for (0.5, 0.25, 1, 0.5) the picker shows whole values; OK on a later frame writes
// those whole values / 255 into the target, Cancel after a typed change leaves the target.
TEST_F(DeveloperConsoleTest, ThePickersOkWritesTheShownWholeValuesAndCancelLeavesTheTarget)
{
    CGuiPanel* picker = GetPanelById(PANEL_COLORPICKER_ID);
    ASSERT_NE(nullptr, picker);
    const wchar_t* const boxes[] = { L"EDB_REDCOLOR", L"EDB_GREENCOLOR", L"EDB_BLUECOLOR", L"EDB_ALPHA" };
    picker->GetSlider(L"SLD_COLORSLIDER")->Changed = false;
    for (const bool confirm : { true, false }) {
        float target[4] = { 0.5f, 0.25f, 1.0f, 0.5f };
        ShowColorPickerPanel(target);
        ASSERT_TRUE(IsPanelVisible(PANEL_COLORPICKER_ID));
        EXPECT_STREQ(L"127", picker->GetEditBox(L"EDB_REDCOLOR")->EditText);
        EXPECT_STREQ(L"63", picker->GetEditBox(L"EDB_GREENCOLOR")->EditText);
        EXPECT_STREQ(L"255", picker->GetEditBox(L"EDB_BLUECOLOR")->EditText);
        EXPECT_STREQ(L"127", picker->GetEditBox(L"EDB_ALPHA")->EditText);
        EXPECT_EQ(127, picker->GetSlider(L"SLD_ALPHASLIDER")->SliderPosition);
        PickerFrame(picker, boxes, 3, true);
        if (!confirm) {
            picker->GetEditBox(L"EDB_GREENCOLOR")->SetText(L"300", false);
            PickerFrame(picker, boxes + 1, 1, false);
            EXPECT_STREQ(L"255", picker->GetEditBox(L"EDB_GREENCOLOR")->EditText);
        }
        CButton* button = picker->GetButton(confirm ? L"BTN_OK" : L"BTN_CANCEL");
        button->Pressed = true;
        PickerFrame(picker, boxes, 0, false);
        button->Pressed = false;
        EXPECT_FALSE(IsPanelVisible(PANEL_COLORPICKER_ID)) << confirm;
        if (confirm) {
            EXPECT_FLOAT_EQ(127.0f / 255.0f, target[0]);
            EXPECT_FLOAT_EQ(63.0f / 255.0f, target[1]);
            EXPECT_FLOAT_EQ(1.0f, target[2]);
            EXPECT_FLOAT_EQ(127.0f / 255.0f, target[3]);
        } else {
            EXPECT_EQ(0.5f, target[0]);
            EXPECT_EQ(0.25f, target[1]);
            EXPECT_EQ(1.0f, target[2]);
            EXPECT_EQ(0.5f, target[3]);
        }
    }
}

// The environment panel's fog swatch opens the picker on its colour; OK there recolours the
// swatch, and on the next frame the fog colour of the ambient and its box follow; Cancel
// leaves the fog colour as it was.
TEST_F(DeveloperConsoleTest, TheFogColourFollowsThePickersOkAndStaysOnCancel)
{
    ScopedAmbient scoped;
    qeAmbient*    a = GetEditedAmbient();
    CGuiPanel*      environment = GetPanelById(PANEL_ENVIRONMENT_ID);
    CGuiPanel*      picker = GetPanelById(PANEL_COLORPICKER_ID);
    ASSERT_NE(nullptr, environment);
    ASSERT_NE(nullptr, picker);
    ShowPanel(PANEL_CONSOLE_ID);
    const wchar_t* const boxes[] = { L"EDB_REDCOLOR", L"EDB_GREENCOLOR", L"EDB_BLUECOLOR" };
    for (const bool confirm : { true, false }) {
        a->FogEnabled = 1;
        a->FogColour = qeFloat4(0.5f, 0.5f, 0.5f, 1.0f);
        ShowEnvironmentPanel();
        CButton* swatch = environment->GetButton(L"BTN_FOG_COLOR");
        ASSERT_EQ(6, swatch->ButtonType);
        swatch->SetColor(qeFloat3(0.5f, 0.5f, 0.5f));
        swatch->UpdateButton(false);           // the GUI's frame: the new colour reported once
        swatch->UpdateButton(false);
        swatch->Clicked = true;
        QEngine->FrameCounter++;
        UpdateEnvironmentPanel();
        swatch->Clicked = false;
        ASSERT_TRUE(IsPanelVisible(PANEL_COLORPICKER_ID)) << confirm;
        EXPECT_EQ(&swatch->SwatchColor.x, ColorPickerTarget());
        picker->GetEditBox(L"EDB_REDCOLOR")->SetText(L"51", false);
        picker->GetEditBox(L"EDB_GREENCOLOR")->SetText(L"102", false);
        picker->GetEditBox(L"EDB_BLUECOLOR")->SetText(L"204", false);
        PickerFrame(picker, boxes, 3, true);
        CButton* button = picker->GetButton(confirm ? L"BTN_OK" : L"BTN_CANCEL");
        button->Pressed = true;
        PickerFrame(picker, boxes, 0, false);
        button->Pressed = false;
        swatch->UpdateButton(false);
        QEngine->FrameCounter++;
        UpdateEnvironmentPanel();
        if (confirm) {
            EXPECT_FLOAT_EQ(0.2f, a->FogColour.x);
            EXPECT_FLOAT_EQ(0.4f, a->FogColour.y);
            EXPECT_FLOAT_EQ(0.8f, a->FogColour.z);
            EXPECT_EQ(0, wcsncmp(L"0.2000, 0.4000, 0.8000, ", environment->GetEditBox(L"EDB_FOG_COLOR")->EditText, 24))
                << environment->GetEditBox(L"EDB_FOG_COLOR")->EditText;
        } else {
            EXPECT_EQ(0.5f, a->FogColour.x);
            EXPECT_EQ(0.5f, a->FogColour.y);
            EXPECT_EQ(0.5f, a->FogColour.z);
            EXPECT_EQ(1.0f, a->FogColour.w);
        }
        HideEnvironmentPanel();
    }
    HidePanel(PANEL_CONSOLE_ID);
}

// Enter in the light position box moves the first light and the first sun, the sun's body
// with it; the reset button only rewrites the box.
TEST_F(DeveloperConsoleTest, TheLightPositionMovesTheFirstLightAndTheFirstSunsBody)
{
    ScopedAmbient scoped;
    qeAmbient*    a = GetEditedAmbient();
    CGuiPanel*    environment = GetPanelById(PANEL_ENVIRONMENT_ID);
    ASSERT_NE(nullptr, environment);
    const qeFloat3 lightPosition = QEngine->LightPosition;
    a->Lights.AddNew();
    QEActor sun;
    a->Suns.Add(&sun);
    ShowEnvironmentPanel();
    CEditBox* box = environment->GetEditBox(L"EDB_LIGHTPOSITION");
    box->SetText(L"1, 2.5, -3", false);
    box->EnterPressed = true;
    QEngine->FrameCounter++;
    UpdateEnvironmentPanel();
    box->EnterPressed = false;
    const qeFloat3 p(1.0f, 2.5f, -3.0f);
    const qeFloat3 body = p + QEngine->WorldOriginOffset;
    EXPECT_EQ(p.x, a->Lights[0]->Position.x);
    EXPECT_EQ(p.z, a->Lights[0]->Position.z);
    EXPECT_EQ(p.y, sun.Position.y);
    EXPECT_EQ(body.x, sun.BodyPosition.x);
    EXPECT_EQ(body.y, sun.BodyPosition.y);
    EXPECT_EQ(body.z, sun.BodyPosition.z);
    CButton* reset = environment->GetButton(L"BTN_LIGHTPOSITION_RESET");
    reset->Clicked = true;
    QEngine->FrameCounter++;
    UpdateEnvironmentPanel();
    reset->Clicked = false;
    EXPECT_STREQ(L"10.0000, 10.0000, 10.0000", box->EditText);
    EXPECT_EQ(p.x, a->Lights[0]->Position.x);
    EXPECT_EQ(p.y, sun.Position.y);
    HideEnvironmentPanel();
    a->Suns.DeleteElement(0);
    QEngine->LightPosition = lightPosition;
}

// The sun chosen in the environment panel's list belongs to the ambient it came from: once
// another ambient is current the panel forgets it, and a sun released with its ambient is no
// longer the selected one.
TEST_F(DeveloperConsoleTest, TheSelectedSunGoesWhenItsAmbientIsNoLongerCurrentOrReleased)
{
    const AmbientSunServices services = AmbientSunServicesTable;
    AmbientSunServicesTable.ReleaseSun = [](QEActor* sun) { delete sun; };
    for (const bool release : { false, true }) {
        ScopedAmbient scoped;
        qeAmbient*    a = GetEditedAmbient();
        QEActor*      sun = new QEActor();
        a->Suns.Add(sun);
        ShowEnvironmentPanel();
        CListBox* suns = GetPanelById(PANEL_ENVIRONMENT_ID)->GetListBox(L"LSB_SUNS_LIST");
        ASSERT_EQ(1, suns->RowCount);
        suns->SelectedIndex = 0;
        suns->Clicked = true;
        QEngine->FrameCounter++;
        UpdateEnvironmentPanel();
        suns->Clicked = false;
        EXPECT_EQ(sun, QEngine->SelectedSun);
        qeAmbient other;
        if (release) {
            ReleaseAmbientSuns(a);             // the sun is freed
            EXPECT_EQ(nullptr, QEngine->SelectedSun) << "released";
        } else {
            QEngine->AmbientMixer.Current = &other;
            QEngine->FrameCounter++;
            UpdateEnvironmentPanel();
            EXPECT_EQ(nullptr, QEngine->SelectedSun) << "another ambient current";
            QEngine->AmbientMixer.Current = a;
            ReleaseAmbientSuns(a);
        }
        HideEnvironmentPanel();
    }
    AmbientSunServicesTable = services;
    QEngine->SelectedSun = nullptr;
}

// The console's reload button reloads the panel whose key name is typed, exactly as typed:
// another spelling, a name no panel has and an empty box leave every panel as it is.
TEST_F(DeveloperConsoleTest, TheReloadButtonReloadsOnlyThePanelOfTheExactName)
{
    ShowPanel(PANEL_CONSOLE_ID);
    CGuiPanel* viewModes = GetPanelById(PANEL_VIEWMODES_ID);
    ASSERT_NE(nullptr, viewModes);
    ASSERT_STREQ(L"PNL_VIEWMODES", viewModes->KeyName);
    viewModes->GetLabel(L"LAB_WINCAPTION")->SetText(L"Edited");
    const struct {
        const wchar_t* Typed;
        bool           Reloads;
    } cases[] = { { L"", false }, { L"pnl_viewmodes", false }, { L"PNL_VIEWMODE", false },
                  { L"NoSuchPanel", false }, { L"PNL_VIEWMODES", true } };
    for (const auto& c : cases) {
        Console->GetEditBox(L"EDB_ATRP_PANELPATH")->SetText(c.Typed, false);
        CButton* reload = Console->GetButton(L"BTN_ATRP_RELOAD");
        reload->Clicked = true;
        UpdatePanelReloadButtons();
        reload->Clicked = false;
        viewModes = GetPanelById(PANEL_VIEWMODES_ID);
        // The file's caption is one word with an underscore, which the font draws as a space.
        EXPECT_STREQ(c.Reloads ? L"View_modes" : L"Edited", viewModes->GetLabel(L"LAB_WINCAPTION")->GetText())
            << "case " << (&c - cases);
    }
    HidePanel(PANEL_CONSOLE_ID);
}

// The view modes: the first opening selects the final image and the frame sets mode 0; a
// radio selected in a frame sets its mode, the radios without a mode leave it; sky flips its
// switch whatever the box shows, the grid box copies its state; a second opening keeps the
// radios; the autumn slider sets the blend and shows its raw value.
TEST_F(DeveloperConsoleTest, TheViewModePanelSetsModesFlipsAndCopiesSwitchesAndKeepsItsRadios)
{
    QE_EngineGlobalClass* e = QEngine;
    CPostEffectSystem*    post = GetPostEffectSystem();
    const uint8_t         sky = e->DrawSky, grid = e->DrawGrid;
    const float           autumn = GameGlobal.Player.Weather.GetAutumnFactor();
    post->DebugViewMode = 7;
    ShowViewModePanel();
    CGuiPanel* p = GetPanelById(PANEL_VIEWMODES_ID);
    ASSERT_NE(nullptr, p);
    auto frame = [&]() {
        UpdateViewModePanel();
        for (uint32_t i = 0; i < p->RadioButton.ElementNum(); i++) {
            p->RadioButton[i]->Clicked = false;
        }
        for (uint32_t i = 0; i < p->CheckBox.ElementNum(); i++) {
            p->CheckBox[i]->Toggled = false;
        }
    };
    EXPECT_TRUE(p->GetRadioButton(L"RBT_VIEW_FINAL")->Checked);
    frame();
    EXPECT_EQ(0, post->DebugViewMode);
    const struct {
        const wchar_t* Radio;
        int32_t        Mode;
    } radios[] = { { L"RBT_VIEW_LOD", 20 }, { L"RBT_VIEW_DEPTH", 20 }, { L"RBT_VIEW_NORMALCOMPOZIT", 11 },
                   { L"RBT_VIEW_AOSSAO", 11 }, { L"RBT_VIEW_MIPMAP", 19 } };
    for (const auto& r : radios) {
        p->SelectRadioButton(r.Radio);
        frame();
        EXPECT_EQ(r.Mode, post->DebugViewMode) << "after a radio of mode " << r.Mode;
    }
    e->DrawSky = 1;
    CCheckBox* skyBox = p->GetCheckBox(L"CHB_SHOW_SKY");
    skyBox->Checked = true;
    skyBox->Toggled = true;
    frame();
    EXPECT_EQ(0, e->DrawSky) << "the sky box flips its switch";
    CCheckBox* gridBox = p->GetCheckBox(L"CHB_SHOW_GRID");
    gridBox->Checked = true;
    gridBox->Toggled = true;
    frame();
    EXPECT_EQ(1, e->DrawGrid);
    ShowViewModePanel();
    EXPECT_TRUE(p->GetRadioButton(L"RBT_VIEW_MIPMAP")->Checked) << "a second opening reset the radios";
    EXPECT_FALSE(p->GetRadioButton(L"RBT_VIEW_FINAL")->Checked);
    CSlider* slider = p->GetSlider(L"SLI_AUTUMN");
    slider->SliderPosition = 40;
    slider->Changed = true;
    frame();
    slider->Changed = false;
    EXPECT_FLOAT_EQ(0.4f, GameGlobal.Player.Weather.GetAutumnFactor());
    EXPECT_STREQ(L"Autumn:40", p->GetLabel(L"LAB_AUTUMN")->GetText());
    HidePanel(PANEL_VIEWMODES_ID);
    e->DrawSky = sky;
    e->DrawGrid = grid;
    GameGlobal.Player.Weather.SetAutumnFactor(autumn);
    post->DebugViewMode = 0;
}

// The view-mode panel's scenery box shows and hides every scenery object of the world, and
// only in the frame in which it changed: an object shown again by other means since stays.
TEST_F(DeveloperConsoleTest, TheSceneryBoxShowsAndHidesEverySceneryObjectOnlyWhenChanged)
{
    CMorvane_World world;
    void* const    formerWorld = QEngine->World;
    QEngine->World = &world;
    CMVScenery* objects[3];
    for (CMVScenery*& o : objects) {
        o = world.SceneryList.AddNew();
        o->Visible = 1;
    }
    world.SceneryList.Add(nullptr);            // an empty entry is passed over
    objects[2]->Assembly = new QE_Assembly;    // a model without meshes
    ShowViewModePanel();
    CGuiPanel* p = GetPanelById(PANEL_VIEWMODES_ID);
    ASSERT_NE(nullptr, p);
    CCheckBox* box = p->GetCheckBox(L"CHB_SHOW_SCENERIES");
    const struct {
        bool    Checked, Toggled;
        uint8_t Before, After;                 // the first object's flag before and after the frame
    } frames[] = { { false, true, 1, 0 }, { false, false, 1, 1 }, { true, true, 0, 1 }, { true, false, 0, 0 } };
    for (const auto& f : frames) {
        objects[0]->Visible = f.Before;
        for (int i = 1; i < 3; i++) {
            objects[i]->Visible = f.Before;
        }
        box->Checked = f.Checked;
        box->Toggled = f.Toggled;
        UpdateViewModePanel();
        box->Toggled = false;
        for (int i = 0; i < 3; i++) {
            EXPECT_EQ(f.After, objects[i]->Visible) << "object " << i << ", box " << f.Checked << ", changed " << f.Toggled;
        }
    }
    HidePanel(PANEL_VIEWMODES_ID);
    delete objects[2]->Assembly;
    objects[2]->Assembly = nullptr;
    world.SceneryList.DeleteAllPointers();
    QEngine->World = formerWorld;
}

// The slider opened for a value outside its range clamps it on the next frame and the edit
// box then shows the clamped value; a value inside keeps its own text while the position is
// the one last shown.
TEST_F(DeveloperConsoleTest, TheSliderClampsAValueOutsideItsRangeOnTheNextFrame)
{
    CEditBox* box = Console->GetEditBox(L"EDB_MDLAMBIENT");
    CSlider*  slider = GetPanelById(PANEL_PARAMSLIDER_ID)->GetSlider(L"SLD_PARAMSLIDER");
    const struct {
        const wchar_t* Text;
        int32_t        LastShown;
        const wchar_t* After;
    } cases[] = {
        { L"5", 0, L"1.00" },
        { L"-2", 40, L"0.00" },
        { L"0.123", 12, L"0.123" },
        { L"0.123", 50, L"0.12" },
        { L"none", 30, L"0.00" },
    };
    for (const auto& c : cases) {
        HidePanel(PANEL_PARAMSLIDER_ID);
        box->SetText(c.Text, false);
        slider->LastPosition = c.LastShown;
        ShowParamSliderPanel(box, 0.0f, 1.0f, 100.0f);
        ASSERT_TRUE(IsPanelVisible(PANEL_PARAMSLIDER_ID));
        Input.Cursor.leftPressed = 0;
        Input.Cursor.rightPressed = 0;
        slider->Update();                      // the GUI's own pass of the next frame
        UpdateParamSliderPanel();
        EXPECT_STREQ(c.After, box->EditText) << "opened with " << c.Text;
        EXPECT_GE(slider->SliderPosition, 0);
        EXPECT_LE(slider->SliderPosition, 100);
    }
    HidePanel(PANEL_PARAMSLIDER_ID);
}

// A left press inside the slider's panel keeps it open; on its border or outside it closes
// it; a press of the secondary button closes it wherever the cursor is.
TEST_F(DeveloperConsoleTest, TheSliderClosesOnALeftPressOnOrOutsideItsBorderAndOnAnySecondaryPress)
{
    CEditBox*  box = Console->GetEditBox(L"EDB_MDLAMBIENT");
    CGuiPanel* p = GetPanelById(PANEL_PARAMSLIDER_ID);
    const uint8_t scaling = QEngine->GuiScaling;
    QEngine->GuiScaling = 0;
    const struct {
        const char* Name;
        qeFloat2    Cursor;
        bool        Left, Right;
        bool        Open;
    } cases[] = {
        { "left inside", qeFloat2(150.0f, 120.0f), true, false, true },
        { "left on the left border", qeFloat2(100.0f, 120.0f), true, false, false },
        { "left on the top border", qeFloat2(150.0f, 100.0f), true, false, false },
        { "left on the right border", qeFloat2(300.0f, 120.0f), true, false, false },
        { "left on the bottom border", qeFloat2(150.0f, 140.0f), true, false, false },
        { "left outside", qeFloat2(40.0f, 20.0f), true, false, false },
        { "secondary inside", qeFloat2(150.0f, 120.0f), false, true, false },
        { "secondary outside", qeFloat2(40.0f, 20.0f), false, true, false },
        { "no press outside", qeFloat2(40.0f, 20.0f), false, false, true },
    };
    for (const auto& c : cases) {
        HidePanel(PANEL_PARAMSLIDER_ID);
        box->SetText(L"0.5", false);
        ShowParamSliderPanel(box, 0.0f, 1.0f, 100.0f);
        p->Position = qeFloat2(100.0f, 100.0f);
        p->Size = qeFloat2(200.0f, 40.0f);
        Input.Cursor.renderPos = c.Cursor;
        Input.Cursor.leftPressed = c.Left;
        Input.Cursor.rightPressed = c.Right;
        UpdateParamSliderPanel();
        EXPECT_EQ(c.Open, IsPanelVisible(PANEL_PARAMSLIDER_ID)) << c.Name;
    }
    Input.Cursor.leftPressed = 0;
    Input.Cursor.rightPressed = 0;
    HidePanel(PANEL_PARAMSLIDER_ID);
    QEngine->GuiScaling = scaling;
}

// A camera-dirt row with fewer than two fields appears in the environment panel's list as
// the table's missing-field text, with its log line; the other rows keep their names.
TEST_F(DeveloperConsoleTest, ACameraDirtRowWithoutItsNameIsListedAsAWrongBaseLink)
{
    ScopedAmbient scoped;
    ASSERT_GE(GetBaseRowCount(19), 2);
    const std::wstring second = QueryFieldString(19, 1, 1);
    DamagedBaseRow damaged(19, 0, { L"0" });
    LogCapture log;
    ShowEnvironmentPanel();
    CComboBox* dirt = GetPanelById(PANEL_ENVIRONMENT_ID)->GetComboBox(L"COM_CAMERA_DIRTH");
    ASSERT_EQ(GetBaseRowCount(19) + 1, (int)dirt->ListBox.Rows.ElementNum());
    EXPECT_STREQ(L"NONE", dirt->ListBox.Rows[0]->Cells[0]->Text);
    EXPECT_STREQ(L"Wrong Base Link\n", dirt->ListBox.Rows[1]->Cells[0]->Text);
    EXPECT_EQ(second, std::wstring(dirt->ListBox.Rows[2]->Cells[0]->Text));
    EXPECT_TRUE(log.Contains("Error! QueryFieldString(Wrong Base Link):")) << log.Text();
    HideEnvironmentPanel();
}

// Each tool window's frame finds its own minimise and close buttons: the close button hides
// the window without folding it, and no look-up misses.
TEST_F(DeveloperConsoleTest, TheToolWindowsFramesHaveTheirOwnButtons)
{
    for (const int32_t id : { PANEL_ENVIRONMENT_ID, PANEL_COLORCORRECT_ID, PANEL_COLORPICKER_ID, PANEL_VIEWMODES_ID }) {
        CGuiPanel* p = GetPanelById(id);
        ASSERT_NE(nullptr, p) << id;
        ShowPanel(id);
        p->Minimised = false;
        LogCapture log;
        CButton* exit = p->GetButton(L"BTN_WINEXIT");
        exit->Clicked = true;
        p->UpdateWindowFrame();
        exit->Clicked = false;
        EXPECT_FALSE(IsPanelVisible(id)) << "the close button left panel " << id << " open";
        EXPECT_FALSE(p->Minimised) << "the close button folded panel " << id;
        EXPECT_FALSE(log.Contains("Error!!! GetButton S")) << log.Text();
        p->Minimised = false;
        HidePanel(id);
    }
}

// The console's reload of a panel whose controls the game found once and keeps: the campaign
// map its 55 patches (54 of them made by cloning), the prompt its edit box and buttons. A
// reload the console takes must leave the game working on the reloaded controls; a refused
// one changes nothing. A suite of its own, last in the file: without the mend the prompt
// writes into controls the reload freed, which no later test should meet.
class ConsoleReloadOfKeptControls : public DeveloperConsoleTest {};

TEST_F(ConsoleReloadOfKeptControls, TheGameIsLeftOnTheReloadedControls)
{
    InitCampaignMapPanel();
    CGuiPanel* map = GetPanelById(PANEL_CAMPAIGN_MAP);
    ASSERT_NE(nullptr, map);
    // The look-up answers the first holder for a name it misses.
    auto patchName = [](CGuiPanel* panel) {
        return std::wstring(panel->SpriteHolder[(uint32_t)panel->GetSpriteHolderId(L"SPR_PATCH_54")]->KeyName);
    };
    ASSERT_EQ(L"SPR_PATCH_54", patchName(map));
    if (ReloadDeveloperPanel(map)) {
        EXPECT_EQ(L"SPR_PATCH_54", patchName(GetPanelById(PANEL_CAMPAIGN_MAP)))
            << "the reload dropped the map's cloned patches; the map still keeps the freed ones";
    }

    InitPromptPanel();
    CGuiPanel* prompt = GetPanelById(PROMPT_PANEL);
    ASSERT_NE(nullptr, prompt);
    if (ReloadDeveloperPanel(prompt)) {
        uint8_t open = 0;
        ASSERT_TRUE(OpenPromptPanel(PROMPT_SAVE_NAME, &open, L"AfterReload"));
        EXPECT_STREQ(L"AfterReload", GetPanelById(PROMPT_PANEL)->GetEditBox(L"EDB_TEXTBOX")->EditText)
            << "the prompt wrote its text into an edit box the reload freed";
        HidePanel(PROMPT_PANEL);
    }
}

} // namespace
