// Debug spheres of the editor and the console: flat in the record's colour (the
// material's white times the sphere's tint), blended over the scene.
// Vertex type XYZNTUV: only the position is read.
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
    return ObjectColour;
}
