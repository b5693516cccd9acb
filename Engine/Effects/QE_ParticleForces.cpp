/*
 * Computes what a force does to a particle, runs its delay, duration and clock, and reads, saves,
 * loads, creates and copies forces. The kinds that depend on distance get it and the direction to
 * the centre from Toward, and every kind gives way to IsActive before it acts. The Ex variants
 * also report a ParticleForceState, while the plain ones return just a vector. Force calls read
 * the countdowns without changing them, so AdvanceTimers has to run once per update for a delay or
 * a duration to end. The integer Kind must match the object's class, because copying casts by it.
 */
#include "QE_ParticleForces.h"
#include "QE_FileIO.h"

#include <cmath>
#include <cstring>
#include <cwchar>

// The base record and each kind's own fields are contiguous members saved as one block
// each (their sizes are checked by the force tests through what Save writes).

namespace {

const qeFloat3 Zero;

// The state pointer is optional: callers that do not want the verdict may pass null.
void SetState(int32_t* state, int32_t value)
{
    if (state) {
        *state = value;
    }
}

float Clamp01(float v)
{
    return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v);
}

}   // namespace

// --- the base -------------------------------------------------------------------------

bool CQDL2Force::IsActive() const
{
    // The delay test is strict, so a countdown of exactly 0 still waits. A timer whose Has flag is
    // 0 is ignored, whatever its countdown holds.
    return (!HasDelay || DelayCountdown < 0.0f) && (!HasDuration || DurationCountdown > 0.0f) &&
           (!HasClock || ClockPhase >= 0.0f);
}

// The duration and the clock stand still until the delay is over. With a delay of 1 and steps of
// 0.5 the countdown goes 0.5, 0, -0.5, and the third call is the first to move them.
void CQDL2Force::AdvanceTimers(float step)
{
    DelayCountdown -= step;
    if (!HasDelay || DelayCountdown < 0.0f) {
        DurationCountdown -= step;
        ClockPhase += step;
        // A phase from 0 to ClockOnTime is the on half, a negative one the off half. With 2 on, 1
        // off and steps of 0.5, the phase climbs to 2.0, the next step gives 2.5 and restarts it
        // at -1, and it is on again at 0. The overshoot is dropped.
        if (ClockPhase > ClockOnTime) {
            ClockPhase = -ClockOffTime;
        }
    }
}

// Matches the whole key, case and colon included. The count is how many values SetParameter will
// read for that key, so a new key needs an entry here and a branch there with the same number.
int CQDL2Force::ParameterCount(const wChar* key)
{
    static const struct {
        const wChar* Key;
        int          Count;
    } keys[] = {
        { L"Position:", 3 }, { L"Strength:", 1 }, { L"Radius:", 1 },  { L"Delay:", 1 },
        { L"Duration:", 1 }, { L"Clock:", 2 },    { L"EventHorizonRadius:", 1 },
        { L"Direction:", 3 }, { L"Margin:", 3 },  { L"UpDir:", 3 },   { L"Frequency:", 1 },
    };
    for (const auto& k : keys) {
        if (wcscmp(key, k.Key) == 0) {
            return k.Count;
        }
    }
    return 0;
}

// The array v carries no length: it must hold at least ParameterCount(key) values. An unknown key
// changes nothing and returns false, which lets a derived class try its own keys first and pass
// the rest down.
bool CQDL2Force::SetParameter(const wChar* key, const float* v)
{
    if (wcscmp(key, L"Position:") == 0) {
        Position = qeFloat3(v[0], v[1], v[2]);
    } else if (wcscmp(key, L"Strength:") == 0) {
        Strength = v[0];
    } else if (wcscmp(key, L"Radius:") == 0) {
        Radius = v[0];
        // Kept in step with Radius so that reach can be tested against a squared distance without
        // a root: a radius of 3 stores 9.
        RadiusSquared = v[0] * v[0];
    } else if (wcscmp(key, L"Delay:") == 0) {
        // Setting a delay also rewinds its countdown, and the duration below does the same.
        Delay = DelayCountdown = v[0];
        HasDelay = 1;
    } else if (wcscmp(key, L"Duration:") == 0) {
        Duration = DurationCountdown = v[0];
        HasDuration = 1;
    } else if (wcscmp(key, L"Clock:") == 0) {
        ClockOnTime = v[0];
        ClockOffTime = v[1];
        HasClock = 1;
    } else {
        return false;
    }
    return true;
}

void CQDL2Force::Toward(const qeFloat3& position, double* r2, qeFloat3* unit) const
{
    const qeFloat3 d = Position - position;
    // The products are taken in double so that large offsets do not overflow and small ones do not
    // vanish. An offset of (3, 4, 0) gives 25 and the unit vector (0.6, 0.8, 0).
    const double sq = (double)d.x * d.x + (double)d.y * d.y + (double)d.z * d.z;
    *r2 = sq;
    // At the centre there is no direction to normalise. Callers test the squared length for 0
    // themselves before they divide by it.
    if (sq != 0.0) {
        const double length = std::sqrt(sq);
        *unit = qeFloat3((float)(d.x / length), (float)(d.y / length), (float)(d.z / length));
    } else {
        *unit = Zero;
    }
}

bool CQDL2Force::Save(QE_FileIO* file)
{
    if (!file || !file->IsOpen()) {
        return false;
    }
    if (file->IsPackaged()) {
        return true;
    }
    // Writes 60 raw bytes from Kind through Strength: 4 for the kind, 12 for the position, 36 for
    // nine floats, 4 for the flags and 4 for the strength. Moving, adding or resizing a member in
    // that run changes the saved format. The running countdowns go along, so a loaded force
    // resumes where it stood.
    bool ok = file->WriteInt32(1) && file->WriteBytes(&Kind, FORCE_BASE_RECORD_BYTES);
    if (ok && ExtraBytes() > 0) {
        ok = file->WriteBytes(ExtraData(), ExtraBytes());
    }
    return ok;
}

bool CQDL2Force::Load(QE_FileIO* file)
{
    if (!file || !file->IsOpen()) {
        return false;
    }
    // The kind stays the class's own: the record's copy only repeats it.
    const int32_t kind = Kind;
    int32_t version = 0;
    bool ok = file->ReadInt32(&version) && file->ReadBytes(&Kind, FORCE_BASE_RECORD_BYTES);
    if (ok && ExtraBytes() > 0) {
        // The size comes from the object's own class, not from the kind in the record, so the
        // caller must have created the right class before loading.
        ok = file->ReadBytes(ExtraData(), ExtraBytes());
    }
    // Restored even after a failed read, because CopyForce chooses its cast by this value. The
    // other fields may already be partly replaced when the result is false.
    Kind = kind;
    return ok;
}

// --- gravity: S / r^2 towards the centre ------------------------------------------------

qeFloat3 CQDL2Gravity::CalcForceEx(const qeFloat3& position, float step, int32_t* state)
{
    // An inactive force reports FORCE_APPLY with a zero vector, so adding the result changes
    // nothing.
    SetState(state, FORCE_APPLY);
    if (!IsActive()) {
        return Zero;
    }
    double r2;
    qeFloat3 u;
    Toward(position, &r2, &u);
    // The state is a verdict beside the result: the vector is still computed for a particle that
    // is out of reach or caught, so the caller has to look at both.
    if (r2 > RadiusSquared) {
        SetState(state, FORCE_OUT_OF_REACH);
    } else if (r2 < EventHorizonRadiusSquared) {
        SetState(state, FORCE_CAUGHT);
    }
    if (r2 == 0.0) {
        SetState(state, FORCE_OUT_OF_REACH);
        return Zero;
    }
    // Strength 100 at distance 5 with a step of 0.1 gives 100 / 25 * 0.1 = 0.4 towards the centre.
    // A negative strength pushes away.
    return u * (float)(Strength / r2) * step;
}

// Tests neither the radius nor the event horizon, so this pull acts at every distance.
qeFloat3 CQDL2Gravity::CalcForce(const qeFloat3& position, float step)
{
    if (!IsActive()) {
        return Zero;
    }
    double r2;
    qeFloat3 u;
    Toward(position, &r2, &u);
    return r2 == 0.0 ? Zero : u * (float)(Strength / r2) * step;
}

qeFloat3 CQDL2PlaceForce::ApplyForceEx(const qeFloat3& position, const qeFloat3& velocity, float step, int32_t* state)
{
    // CalcForceEx is virtual, so the derived kind supplies the law and this class just adds it to
    // the velocity.
    return velocity + CalcForceEx(position, step, state);
}

qeFloat3 CQDL2PlaceForce::ApplyForce(const qeFloat3& position, const qeFloat3& velocity, float step)
{
    return velocity + CalcForce(position, step);
}

qeFloat3 CQDL2PlaceForce::ComputeForce(const qeFloat3& position, float, const qeFloat3&, float step, float)
{
    return CalcForce(position, step);
}

// Returns the gain in velocity, not the new velocity, unlike ApplyForceEx.
qeFloat3 CQDL2PlaceForce::ComputeForceEx(const qeFloat3& position, float, const qeFloat3&, float step, float,
                                         int32_t* state)
{
    return CalcForceEx(position, step, state);
}

bool CQDL2Gravity::SetParameter(const wChar* key, const float* v)
{
    if (wcscmp(key, L"EventHorizonRadius:") == 0) {
        EventHorizonRadius = v[0];
        EventHorizonRadiusSquared = v[0] * v[0];
        return true;
    }
    return CQDL2Force::SetParameter(key, v);
}

// --- constant pull towards the centre -----------------------------------------------------

qeFloat3 CQDL2ConstantForce::CalcForceEx(const qeFloat3& position, float step, int32_t* state)
{
    SetState(state, FORCE_APPLY);
    if (!IsActive()) {
        return Zero;
    }
    double r2;
    qeFloat3 u;
    Toward(position, &r2, &u);
    if (r2 > RadiusSquared) {
        SetState(state, FORCE_OUT_OF_REACH);
    }
    if (r2 == 0.0) {
        SetState(state, FORCE_APPLY);
        return Zero;
    }
    // The distance does not enter: strength 2 with a step of 0.5 gives a pull of length 1 wherever
    // the particle is.
    return u * Strength * step;
}

qeFloat3 CQDL2ConstantForce::CalcForce(const qeFloat3& position, float step)
{
    if (!IsActive()) {
        return Zero;
    }
    double r2;
    qeFloat3 u;
    Toward(position, &r2, &u);
    return r2 == 0.0 ? Zero : u * Strength * step;
}

// --- electromagnetic: a swirl about the axis ---------------------------------------------

qeFloat3 CQDL2Electromagnetic::ComputeForce(const qeFloat3& position, float charge, const qeFloat3& velocity,
                                            float, float time)
{
    double r2;
    qeFloat3 u;
    Toward(position, &r2, &u);
    if (!IsActive() || r2 == 0.0) {
        return Zero;
    }
    // The phase is in radians. At time 0 the sine is 0 and the cosine 1, so the radial part
    // vanishes and just the part that depends on the velocity is left.
    const float phase = time * Frequency;
    const qeFloat3 e = u * (float)(std::sin(phase) * Strength / r2);
    const qeFloat3 b = CrossFloat3(u, Axis) * (std::cos(phase) * Strength);
    // The Lorentz form, charge * (e + velocity x b). The radial field e falls off with the squared
    // distance, while b does not.
    return e * charge + CrossFloat3(velocity, b) * charge;
}

qeFloat3 CQDL2Electromagnetic::ComputeForceEx(const qeFloat3& position, float, const qeFloat3&, float, float,
                                              int32_t* state)
{
    SetState(state, FORCE_APPLY);
    double r2;
    qeFloat3 u;
    Toward(position, &r2, &u);
    if (!IsActive() || r2 == 0.0) {
        return Zero;
    }
    if (r2 > RadiusSquared) {
        SetState(state, FORCE_OUT_OF_REACH);
    }
    // Perpendicular to both the axis and the line to the centre, which makes particles circle.
    // With the axis (0, 1, 0) and the centre along +x the push is along +z. It shrinks to zero for
    // a particle on the axis itself.
    return CrossFloat3(u, Axis) * Strength;
}

qeFloat3 CQDL2Electromagnetic::ApplyForceEx(const qeFloat3& position, const qeFloat3& velocity, float step,
                                            int32_t* state)
{
    return ComputeForceEx(position, PARTICLE_CHARGE, velocity, step, 0.0f, state);
}

qeFloat3 CQDL2Electromagnetic::ApplyForce(const qeFloat3& position, const qeFloat3& velocity, float step)
{
    return ComputeForce(position, PARTICLE_CHARGE, velocity, step, 0.0f);
}

qeFloat3 CQDL2Electromagnetic::CalcForceEx(const qeFloat3& position, float step, int32_t* state)
{
    return ComputeForceEx(position, PARTICLE_CHARGE, Zero, step, 0.0f, state);
}

qeFloat3 CQDL2Electromagnetic::CalcForce(const qeFloat3& position, float step)
{
    return ComputeForce(position, PARTICLE_CHARGE, Zero, step, 0.0f);
}

bool CQDL2Electromagnetic::SetParameter(const wChar* key, const float* v)
{
    if (wcscmp(key, L"UpDir:") == 0) {
        Axis = qeFloat3(v[0], v[1], v[2]);
        return true;
    }
    if (wcscmp(key, L"Frequency:") == 0) {
        Frequency = v[0];
        return true;
    }
    return CQDL2Force::SetParameter(key, v);
}

// --- direct-to: a push along the direction, strongest at the centre ----------------------

qeFloat3 CQDL2DirectTo::ApplyForceEx(const qeFloat3& position, const qeFloat3&, float, int32_t* state)
{
    SetState(state, FORCE_APPLY);
    if (!IsActive()) {
        return Zero;
    }
    double r2;
    qeFloat3 u;
    Toward(position, &r2, &u);
    if (r2 > RadiusSquared) {
        SetState(state, FORCE_OUT_OF_REACH);
    }
    // A zero radius has no inside, and dividing by it below would be undefined.
    if (RadiusSquared == 0.0f) {
        SetState(state, FORCE_OUT_OF_REACH);
        return Zero;
    }
    // Fades with the squared distance: for radius 10, a particle at distance 5 gets 1 - 25 / 100 =
    // 0.75 of the strength, and the clamp gives 0 from the radius outwards. Direction is not
    // normalised here, so its length scales the push.
    return Direction * Strength * (1.0f - Clamp01((float)(r2 / RadiusSquared)));
}

qeFloat3 CQDL2DirectTo::ApplyForce(const qeFloat3&, const qeFloat3& velocity, float)
{
    if (IsActive()) {
        const qeFloat3 n = NormalizeFloat3(velocity);
        // Each component of the normalised velocity must lie within its own margin of Direction. A
        // match replaces the velocity outright, and otherwise it comes back unchanged.
        if (std::fabs(Direction.x - n.x) <= Margin.x && std::fabs(Direction.y - n.y) <= Margin.y &&
            std::fabs(Direction.z - n.z) <= Margin.z) {
            return Direction * Strength;
        }
    }
    return velocity;
}

qeFloat3 CQDL2DirectTo::ComputeForceEx(const qeFloat3& position, float, const qeFloat3& velocity, float step, float,
                                       int32_t* state)
{
    return ApplyForceEx(position, velocity, step, state);
}

qeFloat3 CQDL2DirectTo::ComputeForce(const qeFloat3& position, float, const qeFloat3& velocity, float step, float)
{
    return ApplyForce(position, velocity, step);
}

qeFloat3 CQDL2DirectTo::CalcForceEx(const qeFloat3& position, float step, int32_t* state)
{
    return ApplyForceEx(position, Zero, step, state);
}

qeFloat3 CQDL2DirectTo::CalcForce(const qeFloat3& position, float step)
{
    return ApplyForce(position, Zero, step);
}

bool CQDL2DirectTo::SetParameter(const wChar* key, const float* v)
{
    if (wcscmp(key, L"Direction:") == 0) {
        Direction = qeFloat3(v[0], v[1], v[2]);
        return true;
    }
    if (wcscmp(key, L"Margin:") == 0) {
        Margin = qeFloat3(v[0], v[1], v[2]);
        return true;
    }
    return CQDL2Force::SetParameter(key, v);
}

// --- names and making ----------------------------------------------------------------------

int32_t GetForceTypeFromName(const wChar* name)
{
    // The position in this list is the returned kind, so the order must follow ParticleForceKind
    // and the loop bound must follow the length.
    static const wChar* const names[] = { L"GRAVITY",        L"DIRECT_TO",    L"CONSTANT_POINT", L"ELECTROMAGNETIC",
                                          L"STRONG_NUCLEAR", L"WEAK_NUCLEAR", L"ELECTRIC",       L"MAGNETIC" };
    if (!name) {
        return FORCE_NONE;
    }
    for (int32_t i = 0; i < 8; i++) {
        if (wcscmp(name, names[i]) == 0) {
            return i;
        }
    }
    return FORCE_NONE;
}

// The caller owns the result and deletes it. Names such as ELECTRIC have a number but get null
// here, so the result must be checked.
CQDL2Force* CreateForceOfKind(int32_t kind)
{
    switch (kind) {
    case FORCE_GRAVITY:
        return new CQDL2Gravity();
    case FORCE_DIRECT_TO:
        return new CQDL2DirectTo();
    case FORCE_CONSTANT_POINT:
        return new CQDL2ConstantForce();
    case FORCE_ELECTROMAGNETIC:
        return new CQDL2Electromagnetic();
    default:
        return nullptr;
    }
}

// Relies on Kind naming the source's real class, which the constructors set and Load preserves.
// The countdowns are copied as they stand, so the copy continues mid-delay rather than starting
// over. A new kind needs a case both here and in CreateForceOfKind.
CQDL2Force* CopyForce(const CQDL2Force& source)
{
    switch (source.Kind) {
    case FORCE_GRAVITY:
        return new CQDL2Gravity(static_cast<const CQDL2Gravity&>(source));
    case FORCE_DIRECT_TO:
        return new CQDL2DirectTo(static_cast<const CQDL2DirectTo&>(source));
    case FORCE_CONSTANT_POINT:
        return new CQDL2ConstantForce(static_cast<const CQDL2ConstantForce&>(source));
    case FORCE_ELECTROMAGNETIC:
        return new CQDL2Electromagnetic(static_cast<const CQDL2Electromagnetic&>(source));
    default:
        return nullptr;
    }
}
