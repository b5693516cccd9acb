#include "PlayThroughCityLifeChecks.h"
#include "PlayThrough.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const int MusicGame = 1;                       // the music list's channels
const int MusicMenu = 2;
const DWORD NoticeWaitMs = Ceiling::StartUpMs;

// "Music:" channel, menu slot, game slot, menu slot playing, game slot playing.
struct MusicLine {
    int Channel = -1, MenuSlot = -1, GameSlot = -1;
};

bool ReadMusic(const GameStateDump& dump, MusicLine* m)
{
    const std::vector<std::string> f = dump.Fields("Music:");
    if (f.size() != 6) {
        return false;
    }
    m->Channel = std::stoi(f[1]);
    m->MenuSlot = std::stoi(f[2]);
    m->GameSlot = std::stoi(f[3]);
    return true;
}

// "Notices:" count, then each notice's row, oldest first.
std::vector<int> ReadNotices(const GameStateDump& dump)
{
    std::vector<int> rows;
    const std::vector<std::string> f = dump.Fields("Notices:");
    for (size_t i = 2; i < f.size(); i++) {
        rows.push_back(std::stoi(f[i]));
    }
    return rows;
}

int FirstLineStarting(const std::vector<std::string>& log, const std::string& prefix, size_t from = 0)
{
    for (size_t i = from; i < log.size(); i++) {
        if (log[i].rfind(prefix, 0) == 0) {
            return (int)i;
        }
    }
    return -1;
}

} // namespace

void CheckMenuMusicPlays(PlayThrough& play)
{
    GameStateDump dump;
    ASSERT_TRUE(play.Dump(&dump)) << play.LastFailure();
    MusicLine music;
    ASSERT_TRUE(ReadMusic(dump, &music)) << "no Music: line in the state dump";
    EXPECT_EQ(MusicMenu, music.Channel) << "the main menu does not play the menu's channel";
    EXPECT_GE(music.MenuSlot, 0) << "the menu's tune has no sound slot";
}

/*
================
CheckGameMusicAndNotices

The notices are waited for at the town's fastest plain speed: each new day that finds the
town short of something (free workers, food, fuel, a home) lists one. The speed is set
back to the first afterwards.
================
*/
void CheckGameMusicAndNotices(PlayThrough& play)
{
    GameStateDump dump;
    ASSERT_TRUE(play.Dump(&dump)) << play.LastFailure();
    MusicLine music;
    ASSERT_TRUE(ReadMusic(dump, &music)) << "no Music: line in the state dump";
    EXPECT_EQ(MusicGame, music.Channel) << "the town does not play the game's channel";
    EXPECT_GE(music.GameSlot, 0) << "the game's track has no sound slot";
    EXPECT_NE(music.GameSlot, music.MenuSlot);

    const std::vector<std::string> log = play.Log();
    const int menu = FirstLineStarting(log, "PlayMenuMusic Slot:");
    const int game = FirstLineStarting(log, "ResumeGameMusic Slot:", menu < 0 ? 0 : (size_t)menu);
    EXPECT_GE(menu, 0) << "the menu's tune never played";
    EXPECT_GT(game, menu) << "the game's channel did not follow the menu's tune";

    ASSERT_TRUE(play.PressKey("4")) << play.LastFailure();
    GameStateDump later;
    const bool listed = play.WaitForState([](const GameStateDump& d) { return !ReadNotices(d).empty(); }, NoticeWaitMs,
                                          &later);
    ASSERT_TRUE(play.PressKey("1")) << play.LastFailure();
    ASSERT_TRUE(listed) << "no notice reached the HUD's list: " << play.LastFailure();
    for (int row : ReadNotices(later)) {
        EXPECT_GE(row, 0) << "a notice names no row of the notifications table";
    }
}
