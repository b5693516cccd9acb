#pragma once
// Universal fields: many small model instances (the field objects) scattered over
// spherical sectors around a centre. A level declares a field with its "FoliageField:"
// block; the field's models come from the model list file that column 5 of its row of
// the foliage table names, and a binary data file brings its sectors, exclusion spheres
// and one 20-byte record per object. The objects are made from the records the first
// time the field becomes active; after that the field runs their timers, splits objects
// whose health ran out into loose pieces and culls sectors and objects against the
// camera into per-model, per-detail render lists, which the frame's field draw
// (DrawUniversalFields) shows with one instanced draw per model and subset.
//
// Ownership: the field owns its placed and loose objects, its sectors (each with five
// groups that only borrow their objects), its exclusion spheres, its models and its
// render lists (which borrow the objects too).

#include "Morvane_RecordLists.h"
#include "QE_Actor.h"
#include "QE_Assembly.h"
#include "QE_Container.h"
#include "QE_Math.h"
#include "QE_Mutex.h"
#include "QE_ParticleEmiter.h"

#include <cstdint>
#include <vector>

class QE_FileIO;
class QE_TokenReader;

const uint8_t KIND_UNIVERSAL_FIELD        = 3;
const uint8_t KIND_UNIVERSAL_FIELD_OBJECT = 4;

const int32_t FIELD_GROUPS           = 5;      // distance groups of a sector: bands 0..3 and the far group 4
const int32_t FIELD_DETAIL_LEVELS    = 4;
const int32_t FIELD_GENERATION_SLOTS = 5;      // the level block's "Chunk:" lines
const int32_t FIELD_MODEL_NAME       = 256;    // characters of a model file name
const int32_t FIELD_PATH_CAPACITY    = 260;
const int32_t FIELD_KEY_CAPACITY     = 64;
const int32_t FIELD_RECORD_BYTES     = 20;
const float   FIELD_SPLIT_FLOOR      = -50000.0f;   // health at or below it never splits again
const float   FIELD_SPECIAL_VIEW     = 42000.0f;    // view distance of special sort 2

class CZQRUniversalField;

// One object of the data file, 20 bytes as stored.
struct FieldObjectRecord {
    uint16_t Sector;                           // index into the field's sectors
    uint8_t  Group;                            // distance group 0..4
    uint8_t  Sort;                             // index into the field's models
    float    Scale;                            // 0 or less makes no object
    qeFloat3 Position;                         // relative to the field position
};
static_assert(sizeof(FieldObjectRecord) == FIELD_RECORD_BYTES);

class CZQRUniversalFieldObject : public QEActor {
public:
    CZQRUniversalFieldObject() { Kind = KIND_UNIVERSAL_FIELD_OBJECT; }

    // The one way scripts change an object's hit points; the field's own hits go through
    // its culling pass.
    void SetHitPoints(float hitPoints) { Health = hitPoints; }

    float    CameraDistance = 0.0f;            // written by culling
    float    PreviousDistance = 0.0f;
    uint8_t  TimerRunning = 0;                 // being removed after a delay
    float    DrawScale = 0.0f;
    qeFloat3 DrawPosition;
    float    Health = 0.0f;                    // in (-50000, 0] the object splits
    int32_t  Id = 0;                           // from the field's next object id
    int32_t  Sector = -1;
    uint8_t  Group = 0;
    int32_t  Sort = -1;                        // model index
    qeFloat3 LocalPosition;                    // relative to the field position
    qeFloat3 AngularVelocity;
    qeFloat3 Push;                             // added to the velocity each culling pass, then damped
    float    ObjectScale = 0.0f;
    float    BaseHealth = 0.0f;
    float    Timer = 0.0f;                     // seconds left while the timer runs
    float    Age = 0.0f;                       // seconds of culling passes seen
    CZQRUniversalField* Owner = nullptr;
    qeMatrix Transform;                        // Scaling(draw scale) x base rotation x Translation(draw position)
    qeMatrix BaseRotation;
    uint8_t  HasColour = 0;
    qeFloat4 Colour;
    qeFloat3 Velocity;
    uint8_t  Moving = 0;
    uint8_t  DetailLevel = 0;
    int32_t  DetailCount = FIELD_DETAIL_LEVELS;
    float    Radius = 1.0f;                    // what scripts read of an asteroid's size
};

// An object that left its sector while moving, and where it stood in its group.
struct FieldMovedEntry {
    CZQRUniversalFieldObject* Object = nullptr;
    int32_t                   Index = 0;
};

// A distance group of a sector. Its objects belong to the field's placed objects.
struct FieldGroup {
    uint8_t                              Visible = 0;
    CContainer<CZQRUniversalFieldObject> Objects{ 16, 8 };   // borrowed
    CContainer<FieldMovedEntry>          Moved{ 4, 16 };     // owned entries

    FieldGroup() = default;
    FieldGroup(const FieldGroup&) = delete;
    FieldGroup& operator=(const FieldGroup&) = delete;
    ~FieldGroup();                             // logs objects still listed, never deletes them
};
CONTAINER_ELEMENT_STRUCT(FieldGroup);

struct FieldSector {
    qeFloat3 LocalCentre;                      // from the file, relative to the field position
    qeFloat3 WorldCentre;                      // field position + local centre when read
    float    Radius = 1.0f;
    uint8_t  Flag = 0;
    uint8_t  Visible = 0;
    float    CameraDistance = 100000.0f;
    float    Volume = 0.0f;
    int32_t  Value = 0;
    CContainer<FieldGroup> Groups{ 8, 4 };     // exactly five, index = group number
    CContainer<FieldGroup> Spare{ 4, 2 };      // stays empty
    std::vector<FieldSector*> Neighbours;      // the editor's generator: sectors overlapping this one (borrowed)
    uint8_t  Removed = 0;                      // the generator's preparation drops it

    FieldSector() = default;
    FieldSector(const FieldSector&) = delete;
    FieldSector& operator=(const FieldSector&) = delete;
};
CONTAINER_ELEMENT_STRUCT(FieldSector);

struct FieldExclusionSphere {
    qeFloat3 Position;
    float    Radius = 1.0f;
};

// A model of the field: its assembly, the "Group:" in force when it was listed and its
// file. Its index in the field's models is the objects' sort.
struct FieldModel {
    QE_Assembly Assembly;
    int32_t     Group = 0;
    wChar       FileName[FIELD_MODEL_NAME] = {};
    uint8_t     UnbatchedReported = 0;         // the draw said once that a mesh has no instanced shader

    FieldModel() = default;
    FieldModel(const FieldModel&) = delete;
    FieldModel& operator=(const FieldModel&) = delete;
    ~FieldModel();                             // releases the assembly
};
CONTAINER_ELEMENT_STRUCT(FieldModel);

// The objects of one model, by detail level; borrowed pointers.
struct FieldRenderList {
    CContainer<CZQRUniversalFieldObject> Details[FIELD_DETAIL_LEVELS];

    FieldRenderList() = default;
    FieldRenderList(const FieldRenderList&) = delete;
    FieldRenderList& operator=(const FieldRenderList&) = delete;
    ~FieldRenderList();
};
CONTAINER_ELEMENT_STRUCT(FieldRenderList);

// Made by the subsurface check when the field's first mesh uses the transparent shader.
struct FieldSubsurfaceList {
    CContainer<CZQRUniversalFieldObject> Objects{ 150, 150 };   // borrowed
    void*                                Pointers[128] = {};

    FieldSubsurfaceList() = default;
    FieldSubsurfaceList(const FieldSubsurfaceList&) = delete;
    FieldSubsurfaceList& operator=(const FieldSubsurfaceList&) = delete;
    ~FieldSubsurfaceList() { Objects.ClearPointers(); }
};

// A "Chunk:" line of the level block: one size class of the editor's generator (object
// count, minimum and maximum size); kept and written back, not used by the game.
struct FieldGenerationSlot {
    int32_t Count = 0;
    float   A = 0.0f;
    float   B = 0.0f;
};

class CZQRUniversalField : public QEActor {
public:
    CZQRUniversalField();
    ~CZQRUniversalField() override;            // deletes the objects, groups, sectors and models
    uint8_t IsVisible() const override { return Visible; }   // the enabled byte

    uint8_t  Busy = 0;                         // set while the culling pass holds the lists
    EngineMutex ListsMutex;                    // sectors, groups and render lists during culling and removal
    int32_t  NextObjectId = 0;
    CGrowableArray<FieldObjectRecord>    Records;                 // from the data file
    CContainer<CZQRUniversalFieldObject> PlacedObjects{ 24000, 6000 };   // owned; every object of a group
    CContainer<CZQRUniversalFieldObject> LooseObjects{ 32, 16 };         // owned; left their sector, or pieces
    CContainer<FieldSector>              Sectors{ 32, 16 };
    CContainer<FieldExclusionSphere>     ExclusionSpheres{ 4, 4 };       // for the editor's generator
    CContainer<FieldRenderList>          RenderLists{ 150, 150 };        // one per model
    FieldGenerationSlot GenerationSlots[FIELD_GENERATION_SLOTS];
    float    TotalVolume = 0.0f;
    wChar    DataFileName[FIELD_PATH_CAPACITY] = {};   // "FileName:"
    int32_t  ModelRow = -1;                    // row of the foliage table named by "Model:"
    wChar    ModelKey[FIELD_KEY_CAPACITY] = {};   // "Model:" as read: written back even when unknown
    float    StrenghtFactor = 10.0f;           // health = scale x this
    int32_t  SpecialFieldSort = 0;             // 1 yaw only, 2 far view, 3 turned to the centre
    float    SpecialFieldFactor = 1.0f;        // the vertical spread of generated positions
    float    SizeFactor = 1.0f;                // the editor's generator: drawn size = size x this
    uint8_t  ModelsLoaded = 0;
    qeFloat3 NamePosition;                     // read, not written back
    qeFloat2 IconPosition;
    wChar    ParentField[FIELD_KEY_CAPACITY] = {};
    int32_t  FieldSort = 0;
    CContainer<FieldModel> Models{ 32, 16 };
    CParticleEmiter AmbientEmitter;            // "AmbientParticle:"; loaded switched off
    wChar    ModelListPath[FIELD_MODEL_NAME] = {};   // column 5 of the model row
    qeFloat3 EditorColor{ 1.0f, 0.1f, 1.0f };
    uint8_t  VisibilityChanged = 0;
    int32_t  BandCounts[FIELD_DETAIL_LEVELS] = {};   // visible objects of bands 0..3 in the last pass
    int32_t  FarBandCount = 0;                 // and of band 4
    uint8_t  ModelsPending = 1;
    FieldSubsurfaceList* SubsurfaceList = nullptr;   // owned
    uint8_t  SubsurfaceChecked = 0;

    void UpdateUniversalField();
    void LoadUniversalFieldAssembly();
    // The object whose id is id in cell (x, y) of the field's grid: sector x, distance group
    // y (the cell's list is the group's objects). Null for a cell outside the grid or an id
    // the cell does not hold; objects that drifted out of their sector are no cell's.
    CZQRUniversalFieldObject* FindAsteroid(int32_t x, int32_t y, int32_t id) const;
};

// Engine-wide values of the fields (besides the distance tables of QE_ViewDistances.h).
struct UniversalFieldSettings {
    float   FarStart = 1800.0f;                // objects beyond it are drawn pulled in and shrunk
    float   FarEnd = 2200.0f;
    uint8_t ShowFields = 1;                    // the graphics tuning panel's "CHB_SHOW_ASTEROIDS"
    uint8_t SimpleCulling = 0;                 // the round-robin pass
    CContainer<QEActor>* FarMarkers = nullptr; // special sort 2 pulls its far group in near these
};
extern UniversalFieldSettings FieldSettings;

// What the developer panel shows, counted over a frame's fields.
struct UniversalFieldStatistics {
    int32_t NearFields = 0;
    int32_t SectorTotal = 0;
    int32_t VisibleSectors = 0;                // walked by the timer step
    int32_t CulledVisibleSectors = 0;          // found visible by the last culling pass
};
extern UniversalFieldStatistics FieldStatistics;
// "AsteroidFields:%d Enabled:%d Active:%d Hit:%d AsteroidSphere:%d Active:%d" for the
// world's fields: a line of the developer console's statistics display (UpdateConsolePanel's).
void FormatUniversalFieldStatistics(wChar* buffer, int size, const CContainer<CZQRUniversalField>& fields);

// Field objects that game logic refers to: a field takes its objects out when they
// expire or when it is released, and a split clears the current ones.
struct UniversalFieldTargets {
    CContainer<CZQRUniversalFieldObject> Targeted{ 16, 16 };   // borrowed
    CZQRUniversalFieldObject*            Current[2] = {};
    ~UniversalFieldTargets() { Targeted.ClearPointers(); }
};
extern UniversalFieldTargets FieldTargets;
// Takes one object of the field out of the targeted list and the current pointers.
void RemoveUniversalFieldTarget(CZQRUniversalField* field, CZQRUniversalFieldObject* object);

// The frame's field draw: after the opaque scene meshes, each enabled, near field with
// its models loaded shows its render lists, one instanced draw per model mesh subset and
// batch of 256 objects, from the material's instanced shader (a mesh without one is not
// drawn, with one warning per model). The counts are of the last DrawUniversalFields.
struct UniversalFieldDrawStatistics {
    int32_t ObjectsDrawn = 0;
    int32_t DrawCalls = 0;
};
extern UniversalFieldDrawStatistics FieldDrawStatistics;
void DrawUniversalField(CZQRUniversalField* field);
void DrawUniversalFields(const CContainer<CZQRUniversalField>& fields);
// The same fields' listed objects as static casters of one shadow cascade (the shadow
// pass's batched casters; the static caster shader bound).
class CascadedShadowsManager;
void DrawUniversalFieldShadows(CascadedShadowsManager* shadows, int32_t cascade,
                               const CContainer<CZQRUniversalField>& fields);

// The level block and the model list.
int32_t LoadUniversalField(CZQRUniversalField* field, QE_TokenReader& reader);   // 0, or 1 after an unknown keyword
void    SaveUniversalField(CZQRUniversalField* field, QE_FileIO& out);
void    LoadUniversalFieldAssemblyParam(CZQRUniversalField* field);
// The model list file named by the field's ModelListPath; false when it cannot be opened.
bool    ReadUniversalFieldModelList(CZQRUniversalField* field);
void    SetUniversalFieldEnabled(CZQRUniversalField* field, bool enabled);
void    ReleaseUniversalField(CZQRUniversalField* field);
void    ResetUniversalFieldModels(CZQRUniversalField* field);

// The binary data file. The reader refuses a damaged file ("Error!", false) and leaves
// the field's spheres, sectors and records as they were; a wrong tag alone is logged and
// read on.
bool LoadUniversalFieldDataFromFileBin(CZQRUniversalField* field);
bool SaveUniversalFieldDataToFileBin(CZQRUniversalField* field);

// Generation, splitting and culling.
void GenerateUniversalFieldObjectAfterBinLoad(CZQRUniversalField* field);
void CheckSubsurfaceMeshMaterial(CZQRUniversalField* field);
void UpdateUniversalFieldVisibility(CZQRUniversalField* field);
void UpdateUniversalFieldVisibilitySimple(CZQRUniversalField* field);
void SplitUniversalFieldObject(CZQRUniversalField* field, CZQRUniversalFieldObject* object);
void AddAditionalUniversalFieldObject(CZQRUniversalField* field, const qeFloat3& centre, int32_t count, float parentScale);
int32_t UniversalFieldPieceCount(float scale);   // pieces a split makes of an object of that scale
