// Shared part of the GUI shaders. Panels draw XYZRGBAUV quads in GUI units relative to
// the panel; the world matrix places them in back-buffer pixels.

cbuffer PanelScreenConstants : register(b0)
{
    float4x4 ScreenUnused;                     // zero
    float2   GuiSize;                          // back-buffer width and height in pixels
    float2   ScreenSpare;
};

cbuffer GuiDrawConstants : register(b1)
{
    float4x4 World;                            // written transposed
    float4   PanelColor;                       // (1, 1, 1, panel alpha)
    float2   Reserved80;
    float    Brightness;
    float    Time;
    uint     EffectFlags;
    float2   ExtraPair;
    int      SamplerMode;                      // the run's sampler state
    float4   GlowVector;                       // (0, 0, intensity, 0) or a glow point
    float4   GlowColor;
    float4   ExtraVector;
    float4   AlphaPoint;
    float4   Reserved176;
    float4   Reserved192;
};

Texture2D    GuiTexture : register(t0);
SamplerState GuiSampler : register(s0);

struct VS_INPUT
{
    float3 Position : POSITION;
    float4 Color    : COLOR0;
    float2 TexCoord : TEXCOORD0;
};

struct PS_INPUT
{
    float4 Position : SV_POSITION;
    float4 Color    : COLOR0;
    float2 TexCoord : TEXCOORD0;
    float2 Local    : TEXCOORD1;               // panel-relative position, for points
};

PS_INPUT VS(VS_INPUT input)
{
    PS_INPUT output;
    float4 placed = mul(float4(input.Position, 1.0), World);
    float2 size = max(GuiSize, float2(1.0, 1.0));
    output.Position = float4(placed.x / size.x * 2.0 - 1.0, 1.0 - placed.y / size.y * 2.0, 0.0, 1.0);
    output.Color = input.Color;
    output.TexCoord = input.TexCoord;
    output.Local = input.Position.xy;
    return output;
}

static const uint InverseGlowBit  = 0x4000;
static const uint InverseAlphaBit = 0x8000;

// Texture times vertex colour times panel colour, with the glow intensity added in the
// glow colour and the inverse-alpha bit turning the alpha over.
float4 ShadeGui(PS_INPUT input)
{
    float4 colour = GuiTexture.Sample(GuiSampler, input.TexCoord) * input.Color * PanelColor;
    if ((EffectFlags & InverseAlphaBit) != 0) {
        colour.a = PanelColor.a * input.Color.a * (1.0 - colour.a);
    }
    float glow = GlowVector.z;
    if ((EffectFlags & InverseGlowBit) != 0) {
        glow = -glow;
    }
    colour.rgb += GlowColor.rgb * glow * colour.a;
    return colour;
}
