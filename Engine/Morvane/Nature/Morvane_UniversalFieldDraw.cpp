// Drawing the universal fields: what the culling put into a field's render lists, per
// model and per subset of its meshes one instanced draw for up to 256 objects, the
// transforms written into the mesh's own instance stream. The models' meshes carry the
// field's drawing category, so the frame's mesh passes leave them to this draw, and the
// shadow pass leaves their casters to the fields' shadow draw below.
#include "Morvane_UniversalField.h"
#include "QE_CascadedShadowsManager.h"
#include "QE_Camera.h"
#include "QE_EngineGlobal.h"
#include "QE_Log.h"
#include "QE_MaterialList.h"
#include "QE_MeshDraw.h"
#include "QE_RenderDevice.h"
#include "QE_SceneLights.h"
#include "QE_ShaderList.h"
#include "QE_StaticMeshList.h"

#include <cstring>

UniversalFieldDrawStatistics FieldDrawStatistics;

namespace {

ID3D11RasterizerState* RasterizerForMode(RenderDevice* d, int32_t mode)
{
    switch (mode) {
    case 0: return d->g_pRasterizerFrontSide;
    case 1: return d->g_pRasterizerBothSide;
    case 2:
    case 3: return d->g_pRasterizerBackSide;
    case 4: return d->g_pRasterizer;
    default: return nullptr;                   // the state stays as it is
    }
}

uint32_t ListedObjects(const FieldRenderList* list)
{
    uint32_t n = 0;
    for (const CContainer<CZQRUniversalFieldObject>& detail : list->Details) {
        n += detail.ElementNum();
    }
    return n;
}

// A mesh of a field model whose materials name no instanced shader cannot be batched;
// the field draws it not at all rather than once per object, and says so once per model.
void ReportUnbatchable(uint8_t* reported, QE_Mesh* mesh)
{
    if (reported && !*reported) {
        *reported = 1;
        LogMessage(L"Warning! DrawUniversalField <%s> Mtr:<%s>: no instanced shader, the field's objects of it are not drawn",
                   mesh->FileName, mesh->MaterialFileName);
    }
}

// The model's mesh, when it can be drawn from its instance stream: loaded, with its
// buffers and the instance buffer that a material with an instanced shader gives it.
QE_Mesh* DrawableMesh(const QE_AssemblyMesh* element, uint8_t* reported)
{
    if (!element || element->MeshId < 0) {
        return nullptr;                        // the model's loading has said why
    }
    QE_Mesh* mesh = GetMeshChecked((uint32_t)element->MeshId, "Engine\\Morvane\\Morvane_UniversalField", __LINE__,
                                   "DrawUniversalField");
    if (!mesh || mesh->LoadState != MESH_LOADED || mesh->LoadFailed || !mesh->InUse) {
        return nullptr;
    }
    const CVertexBuffer& vb = mesh->MeshVertexBuffer;
    if (!vb.VertexBuffer || !vb.IndexBuffer || !vb.ConstantBuffer) {
        return nullptr;
    }
    if (!vb.InstanceBuffer) {
        ReportUnbatchable(reported, mesh);
        return nullptr;
    }
    return mesh;
}

// Where a mesh sits in its model: the scale, rotation and position its entry in the model
// file gave it, kept on the entry's own mesh instance (which the field hides; its objects
// are drawn from their transforms). Identity when the entry has no instance.
qeMatrix ElementLocalMatrix(const QE_AssemblyMesh* element)
{
    qeMatrix local;
    MakeIdentityMatrix(local);
    const MeshInstance* instance = element && element->MeshId >= 0 ? GetMeshInstance((uint32_t)element->MeshId) : nullptr;
    if (!instance) {
        return local;
    }
    const MeshInstanceState& s = instance->State;
    if (s.FixedMatrix) {
        return instance->Local;
    }
    qeMatrix scale, rotation, translation, scaled;
    MatrixScaling(scale, s.Scale[0], s.Scale[1], s.Scale[2]);
    MatrixRotationRollPitchYaw(rotation, s.Rotation[0], s.Rotation[1], s.Rotation[2]);
    MatrixTranslationFromVector(translation, qeFloat3(s.PositionOffset[0], s.PositionOffset[1], s.PositionOffset[2]));
    MatrixMultiply(scaled, scale, rotation);
    MatrixMultiply(local, scaled, translation);
    return local;
}

struct FieldDrawPass {
    RenderDevice* Device;
    const CCamera* Camera;
    uint8_t* Reported = nullptr;               // the model's "said once" byte
    alignas(16) uint8_t Record[MESH_RECORD_BYTES] = {};
};

// The subset's material, bound with its instanced shader; false when it has none ready.
bool BindSubset(FieldDrawPass& pass, QE_Mesh* mesh, const MeshSubsetRecord* subset)
{
    RenderDevice* d = pass.Device;
    ID3D11DeviceContext* ctx = d->Context;
    if (subset->MaterialNumber < 0 || subset->MaterialNumber >= (int32_t)mesh->MeshMaterials.ElementNum()) {
        return false;
    }
    const CMaterial* material = GetMaterial(*mesh->MeshMaterials[(uint32_t)subset->MaterialNumber]);
    if (!material) {
        return false;
    }
    const ShaderEntry* shader = material->ShaderInstanced >= 0 ? GetShader(material->ShaderInstanced) : nullptr;
    if (!shader || !shader->ShaderCreatedAndReadyForUse || !shader->VertexShader || !shader->PixelShader ||
        !shader->InstancedInputLayout) {
        if (material->ShaderInstanced < 0) {
            ReportUnbatchable(pass.Reported, mesh);
        }
        return false;
    }
    CVertexBuffer& vb = mesh->MeshVertexBuffer;
    WriteInstancedDrawConstants(vb, pass.Record, material, pass.Camera);
    if (ID3D11RasterizerState* rasterizer = RasterizerForMode(d, material->RasterizerMode)) {
        ctx->RSSetState(rasterizer);
    }
    const float blendFactor[4] = { 1, 1, 1, 1 };
    ctx->OMSetBlendState(material->BlendMode == 2 ? d->g_pBlendState_AditivBlend : d->g_pBlendState_AlphaBlend,
                         blendFactor, 0xffffffff);
    if (material->DepthMode == 1 || material->DepthMode == 2) {
        ctx->OMSetDepthStencilState(d->g_pDepthStencilState_Particle, 0);
        ID3D11SamplerState* sampler = material->DepthMode == 1 ? d->g_pSamplerLinearClamp : d->g_pSamplerLinear;
        ctx->PSSetSamplers(0, 1, &sampler);
    } else {
        ctx->OMSetDepthStencilState(d->g_pDepthStencilState_Mesh, 0);
        ctx->PSSetSamplers(0, 1, &d->g_pSamplerLinear);
    }
    BindShaderStagesWithBuffer(shader, shader->InstancedInputLayout, vb);
    return true;
}

// Writes the transforms of the next batch of listed objects into the mesh's instance
// stream; answers how many it wrote (0 when the stream could not be written).
int32_t FillBatch(ID3D11DeviceContext* ctx, CVertexBuffer& vb, const FieldRenderList* list, const qeMatrix& local,
                  uint32_t& detail, uint32_t& index)
{
    D3D11_MAPPED_SUBRESOURCE mapped = {};
    if (FAILED(ctx->Map(vb.InstanceBuffer, 0, D3D11_MAP_WRITE_DISCARD, 0, &mapped))) {
        return 0;
    }
    InstanceRecord* out = (InstanceRecord*)mapped.pData;
    int32_t n = 0;
    while (detail < (uint32_t)FIELD_DETAIL_LEVELS && n < INSTANCE_CAPACITY) {
        const CContainer<CZQRUniversalFieldObject>& objects = list->Details[detail];
        if (index >= objects.ElementNum()) {
            detail++;
            index = 0;
            continue;
        }
        qeMatrix world;
        MatrixMultiply(world, local, objects[index]->Transform);
        memcpy(out[n].Matrix, &world, sizeof(qeMatrix));
        n++;
        index++;
    }
    ctx->Unmap(vb.InstanceBuffer, 0);
    return n;
}

void DrawModelMesh(FieldDrawPass& pass, QE_Mesh* mesh, const qeMatrix& local, const FieldRenderList* list)
{
    ID3D11DeviceContext* ctx = pass.Device->Context;
    CVertexBuffer& vb = mesh->MeshVertexBuffer;
    uint32_t detail = 0, index = 0;
    for (;;) {
        const int32_t n = FillBatch(ctx, vb, list, local, detail, index);
        if (n <= 0) {
            return;
        }
        ID3D11Buffer* buffers[2] = { vb.VertexBuffer, vb.InstanceBuffer };
        const UINT strides[2] = { (UINT)vb.Stride, (UINT)sizeof(InstanceRecord) };
        const UINT offsets[2] = { 0, 0 };
        ctx->IASetVertexBuffers(0, 2, buffers, strides, offsets);
        ctx->IASetIndexBuffer(vb.IndexBuffer, DXGI_FORMAT_R32_UINT, 0);
        bool drawn = false;
        for (uint32_t j = 0; j < mesh->MeshSubset.ElementNum(); j++) {
            const MeshSubsetRecord* subset = mesh->MeshSubset[j];
            if (!subset || subset->EndIndex <= subset->FirstIndex || !BindSubset(pass, mesh, subset)) {
                continue;
            }
            ctx->DrawIndexedInstanced((UINT)(subset->EndIndex - subset->FirstIndex), (UINT)n, (UINT)subset->FirstIndex, 0, 0);
            FieldDrawStatistics.DrawCalls++;
            drawn = true;
        }
        if (drawn) {
            FieldDrawStatistics.ObjectsDrawn += n;
        }
    }
}

// Whether the field shows its render lists this frame (the draw's and the shadows' test).
bool FieldShown(const CZQRUniversalField* field)
{
    return field && field->Visible && field->Near && field->ModelsLoaded && FieldSettings.ShowFields;
}

} // namespace

/*
================
DrawUniversalFieldShadows

The field's listed objects as static casters of a cascade: each mesh of each model at
the object's transform, within the frame's shadow distance and the mesh's own. One draw
per object and mesh; the shadow pass has the static caster shader bound.
================
*/
void DrawUniversalFieldShadows(CascadedShadowsManager* shadows, int32_t cascade,
                               const CContainer<CZQRUniversalField>& fields)
{
    if (!shadows) {
        return;
    }
    const CCamera* camera = GetMainCamera();
    const qeFloat3 eye = camera->Position + (QEngine ? QEngine->WorldOriginOffset : qeFloat3());
    const float shadowDistance = QEngine ? QEngine->ShadowDistance : 450.0f;
    for (uint32_t f = 0; f < fields.ElementNum(); f++) {
        CZQRUniversalField* field = fields[f];
        if (!FieldShown(field)) {
            continue;
        }
        EngineMutexGuard lock(field->ListsMutex);
        const uint32_t models = field->Models.ElementNum() < field->RenderLists.ElementNum()
                                    ? field->Models.ElementNum()
                                    : field->RenderLists.ElementNum();
        for (uint32_t m = 0; m < models; m++) {
            const FieldRenderList* list = field->RenderLists[m];
            if (ListedObjects(list) == 0) {
                continue;
            }
            const QE_Assembly& assembly = field->Models[m]->Assembly;
            for (uint32_t e = 0; e < assembly.Meshes.ElementNum(); e++) {
                const QE_AssemblyMesh* element = assembly.Meshes[e];
                if (!element || element->MeshId < 0) {
                    continue;
                }
                QE_Mesh* mesh = GetMeshChecked((uint32_t)element->MeshId, "Engine\\Morvane\\Morvane_UniversalField",
                                               __LINE__, "DrawUniversalFieldShadows");
                if (!mesh || !mesh->InUse || !mesh->Ready || mesh->LoadFailed || mesh->LoadState != MESH_LOADED ||
                    !mesh->CastsShadows || mesh->DrawShadowDistance <= 0.0f) {
                    continue;
                }
                const float reach = mesh->DrawShadowDistance < shadowDistance ? mesh->DrawShadowDistance : shadowDistance;
                const qeMatrix local = ElementLocalMatrix(element);
                for (const CContainer<CZQRUniversalFieldObject>& detail : list->Details) {
                    for (uint32_t i = 0; i < detail.ElementNum(); i++) {
                        const CZQRUniversalFieldObject* object = detail[i];
                        qeMatrix world;
                        MatrixMultiply(world, local, object->Transform);
                        if (DistanceFloat3(qeFloat3(world.m[3][0], world.m[3][1], world.m[3][2]), eye) < reach) {
                            shadows->DrawStaticCaster(mesh, world, cascade);
                        }
                    }
                }
            }
        }
    }
}

/*
================
DrawUniversalField

An enabled field near the camera with its models loaded shows its render lists. The
lists mutex is held while they are read, as the culling holds it while it fills them.
================
*/
void DrawUniversalField(CZQRUniversalField* field)
{
    if (!FieldShown(field)) {
        return;
    }
    RenderDevice* d = GetRenderDevice();
    if (!d || !d->Context) {
        return;
    }
    EngineMutexGuard lock(field->ListsMutex);
    const uint32_t models = field->Models.ElementNum() < field->RenderLists.ElementNum() ? field->Models.ElementNum()
                                                                                         : field->RenderLists.ElementNum();
    bool anything = false;
    for (uint32_t m = 0; m < models && !anything; m++) {
        anything = ListedObjects(field->RenderLists[m]) > 0;
    }
    if (!anything) {
        return;
    }
    RENDER_LOCK();
    ID3D11DeviceContext* ctx = d->Context;
    FieldDrawPass pass{ d, GetMainCamera() };
    FillLightConstants(&d->Lights, pass.Record, MESH_RECORD_BYTES);
    ID3D11SamplerState* samplers[3] = { d->g_pSamplerLinear, d->g_pSamplerCube, d->m_pSamShadowPCF };
    ctx->PSSetSamplers(0, 3, samplers);
    ctx->IASetPrimitiveTopology(D3D11_PRIMITIVE_TOPOLOGY_TRIANGLELIST);
    for (uint32_t m = 0; m < models; m++) {
        const FieldRenderList* list = field->RenderLists[m];
        if (ListedObjects(list) == 0) {
            continue;
        }
        const QE_Assembly& assembly = field->Models[m]->Assembly;
        pass.Reported = &field->Models[m]->UnbatchedReported;
        for (uint32_t e = 0; e < assembly.Meshes.ElementNum(); e++) {
            if (QE_Mesh* mesh = DrawableMesh(assembly.Meshes[e], pass.Reported)) {
                DrawModelMesh(pass, mesh, ElementLocalMatrix(assembly.Meshes[e]), list);
            }
        }
    }
    // The second stream and the borrowed registers go back; the draws' caches forget what
    // was bound past them.
    ID3D11Buffer* none = nullptr;
    const UINT zero = 0;
    ctx->IASetVertexBuffers(1, 1, &none, &zero, &zero);
    GiveBackBorrowedMeshViews();
    ForgetMeshDrawBindings();
    RENDER_UNLOCK();
}

void DrawUniversalFields(const CContainer<CZQRUniversalField>& fields)
{
    FieldDrawStatistics = UniversalFieldDrawStatistics();
    for (uint32_t i = 0; i < fields.ElementNum(); i++) {
        DrawUniversalField(fields[i]);
    }
}
