// The sun's shadow for lit shaders: the cascades' texture-space offsets and scales and the
// light view (filled by the cascaded shadow pass each frame), the shadow map with all
// cascades side by side, and a 3 x 3 filter of depth comparisons. Without a shadow pass the block
// reads as zero and every point is lit.

cbuffer ShadowConstants : register(b8)
{
    float4 CascadeOffset[3];        // 0
    float4 ShadowBias;              // 48
    float4 CascadeScale[4];         // 64
    float  ShadowMapSize;           // 128
    int    ShadowCascadeCount;      // 132
    float  ShadowOne;               // 136
    uint   ShadowResolution;        // 140
    float3 AmbientDirectionA;       // 144
    float  ShadowPad0;
    float3 AmbientDirectionB;       // 160
    float  ShadowPad1;
};

cbuffer ShadowLightViewBlock : register(b9)
{
    float4x4 ShadowLightView;
};

Texture2D    ShadowMap    : register(t5);
SamplerState ShadowSample : register(s4);   // linear, clamped

// 1 where the stored depth lies beyond the point (nothing between it and the sun).
float ShadowTap(float2 uv, float depth)
{
    return depth < ShadowMap.SampleLevel(ShadowSample, uv, 0.0).r ? 1.0 : 0.0;
}

bool InsideCascade(float3 uvz)
{
    return uvz.x > 0.002 && uvz.x < 0.998 && uvz.y > 0.002 && uvz.y < 0.998 && uvz.z > 0.0 && uvz.z < 1.0;
}

// A 3 x 3 filter of depth comparisons around the point in cascade k (written out: the shader
// compilers in use do not unroll loops around a conditional return).
float CascadeShadow(float3 uvz, float k, float count, float bias)
{
    float2 texel = float2(1.0 / (ShadowMapSize * count), 1.0 / ShadowMapSize);
    float2 uv = float2((uvz.x + k) / count, uvz.y);
    float depth = uvz.z - bias;
    float lit = ShadowTap(uv, depth);
    lit += ShadowTap(uv + float2(-texel.x, -texel.y), depth);
    lit += ShadowTap(uv + float2(0.0, -texel.y), depth);
    lit += ShadowTap(uv + float2(texel.x, -texel.y), depth);
    lit += ShadowTap(uv + float2(-texel.x, 0.0), depth);
    lit += ShadowTap(uv + float2(texel.x, 0.0), depth);
    lit += ShadowTap(uv + float2(-texel.x, texel.y), depth);
    lit += ShadowTap(uv + float2(0.0, texel.y), depth);
    lit += ShadowTap(uv + float2(texel.x, texel.y), depth);
    return lit / 9.0;
}

// 1 lit, 0 in shadow, for a point in render space: the nearest cascade that holds it.
float SunShadow(float3 position)
{
    int count = min(ShadowCascadeCount, 3);
    if (count <= 0)
        return 1.0;
    float n = (float)count;
    float3 light = mul(float4(position, 1.0), ShadowLightView).xyz;
    float3 uvz0 = light * CascadeScale[0].xyz + CascadeOffset[0].xyz;
    float3 uvz1 = light * CascadeScale[1].xyz + CascadeOffset[1].xyz;
    float3 uvz2 = light * CascadeScale[2].xyz + CascadeOffset[2].xyz;
    float shadow = 1.0;
    if (InsideCascade(uvz0))
        shadow = CascadeShadow(uvz0, 0.0, n, ShadowBias.x);
    else if (count > 1 && InsideCascade(uvz1))
        shadow = CascadeShadow(uvz1, 1.0, n, ShadowBias.y);
    else if (count > 2 && InsideCascade(uvz2))
        shadow = CascadeShadow(uvz2, 2.0, n, ShadowBias.z);
    return shadow;
}

// Direction towards the sun from the frame's first light (its first vector points from the
// sun to the ground), and a soft default when the frame has no sun.
float3 SunTowards(float4 firstLight)
{
    float3 d = firstLight.xyz;
    return dot(d, d) > 0.0001 ? -normalize(d) : normalize(float3(0.45, 0.8, -0.4));
}
