// The editor's level object and material panels on the editor's own panel list: the shader
// sort file and its last-match rule, the caption files, the material layout by shader kind,
// the material panel's refresh and per-frame copy into the material, the level object list
// with its kind filter, delete and copy menu, and the generic object panel's rows.
#include "PanelLevelObjects.h"
#include "QE_EditorSceneEditing.h"
#include "PanelMaterialParam.h"
#include "PanelAssemblyParts.h"
#include "QE_Assembly.h"
#include "PanelObjectManipulation.h"
#include "PanelObjectProperties.h"
#include "PanelSceneObjects.h"
#include "PanelPopups.h"
#include "ShadewrightState.h"
#include "QDL2_GameGlobal.h"
#include "Morvane_Path.h"
#include "Morvane_World.h"
#include "QE_BaseTable.h"
#include "QE_EngineGlobal.h"
#include "QE_GUI_CheckBox.h"
#include "QE_GUI_ComboBox.h"
#include "QE_GUI_Controls.h"
#include "QE_GUI_EditBox.h"
#include "QE_GUI_ListBox.h"
#include "QE_GUI_Panel.h"
#include "QE_GUI_ScrollBars.h"
#include "QE_Input.h"
#include "QE_MaterialList.h"
#include "QE_ShaderList.h"
#include "QE_StaticMeshList.h"
#include "QE_Sprite.h"
#include "QE_TextList.h"
#include "QE_Windows.h"
#include "GuiFixtures.h"
#include "TestFiles.h"
#include "ShadewrightPanelFixtures.h"

#include "LogCapture.h"
#include <gtest/gtest.h>
#include <cwchar>
#include <string>
#include <vector>

namespace {

::testing::Environment* const GuiRelease = AddGuiReleaseEnvironment();

// Returning a std::wstring makes the callers' EXPECT_EQ compare characters, where two character
// pointers would be compared by address.
std::wstring Text(int32_t panel, const wChar* box)
{
    return EditorPanel(panel)->GetEditBox(box)->EditText;
}

// Sort files -----------------------------------------------------------------------------

struct SortCase {
    const char*  File;
    const wChar* Shader;                       // looked up after reading
    // The number the reader returns. It counts entries at each Sort word, so a block without a
    // Name still counts: the c.fx case has one Name and two Sorts and gives 2.
    int32_t      Entries;
    int32_t      Kind;                         // the current kind after the look-up
};

TEST(ShadewrightShaderSort, TheTokenizerMakesAnEntryAtEachSortAndTheLastMatchDecides)
{
    LoadShadewrightPanels();
    // In the second case both names are the same but for letter case, and the later entry decides,
    // so PBR_TRANSPEX wins over PBR_LM. In the c.fx case the second block has no Name, yet c.fx
    // ends as PBR_LM_DET: the tokenizer keeps the last name it read across blocks. With an empty
    // name for that block the look-up would have stopped at PBR_DET.
    const SortCase cases[] = {
        { "Shader { Name: pbr_shader.fx Sort: PBR_TESS }", L"pbr_shader.fx", 1, SHADER_KIND_PBR_TESS },
        { "Shader {\r\n Name: a.fx\r\n Sort: PBR_LM }\r\nShader { Name: A.FX Sort: PBR_TRANSPEX }", L"a.fx", 2,
          SHADER_KIND_PBR_TRANSPEX },
        { "junk words Shader { Name: b.fx Sort: NOT_A_KIND }", L"b.fx", 1, SHADER_KIND_PBR },
        { "Shader { Sort: PBR_DET }", L"", 1, SHADER_KIND_PBR_DET },              // no name yet: an empty one
        { "Shader { Name: c.fx Sort: PBR_DET } Shader { Sort: PBR_LM_DET }", L"c.fx", 2, SHADER_KIND_PBR_LM_DET },
        { "Shader { Name: d.fx Sort: PBR_TESS_DET", L"d.fx", 1, SHADER_KIND_PBR_TESS_DET },   // ends in the block
        { "Shader { Name: e.fx Sort: PBR_LM }", L"other.fx", 1, 5 },                       // no match: kind kept
    };
    for (const SortCase& c : cases) {
        // The entries and the current kind are both global, so each case starts by dropping the
        // entries and setting the kind again. Without this the entries of earlier cases would add
        // to the count and could match the look-up.
        ReleaseEditorShaderSort();
        // The last case looks up a shader its file does not name and expects this 5 back, which
        // shows that a failed look-up writes nothing.
        SetCurrentShaderKind(5);
        ASSERT_TRUE(WriteFileBytes(L"SortCase.txt", c.File));
        EXPECT_EQ(ReadEditorShaderSortFile(L"SortCase.txt"), c.Entries) << c.File;
        LookUpShaderSort(c.Shader);
        EXPECT_EQ(GetCurrentShaderKind(), c.Kind) << c.File;
    }
    // Drops the last case's entries so that tests run later do not find e.fx in the shared list.
    ReleaseEditorShaderSort();
}

TEST(ShadewrightShaderSort, TheFileStemDropsFoldersAndTheLastExtension)
{
    // The dot is looked for in the file name alone: in "Folder.d\file" the only dot belongs to the
    // folder, and cutting there would lose the name. With two dots just the part after the last
    // one goes, so "pbr.tess.fx" keeps "pbr.tess".
    struct Case {
        const wChar* Path;
        const wChar* Stem;
    } cases[] = {
        { L"Data\\Shaders\\PBR\\pbr_shader.fx", L"pbr_shader" },
        { L"pbr.tess.fx", L"pbr.tess" },
        { L"noextension", L"noextension" },
        { L"Folder.d\\file", L"file" },
        { L"", L"" },
    };
    for (const Case& c : cases) {
        // The buffer is left unset on purpose of the empty path: GetFileStem has to write the
        // terminator itself for the comparison with an empty string to hold.
        wChar stem[SHADER_FILE_STEM];
        EXPECT_STREQ(GetFileStem(c.Path, stem), c.Stem);
    }
}

TEST(ShadewrightShaderSort, ACaptionFileNamesOnlyItsKeywordsAndAMissingFileGivesTheDefaults)
{
    LoadShadewrightPanels();
    ShowPanel(EP_MATERIAL);
    // CreateDirectoryW makes one level at a time, so the parents come first. The results are not
    // checked because the call also fails when the folder is already there, which is no error
    // here.
    CreateDirectoryW(L"Data", nullptr);
    CreateDirectoryW(L"Data\\Shaders", nullptr);
    CreateDirectoryW(L"Data\\Shaders\\MEParamNames", nullptr);
    // The caption file is found by the shader's stem: "captioned.v2.fx" loses its last extension
    // only and gives "captioned.v2.cfg". The file holds the Color keyword twice and no other, so
    // one read covers both a repeated and an absent keyword.
    ASSERT_TRUE(WriteFileBytes(L"Data\\Shaders\\MEParamNames\\captioned.v2.cfg", "Color: Tint\r\nColor: Hue\r\n"));
    ShaderEntry captioned = {};
    wcscpy(captioned.Path, L"data\\shaders\\captioned.v2.fx");
    ShaderEntry plain = {};
    wcscpy(plain.Path, L"data\\shaders\\plain_without_file.fx");
    SetShaderParamCaptions(&captioned);
    EXPECT_EQ(Text(EP_MATERIAL, L"EDB_CAPTION_COLOR_FLOAT3"), L"Hue") << "the later line wins";
    EXPECT_EQ(Text(EP_MATERIAL, L"EDB_CAPTION_ALPHA"), L"") << "a keyword the file lacks is left empty";
    EXPECT_EQ(Text(EP_MATERIAL, L"EDB_CAPTION_SELFILLUMINATION"), L"");
    // No file was written for this shader, so the built-in captions apply. They also replace the
    // captions the previous shader left empty, which shows that the defaults belong to a missing
    // file and not to a missing keyword.
    SetShaderParamCaptions(&plain);
    EXPECT_EQ(Text(EP_MATERIAL, L"EDB_CAPTION_COLOR_FLOAT3"), L"Color");
    EXPECT_EQ(Text(EP_MATERIAL, L"EDB_CAPTION_SELFILLUMINATION"), L"ILLUMINATION");
    EXPECT_EQ(Text(EP_MATERIAL, L"EDB_CAPTION_SIMULTIPLIER"), L"SI_Multiplier");
    // The same shader twice reads nothing again: a box changed meanwhile stays changed.
    EditorPanel(EP_MATERIAL)->GetEditBox(L"EDB_CAPTION_ALPHA")->SetText(L"typed", true);
    SetShaderParamCaptions(&plain);
    EXPECT_EQ(Text(EP_MATERIAL, L"EDB_CAPTION_ALPHA"), L"typed");
    // Only the shader set last is remembered. After the plain shader was set in between, this
    // counts as a change and the file is read again.
    SetShaderParamCaptions(&captioned);
    EXPECT_EQ(Text(EP_MATERIAL, L"EDB_CAPTION_COLOR_FLOAT3"), L"Hue") << "back to the first shader reads its file again";
}

// Layout ---------------------------------------------------------------------------------

TEST(ShadewrightMaterialLayout, TheRowsOfEachKindAndTheContentHeight)
{
    struct Case {
        int32_t Kind, N, M, K, J, S;
        float   Height;
    } cases[] = {
        { SHADER_KIND_PBR, 10, 10, 12, 38, 44, 964.0f },
        { SHADER_KIND_PBR_TESS, 11, 11, 13, 39, 52, 1108.0f },
        { SHADER_KIND_PBR_LM, 11, 11, 13, 41, 47, 1018.0f },
        { SHADER_KIND_PBR_DET, 11, 13, 16, 42, 48, 1036.0f },
        { SHADER_KIND_PBR_TESS_DET, 11, 13, 16, 42, 55, 1162.0f },
        { SHADER_KIND_PBR_LM_DET, 11, 13, 16, 44, 50, 1072.0f },
        { SHADER_KIND_PBR_TRANSPEX, 11, 11, 14, 40, 46, 1000.0f },
    };
    // In each case the height is 18 times the S column plus 172: kind PBR gives 18 * 44 + 172 =
    // 964, and PBR_TESS gives 18 * 52 + 172 = 1108. A row added to a kind must therefore change
    // its S and its height together.
    for (const Case& c : cases) {
        const MaterialPanelRows rows = MaterialPanelRowsForKind(c.Kind);
        EXPECT_EQ(rows.N, c.N) << c.Kind;
        EXPECT_EQ(rows.M, c.M) << c.Kind;
        EXPECT_EQ(rows.K, c.K) << c.Kind;
        EXPECT_EQ(rows.J, c.J) << c.Kind;
        EXPECT_EQ(rows.S, c.S) << c.Kind;
        EXPECT_FLOAT_EQ(rows.ContentHeight, c.Height) << c.Kind;
    }
    float height = 0.0f;
    // Starts at -1 so that the expected 0 can only come from the call.
    int32_t range = -1;
    MaterialPanelHeight(964.0f, 1028.0f, &height, &range);
    EXPECT_FLOAT_EQ(height, 964.0f);
    EXPECT_EQ(range, 0) << "a screen of at least H + 64 needs no scrolling";
    // The panel may use the screen height less 64, here 768 - 64 = 704, and the scroll range is
    // what does not fit: 964 - 704 = 260. The call before it has 1028 - 64 = 964, the exact height
    // at which the range reaches 0.
    MaterialPanelHeight(964.0f, 768.0f, &height, &range);
    EXPECT_FLOAT_EQ(height, 704.0f);
    EXPECT_EQ(range, 260);
}

TEST(ShadewrightMaterialLayout, TheKindShowsItsRowsHidesTheOthersAndTheOffsetMovesThemUp)
{
    LoadShadewrightPanels();
    // The layout reads the screen height from the engine global, so it has to be set before the
    // rows are placed. The value 768 yields the 704 and 260 expected below.
    QEngine->ScreenHeight = 768;
    CGuiPanel* panel = EditorPanel(EP_MATERIAL);
    ShowPanel(EP_MATERIAL);
    SetCurrentShaderKind(SHADER_KIND_PBR);
    ReposShadewrightPropsPanel(0.0f);
    EXPECT_FALSE(panel->GetEditBox(L"EDB_LMTEXTURE")->Visible);
    EXPECT_FALSE(panel->GetEditBox(L"EDB_MINTESSDIST")->Visible);
    EXPECT_FALSE(panel->GetEditBox(L"EDB_LMMULTIPLYER")->Visible);
    EXPECT_FALSE(panel->GetEditBox(L"EDB_PROJECTION_POSITION")->Visible) << "always hidden";
    // Row n stands at y = 24 + 18 * n. The tile box is in row 10 for this kind, so y is 204, and
    // the swinging caption in row 44 is at 816.
    EXPECT_FLOAT_EQ(panel->GetEditBox(L"EDB_TILE")->Position.y, 24.0f + 18.0f * 10) << "right under the special texture";
    EXPECT_FLOAT_EQ(panel->GetEditBox(L"EDB_CAPTION_SWINGING")->Position.y, 24.0f + 18.0f * 44);
    EXPECT_FLOAT_EQ(panel->Size.y, 704.0f);
    EXPECT_EQ(panel->GetScrollBar(L"SCB_PANELSCROLL")->SliderPositionMax, 260);

    SetCurrentShaderKind(SHADER_KIND_PBR_TESS_DET);
    // A negative offset scrolls the content up: -36 is two rows of 18. The detail texture in row
    // 11 moves from 222 to 186.
    ReposShadewrightPropsPanel(-36.0f);
    EXPECT_TRUE(panel->GetEditBox(L"EDB_LMTEXTURE")->Visible);
    EXPECT_EQ(Text(EP_MATERIAL, L"EDB_CAPTION_LMTEXTURE"), L"Height");
    EXPECT_EQ(Text(EP_MATERIAL, L"EDB_CAPTION_ADD2TEXTURE"), L"Detail");
    EXPECT_EQ(Text(EP_MATERIAL, L"EDB_CAPTION_TILE2"), L"Tile Detail");
    EXPECT_TRUE(panel->GetEditBox(L"EDB_MINTESSDIST")->Visible);
    EXPECT_FALSE(panel->GetEditBox(L"EDB_LMMULTIPLYER")->Visible);
    EXPECT_FLOAT_EQ(panel->GetEditBox(L"EDB_ADD2TEXTURE")->Position.y, 24.0f + 18.0f * 11 - 36.0f);
    EXPECT_FLOAT_EQ(panel->GetEditBox(L"EDB_SWINGINGOFFSETY")->Position.x, 175.0f);
    EXPECT_FLOAT_EQ(panel->GetEditBox(L"EDB_SWINGINGOFFSETY")->Position.y, 24.0f + 18.0f * (55 + 4) - 36.0f);
    EXPECT_FLOAT_EQ(panel->Size.y, 704.0f) << "the offset moves rows, not the panel";

    SetCurrentShaderKind(SHADER_KIND_PBR_LM_DET);
    ReposShadewrightPropsPanel(0.0f);
    // The caption depends on the kind as well as the visibility does: the same box was captioned
    // "Height" for the tessellation kind above.
    EXPECT_EQ(Text(EP_MATERIAL, L"EDB_CAPTION_LMTEXTURE"), L"LM");
    EXPECT_TRUE(panel->GetEditBox(L"EDB_LMBRIGHTNESS")->Visible);
    EXPECT_FALSE(panel->GetEditBox(L"EDB_MAXTESSFACTOR")->Visible);
    // The current kind is global, so it goes back to the plain kind for the tests that follow.
    SetCurrentShaderKind(SHADER_KIND_PBR);
}

// Material panel -------------------------------------------------------------------------

// A hand-made mesh with two materials, shown in the editor.
class ShownMesh : public ::testing::Test {
protected:
    // Adds the mesh to the global mesh list by hand, with no file read, and points the editor's
    // selection at it. The panel functions take no mesh argument; they find what to edit through
    // SelectedMeshInstance and CurrentMaterial, so both must be set before a panel call.
    void SetUp() override
    {
        LoadShadewrightPanels();
        QEngine->ScreenHeight = 768;
        StaticMeshList* list = GetStaticMeshList();
        // The count before the Add is the index the new mesh gets, and mesh ids are made from that
        // index.
        Slot = list->Slots.ElementNum();
        Mesh = list->Slots.Add(new QE_Mesh);
        Mesh->InUse = 1;
        Mesh->Ready = 1;
        Mesh->LoadState = MESH_LOADED;
        wcscpy(Mesh->FileName, L"Data\\Models\\Test\\Crate.mdl");
        for (uint32_t& m : Materials) {
            m = AllocateMaterial();
            Mesh->MeshMaterials.AddValue(m);
        }
        // Only the first material is named. The second keeps an empty name, so the combo box rows
        // can be checked with and without one.
        wcscpy(GetMaterial(Materials[0])->Name, L"Wood");
        Mesh->MeshSubset.AddValue(MeshSubsetRecord{ 0, 0, 3 });
        Mesh->MeshSubset.AddValue(MeshSubsetRecord{ 1, 3, 6 });
        GetEditorState().SelectedMeshInstance = MakeMeshId(0, Slot);
        GetMaterialPanelState().CurrentMaterial = 0;
    }
    void TearDown() override
    {
        // The selection is cleared before the mesh is deleted, so that no later panel call looks
        // up a slot that is gone.
        GetEditorState().SelectedMeshInstance = 0xFFFFFFFFu;
        for (uint32_t m : Materials) {
            // The tests add texture entries with new pointers; the material's list is emptied here
            // through the material ids kept by the fixture.
            GetMaterial(m)->Textures.DeleteAllPointers();
        }
        GetStaticMeshList()->Slots.DeletePointer((int32_t)Slot);
        // The file dialog answer is global. Left in place, it would answer a dialog opened by
        // another test.
        SetFileDialogAnswer(nullptr);
    }
    CMaterial* Material(int i) { return GetMaterial(Materials[i]); }
    CGuiPanel* Panel() { return EditorPanel(EP_MATERIAL); }
    CEditBox*  Box(const wChar* key) { return Panel()->GetEditBox(key); }
    // One frame of the panel with a box's text confirmed by Enter.
    void Confirm(const wChar* key, const wChar* text)
    {
        // Enter is an event of a single frame. The flag is raised for one update and lowered
        // again, since nothing here processes real input that would clear it, and a later update
        // would confirm the text once more.
        Box(key)->SetText(text, false);
        Box(key)->EnterPressed = true;
        UpdateShadewrightPBRPropsPanel();
        Box(key)->EnterPressed = false;
    }
    uint32_t Slot = 0;
    uint32_t Materials[2] = {};
    QE_Mesh* Mesh = nullptr;
};

TEST_F(ShownMesh, ShowListsTheMaterialsAndARefreshResetsABlendModeBeyondNine)
{
    // Blend mode 12 is beyond the list. The refresh has to change the material and not just the
    // combo box, otherwise the box would show 0 while the material still held 12.
    Material(0)->BlendMode = 12;
    Material(0)->RasterizerMode = 3;
    Material(0)->pbrSpecularLevel = 0.25f;
    // The material's values are set first, because showing the panel also fills the boxes from the
    // material.
    ShowShadewrightPropsPanel();
    CComboBox* combo = Panel()->GetComboBox(L"COM_MATERIAL");
    ASSERT_EQ(combo->ListBox.RowCount, 2);
    EXPECT_STREQ(combo->ListBox.Rows[0]->Cells[0]->Text, L"Material_0_(Wood)");
    EXPECT_STREQ(combo->ListBox.Rows[1]->Cells[0]->Text, L"Material_1");
    EXPECT_EQ(Material(0)->BlendMode, 0) << "the material now holds 0";
    EXPECT_EQ(Panel()->GetComboBox(L"COM_BLENDMODE")->ListBox.SelectedIndex, 0);
    EXPECT_EQ(Panel()->GetComboBox(L"COM_RASTERIZER")->ListBox.SelectedIndex, 3);
    EXPECT_EQ(std::wstring(Box(L"EDB_SPECULARLEVEL")->EditText), L"0.2500");
    EXPECT_EQ(std::wstring(Box(L"EDB_MATERIALNAME")->EditText), L"Crate.mdl");
    EXPECT_EQ(std::wstring(Box(L"EDB_DIFFUSETEXTURE")->EditText), L"Missing.dds") << "no texture entry";
}

// A shown mesh that is not ready: the mesh look-up's warning names the panel's source and
// the function that asked, for each of the panel's steps.
TEST_F(ShownMesh, AMeshNotReadyIsReportedWithThePanelsSourceAndTheAskingFunction)
{
    // InUse and Ready stay 1, so the load state alone makes the look-up reject the mesh.
    Mesh->LoadState = MESH_FREE;
    // The capture has to exist before the four calls, as it collects what is logged during its
    // lifetime.
    LogCapture log;
    ShowShadewrightPropsPanel();
    RefreshShadewrightPBRPropsPanel();
    UpdateShadewrightPBRPropsPanel();
    ReposShadewrightPropsPanel(0.0f);
    // Put back before the checks and before TearDown, which deletes the mesh.
    Mesh->LoadState = MESH_LOADED;
    for (const char* function : { "ShowShadewrightPropsPanel", "RefreshShadewrightPBRPropsPanel",
                                  "UpdateShadewrightPBRPropsPanel", "ReposShadewrightPropsPanel" }) {
        // The compared text stops at "line: ", so edits that shift lines in the panel's source do
        // not break the test. The function name follows the line number in the message and is
        // therefore counted by a check of its own. At least one hit is asked for, because a
        // function may look the mesh up more than once.
        EXPECT_GE(log.Count(std::string("Warning! GetMesh !_ReadyForUse (") + std::to_string(Slot) +
                            ") <Data\\Models\\Test\\Crate.mdl> <cpp file: Panels\\PanelMaterialParam, line: "),
                  1)
            << log.Text();
        EXPECT_GE(log.Count(std::string("function: ") + function + "()>"), 1) << function << "\n" << log.Text();
    }
}

TEST_F(ShownMesh, EveryFrameCopiesTheBoxesIntoTheMaterialAndClampsTheSpecularLevel)
{
    ShowShadewrightPropsPanel();
    // These boxes are not confirmed by Enter: their text is read on every update. The colour
    // further down goes through Confirm.
    Box(L"EDB_SPECULARLEVEL")->SetText(L"3", false);
    Box(L"EDB_ROUGHNESS_MULT")->SetText(L"0.35", false);
    Box(L"EDB_FRESNEL")->SetText(L"2.5", false);
    UpdateShadewrightPBRPropsPanel();
    EXPECT_FLOAT_EQ(Material(0)->pbrSpecularLevel, 1.0f) << "typed 3, stored within 0 to 1";
    EXPECT_EQ(std::wstring(Box(L"EDB_SPECULARLEVEL")->EditText), L"3") << "the box keeps its text";
    EXPECT_FLOAT_EQ(Material(0)->RoughnessParam[2], 0.35f);
    EXPECT_FLOAT_EQ(Material(0)->FresnelMult, 2.5f);
    // The frame copy goes from box to material and leaves the typed 3 alone. The refresh goes the
    // other way and brings the clamped value back into the box, with four decimals.
    RefreshShadewrightPBRPropsPanel();
    EXPECT_EQ(std::wstring(Box(L"EDB_SPECULARLEVEL")->EditText), L"1.0000");
    Confirm(L"EDB_COLOR_FLOAT3", L"0.5, 0.25, 0.125");
    EXPECT_FLOAT_EQ(Material(0)->DiffuseColor[1], 0.25f);
    // A freshly constructed material supplies the default value, so the test needs no number that
    // would have to follow a change of that default.
    EXPECT_FLOAT_EQ(Material(1)->FresnelMult, CMaterial().FresnelMult) << "the other material is untouched";
}

// The edited mesh as the main mesh of an assembly element with one level of detail, that
// element selected in the assembly editor: each frame of the material panel copies the
// shown mesh's first material into the level's first material, whichever material is
// edited, and never onto the main mesh's own first material.
TEST_F(ShownMesh, TheFirstMaterialReachesTheSelectedElementsLevelOfDetail)
{
    StaticMeshList* list = GetStaticMeshList();
    // Again the count before the Add, which becomes the index of the level-of-detail mesh.
    const uint32_t lodSlot = list->Slots.ElementNum();
    QE_Mesh* lodMesh = list->Slots.Add(new QE_Mesh);
    lodMesh->InUse = 1;
    lodMesh->Ready = 1;
    lodMesh->LoadState = MESH_LOADED;
    wcscpy(lodMesh->FileName, L"Data\\Models\\Test\\Crate_lod1.mdl");
    const uint32_t lodMaterial = AllocateMaterial();
    lodMesh->MeshMaterials.AddValue(lodMaterial);
    wcscpy(GetMaterial(lodMaterial)->Name, L"WoodFar");

    EditorState& state = GetEditorState();
    QE_Assembly* assembly = new QE_Assembly;
    QE_AssemblyMesh* element = assembly->Meshes.Add(new QE_AssemblyMesh);
    // The element refers to both meshes by id only. The meshes themselves stay in the static mesh
    // list and are deleted from there.
    element->MeshId = (int32_t)MakeMeshId(0, Slot);
    element->LODs.Add(new QE_AssemblyMeshLOD)->MeshId = (int32_t)MakeMeshId(0, lodSlot);
    // The current assembly is global editor state; the earlier pointer is kept so that it can be
    // put back before this test's assembly is deleted.
    QE_Assembly* before = state.CurrentAssembly;
    state.CurrentAssembly = assembly;
    // Shown after CurrentAssembly is set, so that the parts list has a row for the element.
    // Selecting that row is what makes it the selected element, which the assertion confirms
    // before anything relies on it.
    ShowAssemblyEditorPropsPanel(true);
    EditorPanel(EP_ASSEMBLY)->GetListBox(L"LSB_ASSEMBLYPARTS")->SetSelectedIndex(0);
    ASSERT_EQ(SelectedAssemblyMeshElement(), 0);

    ShowShadewrightPropsPanel();
    Box(L"EDB_ROUGHNESS_MULT")->SetText(L"0.35", false);
    // One update does both steps in order: the box goes into the mesh's material, then that
    // material goes to the level of detail. In the reverse order the level would lag one frame
    // behind and this check would fail.
    UpdateShadewrightPBRPropsPanel();
    EXPECT_FLOAT_EQ(Material(0)->RoughnessParam[2], 0.35f);
    EXPECT_FLOAT_EQ(GetMaterial(lodMaterial)->RoughnessParam[2], 0.35f) << "the level of detail took the edit";
    EXPECT_STREQ(GetMaterial(lodMaterial)->Name, L"WoodFar") << "it keeps its name";
    // The second material edited: the first is still the one copied, and stays as it was.
    GetMaterialPanelState().CurrentMaterial = 1;
    RefreshShadewrightPBRPropsPanel();
    Box(L"EDB_ROUGHNESS_MULT")->SetText(L"0.8", false);
    // Written straight into the first material while the second one is being edited, so no box
    // supplies it. If the level then shows 1.75 and still 0.35, the copy came from the first
    // material; a copy of the edited one would have brought 0.8.
    Material(0)->FresnelMult = 1.75f;
    UpdateShadewrightPBRPropsPanel();
    EXPECT_FLOAT_EQ(Material(1)->RoughnessParam[2], 0.8f);
    EXPECT_FLOAT_EQ(Material(0)->RoughnessParam[2], 0.35f) << "the main mesh's first material is not overwritten";
    EXPECT_FLOAT_EQ(GetMaterial(lodMaterial)->RoughnessParam[2], 0.35f);
    EXPECT_FLOAT_EQ(GetMaterial(lodMaterial)->FresnelMult, 1.75f) << "the first material again";
    // Without a selected element nothing is copied.
    state.CurrentAssembly = before;
    GetMaterialPanelState().CurrentMaterial = 0;
    RefreshShadewrightPBRPropsPanel();
    Box(L"EDB_ROUGHNESS_MULT")->SetText(L"0.5", false);
    UpdateShadewrightPBRPropsPanel();
    EXPECT_FLOAT_EQ(GetMaterial(lodMaterial)->RoughnessParam[2], 0.35f);

    for (uint32_t i = 0; i < assembly->Meshes.ElementNum(); i++) {
        // The element gives up its mesh id and its levels before it is deleted. Both meshes are
        // still in the static mesh list: the level's is deleted at the end of this test, the main
        // one in TearDown.
        assembly->Meshes[i]->MeshId = -1;
        assembly->Meshes[i]->LODs.DeleteAllPointers();
    }
    assembly->Meshes.DeleteAllPointers();
    delete assembly;
    GetMaterial(lodMaterial)->Textures.DeleteAllPointers();
    list->Slots.DeletePointer((int32_t)lodSlot);
}

TEST(ShadewrightMaterialValues, AVolumetricTripleBecomesUnitLength)
{
    // The triple is divided by its length: 0, 3, 4 has length 5 and gives 0, 0.6, 0.8. A zero
    // triple has no direction and stays zero instead of being divided by 0.
    struct Case {
        float In[3], Out[3];
    } cases[] = {
        { { 1, 1, 0 }, { 0.70710678f, 0.70710678f, 0 } },
        { { 0, 0, 0 }, { 0, 0, 0 } },
        { { 0, 3, 4 }, { 0, 0.6f, 0.8f } },
    };
    for (const Case& c : cases) {
        // The function works in place, so each case passes a copy and keeps its input.
        float v[3] = { c.In[0], c.In[1], c.In[2] };
        NormaliseVolumetricTriple(v);
        for (int i = 0; i < 3; i++) {
            EXPECT_NEAR(v[i], c.Out[i], 1e-5f);
        }
    }
    EXPECT_FLOAT_EQ(ClampSpecularLevel(3.0f), 1.0f);
    EXPECT_FLOAT_EQ(ClampSpecularLevel(-0.5f), 0.0f);
    EXPECT_FLOAT_EQ(ClampSpecularLevel(0.4f), 0.4f);
}

// Stands in for the user choosing a file: it writes the full path into the dialog's buffer and
// returns TRUE, as the system dialog does on OK. The buffer size nMaxFile is in characters, which
// is also the unit swprintf expects.
BOOL AnswerNormalMap(OPENFILENAMEW* dialog)
{
    wchar_t here[MAX_PATH];
    GetCurrentDirectoryW(MAX_PATH, here);
    swprintf(dialog->lpstrFile, dialog->nMaxFile, L"%ls\\Data\\Textures\\Picked_n.dds", here);
    return TRUE;
}

// A material read with one texture block: the normal pick (entry 1) grows the list to it
// instead of writing past its end, and the diffuse entry keeps its texture.
TEST_F(ShownMesh, ANormalPickOnAListOfOneEntryGrowsTheListToIt)
{
    // The picked path starts with the current directory, so the engine's working directory is set
    // to the same folder here.
    GetCurrentDirectoryW(256, QEngine->WorkingDirectory);
    CMaterialTexture* diffuse = AddMaterialTexture(Material(0)->Textures);
    // An id of -1 marks the entry as having no texture. It also serves as a sign below: if the
    // pick had landed in entry 0, this value would have changed.
    diffuse->TextureId = -1;
    diffuse->Slot = 0;
    ShowShadewrightPropsPanel();
    SetFileDialogAnswer(AnswerNormalMap);
    CButton* button = Panel()->GetButton(L"BTN_NORMALTEXTURE");
    button->Clicked = true;
    UpdateShadewrightPBRPropsPanel();
    button->Clicked = false;
    ASSERT_EQ(Material(0)->Textures.ElementNum(), 2u);
    // Compares pointers: the list may grow, but the diffuse entry must remain the same object.
    EXPECT_EQ(Material(0)->Textures[0], diffuse);
    EXPECT_EQ(Material(0)->Textures[0]->TextureId, -1) << "the diffuse entry is not the one written";
    EXPECT_EQ(Material(0)->Textures[1]->Slot, 1);
    EXPECT_EQ(std::wstring(Box(L"EDB_NORMALTEXTURE")->EditText), L"Picked_n.dds");
}

TEST_F(ShownMesh, CopyMaterialKeepsTheNameAndCopiesValuesShaderAndTextures)
{
    CMaterial* source = Material(0);
    CMaterial* target = Material(1);
    wcscpy(target->Name, L"Lod1");
    source->RoughnessParam[2] = 0.7f;
    source->Shader = 12;
    source->BlendMode = 4;
    CMaterialTexture* a = AddMaterialTexture(source->Textures);
    a->TextureId = -1;
    a->Tile[0] = 3.0f;
    a->Slot = 5;
    a->Type = 0;
    // The target starts with two texture entries and the source has one. The expected count of 1
    // shows that the old entries are dropped; appending would give 3, and overwriting in place
    // would leave 2.
    AddMaterialTexture(target->Textures)->TextureId = -1;
    AddMaterialTexture(target->Textures)->TextureId = -1;
    EXPECT_EQ(CopyMaterial(target, source), target);
    EXPECT_STREQ(target->Name, L"Lod1");
    EXPECT_FLOAT_EQ(target->RoughnessParam[2], 0.7f);
    EXPECT_EQ(target->Shader, 12);
    EXPECT_EQ(target->BlendMode, 4);
    ASSERT_EQ(target->Textures.ElementNum(), 1u);
    EXPECT_NE(target->Textures[0], a) << "an entry of its own";
    EXPECT_FLOAT_EQ(target->Textures[0]->Tile[0], 3.0f);
    EXPECT_EQ(target->Textures[0]->Slot, 5);
    // The level-of-detail walk passes over its first call (the element's main mesh).
    CopyMaterialContext context;
    context.Source = target;
    // The copy now runs backwards: the context's source is the second material, still at 0.7, and
    // the mesh's first material is the one lowered to 0.1. A changed value therefore shows exactly
    // which call copied.
    source->RoughnessParam[2] = 0.1f;
    // The walk passes -1 as the level for the main mesh and 0 for the first level of detail. The
    // same mesh is given both times, so the outcome differs only through the walk's state and
    // level.
    CopyMaterialToOtherLODs(nullptr, -1, Mesh, nullptr, &context);
    EXPECT_FLOAT_EQ(source->RoughnessParam[2], 0.1f) << "the main mesh's first material is never overwritten";
    CopyMaterialToOtherLODs(nullptr, 0, Mesh, nullptr, &context);
    EXPECT_FLOAT_EQ(source->RoughnessParam[2], 0.7f) << "a level's first material becomes the copy";
    EXPECT_EQ(context.Counter, 1);
}

// Level object list ----------------------------------------------------------------------

TEST(ShadewrightObjectList, TheFilterMapsAShownRowToItsRecord)
{
    // Records: scenery, trigger, path, trigger, no object, trigger.
    const int32_t kinds[] = { 20, 5, 11, 5, -1, 5 };
    // Filter entry 0 keeps all records, even the one without an object, so row 4 gives record 4.
    // Any other entry keeps kind = entry - 1: entry 6 keeps kind 5, found in records 1, 3 and 5,
    // and so row 1 gives record 3. A negative row, or one past the last match, gives -1.
    struct Case {
        int32_t Filter, Row, Record;
    } cases[] = {
        { 0, 0, 0 }, { 0, 4, 4 }, { 0, 6, -1 },
        { 6, 0, 1 }, { 6, 1, 3 }, { 6, 2, 5 }, { 6, 3, -1 },   // entry 6 = kind 5
        { 12, 0, 2 }, { 12, 1, -1 },                             // entry 12 = kind 11
        { 21, 0, 0 }, { 2, 0, -1 }, { 6, -1, -1 },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FilteredRowToRecord(kinds, 6, c.Filter, c.Row), c.Record) << c.Filter << " " << c.Row;
    }
}

TEST(ShadewrightObjectList, AProbesCubemapPathStaysInsideItsFolder)
{
    struct Case {
        const wChar* Folder;
        const wChar* Key;
        bool         Made;
        const wChar* Path;
    } cases[] = {
        { L"EditorCache", L"Probe1", true, L"EditorCache\\Probe1.dds" },
        { L"", L"Probe1", false, L"" },
        { L"EditorCache", L"..\\Probe", false, L"" },
        { L"EditorCache", L"sub\\Probe", false, L"" },
        { L"EditorCache", L"C:Probe", false, L"" },
        { L"EditorCache", L"", false, L"" },
    };
    for (const Case& c : cases) {
        // Left unset, so that a refused key must leave an empty string behind and not just return
        // false. Keys with a folder separator, a drive colon or no text are refused, as is an
        // empty folder; a plain key gets the folder in front and ".dds" behind.
        wChar path[260];
        EXPECT_EQ(ReflectionProbeCubemapFile(c.Folder, c.Key, path, 260), c.Made) << c.Key;
        EXPECT_STREQ(path, c.Path);
    }
}

// A first level of the world with two scenery objects, three triggers and a path.
class EditedLevelFixture : public ::testing::Test {
protected:
    // Builds the level in the order scenery, triggers, path. The object list shows paths before
    // triggers, so its row order cannot be mistaken for the order of creation: row 2 is the path
    // and rows 3 to 5 are the triggers.
    void SetUp() override
    {
        LoadShadewrightPanels();
        LoadBaseTables();
        Level = GameGlobal.World.CreateLevel();
        for (const wChar* name : { L"Banner1", L"Cairn1" }) {
            CMVScenery* s = new CMVScenery();
            s->SetKeyName(name);
            s->ModelId = 0;
            Level->AddScenery(s);
        }
        for (const wChar* name : { L"TriggerA", L"TriggerB", L"TriggerC" }) {
            CMVTrigger* t = new CMVTrigger();
            t->SetKeyName(name);
            t->Position = qeFloat3(1.0f, 2.0f, 3.0f);
            Level->AddTrigger(t);
        }
        CMVPath* path = new CMVPath();
        path->SetKeyName(L"Road");
        Level->AddPath(path);
        ShowPanel(EP_LEVEL_OBJECTS);
    }
    void TearDown() override
    {
        // The selection and the list rows hold plain pointers to the level's objects, so both are
        // cleared before ReleaseWorld frees those objects.
        SetSelectedWorldObject(nullptr);
        GetObjectListRows().DeleteAllPointers();
        GameGlobal.World.ReleaseWorld();
        // Choose leaves its caller and entry in the shared pop-up state; a default state keeps
        // them from reaching the next test.
        GetEditorPopup() = EditorPopupState();
    }
    void LoadBaseTables()
    {
        // The base tables are global and stay loaded between tests, so they are read only when
        // none are there.
        if (GetBaseTableCount() == 0) {
            LoadBaseList(L"Data\\Base\\Base.mvdb");
        }
    }
    CListBox* List() { return EditorPanel(EP_LEVEL_OBJECTS)->GetListBox(L"LSB_OBJECTLIST"); }
    std::wstring RowName(int32_t row) { return List()->Rows[(uint32_t)row]->Cells[2]->Text; }
    // The pop-up menu's entry chosen on the panel's menu, then one update.
    void Choose(int32_t entry)
    {
        EditorPopupState& popup = GetEditorPopup();
        // The pop-up state is shared, and the caller tells the update that the choice was made on
        // this panel's menu.
        popup.Caller = EditorPanel(EP_LEVEL_OBJECTS);
        popup.Chosen = entry;
        popup.ChosenFlag = true;
        UpdateObjectListPanel();
    }
    void RightClickRow(int32_t row)
    {
        // The row is selected before the click is reported, because the kind of menu that opens
        // depends on the selected row's object.
        List()->SetSelectedIndex(row);
        List()->RightClicked = true;
        UpdateObjectListPanel();
        List()->RightClicked = false;
    }
    CMorvane_Level* Level = nullptr;
};

TEST_F(EditedLevelFixture, TheRowsFollowTheListsOrderAndTheFilterKeepsOneKind)
{
    RefreshSceneObjectList(0);
    ASSERT_EQ(List()->RowCount, 6);
    EXPECT_EQ(RowName(0), L"Banner1");
    EXPECT_EQ(RowName(1), L"Cairn1");
    EXPECT_EQ(RowName(2), L"Road") << "paths come before triggers";
    EXPECT_EQ(RowName(3), L"TriggerA");
    EXPECT_EQ(GetSelectedWorldObject(), Level->Scenery[0]) << "record 0 becomes the selection";
    CComboBox* filter = EditorPanel(EP_LEVEL_OBJECTS)->GetComboBox(L"COM_OBJECTLIST_FILTER");
    ASSERT_EQ(filter->ListBox.RowCount, GetBaseRowCount(OBJECT_KIND_NAME_TABLE));
    // Entry 0 is no filter, so a kind's entry is the kind plus one.
    filter->SetSelectedIndex(KIND_TRIGGER + 1);
    filter->SelectionChanged = true;
    UpdateObjectListPanel();
    filter->SelectionChanged = false;
    ASSERT_EQ(List()->RowCount, 3);
    EXPECT_EQ(RowName(1), L"TriggerB");
    List()->SetSelectedIndex(1);
    List()->Clicked = true;
    UpdateObjectListPanel();
    List()->Clicked = false;
    EXPECT_EQ(GetSelectedWorldObject(), Level->Triggers[1]) << "the second trigger, not the second record";
}

// A placement while a row is selected: the placed object is the selection and the rebuilt
// list selects its row; a later pick's object gets its row too.
TEST_F(EditedLevelFixture, APlacementSelectsThePlacedObjectAndItsRow)
{
    RefreshSceneObjectList(0);
    // The selection starts on another object. A rebuild that simply restored the remembered row
    // would select TriggerA again, and the checks after the placement would fail.
    List()->SetSelectedIndex(3);   // TriggerA
    List()->Clicked = true;
    UpdateObjectListPanel();
    List()->Clicked = false;
    ASSERT_EQ(GetSelectedWorldObject(), Level->Triggers[0]);
    QEActor* placed = PlaceLevelObject(Level, PLACE_INFLUENCE, 0, qeFloat3(1.0f, 0.0f, 1.0f));
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(GetSelectedWorldObject(), placed) << "the placed object, not the remembered row's";
    // Goes back from the shown row to its object, so the test does not depend on where the new
    // object is sorted in.
    EXPECT_EQ(ObjectOfShownRow(List()->SelectedIndex), placed);
    SelectSceneObjectListRow(Level->Triggers[1]);
    EXPECT_EQ(ObjectOfShownRow(List()->SelectedIndex), Level->Triggers[1]);
}

// Deleting a trigger or a path from its menu rebuilds the rows at once: no row and no
// selection keeps the freed object, and the level no longer holds it.
TEST_F(EditedLevelFixture, DeleteTriggerRebuildsTheRowsAndDropsTheFreedSelection)
{
    RefreshSceneObjectList(0);
    // The doomed pointers are read once, before the first deletion, and the second case works on
    // the level the first one left. Road is still in row 2, as TriggerB stood below it, and the
    // rows go from 6 to 5 to 4.
    const struct {
        int32_t        Row;
        int32_t        Menu;
        QEActor*       Doomed;
        const wchar_t* Name;
        uint32_t       Triggers, Paths;
        int32_t        Rows;
    } cases[] = {
        { 4, OBJECT_MENU_TRIGGER, Level->Triggers[1], L"TriggerB", 2u, 1u, 5 },   // "DeleteTrigger"
        { 2, OBJECT_MENU_PATH, Level->Paths[0], L"Road", 2u, 0u, 4 },             // "DeletePath"
    };
    for (const auto& c : cases) {
        RightClickRow(c.Row);
        ASSERT_EQ(GetObjectListMenuKind(), c.Menu);
        // Makes the object about to be freed the selection, the state in which a stale pointer
        // could remain.
        SetSelectedWorldObject(c.Doomed);
        Choose(0);
        EXPECT_EQ(Level->Triggers.ElementNum(), c.Triggers);
        EXPECT_EQ(Level->Paths.ElementNum(), c.Paths);
        EXPECT_EQ(List()->RowCount, c.Rows);
        for (uint32_t i = 0; i < GetObjectListRows().ElementNum(); i++) {
            // The object is already freed here. Only the pointer's value is compared; it must not
            // be dereferenced.
            EXPECT_NE(GetObjectListRows()[i]->Object, c.Doomed);
        }
        EXPECT_NE(GetSelectedWorldObject(), c.Doomed);
        for (int32_t r = 0; r < List()->RowCount; r++) {
            EXPECT_NE(RowName(r), c.Name);
        }
    }
}

// "DeleteObject" removes objects of the removed kinds only: a trigger or a path, selected
// while the object menu is open, stays (they have menus of their own).
TEST_F(EditedLevelFixture, DeleteObjectLeavesATriggerOrAPathInPlace)
{
    // The counts expected after each case. The cases share one level, so the one that really
    // deletes comes last: the scenery goes from 2 to 1 and the earlier cases change nothing.
    const struct {
        int32_t  Row;
        uint32_t Scenery, Triggers, Paths;
    } cases[] = {
        { 3, 2u, 3u, 1u },                     // TriggerA
        { 2, 2u, 3u, 1u },                     // Road
        { 1, 1u, 3u, 1u },                     // Cairn1 goes
    };
    for (const auto& c : cases) {
        RefreshSceneObjectList(0);
        RightClickRow(0);                      // Banner1: the object menu
        ASSERT_EQ(GetObjectListMenuKind(), OBJECT_MENU_OBJECT);
        // Moves the selection after the object menu has opened, with no update in between. The
        // delete then meets a row whose kind does not belong to the open menu.
        List()->SetSelectedIndex(c.Row);
        Choose(0);                             // "DeleteObject"
        EXPECT_EQ(Level->Scenery.ElementNum(), c.Scenery) << c.Row;
        EXPECT_EQ(Level->Triggers.ElementNum(), c.Triggers) << c.Row;
        EXPECT_EQ(Level->Paths.ElementNum(), c.Paths) << c.Row;
    }
}

// The align box writes the scenery's align byte and its linked path's.
TEST_F(EditedLevelFixture, TheAlignBoxSetsTheSceneryAndItsLinkedPath)
{
    CMVScenery* scenery = Level->Scenery[0];
    CMVPath*    path = Level->Paths[0];
    scenery->FollowedPath = path;
    scenery->TurnAlongPath = 1;
    path->Align = 1;
    SetSelectedWorldObject(scenery);
    ShowGenericObjectPanel();
    CCheckBox* box = EditorPanel(EP_OBJECT_PROPERTIES)->GetCheckBox(L"CHB_ALIGNTOPATH");
    ASSERT_TRUE(box->Checked);
    // The box starts checked, so false comes first and each round is a real change.
    for (bool checked : { false, true }) {
        box->Checked = checked;
        box->Toggled = true;
        UpdateObjectPropsPanel();
        box->Toggled = false;
        EXPECT_EQ(scenery->TurnAlongPath, checked ? 1 : 0);
        EXPECT_EQ(path->Align, checked ? 1 : 0) << "the linked path follows the box";
    }
    // The link is removed before TearDown frees the level's scenery and path.
    scenery->FollowedPath = nullptr;
}

TEST_F(EditedLevelFixture, CopyTriggerNamesTheCopyAfterTheCountAndPlacesItAbove)
{
    RefreshSceneObjectList(0);
    RightClickRow(3);                          // TriggerA
    // Set after the menu has opened and away from the default, so the copy can only have it by
    // reading the original when the entry is chosen.
    Level->Triggers[0]->Radius = 7.5f;
    Choose(1);                                 // "CopyTriggr"
    ASSERT_EQ(Level->Triggers.ElementNum(), 4u);
    CMVTrigger* copy = Level->Triggers[3];
    // The name is made from the new count: three triggers plus the copy give Trigger4. The copy
    // stands 100 above the original's y of 2, hence 102, and triggers are listed last, so it takes
    // row 6 of 7.
    EXPECT_STREQ(copy->GetKeyName(), L"Trigger4");
    EXPECT_FLOAT_EQ(copy->Position.y, 102.0f);
    EXPECT_FLOAT_EQ(copy->Radius, 7.5f);
    EXPECT_EQ(GetSelectedWorldObject(), (QEActor*)copy);
    EXPECT_EQ(List()->RowCount, 7);
    EXPECT_EQ(List()->SelectedIndex, 6) << "the copy's row is selected";
}

TEST_F(EditedLevelFixture, TheGenericPanelsHeightFollowsTheSelectionsRows)
{
    CGuiPanel* panel = EditorPanel(EP_OBJECT_PROPERTIES);
    SetSelectedWorldObject(Level->Scenery[0]);
    ShowGenericObjectPanel();
    // The height is 27 plus 18 per row: 13 rows give 261, 7 rows give 153 and 3 rows give 81.
    EXPECT_FLOAT_EQ(panel->Size.y, 261.0f) << "scenery: 13 rows";
    EXPECT_EQ(Text(EP_OBJECT_PROPERTIES, L"EDB_SORT"), L"Scenery");
    // This object lives on the stack and belongs to no level, so the selection has to move off it
    // before the test ends; the null selection below does that.
    QEActor other;
    other.Kind = 2;
    other.SetKeyName(L"Sun");
    SetSelectedWorldObject(&other);
    ShowGenericObjectPanel();
    EXPECT_FLOAT_EQ(panel->Size.y, 153.0f);
    EXPECT_EQ(Text(EP_OBJECT_PROPERTIES, L"EDB_SORT"), L"Scenery") << "the previous selection's text stays";
    SetSelectedWorldObject(nullptr);
    ShowGenericObjectPanel();
    EXPECT_FLOAT_EQ(panel->Size.y, 81.0f);
    EXPECT_EQ(Text(EP_OBJECT_PROPERTIES, L"EDB_SORT"), L"Ambient");
}

TEST_F(EditedLevelFixture, AnEnteredPositionMovesTheSelectedObject)
{
    SetSelectedWorldObject(Level->Scenery[1]);
    ShowGenericObjectPanel();
    CEditBox* box = EditorPanel(EP_OBJECT_PROPERTIES)->GetEditBox(L"EDB_POSITION");
    box->SetText(L"10, 20.5, -3", false);
    box->EnterPressed = true;
    UpdateObjectPropsPanel();
    box->EnterPressed = false;
    EXPECT_FLOAT_EQ(Level->Scenery[1]->Position.x, 10.0f);
    EXPECT_FLOAT_EQ(Level->Scenery[1]->Position.y, 20.5f);
    EXPECT_FLOAT_EQ(Level->Scenery[1]->Position.z, -3.0f);
}

}   // namespace

namespace {

// Object manipulation panel ----------------------------------------------------------------

void ReleaseKey(int32_t code, bool shift)
{
    // A key release lasts one frame: the flag is raised for a single call and lowered again, or
    // the next call would toggle the axis a second time.
    Input.keyStates[code].released = 1;
    ApplyTransformKeys(shift);
    Input.keyStates[code].released = 0;
}

TEST(ShadewrightObjectManipulation, ShiftAndAnAxisKeyToggleTheAxisAlsoWhileThePanelIsClosed)
{
    LoadShadewrightPanels();
    EditorState& state = GetEditorState();
    // The lock settings are global, so they get a known start of 1. Each accepted key press then
    // shows as a change to 0.
    state.AxisLock[0] = state.AxisLock[1] = state.AxisLock[2] = 1;
    state.WindowHasFocus = 1;
    ReleaseKey(KEY_CODE_X, false);
    EXPECT_EQ(state.AxisLock[0], 1) << "X without Left Shift changes nothing";
    ReleaseKey(KEY_CODE_X, true);
    EXPECT_EQ(state.AxisLock[0], 0);
    state.WindowHasFocus = 0;
    ReleaseKey(KEY_CODE_Z, true);
    EXPECT_EQ(state.AxisLock[2], 1) << "another window has the focus";
    state.WindowHasFocus = 1;
    ShowObjectManipulationPanel();
    CGuiPanel* panel = EditorPanel(EP_OBJECT_MANIPULATION);
    // The key has already set X to 0, so box and setting disagree after this first show. Toggling
    // the box below writes its checked state and brings them together again.
    EXPECT_TRUE(panel->GetCheckBox(L"CHB_LOCKAXIS_X")->Checked) << "the first show checks the box whatever the setting";
    EXPECT_TRUE(panel->GetRadioButton(L"RBT_SNAP_OFF")->Checked);
    EXPECT_FLOAT_EQ(panel->Size.x, 254.0f);
    EXPECT_FLOAT_EQ(panel->GetCheckBox(L"CHB_LOCKAXIS_Z")->Position.x, 137.0f);
    CCheckBox* box = panel->GetCheckBox(L"CHB_LOCKAXIS_X");
    box->Checked = true;
    box->Toggled = true;
    UpdateObjectManipulationPanel();
    box->Toggled = false;
    EXPECT_EQ(state.AxisLock[0], 1) << "the next change of the box writes its state";
    ReleaseKey(KEY_CODE_Y, true);
    EXPECT_EQ(state.AxisLock[1], 0);
    EXPECT_FALSE(panel->GetCheckBox(L"CHB_LOCKAXIS_Y")->Checked) << "the box follows the key";
}

TEST(ShadewrightObjectManipulation, ChosenRadioButtonsSetSnapPlacementAndCamera)
{
    LoadShadewrightPanels();
    ShowObjectManipulationPanel();
    CGuiPanel* panel = EditorPanel(EP_OBJECT_MANIPULATION);
    // Each case lists all three settings as they stand after its click, and they carry over from
    // case to case. This shows that a button changes its own group only: choosing the top camera
    // leaves snap at 3 and placement at 2.
    struct Case {
        const wChar* Button;
        int32_t Snap, Placement, Camera;
    } cases[] = {
        { L"RBT_SNAP_1", 2, 0, 0 },
        { L"RBT_SNAP_10", 3, 0, 0 },
        { L"RBT_ADD_TO_OBJ_Y", 3, 2, 0 },
        { L"RBT_CAM_TOP", 3, 2, 1 },
        { L"RBT_CAM_FREE", 3, 2, 2 },
        { L"RBT_SNAP_OFF", 0, 2, 2 },
    };
    EditorState& state = GetEditorState();
    state.SnapMode = 0;
    state.PlaceHeightMode = 0;
    GetEditorCamera().Mode = 0;
    for (const Case& c : cases) {
        panel->GetRadioButton(c.Button)->Clicked = true;
        UpdateObjectManipulationPanel();
        panel->GetRadioButton(c.Button)->Clicked = false;
        EXPECT_EQ(state.SnapMode, c.Snap);
        EXPECT_EQ(state.PlaceHeightMode, c.Placement);
        EXPECT_EQ(GetEditorCamera().Mode, c.Camera);
    }
    EXPECT_EQ(NextSnapMode(0), 1);
    // Snap modes run from 0 to 3, and the step after the last one goes back to 0.
    EXPECT_EQ(NextSnapMode(3), 0);
    // The camera mode is shared with the rest of the editor, so it does not stay on the free
    // camera for later tests.
    GetEditorCamera().Mode = 0;
    state.CameraMode = 0;
}

// Scene object catalogue -------------------------------------------------------------------

std::wstring CatalogueRow(int32_t row)
{
    return EditorPanel(EP_SCENE_OBJECTS)->GetListBox(L"LSB_OBJECTLIST")->Rows[(uint32_t)row]->Cells[1]->Text;
}

void ChooseCatalogueFilter(int32_t entry)
{
    CComboBox* filter = EditorPanel(EP_SCENE_OBJECTS)->GetComboBox(L"COM_OBJECTLIST_FILTER");
    filter->SetSelectedIndex(entry);
    // SelectionChanged is raised for one update only, as with a real choice; left up, each later
    // update would handle the choice again.
    filter->SelectionChanged = true;
    UpdateSceneObjectListPanel();
    filter->SelectionChanged = false;
}

TEST(ShadewrightSceneCatalogue, TheRowsTheFilterAndTheObjectToPlace)
{
    LoadShadewrightPanels();
    if (GetBaseTableCount() == 0) {
        LoadBaseList(L"Data\\Base\\Base.mvdb");
    }
    ShowPanel(EP_SCENE_OBJECTS);
    RefreshObjectListPanel();
    CListBox* list = EditorPanel(EP_SCENE_OBJECTS)->GetListBox(L"LSB_OBJECTLIST");
    // Base tables 7 and 8 supply the scenery and character rows. The test counts them at run time,
    // so the tables can grow without a change here.
    const int32_t scenery = GetBaseRowCount(7), characters = GetBaseRowCount(8);
    ASSERT_GT(scenery, 1);
    ASSERT_GT(characters, 0);
    // Seven fixed rows come first, then the scenery, then the characters, and one fixed row last.
    // The first scenery row is therefore row 7, a position the hint check at the end relies on.
    ASSERT_EQ(list->RowCount, 7 + scenery + characters + 1);
    EXPECT_EQ(CatalogueRow(0), L"Influence");
    EXPECT_EQ(CatalogueRow(3), L"Player Ship");
    EXPECT_EQ(CatalogueRow(6), L"Asteroid_Field");
    EXPECT_EQ(CatalogueRow(7), std::wstring(QueryFieldString(7, 0, 1)));
    EXPECT_EQ(CatalogueRow(list->RowCount - 1), L"Radiation Area");
    ASSERT_NE(GetObjectToPlace(), nullptr);
    EXPECT_EQ(GetObjectToPlace()->Kind, PLACE_INFLUENCE);

    // As in the level object list, entry 0 is no filter and a kind's entry is the kind plus one.
    ChooseCatalogueFilter(1 + PLACE_SCENERY);  // "Scenery"
    ASSERT_EQ(list->RowCount, scenery);
    list->SetSelectedIndex(1);
    list->Clicked = true;
    UpdateSceneObjectListPanel();
    list->Clicked = false;
    ASSERT_NE(GetObjectToPlace(), nullptr);
    EXPECT_EQ(GetObjectToPlace()->Kind, PLACE_SCENERY);
    // Data is the row within the base table and not the row in the whole catalogue, where this
    // same object would stand at 7 + 1 = 8.
    EXPECT_EQ(GetObjectToPlace()->Data, 1) << "the second scenery row, base table row 1";
    for (int32_t empty : { 3, 5, 9, 10, 11, 13 }) {  // Planet, Nebula, Structure, Props, Station, Ship
        ChooseCatalogueFilter(empty);
        EXPECT_EQ(list->RowCount, 0) << empty;
    }
    // Back to the unfiltered list, so that rows 4 and 7 below mean the trigger and the first
    // scenery object again.
    ChooseCatalogueFilter(0);
    // The rollover index is set by hand in place of the mouse. A fixed row has no base table entry
    // to show and gives hint sort 0; a scenery row gives 2 and takes its hint text from field 7 of
    // its table row.
    list->RolloverIndex = 4;                   // "Trigger"
    UpdateSceneObjectListPanel();
    EXPECT_EQ(list->HintSort, 0);
    list->RolloverIndex = 7;                   // the first scenery row
    UpdateSceneObjectListPanel();
    EXPECT_EQ(list->HintSort, 2);
    EXPECT_STREQ(list->HintValKN, QueryFieldString(7, 0, 7));
}

}   // namespace
