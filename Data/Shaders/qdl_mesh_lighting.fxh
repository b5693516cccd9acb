// Surface shading shared by the static and skinned mesh shaders: the albedo (material
// colour times the diffuse map) lit by a soft key light from the camera side, so that a
// surface facing the camera shows its albedo and one seen edge-on a little darker, and
// darkened where the sun's shadow falls and where the ambient-occlusion map is dark, and
// brightened by the point lights of its tile.
#include "qdl_shadow_receive.fxh"
#include "qdl_ambient_map.fxh"
#include "qdl_tile_lights.fxh"

Texture2D    DiffuseMap   : register(t0);
SamplerState LinearSample : register(s0);

struct MESH_PS_INPUT
{
    float4 Position      : SV_POSITION;
    float3 Normal        : NORMAL;
    float2 TexCoord      : TEXCOORD0;
    float3 WorldPosition : TEXCOORD1;
};

float4 ShadeMesh(MESH_PS_INPUT input)
{
    float4 albedo = ObjectColour * DiffuseMap.Sample(LinearSample, input.TexCoord * Tile);
    float3 normal = normalize(input.Normal);
    float3 toEye = normalize(CameraPosition - input.WorldPosition);
    float facing = abs(dot(normal, toEye));
    float shadow = ShadowAccept > 0.0 ? SunShadow(input.WorldPosition) : 1.0;
    float diffuse = (0.6 + 0.4 * facing) * (0.55 + 0.45 * shadow) * AmbientOcclusionAt(input.Position);
    float3 colour = albedo.rgb * (diffuse + TileLights(input.Position, input.WorldPosition, normal));
    colour = lerp(colour, float3(1.0, 1.0, 1.0), saturate(Highlight) * 0.25);
    return float4(colour, albedo.a * (1.0 - LodFade));
}
