// Skinned meshes (vertex type XYZNTUVSKINN): each vertex is moved by up to four skin
// matrices with its weights, then drawn like a static mesh.
#include "qdl_mesh_constants.fxh"
#include "qdl_mesh_lighting.fxh"

struct VS_INPUT
{
    float3 Position : POSITION;
    float3 Normal   : NORMAL;
    float3 Tangent  : TANGENT;
    float2 TexCoord : TEXCOORD0;
    float4 Weights  : WEIGHTS;
    uint4  Indices  : BONEINDICES;
};

MESH_PS_INPUT VS(VS_INPUT input)
{
    MESH_PS_INPUT output;
    float4 position = float4(input.Position, 1.0);
    float4 skinned = mul(position, Bones[input.Indices.x]) * input.Weights.x
                   + mul(position, Bones[input.Indices.y]) * input.Weights.y
                   + mul(position, Bones[input.Indices.z]) * input.Weights.z
                   + mul(position, Bones[input.Indices.w]) * input.Weights.w;
    float3 normal = mul(input.Normal, (float3x3)Bones[input.Indices.x]) * input.Weights.x
                  + mul(input.Normal, (float3x3)Bones[input.Indices.y]) * input.Weights.y
                  + mul(input.Normal, (float3x3)Bones[input.Indices.z]) * input.Weights.z
                  + mul(input.Normal, (float3x3)Bones[input.Indices.w]) * input.Weights.w;
    skinned.w = 1.0;
    float4 world = mul(skinned, World);
    output.Position = mul(skinned, WorldViewProjection);
    output.Normal = mul(normal, (float3x3)World);
    output.TexCoord = input.TexCoord;
    output.WorldPosition = world.xyz;
    return output;
}

SCENE_PS_OUTPUT PS(MESH_PS_INPUT input)
{
    return SceneOutput(ShadeMesh(input), input.WorldPosition);
}
