/*
 * Builds one cube texture on the GPU from the first array slice of six textures. The face views
 * are first turned back into their textures and compared with face 0, then a cube is created from
 * face 0's description and filled copy by copy. Control falls through to the same clean-up on
 * success and failure, so the caller gets either a view it must release or null.
 */
#include "QE_CubemapNoiseGen.h"
#include "QE_Log.h"
#include "QE_RenderDevice.h"
#include "QE_TextureList.h"

namespace {

// Takes the pointer by reference so the caller's own variable becomes null, and a second call does
// nothing.
template <typename T> void ReleaseAndNull(T*& object)
{
    if (object) {
        object->Release();
        object = nullptr;
    }
}

}   // namespace

/*
================
CreateCubemapFromFaces

Every mip of each face is copied into its slice of the cube; faces that differ from the
first in size, format or mip count, or that are not square, make no cube (a copy between
unlike subresources is not valid).
================
*/
ID3D11ShaderResourceView* CreateCubemapFromFaces(TextureSlot* const faces[6])
{
    ID3D11Device* device = GetRenderDevice() ? GetRenderDevice()->Device : nullptr;
    if (!device || !faces) {
        return nullptr;
    }
    // Starts as nulls because the loop may stop early and the clean-up walks all six.
    ID3D11Texture2D* sources[6] = {};
    bool matching = true;
    D3D11_TEXTURE2D_DESC first = {};
    for (int face = 0; face < 6 && matching; face++) {
        ID3D11Resource* resource = nullptr;
        if (faces[face] && faces[face]->View) {
            faces[face]->View->GetResource(&resource);
        }
        if (resource) {
            // Leaves null for a resource that is not a 2D texture. The query adds its own
            // reference, so the plain resource can be released at once.
            resource->QueryInterface(IID_PPV_ARGS(&sources[face]));
            resource->Release();
        }
        if (!sources[face]) {
            matching = false;
            break;
        }
        D3D11_TEXTURE2D_DESC desc;
        sources[face]->GetDesc(&desc);
        if (face == 0) {
            first = desc;
        } else if (desc.Width != first.Width || desc.Height != first.Height || desc.Format != first.Format ||
                   desc.MipLevels != first.MipLevels) {
            matching = false;
        }
    }
    ID3D11Texture2D* cube = nullptr;
    if (matching && first.Width == first.Height) {
        D3D11_TEXTURE2D_DESC desc = first;
        desc.ArraySize = 6;
        desc.BindFlags = D3D11_BIND_SHADER_RESOURCE;
        desc.MiscFlags = D3D11_RESOURCE_MISC_TEXTURECUBE;
        desc.Usage = D3D11_USAGE_DEFAULT;
        desc.CPUAccessFlags = 0;
        device->CreateTexture2D(&desc, nullptr, &cube);
    }
    if (cube) {
        for (int face = 0; face < 6; face++) {
            for (UINT level = 0; level < first.MipLevels; level++) {
                // A mip count larger than the size allows stops at the first empty level.
                if ((first.Width >> level) == 0 || (first.Height >> level) == 0) {
                    break;
                }
                RENDER_LOCK();
                // The subresource index is level + slice * mips: with 10 mips, level 3 of face 2
                // goes from source index 3 to cube index 23.
                GetRenderDevice()->Context->CopySubresourceRegion(
                    cube, D3D11CalcSubresource(level, (UINT)face, first.MipLevels), 0, 0, 0, sources[face],
                    D3D11CalcSubresource(level, 0, first.MipLevels), nullptr);
                RENDER_UNLOCK();
            }
        }
    } else {
        LogMessage(L"Error! CreateCubemapFromFaces faces do not make a cube <%s>", faces[0] ? faces[0]->Path : L"");
    }
    for (ID3D11Texture2D*& source : sources) {
        ReleaseAndNull(source);
    }
    ID3D11ShaderResourceView* view = nullptr;
    if (cube) {
        D3D11_SHADER_RESOURCE_VIEW_DESC viewDesc = {};
        viewDesc.Format = first.Format;
        viewDesc.ViewDimension = D3D11_SRV_DIMENSION_TEXTURECUBE;
        viewDesc.TextureCube.MostDetailedMip = 0;
        // -1 means every mip from the most detailed down.
        viewDesc.TextureCube.MipLevels = (UINT)-1;
        device->CreateShaderResourceView(cube, &viewDesc, &view);
        // The view keeps its own reference to the cube, so releasing the view later frees both.
        cube->Release();
    }
    return view;
}

