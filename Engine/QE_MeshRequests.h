#pragma once
// The mesh manager's requests that assemblies make: creating a mesh with its instance,
// and reading a bone's transform from an instance's animation. The loading pipeline and
// the animation runtime own them; QE_MeshRequests.cpp holds the least of each until
// they land.

#include "QE_Types.h"
#include "QE_Container.h"
#include "QE_StaticMeshList.h"

#include <cstdint>

// A mesh id (instance << 16 | slot) for the file, or 0xffffffff when no slot or instance
// is left. Without a loader thread the file is read at once, whatever asynchronous says.
uint32_t CreateMesh(const wChar* fileName, bool unique, bool asynchronous, int32_t priority,
                    const wChar* materialFileName, CGrowableArray<AnimationFileName>* animationFiles,
                    const wChar* animationSystemFileName);

// The transform of bone index of an animated instance; false when the instance has no
// evaluated pose or the index is beyond its bone transforms.
bool GetAnimationBoneTransform(MeshInstance* instance, int32_t bone, qeMatrix* transform);
