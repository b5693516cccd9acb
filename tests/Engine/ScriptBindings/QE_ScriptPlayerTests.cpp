// The "player" statement in the game program: the asteroid-field question and the removal
// of a group of free models; every other name parses and reports itself when it runs; in
// another program nothing happens.
#include "QE_ScriptSystem.h"
#include "QE_Actor.h"
#include "QE_EngineGlobal.h"
#include "QE_FreeModels.h"
#include "Morvane_World.h"
#include "ScriptTestRun.h"
#include "TestFiles.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <windows.h>

namespace {

class ScriptPlayer : public ::testing::Test {
protected:
    void SetUp() override
    {
        EnsureEngineRoot();
        DeleteFileW(L"TessaryLog.txt");
        StopAndReleaseAllScript();
        KeptKind = QEngine->ApplicationKind;
        QEngine->ApplicationKind = APPLICATION_GAME;
        PreviousWorld = QEngine->World;
        QEngine->World = &World;
    }
    void TearDown() override
    {
        StopAndReleaseAllScript();
        CContainer<CFreeModel>& list = Models();
        for (uint32_t i = 0; i < list.ElementNum(); i++) {
            list[i]->Link.Release();
        }
        while (list.ElementNum() > 0) {
            FreeModelDelete((int32_t)list.ElementNum() - 1);
        }
        QEngine->World = PreviousWorld;
        QEngine->ApplicationKind = KeptKind;
    }
    static CContainer<CFreeModel>& Models() { return GetFreeModelSystem()->FreeModelList; }
    static CFreeModel* AddModel(int32_t group)
    {
        CFreeModel* model = Models().Add(new CFreeModel);
        model->Group = group;
        return model;
    }
    static CScriptSystem* Run(const std::string& text) { return RunScriptText(L"Player.sal", text); }

    int             KeptKind = 0;
    CMorvane_World  World;                     // its asteroid-field records are the question's
    void*           PreviousWorld = nullptr;
};

// Groups by number, -1 for all; a linked model survives every group; the walk from the end
// skips none when the last model moves into a freed place.
TEST_F(ScriptPlayer, RemoveFreeAssemblyRemovesOneGroup)
{
    QEActor owner;
    CFreeModel* linked = AddModel(3);
    FreeModelLink(linked, &owner);
    AddModel(3);
    CFreeModel* four = AddModel(4);
    AddModel(3);
    AddModel(3);
    ASSERT_NE(Run("player RemoveFreeAssembly 3 ;\n"), nullptr);
    ASSERT_EQ(Models().ElementNum(), 2u);
    EXPECT_EQ(Models()[0], linked);
    EXPECT_EQ(Models()[1], four);
    AddModel(0);
    ASSERT_NE(Run("int all = -1 ;\nplayer RemoveFreeAssembly all ;\n"), nullptr);
    ASSERT_EQ(Models().ElementNum(), 1u);
    EXPECT_EQ(Models()[0], linked);
    EXPECT_FALSE(LogMentions("Error")) << ReadLogText();
}

// A group that is no int is reported and group 0 goes, not nothing.
TEST_F(ScriptPlayer, AWrongGroupRemovesGroupZero)
{
    CFreeModel* two = AddModel(2);
    AddModel(0);
    ASSERT_NE(Run("player RemoveFreeAssembly 2.0 ;\n"), nullptr);
    EXPECT_TRUE(LogHasLine("Error! ScriptError: UpdateScriptSystemEngine_ESC_Player ESFP_RemoveFreeAssembly var1 is wrong type (0) Func:475 (Player.sal)"))
        << ReadLogText();
    ASSERT_EQ(Models().ElementNum(), 1u);
    EXPECT_EQ(Models()[0], two);
}

// Outside the game program no player command acts or says anything.
TEST_F(ScriptPlayer, OutsideTheGameNothingHappens)
{
    QEngine->ApplicationKind = 0;
    AddModel(1);
    ASSERT_NE(Run("player RemoveFreeAssembly -1 ;\nplayer GetExp 1 ;\nint in = 7 ;\nplayer GetPlayerInAsteroidField in ;\n"), nullptr);
    EXPECT_EQ(Models().ElementNum(), 1u);
    EXPECT_FALSE(LogMentions("ESC_Player")) << ReadLogText();
    EXPECT_FALSE(LogMentions("Player Function")) << ReadLogText();
    EXPECT_EQ(ScriptIntOf(Run("int in = 7 ;\nplayer GetPlayerInAsteroidField in ;\n"), L"in"), 7);
}

// The question: no field, a field whose pairs keep the player out, one that has him in;
// into an int or a bool; another type is reported and nothing written.
TEST_F(ScriptPlayer, TheAsteroidFieldQuestion)
{
    struct Case {
        std::vector<std::pair<float, float>> Entries;
        int32_t                              Inside;
    };
    const Case cases[] = { { {}, 0 }, { { { 1.0f, 2.0f }, { 3.0f, 3.0f } }, 0 }, { { { 1.0f, 2.0f }, { 5.0f, 4.0f } }, 1 } };
    for (const Case& c : cases) {
        World.AsteroidFields.clear();
        if (!c.Entries.empty()) {
            World.AsteroidFields.push_back(AsteroidFieldRecord{ c.Entries });
        }
        CScriptSystem* s = Run("int in = 7 ;\nbool b = true ;\nplayer GetPlayerInAsteroidField in ;\nplayer GetPlayerInAsteroidField b ;\n");
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(ScriptIntOf(s, L"in"), c.Inside);
        const int32_t b = s->BoolStack.FindUsed(L"b");
        ASSERT_GE(b, 0);
        EXPECT_EQ(s->BoolStack.Entries[b].Value, c.Inside);
    }
    CScriptSystem* s = Run("float f = 7.0 ;\nplayer GetPlayerInAsteroidField f ;\n");
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(LogHasLine("Error! case ESFP_GetPlayerInAsteroidField:, var type not implemented"));
    EXPECT_FLOAT_EQ(ScriptFloatOf(s, L"f"), 7.0f);
}

// The other names parse and report themselves each time they run; an unknown name is
// reported when read.
TEST_F(ScriptPlayer, OtherNamesReportThemselves)
{
    CScriptSystem* s = Run("player GetCredits 1 ;\nplayer IsPlayerBigShip ;\nplayer Fly ;\n");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->Commands[0]->FunctionId, 423);
    EXPECT_EQ(s->Commands[1]->FunctionId, 481);
    EXPECT_EQ(s->Commands[2]->FunctionId, 0xFFFF);
    EXPECT_EQ(s->Commands[0]->OperandType[0], ESVT_INT) << "operands from slot 0";
    EXPECT_TRUE(LogHasLine("Error! ScriptError: wrong ProcessScriptObjectPlayerFunction <Fly> in line 2 in script <Player.sal>!"));
    EXPECT_TRUE(LogHasLine("Error! ScriptError: Player Function not exist Line:0 (Player.sal) (423)"));
    EXPECT_TRUE(LogHasLine("Error! ScriptError: Player Function not exist Line:1 (Player.sal) (481)"));
    EXPECT_TRUE(LogHasLine("Error! ScriptError: Player Function not exist Line:2 (Player.sal) (65535)"));
}

// The shared actor names come before the player's own: each keeps its actor id when read
// (one from each initial's list), and the player, being no placed object, reports it when run.
TEST_F(ScriptPlayer, ActorNamesKeepTheirIds)
{
    const struct { const char* Name; uint16_t Id; } cases[] = {
        { "PlayAnimationGraph", 336 }, { "StopAllAnimationGraphs", 342 }, { "GetKeyname", 10502 }, { "LoadAnimationGraph", 345 },
    };
    for (const auto& c : cases) {
        CScriptSystem* s = Run(std::string("player ") + c.Name + " ;\n");
        ASSERT_NE(s, nullptr) << c.Name;
        EXPECT_EQ(s->Commands[0]->FunctionId, c.Id) << c.Name;
        EXPECT_FALSE(LogMentions("wrong ProcessScriptObjectPlayerFunction")) << c.Name << "\n" << ReadLogText();
        EXPECT_TRUE(LogHasLine(("Error! ScriptError: Player Function not exist Line:0 (Player.sal) (" + std::to_string(c.Id) + ")").c_str()))
            << c.Name << "\n" << ReadLogText();
    }
}

}   // namespace
