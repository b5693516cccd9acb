#include "QDL2_DrawLoadingScreen.h"
#include "Dunmarrow3Threads.h"
#include "QE_EngineGlobal.h"
#include "QE_PostEffect.h"
#include "QE_PostEffectShaders.h"
#include "QE_RenderDevice.h"
#include "QE_TextureList.h"
#include "QE_GUI_Init.h"
#include "QE_GUI_Panel.h"
#include "QE_GUI_Controls.h"
#include "QE_Sprite.h"
#include "FileTestEnvironment.h"
#include "GuiFixtures.h"
#include "LogCapture.h"
#include "TestDevice.h"
#include "TestFiles.h"

#include <gtest/gtest.h>
#include <set>
#include <utility>
#include <vector>

namespace {

const auto Environment = (AddTestDeviceEnvironment(L"Loading screen test", true), 0);

const auto* const GuiRelease = AddGuiReleaseEnvironment();

const uint32_t YELLOW = 0xFF00FFFFu;

// The frame target's texels (the back buffer holds nothing defined once presented).
std::vector<uint32_t> FrameTargetTexels(uint32_t* width, uint32_t* height)
{
    ID3D11Resource* resource = nullptr;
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
    if (GuiEffectsShader < 0) {
        InitGui();
    }
    CreateDirectoryW(L"LoadingFixtures", nullptr);
    WriteFileBytes(L"LoadingFixtures\\Yellow.dds", SolidDds(8, YELLOW));
    CGuiPanel* panel = GetLoadingPanel();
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
        GetRenderDevice()->Context->ClearRenderTargetView(GetRenderDevice()->SceneColourTarget.RenderTargetView, red);
        LogCapture log;
        if (pass == 0) {
            DrawPreLoadScreen();
            EXPECT_TRUE(log.Contains("getSwapChain()->Present ok!")) << log.Text();
        } else {
            GlobalThreads.ProgressBar.Work = 1;
            DrawLoadingScreen();
            GlobalThreads.ProgressBar.Work = 0;
        }
        uint32_t width = 0, height = 0;
        const std::vector<uint32_t> shown = FrameTargetTexels(&width, &height);
        ASSERT_GE(width, 400u);
        auto at = [&](int x, int y) { return shown[(size_t)y * width + x]; };
        const uint32_t inside = at(3, 3);                       // the background, scaled (1, 1.0546875) from 8 pixels
        EXPECT_GE(inside & 0xFFu, 0xF0u) << pass;               // red of the yellow background
        EXPECT_GE((inside >> 8) & 0xFFu, 0xF0u) << pass;        // green
        EXPECT_LE((inside >> 16) & 0xFFu, 0x10u) << pass;       // no blue
        EXPECT_EQ(at(300, 300), 0u) << pass;                    // cleared to (0, 0, 0, 0), the red gone
    }
    panel->ReleaseControls();
}

// A loading panel of the three placed controls: a 64 x 32 spinner, a background at
// (5, 7) and the hint label.
CGuiPanel* LoadPlacementPanel()
{
    QEngine->GuiScaling = 0;
    QEngine->GuiScaleX = QEngine->GuiScaleY = 1.0f;
    CreateDirectoryW(L"LoadingFixtures", nullptr);
    CGuiPanel* panel = GetLoadingPanel();
    panel->ReleaseControls();
    panel->Load(WriteFixture(L"LoadingFixtures", L"placement.pan",
                             "Size: 1920 1080\n"
                             "SpriteHolder: { KeyName: SPR_LOADBCGR Size: 64 32 Sprite: { SourceRect: 0 128 0 128 } }\n"
                             "SpriteHolder: { KeyName: SPR_LoadingBackground Position: 5 7 Size: 200 200 "
                             "Sprite: { SourceRect: 0 8 0 8 } }\n"
                             "Label: { KeyName: LAB_LOADING_SCREEN_MESSAGE Text: { Text: Hint } }\n")
                    .c_str());
    return panel;
}

CSpriteHolder* Holder(CGuiPanel* panel, const wchar_t* name)
{
    for (uint32_t i = 0; i < panel->SpriteHolder.ElementNum(); i++) {
        if (wcscmp(panel->SpriteHolder[i]->KeyName, name) == 0) {
            return panel->SpriteHolder[i];
        }
    }
    return nullptr;
}

// The placement for the back-buffer size, the GUI scale and the 4K GUI option: the spinner
// 40 pixels in from the lower right, the hint centred over 1520 pixels 120 above the
// bottom (rounded down), and the background stretched and lifted in single precision.
TEST(LoadingScreenPlacement, ControlsFollowTheScreenSizeAndGuiScale)
{
    struct Case {
        int   Width, Height;
        float ScaleX, ScaleY;
        bool  Gui4K;
        float SpinnerX, SpinnerY, HintX, HintY;
        float BackScaleX, BackScaleY, BackX, BackY;   // background; (0, 0) scale: unchanged
    };
    const float third4 = 4.0f / 3.0f;
    const Case cases[] = {
        { 1920, 1080, 1.0f, 1.0f, false, 1816, 1008, 200, 960, 1.0f, 1.0546875f, 5, 7 },
        { 1920, 1080, 1.2f, 1.0f, false, 1816, 1008, 200, 960, 1.2f, 1.2f * 1.0546875f, 0, -65 },
        { 1920, 1080, third4, 1.0f, false, 1816, 1008, 200, 960, third4, third4 * 1.0546875f, 0, -109 },
        { 1920, 1080, 1.0f, 1.5f, false, 1816, 1008, 200, 960, 1.0f, 1.5f * 1.0546875f, 5, 7 },
        { 1519, 800, 1.0f, 1.0f, false, 1415, 728, -1, 680, 1.0f, 1.0546875f, 5, 7 },
        { 3840, 2160, 2.0f, 2.0f, true, 1816, 1008, 200, 960, 0.0f, 0.0f, 5, 7 },
    };
    for (const Case& c : cases) {
        CGuiPanel* panel = LoadPlacementPanel();
        CSpriteHolder* spinner = Holder(panel, L"SPR_LOADBCGR");
        CSpriteHolder* background = Holder(panel, L"SPR_LoadingBackground");
        ASSERT_TRUE(spinner && background && panel->Label.ElementNum() == 1);
        const qeFloat2 scaleBefore = GetSprite(background->MainSprite)->Scale;
        QEngine->BackBufferWidth = c.Width;
        QEngine->BackBufferHeight = c.Height;
        QEngine->GuiScaleX = c.ScaleX;
        QEngine->GuiScaleY = c.ScaleY;
        QEngine->GuiScaling = c.Gui4K ? 1 : 0;
        LogCapture log;
        PlaceLoadingSpinnerAndHint(panel);
        PlaceLoadingBackground(panel);
        const std::string where = std::to_string(c.Width) + "x" + std::to_string(c.Height) + " scale " +
                                  std::to_string(c.ScaleX) + "/" + std::to_string(c.ScaleY);
        EXPECT_FLOAT_EQ(spinner->Position.x, c.SpinnerX) << where;
        EXPECT_FLOAT_EQ(spinner->Position.y, c.SpinnerY) << where;
        EXPECT_FLOAT_EQ(panel->Label[0]->Position.x, c.HintX) << where;
        EXPECT_FLOAT_EQ(panel->Label[0]->Position.y, c.HintY) << where;
        const qeFloat2 scale = GetSprite(background->MainSprite)->Scale;
        EXPECT_FLOAT_EQ(scale.x, c.BackScaleX > 0.0f ? c.BackScaleX : scaleBefore.x) << where;
        EXPECT_FLOAT_EQ(scale.y, c.BackScaleY > 0.0f ? c.BackScaleY : scaleBefore.y) << where;
        EXPECT_FLOAT_EQ(background->Position.x, c.BackX) << where;
        EXPECT_FLOAT_EQ(background->Position.y, c.BackY) << where;
        EXPECT_FALSE(log.Contains("Error!")) << log.Text();
    }
    QEngine->GuiScaling = 0;
    QEngine->GuiScaleX = QEngine->GuiScaleY = 1.0f;
    GetLoadingPanel()->ReleaseControls();
}

// A panel without the named controls logs each and places its first control of that kind.
TEST(LoadingScreenPlacement, MissingControlsAreLoggedAndTheFirstOfTheirKindIsUsed)
{
    QEngine->GuiScaling = 0;
    QEngine->GuiScaleX = QEngine->GuiScaleY = 1.0f;
    QEngine->BackBufferWidth = 1920;
    QEngine->BackBufferHeight = 1080;
    CGuiPanel* panel = GetLoadingPanel();
    panel->ReleaseControls();
    panel->Load(WriteFixture(L"LoadingFixtures", L"other.pan",
                             "Size: 1920 1080\n"
                             "SpriteHolder: { KeyName: SPR_OTHER Size: 100 50 Sprite: { SourceRect: 0 8 0 8 } }\n"
                             "Label: { KeyName: LAB_OTHER Text: { Text: Other } }\n")
                    .c_str());
    LogCapture log;
    PlaceLoadingSpinnerAndHint(panel);
    EXPECT_TRUE(log.Contains("Error!! GetSpriteHolder:<SPR_LOADBCGR> in panel <")) << log.Text();
    EXPECT_TRUE(log.Contains("Error!!! GetLabelId <LAB_LOADING_SCREEN_MESSAGE> <")) << log.Text();
    EXPECT_FLOAT_EQ(panel->SpriteHolder[0]->Position.x, 1780.0f);
    EXPECT_FLOAT_EQ(panel->SpriteHolder[0]->Position.y, 990.0f);
    EXPECT_FLOAT_EQ(panel->Label[0]->Position.x, 200.0f);
    panel->ReleaseControls();
}

// Each frame moves the spinner one cell on, row by row; 32 frames show every cell of the
// 8 x 4 sheet once and come back to the cell they started from.
TEST(LoadingScreenPlacement, TheSpinnerWalksAllThirtyTwoCellsInRowOrder)
{
    CGuiPanel* panel = LoadPlacementPanel();
    CSpriteHolder* spinner = Holder(panel, L"SPR_LOADBCGR");
    ASSERT_NE(spinner, nullptr);
    std::set<std::pair<int, int>> seen;
    AdvanceLoadingSpinner(panel);
    qeFloat4 previous = GetSprite(spinner->MainSprite)->SourceRect;
    const qeFloat4 first = previous;
    seen.insert({ (int)previous.x, (int)previous.z });
    for (int frame = 1; frame < 32; frame++) {
        AdvanceLoadingSpinner(panel);
        const qeFloat4 cell = GetSprite(spinner->MainSprite)->SourceRect;
        EXPECT_FLOAT_EQ(cell.y - cell.x, 128.0f);
        EXPECT_FLOAT_EQ(cell.w - cell.z, 128.0f);
        if (previous.x < 896.0f) {                       // the next column of the same row
            EXPECT_FLOAT_EQ(cell.x, previous.x + 128.0f) << frame;
            EXPECT_FLOAT_EQ(cell.z, previous.z) << frame;
        } else {                                         // the first column of the next row, after the last the first
            EXPECT_FLOAT_EQ(cell.x, 0.0f) << frame;
            EXPECT_FLOAT_EQ(cell.z, previous.z < 384.0f ? previous.z + 128.0f : 0.0f) << frame;
        }
        seen.insert({ (int)cell.x, (int)cell.z });
        previous = cell;
    }
    EXPECT_EQ(seen.size(), 32u);
    AdvanceLoadingSpinner(panel);
    EXPECT_FLOAT_EQ(GetSprite(spinner->MainSprite)->SourceRect.x, first.x);
    EXPECT_FLOAT_EQ(GetSprite(spinner->MainSprite)->SourceRect.z, first.z);
    panel->ReleaseControls();
}

// The loading screen lays its labels out again: an animation frame hides the progress
// label and clears its text layout, raising the screen clears the hint's, so a hint
// scrolled or dragged on the previous loading screen starts from the top.
TEST(LoadingScreenLabels, TheLabelsTextLayoutIsResetWhenTheScreenShowsThem)
{
    ASSERT_TRUE(HasTestDevice());
    QEngine->GuiScaling = 0;
    QEngine->GuiScaleX = QEngine->GuiScaleY = 1.0f;
    InitPostEffects();
    if (GuiEffectsShader < 0) {
        InitGui();
    }
    CGuiPanel* panel = GetLoadingPanel();
    panel->ReleaseControls();
    panel->Load(WriteFixture(L"LoadingFixtures", L"labels.pan",
                             "Size: 1920 1080\n"
                             "SpriteHolder: { KeyName: SPR_LoadingBackground Size: 16 16 Sprite: { SourceRect: 0 8 0 8 } }\n"
                             "SpriteHolder: { KeyName: SPR_LOADBCGR Size: 16 16 Sprite: { SourceRect: 0 128 0 128 } }\n"
                             "Label: { KeyName: LAB_LOADING_SCREEN_MESSAGE Text: { Text: Hint } }\n"
                             "Label: { KeyName: LAB_LOADPERCENT Text: { Text: 40% } }\n")
                    .c_str());
    ASSERT_EQ(2u, panel->Label.ElementNum());
    CLabel* hint = panel->Label[0];
    CLabel* percent = panel->Label[1];
    for (CLabel* label : { hint, percent }) {
        label->TextScroll.Offset = 37.0f;
        label->TextScroll.Fling = 5.0f;
        label->TextScroll.Dragging = true;
        label->Visible = true;
    }
    GlobalThreads.ProgressBar.Work = 1;
    DrawLoadingScreen();
    GlobalThreads.ProgressBar.Work = 0;
    EXPECT_FALSE(percent->Visible);
    EXPECT_FLOAT_EQ(0.0f, percent->TextScroll.Offset);
    EXPECT_FLOAT_EQ(0.0f, percent->TextScroll.Fling);
    EXPECT_FALSE(percent->TextScroll.Dragging);
    EXPECT_FLOAT_EQ(37.0f, hint->TextScroll.Offset);   // the animation frame leaves the hint alone
    hint->Visible = false;
    ShowLoadingScreenControls();
    EXPECT_TRUE(hint->Visible);
    EXPECT_FLOAT_EQ(0.0f, hint->TextScroll.Offset);
    EXPECT_FLOAT_EQ(0.0f, hint->TextScroll.Fling);
    EXPECT_FALSE(hint->TextScroll.Dragging);
    panel->ReleaseControls();
}

}  // namespace
