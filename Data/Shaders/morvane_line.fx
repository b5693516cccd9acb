// Debug lines: world-space segments with a colour per vertex. Vertex type XYZRGBALINE.
cbuffer ChangesEveryFrame : register(b0)
{
    float4x4 g_World;
    float4x4 g_View;
    float4x4 g_Projection;
};

struct VS_INPUT
{
    float3 Position : POSITION;
    float4 Color    : COLOR0;
};

struct PS_INPUT
{
    float4 Position : SV_POSITION;
    float4 Color    : COLOR0;
};

PS_INPUT VS(VS_INPUT input)
{
    PS_INPUT output;
    float4 world = mul(float4(input.Position, 1.0), g_World);
    output.Position = mul(mul(world, g_View), g_Projection);
    output.Color = input.Color;
    return output;
}

float4 PS(PS_INPUT input) : SV_Target
{
    return input.Color;
}
