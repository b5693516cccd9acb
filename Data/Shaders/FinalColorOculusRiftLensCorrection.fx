// Barrel distortion of the final image for a head-mounted lens.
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

Texture2D g_Final : register(t0);
SamplerState g_Linear : register(s0);

float4 PS(PS_INPUT input) : SV_Target
{
    float2 centred = input.TexCoord * 2.0 - 1.0;
    float r2 = dot(centred, centred);
    float2 warped = centred * (1.0 + 0.22 * r2 + 0.24 * r2 * r2);
    float2 uv = warped * 0.5 + 0.5;
    if (any(uv < 0.0) || any(uv > 1.0))
    {
        return float4(0, 0, 0, 1);
    }
    return g_Final.Sample(g_Linear, uv);
}
