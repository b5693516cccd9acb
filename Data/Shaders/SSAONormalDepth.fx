// View-space normal and depth of nearby occlusion casters. Vertex type XYZNTUV.
cbuffer PerObject : register(b0)
{
    float4x4 g_World;
    float4x4 g_View;
    float4x4 g_Projection;
    float4x4 g_WorldInverseTransposeView;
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
    float4 Position : SV_POSITION;
    float3 ViewPosition : TEXCOORD0;
    float3 ViewNormal : TEXCOORD1;
};

PS_INPUT VS(VS_INPUT input)
{
    PS_INPUT output;
    float4 world = mul(float4(input.Position, 1.0), g_World);
    float4 view = mul(world, g_View);
    output.Position = mul(view, g_Projection);
    output.ViewPosition = view.xyz;
    output.ViewNormal = mul(input.Normal, (float3x3)g_WorldInverseTransposeView);
    return output;
}

float4 PS(PS_INPUT input) : SV_Target
{
    return float4(normalize(input.ViewNormal), input.ViewPosition.z);
}
