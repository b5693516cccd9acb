// Constant records shared by the mesh shaders and the mesh draw.

// Per-object record, 608 bytes, written before every instance draw.
cbuffer MeshObjectConstants : register(b0)
{
    float4x4 World;                 // 0
    float4x4 View;                  // 64
    float4x4 Projection;            // 128
    float4x4 WorldViewProjection;   // 192
    float    SceneTime;             // 256
    float3   CameraPosition;        // 260
    float    TessellationScale;     // 272
    float    InstanceAlpha;         // 276
    uint     DrawFlags;             // 280
    float    LodFade;               // 284
    float4   ObjectColour;          // 288: material diffuse x instance tint
    float2   Tile;                  // 304
    float    SIMapMult;             // 312
    float    SILevel;               // 316
    float4   FirstLight[3];         // 320
    float4   ShaderVectors[4];      // 368
    float    Highlight;             // 432
    float    EngineValue;           // 436
    int      ShaderInt;             // 440
    int      DebugChannel;          // 444
    float    SIGlowMult;            // 448
    float    FresnelMult;           // 452
    float2   Tile2;                 // 456
    float    ExtraParam1;           // 464
    float    ShadowAccept;          // 468
    float    LightBlockValue;       // 472
    uint     LightSwitches;         // 476
    float4   Swinging[3];           // 480
    float4   BrushDecal;            // 528: the map editor's brush circle, xyz centre, w radius (0 none)
    float4   MetalicParam;          // 544
    float4   RoughnessParam;        // 560
    float4   AmbientCubeParam;      // 576
    float3   Tuning;                // 592
    int      GridMode;              // 604: the grid display mode (0 off, 1 grid, 2 soil fertility, 3 ores, 4 the map editor's grid)
};

// The material's PBR record, 64 bytes.
cbuffer MaterialPBR : register(b3)
{
    int   PbrReserved0;
    float PbrSpecularLevel;
    float PbrGlossiness;
    float PbrGlossMapPower;
    float PbrGlossMapOffset;
    float PbrDiffuseReflect;
    float PbrNormalScale;
    float PbrReserved28;
    float AlphaTestTreshold;
    float LMMultiplier;
    float LMBrightness;
    float AutomaticAO;
    float TextureAO;
    float3 PbrReserved52;
};

// Skin matrices of a skinned instance, identity beyond its skeleton.
cbuffer BoneMatrices : register(b6)
{
    float4x4 Bones[32];
};

// What a lit scene draw writes: its colour, and beside it (the frame's third scene
// target) its distance from the eye in world units, which the fog, the fog shadows and
// the depth of field read. A draw into a single target leaves the distance unused.
struct SCENE_PS_OUTPUT
{
    float4 Colour   : SV_Target0;
    float4 Distance : SV_Target2;
};

SCENE_PS_OUTPUT SceneOutput(float4 colour, float3 worldPosition)
{
    SCENE_PS_OUTPUT output;
    output.Colour = colour;
    output.Distance = float4(length(CameraPosition - worldPosition), 0.0, 0.0, 1.0);
    return output;
}
