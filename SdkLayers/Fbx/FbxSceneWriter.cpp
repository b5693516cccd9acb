#include "FbxSceneWriter.h"

namespace {

FbxProperty Text(const std::string& text)
{
    FbxProperty p;
    p.Type = 'S';
    p.Text = text;
    return p;
}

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

FbxRecord& Add(FbxRecord& parent, const char* name, std::vector<FbxProperty> properties = {})
{
    parent.Children.push_back(std::make_unique<FbxRecord>());
    FbxRecord& record = *parent.Children.back();
    record.Name = name;
    record.Properties = std::move(properties);
    return record;
}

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
    default: return "ByPolygonVertex";
    }
}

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
        values.insert(values.end(), parts, parts + components);
    }
    AddReals(out, directName, values);
    if (element.Indexed) {
        AddIntegers(out, indexName, element.Index);
    }
}

void AddLayerEntry(FbxRecord& layer, const char* type, int32_t typedIndex)
{
    FbxRecord& entry = Add(layer, "LayerElement");
    Add(entry, "Type", { Text(type) });
    Add(entry, "TypedIndex", { Integer(typedIndex, 'I') });
}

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
    if (!mesh.PolygonMaterials.empty()) {
        FbxRecord& out = Add(geometry, "LayerElementMaterial", { Integer(0, 'I') });
        Add(out, "Version", { Integer(101, 'I') });
        Add(out, "Name", { Text("") });
        Add(out, "MappingInformationType", { Text(mesh.PolygonMaterials.size() == 1 ? "AllSame" : "ByPolygon") });
        Add(out, "ReferenceInformationType", { Text("IndexToDirect") });
        AddIntegers(out, "Materials", mesh.PolygonMaterials);
    }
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

void AddConnection(FbxRecord& connections, int64_t child, int64_t parent)
{
    Add(connections, "C", { Text("OO"), Integer(child), Integer(parent) });
}

}   // namespace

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
    int64_t next = base;
    for (const FbxWriterNode& node : scene.Nodes) {
        const int64_t modelId = ++next;
        modelIds.push_back(modelId);
        FbxRecord& model = Add(objects, "Model", { Integer(modelId), Text("Model::" + node.Name), Text(node.Kind) });
        Add(model, "Version", { Integer(232, 'I') });
        FbxRecord& properties = Add(model, "Properties70");
        Add(properties, "P", { Text("Lcl Translation"), Text("Lcl Translation"), Text(""), Text("A"),
                               Real(node.Translation.X), Real(node.Translation.Y), Real(node.Translation.Z) });
        const int64_t parent = node.Parent >= 0 && node.Parent < (int32_t)modelIds.size() - 1 ? modelIds[node.Parent] : 0;
        AddConnection(connections, modelId, parent);
        if (node.HasMesh) {
            const int64_t geometryId = ++next;
            AddGeometry(objects, geometryId, node);
            AddConnection(connections, geometryId, modelId);
        } else if (node.Kind != "Mesh") {
            const int64_t attributeId = ++next;
            FbxRecord& attribute = Add(objects, "NodeAttribute", { Integer(attributeId), Text("NodeAttribute::" + node.Name),
                                                                   Text(node.Kind) });
            Add(attribute, "TypeFlags", { Text(node.Kind == "Null" ? "Null" : "Skeleton") });
            AddConnection(connections, attributeId, modelId);
        }
        for (const std::string& name : node.Materials) {
            const int64_t materialId = ++next;
            FbxRecord& material = Add(objects, "Material", { Integer(materialId), Text("Material::" + name), Text("") });
            Add(material, "ShadingModel", { Text("phong") });
            AddConnection(connections, materialId, modelId);
        }
    }
    return document;
}

FbxWriterMesh FbxCubeMesh(bool quads)
{
    FbxWriterMesh mesh;
    for (int i = 0; i < 8; i++) {
        mesh.Points.push_back(FbxVector4{ (i & 1) ? 1.0 : -1.0, (i & 2) ? 1.0 : -1.0, (i & 4) ? 1.0 : -1.0, 1.0 });
    }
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
