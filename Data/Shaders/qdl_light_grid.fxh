// The frame's point lights as the Forward+ light culling left them: per 16 x 16 pixel tile
// the grid holds (first index, count) into the index list, whose entries number the
// lights of the light block. Outside the lit passes the views are unbound and read as
// zero: no tile has a light.

struct GridLight
{
    float4 Color;
    float4 WorldPosition;
    float4 ViewPosition;
    float3 Vector;
    uint   Flags;                              // bit 2: enabled
    float  Radius;
    float  LastParameter;
    float2 Trailing;
};

cbuffer ForwardLightBlock : register(b5)
{
    row_major float4x4 GridInverseProjection;
    GridLight          GridLights[100];
    int                GridLightCount;
    float3             GridLightTail;
};

Buffer<uint>     LightIndexList : register(t20);
Texture2D<uint2> LightGrid      : register(t21);

#define LIGHT_TILE_SIZE       16
#define LIGHTS_PER_LIGHT_TILE 10

// The light the tile's lights throw on a surface point: each fades to nothing at its
// radius and falls on the side its normal faces.
float3 TileLights(float4 pixelPosition, float3 worldPosition, float3 normal)
{
    uint2 cell = LightGrid.Load(int3(int2(pixelPosition.xy) / LIGHT_TILE_SIZE, 0));
    uint count = min(cell.y, (uint)LIGHTS_PER_LIGHT_TILE);
    float3 sum = float3(0.0, 0.0, 0.0);
    for (uint i = 0; i < count; i++)
    {
        uint index = LightIndexList.Load(cell.x + i);
        if (index >= 100 || (GridLights[index].Flags & 4) == 0)
        {
            continue;
        }
        float3 toLight = GridLights[index].WorldPosition.xyz - worldPosition;
        float distance = length(toLight);
        float fade = saturate(1.0 - distance / max(GridLights[index].Radius, 0.001));
        float facing = saturate(dot(normal, toLight / max(distance, 0.0001)));
        sum += GridLights[index].Color.rgb * (fade * fade * facing);
    }
    return sum;
}
