// The level file "Map.lev": 8-bit text of "Key:" tokens, values and "{" "}" blocks. The
// reader fills a freshly created level; the writer gives back what the reader takes.
#include "Morvane_Foliage.h"
#include "Morvane_UniversalField.h"
#include "Morvane_Nebula.h"
#include "Morvane_World.h"
#include "Morvane_ObjectBlocks.h"
#include "QE_Ambient.h"
#include "QE_Assembly.h"
#include "Morvane_Path.h"
#include "Morvane_ReflectionProbe.h"
#include "Morvane_OrvaneProductionBuilding.h"
#include "Morvane_BuildingFinders.h"
#include "QE_BaseTable.h"
#include "QE_EngineGlobal.h"
#include "QE_FileIO.h"
#include "QE_Log.h"
#include "QE_Sound.h"
#include "QE_String.h"
#include "QE_TokenReader.h"

#include <cwchar>

static const wChar* const TreeKindKeys[LEVEL_TREE_KINDS] = { L"Deciduous:", L"Conifer:", L"Palm:" };
static const wChar* const LevelEventKeys[LEVEL_EVENT_COUNT] = {
    L"OnCreate:", L"OnRelease:", L"OnEnabled:", L"OnDisabled:", L"OnEndWinter:", L"OnStartWinter:", L"OnStartSpring:"
};
static const int LEVEL_SOUND_REQUEST_NAME = 50;

struct TerrainNameKey {
    const wChar* Key;
    wChar*       Name;
};

// A fixed field takes a value only when it fits; a longer one is refused whole.
static bool CopyBounded(const wChar* value, wChar* destination, int capacity, const wChar* key, const wChar* file)
{
    if (wcslen(value) >= (size_t)capacity) {
        LogMessage(L"Error! ReadLevelFile <%s> %s value longer than %d characters <%s>", file, key, capacity - 1, value);
        return false;
    }
    wcscpy(destination, value);
    return true;
}

static bool ReadFloat3(QE_TokenReader& reader, qeFloat3* value)
{
    float v[3] = {};
    if (!reader.ReadFloats(v, 3)) {
        return false;
    }
    *value = qeFloat3(v[0], v[1], v[2]);
    return true;
}

// The reader must not read past the end: a list that ends with the data keeps what it read.
static void ReadTrees(QE_TokenReader& reader, CMorvane_Level* level)
{
    wChar name[FILEIO_TOKEN_CAPACITY];
    reader.EnterBlock();
    while (reader.NextInBlock()) {
        int kind = -1;
        for (int k = 0; k < LEVEL_TREE_KINDS; k++) {
            if (reader.Is(TreeKindKeys[k])) {
                kind = k;
            }
        }
        if (kind < 0) {
            LogMessage(L"Error! LoadLevelData <%s> Trees <%s>", level->File, reader.Token());
            continue;
        }
        reader.EnterBlock();
        while (reader.NextInBlock()) {
            copywchar(reader.Token(), name);
            int32_t chance = 0;
            if (!reader.ReadInt(&chance)) {
                LogMessage(L"Error! LoadLevelData <%s> Trees <%s> without a chance", level->File, name);
                continue;
            }
            LevelTreeSort* sort = level->TreeSorts[kind].Add(new LevelTreeSort);
            sort->SortRow = GetFieldId(TREE_SORT_TABLE, name);
            sort->Chance = chance;
            if (wcslen(name) < (size_t)LEVEL_KEY_NAME) {
                wcscpy(sort->Key, name);
            }
        }
    }
}

static void ReadNameList(QE_TokenReader& reader, CMorvane_Level* level, const wChar* key,
                         CContainer<TerrainNameBlock>& list, int capacity)
{
    reader.EnterBlock();
    while (reader.NextInBlock()) {
        TerrainNameBlock block = {};
        if (CopyBounded(reader.Token(), block.Name, capacity, key, level->File)) {
            list.AddValue(block);
        }
    }
}

static void ReadSounds(QE_TokenReader& reader, CMorvane_Level* level)
{
    reader.EnterBlock();
    while (reader.NextInBlock()) {
        const wChar* name = reader.Token();
        if (wcslen(name) >= (size_t)LEVEL_SOUND_REQUEST_NAME) {
            LogMessage(L"Error! ReadLevelFile <%s> Sound name too long <%s>", level->File, name);
            continue;
        }
        int32_t slot = GetFreeSoundSlot();
        if (slot < 0) {
            LogMessage(L"Error! ReadLevelFile <%s> Sound <%s> no free sound slot (-1)", level->File, name);
            continue;
        }
        LevelSoundName* stored = level->SoundNames.Add(new LevelSoundName);
        copywchar(name, stored->Name);
        AddSoundLoadRequest(name, slot, 1);
    }
}

static void ReadEvents(QE_TokenReader& reader, CMorvane_Level* level)
{
    wChar file[ACTOR_SCRIPT_FILE];
    reader.EnterBlock();
    while (reader.NextInBlock()) {
        for (int e = 0; e < LEVEL_EVENT_COUNT; e++) {
            if (reader.Is(LevelEventKeys[e])) {
                if (reader.ReadPath(file, ACTOR_SCRIPT_FILE)) {
                    ReplaceActorScript(level->Events[e], file, level);
                }
                break;
            }
        }
    }
}

static void ReadAmbient(QE_TokenReader& reader, CMorvane_Level* level)
{
    wChar file[AMBIENT_PATH_CAPACITY];
    reader.EnterBlock();
    while (reader.NextInBlock()) {
        if (reader.Is(L"FileName:") && reader.ReadPath(file, AMBIENT_PATH_CAPACITY) && QEngine) {
            qeAmbient* ambient = QEngine->AmbientMixer.CreateAmbient(file);
            if (ambient) {
                if (level->Ambient) {
                    ReleseAmbient(&QEngine->AmbientMixer, level->Ambient);
                }
                level->Ambient = ambient;
                // The ambient's placed element stands where the level stands.
                if (ambient->Lights.ElementNum() > 0) {
                    ambient->Lights[0]->Position = ambient->Lights[0]->Position + level->Position;
                }
            }
        }
    }
}

static void ReadBuilding(QE_TokenReader& reader, const wChar* file, LevelBuildingBlock* block)
{
    reader.EnterBlock();
    while (reader.NextInBlock()) {
        if (reader.Is(L"Sort:")) {
            reader.ReadString(block->Sort, LEVEL_KEY_NAME);
        } else if (reader.Is(L"Position:")) {
            ReadFloat3(reader, &block->Position);
        } else if (reader.Is(L"Rotation:")) {
            ReadFloat3(reader, &block->Rotation);
        } else {
            LogMessage(L"Error! LoadLevelData <%s> Building <%s>", file, reader.Token());
        }
    }
}

// Each "Animal:" block makes a scenery animal of the manager (no owner, no turn, at the
// block's position) playing its cutscene file, and is kept as a record (cutscene and
// position) that the level writer gives back.
static void ReadSceneryAnimals(QE_TokenReader& reader, CMorvane_Level* level)
{
    reader.EnterBlock();
    while (reader.NextInBlock()) {
        if (!reader.Is(L"Animal:")) {
            LogMessage(L"Error! LoadLevelData <%s> Building <%s>", level->File, reader.Token());
            continue;
        }
        LevelSceneryAnimal animal;
        reader.EnterBlock();
        while (reader.NextInBlock()) {
            if (reader.Is(L"CutScene:")) {
                reader.ReadString(animal.CutScene, LEVEL_KEY_NAME);
            } else if (reader.Is(L"Position:")) {
                ReadFloat3(reader, &animal.Position);
            } else {
                LogMessage(L"Error! LoadLevelData <%s> Building <%s>", level->File, reader.Token());
            }
        }
        level->SceneryAnimals.AddValue(animal);
        if (animal.CutScene[0]) {
            qeMatrix identity;
            MakeIdentityMatrix(identity);
            GetSceneryAnimalManager().CreateSceneryAnimal(animal.CutScene, identity, animal.Position, nullptr);
        }
    }
}

/*
================
ReadLevelPath

In the game a path marked "PathBaseSort:" 1 is not loaded, and a block that names
"UseLevelPosition:" is placed at the level's position; the editors take every path as
written. The block is read once: its points are read as written and then moved by the
level's position, which places them exactly where reading them from that origin would.
================
*/
static void ReadLevelPath(QE_TokenReader& reader, CMorvane_Level* level)
{
    const bool game = QEngine && QEngine->ApplicationKind == 2;
    CMVPath* path = new CMVPath;
    if (!path->LoadPath(reader, qeFloat3(0.0f, 0.0f, 0.0f))) {
        path->Release();
        delete path;
        return;
    }
    if (game && path->PathBaseSort == 1) {
        path->Release();
        delete path;
        return;
    }
    if (game && path->UseLevelPositionKey) {
        for (uint32_t i = 0; i < path->PointCount(); i++) {
            SSplineControlPoint* point = path->Spline.ControlPoints[i];
            point->position = point->position + level->Position;
        }
        path->Spline.Restart();
    }
    path->UseLevelPosition = game ? path->UseLevelPositionInFile : 0;
    level->AddPath(path);
}

/*
================
ReadLevelCharacter

A character whose model the character table does not hold is dropped; the rest of its
block is passed over up to its closing brace, so that its keys are not taken for the
level's own. The alternative animation paths go to the world's first level; the path it
rides is looked up among the paths the world holds by then.
================
*/
static void ReadLevelCharacter(QE_TokenReader& reader, CMorvane_Level* level, CMorvane_World* world)
{
    CMVCharacter* character = new CMVCharacter;
    character->LoadedFromLevel = 1;
    CMorvane_Level* first = world && world->Levels.ElementNum() > 0 && world->Levels[0] ? world->Levels[0] : level;
    if (CMVCharacter::ReadLevelBlock(character, reader, level->Position, first) != 0) {
        character->Release();
        delete character;
        reader.SkipBlock();                    // the end of the data inside it is reported
        return;
    }
    level->AddCharacter(character);
    // A path named by "LinkToPath:" is one read earlier in the world; a name that no path
    // carries leaves the character where it was placed, without a message, as for scenery.
    if (character->PathKey[0] && world) {
        if (CMVPath* path = world->GetPathByKeyName(character->PathKey)) {
            character->FollowPath(path);
        }
    }
}

/*
================
ReadPointSetBlock

A "PointGroup:" or "Influence:" key alone gives an empty object, as files without its
contents hold; a block after it gives the key name, the editor's sort, the position and
the points (x, y, z, and for an influence the range), which the level's position moves as
it moves every other object. A point line that does not hold its numbers is reported and
dropped; the other points are kept.
================
*/
template <typename T> static void AppendPoint(CGrowableArray<T>& points, const T& point)
{
    if (points.GrowTo(points.Size + 1) == S_OK) {
        points.Data[points.Size++] = point;
    }
}

static void ReadPointSetBlock(QE_TokenReader& reader, QEActor* object, int32_t* sort, CGrowableArray<qeFloat3>* groupPoints,
                              CGrowableArray<qeFloat4>* influencePoints, const qeFloat3& origin)
{
    if (!reader.EnterBlock()) {
        return;
    }
    const wChar* who = groupPoints ? L"ReadPointGroup" : L"ReadInfluence";
    while (reader.NextInBlock()) {
        if (reader.Is(L"KeyName:")) {
            ReadKeyName(reader, object);
        } else if (reader.Is(L"Sort:")) {
            reader.ReadInt(sort);
        } else if (reader.Is(L"Position:")) {
            qeFloat3 at;
            if (ReadFloat3(reader, &at)) {
                object->Position = at + origin;
            }
        } else if (reader.Is(L"Point:")) {
            float v[4] = {};
            if (!reader.ReadFloats(v, groupPoints ? 3 : 4)) {
                LogMessage(L"Error! %s point without its numbers <%s> in file <%s>", who, object->GetKeyName(), reader.Path());
            } else if (groupPoints) {
                AppendPoint(*groupPoints, qeFloat3(v[0], v[1], v[2]) + origin);
            } else {
                AppendPoint(*influencePoints, qeFloat4(v[0] + origin.x, v[1] + origin.y, v[2] + origin.z, v[3]));
            }
        } else {
            reader.LogUnknown(who);
        }
    }
}

/*
================
SavePointSetHead

Opens a point group's or an influence's block with its key name and sort, the order
ReadPointSetBlock reads; the caller writes the points and closes the block.
================
*/
static void SavePointSetHead(QE_FileIO& out, const wChar* tag, const QEActor* object, int32_t sort)
{
    out.Print(L"%s\t\n{\t\n", tag);
    if (object->GetKeyName()[0]) {   // an empty name would take the next key for its value
        out.SaveTagString(L"KeyName:", 1, object->GetKeyName());
    }
    out.Print(L"\t%s\t%d\n", L"Sort:", sort);
}

static bool StartsWithBin(const wChar* file)
{
    QE_FileIO probe;
    if (probe.OpenFile(file, L"rb") != 0) {
        return false;
    }
    char head[3] = {};
    bool bin = probe.ReadBytes(head, 3) && head[0] == 'b' && head[1] == 'i' && head[2] == 'n';
    probe.CloseFile();
    return bin;
}

/*
================
ReadLevelFile

Paths and characters read their own blocks with their own classes.
A file that cannot be read (missing, a path too long, a binary level) answers 1 with
its reason logged, so that the level's loader can report the failure.
================
*/
int32_t ReadLevelFile(CMorvane_Level* level, const wChar* file)
{
    if (!level || !file) {
        LogMessage(L"Error! ReadLevelFile no level file");
        return 1;
    }
    if (wcslen(file) >= (size_t)LEVEL_FILE_NAME) {
        LogMessage(L"Error! ReadLevelFile path too long <%s>", file);
        return 1;
    }
    wcscpy(level->File, file);
    if (StartsWithBin(file)) {
        LogMessage(L"Error! ReadLevelFile <%s> is a binary level, which this game does not read", file);
        return 1;
    }
    QE_TokenReader reader;
    if (!reader.Open(file, L"r")) {
        LogMessage(L"Error! ReadLevelFile <%s> could not be opened", file);
        return 1;
    }
    TerrainNameKey names[] = {
        { L"Terrain:", TerrainNames.Terrain }, { L"TerrainMask:", TerrainNames.TerrainMask },
        { L"Water:", TerrainNames.Water }, { L"DataMap:", TerrainNames.DataMap }, { L"MiniMap:", TerrainNames.MiniMap },
        { L"LookupTexture0:", TerrainNames.LookupTexture0 }, { L"LookupTexture1:", TerrainNames.LookupTexture1 },
    };
    wChar text[FILEIO_TOKEN_CAPACITY];
    CMorvane_World* world = level->Owner;
    while (reader.Next()) {
        bool handled = false;
        for (const TerrainNameKey& name : names) {
            if (reader.Is(name.Key)) {
                if (reader.ReadString(text, FILEIO_TOKEN_CAPACITY)) {
                    CopyBounded(text, name.Name, TERRAIN_NAME, name.Key, file);
                }
                handled = true;
            }
        }
        if (handled || reader.Is(L"txt")) {
            continue;
        }
        if (reader.Is(L"KeyName:")) {
            if (reader.ReadString(text, FILEIO_TOKEN_CAPACITY)) {
                CopyBounded(text, level->KeyName, LEVEL_KEY_NAME, L"KeyName:", file);
            }
        } else if (reader.Is(L"TerrainTextures:")) {
            TerrainNames.TexturesGiven = 1;
            TerrainNames.TexturesRefill = 1;
            ReadNameList(reader, level, L"TerrainTextures:", TerrainNames.Textures, TERRAIN_NAME);
        } else if (reader.Is(L"Foliage:")) {
            uint32_t first = TerrainNames.Foliage.ElementNum();
            ReadNameList(reader, level, L"Foliage:", TerrainNames.Foliage, LEVEL_KEY_NAME);
            for (uint32_t i = first; i < TerrainNames.Foliage.ElementNum(); i++) {
                GetFoliage()->AddLevelSort(TerrainNames.Foliage[i]->Name);
                int32_t sort = GetFieldIdByColumn(FOLIAGE_TABLE, 1, TerrainNames.Foliage[i]->Name);
                if (sort >= 0) {
                    TerrainNames.FoliageSorts.AddValue(sort);
                }
            }
        } else if (reader.Is(L"Trees:")) {
            ReadTrees(reader, level);
        } else if (reader.Is(L"Global:")) {
            int32_t value = 0;
            if (reader.ReadInt(&value)) {
                level->Global = value != 0 ? 1 : 0;
            }
        } else if (reader.Is(L"Sound:")) {
            ReadSounds(reader, level);
        } else if (reader.Is(L"Events:")) {
            ReadEvents(reader, level);
        } else if (reader.Is(L"Ambient:")) {
            ReadAmbient(reader, level);
        } else if (reader.Is(L"Trigger:")) {
            CMVTrigger* trigger = new CMVTrigger;
            trigger->LoadedFromLevel = 1;
            level->AddTrigger(trigger);
            trigger->LoadTrigger(reader, level->Position);
            int same = 0;
            for (uint32_t i = 0; i < level->Triggers.ElementNum(); i++) {
                if (wcscmp(level->Triggers[i]->GetKeyName(), trigger->GetKeyName()) == 0) {
                    same++;
                }
            }
            if (same > 1) {
                LogMessage(L"Error! Duplicate trigger <%s> in file <%s>", trigger->GetKeyName(), file);
            }
        } else if (reader.Is(L"Scenery:")) {
            CMVScenery* scenery = new CMVScenery;
            scenery->LoadedFromLevel = 1;
            level->AddScenery(scenery);
            scenery->LoadScenery(reader, level->Position, world);
        } else if (reader.Is(L"SoundEmitter:")) {
            CMVSoundEmitter* emitter = new CMVSoundEmitter;
            emitter->LoadedFromLevel = 1;
            level->AddSoundEmitter(emitter);
            emitter->LoadSoundEmitter(reader, level->Position);
        } else if (reader.Is(L"PointGroup:")) {
            CMVPointGroup* group = level->PointGroups.Add(new CMVPointGroup);
            ReadPointSetBlock(reader, group, &group->Sort, &group->Points, nullptr, level->Position);
            if (world) {
                world->RegisterPointGroup(group);
            }
        } else if (reader.Is(L"Influence:")) {
            CMVInfluence* influence = level->Influences.Add(new CMVInfluence);
            ReadPointSetBlock(reader, influence, &influence->Sort, nullptr, &influence->Points, level->Position);
            if (world) {
                world->RegisterInfluence(influence);
            }
        } else if (reader.Is(L"Building:")) {
            // The city's buildings are made from the game's own lists; the level reader only
            // checks the block. The start position is taken by ReadLevelStartPosition.
            LevelBuildingBlock dropped;
            ReadBuilding(reader, file, &dropped);
        } else if (reader.Is(L"AssemblyDummy:")) {
            QE_AssemblyDummy dummy;
            reader.EnterBlock();
            while (reader.NextInBlock()) {
                if (reader.Is(L"Model:")) {
                    reader.ReadPath(dummy.Model, LEVEL_FILE_NAME);
                }
            }
            QE_AssemblyDummy* made = level->AssemblyDummies.AddValue(dummy);
            made->Assembly = new QE_Assembly;
            LoadWorldModel(made->Assembly, made->Model);
            // The level update decides its view each frame: transforms are rebuilt only in view.
            made->Assembly->SetFlagTree(0);
        } else if (reader.Is(L"ReflectionProbe:")) {
            CMVReflectionProbe* probe = level->ReflectionProbes.Add(new CMVReflectionProbe);
            probe->Initialize();
            if (world) {
                world->RegisterReflectionProbe(probe);
            }
            probe->LoadReflectionProbe(reader);
        } else if (reader.Is(L"SceneryAnimals:")) {
            ReadSceneryAnimals(reader, level);
        } else if (reader.Is(L"FoliageField:")) {
            CZQRUniversalField* field = level->UniversalFields.Add(new CZQRUniversalField);
            if (world) {
                world->RegisterUniversalField(field);
            }
            if (LoadUniversalField(field, reader) == 1) {
                LogMessage(L"Error! LoadLevel<%s> FoliageField not loaded corect.", file);
            }
        } else if (reader.Is(L"Nebula:")) {
            // A nebula belongs to the world; it remembers the level it is saved with.
            CMVNebula* nebula = new CMVNebula;
            nebula->Level = level;
            LoadNebulaBlock(nebula, reader);
            if (world) {
                world->Nebulae.Add(nebula);
            } else {
                delete nebula;
            }
        } else if (reader.Is(L"Path:")) {
            ReadLevelPath(reader, level);
        } else if (reader.Is(L"Character:")) {
            ReadLevelCharacter(reader, level, world);
        }
    }
    if (reader.EndedInsideBlock()) {
        LogMessage(L"Error! ReadLevelFile <%s> the file ends inside a block; what was read is kept", file);
    }
    return 0;
}

int32_t ReadLevelStartPosition(CMorvane_Level* level, const wChar* file)
{
    if (!level || !file || wcslen(file) >= (size_t)LEVEL_FILE_NAME) {
        return 0;
    }
    wcscpy(level->File, file);
    if (StartsWithBin(file)) {
        return 0;
    }
    QE_TokenReader reader;
    if (!reader.Open(file, L"r")) {
        return 0;
    }
    while (reader.Next()) {
        if (reader.Is(L"Building:")) {
            LevelBuildingBlock block;
            ReadBuilding(reader, file, &block);
            if (WorldServicesTable.SetStartPosition) {
                WorldServicesTable.SetStartPosition(block.Position);
            }
        }
    }
    return 0;
}

// Writing ------------------------------------------------------------------------------------

static void SaveNameList(QE_FileIO& out, const wChar* key, const CContainer<TerrainNameBlock>& list)
{
    if (list.ElementNum() == 0) {
        return;
    }
    out.Print(L"%s\t\n{\t\n", key);
    for (uint32_t i = 0; i < list.ElementNum(); i++) {
        out.Print(L"\t%s\n", list[i]->Name);
    }
    out.Print(L"}\t\n");
}

// A sort whose row is unknown keeps the name it was read with; one without a name is left
// out. Neither writes a placeholder into the file.
static const wChar* TreeSortKey(const LevelTreeSort* sort, const wChar* file)
{
    if (sort->SortRow >= 0 && sort->SortRow < GetBaseRowCount(TREE_SORT_TABLE)) {
        return QueryFieldString(TREE_SORT_TABLE, sort->SortRow, 1);
    }
    if (sort->Key[0]) {
        LogMessage(L"Error! SaveLevel <%s> tree sort <%s> is not in the tree table; kept as read", file, sort->Key);
        return sort->Key;
    }
    LogMessage(L"Error! SaveLevel <%s> tree sort row %d has no name; left out", file, sort->SortRow);
    return nullptr;
}

void SaveAssemblyDummy(const QE_AssemblyDummy* dummy, QE_FileIO& out)
{
    if (!dummy) {
        return;
    }
    out.Print(L"AssemblyDummy:\t\n{\t\n");
    out.SaveTagString(L"Model:", 1, dummy->Model);
    out.Print(L"}\t\n");
}

// One "Building:" block per building of the city, named by its row of the building table
// (a broken row logs and writes the table's "Wrong Base Link" text).
static void SaveCityBuildings(QE_FileIO& out)
{
    const CContainer<CMVOrvaneProductionBuilding>* buildings =
        WorldServicesTable.CityBuildings ? WorldServicesTable.CityBuildings() : nullptr;
    if (!buildings) {
        return;
    }
    for (uint32_t i = 0; i < buildings->ElementNum(); i++) {
        const CMVOrvaneProductionBuilding* building = (*buildings)[i];
        if (!building) {
            continue;
        }
        out.Print(L"Building:\t\n{\t\n");
        out.Print(L"\t%s\t%s\n", L"Sort:", QueryFieldString(TABLE_BUILDINGS, building->BuildingType, 1));
        const qeFloat3& p = building->Position;
        const qeFloat3& r = building->Rotation;
        out.Print(L"\t%s\t%0.6f\t%0.6f\t%0.6f\n", L"Position:", p.x, p.y, p.z);
        out.Print(L"\t%s\t%0.6f\t%0.6f\t%0.6f\n", L"Rotation:", r.x, r.y, r.z);
        out.Print(L"}\t\n");
    }
}

static int32_t WriteLevelText(CMorvane_Level* level, const wChar* file, QE_FileIO& out);

int32_t SaveLevel(CMorvane_Level* level, const wChar* file)
{
    // The map editor tells the user the level was saved on 0: a file that cannot be
    // written must not look like a saved one.
    if (!level || !file) {
        LogMessage(L"Error! SaveLevel no level or file name");
        return -1;
    }
    // Written beside the level and put in its place only whole: a write that fails keeps
    // the level file as it was.
    int32_t dropped = 0;
    const WholeWrite result = WriteWholeFile(file, L"w", [&](QE_FileIO& out) {
        dropped = WriteLevelText(level, file, out);
    });
    if (result == WholeWrite::NotOpened) {
        LogMessage(L"Error! SaveLevel <%s> cannot open the file for writing", file);
        return -1;
    }
    if (result == WholeWrite::Failed) {
        LogMessage(L"Error! SaveLevel <%s> write failed; the previous file is kept", file);
        return -1;
    }
    // The file holds everything else, but a path it could not keep is lost from it: the
    // save is not whole, and the caller must not tell the user otherwise.
    if (dropped > 0) {
        LogMessage(L"Error! SaveLevel <%s> written without %d paths of fewer than 4 points", file, (int)dropped);
        return SAVE_LEVEL_PATHS_DROPPED;
    }
    return 0;
}

// The level's blocks, in the order its reader expects them; the count of paths left out
// (a path of fewer than 4 points cannot be written).
static int32_t WriteLevelText(CMorvane_Level* level, const wChar* file, QE_FileIO& out)
{
    int32_t dropped = 0;
    const qeFloat3& origin = level->Position;
    out.Print(L"txt:\t\n");
    out.SaveTagString(L"KeyName:", 0, level->KeyName);
    out.Print(L"%s\t%d\n", L"Global:", level->Global ? 1 : 0);
    if (level->Ambient) {
        out.Print(L"Ambient:\t\n{\t\n");
        out.SaveTagString(L"FileName:", 1, level->Ambient->FileName);
        out.Print(L"}\t\n");
    }
    TerrainNameKey names[] = {
        { L"Terrain:", TerrainNames.Terrain }, { L"TerrainMask:", TerrainNames.TerrainMask },
        { L"Water:", TerrainNames.Water }, { L"DataMap:", TerrainNames.DataMap }, { L"MiniMap:", TerrainNames.MiniMap },
        { L"LookupTexture0:", TerrainNames.LookupTexture0 }, { L"LookupTexture1:", TerrainNames.LookupTexture1 },
    };
    for (const TerrainNameKey& name : names) {
        if (name.Name[0]) {
            out.SaveTagString(name.Key, 0, name.Name);
        }
    }
    SaveNameList(out, L"TerrainTextures:", TerrainNames.Textures);
    SaveNameList(out, L"Foliage:", TerrainNames.Foliage);
    out.Print(L"Trees:\t\n{\t\n");
    for (int k = 0; k < LEVEL_TREE_KINDS; k++) {
        const CContainer<LevelTreeSort>& list = level->TreeSorts[k];
        if (list.ElementNum() == 0) {
            continue;
        }
        out.Print(L"\t%s\t\n\t{\t\n", TreeKindKeys[k]);
        for (uint32_t i = 0; i < list.ElementNum(); i++) {
            const wChar* key = TreeSortKey(list[i], file);
            if (key) {
                out.Print(L"\t\t%s\t%d\n", key, list[i]->Chance);
            }
        }
        out.Print(L"\t}\t\n");
    }
    out.Print(L"}\t\n");
    bool anyEvent = false;
    for (const ActorScript& event : level->Events) {
        anyEvent = anyEvent || event.HasFile();
    }
    if (anyEvent) {
        out.Print(L"Events:\t\n{\t\n");
        for (int e = 0; e < LEVEL_EVENT_COUNT; e++) {
            if (level->Events[e].HasFile()) {
                out.SaveTagString(LevelEventKeys[e], 1, level->Events[e].File);
            }
        }
        out.Print(L"}\t\n");
    }
    // Every written path names "UseLevelPosition:", so the game's reader places it at the
    // level's position again: the game writes it less that position, and a saved level
    // reads back where it stood instead of moving by the level's position at each save.
    const bool game = QEngine && QEngine->ApplicationKind == 2;
    const qeFloat3 pathOrigin = game ? origin : qeFloat3(0.0f, 0.0f, 0.0f);
    for (uint32_t i = 0; i < level->Paths.ElementNum(); i++) {
        if (!level->Paths[i]->SavePath(out, pathOrigin)) {
            LogMessage(L"Error! SaveLevel <%s> SavePath %d", file, (int)i);
            dropped++;
        }
    }
    const CMorvane_World* world = level->Owner;
    const CMorvane_Level* first = world && world->Levels.ElementNum() > 0 && world->Levels[0] ? world->Levels[0] : level;
    for (uint32_t i = 0; i < level->Characters.ElementNum(); i++) {
        CMVCharacter::WriteLevelBlock(level->Characters[i], out, first, origin);
    }
    for (uint32_t i = 0; i < level->ReflectionProbes.ElementNum(); i++) {
        level->ReflectionProbes[i]->SaveReflectionProbe(out);
    }
    for (uint32_t i = 0; world && i < world->Nebulae.ElementNum(); i++) {
        const QEActor* actor = world->Nebulae[i];
        if (actor && actor->Kind == KIND_NEBULA && static_cast<const CMVNebula*>(actor)->Level == level) {
            SaveNebulaBlock(static_cast<const CMVNebula*>(actor), out);
        }
    }
    for (uint32_t i = 0; i < level->Scenery.ElementNum(); i++) {
        level->Scenery[i]->SaveScenery(out, origin);
    }
    for (uint32_t i = 0; i < level->SoundEmitters.ElementNum(); i++) {
        level->SoundEmitters[i]->SaveSoundEmitter(out, origin);
    }
    SaveCityBuildings(out);
    for (uint32_t i = 0; i < level->Triggers.ElementNum(); i++) {
        level->Triggers[i]->SaveTrigger(out, origin);
    }
    for (uint32_t i = 0; i < level->UniversalFields.ElementNum(); i++) {
        SaveUniversalField(level->UniversalFields[i], out);
    }
    for (uint32_t i = 0; i < level->PointGroups.ElementNum(); i++) {
        const CMVPointGroup* group = level->PointGroups[i];
        SavePointSetHead(out, L"PointGroup:", group, group->Sort);
        for (int32_t k = 0; k < group->Points.Size; k++) {
            const qeFloat3 p = group->Points[k] - origin;
            out.Print(L"\t%s\t%0.6f\t%0.6f\t%0.6f\n", L"Point:", p.x, p.y, p.z);
        }
        out.Print(L"}\t\n");
    }
    for (uint32_t i = 0; i < level->Influences.ElementNum(); i++) {
        const CMVInfluence* influence = level->Influences[i];
        SavePointSetHead(out, L"Influence:", influence, influence->Sort);
        const qeFloat3 at = influence->Position - origin;
        out.Print(L"\t%s\t%0.6f\t%0.6f\t%0.6f\n", L"Position:", at.x, at.y, at.z);
        for (int32_t k = 0; k < influence->Points.Size; k++) {
            const qeFloat4& p = influence->Points[k];
            out.Print(L"\t%s\t%0.6f\t%0.6f\t%0.6f\t%0.6f\n", L"Point:", p.x - origin.x, p.y - origin.y, p.z - origin.z,
                      p.w);
        }
        out.Print(L"}\t\n");
    }
    for (uint32_t i = 0; i < level->AssemblyDummies.ElementNum(); i++) {
        SaveAssemblyDummy(level->AssemblyDummies[i], out);
    }
    out.Print(L"SceneryAnimals:\t\n{\t\n");
    for (uint32_t i = 0; i < level->SceneryAnimals.ElementNum(); i++) {
        const LevelSceneryAnimal* animal = level->SceneryAnimals[i];
        out.Print(L"\tAnimal:\t\n\t{\t\n");
        out.SaveTagString(L"CutScene:", 2, animal->CutScene);
        out.Print(L"\t\t%s\t%0.4f\t%0.4f\t%0.4f\n", L"Position:", animal->Position.x, animal->Position.y, animal->Position.z);
        out.Print(L"\t}\t\n");
    }
    out.Print(L"}\t\n");
    return dropped;
}
