// The environment capture: the scene's geometry drawn into one face of the capture cube
// at a time (one pass per face), lit only by the two capture suns.
// Vertex type XYZNTUV: position, normal, tangent, texture coordinate.

cbuffer CaptureConstants : register(b0)
{
    row_major float4x4 WorldViewProjection;
    row_major float4x4 World;
    float4 SunDirection[2];                    // xyz towards the sun, w strength
    float4 SunColour[2];
};

Texture2D DiffuseTexture : register(t0);
SamplerState LinearSampler : register(s0);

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
    output.Normal = mul(input.Normal, (float3x3)World);
    output.TexCoord = input.TexCoord;
    return output;
}

float4 PS(PS_INPUT input) : SV_Target
{
    float3 normal = normalize(input.Normal);
    float3 light = float3(0.15, 0.15, 0.15);
    for (int i = 0; i < 2; i++) {
        light += SunColour[i].rgb * SunDirection[i].w * 0.1 * saturate(dot(normal, normalize(SunDirection[i].xyz)));
    }
    float4 colour = DiffuseTexture.Sample(LinearSampler, input.TexCoord);
    return float4(colour.rgb * light, 1.0);
}
