#include "ShadewrightModelResave.h"
#include "EditorMessageLine.h"
#include "ShadewrightDialogs.h"
#include "ShadewrightObjModel.h"
#include "QE_EngineGlobal.h"
#include "QE_Log.h"
#include "QE_MeshWriters.h"
#include "QE_StaticMeshList.h"
#include "QE_String.h"
#include "QE_Windows.h"

#include <windows.h>
#include <string>

namespace {

void ReportResaveError(const wChar* format, const wChar* path)
{
    EnsureEditorErrorLine();
    EditorErrorLine->Print(format, path);
    LogMessage(format, path);
}

void ReportResaved(const wChar* format, const wChar* path)
{
    EnsureEditorInfoLine();
    EditorInfoLine->Print(format, path);
    LogMessage(format, path);
}

// The model of the open dialog loaded as a copy of its own, so a model open in the editor
// is neither reused nor changed; its id (the caller releases it), or -1 with the message.
uint32_t ChooseAndLoadModel(const wChar* title, const char* command, QE_Mesh** mesh)
{
    *mesh = nullptr;
    wChar current[256] = {};
    GetCurrentDirectoryW(256, current);
    wChar source[512] = {};
    if (!OpenFileDialog(title, L"mdl", L"mdl\0*.mdl\0All Files\0*.*\0\0", current, source, QEngine->WorkingDirectory, 512)) {
        return 0xFFFFFFFFu;
    }
    const uint32_t id = CreateMesh(source, true, false, 0, nullptr, nullptr, nullptr);
    if (id == 0xFFFFFFFFu) {
        ReportResaveError(L"Error can't load mesh <%s>", source);
        return id;
    }
    *mesh = GetMeshChecked(id, "ShadewrightFunction", __LINE__, command);
    if (!*mesh) {
        ReportResaveError(L"Error can't get loaded mesh <%s>", source);
        ReleaseMesh(id);
        return 0xFFFFFFFFu;
    }
    return id;
}

// The save dialog's answer (relative to the data root), or false when it was cancelled.
bool ChooseTarget(const wChar* title, const wChar* extension, wChar* target)
{
    wChar current[256] = {};
    GetCurrentDirectoryW(256, current);
    return SaveFileDialog(title, extension, current, target, QEngine->WorkingDirectory, 512) != 0;
}

std::wstring ObjPathOf(const wChar* target)
{
    const std::wstring path = target;
    return (path.size() > 4 ? path.substr(0, path.size() - 4) : std::wstring()) + L".obj";
}

void SaveAsObj(QE_Mesh* mesh, const wChar* target, bool reverseWinding)
{
    const std::wstring path = ObjPathOf(target);
    ObjExportMesh record;
    GetMeshVerticesForObj(&record, mesh, reverseWinding);
    if (ExportMeshToObj(&record, path.c_str())) {
        ReportResaved(L"Mesh saved to obj <%s>", path.c_str());
    } else {
        ReportResaveError(L"Error! Mesh not saved to obj <%s>", path.c_str());
    }
}

}   // namespace

/*
================
ReSaveMorvaModelToObj

Any vertex type; each triangle's corners in reversed order.
================
*/
void ReSaveMorvaModelToObj()
{
    QE_Mesh* mesh = nullptr;
    const uint32_t id = ChooseAndLoadModel(L"Load Morva Model", "ReSaveMorvaModelToObj", &mesh);
    if (!mesh) {
        return;
    }
    wChar target[512] = {};
    if (ChooseTarget(L"Save Morva Model to Obj Model", L"obj", target)) {
        SaveAsObj(mesh, target, true);
    }
    ReleaseMesh(id);
}

/*
================
ReSaveMorvaCollisionModelToBin

A collision model (vertex type XYZ) written in the legacy binary collision form.
================
*/
void ReSaveMorvaCollisionModelToBin()
{
    QE_Mesh* mesh = nullptr;
    const uint32_t id = ChooseAndLoadModel(L"Load Morva Collision Model", "ReSaveMorvaCollisionModelToBin", &mesh);
    if (!mesh) {
        return;
    }
    wChar target[512] = {};
    if (mesh->MeshVertexBuffer.VertexType != VD_XYZ) {
        EditorMessageBox(L"Colision format not XYZ.", L"Error", MB_OK);
    } else if (ChooseTarget(L"Save Morva Collision Bin Model", L"mdl", target)) {
        if (mesh->SaveCollisionModelToBin(target)) {
            ReportResaved(L"Mesh saved to collision bin <%s>", target);
        } else {
            ReportResaveError(L"Error! Mesh not saved to collision bin <%s>", target);
        }
    }
    ReleaseMesh(id);
}

/*
================
ReSaveMorvaCollisionModel

A collision model (vertex type XYZ) written as the text collision model, or as an OBJ file
beside the chosen name (its corners in stored order).
================
*/
void ReSaveMorvaCollisionModel(bool asObj)
{
    QE_Mesh* mesh = nullptr;
    const uint32_t id = ChooseAndLoadModel(L"Load Morva Collision Model", "ReSaveMorvaCollisionModel", &mesh);
    if (!mesh) {
        return;
    }
    wChar target[512] = {};
    if (mesh->MeshVertexBuffer.VertexType != VD_XYZ) {
        wChar text[64];
        FormatString(text, L"Colision format not XYZ. %d", mesh->MeshVertexBuffer.VertexType);
        EditorMessageBox(text, L"Error", MB_OK);
        ReportResaveError(L"Error %s", text);
    } else if (ChooseTarget(asObj ? L"Save Morva Collision Obj Model" : L"Save Morva Collision Txt Model", L"mdl", target)) {
        if (asObj) {
            SaveAsObj(mesh, target, false);
        } else if (SaveCollisionMeshToFileTxt(target, mesh)) {
            ReportResaved(L"Mesh saved to collision txt <%s>", target);
        } else {
            ReportResaveError(L"Error! Mesh not saved to collision txt <%s>", target);
        }
    }
    ReleaseMesh(id);
}
