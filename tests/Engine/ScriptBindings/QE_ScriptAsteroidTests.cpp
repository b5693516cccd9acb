// The "asteroid" statement: an asteroid of a field found by key name, cell and id, or as
// the script's parent; its position, radius and model read, its deletion and hit points.
#include "QE_ScriptSystem.h"
#include "QE_EngineGlobal.h"
#include "Morvane_NatureRecords.h"
#include "Morvane_World.h"
#include "TestFiles.h"

#include <string>

#include <gtest/gtest.h>
#include <windows.h>

namespace {

class ScriptAsteroid : public ::testing::Test {
protected:
    void SetUp() override
    {
        EnsureEngineRoot();
        DeleteFileW(L"TessaryLog.txt");
        StopAndReleaseAllScript();
        Previous = QEngine->World;
        QEngine->World = &World;
        Field.SetKeyName(L"BeltA");
        // A grid of two sectors with their five distance groups: cell (x, y) is group y of sector x.
        for (int x = 0; x < 2; x++) {
            FieldSector* sector = Field.Sectors.Add(new FieldSector);
            for (int y = 0; y < 5; y++) {
                sector->Groups.Add(new FieldGroup);
            }
        }
        Rock.Id = 7;
        Rock.Position = qeFloat3(5.0f, 6.0f, 7.0f);
        Rock.Radius = 3.5f;
        Rock.BaseHealth = 200.0f;
        Rock.Health = 200.0f;
        Rock.Owner = &Field;
        Decoy.Id = 7;                          // the same id in another cell
        Decoy.Radius = 9.0f;
        Field.Sectors[0]->Groups[1]->Objects.Add(&Decoy);   // cell (0, 1)
        Field.Sectors[1]->Groups[1]->Objects.Add(&Rock);    // cell (1, 1)
        World.RegisterUniversalField(&Field);
    }
    void TearDown() override
    {
        StopAndReleaseAllScript();
        World.UniversalFields.ClearPointers();
        for (uint32_t x = 0; x < Field.Sectors.ElementNum(); x++) {
            Field.Sectors[x]->Groups[1]->Objects.ClearPointers();
        }
        QEngine->World = Previous;
    }
    CScriptSystem* Run(const std::string& text)
    {
        EXPECT_TRUE(WriteFileBytes(L"Asteroid.sal", text));
        const int32_t id = LoadScriptSystemFromFile(L"Asteroid.sal");
        EXPECT_GE(id, 0);
        if (id < 0) {
            return nullptr;
        }
        CScriptSystem* s = GetScriptPool()[(uint32_t)id];
        RunScriptSystem(s, 0, false);
        return s;
    }
    static bool Logged(const std::string& line) { return FindLine(ReadLogLines(), line) >= 0; }

    CMorvane_World           World;
    CZQRUniversalField       Field;
    CZQRUniversalFieldObject Rock;
    CZQRUniversalFieldObject Decoy;
    void*                    Previous = nullptr;
    const std::string        Ids = "str f = BeltA ;\nint x = 1 ;\nint y = 1 ;\nint n = 7 ;\n";
};

}   // namespace

TEST_F(ScriptAsteroid, FoundByFieldCellAndId)
{
    CScriptSystem* s = Run(Ids + "float3 p = 0 0 0 ;\nasteroid GetById f x y n GetPosition p ;\n"
                                 "float r = 0.0 ;\nasteroid GetById f x y n GetRadius r ;\n");
    ASSERT_NE(nullptr, s);
    const qeFloat3 p = s->Float3Stack.Get_variable(s->Float3Stack.FindUsed(L"p"));
    EXPECT_FLOAT_EQ(6.0f, p.y);
    EXPECT_FLOAT_EQ(3.5f, s->FloatStack.Get_variable(s->FloatStack.FindUsed(L"r")));

    // The same id in the neighbouring cell is the other object.
    s = Run("str f = BeltA ;\nint x = 0 ;\nint y = 1 ;\nint n = 7 ;\nfloat r = 0.0 ;\nasteroid GetById f x y n GetRadius r ;\n");
    ASSERT_NE(nullptr, s);
    EXPECT_FLOAT_EQ(9.0f, s->FloatStack.Get_variable(s->FloatStack.FindUsed(L"r")));

    // Another id, a cell outside the grid (a sector or a group past the last) or an unknown
    // field find nothing.
    for (const char* ids : { "str f = BeltA ;\nint x = 1 ;\nint y = 1 ;\nint n = 8 ;\n", "str f = BeltA ;\nint x = 2 ;\nint y = 1 ;\nint n = 7 ;\n",
                             "str f = BeltA ;\nint x = 1 ;\nint y = 5 ;\nint n = 7 ;\n", "str f = BeltA ;\nint x = -1 ;\nint y = 1 ;\nint n = 7 ;\n",
                             "str f = BeltB ;\nint x = 1 ;\nint y = 1 ;\nint n = 7 ;\n" }) {
        DeleteFileW(L"TessaryLog.txt");
        Run(std::string(ids) + "float r = 0.0 ;\nasteroid GetById f x y n GetRadius r ;\n");
        EXPECT_TRUE(Logged("Error! ScriptError: OneAsteroid point to NULL! (Asteroid.sal)")) << ids;
    }
}

// "SetHPRelativ" 50 on an asteroid with maximum 200 leaves it 100; "Delete" marks it with
// the delay given, a wrong delay keeps the one it had.
TEST_F(ScriptAsteroid, HitPointsAndDeletion)
{
    Run(Ids + "int h = 50 ;\nasteroid GetById f x y n SetHPRelativ h ;\nfloat d = 2.5 ;\nasteroid GetById f x y n Delete d ;\n");
    EXPECT_FLOAT_EQ(100.0f, Rock.Health);
    EXPECT_EQ(1, Rock.TimerRunning);
    EXPECT_FLOAT_EQ(2.5f, Rock.Timer);
    for (const auto& c : { std::pair<const char*, float>{ "float h = 12.5 ;", 25.0f }, { "int h = 0 ;", 0.0f },
                           { "str h = half ;", 77.0f } }) {
        Rock.SetHitPoints(77.0f);
        Run(Ids + c.first + "\nasteroid GetById f x y n SetHPRelativ h ;\n");
        EXPECT_FLOAT_EQ(c.second, Rock.Health) << c.first;   // a text is no percentage: the points stay
    }
    Run(Ids + "str d = soon ;\nasteroid GetById f x y n Delete d ;\n");
    EXPECT_FLOAT_EQ(2.5f, Rock.Timer);
    EXPECT_TRUE(Logged("Error! ScriptError: UpdateScriptSystemEngine_ESC ESC_OneAsteroid ESF_Delete var1 is wrong type (5) Func:213 (Asteroid.sal)"));
}

// As the script's parent: only an asteroid will do. The model number comes from its field.
TEST_F(ScriptAsteroid, TheParentAndTheModel)
{
    Field.ModelRow = 4;
    EXPECT_TRUE(WriteFileBytes(L"Asteroid.sal", "int m = -1 ;\nasteroid GetParent GetModel m ;\n"));
    const int32_t id = LoadScriptSystemFromFile(L"Asteroid.sal");
    ASSERT_GE(id, 0);
    CScriptSystem* s = GetScriptPool()[(uint32_t)id];
    s->SetScriptParent(&Rock);
    RunScriptSystem(s, 0, false);
    EXPECT_EQ(4, s->IntStack.Get_variable(s->IntStack.FindUsed(L"m")));

    s->SetScriptParent(&Field);
    RunScriptSystem(s, 0, false);
    EXPECT_TRUE(Logged("Error! ScriptError: GetParent ParentObjectAsteroid is wrong type! (Asteroid.sal)"));
    EXPECT_TRUE(Logged("Error! ScriptError: OneAsteroid point to NULL! (Asteroid.sal)"));

    Rock.Owner = nullptr;
    s->SetScriptParent(&Rock);
    RunScriptSystem(s, 0, false);
    EXPECT_TRUE(Logged("Error!! ScriptError: UpdateScriptSystemEngine_ESC ESC_OneAsteroid ESF_GetModel CZQRUniversalField* field == NULL!"));
}

// Wrong id operands are each reported; an unknown function is reported once found.
TEST_F(ScriptAsteroid, WrongOperandsAndFunctions)
{
    Run("float f = 1.0 ;\nstr x = a ;\nint y = 1 ;\nint n = 7 ;\nfloat r = 0.0 ;\nasteroid GetById f x y n GetRadius r ;\n");
    EXPECT_TRUE(Logged("Error! ScriptError: UpdateScriptSystemEngine_ESC ESC_OneAsteroid ESO_GetById var0 is wrong type (5) Func:204 (Asteroid.sal)"));
    EXPECT_TRUE(Logged("Error! ScriptError: UpdateScriptSystemEngine_ESC ESC_OneAsteroid ESO_GetById var1 is wrong type (5) Func:204 (Asteroid.sal)"));
    Run(Ids + "int r = 0 ;\nasteroid GetById f x y n GetRadius r ;\nasteroid GetById f x y n Wobble r ;\n");
    EXPECT_TRUE(Logged("Error! ScriptError: UpdateScriptSystemEngine_ESC ESC_OneAsteroid ESF_GetRadius var1 is wrong type (5) Func:204 (Asteroid.sal)"));
    EXPECT_TRUE(Logged("Error! ScriptError: UpdateScriptSystemEngine_ESC ESC_OneAsteroid Wrong function (6) Func:65535 (Asteroid.sal)"));
}
