/*
 * Checks the values a new CCamera holds, which of them ResetFrame restores, and the defaults that
 * the Init functions write into the view records. Nearly all comparisons are exact, because the
 * values are stored constants and not results of arithmetic.
 */
#include "QE_Camera.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

// Compares without a tolerance, so a matrix that is merely close to identity fails; -0.0f still
// counts as zero.
bool IsIdentity(const qeMatrix& m)
{
    for (int i = 0; i < 4; i++) {
        for (int j = 0; j < 4; j++) {
            if (m.m[i][j] != (i == j ? 1.0f : 0.0f)) {
                return false;
            }
        }
    }
    return true;
}

bool IsZero(const qeMatrix& m)
{
    // One counter covers the matrix: i = 6 is row 1, column 2.
    for (int i = 0; i < 16; i++) {
        if (m.m[i / 4][i % 4] != 0.0f) {
            return false;
        }
    }
    return true;
}

} // namespace

TEST(QE_Camera, NewCameraLooksAlongXFromTheOrigin)
{
    std::unique_ptr<CCamera> camera(new CCamera());
    EXPECT_TRUE(camera->Position == qeFloat3(0, 0, 0));
    EXPECT_TRUE(camera->ViewDirection == qeFloat3(1, 0, 0));
    EXPECT_TRUE(camera->TargetPoint == qeFloat3(1, 0, 0));
    EXPECT_TRUE(camera->Up == qeFloat3(0, 1, 0));
    EXPECT_EQ(1.0f, camera->NearPlane);
    EXPECT_EQ(100.0f, camera->FarPlane);
    EXPECT_EQ(1.0f, camera->FieldOfView);
    EXPECT_EQ(1.0f, camera->Aspect);
    EXPECT_EQ(0.7853f, camera->FixedFieldOfView);
    EXPECT_EQ(0, camera->FixedFieldOfViewOn);

    // ViewFarProjection is left out because it starts as zero, not identity. The same list serves
    // the alignment check at the end.
    const qeMatrix* identities[] = { &camera->Matrix1, &camera->FarProjection, &camera->Projection,
                                     &camera->ShaderView, &camera->SteadyView, &camera->ViewProjection,
                                     &camera->View, &camera->Matrix4, &camera->Matrix5 };
    for (const qeMatrix* m : identities) {
        EXPECT_TRUE(IsIdentity(*m));
    }
    EXPECT_TRUE(IsZero(camera->ViewFarProjection));

    EXPECT_EQ(0.2f, camera->Zoom);
    EXPECT_EQ(157.0796f, camera->Yaw);
    // Yaw counts in steps of 0.02 radians: 157.0796 x 0.02 is pi.
    EXPECT_NEAR(3.14159f, camera->Yaw * 0.02f, 1e-5f);
    EXPECT_TRUE(camera->FocusPoint == qeFloat3(0, -1000, 0));
    EXPECT_EQ(0.2f, camera->ZoomGoal);
    EXPECT_EQ(0.2f, camera->MinimumZoom);
    for (const qeMatrix* m : identities) {
        // Aligned SSE loads and stores fault on an address that is not a multiple of 16.
        EXPECT_EQ(0u, (uintptr_t)m % 16);
    }
}

TEST(QE_Camera, ResetFrameLeavesTheGameControlBlock)
{
    // Every field set here differs from its default, so a value that survives ResetFrame can be
    // told from one that was restored.
    CCamera camera;
    camera.Zoom = 0.7f;
    camera.Yaw = 12.0f;
    camera.FocusPoint = qeFloat3(5, 6, 7);
    camera.Position = qeFloat3(1, 2, 3);
    camera.FarPlane = 2640.0f;
    camera.ViewFarProjection.m[0][0] = 9.0f;

    camera.ResetFrame();
    EXPECT_TRUE(camera.Position == qeFloat3(0, 0, 0));
    EXPECT_EQ(100.0f, camera.FarPlane);
    EXPECT_EQ(0.7f, camera.Zoom);
    EXPECT_EQ(12.0f, camera.Yaw);
    EXPECT_TRUE(camera.FocusPoint == qeFloat3(5, 6, 7));
    // ViewFarProjection survives the reset too, unlike Position and FarPlane.
    EXPECT_EQ(9.0f, camera.ViewFarProjection.m[0][0]);
}

TEST(QE_Camera, ViewRecordsStartWithTheirDefaults)
{
    VectorFrame frame;
    InitVectorFrame(frame);
    EXPECT_TRUE(frame.Slots[0].Vector.IsZero());
    EXPECT_TRUE(frame.Slots[2].Vector == qeFloat3(1, 0, 0));
    EXPECT_EQ(0, frame.Slots[2].Zero);

    std::unique_ptr<ViewState> state(new ViewState());
    InitViewState(*state);
    EXPECT_TRUE(IsIdentity(state->Matrices[3]));
    EXPECT_EQ(7, state->ValueG);
    EXPECT_EQ(1.0f, state->ColourA.w);
    EXPECT_EQ(1.0f, state->ColoursI[1].y);
    EXPECT_EQ(0.0f, state->ColoursI[1].w);
    EXPECT_EQ(0.0f, state->ColourJ.z);
    // InitViewState fills the nested frame as well; no separate InitVectorFrame call is needed.
    EXPECT_TRUE(state->Frame.Slots[2].Vector == qeFloat3(1, 0, 0));

    // InitMatrixSlots is passed no count, so the array is sized by MATRIX_SLOT_COUNT and every
    // slot is checked.
    MatrixSlot slots[MATRIX_SLOT_COUNT];
    InitMatrixSlots(slots);
    for (const MatrixSlot& slot : slots) {
        EXPECT_TRUE(IsIdentity(slot.Matrix));
        EXPECT_EQ(0, slot.Value);
    }
}
