#pragma once
// The forces of a particle emitter: gravity towards a point falling off with the square of
// the distance, a constant pull towards a point, a push along a direction inside a radius,
// and a swirl about an axis. Each can wait for a delay, stop after a duration and pulse
// with a clock. The emitter's particle pass asks ComputeForceEx for every living particle.

#include "QE_Math.h"
#include "QE_Types.h"

#include <cstdint>

class QE_FileIO;

enum ParticleForceKind : int32_t {
    FORCE_NONE = -1,
    FORCE_GRAVITY = 0,
    FORCE_DIRECT_TO = 1,
    FORCE_CONSTANT_POINT = 2,
    FORCE_ELECTROMAGNETIC = 3,
    FORCE_STRONG_NUCLEAR = 4,                  // named kinds without a class: nothing is created
    FORCE_WEAK_NUCLEAR = 5,
    FORCE_ELECTRIC = 6,
    FORCE_MAGNETIC = 7,
};

// What ComputeForceEx says of a particle.
enum ParticleForceState : int32_t {
    FORCE_APPLY = 0,                           // add the result to the velocity
    FORCE_CAUGHT = 1,                          // the particle dies (unless the emitter is permanent)
    FORCE_OUT_OF_REACH = 2,                    // nothing
};

// The charge handed to a force where no particle is at hand (an electron's, as every new
// particle carries).
const float PARTICLE_CHARGE = -1.6e-19f;
const float PARTICLE_MASS = 9.109e-31f;

// Bytes of the base record and of each kind's own fields in a saved force.
const int FORCE_BASE_RECORD_BYTES = 60;

class CQDL2Force {
public:
    // The 60-byte base record, in its saved order.
    int32_t  Kind = FORCE_NONE;
    qeFloat3 Position;                         // centre, relative to the emitter's world position
    float    DelayCountdown = 0.0f;
    float    Delay = 0.0f;
    float    DurationCountdown = 0.0f;
    float    Duration = 0.0f;
    float    ClockPhase = 0.0f;
    float    ClockOnTime = 0.0f;
    float    ClockOffTime = 0.0f;
    float    Radius = 0.0f;
    float    RadiusSquared = 0.0f;
    uint8_t  HasDuration = 0;
    uint8_t  HasDelay = 0;
    uint8_t  HasClock = 0;
    uint8_t  Reserved = 0;
    float    Strength = 0.0f;

    virtual ~CQDL2Force() {}

    virtual qeFloat3 ApplyForceEx(const qeFloat3& position, const qeFloat3& velocity, float step, int32_t* state) = 0;
    virtual qeFloat3 ApplyForce(const qeFloat3& position, const qeFloat3& velocity, float step) = 0;
    virtual qeFloat3 ComputeForce(const qeFloat3& position, float charge, const qeFloat3& velocity, float step,
                                  float time) = 0;
    virtual qeFloat3 CalcForceEx(const qeFloat3& position, float step, int32_t* state) = 0;
    virtual qeFloat3 CalcForce(const qeFloat3& position, float step) = 0;
    // The one the particle pass calls.
    virtual qeFloat3 ComputeForceEx(const qeFloat3& position, float charge, const qeFloat3& velocity, float step,
                                    float time, int32_t* state) = 0;
    // Version 1, the base record, then the kind's own fields. Save writes nothing to a
    // package stream (true); both are false without an open file or stream.
    virtual bool Save(QE_FileIO* file);
    virtual bool Load(QE_FileIO* file);

    // On when its delay has run out, its duration has not, and its clock is in the on half.
    bool IsActive() const;
    // The clocks, once per emitter update with that update's step.
    void AdvanceTimers(float step);
    // A key of a text entity's force block with its values already read; false when the
    // key is not one of this kind.
    virtual bool SetParameter(const wChar* key, const float* values);
    // How many values a key of a force block takes (0: not a force key).
    static int ParameterCount(const wChar* key);

protected:
    // The kind's own bytes after the base record.
    virtual int   ExtraBytes() const { return 0; }
    virtual void* ExtraData() { return nullptr; }
    // d = centre - position, its squared length in double precision and its unit vector.
    void Toward(const qeFloat3& position, double* r2, qeFloat3* unit) const;
};

// A force that depends on the place alone: the velocity gains what CalcForce gives, and the
// charge, the velocity and the time of the particle pass do not enter.
class CQDL2PlaceForce : public CQDL2Force {
public:
    qeFloat3 ApplyForceEx(const qeFloat3& position, const qeFloat3& velocity, float step, int32_t* state) override;
    qeFloat3 ApplyForce(const qeFloat3& position, const qeFloat3& velocity, float step) override;
    qeFloat3 ComputeForce(const qeFloat3& position, float charge, const qeFloat3& velocity, float step,
                          float time) override;
    qeFloat3 ComputeForceEx(const qeFloat3& position, float charge, const qeFloat3& velocity, float step, float time,
                            int32_t* state) override;
};

class CQDL2Gravity : public CQDL2PlaceForce {
public:
    float EventHorizonRadius = 0.0f;
    float EventHorizonRadiusSquared = 0.0f;

    CQDL2Gravity() { Kind = FORCE_GRAVITY; }
    qeFloat3 CalcForceEx(const qeFloat3& position, float step, int32_t* state) override;
    qeFloat3 CalcForce(const qeFloat3& position, float step) override;
    bool SetParameter(const wChar* key, const float* values) override;

protected:
    int   ExtraBytes() const override { return 8; }
    void* ExtraData() override { return &EventHorizonRadius; }
};

class CQDL2DirectTo : public CQDL2Force {
public:
    qeFloat3 Margin;
    qeFloat3 Direction;

    CQDL2DirectTo() { Kind = FORCE_DIRECT_TO; }
    qeFloat3 ApplyForceEx(const qeFloat3& position, const qeFloat3& velocity, float step, int32_t* state) override;
    qeFloat3 ApplyForce(const qeFloat3& position, const qeFloat3& velocity, float step) override;
    qeFloat3 ComputeForce(const qeFloat3& position, float charge, const qeFloat3& velocity, float step,
                          float time) override;
    qeFloat3 CalcForceEx(const qeFloat3& position, float step, int32_t* state) override;
    qeFloat3 CalcForce(const qeFloat3& position, float step) override;
    qeFloat3 ComputeForceEx(const qeFloat3& position, float charge, const qeFloat3& velocity, float step, float time,
                            int32_t* state) override;
    bool SetParameter(const wChar* key, const float* values) override;

protected:
    int   ExtraBytes() const override { return 24; }
    void* ExtraData() override { return &Margin; }
};

class CQDL2ConstantForce : public CQDL2PlaceForce {
public:
    CQDL2ConstantForce() { Kind = FORCE_CONSTANT_POINT; }
    qeFloat3 CalcForceEx(const qeFloat3& position, float step, int32_t* state) override;
    qeFloat3 CalcForce(const qeFloat3& position, float step) override;
};

class CQDL2Electromagnetic : public CQDL2Force {
public:
    float    Frequency = 0.0f;
    qeFloat3 Axis = qeFloat3(0.0f, 1.0f, 0.0f);

    CQDL2Electromagnetic() { Kind = FORCE_ELECTROMAGNETIC; }
    qeFloat3 ApplyForceEx(const qeFloat3& position, const qeFloat3& velocity, float step, int32_t* state) override;
    qeFloat3 ApplyForce(const qeFloat3& position, const qeFloat3& velocity, float step) override;
    qeFloat3 ComputeForce(const qeFloat3& position, float charge, const qeFloat3& velocity, float step,
                          float time) override;
    qeFloat3 CalcForceEx(const qeFloat3& position, float step, int32_t* state) override;
    qeFloat3 CalcForce(const qeFloat3& position, float step) override;
    qeFloat3 ComputeForceEx(const qeFloat3& position, float charge, const qeFloat3& velocity, float step, float time,
                            int32_t* state) override;
    bool SetParameter(const wChar* key, const float* values) override;

protected:
    int   ExtraBytes() const override { return 16; }
    void* ExtraData() override { return &Frequency; }
};

// "GRAVITY" 0 ... "MAGNETIC" 7; "NONE", null and anything else -1.
int32_t     GetForceTypeFromName(const wChar* name);
// A new force of kind 0 to 3 with its defaults; null for any other kind.
CQDL2Force* CreateForceOfKind(int32_t kind);
// A new force of the source's kind with all its parameters.
CQDL2Force* CopyForce(const CQDL2Force& source);
