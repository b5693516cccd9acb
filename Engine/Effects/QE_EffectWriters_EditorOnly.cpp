// The editor's particle and beam writers: their texts and their binary blocks. Every block
// is built field by field at the offsets its reader takes them from, so what the readers
// give back is what was held, whatever the compiler does with the classes' layout.
#include "QE_EffectWriters.h"
#include "QE_BeamEmiter.h"
#include "QE_FileIO.h"
#include "QE_Log.h"
#include "QE_String.h"
#include "QE_ParticleEmiter.h"
#include "QE_ParticleForces.h"

#include <cstring>
#include <cwchar>
#include <vector>

const wChar* const BEAM_FILE_EXTENSION = L"beam";

namespace {

// Size of the parameter image, fixed by the field offsets in SaveToFileBin: the last field is one
// byte at offset 808, which gives 809.
const int PARTICLE_PARAMETER_BYTES = 809;
// Size of the particle template image: its last field starts at offset 136 and takes four bytes,
// which gives 140.
const int PARTICLE_TEMPLATE_BYTES = 140;

// A zero-filled image written at fixed offsets.
struct ImageOut {
    std::vector<uint8_t> Bytes;
    // The zero fill matters: bytes between fields that no Put touches reach the file as 0 instead
    // of leftover memory.
    explicit ImageOut(int size) : Bytes((size_t)size, 0) {}
    template <typename T>
    void Put(int offset, const T& value)
    {
        // Copies as many bytes as T has, so the type of the argument is part of the format: a
        // wider member would run into the next field. There is no bounds check; offset plus size
        // must stay within the image. memcpy also allows offsets that are not aligned for T.
        memcpy(Bytes.data() + offset, &value, sizeof(T));
    }
};

// Shared gate of the two binary writers, run before the first byte so that a refusal leaves the
// file as it was. The writer's name is used in the log line alone.
bool CanWrite(QE_FileIO* file, const wChar* writer)
{
    if (!file || !file->IsOpen()) {
        LogMessage(L"Error! %s: no open file", writer);
        return false;
    }
    if (file->IsPackaged()) {
        LogMessage(L"Error! %s <%s>: a packaged file takes no bytes; nothing is written", writer, file->GetPath());
        return false;
    }
    return true;
}

void CopyName(wChar* destination, const wChar* path)
{
    // wcsncpy fills the rest of the buffer with zeros after a short path, so no tail of an older
    // name remains when SaveToFileBin writes the whole buffer. A path that fills the buffer gets
    // no terminator from it, hence the next line. A null path gives an empty name.
    wcsncpy(destination, path ? path : L"", EFFECT_PATH_CAPACITY - 1);
    destination[EFFECT_PATH_CAPACITY - 1] = 0;
}

void Int(QE_FileIO& f, const wChar* indent, const wChar* key, int32_t value)
{
    f.Print(L"%s%s\t%d\n", indent, key, value);
}

void Float(QE_FileIO& f, const wChar* key, float value)
{
    // Four decimals are kept: 0.12345678 is written as 0.1235. The binary blocks hold the floats
    // exactly.
    f.Print(L"%s\t%0.4f\n", key, (double)value);
}

void Float3(QE_FileIO& f, const wChar* key, const qeFloat3& v)
{
    f.Print(L"%s\t%0.4f\t%0.4f\t%0.4f\n", key, (double)v.x, (double)v.y, (double)v.z);
}

void Float4(QE_FileIO& f, const wChar* key, const qeFloat4& v)
{
    f.Print(L"%s\t%0.4f\t%0.4f\t%0.4f\t%0.4f\n", key, (double)v.x, (double)v.y, (double)v.z, (double)v.w);
}

// A counted list line written group by group, so no buffer bounds it.
template <class Each>
void CountedLine(QE_FileIO& f, const wChar* key, int32_t count, Each each, bool lineFeed)
{
    // The count comes first so that a reader knows how many groups follow on the line. The
    // callback prints its own leading tab and has to print the same number of columns for each
    // element. A beam size curve with points (0, 1) and (0.5, 2) becomes "Size:", 2, 0.00, 1.00,
    // 0.50, 2.00, separated by tabs; an empty list is just the key and 0.
    f.Print(L"%s\t%d", key, count);
    for (int32_t i = 0; i < count; i++) {
        each(i);
    }
    if (lineFeed) {
        f.Print(L"\n");
    }
}

// Writes one force as a braced block: the common lines, then the optional timing lines, then those
// of its kind. Kinds without a branch below end after the common and timing lines.
void ForceBlock(QE_FileIO& f, CQDL2Force* force)
{
    f.Print(L"Force:\t\n");
    f.Print(L"{\t\n");
    f.Print(L"\tType:\t%s\n", GetForceTypeName(force->Kind));
    f.Print(L"\tPosition:\t\t%0.4f\t%0.4f\t%0.4f\n", (double)force->Position.x, (double)force->Position.y,
            (double)force->Position.z);
    f.Print(L"\tStrength:\t\t%0.4f\n", (double)force->Strength);
    f.Print(L"\tRadius:\t\t%0.4f\n", (double)force->Radius);
    // A timing line appears just when its flag is set, so a missing line means the force has no
    // such setting, which differs from a setting of 0.
    if (force->HasDelay) {
        f.Print(L"\tDelay:\t%0.4f\n", (double)force->Delay);
    }
    if (force->HasDuration) {
        f.Print(L"\tDuration:\t%0.4f\n", (double)force->Duration);
    }
    if (force->HasClock) {
        f.Print(L"\tClock:\t%0.4f\t%0.4f\n", (double)force->ClockOnTime, (double)force->ClockOffTime);
    }
    // Kind alone decides the downcast and static_cast does not check it, so Kind has to match the
    // class the force was created as. A new force class with members of its own needs a branch
    // here, or its values are missing from the text.
    if (force->Kind == FORCE_GRAVITY) {
        f.Print(L"\tEventHorizonRadius:\t\t%0.4f\n", (double)static_cast<CQDL2Gravity*>(force)->EventHorizonRadius);
    } else if (force->Kind == FORCE_DIRECT_TO) {
        const CQDL2DirectTo* d = static_cast<CQDL2DirectTo*>(force);
        f.Print(L"\tDirection:\t\t%0.4f\t%0.4f\t%0.4f\n", (double)d->Direction.x, (double)d->Direction.y,
                (double)d->Direction.z);
        f.Print(L"\tMargin:\t\t%0.4f\t%0.4f\t%0.4f\n", (double)d->Margin.x, (double)d->Margin.y, (double)d->Margin.z);
    } else if (force->Kind == FORCE_ELECTROMAGNETIC) {
        const CQDL2Electromagnetic* e = static_cast<CQDL2Electromagnetic*>(force);
        f.Print(L"\tUpDir:\t\t%0.4f\t%0.4f\t%0.4f\n", (double)e->Axis.x, (double)e->Axis.y, (double)e->Axis.z);
        f.Print(L"\tFrequency:\t\t%0.4f\n", (double)e->Frequency);
    }
    f.Print(L"}\n");
}

bool IsZero(const qeFloat3& v)
{
    // Exact comparison: -0.0 counts as zero, while a tiny value such as 0.00001 does not and still
    // gets its line.
    return v.x == 0.0f && v.y == 0.0f && v.z == 0.0f;
}

// Turns the outcome of a whole-file write into the savers' true or false and logs the failure. A
// result other than Written or NotOpened is reported as a failed write.
bool WrittenWhole(const wChar* writer, const wChar* path, WholeWrite result)
{
    if (result == WholeWrite::Written) {
        return true;
    }
    LogMessage(L"Error! %s <%s>: %s; the file that was there is kept", writer, path ? path : L"",
               result == WholeWrite::NotOpened ? L"the file cannot be opened for writing" : L"a write failed");
    return false;
}

}   // namespace

const wChar* GetForceTypeName(int32_t kind)
{
    // The position in the table is the kind's number, so the order must follow the force kinds; a
    // new name needs the bound 8 below raised as well. Kinds -1 and 8 both fall outside and give
    // "NONE".
    static const wChar* const names[] = { L"GRAVITY",        L"DIRECT_TO",    L"CONSTANT_POINT", L"ELECTROMAGNETIC",
                                          L"STRONG_NUCLEAR", L"WEAK_NUCLEAR", L"ELECTRIC",       L"MAGNETIC" };
    return kind >= 0 && kind < 8 ? names[kind] : L"NONE";
}

bool SaveParticle(CParticleEmiter* e, const wChar* path)
{
    if (!e || !path || !path[0]) {
        LogMessage(L"Error! SaveParticle: no emitter or no path");
        return false;
    }
    // The name is taken before the write and is not put back, so the emitter carries the new path
    // even when the save returns false.
    CopyName(e->ParticleName, path);
    // The lambda just prints; success is judged from the result that WriteWholeFile returns, so
    // the prints need no checks of their own.
    const WholeWrite result = WriteWholeFile(path, L"w", [&](QE_FileIO& f) {
        Int(f, L"", L"SpaceSort:", e->SpaceType);
        Int(f, L"", L"BlendSort:", e->BlendMode);
        Int(f, L"", L"EmissionType:", e->EmissionType);
        Float(f, L"EmissionDistance:", e->EmissionDistance);
        Int(f, L"", L"Permanent:", e->Permanent ? 1 : 0);
        Int(f, L"", L"StartPositionOffsetSort:", e->EmissionKind);
        Int(f, L"", L"StartPositionOffsetLocal:", e->StartPositionOffsetLocal);
        Int(f, L"", L"StartPositionOffsetMeshId:", e->SourceElement);
        Float3(f, L"StartPosOffset:", e->StartPosOffset);
        Float4(f, L"StartPositionOffsetParamA:", e->StartPositionOffsetParamA);
        Float4(f, L"StartPositionOffsetParamB:", e->StartPositionOffsetParamB);
        Float3(f, L"StartPositionOffsetRotation:", e->StartPositionOffsetRotation);
        Float3(f, L"StartVelMin:", e->StartVelMin);
        Float3(f, L"StartVelMax:", e->StartVelMax);
        Float(f, L"Angle:", e->Angle);
        Float(f, L"AngleOffset:", e->AngleOffset);
        Float(f, L"AngleVel:", e->AngleVelocity);
        Int(f, L"", L"AngleVelAlign:", e->AlignToVelocity);
        Float3(f, L"Gravity:", e->Gravity);
        Float(f, L"GravityRandom:", e->GravityRandom);
        Float(f, L"EmiterGravity:", e->EmitterPull);
        Float(f, L"EmissionTime:", e->EmissionTime);
        Float(f, L"EmissionRand:", e->EmissionRand);
        Int(f, L"", L"EmissionCount:", e->EmissionCount);
        Float(f, L"LifeTime:", e->LifeTime);
        Float(f, L"LifeTimeRandom:", e->LifeTimeRandom);
        Float(f, L"PatchSizeOffset:", e->PatchSizeOffset);
        Int(f, L"", L"PatchSort:", e->PatchSort);
        Float(f, L"Glow:", e->Glow);
        Float(f, L"Softness:", e->Softness);
        // The reader takes an up rotation: one that turns anything is kept.
        if (!IsZero(e->UpRotation)) {
            Float3(f, L"UpRotation:", e->UpRotation);
        }
        for (uint32_t i = 0; i < e->Forces.ElementNum(); i++) {
            ForceBlock(f, e->Forces[i]);
        }
        // Three columns a point: time and the two size components. Curves are written with two
        // decimals, so times 0.251 and 0.254 both become 0.25.
        CountedLine(f, L"Size:", e->SizeCurve.GetPointNum(), [&](int32_t i) {
            const SGraphPoint2* p = e->SizeCurve.Nodes[(uint32_t)i];
            f.Print(L"\t%0.2f\t%0.2f\t%0.2f", (double)p->time, (double)p->value.x, (double)p->value.y);
        }, true);
        // Five columns a point: time and four colour channels.
        CountedLine(f, L"Color:", e->ColorCurve.GetPointNum(), [&](int32_t i) {
            const SGraphPoint4* p = e->ColorCurve.Nodes[(uint32_t)i];
            f.Print(L"\t%0.2f\t%0.2f\t%0.2f\t%0.2f\t%0.2f", (double)p->time, (double)p->value.x, (double)p->value.y,
                    (double)p->value.z, (double)p->value.w);
        }, true);
        // The last line of the text, written without a line feed: the file ends right after the
        // last patch number.
        CountedLine(f, L"Patch:", (int32_t)e->Patches.ElementNum(),
                    [&](int32_t i) { f.Print(L"\t%d", *e->Patches[(uint32_t)i]); }, false);
    });
    return WrittenWhole(L"SaveParticle", path, result);
}

bool SaveBeam(CBeamEntity* b, const wChar* path)
{
    if (!b || !path || !path[0]) {
        LogMessage(L"Error! SaveBeam: no beam or no path");
        return false;
    }
    copywchar(path, b->BeamName);
    const WholeWrite result = WriteWholeFile(path, L"w", [&](QE_FileIO& f) {
        // Two columns a point here, time and one width value, where the particle's size curve has
        // three.
        CountedLine(f, L"Size:", b->Size.GetPointNum(), [&](int32_t i) {
            const SGraphPoint* p = b->Size.Nodes[(uint32_t)i];
            f.Print(L"\t%0.2f\t%0.2f", (double)p->time, (double)p->value);
        }, true);
        // Both colour curves share one layout; the address of the curve tells which key it gets.
        for (CGraph4* curve : { &b->StartColor, &b->EndColor }) {
            CountedLine(f, curve == &b->StartColor ? L"StartColor:" : L"EndColor:", curve->GetPointNum(), [&](int32_t i) {
                const SGraphPoint4* p = curve->Nodes[(uint32_t)i];
                f.Print(L"\t%0.2f\t%0.2f\t%0.2f\t%0.2f\t%0.2f", (double)p->time, (double)p->value.x,
                        (double)p->value.y, (double)p->value.z, (double)p->value.w);
            }, true);
        }
        Float(f, L"EmissionTime:", b->EmissionTime);
        Float(f, L"EmissionRand:", b->EmissionRand);
        Int(f, L"", L"EmissionCount:", b->EmissionCount);
        Float(f, L"LifeTime:", b->LifeTime);
        Float(f, L"LifeTimeRandom:", b->LifeTimeRandom);
        // More lines follow in this text, so unlike in SaveParticle the patch list ends with a
        // line feed.
        CountedLine(f, L"Patch:", (int32_t)b->Patch.ElementNum(),
                    [&](int32_t i) { f.Print(L"\t%d", *b->Patch[(uint32_t)i]); }, true);
        Int(f, L"", L"PatchSort:", b->PatchSort);
        Int(f, L"", L"Permanent:", b->Permanent ? 1 : 0);
        Int(f, L"", L"SpaceSort:", b->SpaceSort);
        Float(f, L"TextureSpeed:", b->TextureSpeed);
        Float(f, L"TextureTileNo:", b->TextureTileNo);
        Int(f, L"", L"TextureTilePerUnit:", b->TextureTilePerUnit ? 1 : 0);
        Float(f, L"FrameTime:", b->FrameTime);
        Int(f, L"", L"BlendSort:", b->BlendSort);
        // The points the reader takes when a file has them; the defaults need no line.
        if (!IsZero(b->PositionStart)) {
            Float3(f, L"StartPoint:", b->PositionStart);
        }
        const qeFloat3& end = b->PositionEnd;
        // One differing coordinate is enough for the line: (0, 10, 0) writes nothing, (0, 10.5, 0)
        // writes 0.0000, 10.5000 and 0.0000. The default tested here must match the reader's, or a
        // beam left at it would come back with another end.
        if (!(end.x == 0.0f && end.y == 10.0f && end.z == 0.0f)) {
            Float3(f, L"EndPoint:", end);
        }
    });
    return WrittenWhole(L"SaveBeam", path, result);
}

void SetBeamEndPoints(CBeamEntity* beam, const qeFloat3& start, const qeFloat3& end)
{
    if (!beam) {
        return;
    }
    beam->PositionStart = start;
    beam->PositionEnd = end;
    // Live beams hold their own copies of the two points, so setting the emitter's alone would
    // leave them where they were.
    for (uint32_t i = 0; i < beam->BeamList.ElementNum(); i++) {
        beam->BeamList[i]->Start = start;
        beam->BeamList[i]->End = end;
    }
}

// ---------------------------------------------------------------------------------------
// Binary blocks
// ---------------------------------------------------------------------------------------

bool CParticleEmiter::SaveToFileBin(QE_FileIO* file)
{
    // Writes, in this order, a 1 and the parameter image, a 1 and the template image, the patch
    // count and patches, the force count and forces, then the size and colour curves. An emitter
    // with two patches and no forces takes 4 + 809 + 4 + 140 + 4 + 8 + 4 = 973 bytes before its
    // curves.
    if (!CanWrite(file, L"CParticleEmiter::SaveToFileBin")) {
        return false;
    }
    // Refused before a byte is written: a force no reader can make.
    for (uint32_t i = 0; i < Forces.ElementNum(); i++) {
        const int32_t kind = Forces[i]->Kind;
        // GetForceTypeName knows names for kinds up to 7, but the binary form stops at
        // FORCE_ELECTROMAGNETIC. Checking all forces first keeps a refused emitter from leaving
        // half a block in the file.
        if (kind < FORCE_NONE || kind > FORCE_ELECTROMAGNETIC) {
            LogMessage(L"Error! CParticleEmiter::SaveToFileBin <%s>: force %d of kind %d cannot be written", ParticleName,
                       (int)i, kind);
            return false;
        }
    }
    ImageOut p(PARTICLE_PARAMETER_BYTES);
    p.Put(0, SpaceType);
    p.Put(4, BlendMode);
    p.Put(8, EmissionType);
    p.Put(12, EmissionDistance);
    // Written as one byte whatever the member's type; bytes 17 to 19 stay zero and the next field
    // starts at 20.
    p.Put(16, (uint8_t)(Permanent ? 1 : 0));
    p.Put(20, EmissionKind);
    p.Put(24, StartPositionOffsetLocal);
    p.Put(28, SourceElement);
    p.Put(32, StartPosOffset);
    p.Put(44, StartPositionOffsetParamA);
    p.Put(60, StartPositionOffsetParamB);
    p.Put(76, StartPositionOffsetRotation);
    p.Put(88, StartVelMin);
    p.Put(100, StartVelMax);
    p.Put(112, Angle);
    p.Put(116, AngleOffset);
    p.Put(120, AngleVelocity);
    p.Put(124, AlignToVelocity);
    p.Put(128, Gravity);
    p.Put(140, GravityRandom);
    p.Put(144, EmitterPull);
    p.Put(148, EmissionTime);
    p.Put(152, EmissionRand);
    p.Put(156, EmissionCount);
    p.Put(160, LifeTime);
    p.Put(164, LifeTimeRandom);
    p.Put(168, PatchSizeOffset);
    p.Put(172, PatchSort);
    p.Put(176, Glow);
    p.Put(180, Softness);
    // From here the image also takes running state that the text form leaves out, such as the
    // position, the run flags and the emission timer.
    p.Put(184, Position);
    p.Put(196, Origin);
    p.Put(208, AttractorSpeed);
    p.Put(212, AttractorPoint);
    p.Put(224, EmissionRandomOffset);
    p.Put(228, PatchCursor);
    p.Put(232, EmissionState);
    p.Put(236, StopMode);
    p.Put(240, RunFlags[0]);
    p.Put(241, RunFlags[1]);
    // The remembered flag lies between run flags 1 and 2, so the flags cannot be copied as one
    // array. Offsets 240 to 244 are one byte apart, and 245 to 251 stay zero.
    p.Put(242, RememberedRunFlag2);
    p.Put(243, RunFlags[2]);
    p.Put(244, RunFlags[3]);
    p.Put(252, EmissionTimer);
    p.Put(256, ColorMode);
    p.Put(260, UpRotation);
    p.Put(272, FadeFactor);
    p.Put(276, SizeFactor);
    p.Put(280, FrameStep);
    p.Put(284, DrawDistance);
    p.Put(288, FadeInput);
    p.Put(292, EmissionFactor);
    // The whole name buffer goes out, not just the text up to its terminator. It has the 512 bytes
    // from 296 up to Enabled at 808, so a larger capacity would break the layout.
    memcpy(p.Bytes.data() + 296, ParticleName, sizeof(wChar) * EFFECT_PATH_CAPACITY);
    p.Put(808, Enabled);

    ImageOut t(PARTICLE_TEMPLATE_BYTES);
    t.Put(0, Template.Position);
    t.Put(12, Template.Velocity);
    t.Put(24, Template.Size);
    t.Put(32, Template.Color);
    t.Put(48, Template.Angle);
    t.Put(52, Template.Life);
    t.Put(56, Template.State);
    t.Put(60, Template.Acceleration);
    t.Put(72, Template.ForceParameter);
    t.Put(76, Template.ForceValues[0]);
    t.Put(120, Template.Softness);
    t.Put(124, Template.Glow);
    t.Put(128, Template.PatchIndex);
    t.Put(132, Template.TemplateByte);
    t.Put(136, Template.Age);

    // The container holds pointers to the numbers, so they are gathered into one plain array that
    // can be written in a single call.
    std::vector<int32_t> patches;
    for (uint32_t i = 0; i < Patches.ElementNum(); i++) {
        patches.push_back(*Patches[i]);
    }
    // The && chain fixes the order of the parts and stops at the first failed write. An empty
    // patch list writes its count of 0 and skips the array call, as an empty vector may have no
    // data pointer.
    bool ok = file->WriteInt32(1) && file->WriteBytes(p.Bytes.data(), PARTICLE_PARAMETER_BYTES) &&
              file->WriteInt32(1) && file->WriteBytes(t.Bytes.data(), PARTICLE_TEMPLATE_BYTES) &&
              file->WriteInt32((int32_t)patches.size()) &&
              (patches.empty() || file->WriteInt32Array(patches.data(), (int)patches.size())) &&
              file->WriteInt32((int32_t)Forces.ElementNum());
    for (uint32_t i = 0; ok && i < Forces.ElementNum(); i++) {
        CQDL2Force* force = Forces[i];
        // The kind goes ahead of the body so that a reader knows which force to make before it
        // reads on. FORCE_NONE has no body: its kind is all that is written.
        ok = file->WriteInt32(force->Kind) && (force->Kind == FORCE_NONE || force->Save(file));
    }
    ok = ok && SizeCurve.SaveToFileBin(file) && ColorCurve.SaveToFileBin(file);
    // Bytes written before the failure are not taken back here, so on false the caller has to
    // treat the file as incomplete.
    if (!ok) {
        LogMessage(L"Error! CParticleEmiter::SaveToFileBin <%s>: a write to <%s> failed", ParticleName, file->GetPath());
    }
    return ok;
}

bool CBeamEmiter::SaveToFileBin(QE_FileIO* file)
{
    if (!CanWrite(file, L"CBeamEntity::SaveToFileBin")) {
        return false;
    }
    ImageOut p(BEAM_PARAMETER_BYTES);
    p.Put(0, SpaceSort);
    // The full name buffer again, filling the 512 bytes from offset 4 up to the start point at
    // 516.
    memcpy(p.Bytes.data() + 4, BeamName, sizeof(wChar) * BEAM_NAME_CAPACITY);
    p.Put(516, PositionStart);
    p.Put(528, PositionEnd);
    p.Put(540, (uint8_t)(Permanent ? 1 : 0));
    p.Put(544, PatchSort);
    p.Put(548, PatchCursor);
    p.Put(552, Reserved);
    p.Put(556, EmissionTime);
    p.Put(560, EmissionRandomOffset);
    p.Put(564, EmissionCount);
    p.Put(568, EmissionRand);
    p.Put(572, LifeTime);
    p.Put(576, LifeTimeRandom);
    p.Put(580, TextureSpeed);
    p.Put(584, TextureTileNo);
    p.Put(588, (uint8_t)(TextureTilePerUnit ? 1 : 0));
    p.Put(592, FrameTime);
    p.Put(596, RequestCode);
    p.Put(600, RequestCompanion);
    // The flags are picked by name because their order in the image is the format's own, with
    // PreviousStopped set between them at 606.
    p.Put(604, RunFlags[BEAM_FLAG_PAUSED]);
    p.Put(605, RunFlags[BEAM_FLAG_STOPPED]);
    p.Put(606, PreviousStopped);
    p.Put(607, RunFlags[BEAM_FLAG_ACTIVE]);
    p.Put(608, RunFlags[BEAM_FLAG_PREVIOUS_ACTIVE]);
    p.Put(612, EmissionTimer);
    p.Put(616, Glow);                          // where the reader keeps the glow
    p.Put(620, BlendSort);
    std::vector<int32_t> patches;
    for (uint32_t i = 0; i < Patch.ElementNum(); i++) {
        patches.push_back(*Patch[i]);
    }
    // The curves follow as start colour, end colour and size, whereas the text form begins with
    // the size. The beam template goes out as its raw bytes, not through an image, so the order
    // and size of its members are part of the file format.
    const bool ok = file->WriteInt32(1) && file->WriteBytes(p.Bytes.data(), BEAM_PARAMETER_BYTES) &&
                    file->WriteInt32((int32_t)patches.size()) &&
                    (patches.empty() || file->WriteInt32Array(patches.data(), (int)patches.size())) &&
                    StartColor.SaveToFileBin(file) && EndColor.SaveToFileBin(file) && Size.SaveToFileBin(file) &&
                    file->WriteInt32(1) && file->WriteBytes(&BeamTemplate, BEAM_RECORD_BYTES);
    if (!ok) {
        LogMessage(L"Error! CBeamEntity::SaveToFileBin <%s>: a write to <%s> failed", BeamName, file->GetPath());
    }
    return ok;
}
