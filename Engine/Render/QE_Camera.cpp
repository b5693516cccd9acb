/*
 * Sets the starting values of the camera and of the small view records. The camera constructor
 * resets the frame block first and then fills the game control block, which ResetFrame leaves
 * alone so that it can be called again later. The Init functions do the same job for plain structs
 * that have no constructor of their own.
 */
#include "QE_Camera.h"

/*
================
CCamera::CCamera

The matrices start zero-filled by their own constructors; the reset then makes all but
the view x far projection the identity, so that one stays zero until the first look-to.
================
*/
CCamera::CCamera()
{
    ResetFrame();
    Zoom = 0.2f;
    Yaw = 157.0796f;
    ControlValues[0] = ControlValues[1] = ControlValues[2] = 0;
    // A y of -1000 is below the -100 threshold, so the first focus position is jumped to at once.
    FocusPoint = qeFloat3(0.0f, -1000.0f, 0.0f);
    PanInput = qeFloat2(0.0f, 0.0f);
    RotationSpeed = 0.0f;
    ControlFlag = 0;
    MinimumZoom = 0.2f;
    ControlScale = 1.0f;
    ZoomLimits[0] = ZoomLimits[1] = ZoomLimits[2] = 0.2f;
    ZoomGoal = 0.2f;
}

// Leaves ViewFarProjection and WorkVectorsB as they are, so after a later reset they still hold
// values from earlier use.
void CCamera::ResetFrame()
{
    Position = qeFloat3(0.0f, 0.0f, 0.0f);
    TargetPoint = qeFloat3(1.0f, 0.0f, 0.0f);
    Up = qeFloat3(0.0f, 1.0f, 0.0f);
    // TrueUp and Right are only starting values; the first look-to, look-at or frame update
    // computes both from the direction and Up.
    TrueUp = qeFloat3(1.0f, 0.0f, 0.0f);
    ViewFocus = qeFloat3(0.0f, 0.0f, 0.0f);
    ViewDirection = qeFloat3(1.0f, 0.0f, 0.0f);
    Right = qeFloat3(1.0f, 0.0f, 0.0f);
    MakeIdentityMatrix(Matrix1);
    MakeIdentityMatrix(FarProjection);
    MakeIdentityMatrix(Projection);
    MakeIdentityMatrix(ShaderView);
    MakeIdentityMatrix(SteadyView);
    MakeIdentityMatrix(ViewProjection);
    MakeIdentityMatrix(View);
    MakeIdentityMatrix(Matrix4);
    FieldOfView = 1.0f;
    Aspect = 1.0f;
    NearPlane = 1.0f;
    FarPlane = 100.0f;
    Flag = 0;
    FixedFieldOfViewOn = 0;
    // About 45 degrees; it has no effect until FixedFieldOfViewOn is set to 1.
    FixedFieldOfView = 0.7853f;
    WorkVectorE = qeFloat3(0.0f, 0.0f, 0.0f);
    MakeIdentityMatrix(Matrix5);
    // Stops a running impulse shake. Requests in the shared shake list are not touched.
    ImpulseActive = 0;
    ImpulseElapsed = 0.0f;
    ImpulseDuration = 0.0f;
    ImpulseKind = 0;
    ImpulseAmplitude = 0.0f;
    ImpulseDelay = 0.0f;
    ShakeHeld = 0;
    ShakePhase = 0.0f;
    ShakeFrequency = 1.0f;
    ShakeAmplitude = 1.0f;
    StateByteC = 0;
    StateValueB = 0;
}

void InitVectorFrame(VectorFrame& frame)
{
    frame.Slots[0] = { qeFloat3(0.0f, 0.0f, 0.0f), 0 };
    frame.Slots[1] = { qeFloat3(0.0f, 0.0f, 0.0f), 0 };
    frame.Slots[2] = { qeFloat3(1.0f, 0.0f, 0.0f), 0 };
}

// Leaves UnsetA and UnsetB untouched, so a caller must not read them before storing its own
// values.
void InitViewState(ViewState& state)
{
    for (qeMatrix& m : state.Matrices) {
        MakeIdentityMatrix(m);
    }
    state.ValueA = 0;
    state.VectorA = qeFloat3(0.0f, 0.0f, 0.0f);
    state.ValueB = 0;
    state.ScaleA = 1.0f;
    state.ValuesC[0] = state.ValuesC[1] = 0;
    state.ColourA = qeFloat4(1.0f, 1.0f, 1.0f, 1.0f);
    state.SizeA = qeFloat2(1.0f, 1.0f);
    state.ScaleB = 1.0f;
    state.ValueD = 0;
    InitVectorFrame(state.Frame);
    for (qeFloat4& v : state.VectorsE) {
        v = qeFloat4(0.0f, 0.0f, 0.0f, 0.0f);
    }
    state.WideValues[0] = state.WideValues[1] = 0;
    state.ValueF = 0;
    state.SizeB = qeFloat2(1.0f, 1.0f);
    state.ScalesC[0] = state.ScalesC[1] = 1.0f;
    state.ValueG = 7;
    for (qeFloat4& v : state.VectorsH) {
        v = qeFloat4(0.0f, 0.0f, 0.0f, 0.0f);
    }
    state.ColoursI[0] = state.ColoursI[1] = qeFloat4(0.0f, 1.0f, 1.0f, 0.0f);
    state.ColourJ = qeFloat4(1.0f, 1.0f, 0.0f, 1.0f);
    state.WideValueK = 0;
    state.ValueL = 0;
}

// The array parameter is really a pointer, so the caller must pass at least MATRIX_SLOT_COUNT
// elements.
void InitMatrixSlots(MatrixSlot slots[MATRIX_SLOT_COUNT])
{
    for (int i = 0; i < MATRIX_SLOT_COUNT; i++) {
        MakeIdentityMatrix(slots[i].Matrix);
        slots[i].Value = 0;
    }
}
