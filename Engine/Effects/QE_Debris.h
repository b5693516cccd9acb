#pragma once
// Flying debris: copies of a debris model (one per row of base table 4) that start after a
// delay, fly along their velocity, drift, may spin, fade or shrink, scale between two
// sizes, stop their emitters at a set age and go at the end of their lifetime.

#include "QE_Assembly.h"
#include "QE_Container.h"
#include "QE_Math.h"

#include <cstdint>

const int32_t DEBRIS_TABLE = 4;

// Modes: which of fade, shrink, spin (with a random start rotation) and emission stop apply.
const int32_t DEBRIS_MODE_COUNT = 6;

struct CDebris {
    QE_Assembly Assembly;
    qeFloat3    Position;
    float       Speed = 0.0f;                  // speed factor
    qeFloat3    Velocity;                      // flight direction and speed, also the facing
    float       StartScale = 1.0f;
    float       EndScale = 1.0f;
    float       Age = 0.0f;
    float       Lifetime = 0.0f;
    float       Delay = 0.0f;                  // minus the delay at first, grows by the frame time
    float       EmissionStopTime = 0.0f;
    float       FadeTime = 0.0f;               // the span of the fade, shrink and scale change
    uint8_t     FlagA = 0;
    uint8_t     FlagB = 0;
    int32_t     Definition = 0;
    int32_t     Mode = 0;
    uint8_t     Started = 0;
    qeFloat3    Spin;                          // angles per second: roll, pitch, yaw
    qeFloat3    Drift;                         // units per second
    uint8_t     EmissionStopped = 0;
};

class CDebrisSystem {
public:
    CContainer<CDebris>     DebrisList{ 150, 150 };
    CContainer<QE_Assembly> DebrisDef{ 150, 150 };

    CDebrisSystem() = default;
    ~CDebrisSystem();                          // logs and frees what the release left
    CDebrisSystem(const CDebrisSystem&) = delete;
    CDebrisSystem& operator=(const CDebrisSystem&) = delete;
};

CDebrisSystem* GetDebrisSystem();

// One hidden definition model per row of the debris table; true when a model could not be opened.
bool InitDebrisSystem();
// A definition index outside the list logs "Error! CreateDebris <%d> <%d>" and gives null.
CDebris* CreateDebris(float delay, const qeFloat3& position, int32_t definition, float speed, const qeFloat3& velocity,
                      float startScale, float endScale, float lifetime, float emissionStopTime, float fadeTime,
                      const qeFloat3& drift, const qeFloat3& spin, int32_t mode);
// The frame's step: up is the transform of (0, 1, 0) by upMatrix, for the facing at the start.
void UpdateDebris(const qeMatrix& upMatrix);
void UpdateDebrisBy(const qeMatrix& upMatrix, float dt);
// Deletes one record: the last one moves into its slot.
void DebrisDelete(uint32_t index);
void ReleaseDebrisSystem();
