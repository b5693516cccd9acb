// Foliage (vertex type XYZNTUV, instanced): the instance's world transform comes from the
// second vertex stream (four rows, 64 bytes per instance). The draw also binds each
// instance's shadow matrix (transform x the sun's light view, a structured buffer at
// vertex slot 22). The shader compiler the game runs with cannot read structured
// buffers, so the sun's shadow is looked up from the world position through the frame's
// light view block instead: the same point in the light's view.
#include "qdl_mesh_constants.fxh"
#include "qdl_mesh_lighting.fxh"

struct VS_INPUT
{
    float3 Position : POSITION;
    float3 Normal   : NORMAL;
    float3 Tangent  : TANGENT;
    float2 TexCoord : TEXCOORD0;
    float4 World0   : WORLD0;
    float4 World1   : WORLD1;
    float4 World2   : WORLD2;
    float4 World3   : WORLD3;
};

MESH_PS_INPUT VS(VS_INPUT input)
{
    MESH_PS_INPUT output;
    float4x4 world = float4x4(input.World0, input.World1, input.World2, input.World3);
    float4 worldPosition = mul(float4(input.Position, 1.0), world);
    output.Position = mul(mul(worldPosition, View), Projection);
    output.Normal = mul(input.Normal, (float3x3)world);
    output.TexCoord = input.TexCoord;
    output.WorldPosition = worldPosition.xyz;
    return output;
}

SCENE_PS_OUTPUT PS(MESH_PS_INPUT input)
{
    return SceneOutput(ShadeMesh(input), input.WorldPosition);
}
