/*
 * Draws the loading panel with a real device and reads the pixels back from the frame target. The
 * engine's GUI and post effects are set up first, then a small panel file and a plain yellow
 * texture are written to disk and loaded into the shared loading panel. Once the texture is ready,
 * the pre-load screen and an animation frame are drawn in turn, each onto a target that was filled
 * with red beforehand.
 */
#include "EngineLocal/QDL2_DrawLoadingScreen.h"
#include "EngineLocal/Dunmarrow3Threads.h"
#include "Engine/QE_EngineGlobal.h"
#include "Engine/QE_PostEffect.h"
#include "Engine/QE_PostEffectShaders.h"
#include "Engine/QE_RenderDevice.h"
#include "Engine/QE_TextureList.h"
#include "Engine/GUI/QE_GUI_Init.h"
#include "Engine/GUI/QE_GUI_Panel.h"
#include "Support/FileTestEnvironment.h"
#include "Support/GuiFixtures.h"
#include "Support/LogCapture.h"
#include "Support/TestDevice.h"
#include "Support/TestFiles.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

// The comma expression registers the environment while globals are being initialised, before the
// tests run; the 0 only gives the constant a value.
const auto Environment = (AddTestDeviceEnvironment(L"Loading screen test", true), 0);

const auto* const GuiRelease = AddGuiReleaseEnvironment();

// The lowest byte is red, then come green, blue and alpha, so FF, FF, 00, FF from the bottom up is
// an opaque yellow.
const uint32_t YELLOW = 0xFF00FFFFu;

// The frame target's texels (the back buffer holds nothing defined once presented).
std::vector<uint32_t> FrameTargetTexels(uint32_t* width, uint32_t* height)
{
    ID3D11Resource* resource = nullptr;
    // GetResource adds a reference, which must be released once the texels have been copied out.
    GetRenderDevice()->SceneColourTarget.RenderTargetView->GetResource(&resource);
    std::vector<uint32_t> texels = ReadTexels((ID3D11Texture2D*)resource, width, height);
    resource->Release();
    return texels;
}

// The loading panel is drawn into the cleared frame target, which the final colour pass
// then puts on the back buffer; both the pre-load screen and an animation frame do it.
TEST(LoadingScreenDraw, ThePanelIsDrawnIntoTheClearedFrameTarget)
{
    ASSERT_TRUE(HasTestDevice());
    ASSERT_NE(GetRenderDevice()->SceneColourTarget.RenderTargetView, nullptr);
    QEngine->GuiScaling = 0;
    QEngine->GuiScaleX = QEngine->GuiScaleY = 1.0f;
    InitPostEffects();
    // A negative shader id means that the GUI has not been set up yet, so InitGui is not run a
    // second time.
    if (GuiEffectsShader < 0) {
        InitGui();
    }
    CreateDirectoryW(L"LoadingFixtures", nullptr);
    WriteFileBytes(L"LoadingFixtures\\Yellow.dds", SolidDds(8, YELLOW));
    CGuiPanel* panel = GetLoadingPanel();
    // The loading panel is shared, so controls from an earlier load are dropped before the fixture
    // is read.
    panel->ReleaseControls();
    panel->Load(WriteFixture(L"LoadingFixtures", L"loading.pan",
                             "Size: 1920 1080\n"
                             "SpriteHolder: { KeyName: SPR_LoadingBackground Size: 200 200 Sprite: { Texture: "
                             "LoadingFixtures\\Yellow.dds SourceRect: 0 8 0 8 Scale: 25 25 } }\n"
                             "SpriteHolder: { KeyName: SPR_LOADBCGR Size: 16 16 Sprite: { Texture: "
                             "LoadingFixtures\\Yellow.dds SourceRect: 0 8 0 8 Scale: 2 2 } }\n")
                    .c_str());
    panel->Visible = true;
    panel->UpdateControlPositions(panel->Position);
    for (int i = 0; i < 2000 && CountTexturesNotReady() > 0; i++) {   // the sprite's texture, as the loader thread would
        UpdateTextureManager();
        Sleep(1);
    }
    ASSERT_EQ(CountTexturesNotReady(), 0);

    for (int pass = 0; pass < 2; pass++) {
        const float red[4] = { 1.0f, 0.0f, 0.0f, 1.0f };
        // The red makes the clearing visible: without it, a pixel outside the sprite could be 0
        // simply because nothing had been drawn there yet.
        GetRenderDevice()->Context->ClearRenderTargetView(GetRenderDevice()->SceneColourTarget.RenderTargetView, red);
        LogCapture log;
        if (pass == 0) {
            DrawPreLoadScreen();
            EXPECT_TRUE(log.Contains("getSwapChain()->Present ok!")) << log.Text();
        } else {
            // Work is raised only around the animation frame and lowered again before the pixels
            // are checked.
            GlobalThreads.ProgressBar.Work = 1;
            DrawLoadingScreen();
            GlobalThreads.ProgressBar.Work = 0;
        }
        uint32_t width = 0, height = 0;
        const std::vector<uint32_t> shown = FrameTargetTexels(&width, &height);
        ASSERT_GE(width, 400u);
        auto at = [&](int x, int y) { return shown[(size_t)y * width + x]; };
        // The sprite covers 8 x 25 = 200 pixels across and about 211 down after the vertical
        // stretch. So (3, 3) lies well inside it, and (300, 300) lies outside in both directions.
        const uint32_t inside = at(3, 3);                       // the background, scaled (1, 1.0546875) from 8 pixels
        // The channels are compared with some slack, because the colour passes through scaling and
        // blending on its way to the target.
        EXPECT_GE(inside & 0xFFu, 0xF0u) << pass;               // red of the yellow background
        EXPECT_GE((inside >> 8) & 0xFFu, 0xF0u) << pass;        // green
        EXPECT_LE((inside >> 16) & 0xFFu, 0x10u) << pass;       // no blue
        EXPECT_EQ(at(300, 300), 0u) << pass;                    // cleared to (0, 0, 0, 0), the red gone
    }
    panel->ReleaseControls();
}

}  // namespace
