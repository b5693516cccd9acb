// A panel loaded while the Direct3D device exists takes a vertex list and its two
// constant buffers, the first holding the GUI size; releasing the panel gives them back.
#include "QE_GUI_Panel.h"
#include "QE_EngineGlobal.h"
#include "QE_RenderDevice.h"
#include "GuiFixtures.h"
#include "LogCapture.h"
#include "TestDevice.h"

#include <gtest/gtest.h>

namespace {

// The shared test device draws into a 1280 x 720 window.
const bool DeviceRegistered = (AddTestDeviceEnvironment(L"Panel device test", false), true);

// The contents of a default-usage buffer, through a staging copy.
std::vector<float> ReadBack(ID3D11Buffer* buffer)
{
    RenderDevice* device = GetRenderDevice();
    D3D11_BUFFER_DESC desc = {};
    buffer->GetDesc(&desc);
    desc.Usage = D3D11_USAGE_STAGING;
    desc.BindFlags = 0;
    desc.CPUAccessFlags = D3D11_CPU_ACCESS_READ;
    ID3D11Buffer* staging = nullptr;
    std::vector<float> values;
    if (FAILED(device->Device->CreateBuffer(&desc, nullptr, &staging))) {
        return values;
    }
    device->Context->CopyResource(staging, buffer);
    D3D11_MAPPED_SUBRESOURCE mapped = {};
    if (SUCCEEDED(device->Context->Map(staging, 0, D3D11_MAP_READ, 0, &mapped))) {
        const float* data = static_cast<const float*>(mapped.pData);
        values.assign(data, data + desc.ByteWidth / sizeof(float));
        device->Context->Unmap(staging, 0);
    }
    staging->Release();
    return values;
}

} // namespace

TEST(QE_GUI_PanelDevice, LoadedPanelHoldsItsListAndScreenConstants)
{
    ASSERT_NE(nullptr, GetRenderDevice()->Device) << "no Direct3D device under this display";
    CGuiPanel panel;
    panel.Load(WriteFixture(L"PanelDeviceFixtures", L"panel.pan", "Label: { }\n").c_str());
    EXPECT_EQ(VD_XYZRGBAUV, panel.VertexBuffer.VertexType);
    EXPECT_EQ(36, panel.VertexBuffer.Stride);
    EXPECT_GE(panel.VertexBuffer.ListIndex, 0);
    ASSERT_NE(nullptr, panel.VertexBuffer.ConstantBuffer);
    ASSERT_NE(nullptr, panel.VertexBuffer.SecondConstantBuffer);
    D3D11_BUFFER_DESC desc = {};
    panel.VertexBuffer.SecondConstantBuffer->GetDesc(&desc);
    EXPECT_EQ(208u, desc.ByteWidth);
    std::vector<float> screen = ReadBack(panel.VertexBuffer.ConstantBuffer);
    ASSERT_EQ(20u, screen.size());
    for (int i = 0; i < 16; i++) {
        EXPECT_EQ(0.0f, screen[i]) << i;
    }
    EXPECT_EQ(1280.0f, screen[16]);
    EXPECT_EQ(720.0f, screen[17]);

    LogCapture log;
    panel.ReleaseControls();
    EXPECT_EQ(nullptr, panel.VertexBuffer.ConstantBuffer);
    EXPECT_EQ(nullptr, panel.VertexBuffer.SecondConstantBuffer);
    EXPECT_FALSE(log.Contains("Error! ReleasePanel()"));
}
