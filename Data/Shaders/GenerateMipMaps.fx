// One mip level from the level above it: the full-screen quad B (vertex type XYZUV)
// drawn into the smaller target, sampling the larger one (bound at slot 2 by the pass
// chain: each level reads the one before it) with a linear clamp sampler.

cbuffer MipParameters : register(b0)
{
    float2 TargetSize;                         // of the level drawn
    float2 TargetTexelSize;                    // 1 / TargetSize
};

Texture2D    SourceLevel   : register(t2);
SamplerState LinearClamp   : register(s0);

struct VS_INPUT
{
    float3 Position : POSITION;
#ifdef VD_XYZUV
    float2 TexCoord : TEXCOORD0;
#endif
};

struct PS_INPUT
{
    float4 Position : SV_POSITION;
    float2 TexCoord : TEXCOORD0;
};

PS_INPUT VS(VS_INPUT input)
{
    PS_INPUT output;
    output.Position = float4(input.Position, 1.0);
#ifdef VD_XYZUV
    output.TexCoord = input.TexCoord;
#else
    output.TexCoord = input.Position.xy * float2(0.5, -0.5) + 0.5;
#endif
    return output;
}

// A 2 x 2 box filter: four taps at the corners of the destination texel's footprint.
float4 PS(PS_INPUT input) : SV_Target
{
    float2 offset = TargetTexelSize * 0.25;   // half a texel of the level read, twice the size
    float4 sum = SourceLevel.SampleLevel(LinearClamp, input.TexCoord + float2(-offset.x, -offset.y), 0);
    sum += SourceLevel.SampleLevel(LinearClamp, input.TexCoord + float2(offset.x, -offset.y), 0);
    sum += SourceLevel.SampleLevel(LinearClamp, input.TexCoord + float2(-offset.x, offset.y), 0);
    sum += SourceLevel.SampleLevel(LinearClamp, input.TexCoord + float2(offset.x, offset.y), 0);
    return sum * 0.25;
}
