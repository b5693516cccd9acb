// One thread per tile: the four side planes of the tile's frustum in view space, each
// through the eye and facing into the tile, stored as four float4 per tile.
#include "ForwardPlus_Common.fxh"

RWBuffer<float4> g_TileFrustums : register(u0);

float3 ViewPointOf(float2 pixel)
{
    float2 ndc = float2(pixel.x / g_TargetSize.x * 2.0 - 1.0, 1.0 - pixel.y / g_TargetSize.y * 2.0);
    float4 view = mul(float4(ndc, 1.0, 1.0), g_InverseProjection);
    return view.xyz / view.w;
}

float4 PlaneFacing(float3 a, float3 b, float3 inside)
{
    float3 n = normalize(cross(a, b));
    if (dot(n, inside) < 0.0)
        n = -n;
    return float4(n, 0.0);
}

[numthreads(16, 16, 1)]
void CS(uint3 id : SV_DispatchThreadID)
{
    if (id.x >= g_Tiles.x || id.y >= g_Tiles.y)
        return;
    float2 corner = float2(id.xy) * TILE_SIZE;
    float3 topLeft = ViewPointOf(corner);
    float3 topRight = ViewPointOf(corner + float2(TILE_SIZE, 0));
    float3 bottomLeft = ViewPointOf(corner + float2(0, TILE_SIZE));
    float3 bottomRight = ViewPointOf(corner + float2(TILE_SIZE, TILE_SIZE));
    float3 centre = ViewPointOf(corner + float2(TILE_SIZE * 0.5, TILE_SIZE * 0.5));
    uint tile = id.y * g_Tiles.x + id.x;
    g_TileFrustums[tile * 4 + 0] = PlaneFacing(topLeft, bottomLeft, centre);
    g_TileFrustums[tile * 4 + 1] = PlaneFacing(topRight, bottomRight, centre);
    g_TileFrustums[tile * 4 + 2] = PlaneFacing(topLeft, topRight, centre);
    g_TileFrustums[tile * 4 + 3] = PlaneFacing(bottomLeft, bottomRight, centre);
}
