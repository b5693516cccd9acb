/*
 * Screen-space occlusion is worked out in three steps: nearby static meshes are drawn into a
 * normal-depth image, a full-screen quad turns that image into an occlusion map in AOTargetA, and
 * blur passes go back and forth between AOTargetA and AOTargetB, ending in A.
 * RenderAmbientOcclusion runs the steps in order, and BindAmbientMapForReceivers hands a map to
 * the pixel shaders that receive it. InitSSAOShaders and the two builders that fill the shared
 * record have to run before the first frame. The order of binding matters throughout, since
 * Direct3D 11 does not let an image be read while it is the render target.
 */
#include "QE_SSAO.h"
#include "QE_Assembly.h"
#include "QE_EngineGlobal.h"
#include "QE_PostEffect.h"
#include "QE_RenderDevice.h"
#include "QE_ShaderList.h"
#include "QE_String.h"
#include "QE_VertexList.h"
#include "QE_VertexBuffer.h"
#include "QE_Camera.h"
#include "QE_MeshDraw.h"
#include "QE_StaticMeshList.h"

#include <cmath>
#include <cstdlib>
#include <cstdio>
#include <cstring>

namespace {

// RenderSSAO copies this record into its constants on each call, so a change made through
// GetSSAORecord shows in the next occlusion pass.
SSAORecord Record;
// -1 means not created yet. DrawSSAOQuad puts the error shader in place of a negative number,
// while RenderSSAONormalDepth then draws nothing.
int32_t NormalDepthShader = -1;
int32_t NormalDepthSkinnedShader = -1;
int32_t BlurShader = -1;
int32_t OcclusionShader = -1;

const int32_t SSAO_BUFFER_INDEX = 2;           // the render core's 384-byte buffer
const int32_t BLUR_BUFFER_INDEX = 1;           // the render core's 16-byte buffer
const int32_t PER_OBJECT_BUFFER_INDEX = 4;     // the render core's 256-byte buffer: four matrices
const float   SSAO_CASTER_DISTANCE = 150.0f;   // only geometry this near casts occlusion

int32_t CompileSSAOShader(const wChar* name, int32_t vertexType)
{
    wChar path[SHADER_PATH_CAPACITY];
    _snwprintf(path, SHADER_PATH_CAPACITY - 1, L"%s\\Shaders\\%s", QEngine->DataFolder, name);
    // _snwprintf writes no terminator when the text fills its limit, so the last cell is set by
    // hand; a path that is too long is cut off.
    path[SHADER_PATH_CAPACITY - 1] = 0;
    return CreateShaderFromFile(path, vertexType, 0, GetGlobalShaderMacros());
}

// The caller has to bind the target, textures and samplers first. The same constants go to the
// vertex and the pixel stage, and the six indices make up the two triangles of the quad.
void DrawSSAOQuad(int32_t shaderNumber, ID3D11Buffer* constants)
{
    RenderDevice* device = GetRenderDevice();
    ID3D11DeviceContext* context = device->Context;
    const ShaderEntry* shader = GetShaderForDraw(shaderNumber < 0 ? ErrorShaderNumber : shaderNumber, L"DrawSSAOQuad");
    if (!shader) {
        return;                                // the occlusion map keeps its clear value
    }
    context->IASetInputLayout(shader->InputLayout);
    context->VSSetShader(shader->VertexShader, nullptr, 0);
    context->PSSetShader(shader->PixelShader, nullptr, 0);
    context->VSSetConstantBuffers(0, 1, &constants);
    context->PSSetConstantBuffers(0, 1, &constants);
    context->IASetPrimitiveTopology(D3D11_PRIMITIVE_TOPOLOGY_TRIANGLELIST);
    const UINT stride = sizeof(VertexXYZNTUV);
    const UINT offset = 0;
    context->IASetVertexBuffers(0, 1, &device->QuadAVertexBuffer, &stride, &offset);
    context->IASetIndexBuffer(device->QuadAIndexBuffer, DXGI_FORMAT_R16_UINT, 0);
    device->LastIndexBuffer = nullptr;         // the mesh draws rebind their 32-bit buffer
    device->LastVertexBuffer = nullptr;
    const float factor[4] = { 1.0f, 1.0f, 1.0f, 1.0f };
    context->OMSetBlendState(device->g_pBlendState_NoBlend, factor, 0xffffffff);
    // The quad has to reach every pixel of the viewport, so it is drawn without a depth test;
    // BindAlone has bound no depth buffer either.
    context->OMSetDepthStencilState(device->g_pDepthStencilState_NoDepth, 0);
    context->RSSetState(device->g_pRasterizer);
    context->DrawIndexed(6, 0, 0);
}

D3D11_VIEWPORT OcclusionViewport()
{
    return { 0.0f, 0.0f, (float)QEngine->AOTargetWidth, (float)QEngine->AOTargetHeight, 0.0f, 1.0f };
}

// View slots 0 and 1 are emptied before the target is set, because the new target may still be
// bound there for reading. A null target is bound but not cleared, and the viewport is set to the
// map's size in either case.
void BindAlone(ID3D11RenderTargetView* target, const float clear[4])
{
    ID3D11DeviceContext* context = GetRenderDevice()->Context;
    ID3D11ShaderResourceView* none[2] = {};
    context->PSSetShaderResources(0, 2, none);
    context->OMSetRenderTargets(1, &target, nullptr);
    if (target) {
        context->ClearRenderTargetView(target, clear);
    }
    const D3D11_VIEWPORT viewport = OcclusionViewport();
    context->RSSetViewports(1, &viewport);
}

} // namespace

void InitSSAOShaders()
{
    NormalDepthShader = CompileSSAOShader(L"SSAONormalDepth.fx", VD_XYZNTUV);
    NormalDepthSkinnedShader = CompileSSAOShader(L"SSAONormalDepthSkinn.fx", VD_XYZNTUVSKINN);
    BlurShader = CompileSSAOShader(L"SSAOBlur.fx", VD_XYZNTUV);
    OcclusionShader = CompileSSAOShader(L"SSAO.fx", VD_XYZNTUV);
}

void BuildSSAOFrustumCorners(SSAORecord* record, float aspect)
{
    const float a = tanf(0.3926991f) * 600.0f;
    const float b = aspect * a;
    record->FrustumCorners[0] = qeFloat4(-b, -a, 600.0f, 0.0f);
    record->FrustumCorners[1] = qeFloat4(-b, a, 600.0f, 0.0f);
    record->FrustumCorners[2] = qeFloat4(b, a, 600.0f, 0.0f);
    record->FrustumCorners[3] = qeFloat4(b, -a, 600.0f, 0.0f);
}

void BuildSSAOOffsets(SSAORecord* record)
{
    // Eight cube corners and six axis directions, listed in opposite pairs, so that the directions
    // favour no side.
    static const float directions[SSAO_OFFSET_COUNT][3] = {
        { 1, 1, 1 },  { -1, -1, -1 }, { -1, 1, 1 }, { 1, -1, -1 }, { 1, 1, -1 }, { -1, -1, 1 }, { -1, 1, -1 },
        { 1, -1, 1 }, { -1, 0, 0 },   { 1, 0, 0 },  { 0, -1, 0 },  { 0, 1, 0 },  { 0, 0, -1 },  { 0, 0, 1 },
    };
    for (int32_t i = 0; i < SSAO_OFFSET_COUNT; i++) {
        qeFloat3 v(directions[i][0], directions[i][1], directions[i][2]);
        const float length = sqrtf(v.x * v.x + v.y * v.y + v.z * v.z);
        if (length > 0.0f) {
            v = v * (1.0f / length);
        }
        // The factor runs from 0.25 to just under 1. If rand() gives 500 it is 0.625, and the
        // direction (1, 1, 1), normalised to 0.577 per axis, becomes about 0.361 per axis. The
        // results depend on the state of rand().
        const float scale = (float)(rand() % 1000) / 1000.0f * 0.75f + 0.25f;
        record->Offsets[i] = qeFloat4(v * scale, 0.0f);
    }
    record->Tuning[0] = 0.03f;
    record->Tuning[1] = 2.0f;
}

SSAORecord* GetSSAORecord()
{
    return &Record;
}

// Offsets are written in bytes and divided by 4 because the slots are floats. The matrix ends at
// 0x040, the sample offsets at 0x120 and the corners at 0x160, and the last slot ends at 384
// bytes, the size of the buffer. The shader has to declare the same layout.
void FillSSAOConstants(float slots[96], const SSAORecord* record, const qeMatrix& projection, float mapWidth,
                       float mapHeight)
{
    memset(slots, 0, 96 * sizeof(float));
    // Turns clip space into map coordinates: x goes from -1..1 to 0..1 and y is flipped, so the
    // top left corner (-1, 1) becomes (0, 0). Combined with the projection, it takes a view-space
    // point to the map in one multiplication and a divide by w.
    const qeMatrix texture(0.5f, 0.0f, 0.0f, 0.0f, 0.0f, -0.5f, 0.0f, 0.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.5f, 0.5f, 0.0f,
                           1.0f);
    qeMatrix product;
    MatrixMultiply(product, projection, texture);
    memcpy(&slots[0x000 / 4], product.m, 64);
    memcpy(&slots[0x040 / 4], record->Offsets, sizeof(record->Offsets));
    memcpy(&slots[0x120 / 4], record->FrustumCorners, sizeof(record->FrustumCorners));
    const float radius[4] = { 0.5f, 0.2f, 2.0f, 0.05f };
    memcpy(&slots[0x160 / 4], radius, sizeof(radius));
    slots[0x170 / 4] = mapWidth;
    slots[0x174 / 4] = mapHeight;
    slots[0x178 / 4] = record->Tuning[0];
    slots[0x17c / 4] = record->Tuning[1];
}

// The limit is strict: a zoom factor of 0.6 runs the pass, 0.65 does not.
bool SSAORuns(bool occlusionOn, float zoomFactor)
{
    return occlusionOn && zoomFactor < 0.65f;
}

// The nearby occlusion casters of the frame's mesh list: static default-kind models with
// geometry, drawn through the main camera with the projection the frame set for the pass.
void RenderSSAONormalDepth()
{
    RenderDevice* device = GetRenderDevice();
    ID3D11DeviceContext* context = device->Context;
    context->IASetPrimitiveTopology(D3D11_PRIMITIVE_TOPOLOGY_TRIANGLELIST);
    (void)NormalDepthSkinnedShader;            // set up with the others; skinned models cast no occlusion
    const ShaderEntry* shader = NormalDepthShader >= 0 ? GetShaderForDraw(NormalDepthShader, L"RenderSSAONormalDepth")
                                                       : nullptr;
    StaticMeshList* meshes = GetStaticMeshList();
    const CCamera* camera = GetMainCamera();
    if (!shader || !meshes || !camera) {
        return;                                // the normal-depth image keeps its clear value
    }
    context->IASetInputLayout(shader->InputLayout);
    context->VSSetShader(shader->VertexShader, nullptr, 0);
    context->PSSetShader(shader->PixelShader, nullptr, 0);
    const qeFloat3 eye = camera->Position + QEngine->WorldOriginOffset;
    ID3D11Buffer* perObject = device->ConstantBuffers[PER_OBJECT_BUFFER_INDEX];
    for (uint32_t s = 0; s < meshes->Slots.ElementNum(); s++) {
        QE_Mesh* mesh = meshes->Slots[s];
        if (!mesh || !mesh->InUse || !mesh->Shown || mesh->RenderClass != MESH_CLASS_DEFAULT || mesh->SubsetsNo < 1 ||
            mesh->MeshSubset.ElementNum() == 0 || mesh->MeshInstances.ElementNum() == 0 ||
            mesh->MeshVertexBuffer.VertexType == VD_XYZNTUVSKINN) {
            continue;
        }
        // The first instance stands for the whole mesh: if it is animated or sorted as leaves,
        // none of the mesh's instances is drawn here.
        const MeshInstance* first = mesh->MeshInstances[0];
        // Skinned models and leaves (their sort category) cast no occlusion.
        if (!first || first->Animation || first->SortCategory == ASC_LEAVES || first->SortCategory == ASC_LEAVES_NO_FALL) {
            continue;
        }
        const int32_t draws = DrawMeshNormalDepth(mesh, camera->ShaderView, camera->Projection, eye,
                                                  SSAO_CASTER_DISTANCE, perObject);
        if (QEngine) {
            QEngine->DrawCallCounter += draws;
        }
    }
}

void RenderSSAO(const qeMatrix& projection)
{
    RenderDevice* device = GetRenderDevice();
    ID3D11DeviceContext* context = device->Context;
    const float black[4] = { 0.0f, 0.0f, 0.0f, 1.0f };
    // This comes before the views are bound: until now normalDepthTex may still be the render
    // target of the pass before, and Direct3D 11 would bind null in its place for reading.
    BindAlone(device->AOTargetA.RenderTargetView, black);
    float slots[96];
    FillSSAOConstants(slots, &Record, projection, (float)QEngine->AOTargetWidth, (float)QEngine->AOTargetHeight);
    ID3D11Buffer* buffer = device->ConstantBuffers[SSAO_BUFFER_INDEX];
    if (buffer) {
        WriteConstantBuffer(context, buffer, slots);
    }
    ID3D11ShaderResourceView* views[2] = { device->normalDepthTex.ShaderResourceView, device->NoiseTextureView };
    context->PSSetShaderResources(0, 2, views);
    // Point sampling returns stored normals and depths unmixed; a blend across an edge would give
    // a depth that belongs to neither surface.
    ID3D11SamplerState* samplers[2] = { device->g_pSamplerPointClamp, device->g_pSamplerPointWrap };
    context->PSSetSamplers(0, 2, samplers);
    DrawSSAOQuad(OcclusionShader, buffer);
}

// The pointers are cast without a check, so inputView must be a shader resource view and
// outputTarget a render target view, and they must belong to different images.
void BlurSSAOPass(void* inputView, void* outputTarget, bool horizontal)
{
    RenderDevice* device = GetRenderDevice();
    ID3D11DeviceContext* context = device->Context;
    const float black[4] = { 0.0f, 0.0f, 0.0f, 1.0f };
    BindAlone((ID3D11RenderTargetView*)outputTarget, black);
    // The first two values are the size of one texel: 1/960 and 1/540 for a 960 x 540 map. The map
    // size must not be 0.
    float constants[4] = { 1.0f / (float)QEngine->AOTargetWidth, 1.0f / (float)QEngine->AOTargetHeight, 0.0f,
                           GetPostEffectSystem()->Options.SsaoDepthFarPlane };
    const int32_t flag = horizontal ? 1 : 0;
    // The direction is stored as an integer's bits, 1 for horizontal, so the shader has to read
    // this slot as an integer; taken as a float, those bits would be almost 0.
    memcpy(&constants[2], &flag, sizeof(flag));
    ID3D11Buffer* buffer = device->ConstantBuffers[BLUR_BUFFER_INDEX];
    if (buffer) {
        WriteConstantBuffer(context, buffer, constants);
    }
    ID3D11ShaderResourceView* views[2] = { device->normalDepthTex.ShaderResourceView,
                                           (ID3D11ShaderResourceView*)inputView };
    context->PSSetShaderResources(0, 2, views);
    context->PSSetSamplers(0, 1, &device->g_pSamplerLinearClamp);
    DrawSSAOQuad(BlurShader, buffer);
    // The image just read is the target of the next pass, so it is released here.
    ID3D11ShaderResourceView* none = nullptr;
    context->PSSetShaderResources(1, 1, &none);
}

// Each round blurs horizontally from A to B and vertically from B back to A. After four rounds,
// eight passes, the result is in AOTargetA again, where RenderSSAO wrote it; an odd number of
// passes would leave it in B.
void BlurSSAO(int32_t)
{
    RenderDevice* device = GetRenderDevice();
    for (int32_t i = 0; i < 4; i++) {
        BlurSSAOPass(device->AOTargetA.ShaderResourceView, device->AOTargetB.RenderTargetView, true);
        BlurSSAOPass(device->AOTargetB.ShaderResourceView, device->AOTargetA.RenderTargetView, false);
    }
}

/*
================
RenderAmbientOcclusion

Before any scene drawing: the normal-depth image of nearby casters, the occlusion
pass and the blur, at the map's size; a white map when occlusion is off or the camera
is zoomed out.
================
*/
void RenderAmbientOcclusion(const SSAOFrame& frame, void (*marker)(const char* pass))
{
    RenderDevice* device = GetRenderDevice();
    if (!device || !device->Context) {
        return;
    }
    ID3D11DeviceContext* context = device->Context;
    const CPostEffectSystem* post = GetPostEffectSystem();
    const bool on = QEngine->AmbientOcclusionOn && post->Options.SsaoMapScale > 0.0f;
    if (!SSAORuns(on, frame.ZoomFactor)) {
        if (device->AOTargetA.RenderTargetView) {
            // White stands for no occlusion. Without the clear, the map of an earlier frame would
            // go on darkening the scene.
            const float white[4] = { 1.0f, 1.0f, 1.0f, 1.0f };
            context->ClearRenderTargetView(device->AOTargetA.RenderTargetView, white);
        }
        return;
    }
    const D3D11_VIEWPORT viewport = OcclusionViewport();
    context->RSSetViewports(1, &viewport);
    if (device->g_pAODepthStencilView) {
        context->ClearDepthStencilView(device->g_pAODepthStencilView, D3D11_CLEAR_DEPTH, 1.0f, 0);
    }
    context->OMSetRenderTargets(1, &device->normalDepthTex.RenderTargetView, device->g_pAODepthStencilView);
    if (device->normalDepthTex.RenderTargetView) {
        // Pixels that no mesh covers keep a depth of 100000, far behind the casters' limit of 150
        // and the corner plane at 600, and a normal that faces the camera.
        const float clear[4] = { 0.0f, 0.0f, -1.0f, 100000.0f };
        context->ClearRenderTargetView(device->normalDepthTex.RenderTargetView, clear);
    }
    context->OMSetDepthStencilState(device->g_pDepthStencilState_Mesh, 0);
    context->PSSetSamplers(0, 1, &device->g_pSamplerLinear);
    // With this option off the geometry is skipped, but the occlusion and blur passes still run on
    // the cleared image.
    if (post->Options.Ssao) {
        RenderSSAONormalDepth();
    }
    if (marker) {
        marker("ComputeSsao()");
    }
    RenderSSAO(frame.Projection);
    if (marker) {
        marker("BlurAmbientMap()");
    }
    BlurSSAO(4);
    // The passes ran at the map's size, so the full viewport is put back for the scene. AOTargetA
    // is still bound as the render target here and has to be replaced before the map can be read.
    const D3D11_VIEWPORT full = { 0.0f, 0.0f, (float)QEngine->BackBufferWidth, (float)QEngine->BackBufferHeight, 0.0f,
                                  1.0f };
    context->RSSetViewports(1, &full);
}

/*
================
BindAmbientMapForReceivers

The map goes through the mesh draw's engine views, so that a material that borrows the
register gives it back after its draw.
================
*/
void BindAmbientMapForReceivers(ID3D11DeviceContext* context, ID3D11ShaderResourceView* map, float screenWidth,
                                float screenHeight)
{
    RenderDevice* device = GetRenderDevice();
    if (!context || !device) {
        return;
    }
    // A screen size under 1 counts as having no map, which keeps the divisions below away from
    // zero.
    const bool on = map && screenWidth >= 1.0f && screenHeight >= 1.0f;
    // For a 1920 x 1080 screen the block is (1, 1/1920, 1/1080, 1); a pixel position times the
    // middle two values gives map coordinates from 0 to 1. With no map all four are 0, and they
    // are still written, so that the values of an earlier map do not linger.
    const float block[4] = { on ? 1.0f : 0.0f, on ? 1.0f / screenWidth : 0.0f, on ? 1.0f / screenHeight : 0.0f,
                             on ? 1.0f : 0.0f };
    ID3D11Buffer* buffer = device->ConstantBuffers[AMBIENT_MAP_BUFFER];
    if (buffer) {
        WriteConstantBuffer(context, buffer, block);
    }
    context->PSSetConstantBuffers(AMBIENT_MAP_CONSTANTS_REGISTER, 1, &buffer);
    SetEnginePixelView((int32_t)AMBIENT_MAP_VIEW_REGISTER, on ? map : nullptr);
}
