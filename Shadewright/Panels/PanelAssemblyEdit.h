#pragma once
// The assembly editor's operations on parts (editor panel 7): the context menus of its lists
// and what their entries do (adding, cloning, saving, deleting parts, levels of detail,
// collision meshes), the hit model, replacing a mesh part's model or materials, the
// double-click that opens a part's own editor and the eye column that shows and hides a
// part. Every operation works on the given assembly (the panel passes the current one);
// the panel rebuilds its part list after each. Paths are relative to the data root.

#include "QE_Types.h"

#include <cstdint>
#include <string>

class QE_Assembly;
class CParticleEmiter;
class CLightEmitter;
class CBeamEmiter;
struct MeshInstance;

// The menu contexts: which menu of the panel was opened last.
enum AssemblyMenuContext : int32_t {
    AMC_ADD = 0, AMC_LOD_BELOW = 1, AMC_LOD_ROW = 2, AMC_COLLISION_ROW = 3, AMC_COLLISION_BELOW = 4,
    AMC_MESH_ROW = 5, AMC_PARTICLE_ROW = 6, AMC_LIGHT_ROW = 7, AMC_ANIMATION_ROW = 12,
};

const wChar* const ASSEMBLY_BOX_MODEL = L"MorvaData\\Models\\Box\\Box.mdl";
const wChar* const ASSEMBLY_DEFAULT_LIGHT = L"MorvaData\\Models\\DefaultLight.lem";
const float        ASSEMBLY_NEW_LOD_DISTANCE = 2000.0f;
const float        ASSEMBLY_NEW_LOD_STREAM_DISTANCE = 3000.0f;
const float        ASSEMBLY_NEW_BEAM_LIFETIME = 1.01f;
const float        ASSEMBLY_MIN_LIGHT_DISTANCE = 1.0f;

// A new instance's reset: position and previous position 0, rotation 0, scale 1, the state
// flag byte 0; the angular speed too when asked.
void ResetAssemblyInstance(MeshInstance* instance, bool angularSpeed);

// Adding (the add menu). Each appends to the assembly and returns the element's index, -1
// (logged) when there is no assembly or the element could not be made (nothing is kept).
int32_t AddAssemblyBoxMesh(QE_Assembly* assembly);
int32_t AddAssemblyParticle(QE_Assembly* assembly);
int32_t AddAssemblyBeam(QE_Assembly* assembly);
int32_t AddAssemblyLight(QE_Assembly* assembly);
// An FBX model into a new mesh element (mode 7 skinned, 9 with two texture sets); a file
// that gives no mesh takes the element back.
int32_t AddAssemblyFbxModel(QE_Assembly* assembly, const wChar* path, int32_t mode);

// Cloning a mesh part, particle emitter or light emitter (kinds of AssemblyPartKind): the
// copy's index, -1 for another kind or an index the assembly does not have.
int32_t CloneAssemblyPart(QE_Assembly* assembly, int32_t kind, int32_t index);
// Deleting a mesh part (its levels of detail too), particle emitter, light emitter or beam;
// dummies and flares are kept. True when an element went.
bool DeleteAssemblyPart(QE_Assembly* assembly, int32_t kind, int32_t index);

// The mesh part as a text model of type 4 at the path and its materials beside it (".mtr"
// in place of the extension, or added when the path has none); the mesh takes both names
// only when both were written. False, logged, otherwise.
bool SaveAssemblyMeshAsStatic(QE_Assembly* assembly, int32_t element, const wChar* path);

// The facial blend-shape names the mesh row's "AlignBlendShapes" builds: 52 in each form, the
// short one with "_L" and "_R" ("eyeSquint_L"), the long one with "Left" and "Right"
// ("eyeSquintLeft"); names without a side ("jawOpen") are the same in both. Entry i of one
// table is the same shape as entry i of the other.
const int32_t FACIAL_BLEND_SHAPE_COUNT = 52;
void BuildFacialBlendShapeNames(std::wstring (&shortNames)[FACIAL_BLEND_SHAPE_COUNT],
                                std::wstring (&longNames)[FACIAL_BLEND_SHAPE_COUNT]);
// The entry: both tables built, nothing of the mesh changed (what aligning its blend shapes
// to them should do is not decided); the count of names built in each table.
int32_t AlignBlendShapes(QE_Assembly* assembly, int32_t element);

// Levels of detail of a mesh part (lod: 0 for the first level).
int32_t AddAssemblyLod(QE_Assembly* assembly, int32_t element, const wChar* path);
bool    DeleteAssemblyLod(QE_Assembly* assembly, int32_t element, int32_t lod);
// The level's mesh takes copies of the part mesh's materials and is written again to its
// own file in its own form (a binary model stays binary). False, logged, when it cannot.
bool    CopyMaterialToAssemblyLod(QE_Assembly* assembly, int32_t element, int32_t lod);

// Collision meshes: one added from a model file (its list position, -1 when none could be
// made), one released and removed (the last takes its place), all of an FBX file split by
// material. RefreshCollisionList refills LSB_COLLISION from the current assembly.
int32_t AddAssemblyCollisionMesh(QE_Assembly* assembly, const wChar* path);
bool    DeleteAssemblyCollisionMesh(QE_Assembly* assembly, int32_t position);
bool    AddAllAssemblyCollisionMeshes(QE_Assembly* assembly, const wChar* fbxPath);
void    RefreshCollisionList();
MeshInstance* GetSelectedCollisionInstance();

// The hit model from an ".mdl" (any case) or an ".fbx" file, whose mesh is written as a
// text collision model beside it with the extension ".mdl" and loaded from there. An FBX
// file whose ".mdl" already exists is refused (the file is kept), as is any other
// extension; the old hit model is given back only once the new one is there.
bool SetAssemblyHitModel(QE_Assembly* assembly, const wChar* path);

// The mesh element whose mesh is the selected mesh: its model replaced from the file (the
// loaders' messages on the error line) or its materials read from a material file in place
// of the ones it had. False when no mesh part is selected.
bool ReplaceSelectedAssemblyModel(QE_Assembly* assembly, const wChar* path);
bool LoadSelectedAssemblyMaterials(QE_Assembly* assembly, const wChar* path);

// The eye column of a row: shows or hides the part (a mesh with its levels of detail).
void ToggleAssemblyPartShown(QE_Assembly* assembly, int32_t kind, int32_t index);

// The part's own editor for a double-clicked row: mesh, the material editor (with a
// selected mesh); particle, the particle editor on that emitter; beam, the beam editor on
// that beam; flare, the ambient editor; dummy and light rows open nothing. Panels 7 and 27
// are hidden in every case.
void OpenAssemblyPartEditor(int32_t kind, int32_t index);

// The panel's menus, confirmations, double-click and eye column, once per frame while
// panel 7 is shown (steps 1 to 4 of its input and the eye): false when a file dialog was
// cancelled, which ends the panel's input for the frame.
bool UpdateAssemblyPartOperations();
int32_t GetAssemblyMenuContext();
// The entry chosen in the menu of a context, as the frame would carry it out.
bool RunAssemblyMenuEntry(int32_t context, const wChar* entry);
// The file buttons of a mesh part and the hit model (BTN_MODELFILE, BTN_MATERIALFILE,
// BTN_ANIMFILE, BTN_MODELHITT) and the collision panel's buttons: false on a cancelled dialog.
bool UpdateAssemblyFileButtons();
void UpdateCollisionPanel();
