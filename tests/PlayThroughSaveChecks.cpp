#include "PlayThroughSaveChecks.h"
#include "PlayThroughMonthChecks.h"
#include "PlayThroughBuildingsChecks.h"
#include "PlayThroughNatureChecks.h"
#include "TestFiles.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cctype>
#include <set>
#include <string>
#include <vector>

namespace {

const DWORD StepMs = Ceiling::StepMs;
const DWORD LoadMs = Ceiling::LoadMs;
const int EGPS_INGAME = 1;
const int PANEL_MAIN_MENU = 41;
const int PANEL_SAVE_LIST = 42;
const int PANEL_LOAD_LIST = 43;
const int PANEL_POPUP = 51;
struct TownBar {
    int         Panel;
    const char* Name;
};
const TownBar TownBars[] = { { 3, "top bar" }, { 4, "build menu" }, { 5, "game-speed bar" }, { 8, "window buttons" } };
const char* const TypedName = "Ashford Keep";
const char* const SavedName = "Ashford_Keep";      // the save list makes the spaces '_'

// Calendar: day of year, years elapsed, month, year, day time, days since start, week
// day, week of month.
std::vector<std::string> Calendar(const GameStateDump& dump)
{
    std::vector<std::string> fields = dump.Fields("Calendar:");
    if (!fields.empty()) {
        fields.erase(fields.begin());
    }
    return fields;
}

// The rows of a panel's list as "ListRow:" lines give them: user value, then four cells.
std::vector<std::vector<std::string>> ListRows(const GameStateDump& dump, int panel)
{
    std::vector<std::vector<std::string>> rows;
    for (const std::string& line : dump.Lines) {
        std::vector<std::string> fields;
        size_t start = 0;
        while (true) {
            const size_t tab = line.find('\t', start);
            fields.push_back(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
            if (tab == std::string::npos) {
                break;
            }
            start = tab + 1;
        }
        if (fields.size() >= 9 && fields[0] == "ListRow:" && atoi(fields[1].c_str()) == panel) {
            rows.push_back(std::vector<std::string>(fields.begin() + 4, fields.end()));
        }
    }
    return rows;
}

// The sum of the last "adults/young/children" triple in a line of text, -1 without one.
int PopulationSum(const std::string& text)
{
    int sum = -1;
    for (size_t i = 0; i < text.size(); i++) {
        if (!isdigit((unsigned char)text[i]) || (i > 0 && isdigit((unsigned char)text[i - 1]))) {
            continue;
        }
        int adults = 0, young = 0, children = 0;
        char after = 0;
        if (sscanf(text.c_str() + i, "%d/%d/%d%c", &adults, &young, &children, &after) >= 3) {
            sum = adults + young + children;
        }
    }
    return sum;
}

std::string Lower(std::string text)
{
    for (char& c : text) {
        c = (char)tolower((unsigned char)c);
    }
    return text;
}

// A 24-bit BMP of the save picture's size whose pixels are not one flat fill: the
// rendered scene, not a cleared target.
void ExpectSceneBitmap(const std::wstring& path)
{
    const std::string bmp = ReadFileBytes(path);
    ASSERT_GT(bmp.size(), 54u) << "no picture beside the save";
    ASSERT_EQ(bmp.substr(0, 2), "BM");
    int32_t width = 0, height = 0;
    uint16_t bits = 0;
    uint32_t offset = 0;
    memcpy(&offset, bmp.data() + 10, 4);
    memcpy(&width, bmp.data() + 18, 4);
    memcpy(&height, bmp.data() + 22, 4);
    memcpy(&bits, bmp.data() + 28, 2);
    EXPECT_EQ(width, 436);
    EXPECT_EQ(std::abs(height), 246);
    ASSERT_TRUE(bits == 24 || bits == 32) << bits;
    std::set<uint32_t> colours;
    const size_t step = bits / 8;
    for (size_t at = offset; at + step <= bmp.size(); at += step * 7) {
        const uint8_t* p = (const uint8_t*)bmp.data() + at;
        colours.insert(((p[2] >> 3) << 10) | ((p[1] >> 3) << 5) | (p[0] >> 3));
    }
    EXPECT_GT(colours.size(), 8u) << "the save picture is a flat fill, not the scene";
}

// The names in a folder, sorted.
std::vector<std::wstring> ListFolder(const std::wstring& folder)
{
    std::vector<std::wstring> names;
    WIN32_FIND_DATAW found;
    HANDLE search = FindFirstFileW((folder + L"\\*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) {
        return names;
    }
    do {
        names.push_back(found.cFileName);
    } while (FindNextFileW(search, &found));
    FindClose(search);
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace

void BackToMainMenu(PlayThrough& play, int framesAfterEach)
{
    GameStateDump dump;
    ASSERT_TRUE(play.Dump(&dump)) << play.LastFailure();
    for (int attempt = 0; attempt < 8 && !dump.IsPanelVisible(PANEL_MAIN_MENU); attempt++) {
        ASSERT_TRUE(play.PressKey("Escape")) << play.LastFailure();
        ASSERT_TRUE(play.WaitFrames(framesAfterEach)) << play.LastFailure();
        ASSERT_TRUE(play.Dump(&dump)) << play.LastFailure();
    }
    ASSERT_TRUE(dump.IsPanelVisible(PANEL_MAIN_MENU)) << "the back key did not bring the main menu back";
}

// From the main menu over a town: the save list's new-save row, Save, the name question
// emptied and the typed name in, accepted; the save is written under the saved name (the
// list makes spaces '_') and the main menu comes back.
void SaveThroughTheSaveList(PlayThrough& play, const std::string& typedName, const std::string& savedName, int* logFrom)
{
    // The save list: the new-save row is selected; Save asks for a name.
    ASSERT_TRUE(play.ClickControl(PANEL_MAIN_MENU, "BTN_SAVEGAME")) << play.LastFailure();
    GameStateDump dump;
    ASSERT_TRUE(play.WaitForState([](const GameStateDump& d) { return d.IsPanelVisible(PANEL_SAVE_LIST); }, StepMs, &dump))
        << play.LastFailure();
    const std::vector<std::vector<std::string>> newRows = ListRows(dump, PANEL_SAVE_LIST);
    ASSERT_FALSE(newRows.empty()) << "the save list has no new-save row";
    EXPECT_EQ(newRows[0][0], "-1");
    ASSERT_TRUE(play.ClickControl(PANEL_SAVE_LIST, "BTN_SAVEGAME")) << play.LastFailure();
    ASSERT_TRUE(play.WaitForState([](const GameStateDump& d) { return d.FindControl(PANEL_POPUP, "EDB_TEXTBOX") != nullptr; },
                                  StepMs, &dump))
        << "no name question: " << play.LastFailure();

    // The name: the box's default text out, the player's name in.
    const DumpedControl box = *dump.FindControl(PANEL_POPUP, "EDB_TEXTBOX");
    ASSERT_TRUE(play.Click(box.X + box.Width - 3.0f, box.CentreY())) << play.LastFailure();
    for (size_t i = 0; i < box.Text.size() + 2; i++) {
        ASSERT_TRUE(play.PressKey("BackSpace")) << play.LastFailure();
    }
    ASSERT_TRUE(play.TypeText(typedName)) << play.LastFailure();
    ASSERT_TRUE(play.WaitForState(
        [&](const GameStateDump& d) {
            const DumpedControl* text = d.FindControl(PANEL_POPUP, "EDB_TEXTBOX");
            return text && text->Text == typedName;
        },
        StepMs, &dump))
        << "the save name was not typed: " << play.LastFailure();
    ASSERT_TRUE(play.ClickControl(PANEL_POPUP, "BTN_ACCEPT")) << play.LastFailure();
    const int savedAt = play.WaitForLogLine("SaveGame <" + savedName + ">", StepMs, *logFrom);
    ASSERT_GE(savedAt, 0) << "the save was not written: " << play.LastFailure();
    *logFrom = savedAt + 1;
    ASSERT_TRUE(play.WaitForState([](const GameStateDump& d) { return d.IsPanelVisible(PANEL_MAIN_MENU); }, StepMs, &dump))
        << play.LastFailure();
}

// The folder beside the suites' own where a suite leaves the towns it saved for others.
static const wchar_t* const TownFixtures = L"..\\TownFixtures\\";

void SaveTownAsFixture(PlayThrough& play, const std::string& name, int* logFrom)
{
    BackToMainMenu(play);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    SaveThroughTheSaveList(play, name, name, logFrom);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    CreateDirectoryW(L"..\\TownFixtures", nullptr);
    const std::wstring wide(name.begin(), name.end());
    // The town as it was saved, for the suites that load it: the dump's own text.
    GameStateDump saved;
    ASSERT_TRUE(play.Dump(&saved)) << play.LastFailure();
    const std::wstring dumpTo = std::wstring(TownFixtures) + wide + L".dump";
    ASSERT_TRUE(CopyFileW(L"StateDump.txt", dumpTo.c_str(), FALSE)) << "the saved town's state dump could not be kept";
    for (const wchar_t* ext : { L".zrs", L".bmp" }) {
        const std::wstring from = L"Saves\\" + wide + ext, to = std::wstring(TownFixtures) + wide + ext;
        ASSERT_TRUE(CopyFileW(from.c_str(), to.c_str(), FALSE)) << "the town " << name << " could not be left for others";
    }
}

bool KeepBesideTownFixture(const std::string& name, const std::wstring& extension, const std::string& text)
{
    CreateDirectoryW(L"..\\TownFixtures", nullptr);
    return WriteFileBytes(std::wstring(TownFixtures) + std::wstring(name.begin(), name.end()) + extension, text);
}

std::string ReadBesideTownFixture(const std::string& name, const std::wstring& extension)
{
    return ReadFileBytes(std::wstring(TownFixtures) + std::wstring(name.begin(), name.end()) + extension);
}

void ImportTownFixture(const std::string& name)
{
    for (const wchar_t* file : { L"GameProfile.txt", L"GameConfiguration.cfg", L"GalaxyLocalStore.txt" }) {
        DeleteFileW(file);
    }
    ASSERT_TRUE(WritePlayResolution()) << "the configuration of TESSARY_PLAY_RESOLUTION could not be written";
    DeleteTree(L"Saves");
    CreateDirectoryW(L"Saves", nullptr);
    const std::wstring wide(name.begin(), name.end());
    for (const wchar_t* ext : { L".zrs", L".bmp" }) {
        const std::wstring from = std::wstring(TownFixtures) + wide + ext, to = L"Saves\\" + wide + ext;
        ASSERT_TRUE(CopyFileW(from.c_str(), to.c_str(), FALSE))
            << "no town " << name << " left by its suite (" << std::string(from.begin(), from.end()) << ")";
    }
}

void LoadTownFixture(PlayThrough& play, const std::string& name, int* logFrom, GameStateDump* saved)
{
    const std::wstring wide(name.begin(), name.end());
    ASSERT_TRUE(saved->Parse(ReadFileBytes(std::wstring(TownFixtures) + wide + L".dump")))
        << "no state dump of the town " << name << " left by its suite";
    GameStateDump dump;
    ASSERT_TRUE(play.ClickControl(PANEL_MAIN_MENU, "BTN_LOADGAME")) << play.LastFailure();
    ASSERT_TRUE(play.WaitForState([](const GameStateDump& d) { return d.IsPanelVisible(PANEL_LOAD_LIST); }, StepMs, &dump))
        << play.LastFailure();
    ASSERT_TRUE(play.WaitFrames(3, StepMs, &dump)) << play.LastFailure();
    bool listed = false;
    for (const std::vector<std::string>& row : ListRows(dump, PANEL_LOAD_LIST)) {
        listed = listed || (row.size() >= 2 && row[1] == name);
    }
    ASSERT_TRUE(listed) << "the load list does not offer the town " << name;
    ASSERT_TRUE(play.ClickControl(PANEL_LOAD_LIST, "BTN_LOADSAVE")) << play.LastFailure();
    const int started = play.WaitForLogLine("LoadSaveOrNewGame() ", LoadMs, *logFrom, true);
    ASSERT_GE(started, 0) << play.LastFailure();
    const int loaded = play.WaitForLogLine("LoadSaveOrNewGame <<<<<<<", LoadMs, started);
    ASSERT_GE(loaded, 0) << play.LastFailure();
    *logFrom = loaded + 1;
    ASSERT_TRUE(play.WaitForState([](const GameStateDump& d) { return d.GameFlowState == EGPS_INGAME; }, LoadMs, &dump))
        << play.LastFailure();
    // The loaded town as its checks find it: its bars (a town with its hall shows them at
    // the load's end) faded in and its world drawn in a frame of the game.
    const GameStateDump arrived = dump;
    const bool ready = play.WaitForState(
        [&](const GameStateDump& d) {
            for (const TownBar& bar : TownBars) {
                if (d.PanelAlpha(bar.Panel) < 0.99f) {
                    return false;
                }
            }
            return d.GameFlowState == EGPS_INGAME && d.WorldFrames > arrived.WorldFrames;
        },
        StepMs, &dump);
    std::string bars;
    for (const TownBar& bar : TownBars) {
        bars += std::string(" ") + bar.Name + " " + std::to_string(dump.PanelAlpha(bar.Panel));
    }
    ASSERT_TRUE(ready) << "the loaded town's bars did not fade in (" << bars << "): " << play.LastFailure();
    printf("[ load ] the town %s in game, its bars in %d frames after\n", name.c_str(), dump.Frame - arrived.Frame);
    fflush(stdout);
}

void StartWithTownFixture(PlayThrough& play, const std::string& name, std::initializer_list<void (*)()> prepare,
                          const std::function<void(PlayThrough&)>& atTheMainMenu, int* logFrom, GameStateDump* saved)
{
    ImportTownFixture(name);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    for (void (*step)() : prepare) {
        if (step) {
            step();
            ASSERT_FALSE(::testing::Test::HasFatalFailure());
        }
    }
    StartToTheMainMenu(play, false);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    if (atTheMainMenu) {
        atTheMainMenu(play);
        ASSERT_FALSE(::testing::Test::HasFatalFailure());
    }
    LoadTownFixture(play, name, logFrom, saved);
}

void StartToTheMainMenu(PlayThrough& play, bool freshPlayer, GameStateDump* dump)
{
    ASSERT_TRUE(play.Start(freshPlayer)) << play.LastFailure();
    ASSERT_GE(play.WaitForLogLine("CoreGameInit<<<", Ceiling::StartUpMs), 0) << play.LastFailure();
    ASSERT_TRUE(play.WaitForState([](const GameStateDump& d) { return d.IsPanelVisible(PANEL_MAIN_MENU); },
                                  Ceiling::StartUpMs, dump))
        << "no main menu: " << play.LastFailure();
}

void CheckSavingAndLoadingInPlay(PlayThrough& play, int* logFrom)
{
    DeleteTree(L"Saves");

    // The camera key moves the camera before the save: the moved camera is the one that
    // must come back. The pointer rests in the middle, away from the scrolling edges; the
    // town-centre question, when it is up, holds the keys and is closed first.
    ASSERT_TRUE(play.MovePointerTo(960.0f, 540.0f)) << play.LastFailure();
    GameStateDump before;
    ASSERT_TRUE(play.CloseWithBackKey(PANEL_POPUP, &before, StepMs)) << play.LastFailure();
    ASSERT_TRUE(play.WaitFrames(20, StepMs, &before)) << play.LastFailure();
    ASSERT_TRUE(before.HasCamera);
    ASSERT_TRUE(PlayThrough::RunUnixCommand("xdotool keydown d", StepMs)) << "xdotool";
    const bool held = play.WaitFrames(20);
    ASSERT_TRUE(PlayThrough::RunUnixCommand("xdotool keyup d", StepMs)) << "xdotool";
    ASSERT_TRUE(held) << play.LastFailure();
    GameStateDump keyed;
    ASSERT_TRUE(play.WaitFrames(20, StepMs, &keyed)) << play.LastFailure();   // the eased target catches up
    const float moved = std::hypot(keyed.TargetX - before.TargetX, keyed.TargetZ - before.TargetZ);
    EXPECT_GT(moved, 2.0f) << "the camera key did not move the camera: target (" << before.TargetX << ", "
                           << before.TargetZ << ") then (" << keyed.TargetX << ", " << keyed.TargetZ << ")";
    GameStateDump still;
    ASSERT_TRUE(play.WaitFrames(10, StepMs, &still)) << play.LastFailure();
    EXPECT_NEAR(still.TargetX, keyed.TargetX, 0.01f) << "the camera went on moving after the key came up";
    EXPECT_NEAR(still.TargetZ, keyed.TargetZ, 0.01f) << "the camera went on moving after the key came up";

    // Out of the town into the main menu: the town as it stands is what is saved.
    BackToMainMenu(play);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    GameStateDump saved;
    ASSERT_TRUE(play.Dump(&saved)) << play.LastFailure();
    ASSERT_TRUE(saved.HasCamera);
    const std::vector<std::string> calendar = Calendar(saved);
    ASSERT_EQ(calendar.size(), 8u) << "no calendar in the state dump";

    SaveThroughTheSaveList(play, TypedName, SavedName, logFrom);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    GameStateDump dump;
    const std::wstring file = L"Saves\\Ashford_Keep.zrs";
    EXPECT_NE(ReadFileBytes(file), "");
    ASSERT_TRUE(play.WaitForState([](const GameStateDump& d) { return d.IsPanelVisible(PANEL_MAIN_MENU); }, StepMs, &dump))
        << play.LastFailure();
    // The town's clock may run on behind the menu while the name is typed: the day saved
    // lies between the one before the save list opened and this one.
    const std::vector<std::string> calendarAfterSave = Calendar(dump);
    ASSERT_EQ(calendarAfterSave.size(), 8u) << "no calendar in the state dump";
    ASSERT_TRUE(play.WaitFrames(5)) << play.LastFailure();
    ExpectSceneBitmap(L"Saves\\Ashford_Keep.bmp");

    // Two damaged saves beside it, newer than it: a file that is no save at all and the
    // first bytes of the good save. Neither is offered.
    const std::string good = ReadFileBytes(file);
    ASSERT_GT(good.size(), 16u);
    ASSERT_TRUE(WriteFileBytes(L"Saves\\Damaged.zrs", std::string(200, '\xff')));
    ASSERT_TRUE(WriteFileBytes(L"Saves\\Cut.zrs", good.substr(0, 6)));

    // The load list: the save with its name, date and picture, newest first.
    ASSERT_TRUE(play.ClickControl(PANEL_MAIN_MENU, "BTN_LOADGAME")) << play.LastFailure();
    ASSERT_TRUE(play.WaitForState([](const GameStateDump& d) { return d.IsPanelVisible(PANEL_LOAD_LIST); }, StepMs, &dump))
        << play.LastFailure();
    ASSERT_TRUE(play.WaitFrames(3, StepMs, &dump)) << play.LastFailure();
    // The town's monthly autosave may fall while the name is typed: it is a good save of
    // its own and is passed over here.
    std::vector<std::vector<std::string>> rows;
    for (const std::vector<std::string>& row : ListRows(dump, PANEL_LOAD_LIST)) {
        if (row.size() < 2 || row[1] != "Autosave") {
            rows.push_back(row);
        }
    }
    ASSERT_EQ(rows.size(), 1u) << "the load list should hold the one good save, not the damaged ones";
    EXPECT_EQ(rows[0][1], SavedName);
    EXPECT_NE(rows[0][2].find('/'), std::string::npos) << "no date: " << rows[0][2];
    EXPECT_NE(rows[0][3].find(':'), std::string::npos) << "no time: " << rows[0][3];
    const DumpedControl* name = dump.FindControl(PANEL_LOAD_LIST, "LAB_GAMESAVE_NAME");
    ASSERT_NE(name, nullptr);
    EXPECT_TRUE(name->Text == SavedName || name->Text == TypedName) << name->Text;   // labels draw '_' as a space
    const DumpedControl* date = dump.FindControl(PANEL_LOAD_LIST, "LAB_GAMESAVE_DATE");
    ASSERT_NE(date, nullptr);
    EXPECT_NE(date->Text.find(rows[0][2]), std::string::npos) << date->Text;
    const DumpedControl* picture = dump.FindControl(PANEL_LOAD_LIST, "LoadGameGamePicture");
    ASSERT_NE(picture, nullptr);
    EXPECT_NE(Lower(picture->Text).find("saves\\ashford_keep.bmp"), std::string::npos) << picture->Text;
    // The town's own counts went into the header: every villager it had when it was saved.
    const std::vector<std::string> villagers = saved.Fields("Villagers:");
    ASSERT_GE(villagers.size(), 2u) << "no villagers in the state dump";
    const int townPeople = atoi(villagers[1].c_str());
    EXPECT_GE(townPeople, 6) << "the new town should hold at least its smallest group of settlers";
    const DumpedControl* population = dump.FindControl(PANEL_LOAD_LIST, "LSB_GAME_POPULATION");
    ASSERT_NE(population, nullptr);
    EXPECT_EQ(PopulationSum(population->Text), townPeople) << population->Text;
    EXPECT_TRUE(play.Screenshot(L"LoadList.png")) << play.LastFailure();

    // Load it: the game runs on with the saved calendar and camera.
    ASSERT_TRUE(play.ClickControl(PANEL_LOAD_LIST, "BTN_LOADSAVE")) << play.LastFailure();
    const int started = play.WaitForLogLine("LoadSaveOrNewGame() ", LoadMs, *logFrom, true);
    ASSERT_GE(started, 0) << play.LastFailure();
    const int loaded = play.WaitForLogLine("LoadSaveOrNewGame <<<<<<<", LoadMs, started);
    ASSERT_GE(loaded, 0) << play.LastFailure();
    EXPECT_GE(play.WaitForLogLine("LoadGameFromFile <EndOfSave>", Ceiling::LogFollowMs, started), 0) << "the save was not read whole";
    *logFrom = loaded + 1;
    GameStateDump arrived;
    ASSERT_TRUE(play.WaitForState([](const GameStateDump& d) { return d.GameFlowState == EGPS_INGAME; }, LoadMs, &arrived))
        << play.LastFailure();
    GameStateDump running;
    ASSERT_TRUE(play.WaitFrames(30, StepMs, &running)) << play.LastFailure();
    EXPECT_EQ(running.GameFlowState, EGPS_INGAME);
    // The town was saved from the main menu, which had put its bars away (the save keeps
    // the top bar hidden): the loaded town has them back, as a new town has them once its
    // hall stands, and the top bar names the loaded town.
    for (const TownBar& bar : TownBars) {
        EXPECT_TRUE(running.IsPanelVisible(bar.Panel)) << "the loaded town shows no " << bar.Name << " (panel " << bar.Panel << ")";
    }
    const std::vector<std::string> town = running.Fields("Town:");
    const DumpedControl* title = running.FindControl(TownBars[0].Panel, "LAB_TITLE");
    ASSERT_GE(town.size(), 2u) << "no town name in the state dump";
    EXPECT_TRUE(title && title->Text == town[1]) << "the top bar does not name the loaded town " << town[1] << ": "
                                                 << (title ? title->Text : std::string("no title shown"));
    // The loaded town, read as it arrives in the game (its clock runs on with the frames,
    // which are slow here, so a later reading may be days on): a day from the saved span
    // (or the next one, when it ended meanwhile), no earlier in the day than the span began.
    const std::vector<std::string> loadedDate = Calendar(arrived);
    ASSERT_EQ(loadedDate.size(), 8u);
    const int savedDays = std::stoi(calendar[5]);
    const int savedDaysAtMost = std::stoi(calendarAfterSave[5]);
    const int loadedDays = std::stoi(loadedDate[5]);
    EXPECT_TRUE(loadedDays >= savedDays && loadedDays <= savedDaysAtMost + 1)
        << "the calendar is not the saved one: " << loadedDays << " days, saved between " << savedDays << " and "
        << savedDaysAtMost;
    if (loadedDays == savedDays) {
        for (size_t f : { 0u, 1u, 2u, 3u, 6u, 7u }) {
            EXPECT_EQ(loadedDate[f], calendar[f]) << "calendar field " << f << " is not the saved one";
        }
        EXPECT_GE(std::stof(loadedDate[4]), std::stof(calendar[4])) << "the day went back";
    }
    // The stock read back is the saved one: every kind on the saved day (the villagers eat
    // at a new day), money in any case; lumber and stones at least as saved.
    const std::vector<std::string> savedStock = saved.Fields("Stock:");
    const std::vector<std::string> loadedStock = arrived.Fields("Stock:");
    ASSERT_GE(savedStock.size(), 5u) << "no stock in the state dump";
    ASSERT_EQ(savedStock.size(), loadedStock.size()) << "the loaded stock has another number of kinds";
    EXPECT_GT(std::stof(savedStock[4]), 0.0f) << "the new town had no money to save";
    const size_t compared = loadedDays == savedDays ? savedStock.size() : 7u;
    for (size_t f = 1; f < compared && f < savedStock.size(); f++) {
        if (f == 2 || f == 3) {
            continue;                          // the total and the piles in the world move while carriers work
        }
        if (f == 5 || f == 6) {
            // Lumber and stones: the villagers go on felling and quarrying after the load,
            // and nothing in this town uses them up.
            EXPECT_GE(std::stof(loadedStock[f]), std::stof(savedStock[f])) << "stock field " << f << " lost some of the saved";
            continue;
        }
        EXPECT_EQ(loadedStock[f], savedStock[f]) << "stock field " << f << " is not the saved one";
    }
    ASSERT_TRUE(running.HasCamera);
    EXPECT_NEAR(running.TargetX, saved.TargetX, 0.5f) << "the camera moved by the key did not come back";
    EXPECT_NEAR(running.TargetZ, saved.TargetZ, 0.5f) << "the camera moved by the key did not come back";
    EXPECT_NEAR(saved.TargetX, keyed.TargetX, 0.5f) << "the camera moved between the key and the save";
    EXPECT_NEAR(saved.TargetZ, keyed.TargetZ, 0.5f) << "the camera moved between the key and the save";
    EXPECT_NEAR(running.Zoom, saved.Zoom, 0.05f);

    // The hall placed before the save stands again: no town-centre question is asked.
    EXPECT_FALSE(running.IsPanelVisible(PANEL_POPUP)) << "the loaded town asks for its centre again";
    CheckSavedTownCameBack(play, saved);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());

    // Quick save, on its key.
    ASSERT_TRUE(play.PressKey("F5")) << play.LastFailure();
    const int quick = play.WaitForLogLine("SaveGame <QuickSave>", StepMs, *logFrom);
    ASSERT_GE(quick, 0) << "the quick-save key saved nothing: " << play.LastFailure();
    *logFrom = quick + 1;
    EXPECT_NE(ReadFileBytes(L"Saves\\QuickSave.zrs"), "");
    ASSERT_TRUE(play.WaitFrames(5)) << play.LastFailure();
    ExpectSceneBitmap(L"Saves\\QuickSave.bmp");   // the quick save keeps its picture too

    BackToMainMenu(play);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());

    // The load list shows the quick save with that picture.
    ASSERT_TRUE(play.ClickControl(PANEL_MAIN_MENU, "BTN_LOADGAME")) << play.LastFailure();
    ASSERT_TRUE(play.WaitForState([](const GameStateDump& d) { return d.IsPanelVisible(PANEL_LOAD_LIST); }, StepMs, &dump))
        << play.LastFailure();
    ASSERT_TRUE(play.WaitFrames(3, StepMs, &dump)) << play.LastFailure();
    bool quickListed = false;
    for (const std::vector<std::string>& row : ListRows(dump, PANEL_LOAD_LIST)) {
        if (row.size() >= 5 && row[1] == "QuickSave") {
            quickListed = true;
            EXPECT_NE(Lower(row[4]).find("saves\\quicksave.bmp"), std::string::npos) << "the quick save's picture: " << row[4];
        }
    }
    EXPECT_TRUE(quickListed) << "the load list does not show the quick save";
    ASSERT_TRUE(play.ClickControl(PANEL_LOAD_LIST, "BTN_CANCEL")) << play.LastFailure();
    ASSERT_TRUE(play.WaitForState([](const GameStateDump& d) { return d.IsPanelVisible(PANEL_MAIN_MENU); }, StepMs, &dump))
        << play.LastFailure();

    // A name that would leave the folder or name a device: the save stays in "Saves\".
    ASSERT_TRUE(play.ClickControl(PANEL_MAIN_MENU, "BTN_SAVEGAME")) << play.LastFailure();
    ASSERT_TRUE(play.WaitForState([](const GameStateDump& d) { return d.IsPanelVisible(PANEL_SAVE_LIST); }, StepMs, &dump))
        << play.LastFailure();
    ASSERT_TRUE(play.ClickControl(PANEL_SAVE_LIST, "BTN_SAVEGAME")) << play.LastFailure();
    ASSERT_TRUE(play.WaitForState([](const GameStateDump& d) { return d.FindControl(PANEL_POPUP, "EDB_TEXTBOX") != nullptr; },
                                  StepMs, &dump))
        << "no name question: " << play.LastFailure();
    const DumpedControl unsafeBox = *dump.FindControl(PANEL_POPUP, "EDB_TEXTBOX");
    ASSERT_TRUE(play.Click(unsafeBox.X + unsafeBox.Width - 3.0f, unsafeBox.CentreY())) << play.LastFailure();
    for (size_t i = 0; i < unsafeBox.Text.size() + 2; i++) {
        ASSERT_TRUE(play.PressKey("BackSpace")) << play.LastFailure();
    }
    for (int dot = 0; dot < 2; dot++) {
        ASSERT_TRUE(play.PressKey("period")) << play.LastFailure();
    }
    ASSERT_TRUE(play.TypeText("CON")) << play.LastFailure();
    ASSERT_TRUE(play.PressKey("period")) << play.LastFailure();
    ASSERT_TRUE(play.TypeText("x")) << play.LastFailure();
    ASSERT_TRUE(play.WaitForState(
        [](const GameStateDump& d) {
            const DumpedControl* text = d.FindControl(PANEL_POPUP, "EDB_TEXTBOX");
            return text && text->Text == "..CON.x";
        },
        StepMs, &dump))
        << "the unsafe name was not typed: " << play.LastFailure();
    const std::vector<std::wstring> outsideBefore = ListFolder(L".");
    ASSERT_TRUE(play.ClickControl(PANEL_POPUP, "BTN_ACCEPT")) << play.LastFailure();
    const int unsafeAt = play.WaitForLogLine("SaveGame <_CON.x>", StepMs, *logFrom);
    ASSERT_GE(unsafeAt, 0) << "the unsafe name was not saved as \"_CON.x\": " << play.LastFailure();
    *logFrom = unsafeAt + 1;
    ASSERT_TRUE(play.WaitFrames(5)) << play.LastFailure();
    EXPECT_NE(ReadFileBytes(L"Saves\\_CON.x.zrs"), "") << "the save is not in the Saves folder";
    EXPECT_EQ(outsideBefore, ListFolder(L".")) << "a file was written beside the Saves folder";
    // Continue, in the second start, must still find the quick save the newest.
    DeleteFileW(L"Saves\\_CON.x.zrs");
    DeleteFileW(L"Saves\\_CON.x.bmp");
}

void CheckContinueLoadsTheNewestSave(const std::wstring& olderSave, const std::function<void(PlayThrough&)>& checkLoadedTown,
                                     const std::function<void(PlayThrough&)>& townChecks,
                                     const std::function<void(PlayThrough&)>& lastChecks)
{
    // The older save an hour older than the quick save, so that the minutes of their
    // writes cannot tie. A month's autosave that a slow town wrote after the quick save is
    // made older too: the quick save is to be the newest. The hour is counted from the
    // quick save's own write, which a kept town fixture may have made hours ago.
    FILETIME quickWritten = {};
    {
        HANDLE quick = CreateFileW(L"Saves\\QuickSave.zrs", GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
        ASSERT_NE(quick, INVALID_HANDLE_VALUE) << "no quick save to continue";
        const BOOL read = GetFileTime(quick, nullptr, nullptr, &quickWritten);
        CloseHandle(quick);
        ASSERT_TRUE(read) << "the quick save's write time";
    }
    ULARGE_INTEGER hourAgo;
    hourAgo.LowPart = quickWritten.dwLowDateTime;
    hourAgo.HighPart = quickWritten.dwHighDateTime;
    hourAgo.QuadPart -= 36000000000ULL;        // an hour in 100-nanosecond steps
    const FILETIME older = { hourAgo.LowPart, hourAgo.HighPart };
    const auto makeOlder = [&older](const std::wstring& save) {
        HANDLE file = CreateFileW(save.c_str(), FILE_WRITE_ATTRIBUTES, 0, nullptr, OPEN_EXISTING, 0, nullptr);
        if (file == INVALID_HANDLE_VALUE) {
            return false;
        }
        const BOOL set = SetFileTime(file, nullptr, nullptr, &older);
        CloseHandle(file);
        return set != FALSE;
    };
    ASSERT_TRUE(makeOlder(olderSave)) << "the older save is gone";
    for (const wchar_t* autosave : { L"Saves\\Autosave.zrs", L"Saves\\AutosaveOnJump.zrs" }) {
        if (GetFileAttributesW(autosave) != INVALID_FILE_ATTRIBUTES) {
            ASSERT_TRUE(makeOlder(autosave));
            printf("[ continue ] %ls made older than the quick save\n", autosave);
        }
    }
    ASSERT_NE(ReadFileBytes(L"Saves\\QuickSave.zrs"), "") << "no quick save to continue";
    // The quick save's town some seconds of play short of its month's end (three quarters
    // of a day, 15 s; the calendar runs from the first frame after the load, also while the
    // town-centre question holds the game): the town continued shows its nature grow at
    // the month's end.
    int savedMonth = -1;
    MoveSaveToMonthsEnd(L"Saves\\QuickSave.zrs", 29.25f, &savedMonth);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());

    PlayThrough play;
    ASSERT_TRUE(play.Start(false)) << play.LastFailure();
    GameStateDump dump;
    ASSERT_TRUE(play.WaitForState([](const GameStateDump& d) { return d.IsPanelVisible(PANEL_MAIN_MENU); }, LoadMs, &dump))
        << "no main menu: " << play.LastFailure();
    ASSERT_TRUE(play.ClickControl(PANEL_MAIN_MENU, "BTN_CONTINUE")) << play.LastFailure();
    const int started = play.WaitForLogLine("LoadSaveOrNewGame() ", LoadMs, 0, true);
    ASSERT_GE(started, 0) << play.LastFailure();
    const std::string line = play.Log()[(size_t)started];
    EXPECT_NE(Lower(line).find("saves\\quicksave.zrs"), std::string::npos) << "Continue loaded another save: " << line;
    ASSERT_GE(play.WaitForLogLine("LoadSaveOrNewGame <<<<<<<", LoadMs, started), 0) << play.LastFailure();
    EXPECT_GE(play.WaitForLogLine("LoadGameFromFile <EndOfSave>", Ceiling::LogFollowMs, started), 0) << "the save was not read whole";
    ASSERT_TRUE(play.WaitForState([](const GameStateDump& d) { return d.GameFlowState == EGPS_INGAME; }, LoadMs, &dump))
        << play.LastFailure();
    const GameStateDump firstInTown = dump;
    ASSERT_TRUE(play.WaitFrames(10)) << play.LastFailure();
    if (checkLoadedTown) {
        checkLoadedTown(play);
        ASSERT_FALSE(::testing::Test::HasFatalFailure());
    }
    CheckNatureGrowsAtTheMonthsEnd(play, savedMonth, firstInTown);
    if (townChecks) {
        townChecks(play);
        ASSERT_FALSE(::testing::Test::HasFatalFailure());
    }
    CheckAGameMonthOfTheTown(play);             // a month's food, firewood, coins and people by the rules
    CheckNatureThroughAYearOfMonthSkips(play);  // a year of the town's nature, a month a key press
    if (lastChecks) {
        lastChecks(play);
        ASSERT_FALSE(::testing::Test::HasFatalFailure());
    }
    ASSERT_TRUE(play.PressKey("alt+F4")) << play.LastFailure();
    EXPECT_EQ(play.WaitExit(LoadMs), 0);
}
