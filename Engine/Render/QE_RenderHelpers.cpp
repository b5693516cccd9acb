#include "QE_RenderHelpers.h"
#include "QE_Frustum.h"
#include "QE_VertexBuffer.h"

static const int32_t GRID_QUADS_PER_ROW = 128;

static const qeFloat3& VertexPosition(const PickGridTask& task, int32_t index)
{
    return *reinterpret_cast<const qeFloat3*>(task.Vertices[task.Indices[index]].Position);
}

/*
================
PickGridChunk

Walks the grid's index list in the layout its index buffer is built with: one triangle
per step, with corners 770 / 7 / 0 entries ahead on even steps and 775 / 4 on odd ones;
an odd step skips 6 more entries and the end of each row of 128 steps 768 more. The
hit nearest to the second point wins; an equal distance keeps the first found.
================
*/
qeFloat3 PickGridChunk(const PickGridTask& task)
{
    float bestDistance = QE_FLT_MAX;
    bool found = false;
    qeFloat3 best = PICK_GRID_NO_HIT;
    int32_t step = 0;
    for (int32_t index = task.StartIndex; index < task.EndIndex;) {
        const bool odd = (step & 1) != 0;
        const qeFloat3& k0 = VertexPosition(task, index + 770);
        const qeFloat3& k1 = VertexPosition(task, odd ? index + 775 : index + 7);
        const qeFloat3& k2 = VertexPosition(task, odd ? index + 4 : index);
        qeFloat3 hit;
        if (IntersectSegmentTriangle(task.FirstPoint, task.SecondPoint, k0, k1, k2, &hit)) {
            const float distance = DistanceFloat3(task.SecondPoint, hit);
            if (distance < bestDistance) {
                bestDistance = distance;
                best = hit;
                found = true;
            }
        }
        index += 3;
        if (odd) {
            index += 6;
        }
        if (step % GRID_QUADS_PER_ROW == GRID_QUADS_PER_ROW - 1) {
            index += 768;
        }
        step++;
    }
    return found ? best : PICK_GRID_NO_HIT;
}

void AddQuadToVertexList(const VertexXYZRGBAUV quad[4], CVertexBuffer* owner)
{
    owner->AddQuadXYZRGBAUV(quad);
}

CBMaterialPBR::CBMaterialPBR()
    : Reserved0(0), pbrSpecularLevel(0.5f), pbrGlossiness(1.0f), pbrGlossMapPower(1.0f), pbrGlossMapOffset(0.0f),
      pbrDiffuseReflect(1.0f), pbrNormalScale(1.0f), Reserved28(0.0f), AlphaTestTreshold(0.0004f),
      LMMultiplier(0.0f), LMBrightness(0.0f), AutomaticAO(1.0f), TextureAO(1.0f), Reserved52{ 0.0f, 0.0f, 0.0f }
{
}

void ResetMeshMaterialOverride(MeshMaterialOverride* record)
{
    static const float defaults[MOV_Count] = { 0.2f, 0.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f };
    record->Enabled = 0;
    record->ShaderId = -1;
    for (int32_t i = 0; i < MOV_Count; i++) {
        record->Values[i] = defaults[i];
        record->Flags[i] = 0;
    }
    for (float& component : record->Color) {
        component = 1.0f;
    }
    record->Reserved = 0;
    record->FlagsTail = 0;
}

void ApplyDrawOverrides(const MeshMaterialOverride* record, CBMaterialPBR* constants)
{
    float* const fields[MOV_Count] = {
        &constants->AlphaTestTreshold, &constants->pbrGlossMapOffset, &constants->pbrGlossMapPower,
        &constants->pbrGlossiness,     &constants->pbrDiffuseReflect, &constants->pbrSpecularLevel,
        &constants->pbrNormalScale,    &constants->LMMultiplier,
    };
    for (int32_t i = 0; i < MOV_Count; i++) {
        if (record->Flags[i]) {
            *fields[i] = record->Values[i];
        }
    }
}
