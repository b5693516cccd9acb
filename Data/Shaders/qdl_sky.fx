// Night sky of a sky model: procedural stars from a hashed cell grid, an optional
// nebula tint. Vertex type XYZNTUV. Macros: randOffset, divSize, nebulaTransparency,
// RENDER_NEBULA, HIGH_QUALITY_STARS.
cbuffer SkyObject : register(b0)
{
    float4x4 g_World;
    float4x4 g_View;
    float4x4 g_Projection;
};

#ifndef randOffset
#define randOffset 0.5
#endif
#ifndef divSize
#define divSize 750.0
#endif
#ifndef nebulaTransparency
#define nebulaTransparency 1.0
#endif

struct VS_INPUT
{
    float3 Position : POSITION;
    float3 Normal   : NORMAL;
    float3 Tangent  : TANGENT;
    float2 TexCoord : TEXCOORD0;
};

struct PS_INPUT
{
    float4 Position  : SV_POSITION;
    float3 Direction : TEXCOORD0;
};

PS_INPUT VS(VS_INPUT input)
{
    PS_INPUT output;
    float4 world = mul(float4(input.Position, 1.0), g_World);
    output.Position = mul(mul(world, g_View), g_Projection);
    output.Direction = normalize(input.Position);
    return output;
}

float Hash(float3 cell)
{
    return frac(sin(dot(cell, float3(12.9898, 78.233, 37.719))) * 43758.5453);
}

float4 PS(PS_INPUT input) : SV_Target
{
    float3 cell = floor(input.Direction * divSize);
    float star = step(randOffset + 0.47, Hash(cell));
#ifdef HIGH_QUALITY_STARS
    star *= 0.5 + 0.5 * Hash(cell + 1.0);
#endif
    float3 colour = float3(star, star, star);
#ifdef RENDER_NEBULA
    float nebula = Hash(floor(input.Direction * 8.0)) * 0.15;
    colour += float3(0.3, 0.1, 0.4) * nebula * nebulaTransparency;
#endif
    return float4(colour, 1.0);
}
