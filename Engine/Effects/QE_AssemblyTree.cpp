// Showing, highlighting, the loaded test, copies and release of assemblies.
#include "QE_Assembly.h"
#include "QE_RenderDevice.h"
#include "QE_StaticMeshList.h"
#include "QE_FileIO.h"
#include "QE_Log.h"

#include <cstring>

namespace {

// Copies at most capacity - 1 characters and then writes the terminator itself, because wcsncpy
// leaves none when the source fills the buffer. With capacity 4, "abcdef" becomes "abc". A null
// source gives an empty string. Capacity must be at least 1, since the last slot is written in any
// case.
void CopyText(wChar* destination, const wChar* source, int capacity)
{
    wcsncpy(destination, source ? source : L"", (size_t)capacity - 1);
    destination[capacity - 1] = 0;
}

// A new instance of the same slot with the source instance's placement; -1 when the
// source has none.
int32_t CopyInstanceOf(int32_t sourceId)
{
    if (sourceId == -1) {
        return -1;
    }
    // The new instance goes into the slot that the source id maps to, so both instances draw from
    // the same mesh.
    const uint32_t id = AddMeshInstance(GetMeshIdSlot((uint32_t)sourceId));
    // 0xFFFFFFFF is the unsigned form of -1, so a failed add reaches the caller as the same "no
    // mesh" id that an empty source gives.
    if (id == 0xFFFFFFFFu) {
        return -1;
    }
    // Both pointers are looked up after the add, so neither is held across it.
    MeshInstance* target = GetMeshInstance(id);
    const MeshInstance* source = GetMeshInstance((uint32_t)sourceId);
    if (target && source) {
        // The new instance keeps its own number: the copy's element refers to it by that.
        CopyMeshInstanceParameters(target, source);
        target->MeshId = (int32_t)id;
    }
    return (int32_t)id;
}

void ReleaseId(int32_t id)
{
    // -1 marks an element without a mesh. The check comes before the cast, which would otherwise
    // pass 0xFFFFFFFF on as an id.
    if (id != -1) {
        ReleaseMesh((uint32_t)id);
    }
}

} // namespace

// Handles this assembly's own elements and their LODs; ShowAssembly is what walks down to the
// children. An id without an instance is logged and the walk goes on, so one missing mesh does not
// leave the rest in their old state.
void QE_Assembly::ShowAssemblyMeshes(bool show)
{
    for (uint32_t e = 0; e < Meshes.ElementNum(); e++) {
        QE_AssemblyMesh* element = Meshes[e];
        if (!element) {
            continue;
        }
        // Inner constructable parts stay hidden whatever is asked: show = true still gives 0 for
        // them and 1 for other categories. The LODs below take the same value as their element.
        const uint8_t v = element->SortCategory == ASC_CONSTRUCTABLE_INNER ? 0 : (show ? 1 : 0);
        if (MeshInstance* in = GetMeshInstance((uint32_t)element->MeshId)) {
            in->State.Visible = v;
        } else {
            LogMessage(L"\tShowAssembly Ms<%d>", element->MeshId);
        }
        for (uint32_t l = 0; l < element->LODs.ElementNum(); l++) {
            if (MeshInstance* in = GetMeshInstance((uint32_t)element->LODs[l]->MeshId)) {
                in->State.Visible = v;
            } else {
                LogMessage(L"\tShowAssembly Lo <%d>", element->LODs[l]->MeshId);
            }
        }
    }
}

// Applies the state to meshes, particle emitters, flares and lights, records it in Shown, then
// repeats it for each child with the same arguments, so the whole subtree follows the root.
void QE_Assembly::ShowAssembly(bool show, int mode)
{
    ShowAssemblyMeshes(show);
    for (uint32_t i = 0; i < ParticleEmitters.ElementNum(); i++) {
        if (show) {
            ParticleEmitters[i]->StartEmiter(mode);
        } else {
            ParticleEmitters[i]->SetEmiterEnabled(mode);
        }
    }
    for (uint32_t i = 0; i < Flares.ElementNum(); i++) {
        GetFlare(*Flares[i])->Shown = show ? 1 : 0;
    }
    for (uint32_t i = 0; i < LightEmitters.ElementNum(); i++) {
        if (LightEmitters[i]) {
            LightEmitters[i]->SetShown(show ? 1 : 0);
        }
    }
    Shown = show ? 1 : 0;
    for (uint32_t i = 0; i < Children.ElementNum(); i++) {
        if (Children[i]) {
            Children[i]->ShowAssembly(show, mode);
        }
    }
}

// Writes the same value to each element and its LODs, then recurses into the children. Ids without
// an instance are passed over without a log line, unlike in ShowAssemblyMeshes.
void QE_Assembly::SetHighlight(int value)
{
    for (uint32_t e = 0; e < Meshes.ElementNum(); e++) {
        QE_AssemblyMesh* element = Meshes[e];
        if (MeshInstance* in = GetMeshInstance((uint32_t)element->MeshId)) {
            in->Highlight = value;
        }
        for (uint32_t l = 0; l < element->LODs.ElementNum(); l++) {
            if (MeshInstance* in = GetMeshInstance((uint32_t)element->LODs[l]->MeshId)) {
                in->Highlight = value;
            }
        }
    }
    for (uint32_t i = 0; i < Children.ElementNum(); i++) {
        if (Children[i]) {
            Children[i]->SetHighlight(value);
        }
    }
}

void SetAssemblyHighlight(QE_Assembly* assembly, int value)
{
    if (assembly) {
        assembly->SetHighlight(value);
    }
}

// Searches direct children only, not their descendants. The comparison is case-sensitive and the
// first match wins. Children without a key name are skipped, so an empty name finds nothing.
QE_Assembly* QE_Assembly::GetChildAssemblyByKeyName(const wChar* name)
{
    if (!name) {
        return nullptr;
    }
    for (uint32_t i = 0; i < Children.ElementNum(); i++) {
        QE_Assembly* child = Children[i];
        if (child && child->KeyName[0] && wcscmp(child->KeyName, name) == 0) {
            return child;
        }
    }
    return nullptr;
}

// Returns 0 on success and 1 on failure, so the result must not be read as a boolean. The child is
// linked to its parent and its offsets and rotations are zeroed before the model is read into it.
int QE_Assembly::AddChildAssemblyFromFile(QE_Assembly* parent, const wChar* path)
{
    if (!parent || !path || !path[0]) {
        return 1;
    }
    QE_Assembly* child = parent->Children.AddNew();
    child->Parent = parent;
    child->LocalPosition = qeFloat3(0.0f, 0.0f, 0.0f);
    child->RotstionArCenterOfMass = qeFloat3(0.0f, 0.0f, 0.0f);
    child->RotationArParent = qeFloat3(0.0f, 0.0f, 0.0f);
    child->AngularVelArCenterOfMass = qeFloat3(0.0f, 0.0f, 0.0f);
    child->AngularVelArParent = qeFloat3(0.0f, 0.0f, 0.0f);
    if (LoadModelEntity(child, path, true, 0) != 0) {
        LogMessage(L"Error: Assembly LoadModelSubEntity <%s> ChildAssembly->LoadModelEntity <%s> NotExist", parent->FileName,
                   path);
        return 1;
    }
    return 0;
}

// Finds the child by pointer among the direct children. A deeper descendant is not found and gives
// false.
bool QE_Assembly::RemoveChildAssembly(QE_Assembly* parent, QE_Assembly* child)
{
    if (!parent || !child) {
        return false;
    }
    for (uint32_t i = 0; i < parent->Children.ElementNum(); i++) {
        if (parent->Children[i] == child) {
            // Elements go first, because Release only empties the lists and logs whatever they
            // still hold as an error. The list entry is removed last, as both calls still need the
            // child. Returning at once means the shifted indices are not walked further.
            child->ReleaseAssemblyElements();
            child->Release();
            parent->Children.DeleteElementOrder(i);
            return true;
        }
    }
    return false;
}

// Passes callback and user on to each element, which visits its own instances. Child assemblies
// are not visited, so a caller wanting the whole tree must recurse itself.
void QE_Assembly::ForAllMeshInstanceLODs(AssemblyInstanceCallback callback, void* user)
{
    if (!callback) {
        return;
    }
    for (uint32_t e = 0; e < Meshes.ElementNum(); e++) {
        Meshes[e]->ForAllMeshInstanceLODs(callback, user);
    }
}

void QE_Assembly::CheckIfAssemblyIsLoaded()
{
    // A finished result is kept: once AllLoaded is 1 the meshes are not looked at again until
    // ReleaseAssemblyElements clears it.
    if (AllLoaded) {
        return;
    }
    // The flags start as loaded and the first mesh that is not ready clears its own, so each loop
    // can stop there.
    MeshesLoaded = CollisionMeshesLoaded = ConvexMeshesLoaded = ElementsReset = 1;
    for (uint32_t e = 0; e < Meshes.ElementNum(); e++) {
        QE_Mesh* mesh = GetMeshChecked((uint32_t)Meshes[e]->MeshId, __FILE__, __LINE__,
                                       "QE_Assembly::CheckIfAssemblyIsLoaded");
        if (!mesh) {
            LogMessage(L"Error! CheckIfAssemblyIsLoaded <%s> %d", FileName, (int)e);
        }
        // Visible meshes must be both created and in the loaded state, while the convex meshes
        // below only need to be created.
        if (!mesh || !mesh->CreatedSynchronously || mesh->LoadState != MESH_LOADED) {
            MeshesLoaded = 0;
            break;
        }
    }
    for (uint32_t i = 0; i < ConvexCollisionMeshes.ElementNum(); i++) {
        QE_Mesh* mesh = GetMeshChecked((uint32_t)*ConvexCollisionMeshes[i], __FILE__, __LINE__,
                                       "QE_Assembly::CheckIfAssemblyIsLoaded");
        if (!mesh) {
            LogMessage(L"Error! CheckIfAssemblyIsLoaded ConvexCollisionMesh <%s> %d", FileName, (int)i);
        }
        if (!mesh || !mesh->CreatedSynchronously) {
            ConvexMeshesLoaded = 0;
            break;
        }
    }
    // The loop above leaves the flag at 1 when there are no meshes at all, so the count is checked
    // here: an assembly with zero elements does not count as loaded. Having no convex meshes is
    // normal, by contrast, and counts as ready.
    MeshesLoaded = (MeshesLoaded && Meshes.ElementNum() > 0) ? 1 : 0;
    if (ConvexCollisionMeshes.ElementNum() == 0) {
        ConvexMeshesLoaded = 1;
    }
    AllLoaded = (MeshesLoaded && CollisionMeshesLoaded && ConvexMeshesLoaded) ? 1 : 0;
}

// Gives the copy its own instance for the element and for each LOD, so releasing one assembly does
// not give back the ids of the other. LODs are appended, so the target element must start without
// any. An id of -1 stays -1.
void CopyAssemblyMesh(QE_AssemblyMesh* e, const QE_AssemblyMesh* f)
{
    e->DrawDistance = f->DrawDistance;
    e->SortCategory = f->SortCategory;
    e->MeshId = CopyInstanceOf(f->MeshId);
    for (uint32_t l = 0; l < f->LODs.ElementNum(); l++) {
        QE_AssemblyMeshLOD* lod = e->LODs.AddNew();
        lod->DrawDistance = f->LODs[l]->DrawDistance;
        lod->MeshId = CopyInstanceOf(f->LODs[l]->MeshId);
        lod->StreamDistance = f->LODs[l]->StreamDistance;
    }
    e->AssemblyMeshReserved = f->AssemblyMeshReserved;
    e->StreamDistance = f->StreamDistance;
    e->Instanced = 0;
}

// Prepares animations for copied instances that have none yet. Only the main mesh of each element
// is looked at, not its LODs or child assemblies. The loop skips with continue rather than return,
// so that RENDER_UNLOCK is reached.
void GiveCopiedMeshesTheirPlayers(QE_Assembly* assembly)
{
    RENDER_LOCK();
    for (uint32_t e = 0; e < assembly->Meshes.ElementNum(); e++) {
        const QE_AssemblyMesh* element = assembly->Meshes[e];
        if (!element || element->MeshId == -1) {
            continue;
        }
        QE_Mesh* mesh = GetMeshById(GetMeshIdSlot((uint32_t)element->MeshId));
        MeshInstance* instance = GetMeshInstance((uint32_t)element->MeshId);
        const bool animated = mesh && (mesh->AnimationFiles.Size > 0 || mesh->AnimationSystemFileName[0] != 0);
        // An instance that already has an Animation is left alone, so calling this again is
        // harmless for it. A mesh not yet loaded, or whose animations are still loading, is passed
        // over and needs a later call.
        if (animated && instance && !instance->Animation && mesh->LoadState == MESH_LOADED
            && mesh->AnimationLoadState != ANIMATION_LOADING) {
            mesh->PrepareInstanceAnimations(instance);
        }
    }
    RENDER_UNLOCK();
}

// Returns the first model read from this file, ignoring case. Models without meshes are skipped,
// so an entry whose elements were released is not offered as a source.
const QE_Assembly* FindModelOfFile(const CContainer<QE_Assembly>& models, const wChar* file)
{
    if (!file || !file[0]) {
        return nullptr;
    }
    for (uint32_t i = 0; i < models.ElementNum(); i++) {
        const QE_Assembly* model = models[i];
        if (model && model->Meshes.ElementNum() > 0 && _wcsicmp(model->FileName, file) == 0) {
            return model;
        }
    }
    return nullptr;
}

void QE_Assembly::CopyAssembly(QE_Assembly* destination, const QE_Assembly* source)
{
    // Copying onto itself must be refused: CopyInto appends to the destination while it walks the
    // source up to its current count, so the mesh loop would keep growing its own list and not
    // end.
    if (!destination || !source || destination == source) {
        LogMessage(L"Error! CopyAssembly: no source or destination");
        return;
    }
    source->CopyInto(destination, 0);
}

// Appends to the lists of d without clearing them and overwrites its CollisionMesh id without
// releasing it, so d should be empty on entry. Depth is 0 for the root and rises by one per level
// of children.
bool QE_Assembly::CopyInto(QE_Assembly* d, int depth) const
{
    const QE_Assembly* s = this;
    for (uint32_t e = 0; e < s->Meshes.ElementNum(); e++) {
        CopyAssemblyMesh(d->Meshes.AddNew(), s->Meshes[e]);
    }
    for (uint32_t i = 0; i < s->ParticleEmitters.ElementNum(); i++) {
        const CParticleEmiter* from = s->ParticleEmitters[i];
        CParticleEmiter* to = d->ParticleEmitters.AddNew();
        CopyParticleEmiter(from, to);
        // The pointer is turned to the copy's own matrix; keeping the source's would make the
        // emitter follow the source and dangle once that is gone. An emitter without a matrix
        // stays without one. The copy must therefore stay at the same address while its emitters
        // live.
        to->SetWorldMatrix(from->GetWorldMatrix() ? &d->WorldMatrix : nullptr);
        to->RunFlags[0] = to->RunFlags[1] = 0;
        to->RunFlags[2] = to->RunFlags[3] = 1;
    }
    for (uint32_t i = 0; i < s->LightEmitters.ElementNum(); i++) {
        const CLightEmitter* from = s->LightEmitters[i];
        if (!from) {
            continue;
        }
        CLightEmitter* to = new CLightEmitter();
        to->CopyLightEmitter(*from);
        // Same rule as for the particle emitters: attached lights follow the copy's matrix,
        // unattached ones keep null.
        to->ParentMatrix = from->ParentMatrix ? &d->WorldMatrix : nullptr;
        d->LightEmitters.Add(to);
    }
    for (uint32_t i = 0; i < s->Dummies.ElementNum(); i++) {
        d->Dummies.AddValue(*s->Dummies[i]);
        // More than four dummies are only reported. The fifth is still added and the copy goes on.
        if (d->Dummies.ElementNum() > 4) {
            LogMessage(L"Error! C Dummy:%d <%s> %d %d", (int)d->Dummies.ElementNum(), d->FileName, (int)i,
                       (int)s->Dummies.ElementNum());
        }
    }
    d->CollisionMesh = CopyInstanceOf(s->CollisionMesh);
    if (s->ConvexCollisionMeshes.ElementNum() == 0) {
        d->ConvexCollisionMeshes.DeleteAllPointers();
    }
    for (uint32_t i = 0; i < s->ConvexCollisionMeshes.ElementNum(); i++) {
        // A failed copy is stored as -1 rather than dropped, so the indices match those of the
        // source. ReleaseId ignores such entries later.
        d->ConvexCollisionMeshes.AddValue(CopyInstanceOf(*s->ConvexCollisionMeshes[i]));
    }
    if (s->BeamEmitters.ElementNum() > 0) {
        LogMessage(L"Error! CopyAssembly Beam <%s>", s->FileName);
    }
    // A copy without its source's flares would lose them for good: each gets a flare of
    // its own, so that releasing one copy leaves the other's lit.
    for (uint32_t i = 0; i < s->Flares.ElementNum(); i++) {
        const int32_t copy = CopyFlare(*s->Flares[i]);
        // A negative result means no flare was made. It is left out, so the copy's list can be
        // shorter than the source's.
        if (copy >= 0) {
            d->Flares.AddValue(copy);
        }
    }
    CopyText(d->FileName, s->FileName, ASSEMBLY_PATH_CAPACITY);
    CopyText(d->KeyName, s->KeyName, ASSEMBLY_KEY_CAPACITY);
    d->MeshFlag = s->MeshFlag;
    d->ForceInView = s->ForceInView;
    d->AutoFrustumTest = s->AutoFrustumTest;
    d->LodFadeEnabled = s->LodFadeEnabled;
    d->InView = s->InView;
    d->FrustumRadius = s->FrustumRadius;
    d->MaxDrawDistance = s->MaxDrawDistance;
    d->Mobility = s->Mobility;
    d->AABB = s->AABB;
    d->CollisionAABB = s->CollisionAABB;
    d->AABBUse = s->AABBUse;
    d->Mass = s->Mass;
    d->Hittable = s->Hittable;
    d->HitSphereDistance = s->HitSphereDistance;
    d->HitModelDistance = s->HitModelDistance;
    d->Position = s->Position;
    d->Angles = s->Angles;
    d->RotationMatrix = s->RotationMatrix;
    d->Shown = s->Shown;
    d->AttachToBoneEnabled = s->AttachToBoneEnabled;
    CopyText(d->BoneName, s->BoneName, ASSEMBLY_KEY_CAPACITY);
    d->Offset = s->Offset;
    d->GameValues = s->GameValues;
    for (uint32_t i = 0; i < s->Children.ElementNum(); i++) {
        const QE_Assembly* k = s->Children[i];
        if (!k) {
            continue;
        }
        QE_Assembly* n = d->Children.AddNew();
        // Only the first element decides whether a child counts as animated. A child without
        // meshes, or whose first id is -1, takes the plain copy path.
        const MeshInstance* first = (k->Meshes.ElementNum() > 0 && k->Meshes[0]->MeshId != -1)
                                        ? GetMeshInstance((uint32_t)k->Meshes[0]->MeshId)
                                        : nullptr;
        // Levels 0 to ASSEMBLY_MAX_DEPTH - 1 are filled. A child beyond that is still added and
        // placed below, but stays without elements, which bounds the recursion.
        if (depth + 1 >= ASSEMBLY_MAX_DEPTH) {
            LogMessage(L"Error! CopyAssembly <%s>: children nest deeper than %d", s->FileName, ASSEMBLY_MAX_DEPTH);
        } else if (first && first->Animation) {
            // Animation systems belong to one instance: an animated child is read again.
            LoadModelEntity(n, k->FileName, true, 0);
        } else {
            k->CopyInto(n, depth + 1);
        }
        // Set after either path, since CopyInto leaves the parent link, the placement relative to
        // it and the scale untouched. The key name is written here too because a child read again
        // from its file did not get it from k.
        n->Parent = d;
        n->LocalPosition = k->LocalPosition;
        n->RotstionArCenterOfMass = k->RotstionArCenterOfMass;
        n->RotationArParent = k->RotationArParent;
        n->AngularVelArCenterOfMass = k->AngularVelArCenterOfMass;
        n->AngularVelArParent = k->AngularVelArParent;
        SetAssemblyScale(n, k->Scale);
        CopyText(n->KeyName, k->KeyName, ASSEMBLY_KEY_CAPACITY);
    }
    return true;
}

// Gives back what the assembly holds, children first, and leaves the object itself with its names
// and settings, ready to be loaded again. Each id or emitter is released before the list holding
// it is emptied, as the list is the only place here where it can be found.
void QE_Assembly::ReleaseAssemblyElements()
{
    for (uint32_t i = 0; i < Children.ElementNum(); i++) {
        if (QE_Assembly* child = Children[i]) {
            child->ReleaseAssemblyElements();
            child->Release();
        }
    }
    Children.DeleteAllPointers();
    // Clearing this makes CheckIfAssemblyIsLoaded test the meshes afresh after a reload; the
    // separate flags are recomputed there.
    AllLoaded = 0;
    MeshesLoaded = CollisionMeshesLoaded = ConvexMeshesLoaded = ElementsReset = 1;
    // At shutdown the stack may have gone before the last assemblies: ids it no longer
    // holds have nothing to give back.
    for (uint32_t i = 0; i < Flares.ElementNum(); i++) {
        if (IsFlareId(*Flares[i])) {
            ReleaseFlare(*Flares[i]);
        }
    }
    Flares.DeleteAllPointers();
    for (uint32_t e = 0; e < Meshes.ElementNum(); e++) {
        QE_AssemblyMesh* element = Meshes[e];
        ReleaseId(element->MeshId);
        for (uint32_t l = 0; l < element->LODs.ElementNum(); l++) {
            ReleaseId(element->LODs[l]->MeshId);
        }
        element->LODs.DeleteAllPointers();
    }
    Meshes.DeleteAllPointers();
    ReleaseId(CollisionMesh);
    // Reset so that a second call does not give the same id back twice and Release does not report
    // it as left over.
    CollisionMesh = -1;
    for (uint32_t i = 0; i < CollisionMeshes.ElementNum(); i++) {
        ReleaseId(*CollisionMeshes[i]);
    }
    CollisionMeshes.DeleteAllPointers();
    for (uint32_t i = 0; i < ConvexCollisionMeshes.ElementNum(); i++) {
        ReleaseId(*ConvexCollisionMeshes[i]);
    }
    ConvexCollisionMeshes.DeleteAllPointers();
    for (uint32_t i = 0; i < ParticleEmitters.ElementNum(); i++) {
        ParticleEmitters[i]->RunFlags[1] = 1;
        ParticleEmitters[i]->Release();
    }
    ParticleEmitters.DeleteAllPointers();
    for (uint32_t i = 0; i < LightEmitters.ElementNum(); i++) {
        if (LightEmitters[i]) {
            LightEmitters[i]->ReleaseLightEmitter();
        }
    }
    LightEmitters.DeleteAllPointers();
    for (uint32_t i = 0; i < BeamEmitters.ElementNum(); i++) {
        if (BeamEmitters[i]) {
            BeamEmitters[i]->ReleaseBeamEntity();
        }
    }
    BeamEmitters.DeleteAllPointers();
    Dummies.DeleteAllPointers();
    // Named dummies belong to the elements read with them: they go too, so a released
    // assembly that is loaded again does not keep the old ones.
    NamedDummies.DeleteAllPointers();
    AllLoaded = 0;
}

// Empties the lists without giving back mesh ids, flares or emitters, so ReleaseAssemblyElements
// has to run first. Anything still listed at this point is logged as an error and then dropped.
void QE_Assembly::Release()
{
    struct Leftover {
        uint32_t     Count;
        // Used as the format string itself, so each line must hold exactly one %s, filled with
        // FileName.
        const wChar* Line;
    } const leftovers[] = {
        { Meshes.ElementNum(), L"Error! QE_Assembly Release <%s> AssemblyMesh.ElementNum() > 0" },
        { ParticleEmitters.ElementNum(), L"Error! QE_Assembly Release <%s> ParticleEmiter.ElementNum() > 0" },
        { LightEmitters.ElementNum(), L"Error! QE_Assembly Release <%s> LightEmitter.ElementNum() > 0" },
        { BeamEmitters.ElementNum(), L"Error! QE_Assembly Release <%s> BeamEmiter.ElementNum() > 0" },
        { Dummies.ElementNum(), L"Error! QE_Assembly Release <%s> Dummy.ElementNum() > 0" },
        { ConvexCollisionMeshes.ElementNum(), L"Error! QE_Assembly Release <%s> ConvexCollisionMesh.ElementNum() > 0" },
        { CollisionMeshes.ElementNum(), L"Error! QE_Assembly Release <%s> CollisionMeshes.ElementNum() > 0" },
        { Flares.ElementNum(), L"Error! QE_Assembly Release <%s> Flares.ElementNum() > 0" },
    };
    for (const Leftover& l : leftovers) {
        if (l.Count > 0) {
            LogMessage(l.Line, FileName);
        }
    }
    // Checked apart from the table because it is a single id, where -1 means none, and not a
    // count.
    if (CollisionMesh != -1) {
        LogMessage(L"Error! QE_Assembly Release <%s> CollisionMesh != 0xFFFFFFFF", FileName);
    }
    Flares.DeleteAllPointers();
    CollisionMeshes.DeleteAllPointers();
    ConvexCollisionMeshes.DeleteAllPointers();
    NamedDummies.DeleteAllPointers();
    Dummies.DeleteAllPointers();
    BeamEmitters.DeleteAllPointers();
    LightEmitters.DeleteAllPointers();
    ParticleEmitters.DeleteAllPointers();
    for (uint32_t e = 0; e < Meshes.ElementNum(); e++) {
        Meshes[e]->LODs.DeleteAllPointers();
    }
    Meshes.DeleteAllPointers();
    // After ReleaseAssemblyElements this list is already empty, so the recursion only has work
    // when that call was left out or children were added since.
    for (uint32_t i = 0; i < Children.ElementNum(); i++) {
        if (Children[i]) {
            Children[i]->Release();
        }
    }
    Children.DeleteAllPointers();
}

// Removes one element together with its LODs. An index past the end is ignored: with 3 elements,
// index 3 does nothing.
void QE_Assembly::RemoveMeshElement(uint16_t index)
{
    if (index >= Meshes.ElementNum()) {
        return;
    }
    QE_AssemblyMesh* element = Meshes[index];
    // The ids are given back while the element still exists; the pointer must not be used after
    // DeletePointer.
    ReleaseId(element->MeshId);
    for (uint32_t l = 0; l < element->LODs.ElementNum(); l++) {
        ReleaseId(element->LODs[l]->MeshId);
    }
    element->LODs.DeleteAllPointers();
    Meshes.DeletePointer(index);
}

// Tests for the four bytes 'b', 'i', 'n', 0. The checks run left to right, so a null or closed
// file gives false before any read. The file is not rewound here, so a caller must account for the
// bytes already read.
bool IsBinaryModelFile(QE_FileIO* file)
{
    uint8_t magic[4] = { 0, 0, 0, 0 };
    return file && file->IsOpen() && file->ReadBytes(magic, 4) && magic[0] == 'b' && magic[1] == 'i' &&
           magic[2] == 'n' && magic[3] == 0;
}
