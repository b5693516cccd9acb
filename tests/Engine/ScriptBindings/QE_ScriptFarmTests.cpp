// The farm statement: crops, seedlings and pen animals granted to a small city from
// scripts, the questions read back, and the bad input.
#include "QE_ScriptSystem.h"
#include "QE_BaseTable.h"
#include "QE_EngineGlobal.h"
#include "Morvane_CityRecords.h"
#include "TestFiles.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <windows.h>

namespace {

// Stands for the game's pens. The hook lambdas installed in SetUp capture nothing, so the list
// they share has to have static storage. It outlives a test, which is why SetUp empties it and a
// test with several runs empties it between them.
std::vector<std::wstring> Animals;             // the game side's pen animals

// Each test drives the farm statement end to end: Run writes a script text, loads it into the pool
// and executes it, then the test compares the player's lists, the script's variables and the log.
// The hooks are global, so they are saved before the change and put back afterwards.
class ScriptFarm : public ::testing::Test {
protected:
    void SetUp() override
    {
        EnsureEngineRoot();
        // The tests search the log for expected lines, so a line left by an earlier test must not
        // be there to satisfy them.
        DeleteFileW(L"TessaryLog.txt");
        // The tables stay loaded after the test, so only the first test to need them pays for the
        // load.
        if (GetBaseTableCount() == 0) {
            LoadBaseList(L"Data\\Base\\Base.mvdb");
        }
        Saved = GetScriptGameHooks();
        Player = std::make_unique<CMVOrvanePlayer>();
        Animals.clear();
        ScriptGameHooks& hooks = GetScriptGameHooks();
        hooks.CityPlayer = Player.get();
        hooks.AddRanchAnimal = [](const wChar* name) { Animals.push_back(name); };
        hooks.HasRanchAnimal = [](const wChar* name) {
            for (const std::wstring& a : Animals) {
                if (a == name) {
                    return true;
                }
            }
            return false;
        };
    }
    void TearDown() override
    {
        // Scripts and hooks go here, while Player is still alive; the fixture's members are
        // destroyed only after TearDown, so the hook does not outlast the player it points at.
        StopAndReleaseAllScript();
        GetScriptGameHooks() = Saved;
    }
    // The returned script belongs to the pool and is valid until StopAndReleaseAllScript. A failed
    // load gives nullptr, so callers assert on it before reading variables.
    static CScriptSystem* Run(const std::string& text)
    {
        EXPECT_TRUE(WriteFileBytes(L"Farm.sal", text));
        const int32_t id = LoadScriptSystemFromFile(L"Farm.sal");
        EXPECT_GE(id, 0);
        if (id < 0) {
            return nullptr;
        }
        CScriptSystem* s = GetScriptPool()[(uint32_t)id];
        RunScriptSystem(s, 0, false);
        return s;
    }
    static int32_t Int(CScriptSystem* s, const wchar_t* name)
    {
        const int32_t i = s->IntStack.FindUsed(name);
        EXPECT_GE(i, 0) << "no int variable";
        // A missing variable yields -999999, which no test expects, instead of indexing the
        // entries with a negative number.
        return i >= 0 ? s->IntStack.Entries[i].Value : -999999;
    }
    static std::vector<int32_t> Rows(const CContainer<int32_t>& list)
    {
        std::vector<int32_t> rows;
        for (uint32_t i = 0; i < list.ElementNum(); i++) {
            rows.push_back(*list[i]);
        }
        return rows;
    }
    static int32_t Row(const wchar_t* key) { return GetFieldId(34, key); }
    static bool Logged(const std::string& line) { return FindLine(ReadLogLines(), line) >= 0; }

    ScriptGameHooks                  Saved;
    std::unique_ptr<CMVOrvanePlayer> Player;
};

}   // namespace

// Seeds and seedlings are held once each, in the order granted; pen animals are appended
// every time; a name the resource table does not know adds nothing.
TEST_F(ScriptFarm, GrantsAreAppendedToTheCitysLists)
{
    CScriptSystem* s = Run("farm AddFieldSeed Wheat ;\nfarm AddFieldSeed Bean ;\nfarm AddFieldSeed Wheat ;\n"
                           "farm AddFieldSeed Mandrake ;\n"
                           "farm AddOrchardSeedling Apple ;\nfarm AddOrchardSeedling Apple ;\n"
                           "farm AddRanchAnimal Goat ;\nfarm AddRanchAnimal Goat ;\n");
    ASSERT_NE(s, nullptr);
    // If these names had no row, the expected list would be built from failed look-ups and the
    // comparison would prove nothing.
    ASSERT_GE(Row(L"Wheat"), 0);
    ASSERT_GE(Row(L"Bean"), 0);
    // Wheat is granted before and after Bean: plain appending would give three entries, and moving
    // a repeat to the end would give Bean, Wheat.
    EXPECT_EQ((std::vector<int32_t>{ Row(L"Wheat"), Row(L"Bean") }), Rows(Player->UnlockedSeeds));
    EXPECT_EQ((std::vector<int32_t>{ Row(L"Apple") }), Rows(Player->UnlockedSeedlings));
    EXPECT_EQ((std::vector<std::wstring>{ L"Goat", L"Goat" }), Animals);
    EXPECT_TRUE(Logged("Error! GetFieldId(Wrong Base Link):<Resources> 1 (Mandrake)"))
        << "the unknown crop's look-up was not logged";
}

// The questions answer 1 for a granted entry and 0 otherwise; animal names compare exactly.
TEST_F(ScriptFarm, TheQuestionsReadTheLists)
{
    struct Case {
        const char* Statement;
        int32_t     Answer;
    } cases[] = {
        { "farm IsAddedFieldSeed Wheat r ;", 1 },       { "farm IsAddedFieldSeed Bean r ;", 0 },
        { "farm IsAddedOrchardSeedling Apple r ;", 1 }, { "farm IsAddedOrchardSeedling Wheat r ;", 0 },
        { "farm IsAddedRanchAnimal Goat r ;", 1 },      { "farm IsAddedRanchAnimal goat r ;", 0 },
        { "farm IsAddedRanchAnimal Goats r ;", 0 },
    };
    for (const Case& c : cases) {
        // r starts at -7, so an answer of 0 proves a write just as well as an answer of 1.
        CScriptSystem* s = Run(std::string("farm AddFieldSeed Wheat ;\nfarm AddOrchardSeedling Apple ;\n"
                                           "farm AddRanchAnimal Goat ;\nint r = -7 ;\n") +
                               c.Statement + "\n");
        ASSERT_NE(s, nullptr) << c.Statement;
        EXPECT_EQ(c.Answer, Int(s, L"r")) << c.Statement;
        StopAndReleaseAllScript();
        // The player's lists are kept between cases; granting Wheat and Apple again adds nothing
        // to them, whereas goats would pile up.
        Animals.clear();
    }
}

// An unknown function is reported when read and when run; operands of the wrong type are
// reported with the line and change nothing; without a city a grant does nothing.
TEST_F(ScriptFarm, BadInputIsReportedAndChangesNothing)
{
    // The numbers in brackets count commands from 0: the int operand is in command 2, the float
    // result in command 4. That both are logged also shows that the script runs on after the
    // unknown function in command 0, which was stored as 65535.
    CScriptSystem* s = Run("farm PlantEverything Wheat ;\nint n = 3 ;\nfarm AddFieldSeed n ;\n"
                           "float f = 0.5 ;\nfarm IsAddedFieldSeed Wheat f ;\n");
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(Logged("Error! ScriptError: wrong ProcessScriptFarmFunction <PlantEverything> in line 0 in script <Farm.sal>!"));
    EXPECT_TRUE(Logged("Error! ScriptError: ESC_Farm function not exist 65535 (Farm.sal)"));
    EXPECT_TRUE(Logged("Error! ScriptError: ESC_Farm EFAF_AddFieldSeed var0 is wrong type (2) (Farm.sal)"));
    EXPECT_TRUE(Logged("Error! ScriptError: ESC_Farm EFAF_IsAddedFieldSeed var1 is wrong type (4) (Farm.sal)"));
    EXPECT_EQ(0u, Player->UnlockedSeeds.ElementNum());
    StopAndReleaseAllScript();

    // Both grant hooks are emptied, yet the question still answers: r goes from -7 to 0. Player
    // itself lives on unhooked, so its empty list shows that the grant did not reach it.
    GetScriptGameHooks().CityPlayer = nullptr;
    GetScriptGameHooks().AddRanchAnimal = nullptr;
    s = Run("farm AddFieldSeed Wheat ;\nfarm AddRanchAnimal Goat ;\nint r = -7 ;\nfarm IsAddedFieldSeed Wheat r ;\n");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(0, Int(s, L"r"));
    EXPECT_EQ(0u, Player->UnlockedSeeds.ElementNum());
    EXPECT_TRUE(Animals.empty());
}
