// View-space normal and depth of skinned casters. Skinned mesh vertex layout.
cbuffer PerObject : register(b0)
{
    float4x4 g_World;
    float4x4 g_View;
    float4x4 g_Projection;
    float4x4 g_WorldInverseTransposeView;
};

cbuffer Bones : register(b1)
{
    float4x4 g_Bones[64];
};

struct VS_INPUT
{
    float3 Position : POSITION;
    float3 Normal   : NORMAL;
    float3 Tangent  : TANGENT;
    float2 TexCoord : TEXCOORD0;
    float4 Weights  : WEIGHTS;
    uint4  Bones    : BONEINDICES;
};

struct PS_INPUT
{
    float4 Position : SV_POSITION;
    float3 ViewPosition : TEXCOORD0;
    float3 ViewNormal : TEXCOORD1;
};

PS_INPUT VS(VS_INPUT input)
{
    PS_INPUT output;
    float4x4 skin = g_Bones[input.Bones.x] * input.Weights.x + g_Bones[input.Bones.y] * input.Weights.y +
                    g_Bones[input.Bones.z] * input.Weights.z + g_Bones[input.Bones.w] * input.Weights.w;
    float4 local = mul(float4(input.Position, 1.0), skin);
    float4 view = mul(mul(local, g_World), g_View);
    output.Position = mul(view, g_Projection);
    output.ViewPosition = view.xyz;
    output.ViewNormal = mul(mul(input.Normal, (float3x3)skin), (float3x3)g_WorldInverseTransposeView);
    return output;
}

float4 PS(PS_INPUT input) : SV_Target
{
    return float4(normalize(input.ViewNormal), input.ViewPosition.z);
}
