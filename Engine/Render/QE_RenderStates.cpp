/*
 * Builds the fixed Direct3D 11 objects of the renderer (samplers, rasterizer, depth-stencil and
 * blend states, depth buffers, frame targets, constant buffers, full-screen quads and mip chains)
 * and stores them in the fields of one RenderDevice. The state steps are table driven: a row pairs
 * a description with a pointer to the member it fills, and one loop makes them. The creation steps
 * expect device->Device to exist, and those that size or format targets read the back-buffer size,
 * sample count and similar settings from QEngine and the device record, so these must be final
 * first. The steps return nothing; a caller sees a failure only in the log, where one is written,
 * or as a field left unfilled. They overwrite fields without releasing what was there, so
 * ReleaseRenderStates has to run before anything is built a second time.
 */
#include "QE_RenderStates.h"
#include "QE_RenderDevice.h"
#include "QE_EngineGlobal.h"
#include "QE_Log.h"

#include <cfloat>
#include <cstdlib>
#include <cstring>

// Takes the pointer by reference so that the caller's own field becomes null. A second release of
// the same field then does nothing, which lets the release routines run over partly built or
// already released records.
template <typename T>
static void ReleaseAndNull(T*& object)
{
    if (object) {
        object->Release();
        object = nullptr;
    }
}

// ---------------------------------------------------------------------------------
// Samplers

struct SamplerSetting {
    // Used only as text for the log when creation fails.
    const wChar*        Name;
    // Pointer to member: it names a field without naming a device, so one loop can fill any of the
    // samplers through device->*Field.
    ID3D11SamplerState* RenderDevice::*Field;
    D3D11_FILTER        Filter;
    D3D11_TEXTURE_ADDRESS_MODE Address;
    // Direct3D reads this only with an anisotropic filter, so the 0 and 1 in the other rows have
    // no effect; g_pSamplerAnisotropic asks for 16.
    UINT                MaxAnisotropy;
    bool                DeviceBias;      // the first ten use the device's mip LOD bias
};

static D3D11_SAMPLER_DESC MakeSamplerDesc(const SamplerSetting& entry, float bias)
{
    // Zeroing the description also sets the border colour to (0, 0, 0, 0), which is what the
    // border samplers return outside the texture unless the caller changes it.
    D3D11_SAMPLER_DESC desc = {};
    desc.Filter = entry.Filter;
    desc.AddressU = desc.AddressV = desc.AddressW = entry.Address;
    // The bias is baked into the sampler. A later change of MipLodBias shows only after the
    // samplers are released and made again.
    desc.MipLODBias = entry.DeviceBias ? bias : 0.0f;
    desc.MaxAnisotropy = entry.MaxAnisotropy;
    // Only comparison filters use this function, so for the ordinary samplers the value is idle.
    // The shadow sampler must replace it: with NEVER each of its comparisons would give 0.
    desc.ComparisonFunc = D3D11_COMPARISON_NEVER;
    desc.MinLOD = 0.0f;
    // FLT_MAX leaves the mip chain open to its last level, whatever the texture's size.
    desc.MaxLOD = FLT_MAX;
    return desc;
}

/*
================
CreateSamplerStates

Each sampler is made on its own: a failure is logged and the next one is still made.
================
*/
void CreateSamplerStates(RenderDevice* device)
{
    const D3D11_TEXTURE_ADDRESS_MODE wrap = D3D11_TEXTURE_ADDRESS_WRAP;
    const D3D11_TEXTURE_ADDRESS_MODE clamp = D3D11_TEXTURE_ADDRESS_CLAMP;
    const D3D11_TEXTURE_ADDRESS_MODE border = D3D11_TEXTURE_ADDRESS_BORDER;
    const D3D11_TEXTURE_ADDRESS_MODE mirror = D3D11_TEXTURE_ADDRESS_MIRROR;
    const D3D11_FILTER linear = D3D11_FILTER_MIN_MAG_MIP_LINEAR;
    const D3D11_FILTER linearMipPoint = D3D11_FILTER_MIN_MAG_LINEAR_MIP_POINT;
    const D3D11_FILTER point = D3D11_FILTER_MIN_MAG_MIP_POINT;
    // The flags in the last column must agree with the device's bias rule: ten rows with true,
    // then the shadow and anisotropic samplers with false, which therefore keep a bias of 0.
    const SamplerSetting settings[] = {
        { L"g_pSamplerLinear", &RenderDevice::g_pSamplerLinear, linear, wrap, 0, true },
        { L"g_pSamplerLinearBorder", &RenderDevice::g_pSamplerLinearBorder, linear, border, 0, true },
        { L"g_pSamplerLinearMirror", &RenderDevice::g_pSamplerLinearMirror, linear, mirror, 0, true },
        { L"g_pSamplerMinMagLinearMipPointClamp", &RenderDevice::g_pSamplerMinMagLinearMipPointClamp, linearMipPoint, clamp, 0, true },
        { L"g_pSamplerMinMagLinearMipPointWrap", &RenderDevice::g_pSamplerMinMagLinearMipPointWrap, linearMipPoint, wrap, 0, true },
        { L"g_pSamplerMinMagLinearMipPointBorder", &RenderDevice::g_pSamplerMinMagLinearMipPointBorder, linearMipPoint, border, 0, true },
        { L"g_pSamplerCube", &RenderDevice::g_pSamplerCube, linear, wrap, 1, true },
        { L"g_pSamplerLinearClamp", &RenderDevice::g_pSamplerLinearClamp, linear, clamp, 1, true },
        { L"g_pSamplerPointClamp", &RenderDevice::g_pSamplerPointClamp, point, clamp, 1, true },
        { L"g_pSamplerPointWrap", &RenderDevice::g_pSamplerPointWrap, point, wrap, 1, true },
        { L"m_pSamShadowPCF", &RenderDevice::m_pSamShadowPCF, D3D11_FILTER_COMPARISON_MIN_MAG_LINEAR_MIP_POINT, clamp, 0, false },
        { L"g_pSamplerAnisotropic", &RenderDevice::g_pSamplerAnisotropic, D3D11_FILTER_ANISOTROPIC, wrap, 16, false },
    };
    for (const SamplerSetting& entry : settings) {
        D3D11_SAMPLER_DESC desc = MakeSamplerDesc(entry, device->MipLodBias);
        // Rows are recognised by comparing member pointers, so these exceptions keep working if
        // the table is reordered. Here only the alpha of the border colour changes; red, green and
        // blue stay 0.
        if (entry.Field == &RenderDevice::g_pSamplerMinMagLinearMipPointBorder) {
            desc.BorderColor[3] = 100000.0f;
        } else if (entry.Field == &RenderDevice::m_pSamShadowPCF) {
            // A shader's comparison lookup passes where its reference value is less than the
            // stored depth. For example, reference 0.40 against a stored 0.50 gives 1, and 0.60
            // against 0.50 gives 0; the linear filter then blends the results of neighbouring
            // texels.
            desc.ComparisonFunc = D3D11_COMPARISON_LESS;
            // Restricts the lookups to the most detailed mip.
            desc.MaxLOD = 0.0f;
        }
        if (FAILED(device->Device->CreateSamplerState(&desc, &(device->*entry.Field)))) {
            LogMessage(L"Error! CreateSamplerState (%s) Fail!", entry.Name);
        }
    }
}

// ---------------------------------------------------------------------------------
// Rasterizer states

/*
================
CreateRasterizerStates

Made in table order; the first failure ends the step (the states after it stay null).
================
*/
void CreateRasterizerStates(RenderDevice* device)
{
    struct RasterizerSetting {
        // Handed to LogMessage as its format string, so a new message must not contain a percent
        // sign that is not meant as a format.
        const wChar*            Message;
        ID3D11RasterizerState*  RenderDevice::*Field;
        D3D11_FILL_MODE         Fill;
        // Culling follows FrontCounterClockwise = FALSE below: triangles that are clockwise on
        // screen are front faces. CULL_BACK keeps those, CULL_FRONT keeps the counter-clockwise
        // ones and CULL_NONE draws both.
        D3D11_CULL_MODE         Cull;
        // FALSE, as for g_pRasterizerSky and g_pRasterizerNoDepthMask, keeps geometry that lies
        // beyond the near or far plane instead of clipping it away.
        BOOL                    DepthClip;
        // TRUE only for g_pRasterizerGUI. Draws with that state are cut to the context's scissor
        // rectangle, so one has to be set first: the default rectangle is empty and would let
        // nothing through.
        BOOL                    Scissor;
        BOOL                    AntialiasedLines;
    };
    const D3D11_FILL_MODE solid = D3D11_FILL_SOLID;
    const RasterizerSetting settings[] = {
        { L"Error! CreateRasterizerState (g_pRasterizer) Fail!", &RenderDevice::g_pRasterizer, solid, D3D11_CULL_BACK, TRUE, FALSE, TRUE },
        { L"Error! CreateRasterizerState (g_pRasterizerGUI) Fail!", &RenderDevice::g_pRasterizerGUI, solid, D3D11_CULL_BACK, TRUE, TRUE, TRUE },
        { L"Error! CreateRasterizerParticles (g_pRasterizerParticles) Fail!", &RenderDevice::g_pRasterizerParticles, solid, D3D11_CULL_NONE, TRUE, FALSE, FALSE },
        { L"Error! CreateRasterizerParticles (g_pRasterizerBeam) Fail!", &RenderDevice::g_pRasterizerBeam, solid, D3D11_CULL_NONE, TRUE, FALSE, FALSE },
        { L"Error! CreateRasterizerNebula (g_pRasterizerNebula) Fail!", &RenderDevice::g_pRasterizerNebula, solid, D3D11_CULL_BACK, TRUE, FALSE, FALSE },
        { L"Error! CreateRasterizerNoDepthMask (g_pRasterizerNoDepthMask) Fail!", &RenderDevice::g_pRasterizerNoDepthMask, solid, D3D11_CULL_FRONT, FALSE, FALSE, FALSE },
        { L"Error! CreateRasterizerParticles (g_pRasterizerFrontSide) Fail!", &RenderDevice::g_pRasterizerFrontSide, solid, D3D11_CULL_BACK, TRUE, FALSE, FALSE },
        { L"Error! CreateRasterizerParticles (g_pRasterizerBothSide) Fail!", &RenderDevice::g_pRasterizerBothSide, solid, D3D11_CULL_NONE, TRUE, FALSE, FALSE },
        { L"Error! CreateRasterizerParticles (g_pRasterizerSky) Fail!", &RenderDevice::g_pRasterizerSky, solid, D3D11_CULL_NONE, FALSE, FALSE, FALSE },
        { L"Error! CreateRasterizerParticles (g_pRasterizerBackSide) Fail!", &RenderDevice::g_pRasterizerBackSide, solid, D3D11_CULL_FRONT, TRUE, FALSE, FALSE },
        { L"Error! CreateRasterizerParticles (g_pRasterizerBothSideWireframe) Fail!", &RenderDevice::g_pRasterizerBothSideWireframe, D3D11_FILL_WIREFRAME, D3D11_CULL_NONE, TRUE, FALSE, FALSE },
    };
    for (const RasterizerSetting& entry : settings) {
        D3D11_RASTERIZER_DESC desc = {};
        desc.FillMode = entry.Fill;
        desc.CullMode = entry.Cull;
        desc.FrontCounterClockwise = FALSE;
        desc.DepthClipEnable = entry.DepthClip;
        desc.ScissorEnable = entry.Scissor;
        // This does not turn multisampling off for a multisampled target. It only chooses how
        // lines are drawn, and AntialiasedLineEnable takes effect only while it is FALSE.
        desc.MultisampleEnable = FALSE;
        desc.AntialiasedLineEnable = entry.AntialiasedLines;
        if (FAILED(device->Device->CreateRasterizerState(&desc, &(device->*entry.Field)))) {
            LogMessage(entry.Message);
            // Because of this return the table order matters: a state placed later depends on the
            // success of every row before it, unlike the samplers, which fail one by one.
            return;
        }
    }
}

// ---------------------------------------------------------------------------------
// Depth buffers and depth-stencil states

static D3D11_TEXTURE2D_DESC MakeTextureDesc(int32_t width, int32_t height, DXGI_FORMAT format, UINT bind,
                                            int32_t samples, int32_t quality)
{
    // One mip, one array slice and default usage are the common case. Callers that need something
    // else, such as the immutable noise texture or a mipped target, change the returned copy
    // before use.
    D3D11_TEXTURE2D_DESC desc = {};
    desc.Width = (UINT)width;
    desc.Height = (UINT)height;
    desc.MipLevels = 1;
    desc.ArraySize = 1;
    desc.Format = format;
    desc.SampleDesc.Count = (UINT)samples;
    desc.SampleDesc.Quality = (UINT)quality;
    desc.Usage = D3D11_USAGE_DEFAULT;
    desc.BindFlags = bind;
    return desc;
}

static D3D11_DEPTH_STENCIL_VIEW_DESC MakeDepthViewDesc(DXGI_FORMAT format, int32_t samples)
{
    D3D11_DEPTH_STENCIL_VIEW_DESC desc = {};
    desc.Format = format;
    // The view's dimension has to match the texture's sample count, or view creation fails. Pass
    // the same count here as to MakeTextureDesc.
    desc.ViewDimension = samples != 1 ? D3D11_DSV_DIMENSION_TEXTURE2DMS : D3D11_DSV_DIMENSION_TEXTURE2D;
    return desc;
}

// Logs the message and the result's name on failure.
static bool Checked(HRESULT result, const wChar* message)
{
    // The Direct3D call is the argument, so it has already run when this test is reached. The
    // return value lets the caller stop on the first failure in one line.
    if (FAILED(result)) {
        LogMessage(message);
        LogHResultText(result);
        return false;
    }
    return true;
}

static bool CreateDepthStencilStates(RenderDevice* device)
{
    struct DepthSetting {
        const wChar*              Name;
        ID3D11DepthStencilState*  RenderDevice::*Field;
        BOOL                      DepthTest;
        // ZERO tests against the depth buffer without changing it. The Particle and NebulaDepth
        // rows use it with LESS_EQUAL: nearer solid geometry hides such draws, but they do not
        // hide each other or anything drawn later.
        D3D11_DEPTH_WRITE_MASK    Write;
        // LESS_EQUAL lets a pixel of equal depth through, so the same geometry can be drawn again
        // over its own depth, which LESS would reject.
        D3D11_COMPARISON_FUNC     Function;
    };
    const D3D11_DEPTH_WRITE_MASK all = D3D11_DEPTH_WRITE_MASK_ALL;
    const D3D11_DEPTH_WRITE_MASK zero = D3D11_DEPTH_WRITE_MASK_ZERO;
    const DepthSetting settings[] = {
        { L"g_pDepthStencilState_Mesh", &RenderDevice::g_pDepthStencilState_Mesh, TRUE, all, D3D11_COMPARISON_LESS_EQUAL },
        { L"g_pDepthStencilState_NoDepth", &RenderDevice::g_pDepthStencilState_NoDepth, FALSE, zero, D3D11_COMPARISON_ALWAYS },
        { L"g_pDepthStencilState_GUI", &RenderDevice::g_pDepthStencilState_GUI, FALSE, zero, (D3D11_COMPARISON_FUNC)0 },
        { L"g_pDepthStencilState_Particle", &RenderDevice::g_pDepthStencilState_Particle, TRUE, zero, D3D11_COMPARISON_LESS_EQUAL },
        { L"g_pDepthStencilState_OclusionSphereA", &RenderDevice::g_pDepthStencilState_OclusionSphereA, FALSE, all, D3D11_COMPARISON_ALWAYS },
        { L"g_pDepthStencilState_OclusionSphereB", &RenderDevice::g_pDepthStencilState_OclusionSphereB, TRUE, all, D3D11_COMPARISON_LESS_EQUAL },
        { L"g_pDepthStencilState_NebulaDepth", &RenderDevice::g_pDepthStencilState_NebulaDepth, TRUE, zero, D3D11_COMPARISON_LESS_EQUAL },
    };
    for (const DepthSetting& entry : settings) {
        D3D11_DEPTH_STENCIL_DESC desc = {};
        desc.DepthEnable = entry.DepthTest;
        desc.DepthWriteMask = entry.Write;
        desc.DepthFunc = entry.Function;
        // None of these states uses stencil, so the 8 stencil bits of the depth formats are
        // neither tested nor written through them.
        desc.StencilEnable = FALSE;
        HRESULT result = device->Device->CreateDepthStencilState(&desc, &(device->*entry.Field));
        if (FAILED(result)) {
            LogMessage(L"Error! CreateDepthStencilState (%s) Fail!", entry.Name);
            LogHResultText(result);
            return false;
        }
    }
    return true;
}

/*
================
CreateDepthBuffers

The scene depth buffer, a depth buffer the effects can sample, a small one for
off-screen captures, the depth-stencil states and, when ambient occlusion is on, its
depth buffer. The first failure ends the step.
================
*/
void CreateDepthBuffers(RenderDevice* device)
{
    // The sizes and sample settings are read once from QEngine. Nothing here follows a later
    // change of resolution; the buffers have to be released and made again.
    ID3D11Device* d3d = device->Device;
    const int32_t width = QEngine->BackBufferWidth;
    const int32_t height = QEngine->BackBufferHeight;
    const int32_t samples = QEngine->MultisampleCount;
    const int32_t quality = QEngine->MultisampleQuality;
    const DXGI_FORMAT depthFormat = DXGI_FORMAT_D24_UNORM_S8_UINT;

    // The scene depth takes the same size and sample settings as SceneColourTarget in
    // CreateFrameTargets, because Direct3D requires a render target and a depth view bound
    // together to agree in sample count.
    D3D11_TEXTURE2D_DESC desc = MakeTextureDesc(width, height, depthFormat, D3D11_BIND_DEPTH_STENCIL, samples, quality);
    if (!Checked(d3d->CreateTexture2D(&desc, nullptr, &device->g_pDepthStencil), L"Error! CreateTexture2D Fail!")) {
        return;
    }
    D3D11_DEPTH_STENCIL_VIEW_DESC viewDesc = MakeDepthViewDesc(depthFormat, samples);
    if (!Checked(d3d->CreateDepthStencilView(device->g_pDepthStencil, &viewDesc, &device->g_pDepthStencilView),
                 L"Error! CreateDepthStencilView Fail!")) {
        return;
    }

    // A texture with a depth format cannot have a shader view, so the texture is typeless and each
    // view gives the 32 bits a meaning: D32_FLOAT for depth writes, R32_FLOAT for shader reads. It
    // is single-sampled whatever the multisample setting, so shaders read it as an ordinary 2D
    // texture.
    desc = MakeTextureDesc(width, height, DXGI_FORMAT_R32_TYPELESS,
                           D3D11_BIND_DEPTH_STENCIL | D3D11_BIND_SHADER_RESOURCE, 1, 0);
    if (!Checked(d3d->CreateTexture2D(&desc, nullptr, &device->g_pSampledDepth), L"Error! CreateTexture2D Fail!")) {
        return;
    }
    viewDesc = MakeDepthViewDesc(DXGI_FORMAT_D32_FLOAT, 1);
    if (!Checked(d3d->CreateDepthStencilView(device->g_pSampledDepth, &viewDesc, &device->g_pSampledDepthView),
                 L"Error! CreateDepthStencilView Fail!")) {
        return;
    }
    D3D11_SHADER_RESOURCE_VIEW_DESC shaderDesc = {};
    shaderDesc.Format = DXGI_FORMAT_R32_FLOAT;
    shaderDesc.ViewDimension = D3D11_SRV_DIMENSION_TEXTURE2D;
    shaderDesc.Texture2D.MipLevels = 1;
    d3d->CreateShaderResourceView(device->g_pSampledDepth, &shaderDesc, &device->g_pSampledDepthShaderView);

    // The transparent meshes' depth alone; their shaders read it back (slot 9), so the
    // texture is typeless with a depth view and a shader view of its depth bits.
    desc = MakeTextureDesc(800, 800, DXGI_FORMAT_R24G8_TYPELESS, D3D11_BIND_DEPTH_STENCIL | D3D11_BIND_SHADER_RESOURCE,
                           samples, quality);
    if (!Checked(d3d->CreateTexture2D(&desc, nullptr, &device->g_pSmallDepthStencil),
                 L"Error! Create g_pSmallDepthStencil Fail!")) {
        return;
    }
    // The typeless R24G8 texture accepts this D24_UNORM_S8_UINT view because both belong to the
    // same format family.
    viewDesc = MakeDepthViewDesc(depthFormat, samples);
    if (!Checked(d3d->CreateDepthStencilView(device->g_pSmallDepthStencil, &viewDesc, &device->g_pSmallDepthStencilView),
                 L"Error! Create g_pSmallDepthStencilView Fail!")) {
        return;
    }
    D3D11_SHADER_RESOURCE_VIEW_DESC smallView = {};
    // Exposes the 24 depth bits as a 0 to 1 value in the red channel; the 8 stencil bits are not
    // readable through this view.
    smallView.Format = DXGI_FORMAT_R24_UNORM_X8_TYPELESS;
    smallView.ViewDimension = samples != 1 ? D3D11_SRV_DIMENSION_TEXTURE2DMS : D3D11_SRV_DIMENSION_TEXTURE2D;
    // Counts only for the single-sampled dimension. A multisampled view has no mip fields and
    // ignores it.
    smallView.Texture2D.MipLevels = 1;
    if (!Checked(d3d->CreateShaderResourceView(device->g_pSmallDepthStencil, &smallView, &device->g_pSmallDepthShaderView),
                 L"Error! Create g_pSmallDepthShaderView Fail!")) {
        return;
    }
    // The states come after the scene, sampled and small depth buffers, so a checked failure above
    // also means that none of the seven states is made. A failure of the ambient-occlusion buffer
    // below leaves them in place.
    if (!CreateDepthStencilStates(device)) {
        return;
    }
    if (QEngine->AmbientOcclusionOn) {
        desc = MakeTextureDesc(QEngine->AOTargetWidth, QEngine->AOTargetHeight, depthFormat, D3D11_BIND_DEPTH_STENCIL,
                               samples, quality);
        if (!Checked(d3d->CreateTexture2D(&desc, nullptr, &device->g_pAODepthStencil), L"Error! CreateTexture2D Fail!")) {
            return;
        }
        // A null description makes the view take the format and dimension of the texture itself.
        // That works here because D24_UNORM_S8_UINT is fully typed; the typeless textures above
        // need an explicit description.
        if (!Checked(d3d->CreateDepthStencilView(device->g_pAODepthStencil, nullptr, &device->g_pAODepthStencilView),
                     L"Error! CreateDepthStencilView AO Fail!")) {
            return;
        }
    }
}

// ---------------------------------------------------------------------------------
// Blend states

struct BlendTarget {
    // With FALSE the source colour is written as it is and the factors and operations below are
    // ignored; the write mask still applies.
    BOOL           Enable;
    D3D11_BLEND    Source, Dest;
    D3D11_BLEND_OP Op;
    D3D11_BLEND    SourceAlpha, DestAlpha;
    D3D11_BLEND_OP OpAlpha;
    // One bit per channel: red 1, green 2, blue 4, alpha 8. So 15 writes everything, 7 leaves
    // alpha alone, 8 writes alpha alone and 0 writes nothing.
    UINT8          Mask;
};

static void SetBlendTarget(D3D11_RENDER_TARGET_BLEND_DESC* target, const BlendTarget& entry)
{
    target->BlendEnable = entry.Enable;
    target->SrcBlend = entry.Source;
    target->DestBlend = entry.Dest;
    target->BlendOp = entry.Op;
    target->SrcBlendAlpha = entry.SourceAlpha;
    target->DestBlendAlpha = entry.DestAlpha;
    target->BlendOpAlpha = entry.OpAlpha;
    target->RenderTargetWriteMask = entry.Mask;
}

// Same settings on targets 0 to 7, or on target 0 alone (the others off, mask 0).
static D3D11_BLEND_DESC MakeBlendDesc(const BlendTarget& entry, bool allTargets)
{
    D3D11_BLEND_DESC desc = {};
    int count = allTargets ? 8 : 1;
    // IndependentBlendEnable stays FALSE here, and in that mode Direct3D applies RenderTarget[0]
    // to all bound targets and does not read entries 1 to 7. The other entries start to count once
    // withTarget3 turns independent blending on; they must then already hold the shared settings,
    // or only targets 0 and 3 would be written.
    for (int i = 0; i < count; i++) {
        SetBlendTarget(&desc.RenderTarget[i], entry);
    }
    return desc;
}

/*
================
CreateBlendStates

The alpha blend and the two GUI blends may treat target 3 apart (independent blending)
when the root allows it and the device is 11.0 or higher. The first state is made
unchecked; after it the first failure ends the step.
================
*/
void CreateBlendStates(RenderDevice* device)
{
    const D3D11_BLEND zero = D3D11_BLEND_ZERO, one = D3D11_BLEND_ONE;
    const D3D11_BLEND srcAlpha = D3D11_BLEND_SRC_ALPHA, invSrcAlpha = D3D11_BLEND_INV_SRC_ALPHA;
    const D3D11_BLEND_OP add = D3D11_BLEND_OP_ADD;
    // Colour is source x alpha + target x (1 - alpha), while the alphas are added. A source of 0.5
    // with alpha 0.25 over a target of 1.0 with alpha 0.5 gives 0.125 + 0.75 = 0.875 and alpha
    // 0.75.
    const BlendTarget alphaBlend = { TRUE, srcAlpha, invSrcAlpha, add, one, one, add, 15 };
    // Colour replaces the target's, alpha is added to it.
    const BlendTarget hudBlend = { TRUE, one, zero, add, one, one, add, 15 };
    const BlendTarget additive = { TRUE, one, one, add, one, one, add, 15 };
    // Blending is on, but one and zero as factors simply overwrite target 3, so this output is not
    // mixed by the source alpha as the other targets are.
    const BlendTarget target3Alpha = { TRUE, one, zero, add, one, zero, add, 15 };
    const BlendTarget target3Gui = { TRUE, one, one, add, one, one, add, 15 };
    const BlendTarget noBlend = { FALSE, one, zero, add, one, zero, add, 15 };

    // FeatureLevel has to be known by now. When this is false, target 3 gets the same blending as
    // the other targets.
    const bool independent = QEngine->IndependentBlend && QEngine->FeatureLevel >= D3D_FEATURE_LEVEL_11_0;
    // Works on a copy of the description and returns it, so a state without separate treatment of
    // target 3 passes through unchanged.
    auto withTarget3 = [independent](D3D11_BLEND_DESC desc, const BlendTarget& target3) {
        if (independent) {
            desc.IndependentBlendEnable = TRUE;
            SetBlendTarget(&desc.RenderTarget[3], target3);
        }
        return desc;
    };

    D3D11_BLEND_DESC desc = withTarget3(MakeBlendDesc(alphaBlend, true), target3Alpha);
    device->Device->CreateBlendState(&desc, &device->g_pBlendState_AlphaBlend);

    // All zero means blending off and write mask 0: a draw with g_pBlendState_NoAlpha changes no
    // colour target, though it can still write depth.
    D3D11_BLEND_DESC noAlpha = {};
    struct BlendSetting {
        const wChar*       Name;
        ID3D11BlendState*  RenderDevice::*Field;
        D3D11_BLEND_DESC   Desc;
    };
    // MIN and MAX ignore the blend factors. ReplaceAlpha therefore keeps the smaller of the two
    // alphas and PaintToAlpha the larger: 0.25 over 0.75 gives 0.25 and 0.75. EraseAlpha subtracts
    // the source from the target, 0.75 - 0.25 = 0.5. These three have mask 8, so their colour
    // factors have no effect. Just_RGB has mask 7, so its alpha operation has none.
    const BlendSetting settings[] = {
        { L"g_pBlendStateGUI_AlphaBlend", &RenderDevice::g_pBlendStateGUI_AlphaBlend,
          withTarget3(MakeBlendDesc(alphaBlend, true), target3Gui) },
        { L"g_pBlendStateHUDGUI_AlphaBlend", &RenderDevice::g_pBlendStateHUDGUI_AlphaBlend,
          withTarget3(MakeBlendDesc(hudBlend, true), target3Gui) },
        { L"g_pBlendState_NoAlpha", &RenderDevice::g_pBlendState_NoAlpha, noAlpha },
        { L"g_pBlendState_AditivBlend", &RenderDevice::g_pBlendState_AditivBlend, MakeBlendDesc(additive, false) },
        { L"g_pBlendState_CopyRGBZeroAlpha", &RenderDevice::g_pBlendState_CopyRGBZeroAlpha,
          MakeBlendDesc({ TRUE, one, zero, add, zero, zero, add, 15 }, false) },
        { L"g_pBlendStateGUI_AditivBlend", &RenderDevice::g_pBlendStateGUI_AditivBlend, MakeBlendDesc(additive, true) },
        { L"g_pBlendState_ReplaceAlpha", &RenderDevice::g_pBlendState_ReplaceAlpha,
          MakeBlendDesc({ TRUE, srcAlpha, srcAlpha, add, one, one, D3D11_BLEND_OP_MIN, 8 }, false) },
        { L"g_pBlendState_PaintToAlpha", &RenderDevice::g_pBlendState_PaintToAlpha,
          MakeBlendDesc({ TRUE, srcAlpha, srcAlpha, add, one, one, D3D11_BLEND_OP_MAX, 8 }, false) },
        { L"g_pBlendState_ReplaceAlpha_PreserveDestRGB", &RenderDevice::g_pBlendState_ReplaceAlpha_PreserveDestRGB,
          MakeBlendDesc({ TRUE, zero, one, add, one, zero, add, 8 }, false) },
        { L"g_pBlendState_GlowBlend", &RenderDevice::g_pBlendState_GlowBlend,
          MakeBlendDesc({ TRUE, one, zero, add, one, zero, D3D11_BLEND_OP_MAX, 15 }, true) },
        { L"g_pBlendState_Just_RGB", &RenderDevice::g_pBlendState_Just_RGB,
          MakeBlendDesc({ TRUE, one, zero, add, one, zero, D3D11_BLEND_OP_MAX, 7 }, true) },
        { L"g_pBlendState_NoBlend", &RenderDevice::g_pBlendState_NoBlend, MakeBlendDesc(noBlend, true) },
        { L"g_pBlendState_EraseAlpha", &RenderDevice::g_pBlendState_EraseAlpha,
          MakeBlendDesc({ TRUE, zero, one, add, one, one, D3D11_BLEND_OP_REV_SUBTRACT, 8 }, false) },
    };
    // The descriptions were built in full when the table was, so the loop only creates the
    // objects. Rows after a failed one are not made.
    for (const BlendSetting& entry : settings) {
        if (FAILED(device->Device->CreateBlendState(&entry.Desc, &(device->*entry.Field)))) {
            LogMessage(L"Error! CreateBlendState (%s) Fail!", entry.Name);
            return;
        }
    }
}

// ---------------------------------------------------------------------------------
// Frame targets

// Texture, render-target view and shader view of one size and format; the views are
// multisampled when the sample count is not 1. False when the texture fails.
static bool CreateFrameTarget(ID3D11Device* d3d, FrameTarget* target, int32_t width, int32_t height,
                              DXGI_FORMAT format, int32_t samples, int32_t quality)
{
    D3D11_TEXTURE2D_DESC desc = MakeTextureDesc(width, height, format,
                                                D3D11_BIND_RENDER_TARGET | D3D11_BIND_SHADER_RESOURCE, samples, quality);
    // Only the texture decides the return value. On false no view has been attempted, so the
    // target's view fields are as they were before the call.
    if (FAILED(d3d->CreateTexture2D(&desc, nullptr, &target->Texture))) {
        return false;
    }
    D3D11_RENDER_TARGET_VIEW_DESC targetDesc = {};
    targetDesc.Format = format;
    targetDesc.ViewDimension = samples != 1 ? D3D11_RTV_DIMENSION_TEXTURE2DMS : D3D11_RTV_DIMENSION_TEXTURE2D;
    d3d->CreateRenderTargetView(target->Texture, &targetDesc, &target->RenderTargetView);
    D3D11_SHADER_RESOURCE_VIEW_DESC shaderDesc = {};
    shaderDesc.Format = format;
    shaderDesc.ViewDimension = samples != 1 ? D3D11_SRV_DIMENSION_TEXTURE2DMS : D3D11_SRV_DIMENSION_TEXTURE2D;
    shaderDesc.Texture2D.MipLevels = 1;
    d3d->CreateShaderResourceView(target->Texture, &shaderDesc, &target->ShaderResourceView);
    return true;
}

// For targets of which the device keeps only the views.
static void DropTexture(FrameTarget* target)
{
    // A view holds its own reference to its resource. The texture therefore lives on until both
    // views are released, and only the record's direct access to it ends here.
    ReleaseAndNull(target->Texture);
}

/*
================
FillNoiseTexels

Four successive values of the runtime's generator per texel, in the order blue, alpha,
red, green (the layout of the noise the effect shaders were tuned with).
================
*/
static void FillNoiseTexels(uint32_t* texels)
{
    // Each value is drawn in its own statement because the order of calls within one expression is
    // not fixed, and the channels depend on it. If rand() % 256 yields 16, 32, 48, 64, then blue
    // is 0x10, alpha 0x20, red 0x30 and green 0x40, and the texel is 0x20104030. The pattern as a
    // whole depends on the generator's state at this moment.
    for (int32_t i = 0; i < NOISE_TEXTURE_SIZE * NOISE_TEXTURE_SIZE; i++) {
        uint32_t blue = (uint32_t)(rand() % 256);
        uint32_t alpha = (uint32_t)(rand() % 256);
        uint32_t red = (uint32_t)(rand() % 256);
        uint32_t green = (uint32_t)(rand() % 256);
        texels[i] = red | (green << 8) | (blue << 16) | (alpha << 24);
    }
}

static void CreateNoiseTexture(RenderDevice* device)
{
    FillNoiseTexels(device->NoiseTexels);
    D3D11_TEXTURE2D_DESC desc = MakeTextureDesc(NOISE_TEXTURE_SIZE, NOISE_TEXTURE_SIZE, DXGI_FORMAT_R8G8B8A8_UNORM,
                                                D3D11_BIND_SHADER_RESOURCE, 1, 0);
    // Immutable textures must receive their content at creation, so the texels have to be filled
    // before this point and cannot be changed on the GPU afterwards.
    desc.Usage = D3D11_USAGE_IMMUTABLE;
    D3D11_SUBRESOURCE_DATA data = {};
    data.pSysMem = device->NoiseTexels;
    // Bytes from one row to the next: 256 texels of 4 bytes, 1024.
    data.SysMemPitch = NOISE_TEXTURE_SIZE * 4;
    ID3D11Texture2D* texture = nullptr;
    if (SUCCEEDED(device->Device->CreateTexture2D(&desc, &data, &texture))) {
        device->Device->CreateShaderResourceView(texture, nullptr, &device->NoiseTextureView);
        // The view keeps the texture alive, so the local reference is given back at once;
        // NoiseTextureView is then the only thing to release.
        texture->Release();
    }
}

void CreateFrameTargets(RenderDevice* device)
{
    ID3D11Device* d3d = device->Device;
    const int32_t width = QEngine->BackBufferWidth;
    const int32_t height = QEngine->BackBufferHeight;
    const int32_t aoWidth = QEngine->AOTargetWidth;
    const int32_t aoHeight = QEngine->AOTargetHeight;
    const int32_t samples = QEngine->MultisampleCount;
    const int32_t quality = QEngine->MultisampleQuality;
    // SceneColorFormat must be set before this call. The mip chain A is built from the same field,
    // so both share one format only while it stays unchanged between the two steps.
    const DXGI_FORMAT sceneFormat = (DXGI_FORMAT)device->SceneColorFormat;

    CreateFrameTarget(d3d, &device->FrameDepthTarget, width, height, DXGI_FORMAT_R32_FLOAT, samples, quality);
    if (!CreateFrameTarget(d3d, &device->normalDepthTex, aoWidth, aoHeight, DXGI_FORMAT_R16G16B16A16_FLOAT, 1, 0)) {
        LogMessage(L"Error! CreateTexture2D normalDepthTex");
    }
    // The ambient-occlusion targets are made whether or not AmbientOcclusionOn is set; only their
    // depth buffer in CreateDepthBuffers depends on that switch.
    CreateFrameTarget(d3d, &device->AOTargetA, aoWidth, aoHeight, DXGI_FORMAT_R32_FLOAT, 1, 0);
    DropTexture(&device->AOTargetA);
    CreateFrameTarget(d3d, &device->AOTargetB, aoWidth, aoHeight, DXGI_FORMAT_R32_FLOAT, 1, 0);
    DropTexture(&device->AOTargetB);
    CreateFrameTarget(d3d, &device->FrameMaskTarget, width, height, DXGI_FORMAT_R8_UNORM, 1, 0);
    DropTexture(&device->FrameMaskTarget);
    CreateNoiseTexture(device);
    CreateFrameTarget(d3d, &device->SceneColourTarget, width, height, sceneFormat, samples, quality);
    // Its size does not follow the back buffer. In a format of 4 bytes per texel it takes 4096 x
    // 4096 x 4 bytes = 64 MiB per sample, so four samples cost 256 MiB.
    CreateFrameTarget(d3d, &device->LargeSceneTarget, 4096, 4096, sceneFormat, samples, quality);
}

// ---------------------------------------------------------------------------------
// Constant buffers and full-screen quads

void CreateConstantBuffers(RenderDevice* device)
{
    // Direct3D requires constant buffer sizes to be multiples of 16 (272 is 17 x 16). The position
    // in this list is the buffer's index: entry CAMERA_PLANES_BUFFER holds a CameraPlanesBlock of
    // 4 + 4 + 8 = 16 bytes. A shader block that grows needs its size raised here.
    static const UINT sizes[CONSTANT_BUFFER_COUNT] = { 272, 16, 384, 16, 256, 16 };
    for (int32_t i = 0; i < CONSTANT_BUFFER_COUNT; i++) {
        D3D11_BUFFER_DESC desc = {};
        desc.ByteWidth = sizes[i];
        // Written once or more per frame while draws that read them are queued: dynamic, so
        // that each write renames the buffer instead of waiting for those draws.
        desc.Usage = D3D11_USAGE_DYNAMIC;
        // Needed to map a dynamic buffer for writing. Dynamic buffers are filled through Map, not
        // through UpdateSubresource.
        desc.CPUAccessFlags = D3D11_CPU_ACCESS_WRITE;
        desc.BindFlags = D3D11_BIND_CONSTANT_BUFFER;
        device->Device->CreateBuffer(&desc, nullptr, &device->ConstantBuffers[i]);
    }
}

static ID3D11Buffer* CreateFilledBuffer(ID3D11Device* d3d, const void* data, UINT bytes, D3D11_USAGE usage, UINT bind)
{
    // Returns one reference that the caller must release, or null when creation fails. The data is
    // copied during the call and must hold at least the given number of bytes.
    D3D11_BUFFER_DESC desc = {};
    desc.ByteWidth = bytes;
    desc.Usage = usage;
    desc.BindFlags = bind;
    D3D11_SUBRESOURCE_DATA initial = {};
    initial.pSysMem = data;
    ID3D11Buffer* buffer = nullptr;
    d3d->CreateBuffer(&desc, &initial, &buffer);
    return buffer;
}

/*
================
CreateFullScreenQuads

Quad A carries its corner number in the normal's x so that the full-screen shaders can
pick per-corner data; quad B is the plain textured quad.
================
*/
void CreateFullScreenQuads(RenderDevice* device)
{
    struct CornerA {
        float Position[3], Normal[3], Tangent[3], TexCoord[2];
    };
    // The corners run bottom left, top left, top right, bottom right in clip space. Texture v
    // grows downwards, so y = -1 pairs with v = 1. Both triangles are clockwise on screen and
    // survive back-face culling.
    static const CornerA quadA[4] = {
        { { -1, -1, 0 }, { 0, 0, 0 }, { 0, 0, 0 }, { 0, 1 } },
        { { -1, 1, 0 }, { 1, 0, 0 }, { 0, 0, 0 }, { 0, 0 } },
        { { 1, 1, 0 }, { 2, 0, 0 }, { 0, 0, 0 }, { 1, 0 } },
        { { 1, -1, 0 }, { 3, 0, 0 }, { 0, 0, 0 }, { 1, 1 } },
    };
    // These are 16-bit indices while quad B's are 32-bit. The format given when binding the index
    // buffer has to match the quad, or the indices are read wrongly.
    static const uint16_t indicesA[6] = { 0, 1, 2, 0, 2, 3 };
    struct CornerB {
        float Position[3], TexCoord[2];
    };
    // Corner order differs from quad A: top left, top right, bottom left, bottom right. The index
    // lists are therefore not interchangeable, though these triangles are clockwise too. All
    // corners lie at depth 0.5.
    static const CornerB quadB[4] = {
        { { -1, 1, 0.5f }, { 0, 0 } },
        { { 1, 1, 0.5f }, { 1, 0 } },
        { { -1, -1, 0.5f }, { 0, 1 } },
        { { 1, -1, 0.5f }, { 1, 1 } },
    };
    static const uint32_t indicesB[6] = { 0, 1, 2, 2, 1, 3 };
    // Pins the vertex strides: 11 floats are 44 bytes, times 4 is 176; 5 floats are 20 bytes,
    // times 4 is 80. Input layouts and bind strides rely on these.
    static_assert(sizeof(quadA) == 176 && sizeof(quadB) == 80);

    ID3D11Device* d3d = device->Device;
    device->QuadAVertexBuffer = CreateFilledBuffer(d3d, quadA, sizeof(quadA), D3D11_USAGE_IMMUTABLE, D3D11_BIND_VERTEX_BUFFER);
    device->QuadAIndexBuffer = CreateFilledBuffer(d3d, indicesA, sizeof(indicesA), D3D11_USAGE_IMMUTABLE, D3D11_BIND_INDEX_BUFFER);
    device->QuadBVertexBuffer = CreateFilledBuffer(d3d, quadB, sizeof(quadB), D3D11_USAGE_DEFAULT, D3D11_BIND_VERTEX_BUFFER);
    device->QuadBIndexBuffer = CreateFilledBuffer(d3d, indicesB, sizeof(indicesB), D3D11_USAGE_IMMUTABLE, D3D11_BIND_INDEX_BUFFER);
}

// ---------------------------------------------------------------------------------
// Release and binding helpers

static void ReleaseFrameTargetViews(FrameTarget* target)
{
    // Null for the targets whose texture was dropped after creation, and then skipped. Releasing
    // it ahead of the views is fine, as they hold references of their own.
    ReleaseAndNull(target->Texture);
    ReleaseAndNull(target->RenderTargetView);
    ReleaseAndNull(target->ShaderResourceView);
}

void ReleaseRenderStates(RenderDevice* device)
{
    // These lists are kept by hand. A state added to the creation tables must be added here as
    // well, or its reference stays open and keeps the device alive. Every field ends up null, so
    // the creation steps can fill the record again. The back-buffer view, swap chain, context and
    // device are not released here.
    ID3D11SamplerState** samplers[] = {
        &device->g_pSamplerLinear, &device->g_pSamplerLinearBorder, &device->g_pSamplerLinearMirror,
        &device->g_pSamplerMinMagLinearMipPointClamp, &device->g_pSamplerMinMagLinearMipPointWrap,
        &device->g_pSamplerMinMagLinearMipPointBorder, &device->g_pSamplerCube, &device->g_pSamplerLinearClamp,
        &device->g_pSamplerPointClamp, &device->g_pSamplerPointWrap, &device->m_pSamShadowPCF,
        &device->g_pSamplerAnisotropic,
    };
    for (ID3D11SamplerState** sampler : samplers) {
        ReleaseAndNull(*sampler);
    }
    ID3D11RasterizerState** rasterizers[] = {
        &device->g_pRasterizer, &device->g_pRasterizerGUI, &device->g_pRasterizerParticles, &device->g_pRasterizerBeam,
        &device->g_pRasterizerNebula, &device->g_pRasterizerNoDepthMask, &device->g_pRasterizerFrontSide,
        &device->g_pRasterizerBothSide, &device->g_pRasterizerSky, &device->g_pRasterizerBackSide,
        &device->g_pRasterizerBothSideWireframe,
    };
    for (ID3D11RasterizerState** rasterizer : rasterizers) {
        ReleaseAndNull(*rasterizer);
    }
    ID3D11DepthStencilState** depthStates[] = {
        &device->g_pDepthStencilState_Mesh, &device->g_pDepthStencilState_NoDepth, &device->g_pDepthStencilState_GUI,
        &device->g_pDepthStencilState_Particle, &device->g_pDepthStencilState_OclusionSphereA,
        &device->g_pDepthStencilState_OclusionSphereB, &device->g_pDepthStencilState_NebulaDepth,
    };
    for (ID3D11DepthStencilState** state : depthStates) {
        ReleaseAndNull(*state);
    }
    ID3D11BlendState** blends[] = {
        &device->g_pBlendState_AlphaBlend, &device->g_pBlendStateGUI_AlphaBlend, &device->g_pBlendStateHUDGUI_AlphaBlend,
        &device->g_pBlendState_NoAlpha, &device->g_pBlendState_AditivBlend, &device->g_pBlendState_CopyRGBZeroAlpha,
        &device->g_pBlendStateGUI_AditivBlend, &device->g_pBlendState_ReplaceAlpha, &device->g_pBlendState_PaintToAlpha,
        &device->g_pBlendState_ReplaceAlpha_PreserveDestRGB, &device->g_pBlendState_GlowBlend,
        &device->g_pBlendState_Just_RGB, &device->g_pBlendState_NoBlend, &device->g_pBlendState_EraseAlpha,
    };
    for (ID3D11BlendState** blend : blends) {
        ReleaseAndNull(*blend);
    }
    ReleaseAndNull(device->g_pDepthStencilView);
    ReleaseAndNull(device->g_pDepthStencil);
    ReleaseAndNull(device->g_pSampledDepthView);
    ReleaseAndNull(device->g_pSampledDepthShaderView);
    ReleaseAndNull(device->g_pSampledDepth);
    ReleaseAndNull(device->g_pSmallDepthShaderView);
    ReleaseAndNull(device->g_pSmallDepthStencilView);
    ReleaseAndNull(device->g_pSmallDepthStencil);
    ReleaseAndNull(device->g_pAODepthStencilView);
    ReleaseAndNull(device->g_pAODepthStencil);
    FrameTarget* targets[] = {
        &device->FrameDepthTarget, &device->normalDepthTex, &device->AOTargetA, &device->AOTargetB,
        &device->FrameMaskTarget, &device->SceneColourTarget, &device->LargeSceneTarget,
    };
    for (FrameTarget* target : targets) {
        ReleaseFrameTargetViews(target);
    }
    ReleaseAndNull(device->NoiseTextureView);
    // Every constant buffer and full-screen quad that CreateDirectX made: one left keeps
    // the device, and the driver's threads that serve it, alive into the process's exit.
    for (ID3D11Buffer*& buffer : device->ConstantBuffers) {
        ReleaseAndNull(buffer);
    }
    ReleaseAndNull(device->QuadAVertexBuffer);
    ReleaseAndNull(device->QuadAIndexBuffer);
    ReleaseAndNull(device->QuadBVertexBuffer);
    ReleaseAndNull(device->QuadBIndexBuffer);
    // Brings in the mip chains and their constant buffer, which InitMipMapGeneration made rather
    // than the steps above.
    ReleaseMipMapGeneration(device);
}

void SetViewport(const D3D11_VIEWPORT* viewport)
{
    // Takes no lock itself, so the caller brackets it with the render lock like other
    // immediate-context calls. Setting one viewport also disables those in the higher slots.
    // Before the context exists the call does nothing.
    RenderDevice* device = GetRenderDevice();
    if (device->Context) {
        device->Context->RSSetViewports(1, viewport);
    }
}

void ClearRenderTargetSlots(RenderTargetTable* table)
{
    // Only the record is zeroed: nothing is released, and the targets bound on the context stay
    // bound.
    memset(table, 0, sizeof(RenderTargetTable));
}

// ---------------------------------------------------------------------------------
// GPU resource records and mip chains

void InitGpuObjectList(RenderTargetChain* chain)
{
    // The chain stays disabled until InitMipMapGeneration has built it.
    chain->Enabled = 0;
    chain->Levels.CreateWithCapacity(150, 150, 0);
    // Overwrites the pointers without releasing them, so this is for a fresh chain; one that holds
    // objects must go through ReleaseRenderTargetChain first.
    memset(&chain->Whole, 0, sizeof(chain->Whole));
    chain->Reserved[0] = 0;
    chain->Reserved[1] = 0;
    // Opaque black.
    chain->ClearColor[0] = 0.0f;
    chain->ClearColor[1] = 0.0f;
    chain->ClearColor[2] = 0.0f;
    chain->ClearColor[3] = 1.0f;
}

void ReleaseGpuObjects(GpuResourceRecord* record)
{
    // Lets go of the Direct3D objects and clears the sizes, but the record itself stays allocated,
    // and Format and Viewport keep their old values. Afterwards the record can be given to
    // CreateGpuResourceTarget again.
    ReleaseAndNull(record->Texture);
    ReleaseAndNull(record->ShaderResourceView);
    ReleaseAndNull(record->RenderTargetView);
    record->Width = 0;
    record->Height = 0;
    record->SampleCount = 0;
    record->SampleQuality = 0;
    record->MipLevels = 0;
}

/*
================
CreateGpuResourceTarget

A target of one mip keeps the sample count it is given; a mipped target is always
single-sample and generates its mips.
================
*/
void CreateGpuResourceTarget(GpuResourceRecord* record, int32_t width, int32_t height, int32_t format,
                             int32_t sampleCount, int32_t sampleQuality, int32_t mipLevels)
{
    // The description is recorded before anything is created, so the size and format are valid
    // even when there is no device or the texture fails; BuildWholeChain reads them back from the
    // first level. The three object pointers must be null on entry, since new objects overwrite
    // them.
    record->Format = format;
    record->Width = width;
    record->Height = height;
    // Direct3D has no multisampled textures with mips. The override comes before the values are
    // stored, so the record tells the real sample count.
    if (mipLevels != 1) {
        sampleCount = 1;
        sampleQuality = 0;
    }
    record->SampleCount = sampleCount;
    record->SampleQuality = sampleQuality;
    record->MipLevels = mipLevels;
    record->Viewport = { 0.0f, 0.0f, (float)width, (float)height, 0.0f, 1.0f };

    ID3D11Device* d3d = GetRenderDevice()->Device;
    if (!d3d) {
        return;
    }
    D3D11_TEXTURE2D_DESC desc = MakeTextureDesc(width, height, (DXGI_FORMAT)format,
                                                D3D11_BIND_RENDER_TARGET | D3D11_BIND_SHADER_RESOURCE, sampleCount,
                                                sampleQuality);
    desc.MipLevels = (UINT)mipLevels;
    if (mipLevels != 1) {
        // Only permits GenerateMips on the shader view. The lower levels have no content until
        // that call is made; it also needs both bind flags set above.
        desc.MiscFlags = D3D11_RESOURCE_MISC_GENERATE_MIPS;
    }
    d3d->CreateTexture2D(&desc, nullptr, &record->Texture);
    if (!record->Texture) {
        return;
    }
    const bool multisampled = sampleCount != 1;
    D3D11_RENDER_TARGET_VIEW_DESC targetDesc = {};
    targetDesc.Format = (DXGI_FORMAT)format;
    // The mip slice is left at 0, so drawing through this view reaches the largest level only.
    targetDesc.ViewDimension = multisampled ? D3D11_RTV_DIMENSION_TEXTURE2DMS : D3D11_RTV_DIMENSION_TEXTURE2D;
    d3d->CreateRenderTargetView(record->Texture, &targetDesc, &record->RenderTargetView);
    D3D11_SHADER_RESOURCE_VIEW_DESC shaderDesc = {};
    shaderDesc.Format = (DXGI_FORMAT)format;
    shaderDesc.ViewDimension = multisampled ? D3D11_SRV_DIMENSION_TEXTURE2DMS : D3D11_SRV_DIMENSION_TEXTURE2D;
    shaderDesc.Texture2D.MostDetailedMip = 0;
    shaderDesc.Texture2D.MipLevels = (UINT)mipLevels;
    d3d->CreateShaderResourceView(record->Texture, &shaderDesc, &record->ShaderResourceView);
}

void CreateRenderTargetChain(RenderTargetChain* chain, int32_t width, int32_t height, int32_t format)
{
    // Halves with integer division and stops as soon as either side reaches 1. For 1920 x 1080 the
    // levels are 1920x1080, 960x540, 480x270, 240x135, 120x67, 60x33, 30x16, 15x8, 7x4 and 3x2:
    // ten in all, as the next would be 1x1. A size with a side of 1 or less adds none.
    while (width > 1 && height > 1) {
        GpuResourceRecord* level = new GpuResourceRecord;
        // Gives the null pointers that CreateGpuResourceTarget needs, as plain new leaves the
        // fields undefined.
        memset(level, 0, sizeof(GpuResourceRecord));
        // The list holds the only lasting pointer to the record; ReleaseRenderTargetChain frees
        // it.
        chain->Levels.Add(level);
        CreateGpuResourceTarget(level, width, height, format, 1, 0, 1);
        width /= 2;
        height /= 2;
    }
}

static void BuildWholeChain(RenderTargetChain* chain, int32_t width, int32_t height, int32_t format)
{
    CreateRenderTargetChain(chain, width, height, format);
    // Happens when the back buffer has a side of 1 or less. Whole is then left as it was.
    if (chain->Levels.ElementNum() == 0) {
        return;
    }
    const GpuResourceRecord* first = chain->Levels[0];
    // One texture with as many mips as the list has levels. Both halve with rounding down, so mip
    // i of Whole has the size of Levels[i]: mip 4 of a 1920 x 1080 chain is 120 x 67, like the
    // fifth level. With a single level the count is 1 and no mips are generated.
    CreateGpuResourceTarget(&chain->Whole, first->Width, first->Height, first->Format, first->SampleCount,
                            first->SampleQuality, (int32_t)chain->Levels.ElementNum());
}

/*
================
InitMipMapGeneration

Two chains (scene colour and R32_FLOAT) and the constant buffer of the downsampling
pass. Compiling the downsampling shader belongs to the shader list.
================
*/
void InitMipMapGeneration(RenderDevice* device)
{
    // Levels are appended and Whole is overwritten, so a repeated call needs
    // ReleaseMipMapGeneration first. The back-buffer size has to be set already.
    BuildWholeChain(&device->MipChainA, QEngine->BackBufferWidth, QEngine->BackBufferHeight, device->SceneColorFormat);
    BuildWholeChain(&device->MipChainB, QEngine->BackBufferWidth, QEngine->BackBufferHeight, DXGI_FORMAT_R32_FLOAT);
    if (device->Device) {
        D3D11_BUFFER_DESC desc = {};
        desc.ByteWidth = 16;
        // Default usage, unlike the dynamic buffers of CreateConstantBuffers: its content is
        // written with UpdateSubresource, not Map.
        desc.Usage = D3D11_USAGE_DEFAULT;
        desc.BindFlags = D3D11_BIND_CONSTANT_BUFFER;
        device->Device->CreateBuffer(&desc, nullptr, &device->MipGenConstantBuffer);
    }
    device->MipChainA.Enabled = 1;
    device->MipChainB.Enabled = 1;
}

// Every level of a chain and its whole texture; the chain may be built again after.
static void ReleaseRenderTargetChain(RenderTargetChain* chain)
{
    // The Direct3D references have to be dropped while the records still exist, so this loop must
    // come before DeleteAllPointers.
    for (uint32_t i = 0; i < chain->Levels.ElementNum(); i++) {
        if (GpuResourceRecord* level = chain->Levels[i]) {
            ReleaseGpuObjects(level);
        }
    }
    chain->Levels.DeleteAllPointers();
    ReleaseGpuObjects(&chain->Whole);
    // Marks the chain as unusable until InitMipMapGeneration builds it and sets the flag again.
    chain->Enabled = 0;
}

void ReleaseMipMapGeneration(RenderDevice* device)
{
    // Chains and buffer may already be empty or null; the calls then have nothing to release.
    ReleaseRenderTargetChain(&device->MipChainA);
    ReleaseRenderTargetChain(&device->MipChainB);
    ReleaseAndNull(device->MipGenConstantBuffer);
}

void InitCubemapCaptureShaders(RenderDevice* device)
{
    // Makes sure the frame light set is not empty: a sun is added only when there are neither suns
    // nor other lights. A set that already holds a light of either kind is left untouched, so
    // lights placed earlier are not joined by an extra sun.
    SceneLightSet* lights = &device->Lights;
    if (lights->Suns.ElementNum() == 0 && lights->Lights.ElementNum() == 0) {
        AddSceneSun(lights);
    }
}
