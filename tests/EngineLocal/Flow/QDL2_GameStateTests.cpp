// Game-state initialisation on a real device: the tile value buffer and its view, the
// save picture drawn into its target and written as a BMP, the locked lists and their
// release; the small operations on the game globals; the save list's header reader.
#include <gtest/gtest.h>
#include "QDL2_GameGlobal.h"
#include "QDL2_SaveGame.h"
#include "QE_Actor.h"
#include "QE_BaseTable.h"
#include "Morvane_OrvaneHuman.h"
#include "QE_EngineGlobal.h"
#include "QE_Input.h"
#include "QE_GUI_Panel.h"
#include "QE_MeshDraw.h"
#include "QE_RenderTargetTexture.h"
#include "QE_SafeFileData.h"
#include "QE_String.h"
#include "Morvane_VariableDefinitions.h"
#include "LogCapture.h"
#include "TestDevice.h"
#include "TestFiles.h"
#include "FileTestEnvironment.h"
#include "GamePanelsEnvironment.h"

#include <cstring>
#include <string>

// The game code under test calls the game's panels, as in the game.
static const auto* const GamePanelsRegistered = AddFileTestEnvironment(new GamePanelsEnvironment);

namespace {

const auto Environment = (AddTestDeviceEnvironment(L"Game state test", true), 0);

class GameState : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(HasTestDevice()) << "no Direct3D device under this display"; }
};

TEST_F(GameState, InitMakesTheTileBufferThePictureTargetAndTheListsAndReleaseFreesThem)
{
    GameGlobal.CameraMode = 3;
    GameGlobal.ResynchroniseRequest = 0;
    GameGlobal.ScreenView.Fade.Duration = 4.0f;
    GameGlobal.TileValueGrid[TILE_VALUE_COUNT - 1] = 7;
    GameGlobal.InitGameRunRecords();

    EXPECT_EQ(1, GameGlobal.ResynchroniseRequest);
    EXPECT_EQ(0, GameGlobal.CameraMode);
    EXPECT_FLOAT_EQ(0.0f, GameGlobal.ScreenView.Fade.Duration);
    EXPECT_FLOAT_EQ(1.0f, GameGlobal.ScreenView.Fade.FadeColour[1]);
    EXPECT_FLOAT_EQ(0.74509805f, GameVariableDefinitions.AlignColourNeutral[0]);
    ASSERT_NE(nullptr, GameGlobal.TileValueBuffer);
    ASSERT_NE(nullptr, GameGlobal.TileValueView);
    D3D11_BUFFER_DESC desc;
    GameGlobal.TileValueBuffer->GetDesc(&desc);
    EXPECT_EQ(67600u, desc.ByteWidth);
    EXPECT_EQ(4u, desc.StructureByteStride);
    D3D11_SHADER_RESOURCE_VIEW_DESC view;
    GameGlobal.TileValueView->GetDesc(&view);
    EXPECT_EQ(D3D11_SRV_DIMENSION_BUFFEREX, view.ViewDimension);
    EXPECT_EQ((UINT)TILE_VALUE_COUNT, view.BufferEx.NumElements);
    // The same cells as a texture for the ground markers' pixels, handed to the mesh draw.
    ASSERT_NE(nullptr, GameGlobal.PlacementGridView);
    EXPECT_EQ(GameGlobal.PlacementGridView, GetMeshDrawSettings()->MarkerGridView);
    D3D11_TEXTURE2D_DESC grid;
    GameGlobal.PlacementGridTexture->GetDesc(&grid);
    EXPECT_EQ(130u, grid.Width);
    EXPECT_EQ(130u, grid.Height);
    EXPECT_EQ(DXGI_FORMAT_R32_SINT, grid.Format);
    ASSERT_NE(nullptr, GameGlobal.ScriptTimerList);
    ASSERT_NE(nullptr, GameGlobal.TimedMarkerList);
    GameGlobal.ScriptTimerList->Entries.Add(new LockedListEntry);

    RenderTargetTexture* target = GetRenderTargetById(GameGlobal.SavePictureTarget);
    ASSERT_NE(nullptr, target);
    EXPECT_EQ(436, target->Width);
    EXPECT_EQ(246, target->Height);
    EXPECT_EQ(-1, GameGlobal.SavePictureReady);

    // The picture of a save: drawn in the frame of the save, written in the next update.
    DeleteTree(L"Saves");
    MakeFolders(L"Saves");
    GameGlobal.GameCalendar.HistoryYear = 0;
    RequestSave(L"Picture");
    PerformSaveRequest();
    EXPECT_EQ(0, GameGlobal.SavePictureReady);
    const float colour[4] = { 1.0f, 0.0f, 0.0f, 1.0f };
    RenderSavePicture(colour);
    EXPECT_EQ(0, GameGlobal.SavePictureFlag);
    EXPECT_EQ(1, GameGlobal.SavePictureReady);
    WriteSavePictureWhenReady();
    EXPECT_EQ(-1, GameGlobal.SavePictureReady);
    uint32_t width = 0;
    uint32_t height = 0;
    const std::vector<uint32_t> texels = ReadImageFile(L"Saves\\Picture.bmp", &width, &height);
    ASSERT_EQ(436u, width);
    ASSERT_EQ(246u, height);
    EXPECT_EQ(0xff0000ffu, texels[0]);
    EXPECT_EQ(0xff0000ffu, texels[texels.size() - 1]);

    // A save asked for after the frame's update: that frame draws no picture, the next
    // one, whose update makes the save, does, and the picture is written beside it.
    RequestSave(L"Late");
    const float green[4] = { 0.0f, 1.0f, 0.0f, 1.0f };
    RenderSavePicture(green);
    EXPECT_EQ(1, GameGlobal.SavePictureFlag);
    EXPECT_EQ(-1, GameGlobal.SavePictureReady);
    PerformSaveRequest();
    RenderSavePicture(green);
    WriteSavePictureWhenReady();
    const std::vector<uint32_t> late = ReadImageFile(L"Saves\\Late.bmp", &width, &height);
    ASSERT_EQ(436u * 246u, late.size()) << "the late save has no picture";
    EXPECT_EQ(0xff00ff00u, late[0]);

    GameGlobal.PlazaTemplates.AddNew();        // a plaza kind of the game state goes with it
    GameGlobal.ReleaseGameRunRecords();
    EXPECT_EQ(0u, GameGlobal.PlazaTemplates.ElementNum());
    EXPECT_EQ(nullptr, GameGlobal.TileValueBuffer);
    EXPECT_EQ(nullptr, GameGlobal.TileValueView);
    EXPECT_EQ(nullptr, GameGlobal.PlacementGridView);
    EXPECT_EQ(nullptr, GetMeshDrawSettings()->MarkerGridView);
    EXPECT_EQ(nullptr, GameGlobal.ScriptTimerList);
    EXPECT_EQ(-1, GameGlobal.SavePictureTarget);
    EXPECT_EQ(0, target->ReferenceCount);
}

// The worker tools' models are loaded once with the game state, one per row of their table
// in row order, each from its row's file; the release gives them all back.
TEST_F(GameState, InitPreloadsEveryToolModelAndReleaseFreesThem)
{
    if (GetBaseTableCount() == 0) {
        LoadBaseList(L"Data\\Base\\Base.mvdb");
    }
    const int32_t rows = GetBaseRowCount(TABLE_TOOLS);
    ASSERT_GT(rows, 0) << "the data tree's tools";
    GameGlobal.InitGameRunRecords();
    ASSERT_EQ((uint32_t)rows, GameGlobal.PreloadedModels.ElementNum());
    for (int32_t row = 0; row < rows; row++) {
        QE_Assembly expected;
        ASSERT_EQ(0, QE_Assembly::LoadModelEntity(&expected, QueryFieldString(TABLE_TOOLS, row, 2), false, 0));
        const QE_Assembly* model = GameGlobal.PreloadedModels[row];
        ASSERT_NE(nullptr, model) << row;
        EXPECT_GT(model->Meshes.ElementNum(), 0u) << row;
        EXPECT_EQ(expected.Meshes.ElementNum(), model->Meshes.ElementNum()) << row;
        expected.ReleaseAssemblyElements();
    }
    GameGlobal.ReleaseGameRunRecords();
    EXPECT_EQ(0u, GameGlobal.PreloadedModels.ElementNum());
}

TEST_F(GameState, ScreenColourActorIdentityInputModeAndDlcQuery)
{
    struct FadeCase { float Duration, Elapsed; uint8_t Reverse; float Alpha; } fades[] = {
        { 2.0f, 0.5f, 1, 0.75f }, { 2.0f, 0.5f, 0, 0.25f }, { 0.0f, 0.5f, 0, 0.0f }, { 0.0f, 0.5f, 1, 1.0f },
    };
    for (const FadeCase& c : fades) {
        GameGlobal.ScreenView.Fade.Duration = c.Duration;
        GameGlobal.ScreenView.Fade.Elapsed = c.Elapsed;
        GameGlobal.ScreenView.Fade.Reverse = c.Reverse;
        EXPECT_FLOAT_EQ(c.Alpha, GetScreenFadeColour(&GameGlobal)[3]);
    }
    GameGlobal.ScreenView.ScriptColourOverride = 1;
    GameGlobal.ScreenView.ScriptOverrideColour[3] = 0.4f;
    EXPECT_FLOAT_EQ(0.4f, GetScreenFadeColour(&GameGlobal)[3]);
    GameGlobal.ScreenView.ScriptColourOverride = 0;
    GameGlobal.ScreenView.Fade = ScreenFadeState();

    QEActor a, b, c;
    b.ActorId = a.ActorId;
    const void* recordA[3] = { nullptr, nullptr, &a };
    const void* recordB[3] = { nullptr, nullptr, &b };
    const void* recordC[3] = { nullptr, nullptr, &c };
    EXPECT_TRUE(GetEqualValuesFunction()(recordA, recordB));
    EXPECT_FALSE(GetEqualValuesFunction()(recordA, recordC));

    EXPECT_TRUE(SetGameplayInputMode(&GameGlobal, 1));
    EXPECT_EQ(0, Input.Mode);
    EXPECT_FALSE(SetGameplayInputMode(&GameGlobal, 0));
    EXPECT_EQ(0, Input.Mode);

    EXPECT_FALSE(IsDlcActive(1));
    DlcInfo* inactive = QEngine->DlcList.AddNew();
    inactive->ID = 1;
    inactive->Active = 0;
    DlcInfo* active = QEngine->DlcList.AddNew();
    active->ID = 3;
    active->Active = 1;
    EXPECT_FALSE(IsDlcActive(1));
    EXPECT_TRUE(IsDlcActive(3));
    QEngine->DlcList.DeleteAllPointers();
}

// Headers written by hand: the DLC check, old versions, short files.
TEST_F(GameState, SaveListHeaderReaderChecksDlcsAndVersions)
{
    DeleteTree(L"Saves");
    MakeFolders(L"Saves");
    DlcInfo* dlc = QEngine->DlcList.AddNew();
    dlc->ID = 1;
    dlc->Active = 1;
    auto header = [](int32_t version, std::vector<int32_t> dlcs) {
        std::string bytes((const char*)&version, 4);
        bytes.append(128 + 12, '\0');
        const int32_t month = 6, year = 3;
        bytes.append((const char*)&month, 4);
        bytes.append((const char*)&year, 4);
        bytes.append(12, '\0');
        if (version >= 84) {
            const int32_t n = (int32_t)dlcs.size();
            bytes.append((const char*)&n, 4);
            for (int32_t id : dlcs) {
                bytes.append((const char*)&id, 4);
            }
        }
        if (version >= 93) bytes.append(4, '\0');
        if (version >= 46) bytes.append(4, '\0');
        if (version >= 76) bytes.append(128, '\0');
        if (version >= 91) bytes.append(8, '\0');
        if (version >= 77) bytes.append(4, '\0');
        if (version >= 31) {
            std::string town(128, 'A');        // no terminator in the field
            bytes += town;
            const int32_t people[3] = { 5, 6, 7 };
            bytes.append((const char*)people, 12);
        }
        return bytes;
    };
    struct Case { const char* Name; std::string Bytes; int32_t Version; int32_t Adults; bool DefaultTown; } cases[] = {
        { "current", header(149, { 1 }), 149, 5, false },
        { "dlc 2 never missing", header(149, { 2 }), 149, 5, false },
        { "missing dlc", header(149, { 3 }), 68, 5, false },
        { "old", header(68, {}), 68, 5, false },
        { "before town names", header(30, {}), 30, 0, true },
        // A DLC list that cannot be read whole proves nothing: not loadable.
        { "inflated dlc count", header(149, {}).substr(0, 164) + std::string("\xff\xff\xff\x0f", 4), 68, 0, true },
        { "impossible dlc count", header(149, {}).substr(0, 164) + std::string("\xff\xff\xff\x7f", 4), 68, 0, true },
        { "negative dlc count", header(149, {}).substr(0, 164) + std::string("\xfe\xff\xff\xff", 4), 68, 0, true },
        { "dlc list cut short", header(149, {}).substr(0, 164) + std::string("\x02\0\0\0\x01\0\0\0", 8), 68, 0, true },
        { "three bytes", std::string(3, '\x95'), 0, 0, true },
        // Cut inside the town name, and inside the population: damaged, not loadable.
        { "cut in the town name", header(149, { 1 }).substr(0, 340), 68, 0, true },
        { "cut in the population", header(149, { 1 }).substr(0, header(149, { 1 }).size() - 2), 68, 0, false },
    };
    QE_SafeFileData list;
    for (const Case& c : cases) {
        ASSERT_TRUE(WriteFileBytes(L"Saves\\Head.zrs", c.Bytes));
        list.ReadSaveHeader(L"Saves\\Head.zrs");
        const SaveHeaderInfo* info = list.saveGameData[list.saveGameData.ElementNum() - 1];
        EXPECT_EQ(c.Version, info->Version) << c.Name;
        EXPECT_EQ(c.Adults, info->Adults) << c.Name;
        EXPECT_EQ(c.DefaultTown, wcscmp(info->TownName, DefaultSaveTownName) == 0) << c.Name;
        if (!c.DefaultTown) {
            EXPECT_EQ(63u, wcslen(info->TownName)) << c.Name;   // the full field ends in a forced terminator
        }
    }
    QEngine->DlcList.DeleteAllPointers();
    LogCapture log;
    {
        QE_SafeFileData leftOver;
        leftOver.ReadSaveHeader(L"Saves\\Head.zrs");
    }
    EXPECT_TRUE(log.Contains("Error,QE_SafeFileData::~QE_SafeFileData() saveGameData is not released,element num: <1>"));
    list.ReleaseSaveGameData();
    EXPECT_EQ(0u, list.saveGameData.ElementNum());
}

// The header's panel positions come back inside the screen: a panel whose edge would pass
// the right or bottom edge ends 50 units before it, and none starts above the top.
TEST_F(GameState, SavedPanelPositionsAreTakenAndGivenBackInsideTheScreen)
{
    LoadPanelList(L"Data\\Panels\\Panels.pan");
    CGuiPanel* first = GetPanelById(13);
    CGuiPanel* second = GetPanelById(14);
    ASSERT_NE(nullptr, first);
    ASSERT_NE(nullptr, second);
    first->Position = qeFloat2(30.0f, 40.0f);
    CaptureSavedPanelState();
    EXPECT_FLOAT_EQ(30.0f, GameGlobal.StoredPanelPositions[0][0]);
    EXPECT_FLOAT_EQ(40.0f, GameGlobal.StoredPanelPositions[0][1]);

    const qeFloat2 screen = GetGuiScreenSize();
    struct Case { int32_t Version; float X, Y; float WantX, WantY; } cases[] = {
        { 149, 5000.0f, 5000.0f, screen.x - first->Size.x - 50.0f, screen.y - first->Size.y - 50.0f },
        { 149, 100.0f, 120.0f, 100.0f, 120.0f },
        { 149, -20.0f, -10.0f, -20.0f, 0.0f },
        { 75, 100.0f, 120.0f, 7.0f, 8.0f },    // older files carry no positions
    };
    for (const Case& c : cases) {
        first->Position = qeFloat2(7.0f, 8.0f);
        GameGlobal.StoredPanelPositions[0][0] = c.X;
        GameGlobal.StoredPanelPositions[0][1] = c.Y;
        ApplySavedPanelState(c.Version);
        EXPECT_FLOAT_EQ(c.WantX, first->Position.x) << c.Version << " " << c.X;
        EXPECT_FLOAT_EQ(c.WantY, first->Position.y) << c.Version << " " << c.Y;
    }
}

}   // namespace
