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
    ASSERT_TRUE(play.WaitFrames(5, Ceiling::StepMs, &dump)) << play.LastFailure();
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

    // Sample the picture in a grid of cells around the tutorial popup in the middle: the
    // day sky is blue over red and nearly flat, the ground green or brown, lit by the sun
    // (shadowed ground is darker but never black).
    int skyCells = 0, groundCells = 0, blackCells = 0;
    const int cell = 16;
    for (int y = 24; y + cell <= h; y += cell) {   // below the window's top border
        for (int x = 0; x + cell <= w; x += cell) {
            if (x > w / 4 && x < 3 * w / 4 && y > h / 4 && y < 3 * h / 4) {
                continue;   // the popup
            }
            float rgb[3];
            image.MeanColour(x, y, cell, cell, rgb);
            const float r = rgb[0], g = rgb[1], b = rgb[2];
            if (r + g + b < 15.0f) {
                blackCells++;
            } else if (b > r + 20.0f && b > g && b > 120.0f) {
                skyCells++;
            } else if (g >= b) {
                groundCells++;
            }
        }
    }
    std::ostringstream seen;
    seen << "sky cells " << skyCells << ", ground cells " << groundCells << ", black cells " << blackCells;
    ::testing::Test::RecordProperty("WorldLight", seen.str());
    EXPECT_GT(groundCells, 0) << "no terrain in the picture: " << seen.str();
    EXPECT_EQ(blackCells, 0) << "parts of the frame are black: " << seen.str();
    // The sky shows where the view reaches above the horizon: the start camera looks down
    // at the town site (eye above the target, which lies on the ground), and the upper edge
    // of its view (half of the vertical field of view, 60 degrees, above the look line)
    // clears the horizon only when it looks down by less than that.
    if (dump.HasCamera) {
        const float dx = dump.TargetX - dump.EyeX, dz = dump.TargetZ - dump.EyeZ;
        const float down = std::atan2(dump.EyeY - dump.GroundUnderTarget, std::sqrt(dx * dx + dz * dz));
        if (down < 0.5f - 0.05f) {
            EXPECT_GT(skyCells, 0) << "no sky above the horizon: " << seen.str();
        }
    }
}
