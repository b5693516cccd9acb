// The capture items' default pixel stage: the surface in the two capture suns' light
// alone (no texture), for the capture cube and meshes drawn without their materials.
// Vertex type XYZNTUV.
#include "CaptureConstants.fxh"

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
    return float4(CaptureSunLight(input.WorldPosition, normalize(input.Normal)), 1.0);
}
