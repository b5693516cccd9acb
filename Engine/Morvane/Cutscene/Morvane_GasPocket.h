#pragma once
// A gas pocket: a resource world object (kind 7) that scripts create from templates, scan,
// collect and extract. What the scanning, collecting and extraction mean is the scripts';
// the object only keeps their flags, its place and its own embedded model, and takes
// itself out of the camera's links when it is hidden.

#include "QE_Actor.h"
#include "QE_Assembly.h"
#include "QE_Math.h"

#include <cstdint>

const uint8_t KIND_GAS_POCKET            = 7;
const float   GAS_POCKET_DURATION        = 5.0f;   // seconds, after initialisation and reset
const float   GAS_POCKET_SPENT_TIMER     = 3.0f;   // seconds, from Mark spent

class GasPocket : public QEActor {
public:
    int32_t     Counter = 0;
    uint8_t     InitialFlag = 0;
    uint8_t     SecondFlag = 0;
    QE_Assembly PocketAssembly;                // the pocket's model, embedded
    qeFloat3    SpawnPosition;
    qeMatrix    RotationMatrix;
    qeFloat3    RotationAngles;
    qeFloat3    PocketScale = qeFloat3(1.0f, 1.0f, 1.0f);
    uint8_t     Scanned = 0;
    uint8_t     Collected = 0;
    int32_t     Pair[2] = { 0, 0 };
    uint8_t     Spent = 0;
    float       Timer = 0.0f;
    uint8_t     ExtractedByPlayer = 0;         // the scripts set the three by-player flags
    uint8_t     CollectedByPlayer = 0;
    uint8_t     ScannedByPlayer = 0;
    uint8_t     TwoFlags[2] = { 0, 0 };
    uint8_t     FurtherFlag = 0;
    int32_t     Value = 0;
    float       Duration = GAS_POCKET_DURATION;
    uint8_t     Task = 0;                      // the task code a script gave it ("gasPocket ... SetTask")

    GasPocket() { Kind = KIND_GAS_POCKET; }

    // Placed hidden and disabled at position; the second form also loads the model from
    // modelFile, shows it as the enabled flag says and updates it once.
    void Initialise(uint8_t initialFlag, const qeFloat3& position);
    void Initialise(uint8_t initialFlag, const qeFloat3& position, const wChar* modelFile);
    void Reset();
    void SetPosition(const qeFloat3& point);   // the position and the spawn position together
    void MarkSpent();
    void SetEnabled(uint8_t flag);
    uint8_t GetEnabled() const { return Visible; }
    void ClearCameraReferences();              // in the game: the camera's links to this pocket
    void ReleaseAssembly() { PocketAssembly.ReleaseAssemblyElements(); }

private:
    void ClearState();
};
