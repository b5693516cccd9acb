#include "QE_Render.h"
#include "QDL2_GameGlobal.h"
#include "QDL2_PendingServices.h"
#include "QE_IngameEditorMarkers.h"
#include "Dunmarrow3FrameUpdates.h"
#include "QE_BaseTable.h"
#include "QE_EngineGlobal.h"
#include "QE_PostEffect.h"
#include "QE_PostEffectShaders.h"
#include "QE_RenderDevice.h"
#include "QE_SSAO.h"
#include "LogCapture.h"
#include "SceneDrawTarget.h"
#include "TestDevice.h"
#include "FileTestEnvironment.h"
#include "GuiFixtures.h"
#include "TestFiles.h"
#include "TestDataFiles.h"
#include "QE_GUI_Init.h"
#include "QE_GUI_KeptBackground.h"
#include "QE_GUI_Panel.h"
#include "QE_GUI_Cursor.h"
#include "QE_Input.h"
#include "QE_CameraMath.h"
#include "QE_CascadedShadowsManager.h"
#include "QE_MaterialList.h"
#include "QE_RenderOrder.h"
#include "QE_RenderStates.h"
#include "QE_RenderTargetDraw.h"
#include "QE_RenderTargetTexture.h"
#include "QE_Assembly.h"
#include "Morvane_Sun.h"
#include "QE_Ambient.h"
#include "QE_ShaderList.h"
#include "QE_SceneLights.h"
#include "QE_MeshDraw.h"
#include "QE_StaticMeshList.h"
#include "QE_TextureList.h"

#include <gtest/gtest.h>
#include <cstring>
#include <string>
#include <algorithm>
#include <functional>
#include <vector>

namespace {

const auto Environment = (AddTestDeviceEnvironment(L"Frame render test", true), 0);

// The separate panels live as long as the program: give them back before it ends.
class GuiReleaseEnvironment : public ::testing::Environment {
public:
    void TearDown() override { ReleaseGui(); }
};
const auto* const GuiRelease = AddFileTestEnvironment(new GuiReleaseEnvironment);

const uint32_t YELLOW = 0xFF00FFFFu;
const uint32_t MAGENTA = 0xFFFF00FFu;

std::vector<std::wstring> ScreenshotFiles()
{
    std::vector<std::wstring> files;
    WIN32_FIND_DATAW found;
    HANDLE search = FindFirstFileW(L"Screenshots\\Dunmarrow2_*.png", &found);
    if (search == INVALID_HANDLE_VALUE) {
        return files;
    }
    do {
        files.push_back(std::wstring(L"Screenshots\\") + found.cFileName);
    } while (FindNextFileW(search, &found));
    FindClose(search);
    return files;
}

void RemoveScreenshots()
{
    for (const std::wstring& file : ScreenshotFiles()) {
        DeleteFileW(file.c_str());
    }
    RemoveDirectoryW(L"Screenshots");
}

class FrameRender : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        if (!HasTestDevice() || Initialised) {
            return;
        }
        QEngine->ApplicationKind = APPLICATION_GAME;
        if (GetBaseTableCount() == 0) {
            LoadBaseList(L"Data\\Base\\Base.mvdb");
        }
        InitPostEffects();
        Initialised = true;
    }
    void SetUp() override
    {
        ASSERT_TRUE(HasTestDevice());
        ASSERT_TRUE(Initialised);
        RemoveScreenshots();
    }
    // A shown 200-pixel yellow panel at the position, and the cursor table's first cursor:
    // a 16-pixel magenta square whose sprite follows the mouse.
    static void AddPanelAndCursor(const qeFloat2& position, CGuiPanel** shown)
    {
        QEngine->GuiScaling = 0;
        if (GuiEffectsShader < 0) {
            InitGui();
        }
        CreateDirectoryW(L"FrameFixtures", nullptr);
        WriteFileBytes(L"FrameFixtures\\Yellow.dds", SolidDds(8, YELLOW));
        WriteFileBytes(L"FrameFixtures\\Magenta.dds", SolidDds(8, MAGENTA));
        CGuiPanel* panel = *shown = PanelTable.Add(new CGuiPanel);
        panel->Load(WriteFixture(L"FrameFixtures", L"panel.pan",
                                 "Size: 200 200\n"
                                 "SpriteHolder: { Position: 0 0 Sprite: { Texture: FrameFixtures\\Yellow.dds "
                                 "SourceRect: 0 8 0 8 Scale: 25 25 } }\n")
                        .c_str());
        panel->Position = position;
        panel->Visible = true;
        PanelDrawOrder.AddValue(0);
        ASSERT_TRUE(LoadCursorTable(WriteFixture(L"FrameFixtures", L"CursorsTable.ctb",
                                                 "Cursor: { Sprite: { Texture: FrameFixtures\\Magenta.dds "
                                                 "SourceRect: 0 8 0 8 Scale: 2 2 } }\n")
                                        .c_str()));
    }
    void TearDown() override
    {
        GameGlobal.GameFlowState = EGPS_MAINMENU;
        QEngine->ScreenshotRequest = 0;
        RemoveScreenshots();
    }
    static bool Initialised;
};
bool FrameRender::Initialised = false;

TEST_F(FrameRender, ScreenshotRequestWritesTwoPngsOfTheWindowSizeInAGameOnly)
{
    struct Case {
        int32_t FlowState;
        size_t  Files;
        int32_t RequestAfter;
    };
    const Case cases[] = {
        { EGPS_INGAME, 2, 0 },
        { EGPS_MAINMENU, 0, 1 },               // the front end has no world to show
    };
    for (const Case& c : cases) {
        RemoveScreenshots();
        GameGlobal.GameFlowState = c.FlowState;
        QEngine->ScreenshotRequest = 1;
        LogCapture log;
        Render();
        EXPECT_EQ(QEngine->ScreenshotRequest, c.RequestAfter) << c.FlowState;
        const std::vector<std::wstring> files = ScreenshotFiles();
        ASSERT_EQ(files.size(), c.Files) << c.FlowState;
        for (const std::wstring& file : files) {
            uint32_t width = 0, height = 0;
            const std::vector<uint32_t> texels = ReadImageFile(file, &width, &height);
            EXPECT_FALSE(texels.empty());
            EXPECT_EQ((int)width, QEngine->BackBufferWidth);
            EXPECT_EQ((int)height, QEngine->BackBufferHeight);
        }
        if (c.Files) {
            for (const char* line : { "SaveScreenShot>>>>>", "SaveScreenShot A", "SaveScreenShot B", "SaveScreenShot<<<<<<",
                                      "TakeScreenShot <Screenshots\\Dunmarrow2_", "TakeScreenShot <<<<<<<" }) {
                EXPECT_TRUE(log.Contains(line)) << line;
            }
        }
    }
}

// The GUI panel over the scene and the software cursor over the panel, read back from the
// back buffer where each lies.
TEST_F(FrameRender, CursorIsDrawnOverThePanelAndThePanelOverTheScene)
{
    CGuiPanel* panel = nullptr;
    ASSERT_NO_FATAL_FAILURE(AddPanelAndCursor(qeFloat2(100.0f, 100.0f), &panel));
    QEngine->ApplicationKind = APPLICATION_GAME;

    struct Case {
        uint8_t CursorWanted;
        bool    CursorDrawn;
    };
    const Case cases[] = { { 1, true }, { 0, false } };
    for (const Case& c : cases) {
        QEngine->InputDeviceKind = 0;
        QEngine->CursorWanted = c.CursorWanted;
        Input.Cursor.renderPos = qeFloat2(150.0f, 150.0f);
        SelectCursor(0, 0.0f, 0.0f);            // as the game update does each frame
        Render();
        RenderDevice* device = GetRenderDevice();
        ID3D11Resource* resource = nullptr;
        device->BackBufferView->GetResource(&resource);
        ASSERT_NE(resource, nullptr);
        uint32_t width = 0, height = 0;
        const std::vector<uint32_t> shown = ReadTexels((ID3D11Texture2D*)resource, &width, &height);
        resource->Release();
        ASSERT_GE(width, 400u);
        ASSERT_GE(height, 400u);
        auto at = [&](int x, int y) { return shown[(size_t)y * width + x] | 0xFF000000u; };
        EXPECT_NE(at(50, 50), YELLOW);                 // the scene beside the panel
        EXPECT_NE(at(50, 50), MAGENTA);
        EXPECT_EQ(at(120, 120), YELLOW);               // the panel
        EXPECT_EQ(at(250, 250), YELLOW);
        EXPECT_EQ(at(157, 157), c.CursorDrawn ? MAGENTA : YELLOW) << (int)c.CursorWanted;   // the cursor over it
        EXPECT_EQ(at(170, 170), YELLOW);               // past the cursor's 16 pixels
        EXPECT_EQ(QEngine->CursorShown, c.CursorWanted);
    }
    PanelDrawOrder.DeleteAllPointers();
    PanelTable[0]->ReleaseControls();
    PanelTable.DeleteAllPointers();
    QEngine->CursorWanted = 1;
}


std::vector<std::string>* PassLog = nullptr;
void RecordPass(const char* pass) { PassLog->push_back(pass); }

// One frame's passes as the frame names them.
std::vector<std::string> RecordFrame()
{
    std::vector<std::string> passes;
    PassLog = &passes;
    RenderPassTrace = RecordPass;
    Render();
    RenderPassTrace = nullptr;
    PassLog = nullptr;
    return passes;
}

std::string Joined(const std::vector<std::string>& passes)
{
    std::string text;
    for (const std::string& pass : passes) {
        text += pass + " | ";
    }
    return text;
}

// The passes of one frame in their order: the front end draws only its GUI; a game or the
// editor draws its world first; the conditional passes join or leave their places.
TEST_F(FrameRender, OneFrameRunsItsPassesInOrder)
{
    QEngine->CursorWanted = 0;
    QEngine->InputDeviceKind = 0;
    const std::vector<std::string> world = {
        "Begin", "World set-up", "White ambient map", "Culling", "Clear a lot of RTVs states and such", "Clears",
        "ClearBeforeRendering", "Opaque scene", "Universal fields", "Foliage", "Sun glow", "Late kinds", "Particles and beams", "Shock waves",
        "Debug lines", "Flares", "Post effects", "GUI", "Final copy" };
    auto without = [](std::vector<std::string> passes, const std::string& pass) {
        passes.erase(std::find(passes.begin(), passes.end(), pass));
        return passes;
    };
    auto with = [](std::vector<std::string> passes, const std::string& before, std::vector<std::string> added) {
        passes.insert(std::find(passes.begin(), passes.end(), before), added.begin(), added.end());
        return passes;
    };
    struct Case {
        const char*              What;
        int32_t                  Application;
        int32_t                  FlowState;
        uint8_t                  AwaitingFirstGame;
        int32_t                  CameraMode;
        int32_t                  Screenshot;
        std::vector<std::string> Passes;
    };
    const Case cases[] = {
        { "front end", APPLICATION_GAME, EGPS_MAINMENU, 0, 0, 0, { "Begin", "GUI", "Final copy" } },
        { "front end asked for screenshots", APPLICATION_GAME, EGPS_MAINMENU, 0, 0, 1, { "Begin", "GUI", "Final copy" } },
        { "game", APPLICATION_GAME, EGPS_INGAME, 0, 0, 0, world },
        { "game before the first load", APPLICATION_GAME, EGPS_INGAME, 1, 0, 0, without(world, "World set-up") },
        { "editor at the front end", APPLICATION_EDITOR, EGPS_MAINMENU, 1, 0, 0, world },
        { "camera mode 5", APPLICATION_GAME, EGPS_INGAME, 0, 5, 0, without(world, "Foliage") },
        { "screenshots", APPLICATION_GAME, EGPS_INGAME, 0, 0, 1, with(world, "GUI", { "Screenshots" }) },
    };
    for (const Case& c : cases) {
        QEngine->ApplicationKind = c.Application;
        GameGlobal.GameFlowState = c.FlowState;
        GameGlobal.CameraMode = c.CameraMode;
        QEngine->AwaitingFirstGame = c.AwaitingFirstGame;
        QEngine->ScreenshotRequest = c.Screenshot;
        const int worldFrames = GetWorldFramesDrawn();
        const std::vector<std::string> passes = RecordFrame();
        EXPECT_EQ(passes, c.Passes) << c.What << ": " << Joined(passes);
        // The state dump's count of frames that drew the world follows the world's passes.
        const bool worldDrawn = std::find(c.Passes.begin(), c.Passes.end(), "Opaque scene") != c.Passes.end();
        EXPECT_EQ(GetWorldFramesDrawn() - worldFrames, worldDrawn ? 1 : 0) << c.What;
    }
    GameGlobal.CameraMode = 0;
    QEngine->ApplicationKind = APPLICATION_GAME;
    QEngine->AwaitingFirstGame = 1;
    QEngine->CursorWanted = 1;
}

// Shadows drawn while on; switched off, the shadow map is cleared once and then left.
// Ambient occlusion runs near the ground only, else the map is plain white.
TEST_F(FrameRender, ShadowAndOcclusionPassesFollowTheirSwitches)
{
    QEngine->CursorWanted = 0;
    GameGlobal.GameFlowState = EGPS_INGAME;
    CascadedShadowsManager* shadows = GetCascadedShadowsManager();
    shadows->CascadeCount = 1;
    QEngine->Camera.Position = qeFloat3(10.0f, 20.0f, 30.0f);
    struct ShadowCase {
        uint8_t     On;
        float       Zoom;
        const char* Expected;                  // after "Clears", or null for none
        float       Extent;
    };
    const ShadowCase shadowCases[] = {
        { 1, 0.5f, "RenderShadowsForAllCascades()", 200.0f },
        { 1, 0.8f, "RenderShadowsForAllCascades()", 400.0f },
        { 0, 0.5f, "Clear shadow map", 0.0f },
        { 0, 0.5f, nullptr, 0.0f },
    };
    for (const ShadowCase& c : shadowCases) {
        QEngine->ShadowsEnabled = c.On;
        QEngine->Camera.Zoom = c.Zoom;
        const std::vector<std::string> passes = RecordFrame();
        auto clears = std::find(passes.begin(), passes.end(), "Clears");
        ASSERT_NE(clears, passes.end());
        EXPECT_EQ(*(clears + 1), c.Expected ? c.Expected : "ClearBeforeRendering") << Joined(passes);
        if (c.On) {
            EXPECT_FLOAT_EQ(shadows->BoxMaxOffset.x, c.Extent);
            EXPECT_FLOAT_EQ(shadows->SceneAABBMin.y, 20.0f - c.Extent);
            EXPECT_FLOAT_EQ(shadows->SceneAABBMax.z, 30.0f + c.Extent);
        }
    }
    shadows->CascadeCount = 0;

    CPostEffectSystem* post = GetPostEffectSystem();
    const uint8_t occlusionKept = QEngine->AmbientOcclusionOn;
    const float scaleKept = post->Options.SsaoMapScale;
    struct OcclusionCase {
        uint8_t On;
        float   Zoom;
        bool    Runs;
    };
    const OcclusionCase occlusionCases[] = { { 1, 0.5f, true }, { 1, 0.65f, false }, { 0, 0.5f, false } };
    for (const OcclusionCase& c : occlusionCases) {
        QEngine->AmbientOcclusionOn = c.On;
        post->Options.SsaoMapScale = 0.5f;
        QEngine->Camera.Zoom = c.Zoom;
        const std::vector<std::string> passes = RecordFrame();
        const std::vector<std::string> expected =
            c.Runs ? std::vector<std::string>{ "RenderNormalDepth()", "ComputeSsao()", "BlurAmbientMap()" }
                   : std::vector<std::string>{ "White ambient map" };
        auto first = std::find(passes.begin(), passes.end(), expected[0]);
        ASSERT_NE(first, passes.end()) << c.Zoom << ": " << Joined(passes);
        EXPECT_TRUE(std::equal(expected.begin(), expected.end(), first)) << Joined(passes);
        EXPECT_EQ(*(first + (long)expected.size()), "Culling");
    }
    QEngine->AmbientOcclusionOn = occlusionKept;
    post->Options.SsaoMapScale = scaleKept;
    QEngine->Camera.Zoom = 0.0f;
    QEngine->ShadowsEnabled = 0;
    QEngine->CursorWanted = 1;
}

// The signpost 3 units in front of the game camera; its board lies across the middle of
// the upper half of the screen (about x 516..764 at y 222).
struct SignpostScene {
    uint32_t Id = 0;
    CCamera  Kept;
    float    FarKept = 0.0f;

    bool Open()
    {
        LoadMeshDrawShaders();
        Id = CreateMesh(L"Data\\Models\\Signpost\\Signpost.mdl", false, true, 0,
                        L"Data\\Models\\Signpost\\Signpost.mtr", nullptr, nullptr);
        if (!PumpUntil([] { return IsMeshLoadQueueEmpty() && !IsAnyTexturesWaitingForReleaseOrUnloaded(); }) ||
            !IsMeshReady(Id)) {
            return false;
        }
        GetMeshInstance(Id)->State.InView = 1;
        CCamera& camera = QEngine->Camera;
        Kept = camera;
        FarKept = QEngine->FarPlaneDistance;
        QEngine->FarPlaneDistance = 100.0f;
        camera.Position = qeFloat3(0, 1, -3);
        MatrixLookAtLH(camera.ShaderView, qeFloat3(0, 1, -3), qeFloat3(0, 1, 0), qeFloat3(0, 1, 0));
        SetCameraProjection(&camera, 3.14159265f / 3.0f,
                            (float)QEngine->BackBufferWidth / QEngine->BackBufferHeight, 0.1f, 100.0f);
        MatrixMultiply(camera.ViewProjection, camera.ShaderView, camera.Projection);
        return true;
    }
    QE_Mesh* Mesh() const { return GetMesh(Id); }
    ~SignpostScene()
    {
        if (!Id) {
            return;
        }
        QEngine->Camera = Kept;
        QEngine->FarPlaneDistance = FarKept;
        ReleaseMesh(Id);
        PumpUntil([] { return IsMeshLoadQueueEmpty(); });
    }
};

// Wood of the board: red well above blue (the background is a greenish grey).
bool IsWood(uint32_t texel)
{
    return (int)(texel & 0xFF) - (int)((texel >> 16) & 0xFF) > 40;
}

uint32_t BackBufferTexel(int x, int y)
{
    ID3D11Resource* resource = nullptr;
    GetRenderDevice()->BackBufferView->GetResource(&resource);
    uint32_t width = 0, height = 0;
    const std::vector<uint32_t> shown = ReadTexels((ID3D11Texture2D*)resource, &width, &height);
    resource->Release();
    return shown.empty() ? 0 : shown[(size_t)y * width + x] | 0xFF000000u;
}

// A front-end frame whose copy would be the plain one draws its GUI straight into the back
// buffer and leaves the frame target alone; with a colour-blind filter or a debug view that
// replaces the copy the GUI goes into the frame target and is copied. The screen shows the panel either way.
TEST_F(FrameRender, TheFrontEndDrawsItsGuiIntoTheBackBufferWhenTheCopyIsPlain)
{
    CGuiPanel* panel = nullptr;
    ASSERT_NO_FATAL_FAILURE(AddPanelAndCursor(qeFloat2(100.0f, 100.0f), &panel));
    QEngine->ApplicationKind = APPLICATION_GAME;
    GameGlobal.GameFlowState = EGPS_MAINMENU;
    CPostEffectSystem* post = GetPostEffectSystem();
    const int32_t colourBlind = post->Options.ColorblindMode;
    const int32_t viewMode = post->DebugViewMode;
    struct Case {
        const char* What;
        int32_t     ColourBlind;
        int32_t     ViewMode;
        bool        Copied;
    };
    const Case cases[] = {
        { "plain copy", 0, 0, false },
        { "colour-blind filter", 2, 0, true },
        { "overdraw view", 0, 3, true },
        { "light-grid view", 0, 13, true },
        { "mode 4 builds no filter", 4, 0, false },
    };
    RenderDevice* device = GetRenderDevice();
    const float marker[4] = { 0.0f, 0.0f, 1.0f, 1.0f };   // blue
    for (const Case& c : cases) {
        post->Options.ColorblindMode = c.ColourBlind;
        post->DebugViewMode = c.ViewMode;
        device->Context->ClearRenderTargetView(device->SceneColourTarget.RenderTargetView, marker);
        const std::string passes = Joined(RecordFrame());
        uint32_t width = 0, height = 0;
        ID3D11Resource* resource = nullptr;
        device->SceneColourTarget.RenderTargetView->GetResource(&resource);   // the view the frame binds
        const std::vector<uint32_t> frame = ReadTexels((ID3D11Texture2D*)resource, &width, &height);
        resource->Release();
        ASSERT_GE(width, 400u);
        const uint32_t inFrame = frame[(size_t)120 * width + 120] | 0xFF000000u;
        // Copied: the GUI is in the frame target; drawn straight: the frame target has no GUI.
        if (c.Copied) {
            EXPECT_EQ(inFrame, YELLOW) << c.What << std::hex << " " << inFrame << " " << passes;
        } else {
            EXPECT_NE(inFrame, YELLOW) << c.What << " " << passes;
        }
        if (c.ViewMode == 0) {
            EXPECT_EQ(BackBufferTexel(120, 120), YELLOW) << c.What;   // the panel on screen
            EXPECT_NE(BackBufferTexel(50, 50), YELLOW) << c.What;     // the clear beside it
        }
    }
    post->Options.ColorblindMode = colourBlind;
    post->DebugViewMode = viewMode;
    PanelDrawOrder.DeleteAllPointers();
    PanelTable[0]->ReleaseControls();
    PanelTable.DeleteAllPointers();
}

// The front end's background, a picture of opaque texels over the whole back buffer
// behind an empty panel and under a yellow panel, is drawn in the first frame and copied
// in the next, with the same pixels on screen and one GUI draw fewer; in the third the
// whole pass is copied and only the cursor drawn; hidden, the clear shows where it was,
// and shown again it is drawn again.
TEST_F(FrameRender, TheFrontEndCopiesItsUnchangedBackgroundPicture)
{
    CGuiPanel* panel = nullptr;
    ASSERT_NO_FATAL_FAILURE(AddPanelAndCursor(qeFloat2(100.0f, 100.0f), &panel));
    QEngine->ApplicationKind = APPLICATION_GAME;
    GameGlobal.GameFlowState = EGPS_MAINMENU;
    std::vector<uint32_t> texels(8 * 8);
    for (uint32_t i = 0; i < texels.size(); i++) {
        texels[i] = 0xFF000000u | (i * 4) | (255 - i * 4) << 16;
    }
    DdsFileDesc desc;
    desc.Width = desc.Height = 8;
    WriteFileBytes(L"FrameFixtures\\Picture.dds", MakeDdsFile(desc, texels));
    const float width = (float)QEngine->BackBufferWidth, height = (float)QEngine->BackBufferHeight;
    CGuiPanel* empty = PanelTable.Add(new CGuiPanel);
    empty->Load(WriteFixture(L"FrameFixtures", L"empty.pan", "Size: 4 4\n").c_str());
    CGuiPanel* picture = PanelTable.Add(new CGuiPanel);
    picture->Load(WriteFixture(L"FrameFixtures", L"picture.pan",
                               "Size: " + std::to_string((int)width) + " " + std::to_string((int)height) +
                                   "\nSpriteHolder: { Position: 0 0 Sprite: { Texture: FrameFixtures\\Picture.dds "
                                   "SourceRect: 0 8 0 8 Scale: " + std::to_string(width / 8.0f) + " " +
                                   std::to_string(height / 8.0f) + " } }\n")
                      .c_str());
    empty->Visible = picture->Visible = true;
    PanelDrawOrder.DeleteAllPointers();
    for (int32_t id : { 1, 2, 0 }) {                // the empty panel, the picture, the yellow panel
        PanelDrawOrder.AddValue(id);
    }
    auto screen = [] {
        ID3D11Resource* resource = nullptr;
        GetRenderDevice()->BackBufferView->GetResource(&resource);
        uint32_t w = 0, h = 0;
        const std::vector<uint32_t> shown = ReadTexels((ID3D11Texture2D*)resource, &w, &h);
        resource->Release();
        return shown;
    };
    Render();
    const int32_t drawn = QEngine->GuiDrawCounter;
    const std::vector<uint32_t> first = screen();
    Render();
    EXPECT_EQ(drawn - 1, QEngine->GuiDrawCounter) << "the picture copied";
    const std::vector<uint32_t> second = screen();
    ASSERT_EQ(first.size(), second.size());
    EXPECT_TRUE(first == second) << "the copied frame shows what the drawn one showed";
    EXPECT_EQ(YELLOW, second[(size_t)120 * (size_t)width + 120] | 0xFF000000u) << "the panel over the copy";
    Render();
    EXPECT_EQ(drawn - 1 - (int32_t)panel->VertexBuffer.Runs.ElementNum(), QEngine->GuiDrawCounter)
        << "the yellow panel as in the frame before: the whole pass copied, the cursor alone drawn";
    EXPECT_TRUE(first == screen()) << "the copied pass shows what the drawn frames showed";
    picture->Visible = false;
    Render();
    const std::vector<uint32_t> hidden = screen();
    EXPECT_NE(first[(size_t)50 * (size_t)width + 50], hidden[(size_t)50 * (size_t)width + 50]) << "the clear, no copy";
    picture->Visible = true;
    Render();
    EXPECT_EQ(drawn, QEngine->GuiDrawCounter) << "shown again, the picture is drawn";
    EXPECT_TRUE(first == screen());
    ForgetKeptGuiBackground();
    PanelDrawOrder.DeleteAllPointers();
    for (uint32_t i = 0; i < PanelTable.ElementNum(); i++) {
        PanelTable[i]->ReleaseControls();
    }
    PanelTable.DeleteAllPointers();
}

// The sprite cursor follows the screen fade: by day and at dusk it is drawn, past three
// quarters of fade (night) the world lights its own cursor and the sprite stays away.
TEST_F(FrameRender, TheSpriteCursorHidesUnderANightFade)
{
    CGuiPanel* panel = nullptr;
    ASSERT_NO_FATAL_FAILURE(AddPanelAndCursor(qeFloat2(100.0f, 100.0f), &panel));
    QEngine->ApplicationKind = APPLICATION_GAME;
    struct Case {
        float FadeAlpha;
        bool  CursorDrawn;
    };
    const Case cases[] = { { 0.0f, true }, { 0.75f, true }, { 0.76f, false }, { 1.0f, false } };
    float* fade = GameGlobal.ScreenView.Fade.CurrentColour;
    const float kept[4] = { fade[0], fade[1], fade[2], fade[3] };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.FadeAlpha);
        fade[0] = fade[1] = fade[2] = 0.0f;
        fade[3] = c.FadeAlpha;
        QEngine->InputDeviceKind = 0;
        QEngine->CursorWanted = 1;
        Input.Cursor.renderPos = qeFloat2(150.0f, 150.0f);
        SelectCursor(0, 0.0f, 0.0f);
        Render();
        EXPECT_EQ(BackBufferTexel(120, 120) | 0xFF000000u, YELLOW);   // the panel either way
        EXPECT_EQ(BackBufferTexel(157, 157) | 0xFF000000u, c.CursorDrawn ? MAGENTA : YELLOW);
    }
    for (int i = 0; i < 4; i++) {
        fade[i] = kept[i];
    }
    PanelDrawOrder.DeleteAllPointers();
    PanelTable[0]->ReleaseControls();
    PanelTable.DeleteAllPointers();
}

// A game frame with a model in the world, a GUI panel over part of it and the software
// cursor over the panel, read back from the back buffer: each lies over the one below.
TEST_F(FrameRender, ModelPanelAndCursorStackInAGameFrame)
{
    LoadMeshDrawShaders();
    CGuiPanel* panel = nullptr;
    ASSERT_NO_FATAL_FAILURE(AddPanelAndCursor(qeFloat2(600.0f, 150.0f), &panel));

    SignpostScene scene;
    ASSERT_TRUE(scene.Open());
    QEngine->ApplicationKind = APPLICATION_GAME;
    GameGlobal.GameFlowState = EGPS_INGAME;
    QEngine->AwaitingFirstGame = 0;
    QEngine->InputDeviceKind = 0;
    QEngine->CursorWanted = 1;
    Input.Cursor.renderPos = qeFloat2(700.0f, 250.0f);
    SelectCursor(0, 0.0f, 0.0f);
    Render();
    RenderDevice* device = GetRenderDevice();
    ID3D11Resource* resource = nullptr;
    device->BackBufferView->GetResource(&resource);
    ASSERT_NE(resource, nullptr);
    uint32_t width = 0, height = 0;
    const std::vector<uint32_t> shown = ReadTexels((ID3D11Texture2D*)resource, &width, &height);
    resource->Release();
    ASSERT_EQ((int)width, QEngine->BackBufferWidth);
    auto at = [&](int x, int y) { return shown[(size_t)y * width + x] | 0xFF000000u; };
    // The wooden board where only the model is; the background beside it.
    EXPECT_TRUE(IsWood(at(560, 222))) << std::hex << at(560, 222);
    EXPECT_FALSE(IsWood(at(100, 600))) << std::hex << at(100, 600);
    EXPECT_EQ(at(680, 222), YELLOW);           // the panel over the board
    EXPECT_EQ(at(707, 257), MAGENTA);          // the cursor over the panel
    EXPECT_EQ(at(720, 270), YELLOW);           // past the cursor's 16 pixels

    QEngine->AwaitingFirstGame = 1;
    PanelDrawOrder.DeleteAllPointers();
    PanelTable[0]->ReleaseControls();
    PanelTable.DeleteAllPointers();
}


// A mesh drawn with a shader of the PBR-transparent list leaves the opaque scene for its
// own pass after it, and a late mesh (code 0x20) is drawn in the late pass; both show.
TEST_F(FrameRender, TransparentAndLateMeshesHaveTheirOwnPasses)
{
    QEngine->CursorWanted = 0;
    SignpostScene scene;
    ASSERT_TRUE(scene.Open());
    QE_Mesh* mesh = scene.Mesh();
    const int32_t shader = GetMaterial(*mesh->MeshMaterials[0])->Shader;
    GameGlobal.GameFlowState = EGPS_INGAME;
    QEngine->AwaitingFirstGame = 0;
    struct Case {
        const char* What;
        bool        Transparent;
        int32_t     SortCode;
        const char* Pass;                      // the pass that draws it, after "Sun glow"
    };
    const Case cases[] = {
        { "opaque", false, 1, "Late kinds" },
        { "PBR transparent", true, 1, "PBR transparent" },
        { "late", false, 0x20, "Late kinds" },
    };
    for (const Case& c : cases) {
        ClearRenderOrderShaders();
        if (c.Transparent) {
            GetRenderOrderTable()->PbrTransparentShaders.Add(GetShader(shader));
        }
        mesh->RenderClass = c.SortCode;
        const std::vector<std::string> passes = RecordFrame();
        auto glow = std::find(passes.begin(), passes.end(), "Sun glow");
        ASSERT_NE(glow, passes.end()) << c.What;
        EXPECT_EQ(*(glow + 1), c.Pass) << c.What << ": " << Joined(passes);
        EXPECT_TRUE(IsWood(BackBufferTexel(560, 222))) << c.What << std::hex << " " << BackBufferTexel(560, 222);
        EXPECT_EQ(mesh->Shown, 1) << c.What;   // shown again after the opaque scene
    }
    ClearRenderOrderShaders();
    mesh->RenderClass = 1;
    QEngine->AwaitingFirstGame = 1;
    QEngine->CursorWanted = 1;
}


namespace {

// One mip of the full-screen group's texture, 8-bit RGBA texels row after row.
std::vector<uint32_t> GroupMip(uint32_t mip, uint32_t* width, uint32_t* height)
{
    RenderDevice* device = GetRenderDevice();
    ID3D11Texture2D* texture = device->MipChainA.Whole.Texture;
    D3D11_TEXTURE2D_DESC desc;
    texture->GetDesc(&desc);
    *width = std::max(1u, desc.Width >> mip);
    *height = std::max(1u, desc.Height >> mip);
    desc.Width = *width;
    desc.Height = *height;
    desc.MipLevels = 1;
    desc.Usage = D3D11_USAGE_STAGING;
    desc.BindFlags = 0;
    desc.CPUAccessFlags = D3D11_CPU_ACCESS_READ;
    desc.MiscFlags = 0;
    std::vector<uint32_t> texels;
    ID3D11Texture2D* staging = nullptr;
    if (FAILED(device->Device->CreateTexture2D(&desc, nullptr, &staging))) {
        return texels;
    }
    RENDER_LOCK();
    device->Context->CopySubresourceRegion(staging, 0, 0, 0, 0, texture, mip, nullptr);
    D3D11_MAPPED_SUBRESOURCE mapped = {};
    if (SUCCEEDED(device->Context->Map(staging, 0, D3D11_MAP_READ, 0, &mapped))) {
        for (uint32_t y = 0; y < *height; y++) {
            const uint32_t* row = reinterpret_cast<const uint32_t*>((const uint8_t*)mapped.pData + (size_t)y * mapped.RowPitch);
            texels.insert(texels.end(), row, row + *width);
        }
        device->Context->Unmap(staging, 0);
    }
    RENDER_UNLOCK();
    staging->Release();
    return texels;
}

// Every level and mip of the group set to one colour.
void FillGroup(const float colour[4])
{
    RenderTargetChain* group = &GetRenderDevice()->MipChainA;
    RENDER_LOCK();
    for (uint32_t i = 0; i < group->Levels.ElementNum(); i++) {
        GetRenderDevice()->Context->ClearRenderTargetView(group->Levels[i]->RenderTargetView, colour);
    }
    RENDER_UNLOCK();
    ResolveRenderTargets(group);
}

// The mean of one channel (0 red, 1 green, 2 blue) over the texels.
double MeanChannel(const std::vector<uint32_t>& texels, int channel)
{
    double sum = 0.0;
    for (uint32_t texel : texels) {
        sum += (texel >> (8 * channel)) & 0xFF;
    }
    return texels.empty() ? 0.0 : sum / (double)texels.size();
}

}   // namespace

// With a transparent mesh in view the opaque image (without that mesh) is copied into the
// full-screen group and every smaller level is drawn from the one before it, so its
// texture holds the scene behind the transparent meshes at each mip; without one the
// group is left as it was.
TEST_F(FrameRender, TheTransparentPassGetsTheSceneAtEveryMipOfTheGroup)
{
    RenderDevice* device = GetRenderDevice();
    if (device->MipChainA.Levels.ElementNum() == 0) {
        InitMipMapGeneration(device);
    }
    if (device->MipGenShader < 0) {
        device->MipGenShader = CreateShaderFromFile(L"Data\\Shaders\\GenerateMipMaps.fx", VD_XYZUV, 0, GetGlobalShaderMacros());
    }
    ASSERT_GT(device->MipChainA.Levels.ElementNum(), 4u);
    QEngine->CursorWanted = 0;
    SignpostScene scene;
    ASSERT_TRUE(scene.Open());
    QE_Mesh* mesh = scene.Mesh();
    const int32_t shader = GetMaterial(*mesh->MeshMaterials[0])->Shader;
    GameGlobal.GameFlowState = EGPS_INGAME;
    QEngine->AwaitingFirstGame = 0;
    const float magentaColour[4] = { 1.0f, 0.0f, 1.0f, 1.0f };
    const uint32_t last = device->MipChainA.Levels.ElementNum() - 1;
    for (bool transparent : { false, true }) {
        SCOPED_TRACE(transparent ? "transparent" : "opaque");
        ClearRenderOrderShaders();
        if (transparent) {
            GetRenderOrderTable()->PbrTransparentShaders.Add(GetShader(shader));
        }
        FillGroup(magentaColour);
        Render();
        uint32_t width = 0, height = 0;
        const std::vector<uint32_t> top = GroupMip(0, &width, &height);
        ASSERT_EQ(width, (uint32_t)QEngine->BackBufferWidth);
        const uint32_t board = top[222 * width + 560] | 0xFF000000u;
        if (!transparent) {
            EXPECT_EQ(board, MAGENTA) << std::hex << board;
            continue;
        }
        // The opaque image, taken before the transparent board is drawn over it: the
        // background where the board will be, as beside it.
        EXPECT_FALSE(IsWood(board)) << std::hex << board;
        EXPECT_NE(board, MAGENTA);
        EXPECT_EQ(board, top[600 * width + 100] | 0xFF000000u) << std::hex << board;
        EXPECT_TRUE(IsWood(BackBufferTexel(560, 222))) << std::hex << BackBufferTexel(560, 222);
        for (uint32_t mip = 1; mip <= last; mip++) {
            const std::vector<uint32_t> texels = GroupMip(mip, &width, &height);
            ASSERT_FALSE(texels.empty());
            EXPECT_EQ(0, std::count_if(texels.begin(), texels.end(),
                                       [](uint32_t t) { return (t | 0xFF000000u) == MAGENTA; }))
                << "mip " << mip;
        }
        // The smallest level is the whole picture made small: its mean colour is the top's.
        const std::vector<uint32_t> smallest = GroupMip(last, &width, &height);
        for (int channel = 0; channel < 3; channel++) {
            EXPECT_NEAR(MeanChannel(smallest, channel), MeanChannel(top, channel), 24.0) << "channel " << channel;
        }
    }
    ClearRenderOrderShaders();
    QEngine->AwaitingFirstGame = 1;
    QEngine->CursorWanted = 1;
}


namespace {

// A depth view of the back buffer's size of its own (32-bit float depth), for the pre-pass
// to draw into and the test to read back.
struct OwnDepthView {
    ID3D11Texture2D*        Texture = nullptr;
    ID3D11DepthStencilView* View = nullptr;
    uint32_t                Width = 0, Height = 0;

    bool Make(uint32_t width, uint32_t height)
    {
        Width = width;
        Height = height;
        D3D11_TEXTURE2D_DESC desc = {};
        desc.Width = width;
        desc.Height = height;
        desc.MipLevels = 1;
        desc.ArraySize = 1;
        desc.Format = DXGI_FORMAT_R32_TYPELESS;
        desc.SampleDesc.Count = 1;
        desc.Usage = D3D11_USAGE_DEFAULT;
        desc.BindFlags = D3D11_BIND_DEPTH_STENCIL;
        ID3D11Device* device = GetRenderDevice()->Device;
        if (FAILED(device->CreateTexture2D(&desc, nullptr, &Texture))) {
            return false;
        }
        D3D11_DEPTH_STENCIL_VIEW_DESC view = {};
        view.Format = DXGI_FORMAT_D32_FLOAT;
        view.ViewDimension = D3D11_DSV_DIMENSION_TEXTURE2D;
        return SUCCEEDED(device->CreateDepthStencilView(Texture, &view, &View));
    }
    // The depth at one texel, -1 when it cannot be read.
    double At(uint32_t x, uint32_t y) const
    {
        D3D11_TEXTURE2D_DESC desc;
        Texture->GetDesc(&desc);
        desc.Usage = D3D11_USAGE_STAGING;
        desc.BindFlags = 0;
        desc.CPUAccessFlags = D3D11_CPU_ACCESS_READ;
        RenderDevice* device = GetRenderDevice();
        ID3D11Texture2D* staging = nullptr;
        if (FAILED(device->Device->CreateTexture2D(&desc, nullptr, &staging))) {
            return -1.0;
        }
        double depth = -1.0;
        RENDER_LOCK();
        device->Context->CopyResource(staging, Texture);
        D3D11_MAPPED_SUBRESOURCE mapped = {};
        if (SUCCEEDED(device->Context->Map(staging, 0, D3D11_MAP_READ, 0, &mapped))) {
            depth = reinterpret_cast<const float*>((const uint8_t*)mapped.pData + (size_t)y * mapped.RowPitch)[x];
            device->Context->Unmap(staging, 0);
        }
        RENDER_UNLOCK();
        staging->Release();
        return depth;
    }
    ~OwnDepthView()
    {
        if (View) {
            View->Release();
        }
        if (Texture) {
            Texture->Release();
        }
    }
};

}   // namespace

// The depth pre-pass, run on the signpost with the frame's camera: the view is cleared to 1
// first (also for an empty list), the post (the mesh's first subset, the one the pass draws)
// writes its depth where it stands unless the mesh's first material has no gloss (gloss-map
// power below 0.001), and the context is left with no colour target bound.
TEST_F(FrameRender, TheDepthPrepassLeavesOutAMeshWhoseFirstMaterialHasNoGloss)
{
    QEngine->CursorWanted = 0;
    SignpostScene scene;
    ASSERT_TRUE(scene.Open());
    QE_Mesh* mesh = scene.Mesh();
    CMaterial* material = GetMaterial(*mesh->MeshMaterials[0]);
    const float gloss = material->pbrGlossMapPower;
    GameGlobal.GameFlowState = EGPS_INGAME;
    QEngine->AwaitingFirstGame = 0;
    ClearRenderOrderShaders();
    GetRenderOrderTable()->PbrTransparentShaders.Add(GetShader(material->Shader));
    Render();                                  // the frame's camera in the per-object record
    RenderDevice* device = GetRenderDevice();
    OwnDepthView depth;
    ASSERT_TRUE(depth.Make((uint32_t)QEngine->BackBufferWidth, (uint32_t)QEngine->BackBufferHeight));
    uint8_t* record = GetStaticMeshList()->FrameConstants;
    RenderOrderBucket empty;
    RenderOrderBucket signpost;
    signpost.Add(mesh);
    const struct {
        const char*        What;
        RenderOrderBucket* Meshes;
        float              Gloss;
        bool               Drawn;
    } cases[] = {
        { "glossy", &signpost, 1.0f, true },
        { "at the limit", &signpost, 0.001f, true },
        { "no gloss", &signpost, 0.0005f, false },
        { "empty list", &empty, 1.0f, false },
    };
    for (const auto& c : cases) {
        material->pbrGlossMapPower = c.Gloss;
        RENDER_LOCK();
        device->Context->ClearDepthStencilView(depth.View, D3D11_CLEAR_DEPTH, 0.25f, 0);
        RENDER_UNLOCK();
        float aspect = (float)QEngine->BackBufferWidth / (float)QEngine->BackBufferHeight;
        UpdateCameraConstants(record, aspect, QEngine->NearPlaneDistance, QEngine->FarPlaneDistance);
        RenderDepthPrepass(device, depth.View, c.Meshes, record);
        const double at = depth.At(640, 400);   // the post, the mesh's first subset
        ASSERT_GE(at, 0.0) << "the depth cannot be read";
        EXPECT_DOUBLE_EQ(1.0, depth.At(100, 600)) << c.What << ": beside the post";
        if (c.Drawn) {
            EXPECT_LT(at, 1.0) << c.What << ": the post wrote no depth";
        } else {
            EXPECT_DOUBLE_EQ(1.0, at) << c.What << ": the post wrote depth";
        }
        ID3D11RenderTargetView* colour = nullptr;
        ID3D11DepthStencilView* bound = nullptr;
        RENDER_LOCK();
        device->Context->OMGetRenderTargets(1, &colour, &bound);
        RENDER_UNLOCK();
        EXPECT_EQ(nullptr, colour) << c.What;
        EXPECT_EQ(depth.View, bound) << c.What;
        if (colour) {
            colour->Release();
        }
        if (bound) {
            bound->Release();
        }
    }
    material->pbrGlossMapPower = gloss;
    ClearRenderOrderShaders();
    QEngine->AwaitingFirstGame = 1;
    QEngine->CursorWanted = 1;
}


// Hit meshes: an assembly's collision mesh, then its children's, down the whole tree;
// an assembly without one draws nothing of its own.
TEST_F(FrameRender, HitMeshesAreDrawnForTheAssemblyAndEveryChild)
{
    SignpostScene scene;
    ASSERT_TRUE(scene.Open());
    ASSERT_GE(GetMeshDrawSettings()->CollisionShader, 0);
    StaticMeshList* list = GetStaticMeshList();
    auto drawnBy = [&](QE_Assembly* assembly) {
        list->Counters[MC_DrawCollisionMesh] = 0;
        RenderHitMeshes(assembly, assembly->WorldMatrix);
        return list->Counters[MC_DrawCollisionMesh];
    };
    QE_Assembly lone;
    lone.CollisionMesh = (int32_t)scene.Id;
    const int32_t one = drawnBy(&lone);
    EXPECT_GT(one, 0);

    // root (signpost) -> middle (none) -> leaf (signpost)
    QE_Assembly root;
    root.CollisionMesh = (int32_t)scene.Id;
    QE_Assembly* middle = new QE_Assembly;
    QE_Assembly* leaf = new QE_Assembly;
    leaf->CollisionMesh = (int32_t)scene.Id;
    middle->AddChildAssembly(leaf);
    root.AddChildAssembly(middle);
    EXPECT_EQ(drawnBy(&root), 2 * one);
    EXPECT_EQ(drawnBy(middle), one);
    QE_Assembly none;
    EXPECT_EQ(drawnBy(&none), 0);
}

// The render-target panel's one-shot request copies the frame into the requested
// target's corner once and is then cleared; an unknown target is reported. A front-end
// frame has no world to copy: it goes from its clear to the GUI and the request waits.
TEST_F(FrameRender, RenderTargetPanelRequestDrawsOnceIntoItsTargetInAFrameWithAWorld)
{
    InitRenderTargetTextures();
    QEngine->CursorWanted = 0;
    GameGlobal.GameFlowState = EGPS_MAINMENU;
    const int32_t id = CreateRenderTargetTexture(512, 256);   // a render target texture id
    RenderTargetTexture* target = GetRenderTargetTextureSt(id - TEXTURE_ID_RENDER_TARGET);
    ASSERT_NE(target, nullptr);
    const float magenta[4] = { 1.0f, 0.0f, 1.0f, 1.0f };
    GetRenderDevice()->Context->ClearRenderTargetView(target->RenderTargetView, magenta);
    QEngine->RenderTargetPanelDrawn = 0;
    QEngine->RenderTargetPanelRequest = id;
    std::vector<std::string> passes = RecordFrame();
    EXPECT_EQ(passes, (std::vector<std::string>{ "Begin", "GUI", "Final copy" })) << Joined(passes);
    EXPECT_EQ(QEngine->RenderTargetPanelRequest, id);
    EXPECT_EQ(QEngine->RenderTargetPanelDrawn, 0);
    uint32_t width = 0, height = 0;
    std::vector<uint32_t> texels = ReadTexels(target->Texture, &width, &height);
    ASSERT_EQ(width, 512u);
    EXPECT_EQ(texels[100 * width + 200] | 0xFF000000u, MAGENTA);

    GameGlobal.GameFlowState = EGPS_INGAME;
    passes = RecordFrame();
    ASSERT_GE(passes.size(), 4u);
    EXPECT_EQ(std::vector<std::string>(passes.end() - 4, passes.end()),
              (std::vector<std::string>{ "Post effects", "Render-target panel", "GUI", "Final copy" }))
        << Joined(passes);
    EXPECT_EQ(QEngine->RenderTargetPanelRequest, 0);
    EXPECT_EQ(QEngine->RenderTargetPanelDrawn, 1);
    texels = ReadTexels(target->Texture, &width, &height);
    // The game's frame in the 436 x 246 corner; the rest of the target cleared (the old
    // magenta gone).
    EXPECT_NE(texels[100 * width + 200] | 0xFF000000u, MAGENTA);
    EXPECT_EQ(texels[100 * width + 480] | 0xFF000000u, 0xFF000000u);
    GameGlobal.GameFlowState = EGPS_MAINMENU;

    LogCapture log;
    GameGlobal.GameFlowState = EGPS_INGAME;
    QEngine->RenderTargetPanelRequest = TEXTURE_ID_RENDER_TARGET + 999;
    Render();
    GameGlobal.GameFlowState = EGPS_MAINMENU;
    EXPECT_EQ(QEngine->RenderTargetPanelRequest, 0);
    EXPECT_TRUE(log.Contains("Error! Render: no render target 999")) << log.Text();
    ReleaseRenderTargetTextures();
    QEngine->CursorWanted = 1;
}

}  // namespace

namespace {

// Views bound as colour targets when the opaque scene starts, and the depth view.
std::vector<ID3D11RenderTargetView*> OpaqueTargets;
ID3D11DepthStencilView*              OpaqueDepth = nullptr;

void RecordOpaqueTargets(const char* pass)
{
    if (std::string(pass) != "Opaque scene") {
        return;
    }
    ID3D11RenderTargetView* views[8] = {};
    GetRenderDevice()->Context->OMGetRenderTargets(8, views, &OpaqueDepth);
    for (ID3D11RenderTargetView* view : views) {
        OpaqueTargets.push_back(view);
        if (view) {
            view->Release();
        }
    }
    if (OpaqueDepth) {
        OpaqueDepth->Release();
    }
}

// The camera three units in front of the origin's (0, 1, 0), looking at it.
struct CameraAtOrigin {
    CCamera Kept;
    float   FarKept;
    CameraAtOrigin() : Kept(QEngine->Camera), FarKept(QEngine->FarPlaneDistance)
    {
        CCamera& camera = QEngine->Camera;
        QEngine->FarPlaneDistance = 100.0f;
        camera.Position = qeFloat3(0, 1, -3);
        MatrixLookAtLH(camera.ShaderView, qeFloat3(0, 1, -3), qeFloat3(0, 1, 0), qeFloat3(0, 1, 0));
        SetCameraProjection(&camera, 3.14159265f / 3.0f,
                            (float)QEngine->BackBufferWidth / QEngine->BackBufferHeight, 0.1f, 100.0f);
        MatrixMultiply(camera.ViewProjection, camera.ShaderView, camera.Projection);
    }
    ~CameraAtOrigin()
    {
        QEngine->Camera = Kept;
        QEngine->FarPlaneDistance = FarKept;
    }
};

// Blue well above red and green.
bool IsBlue(uint32_t texel)
{
    const int red = (int)(texel & 0xFF), green = (int)((texel >> 8) & 0xFF), blue = (int)((texel >> 16) & 0xFF);
    return blue - red > 40 && blue - green > 40;
}

}  // namespace

// The opaque scene draws with all four scene targets bound (colour, second target,
// linear depth, mask) and the main depth view.
TEST_F(FrameRender, TheOpaqueSceneDrawsIntoTheFourSceneTargets)
{
    QEngine->CursorWanted = 0;
    QEngine->ApplicationKind = APPLICATION_GAME;
    GameGlobal.GameFlowState = EGPS_INGAME;
    OpaqueTargets.clear();
    RenderPassTrace = RecordOpaqueTargets;
    Render();
    RenderPassTrace = nullptr;
    RenderDevice* device = GetRenderDevice();
    CPostEffectSystem* post = GetPostEffectSystem();
    ASSERT_EQ(OpaqueTargets.size(), 8u);
    EXPECT_EQ(OpaqueTargets[0], post->Targets[0].RenderTargetView);
    EXPECT_EQ(OpaqueTargets[1], post->Targets[1].RenderTargetView);
    EXPECT_EQ(OpaqueTargets[2], device->FrameDepthTarget.RenderTargetView);
    EXPECT_EQ(OpaqueTargets[3], post->Targets[11].RenderTargetView);
    EXPECT_EQ(OpaqueTargets[4], nullptr);
    EXPECT_NE(OpaqueTargets[1], nullptr);
    EXPECT_EQ(OpaqueDepth, device->g_pDepthStencilView);
    QEngine->CursorWanted = 1;
}

// The editor's brush sphere is drawn in its colour over the scene; the console's one-frame
// draw-log request logs the heavy sphere draw once, and the frame leaves every mesh it
// drew with its upload byte cleared.
TEST_F(FrameRender, EditorDebugSpheresShowInTheirColourAndTheDrawLogFollowsItsRequest)
{
    QEngine->CursorWanted = 0;
    LoadMeshDrawShaders();
    const uint32_t id = CreateMesh(L"MorvaData\\Models\\Sphere\\NebulaSphere.mdl", false, false, 0, nullptr, nullptr,
                                   nullptr);
    ASSERT_TRUE(PumpUntil([] { return IsMeshLoadQueueEmpty(); }));
    ASSERT_TRUE(IsMeshReady(id));
    QE_Mesh* mesh = GetMesh(id);
    ASSERT_EQ(mesh->MeshMaterials.ElementNum(), 1u);     // the sphere brings its own material
    mesh->RenderClass = MESH_CLASS_SPHERE;
    const int32_t keptSphere = QEngine->NebulaSphereMesh;
    QEngine->NebulaSphereMesh = GetMeshIdSlot(id);
    CameraAtOrigin camera;
    EditorSelection = EditorSelectionState();
    EditorSelection.TerrainBrush.Shown = 1;
    EditorSelection.TerrainBrush.Radius = 0.5f;
    EditorSelection.TerrainBrush.Centre = qeFloat3(0.0f, 1.0f, 0.0f);
    QEngine->WorldOriginOffset = qeFloat3(0.0f, 0.0f, 0.0f);
    QEngine->ApplicationKind = APPLICATION_EDITOR;
    UpdateEditorDebugSpheres();

    LogCapture log;
    Render();
    const int cx = QEngine->BackBufferWidth / 2, cy = QEngine->BackBufferHeight / 2;
    EXPECT_TRUE(IsBlue(BackBufferTexel(cx, cy))) << std::hex << BackBufferTexel(cx, cy);
    EXPECT_FALSE(IsBlue(BackBufferTexel(20, 20))) << std::hex << BackBufferTexel(20, 20);
    EXPECT_EQ(mesh->UploadPending, 0);
    EXPECT_FALSE(log.Contains("Draw<MorvaData"));        // no request, no draw log

    // Six spheres of 192 triangles: heavy enough for the draw log.
    for (int i = 1; i < 6; i++) {
        const uint16_t n = mesh->AddInstance();
        ASSERT_EQ(n, (uint16_t)i);
        MeshInstance* extra = mesh->MeshInstances[n];
        extra->State.InUse = extra->State.Visible = extra->State.InView = 1;
        MatrixTranslationFromVector(extra->World, qeFloat3(-5.0f + (float)i, 1.0f, 2.0f));
    }
    GetRenderDevice()->LogDrawCalls = 1;
    Render();
    EXPECT_EQ(log.Count("Draw<MorvaData\\Models\\Sphere\\NebulaSphere.mdl><> InstNo:6 Poly: 192 (1152)"), 1) << log.Text();
    EXPECT_EQ(GetRenderDevice()->LogDrawCalls, 0);
    MarkMeshesForUpload(GetRenderDevice());
    EXPECT_EQ(mesh->UploadPending, 1);
    Render();
    EXPECT_EQ(log.Count("Draw<MorvaData\\Models\\Sphere\\NebulaSphere.mdl>"), 1);

    EditorSelection = EditorSelectionState();
    QEngine->NebulaSphereMesh = keptSphere;
    QEngine->ApplicationKind = APPLICATION_GAME;
    QEngine->CursorWanted = 1;
    ReleaseMeshAndAllInstance(id);
    PumpUntil([] { return IsMeshLoadQueueEmpty(); });
}

// Scene lights 0..3 from the current ambient: nothing without a first light; the sun along
// the mix's direction in the first light's colour; further lights where the ambient has
// them, the rest switched off by their b value.
TEST(SceneLightsFromAmbient, TheSunAndTheFurtherLightsFollowTheAmbientsLights)
{
    struct Case {
        int32_t Lights;
        float   B[4];
    };
    const Case cases[] = {
        { 0, { 3.0f, 3.0f, 3.0f, 3.0f } },
        { 1, { 7.0f, 0.0f, 0.0f, 0.0f } },
        { 3, { 7.0f, 7.0f, 7.0f, 0.0f } },
        { 5, { 7.0f, 7.0f, 7.0f, 7.0f } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Lights);
        qeAmbientMixer mixer;
        for (int32_t i = 0; i < c.Lights; i++) {
            AmbientLight* light = mixer.OwnAmbient.Lights.AddNew();
            light->Position = qeFloat3((float)i, 10.0f, 0.0f);
            light->Colour = qeFloat3(0.1f * (float)(i + 1), 0.5f, 0.25f);
        }
        mixer.SunDirection[0] = 0.0f;
        mixer.SunDirection[1] = -0.6f;
        mixer.SunDirection[2] = 0.8f;
        SceneLightSet set;
        for (int i = 0; i < 4; i++) {
            GpuLightRecord* sun = AddSceneSun(&set);
            sun->PackedWord = 0xAB000001u;
            sun->Scalar = 3.0f;
        }
        SetSceneLightsFromAmbient(&set, mixer);
        for (int i = 0; i < 4; i++) {
            EXPECT_EQ(set.Suns[i]->Scalar, c.B[i]) << i;
        }
        if (c.Lights == 0) {
            EXPECT_EQ(set.Suns[0]->PackedWord, 0xAB000001u);
            continue;
        }
        EXPECT_EQ(set.Suns[0]->FirstVector[1], -0.6f);
        EXPECT_EQ(set.Suns[0]->FirstVector[2], 0.8f);
        EXPECT_EQ(set.Suns[0]->SecondVector[0], 0.1f);
        EXPECT_EQ(set.Suns[0]->FirstW, 5.0f);
        EXPECT_EQ(set.Suns[0]->PackedWord, 0u);
        if (c.Lights >= 3) {
            EXPECT_EQ(set.Suns[2]->FirstVector[0], 2.0f);
            EXPECT_EQ(set.Suns[2]->SecondVector[0], 0.3f);
            EXPECT_EQ(set.Suns[2]->FirstW, 5.0f);
            EXPECT_EQ(set.Suns[2]->PackedWord, 0u);
        }
        if (c.Lights < 4) {
            EXPECT_EQ(set.Suns[3]->PackedWord, 0xAB000001u);   // a light the ambient lacks keeps its kind
        }
    }
}

// The post chain reads the current ambient each frame: its grading as factors around 1
// (an ambient's 0 is neutral) and its fog only while the fog is on.
TEST(FramePostValues, AmbientGradingFogAndSunReachThePostChain)
{
    EnsureEngineRoot();
    CPostEffectSystem post;
    qeAmbientMixer mixer;
    CCamera camera;
    camera.Position = qeFloat3(1.0f, 2.0f, 3.0f);
    MakeIdentityMatrix(camera.ShaderView);
    MakeIdentityMatrix(camera.Projection);
    mixer.SunDirection[0] = 0.0f;
    mixer.SunDirection[1] = -1.0f;
    mixer.SunDirection[2] = 0.0f;
    qeAmbient ambient;
    AmbientLight* light = ambient.Lights.AddNew();
    light->Colour = qeFloat3(0.9f, 0.8f, 0.7f);
    ambient.FogDensity = 0.002f;
    ambient.FogColour = qeFloat4(0.5f, 0.6f, 0.7f, 1.0f);
    mixer.Current = &ambient;

    FillPostFrameValues(&post, camera, mixer);
    EXPECT_EQ(post.HasAmbient, 1);
    EXPECT_FLOAT_EQ(post.Ambient.Saturation, 1.0f);
    EXPECT_FLOAT_EQ(post.Ambient.Contrast[1], 1.0f);
    EXPECT_FLOAT_EQ(post.Ambient.Brightness[2], 1.0f);
    EXPECT_FLOAT_EQ(post.Fog.Density, 0.0f);              // fog off
    EXPECT_FLOAT_EQ(post.Camera.Position.x, QEngine->WorldOriginOffset.x + 1.0f);

    ambient.Saturation = -0.5f;
    ambient.Contrast = qeFloat3(0.2f, 0.2f, 0.2f);
    ambient.Brightness = qeFloat3(0.1f, 0.0f, -0.1f);
    ambient.FogEnabled = 1;
    FillPostFrameValues(&post, camera, mixer);
    EXPECT_FLOAT_EQ(post.Ambient.Saturation, 0.5f);
    EXPECT_FLOAT_EQ(post.Ambient.Contrast[0], 1.2f);
    EXPECT_FLOAT_EQ(post.Ambient.Brightness[2], 0.9f);
    EXPECT_FLOAT_EQ(post.Fog.Density, 0.002f);
    EXPECT_FLOAT_EQ(post.Fog.Colour[1], 0.6f);
    mixer.Current = nullptr;
    ambient.Lights.DeleteAllPointers();
}

// Through an ambient change the fog and the grading go from the current ambient's values
// to the next one's as the transition timer runs from 3 to 0; a transition with no next
// ambient fades them towards 0, and a fog that is off counts as no fog.
TEST(FramePostValues, FogAndGradingBlendThroughAnAmbientChange)
{
    EnsureEngineRoot();
    CPostEffectSystem post;
    qeAmbientMixer mixer;
    CCamera camera;
    MakeIdentityMatrix(camera.ShaderView);
    MakeIdentityMatrix(camera.Projection);
    qeAmbient from, to, fogless;
    from.FogEnabled = to.FogEnabled = 1;
    from.FogDensity = 0.004f;
    to.FogDensity = 0.012f;
    from.FogColour = qeFloat4(0.2f, 0.4f, 0.6f, 1.0f);
    to.FogColour = qeFloat4(0.6f, 0.4f, 0.2f, 1.0f);
    from.FogEndDistance = 400.0f;
    to.FogEndDistance = 800.0f;
    from.Saturation = -0.4f;
    to.Saturation = 0.4f;
    from.Contrast = qeFloat3(0.1f, 0.2f, 0.3f);
    to.Contrast = qeFloat3(0.3f, 0.2f, 0.1f);
    from.CameraDirtStrength = 0.5f;
    to.CameraDirtStrength = 1.5f;
    fogless.FogDensity = 0.05f;                // off: its density does not count

    struct Case {
        const qeAmbient* Next;
        uint8_t          Running;
        float            Timer;
        float            Weight;           // of the next ambient
    };
    const Case cases[] = {
        { &to, 0, 1.5f, 0.0f },            // no transition: the current ambient alone
        { &to, 1, 3.0f, 0.0f },
        { &to, 1, 1.5f, 0.5f },
        { &to, 1, 0.75f, 0.75f },
        { &to, 1, 0.0f, 1.0f },
        { nullptr, 1, 1.5f, 0.5f },        // towards nothing
        { &fogless, 1, 0.0f, 1.0f },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Timer << " running " << (int)c.Running << " next " << (c.Next != nullptr));
        mixer.Current = &from;
        mixer.Next = const_cast<qeAmbient*>(c.Next);
        mixer.TransitionInProgress = c.Running;
        mixer.BlendValue = c.Timer;
        FillPostFrameValues(&post, camera, mixer);
        const qeAmbient* n = c.Next;
        const float w = c.Weight;
        auto lerp = [w](float a, float b) { return a + (b - a) * w; };
        const float nextDensity = n && n->FogEnabled ? n->FogDensity : 0.0f;
        EXPECT_NEAR(post.Fog.Density, lerp(from.FogDensity, nextDensity), 1e-6f);
        EXPECT_NEAR(post.Fog.Colour[0], lerp(0.2f, n ? n->FogColour.x : 0.0f), 1e-6f);
        EXPECT_NEAR(post.Fog.Colour[2], lerp(0.6f, n ? n->FogColour.z : 0.0f), 1e-6f);
        EXPECT_NEAR(post.Fog.EndDistance, lerp(400.0f, n ? n->FogEndDistance : 0.0f), 1e-3f);
        EXPECT_NEAR(post.Ambient.Saturation, 1.0f + lerp(-0.4f, n ? n->Saturation : 0.0f), 1e-6f);
        EXPECT_NEAR(post.Ambient.Contrast[0], 1.0f + lerp(0.1f, n ? n->Contrast.x : 0.0f), 1e-6f);
        EXPECT_NEAR(post.Ambient.Contrast[2], 1.0f + lerp(0.3f, n ? n->Contrast.z : 0.0f), 1e-6f);
        EXPECT_NEAR(post.Ambient.CameraDirtStrength, lerp(0.5f, n ? n->CameraDirtStrength : 0.0f), 1e-6f);
    }
    mixer.Current = mixer.Next = nullptr;
}

// The post chain's suns are the world's: one per sun of the engine root's list, in its
// order, at the sun's place with its size and glow colour; a hidden sun keeps its place
// and is marked hidden, and the list shrinks with the world's.
TEST(FramePostValues, ThePostSunsAreTheWorldsSuns)
{
    EnsureEngineRoot();
    CContainer<CMVSun>* world = GetEngineSunList();
    ASSERT_NE(world, nullptr);
    ASSERT_EQ(world->ElementNum(), 0u);
    CPostEffectSystem post;
    qeAmbientMixer mixer;
    CCamera camera;
    MakeIdentityMatrix(camera.ShaderView);
    MakeIdentityMatrix(camera.Projection);
    mixer.SunDirection[1] = 1.0f;              // a sun direction the world's suns need not follow

    struct SunCase {
        qeFloat3 Position;
        float    Size;
        qeFloat4 Glow;
        uint8_t  Visible;
    };
    const SunCase cases[] = {
        { qeFloat3(5000.0f, 9000.0f, -200.0f), 70.0f, qeFloat4(1.0f, 0.9f, 0.6f, 1.0f), 1 },
        { qeFloat3(-300.0f, 4000.0f, 800.0f), 25.0f, qeFloat4(0.2f, 0.3f, 0.9f, 1.0f), 0 },
    };
    std::vector<CMVSun*> suns;
    for (const SunCase& c : cases) {
        CMVSun* sun = new CMVSun;
        sun->Position = c.Position;
        sun->Size = c.Size;
        sun->SunGlowColor = c.Glow;
        sun->Visible = c.Visible;
        world->Add(sun);
        suns.push_back(sun);
    }
    FillPostFrameValues(&post, camera, mixer);
    ASSERT_EQ(post.Suns.ElementNum(), 2u);
    for (uint32_t i = 0; i < 2; i++) {
        SCOPED_TRACE(i);
        const SunCase& c = cases[i];
        const PostSun* sun = post.Suns[i];
        EXPECT_FLOAT_EQ(sun->Position.x, c.Position.x + QEngine->WorldOriginOffset.x);
        EXPECT_FLOAT_EQ(sun->Position.y, c.Position.y + QEngine->WorldOriginOffset.y);
        EXPECT_FLOAT_EQ(sun->Position.z, c.Position.z + QEngine->WorldOriginOffset.z);
        EXPECT_FLOAT_EQ(sun->Size, c.Size);
        EXPECT_FLOAT_EQ(sun->GlowColour[0], c.Glow.x);
        EXPECT_FLOAT_EQ(sun->GlowColour[2], c.Glow.z);
        EXPECT_EQ(sun->Visible, c.Visible);
    }

    world->ClearPointers();
    for (CMVSun* sun : suns) {
        delete sun;
    }
    FillPostFrameValues(&post, camera, mixer);
    EXPECT_EQ(post.Suns.ElementNum(), 0u);
}

namespace {

// What a lit draw finds at the ambient-occlusion map's pixel register and in its block as
// the named passes start: after the opaque scene, after the late kinds, before the shock
// waves.
struct AmbientMapBinding {
    std::string               Pass;
    ID3D11ShaderResourceView* Map = nullptr;
    float                     Block[4] = { -1.0f, -1.0f, -1.0f, -1.0f };
};
std::vector<AmbientMapBinding> AmbientMapBindings;

void RecordAmbientMapBinding(const char* pass)
{
    const std::string name(pass);
    if (name != "Universal fields" && name != "Particles and beams" && name != "Shock waves") {
        return;
    }
    RenderDevice* device = GetRenderDevice();
    AmbientMapBinding binding;
    binding.Pass = name;
    device->Context->PSGetShaderResources(AMBIENT_MAP_VIEW_REGISTER, 1, &binding.Map);
    if (binding.Map) {
        binding.Map->Release();
    }
    ID3D11Buffer* block = nullptr;
    device->Context->PSGetConstantBuffers(AMBIENT_MAP_CONSTANTS_REGISTER, 1, &block);
    if (block) {
        // A dynamic buffer cannot be mapped for reading; a staging copy of it can.
        D3D11_BUFFER_DESC desc;
        block->GetDesc(&desc);
        desc.Usage = D3D11_USAGE_STAGING;
        desc.BindFlags = 0;
        desc.CPUAccessFlags = D3D11_CPU_ACCESS_READ;
        ID3D11Buffer* copy = nullptr;
        if (SUCCEEDED(device->Device->CreateBuffer(&desc, nullptr, &copy))) {
            device->Context->CopyResource(copy, block);
            D3D11_MAPPED_SUBRESOURCE mapped = {};
            if (SUCCEEDED(device->Context->Map(copy, 0, D3D11_MAP_READ, 0, &mapped))) {
                memcpy(binding.Block, mapped.pData, sizeof(binding.Block));
                device->Context->Unmap(copy, 0);
            }
            copy->Release();
        }
        block->Release();
    }
    AmbientMapBindings.push_back(binding);
}

}  // namespace

// The opaque scene and the passes after it read this frame's ambient-occlusion map over
// the whole screen; once the scene is drawn the block is off, so that later lit draws (a
// model picture for a panel) are not darkened by the scene's map.
TEST_F(FrameRender, TheLitPassesReadTheFramesAmbientMapAndLaterDrawsDoNot)
{
    QEngine->CursorWanted = 0;
    QEngine->ApplicationKind = APPLICATION_GAME;
    GameGlobal.GameFlowState = EGPS_INGAME;
    RenderDevice* device = GetRenderDevice();
    ASSERT_NE(nullptr, device->AOTargetA.ShaderResourceView);
    AmbientMapBindings.clear();
    RenderPassTrace = RecordAmbientMapBinding;
    Render();
    RenderPassTrace = nullptr;
    QEngine->CursorWanted = 1;
    ASSERT_EQ(3u, AmbientMapBindings.size());
    const float width = (float)QEngine->BackBufferWidth, height = (float)QEngine->BackBufferHeight;
    for (const AmbientMapBinding& b : AmbientMapBindings) {
        SCOPED_TRACE(b.Pass);
        if (b.Pass == "Shock waves") {
            EXPECT_EQ(nullptr, b.Map);
            EXPECT_FLOAT_EQ(0.0f, b.Block[0]);
        } else {
            EXPECT_EQ(device->AOTargetA.ShaderResourceView, b.Map);
            EXPECT_FLOAT_EQ(1.0f, b.Block[0]);
            EXPECT_FLOAT_EQ(1.0f / width, b.Block[1]);
            EXPECT_FLOAT_EQ(1.0f / height, b.Block[2]);
            EXPECT_FLOAT_EQ(1.0f, b.Block[3]);
        }
    }
}

namespace {

// A text mesh of quads (four corners each, then the normal).
std::wstring OcclusionQuads(const std::vector<std::vector<float>>& quads)
{
    std::wstring vertices, indices;
    int n = 0;
    for (const std::vector<float>& q : quads) {
        for (int c = 0; c < 4; c++) {
            vertices += std::to_wstring(n + c) + L" " + std::to_wstring(q[(size_t)c * 3]) + L" "
                        + std::to_wstring(q[(size_t)c * 3 + 1]) + L" " + std::to_wstring(q[(size_t)c * 3 + 2]) + L" "
                        + std::to_wstring(q[12]) + L" " + std::to_wstring(q[13]) + L" " + std::to_wstring(q[14])
                        + L" 1 0 0 " + (c == 1 || c == 2 ? L"1" : L"0") + L" " + (c >= 2 ? L"1" : L"0") + L"\n";
        }
        for (int k : { 0, 1, 2, 0, 2, 3 }) {
            indices += std::to_wstring(n + k) + L" ";
        }
        n += 4;
    }
    const int count = (int)quads.size() * 6;
    return L"txt Mesh: { Vertices: { XYZNTUV " + std::to_wstring(n) + L"\n" + vertices + L"} Indices: { "
           + std::to_wstring(count) + L" " + indices + L"} Subsets: { 1 0 0 " + std::to_wstring(count) + L" } }";
}

std::string OcclusionMaterial(const char* name)
{
    return std::string("txt\nMaterial:\n{\n\tName:\t") + name
           + "\n\tShader:\tXYZNTUV\tData\\Shaders\\qdl_pbr_shader.fx\n\tRasterizerMode:\t1\n\tBlendMode:\t0\n"
             "\tDepthMode:\t0\n\tSSAOCast:\t1\n\tDiffuseColor:\t1.0\t1.0\t1.0\t1.0\n\tTexture:\n\t{\n"
             "\t\tName:\tWhite.dds\n\t\tSlot:\t0\n\t\tType:\tFromFile\n\t}\n}\n";
}

int Brightness(uint32_t texel)
{
    return (int)((texel & 0xFF) + ((texel >> 8) & 0xFF) + ((texel >> 16) & 0xFF)) / 3;
}

}  // namespace

// A game frame of a box on a plane with ambient occlusion on: the ground in the corner at
// the box's foot comes out darker on the screen than with occlusion off, open ground alike.
TEST_F(FrameRender, AmbientOcclusionDarkensTheCornerAtABoxsFootOnTheScreen)
{
    LoadMeshDrawShaders();
    ASSERT_TRUE(WriteDataFile(L"OcclusionFrame\\White.dds", SolidDds(4, 0xFFFFFFFFu)));
    ASSERT_TRUE(WriteDataFile(L"OcclusionFrame\\Ground.mtr", OcclusionMaterial("Ground")));
    ASSERT_TRUE(WriteDataFile(L"OcclusionFrame\\Box.mtr", OcclusionMaterial("Box")));
    ASSERT_TRUE(WriteUtf16File(L"OcclusionFrame\\Ground.mdl",
                   OcclusionQuads({ { -10, 0, -10, -10, 0, 10, 10, 0, 10, 10, 0, -10, 0, 1, 0 } })));
    ASSERT_TRUE(WriteUtf16File(L"OcclusionFrame\\Box.mdl",
                   OcclusionQuads({ { -1, 2, -1, -1, 2, 1, 1, 2, 1, 1, 2, -1, 0, 1, 0 },
                                    { -1, 0, -1, -1, 2, -1, 1, 2, -1, 1, 0, -1, 0, 0, -1 },
                                    { 1, 0, 1, 1, 2, 1, -1, 2, 1, -1, 0, 1, 0, 0, 1 },
                                    { -1, 0, 1, -1, 2, 1, -1, 2, -1, -1, 0, -1, -1, 0, 0 },
                                    { 1, 0, -1, 1, 2, -1, 1, 2, 1, 1, 0, 1, 1, 0, 0 } })));
    // What the core game start does for the occlusion pass.
    InitSSAOShaders();
    BuildSSAOFrustumCorners(GetSSAORecord(), (float)QEngine->AOTargetWidth / (float)QEngine->AOTargetHeight);
    BuildSSAOOffsets(GetSSAORecord());
    const uint32_t ground = CreateMesh(L"OcclusionFrame\\Ground.mdl", false, true, 0, L"OcclusionFrame\\Ground.mtr",
                                       nullptr, nullptr);
    const uint32_t box = CreateMesh(L"OcclusionFrame\\Box.mdl", false, true, 0, L"OcclusionFrame\\Box.mtr", nullptr,
                                    nullptr);
    ASSERT_TRUE(PumpUntil([] { return IsMeshLoadQueueEmpty() && !IsAnyTexturesWaitingForReleaseOrUnloaded(); }));
    ASSERT_TRUE(IsMeshReady(ground));
    ASSERT_TRUE(IsMeshReady(box));
    GetMeshInstance(ground)->State.InView = 1;
    GetMeshInstance(box)->State.InView = 1;

    CCamera& camera = QEngine->Camera;
    const CCamera cameraKept = camera;
    const float farKept = QEngine->FarPlaneDistance;
    CPostEffectSystem* post = GetPostEffectSystem();
    const uint8_t occlusionKept = QEngine->AmbientOcclusionOn;
    const float scaleKept = post->Options.SsaoMapScale;
    const uint8_t normalDepthKept = post->Options.Ssao;
    QEngine->FarPlaneDistance = 100.0f;
    const qeFloat3 eye(0.0f, 6.0f, -8.0f);
    camera.Position = eye;
    camera.Zoom = 0.3f;                        // near enough for the occlusion pass
    MatrixLookAtLH(camera.ShaderView, eye, qeFloat3(0, 0, 0), qeFloat3(0, 1, 0));
    SetCameraProjection(&camera, 3.14159265f / 4.0f, (float)QEngine->BackBufferWidth / QEngine->BackBufferHeight,
                        0.1f, 100.0f);
    MatrixMultiply(camera.ViewProjection, camera.ShaderView, camera.Projection);
    QEngine->ApplicationKind = APPLICATION_GAME;
    GameGlobal.GameFlowState = EGPS_INGAME;
    QEngine->AwaitingFirstGame = 0;
    QEngine->CursorWanted = 0;
    // The screen pixel of a ground point.
    auto pixelOf = [&](const qeFloat3& p, int* x, int* y) {
        const qeFloat4 clip = Vector4Transform(qeFloat4(p.x, p.y, p.z, 1.0f), camera.ViewProjection);
        *x = (int)((clip.x / clip.w * 0.5f + 0.5f) * (float)QEngine->BackBufferWidth);
        *y = (int)((0.5f - clip.y / clip.w * 0.5f) * (float)QEngine->BackBufferHeight);
    };
    struct Sample {
        int Corner, Open;
    };
    auto frame = [&](uint8_t occlusion) {
        QEngine->AmbientOcclusionOn = occlusion;
        post->Options.SsaoMapScale = 0.5f;
        post->Options.Ssao = 1;
        Render();
        int cx = 0, cy = 0, ox = 0, oy = 0;
        pixelOf(qeFloat3(0.0f, 0.0f, -1.15f), &cx, &cy);
        pixelOf(qeFloat3(4.5f, 0.0f, -4.0f), &ox, &oy);
        return Sample{ Brightness(BackBufferTexel(cx, cy)), Brightness(BackBufferTexel(ox, oy)) };
    };
    const Sample off = frame(0);
    const Sample on = frame(1);
    const Sample offAgain = frame(0);

    QEngine->AmbientOcclusionOn = occlusionKept;
    post->Options.SsaoMapScale = scaleKept;
    post->Options.Ssao = normalDepthKept;
    QEngine->AwaitingFirstGame = 1;
    QEngine->CursorWanted = 1;
    camera = cameraKept;
    QEngine->FarPlaneDistance = farKept;
    ReleaseMesh(box);
    ReleaseMesh(ground);
    PumpUntil([] { return IsMeshLoadQueueEmpty(); });

    EXPECT_GT(off.Corner, 40) << "the corner is lit without occlusion";
    EXPECT_LT(on.Corner + 10, off.Corner) << "corner with occlusion " << on.Corner << ", without " << off.Corner;
    EXPECT_NEAR(on.Open, off.Open, 6) << "open ground";
    EXPECT_EQ(off.Corner, offAgain.Corner) << "occlusion off again: the map is white";
}

namespace {

// The colour of a back-buffer texel as 0..255 channels.
struct Channels {
    int R, G, B;
};
Channels ChannelsOf(uint32_t texel)
{
    return { (int)(texel & 0xFF), (int)((texel >> 8) & 0xFF), (int)((texel >> 16) & 0xFF) };
}

// A game frame with the sample sky current, the camera level with the horizon, and no
// other model: what the upper middle of the screen shows.
class SkyFrame : public FrameRender {
protected:
    void SetUp() override
    {
        FrameRender::SetUp();
        LoadMeshDrawShaders();
        Sky = LoadSky(L"Data\\Models\\Sky\\SkyDome.asb");
        ASSERT_NE(Sky, nullptr);
        ASSERT_TRUE(PumpUntil([] { return IsMeshLoadQueueEmpty() && !IsAnyTexturesWaitingForReleaseOrUnloaded(); }));
        SetCurrentSky(Sky);
        ASSERT_EQ(GetCurrentSky(), Sky);
        CameraKept = QEngine->Camera;
        FarKept = QEngine->FarPlaneDistance;
        QEngine->FarPlaneDistance = 10000.0f;
        CCamera& camera = QEngine->Camera;
        const qeFloat3 eye(0.0f, 5.0f, 0.0f);
        camera.Position = eye;
        camera.Zoom = 1.0f;
        MatrixLookAtLH(camera.ShaderView, eye, qeFloat3(0.0f, 5.0f, 10.0f), qeFloat3(0, 1, 0));
        SetCameraProjection(&camera, 1.0f, (float)QEngine->BackBufferWidth / QEngine->BackBufferHeight, 0.1f,
                            10000.0f);
        MatrixMultiply(camera.ViewProjection, camera.ShaderView, camera.Projection);
        camera.TargetPoint = qeFloat3(0.0f, 5.0f, 10.0f);
        QEngine->ApplicationKind = APPLICATION_GAME;
        GameGlobal.GameFlowState = EGPS_INGAME;
        UpdateAmbientSky(0.0f);                // the sky round the camera, as each frame does
        QE_Assembly::UpdateAssembly(Sky->Assembly[0], 0.0f, true, nullptr);
        // In view as the world's culling would find it (this frame has no world to cull).
        for (uint32_t i = 0; i < Sky->Assembly[0]->Meshes.ElementNum(); i++) {
            const int32_t id = Sky->Assembly[0]->Meshes[i]->MeshId;
            ASSERT_GE(id, 0);
            GetMeshInstance((uint32_t)id)->State.InView = 1;
        }
        QEngine->AwaitingFirstGame = 0;
        QEngine->CursorWanted = 0;
    }
    void TearDown() override
    {
        QEngine->AmbientMixer.Current = nullptr;
        GetMeshDrawSettings()->SkyOn = 1;
        QEngine->AwaitingFirstGame = 1;
        QEngine->CursorWanted = 1;
        QEngine->Camera = CameraKept;
        QEngine->FarPlaneDistance = FarKept;
        if (Sky) {
            ReleaseSky(Sky);
        }
        PumpUntil([] { return IsMeshLoadQueueEmpty(); });
        FrameRender::TearDown();
    }
    Channels Above()
    {
        Render();
        return ChannelsOf(BackBufferTexel(QEngine->BackBufferWidth / 2, QEngine->BackBufferHeight / 6));
    }
    qeSky*  Sky = nullptr;
    CCamera CameraKept;
    float   FarKept = 0.0f;
};

}  // namespace

// Where no model lies the current sky fills the screen (blue above the horizon); with the
// sky switched off the frame's clear colour shows there instead.
TEST_F(SkyFrame, TheSkyFillsThePixelsWithNoModel)
{
    const Channels sky = Above();
    EXPECT_GT(sky.B, sky.R + 20) << sky.R << " " << sky.G << " " << sky.B;
    EXPECT_GT(sky.B, 120);
    GetMeshDrawSettings()->SkyOn = 0;
    const Channels none = Above();
    EXPECT_GT(none.G, none.B) << "the clear colour " << none.R << " " << none.G << " " << none.B;
    EXPECT_LT(none.B, 100);
}

// A model in front of the sky shows as drawn and the sky fills the rest around it: the
// sky, drawn after the opaque models and depth-tested behind them, takes none of their
// pixels; without the sky the model is the same and the clear colour lies around it.
TEST_F(SkyFrame, AModelLiesOverTheSkyAndTheSkyFillsTheRest)
{
    SignpostScene scene;
    ASSERT_TRUE(scene.Open());
    CCamera& camera = QEngine->Camera;
    const qeFloat3 eye(0.0f, 1.0f, -3.0f);
    camera.Position = eye;
    MatrixLookAtLH(camera.ShaderView, eye, qeFloat3(0, 1, 0), qeFloat3(0, 1, 0));
    QEngine->FarPlaneDistance = 10000.0f;
    SetCameraProjection(&camera, 3.14159265f / 3.0f, (float)QEngine->BackBufferWidth / QEngine->BackBufferHeight, 0.1f,
                        10000.0f);
    MatrixMultiply(camera.ViewProjection, camera.ShaderView, camera.Projection);
    UpdateAmbientSky(0.0f);
    QE_Assembly::UpdateAssembly(Sky->Assembly[0], 0.0f, true, nullptr);

    Render();
    const uint32_t board = BackBufferTexel(560, 222);
    const Channels sky = ChannelsOf(BackBufferTexel(100, 100));
    GetMeshDrawSettings()->SkyOn = 0;
    Render();
    const uint32_t boardAlone = BackBufferTexel(560, 222);
    const Channels clear = ChannelsOf(BackBufferTexel(100, 100));

    EXPECT_TRUE(IsWood(board)) << std::hex << board;
    EXPECT_GT(sky.B, sky.R + 20) << sky.R << " " << sky.G << " " << sky.B;
    EXPECT_GT(sky.B, 120);
    const Channels withSky = ChannelsOf(board), without = ChannelsOf(boardAlone);
    EXPECT_NEAR(withSky.R, without.R, 3);
    EXPECT_NEAR(withSky.G, without.G, 3);
    EXPECT_NEAR(withSky.B, without.B, 3);
    EXPECT_GT(clear.G, clear.B) << "the clear colour " << clear.R << " " << clear.G << " " << clear.B;
}

// The final image follows the current ambient's colour correction: neutral grading
// leaves the sky as drawn, no saturation turns it grey, a lower brightness darkens it,
// and lowered output levels cap it.
TEST_F(SkyFrame, TheFinalImageFollowsTheAmbientsColourCorrection)
{
    const Channels drawn = Above();
    ASSERT_GT(drawn.B, drawn.R + 20);
    struct Case {
        const char* What;
        float       Saturation;
        float       Brightness;
        float       OutMax;
    };
    const Case cases[] = {
        { "neutral", 0.0f, 0.0f, 1.0f },
        { "grey", -1.0f, 0.0f, 1.0f },
        { "darker", 0.0f, -0.5f, 1.0f },
        { "capped levels", 0.0f, 0.0f, 0.4f },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        qeAmbient ambient;
        ambient.Loaded = 1;
        ambient.Sky = Sky;
        ambient.Saturation = c.Saturation;
        ambient.Brightness = qeFloat3(c.Brightness, c.Brightness, c.Brightness);
        ambient.LevelOutMax = qeFloat4(c.OutMax, c.OutMax, c.OutMax, 0.0f);
        QEngine->AmbientMixer.Current = &ambient;
        const Channels shown = Above();
        QEngine->AmbientMixer.Current = nullptr;
        ambient.Sky = nullptr;
        const float factor = (1.0f + c.Brightness) * c.OutMax;
        if (c.Saturation < 0.0f) {
            EXPECT_NEAR(shown.R, shown.B, 6) << shown.R << " " << shown.G << " " << shown.B;
            EXPECT_NEAR(shown.G, shown.B, 6);
        } else {
            EXPECT_NEAR(shown.B, drawn.B * factor, 12) << shown.B << " from " << drawn.B;
            EXPECT_NEAR(shown.R, drawn.R * factor, 12) << shown.R << " from " << drawn.R;
        }
    }
}

// The ambient's camera dirt reaches the final image where its texture has dirt: a texture
// red on its left half and black on its right reddens the sky on the left in proportion
// to its strength and leaves the right as drawn; no strength, or a row the effect list
// does not have (the occlusion map then stands in the dirt's slot), leaves it all as drawn.
TEST_F(SkyFrame, TheAmbientsCameraDirtLiesOverTheFinalImageWhereItsTextureIs)
{
    Render();
    const int w = QEngine->BackBufferWidth, h = QEngine->BackBufferHeight;
    const Channels drawnLeft = ChannelsOf(BackBufferTexel(w / 8, h / 6));
    const Channels drawnRight = ChannelsOf(BackBufferTexel(w - w / 8, h / 6));
    DdsFileDesc desc;
    desc.Width = 8;
    desc.Height = 8;
    std::vector<uint32_t> texels(64, 0xFF000000u);
    for (int y = 0; y < 8; y++) {
        for (int x = 0; x < 4; x++) {
            texels[(size_t)(y * 8 + x)] = 0xFF0000FFu;
        }
    }
    ASSERT_TRUE(WriteDataFile(L"DirtFrame\LeftDirt.dds", MakeDdsFile(desc, texels)));
    const int32_t texture = LoadTexture(L"DirtFrame\LeftDirt.dds", 0, 0);
    ASSERT_GE(texture, 0);
    ASSERT_TRUE(PumpUntil([] { return !IsAnyTexturesWaitingForReleaseOrUnloaded(); }));
    CPostEffectSystem* post = GetPostEffectSystem();
    const int32_t row = (int32_t)post->EffectTextures.ElementNum();
    post->EffectTextures.AddValue(texture);
    struct Case {
        float   Strength;
        int32_t Row;
        bool    Reddened;
    };
    const Case cases[] = { { 0.0f, row, false }, { 0.5f, row, true }, { 0.5f, row + 5, false } };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Strength << " row " << c.Row);
        qeAmbient ambient;
        ambient.Loaded = 1;
        ambient.Sky = Sky;
        ambient.CameraDirtStrength = c.Strength;
        ambient.CameraDirtRow = c.Row;
        QEngine->AmbientMixer.Current = &ambient;
        Render();
        QEngine->AmbientMixer.Current = nullptr;
        ambient.Sky = nullptr;
        const Channels left = ChannelsOf(BackBufferTexel(w / 8, h / 6));
        const Channels right = ChannelsOf(BackBufferTexel(w - w / 8, h / 6));
        if (c.Reddened) {
            EXPECT_GT(left.R, drawnLeft.R + 30) << left.R << " from " << drawnLeft.R;
        } else {
            EXPECT_NEAR(left.R, drawnLeft.R, 4);
        }
        EXPECT_NEAR(left.B, drawnLeft.B, 8) << "the dirt is red only";
        EXPECT_NEAR(right.R, drawnRight.R, 4) << "no dirt in the texture's right half";
        EXPECT_NEAR(right.B, drawnRight.B, 4) << "no dirt in the texture's right half";
    }
    post->EffectTextures.DeletePointer((int32_t)post->EffectTextures.ElementNum() - 1);
    ReleaseTexture(texture);
}

// Looks at the signpost's board from the distance along the same line, with the field of
// view narrowed so that the board covers the same pixels: only its distance changes.
void LookAtTheBoardFrom(float distance)
{
    CCamera& camera = QEngine->Camera;
    QEngine->FarPlaneDistance = 2000.0f;
    const qeFloat3 eye(0.0f, 1.0f, -distance);
    camera.Position = eye;
    MatrixLookAtLH(camera.ShaderView, eye, qeFloat3(0, 1, 0), qeFloat3(0, 1, 0));
    const float fieldOfView = 2.0f * atanf(tanf(3.14159265f / 6.0f) * 3.0f / distance);
    SetCameraProjection(&camera, fieldOfView, (float)QEngine->BackBufferWidth / QEngine->BackBufferHeight, 0.1f,
                        2000.0f);
    MatrixMultiply(camera.ViewProjection, camera.ShaderView, camera.Projection);
}

// The ambient's fog lies over the drawn scene by its distance from the eye, with the
// weather files' own kind of values (a thin density over a long range): the board seen
// from 3 units is left as drawn, from 300 units it turns towards the blue fog colour; the
// fog's power bends the way through it (a higher power thins the fog at the same
// distance, so the power is read from its own slot); fog that is off, or starts behind
// the board, leaves it wood, and where nothing was drawn the picture takes no fog.
TEST_F(FrameRender, TheAmbientsFogCoversTheSceneByDistance)
{
    SignpostScene scene;
    ASSERT_TRUE(scene.Open());
    QEngine->ApplicationKind = APPLICATION_GAME;
    GameGlobal.GameFlowState = EGPS_INGAME;
    QEngine->AwaitingFirstGame = 0;
    QEngine->CursorWanted = 0;
    const int bx = 560, by = 222;
    struct Case {
        const char* What;
        float       Distance;
        uint8_t     Enabled;
        float       Start;
        float       Power;
    };
    const Case cases[] = {
        { "near, unfogged", 3.0f, 1, 40.0f, 1.0f },
        { "far, fogged", 300.0f, 1, 40.0f, 1.0f },
        { "far, a higher power", 300.0f, 1, 40.0f, 2.0f },
        { "far, fog off", 300.0f, 0, 40.0f, 1.0f },
        { "far, fog starting behind the board", 300.0f, 1, 400.0f, 1.0f },
    };
    Channels seen[5] = {};
    Channels wood[5] = {};
    for (size_t i = 0; i < 5; i++) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.What);
        LookAtTheBoardFrom(c.Distance);
        Render();
        const uint32_t drawn = BackBufferTexel(bx, by);
        ASSERT_TRUE(IsWood(drawn)) << std::hex << drawn;
        wood[i] = ChannelsOf(drawn);
        const Channels empty = ChannelsOf(BackBufferTexel(100, 600));
        qeAmbient ambient;
        ambient.Loaded = 1;
        ambient.FogEnabled = c.Enabled;
        ambient.FogDensity = 0.004f;
        ambient.FogPower = c.Power;
        ambient.FogColour = qeFloat4(0.0f, 0.0f, 1.0f, 1.0f);
        ambient.FogStartDistance = c.Start;
        ambient.FogEndDistance = 900.0f;
        QEngine->AmbientMixer.Current = &ambient;
        Render();
        QEngine->AmbientMixer.Current = nullptr;
        seen[i] = ChannelsOf(BackBufferTexel(bx, by));
        const Channels open = ChannelsOf(BackBufferTexel(100, 600));
        EXPECT_NEAR(open.B, empty.B, 6) << "nothing drawn there: no fog";
        EXPECT_NEAR(open.R, empty.R, 6) << "nothing drawn there: no fog";
    }
    // Near: almost as drawn.
    EXPECT_NEAR(seen[0].R, wood[0].R, 6);
    EXPECT_NEAR(seen[0].B, wood[0].B, 6);
    // Far: 1 - exp(-0.004 x 260), about two thirds of the way to the fog colour.
    EXPECT_GT(seen[1].B, seen[1].R + 40) << seen[1].R << " " << seen[1].G << " " << seen[1].B;
    EXPECT_LT(seen[1].B, 240) << "fog at full strength: " << seen[1].B;
    EXPECT_GT(seen[1].R, wood[1].R / 5) << "the board is gone under the fog";
    // A power of 2: (260 / 860) squared of the range, about a quarter of the way.
    EXPECT_GT(seen[2].B, wood[2].B + 20) << seen[2].B << " from " << wood[2].B;
    EXPECT_LT(seen[2].B, seen[1].B - 30) << seen[2].B << " against " << seen[1].B;
    for (size_t i : { (size_t)3, (size_t)4 }) {
        SCOPED_TRACE(cases[i].What);
        EXPECT_NEAR(seen[i].R, wood[i].R, 6);
        EXPECT_NEAR(seen[i].B, wood[i].B, 6);
    }
    QEngine->AwaitingFirstGame = 1;
    QEngine->CursorWanted = 1;
}
