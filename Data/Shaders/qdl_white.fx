// Plain white surfaces: meshes drawn for masks and picking tests.
// Vertex type XYZNTUV: position, normal, tangent, texture coordinate.

cbuffer MeshObjectConstants : register(b0)
{
    row_major float4x4 WorldViewProjection;
};

struct VS_INPUT
{
    float3 Position : POSITION;
    float3 Normal   : NORMAL;
    float3 Tangent  : TANGENT;
    float2 TexCoord : TEXCOORD0;
};

struct PS_INPUT
{
    float4 Position : SV_POSITION;
    float3 Normal   : NORMAL;
    float2 TexCoord : TEXCOORD0;
};

PS_INPUT VS(VS_INPUT input)
{
    PS_INPUT output;
    output.Position = mul(float4(input.Position, 1.0), WorldViewProjection);
    output.Normal = input.Normal;
    output.TexCoord = input.TexCoord;
    return output;
}

float4 PS(PS_INPUT input) : SV_Target
{
    return float4(1.0, 1.0, 1.0, 1.0);
}
