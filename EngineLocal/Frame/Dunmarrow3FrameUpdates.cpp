/*
 * Holds per-frame work on the editor's spheres, the path lines and the sky, and the cancelling of
 * a building placement. UpdateEditorDebugSpheres passes one SpherePlacer through the brush, nebula
 * and trigger steps, so that they fill consecutive instances of one shared mesh, and hides the
 * remainder last. DrawPathDebugLines turns the world's shown paths into screen markers and debug
 * lines. UpdateAmbientSky moves the sky with the camera and splits the ambient weight between two
 * blending ambients. Key reads, editor markers and menu highlights go through the replaceable
 * table FrameUpdateHooks; the rest works directly on GameGlobal, QEngine and EditorSelection.
 */
#include "Dunmarrow3FrameUpdates.h"
#include "Dunmarrow3GamePanels.h"
#include "QDL2_GameGlobal.h"
#include "QDL2_PendingServices.h"
#include "QE_IngameEditorMarkers.h"
#include "QE_GUI_TextOverlay.h"
#include "Morvane_NatureRecords.h"
#include "Morvane_OrvaneProductionBuilding.h"
#include "Morvane_Player.h"
#include "Morvane_World.h"
#include "QE_Ambient.h"
#include "QE_Assembly.h"
#include "QE_DebugLines.h"
#include "QE_EngineGlobal.h"
#include "QE_Log.h"
#include "QE_MaterialList.h"
#include "QE_StaticMeshList.h"

#include <windows.h>

static bool IsKeyHeldNow(int virtualKey)
{
    // The high bit of GetAsyncKeyState tells that the key is down at this moment; the mask drops
    // the low bit, which an earlier press can leave set.
    return (GetAsyncKeyState(virtualKey) & 0x8000) != 0;
}

// The functions are matched to the fields by position, so their order here must follow the order
// in FrameUpdateServices.
static const FrameUpdateServices DefaultFrameUpdateServices = {
    HighlightBuildingsList,
    HighlightBuildSubmenu,
    AddEditorScreenMarker,
    IsKeyHeldNow,
};

// A writable copy of the defaults: an entry can be replaced while the program runs, and
// ResetFrameUpdateHooks puts all of them back.
FrameUpdateServices FrameUpdateHooks = DefaultFrameUpdateServices;

void ResetFrameUpdateHooks()
{
    FrameUpdateHooks = DefaultFrameUpdateServices;
}

// Copies the whole pair and returns the destination, so that the call can stand inside an
// expression. Both pointers must be valid, as they are dereferenced without a test.
ValuePair* CopyPair(const ValuePair* source, ValuePair* destination)
{
    *destination = *source;
    return destination;
}

/*
================
CancelBuildingPlacement

The grid overlay assembly stays up while a grid overlay mode is on: it belongs to that
mode then, not to the placement.
================
*/
void CancelBuildingPlacement()
{
    CMVPlayer& player = GameGlobal.Player;
    PlacementTool& tool = player.Tools[TOOL_BUILDING];
    FrameUpdateHooks.SetBuildingsListHighlight(0, qeFloat2(0.0f, 0.0f));
    FrameUpdateHooks.SetBuildSubmenuHighlight(0, qeFloat2(0.0f, 0.0f));
    tool.Active = 0;
    // The loop below recognises the grid model by its index 2, so a new order here needs a new
    // index there. With a grid overlay mode on, entries 0, 1 and 3 are hidden and entry 2 is left
    // alone.
    QE_Assembly* const previews[4] = { player.PlacementGhost, player.PlacementGhost2, GameGlobal.PlacementGridModel,
                                       player.RadiusMask };
    for (int i = 0; i < 4; i++) {
        if (!previews[i] || (i == 2 && QEngine && QEngine->GridOverlayMode != 0)) {
            continue;
        }
        previews[i]->ShowAssembly(false, 2);
    }
    if (tool.Preview) {
        tool.Preview->ShowAssembly(false, 2);
    }
    // The placing flags of the cursor go with the tool.
    tool.Placing = 0;
    // Of the road tool only this flag is cleared; its Active field keeps its value.
    player.Tools[TOOL_ROAD].Placing = 0;
}

// The selected building's cut scene entries and their current actions, one frame each.
static void PrintCutsceneLines()
{
    const CMVOrvaneProductionBuilding* selected = GameGlobal.Player.SelectedBuilding;
    if (!ShowCutsceneStats || !selected || selected->CutScenes.ElementNum() == 0) {
        return;
    }
    for (uint32_t i = 0; i < selected->CutScenes.ElementNum(); i++) {
        const CMVOrvaneBuildingCutScene* entry = selected->CutScenes[i];
        if (!entry) {
            continue;
        }
        SelectFirstOverlay()->PrintToScreen(0.0f, nullptr, L"Enabled: %d Action: %d Duration: %0.2f",
                                            entry->Running == 1 ? 1 : 0, entry->CurrentIndex,
                                            (double)entry->Elapsed);
        // The index can lie outside the playlist or point to an empty entry; the entry's own line
        // above is printed all the same, and only the action's line is left out.
        const int32_t index = entry->CurrentIndex;
        if (index >= 0 && (uint32_t)index < entry->Playlist.ElementNum() && entry->Playlist[(uint32_t)index]) {
            const CutSceneAction* a = entry->Playlist[(uint32_t)index];
            SelectFirstOverlay()->PrintToScreen(
                0.0f, nullptr,
                L"  Action: %s AnimationKN: %s Duration: %0.2f Sort:%d Pos:%0.2f %0.2f %0.2f Dir:%0.2f %0.2f %0.2f",
                a->KeyName, a->Animation, (double)a->Duration, a->Sort, (double)a->Position.x,
                (double)a->Position.y, (double)a->Position.z, (double)a->Direction.x, (double)a->Direction.y,
                (double)a->Direction.z);
        }
    }
}

// Places the frame's spheres on consecutive instances of the sphere mesh.
class SpherePlacer {
public:
    explicit SpherePlacer(QE_Mesh* mesh) : Mesh(mesh) {}

    // Takes the next unused instance, adding one to the mesh only when the frame needs more than
    // earlier frames did. Position, size and colour are written anew on each call, since the same
    // instance may have served another kind of sphere in the frame before.
    void Place(const qeFloat3& centre, float radius, const qeFloat4& colour, bool addOffset)
    {
        const uint32_t n = Used;
        if (Mesh->MeshInstances.ElementNum() <= n) {
            const uint16_t added = Mesh->AddInstance();
            if (added == MESH_NONE16 || added != n) {
                return;                        // no instance number left: the sphere is not shown
            }
            MeshInstance* fresh = Mesh->MeshInstances[n];
            // The id joins the instance number with the mesh's slot. It and the flags below are
            // set only when the instance is made; later frames find them in place.
            fresh->MeshId = (int32_t)MakeMeshId(n, (uint32_t)Mesh->SlotNumber);
            fresh->State.InUse = 1;
            fresh->State.HandedOut[0] = 1;
            fresh->State.HandedOut[1] = 1;
        }
        MeshInstance* instance = Mesh->MeshInstances[n];
        instance->State.Visible = 1;
        instance->State.InView = 1;
        // The scale is the diameter, which gives the wanted radius when the mesh is one unit
        // across: a radius of 5 becomes a scale of 10.
        const float scale = radius * 2.0f;
        instance->State.WorldPosition[0] = centre.x;
        instance->State.WorldPosition[1] = centre.y;
        instance->State.WorldPosition[2] = centre.z;
        for (float& s : instance->State.Scale) {
            s = scale;
        }
        // Only the matrix takes the world origin offset; the position stored in the state above
        // stays the plain centre in both cases.
        const qeFloat3 at = addOffset ? centre + QEngine->WorldOriginOffset : centre;
        MatrixScaling(instance->World, scale, scale, scale);
        instance->World.m[3][0] = at.x;
        instance->World.m[3][1] = at.y;
        instance->World.m[3][2] = at.z;
        instance->State.Color[0] = colour.x;
        instance->State.Color[1] = colour.y;
        instance->State.Color[2] = colour.z;
        instance->State.Color[3] = colour.w;
        // The mesh draw colours an instance by its tint (the sphere material is white).
        instance->State.Tint[0] = colour.x;
        instance->State.Tint[1] = colour.y;
        instance->State.Tint[2] = colour.z;
        instance->State.Tint[3] = colour.w;
        // Counted only once the sphere is complete, so a call that returned early uses up no
        // number, and HideRest starts right after the last placed sphere.
        Used++;
    }

    // Instances this frame did not use stay in the mesh, hidden.
    void HideRest()
    {
        // If the mesh holds 6 instances and this frame placed 4, instances 4 and 5 are hidden here
        // and wait for a later frame to use them again.
        for (uint32_t i = Used; i < Mesh->MeshInstances.ElementNum(); i++) {
            Mesh->MeshInstances[i]->State.Visible = 0;
        }
    }

private:
    QE_Mesh* Mesh;
    uint32_t Used = 0;
};

// The brush colour: left Alt and left Ctrl are read at the moment of each brush sphere.
static qeFloat4 BrushColour()
{
    // Alt is tested first, so it decides the colour when both keys are held.
    if (FrameUpdateHooks.IsKeyHeld(VK_LMENU)) {
        return qeFloat4(1.0f, 0.6f, 0.6f, 0.8f);
    }
    if (FrameUpdateHooks.IsKeyHeld(VK_LCONTROL)) {
        return qeFloat4(0.6f, 1.6f, 0.6f, 0.8f);
    }
    return qeFloat4(0.6f, 0.6f, 1.0f, 0.8f);
}

static void PlaceBrushSpheres(SpherePlacer& spheres)
{
    const EditorSelectionState& editor = EditorSelection;
    if (editor.TerrainBrush.Shown) {
        spheres.Place(editor.TerrainBrush.Centre, editor.TerrainBrush.Radius, BrushColour(), true);
    }
    if (editor.FoliageBrush.Shown) {
        spheres.Place(editor.FoliageBrush.Centre, editor.FoliageBrush.Radius, BrushColour(), true);
    }
    const EditorResourceBrushSphere& resource = editor.ResourceBrush;
    // Either flag both shows the sphere and selects the second radius, even while Shown is 0.
    const bool second = resource.UseSecondRadius[0] || resource.UseSecondRadius[1];
    if (resource.Shown != 0 || second) {
        spheres.Place(resource.Centre, second ? resource.Radius[1] : resource.Radius[0], BrushColour(), true);
    }
}

// The world's nebulae: two spheres each, brighter for the one the editor selected.
static void PlaceNebulaSpheres(SpherePlacer& spheres)
{
    const CMorvane_World* world = static_cast<const CMorvane_World*>(QEngine->World);
    if (!world) {
        return;
    }
    for (uint32_t i = 0; i < world->Nebulae.ElementNum(); i++) {
        const QEActor* nebula = world->Nebulae[i];
        if (!nebula) {
            continue;
        }
        const bool isSelected = EditorSelection.SelectedObject == nebula;
        const qeFloat4 colour = isSelected ? qeFloat4(0.0f, 1.0f, 0.0f, 1.0f) : qeFloat4(0.2f, 1.0f, 0.2f, 0.6f);
        const qeFloat3 at = QEActor::GetPosition(nebula);
        // Both spheres share the centre: the small one marks the spot and doubles its radius when
        // selected, while the outer one stays at 10.
        spheres.Place(at, isSelected ? 2.0f : 1.0f, colour, true);
        spheres.Place(at, 10.0f, colour, true);
    }
}

static void PlaceTriggerSpheres(SpherePlacer& spheres)
{
    const CMorvane_World* world = static_cast<const CMorvane_World*>(QEngine->World);
    if (!world) {
        return;
    }
    for (uint32_t i = 0; i < world->TriggerList.ElementNum(); i++) {
        const CMVTrigger* trigger = world->TriggerList[i];
        if (!trigger) {
            continue;
        }
        const qeFloat3 at = QEActor::GetPosition(trigger);
        // The trigger's own colour is darkened to 70 percent, so a channel of 1.0 becomes 0.7, and
        // the fixed 0.35 replaces its alpha.
        const qeFloat4 colour(trigger->Color.x * 0.7f, trigger->Color.y * 0.7f, trigger->Color.z * 0.7f, 0.35f);
        spheres.Place(at, trigger->Radius, colour, false);
        spheres.Place(at, trigger->ExitRadius, colour, false);
    }
}

/*
================
UpdateEditorDebugSpheres

While the physics view is on, the spheres of the last frame stay as they were. Without
the sphere mesh no sphere is placed in the frame.
================
*/
void UpdateEditorDebugSpheres()
{
    QE_EngineGlobalClass* engine = QEngine;
    if (engine->DrawPhysics) {
        return;
    }
    // Printed ahead of the mesh test, so the text lines do not depend on the sphere mesh.
    PrintCutsceneLines();
    QE_Mesh* mesh = GetMeshById(engine->NebulaSphereMesh);
    if (!mesh) {
        return;
    }
    SpherePlacer spheres(mesh);
    PlaceBrushSpheres(spheres);
    if (engine->ShowEditorObjects) {
        PlaceNebulaSpheres(spheres);
    }
    if (engine->ShowTriggers || GameGlobal.EditorMode) {
        PlaceTriggerSpheres(spheres);
    }
    // Has to follow every placing step, because it hides whatever lies beyond the count reached so
    // far. It also clears old spheres when the options above are off or there is no world.
    spheres.HideRest();
}

// A segment is left out when both its ends lie 10,000 units or more from the camera.
static bool SegmentCulled(const qeFloat3& a, const qeFloat3& b, const qeFloat3& camera)
{
    // Squared lengths are compared with 10,000 squared, which is 1e8, so no square root is needed.
    // One end nearer than that keeps the segment.
    return LengthSqFloat3(a - camera) >= 1e8f && LengthSqFloat3(b - camera) >= 1e8f;
}

static void AddPointMarker(uint32_t index, const qeFloat3& at)
{
    const int32_t kind = (int32_t)index == EditorSelection.SelectedPointIndex ? 1 : 0;
    FrameUpdateHooks.AddEditorScreenMarker(&EditorScreenMarkers, kind, at, qeFloat4(1.0f, 1.0f, 1.0f, 1.0f));
}

static void DrawPath(const CMVPath* path, const qeFloat3& camera)
{
    const qeFloat3 origin = QEActor::GetPosition(path);
    FrameUpdateHooks.AddEditorScreenMarker(&EditorScreenMarkers, 2, origin, qeFloat4(1.0f, 1.0f, 1.0f, 1.0f));
    const uint32_t count = path->PointCount();
    auto at = [&](uint32_t i) { return origin + path->Point(i) + QEngine->WorldOriginOffset; };
    // A curve needs RenderSort 1 and at least three points; a path of two points is one straight
    // line whatever its kind. Other kinds with three or more points leave below, with the origin
    // marker added but no point markers.
    const bool curve = path->RenderSort == 1 && count > 2;
    if (!curve && count > 2 && path->RenderSort != 0) {
        return;                                // no other kind draws lines
    }
    if (count < 2) {
        return;
    }
    for (uint32_t j = 0; j + 1 < count; j++) {
        const qeFloat3 p1 = at(j);
        const qeFloat3 p2 = at(j + 1);
        // Each segment marks its first point and the last segment marks its end too, so every
        // point is marked once: with 3 points, j = 0 marks point 0 and j = 1 marks points 1 and 2.
        // This comes before the distance test, so points of left-out segments keep their markers.
        AddPointMarker(j, p1);
        if (j + 2 == count) {
            AddPointMarker(j + 1, p2);
        }
        if (SegmentCulled(p1, p2, camera)) {
            continue;
        }
        if (!curve) {
            AddDebugLine(p1, p2, path->RenderColor, 0.0f, false);
            continue;
        }
        // The spline needs a neighbour on both sides, so at the path's ends one is made by
        // mirroring. With p1 at 10 and p2 at 14 on an axis, the missing p0 becomes 6 and the
        // missing p3 becomes 18.
        const qeFloat3 p0 = j == 0 ? p1 * 2.0f - p2 : at(j - 1);
        const qeFloat3 p3 = j + 2 == count ? p2 * 2.0f - p1 : at(j + 2);
        qeFloat3 previous = p1;
        for (int step = 1; step <= 10; step++) {
            // Ten chords stand in for the curve; step 10 reaches parameter 1, which is p2, so the
            // next segment joins on without a gap.
            const qeFloat3 next = CatmullRomFloat3(p0, p1, p2, p3, (float)step * 0.1f);
            AddDebugLine(previous, next, path->RenderColor, 0.0f, false);
            previous = next;
        }
    }
}

void DrawPathDebugLines()
{
    const CMorvane_World* world = static_cast<const CMorvane_World*>(QEngine->World);
    if (!world) {
        return;
    }
    const qeFloat3 camera = QEngine->Camera.Position;
    for (uint32_t i = 0; i < world->PathList.ElementNum(); i++) {
        const CMVPath* path = world->PathList[i];
        if (path && path->Shown) {
            DrawPath(path, camera);
        }
    }
}

// The ambient share w on every material of the mesh behind an assembly element.
static void SetMeshAmbientWeight(int32_t meshId, float weight)
{
    // A negative id means no mesh, and it must be caught before the cast, which would turn -1 into
    // a huge unsigned number.
    if (meshId < 0) {
        return;
    }
    QE_Mesh* mesh = GetMeshById(GetMeshIdSlot((uint32_t)meshId));
    if (!mesh) {
        return;
    }
    for (uint32_t m = 0; m < mesh->MeshMaterials.ElementNum(); m++) {
        if (CMaterial* material = mesh->MeshMaterials[m] ? GetMaterial(*mesh->MeshMaterials[m]) : nullptr) {
            // The weight belongs to the material, not to the instance, so whatever else uses this
            // material changes with it, and the last weight written in a frame stays.
            material->AmbientWeight = weight;
        }
    }
}

// One ambient's sky meshes just under the camera and its weather model at the anchor,
// each with the ambient's share.
static void PlaceAmbient(qeAmbient* ambient, float weight, const qeFloat3& anchor, float dt)
{
    const qeFloat3 camera = QEngine->Camera.Position;
    if (ambient->Sky && ambient->Sky->Assembly.ElementNum() > 0 && ambient->Sky->Assembly[0]) {
        QE_Assembly* sky = ambient->Sky->Assembly[0];
        for (uint32_t i = 0; i < sky->Meshes.ElementNum(); i++) {
            const QE_AssemblyMesh* element = sky->Meshes[i];
            if (!element) {
                continue;
            }
            if (MeshInstance* instance = element->MeshId >= 0 ? GetMeshInstance((uint32_t)element->MeshId) : nullptr) {
                instance->State.WorldPosition[0] = camera.x;
                instance->State.WorldPosition[1] = camera.y - 1.0f;
                instance->State.WorldPosition[2] = camera.z;
            }
            SetMeshAmbientWeight(element->MeshId, weight);
        }
    }
    if (QE_Assembly* weather = ambient->AdditionalAssembly) {
        // The move comes before the update below, so that the matrices built there already use
        // this frame's anchor.
        weather->SetPosition(anchor);
        for (uint32_t i = 0; i < weather->Meshes.ElementNum(); i++) {
            if (weather->Meshes[i]) {
                SetMeshAmbientWeight(weather->Meshes[i]->MeshId, weight);
            }
        }
        QE_Assembly::UpdateAssembly(weather, dt, true, nullptr);
    }
}

/*
================
UpdateAmbientSky

Runs on the ambient-and-sky thread while the main thread updates the game; the frame
step waits for the pass before it renders. A missing sky leaves the profile slot open,
as the pass ends there.
================
*/
void UpdateAmbientSky(float dt)
{
    StartProfileTimer(13);
    if (GameGlobal.GameFlowState == EGPS_INGAME) {
        qeAmbientMixer& mixer = QEngine->AmbientMixer;
        qeSky* sky = GetCurrentSky();
        // Without a current sky the mixer's own ambient supplies one; the pass gives up only when
        // that is missing as well.
        if (!sky) {
            sky = mixer.OwnAmbient.Sky;
        }
        if (!sky) {
            LogMessage(L"Error!: in UpdateAmbientSky(), GetCurrentSky() == NULL!!!");
            return;
        }
        if (sky->Assembly.ElementNum() < 1) {
            LogMessage(L"Error!: in UpdateAmbientSky(), sky->Assembly.ElementNum() < 1");
            return;
        }
        const CCamera& camera = QEngine->Camera;
        if (QE_Assembly* follower = sky->Assembly[0]) {
            follower->Position = camera.Position;
            follower->LocalPosition = camera.Position;
            // Only the translation row is written here; the rows for rotation and scale are left
            // as they are.
            follower->WorldMatrix.m[3][0] = camera.Position.x;
            follower->WorldMatrix.m[3][1] = camera.Position.y;
            follower->WorldMatrix.m[3][2] = camera.Position.z;
            // The sky's meshes are drawn by their instances' world matrices, which only the
            // assembly's update builds: without it the sky would stay where the map's first
            // frame put it, and out of view.
            QE_Assembly::UpdateAssembly(follower, dt, true, nullptr);
        }
        // The weather model's anchor lies 20 units along the view direction and 6 units up: for a
        // camera at the origin looking along +z it is (0, 6, 20).
        const qeFloat3 anchor =
            camera.Position + NormalizeFloat3(camera.TargetPoint - camera.Position) * 20.0f + qeFloat3(0.0f, 6.0f, 0.0f);
        // A BlendValue of 3 gives Current the full weight, and 0.75 gives Current 0.25 and Next
        // 0.75, so the two shares add up to 1.
        const float w = mixer.BlendValue / 3.0f;
        if (w > 0.0f && mixer.Current && mixer.Next) {
            PlaceAmbient(mixer.Current, w, anchor, dt);
            PlaceAmbient(mixer.Next, 1.0f - w, anchor, dt);
        } else {
            // With a share of 0, or with one of the two ambients missing, a single ambient is
            // placed at full weight: Current if there is one, otherwise the mixer's own. A Next
            // without a Current is not placed.
            PlaceAmbient(mixer.Current ? mixer.Current : &mixer.OwnAmbient, 1.0f, anchor, dt);
        }
    }
    StopProfileTimer(13);
}
