/*
 * Draws a list of meshes six times around one centre, once into each face of a cube texture, and
 * then fills the texture's smaller mip levels. A target from CreateCubeCaptureTarget goes to
 * SetTarget, which takes ownership of it. The list is built by ClearItems, then AddItem for a
 * mesh, followed by the setters and AddItemIndex, which act on the item added last. Render walks
 * that list for each face and looks instances up by id at that moment, so the list holds ids and
 * not transforms. The list survives a Render and can be drawn again.
 */
#include "QE_CubeCapture.h"
#include "QE_Log.h"
#include "QE_MaterialList.h"
#include "QE_MeshDraw.h"
#include "QE_RenderDevice.h"
#include "QE_ShaderList.h"
#include "QE_StaticMeshList.h"
#include "QE_VertexBuffer.h"

#include <cstring>

namespace {

CubeCapture TheCubeCapture;

// Takes the pointer by reference so the owner's own copy becomes null; a second release of the
// same field then does nothing.
template <typename T>
void ReleaseAndNull(T*& object)
{
    if (object) {
        object->Release();
        object = nullptr;
    }
}

// The face order of a cube texture (+X, -X, +Y, -Y, +Z, -Z) and each face's look and up.
const qeFloat3 FaceLook[6] = { { 1, 0, 0 }, { -1, 0, 0 }, { 0, 1, 0 }, { 0, -1, 0 }, { 0, 0, 1 }, { 0, 0, -1 } };
// The up vector must not be parallel to the look vector, or the view matrix has no sideways axis.
// That is why the two Y faces use -Z and +Z as up while the other four use +Y.
const qeFloat3 FaceUp[6] = { { 0, 1, 0 }, { 0, 1, 0 }, { 0, 0, -1 }, { 0, 0, 1 }, { 0, 1, 0 }, { 0, 1, 0 } };

// Any kind other than 0 and 2 gives the back side state, including the 1 that Reset sets.
ID3D11RasterizerState* RasterizerOf(const RenderDevice* d, int32_t kind)
{
    switch (kind) {
    case 0: return d->g_pRasterizerFrontSide;
    case 2: return d->g_pRasterizerBothSide;
    default: return d->g_pRasterizerBackSide;
    }
}

// Kind 0 returns null, which Direct3D takes as its default state with blending off. Numbers
// without a case, such as 2 or the 8 that Reset sets, give alpha blending.
ID3D11BlendState* BlendOf(const RenderDevice* d, int32_t kind)
{
    switch (kind) {
    case 0: return nullptr;
    case 1: return d->g_pBlendState_NoAlpha;
    case 3: return d->g_pBlendState_GlowBlend;
    case 4: return d->g_pBlendState_AditivBlend;
    case 5: return d->g_pBlendState_ReplaceAlpha;
    case 6: return d->g_pBlendState_NoBlend;
    case 7: return d->g_pBlendState_Just_RGB;
    default: return d->g_pBlendState_AlphaBlend;
    }
}

// True for 100000 to 199999 and for 300000 upward; an id such as 250000 lies in the gap and is no
// render target.
bool IsRenderTargetId(int32_t id)
{
    return (id >= 100000 && id < 200000) || id >= 300000;
}

// The first texture of each drawn range's material at slot 0; a render target a material
// names that does not exist is reported and the range drawn without it.
void BindRangeTexture(ID3D11DeviceContext* context, QE_Mesh* mesh, const MeshSubsetRecord* subset)
{
    const int32_t materials = (int32_t)mesh->MeshMaterials.ElementNum();
    const int32_t number = subset->MaterialNumber;
    // A material number outside the mesh's list gives no material rather than an access past its
    // end, and the range is then drawn with an empty slot.
    const CMaterial* material =
        number >= 0 && number < materials ? GetMaterial(*mesh->MeshMaterials[(uint32_t)number]) : nullptr;
    ID3D11ShaderResourceView* view = nullptr;
    if (material && material->Textures.ElementNum() > 0) {
        const CMaterialTexture* entry = material->Textures[0];
        view = MaterialTextureEntryView(entry);
        // Only ids in the render target ranges are reported; another entry without a view is
        // passed over silently.
        if (!view && IsRenderTargetId(entry->TextureId)) {
            LogMessage(L"Error! GetRenderTargetTexture <%s>", mesh->MaterialFileName);
        }
    }
    // Bound even when the view is null, so that a range without a texture does not show the one
    // left by the range before it.
    context->PSSetShaderResources(0, 1, &view);
}

bool InstanceShown(const MeshInstance* instance)
{
    return instance->State.InUse && instance->State.Visible && instance->State.InView;
}

}   // namespace

// Only the count of the id array goes to zero here; its storage is not freed, so a reused item can
// take new ids in it.
void CubeCaptureItem::Reset()
{
    Rasterizer = 1;
    Flags = 0;
    Blend = 8;
    for (float& f : BlendFactor) {
        f = 1.0f;
    }
    // Negative means no pixel shader of its own; Render then falls back to the shared one or the
    // geometry shader's.
    PixelShader = -1;
    Mesh = nullptr;
    InstanceIds.Size = 0;
}

CubeCapture* GetCubeCapture()
{
    return &TheCubeCapture;
}

CubeCapture::~CubeCapture()
{
    ReleaseCubeCaptureTarget(Target);
    Target = nullptr;
}

// Resets every pooled item, used or not, so no mesh pointer or id lingers, but keeps the items
// themselves for the next list. With CurrentItem at -1 the setters do nothing until AddItem is
// called.
void CubeCapture::ClearItems()
{
    for (uint32_t i = 0; i < Items.ElementNum(); i++) {
        Items[i]->Reset();
    }
    CurrentItem = -1;
    UsedCount = 0;
}

CubeCaptureItem* CubeCapture::AddItem(QE_Mesh* mesh)
{
    // The pool grows only when the list is longer than any before it. After ClearItems the first
    // call takes index 0 again, and with three pooled items only the fourth call adds one.
    const int32_t index = CurrentItem + 1;
    if ((uint32_t)index >= Items.ElementNum()) {
        Items.AddNew();
    }
    CubeCaptureItem* item = Items[(uint32_t)index];
    item->Reset();
    item->Mesh = mesh;
    CurrentItem = index;
    UsedCount = index + 1;
    return item;
}

// Applies to the item added last and is ignored when there is none, as are SetItemFlags and
// AddItemIndex.
void CubeCapture::SetItemRasterizer(int32_t kind)
{
    if (CurrentItem >= 0) {
        Items[(uint32_t)CurrentItem]->Rasterizer = kind;
    }
}

void CubeCapture::SetItemFlags(int32_t flags)
{
    if (CurrentItem >= 0) {
        Items[(uint32_t)CurrentItem]->Flags = flags;
    }
}

void CubeCapture::AddItemIndex(uint32_t meshId)
{
    if (CurrentItem >= 0) {
        CGrowableArray<uint32_t>& ids = Items[(uint32_t)CurrentItem]->InstanceIds;
        // The id is stored only if the array could grow; on failure it is dropped and the instance
        // is missing from the capture.
        if (SUCCEEDED(ids.SetSize(ids.Size + 1))) {
            ids.Data[ids.Size - 1] = meshId;
        }
    }
}

// The capture owns the target from here on and releases the one it held. Passing the same target
// again must not release it, hence the comparison; passing null just lets go of the current one.
void CubeCapture::SetTarget(CubeCaptureTarget* target)
{
    if (Target != target) {
        ReleaseCubeCaptureTarget(Target);
    }
    Target = target;
}

CubeCaptureTarget* CreateCubeCaptureTarget(int32_t size)
{
    RenderDevice* d = GetRenderDevice();
    // The size must be a power of two from 4 to 4096. The bit test shows it: 256 & 255 is 0 and
    // passes, 300 & 299 is 296 and is refused.
    if (size < 4 || size > 4096 || (size & (size - 1)) != 0) {
        LogMessage(L"Error! CreateCubeCaptureTarget size %d", size);
        return nullptr;
    }
    if (!d || !d->Device) {
        LogMessage(L"Error! CreateCubeCaptureTarget without a device");
        return nullptr;
    }
    CubeCaptureTarget* target = new CubeCaptureTarget();
    target->Size = size;
    D3D11_TEXTURE2D_DESC desc = {};
    desc.Width = desc.Height = (UINT)size;
    desc.MipLevels = 0;                        // the whole chain, for the mipmaps made after a capture
    desc.ArraySize = 6;
    desc.Format = DXGI_FORMAT_R8G8B8A8_UNORM;
    desc.SampleDesc.Count = 1;
    desc.Usage = D3D11_USAGE_DEFAULT;
    desc.BindFlags = D3D11_BIND_RENDER_TARGET | D3D11_BIND_SHADER_RESOURCE;
    desc.MiscFlags = D3D11_RESOURCE_MISC_TEXTURECUBE | D3D11_RESOURCE_MISC_GENERATE_MIPS;
    bool made = SUCCEEDED(d->Device->CreateTexture2D(&desc, nullptr, &target->Texture));
    // Stops at the first view that fails, leaving the remaining face pointers null for the release
    // below.
    for (int32_t face = 0; made && face < 6; face++) {
        D3D11_RENDER_TARGET_VIEW_DESC view = {};
        view.Format = desc.Format;
        view.ViewDimension = D3D11_RTV_DIMENSION_TEXTURE2DARRAY;
        view.Texture2DArray.FirstArraySlice = (UINT)face;
        view.Texture2DArray.ArraySize = 1;
        made = SUCCEEDED(d->Device->CreateRenderTargetView(target->Texture, &view, &target->Faces[face]));
        // The eye sits at the origin, so the look direction is also the point looked at. The views
        // never depend on the capture centre and are built once; Render moves the world instead.
        MatrixLookAtLH(target->FaceViews[face], qeFloat3(0, 0, 0), FaceLook[face], FaceUp[face]);
    }
    if (made) {
        D3D11_SHADER_RESOURCE_VIEW_DESC view = {};
        view.Format = desc.Format;
        view.ViewDimension = D3D11_SRV_DIMENSION_TEXTURECUBE;
        view.TextureCube.MipLevels = (UINT)-1;
        made = SUCCEEDED(d->Device->CreateShaderResourceView(target->Texture, &view, &target->View));
        // A second view of the same texels as an array of six 2D slices, beside the cube view;
        // Render makes the mipmaps through this one.
        D3D11_SHADER_RESOURCE_VIEW_DESC faces = {};
        faces.Format = desc.Format;
        faces.ViewDimension = D3D11_SRV_DIMENSION_TEXTURE2DARRAY;
        faces.Texture2DArray.MipLevels = (UINT)-1;
        faces.Texture2DArray.ArraySize = 6;
        made = made && SUCCEEDED(d->Device->CreateShaderResourceView(target->Texture, &faces, &target->FacesView));
    }
    if (made) {
        // One single-level depth buffer of the face's size serves all six faces, so Render has to
        // clear it before each.
        D3D11_TEXTURE2D_DESC depth = desc;
        depth.MipLevels = 1;
        depth.ArraySize = 1;
        depth.Format = DXGI_FORMAT_D24_UNORM_S8_UINT;
        depth.BindFlags = D3D11_BIND_DEPTH_STENCIL;
        depth.MiscFlags = 0;
        made = SUCCEEDED(d->Device->CreateTexture2D(&depth, nullptr, &target->Depth)) &&
               SUCCEEDED(d->Device->CreateDepthStencilView(target->Depth, nullptr, &target->DepthView));
    }
    if (made) {
        D3D11_BUFFER_DESC buffer = {};
        buffer.ByteWidth = CUBE_CAPTURE_BLOCK_BYTES;
        buffer.Usage = D3D11_USAGE_DYNAMIC;
        buffer.BindFlags = D3D11_BIND_CONSTANT_BUFFER;
        buffer.CPUAccessFlags = D3D11_CPU_ACCESS_WRITE;
        made = SUCCEEDED(d->Device->CreateBuffer(&buffer, nullptr, &target->Constants));
    }
    if (!made) {
        LogMessage(L"Error! CreateCubeCaptureTarget %d x %d", size, size);
        ReleaseCubeCaptureTarget(target);
        return nullptr;
    }
    return target;
}

// Accepts null and half-built targets, as the failure path of CreateCubeCaptureTarget relies on.
// The target itself is deleted, so the caller's pointer is dead afterwards.
void ReleaseCubeCaptureTarget(CubeCaptureTarget* target)
{
    if (!target) {
        return;
    }
    ReleaseAndNull(target->Constants);
    ReleaseAndNull(target->DepthView);
    ReleaseAndNull(target->Depth);
    ReleaseAndNull(target->FacesView);
    ReleaseAndNull(target->View);
    for (ID3D11RenderTargetView*& face : target->Faces) {
        ReleaseAndNull(face);
    }
    ReleaseAndNull(target->Texture);
    delete target;
}

// Returns false without touching the context when capture is disabled or lacks a target, device or
// vertex shader. These checks come before the lock, so the early returns need no unlock.
bool CubeCapture::Render()
{
    RenderDevice* d = GetRenderDevice();
    if (!Enabled || !Target || !d || !d->Context) {
        return false;
    }
    const ShaderEntry* geometry = GetShaderForDraw(GeometryShader, L"CubeCapture::Render");
    if (!geometry || !geometry->VertexShader) {
        return false;
    }
    const ShaderEntry* suns = SunShader >= 0 ? GetShaderForDraw(SunShader, L"CubeCapture::Render") : nullptr;
    ID3D11DeviceContext* context = d->Context;
    RENDER_LOCK();
    // What was bound before, given back at the end.
    ID3D11RenderTargetView* previousTargets[D3D11_SIMULTANEOUS_RENDER_TARGET_COUNT] = {};
    ID3D11DepthStencilView* previousDepth = nullptr;
    // This call adds a reference to each view it returns; they are released once they have been
    // bound again below.
    context->OMGetRenderTargets(D3D11_SIMULTANEOUS_RENDER_TARGET_COUNT, previousTargets, &previousDepth);
    // Goes in as the capacity of the array and comes back as the number of viewports bound, which
    // is the number restored at the end.
    UINT viewportCount = D3D11_VIEWPORT_AND_SCISSORRECT_OBJECT_COUNT_PER_PIPELINE;
    D3D11_VIEWPORT previousViewports[D3D11_VIEWPORT_AND_SCISSORRECT_OBJECT_COUNT_PER_PIPELINE];
    context->RSGetViewports(&viewportCount, previousViewports);

    D3D11_VIEWPORT viewport = { 0.0f, 0.0f, (float)Target->Size, (float)Target->Size, 0.0f, 1.0f };
    context->RSSetViewports(1, &viewport);
    context->IASetInputLayout(geometry->InputLayout);
    context->VSSetShader(geometry->VertexShader, nullptr, 0);
    context->GSSetShader(nullptr, nullptr, 0);
    context->VSSetConstantBuffers(0, 1, &Target->Constants);
    context->PSSetConstantBuffers(0, 1, &Target->Constants);
    ID3D11SamplerState* sampler = d->g_pSamplerLinear;
    context->PSSetSamplers(0, 1, &sampler);
    context->OMSetDepthStencilState(d->g_pDepthStencilState_Mesh, 0);
    qeMatrix projection;
    MatrixPerspectiveFovLH(projection, FieldOfView, 1.0f, NearPlane, FarPlane);
    const float black[4] = { 0.0f, 0.0f, 0.0f, 1.0f };
    alignas(16) uint8_t block[CUBE_CAPTURE_BLOCK_BYTES];
    // The block holds the full matrix at byte 0, the world at 64 and the parameters from 128. The
    // parameters stay the same through the pass, so they are copied once and go up with every
    // instance.
    memcpy(block + 128, Parameters, sizeof(Parameters));
    for (int32_t face = 0; face < 6; face++) {
        context->OMSetRenderTargets(1, &Target->Faces[face], Target->DepthView);
        context->ClearRenderTargetView(Target->Faces[face], black);
        context->ClearDepthStencilView(Target->DepthView, D3D11_CLEAR_DEPTH | D3D11_CLEAR_STENCIL, 1.0f, 0);
        qeMatrix viewProjection;
        MatrixMultiply(viewProjection, Target->FaceViews[face], projection);
        // UsedCount, not the pool size, bounds the list, since items beyond it are left over from
        // longer lists.
        for (int32_t i = 0; i < UsedCount && (uint32_t)i < Items.ElementNum(); i++) {
            const CubeCaptureItem* item = Items[(uint32_t)i];
            QE_Mesh* mesh = item->Mesh;
            if (!mesh || !mesh->Ready || !mesh->Shown || mesh->LoadFailed || !mesh->MeshVertexBuffer.VertexBuffer ||
                !mesh->MeshVertexBuffer.IndexBuffer) {
                continue;
            }
            // The clears happen before the item's first draw and wipe what earlier items left in
            // this face. They take effect even if none of the item's instances is shown, but not
            // if its mesh was skipped above.
            if (item->Flags & CUBE_ITEM_CLEAR_DEPTH) {
                context->ClearDepthStencilView(Target->DepthView, D3D11_CLEAR_DEPTH | D3D11_CLEAR_STENCIL, 1.0f, 0);
            }
            if (item->Flags & CUBE_ITEM_CLEAR_COLOUR) {
                context->ClearRenderTargetView(Target->Faces[face], black);
            }
            context->RSSetState(RasterizerOf(d, item->Rasterizer));
            context->OMSetBlendState(BlendOf(d, item->Blend), item->BlendFactor, 0xFFFFFFFF);
            // The item's own pixel shader comes first, then the shared one, then the one paired
            // with the geometry shader. An item that names a shader which cannot be had goes
            // straight to the last, not to the shared one.
            const ShaderEntry* pixel = item->PixelShader >= 0 ? GetShaderForDraw(item->PixelShader, L"CubeCapture::Render")
                                                             : suns;
            context->PSSetShader(pixel ? pixel->PixelShader : geometry->PixelShader, nullptr, 0);
            CVertexBuffer& vb = mesh->MeshVertexBuffer;
            const UINT stride = (UINT)vb.Stride;
            const UINT offset = 0;
            context->IASetVertexBuffers(0, 1, &vb.VertexBuffer, &stride, &offset);
            context->IASetIndexBuffer(vb.IndexBuffer, DXGI_FORMAT_R32_UINT, 0);
            context->IASetPrimitiveTopology(D3D11_PRIMITIVE_TOPOLOGY_TRIANGLELIST);
            for (int32_t k = 0; k < item->InstanceIds.Size; k++) {
                // An id whose instance no longer exists is skipped, so the list may outlive its
                // instances.
                MeshInstance* instance = GetMeshInstance(item->InstanceIds.Data[k]);
                if (!instance || !InstanceShown(instance)) {
                    continue;
                }
                // The world around the centre: the instance moved by minus the centre.
                qeMatrix world = instance->World;
                // Row vectors are used, so the translation is in the fourth row. An instance at x
                // = 110 with the centre at x = 100 is drawn at x = 10, and the shader gets this
                // shifted world too.
                world.m[3][0] -= Centre.x;
                world.m[3][1] -= Centre.y;
                world.m[3][2] -= Centre.z;
                qeMatrix full;
                MatrixMultiply(full, world, viewProjection);
                memcpy(block, &full, 64);
                memcpy(block + 64, &world, 64);
                WriteConstantBuffer(context, Target->Constants, block);
                for (int32_t j = 0; j < mesh->SubsetsNo && (uint32_t)j < mesh->MeshSubset.ElementNum(); j++) {
                    const MeshSubsetRecord* subset = mesh->MeshSubset[(uint32_t)j];
                    if (item->Flags & CUBE_ITEM_MATERIAL_VIEWS) {
                        BindRangeTexture(context, mesh, subset);
                    }
                    // EndIndex is exclusive: a range from 300 to 420 draws 120 indices, or 40
                    // triangles.
                    context->DrawIndexed((UINT)(subset->EndIndex - subset->FirstIndex), (UINT)subset->FirstIndex, 0);
                }
            }
        }
    }
    // The last material texture is unbound before the old targets return, as it could itself be
    // one of them and may not be read and written at once.
    ID3D11ShaderResourceView* none = nullptr;
    context->PSSetShaderResources(0, 1, &none);
    context->OMSetRenderTargets(D3D11_SIMULTANEOUS_RENDER_TARGET_COUNT, previousTargets, previousDepth);
    for (ID3D11RenderTargetView*& view : previousTargets) {
        ReleaseAndNull(view);
    }
    ReleaseAndNull(previousDepth);
    if (viewportCount > 0) {
        context->RSSetViewports(viewportCount, previousViewports);
    }
    // Comes after all six faces are drawn and the previous targets are back, because the smaller
    // levels are computed from the finished top level.
    context->GenerateMips(Target->FacesView);
    RENDER_UNLOCK();
    return true;
}
