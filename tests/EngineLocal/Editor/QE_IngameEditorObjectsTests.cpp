// The in-game editor's placement of new objects, their deletion, the sound-emitter pick
// and the right click that disarms a placement.

#include "QE_IngameEditor.h"
#include "QE_IngameEditorObjects.h"
#include "QDL2_GameGlobal.h"
#include "Morvane_World.h"
#include "Morvane_LevelObjects.h"
#include "Morvane_Path.h"
#include "QE_Actor.h"
#include "QE_BaseTable.h"
#include "QE_EngineGlobal.h"
#include "QE_GUI_Panel.h"
#include "QE_Input.h"
#include "EditorPanelFixtures.h"
#include "LogCapture.h"
#include "TerrainFixtures.h"
#include "Morvane_Terrain.h"
#include "TestDevice.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace {

// The comma expression drops the result of the registering call and yields true, so the call runs
// while this file's globals are initialised, before any test body. The constant exists only to
// carry the call.
const bool DeviceRegistered = (AddTestDeviceEnvironment(L"Editor objects test", true), true);

// The code under test works on globals (InGameEditor, Input, QEngine, PanelTable), so the fixture
// sets them before each test and clears them again afterwards. GoogleTest builds a new fixture
// object for each test, which gives every test its own World with a single level.
class EditorObjects : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The engine object is made by the first test that finds none and stays for later ones.
        // TearDown takes back only its World pointer, so other engine state, such as the camera,
        // carries over and a test that depends on it has to set it.
        if (!QEngine) {
            QEngine = new QE_EngineGlobalClass;
        }
        // The base tables are loaded once and then shared by the tests, since a filled table list
        // skips the load. The scenery tests read their rows from them.
        if (GetBaseTableCount() == 0) {
            LoadBaseList(L"Data\\Base\\Base.mvdb");
        }
        // Shown() indexes the table by panel id, so each panel must sit at the index equal to its
        // PanelId. That holds only if the table starts out empty, which is why TearDown deletes
        // the panels: left in place, the next 72 would land at index 72 and up.
        for (int32_t i = 0; i < 72; i++) {
            PanelTable.Add(new CGuiPanel)->PanelId = i;
        }
        Level = World.CreateLevel();
        Level->SetGlobal(true);
        Level->Enabled = 1;
        QEngine->World = &World;
        InGameEditor.SelectedObject = nullptr;
        InGameEditor.PlaceSceneryRow = -1;
        InGameEditor.PlaceGameplayRow = -1;
        Input.Cursor = MouseCursor{};
    }
    void TearDown() override
    {
        // The selection may point at an object of this test's level or at a local of the test body
        // that has already gone. It is overwritten here without being read.
        InGameEditor.SelectedObject = nullptr;
        InGameEditor.PlaceSceneryRow = -1;
        InGameEditor.PlaceGameplayRow = -1;
        Input.Cursor = MouseCursor{};
        // World is a member and dies with the fixture, while the engine object lives on, so the
        // pointer has to be cleared before that.
        QEngine->World = nullptr;
        PanelTable.DeleteAllPointers();
    }
    bool Shown(int32_t id) { return PanelTable[(uint32_t)id]->Visible; }
    // The sum over the four object kinds lets a test prove with one number that a refused
    // placement left nothing of any kind behind.
    uint32_t ObjectsInLevel()
    {
        return Level->GetSceneryCount() + Level->GetSoundEmitterCount() + Level->GetPathCount() + Level->GetTriggerCount();
    }
    CMorvane_World  World;
    CMorvane_Level* Level = nullptr;
};

TEST_F(EditorObjects, EachGameplayRowPlacesItsObjectWithItsDefaults)
{
    // The coordinates are exactly representable as floats, so the position checks can compare for
    // equality without a tolerance.
    const qeFloat3 point(120.5f, 3.25f, -64.0f);
    struct Case {
        int32_t     Row;
        uint8_t     Kind;
        const char* Name;
        int32_t     Panel;
        qeFloat3    Position;
    };
    // The path row differs from the other two: its object stays at the origin instead of taking
    // the point, and its numbering starts at 0 where theirs starts at 1.
    const Case cases[] = {
        { EDITOR_PLACE_SOUND_EMITTER, KIND_SOUND_EMITTER, "SoundEmitter1", EDITOR_PANEL_SOUND_EMITTER, point },
        { EDITOR_PLACE_PATH, 11, "Path0", EDITOR_PANEL_PATH_POINTS, qeFloat3(0.0f, 0.0f, 0.0f) },
        { EDITOR_PLACE_TRIGGER, KIND_TRIGGER, "Trigger1", EDITOR_PANEL_TRIGGER, point },
    };
    for (const Case& c : cases) {
        // The properties panel is shown first so that the check for it being hidden proves the
        // placement closed it.
        ShowPanel(EDITOR_PANEL_OBJECT_PROPERTIES);
        QEActor* placed = PlaceEditorObject(Level, -1, c.Row, point, 0.0f);
        ASSERT_NE(nullptr, placed) << c.Name;
        EXPECT_EQ(c.Kind, placed->GetActorType()) << c.Name;
        EXPECT_EQ(c.Name, Narrow(placed->GetKeyName()));
        EXPECT_EQ(c.Position.x, placed->Position.x) << c.Name;
        EXPECT_EQ(c.Position.z, placed->Position.z) << c.Name;
        EXPECT_EQ(placed, InGameEditor.SelectedObject) << c.Name;
        EXPECT_TRUE(Shown(c.Panel)) << c.Name;
        EXPECT_FALSE(Shown(EDITOR_PANEL_OBJECT_PROPERTIES)) << c.Name;
        // The cases run one after another on the same panels, so this also proves that a placement
        // closes the panel its predecessor opened: placing the path must hide the sound emitter
        // panel.
        for (const Case& other : cases) {
            if (other.Panel != c.Panel) {
                EXPECT_FALSE(Shown(other.Panel)) << c.Name << " left panel " << other.Panel;
            }
        }
    }
    ASSERT_EQ(1u, Level->GetTriggerCount());
    // Placement overrides what the constructor sets: the radius goes from 1 to 10 and the exit
    // radius from 2 to 0, while the pulse time is 100 in both.
    const CMVTrigger* trigger = Level->GetTriggerAt(0);
    EXPECT_EQ(10.0f, trigger->Radius);
    EXPECT_EQ(10.0f, trigger->BoundingRadius) << "the actor's radius is the trigger's";
    EXPECT_EQ(0.0f, trigger->ExitRadius);
    EXPECT_EQ(100.0f, trigger->PulseTime);
    ASSERT_EQ(1u, Level->GetPathCount());
    // The clicked point does not become a control point; a newly placed path is empty.
    EXPECT_EQ(0u, Level->GetPathAt(0)->PointCount());
    EXPECT_EQ(1u, Level->GetSoundEmitterCount());
}

// The three editor actors as their constructors leave them: kind, an empty name buffer of
// their own, and the class's own words (a trigger's radius is the actor's).
TEST(EditorActors, EachConstructorSetsItsKindNameBufferAndRadius)
{
    CMVTrigger trigger;
    CMVSoundEmitter emitter;
    CMVPath path;
    struct Case {
        const char*    Name;
        const QEActor* Actor;
        uint8_t        Kind;
    };
    const Case cases[] = {
        { "trigger", &trigger, 5 },
        { "sound emitter", &emitter, 25 },
        { "path", &path, 11 },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.Kind, c.Actor->GetActorType()) << c.Name;
        // This has to be an assertion that ends the test, because the next line reads through the
        // pointer.
        ASSERT_NE(nullptr, c.Actor->KeyName) << c.Name << " has no name buffer";
        EXPECT_EQ(0, c.Actor->KeyName[0]) << c.Name;
    }
    EXPECT_EQ(1.0f, trigger.Radius);
    EXPECT_EQ(1.0f, trigger.BoundingRadius);
    EXPECT_EQ(2.0f, trigger.ExitRadius);
    EXPECT_EQ(100.0f, trigger.PulseTime);
    EXPECT_EQ(0, trigger.TriggerSort);
    EXPECT_EQ(2.0f, emitter.ColorWord);
    EXPECT_EQ(-1, emitter.SoundId);
    EXPECT_EQ(0u, emitter.Spheres.ElementNum());
    EXPECT_EQ(-1, path.Faction);
    EXPECT_EQ(1, path.Sort);
    EXPECT_EQ(4u, path.Spline.ControlPoints.Capacity);
    EXPECT_EQ(8u, path.Spline.ControlPoints.GrowStep);
}

TEST(EditorActors, TheNameBufferIsMadeOnceAndKeptAfterwards)
{
    // A plain actor starts without a name buffer, unlike the three editor actors, whose
    // constructors already make one. That makes it the type on which the first call can be seen to
    // do work.
    QEActor actor;
    ASSERT_EQ(nullptr, actor.KeyName);
    EXPECT_TRUE(actor.EnsureNameBuffer());
    ASSERT_NE(nullptr, actor.KeyName);
    EXPECT_EQ(0, actor.KeyName[0]);
    wChar* const made = actor.KeyName;
    actor.SetKeyName(L"Kept");
    // The return value tells whether this call made the buffer. The pointer and the text are
    // checked as well, since a replaced or emptied buffer would lose the name already set.
    EXPECT_FALSE(actor.EnsureNameBuffer()) << "a second call made another buffer";
    EXPECT_EQ(made, actor.KeyName);
    EXPECT_EQ("Kept", Narrow(actor.GetKeyName())) << "a second call emptied the name";
    CMVTrigger trigger;
    EXPECT_FALSE(trigger.EnsureNameBuffer()) << "the constructor made none";
}

// Every way a trigger's radius is set keeps the actor's radius beside it.
TEST(EditorActors, SettingTheRadiusSetsTheActorsRadius)
{
    const float radii[] = { 0.0f, 2.5f, 10.0f, 480.0f };
    for (float r : radii) {
        QEActor actor;
        actor.SetRadius(r);
        EXPECT_EQ(r, actor.BoundingRadius);
        CMVTrigger trigger;
        trigger.SetRadius(r);
        EXPECT_EQ(r, trigger.Radius);
        EXPECT_EQ(r, trigger.BoundingRadius);
        EXPECT_EQ(2.0f, trigger.ExitRadius) << "the exit radius is its own";
    }
}

TEST_F(EditorObjects, NamesCountTheObjectsOfTheirKind)
{
    const qeFloat3 point(1.0f, 0.0f, 1.0f);
    PlaceEditorObject(Level, -1, EDITOR_PLACE_TRIGGER, point, 0.0f);
    PlaceEditorObject(Level, -1, EDITOR_PLACE_PATH, point, 0.0f);
    // The kinds are interleaved to show that each counts only its own objects. This trigger is the
    // third object in the level yet gets number 2, and the emitter, placed fifth, gets 1.
    QEActor* trigger = PlaceEditorObject(Level, -1, EDITOR_PLACE_TRIGGER, point, 0.0f);
    QEActor* path = PlaceEditorObject(Level, -1, EDITOR_PLACE_PATH, point, 0.0f);
    QEActor* emitter = PlaceEditorObject(Level, -1, EDITOR_PLACE_SOUND_EMITTER, point, 0.0f);
    EXPECT_EQ("Trigger2", Narrow(trigger->GetKeyName()));
    EXPECT_EQ("Path1", Narrow(path->GetKeyName()));
    EXPECT_EQ("SoundEmitter1", Narrow(emitter->GetKeyName()));
}

TEST_F(EditorObjects, FreeAnimalsAndUnknownRowsPlaceNothing)
{
    // The scenery row is -1 too, so nothing is chosen there either and the gameplay row alone
    // decides the outcome.
    for (int32_t row : { (int32_t)EDITOR_PLACE_FREE_ANIMALS, 4, -1 }) {
        EXPECT_EQ(nullptr, PlaceEditorObject(Level, -1, row, qeFloat3(1.0f, 0.0f, 1.0f), 0.0f)) << row;
    }
    EXPECT_EQ(0u, ObjectsInLevel());
}

// A mouse ray parallel to the ground meets it nowhere: its point is not a number, and no
// object may be stored (and saved) there.
TEST_F(EditorObjects, APointThatIsNotFiniteIsRefused)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // Each point defeats a weaker check: the second has its bad value only in y, so testing x and
    // z would miss it, and the third holds an infinity, which a test for NaN alone would let
    // through.
    const qeFloat3 points[] = { qeFloat3(nan, 0.0f, nan), qeFloat3(0.0f, nan, 0.0f), qeFloat3(inf, 0.0f, 2.0f) };
    // This actor belongs to no level and serves as a marker: a refused placement must leave the
    // existing selection as it was.
    QEActor kept;
    InGameEditor.SelectedObject = &kept;
    for (const qeFloat3& p : points) {
        for (int32_t row : { (int32_t)EDITOR_PLACE_SOUND_EMITTER, (int32_t)EDITOR_PLACE_PATH, (int32_t)EDITOR_PLACE_TRIGGER }) {
            // A new capture for each row means the message has to come from this very call and not
            // from an earlier one.
            LogCapture log;
            EXPECT_EQ(nullptr, PlaceEditorObject(Level, -1, row, p, 0.0f)) << row;
            EXPECT_TRUE(log.Contains("Error! PlaceEditorObject")) << log.Text();
        }
        // The scenery branch must refuse the same points, so a valid scenery row is tried without
        // a gameplay row.
        EXPECT_EQ(nullptr, PlaceEditorObject(Level, 0, -1, p, 0.0f));
    }
    EXPECT_EQ(0u, ObjectsInLevel());
    EXPECT_EQ(&kept, InGameEditor.SelectedObject);
}

TEST_F(EditorObjects, WithoutALevelNothingIsPlaced)
{
    LogCapture log;
    EXPECT_EQ(nullptr, PlaceEditorObject(nullptr, -1, EDITOR_PLACE_TRIGGER, qeFloat3(1.0f, 0.0f, 1.0f), 0.0f));
    EXPECT_TRUE(log.Contains("Error! PlaceEditorObject: no active level")) << log.Text();
}

TEST_F(EditorObjects, ASceneryRowPlacesItsTemplateTurnedByTheYaw)
{
    const int32_t row = 2;
    // Both rows are given on purpose, to settle which one is used when both are armed.
    QEActor* placed = PlaceEditorObject(Level, row, EDITOR_PLACE_TRIGGER, qeFloat3(40.0f, 1.0f, 50.0f), 1.25f);
    ASSERT_NE(nullptr, placed);
    ASSERT_EQ(1u, Level->GetSceneryCount());
    EXPECT_EQ(0u, Level->GetTriggerCount()) << "a scenery row wins over the gameplay row";
    CMVScenery* scenery = Level->GetSceneryAt(0);
    EXPECT_EQ(placed, scenery);
    EXPECT_EQ(row, scenery->ModelId);
    EXPECT_STREQ(QueryFieldString(SCENERY_TABLE, row, 1), scenery->ModelKey);
    EXPECT_STREQ(EDITOR_SCENERY_KEY_NAME, scenery->GetKeyName());
    // The yaw goes into the y rotation, and x stays at zero.
    EXPECT_EQ(1.25f, scenery->Rotation.y);
    EXPECT_EQ(0.0f, scenery->Rotation.x);
    EXPECT_EQ(40.0f, scenery->Position.x);
    EXPECT_NE(nullptr, scenery->Assembly);
    EXPECT_EQ(placed, InGameEditor.SelectedObject);
    EXPECT_TRUE(Shown(EDITOR_PANEL_OBJECT_PROPERTIES));
}

TEST_F(EditorObjects, DeleteRemovesSceneryAndEmittersAndOnlyDeselectsTheRest)
{
    const qeFloat3 point(5.0f, 0.0f, 5.0f);
    QEActor* trigger = PlaceEditorObject(Level, -1, EDITOR_PLACE_TRIGGER, point, 0.0f);
    QEActor* path = PlaceEditorObject(Level, -1, EDITOR_PLACE_PATH, point, 0.0f);
    QEActor* emitter = PlaceEditorObject(Level, -1, EDITOR_PLACE_SOUND_EMITTER, point, 0.0f);
    QEActor* scenery = PlaceEditorObject(Level, 0, -1, point, 0.0f);
    ASSERT_TRUE(trigger && path && emitter && scenery);

    // Triggers and paths only lose the selection; the counts after the loop show that both are
    // still in the level.
    for (QEActor* kept : { trigger, path }) {
        InGameEditor.SelectedObject = kept;
        DeleteSelectedEditorObject(Level);
        EXPECT_EQ(nullptr, InGameEditor.SelectedObject);
    }
    EXPECT_EQ(1u, Level->GetTriggerCount());
    EXPECT_EQ(1u, Level->GetPathCount());

    InGameEditor.SelectedObject = emitter;
    DeleteSelectedEditorObject(Level);
    EXPECT_EQ(0u, Level->GetSoundEmitterCount());
    EXPECT_FALSE(Shown(EDITOR_PANEL_SOUND_EMITTER));
    InGameEditor.SelectedObject = scenery;
    // The panel is opened again so that the later check proves this delete closed it, whatever the
    // earlier calls did to it.
    ShowPanel(EDITOR_PANEL_OBJECT_PROPERTIES);
    DeleteSelectedEditorObject(Level);
    EXPECT_EQ(0u, Level->GetSceneryCount());
    // Scenery is listed in the world as well as in its level, so a delete has to remove it from
    // both lists. An entry left here would point at freed memory.
    EXPECT_EQ(0u, World.SceneryList.ElementNum()) << "the world keeps no pointer to the deleted object";
    EXPECT_FALSE(Shown(EDITOR_PANEL_OBJECT_PROPERTIES));
    EXPECT_EQ(nullptr, InGameEditor.SelectedObject);
}

TEST_F(EditorObjects, TheEmitterPickTakesTheNearestHitAlongTheSegment)
{
    // The farther emitter is placed first, so taking the first hit in the list would give the
    // wrong answer. The third is nearest to the start at z 10 but 3 off the line and must be
    // missed, while 0.5 off still counts as a hit.
    QEActor* farther = PlaceEditorObject(Level, -1, EDITOR_PLACE_SOUND_EMITTER, qeFloat3(0.0f, 0.0f, 50.0f), 0.0f);
    QEActor* nearer = PlaceEditorObject(Level, -1, EDITOR_PLACE_SOUND_EMITTER, qeFloat3(0.5f, 0.0f, 20.0f), 0.0f);
    PlaceEditorObject(Level, -1, EDITOR_PLACE_SOUND_EMITTER, qeFloat3(3.0f, 0.0f, 10.0f), 0.0f);   // 3 off the line
    InGameEditor.SelectedObject = nullptr;
    PickSoundEmitter(qeFloat3(0.0f, 0.0f, 0.0f), qeFloat3(0.0f, 0.0f, 100.0f));
    EXPECT_EQ(nearer, InGameEditor.SelectedObject);
    InGameEditor.SelectedObject = nullptr;
    // This segment runs backwards and stops at z 30, short of the emitter at z 20, so the one at z
    // 50 is the only one it can reach.
    PickSoundEmitter(qeFloat3(0.0f, 0.0f, 100.0f), qeFloat3(0.0f, 0.0f, 30.0f));
    EXPECT_EQ(farther, InGameEditor.SelectedObject) << "from the other end the far one comes first";
    InGameEditor.SelectedObject = nullptr;
    PickSoundEmitter(qeFloat3(0.0f, 10.0f, 0.0f), qeFloat3(0.0f, 10.0f, 100.0f));
    EXPECT_EQ(nullptr, InGameEditor.SelectedObject);
}

// With identity view and projection a point (x, y, z) shows at ((x + 1) / 2, (1 - y) / 2) of
// the 1000 x 1000 back buffer: the control point (0.2, 0.2, 0.5) of a path at (0.1, 0, 0)
// shows at (650, 400).
TEST_F(EditorObjects, APathIsPickedByAControlPointUnderTheMouse)
{
    QEngine->BackBufferWidth = 1000;
    QEngine->BackBufferHeight = 1000;
    MakeIdentityMatrix(QEngine->Camera.View);
    MakeIdentityMatrix(QEngine->Camera.Projection);
    CMVPath* first = static_cast<CMVPath*>(PlaceEditorObject(Level, -1, EDITOR_PLACE_PATH, qeFloat3(), 0.0f));
    CMVPath* path = static_cast<CMVPath*>(PlaceEditorObject(Level, -1, EDITOR_PLACE_PATH, qeFloat3(), 0.0f));
    ASSERT_TRUE(first && path);
    // The first path's point is far from every mouse position below, so a pick succeeds only if
    // the search goes on to the second path.
    first->Spline.AddControlPoint(qeFloat3(-0.8f, -0.8f, 0.5f));                   // at (100, 900)
    path->Position = qeFloat3(0.1f, 0.0f, 0.0f);
    // With the path's offset added, this point shows at (300, 250), out of reach of every case, so
    // a hit can only come from the path's second point.
    path->Spline.AddControlPoint(qeFloat3(-0.5f, 0.5f, 0.5f));
    path->Spline.AddControlPoint(qeFloat3(0.2f, 0.2f, 0.5f));
    struct Case {
        float X, Y;
        bool  Picked;
    };
    // The tolerance applies to each axis separately: 15 off in both x and y is about 21 pixels
    // diagonally and still picks, while 17 off in x alone or 16 off in y alone does not.
    const Case cases[] = { { 650, 400, true }, { 665, 385, true }, { 667, 400, false }, { 650, 416, false } };
    for (const Case& c : cases) {
        // The selection is cleared for each case because a path that is already selected is not
        // picked again, as the end of this test shows.
        InGameEditor.SelectedObject = nullptr;
        InGameEditor.SelectedPathPoint = -1;
        HidePanel(EDITOR_PANEL_PATH_POINTS);
        Input.Cursor.renderPos = qeFloat2(c.X, c.Y);
        EXPECT_EQ(c.Picked, PickPathPoint()) << c.X << " " << c.Y;
        EXPECT_EQ(c.Picked ? path : nullptr, InGameEditor.SelectedObject) << c.X << " " << c.Y;
        // The pick takes point 1, then the path point panel's show starts again at point 0.
        EXPECT_EQ(c.Picked ? 0 : -1, InGameEditor.SelectedPathPoint) << c.X << " " << c.Y;
        EXPECT_EQ(c.Picked, Shown(EDITOR_PANEL_PATH_POINTS)) << c.X << " " << c.Y;
    }
    // A point of the path already selected picks nothing and changes nothing.
    InGameEditor.SelectedObject = path;
    // The mouse is over point 1 while point 0 is selected, so an unchanged 0 shows that the pick
    // does not switch points within the selected path either.
    InGameEditor.SelectedPathPoint = 0;
    Input.Cursor.renderPos = qeFloat2(650.0f, 400.0f);
    EXPECT_FALSE(PickPathPoint());
    EXPECT_EQ(path, InGameEditor.SelectedObject);
    EXPECT_EQ(0, InGameEditor.SelectedPathPoint);
}

// The camera 100 above the origin looking along +z with identity matrices: the mouse at the
// middle row of the 1000 x 1000 back buffer sends the ray parallel to the ground, three
// quarters down it meets the ground at z 200. The chunks have no meshes, so the terrain
// pick is the ground-plane point too.
TEST_F(EditorObjects, ThePlacementPointIsRefusedWhereTheRayMissesTheGround)
{
    BuildChunkGrid(GetTerrain());
    LookThroughIdentityCamera(qeFloat3(0.0f, 100.0f, 0.0f));
    // Both height modes must refuse the parallel ray and agree on the point, because here the
    // terrain pick and the ground plane give the same result.
    for (int32_t mode : { 0, 1 }) {
        GameGlobal.PlaceHeightMode = mode;
        qeFloat3 point;
        Input.Cursor.renderPos = qeFloat2(500.0f, 500.0f);
        EXPECT_FALSE(GetEditorPlacementPoint(&point)) << "mode " << mode;
        // Row 750 of 1000 is -0.5 in view height (1 - 2 * 0.75), so the ray drops 0.5 for each
        // unit of z and uses up the camera's height of 100 at z 200.
        Input.Cursor.renderPos = qeFloat2(500.0f, 750.0f);
        ASSERT_TRUE(GetEditorPlacementPoint(&point)) << "mode " << mode;
        EXPECT_NEAR(0.0f, point.x, 1e-3f);
        EXPECT_NEAR(0.0f, point.y, 1e-3f);
        EXPECT_NEAR(200.0f, point.z, 1e-2f);
    }
    // The fixture does not reset the height mode or the terrain chunks, so the test puts them back
    // itself for those that follow.
    GameGlobal.PlaceHeightMode = 0;
    GetTerrain()->ReleaseChunks();
}

// A right press and release less than 4 pixels apart in x and y disarms the placement.
TEST_F(EditorObjects, ARightClickDisarmsThePlacementAndADragDoesNot)
{
    struct Case {
        float Dx, Dy;
        bool  Disarms;
    };
    // The offsets cover both signs and each axis alone. Exactly 4 pixels in y already counts as a
    // drag, so the limit itself is excluded.
    const Case cases[] = { { 0, 0, true }, { 3, -3, true }, { 5, 0, false }, { 0, 4, false } };
    for (const Case& c : cases) {
        // Both rows are armed with different values, so the checks can tell whether each was
        // cleared to -1 or kept.
        InGameEditor.PlaceSceneryRow = 3;
        InGameEditor.PlaceGameplayRow = 1;
        // The reset also clears the release flag left by the previous case, which would otherwise
        // still be set during this case's press.
        Input.Cursor = MouseCursor{};
        Input.Cursor.renderPos = qeFloat2(400.0f, 300.0f);
        Input.Cursor.rightPressed = 1;
        // Two updates are needed: the first sees the press at (400, 300), and the second, on
        // release, measures how far the mouse has moved from there.
        UpdateEditorPlacement();
        Input.Cursor.rightPressed = 0;
        Input.Cursor.rightReleased = 1;
        Input.Cursor.renderPos = qeFloat2(400.0f + c.Dx, 300.0f + c.Dy);
        UpdateEditorPlacement();
        EXPECT_EQ(c.Disarms ? -1 : 3, InGameEditor.PlaceSceneryRow) << c.Dx << " " << c.Dy;
        EXPECT_EQ(c.Disarms ? -1 : 1, InGameEditor.PlaceGameplayRow) << c.Dx << " " << c.Dy;
    }
    // Neither the clicks nor the drags may place anything, even though a drag leaves the placement
    // armed.
    EXPECT_EQ(0u, ObjectsInLevel());
}

} // namespace
