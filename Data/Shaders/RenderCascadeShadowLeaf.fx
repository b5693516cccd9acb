// Leaf shadow casters (vertex type XYZNTUV): alpha tested against the leaf texture; the
// leaf fade thins the leaves out, the ones with the lowest alpha first.
cbuffer LeafShadowDraw : register(b0)
{
    float4x4 WorldLightProjection;
    float    LeafFade;
    float3   LeafPad;
};

Texture2D    LeafMap      : register(t0);
SamplerState LinearSample : register(s0);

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

PS_INPUT VS(VS_INPUT input)
{
    PS_INPUT output;
    output.Position = mul(float4(input.Position, 1.0), WorldLightProjection);
    output.TexCoord = input.TexCoord;
    return output;
}

void PS(PS_INPUT input)
{
    float alpha = LeafMap.Sample(LinearSample, input.TexCoord).a;
    clip(alpha - 0.5 - LeafFade * 0.5);
}
