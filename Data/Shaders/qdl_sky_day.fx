// Day sky of the sky model (vertex type XYZNTUV): a gradient from the horizon to the
// zenith with a glow and a disc around the frame's sun, drawn behind everything (its depth
// sits just before the far plane, whatever the model's scale).
#include "qdl_mesh_constants.fxh"

struct VS_INPUT
{
    float3 Position : POSITION;
    float3 Normal   : NORMAL;
    float3 Tangent  : TANGENT;
    float2 TexCoord : TEXCOORD0;
};

struct PS_INPUT
{
    float4 Position  : SV_POSITION;
    float3 Direction : TEXCOORD0;
};

PS_INPUT VS(VS_INPUT input)
{
    PS_INPUT output;
    float4 position = mul(float4(input.Position, 1.0), WorldViewProjection);
    output.Position = float4(position.xy, position.w * 0.99999, position.w);
    output.Direction = input.Position;
    return output;
}

float4 PS(PS_INPUT input) : SV_Target
{
    float3 direction = normalize(input.Direction);
    float height = saturate(direction.y);
    float3 horizon = float3(0.80, 0.86, 0.93);
    float3 zenith = float3(0.26, 0.46, 0.82);
    float3 ground = float3(0.55, 0.58, 0.60);
    float3 colour = direction.y >= 0.0 ? lerp(horizon, zenith, pow(height, 0.6)) : lerp(horizon, ground, saturate(-direction.y * 4.0));
    float3 toSun = FirstLight[0].xyz;
    if (dot(toSun, toSun) > 0.0001)
    {
        float sun = saturate(dot(direction, -normalize(toSun)));
        float3 sunColour = dot(FirstLight[1].xyz, float3(1, 1, 1)) > 0.0 ? saturate(FirstLight[1].xyz) : float3(1, 1, 1);
        colour += sunColour * (pow(sun, 64.0) * 0.35 + smoothstep(0.9995, 0.9998, sun));
    }
    return float4(saturate(colour) * ObjectColour.rgb, 1.0);
}
