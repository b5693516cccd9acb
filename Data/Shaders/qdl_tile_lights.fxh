// The point lights of the pixel's 16 x 16 screen tile, from the Forward+ light culling:
// the tile's cell of the grid holds (first index, count) into the index list, each index
// names a light record of five float4s (colour, world position, view position, vector and
// flags, radius and the rest) in the typed copy of the light block.
//
// Only the light count is read from the light block itself: a constant block indexed by a
// per-pixel value is copied into each pixel's own memory by the shader compilers in use,
// which costs every pixel, lit or not. With no light in the frame the grid is not read.

cbuffer ForwardPlusLightBlock : register(b5)
{
    float4x4 TileLightInverseProjection;    // 0
    float4   TileLightBlockRecords[500];    // 64: read through TileLightRecords instead
    int      TileLightCount;                // 8064
};

Buffer<uint>     TileLightIndices : register(t20);
Texture2D<uint2> TileLightGrid    : register(t21);
Buffer<float4>   TileLightRecords : register(t22);

// The light the tile's lights add at a point (render space) with the given unit normal;
// screen is the pixel's SV_POSITION.
float3 TileLights(float4 screen, float3 position, float3 normal)
{
    float3 sum = float3(0.0, 0.0, 0.0);
    if (TileLightCount <= 0)
        return sum;
    uint2 cell = TileLightGrid.Load(int3((int2)(screen.xy / 16.0), 0));
    uint count = min(cell.y, 10u);
    [loop]
    for (uint i = 0; i < count; i++) {
        uint record = TileLightIndices.Load(cell.x + i) * 5;
        float4 colour = TileLightRecords.Load(record);
        float3 toLight = TileLightRecords.Load(record + 1).xyz - position;
        float radius = max(TileLightRecords.Load(record + 4).x, 0.001);
        float distance = length(toLight);
        float falloff = saturate(1.0 - distance / radius);
        float facing = saturate(dot(normal, toLight / max(distance, 0.0001)));
        sum += colour.rgb * (falloff * falloff * facing);
    }
    return sum;
}
