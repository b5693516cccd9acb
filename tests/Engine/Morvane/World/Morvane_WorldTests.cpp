// The world and its levels: a level file read, saved and read again (also away from the
// origin), bad level files, removal of the engine's own kinds (with a delayed entry whose
// level goes away), triggers along a camera path, emitter volumes, scenery streaming
// distances and the editor drag with its axis locks.
#include <gtest/gtest.h>
#include "Morvane_World.h"
#include "Morvane_UniversalField.h"
#include "Morvane_NavMeshGraph.h"
#include "Morvane_Path.h"
#include "Morvane_OrvaneProductionBuilding.h"
#include "Morvane_BuildingFinders.h"
#include "QE_Ambient.h"
#include "QE_Frustum.h"
#include "QE_Input.h"
#include "QE_Assembly.h"
#include "QE_BaseTable.h"
#include "QE_EngineGlobal.h"
#include "QE_Sound.h"
#include "QE_String.h"
#include "FileTestEnvironment.h"
#include "EngineRootEnvironment.h"
#include "LogCapture.h"
#include "TestDataFiles.h"
#include "TestFiles.h"

#include <cmath>
#include <cwchar>
#include <functional>
#include <string>
#include <vector>

namespace {

// Initialising this constant makes the registration call before main begins, so the environment is
// known when the tests start.
const auto* const Root = AddFileTestEnvironment(new EngineRootEnvironment);

// Every test that reads a level calls this first: models, tree sorts and characters are looked up
// by key in these tables.
void LoadTables()
{
    // The tables stay loaded for the whole process. A second pass would add the Ferryman's row
    // again.
    static bool loaded = false;
    if (!loaded) {
        LoadBaseList(L"Data\\Base\\Base.mvdb");
        // A character model of the character table for the level's "Character:" block.
        const wChar* ferryman[] = { L"0", L"Ferryman", L"-", L"Data\\Models\\Signpost\\SignpostScenery.asb", L"5000",
                                    L"6000", L"7000" };
        // The row has seven cells, the count passed as the last argument. The second cell is the
        // key that a "Model:" line in a character's block must match.
        AddBaseRow(CHARACTER_TABLE, ferryman, 7);
        loaded = true;
    }
    // Set on every call, not only on the first, because the path test switches to the editors'
    // kind and back.
    QEngine->ApplicationKind = APPLICATION_GAME;
}

// A null string reads as an empty one, so names that were never set can be compared safely.
std::string Text(const wChar* text) { return Narrow(text ? text : L""); }

// One block of nearly every kind the reader knows, in an order that puts nested and bare blocks
// before others: if the graph block or the bare "PointGroup:" took a word too many, the object
// after it would be lost. The expected counts and numbers in the round-trip test are taken from
// this text.
const char* const FullLevel =
    "txt:\t\n"
    "KeyName:\tRiverside\n"
    "Global:\t2\n"
    "Ambient:\n{\n\tFileName:\tData\\Ambients\\Weather\\Default.amb\n}\n"
    "Terrain:\tRiverside_Height.raw\nWater:\tRiverside_Water.raw\nMiniMap:\tMinimap.dds\n"
    "TerrainTextures:\n{\n\tGrass.dds\n\tRock.dds\n}\n"
    "Trees:\n{\n\tDeciduous:\n\t{\n\t\tOak\t40\n\t\tBirch\t100\n\t}\n\tPalm:\n\t{\n\t\tDatePalm\t100\n\t}\n}\n"
    "Events:\n{\n\tOnCreate:\tData\\Scripts\\Riverside\\Create.sal\n\tOnStartSpring:\tData\\Scripts\\Riverside\\Spring.sal\n}\n"
    "Scenery:\n{\n\tModel:\tBanner\n\tPosition:\t1.5\t2.25\t-3\n\tRotation:\t0\t1.25\t0\n\tKeyName:\tSCE_Banner\n"
    "\tOnScan:\tData\\Scripts\\Scan.sal\n\tEvents:\n\t{\n\t\tOnEnable:\tData\\Scripts\\Show.sal\n\t}\n"
    "\tAnimationGraphs:\n\t{\n\t\tGraph:\n\t\t{\n\t\t\tKeyName:\tBob\n\t\t\tBindTo:\tPosition\n\t\t\tType:\tFloat3\n"
    "\t\t\tPoint:\n\t\t\t{\n\t\t\t\t0\t0\t0\t0\n\t\t\t\t2\t0\t1\t0\n\t\t\t}\n\t\t}\n\t}\n}\n"
    "ReflectionProbe:\n{\n\tKeyName:\tPRB_Town\n\tPosition:\t4\t5\t6\n\tSphereSize:\t30\n"
    "\tReflectionCubemapPath:\tData\\Maps\\Thornmere\\Probes\n\tReflectionSpaceType:\tIndoorBox\n}\n"
    "Scenery:\n{\n\tModel:\tWaysideCairn\n\tPosition:\t400\t10\t400\n\tKeyName:\tSCE_Cairn\n}\n"
    "SoundEmitter:\n{\n\tType:\t0\n\tKeyName:\tSND_River\n\tSound:\tRiverRush\n\tPosition:\t10\t0\t20\n\tColor:\t0.1\t0.2\t0.3\n}\n"
    "SoundEmitter:\n{\n\tType:\t1\n\tKeyName:\tSND_Market\n\tSound:\tMarketBustle\n\tPosition:\t50\t0\t50\n"
    "\tChildSphere:\t50\t0\t50\t12\n\tChildSphere:\t80\t0\t60\t9.5\n}\n"
    "Building:\n{\n\tSort:\tTownHall\n\tPosition:\t100\t5\t200\n\tRotation:\t0\t0\t0\n}\n"
    "Trigger:\n{\n\tTriggerSort:\t3\n\tKeyName:\tTRG_Gate\n\tPosition:\t5\t6\t7\n\tRadius:\t12.5\n\tExitRadius:\t20\n\tPulseTime:\t4\n"
    "\tEvents:\n\t{\n\t\tOnEnter:\tData\\Scripts\\In.sal\n\t\tOnExit:\tData\\Scripts\\Out.sal\n"
    "\t\tOnCreate:\tData\\Scripts\\Made.sal\n\t\tOnPulse:\tData\\Scripts\\Tick.sal\n\t}\n}\n"
    "Path:\n{\n\tUseLevelPosition:\t1\n\tPathBaseSort:\t0\n\tKeyName:\tPTH_Road\n\tPosition:\t10\t0\t20\n"
    "\tRenderColor:\t0.5\t0.25\t1\t0.75\n\tSort:\t0\n\tRenderSort:\t1\n\tSpeed:\t3.5\n\tUpdateTarget:\t1\n"
    "\tPath:\t5\n\t0\t0\t0\t8\t0\t0\t8\t1\t8\t0\t0\t8\t-4\t0\t4\n}\n"
    "AssemblyDummy:\n{\n\tModel:\tData\\Models\\Signpost\\Signpost.asb\n}\n"
    "FoliageField:\n{\n\tModel:\tBoulders\n\tFieldSort:\t2\n\tPosition:\t-40\t0\t40\n\tRadius:\t60\n"
    "\tStrenghtFactor:\t7.5\n\tKeyName:\tFLD_Rocks\n\tChunk:\t60\t0.60\t2.00\n}\n"
    "Character:\n{\n\tModel:\tFerryman\n\tPosition:\t3\t0\t-7\n\tKeyName:\tCHR_Ferryman\n\tCutScene:\tFerry\n}\n"
    "PointGroup:\nInfluence:\n"
    "SceneryAnimals:\n{\n\tAnimal:\n\t{\n\t\tCutScene:\tDeerGrazing\n\t\tPosition:\t1\t2\t3\n\t}\n}\n";

// The world holds the level and releases it, so the fixture never deletes it. The result of the
// load is not kept; a test that cares about it calls LoadLevel itself.
struct LevelFixture {
    CMorvane_World  World;
    CMorvane_Level* Level = nullptr;

    LevelFixture(const std::wstring& file, const qeFloat3& origin)
    {
        // The terrain names are global and a level fills them in, so names left by the previous
        // level would look like names read from this file.
        TerrainNames.Clear();
        Level = World.CreateLevel();
        Level->LoadLevel(file.c_str(), origin);
    }
};

// The tolerance covers the rounding of numbers written as text and of an origin added and taken
// away again.
void ExpectSameFloat3(const qeFloat3& a, const qeFloat3& b, const std::string& what)
{
    EXPECT_NEAR(a.x, b.x, 1e-4f) << what;
    EXPECT_NEAR(a.y, b.y, 1e-4f) << what;
    EXPECT_NEAR(a.z, b.z, 1e-4f) << what;
}

// The objects of two levels agree kind by kind, in order.
void ExpectSameLevels(const CMorvane_Level& a, const CMorvane_Level& b)
{
    // The comparison asks for equal contents, not for equal pointers: both levels own their
    // objects, and names are compared as text.
    EXPECT_EQ(Text(a.KeyName), Text(b.KeyName));
    EXPECT_EQ(a.Global, b.Global);
    // A failed ASSERT leaves this function at once, so no loop below indexes a list that is
    // shorter in the second level. The calling test goes on.
    ASSERT_EQ(a.Scenery.ElementNum(), b.Scenery.ElementNum());
    for (uint32_t i = 0; i < a.Scenery.ElementNum(); i++) {
        const CMVScenery* x = a.Scenery[i];
        const CMVScenery* y = b.Scenery[i];
        EXPECT_EQ(Text(x->GetKeyName()), Text(y->GetKeyName()));
        EXPECT_EQ(x->ModelId, y->ModelId);
        ExpectSameFloat3(x->Position, y->Position, "scenery position");
        ExpectSameFloat3(x->Rotation, y->Rotation, "scenery rotation");
        EXPECT_EQ(Text(x->OnScan.File), Text(y->OnScan.File));
        EXPECT_EQ(Text(x->Hooks[ACTOR_ON_ENABLE].File), Text(y->Hooks[ACTOR_ON_ENABLE].File));
    }
    ASSERT_EQ(a.SoundEmitters.ElementNum(), b.SoundEmitters.ElementNum());
    for (uint32_t i = 0; i < a.SoundEmitters.ElementNum(); i++) {
        const CMVSoundEmitter* x = a.SoundEmitters[i];
        const CMVSoundEmitter* y = b.SoundEmitters[i];
        EXPECT_EQ(x->Type, y->Type);
        EXPECT_EQ(Text(x->SoundName), Text(y->SoundName));
        ExpectSameFloat3(x->Position, y->Position, "emitter position");
        ExpectSameFloat3(x->Color, y->Color, "emitter colour");
        // The child spheres are compared in order, centre and radius, since a sphere dropped or
        // moved changes where the sound is heard.
        ASSERT_EQ(x->Spheres.ElementNum(), y->Spheres.ElementNum());
        for (uint32_t k = 0; k < x->Spheres.ElementNum(); k++) {
            ExpectSameFloat3(x->Spheres[k]->Centre, y->Spheres[k]->Centre, "sphere centre");
            EXPECT_FLOAT_EQ(x->Spheres[k]->Radius, y->Spheres[k]->Radius);
        }
    }
    ASSERT_EQ(a.Triggers.ElementNum(), b.Triggers.ElementNum());
    for (uint32_t i = 0; i < a.Triggers.ElementNum(); i++) {
        const CMVTrigger* x = a.Triggers[i];
        const CMVTrigger* y = b.Triggers[i];
        EXPECT_EQ(Text(x->GetKeyName()), Text(y->GetKeyName()));
        EXPECT_EQ(x->TriggerSort, y->TriggerSort);
        ExpectSameFloat3(x->Position, y->Position, "trigger position");
        EXPECT_FLOAT_EQ(x->Radius, y->Radius);
        EXPECT_FLOAT_EQ(x->ExitRadius, y->ExitRadius);
        EXPECT_FLOAT_EQ(x->PulseTime, y->PulseTime);
        EXPECT_EQ(Text(x->OnEnter.File), Text(y->OnEnter.File));
        EXPECT_EQ(Text(x->OnExit.File), Text(y->OnExit.File));
        EXPECT_EQ(Text(x->Hooks[ACTOR_ON_CREATE].File), Text(y->Hooks[ACTOR_ON_CREATE].File));
        EXPECT_EQ(Text(x->Hooks[ACTOR_ON_PULSE].File), Text(y->Hooks[ACTOR_ON_PULSE].File));
    }
    for (int k = 0; k < LEVEL_TREE_KINDS; k++) {
        ASSERT_EQ(a.TreeSorts[k].ElementNum(), b.TreeSorts[k].ElementNum());
        for (uint32_t i = 0; i < a.TreeSorts[k].ElementNum(); i++) {
            // The row and the chance both matter: the row says which tree it is, the chance how
            // the kinds are shared out.
            EXPECT_EQ(a.TreeSorts[k][i]->SortRow, b.TreeSorts[k][i]->SortRow);
            EXPECT_EQ(a.TreeSorts[k][i]->Chance, b.TreeSorts[k][i]->Chance);
        }
    }
    for (int e = 0; e < LEVEL_EVENT_COUNT; e++) {
        EXPECT_EQ(Text(a.Events[e].File), Text(b.Events[e].File));
    }
    ASSERT_EQ(a.AssemblyDummies.ElementNum(), b.AssemblyDummies.ElementNum());
    for (uint32_t i = 0; i < a.AssemblyDummies.ElementNum(); i++) {
        EXPECT_EQ(Text(a.AssemblyDummies[i]->Model), Text(b.AssemblyDummies[i]->Model));
        EXPECT_NE(nullptr, b.AssemblyDummies[i]->Assembly) << "a dummy makes its assembly";
    }
    ASSERT_EQ(a.ReflectionProbes.ElementNum(), b.ReflectionProbes.ElementNum());
    for (uint32_t i = 0; i < a.ReflectionProbes.ElementNum(); i++) {
        const CMVReflectionProbe* x = a.ReflectionProbes[i];
        const CMVReflectionProbe* y = b.ReflectionProbes[i];
        EXPECT_EQ(Text(x->GetKeyName()), Text(y->GetKeyName()));
        ExpectSameFloat3(x->Position, y->Position, "probe position");
        EXPECT_FLOAT_EQ(x->SphereSize(), y->SphereSize());
        EXPECT_EQ(Text(x->CubemapPath), Text(y->CubemapPath));
        EXPECT_EQ(x->SpaceType, y->SpaceType);
        // Only the level read back is asked for its texture; -1 would mean that the saved path led
        // to no cubemap.
        EXPECT_NE(-1, y->CubemapTexture);
    }
    // The two scenery lists were found equal in length above, so the same index is valid in both.
    for (uint32_t i = 0; i < a.Scenery.ElementNum(); i++) {
        const CContainer<SPlayableGraph>& x = a.Scenery[i]->GraphPlayer.GraphPlaylist;
        const CContainer<SPlayableGraph>& y = b.Scenery[i]->GraphPlayer.GraphPlaylist;
        ASSERT_EQ(x.ElementNum(), y.ElementNum());
        for (uint32_t g = 0; g < x.ElementNum(); g++) {
            EXPECT_EQ(Text(x[g]->name), Text(y[g]->name));
            EXPECT_EQ(Text(x[g]->bindName), Text(y[g]->bindName));
            // Asserted before the casts on the next line, which are valid only for a graph of that
            // type.
            ASSERT_EQ(GRAPH_TYPE_FLOAT3, y[g]->GetGraphType());
            EXPECT_EQ(static_cast<CGraph3*>(x[g]->graph)->GetPointNum(), static_cast<CGraph3*>(y[g]->graph)->GetPointNum());
        }
    }
    ASSERT_EQ(a.UniversalFields.ElementNum(), b.UniversalFields.ElementNum());
    for (uint32_t i = 0; i < a.UniversalFields.ElementNum(); i++) {
        const CZQRUniversalField* x = a.UniversalFields[i];
        const CZQRUniversalField* y = b.UniversalFields[i];
        EXPECT_EQ(Text(x->GetKeyName()), Text(y->GetKeyName()));
        EXPECT_EQ(x->ModelRow, y->ModelRow);
        EXPECT_EQ(x->FieldSort, y->FieldSort);
        ExpectSameFloat3(x->Position, y->Position, "field position");
        EXPECT_FLOAT_EQ(x->BoundingRadius, y->BoundingRadius);
        EXPECT_FLOAT_EQ(x->StrenghtFactor, y->StrenghtFactor);
        // The "Chunk:" line of the file ends up in the first generation slot, so its count shows
        // that the line was saved and read.
        EXPECT_EQ(x->GenerationSlots[0].Count, y->GenerationSlots[0].Count);
    }
    // Only the number is compared for the animals.
    EXPECT_EQ(a.SceneryAnimals.ElementNum(), b.SceneryAnimals.ElementNum());
    ASSERT_EQ(a.Paths.ElementNum(), b.Paths.ElementNum());
    for (uint32_t i = 0; i < a.Paths.ElementNum(); i++) {
        const CMVPath* x = a.Paths[i];
        const CMVPath* y = b.Paths[i];
        EXPECT_EQ(Text(x->GetKeyName()), Text(y->GetKeyName()));
        EXPECT_EQ(x->Sort, y->Sort);
        EXPECT_EQ(x->RenderSort, y->RenderSort);
        EXPECT_EQ(x->PathBaseSort, y->PathBaseSort);
        EXPECT_EQ(x->UseLevelPosition, y->UseLevelPosition);
        EXPECT_EQ(x->UpdateTarget, y->UpdateTarget);
        EXPECT_EQ(x->Spline.closed, y->Spline.closed);
        // The speed is written with four decimals, so it is compared with a tolerance instead of
        // exactly.
        EXPECT_NEAR(x->Spline.speed, y->Spline.speed, 1e-4f);
        EXPECT_NEAR(x->RenderColor.w, y->RenderColor.w, 1e-4f);
        ASSERT_EQ(x->PointCount(), y->PointCount());
        for (uint32_t k = 0; k < x->PointCount(); k++) {
            // Saving re-centres a path: its points keep their places in the world.
            ExpectSameFloat3(x->Position + x->Point(k), y->Position + y->Point(k), "path point");
        }
    }
    ASSERT_EQ(a.Characters.ElementNum(), b.Characters.ElementNum());
    for (uint32_t i = 0; i < a.Characters.ElementNum(); i++) {
        EXPECT_EQ(Text(a.Characters[i]->GetKeyName()), Text(b.Characters[i]->GetKeyName()));
        EXPECT_EQ(a.Characters[i]->ModelRow, b.Characters[i]->ModelRow);
        ExpectSameFloat3(a.Characters[i]->Position, b.Characters[i]->Position, "character position");
    }
    // It is enough that both levels have an ambient or both have none; its contents belong to the
    // ambient's own file.
    EXPECT_EQ(a.Ambient != nullptr, b.Ambient != nullptr);
}

TEST(LevelFileTest, ReadSaveAndReadAgainKeepObjectsAndValuesAtEveryOrigin)
{
    LoadTables();
    ASSERT_TRUE(WriteDataFile(L"RoundTrip.lev", FullLevel));
    // At the zero origin an offset that is added twice or forgotten leaves no trace. The second
    // origin makes both visible, with different amounts in x and z.
    const qeFloat3 origins[] = { qeFloat3(0.0f, 0.0f, 0.0f), qeFloat3(100.0f, 0.0f, -50.0f) };
    for (const qeFloat3& origin : origins) {
        SCOPED_TRACE(origin.x);
        LevelFixture first(L"RoundTrip.lev", origin);
        CMorvane_Level& level = *first.Level;
        EXPECT_EQ("Riverside", Text(level.KeyName));
        // The text says 2, but the level keeps the flag as 1.
        EXPECT_EQ(1, level.Global);
        EXPECT_EQ("Riverside_Height.raw", Text(TerrainNames.Terrain));
        EXPECT_EQ(2u, TerrainNames.Textures.ElementNum());
        // The graph block of the first scenery is read by the actor: the second scenery and
        // the probe after it are still objects of their own.
        ASSERT_EQ(2u, level.Scenery.ElementNum());
        ASSERT_EQ(1u, level.Scenery[0]->GraphPlayer.GraphPlaylist.ElementNum());
        ASSERT_EQ(GRAPH_TYPE_FLOAT3, level.Scenery[0]->GraphPlayer.GraphPlaylist[0]->GetGraphType());
        EXPECT_EQ(2, static_cast<CGraph3*>(level.Scenery[0]->GraphPlayer.GraphPlaylist[0]->graph)->GetPointNum());
        ASSERT_EQ(1u, level.ReflectionProbes.ElementNum());
        EXPECT_EQ(REFLECTION_INDOOR_BOX, level.ReflectionProbes[0]->SpaceType);
        // An object is held twice, by its level and by the list of the world that searches and
        // updates use, so both are checked for each kind.
        EXPECT_EQ(1u, first.World.ReflectionProbeList.ElementNum());
        ASSERT_EQ(1u, level.AssemblyDummies.ElementNum());
        EXPECT_NE(nullptr, level.AssemblyDummies[0]->Assembly);
        // The field after the dummy, the character's kept block and the two empty
        // objects of the bare keys are read too.
        ASSERT_EQ(1u, level.UniversalFields.ElementNum());
        EXPECT_EQ("FLD_Rocks", Text(level.UniversalFields[0]->GetKeyName()));
        EXPECT_EQ(2, level.UniversalFields[0]->FieldSort);
        EXPECT_EQ(1u, first.World.UniversalFields.ElementNum());
        ASSERT_EQ(1u, level.Characters.ElementNum());
        EXPECT_EQ("CHR_Ferryman", Text(level.Characters[0]->GetKeyName()));
        ExpectSameFloat3(level.Characters[0]->Position, qeFloat3(3.0f + origin.x, origin.y, -7.0f + origin.z),
                         "a character stands at its place plus the level's offset");
        EXPECT_EQ(1u, first.World.CharacterList.ElementNum());
        EXPECT_EQ(1u, level.PointGroups.ElementNum());
        // The path names "UseLevelPosition:": in the game its points are placed at the
        // level's position; it is paced and closed as its block says.
        ASSERT_EQ(1u, level.Paths.ElementNum());
        const CMVPath* road = level.Paths[0];
        // The search by key name must give the level's own object, not a copy of it.
        EXPECT_EQ(road, first.World.GetPathByKeyName(L"PTH_Road"));
        EXPECT_EQ(1, road->UseLevelPosition);
        ASSERT_EQ(5u, road->PointCount());
        // The path's position stays as written even at the second origin. The offset goes into the
        // points instead, so a point's place in the world is always position plus point.
        ExpectSameFloat3(road->Position, qeFloat3(10.0f, 0.0f, 20.0f), "path position");
        ExpectSameFloat3(road->Point(2), qeFloat3(8.0f + origin.x, 1.0f + origin.y, 8.0f + origin.z), "path point and origin");
        EXPECT_EQ(1, road->Spline.closed);
        EXPECT_NEAR(road->Spline.speed, 3.5f, 1e-6f);
        EXPECT_GT(road->Spline.totalLength, 0.0f);
        // The factor of a piece is the speed divided by the length of that piece, which keeps the
        // pace equal on short and long pieces.
        EXPECT_NEAR(road->Spline.ControlPoints[0]->speedFactor, 3.5f / road->Spline.ControlPoints[0]->length, 1e-4f);
        EXPECT_EQ(1u, level.Influences.ElementNum());
        ExpectSameFloat3(level.Influences[0]->Position, qeFloat3(), "an influence stands at the world's origin");
        ExpectSameFloat3(level.Scenery[0]->Position, qeFloat3(1.5f + origin.x, 2.25f + origin.y, -3.0f + origin.z), "origin added");
        EXPECT_EQ(1, level.Scenery[0]->ModelId);
        EXPECT_EQ(2u, level.SoundEmitters[1]->Spheres.ElementNum());
        ASSERT_EQ(1u, level.Triggers.ElementNum());
        EXPECT_EQ(level.Triggers[0], first.World.GetTriggerByKeyName(L"TRG_Gate"));
        EXPECT_EQ(level.Scenery[1], first.World.GetSceneryByKeyName(L"SCE_Cairn"));
        ASSERT_TRUE(SaveLevel(&level, L"RoundTrip_Saved.lev") == 0);

        LevelFixture second(L"RoundTrip_Saved.lev", origin);
        // The first level is compared after it was saved, so anything the save changed in it, such
        // as the centre of its path, is part of the comparison.
        ExpectSameLevels(level, *second.Level);
        ASSERT_TRUE(SaveLevel(second.Level, L"RoundTrip_Saved2.lev") == 0);
        std::string saved = ReadFileBytes(L"RoundTrip_Saved.lev");
        // The first save may put the file into its normal form; a second save of what was read
        // back must then reproduce it byte for byte. A value that drifts a little with every save
        // would show here.
        EXPECT_EQ(saved, ReadFileBytes(L"RoundTrip_Saved2.lev"));
        // The same numbers are expected at both origins: the reader adds the origin and the save
        // takes it off again.
        EXPECT_NE(std::string::npos, saved.find("\tPosition:\t1.500000\t2.250000\t-3.000000\r\n")) << saved;
        EXPECT_NE(std::string::npos, saved.find("\t\tOnCreate:\tData\\Scripts\\Made.sal\r\n"));
        EXPECT_NE(std::string::npos, saved.find("\t\tOnPulse:\tData\\Scripts\\Tick.sal\r\n"));
        // The centre is the mean of the five points, (12.4, 0.2, 24) plus the level's
        // position, written less that position; the points around it with two decimals.
        const std::string pathHead =
            "Path:\t\r\n{\t\r\n\tUseLevelPosition:\t1\r\n\tPathBaseSort:\t0\r\n\tKeyName:\tPTH_Road\r\n\tPosition:\t";
        const size_t head = saved.find(pathHead);
        ASSERT_NE(std::string::npos, head) << saved;
        // Twelve characters are enough for the number. It is parsed rather than matched as text,
        // because the mean may come out as 12.399999.
        EXPECT_NEAR(12.4f, std::stof(saved.substr(head + pathHead.size(), 12)), 1e-4f);
        // Each point is written relative to the centre: (0, 0, 0) becomes (-2.4, -0.2, -4) and (8,
        // 1, 8) becomes (5.6, 0.8, 4), counted from the path's own position. The last z is 4 - 4,
        // which rounding could print with either sign, so the text stops just before it.
        EXPECT_NE(std::string::npos,
                  saved.find("\t0.200000\t24.000000\r\n\tRenderColor:\t0.5000\t0.2500\t1.0000\t0.7500\r\n"
                             "\tSort:\t0\r\n\tRenderSort:\t1\r\n\tSpeed:\t3.5000\r\n\tUpdateTarget:\t1\r\n\tPath:\t5\r\n"
                             "\t-2.40\t-0.20\t-4.00\t5.60\t-0.20\t-4.00\t5.60\t0.80\t4.00\t-2.40\t-0.20\t4.00\t-6.40\t-0.20\t"))
            << saved;
        EXPECT_NE(std::string::npos, saved.find("Character:\t\r\n{\t\r\n\tModel:\tFerryman\r\n\tPosition:\t3.000000\t0.000000\t-7.000000\r\n"
                                                "\tRotation:\t0.000000\t0.000000\t0.000000\r\n\tKeyName:\tCHR_Ferryman\r\n"
                                                "\tStealthDetector:\t0\r\n\tEnabled:\t1\r\n}\t\r\n"))
            << saved;
        EXPECT_NE(std::string::npos, saved.find("\tKeyName:\tFLD_Rocks\r\n")) << saved;
        // The empty point group and influence are written and read back empty.
        ASSERT_EQ(1u, second.Level->PointGroups.ElementNum());
        ASSERT_EQ(1u, second.Level->Influences.ElementNum());
        // The sum of both sizes is zero only when neither object gained a point.
        EXPECT_EQ(0, second.Level->PointGroups[0]->Points.Size + second.Level->Influences[0]->Points.Size);
    }
}

// Point groups and influences placed in the editor: their names, sorts, the influence's
// position and every point (with its range) are saved and read back by the level reader,
// at the level's origin and at one moved away; the points stand where they stood.
TEST(LevelFileTest, PointGroupsAndInfluencesAreSavedWithTheirPoints)
{
    LoadTables();
    const qeFloat3 origins[] = { qeFloat3(0.0f, 0.0f, 0.0f), qeFloat3(100.0f, 0.0f, -50.0f) };
    for (const qeFloat3& origin : origins) {
        SCOPED_TRACE(origin.x);
        // An almost empty level is the start, so everything compared later was put there by the
        // test itself.
        ASSERT_TRUE(WriteFileBytes(L"PointSets.lev", "txt:\nKeyName:\tPointSets\n"));
        LevelFixture first(L"PointSets.lev", origin);
        // The level's list takes over the new object. It is not entered in the world's list here,
        // so the save has to work from the level alone.
        CMVPointGroup* group = first.Level->PointGroups.Add(new CMVPointGroup);
        group->SetKeyName(L"PointGroup0");
        group->Sort = 2;
        // The points are given as places in the world, origin included, the way an editor would
        // hold them. The save has to take the origin off for the second load to put them back.
        const qeFloat3 groupPoints[] = { qeFloat3(1.5f, 2.0f, -3.25f) + origin, qeFloat3(-4.0f, 0.5f, 6.0f) + origin };
        for (const qeFloat3& p : groupPoints) {
            // GrowTo only makes room. The point is written at the old end, and Size is raised by
            // hand afterwards.
            ASSERT_EQ(group->Points.GrowTo(group->Points.Size + 1), S_OK);
            group->Points.Data[group->Points.Size++] = p;
        }
        CMVInfluence* influence = first.Level->Influences.Add(new CMVInfluence);
        influence->SetKeyName(L"Influence0");
        influence->Sort = 1;
        influence->Position = qeFloat3(7.0f, 8.0f, 9.0f) + origin;
        // The fourth number is the range of the point. It is a length and not a place, so the
        // origin is not added to it.
        const qeFloat4 influencePoints[] = { qeFloat4(10.0f + origin.x, 0.0f, 20.0f + origin.z, 35.5f),
                                             qeFloat4(-2.0f + origin.x, 1.0f, 3.0f + origin.z, 4.0f) };
        for (const qeFloat4& p : influencePoints) {
            ASSERT_EQ(influence->Points.GrowTo(influence->Points.Size + 1), S_OK);
            influence->Points.Data[influence->Points.Size++] = p;
        }
        ASSERT_EQ(SaveLevel(first.Level, L"PointSets_Saved.lev"), 0);

        LevelFixture second(L"PointSets_Saved.lev", origin);
        ASSERT_EQ(1u, second.Level->PointGroups.ElementNum());
        const CMVPointGroup* g = second.Level->PointGroups[0];
        EXPECT_EQ("PointGroup0", Text(g->GetKeyName()));
        EXPECT_EQ(2, g->Sort);
        ASSERT_EQ(2, g->Points.Size);
        for (int32_t k = 0; k < 2; k++) {
            ExpectSameFloat3(g->Points[k], groupPoints[k], "point group point");
        }
        // After a load the object is also known to the world, unlike the group that was added by
        // hand above.
        EXPECT_EQ(1u, second.World.PointGroupList.ElementNum());
        ASSERT_EQ(1u, second.Level->Influences.ElementNum());
        const CMVInfluence* i = second.Level->Influences[0];
        EXPECT_EQ("Influence0", Text(i->GetKeyName()));
        EXPECT_EQ(1, i->Sort);
        ExpectSameFloat3(i->Position, qeFloat3(7.0f, 8.0f, 9.0f) + origin, "influence position");
        ASSERT_EQ(2, i->Points.Size);
        for (int32_t k = 0; k < 2; k++) {
            const qeFloat4& p = i->Points[k];
            ExpectSameFloat3(qeFloat3(p.x, p.y, p.z), qeFloat3(influencePoints[k].x, influencePoints[k].y, influencePoints[k].z),
                             "influence point");
            // The range must come back unchanged at the second origin as well.
            EXPECT_NEAR(p.w, influencePoints[k].w, 1e-4f) << "range";
        }
        EXPECT_EQ(1u, second.World.InfluenceList.ElementNum());
    }
}

// A point line without its numbers is reported and dropped; the points around it, the
// object and the level's keys after the block are kept.
TEST(LevelFileTest, APointWithoutItsNumbersIsDroppedAndTheRestKept)
{
    LoadTables();
    ASSERT_TRUE(WriteFileBytes(L"PointSetsBad.lev",
                               "txt:\nPointGroup:\n{\n\tKeyName:\tPG\n\tPoint:\t1\t2\t3\n\tPoint:\t4\tfive\n"
                               "\tPoint:\t7\t8\t9\n}\nInfluence:\n{\n\tKeyName:\tINF\n\tPoint:\t1\t2\t3\n}\n"
                               "KeyName:\tAfter\n"));
    // Opened before the fixture, since the messages come while the level is being read.
    LogCapture log;
    LevelFixture fixture(L"PointSetsBad.lev", qeFloat3(0.0f, 0.0f, 0.0f));
    ASSERT_EQ(1u, fixture.Level->PointGroups.ElementNum());
    const CMVPointGroup* g = fixture.Level->PointGroups[0];
    EXPECT_EQ("PG", Text(g->GetKeyName()));
    // Three point lines, of which the middle one has a word where a number belongs. The word
    // "Point:" of the third line must still be found afterwards.
    ASSERT_EQ(2, g->Points.Size);
    ExpectSameFloat3(g->Points[1], qeFloat3(7.0f, 8.0f, 9.0f), "the point after the bad one");
    ASSERT_EQ(1u, fixture.Level->Influences.ElementNum());
    // Three numbers make a whole point for a group but not for an influence, which needs four. The
    // search for the fourth number must not take the closing brace with it, or "KeyName: After"
    // would be read as part of the block.
    EXPECT_EQ(0, fixture.Level->Influences[0]->Points.Size) << "an influence point needs its range";
    EXPECT_EQ("After", Text(fixture.Level->KeyName));
    EXPECT_TRUE(log.Contains("Error! ReadPointGroup point without its numbers <PG>")) << log.Text();
    EXPECT_TRUE(log.Contains("Error! ReadInfluence point without its numbers <INF>")) << log.Text();
}

// A scenery's "AnimationGraphs:" block or "Graph:" entry without its "{" is reported and
// takes nothing past itself: the scenery's "}" still closes it, and the next scenery and
// the level's words after it are read.
TEST(LevelFileTest, AGraphBlockWithoutItsBraceLeavesTheNextObject)
{
    LoadTables();
    // Follows each damaged scenery. If the reader counted one brace too few or too many, either
    // this scenery or the level's key name would be swallowed.
    const std::string next = "Scenery:\n{\n\tModel:\tWaysideCairn\n\tKeyName:\tSCE_Next\n}\nKeyName:\tAfter\n";
    struct Case {
        const char* Name;
        std::string Graphs;                    // inside the first scenery, after its key name
        const char* Line;
    };
    // The message names the word found in place of the brace. In the first two cases that is the
    // next closing brace, which still has to close the block it belongs to; in the third it is a
    // key that was meant for the graph.
    const Case cases[] = {
        { "block without {", "\tAnimationGraphs:\n", ">: AnimationGraphs: without its { (found <}>)" },
        { "entry without {", "\tAnimationGraphs:\n\t{\n\t\tGraph:\n\t}\n",
          ">: Graph: without its { (found <}>)" },
        { "entry without { before its keys", "\tAnimationGraphs:\n\t{\n\t\tGraph:\n\t\tKeyName:\tBob\n\t}\n",
          ">: Graph: without its { (found <KeyName:>)" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // The closing brace of the first scenery is added after the damaged part, so in every case
        // the scenery itself is properly closed.
        ASSERT_TRUE(WriteDataFile(L"Graphs.lev", "Scenery:\n{\n\tModel:\tBanner\n\tKeyName:\tSCE_First\n" + c.Graphs + "}\n" + next));
        LogCapture log;
        LevelFixture fixture(L"Graphs.lev", qeFloat3(0.0f, 0.0f, 0.0f));
        const CMorvane_Level& level = *fixture.Level;
        EXPECT_TRUE(log.Contains("Error! LoadAnimationGraphs <")) << log.Text();
        EXPECT_TRUE(log.Contains(c.Line)) << log.Text();
        // Both objects count: the first is kept although its graphs could not be read.
        ASSERT_EQ(2u, level.Scenery.ElementNum());
        EXPECT_EQ(level.Scenery[1], fixture.World.GetSceneryByKeyName(L"SCE_Next"));
        EXPECT_EQ("After", Text(level.KeyName));
    }
}

// The game loads a path unless its block marks it "PathBaseSort:" 1, and places it at the
// level's position only when the block names "UseLevelPosition:"; the editors load every
// path where it is written. A path of fewer than four points is read but never written; a
// block without "{" makes no path and the reader goes on.
TEST(LevelFileTest, PathBlocksInTheGameAndInTheEditors)
{
    LoadTables();
    // A square of four points, the fewest that a save accepts. The first point has x = 1, so the
    // expected FirstX is either 1 or, moved by the level's 100, 101.
    const std::string points = "\tPath:\t4\n\t1\t0\t1\t5\t0\t1\t5\t0\t5\t1\t0\t5\n";
    struct Case {
        const char* Name;
        int         Application;
        std::string File;
        uint32_t    Paths;                     // read
        float       FirstX;                    // the first point's x, in the world
        const char* Line;                      // logged at the read or at the save; "" none
        bool        Written;                   // the saved file holds a "Path:" block
    };
    // The same base path block gives no path in the game and one path in the editors, where it
    // also stays at x = 1 although it names the level's position. The path that is cut short keeps
    // the one point read before the gap, so it is loaded but then has too few points to be
    // written.
    const Case cases[] = {
        { "game, at the level's position", APPLICATION_GAME,
          "Path:\n{\n\tUseLevelPosition:\t1\n\tKeyName:\tPTH_A\n" + points + "}\nKeyName:\tAfter\n", 1, 101.0f, "", true },
        { "game, as written", APPLICATION_GAME, "Path:\n{\n\tKeyName:\tPTH_A\n" + points + "}\nKeyName:\tAfter\n", 1, 1.0f, "",
          true },
        { "game skips a base path", APPLICATION_GAME,
          "Path:\n{\n\tPathBaseSort:\t1\n\tUseLevelPosition:\t1\n\tKeyName:\tPTH_A\n" + points + "}\nKeyName:\tAfter\n", 0, 0.0f,
          "", false },
        { "editor keeps a base path", 0,
          "Path:\n{\n\tPathBaseSort:\t1\n\tUseLevelPosition:\t1\n\tKeyName:\tPTH_A\n" + points + "}\nKeyName:\tAfter\n", 1, 1.0f,
          "", true },
        { "three points", APPLICATION_GAME,
          "Path:\n{\n\tKeyName:\tPTH_Short\n\tPath:\t3\n\t1\t0\t1\t5\t0\t1\t5\t0\t5\n}\nKeyName:\tAfter\n", 1, 1.0f,
          "Error! SavePath <PTH_Short> point too little 3", false },
        { "points cut short", APPLICATION_GAME,
          "Path:\n{\n\tKeyName:\tPTH_Cut\n\tPath:\t4\n\t1\t0\t1\t5\t0\n}\nKeyName:\tAfter\n", 1, 1.0f,
          "Error! LoadPath <PTH_Cut> point 1 of 4 unreadable", false },
        { "no block", APPLICATION_GAME, "Path:\nKeyName:\tAfter\n", 0, 0.0f, "Error! LoadPath block without {", false },
        { "no name", APPLICATION_GAME, "Path:\n{\n" + points + "}\nKeyName:\tAfter\n", 1, 1.0f, "", true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Set before the level is read, because the reader decides by it whether a base path is
        // loaded and whether points are moved.
        QEngine->ApplicationKind = c.Application;
        ASSERT_TRUE(WriteDataFile(L"Paths.lev", c.File));
        LogCapture log;
        LevelFixture fixture(L"Paths.lev", qeFloat3(100.0f, 0.0f, -50.0f));
        const CMorvane_Level& level = *fixture.Level;
        EXPECT_EQ("After", Text(level.KeyName)) << "the reader went on after the path";
        // The level's list and the world's list must agree, also when the path was skipped.
        ASSERT_EQ(c.Paths, level.Paths.ElementNum());
        EXPECT_EQ(c.Paths, fixture.World.PathList.ElementNum());
        if (c.Paths > 0) {
            ASSERT_GT(level.Paths[0]->PointCount(), 0u);
            // Position and point are added before the comparison, as the position can be zero,
            // written, or a computed centre.
            EXPECT_NEAR(c.FirstX, level.Paths[0]->Position.x + level.Paths[0]->Point(0).x, 1e-4f);
        }
        // A path the file cannot hold makes the save a failure, though the rest is written.
        const int32_t saveResult = SaveLevel(fixture.Level, L"Paths_Saved.lev");
        // A path that was read but cannot be written makes the result SAVE_LEVEL_PATHS_DROPPED. A
        // path that was never read is not a loss to the save, so the skipped base path and the
        // absent block both give 0.
        EXPECT_EQ(c.Paths > 0 && !c.Written ? SAVE_LEVEL_PATHS_DROPPED : 0, saveResult);
        // Compared as a truth value, so the message must be there when a path was dropped and must
        // be absent in every other case.
        EXPECT_EQ(c.Paths > 0 && !c.Written,
                  log.Contains("Error! SaveLevel <Paths_Saved.lev> written without 1 paths of fewer than 4 points"))
            << log.Text();
        if (c.Line[0]) {
            EXPECT_TRUE(log.Contains(c.Line)) << log.Text();
        }
        if (std::string(c.Name) == "three points") {
            EXPECT_TRUE(log.Contains("Error! SaveLevel <Paths_Saved.lev> SavePath 0")) << log.Text();
        }
        const std::string saved = ReadFileBytes(L"Paths_Saved.lev");
        EXPECT_NE(std::string::npos, saved.find("KeyName:\tAfter")) << "the rest of the level was not written";
        // The header is searched with its tab and line end, so the inner "Path:" line with the
        // number of points does not count as a match.
        EXPECT_EQ(c.Written, saved.find("Path:\t\r\n") != std::string::npos) << saved;
        if (c.Written) {
            // Read back the same way, the path stands where it stood.
            LevelFixture again(L"Paths_Saved.lev", qeFloat3(100.0f, 0.0f, -50.0f));
            ASSERT_EQ(1u, again.Level->Paths.ElementNum());
            EXPECT_NEAR(c.FirstX, again.Level->Paths[0]->Position.x + again.Level->Paths[0]->Point(0).x, 1e-3f);
        }
    }
    // Put back for the tests that follow in the same process.
    QEngine->ApplicationKind = APPLICATION_GAME;
}

// A new town queues a navigation point at every point of the map's "NavMesh" path: on
// open ground they make one graph, in which every point is reached from the first, at a
// cost near the straight line's.
TEST(LevelFileTest, TheSampleMapsNavigationPathMakesOneConnectedGraph)
{
    LoadTables();
    // Uses the sample map itself, so the test covers the data as well as the graph.
    LevelFixture map(L"Data\\Maps\\Thornmere\\Map.lev", qeFloat3());
    const CMVPath* path = map.World.GetPathByKeyName(L"NavMesh");
    ASSERT_NE(nullptr, path) << "the sample map has no navigation path";
    // Four is the fewest points a path can have and still be saved.
    ASSERT_GE(path->PointCount(), 4u);
    // The hook is a static of the graph class and outlives this test, so the old function is kept
    // and put back at the end.
    int32_t (*saved)(int32_t, int32_t) = NavMeshGraph::TileFlagsAt;
    // Flags of 0 for every tile make the whole map open ground, so no line between two points is
    // blocked and the result depends only on the path.
    NavMeshGraph::TileFlagsAt = [](int32_t, int32_t) { return 0; };
    NavMeshGraph graph;
    for (uint32_t i = 0; i < path->PointCount(); i++) {
        // The points are relative to the path's position, so the position has to be added to get a
        // place on the map.
        const qeFloat3 at = path->Position + path->Point(i);
        graph.QueueNavPoint((int32_t)at.x, (int32_t)at.z, 1.0f);
    }
    graph.ProcessQueues();
    // Points are placed on whole tiles. Two points of the path on the same tile would give fewer
    // points in the graph, which the message says.
    ASSERT_EQ(path->PointCount(), graph.Points.ElementNum()) << "the path's points share tiles";
    // Starts at 1 because point 0 is where every route begins.
    for (uint32_t i = 1; i < graph.Points.ElementNum(); i++) {
        CGrowableArray<int32_t> route;
        float cost = 0.0f;
        // A single point without a route is enough to show that the graph is in more than one
        // piece.
        ASSERT_TRUE(graph.GetShortestPath(0, (int32_t)i, route, cost)) << "point " << i << " is not reached";
        const qeNavPoint* a = graph.Points[0];
        const qeNavPoint* b = graph.Points[i];
        const float straight = sqrtf((float)((b->X - a->X) * (b->X - a->X) + (b->Z - a->Z) * (b->Z - a->Z)));
        // A line costs one per tile it crosses, the end tile not counted.
        EXPECT_GE(cost, 0.9f * straight) << "point " << i;
        ASSERT_GE(route.Size, 2) << "point " << i;
        // The route is listed from its end back to its start: the target comes first and point 0
        // last.
        EXPECT_EQ((int32_t)i, route[0]);
        EXPECT_EQ(0, route[route.Size - 1]);
    }
    graph.Release();
    NavMeshGraph::TileFlagsAt = saved;
}

// Each bad file gives its "Error!" line and a level that keeps what could be read.
TEST(LevelFileTest, BadInputIsReportedAndTheLevelKeepsWhatItCanRead)
{
    LoadTables();
    // Longer than the 255 characters a terrain name may have.
    std::string longName(300, 'T');
    struct Case {
        const char* Name;
        std::string File;
        const char* Line;
        std::function<void(const CMorvane_Level&)> Check;
    };
    // Each file puts a key name either before or after the damage. A name before it shows that the
    // earlier part was kept, a name after it that the reader found its way back.
    std::vector<Case> cases = {
        { "ends inside a block", "KeyName:\tCut\nScenery:\n{\n\tModel:\tBanner\n\tKeyName:\tSCE_Last\n\tPosition:\t1\t2\t3\n",
          "ends inside a block",
          [](const CMorvane_Level& l) {
              // The file ends before the closing brace, and the scenery still exists with the keys
              // that were read until then.
              ASSERT_EQ(1u, l.Scenery.ElementNum());
              EXPECT_EQ("SCE_Last", Text(l.Scenery[0]->GetKeyName()));
              EXPECT_EQ("Cut", Text(l.KeyName));
          } },
        { "ends inside a character's block", "KeyName:\tCutCharacter\nCharacter:\n{\n\tModel:\tFerryman\n\tPosition:\t3\t0\t-7\n",
          "ends inside a block",
          [](const CMorvane_Level& l) {
              ASSERT_EQ(1u, l.Characters.ElementNum());
              EXPECT_EQ("CutCharacter", Text(l.KeyName));
          } },
        { "ends inside an unknown character's block", "KeyName:\tCutStranger\nCharacter:\n{\n\tModel:\tNoSuchMan\n\tPosition:\t3\t0",
          "ends inside a block",
          [](const CMorvane_Level& l) {
              // A model key that the character table does not know makes no character. The reader
              // still has to skip the block, and here it meets the end of the file while doing so.
              EXPECT_EQ(0u, l.Characters.ElementNum());
              EXPECT_EQ("CutStranger", Text(l.KeyName));
          } },
        { "unknown tree sort", "KeyName:\tTrees\nTrees:\n{\n\tDeciduous:\n\t{\n\t\tBaobab\t30\n\t\tOak\t100\n\t}\n}\n",
          "Error! GetFieldId(Wrong Base Link)",
          [](const CMorvane_Level& l) {
              // The unknown sort keeps its place in the list with the row -1, so Oak is still the
              // second entry and finds its row 0.
              ASSERT_EQ(2u, l.TreeSorts[0].ElementNum());
              EXPECT_EQ(-1, l.TreeSorts[0][0]->SortRow);
              EXPECT_EQ(0, l.TreeSorts[0][1]->SortRow);
          } },
        { "unknown model", "Scenery:\n{\n\tModel:\tNoSuchModel\n\tKeyName:\tSCE_Odd\n}\nKeyName:\tAfter\n",
          "Error! LoadScenery: Model = -1! (NoSuchModel)",
          [](const CMorvane_Level& l) {
              // An unknown model does not cost the object. It keeps the name from the file, which
              // lets a later save write it back.
              ASSERT_EQ(1u, l.Scenery.ElementNum());
              EXPECT_EQ("NoSuchModel", Text(l.Scenery[0]->ModelKey));
              EXPECT_EQ("After", Text(l.KeyName));
          } },
        { "over-long terrain name", "Terrain:\t" + longName + "\nKeyName:\tLong\n", "value longer than 255 characters",
          [](const CMorvane_Level& l) {
              // The name is refused whole and not cut to fit; the fixture cleared the global names
              // before, so an empty name means nothing was stored.
              EXPECT_EQ("", Text(TerrainNames.Terrain));
              EXPECT_EQ("Long", Text(l.KeyName));
          } },
        { "sound slot -1", "Sound:\n{\n\tRiverRush\n}\nKeyName:\tNoSlot\n", "no free sound slot",
          [](const CMorvane_Level& l) {
              // Without a slot neither a name is kept nor a sound queued for creation.
              EXPECT_EQ(0u, l.SoundNames.ElementNum());
              EXPECT_EQ(0u, QEngine->SoundQueue.CreateCount());
              EXPECT_EQ("NoSlot", Text(l.KeyName));
          } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // One case needs the world in a special state before the file is read, and it is picked
        // out by its name, so the name here and in the table must stay the same.
        bool fillSlots = std::string(c.Name) == "sound slot -1";
        if (fillSlots) {
            // Each call takes the slot it returns, so the loop ends when none is left and the
            // level finds no free slot.
            while (GetFreeSoundSlot() >= 0) {
            }
        }
        // Emptied for each case, so a queued sound counted in the check can only come from this
        // file.
        QEngine->SoundQueue.ClearCreateList();
        ASSERT_TRUE(WriteDataFile(L"Bad.lev", c.File));
        LogCapture log;
        LevelFixture fixture(L"Bad.lev", qeFloat3());
        EXPECT_TRUE(log.Contains(c.Line)) << log.Text();
        c.Check(*fixture.Level);
        if (fillSlots) {
            // Gives every slot back, or the tests after this one could not load a sound.
            for (int32_t i = 0; i < SOUND_SLOT_COUNT; i++) {
                GetSoundSlot(i)->State = SOUND_STATE_FREE;
            }
        }
    }
}

// The level's "Building:" blocks are only checked when read; a save lists the city's own
// buildings, named by their building-table row, and the start position comes from the
// last block written.
TEST(LevelFileTest, BuildingBlocksAreWrittenFromTheCityAndDroppedByTheReader)
{
    LoadTables();
    // Rows 1 and 2 are used as known buildings below, so the table has to have at least three
    // rows.
    ASSERT_GT(GetBaseRowCount(TABLE_BUILDINGS), 2);
    // Static, because the hook that hands out the city is a lambda without captures.
    static CContainer<CMVOrvaneProductionBuilding> city;
    city.DeleteAllPointers();
    // Two buildings with rows the table has and one whose row lies five beyond its end. The last
    // is also the one whose position must win as the start position.
    struct Case {
        int32_t  Row;
        qeFloat3 Position;
        qeFloat3 Rotation;
    } cases[] = {
        { 1, qeFloat3(12.5f, 3.0f, -40.25f), qeFloat3(0.0f, 1.5f, 0.0f) },
        { 2, qeFloat3(-7.0f, 0.0f, 9.75f), qeFloat3(0.25f, 0.0f, -0.5f) },
        { GetBaseRowCount(TABLE_BUILDINGS) + 5, qeFloat3(1.0f, 2.0f, 3.0f), qeFloat3() },
    };
    for (const Case& c : cases) {
        CMVOrvaneProductionBuilding* building = city.Add(new CMVOrvaneProductionBuilding);
        building->BuildingType = c.Row;
        building->Position = c.Position;
        building->Rotation = c.Rotation;
    }
    // "Floor:" is not a word of a building's block. It must be reported without disturbing the
    // scenery after the block.
    ASSERT_TRUE(WriteDataFile(L"Buildings.lev", "KeyName:\tTown\nBuilding:\n{\n\tSort:\tTownHall\n\tPosition:\t100\t5\t200\n"
                                                "\tRotation:\t0\t0\t0\n\tFloor:\t2\n}\nScenery:\n{\n\tModel:\tBanner\n}\n"));
    // The hooks and the city go back as they were however the test ends.
    struct Restore {
        // Copies the hooks as they are when the object is made; the destructor puts that copy
        // back, also when an ASSERT leaves the test early.
        WorldServices Kept = WorldServicesTable;
        ~Restore()
        {
            WorldServicesTable = Kept;
            city.DeleteAllPointers();
        }
    } restore;
    std::vector<qeFloat3> starts;
    // The lambda cannot capture the local vector, so it reaches it through this static pointer,
    // which is set anew on each run.
    static std::vector<qeFloat3>* startList = nullptr;
    startList = &starts;
    WorldServicesTable.SetStartPosition = [](const qeFloat3& p) { startList->push_back(p); };
    {
        LogCapture log;
        LevelFixture fixture(L"Buildings.lev", qeFloat3());
        EXPECT_TRUE(log.Contains("Error! LoadLevelData <Buildings.lev> Building <Floor:>")) << log.Text();
        EXPECT_EQ(1u, fixture.Level->Scenery.ElementNum()) << "the object after the block is read";
        EXPECT_TRUE(starts.empty()) << "the level reader leaves the start position alone";

        // Without a city there is nothing to list: the block read is not written back.
        WorldServicesTable.CityBuildings = nullptr;
        // Saving without a city is a success: the file simply holds no building.
        ASSERT_EQ(0, SaveLevel(fixture.Level, L"Buildings_NoCity.lev"));
        EXPECT_EQ(std::string::npos, ReadFileBytes(L"Buildings_NoCity.lev").find("Building:"));

        // The cast gives the lambda a pointer to a constant container as its return type, so the
        // save can only read the city.
        WorldServicesTable.CityBuildings = [] { return (const CContainer<CMVOrvaneProductionBuilding>*)&city; };
        ASSERT_EQ(0, SaveLevel(fixture.Level, L"Buildings_Saved.lev"));
        EXPECT_TRUE(log.Contains("Error! QueryFieldString(Wrong Base Link)")) << log.Text();
    }
    const std::string saved = ReadFileBytes(L"Buildings_Saved.lev");
    // The town hall was in the level file but not in the city, so its name must not reach the
    // saved file.
    EXPECT_EQ(std::string::npos, saved.find("TownHall")) << saved;
    // Each search starts behind the block found before, so the blocks are also checked to stand in
    // the city's order.
    size_t from = 0;
    for (const Case& c : cases) {
        const bool known = c.Row < GetBaseRowCount(TABLE_BUILDINGS);
        char numbers[160];
        snprintf(numbers, sizeof numbers, "\tPosition:\t%0.6f\t%0.6f\t%0.6f\r\n\tRotation:\t%0.6f\t%0.6f\t%0.6f\r\n}\t\r\n",
                 c.Position.x, c.Position.y, c.Position.z, c.Rotation.x, c.Rotation.y, c.Rotation.z);
        // A known row gives the key from the table. For the unknown one the lookup's own answer is
        // written, followed by an empty line, and the position and rotation still follow.
        const std::string block = "Building:\t\r\n{\t\r\n\tSort:\t" +
                                  (known ? Text(QueryFieldString(TABLE_BUILDINGS, c.Row, 1)) : std::string("Wrong Base Link")) +
                                  (known ? "\r\n" : "\r\n\r\n") + numbers;
        const size_t at = saved.find(block, from);
        EXPECT_NE(std::string::npos, at) << block << "\n---\n" << saved;
        // After a block that was not found the search stays where it was, so one failure does not
        // make the next blocks fail as well.
        from = at == std::string::npos ? from : at + block.size();
    }

    CMorvane_World world;
    ReadLevelStartPosition(world.CreateLevel(), L"Buildings_Saved.lev");
    // The hook is called once for each block, three times in all. Every call replaces the one
    // before, so the start position is that of the last block.
    ASSERT_EQ(3u, starts.size());
    ExpectSameFloat3(starts.back(), cases[2].Position, "the last block gives the start position");
    ExpectSameFloat3(starts.front(), cases[0].Position, "blocks are listed in the city's order");
}

// The ambient's first placed element stands where the level stands; the others keep
// their places.
TEST(LevelFileTest, TheAmbientsFirstElementIsMovedByTheLevelsPosition)
{
    LoadTables();
    // Two different places, so a swap of the two lights would be noticed as well as a wrong
    // offset.
    const qeFloat3 first(500.0f, 450.0f, -300.0f), second(-20.0f, 30.0f, 40.0f);
    const qeFloat3 origins[] = { qeFloat3(0.0f, 0.0f, 0.0f), qeFloat3(100.0f, -5.0f, 250.0f) };
    for (int i = 0; i < 2; i++) {
        SCOPED_TRACE(i);
        // The mixer keeps an ambient once loaded: each origin gets an ambient file of its own.
        const std::wstring ambient = L"Data\\LevelAmbient" + std::to_wstring(i) + L".amb";
        ASSERT_TRUE(WriteDataFile(ambient.c_str(), "Light:\n{\n\tLightPosition:\t500\t450\t-300\n}\n"
                                                   "Light:\n{\n\tLightPosition:\t-20\t30\t40\n}\n"));
        const std::wstring level = L"Ambient" + std::to_wstring(i) + L".lev";
        ASSERT_TRUE(WriteDataFile(level.c_str(), "KeyName:\tAmb\nAmbient:\n{\n\tFileName:\t" + Narrow(ambient.c_str()) + "\n}\n"));
        LevelFixture fixture(level, origins[i]);
        const qeAmbient* read = fixture.Level->Ambient;
        // Asserted before the lights are read through the pointer.
        ASSERT_NE(nullptr, read);
        ASSERT_EQ(2u, read->Lights.ElementNum());
        ExpectSameFloat3(read->Lights[0]->Position, first + origins[i], "first element moved");
        // Holds at the second origin too: the offset (100, -5, 250) must show in the first light
        // and not in this one.
        ExpectSameFloat3(read->Lights[1]->Position, second, "second element stays");
    }
}

// A sort or a model that the tables do not know is written back under its own name
// (the file is text: lines end with CR LF).
TEST(LevelFileTest, UnknownTableKeysAreWrittenBackAsRead)
{
    LoadTables();
    // Neither name is in its table, so both have only the text from the file to be written from.
    ASSERT_TRUE(WriteDataFile(L"Unknown.lev",
                              "Trees:\n{\n\tConifer:\n\t{\n\t\tMonkeyPuzzle\t100\n\t}\n}\nScenery:\n{\n\tModel:\tLostStatue\n}\n"));
    LevelFixture fixture(L"Unknown.lev", qeFloat3());
    // Opened after the load, so the line checked at the end can only come from the save.
    LogCapture log;
    SaveLevel(fixture.Level, L"Unknown_Saved.lev");
    std::string saved = ReadFileBytes(L"Unknown_Saved.lev");
    // The lookup's own answer for an unknown row must not get into the file in place of the name.
    EXPECT_EQ(std::string::npos, saved.find("Wrong Base Link"));
    EXPECT_NE(std::string::npos, saved.find("\t\tMonkeyPuzzle\t100\r\n"));
    EXPECT_NE(std::string::npos, saved.find("\tModel:\tLostStatue\r\n"));
    // The name is kept, and the save still reports it, so an unknown sort does not pass unnoticed.
    EXPECT_TRUE(log.Contains("Error! SaveLevel <Unknown_Saved.lev> tree sort <MonkeyPuzzle>"));
}

// A level that cannot be read is a failed load: the loader answers 1 with the reason
// logged, and the level holds nothing.
TEST(LevelFileTest, ALevelThatCannotBeReadFailsToLoad)
{
    LoadTables();
    // The first word decides: a file that starts with "bin" is refused, even though readable keys
    // follow it.
    ASSERT_TRUE(WriteDataFile(L"Binary.lev", "bin KeyName: X Scenery: { Model: Banner }"));
    ASSERT_TRUE(WriteDataFile(L"Readable.lev", "txt KeyName: Readable"));
    // Held in a named string because the table below keeps only the pointer to its characters.
    const std::wstring tooLong = L"Data\\" + std::wstring(300, L'x') + L".lev";
    struct Case {
        const wchar_t* File;
        int32_t        Result;
        const char*    Line;
    } cases[] = {
        { L"Readable.lev", 0, "" },
        { L"Missing.lev", 1, "Error! ReadLevelFile <Missing.lev> could not be opened" },
        { L"Binary.lev", 1, "Error! ReadLevelFile <Binary.lev> is a binary level, which this game does not read" },
        { tooLong.c_str(), 1, "Error! ReadLevelFile path too long" },
    };
    for (const Case& c : cases) {
        CMorvane_World world;
        CMorvane_Level* level = world.CreateLevel();
        LogCapture log;
        // The result and the contents are both checked. A loader that answered 1 but left half a
        // level behind would pass the first check and fail the next ones.
        EXPECT_EQ(c.Result, level->LoadLevel(c.File, qeFloat3())) << Narrow(c.File);
        if (c.Result) {
            EXPECT_TRUE(log.Contains(c.Line)) << log.Text();
            EXPECT_EQ("", Text(level->KeyName));
            EXPECT_EQ(0u, level->Scenery.ElementNum());
        } else {
            EXPECT_EQ("Readable", Text(level->KeyName));
            // A good file must load without a single error line, which shows that the messages of
            // the other cases are not just always there.
            EXPECT_FALSE(log.Contains("Error!")) << log.Text();
        }
    }
}

// Saving where no file can be made is a failure with its reason, not a saved level; the
// same level saves where it can.
TEST(LevelFileTest, ALevelThatCannotBeWrittenFailsToSave)
{
    LoadTables();
    ASSERT_TRUE(WriteDataFile(L"Writable.lev", "txt KeyName: Writable"));
    CMorvane_World world;
    CMorvane_Level* level = world.CreateLevel();
    // The level is loaded once and saved in every case, so a failed save must leave it fit for the
    // next one.
    ASSERT_EQ(0, level->LoadLevel(L"Writable.lev", qeFloat3()));
    struct Case {
        const wchar_t* File;
        bool           Saved;
        const char*    Line;
    } cases[] = {
        { L"NoSuchFolder\\Map.lev", false, "Error! SaveLevel <NoSuchFolder\\Map.lev> cannot open the file for writing" },
        { nullptr, false, "Error! SaveLevel no level or file name" },
        { L"Writable_Saved.lev", true, "" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Line);
        LogCapture log;
        // The null file name is a case of its own: it has to be refused before anything is opened.
        int32_t result = SaveLevel(level, c.File);
        if (c.Saved) {
            EXPECT_EQ(0, result);
            EXPECT_NE(std::string::npos, ReadFileBytes(c.File).find("KeyName:\tWritable"));
        } else {
            EXPECT_NE(0, result);
            EXPECT_TRUE(log.Contains(c.Line)) << log.Text();
        }
    }
    // A name that 8-bit text cannot hold fails the save, and the level saved before stays.
    copywchar(L"Writ\x0416" L"able", LEVEL_KEY_NAME, level->KeyName);
    LogCapture log;
    // The key name now holds a letter beyond 8-bit text. The file of this name was written by the
    // last case above.
    EXPECT_NE(0, SaveLevel(level, L"Writable_Saved.lev"));
    EXPECT_TRUE(log.Contains("Error! SaveLevel <Writable_Saved.lev> write failed; the previous file is kept")) << log.Text();
    // The previous contents survive because the new text goes to a file of its own first and takes
    // the old one's place only when it is complete.
    EXPECT_NE(std::string::npos, ReadFileBytes(L"Writable_Saved.lev").find("KeyName:\tWritable\r\n"));
    // Nothing may be left of that new file after the failure.
    EXPECT_EQ("", ReadFileBytes(L"Writable_Saved.lev.new"));
}

// A map whose level cannot be read leaves no empty Global level behind, so a later load
// of a good map finds exactly one; a level request that fails adds no level either.
TEST(LevelFileTest, AFailedWorldOrRequestLoadLeavesNoLevel)
{
    LoadTables();
    ASSERT_TRUE(WriteDataFile(L"Good.lev", "txt KeyName: Good"));
    CMorvane_World world;
    // A second list that the loader fills along with the world's own; both hold the same level
    // pointers.
    CContainer<CMorvane_Level> levels;
    LogCapture log;
    EXPECT_EQ(1, world.LoadWorld(L"Gone.lev", &levels));
    EXPECT_TRUE(log.Contains("Error! Fatal Error! LoadWorld <Gone.lev> LoadLevel faild <Gone.lev>")) << log.Text();
    // The level was made before its file was tried, so the failure has to take it out of both
    // lists again.
    EXPECT_EQ(0u, world.Levels.ElementNum());
    EXPECT_EQ(0u, levels.ElementNum());
    EXPECT_EQ(0, world.LoadWorld(L"Good.lev", &levels));
    // Exactly one: a level left over from the failed load would be a second one here.
    ASSERT_EQ(1u, world.Levels.ElementNum());
    EXPECT_EQ(1u, levels.ElementNum());
    EXPECT_EQ("Good", Text(world.GetGlobalLevel()->KeyName));

    // The bad request stands first, so the good one is served only if the failure does not end the
    // loop.
    LevelRequest* bad = world.LevelRequests.Add(new LevelRequest);
    copywchar(L"Gone.lev", bad->LevelName);
    bad->Kind = 2;
    LevelRequest* good = world.LevelRequests.Add(new LevelRequest);
    copywchar(L"Good.lev", good->LevelName);
    good->Kind = 2;
    EXPECT_EQ(1, world.ServeLevelRequests(&levels, nullptr));
    EXPECT_TRUE(log.Contains("Error! ServeLevelRequests LoadLevel faild <Gone.lev>"));
    // The level from LoadWorld and the one from the good request.
    EXPECT_EQ(2u, world.Levels.ElementNum());
    EXPECT_EQ(2u, levels.ElementNum());
    // The levels in this list are also in world.Levels. Clearing the pointers without deleting
    // leaves the world to free them once.
    levels.ClearPointers();
}

TEST(LevelFileTest, AWorldWithoutAFileNameKeepsItsEmptyLevelAndFails)
{
    CMorvane_World world;
    CContainer<CMorvane_Level> levels;
    LogCapture log;
    // An empty name ends the load before any file is tried. Unlike a file that cannot be read, it
    // leaves the new level in both lists, though not as the global one.
    EXPECT_EQ(1, world.LoadWorld(L"", &levels));
    EXPECT_TRUE(log.Contains("Error! Fatal Error! LoadWorld faild <> Level file name = NULL"));
    EXPECT_EQ(1u, world.Levels.ElementNum());
    EXPECT_EQ(1u, levels.ElementNum());
    EXPECT_EQ(nullptr, world.GetGlobalLevel());
    levels.ClearPointers();
}

// Objects that count their deletions.
int Deleted = 0;
// The destructors override virtual ones, so the count also rises when an object is deleted through
// a pointer to its base, as the level does.
struct CountedScenery : CMVScenery { ~CountedScenery() override { Deleted++; } };
struct CountedTrigger : CMVTrigger { ~CountedTrigger() override { Deleted++; } };
struct CountedEmitter : CMVSoundEmitter { ~CountedEmitter() override { Deleted++; } };

// The engine's kinds leave the world's lists at the removal and are deleted with their level,
// once, also when they were queued with a delay before the level went.
TEST(WorldRemovalTest, EngineKindsAreDetachedAtRemovalAndFreedOnceWithTheirLevel)
{
    LoadTables();
    struct Case {
        const char* Name;
        float Delay;
    };
    // With no delay the first update takes the objects out of the world's lists. With 30 seconds
    // their entries are still waiting when the level goes, and must go with it.
    const Case cases[] = { { "no delay", 0.0f }, { "delay longer than the level", 30.0f } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Deleted = 0;
        CMorvane_World world;
        CMorvane_Level* level = world.CreateLevel();
        QEActor* objects[3];
        auto* scenery = new CountedScenery;
        // AddScenery and its two sisters enter the object in the level and in the world's list,
        // which is what the counts below rely on.
        level->AddScenery(scenery);
        auto* trigger = new CountedTrigger;
        level->AddTrigger(trigger);
        auto* emitter = new CountedEmitter;
        level->AddSoundEmitter(emitter);
        objects[0] = scenery;
        objects[1] = trigger;
        objects[2] = emitter;
        // Half a second a frame, far less than the longer delay.
        QEngine->RealFrameDelta = 0.5f;
        for (QEActor* object : objects) {
            world.RemoveObject(object, c.Delay);
            // The repeated call must change nothing: six calls leave three entries.
            world.RemoveObject(object, c.Delay);   // queued once
        }
        EXPECT_EQ(3u, world.RemoveObjectList.ElementNum());
        // False means that delays are respected; the forced form comes at the end.
        world.UpdateRemoveObjectReferences(false);
        bool detached = c.Delay == 0.0f;
        EXPECT_EQ(detached ? 0u : 1u, world.SceneryList.ElementNum());
        EXPECT_EQ(detached ? 0u : 1u, world.TriggerList.ElementNum());
        EXPECT_EQ(detached ? 0u : 1u, world.SoundEmitterList.ElementNum());
        EXPECT_EQ(0, Deleted);   // the level still owns them
        world.RemoveLevelReferences(level);
        // Repeated on purpose. Asking twice for the same level must not queue it twice, or it
        // would be freed twice below.
        EXPECT_EQ(1, world.RemoveLevelReferences(level));
        world.ReleasePendingLevels();
        // Each object is deleted once, by the level, whether or not it had left the world's lists
        // before.
        EXPECT_EQ(3, Deleted);
        EXPECT_EQ(0u, world.Levels.ElementNum());
        // For the longer delay these entries pointed at objects that no longer exist, so they have
        // to be gone.
        EXPECT_EQ(0u, world.RemoveObjectList.ElementNum());
        EXPECT_EQ(0u, world.SceneryList.ElementNum() + world.TriggerList.ElementNum() + world.SoundEmitterList.ElementNum());
        // A forced pass would act on any entry left over; the count staying at 3 shows that there
        // was none.
        world.UpdateRemoveObjectReferences(true);
        EXPECT_EQ(3, Deleted);
    }
}

// A point group and an influence start numbered 0 with an empty key name and give their
// points back when the world removes them, before their level deletes them.
template <typename T>
static void ExpectPointsGivenBackAtRemoval(CMorvane_World& world, CContainer<T>& levelList, CContainer<T>& worldList)
{
    T* object = levelList.Add(new T);
    // Entered in both lists by hand, as the loader would do; the level's list is the owner and the
    // world's only refers to the object.
    worldList.Add(object);
    EXPECT_EQ(0, object->Number);
    ASSERT_NE(nullptr, object->GetKeyName());
    EXPECT_EQ(0, object->GetKeyName()[0]);
    // The room is asked for first and Size set afterwards, so the object holds a real allocation
    // that can be given back.
    ASSERT_EQ(S_OK, object->Points.GrowTo(40));
    object->Points.Size = 40;
    world.RemoveObject(object, 0.0f);
    world.UpdateRemoveObjectReferences(false);
    EXPECT_EQ(0u, worldList.ElementNum());
    EXPECT_EQ(0, object->Points.Size);
    // A null pointer shows that the memory itself was given back, not only that the count was set
    // to zero.
    EXPECT_EQ(nullptr, object->Points.Data);
    // The object is still there, just empty, so it can be read here and is deleted later with its
    // level.
    EXPECT_EQ(1u, levelList.ElementNum());   // the level still owns it
}

TEST(WorldRemovalTest, PointGroupsAndInfluencesGiveBackTheirPoints)
{
    LoadTables();
    CMorvane_World world;
    CMorvane_Level* level = world.CreateLevel();
    {
        SCOPED_TRACE("point group");
        ExpectPointsGivenBackAtRemoval(world, level->PointGroups, world.PointGroupList);
    }
    {
        SCOPED_TRACE("influence");
        ExpectPointsGivenBackAtRemoval(world, level->Influences, world.InfluenceList);
        // Can be read after the removal because the level's list still holds the object.
        ExpectSameFloat3(level->Influences[0]->Position, qeFloat3(), "an influence stands at the origin");
    }
}

TEST(WorldRemovalTest, AnEntryWaitsForItsDelayUnlessForced)
{
    CMorvane_World world;
    CMorvane_Level* level = world.CreateLevel();
    auto* scenery = new CMVScenery;
    level->AddScenery(scenery);
    world.RemoveObject(scenery, 2.5f);
    QEngine->RealFrameDelta = 1.0f;
    // The entry is carried out in the frame in which its time runs below zero, so 2.5 seconds take
    // three frames of one second.
    const size_t expectedAfterFrame[] = { 1, 1, 0 };   // 1.5 s, 0.5 s, then -0.5 s left
    for (size_t frame = 0; frame < 3; frame++) {
        world.UpdateRemoveObjectReferences(false);
        EXPECT_EQ(expectedAfterFrame[frame], world.RemoveObjectList.ElementNum()) << frame;
    }
    auto* other = new CMVScenery;
    level->AddScenery(other);
    world.RemoveObject(other, 100.0f);
    // Forced, the update ignores the 100 seconds that are left.
    world.UpdateRemoveObjectReferences(true);
    EXPECT_EQ(0u, world.RemoveObjectList.ElementNum());
    LogCapture log;
    // A ship is a kind without a removal function here. The entry is reported and nothing is
    // deleted, so the test deletes the ship itself.
    auto* ship = new CMVOrvaneShip;
    world.RemoveObject(ship, 0.0f);
    world.UpdateRemoveObjectReferences(false);
    EXPECT_TRUE(log.Contains("remove function not implemented for 0 object<35>"));
    delete ship;
}

TEST(WorldRemovalTest, TheEditorDeletesByIndexKeepingTheOrderAndNoReference)
{
    CMorvane_World world;
    CMorvane_Level* level = world.CreateLevel();
    const wChar* names[] = { L"A", L"B", L"C" };
    for (const wChar* name : names) {
        auto* scenery = new CMVScenery;
        scenery->SetKeyName(name);
        level->AddScenery(scenery);
    }
    // Puts a reference to B into the removal list with time left, so the deletion that follows has
    // to clear that list as well.
    world.RemoveObject(level->Scenery[1], 10.0f);
    // After this B exists nowhere: not in the level, not in the world's list, not in the search by
    // name and not among the removals.
    level->DeleteSceneryAt(1);
    ASSERT_EQ(2u, level->Scenery.ElementNum());
    EXPECT_EQ("A", Text(level->Scenery[0]->GetKeyName()));
    // C moves up by one place. Filling the gap with the last element would give the same result
    // for three objects, so the test can only speak for this case.
    EXPECT_EQ("C", Text(level->Scenery[1]->GetKeyName()));
    EXPECT_EQ(nullptr, world.GetSceneryByKeyName(L"B"));
    EXPECT_EQ(0u, world.RemoveObjectList.ElementNum());
    EXPECT_EQ(2u, world.SceneryList.ElementNum());
}

// Triggers --------------------------------------------------------------------------------

TEST(TriggerTest, EnterExitAndPulseAlongAPathOfCameraPositions)
{
    CMVTrigger trigger;
    trigger.Enabled = 1;
    trigger.Radius = 10.0f;
    // The exit radius is larger than the radius. Between 10 and 20 nothing happens, so a camera
    // moving about near the edge does not enter and leave again and again.
    trigger.ExitRadius = 20.0f;
    trigger.PulseTime = 1.0f;
    struct Step {
        float Distance;
        int Enter, Exit, Pulse;
    };
    // Frames of 0.4 s: a pulse on every third frame.
    const Step steps[] = {
        { 30, 0, 0, 0 }, { 15, 0, 0, 0 }, { 8, 1, 0, 1 },  { 5, 0, 0, 0 },  { 15, 0, 0, 0 }, { 19, 0, 0, 1 },
        { 25, 0, 1, 0 }, { 12, 0, 0, 0 }, { 25, 0, 1, 1 }, { 9, 1, 0, 0 },  { 9, 0, 0, 0 },  { 40, 0, 1, 1 },
    };
    for (size_t i = 0; i < sizeof(steps) / sizeof(steps[0]); i++) {
        trigger.UpdateTrigger(qeFloat3(steps[i].Distance, 0.0f, 0.0f), 0.4f);
        EXPECT_EQ(steps[i].Enter, trigger.EnteredThisFrame) << "step " << i;
        EXPECT_EQ(steps[i].Exit, trigger.ExitedThisFrame) << "step " << i;
        EXPECT_EQ(steps[i].Pulse, trigger.PulsedThisFrame) << "step " << i;
    }
    trigger.Enabled = 0;
    // The camera stands in the centre and five seconds pass, enough for both an enter and a pulse,
    // but a trigger that is switched off gives neither.
    trigger.UpdateTrigger(qeFloat3(), 5.0f);
    EXPECT_EQ(0, trigger.EnteredThisFrame + trigger.PulsedThisFrame);
}

// Sound emitters ---------------------------------------------------------------------------

TEST(SoundEmitterTest, VolumeAgainstDistanceForBothVolumeKinds)
{
    CContainer<SoundEmitterSphere> spheres;
    SoundEmitterSphere* sphere = spheres.Add(InitSoundEmitterSphere(new SoundEmitterSphere));
    sphere->Radius = 10.0f;
    sphere->Enabled = 1;
    // A sphere of radius 0, with a listener placed right in its centre by the case at 500, would
    // bring a division by zero if it were not left out.
    SoundEmitterSphere* flat = spheres.Add(InitSoundEmitterSphere(new SoundEmitterSphere));
    flat->Radius = 0.0f;
    flat->Enabled = 1;
    flat->Centre = qeFloat3(500.0f, 0.0f, 0.0f);
    struct Case {
        int32_t Type;
        float Distance;
        bool Sounds;
        float Volume;
    };
    // Type 0 falls evenly from the minimum 200 to the maximum 800: at 500 it is 300 / 600 * 0.8 =
    // 0.4, and at 800 it still counts as sounding, with volume 0. Type 1 falls from the centre of
    // a sphere to its edge: at 5 of 10 it is 0.4, and at the edge it is silent. Type 2 never
    // sounds.
    const Case cases[] = {
        { 0, 100.0f, true, 0.8f }, { 0, 500.0f, true, 0.4f }, { 0, 800.0f, true, 0.0f }, { 0, 801.0f, false, 0.0f },
        { 1, 5.0f, true, 0.4f },   { 1, 0.0f, true, 0.8f },   { 1, 10.0f, false, 0.0f }, { 1, 500.0f, false, 0.0f },
        { 2, 0.0f, false, 0.0f },
    };
    for (const Case& c : cases) {
        // A value that no case expects, so a volume that was not written is noticed.
        float volume = -1.0f;
        bool sounds = SoundEmitterVolume(c.Type, qeFloat3(), spheres, qeFloat3(c.Distance, 0.0f, 0.0f), 200.0f, 800.0f, 0.8f, &volume);
        EXPECT_EQ(c.Sounds, sounds) << c.Type << " at " << c.Distance;
        if (c.Sounds) {
            EXPECT_NEAR(c.Volume, volume, 1e-5f) << c.Type << " at " << c.Distance;
        }
        // Also checked when nothing sounds, as a NaN could otherwise leave the function unseen.
        EXPECT_FALSE(std::isnan(volume));
    }
}

// Kept outside the test because the service that counts is a plain function.
int Starts = 0;
// Answers 1 as the handle of the sound and plays nothing, so only the emitter's decision to start
// is measured.
uint32_t StartSound(const wChar*, int32_t, float, float) { Starts++; return 1; }
int32_t InGame() { return 1; }

TEST(SoundEmitterTest, StartsSetsAndStopsItsSoundAsTheListenerMoves)
{
    LoadTables();
    CreateSoundUnitOn(false);                  // the emitter's sound is loaded for real, into the null device
    ASSERT_TRUE(WriteDataFile(L"Emitter.lev",
                              "SoundEmitter:\n{\n\tType:\t1\n\tKeyName:\tSND_A\n\tSound:\tRiverRush\n\tPosition:\t0\t0\t0\n"
                              "\tChildSphere:\t0.5\t0\t0\t20\n\tChildSphere:\t100\t0\t0\t10\n}\n"));
    // The hooks are replaced before the level is read, so no real sound can be started in between.
    WorldServicesTable.PlayMusic = StartSound;
    WorldServicesTable.GameFlowState = InGame;
    LevelFixture fixture(L"Emitter.lev", qeFloat3());
    CMVSoundEmitter* emitter = fixture.Level->SoundEmitters[0];
    // The first sphere stands half a unit from the emitter. It must neither be taken for the
    // emitter itself nor stop the second one from being read.
    ASSERT_EQ(2u, emitter->Spheres.ElementNum());   // a sphere at the emitter keeps the later ones
    ASSERT_NE(nullptr, emitter->Sound);
    EXPECT_FLOAT_EQ(200.0f, emitter->Sound->MinDistance);
    WorldView view;
    view.CameraForward = qeFloat3(1.0f, 0.0f, 0.0f);   // the listener stands 15 ahead of the camera
    struct Step {
        float CameraX;
        uint8_t Playing;
        float Volume;
        int Starts;
    };
    // The listener stands at the camera's x plus 15. From 85 that is 100, the centre of the second
    // sphere; from 80 it is 95, halfway to the edge of radius 10. From 30 it is 45, outside both
    // spheres, so the sound stops, and from 90 it starts a second time.
    const Step steps[] = { { 85.0f, 1, 1.0f, 1 }, { 80.0f, 1, 0.5f, 1 }, { 30.0f, 0, 0.0f, 1 }, { 90.0f, 1, 0.5f, 2 } };
    Starts = 0;
    for (const Step& step : steps) {
        view.CameraPosition = qeFloat3(step.CameraX, 0.0f, 0.0f);
        emitter->UpdateEditorSoundEmitterParam(view, 1);
        EXPECT_EQ(step.Playing, emitter->Playing) << step.CameraX;
        // The target of the fade is checked, since the volume itself only approaches it over time.
        EXPECT_NEAR(step.Volume, emitter->Sound->FadeTarget, 1e-5f) << step.CameraX;
        EXPECT_EQ(step.Starts, Starts) << step.CameraX;
    }
    // A fresh table takes out the two test functions, and the sound unit is released after the
    // emitter has finished with it.
    WorldServicesTable = WorldServices();
    ReleaseSoundUnit();
}

// Scenery -----------------------------------------------------------------------------------

TEST(SceneryTest, StreamsItsModelByTheDistancesOfItsTableRow)
{
    LoadTables();
    struct Row {
        const wChar* Model;
        float Near, Load, Release;
    };
    // Two rows with different numbers, so distances fixed in the code instead of read from the
    // table would fail for one of them.
    const Row rows[] = { { L"Signpost", 7000.0f, 8000.0f, 9000.0f }, { L"WaysideCairn", 3000.0f, 4000.0f, 5000.0f } };
    for (const Row& row : rows) {
        CMVScenery scenery;
        ASSERT_TRUE(scenery.CreateScenery(row.Model, qeFloat3(), qeFloat3(), L"SCE_Stream"));
        EXPECT_FLOAT_EQ(row.Near, scenery.NearDistance);
        EXPECT_FLOAT_EQ(row.Load, scenery.ActivateDistance);
        EXPECT_FLOAT_EQ(row.Release, scenery.DeactivateDistance);
        struct Step {
            float Distance;
            uint8_t Load, Release, Near;
        };
        // Traced for the signpost: 9100 is too far, 7999 loads, 8050 changes nothing, 6999 is
        // near, 8999 still keeps the model and 9001 releases it. On the way back 8050 does not
        // load yet, 7999 does. The gap between loading and releasing keeps a camera at the limit
        // from loading the model over and over.
        const Step steps[] = {
            { row.Release + 100.0f, 0, 0, 0 }, { row.Load - 1.0f, 1, 0, 0 },     { row.Load + 50.0f, 0, 0, 0 },
            { row.Near - 1.0f, 0, 0, 1 },      { row.Release - 1.0f, 0, 0, 0 }, { row.Release + 1.0f, 0, 1, 0 },
            { row.Load + 50.0f, 0, 0, 0 },     { row.Load - 1.0f, 1, 0, 0 },
        };
        for (const Step& step : steps) {
            // The two flags are set and not cleared by the update, so they are cleared here to
            // show this step alone.
            scenery.Activated = scenery.Deactivated = 0;
            scenery.UpdateActor(qeFloat3(step.Distance, 0.0f, 0.0f));
            EXPECT_EQ(step.Load, scenery.Activated) << step.Distance;
            EXPECT_EQ(step.Release, scenery.Deactivated) << step.Distance;
            EXPECT_EQ(step.Near, scenery.Near) << step.Distance;
        }
    }
}

// The engine's scenery rendering switch: off, a model marked in view is marked out, given
// the camera and stepped once (and counted); after that nothing is stepped. On again, a
// visible, near object is marked in view (no frustum: everything is) and stepped.
TEST(SceneryTest, TheRenderingSwitchKeepsModelsOutOfView)
{
    LoadTables();
    CMVScenery scenery;
    ASSERT_TRUE(scenery.CreateScenery(L"Signpost", qeFloat3(30.0f, 0.0f, 40.0f), qeFloat3(), L"SCE_Switch"));
    // The model is made by hand, without a file: the test is about the view flag and the update
    // count, not about meshes.
    scenery.Assembly = new QE_Assembly();
    scenery.Assembly->SetFlagTree(0);
    // The switch acts on a model that was in view, so the first step has to begin in that state.
    scenery.Assembly->InView = 1;
    WorldView view;
    view.CameraPosition = qeFloat3(0.0f, 0.0f, 0.0f);
    struct Step {
        uint8_t Switch;
        uint8_t InView;
        int32_t Updates;
    } const steps[] = { { 0, 0, 1 }, { 0, 0, 0 }, { 1, 1, 1 }, { 1, 1, 1 }, { 0, 0, 1 } };
    for (const Step& s : steps) {
        QEngine->RenderScenery = s.Switch;
        // The counter belongs to the engine and runs on, so it is set back to read the steps of
        // one frame.
        QEngine->UpdatedAssemblies = 0;
        scenery.UpdateScenery(view, nullptr);
        EXPECT_EQ(s.InView, scenery.Assembly->InView) << (int)s.Switch;
        EXPECT_EQ(s.Updates, QEngine->UpdatedAssemblies) << (int)s.Switch;
    }
    // The object stands at (30, 0, 40) and the camera at the origin: the root of 900 + 1600 is 50.
    EXPECT_FLOAT_EQ(50.0f, scenery.Assembly->DistanceToEye) << "the model was given the camera's distance";
    // The switch belongs to the engine, so it is turned on again for the other tests.
    QEngine->RenderScenery = 1;
    scenery.Release();
}

// An object without a model file still gets its model: the load fails and is logged, a
// second load is refused, and the empty model is stepped, saved and released like any.
TEST(SceneryTest, AnObjectWithoutAModelFileGetsAnEmptyModel)
{
    LoadTables();
    ASSERT_TRUE(WriteDataFile(L"NoModel.lev", "Scenery:\n{\n\tKeyName:\tSCE_Bare\n}\n"));
    LevelFixture fixture(L"NoModel.lev", qeFloat3());
    ASSERT_EQ(1u, fixture.Level->Scenery.ElementNum());
    CMVScenery* scenery = fixture.Level->Scenery[0];
    // The premise of the test: without a "Model:" line the object has no file name and no model
    // yet.
    ASSERT_EQ(0, scenery->ModelFile[0]);
    ASSERT_EQ(nullptr, scenery->Assembly);
    LogCapture log;
    scenery->LoadSceneryAssembly();
    ASSERT_NE(nullptr, scenery->Assembly);
    EXPECT_EQ(0u, scenery->Assembly->Meshes.ElementNum());
    // Kept to show that the refused second load does not replace the model, which would leak the
    // first one.
    QE_Assembly* made = scenery->Assembly;
    scenery->LoadSceneryAssembly();
    EXPECT_EQ(made, scenery->Assembly);
    EXPECT_TRUE(log.Contains("Error! LoadSceneryAssembly asemblyLoaded = true")) << log.Text();
    WorldView view;
    // Several frames, because the streaming steps run too and must cope with a model that has no
    // meshes.
    for (int frame = 0; frame < 3; frame++) {
        scenery->UpdateScenery(view, nullptr);
    }
    EXPECT_EQ(0, SaveLevel(fixture.Level, L"NoModel_Saved.lev"));
    // The key name shows that an object without a model is still written.
    EXPECT_NE(std::string::npos, ReadFileBytes(L"NoModel_Saved.lev").find("SCE_Bare"));
}

// A model loaded right after the object is made (as the editor does) counts as streamed in:
// near the camera the streaming steps keep it and ask for no second load; beyond the
// release distance they release it.
TEST(SceneryTest, AModelLoadedAtOnceIsStreamedLikeAnyOther)
{
    LoadTables();
    // The signpost is released beyond 9000, so 50 is well inside and 10000 outside.
    struct Case {
        float X;
        bool  Kept;
    } const cases[] = { { 50.0f, true }, { 10000.0f, false } };
    for (const Case& c : cases) {
        CMVScenery scenery;
        ASSERT_TRUE(scenery.CreateScenery(L"Signpost", qeFloat3(c.X, 0.0f, 0.0f), qeFloat3(), L"SCE_TEST"));
        LogCapture log;
        scenery.LoadSceneryAssembly();
        QE_Assembly* made = scenery.Assembly;
        ASSERT_NE(nullptr, made);
        WorldView view;
        for (int frame = 0; frame < 3; frame++) {
            scenery.UpdateScenery(view, nullptr);
        }
        // This word is logged when a model is loaded a second time. Its absence shows that the
        // streaming steps knew of the model already.
        EXPECT_FALSE(log.Contains("asemblyLoaded")) << c.X << ": " << log.Text();
        if (c.Kept) {
            EXPECT_EQ(made, scenery.Assembly) << c.X;
        } else {
            EXPECT_EQ(nullptr, scenery.Assembly) << c.X << ": the far model was kept";
        }
        // For the far case there is no model left, and the release has to accept that.
        scenery.Release();
    }
}

// The animation step checks every mesh of the model; a mesh the manager does not hold is
// reported under the scenery's own source and function, and the step goes on.
TEST(SceneryTest, TheAnimationStepsMeshWarningNamesTheScenery)
{
    LoadTables();
    CMVScenery scenery;
    ASSERT_TRUE(scenery.CreateScenery(L"Signpost", qeFloat3(), qeFloat3(), L"SCE_Step"));
    scenery.Assembly = new QE_Assembly();
    QE_AssemblyMesh* element = scenery.Assembly->Meshes.Add(new QE_AssemblyMesh);
    // An id no mesh was given. In the log it appears as a decimal number, 0x7FF0 = 32752.
    element->MeshId = 0x7FF0;
    // Set back before the step, so the single update counted at the end is this one.
    QEngine->UpdatedAssemblies = 0;
    LogCapture log;
    scenery.UpdateSceneryAsinc();
    EXPECT_TRUE(log.Contains("Error! GetMesh Mesh: FF 32752")) << log.Text();
    EXPECT_TRUE(log.Contains("<cpp file: Engine\\Morvane\\Morvane_Scenery, line: ")) << log.Text();
    EXPECT_TRUE(log.Contains("function: CMVScenery::UpdateSceneryAsinc()>")) << log.Text();
    // The assembly update checks its meshes under its own name; the step's check is the scenery's.
    const std::string text = log.Text();
    // Walks through the log line by line. A last line without a line end is taken up to the end of
    // the text, and the next start then lies beyond it, which ends the loop.
    for (size_t at = 0, end; at < text.size(); at = end + 1) {
        end = text.find('\n', at);
        end = end == std::string::npos ? text.size() : end;
        const std::string line = text.substr(at, end - at);
        EXPECT_FALSE(line.find("UpdateSceneryAsinc") != std::string::npos && line.find("QE_Assembly") != std::string::npos)
            << line;
    }
    // The warning about one mesh must not keep the rest of the model from being updated.
    EXPECT_EQ(1, QEngine->UpdatedAssemblies) << "the model is still updated";
    scenery.Release();
}

// Each frame the level marks its dummies' models in or out of the frame's view and steps
// those in view (and, once more, one that just left it); its probes measure their distance
// from the engine's eye, as every actor.
TEST(LevelUpdateTest, DummiesAreSteppedInViewAndProbesMeasureFromTheEye)
{
    LoadTables();
    // The dummy's model file does not exist. The dummy still gets an assembly, which is all that
    // the view and the update count need.
    ASSERT_TRUE(WriteDataFile(L"Dummies.lev", "AssemblyDummy:\n{\n\tModel:\tData\\Models\\NoSuchDummy.asb\n}\n"
                                              "ReflectionProbe:\n{\n\tKeyName:\tPRB_A\n\tPosition:\t0\t0\t30\n}\n"));
    CMorvane_World world;
    CMorvane_Level* level = world.CreateLevel();
    ASSERT_EQ(0, level->LoadLevel(L"Dummies.lev", qeFloat3()));
    level->Enabled = 1;
    ASSERT_EQ(1u, level->AssemblyDummies.ElementNum());
    QE_Assembly* model = level->AssemblyDummies[0]->Assembly;
    ASSERT_NE(nullptr, model);
    EXPECT_EQ(0, model->AutoFrustumTest) << "the level decides the dummy's view";
    // A radius of 1 keeps the dummy small against its distances of 20 and more, so it is either
    // clearly inside the view or clearly outside.
    model->FrustumRadius = 1.0f;

    qeMatrix look, projection, viewProjection;
    // The eye is at the origin and looks along z, so a dummy at a positive z is in front of it and
    // one at a negative z behind.
    MatrixLookAtLH(look, qeFloat3(0, 0, 0), qeFloat3(0, 0, 1), qeFloat3(0, 1, 0));
    MatrixPerspectiveFovLH(projection, 1.0f, 1.0f, 0.5f, 500.0f);
    MatrixMultiply(viewProjection, look, projection);
    ASSERT_TRUE(BuildFrustumFromMatrix(&world.ViewFrustums[0], viewProjection));
    // The frustum is used only when this flag is set; without it every object would count as
    // visible.
    world.View.HasFrustum = 1;
    struct Step {
        qeFloat3 Position;
        uint8_t  InView;
        int32_t  Updates;
    } const steps[] = {
        { qeFloat3(0, 0, 20), 1, 1 }, { qeFloat3(0, 0, -20), 0, 1 }, { qeFloat3(0, 0, -40), 0, 0 }, { qeFloat3(0, 0, 60), 1, 1 },
    };
    // The eye is global, so its value is put back at the end.
    const qeFloat3 kept = EyePositionGlobal;
    for (const Step& s : steps) {
        SCOPED_TRACE(s.Position.z);
        model->Position = s.Position;
        world.View.CameraPosition = qeFloat3(500.0f, 0.0f, 0.0f);   // not the eye: the probe measures from the eye
        EyePositionGlobal = qeFloat3(0.0f, 0.0f, s.Position.z);
        QEngine->UpdatedAssemblies = 0;
        level->UpdateLevel();
        EXPECT_EQ(s.InView, model->InView);
        EXPECT_EQ(s.Updates, QEngine->UpdatedAssemblies);
        // The probe stands at z = 30, so the distances are 10, 50, 70 and 30. Measured from the
        // camera at x = 500 each of them would be more than 500.
        EXPECT_NEAR(fabsf(30.0f - s.Position.z), level->ReflectionProbes[0]->DistanceToEye, 1e-3f);
    }
    EyePositionGlobal = kept;
}

TEST(SceneryTest, OnlySceneryMadeAtRunTimeIsRemovedBeyondTheRemovalDistance)
{
    LoadTables();
    CMorvane_World world;
    CMorvane_Level* level = world.CreateLevel();
    level->Enabled = 1;
    auto* fromFile = new CMVScenery;
    // The one difference between the two objects: this one counts as part of the level file.
    fromFile->LoadedFromLevel = 1;
    auto* scripted = new CMVScenery;
    for (CMVScenery* s : { fromFile, scripted }) {
        s->CreateScenery(L"Signpost", qeFloat3(), qeFloat3(), L"SCE");
        level->AddScenery(s);
    }
    // Both objects stand at the origin, so one camera position puts them at the same distance.
    world.View.CameraPosition = qeFloat3(10001.0f, 0.0f, 0.0f);
    level->UpdateLevel();
    EXPECT_EQ(0, fromFile->RemovalFlag);
    // The object is only marked here; taking it out is left to a later step.
    EXPECT_EQ(1, scripted->RemovalFlag);
}

// Editor drag ------------------------------------------------------------------------------

TEST(EditorDragTest, EachAxisLockConfinesTheMove)
{
    EditorDragInput base;
    // The camera stands 500 from the origin and looks down at it at a slant, so a movement of the
    // cursor can be turned into a movement along each of the three axes.
    base.CameraPosition = qeFloat3(0.0f, 300.0f, -400.0f);
    base.CameraForward = NormalizeFloat3(qeFloat3(0.0f, -300.0f, 400.0f));
    MatrixLookAtLH(base.View, base.CameraPosition, qeFloat3(), qeFloat3(0.0f, 1.0f, 0.0f));
    MatrixPerspectiveFovLH(base.Projection, 0.8f, 1024.0f / 768.0f, 1.0f, 10000.0f);
    struct Case {
        const char* Name;
        uint8_t SwitchX, SwitchY, SwitchZ, KeyX, KeyY, KeyZ;
        bool MovesX, MovesY, MovesZ;
    };
    // A held key leaves its own axis alone, even with all three switches on. Without a key the
    // switches decide, one or two of them at a time, and with all of them off the object stays
    // where it is.
    const Case cases[] = {
        { "all free", 1, 1, 1, 0, 0, 0, true, true, true },
        { "key Y held", 1, 1, 1, 0, 1, 0, false, true, false },
        { "key X held", 1, 1, 1, 1, 0, 0, true, false, false },
        { "key Z held", 1, 1, 1, 0, 0, 1, false, false, true },
        { "switch X only", 1, 0, 0, 0, 0, 0, true, false, false },
        { "X and Y switched on", 1, 1, 0, 0, 0, 0, true, true, false },
        { "Y and Z switched on", 0, 1, 1, 0, 0, 0, false, true, true },
        { "all switched off", 0, 0, 0, 0, 0, 0, false, false, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        CMVScenery scenery;
        // Three different values that are not zero, so an axis that was reset or mixed up with
        // another shows as a movement.
        scenery.Position = qeFloat3(10.0f, 20.0f, 30.0f);
        EditorDragInput input = base;
        input.SwitchX = c.SwitchX;
        input.SwitchY = c.SwitchY;
        input.SwitchZ = c.SwitchZ;
        input.KeyX = c.KeyX;
        input.KeyY = c.KeyY;
        input.KeyZ = c.KeyZ;
        scenery.BeginEditorDrag(qeFloat2(500.0f, 400.0f));
        // The cursor goes 60 to the right and 60 up from where the drag began. Moving in both
        // directions gives every free axis a share.
        input.Cursor = qeFloat2(560.0f, 340.0f);
        // False, because the object was moved and no model was turned.
        EXPECT_FALSE(scenery.UpdateEditorDrag(input));
        const qeFloat3& p = scenery.Position;
        // A locked axis can make the cursor's ray run almost parallel to the plane it is cut with,
        // so the result is checked to be a number.
        EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z));
        EXPECT_EQ(c.MovesX, std::fabs(p.x - 10.0f) > 0.01f);
        EXPECT_EQ(c.MovesY, std::fabs(p.y - 20.0f) > 0.01f);
        EXPECT_EQ(c.MovesZ, std::fabs(p.z - 30.0f) > 0.01f);
    }
}

// The drag's input carries the mouse's horizontal movement of this frame, which turns a
// model under Ctrl: with Y held, 50 pixels to the right add 0.1 about y and leave the position.
TEST(EditorDragTest, TheFramesMouseMovementTurnsAModelUnderControl)
{
    // The mouse state is global; it is changed only for the one call that reads it and put back
    // before the first check.
    const int32_t frameX = Input.frameX;
    Input.frameX = 50;
    const EditorDragInput gathered = GatherEditorDragInput(qeFloat3(), qeFloat3(0.0f, 0.0f, 1.0f), qeMatrix(), qeMatrix());
    Input.frameX = frameX;
    EXPECT_FLOAT_EQ(50.0f, gathered.FrameX);

    CMVScenery scenery;
    // The model lives on the stack, so the scenery must not be left holding it: the pointer is
    // cleared after the drag, before either object is destroyed.
    QE_Assembly model;
    scenery.Assembly = &model;
    scenery.Position = qeFloat3(10.0f, 20.0f, 30.0f);
    EditorDragInput input;
    input.LeftDown = 1;
    input.Control = 1;
    input.KeyY = 1;
    // Uses the gathered value rather than a fresh 50, so the way from the mouse to the turn is
    // tested in one piece.
    input.FrameX = gathered.FrameX;
    scenery.BeginEditorDrag(qeFloat2());
    // True reports that the model was turned.
    EXPECT_TRUE(scenery.UpdateEditorDrag(input));
    scenery.Assembly = nullptr;
    // Each pixel turns by 0.002, so 50 pixels give 0.1.
    EXPECT_NEAR(0.1f, scenery.Rotation.y, 1e-6f);
    EXPECT_FLOAT_EQ(0.0f, scenery.Rotation.x);
    EXPECT_FLOAT_EQ(0.0f, scenery.Rotation.z);
    // Under Ctrl the same drag only turns. The position has to stay exactly as it was.
    EXPECT_FLOAT_EQ(10.0f, scenery.Position.x);
    EXPECT_FLOAT_EQ(20.0f, scenery.Position.y);
    EXPECT_FLOAT_EQ(30.0f, scenery.Position.z);
}

TEST(EditorDragTest, TurningNeedsAModelAndTheButtonEndsTheDrag)
{
    CMVScenery scenery;
    EditorDragInput input;
    input.Control = 1;
    input.KeyY = 1;
    // With a model this movement would turn it by 0.2, so a rotation of 0 below is not just too
    // small to see.
    input.FrameX = 100.0f;
    scenery.BeginEditorDrag(qeFloat2());
    // Same keys as in the test above but no model on the scenery: nothing is turned and the answer
    // is false.
    EXPECT_FALSE(scenery.UpdateEditorDrag(input));
    EXPECT_FLOAT_EQ(0.0f, scenery.Rotation.y);
    // The drag ends at the first update that finds the button up; there is no separate call to end
    // it.
    input.LeftDown = 0;
    scenery.UpdateEditorDrag(input);
    EXPECT_EQ(0, scenery.Drag.Active);
}

}  // namespace
