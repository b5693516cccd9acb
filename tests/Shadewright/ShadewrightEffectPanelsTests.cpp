// The effect panels' own rules: the explosion age loop and the shock-wave definitions.
#include "PanelExplosions.h"
#include "PanelShockwave.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(ExplosionAges, AgesLoopOverTheLifetimeLessTenFramesAndAStoppedOneStaysAtZero)
{
    // An age is wrapped at the lifetime less ten frame times: 2.0 - 10 x 0.02 = 1.8, and 1.9
    // becomes 0.1. With no span left the answer is 0. The last row uses 0.625 and 0.0625 because
    // both are exact in binary, so ten frames give a span of exactly 0, where decimal values may
    // leave a tiny remainder.
    const struct {
        float Age, Lifetime, Frame, Expected;
    } rows[] = {
        { 1.9f, 2.0f, 0.02f, 0.1f },           // wrapped modulo 1.8
        { 1.0f, 2.0f, 0.02f, 1.0f },
        { 1.25f, 5.0f, 0.0f, 1.25f },
        { 1.0f, 0.0f, 0.02f, 0.0f },           // stopped: no span left, no NaN
        { 1.0f, 0.2f, 0.02f, 0.0f },           // exactly ten frames long
        { 1.0f, 0.1f, 0.02f, 0.0f },           // shorter than ten frames
        { 1.0f, 0.0f, 0.0f, 0.0f },            // stopped while the frame time is 0: a divisor of 0
        { 1.0f, 0.625f, 0.0625f, 0.0f },       // exactly ten frames long, a divisor of exactly 0
    };
    for (const auto& row : rows) {
        const float age = LoopedExplosionAge(row.Age, row.Lifetime, row.Frame);
        // A remainder by zero gives NaN, so this is tested by itself and the failure then names
        // the cause rather than a mere difference.
        EXPECT_FALSE(std::isnan(age)) << row.Age << " " << row.Lifetime;
        EXPECT_NEAR(row.Expected, age, 1e-5f) << row.Age << " " << row.Lifetime;
    }
}

#include "ShadewrightPanelFixtures.h"
#include "ShadewrightState.h"
#include "QE_GUI_Controls.h"
#include "QE_GUI_EditBox.h"

#include <string>
#include <vector>

#include <windows.h>

// The panel driven frame by frame with its controls' one-frame flags set as a click or an
// Enter sets them.
TEST(ShockwavePanel, DefinitionsAreAddedNamedAndKeptWithinTheirNameField)
{
    // The definitions are shared by the whole program. Releasing them before the panel is set up
    // gives a known start, so the one definition found below is the default that the setup makes.
    LoadShadewrightPanels();
    ReleaseShockwaveDefinitions();
    InitShockwavePanel();
    ASSERT_EQ(1u, ShockwaveDefinitions().ElementNum());
    const ShockwaveDefinition* first = ShockwaveDefinitions()[0];
    EXPECT_STREQ(L"NewShockwave", first->Name);
    EXPECT_FLOAT_EQ(0.0f, first->RadiusStart);
    EXPECT_FLOAT_EQ(100.0f, first->RadiusEnd);
    EXPECT_FLOAT_EQ(2.0f, first->Lifetime);
    EXPECT_FLOAT_EQ(0.02f, first->Distortion);
    EXPECT_FLOAT_EQ(0.05f, first->Refraction);
    CGuiPanel* panel = EditorPanel(EP_SHOCKWAVES);
    ASSERT_NE(panel, nullptr);
    // The setup also fills the boxes from the definition, here with four decimals.
    EXPECT_STREQ(L"100.0000", panel->GetEditBox(L"EDB_R_END")->EditText);
    panel->Visible = true;
    for (int i = 0; i < 2; i++) {
        // The click flag stands for one frame. Nothing in this test resets it, so it is cleared by
        // hand after the update; left set, it would add a further definition at the next one.
        panel->GetButton(L"BTN_ADD")->Clicked = true;
        UpdateShockwavePanel();
        panel->GetButton(L"BTN_ADD")->Clicked = false;
    }
    // The default made at setup counts as the first, so the two added ones are numbered 2 and 3,
    // by the position they take in the list.
    ASSERT_EQ(3u, ShockwaveDefinitions().ElementNum());
    EXPECT_STREQ(L"NewShockwave2", ShockwaveDefinitions()[1]->Name);
    EXPECT_STREQ(L"NewShockwave3", ShockwaveDefinitions()[2]->Name);
    // A name of 80 characters is cut to 63; a confirmed radius is taken.
    CEditBox* name = panel->GetEditBox(L"EDB_NAME");
    // The text is longer than a name can be and is expected to be cut, not refused. Name and
    // radius are confirmed in the same frame, which shows that one update takes both.
    name->SetText(std::wstring(80, L'x').c_str(), true);
    name->EnterPressed = true;
    CEditBox* radius = panel->GetEditBox(L"EDB_R_END");
    radius->SetText(L"250", true);
    radius->EnterPressed = true;
    UpdateShockwavePanel();
    name->EnterPressed = radius->EnterPressed = false;
    EXPECT_EQ(std::wstring(63, L'x'), std::wstring(SelectedShockwave()->Name));
    EXPECT_FLOAT_EQ(250.0f, SelectedShockwave()->RadiusEnd);
    panel->Visible = false;
    ReleaseShockwaveDefinitions();
}

#include "PanelParticle.h"
#include "LogCapture.h"
#include "QE_Assembly.h"
#include "QE_BaseTable.h"
#include "QE_EffectWriters.h"
#include "QE_GUI_CheckBox.h"
#include "QE_GUI_ComboBox.h"
#include "QE_GUI_ListBox.h"
#include "QE_ParticleEmiter.h"

TEST(ParticleLifetime, TheGuardAndTheCurveRescaleKeepEveryLifetimeUsable)
{
    // An Expected of nullptr means that the typed text is left alone. Numbers under 0.1 are
    // replaced by 0.10, and 0.1 itself passes. Zero is spared while the box has the focus, because
    // it may be the beginning of 0.5, and is replaced once the focus is gone.
    const struct {
        float Number;
        bool  Focus;
        const wChar* Expected;
    } guards[] = {
        { 0.05f, true, L"0.10" }, { -3.0f, true, L"0.10" }, { 0.0f, true, nullptr }, { 0.0f, false, L"0.10" },
        { 0.1f, true, nullptr }, { 2.5f, false, nullptr },
    };
    for (const auto& g : guards) {
        const wChar* text = GuardedLifetimeText(g.Number, g.Focus);
        if (g.Expected) {
            ASSERT_NE(text, nullptr) << g.Number;
            EXPECT_STREQ(g.Expected, text) << g.Number;
        } else {
            EXPECT_EQ(text, nullptr) << g.Number;
        }
    }
    // A time is scaled by the new lifetime over the previous one: 1.5 x 4 / 2 = 3 and 3 x 1 / 2 =
    // 1.5. A previous lifetime of zero or less gives no usable ratio, and the time comes back
    // unchanged.
    const struct {
        float Time, Next, Previous, Expected;
    } rescales[] = {
        { 1.5f, 4.0f, 2.0f, 3.0f },
        { 3.0f, 1.0f, 2.0f, 1.5f },
        { 1.5f, 4.0f, 0.0f, 1.5f },            // an emitter read with a lifetime of 0: no ratio, times kept
        { 1.5f, 4.0f, -1.0f, 1.5f },
    };
    for (const auto& r : rescales) {
        const float t = RescaledCurveTime(r.Time, r.Next, r.Previous);
        EXPECT_FALSE(std::isnan(t)) << r.Previous;
        EXPECT_FLOAT_EQ(r.Expected, t) << r.Previous;
    }
}

// The panel on an emitter of the editor's assembly, driven frame by frame with its
// controls' one-frame flags set as a click, a key or an Enter sets them.
class ParticlePanel : public ::testing::Test {
protected:
    void SetUp() override
    {
        LoadShadewrightPanels();
        // The base table is shared between tests, so it is loaded only when it is still empty.
        if (GetBaseTableCount() == 0) {
            LoadBaseList(L"Data\\Base\\Base.mvdb");
        }
        // Three meshes make 0 to 2 the element indices that the mesh id test can store, and 3 the
        // count it expects in the error text.
        for (int i = 0; i < 3; i++) {
            Assembly.Meshes.AddNew();
        }
        // The starting numbers the tests build on: a lifetime of 2, size points at 0 and 1.5,
        // colour points at 0.5 and 2. Doubling the lifetime therefore moves the last colour point
        // to 4 and, if unlocked, the last size point to 3.
        Emitter.LifeTime = 2.0f;
        Emitter.SizeCurve.AddPoint(0.0f, qeFloat2(1.0f, 1.0f));
        Emitter.SizeCurve.AddPoint(1.5f, qeFloat2(2.0f, 2.0f));
        Emitter.ColorCurve.AddPoint(0.5f, qeFloat4(1.0f, 0.5f, 0.25f, 1.0f));
        Emitter.ColorCurve.AddPoint(2.0f, qeFloat4(0.0f, 0.0f, 0.0f, 0.0f));
        // The emitter keeps its rotation in radians; half a turn and a quarter turn are shown by
        // the panel as 180 and 90 degrees.
        Emitter.StartPositionOffsetRotation = qeFloat3(3.14159265f, 0.0f, 3.14159265f / 2.0f);
        EditorState& state = GetEditorState();
        SavedAssembly = state.CurrentAssembly;
        state.CurrentAssembly = &Assembly;
        state.CurrentParticleEmitter = &Emitter;
        // The refresh comes last because it fills the panel from the emitter that the editor state
        // now names.
        RefreshParticleEditorPanel();
    }
    void TearDown() override
    {
        EditorState& state = GetEditorState();
        // The editor state points at members of this fixture, which end with the test, so both
        // pointers are taken back before the emitter is released.
        state.CurrentParticleEmitter = nullptr;
        state.CurrentAssembly = SavedAssembly;
        if (CGuiPanel* p = EditorPanel(EP_PARTICLE_PATCHES)) {
            p->Visible = false;
        }
        Panel()->Visible = false;
        Emitter.Release();
    }
    CGuiPanel* Panel() { return EditorPanel(EP_PARTICLE); }
    CEditBox* Box(const wChar* key) { return Panel()->GetEditBox(key); }
    // Text typed into a box and confirmed with Enter, then one update.
    void Enter(const wChar* key, const wChar* text)
    {
        // The flag is raised for a single update and lowered again, as Enter counts for one frame.
        // Text set in other boxes beforehand is seen by the same update, and some tests rely on
        // that.
        Box(key)->SetText(text, true);
        Box(key)->EnterPressed = true;
        UpdateParticleEditorPanel();
        Box(key)->EnterPressed = false;
    }
    // Types a lifetime without Enter: the change flag alone makes the panel read it. The focus
    // stays as given after the call, and the test of too short lifetimes takes it away afterwards
    // to see a typed zero replaced.
    void TypeLifetime(const wChar* text, bool focus)
    {
        CEditBox* box = Box(L"EDB_LIFETIME");
        box->SetText(text, true);
        box->TextChanged = true;
        box->HasFocus = focus;
        UpdateParticleEditorPanel();
        box->TextChanged = false;
    }
    // The button may be on another panel, but the particle panel's update is the one that runs; it
    // also looks after the patch list.
    void Click(CGuiPanel* panel, const wChar* button)
    {
        panel->GetButton(button)->Clicked = true;
        UpdateParticleEditorPanel();
        panel->GetButton(button)->Clicked = false;
    }
    QE_Assembly      Assembly;
    // The assembly that was current before the test, handed back by TearDown.
    QE_Assembly*     SavedAssembly = nullptr;
    CParticleEmiter  Emitter;
};

TEST_F(ParticlePanel, TheRefreshShowsTheEmitterAndConfirmedBoxesSetItsFields)
{
    ASSERT_NE(Panel(), nullptr);
    EXPECT_TRUE(Panel()->Visible);
    EXPECT_STREQ(L"180.0000, 0.0000, 90.0000", Box(L"EDB_STARTPOSITIONOFFSETROTATION")->EditText);
    EXPECT_STREQ(L"2.0000", Box(L"EDB_LIFETIME")->EditText);
    // The way back from degrees: 90 becomes a quarter turn and 45 an eighth, in radians.
    Enter(L"EDB_STARTPOSITIONOFFSETROTATION", L"90, 45, 0");
    EXPECT_NEAR(3.14159265f / 2.0f, Emitter.StartPositionOffsetRotation.x, 1e-5f);
    EXPECT_NEAR(3.14159265f / 4.0f, Emitter.StartPositionOffsetRotation.y, 1e-5f);
    // Enter in the maximum box re-reads the minimum too.
    Box(L"EDB_STARTVELOCITYMIN")->SetText(L"-1, 2, -3", true);
    Enter(L"EDB_STARTVELOCITYMAX", L"4, 5, 6");
    EXPECT_FLOAT_EQ(-3.0f, Emitter.StartVelMin.z);
    EXPECT_FLOAT_EQ(5.0f, Emitter.StartVelMax.y);
    Enter(L"EDB_STARTPOSITIONOFFSET", L"1, 2, 3");
    EXPECT_FLOAT_EQ(2.0f, Emitter.StartPosOffset.y);
    // One number is not a vector. The whole field goes to zero, so x does not become 7 either.
    Enter(L"EDB_STARTPOSITIONOFFSET", L"7");
    EXPECT_FLOAT_EQ(0.0f, Emitter.StartPosOffset.x);
    EXPECT_FLOAT_EQ(0.0f, Emitter.StartPosOffset.y);
    // These two boxes are read at each update without Enter. The count is cut to a whole number,
    // 7.9 to 7, not rounded.
    Box(L"EDB_EMISSIONCOUNT")->SetText(L"7.9", true);
    Box(L"EDB_GLOW")->SetText(L"3.5", true);
    UpdateParticleEditorPanel();
    EXPECT_EQ(7, Emitter.EmissionCount);
    EXPECT_FLOAT_EQ(3.5f, Emitter.Glow);
}

// The layout places each row's controls in their columns: captions at x 3, values at 82 (a
// vector box at 72), buttons at 206, a check row's second caption at 206 and its box at 210;
// the rows under the force list go down with the list's bottom.
TEST_F(ParticlePanel, TheLayoutPutsEachRowsControlsInTheirColumnsAndTheForceRowsUnderTheList)
{
    CListBox* forces = Panel()->GetListBox(L"LSB_FORCELIST");
    // Rows are 18 apart from a first row at 24, and the force rows go on in the same step from 492
    // plus the height of the list. With a list 100 high, the force type would stand at 592 and the
    // position row at 610. Taking the height from the list keeps the test true when the list's
    // size changes.
    const float h = 492.0f + forces->Size.y;
    const struct {
        const wChar* Key;
        char         Kind;   // e edit box, c combo box, b button, k check box
        float        X, Y;
    } rows[] = {
        { L"EDB_BLENDTYPE", 'e', 3, 24 },          { L"COM_BLENDTYPE", 'c', 82, 24 },
        { L"EDB_PERMANENT", 'e', 206, 60 },        { L"CHB_PERMANENT", 'k', 210, 60 },
        { L"EDB_SOFTNESS", 'e', 82, 168 },         { L"BTN_SOFTNESSSLIDE", 'b', 206, 168 },
        { L"EDB_STARTVELOCITYMIN", 'e', 72, 348 }, { L"EDB_LIFETIME", 'e', 82, 438 },
        { L"EDB_FORCE_POSITION", 'e', 72, h + 18 }, { L"COM_FORCETYPE", 'c', 82, h },
        { L"CHB_VELALIGN", 'k', 210, h + 234 },    { L"BTN_EEMISSIONDISTANCE", 'b', 206, h + 342 },
    };
    for (const auto& row : rows) {
        qeFloat2 at;
        // Controls of different kinds are found through different lookups, so the row's letter
        // picks the one to ask; the check boxes take the default branch.
        switch (row.Kind) {
        case 'e': at = Box(row.Key)->Position; break;
        case 'c': at = Panel()->GetComboBox(row.Key)->Position; break;
        case 'b': at = Panel()->GetButton(row.Key)->Position; break;
        default: at = Panel()->GetCheckBox(row.Key)->Position; break;
        }
        EXPECT_FLOAT_EQ(row.X, at.x) << row.Key;
        EXPECT_FLOAT_EQ(row.Y, at.y) << row.Key;
    }
}

TEST_F(ParticlePanel, ALifetimeChangeRescalesTheUnlockedCurvesAndTooShortLifetimesBecomeATenth)
{
    // With the size curve locked, going from 2 to 4 doubles the colour times and leaves the size
    // point at 1.5. Unlocked, the way back from 4 to 2 halves both, and the size point goes to
    // 0.75 although it was never doubled: the ratio is that of the last change, not of the
    // original lifetime.
    Panel()->GetCheckBox(L"CHB_SIZETIMELOCK")->Checked = true;
    TypeLifetime(L"4", true);
    EXPECT_FLOAT_EQ(4.0f, Emitter.LifeTime);
    EXPECT_FLOAT_EQ(1.5f, Emitter.SizeCurve.Nodes[1]->time);   // locked
    EXPECT_FLOAT_EQ(1.0f, Emitter.ColorCurve.Nodes[0]->time);
    EXPECT_FLOAT_EQ(4.0f, Emitter.ColorCurve.Nodes[1]->time);
    Panel()->GetCheckBox(L"CHB_SIZETIMELOCK")->Checked = false;
    TypeLifetime(L"2", true);
    EXPECT_FLOAT_EQ(0.75f, Emitter.SizeCurve.Nodes[1]->time);
    EXPECT_FLOAT_EQ(2.0f, Emitter.ColorCurve.Nodes[1]->time);
    TypeLifetime(L"0.05", true);
    EXPECT_STREQ(L"0.10", Box(L"EDB_LIFETIME")->EditText);
    // A focused zero is left standing. The next update sees no new text, just a box that has lost
    // its focus, and that is enough for the guard to write 0.10.
    TypeLifetime(L"0", true);
    EXPECT_STREQ(L"0", Box(L"EDB_LIFETIME")->EditText);
    Box(L"EDB_LIFETIME")->HasFocus = false;
    UpdateParticleEditorPanel();
    EXPECT_STREQ(L"0.10", Box(L"EDB_LIFETIME")->EditText);
}

TEST_F(ParticlePanel, AnEmitterReadWithALifetimeOfZeroKeepsItsCurveTimesOnTheFirstChange)
{
    Emitter.LifeTime = 0.0f;
    // The refresh after the change makes zero the lifetime that the next change is compared with.
    // The change to 3 then has no ratio and the times stay; from 3 to 6 there is one again, and 2
    // becomes 4.
    RefreshParticleEditorPanel();
    TypeLifetime(L"3", true);
    EXPECT_FLOAT_EQ(3.0f, Emitter.LifeTime);
    EXPECT_FLOAT_EQ(1.5f, Emitter.SizeCurve.Nodes[1]->time);
    EXPECT_FLOAT_EQ(2.0f, Emitter.ColorCurve.Nodes[1]->time);
    TypeLifetime(L"6", true);
    EXPECT_FLOAT_EQ(4.0f, Emitter.ColorCurve.Nodes[1]->time);
}

TEST_F(ParticlePanel, AMeshIdOutsideTheAssemblyIsReportedAndNotStored)
{
    // The box shows and sets the element index that the file keeps ("StartPositionOffsetMeshId:").
    Emitter.SourceElement = 1;
    RefreshParticleEditorPanel();
    EXPECT_STREQ(L"1", Box(L"EDB_STARTPOSITIONOFFSETMESHID")->EditText);
    Enter(L"EDB_STARTPOSITIONOFFSETMESHID", L"2");
    EXPECT_EQ(1, Emitter.SourceElement);       // another start sort: the box is ignored
    // The box takes effect for this emission kind alone among those tried here: the same entry was
    // ignored just above and is stored now.
    Emitter.EmissionKind = 6;
    Enter(L"EDB_STARTPOSITIONOFFSETMESHID", L"2");
    EXPECT_EQ(2, Emitter.SourceElement);
    LogCapture log;
    // With three meshes, 5 is out of range. The value is told in the log, the stored index stays,
    // and the box shows 2 again so that panel and emitter agree. A negative number is not stored
    // either.
    Enter(L"EDB_STARTPOSITIONOFFSETMESHID", L"5");
    EXPECT_TRUE(log.Contains("Wrong MeshID value (5)! Number of meshes in Assembly is 3."));
    EXPECT_EQ(2, Emitter.SourceElement);
    EXPECT_STREQ(L"2", Box(L"EDB_STARTPOSITIONOFFSETMESHID")->EditText);
    Enter(L"EDB_STARTPOSITIONOFFSETMESHID", L"-1");
    EXPECT_EQ(2, Emitter.SourceElement);
    // The edit reaches the file: the engine's reader gives the element index back.
    ASSERT_TRUE(SaveParticle(&Emitter, L"ParticlePanelMeshId.par"));
    CParticleEmiter back;
    // The reader answers 0 on success. Reading into a second emitter shows that both the kind and
    // the index went through the file.
    ASSERT_EQ(0, back.LoadParticleEntityFromFile(L"ParticlePanelMeshId.par"));
    EXPECT_EQ(6, back.EmissionKind);
    EXPECT_EQ(2, back.SourceElement);
    back.Release();
    DeleteFileW(L"ParticlePanelMeshId.par");
}

TEST_F(ParticlePanel, TheAtlasAddsEveryPatchUnderThePointerAndARightClickRemovesARow)
{
    CGuiPanel* patches = EditorPanel(EP_PARTICLE_PATCHES);
    ASSERT_NE(patches, nullptr);
    Click(Panel(), L"BTN_PATCHLIST");
    ASSERT_TRUE(patches->Visible);
    // Where the whole atlas, the soft spot (0..128 by 0..128 scaled) overlap: two ids.
    int32_t ids[8];
    int32_t count = 0;
    // Patches may overlap, so the lookup fills an array up to the capacity passed and gives the
    // count back. Id 0 is the whole atlas and comes first at both points tried; the narrower patch
    // follows.
    ParticlePatchesAt(50.0f, 50.0f, ids, 8, &count);
    ASSERT_EQ(2, count);
    EXPECT_EQ(0, ids[0]);
    EXPECT_EQ(1, ids[1]);
    ParticlePatchesAt(200.0f, 400.0f, ids, 8, &count);   // the flame's half of the atlas
    ASSERT_EQ(2, count);
    EXPECT_EQ(5, ids[1]);
    *Emitter.Patches.AddNew() = 2;
    *Emitter.Patches.AddNew() = 3;
    *Emitter.Patches.AddNew() = 4;
    // The patches were put straight into the emitter, and the list is filled when the panel opens.
    // Closing and opening it brings the three rows in.
    Click(Panel(), L"BTN_PATCHLIST");
    EXPECT_FALSE(patches->Visible);
    Click(Panel(), L"BTN_PATCHLIST");
    CListBox* list = patches->GetListBox(L"LSB_PATCHLIST");
    ASSERT_EQ(3, list->RowCount);
    // Row 1 is the patch with id 3. Once it is removed, emitter and list both hold two entries
    // with id 4 second, so a later click on a row still meets the patch it shows.
    list->SetSelectedIndex(1);
    list->RightClicked = true;
    UpdateParticleEditorPanel();
    list->RightClicked = false;
    ASSERT_EQ(2u, Emitter.Patches.ElementNum());
    EXPECT_EQ(4, *Emitter.Patches[1]);
    ASSERT_EQ(2, list->RowCount);
    EXPECT_STREQ(L"PatchID_4", list->GetFirstCell(1)->Text);
}

#include "PanelParticleForces.h"
#include "PanelPopups.h"
#include "QE_DebugLines.h"
#include "QE_ParticleForces.h"

TEST(ParticleForceKinds, AReplacedForceKeepsItsPlaceAndSharedFieldsAndTakesTheKindsDefaults)
{
    CContainer<CQDL2Force> forces;
    // The gravity stands between two other forces, so the replacement can be seen to keep its
    // place and leave its neighbours alone. Its squared radius is not set here: the 9 expected
    // below has to be worked out from the radius of 3.
    CQDL2Gravity* gravity = new CQDL2Gravity();
    gravity->Strength = 5.0f;
    gravity->Radius = 3.0f;
    gravity->Position = qeFloat3(1.0f, 2.0f, 3.0f);
    gravity->HasDelay = 1;
    gravity->Delay = 0.5f;
    gravity->HasClock = 1;
    gravity->ClockOnTime = 2.0f;
    forces.Add(new CQDL2ConstantForce());
    forces.Add(gravity);
    forces.Add(new CQDL2DirectTo());
    ReplaceForceKind(forces, 1, FORCE_ELECTROMAGNETIC);
    ASSERT_EQ(3u, forces.ElementNum());
    EXPECT_EQ(FORCE_CONSTANT_POINT, forces[0]->Kind);
    EXPECT_EQ(FORCE_DIRECT_TO, forces[2]->Kind);
    ASSERT_EQ(FORCE_ELECTROMAGNETIC, forces[1]->Kind);
    const CQDL2Electromagnetic* m = static_cast<const CQDL2Electromagnetic*>(forces[1]);
    EXPECT_FLOAT_EQ(5.0f, m->Strength);
    EXPECT_FLOAT_EQ(3.0f, m->Radius);
    EXPECT_FLOAT_EQ(9.0f, m->RadiusSquared);
    EXPECT_FLOAT_EQ(2.0f, m->Position.y);
    EXPECT_EQ(1, m->HasDelay);
    EXPECT_FLOAT_EQ(0.5f, m->Delay);
    // The delay is carried over to the new kind but the clock is not: its flag is 0 again although
    // the gravity had it set.
    EXPECT_EQ(0, m->HasClock);
    EXPECT_FLOAT_EQ(0.0f, m->Frequency);
    EXPECT_FLOAT_EQ(1.0f, m->Axis.y);
    ReplaceForceKind(forces, 1, FORCE_GRAVITY);
    EXPECT_FLOAT_EQ(1.0f, static_cast<const CQDL2Gravity*>(forces[1])->EventHorizonRadius);
    // The kind it has, an index past the end and a kind without a class change nothing.
    const CQDL2Force* before = forces[1];
    ReplaceForceKind(forces, 1, FORCE_GRAVITY);
    ReplaceForceKind(forces, 3, FORCE_GRAVITY);
    ReplaceForceKind(forces, 1, FORCE_MAGNETIC);
    EXPECT_EQ(before, forces[1]);
    EXPECT_EQ(3u, forces.ElementNum());
    forces.DeleteAllPointers();
}

TEST(ParticleForceKinds, EveryRingHasTwelveDashesTurnedByItsShareOfAnEighthTurn)
{
    const float pi = 3.14159265f;
    // A dash and the gap after it both span pi / 12, so dash d starts at 2d x pi / 12, and ring r
    // is turned back by r tenths of pi / 4. Ring 9, dash 3 starts at 90 - 40.5 = 49.5 degrees and
    // ends at 64.5.
    const struct {
        int32_t Ring;
        int32_t Dash;
        float   Start, End;
    } rows[] = {
        { 0, 0, 0.0f, pi / 12.0f },
        { 0, 11, 22.0f * pi / 12.0f, 23.0f * pi / 12.0f },
        { 4, 0, -0.4f * pi / 4.0f, pi / 12.0f - 0.4f * pi / 4.0f },
        { 9, 3, 6.0f * pi / 12.0f - 0.9f * pi / 4.0f, 7.0f * pi / 12.0f - 0.9f * pi / 4.0f },
    };
    for (const auto& r : rows) {
        float dashes[12][2];
        ElectromagneticRingDashes(r.Ring, dashes);
        EXPECT_NEAR(r.Start, dashes[r.Dash][0], 1e-5f) << r.Ring << " " << r.Dash;
        EXPECT_NEAR(r.End, dashes[r.Dash][1], 1e-5f) << r.Ring << " " << r.Dash;
    }
}

TEST(ParticleForceKinds, AnElectromagneticForceDrawsRingsOutToNineTenthsOfItsRadiusAboutItsCentre)
{
    ClearDebugLines();
    CContainer<CQDL2Force> forces;
    CQDL2Electromagnetic* m = new CQDL2Electromagnetic();
    // The force stands at x = 1 and the drawing's origin at x = 10, so the rings are centred on x
    // = 11. A missing offset would show in the distance measured below.
    m->Radius = 5.0f;
    m->Position = qeFloat3(1.0f, 0.0f, 0.0f);
    forces.Add(m);
    DrawParticleForces(forces, qeFloat3(10.0f, 0.0f, 0.0f), 0);
    float farthest = 0.0f;
    bool offPlane = false;
    bool magenta = false;
    const CContainer<DebugLine>& lines = *GetDebugLines();
    for (uint32_t i = 0; i < lines.ElementNum(); i++) {
        const DebugLine* l = lines[i];
        magenta = magenta || (l->Color.x > 0.5f && l->Color.y < 0.5f);
        // The upright line would count as off the plane and is left out by its height; the rest is
        // the rings and the small box at the centre.
        if (l->End.y > 1.0f) {
            continue;                          // the up line (50 along y)
        }
        for (const qeFloat3& p : { l->Start, l->End }) {
            if (std::fabs(p.y) > 0.26f) {      // ring points lie in the y = 0 plane, the box reaches 0.25
                offPlane = true;
            }
            // The distance is taken in the ground plane from (11, 0). Its largest value has to be
            // 0.9 x 5 = 4.5, which also shows that no ring is drawn at the full radius.
            farthest = std::max(farthest, std::sqrt((p.x - 11.0f) * (p.x - 11.0f) + p.z * p.z));
        }
    }
    EXPECT_NEAR(4.5f, farthest, 1e-3f);
    EXPECT_FALSE(offPlane);
    EXPECT_FALSE(magenta);                     // the selected force is green
    ClearDebugLines();
    forces.DeleteAllPointers();
}

// The forces section of the panel, with the command menu and the delete confirmation
// answered as their panels answer.
TEST_F(ParticlePanel, ForcesAreListedAddedThroughTheMenuEditedAndDeletedAfterTheConfirmation)
{
    CListBox* list = Panel()->GetListBox(L"LSB_FORCELIST");
    EXPECT_EQ(0, list->RowCount);
    EXPECT_TRUE(Box(L"EDB_GRAVITYSTRENGHT")->ReadOnly);
    EXPECT_STREQ(L"", Box(L"EDB_GRAVITYRADIUS")->EditText);
    EditorPopupState& popup = GetEditorPopup();
    // Adding takes two updates: the click asks for the menu, and the next update finds the answer
    // in the shared popup state. Caller says which panel the answer is for. The new force becomes
    // the selected row, so the edits below act on the third.
    for (int i = 0; i < 3; i++) {
        Click(Panel(), L"BTN_ADD_FORCE");
        popup.Caller = Panel();
        popup.Chosen = 0;
        popup.ChosenFlag = true;
        UpdateParticleEditorPanel();
    }
    ASSERT_EQ(3u, Emitter.Forces.ElementNum());
    ASSERT_EQ(3, list->RowCount);
    EXPECT_STREQ(L"Force2", list->GetFirstCell(2)->Text);
    EXPECT_EQ(2, list->SelectedIndex);
    EXPECT_FALSE(Box(L"EDB_GRAVITYSTRENGHT")->ReadOnly);
    // The selected (last) force edited: radius and strength every frame, position on Enter.
    Box(L"EDB_GRAVITYRADIUS")->SetText(L"10", true);
    Box(L"EDB_GRAVITYSTRENGHT")->SetText(L"7", true);
    Enter(L"EDB_FORCE_POSITION", L"0, 4, 0");
    EXPECT_FLOAT_EQ(10.0f, Emitter.Forces[2]->Radius);
    EXPECT_FLOAT_EQ(100.0f, Emitter.Forces[2]->RadiusSquared);
    EXPECT_FLOAT_EQ(7.0f, Emitter.Forces[2]->Strength);
    EXPECT_FLOAT_EQ(4.0f, Emitter.Forces[2]->Position.y);
    // Its kind changed in the combo: a direct-to force in the same place, direction normalised.
    CComboBox* kind = Panel()->GetComboBox(L"COM_FORCETYPE");
    // The row in the combo box is used as the kind itself, so its entries have to stand in the
    // order of the kind constants.
    kind->ListBox.SelectedIndex = FORCE_DIRECT_TO;
    kind->SelectionChanged = true;
    UpdateParticleEditorPanel();
    ASSERT_EQ(FORCE_DIRECT_TO, Emitter.Forces[2]->Kind);
    EXPECT_FLOAT_EQ(4.0f, Emitter.Forces[2]->Position.y);
    Enter(L"EDB_FORCE_DIRECTION_VECTOR", L"0, 0, 5");
    EXPECT_FLOAT_EQ(1.0f, static_cast<CQDL2DirectTo*>(Emitter.Forces[2])->Direction.z);
    // A zero vector has no length to divide by. It is stored as zero instead of turning into NaN.
    Enter(L"EDB_FORCE_DIRECTION_VECTOR", L"0, 0, 0");
    EXPECT_FLOAT_EQ(0.0f, static_cast<CQDL2DirectTo*>(Emitter.Forces[2])->Direction.z);
    // Deleting the second: the third moves into its place and row 0 is selected.
    CQDL2Force* third = Emitter.Forces[2];
    list->SetSelectedIndex(1);
    // The click only asks. The force goes at the next update, when the popup state carries the
    // confirmation.
    Click(Panel(), L"BTN_DELETE_FORCE");
    popup.DeleteChosen = true;
    UpdateParticleEditorPanel();
    ASSERT_EQ(2u, Emitter.Forces.ElementNum());
    EXPECT_EQ(third, Emitter.Forces[1]);
    EXPECT_EQ(0, list->SelectedIndex);
    EXPECT_EQ(2, list->RowCount);
    // A delete another panel confirmed is not this section's.
    popup.DeleteChosen = true;
    UpdateParticleEditorPanel();
    EXPECT_EQ(2u, Emitter.Forces.ElementNum());
    // The popup state is global; it is set back to its defaults so that an answer given here
    // cannot reach a later test.
    popup = EditorPopupState();
    ClearDebugLines();
}

#include "PanelBeam.h"
#include "QE_BeamEmiter.h"
#include "QE_HeapCheck.h"

TEST(BeamPatchHitTest, TheAtlasIsHitAtTheHoldersOwnScaleOfItsPixels)
{
    LoadShadewrightPanels();
    if (GetBaseTableCount() == 0) {
        LoadBaseList(L"Data\\Base\\Base.mvdb");
    }
    // The same atlas is tried in two holder sizes. The point (130, 10) is outside a holder 128
    // wide although a 256 wide one would contain it, and (10, 300) is below one 256 high. A test
    // against fixed pixel sizes would answer 0 for both; -1 means that no patch was hit.
    const struct {
        float X, Y, Width, Height;
        int32_t Expected;
    } rows[] = {
        { 10.0f, 10.0f, 256.0f, 512.0f, 0 },
        { 250.0f, 500.0f, 256.0f, 512.0f, 0 },
        { 300.0f, 10.0f, 256.0f, 512.0f, -1 },   // right of the atlas
        { 130.0f, 10.0f, 128.0f, 256.0f, -1 },   // a smaller holder: past its right edge
        { 100.0f, 250.0f, 128.0f, 256.0f, 0 },
        { 10.0f, 300.0f, 128.0f, 256.0f, -1 },   // below it
    };
    for (const auto& r : rows) {
        EXPECT_EQ(r.Expected, BeamPatchAt(r.X, r.Y, r.Width, r.Height)) << r.X << " " << r.Y << " " << r.Width;
    }
}

// Sets up a beam with one point in each of its three curves and gives it to the beam panel. The
// panel works on the beam through the editor state, so the pointer is set before the panel is
// shown and cleared before the beam is released.
class BeamPanel : public ::testing::Test {
protected:
    void SetUp() override
    {
        LoadShadewrightPanels();
        if (GetBaseTableCount() == 0) {
            LoadBaseList(L"Data\\Base\\Base.mvdb");
        }
        Beam.LifeTime = 2.0f;
        Beam.StartColor.AddPoint(1.0f, qeFloat4(1.0f, 1.0f, 1.0f, 1.0f));
        Beam.EndColor.AddPoint(2.0f, qeFloat4(0.0f, 0.0f, 0.0f, 1.0f));
        Beam.Size.AddPoint(1.5f, 0.25f);
        GetEditorState().CurrentBeam = &Beam;
        ShowBeamEditorPanel();
    }
    void TearDown() override
    {
        GetEditorState().CurrentBeam = nullptr;
        // The patch and curve panels may have been opened by a test, so all three are hidden; a
        // panel that was not loaded gives null and is passed over.
        for (int id : { (int)EP_BEAM, (int)EP_BEAM_PATCHES, (int)EP_BEAM_CURVES }) {
            if (CGuiPanel* p = EditorPanel(id)) {
                p->Visible = false;
            }
        }
        Beam.ReleaseBeamEntity();
    }
    CGuiPanel* Panel() { return EditorPanel(EP_BEAM); }
    // Same steps as in the particle fixture, with the focus held throughout, so a typed zero would
    // be left standing here.
    void TypeLifetime(const wChar* text)
    {
        CEditBox* box = Panel()->GetEditBox(L"EDB_LIFETIME");
        box->SetText(text, true);
        box->TextChanged = true;
        box->HasFocus = true;
        UpdateBeamEditorPanel();
        box->TextChanged = false;
    }
    CBeamEntity Beam;
};

// The beam's rows take the same columns; it has no list above rows and no vector boxes.
TEST_F(BeamPanel, TheLayoutPutsEachRowsControlsInTheirColumns)
{
    CGuiPanel* p = Panel();
    EXPECT_FLOAT_EQ(82.0f, p->GetComboBox(L"COM_SPACETYPE")->Position.x);
    EXPECT_FLOAT_EQ(24.0f, p->GetComboBox(L"COM_SPACETYPE")->Position.y);
    EXPECT_FLOAT_EQ(206.0f, p->GetEditBox(L"EDB_PERMANENT_CB")->Position.x);
    EXPECT_FLOAT_EQ(210.0f, p->GetCheckBox(L"CHB_PERMANENT")->Position.x);
    EXPECT_FLOAT_EQ(42.0f, p->GetCheckBox(L"CHB_PERMANENT")->Position.y);
    EXPECT_FLOAT_EQ(82.0f, p->GetEditBox(L"EDB_EMISSIONCOUNT")->Position.x);
    // The rows keep the particle panel's step of 18 from 24: row 1 is at 42, row 6 at 132 and row
    // 23 at 438.
    EXPECT_FLOAT_EQ(438.0f, p->GetEditBox(L"EDB_EMISSIONCOUNT")->Position.y);
    EXPECT_FLOAT_EQ(206.0f, p->GetButton(L"BTN_EMISSIONCOUNTSLIDE")->Position.x);
    EXPECT_FLOAT_EQ(3.0f, p->GetEditBox(L"EDB_CAPTION_PATCH")->Position.x);
    EXPECT_FLOAT_EQ(132.0f, p->GetEditBox(L"EDB_CAPTION_PATCH")->Position.y);
}

TEST_F(BeamPanel, ALifetimeChangeRescalesTheUnlockedCurvesAndAFreshBeamKeepsItsTimes)
{
    ASSERT_TRUE(Panel()->Visible);
    EXPECT_STREQ(L"2.0000", Panel()->GetEditBox(L"EDB_LIFETIME")->EditText);
    Panel()->GetCheckBox(L"CHB_SIZETIMELOCK")->Checked = true;
    // From 2 to 4 the ratio is 2: the start colour point goes from 1 to 2 and the end colour point
    // from 2 to 4, and the locked size point stays at 1.5.
    TypeLifetime(L"4");
    EXPECT_FLOAT_EQ(4.0f, Beam.LifeTime);
    EXPECT_FLOAT_EQ(2.0f, Beam.StartColor.Nodes[0]->time);
    EXPECT_FLOAT_EQ(4.0f, Beam.EndColor.Nodes[0]->time);
    EXPECT_FLOAT_EQ(1.5f, Beam.Size.Nodes[0]->time);
    TypeLifetime(L"0.05");
    EXPECT_STREQ(L"0.10", Panel()->GetEditBox(L"EDB_LIFETIME")->EditText);
    // A beam whose lifetime is 0 when the panel is filled: the first change keeps the times.
    Beam.LifeTime = 0.0f;
    ShowBeamEditorPanel();
    // The lock is taken off first, so the size point staying at 1.5 is due to the previous
    // lifetime of zero and not to the lock.
    Panel()->GetCheckBox(L"CHB_SIZETIMELOCK")->Checked = false;
    TypeLifetime(L"3");
    EXPECT_FLOAT_EQ(3.0f, Beam.LifeTime);
    EXPECT_FLOAT_EQ(1.5f, Beam.Size.Nodes[0]->time);
    EXPECT_FALSE(std::isnan(Beam.StartColor.Nodes[0]->time));
}

// A curve's row clicked on the curve point panel removes that point, once: the list frees
// it (a second delete of the freed point damaged the heap), for each of the three curves.
TEST_F(BeamPanel, ACurvePointRowClickedIsRemovedAndFreedOnce)
{
    // The three curves hold points of different types, so each row brings a function that counts
    // its own. The lambdas capture nothing, which is what lets them convert to plain function
    // pointers.
    const struct {
        const wChar* Button;
        size_t       (*Count)(CBeamEntity&);
    } rows[] = {
        { L"BTN_STARTCOLORGRAPH", [](CBeamEntity& b) { return (size_t)b.StartColor.Nodes.ElementNum(); } },
        { L"BTN_ENDCOLORGRAPH", [](CBeamEntity& b) { return (size_t)b.EndColor.Nodes.ElementNum(); } },
        { L"BTN_SIZEGRAPH", [](CBeamEntity& b) { return (size_t)b.Size.Nodes.ElementNum(); } },
    };
    for (const auto& row : rows) {
        CButton* button = Panel()->GetButton(row.Button);
        button->Clicked = true;
        UpdateBeamEditorPanel();
        button->Clicked = false;
        CGuiPanel* curves = EditorPanel(EP_BEAM_CURVES);
        ASSERT_TRUE(curves->Visible) << "the curve panel of row " << (&row - rows);
        const size_t before = row.Count(Beam);
        ASSERT_GE(before, 1u);
        CListBox* list = curves->GetListBox(L"LSB_GRAPH");
        // Each curve starts with a single point, so removing row 0 also covers a curve that
        // becomes empty.
        list->SetSelectedIndex(0);
        list->Clicked = true;
        UpdateBeamEditorPanel();
        // The flag is lowered before the button is pressed again; otherwise the closing update
        // would see a second click on the list.
        list->Clicked = false;
        EXPECT_EQ(before - 1, row.Count(Beam)) << "row " << (&row - rows);
        wChar damaged[HEAP_CHECK_DESCRIPTION_CAPACITY];
        // The count alone would not show a point freed twice, so the process heaps are checked
        // right after the removal, while the failure can still be tied to this curve.
        EXPECT_EQ(0, FindDamagedHeaps(damaged, HEAP_CHECK_DESCRIPTION_CAPACITY)) << "the heap is damaged after the point's removal";
        button->Clicked = true;                // the same button closes the panel again
        UpdateBeamEditorPanel();
        button->Clicked = false;
    }
}

TEST_F(BeamPanel, APatchRowClickedIsRemovedWithTheLastMovedIntoItsPlace)
{
    for (int id : { 0, 1, 2 }) {
        *Beam.Patch.AddNew() = id;
    }
    CButton* button = Panel()->GetButton(L"BTN_BEAMLIST");
    button->Clicked = true;
    UpdateBeamEditorPanel();
    button->Clicked = false;
    CGuiPanel* patches = EditorPanel(EP_BEAM_PATCHES);
    ASSERT_TRUE(patches->Visible);
    CListBox* list = patches->GetListBox(L"LSB_BEAMPATCHLIST");
    ASSERT_EQ(3, list->RowCount);
    // Removing the first of 0, 1, 2 gives 2, 1, because the last entry fills the gap; closing up
    // in order would give 1, 2. The list has to show the same new order, as its rows stand for
    // positions in the beam's patch array.
    list->SetSelectedIndex(0);
    list->Clicked = true;
    UpdateBeamEditorPanel();
    list->Clicked = false;
    ASSERT_EQ(2u, Beam.Patch.ElementNum());
    EXPECT_EQ(2, *Beam.Patch[0]);
    EXPECT_EQ(1, *Beam.Patch[1]);
    EXPECT_STREQ(L"PatchID_2", list->GetFirstCell(0)->Text);
}

#include "PanelGraphHolder.h"

// The curve buttons hand the emitter's own curves to the curve editor: the colour curve as
// a four-wide colour curve, the size curve as a two-wide one, each with its span, range and
// names, and a point made in the editor lands in the emitter's curve.
TEST_F(ParticlePanel, TheCurveButtonsOpenTheCurveEditorOnTheEmittersCurves)
{
    // The holder is shared, so one that already exists is used again and a new one is made only
    // when there is none.
    CGraphHolder* holder = GetGraphHolder() ? GetGraphHolder() : CreateGraphHolder();
    ASSERT_NE(holder, nullptr);
    ASSERT_NE(EditorPanel(EP_GRAPH_HOLDER), nullptr);
    Click(Panel(), L"BTN_COLORGRAPH");
    // The cast turns the emitter's curve into its base type, the type the holder keeps, so that
    // the two addresses compare as the same object.
    EXPECT_EQ(holder->Curve, static_cast<CGraphUniversal*>(&Emitter.ColorCurve));
    EXPECT_TRUE(holder->IsColorValue);
    EXPECT_FLOAT_EQ(40.0f, holder->MaxTime);
    EXPECT_FLOAT_EQ(1.0f, holder->MaxValueMaximum);
    ASSERT_EQ(holder->ElementNames.ElementNum(), 4u);
    EXPECT_STREQ(L"Blue", holder->ElementNames[2]);
    EXPECT_TRUE(IsEditorPanelVisible(EP_GRAPH_HOLDER));
    const float values[4] = { 0.25f, 0.5f, 0.75f, 1.0f };
    // Time 1 falls between the colour points at 0.5 and 2, so the new point is found at index 1
    // and the count goes from 2 to 3. The third value given lands in z.
    GraphAddPoint(holder->Curve, 1.0f, values);
    ASSERT_EQ(Emitter.ColorCurve.GetPointNum(), 3);
    EXPECT_FLOAT_EQ(0.75f, Emitter.ColorCurve.GetPointPtWithId(1)->value.z);

    Click(Panel(), L"BTN_SIZEGRAPH");
    EXPECT_EQ(holder->Curve, static_cast<CGraphUniversal*>(&Emitter.SizeCurve));
    EXPECT_FALSE(holder->IsColorValue);
    EXPECT_FLOAT_EQ(10.0f, holder->MaxTime);
    EXPECT_FLOAT_EQ(100.0f, holder->MaxValueMaximum);
    ASSERT_EQ(holder->ElementNames.ElementNum(), 2u);
    EXPECT_STREQ(L"ParticleSize Y", holder->ElementNames[1]);
    // The curve belongs to the fixture's emitter, which is released at the end of the test, so the
    // shared holder is made to let go of it first.
    ForgetGraphHolderCurve(&Emitter.SizeCurve);
    EXPECT_EQ(holder->Curve, nullptr);
}

// With a curve's editor open, a lifetime change lists the rescaled points in the curve
// points panel: value, tab, time, a row a point.
TEST_F(ParticlePanel, ALifetimeChangeListsTheOpenCurvesRescaledPoints)
{
    // Reads the curve points list back as text, one string a row with the cells joined by tabs, so
    // a whole list can be compared in one step.
    auto rows = []() {
        std::vector<std::wstring> texts;
        const CListBox* list = EditorPanel(EP_CURVE_POINTS)->GetListBox(L"LSB_GRAPH");
        for (uint32_t r = 0; r < list->Rows.ElementNum(); r++) {
            std::wstring text;
            for (uint32_t c = 0; c < list->Rows[r]->Cells.ElementNum(); c++) {
                text += (c ? L"\t" : L"") + std::wstring(list->Rows[r]->Cells[c]->Text);
            }
            texts.push_back(text);
        }
        return texts;
    };
    ASSERT_NE(EditorPanel(EP_CURVE_POINTS), nullptr);
    ASSERT_NE(EditorPanel(EP_PARTICLE_PATCHES), nullptr);
    // Opening the patch list forgets which curve editors are open; closed again at once.
    EditorPanel(EP_PARTICLE_PATCHES)->Visible = false;
    Click(Panel(), L"BTN_PATCHLIST");
    Click(Panel(), L"BTN_PATCHLIST");
    // The first round goes from 2 to 4 with the colour curve locked: the size times 0 and 1.5
    // become 0 and 3. The second goes from 4 to 8 with the size curve locked: the colour times are
    // still 0.5 and 2 and become 1 and 4.
    struct Case {
        const wChar*              Button;
        const wChar*              OtherLock;   // the other curve keeps its times and its rows
        std::vector<std::wstring> Rows;
    } cases[] = {
        { L"BTN_SIZEGRAPH", L"CHB_COLORTIMELOCK", { L"1.00, 1.00\t0.00", L"2.00, 2.00\t3.00" } },
        { L"BTN_COLORGRAPH", L"CHB_SIZETIMELOCK", { L"1.00, 0.50, 0.25, 1.00\t1.00", L"0.00, 0.00, 0.00, 0.00\t4.00" } },
    };
    float lifetime = 2.0f;
    for (const Case& c : cases) {
        // Both locks are cleared before one is set, so a lock left by the round before cannot hold
        // the curve under test.
        Panel()->GetCheckBox(L"CHB_SIZETIMELOCK")->Checked = false;
        Panel()->GetCheckBox(L"CHB_COLORTIMELOCK")->Checked = false;
        Panel()->GetCheckBox(c.OtherLock)->Checked = true;
        Click(Panel(), c.Button);
        lifetime *= 2.0f;
        // Doubling 2 gives exactly 4 and then 8 in a float, so comparing with == is enough to
        // choose the text.
        TypeLifetime(lifetime == 4.0f ? L"4" : L"8", true);
        EXPECT_EQ(c.Rows, rows()) << std::string(c.Button, c.Button + wcslen(c.Button));
        Click(Panel(), c.Button);   // closed again: the graph is no longer followed
    }
}
