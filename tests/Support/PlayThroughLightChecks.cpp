#include "PlayThroughLightChecks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <sstream>

namespace {

struct LightLine {
    int   ShadowsOn = 0;
    int   Cascades = 0;
    int   Casters = 0;
    int   SkyCurrent = 0;
    int   SkyShown = 0;
    float Sun[3] = {};
};

bool ReadLightLine(const GameStateDump& dump, LightLine* light)
{
    const std::vector<std::string> f = dump.Fields("Light:");
    if (f.size() < 9) {
        return false;
    }
    light->ShadowsOn = std::atoi(f[1].c_str());
    light->Cascades = std::atoi(f[2].c_str());
    light->Casters = std::atoi(f[3].c_str());
    light->SkyCurrent = std::atoi(f[4].c_str());
    light->SkyShown = std::atoi(f[5].c_str());
    for (int i = 0; i < 3; i++) {
        light->Sun[i] = (float)std::atof(f[(size_t)(6 + i)].c_str());
    }
    return true;
}

}   // namespace

void CheckWorldLight(PlayThrough& play, const std::wstring& picture)
{
    GameStateDump dump;
    ASSERT_TRUE(play.WaitFrames(5, 60000, &dump)) << play.LastFailure();
    LightLine light;
    ASSERT_TRUE(ReadLightLine(dump, &light)) << "the state dump has no Light: line";
    EXPECT_EQ(light.SkyCurrent, 1) << "no sky is current in the game";
    EXPECT_EQ(light.SkyShown, 1) << "the current sky is hidden";
    EXPECT_EQ(light.ShadowsOn, 1) << "the shadow switch is off in a fresh configuration";
    EXPECT_GE(light.Cascades, 1) << "the shadow maps were not made";
    EXPECT_GT(light.Casters, 0) << "nothing was drawn into the shadow map";
    EXPECT_LT(light.Sun[1], -0.1f) << "the sun does not shine downwards";

    ScreenImage image;
    ASSERT_TRUE(play.ScreenshotImage(picture, &image)) << play.LastFailure();
    const int w = image.Width, h = image.Height;
    ASSERT_GT(w, 64);
    ASSERT_GT(h, 64);

    // Sample the picture in a grid of cells around the tutorial popup in the middle.
    int skyCells = 0, groundCells = 0, darkGround = 0, litGround = 0;
    std::ostringstream seen;
    const int cell = 16;
    for (int y = 0; y + cell <= h; y += cell) {
        for (int x = 0; x + cell <= w; x += cell) {
            if (x > w / 4 && x < 3 * w / 4 && y > h / 4 && y < 3 * h / 4) {
                continue;   // the popup
            }
            float rgb[3];
            image.MeanColour(x, y, cell, cell, rgb);
            const float r = rgb[0], g = rgb[1], b = rgb[2];
            // The day sky: a clear blue to pale blue, brighter in blue than in red.
            if (b > r + 20.0f && b > g && b > 120.0f && image.DistinctColours(x, y, cell, cell) <= 12) {
                skyCells++;
            } else if (g >= b) {
                groundCells++;
                const float level = (r + g + b) / 3.0f;
                if (level < 60.0f) {
                    darkGround++;
                } else if (level > 80.0f) {
                    litGround++;
                }
            }
        }
    }
    seen << "sky cells " << skyCells << ", ground cells " << groundCells << " (dark " << darkGround << ", lit "
         << litGround << ")";
    ::testing::Test::RecordProperty("WorldLight", seen.str());
    std::printf("world light: %s\n", seen.str().c_str());
    EXPECT_GT(skyCells, 0) << "no sky over the terrain: " << seen.str();
    EXPECT_GT(groundCells, 0) << "no terrain in the picture: " << seen.str();
    EXPECT_GT(darkGround, 0) << "no shadow on the terrain: " << seen.str();
    EXPECT_GT(litGround, 0) << "no sunlit terrain: " << seen.str();
}
