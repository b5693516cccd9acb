/*
 * Draws textured quads into render target textures, stamps a brush into the terrain's two blend
 * targets, runs a shader down a chain of targets, and moves frame pictures into such chains. The
 * quad draws share the Lookup record: InitRenderTargetTextures fills it, BuildQuad rewrites its
 * single quad for the draw at hand, and PrepareQuad then binds shader, constants and buffers.
 * StampTerrainMask also needs PaintTargets, which InitRenderTargetPair fills through the pointer
 * from GetTerrainPaintTargets. Game release drops the targets and mask ids, while
 * ReleaseRenderTargetDrawing drops the shaders, quad and constant buffers.
 */
#include "QE_RenderTargetDraw.h"
#include "QE_EngineGlobal.h"
#include "QE_Ids.h"
#include "QE_Log.h"
#include "QE_Math.h"
#include "QE_RenderDevice.h"
#include "QE_ShaderList.h"
#include "QE_String.h"
#include "QE_TextureList.h"
#include "QE_VertexBuffer.h"
#include "QE_VertexList.h"

#include <cmath>
#include <cstring>

namespace {

// What the quad draws share. An id of -1 or a null pointer means "not made yet"; the init and
// release functions test for exactly these values, so a released member has to go back to them.
struct LookupResources {
    int32_t        CopyShader = -1;
    int32_t        StampShader = -1;
    CVertexBuffer* Quad = nullptr;
    ID3D11Buffer*  CopyConstants = nullptr;
    ID3D11Buffer*  StampConstants = nullptr;
    // Texture ids, not list indices, of the two copies of the terrain weights; StampTerrainMask
    // makes them at its first use.
    int32_t        TerrainMasks[2] = { -1, -1 };
};

LookupResources Lookup;
TerrainPaintTargets PaintTargets = {};

// Gives a buffer the caller owns, or null without a device or when creation fails. Direct3D 11
// wants the size of a constant buffer to be a multiple of 16 bytes. Default usage is what allows
// PrepareQuad to refill it with UpdateSubresource.
ID3D11Buffer* MakeConstantBuffer(UINT size)
{
    RenderDevice* device = GetRenderDevice();
    if (!device || !device->Device) {
        return nullptr;
    }
    D3D11_BUFFER_DESC desc = {};
    desc.ByteWidth = size;
    desc.Usage = D3D11_USAGE_DEFAULT;
    desc.BindFlags = D3D11_BIND_CONSTANT_BUFFER;
    ID3D11Buffer* buffer = nullptr;
    device->Device->CreateBuffer(&desc, nullptr, &buffer);
    return buffer;
}

// The view a source id stands for, and the size that turns source pixels into texture
// coordinates.
ID3D11ShaderResourceView* SourceView(int32_t id, const TargetRect& source, qeFloat2* size)
{
    *size = qeFloat2(128.0f, 128.0f);
    // The scene colour is measured by the source rectangle's own right and bottom edges, so those
    // edges land on 1. A source from 480 to 1920 across gives 480/1920 = 0.25 to 1.
    if (id == -1) {
        *size = qeFloat2(source.Right, source.Bottom);
        return GetRenderDevice() ? GetSceneColorView() : nullptr;
    }
    // Other negative ids have no picture. The size stays at the 128 x 128 default, so callers that
    // divide by it still get finite coordinates.
    if (id < -1) {
        return nullptr;
    }
    const TextureIdParts parts = DecodeTextureId(id);
    ID3D11ShaderResourceView** view = nullptr;
    switch (parts.Kind) {
    // The reserved view keeps the 128 x 128 default: source pixels 0 to 128 span the whole
    // texture.
    case TEXTURE_ID_RESERVED_VIEW:
        return GetRenderDevice() ? GetReservedTextureView(GetRenderDevice()) : nullptr;
    case TEXTURE_ID_TARGET:
        *size = GetRenderTargetTextureSize(parts.Index);
        view = GetRenderTargetTexture(parts.Index);
        return view ? *view : nullptr;
    case TEXTURE_ID_SLOT:
        // Slot ids above the last one are not asked for their size and keep 128 x 128, though
        // their view is still looked up.
        if (id <= TEXTURE_ID_LAST_SLOT) {
            *size = GetTextureSize(id);
        }
        view = GetTextureView(parts.Index);
        return view ? *view : nullptr;
    default:
        return nullptr;
    }
}

// Rebuilds the lookup quad over the destination rectangle (rotated when asked).
void BuildQuad(const TargetRect& d, const TargetRect& t, const float colour[4], bool rotate, float originX,
               float originY, float angle)
{
    // Corner order is top left, top right, bottom left, bottom right, the zigzag a triangle strip
    // needs. The texture coordinates below follow the same order, so changing one means changing
    // the other.
    qeFloat3 corners[4] = { qeFloat3(d.Left, d.Top, 0), qeFloat3(d.Right, d.Top, 0), qeFloat3(d.Left, d.Bottom, 0),
                            qeFloat3(d.Right, d.Bottom, 0) };
    if (rotate) {
        qeMatrix m;
        // Unit scale and zero offset leave a pure turn by the angle around the origin point, which
        // is given in the same target pixels as the destination rectangle.
        MatrixAffineTransformation2D(m, qeFloat2(1, 1), qeFloat2(originX, originY), angle, qeFloat2(0, 0));
        for (qeFloat3& c : corners) {
            c = TransformFloat3(c, m);
        }
    }
    const float us[4] = { t.Left, t.Right, t.Left, t.Right };
    const float vs[4] = { t.Top, t.Top, t.Bottom, t.Bottom };
    VertexXYZRGBAUV quad[4];
    for (int i = 0; i < 4; i++) {
        quad[i] = { { corners[i].x, corners[i].y, 0.0f }, { colour[0], colour[1], colour[2], colour[3] }, { us[i], vs[i] } };
    }
    // There is one quad for every lookup draw, so its old content is dropped first. This has to be
    // complete before PrepareQuad, which reads the buffer pointers from the quad when it binds
    // them.
    Lookup.Quad->Reset();
    Lookup.Quad->AddQuadsXYZRGBAUV(quad, 1);
    Lookup.Quad->FinishVertexBuffer();
}

// Shader, constants and input assembler of the lookup quad; false, with nothing bound,
// when the shader is not there (the caller then leaves the target as it is).
bool PrepareQuad(RenderDevice* device, int32_t shaderNumber, const wChar* drawName, ID3D11Buffer* constants,
                 const void* data)
{
    ID3D11DeviceContext* context = device->Context;
    const ShaderEntry* shader = GetShaderForDraw(shaderNumber, drawName);
    if (!shader) {
        return false;
    }
    context->VSSetShader(shader->VertexShader, nullptr, 0);
    context->PSSetShader(shader->PixelShader, nullptr, 0);
    // With no constant buffer the upload is skipped and a null buffer is bound to slot 0 of both
    // stages, so the shader does not see constants left by an earlier draw.
    if (constants) {
        context->UpdateSubresource(constants, 0, nullptr, data, 0, 0);
    }
    context->VSSetConstantBuffers(0, 1, &constants);
    context->PSSetConstantBuffers(0, 1, &constants);
    context->IASetInputLayout(shader->InputLayout);
    const UINT stride = sizeof(VertexXYZRGBAUV);
    const UINT offset = 0;
    context->IASetVertexBuffers(0, 1, &Lookup.Quad->VertexBuffer, &stride, &offset);
    // The device keeps its own record of the buffers bound last. It is updated with each bind
    // here, since otherwise it would disagree with what the context really holds.
    device->LastVertexBuffer = Lookup.Quad->VertexBuffer;
    device->LastStride = stride;
    device->LastOffset = 0;
    context->IASetIndexBuffer(Lookup.Quad->IndexBuffer, DXGI_FORMAT_R32_UINT, 0);
    device->LastIndexBuffer = Lookup.Quad->IndexBuffer;
    context->IASetPrimitiveTopology(D3D11_PRIMITIVE_TOPOLOGY_TRIANGLESTRIP);
    return true;
}

void CountDraw()
{
    if (QEngine) {
        QEngine->DrawCallCounter++;
        QEngine->DrawDiffCounter++;
    }
}

}   // namespace

TerrainPaintTargets* GetTerrainPaintTargets()
{
    return &PaintTargets;
}

// Gives -1 for an index other than 0 or 1, and also until the first stamp has made the masks or
// after the game's targets were released.
int32_t GetTerrainMaskId(int32_t which)
{
    return which == 0 || which == 1 ? Lookup.TerrainMasks[which] : -1;
}

// Can be called again at any time: each resource is made only if it is missing, so a repeated call
// fills in just what failed or was released. Without an engine object the paths start at "Data",
// as in Data\Shaders\LookupCopy.fx.
void InitRenderTargetTextures()
{
    const wChar* data = QEngine ? QEngine->DataFolder : L"Data";
    wChar path[MAX_PATH];
    if (Lookup.CopyShader < 0) {
        FormatString(path, L"%s\\Shaders\\LookupCopy.fx", data);
        Lookup.CopyShader = CreateShaderFromFile(path, VD_XYZRGBAUV, 0, GetGlobalShaderMacros());
    }
    if (Lookup.StampShader < 0) {
        FormatString(path, L"%s\\Shaders\\LookupStamp.fx", data);
        Lookup.StampShader = CreateShaderFromFile(path, VD_XYZRGBAUV, 0, GetGlobalShaderMacros());
    }
    if (!Lookup.Quad) {
        Lookup.Quad = new CVertexBuffer;
        Lookup.Quad->Init();
        // Vertex type and stride must match both VertexXYZRGBAUV, which BuildQuad writes, and the
        // layout the two shaders are created with above.
        Lookup.Quad->VertexType = VD_XYZRGBAUV;
        Lookup.Quad->Stride = sizeof(VertexXYZRGBAUV);
        Lookup.Quad->ListIndex = AddVertexListXYZRGBAUV();
        Lookup.Quad->Reset();
    }
    if (!Lookup.CopyConstants) {
        Lookup.CopyConstants = MakeConstantBuffer(LOOKUP_COPY_CONSTANTS_SIZE);
    }
    if (!Lookup.StampConstants) {
        Lookup.StampConstants = MakeConstantBuffer(LOOKUP_STAMP_CONSTANTS_SIZE);
    }
}

/*
================
ReleaseRenderTargetTextures

The game's release frees the targets; the lookup shaders, quad and constant buffers are
made once by the engine's initialisation and stay for the next game, until the engine
itself is released (ReleaseRenderTargetDrawing).
================
*/
void ReleaseRenderTargetTextures()
{
    CContainer<RenderTargetTexture>* list = GetRenderTargetTextureList();
    for (uint32_t i = 0; i < list->ElementNum(); i++) {
        // Empty entries are skipped. The records are released while the list still holds them,
        // before the list deletes its pointers.
        if (RenderTargetTexture* record = (*list)[i]) {
            ReleaseRenderTargetTexture(record);
        }
    }
    list->DeleteAllPointers();
    // The ids referred to records that are now gone; -1 makes the next stamp create new masks.
    Lookup.TerrainMasks[0] = Lookup.TerrainMasks[1] = -1;
}

void ReleaseRenderTargetDrawing()
{
    if (Lookup.Quad) {
        Lookup.Quad->Release();
        delete Lookup.Quad;
        Lookup.Quad = nullptr;
    }
    // Going through the members' addresses lets the loop reset each one in place, so a second call
    // finds nothing to release and a later InitRenderTargetTextures makes them anew.
    for (int32_t* shader : { &Lookup.CopyShader, &Lookup.StampShader }) {
        if (*shader >= 0) {
            KillShader(*shader);
            *shader = -1;
        }
    }
    for (ID3D11Buffer** buffer : { &Lookup.CopyConstants, &Lookup.StampConstants }) {
        if (*buffer) {
            (*buffer)->Release();
            *buffer = nullptr;
        }
    }
}

// Turns source pixels into texture coordinates by the same division the draws use. SourceView is
// called only for the size; its view is ignored. For a 256 pixel wide texture, a source from 64 to
// 128 gives 0.25 to 0.5.
void LookupSourceRect(int32_t sourceId, const TargetRect& source, TargetRect* texture)
{
    qeFloat2 size;
    SourceView(sourceId, source, &size);
    texture->Left = source.Left / size.x;
    texture->Right = source.Right / size.x;
    texture->Top = source.Top / size.y;
    texture->Bottom = source.Bottom / size.y;
}

// Draws the source rectangle as one quad into the target, tinted by the colour and turned about
// the origin. The target stays bound as output afterwards and the source view stays in pixel slot
// 0, so a caller that wants to read the target next has to unbind it first, as StampTerrainMask
// does.
void DrawIntoRenderTargetTexture(RenderTargetTexture* target, uint8_t clear, int32_t blendSelector, int32_t sourceId,
                                 const TargetRect& source, const TargetRect& destination, float originX,
                                 float originY, float angle, const float colour[4])
{
    RenderDevice* device = GetRenderDevice();
    if (!target || !device || !device->Context || !Lookup.Quad) {
        LogMessage(L"Error! DrawIntoRenderTargetTexture: no target or no lookup resources");
        return;
    }
    RENDER_LOCK();
    ID3D11DeviceContext* context = device->Context;
    context->RSSetViewports(1, &target->Viewport);
    if (clear) {
        const float none[4] = { 0, 0, 0, 0 };
        if (target->RenderTargetView) {
            context->ClearRenderTargetView(target->RenderTargetView, none);
        }
        // This is the device's shared depth buffer, not one of the target's own: a call with clear
        // set wipes depth and stencil for later draws too, although the quad itself is drawn
        // without a depth view.
        if (device->g_pDepthStencilView) {
            context->ClearDepthStencilView(device->g_pDepthStencilView, D3D11_CLEAR_DEPTH | D3D11_CLEAR_STENCIL, 1.0f, 0);
        }
    }
    context->OMSetRenderTargets(1, &target->RenderTargetView, nullptr);
    qeFloat2 size;
    ID3D11ShaderResourceView* view = SourceView(sourceId, source, &size);
    context->PSSetShaderResources(0, 1, &view);
    TargetRect texture;
    texture.Left = source.Left / size.x;
    texture.Right = source.Right / size.x;
    texture.Top = source.Top / size.y;
    texture.Bottom = source.Bottom / size.y;
    // An angle of exactly 0 skips the matrix, and the origin then has no influence.
    BuildQuad(destination, texture, colour, !(angle == 0.0f), originX, originY, angle);
    struct {
        qeMatrix Identity;
        float    Size[2];
        // Fills the size up to a full 16 byte register, keeping the block a multiple of 16 bytes.
        float    Unused[2];
    } constants;
    MakeIdentityMatrix(constants.Identity);
    constants.Size[0] = (float)target->Width;
    constants.Size[1] = (float)target->Height;
    constants.Unused[0] = constants.Unused[1] = 0.0f;
    static_assert(sizeof(constants) == LOOKUP_COPY_CONSTANTS_SIZE, "the copy constants' layout");
    if (!PrepareQuad(device, Lookup.CopyShader, L"DrawIntoRenderTargetTexture", Lookup.CopyConstants, &constants)) {
        RENDER_UNLOCK();
        return;
    }
    const float factor[4] = { 1, 1, 1, 1 };
    // -1 writes the quad over the target with no blending, 0 blends by alpha, and every other
    // value takes the replace-alpha state.
    if (blendSelector == -1) {
        context->OMSetBlendState(nullptr, nullptr, 0xffffffff);
    } else {
        context->OMSetBlendState(blendSelector == 0 ? device->g_pBlendState_AlphaBlend : device->g_pBlendState_ReplaceAlpha,
                                 factor, 0xffffffff);
    }
    context->RSSetState(device->g_pRasterizerParticles);
    context->PSSetSamplers(0, 1, &device->g_pSamplerLinear);
    context->DrawIndexed(6, 0, 0);
    CountDraw();
    RENDER_UNLOCK();
}

// Copies the view pointers without taking references, so the pair is good only as long as the two
// targets live. Viewport and size come from the first target alone, so the second is expected to
// have the same dimensions.
void InitRenderTargetPair(TerrainPaintTargets* pair, const RenderTargetTexture* first,
                          const RenderTargetTexture* second)
{
    if (!pair || !first || !second) {
        LogMessage(L"Error! InitRenderTargetPair: a target is missing");
        return;
    }
    pair->Views[0] = first->RenderTargetView;
    pair->Views[1] = second->RenderTargetView;
    pair->Viewport = first->Viewport;
    pair->Size[0] = (float)first->Width;
    pair->Size[1] = (float)first->Height;
}

// Works in three stages: copy both blend targets into the masks, swap the bindings so the masks
// are inputs and the paint targets outputs, then draw the brush quad once into both targets
// together. The copies are needed because a texture cannot be read and written in the same draw.
void StampTerrainMask(int32_t brushId, const TargetRect& source, const TargetRect& destination, const float colour[4],
                      float brushParameter1, float brushParameter2)
{
    RenderDevice* device = GetRenderDevice();
    RenderTargetTexture* blend[2] = { GetRenderTargetTextureStKN(L"Blend_0"), GetRenderTargetTextureStKN(L"Blend_1") };
    // The blend targets are found by name, while the draw writes through PaintTargets.
    // InitRenderTargetPair must therefore have been given these same two, or the copied weights
    // would not belong to the targets being painted.
    if (!device || !device->Context || !Lookup.Quad || !blend[0] || !blend[1]) {
        LogMessage(L"Error! StampTerrainMask: the terrain's blend targets do not exist");
        return;
    }
    RENDER_LOCK();
    ID3D11DeviceContext* context = device->Context;
    const wChar* maskNames[2] = { L"TerrainMask0", L"TerrainMask1" };
    RenderTargetTexture* masks[2] = {};
    for (int i = 0; i < 2; i++) {
        if (Lookup.TerrainMasks[i] == -1) {
            Lookup.TerrainMasks[i] =
                GetOrCreateRenderTargetTexture(TERRAIN_MASK_SIZE, TERRAIN_MASK_SIZE, maskNames[i], RENDER_TARGET_DEFAULT_FORMAT);
        }
        // The stored id is a texture id; taking off the render target base gives the index into
        // the target list.
        masks[i] = GetRenderTargetTextureSt(Lookup.TerrainMasks[i] - TEXTURE_ID_RENDER_TARGET);
    }
    if (!masks[0] || !masks[1]) {
        LogMessage(L"Error! StampTerrainMask: the terrain masks cannot be made");
        RENDER_UNLOCK();
        return;
    }
    // Copies of the current weights: the stamp reads them while it writes both targets.
    const TargetRect whole = { 0, (float)TERRAIN_MASK_SIZE, 0, (float)TERRAIN_MASK_SIZE };
    const float white[4] = { 1, 1, 1, 1 };
    for (int i = 0; i < 2; i++) {
        // This enters the render lock a second time on the same thread, so the lock has to allow
        // nesting. Selector -1 and white carry the weights over without blending or tint, and with
        // angle 0 the 512 origin is unused.
        DrawIntoRenderTargetTexture(masks[i], 0, -1, blend[i]->Id, whole, whole, 512.0f, 512.0f, 0.0f, white);
    }
    RenderTargetTable* table = &device->RenderTargets;
    // The last copy left the second mask bound as output, and Direct3D 11 binds null in place of a
    // shader view whose texture is still an output. Binding the table with an empty first slot
    // releases the mask before its view is set below. A count of 0 is raised to 1 so that the call
    // covers that slot.
    table->Views[0] = nullptr;
    if (table->Count == 0) {
        table->Count = 1;
    }
    context->OMSetRenderTargets((UINT)table->Count, table->Views, table->DepthView);
    ClearRenderTargetSlots(table);
    ID3D11ShaderResourceView* copies[2] = { masks[0]->ShaderResourceView, masks[1]->ShaderResourceView };
    context->PSSetShaderResources(1, 2, copies);
    context->RSSetViewports(1, &PaintTargets.Viewport);
    context->OMSetRenderTargets(2, PaintTargets.Views, nullptr);
    qeFloat2 size;
    ID3D11ShaderResourceView* brush = SourceView(brushId, source, &size);
    context->PSSetShaderResources(0, 1, &brush);
    // The rectangle's members run left, right, top, bottom.
    TargetRect texture = { source.Left / size.x, source.Right / size.x, source.Top / size.y, source.Bottom / size.y };
    BuildQuad(destination, texture, colour, false, 0, 0, 0);
    struct {
        qeMatrix Identity;
        float    Size[2];
        float    Brush[2];
        float    Rect[4];
    } constants;
    MakeIdentityMatrix(constants.Identity);
    constants.Size[0] = PaintTargets.Size[0];
    constants.Size[1] = PaintTargets.Size[1];
    constants.Brush[0] = brushParameter1;
    constants.Brush[1] = brushParameter2;
    // The shader gets the destination as fractions of 1024, in the order left, top, right, bottom,
    // unlike the rectangle's own member order. A left edge of 256 becomes 0.25.
    constants.Rect[0] = destination.Left / 1024.0f;
    constants.Rect[1] = destination.Top / 1024.0f;
    constants.Rect[2] = destination.Right / 1024.0f;
    constants.Rect[3] = destination.Bottom / 1024.0f;
    static_assert(sizeof(constants) == LOOKUP_STAMP_CONSTANTS_SIZE, "the stamp constants' layout");
    if (PrepareQuad(device, Lookup.StampShader, L"StampTerrainMask", Lookup.StampConstants, &constants)) {
        context->OMSetBlendState(nullptr, nullptr, 0xffffffff);
        context->RSSetState(device->g_pRasterizerParticles);
        context->PSSetSamplers(0, 1, &device->g_pSamplerLinear);
        context->DrawIndexed(6, 0, 0);
        CountDraw();
    }
    // Runs whether or not the quad was drawn. The masks must leave the input slots because the
    // next stamp binds them as outputs again.
    ID3D11ShaderResourceView* none[2] = { nullptr, nullptr };
    context->PSSetShaderResources(1, 2, none);
    RENDER_UNLOCK();
}

// Draws one pass per level from firstLevel to the last, each reading the level before it. It takes
// no lock and binds no vertex or index buffer, topology or constant buffer slot, so the caller has
// to set these up. With three levels and firstLevel 0, pass 0 writes level 0, pass 1 reads 0 and
// writes 1, pass 2 reads 1 and writes 2. The last level stays bound as output.
void RenderFullScreenPasses(RenderTargetChain* chain, int32_t firstLevel, int32_t shaderNumber,
                            ID3D11Buffer* constants, const void* data, FullScreenPassCallback callback)
{
    RenderDevice* device = GetRenderDevice();
    if (!chain || !device || !device->Context || firstLevel < 0 ||
        firstLevel >= (int32_t)chain->Levels.ElementNum()) {
        return;
    }
    ID3D11DeviceContext* context = device->Context;
    const ShaderEntry* shader = GetShaderForDraw(shaderNumber, L"RenderFullScreenPasses");
    if (!shader) {
        return;                                // the chain keeps what it holds
    }
    context->IASetInputLayout(shader->InputLayout);
    context->VSSetShader(shader->VertexShader, nullptr, 0);
    context->PSSetShader(shader->PixelShader, nullptr, 0);
    GpuResourceRecord* level = chain->Levels[(uint32_t)firstLevel];
    // Only the first level is cleared and bound here; every later one is prepared at the end of
    // the pass before it. The first pass reads whatever the caller left in the pixel slots.
    context->ClearRenderTargetView(level->RenderTargetView, chain->ClearColor);
    context->OMSetRenderTargets(1, &level->RenderTargetView, nullptr);
    context->PSSetSamplers(0, 1, &device->g_pSamplerLinearClamp);
    const int32_t count = (int32_t)chain->Levels.ElementNum();
    for (int32_t i = firstLevel; i < count; i++) {
        level = chain->Levels[(uint32_t)i];
        if (callback) {
            // Called before the upload so that it can change the data for this level, for example
            // from its size. The data must therefore be writable memory despite the const
            // parameter.
            callback(level->Width, level->Height, i, const_cast<void*>(data));
        }
        context->RSSetViewports(1, &level->Viewport);
        if (constants && data) {
            context->UpdateSubresource(constants, 0, nullptr, data, 0, 0);
        }
        // Enabled decides how the caller's quad is drawn: six indices through the bound index
        // buffer, or four vertices in sequence without one.
        if (chain->Enabled) {
            context->DrawIndexed(6, 0, 0);
        } else {
            context->Draw(4, 0);
        }
        CountDraw();
        if (i + 1 < count) {
            GpuResourceRecord* next = chain->Levels[(uint32_t)(i + 1)];
            context->ClearRenderTargetView(next->RenderTargetView, chain->ClearColor);
            // The next level has to become the output before the finished one is bound to slot 2.
            // In the opposite order the finished level would still be an output, and Direct3D
            // would bind null instead of its view.
            context->OMSetRenderTargets(1, &next->RenderTargetView, nullptr);
            context->PSSetShaderResources(2, 1, &level->ShaderResourceView);
        }
    }
}

// Brings level i into mip i of the single texture in Whole, which needs at least as many mips as
// the chain has levels, with matching sizes. Levels without a texture are skipped. The lock is
// taken for each level, not across the whole loop.
void ResolveRenderTargets(RenderTargetChain* chain)
{
    RenderDevice* device = GetRenderDevice();
    if (!chain || !device || !device->Context) {
        return;
    }
    for (uint32_t i = 0; i < chain->Levels.ElementNum(); i++) {
        ID3D11Texture2D* level = chain->Levels[i]->Texture;
        if (!level || !chain->Whole.Texture) {
            continue;
        }
        // Only a multisampled level is resolved; a single-sample one (the pass chains are
        // made single-sample) is copied into its mip, since a resolve needs samples to
        // resolve and the device refuses it otherwise.
        D3D11_TEXTURE2D_DESC desc;
        level->GetDesc(&desc);
        RENDER_LOCK();
        if (desc.SampleDesc.Count > 1) {
            // With one array slice the subresource number equals the mip number, so i can be used
            // directly as the destination.
            device->Context->ResolveSubresource(chain->Whole.Texture, i, level, 0, (DXGI_FORMAT)chain->Whole.Format);
        } else {
            device->Context->CopySubresourceRegion(chain->Whole.Texture, i, 0, 0, 0, level, 0, nullptr);
        }
        RENDER_UNLOCK();
    }
}

// Puts the source picture into level 0, ready for passes that start from there. The result 1 says
// that the chain and device were usable, not that pixels were moved: a null source also gives 1.
// The format is used only when resolving.
int32_t ResolveRenderTargetTo(RenderTargetChain* chain, ID3D11Resource* source, int32_t format)
{
    RenderDevice* device = GetRenderDevice();
    if (!chain || chain->Levels.ElementNum() == 0 || !device || !device->Context) {
        return 0;
    }
    // A single-sample source (the frame's targets are made single-sample) cannot be
    // resolved: the device refuses it and level 0 would keep the last frame's picture.
    ID3D11Texture2D* texture = nullptr;
    UINT samples = 1;
    // Starts as the full size of level 0 and is cut down to the source, since a copy box must not
    // reach beyond the source. A 1280 x 720 source and a 1920 x 1080 level give a 1280 x 720 box;
    // the rest of the level keeps its old content.
    D3D11_BOX box = { 0, 0, 0, (UINT)chain->Levels[0]->Width, (UINT)chain->Levels[0]->Height, 1 };
    if (source && SUCCEEDED(source->QueryInterface(__uuidof(ID3D11Texture2D), (void**)&texture)) && texture) {
        D3D11_TEXTURE2D_DESC desc;
        texture->GetDesc(&desc);
        samples = desc.SampleDesc.Count;
        box.right = desc.Width < box.right ? desc.Width : box.right;      // the part both hold
        box.bottom = desc.Height < box.bottom ? desc.Height : box.bottom;
        // QueryInterface added a reference that was needed only to read the description.
        texture->Release();
    }
    RENDER_LOCK();
    // A resolve works on the whole subresource, so the box applies only to the copy.
    if (samples > 1) {
        device->Context->ResolveSubresource(chain->Levels[0]->Texture, 0, source, 0, (DXGI_FORMAT)format);
    } else if (source) {
        device->Context->CopySubresourceRegion(chain->Levels[0]->Texture, 0, 0, 0, 0, source, 0, &box);
    }
    RENDER_UNLOCK();
    return 1;
}
