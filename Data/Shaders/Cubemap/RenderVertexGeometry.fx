// The environment capture: the capture's meshes drawn into one face of the capture cube
// at a time (one pass per face), lit by the two capture suns.
// Vertex type XYZNTUV: position, normal, tangent, texture coordinate.
#include "CaptureConstants.fxh"

Texture2D DiffuseTexture : register(t0);
SamplerState LinearSampler : register(s0);

PS_INPUT VS(VS_INPUT input)
{
    PS_INPUT output;
    output.Position = mul(float4(input.Position, 1.0), WorldViewProjection);
    output.WorldPosition = mul(float4(input.Position, 1.0), World).xyz;
    output.Normal = mul(input.Normal, (float3x3)World);
    output.TexCoord = input.TexCoord;
    return output;
}

float4 PS(PS_INPUT input) : SV_Target
{
    float4 colour = DiffuseTexture.Sample(LinearSampler, input.TexCoord);
    return float4(colour.rgb * CaptureSunLight(input.WorldPosition, normalize(input.Normal)), 1.0);
}
