/*
 * Drives the in-game map editor with real clicks and keys, and judges each step from the state
 * dump, the log and screenshots. Before a start, the configuration is rewritten so that the
 * developer and map editor options are on. In a running town one check opens the editor with F4,
 * runs the toolbar, terrain brush and path checks one after another, and leaves with F4 again. The
 * order counts, because the toolbar buttons toggle their panels and each check builds on the
 * panels the one before it left. A fatal failure in one check stops the sequence.
 */
#include "PlayThroughEditorChecks.h"
#include "PlayThroughEditorPathChecks.h"
#include "PlayThrough.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Panel numbers as the state dump and ClickControl take them.
const int   PANEL_TOOLBAR = 59;
const int   PANEL_TERRAIN_BRUSH = 67;
const int   PANEL_FOLIAGE_BRUSH = 68;
const DWORD SWITCH_MS = Ceiling::StepMs;

// Sets one option to 1 in the configuration text, in one of three ways: an existing line is
// replaced, a missing one goes into the Options block, and a text without that block gets a new
// one at its end. The rest of the text stays as it was.
void SetOption(std::string& cfg, const std::string& key)
{
    const std::string line = "\t" + key + "\t1\r\n";
    const size_t at = cfg.find(key);
    if (at != std::string::npos) {
        // The replaced stretch runs from the tab before the key through the line's end, since the
        // new line brings its own tab and line end. So a tab, the key and 0 become a tab, the key
        // and 1. A last line without a line end is replaced up to the end of the text.
        const size_t end = cfg.find('\n', at);
        cfg.replace(at - 1, (end == std::string::npos ? cfg.size() : end + 1) - (at - 1), line);
        return;
    }
    const size_t options = cfg.find("Options:");
    // The new line goes right after the line of the opening brace. When there is no Options block,
    // or no brace after it, the search ends in npos and the block is appended instead.
    const size_t open = options == std::string::npos ? std::string::npos : cfg.find('\n', cfg.find('{', options));
    if (open == std::string::npos) {
        cfg += "Options:\t\r\n{\t\r\n" + line + "}\t\r\n";
    } else {
        cfg.insert(open + 1, line);
    }
}


// The dump's "EditorPick:" line: where the mouse ray meets the ground.
struct GroundPick {
    bool  Hit = false;
    float X = 0.0f, Y = 0.0f, Z = 0.0f, Ground = 0.0f;
};

// Returns false and leaves the pick untouched when the line is missing or has fewer than five
// numbers, so a pick that was never filled still says that nothing was hit.
bool ReadPick(const GameStateDump& d, GroundPick* pick)
{
    const std::vector<float> n = d.Numbers("EditorPick:");
    if (n.size() < 5) {
        return false;
    }
    pick->Hit = n[0] == 1.0f;
    pick->X = n[1];
    pick->Y = n[2];
    pick->Z = n[3];
    pick->Ground = n[4];
    return true;
}

// The dump's "EditorTerrainBrush:" field: 0 on, 1 raise and lower, 2 paint, 3 layer.
float BrushField(const GameStateDump& d, size_t field)
{
    const std::vector<float> n = d.Numbers("EditorTerrainBrush:");
    // Minus one stands for a missing line or field. It equals neither 0 nor 1, so a wait for a
    // mode to be on or off cannot be met by a dump without the brush line.
    return n.size() > field ? n[field] : -1.0f;
}

// Left clicks with the left control key held: the brush's dabs, one a press.
bool DabsWithControl(PlayThrough& play, int dabs)
{
    if (!PlayThrough::RunUnixCommand("xdotool keydown Control_L", Ceiling::CommandMs)) {
        return false;
    }
    // Two frames with the key down before the first press, so that the game has seen Control when
    // the button arrives.
    bool ok = play.WaitFrames(2);
    for (int i = 0; ok && i < dabs; i++) {
        ok = play.HoldDown("mousedown 1", "mouseup 1");
    }
    // The key goes up even when a dab failed. Left down, it would turn the plain clicks of later
    // steps into Control-clicks.
    const bool released = PlayThrough::RunUnixCommand("xdotool keyup Control_L", Ceiling::CommandMs);
    return ok && released && play.WaitFrames(4);
}

// A square of the screenshot around a point given in the dump's cursor space.
struct Patch {
    int X = 0, Y = 0, W = 0, H = 0;
};

// Scales the point from cursor space to picture pixels and takes the half side from the picture's
// height for both directions, so the patch is square. With a cursor space of 640 by 360, a picture
// of 1280 by 720, the point 320, 180 and a share of 0.12, the half side is 86 and the patch starts
// at 554, 274 with sides of 172.
Patch PatchAround(const ScreenImage& image, float guiW, float guiH, float x, float y, float halfShare)
{
    const float sx = (float)image.Width / guiW, sy = (float)image.Height / guiH;
    const int half = (int)((float)image.Height * halfShare);
    return { (int)(x * sx) - half, (int)(y * sy) - half, 2 * half, 2 * half };
}

} // namespace

// Edits the file in place, so the player's other settings survive. The file has to exist with its
// options before this runs, which is why the full preparation writes the default first.
void EnableMapEditorForTheNextStart()
{
    std::string cfg = ReadFileBytes(L"GameConfiguration.cfg");
    SetOption(cfg, "CHC_CHEATSENABLED");
    SetOption(cfg, "CHC_MAPEDITOR");
    ASSERT_TRUE(WriteFileBytes(L"GameConfiguration.cfg", cfg)) << "the player's configuration could not be written";
}

void PrepareMapEditorStart()
{
    for (const wchar_t* file : { L"GameProfile.txt", L"GameConfiguration.cfg", L"GalaxyLocalStore.txt" }) {
        // The result is ignored on purpose of the loop: a file that is not there is already in the
        // wanted state.
        DeleteFileW(file);
    }
    const std::string config = ReadFileBytes(L"Data\\DefaultConfig\\GameConfigurationDefault.cfg");
    ASSERT_FALSE(config.empty()) << "no default configuration in the data tree";
    ASSERT_TRUE(WriteFileBytes(L"GameConfiguration.cfg", config)) << "the player's configuration could not be written";
    ASSERT_TRUE(WritePlayResolution()) << "the configuration of TESSARY_PLAY_RESOLUTION could not be written";
    // Comes last because it reads back the file written above and changes only the two options in
    // it.
    EnableMapEditorForTheNextStart();
}

// Needs both brush panels closed at the start, as a click on a panel's button closes it when it is
// open. Both are closed again at the end, which the terrain brush check relies on for its own
// first click.
void CheckToolbarSwitchesItsToolPanels(PlayThrough& play)
{
    ASSERT_TRUE(play.ClickControl(PANEL_TOOLBAR, "BTN_TERRAIN")) << play.LastFailure();
    ASSERT_TRUE(play.WaitForState([](const GameStateDump& d) { return d.IsPanelVisible(PANEL_TERRAIN_BRUSH); }, SWITCH_MS))
        << "the terrain button did not open the terrain brush: " << play.LastFailure();
    ASSERT_TRUE(play.ClickControl(PANEL_TOOLBAR, "BTN_FOLIAGE")) << play.LastFailure();
    GameStateDump foliage;
    ASSERT_TRUE(play.WaitForState([](const GameStateDump& d) { return d.IsPanelVisible(PANEL_FOLIAGE_BRUSH); }, SWITCH_MS,
                                  &foliage))
        << "the foliage button did not open the foliage brush: " << play.LastFailure();
    // Read from the same dump that first showed the foliage brush, so the terrain brush has to be
    // gone by the time the other is up.
    EXPECT_FALSE(foliage.IsPanelVisible(PANEL_TERRAIN_BRUSH)) << "the terrain brush stayed open beside the foliage brush";
    ASSERT_TRUE(play.ClickControl(PANEL_TOOLBAR, "BTN_FOLIAGE")) << play.LastFailure();
    ASSERT_TRUE(play.WaitForState([](const GameStateDump& d) { return !d.IsPanelVisible(PANEL_FOLIAGE_BRUSH); }, SWITCH_MS))
        << "a second click did not close the foliage brush: " << play.LastFailure();
}

// Works on one spot throughout: the ground there is picked, raised by dabs, then painted. Heights
// come from the pick under a pointer that does not move between the readings, and pictures confirm
// that the change is also drawn. The terrain brush is still open in its paint mode at the end.
void CheckTerrainBrushRaisesAHillAndPaintsIt(PlayThrough& play)
{
    const int   DABS = 12;
    const float RISE = 4.0f;                   // of the 12 units the dabs add at the brush's centre
    ASSERT_TRUE(play.ClickControl(PANEL_TOOLBAR, "BTN_TERRAIN")) << play.LastFailure();
    GameStateDump panel;
    ASSERT_TRUE(play.WaitForState(
        [](const GameStateDump& d) {
            return d.IsPanelVisible(PANEL_TERRAIN_BRUSH) && BrushField(d, 0) == 1.0f && BrushField(d, 1) == 1.0f;
        },
        SWITCH_MS, &panel))
        << "the terrain button did not open the terrain brush in its raise mode: " << play.LastFailure();
    EXPECT_EQ(0.0f, BrushField(panel, 2)) << "painting was armed with the height brush";
    const std::vector<float> gui = panel.Numbers("GuiSize:");
    ASSERT_GE(gui.size(), 2u);
    const float w = gui[0], h = gui[1];

    // Open ground in the lower middle of the view, beside the town hall.
    const float spots[][2] = { { 0.5f, 0.78f }, { 0.35f, 0.7f }, { 0.65f, 0.7f }, { 0.5f, 0.62f } };
    // The spot that wins the loop stays in x and y, and is used again for the dabs, the painting
    // and both picture patches.
    float x = 0.0f, y = 0.0f;
    GroundPick before;
    for (const auto& spot : spots) {
        x = w * spot[0];
        y = h * spot[1];
        ASSERT_TRUE(play.MovePointerTo(x, y)) << play.LastFailure();
        GameStateDump d;
        // Three frames let the pick follow the pointer before it is read. A spot without ground
        // moves the loop on to the next one.
        ASSERT_TRUE(play.WaitFrames(3, Ceiling::StepMs, &d)) << play.LastFailure();
        if (ReadPick(d, &before) && before.Hit) {
            break;
        }
    }
    ASSERT_TRUE(before.Hit) << "the mouse ray met no ground in the view";
    ScreenImage flat;
    ASSERT_TRUE(play.ScreenshotImage(L"EditorBeforeHill.png", &flat)) << play.LastFailure();

    ASSERT_TRUE(DabsWithControl(play, DABS)) << play.LastFailure();
    GameStateDump raised;
    ASSERT_TRUE(play.WaitFrames(3, Ceiling::StepMs, &raised)) << play.LastFailure();
    GroundPick hill;
    ASSERT_TRUE(ReadPick(raised, &hill)) << "no EditorPick line in the editor's dump";
    ASSERT_TRUE(hill.Hit);
    const float radius = BrushField(raised, 4);
    // Distance on the ground plane, without the height. The rising ground shifts the point where
    // the unmoved pointer's ray lands, so the point may wander, but within the brush's radius.
    EXPECT_LT(std::hypot(hill.X - before.X, hill.Z - before.Z), radius)
        << "the ray no longer meets the ground where the brush stood";
    // With flat ground at 10, the picked ground has to lie above 14. The full 12 units are not
    // asked for, as the ray may land off the brush's centre.
    EXPECT_GT(hill.Ground, before.Ground + RISE)
        << "the ground under the brush rose from " << before.Ground << " to " << hill.Ground << " only";
    ScreenImage hillImage;
    ASSERT_TRUE(play.ScreenshotImage(L"EditorHill.png", &hillImage)) << play.LastFailure();
    const Patch around = PatchAround(hillImage, w, h, x, y, 0.12f);
    EXPECT_GT(hillImage.ChangedShare(flat, around.X, around.Y, around.W, around.H), 0.1f)
        << "the hill did not change the picture around the brush";

    // The paint mode, then the same spot painted with another texture layer.
    ASSERT_TRUE(play.ClickControl(PANEL_TERRAIN_BRUSH, "CHB_TEXTURE_PAINT")) << play.LastFailure();
    GameStateDump paint;
    ASSERT_TRUE(play.WaitForState(
        [](const GameStateDump& d) {
            return BrushField(d, 2) == 1.0f && d.FindControl(PANEL_TERRAIN_BRUSH, "LSB_BRUSH_TEXTURE");
        },
        SWITCH_MS, &paint))
        << "the paint radio did not arm painting with its texture list: " << play.LastFailure();
    // The first layer is the grass the hill wears: the sand row (the third) of the texture list.
    const float SAND = 2.0f;
    const DumpedControl list = *paint.FindControl(PANEL_TERRAIN_BRUSH, "LSB_BRUSH_TEXTURE");
    float layer = 0.0f;
    // Tries heights of 0.55, 0.65, 0.75, 0.85 and 0.95 of the list, five clicks at most, and stops
    // as soon as the dump reports layer 2. The chosen layer is read back after each click, so no
    // row height has to be known.
    for (float down = list.Height * 0.55f; down < list.Height && layer != SAND; down += list.Height * 0.1f) {
        ASSERT_TRUE(play.Click(list.X + list.Width * 0.25f, list.Y + down)) << play.LastFailure();
        GameStateDump d;
        ASSERT_TRUE(play.WaitFrames(2, Ceiling::StepMs, &d)) << play.LastFailure();
        layer = BrushField(d, 3);
    }
    ASSERT_EQ(SAND, layer) << "no click on the texture list chose its sand row";
    // The clicks on the list took the pointer away from the hill. It has to be back before the
    // comparison picture is taken, so that the paint is what differs between the two pictures.
    ASSERT_TRUE(play.MovePointerTo(x, y)) << play.LastFailure();
    ASSERT_TRUE(play.WaitFrames(3)) << play.LastFailure();
    ScreenImage unpainted;
    ASSERT_TRUE(play.ScreenshotImage(L"EditorBeforePaint.png", &unpainted)) << play.LastFailure();
    // The log's length before the dabs, so that an older paint line does not satisfy the wait.
    const int logFrom = (int)play.Log().size();
    ASSERT_TRUE(DabsWithControl(play, 6)) << play.LastFailure();
    EXPECT_GE(play.WaitForLogLine("Terrain paint: layer", Ceiling::StepMs, logFrom, true), 0) << play.LastFailure();
    ScreenImage painted;
    ASSERT_TRUE(play.ScreenshotImage(L"EditorPainted.png", &painted)) << play.LastFailure();
    const Patch patch = PatchAround(painted, w, h, x, y, 0.04f);
    // The two mean colours only feed the failure text. The verdict comes from the share of changed
    // pixels.
    float was[3] = {}, now[3] = {};
    unpainted.MeanColour(patch.X, patch.Y, patch.W, patch.H, was);
    painted.MeanColour(patch.X, patch.Y, patch.W, patch.H, now);
    EXPECT_GT(painted.ChangedShare(unpainted, patch.X, patch.Y, patch.W, patch.H), 0.3f)
        << "the painted patch kept its colour: " << was[0] << " " << was[1] << " " << was[2] << " then " << now[0]
        << " " << now[1] << " " << now[2];
}

void CheckEditorModeSwitchesTheHud(PlayThrough& play)
{
    GameStateDump before;
    ASSERT_TRUE(play.Dump(&before)) << play.LastFailure();
    ASSERT_FALSE(before.IsPanelVisible(PANEL_TOOLBAR));
    std::vector<int> hud;
    // Remembers which of these panels were up, so that the end demands back just what was there.
    // An empty list would leave that last loop with nothing to check, hence the expectation below.
    for (int id : { 3, 5, 8 }) {
        if (before.IsPanelVisible(id)) {
            hud.push_back(id);
        }
    }
    EXPECT_FALSE(hud.empty()) << "no HUD panel on the screen before the editor";

    ASSERT_TRUE(play.PressKey("F4")) << play.LastFailure();
    GameStateDump editor;
    ASSERT_TRUE(play.WaitForState([](const GameStateDump& d) { return d.IsPanelVisible(PANEL_TOOLBAR); }, SWITCH_MS,
                                  &editor))
        << "F4 did not open the editor: " << play.LastFailure();
    EXPECT_TRUE(editor.IsPanelVisible(1));
    for (int id : { 3, 4, 5, 8 }) {
        EXPECT_FALSE(editor.IsPanelVisible(id)) << "HUD panel " << id << " stayed in the editor";
    }

    CheckToolbarSwitchesItsToolPanels(play);
    // A fatal assertion leaves just the function it stands in, so the caller has to ask for it
    // here or it would go on with the editor in an unknown state.
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    CheckTerrainBrushRaisesAHillAndPaintsIt(play);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    CheckPathPointsArePickedAddedAndDeleted(play);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    CheckANewPathTakesThreePointsAndAnInsertedOne(play);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());

    ASSERT_TRUE(play.PressKey("F4")) << play.LastFailure();
    GameStateDump after;
    ASSERT_TRUE(play.WaitForState([](const GameStateDump& d) { return !d.IsPanelVisible(PANEL_TOOLBAR); }, SWITCH_MS,
                                  &after))
        << "a second F4 did not leave the editor: " << play.LastFailure();
    EXPECT_FALSE(after.IsPanelVisible(1));
    // Checked in the first dump without the toolbar, so the HUD has to return together with the
    // editor's end.
    for (int id : hud) {
        EXPECT_TRUE(after.IsPanelVisible(id)) << "HUD panel " << id << " did not come back";
    }
}
