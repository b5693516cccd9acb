/*
 * Moves, culls and steps trees of assemblies. An update builds a root's matrices from its scale,
 * rotation and position, derives each child's from its parent, and then hands the result to the
 * flares, emitters, lights and mesh instances of that node. SetAssemblyFrameView has to run before
 * the updates of a frame, because they take the frustum and the children's eye position from
 * globals it fills. Placed models enter through UpdatePlacedAssembly, which tests the view and
 * steps bone animation first; other callers use SetPositionAndUpdate or the two static update
 * methods directly. Loaded ids are looked up again at each use, so a mesh that is not there yet is
 * passed over.
 */
#include "QE_Assembly.h"
#include "QE_StaticMeshList.h"
#include "QE_Frustum.h"
#include "QE_Camera.h"
#include "QE_Log.h"
#include "QE_StaticMeshList.h"
#include "QE_AnimationSystem.h"
#include "QE_EngineGlobal.h"
#include "QE_RenderDevice.h"
#include "QE_MaterialList.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {

// A point through a matrix, divided by the w it gets.
qeFloat3 FlarePoint(const qeFloat3& p, const qeMatrix& m)
{
    // The w of 1 lets the translation row of the matrix act on the point.
    const qeFloat4 v = TransformFloat4(qeFloat4(p.x, p.y, p.z, 1.0f), m);
    // An affine matrix leaves w at 1 and the division changes nothing. A w of 0 returns the
    // undivided values instead of infinities.
    return v.w != 0.0f ? qeFloat3(v.x / v.w, v.y / v.w, v.z / v.w) : qeFloat3(v.x, v.y, v.z);
}

} // namespace

// Camera position from the last SetAssemblyFrameView call that had a camera. The update methods
// copy it into the children; a root's own EyePosition is set by its caller or by
// SetPositionAndUpdate.
qeFloat3 EyePositionGlobal;
AssemblyFrameSettings AssemblyFrame;

namespace {
Frustum FrameFrustum;                          // the main thread's camera frustum of this frame
}

// Call it before the assemblies of a frame are updated. Without a camera the frustum pointer
// becomes null, which switches the automatic view test off, while EyePositionGlobal keeps its last
// value.
void SetAssemblyFrameView(const CCamera* camera, uint8_t freezeEffects)
{
    AssemblyFrame.FreezeEffects = freezeEffects;
    if (!camera) {
        AssemblyFrame.CameraFrustum = nullptr;
        return;
    }
    EyePositionGlobal = camera->Position;
    qeMatrix viewProjection;
    MatrixMultiply(viewProjection, camera->View, camera->Projection);
    // The pointer refers to file-level storage, so it stays valid after the return and its content
    // is replaced by the next call. If no frustum can be built, the frame goes on as it does
    // without a camera.
    AssemblyFrame.CameraFrustum = BuildFrustumFromMatrix(&FrameFrustum, viewProjection) ? &FrameFrustum : nullptr;
}

namespace {

// Indexed by the ASC_ code, so the order must match the enumeration; a name inserted in the middle
// shifts the names of the codes after it.
const wChar* const SortNames[ASC_COUNT] = {
    L"DEFAULT", L"LEAVES", L"LIGHTNING_FX", L"THRUST", L"LEAVES_NO_FALL", L"CONSTRUCTABLE_INNER",
    L"CONSTRUCTABLE_EARLIER_STAGE", L"AS_TRANSPARENT_FAR", L"GLASS_WINDOW", L"PLAYER_SHIP_MATERIAL_A",
    L"PLAYER_SHIP_MATERIAL_B", L"PLAYER_SHIP_DECAL", L"ROOF_DECAL", L"FOLIAGE", L"MAIN_FLAG", L"ICE_DAMS",
};

// Names that files use; the others are written but read back as DEFAULT.
const int32_t ReadableSorts[] = { ASC_DEFAULT, ASC_LEAVES, ASC_LIGHTNING_FX, ASC_LEAVES_NO_FALL,
                                  ASC_CONSTRUCTABLE_INNER, ASC_AS_TRANSPARENT_FAR, ASC_ROOF_DECAL,
                                  ASC_FOLIAGE, ASC_MAIN_FLAG, ASC_ICE_DAMS };

// The capacity counts characters, the terminator included: a 40-character source copied with
// capacity 32 keeps 31. wcsncpy leaves a full buffer without a terminator, hence the last line,
// and fills the rest of a short one with zeros, so the destination must really have that many
// characters. A null source gives an empty text.
void CopyText(wChar* destination, const wChar* source, int capacity)
{
    wcsncpy(destination, source ? source : L"", (size_t)capacity - 1);
    destination[capacity - 1] = 0;
}

qeMatrix Euler(const qeFloat3& v)
{
    qeMatrix m;
    MatrixRotationRollPitchYaw(m, v.x, v.y, v.z);
    return m;
}

qeMatrix Translation(const qeFloat3& p)
{
    qeMatrix m;
    MatrixTranslationFromVector(m, p);
    return m;
}

qeMatrix Scaling(const qeFloat3& s)
{
    qeMatrix m;
    MatrixScaling(m, s.x, s.y, s.z);
    return m;
}

// Points are row vectors here, with the translation in the fourth row, so the left factor acts
// first: Mul(Scaling(s), Translation(p)) scales and then moves.
qeMatrix Mul(const qeMatrix& a, const qeMatrix& b)
{
    qeMatrix m;
    MatrixMultiply(m, a, b);
    return m;
}

qeFloat3 Row3(const qeMatrix& m)
{
    return qeFloat3(m.m[3][0], m.m[3][1], m.m[3][2]);
}

// Turns an authored draw distance into the one used at the current model detail. A distance of
// 1000 becomes 600 at detail 0 and 800 at detail 1; LodDistanceFactor counts only at the other
// settings.
float DetailScale(float d)
{
    if (AssemblyFrame.ModelDetail == 0) {
        return d * 0.6f;
    }
    if (AssemblyFrame.ModelDetail == 1) {
        return d * 0.8f;
    }
    return d * AssemblyFrame.LodDistanceFactor;
}

// The comparison is case-sensitive and the first bone with the name wins; -1 means the mesh has
// none.
int32_t FindAnimationBone(QE_Mesh* mesh, const wChar* name)
{
    const AnimationSet& set = mesh->Animations;
    for (int32_t b = 0; b < set.GetBoneCount(); b++) {
        if (wcscmp(set.Bones[b].Name, name) == 0) {
            return b;
        }
    }
    return -1;
}

// The bone matrix a child follows: the last mesh element of the parent whose animation
// has a bone of that name gives it. false leaves the child's own placement.
bool FindBoneMatrix(const QE_Assembly* parent, const wChar* boneName, qeMatrix* bone)
{
    bool found = false;
    for (uint32_t e = 0; e < parent->Meshes.ElementNum(); e++) {
        const QE_AssemblyMesh* element = parent->Meshes[e];
        if (!element || element->MeshId == -1) {
            continue;
        }
        // A mesh id packs a mesh slot and an instance number. The mesh supplies the bone names,
        // while the pose belongs to the instance.
        QE_Mesh* mesh = GetMeshById(GetMeshIdSlot((uint32_t)element->MeshId));
        MeshInstance* instance = mesh ? mesh->GetInstance(GetMeshIdInstance((uint32_t)element->MeshId)) : nullptr;
        if (!instance || !instance->Animation) {
            continue;
        }
        const int32_t index = FindAnimationBone(mesh, boneName);
        if (index < 0) {
            continue;
        }
        found = GetAnimationBoneTransform(instance, index, bone);
    }
    return found;
}

// Needs a parent whose matrices are already up to date. Position is an output here: it is read
// back from the finished matrix, so a value set on a child by hand is lost at its next placement.
void PlaceChild(QE_Assembly* a, const qeMatrix* overrideRotation)
{
    const QE_Assembly* p = a->Parent;
    qeMatrix bone;
    MakeIdentityMatrix(bone);
    // The bone starts as identity, so a child without a bone attachment is placed by its
    // LocalPosition alone. Once the bone is found, Offset replaces LocalPosition for good, not
    // just for this call.
    if (a->AttachToBoneEnabled && FindBoneMatrix(p, a->BoneName, &bone)) {
        a->LocalPosition = a->Offset;
    }
    const qeMatrix r = overrideRotation ? *overrideRotation : Euler(a->RotstionArCenterOfMass);
    const qeMatrix pr = Euler(a->RotationArParent);
    const qeMatrix rp = Mul(r, pr);
    // Rewritten at each placement, so a rotation given to a child through SetRotation or Rotate
    // does not last. A child is turned through its two angle fields or the override.
    a->RotationMatrix = Mul(rp, p->WorldMatrix);
    // Read from left to right: scale, own turn, bone, offset, then the turn around the parent. As
    // that last turn follows the translation, it swings the offset too: a child 2 units out stays
    // 2 units out and circles the parent's origin, while the first turn only spins it in place.
    const qeMatrix local = Mul(Mul(Mul(Mul(Scaling(a->Scale), r), bone), Translation(a->LocalPosition)), pr);
    a->WorldMatrix = Mul(local, p->WorldMatrix);
    a->RelativeWorldMatrix = Mul(local, p->RelativeWorldMatrix);
    if (a->AttachToBoneEnabled) {
        for (uint32_t i = 0; i < a->ParticleEmitters.ElementNum(); i++) {
            CParticleEmiter* emitter = a->ParticleEmitters[i];
            if (emitter && (emitter->SpaceType == 2 || emitter->SpaceType == 3)) {
                // The emitter keeps the address, not a copy, so it follows later changes of the
                // matrix without being told. The assembly must therefore stay where it is in
                // memory while the emitter uses it.
                emitter->ParentMatrix = &a->WorldMatrix;
            }
        }
    }
    a->Position = Row3(a->RelativeWorldMatrix);
}

MeshInstance* InstanceOf(int32_t id)
{
    return id == -1 ? nullptr : GetMeshInstance((uint32_t)id);
}

QE_Mesh* MeshOf(int32_t id, const char* function)
{
    return id == -1 ? nullptr : GetMeshChecked((uint32_t)id, __FILE__, __LINE__, function);
}

// The frame time belongs to the material and not to the instance, so whatever else is drawn with
// the same material restarts as well.
void RestartMaterialTextureFrames(QE_Mesh* mesh)
{
    for (uint32_t m = 0; m < mesh->MeshMaterials.ElementNum(); m++) {
        CMaterial* material = GetMaterial(*mesh->MeshMaterials[m]);
        if (!material) {
            continue;
        }
        for (uint32_t t = 0; t < material->Textures.ElementNum(); t++) {
            if (material->Textures[t]) {
                material->Textures[t]->FrameTime = 0.0f;
            }
        }
    }
}

// Advances the timed changes of one instance. Delay counts up from a negative value: with -0.5 and
// steps of 0.25, the first step only waits, and the second reaches 0 and already moves the value.
void StepBlends(MeshInstance* in, QE_Mesh* mesh, float dt)
{
    MeshInstanceState& s = in->State;
    // Both tables are indexed by blend slot and must stay in step: the lane count says how many
    // floats are written through the pointer. Slot 1, the visibility, has no float field and is
    // handled before its null pointer could be used.
    float* fields[MESH_BLEND_SLOTS] = { s.Tint, nullptr, s.PositionOffset, s.Rotation, s.AngularVelocity, s.Scale,
                                        &in->Override.Values[MOV_LMMultiplier] };
    const int lanes[MESH_BLEND_SLOTS] = { 4, 1, 3, 3, 3, 3, 1 };
    for (int i = 0; i < MESH_BLEND_SLOTS; i++) {
        MeshBlendSlot& b = s.Blends[i];
        if (!b.Active) {
            continue;
        }
        b.Delay += dt;
        if (b.Delay < 0.0f) {
            continue;
        }
        if (i == 1) {
            // Visibility switches in one go when the delay has run out; Duration plays no part. A
            // target within 1e-7 of zero hides the model.
            b.Active = 0;
            const uint8_t wasHidden = !s.Visible;
            s.Visible = fabsf(b.Target[0]) >= 1e-7f ? 1 : 0;
            // A model that appears starts its animated textures from their first frame.
            if (wasHidden && s.Visible && mesh && mesh->Ready && mesh->MeshMaterials.ElementNum() > 0) {
                RestartMaterialTextureFrames(mesh);
            }
            continue;
        }
        if (i == 6) {
            in->Override.Flags[MOV_LMMultiplier] = 1;
        }
        b.Elapsed += dt;
        float* field = fields[i];
        // The end test comes before the division, so a Duration of 0 finishes at once and never
        // divides by zero. Copying the target makes the last value exact, whatever the step length
        // was.
        if (b.Elapsed >= b.Duration) {
            for (int l = 0; l < lanes[i]; l++) {
                field[l] = b.Target[l];
            }
            b.Active = 0;
        } else {
            // Linear from start to target: from 1 to 3 with a quarter of the duration elapsed
            // gives 1.5.
            const float t = b.Elapsed / b.Duration;
            for (int l = 0; l < lanes[i]; l++) {
                field[l] = b.Start[l] + (b.Target[l] - b.Start[l]) * t;
            }
        }
    }
}

} // namespace

// Sort categories ------------------------------------------------------------------------------

void SortCategoryToName(wChar* buffer, int32_t code)
{
    // The buffer must hold 32 wide characters. A code outside the table leaves it untouched, so
    // the caller should fill it beforehand if it reads it in any case.
    if (buffer && code >= 0 && code < ASC_COUNT) {
        CopyText(buffer, SortNames[code], 32);
    }
}

int32_t SortCategoryFromName(const wChar* text)
{
    if (!text) {
        return 0;
    }
    // Searches only the names in ReadableSorts, by exact match: "FOLIAGE" gives its code, while
    // "THRUST" gives 0 like an unknown text.
    for (int32_t code : ReadableSorts) {
        if (wcscmp(text, SortNames[code]) == 0) {
            return code;
        }
    }
    return 0;
}

// Records --------------------------------------------------------------------------------------

QE_AssemblyMesh::QE_AssemblyMesh()
    : MeshId(-1), DrawDistance(100000.0f), StreamDistance(200000.0f), Instanced(0), AssemblyMeshReserved(0),
      SortCategory(ASC_DEFAULT), LODs(8, 4)
{
}

// Calls back once for the base mesh, as level -1, and then once per LOD with its index, so an
// element with two LODs gives three calls. The look-up results are passed on untested; the
// callback has to check the mesh and the instance for null.
void QE_AssemblyMesh::ForAllMeshInstanceLODs(AssemblyInstanceCallback callback, void* user)
{
    if (!callback) {
        return;
    }
    const int32_t count = (int32_t)LODs.ElementNum();
    for (int32_t level = -1; level < count; level++) {
        const int32_t id = level < 0 ? MeshId : LODs[(uint32_t)level]->MeshId;
        QE_Mesh* mesh = GetMesh((uint32_t)id);
        MeshInstance* instance = GetMeshInstance((uint32_t)id);
        callback(this, level, mesh, instance, user);
    }
}

QE_Assembly::QE_Assembly()
    : Shown(1), LoadedFromBinary(0), FrustumRadius(10.0f), MaxDrawDistance(0.0f), Mobility(0),
      AABB(qeFloat3(0, 0, 0), qeFloat3(1, 1, 1)), CollisionAABB(qeFloat3(0, 0, 0), qeFloat3(1, 1, 1)), AABBUse(0),
      Mass(1.0f), AttachToBoneEnabled(0), Hittable(0), HitSphereDistance(1000.0f), HitModelDistance(1000.0f),
      MeshFlagsPushed(0), DistanceToEye(0.0f), LodDistance(0.0f), InView(0), CentreInView(0), MeshFlag(0),
      ForceInView(0), AutoFrustumTest(1), LodFadeEnabled(0), LightningTimer(0.25f), Children(1, 4),
      Parent(nullptr), Meshes(1, 4), ParticleEmitters(2, 4), LightEmitters(2, 4), BeamEmitters(1, 2), Dummies(1, 4),
      NamedDummies(1, 4), ConvexCollisionMeshes(2, 8), CollisionMeshes(2, 8), Flares(1, 4), CollisionMesh(-1),
      AllLoaded(0), MeshesLoaded(1), CollisionMeshesLoaded(1), ConvexMeshesLoaded(1), ElementsReset(1),
      Scale(1, 1, 1)
{
    FileName[0] = 0;
    Folder[0] = 0;
    KeyName[0] = 0;
    BoneName[0] = 0;
    // Identity matrices give a child something valid to multiply with before the first update. A
    // new assembly starts out of view but with AutoFrustumTest on, which is what gets it placed
    // and tested the first time.
    MakeIdentityMatrix(RelativeWorldMatrix);
    MakeIdentityMatrix(WorldMatrix);
    MakeIdentityMatrix(RotationMatrix);
}

QE_Assembly::~QE_Assembly()
{
    // The children are owned: deleting a root deletes the whole tree below it, so no child may be
    // deleted separately while it is still in the list.
    Children.DeleteAllPointers();
}

void SetAssemblyScale(QE_Assembly* assembly, const qeFloat3& scale)
{
    // Only stores the value; the matrices take it up at the next update that places the assembly.
    if (assembly) {
        assembly->Scale = scale;
    }
}

bool SetAssemblyMaterialTiling(QE_Assembly* assembly, float u, float v)
{
    // Changes the first texture of the first material of the first mesh. If a link of that chain
    // is missing, the result is false and nothing has been changed.
    if (!assembly || assembly->Meshes.ElementNum() == 0 || assembly->Meshes[0]->MeshId < 0) {
        return false;
    }
    const uint32_t id = (uint32_t)assembly->Meshes[0]->MeshId;
    if (!GetMeshInstance(id)) {
        return false;
    }
    QE_Mesh* mesh = GetMeshById(GetMeshIdSlot(id));
    if (!mesh || mesh->MeshMaterials.ElementNum() == 0) {
        return false;
    }
    CMaterial* material = GetMaterial(*mesh->MeshMaterials[0]);
    if (!material || material->Textures.ElementNum() == 0) {
        return false;
    }
    // Written to the material itself, so the tiling changes for everything drawn with it, unlike
    // SetAssemblyShaderPair, which touches one instance.
    material->Textures[0]->Tile[0] = u;
    material->Textures[0]->Tile[1] = v;
    return true;
}

bool SetAssemblyShaderPair(QE_Assembly* assembly, float a, float b)
{
    if (!assembly || assembly->Meshes.ElementNum() == 0 || assembly->Meshes[0]->MeshId < 0) {
        return false;
    }
    MeshInstance* instance = GetMeshInstance((uint32_t)assembly->Meshes[0]->MeshId);
    if (!instance) {
        return false;
    }
    // Set on the base instance only; UpdateAssemblyElement copies the shader vectors to the LOD in
    // view.
    instance->State.ShaderVectors[3][0] = a;
    instance->State.ShaderVectors[3][1] = b;
    return true;
}

// Update ---------------------------------------------------------------------------------------

void QE_Assembly::UpdateAssembly(QE_Assembly* a, float dt, bool updateElements, const qeMatrix* rotation)
{
    if (!a) {
        return;
    }
    // The angles advance out of view too, so a turning part that comes back into view is where it
    // would have been.
    a->RotationArParent = a->RotationArParent + dt * a->AngularVelArParent;
    a->RotstionArCenterOfMass = a->RotstionArCenterOfMass + dt * a->AngularVelArCenterOfMass;
    // An assembly with the automatic test must be placed even when out of view, because the test
    // in UpdateAssemblyElement needs its current Position to notice that it has come back.
    if (a->InView || a->AutoFrustumTest) {
        if (!a->Parent) {
            const qeMatrix w = Mul(Mul(Scaling(a->Scale), a->RotationMatrix), Translation(a->Position));
            a->WorldMatrix = w;
            a->RelativeWorldMatrix = w;
        } else {
            PlaceChild(a, rotation);
        }
        a->DistanceToEye = DistanceFloat3(a->EyePosition, a->Position);
    }
    if (updateElements) {
        UpdateAssemblyElement(a, dt);
    }
    // Children come after the parent's matrices are done, as PlaceChild reads them. LodDistance is
    // handed down, so the levels of a whole tree switch by the distance set on its root, while
    // DistanceToEye is worked out for each node.
    for (uint32_t i = 0; i < a->Children.ElementNum(); i++) {
        QE_Assembly* child = a->Children[i];
        if (!child) {
            continue;
        }
        child->EyePosition = EyePositionGlobal;
        child->LodDistance = a->LodDistance;
        UpdateAssembly(child, dt, updateElements, rotation);
    }
}

void QE_Assembly::UpdateAssemblyInLocalSpace(QE_Assembly* a, const qeFloat3& worldPosition, float dt)
{
    if (!a) {
        return;
    }
    // Keeps two placements, one absolute and one relative to the world origin offset. With an
    // offset of (1000, 0, 0) and a world position of (1010, 0, 0), WorldMatrix sits at x 1010,
    // while Position and RelativeWorldMatrix sit at x 10.
    const qeFloat3 origin = QEngine ? QEngine->WorldOriginOffset : qeFloat3();
    a->Position = worldPosition - origin;
    if (a->InView || a->AutoFrustumTest) {
        if (!a->Parent) {
            const qeMatrix sr = Mul(Scaling(a->Scale), a->RotationMatrix);
            a->WorldMatrix = Mul(sr, Translation(worldPosition));
            a->RelativeWorldMatrix = Mul(sr, Translation(a->Position));
        } else {
            PlaceChild(a, nullptr);
        }
        // Position is relative to the shifted origin here, so EyePosition has to be in the same
        // space.
        a->DistanceToEye = DistanceFloat3(a->EyePosition, a->Position);
    }
    UpdateAssemblyElement(a, dt);
    for (uint32_t i = 0; i < a->Children.ElementNum(); i++) {
        QE_Assembly* child = a->Children[i];
        if (child) {
            child->EyePosition = EyePositionGlobal;
            // Children receive the root's position, but PlaceChild then replaces it with the one
            // derived from the parent's matrices.
            UpdateAssemblyInLocalSpace(child, worldPosition, dt);
        }
    }
}

// Puts at most one level of the element in view: the first, from the base mesh outwards, that has
// not faded out. LODs must therefore be ordered by growing draw distance. With a base distance of
// 100, a LOD distance of 300 and a factor of 1, a LodDistance of 150 fades the base out completely
// and picks the LOD.
void ChooseAssemblyLevel(QE_Assembly* a, QE_AssemblyMesh* element)
{
    const int32_t count = (int32_t)element->LODs.ElementNum();
    bool chosen = false;
    for (int32_t level = -1; level < count; level++) {
        const int32_t id = level < 0 ? element->MeshId : element->LODs[(uint32_t)level]->MeshId;
        MeshInstance* j = InstanceOf(id);
        if (!j) {
            continue;
        }
        if (level >= 0) {
            j->State.EyeDistance = a->DistanceToEye;
        }
        // A level skipped here does not count as chosen, so the next one can still be drawn in its
        // place.
        if (!j->TrailingByte || !a->InView) {
            j->State.InView = 0;
            continue;
        }
        const float d = DetailScale(level < 0 ? element->DrawDistance : element->LODs[(uint32_t)level]->DrawDistance);
        // The fade takes up the last tenth of the draw distance: for d = 100 it is 0 up to 90, 0.5
        // at 95 and 1 from 100 on.
        const float x = a->LodDistance - 0.9f * d;
        const float span = d - 0.9f * d;
        float fade = 0.0f;
        if (x >= 0.0f) {
            // A level without a positive fade span (draw distance 0) is gone at any distance.
            fade = span > 0.0f ? 1.0f - powf(1.0f - Clamp(x / span, 0.0f, 1.0f), 1.0f) : 1.0f;
        }
        // Without fading, a level stays solid until the fade value reaches 0.99 and then goes in
        // one step.
        if (!a->LodFadeEnabled && fade < 0.99f) {
            fade = 0.0f;
        }
        j->LodFade = fade;
        if (fade >= 0.99f || chosen) {
            j->State.InView = 0;
        } else {
            j->State.InView = 1;
            chosen = true;
        }
        // Only the last level keeps a partial fade, since nothing follows it; nearer levels stay
        // solid until the next one takes over. Without LODs, count - 1 is -1 and the base mesh is
        // itself the last level.
        if (level != count - 1) {
            j->LodFade = 0.0f;
        }
    }
}

void QE_Assembly::UpdateAssemblyElement(QE_Assembly* a, float dt)
{
    if (!a) {
        return;
    }
    // 1. Visibility.
    if (a->AutoFrustumTest && AssemblyFrame.CameraFrustum) {
        // The result replaces any InView value the caller has set. With AutoFrustumTest off and no
        // ForceInView, the caller's value stands.
        const Frustum& f = *AssemblyFrame.CameraFrustum;
        if (!a->ForceInView && !IsSphereInFrustum(f, a->Position, a->FrustumRadius)) {
            a->InView = 0;
            a->CentreInView = 0;
        } else {
            a->InView = 1;
            a->CentreInView = IsPointInFrustum(f, a->Position) ? 1 : 0;
        }
    } else if (a->ForceInView) {
        // Without a frame frustum to test (an update off the frame's own step, or before the
        // first frame of a map) an assembly forced into view, the sky, is still in view: it
        // would otherwise keep the out-of-view state it was loaded with and never be drawn.
        a->InView = 1;
    }
    // 2. Flares that follow the assembly: in use, visible while it is in view and shown,
    // and placed by its matrices while in view.
    for (uint32_t i = 0; i < a->Flares.ElementNum(); i++) {
        // Needs no null test: an id that does not resolve gives the fallback flare.
        CFlare* flare = GetFlare(*a->Flares[i]);
        if (!flare->FollowsAssembly) {
            continue;
        }
        flare->InUse = 1;
        flare->Visible = (a->InView && a->Shown) ? 1 : 0;
        if (a->InView) {
            flare->Position = FlarePoint(flare->LocalPosition, a->WorldMatrix);
            flare->Direction = FlarePoint(flare->LocalDirection, a->RotationMatrix);
        }
    }
    // 3. The mesh flag, once.
    if (!a->MeshFlagsPushed) {
        for (uint32_t e = 0; e < a->Meshes.ElementNum(); e++) {
            QE_AssemblyMesh* element = a->Meshes[e];
            if (QE_Mesh* m = MeshOf(element->MeshId, "QE_Assembly::UpdateAssemblyElement")) {
                // DrawGroup belongs to the mesh, not the instance, so assemblies that share a mesh
                // share the value and the last one to push it wins.
                m->DrawGroup = a->MeshFlag;
            }
            for (uint32_t l = 0; l < element->LODs.ElementNum(); l++) {
                if (QE_Mesh* m = MeshOf(element->LODs[l]->MeshId, "QE_Assembly::UpdateAssemblyElement")) {
                    m->DrawGroup = a->MeshFlag;
                }
            }
        }
        // From here on MeshFlag is no longer read; a later change takes effect only if
        // MeshFlagsPushed is cleared as well.
        a->MeshFlagsPushed = 1;
    }
    // 4. Effects in view: beams, then (once the model is loaded) particles.
    if (a->InView) {
        // Frozen effects are still updated, with a step of 0, and not skipped. The lights further
        // down keep the real step.
        const float dt2 = QEngine && QEngine->EffectsFrozen ? 0.0f : dt;
        for (uint32_t i = 0; i < a->BeamEmitters.ElementNum(); i++) {
            if (CBeamEntity* beam = a->BeamEmitters[i]) {
                beam->UpdateBeamSystem(dt2);
            }
        }
        // Has to come before the emitters, which are handed MeshesLoaded.
        a->CheckIfAssemblyIsLoaded();
        for (uint32_t i = 0; i < a->ParticleEmitters.ElementNum(); i++) {
            CParticleEmiter* emitter = a->ParticleEmitters[i];
            // Skipping emitters beyond their draw distance also keeps the ratio passed below from
            // exceeding 1: at 50 of 200 it is 0.25.
            if (!emitter || emitter->DrawDistance < a->DistanceToEye) {
                continue;
            }
            // Kind 6 takes its source from a mesh, and the id is refreshed at each update in case
            // the element's mesh has changed. 1000 selects the collision mesh, other values index
            // Meshes, and an index out of range leaves the id as it was.
            if (emitter->EmissionKind == 6) {
                if (emitter->SourceElement == 1000) {
                    emitter->SourceMeshId = a->CollisionMesh;
                } else if (emitter->SourceElement >= 0 && (uint32_t)emitter->SourceElement < a->Meshes.ElementNum()) {
                    emitter->SourceMeshId = a->Meshes[(uint32_t)emitter->SourceElement]->MeshId;
                }
            }
            emitter->UpdateFromAssembly(dt2, a->DistanceToEye / emitter->DrawDistance, a->MeshesLoaded);
        }
    }
    // 5. Lights, in view or not: an emitter that left the view gives its light back.
    for (uint32_t i = 0; i < a->LightEmitters.ElementNum(); i++) {
        if (CLightEmitter* light = a->LightEmitters[i]) {
            light->InViewEnabled = a->InView;
            light->UpdateLightSlot();
            light->UpdateLightEmitter(dt, a->DistanceToEye);
        }
    }
    // 6. Mesh elements.
    for (uint32_t e = 0; e < a->Meshes.ElementNum(); e++) {
        QE_AssemblyMesh* element = a->Meshes[e];
        if (!element || element->MeshId == -1) {
            continue;
        }
        QE_Mesh* m = MeshOf(element->MeshId, "QE_Assembly::UpdateAssemblyElement");
        MeshInstance* in = InstanceOf(element->MeshId);
        if (!m || !in) {
            continue;
        }
        // Entered while the shadow distance is above 999. The values worked out below are under
        // that limit, so where one is set, the block does not run again for that mesh.
        if (m->EffectiveShadowDistance > 999.0f) {
            const uint32_t lods = element->LODs.ElementNum();
            float d = lods ? element->LODs[lods - 1]->DrawDistance : element->DrawDistance;
            if (AssemblyFrame.ModelDetail == 0) {
                d *= 0.6f;
            } else if (AssemblyFrame.ModelDetail == 1) {
                d *= 0.8f;
            }
            // A radius of 2 with a distance of 240 gives min(80, 240) = 80; a radius of 10 with
            // the same distance gives 168. A large model seen from 400 or further keeps -1,
            // meaning no new value, and is only capped by DrawShadowDistance.
            float v = -1.0f;
            if (a->FrustumRadius <= 3.0f) {
                v = fminf(a->FrustumRadius * 40.0f, d);
            } else if (d < 400.0f) {
                v = d * 0.7f;
            }
            // The whole chain gets the same value, so a change of level does not by itself change
            // how far the shadow reaches; each mesh's own DrawShadowDistance still limits it.
            for (int32_t level = -1; level < (int32_t)lods; level++) {
                const int32_t id = level < 0 ? element->MeshId : element->LODs[(uint32_t)level]->MeshId;
                QE_Mesh* lm = level < 0 ? m : MeshOf(id, "QE_Assembly::UpdateAssemblyElement");
                if (!lm) {
                    continue;
                }
                if (v >= 0.0f) {
                    lm->EffectiveShadowDistance = v;
                }
                lm->EffectiveShadowDistance = fminf(lm->EffectiveShadowDistance, lm->DrawShadowDistance);
            }
        }
        in->State.EyeDistance = a->DistanceToEye;
        // Must run before the copy loop below, which looks for the LOD that was put in view here.
        ChooseAssemblyLevel(a, element);
        qeMatrix r;
        // A fixed matrix is used as it stands, so Rotation and AngularVelocity have no effect on
        // such an instance.
        if (in->State.FixedMatrix) {
            r = in->Local;
        } else {
            float* rot = in->State.Rotation;
            const float* vel = in->State.AngularVelocity;
            for (int k = 0; k < 3; k++) {
                rot[k] += vel[k] * dt;
            }
            r = Euler(qeFloat3(rot[0], rot[1], rot[2]));
        }
        const MeshInstanceState& s = in->State;
        in->Third = Mul(Mul(Scaling(qeFloat3(s.Scale[0], s.Scale[1], s.Scale[2])), r),
                        Translation(qeFloat3(s.PositionOffset[0], s.PositionOffset[1], s.PositionOffset[2])));
        in->World = Mul(in->Third, a->WorldMatrix);
        MeshInstance* target = in;
        // The base instance holds the element's state, and the LOD in view takes a copy at each
        // update. A change made to the base therefore shows on whichever level is drawn, and one
        // made to these fields of a LOD is overwritten.
        for (uint32_t l = 0; l < element->LODs.ElementNum(); l++) {
            MeshInstance* j = InstanceOf(element->LODs[l]->MeshId);
            if (j && j->State.InView && a->InView) {
                memcpy(j->State.PositionOffset, s.PositionOffset, sizeof(s.PositionOffset));
                memcpy(j->State.Rotation, s.Rotation, sizeof(s.Rotation));
                memcpy(j->State.Scale, s.Scale, sizeof(s.Scale));
                memcpy(j->State.Color, s.Color, sizeof(s.Color));
                memcpy(j->State.Tint, s.Tint, sizeof(s.Tint));
                memcpy(j->State.ShaderVectors, s.ShaderVectors, sizeof(s.ShaderVectors));
                j->State.EyeDistance = s.EyeDistance;
                j->Local = in->Local;
                j->World = in->World;
                target = j;
                break;
            }
        }
        // One instance per element is stepped: the LOD that received the copy, or the base when no
        // LOD is in view.
        StepBlends(target, m, dt);
    }
    // 7. Lightning flicker.
    a->LightningTimer -= dt;
    // Fires at most once per update, however long the step was, and restarts from a full quarter
    // of a second. The random part lies between 0 and 0.999. The vector is set on the base
    // instance, so a LOD in view shows it from the next update.
    if (a->LightningTimer <= 0.0f) {
        a->LightningTimer = 0.25f;
        for (uint32_t e = 0; e < a->Meshes.ElementNum(); e++) {
            QE_AssemblyMesh* element = a->Meshes[e];
            if (element->SortCategory != ASC_LIGHTNING_FX) {
                continue;
            }
            if (MeshInstance* in = InstanceOf(element->MeshId)) {
                in->State.ShaderVectors[0][0] = (float)(rand() % 1000) / 1000.0f;
                in->State.ShaderVectors[0][1] = 1.5f;
                in->State.ShaderVectors[0][2] = 8.0f;
            }
        }
    }
}

// Meant for a root, since a child's Position is recomputed from its parent. Each call advances
// effects and rotation by a full frame step, so a second call in the same frame moves them twice.
void QE_Assembly::SetPositionAndUpdate(const qeFloat3& position)
{
    Position = position;
    EyePosition = EyePositionGlobal;
    UpdateAssembly(this, QEngine ? QEngine->FrameDelta : 0.0f, true, nullptr);
}

// Reaches the direct children only; MarkAssemblyTreeInView goes down the whole tree.
void QE_Assembly::SetInView(uint8_t value)
{
    InView = value;
    for (uint32_t i = 0; i < Children.ElementNum(); i++) {
        if (Children[i]) {
            Children[i]->InView = value;
        }
    }
}

// Like SetInView, it stops at the direct children.
void QE_Assembly::SetFlagTree(uint8_t value)
{
    AutoFrustumTest = value;
    for (uint32_t i = 0; i < Children.ElementNum(); i++) {
        if (Children[i]) {
            Children[i]->AutoFrustumTest = value;
        }
    }
}

void QE_Assembly::SetRotation(const qeFloat3& angles)
{
    OrthonormalizeMatrix(RotationMatrix, Euler(angles));
}

// The new turn stands on the left and so acts first, about the assembly's own axes.
// Orthonormalizing keeps rounding errors from building up into scale or skew over many calls.
void QE_Assembly::Rotate(const qeFloat3& angles)
{
    OrthonormalizeMatrix(RotationMatrix, Mul(Euler(angles), RotationMatrix));
}

void QE_Assembly::SetRotationMatrix(const qeMatrix& m)
{
    OrthonormalizeMatrix(RotationMatrix, m);
}

void QE_Assembly::SetDirection(qeFloat3& f, const qeFloat3& up)
{
    DirectionMatrix(RotationMatrix, f, up);
}

// Builds rows for side, up and forward; the given up vector is only a hint and is made
// perpendicular to f. With f = (0, 0, 1) and up = (0, 1, 0) the result is the identity. f is
// changed for the caller as well: it is normalized, and a zero vector becomes (1, 0, 0).
void DirectionMatrix(qeMatrix& rotation, qeFloat3& f, const qeFloat3& up)
{
    if (f.x == 0.0f && f.y == 0.0f && f.z == 0.0f) {
        f = qeFloat3(1, 0, 0);
    }
    f = NormalizeFloat3(f);
    const qeFloat3 n = NormalizeFloat3(up);
    // With f along the up axis the cross product would be zero and give no side vector, so f is
    // moved slightly off it.
    if ((f.x == n.x && f.y == n.y && f.z == n.z) || (f.x == -n.x && f.y == -n.y && f.z == -n.z)) {
        f = f + qeFloat3(1e-4f, 1e-4f, 1e-4f);
    }
    const qeFloat3 r0 = NormalizeFloat3(CrossFloat3(n, f));
    const qeFloat3 r1 = NormalizeFloat3(CrossFloat3(f, r0));
    rotation = qeMatrix(r0.x, r0.y, r0.z, 0, r1.x, r1.y, r1.z, 0, f.x, f.y, f.z, 0, 0, 0, 0, 1);
}

// The placed-model path ------------------------------------------------------------------

bool IsPlacedAssemblyInView(const QE_Assembly* a, const Frustum* frustum, const qeFloat3& centre)
{
    if (!a) {
        return false;
    }
    // No frustum to test against counts as in view.
    if (!frustum) {
        return true;
    }
    // Tests the centre that was passed in and not Position, as the assembly has not been placed
    // for this frame yet. The box test only refines a sphere that passed, and only where AABBUse
    // is set.
    if (!IsSphereInFrustum(*frustum, centre, a->FrustumRadius)) {
        return false;
    }
    return !a->AABBUse || IsBoxInFrustum(*frustum, centre, a->AABB);
}

void MarkAssemblyTreeInView(QE_Assembly* a, uint8_t value)
{
    if (!a) {
        return;
    }
    a->InView = value;
    for (uint32_t i = 0; i < a->Children.ElementNum(); i++) {
        MarkAssemblyTreeInView(a->Children[i], value);
    }
}

// A mesh still streaming in is reported by the mesh manager and passed over; its
// instance is stepped once it exists.
static void StepElementAnimation(int32_t id, float dt, const AssemblyStepCaller& caller)
{
    if (id < 0) {
        return;
    }
    // Reports a missing mesh under the caller's own source position when one is given, otherwise
    // under this one. The returned mesh is not needed.
    if (caller.Source) {
        GetMeshChecked((uint32_t)id, caller.Source, caller.Line, caller.Function);
    } else {
        GetMeshChecked((uint32_t)id, __FILE__, __LINE__, caller.Function);
    }
    MeshInstance* instance = GetMeshInstance((uint32_t)id);
    if (!instance || !instance->Animation || !instance->Animation->Active) {
        return;
    }
    UpdateAnimationSystem(&instance->Animation->Runtime, dt);
}

// Children are stepped after their parent, so a child on a parent's bone reads the pose
// of this frame.
void UpdateAssemblyAnimations(QE_Assembly* a, float dt, const AssemblyStepCaller& caller)
{
    if (!a) {
        return;
    }
    for (uint32_t i = 0; i < a->Meshes.ElementNum(); i++) {
        if (a->Meshes[i]) {
            // Only the base mesh's instance is stepped; the element's LODs are not visited.
            StepElementAnimation(a->Meshes[i]->MeshId, dt, caller);
        }
    }
    for (uint32_t i = 0; i < a->Children.ElementNum(); i++) {
        UpdateAssemblyAnimations(a->Children[i], dt, caller);
    }
}

void StepPlacedAssembly(QE_Assembly* a, float dt, const AssemblyStepCaller& caller)
{
    if (!a) {
        return;
    }
    // Poses come first, because placing a child that is attached to a bone reads the parent's
    // pose.
    UpdateAssemblyAnimations(a, dt, caller);
    QE_Assembly::UpdateAssembly(a, dt, true, nullptr);
    if (QEngine) {
        // Counts one per placed tree, not one per node.
        QEngine->UpdatedAssemblies++;
    }
}

bool UpdatePlacedAssembly(QE_Assembly* a, const Frustum* frustum, const qeFloat3& centre, float dt,
                          const AssemblyStepCaller& caller)
{
    if (!a) {
        return false;
    }
    const uint8_t was = a->InView;
    const uint8_t now = IsPlacedAssemblyInView(a, frustum, centre) ? 1 : 0;
    MarkAssemblyTreeInView(a, now);
    // A model that has just left the view gets one more step, so that its lights, flares and mesh
    // instances learn of it. With 1 before and 0 now it is stepped; on the next frame, with 0 and
    // 0, it costs only the view test.
    if (was || now) {
        StepPlacedAssembly(a, dt, caller);
    }
    return now != 0;
}

int LoadWorldModel(QE_Assembly* assembly, const wChar* path)
{
    const RenderDevice* device = GetRenderDevice();
    // Without a device nothing is loaded and the result is 1; otherwise the loader's own result is
    // passed on.
    if (!device || !device->Device) {
        return 1;
    }
    return QE_Assembly::LoadModelEntity(assembly, path, true, 0);
}
