/*
 * Keeps a pocket's state and its embedded model together through placing, showing, spending and
 * resetting. Both forms of Initialise and Reset return the scripts' state through ClearState, and
 * hiding a pocket through SetEnabled or initialisation also takes it out of the camera's links.
 */
#include "Morvane_GasPocket.h"
#include "QE_CameraController.h"
#include "QE_EngineGlobal.h"

// The state the scripts read, the three by-player flags excepted.
void GasPocket::ClearState()
{
    Scanned = 0;
    Collected = 0;
    Pair[0] = Pair[1] = 0;
    Spent = 0;
    Timer = 0.0f;
    TwoFlags[0] = TwoFlags[1] = 0;
    FurtherFlag = 0;
    Value = 0;
    Duration = GAS_POCKET_DURATION;
}

void GasPocket::Initialise(uint8_t initialFlag, const qeFloat3& position)
{
    Position = position;
    SpawnPosition = position;
    InitialFlag = initialFlag;
    ClearState();
    Kind = KIND_GAS_POCKET;
    Counter = 0;
    SecondFlag = 0;
    Visible = 0;
    PocketAssembly.ShowAssembly(false, 2);
    ClearCameraReferences();
    RotationAngles = qeFloat3(0.0f, 0.0f, 0.0f);
    qeMatrix rotation;
    MatrixRotationRollPitchYaw(rotation, RotationAngles.x, RotationAngles.y, RotationAngles.z);
    OrthonormalizeMatrix(RotationMatrix, rotation);
    PocketScale = qeFloat3(1.0f, 1.0f, 1.0f);
}

void GasPocket::Initialise(uint8_t initialFlag, const qeFloat3& position, const wChar* modelFile)
{
    Initialise(initialFlag, position);
    QE_Assembly::LoadModelEntity(&PocketAssembly, modelFile, true, 0);
    PocketAssembly.Position = Position;
    // The call above has just cleared Visible, so the new model starts hidden until SetEnabled.
    PocketAssembly.ShowAssembly(Visible != 0, 2);
    QE_Assembly::UpdateAssembly(&PocketAssembly, 0.0f, true, &RotationMatrix);
}

void GasPocket::Reset()
{
    ClearState();
    Visible = 0;
    SecondFlag = 0;
    Kind = KIND_GAS_POCKET;
}

void GasPocket::SetPosition(const qeFloat3& point)
{
    Position = point;
    SpawnPosition = point;
}

// Visible and the camera's links stay as they are; only the model is hidden.
void GasPocket::MarkSpent()
{
    Spent = 1;
    Timer = GAS_POCKET_SPENT_TIMER;
    PocketAssembly.ShowAssembly(false, 1);
}

void GasPocket::SetEnabled(uint8_t flag)
{
    Visible = flag;
    PocketAssembly.ShowAssembly(flag != 0, 2);
    if (!flag) {
        ClearCameraReferences();
    }
}

// Does nothing unless the application kind is 2, so the camera controller is not asked for
// elsewhere. A link is cleared only when it points to this pocket; a camera tied to another object
// keeps it.
void GasPocket::ClearCameraReferences()
{
    if (!QEngine || QEngine->ApplicationKind != 2) {
        return;
    }
    QDL_CameraController* camera = GetCameraController();
    if (camera->CameraPositionObject.Get() == this) {
        camera->CameraPositionObject.Set(nullptr);
    }
    if (camera->CameraTargetObject.Get() == this) {
        camera->CameraTargetObject.Set(nullptr);
    }
}
