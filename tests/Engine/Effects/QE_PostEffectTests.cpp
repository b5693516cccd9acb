#include <gtest/gtest.h>

#include "QE_PostEffect.h"
#include "QE_PostEffectShaders.h"
#include "QE_PostEffectTable.h"
#include "QE_BaseTable.h"
#include "QE_EngineGlobal.h"
#include "QE_RenderDevice.h"
#include "QE_ShaderList.h"
#include "QE_TextureList.h"
#include "LogCapture.h"
#include "TestDevice.h"
#include "TileLightFixture.h"
#include "QE_Camera.h"
#include "QE_CameraMath.h"

#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

const auto Environment = (AddTestDeviceEnvironment(L"Post chain test", true), 0);

const int WIDTH = 1280;
const int HEIGHT = 720;
const int EDGE = 640;                          // the input's left half is dark, the right half light
const uint32_t DARK = 0xff333333;              // 0.2 grey
const uint32_t LIGHT = 0xffcccccc;             // 0.8 grey

int Channel(uint32_t texel, int channel)
{
    return (int)((texel >> (8 * channel)) & 0xff);
}

int Difference(uint32_t a, uint32_t b)
{
    int most = 0;
    for (int c = 0; c < 3; c++) {
        most = std::max(most, std::abs(Channel(a, c) - Channel(b, c)));
    }
    return most;
}

// The post system made once by the engine's own initialisation, as the game makes it.
class PostChain : public ::testing::Test {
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
        CPostEffectSystem* post = GetPostEffectSystem();
        post->GameFlowState = 1;
        ReleaseRunningEffects();
    }
    void TearDown() override { ReleaseRunningEffects(); }

    static void ReleaseRunningEffects()
    {
        CPostEffectSystem* post = GetPostEffectSystem();
        for (uint32_t i = 0; i < post->Running.ElementNum(); i++) {
            post->Running[i]->Active = 0;
        }
        UpdatePostProcessingEffects(0.0f);
        post->EffectClock = 0.0f;
    }

    // The scene as the frame leaves it: the known image in target 0, the other scene
    // outputs cleared.
    static void DrawInputImage()
    {
        CPostEffectSystem* post = GetPostEffectSystem();
        std::vector<uint32_t> image((size_t)WIDTH * HEIGHT);
        for (int y = 0; y < HEIGHT; y++) {
            for (int x = 0; x < WIDTH; x++) {
                image[(size_t)y * WIDTH + x] = x < EDGE ? DARK : LIGHT;
            }
        }
        RenderDevice* device = GetRenderDevice();
        const float clear[4] = { 0, 0, 0, 0 };
        RENDER_LOCK();
        device->Context->UpdateSubresource(post->Targets[0].Texture, 0, nullptr, image.data(), WIDTH * 4, 0);
        device->Context->ClearRenderTargetView(post->Targets[1].RenderTargetView, clear);
        device->Context->ClearRenderTargetView(post->Targets[2].RenderTargetView, clear);
        device->Context->ClearRenderTargetView(post->Targets[11].RenderTargetView, clear);
        RENDER_UNLOCK();
    }

    static std::vector<uint32_t> RunChain()
    {
        DrawInputImage();
        RENDER_LOCK();
        ResolvePostTarget(1, 16);
        RenderPostEffects();
        RENDER_UNLOCK();
        uint32_t width = 0, height = 0;
        std::vector<uint32_t> texels = ReadTexels(GetRenderDevice()->SceneColourTarget.Texture, &width, &height);
        EXPECT_EQ(width, (uint32_t)WIDTH);
        EXPECT_EQ(height, (uint32_t)HEIGHT);
        return texels;
    }

    static uint32_t At(const std::vector<uint32_t>& texels, int x, int y) { return texels[(size_t)y * WIDTH + x]; }

    static bool Initialised;
};
bool PostChain::Initialised = false;

TEST(PostTargets, MipCountFitsTheSize)
{
    const struct { int W, H, Mips; } cases[] = { { 1920, 1080, 11 }, { 1280, 720, 11 }, { 800, 600, 10 },
                                                 { 640, 360, 10 }, { 2, 1, 2 }, { 1, 1, 1 }, { 0, 0, 1 },
                                                 { 4096, 4096, 11 } };
    for (const auto& c : cases) {
        EXPECT_EQ(PostTargetMipCount(c.W, c.H), c.Mips) << c.W << " x " << c.H;
    }
}

TEST_F(PostChain, TargetsHaveTheirSizesFormatsAndMips)
{
    const CPostEffectSystem* post = GetPostEffectSystem();
    const struct { int Index, W, H, Format, Mips; } cases[] = {
        { 0, WIDTH, HEIGHT, 28, 1 },        { 1, WIDTH, HEIGHT, 28, 1 },      { 3, WIDTH, HEIGHT, 28, 1 },
        { 4, WIDTH / 2, HEIGHT / 2, 28, 1 }, { 8, WIDTH, HEIGHT, 28, 1 },     { 11, WIDTH, HEIGHT, 61, 1 },
        { 12, WIDTH / 2, HEIGHT / 2, 49, 1 }, { 13, WIDTH, HEIGHT, 41, 1 },  { 15, WIDTH, HEIGHT, 28, 11 },
        { 16, WIDTH, HEIGHT, 28, 11 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Index);
        const GpuResourceRecord& target = post->Targets[c.Index];
        ASSERT_NE(target.Texture, nullptr);
        EXPECT_NE(target.RenderTargetView, nullptr);
        EXPECT_NE(target.ShaderResourceView, nullptr);
        D3D11_TEXTURE2D_DESC desc;
        target.Texture->GetDesc(&desc);
        EXPECT_EQ((int)desc.Width, c.W);
        EXPECT_EQ((int)desc.Height, c.H);
        EXPECT_EQ((int)desc.Format, c.Format);
        EXPECT_EQ((int)desc.MipLevels, c.Mips);
    }
    EXPECT_EQ(post->Targets[14].Texture, nullptr);
    EXPECT_EQ(post->EffectShaders.ElementNum(), 3u);
    EXPECT_EQ(post->Predefinitions.ElementNum(), 4u);   // GameOver, Flash, Vignette, FordMist
    EXPECT_GT(post->FinalColorShader, 0);
    EXPECT_GT(post->FxaaShader, 0);
    EXPECT_GT(post->SkyShader, 0);
}

// With no effect running, the picture comes through the composite, grain and FXAA as it
// went in, except at the edge.
TEST_F(PostChain, KnownImageComesThroughUnchangedAwayFromTheEdge)
{
    const std::vector<uint32_t> out = RunChain();
    const int xs[] = { 0, 100, EDGE - 8, EDGE + 8, 1000, WIDTH - 1 };
    const int ys[] = { 0, 200, HEIGHT - 1 };
    for (int x : xs) {
        for (int y : ys) {
            EXPECT_LE(Difference(At(out, x, y), x < EDGE ? DARK : LIGHT), 2) << x << ", " << y;
        }
    }
}

// The third scene output carries screen offsets (the shock waves'): where it holds one, the
// composite takes the scene from that far away; elsewhere the image is unchanged.
TEST_F(PostChain, OffsetsOfTheThirdTargetShiftTheScene)
{
    CPostEffectSystem* post = GetPostEffectSystem();
    ASSERT_EQ(1, post->Targets[2].SampleCount);
    DrawInputImage();
    // A band left of the edge shifted right by a sixteenth of the screen (80 texels): it
    // shows the light half. Red is the rightward part, in quarters of the screen.
    const int left = EDGE - 60, right = EDGE - 20, top = 300, bottom = 400;
    std::vector<uint32_t> offsets((size_t)(right - left) * (bottom - top), 0x00000040u);
    D3D11_BOX box = { (UINT)left, (UINT)top, 0, (UINT)right, (UINT)bottom, 1 };
    RenderDevice* device = GetRenderDevice();
    RENDER_LOCK();
    device->Context->UpdateSubresource(post->Targets[2].Texture, 0, &box, offsets.data(), (right - left) * 4, 0);
    ResolvePostTarget(1, 16);
    RenderPostEffects();
    RENDER_UNLOCK();
    uint32_t width = 0, height = 0;
    const std::vector<uint32_t> out = ReadTexels(device->SceneColourTarget.Texture, &width, &height);
    ASSERT_EQ((uint32_t)WIDTH, width);
    EXPECT_LE(Difference(At(out, EDGE - 40, 350), LIGHT), 2);   // shifted
    EXPECT_LE(Difference(At(out, EDGE - 40, 250), DARK), 2);    // above the band: as it was
    EXPECT_LE(Difference(At(out, EDGE - 100, 350), DARK), 2);   // left of it
    EXPECT_LE(Difference(At(out, EDGE + 40, 350), LIGHT), 2);
}

// The glow source's bloom: a white square in the second scene output adds a quarter of its
// bloom (the glow chain's levels 1 to 5 averaged) to the picture: a quarter of white inside
// the square, less and less beside it as the narrower levels end (the widest, 64 pixels a
// texel, reaches about 32 pixels past the edge), nothing far from it.
TEST_F(PostChain, TheGlowSourceAddsAQuarterOfItsBloomFadingAroundIt)
{
    CPostEffectSystem* post = GetPostEffectSystem();
    ASSERT_GT(post->GlowChain.Levels.ElementNum(), 5u);
    const std::vector<uint32_t> plain = RunChain();
    const int left = 192, right = 512, top = 192, bottom = 512;   // on the dark half
    DrawInputImage();
    std::vector<uint32_t> square((size_t)(right - left) * (bottom - top), 0xffffffffu);
    D3D11_BOX box = { (UINT)left, (UINT)top, 0, (UINT)right, (UINT)bottom, 1 };
    RenderDevice* device = GetRenderDevice();
    RENDER_LOCK();
    device->Context->UpdateSubresource(post->Targets[1].Texture, 0, &box, square.data(), (right - left) * 4, 0);
    ResolvePostTarget(1, 16);
    RenderPostEffects();
    RENDER_UNLOCK();
    uint32_t width = 0, height = 0;
    const std::vector<uint32_t> glowing = ReadTexels(device->SceneColourTarget.Texture, &width, &height);
    ASSERT_EQ((uint32_t)WIDTH, width);
    auto added = [&](int x, int y) { return Channel(At(glowing, x, y), 1) - Channel(At(plain, x, y), 1); };

    const int y = 352;   // the square's middle row
    EXPECT_NEAR(added(352, y), 0.25 * 255, 2);
    EXPECT_NEAR(added(left + 64, y), 0.25 * 255, 2);
    const int beside[] = { right + 4, right + 12, right + 20 };
    int before = added(right - 4, y);
    for (int x : beside) {
        const int here = added(x, y);
        EXPECT_GT(here, 0) << x;
        EXPECT_LT(here, before) << x;
        before = here;
    }
    for (int x : { 40, right + 200, 1000, WIDTH - 1 }) {
        EXPECT_EQ(At(glowing, x, 680), At(plain, x, 680)) << x;
        EXPECT_EQ(At(glowing, x, 20), At(plain, x, 20)) << x;
    }
}

// FXAA on against the same chain with the variant of FXAA value 0: only pixels beside the
// edge differ.
TEST_F(PostChain, FxaaChangesOnlyEdgePixels)
{
    CPostEffectSystem* post = GetPostEffectSystem();
    const std::vector<uint32_t> smoothed = RunChain();
    const int32_t shader = post->FxaaShader;
    BuildFxaaShader(0);
    const std::vector<uint32_t> plain = RunChain();
    BuildFxaaShader(8);
    ASSERT_EQ(post->FxaaShader, shader);

    const int y = 300;
    EXPECT_GT(Difference(At(smoothed, EDGE - 1, y), At(plain, EDGE - 1, y)) +
                  Difference(At(smoothed, EDGE, y), At(plain, EDGE, y)), 20);
    for (int x : { 0, 300, EDGE - 3, EDGE + 2, 900, WIDTH - 1 }) {
        EXPECT_EQ(At(smoothed, x, y), At(plain, x, y)) << x;
    }
}

// Lens blur and depth of field, and chromatic aberration, each against the chain with the
// pass off: the pass changes the pixels beside the edge and leaves flat areas alone.
TEST_F(PostChain, OptionalPassesOnAndOff)
{
    CPostEffectSystem* post = GetPostEffectSystem();
    RenderDevice* device = GetRenderDevice();
    const float farAway[4] = { 1000.0f, 1000.0f, 1000.0f, 1000.0f };
    RENDER_LOCK();
    device->Context->ClearRenderTargetView(device->FrameDepthTarget.RenderTargetView, farAway);
    RENDER_UNLOCK();
    const std::vector<uint32_t> plain = RunChain();
    const int y = 300;

    // Lens blur with the far focus ending before the scene's depth: everything far blurs.
    post->Options.LensBlur = 1;
    SetDepthOfField(true, 0.0f, 0.0f, 10.0f, 20.0f, 100.0f, 1.0f);
    post->ChromaticAberrationShader = BuildChromaticAberrationShader(1, 0, 8);
    const std::vector<uint32_t> blurred = RunChain();
    EXPECT_GT(Difference(At(blurred, EDGE - 4, y), At(plain, EDGE - 4, y)), 10);
    EXPECT_GT(Difference(At(blurred, EDGE + 3, y), At(plain, EDGE + 3, y)), 10);
    EXPECT_LE(Difference(At(blurred, 200, y), At(plain, 200, y)), 2);
    EXPECT_LE(Difference(At(blurred, 1000, y), At(plain, 1000, y)), 2);
    post->Options.LensBlur = 0;
    SetDepthOfField(false, 0.0f, 0.0f, 10.0f, 20.0f, 100.0f, 0.0f);

    // Chromatic aberration: the colour channels part at the edge only.
    post->ChromaticAberrationShader = BuildChromaticAberrationShader(0, 1, 8);
    const std::vector<uint32_t> parted = RunChain();
    post->ChromaticAberrationShader = BuildChromaticAberrationShader(0, 0, 8);
    int fringe = 0;
    for (int x = EDGE - 8; x < EDGE + 8; x++) {
        fringe = std::max(fringe, std::abs(Channel(At(parted, x, y), 0) - Channel(At(parted, x, y), 2)));
        EXPECT_EQ(Channel(At(plain, x, y), 0), Channel(At(plain, x, y), 2)) << x;
    }
    EXPECT_GT(fringe, 40);
    EXPECT_LE(Difference(At(parted, 200, y), At(plain, 200, y)), 2);
    EXPECT_EQ(At(RunChain(), EDGE - 4, y), At(plain, EDGE - 4, y));
}

// The pre-final pass: with the fog shadows off their target reads white; a visible sun
// ahead adds its glow around the screen centre and nowhere else.
TEST_F(PostChain, PreFinalFogShadowsOffAndSunGlow)
{
    CPostEffectSystem* post = GetPostEffectSystem();
    RenderDevice* device = GetRenderDevice();
    auto runPreFinal = [&]() {
        DrawInputImage();
        RENDER_LOCK();
        ResolvePostTarget(0, 15);
        RenderPreFinal(post->Targets[15].ShaderResourceView, post->Targets[0].RenderTargetView);
        RENDER_UNLOCK();
        uint32_t width = 0, height = 0;
        return ReadTexels(post->Targets[0].Texture, &width, &height);
    };

    const float black[4] = { 0, 0, 0, 0 };
    RENDER_LOCK();
    device->Context->ClearRenderTargetView(post->Targets[12].RenderTargetView, black);
    RENDER_UNLOCK();
    post->VolumetricFogOn = 0;
    const std::vector<uint32_t> noSun = runPreFinal();
    uint32_t width = 0, height = 0;
    const std::vector<uint16_t> fog = ReadTexelsAs<uint16_t>(post->Targets[12].Texture, &width, &height);
    ASSERT_EQ(fog.size(), (size_t)(WIDTH / 2) * (HEIGHT / 2));
    for (size_t i : { (size_t)0, fog.size() / 2, fog.size() - 1 }) {
        EXPECT_EQ(fog[i], 0xffff) << i;
    }
    EXPECT_LE(Difference(At(noSun, EDGE - 10, HEIGHT / 2), DARK), 1);

    post->Suns.DeleteAllPointers();
    post->Camera = PostCamera();
    post->Camera.ViewProjection = qeMatrix(1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0);
    PostSun sun = { qeFloat3(0.0f, 0.0f, 100.0f), 50.0f, { 1.0f, 0.5f, 0.0f }, 1 };
    post->Suns.AddValue(sun);
    const std::vector<uint32_t> glowing = runPreFinal();
    post->Suns.DeleteAllPointers();
    post->Camera = PostCamera();
    post->VolumetricFogOn = 1;

    const uint32_t centre = At(glowing, EDGE - 10, HEIGHT / 2);
    EXPECT_GT(Channel(centre, 0), Channel(DARK, 0) + 60);
    EXPECT_GT(Channel(centre, 0), Channel(centre, 2) + 40);   // the sun's own colour
    EXPECT_LE(Difference(At(glowing, 20, 20), DARK), 1);
    EXPECT_LE(Difference(At(glowing, WIDTH - 20, HEIGHT - 20), LIGHT), 1);
}

// Without a glow and without fog the pre-final pass leaves the scene as it is and does not
// read the scene's copy (the frame skips that copy then): a copy holding another picture
// does not come through. With fog it reads the copy and draws it back.
TEST_F(PostChain, PreFinalWithoutGlowOrFogLeavesTheSceneAndReadsNoCopy)
{
    CPostEffectSystem* post = GetPostEffectSystem();
    RenderDevice* device = GetRenderDevice();
    post->Suns.DeleteAllPointers();
    const PostEffectOptions optionsKept = post->Options;
    const uint8_t ambientKept = post->HasAmbient;
    const PostFog fogKept = post->Fog;
    auto runPreFinal = [&]() {
        DrawInputImage();
        const float red[4] = { 1, 0, 0, 1 };
        const float nothingDrawn[4] = { 1, 1, 1, 1 };
        RENDER_LOCK();
        device->Context->ClearRenderTargetView(post->Targets[15].RenderTargetView, red);
        if (device->FrameDepthTarget.RenderTargetView) {
            device->Context->ClearRenderTargetView(device->FrameDepthTarget.RenderTargetView, nothingDrawn);
        }
        RenderPreFinal(post->Targets[15].ShaderResourceView, post->Targets[0].RenderTargetView);
        RENDER_UNLOCK();
        uint32_t width = 0, height = 0;
        return ReadTexels(post->Targets[0].Texture, &width, &height);
    };
    post->HasAmbient = 0;
    const std::vector<uint32_t> plain = runPreFinal();
    EXPECT_EQ(At(plain, EDGE - 10, HEIGHT / 2), DARK);
    EXPECT_EQ(At(plain, EDGE + 10, 20), LIGHT);

    post->HasAmbient = 1;
    post->Options.Fog = 1;
    post->Options.AtmosphericEffects = 1;
    post->Fog.Density = 0.01f;             // over a depth of nothing drawn: no fog laid
    post->Fog.StartDistance = 10.0f;
    post->Fog.EndDistance = 200.0f;
    const std::vector<uint32_t> fogged = runPreFinal();
    post->Options = optionsKept;
    post->HasAmbient = ambientKept;
    post->Fog = fogKept;
    const uint32_t copied = At(fogged, EDGE - 10, HEIGHT / 2);
    EXPECT_EQ(Channel(copied, 0), 0xff) << std::hex << copied;   // the copy's red
    EXPECT_EQ(Channel(copied, 2), 0) << std::hex << copied;
}

// What of the pre-final pass changes the picture: the glow of a visible sun 0 with some
// strength and colour, the fog of a density above 0 with the fog and atmospheric options on.
TEST(PostSuns, PreFinalWorkFollowsTheSunAndTheFog)
{
    CPostEffectSystem* post = GetPostEffectSystem();
    const PostEffectOptions optionsKept = post->Options;
    const uint8_t ambientKept = post->HasAmbient;
    const PostFog fogKept = post->Fog;
    struct Case {
        const char* What;
        bool        Sun;
        uint8_t     Visible;
        float       Distance;      // camera to sun; strength 0 from 16 x size x 4 + 2 x size on
        float       Colour;
        uint8_t     FogOption;
        uint8_t     Atmospheric;
        float       Density;
        bool        Glow, Fog;
    };
    const Case cases[] = {
        { "nothing", false, 0, 0.0f, 0.0f, 1, 1, 0.0f, false, false },
        { "a near sun", true, 1, 100.0f, 1.0f, 1, 1, 0.0f, true, false },
        { "a hidden sun", true, 0, 100.0f, 1.0f, 1, 1, 0.0f, false, false },
        { "a sun too far to glow", true, 1, 400.0f, 1.0f, 1, 1, 0.0f, false, false },
        { "a black sun", true, 1, 100.0f, 0.0f, 1, 1, 0.0f, false, false },
        { "fog", false, 0, 0.0f, 0.0f, 1, 1, 0.002f, false, true },
        { "fog option off", false, 0, 0.0f, 0.0f, 0, 1, 0.002f, false, false },
        { "atmospheric effects off", false, 0, 0.0f, 0.0f, 1, 0, 0.002f, false, false },
        { "a near sun in fog", true, 1, 100.0f, 1.0f, 1, 1, 0.002f, true, true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        post->Suns.DeleteAllPointers();
        post->Camera = PostCamera();
        post->Camera.ViewProjection = qeMatrix(1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0);
        post->Options.SunBrightness = 0.0f;
        if (c.Sun) {
            PostSun sun = { qeFloat3(0.0f, 0.0f, c.Distance), 5.0f, { c.Colour, c.Colour * 0.5f, 0.0f }, c.Visible };
            post->Suns.AddValue(sun);
        }
        post->HasAmbient = 1;
        post->Options.Fog = c.FogOption;
        post->Options.AtmosphericEffects = c.Atmospheric;
        post->Fog.Density = c.Density;
        const PreFinalWork work = GetPreFinalWork(post);
        EXPECT_EQ(work.Glow, c.Glow);
        EXPECT_EQ(work.Fog, c.Fog);
    }
    post->Suns.DeleteAllPointers();
    post->Camera = PostCamera();
    post->Options = optionsKept;
    post->HasAmbient = ambientKept;
    post->Fog = fogKept;
}

// The game-over effect tints the picture by its colour curve as it runs.
TEST_F(PostChain, GameOverEffectTintsOverItsDuration)
{
    ASSERT_NE(StartGameOverEffect(), nullptr);
    struct Step { float Dt; float R, G, B, A; };
    // Curve keys of the shipped effect: (0: 0 0 0 0), (1.5: .45 .05 .02 .6), (4: .2 0 0 .85).
    const Step steps[] = {
        { 0.0f, 0.0f, 0.0f, 0.0f, 0.0f },
        { 0.75f, 0.225f, 0.025f, 0.01f, 0.3f },
        { 0.75f, 0.45f, 0.05f, 0.02f, 0.6f },
        { 2.0f, 0.25f, 0.01f, 0.004f, 0.8f },
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.Dt);
        UpdatePostProcessingEffects(step.Dt);
        ASSERT_EQ(GetPostEffectSystem()->Running.ElementNum(), 1u);
        const std::vector<uint32_t> out = RunChain();
        const float grey = 0.2f;
        const float expected[3] = { grey + (step.R - grey) * step.A, grey + (step.G - grey) * step.A,
                                    grey + (step.B - grey) * step.A };
        const uint32_t texel = At(out, 100, 100);
        for (int c = 0; c < 3; c++) {
            EXPECT_NEAR(Channel(texel, c) / 255.0f, expected[c], 0.04f) << "channel " << c;
        }
    }
    // The next update past its four seconds ends it, and the picture is plain again.
    UpdatePostProcessingEffects(1.0f);
    EXPECT_EQ(GetPostEffectSystem()->Running.ElementNum(), 0u);
    EXPECT_LE(Difference(At(RunChain(), 100, 100), DARK), 2);
}

// Outside a running game (flow state 0) the game draws no effect.
TEST_F(PostChain, EffectsWaitForARunningGame)
{
    ASSERT_NE(StartPostProcessingEffect(L"Flash"), nullptr);
    UpdatePostProcessingEffects(0.1f);
    GetPostEffectSystem()->GameFlowState = 0;
    EXPECT_LE(Difference(At(RunChain(), 100, 100), DARK), 2);
    GetPostEffectSystem()->GameFlowState = 1;
    EXPECT_GT(Difference(At(RunChain(), 100, 100), DARK), 40);
}

// Two effects ping-pong through targets 0 and 8 and both show.
TEST_F(PostChain, TwoEffectsBothApply)
{
    ASSERT_NE(StartPostProcessingEffect(L"Vignette"), nullptr);
    UpdatePostProcessingEffects(0.5f);
    const uint32_t vignetteOnly = At(RunChain(), 2, 2);
    ASSERT_NE(StartPostProcessingEffect(L"Flash"), nullptr);
    UpdatePostProcessingEffects(0.1f);
    const std::vector<uint32_t> both = RunChain();
    EXPECT_LT(Channel(vignetteOnly, 0), Channel(DARK, 0) - 10);   // corners darkened
    EXPECT_GT(Channel(At(both, 2, 2), 0), Channel(vignetteOnly, 0) + 40);   // flash on top
}

// The global screen values and the gamma correction change the drawn picture: gamma
// raises it to 1 / gamma, brightness is added and screen power multiplies (flat areas far
// from the edge, 0.2 and 0.8 grey going in); FS noise scatters a flat area, FS refraction
// bends the picture beside the edge and leaves it alone far from it. The defaults are the
// picture itself.
TEST_F(PostChain, ScreenValuesAndGammaChangeThePicture)
{
    CPostEffectSystem* post = GetPostEffectSystem();
    const PostEffectScreenValues neutral;
    ASSERT_FLOAT_EQ(post->GammaCorrection, 1.0f);
    ASSERT_EQ(&GetPostEffectScreenValues(), &post->ScreenValues);
    ASSERT_EQ(&GammaCorrectionValue(), &post->GammaCorrection);
    struct Case {
        const char* Name;
        float Gamma, Brightness, Power;
        float Dark, Light;                     // expected grey, 0..1
    };
    const Case cases[] = {
        { "neutral", 1.0f, 0.0f, 1.0f, 0.2f, 0.8f },
        { "gamma 0.5", 0.5f, 0.0f, 1.0f, 0.04f, 0.64f },
        { "gamma 0", 0.0f, 0.0f, 1.0f, 0.0f, 0.0f },
        { "brightness 0.25", 1.0f, 0.25f, 1.0f, 0.45f, 1.0f },
        { "brightness -0.5", 1.0f, -0.5f, 1.0f, 0.0f, 0.3f },
        { "power 0.5", 1.0f, 0.0f, 0.5f, 0.1f, 0.4f },
        { "power 2 and gamma 0.5", 0.5f, 0.0f, 2.0f, 0.16f, 1.0f },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        GammaCorrectionValue() = c.Gamma;
        GetPostEffectScreenValues().Brightness = c.Brightness;
        GetPostEffectScreenValues().ScreenPower = c.Power;
        const std::vector<uint32_t> out = RunChain();
        for (int x : { 100, 400 }) {
            EXPECT_NEAR(Channel(At(out, x, 200), 1) / 255.0f, c.Dark, 0.015f) << x;
            EXPECT_NEAR(Channel(At(out, WIDTH - x, 200), 1) / 255.0f, c.Light, 0.015f) << x;
        }
    }
    post->ScreenValues = neutral;
    post->GammaCorrection = 1.0f;

    // FS noise: the flat dark half is scattered.
    auto spread = [&](const std::vector<uint32_t>& out, int x0, int y) {
        int low = 255, high = 0;
        for (int x = x0; x < x0 + 128; x++) {
            low = std::min(low, Channel(At(out, x, y), 1));
            high = std::max(high, Channel(At(out, x, y), 1));
        }
        return high - low;
    };
    EXPECT_LE(spread(RunChain(), 100, 300), 3);
    GetPostEffectScreenValues().FsNoise = 1.0f;
    EXPECT_GT(spread(RunChain(), 100, 300), 60);
    post->ScreenValues = neutral;

    // FS refraction: light texels appear left of the edge, dark ones right of it; far from
    // the edge the picture stays.
    const std::vector<uint32_t> plain = RunChain();
    GetPostEffectScreenValues().FsRefraction = 5.0f;
    const std::vector<uint32_t> bent = RunChain();
    post->ScreenValues = neutral;
    int lightLeft = 0, darkRight = 0, changedFar = 0;
    for (int y = 100; y < 600; y += 7) {
        for (int x = EDGE - 40; x < EDGE - 4; x++) {
            lightLeft += Difference(At(bent, x, y), LIGHT) <= 8 && Difference(At(plain, x, y), DARK) <= 2;
        }
        for (int x = EDGE + 4; x < EDGE + 40; x++) {
            darkRight += Difference(At(bent, x, y), DARK) <= 8 && Difference(At(plain, x, y), LIGHT) <= 2;
        }
        for (int x : { 100, 300, 1000, 1200 }) {
            changedFar += Difference(At(bent, x, y), At(plain, x, y)) > 2;
        }
    }
    EXPECT_GT(lightLeft, 100);
    EXPECT_GT(darkRight, 100);
    EXPECT_EQ(changedFar, 0);
}

TEST_F(PostChain, BackBufferCopyShowsTheFinalImage)
{
    RunChain();
    DrawToBackBuffer(nullptr);
    RenderDevice* device = GetRenderDevice();
    ID3D11Resource* resource = nullptr;
    device->BackBufferView->GetResource(&resource);
    ASSERT_NE(resource, nullptr);
    uint32_t width = 0, height = 0;
    const std::vector<uint32_t> shown = ReadTexels((ID3D11Texture2D*)resource, &width, &height);
    resource->Release();
    ASSERT_FALSE(shown.empty());
    EXPECT_LE(Difference(shown[(size_t)100 * width + 100], DARK), 2);
    EXPECT_LE(Difference(shown[(size_t)100 * width + width - 100], LIGHT), 2);
}

// The copy is called plain exactly when it leaves the final image as it is: the game's copy
// without a colour-blind filter (a mode outside 1 to 3 builds none) and without the
// overdraw or light-grid view; the editor's tint, a filter or such a view change it.
TEST_F(PostChain, TheCopyIsPlainExactlyWhenItChangesTheImageNot)
{
    CPostEffectSystem* post = GetPostEffectSystem();
    RenderDevice* device = GetRenderDevice();
    const int32_t kind = QEngine->ApplicationKind;
    const int32_t colourBlind = post->Options.ColorblindMode;
    const int32_t copyShader = post->DrawToBackBufferShader;
    struct Case {
        const char* What;
        int32_t     Kind;
        int32_t     ColourBlind;
        int32_t     ViewMode;
        bool        Plain;
        bool        ReadBack;   // the light grid tints only the tiles of lights: its flag alone
    };
    const Case cases[] = {
        { "the game's copy", APPLICATION_GAME, 0, 0, true, true },
        { "mode 4 builds no filter", APPLICATION_GAME, 4, 0, true, true },
        { "mode -1 builds no filter", APPLICATION_GAME, -1, 0, true, true },
        { "protanopia", APPLICATION_GAME, 1, 0, false, true },
        { "tritanopia", APPLICATION_GAME, 3, 0, false, true },
        { "the editor's tint", APPLICATION_EDITOR, 0, 0, false, true },
        { "overdraw view", APPLICATION_GAME, 0, 3, false, true },
        { "light-grid view", APPLICATION_GAME, 0, 13, false, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        QEngine->ApplicationKind = c.Kind;
        post->Options.ColorblindMode = c.ColourBlind;
        post->DrawToBackBufferShader = BuildDrawToBackBufferShader(c.ColourBlind);
        post->DebugViewMode = c.ViewMode;
        const float tint[4] = { 1.0f, 0.0f, 0.0f, 0.5f };   // the editor's: half red
        std::memcpy(post->EditorTint, tint, sizeof(tint));
        EXPECT_EQ(BackBufferCopyIsPlain(), c.Plain);
        if (c.ReadBack) {
            // A colour the filters change (they leave greys alone) as the final image.
            const float colour[4] = { 0.2f, 0.8f, 0.4f, 1.0f };
            RENDER_LOCK();
            device->Context->ClearRenderTargetView(device->SceneColourTarget.RenderTargetView, colour);
            RENDER_UNLOCK();
            uint32_t width = 0, height = 0;
            const std::vector<uint32_t> final = ReadTexels(device->SceneColourTarget.Texture, &width, &height);
            DrawToBackBuffer(nullptr);
            ID3D11Resource* resource = nullptr;
            device->BackBufferView->GetResource(&resource);
            const std::vector<uint32_t> shown = ReadTexels((ID3D11Texture2D*)resource, &width, &height);
            resource->Release();
            ASSERT_FALSE(shown.empty());
            ASSERT_FALSE(final.empty());
            const int changed = Difference(shown[(size_t)100 * width + 100], final[(size_t)100 * width + 100]);
            if (c.Plain) {
                EXPECT_LE(changed, 1) << std::hex << final[0] << " shown as " << shown[0];
            } else {
                EXPECT_GT(changed, 20) << std::hex << final[0] << " shown as " << shown[0];
            }
        }
    }
    QEngine->ApplicationKind = kind;
    post->Options.ColorblindMode = colourBlind;
    post->DrawToBackBufferShader = BuildDrawToBackBufferShader(colourBlind);
    ASSERT_EQ(post->DrawToBackBufferShader, copyShader);
    post->DebugViewMode = 0;
    std::memset(post->EditorTint, 0, sizeof(post->EditorTint));
}

// Depth of field without lens blur: the composite's shader is built without the lens-blur
// mip read, and the depth of field still blurs what lies beyond its far focus, beside the
// edge only; with the option off the picture stays sharp.
TEST_F(PostChain, DepthOfFieldBlursWithoutLensBlur)
{
    CPostEffectSystem* post = GetPostEffectSystem();
    RenderDevice* device = GetRenderDevice();
    const float farAway[4] = { 1000.0f, 1000.0f, 1000.0f, 1000.0f };
    RENDER_LOCK();
    device->Context->ClearRenderTargetView(device->FrameDepthTarget.RenderTargetView, farAway);
    RENDER_UNLOCK();
    post->Options.LensBlur = 0;
    const uint8_t atmospheric = post->Options.AtmosphericEffects;
    post->Options.AtmosphericEffects = 1;
    post->ChromaticAberrationShader = BuildChromaticAberrationShader(0, 0, 8);
    SetDepthOfField(false, 0.0f, 0.0f, 10.0f, 20.0f, 100.0f, 0.0f);
    const std::vector<uint32_t> plain = RunChain();
    const int y = 300;
    struct Case {
        uint8_t Option;
        bool    Blurs;
    } cases[] = { { 1, true }, { 0, false } };
    for (const Case& c : cases) {
        SCOPED_TRACE((int)c.Option);
        post->Options.DepthOfField = c.Option;
        SetDepthOfField(true, 0.0f, 0.0f, 10.0f, 20.0f, 100.0f, 1.0f);
        const std::vector<uint32_t> shown = RunChain();
        const int edge = std::max(Difference(At(shown, EDGE - 4, y), At(plain, EDGE - 4, y)),
                                  Difference(At(shown, EDGE + 3, y), At(plain, EDGE + 3, y)));
        if (c.Blurs) {
            EXPECT_GT(edge, 10);
        } else {
            EXPECT_LE(edge, 2);
        }
        EXPECT_LE(Difference(At(shown, 200, y), At(plain, 200, y)), 2);
        EXPECT_LE(Difference(At(shown, 1000, y), At(plain, 1000, y)), 2);
    }
    post->Options.DepthOfField = 1;
    post->Options.AtmosphericEffects = atmospheric;
    SetDepthOfField(false, 0.0f, 0.0f, 10.0f, 20.0f, 100.0f, 0.0f);
}

// The light-grid developer view shows the light culling's tiles: a tile that lists the
// light is tinted otherwise than one that lists none over the same part of the image, and
// the plain view shows both alike.
TEST_F(PostChain, TheLightGridViewTintsTheTilesOfALight)
{
    CCamera camera;
    camera.Position = qeFloat3(0, 0, 0);
    MatrixLookAtLH(camera.ShaderView, qeFloat3(0, 0, 0), qeFloat3(0, 0, 1), qeFloat3(0, 1, 0));
    SetCameraProjection(&camera, 3.14159265f / 3.0f, 1.0f, 0.1f, 100.0f);
    const int side = 256;
    // Left of the middle, over the image's dark half.
    const TileLightGrid grid = CullOnePointLight(&camera, side, qeFloat3(-1.0f, 0.0f, 4.0f), 0.5f, qeFloat3(1, 1, 1));
    ASSERT_TRUE(grid.Culled) << "the light culling did not run on the test device";
    int litColumn = -1, litRow = -1;
    for (int y = 0; y < grid.Rows && litColumn < 0; y++) {
        for (int x = 0; x < grid.Columns / 2; x++) {
            if (grid.Counts[(size_t)y * grid.Columns + x] > 0) {
                litColumn = x;
                litRow = y;
                break;
            }
        }
    }
    ASSERT_GE(litColumn, 0) << "no tile of the left half lists the light";
    ASSERT_EQ(0u, grid.Counts[(size_t)litRow * grid.Columns]) << "the row's first tile lists no light";
    RenderDevice* device = GetRenderDevice();
    auto show = [&](int32_t mode) {
        GetPostEffectSystem()->DebugViewMode = mode;
        RunChain();
        DrawToBackBuffer(nullptr);
        GetPostEffectSystem()->DebugViewMode = 0;
        ID3D11Resource* resource = nullptr;
        device->BackBufferView->GetResource(&resource);
        uint32_t width = 0, height = 0;
        std::vector<uint32_t> texels = ReadTexels((ID3D11Texture2D*)resource, &width, &height);
        resource->Release();
        // The middle of a tile of the grid, stretched over the back buffer.
        auto at = [&](int column, int row) {
            const size_t x = (size_t)((column + 0.5f) / grid.Columns * width);
            const size_t y = (size_t)((row + 0.5f) / grid.Rows * height);
            return texels[y * width + x];
        };
        return std::make_pair(at(litColumn, litRow), at(0, litRow));
    };
    const auto plain = show(0);
    EXPECT_LE(Difference(plain.first, plain.second), 2) << "both tiles show the dark half";
    const auto view = show(13);
    EXPECT_GT(Difference(view.first, view.second), 40) << std::hex << view.first << " against " << view.second;
    EXPECT_GT(Channel(view.first, 0), Channel(view.second, 0) + 40) << "the lit tile is warmer";
    ReleaseTileLights();
}

TEST(DepthOfField, SettersAndQueries)
{
    CPostEffectSystem* post = GetPostEffectSystem();
    post->Options.DepthOfField = 1;
    SetDepthOfField(true, 0.3f, 1, 2, 30, 40, 0.7f);
    post->DoFChanged[0] = post->DoFChanged[1] = 0;
    float nearStrength = 0, farStrength = 0, farEnd = 0;
    EXPECT_TRUE(GetDepthOfField(&nearStrength, &farStrength, nullptr, nullptr, nullptr, &farEnd));
    EXPECT_FLOAT_EQ(nearStrength, 0.3f);
    EXPECT_FLOAT_EQ(farStrength, 0.7f);
    EXPECT_FLOAT_EQ(farEnd, 40.0f);
    post->Options.DepthOfField = 0;
    EXPECT_FALSE(IsDepthOfFieldOn());
    SetDepthOfFieldFromPanel(true, 0.3f, 1, 2, 30, 40, 0.7f);
    EXPECT_EQ(post->UseDoF, 0);
    EXPECT_FLOAT_EQ(post->NearEnd, 10.0f);
    EXPECT_FLOAT_EQ(post->FarEnd, 100.0f);
    EXPECT_EQ(post->DoFChanged[0], 1);
    EXPECT_EQ(post->DoFChanged[1], 1);
    post->Options.DepthOfField = 1;

    const struct { float B, F; } factors[] = { { 0.0f, 0.8f }, { 0.5f, 1.0f }, { 1.0f, 1.2f } };
    for (const auto& f : factors) {
        EXPECT_FLOAT_EQ(BrightnessFactor(f.B), f.F);
    }
}

} // namespace

namespace {

TEST(PostSuns, StrengthsAndScreenPositions)
{
    // Sun glow: d = distance - 2 size, m = 16 size lerp(4, 1, brightness).
    const struct { float Distance, Size, Brightness, Strength; } glows[] = {
        { 20.0f, 10.0f, 0.0f, 1.0f },              // d 0
        { 340.0f, 10.0f, 0.0f, 0.5f },             // m 640, d 320
        { 660.0f, 10.0f, 0.0f, 0.0f },             // d = m
        { 100.0f, 10.0f, 1.0f, 1.0f - 80.0f / 160.0f },
        { 5.0f, 10.0f, 0.5f, 1.0f },               // inside the sun: d < 0, clamped
    };
    for (const auto& g : glows) {
        EXPECT_NEAR(SunGlowStrength(g.Distance, g.Size, g.Brightness), g.Strength, 1e-5f) << g.Distance;
    }
    const struct { float Shadow, Density, Strength; } fogs[] = {
        { 0.5f, 0.0f, 0.25f }, { 0.5f, 0.1f, 0.45f }, { 0.5f, 1.0f, 0.6f }, { 0.01f, 1.0f, 0.0f }, { 0.0f, 0.5f, 0.0f },
    };
    for (const auto& f : fogs) {
        EXPECT_NEAR(FogShadowSunStrength(f.Shadow, f.Density), f.Strength, 1e-5f) << f.Shadow << " " << f.Density;
    }

    CPostEffectSystem* post = GetPostEffectSystem();
    post->Suns.DeleteAllPointers();
    post->Camera = PostCamera();
    post->Camera.Position = qeFloat3(10.0f, 0.0f, 0.0f);
    // A projection that keeps x and y and puts z into w: a point straight ahead is the centre.
    post->Camera.ViewProjection = qeMatrix(1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0);
    PostSun ahead = { qeFloat3(10.0f, 0.0f, 100.0f), 5.0f, { 1.0f, 0.5f, 0.25f }, 1 };
    PostSun upRight = { qeFloat3(60.0f, 50.0f, 100.0f), 5.0f, { 1.0f, 1.0f, 1.0f }, 0 };
    post->Suns.AddValue(ahead);
    post->Suns.AddValue(upRight);
    const qeFloat4 centre = GetSunScreenPosition(0);
    EXPECT_FLOAT_EQ(centre.x, 0.5f);
    EXPECT_FLOAT_EQ(centre.y, 0.5f);
    EXPECT_FLOAT_EQ(centre.w, 100.0f);
    const qeFloat4 corner = GetSunScreenPosition(1);
    EXPECT_FLOAT_EQ(corner.x, 0.75f);
    EXPECT_FLOAT_EQ(corner.y, 0.25f);
    const qeFloat4 missing = GetSunScreenPosition(2);
    EXPECT_EQ(missing.w, -1.0f);
    EXPECT_EQ(missing.x, 0.0f);
    CContainer<qeFloat4> positions;
    EXPECT_EQ(ComputeSunScreenPositions(&positions), 2);

    // Pre-final constants: only a visible sun fills its slots.
    post->Options.SunBrightness = 0.0f;
    float slots[64];
    FillPreFinalConstants(slots, post, false);
    EXPECT_FLOAT_EQ(slots[0x60 / 4], 0.5f);
    EXPECT_FLOAT_EQ(slots[0x6c / 4], SunGlowStrength(100.0f, 5.0f, 0.0f));
    EXPECT_FLOAT_EQ(slots[0x80 / 4 + 1], 0.5f);
    EXPECT_FLOAT_EQ(slots[0x8c / 4], 20.0f);          // distance / size
    EXPECT_FLOAT_EQ(slots[0x70 / 4], 0.0f);           // sun 1 hidden
    EXPECT_FLOAT_EQ(slots[0x9c / 4], -1.0f);
    int32_t one = 0;
    memcpy(&one, &slots[0xa0 / 4], sizeof(one));
    EXPECT_EQ(one, 1);
    post->Suns.DeleteAllPointers();
    post->Camera = PostCamera();
}

} // namespace
