// The binary form of assembly files: "bin" and a zero, then one assembly body whose
// property block and mesh instance placements are raw records and whose children are
// nested bodies. Every count is checked against the bytes left before anything is made,
// every fixed UTF-16 field gets a terminator, and a record whose mesh could not be made
// is still read to its end so that the rest of the file parses.
#include "QE_Assembly.h"
#include "QE_AssemblyFiles.h"
#include "QE_ByteCursor.h"
#include "QE_FileIO.h"
#include "QE_StaticMeshList.h"
#include "QE_AnimationSystem.h"
#include "QE_StaticMeshList.h"
#include "QE_Log.h"

#include <cstring>

namespace {

const int32_t PATH_BYTES       = 512;
const int32_t EFFECT_RECORD_VERSION = 1;
const int32_t ANIM_PATH_BYTES  = 520;
const int32_t INSTANCE_BYTES   = 4 + MESH_STATE_BYTES;
const int64_t LOD_BYTES        = 4 + PATH_BYTES * 2 + INSTANCE_BYTES + 8;
const int64_t MESH_MIN_BYTES   = 4 + 20 + PATH_BYTES * 2 + 4 + PATH_BYTES + INSTANCE_BYTES + 4;
const int64_t MESH_PATH_BYTES  = PATH_BYTES + INSTANCE_BYTES;
const int64_t FLARE_MIN_BYTES  = 4 + 100 + 4;
// The effect records' smallest forms: the earlier layout's path record, the whole
// entity's record (version, parameters, version, template, two counts, two empty curves;
// a beam: version, parameters, count, three empty curves, version, template) being longer.
const int64_t CURVE_MIN_BYTES    = 4 + 13 + 4;
const int64_t PARTICLE_TAIL      = 12 + 1 + 4 + 4;
const int64_t PARTICLE_MIN_BYTES = PATH_BYTES + PARTICLE_TAIL;
const int64_t BEAM_MIN_BYTES     = PATH_BYTES + 12 + 12 + 1;
static_assert(4 + 809 + 4 + 140 + 4 + 4 + 2 * CURVE_MIN_BYTES + PARTICLE_TAIL > PARTICLE_MIN_BYTES);
static_assert(4 + 624 + 4 + 3 * CURVE_MIN_BYTES + 4 + 104 + 1 > BEAM_MIN_BYTES);
const int64_t LIGHT_BYTES      = PATH_BYTES + 12 + 1 + 4;
const int64_t BODY_MIN_BYTES   = 4 + 84 + ASSEMBLY_PROPERTY_BLOCK_BYTES + 4 * 6 + 1 + 4 * 4;

// A count of records of at least recordBytes each that the rest of the file can hold.
bool ReadCount(QE_ByteCursor& c, int64_t recordBytes, int32_t* count, const wChar* what, const wChar* file)
{
    int32_t n = 0;
    if (!c.Read(&n, 4)) {
        LogMessage(L"Error! LoadFromFileBin <%s>: the file ends before the %s count", file, what);
        return false;
    }
    if (n < 0) {
        n = 0;                                 // a negative count reads nothing
    }
    if ((int64_t)n * recordBytes > c.BytesLeft()) {
        LogMessage(L"Error! LoadFromFileBin <%s>: %d %s do not fit the %lld bytes left", file, n, what,
                   (long long)c.BytesLeft());
        return false;
    }
    *count = n;
    return true;
}

// A fixed UTF-16 field without a terminator is cut to its last unit, and logged.
void Terminate(wChar* field, int units, const wChar* what)
{
    for (int i = 0; i < units; i++) {
        if (field[i] == 0) {
            return;
        }
    }
    field[units - 1] = 0;
    LogMessage(L"Error! LoadFromFileBin: the %s field has no terminator <%s>", what, field);
}

// Which layout an effect record has. The whole record starts with its version word, 1;
// the earlier layout started with the effect file's path, whose first two UTF-16 units
// are never a 1 and a terminator. The word is only looked at, not consumed.
bool EffectRecordLayout(QE_ByteCursor& c, bool* whole)
{
    int32_t first = 0;
    if (!c.Read(&first, 4) || !c.Back(4)) {
        return false;
    }
    *whole = first == EFFECT_RECORD_VERSION;
    return true;
}

bool ReadPath(QE_ByteCursor& c, wChar* destination, int units)
{
    if (!c.Read(destination, (int64_t)units * 2)) {
        return false;
    }
    Terminate(destination, units, L"path");
    return true;
}

// The instance record into the instance, or over nothing when it is missing.
bool ReadInstance(QE_ByteCursor& c, MeshInstance* instance)
{
    int32_t version = 0;
    MeshInstanceState state;
    if (!c.Read(&version, 4) || !c.Read(&state, sizeof(state))) {
        return false;
    }
    if (instance) {
        state.InUse = instance->State.InUse;
        state.HandedOut[0] = instance->State.HandedOut[0];
        state.HandedOut[1] = instance->State.HandedOut[1];
        instance->State = state;
    }
    return true;
}

int32_t MakeMesh(const wChar* file, bool unique, const wChar* material, CGrowableArray<AnimationFileName>* animations,
                 const wChar* animationSystem)
{
    const uint32_t id = CreateMesh(file, unique, true, 0, material[0] ? material : nullptr, animations,
                                   animationSystem && animationSystem[0] ? animationSystem : nullptr);
    return id == 0xFFFFFFFFu ? -1 : (int32_t)id;
}

MeshInstance* InstanceOf(int32_t id)
{
    return id == -1 ? nullptr : GetMeshInstance((uint32_t)id);
}

// A mesh path record: the id, or -1 (the record is consumed either way); false when the
// file ends inside it.
bool ReadMeshPath(QE_ByteCursor& c, int32_t* id, const wChar* owner)
{
    wChar file[ASSEMBLY_PATH_CAPACITY];
    if (!ReadPath(c, file, ASSEMBLY_PATH_CAPACITY)) {
        return false;
    }
    *id = MakeMesh(file, false, L"", nullptr, nullptr);
    MeshInstance* in = InstanceOf(*id);
    if (!in) {
        LogMessage(L"Error! LoadFromFileBin <%s>: mesh <%s> has no instance", owner, file);
        *id = -1;
    }
    return ReadInstance(c, in);
}

void SetSortCategory(QE_AssemblyMesh*, int32_t, QE_Mesh*, MeshInstance* instance, void* user)
{
    if (instance && user) {
        instance->SortCategory = *(const int32_t*)user;
    }
}

} // namespace

bool QE_AssemblyMesh::LoadAssemblyMeshFromFileBin(QE_ByteCursor& c, const wChar* owner)
{
    int32_t version = 0;
    struct {
        float    DrawDistance;
        float    StreamDistance;
        int32_t  Instanced;
        uint32_t Reserved;
        int32_t  SortCategory;
    } block;
    static_assert(sizeof(block) == 20);
    wChar file[ASSEMBLY_PATH_CAPACITY];
    wChar material[ASSEMBLY_PATH_CAPACITY];
    wChar animationSystem[ASSEMBLY_PATH_CAPACITY];
    if (!c.Read(&version, 4) || !c.Read(&block, sizeof(block)) || !ReadPath(c, file, ASSEMBLY_PATH_CAPACITY) ||
        !ReadPath(c, material, ASSEMBLY_PATH_CAPACITY)) {
        LogMessage(L"Error! LoadAssemblyMeshFromFileBin <%s>: the file ends inside a mesh element", owner);
        return false;
    }
    DrawDistance = block.DrawDistance;
    StreamDistance = block.StreamDistance;
    Instanced = block.Instanced;
    AssemblyMeshReserved = block.Reserved;
    SortCategory = block.SortCategory;
    int32_t animationCount = 0;
    if (!ReadCount(c, ANIM_PATH_BYTES, &animationCount, L"animation files", owner)) {
        return false;
    }
    CGrowableArray<AnimationFileName> animations;
    if (animationCount > 0 && (FAILED(animations.SetSize(animationCount)) || animations.Size != animationCount)) {
        return false;
    }
    for (int32_t i = 0; i < animationCount; i++) {
        if (!ReadPath(c, animations[i].Path, ANIMATION_PATH_CAPACITY)) {
            return false;
        }
    }
    if (!ReadPath(c, animationSystem, ASSEMBLY_PATH_CAPACITY)) {
        return false;
    }
    MeshId = MakeMesh(file, Instanced != 0, material, animationCount ? &animations : nullptr, animationSystem);
    MeshInstance* in = InstanceOf(MeshId);
    if (!in) {
        LogMessage(L"Error! LoadAssemblyMeshFromFileBin <%s>: mesh <%s> has no instance", owner, file);
    }
    // The record is read even without an instance, so that the rest of the file parses.
    if (!ReadInstance(c, in)) {
        return false;
    }
    int32_t lods = 0;
    if (!ReadCount(c, LOD_BYTES, &lods, L"levels of detail", owner)) {
        return false;
    }
    for (int32_t l = 0; l < lods; l++) {
        QE_AssemblyMeshLOD* lod = LODs.AddNew();
        wChar lodMaterial[ASSEMBLY_PATH_CAPACITY];
        wChar lodFile[ASSEMBLY_PATH_CAPACITY];
        if (!c.Read(&version, 4) || !ReadPath(c, lodMaterial, ASSEMBLY_PATH_CAPACITY) ||
            !ReadPath(c, lodFile, ASSEMBLY_PATH_CAPACITY)) {
            return false;
        }
        lod->MeshId = MakeMesh(lodFile, Instanced != 0, lodMaterial, nullptr, nullptr);
        MeshInstance* lodInstance = InstanceOf(lod->MeshId);
        if (!lodInstance) {
            LogMessage(L"Error! LoadAssemblyMeshFromFileBin <%s>: LOD mesh <%s> has no instance", owner, lodFile);
        }
        float distances[2];
        if (!ReadInstance(c, lodInstance) || !c.Read(distances, 8)) {
            return false;
        }
        lod->DrawDistance = distances[0];
        lod->StreamDistance = distances[1];
    }
    // An element whose main mesh has no instance is consumed whole (logged above): the
    // caller drops it and the rest of the assembly still loads.
    if (!in) {
        MeshId = -1;
        return true;
    }
    ForAllMeshInstanceLODs(SetSortCategory, &SortCategory);
    return true;
}

bool QE_Assembly::LoadFromFileBin(QE_FileIO* file, int depth)
{
    if (!file || !file->IsOpen()) {
        return false;
    }
    QE_ByteCursor cursor(file);
    if (LoadBodyFromBin(cursor, depth)) {
        return true;
    }
    // A refused file leaves no part of itself: the elements read before the damage go
    // again, so the assembly is as empty as it was.
    LogMessage(L"Error! LoadFromFileBin <%s>: the file is damaged; nothing of it is kept", FileName[0] ? FileName : L"?");
    ReleaseAssemblyElements();
    return false;
}

bool QE_Assembly::LoadBodyFromBin(QE_ByteCursor& c, int depth)
{
    AllLoaded = MeshesLoaded = CollisionMeshesLoaded = ConvexMeshesLoaded = ElementsReset = 0;
    const wChar* name = FileName[0] ? FileName : L"?";
    if (depth > ASSEMBLY_MAX_DEPTH) {
        LogMessage(L"Error! LoadFromFileBin <%s>: children nest deeper than %d", name, ASSEMBLY_MAX_DEPTH);
        return false;
    }
    // Header: version, saved position (not used), scale, rotations, velocities, local position.
    int32_t version = 0;
    qeFloat3 header[7];
    uint8_t block[ASSEMBLY_PROPERTY_BLOCK_BYTES];
    if (!c.Read(&version, 4) || !c.Read(header, sizeof(header)) || !c.Read(block, sizeof(block))) {
        LogMessage(L"Error! LoadFromFileBin <%s>: the file ends inside the assembly header", name);
        return false;
    }
    SetAssemblyScale(this, header[1]);
    RotstionArCenterOfMass = header[2];
    RotationArParent = header[3];
    AngularVelArParent = header[4];
    AngularVelArCenterOfMass = header[5];
    LocalPosition = header[6];
    auto at = [&](size_t offset, void* destination, size_t n) { memcpy(destination, block + offset, n); };
    at(0, &FrustumRadius, 4);
    at(4, &MaxDrawDistance, 4);
    // The stored name and folder are taken only inside the data tree: one that points
    // elsewhere (a drive, a leading separator, "..") is not the file's and is ignored, so
    // that the assembly keeps the name of the path it was loaded from.
    wChar storedName[ASSEMBLY_PATH_CAPACITY];
    wChar storedFolder[ASSEMBLY_PATH_CAPACITY];
    at(8, storedName, 512);
    Terminate(storedName, ASSEMBLY_PATH_CAPACITY, L"FileName");
    at(520, storedFolder, 512);
    Terminate(storedFolder, ASSEMBLY_PATH_CAPACITY, L"Folder");
    const auto inside = [](const wChar* stored) { return !stored[0] || IsSafeDataPath(stored); };
    if (inside(storedName) && inside(storedFolder)) {
        memcpy(FileName, storedName, sizeof(FileName));
        memcpy(Folder, storedFolder, sizeof(Folder));
    } else {
        LogMessage(L"Warning! LoadFromFileBin <%s>: the stored name <%s> and folder <%s> lie outside the data tree; "
                   L"they are ignored", name, storedName, storedFolder);
    }
    at(1032, KeyName, 128);
    Terminate(KeyName, ASSEMBLY_KEY_CAPACITY, L"KeyName");
    at(1160, &Mobility, 4);
    at(1164, &AABB.Centre, 12);
    at(1176, &AABB.HalfSize, 12);
    at(1284, &CollisionAABB.Centre, 12);
    at(1296, &CollisionAABB.HalfSize, 12);
    at(1404, &AABBUse, 1);
    at(1408, &Mass, 4);
    at(1412, &AttachToBoneEnabled, 1);
    at(1416, BoneName, 128);
    Terminate(BoneName, ASSEMBLY_KEY_CAPACITY, L"BoneName");
    at(1544, &Offset, 12);
    at(1556, &Hittable, 1);
    at(1560, &HitSphereDistance, 4);
    at(1564, &HitModelDistance, 4);
    name = FileName[0] ? FileName : L"?";

    int32_t n = 0;
    if (!ReadCount(c, MESH_MIN_BYTES, &n, L"mesh elements", name)) {
        return false;
    }
    for (int32_t i = 0; i < n; i++) {
        QE_AssemblyMesh* element = Meshes.AddNew();
        if (!element->LoadAssemblyMeshFromFileBin(c, name)) {
            return false;
        }
        if (element->MeshId == -1) {
            for (uint32_t l = 0; l < element->LODs.ElementNum(); l++) {
                if (element->LODs[l]->MeshId != -1) {
                    ReleaseMesh((uint32_t)element->LODs[l]->MeshId);
                }
            }
            element->LODs.DeleteAllPointers();
            Meshes.DeletePointer((int32_t)Meshes.ElementNum() - 1);
        }
    }
    if (!ReadCount(c, 104, &n, L"named dummies", name)) {
        return false;
    }
    for (int32_t i = 0; i < n; i++) {
        AssemblyNamedDummy* dummy = NamedDummies.AddNew();
        *dummy = AssemblyNamedDummy{ {}, qeFloat3(), qeFloat3(), qeFloat3(1, 1, 1) };
        if (!c.Read(&version, 4) || !c.Read(dummy, sizeof(*dummy))) {
            return false;
        }
        Terminate(dummy->Name, 32, L"dummy name");
    }
    if (!ReadCount(c, 12, &n, L"dummies", name)) {
        return false;
    }
    for (int32_t i = 0; i < n; i++) {
        qeFloat3 p;
        if (!c.Read(&p, 12)) {
            return false;
        }
        Dummies.AddValue(p);
    }
    CContainer<int32_t>* lists[2] = { &ConvexCollisionMeshes, &CollisionMeshes };
    for (CContainer<int32_t>* list : lists) {
        if (!ReadCount(c, MESH_PATH_BYTES, &n, L"collision meshes", name)) {
            return false;
        }
        for (int32_t i = 0; i < n; i++) {
            int32_t id = -1;
            if (!ReadMeshPath(c, &id, name)) {
                return false;
            }
            list->AddValue(id);
        }
    }
    uint8_t hasCollision = 0;
    if (!c.Read(&hasCollision, 1)) {
        return false;
    }
    if (hasCollision && !ReadMeshPath(c, &CollisionMesh, name)) {
        return false;
    }
    // Flares.
    if (!ReadCount(c, FLARE_MIN_BYTES, &n, L"flares", name)) {
        return false;
    }
    for (int32_t i = 0; i < n; i++) {
        const int32_t id = CreateFlare();
        Flares.AddValue(id);
        CFlare* flare = GetFlare(id);
        uint8_t stored[FLARE_STORED_BYTES];
        int32_t parts = 0;
        if (!c.Read(&version, 4) || !c.Read(stored, FLARE_STORED_BYTES) ||
            !ReadCount(c, 4 + FLARE_PART_BYTES, &parts, L"flare parts", name)) {
            return false;
        }
        // The stored bytes are the flare's own first bytes; the record stays the live one.
        memcpy((void*)flare, stored, FLARE_STORED_BYTES);
        flare->InUse = 1;
        for (int32_t p = 0; p < parts; p++) {
            CFlarePart part;
            if (!c.Read(&version, 4) || !c.Read((void*)&part, FLARE_PART_BYTES)) {
                return false;
            }
            flare->FlarePart.AddValue(part);
        }
    }
    // Particle emitters: the emitter's own binary entity, then position, parent byte,
    // draw distance and sort value. Files written before the assemblies carried whole
    // entities hold the effect file's path in the entity's place (see EffectRecordLayout).
    if (!ReadCount(c, PARTICLE_MIN_BYTES, &n, L"particle emitters", name)) {
        return false;
    }
    for (int32_t i = 0; i < n; i++) {
        CParticleEmiter* e = ParticleEmitters.AddNew();
        bool whole = false;
        if (!EffectRecordLayout(c, &whole)) {
            return false;
        }
        if (whole) {
            if (!c.ReadThrough([e](QE_FileIO* f) { return e->LoadParticleEntityFromBinary(f); })) {
                LogMessage(L"Error! LoadFromFileBin <%s>: particle emitter %d is damaged", name, i);
                return false;
            }
        } else {
            wChar path[EFFECT_PATH_CAPACITY];
            if (!ReadPath(c, path, EFFECT_PATH_CAPACITY)) {
                return false;
            }
            if (e->LoadParticleEntityFromFile(path) != 0) {
                LogMessage(L"Error! QE_Assembly::LoadModelEntity <%s> Particle: <%s>", name, path);
            }
        }
        uint8_t parent = 0;
        if (!c.Read(&e->Position, 12) || !c.Read(&parent, 1) || !c.Read(&e->DrawDistance, 4) ||
            !c.Read(&e->EmiterSort, 4)) {
            return false;
        }
        e->ParentMatrix = parent ? &WorldMatrix : nullptr;
    }
    // Beams: the beam's own binary record, then its parent byte. The earlier layout held
    // the beam file's path, the start and the end point in the record's place.
    if (!ReadCount(c, BEAM_MIN_BYTES, &n, L"beam emitters", name)) {
        return false;
    }
    for (int32_t i = 0; i < n; i++) {
        CBeamEntity* b = BeamEmitters.AddNew();
        bool whole = false;
        if (!EffectRecordLayout(c, &whole)) {
            return false;
        }
        if (whole) {
            // The record holds the points and run flags as saved: they are taken as they are.
            if (!c.ReadThrough([b](QE_FileIO* f) { return b->LoadBeamFromBinary(f); })) {
                LogMessage(L"Error! LoadFromFileBin <%s>: beam emitter %d is damaged", name, i);
                return false;
            }
        } else {
            wChar path[EFFECT_PATH_CAPACITY];
            if (!ReadPath(c, path, EFFECT_PATH_CAPACITY) || !c.Read(&b->PositionStart, 12) ||
                !c.Read(&b->PositionEnd, 12)) {
                return false;
            }
            // The file sets the emitter's own defaults, the points among them: the assembly's win.
            const qeFloat3 start = b->PositionStart;
            const qeFloat3 end = b->PositionEnd;
            b->LoadBeamFromFile(path);
            b->PositionStart = start;
            b->PositionEnd = end;
            b->RunFlags[BEAM_FLAG_PAUSED] = b->RunFlags[BEAM_FLAG_STOPPED] = 0;
            b->RunFlags[BEAM_FLAG_ACTIVE] = b->RunFlags[BEAM_FLAG_PREVIOUS_ACTIVE] = 1;
        }
        uint8_t parent = 0;
        if (!c.Read(&parent, 1)) {
            return false;
        }
        b->ParentMatrix = parent == 1 ? &WorldMatrix : nullptr;
    }
    // Children: nested bodies, each followed by its parent byte.
    if (!ReadCount(c, BODY_MIN_BYTES + 1, &n, L"child assemblies", name)) {
        return false;
    }
    for (int32_t i = 0; i < n; i++) {
        QE_Assembly* child = Children.AddNew();
        uint8_t parent = 0;
        if (!child->LoadBodyFromBin(c, depth + 1) || !c.Read(&parent, 1)) {
            return false;
        }
        child->Parent = parent == 1 ? this : nullptr;
    }
    // Lights: a missing light file fails the load only after every light is read.
    if (!ReadCount(c, LIGHT_BYTES, &n, L"light emitters", name)) {
        return false;
    }
    bool lightsRead = true;
    for (int32_t i = 0; i < n; i++) {
        CLightEmitter* light = LightEmitters.AddNew();
        wChar path[EFFECT_PATH_CAPACITY];
        uint8_t parent = 0;
        if (!ReadPath(c, path, EFFECT_PATH_CAPACITY)) {
            return false;
        }
        if (!light->LoadLightEmitterFromFile(path)) {
            LogMessage(L"Error,LoadLightEmitterFromText(QE_FileIO & file), A file not exist <%s>", name);
            lightsRead = false;
        }
        if (!c.Read(&light->Position, 12) || !c.Read(&parent, 1) || !c.Read(&light->DrawDistance, 4)) {
            return false;
        }
        light->ParentMatrix = parent ? &WorldMatrix : nullptr;
        if (light->DrawDistance < 1.0f) {
            light->DrawDistance = 1.0f;
        }
    }
    if (!lightsRead) {
        return false;
    }
    LoadedFromBinary = 1;
    AABB.UpdateCorners();
    CollisionAABB.UpdateCorners();
    return true;
}
