/*
 * Initialises the post-effect system as the launcher, checks which parts exist, then releases it
 * and checks that they are gone. The application kind and the base tables are set up before
 * InitPostEffects, and both halves look at the one shared system that GetPostEffectSystem returns.
 */
#include <gtest/gtest.h>

#include "QE_PostEffect.h"
#include "QE_PostEffectShaders.h"
#include "QE_BaseTable.h"
#include "QE_EngineGlobal.h"
#include "QE_ShaderList.h"
#include "TestDevice.h"

namespace {

// The comma expression registers the environment during static initialisation, before the tests
// run, and leaves 0 as the constant's value.
const auto Environment = (AddTestDeviceEnvironment(L"Post launcher test", true), 0);

// The launcher makes the chain but no blur, sun-glow or effect resources and reads no
// effect file; the effect shaders are compiled there too. A release frees everything.
TEST(PostEffectsInTheLauncher, OnlyTheChainAndReleaseFreesIt)
{
    ASSERT_TRUE(HasTestDevice());
    QEngine->ApplicationKind = APPLICATION_LAUNCHER;
    LoadBaseList(L"Data\\Base\\Base.mvdb");
    EXPECT_EQ(InitPostEffects(), 0);
    CPostEffectSystem* post = GetPostEffectSystem();
    // -1 stands for "no shader built", so a valid number has to be told apart by its sign.
    for (int32_t number : post->BlurShaders) {
        EXPECT_EQ(number, -1);
    }
    EXPECT_EQ(post->PreFinalSunGlowShader, -1);
    EXPECT_EQ(post->EffectTextures.ElementNum(), 0u);
    EXPECT_EQ(post->EffectGraphs.ElementNum(), 0u);
    EXPECT_EQ(post->Predefinitions.ElementNum(), 0u);
    EXPECT_EQ(post->EffectShaders.ElementNum(), 3u);
    EXPECT_GT(post->FinalColorShader, 0);
    EXPECT_NE(post->Targets[0].Texture, nullptr);
    EXPECT_NE(post->QuadVertexBuffer, nullptr);
    ASSERT_NE(post->ColorCorrection, nullptr);
    EXPECT_FLOAT_EQ(post->ColorCorrection->Gamma[1], 1.0f);

    // The system object itself outlives this call, so post stays usable: its pointers go back to
    // null and its numbers to -1.
    ReleasePostEffectResources();
    for (int i = 0; i < POST_TARGET_COUNT; i++) {
        EXPECT_EQ(post->Targets[i].Texture, nullptr) << i;
        EXPECT_EQ(post->Targets[i].ShaderResourceView, nullptr) << i;
    }
    EXPECT_EQ(post->QuadVertexBuffer, nullptr);
    EXPECT_EQ(post->MainConstants, nullptr);
    EXPECT_EQ(post->FinalColorShader, -1);
    EXPECT_EQ(post->FxaaShader, -1);
    EXPECT_EQ(post->EffectShaders.ElementNum(), 0u);
    EXPECT_EQ(post->NoiseTexture, -1);
    EXPECT_EQ(post->ColorCorrection, nullptr);
    EXPECT_EQ(post->GlowChain.Levels.ElementNum(), 0u);
}

} // namespace
