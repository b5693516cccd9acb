/*
 * Turns a parsed FBX record tree into a scene of linked nodes, meshes, materials, skins and
 * animation, and answers geometry and transform queries on it. An importer first reads bytes into
 * a document, then FbxBuildScene makes one object per kept record, and only afterwards joins them,
 * because connections find objects by id. The scene's Objects map owns these objects; the other
 * links are plain pointers into it, so they end when the scene is cleared. Matrices act on row
 * vectors with the translation in row 3, yet operator* is written parent first. Lookups report bad
 * indices by -1, null or false.
 */
#include "FbxScene.h"

#include <windows.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

// Initialize stops reading once its buffer has passed this size, so an oversized file costs at
// most one extra chunk of memory before it is refused.
const size_t FBX_MAX_FILE_BYTES = 1024u * 1024u * 1024u;

// Layer elements ---------------------------------------------------------------------

bool FbxLayerElement::GetDirect(int32_t index, FbxVector4* value) const
{
    // On false *value is left as it was, so callers that need a defined result set it first, as
    // GetElementValue does.
    if (index < 0 || index >= (int32_t)Direct.size()) {
        return false;
    }
    *value = Direct[index];
    return true;
}

// The index comes in by value, so a caller may pass the same variable as index and as result;
// GetElementValue relies on that.
bool FbxLayerElement::GetIndex(int32_t index, int32_t* value) const
{
    if (index < 0 || index >= (int32_t)Index.size()) {
        return false;
    }
    *value = Index[index];
    return true;
}

// Matrices ---------------------------------------------------------------------------

FbxAMatrix::FbxAMatrix()
{
    // Starts as the identity. SetTRS and RotationAbout write only some cells and count on the
    // others already being 0 or 1.
    for (int r = 0; r < 4; r++) {
        for (int c = 0; c < 4; c++) M[r][c] = r == c ? 1.0 : 0.0;
    }
}

namespace {

// With row vectors v * a * b meets a first, so RowProduct(a, b) means "a, then b".
FbxAMatrix RowProduct(const FbxAMatrix& a, const FbxAMatrix& b)
{
    FbxAMatrix out;
    for (int r = 0; r < 4; r++) {
        for (int c = 0; c < 4; c++) {
            double sum = 0.0;
            for (int k = 0; k < 4; k++) sum += a.M[r][k] * b.M[k][c];
            out.M[r][c] = sum;
        }
    }
    return out;
}

// Counterclockwise turn in row vector layout, so the sine sits above the diagonal of the turned
// plane. For axis 2 and 90 degrees a is 0 and b is 1: M[0][1] = 1 and M[1][0] = -1, and the row
// vector (1,0,0) becomes (0,1,0).
FbxAMatrix RotationAbout(int axis, double degrees)
{
    const double radians = degrees * 3.14159265358979323846 / 180.0;
    const double c = std::cos(radians), s = std::sin(radians);
    FbxAMatrix m;
    const int a = (axis + 1) % 3, b = (axis + 2) % 3;   // the plane turned: (y,z), (z,x), (x,y)
    m.M[a][a] = c;
    m.M[a][b] = s;
    m.M[b][a] = -s;
    m.M[b][b] = c;
    return m;
}

}   // namespace

// The operands are swapped on purpose: A * B applies B first and A second, as in column notation.
// EvaluateLocalTransform and EvaluateGlobalTransform depend on this order.
FbxAMatrix FbxAMatrix::operator*(const FbxAMatrix& other) const
{
    return RowProduct(other, *this);
}

// Replaces the whole matrix: scale first, then the three turns, then the translation. The
// translation can be written straight into row 3 because neither scaling nor rotation puts
// anything there. Angles are in degrees.
void FbxAMatrix::SetTRS(const FbxVector4& t, const FbxVector4& r, const FbxVector4& s, int32_t rotationOrder)
{
    FbxAMatrix scaling;
    scaling.M[0][0] = s.X;
    scaling.M[1][1] = s.Y;
    scaling.M[2][2] = s.Z;
    // The axes in the order they turn (a row vector meets the first matrix first).
    static const int ORDERS[6][3] = { { 0, 1, 2 }, { 0, 2, 1 }, { 1, 2, 0 }, { 1, 0, 2 }, { 2, 0, 1 }, { 2, 1, 0 } };
    // An order outside 0 to 5 falls back to X, Y, Z instead of reading past the table. Order 1,
    // for example, turns about X, then Z, then Y.
    const int* order = ORDERS[rotationOrder >= 0 && rotationOrder < 6 ? rotationOrder : 0];
    const double angles[3] = { r.X, r.Y, r.Z };
    const FbxAMatrix rotation = RowProduct(RowProduct(RotationAbout(order[0], angles[order[0]]),
                                                      RotationAbout(order[1], angles[order[1]])),
                                           RotationAbout(order[2], angles[order[2]]));
    *this = RowProduct(scaling, rotation);
    M[3][0] = t.X;
    M[3][1] = t.Y;
    M[3][2] = t.Z;
}

// Gauss-Jordan elimination on the matrix with the identity beside it: when the left half has
// become the identity, the right half is the inverse. A singular matrix gives the identity, which
// a caller cannot tell from a true result.
FbxAMatrix FbxAMatrix::Inverse() const
{
    double a[4][8];
    for (int r = 0; r < 4; r++) {
        for (int c = 0; c < 4; c++) {
            a[r][c] = M[r][c];
            a[r][c + 4] = r == c ? 1.0 : 0.0;
        }
    }
    for (int col = 0; col < 4; col++) {
        // Taking the largest entry of the column as pivot avoids dividing by a zero on the
        // diagonal of an invertible matrix and keeps rounding errors small.
        int pivot = col;
        for (int r = col + 1; r < 4; r++) {
            if (std::fabs(a[r][col]) > std::fabs(a[pivot][col])) pivot = r;
        }
        if (std::fabs(a[pivot][col]) < 1e-300) {
            return FbxAMatrix();
        }
        if (pivot != col) {
            for (int c = 0; c < 8; c++) std::swap(a[pivot][c], a[col][c]);
        }
        const double inv = 1.0 / a[col][col];
        for (int c = 0; c < 8; c++) a[col][c] *= inv;
        for (int r = 0; r < 4; r++) {
            if (r != col && a[r][col] != 0.0) {
                // The factor is copied first because the loop below sets a[r][col] itself to zero;
                // read in place, it would be lost for the columns after col.
                const double f = a[r][col];
                for (int c = 0; c < 8; c++) a[r][c] -= f * a[col][c];
            }
        }
    }
    FbxAMatrix out;
    for (int r = 0; r < 4; r++) {
        for (int c = 0; c < 4; c++) out.M[r][c] = a[r][c + 4];
    }
    return out;
}

// Animation ----------------------------------------------------------------------------

double FbxAnimCurve::Evaluate(int64_t time) const
{
    // Linear interpolation between keys, holding the first and last value outside them and giving
    // 0 without keys. The shorter list sets the count, so lists of unequal length are not read
    // past their end. The search expects times in ascending order.
    const size_t n = Times.size() < Values.size() ? Times.size() : Values.size();
    if (n == 0) {
        return 0.0;
    }
    if (time <= Times[0]) {
        return Values[0];
    }
    for (size_t i = 1; i < n; i++) {
        if (time <= Times[i]) {
            // Here the time lies after key i - 1 and not after key i. With keys 10 at time 0 and
            // 20 at time 100, time 25 gives f = 0.25 and the value 12.5. Of two keys at one time,
            // the earlier gives the value at that time and the later starts the next span, which
            // makes a step.
            const double span = (double)(Times[i] - Times[i - 1]);
            const double f = span > 0.0 ? (double)(time - Times[i - 1]) / span : 1.0;
            return Values[i - 1] + (Values[i] - Values[i - 1]) * f;
        }
    }
    return Values[n - 1];
}

// Mesh -------------------------------------------------------------------------------

int32_t FbxMesh::GetPolygonSize(int32_t polygon) const
{
    // PolygonStarts holds one entry more than there are polygons, the last being the total corner
    // count, so polygon + 1 is a valid slot for the last polygon too. Starts {0, 3, 7} give
    // polygon 1 a size of 4.
    if (polygon < 0 || polygon >= GetPolygonCount()) {
        return -1;
    }
    return PolygonStarts[polygon + 1] - PolygonStarts[polygon];
}

// Gives the corner's running number over the whole mesh, the key for data stored by polygon
// vertex. With starts {0, 3, 7}, corner 2 of polygon 1 is number 5. A bad polygon arrives here as
// size -1 and gives -1 again.
int32_t FbxMesh::GetPolygonVertexIndex(int32_t polygon, int32_t corner) const
{
    const int32_t size = GetPolygonSize(polygon);
    if (size < 0 || corner < 0 || corner >= size) {
        return -1;
    }
    return PolygonStarts[polygon] + corner;
}

// Goes one step further than GetPolygonVertexIndex: from the running corner number to the control
// point it uses.
int32_t FbxMesh::GetPolygonVertex(int32_t polygon, int32_t corner) const
{
    const int32_t index = GetPolygonVertexIndex(polygon, corner);
    return index < 0 ? -1 : PolygonVertices[index];
}

// The pointer leads into the Layers vector, so it holds only while that vector is not resized.
const FbxLayer* FbxMesh::GetLayer(int32_t index) const
{
    return index >= 0 && index < (int32_t)Layers.size() ? &Layers[index] : nullptr;
}

// Resolves one corner in up to three steps: the mapping picks a slot, the index array (if the
// element is not direct) turns the slot into a position, and the direct array gives the value. By
// polygon vertex, corner number 5 with Index[5] = 2 yields Direct[2]. On false *value holds the
// default vector.
bool FbxMesh::GetElementValue(const FbxLayerElement* element, int32_t polygon, int32_t corner, FbxVector4* value) const
{
    *value = FbxVector4();
    const int32_t running = GetPolygonVertexIndex(polygon, corner);
    if (!element || running < 0) {
        return false;
    }
    int32_t at = -1;
    switch (element->Mapping) {
    case FBX_MAP_BY_CONTROL_POINT: at = PolygonVertices[running]; break;
    case FBX_MAP_BY_POLYGON_VERTEX: at = running; break;
    case FBX_MAP_BY_POLYGON: at = polygon; break;
    case FBX_MAP_ALL_SAME: at = 0; break;
    // Elements stored by edge, or with a mapping name that was not recognised, have no slot for a
    // corner.
    default: return false;
    }
    // Index and IndexToDirect are treated alike. An index taken from the file is only range
    // checked here and in GetDirect, so a wrong one fails this lookup and not the import.
    if (element->Reference != FBX_REF_DIRECT && !element->GetIndex(at, &at)) {
        return false;
    }
    return element->GetDirect(at, value);
}

// Looks at layer 0 only. A missing layer or normal element goes on as null, which GetElementValue
// answers with false.
bool FbxMesh::GetPolygonVertexNormal(int32_t polygon, int32_t corner, FbxVector4* normal) const
{
    const FbxLayer* layer = GetLayer(0);
    return GetElementValue(layer ? layer->GetNormals() : nullptr, polygon, corner, normal);
}

// Reads the index array of layer 0 by running corner number, so a UV set without an index array
// gives -1 for each corner; GetPolygonVertexUV can still read such a set.
int32_t FbxMesh::GetTextureUVIndex(int32_t polygon, int32_t corner) const
{
    const FbxLayer* layer = GetLayer(0);
    const FbxLayerElement* uvs = layer ? layer->GetUVs() : nullptr;
    const int32_t running = GetPolygonVertexIndex(polygon, corner);
    int32_t index = -1;
    if (!uvs || running < 0 || !uvs->GetIndex(running, &index)) {
        return -1;
    }
    return index;
}

// Searches the elements of the whole mesh and not one layer, so sets on higher layers are found
// too. When two sets share a name, the first one read wins.
const FbxLayerElement* FbxMesh::FindUVSet(const char* setName) const
{
    for (const auto& element : Elements) {
        if (element->Kind == FBX_ELEMENT_UV && element->Name == setName) {
            return element.get();
        }
    }
    return nullptr;
}

// Unlike GetTextureUVIndex this follows the set's own mapping and reference modes, and it finds
// the set by name.
bool FbxMesh::GetPolygonVertexUV(int32_t polygon, int32_t corner, const char* setName, FbxVector2* uv) const
{
    *uv = FbxVector2();
    FbxVector4 value;
    if (!GetElementValue(FindUVSet(setName), polygon, corner, &value)) {
        return false;
    }
    uv->X = value.X;
    uv->Y = value.Y;
    return true;
}

// The result is a position in the node's Materials list, not an object id. It is not compared with
// the length of that list; FbxNode::GetMaterial answers null when it is too large.
int32_t FbxMesh::GetPolygonMaterialIndex(int32_t polygon) const
{
    const FbxLayer* layer = GetLayer(0);
    const FbxLayerElement* materials = layer ? layer->GetMaterials() : nullptr;
    int32_t index = -1;
    if (!materials || polygon < 0 || polygon >= GetPolygonCount()) {
        return -1;
    }
    // One number shared by the whole mesh sits in slot 0; otherwise there is one slot per polygon.
    const int32_t at = materials->Mapping == FBX_MAP_ALL_SAME ? 0 : polygon;
    return materials->GetIndex(at, &index) ? index : -1;
}

// Node and scene -----------------------------------------------------------------------

FbxDeformer* FbxMesh::GetDeformer(int32_t index) const
{
    return index >= 0 && index < (int32_t)Deformers.size() ? Deformers[index] : nullptr;
}

FbxDeformer* FbxMesh::GetDeformer(int32_t index, int32_t type) const
{
    int32_t seen = 0;
    for (FbxDeformer* deformer : Deformers) {
        // The counter moves only when the type matches, because && skips its right side otherwise.
        // With a skin, a blend shape and a skin, index 1 of the skin type is the third deformer.
        if (deformer->DeformerType == type && seen++ == index) {
            return deformer;
        }
    }
    return nullptr;
}

FbxCluster* FbxSkin::GetCluster(int32_t index) const
{
    return index >= 0 && index < (int32_t)Clusters.size() ? Clusters[index] : nullptr;
}

FbxAMatrix FbxNode::EvaluateLocalTransform(const FbxTime& time) const
{
    // Work on copies, so evaluating a time leaves the node's static values alone. The order
    // translation, rotation, scaling matches the slots of Animated.
    FbxVector4 parts[3] = { LclTranslation, LclRotation, LclScaling };
    for (int k = 0; k < 3; k++) {
        if (const FbxAnimCurveNode* node = Animated[k]) {
            for (int c = 0; c < 3; c++) {
                // A channel without a curve keeps its static value. A curve without keys must be
                // skipped as well: it would evaluate to 0 and, for scaling, flatten the node.
                if (node->Curves[c] && !node->Curves[c]->Times.empty()) {
                    (&parts[k].X)[c] = node->Curves[c]->Evaluate(time.Value);
                }
            }
        }
    }
    // T * Roff * Rp * Rpre * R * Rpost^-1 * Rp^-1 * Soff * Sp * S * Sp^-1
    const FbxVector4 none, unit{ 1.0, 1.0, 1.0, 0.0 };
    // The unit scale is needed in both helpers, since SetTRS with a zero scale would wipe out the
    // matrix.
    auto translation = [&](const FbxVector4& v) { FbxAMatrix m; m.SetTRS(v, none, unit); return m; };
    // Only the node's own rotation uses its RotationOrder; the pre and post rotations are passed
    // order 0, that is X, Y, Z.
    auto rotation = [&](const FbxVector4& v, int32_t order) { FbxAMatrix m; m.SetTRS(none, v, unit, order); return m; };
    FbxAMatrix scaling;
    scaling.SetTRS(none, none, parts[2]);
    const FbxAMatrix pivot = translation(RotationPivot), scalePivot = translation(ScalingPivot);
    // The rightmost factor acts first. Each pivot is moved to the origin, the turn or scale is
    // applied, and the pivot is moved back, so the pivot point itself stays put: with
    // RotationPivot (1,0,0) and a 90 degree turn about Z, the point (1,0,0) goes to the origin, is
    // unchanged by the turn and returns to (1,0,0).
    return translation(parts[0]) * translation(RotationOffset) * pivot * rotation(PreRotation, 0) *
           rotation(parts[1], RotationOrder) * rotation(PostRotation, 0).Inverse() * pivot.Inverse() *
           translation(ScalingOffset) * scalePivot * scaling * scalePivot.Inverse();
}

FbxAMatrix FbxNode::EvaluateGlobalTransform(const FbxTime& time) const
{
    FbxAMatrix global = EvaluateLocalTransform(time);
    int guard = 0;
    // Each ancestor goes on the left, so the node's own transform acts first and the scene root's
    // last. The guard bounds the walk should the parent links ever form a loop, which Connect
    // prevents while building.
    for (const FbxNode* p = Parent; p && guard < 100000; p = p->Parent, guard++) {
        global = p->EvaluateLocalTransform(time) * global;
    }
    return global;
}

// This is no part of the local or global transform, so children do not inherit it. To place mesh
// points in the scene, multiply it on the right: global * geometric.
FbxAMatrix FbxNode::GeometricTransform() const
{
    FbxAMatrix m;
    m.SetTRS(GeometricTranslation, GeometricRotation, GeometricScaling);
    return m;
}

FbxAnimStack* FbxScene::GetAnimStack(int32_t index) const
{
    return index >= 0 && index < (int32_t)AnimStacks.size() ? AnimStacks[index] : nullptr;
}

// The first take of that name wins. The pointer leads into the Takes vector and ends when a take
// is added or the scene is cleared.
const FbxTakeInfo* FbxScene::GetTakeInfo(const std::string& name) const
{
    for (const FbxTakeInfo& take : Takes) {
        if (take.Name == name) return &take;
    }
    return nullptr;
}

FbxNode* FbxNode::GetChild(int32_t index) const
{
    return index >= 0 && index < (int32_t)Children.size() ? Children[index] : nullptr;
}

FbxMesh* FbxNode::GetNodeMesh() const
{
    // The cast rests on the Type field: only ReadMesh sets FBX_ATTRIBUTE_MESH here, and it does so
    // on an FbxMesh. Setting that type on another attribute would make this cast invalid.
    return Attribute && Attribute->Type == FBX_ATTRIBUTE_MESH ? static_cast<FbxMesh*>(Attribute) : nullptr;
}

FbxSurfaceMaterial* FbxNode::GetMaterial(int32_t index) const
{
    return index >= 0 && index < (int32_t)Materials.size() ? Materials[index] : nullptr;
}

FbxScene::FbxScene()
{
    Clear();
}

int32_t FbxScene::GetMaterialCount() const
{
    return (int32_t)Materials.size();
}

// Deletes the objects and every list that points to them, so pointers a caller took from the scene
// are dead afterwards. Root is a member and survives, which is why its links are reset one by one.
void FbxScene::Clear()
{
    Objects.clear();
    Materials.clear();
    AnimStacks.clear();
    Takes.clear();
    for (auto& animated : Root.Animated) animated = nullptr;
    Root.Children.clear();
    Root.Attribute = nullptr;
    Root.Materials.clear();
    // Id 0 is how connection records name the root; ReadObject refuses it for other objects.
    Root.Id = 0;
    Root.ClassName = "Model";
    Root.Name = "RootNode";
}

// Building the scene from the records ----------------------------------------------------

namespace {

// Carries what the reading functions share. Fail always returns false, so a caller can report and
// leave in one statement.
struct SceneBuilder {
    const FbxDocument& Document;
    FbxScene*          Scene;
    std::string*       Error;

    bool Fail(const std::string& why)
    {
        // Text already in the string is kept, so the first and most specific reason is the one the
        // caller sees.
        if (Error && Error->empty()) {
            *Error = why;
        }
        return false;
    }
};

// Cuts at the first "::": "Model::Cube" becomes "Cube", and a name without the mark is returned
// whole.
std::string NameAfterClass(const std::string& text)
{
    const size_t split = text.find("::");
    return split == std::string::npos ? text : text.substr(split + 2);
}

FbxMappingMode MappingOf(const std::string& text)
{
    if (text == "ByControlPoint" || text == "ByVertice" || text == "ByVertex") return FBX_MAP_BY_CONTROL_POINT;
    if (text == "ByPolygonVertex") return FBX_MAP_BY_POLYGON_VERTEX;
    if (text == "ByPolygon") return FBX_MAP_BY_POLYGON;
    if (text == "ByEdge") return FBX_MAP_BY_EDGE;
    if (text == "AllSame") return FBX_MAP_ALL_SAME;
    // An unknown word is no import error: the element is kept, but GetElementValue fails on it.
    return FBX_MAP_NONE;
}

FbxReferenceMode ReferenceOf(const std::string& text)
{
    if (text == "IndexToDirect") return FBX_REF_INDEX_TO_DIRECT;
    if (text == "Index") return FBX_REF_INDEX;
    // A missing or unknown mode counts as direct, and the index array is then ignored by
    // GetElementValue.
    return FBX_REF_DIRECT;
}

// One null stands for three cases: no such child, a child without a value, or a value that is not
// an array.
const FbxProperty* ArrayOf(const FbxRecord& record, const char* child)
{
    const FbxRecord* values = record.Child(child);
    const FbxProperty* property = values ? values->Property(0) : nullptr;
    return property && property->IsArray() ? property : nullptr;
}

// The direct array in vectors of `components`, the index array when the element has one.
bool ReadElementArrays(SceneBuilder& b, const FbxRecord& record, const char* directName, const char* indexName,
                       int components, FbxLayerElement& element)
{
    // A false from here passes up through ReadMesh and ReadObject and ends the whole import.
    const FbxProperty* direct = ArrayOf(record, directName);
    if (!direct) {
        return element.Kind == FBX_ELEMENT_MATERIAL ? true : b.Fail(std::string(record.Name) + " without " + directName);
    }
    const std::vector<double> values = direct->ArrayAsReals();
    // Seven numbers for a UV array of two components, for example, cannot be split into vectors
    // and are refused.
    if (values.size() % components != 0) {
        return b.Fail(std::string(directName) + " is not a whole number of vectors");
    }
    element.Direct.resize(values.size() / components);
    for (size_t i = 0; i < element.Direct.size(); i++) {
        // Writes the components through a pointer to X, so X, Y and Z must remain adjacent doubles
        // in FbxVector4. UV data fills only X and Y.
        double* out = &element.Direct[i].X;
        for (int c = 0; c < components; c++) out[c] = values[i * components + c];
    }
    if (const FbxProperty* index = indexName ? ArrayOf(record, indexName) : nullptr) {
        // The indices are not compared with the direct array here; a position such as -1 simply
        // fails later in GetDirect.
        for (int64_t value : index->ArrayAsIntegers()) {
            element.Index.push_back((int32_t)value);
        }
    }
    return true;
}

// Reads one element record into the mesh. True also covers kinds that are not kept; false means a
// damaged element.
bool ReadLayerElement(SceneBuilder& b, const FbxRecord& record, FbxMesh& mesh)
{
    auto element = std::make_unique<FbxLayerElement>();
    const FbxProperty* typed = record.Property(0);
    element->TypedIndex = typed && typed->IsNumber() ? (int32_t)typed->AsInteger() : 0;
    element->Name = record.TextOf("Name");
    element->Mapping = MappingOf(record.TextOf("MappingInformationType"));
    element->Reference = ReferenceOf(record.TextOf("ReferenceInformationType"));
    bool ok = true;
    if (record.Name == "LayerElementNormal") {
        element->Kind = FBX_ELEMENT_NORMAL;
        ok = ReadElementArrays(b, record, "Normals", "NormalsIndex", 3, *element);
    } else if (record.Name == "LayerElementTangent") {
        element->Kind = FBX_ELEMENT_TANGENT;
        ok = ReadElementArrays(b, record, "Tangents", "TangentsIndex", 3, *element);
    } else if (record.Name == "LayerElementUV") {
        element->Kind = FBX_ELEMENT_UV;
        ok = ReadElementArrays(b, record, "UV", "UVIndex", 2, *element);
    } else if (record.Name == "LayerElementMaterial") {
        // Materials carry numbers but no vectors, so the numbers go straight into Index and Direct
        // stays empty. GetPolygonMaterialIndex reads them; GetElementValue would find no value.
        element->Kind = FBX_ELEMENT_MATERIAL;
        element->Reference = FBX_REF_INDEX_TO_DIRECT;   // material numbers of the node
        if (const FbxProperty* materials = ArrayOf(record, "Materials")) {
            for (int64_t value : materials->ArrayAsIntegers()) element->Index.push_back((int32_t)value);
        }
    } else {
        return true;                           // colours, smoothing and the rest are not kept
    }
    if (!ok) {
        return false;
    }
    // The elements are held by unique_ptr, so the raw pointers that the layers keep stay valid
    // when this vector grows.
    mesh.Elements.push_back(std::move(element));
    return true;
}

const FbxLayerElement* FindElement(const FbxMesh& mesh, FbxElementKind kind, int32_t typedIndex)
{
    for (const auto& element : mesh.Elements) {
        if (element->Kind == kind && element->TypedIndex == typedIndex) {
            return element.get();
        }
    }
    return nullptr;
}

// Leaves *kind unset on false, so the result must be tested before the kind is used.
bool KindOfElementName(const std::string& type, FbxElementKind* kind)
{
    if (type == "LayerElementNormal") { *kind = FBX_ELEMENT_NORMAL; return true; }
    if (type == "LayerElementTangent") { *kind = FBX_ELEMENT_TANGENT; return true; }
    if (type == "LayerElementUV") { *kind = FBX_ELEMENT_UV; return true; }
    if (type == "LayerElementMaterial") { *kind = FBX_ELEMENT_MATERIAL; return true; }
    return false;
}

// The "Layer" records name the elements of each layer; a file without them puts the
// elements of typed index n on layer n.
void BuildLayers(const FbxRecord& geometry, FbxMesh& mesh)
{
    // Needs the mesh's elements to be complete, since layers hold only pointers to them.
    const auto layers = geometry.ChildrenNamed("Layer");
    if (!layers.empty()) {
        for (const FbxRecord* layerRecord : layers) {
            const FbxProperty* number = layerRecord->Property(0);
            const int64_t index = number && number->IsNumber() ? number->AsInteger() : 0;
            // The number comes from the file and sizes the vector below, so the limit keeps a wild
            // value from demanding a huge allocation. Skipped numbers in between leave empty
            // layers.
            if (index < 0 || index > 64) {
                continue;
            }
            if ((int64_t)mesh.Layers.size() <= index) {
                mesh.Layers.resize((size_t)index + 1);
            }
            for (const FbxRecord* entry : layerRecord->ChildrenNamed("LayerElement")) {
                FbxElementKind kind;
                // The name test has to come first, because kind has no value until it succeeds.
                // The first element found for a kind keeps its place in the layer.
                if (KindOfElementName(entry->TextOf("Type"), &kind) && !mesh.Layers[index].Elements[kind]) {
                    mesh.Layers[index].Elements[kind] = FindElement(mesh, kind, (int32_t)entry->IntegerOf("TypedIndex", 0));
                }
            }
        }
        return;
    }
    // Without layer records a UV element of typed index 1 goes to layer 1, even if layer 0 has no
    // UVs.
    for (const auto& element : mesh.Elements) {
        const int32_t index = element->TypedIndex;
        if (index < 0 || index > 64) {
            continue;
        }
        if ((int32_t)mesh.Layers.size() <= index) {
            mesh.Layers.resize((size_t)index + 1);
        }
        if (!mesh.Layers[index].Elements[element->Kind]) {
            mesh.Layers[index].Elements[element->Kind] = element.get();
        }
    }
}

// Control points and polygons: each polygon ends at a negative index (the bitwise
// complement of its last control point); every index must name a control point.
bool ReadPolygons(SceneBuilder& b, const FbxRecord& geometry, FbxMesh& mesh)
{
    const FbxProperty* vertices = ArrayOf(geometry, "Vertices");
    const FbxProperty* polygons = ArrayOf(geometry, "PolygonVertexIndex");
    if (!vertices || !polygons) {
        return b.Fail("mesh " + mesh.Name + " without Vertices or PolygonVertexIndex");
    }
    const std::vector<double> points = vertices->ArrayAsReals();
    // Control point numbers are stored as int32_t, so the count must fit that type as well.
    if (points.size() % 3 != 0 || points.size() / 3 > 0x7FFFFFFF) {
        return b.Fail("mesh " + mesh.Name + ": Vertices is not a whole number of points");
    }
    mesh.ControlPoints.resize(points.size() / 3);
    for (size_t i = 0; i < mesh.ControlPoints.size(); i++) {
        mesh.ControlPoints[i] = FbxVector4{ points[3 * i], points[3 * i + 1], points[3 * i + 2], 1.0 };
    }
    const std::vector<int64_t> indices = polygons->ArrayAsIntegers();
    if (indices.size() > 0x7FFFFFFF) {
        return b.Fail("mesh " + mesh.Name + ": too many polygon corners");
    }
    // The leading 0 is the start of the first polygon; each closed polygon then adds its end,
    // which is also the start of the next.
    mesh.PolygonStarts.assign(1, 0);
    mesh.PolygonVertices.reserve(indices.size());
    for (int64_t value : indices) {
        const bool last = value < 0;
        // The indices 0, 1, 2, -4 are one quad: ~(-4) is 3, so its corners are 0, 1, 2, 3 and the
        // starts become {0, 4}. The complement of a negative number is never negative, so one
        // upper bound check is enough.
        const int64_t point = last ? ~value : value;
        if (point >= (int64_t)mesh.ControlPoints.size()) {
            return b.Fail("mesh " + mesh.Name + ": a polygon corner names control point " + std::to_string(point) +
                          " of " + std::to_string(mesh.ControlPoints.size()));
        }
        mesh.PolygonVertices.push_back((int32_t)point);
        if (last) {
            mesh.PolygonStarts.push_back((int32_t)mesh.PolygonVertices.size());
        }
    }
    // Corners after the last negative index belong to no polygon, and the two counts then differ.
    // An empty index list passes and gives a mesh without polygons.
    if (mesh.PolygonStarts.back() != (int32_t)mesh.PolygonVertices.size()) {
        return b.Fail("mesh " + mesh.Name + ": the last polygon is not closed");
    }
    return true;
}

// The order is fixed: polygons, then elements, then the layers that look those elements up. The
// caller sets mesh.Name beforehand so that error texts can name the mesh.
bool ReadMesh(SceneBuilder& b, const FbxRecord& geometry, FbxMesh& mesh)
{
    mesh.Type = FBX_ATTRIBUTE_MESH;
    if (!ReadPolygons(b, geometry, mesh)) {
        return false;
    }
    for (const auto& child : geometry.Children) {
        // Compares the 12 letters of "LayerElement", so the plain "Layer" records do not match;
        // BuildLayers handles those.
        if (child->Name.compare(0, 12, "LayerElement") == 0 && !ReadLayerElement(b, *child, mesh)) {
            return false;
        }
    }
    BuildLayers(geometry, mesh);
    return true;
}

// The values of a "P" record start at property 4: X, Y and Z are properties 4, 5 and 6. A missing
// or non-numeric one leaves that component as it was.
void ReadVectorProperty(const FbxRecord& p, FbxVector4* out)
{
    for (size_t i = 0; i < 3; i++) {
        const FbxProperty* value = p.Property(4 + i);
        (&out->X)[i] = value && value->IsNumber() ? value->AsReal() : (&out->X)[i];
    }
}

// Fields without a record keep the node's defaults. If a property occurs twice, the later record
// wins.
void ReadModelProperties(const FbxRecord& model, FbxNode& node)
{
    const FbxRecord* properties = model.Child("Properties70");
    if (!properties) {
        return;
    }
    struct Entry { const char* Name; FbxVector4* Target; };
    const Entry entries[] = { { "Lcl Translation", &node.LclTranslation }, { "Lcl Rotation", &node.LclRotation },
                              { "Lcl Scaling", &node.LclScaling }, { "GeometricTranslation", &node.GeometricTranslation },
                              { "GeometricRotation", &node.GeometricRotation },
                              { "GeometricScaling", &node.GeometricScaling },
                              { "RotationOffset", &node.RotationOffset }, { "RotationPivot", &node.RotationPivot },
                              { "PreRotation", &node.PreRotation }, { "PostRotation", &node.PostRotation },
                              { "ScalingOffset", &node.ScalingOffset }, { "ScalingPivot", &node.ScalingPivot } };
    for (const FbxRecord* p : properties->ChildrenNamed("P")) {
        const FbxProperty* name = p->Property(0);
        const FbxProperty* order = p->Property(4);
        // The rotation order is a single number and not a vector, so it is handled apart from the
        // table. Values outside 0 to 5 become 0, the range SetTRS knows.
        if (name && name->Type == 'S' && name->Text == "RotationOrder" && order && order->IsNumber()) {
            const int64_t value = order->AsInteger();
            node.RotationOrder = value >= 0 && value < 6 ? (int32_t)value : 0;
        }
        for (const Entry& entry : entries) {
            if (name && name->Type == 'S' && name->Text == entry.Name) {
                ReadVectorProperty(*p, entry.Target);
            }
        }
    }
}

// A missing matrix is accepted and leaves *out alone; false means an array of the wrong length.
bool ReadMatrix(const FbxRecord& record, const char* child, FbxAMatrix* out)
{
    const FbxProperty* values = ArrayOf(record, child);
    if (!values) {
        return true;                           // the identity
    }
    const std::vector<double> m = values->ArrayAsReals();
    if (m.size() != 16) {
        return false;
    }
    // The 16 numbers are taken row by row, so numbers 12 to 14 land in row 3, the translation: i =
    // 13 goes to M[3][1].
    for (int i = 0; i < 16; i++) out->M[i / 4][i % 4] = m[i];
    return true;
}

bool ReadCluster(SceneBuilder& b, const FbxRecord& record, FbxCluster& cluster)
{
    const FbxProperty* indexes = ArrayOf(record, "Indexes");
    const FbxProperty* weights = ArrayOf(record, "Weights");
    // Only the int32_t range can be tested here, as the cluster is not yet tied to a mesh. Code
    // that applies the weights must compare the indices with that mesh's control point count.
    if (indexes) {
        for (int64_t value : indexes->ArrayAsIntegers()) {
            if (value < 0 || value > 0x7FFFFFFF) {
                return b.Fail("cluster " + cluster.Name + ": a control point index out of range");
            }
            cluster.Indices.push_back((int32_t)value);
        }
    }
    if (weights) {
        cluster.Weights = weights->ArrayAsReals();
    }
    // Index and weight belong together by position, so the lists must be equally long. Both may be
    // missing, which gives a cluster that moves no points.
    if (cluster.Indices.size() != cluster.Weights.size()) {
        return b.Fail("cluster: " + std::to_string(cluster.Indices.size()) + " indexes for " +
                      std::to_string(cluster.Weights.size()) + " weights");
    }
    if (!ReadMatrix(record, "Transform", &cluster.Transform) || !ReadMatrix(record, "TransformLink", &cluster.TransformLink)) {
        return b.Fail("cluster: a bind matrix is not 16 numbers");
    }
    return true;
}

// The unknown type also tells AddImpliedAttributes to leave a model alone, as it does for models
// of subclass "Mesh".
FbxAttributeType AttributeTypeOf(const std::string& subClass)
{
    if (subClass == "Null") return FBX_ATTRIBUTE_NULL;
    if (subClass == "LimbNode" || subClass == "Limb" || subClass == "Root" || subClass == "Skeleton") {
        return FBX_ATTRIBUTE_SKELETON;
    }
    if (subClass == "Marker") return FBX_ATTRIBUTE_MARKER;
    return FBX_ATTRIBUTE_UNKNOWN;
}

// Makes at most one scene object from a record. True also means "skipped"; false means damage,
// after which FbxBuildScene clears the scene.
bool ReadObject(SceneBuilder& b, const FbxRecord& record)
{
    const FbxProperty* id = record.Property(0);
    const FbxProperty* name = record.Property(1);
    const FbxProperty* sub = record.Property(2);
    if (!id || !id->IsNumber() || !name || name->Type != 'S') {
        return true;                           // an object without an id cannot be connected
    }
    std::unique_ptr<FbxObject> object;
    const std::string subClass = sub && sub->Type == 'S' ? sub->Text : std::string();
    if (record.Name == "Model") {
        auto node = std::make_unique<FbxNode>();
        ReadModelProperties(record, *node);
        object = std::move(node);
    } else if (record.Name == "Geometry" && subClass == "Mesh") {
        auto mesh = std::make_unique<FbxMesh>();
        mesh->Name = NameAfterClass(name->Text);
        if (!ReadMesh(b, record, *mesh)) {
            return false;
        }
        object = std::move(mesh);
    } else if (record.Name == "Material") {
        object = std::make_unique<FbxSurfaceMaterial>();
    } else if (record.Name == "NodeAttribute") {
        auto attribute = std::make_unique<FbxNodeAttribute>();
        attribute->Type = AttributeTypeOf(subClass);
        object = std::move(attribute);
    } else if (record.Name == "Deformer" && subClass == "Cluster") {
        auto cluster = std::make_unique<FbxCluster>();
        if (!ReadCluster(b, record, *cluster)) {
            return false;
        }
        object = std::move(cluster);
    } else if (record.Name == "Deformer") {
        std::unique_ptr<FbxDeformer> deformer;
        if (subClass == "Skin") {
            deformer = std::make_unique<FbxSkin>();
            deformer->DeformerType = FBX_DEFORMER_SKIN;
        } else if (subClass == "BlendShape") {
            deformer = std::make_unique<FbxBlendShape>();
            deformer->DeformerType = FBX_DEFORMER_BLENDSHAPE;
        } else {
            // Deformers of other kinds are still kept, so they appear in a mesh's list and count
            // for GetDeformer(index), though not as a skin or blend shape.
            deformer = std::make_unique<FbxDeformer>();
        }
        object = std::move(deformer);
    } else if (record.Name == "AnimationStack") {
        auto stack = std::make_unique<FbxAnimStack>();
        if (const FbxRecord* properties = record.Child("Properties70")) {
            for (const FbxRecord* p : properties->ChildrenNamed("P")) {
                const FbxProperty* key = p->Property(0);
                const FbxProperty* value = p->Property(4);
                if (key && key->Type == 'S' && value && value->IsNumber()) {
                    if (key->Text == "LocalStart") stack->LocalStart.Value = value->AsInteger();
                    if (key->Text == "LocalStop") stack->LocalStop.Value = value->AsInteger();
                }
            }
        }
        // The stack is listed before its id is tested. If that test fails the stack is deleted,
        // and the list stays correct only because FbxBuildScene then clears the scene.
        b.Scene->AnimStacks.push_back(stack.get());
        object = std::move(stack);
    } else if (record.Name == "AnimationLayer") {
        object = std::make_unique<FbxAnimLayer>();
    } else if (record.Name == "AnimationCurveNode") {
        object = std::make_unique<FbxAnimCurveNode>();
    } else if (record.Name == "AnimationCurve") {
        auto curve = std::make_unique<FbxAnimCurve>();
        const FbxProperty* times = ArrayOf(record, "KeyTime");
        const FbxProperty* values = ArrayOf(record, "KeyValueFloat");
        // With only one of the arrays present the curve stays empty, and EvaluateLocalTransform
        // passes over it.
        if (times && values) {
            curve->Times = times->ArrayAsIntegers();
            curve->Values = values->ArrayAsReals();
        }
        if (curve->Times.size() != curve->Values.size()) {
            return b.Fail("animation curve " + NameAfterClass(name->Text) + ": " + std::to_string(curve->Times.size()) +
                          " key times for " + std::to_string(curve->Values.size()) + " values");
        }
        object = std::move(curve);
    } else {
        return true;                           // textures, poses and the rest are not kept
    }
    object->Id = id->AsInteger();
    object->ClassName = record.Name;
    object->SubClass = subClass;
    object->Name = NameAfterClass(name->Text);
    // A second object under the same id would replace and delete the first, to which AnimStacks or
    // Materials may already point, so the import fails instead.
    if (object->Id == 0 || b.Scene->Objects.count(object->Id)) {
        return b.Fail("object id " + std::to_string(object->Id) + " used twice or zero");
    }
    if (record.Name == "Material") {
        b.Scene->Materials.push_back(static_cast<FbxSurfaceMaterial*>(object.get()));
    }
    b.Scene->Objects[object->Id] = std::move(object);
    return true;
}

// The root is not in the Objects map and needs its own case. An unknown id and an object that is
// not a node both give null.
FbxNode* NodeOf(SceneBuilder& b, int64_t id)
{
    if (id == 0) {
        return &b.Scene->Root;
    }
    auto found = b.Scene->Objects.find(id);
    return found != b.Scene->Objects.end() ? dynamic_cast<FbxNode*>(found->second.get()) : nullptr;
}

// Walks upward from node, itself included. The guard ends the walk, with false, should the chain
// be endless.
bool IsAncestorOrSelf(const FbxNode* candidate, const FbxNode* node)
{
    for (int guard = 0; node && guard < 1000000; guard++, node = node->Parent) {
        if (node == candidate) return true;
    }
    return false;
}

// One "C" record: an object onto another ("OO") or onto one of its properties ("OP").
template <typename T> T* ObjectOf(SceneBuilder& b, int64_t id)
{
    // Null means either an unknown id or an object of another type. Id 0 is never found, so the
    // scene root does not come back from here.
    auto found = b.Scene->Objects.find(id);
    return found != b.Scene->Objects.end() ? dynamic_cast<T*>(found->second.get()) : nullptr;
}

// Deformers onto geometry, clusters onto skins, a bone onto its cluster, curve nodes onto a
// node's transform property and curves onto their curve node's channel ("d|X", "d|Y",
// "d|Z"), layers onto stacks. True when the connection was one of these.
bool ConnectDeformationOrAnimation(SceneBuilder& b, int64_t childId, int64_t parentId, const std::string& property)
{
    // The child's type decides which branch runs. A branch returns true even if the other end does
    // not fit, so Connect drops such a link and does not try it as a node link.
    if (FbxDeformer* deformer = ObjectOf<FbxDeformer>(b, childId)) {
        if (FbxMesh* mesh = ObjectOf<FbxMesh>(b, parentId)) {
            mesh->Deformers.push_back(deformer);
        }
        return true;
    }
    if (FbxCluster* cluster = ObjectOf<FbxCluster>(b, childId)) {
        FbxSkin* skin = ObjectOf<FbxSkin>(b, parentId);
        // A repeated connection must not list a cluster twice, or its weights would count twice
        // when the skin is applied.
        if (skin && std::find(skin->Clusters.begin(), skin->Clusters.end(), cluster) == skin->Clusters.end()) {
            skin->Clusters.push_back(cluster);
        }
        return true;
    }
    // Bones are the reverse case: the node is the child and the cluster the parent. The first bone
    // linked stays.
    if (FbxCluster* cluster = ObjectOf<FbxCluster>(b, parentId)) {
        if (FbxNode* node = ObjectOf<FbxNode>(b, childId)) {
            if (!cluster->Link) cluster->Link = node;
        }
        return true;
    }
    if (FbxAnimCurveNode* curveNode = ObjectOf<FbxAnimCurveNode>(b, childId)) {
        if (FbxNode* node = ObjectOf<FbxNode>(b, parentId)) {
            // Some exporters name the scaling property "Lcl Scale".
            const char* names[4] = { "Lcl Translation", "Lcl Rotation", "Lcl Scaling", "Lcl Scale" };
            for (int k = 0; k < 4; k++) {
                // Both scaling names share slot 2: "Lcl Scale" is k = 3 and is mapped back. The
                // first curve node for a slot stays, so the order of the connections decides
                // between several.
                const int slot = k < 3 ? k : 2;
                if (property == names[k] && !node->Animated[slot]) node->Animated[slot] = curveNode;
            }
        }
        return true;
    }
    if (FbxAnimCurve* curve = ObjectOf<FbxAnimCurve>(b, childId)) {
        if (FbxAnimCurveNode* curveNode = ObjectOf<FbxAnimCurveNode>(b, parentId)) {
            const char* names[3] = { "d|X", "d|Y", "d|Z" };
            for (int k = 0; k < 3; k++) {
                // Slots 0, 1 and 2 are X, Y and Z, the order in which EvaluateLocalTransform reads
                // them.
                if (property == names[k] && !curveNode->Curves[k]) curveNode->Curves[k] = curve;
            }
        }
        return true;
    }
    if (FbxAnimLayer* layer = ObjectOf<FbxAnimLayer>(b, childId)) {
        if (FbxAnimStack* stack = ObjectOf<FbxAnimStack>(b, parentId)) {
            stack->Layers.push_back(layer);
        }
        return true;
    }
    return false;
}

// Tries the deformation and animation links first, then the links onto a node. The property name
// matters only for curves and curve nodes.
void Connect(SceneBuilder& b, int64_t childId, int64_t parentId, const std::string& property)
{
    if (ConnectDeformationOrAnimation(b, childId, parentId, property)) {
        return;
    }
    FbxNode* parent = NodeOf(b, parentId);
    auto found = b.Scene->Objects.find(childId);
    if (!parent || found == b.Scene->Objects.end()) {
        return;                                // onto something this layer does not keep
    }
    FbxObject* child = found->second.get();
    if (FbxNode* node = dynamic_cast<FbxNode*>(child)) {
        // If B already hangs under A, a record putting A under B finds A among B's ancestors and
        // is dropped; so is a node put under itself. Without this the upward walks would run until
        // their guards stop them.
        if (!node->Parent && !IsAncestorOrSelf(node, parent)) {   // one parent, no cycle
            node->Parent = parent;
            parent->Children.push_back(node);
        }
    } else if (FbxNodeAttribute* attribute = dynamic_cast<FbxNodeAttribute*>(child)) {
        // A node keeps its first attribute. One attribute may serve several nodes, and its Node
        // field then names the first of them. The root takes neither attributes nor materials.
        if (!parent->Attribute && parent != &b.Scene->Root) {
            parent->Attribute = attribute;
            if (!attribute->Node) attribute->Node = parent;
        }
    } else if (FbxSurfaceMaterial* material = dynamic_cast<FbxSurfaceMaterial*>(child)) {
        // The order of the connections becomes the material number that the mesh's polygons refer
        // to. Repeats are kept, since dropping one would shift the numbers after it.
        if (parent != &b.Scene->Root) parent->Materials.push_back(material);
    }
}

// A null or skeleton model written without an attribute record gets one of its kind.
void AddImpliedAttributes(SceneBuilder& b)
{
    // New attributes are collected first and stored after the loop, so the map does not change
    // while it is being walked.
    std::vector<std::unique_ptr<FbxObject>> added;
    for (auto& entry : b.Scene->Objects) {
        FbxNode* node = dynamic_cast<FbxNode*>(entry.second.get());
        const FbxAttributeType type = node ? AttributeTypeOf(node->SubClass) : FBX_ATTRIBUTE_UNKNOWN;
        if (node && !node->Attribute && type != FBX_ATTRIBUTE_UNKNOWN) {
            auto attribute = std::make_unique<FbxNodeAttribute>();
            attribute->Type = type;
            attribute->Node = node;
            attribute->ClassName = "NodeAttribute";
            attribute->SubClass = node->SubClass;
            node->Attribute = attribute.get();
            added.push_back(std::move(attribute));
        }
    }
    int64_t id = -1;                           // ids no file object has (files use positive ones)
    // The first attribute gets -1; the next finds that taken and gets -2, and so on past ids in
    // use.
    for (auto& attribute : added) {
        while (b.Scene->Objects.count(id)) id--;
        attribute->Id = id;
        b.Scene->Objects[id] = std::move(attribute);
    }
}

// The takes of the "Takes" list (name and local time span); a stack without a take of its
// name gets one from its own span.
void ReadTakes(const FbxDocument& document, FbxScene* scene)
{
    // Runs after the objects are read, because the second loop needs the stacks and their names.
    if (const FbxRecord* takes = document.Root.Child("Takes")) {
        for (const FbxRecord* take : takes->ChildrenNamed("Take")) {
            const FbxProperty* name = take->Property(0);
            const FbxRecord* local = take->Child("LocalTime");
            const FbxProperty* start = local ? local->Property(0) : nullptr;
            const FbxProperty* stop = local ? local->Property(1) : nullptr;
            // A take without both numbers is left out, so a stack of that name falls through to
            // the loop below and supplies its own span.
            if (name && name->Type == 'S' && start && start->IsNumber() && stop && stop->IsNumber()) {
                FbxTakeInfo info;
                info.Name = NameAfterClass(name->Text);
                info.LocalTimeSpan.Start.Value = start->AsInteger();
                info.LocalTimeSpan.Stop.Value = stop->AsInteger();
                scene->Takes.push_back(info);
            }
        }
    }
    for (const FbxAnimStack* stack : scene->AnimStacks) {
        // Stack and take names have both lost their class prefix, so they compare directly. Two
        // stacks with one name yield a single take.
        if (!scene->GetTakeInfo(stack->Name)) {
            FbxTakeInfo info;
            info.Name = stack->Name;
            info.LocalTimeSpan.Start = stack->LocalStart;
            info.LocalTimeSpan.Stop = stack->LocalStop;
            scene->Takes.push_back(info);
        }
    }
}

}   // namespace

// The scene is emptied first, so a failure leaves an empty scene and never a half-built one. A
// missing Connections list is accepted: the objects exist but stay unlinked.
bool FbxBuildScene(const FbxDocument& document, FbxScene* scene, std::string* error)
{
    scene->Clear();
    SceneBuilder b{ document, scene, error };
    const FbxRecord* objects = document.Root.Child("Objects");
    const FbxRecord* connections = document.Root.Child("Connections");
    if (!objects) {
        return b.Fail("no Objects list");
    }
    // All objects must exist before the first connection is made, since a connection may name any
    // of them.
    for (const auto& record : objects->Children) {
        if (!ReadObject(b, *record)) {
            scene->Clear();
            return false;
        }
    }
    if (connections) {
        for (const FbxRecord* c : connections->ChildrenNamed("C")) {
            const FbxProperty* kind = c->Property(0);
            const FbxProperty* child = c->Property(1);
            const FbxProperty* parent = c->Property(2);
            // A connection that is malformed or of another kind is passed over without failing the
            // import.
            if (kind && kind->Type == 'S' && (kind->Text == "OO" || kind->Text == "OP") && child && child->IsNumber() &&
                parent && parent->IsNumber()) {
                const FbxProperty* property = c->Property(3);
                Connect(b, child->AsInteger(), parent->AsInteger(),
                        property && property->Type == 'S' ? property->Text : std::string());
            }
        }
    }
    ReadTakes(document, scene);
    // Must follow the connections: only then is it known which nodes have received no attribute
    // from the file.
    AddImpliedAttributes(b);
    return true;
}

// Manager and importer --------------------------------------------------------------------

FbxManager* FbxManager::Create()
{
    return new FbxManager();
}

// Deletes the manager together with its importers, scenes and settings, so every pointer it gave
// out ends here. It must come from Create, which uses new.
void FbxManager::Destroy()
{
    delete this;
}

// The manager keeps ownership. Each settings object is allocated on its own, so earlier pointers
// stay valid as the list grows; a null name becomes an empty one.
FbxIOSettings* FbxManager::CreateIOSettings(const char* name)
{
    AllSettings.push_back(std::make_unique<FbxIOSettings>());
    AllSettings.back()->Name = name ? name : "";
    return AllSettings.back().get();
}

FbxImporter* FbxManager::CreateImporter(const char*)
{
    Importers.push_back(std::make_unique<FbxImporter>());
    return Importers.back().get();
}

FbxScene* FbxManager::CreateScene(const char*)
{
    Scenes.push_back(std::make_unique<FbxScene>());
    return Scenes.back().get();
}

// A pointer this manager does not own is ignored. Scenes belong to the manager and not to the
// importer, so they outlive it.
void FbxManager::DestroyImporter(FbxImporter* importer)
{
    for (size_t i = 0; i < Importers.size(); i++) {
        if (Importers[i].get() == importer) {
            Importers.erase(Importers.begin() + i);
            return;
        }
    }
}

// Ready records whether Document holds something Import may use; on failure Status is where the
// reader puts its reason.
bool FbxImporter::InitializeFromBytes(const uint8_t* data, size_t size)
{
    Ready = FbxReadDocument(data, size, &Document, &Status);
    return Ready;
}

bool FbxImporter::Initialize(const char* utf8Path, int, FbxIOSettings*)
{
    // Reset before anything can fail, so a failed open cannot leave an earlier document ready for
    // Import.
    Ready = false;
    Status.clear();
    wchar_t path[1024];
    // The length -1 converts the closing zero too, so 1024 wide characters hold 1023 of path. The
    // flag makes malformed UTF-8 fail here instead of being replaced by other characters.
    if (!utf8Path || !MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8Path, -1, path, 1024)) {
        Status = "the file name is not a UTF-8 path of at most 1023 characters";
        return false;
    }
    FILE* file = _wfopen(path, L"rb");
    if (!file) {
        Status = "the file cannot be opened";
        return false;
    }
    std::string bytes;
    char buffer[65536];
    size_t got = 0;
    // The size test comes before each append, so a file of exactly the limit passes. Once the
    // limit is exceeded the chunk just read is dropped, which does no harm because the file is
    // refused below.
    while ((got = fread(buffer, 1, sizeof(buffer), file)) > 0 && bytes.size() <= FBX_MAX_FILE_BYTES) {
        bytes.append(buffer, got);
    }
    // fread returns 0 both at the end of the file and on an error, and ferror must be asked while
    // the file is still open.
    const bool failed = ferror(file) != 0;
    fclose(file);
    if (failed || bytes.size() > FBX_MAX_FILE_BYTES) {
        Status = failed ? "the file cannot be read" : "the file is larger than 1 GB";
        return false;
    }
    return InitializeFromBytes((const uint8_t*)bytes.data(), bytes.size());
}

// May be called again with the same document; the scene is rebuilt from nothing each time.
bool FbxImporter::Import(FbxScene* scene)
{
    if (!scene) {
        Status = "no scene";
        return false;
    }
    if (!Ready) {
        // Old contents are removed so that a failed import is not mistaken for a loaded scene. A
        // reason left by Initialize is kept, and the general text is used only when there is none.
        scene->Clear();
        if (Status.empty()) Status = "no file was read";
        return false;
    }
    return FbxBuildScene(Document, scene, &Status);
}
