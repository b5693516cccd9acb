// The GOG Galaxy stand-in itself: its local store file, its errors and its listeners.

#include "GogGalaxyScript.h"
#include "GogGalaxySdk.h"
#include "TestFiles.h"

#include <gtest/gtest.h>
#include <windows.h>

namespace {

// A relative name, so the store lies in the test's working directory and the file helpers and the
// layer mean the same file.
const wchar_t STORE[] = L"LayerStore.txt";

// Counts the sign-in answers it hears. Registration follows its lifetime: creating one is enough
// to listen, and destroying it ends that, so the tests never register it by hand.
class CountingAuthListener
    : public galaxy::SelfRegisteringListener<galaxy::AuthListenerInterface, galaxy::LISTENER_AUTH> {
public:
    int Successes = 0;
    int Failures  = 0;
    galaxy::FailureReason LastReason = galaxy::FAILURE_UNDEFINED;
    void OnSignInSuccess() override { Successes++; }
    void OnSignInFailure(galaxy::FailureReason reason) override { Failures++; LastReason = reason; }
    void OnAuthorisationLost() override {}
};

// The instance, the script and the store file outlive a single test, so the fixture clears them
// before each one and drops the instance afterwards.
class GalaxyLayerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        galaxy::GalaxyFactory::ResetInstance();
        galaxy::script::ResetScript();
        // Set after the script's reset, so the reset cannot undo it, and before Start, which opens
        // the store at this path.
        galaxy::script::SetLocalStorePath(STORE);
        // The result is ignored, because a missing file is the wanted state. Tests that need a
        // store write it themselves before they call Start.
        DeleteFileW(STORE);
    }
    void TearDown() override { galaxy::GalaxyFactory::ResetInstance(); }

    static galaxy::GalaxyInstance* Start()
    {
        galaxy::GalaxyInstance* instance = galaxy::GalaxyFactory::CreateInstance();
        instance->Init({ "123", "abc" });
        return instance;
    }
};

TEST_F(GalaxyLayerTest, StoreFileKeepsIntegersFloatsAndAchievementsAndSkipsBrokenLines)
{
    WriteFileBytes(STORE,
                   "stat Wood int 12\n"
                   "stat Speed float 2.5\n"
                   "this line means nothing\n"
                   "stat Half int\n"
                   "achievement First 1 1600000000\n"
                   "achievement Second 0 0\n");
    galaxy::GalaxyStats* stats = Start()->GetStats();
    EXPECT_EQ(stats->GetStatInt("Wood"), 12);
    EXPECT_FLOAT_EQ(stats->GetStatFloat("Speed"), 2.5f);
    // The line for Half has no value and is passed over, so the stat is unknown and reads as 0.
    EXPECT_EQ(stats->GetStatInt("Half"), 0);
    bool unlocked = false;
    uint32_t time = 0;
    stats->GetAchievement("First", unlocked, time);
    EXPECT_TRUE(unlocked);
    EXPECT_EQ(time, 1600000000u);
    // unlocked is still true from First, so the false below must have been written by this call.
    stats->GetAchievement("Second", unlocked, time);
    EXPECT_FALSE(unlocked);

    // Changes the value the instance holds; the file follows at StoreStatsAndAchievements. Speed
    // then comes before Wood because ints and floats sort together as stats, and the two broken
    // lines are gone.
    stats->SetStatInt("Wood", 13);
    stats->StoreStatsAndAchievements();
    // A Windows text file: CR LF line ends, entries sorted by name within their kind.
    EXPECT_EQ(ReadFileBytes(STORE),
              "stat Speed float 2.5\r\n"
              "stat Wood int 13\r\n"
              "achievement First 1 1600000000\r\n"
              "achievement Second 0 0\r\n");
}

// The store is read as the bytes it holds: a control-Z (the end of a file to the C
// runtime's text mode) ends nothing, so the entries after it are read and written back at
// the next store instead of being lost.
TEST_F(GalaxyLayerTest, AControlZInTheStoreEndsNothing)
{
    // The control-Z stands right behind the 12, so the number must end there and Wood is still
    // kept. Stone and First show that reading went on.
    WriteFileBytes(STORE, "stat Wood int 12\x1a\r\nstat Stone int 5\r\nachievement First 1 7\r\n");
    galaxy::GalaxyStats* stats = Start()->GetStats();
    EXPECT_EQ(stats->GetStatInt("Stone"), 5);
    stats->StoreStatsAndAchievements();
    EXPECT_EQ(ReadFileBytes(STORE), "stat Stone int 5\r\nstat Wood int 12\r\nachievement First 1 7\r\n");
}

TEST_F(GalaxyLayerTest, CallsWithoutAnInitialisedInstanceRaiseAnError)
{
    galaxy::GalaxyInstance* instance = galaxy::GalaxyFactory::CreateInstance();
    // The instance exists but Init has not run, which is enough to refuse the call.
    instance->GetStats()->SetStatInt("Wood", 1);
    const galaxy::GalaxyError* error = galaxy::GalaxyFactory::GetErrorManager()->GetLastError();
    ASSERT_NE(error, nullptr);
    EXPECT_STREQ(error->GetName(), "InvalidStateError");

    instance->Init({ "12x", "abc" });
    // Fetched anew after each call, as the last error changes with them: a refused Init replaces
    // it, and a good Init leaves nullptr.
    error = galaxy::GalaxyFactory::GetErrorManager()->GetLastError();
    ASSERT_NE(error, nullptr);
    EXPECT_STREQ(error->GetName(), "InvalidArgumentError");
    // The message never repeats the credentials.
    EXPECT_EQ(std::string(error->GetMsg()).find("12x"), std::string::npos);

    instance->Init({ "12", "abc" });
    EXPECT_EQ(galaxy::GalaxyFactory::GetErrorManager()->GetLastError(), nullptr);
}

TEST_F(GalaxyLayerTest, ScriptedFailuresLastForTheirCount)
{
    galaxy::GalaxyStats* stats = Start()->GetStats();
    // The count of 2 covers the first two calls; the third goes through and sets Wood to 5.
    // CallCount gives 3, so it counts the failed calls as well.
    galaxy::script::FailCalls("SetStatInt", "RuntimeError", "busy", 2);
    const bool failedExpected[] = { true, true, false };
    for (bool expected : failedExpected) {
        stats->SetStatInt("Wood", 5);
        EXPECT_EQ(galaxy::GalaxyFactory::GetErrorManager()->GetLastError() != nullptr, expected);
    }
    EXPECT_EQ(stats->GetStatInt("Wood"), 5);
    EXPECT_EQ(galaxy::script::CallCount("SetStatInt"), 3);
}

TEST_F(GalaxyLayerTest, SignInAnswersAtProcessingAndOnlyRegisteredListenersHearIt)
{
    galaxy::GalaxyInstance* instance = Start();
    CountingAuthListener kept;
    // On the heap, so that it can be destroyed between the request and its answer, while kept
    // lives to the end of the test.
    CountingAuthListener* dropped = new CountingAuthListener();
    instance->GetUser()->SignInGalaxy(false);
    delete dropped;   // unregisters itself before the answer comes
    // Nothing is heard yet: the answer waits for ProcessData, which calls the listeners.
    EXPECT_EQ(kept.Failures, 0);
    instance->ProcessData();
    EXPECT_EQ(kept.Failures, 1);
    EXPECT_EQ(kept.LastReason, galaxy::FAILURE_SERVICE_UNAVAILABLE);
    EXPECT_FALSE(instance->GetUser()->SignedIn());

    // With an online user set, the same request now succeeds. The ID joins the user type bits with
    // 99, so it is not the bare number.
    galaxy::script::SetOnlineUser(99);
    instance->GetUser()->SignInGalaxy(false);
    instance->ProcessData();
    EXPECT_EQ(kept.Successes, 1);
    EXPECT_EQ(instance->GetUser()->GetGalaxyID(), galaxy::GALAXY_ID_TYPE_USER | 99u);
}

TEST_F(GalaxyLayerTest, ShutdownWritesWhatWasNotStored)
{
    galaxy::GalaxyInstance* instance = Start();
    instance->GetStats()->SetAchievement("Late");
    instance->Shutdown();
    // A search from the back that may only match at position 0 asks whether the file starts with
    // this text. The unlock time after it differs from run to run and is left out.
    EXPECT_EQ(ReadFileBytes(STORE).rfind("achievement Late 1 ", 0), 0u);
}

} // namespace
