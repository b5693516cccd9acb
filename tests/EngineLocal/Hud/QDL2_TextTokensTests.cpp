// Bracketed tokens in shown texts: the token table, tokens nobody knows, values that
// hold tokens (their own included), "@" in a text and the caller's buffer size.
#include <gtest/gtest.h>
#include "QDL2_TextTokens.h"
#include "QDL2_GameGlobal.h"
#include "QE_EngineGlobal.h"
#include "EngineRootEnvironment.h"
#include "LogCapture.h"
#include "TestFiles.h"

#include <string>

namespace {

// The token table is part of GameGlobal and outlives a test, so each test starts by emptying it;
// entries left over would shift the indices the table test reads.
class TextTokensTest : public FreshEngineRootTest {
protected:
    void SetUp() override
    {
        FreshEngineRootTest::SetUp();
        GameGlobal.TextTokens.Tokens.Clear();
        GameGlobal.TextTokens.Count = 0;
    }
    // Expands a copy of the text and returns it. The size is only what ExpandTextTokens is told;
    // it must not exceed the 2048 characters really there.
    std::wstring Expand(const wchar_t* text, int size = 512)
    {
        wchar_t buffer[2048];
        wcsncpy(buffer, text, 2047);
        // wcsncpy writes no terminator when the text has 2047 characters or more.
        buffer[2047] = 0;
        ExpandTextTokens(buffer, size);
        return buffer;
    }
};

TEST_F(TextTokensTest, TextsExpandTheirTokens)
{
    SetTextToken(&GameGlobal.TextTokens, L"[PROFESSION]", L"Weaver");
    // This value holds another token, so the result must be expanded again: [SOCIAL_GROUP] becomes
    // [PROFESSION]s, then Weavers.
    SetTextToken(&GameGlobal.TextTokens, L"[SOCIAL_GROUP]", L"[PROFESSION]s");
    SetTextToken(&GameGlobal.TextTokens, L"[SELF]", L"a [SELF] b");
    SetTextToken(&GameGlobal.TextTokens, L"[PING]", L"[PONG]");
    SetTextToken(&GameGlobal.TextTokens, L"[PONG]", L"[PING]");
    struct Case {
        const wchar_t* Text;
        const wchar_t* Expected;
    };
    const Case cases[] = {
        { L"The [PROFESSION] works.", L"The Weaver works." },
        { L"All [SOCIAL_GROUP] rest", L"All Weavers rest" },
        { L"[UNKNOWN] stays", L"[UNKNOWN] stays" },
        { L"mail@town [PROFESSION]", L"mail@town Weaver" },
        { L"no [$missing] value", L"no  value" },
        { L"open [PROFESSION", L"open [PROFESSION" },
        { L"x [SELF] y", L"x a [SELF] b y" },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Expand(c.Text), c.Expected) << Narrow(c.Text);
    }
    // Two tokens that name each other stop after a bounded number of passes.
    LogCapture log;
    // Which of the two names is left depends on the number of passes, so either is accepted.
    const std::wstring ring = Expand(L"[PING]");
    EXPECT_TRUE(log.Contains("Error! ExpandTextTokens, tokens still expand"));
    EXPECT_TRUE(ring == L"[PING]" || ring == L"[PONG]");
}

TEST_F(TextTokensTest, TableEntriesAndTheirLimits)
{
    SetTextToken(&GameGlobal.TextTokens, L"[PROFESSION]", L"Weaver");
    SetTextToken(&GameGlobal.TextTokens, L"[PROFESSION]", L"Smith");
    // Setting a known name replaces its value, so the next new name lands at index 1.
    EXPECT_EQ(GameGlobal.TextTokens.Count, 1);
    EXPECT_EQ(Expand(L"[PROFESSION]"), L"Smith");

    LogCapture log;
    const std::wstring longName(32, L'N');
    SetTextToken(&GameGlobal.TextTokens, longName.c_str(), L"x");
    EXPECT_EQ(std::wstring(GameGlobal.TextTokens.Tokens[1].Name), longName.substr(0, 31));
    const std::wstring value99(99, L'v');
    const std::wstring value100(100, L'v');
    SetTextToken(&GameGlobal.TextTokens, L"[A]", value99.c_str());
    EXPECT_EQ(std::wstring(GameGlobal.TextTokens.Tokens[2].Value), value99);
    // This one line comes from the 32-character name, cut to 31; the 99-character value fits and
    // adds none.
    EXPECT_EQ(log.Count("Str1Source larger than destination"), 1);
    SetTextToken(&GameGlobal.TextTokens, L"[A]", value100.c_str());
    // A value of 100 characters is refused whole, not cut: the former one stays.
    EXPECT_EQ(std::wstring(GameGlobal.TextTokens.Tokens[2].Value), value99);
    EXPECT_EQ(log.Count("Str1Source larger than destination"), 2);

    // Two long values in a buffer of 128: cut to 127 characters and the terminator.
    SetTextToken(&GameGlobal.TextTokens, L"[B]", std::wstring(90, L'b').c_str());
    // Uncut, the text would have 99 + 1 + 90 = 190 characters.
    const std::wstring cut = Expand(L"[A] [B]", 128);
    EXPECT_EQ(cut.size(), 127u);
}

} // namespace
