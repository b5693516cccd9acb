// The "character" statement against a small world: characters made in a level from a row
// of the characters table, found by key name, shown, enabled, moved, turned and hung on a
// scenery object; the answers without a character; the bad input reported.
#include "QE_ScriptSystem.h"
#include "QE_BaseTable.h"
#include "QE_EngineGlobal.h"
#include "QE_String.h"
#include "Morvane_Character.h"
#include "Morvane_LevelObjects.h"
#include "Morvane_World.h"
#include "ScriptTestRun.h"
#include "TestFiles.h"

#include <string>

#include <gtest/gtest.h>
#include <windows.h>

namespace {

// Runs short script texts against a world with one level and reads the results from the world,
// from the script's variable stacks and from the log file. The engine reaches the world through
// the global QEngine->World, so the fixture puts its own there and the previous one back
// afterwards. Characters live in the world and not in the script that made them, so a later Run
// finds them again by key name. The log gathers lines until it is deleted, which decides how far
// back a check for an absent message reaches.
class ScriptCharacter : public ::testing::Test {
protected:
    // One level is enough for the three ways a script can name one: by key, by GlobalLevel and by
    // NearLevel all lead to Town, which stands enabled at the origin with the global flag set.
    void SetUp() override
    {
        EnsureEngineRoot();
        DeleteFileW(L"TessaryLog.txt");
        StopAndReleaseAllScript();
        LoadBaseList(L"Data\\Base\\Base.mvdb");
        // Miller is the key that scripts name; the fourth value is the model path read back from
        // the created character. The count passed must match the length of the array.
        const wChar* miller[] = { L"0", L"Miller", L"Miller", L"Models\\Miller\\Miller.asb" };
        AddBaseRow(CHARACTER_TABLE, miller, 4);
        Previous = QEngine->World;
        World = new CMorvane_World;
        QEngine->World = World;
        Town = World->CreateLevel();
        copywchar(L"Town", LEVEL_KEY_NAME, Town->KeyName);
        Town->Position = qeFloat3(0.0f, 0.0f, 0.0f);
        Town->Enabled = 1;
        Town->Global = 1;
        Mill = new CMVScenery;
        Mill->SetKeyName(L"Mill");
        Town->AddScenery(Mill);
    }
    // Scripts go first, while the world they may point into still exists. Town and Mill were
    // placed in World and have no delete of their own here.
    void TearDown() override
    {
        StopAndReleaseAllScript();
        delete World;
        QEngine->World = Previous;
        ReleaseBase();
    }
    static CScriptSystem* Run(const std::string& text) { return RunScriptText(L"Character.sal", text); }
    // Answers null past the end of the list. A caller that uses the result directly must already
    // know that the list is long enough.
    CMVCharacter* Character(uint32_t i) const { return i < World->CharacterList.ElementNum() ? World->CharacterList[i] : nullptr; }

    void*           Previous = nullptr;
    CMorvane_World* World = nullptr;
    CMorvane_Level* Town = nullptr;
    CMVScenery*     Mill = nullptr;
};

// Made in the level named, by the global or the nearest level; its row and model path.
TEST_F(ScriptCharacter, CreateMakesACharacterInALevel)
{
    // Ann names Town by its key, Bo goes through the global flag and Cy through distance, as 10 0
    // 20 lies near enough to the origin. Nobody has no row in the table, yet Cy is still made,
    // with row -1 and an empty path.
    ASSERT_NE(Run("float3 at = 10 0 20 ;\ncharacter Create Ann Town Miller at ;\ncharacter Create Bo GlobalLevel Miller at ;\n"
                  "character Create Cy NearLevel Nobody at ;\n"),
              nullptr);
    ASSERT_EQ(World->CharacterList.ElementNum(), 3u);
    ASSERT_EQ(Town->Characters.ElementNum(), 3u);
    EXPECT_EQ(std::wstring(Character(0)->GetKeyName()), L"Ann");
    EXPECT_EQ(Character(0)->ModelRow, GetFieldId(CHARACTER_TABLE, L"Miller"));
    EXPECT_EQ(std::wstring(Character(0)->ModelPath), L"Models\\Miller\\Miller.asb");
    EXPECT_FLOAT_EQ(Character(0)->Position.z, 20.0f);
    EXPECT_EQ(std::wstring(Character(1)->GetKeyName()), L"Bo");
    EXPECT_EQ(Character(2)->ModelRow, -1);
    EXPECT_EQ(Character(2)->ModelPath[0], 0);
    EXPECT_TRUE(LogHasLine("Error! LoadCharacter: Model = -1!, character with name (Nobody) is not in base")) << ReadLogText();
}

TEST_F(ScriptCharacter, CreateRefusesBadInput)
{
    struct Case {
        const char* Statement;
        const char* Line;
    };
    // The number in brackets is the statement's index from 0: two float3 declarations come first,
    // so the tested one is 2. Operands count from the name as var0, so the level is var1, the
    // model var2 and the point var3. The last case uses far, 2000000 out on x, where no level
    // counts as near.
    const Case cases[] = {
        { "character Create Ann Hills Miller at ;", "Error! UpdateScriptSystemEngine_Character level <Hills> not exist (2) (Character.sal)" },
        { "character Create Ann 5 Miller at ;", "Error! ScriptError: UpdateScriptSystemEngine_Character ESO_Create var1 wrong type or not init (2) (Character.sal)" },
        { "character Create Ann Town 5 at ;", "Error! ScriptError: UpdateScriptSystemEngine_Character ESO_Create var2 wrong type or not init (2) (Character.sal)" },
        { "character Create Ann NearLevel Miller far ;", "Error! UpdateScriptSystemEngine_Character NearLevel not exist (2) (Character.sal)" },
    };
    for (const Case& c : cases) {
        DeleteFileW(L"TessaryLog.txt");
        ASSERT_NE(Run(std::string("float3 at = 1 2 3 ;\nfloat3 far = 2000000 0 0 ;\n") + c.Statement + "\n"), nullptr);
        EXPECT_TRUE(LogHasLine(c.Line)) << c.Statement << "\n" << ReadLogText();
    }
    EXPECT_EQ(World->CharacterList.ElementNum(), 0u);
    // A point without a float3 is placed at the origin, logged, and the character made.
    ASSERT_NE(Run("character Create Ann Town Miller 7 ;\n"), nullptr);
    // No declaration comes before this statement, so its index is 0. That also tells the line
    // apart from the last case's output, which is still in the log.
    EXPECT_TRUE(LogHasLine("Error! ScriptError: UpdateScriptSystemEngine_Character ESO_Create var3 wrong type or not init (0) (Character.sal)"));
    EXPECT_EQ(World->CharacterList.ElementNum(), 1u);
}

// Found by key name, the first of two with the same name: its flags, place and turn.
TEST_F(ScriptCharacter, FunctionsActOnTheFirstOfItsName)
{
    // The receiving variables start with values that differ from the answers: e must go from 7 to
    // 0, v from true to false, k from x to Ann and there from 0 to 1. The setters stand before the
    // getters in the same script, so p reads back the 5 6 7 that SetPosition wrote.
    CScriptSystem* s = Run("float3 at = 10 0 20 ;\ncharacter Create Ann Town Miller at ;\ncharacter Create Ann Town Miller at ;\n"
                           "float3 to = 5 6 7 ;\nfloat3 turn = 0 1 0 ;\ncharacter GetByKeyName Ann SetPosition to ;\n"
                           "character GetByKeyName Ann SetRotation turn ;\ncharacter GetByKeyName Ann SetEnabled 0 ;\n"
                           "bool hide = false ;\ncharacter GetByKeyName Ann SetVisible hide ;\nint e = 7 ;\nbool v = true ;\n"
                           "str k = x ;\nfloat3 p = 0 0 0 ;\nint there = 0 ;\ncharacter GetByKeyName Ann GetEnabled e ;\n"
                           "character GetByKeyName Ann GetVisible v ;\ncharacter GetByKeyName Ann GetKeyName k ;\n"
                           "character GetByKeyName Ann GetPosition p ;\ncharacter GetByKeyName Ann Exist there ;\n"
                           "character GetByKeyName Ann AttachTo Mill ;\n");
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(World->CharacterList.ElementNum(), 2u);
    CMVCharacter* first = Character(0);
    EXPECT_FLOAT_EQ(first->Position.y, 6.0f);
    EXPECT_FLOAT_EQ(Character(1)->Position.y, 0.0f) << "the second is untouched";
    EXPECT_EQ(first->Visible, 0);
    EXPECT_EQ(first->Shown, 0);
    EXPECT_EQ(ScriptIntOf(s, L"e"), 0);
    const int32_t v = s->BoolStack.FindUsed(L"v");
    ASSERT_GE(v, 0);
    EXPECT_EQ(s->BoolStack.Entries[v].Value, 0);
    EXPECT_EQ(ScriptStrOf(s, L"k"), L"Ann");
    EXPECT_FLOAT_EQ(ScriptFloat3Of(s, L"p").z, 7.0f);
    EXPECT_EQ(ScriptIntOf(s, L"there"), 1);
    EXPECT_EQ(first->GetAttachmentData().Attached, 1);
    EXPECT_EQ(first->GetAttachmentData().Target.Get(), Mill);
    // A second script finds the same Ann by name and undoes the attachment, so the link belongs to
    // the character and not to the script that made it.
    ASSERT_NE(Run("character GetByKeyName Ann DetachFrom ;\n"), nullptr);
    EXPECT_EQ(first->GetAttachmentData().Attached, 0);
    // The log has not been deleted since SetUp, so this covers both scripts, and with them
    // SetRotation, whose value is not read back.
    EXPECT_FALSE(LogMentions("UpdateScriptSystemEngine_Character")) << ReadLogText();
}

// Without a character: Exist answers 0 silently, the rest report the missing character.
TEST_F(ScriptCharacter, AMissingCharacterIsReported)
{
    // The start value 7 lets the 0 show that Exist wrote an answer and did not just leave the
    // variable alone.
    CScriptSystem* s = Run("int there = 7 ;\ncharacter GetByKeyName Nobody Exist there ;\n");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(ScriptIntOf(s, L"there"), 0);
    EXPECT_FALSE(LogMentions("Error")) << ReadLogText();
    ASSERT_NE(Run("float3 p = 0 0 0 ;\ncharacter GetByKeyName Nobody GetPosition p ;\ncharacter Near Nobody ;\n"), nullptr);
    EXPECT_TRUE(LogHasLine("Error! ScriptError: UpdateScriptSystemEngine_Character Character point to NULL! (Nobody)(1)(Character.sal)"))
        << ReadLogText();
    // An unknown object word gives two messages: one that names the word, and one from the
    // executing function with Obj:0.
    EXPECT_TRUE(LogHasLine("Error! ScriptError: character wrong Object <Near> in line 2!"));
    EXPECT_TRUE(LogHasLine("Error! ScriptError: UpdateScriptSystemEngine_Character Level point to NULL! (Obj:0) (2) (Character.sal)"));
}

// Wrong operands and the functions without behaviour, on a character without a model.
TEST_F(ScriptCharacter, BadInputOnAFoundCharacter)
{
    struct Case {
        const char* Statement;
        const char* Line;
    };
    // The variables n, f and t are statements 0 to 2, so the tested statement is 3 in the
    // messages. The operands have the wrong type on purpose, such as the int n where GetKeyName
    // needs a text to write to. PlayBlendShape is a known name that reaches the executor and is
    // answered there by its number, while Walk is no known name and is reported by its text.
    const Case cases[] = {
        { "character GetByKeyName Ann GetKeyName n ;", "Error! ScriptError: UpdateScriptSystemEngine_Character ESCCHAR_GetKeyName var1 is wrong type (3) Func:3290 (Character.sal)" },
        { "character GetByKeyName Ann GetPosition n ;", "Error! ScriptError: UpdateScriptSystemEngine_Character ESCCHAR_GetPosition var1 is wrong type (3) Func:3291 (Character.sal)" },
        { "character GetByKeyName Ann SetEnabled f ;", "Error! ScriptError: UpdateScriptSystemEngine_Character ESCCHAR_SetEnabled var1 is wrong type (3) Func:3293 (Character.sal)" },
        { "character GetByKeyName Ann Exist f ;", "Error! ScriptError: UpdateScriptSystemEngine_Character ESCCHAR_Exist A var1 is wrong type (3) Func:3298 (Character.sal)" },
        { "character GetByKeyName Ann PlayAnimation n ;", "Error! ScriptError: UpdateScriptSystemEngine_Character ESCCHAR_PlayAnimation var1 is wrong type (3) Func:3296 (Character.sal)" },
        { "character GetByKeyName Ann PlayAnimation Walk n ;", "Error! ScriptError: UpdateScriptSystemEngine_Character ESCCHAR_PlayAnimation A var2 is wrong type (3) Func:3296 (Character.sal)" },
        { "character GetByKeyName Ann SetAnimationSystemValue Speed f typeInt ;", "Error! ScriptError: UpdateScriptSystemEngine_Character ESCCHAR_SETANIMVAL var2 is not of ESVT_INT type (3) Func:3299 (Character.sal)" },
        { "character GetByKeyName Ann SetAnimationSystemValue Speed f typeDouble ;", "Error! ScriptError: UpdateScriptSystemEngine_Character ESCCHAR_SETANIMVAL var2 has unexpected value, expected values are:bool,float,int,wChar  (3) Func:3299 (Character.sal)" },
        { "character GetByKeyName Ann SetCharacterTime n ;", "Error! ScriptError: UpdateScriptSystemEngine_Character ESCCHAR_SETCHARACTERTIME A var1 is wrong type (3) Func:3303 (Character.sal)" },
        { "character GetByKeyName Ann AttachTo Barn ;", "Error! ScriptError: UpdateScriptSystemEngine_Character ESCCHAR_ATTACHTO scenery or ship could not be found in any level (3) Func:3305 (Character.sal)" },
        { "character GetByKeyName Ann AttachTo Mill n ;", "Error! ScriptError: UpdateScriptSystemEngine_Character ESCCHAR_ATTACHTO A var2 is wrong type (3) Func:3305 (Character.sal)" },
        { "character GetByKeyName Ann ShowAssebly 1 n ;", "Error! ScriptError: UpdateScriptSystemEngine_Character ESCCHAR_ShowAssebly var2 is wrong type (3) Func:3310 (Character.sal)" },
        { "character GetByKeyName Ann PlayBlendShape ;", "Error! ScriptError: UpdateScriptSystemEngine_Character function unrecognized (Character.sal) 3297 (Line:3)" },
        { "character GetByKeyName Ann SkipToAnimationEnd ;", "Error! ScriptError: UpdateScriptSystemEngine_Character function unrecognized (Character.sal) 3300 (Line:3)" },
        { "character GetByKeyName Ann Walk ;", "Error! ScriptError: wrong ProcessScriptObjectCharacterFunction <Walk> in line 3 in script <Character.sal>!" },
    };
    // Ann is made once, outside the loop. The cases share her, so a change made by one of them is
    // still there for the next.
    ASSERT_NE(Run("float3 at = 0 0 0 ;\ncharacter Create Ann Town Miller at ;\n"), nullptr);
    for (const Case& c : cases) {
        DeleteFileW(L"TessaryLog.txt");
        ASSERT_NE(Run(std::string("int n = 7 ;\nfloat f = 1.0 ;\nstr t = x ;\n") + c.Statement + "\n"), nullptr) << c.Statement;
        EXPECT_TRUE(LogHasLine(c.Line)) << c.Statement << "\n" << ReadLogText();
    }
    // Only the scale was given and refused: the character hangs on the mill all the same.
    EXPECT_EQ(Character(0)->GetAttachmentData().Attached, 1);
}

}   // namespace
