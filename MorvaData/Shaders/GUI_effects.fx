// The game's GUI shader: textured, coloured panel quads.
#include "GUI_common.fxh"

float4 PS(PS_INPUT input) : SV_Target
{
    return ShadeGui(input);
}
