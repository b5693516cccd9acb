// The assembly editor's operations on parts: what the add menu's entries make, clones,
// deletes, the static-model save, levels of detail with the material copy, collision meshes
// and the hit model, the material reload, the menus and the delete confirmation driven
// through panel 7's real update, the double-click into a part's editor, the four-channel
// curve editor opening and the assembly scale panel.
#include "PanelAssemblyEdit.h"
#include "PanelAssemblyParts.h"
#include "PanelAssemblyScale.h"
#include "PanelGraphHolder.h"
#include "PanelPopups.h"
#include "ShadewrightState.h"
#include "QE_Assembly.h"
#include "QE_BeamEmiter.h"
#include "QE_FileIO.h"
#include "QE_FlareStack.h"
#include "QE_GUI_CheckBox.h"
#include "QE_GUI_ComboBox.h"
#include "QE_GUI_EditBox.h"
#include "QE_GUI_Controls.h"
#include "QE_GUI_ListBox.h"
#include "QE_GUI_Panel.h"
#include "QE_Input.h"
#include "QE_LightEmitter.h"
#include "QE_MeshFiles.h"
#include "QE_ParticleEmiter.h"
#include "QE_StaticMeshList.h"
#include "QE_String.h"
#include "FbxDocumentWriter.h"
#include "FbxSceneWriter.h"
#include "GuiFixtures.h"
#include "ShadewrightPanelFixtures.h"
#include "TestDevice.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <cwchar>
#include <memory>
#include <string>
#include <vector>

namespace {

::testing::Environment* const GuiRelease = AddGuiReleaseEnvironment();
const auto Device = (AddTestDeviceEnvironment(L"Assembly editor operations test", true), 0);

const wchar_t* const BOX = L"MorvaData\\Models\\Box\\Box.mdl";

class AssemblyEdit : public ::testing::Test {
protected:
    void SetUp() override
    {
        EnsureEngineRoot();
        LoadShadewrightPanels();
        if (!GetGraphHolder()) {
            CreateGraphHolder();
        }
        MakeFolders(L"AsmEdit");
        A = std::make_unique<QE_Assembly>();
        GetEditorState().CurrentAssembly = A.get();
        GetEditorState().SelectedMeshInstance = 0xFFFFFFFFu;
    }
    void TearDown() override
    {
        GetEditorState().CurrentAssembly = nullptr;
        GetEditorState().CurrentParticleEmitter = nullptr;
        GetEditorState().CurrentBeam = nullptr;
        ForgetAssemblyCurves(A.get());
        A->Release();
        ClearAssemblyPartList();
        DeleteTree(L"AsmEdit");
    }
    // One frame of panel 7 with the flags the test raised, lowered again afterwards.
    void Frame()
    {
        UpdateAssemblyEditorPropsPanel();
    }
    CGuiPanel* P() { return EditorPanel(EP_ASSEMBLY); }
    CListBox*  Parts() { return P()->GetListBox(L"LSB_ASSEMBLYPARTS"); }
    std::wstring Row(int32_t r) { return Parts()->GetFirstCell(r) ? Parts()->GetFirstCell(r)->Text : L"?"; }
    QE_Mesh* MeshOf(int32_t id) { return id < 0 ? nullptr : GetMeshById(GetMeshIdSlot((uint32_t)id)); }
    // The added box (which comes without materials) given the box's material file.
    QE_Mesh* BoxWithMaterials()
    {
        if (AddAssemblyBoxMesh(A.get()) < 0) {
            return nullptr;
        }
        GetEditorState().SelectedMeshInstance = (uint32_t)A->Meshes[A->Meshes.ElementNum() - 1]->MeshId;
        if (!LoadSelectedAssemblyMaterials(A.get(), L"MorvaData\\Models\\Box\\Box.mtr")) {
            return nullptr;
        }
        return MeshOf(A->Meshes[A->Meshes.ElementNum() - 1]->MeshId);
    }

    std::unique_ptr<QE_Assembly> A;
};

} // namespace

// The add menu's parts as they come: the box reset at the origin, the beam from the origin
// to (0, 5, 0) living 1.01 s, the particle emitter's three colour points, the light read
// from the default light file.
TEST_F(AssemblyEdit, TheAddEntriesMakeTheirPartsWithTheirDefaults)
{
    ASSERT_EQ(0, AddAssemblyBoxMesh(A.get()));
    QE_Mesh* box = MeshOf(A->Meshes[0]->MeshId);
    ASSERT_NE(nullptr, box);
    EXPECT_STREQ(BOX, box->FileName);
    const MeshInstance* in = GetMeshInstance((uint32_t)A->Meshes[0]->MeshId);
    ASSERT_NE(nullptr, in);
    for (int k = 0; k < 3; k++) {
        EXPECT_FLOAT_EQ(1.0f, in->State.Scale[k]);
        EXPECT_FLOAT_EQ(0.0f, in->State.PositionOffset[k]);
        EXPECT_FLOAT_EQ(0.0f, in->State.AngularVelocity[k]);
    }
    EXPECT_EQ(0, A->Meshes[0]->Instanced);

    ASSERT_EQ(0, AddAssemblyBeam(A.get()));
    const CBeamEntity* b = A->BeamEmitters[0];
    EXPECT_FLOAT_EQ(0.0f, b->PositionStart.y);
    EXPECT_FLOAT_EQ(5.0f, b->PositionEnd.y);
    EXPECT_FLOAT_EQ(1.01f, b->LifeTime);
    EXPECT_FLOAT_EQ(1.0f, b->EmissionTime);
    ASSERT_EQ(1u, b->Patch.ElementNum());
    EXPECT_EQ(3, *b->Patch[0]);
    EXPECT_EQ(1, b->StartColor.GetPointNum());
    EXPECT_EQ(1, b->Size.GetPointNum());
    EXPECT_EQ(0, b->RunFlags[0] + b->RunFlags[1]);
    EXPECT_EQ(2, b->RunFlags[2] + b->RunFlags[3]);

    ASSERT_EQ(0, AddAssemblyParticle(A.get()));
    const CParticleEmiter* p = A->ParticleEmitters[0];
    ASSERT_EQ(3, p->ColorCurve.GetPointNum());
    const float times[] = { 0.0f, 2.0f, 4.0f };
    const float alphas[] = { 0.0f, 1.0f, 0.0f };
    for (int i = 0; i < 3; i++) {
        EXPECT_FLOAT_EQ(times[i], p->ColorCurve.Nodes[i]->time);
        EXPECT_FLOAT_EQ(alphas[i], p->ColorCurve.Nodes[i]->value.w);
    }
    EXPECT_EQ(1, p->SizeCurve.GetPointNum());
    EXPECT_FLOAT_EQ(4.0f, p->EmissionTime);
    EXPECT_EQ(1, p->EmissionCount);
    EXPECT_FLOAT_EQ(4.0f, p->LifeTime);
    EXPECT_EQ(&A->WorldMatrix, p->ParentMatrix);
    ASSERT_EQ(1u, p->Patches.ElementNum());
    EXPECT_EQ(0, *p->Patches[0]);

    ASSERT_EQ(0, AddAssemblyLight(A.get()));
    EXPECT_STREQ(ASSEMBLY_DEFAULT_LIGHT, A->LightEmitters[0]->Path);
    EXPECT_FLOAT_EQ(2.0f, A->LightEmitters[0]->Lifetime);
    EXPECT_EQ(2, A->LightEmitters[0]->RadiusGraph.GetPointNum());
    EXPECT_EQ(-1, AddAssemblyBoxMesh(nullptr));
}

// Clones: a light drawn at 0.5 comes back at 1.0 with the source's position and file; a
// particle emitter follows the assembly only when its source did; a mesh part gets its own
// instance of the same model; other kinds and bad indices give nothing.
TEST_F(AssemblyEdit, ClonesCopyTheirSourceAndKeepTheirRules)
{
    AddAssemblyLight(A.get());
    A->LightEmitters[0]->DrawDistance = 0.5f;
    A->LightEmitters[0]->Position = qeFloat3(1.0f, 2.0f, 3.0f);
    A->LightEmitters[0]->ParentMatrix = &A->WorldMatrix;
    ASSERT_EQ(1, CloneAssemblyPart(A.get(), APK_LIGHT, 0));
    const CLightEmitter* copy = A->LightEmitters[1];
    EXPECT_FLOAT_EQ(1.0f, copy->DrawDistance);
    EXPECT_FLOAT_EQ(2.0f, copy->Position.y);
    EXPECT_EQ(&A->WorldMatrix, copy->ParentMatrix);
    EXPECT_STREQ(A->LightEmitters[0]->Path, copy->Path);
    EXPECT_EQ(2, copy->RadiusGraph.GetPointNum());

    AddAssemblyParticle(A.get());
    AddAssemblyParticle(A.get());
    A->ParticleEmitters[1]->ParentMatrix = nullptr;
    ASSERT_EQ(2, CloneAssemblyPart(A.get(), APK_PARTICLE, 0));
    ASSERT_EQ(3, CloneAssemblyPart(A.get(), APK_PARTICLE, 1));
    EXPECT_EQ(&A->WorldMatrix, A->ParticleEmitters[2]->ParentMatrix);
    EXPECT_EQ(nullptr, A->ParticleEmitters[3]->ParentMatrix);
    EXPECT_EQ(3, A->ParticleEmitters[2]->ColorCurve.GetPointNum());
    EXPECT_EQ(1, A->ParticleEmitters[3]->RunFlags[2]);

    AddAssemblyBoxMesh(A.get());
    A->Meshes[0]->DrawDistance = 123.0f;
    ASSERT_EQ(1, CloneAssemblyPart(A.get(), APK_MESH, 0));
    EXPECT_NE(A->Meshes[0]->MeshId, A->Meshes[1]->MeshId);
    EXPECT_FLOAT_EQ(123.0f, A->Meshes[1]->DrawDistance);
    ASSERT_NE(nullptr, MeshOf(A->Meshes[1]->MeshId));
    EXPECT_STREQ(BOX, MeshOf(A->Meshes[1]->MeshId)->FileName);

    struct Bad {
        int32_t kind, index;
    };
    for (const Bad c : { Bad{ APK_BEAM, 0 }, Bad{ APK_DUMMY, 0 }, Bad{ APK_FLARE, 0 }, Bad{ APK_LIGHT, 9 },
                         Bad{ APK_MESH, -1 }, Bad{ APK_PARTICLE, 4 } }) {
        EXPECT_EQ(-1, CloneAssemblyPart(A.get(), c.kind, c.index)) << c.kind << " " << c.index;
    }
    EXPECT_EQ(2u, A->Meshes.ElementNum());
    EXPECT_EQ(2u, A->LightEmitters.ElementNum());
}

// A static save writes the model as type 4 and its materials beside it, for a name ending
// in ".mdl" and for one with a longer extension (whose last two letters are not "dl"), and
// points the mesh at both; a save that cannot be written leaves the names alone.
TEST_F(AssemblyEdit, AStaticSaveWritesTheModelAndItsMaterialsAndNamesThem)
{
    QE_Mesh* mesh = BoxWithMaterials();
    ASSERT_NE(nullptr, mesh);
    ASSERT_GT(mesh->MeshMaterials.ElementNum(), 0u);
    struct Case {
        const wchar_t* path;
        const wchar_t* materials;
    };
    for (const Case c : { Case{ L"AsmEdit\\Saved.mdl", L"AsmEdit\\Saved.mtr" }, Case{ L"AsmEdit\\Other.model", L"AsmEdit\\Other.mtr" } }) {
        ASSERT_TRUE(SaveAssemblyMeshAsStatic(A.get(), 0, c.path)) << Narrow(c.path);
        EXPECT_STREQ(c.path, mesh->FileName);
        EXPECT_STREQ(c.materials, mesh->MaterialFileName);
        auto back = std::make_unique<QE_Mesh>();
        ASSERT_TRUE(ReadMeshFile(back.get(), c.path, false)) << Narrow(c.path);
        EXPECT_EQ(24, back->MeshVertexBuffer.VertexCount);
        EXPECT_FALSE(ReadFileBytes(c.materials).empty()) << Narrow(c.materials);
    }
    EXPECT_FALSE(SaveAssemblyMeshAsStatic(A.get(), 0, L"AsmEdit\\NoSuchFolder\\X.mdl"));
    EXPECT_STREQ(L"AsmEdit\\Other.model", mesh->FileName);
    EXPECT_FALSE(SaveAssemblyMeshAsStatic(A.get(), 3, L"AsmEdit\\Y.mdl"));
}

// A new level of detail is shown at once with distances 2000 and 3000; the material copy
// gives the level copies of the part's materials, leaves the part's own alone and writes a
// binary level back as binary; a deleted level goes, keeping the order of the rest.
TEST_F(AssemblyEdit, LevelsOfDetailAreAddedGivenMaterialsAndDeleted)
{
    QE_Mesh* box = BoxWithMaterials();
    ASSERT_NE(nullptr, box);
    ASSERT_GT(box->MeshMaterials.ElementNum(), 0u);
    ASSERT_TRUE(box->SaveCompressedMeshMdlToFile(L"AsmEdit\\Lod.mdl"));
    ASSERT_EQ(0, AddAssemblyLod(A.get(), 0, L"AsmEdit\\Lod.mdl"));
    ASSERT_EQ(1, AddAssemblyLod(A.get(), 0, BOX));
    const QE_AssemblyMeshLOD* lod = A->Meshes[0]->LODs[0];
    EXPECT_FLOAT_EQ(2000.0f, lod->DrawDistance);
    EXPECT_FLOAT_EQ(3000.0f, lod->StreamDistance);
    const MeshInstance* shown = GetMeshInstance((uint32_t)lod->MeshId);
    ASSERT_NE(nullptr, shown);
    EXPECT_EQ(1, shown->State.Visible);
    EXPECT_EQ(1, shown->State.InView);

    QE_Mesh* level = MeshOf(lod->MeshId);
    ASSERT_NE(nullptr, level);
    const uint32_t partMaterial = *box->MeshMaterials[0];
    const uint32_t count = box->MeshMaterials.ElementNum();
    ASSERT_TRUE(CopyMaterialToAssemblyLod(A.get(), 0, 0));
    ASSERT_EQ(count, level->MeshMaterials.ElementNum());
    EXPECT_NE(partMaterial, *level->MeshMaterials[0]);   // a material of its own
    EXPECT_EQ(partMaterial, *box->MeshMaterials[0]);
    const std::string model = ReadFileBytes(L"AsmEdit\\Lod.mdl");
    ASSERT_GE(model.size(), 6u);
    EXPECT_EQ(std::string("b\0i\0n\0", 6), model.substr(0, 6)) << "a binary level stays binary";
    EXPECT_STREQ(L"AsmEdit\\Lod.mtr", level->MaterialFileName);
    auto back = std::make_unique<QE_Mesh>();
    copywchar(L"AsmEdit\\Lod.mtr", back->MaterialFileName);
    ASSERT_TRUE(ReadMeshFile(back.get(), L"AsmEdit\\Lod.mdl", true));
    EXPECT_EQ(count, back->MeshMaterials.ElementNum()) << "the copied materials are read back with the level";
    EXPECT_EQ(24, back->MeshVertexBuffer.VertexCount);

    EXPECT_FALSE(CopyMaterialToAssemblyLod(A.get(), 0, 5));
    const int32_t second = A->Meshes[0]->LODs[1]->MeshId;
    ASSERT_TRUE(DeleteAssemblyLod(A.get(), 0, 0));
    ASSERT_EQ(1u, A->Meshes[0]->LODs.ElementNum());
    EXPECT_EQ(second, A->Meshes[0]->LODs[0]->MeshId);
    EXPECT_FALSE(DeleteAssemblyLod(A.get(), 0, 1));
    EXPECT_EQ(-1, AddAssemblyLod(A.get(), 0, L"AsmEdit\\Missing.mdl"));
    EXPECT_EQ(1u, A->Meshes[0]->LODs.ElementNum());
}

// Collision meshes are hidden collision-class meshes, listed by name in LSB_COLLISION; a
// deleted one is replaced by the last. The hit model from an .mdl replaces the old one; an
// FBX file whose .mdl already exists, or another extension, is refused and keeps both the
// file and the old hit model.
TEST_F(AssemblyEdit, CollisionMeshesAndTheHitModel)
{
    AddAssemblyBoxMesh(A.get());
    QE_Mesh* box = MeshOf(A->Meshes[0]->MeshId);
    ASSERT_NE(nullptr, box);
    for (const wchar_t* name : { L"AsmEdit\\First.mdl", L"AsmEdit\\Second.mdl", L"AsmEdit\\Third.mdl" }) {
        ASSERT_TRUE(box->SaveMeshToFileTxt(name, -1)) << Narrow(name);
    }
    for (const wchar_t* name : { L"AsmEdit\\First.mdl", L"AsmEdit\\Second.mdl", L"AsmEdit\\Third.mdl" }) {
        ASSERT_GE(AddAssemblyCollisionMesh(A.get(), name), 0);
    }
    QE_Mesh* first = MeshOf(*A->CollisionMeshes[0]);
    ASSERT_NE(nullptr, first);
    EXPECT_EQ(MESH_CLASS_COLLISION, first->RenderClass);
    EXPECT_EQ(0, GetMeshInstance((uint32_t)*A->CollisionMeshes[0])->State.Visible);
    ShowAssemblyEditorPropsPanel(true);
    CListBox* list = P()->GetListBox(L"LSB_COLLISION");
    ASSERT_EQ(3, list->RowCount);
    EXPECT_STREQ(L"Second", list->GetFirstCell(1)->Text);
    EXPECT_EQ(GetMeshInstance((uint32_t)*A->CollisionMeshes[0]), GetSelectedCollisionInstance());
    ASSERT_TRUE(DeleteAssemblyCollisionMesh(A.get(), 0));
    RefreshCollisionList();
    ASSERT_EQ(2, list->RowCount);
    EXPECT_STREQ(L"Third", list->GetFirstCell(0)->Text);
    EXPECT_FALSE(DeleteAssemblyCollisionMesh(A.get(), 2));

    ASSERT_TRUE(SetAssemblyHitModel(A.get(), L"AsmEdit\\First.MDL"));
    const int32_t hit = A->CollisionMesh;
    ASSERT_NE(-1, hit);
    EXPECT_EQ(MESH_CLASS_COLLISION, MeshOf(hit)->RenderClass);
    ASSERT_TRUE(WriteFileBytes(L"AsmEdit\\Second.fbx", "not read"));
    const std::string kept = ReadFileBytes(L"AsmEdit\\Second.mdl");
    EXPECT_FALSE(SetAssemblyHitModel(A.get(), L"AsmEdit\\Second.fbx"));
    EXPECT_EQ(kept, ReadFileBytes(L"AsmEdit\\Second.mdl"));
    EXPECT_FALSE(SetAssemblyHitModel(A.get(), L"AsmEdit\\First.obj"));
    EXPECT_EQ(hit, A->CollisionMesh);
    EXPECT_FALSE(SetAssemblyHitModel(A.get(), L"AsmEdit\\Missing.mdl"));
    EXPECT_EQ(hit, A->CollisionMesh) << "a model that cannot be read keeps the old hit model";
    EXPECT_EQ(-1, AddAssemblyCollisionMesh(A.get(), L"AsmEdit\\Missing.mdl"));
    EXPECT_EQ(2u, A->CollisionMeshes.ElementNum());
}

// A hit model from a real FBX scene: written beside it as an .mdl (the extension in capitals
// counts) and loaded from there; a second FBX whose .mdl already stands there is refused
// before the import, and that file keeps its bytes and the assembly its hit model.
TEST_F(AssemblyEdit, AnFbxHitModelIsWrittenBesideItButNeverOverAFileThere)
{
    FbxWriterScene crate;
    FbxWriterNode node;
    node.Name = "Crate";
    node.HasMesh = true;
    node.Mesh = FbxCubeMesh(true);
    node.Mesh.PolygonMaterials = { 0 };
    node.Materials = { "Wood" };
    crate.Nodes.push_back(node);
    const std::string fbx = FbxWriteBinary(FbxSceneDocument(crate, 7500), 7500, FBX_ARRAYS_DEFLATED);
    ASSERT_TRUE(WriteFileBytes(L"AsmEdit\\Crate.FBX", fbx));
    ASSERT_TRUE(WriteFileBytes(L"AsmEdit\\Taken.fbx", fbx));
    ASSERT_TRUE(WriteFileBytes(L"AsmEdit\\Taken.mdl", "someone's model"));

    ASSERT_TRUE(SetAssemblyHitModel(A.get(), L"AsmEdit\\Crate.FBX"));
    const int32_t hit = A->CollisionMesh;
    ASSERT_NE(-1, hit);
    EXPECT_EQ(MESH_CLASS_COLLISION, MeshOf(hit)->RenderClass);
    EXPECT_FALSE(ReadFileBytes(L"AsmEdit\\Crate.mdl").empty()) << "the converted model beside the scene";

    EXPECT_FALSE(SetAssemblyHitModel(A.get(), L"AsmEdit\\Taken.fbx"));
    EXPECT_EQ("someone's model", ReadFileBytes(L"AsmEdit\\Taken.mdl"));
    EXPECT_EQ(hit, A->CollisionMesh);
}

// The mouse pick's segment test in each mesh's own space: the hit nearest the ray's start
// wins, a tie keeps the earlier element, a hidden mesh is never hit, and the segment reaches
// 30,000 units and no further.
TEST_F(AssemblyEdit, APickTakesTheNearestShownMeshWithinThirtyThousandUnits)
{
    for (int i = 0; i < 3; i++) {
        ASSERT_EQ(i, AddAssemblyBoxMesh(A.get()));
    }
    const qeFloat3 origin(0.0f, 0.0f, -100.0f);
    const qeFloat3 end(0.0f, 0.0f, -100.0f + ASSEMBLY_PICK_LENGTH);
    struct Case {
        const char* what;
        float       z[3];                      // where each box stands on the ray
        int         hidden;                    // the element whose eye is closed, or -1
        int         picked;
    };
    const Case cases[] = {
        { "the nearest", { 50, 10, 200 }, -1, 1 },
        { "a tie keeps the earlier", { 10, 10, 200 }, -1, 0 },
        { "the hidden one is passed by", { 50, 10, 200 }, 1, 0 },
        { "near the segment's end", { 29800, 40000, 50000 }, -1, 0 },
        { "beyond the segment", { 30100, 40000, 50000 }, -1, -1 },
    };
    for (const Case& c : cases) {
        for (int i = 0; i < 3; i++) {
            MeshInstance* in = GetMeshInstance((uint32_t)A->Meshes[(uint32_t)i]->MeshId);
            ASSERT_NE(nullptr, in);
            MatrixTranslationFromVector(in->World, qeFloat3(0.0f, 0.0f, c.z[i]));
            in->State.Visible = i == c.hidden ? 0 : 1;
        }
        int32_t id = -2;
        EXPECT_EQ(c.picked, PickAssemblyMeshElement(A.get(), origin, end, &id)) << c.what;
        EXPECT_EQ(c.picked < 0 ? -1 : A->Meshes[(uint32_t)c.picked]->MeshId, id) << c.what;
    }
}

// Reading a material file into the selected part replaces its materials (the subsets keep
// naming the ones of the file) instead of appending behind them; without a selected part
// nothing happens. Replacing the model gives the part a new mesh that becomes the selection.
TEST_F(AssemblyEdit, TheSelectedPartTakesANewMaterialFileAndANewModel)
{
    EXPECT_FALSE(LoadSelectedAssemblyMaterials(A.get(), L"MorvaData\\Models\\Box\\Box.mtr")) << "no part selected";
    QE_Mesh* box = BoxWithMaterials();
    ASSERT_NE(nullptr, box);
    const uint32_t materials = box->MeshMaterials.ElementNum();
    ASSERT_GT(materials, 0u);
    ASSERT_TRUE(LoadSelectedAssemblyMaterials(A.get(), L"MorvaData\\Models\\Box\\Box.mtr"));
    EXPECT_EQ(materials, box->MeshMaterials.ElementNum());
    EXPECT_STREQ(L"MorvaData\\Models\\Box\\Box.mtr", box->MaterialFileName);

    ASSERT_TRUE(box->SaveMeshToFileTxt(L"AsmEdit\\Other.mdl", -1));
    ASSERT_TRUE(ReplaceSelectedAssemblyModel(A.get(), L"AsmEdit\\Other.mdl"));
    QE_Mesh* other = MeshOf(A->Meshes[0]->MeshId);
    ASSERT_NE(nullptr, other);
    EXPECT_STREQ(L"AsmEdit\\Other.mdl", other->FileName);
    EXPECT_EQ((uint32_t)A->Meshes[0]->MeshId, GetEditorState().SelectedMeshInstance);
    EXPECT_EQ(1, GetMeshInstance((uint32_t)A->Meshes[0]->MeshId)->State.Visible);
    const int32_t kept = A->Meshes[0]->MeshId;
    EXPECT_FALSE(ReplaceSelectedAssemblyModel(A.get(), L"AsmEdit\\Missing.mdl"));
    EXPECT_EQ(kept, A->Meshes[0]->MeshId) << "a model that cannot be read keeps the part's own";
    EXPECT_STREQ(L"AsmEdit\\Other.mdl", MeshOf(kept)->FileName);
}

// The add button opens the six-entry menu; its last entry, chosen, adds a light row. A
// light row's menu clones it; the delete button with the confirmation deletes the
// selected beam but keeps a dummy; the entry "Delete" of a particle row deletes it.
TEST_F(AssemblyEdit, ThePanelsMenusAndTheDeleteConfirmationChangeTheList)
{
    A->Dummies.AddValue(qeFloat3(0, 1, 0));
    AddAssemblyBeam(A.get());
    AddAssemblyParticle(A.get());
    ShowAssemblyEditorPropsPanel(true);
    ASSERT_EQ(3, Parts()->RowCount);
    CButton* add = P()->GetButton(L"BTN_ADD_ASB_ELEMENT");
    ASSERT_STREQ(L"BTN_ADD_ASB_ELEMENT", add->KeyName);
    add->Clicked = true;
    Frame();
    add->Clicked = false;
    EXPECT_TRUE(IsEditorPanelVisible(EP_COMMAND_MENU));
    EXPECT_EQ(AMC_ADD, GetAssemblyMenuContext());
    EXPECT_EQ(6, GetEditorPopup().EntryCount);
    EditorPopupState& popup = GetEditorPopup();
    popup.Chosen = 5;
    popup.ChosenFlag = true;
    Frame();
    ASSERT_EQ(4, Parts()->RowCount);
    EXPECT_EQ(L"LEM_DefaultLight", Row(1));
    EXPECT_FALSE(popup.ChosenFlag);

    Parts()->SetSelectedIndex(1);
    ASSERT_TRUE(RunAssemblyMenuEntry(AMC_LIGHT_ROW, L"Clone"));
    ASSERT_EQ(5, Parts()->RowCount);
    EXPECT_EQ(L"LEM_DefaultLight", Row(2));

    Parts()->SetSelectedIndex(3);              // the beam
    ASSERT_EQ(APK_BEAM, GetAssemblyPartEntry(3).Kind);
    P()->GetButton(L"BTN_DELETE_ASB_ELEMENT")->Clicked = true;
    Frame();
    P()->GetButton(L"BTN_DELETE_ASB_ELEMENT")->Clicked = false;
    EXPECT_TRUE(IsEditorPanelVisible(EP_DELETE_CONFIRM));
    popup.DeleteChosen = true;
    Frame();
    EXPECT_EQ(0u, A->BeamEmitters.ElementNum());
    ASSERT_EQ(4, Parts()->RowCount);
    EXPECT_EQ(0, Parts()->SelectedIndex);

    Parts()->SetSelectedIndex(3);              // the dummy
    ASSERT_EQ(APK_DUMMY, GetAssemblyPartEntry(3).Kind);
    P()->GetButton(L"BTN_DELETE_ASB_ELEMENT")->Clicked = true;
    Frame();
    P()->GetButton(L"BTN_DELETE_ASB_ELEMENT")->Clicked = false;
    popup.DeleteChosen = true;
    Frame();
    EXPECT_EQ(1u, A->Dummies.ElementNum());
    EXPECT_EQ(4, Parts()->RowCount);

    Parts()->SetSelectedIndex(0);              // the particle emitter
    ASSERT_EQ(APK_PARTICLE, GetAssemblyPartEntry(0).Kind);
    ASSERT_TRUE(RunAssemblyMenuEntry(AMC_PARTICLE_ROW, L"Delete"));
    EXPECT_EQ(0u, A->ParticleEmitters.ElementNum());
    EXPECT_EQ(L"LEM_DefaultLight", Row(0));
}

// Two clicks on a particle row open the particle editor on that emitter, two on the beam
// row the beam editor on that beam; panel 7 goes. A first click alone, a click on the eye
// column, or a second click on another row opens nothing.
TEST_F(AssemblyEdit, ADoubleClickOnAnEffectRowOpensItsEditor)
{
    AddAssemblyParticle(A.get());
    AddAssemblyParticle(A.get());
    AddAssemblyBeam(A.get());
    struct Case {
        int32_t firstRow, secondRow;
        float   x;                             // right of the list's left edge
        bool    opens;
    };
    for (const Case c : { Case{ 1, 1, 40.0f, true }, Case{ 2, 2, 40.0f, true }, Case{ 1, 1, 8.0f, false },
                          Case{ 0, 1, 40.0f, false } }) {
        GetEditorState().CurrentParticleEmitter = nullptr;
        GetEditorState().CurrentBeam = nullptr;
        HidePanel(EP_PARTICLE);
        HidePanel(EP_BEAM);
        ShowAssemblyEditorPropsPanel(true);
        CListBox* list = Parts();
        Input.Cursor.renderPos = qeFloat2(list->ScreenPosition.x + c.x, list->ScreenPosition.y + 5.0f);
        for (const int32_t row : { c.firstRow, c.secondRow }) {
            if (!IsEditorPanelVisible(EP_ASSEMBLY)) {
                break;
            }
            list->SetSelectedIndex(row);
            list->Clicked = true;
            Frame();
            list->Clicked = false;
        }
        EXPECT_EQ(!c.opens, IsEditorPanelVisible(EP_ASSEMBLY)) << c.firstRow << " " << c.secondRow << " " << c.x;
        if (c.opens && c.secondRow == 1) {
            EXPECT_EQ(A->ParticleEmitters[1], GetEditorState().CurrentParticleEmitter);
            EXPECT_TRUE(IsEditorPanelVisible(EP_PARTICLE));
        } else if (c.opens) {
            EXPECT_EQ(A->BeamEmitters[0], GetEditorState().CurrentBeam);
            EXPECT_TRUE(IsEditorPanelVisible(EP_BEAM));
        } else {
            EXPECT_FALSE(IsEditorPanelVisible(EP_PARTICLE));
            EXPECT_FALSE(IsEditorPanelVisible(EP_BEAM));
        }
        ShowPanel(EP_ASSEMBLY);
        Frame();                               // the next test case starts a fresh click pair
    }
    Input.Cursor.renderPos = qeFloat2(0.0f, 0.0f);
}

// The four-channel opening: mode, curve, range and exactly the four names of the last
// call; a time span of 0 or below is kept as 0.
TEST_F(AssemblyEdit, TheCurveEditorOpensOnFourChannelsWithTheLastNames)
{
    CGraphHolder state;
    CGraph4 curve;
    struct Case {
        float span;
        float kept;
        uint8_t mode;
    };
    for (const Case c : { Case{ 10.0f, 10.0f, 1 }, Case{ -3.0f, 0.0f, 0 }, Case{ 0.0f, 0.0f, 1 } }) {
        OpenCurveEditor(&state, &curve, 340.0f, 80.0f, c.span, 0.0f, 100.0f, L"A", L"B", L"C", L"D", 0);
        OpenCurveEditor(&state, &curve, 340.0f, 80.0f, c.span, -1.0f, 1.0f, L"Red", L"Green", L"Blue", L"Alpha", c.mode);
        EXPECT_FLOAT_EQ(c.kept, state.MaxTime) << c.span;
        EXPECT_EQ(c.mode, state.Mode);
        EXPECT_EQ(c.mode == 1, state.IsColorValue);
        EXPECT_FLOAT_EQ(-1.0f, state.MaxValueMinimum);
        EXPECT_FLOAT_EQ(1.0f, state.MaxValueMaximum);
        EXPECT_EQ(&curve, state.Curve);
        ASSERT_EQ(4u, state.ElementNames.ElementNum());
        EXPECT_STREQ(L"Red", state.ElementNames[0]);
        EXPECT_STREQ(L"Alpha", state.ElementNames[3]);
    }
    state.ElementNames.ClearPointers();
}

// The scale panel closes on either button and scales nothing.
TEST_F(AssemblyEdit, TheScalePanelClosesOnEitherButtonAndScalesNothing)
{
    A->Scale = qeFloat3(2.0f, 2.0f, 2.0f);
    for (const wchar_t* key : { L"BTN_RESCALE", L"BTN_CANCEL" }) {
        ShowAssemblyScalePanel();
        ASSERT_TRUE(IsEditorPanelVisible(EP_ASSEMBLY_SCALE));
        CButton* button = EditorPanel(EP_ASSEMBLY_SCALE)->GetButton(key);
        ASSERT_STREQ(key, button->KeyName);
        UpdateAssemblyScalePanel();
        EXPECT_TRUE(IsEditorPanelVisible(EP_ASSEMBLY_SCALE)) << "no press, still shown";
        button->Pressed = true;
        UpdateAssemblyScalePanel();
        button->Pressed = false;
        EXPECT_FALSE(IsEditorPanelVisible(EP_ASSEMBLY_SCALE)) << Narrow(key);
        EXPECT_FLOAT_EQ(2.0f, A->Scale.x);
    }
}

// The selected row sets the editor's selection: a particle row the current emitter (which
// the particle mode edits), a beam row the current beam, a mesh row the selected mesh, each
// clearing the others; a dummy row leaves them.
TEST_F(AssemblyEdit, TheSelectedRowIsTheEditorsSelection)
{
    AddAssemblyBoxMesh(A.get());
    AddAssemblyParticle(A.get());
    AddAssemblyBeam(A.get());
    A->Dummies.AddValue(qeFloat3(0, 0, 0));
    ShowAssemblyEditorPropsPanel(true);
    ASSERT_EQ(4, Parts()->RowCount);
    EditorState& state = GetEditorState();
    struct Case {
        int32_t row;
        void*   emitter;
        void*   beam;
        uint32_t mesh;
    };
    const uint32_t box = (uint32_t)A->Meshes[0]->MeshId;
    for (const Case c : { Case{ 1, A->ParticleEmitters[0], nullptr, 0xFFFFFFFFu }, Case{ 2, nullptr, A->BeamEmitters[0], 0xFFFFFFFFu },
                          Case{ 0, nullptr, nullptr, box }, Case{ 3, nullptr, nullptr, box } }) {
        Parts()->SetSelectedIndex(c.row);
        Parts()->SelectionChanged = true;
        Frame();
        Parts()->SelectionChanged = false;
        EXPECT_EQ(c.emitter, state.CurrentParticleEmitter) << c.row;
        EXPECT_EQ(c.beam, state.CurrentBeam) << c.row;
        EXPECT_EQ(c.mesh, state.SelectedMeshInstance) << c.row;
    }
}

// A mesh row lists "Default" and its levels in LSB_MODELLOD; the level row's "Delete" entry
// takes the selected level away and the list follows.
TEST_F(AssemblyEdit, TheLevelListShowsTheLevelsAndItsMenuDeletesOne)
{
    AddAssemblyBoxMesh(A.get());
    ASSERT_TRUE(MeshOf(A->Meshes[0]->MeshId)->SaveMeshToFileTxt(L"AsmEdit\\Level.mdl", -1));
    ASSERT_EQ(0, AddAssemblyLod(A.get(), 0, L"AsmEdit\\Level.mdl"));
    ShowAssemblyEditorPropsPanel(true);
    CListBox* lods = P()->GetListBox(L"LSB_MODELLOD");
    ASSERT_EQ(2, lods->RowCount);
    EXPECT_STREQ(L"Default", lods->GetFirstCell(0)->Text);
    EXPECT_STREQ(L"Level", lods->GetFirstCell(1)->Text);
    lods->SetSelectedIndex(1);
    ASSERT_TRUE(RunAssemblyMenuEntry(AMC_LOD_ROW, L"Delete"));
    EXPECT_EQ(0u, A->Meshes[0]->LODs.ElementNum());
    EXPECT_EQ(1, lods->RowCount);
    EXPECT_EQ(0, lods->SelectedIndex);
}

// The property panel laid out for each kind of the selected row: the kind's label, its
// rows shown and the other kinds' hidden, captions at x 3 and values at x 82, rows 18 apart;
// the assembly-wide boxes that are only filled stay hidden; the panel is 278 wide and ends
// at 338 when the selected row has no entry.
TEST_F(AssemblyEdit, ThePropertyPanelShowsTheRowsOfTheSelectedKind)
{
    InitFlareSystem();
    AddAssemblyBoxMesh(A.get());
    AddAssemblyParticle(A.get());
    AddAssemblyLight(A.get());
    AddAssemblyBeam(A.get());
    A->Dummies.AddValue(qeFloat3(0, 1, 0));
    A->Flares.AddValue(CreateFlare());
    ShowAssemblyEditorPropsPanel(true);
    ASSERT_EQ(6, Parts()->RowCount);
    struct Case {
        int32_t        Row;
        const wchar_t* Label;
        std::vector<const wchar_t*> Shown, Hidden;
    };
    const Case cases[] = {
        { 0, L"M_O_D_E_L", { L"EDB_SCALE", L"EDB_ANGULARSPEED", L"LSB_MODELLOD", L"EDB_LODSTREAMDISTANCE", L"EDB_MODELFILE",
                             L"EDB_MATERIALFILE", L"BTN_POSITION_RESET", L"COM_OBJSORT" },
          { L"CHB_PARTMATRIX", L"EDB_POSITION2", L"BTN_SAVELIGHT", L"LSB_ANIMFILE" } },
        { 1, L"P_A_R_T_I_C_L_E", { L"CHB_PARTMATRIX", L"EDB_POSITION", L"EDB_LODDISTANCE" },
          { L"EDB_SCALE", L"LSB_MODELLOD", L"BTN_POSITION_RESET", L"COM_LIGHTTRANSTYPE" } },
        { 2, L"L_I_G_H_T", { L"EDB_POSITION", L"EDB_LODDISTANCE", L"COM_LIGHTTRANSTYPE", L"BTN_SAVELIGHT", L"BTN_COLORGRAPH" },
          { L"CHB_PARTMATRIX", L"EDB_SCALE", L"EDB_POSITION2" } },
        { 3, L"B_E_A_M", { L"CHB_PARTMATRIX", L"EDB_POSITION", L"EDB_POSITION2" }, { L"EDB_LODDISTANCE", L"EDB_SCALE" } },
        { 4, L"D_U_M_M_Y", { L"CHB_PARTMATRIX", L"EDB_POSITION", L"EDB_ANGULARSPEED" }, { L"EDB_POSITION2", L"EDB_SCALE" } },
        { 5, L"F_L_A_R_E", { L"EDB_POSITION", L"EDB_POSITION2", L"EDB_SCALE", L"EDB_LODDISTANCE", L"EDB_ANGULARSPEED" },
          { L"CHB_PARTMATRIX", L"LSB_MODELLOD", L"BTN_LOADLIGHT" } },
    };
    const auto visible = [&](const wchar_t* key) -> const CGuiBaseObject* {
        switch (key[0] == L'E' ? 0 : key[0] == L'B' ? 1 : key[0] == L'L' ? 2 : key[1] == L'O' ? 3 : 4) {
        case 0: return P()->GetEditBox(key);
        case 1: return P()->GetButton(key);
        case 2: return P()->GetListBox(key);
        case 3: return P()->GetComboBox(key);
        default: return P()->GetCheckBox(key);
        }
    };
    for (const Case& c : cases) {
        Parts()->SetSelectedIndex(c.Row);
        RefreshAssemblyEditorPropsPanel(true);
        EXPECT_STREQ(c.Label, P()->GetEditBox(L"EDB_PARTSORT")->EditText);
        for (const wchar_t* key : c.Shown) {
            const CGuiBaseObject* o = visible(key);
            EXPECT_STREQ(key, o->KeyName);
            EXPECT_TRUE(o->Visible) << c.Row << " " << std::wstring(key).c_str();
        }
        for (const wchar_t* key : c.Hidden) {
            EXPECT_FALSE(visible(key)->Visible) << c.Row << " " << std::wstring(key).c_str();
        }
        for (const wchar_t* key : { L"EDB_MASS", L"EDB_VISDIST", L"EDB_SPHEREHITTDIST", L"EDB_CAPTION_MASS" }) {
            EXPECT_FALSE(P()->GetEditBox(key)->Visible) << std::wstring(key).c_str();
        }
        EXPECT_FLOAT_EQ(278.0f, P()->Size.x);
        const CEditBox* caption = P()->GetEditBox(L"EDB_CAPTION_POSITION");
        const CEditBox* value = P()->GetEditBox(L"EDB_POSITION");
        if (c.Row != 0) {                      // the mesh rows above position vary with its animation
            EXPECT_FLOAT_EQ(3.0f, caption->Position.x);
            EXPECT_FLOAT_EQ(82.0f, value->Position.x);
            EXPECT_FLOAT_EQ(caption->Position.y, value->Position.y);
        }
    }
    EXPECT_FLOAT_EQ(P()->GetEditBox(L"EDB_CAPTION_MEHANICSORT")->Position.y + 18.0f,
                    P()->GetEditBox(L"EDB_CAPTION_COLLRADIUS")->Position.y);
    ClearAssemblyPartList();                   // a selected row without an entry
    RefreshAssemblyEditorPropsPanel(true);
    EXPECT_FLOAT_EQ(338.0f, P()->Size.y);
    EXPECT_FALSE(P()->GetEditBox(L"EDB_POSITION")->Visible);
}

// Each box's Enter applies its value: the assembly's (shown again with their formats), a
// mesh part's scale, turn speed in degrees and distances by level row, a light's draw
// distance raised to 1, a particle emitter's matrix link, a beam's ends, a flare's distance.
TEST_F(AssemblyEdit, ThePropertyBoxesApplyTheirValues)
{
    InitFlareSystem();
    AddAssemblyBoxMesh(A.get());
    ASSERT_GE(AddAssemblyLod(A.get(), 0, BOX), 0);
    AddAssemblyParticle(A.get());
    AddAssemblyLight(A.get());
    AddAssemblyBeam(A.get());
    A->Flares.AddValue(CreateFlare());
    ShowAssemblyEditorPropsPanel(true);
    const auto enter = [&](const wchar_t* key, const wchar_t* text) {
        CEditBox* box = P()->GetEditBox(key);
        box->SetText(text, true);
        box->EnterPressed = true;
        Parts()->SelectionChanged = false;     // the list's one-frame flags, as its own update leaves them
        P()->GetListBox(L"LSB_MODELLOD")->SelectionChanged = false;
        Frame();
        box->EnterPressed = false;
    };
    // The view's bounds sphere and box (two boxes here) follow the radius and the box's size
    // at once; the mass leaves them as they are.
    auto display = std::make_unique<QE_Assembly>();
    ASSERT_EQ(0, AddAssemblyBoxMesh(display.get()));
    ASSERT_EQ(1, AddAssemblyBoxMesh(display.get()));
    EditorState& state = GetEditorState();
    state.BoundSphereModel = (uint32_t)display->Meshes[0]->MeshId;
    state.BoundBoxModel = (uint32_t)display->Meshes[1]->MeshId;
    MeshInstance* sphere = GetMeshInstance(state.BoundSphereModel);
    MeshInstance* bounds = GetMeshInstance(state.BoundBoxModel);
    ASSERT_NE(nullptr, sphere);
    ASSERT_NE(nullptr, bounds);
    enter(L"EDB_COLLRADIUS", L"12.34567");
    EXPECT_FLOAT_EQ(12.34567f, A->FrustumRadius);
    EXPECT_FLOAT_EQ(12.34567f, sphere->State.Scale[0]);
    sphere->State.Scale[0] = 0.5f;
    enter(L"EDB_MASS", L"7.5");
    EXPECT_FLOAT_EQ(7.5f, A->Mass);
    EXPECT_FLOAT_EQ(0.5f, sphere->State.Scale[0]) << "the mass does not touch the bounds display";
    enter(L"EDB_AABBSIZE", L"1, 2, 3.25");
    EXPECT_FLOAT_EQ(3.25f, A->AABB.HalfSize.z);
    EXPECT_FLOAT_EQ(6.5f, bounds->State.Scale[2]);
    state.BoundSphereModel = state.BoundBoxModel = 0xFFFFFFFFu;
    display->Release();
    enter(L"EDB_AABBPOS", L"4, 5, 6");
    EXPECT_FLOAT_EQ(4.0f, A->AABB.Centre.x);
    EXPECT_FLOAT_EQ(3.25f, A->AABB.HalfSize.z);   // the size kept
    enter(L"EDB_SPHEREHITTDIST", L"40");
    EXPECT_FLOAT_EQ(40.0f, A->HitSphereDistance);
    ShowAssemblyEditorPropsPanel(false);
    EXPECT_STREQ(L"12.346", P()->GetEditBox(L"EDB_COLLRADIUS")->EditText);
    EXPECT_STREQ(L"4.0, 5.0, 6.0", P()->GetEditBox(L"EDB_AABBPOS")->EditText);
    EXPECT_STREQ(L"7.50", P()->GetEditBox(L"EDB_MASS")->EditText);

    Parts()->SetSelectedIndex(0);              // the box: its scale, turn speed and distances
    RefreshAssemblyEditorPropsPanel(true);
    enter(L"EDB_SCALE", L"2, 3, 4");
    enter(L"EDB_ANGULARSPEED", L"180, 0, 90");
    enter(L"EDB_ROTATION", L"90, 0, 0");
    const MeshInstance* in = GetMeshInstance((uint32_t)A->Meshes[0]->MeshId);
    EXPECT_FLOAT_EQ(3.0f, in->State.Scale[1]);
    EXPECT_NEAR(3.14159265f, in->State.AngularVelocity[0], 1e-5f);
    EXPECT_NEAR(1.5707963f, in->State.AngularVelocity[2], 1e-5f);
    EXPECT_NEAR(1.5707963f, in->State.Rotation[0], 1e-5f);
    RefreshAssemblyEditorPropsPanel(true);
    EXPECT_STREQ(L"90.0000, 0.0000, 0.0000", P()->GetEditBox(L"EDB_ROTATION")->EditText);
    EXPECT_STREQ(L"2.0000, 3.0000, 4.0000", P()->GetEditBox(L"EDB_SCALE")->EditText);
    enter(L"EDB_LODDISTANCE", L"150");
    P()->GetListBox(L"LSB_MODELLOD")->SetSelectedIndex(1);
    enter(L"EDB_LODDISTANCE", L"900");
    enter(L"EDB_LODSTREAMDISTANCE", L"950");
    EXPECT_FLOAT_EQ(150.0f, A->Meshes[0]->DrawDistance);
    EXPECT_FLOAT_EQ(900.0f, A->Meshes[0]->LODs[0]->DrawDistance);
    EXPECT_FLOAT_EQ(950.0f, A->Meshes[0]->LODs[0]->StreamDistance);
    P()->GetListBox(L"LSB_MODELLOD")->SelectionChanged = true;
    Parts()->SelectionChanged = false;
    Frame();
    EXPECT_STREQ(L"900.00", P()->GetEditBox(L"EDB_LODDISTANCE")->EditText);

    Parts()->SetSelectedIndex(2);              // the light
    RefreshAssemblyEditorPropsPanel(true);
    enter(L"EDB_LODDISTANCE", L"0.2");
    EXPECT_FLOAT_EQ(1.0f, A->LightEmitters[0]->DrawDistance);
    enter(L"EDB_POSITION", L"1, 2, 3");
    EXPECT_FLOAT_EQ(2.0f, A->LightEmitters[0]->Position.y);

    Parts()->SetSelectedIndex(1);              // the particle emitter lets go of the assembly
    RefreshAssemblyEditorPropsPanel(true);
    CCheckBox* follows = P()->GetCheckBox(L"CHB_PARTMATRIX");
    EXPECT_TRUE(follows->Checked);
    follows->Checked = false;
    follows->Toggled = true;
    Parts()->SelectionChanged = false;
    Frame();
    follows->Toggled = false;
    EXPECT_EQ(nullptr, A->ParticleEmitters[0]->ParentMatrix);
    enter(L"EDB_LODDISTANCE", L"333");
    EXPECT_FLOAT_EQ(333.0f, A->ParticleEmitters[0]->DrawDistance);

    Parts()->SetSelectedIndex(3);              // the beam's ends
    RefreshAssemblyEditorPropsPanel(true);
    enter(L"EDB_POSITION2", L"0, 9, 0");
    EXPECT_FLOAT_EQ(9.0f, A->BeamEmitters[0]->PositionEnd.y);
    EXPECT_EQ(A->BeamEmitters[0], GetEditorState().CurrentBeam);

    Parts()->SetSelectedIndex(4);              // the flare's distance
    RefreshAssemblyEditorPropsPanel(true);
    enter(L"EDB_LODDISTANCE", L"640");
    EXPECT_FLOAT_EQ(640.0f, GetFlare(*A->Flares[0])->Distance);
}
