// The header reader of a save's load (ReadSaveMapKey: the version and the map key the
// game flow loads the map by, before the file itself) in the mutation harness, seeded
// with a save the game writes. A header cut short, of no known version, or whose key is
// empty or fills its field is refused with its "Error!" line, and the caller's key stays
// as it was; a key read is the file's own, ended inside its field.
#include <gtest/gtest.h>
#include "QDL2_GameGlobal.h"
#include "QDL2_SaveGame.h"
#include "QE_BaseTable.h"
#include "QE_String.h"
#include "EngineRootEnvironment.h"
#include "LogCapture.h"
#include "MutationHarness.h"
#include "TestFiles.h"

#include <cstring>
#include <cwchar>
#include <string>

namespace {

const int KEY_UNITS = START_MAP_KEY_UNITS;
const wchar_t* const KeptKey = L"KeptBeforeTheRead";
wChar MapKey[KEY_UNITS];
std::string Seed;

class SaveHeaderMutations : public FreshEngineRootTest {
protected:
    void SetUp() override
    {
        FreshEngineRootTest::SetUp();
        LoadBaseList(L"Data\\Base\\Base.mvdb");
        DeleteTree(L"Saves");
        MakeFolders(L"Saves");
        copywchar(L"Greenvale", GameGlobal.StartSettings.LoadMapKey);
        ASSERT_TRUE(GameGlobal.SaveGameToFile(L"Saves\\Written.zrs"));
        Seed = ReadFileBytes(L"Saves\\Written.zrs");
    }
    void TearDown() override
    {
        GameGlobal.StartSettings = GameStartSettings{};
        ReleaseBase();
        FreshEngineRootTest::TearDown();
    }
};

void KeepKey() { copywchar(KeptKey, KEY_UNITS, MapKey); }

std::string KeyState() { return Narrow(std::wstring(MapKey, wcsnlen(MapKey, KEY_UNITS))); }

// The key the file holds after its version, to its first zero unit.
std::wstring KeyOfFile(const std::string& bytes)
{
    std::wstring key;
    for (size_t at = 4; at + 1 < bytes.size() && at < 4 + (size_t)SAVE_NAME_UNITS * 2; at += 2) {
        const wchar_t unit = (wchar_t)((unsigned char)bytes[at] | ((unsigned char)bytes[at + 1] << 8));
        if (unit == 0) {
            break;
        }
        key += unit;
    }
    return key;
}

::testing::AssertionResult KeyIsTheFiles(const std::string& bytes)
{
    int32_t version = 0;
    memcpy(&version, bytes.data(), 4);
    if (version <= 0 || version > SaveFormatVersion) {
        return ::testing::AssertionFailure() << "read a header of version " << version;
    }
    if (MapKey[0] == 0 || KeyOfFile(bytes) != MapKey) {
        return ::testing::AssertionFailure() << "the key read is <" << KeyState() << ">, the file's <" << Narrow(KeyOfFile(bytes))
                                             << ">";
    }
    return ::testing::AssertionSuccess();
}

}   // namespace

TEST_F(SaveHeaderMutations, HeadersOfASavesLoad)
{
    ASSERT_GT(Seed.size(), 4u + SAVE_NAME_UNITS * 2u);
    RunMutationReader({ "save header of a load (ReadSaveMapKey)", [] { return Seed; }, KeepKey,
                        [](const std::string& b) {
                            return WriteFileBytes(L"Saves\\Mutated.zrs", b) &&
                                   ReadSaveMapKey(L"Saves\\Mutated.zrs", MapKey, KEY_UNITS);
                        },
                        KeyState, nullptr, KeyIsTheFiles, nullptr });
}

// Headers the load cannot start from: each is refused with its line naming the file and
// leaves the key it was given; the sound header gives the saved map's key.
TEST_F(SaveHeaderMutations, ADamagedHeaderIsRefusedAndKeepsTheKey)
{
    auto withVersion = [](int32_t version) {
        std::string bytes = Seed;
        memcpy(&bytes[0], &version, 4);
        return bytes;
    };
    std::string fullKey = Seed;
    for (int i = 0; i < SAVE_NAME_UNITS; i++) {
        fullKey[4 + (size_t)i * 2] = 'K';
        fullKey[5 + (size_t)i * 2] = 0;
    }
    std::string emptyKey = Seed;
    emptyKey[4] = emptyKey[5] = 0;
    struct Case { const char* Name; std::string Bytes; } cases[] = {
        { "empty", "" },
        { "cut in the version", Seed.substr(0, 2) },
        { "cut in the key", Seed.substr(0, 4 + 20) },
        { "version 0", withVersion(0) },
        { "a future version", withVersion(SaveFormatVersion + 1) },
        { "a negative version", withVersion(-5) },
        { "a key without its end", fullKey },
        { "no key", emptyKey },
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(WriteFileBytes(L"Saves\\Damaged.zrs", c.Bytes)) << c.Name;
        KeepKey();
        LogCapture log;
        EXPECT_FALSE(ReadSaveMapKey(L"Saves\\Damaged.zrs", MapKey, KEY_UNITS)) << c.Name;
        EXPECT_TRUE(log.Contains("Error! ReadSaveMapKey <Saves\\Damaged.zrs>")) << c.Name << log.Text();
        EXPECT_STREQ(KeptKey, MapKey) << c.Name;
    }
    KeepKey();
    LogCapture log;
    EXPECT_FALSE(ReadSaveMapKey(L"Saves\\Absent.zrs", MapKey, KEY_UNITS));
    EXPECT_TRUE(log.Contains("Error! ReadSaveMapKey <Saves\\Absent.zrs> not opened"));
    EXPECT_STREQ(KeptKey, MapKey);
    EXPECT_TRUE(ReadSaveMapKey(L"Saves\\Written.zrs", MapKey, KEY_UNITS));
    EXPECT_STREQ(L"Greenvale", MapKey);
}
