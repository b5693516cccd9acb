// Drawing the foliage: one indexed, instanced draw per (sort, visible chunk), the sort's
// mesh from its level model assembly and the transforms from the set's instance stream.
// The shadow matrices of the chunks drawn are kept current on the way.
#include "Morvane_Foliage.h"
#include "Morvane_Terrain.h"
#include "QE_Assembly.h"
#include "QE_Camera.h"
#include "QE_EngineGlobal.h"
#include "QE_Log.h"
#include "QE_MaterialList.h"
#include "QE_MeshDraw.h"
#include "QE_Mutex.h"
#include "QE_RenderDevice.h"
#include "QE_RenderHelpers.h"
#include "QE_RenderTargetTexture.h"
#include "QE_SceneLights.h"
#include "QE_ShaderList.h"
#include "QE_StaticMeshList.h"
#include "QE_TextureList.h"

#include <cstring>

namespace {

bool Drawable(const FoliageChunk* chunk, const FoliageSortSet* set, int32_t sort)
{
    return chunk->Terrain && chunk->Terrain->Visible && set->SortId == sort && set->InstanceBuffer && set->ShadowView &&
           set->InstanceCount > 0;
}

bool SortHasDrawableSet(const CContainer<FoliageChunk>& chunks, int32_t sort)
{
    for (uint32_t c = 0; c < chunks.ElementNum(); c++) {
        for (uint32_t s = 0; s < chunks[c]->Sets.ElementNum(); s++) {
            if (Drawable(chunks[c], chunks[c]->Sets[s], sort)) {
                return true;
            }
        }
    }
    return false;
}

ID3D11RasterizerState* RasterizerForCullMode(RenderDevice* d, int32_t mode)
{
    switch (mode) {
    case 0: return d->g_pRasterizerFrontSide;
    case 1: return d->g_pRasterizerBothSide;
    default: return d->g_pRasterizerBackSide;
    }
}

// The sort's mesh: the first mesh entry of its level model assembly, ready for drawing.
// The mesh table's lines name the draw that asked.
QE_Mesh* SortMesh(QE_Assembly* model)
{
    if (!model || model->Meshes.ElementNum() == 0 || !model->Meshes[0]) {
        return nullptr;
    }
    QE_Mesh* mesh = GetMeshChecked((uint32_t)model->Meshes[0]->MeshId, "Engine\\Morvane\\Morvane_Foliage", __LINE__,
                                   "qeFoliage::DrawFoliage");
    if (!mesh || mesh->LoadFailed || !mesh->MeshVertexBuffer.VertexBuffer) {
        return nullptr;                        // never drawn from a mesh that is not there
    }
    return mesh;
}

} // namespace

void qeFoliage::FollowShadowLightView(const qeMatrix& lightView, bool lightMoved)
{
    ShadowLightView = lightView;
    if (lightMoved) {
        LightViewChanged = 1;
    }
}

/*
================
qeFoliage::DrawFoliage

Refreshes the shadow matrices of the dirty visible chunks, then per sort binds the mesh's
material once and draws each visible chunk's set in one instanced call.
================
*/
void qeFoliage::DrawFoliage()
{
    InstancesDrawn = 0;
    SortsDrawn = 0;
    if (!QEngine || !QEngine->OptionFlags[CHC_DRAWFOLIAGE]) {
        return;
    }
    RenderDevice* d = GetRenderDevice();
    if (!d || !d->Context) {
        return;
    }
    if (LightViewChanged) {
        for (uint32_t c = 0; c < Chunks.ElementNum(); c++) {
            Chunks[c]->Dirty = 1;
        }
        LightViewChanged = 0;
    }
    for (uint32_t c = 0; c < Chunks.ElementNum(); c++) {
        FoliageChunk* chunk = Chunks[c];
        if (!chunk->Dirty || !chunk->Terrain || !chunk->Terrain->Visible) {
            continue;                          // a chunk out of view stays dirty until it is seen
        }
        for (uint32_t s = 0; s < chunk->Sets.ElementNum(); s++) {
            FoliageSortSet* set = chunk->Sets[s];
            if (set->InstanceArray.Size == 0 || !set->ShadowBuffer) {
                continue;
            }
            RebuildShadowArray(set);
            RENDER_LOCK();
            D3D11_MAPPED_SUBRESOURCE mapped = {};
            if (SUCCEEDED(d->Context->Map(set->ShadowBuffer, 0, D3D11_MAP_WRITE_DISCARD, 0, &mapped))) {
                memcpy(mapped.pData, set->ShadowArray.Data, (size_t)set->ShadowArray.Size * FOLIAGE_INSTANCE_BYTES);
                d->Context->Unmap(set->ShadowBuffer, 0);
            }
            RENDER_UNLOCK();
        }
        chunk->Dirty = 0;
    }

    ID3D11DeviceContext* ctx = d->Context;
    alignas(16) uint8_t record[MESH_RECORD_BYTES] = {};
    FillLightConstants(&d->Lights, record, MESH_RECORD_BYTES);
    ctx->OMSetDepthStencilState(d->g_pDepthStencilState_Mesh, 0);
    ID3D11SamplerState* samplers[3] = { d->g_pSamplerLinear, d->g_pSamplerCube, d->m_pSamShadowPCF };
    ctx->PSSetSamplers(0, 3, samplers);
    ctx->IASetPrimitiveTopology(D3D11_PRIMITIVE_TOPOLOGY_TRIANGLELIST);
    const CCamera* camera = GetMainCamera();
    ID3D11ShaderResourceView* boundShadowView = nullptr;
    bool shadowSlotTaken = false;

    for (uint32_t sort = 0; sort < LevelSortModels.ElementNum(); sort++) {
        if (!SortHasDrawableSet(Chunks, (int32_t)sort)) {
            continue;
        }
        SortsDrawn++;
        QE_Mesh* mesh = SortMesh(LevelSortModels[sort]);
        if (!mesh || mesh->MeshSubset.ElementNum() == 0) {
            continue;
        }
        const MeshSubsetRecord* subset = mesh->MeshSubset[0];
        if (subset->MaterialNumber < 0 || subset->MaterialNumber >= (int32_t)mesh->MeshMaterials.ElementNum()) {
            continue;
        }
        CMaterial* material = GetMaterial(*mesh->MeshMaterials[(uint32_t)subset->MaterialNumber]);
        if (!material) {
            continue;
        }
        // The instance stream needs the material's instanced shader and its instanced layout.
        const ShaderEntry* shader = material->ShaderInstanced >= 0 ? GetShader(material->ShaderInstanced) : nullptr;
        if (!shader || !shader->ShaderCreatedAndReadyForUse || !shader->VertexShader || !shader->PixelShader ||
            !shader->InstancedInputLayout) {
            continue;
        }
        CVertexBuffer& vb = mesh->MeshVertexBuffer;

        // Object constants: identity world, the camera's view and projection, the material's colour.
        WriteInstancedDrawConstants(vb, record, material, camera);
        if (ID3D11RasterizerState* rasterizer = RasterizerForCullMode(d, material->RasterizerMode)) {
            ctx->RSSetState(rasterizer);
        }
        const float blendFactor[4] = { 1, 1, 1, 1 };
        ctx->OMSetBlendState(material->BlendMode == 2 ? d->g_pBlendState_AditivBlend : d->g_pBlendState_AlphaBlend,
                             blendFactor, 0xffffffff);
        BindShaderStagesWithBuffer(shader, shader->InstancedInputLayout, vb);
        if (material->DepthMode == 1 || material->DepthMode == 2) {
            ctx->OMSetDepthStencilState(d->g_pDepthStencilState_Particle, 0);
            ID3D11SamplerState* sampler = material->DepthMode == 1 ? d->g_pSamplerLinearClamp : d->g_pSamplerLinear;
            ctx->PSSetSamplers(0, 1, &sampler);
        } else {
            ctx->OMSetDepthStencilState(d->g_pDepthStencilState_Mesh, 0);
        }
        if (!vb.IndexBuffer) {
            continue;
        }
        ctx->IASetIndexBuffer(vb.IndexBuffer, DXGI_FORMAT_R32_UINT, 0);
        const UINT indexCount = (UINT)(subset->EndIndex - subset->FirstIndex);

        for (uint32_t c = 0; c < Chunks.ElementNum(); c++) {
            FoliageChunk* chunk = Chunks[c];
            for (uint32_t s = 0; s < chunk->Sets.ElementNum(); s++) {
                FoliageSortSet* set = chunk->Sets[s];
                if (!Drawable(chunk, set, (int32_t)sort)) {
                    continue;
                }
                ID3D11Buffer* buffers[2] = { vb.VertexBuffer, set->InstanceBuffer };
                const UINT strides[2] = { (UINT)vb.Stride, (UINT)FOLIAGE_INSTANCE_BYTES };
                const UINT offsets[2] = { 0, 0 };
                ctx->IASetVertexBuffers(0, 2, buffers, strides, offsets);
                if (set->ShadowView != boundShadowView) {
                    ctx->VSSetShaderResources(FOLIAGE_SHADOW_SLOT, 1, &set->ShadowView);
                    boundShadowView = set->ShadowView;
                    shadowSlotTaken = true;
                }
                ctx->DrawIndexedInstanced(indexCount, (UINT)set->InstanceCount, (UINT)subset->FirstIndex, 0, 0);
                InstancesDrawn += set->InstanceCount;
            }
        }
    }
    GiveBackBorrowedMeshViews();               // an engine-wide view a foliage texture covered
    if (shadowSlotTaken) {
        // Vertex slot 22 belongs to the meshes' tile words: give it back.
        ID3D11ShaderResourceView* tiles = GetMeshDrawSettings()->TileValueView;
        ctx->VSSetShaderResources(FOLIAGE_SHADOW_SLOT, 1, &tiles);
    }
    ForgetMeshDrawBindings();
}
