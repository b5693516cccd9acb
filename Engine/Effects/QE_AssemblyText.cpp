// The text form of assembly files, its writer, and the one entry point that reads an
// assembly file of either form (LoadModelEntity).
#include "QE_Assembly.h"
#include "QE_AssemblyFiles.h"
#include "QE_TokenReader.h"
#include "QE_FileIO.h"
#include "QE_StaticMeshList.h"
#include "QE_AnimationSystem.h"
#include "QE_StaticMeshList.h"
#include "QE_EngineGlobal.h"
#include "QE_Log.h"
#include "QE_String.h"

#include <cmath>
#include <cstring>
#include <cwchar>
#include <cwctype>
#include <string>
#include <vector>

namespace {

// Turns assembly text into a tree of meshes, emitters, dummies, flares and child assemblies, and
// writes such a tree back as text. LoadAssemblyFile does the work of both public loads: it stops
// cycles and deep nesting, picks the form of the file and hands text to LoadFromFileTxt, which
// gives each kind of block to its own reader. A child block calls LoadAssemblyFile again, one
// level deeper. The assembly's folder must be set before its blocks are read, since bare file
// names are looked up there. The writer emits mesh keys in an order that the mesh reader depends
// on.
void CopyText(wChar* destination, const wChar* source, int capacity)
{
    // wcsncpy leaves no terminator when the source fills the buffer, so the line after sets one.
    // With a capacity of 4, "abcdef" becomes "abc". A null source gives an empty string, and
    // capacity must be at least 1.
    wcsncpy(destination, source ? source : L"", (size_t)capacity - 1);
    destination[capacity - 1] = 0;
}

// The files being read on this thread, outermost first: a child that names one of them
// would load forever.
thread_local std::vector<std::wstring> LoadChain;

// Makes the key that LoadChain compares, not a path to open. "Data/Car.txt" and "data\car.txt"
// both become "data\car.txt", so a child that names its parent in another case or with other
// slashes is still recognised.
std::wstring Lowered(const wChar* path)
{
    std::wstring s = path ? path : L"";
    for (wChar& c : s) {
        c = (wChar)towlower(c);
        if (c == L'/') {
            c = L'\\';
        }
    }
    return s;
}

// A bare file name (no backslash) becomes "folder\name" when that file exists.
void ResolveBare(const QE_Assembly* a, wChar* name, int capacity)
{
    // An empty name, a name with a backslash and an assembly without a folder are left alone. A
    // name that has been resolved once contains a backslash, so resolving it again changes
    // nothing.
    if (!name[0] || wcschr(name, L'\\') || !a->Folder[0]) {
        return;
    }
    wChar joined[ASSEMBLY_PATH_CAPACITY + 2];
    if (wcslen(a->Folder) + 1 + wcslen(name) > (size_t)ASSEMBLY_PATH_CAPACITY) {
        return;
    }
    FormatString(joined, ASSEMBLY_PATH_CAPACITY + 2, L"%s\\%s", a->Folder, name);
    // The name changes only when the joined file is there. Otherwise it stays as written, and the
    // loader that gets it does its own look-up.
    if (FileExists(joined)) {
        CopyText(name, joined, capacity);
    }
}

// Keeps what stands before the last backslash: "data\car\body.txt" gives "data\car". A path
// without a backslash gives an empty folder, which turns ResolveBare off for that assembly.
void FolderOfPath(const wChar* path, wChar* folder)
{
    CopyText(folder, path, ASSEMBLY_PATH_CAPACITY);
    wChar* last = wcsrchr(folder, L'\\');
    if (last) {
        *last = 0;
    } else {
        folder[0] = 0;
    }
}

// The tokens of one block, read once so that the block can be walked twice (its
// materials and animation files first, then its meshes).
class BlockTokens {
public:
    // Expects the opening "{" to be taken already, so depth 0 is the inside of the block. The "}"
    // met at depth 0 ends the block and is not stored, while nested braces are kept for the LOD
    // and animation lists. From "Instanced: 1 LOD: { } }" the five tokens up to the inner "}" are
    // kept. The end of the file ends the block too.
    explicit BlockTokens(QE_TokenReader& reader)
    {
        int depth = 0;
        while (reader.Next()) {
            if (reader.Is(L"{")) {
                depth++;
            } else if (reader.Is(L"}")) {
                if (depth == 0) {
                    return;
                }
                depth--;
            }
            Tokens.emplace_back(reader.Token());
        }
    }

    void Rewind() { At = 0; }
    // At the end Current becomes empty, so a later Is() matches no key instead of seeing the last
    // token again.
    bool Next()
    {
        if (At >= Tokens.size()) {
            Current = L"";
            return false;
        }
        Current = Tokens[At++];
        return true;
    }
    bool Is(const wChar* word) const { return Current == word; }
    // The pointer belongs to Current and holds until the next call of Next. The Read functions
    // take values without touching Current, so Is() and Token() still give the key after its value
    // has been read.
    const wChar* Token() const { return Current.c_str(); }
    // Takes whatever token comes next, even if it is a key. A key that needs text must therefore
    // have a value in the file.
    bool ReadString(wChar* destination, int capacity)
    {
        if (At >= Tokens.size()) {
            return false;
        }
        CopyText(destination, Tokens[At++].c_str(), capacity);
        return true;
    }
    // Moves on only when the token starts with a number; "12abc" counts as 12. On failure the
    // value and the position stay as they were.
    bool ReadFloat(float* value)
    {
        if (At >= Tokens.size()) {
            return false;
        }
        wChar* end = nullptr;
        const float v = wcstof(Tokens[At].c_str(), &end);
        if (end == Tokens[At].c_str()) {
            return false;                      // not a number: left for the next key
        }
        At++;
        *value = v;
        return true;
    }
    // Stops at the first token that is not a number. The values before it are already stored, so
    // callers that must not keep half a vector read into a local array first.
    bool ReadFloats(float* values, int n)
    {
        for (int i = 0; i < n; i++) {
            if (!ReadFloat(&values[i])) {
                return false;
            }
        }
        return true;
    }
    // Reads through a float and drops the fraction: "1.9" gives 1 and "-1.9" gives -1.
    bool ReadInt(int32_t* value)
    {
        float f = 0.0f;
        if (!ReadFloat(&f)) {
            return false;
        }
        *value = (int32_t)f;
        return true;
    }
    // Passes over a nested block whose "{" comes next.
    void SkipBlock()
    {
        int depth = 0;
        while (Next()) {
            if (Is(L"{")) {
                depth++;
            } else if (Is(L"}")) {
                // Counting braces lets a nested block pass whole; the walk stops behind the "}"
                // that matches the first "{".
                if (--depth <= 0) {
                    return;
                }
            }
        }
    }

private:
    std::vector<std::wstring> Tokens;
    size_t                    At = 0;
    std::wstring              Current;
};

// Gives a new instance no offset, no rotation, no spin and a scale of one. It has to run straight
// after the mesh is made, because the placement keys that follow write over these values. A null
// instance is accepted, so callers can pass the result of a failed look-up.
void SetInstanceDefaults(MeshInstance* in, bool visible)
{
    if (!in) {
        return;
    }
    MeshInstanceState& s = in->State;
    memset(s.WorldPosition, 0, sizeof(s.WorldPosition));
    memset(s.PositionOffset, 0, sizeof(s.PositionOffset));
    memset(s.Rotation, 0, sizeof(s.Rotation));
    memset(s.AngularVelocity, 0, sizeof(s.AngularVelocity));
    s.Scale[0] = s.Scale[1] = s.Scale[2] = 1.0f;
    s.FixedMatrix = 0;
    s.Visible = visible ? 1 : 0;
}

// An id of -1 means no mesh and gives null without a look-up. Callers test the result, as the
// look-up may find nothing either.
MeshInstance* InstanceOf(int32_t id)
{
    return id == -1 ? nullptr : GetMeshInstance((uint32_t)id);
}

// CreateMesh reports failure as 0xFFFFFFFF; here it becomes -1, the value that the rest of the
// code tests for "no mesh".
int32_t NewMesh(const wChar* file, bool unique, bool stream, int priority, const wChar* material,
                CGrowableArray<AnimationFileName>* animations, const wChar* animationSystem)
{
    const uint32_t id = CreateMesh(file, unique, stream, priority, material, animations, animationSystem);
    return id == 0xFFFFFFFFu ? -1 : (int32_t)id;
}

void AddAnimationFile(CGrowableArray<AnimationFileName>& list, const wChar* path)
{
    const int32_t at = list.Size;
    // The list grows by one and the path is written only if it really did. When the growth fails,
    // this animation file is left out and the list keeps its earlier entries.
    if (SUCCEEDED(list.SetSize(at + 1)) && list.Size == at + 1) {
        CopyText(list[at].Path, path, ANIMATION_PATH_CAPACITY);
    }
}

// Reads one LOD block in two walks: its tokens are gathered, the material is found first, and then
// the other keys are applied in file order. The order inside the block matters for the shadow
// distance, which needs the LOD's mesh to exist, but not for the material. Keys it does not know
// are passed over without a log line.
bool ReadLod(QE_Assembly* a, QE_AssemblyMesh* element, BlockTokens& t, wChar* material, bool stream, int priority)
{
    // The LOD's tokens up to its "}": first its material, then the rest.
    const size_t start = 0;
    (void)start;
    std::vector<std::wstring> lod;
    int depth = 0;
    // The outer "{" is not stored and its "}" ends the loop, so lod holds just the keys and values
    // of this LOD.
    while (t.Next()) {
        if (t.Is(L"{")) {
            depth++;
            if (depth == 1) {
                continue;
            }
        } else if (t.Is(L"}")) {
            if (--depth <= 0) {
                break;
            }
        }
        lod.emplace_back(t.Token());
    }
    // The material is an argument of CreateMesh, so it must be known before MeshName: is handled,
    // even if the file gives it later. The caller's buffer is overwritten only when this LOD names
    // a material.
    for (size_t i = 0; i + 1 < lod.size(); i++) {
        if (lod[i] == L"MaterialName:") {
            CopyText(material, lod[i + 1].c_str(), ASSEMBLY_PATH_CAPACITY);
            i++;
        }
    }
    QE_AssemblyMeshLOD* level = element->LODs.AddNew();
    const MeshInstance* main = InstanceOf(element->MeshId);
    for (size_t i = 0; i < lod.size(); i++) {
        const std::wstring& key = lod[i];
        const bool hasValue = i + 1 < lod.size();
        if (key == L"MeshName:" && hasValue) {
            wChar file[ASSEMBLY_PATH_CAPACITY];
            CopyText(file, lod[++i].c_str(), ASSEMBLY_PATH_CAPACITY);
            ResolveBare(a, file, ASSEMBLY_PATH_CAPACITY);
            if (material[0]) {
                ResolveBare(a, material, ASSEMBLY_PATH_CAPACITY);
            }
            // The element's Instanced value decides for its LODs as well. It must have been read
            // before this point, or the LOD gets the value from before.
            level->MeshId = NewMesh(file, element->Instanced != 0, stream, priority, material, nullptr, nullptr);
            if (MeshInstance* in = InstanceOf(level->MeshId)) {
                // The LOD copies the main instance's placement as it is now. Position, rotation,
                // spin or scale keys that come after the LOD block do not reach it, which is why
                // the writer puts them all before the LODs.
                if (main) {
                    memcpy(in->State.PositionOffset, main->State.PositionOffset, sizeof(float) * 3);
                    memcpy(in->State.Rotation, main->State.Rotation, sizeof(float) * 3);
                    memcpy(in->State.AngularVelocity, main->State.AngularVelocity, sizeof(float) * 3);
                    memcpy(in->State.Scale, main->State.Scale, sizeof(float) * 3);
                }
                memcpy(in->State.WorldPosition, in->State.PositionOffset, sizeof(float) * 3);
                in->State.FixedMatrix = 0;
                in->State.Visible = 1;
                // The new level is already counted, so the first LOD stores 1, the second 2 and so
                // on.
                in->AfterHighlight = (int32_t)element->LODs.ElementNum();
                in->SortCategory = element->SortCategory;
            }
        } else if ((key == L"StreamDistance:" || key == L"DrawDistance:" || key == L"DrawShadowDistance:") && hasValue) {
            const float v = wcstof(lod[++i].c_str(), nullptr);
            if (key == L"StreamDistance:") {
                level->StreamDistance = v;
            } else if (key == L"DrawDistance:") {
                level->DrawDistance = v;
                // MaxDrawDistance is the greatest distance over the elements and their LODs. With
                // a main mesh at 100 and LODs at 250 and 180, it ends at 250.
                if (v > a->MaxDrawDistance) {
                    a->MaxDrawDistance = v;
                }
            } else if (level->MeshId != -1) {
                if (QE_Mesh* m = GetMesh((uint32_t)level->MeshId)) {
                    m->DrawShadowDistance = v;
                }
            }
        } else if (key == L"MaterialName:" && hasValue) {
            // The value was taken in the walk above. Stepping over it keeps the path from being
            // looked at as a key.
            i++;
        }
    }
    return true;
}

} // namespace

// Block readers ---------------------------------------------------------------------------------

bool LoadStaticMeshFromText(QE_Assembly* a, QE_TokenReader& reader, bool stream, int priority)
{
    // Without a "{" nothing is added to the assembly. The token goes back to the reader, so the
    // file loop can take it as the next key.
    if (!reader.EnterBlock()) {
        LogMessage(L"Error! LoadStaticMeshFromText <%s>: no block after StaticMesh:", a->FileName);
        reader.Unread();
        return false;
    }
    QE_AssemblyMesh* element = a->Meshes.AddNew();
    element->Instanced = 0;
    BlockTokens t(reader);
    wChar material[ASSEMBLY_PATH_CAPACITY] = {};
    wChar animationSystem[ASSEMBLY_PATH_CAPACITY] = {};
    CGrowableArray<AnimationFileName> animations;
    // The first walk gathers what CreateMesh needs as arguments: material, animation files and
    // animation system. The file may then name them after MeshName:, as the writer does. The
    // remaining keys wait for the second walk.
    while (t.Next()) {
        if (t.Is(L"MaterialName:")) {
            t.ReadString(material, ASSEMBLY_PATH_CAPACITY);
        } else if (t.Is(L"AnimFile:")) {
            wChar path[ANIMATION_PATH_CAPACITY];
            if (t.ReadString(path, ANIMATION_PATH_CAPACITY)) {
                AddAnimationFile(animations, path);
            }
        } else if (t.Is(L"AnimFiles:")) {
            t.Next();                          // "{"
            while (t.Next() && !t.Is(L"}")) {
                wChar path[ANIMATION_PATH_CAPACITY];
                if (t.Is(L"Path:") && t.ReadString(path, ANIMATION_PATH_CAPACITY)) {
                    AddAnimationFile(animations, path);
                }
            }
        } else if (t.Is(L"AnimSystemFile:")) {
            t.ReadString(animationSystem, ASSEMBLY_PATH_CAPACITY);
            ResolveBare(a, animationSystem, ASSEMBLY_PATH_CAPACITY);
        } else if (t.Is(L"LOD:")) {
            t.Next();
            if (!t.Is(L"{")) {
                LogMessage(L"Error! LoadStaticMeshFromText wrong command LOD on material pass <%s><%s>", t.Token(),
                           a->FileName);
            } else {
                // The "{" has been read, so counting starts at 1. The whole LOD is passed over
                // here; otherwise its MaterialName: would replace the material of the main mesh.
                int depth = 1;
                while (depth > 0 && t.Next()) {
                    depth += t.Is(L"{") ? 1 : (t.Is(L"}") ? -1 : 0);
                }
            }
        }
    }
    t.Rewind();
    // This buffer lives across the LODs of the element. It starts with the main mesh's material,
    // and a LOD that names its own changes it for the LODs after it: with materials A for the
    // mesh, none for LOD 1, B for LOD 2 and none for LOD 3, the four use A, A, B, B.
    wChar lodMaterial[ASSEMBLY_PATH_CAPACITY];
    CopyText(lodMaterial, material, ASSEMBLY_PATH_CAPACITY);
    // Looks the instance up at each use, because MeshName: sets the id in the middle of the walk.
    auto main = [&]() -> MeshInstance* { return InstanceOf(element->MeshId); };
    auto noMesh = [&](const wChar* key) {
        LogMessage(L"Error! LoadStaticMeshFromText <%s>: %s before MeshName:", a->FileName, key);
    };
    while (t.Next()) {
        float v[3];
        if (t.Is(L"Instanced:")) {
            // Instanced: has to come before MeshName:, since its value is handed to CreateMesh
            // there and a later change does not reach the mesh.
            t.ReadInt(&element->Instanced);
        } else if (t.Is(L"MeshName:")) {
            wChar file[ASSEMBLY_PATH_CAPACITY] = {};
            t.ReadString(file, ASSEMBLY_PATH_CAPACITY);
            ResolveBare(a, material, ASSEMBLY_PATH_CAPACITY);
            ResolveBare(a, file, ASSEMBLY_PATH_CAPACITY);
            element->MeshId = NewMesh(file, element->Instanced != 0, stream, priority, material, &animations,
                                      animationSystem);
            // Sets the defaults before any placement key of this walk is applied. Keys that stood
            // before MeshName: had no instance to write to and were logged.
            SetInstanceDefaults(main(), true);
        } else if (t.Is(L"Position:") || t.Is(L"Rotation:") || t.Is(L"AngularVelocity:") || t.Is(L"Scale:")) {
            const std::wstring key = t.Token();
            // With fewer than three numbers the key is dropped and the instance keeps its old
            // vector. The token that was not a number comes up next as a key.
            if (!t.ReadFloats(v, 3)) {
                continue;
            }
            MeshInstance* in = main();
            if (!in) {
                noMesh(key.c_str());
                continue;
            }
            float* to = key == L"Position:" ? in->State.PositionOffset
                      : key == L"Rotation:" ? in->State.Rotation
                      : key == L"AngularVelocity:" ? in->State.AngularVelocity : in->State.Scale;
            memcpy(to, v, sizeof(v));
            // The instance starts in the world at its own offset, so both vectors get the same
            // value.
            if (key == L"Position:") {
                memcpy(in->State.WorldPosition, v, sizeof(v));
            }
        } else if (t.Is(L"StreamDistance:")) {
            t.ReadFloat(&element->StreamDistance);
        } else if (t.Is(L"DrawDistance:")) {
            if (t.ReadFloat(&element->DrawDistance) && element->DrawDistance > a->MaxDrawDistance) {
                a->MaxDrawDistance = element->DrawDistance;
            }
        } else if (t.Is(L"DrawShadowDistance:")) {
            if (t.ReadFloat(v)) {
                if (QE_Mesh* m = element->MeshId != -1 ? GetMesh((uint32_t)element->MeshId) : nullptr) {
                    // The shadow distance is kept in the mesh itself, not in the element, so it
                    // too needs MeshName: to come first.
                    m->DrawShadowDistance = v[0];
                } else {
                    noMesh(L"DrawShadowDistance:");
                }
            }
        } else if (t.Is(L"AditionalSort:")) {
            wChar name[64] = {};
            t.ReadString(name, 64);
            element->SortCategory = SortCategoryFromName(name);
            if (MeshInstance* in = main()) {
                // The category is stored in the element and in the instance. A LOD copies it from
                // the element, so this key must stand before the LOD blocks to have an effect on
                // them.
                in->SortCategory = element->SortCategory;
                // Elements of this category start hidden, in place of the visible state that
                // MeshName: set.
                if (element->SortCategory == ASC_CONSTRUCTABLE_INNER) {
                    in->State.Visible = 0;
                }
            } else {
                noMesh(L"AditionalSort:");
            }
        } else if (t.Is(L"MaterialName:") || t.Is(L"AnimFile:") || t.Is(L"AnimSystemFile:")) {
            wChar skip[ASSEMBLY_PATH_CAPACITY];
            t.ReadString(skip, ASSEMBLY_PATH_CAPACITY);
        } else if (t.Is(L"AnimFiles:")) {
            t.SkipBlock();
        } else if (t.Is(L"LOD:")) {
            ReadLod(a, element, t, lodMaterial, stream, priority);
        } else {
            LogMessage(L"Error! LoadStaticMeshFromText wrong command <%s><%s>", t.Token(), a->FileName);
        }
    }
    animations.Clear();
    return true;
}

// Reads the keys of a block up to its "}" with a handler per token; unknown tokens are
// logged with the block's own line.
template <typename Handler>
static bool ReadBlock(QE_TokenReader& reader, Handler handle)
{
    // The token that was not "{" is given back for the caller's loop. The block readers add their
    // record before calling this, so a key without a block leaves a record with its initial
    // values.
    if (!reader.EnterBlock()) {
        reader.Unread();
        return false;
    }
    while (reader.NextInBlock()) {
        // The handler must take the values of its key from the reader itself; what it leaves comes
        // back as the next token. Braces that open a nested block are not passed to it.
        if (!reader.Is(L"{")) {
            handle();
        }
    }
    return true;
}

bool LoadParticleEmitterFromText(QE_Assembly* a, QE_TokenReader& reader)
{
    CParticleEmiter* emitter = a->ParticleEmitters.AddNew();
    bool result = true;
    ReadBlock(reader, [&]() {
        int32_t n = 0;
        if (reader.Is(L"ParticleName:")) {
            wChar path[EFFECT_PATH_CAPACITY] = {};
            reader.ReadString(path, EFFECT_PATH_CAPACITY);
            ResolveBare(a, path, EFFECT_PATH_CAPACITY);
            // The load answers 0 for success. After a failure the emitter stays in the assembly,
            // the rest of the block is still read, and the false result goes up to the file loop.
            if (emitter->LoadParticleEntityFromFile(path) != 0) {
                LogMessage(L"Error! QE_Assembly::LoadModelEntity <%s> Particle: <%s>", a->FileName, path);
                result = false;
            }
            // The flags are set after the load, so these values stand whatever the load did to
            // them.
            emitter->RunFlags[0] = emitter->RunFlags[1] = 0;
            emitter->RunFlags[2] = emitter->RunFlags[3] = 1;
        } else if (reader.Is(L"Position:")) {
            reader.ReadFloats(&emitter->Position.x, 3);
        } else if (reader.Is(L"ParentMatrix:")) {
            if (reader.ReadInt(&n) && n) {
                // The emitter points at the assembly's matrix and holds no copy, so it follows
                // later changes. The assembly must stay at the same address for as long as the
                // emitter uses the pointer. A 0 in the file leaves the pointer as it was.
                emitter->ParentMatrix = &a->WorldMatrix;
            }
        } else if (reader.Is(L"DrawDistance:")) {
            reader.ReadFloat(&emitter->DrawDistance);
        } else if (reader.Is(L"EmiterSort:")) {
            reader.ReadInt(&emitter->EmiterSort);
        } else {
            LogMessage(L"Error,LoadParticleEmitterFromText(QE_FileIO & file) <%s>, command not recognised <%s>",
                       a->FileName, reader.Token());
        }
    });
    return result;
}

// A light file that does not load makes the result false, but the light stays in the list and the
// remaining keys are still applied to it.
bool LoadLightEmitterFromText(QE_Assembly* a, QE_TokenReader& reader)
{
    CLightEmitter* light = a->LightEmitters.AddNew();
    bool result = true;
    ReadBlock(reader, [&]() {
        int32_t n = 0;
        if (reader.Is(L"LightEmitterPath:")) {
            wChar path[EFFECT_PATH_CAPACITY] = {};
            reader.ReadString(path, EFFECT_PATH_CAPACITY);
            ResolveBare(a, path, EFFECT_PATH_CAPACITY);
            if (!light->LoadLightEmitterFromFile(path)) {
                LogMessage(L"Error,LoadLightEmitterFromText(QE_FileIO & file), file not exist <%s>", a->FileName);
                result = false;
            }
        } else if (reader.Is(L"Position:")) {
            reader.ReadFloats(&light->Position.x, 3);
        } else if (reader.Is(L"DrawDistance:")) {
            reader.ReadFloat(&light->DrawDistance);
            // The distance is kept at 1 or more: 0.2 in the file becomes 1, while 50 stays 50.
            if (light->DrawDistance < 1.0f) {
                light->DrawDistance = 1.0f;
            }
        } else if (reader.Is(L"ParentMatrix:")) {
            if (reader.ReadInt(&n) && n) {
                light->ParentMatrix = &a->WorldMatrix;
            }
        } else {
            LogMessage(L"Error,LoadLightEmitterFromText(QE_FileIO & file), command not recognised <%s>",
                       reader.Token());
        }
    });
    return result;
}

bool LoadBeamEmitterFromText(QE_Assembly* a, QE_TokenReader& reader)
{
    CBeamEntity* beam = a->BeamEmitters.AddNew();
    ReadBlock(reader, [&]() {
        int32_t n = 0;
        if (reader.Is(L"BeamName:")) {
            wChar path[EFFECT_PATH_CAPACITY] = {};
            reader.ReadString(path, EFFECT_PATH_CAPACITY);
            ResolveBare(a, path, EFFECT_PATH_CAPACITY);
            // The file resets the emitter's points and matrix; what the block set before it stays.
            const qeFloat3 start = beam->PositionStart;
            const qeFloat3 end = beam->PositionEnd;
            const qeMatrix* parent = beam->ParentMatrix;
            beam->LoadBeamFromFile(path);
            beam->PositionStart = start;
            beam->PositionEnd = end;
            beam->ParentMatrix = parent;
            beam->RunFlags[0] = beam->RunFlags[1] = 0;
            beam->RunFlags[2] = beam->RunFlags[3] = 1;
        } else if (reader.Is(L"PositionStart:")) {
            reader.ReadFloats(&beam->PositionStart.x, 3);
        } else if (reader.Is(L"PositionEnd:")) {
            reader.ReadFloats(&beam->PositionEnd.x, 3);
        } else if (reader.Is(L"ParentMatrix:")) {
            if (reader.ReadInt(&n) && n) {
                beam->ParentMatrix = &a->WorldMatrix;
            }
        } else {
            LogMessage(L"Error,LoadBeamEmitterFromText(QE_FileIO & file), command not recognised <%s>", reader.Token());
        }
    });
    return true;
}

bool LoadDummyFromText(QE_Assembly* a, QE_TokenReader& reader)
{
    qeFloat3* dummy = a->Dummies.AddValue(qeFloat3(0, 0, 0));
    // The count includes the dummy just added, so the fifth is the first to be logged. It is kept
    // and read like the others.
    if (a->Dummies.ElementNum() > 4) {
        LogMessage(L"Error! Dummy:%d <%s>", (int)a->Dummies.ElementNum(), a->FileName);
    }
    ReadBlock(reader, [&]() {
        if (reader.Is(L"Position:")) {
            reader.ReadFloats(&dummy->x, 3);
        } else {
            LogMessage(L"Error,LoadDummyFromText(QE_FileIO & file)<%s>, command not recognised <%s>", a->FileName,
                       reader.Token());
        }
    });
    return true;
}

namespace {

// Makes a mesh without material or animations, marks it as a collision mesh and hides its
// instance, so that it is there for hit tests and not for drawing. Answers -1 when no mesh could
// be made.
int32_t NewCollisionMesh(const wChar* file, bool stream, int priority)
{
    const int32_t id = NewMesh(file, false, stream, priority, nullptr, nullptr, nullptr);
    if (id != -1) {
        if (QE_Mesh* m = GetMesh((uint32_t)id)) {
            m->RenderClass = MESH_CLASS_COLLISION;
        }
        SetInstanceDefaults(InstanceOf(id), false);
    }
    return id;
}

} // namespace

bool LoadCollisionMeshFromText(QE_Assembly* a, QE_TokenReader& reader, bool stream, int priority)
{
    const bool editorOnly = QEngine && QEngine->ApplicationKind == 1;
    ReadBlock(reader, [&]() {
        // With application kind 1 the block is walked to its end but nothing is loaded, and
        // CollisionMesh keeps its value. The walk is still needed so that the reader ends up
        // behind the block.
        if (editorOnly) {
            return;
        }
        float v[3];
        if (reader.Is(L"MeshName:")) {
            wChar file[ASSEMBLY_PATH_CAPACITY] = {};
            reader.ReadString(file, ASSEMBLY_PATH_CAPACITY);
            ResolveBare(a, file, ASSEMBLY_PATH_CAPACITY);
            // A second hit mesh replaces the first, which is given back.
            if (a->CollisionMesh != -1) {
                ReleaseMesh((uint32_t)a->CollisionMesh);
            }
            a->CollisionMesh = NewCollisionMesh(file, stream, priority);
        } else if (reader.Is(L"Position:") || reader.Is(L"Rotation:")) {
            const bool position = reader.Is(L"Position:");
            if (reader.ReadFloats(v, 3)) {
                // The placement goes to the mesh named earlier in the block. Without one the three
                // numbers are read and dropped, with no log line.
                if (MeshInstance* in = InstanceOf(a->CollisionMesh)) {
                    memcpy(position ? in->State.PositionOffset : in->State.Rotation, v, sizeof(v));
                    if (position) {
                        memcpy(in->State.WorldPosition, v, sizeof(v));
                    }
                }
            }
        } else {
            LogMessage(L"Error,LoadCollisionMeshFromText(QE_FileIO & file, bool stream, int priority), command not "
                       L"recognised <%s>", reader.Token());
        }
    });
    return true;
}

static bool ReadMeshList(QE_Assembly* a, QE_TokenReader& reader, CContainer<int32_t>& list, bool stream, int priority,
                         bool convex)
{
    // With application kind 1 the names of the plain list are read and dropped; the convex list is
    // loaded for any kind of application.
    const bool namesOnly = !convex && QEngine && QEngine->ApplicationKind == 1;
    ReadBlock(reader, [&]() {
        if (reader.Is(L"MeshName:")) {
            wChar file[ASSEMBLY_PATH_CAPACITY] = {};
            reader.ReadString(file, ASSEMBLY_PATH_CAPACITY);
            if (namesOnly) {
                return;
            }
            // Names in the plain list may be bare and are looked up in the assembly's folder.
            // Convex names are used as they are written.
            if (!convex) {
                ResolveBare(a, file, ASSEMBLY_PATH_CAPACITY);
            }
            // A mesh that could not be made adds -1 to the list, so users of the list must be
            // ready for that value. The writer passes over it.
            list.AddValue(NewCollisionMesh(file, stream, priority));
        } else if (convex) {
            LogMessage(L"Error,LoadConvexCollisionMeshesFromText(QE_FileIO & file, bool stream, int priority), "
                       L"command not recognised <%s>", reader.Token());
        } else {
            LogMessage(L"Error,LoadCollisionMeshesFromText(QE_FileIO & file, bool stream, int priority), command "
                       L"not recognised <%s>", reader.Token());
        }
    });
    return true;
}

bool LoadCollisionMeshesFromText(QE_Assembly* a, QE_TokenReader& reader, bool stream, int priority)
{
    return ReadMeshList(a, reader, a->CollisionMeshes, stream, priority, false);
}

bool LoadConvexCollisionMeshesFromText(QE_Assembly* a, QE_TokenReader& reader, bool stream, int priority)
{
    return ReadMeshList(a, reader, a->ConvexCollisionMeshes, stream, priority, true);
}

// The flare belongs to the flare stack and the assembly keeps its id. The id is added before the
// block is read, so a flare whose block fails is still listed.
bool LoadFlareFromText(QE_Assembly* a, QE_TokenReader& reader)
{
    const int32_t id = CreateFlare();
    a->Flares.AddValue(id);
    return ReadFlareBlock(GetFlare(id), reader, a->FileName, false);
}

// The block is read into local values first, and the child is loaded after its "}". The keys may
// therefore come in any order, and the values of the block are applied over what the child's own
// file has set.
bool LoadAssemblyFromText(QE_Assembly* a, QE_TokenReader& reader, bool stream, int priority, int depth)
{
    wChar file[ASSEMBLY_PATH_CAPACITY] = {};
    wChar key[FILEIO_TEXT_CAPACITY] = {};
    qeFloat3 position, scale(1, 1, 1), centre, parent, velCentre, velParent;
    ReadBlock(reader, [&]() {
        if (reader.Is(L"FileName:")) {
            reader.ReadString(file, ASSEMBLY_PATH_CAPACITY);
            ResolveBare(a, file, ASSEMBLY_PATH_CAPACITY);
        } else if (reader.Is(L"KeyName:")) {
            reader.ReadString(key, FILEIO_TEXT_CAPACITY);
        } else if (reader.Is(L"Position:")) {
            reader.ReadFloats(&position.x, 3);
        } else if (reader.Is(L"Scale:")) {
            reader.ReadFloats(&scale.x, 3);
        } else if (reader.Is(L"RotstionArCenterOfMass:")) {
            reader.ReadFloats(&centre.x, 3);
        } else if (reader.Is(L"RotationArParent:")) {
            reader.ReadFloats(&parent.x, 3);
        } else if (reader.Is(L"AngularVelArCenterOfMass:")) {
            reader.ReadFloats(&velCentre.x, 3);
        } else if (reader.Is(L"AngularVelArParent:")) {
            reader.ReadFloats(&velParent.x, 3);
        } else {
            LogMessage(L"Error,LoadAssemblyFromText(QE_FileIO& file, bool stream, int priority), command not "
                       L"recognised <%s>", reader.Token());
        }
    });
    // A block without a file name adds no child and counts as read.
    if (!file[0]) {
        return true;
    }
    QE_Assembly* child = a->Children.AddNew();
    bool result = true;
    // Only a child that was not opened or was refused makes the result false. A child whose body
    // was damaged answers 2 and is accepted with what was read. In both cases it stays in the list
    // and gets its placement below.
    if (LoadAssemblyFile(child, file, stream, priority, depth + 1) == 1) {
        LogMessage(L"Error: Assembly <%s> ChildAssembly->LoadModelEntity <%s> NotExist", a->FileName, file);
        result = false;
    }
    // All of this must follow the load. The child's file can hold a KeyName: of its own, for
    // instance, and the one from this block replaces it, even when this one is empty.
    child->Parent = a;
    child->LocalPosition = position;
    SetAssemblyScale(child, scale);
    child->RotstionArCenterOfMass = centre;
    child->RotationArParent = parent;
    child->AngularVelArCenterOfMass = velCentre;
    child->AngularVelArParent = velParent;
    CopyText(child->KeyName, key, ASSEMBLY_KEY_CAPACITY);
    return result;
}

// The whole file ----------------------------------------------------------------------------------

bool QE_Assembly::LoadFromFileTxt(QE_TokenReader& reader, bool stream, int priority, int depth)
{
    QE_Assembly* a = this;
    bool result = true;
    // Plain values that need no check or conversion are matched through this table; the keys
    // tested below it change the value, fill several fields or open a block.
    static const QE_Field Fields[] = {
        QE_FIELD(L"FrustumRadius:", Float, QE_Assembly, FrustumRadius, 1),
        QE_FIELD(L"Mobility:", Int32, QE_Assembly, Mobility, 1),
        QE_FIELD(L"Mass:", Float, QE_Assembly, Mass, 1),
        QE_FIELD(L"HitSphereDistance:", Float, QE_Assembly, HitSphereDistance, 1),
        QE_FIELD(L"HitModelDistance:", Float, QE_Assembly, HitModelDistance, 1),
    };
    while (reader.Next()) {
        int32_t n = 0;
        // The mark that the writer puts at the head of the text. It carries no value.
        if (reader.Is(L"txt:")) {
            continue;
        }
        if (reader.ReadField(Fields, this)) {
            continue;
        }
        if (reader.Is(L"KeyName:")) {
            reader.ReadString(KeyName, ASSEMBLY_KEY_CAPACITY);
        } else if (reader.Is(L"Hittable:")) {
            if (reader.ReadInt(&n)) {
                // Any positive number counts as on: 5 is stored as 1, while 0 and -1 are stored as
                // 0. The other switches in this function work the same way.
                Hittable = n > 0 ? 1 : 0;
            }
        } else if (reader.Is(L"AABBUse:")) {
            if (reader.ReadInt(&n)) {
                AABBUse = n > 0 ? 1 : 0;
            }
        } else if (reader.Is(L"AABBCenter:")) {
            reader.ReadFloats(&AABB.Centre.x, 3);
        } else if (reader.Is(L"AABBSize:")) {
            // The three numbers go into HalfSize as they stand, without halving, and the writer
            // puts them back unchanged.
            reader.ReadFloats(&AABB.HalfSize.x, 3);
        } else if (reader.Is(L"AABBColCenter:")) {
            reader.ReadFloats(&CollisionAABB.Centre.x, 3);
        } else if (reader.Is(L"AABBColSize:")) {
            reader.ReadFloats(&CollisionAABB.HalfSize.x, 3);
        } else if (reader.Is(L"AttachToBone:")) {
            if (reader.EnterBlock()) {
                // Keys of this block that are not known are passed over in silence, unlike those
                // at file level.
                while (reader.NextInBlock()) {
                    if (reader.Is(L"AttachToBoneEnabled:")) {
                        if (reader.ReadInt(&n)) {
                            AttachToBoneEnabled = n > 0 ? 1 : 0;
                        }
                    } else if (reader.Is(L"BoneName:")) {
                        reader.ReadString(BoneName, ASSEMBLY_KEY_CAPACITY);
                    } else if (reader.Is(L"Offset:")) {
                        reader.ReadFloats(&Offset.x, 3);
                    }
                }
            }
        } else if (reader.Is(L"StaticMesh:")) {
            // The reader call is on the right of &=, so it runs even after an earlier failure. One
            // bad block makes the final result false but does not stop the blocks after it from
            // being read.
            result &= LoadStaticMeshFromText(a, reader, stream, priority);
        } else if (reader.Is(L"ParticleEmiter:")) {
            result &= LoadParticleEmitterFromText(a, reader);
        } else if (reader.Is(L"LightEmitter:")) {
            result &= LoadLightEmitterFromText(a, reader);
        } else if (reader.Is(L"BeamEmiter:")) {
            result &= LoadBeamEmitterFromText(a, reader);
        } else if (reader.Is(L"Dummy:")) {
            result &= LoadDummyFromText(a, reader);
        } else if (reader.Is(L"CollisionMesh:")) {
            result &= LoadCollisionMeshFromText(a, reader, stream, priority);
        } else if (reader.Is(L"CollisionMeshes:")) {
            result &= LoadCollisionMeshesFromText(a, reader, stream, priority);
        } else if (reader.Is(L"ConvexCollisionMeshes:")) {
            result &= LoadConvexCollisionMeshesFromText(a, reader, stream, priority);
        } else if (reader.Is(L"Flare:")) {
            result &= LoadFlareFromText(a, reader);
        } else if (reader.Is(L"Assembly:")) {
            result &= LoadAssemblyFromText(a, reader, stream, priority, depth);
        } else {
            LogMessage(L"Error! LoadFromFileTxt Wrong command <%s>", reader.Token());
            result = false;
        }
    }
    // The corners are derived from the centre and size read above, and these may come in any
    // order, so they are worked out once at the end.
    AABB.UpdateCorners();
    CollisionAABB.UpdateCorners();
    return result;
}

// Assembly text is 8-bit, as the writer writes it; a file that starts with the UTF-16
// byte-order mark (older tools wrote those) is read as UTF-16.
static const wChar* AssemblyTextModeOf(QE_FileIO& open)
{
    // Goes to the start of the file first, since an earlier check may have moved the position. A
    // file shorter than two bytes fails the read and counts as 8-bit text. Both answers are string
    // literals, so the pointer stays valid for the caller.
    uint8_t head[2] = {};
    const bool utf16 = open.IsOpen() && open.Seek(0, SEEK_SET) == 0 && open.ReadBytes(head, 2) && head[0] == 0xFF &&
                       head[1] == 0xFE;
    return utf16 ? L"r,ccs=UNICODE" : L"r";
}

// The text of the assembly file that file (closed here) opens, read from that same open
// when it can be. A file that cannot be opened is tried once more as 8-bit text, which
// logs its failure as well.
static bool OpenAssemblyText(QE_TokenReader& reader, QE_FileIO& file, const wChar* path)
{
    // The first open is binary, so that the two mark bytes are seen as they are stored. On success
    // the reader works on the caller's file, which must stay open until the reader is closed.
    if (file.OpenFile(path, L"rb") != 0) {
        return reader.Open(path, L"r");
    }
    return reader.OpenAsText(&file, false, path, AssemblyTextModeOf(file));
}


// Loading either form -------------------------------------------------------------------------------

int LoadAssemblyFile(QE_Assembly* a, const wChar* path, bool stream, int priority, int depth)
{
    // Answers 0 when the file was read, 1 when it was not opened or was refused, and 2 when it was
    // opened but its body reported a failure. After a 2 the assembly keeps what was read.
    if (!path) {
        LogMessage(L"Error!! LoadModelEntity <%s>", a->FileName);
        return 1;
    }
    // The root is at depth 0, so a child at exactly ASSEMBLY_MAX_DEPTH still loads. This also ends
    // a cycle that LoadChain does not see because the same file is named by a different path.
    if (depth > ASSEMBLY_MAX_DEPTH) {
        LogMessage(L"Error! LoadModelEntity <%s>: children nest deeper than %d", path, ASSEMBLY_MAX_DEPTH);
        return 1;
    }
    const std::wstring key = Lowered(path);
    // Only files still being read are in the chain. One assembly may therefore use the same child
    // file twice, side by side, since the first use has left the chain when the second begins.
    for (const std::wstring& open : LoadChain) {
        if (open == key) {
            LogMessage(L"Error! LoadModelEntity <%s>: the assembly contains itself", path);
            return 1;
        }
    }
    LoadChain.push_back(key);
    // Takes the entry off on every way out from here on, the early return below included. It has
    // to come after the push: the returns above have added nothing to take off.
    struct ChainPop {
        ~ChainPop() { LoadChain.pop_back(); }
    } pop;

    // The values the reading builds on. MaxDrawDistance has to start at 0 because the readers only
    // raise it, and CollisionMesh at -1 because a hit mesh block releases any other id it finds.
    a->FrustumRadius = 1.0f;
    a->MaxDrawDistance = 0.0f;
    a->CollisionMesh = -1;
    int result = 0;
    if (!stream) {
        // Only this thread's opens skip the packages, for this load and what it loads.
        FileLookupScope noPackages(true, false);
        QE_FileIO file;
        QE_TokenReader reader;
        // The name and folder are set before the body is read: the block readers log the name and
        // look up bare files in the folder.
        CopyText(a->FileName, path, ASSEMBLY_PATH_CAPACITY);
        FolderOfPath(a->FileName, a->Folder);
        if (!OpenAssemblyText(reader, file, path)) {
            result = 1;
        } else if (!a->LoadFromFileTxt(reader, false, priority, depth)) {
            // The false result is logged and becomes 2, which sets a damaged body apart from a
            // file that did not open.
            LogMessage(L"Error! QE_Assembly::LoadModelEntity()-> LoadFromFileTxt() == false!, <%s>", path);
            result = 2;
        }
        // The reader is closed before the file it reads from.
        reader.Close();
        file.CloseFile();
    } else {
        QE_FileIO file;
        if (file.OpenFile(path, L"rb") != 0 || !file.IsOpen()) {
            LogMessage(L"Error! QE_Assembly: Can't open file <%s>", path);
            AddEngineLoadError(L"Error! Can't open assembly <%s>", path);
            return 1;
        }
        // In streaming mode a file may have either form, and its content decides, not its name.
        // The branch above, without streaming, reads text only.
        if (IsBinaryModelFile(&file)) {
            // The load path names the file until the body gives a name of the data tree.
            CopyText(a->FileName, path, ASSEMBLY_PATH_CAPACITY);
            FolderOfPath(a->FileName, a->Folder);
            if (!a->LoadFromFileBin(&file, depth)) {
                LogMessage(L"Error! QE_Assembly::LoadModelEntity()-> LoadFromFileBin() == false!, <%s>", path);
                result = 2;
            }
            file.CloseFile();
        } else {
            // The open that found no binary mark tells the text's encoding and reads it.
            const wChar* mode = AssemblyTextModeOf(file);
            QE_TokenReader reader;
            CopyText(a->FileName, path, ASSEMBLY_PATH_CAPACITY);
            FolderOfPath(a->FileName, a->Folder);
            if (!reader.OpenAsText(&file, false, path, mode)) {
                result = 1;
            } else if (!a->LoadFromFileTxt(reader, true, priority, depth)) {
                LogMessage(L"Error! QE_Assembly::LoadModelEntity()-> LoadFromFileTxt() == false!, <%s>", path);
                result = 2;
            }
            reader.Close();
            file.CloseFile();
        }
    }
    // An oversized radius is logged but kept, and the result does not change.
    if (a->FrustumRadius > ASSEMBLY_MAX_FRUSTUM_RADIUS) {
        LogMessage(L"Error! LoadModelEntity <%s>, FrustumSphereScale is too big %0.2f", path, a->FrustumRadius);
    }
    return result;
}

int QE_Assembly::LoadModelEntity(QE_Assembly* assembly, const wChar* path, bool stream, int priority)
{
    if (!assembly) {
        LogMessage(L"Error!! LoadModelEntity <%s>", path ? path : L"");
        return 1;
    }
    // A damaged body is logged and what was read is kept: callers see a loaded file.
    const int result = LoadAssemblyFile(assembly, path, stream, priority, 0);
    return result == 2 ? 0 : result;
}

// Does the same load as LoadModelEntity but passes the 2 of a damaged body on, for callers that
// must tell it from a whole one.
int QE_Assembly::LoadModelEntityChecked(QE_Assembly* assembly, const wChar* path, bool stream, int priority)
{
    if (!assembly) {
        LogMessage(L"Error!! LoadModelEntity <%s>", path ? path : L"");
        return 1;
    }
    return LoadAssemblyFile(assembly, path, stream, priority, 0);
}

// A radius read from a file is a finite size or nothing: a damaged one would cull the
// model everywhere (negative) or nowhere (infinite, not a number).
static float CheckedFrustumRadius(const wChar* path, float radius)
{
    if (std::isfinite(radius) && radius >= 0.0f) {
        return radius;
    }
    LogMessage(L"Error! GetFrustumSphereFromAssembly <%s>: the radius %f is not a size; none is taken", path, radius);
    return 0.0f;
}

// Finds the radius without building an assembly, so no mesh or emitter is loaded. The answer is 0
// when the file does not open, ends too early, has no radius or holds one that is refused, so a
// caller cannot tell these cases from a stored 0.
float GetFrustumSphereFromAssembly(const wChar* path)
{
    QE_FileIO file;
    if (!path || file.OpenFile(path, L"rb") != 0 || !file.IsOpen()) {
        LogMessage(L"Error! GetFrustumSphereFromAssembly: Can't open file <%s>", path ? path : L"");
        return 0.0f;
    }
    float radius = 0.0f;
    if (IsBinaryModelFile(&file)) {
        // Version word, seven float3 of the header, then the radius opens the property block.
        uint8_t skip[4 + 84];
        // Seven float3 of 12 bytes make the 84. Together with the 4 of the version word, 88 bytes
        // are read past, and the next 4 are the radius.
        if (!file.ReadBytes(skip, sizeof(skip)) || !file.ReadBytes(&radius, 4)) {
            LogMessage(L"Error! GetFrustumSphereFromAssembly <%s>: the file ends before the radius", path);
            radius = 0.0f;
        }
        file.CloseFile();
        return CheckedFrustumRadius(path, radius);
    }
    {
        QE_TokenReader reader;
        if (reader.OpenAsText(&file, false, path, AssemblyTextModeOf(file))) {
            while (reader.Next()) {
                // The first such key wins and ends the scan. The writer puts it near the head of
                // the file, so little of the text has to be read.
                if (reader.Is(L"FrustumRadius:")) {
                    reader.ReadFloat(&radius);
                    break;
                }
            }
        }
    }
    file.CloseFile();
    // Both forms pass through the same check, so a negative or endless number from text is refused
    // as well.
    return CheckedFrustumRadius(path, radius);
}

// Writer ----------------------------------------------------------------------------------------------

namespace {

void Line(QE_FileIO& f, int indent, const wChar* key, const wChar* value)
{
    wChar tabs[16] = {};
    // At most 15 tabs are written; the sixteenth place keeps the zero that ends the string.
    for (int i = 0; i < indent && i < 15; i++) {
        tabs[i] = L'\t';
    }
    f.Print(L"%s%s\t%s\n", tabs, key, value);
}

// A text value is written only when there is one: an empty value would make the reader
// take the next key as the value.
void Text(QE_FileIO& f, int indent, const wChar* key, const wChar* value)
{
    if (value && value[0]) {
        Line(f, indent, key, value);
    }
}

void Float(QE_FileIO& f, int indent, const wChar* key, float v)
{
    wChar text[64];
    // Four decimals are kept, so a save rounds: 1.23456 is written as 1.2346, and 0.00004 becomes
    // 0.0000.
    FormatString(text, 64, L"%0.4f", v);
    Line(f, indent, key, text);
}

void Float3(QE_FileIO& f, int indent, const wChar* key, const float* v)
{
    wChar text[128];
    FormatString(text, 128, L"%0.4f\t%0.4f\t%0.4f", v[0], v[1], v[2]);
    Line(f, indent, key, text);
}

void Int(QE_FileIO& f, int indent, const wChar* key, int32_t v)
{
    wChar text[32];
    FormatString(text, 32, L"%d", v);
    Line(f, indent, key, text);
}

// An id of -1 gives null without a look-up. The writer tests for null and leaves out the keys that
// need the mesh.
const QE_Mesh* MeshRecord(int32_t id)
{
    return id == -1 ? nullptr : GetMeshById(GetMeshIdSlot((uint32_t)id));
}

} // namespace

// A save that fails answers 1 and keeps the file as it was: the editor must not take a
// model written short for a saved one.
int QE_Assembly::SaveAssembly(QE_Assembly* a, const wChar* path)
{
    if (!a || !path) {
        LogMessage(L"Error! SaveAssembly no assembly or path");
        return 1;
    }
    // The text is produced inside the callback, and WriteAssemblyText reports nothing itself.
    // Whether the save worked is known only from the result of WriteWholeFile.
    const WholeWrite result = WriteWholeFile(path, L"w", [&](QE_FileIO& f) {
        WriteAssemblyText(a, f);
    });
    if (result != WholeWrite::Written) {
        LogMessage(L"Error! SaveAssembly <%s> %s; the previous file is kept", path,
                   result == WholeWrite::NotOpened ? L"cannot open the file for writing" : L"write failed");
        return 1;
    }
    return 0;
}

void QE_Assembly::WriteAssemblyText(QE_Assembly* a, QE_FileIO& f)
{
    Line(f, 0, L"txt:", L"");
    // The key of a child belongs to the placement in its parent, where the Assembly: block writes
    // it. It is therefore left out when the child itself is saved.
    if (!a->Parent) {
        Text(f, 1, L"KeyName:", a->KeyName);
    }
    Float(f, 0, L"FrustumRadius:", a->FrustumRadius);
    Int(f, 0, L"Mobility:", a->Mobility);
    Float(f, 0, L"Mass:", a->Mass);
    Int(f, 0, L"Hittable:", a->Hittable);
    Float(f, 0, L"HitSphereDistance:", a->HitSphereDistance);
    Float(f, 0, L"HitModelDistance:", a->HitModelDistance);
    Int(f, 0, L"AABBUse:", a->AABBUse);
    Float3(f, 0, L"AABBCenter:", &a->AABB.Centre.x);
    Float3(f, 0, L"AABBSize:", &a->AABB.HalfSize.x);
    Float3(f, 0, L"AABBColCenter:", &a->CollisionAABB.Centre.x);
    Float3(f, 0, L"AABBColSize:", &a->CollisionAABB.HalfSize.x);
    Line(f, 0, L"AttachToBone:", L"");
    Line(f, 0, L"{", L"");
    Int(f, 1, L"AttachToBoneEnabled:", a->AttachToBoneEnabled);
    Text(f, 1, L"BoneName:", a->BoneName);
    Float3(f, 1, L"Offset:", &a->Offset.x);
    Line(f, 0, L"}", L"");
    for (uint32_t e = 0; e < a->Meshes.ElementNum(); e++) {
        const QE_AssemblyMesh* element = a->Meshes[e];
        const QE_Mesh* mesh = MeshRecord(element->MeshId);
        const MeshInstance* in = element->MeshId == -1 ? nullptr : GetMeshInstance((uint32_t)element->MeshId);
        Line(f, 0, L"StaticMesh:", L"");
        Line(f, 0, L"{", L"");
        // This stands before MeshName: because the reader hands the value to CreateMesh when it
        // meets the name.
        Int(f, 1, L"Instanced:", element->Instanced);
        if (mesh) {
            Text(f, 1, L"MeshName:", mesh->FileName);
            // Material and animation files may follow the mesh name, since the reader gathers them
            // in a walk of its own before it makes the mesh.
            Text(f, 1, L"MaterialName:", mesh->MaterialFileName);
            if (in && in->Animation) {
                Line(f, 1, L"AnimFiles:", L"");
                Line(f, 1, L"{", L"");
                for (int32_t k = 0; k < mesh->AnimationFiles.Size; k++) {
                    Text(f, 2, L"Path:", mesh->AnimationFiles[k].Path);
                }
                Line(f, 1, L"}", L"");
                Text(f, 1, L"AnimSystemFile:", mesh->AnimationSystemFileName);
            }
        }
        // Placement comes after MeshName:, as the reader needs an instance to put it in, and
        // before the LOD blocks, which copy it from the main mesh when they are read.
        if (in) {
            Float3(f, 1, L"Position:", in->State.PositionOffset);
            Float3(f, 1, L"Rotation:", in->State.Rotation);
            Float3(f, 1, L"AngularVelocity:", in->State.AngularVelocity);
        }
        Float(f, 1, L"StreamDistance:", element->StreamDistance);
        Float(f, 1, L"DrawDistance:", element->DrawDistance);
        wChar sort[32] = L"DEFAULT";
        SortCategoryToName(sort, element->SortCategory);
        // The sort category is written ahead of the LODs for the same reason: a LOD takes it from
        // the element at the moment it is read.
        Line(f, 1, L"AditionalSort:", sort);
        if (in) {
            Float3(f, 1, L"Scale:", in->State.Scale);
        }
        if (mesh) {
            Float(f, 1, L"DrawShadowDistance:", mesh->DrawShadowDistance);
        }
        for (uint32_t l = 0; l < element->LODs.ElementNum(); l++) {
            const QE_AssemblyMeshLOD* lod = element->LODs[l];
            const QE_Mesh* lodMesh = MeshRecord(lod->MeshId);
            Line(f, 1, L"LOD:", L"");
            Line(f, 1, L"{", L"");
            if (lodMesh) {
                Text(f, 2, L"MeshName:", lodMesh->FileName);
                Text(f, 2, L"MaterialName:", lodMesh->MaterialFileName);
            }
            Float(f, 2, L"StreamDistance:", lod->StreamDistance);
            Float(f, 2, L"DrawDistance:", lod->DrawDistance);
            if (lodMesh) {
                Float(f, 1, L"DrawShadowDistance:", lodMesh->DrawShadowDistance);
            }
            Line(f, 1, L"}", L"");
        }
        Line(f, 0, L"}", L"");
    }
    for (uint32_t i = 0; i < a->ParticleEmitters.ElementNum(); i++) {
        const CParticleEmiter* p = a->ParticleEmitters[i];
        Line(f, 0, L"ParticleEmiter:", L"");
        Line(f, 0, L"{", L"");
        Text(f, 1, L"ParticleName:", p->ParticleName);
        Float3(f, 1, L"Position:", &p->Position.x);
        // The pointer is saved as a switch. On reading, a 1 attaches the emitter to the matrix of
        // the assembly that is being loaded, whichever matrix it pointed at before.
        Int(f, 1, L"ParentMatrix:", p->ParentMatrix ? 1 : 0);
        Float(f, 1, L"DrawDistance:", p->DrawDistance);
        if (p->EmiterSort != 0) {
            Int(f, 1, L"EmiterSort:", p->EmiterSort);
        }
        Line(f, 0, L"}", L"");
    }
    for (uint32_t i = 0; i < a->LightEmitters.ElementNum(); i++) {
        const CLightEmitter* l = a->LightEmitters[i];
        Line(f, 0, L"LightEmitter:", L"");
        Line(f, 0, L"{", L"");
        Text(f, 1, L"LightEmitterPath:", l->Path);
        Float3(f, 1, L"Position:", &l->Position.x);
        Int(f, 1, L"ParentMatrix:", l->ParentMatrix ? 1 : 0);
        Float(f, 1, L"DrawDistance:", l->DrawDistance);
        Line(f, 0, L"}", L"");
    }
    for (uint32_t i = 0; i < a->BeamEmitters.ElementNum(); i++) {
        const CBeamEntity* b = a->BeamEmitters[i];
        Line(f, 0, L"BeamEmiter:", L"");
        Line(f, 0, L"{", L"");
        Text(f, 1, L"BeamName:", b->BeamName);
        Float3(f, 1, L"PositionStart:", &b->PositionStart.x);
        Float3(f, 1, L"PositionEnd:", &b->PositionEnd.x);
        Int(f, 1, L"ParentMatrix:", b->ParentMatrix ? 1 : 0);
        Line(f, 0, L"}", L"");
    }
    for (uint32_t i = 0; i < a->Dummies.ElementNum(); i++) {
        Line(f, 0, L"Dummy:", L"");
        Line(f, 0, L"{", L"");
        Float3(f, 1, L"Position:", &a->Dummies[i]->x);
        Line(f, 0, L"}", L"");
    }
    if (const QE_Mesh* hit = MeshRecord(a->CollisionMesh)) {
        Line(f, 0, L"CollisionMesh:", L"");
        Line(f, 0, L"{", L"");
        Text(f, 1, L"MeshName:", hit->FileName);
        Line(f, 0, L"}", L"");
    }
    if (a->ConvexCollisionMeshes.ElementNum() > 0) {
        Line(f, 0, L"ConvexCollisionMeshes:", L"");
        Line(f, 0, L"{", L"");
        for (uint32_t i = 0; i < a->ConvexCollisionMeshes.ElementNum(); i++) {
            // Entries without a mesh record, such as the -1 of a failed load, are passed over, so
            // the list may be shorter after a save and a load.
            if (const QE_Mesh* m = MeshRecord(*a->ConvexCollisionMeshes[i])) {
                Text(f, 1, L"MeshName:", m->FileName);
            }
        }
        Line(f, 0, L"}", L"");
    }
    for (uint32_t i = 0; i < a->Flares.ElementNum(); i++) {
        const CFlare* flare = GetFlare(*a->Flares[i]);
        Line(f, 0, L"Flare:", L"");
        Line(f, 0, L"{", L"");
        Float3(f, 1, L"Position:", &flare->LocalPosition.x);
        Float(f, 1, L"FocusY:", flare->FocusY);
        Float(f, 1, L"Size:", flare->Size);
        for (uint32_t k = 0; k < flare->FlarePart.ElementNum(); k++) {
            const CFlarePart& p = *flare->FlarePart[k];
            wChar text[256];
            // The eight values of a part go on one line: the texture, the size, two offsets and
            // four colour values. Two decimals are kept here, not four, so 0.456 is saved as 0.46.
            FormatString(text, 256, L"%d\t%0.2f\t%0.2f\t%0.2f\t%0.2f\t%0.2f\t%0.2f\t%0.2f", p.PatchTexture, p.PatchSize,
                         p.PatchOffset, p.PatchOffsetAbs, p.PatchColor.x, p.PatchColor.y, p.PatchColor.z, p.PatchColor.w);
            Line(f, 1, L"FlarePart:", text);
        }
        // The direction is written only for a flare that follows its assembly.
        if (flare->FollowsAssembly) {
            Float3(f, 1, L"Direction:", &flare->LocalDirection.x);
        }
        Line(f, 0, L"}", L"");
    }
    // A child is saved as a reference: its file name and its placement in this assembly. Its own
    // meshes and emitters are not written here, so changes to them need a save of the child
    // itself.
    for (uint32_t i = 0; i < a->Children.ElementNum(); i++) {
        const QE_Assembly* c = a->Children[i];
        Line(f, 0, L"Assembly:", L"");
        Line(f, 0, L"{", L"");
        Text(f, 1, L"FileName:", c->FileName);
        Text(f, 1, L"KeyName:", c->KeyName);
        Float3(f, 1, L"Position:", &c->LocalPosition.x);
        Float3(f, 1, L"Scale:", &c->Scale.x);
        Float3(f, 1, L"RotstionArCenterOfMass:", &c->RotstionArCenterOfMass.x);
        Float3(f, 1, L"RotationArParent:", &c->RotationArParent.x);
        Float3(f, 1, L"AngularVelArCenterOfMass:", &c->AngularVelArCenterOfMass.x);
        Float3(f, 1, L"AngularVelArParent:", &c->AngularVelArParent.x);
        Line(f, 0, L"}", L"");
    }
}
