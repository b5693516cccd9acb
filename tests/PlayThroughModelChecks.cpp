#include "PlayThroughModelChecks.h"
#include "PlayThrough.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

namespace {

const DWORD ModelWaitMs = Ceiling::StreamMs;

// The waymark's row of the scenery table: loaded within 500 of the eye, given back beyond 560.
const char* const Waymark = "SCE_EastWaymark";
const float WaymarkLoad = 500.0f, WaymarkRelease = 560.0f;
const DWORD StreamOutWaitMs = Ceiling::MoveMs;

// One "Scenery:" line of the state dump.
struct DumpedScenery {
    std::string Key;
    int         Loaded = 0, InView = 0;
    float       Distance = 0.0f, X = -1.0f, Y = -1.0f, Radius = 0.0f, Clock = -1.0f;
};

std::vector<DumpedScenery> SceneryOf(const GameStateDump& dump)
{
    std::vector<DumpedScenery> all;
    for (const std::string& line : dump.Lines) {
        if (line.rfind("Scenery:\t", 0) != 0) {
            continue;
        }
        std::istringstream in(line.substr(9));
        DumpedScenery s;
        std::getline(in, s.Key, '\t');
        in >> s.Loaded >> s.InView >> s.Distance >> s.X >> s.Y >> s.Radius >> s.Clock;
        all.push_back(s);
    }
    return all;
}

const DumpedScenery* Find(const std::vector<DumpedScenery>& all, const std::string& key)
{
    for (const DumpedScenery& s : all) {
        if (s.Key == key) {
            return &s;
        }
    }
    return nullptr;
}

struct Box {
    int X = 0, Y = 0, W = 0, H = 0;
};

// The box around a model on the picture (the dump gives back-buffer pixels; the picture
// is the whole screen, which the game's window fills).
Box ModelBox(const DumpedScenery& s, const GameStateDump& dump, const ScreenImage& image)
{
    const std::vector<std::string> size = dump.Fields("BackBuffer:");
    const float width = size.size() >= 3 ? std::stof(size[1]) : (float)image.Width;
    const float height = size.size() >= 3 ? std::stof(size[2]) : (float)image.Height;
    const float sx = (float)image.Width / std::max(width, 1.0f), sy = (float)image.Height / std::max(height, 1.0f);
    const float half = std::max(s.Radius, 16.0f);
    Box b;
    b.X = (int)((s.X - half) * sx);
    b.Y = (int)((s.Y - half) * sy);
    b.W = (int)(2.0f * half * sx);
    b.H = (int)(2.0f * half * sy);
    return b;
}

// The same box moved sideways, away from the middle of the screen, onto bare ground.
Box BesideBox(const Box& b, const ScreenImage& image)
{
    Box side = b;
    const bool left = b.X + b.W / 2 < image.Width / 2;
    side.X = left ? b.X - 2 * b.W : b.X + 2 * b.W;
    side.X = std::clamp(side.X, 0, std::max(0, image.Width - b.W));
    return side;
}

// The share of the box's pixels whose colour is more than the tolerance away (in any
// channel) from the mean colour of the reference box.
float ShareUnlike(const ScreenImage& image, const Box& box, const Box& reference, int tolerance)
{
    float mean[3] = {};
    image.MeanColour(reference.X, reference.Y, reference.W, reference.H, mean);
    return image.UnlikeShare(box.X, box.Y, box.W, box.H, mean, tolerance);
}

}  // namespace

void CheckModelsInTheWorld(PlayThrough& play)
{
    // The two models by the town stream in (their meshes load on the mesh thread) and are
    // marked in view; the pennant's animation runs.
    GameStateDump dump;
    const bool ready = play.WaitForState(
        [](const GameStateDump& d) {
            const std::vector<DumpedScenery> all = SceneryOf(d);
            const DumpedScenery* sign = Find(all, "SCE_TownSignpost");
            const DumpedScenery* pennant = Find(all, "SCE_TownPennant");
            return sign && pennant && sign->Loaded && sign->InView && pennant->Loaded && pennant->InView &&
                   pennant->Clock > 0.0f;
        },
        ModelWaitMs, &dump);
    std::vector<DumpedScenery> all = SceneryOf(dump);
    ASSERT_TRUE(ready) << "the town's scenery did not stream in and come into view; " << all.size()
                       << " scenery lines; " << play.LastFailure();

    // A model beyond its release distance holds none; a distant one within it does.
    const DumpedScenery* distant = Find(all, "SCE_FarMilestone");
    ASSERT_NE(nullptr, distant) << "the distant milestone is not in the world";
    EXPECT_GT(distant->Distance, 180.0f) << "the milestone stands inside its release distance";
    EXPECT_EQ(0, distant->Loaded) << "a model beyond its release distance is held";
    const DumpedScenery* cairn = Find(all, "SCE_CairnByTheFord");
    ASSERT_NE(nullptr, cairn);
    EXPECT_EQ(1, cairn->Loaded) << "a model inside its load distance is not held";
    const DumpedScenery* waymark = Find(all, Waymark);
    ASSERT_NE(nullptr, waymark) << "the waymark is not in the world";
    EXPECT_LT(waymark->Distance, WaymarkLoad) << "the waymark stands beyond its load distance at the start";
    EXPECT_EQ(1, waymark->Loaded) << "the waymark, near the start camera, holds no model";

    // Two pictures, the pennant's clip at least half a second further in the second. The
    // sway loops, and on a loaded machine the picture is taken an unknown time after the
    // dump that showed the clock, so a second picture may land on the first one's phase of
    // the loop: up to four later pictures are taken, each half a second of clip after the
    // one before, and the first that shows the pennant moved is the one judged below.
    ScreenImage first, second;
    ASSERT_TRUE(play.ScreenshotImage(L"Models1.png", &first)) << play.LastFailure();
    float clock = Find(all, "SCE_TownPennant")->Clock;
    GameStateDump later;
    for (int attempt = 0; attempt < 4; attempt++) {
        ASSERT_TRUE(play.WaitForState(
            [clock](const GameStateDump& d) {
                const std::vector<DumpedScenery> now = SceneryOf(d);
                const DumpedScenery* p = Find(now, "SCE_TownPennant");
                return p && p->Clock >= clock + 0.5f;
            },
            ModelWaitMs, &later))
            << "the pennant's animation clock stands still at " << clock << "; " << play.LastFailure();
        ASSERT_TRUE(play.ScreenshotImage(L"Models2.png", &second)) << play.LastFailure();
        const DumpedScenery* now = Find(SceneryOf(later), "SCE_TownPennant");
        ASSERT_NE(nullptr, now);
        clock = now->Clock;
        const Box box = ModelBox(*now, later, second);
        if (second.ChangedShare(first, box.X, box.Y, box.W, box.H) > 0.01f) {
            break;
        }
    }
    all = SceneryOf(later);

    for (const char* key : { "SCE_TownSignpost", "SCE_TownPennant" }) {
        const DumpedScenery* s = Find(all, key);
        ASSERT_NE(nullptr, s) << key;
        ASSERT_GE(s->X, 0.0f) << key << " is behind the camera";
        const Box box = ModelBox(*s, later, second);
        const Box bare = BesideBox(box, second);
        const float drawn = ShareUnlike(second, box, bare, 40);
        const float ground = ShareUnlike(second, bare, bare, 40);
        EXPECT_GT(drawn, 0.04f) << key << ": nothing unlike the ground around it where it stands (box " << box.X << ","
                                << box.Y << " " << box.W << "x" << box.H << ", ground " << ground << ")";
        EXPECT_GT(drawn, ground + 0.03f) << key;
    }
    const DumpedScenery* pennant = Find(all, "SCE_TownPennant");
    const Box box = ModelBox(*pennant, later, second);
    const Box bare = BesideBox(box, second);
    const float moved = second.ChangedShare(first, box.X, box.Y, box.W, box.H);
    const float still = second.ChangedShare(first, bare.X, bare.Y, bare.W, bare.H);
    EXPECT_GT(moved, 0.01f) << "the pennant shows the same pose in both pictures";
    EXPECT_GT(moved, still) << "the ground beside the pennant changed as much as the pennant";
}

void CheckModelStreamedOut(PlayThrough& play)
{
    // The scenery update gives a model back on the frames after the eye has passed the
    // release distance; the pans that brought the camera here took many frames already.
    GameStateDump dump;
    const bool out = play.WaitForState(
        [](const GameStateDump& d) {
            const DumpedScenery* w = Find(SceneryOf(d), Waymark);
            return w && w->Distance > WaymarkRelease && w->Loaded == 0;
        },
        StreamOutWaitMs, &dump);
    const DumpedScenery* waymark = Find(SceneryOf(dump), Waymark);
    ASSERT_NE(nullptr, waymark) << "the waymark is not in the world; " << play.LastFailure();
    EXPECT_GT(waymark->Distance, WaymarkRelease) << "the camera did not go beyond the waymark's release distance";
    EXPECT_TRUE(out) << "the waymark still holds its model at " << waymark->Distance << " from the eye (loaded "
                     << waymark->Loaded << ")";
}
