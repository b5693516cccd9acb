#include "PlayThroughEditorObjectChecks.h"
#include "PlayThrough.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

const int   PANEL_TOOLBAR = 59;
const int   PANEL_PROPERTIES = 60;
const int   PANEL_CATALOGUE = 62;
const int   PANEL_OBJECT_LIST = 63;
const int   PANEL_TRANSFORM = 64;
const int   PANEL_SOUND_EMITTER = 61;
const int   PANEL_TRIGGER = 66;
const int   KIND_SCENERY = 20;
const int   KIND_TRIGGER = 5;
const int   KIND_SOUND_EMITTER = 25;
const int   ROW_SOUND_EMITTER = 0;             // the catalogue's gameplay rows
const int   ROW_TRIGGER = 2;
const float COMBO_WIDTH = 192.0f;              // the catalogue's and the emitter panel's combo boxes, in panel units
const float COMBO_ROW = 16.0f;
const DWORD SWITCH_MS = Ceiling::StepMs;

// The dump's "EditorObject:" line: the selection's kind (0 none), position and yaw.
struct Selection {
    int   Kind = -1;
    float X = 0.0f, Y = 0.0f, Z = 0.0f, Yaw = 0.0f;
};

Selection ReadSelection(const GameStateDump& d)
{
    const std::vector<float> n = d.Numbers("EditorObject:");
    Selection s;
    if (n.size() >= 5) {
        s = { (int)n[0], n[1], n[2], n[3], n[4] };
    }
    return s;
}

// The dump's "EditorTransform:" field: 0-2 the axis switches, 3 random yaw, 4 the height
// mode, 5 the level's scenery count, 6 the armed scenery row.
float TransformField(const GameStateDump& d, size_t field)
{
    const std::vector<float> n = d.Numbers("EditorTransform:");
    return n.size() > field ? n[field] : -99.0f;
}

std::string BoxText(const GameStateDump& d, const char* box)
{
    const DumpedControl* c = d.FindControl(PANEL_PROPERTIES, box);
    return c ? c->Text : "<no " + std::string(box) + ">";
}

// Panel 60 shows the selected object: its key name and its position as "x, y, z".
void ExpectPropertiesShowTheSelection(const GameStateDump& d, const Selection& s, const char* when)
{
    EXPECT_TRUE(d.IsPanelVisible(PANEL_PROPERTIES)) << when << ": no properties panel";
    EXPECT_EQ("SCE_TEST", BoxText(d, "EDB_KEYNAME")) << when;
    EXPECT_EQ("Scenery", BoxText(d, "EDB_SORT")) << when;
    const std::string position = BoxText(d, "EDB_POSITION");
    float x = 0.0f, y = 0.0f, z = 0.0f;
    ASSERT_EQ(3, sscanf(position.c_str(), "%f, %f, %f", &x, &y, &z)) << when << ": position box <" << position << ">";
    EXPECT_NEAR(s.X, x, 0.01f) << when;
    EXPECT_NEAR(s.Y, y, 0.01f) << when;
    EXPECT_NEAR(s.Z, z, 0.01f) << when;
}

// The object list's list box as the dump's control state gives it: "selected/first shown".
struct ListState {
    int Selected = -2, First = -2;
};

ListState ObjectListState(const GameStateDump& d)
{
    ListState s;
    const DumpedControl* c = d.FindControl(PANEL_OBJECT_LIST, "LSB_OBJECTLIST");
    if (c) {
        sscanf(c->State.c_str(), "%d/%d", &s.Selected, &s.First);
    }
    return s;
}

// The text of a row of the object list: the dump's "ListRow:" line (panel, list, row, user
// value, then the cells after the icon).
std::string ObjectListRowText(const GameStateDump& d, int row)
{
    for (const std::string& line : d.Lines) {
        std::vector<std::string> f;
        for (size_t at = 0, tab; at <= line.size(); at = tab + 1) {
            tab = line.find('\t', at);
            tab = tab == std::string::npos ? line.size() : tab;
            f.push_back(line.substr(at, tab - at));
        }
        if (f.size() >= 6 && f[0] == "ListRow:" && atoi(f[1].c_str()) == PANEL_OBJECT_LIST && f[2] == "LSB_OBJECTLIST" &&
            atoi(f[3].c_str()) == row) {
            return f[5];
        }
    }
    return "<no row " + std::to_string(row) + ">";
}

} // namespace

bool ChooseEditorComboRow(PlayThrough& play, int panel, const std::string& combo, int row, float comboWidth)
{
    GameStateDump d;
    if (!play.Dump(&d)) {
        return false;
    }
    const DumpedControl* c = d.FindControl(panel, combo);
    if (!c) {
        return false;
    }
    const DumpedControl box = *c;
    const float scale = box.Width / comboWidth;
    if (!play.Click(box.X + (comboWidth - 8.0f) * scale, box.Y + 8.0f * scale) || !play.WaitFrames(3)) {
        return false;
    }
    return play.Click(box.X + 20.0f * scale, box.Y + (COMBO_ROW * (float)(row + 1) + 8.0f) * scale) && play.WaitFrames(3);
}

bool ChooseEditorComboRow(PlayThrough& play, int panel, const std::string& combo, int row)
{
    return ChooseEditorComboRow(play, panel, combo, row, COMBO_WIDTH);
}

namespace {

// A right click over the scene: the selection and any armed row dropped.
void DropTheSelection(PlayThrough& play, const std::vector<float>& gui)
{
    ASSERT_TRUE(play.MovePointerTo(gui[0] * 0.62f, gui[1] * 0.6f)) << play.LastFailure();
    ASSERT_TRUE(play.HoldDown("mousedown 3", "mouseup 3")) << play.LastFailure();
    ASSERT_TRUE(play.WaitForState([](const GameStateDump& d) { return ReadSelection(d).Kind == 0; }, SWITCH_MS))
        << "a right click did not drop the selection: " << play.LastFailure();
}

// Arms a gameplay row of the catalogue (its gameplay filter shown) and clicks open ground
// until an object of the kind is placed and selected; the dump after it.
void PlaceGameplayObject(PlayThrough& play, int row, int kind, GameStateDump* placed)
{
    GameStateDump d;
    ASSERT_TRUE(play.Dump(&d)) << play.LastFailure();
    const DumpedControl* list = d.FindControl(PANEL_CATALOGUE, "LSB_OBJECTLIST");
    ASSERT_NE(nullptr, list) << "the catalogue shows no list";
    const float rowHeight = list->Height / 6.0f;
    ASSERT_TRUE(play.Click(list->X + list->Width * 0.5f, list->Y + rowHeight * ((float)row + 0.5f))) << play.LastFailure();
    ASSERT_TRUE(play.WaitForState([row](const GameStateDump& s) { return TransformField(s, 7) == (float)row; }, SWITCH_MS))
        << "a click on the catalogue's gameplay row " << row << " armed nothing: " << play.LastFailure();
    const std::vector<float> gui = d.Numbers("GuiSize:");
    ASSERT_GE(gui.size(), 2u);
    const float spots[][2] = { { 0.55f, 0.78f }, { 0.6f, 0.7f }, { 0.5f, 0.85f } };
    for (const auto& spot : spots) {
        ASSERT_TRUE(play.Click(gui[0] * spot[0], gui[1] * spot[1])) << play.LastFailure();
        if (play.WaitForState([kind](const GameStateDump& s) { return ReadSelection(s).Kind == kind; }, SWITCH_MS, placed)) {
            return;
        }
        if (TransformField(*placed, 7) != (float)row) {
            break;                             // the click went elsewhere and disarmed the row
        }
    }
    FAIL() << "no click on open ground placed an object of kind " << kind << ": " << play.LastFailure();
}

// The dump's "EditorTrigger:" line: radius, exit radius, the actor's radius.
std::vector<float> TriggerRadii(const GameStateDump& d)
{
    return d.Numbers("EditorTrigger:");
}

// The dump's "EditorEmitter:" line: sort, spheres, selected sphere, its radius, sphere mode.
float EmitterField(const GameStateDump& d, size_t field)
{
    const std::vector<float> n = d.Numbers("EditorEmitter:");
    return n.size() > field ? n[field] : -99.0f;
}

// Replaces an edit box's text of the panel (of `length` characters) with digits.
void TypeIntoBox(PlayThrough& play, int panel, const char* box, size_t length, const std::string& digits)
{
    ASSERT_TRUE(play.ClickControl(panel, box)) << play.LastFailure();
    ASSERT_TRUE(play.PressKey("End")) << play.LastFailure();
    for (size_t i = 0; i < length; i++) {
        ASSERT_TRUE(play.PressKey("BackSpace")) << play.LastFailure();
    }
    ASSERT_TRUE(play.TypeText(digits)) << play.LastFailure();
    ASSERT_TRUE(play.WaitFrames(2)) << play.LastFailure();
}

} // namespace

void CheckCatalogueModelIsPlacedAndSelected(PlayThrough& play)
{
    // The transform panel (it closes the terrain brush, whose dabs would take the clicks).
    ASSERT_TRUE(play.ClickControl(PANEL_TOOLBAR, "BTN_OBJECT_MANIPULATION")) << play.LastFailure();
    GameStateDump transform;
    ASSERT_TRUE(play.WaitForState([](const GameStateDump& d) { return d.IsPanelVisible(PANEL_TRANSFORM); }, SWITCH_MS,
                                  &transform))
        << "the transform button did not open the transform panel: " << play.LastFailure();
    const DumpedControl* lockY = transform.FindControl(PANEL_TRANSFORM, "CHB_LOCKAXIS_Y");
    ASSERT_NE(nullptr, lockY) << "no Y box on the transform panel";
    EXPECT_EQ("checked", lockY->State);
    EXPECT_EQ(0.0f, TransformField(transform, 3)) << "random yaw is on before the placement";
    ASSERT_TRUE(play.ClickControl(PANEL_TRANSFORM, "CHB_LOCKAXIS_Y")) << play.LastFailure();
    GameStateDump locked;
    ASSERT_TRUE(play.WaitForState([](const GameStateDump& d) { return TransformField(d, 1) == 0.0f; }, SWITCH_MS, &locked))
        << "the Y box did not switch the y axis off: " << play.LastFailure();
    EXPECT_EQ(1.0f, TransformField(locked, 0));
    EXPECT_EQ(1.0f, TransformField(locked, 2));
    const float sceneryBefore = TransformField(locked, 5);

    // The catalogue's first row arms its template.
    ASSERT_TRUE(locked.IsPanelVisible(PANEL_CATALOGUE)) << "the editor shows no object catalogue";
    const DumpedControl* list = locked.FindControl(PANEL_CATALOGUE, "LSB_OBJECTLIST");
    ASSERT_NE(nullptr, list) << "the catalogue shows no list";
    const float rowHeight = list->Height / 6.0f;
    ASSERT_TRUE(play.Click(list->X + list->Width * 0.5f, list->Y + rowHeight * 0.5f)) << play.LastFailure();
    ASSERT_TRUE(play.WaitForState([](const GameStateDump& d) { return TransformField(d, 6) == 0.0f; }, SWITCH_MS))
        << "a click on the catalogue's first row armed nothing: " << play.LastFailure();

    // Open ground in the lower middle of the view.
    const std::vector<float> gui = locked.Numbers("GuiSize:");
    ASSERT_GE(gui.size(), 2u);
    const float x = gui[0] * 0.42f, y = gui[1] * 0.72f;
    ASSERT_TRUE(play.Click(x, y)) << play.LastFailure();
    GameStateDump placed;
    ASSERT_TRUE(play.WaitForState(
        [&](const GameStateDump& d) { return TransformField(d, 5) == sceneryBefore + 1.0f && ReadSelection(d).Kind == KIND_SCENERY; },
        SWITCH_MS, &placed))
        << "the click on the ground placed no selected scenery: " << play.LastFailure();
    const Selection model = ReadSelection(placed);
    EXPECT_EQ(0.0f, TransformField(placed, 3)) << "random yaw is on";
    EXPECT_EQ(0.0f, model.Yaw) << "the model was turned with random yaw off";
    EXPECT_EQ(0.0f, TransformField(placed, 1)) << "the y axis came back on";
    EXPECT_EQ(-1.0f, TransformField(placed, 6)) << "the template stayed armed after the placement";
    ExpectPropertiesShowTheSelection(placed, model, "after the placement");
    // The catalogue's first row is table 7's first template; the object list shows the new
    // model as its last row, selected.
    EXPECT_EQ("Signpost", BoxText(placed, "EDB_SUBSORT"));
    EXPECT_EQ((int)sceneryBefore, ObjectListState(placed).Selected) << "the object list did not select the new model";
    EXPECT_EQ("Signpost", ObjectListRowText(placed, (int)sceneryBefore));

    // A right click drops the selection; a click on the model picks it again.
    ASSERT_TRUE(play.MovePointerTo(gui[0] * 0.62f, gui[1] * 0.6f)) << play.LastFailure();
    ASSERT_TRUE(play.HoldDown("mousedown 3", "mouseup 3")) << play.LastFailure();
    ASSERT_TRUE(play.WaitForState([](const GameStateDump& d) { return ReadSelection(d).Kind == 0; }, SWITCH_MS))
        << "a right click did not drop the selection: " << play.LastFailure();
    GameStateDump picked;
    bool again = false;
    float onModel = y;
    for (float up = 0.0f; up < 0.05f && !again; up += 0.01f) {
        onModel = y - gui[1] * up;
        ASSERT_TRUE(play.Click(x, onModel)) << play.LastFailure();
        ASSERT_TRUE(play.WaitFrames(3, Ceiling::StepMs, &picked)) << play.LastFailure();
        again = ReadSelection(picked).Kind == KIND_SCENERY;
    }
    ASSERT_TRUE(again) << "no click over the placed model picked it";
    const Selection chosen = ReadSelection(picked);
    EXPECT_NEAR(model.X, chosen.X, 0.01f) << "another object was picked";
    EXPECT_NEAR(model.Z, chosen.Z, 0.01f) << "another object was picked";
    ExpectPropertiesShowTheSelection(picked, chosen, "after the pick");

    // A drag of the model with the y axis off: pressed on it, the pointer moved up the
    // screen, released. It follows the pointer over the ground at its own height (with y
    // free it would move in the view's plane, rising with the pointer).
    ASSERT_TRUE(play.MovePointerTo(x, onModel)) << play.LastFailure();
    ASSERT_TRUE(play.WaitFrames(2)) << play.LastFailure();
    const bool pressed = PlayThrough::RunUnixCommand("xdotool mousedown 1", Ceiling::CommandMs);
    const bool moved = pressed && play.WaitFrames(2) && play.MovePointerTo(x, onModel - gui[1] * 0.05f) &&
                       play.WaitFrames(3);
    const bool released = PlayThrough::RunUnixCommand("xdotool mouseup 1", Ceiling::CommandMs);
    ASSERT_TRUE(moved && released) << play.LastFailure();
    GameStateDump dragged;
    ASSERT_TRUE(play.WaitFrames(2, Ceiling::StepMs, &dragged)) << play.LastFailure();
    const Selection after = ReadSelection(dragged);
    ASSERT_EQ(KIND_SCENERY, after.Kind) << "the drag lost the selection";
    EXPECT_EQ(0.0f, TransformField(dragged, 1)) << "the y axis came back on";
    EXPECT_GT(std::hypot(after.X - chosen.X, after.Z - chosen.Z), 0.5f)
        << "the drag did not move the model over the ground";
    EXPECT_EQ(chosen.Y, after.Y) << "the drag moved the model's height with the y axis off";
    ExpectPropertiesShowTheSelection(dragged, after, "after the drag");

    // With the selection dropped, a click on the object list's first shown row selects that
    // scenery object of the level and fills the properties panel with it.
    ASSERT_TRUE(play.MovePointerTo(gui[0] * 0.62f, gui[1] * 0.6f)) << play.LastFailure();
    ASSERT_TRUE(play.HoldDown("mousedown 3", "mouseup 3")) << play.LastFailure();
    GameStateDump dropped;
    ASSERT_TRUE(play.WaitForState([](const GameStateDump& d) { return ReadSelection(d).Kind == 0; }, SWITCH_MS, &dropped))
        << "a right click did not drop the selection: " << play.LastFailure();
    ASSERT_TRUE(dropped.IsPanelVisible(PANEL_OBJECT_LIST)) << "the editor shows no object list";
    const DumpedControl* rows = dropped.FindControl(PANEL_OBJECT_LIST, "LSB_OBJECTLIST");
    ASSERT_NE(nullptr, rows) << "the object list shows no list";
    const int first = ObjectListState(dropped).First;
    ASSERT_GE(first, 0) << "the object list's state <" << rows->State << ">";
    const std::string firstText = ObjectListRowText(dropped, first);
    ASSERT_TRUE(play.Click(rows->X + rows->Width * 0.5f, rows->Y + rows->Height / 12.0f)) << play.LastFailure();
    GameStateDump listed;
    ASSERT_TRUE(play.WaitForState([](const GameStateDump& d) { return ReadSelection(d).Kind == KIND_SCENERY; }, SWITCH_MS,
                                  &listed))
        << "a click on the object list's first row selected nothing: " << play.LastFailure();
    EXPECT_EQ(first, ObjectListState(listed).Selected) << "the click chose another row";
    EXPECT_EQ(firstText, BoxText(listed, "EDB_SUBSORT")) << "the panel shows another template than the row";
    const Selection row = ReadSelection(listed);
    EXPECT_TRUE(listed.IsPanelVisible(PANEL_PROPERTIES)) << "the list's selection opened no properties panel";
    const std::string position = BoxText(listed, "EDB_POSITION");
    float px = 0.0f, py = 0.0f, pz = 0.0f;
    ASSERT_EQ(3, sscanf(position.c_str(), "%f, %f, %f", &px, &py, &pz)) << "position box <" << position << ">";
    EXPECT_NEAR(row.X, px, 0.01f);
    EXPECT_NEAR(row.Y, py, 0.01f);
    EXPECT_NEAR(row.Z, pz, 0.01f);
}

void CheckTriggerRadiiAndEmitterSpheres(PlayThrough& play)
{
    GameStateDump start;
    ASSERT_TRUE(play.Dump(&start)) << play.LastFailure();
    const std::vector<float> gui = start.Numbers("GuiSize:");
    ASSERT_GE(gui.size(), 2u);
    DropTheSelection(play, gui);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    ASSERT_TRUE(ChooseEditorComboRow(play, PANEL_CATALOGUE, "COM_OBJECTLIST_FILTER", 1)) << play.LastFailure();

    // A trigger: the editor's radii, then the panel's.
    GameStateDump trigger;
    PlaceGameplayObject(play, ROW_TRIGGER, KIND_TRIGGER, &trigger);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    EXPECT_TRUE(trigger.IsPanelVisible(PANEL_TRIGGER)) << "the placed trigger opened no trigger panel";
    const std::vector<float> placed = TriggerRadii(trigger);
    ASSERT_GE(placed.size(), 3u) << "no EditorTrigger line with a trigger selected";
    EXPECT_EQ(10.0f, placed[0]);
    EXPECT_EQ(0.0f, placed[1]);
    EXPECT_EQ(10.0f, placed[2]) << "the placed trigger's actor radius";
    const DumpedControl* radius = trigger.FindControl(PANEL_TRIGGER, "EDB_RADIUS1");
    const DumpedControl* exitRadius = trigger.FindControl(PANEL_TRIGGER, "EDB_RADIUS2");
    ASSERT_TRUE(radius && exitRadius) << "the trigger panel shows no radius boxes";
    EXPECT_EQ("10.0000", radius->Text);
    TypeIntoBox(play, PANEL_TRIGGER, "EDB_RADIUS1", radius->Text.size(), "25");
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    TypeIntoBox(play, PANEL_TRIGGER, "EDB_RADIUS2", exitRadius->Text.size(), "7");
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    GameStateDump typed;
    ASSERT_TRUE(play.WaitForState(
        [](const GameStateDump& d) {
            const std::vector<float> r = TriggerRadii(d);
            return r.size() >= 3 && r[0] == 25.0f && r[1] == 7.0f;
        },
        SWITCH_MS, &typed))
        << "the trigger panel's boxes did not set the radii: " << play.LastFailure();
    EXPECT_EQ(25.0f, TriggerRadii(typed)[2]) << "the actor's radius stayed behind the panel's";

    // A sound emitter of the child sort, its sphere box checked.
    DropTheSelection(play, gui);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    GameStateDump emitter;
    PlaceGameplayObject(play, ROW_SOUND_EMITTER, KIND_SOUND_EMITTER, &emitter);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    ASSERT_TRUE(emitter.IsPanelVisible(PANEL_SOUND_EMITTER)) << "the placed emitter opened no emitter panel";
    EXPECT_EQ(0.0f, EmitterField(emitter, 1)) << "a new emitter has spheres";
    ASSERT_TRUE(ChooseEditorComboRow(play, PANEL_SOUND_EMITTER, "COM_EMITTERSORT", 1)) << play.LastFailure();
    ASSERT_TRUE(play.WaitForState([](const GameStateDump& d) { return EmitterField(d, 0) == 1.0f; }, SWITCH_MS))
        << "the sort combo did not make the emitter a child emitter: " << play.LastFailure();
    ASSERT_TRUE(play.ClickControl(PANEL_SOUND_EMITTER, "CHB_ADD_SPHERE")) << play.LastFailure();
    ASSERT_TRUE(play.WaitForState([](const GameStateDump& d) { return EmitterField(d, 4) == 1.0f; }, SWITCH_MS))
        << "the sphere box did not start the sphere editing: " << play.LastFailure();

    // Ctrl-click: a sphere of radius 10 where the mouse meets the ground.
    const float x = gui[0] * 0.45f, y = gui[1] * 0.8f;
    ASSERT_TRUE(play.MovePointerTo(x, y)) << play.LastFailure();
    ASSERT_TRUE(PlayThrough::RunUnixCommand("xdotool keydown Control_L", Ceiling::CommandMs));
    const bool clicked = play.WaitFrames(2) && play.HoldDown("mousedown 1", "mouseup 1");
    ASSERT_TRUE(PlayThrough::RunUnixCommand("xdotool keyup Control_L", Ceiling::CommandMs));
    ASSERT_TRUE(clicked) << play.LastFailure();
    ASSERT_TRUE(play.WaitForState([](const GameStateDump& d) { return EmitterField(d, 1) == 1.0f; }, SWITCH_MS))
        << "the Ctrl-click added no sphere: " << play.LastFailure();
    // A second sphere beside it.
    const float x2 = gui[0] * 0.6f;
    ASSERT_TRUE(play.MovePointerTo(x2, y)) << play.LastFailure();
    ASSERT_TRUE(PlayThrough::RunUnixCommand("xdotool keydown Control_L", Ceiling::CommandMs));
    const bool second = play.WaitFrames(2) && play.HoldDown("mousedown 1", "mouseup 1");
    ASSERT_TRUE(PlayThrough::RunUnixCommand("xdotool keyup Control_L", Ceiling::CommandMs));
    ASSERT_TRUE(second) << play.LastFailure();
    ASSERT_TRUE(play.WaitForState([](const GameStateDump& d) { return EmitterField(d, 1) == 2.0f; }, SWITCH_MS))
        << "the second Ctrl-click added no second sphere: " << play.LastFailure();

    // A click on it selects it; Shift with the left button held and the mouse moved up
    // shrinks it by half the movement in render pixels.
    ASSERT_TRUE(play.Click(x, y)) << play.LastFailure();
    GameStateDump selected;
    ASSERT_TRUE(play.WaitForState([](const GameStateDump& d) { return EmitterField(d, 2) == 0.0f; }, SWITCH_MS, &selected))
        << "a click on the new sphere did not select it: " << play.LastFailure();
    EXPECT_EQ(10.0f, EmitterField(selected, 3)) << "the added sphere's radius";
    const std::vector<float> buffer = selected.Numbers("BackBuffer:");
    ASSERT_GE(buffer.size(), 2u);
    const float up = gui[1] * 0.04f;                       // cursor units
    const float upPixels = up * buffer[1] / gui[1];        // render pixels
    ASSERT_TRUE(PlayThrough::RunUnixCommand("xdotool keydown Shift_L", Ceiling::CommandMs));
    bool dragged = play.WaitFrames(2) && PlayThrough::RunUnixCommand("xdotool mousedown 1", Ceiling::CommandMs) &&
                   play.WaitFrames(2) && play.MovePointerTo(x, y - up) && play.WaitFrames(3);
    const bool released = PlayThrough::RunUnixCommand("xdotool mouseup 1", Ceiling::CommandMs) && play.WaitFrames(2);
    ASSERT_TRUE(PlayThrough::RunUnixCommand("xdotool keyup Shift_L", Ceiling::CommandMs));
    ASSERT_TRUE(dragged && released) << play.LastFailure();
    GameStateDump resized;
    ASSERT_TRUE(play.WaitFrames(2, Ceiling::StepMs, &resized)) << play.LastFailure();
    EXPECT_EQ(2.0f, EmitterField(resized, 1)) << "the Shift-drag added or lost a sphere";
    EXPECT_NEAR(std::fabs(10.0f - upPixels * 0.5f), EmitterField(resized, 3), 1.0f)
        << "the Shift-drag of " << upPixels << " render pixels up did not resize the sphere by half of it";

    // Delete takes the selected sphere away.
    ASSERT_TRUE(play.PressKey("Delete")) << play.LastFailure();
    ASSERT_TRUE(play.WaitForState([](const GameStateDump& d) { return EmitterField(d, 1) == 1.0f && EmitterField(d, 2) == -1.0f; },
                                  SWITCH_MS))
        << "Delete did not take the selected sphere away: " << play.LastFailure();
    // The other sphere is left as it was added: a click on it selects it at its radius.
    ASSERT_TRUE(play.Click(x2, y)) << play.LastFailure();
    GameStateDump other;
    ASSERT_TRUE(play.WaitForState([](const GameStateDump& d) { return EmitterField(d, 2) == 0.0f; }, SWITCH_MS, &other))
        << "a click on the second sphere did not select it: " << play.LastFailure();
    EXPECT_EQ(10.0f, EmitterField(other, 3)) << "the resize or the delete changed the other sphere";
}
