/*
 * Loads a beam emitter from a text file or a binary block, then emits, ages and draws its beams
 * frame by frame. UpdateBeamSystem chooses between running, restarting with a pre-warm and
 * clearing the list after a stop. A running step goes through UpdateBeamEmiter, which adds beams
 * built by NewBeam, and then UpdateBeams, which ages them, samples the curves and calls DrawBeam.
 * DrawBeam appends one quad to a vertex buffer of the beam system, so updating is also what queues
 * the drawing. An empty patch list switches off emission, pre-warm and drawing alike.
 */
#include "QE_BeamEmiter.h"
#include "QE_BeamSystem.h"
#include "QE_Camera.h"
#include "QE_EffectTextKeys.h"
#include "QE_EngineGlobal.h"
#include "QE_FileIO.h"
#include "QE_Log.h"
#include "QE_ParticleRender.h"
#include "QE_TokenReader.h"
#include "QE_VertexBuffer.h"
#include "QE_VertexList.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <cwchar>

namespace {

// The random draws of beams: 0, 0.001, ..., 0.999, and a value between two bounds.
float Unit()
{
    // The modulo leaves 1000 possible values with 0.999 at the top, so Lerp can return its first
    // bound but stops just short of its second.
    return (float)(rand() % 1000) / 1000.0f;
}

float Lerp(float a, float b)
{
    return a + (b - a) * Unit();
}

qeFloat3 TransformPoint(const qeFloat3& p, const qeMatrix& m)
{
    const qeFloat4 v = TransformFloat4(qeFloat4(p.x, p.y, p.z, 1.0f), m);
    // An affine matrix gives w = 1 and the division changes nothing. The test only keeps a w of
    // zero from producing infinities.
    if (v.w == 0.0f) {
        return qeFloat3(v.x, v.y, v.z);
    }
    return qeFloat3(v.x / v.w, v.y / v.w, v.z / v.w);
}

float EngineFrameTime()
{
    return QEngine ? QEngine->FrameDelta : 0.0f;
}

// Reads little-endian values out of the parameter image.
struct Image {
    const uint8_t* Bytes;
    template <typename T>
    void Get(int offset, T* value) const { memcpy((void*)value, Bytes + offset, sizeof(T)); }
};

// The next patch in turn, back to the first after the last (a cursor from a damaged
// file that points nowhere starts again at the first).
int32_t AdvanceCursor(int32_t cursor, int32_t count)
{
    // With three patches the cursor runs 0, 1, 2, 0. The test is >= and not ==, so a cursor of 7
    // also returns to 0, as does any cursor when the count is 1 or less.
    return cursor < 0 || cursor >= count - 1 ? 0 : cursor + 1;
}

bool Finite(float v)
{
    return std::isfinite(v);
}

} // namespace

// The counts are taken and logged before the release, which would otherwise leave nothing to
// report. An owner that calls ReleaseBeamEmiter first therefore gets no messages.
CBeamEmiter::~CBeamEmiter()
{
    // The curve counts are point counts, although the messages call them ElementNum.
    const struct {
        int32_t      Count;
        const wChar* Line;
    } checks[] = {
        { (int32_t)BeamList.ElementNum(), L"Error! ~CBeamEntity() BeamList.Beam.ElementNum() %d" },
        { (int32_t)Patch.ElementNum(), L"Error! ~CBeamEntity() Patch.ElementNum() %d" },
        { StartColor.GetPointNum(), L"Error! ~CBeamEntity() StartColor.ElementNum() %d" },
        { EndColor.GetPointNum(), L"Error! ~CBeamEntity() EndColor.ElementNum() %d" },
        { Size.GetPointNum(), L"Error! ~CBeamEntity() size.ElementNum() %d" },
    };
    for (const auto& check : checks) {
        if (check.Count > 0) {
            LogMessage(check.Line, check.Count);
        }
    }
    ReleaseBeamEmiter();
}

void CBeamEmiter::ReleaseBeamEmiter()
{
    Patch.DeleteAllPointers();
    BeamList.DeleteAllPointers();
    Size.ReleasePoints();
    EndColor.ReleasePoints();
    StartColor.ReleasePoints();
}

// Files ------------------------------------------------------------------------------------------

void CBeamEmiter::ResetForFile(const wChar* path)
{
    wcsncpy(BeamName, path ? path : L"", BEAM_NAME_CAPACITY - 1);
    // wcsncpy writes no terminator when the path fills the buffer, so the last element is set by
    // hand and a long path is cut to 255 characters.
    BeamName[BEAM_NAME_CAPACITY - 1] = 0;
    PositionStart = qeFloat3(0.0f, 0.0f, 0.0f);
    PositionEnd = qeFloat3(0.0f, 10.0f, 0.0f);
    // The loader appends patches and curve points, so the old ones have to go first or a second
    // load would add to them.
    ReleaseBeamEmiter();
    EmissionTime = EmissionRand = LifeTimeRandom = 0.0f;
    PatchSort = PatchCursor = SpaceSort = BlendSort = 0;
    EmissionRandomOffset = 0.0f;
    Permanent = 0;
    EmissionCount = 1;
    LifeTime = 1.0f;
    ParentMatrix = nullptr;
}

/*
================
CBeamEmiter::LoadBeamFromFile

A file that cannot be opened reads as an empty one: the reset values stay. A damaged
value is logged and leaves its field at the value the reset gave it, and reading goes on
with the next token, so one bad line loses that line alone; the rows of a curve or patch
list before a bad row are kept.
================
*/
int32_t CBeamEmiter::LoadBeamFromFile(const wChar* path)
{
    ResetForFile(path);
    QE_TokenReader reader;
    if (!path || !path[0] || !reader.Open(path)) {
        LogMessage(L"Error! LoadBeamFromFile: could not read file <%s>", path ? path : L"");
        // The timer starts at the full interval, so the first step with a positive frame time
        // already emits: with EmissionTime 0.5 and a frame of 0.016, 0.516 > 0.5.
        EmissionTimer = EmissionTime;
        return 0;
    }
    const auto damaged = [&](const wChar* what) {
        LogMessage(L"Error! LoadBeamFromFile: %s after <%s> in file <%s>", what, reader.Token(), path);
    };
    // The key table writes through int32_t pointers while both fields are single bytes. These
    // locals take the values, and the fields are set from them once reading is done.
    int32_t permanent = Permanent, tilePerUnit = TextureTilePerUnit;
    const EffectNumberKey numbers[] = {
        { L"EmissionTime:", nullptr, &EmissionTime, 1 },   { L"EmissionRand:", nullptr, &EmissionRand, 1 },
        { L"LifeTime:", nullptr, &LifeTime, 1 },           { L"LifeTimeRandom:", nullptr, &LifeTimeRandom, 1 },
        { L"TextureSpeed:", nullptr, &TextureSpeed, 1 },   { L"TextureTileNo:", nullptr, &TextureTileNo, 1 },
        { L"FrameTime:", nullptr, &FrameTime, 1 },         { L"Glow:", nullptr, &Glow, 1 },
        { L"SpaceSort:", &SpaceSort, nullptr, 1 },         { L"BlendSort:", &BlendSort, nullptr, 1 },
        { L"PatchSort:", &PatchSort, nullptr, 1 },         { L"EmissionCount:", &EmissionCount, nullptr, 1 },
        { L"Permanent:", &permanent, nullptr, 1 },         { L"TextureTilePerUnit:", &tilePerUnit, nullptr, 1 },
        { L"StartPoint:", nullptr, &PositionStart.x, 3 },  { L"EndPoint:", nullptr, &PositionEnd.x, 3 },
    };
    const auto rows = [&](EffectRowsRead read) {
        if (read == EffectRowsRead::BadCount) {
            damaged(L"a count that is not a count");
        } else if (read == EffectRowsRead::BadRow) {
            damaged(L"a value that is not a number");
        }
    };
    while (reader.Next()) {
        const EffectNumberKey* key = nullptr;
        const EffectKeyRead read = ReadEffectNumberKey(reader, numbers, &key);
        if (read == EffectKeyRead::Bad) {
            // Only keys that read into an integer have Int set, which is how the message knows
            // what kind of number was expected.
            damaged(key->Int ? L"a value that is not a whole number" : L"a value that is not a number");
        } else if (read == EffectKeyRead::Read) {
            continue;
        } else if (reader.Is(L"Patch:")) {
            rows(ReadEffectIntRows(reader, [&](int32_t p) { Patch.AddValue(p); }));
        } else if (reader.Is(L"Size:")) {
            rows(ReadEffectCurveRows(reader, 2, [&](const float* v) { Size.AddPoint(v[0], v[1]); }));
        } else if (reader.Is(L"StartColor:") || reader.Is(L"EndColor:")) {
            CGraph4& curve = reader.Is(L"StartColor:") ? StartColor : EndColor;
            // Each row holds five numbers: the age first, then the four components of the colour
            // at that age.
            rows(ReadEffectCurveRows(reader, 5,
                                     [&](const float* v) { curve.AddPoint(v[0], qeFloat4(v[1], v[2], v[3], v[4])); }));
        }
        // Any other token is passed over, the rest of a damaged line with it.
    }
    Permanent = permanent != 0;
    TextureTilePerUnit = tilePerUnit != 0;
    if (EmissionCount < 0 || EmissionCount > BEAM_MAX_EMISSION_COUNT) {
        LogMessage(L"Error! LoadBeamFromFile: EmissionCount %d outside 0..%d in file <%s>", EmissionCount,
                   BEAM_MAX_EMISSION_COUNT, path);
        EmissionCount = 1;                     // the reset's value: one beam an emission
    }
    EmissionTimer = EmissionTime;
    return 0;
}

bool CBeamEmiter::LoadBeamFromBinary(QE_FileIO* file)
{
    if (!file || !file->IsOpen()) {
        return false;
    }
    // Every failure after the open check ends here. With patches and beams released and
    // EmissionCount at 0, the half-read emitter can neither emit nor draw, whatever its other
    // fields hold.
    const auto cut = [&](const wChar* what) {
        LogMessage(L"Error! LoadBeamFromBinary <%s>: %s", file->GetPath(), what);
        ReleaseBeamEmiter();
        EmissionCount = 0;
        return false;
    };
    int32_t version = 0;
    uint8_t params[BEAM_PARAMETER_BYTES];
    if (!file->ReadInt32(&version) || !file->ReadBytes(params, BEAM_PARAMETER_BYTES)) {
        return cut(L"the file ends inside the parameters");
    }
    int32_t patches = 0;
    if (!file->ReadInt32(&patches)) {
        return cut(L"the file ends before the patch count");
    }
    // The count is checked against the bytes left before anything is added, so a damaged number
    // cannot drive a huge loop. The product is 64-bit because a count of 1073741824 times 4 would
    // wrap to 0 in 32 bits and pass.
    if (patches < 0 || (int64_t)patches * 4 > file->BytesLeft()) {
        return cut(L"a patch count larger than the file");
    }
    ReleaseBeamEmiter();
    const Image p{ params };
    p.Get(0, &SpaceSort);
    wChar name[BEAM_NAME_CAPACITY];
    // The name is stored as 256 units of 16 bits from offset 4, which ends at 516, where
    // PositionStart begins. It is widened unit by unit, so the size of wChar does not matter.
    for (int i = 0; i < BEAM_NAME_CAPACITY; i++) {
        uint16_t unit = 0;
        p.Get(4 + i * 2, &unit);
        name[i] = (wChar)unit;
    }
    name[BEAM_NAME_CAPACITY - 1] = 0;
    memcpy(BeamName, name, sizeof(BeamName));
    p.Get(516, &PositionStart);
    p.Get(528, &PositionEnd);
    p.Get(540, &Permanent);
    Permanent = Permanent != 0;
    p.Get(544, &PatchSort);
    p.Get(548, &PatchCursor);
    p.Get(552, &Reserved);
    p.Get(556, &EmissionTime);
    p.Get(560, &EmissionRandomOffset);
    p.Get(564, &EmissionCount);
    p.Get(568, &EmissionRand);
    p.Get(572, &LifeTime);
    p.Get(576, &LifeTimeRandom);
    p.Get(580, &TextureSpeed);
    p.Get(584, &TextureTileNo);
    p.Get(588, &TextureTilePerUnit);
    p.Get(592, &FrameTime);
    p.Get(596, &RequestCode);
    p.Get(600, &RequestCompanion);
    // PreviousStopped lies between the run flags in the image, so the four flags cannot be copied
    // as one block.
    p.Get(604, &RunFlags[BEAM_FLAG_PAUSED]);
    p.Get(605, &RunFlags[BEAM_FLAG_STOPPED]);
    p.Get(606, &PreviousStopped);
    p.Get(607, &RunFlags[BEAM_FLAG_ACTIVE]);
    p.Get(608, &RunFlags[BEAM_FLAG_PREVIOUS_ACTIVE]);
    p.Get(612, &EmissionTimer);
    p.Get(616, &Glow);
    p.Get(620, &BlendSort);
    for (int32_t i = 0; i < patches; i++) {
        int32_t n = 0;
        if (!file->ReadInt32(&n)) {
            return cut(L"the file ends inside the patches");
        }
        Patch.AddValue(n);
    }
    if (!StartColor.LoadBinary(file) || !EndColor.LoadBinary(file) || !Size.LoadBinary(file)) {
        return cut(L"a damaged curve");
    }
    uint8_t templ[BEAM_RECORD_BYTES];
    if (!file->ReadInt32(&version) || !file->ReadBytes(templ, BEAM_RECORD_BYTES)) {
        return cut(L"the file ends inside the beam template");
    }
    // NewBeam starts from this template but overwrites nearly all of it; only StartColor and
    // EndColor survive, until the first UpdateBeam samples the curves.
    memcpy((void*)&BeamTemplate, templ, sizeof(BeamTemplate));
    const float values[] = { EmissionTime, EmissionRandomOffset, EmissionRand, LifeTime, LifeTimeRandom,
                             TextureSpeed, TextureTileNo, FrameTime, EmissionTimer, Glow };
    // A NaN would pass silently through the comparisons later on: Age >= LifeTime would stay false
    // and the beam would never die. Infinities are refused as well.
    for (float v : values) {
        if (!Finite(v)) {
            return cut(L"a parameter that is not a number");
        }
    }
    if (EmissionCount < 0 || EmissionCount > BEAM_MAX_EMISSION_COUNT) {
        return cut(L"an emission count out of range");
    }
    return true;
}

// Update -----------------------------------------------------------------------------------------

void CBeamEmiter::UpdateBeamSystem(float dt)
{
    uint8_t* flags = RunFlags;
    // A stopped emitter runs again only on request code 2. That restart frame leaves the request
    // standing, and the next running frame clears it.
    if (RequestCode == 2 || !flags[BEAM_FLAG_STOPPED]) {
        if (flags[BEAM_FLAG_STOPPED]) {
            PrewarmBeamEmiter();
            flags[BEAM_FLAG_PAUSED] = 0;
            flags[BEAM_FLAG_STOPPED] = 0;
            UpdateBeamEmiter();
            UpdateBeams(dt);
        } else {
            UpdateBeamEmiter();
            UpdateBeams(dt);
            RequestCode = 0;
            RequestCompanion = 0;
            flags[BEAM_FLAG_PREVIOUS_ACTIVE] = flags[BEAM_FLAG_ACTIVE];
        }
    } else if (!PreviousStopped) {
        // PreviousStopped is still 0 only on the first frame after a stop, so the list is cleared
        // once. Going from the back keeps the indices still to be visited valid.
        for (int32_t i = (int32_t)BeamList.ElementNum() - 1; i >= 0; i--) {
            BeamList.DeleteElementOrder((uint32_t)i);
        }
    }
    PreviousStopped = flags[BEAM_FLAG_STOPPED];
}

int32_t CBeamEmiter::NextPatch()
{
    // The list must not be empty, or the modulo below would divide by zero; the emission and
    // pre-warm code test this before they call NewBeam.
    const int32_t count = (int32_t)Patch.ElementNum();
    if (count == 1) {
        return *Patch[0];
    }
    if (PatchSort != 0) {
        return *Patch[(uint32_t)(rand() % count)];
    }
    // The cursor moves before it is read, so from a cursor of 0 and three patches the beams take
    // entries 1, 2, 0.
    PatchCursor = AdvanceCursor(PatchCursor, count);
    return *Patch[(uint32_t)PatchCursor];
}

bool CBeamEmiter::EmissionDue() const
{
    // An interval below 0.01 counts as continuous emission and is due at every step, whatever the
    // timer says.
    return EmissionTimer > EmissionTime + EmissionRandomOffset || EmissionTime < 0.01f;
}

// Builds a beam without adding it to the list. It also changes the emitter: the patch cursor may
// advance, and a new random offset is drawn for the next interval.
CBeam CBeamEmiter::NewBeam(bool transformStart)
{
    CBeam b = BeamTemplate;
    b.State = 0;
    b.Patch = NextPatch();
    b.Start = PositionStart;
    b.End = PositionEnd;
    // With SpaceSort 2 the points stay in the owner's space and DrawBeam transforms them, so
    // moving the start here would apply the matrix twice.
    if (transformStart && ParentMatrix && SpaceSort != 2) {
        b.Start = TransformPoint(PositionStart, *ParentMatrix);
    }
    b.Width = 1.0f;
    b.Color = qeFloat4(1.0f, 1.0f, 1.0f, 1.0f);
    b.Age = 0.0f;
    b.LifeTime = LifeTime;
    if (LifeTimeRandom != 0.0f) {
        b.LifeTime += Lerp(-LifeTimeRandom, LifeTimeRandom);
    }
    // With EmissionTime 1 and EmissionRand 0.2 the next emission falls due after 0.8 to 1.2. When
    // one emission makes several beams, each draws again and the last draw counts.
    EmissionRandomOffset = EmissionRand != 0.0f ? Lerp(-EmissionRand, EmissionRand) : 0.0f;
    b.TextureSpeed = TextureSpeed;
    b.TextureOffset = 0.0f;
    b.FrameTimer = 0.0f;
    return b;
}

CBeam* CBeamEmiter::AddBeam(const CBeam& beam)
{
    return BeamList.AddValue(beam);
}

void CBeamEmiter::UpdateBeamEmiter()
{
    const uint32_t beams = BeamList.ElementNum();
    // A permanent emitter emits only while its list is empty, so it makes one batch and then takes
    // the branch below.
    if ((!Permanent || beams == 0) && Patch.ElementNum() > 0) {
        EmissionTimer += EngineFrameTime();
        if (EmissionDue()) {
            for (int32_t i = 0; i < EmissionCount; i++) {
                AddBeam(NewBeam(true));
            }
            // The overshoot is dropped and not carried over, so a long frame yields one emission
            // and not several to catch up.
            EmissionTimer = 0.0f;
        }
    } else if (Permanent && beams > 0) {
        // A permanent beam follows its points and settings.
        for (uint32_t i = 0; i < beams; i++) {
            CBeam* b = BeamList[i];
            b->TextureSpeed = TextureSpeed;
            b->LifeTime = LifeTime;
            b->Start = PositionStart;
            b->End = PositionEnd;
        }
    }
}

// Fills the list as if the emitter had been running for one lifetime. It keeps a timer of its own
// and leaves EmissionTimer alone.
void CBeamEmiter::PrewarmBeamEmiter()
{
    if (Patch.ElementNum() == 0) {
        return;
    }
    int32_t steps = 1;
    if (!Permanent) {
        // A lifetime of 2 gives 121 steps of about 0.0165. The bound is tested while n is still a
        // float, because converting a value too large for int32_t is undefined.
        const float n = 1.0f + std::trunc(60.0f * LifeTime);
        // A long lifetime would make the pre-warm a stall; past the bound it is shortened.
        steps = n < 1.0f ? 1 : (n > (float)BEAM_MAX_PREWARM_STEPS ? BEAM_MAX_PREWARM_STEPS : (int32_t)n);
    }
    const float d = LifeTime / (float)steps;
    float timer = 0.0f;
    for (int32_t i = 0; i < steps; i++) {
        timer += d;
        if (timer > EmissionTime + EmissionRandomOffset || EmissionTime < 0.01f) {
            for (int32_t k = 0; k < EmissionCount; k++) {
                // The start is not transformed here because the loop below writes the emitter's
                // own points into every surviving beam.
                CBeam b = NewBeam(false);
                b.Age = (float)i * d;
                AddBeam(b);
            }
            timer = 0.0f;
        }
    }
    for (uint32_t i = 0; i < BeamList.ElementNum(); i++) {
        CBeam* b = BeamList[i];
        b->Age += d;
        if (b->Age >= b->LifeTime) {
            if (Permanent) {
                b->Age = 0.0f;
            } else {
                b->State = BEAM_STATE_DEAD;
                continue;
            }
        }
        b->Start = PositionStart;
        b->End = PositionEnd;
        b->Width = 1.0f;
        b->Color = qeFloat4(1.0f, 1.0f, 1.0f, 1.0f);
    }
    DeleteDeadBeams();
}

void CBeamEmiter::DeleteDeadBeams()
{
    // Walking from the back means a deletion moves only beams that were already looked at.
    for (int32_t i = (int32_t)BeamList.ElementNum() - 1; i >= 0; i--) {
        if (BeamList[(uint32_t)i]->State == BEAM_STATE_DEAD) {
            BeamList.DeleteElementOrder((uint32_t)i);
        }
    }
}

void CBeamEmiter::UpdateBeams(float dt)
{
    Reserved = 0;
    if (Patch.ElementNum() == 0) {
        return;
    }
    // Dead beams stay in the list until the loop is over, so the indices hold and no beam is
    // skipped.
    for (uint32_t i = 0; i < BeamList.ElementNum(); i++) {
        UpdateBeam(dt, (int32_t)i);
    }
    DeleteDeadBeams();
}

void CBeamEmiter::UpdateBeam(float dt, int32_t index)
{
    if (index < 0 || (uint32_t)index >= BeamList.ElementNum() || Patch.ElementNum() == 0) {
        return;
    }
    CBeam& b = *BeamList[(uint32_t)index];
    // The scroll is added once per update and is not scaled by dt, so its speed follows the frame
    // rate.
    b.TextureOffset += b.TextureSpeed;
    if (b.FrameTimer > FrameTime) {
        // The cursor is shared by the emitter's beams. With four patches and a cursor of 0, two
        // beams stepping together take patches 1 and 2, then 3 and 0.
        PatchCursor = AdvanceCursor(PatchCursor, (int32_t)Patch.ElementNum());
        b.Patch = *Patch[(uint32_t)PatchCursor];
        b.FrameTimer = 0.0f;
    }
    b.FrameTimer += dt;
    b.Age += dt;
    if (b.Age >= b.LifeTime) {
        if (Permanent) {
            b.Age = 0.0f;
        } else {
            b.State = BEAM_STATE_DEAD;
            return;
        }
    }
    // The curves are read at the age itself, not at a fraction of the lifetime: a beam living for
    // 4 reads them from 0 up to 4.
    b.StartColor = StartColor.GetValue(b.Age);
    b.EndColor = EndColor.GetValue(b.Age);
    b.Width = Size.GetValue(b.Age);
    DrawBeam(b);
}

void CBeamEmiter::DrawBeam(const CBeam& b)
{
    qeFloat3 start = b.Start;
    qeFloat3 end = b.End;
    if (SpaceSort == 2 && ParentMatrix) {
        start = TransformPoint(start, *ParentMatrix);
        end = TransformPoint(end, *ParentMatrix);
    }
    // With TextureTileNo 0.5 a beam 10 units long shows half a repeat, or 5 repeats when the
    // tiling is per unit.
    float length = TextureTileNo;
    if (TextureTilePerUnit) {
        length *= DistanceFloat3(start, end);
    }
    const qeFloat3 along = end - start;
    if (LengthSqFloat3(along) <= 0.0f) {
        return;                                // a beam of no length shows nothing
    }
    const qeFloat3 t = NormalizeFloat3(along);
    const qeFloat3 mid = (start + end) * 0.5f;
    const CCamera* camera = GetEffectsCamera();
    const qeFloat3 eye = (QEngine ? QEngine->WorldOriginOffset : qeFloat3()) + (camera ? camera->Position : qeFloat3());
    qeFloat3 view = mid - eye;
    if (LengthSqFloat3(view) <= 0.0f) {
        return;
    }
    // The cross product is perpendicular to both the line of sight and the beam, which turns the
    // ribbon to the camera. It vanishes when the two are parallel, and normalising it would then
    // divide by zero.
    const qeFloat3 across = CrossFloat3(NormalizeFloat3(view), t);
    if (LengthSqFloat3(across) <= 0.0f) {
        return;                                // seen end on
    }
    // The side vector is added and subtracted, so the ribbon is twice Width across.
    const qeFloat3 side = NormalizeFloat3(across) * b.Width;
    // The range is tested first because GetBeamType logs every bad index, which would mean a line
    // per beam and frame.
    const BeamType* patch = b.Patch >= 0 && b.Patch < GetBeamTypeCount() ? GetBeamType(b.Patch) : nullptr;
    if (!patch) {
        return;                                // a patch the beam table does not have
    }
    CVertexBuffer* buffer = GetBeamBlendBucket(BlendSort);
    if (!buffer) {
        return;
    }
    // The four arrays share one order: entries 0 and 2 lie at the start, 1 and 3 at the end, and 0
    // and 1 on the Top edge. U falls by length from start to end, so a growing TextureOffset moves
    // the pattern towards the end.
    const qeFloat3 corners[4] = { start - side, end - side, start + side, end + side };
    const qeFloat4 colours[4] = { b.StartColor, b.EndColor, b.StartColor, b.EndColor };
    const float us[4] = { b.TextureOffset, b.TextureOffset - length, b.TextureOffset, b.TextureOffset - length };
    const float vs[4] = { patch->Top, patch->Top, patch->Bottom, patch->Bottom };
    VertexXYZRGBAUVSG quad[4];
    const VertexXYZRGBAUVSG* pointers[4];
    for (int i = 0; i < 4; i++) {
        quad[i] = { { corners[i].x, corners[i].y, corners[i].z },
                    { colours[i].x, colours[i].y, colours[i].z, colours[i].w },
                    { us[i], vs[i] },
                    { 0.0f, Glow } };
        pointers[i] = &quad[i];
    }
    buffer->AddQuadsLocked(pointers, 1);
}
