#include "QE_ParticleEmiter.h"
#include "QE_Camera.h"
#include "QE_EngineGlobal.h"
#include "QE_FileIO.h"
#include "QE_Log.h"
#include "QE_ParticleRender.h"
#include "QE_VertexBuffer.h"
#include "QE_VertexList.h"

#include <cmath>
#include <cstring>
#include <cwchar>

namespace {

// A position through a full matrix, divided by the resulting w.
qeFloat3 TransformCoord(const qeFloat3& p, const qeMatrix& m)
{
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

// A force without a kind of its own neither pushes nor kills.
qeFloat3 CQDL2Force::ComputeForceEx(const qeFloat3& position, float parameter, const qeFloat3& velocity, float dt,
                                    float time, int32_t* code)
{
    (void)position;
    (void)parameter;
    (void)velocity;
    (void)dt;
    (void)time;
    if (code) {
        *code = 0;
    }
    return qeFloat3();
}

CParticleEmiter::CParticleEmiter() : Forces(4, 4), Particles(64, 64), Patches(4, 4)
{
}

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
    ParticleSystemData* system = GetParticleSystemData();
    EngineMutexGuard hold(system->Mutex);
    for (uint32_t i = 0; i < Particles.ElementNum(); i++) {
        if (Particles[i]) {
            system->Pool.Add(Particles[i]);
        }
    }
    Particles.ClearPointers();
}

void CParticleEmiter::Release()
{
    GiveParticlesToPool();
    Forces.DeleteAllPointers();
    Patches.DeleteAllPointers();
    ColorCurve.ReleasePoints();
    SizeCurve.ReleasePoints();
}

bool CParticleEmiter::LoadParticleEntityFromFile(const wChar* path)
{
    wcsncpy(ParticleName, path ? path : L"", EFFECT_PATH_CAPACITY - 1);
    ParticleName[EFFECT_PATH_CAPACITY - 1] = 0;
    return path && path[0] && FileExists(path);
}

template <typename Curve>
static void CopyCurvePoints(Curve& destination, const Curve& source)
{
    if (&destination == &source) {
        return;
    }
    destination.ReleasePoints();
    for (uint32_t i = 0; i < source.Nodes.ElementNum(); i++) {
        destination.AppendPoint(*source.Nodes[i]);
    }
}

void CParticleEmiter::CopyEmiter(const CParticleEmiter& source)
{
    if (&source == this) {
        return;
    }
    memcpy(ParticleName, source.ParticleName, sizeof(ParticleName));
    Position = source.Position;
    DrawDistance = source.DrawDistance;
    EmiterSort = source.EmiterSort;
    SpaceType = source.SpaceType;
    EmissionKind = source.EmissionKind;
    SourceElement = source.SourceElement;
    SourceMeshId = source.SourceMeshId;
    Locked = source.Locked;
    EmissionTimerStart = source.EmissionTimerStart;
    EmissionTimer = source.EmissionTimerStart;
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
        EmissionTimer = EmissionTimerStart;
        RunFlags[0] = 0;
        RunFlags[1] = 0;
    }
}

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
    RememberedRunFlag2 = 0;
}

Particle* CParticleEmiter::SpawnParticle(const Particle& templ)
{
    ParticleSystemData* system = GetParticleSystemData();
    Particle* p = nullptr;
    {
        EngineMutexGuard hold(system->Mutex);
        if (system->Pool.ElementNum() > 0) {
            p = system->Pool[0];
            system->Pool.DeletePointerOrder(0);
        }
    }
    if (!p) {
        p = new Particle();
    }
    Particles.Add(p);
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
    FrameStep = Paused() ? 0.0f : step;
    if (!VertexBuffer) {
        VertexBuffer = GetParticleVertexBuffer(BlendMode);
    }
    ParticleSystemData* system = GetParticleSystemData();
    for (int32_t i = (int32_t)Particles.ElementNum() - 1; i >= 0; i--) {
        Particle* p = Particles[(uint32_t)i];
        if (!p) {
            continue;
        }
        UpdateParticle(p);
        if (p->State == PARTICLE_STATE_DEAD) {
            {
                EngineMutexGuard hold(system->Mutex);
                system->Pool.Add(p);
            }
            Particles.DeletePointerOrder((uint32_t)i);
        }
    }
    for (uint32_t i = 0; i < Forces.ElementNum(); i++) {
        CQDL2Force* force = Forces[i];
        if (!force) {
            continue;
        }
        force->Delay -= FrameStep;
        if (!force->WaitsForDelay || force->Delay < 0.0f) {
            force->Duration -= FrameStep;
            force->Clock += FrameStep;
            if (force->Clock > force->ClockLimit) {
                force->Clock = -force->ClockRestart;
            }
        }
    }
    return 0;
}

int32_t CParticleEmiter::UpdateParticle(Particle* p)
{
    const float dt = FrameStep;
    p->Age += dt;
    if (p->Age >= p->Life) {
        if (Permanent) {
            p->Age = 0.0f;
        } else {
            p->State = PARTICLE_STATE_DEAD;
            return 0;
        }
    }
    const qeFloat4 k = ColorCurve.GetValue(p->Age);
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
    if (p->Color.w < 0.002f) {
        return 0;
    }
    const qeFloat2 size = SizeCurve.GetValue(p->Age);
    p->Size = qeFloat2(size.x * SizeFactor, size.y * SizeFactor);
    if (p->Size.x == 0.0f || p->Size.y == 0.0f) {
        return 0;
    }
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
        p->Position += NormalizeFloat3(d) * (length < AttractorSpeed ? length : AttractorSpeed) * dt;
    }
    if (EmitterPull > 0.0f) {
        const float length = LengthFloat3(p->Position);
        p->Position += NormalizeFloat3(p->Position.Negate()) * (length < EmitterPull ? length : EmitterPull) * dt;
    } else if (EmitterPull < 0.0f) {
        p->Position += NormalizeFloat3(p->Position.Negate()) * EmitterPull * dt;
    }
    qeFloat3 q = p->Position;
    const bool local = (SpaceType == 2 || SpaceType == 3) && AttachedMatrix;
    if (local) {
        q = TransformCoord(p->Position, *AttachedMatrix);
    }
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
    qeFloat3 v = SpaceType == 0 ? q - cameraPosition : q - (cameraPosition + offset);
    if (v.IsZero()) {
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
        if (LengthSqFloat3(direction) >= 1e-6f) {
            u = NormalizeFloat3(direction);
        }
    } else if (p->Angle != 0.0f) {
        qeMatrix rotation;
        MatrixRotationNormal(rotation, v, p->Angle);
        u = TransformNormalFloat3(trueUp, rotation);
    }
    const qeFloat3 r = CrossFloat3(v, u);
    if (r.IsZero() || !VertexBuffer) {
        return 0;
    }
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
