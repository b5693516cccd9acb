// Wavefront OBJ files in the editor (see ShadewrightObjModel.h).

#include "ShadewrightObjModel.h"
#include "ShadewrightTangents.h"
#include "EditorMessageLine.h"
#include "QE_FileIO.h"
#include "QE_Log.h"
#include "QE_StaticMeshList.h"

#include <algorithm>
#include <cmath>
#include <climits>
#include <cstdarg>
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

// Reading ------------------------------------------------------------------------------------

namespace {

void ReportObjError(const wChar* format, ...)
{
    wChar text[EDITOR_MESSAGE_CAPACITY];
    va_list args;
    va_start(args, format);
    _vsnwprintf(text, EDITOR_MESSAGE_CAPACITY - 1, format, args);
    va_end(args);
    text[EDITOR_MESSAGE_CAPACITY - 1] = 0;
    EnsureEditorErrorLine();
    EditorErrorLine->Print(L"%s", text);
    LogMessage(L"%s", text);
}

// The file's text held in memory and read a token at a time: a face-format probe reads
// ahead and comes back, and a token that ends a subset is read again by the next one.
class ObjTokenStream {
public:
    explicit ObjTokenStream(std::vector<wChar>&& text) : Text(std::move(text)) {}

    // The next whitespace-separated token, at most FILEIO_TOKEN_LENGTH characters (a longer
    // one is cut and logged as the file reader's token read logs it); false at the end.
    bool Next(std::wstring& token)
    {
        while (At < End() && IsSpace(Text[At])) {
            Lines += Text[At] == L'\n' ? 1 : 0;
            At++;
        }
        if (At >= End()) {
            return false;
        }
        TokenStart = At;
        while (At < End() && !IsSpace(Text[At])) {
            At++;
        }
        size_t length = At - TokenStart;
        if (length > (size_t)FILEIO_TOKEN_LENGTH) {
            LogMessage(L"Error ioScanFile");
            length = FILEIO_TOKEN_LENGTH;
        }
        token.assign(&Text[TokenStart], length);
        return true;
    }
    // The token just read is read again by the next Next.
    void Unread() { At = TokenStart; }
    // The rest of the current line, its line end included.
    void SkipLine()
    {
        while (At < End() && Text[At] != L'\n') {
            At++;
        }
        if (At < End()) {
            At++;
            Lines++;
        }
    }
    size_t  Position() const { return At; }
    int64_t Line() const { return Lines; }
    void    Restore(size_t position, int64_t line)
    {
        At = position;
        Lines = line;
    }

private:
    static bool IsSpace(wChar c) { return c == 0 || iswspace(c); }
    size_t      End() const { return Text.empty() ? 0 : Text.size() - 1; }   // the terminator is not text

    std::vector<wChar> Text;
    size_t             At = 0;
    size_t             TokenStart = 0;
    int64_t            Lines = 1;
};

bool IsDiscardedLineWord(const std::wstring& token)
{
    return token == L"#" || token == L"s" || token == L"usemtl" || token == L"g" || token == L"o";
}

bool IsVertexWord(const std::wstring& token)
{
    return token == L"v" || token == L"vt" || token == L"vn";
}

// A whole token as a finite number; false leaves the value alone.
bool ParseFloat(const std::wstring& token, float* value)
{
    if (token.empty()) {
        return false;
    }
    wchar_t* end = nullptr;
    const float parsed = wcstof(token.c_str(), &end);
    if (end != token.c_str() + token.size() || !std::isfinite(parsed)) {
        return false;
    }
    *value = parsed;
    return true;
}

// A whole field of decimal digits with an optional sign, within int32.
bool ParseIndex(const std::wstring& field, int32_t* value)
{
    if (field.empty() || field.size() > 11) {
        return false;
    }
    wchar_t* end = nullptr;
    const long long parsed = wcstoll(field.c_str(), &end, 10);
    if (end != field.c_str() + field.size() || parsed < INT32_MIN || parsed > INT32_MAX) {
        return false;
    }
    *value = (int32_t)parsed;
    return true;
}

// The face format of a subset: read from the form of the first corner of its first face.
struct FaceFormat {
    bool TexCoords = false;
    bool Normals = false;
};

FaceFormat FormatOfCorner(const std::wstring& corner)
{
    FaceFormat format;
    const size_t first = corner.find(L'/');
    if (first == std::wstring::npos) {
        return format;
    }
    const size_t second = corner.find(L'/', first + 1);
    const size_t texEnd = second == std::wstring::npos ? corner.size() : second;
    for (size_t i = first + 1; i < texEnd; i++) {
        if (iswdigit(corner[i])) {
            format.TexCoords = true;
            break;
        }
    }
    format.Normals = second != std::wstring::npos;
    return format;
}

// One corner as read, each index rebased to the subset (file index - base - 1).
struct RawCorner {
    int32_t Position = -1;
    int32_t TexCoord = -1;
    int32_t Normal = -1;
};

struct RawFace {
    RawCorner Corners[3];
    int64_t   Line = 0;
};

// What one subset's lines give before every corner becomes a vertex of its own.
struct RawSubset {
    std::vector<qeFloat3> Positions;
    std::vector<qeFloat2> TexCoords;
    std::vector<qeFloat3> Normals;
    std::vector<RawFace>  Faces;
    FaceFormat            Format;
};

// The bases: positions, texture coordinates and normals of all earlier subsets.
struct ObjBases {
    int32_t Positions = 0;
    int32_t TexCoords = 0;
    int32_t Normals = 0;
};

class ObjReader {
public:
    ObjReader(const wChar* path, ObjTokenStream& tokens, ObjModel* model) : Path(path), Tokens(tokens), Model(model) {}

    // Every subset of the file in turn; false at the first refused one.
    bool ReadAll()
    {
        bool more = true;
        while (more) {
            RawSubset raw;
            raw.Format = ProbeFaceFormat();
            ObjSubset* subset = Model->Subsets.Add(new ObjSubset());
            bool sound = true;
            more = ReadSubset(raw, &sound);
            if (!sound || !Expand(raw, subset)) {
                return false;
            }
            Bases.Positions += (int32_t)raw.Positions.size();
            Bases.TexCoords += (int32_t)raw.TexCoords.size();
            Bases.Normals += (int32_t)raw.Normals.size();
        }
        return true;
    }

private:
    // Reads ahead to the subset's first face, with the same comment rule as the token loop,
    // and comes back.
    FaceFormat ProbeFaceFormat()
    {
        const size_t position = Tokens.Position();
        const int64_t line = Tokens.Line();
        FaceFormat format;
        std::wstring token;
        while (Tokens.Next(token)) {
            if (IsDiscardedLineWord(token)) {
                Tokens.SkipLine();
            } else if (token == L"f") {
                if (Tokens.Next(token)) {
                    format = FormatOfCorner(token);
                }
                break;
            }
        }
        Tokens.Restore(position, line);
        return format;
    }

    // The token loop of one subset: true when a "v", "vt" or "vn" after a face started the
    // next subset, false at the end of the file. sound turns false at a refused line.
    bool ReadSubset(RawSubset& raw, bool* sound)
    {
        std::wstring token;
        while (Tokens.Next(token)) {
            if (!raw.Faces.empty() && IsVertexWord(token)) {
                Tokens.Unread();
                return true;
            }
            if (IsDiscardedLineWord(token)) {
                Tokens.SkipLine();
            } else if (token == L"f") {
                *sound = ReadFace(raw);
            } else if (token == L"v" || token == L"vn") {
                qeFloat3 value;
                *sound = ReadNumbers(token, &value.x, 3, 3);
                (token == L"v" ? raw.Positions : raw.Normals).push_back(value);
            } else if (token == L"vt") {
                float values[3] = { 0.0f, 0.0f, 0.0f };
                *sound = ReadNumbers(token, values, 3, 2);   // the third is read and dropped
                raw.TexCoords.push_back(qeFloat2(values[0], values[1]));
            }
            // Any other token is passed over on its own.
            if (!*sound) {
                return false;
            }
        }
        return false;
    }

    // Up to `count` numbers, of which `needed` must be there; a token that is no number is
    // left for the token loop.
    bool ReadNumbers(const std::wstring& keyword, float* values, int count, int needed)
    {
        const int64_t line = Tokens.Line();
        std::wstring token;
        for (int i = 0; i < count; i++) {
            if (!Tokens.Next(token)) {
                break;
            }
            if (!ParseFloat(token, &values[i])) {
                Tokens.Unread();
                if (i < needed) {
                    ReportObjError(L"Error! ObjModel <%s> line %d: \"%s\" needs %d numbers, <%s> is none", Path,
                                   (int)line, keyword.c_str(), needed, token.c_str());
                    return false;
                }
                return true;
            }
        }
        return true;
    }

    // Exactly three corners; the indices rebased to this subset.
    bool ReadFace(RawSubset& raw)
    {
        RawFace face;
        face.Line = Tokens.Line();
        std::wstring token;
        for (RawCorner& corner : face.Corners) {
            if (!Tokens.Next(token) || !ReadCorner(token, raw.Format, &corner)) {
                ReportObjError(L"Error! ObjModel <%s> line %d: face corner <%s> is not of the subset's form "
                               L"(%s)",
                               Path, (int)face.Line, token.c_str(),
                               raw.Format.TexCoords ? (raw.Format.Normals ? L"p/t/n" : L"p/t")
                                                    : (raw.Format.Normals ? L"p//n" : L"p"));
                return false;
            }
        }
        raw.Faces.push_back(face);
        return true;
    }

    bool ReadCorner(const std::wstring& token, const FaceFormat& format, RawCorner* corner)
    {
        std::wstring fields[3];
        int field = 0;
        for (wChar c : token) {
            if (c == L'/') {
                if (++field > 2) {
                    return false;
                }
            } else {
                fields[field] += c;
            }
        }
        int32_t value = 0;
        if (!ParseIndex(fields[0], &value)) {
            return false;
        }
        corner->Position = value - Bases.Positions - 1;
        if (format.TexCoords) {
            if (!ParseIndex(fields[1], &value)) {
                return false;
            }
            corner->TexCoord = value - Bases.TexCoords - 1;
        }
        if (format.Normals) {
            if (!ParseIndex(fields[2], &value)) {
                return false;
            }
            corner->Normal = value - Bases.Normals - 1;
        }
        return true;
    }

    // Every corner becomes a vertex of its own; a corner outside the subset's lists stops
    // the expansion there (the faces before it stay) and refuses the file.
    bool Expand(const RawSubset& raw, ObjSubset* subset)
    {
        for (size_t f = 0; f < raw.Faces.size(); f++) {
            const RawFace& face = raw.Faces[f];
            if (!CornersInside(raw, face)) {
                return false;
            }
            ObjFace made;
            for (int k = 0; k < 3; k++) {
                const RawCorner& c = face.Corners[k];
                subset->Positions.AddValue(raw.Positions[(size_t)c.Position]);
                if (raw.Format.TexCoords) {
                    subset->TexCoords[0].AddValue(raw.TexCoords[(size_t)c.TexCoord]);
                }
                if (raw.Format.Normals) {
                    subset->Normals.AddValue(raw.Normals[(size_t)c.Normal]);
                }
                made.Corners[k] = (int32_t)(3 * f + (size_t)k);
            }
            subset->Faces.AddValue(made);
        }
        return true;
    }

    bool CornersInside(const RawSubset& raw, const RawFace& face)
    {
        for (const RawCorner& c : face.Corners) {
            const int32_t positions = (int32_t)raw.Positions.size();
            if (c.Position >= positions) {
                ReportObjError(L"Error! VertexID >= Mesh.NofVertex! (%d >= %d)", c.Position, positions);
                return false;
            }
            if (c.Position < 0) {
                ReportObjError(L"Error! ObjModel <%s> line %d: position index %d lies outside this object's %d "
                               L"positions",
                               Path, (int)face.Line, c.Position + Bases.Positions + 1, positions);
                return false;
            }
            if (raw.Format.TexCoords && (c.TexCoord < 0 || c.TexCoord >= (int32_t)raw.TexCoords.size())) {
                ReportObjError(L"Error! ObjModel <%s> line %d: texture coordinate index %d lies outside this "
                               L"object's %d texture coordinates",
                               Path, (int)face.Line, c.TexCoord + Bases.TexCoords + 1, (int)raw.TexCoords.size());
                return false;
            }
            if (raw.Format.Normals && (c.Normal < 0 || c.Normal >= (int32_t)raw.Normals.size())) {
                ReportObjError(L"Error! ObjModel <%s> line %d: normal index %d lies outside this object's %d "
                               L"normals",
                               Path, (int)face.Line, c.Normal + Bases.Normals + 1, (int)raw.Normals.size());
                return false;
            }
        }
        return true;
    }

    const wChar*    Path;
    ObjTokenStream& Tokens;
    ObjModel*       Model;
    ObjBases        Bases;
};

// Mirror along z: each vertex is referenced by one corner, so it is negated once.
void MirrorModelZ(ObjModel* model)
{
    for (uint32_t s = 0; s < model->Subsets.ElementNum(); s++) {
        ObjSubset* subset = model->Subsets[s];
        const bool normals = subset->Normals.ElementNum() > 0;
        for (uint32_t f = 0; f < subset->Faces.ElementNum(); f++) {
            for (int32_t index : subset->Faces[f]->Corners) {
                subset->Positions[(uint32_t)index]->z = -subset->Positions[(uint32_t)index]->z;
                if (normals) {
                    subset->Normals[(uint32_t)index]->z = -subset->Normals[(uint32_t)index]->z;
                }
            }
        }
    }
}

} // namespace

bool LoadObjModel(const wChar* path, ObjModel* model)
{
    if (!path || !model) {
        LogMessage(L"Error! LoadObjModel: no path or no model");
        return false;
    }
    QE_FileIO file;
    if (file.OpenFile(path, L"r") != 0) {
        return false;                          // logged by the file object
    }
    std::vector<wChar> text;
    const bool read = file.ReadRestText(text);
    file.CloseFile();
    if (!read) {
        LogMessage(L"Error! LoadObjModel <%s>: the file cannot be read", path);
        return false;
    }
    ObjTokenStream tokens(std::move(text));
    ObjReader reader(path, tokens, model);
    return reader.ReadAll();
}

ObjModel* ImportObjModel(const wChar* path, uint32_t options)
{
    ObjModel* model = new ObjModel();
    if (!LoadObjModel(path, model)) {
        FreeObjModel(model);
        return nullptr;
    }
    if (options & OBJ_IMPORT_MIRROR_Z) {
        MirrorModelZ(model);
    }
    if (options & OBJ_IMPORT_TANGENTS) {
        for (uint32_t s = 0; s < model->Subsets.ElementNum(); s++) {
            if (!CreateMeshTangents(model->Subsets[s])) {
                FreeObjModel(model);
                return nullptr;
            }
        }
    }
    return model;
}

// Export -------------------------------------------------------------------------------------

namespace {

// Where a vertex type carries what the writer takes: floats per vertex and the first float
// of the normal and of the texture coordinate (-1 where the type has none).
struct ObjVertexLayout {
    int32_t      Type;
    const wChar* Name;
    int          Floats;
    int          Normal;
    int          TexCoord;
};

const ObjVertexLayout OBJ_VERTEX_LAYOUTS[] = {
    { VD_XYZ, L"XYZ", 3, -1, -1 },
    { VD_XYZUV, L"XYZUV", 5, -1, 3 },
    { VD_XYZRGBAUV, L"XYZRGBAUV", 9, -1, 7 },
    { VD_XYZNRGBAUV, L"XYZNRGBAUV", 12, 3, 10 },
    { VD_XYZNTUV, L"XYZNTUV", 11, 3, 9 },
};

const ObjVertexLayout* LayoutOfType(int32_t type)
{
    for (const ObjVertexLayout& layout : OBJ_VERTEX_LAYOUTS) {
        if (layout.Type == type) {
            return &layout;
        }
    }
    return nullptr;
}

// The mesh's vertices as floats: its list of its own type, as many as the mesh counts
// and the list holds.
const float* MeshVertexFloats(QE_Mesh* mesh, const ObjVertexLayout& layout, int32_t* count)
{
    const CVertexBuffer& buffer = mesh->MeshVertexBuffer;
    const float* floats = nullptr;
    *count = 0;
    VisitVertexList(buffer.VertexType, buffer.ListIndex, [&](auto& list) {
        if ((int)sizeof(list.Vertices.Data[0]) == layout.Floats * (int)sizeof(float)) {
            floats = reinterpret_cast<const float*>(list.Vertices.Data);
            *count = std::min(buffer.VertexCount, list.Vertices.Size);
        }
    });
    return *count > 0 ? floats : nullptr;
}

} // namespace

void GetMeshVerticesForObj(ObjExportMesh* record, QE_Mesh* mesh, bool reverseWinding)
{
    if (!record) {
        return;
    }
    record->Clear();
    if (!mesh) {
        return;
    }
    const ObjVertexLayout* layout = LayoutOfType(mesh->MeshVertexBuffer.VertexType);
    if (!layout) {
        return;                                // another vertex type: nothing to take
    }
    int32_t count = 0;
    const float* vertices = MeshVertexFloats(mesh, *layout, &count);
    if (!vertices) {
        ReportObjError(L"Error getting vertexes %s for mesh <%s>", layout->Name, mesh->FileName);
        return;
    }
    record->Positions = new float[(size_t)count * 3];
    record->PositionCount = count;
    if (layout->Normal >= 0) {
        record->Normals = new float[(size_t)count * 3];
        record->NormalCount = count;
    }
    if (layout->TexCoord >= 0) {
        record->TexCoords = new float[(size_t)count * 2];
        record->TexCoordCount = count;
    }
    for (int32_t i = 0; i < count; i++) {
        const float* v = vertices + (size_t)i * (size_t)layout->Floats;
        memcpy(record->Positions + (size_t)i * 3, v, 3 * sizeof(float));
        if (record->Normals) {
            memcpy(record->Normals + (size_t)i * 3, v + layout->Normal, 3 * sizeof(float));
        }
        if (record->TexCoords) {
            memcpy(record->TexCoords + (size_t)i * 2, v + layout->TexCoord, 2 * sizeof(float));
        }
    }
    const CGrowableArray<uint32_t>& indices = mesh->MeshVertexBuffer.Indices;
    const int32_t indexCount = std::min(mesh->MeshVertexBuffer.IndexCount, indices.Size);
    const int32_t triangles = indexCount > 0 ? indexCount / 3 : 0;
    if (triangles > 0) {
        record->Triangles = new uint32_t[(size_t)triangles * 3];
    }
    record->TriangleCount = triangles;
    for (int32_t t = 0; t < triangles; t++) {
        uint32_t* out = record->Triangles + (size_t)t * 3;
        const uint32_t* in = indices.Data + (size_t)t * 3;
        out[0] = reverseWinding ? in[2] : in[0];
        out[1] = in[1];
        out[2] = reverseWinding ? in[0] : in[2];
    }
}

namespace {

void WriteObjFace(QE_FileIO& file, const ObjExportMesh* r, const uint32_t* t)
{
    const int a = (int)t[0] + 1, b = (int)t[1] + 1, c = (int)t[2] + 1;
    const bool uv = r->TexCoordCount > 0, n = r->NormalCount > 0;
    if (uv && n) {
        file.Print(L"f %d/%d/%d %d/%d/%d %d/%d/%d\n", a, a, a, b, b, b, c, c, c);
    } else if (uv) {
        file.Print(L"f %d/%d %d/%d %d/%d\n", a, a, b, b, c, c);
    } else if (n) {
        file.Print(L"f %d//%d %d//%d %d//%d\n", a, a, b, b, c, c);
    } else {
        file.Print(L"f %d %d %d\n", a, b, c);
    }
}

void WriteObjText(QE_FileIO& file, const ObjExportMesh* r)
{
    file.Print(L"#Morva OBJ exporter\n");
    file.Print(L"\n");
    file.Print(L"#vertex:\n");
    for (int32_t i = 0; i < r->PositionCount; i++) {
        const float* p = r->Positions + (size_t)i * 3;
        file.Print(L"v %f %f %f\n", p[0], p[1], p[2]);
    }
    file.Print(L"#vertex no: %d\n", r->PositionCount);
    if (r->NormalCount > 0) {
        file.Print(L"#normal:\n");
        for (int32_t i = 0; i < r->NormalCount; i++) {
            const float* n = r->Normals + (size_t)i * 3;
            file.Print(L"vn %f %f %f\n", n[0], n[1], n[2]);
        }
        file.Print(L"#normal no: %d\n", r->NormalCount);
    }
    if (r->TexCoordCount > 0) {
        file.Print(L"#texture coordinates:\n");
        for (int32_t i = 0; i < r->TexCoordCount; i++) {
            const float* t = r->TexCoords + (size_t)i * 2;
            file.Print(L"vt %.4f %.4f\n", t[0], t[1]);
        }
        file.Print(L"#texture coordinates no: %d\n", r->TexCoordCount);
    }
    file.Print(L"#triangles:\n");
    if (r->PositionCount > 0) {
        for (int32_t t = 0; t < r->TriangleCount; t++) {
            WriteObjFace(file, r, r->Triangles + (size_t)t * 3);
        }
    }
    file.Print(L"#triangles no: %d\n", r->TriangleCount);
}

} // namespace

bool ExportMeshToObj(const ObjExportMesh* record, const wChar* path)
{
    if (!record || !path || !path[0]) {
        LogMessage(L"Error! ExportMeshToObj: no record or no path");
        return false;
    }
    const WholeWrite result = WriteWholeFile(path, L"w", [&](QE_FileIO& file) { WriteObjText(file, record); });
    if (result != WholeWrite::Written) {
        ReportObjError(L"Error! ExportMeshToObj <%s>: the file %s", path,
                       result == WholeWrite::NotOpened ? L"cannot be created" : L"could not be written whole");
        return false;
    }
    return true;
}
