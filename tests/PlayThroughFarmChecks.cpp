#include "PlayThroughFarmChecks.h"
#include "PlayThrough.h"
#include "PlayThroughBuildMenuChecks.h"
#include "PlayThroughConsoleChecks.h"
#include "PlayThroughStockBook.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

namespace {

const int PANEL_BUILD_SUBMENU = 10;
const int PANEL_CROP_FIELD    = 19;
const DWORD YearMs = Ceiling::YearMs;                  // the field's year at the fourth speed, on slow frames (a busy machine halves them)

// The field's stages ("Farm:" line) as far as the year's order needs them.
const int STAGE_WAITING_FOR_SEEDTIME = 7;
const int STAGE_WAITING_WORKERS      = 8;
const int STAGE_PLANTING             = 10;
const int STAGE_GROWING              = 11;
const int STAGE_WAITING_HARVESTERS   = 12;
const int STAGE_HARVESTING           = 13;
const int STAGE_FALLOW               = 14;

// The parts of the year, in their order.
enum Phase { SETTING_UP, SOWING, GROWING, HARVEST, FALLOW, NEXT_SEEDTIME, NEXT_SOWING, BACKWARDS };
const char* const PhaseNames[] = { "setting up", "sowing",        "growing",     "harvest",
                                   "fallow",     "next seedtime", "next sowing", "backwards" };

// The part of the year a stage belongs to; the waiting for the seedtime is the set-up's
// before the first season and the year's end after the fallow, whose sowing is the next
// year's.
Phase PhaseOf(int stage, Phase before)
{
    if (stage >= STAGE_WAITING_WORKERS && stage <= STAGE_PLANTING) {
        return before >= NEXT_SEEDTIME ? NEXT_SOWING : before > SOWING ? BACKWARDS : SOWING;
    }
    if (stage == STAGE_GROWING) {
        return before > GROWING ? BACKWARDS : GROWING;
    }
    if (stage == STAGE_WAITING_HARVESTERS || stage == STAGE_HARVESTING) {
        return before > HARVEST ? BACKWARDS : HARVEST;   // the two take turns, crop by crop
    }
    if (stage == STAGE_FALLOW) {
        return before > FALLOW ? BACKWARDS : FALLOW;
    }
    if (before == SETTING_UP) {
        return SETTING_UP;
    }
    return stage == STAGE_WAITING_FOR_SEEDTIME && (before == FALLOW || before == NEXT_SEEDTIME) ? NEXT_SEEDTIME
                                                                                                : BACKWARDS;
}

// The first "Farm:" line: stage, crop grown and wanted, workers, crops standing, the first
// crop's look, harvest piles, centre and size in tiles.
struct FieldLine {
    int   Stage = -1, Crop = -1, Wanted = -1, Workers = 0, Crops = 0, Look = -1, Piles = 0;
    float X = 0.0f, Z = 0.0f;
    int   SizeX = 0, SizeZ = 0;
};

bool ReadField(const GameStateDump& dump, FieldLine* f)
{
    const std::vector<std::string> v = dump.Fields("Farm:");
    if (v.size() < 12) {
        return false;
    }
    f->Stage = atoi(v[1].c_str());
    f->Crop = atoi(v[2].c_str());
    f->Wanted = atoi(v[3].c_str());
    f->Workers = atoi(v[4].c_str());
    f->Crops = atoi(v[5].c_str());
    f->Look = atoi(v[6].c_str());
    f->Piles = atoi(v[7].c_str());
    f->X = (float)atof(v[8].c_str());
    f->Z = (float)atof(v[9].c_str());
    f->SizeX = atoi(v[10].c_str());
    f->SizeZ = atoi(v[11].c_str());
    return true;
}

std::string Describe(const FieldLine& f)
{
    char text[200];
    snprintf(text, sizeof(text), "stage %d, crop %d (wanted %d), %d workers, %d crops of look %d, %d piles, %dx%d at %.1f %.1f",
             f.Stage, f.Crop, f.Wanted, f.Workers, f.Crops, f.Look, f.Piles, f.SizeX, f.SizeZ, f.X, f.Z);
    return text;
}

// "Farms:" count, selected field, field tool on, its drag state.
std::vector<int> FarmsLine(const GameStateDump& dump)
{
    std::vector<int> values;
    const std::vector<std::string> f = dump.Fields("Farms:");
    for (size_t i = 1; i < f.size(); i++) {
        values.push_back(atoi(f[i].c_str()));
    }
    return values;
}

int MonthOf(const GameStateDump& dump)
{
    const std::vector<std::string> c = dump.Fields("Calendar:");
    return c.size() >= 4 ? atoi(c[3].c_str()) : -1;
}

// A crop's template in the data tree as 8-bit text (a UTF-16 text with its byte-order mark,
// as the build lays it out, or a plain one).
std::string CropTemplateText(const std::wstring& file)
{
    std::string bytes = ReadFileBytes(file);
    if (bytes.size() >= 2 && (unsigned char)bytes[0] == 0xFF && (unsigned char)bytes[1] == 0xFE) {
        std::string narrow;
        for (size_t i = 2; i + 1 < bytes.size(); i += 2) {
            narrow += bytes[i + 1] == 0 ? bytes[i] : '?';
        }
        bytes = narrow;
    }
    return bytes;
}

// The months (0 to 11) of a crop's "Seedtime:" block in its template.
std::vector<int> SeedtimeMonths(const std::wstring& file)
{
    std::vector<int> months;
    std::istringstream text(CropTemplateText(file));
    std::string line;
    bool inBlock = false, seen = false;
    while (std::getline(text, line)) {
        const size_t first = line.find_first_not_of(" \t\r");
        const std::string word = first == std::string::npos ? "" : line.substr(first);
        if (!seen) {
            seen = word.rfind("Seedtime:", 0) == 0;
            continue;
        }
        if (word.rfind("{", 0) == 0) {
            inBlock = true;
            continue;
        }
        if (!inBlock || word.rfind("}", 0) == 0) {
            break;
        }
        std::istringstream numbers(word);
        for (int month; numbers >> month;) {
            months.push_back(month);
        }
    }
    return months;
}

// The look of a crop's last visual stage in its template (its "VisualStage:" blocks counted
// from 0); -1 without one.
int LastLookOf(const std::wstring& file)
{
    std::istringstream text(CropTemplateText(file));
    int stages = 0;
    for (std::string line; std::getline(text, line);) {
        const size_t first = line.find_first_not_of(" \t\r");
        stages += first != std::string::npos && line.compare(first, 12, "VisualStage:") == 0;
    }
    return stages - 1;
}

// The game's speed level ("Speed:" line: level, time scale); -1 without the line.
int SpeedLevelOf(const GameStateDump& dump)
{
    const std::vector<std::string> speed = dump.Fields("Speed:");
    return speed.size() >= 2 ? atoi(speed[1].c_str()) : -1;
}

int YearOf(const GameStateDump& dump)
{
    const std::vector<std::string> c = dump.Fields("Calendar:");
    return c.size() >= 4 ? atoi(c[2].c_str()) : -1;
}

// The row of a key in one of the data tree's tables (a text table: a name line, a header,
// then rows of the row number and the key first); -1 when none.
int TableRow(const std::wstring& path, const std::string& key)
{
    std::istringstream lines(ReadFileBytes(path));
    std::string line;
    for (int n = 0; std::getline(lines, line); n++) {
        if (n < 2) {
            continue;
        }
        const size_t tab = line.find('\t');
        if (tab == std::string::npos) {
            continue;
        }
        const size_t end = line.find_first_of("\t\r", tab + 1);
        if (line.substr(tab + 1, end == std::string::npos ? std::string::npos : end - tab - 1) == key) {
            return atoi(line.c_str());
        }
    }
    return -1;
}

struct Box {
    int X = 0, Y = 0, W = 0, H = 0;
};

// A field laid along a drag from one screen spot to the other: the press starts the
// rectangle (the dump's drag state), the release lays it. True when a field was added.
bool DragField(PlayThrough& play, float x0, float y0, float x1, float y1, int fieldsBefore, std::string* why)
{
    GameStateDump dump;
    if (!play.MovePointerTo(x0, y0) || !play.WaitFrames(3)) {
        *why = play.LastFailure();
        return false;
    }
    if (!PlayThrough::RunUnixCommand("xdotool mousedown 1", Ceiling::PressMs)) {
        *why = "xdotool mousedown 1";
        return false;
    }
    const bool dragging = play.WaitForState(
        [](const GameStateDump& d) {
            const std::vector<int> f = FarmsLine(d);
            return f.size() >= 4 && f[3] == 1;
        },
        Ceiling::ReactMs, &dump);
    const bool moved = play.MovePointerTo(x1, y1) && play.WaitFrames(3);
    const bool released = PlayThrough::RunUnixCommand("xdotool mouseup 1", Ceiling::PressMs);
    if (!dragging || !moved || !released) {
        *why = !dragging ? "the press did not start a field: " + play.LastFailure()
                         : !moved ? play.LastFailure() : std::string("xdotool mouseup 1");
        return false;
    }
    const bool laid = play.WaitForState(
        [&](const GameStateDump& d) {
            const std::vector<int> f = FarmsLine(d);
            return !f.empty() && f[0] == fieldsBefore + 1;
        },
        Ceiling::ReactMs, &dump);
    if (!laid) {
        *why = "the drag laid no field (blocked ground?)";
    }
    return laid;
}

// What the watch of a field's months saw: the parts of the year in their order, the field
// at the parts' starts, the pictures of the sown and the ripe field, the harvest's piles
// and the wheat that came into the stock's book from the harvest on.
struct FieldWatch {
    FieldWatch(int wheatKind, const GameStateDump& first) : WheatBook(wheatKind, first) {}
    std::string Seen() const
    {
        std::string seen;
        for (const std::string& p : Order) {
            seen += p + " > ";
        }
        return seen;
    }

    std::vector<std::string> Order;
    FieldLine                Field, AtSowing, AtHarvest, AtFallow;
    ScreenImage              Sown, Ripe;
    int                      SowingYear = -1, NextSowingYear = -1;
    int                      Skips = 0, MostPiles = 0;
    StockBookTally           WheatBook;
    float                    WheatIn = 0.0f;
};

// The field read at every few frames from the part of the year it is in (the set-up before
// its first season, or the part a loaded field stands in) until it comes to the given part:
// never backwards. While it waits for wheat's seedtime in a month that is none of wheat's
// seedtime months (its template in the data tree), the month-skip key runs the month out;
// "FarmSown.png" is taken when the crops stand sown, "FarmRipe.png" when the harvest
// begins. Grown on, the watch of the growing ends when the first crop has left its sown
// look. With the fifth speed (its console box on) the watch sets the speed itself: the
// fifth, but the fourth while the crops ripen (their last look), are harvested and their
// piles carried into the stock.
void WatchTheField(PlayThrough& play, Phase until, FieldWatch* watch, Phase from = SETTING_UP, bool grownOn = false,
                   bool fifthSpeed = false)
{
    GameStateDump dump;
    Phase phase = from;
    const std::vector<int> seedtime = SeedtimeMonths(L"Data\\Farms\\Crops\\Wheat.crp");
    ASSERT_FALSE(seedtime.empty()) << "wheat's template in the data tree names no seedtime month";
    const int ripeLook = LastLookOf(L"Data\\Farms\\Crops\\Wheat.crp");
    ASSERT_GE(ripeLook, 0) << "wheat's template in the data tree has no visual stage";
    int level = -1;                            // the speed level last asked for
    const DWORD startedAt = GetTickCount();    // for the lines' times
    const PlayDeadline deadline(YearMs);
    bool ended = false;
    while (!ended && !deadline.Passed()) {
        ASSERT_TRUE(play.WaitFrames(5, Ceiling::StepMs, &dump)) << play.LastFailure();
        FieldLine& field = watch->Field;
        ASSERT_TRUE(ReadField(dump, &field)) << "the field went away";
        const Phase now = PhaseOf(field.Stage, phase);
        if (watch->Order.empty() || now != phase) {
            watch->Order.push_back(PhaseNames[now]);
            printf("[ farm ] %6.1f s  month %d  %s: %s\n", (double)(GetTickCount() - startedAt) / 1000.0, MonthOf(dump),
                   PhaseNames[now], Describe(field).c_str());
            fflush(stdout);
        }
        ASSERT_NE(now, BACKWARDS) << "the field went back from " << PhaseNames[phase] << ": " << Describe(field);
        // The wheat coming into the book from the harvest on, across a month's end.
        const BookStep step = watch->WheatBook.Note(dump);
        if (phase >= HARVEST || now >= HARVEST) {
            watch->WheatIn += step.In;
        }

        if (now == SOWING && phase != SOWING) {
            watch->SowingYear = YearOf(dump);
        }
        if (now == NEXT_SOWING) {
            watch->NextSowingYear = YearOf(dump);
        }
        if (now == FALLOW && phase != FALLOW) {
            watch->AtFallow = field;
        }
        if (now == GROWING && phase != GROWING) {
            watch->AtSowing = field;
            ASSERT_TRUE(play.ScreenshotImage(L"FarmSown.png", &watch->Sown)) << play.LastFailure();
        }
        if (now == HARVEST && phase != HARVEST) {
            watch->AtHarvest = field;
            ASSERT_TRUE(play.ScreenshotImage(L"FarmRipe.png", &watch->Ripe)) << play.LastFailure();
        }
        if (now >= HARVEST) {
            watch->MostPiles = std::max(watch->MostPiles, field.Piles);
        }
        // With the fifth speed, the speed for the next samples, once this one's pictures are
        // taken: the fifth where nothing of the field is pictured, counted or carried (the
        // growing until the crops wear their last look, and the months after the harvest's
        // piles have gone and wheat has come into the stock's book), the fourth from the last
        // look through the harvest and the carrying (the ripe picture, the cut crops, the
        // piles taken to the stock, which the fifth speed's long steps lost in a run under
        // load). Without it the watch keeps the fourth speed its caller set.
        const bool carrying = now >= FALLOW && (field.Piles > 0 || watch->WheatIn <= 0.0f);
        const int wanted = (now == GROWING && field.Look >= ripeLook) || now == HARVEST || carrying ? 3 : 4;
        if (fifthSpeed && wanted != level) {
            ASSERT_TRUE(play.PressKey(wanted == 4 ? "5" : "4")) << play.LastFailure();
            GameStateDump sped;
            ASSERT_TRUE(play.WaitForState([wanted](const GameStateDump& d) { return SpeedLevelOf(d) == wanted; },
                                          Ceiling::StepMs, &sped))
                << "the speed key did not give speed level " << wanted << ": " << play.LastFailure();
            printf("[ farm ] %6.1f s  speed level %d (%s, look %d)\n", (double)(GetTickCount() - startedAt) / 1000.0, wanted,
                   PhaseNames[now], field.Look);
            level = wanted;
        }
        ended = now == until && (!grownOn || field.Look > watch->AtSowing.Look);
        const int month = MonthOf(dump);
        if ((now == SETTING_UP || now == NEXT_SEEDTIME) && field.Stage == STAGE_WAITING_FOR_SEEDTIME &&
            std::find(seedtime.begin(), seedtime.end(), month) == seedtime.end()) {
            ASSERT_LT(watch->Skips, 24) << "two years of month skips brought no seedtime for wheat";
            ASSERT_TRUE(play.PressKey("F8")) << play.LastFailure();
            ASSERT_TRUE(play.WaitForState([month](const GameStateDump& d) { return MonthOf(d) != month; }, Ceiling::PlayMs, &dump))
                << "the month-skip key did not end month " << month << ": " << play.LastFailure();
            watch->Skips++;
            const BookStep skipped = watch->WheatBook.Note(dump);   // the skip ran one month out
            if (phase >= HARVEST) {
                watch->WheatIn += skipped.In;
            }
        }
        phase = now;
    }
    printf("[ farm ] %s in %.1f s with %d month skips: %s\n", PhaseNames[until], (double)(GetTickCount() - startedAt) / 1000.0,
           watch->Skips, watch->Seen().c_str());
    ASSERT_TRUE(ended) << "the field did not come to its " << PhaseNames[until] << "; it stopped at " << Describe(watch->Field)
                       << "; seen: " << watch->Seen();
}

}   // namespace

void CheckWheatFieldLaidAndSown(PlayThrough& play, SownField* sown)
{
    GameStateDump dump;
    ASSERT_TRUE(play.Dump(&dump)) << play.LastFailure();
    const std::vector<std::string> gui = dump.Fields("GuiSize:");
    ASSERT_GE(gui.size(), 3u);
    const float w = (float)atof(gui[1].c_str()), h = (float)atof(gui[2].c_str());
    const std::vector<int> farmsBefore = FarmsLine(dump);
    ASSERT_GE(farmsBefore.size(), 4u) << "the state dump has no Farms line";
    ASSERT_EQ(0, farmsBefore[0]) << "a field was there before one was laid";
    const int wheat = TableRow(L"Data\\Base\\Crops.mvds", "Wheat");
    const int wheatKind = TableRow(L"Data\\Base\\Resources.mvds", "Wheat");
    ASSERT_GE(wheat, 0) << "the crops table has no wheat";
    ASSERT_GE(wheatKind, 0) << "the resources table has no wheat";

    // The farming category's first entry, the crop field: its requirement (the gathering
    // hall's research) is met in a creative town, so it is enabled and starts the field tool.
    ASSERT_TRUE(ClickBuildMenuBar(play, "BTN_BUILD_FARM")) << play.LastFailure();
    ASSERT_TRUE(play.WaitForState(
        [](const GameStateDump& d) {
            return d.IsPanelVisible(PANEL_BUILD_SUBMENU) && d.FindControl(PANEL_BUILD_SUBMENU, "BTN_BUILDING_0");
        },
        Ceiling::PanelMs, &dump))
        << "the farming sub-menu did not open: " << play.LastFailure();
    EXPECT_EQ("enabled", dump.FindControl(PANEL_BUILD_SUBMENU, "BTN_BUILDING_0")->State)
        << "the crop field is not buildable in a creative town";
    ASSERT_TRUE(play.ClickControl(PANEL_BUILD_SUBMENU, "BTN_BUILDING_0")) << play.LastFailure();
    ASSERT_TRUE(play.WaitForState(
        [](const GameStateDump& d) {
            const std::vector<int> f = FarmsLine(d);
            return f.size() >= 4 && f[2] == 1;
        },
        Ceiling::PanelMs, &dump))
        << "the crop field entry did not start the field tool: " << play.LastFailure();

    // A drag over open ground beside the hall, which the camera looks at: left of the town's
    // square, right of the hall, above it, until the ground takes a field. A small field
    // (some seven by six tiles): its farmer carries each harvest pile to the carriage on
    // foot, so that a large one would take the carrying past the test's time.
    const float drags[][4] = { { 0.12f, 0.63f, 0.20f, 0.73f }, { 0.64f, 0.62f, 0.72f, 0.72f },
                               { 0.44f, 0.27f, 0.52f, 0.37f }, { 0.64f, 0.30f, 0.72f, 0.40f } };
    const float* laidBy = nullptr;
    std::string why;
    for (const auto& drag : drags) {
        if (DragField(play, w * drag[0], h * drag[1], w * drag[2], h * drag[3], 0, &why)) {
            laidBy = drag;
            break;
        }
        printf("[ farm ] no field along %.2f %.2f - %.2f %.2f: %s\n", drag[0], drag[1], drag[2], drag[3], why.c_str());
    }
    ASSERT_NE(laidBy, nullptr) << "no drag laid a field: " << why;
    ASSERT_TRUE(play.Dump(&dump)) << play.LastFailure();
    FieldLine field;
    ASSERT_TRUE(ReadField(dump, &field)) << "the state dump has no Farm line";
    EXPECT_GT(field.SizeX * field.SizeZ, 1) << "the drag laid a field of one tile";
    printf("[ farm ] laid: %s\n", Describe(field).c_str());

    // The tool put away with a right click, the sub-menu with the back key.
    ASSERT_TRUE(play.HoldDown("mousedown 3", "mouseup 3")) << play.LastFailure();
    ASSERT_TRUE(play.WaitForState(
        [](const GameStateDump& d) {
            const std::vector<int> f = FarmsLine(d);
            return f.size() >= 4 && f[2] == 0;
        },
        Ceiling::ReactMs, &dump))
        << "a right click did not put the field tool away: " << play.LastFailure();
    for (int press = 0; press < 3 && dump.IsPanelVisible(PANEL_BUILD_SUBMENU); press++) {
        ASSERT_TRUE(play.PressKey("Escape")) << play.LastFailure();
        ASSERT_TRUE(play.WaitFrames(5, Ceiling::StepMs, &dump)) << play.LastFailure();
    }

    // A click on the field selects it and opens its window; its drop-down lists the town's
    // seeds, wheat first (the only seed the research gives), in slots of a quarter of the
    // list's height.
    const float midX = w * (laidBy[0] + laidBy[2]) * 0.5f, midY = h * (laidBy[1] + laidBy[3]) * 0.5f;
    const float spots[][2] = { { 0.0f, 0.0f }, { 0.03f, 0.02f }, { -0.03f, -0.02f }, { 0.03f, -0.02f } };
    bool selected = false;
    for (const auto& spot : spots) {
        const float x = midX + w * spot[0], y = midY + h * spot[1];
        ASSERT_TRUE(play.MovePointerTo(x, y)) << play.LastFailure();
        ASSERT_TRUE(play.WaitFrames(3)) << play.LastFailure();
        ASSERT_TRUE(play.Click(x, y)) << play.LastFailure();
        selected = play.WaitForState(
            [](const GameStateDump& d) {
                const std::vector<int> f = FarmsLine(d);
                return f.size() >= 2 && f[1] == 0 && d.IsPanelVisible(PANEL_CROP_FIELD);
            },
            Ceiling::ReactMs, &dump);
        if (selected) {
            break;
        }
    }
    ASSERT_TRUE(selected) << "no click on the field selected it and opened its window: " << play.LastFailure();
    ASSERT_TRUE(play.ClickControl(PANEL_CROP_FIELD, "BTN_DROPDOWN")) << play.LastFailure();
    ASSERT_TRUE(play.WaitForState([](const GameStateDump& d) { return d.FindControl(PANEL_CROP_FIELD, "LSB_DROPDOWN_LIST"); },
                                  Ceiling::PanelMs, &dump))
        << "the field's drop-down list did not open: " << play.LastFailure();
    const DumpedControl list = *dump.FindControl(PANEL_CROP_FIELD, "LSB_DROPDOWN_LIST");
    ASSERT_TRUE(play.Click(list.CentreX(), list.Y + list.Height / 8.0f)) << play.LastFailure();
    ASSERT_TRUE(play.WaitForState(
        [&](const GameStateDump& d) {
            FieldLine f;
            return ReadField(d, &f) && f.Wanted == wheat;
        },
        Ceiling::PanelMs, &dump))
        << "the drop-down's first row did not choose wheat: " << play.LastFailure();
    EXPECT_FALSE(dump.FindControl(PANEL_CROP_FIELD, "LSB_DROPDOWN_LIST")) << "the list stayed open after the choice";
    ASSERT_TRUE(play.CloseWithBackKey(PANEL_CROP_FIELD, &dump)) << "the field's window did not close: " << play.LastFailure();

    // The months at the fourth speed, to the field's growing and on until its crops have
    // grown some. While the field waits for wheat's seedtime, the month-skip key runs the
    // month out; from the sowing on the field's own time runs.
    ASSERT_TRUE(play.PressKey("4")) << play.LastFailure();
    FieldWatch watch(wheatKind, dump);
    WatchTheField(play, GROWING, &watch, SETTING_UP, true);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    for (const char* part : { "sowing", "growing" }) {
        EXPECT_NE(std::find(watch.Order.begin(), watch.Order.end(), part), watch.Order.end())
            << "the field's months had no " << part << ": " << watch.Seen();
    }
    EXPECT_GT(watch.AtSowing.Crops, 0) << "the field was sown without crops";
    for (int i = 0; i < 4; i++) {
        sown->Laid[i] = laidBy[i];
    }
    sown->SowingYear = watch.SowingYear;
    sown->Crops = watch.AtSowing.Crops;
    sown->Look = watch.AtSowing.Look;
    sown->Picture = watch.Sown;
}

std::string SownField::Text() const
{
    char text[200];
    snprintf(text, sizeof(text), "Laid:\t%.4f\t%.4f\t%.4f\t%.4f\nSowingYear:\t%d\nSown:\t%d\t%d\n", Laid[0], Laid[1],
             Laid[2], Laid[3], SowingYear, Crops, Look);
    return text;
}

bool SownField::Parse(const std::string& text)
{
    return sscanf(text.c_str(), "Laid:\t%f\t%f\t%f\t%f\nSowingYear:\t%d\nSown:\t%d\t%d", &Laid[0], &Laid[1], &Laid[2],
                  &Laid[3], &SowingYear, &Crops, &Look) == 7;
}

std::string SownField::PicturePpm() const
{
    return "P6\n" + std::to_string(Picture.Width) + " " + std::to_string(Picture.Height) + "\n255\n" +
           std::string(Picture.Rgb.begin(), Picture.Rgb.end());
}

void CheckSownFieldThroughItsHarvest(PlayThrough& play, const SownField& sown)
{
    GameStateDump dump;
    ASSERT_TRUE(play.Dump(&dump)) << play.LastFailure();
    const std::vector<std::string> gui = dump.Fields("GuiSize:");
    ASSERT_GE(gui.size(), 3u);
    const float w = (float)atof(gui[1].c_str()), h = (float)atof(gui[2].c_str());
    const int wheat = TableRow(L"Data\\Base\\Crops.mvds", "Wheat");
    const int wheatKind = TableRow(L"Data\\Base\\Resources.mvds", "Wheat");
    ASSERT_GE(wheatKind, 0) << "the resources table has no wheat";
    FieldLine field;
    ASSERT_TRUE(ReadField(dump, &field)) << "the loaded town has no field";
    ASSERT_EQ(STAGE_GROWING, field.Stage) << "the loaded field does not stand growing: " << Describe(field);
    EXPECT_EQ(wheat, field.Wanted) << "the loaded field does not keep its wheat: " << Describe(field);
    EXPECT_EQ(sown.Crops, field.Crops) << "the loaded field has other crops than were sown: " << Describe(field);
    // The field as it was sown, before the town was saved, under the camera it was laid from.
    FieldWatch watch(wheatKind, dump);
    watch.AtSowing.Crops = sown.Crops;
    watch.AtSowing.Look = sown.Look;
    watch.SowingYear = sown.SowingYear;
    watch.Sown = sown.Picture;

    // The year on from the growing to the next year's sowing: at the fifth speed (the
    // console's box), but for the ripening, the harvest and its carrying at the fourth.
    SetConsoleGeneralBox(play, "CHB_DEBUG_SPEED", true);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    WatchTheField(play, NEXT_SOWING, &watch, GROWING, false, true);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    field = watch.Field;
    for (const char* part : { "harvest", "fallow", "next seedtime", "next sowing" }) {
        EXPECT_NE(std::find(watch.Order.begin(), watch.Order.end(), part), watch.Order.end())
            << "the year had no " << part << ": " << watch.Seen();
    }
    EXPECT_GT(watch.NextSowingYear, watch.SowingYear) << "the next sowing came in the year of the first";
    const float* laidBy = sown.Laid;
    const FieldLine& atSowing = watch.AtSowing;
    const FieldLine& atHarvest = watch.AtHarvest;
    const ScreenImage& ripe = watch.Ripe;
    const ScreenImage& sownLook = watch.Sown;
    const float midX = w * (laidBy[0] + laidBy[2]) * 0.5f, midY = h * (laidBy[1] + laidBy[3]) * 0.5f;

    // The pair: the sown field and the ripe one. Inside the field's rectangle on the screen
    // (a box about the middle of the drag's diagonal, inside the field as the camera looks
    // at it) the crops changed; a box of ground of the same size far from the town did not.
    ASSERT_GT(sownLook.Width, 0) << "no picture of the sown field";
    ASSERT_GT(ripe.Width, 0) << "no picture of the ripe field";
    EXPECT_GT(atSowing.Crops, 0) << "the field came back without crops";
    EXPECT_GT(atHarvest.Look, atSowing.Look) << "the crops kept their sown look to the harvest";
    EXPECT_GT(atHarvest.Crops * 5, atSowing.Crops * 4) << "most of the crops were cut before the ripe picture";
    const float sx = (float)sownLook.Width / w, sy = (float)sownLook.Height / h;
    const float dx = fabsf(laidBy[2] - laidBy[0]) * w, dy = fabsf(laidBy[3] - laidBy[1]) * h;
    const Box inside = { (int)((midX - dx * 0.35f) * sx), (int)((midY - dy * 0.35f) * sy), (int)(dx * 0.7f * sx),
                         (int)(dy * 0.7f * sy) };
    const Box control = { (int)(w * 0.05f * sx), (int)(h * 0.1f * sy), inside.W, inside.H };
    const float onField = ripe.ChangedShare(sownLook, inside.X, inside.Y, inside.W, inside.H);
    const float offField = ripe.ChangedShare(sownLook, control.X, control.Y, control.W, control.H);
    printf("[ farm ] sown to ripe: %.4f of the field's box changed, %.4f of the far ground's\n", onField, offField);
    EXPECT_GT(onField, 0.05f) << "the ripe field looks as the sown one";
    EXPECT_GT(onField, 4.0f * offField) << "the whole view changed as much as the field";

    // The harvest: piles on the field, all carried away by the year's end, and the wheat in
    // the stock's book.
    EXPECT_GT(watch.MostPiles, 0) << "the harvest left no piles on the field";
    EXPECT_EQ(0, field.Piles) << "harvest piles still lie on the field";
    EXPECT_EQ(0, watch.AtFallow.Crops) << "crops stood on the field after its harvest";
    EXPECT_GT(watch.WheatIn, 0.0f) << "no wheat came into the stock from the harvest";
    printf("[ farm ] harvest: at most %d piles on the field, %.1f wheat into the stock\n", watch.MostPiles, watch.WheatIn);
}
