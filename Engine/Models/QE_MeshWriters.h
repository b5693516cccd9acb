#pragma once
// The editor's model writers and single-model conversions. The writers that are members
// of the mesh record (SaveCompressedMeshMdlToFile, SaveMeshToFileTxt,
// SaveCollisionModelToBin) are declared with QE_Mesh; these are the free ones. Every
// file written here is read back by the engine's own readers (QE_MeshFiles.h) as the
// same records.
//
// A conversion loads the model as a unique copy read at once, and writes its other form
// only when the model was read whole: a file the readers refuse is logged with an
// "Error!" line, answers false and is left as it was.

#include "QE_Types.h"

#include <cstdint>

class QE_Mesh;

const int32_t MESH_CONVERT_PATH_CAPACITY = 256;   // ConvertMeshToBINMesh's path buffer
const int32_t TEXTURE_NUMBER_RENDER_TARGET = 99999;   // texture numbers from here on name no file

// The result of one conversion.
enum class MeshConversion {
    Converted,                                 // the other form was written
    Skipped,                                   // already in the asked form, or a type the form does not take
    Failed                                     // refused or not written ("Error!" logged); the source is unchanged
};

// The text collision model: XYZ positions (of an XYZ or XYZNTUV mesh) and the indices;
// quantise cuts the positions of an XYZ mesh to three decimals (the folder conversion).
bool SaveCollisionMeshToFileTxt(const wChar* path, const QE_Mesh* mesh, bool quantise = false);

// The binary collision model of the folder conversion: the binary model form ("bin201",
// name "XYZ") of an XYZ mesh with its positions cut to three decimals, its indices and
// no subsets (a subset count of 0, which the binary reader reads after the indices).
bool SaveCollisionMeshToBin201(const wChar* path, const QE_Mesh* mesh);

// A position component cut to three decimals toward zero, in single precision. A value
// whose thousandfold does not fit a 32-bit integer (or that is not finite) is kept.
float QuantiseCollisionComponent(float value);

// A text model to the binary model, over the file or (toTemp) into "TempData\" below the
// current directory, path then rewritten to the staging path. path holds at least
// MESH_CONVERT_PATH_CAPACITY characters. A binary model already is skipped.
MeshConversion ConvertMeshToBINMesh(wChar* path, bool toTemp);

// One material block of the self-contained text model: name, shader line, the texture
// entries (the first always, the others when their texture number is not 0) and the
// material values at depth 2.
class QE_FileIO;
class CMaterial;
void WriteTextModelMaterial(QE_FileIO* file, const CMaterial* material);

// A model of vertex type XYZNTUV to the self-contained text model (its material blocks
// and its geometry) over the same path. Other vertex types are skipped.
MeshConversion ConvertMeshToTXTMesh(const wChar* path);

// Loads a model for a conversion: a unique copy read at once. Its id, with the mesh in
// *mesh; -1 with no mesh, logged as an "Error!" of the converter, when the file cannot be
// loaded or its records were refused (such a model loads empty).
uint32_t LoadModelForConversion(const wChar* path, const wChar* converter, QE_Mesh** mesh);

// Makes every folder along path; false when the file's own folder is not there afterwards.
bool MakeFoldersOf(const wChar* path);

// The staging path "TempData\<path below the root folder>" of a model path: false, with
// an "Error!" line, when the path lies outside the root folder or the staging path does
// not fit. A relative path is already below the root.
bool MakeStagingModelPath(const wChar* path, const wChar* rootFolder, wChar* staging, int32_t capacity);

// The path a conversion writes into target (MESH_CONVERT_PATH_CAPACITY characters): the
// model path itself, or with toTemp its staging path below the working folder with its
// folders made (an "Error! ConvertMeshToBINMesh" line when they cannot be). False when the
// model has no staging path.
bool MakeConversionTarget(const wChar* path, bool toTemp, wChar* target);
