// Skinned shadow casters with blend shapes (vertex type XYZNTUVSKINN): the blend shapes
// leave the outline of the shadow as it is, so this is the skinned caster.
cbuffer ShadowDraw : register(b0)
{
    float4x4 WorldLightProjection;
};

cbuffer BoneMatrices : register(b6)
{
    float4x4 Bones[32];
};

struct VS_INPUT
{
    float3 Position : POSITION;
    float3 Normal   : NORMAL;
    float3 Tangent  : TANGENT;
    float2 TexCoord : TEXCOORD0;
    float4 Weights  : WEIGHTS;
    uint4  Indices  : BONEINDICES;
};

float4 VS(VS_INPUT input) : SV_POSITION
{
    float4 position = float4(input.Position, 1.0);
    float4 skinned = mul(position, Bones[input.Indices.x]) * input.Weights.x
                   + mul(position, Bones[input.Indices.y]) * input.Weights.y
                   + mul(position, Bones[input.Indices.z]) * input.Weights.z
                   + mul(position, Bones[input.Indices.w]) * input.Weights.w;
    skinned.w = 1.0;
    return mul(skinned, WorldLightProjection);
}

float4 PS(float4 position : SV_POSITION) : SV_Target
{
    return float4(0.0, 0.0, 0.0, 1.0);
}
