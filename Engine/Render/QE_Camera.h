#pragma once
// The camera record shared by the render core, the render-target textures and the game
// camera control, and the small view records beside it. Only the layouts and the
// starting values live here; looking, projecting and the game's orbit control belong
// to the render core and the game.

#include "QE_Math.h"

#include <cstdint>

class CCamera {
public:
    CCamera();                                 // frame defaults, then the game control defaults
    void ResetFrame();                         // frame block only; the game control block survives

    // --- frame block ---
    qeFloat3 Position;
    qeFloat3 TargetPoint;                      // look-to stores position + 10000 x view direction
    qeFloat3 Up;
    qeFloat3 TrueUp;                           // unit normalize(cross(direction, right))
    qeFloat3 WorkVectorsB[2];                  // not set by the constructor or the reset
    qeFloat3 ViewFocus;                        // position + 15 x unit direction (look-to and look-at only)
    qeFloat3 ViewDirection;                    // not necessarily unit length
    qeFloat3 Right;                            // unit normalize(cross(direction, up))
    qeMatrix Matrix1;
    qeMatrix FarProjection;                    // far plane 50000
    qeMatrix Projection;
    qeMatrix ShaderView;                       // the render view: render space, shaken; handed to the mesh shaders
    qeMatrix SteadyView;                       // as the render view, without shake
    qeMatrix ViewProjection;
    qeMatrix ViewFarProjection;                // zero until the first look-to
    qeMatrix View;                             // base view: no world origin offset, no shake
    qeMatrix Matrix4;
    float    FieldOfView;                      // radians, the one in use
    float    Aspect;
    float    NearPlane;
    float    FarPlane;
    uint8_t  Flag;
    uint8_t  FixedFieldOfViewOn;               // 1: projections use FixedFieldOfView instead of their argument
    float    FixedFieldOfView;                 // radians
    qeFloat3 WorkVectorE;
    qeMatrix Matrix5;
    uint8_t  ImpulseActive;                    // 1 while an impulse shake runs
    float    ImpulseElapsed;                   // seconds since it started (after its delay)
    float    ImpulseDuration;
    int32_t  ImpulseKind;                      // 0 slow wobble, 1 fast wobble
    float    ImpulseAmplitude;                 // world units
    float    ImpulseDelay;                     // seconds left before it starts
    uint8_t  ShakeHeld;                        // keeps the curve shake running with no request
    float    ShakePhase;                       // 0..1 on the shake curve
    float    ShakeFrequency;                   // curve cycles per second, 0..35
    float    ShakeAmplitude;                   // 0..600
    uint8_t  StateByteC;
    int32_t  StateValueB;

    // --- game control block (set by the constructor only) ---
    float    Zoom;
    float    Yaw;                              // x 0.02 gives radians: 157.0796 is pi
    int32_t  ControlValues[3];
    qeFloat3 FocusPoint;                       // y below -100: jump straight to the next position
    qeFloat2 PanInput;
    float    RotationSpeed;
    uint8_t  ControlFlag;
    float    MinimumZoom;
    float    ControlScale;
    float    ZoomLimits[3];
    float    ZoomGoal;
};

// Three vector slots, each followed by a 32-bit zero.
struct VectorFrame {
    struct Slot {
        qeFloat3 Vector;
        int32_t  Zero;
    };
    Slot Slots[3];                             // (0,0,0), (0,0,0), (1,0,0)
};

// View state owned by sky and cube-map rendering and the plaza geometry; the meaning of
// each field is theirs.
struct ViewState {
    qeMatrix    Matrices[4];
    int32_t     ValueA;
    qeFloat3    VectorA;
    int32_t     ValueB;
    float       ScaleA;
    int32_t     ValuesC[2];
    qeFloat4    ColourA;
    qeFloat2    SizeA;
    float       ScaleB;
    int32_t     ValueD;
    VectorFrame Frame;
    qeFloat4    VectorsE[4];
    int64_t     WideValues[2];
    int32_t     ValueF;
    int32_t     UnsetA;                        // not set by InitViewState
    qeFloat2    SizeB;
    float       ScalesC[2];
    int32_t     UnsetB;                        // not set by InitViewState
    int32_t     ValueG;
    qeFloat4    VectorsH[4];
    qeFloat4    ColoursI[2];
    qeFloat4    ColourJ;
    int64_t     WideValueK;
    int32_t     ValueL;
};

struct MatrixSlot {
    qeMatrix Matrix;
    int32_t  Value;
};

const int MATRIX_SLOT_COUNT = 8;

void InitVectorFrame(VectorFrame& frame);
void InitViewState(ViewState& state);
void InitMatrixSlots(MatrixSlot slots[MATRIX_SLOT_COUNT]);
