/*
 * Draws the particle quads gathered in shared vertex buffers, one indexed call per buffer, with a
 * single atlas texture and a shader chosen by buffer. All state sits in one ParticleRenderer
 * reached through Renderer(). InitParticleSystem loads the shaders, atlas and patch table and
 * prepares the buffers; until then, and again after ReleaseParticleSystem, resetting and drawing
 * do nothing. In between, the buffers are emptied with ResetParticleBuffers, filled through
 * GetParticleVertexBuffer and drawn by DrawParticles and DrawRefractionParticles, using the camera
 * last given to SetEffectsCamera.
 */
#include "QE_ParticleRender.h"
#include "QE_PostEffect.h"
#include "QE_BaseTable.h"
#include "QE_Camera.h"
#include "QE_EngineGlobal.h"
#include "QE_FileIO.h"
#include "QE_Log.h"
#include "QE_ParticleEmiter.h"
#include "QE_RenderDevice.h"
#include "QE_ShaderList.h"
#include "QE_StaticMeshList.h"
#include "QE_String.h"
#include "QE_TextureList.h"
#include "QE_VertexBuffer.h"
#include "QE_VertexList.h"

#include <cstring>

namespace {

enum ParticleShader { PS_NORMAL, PS_ADDITIVE, PS_REFRACTION, PS_OVERDRAW, PS_COUNT };

struct ParticleRenderer {
    CVertexBuffer             Buffers[PARTICLE_BUFFER_COUNT];
    // Indexed by ParticleShader, with -1 for not loaded. A new shader kind needs its own -1 here:
    // a missing initialiser would be 0, which ReleaseParticleSystem takes for a loaded shader.
    int32_t                   Shaders[PS_COUNT] = { -1, -1, -1, -1 };
    // Made by the first InitParticleSystem and kept across a release, so a later one reuses it.
    ShaderMacroSet*           AdditiveMacros = nullptr;
    int32_t                   AtlasTextureId = -1;
    CContainer<ParticlePatch> Patches{ 64, 64 };
    int32_t                   VertexCounter = 0;
    ParticleSystemData        System;
    // Borrowed, not owned: the camera must outlive its use here or be replaced with null first.
    const CCamera*            Camera = nullptr;
    uint8_t                   Ready = 0;       // the buffers have their lists (InitParticleSystem)
};

// Built on the first call, so it does not depend on the order in which other globals are
// constructed.
ParticleRenderer& Renderer()
{
    static ParticleRenderer renderer;
    return renderer;
}

// Not const because GetParticlePatchParam hands out a pointer to it. A caller that writes through
// that pointer changes the fallback for everyone.
ParticlePatch WholeAtlas = { 0.0f, 0.0f, 1.0f, 1.0f };

// The first three matrices of the per-frame block: world (identity), view, projection,
// each transposed for the shaders. Without a camera the vertices are in clip space.
void FillFrameConstants(uint8_t* block)
{
    qeMatrix matrices[3];
    MakeIdentityMatrix(matrices[0]);
    MakeIdentityMatrix(matrices[1]);
    MakeIdentityMatrix(matrices[2]);
    if (const CCamera* camera = GetEffectsCamera()) {
        MatrixTranspose(matrices[1], camera->ShaderView);
        MatrixTranspose(matrices[2], camera->Projection);
    }
    // The caller's block is uninitialised stack memory, so the part beyond the three matrices is
    // cleared before it goes to the GPU.
    memset(block, 0, PARTICLE_CONSTANTS_SIZE);
    memcpy(block, matrices, sizeof(matrices));
}

void SetupBuffer(CVertexBuffer* buffer, RenderDevice* device)
{
    buffer->Init();
    buffer->VertexType = VD_XYZRGBAUVSG;
    buffer->Stride = sizeof(VertexXYZRGBAUVSG);
    buffer->ListIndex = AddVertexListXYZRGBAUVSG();
    // Without a device the rest of the setup still runs, and the buffer simply has no constant
    // buffer.
    if (device && device->Device && !buffer->ConstantBuffer) {
        D3D11_BUFFER_DESC desc = {};
        desc.ByteWidth = PARTICLE_CONSTANTS_SIZE;
        desc.Usage = D3D11_USAGE_DEFAULT;
        desc.BindFlags = D3D11_BIND_CONSTANT_BUFFER;
        if (FAILED(device->Device->CreateBuffer(&desc, nullptr, &buffer->ConstantBuffer))) {
            LogMessage(L"Error! InitParticleSystem CreateBuffer Particle_g_pCBChangesEveryFrame");
            // A failure is not fatal: drawing tests this pointer before it uploads the matrices.
            buffer->ConstantBuffer = nullptr;
        } else {
            char name[128];
            FormatStringNarrow(name, "%s", "Particle_g_pCBChangesEveryFrame");
            // Names the object for the Direct3D debug layer. The length leaves out the terminating
            // zero.
            buffer->ConstantBuffer->SetPrivateData(WKPDID_D3DDebugObjectName, (UINT)strlen(name), name);
        }
    }
    buffer->Reserve();
    buffer->Reset();
}

// Finishes and draws one buffer as a single indexed call; the caller holds what must be
// held (the buffer's own mutex for the two buffers the emitters fill on several threads).
void DrawParticleBuffer(int32_t index)
{
    ParticleRenderer& r = Renderer();
    RenderDevice* device = GetRenderDevice();
    CVertexBuffer* buffer = &r.Buffers[index];
    if (!r.Ready || !device || !device->Context || !device->ParticlesOn || buffer->Runs.ElementNum() == 0) {
        return;
    }
    // Counted before the checks below, so the total also includes buffers whose draw is then
    // skipped.
    r.VertexCounter += buffer->VertexCount;
    buffer->FinishVertexBuffer();
    const DrawRun* run = buffer->Runs[0];
    if (!run || run->EndIndex - run->StartIndex < 1 || !buffer->VertexBuffer || !buffer->IndexBuffer) {
        return;
    }
    ID3D11DeviceContext* context = device->Context;
    uint8_t block[PARTICLE_CONSTANTS_SIZE];
    FillFrameConstants(block);
    if (buffer->ConstantBuffer) {
        // A buffer with default usage is updated this way rather than mapped. The null box means
        // the whole buffer is replaced, so the block must be full size.
        context->UpdateSubresource(buffer->ConstantBuffer, 0, nullptr, block, 0, 0);
    }
    // Whatever is neither the normal nor the additive buffer gets the refraction shader, and it
    // shares the additive blend state.
    int32_t shaderNumber = index == PARTICLE_BUFFER_NORMAL     ? r.Shaders[PS_NORMAL]
                           : index == PARTICLE_BUFFER_ADDITIVE ? r.Shaders[PS_ADDITIVE]
                                                               : r.Shaders[PS_REFRACTION];
    ID3D11BlendState* blend = index == PARTICLE_BUFFER_NORMAL ? device->g_pBlendState_AlphaBlend
                                                              : device->g_pBlendState_AditivBlend;
    // The overdraw view (the post system's view mode 3) sums every particle's coverage.
    if (GetPostEffectSystem()->DebugViewMode == 3) {
        shaderNumber = r.Shaders[PS_OVERDRAW];
        blend = device->g_pBlendState_AditivBlend;
    }
    const ShaderEntry* shader =
        GetShaderForDraw(shaderNumber < 0 ? ErrorShaderNumber : shaderNumber, L"DrawParticleBuffer");
    if (!shader) {
        return;
    }
    BindIndexedTriangles(device, buffer);
    ID3D11ShaderResourceView** atlas = r.AtlasTextureId >= 0 ? GetTextureView(r.AtlasTextureId) : nullptr;
    ID3D11ShaderResourceView* view = atlas ? *atlas : nullptr;
    // A null view is bound on purpose when there is no atlas: it clears the slot instead of
    // leaving the texture of an earlier draw there.
    context->PSSetShaderResources(0, 1, &view);
    const float factor[4] = { 1.0f, 1.0f, 1.0f, 1.0f };
    context->OMSetBlendState(blend, factor, 0xffffffff);
    context->IASetInputLayout(shader->InputLayout);
    context->VSSetShader(shader->VertexShader, nullptr, 0);
    context->PSSetShader(shader->PixelShader, nullptr, 0);
    context->VSSetConstantBuffers(0, 1, &buffer->ConstantBuffer);
    context->PSSetSamplers(0, 1, &device->g_pSamplerLinear);
    // The refraction pass leaves sampler slot 1 as it finds it.
    if (index != PARTICLE_BUFFER_REFRACTION) {
        context->PSSetSamplers(1, 1, &device->g_pSamplerPointClamp);
    }
    context->OMSetDepthStencilState(device->g_pDepthStencilState_Particle, 0);
    context->RSSetState(device->g_pRasterizerParticles);
    const int32_t indices = run->EndIndex - run->StartIndex;
    context->DrawIndexed((UINT)indices, (UINT)run->StartIndex, 0);
    if (QEngine) {
        QEngine->DrawCallCounter++;
        QEngine->DrawDiffCounter++;
    }
    // Three indices make a triangle, so 600 indices add 200 to the counter.
    GetStaticMeshList()->Counters[MC_Effect0] += indices / 3;
}

}   // namespace

ParticleSystemData::ParticleSystemData() : Pool(256, 256)
{
}

// Stores the pointer alone. Null is allowed and makes FillFrameConstants leave view and projection
// as identity.
void SetEffectsCamera(const CCamera* camera)
{
    Renderer().Camera = camera;
}

const CCamera* GetEffectsCamera()
{
    return Renderer().Camera;
}

// A patch's index is its row number, so inserting or reordering rows changes which picture an
// index means.
void LoadParticlePatchTable()
{
    ParticleRenderer& r = Renderer();
    // Emptied first so that loading the table again replaces the patches instead of appending to
    // them.
    r.Patches.DeleteAllPointers();
    const int rows = GetBaseRowCount(PARTICLE_PATCH_TABLE);
    for (int i = 0; i < rows; i++) {
        ParticlePatch patch;
        // Columns 2 to 5 turn into fractions of an atlas 2048 wide and 4096 high: a left of 512
        // and a top of 1024 both become 0.25. An atlas of another size needs these divisors
        // changed.
        patch.Left = QueryFieldFloat(PARTICLE_PATCH_TABLE, i, 2) / 2048.0f;
        patch.Top = QueryFieldFloat(PARTICLE_PATCH_TABLE, i, 3) / 4096.0f;
        patch.Right = QueryFieldFloat(PARTICLE_PATCH_TABLE, i, 4) / 2048.0f;
        patch.Bottom = QueryFieldFloat(PARTICLE_PATCH_TABLE, i, 5) / 4096.0f;
        r.Patches.AddValue(patch);
    }
}

void InitParticleSystem()
{
    LogMessage(L"InitParticleSystem");
    ParticleRenderer& r = Renderer();
    const wChar* data = QEngine ? QEngine->DataFolder : L"Data";
    wChar path[MAX_PATH];
    FormatString(path, L"%s\\Shaders\\qdl_particles.fx", data);
    r.Shaders[PS_NORMAL] = CreateShaderFromFile(path, VD_XYZRGBAUVSG, 0, GetGlobalShaderMacros());
    // Guarded so that a second initialisation does not append the same macros again.
    if (!r.AdditiveMacros) {
        r.AdditiveMacros = CreateShaderMacroSet(L"ParticleAdditiveMacros");
        AppendGlobalMacros(r.AdditiveMacros);
        AddShaderMacro(r.AdditiveMacros, "_AdditiveBlend", "");
        r.AdditiveMacros->Changed = 1;
    }
    // The same source file as the normal shader, compiled with _AdditiveBlend defined.
    r.Shaders[PS_ADDITIVE] = CreateShaderFromFile(path, VD_XYZRGBAUVSG, 0, r.AdditiveMacros);
    FormatString(path, L"%s\\Shaders\\qdl_particlesRefraction.fx", data);
    r.Shaders[PS_REFRACTION] = CreateShaderFromFile(path, VD_XYZRGBAUVSG, 0, GetGlobalShaderMacros());
    r.Shaders[PS_OVERDRAW] = CreateShaderFromFile(L"Data\\Shaders\\qdl_particles_overdraw.fx", VD_XYZRGBAUVSG, 0,
                                                  GetGlobalShaderMacros());
    FormatString(path, L"%s\\Textures\\Effects\\PatriclesNew.dds", data);
    r.AtlasTextureId = LoadTexture(path, TS_TEXTURE2D, 0);
    LoadParticlePatchTable();
    RenderDevice* device = GetRenderDevice();
    for (CVertexBuffer& buffer : r.Buffers) {
        SetupBuffer(&buffer, device);
    }
    // Set last, once every buffer has been through SetupBuffer, because drawing and resetting take
    // it as proof of that.
    r.Ready = 1;
}

ParticlePatch* GetParticlePatchParam(int32_t index)
{
    ParticleRenderer& r = Renderer();
    // With 10 patches the valid indices are 0 to 9, and 10 is logged and answered with a fallback.
    if (index < 0 || index >= (int32_t)r.Patches.ElementNum()) {
        LogMessage(L"Error! GetParticlePatchParam: %d", index);
        // Patch 0 answers a bad index; before any table row exists, the whole atlas does.
        return r.Patches.ElementNum() > 0 ? r.Patches[0] : &WholeAtlas;
    }
    return r.Patches[(uint32_t)index];
}

int32_t GetParticlePatchCount()
{
    return (int32_t)Renderer().Patches.ElementNum();
}

// Returns null for an index out of range. DrawParticles holds the buffer's Mutex while it draws,
// so code filling the normal or additive buffer from another thread must hold the same one.
CVertexBuffer* GetParticleVertexBuffer(int32_t index)
{
    if (index < 0 || index >= PARTICLE_BUFFER_COUNT) {
        return nullptr;
    }
    return &Renderer().Buffers[index];
}

// Buffers that InitParticleSystem has not set up (or that were released) have no vertex
// list to empty: nothing to do until the game initialises them.
void ResetParticleBuffers()
{
    ParticleRenderer& r = Renderer();
    if (!r.Ready) {
        return;
    }
    for (CVertexBuffer& buffer : r.Buffers) {
        buffer.Reset();
        buffer.SetTextureId(r.AtlasTextureId);
    }
}

void DrawParticles()
{
    ParticleRenderer& r = Renderer();
    for (int32_t index : { PARTICLE_BUFFER_NORMAL, PARTICLE_BUFFER_ADDITIVE }) {
        // The guard lives for one pass of the loop, so the two mutexes are not held together. The
        // normal particles go first and the additive ones are blended over them.
        EngineMutexGuard hold(r.Buffers[index].Mutex);
        DrawParticleBuffer(index);
    }
}

void DrawRefractionParticles()
{
    // Takes no lock, so nothing may be filling this buffer during the call.
    DrawParticleBuffer(PARTICLE_BUFFER_REFRACTION);
}

// Each id goes back to -1 once released, so a second call does not free it twice. The patch table
// and the additive macros stay.
void ReleaseParticleSystem()
{
    ParticleRenderer& r = Renderer();
    if (r.AtlasTextureId != -1) {
        ReleaseTexture(r.AtlasTextureId);
        r.AtlasTextureId = -1;
    }
    for (int32_t& shader : r.Shaders) {
        if (shader != -1) {
            KillShader(shader);
            shader = -1;
        }
    }
    for (CVertexBuffer& buffer : r.Buffers) {
        buffer.Release();
    }
    r.Ready = 0;
}

int32_t GetParticleQuadCount()
{
    // A quad has four vertices, so 400 counted vertices are 100 quads. The count grows over draws
    // until ClearParticleVertexCounter is called.
    return Renderer().VertexCounter / 4;
}

void ClearParticleVertexCounter()
{
    Renderer().VertexCounter = 0;
}

ParticleSystemData* GetParticleSystemData()
{
    return &Renderer().System;
}

int32_t GetParticleAtlasTextureId()
{
    return Renderer().AtlasTextureId;
}

// The buffer must have room for PARTICLE_RECORD_BYTES, as no size is passed. On false its contents
// are not to be used.
bool ReadParticleRecord(uint8_t* buffer, QE_FileIO* file)
{
    if (!buffer || !file || !file->IsOpen()) {
        return false;
    }
    // An integer stands before each record. It is read to move the file on to the record and is
    // not handed back.
    int32_t leading = 0;
    if (!file->ReadInt32Array(&leading, 1) || !file->ReadBytes(buffer, PARTICLE_RECORD_BYTES)) {
        LogMessage(L"Error! ReadParticleRecord <%s>: the file ends inside a particle record", file->GetPath());
        return false;
    }
    return true;
}
