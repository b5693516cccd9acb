// Static meshes (vertex type XYZNTUV): world transform, then the shared surface shading.
#include "qdl_mesh_constants.fxh"
#include "qdl_mesh_lighting.fxh"

struct VS_INPUT
{
    float3 Position : POSITION;
    float3 Normal   : NORMAL;
    float3 Tangent  : TANGENT;
    float2 TexCoord : TEXCOORD0;
};

MESH_PS_INPUT VS(VS_INPUT input)
{
    MESH_PS_INPUT output;
    float4 world = mul(float4(input.Position, 1.0), World);
    output.Position = mul(float4(input.Position, 1.0), WorldViewProjection);
    output.Normal = mul(input.Normal, (float3x3)World);
    output.TexCoord = input.TexCoord;
    output.WorldPosition = world.xyz;
    return output;
}

SCENE_PS_OUTPUT PS(MESH_PS_INPUT input)
{
    return SceneOutput(ShadeMesh(input), input.WorldPosition);
}
