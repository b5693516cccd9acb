// The mask of the panels that blur the scene behind them: their coverage in alpha.
#include "GUI_common.fxh"

float4 PS(PS_INPUT input) : SV_Target
{
    float coverage = GuiTexture.Sample(GuiSampler, input.TexCoord).a * input.Color.a * PanelColor.a;
    return float4(0.0, 0.0, 0.0, coverage);
}
