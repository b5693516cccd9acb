#include "ShadewrightModelResave.h"
#include "EditorMessageLine.h"
#include "ShadewrightObjModel.h"
#include "QE_EngineGlobal.h"
#include "QE_Log.h"
#include "QE_StaticMeshList.h"
#include "QE_Windows.h"

#include <windows.h>
#include <string>

static void ReportResaveError(const wChar* format, const wChar* path)
{
    EnsureEditorErrorLine();
    EditorErrorLine->Print(format, path);
    LogMessage(format, path);
}

/*
================
ReSaveMorvaModelToObj

The model is loaded as a copy of its own, so a model open in the editor is neither reused
nor changed, and the copy is given back once the OBJ file is written.
================
*/
void ReSaveMorvaModelToObj()
{
    wChar current[256] = {};
    GetCurrentDirectoryW(256, current);
    wChar source[512] = {};
    if (!OpenFileDialog(L"Load Morva Model", L"mdl", L"mdl\0*.mdl\0All Files\0*.*\0\0", current, source,
                        QEngine->WorkingDirectory, 512)) {
        return;
    }
    const uint32_t id = CreateMesh(source, true, false, 0, nullptr, nullptr, nullptr);
    if (id == 0xFFFFFFFFu) {
        ReportResaveError(L"Error can't load mesh <%s>", source);
        return;
    }
    QE_Mesh* mesh = GetMeshChecked(id, "ShadewrightFunction", __LINE__, "ReSaveMorvaModelToObj");
    if (!mesh) {
        ReportResaveError(L"Error can't get loaded mesh <%s>", source);
        ReleaseMesh(id);
        return;
    }
    GetCurrentDirectoryW(256, current);
    wChar target[512] = {};
    if (SaveFileDialog(L"Save Morva Model to Obj Model", L"obj", current, target, QEngine->WorkingDirectory, 512)) {
        std::wstring path = target;
        path = (path.size() > 4 ? path.substr(0, path.size() - 4) : std::wstring()) + L".obj";
        ObjExportMesh record;
        GetMeshVerticesForObj(&record, mesh, true);
        if (ExportMeshToObj(&record, path.c_str())) {
            EnsureEditorInfoLine();
            EditorInfoLine->Print(L"Mesh saved to obj <%s>", path.c_str());
            LogMessage(L"Mesh saved to obj <%s>", path.c_str());
        } else {
            ReportResaveError(L"Error! Mesh not saved to obj <%s>", path.c_str());
        }
    }
    ReleaseMesh(id);
}
