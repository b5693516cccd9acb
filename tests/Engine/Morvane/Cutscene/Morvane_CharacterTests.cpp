// Characters: the level block read and written back (with its error lines and damaged
// blocks), the animation commands that wait for the mesh, the clips and the player's
// pause and hold, the root motion that walks them, a character riding a path that a
// cutscene drives, the cutscene's character events, and removal by distance.
#include "Morvane_Character.h"
#include "Morvane_Cutscene.h"
#include "Morvane_NatureRecords.h"
#include "Morvane_Path.h"
#include "Morvane_World.h"
#include "QE_AnimationSystem.h"
#include "QE_Assembly.h"
#include "QE_BaseTable.h"
#include "QE_CameraController.h"
#include "QE_EngineGlobal.h"
#include "QE_FileIO.h"
#include "QE_StaticMeshList.h"
#include "QE_String.h"
#include "QE_TokenReader.h"
#include "LogCapture.h"
#include "TestDataFiles.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

namespace {

CMorvane_World* TestWorld = nullptr;
CMorvane_World* WorldHook() { return TestWorld; }

std::string Narrow(const wChar* text)
{
    std::string out;
    for (const wChar* p = text; p && *p; p++) {
        out += (char)*p;
    }
    return out;
}

// Rows of the character table: key, model path, update, load and release distances.
void AddCharacterRows()
{
    static bool added = false;
    if (added) {
        return;
    }
    added = true;
    const wChar* guard[] = { L"0", L"Guard", L"-", L"Data\\Models\\Signpost\\SignpostScenery.asb", L"500", L"600", L"700" };
    const wChar* monk[] = { L"1", L"Monk", L"-", L"Data\\Models\\Banner\\FlagpoleScenery.asb", L"50", L"60", L"70" };
    AddBaseRow(CHARACTER_TABLE, guard, 7);
    AddBaseRow(CHARACTER_TABLE, monk, 7);
}

// A mesh slot with one instance and a one-bone skeleton whose root walks one unit along x
// over each second of the clip "Walk"; "Idle" stands still.
struct AnimatedMesh {
    int32_t  Slot = -1;
    uint32_t Id = 0;
    QE_Mesh* Mesh = nullptr;

    AnimatedMesh()
    {
        Slot = AddMeshSlot();
        Mesh = GetMeshById(Slot);
        Mesh->InUse = 1;
        Mesh->LoadState = MESH_LOADED;
        const uint16_t n = Mesh->AddInstance();
        Mesh->MeshInstances[n]->State.InUse = 1;
        Id = MakeMeshId(n, (uint32_t)Slot);
        Mesh->MeshInstances[n]->MeshId = (int32_t)Id;
        Mesh->Animations.Bones.ReserveConstructed(1);
        Mesh->Animations.Bones.Size = 1;
        float* m = Mesh->Animations.Bones[0].BindMatrix;
        m[0] = m[5] = m[10] = m[15] = 1;
        AddClip(L"Walk", 1.0f);
        AddClip(L"Idle", 0.0f);
        Mesh->AnimationLoadState = ANIMATION_LOADED;
    }
    void AddClip(const wchar_t* name, float distance)
    {
        AnimationClip* clip = new AnimationClip();
        wcscpy(clip->Name, name);
        AnimationTrack* track = clip->Tracks.Add(new AnimationTrack());
        track->Keys.ReserveConstructed(2);
        track->Keys.Size = 2;
        for (int k = 0; k < 2; k++) {
            AnimationKey& key = track->Keys.Data[k];
            key = AnimationKey{};
            key.Time = (float)k;
            key.Position[0] = distance * (float)k;
            key.Rotation[3] = 1.0f;
        }
        Mesh->Animations.Clips.Add(clip);
    }
    MeshInstance* Instance() const { return GetMeshInstance(Id); }
};

// An assembly whose one mesh element is the given mesh.
QE_Assembly* AssemblyOf(uint32_t id)
{
    QE_Assembly* assembly = new QE_Assembly;
    QE_AssemblyMesh* element = assembly->Meshes.AddNew();
    element->MeshId = (int32_t)id;
    return assembly;
}

class Characters : public ::testing::Test {
protected:
    void SetUp() override
    {
        EnsureEngineRoot();
        LoadBaseList(L"Data\\Base\\Base.mvdb");
        AddCharacterRows();
        Kind = QEngine->ApplicationKind;
        Frame = QEngine->FrameDelta;
        QEngine->ApplicationKind = 2;
        QEngine->FrameDelta = 0.25f;
        EyePositionGlobal = qeFloat3(0.0f, 0.0f, 0.0f);
        Level = World.CreateLevel();
        Level->Enabled = 1;
        TestWorld = &World;
        CharacterWorldHook = WorldHook;
        GetCutscenePlayerHooks().World = WorldHook;
        MakeFolders(L"CharacterTests");
    }
    void TearDown() override
    {
        GetCutscenePlayerHooks().World = nullptr;
        CharacterWorldHook = nullptr;
        TestWorld = nullptr;
        QEngine->ApplicationKind = Kind;
        QEngine->FrameDelta = Frame;
    }

    // A character of the level with the animated mesh as its model and a system on it.
    CMVCharacter* Animated(const wChar* name, AnimatedMesh& mesh)
    {
        CMVCharacter* c = new CMVCharacter;
        c->SetKeyName(name);
        c->LoadedFromLevel = 1;
        c->Active = 1;                         // already streamed in
        c->NoRigidBody = 1;
        c->Assembly = AssemblyOf(mesh.Id);
        c->Ready = 1;
        Level->AddCharacter(c);
        c->LoadCharacterAnimationSystem(L"CharacterTests\\None.anisys");
        return c;
    }

    // Reads one block written as UTF-16 text (its "Character:" keyword already read).
    int32_t ReadBlock(CMVCharacter* c, const std::wstring& text, const qeFloat3& offset = qeFloat3(0.0f, 0.0f, 0.0f))
    {
        EXPECT_TRUE(WriteUtf16File(L"CharacterTests\\Block.lev", text));
        QE_TokenReader reader;
        EXPECT_TRUE(reader.Open(L"CharacterTests\\Block.lev"));
        const int32_t result = CMVCharacter::ReadLevelBlock(c, reader, offset, Level);
        NextToken = reader.Next() ? Narrow(reader.Token()) : std::string("<end>");
        return result;
    }

    std::string Written(const CMVCharacter* c, const qeFloat3& origin = qeFloat3(0.0f, 0.0f, 0.0f))
    {
        QE_FileIO out;
        EXPECT_EQ(0, out.OpenFile(L"CharacterTests\\Written.lev", L"w"));
        CMVCharacter::WriteLevelBlock(c, out, Level, origin);
        out.CloseFile();
        return ReadFileBytes(L"CharacterTests\\Written.lev");
    }

    CMorvane_World  World;
    CMorvane_Level* Level = nullptr;
    std::string     NextToken;
    int             Kind = 0;
    float           Frame = 0.0f;
};

float X(const CMVCharacter* c) { return c->Position.x; }

}   // namespace

// The block's keys as the writer gives them back, across the cases of the edge rules:
// no "Enabled:" is enabled, "Enabled:" 0 in the game hides and disables, a level offset is
// added on reading and taken off on writing, an alternative path of "NULL" stays empty,
// and neither an interaction nor a graph block is written back.
TEST_F(Characters, LevelBlockReadsAndWritesBack)
{
    struct Case {
        const wchar_t* Block;
        qeFloat3       Offset;
        uint8_t        Enabled;
        qeFloat3       Position;
        const char*    Written;
    };
    const Case cases[] = {
        { L"{ Model: Guard Position: 1 2 3 Rotation: 0 1.5 0 KeyName: CHR_Guard StealthDetector: 1 }",
          qeFloat3(0, 0, 0), 1, qeFloat3(1, 2, 3),
          "Character:\t\r\n{\t\r\n\tModel:\tGuard\r\n\tPosition:\t1.000000\t2.000000\t3.000000\r\n"
          "\tRotation:\t0.000000\t1.500000\t0.000000\r\n\tKeyName:\tCHR_Guard\r\n\tStealthDetector:\t1\r\n"
          "\tEnabled:\t1\r\n}\t\r\n" },
        { L"{ Model: Monk KeyName: CHR_Monk Position: 5 0 -5 Enabled: 0 "
          L"Interaction: { Radius: 4 InteractOnce: 1 } AlternativeAnimationSystemPath: NULL Data\\Monk.anisys }",
          qeFloat3(100, 0, -50), 0, qeFloat3(105, 0, -55),
          "Character:\t\r\n{\t\r\n\tModel:\tMonk\r\n\tPosition:\t5.000000\t0.000000\t-5.000000\r\n"
          "\tRotation:\t0.000000\t0.000000\t0.000000\r\n\tKeyName:\tCHR_Monk\r\n\tStealthDetector:\t0\r\n"
          "\tEnabled:\t0\r\n\tAlternativeAnimationSystemPath:\tNULL\tData\\Monk.anisys\r\n}\t\r\n" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Narrow(c.Block));
        Level->AlternativeAnimationPaths.DeleteAllPointers();
        CMVCharacter character;
        ASSERT_EQ(0, ReadBlock(&character, c.Block, c.Offset));
        EXPECT_EQ(c.Enabled, character.Visible);
        EXPECT_EQ(c.Enabled, character.Shown);
        EXPECT_EQ(c.Enabled, character.IsVisible());
        EXPECT_FLOAT_EQ(c.Position.x, character.Position.x);
        EXPECT_FLOAT_EQ(c.Position.z, character.Position.z);
        // The row's own streaming distances replace the constructor's.
        const float load = QueryFieldFloat(CHARACTER_TABLE, character.ModelRow, 5);
        EXPECT_FLOAT_EQ(load, character.ActivateDistance);
        EXPECT_FLOAT_EQ(QueryFieldFloat(CHARACTER_TABLE, character.ModelRow, 4), character.NearDistance);
        EXPECT_EQ(c.Written, Written(&character, c.Offset));
        character.Release();
    }
}

// The interaction block: its keys, its scripts' holders, the end of the file ending it.
TEST_F(Characters, InteractionBlockEndsAtItsBraceOrTheEndOfTheFile)
{
    const std::wstring cases[] = {
        L"{ Model: Guard Interaction: { Radius: 2.5 InteractOnce: 3 Unknown: 1 } KeyName: After }",
        L"{ Model: Guard Interaction: { Radius: 2.5 InteractOnce: 3",
    };
    for (const std::wstring& text : cases) {
        CMVCharacter c;
        ASSERT_EQ(0, ReadBlock(&c, text));
        EXPECT_EQ(1, c.Interaction.BlockRead);
        EXPECT_FLOAT_EQ(2.5f, c.Interaction.Radius);
        EXPECT_EQ(1, c.Interaction.InteractOnce);
        EXPECT_EQ(&c.Position, c.Interaction.OwnerPosition);
        c.Release();
    }
    CMVCharacter after;
    ASSERT_EQ(0, ReadBlock(&after, cases[0]));
    EXPECT_STREQ(L"After", after.GetKeyName()) << "the block goes on after the nested one";
    after.Release();
}

// Damaged blocks: a model the table lacks stops the block at once with the two lines; an
// over-long key name is cut; an alternative path before the key name takes the empty one.
TEST_F(Characters, DamagedBlocks)
{
    {
        LogCapture log;
        CMVCharacter c;
        EXPECT_EQ(1, ReadBlock(&c, L"{ KeyName: CHR_Lost Model: Dragon Position: 9 9 9 }"));
        EXPECT_TRUE(log.Contains("Error! GetFieldId(Wrong Base Link):<"));
        EXPECT_TRUE(log.Contains("Error! LoadCharacter: Model = -1!, character with name (Dragon) is not in base"));
        EXPECT_EQ(-1, c.ModelRow);
        EXPECT_EQ("Position:", NextToken) << "the rest of the block is left unread";
        c.Release();
    }
    {
        CMVCharacter c;
        const std::wstring longName(70, L'k');
        ASSERT_EQ(0, ReadBlock(&c, L"{ Model: Guard KeyName: " + longName + L" }"));
        EXPECT_EQ(std::wstring(63, L'k'), std::wstring(c.GetKeyName()));
        c.Release();
    }
    {
        Level->AlternativeAnimationPaths.DeleteAllPointers();
        CMVCharacter c;
        ASSERT_EQ(0, ReadBlock(&c, L"{ Model: Guard AlternativeAnimationSystemPath: A.anisys NULL KeyName: Late }"));
        ASSERT_EQ(1u, Level->AlternativeAnimationPaths.ElementNum());
        EXPECT_STREQ(L"", Level->AlternativeAnimationPaths[0]->KeyName);
        EXPECT_STREQ(L"A.anisys", Level->AlternativeAnimationPaths[0]->FirstPath);
        EXPECT_STREQ(L"", Level->AlternativeAnimationPaths[0]->SecondPath);
        // Written back under its own key name, this character has no record: "NULL" "NULL".
        EXPECT_NE(std::string::npos, Written(&c).find("\tAlternativeAnimationSystemPath:\tNULL\tNULL\r\n"));
        c.Release();
    }
    {
        // A character without a key name is written without the key, so that reading the
        // block back does not take the next key for its name.
        CMVCharacter c;
        ASSERT_EQ(0, ReadBlock(&c, L"{ Model: Guard StealthDetector: 1 }"));
        const std::string written = Written(&c);
        EXPECT_EQ(std::string::npos, written.find("KeyName:")) << written;
        ASSERT_TRUE(WriteDataFile(L"CharacterTests\\Again.lev", written));
        QE_TokenReader reader;
        ASSERT_TRUE(reader.Open(L"CharacterTests\\Again.lev", L"r"));
        ASSERT_TRUE(reader.Next());
        CMVCharacter again;
        ASSERT_EQ(0, CMVCharacter::ReadLevelBlock(&again, reader, qeFloat3(0.0f, 0.0f, 0.0f), nullptr));
        EXPECT_STREQ(L"", again.GetKeyName());
        EXPECT_EQ(1, again.StealthDetector);
        again.Release();
        c.Release();
    }
}

// A level file's "Character:" blocks become the level's characters; one whose model the
// table lacks is dropped and the level goes on with the next object.
TEST_F(Characters, LevelFileMakesCharactersAndDropsTheUnknownModel)
{
    ASSERT_TRUE(WriteDataFile(L"CharacterTests\\Level.lev",
                              "txt:\nKeyName:\tHill\n"
                              "Character:\n{\n\tModel:\tNobody\n\tKeyName:\tCHR_Ghost\n\tInteraction:\n\t{\n\t\tRadius:\t1\n\t}\n}\n"
                              "Character:\n{\n\tModel:\tGuard\n\tKeyName:\tCHR_Guard\n\tPosition:\t1\t0\t1\n}\n"));
    LogCapture log;
    ASSERT_EQ(0, ReadLevelFile(Level, L"CharacterTests\\Level.lev"));
    ASSERT_EQ(1u, Level->Characters.ElementNum());
    EXPECT_STREQ(L"CHR_Guard", Level->Characters[0]->GetKeyName());
    EXPECT_EQ(Level->Characters[0], World.CharacterList[0]);
    EXPECT_TRUE(log.Contains("character with name (Nobody) is not in base"));
    EXPECT_STREQ(L"Hill", Level->KeyName);
}

// Commands that come before the mesh wait and are applied on the first frame the system
// runs, ints before floats, texts and bools; with the mesh there but no loaded system a
// bool is lost while an int waits only while no system exists at all; a 40-character
// name is kept as its first 39.
TEST_F(Characters, CommandsWaitForTheAnimationSystem)
{
    CMVCharacter c;
    c.Active = 1;
    c.NoRigidBody = 1;
    c.CacheAnimationSystemCommandInt(L"Speed", 3);
    c.CacheAnimationSystemCommandFloat(L"Blend", 0.5f);
    c.CacheAnimationSystemCommandWChar(L"Mood", L"Cheerful");
    c.CacheAnimationSystemCommand(L"Walking", true);
    {
        LogCapture log;
        c.CacheAnimationSystemCommand(std::wstring(40, L'n').c_str(), true);
        EXPECT_TRUE(log.Contains("Error, void copywchar(), Str1Source larger than destination<"));
    }
    ASSERT_EQ(2, c.BoolCommands.Size);
    EXPECT_EQ(std::wstring(39, L'n'), std::wstring(c.BoolCommands.Data[1].Name));

    AnimatedMesh mesh;
    c.Assembly = AssemblyOf(mesh.Id);
    c.Ready = 1;
    MeshInstance* instance = mesh.Instance();
    ASSERT_NE(nullptr, instance);
    // The mesh exists, its system not yet: an int waits, a bool is lost.
    c.CacheAnimationSystemCommandInt(L"Steps", 7);
    c.CacheAnimationSystemCommand(L"Lost", true);
    EXPECT_EQ(2, c.IntCommands.Size);
    EXPECT_EQ(2, c.BoolCommands.Size);

    c.LoadCharacterAnimationSystem(L"CharacterTests\\None.anisys");
    ASSERT_NE(nullptr, instance->Animation);
    AnimationSystemRuntime& r = instance->Animation->Runtime;
    r.AddInt(L"Speed", 0);
    r.AddInt(L"Steps", 0);
    r.AddFloat(L"Blend", 0.0f);
    r.AddText(L"Mood", L"");
    r.AddBool(L"Walking", 0);
    r.AddBool(L"Lost", 0);
    EXPECT_EQ(0, c.UpdateCharacter());
    EXPECT_EQ(3, r.Ints[0]->Value);
    EXPECT_EQ(7, r.Ints[1]->Value);
    EXPECT_FLOAT_EQ(0.5f, r.Floats[0]->Value);
    EXPECT_STREQ(L"Cheerful", r.Texts[0]->Value);
    EXPECT_EQ(1, r.Bools[0]->Value);
    EXPECT_EQ(0, r.Bools[1]->Value) << "sent while the mesh had no system";
    EXPECT_EQ(0, c.IntCommands.Size + c.FloatCommands.Size + c.TextCommands.Size + c.BoolCommands.Size);
    // Now loaded: a command is written at once, an unknown bool logs.
    c.CacheAnimationSystemCommandInt(L"Speed", 9);
    EXPECT_EQ(9, r.Ints[0]->Value);
    LogCapture log;
    c.CacheAnimationSystemCommand(L"Flying", true);
    EXPECT_TRUE(log.Contains("variable with keyname <Flying> is not in aniamtion system"));
    c.Release();
}

// Clips: PlayAnimation starts a named clip; a name no clip has plays nothing; a pause
// freezes the clock; a reset holds the current clip at its start until resumed.
TEST_F(Characters, ClipsPauseAndReset)
{
    AnimatedMesh mesh;
    CMVCharacter* c = Animated(L"CHR_Dancer", mesh);
    AnimationSystemRuntime& r = mesh.Instance()->Animation->Runtime;
    c->PlayAnimation(L"Idle", 0.0f);
    ASSERT_NE(nullptr, r.CurrentNode);
    EXPECT_STREQ(L"Idle", r.CurrentNode->Name);
    c->PlayAnimation(L"Fly", 0.0f);
    EXPECT_STREQ(L"Idle", r.CurrentNode->Name) << "an unknown clip plays nothing";
    c->UpdateCharacter();
    const float running = r.GetClock();
    EXPECT_FLOAT_EQ(0.25f, running);
    c->SetPause(true);
    c->UpdateCharacter();
    EXPECT_FLOAT_EQ(running, r.GetClock()) << "paused";
    c->SetPause(false);
    c->UpdateCharacter();
    EXPECT_FLOAT_EQ(running + 0.25f, r.GetClock());
    c->SetReset();
    c->UpdateCharacter();
    c->UpdateCharacter();
    EXPECT_FLOAT_EQ(0.0f, r.GetClock()) << "held at the start";
    EXPECT_EQ(2, r.PlayState);
    c->PlayAnimation(L"Walk", 0.0f);
    c->UpdateCharacter();
    EXPECT_FLOAT_EQ(0.25f, r.GetClock()) << "a new clip runs again";
    // Without a mesh the two log their lines.
    CMVCharacter bare;
    LogCapture log;
    bare.SetPause(true);
    bare.SetReset();
    EXPECT_TRUE(log.Contains("Error, void CMVCharacter::SetPause(bool val) , mesh == NULL"));
    EXPECT_TRUE(log.Contains("void CMVCharacter::SetReset(), character <> does not have mesh"));
}

// A clip asked for while the model's animation system is still streaming in waits for it:
// the first update that finds the system loaded starts it, as PlayAnimation would have
// (running) or as a cutscene's event does (a paused character stays paused). A later
// request replaces a waiting one; a clip the model lacks is dropped once it is there.
TEST_F(Characters, AClipAskedForBeforeTheModelStreamsInStartsWhenItArrives)
{
    struct Case {
        const char* Name;
        bool        FromCutscene;              // the cutscene's event, which keeps the state
        const wChar* Asked[2];                 // the requests before the system came
        const wChar* Started;                  // the clip running after it came; null: none
        int         PlayState;
    } cases[] = {
        { "played", false, { L"Walk", nullptr }, L"Walk", 0 },
        { "the later request", false, { L"Idle", L"Walk" }, L"Walk", 0 },
        { "the cutscene's event", true, { L"Walk", nullptr }, L"Walk", 0 },
        { "a clip the model lacks", false, { L"Fly", nullptr }, nullptr, 0 },
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.Name);
        AnimatedMesh mesh;
        CMVCharacter* c = new CMVCharacter;
        c->SetKeyName(L"CHR_Late");
        c->LoadedFromLevel = 1;
        c->Active = 1;
        c->NoRigidBody = 1;
        c->Assembly = AssemblyOf(mesh.Id);
        c->Ready = 1;
        Level->AddCharacter(c);
        for (const wChar* clip : k.Asked) {
            if (!clip) {
                continue;
            }
            if (k.FromCutscene) {
                RunCutsceneCharacterEvent(c, L"PlayAnimation", clip);
            } else {
                c->PlayAnimation(clip, 0.0f);
            }
        }
        c->LoadCharacterAnimationSystem(L"CharacterTests\\None.anisys");
        MeshInstance* instance = mesh.Instance();
        ASSERT_NE(nullptr, instance);
        ASSERT_NE(nullptr, instance->Animation);
        AnimationSystemRuntime& r = instance->Animation->Runtime;
        const SkinNode* loadedWith = r.CurrentNode;   // the system's own first node
        c->UpdateCharacter();
        if (k.Started) {
            ASSERT_TRUE(!loadedWith || wcscmp(loadedWith->Name, k.Started) != 0) << "the system starts with the clip anyway";
            ASSERT_NE(nullptr, r.CurrentNode) << "the waiting clip did not start";
            EXPECT_STREQ(k.Started, r.CurrentNode->Name);
            EXPECT_EQ(k.PlayState, r.PlayState);
        } else {
            EXPECT_TRUE(!r.CurrentNode || wcscmp(r.CurrentNode->Name, L"Fly") != 0) << "a clip the model lacks plays";
        }
        EXPECT_EQ(0, c->PendingClip[0]) << "the clip still waits";
    }
}

// Root motion: each time the walk clip loops through a transition that carries the root
// bone, the characters whose instance runs that system move by the root's x and z. The
// first loop arms the flag; every loop after it adds the one unit the clip walks.
TEST_F(Characters, RootMotionWalksEveryCharacterOfTheSystem)
{
    AnimatedMesh mesh;
    CMVCharacter* walker = Animated(L"CHR_Walker", mesh);
    AnimationSystemRuntime& r = mesh.Instance()->Animation->Runtime;
    SkinNode* walk = r.FindNode(L"Walk");
    ASSERT_NE(nullptr, walk);
    walk->Transitions[0]->Next = walk;         // the walk loops on itself
    walk->Transitions[0]->Parent = walk;
    walk->Transitions[0]->RootBone = 1;
    walker->PlayAnimation(L"Walk", 0.0f);
    // A second character of another level shares the system; a third has its own.
    CMorvane_Level* other = World.CreateLevel();
    other->Enabled = 1;
    CMVCharacter* twin = new CMVCharacter;
    twin->Assembly = AssemblyOf(mesh.Id);
    other->AddCharacter(twin);
    AnimatedMesh own;
    CMVCharacter* stranger = Animated(L"CHR_Stranger", own);

    struct Case {
        float Time;
        float X;
    };
    // Loops end at 1.25 s (arming), 2.5 s and 3.75 s.
    const Case cases[] = { { 1.0f, 0.0f }, { 1.5f, 0.0f }, { 2.5f, 1.0f }, { 3.5f, 1.0f }, { 3.75f, 2.0f } };
    float time = 0.0f;
    for (const Case& c : cases) {
        while (time < c.Time - 1e-4f) {
            walker->UpdateCharacter();
            time += 0.25f;
        }
        EXPECT_NEAR(c.X, X(walker), 1e-3f) << "at " << c.Time;
        EXPECT_NEAR(c.X, X(twin), 1e-3f) << "the twin at " << c.Time;
        EXPECT_FLOAT_EQ(0.0f, walker->Position.y);
        EXPECT_NEAR(X(walker), walker->Assembly->Position.x, 1e-5f);
    }
    EXPECT_FLOAT_EQ(0.0f, X(stranger));
    // Outside the game nobody walks by the clip.
    QEngine->ApplicationKind = 0;
    for (int i = 0; i < 6; i++) {
        walker->UpdateCharacter();
    }
    EXPECT_NEAR(2.0f, X(walker), 1e-3f);
}

// A character that follows a level path stands on the point the cutscene drives the path
// to: read back at times of the cutscene, it is at the path's point for that time.
TEST_F(Characters, FollowsItsPathAsTheCutsceneDrivesIt)
{
    CMVPath* road = new CMVPath;
    road->SetKeyName(L"PTH_Walk");
    road->Position = qeFloat3(10.0f, 0.0f, 0.0f);
    for (int i = 0; i < 6; i++) {
        road->Spline.AddControlPoint(qeFloat3((float)(2 * i), 0.0f, (float)(i % 2)));
    }
    road->Spline.closed = 1;
    road->Sort = 0;
    Level->AddPath(road);
    CMVCharacter* c = new CMVCharacter;
    c->SetKeyName(L"CHR_Walker");
    c->LoadedFromLevel = 1;
    c->Active = 1;
    c->NoRigidBody = 1;
    Level->AddCharacter(c);
    QEActor::SetFollowPath(c->PathFollower, &road->FollowState);
    c->PathFollower.FollowMode = 1;

    ASSERT_TRUE(WriteUtf16File(L"CharacterTests\\Walk.cutsc",
                               L"Duration: 6\nPath: { KeyName: PTH_Walk StartTime: 1 Duration: 4 }\n"
                               L"Sequence: { Timestamp: 0 }\n"));
    CCutscene cut;
    QE_FileIO file;
    ASSERT_EQ(0, file.OpenFile(L"CharacterTests\\Walk.cutsc", L"r,ccs=UNICODE"));
    ASSERT_TRUE(LoadCutsceneFromFormattedFile(&cut, &file, nullptr));
    file.CloseFile();
    GetCameraController()->setCutscenePlaying(1);

    CMVPath twin;
    for (uint32_t i = 0; i < road->PointCount(); i++) {
        twin.Spline.AddControlPoint(road->Point(i));
    }
    twin.Spline.closed = 1;
    struct Case {
        float Clock;
        float Parameter;                       // 6 points over the link's 4 seconds
    };
    const Case cases[] = { { 0.5f, 0.0f }, { 2.0f, 1.5f }, { 3.0f, 3.0f }, { 4.5f, 5.25f }, { 6.0f, 6.0f } };
    float clock = 0.0f;
    for (const Case& k : cases) {
        SCOPED_TRACE(k.Clock);
        UpdateCutscene(&cut, k.Clock - clock);
        clock = k.Clock;
        c->UpdateCharacter();
        const qeFloat3 expected = road->Position + twin.GetPointAt(k.Parameter);
        EXPECT_NEAR(expected.x, c->Position.x, 1e-4f);
        EXPECT_NEAR(expected.z, c->Position.z, 1e-4f);
    }
    GetCameraController()->setCutscenePlaying(0);
}

// A level's character named onto a level path by "LinkToPath:" stands at the path's start
// from the load, walks it as a cutscene's path link drives the path (positions read back
// at times of the cutscene, by hand on a straight path of even steps, where the curve is
// the straight line) facing its way, and is written back with its path. A name no path carries, or one
// too long to keep, leaves the character where it was placed.
TEST_F(Characters, LevelCharacterWalksItsLinkedPathThroughACutscene)
{
    LogCapture log;
    ASSERT_TRUE(WriteDataFile(L"CharacterTests\\Walk.lev",
                              "txt:\nKeyName:\tSquare\n"
                              "Path:\n{\n\tKeyName:\tPTH_Street\n\tPosition:\t10\t0\t-5\n\tSort:\t1\n"
                              "\tPath:\t6\t0 0 0\t3 0 0\t6 0 0\t9 0 0\t12 0 0\t15 0 0\n}\n"
                              "Character:\n{\n\tModel:\tGuard\n\tKeyName:\tCHR_Walker\n\tPosition:\t1\t0\t1\n"
                              "\tLinkToPath:\tPTH_Street\n}\n"
                              "Character:\n{\n\tModel:\tGuard\n\tKeyName:\tCHR_Stayer\n\tPosition:\t2\t0\t2\n"
                              "\tLinkToPath:\tPTH_Nowhere\n}\n"
                              "Character:\n{\n\tModel:\tGuard\n\tKeyName:\tCHR_LongName\n\tPosition:\t3\t0\t3\n"
                              "\tLinkToPath:\tPTH_AStreetNameFarTooLongToBeKept\n}\n"));
    ASSERT_EQ(0, ReadLevelFile(Level, L"CharacterTests\\Walk.lev"));
    ASSERT_EQ(3u, Level->Characters.ElementNum());
    CMVCharacter* walker = Level->Characters[0];
    CMVCharacter* stayer = Level->Characters[1];
    CMVCharacter* longName = Level->Characters[2];
    ASSERT_NE(nullptr, walker->FollowedPath);
    EXPECT_STREQ(L"PTH_Street", walker->FollowedPath->GetKeyName());
    EXPECT_EQ(nullptr, stayer->FollowedPath);
    EXPECT_EQ(nullptr, longName->FollowedPath);
    EXPECT_TRUE(log.Contains("Error! Character LinkToPath name too long <PTH_AStreetNameFarTooLongToBeKept>"));
    // An open path starts at its second point: the first only shapes the curve.
    EXPECT_FLOAT_EQ(13.0f, walker->Position.x);
    EXPECT_FLOAT_EQ(-5.0f, walker->Position.z);
    EXPECT_FLOAT_EQ(2.0f, stayer->Position.x);

    ASSERT_TRUE(WriteUtf16File(L"CharacterTests\\Street.cutsc",
                               L"Duration: 10\nPath: { KeyName: PTH_Street StartTime: 1 Duration: 8 }\n"
                               L"Sequence: { Timestamp: 0 }\n"));
    CCutscene cut;
    QE_FileIO file;
    ASSERT_EQ(0, file.OpenFile(L"CharacterTests\\Street.cutsc", L"r,ccs=UNICODE"));
    ASSERT_TRUE(LoadCutsceneFromFormattedFile(&cut, &file, nullptr));
    file.CloseFile();
    GetCameraController()->setCutscenePlaying(1);
    struct Case {
        float Clock;
        float X;                               // where the walker stands then
    };
    // The link runs the path's 4 segments (6 points, open) over its 8 seconds from second 1.
    const Case cases[] = { { 0.5f, 13.0f }, { 3.0f, 16.0f }, { 4.0f, 17.5f }, { 7.0f, 22.0f },
                           { 8.0f, 23.6875f }, { 10.0f, 25.0f } };
    float clock = 0.0f;
    for (const Case& k : cases) {
        SCOPED_TRACE(k.Clock);
        UpdateCutscene(&cut, k.Clock - clock);
        clock = k.Clock;
        walker->UpdateCharacter();
        stayer->UpdateCharacter();
        EXPECT_NEAR(k.X, walker->Position.x, 1e-4f);
        EXPECT_NEAR(-5.0f, walker->Position.z, 1e-4f);
        EXPECT_FLOAT_EQ(2.0f, stayer->Position.x) << "no path: it stays";
        // It faces along the street (+x), the way it walks.
        ASSERT_NE(nullptr, walker->Assembly);
        EXPECT_NEAR(1.0f, walker->Assembly->RotationMatrix.m[2][0], 1e-3f);
    }
    GetCameraController()->setCutscenePlaying(0);

    const std::string written = Written(walker);
    EXPECT_NE(std::string::npos, written.find("\tEnabled:\t1\r\n\tLinkToPath:\tPTH_Street\r\n}\t\r\n")) << written;
    EXPECT_EQ(std::string::npos, Written(stayer).find("LinkToPath:"));
}

// Cutscene events: "Enable" on an enabled character runs nothing, "PlayAnimation" on a
// paused one leaves it paused on the new clip until "ContinueAnimation".
TEST_F(Characters, CutsceneEventsCommandTheCharacter)
{
    AnimatedMesh mesh;
    CMVCharacter* c = Animated(L"CHR_Actor", mesh);
    AnimationSystemRuntime& r = mesh.Instance()->Animation->Runtime;
    c->PlayAnimation(L"Idle", 0.0f);
    const float before = r.GetClock();
    RunCutsceneCharacterEvent(c, L"Enable", L"");
    EXPECT_FLOAT_EQ(before, r.GetClock()) << "already enabled: no update ran";
    RunCutsceneCharacterEvent(c, L"PauseAnimation", L"");
    RunCutsceneCharacterEvent(c, L"PlayAnimation", L"Walk");
    EXPECT_STREQ(L"Walk", r.CurrentNode->Name);
    EXPECT_EQ(1, r.PlayState) << "still paused on the new clip";
    RunCutsceneCharacterEvent(c, L"ContinueAnimation", L"");
    EXPECT_EQ(0, r.PlayState);
    RunCutsceneCharacterEvent(c, L"Disabled", L"");
    EXPECT_EQ(0, c->Visible);
    EXPECT_EQ(0, c->Shown);
    RunCutsceneCharacterEvent(c, L"Enable", L"");
    EXPECT_EQ(1, c->Visible);
    RunCutsceneCharacterEvent(c, L"ResetAnimation", L"");
    EXPECT_EQ(2, r.PlayState);
}

// Far from the camera a script-made character is handed to the world for removal in the
// game; a level's character stays, and so does any outside the game.
TEST_F(Characters, RemovalByDistance)
{
    struct Case {
        uint8_t FromLevel;
        int     Application;
        bool    Removed;
    };
    const Case cases[] = { { 0, 2, true }, { 1, 2, false }, { 0, 0, false } };
    for (const Case& k : cases) {
        QEngine->ApplicationKind = k.Application;
        CMVCharacter* c = new CMVCharacter;
        c->LoadedFromLevel = k.FromLevel;
        c->Position = qeFloat3(9000.0f, 0.0f, 0.0f);
        World.CharacterList.Add(c);
        c->UpdateCharacter();
        bool queued = false;
        for (uint32_t i = 0; i < World.RemoveObjectList.ElementNum(); i++) {
            queued = queued || World.RemoveObjectList[i]->Object == c;
        }
        EXPECT_EQ(k.Removed, queued) << (int)k.FromLevel << " " << k.Application;
        EXPECT_EQ(k.Removed, c->RemovalFlag != 0);
    }
}
