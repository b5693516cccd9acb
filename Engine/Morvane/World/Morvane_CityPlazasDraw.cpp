// Drawing the city plazas: each plaza type's mesh with its material in one indexed draw,
// after the opaque meshes of the scene pass.
#include "Morvane_CityPlazas.h"
#include "QE_Camera.h"
#include "QE_EngineGlobal.h"
#include "QE_Log.h"
#include "QE_MaterialList.h"
#include "QE_MeshDraw.h"
#include "QE_RenderDevice.h"
#include "QE_RenderHelpers.h"
#include "QE_SceneLights.h"
#include "QE_ShaderList.h"
#include "QE_StaticMeshList.h"

#include <cstring>

namespace {

// The plazas lie on level ground: lifted by this much over the terrain's surface they
// neither fight it for the depth nor float visibly.
const float PLAZA_LIFT = 0.03f;

ID3D11RasterizerState* RasterizerForPlaza(RenderDevice* d, int32_t mode)
{
    switch (mode) {
    case 0: return d->g_pRasterizerFrontSide;
    case 1: return d->g_pRasterizerBothSide;
    default: return d->g_pRasterizerBackSide;
    }
}

// One plaza type: false when it has nothing to draw or cannot be drawn.
bool DrawPlazaMesh(RenderDevice* d, CityPlazaMesh* mesh, uint8_t* record, const CCamera* camera)
{
    CVertexBuffer& vb = mesh->Buffer;
    vb.FinishVertexBuffer();
    mesh->IndexCount = vb.IndexCount;
    if (vb.VertexCount == 0 || vb.IndexCount == 0 || !vb.VertexBuffer || !vb.IndexBuffer || !vb.ConstantBuffer ||
        !vb.SecondConstantBuffer) {
        return false;
    }
    CMaterial* material = mesh->Material != MATERIAL_NONE ? GetMaterial(mesh->Material) : nullptr;
    if (!material || material->Shader < 0 || material->Shader >= SHADER_TABLE_SIZE) {
        return false;
    }
    const ShaderEntry* shader = GetShader(material->Shader);
    if (!shader || !shader->ShaderCreatedAndReadyForUse || !shader->VertexShader || !shader->PixelShader ||
        !shader->InputLayout) {
        return false;
    }
    ID3D11DeviceContext* ctx = d->Context;
    WriteInstancedDrawConstants(vb, record, material, camera);
    qeMatrix world;
    MakeIdentityMatrix(world);
    world.m[3][1] = PLAZA_LIFT;
    // The view the mesh passes draw with (the shaken one), so the plazas stay on the ground
    // the meshes stand on while the camera shakes.
    qeMatrix viewProjection, wvp;
    MatrixMultiply(viewProjection, camera->ShaderView, camera->Projection);
    MatrixMultiply(wvp, world, viewProjection);
    qeMatrix t;
    for (int r = 0; r < 4; r++) {
        for (int c = 0; c < 4; c++) {
            t.m[r][c] = world.m[c][r];
        }
    }
    memcpy(record, &t, 64);
    for (int r = 0; r < 4; r++) {
        for (int c = 0; c < 4; c++) {
            t.m[r][c] = wvp.m[c][r];
        }
    }
    memcpy(record + 192, &t, 64);
    vb.UpdateConstants(record);

    if (ID3D11RasterizerState* rasterizer = RasterizerForPlaza(d, material->RasterizerMode)) {
        ctx->RSSetState(rasterizer);
    }
    const float blendFactor[4] = { 0, 0, 0, 0 };
    ctx->OMSetBlendState(material->BlendMode == 2 ? d->g_pBlendState_AditivBlend : d->g_pBlendState_AlphaBlend,
                         blendFactor, 0xffffffff);
    ctx->OMSetDepthStencilState(material->DepthMode == 1 || material->DepthMode == 2 ? d->g_pDepthStencilState_Particle
                                                                                    : d->g_pDepthStencilState_Mesh,
                                0);
    ID3D11SamplerState* samplers[3] = { d->g_pSamplerLinear, d->g_pSamplerCube, d->m_pSamShadowPCF };
    ctx->PSSetSamplers(0, 3, samplers);
    BindShaderStagesWithBuffer(shader, shader->InputLayout, vb);
    // The frame's two engine buffers the lit shaders read beside their own.
    ID3D11Buffer* engineBuffers[2] = { d->ConstantBuffers[0], d->ConstantBuffers[1] };
    ctx->PSSetConstantBuffers(4, 2, engineBuffers);
    const UINT stride = (UINT)vb.Stride, offset = 0;
    ctx->IASetVertexBuffers(0, 1, &vb.VertexBuffer, &stride, &offset);
    ctx->IASetIndexBuffer(vb.IndexBuffer, DXGI_FORMAT_R32_UINT, 0);
    ctx->IASetPrimitiveTopology(D3D11_PRIMITIVE_TOPOLOGY_TRIANGLELIST);
    ctx->DrawIndexed((UINT)vb.IndexCount, 0, 0);
    GetMeshDrawSettings()->DrawCalls++;
    GetStaticMeshList()->Counters[MC_DrawMesh] += vb.IndexCount / 3;
    return true;
}

} // namespace

void DrawCityPlazas(CityPlazaSet* set)
{
    set->DrawsLastFrame = 0;
    RenderDevice* d = GetRenderDevice();
    if (!d || !d->Context || set->Meshes.ElementNum() == 0) {
        return;
    }
    const CCamera* camera = GetMainCamera();
    if (!camera) {
        return;
    }
    alignas(16) uint8_t record[MESH_RECORD_BYTES] = {};
    FillLightConstants(&d->Lights, record, MESH_RECORD_BYTES);
    RENDER_LOCK();
    ForgetMeshDrawBindings();
    for (uint32_t i = 0; i < set->Meshes.ElementNum(); i++) {
        CityPlazaMesh* mesh = set->Meshes[i];
        EngineMutexGuard guard(mesh->Mutex);
        if (DrawPlazaMesh(d, mesh, record, camera)) {
            set->DrawsLastFrame++;
        }
    }
    GiveBackBorrowedMeshViews();
    ForgetMeshDrawBindings();
    RENDER_UNLOCK();
}
