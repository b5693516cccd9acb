#pragma once
// The editor's FBX import: a scene read through the FBX layer (SdkLayers/Fbx) becomes one
// engine mesh in a new slot: a static model with one UV set (mode 4) or two (mode 9), or
// collision geometry (mode 0: one collision mesh, or one text collision file per
// material range loaded into the edited assembly's collision list). Skinned models and
// animations (mode 7) go to the skinned import.
//
// Only the direct children of the scene's root node are imported, and a node's own
// transform in the scene is not applied: vertices are the mesh's control points with y
// negated, then turned by the option matrices. Every polygon corner is a vertex of its
// own (no welding), so vertex count and index count agree.

#include "QE_Types.h"
#include "QE_Math.h"
#include "ShadewrightState.h"

#include <cstdint>

class QE_Mesh;
class QE_AssemblyMesh;
class FbxScene;
class FbxMesh;
struct FbxVector4;

// The third argument of the import.
enum FbxImportMode : int32_t {
    ImportCollision        = 0,
    ImportStaticModel      = 4,
    ImportSkinnedModel     = 7,
    ImportStaticModelTwoUV = 9,
};

// The material file every imported subset's material is made from.
extern const wChar* const FBX_DEFAULT_MATERIAL_FILE;   // "MorvaData\Models\DefaultMaterial.mdl"
const int32_t FBX_MATERIAL_NAME_LENGTH = 63;           // characters of a node name a material takes

// Row-vector matrices (a point p becomes p times M) of one import: the vertex matrix is
// the vertex flips then the optional turn of -pi/2 about X; the normal matrix the normal
// flips then the same turn.
void BuildImportAxisMatrices(const FbxImportOptions& options, qeMatrix* vertexMatrix, qeMatrix* normalMatrix);

// The FlipTan flags force the sign of a tangent component: with mirrorPositiveTangent a
// negative component is negated, without it a zero or positive one.
qeFloat3 ApplyTangentSignOptions(const qeFloat3& tangent, const FbxImportOptions& options);

// Imports the FBX file at path (ignored is passed by callers and not read). Modes 4 and
// 9 set target's mesh id to the new mesh and return it; mode 0 returns the collision mesh,
// or none when splitCollisionByMaterial is on (the files it wrote are in the collision
// list then). None, with an "Error!" line, for a file that cannot be read, a scene with
// nothing to import or an unknown mode; the mesh list and the target are then as before.
QE_Mesh* Shadewright_ImportModel_FBX(const wChar* path, uint16_t ignored, int32_t mode, QE_AssemblyMesh* target,
                                     bool addToCollisionList, bool splitCollisionByMaterial, bool animationOnly);

// True when a mesh of the file's scene carries a skin deformer (false for a file not read).
bool IsSkinnedFbxFile(const wChar* path);
// The toolbar's "Add New Mesh" with an .fbx file and an .fbx dropped on the window while the
// assembly editor is shown: a new mesh element appended to the current assembly receives
// the mode-4 import, or the mode-7 import (skinned, saved beside the file) when the scene
// is skinned. False, with the element taken back, when there is no current assembly or the
// import gives none.
bool ImportFbxAsNewAssemblyPart(const wChar* path);

// The corner readers the static and the skinned import share.
// An imported mesh's vertex buffer started empty for the vertex type with a list of its
// own; false when no list could be made.
bool StartImportedVertexBuffer(QE_Mesh* mesh, int32_t vertexType);

qeFloat3 FbxToFloat3(const FbxVector4& v);
qeFloat3 FbxNormalised(const qeFloat3& v);   // a zero vector stays zero
// The diffuse UV of layer 0 for the corner: by control point the direct array at the
// control point; by polygon vertex the direct array at the corner's texture UV index (or at
// the running corner number for a direct array); any other mapping its first entry. An
// index outside the direct array gives (0,0) and is counted in badIndices when given.
qeFloat2 FbxCornerUV(const FbxMesh* mesh, int32_t polygon, int32_t corner, int32_t* badIndices = nullptr);
