// Flare patches (vertex type XYZRGBAUV): quads laid out on the CPU in pixels of the
// target, tinted by the part's colour (alpha already scaled by the flare's intensity and
// how much of its source is unoccluded). The pass adds them to the scene.
cbuffer Flare : register(b0)
{
    float4x4 g_Matrix;        // identity: the quads are already placed
    float4   g_Screen;        // width, height of the target in pixels
};

Texture2D g_Atlas : register(t0);
SamplerState g_Linear : register(s0);

struct VS_INPUT
{
    float3 Position : POSITION;
    float4 Colour   : COLOR0;
    float2 TexCoord : TEXCOORD0;
};

struct PS_INPUT
{
    float4 Position : SV_POSITION;
    float4 Colour   : COLOR0;
    float2 TexCoord : TEXCOORD0;
};

PS_INPUT VS(VS_INPUT input)
{
    PS_INPUT output;
    float4 placed = mul(float4(input.Position, 1.0), g_Matrix);
    // Pixels (y down) to clip space (y up).
    output.Position = float4(placed.x / g_Screen.x * 2.0 - 1.0, 1.0 - placed.y / g_Screen.y * 2.0, 0.0, 1.0);
    output.Colour = input.Colour;
    output.TexCoord = input.TexCoord;
    return output;
}

float4 PS(PS_INPUT input) : SV_Target0
{
    float4 texel = g_Atlas.Sample(g_Linear, input.TexCoord);
    return float4(texel.rgb * input.Colour.rgb * input.Colour.a, 0.0);
}
