// Mesh drawing, the depth pre-pass and the camera constants (see QE_MeshDraw.h).

#include "QE_MeshDraw.h"
#include "QE_AnimationSystem.h"
#include "QE_Camera.h"
#include "QE_CameraMath.h"
#include "QE_EngineGlobal.h"
#include "QE_ForwardPlus.h"
#include "QE_Log.h"
#include "QE_MaterialList.h"
#include "QE_RenderDevice.h"
#include "QE_RenderHelpers.h"
#include "QE_RenderTargetTexture.h"
#include "QE_SceneLights.h"
#include "QE_ShaderList.h"
#include "QE_StaticMeshList.h"
#include "QE_String.h"
#include "QE_TextureList.h"
#include "QE_VertexList.h"
#include "QE_VertexBuffer.h"

#include <cmath>
#include <cstring>
#include <vector>

// Draws meshes through the Direct3D 11 device context. A pass fills one shared constant record
// with the camera, then DrawMesh adds material and instance values at fixed byte offsets, uploads
// the record and issues an indexed draw for each visible instance of each subset. A bind cache
// skips repeated binds, and registers that a subset borrows are given back from a table of
// engine-wide views. The camera has to be written into a record before the instances, since their
// world-view-projection is built from the matrix remembered there. Shadow, normal-depth, collision
// and plain draws follow shorter paths that set their state on the context directly. The rest
// keeps the per-frame camera block.
MeshDrawServices MeshDrawServicesTable;

namespace {

// One set of switches, texture ids and counters for all the draw functions here.
// GetMeshDrawSettings hands out its address, so a change made by a caller counts from the next
// read, even between two subsets.
MeshDrawSettings Settings;

// The developer view mode is the render core's one switch, which the frame and the post
// chain read too: overdraw set there turns the mesh draw's additive overdraw on.
int32_t ViewMode()
{
    // With no service installed the mode reads as 0, the mode in which an instance's shader bits
    // reach the record's flags.
    return MeshDrawServicesTable.ViewMode ? MeshDrawServicesTable.ViewMode() : 0;
}
// Made by GetMainCamera on the first request without an engine, then kept for later requests.
CCamera*         MainCamera = nullptr;
QE_Mesh*         CurrentDrawMesh = nullptr;     // the mesh being drawn, for diagnostics
qeMatrix         PassViewProjection;           // of the camera last written into a record
// While this is false no camera has been written yet, and the draws use the plain world matrix in
// place of world-view-projection. Nothing here sets it back to false.
bool             PassViewProjectionSet = false;

// Stages of the per-draw bind cache.
enum { ST_VS, ST_HS, ST_DS, ST_GS, ST_PS, ST_CS, ST_COUNT };

// What this draw has bound; forgotten at the start of every draw, since other passes
// bind through the context directly.
struct BindCache {
    ID3D11VertexShader*       VS;
    ID3D11HullShader*         HS;
    ID3D11DomainShader*       DS;
    ID3D11GeometryShader*     GS;
    ID3D11PixelShader*        PS;
    ID3D11InputLayout*        Layout;
    // The pointers serve for comparison only and hold no reference. Registers run from 0 to 31, so
    // a slot number has to be checked before it is used as an index.
    ID3D11ShaderResourceView* Views[ST_COUNT][32];
    // Marks the registers that GiveBackBorrowedMeshViews has to restore from EngineViews.
    uint8_t                   Borrowed[ST_COUNT][32];   // taken from an engine-wide resource
} Cache;

// Engine-wide views per stage and register, given back after a subset borrowed them.
ID3D11ShaderResourceView* EngineViews[ST_COUNT][32];

// Copies the bytes of a value, so the type of the argument decides the size and the bit pattern:
// 1.0f and 1 leave different bytes at the same offset. There is no bounds check; offset plus size
// must stay inside the record.
template <typename T>
void Put(uint8_t* record, int offset, const T& value)
{
    memcpy(record + offset, &value, sizeof(T));
}

// The count is in floats, not bytes. Sixteen floats at offset 368 fill bytes 368 to 431, right up
// to the highlight value at 432.
void PutFloats(uint8_t* record, int offset, const float* values, int count)
{
    memcpy(record + offset, values, sizeof(float) * (size_t)count);
}

// Matrices are kept here for row vectors, with the translation in the fourth row, and go to the
// shaders transposed. Each takes 64 bytes, so the one at 192 ends at 255, just before the time at
// 256.
void PutTransposed(uint8_t* record, int offset, const qeMatrix& m)
{
    qeMatrix t;
    MatrixTranspose(t, m);
    memcpy(record + offset, t.m, 64);
}

// Binds a view unless the cache says the register already has it. This holds only while the cache
// agrees with the context, so code that binds past the cache must update it or be followed by
// ForgetMeshDrawBindings. Stage and register index the arrays unchecked.
void BindView(ID3D11DeviceContext* ctx, int stage, int reg, ID3D11ShaderResourceView* view)
{
    if (Cache.Views[stage][reg] == view) {
        return;
    }
    Cache.Views[stage][reg] = view;
    switch (stage) {
    case ST_VS: ctx->VSSetShaderResources((UINT)reg, 1, &view); break;
    case ST_HS: ctx->HSSetShaderResources((UINT)reg, 1, &view); break;
    case ST_DS: ctx->DSSetShaderResources((UINT)reg, 1, &view); break;
    case ST_GS: ctx->GSSetShaderResources((UINT)reg, 1, &view); break;
    case ST_PS: ctx->PSSetShaderResources((UINT)reg, 1, &view); break;
    default: ctx->CSSetShaderResources((UINT)reg, 1, &view); break;
    }
}

// Skips the call when the shader is already bound, which pays off when many instances of a subset
// share it. Functions that set shaders on the context directly do not update this cache.
void BindVertexShader(ID3D11DeviceContext* ctx, ID3D11VertexShader* vs)
{
    if (Cache.VS != vs) {
        Cache.VS = vs;
        ctx->VSSetShader(vs, nullptr, 0);
    }
}

void BindPixelShader(ID3D11DeviceContext* ctx, ID3D11PixelShader* ps)
{
    if (Cache.PS != ps) {
        Cache.PS = ps;
        ctx->PSSetShader(ps, nullptr, 0);
    }
}

void BindLayout(ID3D11DeviceContext* ctx, ID3D11InputLayout* layout)
{
    if (Cache.Layout != layout) {
        Cache.Layout = layout;
        ctx->IASetInputLayout(layout);
    }
}

// The list returns the address of a view pointer. Both a missing address and an empty pointer
// behind it come out as null, so callers have one case to handle.
ID3D11ShaderResourceView* TextureView(int32_t id)
{
    ID3D11ShaderResourceView** view = GetTextureView(id);
    return view ? *view : nullptr;
}

// The view of a material texture entry's id: texture list ids below 100000 and from
// 200000 to 299999, render targets from 100000 to 199999 and from 300000 up.
ID3D11ShaderResourceView* EntryView(const CMaterialTexture* entry)
{
    const int32_t id = entry->TextureId;
    if (entry->Type == MTT_VolumeTexture) {
        return nullptr;                        // the named volume list comes with volume textures
    }
    // Negative ids take this branch too and are passed to the texture list as they are.
    if (id < 100000) {
        return TextureView(id);
    }
    // The range offset is taken off before the lookup: id 200005 is texture 5 of the list.
    if (id >= 200000 && id < 300000) {
        return TextureView(id - 200000);
    }
    // The two render target ranges share one numbering, so 100003 and 300003 both name render
    // target 3.
    ID3D11ShaderResourceView** view = GetRenderTargetTexture(id < 200000 ? id - 100000 : id - 300000);
    return view ? *view : nullptr;
}

// Null means an unknown mode, and the caller then leaves the bound state alone.
ID3D11RasterizerState* RasterizerFor(RenderDevice* d, int32_t mode)
{
    switch (mode) {
    case 0: return d->g_pRasterizerFrontSide;
    case 1: return d->g_pRasterizerBothSide;
    case 2:
    // Mode 3 starts like mode 2; DrawMesh adds a second pass with the front side state for it.
    case 3: return d->g_pRasterizerBackSide;
    case 4: return d->g_pRasterizer;
    case 5: return d->g_pRasterizerParticles;
    case 6: return d->g_pRasterizerSky;
    case 7: return d->g_pRasterizerNoDepthMask;
    default: return nullptr;
    }
}

// All four flags must agree. The early test in DrawMesh does not look at Hidden, so a mesh whose
// visible instances are all hidden goes through the setup and then draws nothing.
bool Drawable(const MeshInstance* instance)
{
    return instance->State.InUse && instance->State.Visible && instance->State.InView && !instance->State.Hidden;
}

void SetSampler(ID3D11DeviceContext* ctx, UINT slot, ID3D11SamplerState* sampler)
{
    ctx->PSSetSamplers(slot, 1, &sampler);
}

// View first, then projection, in row vector order. The result is not transposed, because it is
// multiplied by a world matrix before it goes into a record.
void ViewProjectionOf(const CCamera* camera, qeMatrix& out)
{
    MatrixMultiply(out, camera->ShaderView, camera->Projection);
}

// Colour, world and world-view-projection of one instance into the record.
void WriteInstance(uint8_t* record, const MeshInstance* instance, const float diffuse[4], const float* tintColour)
{
    const float* tint = instance->State.Tint;
    // The tint scales each channel, alpha included: a material alpha of 0.5 with a tint alpha of
    // 0.5 gives 0.25.
    const float colour[4] = { tintColour[0] * tint[0], tintColour[1] * tint[1], tintColour[2] * tint[2],
                              tintColour[3] * tint[3] };
    (void)diffuse;
    PutFloats(record, 288, colour, 4);
    PutTransposed(record, 0, instance->World);
    qeMatrix wvp;
    // The product is built on the processor for each instance from the camera last written by
    // WriteCameraToRecord. A pass with another camera must write that camera first, or its meshes
    // land where the old one saw them.
    if (PassViewProjectionSet) {
        MatrixMultiply(wvp, instance->World, PassViewProjection);
    } else {
        wvp = instance->World;
    }
    PutTransposed(record, 192, wvp);
}

void UploadBones(ID3D11DeviceContext* ctx, QE_Mesh* mesh, MeshInstance* instance)
{
    alignas(16) qeMatrix bones[MESH_MAX_BONES];
    // The returned count is not needed: matrices past it are already the identity, so the whole
    // array can be uploaded.
    PrepareBoneMatrices(mesh, instance, bones);
    CVertexBuffer& vb = mesh->MeshVertexBuffer;
    // Raised on every call, since the matrices have just been rebuilt from the current pose.
    vb.BonesDirty = 1;
    vb.UpdateBoneMatrices(bones);
    // Vertex register 6 holds the bones; the pixel constant buffers set in DrawMesh leave their
    // own register 6 alone.
    ctx->VSSetConstantBuffers(6, 1, &vb.BoneBuffer);
}

// Adds one draw call and the triangles of a list with three indices each, so 36 indices count as
// 12 under the given counter.
void CountDraw(int32_t indices, int counter)
{
    Settings.DrawCalls++;
    GetStaticMeshList()->Counters[counter] += indices / 3;
}

}   // namespace

MeshDrawSettings* GetMeshDrawSettings()
{
    return &Settings;
}

// The scene is drawn through the game's camera; a program without the engine root (tools)
// keeps a camera of its own.
CCamera* GetMainCamera()
{
    // The engine's camera wins as soon as there is an engine, even if a tool camera was made
    // earlier.
    if (QEngine) {
        return &QEngine->Camera;
    }
    if (!MainCamera) {
        MainCamera = new CCamera();
    }
    return MainCamera;
}

// Registers a view as the engine-wide one of a pixel register and binds it at once. Registers
// outside 0 to 31 are ignored; a null view is accepted and empties the register.
void SetEnginePixelView(int32_t reg, ID3D11ShaderResourceView* view)
{
    if (reg < 0 || reg >= 32) {
        return;
    }
    // Stored before the device is looked at, so a view set without a device is still the one given
    // back after a later borrow.
    EngineViews[ST_PS][reg] = view;
    RenderDevice* device = GetRenderDevice();
    if (device && device->Context) {
        // Bound directly: the draw cache may remember another view for the register.
        Cache.Views[ST_PS][reg] = view;
        device->Context->PSSetShaderResources((UINT)reg, 1, &view);
    }
}

void BindBlendedEnvironmentView(int32_t ambientBlendedIn)
{
    // The ambient the mixer is blending in comes first; then the reflection blend's next
    // cubemap, else the current one.
    const int32_t id = ambientBlendedIn >= 0                        ? ambientBlendedIn
                       : Settings.BlendedEnvironmentTexture >= 0 ? Settings.BlendedEnvironmentTexture
                                                                  : Settings.EnvironmentTexture;
    // The choice falls through negative ids: with ambient -1, blended 12 and current 7 it is 12.
    // If the current id is negative as well, register 15 gets a null view.
    ID3D11ShaderResourceView** view = id >= 0 ? GetTextureView(id) : nullptr;
    SetEnginePixelView(15, view ? *view : nullptr);
}

// Returns what was registered as engine-wide, which can differ from what is bound while a material
// borrows the register.
ID3D11ShaderResourceView* GetEnginePixelView(int32_t reg)
{
    return reg >= 0 && reg < 32 ? EngineViews[ST_PS][reg] : nullptr;
}

// Null can mean no entry, a volume texture or an id without a view, so the caller has to cope with
// it. Unlike DrawMesh, nothing here falls back to texture 0.
ID3D11ShaderResourceView* MaterialTextureEntryView(const CMaterialTexture* entry)
{
    return entry ? EntryView(entry) : nullptr;
}

// For draws made outside DrawMesh that need material textures. Each use has to be followed by
// GiveBackBorrowedMeshViews after the draw, or the register keeps the material's view instead of
// the engine's.
void BindMaterialPixelView(int32_t reg, ID3D11ShaderResourceView* view)
{
    RenderDevice* device = GetRenderDevice();
    if (reg < 0 || reg >= 32 || !device || !device->Context) {
        return;
    }
    BindView(device->Context, ST_PS, reg, view);
    Cache.Borrowed[ST_PS][reg] = 1;
}

// Sets the stages on the context without going through the bind cache. A device with a context
// must exist, as neither is checked.
void BindShaderStagesWithBuffer(const ShaderEntry* shader, ID3D11InputLayout* layout, CVertexBuffer& vb)
{
    ID3D11DeviceContext* ctx = GetRenderDevice()->Context;
    ctx->IASetInputLayout(layout);
    ctx->VSSetShader(shader->VertexShader, nullptr, 0);
    ctx->PSSetShader(shader->PixelShader, nullptr, 0);
    // The geometry, hull and domain stages are cleared, since a shader left there by an earlier
    // draw would otherwise still run in this one.
    ctx->GSSetShader(nullptr, nullptr, 0);
    ctx->HSSetShader(nullptr, nullptr, 0);
    ctx->DSSetShader(nullptr, nullptr, 0);
    ctx->VSSetConstantBuffers(0, 1, &vb.ConstantBuffer);
    ctx->PSSetConstantBuffers(0, 1, &vb.ConstantBuffer);
    // Register 0 is the draw record and register 3 the material's second record; both the vertex
    // and the pixel stage read them.
    ctx->VSSetConstantBuffers(3, 1, &vb.SecondConstantBuffer);
    ctx->PSSetConstantBuffers(3, 1, &vb.SecondConstantBuffer);
}

// Fills both constant buffers and binds the material's pixel textures for an instanced draw. The
// textures are borrowed, so the caller draws and then calls GiveBackBorrowedMeshViews.
void WriteInstancedDrawConstants(CVertexBuffer& vb, uint8_t* record, const CMaterial* material, const CCamera* camera)
{
    // The instance stream carries each object's world; the record's own world is the identity.
    qeMatrix identity;
    MakeIdentityMatrix(identity);
    PutTransposed(record, 0, identity);
    // Without a camera the view, projection and combined matrix already in the record are uploaded
    // unchanged.
    if (camera) {
        WriteCameraToRecord(record, camera);
        // With an identity world, world-view-projection is simply the camera's view-projection;
        // the instance's own world is applied in the shader.
        PutTransposed(record, 192, camera->ViewProjection);
    }
    memcpy(record + 288, material->DiffuseColor, 16);
    // The first texture's tiling stands for the whole material; one without textures uses 1 by 1.
    const float tile[2] = { material->Textures.ElementNum() ? material->Textures[0]->Tile[0] : 1.0f,
                            material->Textures.ElementNum() ? material->Textures[0]->Tile[1] : 1.0f };
    memcpy(record + 304, tile, 8);
    Put(record, 468, material->ShadowAccept ? 1.0f : 0.0f);
    // The switch is forced on for both uploads and then put back, so the buffer's own setting
    // outlasts this draw.
    const uint8_t updates = vb.ConstantUpdatesOn;
    vb.ConstantUpdatesOn = 1;
    vb.UpdateConstants(record);
    CBMaterialPBR pbr;
    FillMaterialPBR(material, &pbr);
    vb.UpdateSecondConstants(&pbr);
    vb.ConstantUpdatesOn = updates;

    for (uint32_t t = 0; t < material->Textures.ElementNum(); t++) {
        const CMaterialTexture* entry = material->Textures[t];
        // Entries with a slot outside the 32 registers are passed over.
        if (entry->Slot >= 0 && entry->Slot < 32) {
            BindMaterialPixelView(entry->Slot, MaterialTextureEntryView(entry));
        }
    }
}

// Restores the engine-wide view of every register marked as borrowed, in all stages. An engine
// view that was never set is null, so its register is emptied.
void GiveBackBorrowedMeshViews()
{
    RenderDevice* device = GetRenderDevice();
    if (!device || !device->Context) {
        return;
    }
    for (int stage = 0; stage < ST_COUNT; stage++) {
        for (int reg = 0; reg < 32; reg++) {
            if (Cache.Borrowed[stage][reg]) {
                // Goes through BindView, which keeps the cache right and costs no context call
                // when the engine's view is already there.
                BindView(device->Context, stage, reg, EngineViews[stage][reg]);
                Cache.Borrowed[stage][reg] = 0;
            }
        }
    }
}

// Makes the next binds go through whatever the cache held before. The context itself is not
// changed. The borrowed marks are wiped too, so borrowed views must be given back before this
// runs.
void ForgetMeshDrawBindings()
{
    memset(&Cache, 0, sizeof(Cache));
    RenderDevice* device = GetRenderDevice();
    if (device) {
        // The device keeps its own memory of the last bindings, which would be just as stale, so
        // it is cleared along with the cache.
        device->LastVertexBuffer = nullptr;
        device->LastIndexBuffer = nullptr;
        memset(device->LastConstantBuffers, 0, sizeof(device->LastConstantBuffers));
        memset(&device->RenderTargets, 0, sizeof(device->RenderTargets));
    }
}

// Can be called again: a shader is created only while its id is negative, so loaded ones are kept.
// Needs the engine root for the data folder.
void LoadMeshDrawShaders()
{
    wChar path[256];
    if (Settings.CollisionShader < 0) {
        FormatString(path, L"%s\\Shaders\\qdl_collision_shader.fx", QEngine->DataFolder);
        // The vertex layout given here must fit the meshes drawn with the shader: position alone
        // for collision, the skinned layout for the shadow shader below.
        Settings.CollisionShader = CreateShaderFromFile(path, VD_XYZ, 0, nullptr);
    }
    if (Settings.SkinnedShadowShader < 0) {
        FormatString(path, L"%s\\Shaders\\qdl_shadow_skinn.fx", QEngine->DataFolder);
        Settings.SkinnedShadowShader = CreateShaderFromFile(path, VD_XYZNTUVSKINN, 0, nullptr);
    }
}

// Writes the view, the projection and the camera position, and remembers the untransposed
// view-projection for the instances that follow. The last camera written counts for all later
// draws, whichever record it went into.
void WriteCameraToRecord(uint8_t* record, const CCamera* camera)
{
    PutTransposed(record, 64, camera->ShaderView);
    PutTransposed(record, 128, camera->Projection);
    // The origin offset is added back, so the shaders get the position in world coordinates and
    // not relative to the shifted origin.
    const qeFloat3 position = camera->Position + QEngine->WorldOriginOffset;
    Put(record, 260, position);
    ViewProjectionOf(camera, PassViewProjection);
    PassViewProjectionSet = true;
}

// Fills all the matrices, transposed for the shader, and returns how many came from the animation.
// A null instance, or one without a master or an output pose, gives identities and 0, which leaves
// the mesh in its bind pose. The mesh is used for the log line alone.
int32_t PrepareBoneMatrices(QE_Mesh* mesh, MeshInstance* instance, qeMatrix bones[MESH_MAX_BONES])
{
    // Every entry gets a value first, so bones past the pose's count never carry leftover stack
    // data to the shader.
    for (int i = 0; i < MESH_MAX_BONES; i++) {
        MakeIdentityMatrix(bones[i]);
    }
    AnimationSystem* system = instance ? instance->Animation : nullptr;
    if (!system || !system->Master || !system->Output) {
        return 0;
    }
    int32_t count = (int32_t)system->Output->SkinMatrices.size();
    // A pose with too many bones is reported and cut to the array's size; without the cut the copy
    // below would run past its end.
    if (count > MESH_MAX_BONES) {
        wChar name[256];
        int c = 0;
        for (; system->Output->Name[c] && c < 255; c++) {
            // Widens the byte name for the log. The step through uint8_t keeps bytes above 127
            // from turning into negative values, and the limit of 255 leaves room for the
            // terminator.
            name[c] = (wChar)(uint8_t)system->Output->Name[c];
        }
        name[c] = 0;
        LogMessage(L"Error! BoneNo > %d <%s> <%s>", MESH_MAX_BONES, mesh->FileName, name);
        count = MESH_MAX_BONES;                // every one of the 32 the buffer holds
    }
    for (int32_t i = 0; i < count; i++) {
        MatrixTranspose(bones[i], system->Output->SkinMatrices[(size_t)i]);
    }
    return count;
}

/*
================
DrawMesh

Subsets are drawn while j is below both the subset count and the material count; a
subset whose material number lies outside the mesh's materials is skipped.
================
*/
void DrawMesh(QE_Mesh* mesh, uint8_t* record, int32_t passKind)
{
    RenderDevice* d = GetRenderDevice();
    // All the tests that can end the draw come before the lock is taken, so these returns need no
    // unlock.
    if (!mesh || !d || !d->Context || !mesh->Ready || !mesh->Shown || mesh->LoadFailed || mesh->LoadState != MESH_LOADED) {
        return;
    }
    CVertexBuffer& vb = mesh->MeshVertexBuffer;
    // Three vertex layouts are drawn here; a mesh with another one is skipped without a message.
    if (vb.VertexType != VD_XYZNTUV && vb.VertexType != VD_XYZNTUVSKINN && vb.VertexType != VD_XYZNTUVUV) {
        return;
    }
    bool any = false;
    for (uint32_t i = 0; i < mesh->MeshInstances.ElementNum() && !any; i++) {
        const MeshInstanceState& s = mesh->MeshInstances[i]->State;
        // One instance in use, visible and in view is enough to go on. The loop stops at the
        // first, which spares the state setup for meshes out of sight.
        any = s.InUse && s.Visible && s.InView;
    }
    if (!any || !vb.VertexBuffer || !vb.IndexBuffer || !vb.ConstantBuffer) {
        return;
    }
    StaticMeshList* list = GetStaticMeshList();
    CurrentDrawMesh = mesh;
    // Instance data goes up with each instance's record below, so the frame's first draw
    // has nothing more to refill than what every draw writes.
    mesh->UploadPending = 0;
    // Three floats from 592 to 603; the grid mode written further down follows at 604.
    PutFloats(record, 592, Settings.Tuning, 3);
    Put(record, 256, QEngine ? (float)QEngine->ClockSeconds : 0.0f);   // the scene time the shaders animate by
    // From here to the unlock at the end there must be no return. A subset that cannot be drawn is
    // left with continue.
    RENDER_LOCK();
    ID3D11DeviceContext* ctx = d->Context;
    // Other passes bind on the context directly, so the cache may describe bindings that are gone.
    // Without this a bind could be skipped that is needed.
    ForgetMeshDrawBindings();
    ctx->IASetIndexBuffer(vb.IndexBuffer, DXGI_FORMAT_R32_UINT, 0);
    ctx->IASetPrimitiveTopology(D3D11_PRIMITIVE_TOPOLOGY_TRIANGLELIST);
    if (mesh->RenderClass == MESH_CLASS_SKY) {
        SetSampler(ctx, 0, d->g_pSamplerLinearClamp);
        // The sky starts without a depth test, but an instance whose material has depth mode 0
        // switches to the mesh depth state before its draw.
        ctx->OMSetDepthStencilState(d->g_pDepthStencilState_NoDepth, 0);
    } else {
        SetSampler(ctx, 0, d->g_pSamplerLinear);
        ctx->OMSetDepthStencilState(mesh->RenderClass == MESH_CLASS_RASTER7 ? d->g_pDepthStencilState_NoDepth
                                                                           : d->g_pDepthStencilState_Mesh,
                                    0);
        SetSampler(ctx, 1, d->g_pSamplerCube);
        SetSampler(ctx, 2, d->m_pSamShadowPCF);
    }
    SetSampler(ctx, 4, d->g_pSamplerLinearClamp);
    const bool skinned = vb.VertexType == VD_XYZNTUVSKINN;
    const int32_t materials = (int32_t)mesh->MeshMaterials.ElementNum();
    int32_t draws = 0;
    // Both counts limit the loop: with 5 subsets and 3 materials, subsets 0 to 2 are considered.
    for (int32_t j = 0; j < (int32_t)mesh->MeshSubset.ElementNum() && j < materials; j++) {
        const MeshSubsetRecord* subset = mesh->MeshSubset[(uint32_t)j];
        // The material number comes from the mesh's data and is used as an index just below, hence
        // the check on both sides.
        if (subset->MaterialNumber < 0 || subset->MaterialNumber >= materials) {
            LogMessage(L"Error! DrawMesh <%s> Subset:%d MaterialId:%d of %d materials", mesh->FileName, j,
                       subset->MaterialNumber, materials);
            continue;
        }
        CMaterial* m = GetMaterial(*mesh->MeshMaterials[(uint32_t)subset->MaterialNumber]);
        if (!m) {
            continue;
        }
        // Checked before GetShader, which is given the id as a table position.
        if (m->Shader < 0 || m->Shader >= SHADER_TABLE_SIZE) {
            LogMessage(L"Error! DrawMesh <%s> ShaderId:%d", mesh->FileName, m->Shader);
            continue;
        }
        // A shader's fault is told by the first mesh that meets it, not by every subset
        // of every frame.
        ShaderEntry* shader = GetShader(m->Shader);
        if (!shader->ShaderCreatedAndReadyForUse) {
            if (FirstDrawFault(shader)) {
                LogMessage(L"Error! DrawMesh<%s> Shader.ShaderCreatedAndReadyForUse = false Shader<%s> Id:%d",
                           mesh->FileName, shader->Path, m->Shader);
            }
            continue;
        }
        if (!shader->VertexShader) {
            if (FirstDrawFault(shader)) {
                LogMessage(L"Error! DrawMesh<%s> VertexShader = NULL Shader<%s> Id:%d", mesh->FileName, shader->Path,
                           m->Shader);
            }
            continue;
        }
        // The screenshot pass, kind 1, leaves out the geometry stage; textures are then not bound
        // for that stage either.
        ID3D11GeometryShader* gs = passKind == 1 ? nullptr : shader->GeometryShader;
        // Needs both shaders and a positive factor. Otherwise the mesh is drawn as ordinary
        // triangles, even if the shader entry has the two extra stages.
        const bool tessellate = shader->HullShader && shader->DomainShader && m->MaxTessFactor > 0;
        if (tessellate) {
            ctx->DSSetSamplers(2, 1, &d->g_pSamplerPointClamp);
        }
        // Depth modes 1 and 2 share the particle depth state and differ in sampler 0: clamped for
        // 1, the plain linear one for 2.
        if (mesh->RenderClass != MESH_CLASS_RASTER7 && (m->DepthMode == 1 || m->DepthMode == 2)) {
            SetSampler(ctx, 0, m->DepthMode == 1 ? d->g_pSamplerLinearClamp : d->g_pSamplerLinear);
            ctx->OMSetDepthStencilState(d->g_pDepthStencilState_Particle, 0);
        }

        // Material part of the record, tessellation constants and the PBR record.
        const float tile[2] = { m->Textures.ElementNum() ? m->Textures[0]->Tile[0] : 1.0f,
                                m->Textures.ElementNum() ? m->Textures[0]->Tile[1] : 1.0f };
        PutFloats(record, 304, tile, 2);
        Put(record, 312, m->SIMapMult);
        Put(record, 316, m->SILevel);
        Put(record, 448, m->SIGlowMult);
        Put(record, 452, m->FresnelMult);
        PutFloats(record, 456, m->Tile2, 2);
        Put(record, 464, m->ExtraParam1);
        // Stored as a float, not as a flag bit, so the shader can use it as a factor.
        Put(record, 468, m->ShadowAccept ? 1.0f : 0.0f);
        Put(record, 472, Settings.LightBlockValue);
        // One bit per switch: with the first and third on the value is 1 + 4 = 5.
        const uint32_t lightSwitches = (Settings.LightSwitches[0] ? 1u : 0u) | (Settings.LightSwitches[1] ? 2u : 0u)
                                       | (Settings.LightSwitches[2] ? 4u : 0u);
        Put(record, 476, lightSwitches);
        PutFloats(record, 480, m->SwingingX, 4);
        PutFloats(record, 496, m->SwingingY, 4);
        PutFloats(record, 512, m->SwingingZ, 4);
        PutFloats(record, 528, Settings.BrushDecal, 4);
        PutFloats(record, 544, m->MetalicParam, 4);
        PutFloats(record, 560, m->RoughnessParam, 4);
        PutFloats(record, 576, m->AmbientCubeParam, 4);
        Put(record, 436, Settings.EngineValue);
        // The grid display mode, so that the terrain's grid overlay shows what the mode asks.
        Put(record, 604, (int32_t)(QEngine ? QEngine->GridOverlayMode : 0));
        // These constants live in the mesh list and are shared by all meshes, so each subset
        // writes its values before the upload in the instance loop. Entries 5 and 6 are not set
        // here.
        float* tess = list->TessellationConstants;
        tess[0] = m->MinTessDistance;
        tess[1] = m->MaxTessDistance;
        tess[2] = m->DisplacementStrength;
        tess[3] = m->DisplacementOffset;
        tess[4] = m->MaxTessFactor;
        // Copies the four bytes as they are. An assignment would convert the mode to a float, and
        // its bit pattern would change.
        memcpy(&tess[7], &m->TessSampleTextureMode, 4);
        CBMaterialPBR pbr;
        FillMaterialPBR(m, &pbr);
        uint32_t flags = 0;
        // Takes the flags already in the record and replaces the lowest six bits with the draw
        // group, leaving the others as the record has them.
        memcpy(&flags, record + 280, 4);
        flags = (flags & ~0x3Fu) | (mesh->DrawGroup & 0x3Fu);

        // Textures.
        for (uint32_t t = (mesh->RenderClass == 16384 ? 1u : 0u); t < m->Textures.ElementNum(); t++) {
            const CMaterialTexture* entry = m->Textures[t];
            // The slot indexes the cache arrays and is a register number, so entries outside 0 to
            // 31 are left out.
            if (entry->Slot < 0 || entry->Slot >= 32) {
                continue;
            }
            ID3D11ShaderResourceView* view = EntryView(entry);
            if (!view) {
                // An entry with a negative id is logged each time it is met. A valid id without a
                // view shares a limit of 10 messages among all meshes, which keeps the log from
                // growing every frame.
                if (entry->TextureId < 0) {
                    LogMessage(L"Error! DrawMesh() Textures = NULL <%s>", mesh->FileName);
                } else if (Settings.MissingTextureWarnings < 10) {
                    Settings.MissingTextureWarnings++;
                    LogMessage(L"Warnings! DrawMesh() Textures = NULL <%s> Mtr:<%s> %d Subset:%d TextureSlot:%d",
                               mesh->FileName, mesh->MaterialFileName, entry->TextureId, j, (int)t);
                }
                // Texture 0 stands in for anything missing, so the shader samples a real texture
                // where the list has one.
                view = TextureView(0);
            }
            // View mode 19 shows the chosen debug texture on every mesh in place of what its
            // material has in slot 0.
            if (ViewMode() == 19 && entry->Slot == 0 && Settings.DebugTexture >= 0) {
                view = TextureView(Settings.DebugTexture);
            }
            BindView(ctx, ST_PS, entry->Slot, view);
            Cache.Borrowed[ST_PS][entry->Slot] = 1;
            // The geometry and domain stages get the same textures at the same registers, but only
            // when they take part in this draw.
            if (gs) {
                BindView(ctx, ST_GS, entry->Slot, view);
                Cache.Borrowed[ST_GS][entry->Slot] = 1;
            }
            if (tessellate) {
                BindView(ctx, ST_DS, entry->Slot, view);
                Cache.Borrowed[ST_DS][entry->Slot] = 1;
            }
        }
        // Done after the material's own entries, so the environment cubemap takes register 4 even
        // if an entry used that slot.
        if (m->ExtraTexture >= 1 && Settings.EnvironmentTexture >= 0) {
            BindView(ctx, ST_PS, 4, TextureView(Settings.EnvironmentTexture));
            Cache.Borrowed[ST_PS][4] = 1;
        }

        // States.
        ID3D11RasterizerState* rasterizer = RasterizerFor(d, m->RasterizerMode);
        if (rasterizer) {
            ctx->RSSetState(rasterizer);
        }
        const float blendFactor[4] = { 0, 0, 0, 0 };
        // View mode 3 puts additive blending over every material's own choice, so that overlapping
        // draws add up on screen.
        if (ViewMode() == 3) {
            ctx->OMSetBlendState(d->g_pBlendState_AditivBlend, blendFactor, 0xFFFFFFFF);
        } else if (m->BlendMode == 0 || m->BlendMode == 1 || m->BlendMode == 3) {
            ctx->OMSetBlendState(d->g_pBlendState_AlphaBlend, blendFactor, 0xFFFFFFFF);
        } else if (m->BlendMode == 2) {
            ctx->OMSetBlendState(d->g_pBlendState_AditivBlend, blendFactor, 0xFFFFFFFF);
        }
        // The hull shader takes patches of three control points, so the topology has to change
        // with it. It goes back to triangles after the subset.
        if (tessellate) {
            ctx->IASetPrimitiveTopology(D3D11_PRIMITIVE_TOPOLOGY_3_CONTROL_POINT_PATCHLIST);
        }
        // Vertex register 22: a terrain mesh (chunk tag set) reads its chunk's tile words, any
        // other mesh the game's tile value grid, the register's engine-wide view.
        EngineViews[ST_VS][TILE_VIEW_REGISTER] = Settings.TileValueView;
        if (mesh->TerrainChunkTag != MESH_NONE16) {
            ID3D11ShaderResourceView* tiles = nullptr;
            ID3D11ShaderResourceView* pixelTiles = nullptr;
            // Without the service both views stay null, and the terrain's tile registers are bound
            // empty.
            if (MeshDrawServicesTable.TerrainChunkViews) {
                MeshDrawServicesTable.TerrainChunkViews(mesh->TerrainChunkTag, &tiles, &pixelTiles);
            }
            BindView(ctx, ST_VS, TILE_VIEW_REGISTER, tiles);
            Cache.Borrowed[ST_VS][TILE_VIEW_REGISTER] = 1;
            // The ground shows what the words say lies on it (the roads), pixel by pixel.
            BindView(ctx, ST_PS, CHUNK_TILE_PIXEL_REGISTER, pixelTiles);
            Cache.Borrowed[ST_PS][CHUNK_TILE_PIXEL_REGISTER] = 1;
        } else {
            // This is the engine-wide view itself, so it is not marked as borrowed.
            BindView(ctx, ST_VS, TILE_VIEW_REGISTER, Settings.TileValueView);
        }
        // A ground marker of the placement tools colours its cells from the placement grid.
        if (mesh->PlacementPreview) {
            BindView(ctx, ST_PS, MARKER_GRID_PIXEL_REGISTER, Settings.MarkerGridView);
            Cache.Borrowed[ST_PS][MARKER_GRID_PIXEL_REGISTER] = 1;
        }

        // Shaders, constant buffers, vertex buffer.
        BindLayout(ctx, shader->InputLayout);
        BindVertexShader(ctx, shader->VertexShader);
        // Set for every subset, to null when it is not tessellated, so that these stages match the
        // topology chosen above.
        ctx->HSSetShader(tessellate ? shader->HullShader : nullptr, nullptr, 0);
        ctx->DSSetShader(tessellate ? shader->DomainShader : nullptr, nullptr, 0);
        ctx->GSSetShader(gs, nullptr, 0);
        BindPixelShader(ctx, shader->PixelShader);
        ctx->VSSetConstantBuffers(0, 1, &vb.ConstantBuffer);
        ctx->HSSetConstantBuffers(0, 1, &vb.ConstantBuffer);
        ctx->DSSetConstantBuffers(0, 1, &vb.ConstantBuffer);
        ctx->PSSetConstantBuffers(0, 1, &vb.ConstantBuffer);
        ctx->HSSetConstantBuffers(1, 1, &vb.TessellationConstantBuffer);
        ctx->DSSetConstantBuffers(1, 1, &vb.TessellationConstantBuffer);
        ctx->VSSetConstantBuffers(3, 1, &vb.SecondConstantBuffer);
        ctx->PSSetConstantBuffers(3, 1, &vb.SecondConstantBuffer);
        // Register 5 is the Forward+ light block, whose count the lit shaders read (the small
        // engine buffer stands in while the manager has none).
        ID3D11Buffer* lightBlock = GetForwardPlusManager()->LightBlock;
        ID3D11Buffer* engineBuffers[3] = { d->ConstantBuffers[0], lightBlock ? lightBlock : d->ConstantBuffers[1],
                                           d->ConstantBuffers[2] };
        // The first two entries go to registers 4 and 5 and the third goes to 7, so pixel register
        // 6 is left untouched.
        ctx->PSSetConstantBuffers(4, 2, engineBuffers);
        ctx->PSSetConstantBuffers(7, 1, &engineBuffers[2]);
        const UINT stride = (UINT)vb.Stride;
        const UINT offset = 0;
        ctx->IASetVertexBuffers(0, 1, &vb.VertexBuffer, &stride, &offset);

        // EndIndex is exclusive: a subset from 300 to 936 has 636 indices, which is 212 triangles.
        const int32_t indexCount = subset->EndIndex - subset->FirstIndex;
        // Rasterizer mode 3 draws all the instances with the back side state and then all again
        // with the front side state, so the front faces blend over the back ones.
        const int passes = m->RasterizerMode == 3 ? 2 : 1;
        for (int pass = 0; pass < passes; pass++) {
            if (pass == 1) {
                ctx->RSSetState(d->g_pRasterizerFrontSide);
            }
            // Asks for the subset's own constants to be uploaded. True before the first instance
            // of a pass and again after an instance with overrides, so plain instances in a row
            // share one upload.
            bool refresh = true;
            bool overrideShaders = false;
            for (uint32_t i = 0; i < mesh->MeshInstances.ElementNum(); i++) {
                MeshInstance* instance = mesh->MeshInstances[i];
                if (refresh) {
                    const uint8_t updates = vb.ConstantUpdatesOn;
                    vb.ConstantUpdatesOn = 1;
                    vb.UpdateSecondConstants(&pbr);
                    vb.ConstantUpdatesOn = updates;
                    PutFloats(record, 288, m->DiffuseColor, 4);
                    // Shaders are bound again only if an override replaced them. View modes 3 and
                    // 4 never take override shaders.
                    if (overrideShaders && ViewMode() != 3 && ViewMode() != 4) {
                        BindVertexShader(ctx, shader->VertexShader);
                        BindPixelShader(ctx, shader->PixelShader);
                    }
                    refresh = false;
                    overrideShaders = false;
                }
                // Comes after the refresh, so the subset's values are back even when the next
                // instance is skipped.
                if (!Drawable(instance)) {
                    continue;
                }
                Put(record, 276, instance->State.Color[3]);
                Put(record, 284, instance->LodFade);
                Put(record, 432, (float)instance->Highlight);
                Put(record, 440, instance->ShaderInt);
                // For the sky the sixteen values at 368 stay as the record already has them.
                if (mesh->RenderClass != MESH_CLASS_SKY) {
                    PutFloats(record, 368, &instance->State.ShaderVectors[0][0], 16);
                }
                FillLightConstants(&d->Lights, record, MESH_RECORD_BYTES);
                // Depth mode 0 returns to the mesh depth state for each instance. This also gives
                // a sky mesh its depth test, which SkyDrawsDepthTested relies on.
                if (!m->DepthMode) {
                    ctx->OMSetDepthStencilState(d->g_pDepthStencilState_Mesh, 0);
                }
                uint32_t drawFlags = flags;
                // Two bits of the instance go to bits 6 and 7. With draw group 5, shader bits 2
                // and the other bits clear, the flags are 5 + 128 = 133. Skinned meshes and the
                // other view modes skip this.
                if (!skinned && ViewMode() == 0) {
                    drawFlags = (drawFlags & ~0xC0u) | ((uint32_t)(instance->ShaderBits & 3) << 6);
                }
                Put(record, 280, drawFlags);
                const float* base = m->DiffuseColor;
                const MeshMaterialOverride& o = instance->Override;
                const bool overridden = o.Enabled && o.ShaderId >= 0;
                if (overridden) {
                    // The overrides are applied to a copy, so the subset's values stay whole for
                    // the refresh before the next instance.
                    CBMaterialPBR copy = pbr;
                    ApplyDrawOverrides(&o, &copy);
                    const uint8_t updates = vb.ConstantUpdatesOn;
                    vb.ConstantUpdatesOn = 1;
                    vb.UpdateSecondConstants(&copy);
                    vb.ConstantUpdatesOn = updates;
                    base = o.Color;
                    // An override shader that is not there leaves the subset's own bound.
                    const ShaderEntry* over = ViewMode() != 3 && ViewMode() != 4
                                                  ? GetShaderForDraw(o.ShaderId, L"DrawMesh override")
                                                  : nullptr;
                    // Colour and material overrides hold even when the shader is missing; the
                    // shader binds alone depend on it.
                    if (over) {
                        BindVertexShader(ctx, over->VertexShader);
                        BindPixelShader(ctx, over->PixelShader);
                        overrideShaders = true;
                    }
                    // The second buffer now holds this instance's values, so the next one has to
                    // upload the subset's again.
                    refresh = true;
                }
                WriteInstance(record, instance, m->DiffuseColor, base);
                // The displacement grows with the length of the scale vector: scale 1, 1, 1 has
                // length 1.732, so strength 100 gives about 0.173. Without tessellation it is 0.
                const float tessScale =
                    tessellate ? LengthFloat3(qeFloat3(instance->State.Scale[0], instance->State.Scale[1],
                                                       instance->State.Scale[2]))
                                     * m->DisplacementStrength / 1000.0f
                               : 0.0f;
                Put(record, 272, tessScale);
                vb.UpdateTessellationConstants(list->TessellationConstants);
                // The upload comes after the last change to the record; a value put in later would
                // miss this draw.
                vb.UpdateConstants(record);
                if (skinned && instance->Animation && instance->Animation->Master) {
                    StartProfileTimer(19);
                    UploadBones(ctx, mesh, instance);
                    StopProfileTimer(19);
                }
                // Set this late on purpose: the depth state chosen for depth mode 0 above would
                // replace it if it came earlier.
                if (mesh->RenderClass == 16384) {
                    ctx->OMSetDepthStencilState(d->g_pDepthStencilState_GUI, 0);
                    SetSampler(ctx, 0, d->g_pSamplerAnisotropic);
                }
                if (Settings.LogDraws) {
                    LogMessage(L"DrawMesh DrawIndexed <%s>", mesh->FileName);
                }
                ctx->DrawIndexed((UINT)indexCount, (UINT)subset->FirstIndex, 0);
                // Draws the same triangles again as black lines. The colour in the record needs no
                // restoring, because every instance writes its own, but the rasterizer state has
                // to go back to that of the current pass.
                if (Settings.Wireframe && ViewMode() != 2) {
                    ctx->RSSetState(d->g_pRasterizerBothSideWireframe);
                    const float black[4] = { 0, 0, 0, 1 };
                    PutFloats(record, 288, black, 4);
                    vb.UpdateConstants(record);
                    ctx->DrawIndexed((UINT)indexCount, (UINT)subset->FirstIndex, 0);
                    if (rasterizer) {
                        ctx->RSSetState(pass == 1 ? d->g_pRasterizerFrontSide : rasterizer);
                    }
                }
                // The wireframe overlay is not counted, so the statistics stay the same with it
                // on.
                CountDraw(indexCount, MC_DrawMesh);
                draws++;
                if (Settings.LogDrawsAfter) {
                    LogMessage(L"DrawIndexedA %d %d <%s>", mesh->SlotNumber, (int)i, mesh->FileName);
                }
            }
        }

        // Give borrowed registers back and clear the optional stages.
        GiveBackBorrowedMeshViews();
        ctx->HSSetShader(nullptr, nullptr, 0);
        ctx->DSSetShader(nullptr, nullptr, 0);
        ctx->GSSetShader(nullptr, nullptr, 0);
        // The next subset may not be tessellated and does not set the topology itself.
        if (tessellate) {
            ctx->IASetPrimitiveTopology(D3D11_PRIMITIVE_TOPOLOGY_TRIANGLELIST);
        }
    }
    // The statistics switch, or the console's one-frame request for the draw log.
    if ((Settings.Statistics || d->LogDrawCalls) && mesh->MeshSubset.ElementNum() > 0) {
        const int32_t first = mesh->MeshSubset[0]->EndIndex;
        // A rough size, taken from the end index of the first subset for every draw. With 4 draws
        // and an end index of 900 the product is 3600, over 3002, and the line shows 300 (1200).
        // Lighter meshes with up to 10 draws are left out of the log.
        if (draws > 10 || draws * first > 3002) {
            LogMessage(L"Draw<%s><%s> InstNo:%d Poly: %d (%d)", mesh->FileName, mesh->MaterialFileName, draws, first / 3,
                       draws * first / 3);
        }
    }
    RENDER_UNLOCK();
}

// A sky mesh's draws test and write the depth when every subset's material has depth mode
// 0 (its instances are drawn with the mesh depth state); other modes leave it untested.
static bool SkyDrawsDepthTested(QE_Mesh* mesh)
{
    // Subsets without a usable material are passed over, so a sky mesh with none at all counts as
    // depth tested.
    const uint32_t materials = mesh->MeshMaterials.ElementNum();
    for (uint32_t j = 0; j < mesh->MeshSubset.ElementNum(); j++) {
        const int32_t number = mesh->MeshSubset[j]->MaterialNumber;
        const CMaterial* m = number >= 0 && (uint32_t)number < materials ? GetMaterial(*mesh->MeshMaterials[(uint32_t)number])
                                                                        : nullptr;
        if (m && m->DepthMode != 0) {
            return false;
        }
    }
    return true;
}

// Draws in a fixed order: untested sky, opaque meshes, tested sky, plazas, blended meshes,
// spheres. Blended meshes need the finished opaque picture behind them, so they must stay after
// it. Uses the engine root without a check.
void DrawSceneMeshes()
{
    RenderDevice* d = GetRenderDevice();
    if (!d || !d->Context) {
        return;
    }
    StaticMeshList* list = GetStaticMeshList();
    list->Counters[MC_Gui] = 0;
    // The frame has bound the shadow maps and the engine's shared textures (pixel
    // registers 3, 4, 5, 6 and 15) before the scene is drawn.
    d->Context->IASetPrimitiveTopology(D3D11_PRIMITIVE_TOPOLOGY_TRIANGLELIST);
    // One record is shared by all meshes of the frame. Values written here stay in it through
    // every DrawMesh call unless that call writes the same offset.
    uint8_t* record = list->FrameConstants;
    WriteCameraToRecord(record, GetMainCamera());
    // Turns a view mode into the channel number the shaders read at 444: mode 5 gives 1 and mode 8
    // gives 10. Modes outside the table give 0.
    static const int32_t CHANNELS[20] = { 0, 8, 0, 0, 0, 1, 2, 3, 10, 4, 5, 6, 7, 0, 9, 11, 12, 13, 14, 8 };
    const int32_t mode = ViewMode();
    Put(record, 444, mode >= 0 && mode < 20 ? CHANNELS[mode] : 0);
    const uint32_t switches = (Settings.LightSwitches[0] ? 1u : 0u) | (Settings.LightSwitches[1] ? 2u : 0u)
                              | (Settings.LightSwitches[2] ? 4u : 0u);
    Put(record, 476, switches);
    bool display = false;
    // A single display switch that is on is enough to show the spheres during the game.
    for (uint8_t s : Settings.DisplaySwitches) {
        display = display || s;
    }
    // The sky first, as the order of the classes has it, where its depth is not tested;
    // a depth-tested sky after the opaque meshes instead: it lies behind them, so the
    // picture and the depth are the same, and the depth test keeps it off every pixel they
    // cover (in the game's view from above, the whole screen).
    auto drawSky = [&](bool depthTested) {
        for (uint32_t i = 0; i < list->Slots.ElementNum(); i++) {
            QE_Mesh* mesh = list->Slots[i];
            // Each sky mesh fits just one of the two calls, so it is drawn once, either before or
            // after the opaque meshes.
            if (mesh->InUse && mesh->RenderClass == MESH_CLASS_SKY && mesh->LoadState == MESH_LOADED && Settings.SkyOn &&
                SkyDrawsDepthTested(mesh) == depthTested) {
                DrawMesh(mesh, record, 0);
            }
        }
    };
    drawSky(false);
    for (uint32_t i = 0; i < list->Slots.ElementNum(); i++) {
        QE_Mesh* mesh = list->Slots[i];
        // A bit test, unlike the equality used for the sky and the spheres, so a class value that
        // also has other bits set is still taken.
        if (mesh->InUse && (mesh->RenderClass & MESH_CLASS_DEFAULT)) {
            DrawMesh(mesh, record, 0);
        }
    }
    drawSky(true);
    // The city plazas lie on the opaque ground and under whatever blends over it.
    if (MeshDrawServicesTable.DrawPlazas) {
        MeshDrawServicesTable.DrawPlazas();
    }
    for (uint32_t i = 0; i < list->Slots.ElementNum(); i++) {
        QE_Mesh* mesh = list->Slots[i];
        if (mesh->InUse && (mesh->RenderClass & MESH_CLASS_BLENDED)) {
            DrawMesh(mesh, record, 0);
        }
    }
    for (uint32_t i = 0; i < list->Slots.ElementNum(); i++) {
        QE_Mesh* mesh = list->Slots[i];
        if (mesh->InUse && mesh->RenderClass == MESH_CLASS_SPHERE && (!QEngine->InGame || display)) {
            DrawMesh(mesh, record, 0);
        }
    }
}

// A reduced scene: no sky, no plazas, and no geometry shaders, since it draws with pass kind 1.
// Classes are compared for equality here, so a mesh with extra class bits is not drawn.
void DrawScreenshotMeshes()
{
    RenderDevice* d = GetRenderDevice();
    if (!d || !d->Context) {
        return;
    }
    StaticMeshList* list = GetStaticMeshList();
    // Held over the whole pass while DrawMesh takes it again for each mesh, so the lock has to
    // allow nesting on one thread.
    RENDER_LOCK();
    list->Counters[MC_Gui] = 0;
    d->Context->IASetPrimitiveTopology(D3D11_PRIMITIVE_TOPOLOGY_TRIANGLELIST);
    uint8_t* record = list->FrameConstants;
    WriteCameraToRecord(record, GetMainCamera());
    const int32_t classes[3] = { MESH_CLASS_DEFAULT, MESH_CLASS_BLENDED, MESH_CLASS_SPHERE };
    for (int32_t c = 0; c < 3; c++) {
        if (classes[c] == MESH_CLASS_SPHERE && QEngine->InGame) {
            continue;
        }
        for (uint32_t i = 0; i < list->Slots.ElementNum(); i++) {
            QE_Mesh* mesh = list->Slots[i];
            if (mesh->InUse && mesh->RenderClass == classes[c]) {
                DrawMesh(mesh, record, 1);
            }
        }
    }
    RENDER_UNLOCK();
}

namespace {

// The common check of the simpler draws. It looks at the load state and at the vertex and index
// buffers, not at the constant buffer or the instances, which those draws have to see to
// themselves.
bool ReadyForShadow(QE_Mesh* mesh)
{
    return mesh && mesh->Ready && !mesh->LoadFailed && mesh->InUse && mesh->LoadState == MESH_LOADED
           && mesh->MeshVertexBuffer.VertexBuffer && mesh->MeshVertexBuffer.IndexBuffer;
}

// Binds on the context directly, past every cache; the 32-bit index format must match the index
// buffer.
void SetMeshBuffers(ID3D11DeviceContext* ctx, QE_Mesh* mesh)
{
    CVertexBuffer& vb = mesh->MeshVertexBuffer;
    const UINT stride = (UINT)vb.Stride;
    const UINT offset = 0;
    ctx->IASetVertexBuffers(0, 1, &vb.VertexBuffer, &stride, &offset);
    ctx->IASetIndexBuffer(vb.IndexBuffer, DXGI_FORMAT_R32_UINT, 0);
    ctx->IASetPrimitiveTopology(D3D11_PRIMITIVE_TOPOLOGY_TRIANGLELIST);
}

// Null for a number outside the mesh's materials, so callers skip the subset with one test. The
// subset index itself is not checked and must be below the subset count.
const CMaterial* SubsetMaterial(QE_Mesh* mesh, int32_t j)
{
    const int32_t materials = (int32_t)mesh->MeshMaterials.ElementNum();
    const int32_t number = mesh->MeshSubset[(uint32_t)j]->MaterialNumber;
    return number >= 0 && number < materials ? GetMaterial(*mesh->MeshMaterials[(uint32_t)number]) : nullptr;
}

}   // namespace

// Issues one draw per subset that casts a shadow. Shaders, layout and the world matrix must
// already be set by the caller, and instances are not looked at, so this is called once for each
// object to be drawn.
void DrawMeshShadow(QE_Mesh* mesh, bool alphaTested)
{
    RenderDevice* d = GetRenderDevice();
    if (!ReadyForShadow(mesh) || !d || !d->Context) {
        return;
    }
    RENDER_LOCK();
    ID3D11DeviceContext* ctx = d->Context;
    SetMeshBuffers(ctx, mesh);
    // Stops at the smaller of the stored count and the real array size, so a count that is too
    // high cannot index past the array.
    for (int32_t j = 0; j < mesh->SubsetsNo && j < (int32_t)mesh->MeshSubset.ElementNum(); j++) {
        const CMaterial* m = SubsetMaterial(mesh, j);
        if (!m || !m->ShadowCast) {
            continue;
        }
        // The alpha test needs the picture, taken from the material's first texture. A material
        // without textures gets a null view, which samples as zero.
        if (alphaTested) {
            SetSampler(ctx, 0, d->g_pSamplerLinear);
            ID3D11ShaderResourceView* view = m->Textures.ElementNum() ? EntryView(m->Textures[0]) : nullptr;
            ctx->PSSetShaderResources(0, 1, &view);
        }
        const MeshSubsetRecord* subset = mesh->MeshSubset[(uint32_t)j];
        if (Settings.LogDraws) {
            LogMessage(L"DrawMeshShadow DrawIndexed <%s>", mesh->FileName);
        }
        ctx->DrawIndexed((UINT)(subset->EndIndex - subset->FirstIndex), (UINT)subset->FirstIndex, 0);
        Settings.DrawCalls++;
    }
    RENDER_UNLOCK();
}

// Draws the subsets that cast ambient occlusion for each visible instance nearer than maxDistance
// and returns the number of draws. The shaders come from the caller; the matrices go through
// perObject at vertex register 0.
int32_t DrawMeshNormalDepth(QE_Mesh* mesh, const qeMatrix& view, const qeMatrix& projection, const qeFloat3& eye,
                            float maxDistance, ID3D11Buffer* perObject)
{
    RenderDevice* d = GetRenderDevice();
    if (!ReadyForShadow(mesh) || !d || !d->Context || !perObject) {
        return 0;
    }
    ID3D11DeviceContext* ctx = d->Context;
    int32_t draws = 0;
    RENDER_LOCK();
    SetMeshBuffers(ctx, mesh);
    ctx->VSSetConstantBuffers(0, 1, &perObject);
    const float factor[4] = { 1.0f, 1.0f, 1.0f, 1.0f };
    for (int32_t j = 0; j < mesh->SubsetsNo && j < (int32_t)mesh->MeshSubset.ElementNum(); j++) {
        const CMaterial* m = SubsetMaterial(mesh, j);
        if (!m || !m->SSAOCast) {
            continue;
        }
        const MeshSubsetRecord* subset = mesh->MeshSubset[(uint32_t)j];
        for (uint32_t i = 0; i < mesh->MeshInstances.ElementNum(); i++) {
            const MeshInstance* instance = mesh->MeshInstances[i];
            if (!instance || !instance->State.InUse || !instance->State.Visible || !instance->State.InView) {
                continue;
            }
            const qeFloat3 at(instance->World.m[3][0], instance->World.m[3][1], instance->World.m[3][2]);
            // Measured from the instance's origin, not its bounds. An instance at exactly
            // maxDistance is left out.
            if (DistanceFloat3(at, eye) >= maxDistance) {
                continue;
            }
            // World, view, projection, and the normals' matrix: the inverse transpose of the
            // world without its translation, then the view; all transposed for the shader.
            qeMatrix rotation = instance->World;
            // Translation must not touch normals, so it goes before the inversion. The inverse
            // transpose keeps normals at right angles under uneven scale: a world scaled by 2
            // along x scales the normal's x by 0.5.
            rotation.m[3][0] = rotation.m[3][1] = rotation.m[3][2] = 0.0f;
            qeMatrix inverse, inverseTranspose, normals;
            InvertMatrix(inverse, rotation);
            MatrixTranspose(inverseTranspose, inverse);
            MatrixMultiply(normals, inverseTranspose, view);
            // The order in the array is the layout the shader reads: world, view, projection,
            // normals, 256 bytes in all.
            alignas(16) qeMatrix block[4];
            MatrixTranspose(block[0], instance->World);
            MatrixTranspose(block[1], view);
            MatrixTranspose(block[2], projection);
            MatrixTranspose(block[3], normals);
            WriteConstantBuffer(ctx, perObject, block);
            ctx->RSSetState(d->g_pRasterizer);
            ctx->OMSetBlendState(d->g_pBlendState_NoBlend, factor, 0xffffffff);
            ctx->DrawIndexed((UINT)(subset->EndIndex - subset->FirstIndex), (UINT)subset->FirstIndex, 0);
            Settings.DrawCalls++;
            draws++;
        }
    }
    RENDER_UNLOCK();
    return draws;
}

// Like DrawMeshShadow but with its own vertex shader and the bones of one instance. A null
// instance draws the bind pose. The pixel shader is left as the caller set it.
void DrawMeshShadowSkinned(QE_Mesh* mesh, MeshInstance* instance)
{
    RenderDevice* d = GetRenderDevice();
    if (!ReadyForShadow(mesh) || !d || !d->Context || Settings.SkinnedShadowShader < 0) {
        return;
    }
    const ShaderEntry* shader = GetShaderForDraw(Settings.SkinnedShadowShader, L"DrawMeshShadowSkinned");
    if (!shader) {
        return;
    }
    RENDER_LOCK();
    ID3D11DeviceContext* ctx = d->Context;
    ctx->IASetInputLayout(shader->InputLayout);
    ctx->VSSetShader(shader->VertexShader, nullptr, 0);
    SetMeshBuffers(ctx, mesh);
    for (int32_t j = 0; j < mesh->SubsetsNo && j < (int32_t)mesh->MeshSubset.ElementNum(); j++) {
        const CMaterial* m = SubsetMaterial(mesh, j);
        if (!m || !m->ShadowCast) {
            continue;
        }
        UploadBones(ctx, mesh, instance);
        const MeshSubsetRecord* subset = mesh->MeshSubset[(uint32_t)j];
        if (Settings.LogDraws) {
            LogMessage(L"DrawMeshShadow DrawIndexed <%s>", mesh->FileName);
        }
        ctx->DrawIndexed((UINT)(subset->EndIndex - subset->FirstIndex), (UINT)subset->FirstIndex, 0);
        Settings.DrawCalls++;
    }
    RENDER_UNLOCK();
}

// Shows a collision mesh in the given colour and then its edges in black. It writes into the
// shared frame record, so world, combined matrix and colour there are changed afterwards.
void DrawCollisionMesh(QE_Mesh* mesh, const qeMatrix& world, const float colour[4])
{
    RenderDevice* d = GetRenderDevice();
    if (!ReadyForShadow(mesh) || !d || !d->Context || Settings.CollisionShader < 0
        || mesh->MeshInstances.ElementNum() == 0) {
        return;
    }
    const ShaderEntry* shader = GetShaderForDraw(Settings.CollisionShader, L"DrawCollisionMesh");
    if (!shader) {
        return;
    }
    RENDER_LOCK();
    ID3D11DeviceContext* ctx = d->Context;
    CVertexBuffer& vb = mesh->MeshVertexBuffer;
    SetMeshBuffers(ctx, mesh);
    ctx->OMSetDepthStencilState(d->g_pDepthStencilState_Particle, 0);
    SetSampler(ctx, 0, d->g_pSamplerLinear);
    ctx->IASetInputLayout(shader->InputLayout);
    ctx->VSSetShader(shader->VertexShader, nullptr, 0);
    ctx->PSSetShader(shader->PixelShader, nullptr, 0);
    ctx->VSSetConstantBuffers(0, 1, &vb.ConstantBuffer);
    ctx->PSSetConstantBuffers(0, 1, &vb.ConstantBuffer);
    ctx->RSSetState(d->g_pRasterizerBothSide);
    const float factor[4] = { 0, 0, 0, 0 };
    ctx->OMSetBlendState(d->g_pBlendState_AlphaBlend, factor, 0xFFFFFFFF);
    uint8_t* record = GetStaticMeshList()->FrameConstants;
    // The world passed in is used on top of the first instance's scale, which is why a mesh
    // without instances was turned away above.
    const float* scale = mesh->MeshInstances[0]->State.Scale;
    qeMatrix scaling;
    qeMatrix full;
    MatrixScaling(scaling, scale[0], scale[1], scale[2]);
    // Scaling comes first in row vector order, so it acts along the mesh's own axes, before
    // rotation and translation.
    MatrixMultiply(full, scaling, world);
    PutTransposed(record, 0, full);
    qeMatrix wvp = full;
    if (PassViewProjectionSet) {
        MatrixMultiply(wvp, full, PassViewProjection);
    }
    PutTransposed(record, 192, wvp);
    PutFloats(record, 288, colour, 4);
    vb.UpdateConstants(record);
    if (Settings.LogDraws) {
        LogMessage(L"DrawCollisionMesh DrawIndexed <%s>", mesh->FileName);
    }
    // Draws the whole index buffer at once, whatever the subsets or materials are.
    ctx->DrawIndexed((UINT)vb.IndexCount, 0, 0);
    CountDraw(vb.IndexCount, MC_DrawCollisionMesh);
    ctx->RSSetState(d->g_pRasterizerBothSideWireframe);
    const float black[4] = { 0, 0, 0, 1 };
    PutFloats(record, 288, black, 4);
    vb.UpdateConstants(record);
    ctx->DrawIndexed((UINT)vb.IndexCount, 0, 0);
    RENDER_UNLOCK();
}

// Draws the first subset for each drawable instance with the shaders, textures and rasterizer
// state the caller has bound. The record must already hold the camera's view and projection.
void JustDraw(QE_Mesh* mesh, uint8_t* record)
{
    RenderDevice* d = GetRenderDevice();
    if (!ReadyForShadow(mesh) || !d || !d->Context || mesh->MeshSubset.ElementNum() == 0) {
        return;
    }
    CVertexBuffer& vb = mesh->MeshVertexBuffer;
    if (vb.VertexType != VD_XYZNTUV && vb.VertexType != VD_XYZNTUVSKINN) {
        return;
    }
    RENDER_LOCK();
    ID3D11DeviceContext* ctx = d->Context;
    const MeshSubsetRecord* subset = mesh->MeshSubset[0];
    const CMaterial* m = SubsetMaterial(mesh, 0);
    ctx->IASetIndexBuffer(vb.IndexBuffer, DXGI_FORMAT_R32_UINT, 0);
    const UINT stride = (UINT)vb.Stride;
    const UINT offset = 0;
    ctx->IASetVertexBuffers(0, 1, &vb.VertexBuffer, &stride, &offset);
    SetSampler(ctx, 0, d->g_pSamplerLinear);
    SetSampler(ctx, 1, d->g_pSamplerCube);
    SetSampler(ctx, 2, d->m_pSamShadowPCF);
    ctx->OMSetDepthStencilState(d->g_pDepthStencilState_Mesh, 0);
    Put(record, 256, (float)QEngine->ClockSeconds);
    ctx->VSSetConstantBuffers(0, 1, &vb.ConstantBuffer);
    ctx->PSSetConstantBuffers(0, 1, &vb.ConstantBuffer);
    ctx->VSSetConstantBuffers(3, 1, &vb.SecondConstantBuffer);
    ctx->PSSetConstantBuffers(3, 1, &vb.SecondConstantBuffer);
    // Without a material the second buffer keeps its earlier content, and the instances are drawn
    // in white times their tint.
    if (m) {
        CBMaterialPBR pbr;
        FillMaterialPBR(m, &pbr);
        vb.UpdateSecondConstants(&pbr);
    }
    const float white[4] = { 1, 1, 1, 1 };
    for (uint32_t i = 0; i < mesh->MeshInstances.ElementNum(); i++) {
        MeshInstance* instance = mesh->MeshInstances[i];
        if (!Drawable(instance)) {
            continue;
        }
        PutFloats(record, 368, &instance->State.ShaderVectors[0][0], 16);
        FillLightConstants(&d->Lights, record, MESH_RECORD_BYTES);
        // A negative alpha means no value of its own, so the one already in the record stays in
        // force.
        if (instance->State.Color[3] >= 0) {
            Put(record, 276, instance->State.Color[3]);
        }
        Put(record, 284, instance->LodFade);
        Put(record, 432, (float)instance->Highlight);
        WriteInstance(record, instance, m ? m->DiffuseColor : white, m ? m->DiffuseColor : white);
        vb.UpdateConstants(record);
        if (Settings.LogDraws) {
            LogMessage(L"JustDraw DrawIndexed <%s>", mesh->FileName);
        }
        ctx->DrawIndexed((UINT)(subset->EndIndex - subset->FirstIndex), (UINT)subset->FirstIndex, 0);
        Settings.DrawCalls++;
    }
    RENDER_UNLOCK();
}

// Camera constants ---------------------------------------------------------------------------

void UpdateCameraConstants(uint8_t* block, float& aspect, float nearPlane, float farPlane)
{
    CCamera* camera = GetMainCamera();
    // Changes the main camera itself, not just the block. A WriteCameraToRecord that runs later
    // picks up this projection; an earlier one keeps the old combined matrix until it is written
    // again.
    SetCameraProjection(camera, camera->FieldOfView, aspect, nearPlane, farPlane);
    PutTransposed(block, 64, camera->ShaderView);
    PutTransposed(block, 128, camera->Projection);
    const qeFloat3 position = camera->Position + QEngine->WorldOriginOffset;
    Put(block, 260, position);
}

// Built up by two functions: the reflection blend in the first 12 bytes and the camera from 64 on.
// Neither touches the other's part, so each can be refreshed alone.
static uint8_t FrameBlock[FRAME_BLOCK_BYTES];

void SetFrameReflectionBlend(int32_t current, int32_t next, float weight)
{
    Put(FrameBlock, 0, current);
    Put(FrameBlock, 4, next);
    Put(FrameBlock, 8, weight);
    // Without a blend in progress the second register repeats the first (the record's
    // start value names texture 0 as its next, which is no ambient's).
    Settings.EnvironmentTexture = current;
    // With current 7 and next 9, a weight of 0.25 gives 9 and a weight of 0 gives 7. The new
    // choice reaches register 15 when BindBlendedEnvironmentView next runs.
    Settings.BlendedEnvironmentTexture = weight > 0.0f ? next : current;
}

// Points at the live block, so its content changes with later updates; a caller that needs one
// frame's values must copy them.
const uint8_t* GetFrameConstantBlock()
{
    return FrameBlock;
}

// Updates the main camera's projection for this viewport and sends the block to the first engine
// constant buffer, which DrawMesh binds at pixel register 4. Call it after the reflection blend is
// set, so that both go up together.
void UploadFrameCameraBlock(const D3D11_VIEWPORT* viewport)
{
    RenderDevice* d = GetRenderDevice();
    if (!d || !d->Context || !viewport) {
        return;
    }
    RENDER_LOCK();
    // Camera constants of the per-frame block (view at 64, projection at 128, camera
    // position at 260); the reflection blend at its start was set by the game's update.
    uint8_t* frameBlock = FrameBlock;
    // A width of 1920 over a height of 1080 gives about 1.778. A viewport of zero height uses 1,
    // which avoids the division by zero.
    float aspect = viewport->Height > 0 ? viewport->Width / viewport->Height : 1.0f;
    CCamera* camera = GetMainCamera();
    // A near plane of zero or less would spoil the projection, so 0.5 takes its place. The far
    // plane comes from the engine, not from the camera.
    UpdateCameraConstants(frameBlock, aspect, camera->NearPlane > 0 ? camera->NearPlane : 0.5f, QEngine->FarPlaneDistance);
    // Without the buffer the upload is skipped, but the camera and the block have been updated for
    // those who read them.
    if (d->ConstantBuffers[0]) {
        WriteConstantBuffer(d->Context, d->ConstantBuffers[0], frameBlock);
    }
    RENDER_UNLOCK();
}

