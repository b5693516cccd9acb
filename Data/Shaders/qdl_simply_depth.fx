// Depth pre-pass: positions only; the pass binds no pixel shader.
#include "qdl_mesh_constants.fxh"

struct VS_INPUT
{
    float3 Position : POSITION;
    float3 Normal   : NORMAL;
    float3 Tangent  : TANGENT;
    float2 TexCoord : TEXCOORD0;
};

float4 VS(VS_INPUT input) : SV_POSITION
{
    return mul(float4(input.Position, 1.0), WorldViewProjection);
}

float4 PS(float4 position : SV_POSITION) : SV_Target
{
    return float4(0.0, 0.0, 0.0, 1.0);
}
