// The toolbar's asset file commands as the editor's code meets them: the names an assembly
// save gives its parts, and the save itself with two meshes that have no model file yet
// (each gets a file of its own, read back by the engine's mesh reader) and one whose new
// name is taken already (the file stays, only the name changes).
#include "PanelMenu.h"
#include "PanelTools.h"
#include "PanelImportPresets.h"
#include "PanelMenuFiles.h"
#include "ShadewrightDialogs.h"
#include "ShadewrightModelResave.h"
#include "ShadewrightState.h"
#include "GuiFixtures.h"
#include "QE_GUI_Panel.h"
#include "QE_TextList.h"
#include "QE_Windows.h"
#include "QE_Animation.h"
#include "QE_Assembly.h"
#include "QE_BeamEmiter.h"
#include "EditorMessageLine.h"
#include "QE_EngineGlobal.h"
#include "QE_MeshFiles.h"
#include "QE_RenderDevice.h"
#include "QE_VertexBuffer.h"
#include "QE_VertexList.h"
#include "QE_StaticMeshList.h"
#include "QE_String.h"
#include "TestDevice.h"
#include "TestFiles.h"
#include "ShadewrightPanelFixtures.h"

#include <gtest/gtest.h>
#include <windows.h>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace {

const auto Environment = (AddTestDeviceEnvironment(L"Editor asset commands test", true), 0);

TEST(AssetCommandNames, ThePartsOfASavedAssemblyGetNamesOfTheirOwn)
{
    struct Case {
        const wchar_t* Assembly;
        int32_t        Renamed;
        const wchar_t* Extension;
        const char*    Name;
    };
    const Case cases[] = {
        { L"Data\\Models\\Hut.asb", 0, L"mdl", "Data\\Models\\Hut.mdl" },
        { L"Data\\Models\\Hut.asb", 0, L"mtr", "Data\\Models\\Hut.mtr" },
        { L"Data\\Models\\Hut.asb", 1, L"mdl", "Data\\Models\\Hut_1.mdl" },
        { L"Data\\Models\\Hut.asb", 12, L"mtr", "Data\\Models\\Hut_12.mtr" },
        { L"Hutasb", 2, L"mdl", "Hut_2mdl" },  // no dot: the last three characters still give way
        { L"ab", 0, L"mdl", "mdl" },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Narrow(AssemblyPartFileName(c.Assembly, c.Renamed, c.Extension)), c.Name)
            << Narrow(c.Assembly) << " " << c.Renamed;
    }
    struct Ending {
        const wchar_t* Name;
        bool           Mdl;
    };
    for (const Ending& e : { Ending{ L"a.mdl", true }, Ending{ L"a.MDL", false }, Ending{ L"a.obj", false }, Ending{ L"mdl", false },
                             Ending{ L"", false }, Ending{ nullptr, false } }) {
        EXPECT_EQ(NameEndsWith(e.Name, L"mdl"), e.Mdl) << (e.Name ? Narrow(e.Name) : "null");
    }
    EXPECT_EQ(Narrow(ReplaceNameEnd(L"Models\\Box.mdl", 2, L"tr")), "Models\\Box.mtr");
}

class AssemblySave : public ::testing::Test {
protected:
    void SetUp() override
    {
        MakeFolders(L"AsmFixture");
        for (int i = 0; i < 3; i++) {
            Ids[i] = CreateMesh(L"MorvaData\\Models\\Box\\Box.mdl", true, false, 0, L"MorvaData\\Models\\Box\\Box.mtr", nullptr,
                              nullptr);
            ASSERT_NE(GetMeshById((int32_t)(Ids[i] & 0xFFFF)), nullptr);
            QE_AssemblyMesh* part = new QE_AssemblyMesh();
            part->MeshId = (int32_t)Ids[i];
            Assembly.Meshes.Add(part);
        }
    }
    void TearDown() override
    {
        for (uint32_t id : Ids) {
            ReleaseMesh(id);
        }
        Assembly.Meshes.DeleteAllPointers();
        DeleteTree(L"AsmFixture");
    }
    QE_Mesh* Mesh(int i) { return GetMeshById((int32_t)(Ids[i] & 0xFFFF)); }
    uint32_t    Ids[3] = {};
    QE_Assembly Assembly;
};

int VerticesOf(const std::wstring& path)
{
    auto mesh = std::make_unique<QE_Mesh>();
    return ReadMeshFile(mesh.get(), path.c_str(), false) ? mesh->MeshVertexBuffer.VertexCount : -1;
}

// Two meshes from other tools (names ending in obj) and one already saved: the first two
// get Two.mdl and Two_1.mdl (not both Two.mdl, where the second would be lost), the third
// keeps its name; the assembly file names all three.
TEST_F(AssemblySave, MeshesWithoutAModelFileGetOneEachAndTheAssemblyNamesThem)
{
    copywchar(L"AsmFixture\\Imported.obj", Mesh(0)->FileName);
    copywchar(L"AsmFixture\\Other.obj", Mesh(1)->FileName);
    copywchar(L"MorvaData\\Models\\Box\\Box.mdl", Mesh(2)->FileName);
    copywchar(L"MorvaData\\Models\\Box\\Box.mtr", Mesh(2)->MaterialFileName);
    Mesh(0)->MaterialFileName[0] = 0;
    copywchar(L"Imported.dds", Mesh(1)->MaterialFileName);
    const int32_t result = SaveAssemblyWithParts(&Assembly, L"AsmFixture\\Two.asb", false);
    EXPECT_GE(result, 0);
    EXPECT_EQ(Narrow(Mesh(0)->FileName), "AsmFixture\\Two.mdl");
    EXPECT_EQ(Narrow(Mesh(1)->FileName), "AsmFixture\\Two_1.mdl");
    EXPECT_EQ(Narrow(Mesh(2)->FileName), "MorvaData\\Models\\Box\\Box.mdl");
    EXPECT_EQ(Narrow(Mesh(0)->MaterialFileName), "AsmFixture\\Two.mtr");
    EXPECT_EQ(Narrow(Mesh(1)->MaterialFileName), "AsmFixture\\Two_1.mtr");
    EXPECT_EQ(VerticesOf(L"AsmFixture\\Two.mdl"), 24);
    EXPECT_EQ(VerticesOf(L"AsmFixture\\Two_1.mdl"), 24);
    EXPECT_FALSE(ReadFileBytes(L"AsmFixture\\Two.mtr").empty());
    EXPECT_FALSE(ReadFileBytes(L"AsmFixture\\Two_1.mtr").empty());
    const std::string assembly = ReadFileBytes(L"AsmFixture\\Two.asb");
    for (const char* name : { "AsmFixture\\Two.mdl", "AsmFixture\\Two_1.mdl", "MorvaData\\Models\\Box\\Box.mdl" }) {
        EXPECT_NE(assembly.find(name), std::string::npos) << name;
    }
    EXPECT_EQ(Narrow(GetEditorState().LastSavedAssemblyPath), "AsmFixture\\Two.asb");
}

TEST_F(AssemblySave, AFileThatExistsIsLeftAndOnlyTheNameChanges)
{
    ASSERT_TRUE(WriteFileBytes(L"AsmFixture\\Kept.mdl", "kept"));
    ASSERT_TRUE(WriteFileBytes(L"AsmFixture\\Kept.mtr", "kept material"));
    copywchar(L"AsmFixture\\Imported.obj", Mesh(0)->FileName);
    Mesh(0)->MaterialFileName[0] = 0;
    EXPECT_GE(SaveAssemblyWithParts(&Assembly, L"AsmFixture\\Kept.asb", false), 0);
    EXPECT_EQ(Narrow(Mesh(0)->FileName), "AsmFixture\\Kept.mdl");
    EXPECT_EQ(ReadFileBytes(L"AsmFixture\\Kept.mdl"), "kept");
    EXPECT_EQ(ReadFileBytes(L"AsmFixture\\Kept.mtr"), "kept material");
}

// The binary save names and writes the parts as the text save does, then the binary
// assembly, which the engine's loader reads back with its mesh element.
TEST_F(AssemblySave, TheBinarySaveWritesABinaryAssembly)
{
    EXPECT_GE(SaveAssemblyWithParts(&Assembly, L"AsmFixture\\Bin.asb", true), 0);
    EXPECT_EQ(ReadFileBytes(L"AsmFixture\\Bin.asb").substr(0, 4), std::string("bin\0", 4));
    EXPECT_EQ(Narrow(GetEditorState().LastSavedAssemblyPath), "AsmFixture\\Bin.asb");
    QE_Assembly back;
    ASSERT_EQ(QE_Assembly::LoadModelEntity(&back, L"AsmFixture\\Bin.asb", true, 0), 0);
    EXPECT_EQ(back.LoadedFromBinary, 1);
    EXPECT_EQ(back.Meshes.ElementNum(), Assembly.Meshes.ElementNum());
    back.ReleaseAssemblyElements();
    back.Release();
}

// The toolbar's model and material commands through the toolbar's own buttons, each file
// dialog answered from a list.
std::deque<std::wstring> Answers;              // "" cancels
std::wstring             ShownName;            // the name the last dialog started with
std::wstring             ShownExtension;       // the default extension the last dialog offered

BOOL AnswerFromList(OPENFILENAMEW* dialog)
{
    ShownName = dialog->lpstrFile;
    ShownExtension = dialog->lpstrDefExt ? dialog->lpstrDefExt : L"";
    if (Answers.empty() || Answers.front().empty()) {
        if (!Answers.empty()) {
            Answers.pop_front();
        }
        return FALSE;
    }
    GetFullPathNameW(Answers.front().c_str(), dialog->nMaxFile, dialog->lpstrFile, nullptr);
    Answers.pop_front();
    return TRUE;
}

class ToolbarCommands : public AssemblySave {
protected:
    void SetUp() override
    {
        AssemblySave::SetUp();
        LoadShadewrightPanels();
        ASSERT_NE(EditorPanel(EP_TOOLBAR), nullptr);
        GetCurrentDirectoryW(256, QEngine->WorkingDirectory);
        EditorState& state = GetEditorState();
        state.CurrentAssembly = &Assembly;
        state.SelectedMeshInstance = Ids[0];
        copywchar(L"MorvaData\\Models\\Box\\Box.mtr", Mesh(0)->MaterialFileName);
        SetFileDialogAnswer(AnswerFromList);
    }
    void TearDown() override
    {
        SetFileDialogAnswer(nullptr);
        Answers.clear();
        GetEditorState().CurrentAssembly = nullptr;
        GetEditorState().SelectedMeshInstance = 0xFFFFFFFFu;
        AssemblySave::TearDown();
    }
    // One frame of the toolbar's model commands with the button clicked.
    bool Run(const wchar_t* button, std::initializer_list<const wchar_t*> answers)
    {
        Answers.assign(answers.begin(), answers.end());
        CButton* b = EditorPanel(EP_TOOLBAR)->GetButton(button);
        b->Visible = true;
        b->Clicked = true;
        const bool goOn = RunAssemblyMaterialModelCommands();
        b->Clicked = false;
        return goOn;
    }
};

TEST_F(ToolbarCommands, TheModelAndMaterialSavesWriteTheirFilesAndTheMeshFollows)
{
    ASSERT_TRUE(Run(L"BTN_SAVEMODEL", { L"AsmFixture\\Saved.mdl" }));
    EXPECT_EQ(Narrow(Mesh(0)->FileName), "AsmFixture\\Saved.mdl");
    EXPECT_EQ(Narrow(Mesh(0)->MaterialFileName), "AsmFixture\\Saved.mtr");
    EXPECT_EQ(VerticesOf(L"AsmFixture\\Saved.mdl"), 24);
    EXPECT_NE(ReadFileBytes(L"AsmFixture\\Saved.mtr").find("Material:"), std::string::npos);

    ASSERT_TRUE(Run(L"BTN_SAVECOMPRESSMODEL", { L"AsmFixture\\Packed.mdl" }));
    EXPECT_EQ(ReadFileBytes(L"AsmFixture\\Packed.mdl").substr(0, 12), std::string("b\0i\0n\0002\0000\0001\0", 12));
    EXPECT_EQ(VerticesOf(L"AsmFixture\\Packed.mdl"), 24);
    EXPECT_EQ(Narrow(Mesh(0)->FileName), "AsmFixture\\Packed.mdl");

    // A cancel ends the toolbar's step and writes nothing.
    EXPECT_FALSE(Run(L"BTN_SAVEMODEL", { L"" }));
    EXPECT_EQ(Narrow(Mesh(0)->FileName), "AsmFixture\\Packed.mdl");

    // The material save starts from the base name of the mesh's material.
    ASSERT_TRUE(Run(L"BTN_MATERIAL_SAVE", { L"AsmFixture\\Own.mtr" }));
    EXPECT_EQ(Narrow(ShownName), "Packed");
    EXPECT_EQ(Narrow(Mesh(0)->MaterialFileName), "AsmFixture\\Own.mtr");
    EXPECT_NE(ReadFileBytes(L"AsmFixture\\Own.mtr").find("Material:"), std::string::npos);
}

TEST_F(ToolbarCommands, AModelLoadedReplacesTheSelectedPartsMesh)
{
    ASSERT_TRUE(Run(L"BTN_SAVEMODEL", { L"AsmFixture\\Other.mdl" }));
    const uint32_t before = Ids[0];
    ASSERT_TRUE(Run(L"BTN_LOADMODEL", { L"AsmFixture\\Other.mdl" }));
    const uint32_t after = GetEditorState().SelectedMeshInstance;
    EXPECT_NE(after, before);
    EXPECT_EQ((uint32_t)Assembly.Meshes[0]->MeshId, after);
    QE_Mesh* loaded = GetMeshById((int32_t)(after & 0xFFFF));
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(Narrow(loaded->FileName), "AsmFixture\\Other.mdl");
    Ids[0] = after;                            // released by the fixture
}

TEST_F(ToolbarCommands, EverySaveOfTheToolbarHasItsWriterAndIsEnabled)
{
    ShowToolbarMenu();
    for (const wchar_t* key : { L"BTN_SAVEMODEL", L"BTN_AMB_SAVE", L"BTN_ASSEMBLY_SAVECOMPRESS", L"BTN_PARTICLE_SAVE",
                                L"BTN_BEAM_SAVE", L"BTN_ANIMATION_SAVE", L"BTN_ANIMATION_SAVECOM" }) {
        EXPECT_FALSE(EditorPanel(EP_TOOLBAR)->GetButton(key)->Disabled) << Narrow(key);
    }
}

// The beam commands offer the one beam extension, "beam", in both dialogs; the saved beam is
// what the engine's beam reader gives back, and the load puts it back into the edited beam.
TEST_F(ToolbarCommands, TheBeamCommandsUseTheBeamExtensionAndTheSavedBeamReadsBack)
{
    CBeamEntity beam;
    beam.LifeTime = 2.5f;
    beam.Size.AddPoint(0.5f, 0.25f);
    GetEditorState().CurrentBeam = &beam;
    const auto run = [&](const wchar_t* button, const wchar_t* answer) {
        Answers.assign({ answer });
        ShownExtension.clear();
        CButton* b = EditorPanel(EP_TOOLBAR)->GetButton(button);
        b->Visible = true;
        b->Clicked = true;
        RunParticleBeamAnimationCommands();
        b->Clicked = false;
    };
    run(L"BTN_BEAM_SAVE", L"AsmFixture\\Rope.beam");
    EXPECT_EQ(ShownExtension, L"beam");
    CBeamEntity back;
    ASSERT_EQ(0, back.LoadBeamFromFile(L"AsmFixture\\Rope.beam"));
    EXPECT_FLOAT_EQ(2.5f, back.LifeTime);
    ASSERT_EQ(1, back.Size.GetPointNum());
    EXPECT_FLOAT_EQ(0.25f, back.Size.Nodes[0]->value);
    beam.LifeTime = 9.0f;
    run(L"BTN_BEAM_LOAD", L"AsmFixture\\Rope.beam");
    EXPECT_EQ(ShownExtension, L"beam");
    EXPECT_EQ(GetEditorState().CurrentBeam, &beam);
    EXPECT_FLOAT_EQ(2.5f, beam.LifeTime);
    GetEditorState().CurrentBeam = nullptr;
    HidePanel(EP_BEAM);
    back.ReleaseBeamEntity();
    beam.ReleaseBeamEntity();
}

// The animation saves of the selected mesh: text with the editor's sign triples (here the
// default, z turned), binary as held; each read back by the engine's readers. Without a
// selected mesh the error line says so and nothing is asked.
TEST_F(ToolbarCommands, TheAnimationSavesWriteTheSelectedMeshsClips)
{
    AnimationSet& set = Mesh(0)->Animations;
    set.Bones.ReserveConstructed(2);
    set.Bones.Size = 2;
    for (int b = 0; b < 2; b++) {
        copywchar(b == 0 ? L"Root" : L"Tip", set.Bones[b].Name);
        set.Bones[b].ParentId = b - 1;
        float* m = set.Bones[b].BindMatrix;
        m[0] = m[5] = m[10] = m[15] = 1.0f;
        m[11] = 0.5f;                          // the element the z position sign turns
    }
    AnimationClip* clip = new AnimationClip();
    copywchar(L"Wave", clip->Name);
    AnimationTrack* track = clip->Tracks.Add(new AnimationTrack());
    copywchar(L"Tip", track->Name);
    track->Keys.ReserveConstructed(1);
    track->Keys.Size = 1;
    track->Keys.Data[0].Position[2] = 2.0f;
    set.Clips.Add(clip);
    const auto run = [&](const wchar_t* button, const wchar_t* answer) {
        Answers.assign({ answer });
        CButton* b = EditorPanel(EP_TOOLBAR)->GetButton(button);
        b->Visible = true;
        b->Clicked = true;
        RunParticleBeamAnimationCommands();
        b->Clicked = false;
    };
    run(L"BTN_ANIMATION_SAVE", L"AsmFixture\\Wave.ani");
    QE_Mesh text;
    ASSERT_TRUE(LoadAnimModel(&text.Animations, L"AsmFixture\\Wave.ani", nullptr));
    ASSERT_EQ(2, text.Animations.GetBoneCount());
    EXPECT_FLOAT_EQ(-0.5f, text.Animations.Bones[1].BindMatrix[11]);
    ASSERT_EQ(1u, text.Animations.Clips.ElementNum());
    EXPECT_FLOAT_EQ(-2.0f, text.Animations.Clips[0]->Tracks[1]->Keys.Data[0].Position[2]);
    EXPECT_EQ(0.5f, set.Bones[1].BindMatrix[11]) << "the skeleton stays as it was";

    run(L"BTN_ANIMATION_SAVECOM", L"AsmFixture\\Wave_bin.ani");
    QE_Mesh binary;
    ASSERT_TRUE(LoadAnimationFromFileBin(&binary.Animations, L"AsmFixture\\Wave_bin.ani"));
    ASSERT_EQ(2, binary.Animations.GetBoneCount());
    EXPECT_EQ(0, memcmp(set.Bones.Data, binary.Animations.Bones.Data, 2 * sizeof(SkeletonBone)));
    EXPECT_EQ(2.0f, binary.Animations.Clips[0]->Tracks[1]->Keys.Data[0].Position[2]);

    GetEditorState().SelectedMeshInstance = 0xFFFFFFFFu;
    EnsureEditorErrorLine();
    run(L"BTN_ANIMATION_SAVE", L"AsmFixture\\None.ani");
    EXPECT_EQ("", ReadFileBytes(L"AsmFixture\\None.ani"));
    EXPECT_EQ(1u, Answers.size()) << "no dialog without a selected mesh";
}

int CountLines(const std::string& text, const std::string& start)
{
    int n = 0;
    size_t at = 0;
    while (at < text.size()) {
        const size_t end = text.find('\n', at);
        if (text.compare(at, start.size(), start) == 0) {
            n++;
        }
        at = end == std::string::npos ? text.size() : end + 1;
    }
    return n;
}

// The tools panel's model re-save: the chosen model as an OBJ file, every corner of its
// triangles; a cancelled open writes nothing.
TEST_F(ToolbarCommands, AModelIsResavedAsObj)
{
    Answers = { L"MorvaData\\Models\\Box\\Box.mdl", L"AsmFixture\\Resaved.obj" };
    ReSaveMorvaModelToObj();
    const std::string obj = ReadFileBytes(L"AsmFixture\\Resaved.obj");
    EXPECT_EQ(CountLines(obj, "v "), 24);
    EXPECT_EQ(CountLines(obj, "vn "), 24);
    EXPECT_EQ(CountLines(obj, "vt "), 24);
    EXPECT_EQ(CountLines(obj, "f "), 12);
    Answers = { L"" };
    ReSaveMorvaModelToObj();
    EXPECT_TRUE(Answers.empty()) << "the open dialog was asked and cancelled";
}

std::vector<std::wstring> BoxTexts;

int NoteMessageBox(const wChar* text, const wChar*, unsigned)
{
    BoxTexts.push_back(text);
    return IDOK;
}

// The collision re-saves take only collision models: a model of vertex type XYZNTUV (4) is
// refused with its message box before a save dialog opens, and nothing is written.
TEST_F(ToolbarCommands, TheCollisionResavesRefuseAModelThatIsNotXYZ)
{
    SetEditorMessageBoxAnswer(NoteMessageBox);
    BoxTexts.clear();
    Answers = { L"MorvaData\\Models\\Box\\Box.mdl", L"AsmFixture\\NotSaved.mdl" };
    ReSaveMorvaCollisionModel(false);
    EXPECT_EQ(Answers.size(), 1u) << "no save dialog";
    Answers = { L"MorvaData\\Models\\Box\\Box.mdl", L"AsmFixture\\NotSaved.mdl" };
    ReSaveMorvaCollisionModelToBin();
    SetEditorMessageBoxAnswer(nullptr);
    EXPECT_EQ(Answers.size(), 1u) << "no save dialog";
    EXPECT_EQ(BoxTexts, (std::vector<std::wstring>{ L"Colision format not XYZ. 4", L"Colision format not XYZ." }));
    EXPECT_EQ(GetFileAttributesW(L"AsmFixture\\NotSaved.mdl"), INVALID_FILE_ATTRIBUTES);
}

// ---------------------------------------------------------------------------------
// The tools panel's two tangent repairs on the selected part's mesh (the box: 24 XYZNTUV
// vertices, four per face, indexed), through the panel's own buttons.
// ---------------------------------------------------------------------------------

qeFloat3 F3(const float (&f)[3])
{
    return qeFloat3(f[0], f[1], f[2]);
}

float Length(const qeFloat3& v)
{
    return std::sqrt(DotFloat3(v, v));
}

class ToolsTangents : public ToolbarCommands {
protected:
    void SetUp() override
    {
        ToolbarCommands::SetUp();
        ShowPanel(EP_TOOLS);
        ASSERT_EQ(Mesh(0)->MeshVertexBuffer.VertexType, (int32_t)VD_XYZNTUV);
        ASSERT_NE(Mesh(0)->MeshVertexBuffer.VertexBuffer, nullptr);
    }
    void TearDown() override
    {
        HidePanel(EP_TOOLS);
        ToolbarCommands::TearDown();
    }
    VertexXYZNTUV* Vertices(int* count)
    {
        CVertexListXYZNTUV* list = GetVertexListXYZNTUV(Mesh(0)->MeshVertexBuffer.ListIndex);
        *count = list ? std::min(list->Vertices.Size, Mesh(0)->MeshVertexBuffer.VertexCount) : 0;
        return list ? list->Vertices.Data : nullptr;
    }
    void Click(const wchar_t* button)
    {
        CButton* b = EditorPanel(EP_TOOLS)->GetButton(button);
        b->Clicked = true;
        UpdateToolsPanel();
        b->Clicked = false;
    }
    // What the Direct3D vertex buffer holds, through a staging copy.
    std::vector<VertexXYZNTUV> Uploaded()
    {
        ID3D11Buffer* source = Mesh(0)->MeshVertexBuffer.VertexBuffer;
        D3D11_BUFFER_DESC desc;
        source->GetDesc(&desc);
        desc.Usage = D3D11_USAGE_STAGING;
        desc.BindFlags = 0;
        desc.CPUAccessFlags = D3D11_CPU_ACCESS_READ;
        desc.MiscFlags = 0;
        RenderDevice* device = GetRenderDevice();
        ID3D11Buffer* staging = nullptr;
        std::vector<VertexXYZNTUV> out;
        if (FAILED(device->Device->CreateBuffer(&desc, nullptr, &staging))) {
            return out;
        }
        RENDER_LOCK();
        device->Context->CopyResource(staging, source);
        D3D11_MAPPED_SUBRESOURCE mapped = {};
        if (SUCCEEDED(device->Context->Map(staging, 0, D3D11_MAP_READ, 0, &mapped))) {
            out.resize(desc.ByteWidth / sizeof(VertexXYZNTUV));
            memcpy(out.data(), mapped.pData, out.size() * sizeof(VertexXYZNTUV));
            device->Context->Unmap(staging, 0);
        }
        RENDER_UNLOCK();
        staging->Release();
        return out;
    }
    void ExpectUploaded(const VertexXYZNTUV* v, int count)
    {
        const std::vector<VertexXYZNTUV> gpu = Uploaded();
        ASSERT_GE((int)gpu.size(), count);
        for (int i = 0; i < count; i++) {
            EXPECT_EQ(memcmp(&gpu[(size_t)i], &v[i], sizeof(VertexXYZNTUV)), 0) << "vertex " << i << " not uploaded";
        }
    }
};

// Tangents spoilt, then rebuilt with each setting of the four mirror options: unit length,
// perpendicular to the normal, along the edges where only u changes (increasing u) with
// the mirror options off, and the forced signs with them on; the buffer the GPU draws
// from holds the new tangents.
TEST_F(ToolsTangents, TheRecalculationRebuildsTangentsWithTheMirrorSigns)
{
    int count = 0;
    VertexXYZNTUV* v = Vertices(&count);
    ASSERT_EQ(count, 24);
    const CGrowableArray<uint32_t>& indices = Mesh(0)->MeshVertexBuffer.Indices;
    struct Case {
        uint8_t Mirror[4];                     // mirror direction, mirror tangent x, y, z
    };
    for (const Case& c : { Case{ { 0, 0, 0, 0 } }, Case{ { 1, 1, 1, 1 } }, Case{ { 0, 1, 0, 1 } } }) {
        for (int i = 0; i < count; i++) {
            v[i].Tangent[0] = 7.0f, v[i].Tangent[1] = -3.0f, v[i].Tangent[2] = 0.0f;
        }
        ImportOptionSet options = CurrentImportOptions();
        memcpy(options.MirrorAndTangents, c.Mirror, 4);
        StoreImportOptions(options);
        Click(L"BTN_RECALCULATETANGENTS");
        const int m = c.Mirror[0] * 1000 + c.Mirror[1] * 100 + c.Mirror[2] * 10 + c.Mirror[3];
        for (int i = 0; i < count; i++) {
            const qeFloat3 t = F3(v[i].Tangent);
            EXPECT_NEAR(Length(t), 1.0f, 1e-4f) << "vertex " << i << " mirror " << m;
            EXPECT_NEAR(DotFloat3(t, F3(v[i].Normal)), 0.0f, 1e-4f) << "vertex " << i;
            for (int axis = 0; axis < 3; axis++) {
                if (c.Mirror[1 + axis]) {
                    EXPECT_TRUE(c.Mirror[0] ? v[i].Tangent[axis] >= 0.0f : std::signbit(v[i].Tangent[axis]))
                        << "vertex " << i << " axis " << axis << " mirror " << m;
                }
            }
        }
        if (c.Mirror[1] + c.Mirror[2] + c.Mirror[3] == 0) {
            int edges = 0;
            for (int32_t k = 0; k + 2 < indices.Size; k += 3) {
                for (int e = 0; e < 3; e++) {
                    const VertexXYZNTUV& a = v[indices.Data[k + e]];
                    const VertexXYZNTUV& b = v[indices.Data[k + (e + 1) % 3]];
                    const float du = b.TexCoord0[0] - a.TexCoord0[0];
                    const float dv = b.TexCoord0[1] - a.TexCoord0[1];
                    if (std::fabs(dv) > 1e-6f || std::fabs(du) < 1e-6f) {
                        continue;
                    }
                    const qeFloat3 edge = F3(b.Position) - F3(a.Position);
                    EXPECT_NEAR(DotFloat3(F3(a.Tangent), edge) * (du > 0 ? 1.0f : -1.0f), Length(edge), 1e-3f)
                        << "triangle " << k / 3 << " edge " << e;
                    edges++;
                }
            }
            EXPECT_GT(edges, 0) << "the box has edges along u";
        }
        ExpectUploaded(v, count);
    }
}

// Unusable tangents (zero, too long, just under the length floor) are replaced by the
// edge to the next vertex of their triangle of three, less its part along the normal;
// usable ones, the positions and the triangles stay.
TEST_F(ToolsTangents, TheRepairReplacesOnlyUnusableTangents)
{
    int count = 0;
    VertexXYZNTUV* v = Vertices(&count);
    ASSERT_EQ(count, 24);
    const std::vector<uint32_t> indicesBefore(Mesh(0)->MeshVertexBuffer.Indices.Data,
                                              Mesh(0)->MeshVertexBuffer.Indices.Data + Mesh(0)->MeshVertexBuffer.Indices.Size);
    // Triangle 0: its first vertex spoilt (zero), triangle 1: its middle one too long,
    // triangle 3: its middle one just under the floor; the others keep theirs. (The box's
    // vertices run four to a face, so these three have an edge across their own face.)
    const float spoilt[3][3] = { { 0.0f, 0.0f, 0.0f }, { 2e4f, 0.0f, 0.0f }, { 0.0f, 0.0009f, 0.0f } };
    const int broken[3] = { 0, 4, 10 };
    for (int b = 0; b < 3; b++) {
        memcpy(v[broken[b]].Tangent, spoilt[b], sizeof(spoilt[b]));
    }
    std::vector<VertexXYZNTUV> before(v, v + count);
    Click(L"BTN_FLIPALLTRIANGLE");
    for (int i = 0; i < count; i++) {
        EXPECT_EQ(memcmp(v[i].Position, before[(size_t)i].Position, sizeof(v[i].Position)), 0) << "vertex " << i;
        const bool wasBroken = i == broken[0] || i == broken[1] || i == broken[2];
        if (!wasBroken) {
            EXPECT_EQ(memcmp(v[i].Tangent, before[(size_t)i].Tangent, sizeof(v[i].Tangent)), 0) << "vertex " << i;
            continue;
        }
        const qeFloat3 t = F3(v[i].Tangent);
        const qeFloat3 n = F3(v[i].Normal);
        EXPECT_NEAR(Length(t), 1.0f, 1e-4f) << "vertex " << i;
        EXPECT_NEAR(DotFloat3(t, n), 0.0f, 1e-4f) << "vertex " << i;
        // Along the edge to the next or the previous vertex of its triangle, with the
        // normal's part taken away.
        const int first = i - i % 3;
        bool along = false;
        for (int other : { first + (i % 3 + 1) % 3, first + (i % 3 + 2) % 3 }) {
            qeFloat3 edge = F3(v[other].Position) - F3(v[i].Position);
            edge = edge - n * DotFloat3(n, edge);
            if (Length(edge) > 1e-6f) {
                along = along || DotFloat3(t, edge) / Length(edge) > 0.9999f;
            }
        }
        EXPECT_TRUE(along) << "vertex " << i;
    }
    EXPECT_EQ(std::vector<uint32_t>(Mesh(0)->MeshVertexBuffer.Indices.Data,
                                    Mesh(0)->MeshVertexBuffer.Indices.Data + Mesh(0)->MeshVertexBuffer.Indices.Size),
              indicesBefore);
    ExpectUploaded(v, count);
}

// Without a selected part neither button does anything.
TEST_F(ToolsTangents, WithoutASelectionTheButtonsChangeNothing)
{
    int count = 0;
    VertexXYZNTUV* v = Vertices(&count);
    v[0].Tangent[0] = v[0].Tangent[1] = v[0].Tangent[2] = 0.0f;
    const std::vector<VertexXYZNTUV> before(v, v + count);
    GetEditorState().SelectedMeshInstance = 0xFFFFFFFFu;
    Click(L"BTN_FLIPALLTRIANGLE");
    Click(L"BTN_RECALCULATETANGENTS");
    EXPECT_EQ(memcmp(before.data(), v, before.size() * sizeof(VertexXYZNTUV)), 0);
}

}   // namespace
