// The in-game map editor's sound emitter panel and sphere editing, the trigger panel, and
// the screen markers and selection the frame's drawing reads.

#include "QE_IngameEditorEmitters.h"
#include "QE_IngameEditorMarkers.h"
#include "QE_IngameEditorTriggers.h"
#include "QE_IngameEditor.h"
#include "QE_IngameEditorObjects.h"
#include "Morvane_World.h"
#include "QDL2_GameGlobal.h"
#include "Morvane_LevelObjects.h"
#include "Morvane_Terrain.h"
#include "QE_BaseTable.h"
#include "QE_EngineGlobal.h"
#include "QE_GUI_Panel.h"
#include "QE_GUI_Controls.h"
#include "QE_GUI_Init.h"
#include "QE_GUI_CheckBox.h"
#include "QE_GUI_ComboBox.h"
#include "QE_GUI_EditBox.h"
#include "QE_GUI_ListBox.h"
#include "QE_Input.h"
#include "QE_Sprite.h"
#include "EditorPanelFixtures.h"
#include "FileTestEnvironment.h"
#include "GuiFixtures.h"
#include "LogCapture.h"
#include "TestFiles.h"
#include "QE_String.h"
#include "ScriptedInputBackend.h"
#include "TerrainFixtures.h"
#include "TestDevice.h"

#include <gtest/gtest.h>

#include <windows.h>
#include <cstring>
#include <string>

namespace {

// Drives the emitter panel, trigger panel, marker list and published selection through the
// engine's global objects instead of a running editor. A test puts an object in
// InGameEditor.SelectedObject, raises the control flags the GUI would raise, calls the panel's
// update and reads back the object, the controls and the globals. Sphere editing also needs a
// panel toggle first, then frames fed from Input and a scripted key backend. Most objects under
// test are locals of a test body, so the globals pointing at them have to be cleared when a test
// ends. The comma expression makes the registration run during static initialisation.
const bool DeviceRegistered = (AddTestDeviceEnvironment(L"Sound emitter panel test", true), true);

const auto* const Release = AddEditorPanelsRelease();

// Index into Input.keyStates. Tests raise its released flag by hand, and SphereFrame lowers it
// again after the step.
const int SCAN_DELETE = 0xD3;

// Puts a sphere straight into the emitter and returns the stored pointer, so tests can compare it
// with InGameEditor.SelectedSphere. The panel is not told: a test that reads list rows adds its
// spheres before it calls Select. The pointer must not be used once the sphere has been deleted
// from the emitter.
SoundEmitterSphere* AddSphere(CMVSoundEmitter& emitter, const qeFloat3& centre, float radius)
{
    SoundEmitterSphere* sphere = emitter.Spheres.Add(new SoundEmitterSphere);
    sphere->Centre = centre;
    sphere->Radius = radius;
    return sphere;
}

// Fixture for the emitter panel. Select comes first, then SwitchSpheres(true), then SphereFrame
// for each simulated frame, because the toggle acts on the selected emitter and the frame step
// runs only while EditorSphereStepApplies agrees.
class EmitterPanel : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A failed load leaves SetUp here and skips the test body, but TearDown still runs. Keys
        // is then still null, and deleting null is harmless.
        ASSERT_NO_FATAL_FAILURE(LoadEditorPanel(EDITOR_PANEL_SOUND_EMITTER, &Panel));
        InitSoundEmitterPanel();
        // The height of 100 is part of the arithmetic in the control-click test; changing it moves
        // the expected ground hit.
        LookThroughIdentityCamera(qeFloat3(0.0f, 100.0f, 0.0f));
        Input.Cursor = MouseCursor{};
        memset(Input.keyStates, 0, sizeof(Input.keyStates));
        GuiMouseFree = true;
        // Control and Shift are held through HeldVirtualKeys of this backend, whereas the Delete
        // key goes through Input.keyStates.
        Keys = new ScriptedInputBackend;
    }
    void TearDown() override
    {
        delete Keys;
        // The emitters that tests declare as locals are already destroyed here, while the edit
        // mode and the selection may still hold their addresses. These are dropped before the
        // panel is hidden.
        ForgetEditorSpheres();
        InGameEditor.SelectedObject = nullptr;
        HideSoundEmitterPanel();
        Input.Cursor = MouseCursor{};
        memset(Input.keyStates, 0, sizeof(Input.keyStates));
        GuiMouseFree = false;
        // Set to 1 by the control-click test. Resetting it here also covers a test body that an
        // assertion ended early.
        GameGlobal.PlaceHeightMode = 0;
        ReleaseEditorPanels();
    }
    // ShowSoundEmitterPanel takes no argument and works from the global selection, so the
    // selection has to be set before the call.
    void Select(CMVSoundEmitter* emitter)
    {
        InGameEditor.SelectedObject = emitter;
        ShowSoundEmitterPanel();
    }
    // One editor frame for the spheres. The check is more than a query: when the selection no
    // longer matches the edited emitter, it also ends the editing.
    void SphereFrame()
    {
        GuiMouseFree = true;
        if (EditorSphereStepApplies()) {
            UpdateEditorSoundEmitterSpheres();
        }
        // Pressed and released are one-frame edges, so they are lowered after the step has read
        // them. leftDown stays as it is, which lets a drag run over several frames; tests lower it
        // themselves.
        Input.Cursor.leftPressed = Input.Cursor.rightPressed = Input.Cursor.leftReleased = 0;
        Input.keyStates[SCAN_DELETE].released = 0;
    }
    // Plays a click on the checkbox: the new state plus a Toggled flag that lasts for exactly one
    // panel update. If the flag stayed up, the next update would handle the same click again.
    void SwitchSpheres(bool on)
    {
        CCheckBox* box = Panel->GetCheckBox(L"CHB_ADD_SPHERE");
        box->Checked = on;
        box->Toggled = true;
        UpdateSoundEmitterPanel();
        box->Toggled = false;
    }
    CListBox* Spheres() { return Panel->GetListBox(L"LSB_SPHERE_LIST"); }
    // A missing row yields a null cell. The placeholder text turns that into a readable mismatch
    // instead of building a string from null.
    std::wstring Row(int32_t r) { return Spheres()->GetFirstCell(r) ? Spheres()->GetFirstCell(r)->Text : L"(none)"; }
    CGuiPanel*            Panel = nullptr;
    ScriptedInputBackend* Keys = nullptr;
};

TEST_F(EmitterPanel, TheInitListsTheSortsAndEverySound)
{
    CComboBox* sorts = Panel->GetComboBox(L"COM_EMITTERSORT");
    ASSERT_EQ(3, sorts->ListBox.RowCount);
    EXPECT_STREQ(L"Child", sorts->ListBox.GetFirstCell(1)->Text);
    CComboBox* sounds = Panel->GetComboBox(L"COM_SOUND");
    // Without this check an empty table would satisfy the row count comparison below with 0 on
    // both sides.
    ASSERT_GT(GetBaseRowCount(SOUND_TABLE), 0);
    // With one combo row per table row, a combo index can be used as a table row. The tests that
    // choose sound 1 rely on it.
    ASSERT_EQ(GetBaseRowCount(SOUND_TABLE), sounds->ListBox.RowCount);
    EXPECT_STREQ(QueryFieldString(SOUND_TABLE, 0, 1), sounds->ListBox.GetFirstCell(0)->Text);
}

// The same emitter is shown again under three types, so each layout must also undo the rows of the
// one before it.
TEST_F(EmitterPanel, EachSortLaysOutItsRowsAndHeight)
{
    CMVSoundEmitter emitter;
    AddSphere(emitter, qeFloat3(1, 2, 3), 4.5f);
    struct Case {
        int32_t Type;
        bool    SphereRows, Additional;
        float   Height;                        // -1: the list's height + 188
    };
    // Type 1 comes last so that the sphere list is on display for the row checks after the loop.
    // Its height is not fixed: it is the list's own height plus 188.
    const Case cases[] = { { 0, false, false, 153.0f }, { 2, false, true, 171.0f }, { 1, true, true, -1.0f } };
    for (const Case& c : cases) {
        emitter.Type = c.Type;
        Select(&emitter);
        const std::string what = "sort " + std::to_string(c.Type);
        const float height = c.Height < 0.0f ? Spheres()->Size.y + 188.0f : c.Height;
        EXPECT_FLOAT_EQ(height, Panel->Size.y) << what;
        EXPECT_FLOAT_EQ(278.0f, Panel->Size.x) << what;
        EXPECT_EQ(c.SphereRows, Spheres()->Visible) << what;
        EXPECT_EQ(c.SphereRows, Panel->GetCheckBox(L"CHB_ADD_SPHERE")->Visible) << what;
        EXPECT_EQ(c.Additional, Panel->GetEditBox(L"EDB_CAPTION_ADDITIONAL")->Visible) << what;
        EXPECT_FALSE(Panel->GetButton(L"BTN_ADD_SPHERE")->Visible) << what;
        EXPECT_FALSE(Panel->GetButton(L"BTN_DELETE_SPHERE")->Visible) << what;
        EXPECT_FALSE(Panel->GetEditBox(L"EDB_ROTATION")->Visible) << what;
        EXPECT_EQ(c.Type, Panel->GetComboBox(L"COM_EMITTERSORT")->ListBox.SelectedIndex) << what;
    }
    ASSERT_EQ(1, Spheres()->RowCount);
    // A row holds the centre's x, y and z and then the radius, each with two decimals, so 4.5
    // reads 4.50.
    EXPECT_EQ(L"1.00, 2.00, 3.00, 4.50", Row(0));
    EXPECT_EQ(L"SoundEmitter", std::wstring(Panel->GetEditBox(L"EDB_SORT")->EditText));
}

// The sound combo shows the emitter's sound; an emitter without one shows none, quietly,
// while a sound the table lacks is an error.
TEST_F(EmitterPanel, TheSoundComboShowsTheEmittersSound)
{
    struct Case {
        const wchar_t* Sound;
        int32_t        Row;                    // -2: the table's row 1
        bool           Error;
    };
    // The null entry stands for whatever name row 1 of the loaded table has, which is not known
    // when the cases are written. Its -2 is turned into the expected index 1 in the check.
    const Case cases[] = { { L"", -1, false }, { nullptr, -2, false }, { L"NoSuchSound", -1, true } };
    for (const Case& c : cases) {
        CMVSoundEmitter emitter;
        copywchar(c.Sound ? c.Sound : QueryFieldString(SOUND_TABLE, 1, 1), EMITTER_SOUND_NAME, emitter.SoundName);
        // Capture starts before Select, because the error for an unknown sound is logged while the
        // panel is being shown.
        LogCapture log;
        Select(&emitter);
        const std::string what = c.Sound ? Narrow(c.Sound) : "row 1";
        EXPECT_EQ(c.Row == -2 ? 1 : c.Row, Panel->GetComboBox(L"COM_SOUND")->ListBox.SelectedIndex) << what;
        EXPECT_EQ(c.Error, log.Contains("Error!")) << what << ": " << log.Text();
    }
}

TEST_F(EmitterPanel, TheBoxesEditTheEmitterAndANewSoundStopsTheOld)
{
    CMVSoundEmitter emitter;
    Select(&emitter);
    CEditBox* name = Panel->GetEditBox(L"EDB_KEYNAME");
    // 100 characters go in and 63 must come out, so the box cuts a long name instead of refusing
    // it.
    name->SetText(std::wstring(100, L'e').c_str(), false);
    name->TextChanged = true;
    CEditBox* position = Panel->GetEditBox(L"EDB_POSITION");
    position->SetText(L"1.5, -2, 30", false);
    position->TextChanged = true;
    CComboBox* sound = Panel->GetComboBox(L"COM_SOUND");
    ASSERT_GT(sound->ListBox.RowCount, 1);
    sound->ListBox.SelectedIndex = 1;
    sound->SelectionChanged = true;
    // A single update has to take the name, the position and the sound together.
    UpdateSoundEmitterPanel();
    // The GUI's flags are lowered by hand so that the second update below sees the sort change
    // alone.
    name->TextChanged = position->TextChanged = sound->SelectionChanged = false;
    EXPECT_EQ(std::wstring(63, L'e'), std::wstring(emitter.GetKeyName()));
    EXPECT_FLOAT_EQ(30.0f, emitter.Position.z);
    EXPECT_STREQ(QueryFieldString(SOUND_TABLE, 1, 1), emitter.SoundName);
    // After the change of sound the emitter holds no sound id and is not playing; only the name
    // carries the new choice.
    EXPECT_EQ(-1, emitter.SoundId);
    EXPECT_EQ(0, emitter.Playing);
    // The sort combo re-lays the panel out.
    CComboBox* sort = Panel->GetComboBox(L"COM_EMITTERSORT");
    sort->ListBox.SelectedIndex = 1;
    sort->SelectionChanged = true;
    UpdateSoundEmitterPanel();
    sort->SelectionChanged = false;
    EXPECT_EQ(1, emitter.Type);
    EXPECT_TRUE(Spheres()->Visible);
}

// The camera 100 above the ground: the mouse three quarters down meets the plane y 0 at z 200.
TEST_F(EmitterPanel, ControlClickAddsASphereAndAClickPicksTheNearest)
{
    BuildChunkGrid(GetTerrain());
    GameGlobal.PlaceHeightMode = 1;
    CMVSoundEmitter emitter;
    emitter.Type = 1;
    Select(&emitter);
    SwitchSpheres(true);
    // SphereEditMode is not an on/off flag but the pointer to the emitter being edited.
    EXPECT_EQ(&emitter, GameGlobal.SphereEditMode);
    Keys->HeldVirtualKeys[VK_CONTROL] = true;
    // With 500 as the middle, 750 is half a unit below the centre of the view. The ray therefore
    // drops 0.5 for each unit of z, and from a height of 100 it reaches y 0 after 100 / 0.5 = 200.
    Input.Cursor.renderPos = qeFloat2(500.0f, 750.0f);
    Input.Cursor.leftPressed = Input.Cursor.leftDown = 1;
    SphereFrame();
    // Control is let go so that the next press counts as a pick and does not add another sphere.
    Keys->HeldVirtualKeys[VK_CONTROL] = false;
    Input.Cursor.leftDown = 0;
    ASSERT_EQ(1u, emitter.Spheres.ElementNum());
    const SoundEmitterSphere* added = emitter.Spheres[0];
    EXPECT_NEAR(200.0f, added->Centre.z, 0.05f);
    EXPECT_FLOAT_EQ(10.0f, added->Radius);
    EXPECT_EQ(1, added->Enabled);
    EXPECT_EQ(1, added->Flag);
    ASSERT_EQ(1, Spheres()->RowCount);
    EXPECT_EQ(nullptr, InGameEditor.SelectedSphere) << "adding selects nothing";
    // Two spheres on the ray through the middle of the screen: the one nearer the camera.
    QEngine->Camera.Position = qeFloat3(0.0f, 0.0f, 0.0f);
    // The ray now runs along z from the origin. This sphere and the next each lie 0.5 off it,
    // within the pick radius of 1, at depths 80 and 40. The deeper one is added first, so taking
    // the first hit would fail. The third is 5 off the ray at depth 20 and would win if its own
    // radius of 50 counted.
    SoundEmitterSphere* farther = AddSphere(emitter, qeFloat3(0.5f, 0, 80), 30.0f);
    SoundEmitterSphere* nearer = AddSphere(emitter, qeFloat3(0, 0.5f, 40), 1.0f);
    AddSphere(emitter, qeFloat3(5, 0, 20), 50.0f);   // its own radius would reach: the pick uses 1
    Input.Cursor.renderPos = qeFloat2(500.0f, 500.0f);
    Input.Cursor.leftPressed = Input.Cursor.leftDown = 1;
    SphereFrame();
    EXPECT_EQ(nearer, InGameEditor.SelectedSphere);
    EXPECT_FLOAT_EQ(40.0f, nearer->Centre.z) << "the picking frame moves nothing";
    // With one selected, another cannot be picked before a right press deselects it.
    Input.Cursor.rightPressed = 1;
    SphereFrame();
    EXPECT_EQ(nullptr, InGameEditor.SelectedSphere);
    (void)farther;
    // The chunks were built on the shared terrain, not on anything the fixture owns, so the test
    // gives them back itself.
    GetTerrain()->ReleaseChunks();
}

TEST_F(EmitterPanel, ShiftResizesByHalfTheMouseAndDeleteRemoves)
{
    CMVSoundEmitter emitter;
    emitter.Type = 1;
    SoundEmitterSphere* sphere = AddSphere(emitter, qeFloat3(0, 0, 0), 10.0f);
    AddSphere(emitter, qeFloat3(9, 9, 9), 3.0f);
    Select(&emitter);
    SwitchSpheres(true);
    InGameEditor.SelectedSphere = sphere;
    Keys->HeldVirtualKeys[VK_SHIFT] = true;
    Input.Cursor.renderPos = qeFloat2(300.0f, 300.0f);
    Input.Cursor.leftPressed = Input.Cursor.leftDown = 1;
    // The press frame fixes the starting point of the drag: mouse y 300 and radius 10.
    SphereFrame();
    struct Step {
        float Y, Radius;
    };
    // The radius is measured from the press, not from the previous frame: the size of 10 + (Y -
    // 300) / 2. For 290 that is 10 - 5 = 5; for 260 it is 10 - 20 = -10, taken as 10; for 320 it
    // is 10 + 10 = 20. Adding frame by frame to the radius shown would give 40 for the last step.
    for (const Step& s : { Step{ 290.0f, 5.0f }, Step{ 260.0f, 10.0f }, Step{ 320.0f, 20.0f } }) {
        Input.Cursor.renderPos.y = s.Y;
        SphereFrame();
        EXPECT_FLOAT_EQ(s.Radius, sphere->Radius) << s.Y;
    }
    EXPECT_EQ(L"0.00, 0.00, 0.00, 20.00", Row(0));
    Keys->HeldVirtualKeys[VK_SHIFT] = false;
    Input.Cursor.leftDown = 0;
    // Deletion reacts to the key's release, not to its press.
    Input.keyStates[SCAN_DELETE].released = 1;
    SphereFrame();
    ASSERT_EQ(1u, emitter.Spheres.ElementNum());
    // The survivor is the second sphere, which shows that the selected one went and not simply the
    // last in the list.
    EXPECT_FLOAT_EQ(9.0f, emitter.Spheres[0]->Centre.x);
    EXPECT_EQ(nullptr, InGameEditor.SelectedSphere);
    EXPECT_EQ(1, Spheres()->RowCount);
    Input.keyStates[SCAN_DELETE].released = 1;   // nothing selected: nothing goes
    SphereFrame();
    EXPECT_EQ(1u, emitter.Spheres.ElementNum());
}

// The sphere editing belongs to the emitter it was switched on for: selecting another
// object, a sphere of another emitter, unchecking the switch or leaving the editor drops it.
TEST_F(EmitterPanel, SphereEditingEndsWithItsEmitter)
{
    CMVSoundEmitter first, second;
    first.Type = second.Type = 1;
    SoundEmitterSphere* own = AddSphere(first, qeFloat3(), 5.0f);
    SoundEmitterSphere* other = AddSphere(second, qeFloat3(), 5.0f);
    Select(&first);
    SwitchSpheres(true);
    InGameEditor.SelectedSphere = own;
    EXPECT_TRUE(EditorSphereStepApplies());
    EXPECT_EQ(own, GetSelectedSphere());
    InGameEditor.SelectedSphere = other;
    // GetSelectedSphere is not a plain getter. For a sphere outside the edited emitter it returns
    // null and also clears the global selection, as the next line checks.
    EXPECT_EQ(nullptr, GetSelectedSphere());
    EXPECT_EQ(nullptr, InGameEditor.SelectedSphere);
    // Another emitter selected: the switch and the selection go.
    InGameEditor.SelectedSphere = own;
    // The selection is changed directly, without Select, so no panel call can do the clearing.
    // EditorSphereStepApplies has to notice the mismatch itself and then drop the edit mode, the
    // sphere and the checkbox.
    InGameEditor.SelectedObject = &second;
    EXPECT_FALSE(EditorSphereStepApplies());
    EXPECT_EQ(nullptr, GameGlobal.SphereEditMode);
    EXPECT_EQ(nullptr, InGameEditor.SelectedSphere);
    EXPECT_FALSE(Panel->GetCheckBox(L"CHB_ADD_SPHERE")->Checked);
    // Unchecking clears the selected sphere even when it is the emitter's own.
    Select(&first);
    SwitchSpheres(true);
    InGameEditor.SelectedSphere = own;
    SwitchSpheres(false);
    EXPECT_EQ(nullptr, GameGlobal.SphereEditMode);
    EXPECT_EQ(nullptr, InGameEditor.SelectedSphere);
    // Leaving the editor.
    SwitchSpheres(true);
    InGameEditor.SelectedSphere = own;
    SetInGameEditorMode(false);
    EXPECT_EQ(nullptr, GameGlobal.SphereEditMode);
    EXPECT_EQ(nullptr, InGameEditor.SelectedSphere);
}

// Deleting the emitter whose spheres are being edited ends the editing in that same step:
// nothing is left pointing at the freed emitter or its spheres.
TEST_F(EmitterPanel, DeletingTheEditedEmitterEndsSphereEditingAtOnce)
{
    CMorvane_World world;
    CMorvane_Level* level = world.CreateLevel();
    level->SetGlobal(true);
    level->Enabled = 1;
    QEngine->World = &world;
    // The emitter is placed through the editor because the delete step frees it, which a local
    // object would not survive. The -1 means no scenery template, so the gameplay kind decides and
    // the cast below holds.
    QEActor* placed = PlaceEditorObject(level, -1, EDITOR_PLACE_SOUND_EMITTER, qeFloat3(5.0f, 0.0f, 5.0f), 0.0f);
    ASSERT_NE(nullptr, placed);
    CMVSoundEmitter* emitter = static_cast<CMVSoundEmitter*>(placed);
    emitter->Type = 1;
    SoundEmitterSphere* sphere = AddSphere(*emitter, qeFloat3(), 5.0f);
    Select(emitter);
    SwitchSpheres(true);
    InGameEditor.SelectedSphere = sphere;
    ASSERT_EQ(emitter, GameGlobal.SphereEditMode);
    // The checks follow with no frame or panel update between, so the delete step itself has to
    // clear the pointers.
    DeleteSelectedEditorObject(level);
    EXPECT_EQ(0u, level->GetSoundEmitterCount());
    EXPECT_EQ(nullptr, GameGlobal.SphereEditMode);
    EXPECT_EQ(nullptr, InGameEditor.SelectedSphere);
    EXPECT_FALSE(Panel->GetCheckBox(L"CHB_ADD_SPHERE")->Checked);
    // The world is a local of this test, so the engine must let go of it before the scope ends.
    QEngine->World = nullptr;
}

class TriggerPanel : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(LoadEditorPanel(EDITOR_PANEL_TRIGGER, &Panel));
        InitTriggerPanel();
    }
    void TearDown() override
    {
        InGameEditor.SelectedObject = nullptr;
        HideTriggerPanel();
        ReleaseEditorPanels();
    }
    std::wstring Box(const wchar_t* key) { return Panel->GetEditBox(key)->EditText; }
    // Leaves the text and a raised TextChanged flag but runs no update, so a test can fill several
    // boxes and have one UpdateEditorTriggerPanel take them together.
    void Type(const wchar_t* key, const std::wstring& text)
    {
        CEditBox* box = Panel->GetEditBox(key);
        box->SetText(text.c_str(), false);
        box->TextChanged = true;
    }
    CGuiPanel* Panel = nullptr;
};

TEST_F(TriggerPanel, ShowsANewTriggersRadiiAndHidesTheEmitterRows)
{
    CMVTrigger trigger;
    trigger.Position = qeFloat3(1, 2, 3);
    trigger.Radius = 10.0f;
    trigger.ExitRadius = 0.0f;
    trigger.TriggerSort = 2;
    InGameEditor.SelectedObject = &trigger;
    ShowTriggerPanel();
    EXPECT_TRUE(Panel->Visible);
    EXPECT_EQ(L"10.0000", Box(L"EDB_RADIUS1"));
    EXPECT_EQ(L"0.0000", Box(L"EDB_RADIUS2"));
    EXPECT_EQ(L"1.0000, 2.0000, 3.0000", Box(L"EDB_POSITION"));
    // The trigger panel uses the same control keys as the emitter panel. Its init fills this combo
    // with trigger sorts, and the emitter's own controls checked below must stay hidden.
    CComboBox* sorts = Panel->GetComboBox(L"COM_EMITTERSORT");
    ASSERT_EQ(3, sorts->ListBox.RowCount);
    EXPECT_STREQ(L"RichFishArea", sorts->ListBox.GetFirstCell(2)->Text);
    EXPECT_EQ(2, sorts->ListBox.SelectedIndex);
    EXPECT_FLOAT_EQ(171.0f, Panel->Size.y);
    EXPECT_FLOAT_EQ(149.0f, Panel->GetEditBox(L"EDB_RADIUS2")->Position.y);
    EXPECT_FALSE(Panel->GetComboBox(L"COM_SOUND")->Visible);
    EXPECT_FALSE(Panel->GetListBox(L"LSB_SPHERE_LIST")->Visible);
    EXPECT_FALSE(Panel->GetCheckBox(L"CHB_ADD_SPHERE")->Visible);
    EXPECT_FALSE(Panel->GetButton(L"BTN_ADD_SPHERE")->Visible);
}

TEST_F(TriggerPanel, TheBoxesSetTheRadiiAndTheNameIsCut)
{
    CMVTrigger trigger;
    InGameEditor.SelectedObject = &trigger;
    ShowTriggerPanel();
    Type(L"EDB_RADIUS1", L"25.5");
    Type(L"EDB_RADIUS2", L"abc");
    Type(L"EDB_KEYNAME", std::wstring(70, L't'));
    Type(L"EDB_POSITION", L"4, 5, 6");
    CComboBox* sort = Panel->GetComboBox(L"COM_EMITTERSORT");
    sort->ListBox.SelectedIndex = 1;
    sort->SelectionChanged = true;
    // Set to a non-zero value after the panel was shown, so that the 0 expected below can come
    // only from reading the box.
    trigger.ExitRadius = 3.0f;
    LogCapture log;
    UpdateEditorTriggerPanel();
    EXPECT_FLOAT_EQ(25.5f, trigger.Radius);
    EXPECT_FLOAT_EQ(25.5f, trigger.BoundingRadius) << "the actor's radius stayed behind";
    EXPECT_FLOAT_EQ(0.0f, trigger.ExitRadius) << "a text that is no number reads 0";
    EXPECT_EQ(std::wstring(63, L't'), std::wstring(trigger.GetKeyName()));
    // The cut is logged once, and the message quotes the 63 characters that were kept rather than
    // the 70 typed.
    EXPECT_EQ(1, log.Count("Error, void copywchar(), Str1Source larger than destination<" + std::string(63, 't') + ">"));
    EXPECT_FLOAT_EQ(6.0f, trigger.Position.z);
    EXPECT_EQ(1, trigger.TriggerSort);
}

TEST_F(TriggerPanel, SelectingAnotherKindClosesItInTheNextUpdate)
{
    CMVTrigger trigger;
    InGameEditor.SelectedObject = &trigger;
    ShowTriggerPanel();
    CMVSoundEmitter emitter;
    InGameEditor.SelectedObject = &emitter;
    ShowTriggerPanel();                        // not a trigger: nothing
    EXPECT_TRUE(Panel->Visible);
    // Closing is the update's work: it sees that the selection is no trigger and hides the panel,
    // while the show call above left it untouched.
    UpdateEditorTriggerPanel();
    EXPECT_FALSE(Panel->Visible);
}

// Markers over a pool of three sprites, with identity view and projection over a 1000 x 500
// back buffer: a point (x, y, z) shows at ((x + 1) * 500, (1 - y) * 250).
class ScreenMarkers : public ::testing::Test {
protected:
    void SetUp() override
    {
        QEngine->BackBufferWidth = 1000;
        QEngine->BackBufferHeight = 500;
        MakeIdentityMatrix(QEngine->Camera.View);
        MakeIdentityMatrix(QEngine->Camera.Projection);
        Scaling = QEngine->GuiScaling;
        // Scaling is switched off so that marker positions are plain back buffer pixels. The old
        // value returns in TearDown.
        QEngine->GuiScaling = 0;
        for (int i = 0; i < 3; i++) {
            CSpriteHolder* holder = Sprites.Add(new CSpriteHolder);
            // The starting cell differs from those of kinds 0 to 2, whose left edges are 97, 65
            // and 129, so a marker that keeps its cell can be told apart.
            holder->InitDynamicClone(qeFloat3(1, 1, 1), qeFloat4(1, 2, 3, 4), qeFloat2(1, 1), qeFloat2(0, 0));
            holder->SetVisible(false);
        }
        // The list only points at the fixture's container and counter, so the tests can read Used
        // directly after a call.
        List.Sprites = &Sprites;
        List.Used = &Used;
    }
    void TearDown() override
    {
        for (uint32_t i = 0; i < Sprites.ElementNum(); i++) {
            // The holders release their sprites while they still exist; the container deletes the
            // holders themselves afterwards.
            Sprites[i]->ReleaseSprites();
        }
        Sprites.DeleteAllPointers();
        QEngine->GuiScaling = Scaling;
    }
    CSprite* Main(int32_t i) { return GetSprite(Sprites[(uint32_t)i]->MainSprite); }
    CContainer<CSpriteHolder> Sprites{ 4, 4 };
    int32_t                   Used = 0;
    EditorScreenMarkerList    List;
    uint8_t                   Scaling = 0;
};

TEST_F(ScreenMarkers, EachKindShowsItsCellCentredOnThePoint)
{
    struct Case {
        int32_t Kind;
        float   Left;
    };
    const qeFloat4 colour(0.5f, 0.25f, 1.0f, 1.0f);
    // Cells are 30 wide and start 32 apart. SourceRect holds left, right, top and bottom in that
    // order, so kind 0 gives 97, 127, 1, 31.
    const Case cases[] = { { 0, 97.0f }, { 1, 65.0f }, { 2, 129.0f } };
    for (const Case& c : cases) {
        const int32_t index = AddEditorScreenMarker(&List, c.Kind, qeFloat3(0.2f, 0.2f, 0.5f), colour);
        // Slots are handed out in order from 0 and the kinds run 0, 1, 2, which is why the index
        // equals the kind.
        ASSERT_EQ(c.Kind, index);
        CSpriteHolder* holder = Sprites[(uint32_t)index];
        EXPECT_TRUE(holder->Visible);
        // (0.2 + 1) * 500 = 600 and (1 - 0.2) * 250 = 200; the 15 is half the cell, which centres
        // it on the point.
        EXPECT_FLOAT_EQ(600.0f - 15.0f, holder->Position.x) << c.Kind;
        EXPECT_FLOAT_EQ(200.0f - 15.0f, holder->Position.y) << c.Kind;
        ASSERT_NE(nullptr, Main(index));
        EXPECT_FLOAT_EQ(c.Left, Main(index)->SourceRect.x) << c.Kind;
        EXPECT_FLOAT_EQ(c.Left + 30.0f, Main(index)->SourceRect.y) << c.Kind;
        EXPECT_FLOAT_EQ(1.0f, Main(index)->SourceRect.z) << c.Kind;
        EXPECT_FLOAT_EQ(31.0f, Main(index)->SourceRect.w) << c.Kind;
        EXPECT_FLOAT_EQ(0.25f, Main(index)->Color.y) << c.Kind;
    }
    EXPECT_EQ(3, Used);
    EXPECT_EQ(-1, AddEditorScreenMarker(&List, 0, qeFloat3(0, 0, 0.5f), colour)) << "the pool is used up";
    EXPECT_EQ(3, Used);
}

TEST_F(ScreenMarkers, OffTheScreenAndOtherKindsAreTheirOwn)
{
    const qeFloat4 white(1, 1, 1, 1);
    // x -1.2 lands at pixel -100. In the next call y -1.5 lands at 625, past the height of 500.
    // Neither call may use up a slot.
    EXPECT_EQ(-1, AddEditorScreenMarker(&List, 0, qeFloat3(-1.2f, 0.0f, 0.5f), white)) << "left of the screen";
    EXPECT_EQ(-1, AddEditorScreenMarker(&List, 0, qeFloat3(0.0f, -1.5f, 0.5f), white)) << "below it";
    EXPECT_EQ(0, Used);
    // Kind 7 keeps the sprite's cell and is not centred.
    ASSERT_EQ(0, AddEditorScreenMarker(&List, 7, qeFloat3(0.2f, 0.2f, 0.5f), white));
    EXPECT_FLOAT_EQ(600.0f, Sprites[0]->Position.x);
    EXPECT_FLOAT_EQ(1.0f, Main(0)->SourceRect.x);
    // The scaled interface: the point divided by the scale, within 1920 x 1080.
    QEngine->GuiScaling = 1;
    const float scaleX = QEngine->GuiScaleX, scaleY = QEngine->GuiScaleY;
    // 600 / 0.5 = 1200 and 200 / 0.5 = 400. The 15 comes off after the division; taken off before
    // it, x would be 1170. 1200 also lies beyond the 1000 pixel back buffer, so the marker shows
    // that the limit is the 1920 wide interface.
    QEngine->GuiScaleX = QEngine->GuiScaleY = 0.5f;
    ASSERT_EQ(1, AddEditorScreenMarker(&List, 0, qeFloat3(0.2f, 0.2f, 0.5f), white));
    EXPECT_FLOAT_EQ(1200.0f - 15.0f, Sprites[1]->Position.x);
    EXPECT_FLOAT_EQ(400.0f - 15.0f, Sprites[1]->Position.y);
    QEngine->GuiScaleX = scaleX;
    QEngine->GuiScaleY = scaleY;
}

// What the drawing reads of the editor: its selection and its brushes while the editor is
// on, nothing once it is left.
TEST(EditorSelectionState, IsPublishedFromTheEditor)
{
    CMVTrigger trigger;
    const uint8_t mode = GameGlobal.EditorMode;
    GameGlobal.EditorMode = 1;
    InGameEditor.SelectedObject = &trigger;
    InGameEditor.SelectedPathPoint = 2;
    InGameEditor.TerrainBrushOn = 1;
    InGameEditor.TerrainBrushRadius = 12.0f;
    InGameEditor.Foliage.Enabled = 1;
    InGameEditor.Foliage.BrushPosition = qeFloat3(4, 5, 6);
    InGameEditor.ScatterMode = 2;
    InGameEditor.OreBrushOn = 1;
    InGameEditor.QuantityBrushRadius = 7.0f;
    // The radii 12 and 7 and the centre's z of 6 all differ, so a value copied into the wrong
    // brush would show up in the checks.
    PublishEditorSelection();
    EXPECT_EQ(&trigger, EditorSelection.SelectedObject);
    EXPECT_EQ(2, EditorSelection.SelectedPointIndex);
    EXPECT_EQ(1, EditorSelection.TerrainBrush.Shown);
    EXPECT_FLOAT_EQ(12.0f, EditorSelection.TerrainBrush.Radius);
    EXPECT_EQ(1, EditorSelection.FoliageBrush.Shown);
    EXPECT_FLOAT_EQ(6.0f, EditorSelection.FoliageBrush.Centre.z);
    // The scatter mode's number is passed on as it is, not reduced to 0 or 1.
    EXPECT_EQ(2, EditorSelection.ResourceBrush.Shown);
    EXPECT_EQ(1, EditorSelection.ResourceBrush.UseSecondRadius[1]);
    EXPECT_FLOAT_EQ(7.0f, EditorSelection.ResourceBrush.Radius[1]);
    // The editor's own fields stay set, so the empty result of the second publish comes from the
    // mode alone.
    GameGlobal.EditorMode = 0;
    PublishEditorSelection();
    EXPECT_EQ(nullptr, EditorSelection.SelectedObject);
    EXPECT_EQ(0, EditorSelection.TerrainBrush.Shown);
    EXPECT_EQ(0, EditorSelection.ResourceBrush.Shown);
    GameGlobal.EditorMode = mode;
    // The trigger is a local, so the global selection must not outlive this test; the brush
    // switches are turned off for the tests that follow.
    InGameEditor.SelectedObject = nullptr;
    InGameEditor.SelectedPathPoint = -1;
    InGameEditor.TerrainBrushOn = 0;
    InGameEditor.Foliage.Enabled = 0;
    InGameEditor.ScatterMode = 0;
    InGameEditor.OreBrushOn = 0;
}

} // namespace
