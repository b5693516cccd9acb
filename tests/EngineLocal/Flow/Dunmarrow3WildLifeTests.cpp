// The sample map's wild life in a game started as the player starts one: the map's lair
// file gives its lairs and their animals, and the game's frames build the lairs'
// waypoints and walk the animals.
#include <gtest/gtest.h>
#include "GameFlowFixtures.h"
#include "Morvane_Lairs.h"
#include "Morvane_OrvaneWildAnimal.h"
#include "FileTestEnvironment.h"

#include <cmath>
#include <cstdio>
#include <vector>

namespace {

::testing::Environment* const Threads = AddFileTestEnvironment(new FlowThreadsEnvironment);

class WildLife : public GameFlowMainLoop {};

}   // namespace

TEST_F(WildLife, TheSampleMapsLairsHoldTheirAnimalsAndTheGamesFramesWalkThem)
{
    ASSERT_TRUE(PassUntil(GS_FRONTEND, 50));
    MSG first = {};
    ASSERT_TRUE(RunMainLoopPass(first));
    RequestNewGame(L"Thornmere");
    ASSERT_TRUE(PassUntil(GS_INGAME, 50));

    // The lair file: boars, bears and foxes with 5, 4 and 7 animals, each bound to its lair.
    ASSERT_EQ(3u, GameGlobal.Lairs.ElementNum());
    const int32_t kinds[3] = { 0, 1, 2 };
    const uint32_t animals[3] = { 5, 4, 7 };
    for (uint32_t i = 0; i < 3; i++) {
        const CMVOrvaneLair* lair = GameGlobal.Lairs[i];
        EXPECT_EQ(kinds[i], lair->LairIndex);
        ASSERT_EQ(animals[i], lair->WildAnimals.ElementNum());
        for (uint32_t a = 0; a < lair->WildAnimals.ElementNum(); a++) {
            EXPECT_EQ(lair, lair->WildAnimals[a]->Lair);
            EXPECT_EQ(kinds[i], lair->WildAnimals[a]->AnimalKind);
        }
        EXPECT_NE(nullptr, lair->Assembly);
    }
    ASSERT_EQ(16u, GameGlobal.WildAnimals.ElementNum());
    std::vector<qeFloat3> start;
    for (uint32_t i = 0; i < GameGlobal.WildAnimals.ElementNum(); i++) {
        start.push_back(GameGlobal.WildAnimals[i]->Position);
    }

    // While the new town waits for its hall its time stands, and so do its animals.
    MSG message = {};
    ASSERT_EQ(0.0f, QEngine->TimeScale);
    for (int pass = 0; pass < 30; pass++) {
        ASSERT_TRUE(RunMainLoopPass(message));
    }
    for (uint32_t i = 0; i < GameGlobal.WildAnimals.ElementNum(); i++) {
        const qeFloat3& at = GameGlobal.WildAnimals[i]->Position;
        EXPECT_LT(std::hypot(at.x - start[i].x, at.z - start[i].z), 0.01f) << "animal " << i << " walked in a paused town";
    }
    // Frames of the running town, as once its hall stands.
    QEngine->TimeScale = QEngine->GameSpeedScales[0];
    for (int pass = 0; pass < 200; pass++) {
        ASSERT_TRUE(RunMainLoopPass(message));
    }
    int moved = 0, walking = 0;
    for (uint32_t i = 0; i < GameGlobal.WildAnimals.ElementNum(); i++) {
        const CMVOrvaneWildAnimal* a = GameGlobal.WildAnimals[i];
        EXPECT_EQ(1, a->Updated) << "animal " << i << " was not updated by the game";
        moved += std::hypot(a->Position.x - start[i].x, a->Position.z - start[i].z) > 0.5f ? 1 : 0;
        walking += a->State == WILD_GO_TO_WAYPOINT || a->State == WILD_ROAM || a->State == WILD_RETURN_TO_LAIR ? 1 : 0;
    }
    // Every lair found its waypoints (one that finds none is given up and leaves the game).
    ASSERT_EQ(3u, GameGlobal.Lairs.ElementNum()) << "a lair found no waypoints";
    for (uint32_t i = 0; i < GameGlobal.Lairs.ElementNum(); i++) {
        EXPECT_TRUE(GameGlobal.Lairs[i]->WaypointsReady) << "lair " << i;
        EXPECT_GT(GameGlobal.Lairs[i]->Waypoints.ElementNum(), 0u) << "lair " << i;
    }
    printf("[ wild life ] %d of 16 animals moved, %d walking, game time %.2f s a frame\n", moved, walking,
           QEngine->GameDelta);
    EXPECT_GT(moved, 0) << "no wild animal walked in 200 frames";
}
