// The city's text files in the mutation harness: a quest file, the social policies and
// the research tree (read over the game's own tree, as a DLC's or mod's tree file is),
// each seeded with the shipped file. The readers take every key they find and log the
// rest, so every input is read; what they read is valid when every name ends inside its
// field, no list holds more entries than the file has words, a price names a row of the
// resources table or none, and the research tree keeps its researches.
#include "Morvane_CityStock.h"
#include "Morvane_Quests.h"
#include "Morvane_Research.h"
#include "Morvane_SocialPolicies.h"
#include "QE_BaseTable.h"
#include "EngineRootEnvironment.h"
#include "FileTestEnvironment.h"
#include "MutationHarness.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <cwchar>
#include <memory>
#include <string>

namespace {

const auto* const Root = AddFileTestEnvironment(new EngineRootEnvironment);

// Words of the text, 8-bit or UTF-16 (a zero byte is a blank).
size_t WordsOf(const std::string& bytes)
{
    // A word is counted where a non-blank follows a blank. Since a zero byte is a blank, "ab c" in
    // UTF-16 counts 3 words rather than 2, which merely loosens the upper limit that the checks
    // take from it.
    size_t words = 0;
    bool inWord = false;
    for (char c : bytes) {
        const bool space = c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f' || c == '\0';
        words += !space && !inWord ? 1 : 0;
        inWord = !space;
    }
    return words;
}

// True when a terminator stands inside the field. wcsnlen stops at units, so an unterminated name
// is not read past its field: with 4 units "abc" gives 3 and passes, while "abcd" gives 4 and
// fails.
bool Ends(const wChar* text, int units) { return wcsnlen(text, (size_t)units) < (size_t)units; }

// The callbacks given to the harness capture nothing and share the record through this variable:
// one makes it, one fills it, QuestIsWhole inspects it and the last one frees it.
std::unique_ptr<QuestRecord> Quest;

::testing::AssertionResult QuestIsWhole(const std::string& bytes)
{
    const QuestRecord& q = *Quest;
    if (!Ends(q.VoiceOver, QUEST_LONG_UNITS) || !Ends(q.ResearchKey, QUEST_KEY_UNITS) || !Ends(q.BuildKey, QUEST_KEY_UNITS)) {
        return ::testing::AssertionFailure() << "a name fills its whole field";
    }
    // An entry takes at least one word of the file, so more entries than words means that the
    // reader made some up, for example by repeating one at the end of the text.
    if (q.Prices.ElementNum() + q.MapParts.ElementNum() > WordsOf(bytes)) {
        return ::testing::AssertionFailure() << q.Prices.ElementNum() << " prices and " << q.MapParts.ElementNum()
                                             << " map parts from " << WordsOf(bytes) << " words";
    }
    // -1 stands for no resource, and the last valid row is the count less one: with 30 rows, -1 to
    // 29 pass and 30 fails.
    const int32_t resources = GetBaseRowCount(STOCK_RESOURCE_TABLE);
    for (uint32_t i = 0; i < q.Prices.ElementNum(); i++) {
        if (q.Prices[i]->Resource < -1 || q.Prices[i]->Resource >= resources) {
            return ::testing::AssertionFailure() << "price " << i << " names resource row " << q.Prices[i]->Resource;
        }
    }
    for (uint32_t i = 0; i < q.MapParts.ElementNum(); i++) {
        if (!Ends(q.MapParts[i]->Name, QUEST_LONG_UNITS)) {
            return ::testing::AssertionFailure() << "map part " << i << ": the name fills its whole field";
        }
    }
    return ::testing::AssertionSuccess();
}

// Shared by the callbacks of the social policy test in the same way as Quest.
std::unique_ptr<SocialPolicyManager> Policies;

::testing::AssertionResult PoliciesAreWhole(const std::string& bytes)
{
    // Counts policies, levels and bonuses together. One policy with two levels holding 3 and 0
    // bonuses gives 1 + (1 + 3) + (1 + 0) = 6 entries, so the file must have at least 6 words.
    size_t entries = 0;
    for (uint32_t i = 0; i < Policies->Policies.ElementNum(); i++) {
        const SocialPolicy* p = Policies->Policies[i];
        if (!Ends(p->Keyname, POLICY_NAME_UNITS)) {
            return ::testing::AssertionFailure() << "policy " << i << ": the name fills its whole field";
        }
        for (uint32_t l = 0; l < p->Levels.ElementNum(); l++) {
            const PolicyLevel* level = p->Levels[l];
            if (!Ends(level->Keyname, POLICY_NAME_UNITS) || !Ends(level->Name, POLICY_NAME_UNITS)) {
                return ::testing::AssertionFailure() << "policy " << i << ": level " << l << " has a name that fills its field";
            }
            entries += 1 + level->Bonuses.ElementNum();
        }
        entries++;
    }
    return entries <= WordsOf(bytes) ? ::testing::AssertionSuccess()
                                     : ::testing::AssertionFailure() << entries << " policies, levels and bonuses from "
                                                                     << WordsOf(bytes) << " words";
}

std::unique_ptr<ResearchManager> Research;
// Taken once from the fresh tree before the harness runs; ResearchIsWhole compares with it after a
// file was read.
size_t                           Researches = 0;   // the game's own tree

// The table's researches and the game's own tree, as the game starts with them.
void FreshResearch()
{
    // This runs repeatedly, so a tree left from the call before is released while its manager
    // still exists; replacing the manager comes after that.
    if (Research) {
        ReleaseResearchTree(Research.get());
    }
    Research = std::make_unique<ResearchManager>();
    InitResearchTree(Research.get());
}

::testing::AssertionResult ResearchIsWhole(const std::string& bytes)
{
    // The file is read over an existing tree, so it may change researches but must neither add nor
    // remove one.
    if (Research->Researches.ElementNum() != Researches) {
        return ::testing::AssertionFailure() << Research->Researches.ElementNum() << " researches, " << Researches
                                             << " before the file";
    }
    for (uint32_t i = 0; i < Research->Researches.ElementNum(); i++) {
        const ResearchRecord* r = Research->Researches[i];
        if (!Ends(r->Key, RESEARCH_KEY_UNITS) || !Ends(r->Caption, RESEARCH_NAME_UNITS) ||
            !Ends(r->BonusKey, RESEARCH_KEY_UNITS) || !Ends(r->UnlockKey, RESEARCH_KEY_UNITS) ||
            !Ends(r->PolicyKey, RESEARCH_KEY_UNITS)) {
            return ::testing::AssertionFailure() << "research " << i << ": a name fills its whole field";
        }
        // The three lists of unlocked names have the same type and field size, so one loop over
        // pointers to them covers all three.
        for (const CContainer<ResearchName>* names : { &r->Seeds, &r->Seedlings, &r->Cattle }) {
            for (uint32_t n = 0; n < names->ElementNum(); n++) {
                if (!Ends((*names)[n]->Text, RESEARCH_NAME_UNITS)) {
                    return ::testing::AssertionFailure() << "research " << i << ": an unlocked name fills its field";
                }
            }
        }
    }
    return ::testing::AssertionSuccess();
}

// Loads the tables that the price check and the research tree draw on, and makes the folder that
// the mutated files are written to.
class CityFileMutations : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (GetBaseTableCount() == 0) {
            LoadBaseList(L"Data\\Base\\Base.mvdb");
        }
        MakeFolders(L"Mutations");
    }
};

}   // namespace

TEST_F(CityFileMutations, QuestFiles)
{
    RunMutationReader({ "quest (.qst)", [] { return ReadFileBytes(L"Data\\Quests\\Barracks.qst"); },
                        [] { Quest = std::make_unique<QuestRecord>(); },
                        [](const std::string& b) {
                            // A failed write must not go on to the reader, which would then read
                            // the file left by an earlier input.
                            if (!WriteFileBytes(L"Mutations\\Quest.qst", b)) {
                                return false;
                            }
                            // The reader's result plays no part: a written input counts as read,
                            // and QuestIsWhole judges what the record holds.
                            ReadQuestFile(Quest.get(), L"Mutations\\Quest.qst");
                            return true;
                        },
                        nullptr, nullptr, QuestIsWhole, [] { Quest.reset(); } });
}

TEST_F(CityFileMutations, SocialPolicyFiles)
{
    RunMutationReader({ "social policies (SocialPolicies.mvds)", [] { return ReadFileBytes(L"Data\\Base\\SocialPolicies.mvds"); },
                        [] { Policies = std::make_unique<SocialPolicyManager>(); },
                        [](const std::string& b) {
                            // As with the quest file, a failed write returns before the reader can
                            // pick up an older input.
                            if (!WriteFileBytes(L"Mutations\\SocialPolicies.mvds", b)) {
                                return false;
                            }
                            LoadSocialPoliciesFromFile(Policies.get(), L"Mutations\\SocialPolicies.mvds");
                            return true;
                        },
                        nullptr, nullptr, PoliciesAreWhole, [] { Policies.reset(); } });
}

TEST_F(CityFileMutations, ResearchTreeFiles)
{
    // A first tree is built here just to learn its size; FreshResearch, handed to the harness
    // below, replaces it.
    FreshResearch();
    Researches = Research->Researches.ElementNum();
    // With a count of 0 the comparison in ResearchIsWhole would prove nothing, because an empty
    // tree would pass.
    ASSERT_GT(Researches, 0u);
    RunMutationReader({ "research tree (ResearchsDetails.mvds, as an add-on's)",
                        [] { return ReadFileBytes(L"Data\\Base\\ResearchsDetails.mvds"); }, FreshResearch,
                        [](const std::string& b) {
                            if (!WriteFileBytes(L"Mutations\\ResearchsDetails.mvds", b)) {
                                return false;
                            }
                            LoadResearchTreeFromFile(Research.get(), L"Mutations\\ResearchsDetails.mvds", true);
                            return true;
                        },
                        nullptr, nullptr, ResearchIsWhole,
                        [] {
                            // The tree is released before its manager, as in FreshResearch. The
                            // reset leaves the pointer null, so a later FreshResearch does not
                            // release it again.
                            ReleaseResearchTree(Research.get());
                            Research.reset();
                        } });
}
