// The new map panel of the in-game map editor.

#include "QE_IngameEditorNewMap.h"
#include "QE_IngameEditor.h"
#include "QE_GUI_Panel.h"
#include "QE_GUI_EditBox.h"
#include "QE_Assembly.h"
#include "QE_StaticMeshList.h"
#include "QE_MaterialList.h"
#include "QE_MaterialWriter.h"
#include "QE_TextureList.h"
#include "QE_EngineGlobal.h"
#include "QE_FileIO.h"
#include "QE_Log.h"
#include "QE_String.h"
#include "Morvane_World.h"
#include "Morvane_Terrain.h"
#include "Morvane_Trees.h"
#include "Morvane_Foliage.h"
#include "Morvane_ReflectionProbe.h"
#include "Morvane_UniversalField.h"

#include <windows.h>
#include <cwchar>
#include <cwctype>

namespace {

const int32_t PANEL = EDITOR_PANEL_NEW_MAP;
const int32_t PATH_UNITS = 256;
const int32_t WATER_MASK_TEXTURE_KIND = 14;

void Format(wChar (&out)[PATH_UNITS], const wChar* format, const wChar* a, const wChar* b = L"")
{
    _snwprintf(out, PATH_UNITS, format, a, b);
    out[PATH_UNITS - 1] = 0;
}

void PutText(wChar* destination, const wChar* source, int32_t capacity)
{
    wcsncpy(destination, source, (size_t)capacity - 1);
    destination[capacity - 1] = 0;
}

bool FolderExists(const wChar* path)
{
    const DWORD a = GetFileAttributesW(path);
    return a != INVALID_FILE_ATTRIBUTES && (a & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

// The mesh of an assembly element's id (instance number and slot); null for an element
// that names none.
QE_Mesh* MeshOfElement(int32_t id)
{
    return id != -1 ? GetMeshById(GetMeshIdSlot((uint32_t)id)) : nullptr;
}

// True when both paths name one file (a map made by this panel already points into its
// own folder, so a later new map's copy of it can be a copy onto itself).
bool SameFile(const wChar* a, const wChar* b)
{
    wChar fullA[PATH_UNITS];
    wChar fullB[PATH_UNITS];
    const DWORD lengthA = GetFullPathNameW(a, PATH_UNITS, fullA, nullptr);
    const DWORD lengthB = GetFullPathNameW(b, PATH_UNITS, fullB, nullptr);
    if (lengthA == 0 || lengthA >= (DWORD)PATH_UNITS || lengthB == 0 || lengthB >= (DWORD)PATH_UNITS) {
        return _wcsicmp(a, b) == 0;
    }
    return _wcsicmp(fullA, fullB) == 0;
}

// One copy into the new folder; a missing source or a target that exists is reported and
// nothing is overwritten. A source that is the target already is in place: no copy.
bool CopyIntoNewMap(const wChar* source, const wChar* target)
{
    if (GetFileAttributesW(source) == INVALID_FILE_ATTRIBUTES) {
        LogMessage(L"Error! New map: the source <%s> is missing, <%s> not made", source, target);
        return false;
    }
    if (SameFile(source, target)) {
        return true;
    }
    if (!CopyFileW(source, target, TRUE)) {
        LogMessage(L"Error! New map: <%s> not copied to <%s> (it exists or cannot be written)", source, target);
        return false;
    }
    return true;
}

// Every file of the folder from, and of its folders, into the folder to (made first).
bool CopyFolderInto(const wChar* from, const wChar* to)
{
    wChar pattern[PATH_UNITS];
    Format(pattern, L"%s\\*", from);
    WIN32_FIND_DATAW found;
    HANDLE search = FindFirstFileW(pattern, &found);
    if (search == INVALID_HANDLE_VALUE) {
        LogMessage(L"Error! New map: the folder <%s> cannot be read", from);
        return false;
    }
    bool ok = true;
    do {
        if (wcscmp(found.cFileName, L".") == 0 || wcscmp(found.cFileName, L"..") == 0) {
            continue;
        }
        wChar source[PATH_UNITS];
        wChar target[PATH_UNITS];
        Format(source, L"%s\\%s", from, found.cFileName);
        Format(target, L"%s\\%s", to, found.cFileName);
        if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
            CreateDirectoryW(target, nullptr);
            ok = CopyFolderInto(source, target) && ok;
        } else {
            ok = CopyIntoNewMap(source, target) && ok;
        }
    } while (FindNextFileW(search, &found));
    FindClose(search);
    return ok;
}

void RepointAssemblyMeshes(QE_Assembly* model, const wChar* from, const wChar* to)
{
    for (uint32_t i = 0; model && i < model->Meshes.ElementNum(); i++) {
        if (QE_Mesh* mesh = MeshOfElement(model->Meshes[i]->MeshId)) {
            RepointPathIntoFolder(mesh->FileName, MESH_NAME_CAPACITY, from, to);
            RepointPathIntoFolder(mesh->MaterialFileName, MESH_NAME_CAPACITY, from, to);
        }
    }
}

// The terrain model's material: N's Plane128x128.mtr is the open map's own (that of M, which
// the folder's copy has already brought when M holds it); a map whose folder holds none takes
// the material of the first element that shows a mesh, so that the file every mesh is
// pointed at is made. Neither: reported. Then every mesh is pointed at it and the model is
// written as text.
bool WriteTerrainModel(QE_Assembly* terrain, const wChar* m, const wChar* n, const wChar* path)
{
    if (!terrain) {
        LogMessage(L"Error! New map: no terrain model, <%s> not written", path);
        return false;
    }
    bool ok = true;
    wChar material[PATH_UNITS];
    Format(material, L"%sPlane128x128.mtr", n);
    wChar source[PATH_UNITS];
    Format(source, L"%s\\Plane128x128.mtr", m);
    if (GetFileAttributesW(source) != INVALID_FILE_ATTRIBUTES) {
        // The folder's copy made it from this very file; a copy is made only if it did not.
        if (GetFileAttributesW(material) == INVALID_FILE_ATTRIBUTES) {
            ok = CopyIntoNewMap(source, material) && ok;
        }
    } else {
        QE_Mesh* shown = nullptr;
        for (uint32_t i = 0; !shown && i < terrain->Meshes.ElementNum(); i++) {
            shown = MeshOfElement(terrain->Meshes[i]->MeshId);
        }
        if (shown) {
            Format(source, L"%s", shown->MaterialFileName);
            ok = CopyIntoNewMap(source, material) && ok;
        } else {
            LogMessage(L"Error! New map: the open map has no <%s> and the terrain model no mesh, <%s> not made", source,
                       material);
            ok = false;
        }
    }
    for (uint32_t i = 0; i < terrain->Meshes.ElementNum(); i++) {
        if (QE_Mesh* mesh = MeshOfElement(terrain->Meshes[i]->MeshId)) {
            PutText(mesh->MaterialFileName, material, MESH_NAME_CAPACITY);
        }
    }
    return QE_Assembly::SaveAssembly(terrain, path) == 0 && ok;
}

// The water model: its second mesh's water-mask textures become the new folder's mask and
// its material is written into the folder; then the model itself.
bool WriteWaterModel(QE_Assembly* water, const wChar* n, const wChar* mask, const wChar* path)
{
    if (!water) {
        LogMessage(L"Error! New map: the level has no water model, <%s> not written", path);
        return false;
    }
    bool ok = true;
    const int32_t id = water->Meshes.ElementNum() > 1 ? water->Meshes[1]->MeshId : -1;
    QE_Mesh* mesh = MeshOfElement(id);
    if (!mesh) {
        // A water of one mesh keeps its material; only a second mesh carries the mask.
        LogMessage(L"Warning! New map: the water model <%s> has no mesh 1, its material is kept (no Water.mtr)",
                   water->FileName);
    } else {
        CMaterial* material = mesh->MeshMaterials.ElementNum() ? GetMaterial(*mesh->MeshMaterials[0]) : nullptr;
        for (uint32_t t = 0; material && t < material->Textures.ElementNum(); t++) {
            CMaterialTexture* texture = material->Textures[t];
            if (texture->Type != WATER_MASK_TEXTURE_KIND) {
                continue;
            }
            if (texture->TextureId >= 0) {
                ReleaseTexture(texture->TextureId);
            }
            texture->TextureId = LoadTexture(mask, 0, 0);
        }
        wChar file[PATH_UNITS];
        Format(file, L"%sWater.mtr", n);
        if (SaveMeshMtrToFile(mesh, file) != 0) {
            LogMessage(L"Error! New map: <%s> not written", file);
            ok = false;
        }
        PutText(mesh->MaterialFileName, file, MESH_NAME_CAPACITY);
    }
    return QE_Assembly::SaveAssembly(water, path) == 0 && ok;
}

} // namespace

bool CheckNewMapName(const wChar* name)
{
    const size_t length = name ? wcslen(name) : 0;
    const wChar* fault = nullptr;
    if (length == 0) {
        fault = L"the name is empty";
    } else if (length >= (size_t)NEW_MAP_NAME_UNITS) {
        fault = L"the name is too long";
    } else if (wcsstr(name, L"..")) {
        fault = L"the name holds \"..\"";
    } else if (name[length - 1] == L'.' || name[length - 1] == L' ') {
        fault = L"the name ends in a dot or a space";
    } else {
        for (size_t i = 0; i < length && !fault; i++) {
            const wChar c = name[i];
            if (c < 32 || wcschr(L"\\/:<>\"|?*", c)) {
                fault = L"the name holds a separator or a character a folder cannot take";
            }
        }
    }
    if (fault) {
        LogMessage(L"Error! New map: <%s> refused, %s", name ? name : L"", fault);
        return false;
    }
    return true;
}

bool RepointPathIntoFolder(wChar* path, int32_t capacity, const wChar* from, const wChar* to)
{
    size_t f = wcslen(from);
    while (f > 0 && from[f - 1] == L'\\') {
        f--;
    }
    if (f == 0 || _wcsnicmp(path, from, f) != 0 || path[f] != L'\\') {
        return false;
    }
    wChar moved[PATH_UNITS];
    size_t t = wcslen(to);
    while (t > 0 && to[t - 1] == L'\\') {
        t--;
    }
    _snwprintf(moved, PATH_UNITS, L"%.*s%s", (int)t, to, path + f);
    moved[PATH_UNITS - 1] = 0;
    PutText(path, moved, capacity);
    return true;
}

void RepointLevelMapFiles(CMorvane_Level* level, LevelTerrainNames* names, const wChar* from, const wChar* n)
{
    wChar path[PATH_UNITS];
    const struct {
        wChar* Field;
        const wChar* Format;
    } fixed[6] = {
        { names->LookupTexture0, L"%sMaterialBlend_0.dds" }, { names->LookupTexture1, L"%sMaterialBlend_1.dds" },
        { names->DataMap, L"%sMapData.mpd" },                { names->MiniMap, L"%sMinimap.dds" },
        { names->Terrain, L"%sTerrain128x128.asb" },         { names->Water, L"%sWater2048x2048.asb" },
    };
    for (const auto& f : fixed) {
        Format(path, f.Format, n);
        PutText(f.Field, path, TERRAIN_NAME);
    }
    RepointPathIntoFolder(names->TerrainMask, TERRAIN_NAME, from, n);
    if (!level) {
        return;
    }
    for (uint32_t i = 0; i < level->ReflectionProbes.ElementNum(); i++) {
        RepointPathIntoFolder(level->ReflectionProbes[i]->CubemapPath, REFLECTION_CUBEMAP_PATH, from, n);
    }
    for (uint32_t i = 0; i < level->UniversalFields.ElementNum(); i++) {
        RepointPathIntoFolder(level->UniversalFields[i]->DataFileName, FIELD_PATH_CAPACITY, from, n);
    }
    // The level's own file too: the toolbar's save all then writes into the new folder.
    Format(path, L"%sMap.lev", n);
    PutText(level->File, path, LEVEL_FILE_NAME);
}

bool CreateNewMapFromCurrent(CMorvane_World* world, const wChar* name)
{
    if (!CheckNewMapName(name)) {
        return false;
    }
    wChar m[PATH_UNITS];
    GetFolderOfPath(TerrainNames.DataMap, m);
    wChar n[PATH_UNITS];
    Format(n, L"Data\\Maps\\%s\\", name);
    if (FolderExists(n)) {
        LogMessage(L"Error! Create new map folder. Folder already exist <%s>", n);
        return false;
    }
    CMorvane_Level* level = world ? world->GetActiveLevel() : nullptr;
    if (!level) {
        LogMessage(L"Error! New map <%s>: no active level, nothing made", name);
        return false;
    }
    if (!m[0] || !FolderExists(m)) {
        LogMessage(L"Error! New map <%s>: the open map's folder <%s> is missing, nothing made", name, m);
        return false;
    }
    CreateDirectoryPath(n);
    if (!FolderExists(n)) {
        LogMessage(L"Error! New map: the folder <%s> cannot be made", n);
        return false;
    }
    LogMessage(L"Create new map folder. Create folder <%s>", n);
    wChar scripts[PATH_UNITS];
    Format(scripts, L"%sScripts\\", n);
    CreateDirectoryPath(scripts);
    wChar target[PATH_UNITS];
    wChar nBare[PATH_UNITS];
    Format(nBare, L"Data\\Maps\\%s", name);
    bool ok = CopyFolderInto(m, nBare);
    for (uint32_t i = 0; i < world->Levels.ElementNum(); i++) {
        CMorvane_Level* map = world->Levels[i];
        if (!map || wcscmp(map->KeyName, L"MAP") != 0) {
            continue;
        }
        const struct {
            int32_t Event;
            const wChar* File;
        } winter[2] = { { LEVEL_ON_START_WINTER, L"%sOnStartWinter.sal" }, { LEVEL_ON_END_WINTER, L"%sOnEndWinter.sal" } };
        for (const auto& w : winter) {
            ActorScript& script = map->Events[w.Event];
            if (!script.HasFile()) {
                continue;
            }
            Format(target, w.File, scripts);
            // A script of the open map's own Scripts folder came with the folder's copy.
            wChar moved[PATH_UNITS];
            PutText(moved, script.FileName(), PATH_UNITS);
            const bool inPlace = RepointPathIntoFolder(moved, PATH_UNITS, m, n) && _wcsicmp(moved, target) == 0 &&
                                 GetFileAttributesW(target) != INVALID_FILE_ATTRIBUTES;
            if (inPlace || CopyIntoNewMap(script.FileName(), target)) {
                // The level names the new folder's copy, so that its file names only its own.
                PutText(script.File, target, ACTOR_SCRIPT_FILE);
            } else {
                ok = false;
            }
        }
        break;
    }
    wChar mask[PATH_UNITS];
    Format(mask, L"%sWaterMask.dds", n);
    RepointLevelMapFiles(level, &TerrainNames, m, n);
    CMorvane_Terrain* terrain = GetTerrain();
    RepointAssemblyMeshes(terrain->TerrainModel, m, n);
    RepointAssemblyMeshes(terrain->WaterModel, m, n);
    RepointAssemblyMeshes(terrain->MaskModel, m, n);
    ok = WriteTerrainModel(terrain->TerrainModel, m, n, TerrainNames.Terrain) && ok;
    ok = WriteWaterModel(terrain->WaterModel, n, mask, TerrainNames.Water) && ok;
    Format(target, L"%sFoliageData.fol", n);
    ok = GetFoliage()->SaveFoliageToDefinitionFileBin(target) && ok;
    Format(target, L"%sTreesData.trd", n);
    ok = SaveTreesData(&CityTrees, target) && ok;
    ok = SaveLevel(level, level->File) == 0 && ok;
    ok = SaveDataMapFile(terrain, TerrainNames.DataMap) && ok;
    if (!ok) {
        LogMessage(L"Error! New map <%s>: made, but a file above was not written", n);
    } else {
        LogMessage(L"New map <%s> made", n);
    }
    return ok;
}

void UpdateEditorNewMap()
{
    CGuiPanel* p = FindPanelById(PANEL);
    if (!p || !p->Visible) {
        return;
    }
    if (p->GetButton(L"BTN_OK")->Clicked) {
        CreateNewMapFromCurrent(static_cast<CMorvane_World*>(QEngine->World), p->GetEditBox(L"EDB_MAP_NAME")->EditText);
        HidePanel(PANEL);
        return;
    }
    if (p->GetButton(L"BTN_CANCEL")->Clicked) {
        HidePanel(PANEL);
    }
}
