// The "event" statement against a small events manager: events created and found by sort,
// the event panel's texts, picture, tokens and hints written, the manager's timer, counter
// and may-run flag, and the bad input reported without a change.
#include "QE_ScriptSystem.h"
#include "QE_BaseTable.h"
#include "QE_EngineGlobal.h"
#include "QE_String.h"
#include "Morvane_EventsManager.h"
#include "ScriptTestRun.h"
#include "TestFiles.h"

#include <string>

#include <gtest/gtest.h>
#include <windows.h>

namespace {

// Widens byte by byte, which is right for the plain ASCII keys and file names used here but does
// not decode any multi-byte encoding.
std::wstring W(const char* text) { return std::wstring(text, text + strlen(text)); }

// Scripts reach the events manager through the global game hooks and write to one global panel
// record. The fixture puts its own manager in the hooks, starts the panel from known values and
// restores both afterwards, so a test can read results straight from Manager, Timer and the panel.
class ScriptEvents : public ::testing::Test {
protected:
    void SetUp() override
    {
        EnsureEngineRoot();
        DeleteFileW(L"TessaryLog.txt");
        StopAndReleaseAllScript();
        // The base tables are loaded only when none are present and are not unloaded in TearDown,
        // so later tests reuse them. The hint test needs them to turn keys into row numbers.
        if (GetBaseTableCount() == 0) {
            LoadBaseList(L"Data\\Base\\Base.mvdb");
        }
        // Must come before the hooks are changed below, since TearDown writes this copy back.
        Saved = GetScriptGameHooks();
        Manager = new GameEventsManager;
        Timer = 5;
        // The manager holds a pointer to the fixture's own Timer, so what a script sets can be
        // read from that member directly.
        Manager->EventTimer = &Timer;
        // Sort 3, start delay 1.0, sub-sort 42. The statements with "GetById 3" find this event,
        // and it counts as one in every event total.
        ASSERT_NE(CreateNewEvent(Manager, 3, 1.0f, 42), nullptr);
        GetScriptGameHooks().Events = Manager;
        GetEventPanelData() = EventPanelData();
        // With old texts in place, a statement that leaves the caption or picture alone can be
        // told from one that empties it.
        copywchar(L"OldCaption", EVENT_PANEL_KEY, GetEventPanelData().Caption.Key);
        copywchar(L"Old.dds", EVENT_PANEL_PICTURE, GetEventPanelData().Picture);
    }
    void TearDown() override
    {
        // Scripts are released and the hooks put back before the manager is deleted, so no script
        // is left running against it and the hooks do not keep a dangling pointer.
        StopAndReleaseAllScript();
        GetScriptGameHooks() = Saved;
        delete Manager;
        GetEventPanelData() = EventPanelData();
    }
    CScriptSystem* Run(const std::string& text) { return RunScriptText(L"Events.sal", text); }
    static int32_t Int(CScriptSystem* s, const wchar_t* name) { return ScriptIntOf(s, name); }
    static bool Logged(const std::string& line) { return LogHasLine(line); }
    static bool Mentions(const std::string& part) { return LogMentions(part); }

    // Holds the hooks as they were before SetUp; calling SetUp twice without TearDown between
    // would overwrite them with the test's own.
    ScriptGameHooks    Saved;
    GameEventsManager* Manager = nullptr;
    int32_t            Timer = 0;
};

}   // namespace

// Create adds an event unless its sort exists (slot 3: 0 made, -1 refused); GetSubsort
// reads the found event's sub-sort; the manager functions read and set the manager.
TEST_F(ScriptEvents, CreateFindAndManager)
{
    Manager->MayRunEvent = 0;
    // The result variables r1, r2 and can start at 9, a value no statement here writes, so a 0 or
    // -1 read later must have come from the script. The second Create repeats sort 7 with other
    // values to show that it is refused.
    CScriptSystem* s = Run("int r1 = 9 ;\nint r2 = 9 ;\nint sub = 0 ;\nint n = 0 ;\nint can = 9 ;\n"
                           "event Create 7 2.5 11 r1 ;\nevent Create 7 0.5 12 r2 ;\n"
                           "event GetById 7 GetSubsort sub ;\nevent Manager GetEventCounter n ;\n"
                           "event Manager CanRunEvent can ;\nevent Manager SetEventTimer 12.9 ;\n");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(0, Int(s, L"r1"));
    EXPECT_EQ(-1, Int(s, L"r2"));
    // The fixture's event of sort 3 plus the new one of sort 7. The refused Create must also leave
    // the first one's delay 2.5 and sub-sort 11 untouched, as the next checks confirm.
    ASSERT_EQ(2u, Manager->Events.ElementNum()) << "one event per sort";
    GameEvent* made = FindEvent(Manager, 7);
    ASSERT_NE(made, nullptr);
    EXPECT_FLOAT_EQ(2.5f, made->StartDelay);
    EXPECT_EQ(11, made->SubSort);
    EXPECT_EQ(11, Int(s, L"sub"));
    EXPECT_EQ(2, Int(s, L"n"));
    EXPECT_EQ(0, Int(s, L"can"));
    EXPECT_EQ(12, Timer) << "a float timer is truncated";

    Manager->MayRunEvent = 1;
    // The second pass flips the flag and gives the timer as a whole number, so both values of the
    // flag and both number types are covered.
    s = Run("int can = 9 ;\nevent Manager CanRunEvent can ;\nevent Manager SetEventTimer 4 ;\n");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(1, Int(s, L"can"));
    EXPECT_EQ(4, Timer);
}

// The panel's texts: caption and description keys, the two answers, the picture and its
// position; a wrong operand still raises the entry's shown flag (the panel reloads the old).
TEST_F(ScriptEvents, PanelTexts)
{
    // Each row gives the whole expected panel state after one statement, not just the part it
    // writes, so a stray write to another entry is caught too. A null Line means that no error may
    // be logged.
    struct Case {
        const char* Statement;
        const char* Caption;
        uint8_t     CaptionShown;
        const char* Answers[2];
        uint8_t     AnswerShown[2];
        const char* Picture;
        float       X, Y;
        // Some rows show how far a bad operand reaches. Answer id 1.0 is reported and taken as 0,
        // so ANS_No lands in the first answer; id 2 is out of range and changes nothing. In
        // "PanelSetPicture 30 40" the name is missing, yet both numbers still become the position
        // and the old picture stays. With "word" for X, X stays 0 while Y is still read as 2.
        const char* Line;
    } cases[] = {
        { "event GetById 3 PanelSetCaption CAP_Flood ;", "CAP_Flood", 1, { "", "" }, { 0, 0 }, "Old.dds", 0, 0, nullptr },
        { "event GetById 3 PanelSetCaption 5 ;", "OldCaption", 1, { "", "" }, { 0, 0 }, "Old.dds", 0, 0,
          "Error! ScriptError: ESC_Events ESCREV_PanelSetCaption var1 is wrong type (0) (Events.sal)" },
        { "event GetById 3 PanelAddAnswer 1 ANS_Yes ;", "OldCaption", 0, { "", "ANS_Yes" }, { 0, 1 }, "Old.dds", 0, 0, nullptr },
        { "event GetById 3 PanelAddAnswer 2 ANS_Yes ;", "OldCaption", 0, { "", "" }, { 0, 0 }, "Old.dds", 0, 0,
          "Error! ScriptError: ESC_Events ESCREV_PanelAddAnswer wrong answer id:2 (0) (Events.sal)" },
        { "event GetById 3 PanelAddAnswer 1.0 ANS_No ;", "OldCaption", 0, { "ANS_No", "" }, { 1, 0 }, "Old.dds", 0, 0,
          "Error! ScriptError: event ESO_Create var1 is wrong type (0) (Events.sal)" },
        { "event GetById 3 PanelAddAnswer 0 7 ;", "OldCaption", 0, { "", "" }, { 1, 0 }, "Old.dds", 0, 0,
          "Error! ScriptError: ESC_Events ESCREV_PanelAddAnswer0 var2 is wrong type (0) (Events.sal)" },
        { "event GetById 3 PanelSetPicture Flood.dds 10 20.5 ;", "OldCaption", 0, { "", "" }, { 0, 0 }, "Flood.dds", 10, 20.5f,
          nullptr },
        { "event GetById 3 PanelSetPicture 30 40 ;", "OldCaption", 0, { "", "" }, { 0, 0 }, "Old.dds", 30, 40,
          "Error! ScriptError: ESC_Events ESCREV_PanelSetPicture var1 is wrong type (0) (Events.sal)" },
        { "event GetById 3 PanelSetPicture Flood.dds word 2 ;", "OldCaption", 0, { "", "" }, { 0, 0 }, "Flood.dds", 0, 2,
          "Error! ScriptError: event ESCREV_PanelSetPicture var2 is wrong type (0) (Events.sal)" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Statement);
        // The test framework has already run SetUp once, so TearDown goes first: it frees that
        // manager and restores the hooks before SetUp saves them again. In the reverse order the
        // manager would leak and the test's hooks would be saved as the originals. The framework's
        // final TearDown cleans up after the last case.
        TearDown();
        SetUp();
        ASSERT_NE(Run(std::string(c.Statement) + "\n"), nullptr);
        const EventPanelData& panel = GetEventPanelData();
        EXPECT_EQ(W(c.Caption), std::wstring(panel.Caption.Key));
        EXPECT_EQ(c.CaptionShown, panel.Caption.Shown);
        for (int a = 0; a < 2; a++) {
            EXPECT_EQ(W(c.Answers[a]), std::wstring(panel.Answers[a].Key)) << a;
            EXPECT_EQ(c.AnswerShown[a], panel.Answers[a].Shown) << a;
        }
        // The expected flag comes from the statement text: 1 for every PanelSetPicture row,
        // including those with a wrong operand, and 0 for the rest.
        EXPECT_EQ(std::string(c.Statement).find("PanelSetPicture") != std::string::npos ? 1 : 0, panel.PictureShown);
        EXPECT_EQ(W(c.Picture), std::wstring(panel.Picture));
        EXPECT_FLOAT_EQ(c.X, panel.PictureX);
        EXPECT_FLOAT_EQ(c.Y, panel.PictureY);
        if (c.Line) {
            EXPECT_TRUE(Logged(c.Line)) << c.Line;
        } else {
            // This can search for any error because SetUp deleted the log for this case.
            EXPECT_FALSE(Mentions("Error!"));
        }
    }
}

// Tokens: an entry per index with its name and value text; the social tokens' index above
// 11 is reported, the other tables' indices outside them write nothing.
TEST_F(ScriptEvents, TokensAreWrittenByIndex)
{
    // The statements are numbered from 0, and the messages below carry that number. Indices 5 and
    // 11 are the last valid ones, with 6, 12 and -1 just outside; the last two statements have a
    // valid index but a wrong value or name.
    CScriptSystem* s = Run("event GetById 3 AddTokenResource 5 res Wheat ;\nevent GetById 3 AddTokenResource 6 res Oats ;\n"
                           "event GetById 3 AddTokenInt 11 count -40 ;\nevent GetById 3 AddTokenInt -1 count 3 ;\n"
                           "event GetById 3 AddTokenSocial 11 mood Angry ;\nevent GetById 3 AddTokenSocial 12 mood Calm ;\n"
                           "event GetById 3 AddTokenInt 0 count word ;\nevent GetById 3 AddTokenSocial 0 3 Calm ;\n");
    ASSERT_NE(s, nullptr);
    const EventPanelData& panel = GetEventPanelData();
    EXPECT_EQ(L"res", std::wstring(panel.ResourceTokens[5].Name));
    EXPECT_EQ(L"Wheat", std::wstring(panel.ResourceTokens[5].Value));
    EXPECT_EQ(L"count", std::wstring(panel.NumberTokens[11].Name));
    EXPECT_EQ(L"-40", std::wstring(panel.NumberTokens[11].Value));
    EXPECT_EQ(L"mood", std::wstring(panel.SocialTokens[11].Name));
    EXPECT_EQ(L"Angry", std::wstring(panel.SocialTokens[11].Value));
    EXPECT_EQ(L"", std::wstring(panel.NumberTokens[0].Value)) << "a wrong value writes nothing";
    EXPECT_EQ(L"", std::wstring(panel.SocialTokens[0].Name));
    // Searches the whole number table for stray writes from index -1 and from the statement with a
    // text value: only entry 11 may have a name.
    for (int i = 0; i < EVENT_NUMBER_TOKENS; i++) {
        if (i != 11) {
            EXPECT_EQ(L"", std::wstring(panel.NumberTokens[i].Name)) << i;
        }
    }
    EXPECT_TRUE(Logged("Error! ScriptError: ESC_Events ESCREV_AddTokenSocial tokenId (12) is bigger then max (12) (5) (Events.sal)"));
    // The 6 in brackets is the AddTokenInt statement with "word" as its value; its message carries
    // the name AddTokenResource.
    EXPECT_TRUE(Logged("Error! ScriptError: ESC_Events ESCREV_AddTokenResource var3 is wrong type (6) (Events.sal)"));
    EXPECT_TRUE(Logged("Error! ScriptError: ESC_Events ESCREV_AddTokenSocial var2 is wrong type (7) (Events.sal)"));
}

// Hints: a resource row (by number or key) at (row, column); a social issue with its
// attitude packed as issue + (attitude + 2) * 256; rows, columns and keys outside write
// nothing.
TEST_F(ScriptEvents, HintsArePacked)
{
    // Row numbers are looked up rather than written as constants, so the expectations follow the
    // loaded table. The check for 0 or more makes a missing key stop the test here.
    const int32_t wheat = GetFieldId(34, L"Wheat");
    ASSERT_GE(wheat, 0);
    // Takes an existing key from table 49 and turns it back into its row number, so the script can
    // name the issue by key while the check compares numbers.
    const wChar* issueKey = QueryFieldString(49, 1, 1);
    const int32_t issue = GetFieldId(49, issueKey);
    ASSERT_GE(issue, 0);
    std::string issueText;
    // The script text is built from narrow characters, so the key is narrowed one by one; this
    // keeps it intact only if it is plain ASCII.
    for (const wChar* p = issueKey; *p; p++) {
        issueText += (char)*p;
    }
    // The operands give the column first and the row second, while the array is indexed the other
    // way round: "1 23 Wheat" goes to ResourceHints[23][1]. The valid and invalid slots sit on
    // both sides of the limits: row 23 against 24, column 1 against 2, and social row 11 against
    // 12.
    CScriptSystem* s = Run("event GetById 3 AddHintResource 1 23 Wheat ;\nevent GetById 3 AddHintResource 0 2 17 ;\n"
                           "event GetById 3 AddHintResource 0 24 5 ;\nevent GetById 3 AddHintResource 2 0 5 ;\n"
                           "event GetById 3 AddHintResource 0 3 -1 ;\n"
                           "event GetById 3 AddHintSocialIssue 0 0 " + issueText + " -1 ;\n"
                           "event GetById 3 AddHintSocialIssue 1 0 4 0 ;\nevent GetById 3 AddHintSocialIssue 0 11 4 1.5 ;\n"
                           "event GetById 3 AddHintSocialIssue 0 12 4 0 ;\n");
    ASSERT_NE(s, nullptr);
    const EventPanelData& panel = GetEventPanelData();
    EXPECT_EQ(wheat, panel.ResourceHints[23][1]);
    EXPECT_EQ(17, panel.ResourceHints[2][0]);
    EXPECT_EQ(-1, panel.ResourceHints[3][0]);
    // An entry that was never written holds -1 after the panel reset, so this shows that the
    // statement for column 2 did not spill into the first row.
    EXPECT_EQ(-1, panel.ResourceHints[0][0]) << "column 2 is outside";
    EXPECT_EQ(issue + 256, panel.SocialIssueHints[0][0]);
    EXPECT_EQ(4 + 1024, panel.SocialIssueHints[0][1]);
    // The attitude 1.5 is not a whole number. It is reported for statement 7, and the hint is
    // still stored, as 4 + (-1 + 2) * 256 = 260.
    EXPECT_EQ(4 + 256, panel.SocialIssueHints[11][0]) << "a wrong attitude counts as -1";
    EXPECT_TRUE(Logged("Error! ScriptError: ESC_Game ESFG_AddHintSocialIssue var3 wrong type or not init (7) (Events.sal)"));
    // A slot outside the lists changes nothing and is reported.
    EXPECT_TRUE(Mentions("ESFG_AddHintResource slot (0, 24) is outside the answer hint lists"));
    // The pair in the message keeps the statement's order, column and then row.
    EXPECT_TRUE(Mentions("ESFG_AddHintResource slot (2, 0) is outside the answer hint lists"));
    EXPECT_TRUE(Mentions("ESFG_AddHintSocialIssue slot (0, 12) is outside the answer hint lists"));
}

// No event of the sort, no manager, a wrong form or a function of another form: reported,
// and the panel and the manager keep what they had.
TEST_F(ScriptEvents, MissingEventsAndWrongFormsAreReported)
{
    // The rows mix errors found while reading the text, such as the unknown form Find and the
    // unknown function Jump, with errors found when the command runs. A known function used in the
    // wrong form is reported by its number: 11508 for SetEventTimer after GetById, 11500 for
    // PanelSetCaption after Manager. "Create 9 1 0 r" fails because the delay must be a float.
    struct Case {
        const char* Statement;
        const char* Line;
    } cases[] = {
        { "event GetById 8 PanelSetCaption CAP_X ;", "Warning! ScriptError: ESC_Events point to NULL Line:0 (Events.sal)" },
        { "event GetById three PanelSetCaption CAP_X ;", "Error! ScriptError: event ESO_GetById var0 is wrong type (0) (Events.sal)" },
        { "event GetById 3 SetEventTimer 1 ;", "Error! ScriptError: ESC_Events function not exist 11508 (Events.sal)" },
        { "event Manager PanelSetCaption CAP_X ;", "Error! ScriptError: ESC_Events ESO_Manager function not exist 11500 (Events.sal)" },
        { "event Manager SetEventTimer soon ;", "Error! ScriptError: ESC_Events ESO_Manager ESCREV_SetEventTimer var0 is wrong type (0) (Events.sal)" },
        { "event Manager GetEventCounter 1.5 ;", "Error! ScriptError: ESC_Events ESO_Manager ESCREV_GetEventCounter var0 is wrong type (0) (Events.sal)" },
        { "event Create 9 1 0 r ;", "Error! ScriptError: event ESO_Create var1 is wrong type (0) (Events.sal)" },
        { "event Find 3 PanelSetCaption CAP_X ;", "Error! ScriptError <Events.sal> event wrong Object <Find> in line 0!" },
        { "event Manager Jump 1 ;", "Error! ScriptError: wrong ProcessScriptEventsFunction <Jump> in line 0 in script <Events.sal>!" },
        { "event GetById 3 GetSubsort word ;", "Error! ScriptError: ESC_Events ESCREV_GetSubsort var1 is wrong type (0) (Events.sal)" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Statement);
        TearDown();
        SetUp();
        ASSERT_NE(Run(std::string(c.Statement) + "\n"), nullptr);
        EXPECT_TRUE(Logged(c.Line)) << c.Line;
        EXPECT_EQ(std::wstring(L"OldCaption"), GetEventPanelData().Caption.Key);
        // The shown flag must stay 0, unlike PanelSetCaption with a wrong operand on an existing
        // event, which raises it.
        EXPECT_EQ(0, GetEventPanelData().Caption.Shown);
        EXPECT_EQ(5, Timer);
    }
    TearDown();
    SetUp();
    // Only the hook is cleared. The fixture still owns the manager, so its event count can be
    // checked below and TearDown can delete it and restore the hooks.
    GetScriptGameHooks().Events = nullptr;
    CScriptSystem* s = Run("int r = 9 ;\nevent Create 9 1.0 0 r ;\nevent GetById 3 PanelSetCaption CAP_X ;\n");
    ASSERT_NE(s, nullptr);
    // Without a manager, Create still writes its result variable, with the same -1 as for a
    // repeated sort, so a script cannot tell the two apart by that value.
    EXPECT_EQ(-1, Int(s, L"r")) << "outside a game nothing is created";
    EXPECT_EQ(1u, Manager->Events.ElementNum());
    EXPECT_TRUE(Logged("Warning! ScriptError: ESC_Events point to NULL Line:2 (Events.sal)"));
}
