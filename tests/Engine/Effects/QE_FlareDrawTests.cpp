// Flares drawn: a flare in view adds its patch to the pixels it covers; one whose source a
// nearer surface hides fades out through its occlusion queries rather than vanishing in
// one frame; one behind the eye draws nothing.
#include "QE_FlareStack.h"
#include "QE_BaseTable.h"
#include "QE_Camera.h"
#include "QE_CameraMath.h"
#include "QE_EngineGlobal.h"
#include "QE_ParticleRender.h"
#include "QE_RenderDevice.h"
#include "QE_StaticMeshList.h"
#include "SceneDrawTarget.h"
#include "TestDevice.h"

#include <d3dcompiler.h>
#include <gtest/gtest.h>
#include <windows.h>

#include <cstring>
#include <vector>

namespace {

const auto Environment = (AddTestDeviceEnvironment(L"Flare draw test", true), 0);

const uint32_t SIDE = 64;

// A wall over the left half of the view, nearer than anything the tests place: it writes
// depth only (its colour is black), as an opaque scene object in front of a source would.
const char* WALL_SHADER = R"(
float4 VS(uint id : SV_VertexID) : SV_POSITION
{
    float2 corners[6] = { float2(-1, -1), float2(-1, 1), float2(0, 1), float2(-1, -1), float2(0, 1), float2(0, -1) };
    return float4(corners[id], 0.05, 1.0);
}
float4 PS(float4 p : SV_POSITION) : SV_Target0 { return float4(0, 0, 0, 1); }
)";

class FlareDraw : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        ReleaseBase();
        LoadBaseList(L"Data\\Base\\Base.mvdb");
        InitFlareSystem();
    }
    static void TearDownTestSuite()
    {
        ReleaseFlareSystem();
        ReleaseBase();
    }
    void SetUp() override
    {
        ASSERT_TRUE(HasTestDevice());
        ASSERT_TRUE(PumpUntil([] { return IsMeshReady((uint32_t)GetFlareStack()->SphereModel); }));
        ASSERT_EQ(S_OK, Target.Create(SIDE));
        // The eye 10 units before the origin, looking along +z with a 90-degree view.
        SetCameraLookAt(&Camera, qeFloat3(0, 0, -10), qeFloat3(0, 0, 0), qeFloat3(0, 1, 0));
        SetCameraProjection(&Camera, 1.5707964f, 1.0f, 1.0f, 100.0f);
        SetEffectsCamera(&Camera);
        QEngine->WorldOriginOffset = qeFloat3();
        QEngine->FrameDelta = 0.1f;
        MakeWall();
    }
    void TearDown() override
    {
        SetEffectsCamera(nullptr);
        ReleaseAllFlares();
        if (WallVS) WallVS->Release();
        if (WallPS) WallPS->Release();
    }

    // A flare of one glow patch, a quarter of the screen high, at the source itself.
    static CFlare* PlaceFlare(const qeFloat3& at, const qeFloat4& colour)
    {
        CFlare* f = GetFlare(CreateFlare());
        f->Position = at;
        f->Size = 1.0f;
        f->FocusY = 0.5f;
        f->Intensity = 1.0f;
        CFlarePart part;
        part.PatchTexture = 0;
        part.PatchSize = 0.25f;
        part.PatchColor = colour;
        const float* rect = GetFlarePatchRect(0);
        part.PatchRect = qeFloat4(rect[0], rect[1], rect[2], rect[3]);
        f->FlarePart.AddValue(part);
        return f;
    }

    void MakeWall()
    {
        ID3DBlob* code = nullptr;
        ID3DBlob* errors = nullptr;
        ID3D11Device* device = GetRenderDevice()->Device;
        for (const char* stage : { "vs_5_0", "ps_5_0" }) {
            const bool vs = stage[0] == 'v';
            ASSERT_EQ(S_OK, D3DCompile(WALL_SHADER, strlen(WALL_SHADER), "Wall", nullptr, nullptr, vs ? "VS" : "PS",
                                       stage, 0, 0, &code, &errors));
            if (vs) {
                ASSERT_EQ(S_OK, device->CreateVertexShader(code->GetBufferPointer(), code->GetBufferSize(), nullptr, &WallVS));
            } else {
                ASSERT_EQ(S_OK, device->CreatePixelShader(code->GetBufferPointer(), code->GetBufferSize(), nullptr, &WallPS));
            }
            code->Release();
        }
    }

    // One frame: the target cleared, the wall when asked, the flares; then the work is
    // handed to the device so the queries can come back before the next frame.
    std::vector<uint32_t> Frame(bool wall)
    {
        RenderDevice* d = GetRenderDevice();
        const float black[4] = { 0, 0, 0, 0 };
        RENDER_LOCK();
        Target.Begin(black);
        if (wall) {
            const float factor[4] = { 1, 1, 1, 1 };
            d->Context->OMSetBlendState(d->g_pBlendState_NoBlend, factor, 0xFFFFFFFF);
            d->Context->OMSetDepthStencilState(d->g_pDepthStencilState_Mesh, 0);
            d->Context->RSSetState(d->g_pRasterizerBothSide);
            d->Context->IASetInputLayout(nullptr);
            d->Context->IASetPrimitiveTopology(D3D11_PRIMITIVE_TOPOLOGY_TRIANGLELIST);
            d->Context->VSSetShader(WallVS, nullptr, 0);
            d->Context->PSSetShader(WallPS, nullptr, 0);
            d->Context->Draw(6, 0);
        }
        RenderFlares();
        d->Context->OMSetRenderTargets(0, nullptr, nullptr);
        // The queries of this frame are back before the next, as on an idle machine.
        CFlareStack* s = GetFlareStack();
        for (uint32_t i = 0; i < s->Flares.ElementNum(); i++) {
            for (ID3D11Query* q : s->Flares[i]->Queries) {
                for (int wait = 0; q && s->Flares[i]->QueryPending && wait < 2000; wait++) {
                    if (d->Context->GetData(q, nullptr, 0, 0) == S_OK) {
                        break;
                    }
                    Sleep(1);
                }
            }
        }
        RENDER_UNLOCK();
        return Target.Read();
    }

    static uint32_t Red(const std::vector<uint32_t>& texels, uint32_t x, uint32_t y) { return texels[y * SIDE + x] & 0xFF; }

    SceneDrawTarget     Target;
    CCamera             Camera;
    ID3D11VertexShader* WallVS = nullptr;
    ID3D11PixelShader*  WallPS = nullptr;
};

}   // namespace

TEST_F(FlareDraw, TheResourcesAreMade)
{
    const CFlareStack* s = GetFlareStack();
    EXPECT_NE(-1, s->TextureId);
    EXPECT_NE(-1, s->PixelShader);
    EXPECT_NE(-1, s->VertexShader);
    EXPECT_NE(nullptr, s->QuadBuffer);
    EXPECT_NE(nullptr, s->ConstantBuffers[0]);
    EXPECT_NE(nullptr, s->ConstantBuffers[1]);
    // The sphere exists for the queries alone: the scene's mesh pass never sees it.
    const MeshInstance* sphere = GetMeshInstance((uint32_t)s->SphereModel);
    ASSERT_NE(nullptr, sphere);
    EXPECT_EQ(0, sphere->State.Visible);
    const CFlare* f = GetFlare(CreateFlare());
    EXPECT_NE(nullptr, f->Queries[0]);
    EXPECT_NE(nullptr, f->Queries[1]);
}

// The glow patch centred on the source's pixel, tinted by the part's colour; the target
// stays black away from it.
TEST_F(FlareDraw, AFlareInViewLightsItsPatch)
{
    PlaceFlare(qeFloat3(0, 0, 0), qeFloat4(1.0f, 0.5f, 0.0f, 1.0f));
    std::vector<uint32_t> texels;
    for (int i = 0; i < 8; i++) {
        texels = Frame(false);
    }
    const uint32_t centre = texels[32 * SIDE + 32];
    EXPECT_GT(centre & 0xFF, 150u) << std::hex << centre;
    const uint32_t green = (centre >> 8) & 0xFF;
    EXPECT_NEAR((double)(centre & 0xFF) / 2.0, (double)green, 8.0) << std::hex << centre;   // half as green
    EXPECT_EQ(0u, (centre >> 16) & 0xFF);                                                   // no blue
    EXPECT_EQ(0u, texels[2 * SIDE + 2] & 0xFFFFFF);
    EXPECT_EQ(0u, texels[32 * SIDE + 50] & 0xFFFFFF);                                     // past the patch's edge
    EXPECT_EQ(1, GetFlareQuadCount());                 // the frame's count of drawn patches
}

// Two flares, the left one behind the wall: the right one stays lit, the left one's queries
// see none of its sphere and it fades out, a step per frame, to nothing.
TEST_F(FlareDraw, AFlareBehindTheWallFadesOut)
{
    CFlare* hidden = PlaceFlare(qeFloat3(-3, 0, 0), qeFloat4(1, 1, 1, 1));
    CFlare* open = PlaceFlare(qeFloat3(3, 0, 0), qeFloat4(1, 1, 1, 1));
    for (int i = 0; i < 8; i++) {
        Frame(false);
    }
    ASSERT_FLOAT_EQ(1.0f, hidden->Seen);
    ASSERT_FLOAT_EQ(1.0f, open->Seen);
    // The sources sit at 32 -/+ 9.6 pixels.
    std::vector<uint32_t> texels = Frame(true);
    const float afterFirst = hidden->Seen;
    EXPECT_GT(afterFirst, 0.0f) << "the answer of the frame before the wall is still the last one";
    std::vector<float> seen;
    for (int i = 0; i < 8; i++) {
        texels = Frame(true);
        seen.push_back(hidden->Seen);
    }
    EXPECT_FLOAT_EQ(0.0f, hidden->Seen);
    EXPECT_FLOAT_EQ(1.0f, open->Seen);
    EXPECT_FLOAT_EQ(0.0f, hidden->SeenTarget);
    // It never drops by more than one frame's fade at once.
    float last = afterFirst;
    for (float s : seen) {
        EXPECT_GE(s, last - FLARE_FADE_PER_SECOND * 0.1f - 1e-5f);
        last = s;
    }
    EXPECT_EQ(0u, Red(texels, 22, 32));                   // the hidden source's pixel
    EXPECT_GT(Red(texels, 42, 32), 150u);                 // the open one's
}

// A source behind the eye has no place on the screen: nothing is drawn for it.
TEST_F(FlareDraw, ASourceBehindTheEyeDrawsNothing)
{
    CFlare* f = PlaceFlare(qeFloat3(0, 0, -20), qeFloat4(1, 1, 1, 1));
    qeFloat2 source, focus;
    EXPECT_FALSE(ProjectFlare(f, Camera.ShaderView, Camera.Projection, (float)SIDE, (float)SIDE, &source, &focus));
    std::vector<uint32_t> texels;
    for (int i = 0; i < 4; i++) {
        texels = Frame(false);
    }
    for (uint32_t t : texels) {
        ASSERT_EQ(0u, t & 0xFFFFFF);
    }
    EXPECT_EQ(0, GetFlareQuadCount());
}

// The layout of the patch line: a part at offset 1 sits on the focus, one at 0.5 halfway.
TEST_F(FlareDraw, PatchesLieOnTheLineThroughTheFocus)
{
    CFlare* f = PlaceFlare(qeFloat3(-3, 3, 0), qeFloat4(1, 1, 1, 1));
    qeFloat2 source, focus;
    ASSERT_TRUE(ProjectFlare(f, Camera.ShaderView, Camera.Projection, (float)SIDE, (float)SIDE, &source, &focus));
    EXPECT_NEAR(22.4f, source.x, 0.01f);
    EXPECT_NEAR(22.4f, source.y, 0.01f);                  // up in the world is up on the screen
    EXPECT_FLOAT_EQ(32.0f, focus.x);
    EXPECT_FLOAT_EQ(32.0f, focus.y);                      // FocusY 0.5 of the height
    f->FlarePart[0]->PatchOffset = 1.0f;                  // the only patch on the focus
    f->FlarePart[0]->PatchSize = 0.1f;
    std::vector<uint32_t> texels;
    for (int i = 0; i < 8; i++) {
        texels = Frame(false);
    }
    EXPECT_GT(Red(texels, 32, 32), 100u);
    EXPECT_EQ(0u, Red(texels, 22, 22));
}
