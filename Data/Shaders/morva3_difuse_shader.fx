// Diffuse texture with a simple light from above: the fallback look of a mesh.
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

Texture2D DiffuseTexture : register(t0);
SamplerState LinearSampler : register(s0);

float4 PS(PS_INPUT input) : SV_Target
{
    float light = 0.45 + 0.55 * saturate(dot(normalize(input.Normal), float3(0.3, 0.9, 0.3)));
    float4 colour = DiffuseTexture.Sample(LinearSampler, input.TexCoord);
    return float4(colour.rgb * light, colour.a);
}
