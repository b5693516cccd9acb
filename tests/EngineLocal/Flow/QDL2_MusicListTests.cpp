// The music list: the file reader, the in-game playlist without recent repeats, the first
// in-game track, the three channel switches and the game-over track, read off the requests
// the manager leaves in the sound request queue. The sound thread's part (a load finishes,
// a track ends) is played by the tests on the sound table's slots.
#include "QDL2_MusicList.h"
#include "QDL2_GameGlobal.h"
#include "QE_BaseTable.h"
#include "QE_EngineGlobal.h"
#include "QE_Sound.h"
#include "QE_SoundQueue.h"
#include "QE_String.h"
#include "EngineRootEnvironment.h"
#include "LogCapture.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>
#include <vector>

namespace {

class MusicList : public FreshEngineRootTest {
protected:
    void SetUp() override
    {
        FreshEngineRootTest::SetUp();
        ResetMusicManager();
        FreeAllSlots();
        srand(7);
    }
    void TearDown() override
    {
        ResetMusicManager();
        FreeAllSlots();
        GetSoundUnit()->AllPaused = 0;
        GetSoundUnit()->CurrentMusic = -1;
        FreshEngineRootTest::TearDown();
    }
    static void FreeAllSlots()
    {
        for (int32_t i = 0; i < SOUND_SLOT_COUNT; i++) {
            SoundSlot* slot = GetSoundSlot(i);
            slot->State = SOUND_STATE_FREE;
            slot->Created = 0;
            slot->KeyName[0] = 0;
        }
    }
    static QE_SoundQueue& Queue() { return QEngine->SoundQueue; }
    static MusicManager& Music() { return *GetMusicManager(); }

    // The sound thread's part: every waiting load finishes into its slot.
    static void FinishLoads()
    {
        wChar name[SOUND_QUEUE_NAME_SIZE];
        int32_t slot = -1;
        uint8_t flag = 0;
        while (Queue().PopCreateMusicItem(name, &slot, &flag)) {
            SoundSlot* sound = GetSoundSlot(slot);
            copywchar(name, SOUND_KEY_SIZE, sound->KeyName);
            sound->Created = 1;
            sound->State = SOUND_STATE_READY;
        }
    }
    // The queued commands ran, and the track they started has ended; released slots are free.
    static void RunCommandsToTheirEnd()
    {
        CContainer<QE_SoundQueue::sQueueItem>& commands = Queue().CommandList;
        for (uint32_t i = 0; i < commands.ElementNum(); i++) {
            if (commands[i]->kind == QE_SoundQueue::ITEM_RELEASE) {
                SoundSlot* sound = GetSoundSlot(commands[i]->soundId);
                sound->Created = 0;
                sound->State = SOUND_STATE_FREE;
                sound->KeyName[0] = 0;
            }
        }
        commands.DeleteAllPointers();
    }
    static std::wstring SlotName(int32_t slot) { return slot >= 0 ? GetSoundSlot(slot)->KeyName : L""; }
    static bool Queued(int32_t kind, int32_t slot)
    {
        for (uint32_t i = 0; i < Queue().CommandList.ElementNum(); i++) {
            if (Queue().CommandList[i]->kind == kind && Queue().CommandList[i]->soundId == slot) {
                return true;
            }
        }
        return false;
    }
    static std::wstring WriteList(const wchar_t* name, const std::wstring& text)
    {
        std::string bytes = "\xFF\xFE";
        for (wchar_t c : text) {
            bytes += (char)(c & 0xFF);
            bytes += (char)(c >> 8);
        }
        MakeFolders(L"MusicFixtures");
        const std::wstring path = std::wstring(L"MusicFixtures\\") + name;
        WriteFileBytes(path, bytes);
        return path;
    }
    static void Playlist(const std::vector<std::wstring>& names)
    {
        for (const std::wstring& name : names) {
            AddGameMusic(name.c_str());
        }
    }
    // The game channel plays the first in-game track, which has been heard to its end.
    static void StartPlaying()
    {
        StartMusic();
        ResumeGameMusic();
        FinishLoads();
        RunCommandsToTheirEnd();
    }
};

TEST_F(MusicList, TheFileNamesTheMenuTrackAndThePlaylist)
{
    const std::wstring path = WriteList(L"list.mvml", L"Stray Menu: { Music_Fields Music_Other } Loose\n"
                                                      L"Game: { Music_13 Music_Two } Game: { Music_Three }\n");
    ASSERT_TRUE(LoadMusicListFile(path.c_str()));
    ASSERT_EQ(3u, Music().Playlist.ElementNum());
    const wchar_t* expected[] = { L"Music_13", L"Music_Two", L"Music_Three" };
    for (uint32_t i = 0; i < 3; i++) {
        EXPECT_EQ(std::wstring(expected[i]), Music().Playlist[i]->Name) << i;
    }
    ASSERT_EQ(2u, Queue().CreateList.ElementNum()) << "one load for the menu, one for the first in-game name";
    EXPECT_EQ(std::wstring(L"Music_Fields"), Queue().CreateList[0]->name);
    EXPECT_EQ(Music().MenuSlot, Queue().CreateList[0]->slot);
    EXPECT_EQ(std::wstring(L"Music_13"), Queue().CreateList[1]->name);
    EXPECT_EQ(Music().GameSlot, Queue().CreateList[1]->slot);
    EXPECT_NE(Music().MenuSlot, Music().GameSlot);
    EXPECT_EQ(MUSIC_STATE_NONE, Music().State);

    ResetMusicManager();
    Queue().ClearCreateList();
    LogCapture log;
    EXPECT_FALSE(LoadMusicListFile(L"MusicFixtures\\missing.mvml"));
    EXPECT_EQ(0u, Music().Playlist.ElementNum());
    EXPECT_EQ(-1, Music().MenuSlot);
    EXPECT_EQ(0u, Queue().CreateList.ElementNum());
}

// The data tree's list: its names are music rows of the sound table, the first in-game
// track among them.
TEST_F(MusicList, TheDataTreesListNamesMusicOfTheSoundTable)
{
    LoadBaseList(L"Data\\Base\\Base.mvdb");
    LoadMusicList();
    ASSERT_LE(4u, Music().Playlist.ElementNum());
    bool first = false;
    for (uint32_t i = 0; i < Music().Playlist.ElementNum(); i++) {
        const wChar* name = Music().Playlist[i]->Name;
        const int32_t row = GetFieldId(SOUND_TABLE, name);
        ASSERT_LE(0, row) << Narrow(name);
        EXPECT_EQ(SOUND_SORT_MUSIC, QueryFieldInt(SOUND_TABLE, row, 2)) << Narrow(name);
        first = first || wcscmp(name, FIRST_GAME_TRACK) == 0;
    }
    EXPECT_TRUE(first);
    ASSERT_LE(1u, Queue().CreateList.ElementNum());
    EXPECT_EQ(SOUND_SORT_MUSIC, QueryFieldInt(SOUND_TABLE, GetFieldId(SOUND_TABLE, Queue().CreateList[0]->name), 2));
    EXPECT_LE(0, GetFieldId(SOUND_TABLE, L"EventFail"));
    ReleaseBase();
}

// After each ended track the next one is none of the names kept in the history: with five
// names it keeps two (the last two played), with three names also two, so one choice is
// left, and with four names one.
TEST_F(MusicList, TheNextTrackIsNoneOfTheLastPlayed)
{
    const struct {
        std::vector<std::wstring> Names;
        size_t                    Kept;
    } cases[] = {
        { { L"Music_13", L"B", L"C", L"D", L"E" }, 2 },
        { { L"Music_13", L"B", L"C" }, 2 },
        { { L"Music_13", L"B", L"C", L"D" }, 1 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Names.size());
        ResetMusicManager();
        FreeAllSlots();
        Queue().ClearCreateList();
        Queue().CommandList.DeleteAllPointers();
        Playlist(c.Names);
        StartPlaying();
        std::vector<std::wstring> played = { SlotName(Music().GameSlot) };
        ASSERT_EQ(FIRST_GAME_TRACK, played.back());
        std::set<std::wstring> heard;
        for (int change = 0; change < 40; change++) {
            const int32_t ended = Music().GameSlot;
            LogCapture log;
            UpdateGameMusic();
            ASSERT_NE(ended, Music().GameSlot);
            EXPECT_TRUE(Queued(QE_SoundQueue::ITEM_RELEASE, ended)) << "the ended track's slot is let go";
            EXPECT_TRUE(Queued(QE_SoundQueue::ITEM_PLAY, Music().GameSlot));
            EXPECT_EQ(Music().GameSlot, GetSoundUnit()->CurrentMusic);
            ASSERT_LE(Music().History.ElementNum(), c.Kept);
            FinishLoads();
            const std::wstring next = SlotName(Music().GameSlot);
            EXPECT_TRUE(log.Contains("Play music: Last:" + std::to_string(ended) + " New:" +
                                     std::to_string(Music().GameSlot) + " <" + Narrow(next) + ">"));
            for (size_t back = 1; back <= c.Kept && back <= played.size(); back++) {
                EXPECT_NE(played[played.size() - back], next) << change;
            }
            played.push_back(next);
            heard.insert(next);
            RunCommandsToTheirEnd();
        }
        EXPECT_EQ(c.Names.size(), heard.size()) << "every track comes round";
    }
}

// A playlist of one name plays it again and again in the same slot.
TEST_F(MusicList, ASingleTrackRepeatsForever)
{
    Playlist({ L"Music_13" });
    StartPlaying();
    const int32_t slot = Music().GameSlot;
    for (int i = 0; i < 3; i++) {
        UpdateGameMusic();
        EXPECT_EQ(slot, Music().GameSlot);
        EXPECT_TRUE(Queued(QE_SoundQueue::ITEM_PLAY, slot));
        EXPECT_EQ(0u, Queue().CreateList.ElementNum());
        RunCommandsToTheirEnd();
    }
}

// No change while the window is away (the sounds are paused), while the track still plays
// or waits for its first play, or outside the game channel.
TEST_F(MusicList, NoTrackChangesWhileTheGameIsNotListening)
{
    Playlist({ L"Music_13", L"B", L"C", L"D", L"E" });
    StartPlaying();
    const int32_t slot = Music().GameSlot;
    GetSoundUnit()->AllPaused = 1;
    UpdateGameMusic();
    EXPECT_EQ(slot, Music().GameSlot);
    GetSoundUnit()->AllPaused = 0;

    Queue().AddPlayMusicItem(slot, 1.0f, 1.0f);   // loaded, its play not yet carried out
    UpdateGameMusic();
    EXPECT_EQ(slot, Music().GameSlot);
    RunCommandsToTheirEnd();

    GetSoundSlot(slot)->State = SOUND_STATE_LOADING;
    UpdateGameMusic();
    EXPECT_EQ(slot, Music().GameSlot);
    GetSoundSlot(slot)->State = SOUND_STATE_READY;

    PlayMenuMusic();
    RunCommandsToTheirEnd();
    UpdateGameMusic();
    EXPECT_EQ(slot, Music().GameSlot);
    EXPECT_EQ(0u, Queue().CreateList.ElementNum());
}

// A game loaded while the first in-game track plays keeps it; a later track makes way for
// it; a playlist without it plays nothing and says so.
TEST_F(MusicList, StartingAGameBeginsWithTheFirstTrackOnce)
{
    Playlist({ L"Music_Two", L"Music_13", L"Music_Three", L"Music_Four", L"Music_Five" });
    const int32_t readerSlot = Music().GameSlot;
    FinishLoads();
    LogCapture log;
    StartMusic();
    EXPECT_TRUE(Queued(QE_SoundQueue::ITEM_RELEASE, readerSlot));
    ASSERT_EQ(1u, Music().History.ElementNum());
    EXPECT_EQ(std::wstring(L"Music_Two"), Music().History[0]->Name);
    const int32_t first = Music().GameSlot;
    EXPECT_TRUE(log.Contains("StartMusic: Last:" + std::to_string(readerSlot) + " New:" + std::to_string(first) +
                             " <Music_13>"));
    EXPECT_TRUE(Queued(QE_SoundQueue::ITEM_PLAY, first));
    ASSERT_EQ(1u, Queue().CreateList.ElementNum());

    StartMusic();                              // while its load still waits
    StartMusic();
    EXPECT_EQ(first, Music().GameSlot);
    EXPECT_EQ(1u, Queue().CreateList.ElementNum());
    EXPECT_EQ(first, GetRequestedMusicSlot());

    ResetMusicManager();
    Queue().ClearCreateList();
    Playlist({ L"Music_Two", L"Music_Three" });
    FinishLoads();
    LogCapture missing;
    StartMusic();
    EXPECT_EQ(-1, Music().GameSlot);
    EXPECT_EQ(0u, Music().History.ElementNum());
    EXPECT_TRUE(missing.Contains("Error! StartMusic same music: 0 2"));
}

// Each switch stops the channel that plays and starts its own; a channel without a slot
// leaves none playing.
TEST_F(MusicList, TheChannelSwitchesStopOneChannelAndStartAnother)
{
    SetMenuMusic(L"Music_Fields");
    Playlist({ L"Music_13" });
    SetEventFailMusic();
    const int32_t menu = Music().MenuSlot, game = Music().GameSlot, event = Music().EventSlot;
    FinishLoads();
    using Switch = void (*)();
    const struct {
        const char* Name;
        int32_t     From;
        Switch      Call;
        int32_t     Stopped, Played, State;
    } cases[] = {
        { "menu from none", MUSIC_STATE_NONE, PlayMenuMusic, -1, menu, MUSIC_STATE_MENU },
        { "menu from game", MUSIC_STATE_GAME, PlayMenuMusic, game, menu, MUSIC_STATE_MENU },
        { "menu from event", MUSIC_STATE_EVENT, PlayMenuMusic, event, menu, MUSIC_STATE_MENU },
        { "menu again", MUSIC_STATE_MENU, PlayMenuMusic, -1, -1, MUSIC_STATE_MENU },
        { "game from menu", MUSIC_STATE_MENU, ResumeGameMusic, menu, game, MUSIC_STATE_GAME },
        { "game from event", MUSIC_STATE_EVENT, ResumeGameMusic, event, game, MUSIC_STATE_GAME },
        { "event from game", MUSIC_STATE_GAME, PlayEventMusic, game, event, MUSIC_STATE_EVENT },
        { "event from menu", MUSIC_STATE_MENU, PlayEventMusic, menu, event, MUSIC_STATE_EVENT },
        { "event again", MUSIC_STATE_EVENT, PlayEventMusic, -1, -1, MUSIC_STATE_EVENT },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Queue().CommandList.DeleteAllPointers();
        Music().State = c.From;
        c.Call();
        EXPECT_EQ(c.State, Music().State);
        size_t expected = 0;
        if (c.Stopped >= 0) {
            EXPECT_TRUE(Queued(QE_SoundQueue::ITEM_STOP, c.Stopped));
            expected++;
        }
        if (c.Played >= 0) {
            EXPECT_TRUE(Queued(QE_SoundQueue::ITEM_PLAY, c.Played));
            EXPECT_EQ(c.Played, GetSoundUnit()->CurrentMusic);
            expected++;
        }
        EXPECT_EQ(expected, Queue().CommandList.ElementNum());
    }

    // Without a slot of its own a channel stops the other and plays nothing.
    Queue().CommandList.DeleteAllPointers();
    Music().State = MUSIC_STATE_GAME;
    Music().MenuSlot = -1;
    PlayMenuMusic();
    EXPECT_EQ(MUSIC_STATE_NONE, Music().State);
    EXPECT_TRUE(Queued(QE_SoundQueue::ITEM_STOP, game));
    EXPECT_EQ(-1, GetSoundUnit()->CurrentMusic);
    // A game slot whose release waits is not played again, but its channel is the game's.
    Queue().CommandList.DeleteAllPointers();
    Queue().AddReleaseMusicItem(game);
    ResumeGameMusic();
    EXPECT_EQ(MUSIC_STATE_GAME, Music().State);
    EXPECT_FALSE(Queued(QE_SoundQueue::ITEM_PLAY, game));
}

// The game over loads "EventFail" once; another event track is released for it.
TEST_F(MusicList, TheGameOverTrackIsLoadedOnce)
{
    SetEventFailMusic();
    const int32_t slot = Music().EventSlot;
    ASSERT_LE(0, slot);
    SetEventFailMusic();
    EXPECT_EQ(slot, Music().EventSlot);
    EXPECT_EQ(1u, Queue().CreateList.ElementNum()) << "its load waits: no second one";
    FinishLoads();
    SetEventFailMusic();
    EXPECT_EQ(slot, Music().EventSlot);
    EXPECT_EQ(0u, Queue().CreateList.ElementNum());

    copywchar(L"Other_Event", SOUND_KEY_SIZE, GetSoundSlot(slot)->KeyName);
    SetEventFailMusic();
    EXPECT_TRUE(Queued(QE_SoundQueue::ITEM_RELEASE, slot));
    ASSERT_EQ(1u, Queue().CreateList.ElementNum());
    EXPECT_EQ(std::wstring(L"EventFail"), Queue().CreateList[0]->name);
    ReleaseEventMusic();
    EXPECT_EQ(-1, Music().EventSlot);
}

// Every sound slot taken: the game over's track takes none, queues no load into slot -1 and
// says so; once one slot is free again the next request takes that one slot and only it.
TEST_F(MusicList, WithEverySlotTakenTheGameOverTrackTakesNoSlot)
{
    while (GetFreeSoundSlot() >= 0) {
    }
    LogCapture log;
    SetEventFailMusic();
    EXPECT_EQ(-1, Music().EventSlot);
    EXPECT_EQ(0u, Queue().CreateList.ElementNum()) << "no load into a slot that was never taken";
    EXPECT_EQ(1, log.Count("Error! Music <EventFail>: no free sound slot"));

    GetSoundSlot(400)->State = SOUND_STATE_FREE;
    GetSoundSlot(401)->State = SOUND_STATE_FREE;
    SetEventFailMusic();
    EXPECT_EQ(400, Music().EventSlot);
    EXPECT_EQ(SOUND_STATE_FREE, GetSoundSlot(401)->State) << "a second slot is left free";
    ASSERT_EQ(1u, Queue().CreateList.ElementNum());
    EXPECT_EQ(400, Queue().CreateList[0]->slot);
    FinishLoads();
}

}   // namespace
