#include "QE_TextureList.h"

void UpdateTextureManager()
{
}
