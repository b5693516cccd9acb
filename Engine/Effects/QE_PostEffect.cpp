/*
 * Turns the rendered scene into the final image and copies that image to the back buffer, with one
 * shared PostEffectSystem holding the targets, chains, constant buffers, shader numbers and
 * settings. The creation functions fill it and ReleasePostEffectResources empties it again. In a
 * frame, RenderPreFinal writes the fog shadows and adds fog and sun glow. RenderPostEffects then
 * builds the bloom, composites into target 8 and passes the image between targets 8 and 0 up to
 * the FXAA draw, and DrawToBackBuffer shows the result. The passes bind their inputs by slot
 * number and share a 64-float constant block whose slots change meaning from pass to pass.
 */
#include "QE_PostEffect.h"
#include "QE_MeshDraw.h"
#include "QE_PostEffectShaders.h"
#include "QE_PostEffectTable.h"
#include "QE_EngineGlobal.h"
#include "QE_ForwardPlus.h"
#include "QE_Log.h"
#include "QE_RenderDevice.h"
#include "QE_ShaderList.h"
#include "QE_TextureList.h"
#include "QE_VertexList.h"

#include <cmath>
#include <cstring>

namespace {

// The single instance that the free functions below work on. Code elsewhere reaches it through
// GetPostEffectSystem.
CPostEffectSystem PostEffectSystem;

// Takes the pointer by reference so that the caller's own field becomes null. A second call on the
// same field then does nothing.
template <typename T> void ReleaseAndNull(T*& object)
{
    if (object) {
        object->Release();
        object = nullptr;
    }
}

// What each post target is: size divisor, format (0: the scene colour format),
// multisampled, mip-mapped.
struct PostTargetLayout {
    // The back buffer size is divided by this with integer division; 0 means that no target is
    // created for the row.
    int32_t Divisor;
    // Kept as a plain integer so that 0 can mean "use the device's SceneColorFormat", which is
    // known only at run time.
    int32_t Format;
    bool    Multisampled;
    bool    Mipped;
};

// The row number is the target number used as a literal throughout the passes, so rows cannot be
// reordered or removed without changing those numbers. This is why the unused row 14 keeps its
// place.
const PostTargetLayout TARGET_LAYOUTS[POST_TARGET_COUNT] = {
    { 1, 0,                           true,  false },   // 0 scene colour, ping-pong
    { 1, DXGI_FORMAT_R8G8B8A8_UNORM,  true,  false },   // 1 glow source
    { 1, DXGI_FORMAT_R8G8B8A8_UNORM,  true,  false },   // 2 third scene output
    { 1, DXGI_FORMAT_R8G8B8A8_UNORM,  false, false },   // 3 bloom result
    { 2, DXGI_FORMAT_R8G8B8A8_UNORM,  false, false },   // 4
    { 2, DXGI_FORMAT_R8G8B8A8_UNORM,  false, false },   // 5
    { 2, DXGI_FORMAT_R8G8B8A8_UNORM,  false, false },   // 6
    { 1, DXGI_FORMAT_R8G8B8A8_UNORM,  false, false },   // 7 single-sample copy
    { 1, DXGI_FORMAT_R8G8B8A8_UNORM,  true,  false },   // 8 ping-pong
    { 1, DXGI_FORMAT_R8G8B8A8_UNORM,  true,  false },   // 9
    { 1, DXGI_FORMAT_R8G8B8A8_UNORM,  true,  false },   // 10
    { 1, DXGI_FORMAT_R8_UNORM,        true,  false },   // 11 scene mask
    { 2, DXGI_FORMAT_R8G8_UNORM,      false, false },   // 12 fog shadows
    { 1, DXGI_FORMAT_R32_FLOAT,       false, false },   // 13 scene depth copy
    { 0, 0,                           false, false },   // 14 not used
    { 1, 0,                           false, true  },   // 15 resolved scene colour
    { 1, DXGI_FORMAT_R8G8B8A8_UNORM,  false, true  },   // 16 mip-mapped copy of 1
};

// 20 bytes per vertex, the stride DrawFullScreen passes. The member order has to agree with the
// input layout of the shaders drawn with it.
struct QuadVertex {
    float Position[3];
    float TexCoord[2];
};

// Corners in strip order: top left, top right, bottom left, bottom right, so four vertices give
// the two triangles. Clip-space y points up while texture v points down, hence v = 0 at y = 1.
const QuadVertex QUAD_VERTICES[4] = {
    { { -1.0f,  1.0f, 0.5f }, { 0.0f, 0.0f } },
    { {  1.0f,  1.0f, 0.5f }, { 1.0f, 0.0f } },
    { { -1.0f, -1.0f, 0.5f }, { 0.0f, 1.0f } },
    { {  1.0f, -1.0f, 0.5f }, { 1.0f, 1.0f } },
};

// A NaN fails both comparisons and is returned unchanged.
float Clamp01(float value)
{
    return value < 0.0f ? 0.0f : (value > 1.0f ? 1.0f : value);
}

// Null when there is no render device. The helpers below use the result directly, so a pass has to
// establish that a context exists before calling them.
ID3D11DeviceContext* Context()
{
    RenderDevice* device = GetRenderDevice();
    return device ? device->Context : nullptr;
}

// Null when the noise texture has no number or no view; binding that null simply leaves the slot
// empty.
ID3D11ShaderResourceView* NoiseView(const CPostEffectSystem* system)
{
    if (system->NoiseTexture < 0) {
        return nullptr;
    }
    ID3D11ShaderResourceView** view = GetTextureView(system->NoiseTexture);
    return view ? *view : nullptr;
}

ID3D11ShaderResourceView* DepthView()
{
    return GetRenderDevice()->FrameDepthTarget.ShaderResourceView;
}

ID3D11ShaderResourceView* OcclusionView()
{
    return GetRenderDevice()->AOTargetA.ShaderResourceView;
}

// Binds without a depth view. A null second target binds one target only, which lets
// RenderPreFinal use the same call with and without a glow output.
void BindTargets(ID3D11RenderTargetView* first, ID3D11RenderTargetView* second = nullptr)
{
    ID3D11RenderTargetView* views[2] = { first, second };
    Context()->OMSetRenderTargets(second ? 2 : 1, views, nullptr);
}

// A texture cannot be a render target and a shader input at once: Direct3D 11 drops the shader
// binding while the target is still bound. Passes call this before reading what they have just
// drawn.
void UnbindTargets()
{
    Context()->OMSetRenderTargets(0, nullptr, nullptr);
}

void BindResource(UINT slot, ID3D11ShaderResourceView* view)
{
    Context()->PSSetShaderResources(slot, 1, &view);
}

// Every pixel-shader slot a pass may have bound, emptied so that a target can be written.
void UnbindResources()
{
    // Covers slots 0 to 15 only. DrawToBackBuffer binds slots 20 and 21 as well and has to empty
    // those itself.
    ID3D11ShaderResourceView* none[16] = {};
    Context()->PSSetShaderResources(0, 16, none);
}

void SetFullViewport(int32_t divisor)
{
    // Uses the same integer division as the target creation, so the viewport covers a target of
    // that divisor exactly: 1920 x 1080 with divisor 2 gives 960 x 540.
    D3D11_VIEWPORT viewport = { 0.0f, 0.0f, (float)(QEngine->BackBufferWidth / divisor),
                                (float)(QEngine->BackBufferHeight / divisor), 0.0f, 1.0f };
    Context()->RSSetViewports(1, &viewport);
}

// The common full-screen draw: the shader's layout and stages, the quad as a strip. A
// shader that is not there (its file deleted or broken) leaves the target as it is.
void DrawFullScreen(int32_t shaderNumber, ID3D11BlendState* blend)
{
    // Sets only the pipeline state common to the passes. Targets, viewport, shader resources,
    // samplers and constant buffers have to be bound by the caller beforehand.
    CPostEffectSystem* system = &PostEffectSystem;
    RenderDevice* device = GetRenderDevice();
    ID3D11DeviceContext* context = device->Context;
    if (!system->QuadVertexBuffer) {
        return;
    }
    const ShaderEntry* shader = GetShaderForDraw(shaderNumber, L"DrawFullScreen");
    if (!shader) {
        return;
    }
    context->IASetInputLayout(shader->InputLayout);
    context->VSSetShader(shader->VertexShader, nullptr, 0);
    context->PSSetShader(shader->PixelShader, nullptr, 0);
    // A geometry shader left bound by an earlier draw would otherwise still run on the quad.
    context->GSSetShader(nullptr, nullptr, 0);
    const UINT stride = sizeof(QuadVertex);
    const UINT offset = 0;
    context->IASetVertexBuffers(0, 1, &system->QuadVertexBuffer, &stride, &offset);
    context->IASetPrimitiveTopology(D3D11_PRIMITIVE_TOPOLOGY_TRIANGLESTRIP);
    const float factor[4] = { 1.0f, 1.0f, 1.0f, 1.0f };
    context->OMSetBlendState(blend, factor, 0xffffffff);
    context->RSSetState(device->g_pRasterizer);
    // No depth view is bound in these passes, and the quad has to cover the whole viewport
    // whatever the scene's depth is.
    context->OMSetDepthStencilState(device->g_pDepthStencilState_NoDepth, 0);
    context->Draw(4, 0);
    // Later draws expect the mesh topology.
    context->IASetPrimitiveTopology(D3D11_PRIMITIVE_TOPOLOGY_TRIANGLELIST);
}

void SetSamplers()
{
    RenderDevice* device = GetRenderDevice();
    ID3D11SamplerState* samplers[3] = { device->g_pSamplerLinearClamp, device->g_pSamplerPointClamp,
                                        device->g_pSamplerLinear };
    Context()->PSSetSamplers(0, 3, samplers);
}

bool CreatePostTarget(GpuResourceRecord* record, int32_t index, int32_t width, int32_t height, int32_t format,
                      int32_t samples, int32_t quality, int32_t mips)
{
    // Clears the record without releasing anything, so a record that still holds GPU objects has
    // to go through ReleaseGpuObjects first. Size and format are filled in before the checks and
    // therefore stay readable after a failure. Objects made before a failing step remain in the
    // record and are released with it later.
    memset(record, 0, sizeof(GpuResourceRecord));
    record->Width = width;
    record->Height = height;
    record->Format = format;
    record->SampleCount = samples;
    record->SampleQuality = quality;
    record->MipLevels = mips;
    record->Viewport = { 0.0f, 0.0f, (float)width, (float)height, 0.0f, 1.0f };
    ID3D11Device* d3d = GetRenderDevice()->Device;
    if (!d3d || width < 1 || height < 1) {
        LogMessage(L"Error! CreatePostEffectRenderTargets target %d (%d x %d): no device or no size", index, width,
                   height);
        return false;
    }
    D3D11_TEXTURE2D_DESC desc = {};
    desc.Width = (UINT)width;
    desc.Height = (UINT)height;
    desc.MipLevels = (UINT)mips;
    desc.ArraySize = 1;
    desc.Format = (DXGI_FORMAT)format;
    desc.SampleDesc.Count = (UINT)samples;
    desc.SampleDesc.Quality = (UINT)quality;
    desc.Usage = D3D11_USAGE_DEFAULT;
    desc.BindFlags = D3D11_BIND_SHADER_RESOURCE | D3D11_BIND_RENDER_TARGET;
    // Direct3D accepts the mip generation flag only on a texture bindable both as render target
    // and as shader resource, which the bind flags above provide. CopyPostTarget needs it for
    // GenerateMips.
    desc.MiscFlags = mips > 1 ? D3D11_RESOURCE_MISC_GENERATE_MIPS : 0;
    HRESULT result = d3d->CreateTexture2D(&desc, nullptr, &record->Texture);
    if (FAILED(result)) {
        LogMessage(L"Error! CreatePostEffectRenderTargets target %d (%d x %d, %d mips) texture: 0x%08x", index, width,
                   height, mips, (unsigned)result);
        return false;
    }
    // Both view dimensions have to match the texture's sample count, or the view creation fails.
    // The mip slice of the target view stays 0, so draws go into the largest level.
    const bool multisampled = samples > 1;
    D3D11_RENDER_TARGET_VIEW_DESC targetDesc = {};
    targetDesc.Format = desc.Format;
    targetDesc.ViewDimension = multisampled ? D3D11_RTV_DIMENSION_TEXTURE2DMS : D3D11_RTV_DIMENSION_TEXTURE2D;
    result = d3d->CreateRenderTargetView(record->Texture, &targetDesc, &record->RenderTargetView);
    if (FAILED(result)) {
        LogMessage(L"Error! CreatePostEffectRenderTargets target %d render-target view: 0x%08x", index, (unsigned)result);
        return false;
    }
    D3D11_SHADER_RESOURCE_VIEW_DESC viewDesc = {};
    viewDesc.Format = desc.Format;
    viewDesc.ViewDimension = multisampled ? D3D11_SRV_DIMENSION_TEXTURE2DMS : D3D11_SRV_DIMENSION_TEXTURE2D;
    // Exposes all levels to the shader. For a multisampled view the dimension has no parameters
    // and this value is ignored.
    viewDesc.Texture2D.MipLevels = (UINT)mips;
    result = d3d->CreateShaderResourceView(record->Texture, &viewDesc, &record->ShaderResourceView);
    if (FAILED(result)) {
        LogMessage(L"Error! CreatePostEffectRenderTargets target %d shader view: 0x%08x", index, (unsigned)result);
        return false;
    }
    return true;
}

// The GPU objects have to go first, while the level records can still be reached through the list.
// The whole texture belongs to the chain itself and is released separately.
void ReleaseChain(RenderTargetChain* chain)
{
    for (uint32_t i = 0; i < chain->Levels.ElementNum(); i++) {
        ReleaseGpuObjects(chain->Levels[i]);
    }
    chain->Levels.DeleteAllPointers();
    ReleaseGpuObjects(&chain->Whole);
}

// Resets the caller's number to -1 even when there was nothing to kill. RenderPreFinal relies on
// that negative value to create its glow shader again at the next use.
void KillShaderNumber(int32_t& number)
{
    if (number > 0) {
        KillShader(number);
    }
    number = -1;
}

// A constant buffer is always updated as a whole, so data must be at least as long as the buffer
// was created: 16 bytes for GlowConstants, for example. The bytes are taken during the call, so a
// local array may be passed.
void UploadConstants(ID3D11Buffer* buffer, const void* data)
{
    if (buffer) {
        Context()->UpdateSubresource(buffer, 0, nullptr, data, 0, 0);
    }
}

// Copies every level of a chain into the matching mip of its whole texture.
void ResolveChain(RenderTargetChain* chain)
{
    if (!chain->Whole.Texture) {
        return;
    }
    for (uint32_t i = 0; i < chain->Levels.ElementNum(); i++) {
        if (chain->Levels[i]->Texture) {
            // The whole texture has one array slice, so subresource i is mip i. The copy does not
            // scale, so level i must have the size of that mip; BuildChain sizes the whole texture
            // from level 0 for this reason.
            Context()->CopySubresourceRegion(chain->Whole.Texture, i, 0, 0, 0, chain->Levels[i]->Texture, 0, nullptr);
        }
    }
}

// Draws each chain level from the previous one with the glow mip shader.
void DownsampleChain(RenderTargetChain* chain, uint32_t firstLevel, int32_t shader, ID3D11Buffer* sizeBuffer)
{
    // Level firstLevel - 1 has to be filled already. Callers pass 1 after putting the image into
    // level 0.
    for (uint32_t i = firstLevel; i < chain->Levels.ElementNum(); i++) {
        GpuResourceRecord* level = chain->Levels[i];
        UnbindResources();
        // The new target is bound before the previous level becomes an input. Until this call the
        // previous level is still the render target and could not be read.
        BindTargets(level->RenderTargetView);
        Context()->RSSetViewports(1, &level->Viewport);
        if (sizeBuffer) {
            const float size[4] = { (float)level->Width, (float)level->Height, 0.0f, 0.0f };
            UploadConstants(sizeBuffer, size);
            // Replaces whatever was in constant slot 0, and it stays replaced after the loop.
            // Callers that go on with MainConstants have to bind it again.
            Context()->PSSetConstantBuffers(0, 1, &sizeBuffer);
        }
        BindResource(0, i > 0 ? chain->Levels[i - 1]->ShaderResourceView : nullptr);
        DrawFullScreen(shader, GetRenderDevice()->g_pBlendState_NoBlend);
    }
    UnbindResources();
    // The viewport is restored, but the last level remains bound as render target, so the caller
    // has to bind its own target before drawing.
    SetFullViewport(1);
}

void CopyIntoChain(RenderTargetChain* chain, ID3D11Texture2D* source, int32_t format)
{
    // A missing level or source leaves level 0 with its former content, and the passes that follow
    // work on that.
    if (chain->Levels.ElementNum() == 0 || !chain->Levels[0]->Texture || !source) {
        return;
    }
    D3D11_TEXTURE2D_DESC desc;
    source->GetDesc(&desc);
    // The sample count is read from the texture itself, because the source may be the device's
    // depth target and not one of the post targets. The format argument is used only by the
    // resolve. CopyResource requires equal dimensions and compatible formats and cannot scale.
    if (desc.SampleDesc.Count > 1) {
        Context()->ResolveSubresource(chain->Levels[0]->Texture, 0, source, 0, (DXGI_FORMAT)format);
    } else {
        Context()->CopyResource(chain->Levels[0]->Texture, source);
    }
}

void BuildChain(RenderTargetChain* chain, int32_t width, int32_t height, int32_t format)
{
    CreateRenderTargetChain(chain, width, height, format);
    if (chain->Levels.ElementNum() > 0) {
        const GpuResourceRecord* first = chain->Levels[0];
        // The whole texture takes its size from level 0 and gets one mip per level, the pairing
        // that ResolveChain copies by. With no levels it is not created, and ResolveChain then
        // returns at once.
        CreateGpuResourceTarget(&chain->Whole, first->Width, first->Height, first->Format, 1, 0,
                                (int32_t)chain->Levels.ElementNum());
    }
    chain->Enabled = 1;
}

} // namespace

// The texture numbers start at -1 because 0 counts as a usable number; the release code in this
// file likewise tests for >= 0.
SPostProcessingEffect::SPostProcessingEffect()
    : Permanent(0), Active(0), ShaderIndex(0), Param1(0), Param2(0), Param3(0), Param4(0), Param5(0), Param6(0),
      Color{ 0, 0, 0, 0 }, Elapsed(0), Duration(0), Texture1(-1), Texture2(-1), SubEffectId(0), Name{ 0 }
{
}

// The sliders start in the middle, and 0.5 is neutral for the brightness: BrightnessFactor(0.5) is
// 1.0. ShadowStrength above 0.01 together with a non-zero FogShadowSamples leaves the volumetric
// fog shadows enabled by default.
PostEffectOptions::PostEffectOptions()
    : ColorCorrection(1), ColorblindMode(0), LensBlur(0), ChromaticAberration(0), Fxaa(8), DepthOfField(1),
      AtmosphericEffects(1), Fog(1), Ssao(1), SkyNebulae(1), FogShadowSamples(16), Brightness(0.5f),
      ShadowStrength(0.5f), ShadowStrengthPollux(0.5f), ShadowStrengthCastor(0.5f), SunBrightness(0.5f),
      StarsDensity(0.5f), StarsSize(0.5f), NebulaDensity(0.5f), SsaoMapScale(0.5f), SsaoDepthFarPlane(150.0f)
{
}

// Values that leave the picture unchanged: the zero fill gives the lower ends of the level ranges,
// and the loops set gamma and the upper ends to 1, so 0..1 maps to 0..1. The dirt texture is a row
// number where 0 would be a real row, hence -1.
PostAmbientValues DefaultPostAmbientValues()
{
    PostAmbientValues values = {};
    values.Saturation = 1.0f;
    for (int i = 0; i < 3; i++) {
        values.Contrast[i] = 1.0f;
        values.Brightness[i] = 1.0f;
    }
    values.CameraDirtTexture = -1;
    for (int i = 0; i < 4; i++) {
        values.LevelGamma[i] = 1.0f;
        values.LevelInMax[i] = 1.0f;
        values.LevelOutMax[i] = 1.0f;
    }
    return values;
}

// The instance is a global, so this runs before any device exists and sets plain values only.
// Shader and texture numbers start at -1, meaning none. HasAmbient at 0 keeps fog out of the
// constants until ambient values have been supplied.
CPostEffectSystem::CPostEffectSystem()
    : QuadVertexBuffer(nullptr), GlowConstants(nullptr), MainConstants(nullptr), EffectConstants(nullptr),
      BackBufferConstants(nullptr), UseDoF(0), NearStrength(0), NearStart(0), NearEnd(10), FarStart(20),
      FarEnd(100), FarStrength(0), DoFChanged{ 1, 1 }, EditorTint{ 0, 0, 0, 0 }, RunFactor(1.0f),
      ScreenValues(), GammaCorrection(1.0f), AmbientOcclusionOn(0), ColorCorrection(nullptr), Ambient(DefaultPostAmbientValues()), HasAmbient(0), Fog{},
      Suns(4, 4),
      FinalColorShader(-1), FinalColorDepthOnlyShader(-1), GuiFinalColorShader(-1), GuiBlurredBackgroundShader(-1),
      PauseShader(-1), VolumetricFogShadowsShader(-1), PreFinalSunGlowShader(-1), BlurShaders{ -1, -1, -1, -1, -1, -1 },
      BlurMipmapShader(-1), GlowMipShader(-1), DrawToBackBufferShader(-1), OverdrawShader(-1), LightGridShader(-1),
      LensCorrectionShader(-1), ChromaticAberrationShader(-1), FxaaShader(-1), SkyShader(-1), ApplySunGlowShader(-1),
      NoiseTexture(-1), NoiseLargeTexture(-1), EffectClock(0), GameOverEffect(nullptr), DebugViewMode(0),
      ShowSunGlow(1), VolumetricFogOn(1), GameFlowState(0)
{
    memset(Targets, 0, sizeof(Targets));
    InitGpuObjectList(&GlowChain);
    InitGpuObjectList(&SunGlowChain);
    InitGpuObjectList(&ColorBlurChain);
    InitGpuObjectList(&DepthBlurChain);
}

PostCamera::PostCamera() : Direction(0.0f, 0.0f, 1.0f), NearPlane(1.0f), FarPlane(2640.0f)
{
    MakeIdentityMatrix(ViewProjection);
}

CPostEffectSystem* GetPostEffectSystem()
{
    return &PostEffectSystem;
}

PostEffectScreenValues& GetPostEffectScreenValues()
{
    return PostEffectSystem.ScreenValues;
}

// Returned by reference so that callers can change the gamma in place. FillScreenValueConstants
// reads it for the last colour pass of the frame.
float& GammaCorrectionValue()
{
    return PostEffectSystem.GammaCorrection;
}

// Indexes are written as byte offsets divided by 4: 0x60 / 4 is slot 24. FillPreFinalConstants
// uses the same slots for sun positions, so this may only be applied to a block meant for the
// final pass. Other slots are left as they are.
void FillScreenValueConstants(float slots[64], const CPostEffectSystem* system)
{
    const PostEffectScreenValues& v = system->ScreenValues;
    slots[0x60 / 4] = v.FsRefraction;
    slots[0x64 / 4] = v.FsNoise;
    slots[0x68 / 4] = v.Brightness;
    slots[0x6c / 4] = v.ScreenPower;
    slots[0x70 / 4] = system->GammaCorrection;
}

void InstallMeshDrawViewMode()
{
    // The lambda reads the mode each time it is called, so a later change of DebugViewMode takes
    // effect without installing it again.
    MeshDrawServicesTable.ViewMode = [] { return GetPostEffectSystem()->DebugViewMode; };
}

// Halves the longer side until it reaches 1. For 800 x 600 the sides run 800, 400, 200, 100, 50,
// 25, 12, 6, 3, 1, which is 10 levels; 1920 x 1080 gives 11, and larger screens stop at the limit.
int32_t PostTargetMipCount(int32_t width, int32_t height)
{
    int32_t side = width > height ? width : height;
    int32_t levels = 1;
    while (side > 1 && levels < POST_TARGET_MAX_MIPS) {
        side /= 2;
        levels++;
    }
    return levels;
}

/*
================
CreatePostEffectRenderTargets

Mip-mapped targets get as many levels as their size allows (at most 11): a fixed 11
would fail on any screen below 1024 pixels. Each result is checked and logged.
================
*/
bool CreatePostEffectRenderTargets()
{
    CPostEffectSystem* system = &PostEffectSystem;
    RenderDevice* device = GetRenderDevice();
    const int32_t width = QEngine->BackBufferWidth;
    const int32_t height = QEngine->BackBufferHeight;
    // A count of 0 would be rejected by the texture creation, so it becomes 1, meaning no
    // multisampling. The CreatePostTarget call below applies it only to rows marked multisampled.
    const int32_t samples = QEngine->MultisampleCount > 0 ? QEngine->MultisampleCount : 1;
    const int32_t quality = QEngine->MultisampleQuality;
    bool allMade = true;
    for (int32_t i = 0; i < POST_TARGET_COUNT; i++) {
        const PostTargetLayout& layout = TARGET_LAYOUTS[i];
        if (layout.Divisor == 0) {
            continue;
        }
        const int32_t w = width / layout.Divisor;
        const int32_t h = height / layout.Divisor;
        const int32_t format = layout.Format ? layout.Format : device->SceneColorFormat;
        const int32_t mips = layout.Mipped ? PostTargetMipCount(w, h) : 1;
        // The &= does not short-circuit, so one failed target does not stop the remaining ones
        // from being created and logged.
        allMade &= CreatePostTarget(&system->Targets[i], i, w, h, format, layout.Multisampled ? samples : 1,
                                    layout.Multisampled ? quality : 0, mips);
    }
    // White is also what RenderPreFinal writes when fog shadows are off, so a pass that reads
    // target 12 before the first fog-shadow draw sees the same neutral image.
    if (system->Targets[12].RenderTargetView) {
        const float white[4] = { 1.0f, 1.0f, 1.0f, 1.0f };
        RENDER_LOCK();
        device->Context->ClearRenderTargetView(system->Targets[12].RenderTargetView, white);
        RENDER_UNLOCK();
    }
    return allMade;
}

// Failures are logged and leave a null pointer, which the users test: DrawFullScreen draws nothing
// without the quad, and UploadConstants skips a missing buffer. Existing buffers are not released
// here, so ReleasePostEffectResources has to run before a second call.
void CreatePostQuadAndBuffers()
{
    CPostEffectSystem* system = &PostEffectSystem;
    ID3D11Device* d3d = GetRenderDevice()->Device;
    if (!d3d) {
        return;
    }
    D3D11_BUFFER_DESC desc = {};
    desc.ByteWidth = sizeof(QUAD_VERTICES);
    desc.Usage = D3D11_USAGE_DEFAULT;
    desc.BindFlags = D3D11_BIND_VERTEX_BUFFER;
    D3D11_SUBRESOURCE_DATA initial = {};
    initial.pSysMem = QUAD_VERTICES;
    if (FAILED(d3d->CreateBuffer(&desc, &initial, &system->QuadVertexBuffer))) {
        LogMessage(L"Error! InitPostEffects: the full-screen quad cannot be created");
    }
    // Direct3D requires constant buffer sizes in multiples of 16 bytes. The size given here is
    // also the number of bytes UploadConstants reads from its source.
    struct { ID3D11Buffer** Buffer; UINT Size; } buffers[4] = {
        { &system->GlowConstants, 16 },
        { &system->MainConstants, POST_MAIN_BUFFER_SIZE },
        { &system->EffectConstants, POST_EFFECT_BUFFER_SIZE },
        { &system->BackBufferConstants, 16 },
    };
    for (auto& buffer : buffers) {
        D3D11_BUFFER_DESC constDesc = {};
        constDesc.ByteWidth = buffer.Size;
        // Default usage, because the contents are written with UpdateSubresource, which does not
        // work on dynamic buffers.
        constDesc.Usage = D3D11_USAGE_DEFAULT;
        constDesc.BindFlags = D3D11_BIND_CONSTANT_BUFFER;
        if (FAILED(d3d->CreateBuffer(&constDesc, nullptr, buffer.Buffer))) {
            LogMessage(L"Error! InitPostEffects: a %d-byte constant buffer cannot be created", (int)buffer.Size);
        }
    }
}

void CreatePostChains()
{
    CPostEffectSystem* system = &PostEffectSystem;
    const int32_t width = QEngine->BackBufferWidth;
    const int32_t height = QEngine->BackBufferHeight;
    // The bloom starts at half size: 1920 x 1080 gives a first level of 960 x 540.
    BuildChain(&system->GlowChain, (int32_t)(width * 0.5f), (int32_t)(height * 0.5f), DXGI_FORMAT_R8G8B8A8_UNORM);
    // The sun glow chain needs the full size because its first level is drawn together with the
    // scene target, and targets bound together must agree in size. The two blur chains need it
    // because CopyIntoChain fills level 0 without scaling.
    BuildChain(&system->SunGlowChain, width, height, DXGI_FORMAT_R8G8B8A8_UNORM);
    BuildChain(&system->ColorBlurChain, width, height, DXGI_FORMAT_R8G8B8A8_UNORM);
    BuildChain(&system->DepthBlurChain, width, height, DXGI_FORMAT_R32_FLOAT);
}

// Leaves pointers null and numbers at -1, so the creation functions can run again afterwards, for
// instance for a new screen size. GPU objects and shaders are released before the lists that refer
// to them are emptied.
void ReleasePostEffectResources()
{
    CPostEffectSystem* system = &PostEffectSystem;
    ReleaseAndNull(system->QuadVertexBuffer);
    ReleaseAndNull(system->GlowConstants);
    ReleaseAndNull(system->MainConstants);
    ReleaseAndNull(system->EffectConstants);
    ReleaseAndNull(system->BackBufferConstants);
    for (int32_t i = 0; i < POST_TARGET_COUNT; i++) {
        ReleaseGpuObjects(&system->Targets[i]);
        // Clears size, format and sample count along with the pointers, so no pass can take the
        // old record for a usable target.
        memset(&system->Targets[i], 0, sizeof(GpuResourceRecord));
    }
    ReleaseChain(&system->GlowChain);
    ReleaseChain(&system->SunGlowChain);
    ReleaseChain(&system->ColorBlurChain);
    ReleaseChain(&system->DepthBlurChain);
    int32_t* shaders[] = { &system->FinalColorShader, &system->FinalColorDepthOnlyShader,
                           &system->GuiFinalColorShader, &system->GuiBlurredBackgroundShader, &system->PauseShader,
                           &system->VolumetricFogShadowsShader, &system->PreFinalSunGlowShader,
                           &system->BlurMipmapShader, &system->GlowMipShader, &system->DrawToBackBufferShader,
                           &system->OverdrawShader, &system->LightGridShader, &system->LensCorrectionShader,
                           &system->ChromaticAberrationShader, &system->FxaaShader, &system->ApplySunGlowShader };
    for (int32_t* number : shaders) {
        KillShaderNumber(*number);
    }
    for (int32_t& number : system->BlurShaders) {
        KillShaderNumber(number);
    }
    for (uint32_t i = 0; i < system->EffectShaders.ElementNum(); i++) {
        // The list holds pointers to shader numbers, so the shader is killed through the number
        // before the list entry goes away.
        KillShaderNumber(*system->EffectShaders[i]);
    }
    system->EffectShaders.DeleteAllPointers();
    for (uint32_t i = 0; i < system->EffectTextures.ElementNum(); i++) {
        // A negative number stands for a texture that was never obtained, and there is nothing to
        // give back for it.
        if (*system->EffectTextures[i] >= 0) {
            ReleaseTexture(*system->EffectTextures[i]);
        }
    }
    system->EffectTextures.DeleteAllPointers();
    for (uint32_t i = 0; i < system->EffectGraphs.ElementNum(); i++) {
        // The graphs' points are released while the graphs are still reachable; the list is
        // emptied only afterwards.
        system->EffectGraphs[i]->ReleasePoints();
    }
    system->EffectGraphs.DeleteAllPointers();
    int32_t* textures[] = { &system->NoiseTexture, &system->NoiseLargeTexture };
    for (int32_t* texture : textures) {
        if (*texture >= 0) {
            ReleaseTexture(*texture);
        }
        *texture = -1;
    }
    ReleasePostProcessingEffects();
    delete system->ColorCorrection;
    system->ColorCorrection = nullptr;
}

// ---------------------------------------------------------------------------------
// Scene target sets

static int32_t FillTargets(ID3D11RenderTargetView** views, std::initializer_list<int32_t> indexes)
{
    // An index of -1 selects the frame's depth target, which lives in the render device and not
    // among the post targets. The position in the list decides which shader output writes the
    // target. The array must have room for the whole list, as nothing here checks its length.
    int32_t count = 0;
    for (int32_t index : indexes) {
        views[count++] = index < 0 ? GetRenderDevice()->FrameDepthTarget.RenderTargetView
                                   : PostEffectSystem.Targets[index].RenderTargetView;
    }
    return count;
}

// The returned count is meant to go with the array when the targets are bound; a view that was not
// created appears as null in its place.
int32_t GetSceneTargets2(ID3D11RenderTargetView* views[2]) { return FillTargets(views, { 0, 1 }); }
int32_t GetSceneTargets3(ID3D11RenderTargetView* views[3]) { return FillTargets(views, { 0, 1, 2 }); }
// The mask is shader output 2 here but output 3 in GetSceneTargetsDepthMask, where the depth comes
// before it. A shader has to be written for the set it is drawn with.
int32_t GetSceneTargetsMask(ID3D11RenderTargetView* views[3]) { return FillTargets(views, { 0, 1, 11 }); }
int32_t GetSceneTargetsDepth(ID3D11RenderTargetView* views[3]) { return FillTargets(views, { 0, 1, -1 }); }
int32_t GetSceneTargetsDepthMask(ID3D11RenderTargetView* views[4]) { return FillTargets(views, { 0, 1, -1, 11 }); }
// Returns the address of the field and not the view, so a caller that keeps it sees the new view
// after the targets were released and created again.
ID3D11RenderTargetView** GetSceneTarget0View() { return &PostEffectSystem.Targets[0].RenderTargetView; }
ID3D11RenderTargetView** GetSceneTarget1View() { return &PostEffectSystem.Targets[1].RenderTargetView; }
ID3D11RenderTargetView** GetSceneTarget2View() { return &PostEffectSystem.Targets[2].RenderTargetView; }

// Chooses the copy by what Direct3D allows. A multisampled source has to be resolved. A
// destination with mips needs a copy of level 0 alone, because CopyResource demands equal mip
// counts. Otherwise the whole resource is copied. If either texture is missing, the destination
// keeps its former content.
static void CopyPostTarget(int32_t source, int32_t destination, bool mips)
{
    GpuResourceRecord* from = &PostEffectSystem.Targets[source];
    GpuResourceRecord* to = &PostEffectSystem.Targets[destination];
    if (!from->Texture || !to->Texture) {
        return;
    }
    if (from->SampleCount > 1) {
        Context()->ResolveSubresource(to->Texture, 0, from->Texture, 0, (DXGI_FORMAT)to->Format);
    } else if (to->MipLevels > 1) {
        Context()->CopySubresourceRegion(to->Texture, 0, 0, 0, 0, from->Texture, 0, nullptr);
    } else {
        Context()->CopyResource(to->Texture, from->Texture);
    }
    // Fills the smaller levels from level 0, so it has to follow the copy. It is skipped for
    // destinations with a single level.
    if (mips && to->MipLevels > 1 && to->ShaderResourceView) {
        Context()->GenerateMips(to->ShaderResourceView);
    }
}

void ResolvePostTarget(int32_t source, int32_t destination)
{
    CopyPostTarget(source, destination, true);
}

// The smaller mips of the destination keep their earlier content, so only level 0 may be read as
// current. For a destination with one level this equals ResolvePostTarget.
void ResolvePostTargetLevel0(int32_t source, int32_t destination)
{
    CopyPostTarget(source, destination, false);
}

ID3D11ShaderResourceView* GetSceneColorView()
{
    CPostEffectSystem* system = &PostEffectSystem;
    if (system->Targets[0].SampleCount > 1) {
        // Target 3 is borrowed here: RenderGlowPrepass clears it and draws the bloom into it, so
        // the returned view shows the scene only until that pass runs. Each call resolves again.
        ResolvePostTarget(0, 3);
        return system->Targets[3].ShaderResourceView;
    }
    return system->Targets[0].ShaderResourceView;
}

// ---------------------------------------------------------------------------------
// Depth of field

void SetDepthOfField(bool useDoF, float nearStrength, float nearStart, float nearEnd, float farStart, float farEnd,
                     float farStrength)
{
    // Stores the values even when the option is switched off; IsDepthOfFieldOn and
    // RenderPostEffects combine both conditions. The first changed flag is passed to the shader in
    // the next depth-of-field draw and cleared at the end of RenderPostEffects.
    CPostEffectSystem* system = &PostEffectSystem;
    system->UseDoF = useDoF ? 1 : 0;
    system->NearStrength = nearStrength;
    system->NearStart = nearStart;
    system->NearEnd = nearEnd;
    system->FarStart = farStart;
    system->FarEnd = farEnd;
    system->FarStrength = farStrength;
    system->DoFChanged[0] = 1;
    system->DoFChanged[1] = 1;
}

void SetDepthOfFieldFromPanel(bool useDoF, float nearStrength, float nearStart, float nearEnd, float farStart,
                              float farEnd, float farStrength)
{
    // With the option off, the constructor's defaults replace the caller's values. The panel's
    // values are not remembered, so switching the option on later does not bring them back.
    if (PostEffectSystem.Options.DepthOfField) {
        SetDepthOfField(useDoF, nearStrength, nearStart, nearEnd, farStart, farEnd, farStrength);
    } else {
        SetDepthOfField(false, 0.0f, 0.0f, 10.0f, 20.0f, 100.0f, 0.0f);
    }
}

// Both strengths come first here, unlike in SetDepthOfField. A null pointer skips that value. The
// values are filled in even when the effect is off, which the return value tells.
bool GetDepthOfField(float* nearStrength, float* farStrength, float* nearStart, float* nearEnd, float* farStart,
                     float* farEnd)
{
    const CPostEffectSystem* system = &PostEffectSystem;
    if (nearStrength) *nearStrength = system->NearStrength;
    if (farStrength) *farStrength = system->FarStrength;
    if (nearStart) *nearStart = system->NearStart;
    if (nearEnd) *nearEnd = system->NearEnd;
    if (farStart) *farStart = system->FarStart;
    if (farEnd) *farEnd = system->FarEnd;
    return IsDepthOfFieldOn();
}

bool IsDepthOfFieldOn()
{
    return PostEffectSystem.UseDoF && PostEffectSystem.Options.DepthOfField;
}

// Maps the slider's 0..1 linearly to 0.8..1.2: 0 gives 0.8, 0.5 gives 1.0 and 1 gives 1.2.
float BrightnessFactor(float brightness)
{
    return 1.2f - (1.0f - brightness) * 0.4f;
}

// The position is relative to the camera, so the matrix must not subtract the camera position
// again. Clip coordinates (1, 1, 1, 2) give x 0.75, y 0.25 and depth 0.5, with y counted
// downwards. Dividing z by |w| keeps the sign of z, and w is returned so that callers can
// recognise a point behind the camera. A w of 0 yields all zeros and avoids the division.
qeFloat4 ProjectToPostScreen(const qeFloat3& cameraRelative, const qeMatrix& viewProjection)
{
    const qeFloat4 p = TransformFloat4(qeFloat4(cameraRelative, 1.0f), viewProjection);
    if (p.w == 0.0f) {
        return qeFloat4(0.0f, 0.0f, 0.0f, 0.0f);
    }
    return qeFloat4((p.x / p.w + 1.0f) * 0.5f, (1.0f - p.y / p.w) * 0.5f, p.z / fabsf(p.w), p.w);
}

// ---------------------------------------------------------------------------------
// Passes

float SunGlowStrength(float cameraDistance, float size, float sunBrightness)
{
    // The fade starts two sizes from the sun's centre and is linear. Size 10 with sunBrightness
    // 0.5 gives m = 160 * 2.5 = 400, so distance 220 gives d = 200 and strength 0.5, and from 420
    // on the result is 0. The factor runs from 4 at brightness 0 to 1 at brightness 1.
    const float d = cameraDistance - 2.0f * size;
    const float m = 16.0f * size * (4.0f + (1.0f - 4.0f) * sunBrightness);
    // Written as a negated comparison so that a NaN distance also ends here. A size of 0 makes m
    // zero and must not reach the division.
    if (!(d < m) || m <= 0.0f) {
        return 0.0f;
    }
    // Closer than two sizes d is negative, and the clamp keeps the strength at 1.
    return 1.0f - Clamp01(d / m);
}

float FogShadowSunStrength(float shadowStrength, float fogDensity)
{
    if (shadowStrength <= 0.01f) {
        return 0.0f;
    }
    // Denser fog strengthens the shadows up to a cap reached at density 0.175. Strength 0.5 with
    // density 0.1 gives 0.5 * 0.9 = 0.45, and from the cap on 0.5 * 1.2 = 0.6.
    const float boost = 4.0f * fogDensity + 0.5f;
    return shadowStrength * (boost < 1.2f ? boost : 1.2f);
}

qeFloat4 GetSunScreenPosition(int32_t index, const qeMatrix* viewProjection)
{
    const CPostEffectSystem* system = &PostEffectSystem;
    if (index < 0 || (uint32_t)index >= system->Suns.ElementNum()) {
        // The negative w marks a missing sun in the same way as a point behind the camera, so
        // callers need only one test.
        return qeFloat4(0.0f, 0.0f, 0.0f, -1.0f);
    }
    const PostSun* sun = system->Suns[(uint32_t)index];
    // The camera position is subtracted here because ProjectToPostScreen expects camera-relative
    // input. Without a matrix from the caller the stored camera's is used.
    return ProjectToPostScreen(sun->Position - system->Camera.Position,
                               viewProjection ? *viewProjection : system->Camera.ViewProjection);
}

int32_t ComputeSunScreenPositions(CContainer<qeFloat4>* positions)
{
    // The list is rebuilt from scratch, so entry i belongs to sun i. Suns behind the camera are
    // kept as well, with their negative w.
    positions->DeleteAllPointers();
    for (uint32_t i = 0; i < PostEffectSystem.Suns.ElementNum(); i++) {
        positions->AddValue(GetSunScreenPosition((int32_t)i));
    }
    return (int32_t)positions->ElementNum();
}

// Fills the block for two draws that share a layout. With fogShadowDraw the sun's strength slot
// holds the shadow strength, otherwise the glow strength, so the block has to be filled again
// between the two.
void FillPreFinalConstants(float slots[64], const CPostEffectSystem* system, bool fogShadowDraw)
{
    memset(slots, 0, 64 * sizeof(float));
    const PostEffectOptions& options = system->Options;
    // A height of 0 is replaced by 1 to keep the division defined.
    const float aspect = (float)QEngine->BackBufferWidth / (float)(QEngine->BackBufferHeight ? QEngine->BackBufferHeight : 1);
    slots[0x04 / 4] = BrightnessFactor(options.Brightness);
    slots[0x10 / 4] = options.SsaoMapScale > 0.65f ? 10.0f : 5.0f;
    slots[0x1c / 4] = aspect;
    slots[0x24 / 4] = 1.0f;
    slots[0x2c / 4] = 1.0f;
    if (fogShadowDraw) {
        slots[0x30 / 4] = options.ShadowStrengthPollux;
        slots[0x34 / 4] = options.ShadowStrengthCastor;
    }
    float density = 0.0f;
    if (options.Fog && system->HasAmbient) {
        const PostFog& fog = system->Fog;
        slots[0x14 / 4] = fog.Power;
        slots[0x38 / 4] = fog.StartDistance;
        slots[0x3c / 4] = fog.EndDistance;
        for (int c = 0; c < 3; c++) {
            slots[0x50 / 4 + c] = fog.Colour[c];
        }
        // With AtmosphericEffects off the fog colour and distances are still written, but the
        // density is 0. That is the value GetPreFinalWork uses to decide whether there is fog to
        // draw.
        density = options.AtmosphericEffects ? Clamp01(fog.Density) : 0.0f;
        slots[0x5c / 4] = density;
    }
    // The layout has room for two suns, with positions at 0x60 and 0x70 and glow colours at 0x80
    // and 0x90; further suns are ignored.
    for (int32_t i = 0; i < 2; i++) {
        float* position = &slots[(0x60 + 0x10 * i) / 4];
        float* glow = &slots[(0x80 + 0x10 * i) / 4];
        // Marks the sun as absent before the test below can skip it. GetPreFinalWork accepts only
        // values above 0 here.
        glow[3] = -1.0f;
        // The count is tested first, because the second test already reads the sun's record.
        if ((uint32_t)i >= system->Suns.ElementNum() || !system->Suns[(uint32_t)i]->Visible) {
            continue;
        }
        const PostSun* sun = system->Suns[(uint32_t)i];
        const qeFloat4 screen = GetSunScreenPosition(i);
        position[0] = screen.x;
        position[1] = screen.y;
        position[2] = screen.z;
        const qeFloat3 offset = sun->Position - system->Camera.Position;
        const float distance = sqrtf(offset.x * offset.x + offset.y * offset.y + offset.z * offset.z);
        position[3] = fogShadowDraw ? FogShadowSunStrength(options.ShadowStrength, density)
                                    : SunGlowStrength(distance, sun->Size, options.SunBrightness);
        for (int c = 0; c < 3; c++) {
            glow[c] = sun->GlowColour[c];
        }
        // The distance counted in sun sizes: 200 away at size 10 gives 20. A sun without a size
        // gets 0 and so draws no glow.
        glow[3] = sun->Size > 0.0f ? distance / sun->Size : 0.0f;
    }
    // These two slots hold integer bits, so they are written through an int pointer; storing the
    // float 1.0 would give the shader a different bit pattern.
    int32_t* ints = (int32_t*)slots;
    ints[0xa0 / 4] = 1;
    ints[0xa4 / 4] = system->AmbientOcclusionOn;
    const ColorCorrectionLevels* levels = system->ColorCorrection;
    if (levels) {
        // Five groups of four floats start at 0xb0. The last one ends at slot 44 + 4 * 4 + 3 = 63,
        // exactly the end of the block, so no further group fits. Without a colour correction the
        // groups stay zero.
        const float* triples[5] = { levels->Gamma, levels->InMin, levels->InMax, levels->OutMin, levels->OutMax };
        for (int t = 0; t < 5; t++) {
            for (int c = 0; c < 3; c++) {
                slots[0xb0 / 4 + t * 4 + c] = triples[t][c];
            }
            slots[0xb0 / 4 + t * 4 + 3] = 1.0f;
        }
    }
}

PreFinalWork GetPreFinalWork(const CPostEffectSystem* system)
{
    float slots[64];
    // Filled with fogShadowDraw false, so that 0x6c holds the glow strength the test below asks
    // for. Deciding from the same constants the extraction receives keeps the decision and the
    // draw in agreement.
    FillPreFinalConstants(slots, system, false);
    PreFinalWork work;
    // The extraction's glow: sun 0's colour x its strength, where it has a size (0x80-0x8c,
    // 0x6c); sun 1 is not drawn by it.
    const bool coloured = slots[0x80 / 4] != 0.0f || slots[0x84 / 4] != 0.0f || slots[0x88 / 4] != 0.0f;
    work.Glow = coloured && slots[0x6c / 4] != 0.0f && slots[0x8c / 4] > 0.0f;
    work.Fog = slots[0x5c / 4] > 0.0f;
    return work;
}

/*
================
RenderPreFinal

Volumetric fog shadows into target 12 (or white when off), the sun glow extracted
into the glow chain beside the scene, the chain downsampled and added back.
================
*/
void RenderPreFinal(ID3D11ShaderResourceView* sceneView, ID3D11RenderTargetView* target)
{
    // The scene is read from sceneView while target is written, so the two have to belong to
    // different textures.
    CPostEffectSystem* system = &PostEffectSystem;
    RenderDevice* device = GetRenderDevice();
    if (!device->Context || !system->MainConstants) {
        return;
    }
    ID3D11DeviceContext* context = device->Context;
    float slots[64];
    const PostEffectOptions& options = system->Options;
    const bool fogShadows = system->VolumetricFogOn && options.ShadowStrength > 0.01f && options.FogShadowSamples != 0;
    FillPreFinalConstants(slots, system, fogShadows);
    UploadConstants(system->MainConstants, slots);
    context->PSSetConstantBuffers(0, 1, &system->MainConstants);
    SetSamplers();
    SetFullViewport(1);

    // Target 12 may still be bound as an input from an earlier pass and could not be drawn into
    // otherwise.
    UnbindResources();
    if (fogShadows) {
        BindTargets(system->Targets[12].RenderTargetView);
        BindResource(1, NoiseView(system));
        BindResource(2, system->Targets[2].ShaderResourceView);
        BindResource(3, OcclusionView());
        BindResource(4, DepthView());
        BindResource(5, system->Targets[11].ShaderResourceView);
        // Target 12 has half the screen's size, so the viewport is halved for this draw and
        // restored right after it.
        SetFullViewport(2);
        DrawFullScreen(system->VolumetricFogShadowsShader, device->g_pBlendState_NoBlend);
        SetFullViewport(1);
        UnbindResources();
    } else if (system->Targets[12].RenderTargetView) {
        // Overwrites the shadows of an earlier frame; otherwise they would stay visible after the
        // option is switched off.
        const float white[4] = { 1.0f, 1.0f, 1.0f, 1.0f };
        context->ClearRenderTargetView(system->Targets[12].RenderTargetView, white);
    }

    // Without a glow and without fog the extraction would copy the scene onto itself and
    // the chain would add black: nothing more to draw.
    const PreFinalWork work = GetPreFinalWork(system);
    // This test comes after the fog shadows because RenderPostEffects reads target 12 too, even
    // when nothing is extracted here. The target argument is not written on this path.
    if (!work.Glow && !work.Fog) {
        UnbindResources();
        return;
    }

    // Sun glow: extract beside the scene into the first level of the sun-glow chain,
    // which has the scene's size (targets drawn together must agree in size). Without a
    // glow only the fogged scene is drawn, and the chain is left as it is.
    FillPreFinalConstants(slots, system, false);
    // The fog shadow draw used the same buffer with shadow strengths in the sun slots, so the glow
    // version has to be uploaded before the extraction.
    UploadConstants(system->MainConstants, slots);
    RenderTargetChain* chain = &system->SunGlowChain;
    // The extraction: the fogged scene into the target, and the glow beside it when given.
    auto extract = [&](ID3D11RenderTargetView* glow) {
        BindTargets(target, glow);
        BindResource(0, sceneView);
        BindResource(4, OcclusionView());
        BindResource(5, DepthView());
        BindResource(6, system->Targets[12].ShaderResourceView);
        BindResource(7, system->Targets[11].ShaderResourceView);
        DrawFullScreen(system->PreFinalSunGlowShader, device->g_pBlendState_NoBlend);
        // The next step reads the glow level just written, so it must no longer be bound as a
        // target.
        UnbindTargets();
    };
    if (!work.Glow) {
        extract(nullptr);
        UnbindResources();
        return;
    }
    if (chain->Levels.ElementNum() > 0 && chain->Levels[0]->RenderTargetView) {
        const float clear[4] = { 0.0f, 0.0f, 0.0f, 0.0f };
        // Removes the previous frame's glow, so that nothing of it can remain in the level and be
        // spread by the downsampling.
        context->ClearRenderTargetView(chain->Levels[0]->RenderTargetView, clear);
        extract(chain->Levels[0]->RenderTargetView);
        // Starts at level 1 because the extraction has just filled level 0. ResolveChain then
        // gathers the levels into the one mip-mapped texture the apply shader reads.
        DownsampleChain(chain, 1, system->GlowMipShader, system->GlowConstants);
        ResolveChain(chain);
        // DownsampleChain leaves GlowConstants in slot 0, while the apply shader needs the main
        // block again.
        context->PSSetConstantBuffers(0, 1, &system->MainConstants);
    }

    // Created at first use, and again after ReleasePostEffectResources has set the number back to
    // -1.
    if (system->ApplySunGlowShader < 0) {
        system->ApplySunGlowShader = CreateShaderFromFile(L"Data\\Shaders\\PreFinalApplySunGlow.fx", VD_XYZUV, 0,
                                                          GetGlobalShaderMacros());
    }
    UnbindResources();
    BindTargets(target);
    BindResource(0, chain->Whole.ShaderResourceView);
    BindResource(5, DepthView());
    BindResource(6, system->Targets[12].ShaderResourceView);
    BindResource(7, system->Targets[11].ShaderResourceView);
    // The additive blend adds the glow to the fogged scene that the extraction has already drawn
    // into the same target.
    DrawFullScreen(system->ApplySunGlowShader, device->g_pBlendState_AditivBlend);
    UnbindResources();
}

void RenderGlowPrepass()
{
    CPostEffectSystem* system = &PostEffectSystem;
    RenderDevice* device = GetRenderDevice();
    ID3D11DeviceContext* context = device->Context;
    // Target 1 was an output of the scene draws and is read from here on, so it must not remain
    // bound for writing.
    UnbindTargets();
    UnbindResources();
    int32_t glowSource = 1;
    if (system->Targets[1].SampleCount > 1) {
        // Target 7 holds the glow source only during this function; RenderPostEffects resolves the
        // scene into it right afterwards.
        ResolvePostTarget(1, 7);
        glowSource = 7;
    }
    RenderTargetChain* chain = &system->GlowChain;
    for (uint32_t i = 0; i < chain->Levels.ElementNum(); i++) {
        GpuResourceRecord* level = chain->Levels[i];
        UnbindResources();
        BindTargets(level->RenderTargetView);
        context->RSSetViewports(1, &level->Viewport);
        const float size[4] = { (float)level->Width, (float)level->Height, 0.0f, 0.0f };
        UploadConstants(system->GlowConstants, size);
        context->PSSetConstantBuffers(0, 1, &system->GlowConstants);
        // Level 0 is drawn from the full-size glow source and each further level from the one
        // before it, so the levels have to be drawn in ascending order.
        BindResource(0, i == 0 ? system->Targets[glowSource].ShaderResourceView : chain->Levels[i - 1]->ShaderResourceView);
        BindResource(1, system->Targets[11].ShaderResourceView);
        BindResource(2, system->Targets[1].ShaderResourceView);
        BindResource(4, DepthView());
        DrawFullScreen(system->GlowMipShader, device->g_pBlendState_NoBlend);
    }
    UnbindResources();
    SetFullViewport(1);
    ResolveChain(chain);

    if (system->Targets[3].RenderTargetView) {
        const float clear[4] = { 0.0f, 0.0f, 0.0f, 1.0f };
        context->ClearRenderTargetView(system->Targets[3].RenderTargetView, clear);
    }
    BindTargets(system->Targets[3].RenderTargetView);
    BindResource(2, chain->Whole.ShaderResourceView);
    // The same 16 bytes now hold something else: 0.98 of a pixel in texture coordinates, then a
    // setting. At a width of 1920 the first value is about 0.00051.
    float glow[4] = { 0.98f / (float)QEngine->BackBufferWidth, 0.98f / (float)QEngine->BackBufferHeight, 0.0f, 0.0f };
    const int32_t quality = 10;
    // Copies the integer's bits into the float array; an assignment would store 10.0, which has a
    // different bit pattern.
    memcpy(&glow[3], &quality, sizeof(quality));
    UploadConstants(system->GlowConstants, glow);
    context->PSSetConstantBuffers(0, 1, &system->GlowConstants);
    DrawFullScreen(system->BlurMipmapShader, device->g_pBlendState_NoBlend);
    UnbindResources();
}

// Clears the whole block first, so the screen value slots 0x60 to 0x70 stay zero until
// FillScreenValueConstants fills them for the last pass. RenderPostEffects may still change the
// dirt strength before the upload.
void FillCompositeConstants(float slots[64], const CPostEffectSystem* system, float aspect, float nearPlane,
                            float farPlane)
{
    memset(slots, 0, 64 * sizeof(float));
    const PostAmbientValues& ambient = system->Ambient;
    slots[0x00 / 4] = system->EffectClock * 0.15f;
    slots[0x04 / 4] = BrightnessFactor(system->Options.Brightness);
    slots[0x08 / 4] = system->RunFactor;
    slots[0x0c / 4] = -1.0f;
    slots[0x10 / 4] = ambient.Saturation;
    slots[0x1c / 4] = aspect;
    for (int c = 0; c < 3; c++) {
        slots[0x20 / 4 + c] = ambient.Contrast[c];
        slots[0x50 / 4 + c] = ambient.Brightness[c];
    }
    slots[0x30 / 4] = ambient.CameraDirtStrength;
    slots[0x34 / 4] = ambient.CameraDirtPower;
    slots[0x38 / 4] = nearPlane;
    slots[0x3c / 4] = farPlane;
    if (system->Options.ChromaticAberration && QEngine->ApplicationKind == APPLICATION_GAME) {
        // A point very far along the view direction stands for the centre of view, and its
        // projection gives that centre in screen coordinates. The direction is already
        // camera-relative, so no position is subtracted. Outside the game the slots stay 0.
        const qeFloat4 centre = ProjectToPostScreen(system->Camera.Direction * 100000000.0f, system->Camera.ViewProjection);
        slots[0x40 / 4] = centre.x;
        slots[0x44 / 4] = centre.y;
        slots[0x48 / 4] = centre.z;
    }
    int32_t* ints = (int32_t*)slots;
    ints[0xa0 / 4] = 1;
    ints[0xa4 / 4] = system->AmbientOcclusionOn;
    const float* levels[5] = { ambient.LevelGamma, ambient.LevelInMin, ambient.LevelInMax, ambient.LevelOutMin,
                               ambient.LevelOutMax };
    for (int t = 0; t < 5; t++) {
        // Copies four floats per group, so the fourth channel comes from the ambient values, while
        // FillPreFinalConstants sets it to 1. The last group again ends at slot 63.
        memcpy(&slots[0xb0 / 4 + t * 4], levels[t], 4 * sizeof(float));
    }
}

/*
================
RenderPostEffects

Glow pre-pass, composite into target 8, the timed effects ping-ponging between 8 and
0, depth of field or a plain copy, noise and chromatic aberration into the other
target, FXAA into the final image; the scene mask is cleared for the next frame.
================
*/
void RenderPostEffects()
{
    CPostEffectSystem* system = &PostEffectSystem;
    RenderDevice* device = GetRenderDevice();
    ID3D11DeviceContext* context = device->Context;
    if (!context || !system->MainConstants || !system->QuadVertexBuffer) {
        return;
    }
    // Has to come first: the composite reads the bloom from target 3, and a multisampled glow
    // source passes through target 7, which the scene needs next.
    RenderGlowPrepass();

    // Composite.
    float slots[64];
    const float aspect = (float)QEngine->BackBufferWidth / (float)(QEngine->BackBufferHeight ? QEngine->BackBufferHeight : 1);
    FillCompositeConstants(slots, system, aspect, device->CameraPlanes.NearPlane, device->CameraPlanes.FarPlane);
    UnbindResources();
    BindTargets(system->Targets[8].RenderTargetView);
    int32_t sceneSource = 0;
    if (system->Targets[0].SampleCount > 1) {
        // A multisampled scene cannot be bound as an ordinary texture, so the composite reads a
        // resolved copy. By now the glow pre-pass no longer needs target 7.
        ResolvePostTarget(0, 7);
        sceneSource = 7;
    }
    BindResource(0, system->Targets[sceneSource].ShaderResourceView);
    BindResource(1, system->Targets[3].ShaderResourceView);
    BindResource(2, NoiseView(system));
    // The shock waves' screen offsets; a multisampled target cannot be read as one texture,
    // so with multisampling the scene is composited undistorted.
    BindResource(3, system->Targets[2].SampleCount > 1 ? nullptr : system->Targets[2].ShaderResourceView);
    // Slot 4 serves two inputs, the occlusion map by default and the camera dirt when it has a
    // strength, a valid row and a loaded view.
    ID3D11ShaderResourceView* slot4 = OcclusionView();
    const int32_t dirtRow = system->Ambient.CameraDirtTexture;
    bool dirtBound = false;
    if (system->Ambient.CameraDirtStrength > 0.0f && dirtRow >= 0 && (uint32_t)dirtRow < system->EffectTextures.ElementNum()) {
        ID3D11ShaderResourceView** dirt = GetTextureView(*system->EffectTextures[(uint32_t)dirtRow]);
        slot4 = dirt ? *dirt : nullptr;
        dirtBound = slot4 != nullptr;
    }
    if (!dirtBound) {
        slots[0x30 / 4] = 0.0f;                // the occlusion map at slot 4 is no dirt
    }
    // Uploaded only now, because the dirt test above may still have set its strength to zero.
    UploadConstants(system->MainConstants, slots);
    BindResource(4, slot4);
    BindResource(5, DepthView());
    BindResource(6, system->Targets[12].ShaderResourceView);
    BindResource(7, system->Targets[11].ShaderResourceView);
    BindResource(8, system->Targets[16].ShaderResourceView);
    SetSamplers();
    context->PSSetConstantBuffers(0, 1, &system->MainConstants);
    SetFullViewport(1);
    DrawFullScreen(system->FinalColorShader, device->g_pBlendState_NoBlend);

    // Timed effects.
    int32_t drawn = 0;
    if (system->Running.ElementNum() > 0) {
        // The composite read its scene through slot 0, possibly target 0 itself, which the timed
        // effects draw into.
        BindResource(0, nullptr);
        // The composite may have put the camera dirt into this slot, so the occlusion map is bound
        // again for the effects.
        BindResource(4, OcclusionView());
        int32_t* ints = (int32_t*)slots;
        ints[0xa4 / 4] = system->AmbientOcclusionOn;
        UploadConstants(system->MainConstants, slots);
        drawn = RenderPostProcessingEffects();
    }
    // The composite went into target 8, and each drawn effect moves the image to the other target.
    // After three effects the path was 8, 0, 8, 0, so the image is in 0 and the next pass writes
    // 8.
    int32_t current = (drawn % 2) == 0 ? 8 : 0;
    int32_t next = current == 8 ? 0 : 8;

    // Depth of field and lens blur, or the current image as it is.
    const bool dof = system->UseDoF && system->Options.DepthOfField;
    // The current image was last bound as a render target and is read next, while the other target
    // may still be bound as an input. Both kinds of binding are cleared before the roles change.
    UnbindResources();
    UnbindTargets();
    if (system->Options.LensBlur || dof) {
        // This slot held the brightness factor during the composite. Here it tells depth of field
        // (1) from lens blur alone (0).
        slots[0x04 / 4] = dof ? 1.0f : 0.0f;
        const bool atmospheric = system->Options.AtmosphericEffects != 0;
        const float values[6] = { system->NearStrength, system->FarStrength, system->NearStart, system->NearEnd,
                                  system->FarStart, system->FarEnd };
        const float plain[6] = { 0.0f, 0.0f, 0.0f, 10.0f, 20.0f, 100.0f };
        // Six floats cover 0x20 to 0x37, replacing the composite's contrast and camera dirt
        // values. The planes at 0x38 and 0x3c remain. Both arrays put the two strengths first, so
        // the order has to stay the same in each.
        memcpy(&slots[0x20 / 4], atmospheric ? values : plain, sizeof(values));
        int32_t* ints = (int32_t*)slots;
        ints[0xa0 / 4] = system->DoFChanged[0] == 1 ? 1 : 0;
        // Each blur chain needs these three steps in order: fill level 0, draw the smaller levels
        // from it, then gather them into the mip-mapped texture that is bound below.
        CopyIntoChain(&system->ColorBlurChain, system->Targets[current].Texture, DXGI_FORMAT_R8G8B8A8_UNORM);
        DownsampleChain(&system->ColorBlurChain, 1, system->GlowMipShader, system->GlowConstants);
        ResolveChain(&system->ColorBlurChain);
        CopyIntoChain(&system->DepthBlurChain, device->FrameDepthTarget.Texture, DXGI_FORMAT_R32_FLOAT);
        DownsampleChain(&system->DepthBlurChain, 1, system->GlowMipShader, system->GlowConstants);
        ResolveChain(&system->DepthBlurChain);
        BindTargets(system->Targets[next].RenderTargetView);
        BindResource(0, system->ColorBlurChain.Whole.ShaderResourceView);
        BindResource(5, system->DepthBlurChain.Whole.ShaderResourceView);
    } else {
        slots[0x04 / 4] = 0.0f;
        slots[0x20 / 4] = 0.0f;
        slots[0x24 / 4] = 0.0f;
        slots[0x28 / 4] = 1.0f;
        BindTargets(system->Targets[next].RenderTargetView);
        BindResource(0, system->Targets[current].ShaderResourceView);
        BindResource(5, DepthView());
    }
    // Comes after both branches so that the screen values reach the shader with and without blur.
    // It writes only 0x60 to 0x70 and leaves the values set above alone.
    FillScreenValueConstants(slots, system);
    UploadConstants(system->MainConstants, slots);

    // Noise and chromatic aberration, with the global screen values and the gamma.
    BindResource(2, NoiseView(system));
    BindResource(3, system->Targets[2].ShaderResourceView);
    BindResource(4, nullptr);
    BindResource(6, system->Targets[12].ShaderResourceView);
    BindResource(7, system->Targets[11].ShaderResourceView);
    // Binds MainConstants again, since the blur chains leave GlowConstants in slot 0, and adds the
    // device's own buffer in slot 1.
    ID3D11Buffer* buffers[2] = { system->MainConstants, device->ConstantBuffers[0] };
    context->PSSetConstantBuffers(0, 2, buffers);
    SetSamplers();
    SetFullViewport(1);
    DrawFullScreen(system->ChromaticAberrationShader, device->g_pBlendState_AlphaBlend);

    // FXAA into the final image.
    UnbindTargets();
    UnbindResources();
    // This target is also what DrawToBackBuffer shows when it is called without a view.
    BindTargets(device->SceneColourTarget.RenderTargetView);
    BindResource(0, system->Targets[next].ShaderResourceView);
    DrawFullScreen(system->FxaaShader, device->g_pBlendState_NoBlend);
    UnbindResources();
    UnbindTargets();

    // The mask is read by the glow, composite and final passes, so it can be cleared only after
    // the last of them. Scene draws of the next frame then start from an empty mask.
    if (system->Targets[11].RenderTargetView) {
        const float clear[4] = { 0.0f, 0.0f, 0.0f, 0.0f };
        context->ClearRenderTargetView(system->Targets[11].RenderTargetView, clear);
    }
    // The shader therefore sees the changed flag only in the first frame after SetDepthOfField.
    // The flag is also cleared when that frame drew no depth of field. The second flag is not
    // touched here.
    system->DoFChanged[0] = 0;
}

// The copy into the back buffer as the frame's state chooses it: the editor's tint, the
// debug views that replace the copy's shader (3 the overdraw, 13 the light grid with the
// tiles' light lists), and whether it is the plain copy that changes nothing of the frame
// target (no tint, no colour-blind filter, no such view).
struct BackBufferCopy {
    // A shader number for DrawFullScreen, which draws nothing if that shader is not available.
    int32_t Shader;
    bool    Tinted;
    bool    LightLists;
    bool    Plain;
};

// Reads the state and changes nothing, so it can be called both for the draw and for the question
// alone. In the game with view mode 0 and colour-blind mode 0 the copy is plain; colour-blind mode
// 2 or view mode 13 makes it not plain.
static BackBufferCopy ChooseBackBufferCopy(const CPostEffectSystem* system)
{
    BackBufferCopy copy;
    const bool overdraw = system->DebugViewMode == 3;
    copy.Tinted = QEngine->ApplicationKind == APPLICATION_EDITOR;
    copy.LightLists = system->DebugViewMode == 13;
    copy.Shader = overdraw            ? system->OverdrawShader
                  : copy.LightLists ? system->LightGridShader
                                    : system->DrawToBackBufferShader;
    // The copy's shader filters for modes 1 to 3; any other mode builds it without a filter.
    const int32_t colourBlind = system->Options.ColorblindMode;
    const bool filtered = colourBlind >= 1 && colourBlind <= 3;
    copy.Plain = !copy.Tinted && !filtered && !overdraw && !copy.LightLists;
    return copy;
}

// Uses the same choice as DrawToBackBuffer, so the answer holds for the copy as long as the
// settings do not change in between.
bool BackBufferCopyIsPlain()
{
    return ChooseBackBufferCopy(&PostEffectSystem).Plain;
}

/*
================
DrawToBackBuffer

Also called by the loading screen's thread and by frames that only re-show the last
image, so it takes the render lock itself.
================
*/
void DrawToBackBuffer(ID3D11ShaderResourceView* view)
{
    CPostEffectSystem* system = &PostEffectSystem;
    RenderDevice* device = GetRenderDevice();
    // Tested before the lock is taken, so this early return has nothing to unlock. The code
    // between RENDER_LOCK and RENDER_UNLOCK has no return and should not gain one.
    if (!device || !device->Context || !device->BackBufferView) {
        return;
    }
    RENDER_LOCK();
    ID3D11DeviceContext* context = device->Context;
    D3D11_VIEWPORT viewport = { 0.0f, 0.0f, (float)QEngine->BackBufferWidth, (float)QEngine->BackBufferHeight, 0.0f, 1.0f };
    context->RSSetViewports(1, &viewport);
    BindTargets(device->BackBufferView);
    // Without a view from the caller the output of the FXAA pass is shown.
    BindResource(0, view ? view : device->SceneColourTarget.ShaderResourceView);
    const BackBufferCopy copy = ChooseBackBufferCopy(system);
    const float game[4] = { 0.0f, 0.0f, 0.0f, 0.0f };
    // The buffer is 16 bytes, one four-float colour. Outside the editor zeros are uploaded so that
    // no earlier tint stays in it.
    UploadConstants(system->BackBufferConstants, copy.Tinted ? system->EditorTint : game);
    context->PSSetConstantBuffers(0, 1, &system->BackBufferConstants);
    if (copy.LightLists) {
        // The tiles' light lists of the last culling, which the view shows.
        const ForwardPlusManager* lights = GetForwardPlusManager();
        // These slots lie beyond the 16 that UnbindResources empties, which is why they are
        // cleared separately after the draw.
        BindResource(20, lights->IndexListBSRV);
        BindResource(21, lights->GridBSRV);
    }
    ID3D11SamplerState* sampler = device->g_pSamplerLinearClamp;
    context->PSSetSamplers(0, 1, &sampler);
    DrawFullScreen(copy.Shader, device->g_pBlendState_NoBlend);
    // The frame's colour target is written again by the next FXAA pass, so it must not stay bound
    // as an input.
    BindResource(0, nullptr);
    if (copy.LightLists) {
        BindResource(20, nullptr);
        BindResource(21, nullptr);
    }
    RENDER_UNLOCK();
}
