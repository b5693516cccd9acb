/*
 * Turns a plain description of a scene (nodes, meshes, skin clusters, curves) into an FBX record
 * tree in memory; nothing here encodes bytes or touches a file. The small helpers make typed
 * properties and hang named records under a parent. FbxSceneDocument drives them, drawing object
 * ids from one running counter, placing the objects under Objects and expressing their relations
 * only as id pairs under Connections. Models come first, then skins, then animation, because the
 * later passes look up model ids by node index. FbxCubeMesh and FbxSkinnedTestScene build
 * ready-made input for it.
 */
#include "FbxSceneWriter.h"

#include <cmath>
#include <utility>

namespace {

FbxProperty Text(const std::string& text)
{
    FbxProperty p;
    p.Type = 'S';
    p.Text = text;
    return p;
}

// The value sits in a 64-bit field whatever the type; the code alone tells the width. Ids and
// times use the default 'L' (64 bits), while versions, typed indices and enums pass 'I' (32 bits).
// The value is not checked against the narrower range.
FbxProperty Integer(int64_t value, char type = 'L')
{
    FbxProperty p;
    p.Type = type;
    p.Integer = value;
    return p;
}

FbxProperty Real(double value)
{
    FbxProperty p;
    p.Type = 'D';
    p.Real = value;
    return p;
}

// Each record is its own heap allocation held by the parent, so the returned reference stays good
// while siblings are added later. FbxSceneDocument relies on this: it keeps references to Objects
// and Connections while the tree grows around them.
FbxRecord& Add(FbxRecord& parent, const char* name, std::vector<FbxProperty> properties = {})
{
    parent.Children.push_back(std::make_unique<FbxRecord>());
    FbxRecord& record = *parent.Children.back();
    record.Name = name;
    record.Properties = std::move(properties);
    return record;
}

// Lower-case 'd' marks a whole array in one property, where Real's 'D' is a single number. An
// empty vector still gives the record, with an empty array.
void AddReals(FbxRecord& parent, const char* name, const std::vector<double>& values)
{
    FbxProperty p;
    p.Type = 'd';
    p.Reals = values;
    Add(parent, name, { p });
}

void AddIntegers(FbxRecord& parent, const char* name, const std::vector<int32_t>& values)
{
    FbxProperty p;
    p.Type = 'i';
    // Copied by element because the field also holds 64-bit key times, so its numbers are wider
    // than these.
    p.Integers.assign(values.begin(), values.end());
    Add(parent, name, { p });
}

const char* MappingName(FbxMappingMode mode)
{
    switch (mode) {
    case FBX_MAP_BY_CONTROL_POINT: return "ByControlPoint";
    case FBX_MAP_BY_POLYGON: return "ByPolygon";
    case FBX_MAP_ALL_SAME: return "AllSame";
    case FBX_MAP_BY_EDGE: return "ByEdge";
    // Takes FBX_MAP_BY_POLYGON_VERTEX and also FBX_MAP_NONE, so an element with no mapping set is
    // written as one value per corner.
    default: return "ByPolygonVertex";
    }
}

// Writes one layer element: its mapping, its reference mode, the flattened direct array and, only
// when indexed, the index array. Value and index counts are not compared with the mesh here, so
// the caller must supply as many as the mapping calls for.
void AddElement(FbxRecord& geometry, const char* record, int32_t typedIndex, const std::string& name,
                const FbxWriterElement& element, const char* directName, const char* indexName, int components)
{
    FbxRecord& out = Add(geometry, record, { Integer(typedIndex, 'I') });
    Add(out, "Version", { Integer(101, 'I') });
    Add(out, "Name", { Text(name) });
    Add(out, "MappingInformationType", { Text(MappingName(element.Mapping)) });
    Add(out, "ReferenceInformationType", { Text(element.Indexed ? "IndexToDirect" : "Direct") });
    std::vector<double> values;
    for (const FbxVector4& v : element.Values) {
        const double parts[4] = { v.X, v.Y, v.Z, v.W };
        // Keeps the first components of the four, at most 4: a UV (1, 1, 0, 0) with components 2
        // adds 1, 1, and a normal with 3 drops W.
        values.insert(values.end(), parts, parts + components);
    }
    AddReals(out, directName, values);
    if (element.Indexed) {
        AddIntegers(out, indexName, element.Index);
    }
}

// A layer does not hold the element itself but names it by record type and typed index; the pair
// must match a record that AddElement or AddGeometry wrote in the same geometry.
void AddLayerEntry(FbxRecord& layer, const char* type, int32_t typedIndex)
{
    FbxRecord& entry = Add(layer, "LayerElement");
    Add(entry, "Type", { Text(type) });
    Add(entry, "TypedIndex", { Integer(typedIndex, 'I') });
}

// Writes the mesh under the given id, which the caller must also use when connecting the geometry
// to its model. Elements are written first and the layers that point to them last.
void AddGeometry(FbxRecord& objects, int64_t id, const FbxWriterNode& node)
{
    const FbxWriterMesh& mesh = node.Mesh;
    FbxRecord& geometry = Add(objects, "Geometry", { Integer(id), Text("Geometry::" + node.Name), Text("Mesh") });
    std::vector<double> points;
    for (const FbxVector4& p : mesh.Points) {
        points.insert(points.end(), { p.X, p.Y, p.Z });
    }
    AddReals(geometry, "Vertices", points);
    std::vector<int32_t> corners;
    for (const auto& polygon : mesh.Polygons) {
        for (size_t k = 0; k < polygon.size(); k++) {
            // The last corner of a polygon is stored as its bitwise complement, -index - 1, which
            // is how a reader finds the polygon's end in the flat list. The face 0, 2, 3, 1
            // becomes 0, 2, 3, -2. Complement rather than negation keeps index 0 recognisable as
            // an end, since it turns into -1.
            corners.push_back(k + 1 == polygon.size() ? ~polygon[k] : polygon[k]);
        }
    }
    AddIntegers(geometry, "PolygonVertexIndex", corners);
    Add(geometry, "GeometryVersion", { Integer(124, 'I') });
    if (mesh.HasNormals) {
        AddElement(geometry, "LayerElementNormal", 0, "", mesh.Normals, "Normals", "NormalsIndex", 3);
    }
    if (mesh.HasTangents) {
        AddElement(geometry, "LayerElementTangent", 0, "", mesh.Tangents, "Tangents", "TangentsIndex", 3);
    }
    for (size_t i = 0; i < mesh.UVSets.size(); i++) {
        AddElement(geometry, "LayerElementUV", (int32_t)i, mesh.UVSets[i].Name, mesh.UVSets[i].Element, "UV", "UVIndex", 2);
    }
    // Unlike the other elements this one has no direct array: the numbers select among the
    // materials connected to the node, counted in connection order.
    if (!mesh.PolygonMaterials.empty()) {
        FbxRecord& out = Add(geometry, "LayerElementMaterial", { Integer(0, 'I') });
        Add(out, "Version", { Integer(101, 'I') });
        Add(out, "Name", { Text("") });
        // A single entry stands for the whole mesh. Several entries are written as one per
        // polygon, in the order of mesh.Polygons, and the caller must keep the counts equal.
        Add(out, "MappingInformationType", { Text(mesh.PolygonMaterials.size() == 1 ? "AllSame" : "ByPolygon") });
        Add(out, "ReferenceInformationType", { Text("IndexToDirect") });
        AddIntegers(out, "Materials", mesh.PolygonMaterials);
    }
    // A layer holds at most one element of a kind, so each further UV set needs a layer of its
    // own: three sets give three layers. With no UV set there is still one layer, since normals,
    // tangents and materials are reached through layer 0.
    const size_t layers = mesh.UVSets.size() > 1 ? mesh.UVSets.size() : 1;
    for (size_t i = 0; i < layers; i++) {
        FbxRecord& layer = Add(geometry, "Layer", { Integer((int64_t)i, 'I') });
        Add(layer, "Version", { Integer(100, 'I') });
        if (i == 0 && mesh.HasNormals) AddLayerEntry(layer, "LayerElementNormal", 0);
        if (i == 0 && mesh.HasTangents) AddLayerEntry(layer, "LayerElementTangent", 0);
        if (i == 0 && !mesh.PolygonMaterials.empty()) AddLayerEntry(layer, "LayerElementMaterial", 0);
        if (i < mesh.UVSets.size()) AddLayerEntry(layer, "LayerElementUV", (int32_t)i);
    }
}

// Links object to object, child id before parent id; parent 0 is the scene's root node. Readers
// that keep connection order, as for materials and deformers, see the order of these calls.
void AddConnection(FbxRecord& connections, int64_t child, int64_t parent)
{
    Add(connections, "C", { Text("OO"), Integer(child), Integer(parent) });
}

// Links an object to one named property of the parent rather than to the parent as a whole; curves
// and curve nodes are attached this way.
void AddPropertyConnection(FbxRecord& connections, int64_t child, int64_t parent, const char* property)
{
    Add(connections, "C", { Text("OP"), Integer(child), Integer(parent), Text(property) });
}

// Seconds to FBX time units, rounded to the nearest. 1/30 s gives 1539538600, exactly one frame at
// 30 per second; cutting the fraction off instead could land one unit short, and GetFrameCount30
// would then count a frame less.
int64_t Ticks(double seconds)
{
    return (int64_t)std::llround(seconds * (double)FBX_TIME_PER_SECOND);
}

// Written row by row, so the translation in row 3 lands at positions 12 to 14 of the sixteen;
// M[3][1] is value 13.
void AddMatrix(FbxRecord& parent, const char* name, const FbxAMatrix& m)
{
    std::vector<double> values;
    for (int i = 0; i < 16; i++) values.push_back(m.M[i / 4][i % 4]);
    AddReals(parent, name, values);
}

void AddKTime(FbxRecord& properties, const char* name, double seconds)
{
    Add(properties, "P", { Text(name), Text("KTime"), Text("Time"), Text(""), Integer(Ticks(seconds)) });
}

}   // namespace

// Expects parents before children in scene.Nodes. Indices that lead nowhere are not reported: a
// bad parent puts the node under the root, a bad bone leaves its cluster unlinked, and a curve
// with a bad target is left out. Curves and takes are written only when the scene has a stack
// name.
FbxDocument FbxSceneDocument(const FbxWriterScene& scene, uint32_t version)
{
    FbxDocument document;
    document.Version = version;
    FbxRecord& header = Add(document.Root, "FBXHeaderExtension");
    Add(header, "FBXHeaderVersion", { Integer(1003, 'I') });
    Add(header, "FBXVersion", { Integer(version, 'I') });
    Add(header, "Creator", { Text("Tessary test scene writer") });
    FbxRecord& settings = Add(document.Root, "GlobalSettings");
    Add(settings, "Version", { Integer(1000, 'I') });
    FbxRecord& objects = Add(document.Root, "Objects");
    FbxRecord& connections = Add(document.Root, "Connections");
    const int64_t base = 1000000;
    std::vector<int64_t> modelIds;
    std::vector<std::pair<const FbxWriterNode*, int64_t>> geometryIds;
    // Incremented before each use, so the first id is 1000001 and 0 stays free, both for the root
    // node and as the "not found" mark in the curve node search below.
    int64_t next = base;
    for (const FbxWriterNode& node : scene.Nodes) {
        const int64_t modelId = ++next;
        // One entry per node in scene order, so modelIds[i] is the model of scene.Nodes[i];
        // parents, bones and curves all depend on that match.
        modelIds.push_back(modelId);
        FbxRecord& model = Add(objects, "Model", { Integer(modelId), Text("Model::" + node.Name), Text(node.Kind) });
        Add(model, "Version", { Integer(232, 'I') });
        FbxRecord& properties = Add(model, "Properties70");
        Add(properties, "P", { Text("Lcl Translation"), Text("Lcl Translation"), Text(""), Text("A"),
                               Real(node.Translation.X), Real(node.Translation.Y), Real(node.Translation.Z) });
        Add(properties, "P", { Text("Lcl Rotation"), Text("Lcl Rotation"), Text(""), Text("A"),
                               Real(node.Rotation.X), Real(node.Rotation.Y), Real(node.Rotation.Z) });
        Add(properties, "P", { Text("GeometricTranslation"), Text("Vector3D"), Text("Vector"), Text(""),
                               Real(node.GeometricTranslation.X), Real(node.GeometricTranslation.Y),
                               Real(node.GeometricTranslation.Z) });
        Add(properties, "P", { Text("PreRotation"), Text("Vector3D"), Text("Vector"), Text(""), Real(node.PreRotation.X),
                               Real(node.PreRotation.Y), Real(node.PreRotation.Z) });
        Add(properties, "P", { Text("RotationPivot"), Text("Vector3D"), Text("Vector"), Text(""), Real(node.RotationPivot.X),
                               Real(node.RotationPivot.Y), Real(node.RotationPivot.Z) });
        Add(properties, "P", { Text("RotationOrder"), Text("enum"), Text(""), Text(""), Integer(node.RotationOrder, 'I') });
        // This node's own id is already in the list, hence the - 1: only an earlier node can be
        // the parent. For node 2 the list holds three ids, so 0 and 1 are accepted, while 2
        // (itself) or anything later falls back to the root. That also rules out cycles.
        const int64_t parent = node.Parent >= 0 && node.Parent < (int32_t)modelIds.size() - 1 ? modelIds[node.Parent] : 0;
        AddConnection(connections, modelId, parent);
        if (node.HasMesh) {
            const int64_t geometryId = ++next;
            AddGeometry(objects, geometryId, node);
            AddConnection(connections, geometryId, modelId);
            // Remembered for the skin pass. The pointer goes into scene.Nodes, which does not
            // change during the call.
            geometryIds.push_back({ &node, geometryId });
        } else if (node.Kind != "Mesh") {
            const int64_t attributeId = ++next;
            FbxRecord& attribute = Add(objects, "NodeAttribute", { Integer(attributeId), Text("NodeAttribute::" + node.Name),
                                                                   Text(node.Kind) });
            Add(attribute, "TypeFlags", { Text(node.Kind == "Null" ? "Null" : "Skeleton") });
            AddConnection(connections, attributeId, modelId);
        }
        // Materials are made per node, so two nodes naming the same material get two separate
        // objects. Their connection order is the order that PolygonMaterials counts in.
        for (const std::string& name : node.Materials) {
            const int64_t materialId = ++next;
            FbxRecord& material = Add(objects, "Material", { Integer(materialId), Text("Material::" + name), Text("") });
            Add(material, "ShadingModel", { Text("phong") });
            AddConnection(connections, materialId, modelId);
        }
    }
    // Skins (after every model, so that clusters may name any bone).
    for (const auto& entry : geometryIds) {
        const FbxWriterNode& node = *entry.first;
        // Connected ahead of the skin, the blend shape becomes the geometry's first deformer, so a
        // reader must pick the skin by type and not take deformer 0. It carries no shape data.
        if (node.BlendShapeFirst) {
            const int64_t shapeId = ++next;
            Add(objects, "Deformer", { Integer(shapeId), Text("Deformer::" + node.Name + "Shapes"), Text("BlendShape") });
            AddConnection(connections, shapeId, entry.second);
        }
        if (node.Clusters.empty()) {
            continue;
        }
        const int64_t skinId = ++next;
        FbxRecord& skin = Add(objects, "Deformer", { Integer(skinId), Text("Deformer::" + node.Name + "Skin"), Text("Skin") });
        Add(skin, "Version", { Integer(101, 'I') });
        AddConnection(connections, skinId, entry.second);
        for (const FbxWriterCluster& c : node.Clusters) {
            const int64_t clusterId = ++next;
            const std::string bone = c.Bone >= 0 && c.Bone < (int32_t)scene.Nodes.size() ? scene.Nodes[c.Bone].Name : "";
            FbxRecord& cluster = Add(objects, "Deformer", { Integer(clusterId), Text("SubDeformer::" + bone), Text("Cluster") });
            Add(cluster, "Version", { Integer(100, 'I') });
            AddIntegers(cluster, "Indexes", c.Indices);
            AddReals(cluster, "Weights", c.Weights);
            AddMatrix(cluster, "Transform", c.Transform);
            AddMatrix(cluster, "TransformLink", c.TransformLink);
            AddConnection(connections, clusterId, skinId);
            // The bone's model is connected as the child of the cluster, which is how the cluster
            // gets its link node. With a bone outside the list the cluster keeps its weights but
            // has no link.
            if (c.Bone >= 0 && c.Bone < (int32_t)modelIds.size()) {
                AddConnection(connections, modelIds[c.Bone], clusterId);
            }
        }
    }
    if (!scene.StackName.empty()) {
        const int64_t stackId = ++next;
        FbxRecord& stack = Add(objects, "AnimationStack", { Integer(stackId), Text("AnimStack::" + scene.StackName), Text("") });
        FbxRecord& stackProperties = Add(stack, "Properties70");
        AddKTime(stackProperties, "LocalStart", scene.StackStart);
        AddKTime(stackProperties, "LocalStop", scene.StackStop);
        const int64_t layerId = ++next;
        Add(objects, "AnimationLayer", { Integer(layerId), Text("AnimLayer::BaseLayer"), Text("") });
        AddConnection(connections, layerId, stackId);
        const char* properties[3] = { "Lcl Translation", "Lcl Rotation", "Lcl Scaling" };
        const char* shortNames[3] = { "T", "R", "S" };
        const char* channels[3] = { "d|X", "d|Y", "d|Z" };
        std::vector<std::pair<int64_t, int64_t>> curveNodes;   // (node * 3 + property, id)
        for (const FbxWriterCurve& curve : scene.Curves) {
            // Must come before the key and the array look-ups below, which use these numbers as
            // indices unchecked.
            if (curve.Node < 0 || curve.Node >= (int32_t)modelIds.size() || curve.Property < 0 || curve.Property > 2 ||
                curve.Component < 0 || curve.Component > 2) {
                continue;
            }
            // Unique for a node and property, since the property is 0 to 2: node 2 with rotation
            // (1) gives 7. Curves for x, y and z of the same property thus find one shared curve
            // node.
            const int64_t key = (int64_t)curve.Node * 3 + curve.Property;
            int64_t curveNodeId = 0;
            for (const auto& known : curveNodes) {
                if (known.first == key) curveNodeId = known.second;
            }
            if (!curveNodeId) {
                curveNodeId = ++next;
                curveNodes.push_back({ key, curveNodeId });
                Add(objects, "AnimationCurveNode", { Integer(curveNodeId), Text(std::string("AnimCurveNode::") + shortNames[curve.Property]),
                                                     Text("") });
                // A curve node has two parents: the layer, which makes it part of the animation,
                // and the model's property that it drives.
                AddConnection(connections, curveNodeId, layerId);
                AddPropertyConnection(connections, curveNodeId, modelIds[curve.Node], properties[curve.Property]);
            }
            const int64_t curveId = ++next;
            FbxRecord& record = Add(objects, "AnimationCurve", { Integer(curveId), Text("AnimCurve::"), Text("") });
            FbxProperty times;
            times.Type = 'l';
            for (double t : curve.Times) times.Integers.push_back(Ticks(t));
            Add(record, "KeyTime", { times });
            FbxProperty values;
            values.Type = 'f';
            values.Reals = curve.Values;
            Add(record, "KeyValueFloat", { values });
            AddPropertyConnection(connections, curveId, curveNodeId, channels[curve.Component]);
        }
        // The take repeats the stack's name and span, so it can be looked up by the stack's name.
        // Without the list, the scene's takes come from the stacks' own spans.
        if (scene.WriteTakes) {
            FbxRecord& takes = Add(document.Root, "Takes");
            Add(takes, "Current", { Text("") });
            FbxRecord& take = Add(takes, "Take", { Text(scene.StackName) });
            Add(take, "LocalTime", { Integer(Ticks(scene.StackStart)), Integer(Ticks(scene.StackStop)) });
            Add(take, "ReferenceTime", { Integer(Ticks(scene.StackStart)), Integer(Ticks(scene.StackStop)) });
        }
    }
    return document;
}

// A cube from -1 to 1 on each axis, as 6 quads or 12 triangles. Normals and UV indices are added
// per corner, in step with the polygons: 24 of each for quads, 36 for triangles.
FbxWriterMesh FbxCubeMesh(bool quads)
{
    FbxWriterMesh mesh;
    for (int i = 0; i < 8; i++) {
        // The bits of i pick the signs, bit 0 for x, bit 1 for y, bit 2 for z: point 5 (binary
        // 101) is (1, -1, 1). The face table below depends on this numbering.
        mesh.Points.push_back(FbxVector4{ (i & 1) ? 1.0 : -1.0, (i & 2) ? 1.0 : -1.0, (i & 4) ? 1.0 : -1.0, 1.0 });
    }
    // Corners run counter-clockwise seen from outside in a right-handed system, so each winding
    // agrees with the normal in the same row: 0, 2, 3 turns about -z.
    const int32_t faces[6][4] = { { 0, 2, 3, 1 }, { 4, 5, 7, 6 }, { 0, 1, 5, 4 }, { 2, 6, 7, 3 }, { 0, 4, 6, 2 }, { 1, 3, 7, 5 } };
    const FbxVector4 normals[6] = { { 0, 0, -1, 0 }, { 0, 0, 1, 0 }, { 0, -1, 0, 0 }, { 0, 1, 0, 0 }, { -1, 0, 0, 0 }, { 1, 0, 0, 0 } };
    const FbxVector4 uvs[4] = { { 0, 0, 0, 0 }, { 1, 0, 0, 0 }, { 1, 1, 0, 0 }, { 0, 1, 0, 0 } };
    mesh.HasNormals = true;
    FbxWriterUVSet set;
    set.Name = "UVChannel_1";
    set.Element.Indexed = true;
    set.Element.Values.assign(uvs, uvs + 4);
    for (int f = 0; f < 6; f++) {
        const int32_t* q = faces[f];
        // Cuts the quad along its diagonal from corner 0 to corner 2, keeping the winding. The
        // numbers are corners of the face, not points, so they serve as UV indices as well.
        const int corners[2][3] = { { 0, 1, 2 }, { 0, 2, 3 } };
        if (quads) {
            mesh.Polygons.push_back({ q[0], q[1], q[2], q[3] });
            for (int k = 0; k < 4; k++) {
                mesh.Normals.Values.push_back(normals[f]);
                set.Element.Index.push_back(k);
            }
            continue;
        }
        for (const auto& tri : corners) {
            mesh.Polygons.push_back({ q[tri[0]], q[tri[1]], q[tri[2]] });
            for (int k : tri) {
                mesh.Normals.Values.push_back(normals[f]);
                set.Element.Index.push_back(k);
            }
        }
    }
    mesh.UVSets.push_back(set);
    return mesh;
}

// A small rig: Armature, Hip and Leg in a chain, and a Body mesh skinned to the last two. Parents,
// bones and curves refer to nodes by their place in scene.Nodes, so reordering that list means
// changing those numbers too.
FbxWriterScene FbxSkinnedTestScene()
{
    FbxWriterScene scene;
    FbxWriterNode armature;
    armature.Name = "Armature";
    armature.Kind = "Null";
    FbxWriterNode hip;
    hip.Name = "Hip";
    hip.Kind = "LimbNode";
    hip.Parent = 0;
    FbxWriterNode leg;
    leg.Name = "Leg";
    leg.Kind = "LimbNode";
    leg.Parent = 1;
    leg.Translation = FbxVector4{ 0.0, 1.0, 0.0, 0.0 };
    FbxWriterNode body;
    body.Name = "Body";
    body.HasMesh = true;
    body.Materials = { "Skin" };
    FbxWriterMesh& mesh = body.Mesh;
    mesh.Points = { { 0, 0, 0, 1 }, { 1, 0, 0, 1 }, { 1, 1, 0, 1 }, { 0, 2, 0, 1 } };
    // Two triangles and a quad over the same four points, mixing polygon sizes: 10 corners, while
    // the per-point normals and UVs need only 4 values.
    mesh.Polygons = { { 0, 1, 2 }, { 0, 2, 3 }, { 0, 1, 2, 3 } };
    mesh.HasNormals = true;
    mesh.Normals.Mapping = FBX_MAP_BY_CONTROL_POINT;
    mesh.Normals.Values.assign(4, FbxVector4{ 0, 0, 1, 0 });
    FbxWriterUVSet uvs;
    uvs.Name = "UVChannel_1";
    uvs.Element.Mapping = FBX_MAP_BY_CONTROL_POINT;
    uvs.Element.Values = { { 0, 0, 0, 0 }, { 1, 0, 0, 0 }, { 1, 1, 0, 0 }, { 0, 1, 0, 0 } };
    mesh.UVSets.push_back(uvs);
    mesh.PolygonMaterials = { 0 };
    FbxWriterCluster hipCluster;
    hipCluster.Bone = 1;
    hipCluster.Indices = { 0, 1, 2 };
    // The weights of each point sum to 1 over both clusters; point 2 is shared, half to each bone.
    hipCluster.Weights = { 1.0, 1.0, 0.5 };
    FbxWriterCluster legCluster;
    legCluster.Bone = 2;
    legCluster.Indices = { 2, 3 };
    legCluster.Weights = { 0.5, 1.0 };
    // Has to agree with leg.Translation, since Hip and Armature add no offset of their own.
    legCluster.TransformLink.M[3][1] = 1.0;    // the bone one unit up at bind time
    body.Clusters = { hipCluster, legCluster };
    // Copies the nodes, so body and its mesh must be complete by this point.
    scene.Nodes = { armature, hip, leg, body };
    scene.StackName = "Armature|Walk Cycle";
    scene.StackStart = 0.0;
    scene.StackStop = 1.0;
    FbxWriterCurve move;
    move.Node = 1;
    move.Property = 0;
    move.Component = 0;
    move.Times = { 0.0, 1.0 };
    // Hip moves along x from 0 to 2 in one second; with linear evaluation it is at 1 after half a
    // second, when the Leg's z rotation below is at 45 degrees.
    move.Values = { 0.0, 2.0 };
    FbxWriterCurve turn;
    turn.Node = 2;
    turn.Property = 1;
    turn.Component = 2;
    turn.Times = { 0.0, 1.0 };
    turn.Values = { 0.0, 90.0 };
    scene.Curves = { move, turn };
    return scene;
}
