// The universal field panel on the editor's own panel list: the field's blobs, spheres and
// size classes shown, the two modes, generation from the boxes, and the data file and the
// definition written through the panel's buttons and read back by the engine's readers.
#include "PanelLevelObjects.h"
#include "PanelUniversalField.h"
#include "PanelUniversalFieldView.h"
#include "PanelParamSlider.h"
#include "ShadewrightState.h"
#include "ShadewrightUniversalField.h"
#include "QDL2_GameGlobal.h"
#include "Morvane_World.h"
#include "QE_BaseTable.h"
#include "QE_EngineGlobal.h"
#include "QE_CameraMath.h"
#include "QE_Input.h"
#include "QE_GUI_CheckBox.h"
#include "QE_GUI_ComboBox.h"
#include "QE_GUI_Controls.h"
#include "QE_GUI_EditBox.h"
#include "QE_GUI_ListBox.h"
#include "QE_GUI_Panel.h"
#include "QE_Sprite.h"
#include "QE_Windows.h"
#include "GuiFixtures.h"
#include "TestFiles.h"
#include "ShadewrightPanelFixtures.h"

#include <gtest/gtest.h>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

::testing::Environment* const GuiRelease = AddGuiReleaseEnvironment();

std::wstring DialogAnswer;

BOOL Answer(OPENFILENAMEW* dialog)
{
    if (DialogAnswer.empty()) {
        return FALSE;
    }
    wchar_t working[MAX_PATH];
    GetCurrentDirectoryW(MAX_PATH, working);
    const std::wstring full = std::wstring(working) + L"\\" + DialogAnswer;
    wcsncpy(dialog->lpstrFile, full.c_str(), dialog->nMaxFile - 1);
    return TRUE;
}

class UniversalFieldPanel : public ::testing::Test {
protected:
    void SetUp() override
    {
        LoadShadewrightPanels();
        if (GetBaseTableCount() == 0) {
            LoadBaseList(L"Data\\Base\\Base.mvdb");
        }
        MakeFolders(L"FieldPanel");
        Level = GameGlobal.World.CreateLevel();
        Field = new CZQRUniversalField();
        Field->SetKeyName(L"Rocks");
        for (const qeFloat4& b : { qeFloat4(0.0f, 0.0f, 0.0f, 120.0f), qeFloat4(150.0f, 0.0f, 0.0f, 80.0f) }) {
            FieldSector* blob = Field->Sectors.Add(new FieldSector);
            blob->LocalCentre = qeFloat3(b.x, b.y, b.z);
            blob->Radius = b.w;
        }
        FieldExclusionSphere* sphere = Field->ExclusionSpheres.Add(new FieldExclusionSphere);
        sphere->Position = qeFloat3(0.0f, 30.0f, 0.0f);
        sphere->Radius = 10.0f;
        Field->Models.Add(new FieldModel)->Group = 0;
        Field->Models.Add(new FieldModel)->Group = 1;
        Level->UniversalFields.Add(Field);
        GuiMouseFree = true;
        SetFileDialogAnswer(Answer);
        DialogAnswer.clear();
        GetCurrentDirectoryW(256, QEngine->WorkingDirectory);   // the folder chosen paths are relative to
    }
    void TearDown() override
    {
        SetFileDialogAnswer(nullptr);
        SetSelectedWorldObject(nullptr);
        GetObjectListRows().DeleteAllPointers();
        GameGlobal.World.ReleaseWorld();
    }
    CGuiPanel* P() { return EditorPanel(EP_ASTEROID_FIELD); }
    std::wstring Box(const wChar* key) { return P()->GetEditBox(key)->EditText; }
    void SetBox(const wChar* key, const wChar* text) { P()->GetEditBox(key)->SetText(text, true); }
    void Click(const wChar* key)
    {
        CButton* button = P()->GetButton(key);
        button->Clicked = true;
        UpdateUniversalFieldPanel();
        button->Clicked = false;
    }
    CMorvane_Level*     Level = nullptr;
    CZQRUniversalField* Field = nullptr;
};

} // namespace

TEST_F(UniversalFieldPanel, TheFieldIsShownInBlobModeAndTheSwitchShowsTheSpheres)
{
    Field->GenerationSlots[2] = { 7, 55.5f, 80.25f };
    Field->SpecialFieldFactor = 0.2f;
    SetSelectedWorldObject(Field);
    Shadewright::ShowUniversalFieldPanel();
    ASSERT_TRUE(IsEditorPanelVisible(EP_ASTEROID_FIELD));
    EXPECT_EQ(Box(L"EDB_KEYNAME"), L"Rocks");
    EXPECT_EQ(Box(L"EDB_LARGEMIN"), L"55.5000");
    EXPECT_EQ(Box(L"EDB_LARGEMAX"), L"80.2500");
    EXPECT_EQ(Box(L"EDB_LARGEDENSITYMIN"), L"7");
    EXPECT_EQ(Box(L"EDB_VERTICAL_FACTOR"), L"0.2000");
    EXPECT_EQ(Box(L"EDB_MODEL"), L"ERROR") << "the field has no template row";
    CListBox* blobs = P()->GetListBox(L"LSB_AST_BLOBS");
    ASSERT_EQ(blobs->RowCount, 2);
    EXPECT_EQ(std::wstring(blobs->Rows[1]->Cells[0]->Text), L"150.0000, 0.0000, 0.0000");
    EXPECT_EQ(P()->GetListBox(L"LSB_EXCL_SPHERE")->RowCount, 1);
    EXPECT_TRUE(P()->GetRadioButton(L"CHB_MOVE_BLOB")->Checked);
    EXPECT_TRUE(blobs->Visible);
    EXPECT_FALSE(P()->GetListBox(L"LSB_EXCL_SPHERE")->Visible);
    EXPECT_FLOAT_EQ(P()->Size.x, 392.0f);
    EXPECT_FLOAT_EQ(P()->Size.y, 608.0f);

    CCheckBox* mode = P()->GetCheckBox(L"CHB_SWITCH_BLOBEXCL");
    mode->Checked = true;
    mode->Toggled = true;
    UpdateUniversalFieldPanel();
    mode->Toggled = false;
    EXPECT_FALSE(blobs->Visible);
    EXPECT_TRUE(P()->GetListBox(L"LSB_EXCL_SPHERE")->Visible);
    EXPECT_FALSE(P()->GetRadioButton(L"CHB_MOVE_BLOB")->Checked) << "a hidden tool is unchecked";
    EXPECT_FALSE(P()->GetRadioButton(L"CHB_MOVE_BLOB")->Visible);
    EXPECT_TRUE(P()->GetRadioButton(L"CHB_ADD_EXCL_SPHERE")->Visible);

    // The colour picker's answer colours the blobs.
    CButton* swatch = P()->GetButton(L"BTN_BLOBCOLOR");
    swatch->SwatchColor = qeFloat4(0.25f, 0.5f, 0.75f, 1.0f);
    swatch->SwatchColorChanged = true;
    UpdateUniversalFieldPanel();
    swatch->SwatchColorChanged = false;
    EXPECT_FLOAT_EQ(Field->EditorColor.y, 0.5f);
    EXPECT_EQ(Box(L"EDB_BLOBCOLOR"), L"0.2500, 0.5000, 0.7500");

    // Another selection closes the panel on the next update.
    SetSelectedWorldObject(nullptr);
    UpdateUniversalFieldPanel();
    EXPECT_FALSE(IsEditorPanelVisible(EP_ASTEROID_FIELD));
}

TEST_F(UniversalFieldPanel, GenerateFromTheBoxesThenTheDataFileAndDefinitionReadBack)
{
    SetSelectedWorldObject(Field);
    Shadewright::ShowUniversalFieldPanel();
    SetBox(L"EDB_SMALLMIN", L"2");
    SetBox(L"EDB_SMALLMAX", L"4");
    SetBox(L"EDB_SMALLDENSITYMIN", L"40");
    SetBox(L"EDB_MEDIUMMIN", L"25");
    SetBox(L"EDB_MEDIUMMAX", L"30");
    SetBox(L"EDB_MEDIUMDENSITYMIN", L"6");
    Click(L"BTN_GENERATE");
    EXPECT_EQ(Field->GenerationSlots[0].Count, 40);
    EXPECT_FLOAT_EQ(Field->GenerationSlots[1].B, 30.0f);
    ASSERT_GT(Field->Records.Size, 30);
    EXPECT_EQ((int32_t)Field->PlacedObjects.ElementNum(), Field->Records.Size);

    DialogAnswer = L"FieldPanel\\Rocks.ast";
    Click(L"BTN_EXPORTBIN");
    EXPECT_EQ(Box(L"EDB_DATAFILE"), L"FieldPanel\\Rocks.ast");
    auto game = std::make_unique<CZQRUniversalField>();
    wcscpy(game->DataFileName, L"FieldPanel\\Rocks.ast");
    ASSERT_TRUE(LoadUniversalFieldDataFromFileBin(game.get()));
    ASSERT_EQ(game->Records.Size, Field->Records.Size);
    EXPECT_EQ(0, memcmp(&game->Records[0], &Field->Records[0], sizeof(FieldObjectRecord) * (size_t)Field->Records.Size));

    DialogAnswer = L"FieldPanel\\Rocks.txt";
    Click(L"BTN_EXPORT");
    auto imported = std::make_unique<CZQRUniversalField>();
    ASSERT_TRUE(LoadUniversalFieldDefinition(imported.get(), L"FieldPanel\\Rocks.txt"));
    ASSERT_EQ(imported->Sectors.ElementNum(), Field->Sectors.ElementNum());
    EXPECT_NEAR(imported->Sectors[1]->LocalCentre.x, Field->Sectors[1]->LocalCentre.x, 0.005f);
    EXPECT_NEAR(imported->Position.x, Field->Position.x, 0.0001f);

    // The import appends the definition's blobs; a cancelled dialog changes nothing.
    Click(L"BTN_IMPORT");
    EXPECT_EQ(Field->Sectors.ElementNum(), 4u);
    DialogAnswer.clear();
    Click(L"BTN_IMPORT");
    EXPECT_EQ(Field->Sectors.ElementNum(), 4u);
}

// The mouse work in the 3D view -------------------------------------------------------------

TEST(UniversalFieldViewMaths, PlacementPointsByMode)
{
    const struct {
        qeFloat3 Eye, Direction;
        int32_t  Mode;
        float    FieldY, Size;
        bool     Placed;
        qeFloat3 Expected;
    } cases[] = {
        { { 0, 0, 0 }, { 0, 0, 3 }, 0, 0.0f, 2000.0f, true, { 0, 0, 2200 } },     // a blob 2200 ahead
        { { 10, 0, 0 }, { 0, 0, -1 }, 0, 0.0f, 500.0f, true, { 10, 0, -700 } },  // a sphere 700 ahead
        { { 0, 100, 0 }, { 0, -1, 1 }, 1, 55.0f, 2000.0f, true, { 0, 0, 100 } }, // on y = 0
        { { 0, 100, 0 }, { 0, -1, 1 }, 2, 40.0f, 2000.0f, true, { 0, 40, 60 } }, // at the field's height
        { { 0, -100, 0 }, { 1, 1, 0 }, 2, -400.0f, 1.0f, true, { -300, -400, 0 } },  // behind is still a point
        { { 0, 100, 0 }, { 1, 0, 0 }, 1, 0.0f, 2000.0f, false, {} },             // parallel to the plane
        { { 0, 100, 0 }, { 1, 1e-17f, 0 }, 2, 0.0f, 2000.0f, false, {} },        // all but parallel
        { { 0, 0, 0 }, { 0, 0, 0 }, 0, 0.0f, 2000.0f, false, {} },               // no ray
        { { 0, 0, 0 }, { NAN, 0, 1 }, 1, 0.0f, 2000.0f, false, {} },
    };
    for (const auto& c : cases) {
        qeFloat3 at(-1.0f, -1.0f, -1.0f);
        const bool placed = FieldPlacementPoint(c.Eye, c.Direction, c.Mode, c.FieldY, c.Size, &at);
        ASSERT_EQ(placed, c.Placed) << c.Mode << " " << c.Direction.x << " " << c.Direction.y;
        if (placed) {
            EXPECT_NEAR(at.x, c.Expected.x, 0.05f) << c.Mode;
            EXPECT_NEAR(at.y, c.Expected.y, 0.05f) << c.Mode;
            EXPECT_NEAR(at.z, c.Expected.z, 0.05f) << c.Mode;
        }
    }
}

TEST(UniversalFieldViewMaths, PickRadiiOfSpheresBlobsAndObjects)
{
    // The ray runs along +z from the origin; the element stands off the ray by the offset.
    const struct {
        float Size, Share, Offset, Distance;
        bool  Hit;
    } cases[] = {
        { 500.0f, FIELD_SPHERE_PICK_SHARE, 249.0f, 3000.0f, true },   // a sphere within 250 of its centre
        { 500.0f, FIELD_SPHERE_PICK_SHARE, 251.0f, 3000.0f, false },
        { 2000.0f, 1.0f, 1999.0f, 3000.0f, true },                    // a blob within its size
        { 2000.0f, 1.0f, 2001.0f, 3000.0f, false },
        { 10.0f, FIELD_OBJECT_PICK_SHARE, 7.9f, 3000.0f, true },       // an object within 8
        { 10.0f, FIELD_OBJECT_PICK_SHARE, 8.1f, 3000.0f, false },
        { 2000.0f, 1.0f, 0.0f, -5000.0f, false },                     // behind the eye
        { 2000.0f, 1.0f, 0.0f, 0.0f, true },                          // the eye inside
        { 100.0f, 1.0f, 0.0f, 500050.0f, true },                      // reaching into the segment's end
        { 100.0f, 1.0f, 0.0f, 500200.0f, false },                     // beyond it
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FieldSegmentHitsSphere(qeFloat3(0, 0, 0), qeFloat3(0, 0, 1), qeFloat3(c.Offset, 0, c.Distance),
                                         c.Share * c.Size),
                  c.Hit)
            << c.Size << " " << c.Offset << " " << c.Distance;
    }
}

namespace {

// Three prepared and generated blobs, the middle one overlapping both others.
void GenerateThreeBlobs(CZQRUniversalField* field)
{
    field->Sectors.DeleteAllPointers();
    field->ExclusionSpheres.DeleteAllPointers();
    for (const qeFloat4& b : { qeFloat4(0, 0, 0, 60), qeFloat4(90, 0, 0, 50), qeFloat4(170, 0, 0, 40) }) {
        FieldSector* blob = field->Sectors.Add(new FieldSector);
        blob->LocalCentre = qeFloat3(b.x, b.y, b.z);
        blob->Radius = b.w;
    }
    field->GenerationSlots[0] = { 60, 1.0f, 2.0f };
    field->GenerationSlots[1] = { 9, 21.0f, 24.0f };
    srand(7);
    PrepareUniversalFieldBlobs(field);
    GenerateUniversalFieldObject(field, 0);
}

int32_t ObjectsOf(const CZQRUniversalField* field, int32_t blob)
{
    int32_t n = 0;
    for (uint32_t i = 0; i < field->PlacedObjects.ElementNum(); i++) {
        n += field->PlacedObjects[i]->Sector == blob ? 1 : 0;
    }
    return n;
}

} // namespace

TEST_F(UniversalFieldPanel, DeletingABlobTakesItsObjectsAndRecordsAndRenumbersTheRest)
{
    GenerateThreeBlobs(Field);
    ASSERT_EQ(Field->Sectors.ElementNum(), 3u);
    const int32_t first = ObjectsOf(Field, 0), middle = ObjectsOf(Field, 1), last = ObjectsOf(Field, 2);
    ASSERT_GT(first, 0);
    ASSERT_GT(middle, 0);
    ASSERT_GT(last, 0);
    FieldSector* gone = Field->Sectors[1];
    ASSERT_FALSE(Field->Sectors[0]->Neighbours.empty()) << "the fixture's blobs overlap";
    std::vector<qeFloat3> lastPositions;
    for (uint32_t i = 0; i < Field->PlacedObjects.ElementNum(); i++) {
        if (Field->PlacedObjects[i]->Sector == 2) {
            lastPositions.push_back(Field->PlacedObjects[i]->LocalPosition);
        }
    }

    ASSERT_TRUE(DeleteFieldBlob(Field, 1));
    ASSERT_EQ(Field->Sectors.ElementNum(), 2u);
    for (uint32_t i = 0; i < Field->Sectors.ElementNum(); i++) {
        for (const FieldSector* n : Field->Sectors[i]->Neighbours) {
            EXPECT_NE(n, gone) << "blob " << i << " still lists the deleted one";
        }
    }
    EXPECT_EQ(ObjectsOf(Field, 0), first);
    EXPECT_EQ(ObjectsOf(Field, 1), last) << "the last blob's objects are renumbered";
    EXPECT_EQ(ObjectsOf(Field, 2), 0);
    ASSERT_EQ(Field->Records.Size, first + last) << "the deleted blob's records leave with its objects";

    // The data file keeps exactly the remaining objects, the game's loader gives them back.
    wcscpy(Field->DataFileName, L"FieldPanel\\Deleted.ast");
    ASSERT_TRUE(SaveUniversalFieldDataToFileBin(Field));
    auto game = std::make_unique<CZQRUniversalField>();
    wcscpy(game->DataFileName, L"FieldPanel\\Deleted.ast");
    ASSERT_TRUE(LoadUniversalFieldDataFromFileBin(game.get()));
    ASSERT_EQ(game->Sectors.ElementNum(), 2u);
    ASSERT_EQ(game->Records.Size, first + last);
    size_t found = 0;
    for (int32_t r = 0; r < game->Records.Size; r++) {
        const FieldObjectRecord& record = game->Records[r];
        ASSERT_LT(record.Sector, 2);
        if (record.Sector == 1) {
            EXPECT_EQ(record.Position, lastPositions[found]);
            found++;
        }
    }
    EXPECT_EQ(found, lastPositions.size());

    // The last two: one may go, the last one stays.
    EXPECT_TRUE(DeleteFieldBlob(Field, 0));
    EXPECT_FALSE(DeleteFieldBlob(Field, 0));
    EXPECT_FALSE(DeleteFieldBlob(Field, 5));
    EXPECT_EQ(Field->Sectors.ElementNum(), 1u);
    EXPECT_EQ(Field->Records.Size, last);
}

TEST_F(UniversalFieldPanel, ADraggedBlobCarriesItsObjectsAndTheirRecords)
{
    GenerateThreeBlobs(Field);
    const qeFloat3 shift(5.0f, 100.0f, -20.0f);
    std::vector<qeFloat3> before;
    for (int32_t r = 0; r < Field->Records.Size; r++) {
        before.push_back(Field->Records[r].Position);
    }
    std::vector<qeFloat3> objects;
    for (uint32_t i = 0; i < Field->PlacedObjects.ElementNum(); i++) {
        objects.push_back(Field->PlacedObjects[i]->LocalPosition);
    }
    const qeFloat3 world = Field->Position + Field->Sectors[2]->LocalCentre + shift;
    MoveFieldBlob(Field, 2, world);
    EXPECT_EQ(Field->Sectors[2]->WorldCentre, world);
    for (uint32_t i = 0; i < Field->PlacedObjects.ElementNum(); i++) {
        const CZQRUniversalFieldObject* o = Field->PlacedObjects[i];
        const qeFloat3 expected = o->Sector == 2 ? objects[i] + shift : objects[i];
        EXPECT_NEAR(DistanceFloat3(o->LocalPosition, expected), 0.0f, 1e-3f) << i;
        // The matrix puts the object at its new world place.
        EXPECT_NEAR(o->Transform.m[3][0], Field->Position.x + o->LocalPosition.x, 1e-2f) << i;
        EXPECT_NEAR(o->Transform.m[3][1], Field->Position.y + o->LocalPosition.y, 1e-2f) << i;
    }
    for (int32_t r = 0; r < Field->Records.Size; r++) {
        const qeFloat3 expected = Field->Records[r].Sector == 2 ? before[(size_t)r] + shift : before[(size_t)r];
        EXPECT_NEAR(DistanceFloat3(Field->Records[r].Position, expected), 0.0f, 1e-3f) << r;
    }
    // A single object's drag writes its own record.
    MoveFieldObject(Field, 0, Field->Position + qeFloat3(1.0f, 2.0f, 3.0f));
    EXPECT_EQ(Field->Records[0].Position, qeFloat3(1.0f, 2.0f, 3.0f));
    MoveFieldBlob(Field, 1, qeFloat3(NAN, 0.0f, 0.0f));
    EXPECT_TRUE(std::isfinite(Field->Sectors[1]->LocalCentre.x)) << "no NaN reaches a blob";
}

// The tools through the panel's update: the camera looks down +z at the field from 10000.
TEST_F(UniversalFieldPanel, TheViewToolsAddPickAndDeleteThroughTheUpdate)
{
    QEngine->BackBufferWidth = 800;
    QEngine->BackBufferHeight = 600;
    CCamera& camera = QEngine->Camera;
    SetCameraProjection(&camera, 1.0f, 800.0f / 600.0f, 1.0f, 1e6f);
    SetCameraLookAt(&camera, qeFloat3(0, 0, -10000), qeFloat3(0, 0, 0), qeFloat3(0, 1, 0));
    Input.Cursor.renderPos = qeFloat2(400.0f, 300.0f);
    GetEditorState().PlaceHeightMode = 0;
    Field->Active = 1;
    SetSelectedWorldObject(Field);
    Shadewright::ShowUniversalFieldPanel();
    auto press = [&](const wChar* tool) {
        P()->SelectRadioButton(tool);
        Input.Cursor.leftPressed = 1;
        Input.Cursor.leftDown = 1;
        UpdateUniversalFieldPanel();
        Input.Cursor.leftPressed = 0;
        Input.Cursor.leftDown = 0;
        UpdateUniversalFieldPanel();
    };
    CListBox* blobs = P()->GetListBox(L"LSB_AST_BLOBS");

    // Add: the field has blobs, so the new one takes the size box's value, 500 + 200 ahead.
    SetBox(L"EDB_BLOB_SIZE", L"300");
    press(L"CHB_BLOB_ADD");
    ASSERT_EQ(Field->Sectors.ElementNum(), 3u);
    EXPECT_FLOAT_EQ(Field->Sectors[2]->Radius, 300.0f);
    EXPECT_NEAR(Field->Sectors[2]->LocalCentre.z, -9500.0f, 0.5f);
    EXPECT_EQ(blobs->RowCount, 3);
    EXPECT_EQ(blobs->SelectedIndex, 2);
    EXPECT_EQ(Box(L"EDB_BLOB_SIZE"), L"300.0000");

    // Select: the ray crosses blobs 0 and 2; the later one of the list is selected.
    blobs->SetSelectedIndex(1);
    press(L"CHB_BLOB_SELECT");
    EXPECT_EQ(blobs->SelectedIndex, 2);
    EXPECT_EQ(Box(L"EDB_BLOB_POSITION"), L"0.0000, 0.0000, -9500.0000");

    // Delete takes the first blob hit; the boxes show the blob now at that row.
    press(L"CHB_BLOB_DELETE");
    ASSERT_EQ(Field->Sectors.ElementNum(), 2u);
    EXPECT_FLOAT_EQ(Field->Sectors[0]->LocalCentre.x, 150.0f);
    EXPECT_EQ(blobs->RowCount, 2);
    EXPECT_EQ(blobs->SelectedIndex, 0);
    EXPECT_EQ(Box(L"EDB_BLOB_POSITION"), L"150.0000, 0.0000, 0.0000");

    // A typed size and position go into the selected blob.
    blobs->SetSelectedIndex(1);
    blobs->SelectionChanged = false;           // the GUI clears the one-frame flag
    SetBox(L"EDB_BLOB_POSITION", L"1,2");
    CEditBox* position = P()->GetEditBox(L"EDB_BLOB_POSITION");
    position->EnterPressed = true;
    UpdateUniversalFieldPanel();
    position->EnterPressed = false;
    EXPECT_EQ(Field->Sectors[1]->LocalCentre, qeFloat3(1.0f, 0.0f, 2.0f)) << "the text's last piece is the last number";
    EXPECT_EQ(std::wstring(blobs->Rows[1]->Cells[0]->Text), L"1,2");

    // Spheres: one added 700 ahead, then deleted; the last one deleted leaves the boxes "0".
    SetUniversalFieldEditMode(true);
    press(L"CHB_ADD_EXCL_SPHERE");
    ASSERT_EQ(Field->ExclusionSpheres.ElementNum(), 2u);
    EXPECT_FLOAT_EQ(Field->ExclusionSpheres[1]->Radius, 500.0f);
    EXPECT_NEAR(Field->ExclusionSpheres[1]->Position.z, -9300.0f, 0.5f);
    press(L"CHB_EXCL_DELETE");
    ASSERT_EQ(Field->ExclusionSpheres.ElementNum(), 1u);
    EXPECT_FLOAT_EQ(Field->ExclusionSpheres[0]->Position.y, 30.0f) << "the sphere off the ray stays";
    Field->ExclusionSpheres[0]->Position = qeFloat3(0.0f, 0.0f, 0.0f);
    press(L"CHB_EXCL_DELETE");
    EXPECT_EQ(Field->ExclusionSpheres.ElementNum(), 0u);
    EXPECT_EQ(Box(L"EDB_EXCL_POSITION"), L"0");
    EXPECT_EQ(Box(L"EDB_EXCL_SIZE"), L"0");

    // An inactive field is not picked; a ray parallel to the plane adds nothing.
    SetUniversalFieldEditMode(false);
    Field->Active = 0;
    press(L"CHB_BLOB_DELETE");
    EXPECT_EQ(Field->Sectors.ElementNum(), 2u);
    GetEditorState().PlaceHeightMode = 1;
    press(L"CHB_BLOB_ADD");
    EXPECT_EQ(Field->Sectors.ElementNum(), 2u);
    GetEditorState().PlaceHeightMode = 0;
}

// A right click on a template row loads that row's models; the objects take model 0 only
// when there is one, and a row outside the table changes nothing.
TEST_F(UniversalFieldPanel, ARightClickedTemplateRowLoadsItsModels)
{
    GenerateThreeBlobs(Field);
    SetSelectedWorldObject(Field);
    Shadewright::ShowUniversalFieldPanel();
    for (uint32_t i = 0; i < Field->PlacedObjects.ElementNum(); i++) {
        Field->PlacedObjects[i]->Sort = 1;
    }
    const int32_t boulders = GetFieldIdByColumn(30, 1, L"Boulders");
    ASSERT_GE(boulders, 0);
    CListBox* templates = P()->GetListBox(L"LSB_ASTFIELDLIST");
    templates->SelectedIndex = boulders;
    templates->RightClicked = true;
    UpdateUniversalFieldPanel();
    templates->RightClicked = false;
    EXPECT_EQ(Field->ModelRow, boulders);
    ASSERT_GT(Field->Models.ElementNum(), 0u);
    const CSprite* icon = GetSprite(P()->GetSpriteHolder(L"SPR_ASTFIELD")->MainSprite);
    ASSERT_NE(icon, nullptr);
    const qeFloat4 cell = FieldIconCell(QueryFieldInt(30, boulders, 4));
    EXPECT_EQ(icon->SourceRect.x, cell.x) << "the icon shows the row's cell";
    EXPECT_EQ(icon->SourceRect.z, cell.z);
    EXPECT_EQ(Box(L"EDB_MODEL"), std::wstring(QueryFieldString(30, boulders, 2)));
    for (uint32_t i = 0; i < Field->PlacedObjects.ElementNum(); i++) {
        const CZQRUniversalFieldObject* o = Field->PlacedObjects[i];
        EXPECT_EQ(o->Sort, 0) << i;
        EXPECT_FLOAT_EQ(o->CameraDistance, 10.0f * o->ObjectScale) << i;
    }
    EXPECT_FALSE(SwitchFieldTemplate(P(), Field, GetBaseRowCount(30)));
    EXPECT_EQ(Field->ModelRow, boulders);
}

// A template whose model list cannot be read gives the field no models: the objects keep
// their model indexes instead of naming model 0 of none, and the switch says so.
TEST_F(UniversalFieldPanel, ATemplateWithoutModelsLeavesTheObjectsModelIndexes)
{
    GenerateThreeBlobs(Field);
    SetSelectedWorldObject(Field);
    Shadewright::ShowUniversalFieldPanel();
    ASSERT_GT(Field->PlacedObjects.ElementNum(), 0u);
    for (uint32_t i = 0; i < Field->PlacedObjects.ElementNum(); i++) {
        Field->PlacedObjects[i]->Sort = 1;
    }
    const int32_t boulders = GetFieldIdByColumn(30, 1, L"Boulders");
    ASSERT_GE(boulders, 0);
    wChar here[MAX_PATH];
    GetCurrentDirectoryW(MAX_PATH, here);
    ASSERT_TRUE(SetCurrentDirectoryW(L"FieldPanel"));   // no model list below this folder
    EXPECT_TRUE(SwitchFieldTemplate(P(), Field, boulders));
    SetCurrentDirectoryW(here);
    EXPECT_EQ(Field->Models.ElementNum(), 0u);
    for (uint32_t i = 0; i < Field->PlacedObjects.ElementNum(); i++) {
        EXPECT_EQ(Field->PlacedObjects[i]->Sort, 1) << i;
    }
}

// BTN_SELECT aims the orbit camera at the numbered object; the special choice and a typed
// blob colour go into the field.
TEST_F(UniversalFieldPanel, SelectAimsTheCameraAndTheBoxesFeedTheField)
{
    GenerateThreeBlobs(Field);
    SetSelectedWorldObject(Field);
    Shadewright::ShowUniversalFieldPanel();
    const CZQRUniversalFieldObject* third = Field->PlacedObjects[2];
    SetBox(L"EDB_SELECT", L"2");
    Click(L"BTN_SELECT");
    EXPECT_EQ(GetEditorCamera().Target, third->Position);
    EXPECT_FLOAT_EQ(GetEditorCamera().OrbitDistance, third->ObjectScale);
    EXPECT_FLOAT_EQ(GetEditorCamera().OrbitYaw, 0.0f);
    SetBox(L"EDB_SELECT", L"99999");
    Click(L"BTN_SELECT");
    EXPECT_EQ(GetEditorCamera().Target, third->Position) << "a number that is no object changes nothing";
    EXPECT_FALSE(FocusFieldObject(Field, -1));

    CComboBox* special = P()->GetComboBox(L"COM_ASTEROID_SPECIAL");
    special->SetSelectedIndex(2);
    special->SelectionChanged = true;
    UpdateUniversalFieldPanel();
    special->SelectionChanged = false;
    EXPECT_EQ(Field->SpecialFieldSort, 2);

    SetBox(L"EDB_BLOBCOLOR", L"0.1, 0.2, 0.3");
    CEditBox* colour = P()->GetEditBox(L"EDB_BLOBCOLOR");
    colour->EnterPressed = true;
    UpdateUniversalFieldPanel();
    colour->EnterPressed = false;
    EXPECT_FLOAT_EQ(Field->EditorColor.z, 0.3f);
    EXPECT_FLOAT_EQ(P()->GetButton(L"BTN_BLOBCOLOR")->SwatchColor.y, 0.2f);
}

// EDB_NAME shows the field's position and a committed edit moves the field there (the blobs'
// world centres with it); the key name stays, and a text without Enter changes nothing.
TEST_F(UniversalFieldPanel, TheNameBoxShowsAndMovesThePositionAndLeavesTheKeyName)
{
    Field->Position = qeFloat3(1.0f, 2.0f, 3.0f);
    SetSelectedWorldObject(Field);
    Shadewright::ShowUniversalFieldPanel();
    EXPECT_EQ(Box(L"EDB_NAME"), L"1.0000, 2.0000, 3.0000");
    CEditBox* name = P()->GetEditBox(L"EDB_NAME");
    name->SetText(L"10, -20, 30.5", false);
    UpdateUniversalFieldPanel();
    EXPECT_EQ(Field->Position, qeFloat3(1.0f, 2.0f, 3.0f)) << "not committed";
    name->EnterPressed = true;
    UpdateUniversalFieldPanel();
    name->EnterPressed = false;
    EXPECT_EQ(Field->Position, qeFloat3(10.0f, -20.0f, 30.5f));
    EXPECT_EQ(Field->Sectors[1]->WorldCentre, qeFloat3(160.0f, -20.0f, 30.5f));
    EXPECT_STREQ(Field->GetKeyName(), L"Rocks");
    EXPECT_EQ(Box(L"EDB_NAME"), L"10.0000, -20.0000, 30.5000");
}

// The slide buttons open the slider on their boxes: the large row's minimum in whole units,
// the small row's in tenths; the vertical factor's box feeds the field every frame.
TEST_F(UniversalFieldPanel, SlideButtonsOpenTheSliderOnTheirBoxes)
{
    SetSelectedWorldObject(Field);
    Shadewright::ShowUniversalFieldPanel();
    const struct {
        const wChar* Button;
        const wChar* Box;
        float        Scale;
    } cases[] = {
        { L"BTN_LARGEMINSLIDE", L"EDB_LARGEMIN", 1.0f },
        { L"BTN_SMALLMINSLIDE", L"EDB_SMALLMIN", 10.0f },
        { L"BTN_XXLMAXSLIDE", L"EDB_XXLMAX", 10.0f },
        { L"BTN_MEDIUMDENSITYMINSLIDE", L"EDB_MEDIUMDENSITYMIN", 1.0f },
        { L"BTN_VERTICAL_FACTOR", L"EDB_VERTICAL_FACTOR", 100.0f },
    };
    for (const auto& c : cases) {
        CButton* button = P()->GetButton(c.Button);
        button->Pressed = true;
        UpdateUniversalFieldPanel();
        button->Pressed = false;
        EXPECT_TRUE(IsParamSliderOpenOn(P()->GetEditBox(c.Box))) << Narrow(c.Button);
        EXPECT_FLOAT_EQ(GetParamSliderBinding().Scale, c.Scale) << Narrow(c.Button);
        HidePanel(EP_PARAM_SLIDER);
    }
    SetBox(L"EDB_VERTICAL_FACTOR", L"0.35");
    UpdateUniversalFieldPanel();
    EXPECT_FLOAT_EQ(Field->SpecialFieldFactor, 0.35f);
}

TEST(UniversalFieldViewMaths, TemplateIconCells)
{
    const struct {
        int32_t  Cell;
        qeFloat4 Rect;
    } cases[] = {
        { 0, { 0, 128, 0, 128 } },
        { 7, { 896, 1024, 0, 128 } },
        { 8, { 0, 128, 128, 256 } },
        { 19, { 384, 512, 256, 384 } },
        { -1, { -128, 0, 0, 128 } },   // signed remainder and quotient: -1 stays on row 0
    };
    for (const auto& c : cases) {
        const qeFloat4 r = FieldIconCell(c.Cell);
        EXPECT_EQ(r.x, c.Rect.x) << c.Cell;
        EXPECT_EQ(r.y, c.Rect.y) << c.Cell;
        EXPECT_EQ(r.z, c.Rect.z) << c.Cell;
        EXPECT_EQ(r.w, c.Rect.w) << c.Cell;
    }
}

// The status line's field test: a field selected in its shown panel with an exclusion
// sphere chosen gives the sphere's radius less its distance from the field less the field's
// radius; a hidden panel or no chosen sphere gives none.
TEST_F(UniversalFieldPanel, TheChosenExclusionSphereGivesTheDistanceToTheEdge)
{
    Field->BoundingRadius = 200.0f;
    SetSelectedWorldObject(Field);
    float distance = 1.0f;
    EXPECT_FALSE(IsUniversalFieldSelected(&distance)) << "the panel is not shown";
    Shadewright::ShowUniversalFieldPanel();
    int32_t blob = -2;
    EXPECT_EQ(SelectedFieldInPanel(&blob), Field);
    EXPECT_EQ(blob, 0);
    ASSERT_TRUE(IsUniversalFieldSelected(&distance));
    EXPECT_FLOAT_EQ(distance, 10.0f - 30.0f - 200.0f);
    P()->GetListBox(L"LSB_EXCL_SPHERE")->SelectedIndex = 1;   // past the one sphere
    EXPECT_FALSE(IsUniversalFieldSelected(&distance));
    P()->GetListBox(L"LSB_EXCL_SPHERE")->SelectedIndex = 0;
    HidePanel(EP_ASTEROID_FIELD);
    EXPECT_FALSE(IsUniversalFieldSelected(&distance));
    EXPECT_EQ(SelectedFieldInPanel(&blob), nullptr);
    EXPECT_EQ(blob, -1);
}
