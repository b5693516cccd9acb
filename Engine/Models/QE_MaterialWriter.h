#pragma once
// Writes the materials of a mesh as one ".mtr" file in the layout the material readers
// take back: reading a written file gives the same materials.

#include "QE_Types.h"

#include <cstdint>

class QE_FileIO;
class QE_Mesh;

// 0 when written (or when the mesh has no material to write), 1 when a subset has no
// material (the materials before it are written), 2 when the file cannot be opened.
int32_t SaveMeshMtrToFile(const QE_Mesh* mesh, const wChar* path);

// A placeholder texture block (the missing texture) for one of the slots 0 to 2.
void WriteDefaultMaterialTexture(QE_FileIO* file, int32_t slot);
