// The script module's text tags: fixed tags, hint values, the town hall by its level,
// global script variables and tags that nobody knows, also through a whole text.
#include <gtest/gtest.h>
#include "QDL2_ScriptTextTags.h"
#include "QDL2_TextTokens.h"
#include "QDL2_GameGlobal.h"
#include "QE_EngineGlobal.h"
#include "QE_ScriptSystem.h"
#include "QE_TextList.h"
#include "EngineRootEnvironment.h"

#include <string>

namespace {

// Runs each test on a fresh engine root and clears the global script variables before and after
// it, so that a variable such as $Gold does not reach another test.
class ScriptTextTags : public FreshEngineRootTest {
protected:
    void SetUp() override
    {
        FreshEngineRootTest::SetUp();
        ClearGlobalScriptVariables();
    }
    void TearDown() override
    {
        ClearGlobalScriptVariables();
        FreshEngineRootTest::TearDown();
    }
    static std::wstring Tag(const wchar_t* token)
    {
        // The buffer starts with a known word, so a tag that writes nothing can be told from one
        // that writes an empty text.
        wchar_t value[128] = L"unchanged";
        ExpandToken(token, value, 128);
        return value;
    }
};

}   // namespace

TEST_F(ScriptTextTags, FixedTagsAndHintValues)
{
    QEngine->HintValues[0] = 12;
    QEngine->HintValues[1] = -3;
    wcscpy(QEngine->HintString, L"Timber");
    wcscpy(QEngine->HintColouredString, L"Fire!");
    // Colour kind 2 decides the colour code that [HINT_STRCOL] puts before the text; the plain
    // [HINT_STR] shows its own string without a colour.
    QEngine->HintColourKind = 2;
    SetNoteName(L"Old Mill");
    wcscpy(GameGlobal.Player.TownName, L"Brackenford");
    struct Case {
        const wchar_t* Token;
        const wchar_t* Value;
    };
    // Several tags are second names for one value: [X] and [HINT_VAL] both read the first hint
    // value, [Y] and [HINT_VAL2] the second, so each pair must give the same text.
    const Case cases[] = {
        { L"[HINT_VAL]", L"12" },           { L"[X]", L"12" },
        { L"[HINT_VAL2]", L"-3" },          { L"[Y]", L"-3" },
        { L"[HINT_STR]", L"Timber" },       { L"[TOKEN_TRADE_DEAL]", L"Timber" },
        { L"[HINT_STRCOL]", L"<CFF0000FF>Fire!<C>" },
        { L"[HIGHLIGHTCOLOR]", L"<Cec8d17ff>" }, { L"[RESOURCESCOLOR]", L"<Cec8d17ff>" },
        { L"[ENDCOLOR]", L"<C>" },          { L"[PERCENT]", L"%" },
        { L"[WORKER]", L"\u0970" },         { L"[BULLET]", L"\u0982" },
        { L"[NOTE_NAME]", L"Old Mill" },    { L"[TownName]", L"Brackenford" },
        { L"[PC_Name]", L"unchanged" },     // known, shows nothing of its own
    };
    for (const Case& c : cases) {
        wchar_t value[128] = L"unchanged";
        // The return value tells known tags from unknown ones: 0 when the tag is known, even if it
        // leaves the buffer alone as [PC_Name] does, and 100 when it is not.
        EXPECT_EQ(0, ExpandToken(c.Token, value, 128));
        EXPECT_EQ(std::wstring(c.Value), value) << std::wstring(c.Token).size();
    }
    // Exact spelling: the lower-case form is no tag and comes back as it is.
    wchar_t value[128] = L"";
    EXPECT_EQ(100, ExpandToken(L"[hint_val]", value, 128));
    EXPECT_STREQ(L"[hint_val]", value);
}

TEST_F(ScriptTextTags, TownHallByItsLevel)
{
    // The tag looks its words up in the main text list, so the three names must be added before
    // any tag is expanded.
    AddTextToList(&MainTextList, L"BU_Townhall", L"Town Hall");
    AddTextToList(&MainTextList, L"BU_CouncilHall", L"Council Hall");
    AddTextToList(&MainTextList, L"BU_RoyalHall", L"Royal Hall");
    GameGlobal.Player.TownHallLevel = 2;
    EXPECT_EQ(L"Town Hall", Tag(L"[TOWN_HALL]"));
    EXPECT_EQ(L"Council Hall", Tag(L"[NEXT_TOWN_HALL]"));
    GameGlobal.Player.TownHallLevel = 4;
    EXPECT_EQ(L"Royal Hall", Tag(L"[TOWN_HALL]"));
    // Level 4 shows the last name in use here, and the tag for the next hall stays on it instead
    // of running past the end.
    EXPECT_EQ(L"Royal Hall", Tag(L"[NEXT_TOWN_HALL]"));
    // The player belongs to the global game object and outlives the test, so the level is put back
    // to 0.
    GameGlobal.Player.TownHallLevel = 0;
}

TEST_F(ScriptTextTags, GlobalScriptVariables)
{
    ScriptGlobalStacks& globals = GetScriptRegistry().GlobalStacks;
    // The dollar sign is part of the stored name and of the tag. Each type has its own stack, and
    // the tag finds the variable whichever stack holds it.
    globals.Int.Set_variable_name(L"$Gold", 250);
    globals.Float.Set_variable_name(L"$Rate", 2.5f);
    globals.String.Set_variable_name(L"$Greeting", L"Welcome");
    EXPECT_EQ(L"250", Tag(L"[$Gold]"));
    // A float is shown with two decimals, so 2.5 becomes "2.50".
    EXPECT_EQ(L"2.50", Tag(L"[$Rate]"));
    EXPECT_EQ(L"Welcome", Tag(L"[$Greeting]"));
    EXPECT_EQ(L"unchanged", Tag(L"[$Nothing]"));   // a name without a variable writes nothing

    wchar_t text[256] = L"[$Greeting] to [TownName]: [$Gold] coins, [PERCENT]";
    wcscpy(GameGlobal.Player.TownName, L"Thornmere");
    // The text is rewritten in place, so the buffer needs room for values longer than their tags;
    // 256 is its size in characters. Plain words between the tags must come through as they are.
    ExpandTextTokens(text, 256);
    EXPECT_STREQ(L"Welcome to Thornmere: 250 coins, %", text);
}
