#pragma once
// Wavefront OBJ files in the editor: the reader that turns a file into subsets of
// positions, normals, texture coordinates and triangles (the OBJ model import and the
// OBJ-to-collision folder conversion), and the writer that turns a loaded engine mesh
// into a file (the re-save commands).
//
// The dialect read: whitespace-separated tokens; "v x y z", "vn x y z", "vt u v [w]" (w is
// dropped); "f" with exactly three corners "p", "p/t", "p//n" or "p/t/n" (a fourth corner
// is a stray token and skipped: quads are cut to their first triangle); "#", "s",
// "usemtl", "g" and "o" as tokens of their own discard the rest of their line; any other
// token is skipped on its own. A subset ends where a "v", "vt" or "vn" follows a face, so
// each object written as its vertex lines and then its faces becomes one subset; the
// face format of a subset is the form of its first face's first corner. Indices are
// 1-based and global in the file; a corner whose index, rebased to its subset, falls
// outside the subset's lists (or whose fields do not match the subset's face format) is
// refused: "Error!" lines, and the reader fails.

#include "QE_Types.h"
#include "QE_Math.h"
#include "QE_Container.h"

#include <cstdint>

class QE_Mesh;

const int      OBJ_TEXCOORD_CHANNELS  = 8;
const uint32_t OBJ_VERTEX_LIST_STEP   = 400;    // capacity and growth of a subset's vertex lists
const uint32_t OBJ_SUBSET_LIST_STEP   = 10;     // capacity and growth of a model's subset list
const int      OBJ_LINE_CAPACITY      = 2816;   // a discarded line's read

// ImportObjModel's option bits.
const uint32_t OBJ_IMPORT_TANGENTS    = 2;      // generate tangents for every subset
const uint32_t OBJ_IMPORT_MIRROR_Z    = 8;      // negate z of positions and normals
const uint32_t OBJ_IMPORT_NEW_MODEL   = OBJ_IMPORT_TANGENTS | OBJ_IMPORT_MIRROR_Z;   // NewModel's 10

// One triangle of a subset: three 0-based indices into the subset's vertex lists.
struct ObjFace {
    int32_t Corners[3];
};

// One part of an imported model. After reading, positions, normals and channel-0 texture
// coordinates are parallel (vertex i has position i, normal i when the subset has normals,
// texture coordinate i when it has them); every face corner is a vertex of its own.
struct ObjSubset {
    CContainer<qeFloat3> Positions;
    CContainer<qeFloat3> Tangents;                          // empty until CreateMeshTangents
    CContainer<qeFloat3> Normals;
    CContainer<qeFloat2> TexCoords[OBJ_TEXCOORD_CHANNELS]; // the reader fills channel 0
    CContainer<ObjFace>  Faces;

    ObjSubset();
    uint32_t VertexCount() const { return Positions.ElementNum(); }
};

// The result of an import: its subsets in file order, owned.
struct ObjModel {
    CContainer<ObjSubset> Subsets;

    ObjModel();
};

// What the writer takes: four arrays and their counts; it owns the arrays.
struct ObjExportMesh {
    float*    Positions = nullptr;                  // 3 floats each
    float*    Normals = nullptr;                    // 3 floats each
    float*    TexCoords = nullptr;                  // 2 floats each
    uint32_t* Triangles = nullptr;                  // 3 indices each, 0-based
    int32_t   PositionCount = 0;
    int32_t   NormalCount = 0;
    int32_t   TexCoordCount = 0;
    int32_t   TriangleCount = 0;

    ObjExportMesh() = default;
    ~ObjExportMesh() { Clear(); }
    ObjExportMesh(const ObjExportMesh&) = delete;
    ObjExportMesh& operator=(const ObjExportMesh&) = delete;
    void Clear();                                   // frees all four arrays, counts 0
};

// The reader proper: appends the file's subsets to model. false (with "Error!" lines) when
// the file cannot be opened or a face refers outside its subset; the subsets read until
// then stay in the model, the refused subset holding the faces before the refused one.
bool LoadObjModel(const wChar* path, ObjModel* model);
// Reads the file and applies the options (OBJ_IMPORT_*): a new model, or null when the
// file cannot be read or the tangents cannot be made (nothing is kept then).
ObjModel* ImportObjModel(const wChar* path, uint32_t options);
void      FreeObjModel(ObjModel* model);

// Fills the record from a loaded engine mesh by its vertex type (0 XYZ, 1 XYZUV,
// 2 XYZRGBAUV, 3 XYZNRGBAUV, 4 XYZNTUV; others leave it empty). With reverseWinding each
// triangle's first and third index are swapped.
void GetMeshVerticesForObj(ObjExportMesh* record, QE_Mesh* mesh, bool reverseWinding);
// Writes the record as an OBJ file ("w", CR LF line ends). false with an "Error!" line when
// the file cannot be created or a write fails (nothing is left under the path then).
bool ExportMeshToObj(const ObjExportMesh* record, const wChar* path);
