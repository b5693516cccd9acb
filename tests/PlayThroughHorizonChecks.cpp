#include "PlayThroughHorizonChecks.h"
#include "PlayThrough.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The free camera's mode number in the state dump's "Camera:" line.
const int FREE_CAMERA = 4;

// The look's height component from the dump's "CameraLook:" line; false without it.
bool LookHeight(const GameStateDump& dump, float* y)
{
    const std::vector<std::string> f = dump.Fields("CameraLook:");
    if (f.size() < 4) {
        return false;
    }
    *y = (float)std::atof(f[2].c_str());
    return true;
}

struct Rgb {
    float R, G, B;
    float Sum() const { return R + G + B; }
};

Rgb At(const ScreenImage& image, int x, int y)
{
    const uint32_t p = image.Pixel(x, y);
    return { (float)((p >> 16) & 0xFF), (float)((p >> 8) & 0xFF), (float)(p & 0xFF) };
}

// The day sky: blue over red and green, and bright.
bool IsSky(const Rgb& c)
{
    return c.B > c.R + 20.0f && c.B > c.G && c.B > 120.0f;
}

// The frame's clear colour (a dark green-grey) shows where nothing at all was drawn.
bool IsClearColour(const Rgb& c)
{
    return std::fabs(c.R - 55.0f) < 14.0f && std::fabs(c.G - 64.0f) < 14.0f && std::fabs(c.B - 48.0f) < 14.0f;
}

// A pixel in shadow beside lit ground of the same kind: the same hue (the shares of red,
// green and blue in its colour agree), the shadowed one clearly darker, neither black nor sky.
bool IsShadowPair(const Rgb& shadow, const Rgb& lit)
{
    if (lit.Sum() < 120.0f || shadow.Sum() < 30.0f || IsSky(lit) || IsSky(shadow)) {
        return false;
    }
    if (shadow.Sum() > 0.72f * lit.Sum()) {
        return false;
    }
    const float s = shadow.Sum(), l = lit.Sum();
    return std::fabs(shadow.R / s - lit.R / l) < 0.035f && std::fabs(shadow.G / s - lit.G / l) < 0.035f &&
           std::fabs(shadow.B / s - lit.B / l) < 0.035f;
}

}   // namespace

void CheckHorizonInGame(PlayThrough& play)
{
    GameStateDump dump;
    ASSERT_TRUE(play.Dump(&dump)) << play.LastFailure();
    const int modeBefore = dump.CameraMode;
    ASSERT_NE(modeBefore, FREE_CAMERA);
    const std::vector<std::string> screen = dump.Fields("GuiSize:");
    ASSERT_EQ(screen.size(), 3u) << "the state dump has no GuiSize line";
    const float width = (float)std::atof(screen[1].c_str()), height = (float)std::atof(screen[2].c_str());

    // The free camera turns up as the mouse moves up: the pointer starts low for room.
    ASSERT_TRUE(play.MovePointerTo(width * 0.5f, height * 0.96f)) << play.LastFailure();
    ASSERT_TRUE(play.PressKey("F11")) << play.LastFailure();
    ASSERT_TRUE(play.WaitForState([](const GameStateDump& d) { return d.CameraMode == FREE_CAMERA; }, Ceiling::StepMs, &dump))
        << "F11 did not start the free camera: " << play.LastFailure();
    float lookY = 0.0f;
    ASSERT_TRUE(LookHeight(dump, &lookY)) << "the state dump has no CameraLook line";
    const float startY = lookY;

    // Turn until the camera looks a little below the horizon (about 5 degrees down); the
    // free camera turns 0.0015 radians per step of the mouse.
    const float wanted = -0.09f;
    for (int step = 0; step < 40 && std::fabs(lookY - wanted) > 0.04f; step++) {
        const float turn = std::asin(std::fmax(-1.0f, std::fmin(1.0f, wanted))) -
                           std::asin(std::fmax(-1.0f, std::fmin(1.0f, lookY)));
        int pixels = (int)std::lround(-turn / 0.0015f * 0.5f);
        pixels = pixels > 80 ? 80 : (pixels < -80 ? -80 : pixels);
        if (pixels == 0) {
            pixels = turn > 0.0f ? -1 : 1;
        }
        ASSERT_TRUE(PlayThrough::RunUnixCommand("xdotool mousemove_relative -- 0 " + std::to_string(pixels), Ceiling::CommandMs))
            << "xdotool";
        ASSERT_TRUE(play.WaitFrames(3, Ceiling::StepMs, &dump)) << play.LastFailure();
        ASSERT_TRUE(LookHeight(dump, &lookY));
    }
    ASSERT_NEAR(lookY, wanted, 0.05f) << "the free camera did not turn towards the horizon (it looked " << startY
                                      << " at the start)";
    ASSERT_TRUE(play.WaitFrames(5)) << play.LastFailure();

    ScreenImage image;
    const bool pictured = play.ScreenshotImage(L"Horizon.png", &image);
    // Back to the camera of before, whatever the picture shows.
    ASSERT_TRUE(play.PressKey("F11")) << play.LastFailure();
    ASSERT_TRUE(play.WaitForState([&](const GameStateDump& d) { return d.CameraMode == modeBefore; }, Ceiling::StepMs, &dump))
        << "F11 did not leave the free camera: " << play.LastFailure();
    ASSERT_TRUE(pictured) << play.LastFailure();
    const int w = image.Width, h = image.Height;
    ASSERT_GT(w, 64);
    ASSERT_GT(h, 64);

    // Above the horizon: the top fifth of the picture (from below the window's border),
    // well over the horizon, which lies near 0.4 of the height at this look.
    int skyPixels = 0, clearPixels = 0, upperPixels = 0;
    for (int y = 24; y < h / 5; y += 4) {
        for (int x = 0; x < w; x += 4) {
            const Rgb c = At(image, x, y);
            upperPixels++;
            skyPixels += IsSky(c) ? 1 : 0;
            clearPixels += IsClearColour(c) ? 1 : 0;
        }
    }
    // Below it, the ground near the camera: pixels darker than the same ground a few
    // pixels beside them, where a model's shadow ends.
    int pairs = 0, lowerPixels = 0;
    const int reach = 5;
    for (int y = (h * 3) / 5; y + reach < h - 4; y += 2) {
        for (int x = 0; x + reach < w; x += 2) {
            const Rgb c = At(image, x, y);
            lowerPixels++;
            const Rgb right = At(image, x + reach, y), below = At(image, x, y + reach);
            if (IsShadowPair(c, right) || IsShadowPair(right, c) || IsShadowPair(c, below) || IsShadowPair(below, c)) {
                pairs++;
            }
        }
    }
    std::ostringstream seen;
    seen << "look " << lookY << " (from " << startY << "); sky " << skyPixels << " of " << upperPixels
         << " upper pixels, clear colour " << clearPixels << "; shadow pairs " << pairs << " of " << lowerPixels
         << " lower pixels";
    ::testing::Test::RecordProperty("Horizon", seen.str());
    printf("[ horizon ] %s\n", seen.str().c_str());
    fflush(stdout);
    EXPECT_GT(skyPixels, upperPixels * 8 / 10) << "above the horizon is not the sky: " << seen.str();
    EXPECT_LT(clearPixels, upperPixels / 50) << "nothing was drawn above the horizon: " << seen.str();
    // Edges of trees and the grass's own pattern give a few such pairs in a picture without
    // shadows (about 0.2 % of the pixels); the shadows of the trees near the camera give
    // over 2 %.
    EXPECT_GE(pairs, lowerPixels / 100) << "no shadow on the ground below the horizon: " << seen.str();
}
