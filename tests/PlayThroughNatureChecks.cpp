#include "PlayThroughNatureChecks.h"
#include "PlayThrough.h"
#include "TestFiles.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <string>

namespace {

// The numbers of the dump line that starts with the key, or false when there is none.
bool DumpNumbers(const GameStateDump& dump, const std::string& key, int* values, int count)
{
    for (const std::string& line : dump.Lines) {
        if (line.rfind(key + "\t", 0) != 0) {
            continue;
        }
        const char* at = line.c_str() + key.size();
        for (int i = 0; i < count; i++) {
            int used = 0;
            if (sscanf(at, "%d%n", &values[i], &used) != 1) {
                return false;
            }
            at += used;
        }
        return true;
    }
    return false;
}

const int PANEL_POPUP = 51;
const DWORD StepMs = Ceiling::StepMs;

// The map's tree file as the game's working folder holds it: the count and the sum of
// the records' whole ages (the reader truncates each age).
bool ReadMapTreeFile(int* count, double* ages)
{
    const std::string bytes = ReadFileBytes(L"Data\\Maps\\Thornmere\\TreesData.trd");
    const size_t record = 48;
    if (bytes.size() < 8) {
        return false;
    }
    int32_t n = 0;
    memcpy(&n, bytes.data() + 4, 4);
    if (n < 0 || bytes.size() != 8 + record * (size_t)n) {
        return false;
    }
    *count = n;
    *ages = 0.0;
    for (int32_t i = 0; i < n; i++) {
        float age = 0.0f;
        memcpy(&age, bytes.data() + 8 + record * (size_t)i + 28, 4);
        *ages += (double)(int32_t)age;
    }
    return true;
}

// The standing forest plants of a dump: actor id to age.
std::map<int, int> ForestPlantAges(const GameStateDump& dump)
{
    std::map<int, int> ages;
    for (const std::string& line : dump.Lines) {
        int id = 0, row = 0, age = 0;
        if (sscanf(line.c_str(), "ForestPlant:\t%d\t%d\t%d", &id, &row, &age) == 3) {
            ages[id] = age;
        }
    }
    return ages;
}

// The gameplay value of the trees' monthly growth, as the game's default configuration
// gives it; 0 when the file does not name it.
float TreeGrowthValue()
{
    const std::string cfg = ReadFileBytes(L"Data\\DefaultConfig\\Gameplay.cfg");
    const size_t at = cfg.find("TreeGrowth:");
    return at == std::string::npos ? 0.0f : (float)atof(cfg.c_str() + at + strlen("TreeGrowth:"));
}

// The share of the view (below the window's title bar) that differs between two pictures.
float ViewChange(const ScreenImage& a, const ScreenImage& b)
{
    return a.ChangedShare(b, 0, 40, 1920, 1040);
}

}   // namespace

void CheckNatureInGame(PlayThrough& play)
{
    GameStateDump dump;
    ASSERT_TRUE(play.Dump(&dump)) << play.LastFailure();
    int foliage[3] = {};                       // instances, sorts drawn, instances drawn
    ASSERT_TRUE(DumpNumbers(dump, "Foliage:", foliage, 3)) << "the state dump has no Foliage line";
    // The sample map's file holds some 13,000 instances of six sorts.
    EXPECT_GT(foliage[0], 10000) << "the map's FoliageData.fol was not read";
    EXPECT_GE(foliage[1], 1) << "no foliage sort was drawn in view of the town";
    EXPECT_GT(foliage[2], 0) << "no foliage instance was drawn";

    int nature[5] = {};                        // trees, their ages, stones, forest plants, empty spots
    ASSERT_TRUE(DumpNumbers(dump, "Nature:", nature, 5)) << "the state dump has no Nature line";
    EXPECT_GT(nature[0], 100) << "the map has no forest";
    EXPECT_GT(nature[1], 0) << "the trees have no age";
    EXPECT_GT(nature[2], 0) << "the data map seeded no stones";
    EXPECT_GT(nature[3], 0) << "the map's forest plant file gave no plants";
    // The trees are exactly those of the map's tree file, not seeded from the data map.
    int fileTrees = 0;
    double fileAges = 0.0;
    ASSERT_TRUE(ReadMapTreeFile(&fileTrees, &fileAges)) << "the map has no whole TreesData.trd";
    EXPECT_EQ(fileTrees, nature[0]) << "the game's trees are not the map's tree file's";
    EXPECT_EQ((int)fileAges, nature[1]) << "the game's trees do not have the ages of the map's tree file";

    int fields[4] = {};                        // universal fields, their sectors, object records, objects made
    ASSERT_TRUE(DumpNumbers(dump, "Fields:", fields, 4)) << "the state dump has no Fields line";
    EXPECT_EQ(1, fields[0]) << "the map's boulder field was not made from its level block";
    EXPECT_EQ(3, fields[1]) << "the boulder field's data file gave no sectors";
    EXPECT_EQ(60, fields[2]) << "the boulder field's data file gave no rocks";
    EXPECT_GT(fields[3], 0) << "the game's level update made no objects of the boulder field";
}

void CheckForestDrawnInGame(PlayThrough& play)
{
    // The town-centre question holds the keys; the back key closes it, as a player does.
    ASSERT_TRUE(play.CloseWithBackKey(PANEL_POPUP, nullptr, StepMs)) << play.LastFailure();
    // The pointer rests in the middle, away from the scrolling edges.
    ASSERT_TRUE(play.MovePointerTo(960.0f, 540.0f)) << play.LastFailure();
    ASSERT_TRUE(play.WaitFrames(10)) << play.LastFailure();

    ScreenImage full, fullAgain, stumps, back;
    ASSERT_TRUE(play.ScreenshotImage(L"Forest1.png", &full)) << play.LastFailure();
    ASSERT_TRUE(play.WaitFrames(5)) << play.LastFailure();
    ASSERT_TRUE(play.ScreenshotImage(L"Forest2.png", &fullAgain)) << play.LastFailure();
    ASSERT_TRUE(play.PressKey("F2")) << play.LastFailure();
    ASSERT_TRUE(play.WaitFrames(5)) << play.LastFailure();
    ASSERT_TRUE(play.ScreenshotImage(L"Forest3.png", &stumps)) << play.LastFailure();
    ASSERT_TRUE(play.PressKey("F2")) << play.LastFailure();
    ASSERT_TRUE(play.WaitFrames(5)) << play.LastFailure();
    ASSERT_TRUE(play.ScreenshotImage(L"Forest4.png", &back)) << play.LastFailure();

    // The hill's stones and trees are in the camera's view: their models are shown there.
    GameStateDump seen;
    ASSERT_TRUE(play.Dump(&seen)) << play.LastFailure();
    int inView[2] = {};                        // trees, stones
    ASSERT_TRUE(DumpNumbers(seen, "NatureInView:", inView, 2)) << "the state dump has no NatureInView line";
    EXPECT_GT(inView[0], 0) << "no tree is in view over the wooded hill";
    EXPECT_GT(inView[1], 0) << "no stone is in view over the hill";

    const float still = ViewChange(full, fullAgain);
    const float crowns = ViewChange(full, stumps);
    const float restored = ViewChange(full, back);
    EXPECT_GT(crowns, 0.02f) << "the trees' look key changed little of the view: no forest is drawn on the hill";
    EXPECT_GT(crowns, 4.0f * still) << "the view changes as much by itself (" << still << ") as by the key ("
                                    << crowns << ")";
    EXPECT_LT(restored, crowns * 0.5f) << "the second press did not bring the trees back: " << restored << " of "
                                       << crowns;
    printf("[ forest ] view changed by itself %.4f, by the trees' look %.4f, after the second press %.4f\n", still,
           crowns, restored);
}

void MoveSaveToMonthsEnd(const std::wstring& path, float dayTime, int* month)
{
    std::string save = ReadFileBytes(path);
    const size_t dayAt = 4 + 64 * 2;           // after the format version and the map's key
    ASSERT_GT(save.size(), dayAt + 16) << "no save to move";
    float day = -1.0f;
    memcpy(&day, save.data() + dayAt, 4);
    ASSERT_TRUE(day >= 0.0f && day < dayTime) << "the save's day " << day << " is not before " << dayTime;
    memcpy(month, save.data() + dayAt + 12, 4);   // day time, week day, week of month, month
    ASSERT_TRUE(*month >= 0 && *month <= 11) << "the save's month " << *month;
    memcpy(&save[dayAt], &dayTime, 4);
    // The save keeps its time of writing: which save is the newest stays as it was.
    FILETIME written = {};
    HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    const BOOL got = GetFileTime(file, nullptr, nullptr, &written);
    CloseHandle(file);
    ASSERT_TRUE(got);
    ASSERT_TRUE(WriteFileBytes(path, save));
    file = CreateFileW(path.c_str(), FILE_WRITE_ATTRIBUTES, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    const BOOL set = SetFileTime(file, nullptr, nullptr, &written);
    CloseHandle(file);
    ASSERT_TRUE(set);
}

void CheckNatureGrowsAtTheMonthsEnd(PlayThrough& play, int savedMonth, const GameStateDump& before)
{
    const std::vector<std::string> calendar = before.Fields("Calendar:");
    ASSERT_EQ(calendar.size(), 9u) << "no calendar in the state dump";
    ASSERT_EQ(std::stoi(calendar[3]), savedMonth) << "the month ended before the town was seen in it";
    const DWORD seenAt = GetTickCount();
    int nature[5] = {}, models[3] = {};
    ASSERT_TRUE(DumpNumbers(before, "Nature:", nature, 5));
    ASSERT_TRUE(DumpNumbers(before, "TreeModels:", models, 3)) << "the state dump has no TreeModels line";
    const std::map<int, int> plants = ForestPlantAges(before);

    // A town saved before its centre stood asks for it again; the back key closes that.
    ASSERT_TRUE(play.CloseWithBackKey(PANEL_POPUP, nullptr, StepMs)) << play.LastFailure();

    GameStateDump after;
    ASSERT_TRUE(play.WaitForState(
        [&](const GameStateDump& d) {
            const std::vector<std::string> c = d.Fields("Calendar:");
            return c.size() == 9 && std::stoi(c[3]) != savedMonth;
        },
        Ceiling::LoadMs, &after))
        << "the month did not end: " << play.LastFailure() << "; at the last dump " << after.Situation();
    int natureAfter[5] = {}, modelsAfter[3] = {};
    ASSERT_TRUE(DumpNumbers(after, "Nature:", natureAfter, 5));
    ASSERT_TRUE(DumpNumbers(after, "TreeModels:", modelsAfter, 3));

    // Every tree grew by the month's growth; none of the map's trees is near its lifespan.
    const float growth = TreeGrowthValue();
    ASSERT_GT(growth, 0.0f) << "the gameplay configuration names no TreeGrowth";
    EXPECT_EQ(nature[0], natureAfter[0]) << "trees came or went at the month's end";
    EXPECT_NEAR((double)natureAfter[1] - nature[1], (double)nature[0] * growth, 1.0)
        << "the trees' ages did not grow by a month";
    // The trees that were 24 months old took a normal model; no tree grew old.
    EXPECT_LT(modelsAfter[0], models[0]) << "no small tree took its normal model at the month's end";
    EXPECT_EQ(modelsAfter[1] - models[1], models[0] - modelsAfter[0]) << "the small trees' new models are not normal ones";
    EXPECT_EQ(modelsAfter[2], models[2]) << "a tree took its old model";
    EXPECT_EQ(models[0] + models[1] + models[2], nature[0]) << "a tree wears none of its template's models";

    // The forest plants that stood through the month's end are a month older.
    const std::map<int, int> plantsAfter = ForestPlantAges(after);
    int stood = 0;
    for (const auto& [id, age] : plants) {
        const auto found = plantsAfter.find(id);
        if (found != plantsAfter.end()) {
            stood++;
            EXPECT_EQ(age + 1, found->second) << "forest plant " << id << " did not age by the month";
        }
    }
    EXPECT_GT(stood, 0) << "no forest plant stood through the month's end";
    printf("[ month ] seen on day %s, the month ended %.1f s later; %d trees grew, %d took a normal model; %d forest "
           "plants aged, %zu before, %zu after\n",
           calendar[5].c_str(), (double)(GetTickCount() - seenAt) / 1000.0, nature[0], models[0] - modelsAfter[0], stood,
           plants.size(), plantsAfter.size());
}

void EnableDeveloperKeysForTheNextStart()
{
    const std::string line = "\tCHC_CHEATSENABLED\t1\r\n";
    std::string cfg = ReadFileBytes(L"GameConfiguration.cfg");
    if (cfg.find("CHC_CHEATSENABLED") != std::string::npos) {
        const size_t at = cfg.find("CHC_CHEATSENABLED");
        const size_t end = cfg.find('\n', at);
        cfg.replace(at - 1, (end == std::string::npos ? cfg.size() : end + 1) - (at - 1), line);
    } else {
        const size_t options = cfg.find("Options:");
        const size_t open = options == std::string::npos ? std::string::npos : cfg.find('\n', cfg.find('{', options));
        if (open == std::string::npos) {
            cfg += "Options:\t\r\n{\t\r\n" + line + "}\t\r\n";
        } else {
            cfg.insert(open + 1, line);
        }
    }
    ASSERT_TRUE(WriteFileBytes(L"GameConfiguration.cfg", cfg)) << "the player's configuration could not be written";
}

void CheckNatureThroughAYearOfMonthSkips(PlayThrough& play)
{
    GameStateDump before;
    ASSERT_TRUE(play.Dump(&before)) << play.LastFailure();
    const std::vector<std::string> calendar = before.Fields("Calendar:");
    ASSERT_EQ(calendar.size(), 9u) << "no calendar in the state dump";
    int month = std::stoi(calendar[3]);
    int nature[5] = {}, models[3] = {};
    ASSERT_TRUE(DumpNumbers(before, "Nature:", nature, 5));
    ASSERT_TRUE(DumpNumbers(before, "TreeModels:", models, 3)) << "the state dump has no TreeModels line";
    const std::map<int, int> plantsAtStart = ForestPlantAges(before);

    // Twelve presses of the month-skip key, each month's end waited for in the dump; the
    // plants that went and came between two month ends counted.
    std::map<int, int> plants = plantsAtStart;
    int withered = 0, sprung = 0;
    const DWORD startedAt = GetTickCount();
    GameStateDump now;
    for (int skip = 1; skip <= 12; skip++) {
        ASSERT_TRUE(play.PressKey("F8")) << play.LastFailure();
        const int next = (month + 1) % 12;
        ASSERT_TRUE(play.WaitForState(
            [&](const GameStateDump& d) {
                const std::vector<std::string> c = d.Fields("Calendar:");
                return c.size() == 9 && std::stoi(c[3]) == next;
            },
            StepMs, &now))
            << "month skip " << skip << " did not end month " << month << ": " << play.LastFailure()
            << "; at the last dump " << now.Situation();
        month = next;
        const std::map<int, int> after = ForestPlantAges(now);
        for (const auto& [id, age] : plants) {
            withered += after.count(id) ? 0 : 1;
        }
        for (const auto& [id, age] : after) {
            sprung += plants.count(id) ? 0 : 1;
        }
        plants = after;
    }
    int natureAfter[5] = {}, modelsAfter[3] = {};
    ASSERT_TRUE(DumpNumbers(now, "Nature:", natureAfter, 5));
    ASSERT_TRUE(DumpNumbers(now, "TreeModels:", modelsAfter, 3));

    // The trees: a year of growth each (the map's trees are far from their lifespans), the
    // small ones that passed 24 months in their normal models.
    const float growth = TreeGrowthValue();
    ASSERT_GT(growth, 0.0f) << "the gameplay configuration names no TreeGrowth";
    EXPECT_EQ(nature[0], natureAfter[0]) << "trees came or went in the year";
    EXPECT_NEAR((double)natureAfter[1] - nature[1], (double)nature[0] * growth * 12.0, 12.0)
        << "the trees' ages did not grow by a year";
    EXPECT_LT(modelsAfter[0], models[0]) << "no small tree took its normal model in the year";
    EXPECT_EQ(modelsAfter[0] + modelsAfter[1] + modelsAfter[2], natureAfter[0]) << "a tree wears none of its models";

    // The forest plants: the months' rules took some or brought others (a skip runs every
    // day's withering, but only one of each day's ten spawning steps); the ones that
    // stood all year are twelve months older.
    EXPECT_GT(withered + sprung, 0) << "no forest plant withered or sprang up in a year";
    int stood = 0;
    for (const auto& [id, age] : plantsAtStart) {
        const auto found = plants.find(id);
        if (found != plants.end()) {
            stood++;
            EXPECT_EQ(age + 12, found->second) << "forest plant " << id << " did not age by the year";
        }
    }
    printf("[ year ] 12 month skips in %.1f s: %d trees grew, %d took a normal model; %d forest plants withered, %d "
           "sprang up, %d stood the year\n",
           (double)(GetTickCount() - startedAt) / 1000.0, nature[0], models[0] - modelsAfter[0], withered, sprung, stood);
}
