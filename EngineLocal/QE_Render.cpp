#include "QE_Render.h"

void Render()
{
}
