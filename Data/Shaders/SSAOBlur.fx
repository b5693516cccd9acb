// One direction of the edge-aware occlusion blur: neighbours whose normal or depth
// differ too much from the centre are left out. The map, its input and the normal-depth
// image have one size and every tap falls on a texel's centre, so the taps are loads of
// whole texels (clamped to the map, as the clamping sampler would read them) rather than
// filtered samples: the same values at a fraction of the cost.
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
    float3 FarCorner : TEXCOORD0;
    float2 TexCoord : TEXCOORD1;
};

cbuffer BlurConstants : register(b0)
{
    float g_TexelWidth;
    float g_TexelHeight;
    int   g_Horizontal;
    float g_FarPlane;
};
Texture2D g_NormalDepth : register(t0);
Texture2D g_Input : register(t1);
SamplerState g_Linear : register(s0);

PS_INPUT VS(VS_INPUT input)
{
    PS_INPUT output;
    output.Position = float4(input.Position.xy, 0.0, 1.0);
    output.FarCorner = float3(0, 0, 0);
    output.TexCoord = input.TexCoord;
    return output;
}

float4 PS(PS_INPUT input) : SV_Target
{
    static const float weights[11] = { 0.05, 0.05, 0.1, 0.1, 0.1, 0.2, 0.1, 0.1, 0.1, 0.05, 0.05 };
    float width, height;
    g_Input.GetDimensions(width, height);
    int2 last = int2(width, height) - 1;
    int2 pixel = int2(input.Position.xy);
    int2 step = g_Horizontal ? int2(1, 0) : int2(0, 1);
    float4 centre = g_NormalDepth.Load(int3(pixel, 0));
    float4 colour = weights[5] * g_Input.Load(int3(pixel, 0));
    float total = weights[5];
    // Every tap is read and weighed by its test (0 or its weight) rather than read under a
    // branch: the same sums, without the masked lanes a branch costs a software rasterizer.
    [unroll] for (int i = -5; i <= 5; i++)
    {
        if (i == 0)
        {
            continue;
        }
        int3 at = int3(clamp(pixel + i * step, int2(0, 0), last), 0);
        float4 neighbour = g_NormalDepth.Load(at);
        bool alike = dot(neighbour.xyz, centre.xyz) >= 0.8 && abs(neighbour.w - centre.w) <= 0.2 * g_FarPlane;
        float weight = alike ? weights[i + 5] : 0.0;
        colour += weight * g_Input.Load(at);
        total += weight;
    }
    return colour / total;
}
