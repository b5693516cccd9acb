// The editor's and launcher's GUI shader for blend mode 2.
#include "GUI_common.fxh"

float4 PS(PS_INPUT input) : SV_Target
{
    float4 colour = ShadeGui(input);
    colour.rgb *= Brightness;
    return colour;
}
