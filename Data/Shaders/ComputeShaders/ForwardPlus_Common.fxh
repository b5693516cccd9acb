// Shared declarations of the Forward+ passes: the dispatch parameters (b0) and the light
// block (b1) as the program fills them.

cbuffer DispatchParameters : register(b0)
{
    float2 g_TargetSize;
    float2 g_AOTargetSize;
    uint2  g_Tiles;                            // columns, rows
    uint2  g_Padding;
};

struct LightRecord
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

cbuffer LightBlock : register(b1)
{
    row_major float4x4 g_InverseProjection;
    LightRecord        g_Lights[100];
    int                g_LightCount;
    float3             g_Tail;
};

#define TILE_SIZE       16
#define LIGHTS_PER_TILE 10
// float4s per light in the typed copy of the records: colour, world position, view
// position, vector and flags, radius and the rest.
#define LIGHT_RECORD_VECTORS 5
