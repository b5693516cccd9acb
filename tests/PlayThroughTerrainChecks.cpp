#include "PlayThroughTerrainChecks.h"
#include "PlayThrough.h"

#include <gtest/gtest.h>

#include <algorithm>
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

// What holds wherever the camera is: the zoom never below the least zoom the ground
// under the eye allows, and the eye above that ground.
void ExpectCameraOverGround(const GameStateDump& dump, const char* where)
{
    ASSERT_TRUE(dump.HasCamera) << where << ": the state dump has no camera";
    EXPECT_GE(dump.Zoom + 1e-4f, dump.LeastZoom) << where << ": the zoom is below the least zoom";
    EXPECT_GT(dump.EyeY, dump.GroundUnderEye) << where << ": the eye is not above the ground";
}

// A drag with the right button as a player makes it: pressed at (x, y), moved by (stepX,
// stepY) a number of times with a pause between the moves (one command, so that the
// moves come frames apart however slowly commands start), then let go.
bool DragWithRightButton(PlayThrough& play, float x, float y, int stepX, int stepY, int steps, const char* pause)
{
    if (!play.MovePointerTo(x, y) || !PlayThrough::RunUnixCommand("xdotool mousedown 3", 30000) || !play.WaitFrames(3)) {
        return false;
    }
    std::string moves = "xdotool";
    for (int i = 0; i < steps; i++) {
        moves += " mousemove_relative -- " + std::to_string(stepX) + " " + std::to_string(stepY) + " sleep " + pause;
    }
    const bool moved = PlayThrough::RunUnixCommand(moves, 60000) && play.WaitFrames(3);
    const bool released = PlayThrough::RunUnixCommand("xdotool mouseup 3", 30000);
    return moved && released && play.WaitFrames(20);   // the eased target catches up
}

// A pan on open ground below the tutorial window in the middle.
bool PanWithRightDrag(PlayThrough& play, int stepX, int stepY, int steps)
{
    return DragWithRightButton(play, 960.0f, 900.0f, stepX, stepY, steps, "0.15");
}

// The camera's target moved by a drag of so many pixels, as a 2 x 2 map learnt from the
// drags themselves: the camera's yaw, zoom and speed set it, and the test knows none of
// them. Two first drags along the screen's axes give it; each later drag corrects it (one
// Broyden step), since the frame rate and the pan's ramp make it only about linear.
struct DragMap {
    float M[2][2] = { { 0, 0 }, { 0, 0 } };   // world (x, z) per pixel (x, y)

    bool Pixels(float worldX, float worldZ, float* px, float* py) const
    {
        const float det = M[0][0] * M[1][1] - M[0][1] * M[1][0];
        if (std::fabs(det) < 1e-6f) {
            return false;
        }
        *px = (M[1][1] * worldX - M[0][1] * worldZ) / det;
        *py = (-M[1][0] * worldX + M[0][0] * worldZ) / det;
        return true;
    }
    void Learn(float px, float py, float movedX, float movedZ)
    {
        const float norm = px * px + py * py;
        if (norm < 1.0f) {
            return;
        }
        const float errX = movedX - (M[0][0] * px + M[0][1] * py);
        const float errZ = movedZ - (M[1][0] * px + M[1][1] * py);
        M[0][0] += errX * px / norm;
        M[0][1] += errX * py / norm;
        M[1][0] += errZ * px / norm;
        M[1][1] += errZ * py / norm;
    }
};

// One drag of about (px, py) pixels in steps of at most 30, kept on the screen (long
// drags are cut, keeping their direction); answers the camera's target afterwards.
bool DragBy(PlayThrough& play, float px, float py, float* donePx, float* donePy, GameStateDump* dump)
{
    const float cut = std::min(1.0f, std::min(1500.0f / std::max(std::fabs(px), 1.0f), 760.0f / std::max(std::fabs(py), 1.0f)));
    px *= cut;
    py *= cut;
    const int steps = std::max(1, (int)std::ceil(std::max(std::fabs(px), std::fabs(py)) / 30.0f));
    const int stepX = (int)std::lround(px / steps), stepY = (int)std::lround(py / steps);
    *donePx = (float)(stepX * steps);
    *donePy = (float)(stepY * steps);
    const float x = std::clamp(960.0f - *donePx * 0.5f, 100.0f, 1820.0f);
    const float y = std::clamp(560.0f - *donePy * 0.5f, 120.0f, 1000.0f);
    return DragWithRightButton(play, x, y, stepX, stepY, steps, "0.02") && play.Dump(dump);
}

// Drags until the camera's target is within `within` of the goal, or `done` says so.
// Returns the last dump.
template <typename Done>
bool PanTowards(PlayThrough& play, DragMap& map, float goalX, float goalZ, float within, Done done, GameStateDump* dump)
{
    for (int pan = 0; pan < 10; pan++) {
        const float toX = goalX - dump->TargetX, toZ = goalZ - dump->TargetZ;
        if (std::hypot(toX, toZ) < within || done(*dump)) {
            return true;
        }
        float px = 0.0f, py = 0.0f;
        if (!map.Pixels(toX, toZ, &px, &py)) {
            ADD_FAILURE() << "the drags so far do not tell how the camera pans";
            return false;
        }
        const GameStateDump from = *dump;
        float donePx = 0.0f, donePy = 0.0f;
        if (!DragBy(play, px, py, &donePx, &donePy, dump)) {
            ADD_FAILURE() << play.LastFailure();
            return false;
        }
        map.Learn(donePx, donePy, dump->TargetX - from.TargetX, dump->TargetZ - from.TargetZ);
    }
    return std::hypot(goalX - dump->TargetX, goalZ - dump->TargetZ) < within || done(*dump);
}

// The sample map's hill west of the town (tools/make-data-terrain.pl: 30 high at (-500,
// -60), 140 wide); the town's plain is level ground out to 170 from the town's centre.
const float HillTopX = -490.0f, HillTopZ = -60.0f;

// From the plain to the hill and back, by right-button drags: over the hill the ground
// under the eye is clearly above 0 and the least zoom is larger than on the plain; back
// on the plain it is the plain's again; the zoom never falls below it.
void CheckLeastZoomFollowsTheGround(PlayThrough& play, const GameStateDump& plain)
{
    ASSERT_TRUE(plain.HasCamera);
    ASSERT_NEAR(0.0f, plain.GroundUnderEye, 0.05f) << "the camera does not start over the town's plain";
    DragMap map;
    GameStateDump dump = plain;
    float donePx = 0.0f, donePy = 0.0f;
    for (int axis = 0; axis < 2; axis++) {
        const GameStateDump from = dump;
        ASSERT_TRUE(DragBy(play, axis == 0 ? -240.0f : 0.0f, axis == 1 ? -240.0f : 0.0f, &donePx, &donePy, &dump))
            << play.LastFailure();
        const float movedX = dump.TargetX - from.TargetX, movedZ = dump.TargetZ - from.TargetZ;
        map.M[0][axis] = movedX / (axis == 0 ? donePx : donePy);
        map.M[1][axis] = movedZ / (axis == 0 ? donePx : donePy);
    }
    const auto overTheHill = [](const GameStateDump& d) { return d.GroundUnderEye > 8.0f; };
    PanTowards(play, map, HillTopX, HillTopZ, 30.0f, overTheHill, &dump);
    const GameStateDump hill = dump;
    EXPECT_GT(hill.GroundUnderEye, 5.0f) << "the pans did not bring the eye over the hill: target (" << hill.TargetX
                                         << ", " << hill.TargetZ << "), eye (" << hill.EyeX << ", " << hill.EyeZ << ")";
    EXPECT_GT(hill.LeastZoom, plain.LeastZoom) << "the higher ground under the eye (" << hill.GroundUnderEye
                                               << ") does not raise the least zoom";
    ExpectCameraOverGround(hill, "over the hill");

    const auto never = [](const GameStateDump&) { return false; };
    EXPECT_TRUE(PanTowards(play, map, plain.TargetX, plain.TargetZ, 15.0f, never, &dump))
        << "the pans did not bring the camera back: target (" << dump.TargetX << ", " << dump.TargetZ << ")";
    EXPECT_NEAR(plain.GroundUnderEye, dump.GroundUnderEye, 0.05f) << "back on the plain";
    EXPECT_FLOAT_EQ(plain.LeastZoom, dump.LeastZoom) << "the least zoom does not come down with the ground";
    ExpectCameraOverGround(dump, "back on the plain");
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

    CheckLeastZoomFollowsTheGround(play, after);
}
