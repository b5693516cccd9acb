// One launcher frame on the test device: the panels go into the frame target, which is
// cleared to opaque black first, and the final pass puts it on the back buffer.
#include "LauncherMain.h"
#include "QE_EngineGlobal.h"
#include "QE_PostEffect.h"
#include "QE_PostEffectShaders.h"
#include "QE_RenderDevice.h"
#include "QE_TextureList.h"
#include "QE_GUI_Init.h"
#include "QE_GUI_Panel.h"
#include "FileTestEnvironment.h"
#include "GuiFixtures.h"
#include "LogCapture.h"
#include "TestDevice.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The comma expression runs the registration for its side effect while statics initialise, before
// any test starts; the variable itself only holds 0.
const auto Environment = (AddTestDeviceEnvironment(L"Launcher frame test", true), 0);

// The test body calls InitGui but never releases the GUI, so the release happens once here, after
// the last test.
class GuiReleaseEnvironment : public ::testing::Environment {
public:
    void TearDown() override { ReleaseGui(); }
};
// Statics in one file initialise from top to bottom, so this call runs after the device's.
// googletest tears environments down in reverse order of registration.
const auto* const GuiRelease = AddFileTestEnvironment(new GuiReleaseEnvironment);

// Red is in the lowest byte: 0xFF00FFFF is alpha FF, blue 00, green FF, red FF.
const uint32_t YELLOW = 0xFF00FFFFu;
const uint32_t OPAQUE_BLACK = 0xFF000000u;

std::vector<uint32_t> SceneTexels(uint32_t* width, uint32_t* height)
{
    // GetResource adds a reference to the texture, which the Release below gives back once the
    // texels are copied out.
    ID3D11Resource* resource = nullptr;
    GetRenderDevice()->SceneColourTarget.RenderTargetView->GetResource(&resource);
    std::vector<uint32_t> texels = ReadTexels((ID3D11Texture2D*)resource, width, height);
    resource->Release();
    return texels;
}

TEST(LauncherFrame, ThePanelsAreDrawnIntoTheFrameTargetClearedToOpaqueBlack)
{
    ASSERT_TRUE(HasTestDevice());
    RenderDevice* device = GetRenderDevice();
    ASSERT_NE(device->SceneColourTarget.RenderTargetView, nullptr);
    // With a scale of 1, the panel's sizes can be used directly as pixel offsets in the checks
    // below.
    QEngine->GuiScaling = 0;
    QEngine->GuiScaleX = QEngine->GuiScaleY = 1.0f;
    InitPostEffects();
    ASSERT_GE(GetPostEffectSystem()->DrawToBackBufferShader, 0);
    if (GuiEffectsShader < 0) {
        InitGui();
    }
    CreateDirectoryW(L"LauncherFrameFixtures", nullptr);
    WriteFileBytes(L"LauncherFrameFixtures\\Yellow.dds", SolidDds(8, YELLOW));
    // The 8x8 source at scale 8 covers 64x64 pixels, so offset 10 falls on the sprite and offset
    // 150 beyond it.
    WriteFixture(L"LauncherFrameFixtures", L"frame.pan",
                 "Size: 64 64\n"
                 "SpriteHolder: { KeyName: SPR_A Size: 64 64 Sprite: { Texture: LauncherFrameFixtures\\Yellow.dds "
                 "SourceRect: 0 8 0 8 Scale: 8 8 } }\n");
    const std::wstring list = WriteFixture(L"LauncherFrameFixtures", L"Panels.pan", "LauncherFrameFixtures\\frame.pan\n");
    // The old count is the new panel's index, whatever was loaded earlier: with 3 panels present,
    // the new one is PanelTable[3].
    const uint32_t before = PanelTable.ElementNum();
    LoadPanelList(list.c_str());
    ASSERT_EQ(before + 1, PanelTable.ElementNum());
    CGuiPanel* panel = PanelTable[before];
    panel->Visible = true;
    panel->UpdateControlPositions(panel->Position);
    for (int i = 0; i < 2000 && CountTexturesNotReady() > 0; i++) {   // the sprite's texture, as the loader thread would
        UpdateTextureManager();
        Sleep(1);
    }
    ASSERT_EQ(CountTexturesNotReady(), 0);

    // Red differs from both the sprite's yellow and the expected black, so a frame that drew or
    // cleared nothing fails the colour checks.
    const float red[4] = { 1.0f, 0.0f, 0.0f, 1.0f };
    device->Context->ClearRenderTargetView(device->SceneColourTarget.RenderTargetView, red);
    if (device->FrameDepthTarget.RenderTargetView) {
        device->Context->ClearRenderTargetView(device->FrameDepthTarget.RenderTargetView, red);
    }
    LauncherRenderFrame();
    uint32_t width = 0, height = 0;
    const std::vector<uint32_t> scene = SceneTexels(&width, &height);
    ASSERT_GE(width, 200u);
    ASSERT_GE(height, 200u);
    // Texels are stored row by row: at width 800, (10, 10) is element 8010.
    auto at = [&](int x, int y) { return scene[(size_t)y * width + x]; };
    const uint32_t inside = at(panel->Position.x + 10, panel->Position.y + 10);
    EXPECT_GE(inside & 0xFFu, 0xF0u);                 // the yellow sprite: red
    EXPECT_GE((inside >> 8) & 0xFFu, 0xF0u);          // green
    EXPECT_LE((inside >> 16) & 0xFFu, 0x10u);         // no blue
    EXPECT_EQ(OPAQUE_BLACK, at(panel->Position.x + 150, panel->Position.y + 150)) << "the red clear is gone";
    if (device->FrameDepthTarget.RenderTargetView) {
        ID3D11Resource* resource = nullptr;
        device->FrameDepthTarget.RenderTargetView->GetResource(&resource);
        uint32_t w = 0, h = 0;
        const std::vector<float> depth = ReadTexelsAs<float>((ID3D11Texture2D*)resource, &w, &h);
        resource->Release();
        ASSERT_FALSE(depth.empty());
        EXPECT_EQ(1.0f, depth[0]) << "the optional extra target is cleared to white";
    }
    // The panel stays in PanelTable, so it is hidden to keep it out of later frames.
    panel->Visible = false;
}

}   // namespace
