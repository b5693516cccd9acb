// Static shadow casters (vertex type XYZNTUV): the position through the cascade's matrix,
// depth only.
cbuffer ShadowDraw : register(b0)
{
    float4x4 WorldLightProjection;
};

struct VS_INPUT
{
    float3 Position : POSITION;
    float3 Normal   : NORMAL;
    float3 Tangent  : TANGENT;
    float2 TexCoord : TEXCOORD0;
};

float4 VS(VS_INPUT input) : SV_POSITION
{
    return mul(float4(input.Position, 1.0), WorldLightProjection);
}

float4 PS(float4 position : SV_POSITION) : SV_Target
{
    return float4(0.0, 0.0, 0.0, 1.0);
}
