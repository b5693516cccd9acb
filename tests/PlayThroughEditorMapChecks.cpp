/*
 * Edits the sample map through the editor's panels, saves it, makes a new map from it, and later
 * checks that towns started on either map hold the edits. One set of counts ties the steps
 * together: it is filled from the dump after the save, written to a text file beside a copy of the
 * maps, read back by a later suite, and compared with the new town's dump. The run needs its own
 * map folder before the first edit, so that saving does not write into the shared data tree. Each
 * brush step reads a count, makes a stroke and waits for the count to grow.
 */
#include "PlayThroughEditorMapChecks.h"
#include "PlayThroughEditorObjectChecks.h"
#include "PlayThrough.h"
#include "TestFiles.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

const int   PANEL_TOOLBAR = 59;
const int   PANEL_TERRAIN_BRUSH = 67;
const int   PANEL_FOLIAGE_BRUSH = 68;
const int   PANEL_RESOURCE_BRUSH = 69;
const int   PANEL_NEW_MAP = 71;
const int   PANEL_SOUND_EMITTER = 61;
const int   PANEL_CATALOGUE = 62;
// Kinds as the dump's EditorObject line reports a selected object. They are separate from panel
// numbers and from catalogue rows: a trigger is kind 5 but is placed from row 2.
const int   KIND_SCENERY = 20;
const int   KIND_SOUND_EMITTER = 25;
const int   KIND_TRIGGER = 5;
const int   ROW_TRIGGER = 2;                   // the catalogue's gameplay rows
const float RISE = 4.0f;                       // of the 12 units the hill's dabs add at its top
const DWORD SWITCH_MS = Ceiling::StepMs;
const float COMBO_WIDTH = 172.0f;              // the brush panels' combo boxes, in panel units
// Relative to the run's working folder, in the same TownFixtures folder the shell commands below
// reach as ../TownFixtures. The suite that writes it and the suite that reads it have to share
// that folder.
const wchar_t* const EDITED_MAP_COUNTS = L"..\\TownFixtures\\EditedMapCounts.txt";

// The dump's "EditorNatureBrushes:" field: 0 stone on, 2 scatter mode, 6 foliage on, 7 models,
// 10 the foliage brush's ground sort.
float BrushField(const GameStateDump& d, size_t field)
{
    // Numbers leaves out the line's key, so field 0 is the first value after it. A missing field
    // reads as -1, which meets neither a wait for 0 nor one for 1.
    const std::vector<float> n = d.Numbers("EditorNatureBrushes:");
    return n.size() > field ? n[field] : -1.0f;
}

// "Nature:" trees (field 0) and stones (field 2); "Foliage:" the total.
float NatureField(const GameStateDump& d, size_t field)
{
    const std::vector<float> n = d.Numbers("Nature:");
    return n.size() > field ? n[field] : -1.0f;
}

float FoliageTotal(const GameStateDump& d)
{
    const std::vector<float> n = d.Numbers("Foliage:");
    // Minus one marks a missing line and stays apart from 0, a level without foliage.
    return n.empty() ? -1.0f : n[0];
}

// A left click with the left control key held: one brush stroke.
bool StrokeWithControl(PlayThrough& play)
{
    if (!PlayThrough::RunUnixCommand("xdotool keydown Control_L", Ceiling::CommandMs)) {
        return false;
    }
    bool ok = play.WaitFrames(2) && play.HoldDown("mousedown 1", "mouseup 1");
    // Runs whether or not the press worked, since a Control key left down would change the meaning
    // of the clicks that follow. When the key never went down, the function has already returned.
    const bool released = PlayThrough::RunUnixCommand("xdotool keyup Control_L", Ceiling::CommandMs);
    return ok && released && play.WaitFrames(3);
}

// A spot of open ground in the view where the mouse ray meets the terrain's mesh.
bool PointAtGround(PlayThrough& play, float sx, float sy)
{
    // The spot is given as shares of the view, so it holds at any resolution: 0.3 and 0.75 of a
    // cursor space of 1920 by 1080 is the point 576, 810. The pointer is left there, and the
    // callers stroke or read the ground without moving it again. False means either that the ray
    // met no ground or that a step failed.
    GameStateDump d;
    if (!play.Dump(&d)) {
        return false;
    }
    const std::vector<float> gui = d.Numbers("GuiSize:");
    if (gui.size() < 2 || !play.MovePointerTo(gui[0] * sx, gui[1] * sy)) {
        return false;
    }
    // A second dump is needed, because the first was made before the pointer moved.
    GameStateDump at;
    if (!play.WaitFrames(3, Ceiling::StepMs, &at)) {
        return false;
    }
    const std::vector<float> pick = at.Numbers("EditorPick:");
    return !pick.empty() && pick[0] == 1.0f;
}

// The dump's "LevelTrigger:" line: the level's trigger count, the last trigger's x, y, z,
// radius and exit radius, the ground's height under it.
std::vector<float> LastTrigger(const GameStateDump& d)
{
    // Seven numbers when complete, so the callers ask for that size before they use index 6, the
    // ground's height. Index 0 is the count and index 2 the trigger's own height.
    return d.Numbers("LevelTrigger:");
}

// The dump's "EditorPick:" ground height under the mouse ray.
float PickedGround(const GameStateDump& d)
{
    const std::vector<float> n = d.Numbers("EditorPick:");
    // A raised reading without its line gives -1000, which is far below the flat height plus RISE,
    // so the hill check fails instead of passing on a missing value.
    return n.size() >= 5 ? n[4] : -1000.0f;
}

// The terrain brush in its raise mode: twelve Ctrl-clicks at the first spot of open ground
// raise a hill there; the panel is closed again. The spot (view shares) and the ground's
// height before the dabs go to the out values.
void RaiseAHill(PlayThrough& play, float* sx, float* sy, float* flat)
{
    // Needs the terrain brush closed at the start, since its button toggles, and closes it again
    // at the end. It returns nothing because the fatal assertions need a void function; the caller
    // asks for a fatal failure afterwards.
    const int DABS = 12;
    ASSERT_TRUE(play.ClickControl(PANEL_TOOLBAR, "BTN_TERRAIN")) << play.LastFailure();
    ASSERT_TRUE(play.WaitForState([](const GameStateDump& d) { return d.IsPanelVisible(PANEL_TERRAIN_BRUSH); }, SWITCH_MS))
        << "the terrain button did not open the terrain brush: " << play.LastFailure();
    const float spots[][2] = { { 0.3f, 0.6f }, { 0.7f, 0.6f }, { 0.5f, 0.88f } };
    bool ground = false;
    for (const auto& spot : spots) {
        *sx = spot[0];
        *sy = spot[1];
        // The out values already hold the spot being tried, so on leaving the loop they name the
        // one where ground was found.
        ground = PointAtGround(play, *sx, *sy);
        if (ground) {
            break;
        }
    }
    ASSERT_TRUE(ground) << "no ground under the pointer for the hill: " << play.LastFailure();
    // The flat height has to be read before the first dab. The pointer already rests on the spot,
    // so the later reading looks along the same ray.
    GameStateDump before;
    ASSERT_TRUE(play.Dump(&before)) << play.LastFailure();
    *flat = PickedGround(before);
    ASSERT_TRUE(PlayThrough::RunUnixCommand("xdotool keydown Control_L", Ceiling::CommandMs));
    bool dabbed = play.WaitFrames(2);
    for (int i = 0; dabbed && i < DABS; i++) {
        dabbed = play.HoldDown("mousedown 1", "mouseup 1");
    }
    // The key is released before the result of the dabs is asserted. The other way round, a failed
    // dab would leave the function with Control still down.
    ASSERT_TRUE(PlayThrough::RunUnixCommand("xdotool keyup Control_L", Ceiling::CommandMs));
    ASSERT_TRUE(dabbed) << play.LastFailure();
    GameStateDump raised;
    ASSERT_TRUE(play.WaitFrames(4, Ceiling::StepMs, &raised)) << play.LastFailure();
    EXPECT_GT(PickedGround(raised), *flat + RISE) << "the dabs raised the ground from " << *flat << " only";
    ASSERT_TRUE(play.ClickControl(PANEL_TOOLBAR, "BTN_TERRAIN")) << play.LastFailure();
    ASSERT_TRUE(play.WaitForState([](const GameStateDump& d) { return !d.IsPanelVisible(PANEL_TERRAIN_BRUSH); }, SWITCH_MS))
        << "a second click did not close the terrain brush: " << play.LastFailure();
}

// A text file of the game (UTF-16 or 8-bit) as 8-bit text: paths are ASCII.
std::string ReadGameText(const std::wstring& path)
{
    // The first two bytes decide the reading. After FF FE each pair is one character, low byte
    // first: 4D 00 gives M, while a pair with a high byte other than 0 gives a question mark. A
    // lone last byte is dropped. Without the mark the bytes are returned as they are.
    const std::string bytes = ReadFileBytes(path);
    if (bytes.size() >= 2 && (unsigned char)bytes[0] == 0xFF && (unsigned char)bytes[1] == 0xFE) {
        std::string text;
        for (size_t i = 2; i + 1 < bytes.size(); i += 2) {
            text += bytes[i + 1] == 0 ? bytes[i] : '?';
        }
        return text;
    }
    return bytes;
}

// Every map path of the text names a file of the map folder.
std::string MapPathOutside(const std::string& text, const std::string& map)
{
    // Returns the first path that leaves the given map's folder, or an empty text when none does.
    // An empty result therefore also comes from a text without any map path, so the caller checks
    // separately that there is one.
    const std::string maps = "Data\\Maps\\";
    for (size_t at = text.find(maps); at != std::string::npos; at = text.find(maps, at + 1)) {
        // The separator after the name is part of the comparison, so for Testmap a path into a
        // folder named Testmap2 counts as outside.
        if (text.compare(at + maps.size(), map.size() + 1, map + "\\") != 0) {
            // The path is cut at the next line end or tab. When neither follows, the count is
            // larger than the rest and substr stops at the end of the text.
            return text.substr(at, text.find_first_of("\r\n\t", at) - at);
        }
    }
    return "";
}

// The dump's "EditorObject:" kind (0 none) and "EditorTransform:" field (6 the armed
// scenery row, 7 the armed gameplay row).
int SelectedKind(const GameStateDump& d)
{
    const std::vector<float> n = d.Numbers("EditorObject:");
    // A missing line gives -1, not 0, so it cannot pass for an empty selection in DropSelection.
    return n.empty() ? -1 : (int)n[0];
}

float ArmedRow(const GameStateDump& d, size_t field)
{
    const std::vector<float> n = d.Numbers("EditorTransform:");
    // Rows count from 0, so -99 never equals the row a caller waits for.
    return n.size() > field ? n[field] : -99.0f;
}

// A row of the catalogue (six rows shown) armed, then a click on the spot: an object of the
// kind placed and selected.
bool PlaceCatalogueRow(PlayThrough& play, size_t armedField, int row, float sx, float sy, int kind)
{
    // Works in two clicks, each confirmed from the dump: one on the list arms the row, one on the
    // view places the object. False covers a failure of either.
    GameStateDump d;
    if (!play.Dump(&d)) {
        return false;
    }
    const DumpedControl* list = d.FindControl(PANEL_CATALOGUE, "LSB_OBJECTLIST");
    const std::vector<float> gui = d.Numbers("GuiSize:");
    // The list is split into twelfths, and the odd ones are the centres of the six rows. Row 0 is
    // hit at 1/12 of the height and row 2 at 5/12: in a list 240 high, that is 20 and 100. The
    // null check has to stay first, as the later conditions use the list. The wait for the armed
    // row keeps the click on the ground from coming too early.
    if (!list || gui.size() < 2 ||
        !play.Click(list->X + list->Width * 0.5f, list->Y + list->Height / 12.0f * (float)(2 * row + 1)) ||
        !play.WaitForState([armedField, row](const GameStateDump& s) { return ArmedRow(s, armedField) == (float)row; },
                           SWITCH_MS)) {
        return false;
    }
    // An object of the same kind that was still selected would satisfy this wait without a new one
    // being placed. The callers therefore drop the selection after each placement and also compare
    // the level's counts.
    return play.Click(gui[0] * sx, gui[1] * sy) &&
           play.WaitForState([kind](const GameStateDump& s) { return SelectedKind(s) == kind; }, SWITCH_MS);
}

// Moves the pointer over the view before the right press, so that the press does not land on a
// panel clicked earlier. Success means that the dump reports kind 0, no selection.
bool DropSelection(PlayThrough& play)
{
    GameStateDump d;
    if (!play.Dump(&d)) {
        return false;
    }
    const std::vector<float> gui = d.Numbers("GuiSize:");
    return gui.size() >= 2 && play.MovePointerTo(gui[0] * 0.62f, gui[1] * 0.6f) &&
           play.HoldDown("mousedown 3", "mouseup 3") &&
           play.WaitForState([](const GameStateDump& s) { return SelectedKind(s) == 0; }, SWITCH_MS);
}

// A scenery model (the catalogue's first template) and a sound emitter with the sound
// table's second sound, placed on open ground; then a trigger placed on the spot (view
// shares) of the hill.
void PlaceASceneryModelAnEmitterAndATrigger(PlayThrough& play, float hillX, float hillY)
{
    // The counts before any placement: scenery first, emitters second. Each is expected to be
    // exactly one higher after the two placements.
    GameStateDump before;
    ASSERT_TRUE(play.Dump(&before)) << play.LastFailure();
    const std::vector<float> objects = before.Numbers("LevelObjects:");
    ASSERT_GE(objects.size(), 2u) << "no LevelObjects line in the dump";
    ASSERT_TRUE(PlaceCatalogueRow(play, 6, 0, 0.42f, 0.8f, KIND_SCENERY))
        << "the catalogue's first template placed no scenery: " << play.LastFailure();
    ASSERT_TRUE(DropSelection(play)) << play.LastFailure();
    // The filter's second row brings up the gameplay rows, so from here the armed row is read from
    // field 7 instead of 6. The filter stays that way, and the trigger below is placed without
    // choosing it again.
    ASSERT_TRUE(ChooseEditorComboRow(play, PANEL_CATALOGUE, "COM_OBJECTLIST_FILTER", 1)) << play.LastFailure();
    ASSERT_TRUE(PlaceCatalogueRow(play, 7, 0, 0.58f, 0.8f, KIND_SOUND_EMITTER))
        << "the catalogue's emitter row placed no sound emitter: " << play.LastFailure();
    // Has to happen while the new emitter is still selected, so its selection is dropped only
    // after the counts are read.
    ASSERT_TRUE(ChooseEditorComboRow(play, PANEL_SOUND_EMITTER, "COM_SOUND", 1)) << play.LastFailure();
    GameStateDump sounded;
    ASSERT_TRUE(play.WaitForState(
        [](const GameStateDump& d) {
            // Fields counts the key as index 0, so index 6 is the sixth value. A dash there means
            // that the emitter has no sound yet.
            const std::vector<std::string> f = d.Fields("EditorEmitter:");
            return f.size() >= 7 && f[6] != "-";
        },
        SWITCH_MS, &sounded))
        << "the sound combo gave the emitter no sound: " << play.LastFailure();
    const std::vector<float> after = sounded.Numbers("LevelObjects:");
    ASSERT_GE(after.size(), 2u);
    EXPECT_EQ(objects[0] + 1.0f, after[0]) << "the scenery count";
    EXPECT_EQ(objects[1] + 1.0f, after[1]) << "the emitter count";
    ASSERT_TRUE(DropSelection(play)) << play.LastFailure();

    // Taken from the dump before the trigger is placed, as the count to add one to.
    const std::vector<float> triggers = sounded.Numbers("LevelTrigger:");
    ASSERT_FALSE(triggers.empty()) << "no LevelTrigger line in the dump";
    ASSERT_TRUE(PlaceCatalogueRow(play, 7, ROW_TRIGGER, hillX, hillY, KIND_TRIGGER))
        << "the catalogue's trigger row placed no trigger on the hill: " << play.LastFailure();
    GameStateDump placed;
    ASSERT_TRUE(play.Dump(&placed)) << play.LastFailure();
    // The line describes the level's last trigger, so together with the count going up by one it
    // is taken as the one just placed.
    const std::vector<float> trigger = LastTrigger(placed);
    ASSERT_GE(trigger.size(), 7u);
    EXPECT_EQ(triggers[0] + 1.0f, trigger[0]) << "the trigger count";
    // Compares the ground under the trigger with the trigger's own height, which should be within
    // one unit. It is placed on the hill, so this also ties it to the raised ground.
    EXPECT_NEAR(trigger[6], trigger[2], 1.0f) << "the trigger does not stand on the ground";
    ASSERT_TRUE(DropSelection(play)) << play.LastFailure();
}

} // namespace

// Has to run before the game works on its maps. Removing Data takes away the link and not the tree
// behind it, since rm does not follow a link named without a trailing slash. The maps are copied
// with links followed, so they are real files that the editor can overwrite, while the other
// entries stay links. The steps are chained, so a failed one before the loop stops the rest.
void GiveTheRunAMapFolderOfItsOwn()
{
    // The working folder's Data is a link to the shared tree: it becomes a folder of links
    // with a Maps folder of its own, holding a copy of every map (the sample map).
    const std::string command =
        "t=$(readlink -f ../../Data) && rm -rf Data && mkdir -p Data/Maps && "
        "for e in $t/*; do n=$(basename $e); [ $n = Maps ] || ln -s $e Data/$n; done && "
        "cp -rL $t/Maps/. Data/Maps/";
    std::string output;
    ASSERT_TRUE(PlayThrough::RunUnixCommand(command, Ceiling::CommandMs * 4, &output))
        << "the run's map folder was not made: " << output;
    const DWORD maps = GetFileAttributesW(L"Data\\Maps\\Thornmere\\Map.lev");
    ASSERT_NE(INVALID_FILE_ATTRIBUTES, maps) << "no sample map in the run's own map folder";
    // A new map left from before would let the later file checks pass without the editor having
    // made anything.
    ASSERT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesW(L"Data\\Maps\\Testmap"));
}

// Keeps the maps and the counts together, as each is of use only with the other. The counts file
// has three lines: six numbers, the emitter's sound, and the last trigger's numbers with a blank
// after each. TakeTheEditedMaps reads them in the same order, so a change here needs the same
// change there.
void KeepTheEditedMapsForTheNextSuite(const EditedMapCounts& made)
{
    std::string output;
    // The old copy is removed first, so that no file of an earlier run stays among the maps.
    ASSERT_TRUE(PlayThrough::RunUnixCommand("rm -rf ../TownFixtures/EditedMaps && mkdir -p ../TownFixtures/EditedMaps && "
                                            "cp -r Data/Maps/. ../TownFixtures/EditedMaps/",
                                            Ceiling::CommandMs * 4, &output))
        << "the edited maps were not kept: " << output;
    char line[256];
    std::string text;
    // Nine significant digits bring a float back unchanged, which the exact comparisons of counts
    // in the next suite need. Six such numbers, each about 16 characters at most with its blank,
    // fit the buffer easily.
    snprintf(line, sizeof line, "%.9g %.9g %.9g %.9g %.9g %.9g\n", made.Trees, made.Stones, made.Foliage, made.Scenery,
             made.Emitters, made.FlatGround);
    text += line;
    text += made.Sound + "\n";
    for (const float f : made.Trigger) {
        snprintf(line, sizeof line, "%.9g ", f);
        text += line;
    }
    text += "\n";
    ASSERT_TRUE(WriteFileBytes(EDITED_MAP_COUNTS, text)) << "the edited map's counts were not kept";
}

// The counterpart of KeepTheEditedMapsForTheNextSuite, which has to have run before in the shared
// fixture folder. It replaces the run's Data folder, so it belongs before the start of the game.
void TakeTheEditedMaps(EditedMapCounts* made)
{
    // As GiveTheRunAMapFolderOfItsOwn, the maps copied from those the editor's suite left.
    const std::string command =
        "t=$(readlink -f ../../Data) && rm -rf Data && mkdir -p Data/Maps && "
        "for e in $t/*; do n=$(basename $e); [ $n = Maps ] || ln -s $e Data/$n; done && "
        "cp -r ../TownFixtures/EditedMaps/. Data/Maps/";
    std::string output;
    ASSERT_TRUE(PlayThrough::RunUnixCommand(command, Ceiling::CommandMs * 4, &output))
        << "the edited maps were not taken: " << output;
    ASSERT_NE(INVALID_FILE_ATTRIBUTES, GetFileAttributesW(L"Data\\Maps\\Testmap\\Map.lev"))
        << "no new map left by the editor's suite";
    const std::string text = ReadFileBytes(EDITED_MAP_COUNTS);
    // Both line ends have to be there, or the sound and the trigger line could not be told apart.
    // If the first is missing, the second search is skipped.
    const size_t first = text.find('\n'), second = first == std::string::npos ? first : text.find('\n', first + 1);
    ASSERT_NE(std::string::npos, second) << "no counts of the edited map left by the editor's suite";
    ASSERT_EQ(6, sscanf(text.c_str(), "%f %f %f %f %f %f", &made->Trees, &made->Stones, &made->Foliage, &made->Scenery,
                        &made->Emitters, &made->FlatGround));
    // The whole second line, so a name with blanks in it survives. With a first line of 11
    // characters and then Bell, the line ends stand at 11 and 16, and the name is the 4 characters
    // from 12.
    made->Sound = text.substr(first + 1, second - first - 1);
    made->Trigger.clear();
    const char* at = text.c_str() + second + 1;
    char* end = nullptr;
    // strtof skips blanks and sets end to at when it finds no further number, which ends the loop.
    // An empty third line thus gives an empty list, and the checks that need seven values report
    // it.
    for (float f = strtof(at, &end); end != at; f = strtof(at, &end)) {
        made->Trigger.push_back(f);
        at = end;
    }
}

// Runs in a town newly started on the saved sample map. It compares that town's dump with the
// counts taken at the save, so what it sees has gone through the map's files and not through the
// editor's memory.
void CheckTheSavedMapHoldsTheHillAndTheObjects(PlayThrough& play, const EditedMapCounts& made)
{
    bool onTheSavedMap = false;
    for (const std::string& line : play.Log()) {
        // A match at position 0 means that the line starts with the text. The flag is kept once
        // set, so a single load of the saved map anywhere in the log is enough.
        onTheSavedMap = onTheSavedMap || (line.rfind("LoadGameWorld <", 0) == 0 &&
                                          line.find("> <Data\\Maps\\Thornmere\\Map.lev> level <MAP>") != std::string::npos);
    }
    EXPECT_TRUE(onTheSavedMap) << "the new town was not made on the saved sample map";
    GameStateDump town;
    ASSERT_TRUE(play.Dump(&town)) << play.LastFailure();
    const std::vector<float> trigger = LastTrigger(town);
    ASSERT_GE(trigger.size(), 7u) << "no LevelTrigger line in the saved map's town";
    ASSERT_GE(made.Trigger.size(), 7u);
    // The count has to match exactly. Position, radius and exit radius are allowed a small
    // difference for their way through the file.
    EXPECT_EQ(made.Trigger[0], trigger[0]) << "the saved map's town has another number of triggers";
    for (size_t i = 1; i <= 5; i++) {
        EXPECT_NEAR(made.Trigger[i], trigger[i], 0.002f) << "the saved map's last trigger's field " << i;
    }
    EXPECT_NEAR(made.Trigger[6], trigger[6], 0.01f) << "the ground under the trigger is not the hill's height";
    // Together with the line above this shows that the hill itself came back: the ground equals
    // the one at the save, and it lies more than RISE above the flat ground read before the dabs.
    EXPECT_GT(trigger[6], made.FlatGround + RISE) << "the saved map's town lost the hill";
    const std::vector<std::string> objects = town.Fields("LevelObjects:");
    ASSERT_GE(objects.size(), 4u) << "no LevelObjects line in the saved map's town";
    // Read with Fields, where the key takes index 0, so the counts stand at 1 and 2. When they
    // were recorded with Numbers, the same two stood at 0 and 1.
    EXPECT_EQ(made.Scenery, (float)atof(objects[1].c_str())) << "the saved map's town lacks the scenery the editor placed";
    EXPECT_EQ(made.Emitters, (float)atof(objects[2].c_str())) << "the saved map's town lacks the emitter the editor placed";
}

// The order matters. The hill comes before the trigger that is to stand on it, the counts are read
// after the last edit and the save, and the new map is made after that. The panels are opened and
// closed by the same buttons, so each step relies on the state the one before it left.
void CheckResourceAndFoliageBrushesAndANewMap(PlayThrough& play, EditedMapCounts* made)
{
    const int EVERYWHERE = 3;                  // the foliage brush's sort that takes any ground
    // Stones with the resource brush's first row.
    ASSERT_TRUE(play.ClickControl(PANEL_TOOLBAR, "BTN_RESOURCES")) << play.LastFailure();
    GameStateDump shown;
    ASSERT_TRUE(play.WaitForState(
        [](const GameStateDump& d) { return d.IsPanelVisible(PANEL_RESOURCE_BRUSH) && BrushField(d, 0) == 1.0f; },
        SWITCH_MS, &shown))
        << "the resources button did not open the resource brush on its stone row: " << play.LastFailure();
    ASSERT_TRUE(PointAtGround(play, 0.3f, 0.75f)) << "no ground under the pointer: " << play.LastFailure();
    GameStateDump before;
    ASSERT_TRUE(play.Dump(&before)) << play.LastFailure();
    // Both baselines are taken before the first stroke. The tree count is compared only later,
    // after the stone stroke.
    const float stones = NatureField(before, 2), trees = NatureField(before, 0);
    ASSERT_TRUE(StrokeWithControl(play)) << play.LastFailure();
    EXPECT_TRUE(play.WaitForState([&](const GameStateDump& d) { return NatureField(d, 2) > stones; }, SWITCH_MS))
        << "a Ctrl-click of the stone brush placed no deposit (" << stones << ")";

    // Trees with its "Tree" row.
    ASSERT_TRUE(ChooseEditorComboRow(play, PANEL_RESOURCE_BRUSH, "COM_RESOURCE_SORT", 2, COMBO_WIDTH)) << play.LastFailure();
    // Waits for the stone mode to be off as well, so that the next stroke cannot add a deposit
    // instead of trees.
    ASSERT_TRUE(play.WaitForState([](const GameStateDump& d) { return BrushField(d, 2) == 1.0f && BrushField(d, 0) == 0.0f; },
                                  SWITCH_MS))
        << "the Tree row did not arm the tree scatter: " << play.LastFailure();
    // The scatter keeps the trees' spacing: a spot the forest crowds takes none of the
    // brush's trees (its log line says "0 of n made"), so a stroke that made none is tried
    // again at the next spot of open ground.
    bool planted = false;
    std::string scattered;
    for (const float sx : { 0.7f, 0.55f, 0.85f }) {
        ASSERT_TRUE(PointAtGround(play, sx, 0.75f)) << "no ground under the pointer: " << play.LastFailure();
        // Marks the log before each stroke, so that the line found belongs to this spot and not to
        // the one tried before.
        const int from = (int)play.Log().size();
        ASSERT_TRUE(StrokeWithControl(play)) << play.LastFailure();
        const int line = play.WaitForLogLine("Editor scatter: ", SWITCH_MS, from, true);
        const std::vector<std::string> log = play.Log();
        // Collects what each spot reported, for the failure text alone.
        scattered += line >= 0 && line < (int)log.size() ? " <" + log[line] + ">" : " <no scatter line>";
        // Compared from the line's start, so a line that says 10 of n does not count as zero. When
        // no scatter line came at all, the loop does not try another spot but lets the tree count
        // decide.
        if (line >= 0 && log[line].rfind("Editor scatter: 0 of", 0) == 0) {
            continue;
        }
        // A spot that reported trees ends the search, even if the count then fails to grow. If
        // every spot made none, planted stays false and the expectation below fails with the
        // collected lines.
        planted = play.WaitForState([&](const GameStateDump& d) { return NatureField(d, 0) > trees; }, SWITCH_MS);
        break;
    }
    EXPECT_TRUE(planted) << "a Ctrl-click of the tree brush planted no tree (" << trees << "):" << scattered << " "
                         << play.LastFailure();

    // Foliage with the foliage brush and the level's first model.
    ASSERT_TRUE(play.ClickControl(PANEL_TOOLBAR, "BTN_FOLIAGE")) << play.LastFailure();
    // The stone and tree modes have to be off in the same dump that shows the foliage brush on, so
    // that a stroke now paints foliage alone.
    ASSERT_TRUE(play.WaitForState(
        [](const GameStateDump& d) {
            return d.IsPanelVisible(PANEL_FOLIAGE_BRUSH) && !d.IsPanelVisible(PANEL_RESOURCE_BRUSH) && BrushField(d, 6) == 1.0f &&
                   BrushField(d, 0) == 0.0f && BrushField(d, 2) == 0.0f;
        },
        SWITCH_MS))
        << "the foliage button did not open the foliage brush in the resource brush's place: " << play.LastFailure();
    // The default sort paints only ground at the base level; the town's ground lies above it.
    ASSERT_TRUE(ChooseEditorComboRow(play, PANEL_FOLIAGE_BRUSH, "COM_BRUSH_SORT", EVERYWHERE, COMBO_WIDTH)) << play.LastFailure();
    ASSERT_TRUE(play.WaitForState([&](const GameStateDump& d) { return BrushField(d, 10) == (float)EVERYWHERE; }, SWITCH_MS))
        << "the foliage brush's sort combo did not take its EveryWere row: " << play.LastFailure();
    ASSERT_TRUE(ChooseEditorComboRow(play, PANEL_FOLIAGE_BRUSH, "COM_ADD_MODEL_TO_LIST", 0, COMBO_WIDTH)) << play.LastFailure();
    ASSERT_TRUE(play.ClickControl(PANEL_FOLIAGE_BRUSH, "BTN_ADD_MODEL_TO_LIST")) << play.LastFailure();
    // The number of models has to be exactly 1, so the brush's list is expected to be empty before
    // the button is clicked.
    ASSERT_TRUE(play.WaitForState([](const GameStateDump& d) { return BrushField(d, 7) == 1.0f; }, SWITCH_MS))
        << "no model came into the foliage brush's list: " << play.LastFailure();
    ASSERT_TRUE(PointAtGround(play, 0.5f, 0.7f)) << "no ground under the pointer: " << play.LastFailure();
    GameStateDump unpainted;
    ASSERT_TRUE(play.Dump(&unpainted)) << play.LastFailure();
    // Read after the pointer has settled and right before the stroke, so the growth that follows
    // is put down to the stroke.
    const float foliage = FoliageTotal(unpainted);
    ASSERT_TRUE(StrokeWithControl(play)) << play.LastFailure();
    GameStateDump painted;
    EXPECT_TRUE(play.WaitForState([&](const GameStateDump& d) { return FoliageTotal(d) > foliage; }, SWITCH_MS, &painted))
        << "a Ctrl-click of the foliage brush painted nothing (" << foliage << ")";
    // A second click on the button closes the foliage brush before the terrain brush takes over
    // for the hill.
    ASSERT_TRUE(play.ClickControl(PANEL_TOOLBAR, "BTN_FOLIAGE")) << play.LastFailure();
    float hillX = 0.0f, hillY = 0.0f;
    // The hill's spot is handed on to the placing of the trigger, and the flat height goes into
    // the counts, so that the later towns can be asked for the hill too.
    RaiseAHill(play, &hillX, &hillY, &made->FlatGround);
    // The helper's fatal assertions end only the helper. Without this question the trigger would
    // be placed on a hill that may not exist.
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    PlaceASceneryModelAnEmitterAndATrigger(play, hillX, hillY);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());

    // Save all, then the new map.
    int logFrom = (int)play.Log().size();
    ASSERT_TRUE(play.ClickControl(PANEL_TOOLBAR, "BTN_SAVE_ALL")) << play.LastFailure();
    EXPECT_GE(play.WaitForLogLine("SaveInGameEditorMap <", SWITCH_MS, logFrom, true), 0)
        << play.LastFailure();
    GameStateDump saved;
    // One dump after the last edit gives the whole set, so the numbers fit each other. They are
    // what the saved map and the new map are both measured against.
    ASSERT_TRUE(play.Dump(&saved)) << play.LastFailure();
    made->Trees = NatureField(saved, 0);
    made->Stones = NatureField(saved, 2);
    made->Foliage = FoliageTotal(saved);
    made->Trigger = LastTrigger(saved);
    ASSERT_GE(made->Trigger.size(), 7u) << "no LevelTrigger line in the dump at the save";
    EXPECT_GT(made->Trigger[6], made->FlatGround + RISE) << "the trigger does not stand on the hill";
    // The same line is read twice: as numbers for the two counts at 0 and 1, and as text for the
    // last emitter's sound, which stands at index 3 because the key takes index 0.
    const std::vector<float> objects = saved.Numbers("LevelObjects:");
    const std::vector<std::string> fields = saved.Fields("LevelObjects:");
    ASSERT_GE(fields.size(), 4u);
    made->Scenery = objects[0];
    made->Emitters = objects[1];
    made->Sound = fields[3];
    ASSERT_TRUE(play.ClickControl(PANEL_TOOLBAR, "BTN_NEW_MAP")) << play.LastFailure();
    ASSERT_TRUE(play.WaitForState([](const GameStateDump& d) { return d.IsPanelVisible(PANEL_NEW_MAP); }, SWITCH_MS))
        << "the new map button did not open its panel: " << play.LastFailure();
    // The click gives the name box the keyboard before the name is typed.
    ASSERT_TRUE(play.ClickControl(PANEL_NEW_MAP, "EDB_MAP_NAME")) << play.LastFailure();
    ASSERT_TRUE(play.TypeText("Testmap")) << play.LastFailure();
    logFrom = (int)play.Log().size();
    ASSERT_TRUE(play.ClickControl(PANEL_NEW_MAP, "BTN_OK")) << play.LastFailure();
    // This wait takes any line about the new folder and has the longer time, as a whole map has to
    // be written. The next one wants the same text followed by made. So a map finished with a file
    // missing is told apart from one that never came.
    ASSERT_GE(play.WaitForLogLine("New map <Data\\Maps\\Testmap\\>", Ceiling::CommandMs * 4, logFrom, true), 0)
        << play.LastFailure();
    EXPECT_GE(play.WaitForLogLine("New map <Data\\Maps\\Testmap\\> made", Ceiling::StepMs, logFrom), 0)
        << "the new map was made with a file missing (see the log's Error! lines)";
    ASSERT_TRUE(play.WaitForState([](const GameStateDump& d) { return !d.IsPanelVisible(PANEL_NEW_MAP); }, SWITCH_MS))
        << "the new map panel stayed open: " << play.LastFailure();

    // The folder holds the map's files; its level and models name only files inside it.
    for (const wchar_t* file : { L"Map.lev", L"MapData.mpd", L"FoliageData.fol", L"TreesData.trd", L"Terrain128x128.asb",
                                 L"Water2048x2048.asb", L"Plane128x128.mtr", L"MaterialBlend_0.dds", L"MaterialBlend_1.dds",
                                 L"Minimap.dds", L"TerrainChunk.mdl", L"Water.mdl", L"RockField.ufd" }) {
        EXPECT_NE(INVALID_FILE_ATTRIBUTES, GetFileAttributesW((std::wstring(L"Data\\Maps\\Testmap\\") + file).c_str()))
            << "Data\\Maps\\Testmap lacks a file";
    }
    // The size is compared exactly, so a file cut short fails as well as one that is missing from
    // its place.
    EXPECT_EQ(4194308u, ReadFileBytes(L"Data\\Maps\\Testmap\\MapData.mpd").size());
    for (const wchar_t* file : { L"Map.lev", L"Terrain128x128.asb", L"Water2048x2048.asb" }) {
        const std::string text = ReadGameText(std::wstring(L"Data\\Maps\\Testmap\\") + file);
        // Needed beside the next check, which would also be satisfied by a file that names no map
        // path at all.
        EXPECT_NE(std::string::npos, text.find("Data\\Maps\\Testmap\\")) << "no path into the new map in a file";
        EXPECT_EQ("", MapPathOutside(text, "Testmap")) << "a file of the new map names a file outside it";
    }
}

// Runs in a town newly started on the new map, with the counts of the editing run. On top of what
// the saved map is checked for, it compares foliage, trees, stones and the emitter's sound.
void CheckTheNewMapHoldsTheEdits(PlayThrough& play, const EditedMapCounts& made)
{
    bool onTheNewMap = false;
    for (const std::string& line : play.Log()) {
        onTheNewMap = onTheNewMap || (line.rfind("LoadGameWorld <", 0) == 0 &&
                                      line.find("> <Data\\Maps\\Testmap\\Map.lev> level <MAP>") != std::string::npos);
    }
    EXPECT_TRUE(onTheNewMap) << "the new town was not made on the new map";
    GameStateDump town;
    ASSERT_TRUE(play.Dump(&town)) << play.LastFailure();
    // Exact comparison of whole counts held as floats. It works across the suites because the
    // counts file keeps enough digits.
    EXPECT_EQ(made.Foliage, FoliageTotal(town)) << "the new map's town lacks the foliage the editor left";
    EXPECT_EQ(made.Trees, NatureField(town, 0)) << "the new map's town lacks the trees the editor left";
    EXPECT_EQ(made.Stones, NatureField(town, 2)) << "the new map's town lacks the deposit the editor placed";
    // The trigger placed on the hill: the same trigger at the same place, and under it the
    // hill's height.
    const std::vector<float> trigger = LastTrigger(town);
    ASSERT_GE(trigger.size(), 7u) << "no LevelTrigger line in the new town's dump";
    ASSERT_GE(made.Trigger.size(), 7u);
    EXPECT_EQ(made.Trigger[0], trigger[0]) << "the new map's town has another number of triggers";
    // Fields 1 to 5 are the position, the radius and the exit radius. The count before them and
    // the ground after them have checks of their own.
    for (size_t i = 1; i <= 5; i++) {
        EXPECT_NEAR(made.Trigger[i], trigger[i], 0.002f) << "the last trigger's field " << i;
    }
    EXPECT_NEAR(made.Trigger[6], trigger[6], 0.01f) << "the ground under the trigger is not the hill's height";
    EXPECT_GT(trigger[6], made.FlatGround + RISE) << "the new map's town lost the hill";
    const std::vector<std::string> objects = town.Fields("LevelObjects:");
    ASSERT_GE(objects.size(), 4u) << "no LevelObjects line in the new town's dump";
    EXPECT_EQ(made.Scenery, (float)atof(objects[1].c_str())) << "the new map's town lacks the scenery the editor placed";
    EXPECT_EQ(made.Emitters, (float)atof(objects[2].c_str())) << "the new map's town lacks the emitter the editor placed";
    // A dash means no sound. Ruling it out first keeps the next line from passing because both
    // sides have none.
    EXPECT_NE("-", made.Sound);
    EXPECT_EQ(made.Sound, objects[3]) << "the new map's last emitter has another sound than the editor gave it";
}
