#include "PlayThroughEffectsChecks.h"
#include "PlayThroughCalendarChecks.h"
#include "PlayThrough.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

namespace {

const char* const Chimney = "SCE_SmokingChimney";
const DWORD ChimneyWaitMs = Ceiling::StreamMs;
const int   PictureTolerance = 10;             // a channel step that counts as a change
const float SmokeApartSeconds = 4.0f;          // game time between the two pictures

// The chimney's "Scenery:" line of the dump: its middle on the back buffer and the pixel
// length of half its frustum radius upwards, 6 world units (its foot lies one of those
// below the middle, the smoke leaves the stack half of one above it).
struct ChimneyOnScreen {
    int   Loaded = 0, InView = 0;
    float X = -1.0f, Y = -1.0f, Unit = 0.0f;
    int   Particles = -1;                      // the live particles of its emitters
};

bool FindChimney(const GameStateDump& dump, ChimneyOnScreen* out)
{
    const std::string prefix = std::string("Scenery:\t") + Chimney + "\t";
    for (const std::string& line : dump.Lines) {
        if (line.rfind(prefix, 0) == 0) {
            std::istringstream in(line.substr(prefix.size()));
            float distance = 0.0f, clock = 0.0f;
            in >> out->Loaded >> out->InView >> distance >> out->X >> out->Y >> out->Unit >> clock >> out->Particles;
            return true;
        }
    }
    return false;
}

struct Region {
    int X = 0, Y = 0, W = 0, H = 0;
};

// A region in picture pixels, given in back-buffer pixels.
Region ToPicture(float x, float y, float w, float h, const GameStateDump& dump, const ScreenImage& image)
{
    const std::vector<std::string> size = dump.Fields("BackBuffer:");
    const float width = size.size() >= 3 ? std::stof(size[1]) : (float)image.Width;
    const float height = size.size() >= 3 ? std::stof(size[2]) : (float)image.Height;
    const float sx = (float)image.Width / std::max(width, 1.0f), sy = (float)image.Height / std::max(height, 1.0f);
    return { (int)(x * sx), (int)(y * sy), std::max(1, (int)(w * sx)), std::max(1, (int)(h * sy)) };
}

}   // namespace

void CheckChimneySmokes(PlayThrough& play)
{
    GameStateDump dump;
    ChimneyOnScreen chimney;
    const bool ready = play.WaitForState(
        [&](const GameStateDump& d) {
            ChimneyOnScreen c;
            return FindChimney(d, &c) && c.Loaded && c.InView && c.X >= 0.0f && c.Unit > 4.0f;
        },
        ChimneyWaitMs, &dump);
    const bool found = FindChimney(dump, &chimney);
    ASSERT_TRUE(found) << "the sample map has no " << Chimney;
    ASSERT_TRUE(ready) << "the chimney did not stream in and come into view of the start camera (loaded "
                       << chimney.Loaded << ", in view " << chimney.InView << ", at " << chimney.X << " "
                       << chimney.Y << ", unit " << chimney.Unit << "); " << play.LastFailure();
    // A new town stands still until its time is started, and a standing game's particles
    // neither age nor come out: the time runs at the first speed, as it does for the
    // villagers' checks later. Its smoke lives six seconds: after a few the plume stands
    // over the stack.
    ASSERT_TRUE(play.PressKey("1")) << play.LastFailure();
    ASSERT_TRUE(play.WaitFrames(90, Ceiling::PlayMs, &dump)) << play.LastFailure();
    ASSERT_TRUE(FindChimney(dump, &chimney));

    ScreenImage first, second;
    ASSERT_TRUE(play.ScreenshotImage(L"Smoke1.png", &first)) << play.LastFailure();
    // Some seconds of game time apart, so that the puffs have moved on. A count of frames
    // would not do: a quick machine gives short frames, and a slow one has its frame's
    // step capped.
    GameStateDump shot;
    ASSERT_TRUE(play.Dump(&shot)) << play.LastFailure();
    const double from = PlayedDays(shot);
    ASSERT_GE(from, 0.0) << "the state dump has no calendar line";
    GameStateDump later;
    const bool apart = play.WaitForState(
        [&](const GameStateDump& d) { return PlayedDays(d) >= from + SmokeApartSeconds / PlayedSecondsPerDay; }, Ceiling::StepMs,
        &later);
    ASSERT_TRUE(apart) << "the game's time did not run on " << SmokeApartSeconds << " s: " << play.LastFailure();
    ASSERT_TRUE(play.ScreenshotImage(L"Smoke2.png", &second)) << play.LastFailure();
    const double played = (PlayedDays(later) - from) * PlayedSecondsPerDay;

    // The smoke rises over the stack and its pull carries it along the world's x axis, up
    // and to the left under this start camera: the region above the stack reaches from
    // just right of the town hall's flag (which waves a length to its left) to half a
    // length right of the stack, and from the stack's top two lengths up. It keeps clear
    // of the signpost's flickering torch two lengths to the right. The control is as
    // large, on the ground before the chimney's foot, where nothing moves. A thin plume
    // changes a few hundredths of the region.
    const float u = chimney.Unit;
    const Region smoke = ToPicture(chimney.X - 0.9f * u, chimney.Y - 2.3f * u, 1.5f * u, 1.9f * u, dump, first);
    const Region ground = ToPicture(chimney.X - 0.9f * u, chimney.Y + 1.5f * u, 1.5f * u, 1.9f * u, dump, first);
    const float smokeChange = first.ChangedShare(second, smoke.X, smoke.Y, smoke.W, smoke.H, PictureTolerance);
    const float groundChange = first.ChangedShare(second, ground.X, ground.Y, ground.W, ground.H, PictureTolerance);
    EXPECT_GT(smokeChange, 0.015f) << "the region above the chimney did not change between the pictures: no smoke";
    EXPECT_LT(groundChange, 0.02f) << "the ground before the chimney changed as well: the pictures differ all over";
    EXPECT_GT(smokeChange, groundChange + 0.01f);
    const std::vector<std::string> quads = dump.Fields("ParticleQuads:");
    std::ostringstream seen;
    seen << "pictures " << played << " s of play apart; chimney at " << chimney.X << " " << chimney.Y << " (unit " << u << " px): changed above "
         << smokeChange << ", on the ground " << groundChange << "; " << chimney.Particles
         << " live particles, " << (quads.size() >= 2 ? quads[1] : std::string("?")) << " particle quads drawn";
    printf("%s\n", seen.str().c_str());
    EXPECT_GT(chimney.Particles, 4) << "the chimney's emitter has no smoke to draw: " << seen.str();
    ::testing::Test::RecordProperty("ChimneySmoke", seen.str());
}

void CheckTorchFlareDrawn(PlayThrough& play)
{
    // The town's signpost stands in view of the start camera with its torch: its flare's
    // two patches are drawn over the scene once its occlusion queries have seen the flame.
    GameStateDump dump;
    const auto drawn = [](const GameStateDump& d) {
        const std::vector<std::string> f = d.Fields("FlareQuads:");
        return f.size() >= 2 && std::stoi(f[1]) >= 2;
    };
    const bool seen = play.WaitForState(drawn, Ceiling::CommandMs, &dump);
    const std::vector<std::string> quads = dump.Fields("FlareQuads:");
    ASSERT_GE(quads.size(), 2u) << "the state dump has no FlareQuads line";
    std::string counts;
    for (size_t i = 1; i < quads.size(); i++) {
        counts += " " + quads[i];
    }
    printf("[ flare ] patches drawn, flares drawable, most seen:%s\n", counts.c_str());
    EXPECT_TRUE(seen) << "the torch's flare was not drawn (patches, drawable flares, most seen:" << counts << "); "
                      << play.LastFailure();
}
