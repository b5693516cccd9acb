// The terrain's placement grid (vertex type XYZNTUV, one quad of its own per cell): the
// cell borders shown around the building being placed, whose place (xyz) and yaw (w) the
// terrain hands over in the first shader vector; nothing farther than 24 units is drawn.
#include "qdl_mesh_constants.fxh"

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
    float2 Cell          : TEXCOORD0;
    float3 WorldPosition : TEXCOORD1;
};

PS_INPUT VS(VS_INPUT input)
{
    PS_INPUT output;
    float4 world = mul(float4(input.Position, 1.0), World);
    output.Position = mul(float4(input.Position, 1.0), WorldViewProjection);
    output.Cell = input.TexCoord;
    output.WorldPosition = world.xyz;
    return output;
}

float4 PS(PS_INPUT input) : SV_Target
{
    float distance = length(input.WorldPosition.xz - ShaderVectors[0].xz);
    float fade = saturate(1.0 - distance / 24.0);
    float2 edge = min(input.Cell, 1.0 - input.Cell);
    float line = 1.0 - smoothstep(0.02, 0.06, min(edge.x, edge.y));
    float alpha = fade * line * ObjectColour.a;
    clip(alpha - 0.01);
    return float4(ObjectColour.rgb, alpha);
}
