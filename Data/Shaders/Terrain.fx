// The terrain chunks (vertex type XYZNTUV): six ground textures blended by the weights of
// the two blend maps "Blend_0" (grass, meadow, sand, rock) and "Blend_1" (dirt, moss),
// which cover the whole map (u from x = -576 to 448, v from z = 448 down to -576), lit by
// the frame's sun with its cascaded shadow and the point lights of the pixel's tile. The chunk's tile words sit at vertex register 22 for
// shaders that read them; this one does not.
#include "qdl_mesh_constants.fxh"
#include "qdl_shadow_receive.fxh"
#include "qdl_tile_lights.fxh"

Texture2D    Grass        : register(t0);
Texture2D    Meadow       : register(t1);
Texture2D    Sand         : register(t2);
Texture2D    Blend0       : register(t8);
Texture2D    Blend1       : register(t9);
Texture2D    Rock         : register(t10);
Texture2D    Dirt         : register(t11);
Texture2D    Moss         : register(t12);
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
    float4 Position      : SV_POSITION;
    float3 Normal        : NORMAL;
    float2 TexCoord      : TEXCOORD0;
    float3 WorldPosition : TEXCOORD1;
    float2 MapCoord      : TEXCOORD2;
};

PS_INPUT VS(VS_INPUT input)
{
    PS_INPUT output;
    float4 world = mul(float4(input.Position, 1.0), World);
    output.Position = mul(float4(input.Position, 1.0), WorldViewProjection);
    output.Normal = mul(input.Normal, (float3x3)World);
    output.TexCoord = input.TexCoord;
    output.WorldPosition = world.xyz;
    output.MapCoord = float2((world.x + 576.0) / 1024.0, (448.0 - world.z) / 1024.0);
    return output;
}

float4 PS(PS_INPUT input) : SV_Target
{
    float4 w0 = Blend0.Sample(LinearSample, input.MapCoord);
    float4 w1 = Blend1.Sample(LinearSample, input.MapCoord);
    float2 uv = input.TexCoord;
    float3 albedo = Grass.Sample(LinearSample, uv).rgb * w0.r + Meadow.Sample(LinearSample, uv).rgb * w0.g +
                    Sand.Sample(LinearSample, uv).rgb * w0.b + Rock.Sample(LinearSample, uv).rgb * w0.a +
                    Dirt.Sample(LinearSample, uv).rgb * w1.r + Moss.Sample(LinearSample, uv).rgb * w1.g;
    float total = dot(w0, float4(1, 1, 1, 1)) + w1.r + w1.g;
    // Without blend weights (a map whose lookup textures are missing) the ground is grass.
    albedo = total > 0.01 ? albedo / total : Grass.Sample(LinearSample, uv).rgb;
    float3 normal = normalize(input.Normal);
    float3 sun = SunTowards(FirstLight[0]);
    float shadow = SunShadow(input.WorldPosition);
    float light = 0.4 + 0.6 * saturate(dot(normal, sun)) * shadow;
    float3 colour = albedo * ObjectColour.rgb * (light + TileLights(input.Position, input.WorldPosition, normal));
    colour = lerp(colour, float3(1.0, 1.0, 1.0), saturate(Highlight) * 0.25);
    return float4(colour, 1.0);
}
