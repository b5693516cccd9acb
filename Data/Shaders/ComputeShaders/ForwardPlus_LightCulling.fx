// One group per tile: every enabled light whose sphere reaches into the tile's frustum is
// listed, at most ten per tile, in the tile's own run of the index lists; the grid cell
// holds (first index, count). Lists A (opaque) and B (transparent) get the same lights.
// The lights are read from the typed copy of their records (t2, five float4s a light):
// the light block indexed by the loop's counter would be copied whole into each group's
// own memory by the shader compilers in use, 8 KB for every one of the tiles' groups.
#include "ForwardPlus_Common.fxh"

Texture2D<float4> g_NormalDepth  : register(t0);
Buffer<float4>    g_TileFrustums : register(t1);
Buffer<float4>    g_LightRecords : register(t2);

RWBuffer<uint>     g_CounterA   : register(u0);
RWBuffer<uint>     g_IndexListA : register(u1);
RWTexture2D<uint2> g_GridA      : register(u2);
RWBuffer<uint>     g_CounterB   : register(u3);
RWBuffer<uint>     g_IndexListB : register(u4);
RWTexture2D<uint2> g_GridB      : register(u5);

[numthreads(1, 1, 1)]
void CS(uint3 group : SV_GroupID)
{
    uint tile = group.y * g_Tiles.x + group.x;
    uint first = tile * LIGHTS_PER_TILE;
    uint count = 0;
    for (int i = 0; i < g_LightCount && count < LIGHTS_PER_TILE; i++) {
        uint record = (uint)i * LIGHT_RECORD_VECTORS;
        if ((asuint(g_LightRecords.Load(record + 3).w) & 4) == 0)
            continue;
        float3 position = g_LightRecords.Load(record + 2).xyz;
        float radius = g_LightRecords.Load(record + 4).x;
        bool inside = position.z + radius > 0.0;
        for (uint p = 0; p < 4; p++) {
            float4 plane = g_TileFrustums[tile * 4 + p];
            if (dot(plane.xyz, position) + plane.w < -radius)
                inside = false;
        }
        if (inside) {
            g_IndexListA[first + count] = (uint)i;
            g_IndexListB[first + count] = (uint)i;
            count++;
        }
    }
    g_GridA[group.xy] = uint2(first, count);
    g_GridB[group.xy] = uint2(first, count);
}
