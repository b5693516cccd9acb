#include "PlayThroughTerrainChecks.h"
#include "PlayThrough.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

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

// Where a drag may press and let go: inside the screen, away from its scrolling edges and
// the window's title bar, and off every visible panel and named control of the state
// dump (the GUI would take the press, or the release would land on a window). A panel
// or control that covers most of the screen is an overlay, not a window, and is passed
// over. Everything is in GUI units, the space of the dump's rectangles and cursor.
struct OpenGround {
    struct Rect {
        float X, Y, Width, Height;
    };
    std::vector<Rect> Taken;
    float             Width = 1920.0f, Height = 1080.0f;
    float             PerPixel = 1.0f;          // GUI units per screen pixel of a relative move

    static constexpr float EdgeMargin = 80.0f;  // the camera scrolls within 10 pixels of an edge
    static constexpr float TopMargin = 100.0f;  // and the title bar is up there
    static constexpr float Around = 12.0f;      // kept between a press and a window's border

    explicit OpenGround(const GameStateDump& dump)
    {
        const std::vector<std::string> gui = dump.Fields("GuiSize:");
        const std::vector<std::string> back = dump.Fields("BackBuffer:");
        if (gui.size() >= 3 && atof(gui[1].c_str()) > 0.0 && atof(gui[2].c_str()) > 0.0) {
            Width = (float)atof(gui[1].c_str());
            Height = (float)atof(gui[2].c_str());
        }
        if (back.size() >= 3 && atof(back[1].c_str()) > 0.0) {
            PerPixel = Width / (float)atof(back[1].c_str());
        }
        auto take = [&](float x, float y, float w, float h) {
            if (w > 0.0f && h > 0.0f && w * h < Width * Height * 0.5f) {
                Taken.push_back({ x, y, w, h });
            }
        };
        for (const DumpedPanel& p : dump.Panels) {
            take(p.X, p.Y, p.Width, p.Height);
        }
        for (const DumpedControl& c : dump.Controls) {
            take(c.X, c.Y, c.Width, c.Height);
        }
    }
    bool Free(float x, float y) const
    {
        if (x < EdgeMargin || x > Width - EdgeMargin || y < TopMargin || y > Height - EdgeMargin) {
            return false;
        }
        for (const Rect& r : Taken) {
            if (x > r.X - Around && x < r.X + r.Width + Around && y > r.Y - Around && y < r.Y + r.Height + Around) {
                return false;
            }
        }
        return true;
    }
    // The start nearest to the wished one from which a drag by (dx, dy) pixels both presses
    // and lets go on open ground; the whole way lies inside the margins then, since both
    // ends do. False when there is none.
    bool PlanStart(float wishX, float wishY, int dx, int dy, float* startX, float* startY) const
    {
        bool found = false;
        float best = 0.0f;
        for (float y = TopMargin; y <= Height - EdgeMargin; y += 20.0f) {
            for (float x = EdgeMargin; x <= Width - EdgeMargin; x += 20.0f) {
                if (!Free(x, y) || !Free(x + dx * PerPixel, y + dy * PerPixel)) {
                    continue;
                }
                const float d = std::hypot(x - wishX, y - wishY);
                if (!found || d < best) {
                    found = true;
                    best = d;
                    *startX = x;
                    *startY = y;
                }
            }
        }
        return found;
    }
};

// A pan as a player makes it: the right button pressed on open ground, the mouse moved
// by (dx, dy) pixels in small steps a few hundredths of a second apart (one command, so
// that every frame sees a move and the pan's ramp stays up), then let go on open ground.
// The press lands as near the wished point as the open ground allows; when no start
// takes the whole drag, the drag is shortened (dx and dy give back what was dragged).
bool PanWithRightDrag(PlayThrough& play, float wishX, float wishY, int* dx, int* dy)
{
    GameStateDump dump;
    if (!play.Dump(&dump)) {
        return false;
    }
    const OpenGround ground(dump);
    float startX = wishX, startY = wishY;
    bool planned = false;
    for (int shorter = 0; shorter < 5 && !planned; shorter++) {
        planned = ground.PlanStart(wishX, wishY, *dx, *dy, &startX, &startY);
        if (!planned) {
            *dx /= 2;
            *dy /= 2;
        }
    }
    if (!planned) {
        ADD_FAILURE() << "no open ground for a right-button drag: " << ground.Taken.size() << " windows in the way";
        return false;
    }
    if (!play.MovePointerTo(startX, startY) || !PlayThrough::RunUnixCommand("xdotool mousedown 3", Ceiling::CommandMs) ||
        !play.WaitFrames(3)) {
        return false;
    }
    const int steps = std::max(1, std::max(std::abs(*dx), std::abs(*dy)) / 30);
    std::string moves = "xdotool";
    for (int i = 0; i < steps; i++) {
        const int x = *dx * (i + 1) / steps - *dx * i / steps, y = *dy * (i + 1) / steps - *dy * i / steps;
        moves += " mousemove_relative -- " + std::to_string(x) + " " + std::to_string(y) + " sleep 0.03";
    }
    const bool moved = PlayThrough::RunUnixCommand(moves, Ceiling::StepMs) && play.WaitFrames(3);
    const bool released = PlayThrough::RunUnixCommand("xdotool mouseup 3", Ceiling::CommandMs);
    return moved && released && play.WaitFrames(3);   // the camera's settling is waited for by its reader
}

// The camera at rest: the eased target and the focus point ease over some frames after a
// pan or a zoom change, so the eye and the least zoom are read once two dumps agree.
bool DumpSettledCamera(PlayThrough& play, GameStateDump* dump)
{
    GameStateDump last;
    if (!play.Dump(&last)) return false;
    for (int i = 0; i < 12; i++) {
        if (!play.WaitFrames(5) || !play.Dump(dump)) return false;
        if (std::hypot(dump->EyeX - last.EyeX, dump->EyeZ - last.EyeZ) < 0.01f && dump->Zoom == last.Zoom &&
            dump->LeastZoom == last.LeastZoom) {
            return true;
        }
        last = *dump;
    }
    return true;   // still moving: the checks that follow say how
}

// The western hill, far enough up its side for a least zoom above the plain's.
const float HillEyeX = -465.0f, HillEyeZ = -60.0f;
const float HillGround = 5.0f;

// The camera keys held until the eye stands on the western hill. A key pans by the
// game's clamped frame step, the same distance per frame whatever the frame rate, while
// a drag's pan grows with the pixels that fall into each frame: on a slow machine the
// keys arrive where the drags' guesses fall short. "a" pans the way a rightward drag
// does, along (p, q); "w" the way a downward drag does, along (q, -p). A key comes up
// once the eye has passed the hill point along its direction.
bool HoldCameraKeysOntoTheHill(PlayThrough& play, float p, float q, GameStateDump* at)
{
    const float length = std::sqrt(p * p + q * q);
    const float alongX[2] = { p / length, q / length }, alongY[2] = { q / length, -p / length };
    auto remaining = [&](const GameStateDump& d, const float* along) {
        return (HillEyeX - d.EyeX) * along[0] + (HillEyeZ - d.EyeZ) * along[1];
    };
    for (int pass = 0; pass < 3 && at->GroundUnderEye <= HillGround; pass++) {
        struct HeldKey {
            const float* Along;
            float Sign;
            std::string Name;
            bool Down;
        };
        const float x = remaining(*at, alongX), y = remaining(*at, alongY);
        HeldKey keys[2] = { { alongX, x > 0.0f ? 1.0f : -1.0f, x > 0.0f ? "a" : "d", std::fabs(x) > 8.0f },
                            { alongY, y > 0.0f ? 1.0f : -1.0f, y > 0.0f ? "w" : "s", std::fabs(y) > 8.0f } };
        for (const HeldKey& key : keys) {
            if (key.Down && !PlayThrough::RunUnixCommand("xdotool keydown " + key.Name, Ceiling::CommandMs)) {
                return false;
            }
        }
        // At most 600 frames: the way from the town is some 100 frames of a held key.
        bool anyDown = keys[0].Down || keys[1].Down;
        for (int poll = 0; poll < 300 && anyDown; poll++) {
            GameStateDump now;
            if (!play.WaitFrames(2, Ceiling::StepMs, &now)) {
                break;
            }
            anyDown = false;
            for (HeldKey& key : keys) {
                if (key.Down && remaining(now, key.Along) * key.Sign <= 0.0f) {
                    PlayThrough::RunUnixCommand("xdotool keyup " + key.Name, Ceiling::CommandMs);
                    key.Down = false;
                }
                anyDown = anyDown || key.Down;
            }
        }
        for (const HeldKey& key : keys) {
            if (key.Down) {
                PlayThrough::RunUnixCommand("xdotool keyup " + key.Name, Ceiling::CommandMs);
            }
        }
        if (!DumpSettledCamera(play, at)) {
            return false;
        }
    }
    return true;
}

// A right-button drag from the town's plain, then onto the western hill. The drag,
// straight across the screen, shows that a drag pans the camera and teaches in which
// direction a drag's horizontal axis moves the target (its vertical axis is that one
// turned a quarter, and the camera keys pan along the same axes); the camera keys take
// the eye the rest of the way.
bool PanOntoTheHill(PlayThrough& play, GameStateDump* at)
{
    // The drag goes rightward, which pans the view west, towards the hill: a leftward one
    // panned east, and on quick frames far enough to take the eye into the ford's trigger,
    // whose one look the ford check waits to see later.
    GameStateDump before;
    int firstX = 400, firstY = 0;
    if (!DumpSettledCamera(play, &before) || !PanWithRightDrag(play, 600.0f, 900.0f, &firstX, &firstY) ||
        !DumpSettledCamera(play, at)) {
        return false;
    }
    const float p = (at->TargetX - before.TargetX) / (float)firstX, q = (at->TargetZ - before.TargetZ) / (float)firstX;
    if (p * p + q * q < 1e-6f) {
        ADD_FAILURE() << "the first right-button drag did not move the camera";
        return false;
    }
    return HoldCameraKeysOntoTheHill(play, p, q, at);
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

    GameStateDump after;
    ASSERT_TRUE(PanOntoTheHill(play, &after)) << play.LastFailure();
    const float moved = std::hypot(after.TargetX - before.TargetX, after.TargetZ - before.TargetZ);
    EXPECT_GT(moved, 100.0f) << "the drag and the camera keys did not move the camera: target (" << before.TargetX << ", "
                             << before.TargetZ << ") then (" << after.TargetX << ", " << after.TargetZ << ")";
    // On the hill the camera has to stay further out than over the plain.
    ASSERT_GT(after.GroundUnderEye, HillGround) << "the drag and the camera keys did not take the eye onto the hill: eye at ("
                                                << after.EyeX << ", " << after.EyeZ << ")";
    EXPECT_GT(after.LeastZoom, before.LeastZoom) << "the least zoom over the hill is the plain's";
    ExpectCameraOverGround(after, "over the hill");
    ScreenImage second;
    ASSERT_TRUE(play.ScreenshotImage(L"Terrain2.png", &second)) << play.LastFailure();
    ExpectGroundDrawn(second, "over the hill");
    // The whole view below the title bar: the ground moved under the tutorial window.
    EXPECT_GT(second.ChangedShare(first, 0, 40, 1920, 1040), 0.1f)
        << "the picture from the second camera position is the first one";
}
