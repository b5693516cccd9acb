// The editor's writer of binary assembly files: the exact form the binary reader takes
// (QE_AssemblyBinary.cpp), block by block. Every write and every element's result is
// checked; a block that cannot be written fails the save, and the save goes through
// WriteWholeFile, so a failed save leaves the file that was there and never a cut one.
#include "QE_Assembly.h"
#include "QE_AssemblyFiles.h"
#include "QE_FileIO.h"
#include "QE_FlareStack.h"
#include "QE_Log.h"
#include "QE_StaticMeshList.h"
#include "QE_Animation.h"

#include <cstring>
#include <vector>

namespace {

// Turns a live assembly tree into one binary stream by walking it depth first. The static entry
// point writes the file's opening bytes, then a body: header, settings block, then each element
// list behind its own count. Child assemblies recurse through the same body writer, so they carry
// no opening bytes of their own. The stream has no tags or offsets to resynchronise on, so the
// order and size of every write must match the reader exactly. Failures travel up as false, and
// the outermost one marks the whole write as failed.
const int32_t PATH_UNITS = 256;

// A UTF-16 field of a fixed number of units, zero-filled behind the text.
bool WriteField(QE_FileIO& f, const wChar* text, int units)
{
    // The copy stops one unit short, so the last unit stays zero and the reader's terminator check
    // never has to cut the field. With 256 units at most 255 are text, and 512 bytes are written
    // whatever the length. Null text gives a field of zeros.
    std::vector<wChar> field((size_t)units, 0);
    if (text) {
        for (int i = 0; i < units - 1 && text[i]; i++) {
            field[(size_t)i] = text[i];
        }
    }
    return f.WriteWCharArray(field.data(), units);
}

// The word 1 is the record's version, followed by the raw state. On load the reader keeps its new
// instance's own InUse and HandedOut values, so the saved ones have no effect there.
bool WriteInstance(QE_FileIO& f, uint32_t id)
{
    MeshInstance* instance = GetMeshInstance(id);
    if (!instance) {
        LogMessage(L"Error! SaveAssemblyToFileBin: mesh %u has no instance", id);
        return false;
    }
    return f.WriteInt32(1) && f.WriteBytes(&instance->State, MESH_STATE_BYTES);
}

// Callers need only test for null: a negative id is refused before the cast to unsigned, which
// would turn -1 into 0xFFFFFFFF.
QE_Mesh* SlotOf(int32_t id, const char* function)
{
    if (id < 0) {
        LogMessage(L"Error! SaveAssemblyToFileBin: an element without a mesh (%S)", function);
        return nullptr;
    }
    return GetMeshChecked((uint32_t)id, "QE_AssemblyBinaryWriter", __LINE__, function);
}

// The 1568-byte settings block, each field where the reader takes it from.
std::vector<uint8_t> SettingsBlock(const QE_Assembly& a)
{
    // Starting from zeros gives the gaps between fields a fixed value, such as bytes 1405 to 1407
    // between the one-byte AABBUse and Mass at 1408. It also terminates the texts, since putText
    // copies no terminator.
    std::vector<uint8_t> b((size_t)ASSEMBLY_PROPERTY_BLOCK_BYTES, 0);
    auto put = [&](size_t offset, const void* source, size_t n) { memcpy(b.data() + offset, source, n); };
    auto putText = [&](size_t offset, const wChar* text, int units) {
        for (int i = 0; i < units - 1 && text[i]; i++) {
            memcpy(b.data() + offset + (size_t)i * 2, &text[i], 2);
        }
    };
    // A box takes 12 + 12 + 96 = 120 bytes, which is why the one at 1164 is followed by the next
    // at 1284 and that one ends at 1404. The corners are recomputed on a copy because the assembly
    // is const here. The reader skips them and rebuilds them from centre and half size.
    auto putBox = [&](size_t offset, const AABB& box) {
        AABB copy = box;
        copy.UpdateCorners();
        put(offset, &copy.Centre, 12);
        put(offset + 12, &copy.HalfSize, 12);
        put(offset + 24, copy.Corners, 96);
    };
    put(0, &a.FrustumRadius, 4);
    put(4, &a.MaxDrawDistance, 4);
    putText(8, a.FileName, ASSEMBLY_PATH_CAPACITY);
    putText(520, a.Folder, ASSEMBLY_PATH_CAPACITY);
    putText(1032, a.KeyName, ASSEMBLY_KEY_CAPACITY);
    put(1160, &a.Mobility, 4);
    putBox(1164, a.AABB);
    putBox(1284, a.CollisionAABB);
    put(1404, &a.AABBUse, 1);
    put(1408, &a.Mass, 4);
    put(1412, &a.AttachToBoneEnabled, 1);
    putText(1416, a.BoneName, ASSEMBLY_KEY_CAPACITY);
    put(1544, &a.Offset, 12);
    put(1556, &a.Hittable, 1);
    put(1560, &a.HitSphereDistance, 4);
    put(1564, &a.HitModelDistance, 4);
    return b;
}

bool WriteFlare(QE_FileIO& f, int32_t id)
{
    // A wrong id is logged but does not end the save: a record is still written for it, because
    // the flare count is already in the file and the reader expects that many.
    if (!IsFlareId(id)) {
        LogMessage(L"Error! in GetFlare(), FlareID wrong!");
        LogMessage(L"Error! SaveAssemblyToFileBin: flare %d does not exist; the engine's default flare is written", id);
    }
    // The flare stack's own record writer: field by field, each write checked.
    return SaveFlareToFileBin(GetFlare(id), &f);
}

}   // namespace

// Writes a collision mesh as path and instance only. Unlike a mesh element or a level of detail,
// the record has no version word in front, and the reader's ReadMeshPath expects none.
bool QE_Assembly_SaveMeshPathToFileBin(int meshID, QE_FileIO& file)
{
    StaticMeshList* list = GetStaticMeshList();
    // The low 16 bits of an id are the slot index: 0x00030005 gives slot 5. The instance lookup
    // further down needs the whole id, not just the slot.
    const uint32_t slot = (uint32_t)meshID & 0xFFFF;
    if (meshID < 0 || slot >= list->Slots.ElementNum()) {
        LogMessage(L"Error! GetMesh Mesh: FF %d %d <cpp file: %s, line: %d, function: %s()>", (int)slot,
                   (int)list->Slots.ElementNum(), L"QE_Assembly", __LINE__, L"QE_Assembly_SaveMeshPathToFileBin");
        LogMessage(L"Error,bool QE_Assembly_SaveMeshPathToFileBin(int meshID, QE_FileIO& file), pMesh == NULL");
        return false;
    }
    QE_Mesh* mesh = list->Slots[slot];
    const int32_t state = mesh->LoadState;
    // An unexpected load state only warns. The path is still written, since the record needs the
    // mesh's file name and not its loaded data.
    if (state != 0 && state != 1 && state != 2) {
        LogMessage(L"Warning! GetMesh !_ReadyForUse (%d) <%s> <cpp file: %s, line: %d, function: %s()>", state,
                   mesh->FileName, L"QE_Assembly", __LINE__, L"QE_Assembly_SaveMeshPathToFileBin");
    }
    return WriteField(file, mesh->FileName, PATH_UNITS) && WriteInstance(file, (uint32_t)meshID);
}

// The material path comes before the mesh path here, the reverse of the order in a mesh element.
// Both fields have the same size, so swapping them would still parse but load the wrong files.
bool QE_AssemblyMeshLOD::SaveToFileBin(QE_FileIO& file) const
{
    QE_Mesh* mesh = SlotOf(MeshId, "QE_AssemblyMeshLOD::SaveToFileBin");
    if (!mesh) {
        return false;
    }
    // A missing material is logged and saved as an empty field, which the reader passes on to
    // CreateMesh as null.
    if (!mesh->MaterialFileName[0]) {
        LogMessage(L"Error! QE_AssemblyMeshLOD::SaveToFileBin No Material <%s>", mesh->FileName);
    }
    const float distances[2] = { DrawDistance, StreamDistance };
    return file.WriteInt32(1) && WriteField(file, mesh->MaterialFileName, PATH_UNITS) &&
           WriteField(file, mesh->FileName, PATH_UNITS) && WriteInstance(file, (uint32_t)MeshId) &&
           file.WriteBytes(distances, 8);
}

bool QE_AssemblyMesh::SaveAssemblyMeshToFileBin(QE_FileIO& file) const
{
    QE_Mesh* mesh = SlotOf(MeshId, "QE_AssemblyMesh::SaveAssemblyMeshToFileBin");
    // The instance is checked before the first byte goes out, although WriteInstance checks it
    // again later.
    if (!mesh || !GetMeshInstance((uint32_t)MeshId)) {
        return false;
    }
    // Written raw and read back into an identical struct, so the order and types of the fields are
    // part of the file format. Five 4-byte fields without padding make the 20 bytes.
    struct {
        float    DrawDistance;
        float    StreamDistance;
        int32_t  Instanced;
        uint32_t Reserved;
        int32_t  SortCategory;
    } block = { DrawDistance, StreamDistance, Instanced, AssemblyMeshReserved, SortCategory };
    static_assert(sizeof(block) == 20);
    const int32_t animations = mesh->AnimationFiles.Size > 0 ? mesh->AnimationFiles.Size : 0;
    bool ok = file.WriteInt32(1) && file.WriteBytes(&block, sizeof(block)) &&
              WriteField(file, mesh->FileName, PATH_UNITS) && WriteField(file, mesh->MaterialFileName, PATH_UNITS) &&
              file.WriteInt32(animations);
    // Once ok is false, the loops and the chained writes after them do nothing, so the first
    // failure ends the element.
    for (int32_t i = 0; ok && i < animations; i++) {
        ok = WriteField(file, mesh->AnimationFiles[i].Path, ANIMATION_PATH_CAPACITY);
    }
    ok = ok && WriteField(file, mesh->AnimationSystemFileName, PATH_UNITS) && WriteInstance(file, (uint32_t)MeshId) &&
         file.WriteInt32((int32_t)LODs.ElementNum());
    for (uint32_t l = 0; ok && l < LODs.ElementNum(); l++) {
        ok = LODs[l]->SaveToFileBin(file);
    }
    return ok;
}

// Writes one body and calls itself for the children. Each list is preceded by its count, which the
// reader uses both to loop and to check the bytes left, so an element that fails must fail the
// body rather than be skipped.
bool QE_Assembly::SaveToFileBin(QE_FileIO& f) const
{
    const wChar* name = FileName[0] ? FileName : L"?";
    const auto failed = [&](const wChar* block) {
        LogMessage(L"Error! SaveAssemblyToFileBin <%s>: the %s could not be written", name, block);
        return false;
    };
    // Seven vectors of 12 bytes make the 84 bytes the reader expects. Position only holds its
    // place: the reader reads past it and restores LocalPosition instead.
    const qeFloat3 header[7] = { Position, Scale, RotstionArCenterOfMass, RotationArParent,
                                 AngularVelArParent, AngularVelArCenterOfMass, LocalPosition };
    const std::vector<uint8_t> settings = SettingsBlock(*this);
    if (!f.WriteInt32(1) || !f.WriteBytes(header, sizeof(header)) ||
        !f.WriteBytes(settings.data(), (int)settings.size())) {
        return failed(L"header");
    }
    if (!f.WriteInt32((int32_t)Meshes.ElementNum())) {
        return failed(L"mesh count");
    }
    for (uint32_t i = 0; i < Meshes.ElementNum(); i++) {
        if (!Meshes[i]->SaveAssemblyMeshToFileBin(f)) {
            return failed(L"mesh element");
        }
    }
    // A named dummy has a version word, 4 + 100 = 104 bytes in all, while a plain dummy is a bare
    // 12-byte point. Both lists share one flag and one failure message.
    bool ok = f.WriteInt32((int32_t)NamedDummies.ElementNum());
    for (uint32_t i = 0; ok && i < NamedDummies.ElementNum(); i++) {
        ok = f.WriteInt32(1) && f.WriteBytes(NamedDummies[i], sizeof(AssemblyNamedDummy));
    }
    ok = ok && f.WriteInt32((int32_t)Dummies.ElementNum());
    for (uint32_t i = 0; ok && i < Dummies.ElementNum(); i++) {
        ok = f.WriteBytes(Dummies[i], 12);
    }
    if (!ok) {
        return failed(L"dummies");
    }
    // The convex list must come first. Both lists use the same record, so the reader would accept
    // them swapped and fill the wrong containers.
    for (const CContainer<int32_t>* list : { &ConvexCollisionMeshes, &CollisionMeshes }) {
        if (!f.WriteInt32((int32_t)list->ElementNum())) {
            return failed(L"collision mesh count");
        }
        for (uint32_t i = 0; i < list->ElementNum(); i++) {
            if (!QE_Assembly_SaveMeshPathToFileBin(*(*list)[i], f)) {
                return failed(L"collision mesh");
            }
        }
    }
    // An id of -1 means no collision mesh: only the zero byte is written and no record follows.
    const bool hasCollision = CollisionMesh != -1;
    if (!f.WriteByte(hasCollision ? 1 : 0) || (hasCollision && !QE_Assembly_SaveMeshPathToFileBin(CollisionMesh, f))) {
        return failed(L"collision mesh");
    }
    if (!f.WriteInt32((int32_t)Flares.ElementNum())) {
        return failed(L"flare count");
    }
    for (uint32_t i = 0; i < Flares.ElementNum(); i++) {
        if (!WriteFlare(f, *Flares[i])) {
            return failed(L"flare");
        }
    }
    if (!f.WriteInt32((int32_t)ParticleEmitters.ElementNum())) {
        return failed(L"particle emitter count");
    }
    for (uint32_t i = 0; i < ParticleEmitters.ElementNum(); i++) {
        CParticleEmiter* e = ParticleEmitters[i];
        // A pointer cannot be stored, so the byte says only whether the emitter follows this
        // assembly's WorldMatrix. The reader points it at the new assembly's matrix, and a parent
        // matrix other than this one comes back as null.
        const uint8_t parent = e->ParentMatrix == &WorldMatrix ? 1 : 0;
        // The emitter's own record goes first because the reader looks at its first word to choose
        // the layout. The tail after it is 12 + 1 + 4 + 4 = 21 bytes.
        if (!e->SaveToFileBin(&f) || !f.WriteBytes(&e->Position, 12) || !f.WriteByte(parent) ||
            !f.WriteBytes(&e->DrawDistance, 4) || !f.WriteInt32(e->EmiterSort)) {
            return failed(L"particle emitter");
        }
    }
    if (!f.WriteInt32((int32_t)BeamEmitters.ElementNum())) {
        return failed(L"beam count");
    }
    for (uint32_t i = 0; i < BeamEmitters.ElementNum(); i++) {
        CBeamEntity* b = BeamEmitters[i];
        // No points follow the record as in the earlier layout: the reader takes them from the
        // record itself.
        if (!b->SaveToFileBin(&f) || !f.WriteByte(b->ParentMatrix == &WorldMatrix ? 1 : 0)) {
            return failed(L"beam");
        }
    }
    if (!f.WriteInt32((int32_t)Children.ElementNum())) {
        return failed(L"child count");
    }
    for (uint32_t i = 0; i < Children.ElementNum(); i++) {
        const QE_Assembly* child = Children[i];
        // The parent byte comes after the child's whole nested body, however deep that goes, and
        // is 1 only when the child's Parent is this assembly.
        if (!child->SaveToFileBin(f) || !f.WriteByte(child->Parent == this ? 1 : 0)) {
            return failed(L"child assembly");
        }
    }
    if (!f.WriteInt32((int32_t)LightEmitters.ElementNum())) {
        return failed(L"light count");
    }
    for (uint32_t i = 0; i < LightEmitters.ElementNum(); i++) {
        CLightEmitter* light = LightEmitters[i];
        // A light is saved by reference: 512 + 12 + 1 + 4 = 529 bytes. Its other settings come
        // from the file at Path, and the load of the assembly fails if that file cannot be loaded.
        if (!WriteField(f, light->Path, PATH_UNITS) || !f.WriteBytes(&light->Position, 12) ||
            !f.WriteByte(light->ParentMatrix == &WorldMatrix ? 1 : 0) || !f.WriteBytes(&light->DrawDistance, 4)) {
            return failed(L"light emitter");
        }
    }
    return true;
}

bool QE_Assembly::SaveAssemblyToFileBin(QE_Assembly* assembly, const wChar* path)
{
    if (!assembly || !path || !path[0]) {
        LogMessage(L"Error! SaveAssemblyToFileBin: no assembly or no path");
        return false;
    }
    const WholeWrite result = WriteWholeFile(path, L"wb", [&](QE_FileIO& f) {
        const uint8_t magic[4] = { 'b', 'i', 'n', 0 };
        // The callback returns nothing, so the mark is how a failure reaches WriteWholeFile. It is
        // needed even when every write succeeded, because a body can also fail over its data, for
        // instance a mesh without an instance.
        if (!f.WriteBytes(magic, 4) || !assembly->SaveToFileBin(f)) {
            f.MarkWriteFailed();
        }
    });
    if (result != WholeWrite::Written) {
        LogMessage(L"Error! SaveAssemblyToFileBin <%s>: %s; the file that was there is kept", path,
                   result == WholeWrite::NotOpened ? L"the file cannot be opened for writing" : L"the assembly was not written whole");
        return false;
    }
    return true;
}
