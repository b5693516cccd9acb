// 3-D billboard part (vertex type XYZNTUV): the part's shape model with its texture,
// tinted by the part's current colour (alpha already faded by its law). The holder makes
// this shader with its models and textures; it writes the scene target and leaves the
// glow and offset targets empty.
cbuffer Billboard : register(b0)
{
    float4x4 g_World;
    float4x4 g_View;
    float4x4 g_Projection;
    float4   g_Colour;        // the part's current colour
    float4   g_Params;        // angle, flip
};

Texture2D g_Texture : register(t0);
SamplerState g_Linear : register(s0);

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
    float2 TexCoord : TEXCOORD0;
};

struct PS_OUTPUT
{
    float4 Scene  : SV_Target0;
    float4 Glow   : SV_Target1;
    float4 Offset : SV_Target2;
};

PS_INPUT VS(VS_INPUT input)
{
    PS_INPUT output;
    float4 world = mul(float4(input.Position, 1.0), g_World);
    output.Position = mul(mul(world, g_View), g_Projection);
    float s = sin(g_Params.x), c = cos(g_Params.x);
    float2 uv = input.TexCoord - 0.5;
    uv = float2(uv.x * c - uv.y * s, uv.x * s + uv.y * c);
    uv.x = g_Params.y > 0.5 ? -uv.x : uv.x;
    output.TexCoord = uv + 0.5;
    return output;
}

PS_OUTPUT PS(PS_INPUT input)
{
    PS_OUTPUT output;
    output.Scene = g_Texture.Sample(g_Linear, input.TexCoord) * g_Colour;
    output.Glow = float4(0, 0, 0, 0);
    output.Offset = float4(0, 0, 0, 0);
    return output;
}
