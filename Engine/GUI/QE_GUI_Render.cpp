// Panel rendering: one indexed draw per draw run of a panel's batch, with the panel's
// world matrix and its 208-byte constant record.

#include "QE_GUI_Draw.h"
#include "QE_GUI_Init.h"
#include "QE_GUI_Panel.h"
#include "QE_EngineGlobal.h"
#include "QE_Log.h"
#include "QE_RenderDevice.h"
#include "QE_RenderTargetTexture.h"
#include "QE_ShaderList.h"
#include "QE_Sprite.h"
#include "QE_TextureList.h"
#include "QE_VertexBuffer.h"
#include "QE_VertexList.h"

#include <cstring>

static_assert(offsetof(GuiDrawConstants, PanelColor) == 64, "panel colour at 64");
static_assert(offsetof(GuiDrawConstants, Brightness) == 88, "brightness at 88");
static_assert(offsetof(GuiDrawConstants, EffectFlags) == 96, "effect flags at 96");
static_assert(offsetof(GuiDrawConstants, SamplerState) == 108, "sampler state at 108");
static_assert(offsetof(GuiDrawConstants, AlphaPoint) == 160, "alpha point at 160");

void GetGuiScissorPixels(const int32_t rect[4], int32_t pixels[4])
{
    // The rectangle is in GUI pixels; a GUI screen apart from the back buffer is drawn
    // stretched over it, and so is the rectangle. The whole back buffer (the default of
    // every run and clip) stays whole.
    const int32_t width = QEngine ? QEngine->BackBufferWidth : 0, height = QEngine ? QEngine->BackBufferHeight : 0;
    const bool whole = rect[0] == 0 && rect[1] == 0 && rect[2] == width && rect[3] == height;
    const qeFloat2 screen = GetGuiScreenPixels();
    const float sx = !whole && screen.x > 0.0f ? (float)width / screen.x : 1.0f;
    const float sy = !whole && screen.y > 0.0f ? (float)height / screen.y : 1.0f;
    pixels[0] = (int32_t)((float)rect[0] * sx);
    pixels[1] = (int32_t)((float)rect[1] * sy);
    pixels[2] = (int32_t)((float)rect[2] * sx);
    pixels[3] = (int32_t)((float)rect[3] * sy);
}

void CGuiPanel::SetScissorRect(const int32_t rect[4])
{
    RenderDevice* device = GetRenderDevice();
    if (!device || !device->Context) {
        return;
    }
    int32_t pixels[4];
    GetGuiScissorPixels(rect, pixels);
    D3D11_RECT scissor = { (LONG)pixels[0], (LONG)pixels[1], (LONG)pixels[2], (LONG)pixels[3] };
    device->Context->RSSetScissorRects(1, &scissor);
}

qeMatrix GetGuiPanelWorld(const CGuiPanel* panel)
{
    qeFloat2 scale = panel->Scale;
    qeFloat2 position = panel->Position;
    if (QEngine->GuiScaling) {
        scale = qeFloat2(scale.x * QEngine->GuiScaleX, scale.y * QEngine->GuiScaleY);
        position = qeFloat2(position.x * QEngine->GuiScaleX, position.y * QEngine->GuiScaleY);
    }
    qeMatrix world;
    MatrixAffineTransformation2D(world, scale, qeFloat2(0.0f, 0.0f), 0.0f, position);
    return world;
}

void FillGuiDrawConstants(const CGuiPanel* panel, GuiDrawConstants* constants)
{
    memset(constants, 0, sizeof(*constants));
    qeMatrix world = GetGuiPanelWorld(panel);
    qeMatrix transposed;
    MatrixTranspose(transposed, world);
    memcpy(constants->World, transposed.m, sizeof(constants->World));
    constants->PanelColor[0] = constants->PanelColor[1] = constants->PanelColor[2] = 1.0f;
    constants->PanelColor[3] = panel->Alpha;
    constants->Brightness = QEngine->GuiBrightness * 0.6f + 0.7f;
    constants->Time = (float)QEngine->RunTime;
    for (float& value : constants->GlowColor) {
        value = 1.0f;
    }
    constants->Reserved192[0] = constants->Reserved192[1] = 1.0f;
}

void SetGuiDrawRunConstants(const DrawRun& run, GuiDrawConstants* constants)
{
    constants->EffectFlags = (uint32_t)run.Int1;
    constants->ExtraPair[0] = run.Scalars[0];
    constants->ExtraPair[1] = run.Scalars[1];
    constants->SamplerState = run.Int2;
    memcpy(constants->GlowVector, run.Vector2, sizeof(constants->GlowVector));
    memcpy(constants->GlowColor, run.Vector3, sizeof(constants->GlowColor));
    memcpy(constants->ExtraVector, run.Vector6, sizeof(constants->ExtraVector));
    memcpy(constants->AlphaPoint, run.Vector1, sizeof(constants->AlphaPoint));
}

static bool VectorChanged(const float* a, const float* b)
{
    float sum = 0.0f;
    for (int i = 0; i < 4; i++) {
        sum += (a[i] - b[i]) * (a[i] - b[i]);
    }
    return sum > 0.000001f;
}

// Whether a run's effect values differ from those last written into the record.
static bool RunConstantsChanged(const DrawRun& run, const GuiDrawConstants& written)
{
    return (uint32_t)run.Int1 != written.EffectFlags || run.Scalars[0] != written.ExtraPair[0] ||
           run.Scalars[1] != written.ExtraPair[1] || run.Int2 != written.SamplerState ||
           VectorChanged(run.Vector2, written.GlowVector) || VectorChanged(run.Vector6, written.ExtraVector) ||
           VectorChanged(run.Vector1, written.AlphaPoint) || VectorChanged(run.Vector3, written.GlowColor);
}

bool FollowGuiRunConstants(const DrawRun& run, GuiDrawConstants* constants)
{
    if (!RunConstantsChanged(run, *constants)) {
        return false;
    }
    SetGuiDrawRunConstants(run, constants);
    return true;
}

ID3D11ShaderResourceView* GetGuiRunTextureView(RenderDevice* device, int32_t textureId)
{
    if (textureId == MovieTextureId) {
        return GetReservedTextureView(device);
    }
    if (textureId >= RenderTargetIdBase) {
        const int32_t index = textureId - RenderTargetIdBase;
        if ((uint32_t)index >= GetRenderTargetTextureList()->ElementNum()) {
            LogMessage(L"Error! RenderGuiPanel render target id %d outside the registry", textureId);
            return nullptr;
        }
        return *GetRenderTargetTexture(index);
    }
    ID3D11ShaderResourceView** view = GetTextureView(textureId);
    return view ? *view : nullptr;
}

static ID3D11BlendState* RunBlendState(RenderDevice* device, int32_t blendMode)
{
    if (blendMode == 0 || blendMode == 2) {
        return device->g_pBlendStateGUI_AlphaBlend;
    }
    if (blendMode == 3) {
        return device->g_pBlendStateHUDGUI_AlphaBlend;
    }
    return device->g_pBlendStateGUI_AditivBlend;
}

/*
=================
IsGuiRunOpaque

An alpha-blended run whose every pixel comes out with full alpha (a texture loaded with
full alpha in every texel, every vertex and the panel at full alpha, alpha not turned
over) gives the same pixels without blending: source times one plus target times zero,
and its alpha saturates at one either way. The software rasterizer then writes the
pixels without reading the target, and the main menu's background picture is such a run.
=================
*/
const uint32_t GUI_INVERSE_ALPHA_BIT = 0x8000;   // the shaders' alpha turn-over flag

bool IsGuiRunOpaque(const CVertexBuffer* buffer, const DrawRun& run, const GuiDrawConstants& constants)
{
    if (run.BlendMode != 0 || (constants.EffectFlags & GUI_INVERSE_ALPHA_BIT) != 0 || constants.PanelColor[3] < 1.0f ||
        run.TextureId < 0 || run.TextureId == MovieTextureId || run.TextureId >= RenderTargetIdBase ||
        !IsTextureOpaque(run.TextureId)) {
        return false;
    }
    const CVertexListXYZRGBAUV* list = buffer->VertexType == VD_XYZRGBAUV ? GetVertexListXYZRGBAUV(buffer->ListIndex) : nullptr;
    const int32_t endVertex = run.EndVertex == RUN_OPEN ? buffer->VertexCount : run.EndVertex;
    if (!list || run.StartVertex < 0 || endVertex > list->Vertices.Size || endVertex <= run.StartVertex) {
        return false;
    }
    for (int32_t v = run.StartVertex; v < endVertex; v++) {
        if (list->Vertices[v].Color[3] < 1.0f) {
            return false;
        }
    }
    return true;
}

// False when the shader is not there: the runs drawn with it are then passed over.
static bool BindShader(ID3D11DeviceContext* context, int32_t number)
{
    const ShaderEntry* shader = GetShaderForDraw(number, L"RenderGuiPanel");
    if (!shader) {
        return false;
    }
    context->IASetInputLayout(shader->InputLayout);
    context->VSSetShader(shader->VertexShader, nullptr, 0);
    context->PSSetShader(shader->PixelShader, nullptr, 0);
    return true;
}

/*
=================
RenderGuiPanelRuns

Runs are drawn in order; a state is bound only when it differs from the previous
run's, and the constant record is written again only when a run's effect values
differ from what was last written. Runs before firstRun are passed over (the effect
values of those with indices still go into the record, as when they are drawn).
=================
*/
void RenderGuiPanel(CGuiPanel* panel)
{
    RenderGuiPanelRuns(panel, 0, UINT32_MAX);
}

bool GuiBatchCanDraw(const CVertexBuffer* buffer)
{
    return buffer->VertexCount != 0 && buffer->IndexCount != 0 && buffer->VertexBuffer && buffer->IndexBuffer &&
           buffer->SecondConstantBuffer;
}

void RenderGuiPanelRuns(CGuiPanel* panel, uint32_t firstRun, uint32_t endRun)
{
    CVertexBuffer* buffer = &panel->VertexBuffer;
    RenderDevice*  device = GetRenderDevice();
    if (!GuiBatchCanDraw(buffer) || !device || !device->Context) {
        return;
    }
    GuiDrawConstants constants;
    FillGuiDrawConstants(panel, &constants);
    for (uint32_t i = 0; i < firstRun && i < buffer->Runs.ElementNum(); i++) {
        const DrawRun& run = *buffer->Runs[i];
        if ((run.EndIndex == RUN_OPEN ? buffer->IndexCount : run.EndIndex) > run.StartIndex) {
            FollowGuiRunConstants(run, &constants);   // as the loop below: an empty run is passed over
        }
    }

    GlobalRenderLock.Lock(__FILE__, __LINE__);
    ID3D11DeviceContext* context = device->Context;
    WriteConstantBuffer(context, buffer->SecondConstantBuffer, &constants);
    context->VSSetConstantBuffers(0, 1, &buffer->ConstantBuffer);
    context->VSSetConstantBuffers(1, 1, &buffer->SecondConstantBuffer);
    context->PSSetConstantBuffers(1, 1, &buffer->SecondConstantBuffer);
    const UINT stride = 36, offset = 0;
    context->IASetVertexBuffers(0, 1, &buffer->VertexBuffer, &stride, &offset);
    context->IASetIndexBuffer(buffer->IndexBuffer, DXGI_FORMAT_R32_UINT, 0);
    context->IASetPrimitiveTopology(D3D11_PRIMITIVE_TOPOLOGY_TRIANGLELIST);

    const float blendFactor[4] = { 1.0f, 1.0f, 1.0f, 1.0f };
    const DrawRun* previous = nullptr;
    bool shaderBound = false;
    ID3D11BlendState* boundBlend = nullptr;
    for (uint32_t i = firstRun; i < buffer->Runs.ElementNum() && i < endRun; i++) {
        const DrawRun& run = *buffer->Runs[i];
        const int32_t startIndex = run.StartIndex;
        const int32_t endIndex = run.EndIndex == RUN_OPEN ? buffer->IndexCount : run.EndIndex;
        if (endIndex <= startIndex) {
            continue;
        }
        if (!previous || previous->TextureId != run.TextureId) {
            ID3D11ShaderResourceView* view = GetGuiRunTextureView(device, run.TextureId);
            context->PSSetShaderResources(0, 1, &view);
        }
        if (!previous || memcmp(previous->Scissor, run.Scissor, sizeof(run.Scissor)) != 0) {
            CGuiPanel::SetScissorRect(run.Scissor);
        }
        if (FollowGuiRunConstants(run, &constants)) {
            WriteConstantBuffer(context, buffer->SecondConstantBuffer, &constants);
        }
        ID3D11BlendState* blend = IsGuiRunOpaque(buffer, run, constants) ? device->g_pBlendState_NoBlend
                                                                       : RunBlendState(device, run.BlendMode);
        if (blend != boundBlend) {
            context->OMSetBlendState(blend, blendFactor, 0xFFFFFFFF);
            boundBlend = blend;
        }
        const bool brightness = run.BlendMode == 2;
        if (!previous || (previous->BlendMode == 2) != brightness) {
            shaderBound = BindShader(context, brightness ? GuiBrightnessShader : GuiEffectsShader);
        }
        if (!previous) {
            context->PSSetSamplers(0, 1, &device->g_pSamplerLinear);
            context->OMSetDepthStencilState(device->g_pDepthStencilState_GUI, 0);
            context->RSSetState(device->g_pRasterizerGUI);
        }
        previous = &run;
        if (!shaderBound) {
            continue;
        }
        const UINT indexCount = (UINT)(endIndex - startIndex);
        context->DrawIndexed(indexCount, (UINT)startIndex, 0);
        QEngine->DrawCallCounter++;
        QEngine->DrawDiffCounter++;
        QEngine->GuiDrawCounter++;
        QEngine->GuiTriangleCount += (int32_t)indexCount / 3;
    }
    GlobalRenderLock.Unlock();
}
