#include "PlayThroughEditorPathChecks.h"
#include "PlayThrough.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

const int   PANEL_TOOLBAR = 59;
const int   PANEL_PATH_POINTS = 65;
const int   PANEL_TERRAIN_BRUSH = 67;
const DWORD SWITCH_MS = Ceiling::StepMs;

// The dump's "EditorPath:" line.
struct SelectedPath {
    bool        IsPath = false;
    int         Points = 0;
    int         SelectedPoint = -1;
    std::string Name;
    float       Last[3] = {};
    float       LastPixel[2] = {};
};

bool ReadPath(const GameStateDump& d, SelectedPath* path)
{
    const std::vector<std::string> f = d.Fields("EditorPath:");
    if (f.size() < 10) {
        return false;
    }
    path->IsPath = f[1] == "1";
    path->Points = atoi(f[2].c_str());
    path->SelectedPoint = atoi(f[3].c_str());
    path->Name = f[4];
    for (int i = 0; i < 3; i++) {
        path->Last[i] = (float)atof(f[5 + i].c_str());
    }
    path->LastPixel[0] = (float)atof(f[8].c_str());
    path->LastPixel[1] = (float)atof(f[9].c_str());
    return true;
}

// Back-buffer pixels into the cursor's units.
struct PixelScale {
    float X = 1.0f, Y = 1.0f;
};

PixelScale ScaleOf(const GameStateDump& d)
{
    const std::vector<float> gui = d.Numbers("GuiSize:");
    const std::vector<float> buffer = d.Numbers("BackBuffer:");
    PixelScale s;
    if (gui.size() >= 2 && buffer.size() >= 2 && buffer[0] > 0.0f && buffer[1] > 0.0f) {
        s.X = gui[0] / buffer[0];
        s.Y = gui[1] / buffer[1];
    }
    return s;
}

bool ClickPixel(PlayThrough& play, const PixelScale& s, float x, float y)
{
    return play.MovePointerTo(x * s.X, y * s.Y) && play.Click(x * s.X, y * s.Y);
}

std::string PixelsText(const GameStateDump& d)
{
    std::string text;
    for (float v : d.Numbers("EditorPathPixels:")) {
        text += " " + std::to_string((int)v);
    }
    return text;
}

float Markers(const GameStateDump& d)
{
    const std::vector<float> n = d.Numbers("EditorMarkers:");
    return n.empty() ? -1.0f : n[0];
}

} // namespace

void CheckPathPointsArePickedAddedAndDeleted(PlayThrough& play)
{
    // The terrain tool ends the editor's frame before the selection: close it first.
    GameStateDump start;
    ASSERT_TRUE(play.Dump(&start)) << play.LastFailure();
    if (start.IsPanelVisible(PANEL_TERRAIN_BRUSH)) {
        ASSERT_TRUE(play.ClickControl(PANEL_TOOLBAR, "BTN_TERRAIN")) << play.LastFailure();
    }
    GameStateDump idle;
    ASSERT_TRUE(play.WaitForState(
        [](const GameStateDump& d) {
            const std::vector<float> brush = d.Numbers("EditorTerrainBrush:");
            return !d.IsPanelVisible(PANEL_TERRAIN_BRUSH) && brush.size() >= 3 && brush[0] == 0.0f && brush[2] == 0.0f;
        },
        SWITCH_MS, &idle))
        << "the terrain tool did not close: " << play.LastFailure();

    // The paths' points and origins carry markers.
    GameStateDump marked;
    ASSERT_TRUE(play.WaitForState([](const GameStateDump& d) { return Markers(d) > 0.0f; }, SWITCH_MS, &marked))
        << "no editor marker on the screen over the town's paths: " << play.LastFailure();
    const std::vector<std::string> target = marked.Fields("EditorPathTarget:");
    ASSERT_GE(target.size(), 6u);
    ASSERT_EQ("1", target[1]) << "no path point shows on the screen";
    const PixelScale scale = ScaleOf(marked);

    // A click on the point selects its path and opens the panel with its points.
    ASSERT_TRUE(ClickPixel(play, scale, (float)atof(target[2].c_str()), (float)atof(target[3].c_str())))
        << play.LastFailure();
    GameStateDump picked;
    ASSERT_TRUE(play.WaitForState(
        [](const GameStateDump& d) {
            SelectedPath p;
            return d.IsPanelVisible(PANEL_PATH_POINTS) && ReadPath(d, &p) && p.IsPath;
        },
        SWITCH_MS, &picked))
        << "the click on the path's point selected no path: " << play.LastFailure();
    SelectedPath path;
    ASSERT_TRUE(ReadPath(picked, &path));
    EXPECT_EQ(target[4], path.Name) << "another path was selected";
    EXPECT_EQ(0, path.SelectedPoint) << "the panel starts at point 0";
    EXPECT_GT(path.Points, 0);
    const DumpedControl* list = picked.FindControl(PANEL_PATH_POINTS, "LSB_PATH_POINTS");
    ASSERT_NE(nullptr, list) << "the path point panel shows no point list";

    // Add mode: a click on open ground appends a point on the path's plane.
    ASSERT_TRUE(play.ClickControl(PANEL_PATH_POINTS, "CHB_POINT_ADD")) << play.LastFailure();
    ASSERT_TRUE(play.WaitFrames(2)) << play.LastFailure();
    const std::vector<float> gui = picked.Numbers("GuiSize:");
    ASSERT_GE(gui.size(), 2u);
    const int before = path.Points;
    // Open ground away from the picked point (and from the panels): the first spot that takes.
    const float pickedX = (float)atof(target[2].c_str()) * scale.X;
    const float side = pickedX < gui[0] * 0.5f ? 0.75f : 0.25f;
    const float spots[][2] = { { side, 0.8f }, { side, 0.6f }, { 0.5f, 0.85f }, { 1.0f - side, 0.8f } };
    GameStateDump added;
    bool grew = false;
    for (const auto& spot : spots) {
        ASSERT_TRUE(play.MovePointerTo(gui[0] * spot[0], gui[1] * spot[1])) << play.LastFailure();
        ASSERT_TRUE(play.Click(gui[0] * spot[0], gui[1] * spot[1])) << play.LastFailure();
        grew = play.WaitForState(
            [before](const GameStateDump& d) {
                SelectedPath p;
                return ReadPath(d, &p) && p.Points == before + 1;
            },
            SWITCH_MS, &added);
        if (grew) {
            break;
        }
    }
    ASSERT_TRUE(grew) << "the Add mode's clicks added no point: " << play.LastFailure();
    SelectedPath grown;
    ASSERT_TRUE(ReadPath(added, &grown));
    for (float v : grown.Last) {
        EXPECT_TRUE(std::isfinite(v));
    }

    // Delete mode: a click on the new point takes it off again.
    ASSERT_TRUE(play.ClickControl(PANEL_PATH_POINTS, "CHB_POINT_DELETE")) << play.LastFailure();
    ASSERT_TRUE(play.WaitFrames(2)) << play.LastFailure();
    ASSERT_TRUE(ClickPixel(play, ScaleOf(added), grown.LastPixel[0], grown.LastPixel[1])) << play.LastFailure();
    GameStateDump deleted;
    ASSERT_TRUE(play.WaitForState(
        [before](const GameStateDump& d) {
            SelectedPath p;
            return ReadPath(d, &p) && p.Points == before;
        },
        SWITCH_MS, &deleted))
        << "the Delete mode's click on the new point left it: " << play.LastFailure();
    SelectedPath shrunk;
    ASSERT_TRUE(ReadPath(deleted, &shrunk));
    for (int i = 0; i < 3; i++) {
        EXPECT_NEAR(path.Last[i], shrunk.Last[i], 0.01f)
            << "another point than the new one was deleted: the new point at " << grown.Last[0] << " " << grown.Last[1]
            << " " << grown.Last[2] << " showed at " << grown.LastPixel[0] << " " << grown.LastPixel[1]
            << "; the points showed at" << PixelsText(added) << ", then at" << PixelsText(deleted)
            << "; the pointer at " << deleted.CursorX << " " << deleted.CursorY;
    }
}
