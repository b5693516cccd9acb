// The GUI's screen apart from the back buffer (a window resized while the back buffer keeps
// its size): the alignment anchors to it, a scissor rectangle in GUI pixels is stretched over
// the back buffer as the GUI is, the whole back buffer stays whole, and (0, 0) gives the back
// buffer's size back.
#include "QE_GUI_Panel.h"
#include "QE_EngineGlobal.h"
#include "QE_RenderDevice.h"
#include "GuiFixtures.h"
#include "TestDevice.h"

#include <gtest/gtest.h>
#include <d3d11.h>

namespace {

const bool DeviceRegistered = (AddTestDeviceEnvironment(L"GUI screen pixels test", true), true);

class GuiScreenPixelsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        PrepareGuiRoot();
        QEngine->BackBufferWidth = 1024;
        QEngine->BackBufferHeight = 768;
        QEngine->GuiScaling = 0;
    }
    void TearDown() override
    {
        SetGuiScreenPixels(qeFloat2(0.0f, 0.0f));
        panel.ReleaseControls();
    }
    CGuiPanel panel;
};

} // namespace

TEST_F(GuiScreenPixelsTest, TheAlignmentAnchorsToTheSetScreenUntilItIsClearedAgain)
{
    panel.Size = qeFloat2(200.0f, 40.0f);
    panel.Align = ALIGN_BOTTOM_RIGHT;
    panel.UpdateAlignment();
    EXPECT_EQ(panel.Position.x, 824.0f);
    EXPECT_EQ(panel.Position.y, 728.0f);

    SetGuiScreenPixels(qeFloat2(900.0f, 600.0f));
    EXPECT_EQ(GetGuiScreenSize().x, 900.0f);
    EXPECT_EQ(GetGuiScreenSize().y, 600.0f);
    panel.UpdateAlignment();
    EXPECT_EQ(panel.Position.x, 700.0f);
    EXPECT_EQ(panel.Position.y, 560.0f);

    SetGuiScreenPixels(qeFloat2(0.0f, 0.0f));
    EXPECT_EQ(GetGuiScreenPixels().x, 1024.0f);
    EXPECT_EQ(GetGuiScreenPixels().y, 768.0f);
    SetGuiScreenPixels(qeFloat2(-5.0f, 600.0f));
    EXPECT_EQ(GetGuiScreenPixels().x, 1024.0f) << "a size that is no size keeps the back buffer's";
}

TEST_F(GuiScreenPixelsTest, AScissorRectangleIsStretchedOverTheBackBufferAsTheGuiIs)
{
    ASSERT_TRUE(HasTestDevice()) << "no Direct3D device under this display";
    RenderDevice* device = GetRenderDevice();
    ASSERT_TRUE(device && device->Context);
    SetGuiScreenPixels(qeFloat2(512.0f, 384.0f));
    struct Case {
        int32_t rect[4];
        LONG    expected[4];
    } cases[] = {
        { { 10, 20, 100, 200 }, { 20, 40, 200, 400 } },
        { { 0, 0, 512, 384 }, { 0, 0, 1024, 768 } },
        { { 0, 0, 1024, 768 }, { 0, 0, 1024, 768 } },   // the runs' default: the whole back buffer
    };
    for (const Case& c : cases) {
        CGuiPanel::SetScissorRect(c.rect);
        UINT count = 1;
        D3D11_RECT set = {};
        device->Context->RSGetScissorRects(&count, &set);
        ASSERT_EQ(count, 1u);
        EXPECT_EQ(set.left, c.expected[0]) << c.rect[0] << " " << c.rect[1] << " " << c.rect[2] << " " << c.rect[3];
        EXPECT_EQ(set.top, c.expected[1]);
        EXPECT_EQ(set.right, c.expected[2]);
        EXPECT_EQ(set.bottom, c.expected[3]);
    }
    SetGuiScreenPixels(qeFloat2(0.0f, 0.0f));
    const int32_t plain[4] = { 10, 20, 100, 200 };
    CGuiPanel::SetScissorRect(plain);
    UINT count = 1;
    D3D11_RECT set = {};
    device->Context->RSGetScissorRects(&count, &set);
    EXPECT_EQ(set.right, 100) << "without a screen of its own the GUI draws 1:1";
    EXPECT_EQ(set.bottom, 200);
}
