#pragma once
// Models that the editor opens for editing: a new static model built from an OBJ file in
// place of the current assembly's meshes, and an assembly file made the edited model.

#include "QE_Types.h"
#include "QE_Math.h"

#include <cstdint>

struct ObjModel;
class QE_Mesh;

const wChar* const NEW_MODEL_DEFAULT_MATERIAL = L"MorvaData\\Models\\DefaultMaterial.mdl";
const uint32_t     NEW_MODEL_GROUP_LIMIT      = 64;   // groups past it give vertices and materials only
const float        ASSEMBLY_LOAD_WAIT_SECONDS = 10.0f; // the longest wait for an opened assembly's meshes

// The current assembly's meshes replaced by one static model (vertex type XYZNTUV) from
// the OBJ file, imported with tangents and mirrored along z. Nothing changes when the
// file cannot be read.
void NewModel(const wChar* path);
// The tangent an OBJ subset gives to a vertex of the new model: a component that is no
// number becomes 0, then x is made zero or negative.
qeFloat3 NewModelTangent(const qeFloat3& tangent);
// The model's geometry into the mesh (one material per group already there): vertices
// of every group in order, indices of the first groupLimit groups offset by their vertex
// base, one subset per such group. The mesh's vertex list must be of type XYZNTUV. With
// logSteps the command's step lines "NewMDL 7" .. "NewMDL 10" go to the log.
void FillNewModelGeometry(QE_Mesh* mesh, const ObjModel* model, bool logSteps,
                          uint32_t groupLimit = NEW_MODEL_GROUP_LIMIT);

// The OBJ file (mirrored along z, no tangents) written as a text collision model to output,
// through a mesh slot of its own that is given back: the edited model is not touched.
// Every group's triangles are written, however many groups the file holds.
// false (the reason logged) when the file cannot be read or written.
bool SaveObjAsCollisionText(const wChar* objPath, const wChar* output);

// The assembly file (text or binary) made the editor's current assembly, at the origin,
// its meshes loaded and shown; what could not be loaded is shown on the error line.
void LoadAssemblyToShadewright(const wChar* path);
