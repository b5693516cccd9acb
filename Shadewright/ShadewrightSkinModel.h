#pragma once
// The four files of a freshly imported skinned model, beside its FBX file P: the text model
// (P ending "mdl", skinned vertices), its material file ("mtr"), every animation file of the
// mesh's list (text form, with the editor's bone sign triples) and the animation system
// ("anisys", the default graph of one node per clip when the system has none).

#include "QE_Types.h"

class QE_Mesh;

// False, logged, when a file could not be written or the mesh's first instance has no
// animation system (only the text model is written then).
bool SaveSkinModel(QE_Mesh* mesh, const wChar* path);
