#include "PlayThroughFarmChecks.h"
#include "PlayThrough.h"
#include "PlayThroughBuildMenuChecks.h"
#include "PlayThroughPlayerToolsChecks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

const int PANEL_BUILD_SUBMENU = 10;
const int PANEL_CROP_FIELD = 19;
const int WHEAT_CROP = 0;                      // row of the crops table
const int WHEAT_RESOURCE = 8;                  // row of the resources table
const int STAGE_PLANTING = 10;                 // the field's stages
const int STAGE_GROWING = 11;
const int STAGE_WAITING_HARVESTERS = 12;
const int LAST_VISUAL_STAGE = 2;               // the wheat's three looks
const DWORD SeasonMs = 420000;                 // a loaded machine runs a field's months slowly

std::vector<float> Numbers(const GameStateDump& dump, const std::string& key)
{
    std::vector<float> values;
    const std::vector<std::string> f = dump.Fields(key);
    for (size_t i = 1; i < f.size(); i++) {
        values.push_back((float)atof(f[i].c_str()));
    }
    return values;
}

// "Farms:" count, selected, tool on, drag state.
std::vector<float> FarmsLine(const GameStateDump& d) { return Numbers(d, "Farms:"); }

// The first field's "Farm:" line: stage, crop, wanted crop, workers, crops, first crop's
// look, harvest piles, centre x and z, size x and z.
std::vector<float> FirstFarm(const GameStateDump& d) { return Numbers(d, "Farm:"); }

float WheatInStock(const GameStateDump& d)
{
    const std::vector<float> stock = Numbers(d, "Stock:");
    return stock.size() > 3 + WHEAT_RESOURCE ? stock[3 + WHEAT_RESOURCE] : -1.0f;
}

std::string Describe(const GameStateDump& d)
{
    std::string text;
    for (float v : FirstFarm(d)) {
        char cell[24];
        snprintf(cell, sizeof(cell), " %g", (double)v);
        text += cell;
    }
    return "field" + (text.empty() ? std::string(" none") : text);
}

// The rectangle of the screen a drag in the dump's cursor space covered, in the picture's pixels.
struct PictureBox {
    int X = 0, Y = 0, Width = 0, Height = 0;
};
PictureBox BoxOf(const ScreenImage& image, float w, float h, const float drag[4])
{
    PictureBox b;
    b.X = (int)(std::min(drag[0], drag[2]) * (float)image.Width);
    b.Y = (int)(std::min(drag[1], drag[3]) * (float)image.Height);
    b.Width = std::max(1, (int)(std::abs(drag[2] - drag[0]) * (float)image.Width));
    b.Height = std::max(1, (int)(std::abs(drag[3] - drag[1]) * (float)image.Height));
    (void)w;
    (void)h;
    return b;
}

}   // namespace

void CheckCropFieldThroughTheSeasons(PlayThrough& play)
{
    GameStateDump dump;
    ASSERT_TRUE(play.Dump(&dump)) << play.LastFailure();
    const std::vector<std::string> gui = dump.Fields("GuiSize:");
    ASSERT_GE(gui.size(), 3u);
    const float w = (float)atof(gui[1].c_str()), h = (float)atof(gui[2].c_str());
    const std::vector<std::string> globals = dump.Fields("ScriptGlobals:");
    EXPECT_NE(std::find(globals.begin(), globals.end(), "$WheatGranted=1"), globals.end())
        << "the map's script did not grant wheat";
    const std::vector<float> before = FarmsLine(dump);
    ASSERT_GE(before.size(), 4u) << "the state dump has no Farms line";
    ASSERT_EQ(0.0f, before[0]) << "the town has a field before the check";
    const float wheatBefore = WheatInStock(dump);
    ASSERT_GE(wheatBefore, 0.0f) << "the stock line has no wheat";

    // The field tool from the farm category's first entry.
    ASSERT_TRUE(ClickBuildMenuBar(play, "BTN_BUILD_FARM")) << play.LastFailure();
    ASSERT_TRUE(play.WaitForState(
        [](const GameStateDump& d) {
            return d.IsPanelVisible(PANEL_BUILD_SUBMENU) && d.FindControl(PANEL_BUILD_SUBMENU, "BTN_BUILDING_0");
        },
        15000, &dump))
        << "the farm sub-menu did not open: " << play.LastFailure();
    ASSERT_TRUE(play.ClickControl(PANEL_BUILD_SUBMENU, "BTN_BUILDING_0")) << play.LastFailure();
    ASSERT_TRUE(play.WaitForState(
        [](const GameStateDump& d) {
            const std::vector<float> f = FarmsLine(d);
            return f.size() >= 4 && f[2] == 1.0f;
        },
        15000, &dump))
        << "the farm entry did not start the field tool: " << play.LastFailure();

    // A drag over open ground beside the town lays the field.
    const float drags[][4] = { { 0.22f, 0.66f, 0.30f, 0.76f }, { 0.70f, 0.66f, 0.78f, 0.76f },
                               { 0.22f, 0.30f, 0.30f, 0.40f }, { 0.70f, 0.30f, 0.78f, 0.40f } };
    const float* laid = nullptr;
    for (const auto& drag : drags) {
        std::string why;
        ASSERT_TRUE(DragOverTheWorld(
            play, w * drag[0], h * drag[1], w * drag[2], h * drag[3],
            [](const GameStateDump& d) {
                const std::vector<float> f = FarmsLine(d);
                return f.size() >= 4 && f[3] == 1.0f;
            },
            &why))
            << why;
        if (play.WaitForState([](const GameStateDump& d) { return !FarmsLine(d).empty() && FarmsLine(d)[0] == 1.0f; },
                              10000, &dump)) {
            laid = drag;
            break;
        }
    }
    ASSERT_NE(nullptr, laid) << "no drag laid a field: " << play.LastFailure();
    std::vector<float> field = FirstFarm(dump);
    ASSERT_GE(field.size(), 11u) << "the state dump has no Farm line";
    EXPECT_GE(field[9], 3.0f) << "a field is at least three tiles wide";
    EXPECT_GE(field[10], 3.0f) << "a field is at least three tiles deep";
    ASSERT_TRUE(play.HoldDown("mousedown 3", "mouseup 3")) << play.LastFailure();
    ASSERT_TRUE(play.WaitForState([](const GameStateDump& d) { return FarmsLine(d).size() >= 4 && FarmsLine(d)[2] == 0.0f; },
                                  10000, &dump))
        << "a right click did not put the field tool away: " << play.LastFailure();

    // Its window: a click on the field selects it; the drop-down lists the granted wheat.
    const float cx = w * (laid[0] + laid[2]) * 0.5f, cy = h * (laid[1] + laid[3]) * 0.5f;
    ASSERT_TRUE(play.MovePointerTo(cx, cy) && play.WaitFrames(3)) << play.LastFailure();
    ASSERT_TRUE(play.Click(cx, cy)) << play.LastFailure();
    ASSERT_TRUE(play.WaitForState(
        [](const GameStateDump& d) {
            return d.IsPanelVisible(PANEL_CROP_FIELD) && FarmsLine(d).size() >= 2 && FarmsLine(d)[1] == 0.0f;
        },
        15000, &dump))
        << "a click on the field did not open its window: " << play.LastFailure();
    ASSERT_TRUE(play.ClickControl(PANEL_CROP_FIELD, "BTN_DROPDOWN")) << play.LastFailure();
    ASSERT_TRUE(play.WaitFrames(5, 60000, &dump)) << play.LastFailure();
    const DumpedControl* list = dump.FindControl(PANEL_CROP_FIELD, "LSB_DROPDOWN_LIST");
    ASSERT_NE(nullptr, list) << "the field's window has no crop list";
    const float rowX = list->X + list->Width * 0.4f, rowY = list->Y + 16.0f;   // the first row of 32
    ASSERT_TRUE(play.MovePointerTo(rowX, rowY) && play.WaitFrames(3)) << play.LastFailure();
    ASSERT_TRUE(play.Click(rowX, rowY)) << play.LastFailure();
    ASSERT_TRUE(play.WaitForState(
        [](const GameStateDump& d) {
            const std::vector<float> f = FirstFarm(d);
            return f.size() >= 3 && f[2] == (float)WHEAT_CROP;
        },
        15000, &dump))
        << "the crop list did not give the field its wheat: " << Describe(dump) << " " << play.LastFailure();
    // The back key closes what is open in its order (the farm sub-menu first), the field's window with it.
    bool closed = false;
    for (int press = 0; press < 3 && !closed; press++) {
        ASSERT_TRUE(play.PressKey("Escape")) << play.LastFailure();
        closed = play.WaitForState([](const GameStateDump& d) { return !d.IsPanelVisible(PANEL_CROP_FIELD); }, 5000, &dump);
    }
    ASSERT_TRUE(closed) << "the back key did not close the field's window: " << play.LastFailure();
    EXPECT_FALSE(dump.IsPanelVisible(PANEL_BUILD_SUBMENU)) << "the farm sub-menu stayed open";

    // The seasons at the fastest speed: sown, then ripe, then carried into the stock.
    ASSERT_TRUE(play.PressKey("5")) << play.LastFailure();
    const bool sown = play.WaitForState(
        [](const GameStateDump& d) {
            const std::vector<float> f = FirstFarm(d);
            return f.size() >= 6 && f[0] >= (float)STAGE_PLANTING && f[4] > 0.0f;
        },
        SeasonMs, &dump);
    ScreenImage sownPicture;
    const bool sownShot = sown && play.ScreenshotImage(L"FieldSown.png", &sownPicture);
    const std::vector<float> atSowing = FirstFarm(dump);
    const bool ripe = sown && play.WaitForState(
        [](const GameStateDump& d) {
            const std::vector<float> f = FirstFarm(d);
            return f.size() >= 6 && f[0] >= (float)STAGE_WAITING_HARVESTERS;
        },
        SeasonMs, &dump);
    ScreenImage ripePicture;
    const bool ripeShot = ripe && play.ScreenshotImage(L"FieldRipe.png", &ripePicture);
    const std::vector<float> atRipeness = FirstFarm(dump);
    GameStateDump stocked;
    const bool harvested = ripe && play.WaitForState([&](const GameStateDump& d) { return WheatInStock(d) > wheatBefore; },
                                                     SeasonMs, &stocked);
    ASSERT_TRUE(play.PressKey("1")) << play.LastFailure();
    ASSERT_TRUE(sown) << "the field was not sown: " << Describe(dump) << " " << play.LastFailure();
    ASSERT_TRUE(sownShot) << play.LastFailure();
    EXPECT_LE(atSowing[0], (float)STAGE_GROWING) << "sowing was not seen before the crops grew";
    EXPECT_LT(atSowing[5], (float)LAST_VISUAL_STAGE) << "the first crops wear their last look already";
    ASSERT_TRUE(ripe) << "the field did not ripen: " << Describe(dump) << " " << play.LastFailure();
    ASSERT_TRUE(ripeShot) << play.LastFailure();
    EXPECT_EQ((float)LAST_VISUAL_STAGE, atRipeness[5]) << "the ripe crops do not wear their last look";
    const PictureBox box = BoxOf(ripePicture, w, h, laid);
    EXPECT_GT(ripePicture.ChangedShare(sownPicture, box.X, box.Y, box.Width, box.Height, 16), 0.05f)
        << "the field looks the same sown and ripe";
    ASSERT_TRUE(harvested) << "no wheat reached the stock: " << Describe(stocked) << " " << play.LastFailure();
    printf("[ field ] sown at stage %g with %g crops, ripe at stage %g, wheat %g -> %g\n", (double)atSowing[0],
           (double)atSowing[4], (double)atRipeness[0], (double)wheatBefore, (double)WheatInStock(stocked));
}
