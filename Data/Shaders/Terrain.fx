// The terrain chunks (vertex type XYZNTUV): six ground textures blended by the weights of
// the two blend maps "Blend_0" (grass, meadow, sand, rock) and "Blend_1" (dirt, moss),
// which cover the whole map (u from x = -576 to 448, v from z = 448 down to -576), lit by
// the frame's sun with its cascaded shadow, darkened by the ambient-occlusion map, and
// lit by the point lights of the pixel's tile. The
// chunk's tile words (130 x 130, a border of one: the word of local cell (x, z) at
// (z + 1) x 130 + x + 1) sit at vertex register 22; a cell with a
// road bit shows the road, 0x2 trodden earth, 0x4 laid stone. The pixels read the words
// from the chunk's word texture at pixel register 13 (texel (x + 1, z + 1)). While the map
// editor's brush is active its circle (BrushDecal) is drawn as a ring on the ground.
#include "qdl_mesh_constants.fxh"
#include "qdl_shadow_receive.fxh"
#include "qdl_ambient_map.fxh"
#include "qdl_tile_lights.fxh"

Texture2D    Grass        : register(t0);
Texture2D    Meadow       : register(t1);
Texture2D    Sand         : register(t2);
Texture2D    Blend0       : register(t8);
Texture2D    Blend1       : register(t9);
Texture2D    Rock         : register(t10);
Texture2D    Dirt         : register(t11);
Texture2D    Moss         : register(t12);
Texture2D<int> ChunkTiles : register(t13);
SamplerState LinearSample : register(s0);

static const int TILE_DIRT_ROAD = 0x2;
static const int TILE_STONE_ROAD = 0x4;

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
    float2 ChunkCell     : TEXCOORD3;      // chunk-local, 0 to 128 over the chunk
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
    // The chunk meshes lie around their centre, vertex (i, j) at (j - 64, i - 64).
    output.ChunkCell = input.Position.xz + 64.0;
    return output;
}

SCENE_PS_OUTPUT PS(PS_INPUT input)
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
    int2 cell = clamp((int2)floor(input.ChunkCell), int2(0, 0), int2(127, 127));
    int word = ChunkTiles.Load(int3(cell.x + 1, cell.y + 1, 0));
    if (word & TILE_STONE_ROAD) {
        // Grey setts: the rock's grain on an even grey, a darker joint around each cell.
        float grain = dot(Rock.Sample(LinearSample, uv * 2.0).rgb, float3(0.3, 0.4, 0.3));
        float2 inCell = frac(input.ChunkCell);
        float joint = min(min(inCell.x, 1.0 - inCell.x), min(inCell.y, 1.0 - inCell.y)) < 0.06 ? 0.7 : 1.0;
        albedo = float3(0.52, 0.5, 0.47) * (0.75 + 0.5 * grain) * joint;
    } else if (word & TILE_DIRT_ROAD) {
        albedo = lerp(albedo, Dirt.Sample(LinearSample, uv).rgb * float3(0.7, 0.56, 0.44), 0.9);
    }
    float3 normal = normalize(input.Normal);
    float3 sun = SunTowards(FirstLight[0]);
    float shadow = SunShadow(input.WorldPosition);
    float light = (0.4 + 0.6 * saturate(dot(normal, sun)) * shadow) * AmbientOcclusionAt(input.Position);
    float3 colour = albedo * ObjectColour.rgb * (light + TileLights(input.Position, input.WorldPosition, normal));
    colour = lerp(colour, float3(1.0, 1.0, 1.0), saturate(Highlight) * 0.25);
    // The map editor's brush: a bright ring of half a unit's width at its radius.
    if (BrushDecal.w > 0.0) {
        float off = abs(length(input.WorldPosition.xz - BrushDecal.xz) - BrushDecal.w);
        colour = lerp(colour, float3(1.0, 0.85, 0.2), saturate(1.0 - off / 0.5) * 0.85);
    }
    return SceneOutput(float4(colour, 1.0), input.WorldPosition);
}
