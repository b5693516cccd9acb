// The flare stack's editor-only part: the binary flare record writer. Built into the
// editor alone (files named *_EditorOnly.cpp form the EngineEditorOnly library).
//
// A record is the version 1, the flare's 100 stored bytes, the part count and, per part,
// the version 1 and the part's 48 bytes: 4 + 100 + 4 + n x (4 + 48) bytes. Each field is
// written on its own, in the order and width of the stored layout, and every write is
// checked: a failed one ends the record at once, so nothing after it lands misplaced.

#include "QE_FlareStack.h"
#include "QE_FileIO.h"

namespace {

bool WriteFloats(QE_FileIO* file, const float* values, int n)
{
    return file->WriteBytes(values, 4 * n);
}

bool WriteVector(QE_FileIO* file, const qeFloat3& v)
{
    const float lanes[3] = { v.x, v.y, v.z };
    return WriteFloats(file, lanes, 3);
}

bool WriteFloat(QE_FileIO* file, float v)
{
    return WriteFloats(file, &v, 1);
}

bool WriteFlareSettings(const CFlare* f, QE_FileIO* file)
{
    return file->WriteByte(f->Shown) && file->WriteByte(f->Visible) && file->WriteByte(f->InUse) &&
           file->WriteByte(f->FollowsAssembly) && WriteVector(file, f->Direction) &&
           file->WriteBytes(f->Reserved16, 4) && WriteVector(file, f->Position) && file->WriteInt32(f->Reserved32) &&
           WriteFloat(file, f->Size) && file->WriteInt32(f->Reserved40) && WriteFloat(file, f->FocusY) &&
           WriteFloat(file, f->Intensity) && file->WriteInt32(f->Sort) && file->WriteBytes(f->Reserved56, 8) &&
           file->WriteInt32(f->IndexA) && file->WriteInt32(f->IndexB) && WriteFloat(file, f->Distance) &&
           WriteVector(file, f->LocalDirection) && WriteVector(file, f->LocalPosition);
}

} // namespace

bool SaveFlarePartToFileBin(const CFlarePart* part, QE_FileIO* file)
{
    if (!part || !file || !file->IsOpen()) {
        return false;
    }
    if (file->IsPackaged()) {
        return true;                           // a stream is read only: nothing to write
    }
    const float colour[4] = { part->PatchColor.x, part->PatchColor.y, part->PatchColor.z, part->PatchColor.w };
    const float rect[4] = { part->PatchRect.x, part->PatchRect.y, part->PatchRect.z, part->PatchRect.w };
    return file->WriteInt32(1) && file->WriteInt32(part->PatchTexture) && WriteFloat(file, part->PatchOffset) &&
           WriteFloat(file, part->PatchOffsetAbs) && WriteFloats(file, colour, 4) && WriteFloat(file, part->PatchSize) &&
           WriteFloats(file, rect, 4);
}

bool SaveFlareToFileBin(const CFlare* flare, QE_FileIO* file)
{
    if (!flare || !file || !file->IsOpen()) {
        return false;
    }
    if (file->IsPackaged()) {
        return true;
    }
    if (!file->WriteInt32(1) || !WriteFlareSettings(flare, file) ||
        !file->WriteInt32((int32_t)flare->FlarePart.ElementNum())) {
        return false;
    }
    for (uint32_t i = 0; i < flare->FlarePart.ElementNum(); i++) {
        if (!SaveFlarePartToFileBin(flare->FlarePart[i], file)) {
            return false;
        }
    }
    return true;
}
