// The two capture suns drawn as soft discs into a face of the capture cube.
// Vertex type XYZNTUV: a quad around each sun, its texture coordinate across the disc.

cbuffer SunConstants : register(b0)
{
    row_major float4x4 WorldViewProjection;
    float4 SunColour;                          // rgb colour, a strength
};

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
    output.Position = mul(float4(input.Position, 1.0), WorldViewProjection);
    output.TexCoord = input.TexCoord;
    return output;
}

float4 PS(PS_INPUT input) : SV_Target
{
    float2 centred = input.TexCoord * 2.0 - 1.0;
    float disc = saturate(1.0 - dot(centred, centred));
    return float4(SunColour.rgb * SunColour.a * disc * disc, disc);
}
