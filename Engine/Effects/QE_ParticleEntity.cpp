// The particle entity: the ".par" text an emitter is read from, and the binary block of an
// emitter inside a binary assembly.

#include "QE_ParticleEmiter.h"
#include "QE_EffectTextKeys.h"
#include "QE_FileIO.h"
#include "QE_Log.h"
#include "QE_ParticleRender.h"
#include "QE_TokenReader.h"

#include <cmath>
#include <cstring>
#include <cwchar>
#include <vector>

namespace {

// A damaged file's emission count or life can make an emitter that stalls the frame (the
// warm-up steps 60 times a second of life) or grows without end: those are refused, never
// taken. NaN fails the comparison too. A refused entity leaves its emitter switched off
// (Enabled 0, which no update runs) with its emission count and life as they were.
bool EmissionInBounds(int32_t count, float life, const wChar* reader, const wChar* path)
{
    // The count is bounded only from above and the life on both sides: 1000 particles with a life
    // of -3600 pass, while 1001 particles or a life of 3600.5 do not.
    if (count <= PARTICLE_MAX_EMISSION_COUNT && std::fabs(life) <= PARTICLE_MAX_LIFETIME) {
        return true;
    }
    LogMessage(L"Error! %s <%s>: EmissionCount %d or LifeTime %0.2f past what an emitter can run", reader, path, count,
               (double)life);
    return false;
}

// The last field read from this image is the one byte of Enabled at offset 808, so the image is
// 809 bytes. The name before it starts at 296 and fills 256 characters of two bytes, 296 + 512 =
// 808.
const int PARAMETER_IMAGE_BYTES = 809;
// Age, the last template field, is a float at offset 136, which ends the image at 140.
const int TEMPLATE_IMAGE_BYTES = 140;

// Does a key of a force block belong to forces of this kind?
bool ForceTakesKey(int32_t kind, const wChar* key)
{
    // Keys that belong to one kind are settled first. Whatever reaches the last line is taken by
    // every kind, provided the force class knows a number count for it.
    if (wcscmp(key, L"EventHorizonRadius:") == 0) {
        return kind == FORCE_GRAVITY;
    }
    if (wcscmp(key, L"Direction:") == 0 || wcscmp(key, L"Margin:") == 0) {
        return kind == FORCE_DIRECT_TO;
    }
    if (wcscmp(key, L"UpDir:") == 0 || wcscmp(key, L"Frequency:") == 0) {
        return kind == FORCE_ELECTROMAGNETIC;
    }
    return CQDL2Force::ParameterCount(key) > 0;
}

// A little-endian image read field by field at fixed offsets.
struct Image {
    // Borrowed: the buffer must outlive the image.
    const uint8_t* Bytes;
    // The number of bytes comes from the type of the destination, so changing a field's type in
    // the emitter also changes what is read here. A qeFloat3 at offset 32, for instance, takes
    // bytes 32 to 43. Copying bytes keeps the read independent of the buffer's alignment.
    template <typename T>
    void Get(int offset, T* value) const
    {
        memcpy(value, Bytes + offset, sizeof(T));
    }
};

}   // namespace

// Gives the emitter the values an entity has when its file lacks the keys. Not everything is
// covered: softness, emission type and distance, the source element, the offset parameters, the
// run flags and the forces stay as they were.
void CParticleEmiter::ResetForFile(const wChar* path)
{
    Position = qeFloat3();
    StartVelMin = StartVelMax = qeFloat3();
    Gravity = qeFloat3();
    StartPosOffset = qeFloat3();
    UpRotation = qeFloat3();
    AttractorPoint = qeFloat3();
    SizeCurve.ReleasePoints();
    ColorCurve.ReleasePoints();
    Patches.DeleteAllPointers();
    PatchSizeOffset = Angle = AngleOffset = AngleVelocity = 0.0f;
    AlignToVelocity = 0;
    AttractorSpeed = GravityRandom = EmitterPull = EmissionTime = EmissionRand = 0.0f;
    EmissionRandomOffset = LifeTimeRandom = 0.0f;
    PatchSort = PatchCursor = SpaceType = BlendMode = ColorMode = 0;
    Permanent = 0;
    Locked = 0;
    // The owner has to set its matrix again after a load.
    ParentMatrix = nullptr;
    // One particle living one second lies within the emission bounds, so a file with neither key
    // is accepted.
    EmissionCount = 1;
    LifeTime = 1.0f;
    Glow = 1.0f;
    EmissionKind = 1;                          // the box
    // At most 255 characters are copied. wcsncpy writes no terminator when the path is that long
    // or longer, hence the explicit zero at the end.
    wcsncpy(ParticleName, path ? path : L"", EFFECT_PATH_CAPACITY - 1);
    ParticleName[EFFECT_PATH_CAPACITY - 1] = 0;
}

// The fields the text reader sets (directly, by its keys or through ResetForFile): kept
// before a read so that a refused entity can be put back as it was.
#define PARTICLE_ENTITY_TEXT_FIELDS(X)                                                                                 \
    X(Position) X(ParentMatrix) X(SpaceType) X(EmissionKind) X(SourceElement) X(Locked) X(EmissionTimer)               \
    X(EmissionTimerStart) X(EmissionType) X(EmissionDistance) X(StartPositionOffsetLocal) X(StartPositionOffsetParamA) \
    X(StartPositionOffsetParamB) X(StartPosOffset) X(StartPositionOffsetRotation) X(StartVelMin) X(StartVelMax)        \
    X(UpRotation) X(Angle) X(AngleOffset) X(Gravity) X(GravityRandom) X(EmissionTime) X(EmissionRand)                 \
    X(EmissionCount) X(LifeTime) X(LifeTimeRandom) X(PatchSizeOffset) X(PatchSort) X(EmissionRandomOffset)           \
    X(PatchCursor) X(BlendMode) X(Permanent) X(AngleVelocity) X(AlignToVelocity) X(EmitterPull) X(Glow) X(Softness)  \
    X(AttractorSpeed) X(AttractorPoint) X(ColorMode)

namespace {

// A copy by value of a curve's points together with its lookup position, so that a refused read
// leaves no trace in the curve, not even in where its next search begins.
template <typename Point, typename Value>
struct CurveCopy {
    std::vector<Point> Points;
    int32_t            Current = 0, Next = 0, Search = 0;
    float              Blend = 0.0f;
    uint8_t            State = 0;

    // Appends to Points, so it is meant for a fresh copy, once.
    void Take(CGraphCurve<Point, Value>& curve)
    {
        for (int32_t i = 0; i < curve.GetPointNum(); i++) {
            Points.push_back(*curve.Nodes[(uint32_t)i]);
        }
        Current = curve.currentNode, Next = curve.nextNode, Search = curve.searchStart;
        Blend = curve.blendFactor, State = curve.stateFlag;
    }
    void PutBack(CGraphCurve<Point, Value>& curve) const
    {
        // The read may have added points of its own; they go before the kept ones return in their
        // old order.
        curve.ReleasePoints();
        for (const Point& point : Points) {
            curve.AppendPoint(point);
        }
        // Set last, so that whatever releasing and appending points does to the lookup position is
        // overwritten by the kept one.
        curve.currentNode = Current, curve.nextNode = Next, curve.searchStart = Search;
        curve.blendFactor = Blend, curve.stateFlag = State;
    }
};

}   // namespace

// Works in three stages: keep the present state, reset and parse straight into the members, then
// check the bounds and either finish or roll back. Only the bounds check rolls back. A missing
// file leaves the reset values, and a wrong keyword leaves what was read, both with result 1.
int32_t CParticleEmiter::LoadParticleEntityFromFile(const wChar* path)
{
    // Everything the read may change, to be put back when the entity is refused.
    struct Kept {
// The field list is expanded three times: here as members of the same types, below to fill them,
// and at a refusal to write them back. A field newly set by this reader must join the list, or a
// refused file would leave it changed.
#define PARTICLE_KEPT_FIELD(f) decltype(CParticleEmiter::f) f;
        PARTICLE_ENTITY_TEXT_FIELDS(PARTICLE_KEPT_FIELD)
#undef PARTICLE_KEPT_FIELD
    } kept;
#define PARTICLE_KEEP_FIELD(f) kept.f = f;
    PARTICLE_ENTITY_TEXT_FIELDS(PARTICLE_KEEP_FIELD)
#undef PARTICLE_KEEP_FIELD
    wChar keptName[EFFECT_PATH_CAPACITY];
    // Arrays cannot be assigned, so the name is kept outside the field list.
    std::memcpy(keptName, ParticleName, sizeof(keptName));
    CurveCopy<SGraphPoint2, qeFloat2> keptSize;
    CurveCopy<SGraphPoint4, qeFloat4> keptColor;
    keptSize.Take(SizeCurve);
    keptColor.Take(ColorCurve);
    // The container holds pointers that the reset deletes, so the values themselves are copied.
    std::vector<int32_t> keptPatches;
    for (uint32_t i = 0; i < Patches.ElementNum(); i++) {
        keptPatches.push_back(*Patches[i]);
    }
    // The number is enough, because the read only adds forces at the end and never alters those
    // already held.
    const uint32_t keptForces = Forces.ElementNum();
    // Comes after everything is kept and before the file is opened, so the name is recorded even
    // when opening fails.
    ResetForFile(path);
    QE_TokenReader reader;
    if (!path || !path[0] || !reader.Open(path)) {
        LogMessage(L"Error LoadParticleEntityFromFile: could not read file with path <%s>", path ? path : L"");
        // The reset has just made EmissionTime zero, so both timers become zero here.
        EmissionTimer = EmissionTime;
        EmissionTimerStart = EmissionTime;
        return 1;
    }
    int32_t result = 0;
    // A complaint sets the result but does not end the read.
    const auto wrong = [&](const wChar* token) {
        LogMessage(L"Error LoadParticleEntityFromFile: wrong command <%s> in file <%s>", token, path);
        result = 1;
    };
    // The key table writes 32-bit integers while the member is a single byte, so the value passes
    // through this local.
    int32_t permanent = 0;
    // Each row names a key, its integer or float destination, and how many numbers follow. Rows
    // with several numbers point at the x component and rely on the others lying directly behind
    // it. The table is built on each call because it points into this emitter.
    const EffectNumberKey numbers[] = {
        { L"SpaceSort:", &SpaceType, nullptr, 1 },
        { L"BlendSort:", &BlendMode, nullptr, 1 },
        { L"EmissionType:", &EmissionType, nullptr, 1 },
        { L"Permanent:", &permanent, nullptr, 1 },
        { L"StartPositionOffsetSort:", &EmissionKind, nullptr, 1 },
        { L"StartPositionOffsetLocal:", &StartPositionOffsetLocal, nullptr, 1 },
        { L"StartPositionOffsetMeshId:", &SourceElement, nullptr, 1 },
        { L"AngleVelAlign:", &AlignToVelocity, nullptr, 1 },
        { L"EmissionCount:", &EmissionCount, nullptr, 1 },
        { L"PatchSort:", &PatchSort, nullptr, 1 },
        { L"EmissionDistance:", nullptr, &EmissionDistance, 1 },
        { L"StartPosOffset:", nullptr, &StartPosOffset.x, 3 },
        { L"StartPositionOffsetParamA:", nullptr, &StartPositionOffsetParamA.x, 4 },
        { L"StartPositionOffsetParamB:", nullptr, &StartPositionOffsetParamB.x, 4 },
        { L"StartPositionOffsetRotation:", nullptr, &StartPositionOffsetRotation.x, 3 },
        { L"StartVelMin:", nullptr, &StartVelMin.x, 3 },
        { L"StartVelMax:", nullptr, &StartVelMax.x, 3 },
        { L"UpRotation:", nullptr, &UpRotation.x, 3 },
        { L"Angle:", nullptr, &Angle, 1 },
        { L"AngleOffset:", nullptr, &AngleOffset, 1 },
        { L"AngleVel:", nullptr, &AngleVelocity, 1 },
        { L"Gravity:", nullptr, &Gravity.x, 3 },
        { L"GravityRandom:", nullptr, &GravityRandom, 1 },
        { L"EmiterGravity:", nullptr, &EmitterPull, 1 },
        { L"EmissionTime:", nullptr, &EmissionTime, 1 },
        { L"EmissionRand:", nullptr, &EmissionRand, 1 },
        { L"LifeTime:", nullptr, &LifeTime, 1 },
        { L"LifeTimeRandom:", nullptr, &LifeTimeRandom, 1 },
        { L"PatchSizeOffset:", nullptr, &PatchSizeOffset, 1 },
        { L"Glow:", nullptr, &Glow, 1 },
        { L"Softness:", nullptr, &Softness, 1 },
    };
    const int32_t patchCount = GetParticlePatchCount();
    // A closing brace that no inner block has consumed ends the entity, and the rest of the file
    // is not looked at.
    while (reader.Next() && !reader.Is(L"}")) {
        const EffectNumberKey* key = nullptr;
        const EffectKeyRead read = ReadEffectNumberKey(reader, numbers, &key);
        if (read == EffectKeyRead::Bad) {
            wrong(key->Key);                   // a key without its numbers
            continue;
        }
        if (read == EffectKeyRead::Read) {
            continue;
        }
        if (reader.Is(L"Size:")) {
            // A row is the age followed by the half width and half height at that age.
            if (ReadEffectCurveRows(reader, 3, [&](const float* v) { SizeCurve.AddPoint(v[0], qeFloat2(v[1], v[2])); }) !=
                EffectRowsRead::Read) {
                wrong(L"Size:");
            }
        } else if (reader.Is(L"Color:")) {
            // A row is the age followed by the four colour components.
            if (ReadEffectCurveRows(reader, 5, [&](const float* v) {
                    ColorCurve.AddPoint(v[0], qeFloat4(v[1], v[2], v[3], v[4]));
                }) != EffectRowsRead::Read) {
                wrong(L"Color:");
            }
        } else if (reader.Is(L"Patch:")) {
            const EffectRowsRead rows = ReadEffectIntRows(reader, [&](int32_t patch) {
                // Replaced instead of dropped, because an emitter without patches does not update
                // its particles. With 64 patches, 63 is kept and 64 becomes 0. This is logged but
                // does not change the result.
                if (patch < 0 || patch >= patchCount) {
                    LogMessage(L"Error! LoadParticleEntityFromFile: patch: %d (%d) <%s>", patch, patchCount, path);
                    patch = 0;
                }
                Patches.AddValue(patch);
            });
            if (rows != EffectRowsRead::Read) {
                wrong(L"Patch:");
            }
        } else if (reader.Is(L"Force:")) {
            CQDL2Force* force = nullptr;
            // Consumes the block's own closing brace, which would otherwise end the whole entity
            // in the outer loop.
            while (reader.Next() && !reader.Is(L"}")) {
                if (reader.Is(L"Type:")) {
                    if (!reader.Next()) {
                        break;
                    }
                    if (CQDL2Force* made = CreateForceOfKind(GetForceTypeFromName(reader.Token()))) {
                        // The emitter owns the force from here on, before its parameters are
                        // known. A further type in the same block adds another force, and the keys
                        // after it go to that one.
                        Forces.Add(made);
                        force = made;
                    }
                    continue;
                }
                // Keys before a type, of another kind, and anything else are passed over;
                // their values come round as tokens and are passed over the same way.
                if (!force || !ForceTakesKey(force->Kind, reader.Token())) {
                    continue;
                }
                // Reading the numbers moves the reader on to other tokens, so the key is copied
                // first.
                wChar key[32];
                wcsncpy(key, reader.Token(), 31);
                key[31] = 0;
                // Room for three numbers: a force key with more of them needs a larger array here.
                float v[3] = {};
                // The parameter is set only when all its numbers were read; otherwise the force
                // keeps its own value.
                if (reader.ReadFloats(v, CQDL2Force::ParameterCount(key))) {
                    force->SetParameter(key, v);
                }
            }
        } else {
            // Only this token is passed over. The values of an unknown key come round as tokens
            // themselves, so "Foo: 1 2" is logged three times.
            wrong(reader.Token());
        }
    }
    // Checked after the loop, since the keys may come in any order and a later one replaces an
    // earlier one.
    if (!EmissionInBounds(EmissionCount, LifeTime, L"LoadParticleEntityFromFile", path)) {
        // Refused: the emitter as it was before the read, switched off.
#define PARTICLE_PUT_BACK_FIELD(f) f = kept.f;
        PARTICLE_ENTITY_TEXT_FIELDS(PARTICLE_PUT_BACK_FIELD)
#undef PARTICLE_PUT_BACK_FIELD
        std::memcpy(ParticleName, keptName, sizeof(keptName));
        keptSize.PutBack(SizeCurve);
        keptColor.PutBack(ColorCurve);
        Patches.DeleteAllPointers();
        for (int32_t patch : keptPatches) {
            Patches.AddValue(patch);
        }
        // Deleting from the end leaves the forces held before the read at their places.
        while (Forces.ElementNum() > keptForces) {
            Forces.DeletePointer((int32_t)Forces.ElementNum() - 1);
        }
        Enabled = 0;
        return 1;
    }
    // Any value other than zero counts as permanent, so 2 is stored as 1.
    Permanent = permanent != 0;
    // The owner's start and stop leave a permanent emitter as it is.
    Locked = Permanent;
    // Has to follow the loop, which reads EmissionTime. Both timers stand at one full interval: an
    // emission time of 0.5 starts them at 0.5.
    EmissionTimer = EmissionTime;
    EmissionTimerStart = EmissionTime;
    return result;
}

// The block holds a version, the settings image, a second version, the template image, the counted
// patches, the counted forces, then the size and colour curves. Nothing is reset beforehand, so
// patches and forces join those already held.
bool CParticleEmiter::LoadParticleEntityFromBinary(QE_FileIO* file)
{
    if (!file || !file->IsOpen()) {
        return false;
    }
    // Both version numbers are read to move past them; neither value decides anything.
    int32_t version = 0;
    uint8_t params[PARAMETER_IMAGE_BYTES];
    uint8_t templ[TEMPLATE_IMAGE_BYTES];
    // Both images are read whole before a field is taken, so a file ending here leaves the emitter
    // unchanged.
    if (!file->ReadInt32(&version) || !file->ReadBytes(params, PARAMETER_IMAGE_BYTES) || !file->ReadInt32(&version) ||
        !file->ReadBytes(templ, TEMPLATE_IMAGE_BYTES)) {
        LogMessage(L"Error! LoadParticleEntityFromBinary <%s>: the file ends inside the emitter", file->GetPath());
        return false;
    }
    const Image p{ params };
    int32_t count = 0;
    float life = 0.0f;
    // Count and life are looked at ahead of the other fields, so a refusal changes nothing but
    // Enabled and needs no rollback.
    p.Get(156, &count);
    p.Get(160, &life);
    if (!EmissionInBounds(count, life, L"LoadParticleEntityFromBinary", file->GetPath())) {
        Enabled = 0;
        return false;
    }
    p.Get(0, &SpaceType);
    p.Get(4, &BlendMode);
    p.Get(8, &EmissionType);
    p.Get(12, &EmissionDistance);
    // One byte; the next field starts at 20, and bytes 17 to 19 are skipped. Any nonzero byte
    // becomes 1.
    p.Get(16, &Permanent);
    Permanent = Permanent != 0;
    Locked = Permanent;
    p.Get(20, &EmissionKind);
    p.Get(24, &StartPositionOffsetLocal);
    p.Get(28, &SourceElement);
    p.Get(32, &StartPosOffset);
    p.Get(44, &StartPositionOffsetParamA);
    p.Get(60, &StartPositionOffsetParamB);
    p.Get(76, &StartPositionOffsetRotation);
    p.Get(88, &StartVelMin);
    p.Get(100, &StartVelMax);
    p.Get(112, &Angle);
    p.Get(116, &AngleOffset);
    p.Get(120, &AngleVelocity);
    p.Get(124, &AlignToVelocity);
    p.Get(128, &Gravity);
    p.Get(140, &GravityRandom);
    p.Get(144, &EmitterPull);
    p.Get(148, &EmissionTime);
    p.Get(152, &EmissionRand);
    p.Get(156, &EmissionCount);
    p.Get(160, &LifeTime);
    p.Get(164, &LifeTimeRandom);
    p.Get(168, &PatchSizeOffset);
    p.Get(172, &PatchSort);
    p.Get(176, &Glow);
    p.Get(180, &Softness);
    p.Get(184, &Position);
    p.Get(196, &Origin);
    p.Get(208, &AttractorSpeed);
    p.Get(212, &AttractorPoint);
    p.Get(224, &EmissionRandomOffset);
    p.Get(228, &PatchCursor);
    // Unlike the text entity, the binary one also carries the running state, so the emitter
    // resumes as it was stored.
    p.Get(232, &EmissionState);
    p.Get(236, &StopMode);
    p.Get(240, &RunFlags[0]);
    p.Get(241, &RunFlags[1]);
    // The remembered flag lies between run flags 2 and 3, so the four run flags cannot be read as
    // one array. Bytes 245 to 251 are not read.
    p.Get(242, &RememberedRunFlag2);
    p.Get(243, &RunFlags[2]);
    p.Get(244, &RunFlags[3]);
    p.Get(252, &EmissionTimer);
    p.Get(256, &ColorMode);
    p.Get(260, &UpRotation);
    p.Get(272, &FadeFactor);
    p.Get(276, &SizeFactor);
    p.Get(280, &FrameStep);
    p.Get(284, &DrawDistance);
    p.Get(288, &FadeInput);
    p.Get(292, &EmissionFactor);
    memcpy(ParticleName, params + 296, sizeof(wChar) * EFFECT_PATH_CAPACITY);
    // The stored name may fill the whole array without a terminator.
    ParticleName[EFFECT_PATH_CAPACITY - 1] = 0;
    p.Get(808, &Enabled);
    // Derived from the interval, while EmissionTimer keeps the stored time.
    EmissionTimerStart = EmissionTime;

    const Image t{ templ };
    t.Get(0, &Template.Position);
    t.Get(12, &Template.Velocity);
    t.Get(24, &Template.Size);
    t.Get(32, &Template.Color);
    t.Get(48, &Template.Angle);
    t.Get(52, &Template.Life);
    t.Get(56, &Template.State);
    t.Get(60, &Template.Acceleration);
    t.Get(72, &Template.ForceParameter);
    // Only the first force value is stored. Bytes 80 to 119 are skipped, so the second value,
    // SpawnInt and SpawnVector stay as they were.
    t.Get(76, &Template.ForceValues[0]);
    t.Get(120, &Template.Softness);
    t.Get(124, &Template.Glow);
    t.Get(128, &Template.PatchIndex);
    t.Get(132, &Template.TemplateByte);
    t.Get(136, &Template.Age);

    // Counts are checked against what is left, so that a damaged count cannot ask for
    // more than the file holds.
    int32_t n = 0;
    // The product is formed in 64 bits: a count of 1073741824 would wrap to 0 bytes in 32 bits and
    // pass.
    if (!file->ReadInt32(&n) || n < 0 || (int64_t)n * 4 > file->BytesLeft()) {
        LogMessage(L"Error! LoadParticleEntityFromBinary <%s>: patch count %d", file->GetPath(), n);
        return false;
    }
    const int32_t patchCount = GetParticlePatchCount();
    for (int32_t i = 0; i < n; i++) {
        int32_t patch = 0;
        if (!file->ReadInt32(&patch)) {
            LogMessage(L"Error! LoadParticleEntityFromBinary <%s>: the file ends inside the patches", file->GetPath());
            return false;
        }
        // The text reader's rule: a patch outside the renderer's table is patch 0.
        if (patch < 0 || patch >= patchCount) {
            LogMessage(L"Error! LoadParticleEntityFromBinary: patch: %d (%d) <%s>", patch, patchCount, file->GetPath());
            patch = 0;
        }
        Patches.AddValue(patch);
    }
    int32_t m = 0;
    // Each force takes at least the four bytes of its kind, so this is a lower limit; a file
    // ending inside a force is caught while that force loads.
    if (!file->ReadInt32(&m) || m < 0 || (int64_t)m * 4 > file->BytesLeft()) {
        LogMessage(L"Error! LoadParticleEntityFromBinary <%s>: force count %d", file->GetPath(), m);
        return false;
    }
    for (int32_t i = 0; i < m; i++) {
        int32_t kind = 0;
        if (!file->ReadInt32(&kind)) {
            LogMessage(L"Error! LoadParticleEntityFromBinary <%s>: the file ends inside the forces", file->GetPath());
            return false;
        }
        // An empty entry has a kind and no data, yet is counted, so fewer forces than the count
        // may be added.
        if (kind == FORCE_NONE) {
            continue;
        }
        CQDL2Force* force = CreateForceOfKind(kind);
        // The length of an unknown kind's data is not known, so nothing behind it could be found.
        if (!force) {
            LogMessage(L"Error! LoadParticleEntityFromBinary <%s>: force kind %d", file->GetPath(), kind);
            return false;
        }
        // Added before loading, so that the list owns the force even when its data is cut short.
        Forces.Add(force);
        if (!force->Load(file)) {
            LogMessage(L"Error! LoadParticleEntityFromBinary <%s>: the file ends inside force %d", file->GetPath(), i);
            return false;
        }
    }
    // The order is that of the file: the colour curve starts where the size curve ends, and is not
    // tried when the size curve fails.
    return SizeCurve.LoadBinary(file) && ColorCurve.LoadBinary(file);
}
