#include "PlayThroughWorldActorsChecks.h"
#include "PlayThrough.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

/*
================
CheckPlazasAndShip

The map's plaza ground (a brick square beside the town hall) is paved: the dump counts
its tiles and the draws of the last frame, and the screenshot holds a patch of the
brick's red-brown that neither the grass, the sand nor the sky has. The ship on the river
is somewhere else after two seconds of play.
================
*/
void CheckPlazasAndShip(PlayThrough& play, const std::wstring& picture)
{
    GameStateDump before;
    ASSERT_TRUE(play.Dump(&before)) << play.LastFailure();
    const std::vector<std::string> plazas = before.Fields("Plazas:");
    ASSERT_EQ(3u, plazas.size()) << "no plaza line in the state dump";
    EXPECT_GE(std::atoi(plazas[1].c_str()), 100) << "the map's plaza ground is not paved";
    EXPECT_GE(std::atoi(plazas[2].c_str()), 1) << "no plaza mesh was drawn in the last frame";
    const std::vector<std::string> ship = before.Fields("Ship:");
    ASSERT_GE(ship.size(), 6u) << "the sample map has no ship";
    EXPECT_EQ("1", ship[1]);

    ScreenImage image;
    ASSERT_TRUE(play.ScreenshotImage(picture, &image)) << play.LastFailure();
    int brick = 0;
    for (size_t p = 0; p + 2 < image.Rgb.size(); p += 3) {
        const int r = image.Rgb[p], g = image.Rgb[p + 1], b = image.Rgb[p + 2];
        brick += r > g + 35 && r > b + 45 && r > 70 ? 1 : 0;
    }
    EXPECT_GE(brick, 200) << "no brick-coloured pixels of the plaza in the picture";

    // Sixty frames of sailing; a loaded machine draws them at a second or more each.
    ASSERT_TRUE(play.WaitFrames(60, Ceiling::StartUpMs)) << play.LastFailure();
    GameStateDump after;
    ASSERT_TRUE(play.Dump(&after)) << play.LastFailure();
    const std::vector<std::string> moved = after.Fields("Ship:");
    ASSERT_GE(moved.size(), 6u);
    EXPECT_TRUE(moved[2] != ship[2] || moved[3] != ship[3]) << "the ship did not move: " << ship[2] << ", " << ship[3];
}
