// Edge smoothing of the final picture: where luma contrast across a pixel is high the
// pixel is blended along the edge; flat areas pass unchanged. Macros: FXAA_PC,
// FXAA_HLSL_5, FXAA_GREEN_AS_LUMA, FXAA_QUALITY__PRESET, _useFXAA, _FXAA_Quality_*.
struct VS_INPUT
{
    float3 Position : POSITION;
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
    output.Position = float4(input.Position, 1.0);
    output.TexCoord = input.TexCoord;
    return output;
}

Texture2D g_Image : register(t0);
SamplerState g_Linear : register(s0);

#ifndef FXAA_QUALITY__PRESET
#define FXAA_QUALITY__PRESET 12
#endif

float Luma(float3 colour)
{
#if FXAA_GREEN_AS_LUMA
    return colour.g;
#else
    return dot(colour, float3(0.299, 0.587, 0.114));
#endif
}

float4 PS(PS_INPUT input) : SV_Target
{
    float width, height;
    g_Image.GetDimensions(width, height);
    int2 pixel = int2(input.Position.xy);
    float3 centre = g_Image.Load(int3(pixel, 0)).rgb;
#ifdef _useFXAA
    // Neighbours clamped to the image: outside it a load reads black, which is no edge.
    int2 last = int2(width, height) - 1;
    float3 north = g_Image.Load(int3(clamp(pixel + int2(0, -1), 0, last), 0)).rgb;
    float3 south = g_Image.Load(int3(clamp(pixel + int2(0, 1), 0, last), 0)).rgb;
    float3 west = g_Image.Load(int3(clamp(pixel + int2(-1, 0), 0, last), 0)).rgb;
    float3 east = g_Image.Load(int3(clamp(pixel + int2(1, 0), 0, last), 0)).rgb;
    float lc = Luma(centre);
    float ln = Luma(north);
    float ls = Luma(south);
    float lw = Luma(west);
    float le = Luma(east);
    float lowest = min(lc, min(min(ln, ls), min(lw, le)));
    float highest = max(lc, max(max(ln, ls), max(lw, le)));
    float range = highest - lowest;
#if FXAA_QUALITY__PRESET >= 20
    float threshold = 0.063;
#else
    float threshold = 0.125;
#endif
    if (range < max(0.0312, highest * threshold))
    {
        return float4(centre, 1.0);
    }
    bool horizontal = abs(ln + ls - 2.0 * lc) >= abs(lw + le - 2.0 * lc);
    float3 across = horizontal ? (north + south) * 0.5 : (west + east) * 0.5;
    float blend = saturate(range * 2.0) * 0.5;
    return float4(lerp(centre, across, blend), 1.0);
#else
    return float4(centre, 1.0);
#endif
}
