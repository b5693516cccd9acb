#pragma once
// The model folder conversion: every ".mdl" file of a folder tree converted between the
// text and the binary model, ordinary models and collision models.

#include "QE_Types.h"
#include "QE_MeshWriters.h"

#include <cstdint>

// Conversion kinds: the vertex type of the models of the folder.
const int32_t MODEL_KIND_COLLISION = 0;        // VD_XYZ: collision models
const int32_t MODEL_KIND_ORDINARY  = 4;        // VD_XYZNTUV
const int32_t MODEL_KIND_SKINNED   = 7;        // VD_XYZNTUVSKINN: to binary only
const int32_t MODEL_KIND_TWO_UV    = 9;        // VD_XYZNTUVUV: to binary only

const int32_t MODEL_FOLDER_PATH_CAPACITY = 260;

// Walks folder and its subfolders and converts every file whose extension is exactly
// ".mdl": toBinary text to binary, else binary to text; toTemp stages binary results
// under "TempData\". 0 when every model was converted or skipped, -1 when a folder
// cannot be listed (the walk stops), otherwise the number of models that were refused
// (each logged with an "Error!" line and left as it was).
int32_t Convert_all_mdl_files(const wChar* folder, bool toBinary, bool toTemp, int32_t kind);

// The collision conversions of one file (kind 0): the binary form "bin201" with its
// positions cut to three decimals, or the text collision model.

MeshConversion ConvertCollisionModelToBin(const wChar* path, bool toTemp);
MeshConversion ConvertCollisionModelToText(const wChar* path);
