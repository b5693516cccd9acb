// The files of a skinned model import (see ShadewrightSkinModel.h).

#include "ShadewrightSkinModel.h"
#include "ShadewrightState.h"
#include "QE_AnimationSystem.h"
#include "QE_AnimationWriters.h"
#include "QE_Log.h"
#include "QE_MaterialWriter.h"
#include "QE_StaticMeshList.h"

#include <cstring>
#include <cwchar>
#include <string>

namespace {

// Room for 259 characters and the terminating zero.
const size_t PATH_UNITS = 260;

// The path with its last three characters replaced.
std::wstring WithEnd(const wChar* path, const wChar* end)
{
    std::wstring name(path);
    // Only the last three characters go, so the point before them stays: "Ship.fbx" with "anisys"
    // gives "Ship.anisys". A path shorter than three characters becomes the new ending alone.
    name.resize(name.size() >= 3 ? name.size() - 3 : 0);
    return name + end;
}

// Bounded copy into a fixed array: a name that does not fit is logged and cut to capacity - 1
// characters, and the terminating zero is written in both cases. The capacity must be at least 1.
void CopyName(wChar* destination, size_t capacity, const std::wstring& name)
{
    size_t length = name.size();
    if (length >= capacity) {
        LogMessage(L"Error, void copywchar(), Str1Source larger than destination<%s>", name.c_str());
        length = capacity - 1;
    }
    memcpy(destination, name.c_str(), length * sizeof(wChar));
    destination[length] = 0;
}

}   // namespace

bool SaveSkinModel(QE_Mesh* mesh, const wChar* path)
{
    if (!mesh || !path || !path[0]) {
        LogMessage(L"Error! SaveSkinModel: no model or no path");
        return false;
    }
    wChar bounded[PATH_UNITS];
    CopyName(bounded, PATH_UNITS, path);
    const std::wstring model = WithEnd(bounded, L"mdl");
    // The mesh takes the new name before the write, so it keeps that name even when the write
    // fails.
    CopyName(mesh->FileName, MESH_NAME_CAPACITY, model);
    if (!mesh->SaveMeshToFileTxt(model.c_str(), VD_XYZNTUVSKINN)) {
        LogMessage(L"Error! SaveSkinModel <%s>: the model is not written", model.c_str());
        return false;
    }
    MeshInstance* instance = mesh->GetInstance(0);
    AnimationSystem* system = instance ? instance->Animation : nullptr;
    if (!system) {
        LogMessage(L"Error! SaveSkinModel mesh->AnimSystem is null.");
        return false;
    }
    bool written = true;
    const std::wstring material = WithEnd(bounded, L"mtr");
    // Zero means success here. A failure is only remembered, so the animation files and the graph
    // are still tried.
    if (SaveMeshMtrToFile(mesh, material.c_str()) != 0) {
        LogMessage(L"Error! SaveSkinModel <%s>: the material file is not written", material.c_str());
        written = false;
    }
    CopyName(mesh->MaterialFileName, MESH_NAME_CAPACITY, material);
    EditorState& state = GetEditorState();
    for (int32_t i = 0; i < mesh->AnimationFiles.Size; i++) {
        // Fresh copies for each file, so nothing done to the arrays during one call can reach the
        // editor's signs or the next file.
        float positionSigns[3], rotationSigns[3], scaleSigns[3];
        memcpy(positionSigns, state.BonePositionSigns, sizeof(positionSigns));
        memcpy(rotationSigns, state.BoneRotationSigns, sizeof(rotationSigns));
        memcpy(scaleSigns, state.BoneScaleSigns, sizeof(scaleSigns));
        // The call stands left of && on purpose: with "written" first, one failed file would stop
        // the later ones from being written.
        written = SaveAnimationToFileTxt(mesh, mesh->AnimationFiles.Data[i].Path, positionSigns, rotationSigns,
                                         scaleSigns, system->Output ? system->Output->Name : nullptr)
                  && written;
    }
    const std::wstring graph = WithEnd(bounded, L"anisys");
    // Runs before the save, so that a system without a graph has its default one when it is
    // written.
    InitAnimationAnimationSystem(system);
    written = SaveAnimationSystemFile(system, graph.c_str()) && written;
    return written;
}
