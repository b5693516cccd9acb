/*
 * Checks the per-frame updates that hide building previews, place debug spheres, write cut scene
 * lines, draw editor paths and keep the ambient sky at the camera. The fixture puts recording
 * functions into FrameUpdateHooks, so highlight calls land in Calls, markers land in Markers, and
 * Alt and Ctrl are read from two flags. The tests fill global engine, editor and player state, run
 * an update and read the result back from mesh instances, overlay lines, debug lines or material
 * weights. Because that state is global, SetUp and TearDown reset it around each test, and
 * pointers to a test's local objects must not outlive them.
 */
#include "Dunmarrow3FrameUpdates.h"
#include "QDL2_GameGlobal.h"
#include "QDL2_PendingServices.h"
#include "QE_IngameEditorMarkers.h"
#include "Morvane_LevelObjects.h"
#include "Morvane_Nebula.h"
#include "Morvane_NatureRecords.h"
#include "Morvane_OrvaneProductionBuilding.h"
#include "Morvane_World.h"
#include "QE_GUI_TextOverlay.h"
#include "QE_Assembly.h"
#include "QE_DebugLines.h"
#include "QE_EngineGlobal.h"
#include "QE_MaterialList.h"
#include "QE_StaticMeshList.h"
#include "QE_String.h"
#include "EngineRootEnvironment.h"
#include "LogCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The hooks are plain functions without an object of their own, so what they record has to live at
// file scope.
std::vector<std::string> Calls;
bool AltHeld = false;
bool CtrlHeld = false;

void RecordListHighlight(int show, const qeFloat2& at)
{
    // One text per call lets a test compare names, values and order in a single vector comparison.
    // The coordinates are cut to whole numbers, so (0.9, 0) would be recorded as "0 0".
    Calls.push_back("ListHighlight " + std::to_string(show) + " " + std::to_string((int)at.x) + " " +
                    std::to_string((int)at.y));
}
void RecordSubmenuHighlight(int show, const qeFloat2& at)
{
    Calls.push_back("SubmenuHighlight " + std::to_string(show) + " " + std::to_string((int)at.x) + " " +
                    std::to_string((int)at.y));
}
struct Marker {
    int32_t  Kind;
    qeFloat3 At;
};
std::vector<Marker> Markers;
// Stands in for the editor's marker list: the list argument is ignored and the return value is the
// index of the entry just stored, 0 for the first marker.
int32_t RecordMarker(EditorScreenMarkerList*, int32_t kind, const qeFloat3& at, const qeFloat4& colour)
{
    EXPECT_EQ(colour.x + colour.y + colour.z + colour.w, 4.0f);   // markers are white
    Markers.push_back({ kind, at });
    return (int32_t)Markers.size() - 1;
}
bool TestKeys(int key)
{
    // A key other than left Alt and left Ctrl reads as released, so the real keyboard has no
    // influence on a test.
    return (key == VK_LMENU && AltHeld) || (key == VK_LCONTROL && CtrlHeld);
}

// A mesh slot in the manager's list, with its first instance handed out as CreateMesh does.
QE_Mesh* MakeMesh(int32_t* slotOut)
{
    const int32_t slot = AddMeshSlot();
    QE_Mesh* mesh = GetMeshById(slot);
    mesh->InUse = 1;
    const uint16_t n = mesh->AddInstance();
    // Instance 0 starts out visible. ShownSpheres would therefore count it even if an update
    // placed nothing, until an update reuses or hides it.
    mesh->MeshInstances[n]->State.InUse = 1;
    mesh->MeshInstances[n]->State.Visible = 1;
    // The id packs the instance number together with the slot, so that GetMeshInstance can later
    // find this very instance from one number.
    mesh->MeshInstances[n]->MeshId = (int32_t)MakeMeshId(n, (uint32_t)slot);
    *slotOut = slot;
    return mesh;
}

// Holds the world the updates run on and installs the recording hooks. Tests add objects to
// World's lists with new or AddNew and leave them there; TearDown deletes them.
class FrameUpdatesTest : public FreshEngineRootTest {
protected:
    void SetUp() override
    {
        // The base class is set up first and torn down last, so everything below is done and
        // undone inside its lifetime.
        FreshEngineRootTest::SetUp();
        Calls.clear();
        Markers.clear();
        AltHeld = CtrlHeld = false;
        FrameUpdateHooks.SetBuildingsListHighlight = RecordListHighlight;
        FrameUpdateHooks.SetBuildSubmenuHighlight = RecordSubmenuHighlight;
        FrameUpdateHooks.AddEditorScreenMarker = RecordMarker;
        FrameUpdateHooks.IsKeyHeld = TestKeys;
        EditorSelection = EditorSelectionState();
        QEngine->World = &World;
        ClearDebugLines();
    }
    void TearDown() override
    {
        // The recorders must not stay installed for later tests, which would otherwise write into
        // Calls and Markers or read the fake keys.
        ResetFrameUpdateHooks();
        World.TriggerList.DeleteAllPointers();
        World.PathList.DeleteAllPointers();
        World.Nebulae.DeleteAllPointers();
        // SelectedObject can still point at a nebula deleted just above, so the selection is
        // cleared together with the lists.
        EditorSelection = EditorSelectionState();
        GameGlobal.EditorMode = 0;
        GameGlobal.GameFlowState = 0;
        ShowCutsceneStats = 0;
        // The cut scene test selects a building on its own stack, which no longer exists here.
        GameGlobal.Player.SelectedBuilding = nullptr;
        SetCurrentSky(nullptr);
        ClearDebugLines();
        DestroyStaticMeshList();
        FreshEngineRootTest::TearDown();
    }
    CMorvane_World World;
};

// Cancelling: both highlights off at (0, 0) first, the building tool and the placing flags
// off, the ghost, its grid plane and its work radius hidden; the shared grid model only while
// no grid overlay mode is on.
TEST_F(FrameUpdatesTest, CancellingThePlacementHidesThePreviewsAndKeepsAnActiveGridOverlay)
{
    struct Case {
        int32_t GridMode;
        uint8_t GridOverlayShownAfter;
    };
    // With grid mode 0 the shared grid model ends hidden (1 becomes 0). With mode 2 the overlay
    // still needs the model, so its shown byte stays 1.
    const Case cases[] = { { 0, 0 }, { 2, 1 } };
    CMVPlayer& player = GameGlobal.Player;
    for (const Case& c : cases) {
        QE_Assembly ghost, grid, radius;
        for (QE_Assembly* a : { &ghost, &grid, &radius }) {
            // All three previews start shown, so a 0 afterwards can only come from the cancel.
            a->Shown = 1;
        }
        player.PlacementGhost = &ghost;
        player.PlacementGhost2 = nullptr;      // a missing preview is passed over
        GameGlobal.PlacementGridModel = &grid;
        player.RadiusMask = &radius;
        QEngine->GridOverlayMode = c.GridMode;
        PlacementTool& building = player.Tools[TOOL_BUILDING];
        building = PlacementTool{ 1, 1, &ghost };
        // The road tool is not the one being cancelled, yet its placing flag has to go off as
        // well.
        player.Tools[TOOL_ROAD].Placing = 1;
        Calls.clear();
        CancelBuildingPlacement();
        EXPECT_EQ(0, building.Active) << "the building tool goes off";
        EXPECT_EQ(0, building.Placing);
        EXPECT_EQ(0, player.Tools[TOOL_ROAD].Placing);
        EXPECT_EQ(0, ghost.Shown) << "and its ghost is hidden";
        // The comparison covers order and count: the list highlight comes before the submenu
        // highlight, and each is called exactly once.
        EXPECT_EQ(Calls, (std::vector<std::string>{ "ListHighlight 0 0 0", "SubmenuHighlight 0 0 0" }));
        EXPECT_EQ(grid.Shown, c.GridOverlayShownAfter) << c.GridMode;
        EXPECT_EQ(radius.Shown, 0);
        // The previews are locals of this loop pass. The global player and GameGlobal must drop
        // their pointers before the next pass creates new ones.
        building = PlacementTool{};
        player.PlacementGhost = nullptr;
        GameGlobal.PlacementGridModel = nullptr;
        player.RadiusMask = nullptr;
    }
}

// What a test compares for one sphere: its x position is enough to tell the objects apart, since
// they are placed at different x values.
struct SphereSeen {
    float    X;
    float    Radius;
    qeFloat4 Colour;
};

// The spheres of one frame on the sphere mesh's instances, in the order they were placed.
std::vector<SphereSeen> ShownSpheres(QE_Mesh* mesh)
{
    std::vector<SphereSeen> seen;
    // Hidden instances are skipped, so an index into the result equals the instance index only
    // while no hidden instance comes before it.
    for (uint32_t i = 0; i < mesh->MeshInstances.ElementNum(); i++) {
        const MeshInstance* in = mesh->MeshInstances[i];
        if (in->State.Visible) {
            // The scale is a diameter, so half of it is the radius: a brush of radius 3 has scale
            // 6 and is read back as 3.
            seen.push_back({ in->State.WorldPosition[0], in->State.Scale[0] * 0.5f,
                             qeFloat4(in->State.Color[0], in->State.Color[1], in->State.Color[2], in->State.Color[3]) });
        }
    }
    return seen;
}

// Brushes, the world's nebulae and triggers in their order, with their radii, colours and
// offsets; the instances a smaller frame leaves over stay in the mesh, hidden.
TEST_F(FrameUpdatesTest, DebugSpheresTakeConsecutiveInstancesInTheirOrder)
{
    int32_t slot = -1;
    QE_Mesh* mesh = MakeMesh(&slot);
    QEngine->NebulaSphereMesh = slot;
    // The offset goes into the world matrix but not into State.WorldPosition. A brush at x = 1
    // therefore reads 1 from the state and 1 + 1000 = 1001 from the matrix.
    QEngine->WorldOriginOffset = qeFloat3(1000.0f, 0.0f, 0.0f);

    EditorSelection.FoliageBrush = { 1, 3.0f, qeFloat3(1.0f, 0.0f, 0.0f) };
    UpdateEditorDebugSpheres();
    std::vector<SphereSeen> seen = ShownSpheres(mesh);
    ASSERT_EQ(seen.size(), 1u);                    // the foliage brush alone takes instance 0
    EXPECT_EQ(seen[0].X, 1.0f);
    EXPECT_FLOAT_EQ(mesh->MeshInstances[0]->World.m[3][0], 1001.0f);   // the brushes take the offset
    EXPECT_FLOAT_EQ(mesh->MeshInstances[0]->World.m[0][0], 6.0f);

    // The terrain brush is set after the foliage brush but is expected ahead of it. Instances
    // follow the fixed drawing order, so the foliage sphere moves from instance 0 to instance 1.
    EditorSelection.TerrainBrush = { 1, 5.0f, qeFloat3(2.0f, 0.0f, 0.0f) };
    // Shown is 0 here, and the sphere is still expected because the second-radius flag is set. It
    // uses Radius[1], so it comes out at 8 and not 7.
    EditorSelection.ResourceBrush.Shown = 0;
    EditorSelection.ResourceBrush.UseSecondRadius[1] = 1;
    EditorSelection.ResourceBrush.Radius[0] = 7.0f;
    EditorSelection.ResourceBrush.Radius[1] = 8.0f;
    EditorSelection.ResourceBrush.Centre = qeFloat3(3.0f, 0.0f, 0.0f);
    // The world's list takes over the nebula; TearDown deletes it through DeleteAllPointers.
    CMVNebula* plain = new CMVNebula;
    plain->SetPosition(qeFloat3(10.0f, 0.0f, 0.0f));
    World.Nebulae.Add(plain);
    CMVNebula* chosen = new CMVNebula;
    chosen->SetPosition(qeFloat3(20.0f, 0.0f, 0.0f));
    World.Nebulae.Add(chosen);
    World.Nebulae.Add(nullptr);                // an empty entry is passed over
    EditorSelection.SelectedObject = chosen;
    CMVTrigger* trigger = World.TriggerList.AddNew();
    trigger->SetPosition(qeFloat3(30.0f, 0.0f, 0.0f));
    trigger->Radius = 2.5f;
    trigger->ExitRadius = 3.5f;
    trigger->Color = qeFloat3(1.0f, 0.5f, 0.0f);
    World.TriggerList.Add(nullptr);                // an empty entry is passed over
    QEngine->ShowEditorObjects = 1;
    QEngine->ShowTriggers = 1;
    AltHeld = true;
    UpdateEditorDebugSpheres();

    // The trigger colour is derived from the trigger's own: (1, 0.5, 0) times 0.7 gives (0.7,
    // 0.35, 0), with an alpha of 0.35.
    const qeFloat4 brush(1.0f, 0.6f, 0.6f, 0.8f), plainColour(0.2f, 1.0f, 0.2f, 0.6f),
        chosenColour(0.0f, 1.0f, 0.0f, 1.0f), triggerColour(0.7f, 0.35f, 0.0f, 0.35f);
    // Three brushes, two spheres for each nebula and two for the trigger make nine. A nebula has a
    // small sphere, radius 1 or 2 when selected, and a large one of radius 10; the trigger shows
    // its enter and exit radii.
    const SphereSeen expected[] = {
        { 2.0f, 5.0f, brush },         { 1.0f, 3.0f, brush },         { 3.0f, 8.0f, brush },
        { 10.0f, 1.0f, plainColour },  { 10.0f, 10.0f, plainColour }, { 20.0f, 2.0f, chosenColour },
        { 20.0f, 10.0f, chosenColour }, { 30.0f, 2.5f, triggerColour }, { 30.0f, 3.5f, triggerColour },
    };
    seen = ShownSpheres(mesh);
    ASSERT_EQ(seen.size(), std::size(expected));
    for (size_t i = 0; i < seen.size(); i++) {
        EXPECT_EQ(seen[i].X, expected[i].X) << i;
        EXPECT_FLOAT_EQ(seen[i].Radius, expected[i].Radius) << i;
        EXPECT_FLOAT_EQ(seen[i].Colour.x, expected[i].Colour.x) << i;
        EXPECT_FLOAT_EQ(seen[i].Colour.y, expected[i].Colour.y) << i;
        EXPECT_FLOAT_EQ(seen[i].Colour.z, expected[i].Colour.z) << i;
        EXPECT_FLOAT_EQ(seen[i].Colour.w, expected[i].Colour.w) << i;
    }
    // Instance 4 is the large sphere of the first nebula: 10 + 1000 = 1010. Instance 7 is the
    // trigger's first sphere and stays at its plain 30.
    EXPECT_FLOAT_EQ(mesh->MeshInstances[4]->World.m[3][0], 1010.0f);   // nebulae take the offset
    EXPECT_FLOAT_EQ(mesh->MeshInstances[7]->World.m[3][0], 30.0f);     // triggers do not

    // Ctrl without Alt, and a smaller frame: the rest stays in the mesh, hidden.
    AltHeld = false;
    CtrlHeld = true;
    QEngine->ShowEditorObjects = 0;
    QEngine->ShowTriggers = 0;
    UpdateEditorDebugSpheres();
    seen = ShownSpheres(mesh);
    ASSERT_EQ(seen.size(), 3u);
    // Ctrl alone changes the brush tint: green is 1.6 where it was 0.6 with Alt held.
    EXPECT_FLOAT_EQ(seen[0].Colour.y, 1.6f);
    // Only the three brushes are visible now, but all nine instances remain for a later frame to
    // reuse.
    EXPECT_EQ(mesh->MeshInstances.ElementNum(), std::size(expected));

    // The editor alone shows the triggers too; the physics view freezes the spheres.
    GameGlobal.EditorMode = 1;
    UpdateEditorDebugSpheres();
    // Three brushes plus the trigger's two spheres. The nebulae stay away, because
    // ShowEditorObjects is still 0.
    EXPECT_EQ(ShownSpheres(mesh).size(), 5u);
    QEngine->DrawPhysics = 1;
    // Clearing the brushes makes the freeze visible: an update that still ran would leave only the
    // two trigger spheres, while a frozen one keeps all five.
    EditorSelection = EditorSelectionState();
    UpdateEditorDebugSpheres();
    EXPECT_EQ(ShownSpheres(mesh).size(), 5u);
}

// A sphere mesh id beyond the list is logged and no sphere is placed.
TEST_F(FrameUpdatesTest, ABadSphereMeshIdIsLoggedAndPlacesNothing)
{
    int32_t slot = -1;
    QE_Mesh* mesh = MakeMesh(&slot);
    // The slot just added is the last one, so slot + 5 is past the end. The expected message names
    // the bad id and then the list's size, slot + 1.
    QEngine->NebulaSphereMesh = slot + 5;
    EditorSelection.TerrainBrush = { 1, 5.0f, qeFloat3() };
    LogCapture log;
    UpdateEditorDebugSpheres();
    wChar line[128];
    FormatString(line, L"Error! GetMeshById Mesh: %d %d", slot + 5, slot + 1);
    std::string narrow;
    for (const wChar* c = line; *c; c++) {
        // The log is searched as narrow text. The message is plain ASCII, so cutting each
        // character to one byte loses nothing.
        narrow += (char)*c;
    }
    EXPECT_TRUE(log.Contains(narrow)) << log.Text();
    // The one instance is the one MakeMesh created; the failed lookup added none.
    EXPECT_EQ(mesh->MeshInstances.ElementNum(), 1u);
}

// The cut scene lines of the selected building, while the console asks for them.
TEST_F(FrameUpdatesTest, CutsceneLinesNameTheEntryAndItsCurrentAction)
{
    InitAllOverlays();
    CMVOrvaneProductionBuilding building;
    CMVOrvaneBuildingCutScene* entry = building.CutScenes.AddNew();
    entry->Running = 1;
    entry->CurrentIndex = 0;
    entry->Elapsed = 2.5f;
    CutSceneAction* action = entry->Actions.AddNew();
    // Actions and Playlist hold the same pointer. CurrentIndex 0 is looked up in the playlist,
    // which is what leads to this action's line.
    entry->Playlist.Add(action);
    copywchar(L"Saw", action->KeyName);
    copywchar(L"AN_SAW", action->Animation);
    action->Duration = 1.25f;
    action->Sort = 3;
    action->Position = qeFloat3(1.0f, 2.0f, 3.0f);
    action->Direction = qeFloat3(0.0f, 0.0f, 1.0f);
    CMVOrvaneBuildingCutScene* idle = building.CutScenes.AddNew();
    idle->Running = 0;
    idle->CurrentIndex = 4;                        // beyond its playlist: only the first line
    GameGlobal.Player.SelectedBuilding = &building;
    ShowCutsceneStats = 1;
    // The cut scene lines are written by the sphere update, so it gets a mesh id that lies within
    // the list.
    QEngine->NebulaSphereMesh = AddMeshSlot();
    UpdateEditorDebugSpheres();
    OverlayPanel* overlay = GetOverlay(0);
    ASSERT_NE(overlay, nullptr);
    // The running entry gives a heading and an action line, the idle one only a heading.
    // "Duration" in a heading is the entry's elapsed time, 2.50; in the action line it is the
    // action's own 1.25.
    ASSERT_EQ(overlay->Lines.Size, 3);
    EXPECT_STREQ(overlay->Lines.Data[0].Text, L"Enabled: 1 Action: 0 Duration: 2.50");
    EXPECT_STREQ(overlay->Lines.Data[1].Text,
                 L"  Action: Saw AnimationKN: AN_SAW Duration: 1.25 Sort:3 Pos:1.00 2.00 3.00 Dir:0.00 0.00 1.00");
    EXPECT_STREQ(overlay->Lines.Data[2].Text, L"Enabled: 0 Action: 4 Duration: 0.00");
    building.CutScenes.DeleteAllPointers();
    ReleaseAllOverlays();
}

// Straight and curved paths, the 10,000-unit cut, markers on every point.
TEST_F(FrameUpdatesTest, PathsDrawStraightSegmentsOrTenLinesPerCurveSegment)
{
    struct Case {
        const char* Name;
        int32_t     Kind;
        int         Points;
        float       Spacing;
        size_t      Lines;
        size_t      MarkerCount;
    };
    // A curve of three points has two segments of ten lines, so 20; a curve of two points is a
    // single straight line. Markers are one for the path plus one per point, so four points give
    // five. A path of an unknown kind or with a single point keeps only the path's own marker.
    const Case cases[] = {
        { "two points of a curve", 1, 2, 10.0f, 1, 3 },
        { "curve of three points", 1, 3, 10.0f, 20, 4 },
        { "straight of four points", 0, 4, 10.0f, 3, 5 },
        { "other kind of three points", 5, 3, 10.0f, 0, 1 },
        { "one point", 0, 1, 10.0f, 0, 1 },
        { "ends exactly 10000 away", 0, 2, 0.0f, 0, 3 },
    };
    for (const Case& c : cases) {
        World.PathList.DeleteAllPointers();
        ClearDebugLines();
        Markers.clear();
        CMVPath* path = World.PathList.AddNew();
        path->RenderSort = c.Kind;
        // Spacing 0 marks the distance case: the path itself moves to x = 10000 and its points
        // fall together there. At exactly that distance the lines are dropped while the markers
        // stay.
        path->SetPosition(c.Spacing == 0.0f ? qeFloat3(10000.0f, 0.0f, 0.0f) : qeFloat3(0.0f, 0.0f, 5.0f));
        for (int i = 0; i < c.Points; i++) {
            path->Spline.AddControlPoint(qeFloat3(c.Spacing * (float)i, 0.0f, 0.0f));
        }
        path->RenderColor = qeFloat4(0.5f, 0.25f, 1.0f, 1.0f);
        EditorSelection.SelectedPointIndex = 1;
        DrawPathDebugLines();
        EXPECT_EQ(GetDebugLines()->ElementNum(), c.Lines) << c.Name;
        ASSERT_EQ(Markers.size(), c.MarkerCount) << c.Name;
        // The path's own marker has kind 2 and comes first, followed by the points in order. Point
        // 0 is therefore Markers[1] and the selected point 1 is Markers[2].
        EXPECT_EQ(Markers[0].Kind, 2) << c.Name;
        if (c.MarkerCount > 2) {
            EXPECT_EQ(Markers[1].Kind, 0) << c.Name;
            EXPECT_EQ(Markers[2].Kind, 1) << c.Name;   // the selected point
        }
    }

    // The curve passes through its points: its first line starts at point 0 and its
    // tenth ends at point 1; lines last one frame in the path's colour, depth-tested off.
    World.PathList.DeleteAllPointers();
    ClearDebugLines();
    QEngine->WorldOriginOffset = qeFloat3(0.0f, 1.0f, 0.0f);
    CMVPath* path = World.PathList.AddNew();
    path->RenderSort = 1;
    path->SetPosition(qeFloat3(0.0f, 0.0f, 5.0f));
    path->Spline.AddControlPoint(qeFloat3(0.0f, 0.0f, 0.0f));
    path->Spline.AddControlPoint(qeFloat3(10.0f, 0.0f, 10.0f));
    path->Spline.AddControlPoint(qeFloat3(20.0f, 0.0f, 0.0f));
    path->RenderColor = qeFloat4(0.5f, 0.25f, 1.0f, 1.0f);
    DrawPathDebugLines();
    CContainer<DebugLine>* lines = GetDebugLines();
    ASSERT_EQ(lines->ElementNum(), 20u);
    // Points are relative to the path, and the world offset is added on top: (0, 0, 0) + (0, 0, 5)
    // + (0, 1, 0) gives (0, 1, 5).
    EXPECT_EQ((*lines)[0]->Start, qeFloat3(0.0f, 1.0f, 5.0f));
    EXPECT_NEAR((*lines)[9]->End.x, 10.0f, 1e-4f);
    EXPECT_NEAR((*lines)[9]->End.z, 15.0f, 1e-4f);
    EXPECT_EQ((*lines)[0]->Lifetime, 0.0f);
    EXPECT_EQ((*lines)[0]->DepthTested, 0);
    EXPECT_EQ((*lines)[5]->Color.y, 0.25f);

    // A path whose shown byte is clear draws nothing.
    ClearDebugLines();
    Markers.clear();
    path->Shown = 0;
    DrawPathDebugLines();
    EXPECT_EQ(GetDebugLines()->ElementNum(), 0u);
    EXPECT_TRUE(Markers.empty());
}

// A sky mesh and a weather model, each behind one material.
struct AmbientModels {
    qeSky       Sky;
    QE_Assembly* Weather = new QE_Assembly();
    int32_t     SkyMesh = -1;
    int32_t     WeatherMesh = -1;
    uint32_t    SkyMaterial = 0;
    uint32_t    WeatherMaterial = 0;

    // The ambient receives plain pointers into this object, so they must be cleared before the
    // models are destroyed.
    AmbientModels(qeAmbient* ambient)
    {
        QE_Assembly* skyModel = Sky.Assembly.AddNew();
        SkyMesh = AddElement(skyModel, &SkyMaterial);
        WeatherMesh = AddElement(Weather, &WeatherMaterial);
        ambient->Sky = &Sky;
        ambient->AdditionalAssembly = Weather;
    }
    ~AmbientModels()
    {
        // The mesh elements added by AddElement are deleted here, ahead of the assembly that lists
        // them.
        Weather->Meshes.DeleteAllPointers();
        delete Weather;
        Sky.Assembly[0]->Meshes.DeleteAllPointers();
    }
    // Builds one mesh with a material of its own, so the weight given to one model can be read
    // without mixing in another's. Returns the packed instance id, not the slot.
    static int32_t AddElement(QE_Assembly* assembly, uint32_t* material)
    {
        int32_t slot = -1;
        QE_Mesh* mesh = MakeMesh(&slot);
        *material = AllocateMaterial();
        mesh->MeshMaterials.AddValue(*material);
        QE_AssemblyMesh* element = assembly->Meshes.AddNew();
        element->MeshId = mesh->MeshInstances[0]->MeshId;
        return element->MeshId;
    }
    float SkyWeight() const { return GetMaterial(SkyMaterial)->AmbientWeight; }
    float WeatherWeight() const { return GetMaterial(WeatherMaterial)->AmbientWeight; }
};

// The sky follows the camera, the weather model sits 20 units ahead and 6 up, and two
// blended ambients share a third of the blend value.
TEST_F(FrameUpdatesTest, AmbientSkyFollowsTheCameraAndSharesTheBlend)
{
    GameGlobal.GameFlowState = EGPS_INGAME;
    qeAmbient current, next;
    qeAmbientMixer& mixer = QEngine->AmbientMixer;
    AmbientModels currentModels(&current), nextModels(&next), ownModels(&mixer.OwnAmbient);
    CCamera& camera = QEngine->Camera;
    camera.Position = qeFloat3(100.0f, 50.0f, 0.0f);
    // The camera looks along +z. The weather anchor is then 20 further in z and 6 higher in y:
    // (100, 50 + 6, 0 + 20) = (100, 56, 20).
    camera.TargetPoint = qeFloat3(100.0f, 50.0f, 1000.0f);

    struct Case {
        const char* Name;
        bool        WithCurrent;
        bool        WithNext;
        float       Blend;
        float       CurrentWeight;   // -1: untouched
        float       NextWeight;
        float       OwnWeight;
    };
    // The current ambient gets blend / 3 and the next one the rest: 1.5 gives 0.5 and 0.5, 0.6
    // gives 0.2 and 0.8. With a blend of 0, or no next ambient, the current one takes the full 1.
    // Without either, the mixer's own ambient is used at full weight.
    const Case cases[] = {
        { "blend 1.5", true, true, 1.5f, 0.5f, 0.5f, -1.0f },
        { "blend 0.6", true, true, 0.6f, 0.2f, 0.8f, -1.0f },
        { "no blend", true, true, 0.0f, 1.0f, -1.0f, -1.0f },
        { "blend without the next", true, false, 1.5f, 1.0f, -1.0f, -1.0f },
        { "no ambients", false, false, 0.0f, -1.0f, -1.0f, 1.0f },
    };
    for (const Case& c : cases) {
        for (AmbientModels* m : { &currentModels, &nextModels, &ownModels }) {
            // The weights are set to -1 before each case, so a material the update does not touch
            // is told apart from one given a weight.
            GetMaterial(m->SkyMaterial)->AmbientWeight = -1.0f;
            GetMaterial(m->WeatherMaterial)->AmbientWeight = -1.0f;
            m->Weather->Position = qeFloat3();
        }
        mixer.Current = c.WithCurrent ? &current : nullptr;
        mixer.Next = c.WithNext ? &next : nullptr;
        mixer.BlendValue = c.Blend;
        UpdateAmbientSky(0.1f);
        EXPECT_FLOAT_EQ(currentModels.SkyWeight(), c.CurrentWeight) << c.Name;
        EXPECT_FLOAT_EQ(currentModels.WeatherWeight(), c.CurrentWeight) << c.Name;
        EXPECT_FLOAT_EQ(nextModels.SkyWeight(), c.NextWeight) << c.Name;
        EXPECT_FLOAT_EQ(ownModels.WeatherWeight(), c.OwnWeight) << c.Name;
    }
    // The sky of the root's ambient follows the camera; the weather sits at the anchor.
    QE_Assembly* follower = mixer.OwnAmbient.Sky->Assembly[0];
    EXPECT_EQ(follower->Position, camera.Position);
    EXPECT_EQ(ownModels.Weather->Position, qeFloat3(100.0f, 56.0f, 20.0f));
    const MeshInstance* skyMesh = GetMeshInstance((uint32_t)ownModels.SkyMesh);
    // The instance's state position lies one unit below the camera, 50 - 1 = 49, although the
    // assembly itself sits exactly at the camera.
    EXPECT_FLOAT_EQ(skyMesh->State.WorldPosition[1], 49.0f);
    // What the sky is drawn by follows as well: the sky mesh's world matrix sits at the
    // camera, and the sky, forced into view, is in view without a frame frustum.
    const CCamera cameraThen = camera;
    camera.Position = qeFloat3(-30.0f, 12.0f, 400.0f);
    follower->ForceInView = 1;
    // Both in-view flags are cleared first, here and on the mesh instance, so the 1 expected later
    // must come from the update.
    follower->InView = 0;
    follower->SetFlagTree(1);
    follower->Meshes[0]->DrawDistance = 1000000.0f;   // the sky model's own draw distance
    SetAssemblyFrameView(nullptr, 0);
    GetMeshInstance((uint32_t)ownModels.SkyMesh)->State.InView = 0;
    UpdateAmbientSky(0.1f);
    EXPECT_FLOAT_EQ(skyMesh->World.m[3][0], -30.0f);
    EXPECT_FLOAT_EQ(skyMesh->World.m[3][1], 12.0f);
    EXPECT_FLOAT_EQ(skyMesh->World.m[3][2], 400.0f);
    EXPECT_EQ(follower->InView, 1);
    EXPECT_EQ(skyMesh->State.InView, 1) << "the sky's mesh is out of view: it is never drawn";
    // Going back and updating once more returns the follower to (100, 50, 0), the position the
    // last check relies on.
    camera.Position = cameraThen.Position;
    UpdateAmbientSky(0.1f);

    // A current sky of the sky list comes first; a sky without models is logged.
    qeSky empty;
    // The mixer's own sky is still set and has a model, so the logged error shows that the current
    // sky was chosen ahead of it.
    SetCurrentSky(&empty);
    LogCapture log;
    UpdateAmbientSky(0.1f);
    EXPECT_TRUE(log.Contains("Error!: in UpdateAmbientSky(), sky->Assembly.ElementNum() < 1"));
    SetCurrentSky(nullptr);
    qeSky* own = mixer.OwnAmbient.Sky;
    // With no current sky, no ambients and no own sky, nothing is left to choose, which gives the
    // second message. The pointer is put back afterwards for the check that follows.
    mixer.OwnAmbient.Sky = nullptr;
    UpdateAmbientSky(0.1f);
    EXPECT_TRUE(log.Contains("Error!: in UpdateAmbientSky(), GetCurrentSky() == NULL!!!"));
    mixer.OwnAmbient.Sky = own;

    // Outside a game nothing moves.
    GameGlobal.GameFlowState = EGPS_MAINMENU;
    // The camera moves, but in the main menu the follower must keep the place it had from the last
    // in-game update.
    camera.Position = qeFloat3(7.0f, 7.0f, 7.0f);
    UpdateAmbientSky(0.1f);
    EXPECT_EQ(follower->Position, qeFloat3(100.0f, 50.0f, 0.0f));
    // The mixer belongs to the engine, and current and next are destroyed after the models because
    // they were declared before them. All of them must let go of the skies and assemblies before
    // the models' destructors run.
    mixer.Current = mixer.Next = nullptr;
    mixer.OwnAmbient.Sky = nullptr;
    mixer.OwnAmbient.AdditionalAssembly = nullptr;
    current.Sky = next.Sky = nullptr;
    current.AdditionalAssembly = next.AdditionalAssembly = nullptr;
}

TEST_F(FrameUpdatesTest, CopyPairCopiesBothValuesAndAnswersTheDestination)
{
    const ValuePair source = { 7, -3 };
    ValuePair destination = { 0, 0 };
    // The returned pointer must be the destination itself, not merely an equal pair.
    EXPECT_EQ(CopyPair(&source, &destination), &destination);
    EXPECT_EQ(destination.First, 7);
    EXPECT_EQ(destination.Second, -3);
}

}  // namespace
