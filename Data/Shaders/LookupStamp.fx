// The terrain brush: paints the two material-blend targets in one pass. The brush
// texture's alpha, scaled by the first brush parameter, moves the weights read from the
// copies of the two targets towards the stroke's colour (target 0) and towards the
// channel of target 1 that the second parameter names (0 none, 1 red, 2 green; every
// other channel towards 0). Vertex type XYZRGBAUV.

cbuffer StampConstants : register(b0)
{
    float4x4 g_Identity;
    float2   g_TargetSize;
    float2   g_Brush;
    float4   g_Rect;
};

Texture2D    g_BrushTexture : register(t0);
Texture2D    g_OldBlend0    : register(t1);
Texture2D    g_OldBlend1    : register(t2);
SamplerState g_Linear       : register(s0);

struct VS_INPUT
{
    float3 Position : POSITION;
    float4 Color    : COLOR0;
    float2 TexCoord : TEXCOORD0;
};

struct PS_INPUT
{
    float4 Position : SV_POSITION;
    float4 Color    : COLOR0;
    float2 TexCoord : TEXCOORD0;
    float2 MapCoord : TEXCOORD1;
};

struct PS_OUTPUT
{
    float4 Blend0 : SV_Target0;
    float4 Blend1 : SV_Target1;
};

PS_INPUT VS(VS_INPUT input)
{
    PS_INPUT output;
    float4 pixel = mul(float4(input.Position, 1.0), g_Identity);
    float2 map = pixel.xy / 1024.0;
    output.Position = float4(map.x * 2.0 - 1.0, 1.0 - map.y * 2.0, 0.0, 1.0);
    output.Color = input.Color;
    output.TexCoord = input.TexCoord;
    output.MapCoord = map;
    return output;
}

PS_OUTPUT PS(PS_INPUT input)
{
    PS_OUTPUT output;
    float strength = saturate(g_BrushTexture.Sample(g_Linear, input.TexCoord).a * g_Brush.x);
    float4 old0 = g_OldBlend0.Sample(g_Linear, input.MapCoord);
    float4 old1 = g_OldBlend1.Sample(g_Linear, input.MapCoord);
    output.Blend0 = lerp(old0, input.Color, strength);
    float2 channel = saturate(1.0 - abs(g_Brush.yy - float2(1.0, 2.0)));
    output.Blend1 = lerp(old1, float4(channel, 0.0, 0.0), strength);
    return output;
}
