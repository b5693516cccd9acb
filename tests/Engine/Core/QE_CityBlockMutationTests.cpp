// Mutation harness rows of the city's own save blocks and the music list (the notices, the
// annual log, the global bonuses): in a file of their own, so that each file of the
// harness keeps within its time. The damage, the watchdog and the run of a row are the
// harness's (Support/MutationHarness.h).
#include <gtest/gtest.h>
#include "Morvane_GlobalBonuses.h"
#include "Morvane_SocialPolicies.h"
#include "Morvane_Research.h"
#include "Morvane_Quests.h"
#include "QDL2_AnnualLog.h"
#include "QDL2_AnnualLogSave.h"
#include "QDL2_GameGlobal.h"
#include "QDL2_HUDNotifications.h"
#include "QDL2_MusicList.h"
#include "QDL2_SaveGame.h"
#include "QE_BaseTable.h"
#include "QE_EngineGlobal.h"
#include "QE_FileIO.h"
#include "QE_Sound.h"
#include "QE_SoundQueue.h"
#include "QE_String.h"
#include "EngineRootEnvironment.h"
#include "FileTestEnvironment.h"
#include "MutationHarness.h"
#include "TestFiles.h"

#include <algorithm>
#include <functional>
#include <string>

namespace {
const auto* const Root = AddFileTestEnvironment(new EngineRootEnvironment);

::testing::AssertionResult Same(const std::string& a, const std::string& b, const char* what)
{
    if (a == b) {
        return ::testing::AssertionSuccess();
    }
    size_t at = 0;
    while (at < a.size() && at < b.size() && a[at] == b[at]) {
        at++;
    }
    return ::testing::AssertionFailure() << what << " differ at byte " << at << " (" << a.size() << " and " << b.size()
                                         << " bytes)";
}

bool WriteInput(const wchar_t* path, const std::string& bytes)
{
    return WriteFileBytes(path, bytes);
}


// The HUD notices' block "Notice" and the annual log's block "Annual" over the game's own
// lists: a target of one notice and one entry; a read list is valid when it writes back
// what it read.
std::string NoticeBlock()
{
    return FileBytesOf(L"Mutations\\NoticeBack.bin", WriteHUDNotificationBlock);
}

std::string AnnualBlock()
{
    return FileBytesOf(L"Mutations\\AnnualBack.bin", WriteAnnualLogBlock);
}

void ResetNoticeTarget()
{
    ReleaseHUDNotificationList();
    HUDNotification* notice = GameGlobal.Notifications.Notices.AddNew();
    notice->Id = 3;
    notice->Remaining = 4.5f;
}

void ResetAnnualTarget()
{
    ReleaseAnnualLog();
    AddAnnualLog(1, 2, 3, 2, L"LOG_TownFounded", 0, 0, 0);
}

std::string NoticeSeed()
{
    ReleaseHUDNotificationList();
    for (int32_t i = 0; i < 3; i++) {
        HUDNotification* notice = GameGlobal.Notifications.Notices.AddNew();
        notice->Id = 3 + i;
        notice->Value = 10 * i;
        notice->Value2 = -i;
        notice->Remaining = 2.5f * i;
        notice->Elapsed = 0.5f;
        copywchar(L"shown", notice->Text);
    }
    return NoticeBlock();
}

std::string AnnualSeed()
{
    ReleaseAnnualLog();
    AddAnnualLog(0, 3, 0, 0, L"", 1, 0, 0);
    AddAnnualLog(0, 3, 0, 2, L"LOG_TownFounded", 0, 0, 0);
    AddAnnualLog(2, 7, 19, 10, L"LOG_Married", 4, 1, 300 + (264 << 12));
    return AnnualBlock();
}

::testing::AssertionResult NoticesWriteBackTheSame(const std::string&)
{
    const std::string first = NoticeBlock();
    ReleaseHUDNotificationList();
    if (first.empty() || !ReadBlockFile(L"Mutations\\NoticeAgain.bin", first, LoadBinHUDNotificationList)) {
        return ::testing::AssertionFailure() << "what it read does not read back";
    }
    return Same(first, NoticeBlock(), "the two writes");
}

::testing::AssertionResult AnnualWritesBackTheSame(const std::string&)
{
    const std::string first = AnnualBlock();
    ReleaseAnnualLog();
    if (first.empty() || !ReadBlockFile(L"Mutations\\AnnualAgain.bin", first, LoadBinLogsList)) {
        return ::testing::AssertionFailure() << "what it read does not read back";
    }
    return Same(first, AnnualBlock(), "the two writes");
}

// The global bonuses' block "GlBonus" over the data tree's bonuses table: a read is valid
// when it writes back the same bytes a second time; a refused one changes no value.
GlobalBonusManager BonusTarget;

std::string BonusBlock()
{
    return FileBytesOf(L"Mutations\\GlBonusBack.bin", [](QE_FileIO* f) { return WriteGlobalBonusBlock(&BonusTarget, f); });
}

void ResetBonusTarget()
{
    if (GetBaseTableCount() == 0) {
        LoadBaseList(L"Data\\Base\\Base.mvdb");
    }
    InitGlobalBonusManager(&BonusTarget);
    BonusTarget.BaseList[0]->Value = 0.5f;
}

std::string BonusSeed()
{
    ResetBonusTarget();
    for (uint32_t i = 0; i < BonusTarget.BaseList.ElementNum(); i++) {
        BonusTarget.BaseList[i]->Value = 0.125f * (float)i;
        BonusTarget.PolicyList[i]->Value = i % 2 ? 0.25f : 0.0f;
        BonusTarget.TotalList[i]->Value = BonusTarget.BaseList[i]->Value + BonusTarget.PolicyList[i]->Value;
    }
    const std::string seed = BonusBlock();
    ResetBonusTarget();
    return seed;
}

bool ReadBonusBlock(const std::string& bytes)
{
    return ReadBlockFile(L"Mutations\\MutatedGlBonus.bin", bytes, [](QE_FileIO* f) {
        return LoadGlobalBonusManagerFromSaveFileBin(&BonusTarget, f, SaveFormatVersion);
    });
}

::testing::AssertionResult BonusesWriteBackTheSame(const std::string&)
{
    const std::string first = BonusBlock();
    InitGlobalBonusManager(&BonusTarget);
    if (first.empty() || !ReadBonusBlock(first)) {
        return ::testing::AssertionFailure() << "what it read does not read back";
    }
    return Same(first, BonusBlock(), "the two writes");
}

// The social policies: the block "SocPol" over the data tree's decrees (a read is valid
// when it writes back the same bytes a second time; a refused one changes no list), and
// the definitions file, whose every input is read: each policy with levels offers its
// last one, in order.
SocialPolicyManager PolicyTarget;
CContainer<UnlockedPolicyName> UnlockedTarget{ 4, 4 };

void ResetPolicyTarget()
{
    if (GetBaseTableCount() == 0) {
        LoadBaseList(L"Data\\Base\\Base.mvdb");
    }
    if (PolicyTarget.Policies.ElementNum() == 0) {
        LoadSocialPoliciesFromFile(&PolicyTarget);
    }
    ClearAdoptedPolicies(&PolicyTarget);
    UnlockedTarget.DeleteAllPointers();
}

std::string PolicyBlock()
{
    return FileBytesOf(L"Mutations\\SocPolBack.bin",
                       [](QE_FileIO* f) { return WriteSocialPoliciesBlock(&PolicyTarget, UnlockedTarget, f); });
}

std::string PolicySeed()
{
    ResetPolicyTarget();
    for (uint32_t i = 0; i < PolicyTarget.Policies.ElementNum(); i++) {
        AdoptPolicyLevel(&PolicyTarget, PolicyTarget.Policies[i]->Levels[0], (int32_t)i + 1);
    }
    copywchar(L"POL_Scribes", UnlockedTarget.AddNew()->Text);
    const std::string seed = PolicyBlock();
    ResetPolicyTarget();
    return seed;
}

bool ReadPolicyBlock(const std::string& bytes)
{
    return ReadBlockFile(L"Mutations\\MutatedSocPol.bin", bytes, [](QE_FileIO* f) {
        return LoadSocialPoliciesFromSaveFileBin(&PolicyTarget, &UnlockedTarget, f, SaveFormatVersion);
    });
}

std::string PolicyState()
{
    return Counts({ PolicyTarget.OfferedLevels.ElementNum(), PolicyTarget.AdoptedPolicies.ElementNum(),
                    UnlockedTarget.ElementNum() });
}

::testing::AssertionResult PoliciesWriteBackTheSame(const std::string&)
{
    const std::string first = PolicyBlock();
    ResetPolicyTarget();
    if (first.empty() || !ReadPolicyBlock(first)) {
        return ::testing::AssertionFailure() << "what it read does not read back";
    }
    return Same(first, PolicyBlock(), "the two writes");
}

SocialPolicyManager PolicyFileTarget;

// The policies and levels read, for the second read of the same file.
std::string PolicyFileState()
{
    std::string state = Counts({ PolicyFileTarget.Policies.ElementNum(), PolicyFileTarget.OfferedLevels.ElementNum() });
    for (uint32_t i = 0; i < PolicyFileTarget.Policies.ElementNum(); i++) {
        const SocialPolicy* p = PolicyFileTarget.Policies[i];
        state += std::to_string(p->Levels.ElementNum()) + "/" + std::to_string(p->Group) + "/" +
                 std::to_string(wcsnlen(p->Keyname, POLICY_NAME_UNITS)) + " ";
    }
    return state;
}

::testing::AssertionResult PolicyFileReadWhole(const std::string&)
{
    uint32_t offer = 0;
    for (uint32_t i = 0; i < PolicyFileTarget.Policies.ElementNum(); i++) {
        const CContainer<PolicyLevel>& levels = PolicyFileTarget.Policies[i]->Levels;
        if (levels.ElementNum() == 0) {
            continue;
        }
        if (offer >= PolicyFileTarget.OfferedLevels.ElementNum() ||
            PolicyFileTarget.OfferedLevels[offer] != levels[levels.ElementNum() - 1]) {
            return ::testing::AssertionFailure() << "policy " << i << " does not offer its last level";
        }
        offer++;
    }
    if (offer != PolicyFileTarget.OfferedLevels.ElementNum()) {
        return ::testing::AssertionFailure() << PolicyFileTarget.OfferedLevels.ElementNum() << " offers for " << offer
                                             << " policies with levels";
    }
    return ::testing::AssertionSuccess();
}

// The research block "Resrch" over the data tree's research table: a read is valid when it
// writes back the same bytes a second time; a refused one changes nothing. The tree file
// is always read; every prerequisite it leaves is a list position or -1.
ResearchManager ResearchTarget;

void ResetResearchTarget()
{
    if (GetBaseTableCount() == 0) {
        LoadBaseList(L"Data\\Base\\Base.mvdb");
    }
    if (ResearchTarget.Researches.ElementNum() == 0) {
        InitResearchTree(&ResearchTarget);
    }
    ResetResearchManager(&ResearchTarget);
}

std::string ResearchBlock()
{
    return FileBytesOf(L"Mutations\\ResrchBack.bin", [](QE_FileIO* f) { return WriteResearchBlock(&ResearchTarget, f); });
}

std::string ResearchSeed()
{
    ResetResearchTarget();
    ResearchTarget.Progress = 3.5f;
    ResearchTarget.Required = 40.0f;
    ResearchTarget.Active = GetResearch(&ResearchTarget, 1);
    ResearchTarget.Queue[0] = 1;
    ResearchTarget.Queue[1] = 0;
    if (ResearchRecord* first = GetResearch(&ResearchTarget, 0)) {
        first->Done = 1;
    }
    const std::string seed = ResearchBlock();
    ResetResearchTarget();
    return seed;
}

bool ReadResearchBlock(const std::string& bytes)
{
    return ReadBlockFile(L"Mutations\\MutatedResrch.bin", bytes, [](QE_FileIO* f) {
        return LoadResearchTreeFromSaveFileBin(&ResearchTarget, f, SaveFormatVersion);
    });
}

std::string ResearchState()
{
    return ResearchBlock();                    // every value the block carries
}

::testing::AssertionResult ResearchWritesBackTheSame(const std::string&)
{
    const std::string first = ResearchBlock();
    ResetResearchTarget();
    if (first.empty() || !ReadResearchBlock(first)) {
        return ::testing::AssertionFailure() << "what it read does not read back";
    }
    return Same(first, ResearchBlock(), "the two writes");
}

ResearchManager TreeFileTarget;

// Each input modifies the game's own tree as it stands after start-up, so that what a
// read leaves depends on its input alone and a second read can be compared.
void ResetTreeFileTarget()
{
    if (GetBaseTableCount() == 0) {
        LoadBaseList(L"Data\\Base\\Base.mvdb");
    }
    ReleaseResearchTree(&TreeFileTarget);
    InitResearchTree(&TreeFileTarget);
}

std::string TreeFileState()
{
    std::string state;
    for (uint32_t i = 0; i < TreeFileTarget.Researches.ElementNum(); i++) {
        const ResearchRecord* r = TreeFileTarget.Researches[i];
        state += Counts({ r->Seeds.ElementNum(), r->Seedlings.ElementNum(), r->Cattle.ElementNum(),
                          r->ProductionBonuses.ElementNum(), wcsnlen(r->BonusKey, RESEARCH_KEY_UNITS),
                          wcsnlen(r->UnlockKey, RESEARCH_KEY_UNITS), wcsnlen(r->PolicyKey, RESEARCH_KEY_UNITS),
                          (size_t)r->Available });
        state += std::to_string(r->Position[0]) + "," + std::to_string(r->Position[1]) + ":";
        for (int32_t p = 0; p < r->Prerequisites.Size; p++) {
            state += std::to_string(r->Prerequisites[p]) + ",";
        }
        state += "; ";
    }
    return state;
}

::testing::AssertionResult TreeFileReadWhole(const std::string&)
{
    const int32_t count = (int32_t)TreeFileTarget.Researches.ElementNum();
    for (int32_t i = 0; i < count; i++) {
        const ResearchRecord* r = TreeFileTarget.Researches[(uint32_t)i];
        for (int32_t p = 0; p < r->Prerequisites.Size; p++) {
            if (r->Prerequisites[p] < -1 || r->Prerequisites[p] >= count) {
                return ::testing::AssertionFailure() << "research " << i << " names prerequisite " << r->Prerequisites[p];
            }
        }
    }
    return ::testing::AssertionSuccess();
}

// The quests' block "Quest" over the data tree's quests: a read is valid when it writes
// back the same bytes a second time; a refused one changes nothing. A quest file is always
// read; what it gives keeps its texts within their fields.
QuestManager QuestTarget;
int32_t QuestMode = 0;

void ResetQuestTarget()
{
    if (GetBaseTableCount() == 0) {
        LoadBaseList(L"Data\\Base\\Base.mvdb");
    }
    InitQuestManager(&QuestTarget);
    QuestTarget.CampaignStarted = 0;
    QuestMode = 0;
}

std::string QuestBlock()
{
    return FileBytesOf(L"Mutations\\QuestBack.bin", [](QE_FileIO* f) { return WriteQuestBlock(&QuestTarget, QuestMode, f); });
}

std::string QuestSeed()
{
    ResetQuestTarget();
    QuestTarget.CampaignStarted = 1;
    QuestMode = 1;
    for (uint32_t i = 0; i < QuestTarget.Quests.ElementNum(); i++) {
        QuestTarget.Quests[i]->State = i == 0 ? QUEST_DONE : QUEST_SHOWN;
    }
    const std::string seed = QuestBlock();
    ResetQuestTarget();
    return seed;
}

bool ReadQuestBlock(const std::string& bytes)
{
    return ReadBlockFile(L"Mutations\\MutatedQuest.bin", bytes,
                         [](QE_FileIO* f) { return LoadQuestManager(&QuestTarget, &QuestMode, f, SaveFormatVersion); });
}

::testing::AssertionResult QuestsWriteBackTheSame(const std::string&)
{
    const std::string first = QuestBlock();
    const int32_t mode = QuestMode;
    ResetQuestTarget();
    if (first.empty() || !ReadQuestBlock(first) || QuestMode != mode) {
        return ::testing::AssertionFailure() << "what it read does not read back";
    }
    return Same(first, QuestBlock(), "the two writes");
}

QuestRecord QuestFileTarget;

void ResetQuestFileTarget()
{
    if (GetBaseTableCount() == 0) {
        LoadBaseList(L"Data\\Base\\Base.mvdb");
    }
    QuestFileTarget.Prices.DeleteAllPointers();
    QuestFileTarget.MapParts.DeleteAllPointers();
    QuestFileTarget.VoiceOver[0] = QuestFileTarget.ResearchKey[0] = QuestFileTarget.BuildKey[0] = 0;
    QuestFileTarget.Soldiers = 0;
}

std::string QuestFileState()
{
    const QuestRecord& q = QuestFileTarget;
    return Counts({ q.Prices.ElementNum(), q.MapParts.ElementNum(), (size_t)q.Soldiers,
                    wcsnlen(q.VoiceOver, QUEST_LONG_UNITS), wcsnlen(q.ResearchKey, QUEST_KEY_UNITS),
                    wcsnlen(q.BuildKey, QUEST_KEY_UNITS) });
}

::testing::AssertionResult QuestFileReadWhole(const std::string&)
{
    const QuestRecord& q = QuestFileTarget;
    if (wcsnlen(q.VoiceOver, QUEST_LONG_UNITS) >= (size_t)QUEST_LONG_UNITS ||
        wcsnlen(q.ResearchKey, QUEST_KEY_UNITS) >= (size_t)QUEST_KEY_UNITS ||
        wcsnlen(q.BuildKey, QUEST_KEY_UNITS) >= (size_t)QUEST_KEY_UNITS) {
        return ::testing::AssertionFailure() << "a text of the quest has no terminator";
    }
    for (uint32_t i = 0; i < q.MapParts.ElementNum(); i++) {
        if (wcsnlen(q.MapParts[i]->Name, QUEST_LONG_UNITS) >= (size_t)QUEST_LONG_UNITS) {
            return ::testing::AssertionFailure() << "map part " << i << " has no terminator";
        }
    }
    return ::testing::AssertionSuccess();
}

// The music list: every input it can open is read; what it read names no more tracks than
// the input has words, none of them empty.
void ResetMusicTarget()
{
    MusicManager* music = GetMusicManager();
    for (int32_t slot : { music->MenuSlot, music->GameSlot, music->EventSlot }) {
        if (slot >= 0) {
            GetSoundSlot(slot)->State = SOUND_STATE_FREE;
        }
    }
    ResetMusicManager();
    QEngine->SoundQueue.ClearCreateList();
}

::testing::AssertionResult MusicListReadWhole(const std::string& bytes)
{
    // Words of the text, and one for a last unit cut in half. A damaged text may be read
    // as UTF-16 at either byte alignment (a byte put in or taken out before its words
    // shifts them), or as 8-bit text when its byte-order mark is gone: the most words of
    // the three readings.
    auto wordsOf = [&bytes](size_t from, size_t step) {
        size_t words = 0;
        bool inWord = false;
        for (size_t at = from; at + step - 1 < bytes.size(); at += step) {
            const unsigned unit = step == 2 ? (unsigned char)bytes[at] | ((unsigned char)bytes[at + 1] << 8)
                                            : (unsigned char)bytes[at];
            const bool space = unit == ' ' || unit == '\t' || unit == '\r' || unit == '\n' || unit == '\v' ||
                               unit == '\f' || (step == 2 && unit == 0);
            words += !space && !inWord ? 1 : 0;
            inWord = !space;
        }
        return words;
    };
    const size_t words = std::max({ wordsOf(0, 2), wordsOf(1, 2), wordsOf(0, 1) });
    const CContainer<MusicTrackName>& playlist = GetMusicManager()->Playlist;
    if (playlist.ElementNum() > words + 1) {
        return ::testing::AssertionFailure() << playlist.ElementNum() << " tracks from " << words << " words";
    }
    for (uint32_t i = 0; i < playlist.ElementNum(); i++) {
        if (!playlist[i]->Name[0]) {
            return ::testing::AssertionFailure() << "track " << i << " has no name";
        }
    }
    return ::testing::AssertionSuccess();
}

const MutationReader Rows[] = {
        { "notice save block", NoticeSeed, ResetNoticeTarget,
          [](const std::string& b) { return ReadBlockFile(L"Mutations\\MutatedNotice.bin", b, LoadBinHUDNotificationList); },
          NoticeBlock, nullptr, NoticesWriteBackTheSame, ReleaseHUDNotificationList },
        { "annual log save block", AnnualSeed, ResetAnnualTarget,
          [](const std::string& b) { return ReadBlockFile(L"Mutations\\MutatedAnnual.bin", b, LoadBinLogsList); },
          AnnualBlock, nullptr, AnnualWritesBackTheSame, ReleaseAnnualLog },
        { "global bonus save block", BonusSeed, ResetBonusTarget, ReadBonusBlock, BonusBlock, nullptr,
          BonusesWriteBackTheSame, [] { ReleaseGlobalBonusManager(&BonusTarget); } },
        { "social policy save block", PolicySeed, ResetPolicyTarget, ReadPolicyBlock, PolicyState, nullptr,
          PoliciesWriteBackTheSame, [] { ReleaseSocialPolicies(&PolicyTarget); UnlockedTarget.DeleteAllPointers(); } },
        // The policy definitions keep what they can: a word that is no keyword of its block
        // is logged with its "Error!" line and passed over (at top level it ends the
        // reading); a policy of no decree group is left out with its line. No failure
        // value: a read is valid when each policy with levels offers its last one, and a
        // second read gives the same policies.
        { "social policies (.mvds)", [] { return ReadFileBytes(L"Data\\Base\\SocialPolicies.mvds"); },
          [] {
              if (GetBaseTableCount() == 0) {
                  LoadBaseList(L"Data\\Base\\Base.mvdb");
              }
              ReleaseSocialPolicies(&PolicyFileTarget);
          },
          [](const std::string& b) {
              if (!WriteInput(L"Mutations\\SocialPolicies.mvds", b)) {
                  return false;
              }
              LoadSocialPoliciesFromFile(&PolicyFileTarget, L"Mutations\\SocialPolicies.mvds");
              return true;
          },
          PolicyFileState, nullptr, PolicyFileReadWhole, [] { ReleaseSocialPolicies(&PolicyFileTarget); } },
        { "research save block", ResearchSeed, ResetResearchTarget, ReadResearchBlock, ResearchState, nullptr,
          ResearchWritesBackTheSame, [] { ReleaseResearchTree(&ResearchTarget); } },
        // The research tree file modifies the records it names and logs every word it does
        // not know with its "Error!" line; it has no failure value. What it leaves names only
        // list positions or -1 as prerequisites, and a second read leaves the same tree.
        { "research tree (.mvds)", [] { return ReadFileBytes(L"Data\\Base\\ResearchsDetails.mvds"); }, ResetTreeFileTarget,
          [](const std::string& b) {
              if (!WriteInput(L"Mutations\\ResearchsDetails.mvds", b)) {
                  return false;
              }
              LoadResearchTreeFromFile(&TreeFileTarget, L"Mutations\\ResearchsDetails.mvds", true);
              UpdateResearchAvailability(&TreeFileTarget);
              return true;
          },
          TreeFileState, nullptr, TreeFileReadWhole, [] { ReleaseResearchTree(&TreeFileTarget); } },
        { "quest save block", QuestSeed, ResetQuestTarget, ReadQuestBlock, QuestBlock, nullptr, QuestsWriteBackTheSame,
          [] { ReleaseQuestManager(&QuestTarget); } },
        // A quest file is read token by token to its end; an unknown word is logged with its
        // "Error!" line and passed over; there is no failure value. Its texts stay within
        // their fields and a second read gives the same quest.
        { "quest file (.qst)", [] { return ReadFileBytes(L"Data\\Quests\\GatheringHall.qst"); }, ResetQuestFileTarget,
          [](const std::string& b) {
              if (!WriteInput(L"Mutations\\Quest.qst", b)) {
                  return false;
              }
              ReadQuestFile(&QuestFileTarget, L"Mutations\\Quest.qst");
              return true;
          },
          QuestFileState, nullptr, QuestFileReadWhole, ResetQuestFileTarget },
        { "music list (.mvml)", [] { return ReadFileBytes(L"Data\\Sound\\MusicList.mvml"); }, ResetMusicTarget,
          [](const std::string& b) {
              return WriteInput(L"Mutations\\MusicList.mvml", b) && LoadMusicListFile(L"Mutations\\MusicList.mvml");
          },
          nullptr, nullptr, MusicListReadWhole, ResetMusicTarget },
};

void RunRow(const char* name)
{
    MakeFolders(L"Mutations");
    for (const MutationReader& row : Rows) {
        if (std::string(row.Name) == name) {
            RunMutationReader(row);
            return;
        }
    }
    FAIL() << name << " is not in the table";
}

TEST(CityBlockMutations, NoticeSaveBlocks) { RunRow("notice save block"); }
TEST(CityBlockMutations, AnnualLogSaveBlocks) { RunRow("annual log save block"); }
TEST(CityBlockMutations, GlobalBonusSaveBlocks) { RunRow("global bonus save block"); }
TEST(CityBlockMutations, SocialPolicySaveBlocks) { RunRow("social policy save block"); }
TEST(CityBlockMutations, SocialPolicyFiles) { RunRow("social policies (.mvds)"); }
TEST(CityBlockMutations, ResearchSaveBlocks) { RunRow("research save block"); }
TEST(CityBlockMutations, ResearchTreeFiles) { RunRow("research tree (.mvds)"); }
TEST(CityBlockMutations, QuestSaveBlocks) { RunRow("quest save block"); }
TEST(CityBlockMutations, QuestFiles) { RunRow("quest file (.qst)"); }
TEST(CityBlockMutations, MusicLists) { RunRow("music list (.mvml)"); }

}   // namespace
