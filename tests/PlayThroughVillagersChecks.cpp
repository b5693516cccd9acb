#include "PlayThroughVillagersChecks.h"
#include "PlayThrough.h"
#include "PlayThroughBuildMenuChecks.h"
#include "PlayThroughPlayerToolsChecks.h"
#include "PlayThroughProductionChecks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <algorithm>
#include <string>
#include <vector>

namespace {

std::vector<std::string> Fields(const std::string& line)
{
    std::vector<std::string> fields;
    std::stringstream stream(line);
    std::string field;
    while (std::getline(stream, field, '\t')) {
        fields.push_back(field);
    }
    return fields;
}

} // namespace

/*
================
CheckVillagersInNewGame

A new town starts with its villagers: the log names them at the start position, and the
state dump lists every one with a name-table life (a position on the map, an AI state
and a path status). They wait inside until the town centre stands. Each has a body from
the villager model table, which its own update keeps hidden while it is inside.
================
*/
void CheckVillagersInNewGame(PlayThrough& play)
{
    const std::vector<std::string> log = play.Log();
    // The settlers follow the new game's starting population; the first month may bring
    // the founding couples on top.
    int settlers = -1;
    const std::string created = "CreateStartingVillagers: ";
    for (const std::string& line : log) {
        if (line.rfind(created, 0) == 0 && line.find(" villagers at ") != std::string::npos) {
            settlers = std::stoi(line.substr(created.size()));
        }
    }
    EXPECT_GE(settlers, 6) << "the new game did not create its starting villagers";
    GameStateDump dump;
    ASSERT_TRUE(play.Dump(&dump)) << play.LastFailure();
    int count = -1;
    int listed = 0;
    int bodies = -1;
    int shown = -1;
    for (const std::string& line : dump.Lines) {
        const std::vector<std::string> f = Fields(line);
        if (f.size() >= 4 && f[0] == "Villagers:") {
            count = std::stoi(f[1]);
        } else if (f.size() >= 4 && f[0] == "VillagerBodies:") {
            bodies = std::stoi(f[1]);
            shown = std::stoi(f[2]);
        } else if (f.size() >= 7 && f[0] == "Villager:") {
            listed++;
            const float x = std::stof(f[2]);
            const float z = std::stof(f[3]);
            EXPECT_TRUE(x > -576.0f && x < 448.0f && z > -576.0f && z < 448.0f) << line;
            EXPECT_LE(std::stoi(f[5]), 4) << line;        // a path status
            EXPECT_EQ("1", f[6]) << "starting villagers wait inside: " << line;
        }
    }
    EXPECT_GE(count, settlers) << "no villagers in the state dump";
    EXPECT_EQ(std::min(count, 64), listed);   // the dump lists the first 64
    EXPECT_EQ(count, bodies) << "the starting villagers have no models";
    EXPECT_EQ(0, shown) << "villagers inside a building are drawn";
}

namespace {

struct DumpedVillager {
    float       X = 0.0f, Z = 0.0f;
    int         Inside = 1;
    int         ClipMissing = 1;
    std::string Clip;
};

std::vector<DumpedVillager> VillagerLines(const GameStateDump& dump)
{
    std::vector<DumpedVillager> villagers;
    for (const std::string& line : dump.Lines) {
        const std::vector<std::string> f = Fields(line);
        if (f.size() >= 7 && f[0] == "Villager:") {
            DumpedVillager v;
            v.X = std::stof(f[2]);
            v.Z = std::stof(f[3]);
            v.Inside = std::stoi(f[6]);
            if (f.size() >= 9) {
                v.ClipMissing = std::stoi(f[7]);
                v.Clip = f[8];
            }
            villagers.push_back(v);
        }
    }
    return villagers;
}

// A count of the dump's "VillagerPaths:" line by its name ("graph", "cache", "around",
// ...); -1 without the line.
int PathSourceCount(const GameStateDump& dump, const std::string& name)
{
    for (const std::string& line : dump.Lines) {
        const std::vector<std::string> f = Fields(line);
        if (f.empty() || f[0] != "VillagerPaths:") {
            continue;
        }
        for (size_t i = 1; i < f.size(); i++) {
            if (f[i].rfind(name + "=", 0) == 0) {
                return std::stoi(f[i].substr(name.size() + 1));
            }
        }
    }
    return -1;
}

std::string PathCountsLine(const GameStateDump& dump)
{
    for (const std::string& line : dump.Lines) {
        if (line.rfind("VillagerPaths:", 0) == 0) {
            return line;
        }
    }
    return "(no VillagerPaths line)";
}

// Villagers whose last path came from the graph or its cache.
int OnGraph(const GameStateDump& dump)
{
    int count = 0;
    for (const std::string& line : dump.Lines) {
        const std::vector<std::string> f = Fields(line);
        if (f.size() >= 11 && f[0] == "Villager:" && (f[9] == "graph" || f[9] == "cache")) {
            count++;
        }
    }
    return count;
}

// The villagers of the later dump that stand outside more than a step from where the
// earlier dump saw them.
int MovedOutside(const std::vector<DumpedVillager>& before, const std::vector<DumpedVillager>& after)
{
    int moved = 0;
    for (size_t i = 0; i < before.size() && i < after.size(); i++) {
        const float dx = after[i].X - before[i].X, dz = after[i].Z - before[i].Z;
        moved += after[i].Inside == 0 && dx * dx + dz * dz > 0.25f ? 1 : 0;
    }
    return moved;
}

// The villagers of the dump that stand outside and play the walk clip of their model.
int WalkingOutside(const std::vector<DumpedVillager>& villagers)
{
    int walking = 0;
    for (const DumpedVillager& v : villagers) {
        walking += v.Inside == 0 && v.ClipMissing == 0 && v.Clip == "Walk1" ? 1 : 0;
    }
    return walking;
}

} // namespace

/*
================
CheckVillagersWalkAfterTownCentre

Once the town centre stands the villagers come out and choose where to go; each asks the
humans-paths thread for a path over the map's navigation points. A new town waits with
its time stopped until the player starts it: the first speed key (x1) does. Two dumps a
few seconds apart then show villagers outside at new places, a dump shows a villager
outside on its model's walk clip, and the thread's log line shows requests of this town
served with a path found.
================
*/
void CheckVillagersWalkAfterTownCentre(PlayThrough& play)
{
    int from = 0;
    const std::vector<std::string> earlier = play.Log();
    for (size_t i = 0; i < earlier.size(); i++) {
        from = earlier[i].rfind("CreateStartingVillagers: ", 0) == 0 ? (int)i : from;
    }
    ASSERT_TRUE(play.PressKey("1")) << play.LastFailure();
    ASSERT_TRUE(play.WaitFrames(2)) << play.LastFailure();
    GameStateDump first;
    ASSERT_TRUE(play.Dump(&first)) << play.LastFailure();
    const std::vector<DumpedVillager> before = VillagerLines(first);
    ASSERT_FALSE(before.empty()) << "no villager lines in the state dump";
    GameStateDump later;
    const bool walked = play.WaitForState(
        [&](const GameStateDump& d) { return MovedOutside(before, VillagerLines(d)) > 0; }, Ceiling::MoveMs, &later);
    EXPECT_TRUE(walked) << "no villager walked after the town centre was placed: " << play.LastFailure();
    // While they go, their models play the walk clip (a clip the model lacked would leave
    // its name with the missing flag set).
    GameStateDump stepping;
    const bool clip = play.WaitForState([&](const GameStateDump& d) { return WalkingOutside(VillagerLines(d)) > 0; },
                                        Ceiling::ReactMs, &stepping);
    EXPECT_TRUE(clip) << "no villager outside plays its model's walk clip: " << play.LastFailure();

    const int served = play.WaitForLogLine("HumanPaths: ", Ceiling::ReactMs, from, true);
    ASSERT_GE(served, 0) << "the humans-paths thread served no path request";
    int withPath = 0;
    const std::vector<std::string> log = play.Log();
    for (size_t i = (size_t)served; i < log.size(); i++) {
        int count = 0, noLink = 0;
        if (sscanf(log[i].c_str(), "HumanPaths: %d path requests served, %d without a link", &count, &noLink) == 2) {
            withPath += count - noLink;
        }
    }
    EXPECT_GT(withPath, 0) << "every path request was served without a link";

    // Their walks between the hall, the copses and the sites follow the town's graph: the
    // dump counts searches the graph (or its cache) answered, and a villager shows one.
    GameStateDump onGraph;
    const bool graph = play.WaitForState(
        [](const GameStateDump& d) { return PathSourceCount(d, "graph") + PathSourceCount(d, "cache") > 0 && OnGraph(d) > 0; },
        Ceiling::MoveMs, &onGraph);
    EXPECT_TRUE(graph) << "no villager walks a path of the navigation graph: " << PathCountsLine(onGraph) << " "
                       << play.LastFailure();
}

namespace {

const int PANEL_BUILD_SUBMENU = 10;
const int BUILDING_COMPLETE = 8;               // the "Building:" state of a building that stands

// A building's footprint from the dump's "Footprint:" line: centre and half sizes.
struct Footprint {
    float X = 0.0f, Z = 0.0f, HalfW = 0.0f, HalfD = 0.0f;
};

bool FootprintOf(const GameStateDump& dump, int index, Footprint* footprint)
{
    for (const std::string& line : dump.Lines) {
        const std::vector<std::string> f = Fields(line);
        if (f.size() >= 6 && f[0] == "Footprint:" && std::stoi(f[1]) == index) {
            footprint->X = std::stof(f[2]);
            footprint->Z = std::stof(f[3]);
            footprint->HalfW = std::stof(f[4]) * 0.5f;
            footprint->HalfD = std::stof(f[5]) * 0.5f;
            return true;
        }
    }
    return false;
}

// Whether the stretch from a to b passes through the footprint's tiles (its outer quarter
// tile aside), sampled every quarter tile. A stretch that starts on it, its outer quarter
// tile included (a villager leaving the building by its door), counts from where it first
// stands off the whole footprint.
bool Crosses(const Footprint& r, float ax, float az, float bx, float bz)
{
    const float length = sqrtf((bx - ax) * (bx - ax) + (bz - az) * (bz - az));
    const int steps = (int)(length * 4.0f) + 1;
    bool leftStart = false;
    for (int i = 0; i <= steps; i++) {
        const float t = (float)i / (float)steps;
        const float x = ax + (bx - ax) * t, z = az + (bz - az) * t;
        const bool inside = fabsf(x - r.X) < r.HalfW - 0.25f && fabsf(z - r.Z) < r.HalfD - 0.25f;
        const bool onFootprint = fabsf(x - r.X) <= r.HalfW && fabsf(z - r.Z) <= r.HalfD;
        if (inside && leftStart) {
            return true;
        }
        leftStart = leftStart || !onFootprint;
    }
    return false;
}

// The first of the footprints the stretch crosses; -1 for none.
int CrossedFootprint(const std::vector<Footprint>& footprints, float ax, float az, float bx, float bz)
{
    for (size_t i = 0; i < footprints.size(); i++) {
        if (Crosses(footprints[i], ax, az, bx, bz)) {
            return (int)i;
        }
    }
    return -1;
}

// One "VillagerPath:" line: the villager's index, its target and the points ahead.
struct DumpedPath {
    int   Index = -1;
    float TargetX = 0.0f, TargetZ = 0.0f;
    std::vector<std::pair<float, float>> Points;
};

std::vector<DumpedPath> PathLines(const GameStateDump& dump)
{
    std::vector<DumpedPath> paths;
    for (const std::string& line : dump.Lines) {
        const std::vector<std::string> f = Fields(line);
        if (f.size() >= 5 && f[0] == "VillagerPath:") {
            DumpedPath path;
            path.Index = std::stoi(f[1]);
            path.TargetX = std::stof(f[2]);
            path.TargetZ = std::stof(f[3]);
            for (size_t i = 5; i + 1 < f.size(); i += 2) {
                path.Points.emplace_back(std::stof(f[i]), std::stof(f[i + 1]));
            }
            paths.push_back(path);
        }
    }
    return paths;
}

// The "Villager:" line of that index: position, path source and obstacle flag.
struct Walker {
    float       X = 0.0f, Z = 0.0f;
    std::string Source;
    int         Around = 0;
};

bool WalkerOf(const GameStateDump& dump, int index, Walker* walker)
{
    for (const std::string& line : dump.Lines) {
        const std::vector<std::string> f = Fields(line);
        if (f.size() >= 11 && f[0] == "Villager:" && std::stoi(f[1]) == index) {
            walker->X = std::stof(f[2]);
            walker->Z = std::stof(f[3]);
            walker->Source = f[9];
            walker->Around = std::stoi(f[10]);
            return true;
        }
    }
    return false;
}

// Where the building tool's ghost stands once the pointer has been at the spot a few frames.
bool GhostUnder(PlayThrough& play, const ScreenSpot& at, float* x, float* z)
{
    GameStateDump dump;
    if (!play.MovePointerTo(at.X, at.Y) || !play.WaitFrames(3, Ceiling::StepMs, &dump)) {
        return false;
    }
    const std::vector<float> ghost = dump.Numbers("PlacementGhost:");
    if (ghost.size() < 3 || (int)ghost[0] != 1) {
        return false;
    }
    *x = ghost[1];
    *z = ghost[2];
    return true;
}

// Steers the pointer until the ghost stands within a tile and a half of (x, z): the ghost's
// moves for two small pointer moves from the view's centre give the ground's change per
// screen unit, and each step moves the pointer by the rest. False when the spot falls
// off the middle of the view (out of the bars' way) or the ghost is not seen.
bool SteerGhostTo(PlayThrough& play, float w, float h, float x, float z, ScreenSpot* spot, std::string* why)
{
    const ScreenSpot centre = { w * 0.5f, h * 0.5f };
    const float step = w * 0.06f;
    float x0 = 0, z0 = 0, x1 = 0, z1 = 0, x2 = 0, z2 = 0;
    if (!GhostUnder(play, centre, &x0, &z0) || !GhostUnder(play, { centre.X + step, centre.Y }, &x1, &z1) ||
        !GhostUnder(play, { centre.X, centre.Y + step }, &x2, &z2)) {
        *why = "the ghost was not seen under the pointer: " + play.LastFailure();
        return false;
    }
    const float a = (x1 - x0) / step, b = (x2 - x0) / step, c = (z1 - z0) / step, d = (z2 - z0) / step;
    const float det = a * d - b * c;
    if (fabsf(det) < 1e-6f) {
        *why = "the ghost did not follow the pointer";
        return false;
    }
    ScreenSpot at = centre;
    float gx = x0, gz = z0;
    for (int i = 0; i < 6; i++) {
        const float ex = x - gx, ez = z - gz;
        if (ex * ex + ez * ez <= 2.25f) {
            *spot = at;
            return true;
        }
        at.X += (d * ex - b * ez) / det;
        at.Y += (-c * ex + a * ez) / det;
        if (at.X < w * 0.08f || at.X > w * 0.92f || at.Y < h * 0.15f || at.Y > h * 0.8f) {
            *why = "the ground (" + std::to_string(x) + ", " + std::to_string(z) + ") is off the middle of the view";
            return false;
        }
        if (!GhostUnder(play, at, &gx, &gz)) {
            *why = "the ghost was lost under the pointer: " + play.LastFailure();
            return false;
        }
    }
    *why = "the ghost came no nearer than (" + std::to_string(gx) + ", " + std::to_string(gz) + ") to (" + std::to_string(x) +
           ", " + std::to_string(z) + ")";
    return false;
}

// A workshop placed with its centre near (x, z): the tool started from the production
// category when it is not on, the ghost steered there and a click. True when the town has
// one more building.
bool PlaceWorkshopAt(PlayThrough& play, int entry, int kind, float x, float z, std::string* why)
{
    GameStateDump dump;
    if (!play.Dump(&dump)) {
        *why = play.LastFailure();
        return false;
    }
    const std::vector<float> gui = dump.Numbers("GuiSize:");
    const std::vector<float> buildings = dump.Numbers("Buildings:");
    if (gui.size() < 2 || buildings.size() < 3) {
        *why = "the dump has no GuiSize or Buildings line";
        return false;
    }
    const int count = (int)buildings[0];
    const auto toolOn = [&](const GameStateDump& d) {
        const std::vector<float> b = d.Numbers("Buildings:");
        return b.size() >= 3 && (int)b[1] == 1 && (int)b[2] == kind;
    };
    if (!toolOn(dump)) {
        const std::string button = "BTN_BUILDING_" + std::to_string(entry);
        if (!ClickBuildMenuBar(play, "BTN_BUILD_PRODUCTION") ||
            !play.WaitForState([&](const GameStateDump& d) { return d.FindControl(PANEL_BUILD_SUBMENU, button) != nullptr; },
                               Ceiling::PanelMs) ||
            !play.ClickControl(PANEL_BUILD_SUBMENU, button) || !play.WaitForState(toolOn, Ceiling::CommandMs)) {
            *why = "the production menu did not start the workshop's tool: " + play.LastFailure();
            return false;
        }
    }
    ScreenSpot at;
    if (!SteerGhostTo(play, gui[0], gui[1], x, z, &at, why)) {
        return false;
    }
    if (!play.Click(at.X, at.Y) ||
        !play.WaitForState(
            [&](const GameStateDump& d) {
                const std::vector<float> b = d.Numbers("Buildings:");
                return !b.empty() && (int)b[0] == count + 1;
            },
            Ceiling::ReactMs)) {
        *why = "the click at (" + std::to_string(x) + ", " + std::to_string(z) + ") placed no workshop";
        return false;
    }
    return true;
}

} // namespace

void CheckAWalkGoesRoundABuildingInItsWay(PlayThrough& play)
{
    const int kind = TableRowOfKey(L"Data\\Base\\Buildings.mvds", "Workshop");
    const int entry = SubmenuEntryOf("Workshop", PRODUCTION_MENU_CATEGORY);
    ASSERT_GE(kind, 0) << "the building table has no workshop";
    ASSERT_GE(entry, 0) << "the production category lists no workshop";
    GameStateDump dump;
    ASSERT_TRUE(play.Dump(&dump)) << play.LastFailure();
    Footprint hall;
    ASSERT_TRUE(FootprintOf(dump, 0, &hall)) << "the dump gives the town centre no footprint";
    const std::vector<float> buildings = dump.Numbers("Buildings:");
    ASSERT_FALSE(buildings.empty());
    const int obstacleIndex = (int)buildings[0];

    // The villagers outside stroll about one side of the centre: the obstacle is placed a
    // little way from it on the other side (or turned from there by eighths of a turn, the
    // first the view allows and whose ground takes it), the site straight beyond it, farther
    // or nearer if that ground does not take it. A way to the site from where they stroll
    // or from the centre's door then has the centre or the obstacle across it.
    float awayX = 1.0f, awayZ = 0.0f;
    {
        float sumX = 0.0f, sumZ = 0.0f;
        int outside = 0;
        for (const DumpedVillager& v : VillagerLines(dump)) {
            if (v.Inside == 0) {
                sumX += v.X;
                sumZ += v.Z;
                outside++;
            }
        }
        const float dx = hall.X - (outside ? sumX / (float)outside : hall.X);
        const float dz = hall.Z - (outside ? sumZ / (float)outside : hall.Z);
        const float length = sqrtf(dx * dx + dz * dz);
        if (length > 2.0f) {
            awayX = dx / length;
            awayZ = dz / length;
        }
    }
    const float hallHalf = std::max(hall.HalfW, hall.HalfD);
    std::string why;
    float dirX = 0.0f, dirZ = 0.0f;
    bool obstacle = false;
    for (const int eighths : { 0, 1, -1, 2, -2, 3, -3, 4 }) {
        const float turn = (float)eighths * 0.7853982f;
        dirX = awayX * cosf(turn) - awayZ * sinf(turn);
        dirZ = awayX * sinf(turn) + awayZ * cosf(turn);
        const float r = hallHalf + 8.0f;
        obstacle = PlaceWorkshopAt(play, entry, kind, hall.X + dirX * r, hall.Z + dirZ * r, &why);
        if (obstacle) {
            break;
        }
        printf("[ walk around ] no obstacle %d eighths from the way away from the strollers: %s\n", eighths, why.c_str());
    }
    ASSERT_TRUE(obstacle) << "no workshop could be placed beside the town centre: " << why;
    // The obstacle stands complete (its ground closed to the villagers' straight walks)
    // before the site beyond it is placed.
    ASSERT_TRUE(play.WaitForState(
        [](const GameStateDump& d) {
            const std::vector<float> last = d.Numbers("LastBuilding:");
            return last.size() >= 2 && (int)last[1] == BUILDING_COMPLETE;
        },
        Ceiling::LoadMs, &dump))
        << "the workshop beside the town centre was not built: " << play.LastFailure();
    Footprint wall;
    ASSERT_TRUE(FootprintOf(dump, obstacleIndex, &wall)) << "the dump gives the placed workshop no footprint";
    const float wallHalf = std::max(wall.HalfW, wall.HalfD);
    bool site = false;
    for (const float beyond : { 7.0f, 10.0f, 14.0f }) {
        const float r = wallHalf + beyond;
        site = PlaceWorkshopAt(play, entry, kind, wall.X + dirX * r, wall.Z + dirZ * r, &why);
        if (site) {
            break;
        }
        printf("[ walk around ] no site %.0f beyond the obstacle: %s\n", beyond, why.c_str());
    }
    ASSERT_TRUE(site) << "no workshop site could be placed beyond the first: " << why;
    ASSERT_TRUE(play.HoldDown("mousedown 3", "mouseup 3")) << play.LastFailure();   // the tool away
    ASSERT_TRUE(play.Dump(&dump)) << play.LastFailure();
    Footprint target;
    ASSERT_TRUE(FootprintOf(dump, obstacleIndex + 1, &target)) << "the dump gives the site no footprint";
    printf("[ walk around ] centre (%.1f, %.1f), obstacle (%.1f, %.1f) %.0f x %.0f, site (%.1f, %.1f)\n", hall.X, hall.Z,
           wall.X, wall.Z, wall.HalfW * 2.0f, wall.HalfD * 2.0f, target.X, target.Z);

    // A villager sent to the site whose straight way there crosses the obstacle or the centre.
    const std::vector<Footprint> obstacles = { wall, hall };
    const float reach = std::max(target.HalfW, target.HalfD) + 3.0f;
    DumpedPath seen;
    Walker walker;
    std::string sightings;                     // the walks to the site seen on the way, for a failure
    int sighted = 0;
    const auto blockedWalk = [&](const GameStateDump& d) {
        for (const DumpedPath& path : PathLines(d)) {
            Walker w;
            if (fabsf(path.TargetX - target.X) > reach || fabsf(path.TargetZ - target.Z) > reach ||
                !WalkerOf(d, path.Index, &w)) {
                continue;
            }
            const bool crosses = CrossedFootprint(obstacles, w.X, w.Z, path.TargetX, path.TargetZ) >= 0;
            if ((w.Source == "graph" || w.Source == "cache") && w.Around == 1 && crosses) {
                seen = path;
                walker = w;
                return true;
            }
            if (sighted++ < 8) {
                sightings += " [villager " + std::to_string(path.Index) + " at (" + std::to_string(w.X) + ", " +
                             std::to_string(w.Z) + ") " + w.Source + " around=" + std::to_string(w.Around) +
                             (crosses ? " crossing" : " not crossing") + "]";
            }
        }
        return false;
    };
    const bool found = play.WaitForState(blockedWalk, Ceiling::StartUpMs, &dump);
    ASSERT_TRUE(found) << "no villager sent to the site beyond the workshop walked a graph path round what stood in his way: "
                       << PathCountsLine(dump) << "; walks to the site seen:" << sightings << " " << play.LastFailure();
    std::string points;
    float fromX = walker.X, fromZ = walker.Z;
    for (const auto& point : seen.Points) {
        points += " (" + std::to_string(point.first) + ", " + std::to_string(point.second) + ")";
        EXPECT_EQ(-1, CrossedFootprint(obstacles, fromX, fromZ, point.first, point.second))
            << "villager " << seen.Index << "'s path crosses a building (0 the workshop, 1 the centre) between (" << fromX
            << ", " << fromZ << ") and (" << point.first << ", " << point.second << ")";
        fromX = point.first;
        fromZ = point.second;
    }
    EXPECT_EQ(-1, CrossedFootprint(obstacles, fromX, fromZ, seen.TargetX, seen.TargetZ))
        << "villager " << seen.Index << "'s last stretch to the target crosses a building (0 the workshop, 1 the centre)";
    printf("[ walk around ] villager %d from (%.1f, %.1f) by %s:%s to (%.1f, %.1f)\n", seen.Index, walker.X, walker.Z,
           walker.Source.c_str(), points.c_str(), seen.TargetX, seen.TargetZ);

    // He gets there.
    Walker last;
    const bool arrived = play.WaitForState(
        [&](const GameStateDump& d) {
            return WalkerOf(d, seen.Index, &last) &&
                   (last.X - seen.TargetX) * (last.X - seen.TargetX) + (last.Z - seen.TargetZ) * (last.Z - seen.TargetZ) <= 9.0f;
        },
        Ceiling::StepMs, &dump);
    EXPECT_TRUE(arrived) << "villager " << seen.Index << " did not arrive at (" << seen.TargetX << ", " << seen.TargetZ
                         << "): he stands at (" << last.X << ", " << last.Z << ") " << play.LastFailure();
}
