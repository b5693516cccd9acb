// Universal fields over time: the objects made from the data file's records at the first
// activation, the per-frame step with its timers, moved objects and splits, and the two
// culling passes that fill the per-model render lists the frame's field draw reads.
#include "Morvane_UniversalField.h"
#include "QE_EngineGlobal.h"
#include "QE_Frustum.h"
#include "QE_Log.h"
#include "QE_MaterialList.h"
#include "QE_ShaderList.h"
#include "QE_StaticMeshList.h"
#include "QE_String.h"
#include "QE_ViewDistances.h"

#include <cmath>
#include <cstdlib>
#include <cwchar>

namespace {

const float TwoPi = 6.2831855f;
const float HalfPi = 1.5707964f;
const float SplitReach = 2000.0f;              // objects farther from the camera are not split or timed
// Used by the simple culling pass only; the full pass limits objects by sector and by group band
// instead.
const float SimpleReach = 10000.0f;

// Steps of 0.001 from 0 up to 0.999, so 1 is never returned. A draw of 1500 gives 1500 % 1000 =
// 500, hence 0.5; RandomUnit() * 0.12f - 0.06f therefore stays below 0.06.
float RandomUnit()
{
    return (float)(rand() % 1000) / 1000.0f;
}

// Without an engine the step is 0: running timers stand still, though one already at 0 still runs
// out, because the tests use <=.
float FrameDelta()
{
    return QEngine ? QEngine->FrameDelta : 0.0f;
}

// The programs that draw fields: the game and the asset editor (not the launcher).
bool FieldCullsIn(int applicationKind)
{
    return applicationKind == APPLICATION_EDITOR || applicationKind == APPLICATION_GAME;
}

// Both ends matter: health above 0 is intact, and health at or below the floor marks an object
// already split. SplitUniversalFieldObject relies on the lower end to keep an object from
// splitting twice.
bool SplitsNow(float health)
{
    return health > FIELD_SPLIT_FLOOR && health <= 0.0f;
}

// With no camera frustum set every sphere passes, so culling then works by distance alone.
bool InFrustum(const qeFloat3& centre, float radius)
{
    const Frustum* frustum = AssemblyFrame.CameraFrustum;
    return !frustum || IsSphereInFrustum(*frustum, centre, radius);
}

// Applies the scale first, then the rotation, then the translation. With the translation earlier,
// the scale and the rotation would act on the position too.
qeMatrix ComposeTransform(float scale, const qeMatrix& rotation, const qeFloat3& position)
{
    qeMatrix scaling, translation, turned, out;
    MatrixScaling(scaling, scale, scale, scale);
    MatrixTranslationFromVector(translation, position);
    MatrixMultiply(turned, scaling, rotation);
    MatrixMultiply(out, turned, translation);
    return out;
}

// The object's own y axis along the direction to the field centre.
qeMatrix RotationTowardsCentre(const qeFloat3& local)
{
    // The field centre is the origin of local space, so the way to it is the negated local
    // position.
    qeFloat3 towards = local.Negate();
    qeFloat3 d = NormalizeFloat3(towards);
    // Along the y axis the cross product with (0, 1, 0) below would be zero and give no right
    // vector. A small nudge avoids that: a local position of (0, -5, 0) gives d = (0, 1, 0), which
    // becomes nearly, but not exactly, vertical.
    if (d == qeFloat3(0.0f, 1.0f, 0.0f) || d == qeFloat3(0.0f, -1.0f, 0.0f)) {
        towards += qeFloat3(0.0001f, 0.0001f, 0.0001f);
        d = NormalizeFloat3(towards);
    }
    const qeFloat3 right = NormalizeFloat3(CrossFloat3(qeFloat3(0.0f, 1.0f, 0.0f), d));
    const qeFloat3 up = NormalizeFloat3(CrossFloat3(d, right));
    const qeMatrix rows(right.x, right.y, right.z, 0.0f, up.x, up.y, up.z, 0.0f, d.x, d.y, d.z, 0.0f, 0.0f, 0.0f, 0.0f, 1.0f);
    qeMatrix tilt, out;
    // The rows carry the z axis onto d. The quarter turn about x applied first brings the y axis
    // to z, so in the end y points along d.
    MatrixRotationX(tilt, HalfPi);
    MatrixMultiply(out, tilt, rows);
    return out;
}

void HideGroupObjects(FieldGroup* group)
{
    for (uint32_t i = 0; i < group->Objects.ElementNum(); i++) {
        group->Objects[i]->Visible = 0;
    }
}

// Hiding has to reach the objects themselves, because their Visible flags outlive the culling pass
// that set them.
void HideSectorObjects(FieldSector* sector)
{
    for (uint32_t g = 0; g < sector->Groups.ElementNum(); g++) {
        HideGroupObjects(sector->Groups[g]);
    }
}

// Render lists borrow the objects: one that leaves the field leaves them too, so that no
// draw between two culling passes meets a deleted object.
void RemoveFromRenderLists(CZQRUniversalField* field, CZQRUniversalFieldObject* object)
{
    // The sort indexes RenderLists, so one outside its range has no list the object could be in.
    if (object->Sort < 0 || (uint32_t)object->Sort >= field->RenderLists.ElementNum()) {
        return;
    }
    // All detail levels are searched, so the removal does not depend on DetailLevel still matching
    // the list the object was put in.
    for (CContainer<CZQRUniversalFieldObject>& list : field->RenderLists[(uint32_t)object->Sort]->Details) {
        list.FindAndDeleteElement(object);
    }
}

void RemoveMovedEntries(FieldGroup* group, const CZQRUniversalFieldObject* object)
{
    // Runs backwards because a deletion shifts the later entries down; the indices still to be
    // visited stay valid, and duplicate entries for one object all go.
    for (int32_t i = (int32_t)group->Moved.ElementNum() - 1; i >= 0; i--) {
        if (group->Moved[(uint32_t)i]->Object == object) {
            group->Moved.DeleteElementOrder((uint32_t)i);
        }
    }
}

// Linear search by address; -1 means not in the list, and callers must test for it before casting
// to an unsigned index.
int32_t IndexIn(const CContainer<CZQRUniversalFieldObject>& list, const CZQRUniversalFieldObject* object)
{
    for (uint32_t i = 0; i < list.ElementNum(); i++) {
        if (list[i] == object) {
            return (int32_t)i;
        }
    }
    return -1;
}

} // namespace

// Generation -----------------------------------------------------------------------------

// Lower environment qualities hide a share of the records (the same record may be drawn
// twice, so up to that share): normal a quarter, low a half.
static void ThinRecords(CZQRUniversalField* field)
{
    // Without an engine the quality counts as 2, which thins nothing.
    const int quality = QEngine ? QEngine->EnvironmentQuality : 2;
    float kept = 1.0f;
    if (quality == 0) {
        kept = 0.5f;
    } else if (quality == 1) {
        kept = 0.75f;
    } else {
        return;
    }
    const int32_t n = field->Records.Size;
    if (n <= 0) {
        return;
    }
    // With 1000 records, quality 1 makes 250 draws and quality 0 makes 500. The product is
    // truncated, so very short lists may lose nothing.
    const int32_t hidden = (int32_t)((1.0f - kept) * (float)n);
    for (int32_t k = 0; k < hidden; k++) {
        const int32_t i = n == 1 ? 0 : rand() % n;
        // The record stays in place and only its sign changes; the generation loop skips scales
        // that are not positive. Taking the absolute value first keeps a record drawn twice
        // negative instead of turning it back on.
        field->Records[i].Scale = -fabsf(field->Records[i].Scale);
    }
}

static qeFloat3 DrawObjectAngles(const CZQRUniversalField* field)
{
    // Sort 3 gets its base rotation from RotationTowardsCentre, so no angles are drawn for it.
    if (field->SpecialFieldSort == 3) {
        return qeFloat3();
    }
    // Sort 1 turns about y only, by less than 6 radians, and so stays upright.
    if (field->SpecialFieldSort == 1) {
        return qeFloat3(0.0f, RandomUnit() * 6.0f, 0.0f);
    }
    // Separate statements fix the order of the three draws; C++ leaves the evaluation order of
    // function arguments open.
    const float x = RandomUnit() * TwoPi;
    const float y = RandomUnit() * TwoPi;
    const float z = RandomUnit() * TwoPi;
    return qeFloat3(x, y, z);
}

// Builds the object complete with its first transform, so it has valid draw data before any
// culling pass has touched it. The caller takes ownership of the result.
static CZQRUniversalFieldObject* MakeFieldObject(CZQRUniversalField* field, const FieldObjectRecord& record)
{
    CZQRUniversalFieldObject* object = new CZQRUniversalFieldObject;
    // The counter is shared with the pieces made by AddAditionalUniversalFieldObject, so placed
    // and loose objects of a field draw their ids from one sequence.
    object->Id = field->NextObjectId++;
    object->Sector = record.Sector;
    object->Group = record.Group;
    object->Sort = record.Sort;
    object->ObjectScale = record.Scale;
    object->Radius = record.Scale;             // an object's size is its scale
    object->LocalPosition = record.Position;
    object->Owner = field;
    object->Visible = 1;
    object->HasColour = 1;
    object->DetailLevel = 0;
    object->DetailCount = FIELD_DETAIL_LEVELS;
    object->Rotation = DrawObjectAngles(field);
    const float ax = RandomUnit() * 0.12f - 0.06f;
    const float ay = RandomUnit() * 0.12f - 0.06f;
    const float az = RandomUnit() * 0.12f - 0.06f;
    object->AngularVelocity = qeFloat3(ax, ay, az);
    // Bigger objects last longer: a factor of 2 and a scale of 30 give a health of 60. BaseHealth
    // keeps the starting value.
    object->Health = object->BaseHealth = field->StrenghtFactor * record.Scale;
    object->Position = field->Position + record.Position;
    // StepGroupTimers compares CameraDistance with SplitReach, so it needs a real distance from
    // the start.
    object->CameraDistance = object->PreviousDistance = DistanceFloat3(object->Position, EyePositionGlobal);
    if (field->SpecialFieldSort == 3) {
        object->BaseRotation = RotationTowardsCentre(record.Position);
    } else {
        MatrixRotationRollPitchYaw(object->BaseRotation, object->Rotation.x, object->Rotation.y, object->Rotation.z);
    }
    object->DrawScale = record.Scale;
    object->DrawPosition = object->Position;
    object->Transform = ComposeTransform(record.Scale, object->BaseRotation, object->Position);
    object->Colour = qeFloat4(1.0f, 1.0f, 1.0f, 1.0f);
    return object;
}

/*
================
GenerateUniversalFieldObjectAfterBinLoad

One object per record that names a model of the field and has a positive scale, placed
in its sector's group. A record naming a model the field lacks is reported once per
program run, however many there are.
================
*/
void GenerateUniversalFieldObjectAfterBinLoad(CZQRUniversalField* field)
{
    if (!field) {
        return;
    }
    // Static, so the one report covers all fields and not each field on its own.
    static bool problemReported = false;
    // Has to come before the loop, which is what drops the records given a negative scale here.
    ThinRecords(field);
    const int32_t models = (int32_t)field->Models.ElementNum();
    EngineMutexGuard lock(field->ListsMutex);
    for (int32_t i = 0; i < field->Records.Size; i++) {
        const FieldObjectRecord record = field->Records[i];
        // Valid sorts are 0 to models - 1: with 3 models, a record of sort 3 is skipped. The
        // models must be loaded before this runs, or every record would fail the test.
        if ((int32_t)record.Sort >= models) {
            if (!problemReported) {
                problemReported = true;
                LogMessage(L"AST FIELD PROBLEM %d (%d/%d)", i, (int)record.Sort, models);
            }
            continue;
        }
        // Written as a negated comparison so that a NaN scale is skipped along with zero and
        // negative ones.
        if (!(record.Scale > 0.0f)) {
            continue;
        }
        if (field->Kind != KIND_UNIVERSAL_FIELD) {
            LogMessage(L"Error! GenerateUniversalFieldObjectAfterBinLoad wrong object type %d!", (int)field->Kind);
        }
        // PlacedObjects owns the object. If the sector or group test below fails, the object stays
        // here but is in no group, so the culling and timer passes, which walk the groups, do not
        // reach it.
        CZQRUniversalFieldObject* object = field->PlacedObjects.Add(MakeFieldObject(field, record));
        if (record.Sector >= field->Sectors.ElementNum()) {
            LogMessage(L"Error! CZQRUniversalFieldSector = NULL <%s>", field->GetKeyName());
            continue;
        }
        FieldSector* sector = field->Sectors[record.Sector];
        if (record.Group >= sector->Groups.ElementNum()) {
            LogMessage(L"Error! CZQRUniversalFieldGroup = NULL <%s>", field->GetKeyName());
            continue;
        }
        // The group holds the same pointer as PlacedObjects; whatever removes an object has to
        // take it out of both.
        sector->Groups[record.Group]->Objects.Add(object);
    }
}

/*
================
CheckSubsurfaceMeshMaterial

A field whose first mesh is drawn with the transparent shader gets its subsurface list.
Until that mesh and its material are there, the check waits for the next frame.
================
*/
void CheckSubsurfaceMeshMaterial(CZQRUniversalField* field)
{
    if (!field) {
        return;
    }
    const QE_AssemblyMesh* element = nullptr;
    // Stops at the first model that has a mesh; models without one are passed over.
    for (uint32_t m = 0; m < field->Models.ElementNum() && !element; m++) {
        if (field->Models[m]->Assembly.Meshes.ElementNum() > 0) {
            element = field->Models[m]->Assembly.Meshes[0];
        }
    }
    // Returning before SubsurfaceChecked is set is what makes UpdateUniversalField call again next
    // frame. The other early returns below work the same way.
    if (!element) {
        return;
    }
    QE_Mesh* mesh = GetMeshChecked((uint32_t)element->MeshId, "Engine\\Morvane\\Morvane_UniversalField", __LINE__,
                                   "CZQRUniversalField::CheckSubsurfaceMeshMaterial");
    if (!mesh || mesh->MeshSubset.ElementNum() == 0) {
        return;
    }
    // Only the first subset's material decides; it is an index into the mesh's material list and
    // is checked before use.
    const int32_t number = mesh->MeshSubset[0]->MaterialNumber;
    if (number < 0 || (uint32_t)number >= mesh->MeshMaterials.ElementNum()) {
        return;
    }
    const CMaterial* material = GetMaterial(*mesh->MeshMaterials[(uint32_t)number]);
    if (!material) {
        return;
    }
    // The shader is found by its path among the entries in use, as its table index is not fixed
    // here. It stays -1 if that shader is not in the table.
    int32_t transparent = -1;
    for (int32_t s = 0; s < SHADER_TABLE_SIZE && transparent < 0; s++) {
        const ShaderEntry* entry = GetShader(s);
        if (entry->InUse && wcsstr(entry->Path, L"pbr_transparent_shader.fx")) {
            transparent = s;
        }
    }
    if (transparent >= 0 && material->Shader == transparent) {
        field->SubsurfaceList = new FieldSubsurfaceList;
    }
    // Set for either outcome, so a field without the transparent shader is not examined again.
    field->SubsurfaceChecked = 1;
}

// Splitting ------------------------------------------------------------------------------

int32_t UniversalFieldPieceCount(float scale)
{
    // Small objects break up without pieces. Above that the count grows with the scale: 2 to 4 up
    // to a scale of 10, 4 to 6 up to 30, and 5 to 8 beyond. A scale of 20 thus gives 4, 5 or 6.
    if (scale <= 5.0f) {
        return 0;
    }
    int32_t count = 0;
    if (scale <= 10.0f) {
        count = rand() % 3 + 2;
        return count < 2 ? 2 : count > 4 ? 4 : count;
    }
    if (scale <= 30.0f) {
        count = rand() % 3 + 4;
        return count < 4 ? 4 : count > 6 ? 6 : count;
    }
    count = rand() % 4 + 5;
    return count < 5 ? 5 : count > 8 ? 8 : count;
}

/*
================
SplitUniversalFieldObject

The pieces fly out from the object's place. The object itself is spent: its health goes
below the split floor and its timer starts at 0, so it splits once and leaves the field
at the next step, rather than shedding new pieces every frame.
================
*/
void SplitUniversalFieldObject(CZQRUniversalField* field, CZQRUniversalFieldObject* object)
{
    if (!field || !object) {
        return;
    }
    const float scale = object->ObjectScale;
    // The centre is computed from the local position, so it is right even if Position has not been
    // refreshed since the object moved.
    AddAditionalUniversalFieldObject(field, field->Position + object->LocalPosition, UniversalFieldPieceCount(scale), scale);
    // Empties each target slot that holds the object, so nothing goes on aiming at a spent one
    // during the time before it is deleted.
    for (CZQRUniversalFieldObject*& current : FieldTargets.Current) {
        if (current == object) {
            current = nullptr;
        }
    }
    // One below the floor makes SplitsNow false, so the next step goes on to the timer test and
    // removes the object.
    object->Health = FIELD_SPLIT_FLOOR - 1.0f;
    object->TimerRunning = 1;
    // The step subtracts the frame time and then tests <= 0, so a timer of 0 runs out at the next
    // test, even with a frame time of 0.
    object->Timer = 0.0f;
}

// Pieces join LooseObjects, not a sector group. Each gets its own direction on a ring around the
// line of sight plus a push away from the camera.
void AddAditionalUniversalFieldObject(CZQRUniversalField* field, const qeFloat3& centre, int32_t count, float parentScale)
{
    if (!field) {
        return;
    }
    // The angles come in opposite pairs, then fill the gaps: 0, 180, 90, 270 degrees, then the
    // diagonals. Any small count is thus spread well: two pieces fly apart, four form a cross.
    static const float Spread[8] = { 0.0f, 3.1415927f, 1.5707964f, 4.712389f, 0.78539819f, 3.926991f, 2.3561945f, 5.497787f };
    // One random turn for the whole ring, drawn once so that the spacing between the pieces is
    // kept.
    const float base = RandomUnit() * 3.14f;
    // About a third of the pieces are big, rounded down: 8 pieces give 2, 4 give 1, and 2 give
    // none.
    int32_t big = (int32_t)((float)count * 0.33f);
    const qeFloat3 camera = EyePositionGlobal;
    const qeFloat3 side = QEngine ? QEngine->Camera.Right : qeFloat3(1.0f, 0.0f, 0.0f);
    const int32_t models = (int32_t)field->Models.ElementNum();
    for (int32_t i = 0; i < count; i++) {
        if (field->Kind != KIND_UNIVERSAL_FIELD) {
            LogMessage(L"Error! AddAditionalUniversalFieldObject wrong object type %d!", (int)field->Kind);
        }
        // LooseObjects owns the piece from here on. A caller looping over that list must expect it
        // to have grown.
        CZQRUniversalFieldObject* piece = field->LooseObjects.Add(new CZQRUniversalFieldObject);
        piece->Id = field->NextObjectId++;
        piece->Sector = 0;
        piece->Sort = models > 1 ? rand() % models : 0;
        piece->Position = centre;
        // Kept in step with Position; the field-relative position is what the rest of the code
        // recomputes world positions from.
        piece->LocalPosition = centre - field->Position;
        const float ax = RandomUnit() * TwoPi;
        const float ay = RandomUnit() * TwoPi;
        const float az = RandomUnit() * TwoPi;
        piece->Rotation = qeFloat3(ax, ay, az);
        piece->Moving = 1;
        piece->TimerRunning = 0;
        piece->Owner = field;
        float size = 0.0f;
        // The big pieces come first, at 0.3 to 0.4 of the parent's scale, and the others get 0.15
        // to 0.2. A parent of 40 gives big ones of 12 to 16 and small ones of 6 to 8.
        if (big > 0) {
            size = (RandomUnit() * 0.1f + 0.3f) * parentScale;
            big--;
        } else {
            size = (RandomUnit() * 0.05f + 0.15f) * parentScale;
        }
        // The floor of 2 matters for small parents: at a scale of 6 a small piece would be about
        // 1. The cap of 60 also keeps size / 60 within 1 for the blends below.
        size = Clamp(size, 2.0f, 60.0f);
        piece->ObjectScale = size;
        piece->Radius = size;
        piece->Health = piece->BaseHealth = size * field->StrenghtFactor;
        const qeFloat3 out = NormalizeFloat3(centre - camera);
        // The random part is at most 0.15 radians either way, small against the 45 degrees between
        // neighbouring spread angles.
        const float angle = RandomUnit() * 0.3f - 0.15f + base + Spread[i % 8];
        qeMatrix turn;
        // Turning the camera's right vector about the line from the camera to the centre makes the
        // ring of pieces open out as seen by the viewer.
        MatrixRotationNormal(turn, out, angle);
        const qeFloat3 push = NormalizeFloat3(TransformNormalFloat3(side, turn));
        const float along = RandomUnit() * 2.6f + 0.4f;
        // Speed grows faster than size: at 30 the blend gives 1.8, so 1.8 * 30 * 0.1 = 5.4, times
        // a random 1 to 1.2.
        const float speed = (1.0f + RandomUnit() * 0.2f) * Lerp(1.4f, 2.2f, size / 60.0f) * size * 0.1f;
        piece->Velocity = (push + out * along) * speed;
        // Small pieces tumble faster: the factor is 2.1 at a size of 30 and falls to 1.2 at 60.
        const float spin = Lerp(3.0f, 1.2f, size / 60.0f);
        const float sx = RandomUnit() * 1.2f - 0.6f;
        const float sy = RandomUnit() * 1.2f - 0.6f;
        const float sz = RandomUnit() * 1.2f - 0.6f;
        piece->AngularVelocity = qeFloat3(sx, sy, sz) * spin;
    }
}

// The per-frame step ---------------------------------------------------------------------

// Deletes a placed object whose timer ran out: out of the targets, the render lists, its
// group (order kept, with any moved entry of it) and the placed objects (last one in).
static void ExpirePlacedObject(CZQRUniversalField* field, FieldGroup* group, uint32_t index)
{
    CZQRUniversalFieldObject* object = group->Objects[index];
    // Every borrowed reference is dropped first and PlacedObjects comes last, because the pointer
    // is still needed to search the other lists.
    RemoveUniversalFieldTarget(field, object);
    RemoveFromRenderLists(field, object);
    RemoveMovedEntries(group, object);
    group->Objects.DeletePointerOrder(index);
    field->PlacedObjects.FindAndDeletePointer(object);
}

// Handles at most one split or expiry per call and then returns; an expiry shortens the list being
// walked.
static void StepGroupTimers(CZQRUniversalField* field, FieldGroup* group, float dt)
{
    for (uint32_t i = 0; i < group->Objects.ElementNum(); i++) {
        CZQRUniversalFieldObject* object = group->Objects[i];
        // Uses the distance stored by the last culling pass. Beyond the reach a running timer is
        // paused, not reset.
        if (object->CameraDistance >= SplitReach) {
            continue;
        }
        // Tested before the timer, so an object with no health left breaks into pieces even if its
        // timer is about to run out.
        if (SplitsNow(object->Health)) {
            SplitUniversalFieldObject(field, object);
            return;
        }
        if (object->TimerRunning) {
            object->Timer -= dt;
            if (object->Timer <= 0.0f) {
                ExpirePlacedObject(field, group, i);
                return;
            }
        }
    }
}

// Objects that left their sector go to the loose objects, unless their timer runs.
static void ResolveMovedObjects(CZQRUniversalField* field, FieldGroup* group)
{
    for (uint32_t m = 0; m < group->Moved.ElementNum(); m++) {
        CZQRUniversalFieldObject* object = group->Moved[m]->Object;
        // An object with a running timer stays in its group, where StepGroupTimers can still
        // expire it. Its entry is dropped below, and MoveObject records it again if it is still
        // moving outside the sector.
        if (!object || object->TimerRunning) {
            continue;
        }
        // The position is searched again instead of taken from the entry's Index, since removals
        // in this loop or in StepGroupTimers may have shifted the group.
        const int32_t inGroup = IndexIn(group->Objects, object);
        const int32_t placed = IndexIn(field->PlacedObjects, object);
        // Both lists must hold the object before either is changed; otherwise it could be handed
        // to LooseObjects while PlacedObjects still had it.
        if (inGroup < 0 || placed < 0) {
            LogMessage(L"Error! removeObject %d %d %d", (int)m, inGroup, placed);
            continue;
        }
        // These two calls only give up the slots: the object lives on and passes to LooseObjects
        // below, which owns it from then on.
        group->Objects.DeletePointerOrder((uint32_t)inGroup);
        field->PlacedObjects.DeletePointerOrder((uint32_t)placed);
        // The lists rebuilt earlier in the frame may still hold it. Later rebuilds leave it out,
        // as they collect from the groups only.
        RemoveFromRenderLists(field, object);
        field->LooseObjects.Add(object);
    }
    group->Moved.DeleteAllPointers();
}

static void StepLooseObjects(CZQRUniversalField* field, float dt)
{
    // Splits come before timers, so a loose object split here, with its timer set to 0, can
    // already be deleted by the second loop. The break limits this to one split per step, as the
    // new pieces have just lengthened the list.
    for (uint32_t i = 0; i < field->LooseObjects.ElementNum(); i++) {
        if (SplitsNow(field->LooseObjects[i]->Health)) {
            SplitUniversalFieldObject(field, field->LooseObjects[i]);
            break;
        }
    }
    for (uint32_t i = 0; i < field->LooseObjects.ElementNum(); i++) {
        CZQRUniversalFieldObject* object = field->LooseObjects[i];
        if (!object->TimerRunning) {
            continue;
        }
        object->Timer -= dt;
        if (object->Timer <= 0.0f) {
            // The object leaves the targets before it is deleted, so no target slot is left
            // pointing at it.
            if (field->Kind == KIND_UNIVERSAL_FIELD) {
                RemoveUniversalFieldTarget(field, object);
            }
            field->LooseObjects.DeletePointer((int32_t)i);
            return;
        }
    }
}

/*
================
CZQRUniversalField::UpdateUniversalField

The first activation loads the models and makes the objects; while the camera is near,
the field is culled into its render lists (in the game and in the asset editor), and
every near field runs its timers, moved objects and splits.
================
*/
void CZQRUniversalField::UpdateUniversalField()
{
    if (!Visible) {
        return;
    }
    UpdateActor(EyePositionGlobal);
    // Repeats each frame until the check finishes; a list that already exists also ends it.
    if (!SubsurfaceList && !SubsurfaceChecked) {
        CheckSubsurfaceMeshMaterial(this);
    }
    // The activation frame only loads and builds; culling and stepping wait for a later frame.
    if (Activated) {
        // Cleared before the work, so later activations reuse the objects instead of generating a
        // second set.
        if (ModelsPending) {
            ModelsPending = 0;
            // Must run before the objects are generated, as each record's sort is tested against
            // the loaded model count.
            LoadUniversalFieldAssembly();
            // Sectors start hidden, so the step below passes over them until a culling pass has
            // found them visible.
            for (uint32_t s = 0; s < Sectors.ElementNum(); s++) {
                Sectors[s]->Visible = 0;
            }
            GenerateUniversalFieldObjectAfterBinLoad(this);
        }
        Activated = 0;
        return;
    }
    if (Deactivated) {
        Deactivated = 0;
        return;
    }
    if (!Near) {
        return;
    }
    // The game culls as the asset editor does: the frame's field draw shows what the
    // render lists hold, so a game that left them empty would show no field at all.
    if (QEngine && FieldCullsIn(QEngine->ApplicationKind) && FieldSettings.ShowFields) {
        if (FieldSettings.SimpleCulling) {
            UpdateUniversalFieldVisibilitySimple(this);
        } else {
            UpdateUniversalFieldVisibility(this);
        }
    }
    FieldStatistics.NearFields++;
    FieldStatistics.SectorTotal += (int32_t)Sectors.ElementNum();
    const float dt = FrameDelta();
    {
        // The culling pass takes the same mutex itself and has released it by now. The guard's own
        // block ends the lock before the loose objects are stepped.
        EngineMutexGuard lock(ListsMutex);
        Busy = 1;
        for (uint32_t s = 0; s < Sectors.ElementNum(); s++) {
            FieldSector* sector = Sectors[s];
            // Hidden sectors and groups are skipped, so their timers, splits and moved entries
            // wait until they are visible again.
            if (!sector->Visible) {
                continue;
            }
            FieldStatistics.VisibleSectors++;
            for (uint32_t g = 0; g < sector->Groups.ElementNum(); g++) {
                FieldGroup* group = sector->Groups[g];
                if (!group->Visible) {
                    continue;
                }
                // Timers go first: an expired object also takes its moved entries with it, so
                // ResolveMovedObjects does not meet a deleted pointer.
                StepGroupTimers(this, group, dt);
                ResolveMovedObjects(this, group);
            }
        }
        Busy = 0;
    }
    // Runs for any near field, whichever sectors are visible, since loose objects belong to no
    // group.
    StepLooseObjects(this, dt);
}

// Culling --------------------------------------------------------------------------------

static float FieldViewDistance(const CZQRUniversalField* field)
{
    return field->SpecialFieldSort == 2 ? FIELD_SPECIAL_VIEW : UniversalFieldViewDistance[VIEW_DISTANCE_CLASSES - 1];
}

// A group's index picks its own view distance; the last class and any group past it use the
// field's overall view distance.
static float BandDistance(uint32_t group, float view)
{
    return group < (uint32_t)(VIEW_DISTANCE_CLASSES - 1) ? UniversalFieldViewDistance[group] : view;
}

// With no markers the result is 1000000, so nearly any object counts as closer than the nearest
// marker. Null entries are skipped.
static float NearestFarMarker(const qeFloat3& camera)
{
    float nearest = 1000000.0f;
    if (FieldSettings.FarMarkers) {
        for (uint32_t i = 0; i < FieldSettings.FarMarkers->ElementNum(); i++) {
            const QEActor* marker = (*FieldSettings.FarMarkers)[i];
            if (marker) {
                nearest = std::fmin(nearest, DistanceFloat3(camera, marker->Position));
            }
        }
    }
    return nearest;
}

static void RebuildRenderLists(CZQRUniversalField* field)
{
    // The lists only borrow the objects, so they are emptied without deleting anything. Emptying
    // them first keeps an object from being listed twice.
    for (uint32_t r = 0; r < field->RenderLists.ElementNum(); r++) {
        for (CContainer<CZQRUniversalFieldObject>& list : field->RenderLists[r]->Details) {
            list.ClearPointers();
        }
    }
    for (uint32_t s = 0; s < field->Sectors.ElementNum(); s++) {
        const FieldSector* sector = field->Sectors[s];
        if (!sector->Visible) {
            continue;
        }
        for (uint32_t g = 0; g < sector->Groups.ElementNum(); g++) {
            const FieldGroup* group = sector->Groups[g];
            if (!group->Visible) {
                continue;
            }
            for (uint32_t i = 0; i < group->Objects.ElementNum(); i++) {
                CZQRUniversalFieldObject* object = group->Objects[i];
                // The sector, the group and the object must all be visible. The list is picked by
                // model first, then by detail level; the remainder keeps that index inside the
                // array.
                if (object->Visible && object->Sort >= 0 && (uint32_t)object->Sort < field->RenderLists.ElementNum()) {
                    field->RenderLists[(uint32_t)object->Sort]->Details[object->DetailLevel % FIELD_DETAIL_LEVELS].Add(object);
                }
            }
        }
    }
}

// Where an object beyond the far start is drawn: pulled in towards the camera to at most
// the far end, and shrunk by the same ratio.
static float PullIn(float distance, float start, float end)
{
    // With a start of 5000 and an end of 8000, a distance of 7500 is halfway through the band and
    // gives 6500; from 10000 on the result is 8000. Both branches meet at twice the start, so
    // objects do not jump there.
    return distance > 2.0f * start ? end : Lerp(start, end, (distance - start) / start);
}

// The inputs and tallies of one culling pass, handed down by reference. The first five fields are
// set in this order by the brace initialisers, so the order must be kept; the counts start at 0.
struct CullingPass {
    CZQRUniversalField* Field;
    qeFloat3 Camera;
    float    View;
    float    NearestMarker;
    float    Delta;
    // Indexed by group, not by the detail level chosen; groups past the array are counted in
    // FarBand.
    int32_t  Bands[FIELD_DETAIL_LEVELS] = {};
    int32_t  FarBand = 0;
};

static void MoveObject(CullingPass& pass, FieldSector* sector, FieldGroup* group, uint32_t index)
{
    CZQRUniversalFieldObject* object = group->Objects[index];
    const float dt = pass.Delta;
    // The push is added even to a resting object. That object gains velocity here, is marked as
    // moving below, and first changes place on the next pass.
    object->Velocity += object->Push;
    if (object->Moving) {
        // Loses about a tenth of the velocity per second: a step of 0.02 multiplies it by 0.998.
        const float damping = 1.0f - 0.1f * dt;
        object->Velocity = object->Velocity * damping;
        object->LocalPosition += object->Velocity * dt;
        // Only noted here, because the caller is walking group->Objects by index and a removal
        // would shift it. ResolveMovedObjects makes the actual move.
        if (DistanceFloat3(object->LocalPosition, sector->LocalCentre) >= sector->Radius) {
            FieldMovedEntry* entry = group->Moved.Add(new FieldMovedEntry);
            entry->Object = object;
            entry->Index = (int32_t)index;
        }
    }
    // Snaps a nearly still object to rest, so that the damping, which alone would never reach
    // zero, does not keep it moving for good.
    if (LengthFloat3(object->Velocity) < 0.00001f) {
        object->Velocity = qeFloat3();
        object->Push = qeFloat3();
        object->Moving = 0;
    } else {
        object->Moving = 1;
    }
    // The push fades by 2 per second: a step of 0.1 keeps 0.8 of it. The clamp keeps a step longer
    // than half a second from reversing its direction.
    object->Push = object->Push * Clamp(1.0f - 2.0f * dt, 0.0f, 1.0f);
}

static void PlaceVisibleObject(CullingPass& pass, CZQRUniversalFieldObject* object, uint32_t group, float fade)
{
    const float h = object->CameraDistance;
    const qeFloat3 world = object->Position;
    float start = FieldSettings.FarStart;
    float end = FieldSettings.FarEnd;
    float scale = object->ObjectScale;
    qeFloat3 drawAt = world;
    // The last group of a sort 2 field has its own rule: it ignores the band fade and shrinks with
    // distance instead.
    if (pass.Field->SpecialFieldSort == 2 && group == (uint32_t)(FIELD_GROUPS - 1)) {
        // Objects nearer than the closest marker are pulled in sooner and closer to the camera.
        if (h < pass.NearestMarker) {
            start -= 3000.0f;
            end -= 4000.0f;
        }
        if (h > start) {
            const float reach = PullIn(h, start, end);
            float s = reach / h;
            // Beyond 20000 an extra shrink runs towards zero at 80000; at 50000 the scale is half
            // of what the ratio alone gives.
            if (h > 20000.0f) {
                s = Lerp(s, 0.0f, (h - 20000.0f) / 60000.0f);
            }
            drawAt = pass.Camera + NormalizeFloat3(world - pass.Camera) * reach;
            scale = s * object->ObjectScale;
        }
    } else {
        float shrink = 1.0f;
        if (h > start) {
            const float reach = PullIn(h, start, end);
            // Scaling by the ratio of drawn to real distance keeps the apparent size: an object at
            // 7500 drawn at 6500 is scaled by about 0.87.
            shrink = reach / h;
            drawAt = pass.Camera + NormalizeFloat3(world - pass.Camera) * reach;
        }
        scale = shrink * fade * object->ObjectScale;
    }
    object->DrawScale = scale;
    // Only the draw data is moved; Position keeps the true place, which distances and the frustum
    // test use.
    object->DrawPosition = drawAt;
    object->Transform = ComposeTransform(scale, object->BaseRotation, drawAt);
    const qeMatrix& t = object->Transform;
    const qeFloat3 axes(t.m[0][0] + t.m[1][0] + t.m[2][0], t.m[0][1] + t.m[1][1] + t.m[2][1],
                        t.m[0][2] + t.m[1][2] + t.m[2][2]);
    // For a pure rotation times a scale s this squared length is 3 * s * s, so scales below about
    // 0.0058 are dropped. It catches groups faded to nothing, and the cleared flag keeps the
    // object out of the render lists.
    if (LengthSqFloat3(axes) < 0.0001f) {
        object->Visible = 0;
        return;
    }
    // Each group has its own row of detail distances; groups past the table share row 4.
    const qeFloat3& detail = UniversalFieldDetailDistance[group < (uint32_t)VIEW_DISTANCE_CLASSES ? group : 4];
    // Chosen by the true distance, not the pulled-in one: level 0 is nearest and 3 lies beyond the
    // last limit.
    object->DetailLevel = h < detail.x ? 0 : h < detail.y ? 1 : h < detail.z ? 2 : 3;
    if (group < (uint32_t)FIELD_DETAIL_LEVELS) {
        pass.Bands[group]++;
    } else {
        pass.FarBand++;
    }
    pass.Field->VisibilityChanged = 1;
    object->Colour = qeFloat4(1.0f, 1.0f, 1.0f, 1.0f);
}

static void CullGroupObjects(CullingPass& pass, FieldSector* sector, FieldGroup* group, uint32_t groupIndex, float fade)
{
    CZQRUniversalField* field = pass.Field;
    for (uint32_t i = 0; i < group->Objects.ElementNum(); i++) {
        CZQRUniversalFieldObject* object = group->Objects[i];
        const qeFloat3 before = field->Position + object->LocalPosition;
        // Measured before the object moves, so the placing below works with the distance at the
        // start of this pass.
        object->CameraDistance = object->PreviousDistance = DistanceFloat3(before, pass.Camera);
        object->Age += pass.Delta;
        MoveObject(pass, sector, group, i);
        // Recomputed after MoveObject; the frustum test and the transform must see the new place.
        object->Position = field->Position + object->LocalPosition;
        // PlaceVisibleObject may still clear the flag if the drawn scale comes out too small.
        object->Visible = InFrustum(object->Position, object->ObjectScale) ? 1 : 0;
        if (object->Visible) {
            PlaceVisibleObject(pass, object, groupIndex, fade);
        }
    }
}

// Bands are stored per field, while the visible sector count goes to the shared statistics, where
// each pass overwrites the last.
static void StoreCullingCounts(CZQRUniversalField* field, const CullingPass& pass, int32_t visibleSectors)
{
    for (int32_t b = 0; b < FIELD_DETAIL_LEVELS; b++) {
        field->BandCounts[b] = pass.Bands[b];
    }
    field->FarBandCount = pass.FarBand;
    FieldStatistics.CulledVisibleSectors = visibleSectors;
}

/*
================
UpdateUniversalFieldVisibility

Sector first, then group by distance band, then object, so that far sectors and bands
cost one distance test each. Groups fade out over the last fifth of their reach.
================
*/
void UpdateUniversalFieldVisibility(CZQRUniversalField* field)
{
    if (!field) {
        return;
    }
    // Starts cleared and is raised again by PlaceVisibleObject for each object it places.
    field->VisibilityChanged = 0;
    CullingPass pass{ field, EyePositionGlobal, FieldViewDistance(field), 1000000.0f, FrameDelta() };
    if (!field->Near) {
        StoreCullingCounts(field, pass, 0);
        return;
    }
    // The marker search is made once per pass, and only for the one sort that compares against it.
    if (field->SpecialFieldSort == 2) {
        pass.NearestMarker = NearestFarMarker(pass.Camera);
    }
    int32_t visibleSectors = 0;
    EngineMutexGuard lock(field->ListsMutex);
    field->Busy = 1;
    for (uint32_t s = 0; s < field->Sectors.ElementNum(); s++) {
        FieldSector* sector = field->Sectors[s];
        const float d = DistanceFloat3(pass.Camera, sector->WorldCentre);
        sector->CameraDistance = d;
        // The sector's radius widens the view distance, so a sector whose edge is in reach counts.
        // The extra 50 lets sectors just outside the frustum in early.
        const bool visible = d < sector->Radius + pass.View && InFrustum(sector->WorldCentre, sector->Radius + 50.0f);
        visibleSectors += visible ? 1 : 0;
        // Objects are hidden only when the sector goes out of view; while it stays hidden their
        // flags are already clear.
        if (sector->Visible && !visible) {
            HideSectorObjects(sector);
        }
        sector->Visible = visible ? 1 : 0;
    }
    for (uint32_t s = 0; s < field->Sectors.ElementNum(); s++) {
        FieldSector* sector = field->Sectors[s];
        if (!sector->Visible) {
            continue;
        }
        const float d = sector->CameraDistance;
        for (uint32_t g = 0; g < sector->Groups.ElementNum(); g++) {
            FieldGroup* group = sector->Groups[g];
            // With a radius of 500 and a band of 2000 the reach is 2500. The fade starts at 2000,
            // is 0.5 at 2250 and hits 0 at 2500.
            const float reach = sector->Radius + BandDistance(g, pass.View);
            group->Visible = d <= reach ? 1 : 0;
            if (!group->Visible) {
                HideGroupObjects(group);
                continue;
            }
            const float fade = d <= 0.8f * reach ? 1.0f : 1.0f - (d - 0.8f * reach) / (0.2f * reach);
            CullGroupObjects(pass, sector, group, g, fade);
        }
    }
    // Needs the final flags and detail levels of every group, so it comes after both loops, still
    // under the lock.
    RebuildRenderLists(field);
    field->Busy = 0;
    StoreCullingCounts(field, pass, visibleSectors);
}

/*
================
UpdateUniversalFieldVisibilitySimple

Round robin: each call re-tests a quarter of the sectors and, in visible groups, a
quarter of the objects; the objects stand still and are drawn at the last detail level.
================
*/
void UpdateUniversalFieldVisibilitySimple(CZQRUniversalField* field)
{
    if (!field) {
        return;
    }
    static uint32_t phase = 0;
    // Cycles through 0 to 3; the first call uses 1.
    phase = phase >= 3 ? 0 : phase + 1;
    field->VisibilityChanged = 0;
    CullingPass pass{ field, EyePositionGlobal, FieldViewDistance(field), 1000000.0f, FrameDelta() };
    int32_t visibleSectors = 0;
    EngineMutexGuard lock(field->ListsMutex);
    field->Busy = 1;
    for (uint32_t s = 0; s < field->Sectors.ElementNum(); s++) {
        FieldSector* sector = field->Sectors[s];
        // Sectors whose turn it is not keep the flags and distance of their last test.
        if (s % 4 == phase) {
            const float d = DistanceFloat3(pass.Camera, sector->WorldCentre);
            sector->CameraDistance = d;
            const bool visible = d < sector->Radius + pass.View && InFrustum(sector->WorldCentre, sector->Radius);
            if (sector->Visible && !visible) {
                HideSectorObjects(sector);
            }
            sector->Visible = visible ? 1 : 0;
            // The groups' flags are refreshed only while the sector is visible; a hidden sector is
            // skipped below, so its groups' old flags do no work.
            for (uint32_t g = 0; visible && g < sector->Groups.ElementNum(); g++) {
                sector->Groups[g]->Visible = d <= sector->Radius + BandDistance(g, pass.View) ? 1 : 0;
            }
        }
        if (!sector->Visible) {
            continue;
        }
        visibleSectors++;
        for (uint32_t g = 0; g < sector->Groups.ElementNum(); g++) {
            FieldGroup* group = sector->Groups[g];
            if (!group->Visible) {
                continue;
            }
            // In phase 1 this takes objects 1, 5, 9 and so on.
            for (uint32_t i = phase; i < group->Objects.ElementNum(); i += 4) {
                CZQRUniversalFieldObject* object = group->Objects[i];
                // MoveObject is not called here, so velocities are not applied and no moved
                // entries are made.
                object->Position = field->Position + object->LocalPosition;
                object->CameraDistance = DistanceFloat3(object->Position, pass.Camera);
                object->Visible = object->CameraDistance <= SimpleReach && InFrustum(object->Position, object->ObjectScale);
                if (object->Visible) {
                    object->DetailLevel = 3;
                    object->Colour = qeFloat4(1.0f, 1.0f, 1.0f, 1.0f);
                    field->VisibilityChanged = 1;
                }
            }
        }
    }
    // Collects all objects by their stored flags, so the three quarters not tested in this call
    // stay listed as they last were.
    RebuildRenderLists(field);
    field->Busy = 0;
    StoreCullingCounts(field, pass, visibleSectors);
}

void FormatUniversalFieldStatistics(wChar* buffer, int size, const CContainer<CZQRUniversalField>& fields)
{
    // These two are counted afresh from the fields; the other figures were summed by the
    // UpdateUniversalField calls since the last reset.
    int32_t enabled = 0, active = 0;
    for (uint32_t i = 0; i < fields.ElementNum(); i++) {
        enabled += fields[i]->Visible ? 1 : 0;
        active += fields[i]->Active ? 1 : 0;
    }
    // Hit prints the number of near fields stepped, and the sphere figures are the sectors of
    // those fields and how many of them were visible.
    FormatString(buffer, size, L"AsteroidFields:%d Enabled:%d Active:%d Hit:%d AsteroidSphere:%d Active:%d",
                 (int)fields.ElementNum(), enabled, active, FieldStatistics.NearFields, FieldStatistics.SectorTotal,
                 FieldStatistics.VisibleSectors);
    FieldStatistics = UniversalFieldStatistics();   // the counts are of one frame
}
