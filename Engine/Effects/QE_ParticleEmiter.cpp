/*
 * Simulates one particle emitter: it fills a template, adds particles from it, moves and ages
 * them, and passes camera-facing quads to a vertex buffer. UpdateParticleSystem is the frame's
 * entry point; the run flags decide whether it prewarms, emits and ages, only ages, or hands the
 * particles back. Particle records move between the emitter's list and a pool shared by all
 * emitters, which is locked around each access. The owner's matrix is read again in every update,
 * so it must outlive its use here or be cleared by Release. Curves are sampled by age itself, not
 * by a fraction of the life.
 */
#include "QE_ParticleEmiter.h"
#include "QE_Camera.h"
#include "QE_EngineGlobal.h"
#include "QE_FileIO.h"
#include "QE_Log.h"
#include "QE_ParticleRender.h"
#include "QE_VertexBuffer.h"
#include "QE_VertexList.h"
#include "QE_StaticMeshList.h"

#include <cstdlib>

#include <cmath>
#include <cstring>
#include <cwchar>

namespace {

// A position through a full matrix, divided by the resulting w.
qeFloat3 TransformCoord(const qeFloat3& p, const qeMatrix& m)
{
    // Points are row vectors, so the translation sits in row 3: (1, 0, 0) through a matrix that
    // only moves by (5, 0, 0) gives x = 1 + 5 = 6 with w = 1.
    const float x = p.x * m.m[0][0] + p.y * m.m[1][0] + p.z * m.m[2][0] + m.m[3][0];
    const float y = p.x * m.m[0][1] + p.y * m.m[1][1] + p.z * m.m[2][1] + m.m[3][1];
    const float z = p.x * m.m[0][2] + p.y * m.m[1][2] + p.z * m.m[2][2] + m.m[3][2];
    const float w = p.x * m.m[0][3] + p.y * m.m[1][3] + p.z * m.m[2][3] + m.m[3][3];
    return qeFloat3(x / w, y / w, z / w);
}

qeFloat3 WorldOriginOffset()
{
    return QEngine ? QEngine->WorldOriginOffset : qeFloat3();
}

// The game's pause (time scale 0) and the developer's freeze both stop the particles.
bool Paused()
{
    return QEngine && (QEngine->TimeScale == 0.0f || QEngine->EffectsFrozen != 0);
}

float ForceTime()
{
    return QEngine ? (float)QEngine->RunTime : 0.0f;
}

}   // namespace

CParticleEmiter::CParticleEmiter() : Forces(2, 2), Particles(4, 4), Patches(2, 2)
{
    Template.Softness = 1.0f;
    // A list that could not be made, or one that starts filled, would break every later
    // step of the emitter: say so at once.
    if (!Patches.Items) {
        LogMessage(L"Error! CParticleEmiter Constructor Patch == NULL");
    } else if (Patches.ElementNum() > 0) {
        LogMessage(L"Error! CParticleEmiter Constructor Patch.ElementNum() > 0");
    }
    if (!Particles.Items) {
        LogMessage(L"Error! CParticleEmiter Constructor Particles == NULL");
    } else if (Particles.ElementNum() > 0) {
        LogMessage(L"Error! CParticleEmiter Constructor Particles.ElementNum() > 0");
    }
}

// Release leaves all of these lists empty, so a message here means it was not called, or the
// emitter was filled again afterwards.
CParticleEmiter::~CParticleEmiter()
{
    if (Patches.ElementNum() > 0) {
        LogMessage(L"Error! DestrCParticleEmiter Release Patch.ElementNum() > 0");
    }
    if (Particles.ElementNum() > 0) {
        LogMessage(L"Error! DestrCParticleEmiter Release Particles.ElementNum() > 0");
    }
    if (ColorCurve.GetPointNum() > 0) {
        LogMessage(L"Error! DestrCParticleEmiter Release color.GetPointNum() > 0");
    }
    if (SizeCurve.GetPointNum() > 0) {
        LogMessage(L"Error! DestrCParticleEmiter Release size.GetPointNum() > 0");
    }
    // Particles are shared through the pool: even a forgotten emitter hands its live ones
    // back rather than deleting records another emitter may take next.
    GiveParticlesToPool();
    Forces.DeleteAllPointers();
    Patches.DeleteAllPointers();
    ColorCurve.ReleasePoints();
    // The size curve goes with the member and reports its own points left.
}

void CParticleEmiter::GiveParticlesToPool()
{
    if (Particles.ElementNum() == 0) {
        return;
    }
    // One lock per record: an emitter with many particles never holds the pool long
    // against the emitters of other threads.
    ParticleSystemData* system = GetParticleSystemData();
    for (uint32_t i = 0; i < Particles.ElementNum(); i++) {
        if (Particles[i]) {
            ParticlePoolLock hold(system);
            system->Pool.Add(Particles[i]);
        }
    }
    // The pool holds the records from here on, so the list has to forget them without deleting
    // them.
    Particles.ClearPointers();
}

void CParticleEmiter::Release()
{
    GiveParticlesToPool();
    Forces.DeleteAllPointers();
    Patches.DeleteAllPointers();
    ColorCurve.ReleasePoints();
    SizeCurve.ReleasePoints();
    // The owner's matrices and the renderer's bucket may go before the emitter does.
    ParentMatrix = nullptr;
    AttachedMatrix = nullptr;
    // A null buffer makes UpdateParticles look it up again by BlendMode if the emitter is used
    // after this.
    VertexBuffer = nullptr;
}

void CopyParticleEmiter(const CParticleEmiter* source, CParticleEmiter* target)
{
    if (source && target) {
        target->CopyEmiter(*source);
    }
}

template <typename Curve>
static void CopyCurvePoints(Curve& destination, const Curve& source)
{
    // Copying a curve onto itself would release the points before they are read.
    if (&destination == &source) {
        return;
    }
    destination.ReleasePoints();
    for (uint32_t i = 0; i < source.Nodes.ElementNum(); i++) {
        destination.AppendPoint(*source.Nodes[i]);
    }
}

// Takes over the source's settings and run state but none of its live particles; this emitter's
// own go back to the pool first.
void CParticleEmiter::CopyEmiter(const CParticleEmiter& source)
{
    if (&source == this) {
        return;
    }
    GiveParticlesToPool();
    memcpy(ParticleName, source.ParticleName, sizeof(ParticleName));
    EmissionType = source.EmissionType;
    EmissionDistance = source.EmissionDistance;
    StartPositionOffsetLocal = source.StartPositionOffsetLocal;
    StartPositionOffsetParamA = source.StartPositionOffsetParamA;
    StartPositionOffsetParamB = source.StartPositionOffsetParamB;
    StartPosOffset = source.StartPosOffset;
    StartPositionOffsetRotation = source.StartPositionOffsetRotation;
    StartVelMin = source.StartVelMin;
    StartVelMax = source.StartVelMax;
    UpRotation = source.UpRotation;
    Angle = source.Angle;
    AngleOffset = source.AngleOffset;
    Gravity = source.Gravity;
    GravityRandom = source.GravityRandom;
    EmissionTime = source.EmissionTime;
    EmissionRand = source.EmissionRand;
    EmissionCount = source.EmissionCount;
    LifeTime = source.LifeTime;
    LifeTimeRandom = source.LifeTimeRandom;
    PatchSizeOffset = source.PatchSizeOffset;
    PatchSort = source.PatchSort;
    EmissionRandomOffset = source.EmissionRandomOffset;
    PatchCursor = source.PatchCursor;
    FadeInput = source.FadeInput;
    EmissionFactor = source.EmissionFactor;
    Enabled = source.Enabled;
    EmissionState = source.EmissionState;
    StopMode = source.StopMode;
    memcpy(RunFlags, source.RunFlags, sizeof(RunFlags));
    RememberedRunFlag2 = source.RememberedRunFlag2;
    Template = source.Template;
    // The source's matrices belong to its owner. The new owner sets ParentMatrix only, as
    // UpdateParticleSystem derives AttachedMatrix from it.
    ParentMatrix = nullptr;
    AttachedMatrix = nullptr;
    Forces.DeleteAllPointers();
    for (uint32_t i = 0; i < source.Forces.ElementNum(); i++) {
        if (source.Forces[i]) {
            // Forces carry timers that UpdateParticles advances, so each emitter needs its own
            // copies. A force that could not be copied is left out.
            if (CQDL2Force* force = CopyForce(*source.Forces[i])) {
                Forces.Add(force);
            }
        }
    }
    Position = source.Position;
    DrawDistance = source.DrawDistance;
    EmiterSort = source.EmiterSort;
    SpaceType = source.SpaceType;
    EmissionKind = source.EmissionKind;
    SourceElement = source.SourceElement;
    Locked = source.Locked;
    EmissionTimerStart = source.EmissionTimerStart;
    EmissionTimer = source.EmissionTimer;
    BlendMode = source.BlendMode;
    Permanent = source.Permanent;
    AngleVelocity = source.AngleVelocity;
    AlignToVelocity = source.AlignToVelocity;
    EmitterPull = source.EmitterPull;
    Glow = source.Glow;
    Softness = source.Softness;
    Origin = source.Origin;
    AttractorSpeed = source.AttractorSpeed;
    AttractorPoint = source.AttractorPoint;
    ColorMode = source.ColorMode;
    FadeFactor = source.FadeFactor;
    SizeFactor = source.SizeFactor;
    CopyCurvePoints(SizeCurve, source.SizeCurve);
    CopyCurvePoints(ColorCurve, source.ColorCurve);
    Patches.DeleteAllPointers();
    for (uint32_t i = 0; i < source.Patches.ElementNum(); i++) {
        Patches.AddValue(*source.Patches[i]);
    }
}

// Mode 1 starts emission unless the emitter is locked. Other modes are only noted for the next
// UpdateParticleSystem, where 2 asks a stopped emitter to prewarm.
void CParticleEmiter::StartEmiter(int32_t mode)
{
    if (mode != 1) {
        EmissionState = mode;
        return;
    }
    if (Locked) {
        return;
    }
    EmissionState = 1;
    if (RunFlags[0] || RunFlags[1]) {
        // Leaving a pause or stop sets how long the first emission takes: with EmissionTime 1 and
        // a start value of 0.8 it comes after a little more than 0.2.
        EmissionTimer = EmissionTimerStart;
        RunFlags[0] = 0;
        RunFlags[1] = 0;
    }
}

// Mode 1 ends emission but lets the live particles finish, and a locked emitter refuses it. Any
// other mode stops the emitter outright, locked or not, and its particles go back to the pool in
// the next active update.
void CParticleEmiter::SetEmiterEnabled(int32_t mode)
{
    if (mode == 1) {
        if (Locked) {
            return;
        }
        StopMode = 1;
        RunFlags[0] = 1;
        RememberedRunFlag2 = 0;
        return;
    }
    EmissionState = 0;
    StopMode = mode;
    RunFlags[0] = 0;
    RunFlags[1] = 1;
    // Cleared so that UpdateParticleSystem sees the stop as new; it returns the particles only
    // when this flag is 0.
    RememberedRunFlag2 = 0;
}

// Reuses the oldest pooled record and allocates only when the pool is empty. The allocation
// happens outside the lock, so other emitters do not wait for it.
Particle* CParticleEmiter::SpawnParticle(const Particle& templ)
{
    ParticleSystemData* system = GetParticleSystemData();
    Particle* p = nullptr;
    {
        ParticlePoolLock hold(system);
        if (system->Pool.ElementNum() > 0) {
            p = system->Pool[0];
            system->Pool.DeletePointerOrder(0);
        }
    }
    if (!p) {
        p = new Particle();
    }
    Particles.Add(p);
    // A pooled record still carries the values of its last particle, so they are overwritten here.
    // Glow follows in UpdateParticle, before the quad is built.
    p->Position = templ.Position;
    p->Velocity = templ.Velocity;
    p->Size = templ.Size;
    p->Color = templ.Color;
    p->Angle = templ.Angle;
    p->Life = templ.Life;
    p->State = templ.State;
    p->Age = templ.Age;
    p->Acceleration = templ.Acceleration;
    p->PatchIndex = templ.PatchIndex;
    p->TemplateByte = templ.TemplateByte;
    p->Softness = templ.Softness;
    p->SpawnInt = 0;
    p->SpawnVector = qeFloat3();
    p->ForceParameter = -1.6e-19f;
    p->ForceValues[0] = 9.109e-31f;
    p->ForceValues[1] = 0.0f;
    return p;
}

int32_t CParticleEmiter::UpdateParticles(float step)
{
    if (Patches.ElementNum() == 0) {
        return 0;
    }
    // With a step of 0 the particles neither age nor move, but each still goes through
    // UpdateParticle and is drawn.
    FrameStep = Paused() ? 0.0f : step;
    if (!VertexBuffer) {
        VertexBuffer = GetParticleVertexBuffer(BlendMode);
    }
    ParticleSystemData* system = GetParticleSystemData();
    // Runs from the end because a removal moves the last particle into the freed slot; that one
    // has already been updated, so none is skipped or updated twice.
    for (int32_t i = (int32_t)Particles.ElementNum() - 1; i >= 0; i--) {
        Particle* p = Particles[(uint32_t)i];
        if (!p) {
            continue;
        }
        UpdateParticle(p);
        if (p->State == PARTICLE_STATE_DEAD) {
            {
                ParticlePoolLock hold(system);
                system->Pool.Add(p);
            }
            Particles.DeleteElement(i);       // the last one moves into the slot
        }
    }
    for (uint32_t i = 0; i < Forces.ElementNum(); i++) {
        if (CQDL2Force* force = Forces[i]) {
            // Advanced after the loop, so all particles of one update meet the forces at the same
            // timer state.
            force->AdvanceTimers(FrameStep);
        }
    }
    return 0;
}

// Ages, colours, moves and draws one particle, in that order. It only marks the particle dead;
// UpdateParticles removes it, so the list does not change underneath the loop.
int32_t CParticleEmiter::UpdateParticle(Particle* p)
{
    const float dt = FrameStep;
    p->Age += dt;
    if (p->Age >= p->Life) {
        if (Permanent) {
            // A permanent particle starts its curves again instead of dying.
            p->Age = 0.0f;
        } else {
            p->State = PARTICLE_STATE_DEAD;
            return 0;
        }
    }
    const qeFloat4 k = ColorCurve.GetValue(p->Age);
    // Mode 0 takes the whole curve colour, mode 1 keeps the particle's own alpha, and mode 2
    // multiplies the two alphas. In mode 2 with BlendMode 1 the particle's alpha scales the colour
    // channels as well.
    if (ColorMode == 0) {
        p->Color = k;
    } else if (ColorMode == 1) {
        p->Color = qeFloat4(k.x, k.y, k.z, p->Color.w);
    } else if (ColorMode == 2) {
        const float a = p->Color.w;
        p->Color = k;
        if (BlendMode == 1) {
            p->Color = k * a;
        } else {
            p->Color.w = a * k.w;
        }
    }
    p->Color.w *= FadeFactor;
    // A nearly transparent particle is neither moved nor drawn in this update. Its age has already
    // advanced, so it still dies on time.
    if (p->Color.w < 0.002f) {
        return 0;
    }
    const qeFloat2 size = SizeCurve.GetValue(p->Age);
    p->Size = qeFloat2(size.x * SizeFactor, size.y * SizeFactor);
    if (p->Size.x == 0.0f || p->Size.y == 0.0f) {
        return 0;
    }
    // Velocity changes before position, so the new speed already counts in this step.
    p->Velocity += p->Acceleration * dt;
    p->Softness = Softness;
    p->Glow = Glow;
    if (AngleVelocity != 0.0f) {
        p->Angle += AngleVelocity * dt;
    }
    p->Position += p->Velocity * dt;
    if (AttractorSpeed > 0.0f) {
        const qeFloat3 d = AttractorPoint - p->Position;
        const float length = LengthFloat3(d);
        // The pull weakens close to the point: with AttractorSpeed 10 and a step of 0.1, a
        // particle 50 away moves 1, while one 3 away moves 0.3.
        p->Position += NormalizeFloat3(d) * (length < AttractorSpeed ? length : AttractorSpeed) * dt;
    }
    // Positive values pull towards the zero point of the particle's own space, with the same
    // easing. Negative values push away from it at a constant rate: -2 with a step of 0.1 moves it
    // 0.2 outwards.
    if (EmitterPull > 0.0f) {
        const float length = LengthFloat3(p->Position);
        p->Position += NormalizeFloat3(p->Position.Negate()) * (length < EmitterPull ? length : EmitterPull) * dt;
    } else if (EmitterPull < 0.0f) {
        p->Position += NormalizeFloat3(p->Position.Negate()) * EmitterPull * dt;
    }
    qeFloat3 q = p->Position;
    const bool local = (SpaceType == 2 || SpaceType == 3) && AttachedMatrix;
    if (local) {
        // Only the drawing position goes through the matrix; the stored position stays local, so
        // the particles follow the owner.
        q = TransformCoord(p->Position, *AttachedMatrix);
    }
    // Skipped while paused, so forces are not evaluated for a step without length.
    if (dt > 0.0f) {
        for (uint32_t i = 0; i < Forces.ElementNum(); i++) {
            CQDL2Force* force = Forces[i];
            if (!force) {
                continue;
            }
            int32_t code = 0;
            const qeFloat3 change =
                force->ComputeForceEx(p->Position - Origin, p->ForceParameter, p->Velocity, dt, ForceTime(), &code);
            if (code == 0) {
                // The position was already moved above, so this change of velocity shows from the
                // next update on.
                p->Velocity += change;
            } else if (code == 1 && !Permanent) {
                p->State = PARTICLE_STATE_DEAD;
            }
        }
    }
    // The billboard: a quad about the drawing position facing the camera.
    const CCamera* camera = GetEffectsCamera();
    const qeFloat3 cameraPosition = camera ? camera->Position : qeFloat3();
    const qeFloat3 trueUp = camera ? camera->TrueUp : qeFloat3(0.0f, 1.0f, 0.0f);
    const qeFloat3 offset = WorldOriginOffset();
    // Positions in space 0 are stored without the world origin offset. Either form gives the same
    // vector, drawing position minus shifted camera, because base below adds the offset back for
    // space 0.
    qeFloat3 v = SpaceType == 0 ? q - cameraPosition : q - (cameraPosition + offset);
    if (v.IsZero()) {
        // A particle exactly at the camera has no view direction; any unit vector will do to keep
        // the normalisation defined.
        v = qeFloat3(1.0f, 0.0f, 0.0f);
    }
    v = NormalizeFloat3(v);
    const qeFloat3 base = SpaceType == 0 ? q + offset : q;
    qeFloat3 u = trueUp;
    if (AlignToVelocity) {
        qeFloat3 direction = p->Velocity;
        if (local) {
            direction = TransformNormalFloat3(direction, *AttachedMatrix);
        }
        // Below a speed of 0.001 (squared, 1e-6) the direction is too weak to use, and the quad
        // keeps the camera's up.
        if (LengthSqFloat3(direction) >= 1e-6f) {
            u = NormalizeFloat3(direction);
        }
    } else if (p->Angle != 0.0f) {
        qeMatrix rotation;
        MatrixRotationNormal(rotation, v, p->Angle);
        u = TransformNormalFloat3(trueUp, rotation);
    }
    const qeFloat3 r = CrossFloat3(v, u);
    // The cross product vanishes when the up direction runs along the line of sight; such a quad
    // would have no width.
    if (r.IsZero() || !VertexBuffer) {
        return 0;
    }
    // Size is measured from the centre to the edge, so a Size.x of 0.5 draws a quad 1 wide.
    const qeFloat3 right = NormalizeFloat3(r) * p->Size.x;
    const qeFloat3 up = NormalizeFloat3(u).Negate() * p->Size.y;
    const ParticlePatch* patch = GetParticlePatchParam(p->PatchIndex);
    const qeFloat3 corners[4] = { base - right + up, base + right + up, base - right - up, base + right - up };
    const float us[4] = { patch->Left, patch->Right, patch->Left, patch->Right };
    const float vs[4] = { patch->Top, patch->Top, patch->Bottom, patch->Bottom };
    VertexXYZRGBAUVSG quad[4];
    const VertexXYZRGBAUVSG* pointers[4];
    for (int i = 0; i < 4; i++) {
        quad[i] = { { corners[i].x, corners[i].y, corners[i].z },
                    { p->Color.x, p->Color.y, p->Color.z, p->Color.w },
                    { us[i], vs[i] },
                    { p->Softness, p->Glow } };
        pointers[i] = &quad[i];
    }
    VertexBuffer->AddQuadsLocked(pointers, 1);
    return 0;
}

// --- emission ---------------------------------------------------------------------------

namespace {

// Every random value of the emission: 0, 0.001, ..., 0.999.
float Unit()
{
    return (float)(rand() % 1000) / 1000.0f;
}

float Lerp(float a, float b)
{
    // The upper end is never reached: from -1 to 1 the largest result is 0.998. The bounds may be
    // given in either order.
    return a + (b - a) * Unit();
}

float Spread(float s)
{
    return Lerp(-s, s);
}

qeFloat3 RandomDirection()
{
    // Drawn into named values first, because C++ leaves the order in which arguments are evaluated
    // open and the order of rand() calls would vary with it.
    const float x = Lerp(-1.0f, 1.0f);
    const float y = Lerp(-1.0f, 1.0f);
    const float z = Lerp(-1.0f, 1.0f);
    return NormalizeFloat3(qeFloat3(x, y, z));
}

// Roll, pitch and yaw (x, y, z) as a rotation matrix (the matrix of their quaternion).
qeMatrix RollPitchYaw(const qeFloat3& angles)
{
    qeMatrix m;
    MatrixRotationRollPitchYaw(m, angles.y, angles.z, angles.x);
    return m;
}

}   // namespace

// Returns a patch number for the next particle: 0 for an empty list, a random entry when PatchSort
// is set, otherwise the entries in turn.
int32_t CParticleEmiter::NextPatch()
{
    const int32_t count = (int32_t)Patches.ElementNum();
    if (count == 0) {
        return 0;
    }
    if (count == 1) {
        return *Patches[0];
    }
    if (PatchSort != 0) {
        return *Patches[(uint32_t)(rand() % count)];
    }
    // A binary entity brings its cursor as saved: one outside the list starts it over.
    PatchCursor++;
    // The cursor moves before it is used: with 3 patches and the cursor at 2 it becomes 3, wraps
    // to 0, and the first patch is returned.
    if (PatchCursor < 0 || PatchCursor >= count) {
        PatchCursor = 0;
    }
    return *Patches[(uint32_t)PatchCursor];
}

// Picks the start point by EmissionKind, in the emitter's own space; UpdateEmiter applies the
// owner's matrix afterwards where the space type needs it.
qeFloat3 CParticleEmiter::StartPosition(uint8_t verticesReady)
{
    const qeFloat3 o = StartPosOffset;
    const float s = SizeFactor;
    const qeFloat3 e = Position;
    switch (EmissionKind) {
    case 0:
        return e;
    // A random point in a box around Position that reaches StartPosOffset to either side on each
    // axis, scaled by SizeFactor.
    case 1: {
        const float x = Lerp(-o.x, o.x);
        const float y = Lerp(-o.y, o.y);
        const float z = Lerp(-o.z, o.z);
        return e + qeFloat3(x, y, z) * s;
    }
    // Each axis gets its own random share of the radius, so the points fill the inside of the
    // ellipsoid.
    case 2: {
        const qeFloat3 n = RandomDirection();
        const float rz = Lerp(0.0f, o.z);
        const float ry = Lerp(0.0f, o.y);
        const float rx = Lerp(0.0f, o.x);
        return e + qeFloat3(rx * n.x, ry * n.y, rz * n.z) * s;
    }
    // The full radii are used here, so the points lie on the ellipsoid's surface.
    case 3: {
        const qeFloat3 n = RandomDirection();
        return e + qeFloat3(o.x * n.x, o.y * n.y, o.z * n.z) * s;
    }
    // A flat ring in the XZ plane, turned if a rotation is set. StartPosOffset.x and .z are the
    // inner radii and .y the thickness: with (5, 2, 5) and SizeFactor 1 the points lie between 5
    // and 7 from the centre.
    case 5: {
        const bool rotated = LengthFloat3(StartPositionOffsetRotation) > 1e-5f;
        const float nx = Lerp(-1.0f, 1.0f);
        // The result is always 0, but the call still draws from rand(); removing it would shift
        // the random values that follow.
        const float ny = Lerp(0.0f, 0.0f);
        const float nz = Lerp(-1.0f, 1.0f);
        const qeFloat3 n = NormalizeFloat3(qeFloat3(nx, ny, nz));
        const float t = Lerp(0.0f, o.y);
        qeFloat3 p = qeFloat3((t + o.x) * n.x, 0.0f, (t + o.z) * n.z) * s;
        if (rotated) {
            p = TransformNormalFloat3(p, RollPitchYaw(StartPositionOffsetRotation));
        }
        return e + p;
    }
    case 6: {
        if (SourceMeshId == -1) {
            return Template.Position;
        }
        QE_Mesh* mesh = GetMesh(SourceMeshId);
        if (!mesh) {
            return Template.Position;
        }
        int32_t count = 0;
        const uint8_t* data = (const uint8_t*)mesh->MeshVertexBuffer.VertexData(&count);
        const int32_t stride = mesh->MeshVertexBuffer.Stride;
        // Only these two vertex sizes are accepted; the read below relies on the position being at
        // the start of the vertex.
        if (stride != 44 && stride != 12) {
            return Template.Position;
        }
        if (!data) {
            count = 0;
        }
        // A mesh without vertices, or a 44-byte one whose vertices are not ready, emits from
        // Position instead.
        if (count <= 0 || (stride == 44 && !verticesReady)) {
            return e;
        }
        qeFloat3 v;
        // Copied bytewise out of the raw vertex data: with a stride of 44, vertex 3 starts at byte
        // 132.
        memcpy(&v, data + (size_t)(rand() % count) * (size_t)stride, sizeof(v));
        return v + e;
    }
    default:
        return Template.Position;                // shape 4 and unknown shapes repeat the last one
    }
}

// Emission always runs before the particle update, so new particles are moved and drawn in the
// same frame. An inactive or disabled emitter does neither.
int32_t CParticleEmiter::UpdateParticleSystem(float dt, float fadeInput, uint8_t verticesReady)
{
    // Particles of the owner's local space are drawn through the owner's matrix.
    AttachedMatrix = ParentMatrix;
    // References, so clearing them in the prewarm branch changes RunFlags itself, and the copy
    // kept at the end sees the new value.
    uint8_t& paused = RunFlags[0];
    uint8_t& stopped = RunFlags[1];
    const uint8_t active = RunFlags[2];
    const uint8_t wasActive = RunFlags[3];
    if (active && Enabled) {
        if (EmissionState == 2 && stopped) {
            PrewarmEmiter();
            FadeInput = fadeInput;
            paused = 0;
            stopped = 0;
            UpdateEmiter(dt, verticesReady);
            UpdateParticles(dt);
        } else if (paused) {
            // Paused here means that emission rests; the live particles go on until they die.
            UpdateParticles(dt);
        } else if (!stopped) {
            // Nothing is emitted in the first update after the owner switched it on.
            if (wasActive) {
                FadeInput = fadeInput;
                UpdateEmiter(dt, verticesReady);
            }
            UpdateParticles(dt);
        } else if (!RememberedRunFlag2) {
            // Runs only in the first update after the stop; later ones find RememberedRunFlag2 set
            // and have nothing to do.
            GiveParticlesToPool();
        }
    }
    RunFlags[3] = RunFlags[2];
    RememberedRunFlag2 = RunFlags[1];
    // Both requests last for a single update; an owner that still wants a prewarm has to ask
    // again.
    EmissionState = 0;
    StopMode = 0;
    return 0;
}

// Emits one batch when the time or distance rule of EmissionType is met. The timer keeps growing
// until then and restarts after the batch.
int32_t CParticleEmiter::UpdateEmiter(float dt, uint8_t verticesReady)
{
    // Permanent particles never die of age, so one batch is enough while any of them lives.
    if ((Permanent && Particles.ElementNum() > 0) || Patches.ElementNum() == 0) {
        return 0;
    }
    // While the game stands its particles do not age; what was emitted then would stay at
    // age 0, invisible (the colour curves start clear), and pile up for as long as the
    // pause lasts. Nothing is emitted until time runs again.
    if (Paused()) {
        return 0;
    }
    EmissionTimer += dt;
    // An EmissionTime below 0.01 counts as no interval and emits in every update.
    const auto byTime = [&]() { return EmissionTimer > EmissionTime + EmissionRandomOffset || EmissionTime < 0.01f; };
    const auto byDistance = [&]() {
        if (!ParentMatrix) {
            return false;
        }
        const qeFloat3 owner(ParentMatrix->m[3][0], ParentMatrix->m[3][1], ParentMatrix->m[3][2]);
        const double dx = (double)owner.x - LastEmissionPosition.x;
        const double dy = (double)owner.y - LastEmissionPosition.y;
        const double dz = (double)owner.z - LastEmissionPosition.z;
        if (std::sqrt(dx * dx + dy * dy + dz * dz) >= EmissionDistance) {
            // Moved only when the distance is reached, so short steps add up: with
            // EmissionDistance 10, an owner moving 4 per update in a straight line emits on the
            // third, at 12.
            LastEmissionPosition = owner;
            return true;
        }
        return false;
    };
    bool emit = false;
    switch (EmissionType) {
    case 0:
        emit = byTime();
        break;
    case 1:
        emit = byDistance();
        break;
    case 2:
        // The distance is not tested when the time rule already fired, so LastEmissionPosition
        // stays where it was.
        emit = byTime() || byDistance();
        break;
    default:
        break;
    }
    if (!emit) {
        return 0;
    }
    EmissionFactor = 1.0f;
    if (FadeInput > 0.2f) {
        // Thins the emission out from a fade of 0.2, where the factor is still 1, down to 0 at a
        // fade of 1; a fade of 0.6 gives 0.5.
        EmissionFactor = 1.25f - 1.25f * FadeInput;
        if (EmissionFactor < 0.0f) {
            EmissionFactor = 0.0f;
        }
    }
    // Rounded up, so a positive count gives at least one particle until the factor reaches 0: 3
    // particles at 0.5 are 1.5, hence 2.
    const int32_t count = (int32_t)std::ceil((float)EmissionCount * EmissionFactor);
    const qeFloat3 offset = WorldOriginOffset();
    for (int32_t i = 0; i < count; i++) {
        // A reference to the member itself: the last particle's values stay in Template, and
        // StartPosition returns that position for the kinds it does not handle.
        Particle& t = Template;
        t.PatchIndex = NextPatch();
        t.Position = StartPosition(verticesReady);
        if ((SpaceType == 0 || SpaceType == 1) && ParentMatrix) {
            t.Position = TransformCoord(t.Position, *ParentMatrix);
            Origin = TransformFloat3(Position, *ParentMatrix);
            if (SpaceType == 0) {
                // Stored without the world origin offset; UpdateParticle adds the current one when
                // it draws.
                t.Position -= offset;
            }
        } else if (!ParentMatrix) {
            Origin = Position;                 // without an owner the emitter stands where it is put
        }
        const float vx = Lerp(StartVelMin.x, StartVelMax.x);
        const float vy = Lerp(StartVelMin.y, StartVelMax.y);
        const float vz = Lerp(StartVelMin.z, StartVelMax.z);
        t.Velocity = qeFloat3(vx, vy, vz);
        if (!UpRotation.IsZero()) {
            t.Velocity = TransformNormalFloat3(t.Velocity, RollPitchYaw(UpRotation));
        }
        t.Velocity = t.Velocity * SizeFactor;
        const qeFloat2 size = SizeCurve.GetValue(0.0f);
        // A factor around 1: a PatchSizeOffset of 0.2 gives 0.8 up to just under 1.2, the same for
        // both axes so the proportions stay.
        const float grow = 1.0f + Spread(PatchSizeOffset);
        t.Size = qeFloat2(size.x * grow, size.y * grow);
        t.Color = ColorCurve.GetValue(0.0f);
        t.Angle = Angle + Unit() * AngleOffset;
        t.Age = 0.0f;
        t.Life = LifeTime;
        if (LifeTimeRandom != 0.0f) {
            t.Life += Spread(LifeTimeRandom);
        }
        t.Acceleration = Gravity * (1.0f + Spread(GravityRandom));
        // Drawn anew for each particle; the last value of the batch shifts the time of the next
        // one.
        EmissionRandomOffset = EmissionRand != 0.0f ? Spread(EmissionRand) : 0.0f;
        t.State = 0;
        t.TemplateByte = 1;
        AddParticle(t);
    }
    EmissionTimer = 0.0f;
    return 0;
}

// Fills the emitter as if it had been running for a whole lifetime, so that it does not start
// empty. The lifetime is cut into steps, particles are made with the age of their step, and one
// ageing pass brings them to the current state.
int32_t CParticleEmiter::PrewarmEmiter()
{
    if (Patches.ElementNum() == 0) {
        return 0;
    }
    // About 60 steps per unit of LifeTime, plus one so that d never divides by zero: a LifeTime of
    // 2 gives 121 steps of roughly 0.0165.
    const int32_t steps = Permanent ? 1 : 1 + (int32_t)(60.0f * LifeTime);
    // The most the loop could emit if every step fired; computed in 64 bits so the product cannot
    // overflow.
    const int64_t cap = (int64_t)steps * EmissionCount;
    const float d = LifeTime / (float)steps;
    EmissionTimer = 0.0f;
    for (int32_t i = 0; i < steps; i++) {
        EmissionTimer += d;
        // Only the time rule counts here, whatever EmissionType says.
        if (!(EmissionTimer > EmissionTime + EmissionRandomOffset || EmissionTime < 0.01f)) {
            continue;
        }
        for (int32_t k = 0; k < EmissionCount; k++) {
            Particle& t = Template;
            t.PatchIndex = NextPatch();
            // The step number sets the age: with a LifeTime of 2, step 60 makes particles about
            // 0.99 old.
            t.Age = (float)i * d;
            t.Acceleration = Gravity * (1.0f + Spread(GravityRandom));
            const float vx = Lerp(StartVelMin.x, StartVelMax.x);
            const float vy = Lerp(StartVelMin.y, StartVelMax.y);
            const float vz = Lerp(StartVelMin.z, StartVelMax.z);
            // The acceleration is applied for the whole age at once, instead of step by step as in
            // UpdateParticle.
            t.Velocity = (qeFloat3(vx, vy, vz) + t.Acceleration * t.Age) * SizeFactor;
            if (EmissionKind >= 1 && EmissionKind <= 3) {
                // Kinds 1 to 3 do not look at verticesReady, so passing 0 changes nothing.
                t.Position = StartPosition(0) + t.Velocity * t.Age;
            } else {
                t.Position = Position + t.Velocity * t.Age;
            }
            const qeFloat2 size = SizeCurve.GetValue(t.Age);
            const float grow = 1.0f + Spread(PatchSizeOffset);
            t.Size = qeFloat2(size.x * grow, size.y * grow);
            t.Color = ColorCurve.GetValue(t.Age);
            t.Angle = Angle + Unit() * AngleOffset;
            t.Life = LifeTime;
            if (LifeTimeRandom != 0.0f) {
                t.Life += Spread(LifeTimeRandom);
            }
            EmissionRandomOffset = EmissionRand != 0.0f ? Spread(EmissionRand) : 0.0f;
            t.State = 0;
            t.TemplateByte = 1;
            // Particles already in the list count towards the cap. The break ends only this batch;
            // later steps come back to the same test.
            if ((int64_t)Particles.ElementNum() >= cap) {
                break;
            }
            AddParticle(t);
        }
        EmissionTimer = 0.0f;
    }
    // One ageing pass over them all.
    for (uint32_t i = 0; i < Particles.ElementNum(); i++) {
        Particle* p = Particles[i];
        p->Age += d;
        if (p->Age >= p->Life) {
            if (Permanent) {
                p->Age = 0.0f;
            } else {
                p->State = PARTICLE_STATE_DEAD;
            }
        }
        const qeFloat4 k = ColorCurve.GetValue(p->Age);
        if (ColorMode == 0) {
            p->Color = k;
        } else if (ColorMode == 1) {
            p->Color = qeFloat4(k.x, k.y, k.z, p->Color.w);
        } else if (ColorMode == 2) {
            const float a = p->Color.w;
            p->Color = BlendMode == 1 ? k * a : qeFloat4(k.x, k.y, k.z, a * k.w);
        }
        p->Size = SizeCurve.GetValue(p->Age);
        if (AngleVelocity != 0.0f) {
            p->Angle += AngleVelocity * d;
        }
        p->Velocity += p->Acceleration * d;
        p->Position += p->Velocity * d;
    }
    ParticleSystemData* system = GetParticleSystemData();
    // Dead particles leave in a pass of their own, from the end, because a removal moves the last
    // one into the gap.
    for (int32_t i = (int32_t)Particles.ElementNum() - 1; i >= 0; i--) {
        Particle* p = Particles[(uint32_t)i];
        if (p && p->State == PARTICLE_STATE_DEAD) {
            {
                ParticlePoolLock hold(system);
                system->Pool.Add(p);
            }
            Particles.DeleteElement(i);
        }
    }
    return 0;
}
