#include "PlayThroughTerrainChecks.h"
#include "PlayThrough.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

// Two patches of ground on either side of the screen's centre, clear of the tutorial
// window in the middle and of the window's title bar: screen pixels of the 1920 x 1080
// picture.
struct Patch {
    int X, Y, Width, Height;
};
const Patch GroundPatches[] = { { 120, 620, 420, 360 }, { 1380, 620, 420, 360 } };

// The least zoom the game camera keeps over ground of this height: the higher the ground
// under the eye, the further out the camera has to stay.
float LeastZoomOverGround(float height)
{
    if (height <= 0.0f) return 0.2f;
    if (height < 14.0f) return 0.4f;
    if (height < 20.0f) return 0.5f;
    if (height < 30.0f) return 0.6f;
    if (height < 55.0f) return 0.7f;
    if (height < 100.0f) return 0.8f;
    if (height < 160.0f) return 0.9f;
    return 1.0f;
}

void ExpectGroundDrawn(const ScreenImage& image, const char* where)
{
    for (const Patch& p : GroundPatches) {
        float mean[3];
        image.MeanColour(p.X, p.Y, p.Width, p.Height, mean);
        // Not the frame's clear colour (black) nor a flat fill: a textured, lit ground.
        EXPECT_GT(mean[0] + mean[1] + mean[2], 60.0f) << where << ": the ground at x " << p.X << " is dark";
        EXPECT_GE(image.DistinctColours(p.X, p.Y, p.Width, p.Height), 8)
            << where << ": the ground at x " << p.X << " is a flat fill";
    }
}

void ExpectCameraOverGround(const GameStateDump& dump, const char* where)
{
    ASSERT_TRUE(dump.HasCamera) << where << ": the state dump has no camera";
    EXPECT_FLOAT_EQ(LeastZoomOverGround(dump.GroundUnderEye), dump.LeastZoom)
        << where << ": the least zoom does not follow the ground " << dump.GroundUnderEye << " under the eye";
    EXPECT_GE(dump.Zoom + 1e-4f, dump.LeastZoom) << where;
    EXPECT_GT(dump.EyeY, dump.GroundUnderEye) << where << ": the eye is not above the ground";
}

// A pan as a player makes it: the right button held on open ground and the mouse moved
// a little at a time over some frames (one command, so that the moves come frames
// apart however slowly commands start), then let go.
bool PanWithRightDrag(PlayThrough& play, int stepX, int stepY, int steps)
{
    if (!play.MovePointerTo(960.0f, 900.0f) ||
        !PlayThrough::RunUnixCommand("xdotool mousedown 3", 30000) || !play.WaitFrames(3)) {
        return false;
    }
    std::string moves = "xdotool";
    for (int i = 0; i < steps; i++) {
        moves += " mousemove_relative -- " + std::to_string(stepX) + " " + std::to_string(stepY) + " sleep 0.15";
    }
    const bool moved = PlayThrough::RunUnixCommand(moves, 60000) && play.WaitFrames(3);
    const bool released = PlayThrough::RunUnixCommand("xdotool mouseup 3", 30000);
    return moved && released && play.WaitFrames(20);   // the eased target catches up
}

} // namespace

void CheckTerrainInGame(PlayThrough& play)
{
    GameStateDump before;
    ASSERT_TRUE(play.Dump(&before)) << play.LastFailure();
    ExpectCameraOverGround(before, "at the start");
    ScreenImage first;
    ASSERT_TRUE(play.ScreenshotImage(L"Terrain1.png", &first)) << play.LastFailure();
    ExpectGroundDrawn(first, "at the start");

    ASSERT_TRUE(PanWithRightDrag(play, 30, 15, 10)) << play.LastFailure();
    GameStateDump after;
    ASSERT_TRUE(play.Dump(&after)) << play.LastFailure();
    const float moved = std::hypot(after.TargetX - before.TargetX, after.TargetZ - before.TargetZ);
    EXPECT_GT(moved, 2.0f) << "the right-button pan did not move the camera: target (" << before.TargetX << ", "
                           << before.TargetZ << ") then (" << after.TargetX << ", " << after.TargetZ << ")";
    ExpectCameraOverGround(after, "after the pan");
    ScreenImage second;
    ASSERT_TRUE(play.ScreenshotImage(L"Terrain2.png", &second)) << play.LastFailure();
    ExpectGroundDrawn(second, "after the pan");
    // The whole view below the title bar: the ground moved under the tutorial window.
    EXPECT_GT(second.ChangedShare(first, 0, 40, 1920, 1040), 0.1f)
        << "the picture from the second camera position is the first one";
}
