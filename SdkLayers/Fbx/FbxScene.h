#pragma once
// Our own FBX scene layer: the manager that owns everything made through it, the
// importer that reads a file (either encoding, FbxDocument.h) into a scene, and the
// scene's objects: nodes in a tree under the root node, their attributes (null,
// skeleton, mesh), meshes with control points, polygons and layers of elements
// (materials, normals, UV sets, tangents) and their deformers (skins of clusters, blend
// shapes), materials, and animation stacks with their takes, curve nodes and curves, by
// which a node's transform is evaluated at a time.
//
// Objects are kept by their file id with their class, built from the object table and
// joined by the connection list.
//
// Nothing here logs: a refused file gives false and its reason through
// FbxImporter::GetStatusText; the caller writes its own line.

#include "FbxDocument.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

struct FbxVector2 {
    double X = 0.0, Y = 0.0;
};

struct FbxVector4 {
    double X = 0.0, Y = 0.0, Z = 0.0, W = 0.0;
};

class FbxNode;
class FbxScene;
class FbxDeformer;

// An affine matrix as the layer keeps it: M[row][column] with the translation in row 3, so
// that a point p (a row) becomes p times M. The product A * B is B applied first, then A
// (as the SDK writes it), which in this layout is the row product B . A.
struct FbxAMatrix {
    double M[4][4];
    FbxAMatrix();                              // identity
    double Get(int row, int column) const { return M[row][column]; }
    // Translation, then Euler rotation in degrees (X applied first, then Y, then Z, unless
    // an order is given as in FbxNode::RotationOrder), then scaling, as T * R * S.
    void       SetTRS(const FbxVector4& translation, const FbxVector4& rotationDegrees, const FbxVector4& scaling,
                      int32_t rotationOrder = 0);
    FbxAMatrix Inverse() const;                // the identity for a singular matrix
    FbxAMatrix operator*(const FbxAMatrix& other) const;
};

// Time in the SDK's unit, 1/46186158000 s.
const int64_t FBX_TIME_PER_SECOND = 46186158000LL;
struct FbxTime {
    int64_t Value = 0;
    int64_t GetFrameCount30() const { return Value / (FBX_TIME_PER_SECOND / 30); }   // frames at 30 per second
    void    SetFrame30(int64_t frame) { Value = frame * (FBX_TIME_PER_SECOND / 30); }
    int64_t GetMilliSeconds() const { return Value / 46186158; }
    double  GetSecondDouble() const { return (double)Value / (double)FBX_TIME_PER_SECOND; }
};
struct FbxTimeSpan {
    FbxTime Start, Stop;
};
struct FbxTakeInfo {
    std::string Name;
    FbxTimeSpan LocalTimeSpan;
};

// An object of the file: its id, class ("Model", "Geometry", "Material", ...) and name.
class FbxObject {
public:
    virtual ~FbxObject() = default;
    int64_t     Id = 0;
    std::string ClassName;                     // the record's name in the object list
    std::string SubClass;                      // its third property ("Mesh", "Null", "LimbNode", ...)
    std::string Name;                          // without the "Class::" prefix, UTF-8
    const char* GetName() const { return Name.c_str(); }
};

enum FbxAttributeType : int32_t {
    FBX_ATTRIBUTE_UNKNOWN  = 0,
    FBX_ATTRIBUTE_NULL     = 1,
    FBX_ATTRIBUTE_MARKER   = 2,
    FBX_ATTRIBUTE_SKELETON = 3,
    FBX_ATTRIBUTE_MESH     = 4,
};

class FbxNodeAttribute : public FbxObject {
public:
    FbxAttributeType Type = FBX_ATTRIBUTE_UNKNOWN;
    FbxNode*         Node = nullptr;           // the first node that holds it
    FbxAttributeType GetAttributeType() const { return Type; }
    FbxNode*         GetNode() const { return Node; }
};

enum FbxMappingMode : int32_t {
    FBX_MAP_NONE, FBX_MAP_BY_CONTROL_POINT, FBX_MAP_BY_POLYGON_VERTEX, FBX_MAP_BY_POLYGON, FBX_MAP_BY_EDGE, FBX_MAP_ALL_SAME
};

enum FbxReferenceMode : int32_t { FBX_REF_DIRECT, FBX_REF_INDEX, FBX_REF_INDEX_TO_DIRECT };

enum FbxElementKind : int32_t { FBX_ELEMENT_NORMAL, FBX_ELEMENT_TANGENT, FBX_ELEMENT_UV, FBX_ELEMENT_MATERIAL, FBX_ELEMENT_KINDS };

// One layer element: how it maps onto the mesh, its direct array (vectors of up to four
// components) and its index array. The arrays are as the file gives them: an index may
// point outside the direct array, and the accessors below say so rather than read there.
class FbxLayerElement {
public:
    FbxElementKind          Kind = FBX_ELEMENT_NORMAL;
    int32_t                 TypedIndex = 0;    // its number among the mesh's elements of its kind
    std::string             Name;              // a UV set's name ("UVChannel_1", "Lightmap", ...)
    FbxMappingMode          Mapping = FBX_MAP_NONE;
    FbxReferenceMode        Reference = FBX_REF_DIRECT;
    std::vector<FbxVector4> Direct;
    std::vector<int32_t>    Index;

    FbxMappingMode   GetMappingMode() const { return Mapping; }
    FbxReferenceMode GetReferenceMode() const { return Reference; }
    int32_t          GetDirectCount() const { return (int32_t)Direct.size(); }
    int32_t          GetIndexCount() const { return (int32_t)Index.size(); }
    // False for an index outside the arrays.
    bool             GetDirect(int32_t index, FbxVector4* value) const;
    bool             GetIndex(int32_t index, int32_t* value) const;
};

// One layer: at most one element of each kind (the diffuse UV set for UVs).
class FbxLayer {
public:
    const FbxLayerElement* Elements[FBX_ELEMENT_KINDS] = {};
    const FbxLayerElement* GetNormals() const { return Elements[FBX_ELEMENT_NORMAL]; }
    const FbxLayerElement* GetTangents() const { return Elements[FBX_ELEMENT_TANGENT]; }
    const FbxLayerElement* GetUVs() const { return Elements[FBX_ELEMENT_UV]; }
    const FbxLayerElement* GetMaterials() const { return Elements[FBX_ELEMENT_MATERIAL]; }
};

class FbxMesh : public FbxNodeAttribute {
public:
    std::vector<FbxVector4>  ControlPoints;
    std::vector<int32_t>     PolygonStarts;    // first polygon-vertex of each polygon, and one past the last
    std::vector<int32_t>     PolygonVertices;  // control-point index of every polygon corner, checked
    std::vector<std::unique_ptr<FbxLayerElement>> Elements;
    std::vector<FbxLayer>    Layers;

    int32_t GetControlPointsCount() const { return (int32_t)ControlPoints.size(); }
    const FbxVector4* GetControlPoints() const { return ControlPoints.data(); }
    int32_t GetPolygonCount() const { return (int32_t)PolygonStarts.size() - 1; }
    int32_t GetPolygonSize(int32_t polygon) const;                  // -1 for a bad polygon
    int32_t GetPolygonVertex(int32_t polygon, int32_t corner) const; // control point, -1 for a bad corner
    int32_t GetPolygonVertexIndex(int32_t polygon, int32_t corner) const;   // running corner number, -1 if bad
    int32_t GetLayerCount() const { return (int32_t)Layers.size(); }
    const FbxLayer* GetLayer(int32_t index) const;                 // null beyond the layers
    // The element's value for the corner by its mapping and reference; false when the
    // element does not map there or an index leaves its arrays.
    bool    GetElementValue(const FbxLayerElement* element, int32_t polygon, int32_t corner, FbxVector4* value) const;
    // The polygon-vertex normal of layer 0; false (and zero) without one.
    bool    GetPolygonVertexNormal(int32_t polygon, int32_t corner, FbxVector4* normal) const;
    // The texture UV index of the corner in layer 0's UV set (its index array at the
    // running corner number); -1 without one or beyond it.
    int32_t GetTextureUVIndex(int32_t polygon, int32_t corner) const;
    // The UV of the corner in the set of that name; false when no set has the name or
    // its arrays do not reach.
    bool    GetPolygonVertexUV(int32_t polygon, int32_t corner, const char* setName, FbxVector2* uv) const;
    const FbxLayerElement* FindUVSet(const char* setName) const;
    // The material index of the polygon in layer 0 (its only index when it is the same for
    // all); -1 without a material element or beyond its index array.
    int32_t GetPolygonMaterialIndex(int32_t polygon) const;

    // Deformers connected to the geometry, in connection order.
    std::vector<FbxDeformer*> Deformers;
    int32_t      GetDeformerCount() const { return (int32_t)Deformers.size(); }
    FbxDeformer* GetDeformer(int32_t index) const;                   // null beyond them
    // The index-th deformer of that type (FBX_DEFORMER_SKIN, ...); null beyond them.
    FbxDeformer* GetDeformer(int32_t index, int32_t type) const;
};

enum FbxDeformerType : int32_t { FBX_DEFORMER_UNKNOWN = 0, FBX_DEFORMER_SKIN = 1, FBX_DEFORMER_BLENDSHAPE = 2 };

class FbxDeformer : public FbxObject {
public:
    FbxDeformerType DeformerType = FBX_DEFORMER_UNKNOWN;
    FbxDeformerType GetDeformerType() const { return DeformerType; }
};

// One bone's influence: the control points and weights, the link node (the bone) and the
// two matrices of the bind pose: the mesh's (Transform) and the bone's (TransformLink), both
// in scene space.
class FbxCluster : public FbxObject {
public:
    FbxNode*             Link = nullptr;
    std::vector<int32_t> Indices;
    std::vector<double>  Weights;              // as many as Indices (the reader checks)
    FbxAMatrix           Transform, TransformLink;
    FbxNode*      GetLink() const { return Link; }
    int32_t       GetControlPointIndicesCount() const { return (int32_t)Indices.size(); }
    const int32_t* GetControlPointIndices() const { return Indices.data(); }
    const double* GetControlPointWeights() const { return Weights.data(); }
    void          GetTransformMatrix(FbxAMatrix& out) const { out = Transform; }
    void          GetTransformLinkMatrix(FbxAMatrix& out) const { out = TransformLink; }
};

class FbxSkin : public FbxDeformer {
public:
    std::vector<FbxCluster*> Clusters;
    int32_t     GetClusterCount() const { return (int32_t)Clusters.size(); }
    FbxCluster* GetCluster(int32_t index) const;                     // null beyond them
};

class FbxBlendShape : public FbxDeformer {};

// Animation: a stack holds layers, a layer curve nodes; a curve node drives one of a node's
// three transform properties (0 translation, 1 rotation, 2 scaling) through up to three
// curves (x, y, z). A curve is keys of time and value, evaluated linearly between keys and
// held before the first and after the last.
class FbxAnimCurve : public FbxObject {
public:
    std::vector<int64_t> Times;
    std::vector<double>  Values;
    double Evaluate(int64_t time) const;       // 0 without keys
};

class FbxAnimCurveNode : public FbxObject {
public:
    FbxAnimCurve* Curves[3] = {};
};

class FbxAnimLayer : public FbxObject {};

class FbxAnimStack : public FbxObject {
public:
    FbxTime LocalStart, LocalStop;
    std::vector<FbxAnimLayer*> Layers;
};

class FbxSurfaceMaterial : public FbxObject {};

class FbxNode : public FbxObject {
public:
    FbxNode*                         Parent = nullptr;
    std::vector<FbxNode*>            Children;
    FbxNodeAttribute*                Attribute = nullptr;
    std::vector<FbxSurfaceMaterial*> Materials;
    FbxVector4 LclTranslation, LclRotation, LclScaling{ 1.0, 1.0, 1.0, 0.0 };
    FbxVector4 GeometricTranslation, GeometricRotation, GeometricScaling{ 1.0, 1.0, 1.0, 0.0 };
    // The rest of a node's transform: rotation and scaling offsets and pivots, the rotations
    // before and after its own, and the order of its Euler angles (0 XYZ, 1 XZY, 2 YZX,
    // 3 YXZ, 4 ZXY, 5 ZYX: the first letter turns first).
    FbxVector4 RotationOffset, RotationPivot, PreRotation, PostRotation, ScalingOffset, ScalingPivot;
    int32_t    RotationOrder = 0;

    int32_t           GetChildCount() const { return (int32_t)Children.size(); }
    FbxNode*          GetChild(int32_t index) const;              // null beyond the children
    FbxNodeAttribute* GetNodeAttribute() const { return Attribute; }
    FbxMesh*          GetNodeMesh() const;                        // the attribute when it is a mesh (GetMesh is the engine's mesh look-up)
    int32_t           GetMaterialCount() const { return (int32_t)Materials.size(); }
    FbxSurfaceMaterial* GetMaterial(int32_t index) const;

    FbxAnimCurveNode* Animated[3] = {};        // translation, rotation, scaling (the first connected)
    // The node's own transform at the time (its curves, else its Lcl values), and its
    // transform in the scene: the parents' global times its local.
    FbxAMatrix EvaluateLocalTransform(const FbxTime& time) const;
    FbxAMatrix EvaluateGlobalTransform(const FbxTime& time) const;
    // The geometric offset of the attribute: geometric translation, rotation and scaling.
    FbxAMatrix GeometricTransform() const;
};

class FbxScene {
public:
    FbxScene();
    FbxNode*  GetRootNode() { return &Root; }
    int32_t   GetMaterialCount() const;
    void      Clear();

    FbxNode                                        Root;        // id 0, "RootNode"
    std::map<int64_t, std::unique_ptr<FbxObject>> Objects;      // by file id
    std::vector<FbxSurfaceMaterial*>               Materials;   // in file order
    std::vector<FbxAnimStack*>                     AnimStacks;  // in file order
    std::vector<FbxTakeInfo>                       Takes;       // the "Takes" list, else one per stack from its span

    int32_t       GetAnimStackCount() const { return (int32_t)AnimStacks.size(); }
    FbxAnimStack* GetAnimStack(int32_t index) const;              // null beyond them
    const FbxTakeInfo* GetTakeInfo(const std::string& name) const; // null when no take has the name
};

class FbxIOSettings {
public:
    std::string Name;
};

class FbxImporter;

// Owns the settings, importers and scenes made through it; Destroy releases them all.
class FbxManager {
public:
    static FbxManager* Create();
    void Destroy();
    FbxIOSettings* CreateIOSettings(const char* name);
    void           SetIOSettings(FbxIOSettings* settings) { Settings = settings; }
    FbxIOSettings* GetIOSettings() const { return Settings; }
    FbxImporter*   CreateImporter(const char* name);
    FbxScene*      CreateScene(const char* name);
    void           DestroyImporter(FbxImporter* importer);

private:
    FbxManager() = default;
    FbxIOSettings*                              Settings = nullptr;
    std::vector<std::unique_ptr<FbxIOSettings>> AllSettings;
    std::vector<std::unique_ptr<FbxImporter>>   Importers;
    std::vector<std::unique_ptr<FbxScene>>      Scenes;
};

const int FBX_FORMAT_DETECT = -1;

class FbxImporter {
public:
    // Reads the file (a UTF-8 path) and checks its records; false with the reason.
    bool Initialize(const char* utf8Path, int fileFormat, FbxIOSettings* settings);
    // Builds the scene from the file read by Initialize; false with the reason, the scene then empty.
    bool Import(FbxScene* scene);
    // The same two steps from bytes in memory.
    bool InitializeFromBytes(const uint8_t* data, size_t size);
    const char* GetStatusText() const { return Status.c_str(); }
    bool IsBinary() const { return Document.Binary; }
    uint32_t GetFileVersion() const { return Document.Version; }

private:
    FbxDocument Document;
    bool        Ready = false;
    std::string Status;
};

// The scene of a record tree (what Import does after reading); false with the reason.
bool FbxBuildScene(const FbxDocument& document, FbxScene* scene, std::string* error);
