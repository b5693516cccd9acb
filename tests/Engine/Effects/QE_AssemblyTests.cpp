#include "QE_Assembly.h"
#include "QE_BeamSystem.h"
#include "QE_ParticleEmiter.h"
#include "QE_AnimationSystem.h"
#include "QE_Actor.h"
#include "QE_EngineGlobal.h"
#include "QE_StaticMeshList.h"
#include "QE_Camera.h"
#include "QE_CameraMath.h"
#include "QE_MeshDraw.h"
#include "QE_RenderDevice.h"
#include "QE_TextureList.h"
#include "QE_FileIO.h"
#include "QE_String.h"
#include "QE_Frustum.h"
#include "QE_MaterialList.h"
#include "QE_DynamicLightList.h"
#include "EffectRecordFixtures.h"
#include "QE_BaseTable.h"
#include "QE_ParticleRender.h"
#include "LogCapture.h"
#include "TestDataFiles.h"
#include "SceneDrawTarget.h"
#include "TestDevice.h"
#include "TestFiles.h"

#include <gtest/gtest.h>
#include <fstream>
#include <iterator>
#include <windows.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

const auto Environment = (AddTestDeviceEnvironment(L"Assembly test", true), 0);

const wchar_t* const SignpostText = L"Data\\Models\\Signpost\\Signpost.asb";
const wchar_t* const SignpostBinary = L"Data\\Models\\Signpost\\Signpost_bin.asb";

struct AssemblyDeleter {
    void operator()(QE_Assembly* a) const
    {
        a->ReleaseAssemblyElements();
        a->Release();
        delete a;
    }
};
using AssemblyPtr = std::unique_ptr<QE_Assembly, AssemblyDeleter>;

AssemblyPtr Load(const wchar_t* path, bool stream, int* result = nullptr)
{
    AssemblyPtr a(new QE_Assembly());
    const int r = QE_Assembly::LoadModelEntity(a.get(), path, stream, 0);
    if (result) {
        *result = r;
    }
    return a;
}

std::string Narrow(const wchar_t* text)
{
    std::string s;
    for (; text && *text; text++) {
        s += (char)*text;
    }
    return s;
}

std::string F3(const float* v)
{
    std::ostringstream o;
    o.precision(4);
    o << std::fixed << v[0] << "," << v[1] << "," << v[2];
    return o.str();
}

// Everything an assembly tree holds that its files carry, as text: two trees are the same
// when their descriptions are.
std::string Describe(const QE_Assembly* a, int depth = 0)
{
    std::ostringstream o;
    o.precision(4);
    o << std::fixed;
    const std::string pad(depth * 2, ' ');
    o << pad << "key=" << Narrow(a->KeyName) << " radius=" << a->FrustumRadius << " maxdraw=" << a->MaxDrawDistance
      << " mobility=" << a->Mobility << " mass=" << a->Mass << " hit=" << (int)a->Hittable << "/"
      << a->HitSphereDistance << "/" << a->HitModelDistance << " aabbuse=" << (int)a->AABBUse
      << " box=" << F3(&a->AABB.Centre.x) << "/" << F3(&a->AABB.HalfSize.x) << " corner7=" << F3(&a->AABB.Corners[7].x)
      << " col=" << F3(&a->CollisionAABB.Centre.x) << "/" << F3(&a->CollisionAABB.HalfSize.x)
      << " bone=" << (int)a->AttachToBoneEnabled << ":" << Narrow(a->BoneName) << ":" << F3(&a->Offset.x)
      << " local=" << F3(&a->LocalPosition.x) << " scale=" << F3(&a->Scale.x) << " parent=" << (a->Parent != nullptr)
      << "\n";
    for (uint32_t e = 0; e < a->Meshes.ElementNum(); e++) {
        const QE_AssemblyMesh* m = a->Meshes[e];
        const QE_Mesh* mesh = GetMeshById(GetMeshIdSlot((uint32_t)m->MeshId));
        const MeshInstance* in = GetMeshInstance((uint32_t)m->MeshId);
        o << pad << " mesh " << Narrow(mesh->FileName) << " mtr=" << Narrow(mesh->MaterialFileName)
          << " anims=" << mesh->AnimationFiles.Size << " draw=" << m->DrawDistance << " stream=" << m->StreamDistance
          << " sort=" << m->SortCategory << " inst sort=" << in->SortCategory << " offset=" << F3(in->State.PositionOffset)
          << " scale=" << F3(in->State.Scale) << " visible=" << (int)in->State.Visible
          << " fixed=" << (int)in->State.FixedMatrix << "\n";
        for (uint32_t l = 0; l < m->LODs.ElementNum(); l++) {
            const QE_AssemblyMeshLOD* lod = m->LODs[l];
            const QE_Mesh* lm = GetMeshById(GetMeshIdSlot((uint32_t)lod->MeshId));
            o << pad << "  lod " << Narrow(lm->FileName) << " mtr=" << Narrow(lm->MaterialFileName)
              << " draw=" << lod->DrawDistance << " stream=" << lod->StreamDistance << "\n";
        }
    }
    for (uint32_t i = 0; i < a->Dummies.ElementNum(); i++) {
        o << pad << " dummy " << F3(&a->Dummies[i]->x) << "\n";
    }
    for (uint32_t i = 0; i < a->Children.ElementNum(); i++) {
        o << pad << " child " << Narrow(a->Children[i]->FileName) << "\n" << Describe(a->Children[i], depth + 1);
    }
    return o.str();
}

// Little-endian builders for binary fixtures.
struct Bytes {
    std::string Data;
    Bytes& I32(int32_t v) { Data.append(reinterpret_cast<const char*>(&v), 4); return *this; }
    Bytes& F32(float v) { Data.append(reinterpret_cast<const char*>(&v), 4); return *this; }
    Bytes& U8(uint8_t v) { Data.push_back((char)v); return *this; }
    Bytes& Zeros(size_t n) { Data.append(n, '\0'); return *this; }
    Bytes& Wide(const std::wstring& s, size_t units)
    {
        std::wstring padded = s;
        padded.resize(units, L'\0');
        Data.append(reinterpret_cast<const char*>(padded.data()), units * 2);
        return *this;
    }
};

// An assembly body with the given property block, then the lists as the caller adds them.
Bytes Body(const std::wstring& key, float radius = 3.0f)
{
    Bytes b;
    b.I32(1);
    for (int i = 0; i < 7; i++) {
        const float s = i == 1 ? 1.0f : 0.0f;
        b.F32(s).F32(s).F32(s);
    }
    Bytes block;
    block.F32(radius).F32(0).Wide(L"Fixture.asb", 256).Wide(L"", 256).Wide(key, 64).Zeros(1568 - 1160);
    b.Data += block.Data;
    return b;
}

Bytes& EmptyLists(Bytes& b, int children = 0)
{
    // meshes, named dummies, dummies, convex, collision, hit byte, flares, particles, beams
    b.I32(0).I32(0).I32(0).I32(0).I32(0).U8(0).I32(0).I32(0).I32(0);
    if (children >= 0) {
        b.I32(children);
    }
    return b;
}

std::wstring WriteFixture(const wchar_t* name, const std::string& bytes)
{
    std::wstring path = std::wstring(L"AssemblyFixtures\\") + name;
    WriteDataFile(path, bytes);
    return path;
}

std::wstring WriteText(const wchar_t* name, const std::wstring& text)
{
    std::wstring path = std::wstring(L"AssemblyFixtures\\") + name;
    WriteUtf16File(path, text);
    return path;
}

} // namespace

TEST(Assembly, TextFileSavedAndReadAgainAndItsBinaryTwinGiveTheSameTree)
{
    CreateDirectoryPath(L"AssemblyFixtures\\");
    LogCapture log;
    AssemblyPtr text = Load(SignpostText, false);
    const std::string tree = Describe(text.get());
    ASSERT_EQ(1u, text->Meshes.ElementNum());
    EXPECT_EQ(2u, text->Meshes[0]->LODs.ElementNum());
    ASSERT_EQ(1u, text->Children.ElementNum());
    EXPECT_EQ(text.get(), text->Children[0]->Parent);
    EXPECT_EQ(300.0f, text->MaxDrawDistance);
    EXPECT_FALSE(log.Contains("Error")) << log.Text();

    ASSERT_EQ(0, QE_Assembly::SaveAssembly(text.get(), L"AssemblyFixtures\\Saved.asb"));
    {
        // The text form is 8-bit: no byte-order mark and no zero bytes.
        std::ifstream saved("AssemblyFixtures\\Saved.asb", std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(saved)), std::istreambuf_iterator<char>());
        EXPECT_EQ(0u, bytes.rfind("txt:", 0));
        EXPECT_EQ(std::string::npos, bytes.find('\0'));
    }
    AssemblyPtr again = Load(L"AssemblyFixtures\\Saved.asb", false);
    EXPECT_EQ(tree, Describe(again.get()));

    AssemblyPtr binary = Load(SignpostBinary, true);
    EXPECT_EQ(1, binary->LoadedFromBinary);
    EXPECT_EQ(tree, Describe(binary.get()));
    EXPECT_FALSE(log.Contains("Error")) << log.Text();
    EXPECT_EQ(GetFrustumSphereFromAssembly(SignpostText), GetFrustumSphereFromAssembly(SignpostBinary));
    EXPECT_EQ(2.5f, GetFrustumSphereFromAssembly(SignpostText));
}

// A radius that is not a size (negative, infinite, not a number) is refused with its
// line: the model's bounding sphere is then none, as for a file without the key.
TEST(Assembly, FrustumRadiusThatIsNotASizeIsRefused)
{
    struct Case {
        const wchar_t* What;
        std::string    Bytes;
        float          Radius;
        bool           Refused;
    };
    std::string binary = ReadFileBytes(SignpostBinary);
    ASSERT_GT(binary.size(), 100u);
    auto withRadius = [&binary](uint32_t bits) {
        std::string b = binary;
        memcpy(&b[4 + 4 + 84], &bits, 4);
        return b;
    };
    auto text = [](const wchar_t* value) {
        return Narrow(std::wstring(L"txt:\nFrustumRadius:\t") + value + L"\n");
    };
    const Case cases[] = {
        { L"text, a size", text(L"4.5"), 4.5f, false },
        { L"text, negative", text(L"-3"), 0.0f, true },
        { L"text, past the float range", text(L"1e39"), 0.0f, true },
        { L"binary, a size", withRadius(0x40200000u), 2.5f, false },
        { L"binary, not a number", withRadius(0x7fc00000u), 0.0f, true },
        { L"binary, infinite", withRadius(0x7f800000u), 0.0f, true },
        { L"binary, negative", withRadius(0xc0200000u), 0.0f, true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Narrow(c.What));
        ASSERT_TRUE(WriteFileBytes(L"AssemblyFixtures\\Radius.asb", c.Bytes));
        LogCapture log;
        EXPECT_EQ(c.Radius, GetFrustumSphereFromAssembly(L"AssemblyFixtures\\Radius.asb"));
        EXPECT_EQ(c.Refused, log.Contains("Error! GetFrustumSphereFromAssembly <AssemblyFixtures\\Radius.asb>: the radius"));
    }
}

TEST(Assembly, SavedEmptyTextsAndUnreadSortNamesReadBack)
{
    // A mesh without a material and a child without a key name: nothing empty is written,
    // so no key is taken for a value; THRUST is written and reads back as DEFAULT.
    const std::wstring path = WriteText(L"Bare.asb",
        L"txt:\nStaticMesh:\n{\n\tMeshName:\tData\\Models\\Signpost\\Signpost_bin.mdl\n\tDrawDistance:\t70\n"
        L"\tAditionalSort:\tROOF_DECAL\n\tLOD:\n\t{\n\t\tMeshName:\tData\\Models\\Signpost\\Signpost_bin.mdl\n"
        L"\t\tDrawDistance:\t90\n\t}\n}\n");
    AssemblyPtr a = Load(path.c_str(), false);
    ASSERT_EQ(1u, a->Meshes.ElementNum());
    a->Meshes[0]->SortCategory = ASC_THRUST;
    ASSERT_EQ(0, QE_Assembly::SaveAssembly(a.get(), L"AssemblyFixtures\\BareSaved.asb"));
    LogCapture log;
    AssemblyPtr again = Load(L"AssemblyFixtures\\BareSaved.asb", false);
    EXPECT_FALSE(log.Contains("Error")) << log.Text();
    a->Meshes[0]->SortCategory = ASC_DEFAULT;
    GetMeshInstance((uint32_t)a->Meshes[0]->MeshId)->SortCategory = ASC_DEFAULT;
    EXPECT_EQ(Describe(a.get()), Describe(again.get()));
    EXPECT_EQ(90.0f, again->MaxDrawDistance);

    // A name 8-bit text cannot hold fails the save, and the model saved before stays.
    const std::string saved = ReadFileBytes(L"AssemblyFixtures\\BareSaved.asb");
    ASSERT_NE(std::string::npos, saved.find("MeshName:"));
    copywchar(L"Bare\x0416", a->KeyName);
    LogCapture refused;
    EXPECT_EQ(1, QE_Assembly::SaveAssembly(a.get(), L"AssemblyFixtures\\BareSaved.asb"));
    EXPECT_TRUE(refused.Contains("Error! SaveAssembly <AssemblyFixtures\\BareSaved.asb> write failed")) << refused.Text();
    EXPECT_EQ(saved, ReadFileBytes(L"AssemblyFixtures\\BareSaved.asb"));
}

TEST(Assembly, SortCategoryNames)
{
    struct Case {
        const wchar_t* Name;
        int32_t        Code;
    } const cases[] = {
        { L"DEFAULT", 0 }, { L"THRUST", 0 }, { L"GLASS_WINDOW", 0 }, { L"ICE_DAMS", 15 },
        { L"CONSTRUCTABLE_INNER", 5 }, { L"leaves", 0 }, { L"MAIN_FLAG", 14 }, { nullptr, 0 },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.Code, SortCategoryFromName(c.Name)) << Narrow(c.Name);
    }
    wchar_t name[32] = L"x";
    SortCategoryToName(name, 3);
    EXPECT_STREQ(L"THRUST", name);
    SortCategoryToName(name, 16);
    EXPECT_STREQ(L"THRUST", name);
}

TEST(Assembly, DamagedFilesGiveAnErrorLineAndASafePartialAssembly)
{
    const std::wstring cycle = WriteText(L"Cycle.asb",
        L"txt:\nFrustumRadius:\t4\nDummy:\n{\n\tPosition:\t1 2 3\n}\nAssembly:\n{\n\tFileName:\tAssemblyFixtures\\Cycle.asb\n}\n");
    Bytes tooMany = Body(L"A");
    tooMany.I32(1000000);                      // mesh elements the file cannot hold
    Bytes noTerminator = Body(L"");
    noTerminator.Data.replace(4 + 84 + 1032, 128, std::string(128, 'A'));   // key name of 64 'AA' units
    EmptyLists(noTerminator);
    noTerminator.I32(0);
    Bytes deep;
    const int levels = ASSEMBLY_MAX_DEPTH + 3;
    for (int i = 0; i < levels; i++) {
        Bytes b = Body(L"L");
        EmptyLists(b, 1);
        deep.Data += b.Data;
    }
    {
        Bytes last = Body(L"L");
        EmptyLists(last, 0);
        last.I32(0);
        deep.Data += last.Data;
    }
    // A collision mesh that cannot be made: its record is still read, and the rest parses.
    Bytes noInstance = Body(L"C");
    noInstance.I32(0).I32(0).I32(0).I32(0);    // meshes, named dummies, dummies, convex
    noInstance.I32(1).Wide(L"", 256).I32(1).Zeros(MESH_STATE_BYTES);
    noInstance.U8(0).I32(0).I32(0).I32(0).I32(0).I32(0);
    const std::wstring badSprite = WriteText(L"BadSprite.asb",
        L"txt:\nFlare:\n{\n\tSize:\t2\n\tFlarePart:\t99\t1 2 3 4 5 6 7\n\tFlarePart:\t1\t1 2 3 4 5 6 7\n}\n");

    struct Case {
        std::wstring Path;
        bool         Stream;
        const char*  Line;
        int          Result;
    } const cases[] = {
        { cycle, false, "the assembly contains itself", 0 },
        { WriteFixture(L"TooMany.asb", "bin" + std::string(1, '\0') + tooMany.Data), true, "do not fit", 0 },
        { WriteFixture(L"NoTerminator.asb", "bin" + std::string(1, '\0') + noTerminator.Data), true, "has no terminator", 0 },
        { WriteFixture(L"Deep.asb", "bin" + std::string(1, '\0') + deep.Data), true, "children nest deeper", 0 },
        { WriteFixture(L"NoInstance.asb", "bin" + std::string(1, '\0') + noInstance.Data), true, "has no instance", 0 },
        { badSprite, false, "row 99 is not in the flare atlas", 0 },
        { L"AssemblyFixtures\\Missing.asb", true, "Can't open file", 1 },
        { WriteText(L"Huge.asb", L"txt:\nFrustumRadius:\t60000\n"), true, "FrustumSphereScale is too big 60000.00", 0 },
        { WriteText(L"Dummies.asb", L"Dummy:\n{\n}\nDummy:\n{\n}\nDummy:\n{\n}\nDummy:\n{\n}\nDummy:\n{\n}\n"), false,
          "Error! Dummy:5", 0 },
    };
    for (const Case& c : cases) {
        LogCapture log;
        int result = -1;
        AssemblyPtr a = Load(c.Path.c_str(), c.Stream, &result);
        EXPECT_EQ(c.Result, result) << Narrow(c.Path.c_str());
        if (c.Line) {
            EXPECT_TRUE(log.Contains("Error")) << Narrow(c.Path.c_str());
            EXPECT_TRUE(log.Contains(c.Line)) << Narrow(c.Path.c_str()) << "\n" << log.Text();
        }
        EXPECT_LT(wcslen(a->KeyName), (size_t)ASSEMBLY_KEY_CAPACITY);
    }
    // What each partial assembly kept.
    AssemblyPtr c = Load(cycle.c_str(), false);
    EXPECT_EQ(4.0f, c->FrustumRadius);
    ASSERT_EQ(1u, c->Dummies.ElementNum());
    ASSERT_EQ(1u, c->Children.ElementNum());
    EXPECT_EQ(0u, c->Children[0]->Dummies.ElementNum());
    AssemblyPtr n = Load((L"AssemblyFixtures\\NoTerminator.asb"), true);
    EXPECT_EQ(63u, wcslen(n->KeyName));
    EXPECT_EQ(1, n->LoadedFromBinary);
    AssemblyPtr m = Load(L"AssemblyFixtures\\NoInstance.asb", true);
    EXPECT_EQ(1, m->LoadedFromBinary);
    ASSERT_EQ(1u, m->CollisionMeshes.ElementNum());
    EXPECT_EQ(-1, *m->CollisionMeshes[0]);
    AssemblyPtr s = Load(badSprite.c_str(), false);
    ASSERT_EQ(1u, s->Flares.ElementNum());
    const CFlare* flare = GetFlare(*s->Flares[0]);
    ASSERT_EQ(1u, flare->FlarePart.ElementNum());
    EXPECT_EQ(1, flare->FlarePart[0]->PatchTexture);
    EXPECT_EQ(1.0f, flare->FlarePart[0]->PatchSize);   // the first value is the size
    EXPECT_EQ(7.0f, flare->FlarePart[0]->PatchColor.w);
    EXPECT_EQ(2.0f, flare->Size);
}

TEST(Assembly, LevelChoiceAndFadeOverDistance)
{
    AssemblyPtr a(new QE_Assembly());
    QE_AssemblyMesh* e = a->Meshes.AddNew();
    e->MeshId = (int32_t)CreateMesh(L"Data\\Models\\Signpost\\Signpost_bin.mdl", false, false, 0, nullptr, nullptr, nullptr);
    e->DrawDistance = 100.0f;
    QE_AssemblyMeshLOD* lod = e->LODs.AddNew();
    lod->MeshId = (int32_t)CreateMesh(L"Data\\Models\\Signpost\\Signpost_bin.mdl", false, false, 0, nullptr, nullptr, nullptr);
    lod->DrawDistance = 200.0f;
    MeshInstance* mainInst = GetMeshInstance((uint32_t)e->MeshId);
    MeshInstance* lodInst = GetMeshInstance((uint32_t)lod->MeshId);
    a->InView = 1;
    AssemblyFrame.ModelDetail = 2;
    AssemblyFrame.LodDistanceFactor = 1.0f;

    struct Case {
        float   LodDistance;
        uint8_t Fade;
        float   MainDraw;
        int     MainDrawn;
        int     LodDrawn;
        float   LodFade;
    } const cases[] = {
        { 50.0f, 0, 100.0f, 1, 0, 0.0f },
        { 99.95f, 0, 100.0f, 0, 1, 0.0f },
        { 150.0f, 1, 100.0f, 0, 1, 0.0f },
        { 190.0f, 1, 100.0f, 0, 1, 0.5f },
        { 190.0f, 0, 100.0f, 0, 1, 0.0f },
        { 199.9f, 1, 100.0f, 0, 0, 0.995f },
        { 0.0f, 0, 0.0f, 0, 1, 0.0f },          // a level with draw distance 0 is never drawn
        { 5.0f, 1, 0.0f, 0, 1, 0.0f },
    };
    for (const Case& c : cases) {
        a->LodDistance = c.LodDistance;
        a->LodFadeEnabled = c.Fade;
        e->DrawDistance = c.MainDraw;
        ChooseAssemblyLevel(a.get(), e);
        EXPECT_EQ(c.MainDrawn, mainInst->State.InView) << c.LodDistance;
        EXPECT_EQ(c.LodDrawn, lodInst->State.InView) << c.LodDistance;
        EXPECT_NEAR(c.LodFade, lodInst->LodFade, 1e-3f) << c.LodDistance;
        EXPECT_EQ(0.0f, mainInst->LodFade);
        EXPECT_FALSE(std::isnan(lodInst->LodFade));
    }
    a->InView = 0;
    ChooseAssemblyLevel(a.get(), e);
    EXPECT_EQ(0, mainInst->State.InView);
    EXPECT_EQ(0, lodInst->State.InView);
}

TEST(Assembly, ChildFollowsItsParentsMatrix)
{
    AssemblyPtr a = Load(SignpostText, false);
    a->Scale = qeFloat3(2, 2, 2);
    struct Case {
        qeFloat3 Parent;
        qeFloat3 Child;
    } const cases[] = {
        { qeFloat3(10, 0, 0), qeFloat3(10.6f, 2.4f, 0) },
        { qeFloat3(-4, 1, 3), qeFloat3(-3.4f, 3.4f, 3) },
    };
    QE_Assembly* child = a->GetChildAssemblyByKeyName(L"BANNER");
    ASSERT_NE(nullptr, child);
    EXPECT_EQ(nullptr, a->GetChildAssemblyByKeyName(L"banner"));
    for (const Case& c : cases) {
        a->Position = c.Parent;
        QE_Assembly::UpdateAssembly(a.get(), 0.0f, true, nullptr);
        EXPECT_NEAR(c.Child.x, child->Position.x, 1e-4f);
        EXPECT_NEAR(c.Child.y, child->Position.y, 1e-4f);
        EXPECT_NEAR(c.Child.z, child->Position.z, 1e-4f);
        EXPECT_EQ(c.Parent.x, a->WorldMatrix.m[3][0]);
        // The child's mesh instance is placed by the child's world matrix.
        const MeshInstance* in = GetMeshInstance((uint32_t)child->Meshes[0]->MeshId);
        EXPECT_NEAR(c.Child.x, in->World.m[3][0], 1e-4f);
    }
    // Out of view and without the automatic test the transform is kept.
    a->InView = 0;
    a->AutoFrustumTest = 0;
    a->Position = qeFloat3(50, 0, 0);
    QE_Assembly::UpdateAssembly(a.get(), 0.0f, false, nullptr);
    EXPECT_EQ(-4.0f, a->WorldMatrix.m[3][0]);
}

TEST(Assembly, CopyIsIndependentOfItsSource)
{
    AssemblyPtr source = Load(SignpostText, false);
    source->Dummies.AddValue(qeFloat3(1, 1, 1));
    AssemblyPtr copy(new QE_Assembly());
    QE_Assembly::CopyAssembly(copy.get(), source.get());
    const std::string before = Describe(source.get());
    ASSERT_EQ(1u, copy->Meshes.ElementNum());
    EXPECT_NE(source->Meshes[0]->MeshId, copy->Meshes[0]->MeshId);
    EXPECT_EQ(GetMeshIdSlot((uint32_t)source->Meshes[0]->MeshId), GetMeshIdSlot((uint32_t)copy->Meshes[0]->MeshId));
    ASSERT_EQ(1u, copy->Children.ElementNum());
    EXPECT_EQ(copy.get(), copy->Children[0]->Parent);

    // Changing the copy leaves the source.
    GetMeshInstance((uint32_t)copy->Meshes[0]->MeshId)->State.Scale[0] = 7.0f;
    copy->ShowAssembly(false, 2);
    copy->Children[0]->LocalPosition = qeFloat3(9, 9, 9);
    *copy->Dummies[0] = qeFloat3(5, 5, 5);
    copy->SetHighlight(1);
    EXPECT_EQ(before, Describe(source.get()));
    EXPECT_EQ(1, source->Shown);
    EXPECT_EQ(1, GetMeshInstance((uint32_t)source->Meshes[0]->MeshId)->State.Visible);
    EXPECT_EQ(0, GetMeshInstance((uint32_t)source->Meshes[0]->MeshId)->Highlight);

    // Releasing the copy leaves the source's meshes and empties the copy.
    LogCapture log;
    copy->ReleaseAssemblyElements();
    copy->Release();
    EXPECT_FALSE(log.Contains("Error!")) << log.Text();
    EXPECT_EQ(0u, copy->Meshes.ElementNum());
    EXPECT_EQ(-1, copy->CollisionMesh);
    EXPECT_NE(nullptr, GetMeshInstance((uint32_t)source->Meshes[0]->MeshId));
    EXPECT_EQ(1, GetMeshInstance((uint32_t)source->Meshes[0]->MeshId)->State.InUse);
}

// The sample map's chimney: its smoke emitter is read with the assembly and, while the
// assembly is in view and near, puts out particles that rise above the stack.
TEST(Assembly, TheChimneySmokesWhileInView)
{
    AssemblyPtr a = Load(L"Data\\Models\\Chimney\\ChimneyScenery.asb", false);
    ASSERT_EQ(1u, a->ParticleEmitters.ElementNum());
    CParticleEmiter* smoke = a->ParticleEmitters[0];
    EXPECT_GT(smoke->Patches.ElementNum(), 0u);
    EXPECT_EQ(&a->WorldMatrix, smoke->ParentMatrix);
    a->AutoFrustumTest = 0;
    a->InView = 1;
    a->Position = qeFloat3(-70, 0, -50);
    a->EyePosition = qeFloat3(-70, 60, -150);
    for (int i = 0; i < 40; i++) {
        QE_Assembly::UpdateAssembly(a.get(), 0.1f, true, nullptr);
    }
    EXPECT_LT(a->DistanceToEye, smoke->DrawDistance);
    ASSERT_GT(smoke->Particles.ElementNum(), 4u);
    float highest = -1e9f;
    for (uint32_t i = 0; i < smoke->Particles.ElementNum(); i++) {
        highest = std::max(highest, smoke->Particles[i]->Position.y);
    }
    EXPECT_GT(highest, 9.5f) << "the smoke does not rise over the stack";
}

// While the game stands (time scale 0, as a new town starts) the smoke neither ages nor
// piles up: nothing is emitted, however long the pause; once time runs it rises again.
TEST(Assembly, TheChimneyEmitsNothingWhileTheGameStands)
{
    AssemblyPtr a = Load(L"Data\\Models\\Chimney\\ChimneyScenery.asb", false);
    ASSERT_EQ(1u, a->ParticleEmitters.ElementNum());
    CParticleEmiter* smoke = a->ParticleEmitters[0];
    a->AutoFrustumTest = 0;
    a->InView = 1;
    a->Position = qeFloat3(-70, 0, -50);
    a->EyePosition = qeFloat3(-70, 60, -150);
    const float scale = QEngine->TimeScale;
    struct Phase {
        float    TimeScale;
        uint32_t AtMost, AtLeast;              // live particles after 40 steps of 0.1 s
    } const phases[] = { { 0.0f, 0, 0 }, { 1.0f, 1000, 5 }, { 0.0f, 1000, 5 } };
    uint32_t before = 0;
    for (const Phase& p : phases) {
        SCOPED_TRACE(p.TimeScale);
        QEngine->TimeScale = p.TimeScale;
        for (int i = 0; i < 40; i++) {
            QE_Assembly::UpdateAssembly(a.get(), 0.1f, true, nullptr);
        }
        const uint32_t live = smoke->Particles.ElementNum();
        EXPECT_LE(live, p.AtMost);
        EXPECT_GE(live, p.AtLeast);
        if (p.TimeScale == 0.0f && before > 0) {
            EXPECT_EQ(before, live) << "a pause keeps the smoke as it was";
        }
        before = live;
    }
    QEngine->TimeScale = scale;
}

// The torches' scenery carries a flare over the post, seen from every side: read with the
// assembly, it follows the assembly, and the update shows it in view, where the assembly's
// matrix puts it.
TEST(Assembly, TheTorchCarriesAFlareThatFollowsIt)
{
    LogCapture log;
    AssemblyPtr a = Load(L"Data\\Models\\Signpost\\TorchSignpostScenery.asb", false);
    EXPECT_FALSE(log.Contains("Error")) << log.Text();
    ASSERT_EQ(1u, a->Flares.ElementNum());
    CFlare* flare = GetFlare(*a->Flares[0]);
    EXPECT_EQ(1, flare->FollowsAssembly);
    EXPECT_FLOAT_EQ(8.6f, flare->LocalPosition.y);
    ASSERT_EQ(2u, flare->FlarePart.ElementNum());
    EXPECT_EQ(0, flare->FlarePart[0]->PatchTexture);
    EXPECT_EQ(5, flare->FlarePart[1]->PatchTexture);
    EXPECT_FLOAT_EQ(0.03f, flare->FlarePart[0]->PatchSize);
    EXPECT_FLOAT_EQ(0.55f, flare->FlarePart[0]->PatchColor.w);
    a->AutoFrustumTest = 0;
    a->InView = 1;
    a->Position = qeFloat3(136, 0, -70);
    a->EyePosition = qeFloat3(136, 60, -170);
    QE_Assembly::UpdateAssembly(a.get(), 0.1f, true, nullptr);
    EXPECT_EQ(1, flare->Visible);
    // Over the post: the assembly's place (the matrix's translation row) and the flare's offset.
    const float(&m)[4][4] = a->WorldMatrix.m;
    EXPECT_NEAR(136.0f, m[3][0], 0.01f);
    EXPECT_NEAR(m[3][0], flare->Position.x, 0.01f);
    EXPECT_NEAR(m[3][1] + 8.6f, flare->Position.y, 0.01f);
    EXPECT_NEAR(m[3][2], flare->Position.z, 0.01f);
    a->InView = 0;
    QE_Assembly::UpdateAssembly(a.get(), 0.1f, true, nullptr);
    EXPECT_EQ(0, flare->Visible);
}

// A copy takes its source's flares as flares of its own: same position and parts, another
// id, and releasing the copy leaves the source's flare in use.
TEST(Assembly, CopyTakesTheFlaresWithIt)
{
    const std::wstring path = WriteText(L"Flared.asb",
        L"txt:\nFlare:\n{\n\tPosition:\t1 2 3\n\tSize:\t4\n\tFlarePart:\t2\t0.5 0.25 0 1 0.5 0 1\n}\n");
    AssemblyPtr source = Load(path.c_str(), false);
    ASSERT_EQ(1u, source->Flares.ElementNum());
    AssemblyPtr copy(new QE_Assembly());
    QE_Assembly::CopyAssembly(copy.get(), source.get());
    ASSERT_EQ(1u, copy->Flares.ElementNum());
    const int32_t from = *source->Flares[0], to = *copy->Flares[0];
    EXPECT_NE(from, to);
    const CFlare* f = GetFlare(to);
    EXPECT_EQ(3.0f, f->LocalPosition.z);
    EXPECT_EQ(4.0f, f->Size);
    EXPECT_EQ(1, f->InUse);
    ASSERT_EQ(1u, f->FlarePart.ElementNum());
    EXPECT_EQ(2, f->FlarePart[0]->PatchTexture);
    EXPECT_EQ(0.25f, f->FlarePart[0]->PatchOffset);
    EXPECT_NE(GetFlare(from)->FlarePart[0], f->FlarePart[0]);   // parts of its own
    copy->ReleaseAssemblyElements();
    copy->Release();
    EXPECT_EQ(0, GetFlare(to)->InUse);
    EXPECT_EQ(1, GetFlare(from)->InUse);
    EXPECT_EQ(1u, GetFlare(from)->FlarePart.ElementNum());
    source->ReleaseAssemblyElements();
}

namespace {

int32_t NewSignpostMesh()
{
    return (int32_t)CreateMesh(L"Data\\Models\\Signpost\\Signpost_bin.mdl", false, false, 0, nullptr, nullptr, nullptr);
}

} // namespace

TEST(Assembly, HidingShowingAndReleasingReachTheParticleEmitters)
{
    QE_Assembly* a = new QE_Assembly();
    CParticleEmiter* emitter = a->ParticleEmitters.AddNew();
    emitter->RunFlags[2] = emitter->RunFlags[3] = 1;
    emitter->EmissionTimerStart = 0.5f;
    emitter->EmissionTimer = 3.0f;

    a->ShowAssembly(false, 1);                 // stop
    EXPECT_EQ(1, emitter->StopMode);
    EXPECT_EQ(1, emitter->RunFlags[0]);
    a->ShowAssembly(true, 1);                  // start again: the timer restarts
    EXPECT_EQ(1, emitter->EmissionState);
    EXPECT_EQ(0, emitter->RunFlags[0]);
    EXPECT_FLOAT_EQ(0.5f, emitter->EmissionTimer);
    a->ShowAssembly(false, 2);                 // pause
    EXPECT_EQ(0, emitter->EmissionState);
    EXPECT_EQ(2, emitter->StopMode);
    EXPECT_EQ(1, emitter->RunFlags[1]);

    // The release empties each emitter before deleting it, so none reports what it held.
    emitter->Patches.AddValue(0);
    emitter->SizeCurve.AddPoint(0.0f, qeFloat2(1, 1));
    Particle templ = {};
    templ.Life = 1.0f;
    emitter->SpawnParticle(templ);
    LogCapture log;
    AssemblyDeleter()(a);
    EXPECT_FALSE(log.Contains("DestrCParticleEmiter")) << log.Text();
    EXPECT_FALSE(log.Contains("Error! CGraph2 Release")) << log.Text();
}

TEST(AssemblyRayCast, SegmentThroughAMeshGivesTheCrossingNearestItsStart)
{
    // The signpost: its post at z = 0 (x -0.1..0.1, y 0..2), its board at z = -0.05
    // (x -0.8..0.8, y 1.4..1.9).
    QE_Mesh* mesh = GetMeshById(GetMeshIdSlot((uint32_t)NewSignpostMesh()));
    ASSERT_NE(nullptr, mesh);
    CVertexBuffer& vb = mesh->MeshVertexBuffer;
    struct Case {
        qeFloat3 A, B;
        bool     Hit;
        float    Z;
    } const cases[] = {
        { qeFloat3(0, 1.6f, -5), qeFloat3(0, 1.6f, 5), true, -0.05f },   // board first
        { qeFloat3(0, 1.6f, 5), qeFloat3(0, 1.6f, -5), true, 0.0f },     // post first
        { qeFloat3(0, 0.5f, -5), qeFloat3(0, 0.5f, 5), true, 0.0f },     // post only
        { qeFloat3(0.5f, 0.5f, -5), qeFloat3(0.5f, 0.5f, 5), false, 0 }, // beside the post
        { qeFloat3(0, 1.6f, -5), qeFloat3(0, 1.6f, -1), false, 0 },      // ends before the board
    };
    for (const Case& c : cases) {
        qeFloat3 p(9, 9, 9);
        EXPECT_EQ(c.Hit, vb.GetIntersectPoint_Thorough(c.A, c.B, &p)) << c.A.x << "," << c.A.y << "," << c.A.z;
        if (c.Hit) {
            EXPECT_NEAR(c.Z, p.z, 1e-5f);
        } else {
            EXPECT_EQ(9.0f, p.x);
        }
    }
    // Damaged copies (unique meshes: the shared one stays whole for the other tests). An
    // index equal to the vertex count never reads past the list: the skinned walk stops
    // there with its own line and no result, the static walk passes that triangle over and
    // still finds the post or the board. A triplet beyond the index array is told in the
    // words of its walk: each time for the skinned one, once per run for the static one.
    struct Damaged {
        const wchar_t* File;
        int32_t        Type;
        bool           Hit;
        const char*    RangeLine;              // null: the walk has no range line
        const char*    ShortLine;
        int            ShortLines;             // over two tests
    } const damaged[] = {
        { L"Data\\Models\\Signpost\\Signpost_bin.mdl", VD_XYZNTUV, true, nullptr,
          "Error! CVertexBuffer::GetIntersectPoint_Thorough()::VertexBufferXYZNTUV::i+2 >= indices.GetSize() ", 1 },
        { L"Data\\Models\\Banner\\Banner.mdl", VD_XYZNTUVSKINN, false,
          "Error! CVertexBuffer::GetIntersectPoint_Thorough()::VertexBufferXYZNTUVSKINN.GetSize() < indexID! ",
          "Error! CVertexBuffer::GetIntersectPoint_Thorough()::VertexBufferXYZNTUVSKINN::i+2 >= indices.GetSize() ", 2 },
    };
    for (const Damaged& d : damaged) {
        SCOPED_TRACE(Narrow(d.File));
        QE_Mesh* bad = GetMeshById(GetMeshIdSlot(CreateMesh(d.File, true, false, 0, nullptr, nullptr, nullptr)));
        ASSERT_NE(nullptr, bad);
        ASSERT_NE(mesh, bad);
        CVertexBuffer& buffer = bad->MeshVertexBuffer;
        ASSERT_EQ(d.Type, buffer.VertexType);
        ASSERT_GE(buffer.IndexCount, 6);
        const uint32_t kept = buffer.Indices[4];
        buffer.Indices[4] = (uint32_t)buffer.VertexCount;
        LogCapture log;
        qeFloat3 p(9, 9, 9);
        EXPECT_EQ(d.Hit, buffer.GetIntersectPoint_Thorough(qeFloat3(0, 1.6f, -5), qeFloat3(0, 1.6f, 5), &p));
        if (d.Hit) {
            EXPECT_TRUE(fabsf(p.z + 0.05f) < 1e-5f || fabsf(p.z) < 1e-5f) << p.z;
        } else {
            EXPECT_EQ(9.0f, p.x);
        }
        EXPECT_EQ(d.RangeLine ? 1 : 0, log.Count("GetSize() < indexID!")) << log.Text();
        if (d.RangeLine) {
            EXPECT_TRUE(log.Contains(d.RangeLine)) << log.Text();
        }
        buffer.Indices[4] = kept;
        const int32_t count = buffer.IndexCount;
        buffer.IndexCount = buffer.Indices.Size + 3;
        for (int i = 0; i < 2; i++) {
            buffer.GetIntersectPoint_Thorough(qeFloat3(0, 1.6f, -5), qeFloat3(0, 1.6f, 5), &p);
        }
        buffer.IndexCount = count;
        EXPECT_EQ(d.ShortLines, log.Count(d.ShortLine)) << log.Text();
    }
}

TEST(AssemblyRayCast, TreeGivesTheNearestHitOfRootAndChild)
{
    AssemblyPtr root(new QE_Assembly());
    root->CollisionMesh = NewSignpostMesh();
    QE_Assembly* child = root->Children.AddNew();
    child->Parent = root.get();
    child->CollisionMesh = NewSignpostMesh();
    child->LocalPosition = qeFloat3(0, 0, -1);
    root->Position = qeFloat3(3, 0, 0);
    QE_Assembly::UpdateAssembly(root.get(), 0.0f, false, nullptr);

    struct Case {
        qeFloat3 Start, End;
        bool     Hit;
        float    Z;
    } const cases[] = {
        { qeFloat3(3, 0.5f, -5), qeFloat3(3, 0.5f, 5), true, -1.0f },   // the child is nearer
        { qeFloat3(3, 0.5f, 5), qeFloat3(3, 0.5f, -5), true, 0.0f },    // the root is nearer
        { qeFloat3(0, 0.5f, -5), qeFloat3(0, 0.5f, 5), false, 0 },
    };
    for (const Case& c : cases) {
        qeFloat3 hit = c.End;
        EXPECT_EQ(c.Hit, QE_Assembly::RayCastAssemblyHitMesh(root.get(), c.Start, c.End, hit));
        EXPECT_NEAR(c.Hit ? c.Z : c.End.z, hit.z, 1e-5f);
    }
    // A hit preset to the start accepts nothing.
    qeFloat3 hit(3, 0.5f, -5);
    EXPECT_FALSE(QE_Assembly::RayCastAssemblyHitMesh(root.get(), hit, qeFloat3(3, 0.5f, 5), hit));
    // A box that misses turns the ray away before the triangles, and is counted.
    child->AABBUse = 1;
    child->AABB = AABB(qeFloat3(0, 10, 0), qeFloat3(0.5f, 0.5f, 0.5f));
    const int32_t rejected = AssemblyRejectedRays;
    hit = qeFloat3(3, 0.5f, 5);
    EXPECT_TRUE(QE_Assembly::RayCastAssemblyHitMesh(root.get(), qeFloat3(3, 0.5f, -5), qeFloat3(3, 0.5f, 5), hit));
    EXPECT_NEAR(0.0f, hit.z, 1e-5f);
    EXPECT_EQ(rejected + 1, AssemblyRejectedRays);
    // The casts ask the mesh itself: one whose file could not be read is never hit.
    child->AABBUse = 0;
    QE_Mesh* shared = GetMeshById(GetMeshIdSlot((uint32_t)root->CollisionMesh));
    ASSERT_EQ(shared, GetMeshById(GetMeshIdSlot((uint32_t)child->CollisionMesh)));
    shared->LoadFailed = 1;
    hit = qeFloat3(3, 0.5f, 5);
    EXPECT_FALSE(QE_Assembly::RayCastAssemblyHitMesh(root.get(), qeFloat3(3, 0.5f, -5), qeFloat3(3, 0.5f, 5), hit));
    shared->LoadFailed = 0;
    root->CollisionMesh = child->CollisionMesh = -1;   // made here, given back by the mesh list

    // The main meshes of the elements answer the mesh test.
    AssemblyPtr a = Load(SignpostText, false);
    a->Position = qeFloat3(0, 0, 10);
    QE_Assembly::UpdateAssembly(a.get(), 0.0f, true, nullptr);
    hit = qeFloat3(0, 1.6f, 20);
    EXPECT_TRUE(QE_Assembly::RayCastAssemblyMesh(a.get(), qeFloat3(0, 1.6f, 0), qeFloat3(0, 1.6f, 20), hit));
    EXPECT_NEAR(9.95f, hit.z, 1e-4f);
    QE_Mesh* element = GetMeshById(GetMeshIdSlot((uint32_t)a->Meshes[0]->MeshId));
    ASSERT_NE(nullptr, element);
    element->LoadFailed = 1;
    hit = qeFloat3(0, 1.6f, 20);
    EXPECT_FALSE(QE_Assembly::RayCastAssemblyMesh(a.get(), qeFloat3(0, 1.6f, 0), qeFloat3(0, 1.6f, 20), hit));
    element->LoadFailed = 0;
}

TEST(Assembly, LoadedTestShowAndDirection)
{
    // Loaded only with at least one mesh element whose mesh is read.
    AssemblyPtr empty(new QE_Assembly());
    empty->ParticleEmitters.AddNew();
    empty->CheckIfAssemblyIsLoaded();
    EXPECT_EQ(0, empty->AllLoaded);
    AssemblyPtr a = Load(SignpostText, false);
    a->CheckIfAssemblyIsLoaded();
    EXPECT_EQ(1, a->AllLoaded);

    // Hiding and showing reach the whole tree; an inner construction part stays hidden.
    a->Meshes[0]->SortCategory = ASC_CONSTRUCTABLE_INNER;
    struct Case {
        bool Show;
        int  Main;
        int  Child;
    } const cases[] = { { false, 0, 0 }, { true, 0, 1 } };
    for (const Case& c : cases) {
        a->ShowAssembly(c.Show, 1);
        EXPECT_EQ(c.Main, GetMeshInstance((uint32_t)a->Meshes[0]->MeshId)->State.Visible);
        EXPECT_EQ(c.Main, GetMeshInstance((uint32_t)a->Meshes[0]->LODs[1]->MeshId)->State.Visible);
        EXPECT_EQ(c.Child, GetMeshInstance((uint32_t)a->Children[0]->Meshes[0]->MeshId)->State.Visible);
        EXPECT_EQ(c.Show ? 1 : 0, a->Children[0]->Shown);
    }

    // A zero forward vector becomes +x, written back to the caller.
    qeFloat3 forward(0, 0, 0);
    a->SetDirection(forward, qeFloat3(0, 1, 0));
    EXPECT_EQ(1.0f, forward.x);
    const float expected[3][3] = { { 0, 0, -1 }, { 0, 1, 0 }, { 1, 0, 0 } };
    for (int r = 0; r < 3; r++) {
        for (int k = 0; k < 3; k++) {
            EXPECT_NEAR(expected[r][k], a->RotationMatrix.m[r][k], 1e-6f) << r << "," << k;
        }
    }
}

// The turn an object list gives its model from angles is, bit for bit, what the ships, the
// resource piles, the farm animals and the carriages made before they shared it: the
// roll-pitch-yaw matrix orthonormalized and handed to the model's rotation setter.
TEST(Assembly, TheTurnFromAnglesIsTheSettersTurnOfTheOrthonormalizedAngles)
{
    const qeFloat3 angles[] = {
        { 0.0f, 0.0f, 0.0f },        { 0.0f, 1.2f, 0.0f },     { 0.0f, -3.1f, 0.0f },
        { 0.3f, 0.7f, -1.1f },       { -0.02f, 2.5f, 0.04f },  { QE_PIDIV2, 0.4f, 0.0f },
        { -QE_PIDIV2, 0.0f, 0.9f },  { 7.5f, -12.25f, 40.0f }, { 1e-7f, 6.2831f, -1e-7f },
        { 0.001f, 4.71f, 0.0005f },
    };
    for (const qeFloat3& a : angles) {
        SCOPED_TRACE(testing::Message() << a.x << ", " << a.y << ", " << a.z);
        qeMatrix turn, normal;
        MatrixRotationRollPitchYaw(turn, a.x, a.y, a.z);
        OrthonormalizeMatrix(normal, turn);
        QE_Assembly before;
        before.SetRotationMatrix(normal);
        const qeMatrix shared = ModelRotationFromAngles(a);
        EXPECT_EQ(0, memcmp(&before.RotationMatrix, &shared, sizeof(qeMatrix)));
        QE_Assembly after;
        SetModelRotationFromAngles(&after, a);
        EXPECT_EQ(0, memcmp(&before.RotationMatrix, &after.RotationMatrix, sizeof(qeMatrix)));
    }
}

// Drawn -----------------------------------------------------------------------------------

// The child banner hangs 0.3 right of and 1.2 above the signpost's foot; the update places
// its mesh instance by the parent and marks it in view, and the mesh draw puts the cloth
// where the parent moved it. Camera 3 units in front, looking at height 1, as the mesh
// draw tests have it.
TEST(AssemblyDraw, ChildBannerIsDrawnWhereItsParentPutsIt)
{
    ASSERT_TRUE(HasTestDevice()) << "no Direct3D device under this display";
    const int side = 256;
    RenderDevice* d = GetRenderDevice();
    D3D11_TEXTURE2D_DESC desc = {};
    desc.Width = side;
    desc.Height = side;
    desc.MipLevels = 1;
    desc.ArraySize = 1;
    desc.Format = DXGI_FORMAT_R8G8B8A8_UNORM;
    desc.SampleDesc.Count = 1;
    desc.BindFlags = D3D11_BIND_RENDER_TARGET;
    ID3D11Texture2D* target = nullptr;
    ID3D11RenderTargetView* targetView = nullptr;
    ID3D11Texture2D* depth = nullptr;
    ID3D11DepthStencilView* depthView = nullptr;
    ASSERT_HRESULT_SUCCEEDED(d->Device->CreateTexture2D(&desc, nullptr, &target));
    ASSERT_HRESULT_SUCCEEDED(d->Device->CreateRenderTargetView(target, nullptr, &targetView));
    desc.Format = DXGI_FORMAT_D24_UNORM_S8_UINT;
    desc.BindFlags = D3D11_BIND_DEPTH_STENCIL;
    ASSERT_HRESULT_SUCCEEDED(d->Device->CreateTexture2D(&desc, nullptr, &depth));
    ASSERT_HRESULT_SUCCEEDED(d->Device->CreateDepthStencilView(depth, nullptr, &depthView));
    LoadMeshDrawShaders();
    CCamera* camera = AimMainCamera(qeFloat3(0, 1, -3), qeFloat3(0, 1, 0), 3.14159265f / 3.0f, 0.1f, 100.0f);
    camera->View = camera->ShaderView;
    SetAssemblyFrameView(camera, 0);

    LogCapture log;
    AssemblyPtr a = Load(SignpostText, false);
    QE_Assembly* child = a->GetChildAssemblyByKeyName(L"BANNER");
    ASSERT_NE(nullptr, child);
    ASSERT_EQ(1u, child->Meshes.ElementNum());
    for (int i = 0; i < 10000 && IsAnyTexturesWaitingForReleaseOrUnloaded(); i++) {
        UpdateMeshManager();
        UpdateTextureManager();
        Sleep(1);
    }
    const uint32_t bannerId = (uint32_t)child->Meshes[0]->MeshId;
    ASSERT_TRUE(IsMeshReady(bannerId));
    // No clip is played: the cloth hangs in its bind pose.
    MeshInstance* banner = GetMeshInstance(bannerId);
    ASSERT_NE(nullptr, banner->Animation);
    for (qeMatrix& skin : banner->Animation->Output->SkinMatrices) {
        MakeIdentityMatrix(skin);
    }

    auto texel = [](const std::vector<uint32_t>& texels, int x, int y) { return texels[(size_t)y * 256 + (size_t)x]; };
    // Cloth is red over the blue clear colour.
    auto isCloth = [](uint32_t t) { return (t & 0xFF) > 60 && ((t >> 16) & 0xFF) < 40; };
    struct Probe {
        int  X, Y;
        bool Cloth;
    };
    struct Case {
        qeFloat3 Parent;
        Probe    Probes[3];
    } const cases[] = {
        // The banner's foot at (-0.3, 0.5): centred on the line of sight.
        { qeFloat3(-0.6f, -0.7f, 0), { { 128, 128, true }, { 113, 100, true }, { 170, 100, false } } },
        // Half a unit to the right: the cloth leaves its old place.
        { qeFloat3(-0.1f, -0.7f, 0), { { 170, 100, true }, { 113, 100, false }, { 115, 160, false } } },
    };
    const float clear[4] = { 0.0f, 0.0f, 1.0f, 1.0f };
    for (const Case& c : cases) {
        a->Position = c.Parent;
        QE_Assembly::UpdateAssembly(a.get(), 0.0f, true, nullptr);
        EXPECT_EQ(1, child->InView);
        EXPECT_EQ(1, GetMeshInstance(bannerId)->State.InView);
        d->Context->ClearRenderTargetView(targetView, clear);
        d->Context->ClearDepthStencilView(depthView, D3D11_CLEAR_DEPTH | D3D11_CLEAR_STENCIL, 1.0f, 0);
        d->Context->OMSetRenderTargets(1, &targetView, depthView);
        D3D11_VIEWPORT viewport = { 0, 0, (float)side, (float)side, 0, 1 };
        d->Context->RSSetViewports(1, &viewport);
        WriteCameraToRecord(GetStaticMeshList()->FrameConstants, camera);
        DrawMesh(GetMesh(bannerId), GetStaticMeshList()->FrameConstants, 0);
        uint32_t w = 0;
        uint32_t h = 0;
        const std::vector<uint32_t> texels = ReadTexels(target, &w, &h);
        ASSERT_EQ((size_t)side * side, texels.size());
        for (const Probe& p : c.Probes) {
            EXPECT_EQ(p.Cloth, isCloth(texel(texels, p.X, p.Y)))
                << c.Parent.x << " at " << p.X << ", " << p.Y << ": " << std::hex << texel(texels, p.X, p.Y);
        }
    }
    // Beyond the camera's frustum the child is out of view and its mesh is not drawn.
    a->Position = qeFloat3(0, 0, -50);
    QE_Assembly::UpdateAssembly(a.get(), 0.0f, true, nullptr);
    EXPECT_EQ(0, child->InView);
    EXPECT_EQ(0, GetMeshInstance(bannerId)->State.InView);
    EXPECT_FALSE(log.Contains("Error")) << log.Text();
    SetAssemblyFrameView(nullptr, 0);
    a.reset();
    depthView->Release();
    depth->Release();
    targetView->Release();
    target->Release();
}

// Bones -----------------------------------------------------------------------------------

// The banner's model has three bones; its instance's pose gives their transforms, and an
// actor attached to one of them is placed by offset x bone x the instance's world matrix.
TEST(AssemblyBones, AnActorAttachedToABoneFollowsTheEvaluatedPose)
{
    EnsureEngineRoot();
    QEngine->WorldOriginOffset = qeFloat3(0, 0, 0);
    QEActor* pole = new QEActor();
    pole->Assembly = new QE_Assembly();
    ASSERT_EQ(0, QE_Assembly::LoadModelEntity(pole->Assembly, L"Data\\Models\\Banner\\Banner.asb", false, 0));
    pole->Assembly->Position = qeFloat3(4, 0, 2);
    QE_Assembly::UpdateAssembly(pole->Assembly, 0.0f, true, nullptr);
    ASSERT_EQ(1u, pole->Assembly->Meshes.ElementNum());
    MeshInstance* in = GetMeshInstance((uint32_t)pole->Assembly->Meshes[0]->MeshId);
    ASSERT_NE(nullptr, in);
    ASSERT_NE(nullptr, in->Animation);
    EXPECT_EQ(4.0f, in->World.m[3][0]);
    std::vector<qeMatrix>& bones = in->Animation->Output->BoneTransforms;
    ASSERT_EQ(3u, bones.size());
    for (int b = 0; b < 3; b++) {
        MatrixTranslationFromVector(bones[(size_t)b], qeFloat3(0.5f * (float)b, 0, 0));
    }

    struct Case {
        int32_t Bone;
        bool    Found;
        float   X;                             // of the attached actor
    } const cases[] = {
        { 2, true, 5.0f },
        { 1, true, 4.5f },
        { 3, false, 4.0f },                    // beyond the bones: the model's own matrix
    };
    qeMatrix offset;
    MatrixTranslationFromVector(offset, qeFloat3(0, 1, 0));
    for (const Case& c : cases) {
        qeMatrix bone;
        EXPECT_EQ(c.Found, GetAnimationBoneTransform(in, c.Bone, &bone)) << c.Bone;
        if (c.Found) {
            EXPECT_EQ(0.5f * (float)c.Bone, bone.m[3][0]);
        }
        QEActor rider;
        rider.SetAttachTarget(pole, c.Bone, offset);
        rider.AttachTo();
        EXPECT_NEAR(c.X, rider.Position.x, 1e-5f) << c.Bone;
        EXPECT_NEAR(1.0f, rider.Position.y, 1e-5f) << c.Bone;
        EXPECT_NEAR(2.0f, rider.Position.z, 1e-5f) << c.Bone;
    }
    qeMatrix unused;
    EXPECT_FALSE(GetAnimationBoneTransform(in, -1, &unused));
    EXPECT_FALSE(GetAnimationBoneTransform(nullptr, 0, &unused));
    pole->Release();
    delete pole;
}

namespace {

Bytes& MeshElement(Bytes& b, const std::wstring& file)
{
    b.I32(1).F32(100.0f).F32(200.0f).I32(0).I32(0).I32(0);
    b.Wide(file, 256).Wide(L"", 256).I32(0).Wide(L"", 256);
    b.I32(1).Zeros(MESH_STATE_BYTES);
    return b.I32(0);                           // no levels of detail
}

// A main mesh element whose mesh cannot be made is read whole and left out; the elements,
// dummies and children after it still load.
TEST(Assembly, AMainElementWithoutAnInstanceIsConsumedAndTheRestLoads)
{
    Bytes b = Body(L"E");
    b.I32(2);
    MeshElement(b, L"");
    MeshElement(b, L"Data\\Models\\Signpost\\Signpost_bin.mdl");
    b.I32(0);                                  // named dummies
    b.I32(1).F32(1.0f).F32(2.0f).F32(3.0f);    // one dummy
    b.I32(0).I32(0).U8(0).I32(0).I32(0).I32(0).I32(0).I32(0);   // collision lists, hit mesh, effects, children, lights
    LogCapture log;
    int result = -1;
    AssemblyPtr a = Load(WriteFixture(L"ElementNoInstance.asb", "bin" + std::string(1, '\0') + b.Data).c_str(), true,
                         &result);
    EXPECT_EQ(0, result);
    EXPECT_TRUE(log.Contains("has no instance")) << log.Text();
    ASSERT_EQ(1u, a->Meshes.ElementNum());
    const QE_Mesh* mesh = GetMeshById(GetMeshIdSlot((uint32_t)a->Meshes[0]->MeshId));
    ASSERT_NE(nullptr, mesh);
    EXPECT_STREQ(L"Data\\Models\\Signpost\\Signpost_bin.mdl", mesh->FileName);
    ASSERT_EQ(1u, a->Dummies.ElementNum());
    EXPECT_EQ(2.0f, a->Dummies[0]->y);
    EXPECT_FALSE(log.Contains("LoadFromFileBin() == false")) << log.Text();
}

}  // namespace

namespace {

// An assembly's light takes a dynamic light while it is shown, switched on, in view and
// in range, and gives it back when any of the four goes off; showing and the element
// update drive it.
TEST(Assembly, LightEmittersTakeAndGiveBackTheirDynamicLight)
{
    CDynamicLightList* list = GetDynamicLightList();
    list->Init();
    CLightEmitter light;
    light.InViewEnabled = 1;
    light.InRange = 1;
    light.UpdateLightSlot();
    ASSERT_GE(light.LightSlot, 0);
    EXPECT_TRUE(list->Lights[light.LightSlot].IsInUse());
    const int32_t slot = light.LightSlot;
    uint8_t* const switches[] = { &light.ShownEnabled, &light.SwitchedOn, &light.InViewEnabled, &light.InRange };
    for (uint8_t* flag : switches) {
        *flag = 0;
        light.UpdateLightSlot();
        EXPECT_EQ(-1, light.LightSlot);
        EXPECT_FALSE(list->Lights[slot].IsInUse());
        *flag = 1;
        light.UpdateLightSlot();
        EXPECT_GE(light.LightSlot, 0);
    }
    light.ReleaseLightEmitter();
    EXPECT_EQ(-1, light.LightSlot);

    AssemblyPtr a(new QE_Assembly());
    CLightEmitter* held = new CLightEmitter;
    held->RadiusGraph.AddPoint(0.0f, 6.0f);
    held->PositionGraph.AddPoint(0.0f, qeFloat3(0.0f, 1.0f, 0.0f));
    held->ColorGraph.AddPoint(0.0f, qeFloat4(1.0f, 0.5f, 0.2f, 1.0f));
    held->ParentMatrix = &a->WorldMatrix;
    held->SetVisibleDistance(100.0f);
    a->LightEmitters.Add(held);
    a->AutoFrustumTest = 0;                    // its owner decides the view
    a->InView = 1;
    MatrixTranslationFromVector(a->WorldMatrix, qeFloat3(10.0f, 0.0f, 0.0f));
    a->DistanceToEye = 50.0f;
    QE_Assembly::UpdateAssemblyElement(a.get(), 0.0f);
    ASSERT_GE(held->LightSlot, 0) << "an assembly in view lights its emitters";
    const DynamicLight* written = list->GetLight(held->LightSlot);
    EXPECT_FLOAT_EQ(10.0f, written->Position.x) << "placed by the assembly's matrix";
    EXPECT_FLOAT_EQ(1.0f, written->Position.y);
    EXPECT_FLOAT_EQ(6.0f, written->Radius);
    a->ShowAssembly(false, 2);
    EXPECT_EQ(-1, held->LightSlot) << "a hidden assembly gives its lights back";
    a->ShowAssembly(true, 2);
    EXPECT_GE(held->LightSlot, 0);
    // Out of view, and beyond the light's visible distance, the element step gives it back.
    a->InView = 0;
    QE_Assembly::UpdateAssemblyElement(a.get(), 0.0f);
    EXPECT_EQ(-1, held->LightSlot) << "out of view";
    a->InView = 1;
    a->DistanceToEye = 150.0f;
    QE_Assembly::UpdateAssemblyElement(a.get(), 0.0f);
    EXPECT_EQ(-1, held->LightSlot) << "beyond its visible distance";
    a->DistanceToEye = 50.0f;
    QE_Assembly::UpdateAssemblyElement(a.get(), 0.0f);
    EXPECT_GE(held->LightSlot, 0);
}

// An assembly in view steps its beam emitters: a beam is emitted and ages with the step;
// out of view the beams are left as they are; a stop request empties them at the next step.
TEST(Assembly, BeamEmittersRunWithTheAssemblyInView)
{
    EnsureEngineRoot();
    AssemblyPtr a(new QE_Assembly());
    CBeamEntity* beam = a->BeamEmitters.AddNew();
    beam->Patch.AddValue(0);
    beam->EmissionTime = 0.0f;
    beam->LifeTime = 10.0f;
    beam->Permanent = 1;
    a->AutoFrustumTest = 0;
    a->InView = 1;
    a->DistanceToEye = 50.0f;
    QEngine->EffectsFrozen = 0;
    QE_Assembly::UpdateAssemblyElement(a.get(), 0.25f);
    ASSERT_EQ(1u, beam->BeamList.ElementNum());
    EXPECT_FLOAT_EQ(0.25f, beam->BeamList[0]->Age);
    a->InView = 0;
    QE_Assembly::UpdateAssemblyElement(a.get(), 0.25f);
    EXPECT_FLOAT_EQ(0.25f, beam->BeamList[0]->Age);
    a->InView = 1;
    beam->StopBeamEmiter();
    QE_Assembly::UpdateAssemblyElement(a.get(), 0.25f);
    EXPECT_EQ(0u, beam->BeamList.ElementNum());
    ResetBeamVertexBuffers();
}

}  // namespace

namespace {

// The flagpole's pennant sways by its clip; the tassel assembly hangs on the pennant's
// "Top" bone. Stepped by the model's animation step (no bone set by hand), the tassel
// stands where the evaluated pose puts the bone, offset by its own offset, and moves with
// it as the clip runs.
TEST(AssemblyBones, AChildOnAnAnimatedParentsBoneFollowsTheEvaluatedPose)
{
    EnsureEngineRoot();
    QEngine->WorldOriginOffset = qeFloat3(0, 0, 0);
    LogCapture log;
    AssemblyPtr a = Load(L"Data\\Models\\Banner\\Flagpole.asb", false);
    ASSERT_EQ(1u, a->Meshes.ElementNum());
    ASSERT_EQ(1u, a->Children.ElementNum());
    QE_Assembly* tassel = a->Children[0];
    ASSERT_EQ(1, tassel->AttachToBoneEnabled);
    MeshInstance* in = GetMeshInstance((uint32_t)a->Meshes[0]->MeshId);
    ASSERT_NE(nullptr, in);
    ASSERT_NE(nullptr, in->Animation);
    ASSERT_EQ(1, in->Animation->Active);
    AnimationSet* set = in->Animation->GetSet();
    ASSERT_NE(nullptr, set);
    int32_t top = -1;
    for (int32_t b = 0; b < set->GetBoneCount(); b++) {
        if (wcscmp(set->Bones[b].Name, L"Top") == 0) {
            top = b;
        }
    }
    ASSERT_GE(top, 0);
    a->Position = qeFloat3(3, 0, -2);
    a->SetFlagTree(0);
    MarkAssemblyTreeInView(a.get(), 1);

    // The clip's keys of "Top": (0.4, 1, 0.2) at 0.5 s, back at (0, 1, 0) at 1 s.
    struct Step {
        float    By;
        qeFloat3 Key;
    } const steps[] = { { 0.5f, qeFloat3(0.4f, 1.0f, 0.2f) }, { 0.5f, qeFloat3(0.0f, 1.0f, 0.0f) } };
    std::vector<qeFloat3> places;
    for (const Step& s : steps) {
        UpdateAssemblyAnimations(a.get(), s.By, "AChildOnAnAnimatedParentsBone");
        QE_Assembly::UpdateAssembly(a.get(), 0.0f, true, nullptr);
        qeMatrix bone;
        ASSERT_TRUE(GetAnimationBoneTransform(in, top, &bone));
        EXPECT_NEAR(s.Key.x, bone.m[3][0], 1e-4f);
        EXPECT_NEAR(s.Key.y, bone.m[3][1], 1e-4f);
        EXPECT_NEAR(s.Key.z, bone.m[3][2], 1e-4f);
        qeMatrix offset, local, expected;
        MatrixTranslationFromVector(offset, tassel->Offset);
        MatrixMultiply(local, bone, offset);
        MatrixMultiply(expected, local, a->RelativeWorldMatrix);
        EXPECT_NEAR(expected.m[3][0], tassel->Position.x, 1e-4f);
        EXPECT_NEAR(expected.m[3][1], tassel->Position.y, 1e-4f);
        EXPECT_NEAR(expected.m[3][2], tassel->Position.z, 1e-4f);
        places.push_back(tassel->Position);
    }
    EXPECT_GT(DistanceFloat3(places[0], places[1]), 0.3f) << "the tassel did not move with the bone";
    EXPECT_FALSE(log.Contains("Error")) << log.Text();
}

// The pennant wears its own colour: its material's tint over its cloth texture comes out
// a clear blue, not the near-black purple that the banner's red weave under that tint made.
TEST(AssemblyBones, ThePennantShowsItsOwnColour)
{
    EnsureEngineRoot();
    AssemblyPtr a = Load(L"Data\\Models\\Banner\\Flagpole.asb", false);
    ASSERT_EQ(1u, a->Meshes.ElementNum());
    QE_Mesh* mesh = GetMeshById(GetMeshIdSlot((uint32_t)a->Meshes[0]->MeshId));
    ASSERT_TRUE(mesh && mesh->MeshMaterials.ElementNum() > 0);
    const CMaterial* material = GetMaterial(*mesh->MeshMaterials[0]);
    ASSERT_TRUE(material && material->Textures.ElementNum() > 0);
    const TextureSlot* texture = GetTexture(material->Textures[0]->TextureId);
    ASSERT_NE(nullptr, texture);
    // The cloth is a plain 32-bit texture: the 128-byte header, then RGBA texels.
    std::ifstream file(texture->Path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    ASSERT_GT(bytes.size(), 128u + 4u) << "cannot read the pennant's texture";
    double mean[3] = {};
    const size_t texels = (bytes.size() - 128) / 4;
    for (size_t i = 0; i < texels; i++) {
        for (int c = 0; c < 3; c++) {
            mean[c] += (uint8_t)bytes[128 + i * 4 + c] / 255.0 / (double)texels;
        }
    }
    const double red = mean[0] * material->DiffuseColor[0];
    const double blue = mean[2] * material->DiffuseColor[2];
    EXPECT_GT(blue, 0.5) << "the pennant is near black: red " << red << ", blue " << blue;
    EXPECT_GT(blue, 2.0 * red) << "the pennant is not blue: red " << red << ", blue " << blue;
}

}  // namespace

namespace {

// The placement planes repeat their texture per tile: the tiling goes into the first texture
// layer of the first mesh's material; a model without a mesh sets nothing.
TEST(Assembly, TheMaterialTilingGoesIntoTheFirstTextureLayer)
{
    EnsureEngineRoot();
    AssemblyPtr a = Load(SignpostText, false);
    ASSERT_GE(a->Meshes.ElementNum(), 1u);
    QE_Mesh* mesh = GetMeshById(GetMeshIdSlot((uint32_t)a->Meshes[0]->MeshId));
    ASSERT_TRUE(mesh && mesh->MeshMaterials.ElementNum() > 0);
    CMaterial* material = GetMaterial(*mesh->MeshMaterials[0]);
    ASSERT_TRUE(material && material->Textures.ElementNum() > 0);
    const float before[2] = { material->Textures[0]->Tile[0], material->Textures[0]->Tile[1] };
    const struct {
        float U, V;
    } cases[] = { { 128.0f, 128.0f }, { 160.0f, 32.0f }, { 0.25f, 1.75f } };
    for (const auto& c : cases) {
        EXPECT_TRUE(SetAssemblyMaterialTiling(a.get(), c.U, c.V));
        EXPECT_FLOAT_EQ(c.U, material->Textures[0]->Tile[0]);
        EXPECT_FLOAT_EQ(c.V, material->Textures[0]->Tile[1]);
    }
    QE_Assembly empty;
    EXPECT_FALSE(SetAssemblyMaterialTiling(&empty, 2.0f, 2.0f));
    EXPECT_FALSE(SetAssemblyMaterialTiling(nullptr, 2.0f, 2.0f));
    material->Textures[0]->Tile[0] = before[0];
    material->Textures[0]->Tile[1] = before[1];
}

// A visibility switch that shows a hidden instance restarts the animated textures of its
// mesh's materials; one that keeps it shown leaves them running.
TEST(Assembly, AShownInstanceRestartsItsMaterialsTextureFrames)
{
    EnsureEngineRoot();
    AssemblyPtr a = Load(SignpostText, false);
    ASSERT_GE(a->Meshes.ElementNum(), 1u);
    const uint32_t id = (uint32_t)a->Meshes[0]->MeshId;
    MeshInstance* in = GetMeshInstance(id);
    QE_Mesh* mesh = GetMeshById(GetMeshIdSlot(id));
    ASSERT_NE(nullptr, in);
    ASSERT_TRUE(mesh && mesh->Ready);
    ASSERT_GT(mesh->MeshMaterials.ElementNum(), 0u);
    CMaterial* material = GetMaterial(*mesh->MeshMaterials[0]);
    ASSERT_NE(nullptr, material);
    ASSERT_GT(material->Textures.ElementNum(), 0u);
    a->SetFlagTree(0);
    a->InView = 1;
    a->LodDistance = 0.0f;
    struct Case {
        uint8_t VisibleBefore;
        float   FrameTimeAfter;
    } const cases[] = { { 0, 0.0f }, { 1, 0.7f } };
    for (const Case& c : cases) {
        material->Textures[0]->FrameTime = 0.7f;
        in->State.Visible = c.VisibleBefore;
        in->StartVisibilitySwitch(0.0f, 1.0f, 1.0f);
        QE_Assembly::UpdateAssemblyElement(a.get(), 0.1f);
        EXPECT_EQ(1, in->State.Visible);
        EXPECT_EQ(c.FrameTimeAfter, material->Textures[0]->FrameTime) << (int)c.VisibleBefore;
    }
}

}  // namespace

namespace {

// The placed-model path of world objects: a model in front of the camera is marked in
// view with its whole tree and stepped (the engine counts the update); one behind is
// marked out and stepped once more so that its instances leave the draw, then no more.
TEST(Assembly, APlacedModelIsMarkedAndSteppedByTheFramesFrustum)
{
    EnsureEngineRoot();
    qeMatrix view, projection, viewProjection;
    MatrixLookAtLH(view, qeFloat3(0, 0, 0), qeFloat3(0, 0, 1), qeFloat3(0, 1, 0));
    MatrixPerspectiveFovLH(projection, 1.0f, 1.0f, 0.5f, 500.0f);
    MatrixMultiply(viewProjection, view, projection);
    Frustum frustum;
    ASSERT_TRUE(BuildFrustumFromMatrix(&frustum, viewProjection));

    AssemblyPtr a(new QE_Assembly());
    QE_Assembly* child = new QE_Assembly();
    QE_Assembly* grandchild = new QE_Assembly();
    child->Parent = a.get();
    grandchild->Parent = child;
    child->Children.Add(grandchild);
    a->Children.Add(child);
    a->FrustumRadius = 1.0f;
    a->SetFlagTree(0);
    child->SetFlagTree(0);
    a->AABBUse = 1;
    a->AABB.Centre = qeFloat3(0, 0, 0);
    a->AABB.HalfSize = qeFloat3(1, 1, 1);
    a->AABB.UpdateCorners();

    struct Step {
        qeFloat3 Centre;
        bool     InView;
        int32_t  Updates;                      // counted assembly updates of the step
    } const steps[] = {
        { qeFloat3(0, 0, 20), true, 1 },
        { qeFloat3(0, 0, 40), true, 1 },
        { qeFloat3(0, 0, -20), false, 1 },     // just left the view: one more step
        { qeFloat3(0, 0, -30), false, 0 },
        { qeFloat3(300, 0, 20), false, 0 },    // beside the frustum
        { qeFloat3(0, 0, 20), true, 1 },
    };
    for (const Step& s : steps) {
        a->Position = s.Centre;
        QEngine->UpdatedAssemblies = 0;
        EXPECT_EQ(s.InView, UpdatePlacedAssembly(a.get(), &frustum, s.Centre, 0.0f, "PlacedModelTest")) << s.Centre.z;
        EXPECT_EQ(s.InView ? 1 : 0, a->InView);
        EXPECT_EQ(a->InView, child->InView);
        EXPECT_EQ(a->InView, grandchild->InView);
        EXPECT_EQ(s.Updates, QEngine->UpdatedAssemblies) << s.Centre.x << " " << s.Centre.z;
    }
    // Without a frustum everything counts as in view.
    EXPECT_TRUE(IsPlacedAssemblyInView(a.get(), nullptr, qeFloat3(0, 0, -100)));
}

}  // namespace

namespace {

// The particle and beam lists of a binary body, after the lists before them (all empty):
// each entry's record bytes followed by its placement fields.
Bytes EffectBody(const std::vector<std::string>& particles, const std::vector<std::string>& beams)
{
    Bytes b = Body(L"Fx");
    b.I32(0).I32(0).I32(0).I32(0).I32(0).U8(0).I32(0);   // meshes .. hit byte, flares
    b.I32((int32_t)particles.size());
    for (const std::string& p : particles) {
        b.Data += p;
    }
    b.I32((int32_t)beams.size());
    for (const std::string& r : beams) {
        b.Data += r;
    }
    b.I32(0).I32(0);                           // children, lights
    return b;
}

// Position, parent byte, draw distance and sort value after a particle record.
std::string ParticleTail(float x, uint8_t parent, float draw, int32_t sort)
{
    Bytes t;
    t.F32(x).F32(x + 1).F32(x + 2).U8(parent).F32(draw).I32(sort);
    return t.Data;
}

std::string Tagged(const Bytes& body)
{
    return "bin" + std::string(1, '\0') + body.Data;
}

// What an emitter holds of its record, for comparing two reads.
std::string DescribeEmitter(const CParticleEmiter* e)
{
    std::ostringstream o;
    o << e->SpaceType << " " << e->EmissionTime << " " << e->EmissionCount << " " << e->LifeTime << " "
      << (int)e->Enabled << " patches " << e->Patches.ElementNum() << " forces " << e->Forces.ElementNum()
      << " size " << e->SizeCurve.GetPointNum() << " colour " << e->ColorCurve.GetPointNum();
    for (uint32_t i = 0; i < e->Forces.ElementNum(); i++) {
        o << " force " << e->Forces[i]->Kind << " " << e->Forces[i]->Radius;
    }
    return o.str();
}

std::string DescribeBeam(const CBeamEntity* b)
{
    std::ostringstream o;
    o << Narrow(b->BeamName) << " " << b->SpaceSort << " " << F3(&b->PositionStart.x) << " " << F3(&b->PositionEnd.x)
      << " " << b->EmissionCount << " " << b->LifeTime << " " << b->Glow << " " << b->BlendSort << " patches "
      << b->Patch.ElementNum() << " flags " << (int)b->RunFlags[BEAM_FLAG_STOPPED] << (int)b->RunFlags[BEAM_FLAG_ACTIVE];
    return o.str();
}

} // namespace

// An assembly's particle and beam records are the effects' own binary records: read
// inside the assembly they give what their own readers give alone, and the placement
// fields after each record are the assembly's.
TEST(Assembly, BinaryEffectRecordsAreTheEffectsOwnRecords)
{
    // The game has the particle patch table before it reads any assembly, and the records'
    // patch numbers are checked against it; the tables are put back as they were after.
    const bool hadTables = GetBaseTableCount() > 0;
    if (!hadTables) {
        LoadBaseList(L"Data\\Base\\Base.mvdb");
    }
    LoadParticlePatchTable();
    struct PutBack {
        bool Had;
        ~PutBack()
        {
            if (!Had) {
                ReleaseBase();
                LoadParticlePatchTable();
            }
        }
    } putBack{ hadTables };
    CreateDirectoryPath(L"AssemblyFixtures\\");
    const std::string particle = ParticleEntityRecordFixture();
    const std::string beam = BeamRecordFixture();
    CParticleEmiter alone;
    CBeamEntity aloneBeam;
    {
        WriteDataFile(L"AssemblyFixtures\\Particle.bin", particle);
        WriteDataFile(L"AssemblyFixtures\\Beam.bin", beam);
        QE_FileIO file;
        ASSERT_EQ(0, file.OpenFile(L"AssemblyFixtures\\Particle.bin", L"rb"));
        ASSERT_TRUE(alone.LoadParticleEntityFromBinary(&file));
        file.CloseFile();
        ASSERT_EQ(0, file.OpenFile(L"AssemblyFixtures\\Beam.bin", L"rb"));
        ASSERT_TRUE(aloneBeam.LoadBeamFromBinary(&file));
        file.CloseFile();
    }
    const std::wstring path = WriteFixture(
        L"Effects.asb", Tagged(EffectBody({ particle + ParticleTail(1, 1, 55, 2), particle + ParticleTail(7, 0, 9, 0) },
                                          { beam + std::string(1, '\1'), beam + std::string(1, '\0') })));
    LogCapture log;
    int result = -1;
    AssemblyPtr a = Load(path.c_str(), true, &result);
    EXPECT_EQ(0, result);
    EXPECT_EQ(1, a->LoadedFromBinary);
    EXPECT_FALSE(log.Contains("Error")) << log.Text();
    ASSERT_EQ(2u, a->ParticleEmitters.ElementNum());
    for (uint32_t i = 0; i < 2; i++) {
        EXPECT_EQ(DescribeEmitter(&alone), DescribeEmitter(a->ParticleEmitters[i])) << i;
    }
    const CParticleEmiter* first = a->ParticleEmitters[0];
    EXPECT_EQ(3, first->EmissionCount);
    EXPECT_EQ("1.0000,2.0000,3.0000", F3(&first->Position.x));
    EXPECT_EQ(55.0f, first->DrawDistance);
    EXPECT_EQ(2, first->EmiterSort);
    EXPECT_EQ(&a->WorldMatrix, first->ParentMatrix);
    EXPECT_EQ("7.0000,8.0000,9.0000", F3(&a->ParticleEmitters[1]->Position.x));
    EXPECT_EQ(nullptr, a->ParticleEmitters[1]->ParentMatrix);
    ASSERT_EQ(2u, a->BeamEmitters.ElementNum());
    for (uint32_t i = 0; i < 2; i++) {
        EXPECT_EQ(DescribeBeam(&aloneBeam), DescribeBeam(a->BeamEmitters[i])) << i;
    }
    EXPECT_STREQ(L"Rope.beam", a->BeamEmitters[0]->BeamName);
    EXPECT_EQ(&a->WorldMatrix, a->BeamEmitters[0]->ParentMatrix);
    EXPECT_EQ(nullptr, a->BeamEmitters[1]->ParentMatrix);
    alone.Release();
    aloneBeam.ReleaseBeamEmiter();
}

// Files written while the records held only the effect file's path still read, beside
// whole records in the same lists; a damaged whole record refuses the file and keeps none of it.
TEST(Assembly, BinaryEffectRecordsOfTheEarlierLayoutStillRead)
{
    CreateDirectoryPath(L"AssemblyFixtures\\");
    Bytes smoke;
    smoke.Wide(L"Data\\Particles\\Smoke.par", 256);
    Bytes rope;
    WriteText(L"Rope.beam", L"LifeTime:\t1.0\nPatch:\t1\t0\nEmissionCount:\t1\n");
    rope.Wide(L"AssemblyFixtures\\Rope.beam", 256).F32(1).F32(2).F32(3).F32(4).F32(5).F32(6).U8(1);
    const std::string particle = ParticleEntityRecordFixture();
    const std::string path = Tagged(EffectBody({ smoke.Data + ParticleTail(1, 1, 40, 3), particle + ParticleTail(4, 0, 9, 0) },
                                               { rope.Data, BeamRecordFixture() + std::string(1, '\1') }));
    int result = -1;
    AssemblyPtr a = Load(WriteFixture(L"EarlierEffects.asb", path).c_str(), true, &result);
    EXPECT_EQ(0, result);
    EXPECT_EQ(1, a->LoadedFromBinary);
    ASSERT_EQ(2u, a->ParticleEmitters.ElementNum());
    const CParticleEmiter* fromFile = a->ParticleEmitters[0];
    EXPECT_STREQ(L"Data\\Particles\\Smoke.par", fromFile->ParticleName);
    EXPECT_GT(fromFile->Patches.ElementNum(), 0u) << "the smoke's file was not read";
    EXPECT_EQ("1.0000,2.0000,3.0000", F3(&fromFile->Position.x));
    EXPECT_EQ(40.0f, fromFile->DrawDistance);
    EXPECT_EQ(3, fromFile->EmiterSort);
    EXPECT_EQ(&a->WorldMatrix, fromFile->ParentMatrix);
    EXPECT_EQ(3, a->ParticleEmitters[1]->EmissionCount);
    EXPECT_EQ("4.0000,5.0000,6.0000", F3(&a->ParticleEmitters[1]->Position.x));
    ASSERT_EQ(2u, a->BeamEmitters.ElementNum());
    const CBeamEntity* beam = a->BeamEmitters[0];
    EXPECT_EQ("1.0000,2.0000,3.0000", F3(&beam->PositionStart.x));
    EXPECT_EQ("4.0000,5.0000,6.0000", F3(&beam->PositionEnd.x));
    EXPECT_GT(beam->Patch.ElementNum(), 0u) << "the beam's file was not read";
    EXPECT_EQ(1, beam->RunFlags[BEAM_FLAG_ACTIVE]);
    EXPECT_EQ(&a->WorldMatrix, beam->ParentMatrix);
    EXPECT_STREQ(L"Rope.beam", a->BeamEmitters[1]->BeamName);

    // A force of no kind inside a whole record.
    std::string damaged = particle;
    const size_t forces = 4 + 809 + 4 + 140 + 4 + 2 * 4 + 4;   // the first force entry's kind
    const int32_t kind = 7;
    memcpy(&damaged[forces], &kind, 4);
    LogCapture log;
    AssemblyPtr refused = Load(WriteFixture(L"DamagedEffect.asb", Tagged(EffectBody({ damaged + ParticleTail(0, 0, 1, 0) }, {})))
                                   .c_str(),
                               true, &result);
    EXPECT_TRUE(log.Contains("force kind 7")) << log.Text();
    EXPECT_TRUE(log.Contains("particle emitter 0 is damaged")) << log.Text();
    EXPECT_EQ(0, refused->LoadedFromBinary);
    EXPECT_EQ(0u, refused->ParticleEmitters.ElementNum());
}

// A child added from a file joins the end of the children with its parent set and its five
// child vectors zero; a file that cannot be loaded leaves the empty child attached (logged);
// an empty path adds nothing. Removing takes only a child of that parent, keeping the order.
TEST(AssemblyChildren, AChildIsAddedFromAFileAndRemovedAgain)
{
    MakeFolders(L"ChildAdd");
    ASSERT_TRUE(WriteFileBytes(L"ChildAdd\\Root.asb", "txt:\r\n\tKeyName:\tROOT\r\n"));
    ASSERT_TRUE(WriteFileBytes(L"ChildAdd\\Leaf.asb",
                               "txt:\r\n\tKeyName:\tLEAF\r\nStaticMesh:\r\n{\r\n\tMeshName:\tMorvaData\\Models\\Box\\Box.mdl\r\n}\r\n"));
    AssemblyPtr root = Load(L"ChildAdd\\Root.asb", true);
    EXPECT_EQ(1, QE_Assembly::AddChildAssemblyFromFile(root.get(), L""));
    EXPECT_EQ(0u, root->Children.ElementNum());
    ASSERT_EQ(0, QE_Assembly::AddChildAssemblyFromFile(root.get(), L"ChildAdd\\Leaf.asb"));
    LogCapture log;
    EXPECT_EQ(1, QE_Assembly::AddChildAssemblyFromFile(root.get(), L"ChildAdd\\Missing.asb"));
    EXPECT_TRUE(log.Contains("Error: Assembly LoadModelSubEntity <ChildAdd\\Root.asb> ChildAssembly->LoadModelEntity "
                             "<ChildAdd\\Missing.asb> NotExist"));
    ASSERT_EQ(0, QE_Assembly::AddChildAssemblyFromFile(root.get(), L"ChildAdd\\Leaf.asb"));
    ASSERT_EQ(3u, root->Children.ElementNum());
    QE_Assembly* leaf = root->Children[0];
    EXPECT_EQ(root.get(), leaf->Parent);
    EXPECT_EQ(1u, leaf->Meshes.ElementNum());
    EXPECT_EQ(root.get(), root->Children[1]->Parent);   // the child of the missing file stays
    EXPECT_EQ(0u, root->Children[1]->Meshes.ElementNum());
    for (const qeFloat3* v : { &leaf->LocalPosition, &leaf->RotstionArCenterOfMass, &leaf->RotationArParent,
                               &leaf->AngularVelArCenterOfMass, &leaf->AngularVelArParent }) {
        EXPECT_EQ("0.0000,0.0000,0.0000", F3(&v->x));
    }

    QE_Assembly stranger;
    EXPECT_FALSE(QE_Assembly::RemoveChildAssembly(root.get(), &stranger));
    EXPECT_FALSE(QE_Assembly::RemoveChildAssembly(root.get(), nullptr));
    EXPECT_EQ(3u, root->Children.ElementNum());
    QE_Assembly* last = root->Children[2];
    EXPECT_TRUE(QE_Assembly::RemoveChildAssembly(root.get(), leaf));
    ASSERT_EQ(2u, root->Children.ElementNum());
    EXPECT_EQ(last, root->Children[1]);       // the order of the rest kept
    DeleteTree(L"ChildAdd");
}

// A text assembly is read from the open that looked at its first bytes (the binary mark,
// the UTF-16 mark): one open of the file for a load in either mode and for its radius.
TEST(Assembly, TextAssemblyIsOpenedOnce)
{
    const std::string eight = "txt:\nFrustumRadius:\t4.5\n";
    std::string sixteen = "\xFF\xFE";
    for (char c : eight) {
        sixteen += c;
        sixteen += '\0';
    }
    CreateDirectoryW(L"AssemblyFixtures", nullptr);
    for (const std::string* bytes : { &eight, static_cast<const std::string*>(&sixteen) }) {
        SCOPED_TRACE(bytes == &eight ? "8-bit" : "UTF-16");
        ASSERT_TRUE(WriteFileBytes(L"AssemblyFixtures\\Once.asb", *bytes));
        for (bool stream : { false, true }) {
            SCOPED_TRACE(stream ? "stream" : "at once");
            const int64_t before = GetPlainFileOpenCount();
            int result = -1;
            AssemblyPtr a = Load(L"AssemblyFixtures\\Once.asb", stream, &result);
            EXPECT_EQ(1, GetPlainFileOpenCount() - before);
            EXPECT_EQ(0, result);
            EXPECT_EQ(4.5f, a->FrustumRadius);
        }
        const int64_t before = GetPlainFileOpenCount();
        EXPECT_EQ(4.5f, GetFrustumSphereFromAssembly(L"AssemblyFixtures\\Once.asb"));
        EXPECT_EQ(1, GetPlainFileOpenCount() - before);
    }
}
