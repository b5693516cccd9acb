// The GUI shader of the editor and the launcher: textured, coloured panel quads.
#include "GUI_common.fxh"

float4 PS(PS_INPUT input) : SV_Target
{
    return ShadeGui(input);
}
