/*
 * Checks particle force objects through their public calls: looking up a kind by name, creating it
 * in the factory, setting parameters, computing its effect on a particle, running its timers, and
 * saving and loading it. Forces come from the factory, mostly by way of Make, which also sets
 * strength and radius. ComputeForceEx then answers twice, with a vector as its return value and a
 * state through a pointer, and the tests read the two together. Time moves only when AdvanceTimers
 * is called, so a force that is never advanced stays at its starting moment.
 */
#include "QE_ParticleForces.h"
#include "QE_FileIO.h"
#include "TestDataFiles.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

namespace {

// Gives null when the factory makes nothing for the kind. The radius goes in through SetParameter,
// not a field, because the force also keeps RadiusSquared, which SaveAndLoad expects to be 9 for a
// radius of 3.
std::unique_ptr<CQDL2Force> Make(int32_t kind, float strength, float radius)
{
    std::unique_ptr<CQDL2Force> f(CreateForceOfKind(kind));
    if (f) {
        f->Strength = strength;
        const float r[1] = { radius };
        f->SetParameter(L"Radius:", r);
    }
    return f;
}

}   // namespace

TEST(ParticleForces, NamesAndTheFactory)
{
    // Having a name does not mean having a class: kinds 4 to 7 are found by name, yet the factory
    // gives null for them. The lookup is case-sensitive, and an unknown or null name gives -1,
    // which the factory must also answer with null.
    const struct {
        const wchar_t* Name;
        int32_t        Kind;
        bool           Made;
    } cases[] = {
        { L"GRAVITY", 0, true },         { L"DIRECT_TO", 1, true },     { L"CONSTANT_POINT", 2, true },
        { L"ELECTROMAGNETIC", 3, true }, { L"STRONG_NUCLEAR", 4, false }, { L"WEAK_NUCLEAR", 5, false },
        { L"ELECTRIC", 6, false },       { L"MAGNETIC", 7, false },     { L"NONE", -1, false },
        { L"gravity", -1, false },       { nullptr, -1, false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name ? Narrow(c.Name) : "null");
        EXPECT_EQ(c.Kind, GetForceTypeFromName(c.Name));
        std::unique_ptr<CQDL2Force> f(CreateForceOfKind(c.Kind));
        EXPECT_EQ(c.Made, f != nullptr);
        if (f) {
            EXPECT_EQ(c.Kind, f->Kind);
        }
    }
}

// What each kind gives a particle: state 0 apply, 1 caught, 2 out of reach.
TEST(ParticleForces, WhatEachKindGives)
{
    struct Case {
        const char* What;
        int32_t     Kind;
        float       Strength, Radius;
        qeFloat3    Particle;               // relative to the emitter; every centre is at (0, 0, 0)
        int32_t     State;
        qeFloat3    Result;
    };
    // Worked values: gravity gives 8 / 2^2 * 0.5 = 1 towards the centre, and the constant force 3
    // * 0.5 = 1.5 at any distance but zero. Direct-to fits 2 * (1 - d^2 / r^2) without the step: 2
    // at the centre, and 2 * (1 - 8 / 16) = 1 at sqrt(8), which is half way in squared distance.
    const float step = 0.5f;
    // State 2 can come with a non-zero vector: gravity beyond its radius still returns the full
    // pull of -1, so a caller has to look at the state before using the result.
    const Case cases[] = {
        { "gravity inside", FORCE_GRAVITY, 8.0f, 10.0f, qeFloat3(2, 0, 0), 0, qeFloat3(-1.0f, 0, 0) },   // u S / r^2 step
        { "gravity outside", FORCE_GRAVITY, 8.0f, 1.0f, qeFloat3(2, 0, 0), 2, qeFloat3(-1.0f, 0, 0) },
        { "gravity without a radius", FORCE_GRAVITY, 8.0f, 0.0f, qeFloat3(2, 0, 0), 2, qeFloat3(-1.0f, 0, 0) },
        { "gravity at its centre", FORCE_GRAVITY, 8.0f, 10.0f, qeFloat3(0, 0, 0), 2, qeFloat3() },
        { "constant", FORCE_CONSTANT_POINT, 3.0f, 10.0f, qeFloat3(0, 4, 0), 0, qeFloat3(0, -1.5f, 0) },
        { "constant at its centre", FORCE_CONSTANT_POINT, 3.0f, 10.0f, qeFloat3(), 0, qeFloat3() },
        { "electromagnetic swirl", FORCE_ELECTROMAGNETIC, 2.0f, 10.0f, qeFloat3(3, 0, 0), 0, qeFloat3(0, 0, -2.0f) },
        { "electromagnetic on its axis", FORCE_ELECTROMAGNETIC, 2.0f, 10.0f, qeFloat3(0, -3, 0), 0, qeFloat3() },
        { "direct-to at the centre", FORCE_DIRECT_TO, 2.0f, 4.0f, qeFloat3(), 0, qeFloat3(0, 0, 2.0f) },
        { "direct-to half way out", FORCE_DIRECT_TO, 2.0f, 4.0f, qeFloat3(0, std::sqrt(8.0f), 0), 0, qeFloat3(0, 0, 1.0f) },
        { "direct-to without a radius", FORCE_DIRECT_TO, 2.0f, 0.0f, qeFloat3(), 2, qeFloat3() },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        auto f = Make(c.Kind, c.Strength, c.Radius);
        // Only the direct-to kind has a Direction to set; for the others the cast gives null and
        // the step is skipped.
        if (auto* d = dynamic_cast<CQDL2DirectTo*>(f.get())) {
            d->Direction = qeFloat3(0, 0, 1);
        }
        // No case expects -5, so a call that leaves the state unwritten fails the check.
        int32_t state = -5;
        const qeFloat3 r = f->ComputeForceEx(c.Particle, PARTICLE_CHARGE, qeFloat3(), step, 0.0f, &state);
        EXPECT_EQ(c.State, state);
        EXPECT_NEAR(c.Result.x, r.x, 1e-4f);
        EXPECT_NEAR(c.Result.y, r.y, 1e-4f);
        EXPECT_NEAR(c.Result.z, r.z, 1e-4f);
    }
    // The event horizon catches what comes closer than its radius.
    auto g = Make(FORCE_GRAVITY, 1.0f, 10.0f);
    const float horizon[1] = { 1.0f };
    g->SetParameter(L"EventHorizonRadius:", horizon);
    int32_t state = 0;
    g->ComputeForceEx(qeFloat3(0.5f, 0, 0), PARTICLE_CHARGE, qeFloat3(), step, 0.0f, &state);
    EXPECT_EQ(FORCE_CAUGHT, state);
    g->ComputeForceEx(qeFloat3(1.5f, 0, 0), PARTICLE_CHARGE, qeFloat3(), step, 0.0f, &state);
    EXPECT_EQ(FORCE_APPLY, state);
}

// A delayed force acts once more than its delay has passed; a clocked one is on for its
// on-time and off for its off-time, starting on; a duration ends it.
TEST(ParticleForces, DelayClockAndDuration)
{
    auto delayed = Make(FORCE_CONSTANT_POINT, 1.0f, 10.0f);
    // The limits lie between multiples of 0.1, so rounding in the summed steps cannot move a
    // switch. After 20 steps 2.0 is still below 2.05; after 21 steps 2.1 is past it.
    const float two[1] = { 2.05f };
    delayed->SetParameter(L"Delay:", two);
    auto clocked = Make(FORCE_CONSTANT_POINT, 1.0f, 10.0f);
    const float clock[2] = { 1.05f, 0.42f };
    clocked->SetParameter(L"Clock:", clock);
    auto lasting = Make(FORCE_CONSTANT_POINT, 1.0f, 10.0f);
    const float one[1] = { 1.05f };
    lasting->SetParameter(L"Duration:", one);
    std::string delayedOn, clockOn, lastingOn;
    for (int i = 0; i < 32; i++) {             // steps of 0.1 s
        // The state is read before the timers advance, so character i stands for i * 0.1 s elapsed
        // and the first one shows the force as created.
        delayedOn += delayed->IsActive() ? '1' : '0';
        clockOn += clocked->IsActive() ? '1' : '0';
        lastingOn += lasting->IsActive() ? '1' : '0';
        delayed->AdvanceTimers(0.1f);
        clocked->AdvanceTimers(0.1f);
        lasting->AdvanceTimers(0.1f);
    }
    EXPECT_EQ(std::string(21, '0') + std::string(11, '1'), delayedOn);
    // The first on-run lasts 11 steps but the next only 10, while both off-runs last 5. A change
    // to how leftover time is handled at a switch would shift these runs.
    EXPECT_EQ("11111111111" "00000" "1111111111" "00000" "1", clockOn);
    EXPECT_EQ(std::string(11, '1') + std::string(21, '0'), lastingOn);
    // An inactive force gives nothing.
    int32_t state = 5;
    // At distance 1 and radius 10 the pull would not be zero, so the zero comes from the delay.
    // The state is still FORCE_APPLY, so it does not tell a waiting force from an active one.
    auto off = Make(FORCE_GRAVITY, 1.0f, 10.0f);
    off->SetParameter(L"Delay:", two);
    const qeFloat3 r = off->ComputeForceEx(qeFloat3(1, 0, 0), PARTICLE_CHARGE, qeFloat3(), 1.0f, 0.0f, &state);
    EXPECT_TRUE(r.IsZero());
    EXPECT_EQ(FORCE_APPLY, state);
}

// Saved: version 1, the 60-byte base record, then the kind's own bytes; read back equal.
TEST(ParticleForces, SaveAndLoad)
{
    EnsureEngineRoot();
    // Kind 2 has no bytes of its own: 4 for the version and 60 for the base make 64. The others
    // add 8, 24 and 16.
    const struct {
        int32_t Kind;
        int     Bytes;
    } cases[] = { { 0, 72 }, { 1, 88 }, { 2, 64 }, { 3, 80 } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Kind);
        auto f = Make(c.Kind, 2.5f, 3.0f);
        f->Position = qeFloat3(1, 2, 3);
        const float clock[2] = { 0.7f, 0.2f };
        f->SetParameter(L"Clock:", clock);
        const float v[3] = { 4, 5, 6 };
        f->SetParameter(L"EventHorizonRadius:", v);
        f->SetParameter(L"Direction:", v);
        f->SetParameter(L"UpDir:", v);
        const std::wstring path = L"ParticleForces\\Force" + std::to_wstring(c.Kind) + L".bin";
        MakeFolders(L"ParticleForces");
        {
            QE_FileIO file;
            ASSERT_EQ(0, file.OpenFile(path.c_str(), L"wb"));
            EXPECT_TRUE(f->Save(&file));
            file.CloseFile();
        }
        EXPECT_EQ((size_t)c.Bytes, ReadFileBytes(path).size());
        // Load fills an existing object, so the caller must already know the kind. This one gets
        // no strength, radius or clock beforehand, so the values checked below have to come from
        // the file.
        auto back = std::unique_ptr<CQDL2Force>(CreateForceOfKind(c.Kind));
        QE_FileIO file;
        ASSERT_EQ(0, file.OpenFile(path.c_str(), L"rb"));
        EXPECT_TRUE(back->Load(&file));
        file.CloseFile();
        EXPECT_EQ(c.Kind, back->Kind);
        EXPECT_FLOAT_EQ(2.0f, back->Position.y);
        EXPECT_FLOAT_EQ(9.0f, back->RadiusSquared);
        EXPECT_FLOAT_EQ(0.2f, back->ClockOffTime);
        EXPECT_EQ(1, back->HasClock);
        EXPECT_FLOAT_EQ(2.5f, back->Strength);
        int32_t a = 0, b = 0;
        // Comparing the two forces' results also covers fields that belong to one kind only,
        // without naming them.
        const qeFloat3 p(0.5f, 0.25f, 0.1f);
        const qeFloat3 x = f->ComputeForceEx(p, PARTICLE_CHARGE, qeFloat3(), 0.5f, 0.0f, &a);
        const qeFloat3 y = back->ComputeForceEx(p, PARTICLE_CHARGE, qeFloat3(), 0.5f, 0.0f, &b);
        EXPECT_EQ(a, b);
        EXPECT_TRUE(x == y);
    }
    // No open file: false.
    auto f = Make(0, 1.0f, 1.0f);
    QE_FileIO closed;
    EXPECT_FALSE(f->Save(&closed));
    EXPECT_FALSE(f->Load(&closed));
    EXPECT_FALSE(f->Save(nullptr));
}
