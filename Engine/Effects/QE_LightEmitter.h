#pragma once
// Light emitters: animated point lights owned by an assembly element, a free model or a
// building. Radius, position and colour follow three curves over the emitter's life. While
// it is shown, switched on, in view and within its visible distance an emitter holds one
// light of the dynamic light list, and every update writes its current position, colour and
// radius into that light; the frame's light culling takes it from there into the tiles.
//
// Light emitter files are text: "Lifetime:", "Type:", and the three curves "Radius:",
// "Position:" and "Color:" (a point count, then time and value per point, times as
// fractions of the lifetime), ended by "}".

#include "QE_Types.h"
#include "QE_Math.h"
#include "QE_Graph.h"

#include <cstdint>

const int32_t LIGHT_EMITTER_NAME_CAPACITY = 256;

enum LightEmitterType : int32_t {
    LIGHT_PERMANENT_LOOPING     = 0,
    LIGHT_PERMANENT_NOT_LOOPING = 1,
    LIGHT_DIES_AFTER_TIMEOUT    = 2,
};

class CLightEmitter {
public:
    const qeMatrix* ParentMatrix = nullptr;    // the owner's world matrix, or none
    qeFloat3        Position;                  // offset added to the curve's position
    float           DrawDistance = 1000.0f;    // visible distance, never below 1
    // All four must be 1 for the emitter to hold a light.
    uint8_t         InRange = 0;               // recomputed by every update from the camera distance
    uint8_t         ShownEnabled = 1;          // the owner is shown
    uint8_t         SwitchedOn = 1;            // cleared when a dying light's life ends or its owner drops it
    uint8_t         InViewEnabled = 0;         // the owner's own in-view flag
    CGraph          RadiusGraph;
    CGraph3         PositionGraph;
    CGraph4         ColorGraph;
    uint8_t         MissingCurvesReported = 0;
    int32_t         Type = LIGHT_PERMANENT_LOOPING;
    float           ElapsedTime = 0.0f;
    float           Lifetime = 0.0f;           // seconds
    int32_t         LightSlot = -1;            // the held light of the dynamic light list, or -1
    wChar           Path[LIGHT_EMITTER_NAME_CAPACITY] = {};   // the file it was read from

    CLightEmitter() = default;
    ~CLightEmitter();                          // reports the curve points its release left
    CLightEmitter(const CLightEmitter&) = delete;
    CLightEmitter& operator=(const CLightEmitter&) = delete;

    // 1 when the file was opened (its curves may still be empty or short: damaged points
    // are logged and the curve keeps the points before them), 0 when it cannot be opened.
    int32_t LoadLightEmitterFromFile(const wChar* path);
    // Editor only: writes the emitter as a light emitter file (the reader's five keys,
    // 8-bit text) and takes the path as its file path. False, logged, when no file was
    // made or a write failed; the previous file at the path is kept then.
    bool    SaveLightEmitterToFile(const wChar* path);
    // One frame: in range from the camera distance, the light taken or given back, then
    // the curves' values at the emitter's age written into the held light.
    void    UpdateLightEmitter(float step, float cameraDistance);
    // Takes a light of the dynamic light list while all four switches are on and gives
    // it back as soon as one is off.
    void    UpdateLightSlot();

    void SetShown(uint8_t shown);
    void SetSwitchedOn(uint8_t on);
    void SetInView(uint8_t inView);

    float           GetVisibleDistance() const { return DrawDistance; }
    void            SetVisibleDistance(float distance);
    const qeFloat3& GetOffset() const { return Position; }
    void            SetOffset(const qeFloat3& offset) { Position = offset; }
    const qeMatrix* GetMatrix() const { return ParentMatrix; }
    void            SetMatrix(const qeMatrix* matrix) { ParentMatrix = matrix; }
    const wChar*    GetName() const { return Path; }

    // The assembly copy: the source's file, type, lifetime, switch, curves, offset and
    // visible distance; this emitter's light is given back and its matrix cleared. Age and
    // the other three switches stay this emitter's own.
    void CopyLightEmitter(const CLightEmitter& source);
    void ReleaseLightEmitter();                // matrix cleared, curves emptied, light given back
};
