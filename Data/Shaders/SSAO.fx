// Ambient occlusion from the normal-depth image: each pixel rebuilds its view-space
// position along the far-plane corner of its quad corner, tests fourteen offsets
// (reflected by a random vector) and counts how much of the hemisphere is blocked.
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

cbuffer SSAOConstants : register(b0)
{
    row_major float4x4 g_ViewToTexture;   // written row by row, as the engine keeps its matrices
    float4   g_Offsets[14];
    float4   g_FrustumCorners[4];
    float4   g_Radius;        // occlusion radius, fade start, fade end, surface epsilon
    float4   g_Map;           // map width, height, tuning values
};

Texture2D g_NormalDepth : register(t0);
Texture2D g_RandomVectors : register(t1);
SamplerState g_Point : register(s0);
SamplerState g_Wrap : register(s1);

PS_INPUT VS(VS_INPUT input)
{
    PS_INPUT output;
    output.Position = float4(input.Position.xy, 0.0, 1.0);
    output.FarCorner = g_FrustumCorners[(int)input.Normal.x].xyz;
    output.TexCoord = input.TexCoord;
    return output;
}

float OcclusionOf(float distanceZ)
{
    if (distanceZ <= g_Radius.w)
    {
        return 0.0;
    }
    return saturate((g_Radius.z - distanceZ) / (g_Radius.z - g_Radius.y));
}

float4 PS(PS_INPUT input) : SV_Target
{
    float4 normalDepth = g_NormalDepth.SampleLevel(g_Point, input.TexCoord, 0);
    float3 normal = normalDepth.xyz;
    float depth = normalDepth.w;
    float3 position = (depth / input.FarCorner.z) * input.FarCorner;
    float3 random = 2.0 * g_RandomVectors.SampleLevel(g_Wrap, input.TexCoord * g_Map.xy / 256.0, 0).rgb - 1.0;
    float occlusion = 0.0;
    [unroll] for (int i = 0; i < 14; i++)
    {
        float3 offset = reflect(g_Offsets[i].xyz, random);
        float flip = sign(dot(offset, normal));
        float3 q = position + flip * g_Radius.x * offset;
        float4 projected = mul(float4(q, 1.0), g_ViewToTexture);
        projected /= projected.w;
        float rz = g_NormalDepth.SampleLevel(g_Point, projected.xy, 0).w;
        float3 r = (rz / q.z) * q;
        float facing = max(dot(normal, normalize(r - position)), 0.0);
        occlusion += facing * OcclusionOf(position.z - r.z);
    }
    float access = 1.0 - occlusion / 14.0;
    return saturate(pow(access, g_Map.w));
}
