// The game's GUI shader for blend mode 2: the picture follows the brightness option.
#include "GUI_common.fxh"

float4 PS(PS_INPUT input) : SV_Target
{
    float4 colour = ShadeGui(input);
    colour.rgb *= Brightness;
    return colour;
}
