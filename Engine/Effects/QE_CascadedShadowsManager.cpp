/*
 * Draws the scene's depth as seen from the sun into one wide texture, with up to three cascades
 * side by side, and prepares the constants through which receivers look it up. Init makes the
 * shaders, the map and the buffers; after that UpdateCascadeProjections fits a light view and one
 * projection per cascade, RenderShadowsForAllCascades draws the casters with them,
 * FillShadowConstants turns them into texture-space offsets and scales, and BindForReceivers binds
 * the result. The fitting has to come first, since drawing and constants must use the same
 * LightView and CascadeProjections. The range runs the other way: the drawing sets CascadeRange
 * from the camera's zoom for the following fit.
 */
#include "QE_CascadedShadowsManager.h"
#include "QE_EngineGlobal.h"
#include "QE_RenderDevice.h"
#include "QE_ShaderList.h"
#include "QE_SceneLights.h"
#include "QE_StaticMeshList.h"
#include "QE_MaterialList.h"
#include "QE_MeshDraw.h"
#include "QE_VertexList.h"
#include "QE_Log.h"
#include "QE_String.h"
#include "QE_VertexBuffer.h"

#include <cfloat>
#include <cmath>
#include <cstring>

namespace {

// The corner signs of a box, and its surface as twelve triangles over them.
const float BOX_SIGNS[8][3] = { { 1, 1, -1 }, { -1, 1, -1 }, { 1, -1, -1 }, { -1, -1, -1 },
                                { 1, 1, 1 },  { -1, 1, 1 },  { 1, -1, 1 },  { -1, -1, 1 } };
// Each pair of triangles covers one face: 0, 1, 2 and 1, 2, 3 make the face where z is negative.
// The indices rely on the order of BOX_SIGNS, so the two tables must change together. The winding
// is mixed, which does no harm because only the depths of the vertices are read.
const int BOX_TRIANGLES[12][3] = { { 0, 1, 2 }, { 1, 2, 3 }, { 4, 5, 6 }, { 5, 6, 7 }, { 0, 2, 4 }, { 2, 4, 6 },
                                   { 1, 3, 5 }, { 3, 5, 7 }, { 0, 1, 4 }, { 1, 4, 5 }, { 2, 3, 6 }, { 3, 6, 7 } };

float Axis(const qeFloat3& v, int axis) { return axis == 0 ? v.x : axis == 1 ? v.y : v.z; }
qeFloat3 MinFloat3(const qeFloat3& a, const qeFloat3& b)
{
    return qeFloat3(a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y, a.z < b.z ? a.z : b.z);
}
qeFloat3 MaxFloat3(const qeFloat3& a, const qeFloat3& b)
{
    return qeFloat3(a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y, a.z > b.z ? a.z : b.z);
}
qeFloat3 MulFloat3(const qeFloat3& a, const qeFloat3& b) { return qeFloat3(a.x * b.x, a.y * b.y, a.z * b.z); }

// A triangle during clipping. One that lies outside a plane is marked Culled and left in its slot,
// so that the indices of the others do not move.
struct ClipTriangle {
    qeFloat3 Point[3];
    bool     Culled;
};

// In the order of ShaderNumbers: 0 static casters, 1 and 2 the skinned vertex layout, 3 leaves.
// Each pattern takes the data folder as its only argument.
const wChar* const SHADER_PATTERNS[4] = { L"%s\\Shaders\\RenderCascadeShadow.fx", L"%s\\Shaders\\RenderCascadeShadowSkinn.fx",
                                          L"%s\\Shaders\\RenderCascadeShadowSkinnBlendShapes.fx",
                                          L"%s\\Shaders\\RenderCascadeShadowLeaf.fx" };

// The leaf kind of a mesh is its first instance's sort category: leaves (which fall at
// the end of autumn) or evergreen leaves go to the alpha-tested leaf pass.
int32_t MeshLeafKind(const QE_Mesh* mesh)
{
    // A mesh without instances counts as kind 0, so the leaf pass passes over it and the static
    // pass finds nothing to draw.
    if (!mesh || mesh->MeshInstances.ElementNum() == 0 || !mesh->MeshInstances[0]) {
        return 0;
    }
    return mesh->MeshInstances[0]->SortCategory;
}

bool InstanceShown(const MeshInstance* instance)
{
    return instance && instance->State.InUse && instance->State.Visible && instance->State.InView && !instance->State.Hidden;
}

// Matrices here act on row vectors, so the position sits in the fourth row.
qeFloat3 Translation(const qeMatrix& m) { return qeFloat3(m.m[3][0], m.m[3][1], m.m[3][2]); }

}   // namespace

CascadedShadowsManager::CascadedShadowsManager()
{
    // -1 means no shader: the drawing skips such a number and Release does not kill it.
    for (int32_t& number : ShaderNumbers) {
        number = -1;
    }
    // Minimum and maximum start the wrong way round, so that the first corner compared replaces
    // both.
    SeedMinimum = qeFloat3(FLT_MAX, FLT_MAX, FLT_MAX);
    SeedMaximum = qeFloat3(-FLT_MAX, -FLT_MAX, -FLT_MAX);
    HalfVector = qeFloat3(0.5f, 0.5f, 0.5f);
    // With z at 0 the widening of the cascade bounds touches x and y only; the depth range comes
    // from the scene box.
    XYMask = qeFloat3(1.0f, 1.0f, 0.0f);
    ZeroVector = qeFloat3(0.0f, 0.0f, 0.0f);
    BoxMinOffset = qeFloat3(-120.0f, -120.0f, -120.0f);
    BoxMaxOffset = qeFloat3(120.0f, 120.0f, 120.0f);
    // The fitting puts the light at a distance of 10 from the origin, so this start value never
    // matches and the first fit reports LightMoved.
    LightPosition = qeFloat3(0.0f, -10000.0f, 0.0f);
    for (int32_t i = 0; i < SHADOW_MAX_CASCADES; i++) {
        Partitions[i] = 100;
        MakeIdentityMatrix(CascadeProjections[i]);
        Viewports[i] = D3D11_VIEWPORT{};
    }
    MakeIdentityMatrix(LightView);
    Bias[0] = Bias[1] = Bias[2] = 0.0f;
    memset(ConstantsImage, 0, sizeof(ConstantsImage));
    const float one = 1.0f;
    memcpy(ConstantsImage + 136, &one, 4);
    const float up[3] = { 0.0f, 1.0f, 0.0f };
    const float back[3] = { 0.0f, 0.0f, -1.0f };
    // Stand at offsets 144 and 160 until FillShadowConstants finds an ambient and writes its Up
    // and Forward over them.
    memcpy(ConstantsImage + 144, up, 12);
    memcpy(ConstantsImage + 160, back, 12);
}

CascadedShadowsManager::~CascadedShadowsManager()
{
    // The device objects go with the device at shutdown; the manager only forgets them.
    DepthTexture = nullptr;
    DepthView = nullptr;
    ShadowMapView = nullptr;
    MatrixConstants = nullptr;
    LeafConstants = nullptr;
    LightViewConstants = nullptr;
    RasterizerState = nullptr;
    g_pCBShadows = nullptr;
}

// With an engine its own manager is returned, without one a static manager made on first use. The
// two are different objects, so a pointer taken before the engine exists does not lead to the
// engine's manager.
CascadedShadowsManager* GetCascadedShadowsManager()
{
    if (QEngine) {
        return &QEngine->CascadedShadows;
    }
    static CascadedShadowsManager own;
    return &own;
}

/*
================
CascadedShadowsManager::Init

Partitions follow the cascade count alone; the map is always 4096 texels a cascade.
A count of 0 makes the resources of one cascade and keeps 0, so nothing is drawn.
================
*/
HRESULT CascadedShadowsManager::Init(int32_t cascadeCount)
{
    SeedMinimum = qeFloat3(FLT_MAX, FLT_MAX, FLT_MAX);
    SeedMaximum = qeFloat3(-FLT_MAX, -FLT_MAX, -FLT_MAX);
    HalfVector = qeFloat3(0.5f, 0.5f, 0.5f);
    XYMask = qeFloat3(1.0f, 1.0f, 0.0f);
    ZeroVector = qeFloat3(0.0f, 0.0f, 0.0f);
    CascadeCount = cascadeCount;
    // The clamped count sizes the map and picks the partitions, while CascadeCount keeps the
    // number as given; the fitting, drawing and constants clamp it again. Passing 5 therefore
    // works as 3.
    const int32_t count = cascadeCount < 1 ? 1 : cascadeCount > 3 ? 3 : cascadeCount;
    Bias[0] = 0.001f;
    Bias[1] = 0.001f;
    Bias[2] = 0.002f;
    CascadeRange = 240.0f;
    // Row count - 1 holds the far ends in percent of CascadeRange. With three cascades and a range
    // of 240 they end at 43.2, 96 and 168; with two at 72 and 240.
    const int32_t partitions[3][3] = { { 100, 100, 100 }, { 30, 100, 100 }, { 18, 40, 70 } };
    for (int32_t i = 0; i < SHADOW_MAX_CASCADES; i++) {
        Partitions[i] = i < 3 ? partitions[count - 1][i] : 100;
    }
    PartitionsMaximum = 100;
    if (QEngine) {
        QEngine->ShadowDistance = 450.0f;
    }

    const wChar* dataFolder = QEngine ? QEngine->DataFolder : L"Data";
    for (int32_t i = 0; i < 4; i++) {
        wChar path[256];
        FormatString(path, 256, SHADER_PATTERNS[i], dataFolder);
        // Numbers 1 and 2 are created with the skinned vertex layout and the other two with the
        // plain one; the meshes drawn with them must have the same vertex type.
        ShaderNumbers[i] = CreateShaderFromFile(path, i == 1 || i == 2 ? VD_XYZNTUVSKINN : VD_XYZNTUV, 0, nullptr);
    }
    // The skinned casters of the mesh draw go through the cascade's own skinned shader.
    if (ShaderNumbers[1] >= 0) {
        // If the load failed, the mesh draw keeps the shader it has. Release takes this number out
        // again.
        GetMeshDrawSettings()->SkinnedShadowShader = ShaderNumbers[1];
    }

    MapSize = 4096;
    RenderDevice* device = GetRenderDevice();
    // Made only while there is no map: a later Init keeps the texture with its old width, so
    // another cascade count needs Release first.
    if (device && device->Device && !DepthTexture) {
        D3D11_TEXTURE2D_DESC desc = {};
        // Three cascades give a texture of 12288 by 4096 texels.
        desc.Width = (UINT)(count * MapSize);
        desc.Height = (UINT)MapSize;
        desc.MipLevels = 1;
        desc.ArraySize = 1;
        // Typeless, because the same memory gets two views: D32_FLOAT for writing depth and
        // R32_FLOAT for reading it in a shader. A typed depth format would not allow the second.
        desc.Format = DXGI_FORMAT_R32_TYPELESS;
        desc.SampleDesc.Count = 1;
        desc.Usage = D3D11_USAGE_DEFAULT;
        desc.BindFlags = D3D11_BIND_DEPTH_STENCIL | D3D11_BIND_SHADER_RESOURCE;
        device->Device->CreateTexture2D(&desc, nullptr, &DepthTexture);
        if (DepthTexture) {
            D3D11_DEPTH_STENCIL_VIEW_DESC depthDesc = {};
            depthDesc.Format = DXGI_FORMAT_D32_FLOAT;
            depthDesc.ViewDimension = D3D11_DSV_DIMENSION_TEXTURE2D;
            device->Device->CreateDepthStencilView(DepthTexture, &depthDesc, &DepthView);
            D3D11_SHADER_RESOURCE_VIEW_DESC viewDesc = {};
            viewDesc.Format = DXGI_FORMAT_R32_FLOAT;
            viewDesc.ViewDimension = D3D11_SRV_DIMENSION_TEXTURE2D;
            viewDesc.Texture2D.MostDetailedMip = 0;
            viewDesc.Texture2D.MipLevels = 1;
            device->Device->CreateShaderResourceView(DepthTexture, &viewDesc, &ShadowMapView);
        }
        D3D11_RASTERIZER_DESC raster = {};
        raster.FillMode = D3D11_FILL_SOLID;
        // Both sides of a triangle cast, so open and single-sided meshes throw a shadow whichever
        // way they face the sun.
        raster.CullMode = D3D11_CULL_NONE;
        raster.FrontCounterClockwise = FALSE;
        raster.DepthBias = 0;
        raster.DepthBiasClamp = 0.0f;
        // Depth is pushed back in proportion to a triangle's slope against the light, which keeps
        // slanted surfaces from shadowing themselves.
        raster.SlopeScaledDepthBias = 1.0f;
        // Triangles outside the near and far planes are cut away, so the fitted depth range has to
        // hold each caster; ClipSceneDepthRange sees to that from the scene box.
        raster.DepthClipEnable = TRUE;
        raster.ScissorEnable = FALSE;
        raster.MultisampleEnable = TRUE;
        raster.AntialiasedLineEnable = FALSE;
        device->Device->CreateRasterizerState(&raster, &RasterizerState);
    }
    for (int32_t i = 0; i < count; i++) {
        // Each cascade draws into its own square of the map: cascade 2 starts at x = 8192.
        Viewports[i] = D3D11_VIEWPORT{ (float)(i * MapSize), 0.0f, (float)MapSize, (float)MapSize, 0.0f, 1.0f };
    }

    BoxMinOffset = qeFloat3(-120.0f, -120.0f, -120.0f);
    BoxMaxOffset = qeFloat3(120.0f, 120.0f, 120.0f);
    SceneAABBMin = BoxMinOffset;
    SceneAABBMax = BoxMaxOffset;

    HRESULT result = S_OK;
    if (device && device->Device) {
        // Every block is rewritten per frame or per caster while earlier draws still read it:
        // dynamic buffers, renamed by each write.
        D3D11_BUFFER_DESC buffer = {};
        buffer.Usage = D3D11_USAGE_DYNAMIC;
        buffer.CPUAccessFlags = D3D11_CPU_ACCESS_WRITE;
        buffer.BindFlags = D3D11_BIND_CONSTANT_BUFFER;
        if (!MatrixConstants) {
            buffer.ByteWidth = 64;
            result = device->Device->CreateBuffer(&buffer, nullptr, &MatrixConstants);
        }
        if (!LeafConstants) {
            // A 64-byte matrix and a row of 16 bytes whose first float is the leaf fade. It must
            // match the block written in DrawInstance and stay a multiple of 16.
            buffer.ByteWidth = 80;
            result = device->Device->CreateBuffer(&buffer, nullptr, &LeafConstants);
        }
        if (!LightViewConstants) {
            buffer.ByteWidth = 64;
            device->Device->CreateBuffer(&buffer, nullptr, &LightViewConstants);
        }
        // Shadow constants left from an earlier Init are kept, and the call ends as a success
        // after the warning.
        if (g_pCBShadows) {
            LogMessage(L"Warning! g_pCBShadows != NULL");
            CascadeCount = cascadeCount;
            return 0;
        }
        buffer.ByteWidth = SHADOW_CONSTANTS_BYTES;
        result = device->Device->CreateBuffer(&buffer, nullptr, &g_pCBShadows);
        if (FAILED(result) || !g_pCBShadows) {
            long code = (long)GetLastError();
            if (code > 0) {
                // A positive system error is turned into an HRESULT by placing its low 16 bits
                // under 0x8007: error 5 becomes 0x80070005. If the system has no error to tell,
                // the result of CreateBuffer is used.
                code = (long)(0x80070000u | ((uint32_t)code & 0xFFFFu));
            }
            if (code == 0) {
                code = (long)result;
            }
            LogMessage(L"Error! CreateBuffer g_pCBShadows Error <%ld>", code);
            LogHResultText((int32_t)code);
            CascadeCount = cascadeCount;
            return (HRESULT)code;
        }
    }
    CascadeCount = cascadeCount;
    return result;
}

float CascadedShadowsManager::RangeForZoom(float zoom)
{
    // Zoom 0.2 gives 70, 0.45 gives 235 and 0.7 gives 400, where the constant branch takes over
    // without a jump. A short range when zoomed in spends the map's texels on a smaller area.
    return zoom > 0.7f ? 400.0f : Lerp(70.0f, 400.0f, (zoom - 0.2f) * 2.0f);
}

float CascadedShadowsManager::LeafFade(float autumnFactor, float autumnOverride)
{
    // A positive override wins outright. Otherwise the fade runs only through the last tenth of
    // the autumn factor: 0.9 gives 0, 0.95 gives 0.5 and 1 gives 1.
    if (autumnOverride > 0.0f) {
        return autumnOverride;
    }
    return autumnFactor > 0.9f ? (autumnFactor - 0.9f) * 10.0f : 0.0f;
}

bool CascadedShadowsManager::MeshCastable(QE_Mesh* mesh, bool onlyDefault)
{
    // A mesh still loading or failed has no geometry to rely on, so it is refused before its
    // render class is looked at. The skinned pass asks for onlyDefault, which leaves class 1
    // alone.
    if (!mesh || !mesh->InUse || !mesh->CastsShadows || !mesh->Ready || mesh->LoadFailed
        || mesh->LoadState != MESH_LOADED) {
        return false;
    }
    if (onlyDefault) {
        return mesh->RenderClass == 1;
    }
    return mesh->RenderClass == 1 || mesh->RenderClass == 512 || mesh->RenderClass == 32768;
}

// Returns view-space corners, first four at begin and then four at end, each going right top, left
// top, left bottom, right bottom. UpdateCascadeProjections relies on this order when it measures
// from corner 0 to corner 6. The sides are taken as symmetric: an m[0][0] of 2 gives a slope of
// 0.5, so at depth 72 the right side is at x = 36. With begin at 0 the first four corners fall
// together on the eye.
void CascadedShadowsManager::GetCascadeFrustumCorners(float begin, float end, const qeMatrix& projection,
                                                      qeFloat3 corners[8])
{
    // View-space slopes of the sides at depth 1.
    const float right = projection.m[0][0] != 0.0f ? 1.0f / projection.m[0][0] : 0.0f;
    const float left = -right;
    const float top = projection.m[1][1] != 0.0f ? 1.0f / projection.m[1][1] : 0.0f;
    const float bottom = -top;
    const float depths[2] = { begin, end };
    for (int g = 0; g < 2; g++) {
        const float z = depths[g];
        corners[g * 4 + 0] = qeFloat3(right * z, top * z, z);
        corners[g * 4 + 1] = qeFloat3(left * z, top * z, z);
        corners[g * 4 + 2] = qeFloat3(left * z, bottom * z, z);
        corners[g * 4 + 3] = qeFloat3(right * z, bottom * z, z);
    }
}

// The corners come out in the order of BOX_SIGNS, which BOX_TRIANGLES needs.
void CascadedShadowsManager::GetBoxCorners(qeFloat3 corners[8], const qeFloat3& centre, const qeFloat3& halfExtents)
{
    for (int i = 0; i < 8; i++) {
        corners[i] = centre + MulFloat3(halfExtents, qeFloat3(BOX_SIGNS[i][0], BOX_SIGNS[i][1], BOX_SIGNS[i][2]));
    }
}

/*
================
CascadedShadowsManager::ClipSceneDepthRange

The scene box's surface clipped to the cascade's light-space x and y bounds: near and far
become the least and greatest depth left, so the projection holds every caster that can
throw a shadow into the cascade. A box wholly outside leaves near above far.
================
*/
void CascadedShadowsManager::ClipSceneDepthRange(float& nearPlane, float& farPlane, const qeFloat3& lightMin,
                                                 const qeFloat3& lightMax, const qeFloat3 boxCorners[8])
{
    nearPlane = FLT_MAX;
    farPlane = -FLT_MAX;
    // The three arrays are read side by side: keep x above the minimum, x below the maximum, then
    // the same for y. A point exactly on a plane counts as outside.
    const float planes[4] = { lightMin.x, lightMax.x, lightMin.y, lightMax.y };
    const int axes[4] = { 0, 0, 1, 1 };
    const bool greater[4] = { true, false, true, false };
    for (const auto& triangle : BOX_TRIANGLES) {
        // Room for the worst case: a plane turns a triangle into two at most, so one triangle can
        // grow to 2, 4, 8 and finally 16 over the four planes.
        ClipTriangle list[16];
        int count = 1;
        for (int k = 0; k < 3; k++) {
            list[0].Point[k] = boxCorners[triangle[k]];
        }
        list[0].Culled = false;
        for (int p = 0; p < 4; p++) {
            const float plane = planes[p];
            const int axis = axes[p];
            auto inside = [&](const qeFloat3& v) {
                const float c = Axis(v, axis);
                return greater[p] ? c > plane : c < plane;
            };
            auto crossing = [&](const qeFloat3& from, const qeFloat3& to) {
                const qeFloat3 d = to - from;
                const float along = Axis(d, axis);
                // The share of the way at which the edge meets the plane: from 2 to 10 with the
                // plane at 4, t is 0.25. An edge parallel to the plane would divide by zero and
                // returns its start point instead.
                const float t = along != 0.0f ? (plane - Axis(from, axis)) / along : 0.0f;
                return from + t * d;
            };
            // Triangles moved to the end by a split are clipped in their turn; the one
            // inserted by a split is already inside this plane and is stepped over.
            for (int i = 0; i < count; i++) {
                ClipTriangle& tri = list[i];
                if (tri.Culled) {
                    continue;
                }
                // Inside vertices first.
                qeFloat3 in[3], out[3];
                // The vertices are copied out by side, so the triangle's own points can be
                // overwritten below while the crossings are still being worked out.
                int inCount = 0, outCount = 0;
                for (const qeFloat3& v : tri.Point) {
                    if (inside(v)) {
                        in[inCount++] = v;
                    } else {
                        out[outCount++] = v;
                    }
                }
                if (inCount == 0) {
                    tri.Culled = true;
                } else if (inCount == 1) {
                    // Only one corner is left: the inside vertex and the two points where its
                    // edges leave.
                    tri.Point[0] = in[0];
                    tri.Point[1] = crossing(in[0], out[0]);
                    tri.Point[2] = crossing(in[0], out[1]);
                } else if (inCount == 2) {
                    // Cutting off one vertex leaves a four-sided piece: in[0], in[1], y, x. It is
                    // kept as two triangles, in[1], x, y in this slot and in[0], in[1], x as a new
                    // one.
                    const qeFloat3 x = crossing(out[0], in[0]);
                    const qeFloat3 y = crossing(out[0], in[1]);
                    tri.Point[0] = in[1];
                    tri.Point[1] = x;
                    tri.Point[2] = y;
                    if (count < 16) {
                        // The new triangle goes right after this one; the one there moves to the end.
                        if (i + 1 < count) {
                            list[count] = list[i + 1];
                        }
                        ClipTriangle& added = list[i + 1];
                        added.Point[0] = in[0];
                        added.Point[1] = in[1];
                        added.Point[2] = x;
                        added.Culled = false;
                        count++;
                        i++;   // not tested again against this plane
                    }
                }
            }
        }
        // What survived the four planes lies within the cascade's bounds, so its vertices alone
        // decide near and far. Clipping first matters: the depth of the untouched box corners
        // could be far larger than what this cascade covers.
        for (int i = 0; i < count; i++) {
            if (list[i].Culled) {
                continue;
            }
            for (const qeFloat3& v : list[i].Point) {
                nearPlane = v.z < nearPlane ? v.z : nearPlane;
                farPlane = v.z > farPlane ? v.z : farPlane;
            }
        }
    }
}

/*
================
CascadedShadowsManager::UpdateCascadeProjections

Every cascade starts at the camera and ends at its partition of the cascade range; its
light-space bounds grow to the slice's diagonal so that turning the camera does not
change their size. Depth comes from the scene box, clipped to those bounds.
================
*/
void CascadedShadowsManager::UpdateCascadeProjections()
{
    RenderDevice* device = GetRenderDevice();
    // The frame's sun record points from the sun to the ground; the light sits on the
    // other side, towards the sun, and looks back at the origin.
    qeFloat3 direction(0.0f, 1.0f, 0.0f);
    if (device && device->Lights.Suns.ElementNum() > 0) {
        const GpuLightRecord* sun = GetSceneSun(&device->Lights, 0);
        const qeFloat3 travel(sun->FirstVector[0], sun->FirstVector[1], sun->FirstVector[2]);
        // A sun record with no direction keeps the default straight up, as normalizing a zero
        // vector gives nothing usable.
        if (LengthSqFloat3(travel) > 1e-12f) {
            direction = qeFloat3(0.0f, 0.0f, 0.0f) - travel;
        }
    }
    direction = NormalizeFloat3(direction);
    // The projection is orthographic, so the distance of 10 does not change the image; it only
    // shifts depths, and the fitted near plane, which may be negative, takes that up.
    const qeFloat3 position = 10.0f * direction;
    // Compared exactly with the previous fit, and therefore before LightPosition is overwritten.
    LightMoved = position.x != LightPosition.x || position.y != LightPosition.y || position.z != LightPosition.z;
    LightPosition = position;

    qeFloat3 right = CrossFloat3(direction, qeFloat3(0.0f, 1.0f, 0.0f));
    // The cross product with the vertical vanishes when the light is vertical itself, and the view
    // would have no right vector.
    if (LengthSqFloat3(right) < 1e-8f) {
        right = qeFloat3(1.0f, 0.0f, 0.0f);   // a sun straight overhead: any right vector will do
    }
    // This is the part of the vertical at right angles to the light, so the map's up side stays as
    // near to world up as the sun allows.
    const qeFloat3 up = CrossFloat3(right, direction);
    MatrixLookToLH(LightView, LightPosition, ZeroVector - LightPosition, up);

    const CCamera* camera = GetMainCamera();
    qeMatrix inverseView;
    InvertMatrix(inverseView, camera->ShaderView);

    const qeFloat3 centre = MulFloat3(SceneAABBMin + SceneAABBMax, HalfVector);
    const qeFloat3 half = MulFloat3(SceneAABBMax - SceneAABBMin, HalfVector);
    qeFloat3 boxCorners[8];
    GetBoxCorners(boxCorners, centre, half);
    // Moved into light space once and then shared by all cascades, as they have the same light
    // view.
    for (qeFloat3& corner : boxCorners) {
        corner = TransformFloat3(corner, LightView);
    }

    const int32_t count = CascadeCount < 1 ? 1 : CascadeCount > 3 ? 3 : CascadeCount;
    for (int32_t i = 0; i < count; i++) {
        const float end = (float)Partitions[i] / (float)PartitionsMaximum * CascadeRange;
        qeFloat3 corners[8];
        GetCascadeFrustumCorners(0.0f, end, camera->Projection, corners);
        // The eight corners of the slice go from view space to world and on to light space,
        // growing the bounds from the inverted seeds.
        qeFloat3 lightMin = SeedMinimum, lightMax = SeedMaximum;
        qeFloat3 world[8];
        for (int c = 0; c < 8; c++) {
            world[c] = TransformFloat3(corners[c], inverseView);
            const qeFloat3 light = TransformFloat3(world[c], LightView);
            lightMin = MinFloat3(lightMin, light);
            lightMax = MaxFloat3(lightMax, light);
        }
        // Half of the missing width goes on each side: with a diagonal of 100 and bounds 60 wide,
        // 20 is added left and right. The diagonal depends on the camera's projection and the
        // slice's end, not on where the camera looks, so the size of a shadow texel holds steady
        // as the view turns.
        const float diagonal = LengthFloat3(world[0] - world[6]);
        const qeFloat3 border = MulFloat3(MulFloat3(qeFloat3(diagonal, diagonal, diagonal) - (lightMax - lightMin), HalfVector),
                                          XYMask);
        lightMax = lightMax + border;
        lightMin = lightMin - border;

        float nearPlane = 0.0f, farPlane = 10000.0f;
        ClipSceneDepthRange(nearPlane, farPlane, lightMin, lightMax, boxCorners);
        // Near and far keep their inverted seeds here, and the projection below would divide by
        // that meaningless range.
        if (nearPlane > farPlane) {
            // Nothing of the scene box in this cascade: any depth range does.
            nearPlane = 0.0f;
            farPlane = 1.0f;
        }
        const float l = lightMin.x, r = lightMax.x, b = lightMin.y, t = lightMax.y;
        // An off-centre orthographic projection for row vectors: x and y bounds go to -1 and 1,
        // near to 0 and far to 1. With near 20 and far 220 the depth scale is 0.005 and the offset
        // -0.1, so depth 120 lands on 0.5.
        qeMatrix& p = CascadeProjections[i];
        const float rows[4][4] = { { 2.0f / (r - l), 0.0f, 0.0f, 0.0f },
                                   { 0.0f, 2.0f / (t - b), 0.0f, 0.0f },
                                   { 0.0f, 0.0f, 1.0f / (farPlane - nearPlane), 0.0f },
                                   { -(l + r) / (r - l), -(t + b) / (t - b), -nearPlane / (farPlane - nearPlane), 1.0f } };
        memcpy(p.m, rows, sizeof(rows));
    }
}

/*
================
CascadedShadowsManager::BoxReachesClipVolume

The projection is orthographic (w stays 1), so the box's image is its centre's image plus
the three half-extent axes' images: along each clip axis it reaches the centre plus or
minus the sum of those axes' parts. The margin (about two texels of a 4,096-texel map)
covers the rounding between this sum and the vertex shader's own products.
================
*/
bool CascadedShadowsManager::BoxReachesClipVolume(const qeFloat3& minimum, const qeFloat3& maximum, const qeMatrix& toClip)
{
    const float margin = 1.0e-3f;
    const qeFloat3 centre = MulFloat3(minimum + maximum, qeFloat3(0.5f, 0.5f, 0.5f));
    const qeFloat3 half = MulFloat3(maximum - minimum, qeFloat3(0.5f, 0.5f, 0.5f));
    const qeFloat3 at = TransformFloat3(centre, toClip);
    // Direct3D clip depth starts at 0, while x and y start at -1.
    const float low[3] = { -1.0f, -1.0f, 0.0f };
    for (int axis = 0; axis < 3; axis++) {
        // Absolute values, because each half axis reaches both ways. With a reach of 0.04, a
        // centre at 1.03 still touches the volume at 0.99, while one at 1.05 starts at 1.01, past
        // 1.001, and is rejected.
        const float reach = fabsf(half.x * toClip.m[0][axis]) + fabsf(half.y * toClip.m[1][axis])
                            + fabsf(half.z * toClip.m[2][axis]);
        const float value = Axis(at, axis);
        if (value - reach > 1.0f + margin || value + reach < low[axis] - margin) {
            return false;
        }
    }
    return true;
}

// Issues no draw call itself: it tests the bounds, counts the caster and writes its matrix to the
// bound constants. The caller draws the mesh straight afterwards, and only when true comes back,
// since the next call overwrites the constants.
bool CascadedShadowsManager::DrawInstance(QE_Mesh* mesh, const qeMatrix& world, const qeMatrix& drawView,
                                          int32_t cascade, bool leaf, float leafFade)
{
    RenderDevice* device = GetRenderDevice();
    qeMatrix worldView, full, transposed;
    MatrixMultiply(worldView, world, drawView);
    MatrixMultiply(full, worldView, CascadeProjections[cascade]);
    // A mesh whose bounds are not known cannot be judged and is kept.
    if (CullOutsideCascade && mesh && mesh->BoundsKnown
        && !BoxReachesClipVolume(mesh->BoundsMinimum, mesh->BoundsMaximum, full)) {
        CastersCulled++;
        return false;
    }
    // HLSL packs matrices by columns unless told otherwise, while these are stored by rows.
    MatrixTranspose(transposed, full);
    ID3D11DeviceContext* context = device->Context;
    CastersDrawn++;
    if (leaf) {
        alignas(16) uint8_t block[80] = {};
        // The matrix fills bytes 0 to 63 and the fade the float at 64; the remaining 12 bytes stay
        // zero. The block goes to both the vertex and the pixel stage.
        memcpy(block, &transposed, 64);
        memcpy(block + 64, &leafFade, 4);
        if (LeafConstants) {
            WriteConstantBuffer(context, LeafConstants, block);
            context->VSSetConstantBuffers(0, 1, &LeafConstants);
            context->PSSetConstantBuffers(0, 1, &LeafConstants);
        }
    } else if (MatrixConstants) {
        WriteConstantBuffer(context, MatrixConstants, &transposed);
        context->VSSetConstantBuffers(0, 1, &MatrixConstants);
    }
    return true;
}

// Draws one static caster into a given cascade, for code that keeps its own world matrices. Only
// the matrix constants are set here; the viewport, shader and input layout have to be bound
// already, as they are while RenderShadowsForAllCascades makes its callbacks. False means a
// cascade out of range or a caster culled.
bool CascadedShadowsManager::DrawStaticCaster(QE_Mesh* mesh, const qeMatrix& world, int32_t cascade)
{
    if (!mesh || cascade < 0 || cascade >= CascadeCount || cascade >= SHADOW_MAX_CASCADES) {
        return false;
    }
    if (!DrawInstance(mesh, world, LightView, cascade, false, 0.0f)) {
        return false;
    }
    DrawMeshShadow(mesh, false);
    return true;
}

/*
================
CascadedShadowsManager::RenderShadowsForAllCascades

Per cascade: skinned meshes (near cascade, camera close), the villagers' shared proxy,
static casters within their own shadow distance, and the alpha-tested leaves. A caster
whose mesh bounds lie wholly outside the cascade's box is counted and left out: the
clipping would have dropped all of its triangles after their vertex work.
================
*/
HRESULT CascadedShadowsManager::RenderShadowsForAllCascades()
{
    RenderDevice* device = GetRenderDevice();
    if (!device || !device->Context || !DepthView) {
        return 0;
    }
    ID3D11DeviceContext* context = device->Context;
    CastersDrawn = 0;
    CastersCulled = 0;
    // ClearState resets the whole context, so what the cache remembers would be wrong afterwards.
    // It also unbinds the map from the receivers' pixel stage, because a texture cannot be read by
    // a shader while it is the depth target.
    ResetDeviceStateCache(device);
    context->ClearState();
    // 1 is the farthest depth: where no caster is drawn, the map holds this value.
    context->ClearDepthStencilView(DepthView, D3D11_CLEAR_DEPTH, 1.0f, 0);

    const CCamera* camera = GetMainCamera();
    const float zoom = camera->Zoom;
    // The 240 set by Init thus lasts only until the first drawing.
    CascadeRange = RangeForZoom(zoom);   // used by the next frame's fitting

    // Depth only: no colour target is needed while no pixel shader runs, and the leaf
    // pass's alpha test discards through the depth write alone.
    context->OMSetRenderTargets(0, nullptr, DepthView);
    context->RSSetState(RasterizerState);
    context->OMSetDepthStencilState(device->g_pDepthStencilState_Mesh, 0);
    // The casters are drawn through the view the cascades were fitted in, which the
    // receivers read too: a second look-to with another up vector would turn the map
    // against the fitted bounds.
    const qeMatrix drawView = LightView;

    const float shadowDistance = QEngine ? QEngine->ShadowDistance : 450.0f;
    const qeFloat3 eye = camera->Position + (QEngine ? QEngine->WorldOriginOffset : qeFloat3(0.0f, 0.0f, 0.0f));
    const bool inGame = QEngine && QEngine->ApplicationKind == APPLICATION_GAME;
    StaticMeshList* meshes = GetMeshList(device);
    const float leafFade = LeafFade(AutumnFactor, AutumnOverride);
    // A count of 0 runs no cascade and leaves the map as cleared.
    const int32_t count = CascadeCount > 3 ? 3 : CascadeCount;
    const ShaderEntry* staticShader = ShaderNumbers[0] >= 0 ? GetShaderForDraw(ShaderNumbers[0], L"RenderShadowsForAllCascades") : nullptr;
    const ShaderEntry* leafShader = ShaderNumbers[3] >= 0 ? GetShaderForDraw(ShaderNumbers[3], L"RenderShadowsForAllCascades") : nullptr;
    ID3D11PixelShader* noPixel = nullptr;

    for (int32_t cascade = 0; cascade < count && meshes; cascade++) {
        context->RSSetViewports(1, &Viewports[cascade]);
        // Set again for each cascade, since the leaf pass of the one before leaves its pixel
        // shader bound.
        context->PSSetShader(noPixel, nullptr, 0);
        context->GSSetShader(nullptr, nullptr, 0);

        // Pass 1: skinned meshes, nearest cascade, only when zoomed in.
        if (inGame && cascade == 0 && zoom <= 0.35f) {
            for (uint32_t s = 0; s < meshes->Slots.ElementNum(); s++) {
                QE_Mesh* mesh = meshes->Slots[s];
                // The opposite of the vertex type test in the static and leaf passes, so a skinned
                // mesh is drawn here or not at all.
                if (!MeshCastable(mesh, true) || mesh->MeshVertexBuffer.VertexType != VD_XYZNTUVSKINN) {
                    continue;
                }
                for (uint32_t i = 0; i < mesh->MeshInstances.ElementNum(); i++) {
                    MeshInstance* instance = mesh->MeshInstances[i];
                    // Skinned meshes keep no bounds (their bones move the vertices): never culled.
                    if (InstanceShown(instance) && DistanceFloat3(Translation(instance->World), eye) < shadowDistance
                        && DrawInstance(mesh, instance->World, drawView, cascade, false, 0.0f)) {
                        DrawMeshShadowSkinned(mesh, instance);
                    }
                }
            }
        }

        // Without the static shader the rest of this cascade is skipped, the leaf pass included.
        if (!staticShader) {
            continue;
        }
        // Bound after the skinned pass, whose draws use a shader of their own. The proxy, static
        // and batched casters below all rely on it.
        context->IASetInputLayout(staticShader->InputLayout);
        context->VSSetShader(staticShader->VertexShader, nullptr, 0);
        context->PSSetShader(noPixel, nullptr, 0);

        // Pass 2: villagers through their one proxy model (the game sets it while the villager
        // list holds "Data\Models\Characters\HumanShadows.asb").
        if (inGame && zoom > 0.35f && zoom < 0.75f && VillagerShadowProxy) {
            // Takes over where the skinned pass stops: at zoom 0.35 and below the skinned meshes
            // cast, between 0.35 and 0.75 the proxy does, and from 0.75 on neither.
            VillagerShadowProxy(this, cascade);
        }

        // Pass 3: static casters within their own shadow distance.
        for (uint32_t s = 0; s < meshes->Slots.ElementNum(); s++) {
            QE_Mesh* mesh = meshes->Slots[s];
            if (!MeshCastable(mesh, false) || mesh->MeshVertexBuffer.VertexType == VD_XYZNTUVSKINN) {
                continue;
            }
            const int32_t leafKind = MeshLeafKind(mesh);
            // Kinds 1 and 4 are left to the leaf pass, so that no mesh is drawn twice. A shadow
            // distance of 0 or less switches the mesh's shadow off.
            if (leafKind == 1 || leafKind == 4 || mesh->DrawShadowDistance <= 0.0f) {
                continue;
            }
            int32_t drawn = 0;
            for (uint32_t i = 0; i < mesh->MeshInstances.ElementNum(); i++) {
                MeshInstance* instance = mesh->MeshInstances[i];
                if (!InstanceShown(instance)) {
                    continue;
                }
                const float distance = DistanceFloat3(Translation(instance->World), eye);
                // Both limits apply: an instance 150 away is left out when its mesh allows 120,
                // even with a general distance of 450. DrawInstance stands last because it counts
                // the caster and writes constants.
                if (distance < shadowDistance && distance <= mesh->DrawShadowDistance
                    && DrawInstance(mesh, instance->World, drawView, cascade, false, 0.0f)) {
                    DrawMeshShadow(mesh, false);
                    drawn++;
                }
            }
            if (device->LogDrawCalls && mesh->MeshSubset.ElementNum() > 0) {
                const int32_t indices = mesh->MeshSubset[0]->EndIndex;
                if (wcscmp(mesh->FileName, L"Data\\Models\\Trees\\Juniper\\Mesh\\Juniper01_Leves.mdl") == 0) {
                    LogMessage(L"E: <%d>", leafKind);
                }
                // Only costly meshes are logged: more than 10 instances, or at least 3003 indices
                // in all, which is 1001 triangles. The index count is taken from the first subset.
                if (drawn > 10 || drawn * indices >= 3003) {
                    LogMessage(L"Shadows<%s><%s> InstNo:%d Poly: %d (%d)", mesh->FileName, mesh->MaterialFileName, drawn,
                               indices / 3, drawn * indices / 3);
                }
            }
        }

        // Pass 3b: casters kept outside the mesh instances, with the same shader.
        if (BatchedCasters) {
            // Has to run before the leaf pass replaces the static shader and its input layout.
            BatchedCasters(this, cascade);
        }

        // Pass 4: leaves, alpha tested, thinning out at the end of autumn.
        if (!leafShader) {
            continue;
        }
        const float blendFactor[4] = { 1.0f, 1.0f, 1.0f, 1.0f };
        context->OMSetBlendState(device->g_pBlendState_NoBlend, blendFactor, 0xFFFFFFFF);
        context->IASetInputLayout(leafShader->InputLayout);
        context->VSSetShader(leafShader->VertexShader, nullptr, 0);
        // This is the one pass with a pixel shader, as the alpha test needs the leaf texture.
        context->PSSetShader(leafShader->PixelShader, nullptr, 0);
        for (uint32_t s = 0; s < meshes->Slots.ElementNum(); s++) {
            QE_Mesh* mesh = meshes->Slots[s];
            const int32_t leafKind = MeshLeafKind(mesh);
            if ((leafKind != 1 && leafKind != 4) || !MeshCastable(mesh, false)
                || mesh->MeshVertexBuffer.VertexType == VD_XYZNTUVSKINN) {
                continue;
            }
            // Evergreen leaves, kind 4, never thin out. For kind 1 a fade of 0.98 or more means
            // the tree is as good as bare, and the mesh is skipped before its instances are looked
            // at.
            const float fade = leafKind == 4 ? 0.0f : leafFade;
            if (leafKind == 1 && fade >= 0.98f) {
                continue;
            }
            int32_t drawn = 0;
            for (uint32_t i = 0; i < mesh->MeshInstances.ElementNum(); i++) {
                MeshInstance* instance = mesh->MeshInstances[i];
                // The general shadow distance is the only limit here; the mesh's own
                // DrawShadowDistance is not consulted.
                if (InstanceShown(instance) && DistanceFloat3(Translation(instance->World), eye) < shadowDistance
                    && DrawInstance(mesh, instance->World, drawView, cascade, true, fade)) {
                    DrawMeshShadow(mesh, true);
                    drawn++;
                }
            }
            if (device->LogDrawCalls && mesh->MeshSubset.ElementNum() > 0) {
                const int32_t indices = mesh->MeshSubset[0]->EndIndex;
                if (drawn > 10 || drawn * indices >= 3003) {
                    LogMessage(L"Leaf Shadows<%s><%s> InstNo:%d Poly: %d (%d)", mesh->FileName, mesh->MaterialFileName,
                               drawn, indices / 3, drawn * indices / 3);
                }
            }
        }
    }
    // The map must leave the depth output before BindForReceivers can offer it to the pixel
    // shader. The caches are reset after it, because this function set its states on the context
    // directly and they know nothing of them.
    context->OMSetRenderTargets(0, nullptr, nullptr);
    ResetDeviceStateCache(device);
    ForgetMeshDrawBindings();
    return 0;
}

/*
================
CascadedShadowsManager::FillShadowConstants

Each cascade's projection moved from clip space into texture space (x right, y down):
its offset and scale are what the receivers apply to a light-view position.
================
*/
void CascadedShadowsManager::FillShadowConstants()
{
    static qeMatrix textureScale, textureOffset;
    static bool built = false;
    if (!built) {
        // Clip x and y run from -1 to 1 with y up, texture coordinates from 0 to 1 with y down:
        // halving, flipping y and adding 0.5 takes (-1, 1) to (0, 0). Depth is left alone. Both
        // matrices are constant, so they are built once.
        MatrixScaling(textureScale, 0.5f, -0.5f, 1.0f);
        MatrixTranslationFromVector(textureOffset, qeFloat3(0.5f, 0.5f, 0.0f));
        built = true;
    }
    memcpy(ConstantsImage + 132, &CascadeCount, 4);
    const int32_t width = QEngine ? QEngine->BackBufferWidth : 0;
    const int32_t height = QEngine ? QEngine->BackBufferHeight : 0;
    // Width in the upper 16 bits and height in the lower: 1920 by 1080 becomes 125830200.
    const int32_t resolution = width * 65536 + (height % 65536);
    memcpy(ConstantsImage + 140, &resolution, 4);
    const qeAmbient* ambient = QEngine ? GetCurrentAmbient(&QEngine->AmbientMixer) : nullptr;
    if (ambient) {
        memcpy(ConstantsImage + 144, &ambient->Up, 12);
        memcpy(ConstantsImage + 160, &ambient->Forward, 12);
    }
    // Never more than three: the offsets stand 16 bytes apart from 0, and a fourth would land on
    // the bias at 48.
    const int32_t count = CascadeCount > 3 ? 3 : CascadeCount;
    for (int32_t k = 0; k < count; k++) {
        qeMatrix scaled, m;
        MatrixMultiply(scaled, CascadeProjections[k], textureScale);
        MatrixMultiply(m, scaled, textureOffset);
        // The projection only scales and shifts, so its diagonal and its last row say everything.
        // With bounds of -50 to 50 the x scale is 0.01 and the offset 0.5, and a light-view x of
        // 25 gives 0.75. That is a position within the cascade's own square, not within the whole
        // map.
        const float offset[4] = { m.m[3][0], m.m[3][1], m.m[3][2], 0.0f };
        const float scale[4] = { m.m[0][0], m.m[1][1], m.m[2][2], 1.0f };
        memcpy(ConstantsImage + 16 * k, offset, 16);
        memcpy(ConstantsImage + 64 + 16 * k, scale, 16);
    }
    const float bias[4] = { Bias[0], Bias[1], Bias[2], 0.0f };
    memcpy(ConstantsImage + 48, bias, 16);
    const float size = (float)MapSize;
    memcpy(ConstantsImage + 128, &size, 4);
    RenderDevice* device = GetRenderDevice();
    if (g_pCBShadows && device && device->Context) {
        WriteConstantBuffer(device->Context, g_pCBShadows, ConstantsImage);
    }
    if (LightViewConstants && device && device->Context) {
        qeMatrix transposed;
        MatrixTranspose(transposed, LightView);
        // Receivers need the light view on its own, since the offsets and scales above apply to
        // positions already moved into it.
        WriteConstantBuffer(device->Context, LightViewConstants, &transposed);
    }
}

// The two buffers take neighbouring registers, starting at SHADOW_CONSTANTS_REGISTER. Call it
// after FillShadowConstants, so that the constants belong to the map being read.
void CascadedShadowsManager::BindForReceivers(ID3D11DeviceContext* context)
{
    if (!context) {
        return;
    }
    ID3D11Buffer* buffers[2] = { g_pCBShadows, LightViewConstants };
    context->PSSetConstantBuffers(SHADOW_CONSTANTS_REGISTER, 2, buffers);
    context->PSSetShaderResources(SHADOW_MAP_VIEW_REGISTER, 1, &ShadowMapView);
}

// Leaves the map at the farthest depth throughout, as if there were no casters.
HRESULT CascadedShadowsManager::ClearShadowMap()
{
    RenderDevice* device = GetRenderDevice();
    if (device && device->Context && DepthView) {
        device->Context->ClearDepthStencilView(DepthView, D3D11_CLEAR_DEPTH, 1.0f, 0);
    }
    return 0;
}

HRESULT CascadedShadowsManager::Release()
{
    // Setting the pointer to null makes a second Release do nothing and lets Init create the
    // object again, as it tests for null.
    auto drop = [](auto*& object) {
        if (object) {
            object->Release();
            object = nullptr;
        }
    };
    drop(MatrixConstants);
    drop(LeafConstants);
    drop(LightViewConstants);
    drop(RasterizerState);
    drop(ShadowMapView);
    drop(DepthView);
    drop(DepthTexture);
    // Taken out only if the mesh draw still uses this very shader, and before the loop below kills
    // it and wipes the number needed for the comparison.
    if (ShaderNumbers[1] >= 0 && GetMeshDrawSettings()->SkinnedShadowShader == ShaderNumbers[1]) {
        GetMeshDrawSettings()->SkinnedShadowShader = -1;
    }
    for (int32_t& number : ShaderNumbers) {
        if (number != -1) {
            KillShader(number);
            number = -1;
        }
    }
    return 0;
}
