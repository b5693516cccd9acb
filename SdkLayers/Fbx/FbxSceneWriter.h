#pragma once
// Small scenes for the tests, written as FBX 7 records: nodes under the root (each with
// an optional mesh and its materials), meshes with control points, polygons of any size,
// normals, tangents, named UV sets on layers of their own and per-polygon material
// numbers. FbxSceneDocument gives the records; FbxDocumentWriter.h writes them in
// either encoding.

#include "FbxDocument.h"
#include "FbxScene.h"

#include <string>
#include <vector>

struct FbxWriterElement {
    FbxMappingMode          Mapping = FBX_MAP_BY_POLYGON_VERTEX;
    bool                    Indexed = false;   // IndexToDirect with Index, else Direct
    std::vector<FbxVector4> Values;            // UVs use X and Y
    std::vector<int32_t>    Index;
};

struct FbxWriterUVSet {
    std::string      Name;
    FbxWriterElement Element;
};

struct FbxWriterMesh {
    std::vector<FbxVector4>           Points;
    std::vector<std::vector<int32_t>> Polygons;   // control-point numbers per polygon
    bool                              HasNormals = false;
    FbxWriterElement                  Normals;
    bool                              HasTangents = false;
    FbxWriterElement                  Tangents;
    std::vector<FbxWriterUVSet>       UVSets;     // set i on layer i
    std::vector<int32_t>              PolygonMaterials;   // one per polygon, or one for all, or none
};

struct FbxWriterNode {
    std::string              Name;
    std::string              Kind = "Mesh";    // "Mesh", "Null", "LimbNode"
    int32_t                  Parent = -1;      // a node before it, -1 for the root
    bool                     HasMesh = false;
    FbxWriterMesh            Mesh;
    std::vector<std::string> Materials;        // names; each a material object of its own
    FbxVector4               Translation;      // "Lcl Translation"
};

struct FbxWriterScene {
    std::vector<FbxWriterNode> Nodes;
};

FbxDocument FbxSceneDocument(const FbxWriterScene& scene, uint32_t version);

// A unit cube of 6 quads or 12 triangles with per-corner normals and one UV set.
FbxWriterMesh FbxCubeMesh(bool quads);
