// Wavefront OBJ files in the editor (see ShadewrightObjModel.h).

#include "ShadewrightObjModel.h"
#include "ShadewrightTangents.h"
#include "EditorMessageLine.h"
#include "QE_FileIO.h"
#include "QE_Log.h"
#include "QE_StaticMeshList.h"

#include <cmath>
#include <cstring>
#include <cwchar>
#include <cwctype>
#include <vector>

ObjSubset::ObjSubset()
    : Positions(OBJ_VERTEX_LIST_STEP, OBJ_VERTEX_LIST_STEP), Tangents(OBJ_VERTEX_LIST_STEP, OBJ_VERTEX_LIST_STEP),
      Normals(OBJ_VERTEX_LIST_STEP, OBJ_VERTEX_LIST_STEP), Faces(OBJ_VERTEX_LIST_STEP, OBJ_VERTEX_LIST_STEP)
{
    for (CContainer<qeFloat2>& channel : TexCoords) {
        channel.CreateWithCapacity(OBJ_VERTEX_LIST_STEP, OBJ_VERTEX_LIST_STEP, 0);
    }
}

ObjModel::ObjModel() : Subsets(OBJ_SUBSET_LIST_STEP, OBJ_SUBSET_LIST_STEP) {}

void FreeObjModel(ObjModel* model)
{
    delete model;                              // the containers free their elements
}

void ObjExportMesh::Clear()
{
    delete[] Positions;
    delete[] Normals;
    delete[] TexCoords;
    delete[] Triangles;
    Positions = nullptr;
    Normals = nullptr;
    TexCoords = nullptr;
    Triangles = nullptr;
    PositionCount = NormalCount = TexCoordCount = TriangleCount = 0;
}
