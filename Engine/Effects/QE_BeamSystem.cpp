/*
 * Holds the shaders, texture, patch table and vertex buffers that beams share, and draws the
 * collected quads. InitBeamSystem has to run first, since it fills the patch table and prepares
 * the first buffer of each group. In a frame, ResetBeamVertexBuffers empties the buffers, emitters
 * append quads to the one GetBeamBlendBucket picks, and DrawBeamVertexBuffer then draws both
 * groups. The Prepared marks keep resetting and drawing away from buffers that were not set up or
 * have been released.
 */
#include "QE_BeamSystem.h"
#include "QE_BaseTable.h"
#include "QE_Camera.h"
#include "QE_EngineGlobal.h"
#include "QE_Log.h"
#include "QE_ParticleRender.h"
#include "QE_PostEffect.h"
#include "QE_RenderDevice.h"
#include "QE_ShaderList.h"
#include "QE_StaticMeshList.h"
#include "QE_String.h"
#include "QE_TextureList.h"
#include "QE_VertexBuffer.h"
#include "QE_VertexList.h"

#include <cstring>

namespace {

// A shader number of 0 means none, but for the texture the empty value is -1, because 0 is a
// usable texture id.
struct BeamResources {
    int32_t             AdditiveShader = 0;
    int32_t             RefractShader = 0;
    int32_t             TextureId = -1;
    CContainer<BeamType> Types{ 16, 16 };
    CVertexBuffer       Buffers[BEAM_GROUP_COUNT][BEAM_BUFFERS_PER_GROUP];
    uint8_t             Prepared[BEAM_GROUP_COUNT][BEAM_BUFFERS_PER_GROUP] = {};   // set up by InitBeamSystem
};

BeamResources& Beams()
{
    // Built on the first call, so it does not depend on the order in which globals of other source
    // files are constructed.
    static BeamResources beams;
    return beams;
}

void PrepareBuffer(CVertexBuffer* buffer)
{
    buffer->Init();
    buffer->VertexType = VD_XYZRGBAUVSG;
    buffer->ListIndex = AddVertexListXYZRGBAUVSG();
    buffer->Stride = sizeof(VertexXYZRGBAUVSG);
    RenderDevice* device = GetRenderDevice();
    // Without a device the buffer still has its vertex list but no constant buffer, so quads can
    // be collected while DrawBeamGroup returns early.
    if (!device || !device->Device) {
        return;
    }
    D3D11_BUFFER_DESC desc = {};
    // Direct3D 11 requires the size of a constant buffer to be a multiple of 16 bytes, so
    // BEAM_CONSTANTS_SIZE must stay one.
    desc.ByteWidth = BEAM_CONSTANTS_SIZE;
    desc.Usage = D3D11_USAGE_DEFAULT;
    desc.BindFlags = D3D11_BIND_CONSTANT_BUFFER;
    if (FAILED(device->Device->CreateBuffer(&desc, nullptr, &buffer->ConstantBuffer))) {
        const HRESULT error = HRESULT_FROM_WIN32(GetLastError());
        LogMessage(L"Error! InitBeamSystem CreateBuffer g_pCBChangesEveryFrame Error <%ld>", (long)error);
        LogMessage(L"Error! InitBeamSystem result 0x%08lX", (unsigned long)error);
        buffer->ConstantBuffer = nullptr;
    }
    buffer->Reset();
}

}   // namespace

int32_t InitBeamSystem()
{
    BeamResources& b = Beams();
    const wChar* data = QEngine ? QEngine->DataFolder : L"Data";
    wChar path[MAX_PATH];
    FormatString(path, L"%s\\Shaders\\qdl_beamAditiv.fx", data);
    b.AdditiveShader = CreateShaderFromFile(path, VD_XYZRGBAUVSG, 0, GetGlobalShaderMacros());
    FormatString(path, L"%s\\Shaders\\qdl_beamRefract.fx", data);
    b.RefractShader = CreateShaderFromFile(path, VD_XYZRGBAUVSG, 0, GetGlobalShaderMacros());
    FormatString(path, L"%s\\Textures\\Effects\\Beam.dds", data);
    b.TextureId = LoadTexture(path, TS_TEXTURE2D, 0);
    // Emptied before filling, so a repeated initialisation replaces the table and does not append
    // to it.
    b.Types.DeleteAllPointers();
    const int rows = GetBaseRowCount(BEAM_TYPE_TABLE);
    // Row i becomes entry i, and that index is the patch number a beam carries. Skipping a row
    // would shift every later patch.
    for (int i = 0; i < rows; i++) {
        BeamType type;
        // The fields are divided by 128 across and 2048 down to give texture coordinates: a Top of
        // 512 becomes 0.25.
        type.Left = QueryFieldFloat(BEAM_TYPE_TABLE, i, 2) / 128.0f;
        type.Top = QueryFieldFloat(BEAM_TYPE_TABLE, i, 3) / 2048.0f;
        type.Right = QueryFieldFloat(BEAM_TYPE_TABLE, i, 4) / 128.0f;
        type.Bottom = QueryFieldFloat(BEAM_TYPE_TABLE, i, 5) / 2048.0f;
        b.Types.AddValue(type);
    }
    for (int32_t group = 0; group < BEAM_GROUP_COUNT; group++) {
        PrepareBuffer(&b.Buffers[group][0]);
        b.Prepared[group][0] = 1;
    }
    return 0;
}

int32_t ReleaseBeamSystem()
{
    BeamResources& b = Beams();
    // Each handle is set back to its empty value after release, so a second call does not release
    // it twice.
    if (b.TextureId != -1) {
        ReleaseTexture(b.TextureId);
        b.TextureId = -1;
    }
    if (b.AdditiveShader != 0) {
        KillShader(b.AdditiveShader);
        b.AdditiveShader = 0;
    }
    b.Buffers[BEAM_GROUP_ADDITIVE][0].Release();
    if (b.RefractShader != 0) {
        KillShader(b.RefractShader);
        b.RefractShader = 0;
    }
    b.Buffers[BEAM_GROUP_REFRACTING][0].Release();
    // With the marks cleared, ResetBeamVertexBuffers and DrawBeamGroup pass over the released
    // buffers until the next initialisation.
    memset(b.Prepared, 0, sizeof(b.Prepared));
    b.Types.DeleteAllPointers();
    return 0;
}

CVertexBuffer* GetBeamVertexBuffer(int32_t group, int32_t index)
{
    if (group < 0 || group >= BEAM_GROUP_COUNT || index < 0 || index >= BEAM_BUFFERS_PER_GROUP) {
        return nullptr;
    }
    return &Beams().Buffers[group][index];
}

// The pointer leads into the shared table, which InitBeamSystem and ReleaseBeamSystem empty, so it
// should not be kept across either call.
BeamType* GetBeamType(int32_t index)
{
    BeamResources& b = Beams();
    if (index < 0 || index >= (int32_t)b.Types.ElementNum()) {
        LogMessage(L"Error! GetBeamType: %d", index);
        return nullptr;
    }
    return b.Types[(uint32_t)index];
}

int32_t GetBeamTypeCount()
{
    return (int32_t)Beams().Types.ElementNum();
}

int32_t GetBeamTextureId()
{
    return Beams().TextureId;
}

/*
================
ResetBeamVertexBuffers

Only the records that the initialisation set up are emptied: the second record of a
group has no vertex list of its own until something prepares it.
================
*/
void ResetBeamVertexBuffers()
{
    BeamResources& b = Beams();
    for (int32_t group = 0; group < BEAM_GROUP_COUNT; group++) {
        for (int32_t i = 0; i < BEAM_BUFFERS_PER_GROUP; i++) {
            if (!b.Prepared[group][i]) {
                continue;
            }
            // This has to happen before the emitters update, because DrawBeam only appends; quads
            // left from the previous frame would be drawn again.
            b.Buffers[group][i].Reset();
            b.Buffers[group][i].SetTextureId(b.TextureId);
        }
    }
}

CVertexBuffer* GetBeamBlendBucket(int32_t blendSort)
{
    // Any blend value other than refraction falls into the additive group, so an unknown number in
    // a beam file still draws.
    return GetBeamVertexBuffer(blendSort == PARTICLE_BUFFER_REFRACTION ? BEAM_GROUP_REFRACTING : BEAM_GROUP_ADDITIVE, 0);
}

namespace {

/*
================
DrawBeamGroup

One group's first buffer with its own shader, added to the target: the additive beams at
full strength, the refracting ones as the faint tint their shader gives.
================
*/
void DrawBeamGroup(int32_t group, int32_t shaderNumber)
{
    BeamResources& b = Beams();
    RenderDevice* device = GetRenderDevice();
    CVertexBuffer* buffer = &b.Buffers[group][0];
    if (!device || !device->Context || !b.Prepared[group][0] || buffer->Runs.ElementNum() == 0) {
        return;
    }
    buffer->FinishVertexBuffer();
    // Only the first run is drawn, which is enough because the quads of a group share one texture.
    const DrawRun* run = buffer->Runs[0];
    if (!run || run->EndIndex - run->StartIndex < 1 || !buffer->VertexBuffer || !buffer->IndexBuffer) {
        return;
    }
    ID3D11DeviceContext* context = device->Context;
    qeMatrix matrices[3];
    MakeIdentityMatrix(matrices[0]);
    MakeIdentityMatrix(matrices[1]);
    MakeIdentityMatrix(matrices[2]);
    // The first matrix stays identity because DrawBeam has already transformed the points. Without
    // a camera the other two stay identity as well.
    if (const CCamera* camera = GetEffectsCamera()) {
        MatrixTranspose(matrices[1], camera->ShaderView);
        MatrixTranspose(matrices[2], camera->Projection);
    }
    // UpdateSubresource without a box reads the full size of the buffer, so the block is as large
    // as the buffer and zeroed behind the matrices.
    uint8_t block[BEAM_CONSTANTS_SIZE] = {};
    memcpy(block, matrices, sizeof(matrices));
    if (buffer->ConstantBuffer) {
        context->UpdateSubresource(buffer->ConstantBuffer, 0, nullptr, block, 0, 0);
    }
    const ShaderEntry* shader =
        GetShaderForDraw(shaderNumber > 0 ? shaderNumber : ErrorShaderNumber, L"DrawBeamVertexBuffer");
    if (!shader) {
        return;
    }
    BindIndexedTriangles(device, buffer);
    context->IASetInputLayout(shader->InputLayout);
    ID3D11ShaderResourceView** view = b.TextureId >= 0 ? GetTextureView(b.TextureId) : nullptr;
    ID3D11ShaderResourceView* texture = view ? *view : nullptr;
    // A missing texture binds null on purpose of the slot: whatever an earlier draw left there is
    // replaced.
    context->PSSetShaderResources(0, 1, &texture);
    const float factor[4] = { 1, 1, 1, 1 };
    context->OMSetBlendState(device->g_pBlendState_AditivBlend, factor, 0xffffffff);
    context->VSSetShader(shader->VertexShader, nullptr, 0);
    context->PSSetShader(shader->PixelShader, nullptr, 0);
    context->VSSetConstantBuffers(0, 1, &buffer->ConstantBuffer);
    context->PSSetSamplers(0, 1, &device->g_pSamplerLinear);
    context->OMSetDepthStencilState(device->g_pDepthStencilState_Particle, 0);
    const CPostEffectSystem* post = GetPostEffectSystem();
    context->RSSetState(post && post->DebugViewMode == 2 ? device->g_pRasterizerBothSideWireframe : device->g_pRasterizerBeam);
    const int32_t indices = run->EndIndex - run->StartIndex;
    context->DrawIndexed((UINT)indices, (UINT)run->StartIndex, 0);
    if (QEngine) {
        QEngine->DrawCallCounter++;
        QEngine->DrawDiffCounter++;
    }
    // The counter takes triangles, three indices each: 60 indices add 20.
    GetStaticMeshList()->Counters[MC_Effect0 + 1] += indices / 3;
}

}   // namespace

void DrawBeamVertexBuffer()
{
    // Both groups are drawn from what the emitters queued, so this belongs after their updates and
    // before the next reset.
    DrawBeamGroup(BEAM_GROUP_ADDITIVE, Beams().AdditiveShader);
    DrawBeamGroup(BEAM_GROUP_REFRACTING, Beams().RefractShader);
}
