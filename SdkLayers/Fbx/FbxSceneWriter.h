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

// One bone's influence on a mesh: the bone node (its number in the scene's list), control
// points and weights, and the two bind matrices (row 3 the translation).
struct FbxWriterCluster {
    int32_t              Bone = -1;
    std::vector<int32_t> Indices;
    std::vector<double>  Weights;
    FbxAMatrix           Transform, TransformLink;
};

struct FbxWriterNode {
    std::string              Name;
    std::string              Kind = "Mesh";    // "Mesh", "Null", "LimbNode"
    int32_t                  Parent = -1;      // a node before it, -1 for the root
    bool                     HasMesh = false;
    FbxWriterMesh            Mesh;
    std::vector<std::string> Materials;        // names; each a material object of its own
    FbxVector4               Translation;      // "Lcl Translation"
    FbxVector4               Rotation;         // "Lcl Rotation", degrees
    FbxVector4               GeometricTranslation;   // the attribute's offset from the node
    FbxVector4               PreRotation;      // degrees
    FbxVector4               RotationPivot;
    int32_t                  RotationOrder = 0;   // as FbxNode::RotationOrder
    bool                     BlendShapeFirst = false;   // a blend-shape deformer before the skin
    std::vector<FbxWriterCluster> Clusters;    // a skin of these clusters on the mesh when not empty
};

// One animated channel: a node's translation (0), rotation (1) or scaling (2), component
// x, y or z, its keys in seconds.
struct FbxWriterCurve {
    int32_t             Node = 0;
    int32_t             Property = 0;
    int32_t             Component = 0;
    std::vector<double> Times;
    std::vector<double> Values;
};

struct FbxWriterScene {
    std::vector<FbxWriterNode> Nodes;
    std::string                 StackName;     // an animation stack of one layer when not empty
    double                      StackStart = 0.0, StackStop = 0.0;   // seconds
    bool                        WriteTakes = true;   // also the "Takes" list naming the stack
    std::vector<FbxWriterCurve> Curves;
};

FbxDocument FbxSceneDocument(const FbxWriterScene& scene, uint32_t version);

// A unit cube of 6 quads or 12 triangles with per-corner normals and one UV set.
FbxWriterMesh FbxCubeMesh(bool quads);

// A skinned character for the tests: a null "Armature" holding the bones "Hip" and "Leg"
// (Leg under Hip, one unit up), a mesh "Body" of four control points (two triangles and a
// quad) skinned to both bones (Hip: points 0 and 1 fully, point 2 by half; Leg: point 2 by
// half, point 3 fully), and the stack "Armature|Walk Cycle" over one second in which Hip
// moves two units along x and Leg turns 90 degrees about z.
FbxWriterScene FbxSkinnedTestScene();
