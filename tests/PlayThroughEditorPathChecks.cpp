#include "PlayThroughEditorPathChecks.h"
#include "PlayThroughEditorObjectChecks.h"
#include "PlayThrough.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

const int   PANEL_TOOLBAR = 59;
const int   PANEL_PATH_POINTS = 65;
const int   PANEL_TERRAIN_BRUSH = 67;
const int   PANEL_CATALOGUE = 62;
const int   ROW_PATH = 1;                      // the catalogue's gameplay rows: 1 the path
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

std::string MarksText(const GameStateDump& d)
{
    std::string text;
    for (float v : d.Numbers("EditorPathMarks:")) {
        text += " " + std::to_string((int)v);
    }
    return text;
}

float Markers(const GameStateDump& d)
{
    const std::vector<float> n = d.Numbers("EditorMarkers:");
    return n.empty() ? -1.0f : n[0];
}

// A left press picks the path of the first point (of every path of the level) that shows
// strictly within 16 pixels of the cursor on both axes, before the mouse modes see the press:
// a click of a mode keeps clear of every path's mark ("EditorPathMarks:"), with a margin.
// Where the marks show depends on the camera, which pans while the pointer rests on the
// toolbar (in the edge band of a small window) for as many frames as the clicks there took.
const float PICK_PIXELS = 16.0f;
const float MARK_MARGIN = 6.0f;

bool ClearOfPathMarks(const GameStateDump& d, float x, float y)
{
    const std::vector<float> marks = d.Numbers("EditorPathMarks:");
    const float reach = PICK_PIXELS + MARK_MARGIN;
    for (size_t i = 0; i + 1 < marks.size(); i += 2) {
        if (std::fabs(marks[i] - x) < reach && std::fabs(marks[i + 1] - y) < reach) {
            return false;
        }
    }
    return true;
}

// Shifts (screen shares) tried in turn on a spot or a figure of spots: as it is, then
// sideways and up by some steps, then over a finer and wider grid, nearest first (down lies
// the screen's lower edge band). Where the camera rests depends on how long the pointer
// rested on the toolbar, and some views show the level's paths' marks in rows across the
// screen, with free ground only between them.
struct Shift {
    float X, Y;
};

const std::vector<Shift>& SpotShifts()
{
    static const std::vector<Shift> shifts = [] {
        std::vector<Shift> s = { { 0.0f, 0.0f },    { 0.03f, 0.0f },   { -0.03f, 0.0f },   { 0.0f, -0.03f },
                                 { 0.03f, -0.03f }, { -0.03f, -0.03f }, { 0.06f, 0.0f },   { -0.06f, 0.0f },
                                 { 0.0f, -0.06f },  { 0.06f, -0.06f },  { -0.06f, -0.06f }, { 0.09f, 0.0f },
                                 { -0.09f, 0.0f },  { 0.09f, -0.03f },  { -0.09f, -0.03f } };
        std::vector<Shift> grid;
        for (int ix = -16; ix <= 16; ix++) {
            for (int iy = -16; iy <= 4; iy++) {
                grid.push_back({ ix * 0.0125f, iy * 0.0125f });
            }
        }
        std::stable_sort(grid.begin(), grid.end(), [](const Shift& a, const Shift& b) {
            return a.X * a.X + a.Y * a.Y < b.X * b.X + b.Y * b.Y;
        });
        s.insert(s.end(), grid.begin(), grid.end());
        return s;
    }();
    return shifts;
}

// A spot (screen shares) over a shown panel other than the screen-wide ones, or within a
// margin of one: a click there is the panel's.
bool OverAPanel(const GameStateDump& d, float x, float y)
{
    const std::vector<float> gui = d.Numbers("GuiSize:");
    if (gui.size() < 2) {
        return true;
    }
    const float gx = x * gui[0], gy = y * gui[1], margin = 12.0f;
    for (const DumpedPanel& p : d.Panels) {
        const bool screenWide = p.Width >= gui[0] && p.Height >= gui[1];
        if (!screenWide && p.Alpha > 0.0f && gx > p.X - margin && gx < p.X + p.Width + margin && gy > p.Y - margin &&
            gy < p.Y + p.Height + margin) {
            return true;
        }
    }
    return false;
}

// The spot (screen shares) shifted, in back-buffer pixels.
void SpotPixel(const GameStateDump& d, float x, float y, float* px, float* py)
{
    const std::vector<float> buffer = d.Numbers("BackBuffer:");
    *px = buffer.size() >= 2 ? x * buffer[0] : 0.0f;
    *py = buffer.size() >= 2 ? y * buffer[1] : 0.0f;
}

// The pointer off the screen's edge band and the camera at rest: two answers of later and
// earlier frames with the same "Camera:" line.
bool LetTheCameraStand(PlayThrough& play, float x, float y)
{
    if (!play.MovePointerTo(x, y)) {
        return false;
    }
    std::vector<std::string> previous;
    int frame = -1;
    return play.WaitForState(
        [&](const GameStateDump& d) {
            const std::vector<std::string> camera = d.Fields("Camera:");
            const bool still = frame >= 0 && d.Frame > frame && !camera.empty() && camera == previous;
            previous = camera;
            frame = d.Frame;
            return still;
        },
        SWITCH_MS);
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
    const std::vector<float> screen = idle.Numbers("GuiSize:");
    ASSERT_GE(screen.size(), 2u);
    ASSERT_TRUE(LetTheCameraStand(play, screen[0] * 0.5f, screen[1] * 0.45f))
        << "the camera did not come to rest with the pointer off the toolbar: " << play.LastFailure();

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
    ASSERT_FALSE(picked.Fields("EditorPathMarks:").empty()) << "no EditorPathMarks line in the editor's dump";

    // Add mode: a click on open ground appends a point on the path's plane.
    ASSERT_TRUE(play.ClickControl(PANEL_PATH_POINTS, "CHB_POINT_ADD")) << play.LastFailure();
    ASSERT_TRUE(play.WaitFrames(2)) << play.LastFailure();
    const std::vector<float> gui = picked.Numbers("GuiSize:");
    ASSERT_GE(gui.size(), 2u);
    const int before = path.Points;
    // Open ground away from the picked point and from the panels: the first spot that takes.
    const float pickedX = (float)atof(target[2].c_str()) * scale.X;
    const float side = pickedX < gui[0] * 0.5f ? 0.75f : 0.25f;
    // Each clear of every path's mark: the Delete click below hits the first of the path's
    // points within its reach.
    const float spots[][2] = { { side, 0.8f }, { side, 0.6f }, { 0.5f, 0.85f }, { 1.0f - side, 0.8f } };
    GameStateDump added;
    bool grew = false;
    int tried = 0;
    for (const auto& spot : spots) {
        float x = 0.0f, y = 0.0f;
        bool clear = false;
        for (const Shift& shift : SpotShifts()) {
            x = spot[0] + shift.X;
            y = spot[1] + shift.Y;
            float px = 0.0f, py = 0.0f;
            SpotPixel(picked, x, y, &px, &py);
            if (!OverAPanel(picked, x, y) && ClearOfPathMarks(picked, px, py)) {
                clear = true;
                break;
            }
        }
        if (!clear) {
            continue;
        }
        tried++;
        ASSERT_TRUE(play.MovePointerTo(gui[0] * x, gui[1] * y)) << play.LastFailure();
        ASSERT_TRUE(play.Click(gui[0] * x, gui[1] * y)) << play.LastFailure();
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
    ASSERT_GT(tried, 0) << "no spot of open ground lies clear of the paths' marks:" << MarksText(picked);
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

void CheckANewPathTakesThreePointsAndAnInsertedOne(PlayThrough& play)
{
    GameStateDump start;
    ASSERT_TRUE(play.Dump(&start)) << play.LastFailure();
    const std::vector<float> gui = start.Numbers("GuiSize:");
    ASSERT_GE(gui.size(), 2u);
    // A right click drops the town's path; the catalogue shows its gameplay rows.
    ASSERT_TRUE(play.MovePointerTo(gui[0] * 0.62f, gui[1] * 0.6f)) << play.LastFailure();
    ASSERT_TRUE(play.HoldDown("mousedown 3", "mouseup 3")) << play.LastFailure();
    ASSERT_TRUE(ChooseEditorComboRow(play, PANEL_CATALOGUE, "COM_OBJECTLIST_FILTER", 1)) << play.LastFailure();
    GameStateDump listed;
    ASSERT_TRUE(play.Dump(&listed)) << play.LastFailure();
    const DumpedControl* list = listed.FindControl(PANEL_CATALOGUE, "LSB_OBJECTLIST");
    ASSERT_NE(nullptr, list) << "the catalogue shows no list";
    ASSERT_TRUE(play.Click(list->X + list->Width * 0.5f, list->Y + list->Height / 6.0f * ((float)ROW_PATH + 0.5f)))
        << play.LastFailure();
    ASSERT_TRUE(play.WaitFrames(2)) << play.LastFailure();

    // The path: placed by a click on the ground, selected, without points.
    ASSERT_TRUE(play.Click(gui[0] * 0.5f, gui[1] * 0.8f)) << play.LastFailure();
    GameStateDump placed;
    ASSERT_TRUE(play.WaitForState(
        [](const GameStateDump& d) {
            SelectedPath p;
            return d.IsPanelVisible(PANEL_PATH_POINTS) && ReadPath(d, &p) && p.IsPath && p.Points == 0;
        },
        SWITCH_MS, &placed))
        << "the path row and a click on the ground placed no new path: " << play.LastFailure();

    // Three points by the Add mode, a triangle on the screen: its corners and the middle of
    // its first side (the Insert click's) clear of the town's paths' marks.
    // The triangle as it is, then two thirds of its size about its middle.
    const float corners[3][2] = { { 0.3f, 0.82f }, { 0.5f, 0.66f }, { 0.7f, 0.82f } };
    const float middle[2] = { 0.5f, (0.82f + 0.66f + 0.82f) / 3.0f };
    float spots[3][2] = {};
    bool clear = false;
    for (const float size : { 1.0f, 0.67f }) {
        for (const Shift& shift : SpotShifts()) {
            float pixels[4][2] = {};
            clear = true;
            for (int i = 0; i < 3; i++) {
                spots[i][0] = middle[0] + (corners[i][0] - middle[0]) * size + shift.X;
                spots[i][1] = middle[1] + (corners[i][1] - middle[1]) * size + shift.Y;
                SpotPixel(placed, spots[i][0], spots[i][1], &pixels[i][0], &pixels[i][1]);
                clear = clear && !OverAPanel(placed, spots[i][0], spots[i][1]);
            }
            pixels[3][0] = 0.5f * (pixels[0][0] + pixels[1][0]);
            pixels[3][1] = 0.5f * (pixels[0][1] + pixels[1][1]);
            for (const auto& p : pixels) {
                clear = clear && ClearOfPathMarks(placed, p[0], p[1]);
            }
            if (clear) {
                break;
            }
        }
        if (clear) {
            break;
        }
    }
    ASSERT_TRUE(clear) << "no triangle on open ground lies clear of the paths' marks:" << MarksText(placed);
    ASSERT_TRUE(play.ClickControl(PANEL_PATH_POINTS, "CHB_POINT_ADD")) << play.LastFailure();
    ASSERT_TRUE(play.WaitFrames(2)) << play.LastFailure();
    GameStateDump three;
    for (int i = 0; i < 3; i++) {
        ASSERT_TRUE(play.Click(gui[0] * spots[i][0], gui[1] * spots[i][1])) << play.LastFailure();
        ASSERT_TRUE(play.WaitForState(
            [i](const GameStateDump& d) {
                SelectedPath p;
                return ReadPath(d, &p) && p.Points == i + 1;
            },
            SWITCH_MS, &three))
            << "the Add mode's click " << i + 1 << " added no point: " << play.LastFailure();
    }
    const std::vector<float> before = three.Numbers("EditorPathPixels:");
    ASSERT_EQ(6u, before.size()) << PixelsText(three);

    // Insert: a click halfway between the first two points' pixels.
    ASSERT_TRUE(play.ClickControl(PANEL_PATH_POINTS, "CHB_POINT_INSERT")) << play.LastFailure();
    ASSERT_TRUE(play.WaitFrames(2)) << play.LastFailure();
    const float midX = 0.5f * (before[0] + before[2]), midY = 0.5f * (before[1] + before[3]);
    ASSERT_TRUE(ClickPixel(play, ScaleOf(three), midX, midY)) << play.LastFailure();
    GameStateDump four;
    ASSERT_TRUE(play.WaitForState(
        [](const GameStateDump& d) {
            SelectedPath p;
            return ReadPath(d, &p) && p.Points == 4;
        },
        SWITCH_MS, &four))
        << "the Insert mode's click between the first two points inserted none: " << play.LastFailure();
    const std::vector<float> after = four.Numbers("EditorPathPixels:");
    ASSERT_EQ(8u, after.size()) << PixelsText(four);
    EXPECT_NEAR(midX, after[2], 6.0f) << "the new point is not second, where the click was:" << PixelsText(four);
    EXPECT_NEAR(midY, after[3], 6.0f) << "the new point is not second, where the click was:" << PixelsText(four);
    const int kept[3] = { 0, 2, 3 };
    for (int k = 0; k < 3; k++) {
        EXPECT_NEAR(before[2 * k], after[2 * kept[k]], 0.5f) << "point " << k << " moved:" << PixelsText(four);
        EXPECT_NEAR(before[2 * k + 1], after[2 * kept[k] + 1], 0.5f) << "point " << k << " moved:" << PixelsText(four);
    }
}
