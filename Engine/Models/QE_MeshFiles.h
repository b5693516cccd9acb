#pragma once
// The three forms of mesh files (".mdl"), each filling the same QE_Mesh records: vertex
// list, 32-bit indices, subsets and materials.
//
// - Text (UTF-16 tokens): "txt", "Material:" blocks in the material syntax (numbered 0,
//   1, ... in file order), and "Mesh:" { "Vertices:" { FORMAT COUNT records } "Indices:"
//   { COUNT indices } "Subsets:" { COUNT material first end } }.
// - Current binary ("bin201"): "bin" and three digits in UTF-16, a 20-unit vertex format
//   name, an optional 20-unit "BLENDSHAPE" marker, then counted vertices, indices and
//   subsets. Its materials come from the mesh's material file.
// - Legacy binary: "bin" and three digits as bytes, materials with their textures, vertex
//   format code, vertices, indices, one unused int32 and the subsets' index ranges.
//
// Every count is checked against the bytes left before anything is allocated, and the
// finished records against each other (indices below the vertex count, subset ranges
// inside the indices, material numbers below the material count). A damaged file is
// logged with an "Error!" line and leaves the mesh empty.

#include "QE_Types.h"

#include <cstdint>

class QE_Mesh;
class QE_FileIO;
class QE_TokenReader;

// Text form. true when the records read are consistent.
bool CreateMeshFromFile(QE_Mesh* mesh, QE_TokenReader* reader, const wChar* fileName);
// Current binary form: false only when the file does not begin with the UTF-16 tag.
bool CreateMeshFromCompressedData(QE_Mesh* mesh, QE_FileIO* file);
// Legacy binary form: false only when the file does not begin with the byte tag.
bool CreateMeshFromCompressedData_OldLegacy(QE_Mesh* mesh, QE_FileIO* file, const wChar* fileName);

// Reads a mesh file in whichever form it is (current binary, legacy binary, then text),
// with the mesh's material file when it names one. false when the file cannot be opened
// or its records are damaged (the mesh is then empty).
// notOpened, when given, is set when the file cannot be opened; that case is then left to
// the caller to tell.
bool ReadMeshFile(QE_Mesh* mesh, const wChar* path, bool withMaterial = true, bool* notOpened = nullptr);

// The checks every reader ends with; logs and empties the mesh when they fail.
bool ValidateMeshRecords(QE_Mesh* mesh, const wChar* fileName, bool checkMaterials);

// The vertex type of a format name of the text and current binary forms, and its size;
// -1 for a name neither form knows.
int32_t MeshVertexTypeFromName(const wChar* name, bool binary);
