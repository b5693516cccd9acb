// The cube capture's block: the instance's matrices (the world already moved by minus the
// capture centre) and the two suns, each as colour and value, then position and value.

cbuffer CaptureConstants : register(b0)
{
    row_major float4x4 WorldViewProjection;
    row_major float4x4 World;
    float4 SunColour0;                         // rgb colour, a value
    float4 SunPosition0;                       // xyz position, w strength
    float4 SunColour1;
    float4 SunPosition1;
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
    float4 Position      : SV_POSITION;
    float3 WorldPosition : TEXCOORD1;
    float3 Normal        : NORMAL;
    float2 TexCoord      : TEXCOORD0;
};

float3 CaptureSun(float4 colour, float4 position, float3 at, float3 normal)
{
    float3 towards = normalize(position.xyz - at);
    return colour.rgb * colour.a * position.w * 0.05 * saturate(dot(normal, towards));
}

float3 CaptureSunLight(float3 at, float3 normal)
{
    return float3(0.15, 0.15, 0.15) + CaptureSun(SunColour0, SunPosition0, at, normal)
                                    + CaptureSun(SunColour1, SunPosition1, at, normal);
}
