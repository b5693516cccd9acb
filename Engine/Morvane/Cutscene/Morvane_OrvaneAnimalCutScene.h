#pragma once
// Scenery animals and their cutscenes: a small looping choreography (stand somewhere for a
// while, or walk to a point) played by one decorative animal around the production
// building that started it, or at a place of a level. The animals live in one manager that
// the frame step updates; an animal is only stepped while it is on screen, within its zoom
// limit, and its building is complete and working. The action record and the file reading
// are shared with the buildings' own cutscenes (Morvane_NatureRecords.h).

#include "QE_Actor.h"
#include "QE_Container.h"
#include "QE_Math.h"
#include "QE_Types.h"

#include <cstdint>

class QE_Assembly;
class QE_TokenReader;
class CMVOrvaneSceneryAnimal;
class CMVOrvaneHuman;

const uint8_t KIND_SCENERY_ANIMAL        = 37;
const int32_t ANIMAL_KIND_TABLE          = 87;   // column 2 model path, column 3 zoom limit
const int32_t CUTSCENE_ACTION_NAME       = 32;
const int32_t ANIMAL_CUTSCENE_PATH       = 1024;
const float   CUTSCENE_ARRIVAL_DISTANCE  = 0.2f;
const float   CUTSCENE_MOVE_RADIUS       = 0.18f;
const float   CUTSCENE_MOVE_SPEED        = 0.6f;
const int32_t CUTSCENE_ACTION_STAND      = 0;
const int32_t CUTSCENE_ACTION_WALK       = 1;
const int32_t CUTSCENE_KEEP_TOOL         = -2;

// One action of an animal or building cutscene; the tool rows are the building cutscenes'
// (base table 57): -2 keeps the villager's tool, -1 is none.
struct CutSceneAction {
    wChar    KeyName[CUTSCENE_ACTION_NAME] = {};
    qeFloat3 Position;                         // relative to the cutscene's origin
    qeFloat3 Direction;                        // the point, relative to the origin, the actor faces
    wChar    Animation[CUTSCENE_ACTION_NAME] = {};
    float    Duration = 0.0f;                  // seconds of a standing action
    int32_t  Sort = CUTSCENE_ACTION_STAND;
    int32_t  ToolRow = CUTSCENE_KEEP_TOOL;
    int32_t  AdditionalToolRow = CUTSCENE_KEEP_TOOL;
};

// The two cutscene readers share the grammar; what differs is told by the flavour.
struct CutsceneActionReader {
    const wChar* Who;                          // "CreateCityAnimalCutScene" or "CreateCityBuildingCutScene"
    bool         Tools;                        // "Attachment:" and "AdditionalAttachment:" in actions
};
// An "Action:" block (its keyword read) into action; the position and the direction are
// moved by transform as points at its closing brace (or at the end of the file).
void ReadCutsceneAction(QE_TokenReader& reader, CutSceneAction* action, const qeMatrix& transform,
                        const CutsceneActionReader& flavour);
// A "PlayList:" block: for each name the first action of that key name; unknown names are
// passed over.
void ReadCutscenePlaylist(QE_TokenReader& reader, CContainer<CutSceneAction>& actions,
                          CContainer<CutSceneAction>& playlist);
// (rotation of pi about y) x rotation: what the action points of a file go through.
qeMatrix CutsceneActionTransform(const qeMatrix& rotation);
// A tool key of base table 57: -1 with the table's line when it is not there.
int32_t CutsceneToolRow(const wChar* key);
// The game time step (frame time times game speed) the playlists run on.
float CutsceneGameStep();

class CMVOrvaneAnimalCutScene : public QEActor {
public:
    int32_t  CurrentIndex = 0;
    float    Elapsed = 0.0f;
    int32_t  AnimalRow = -1;                   // row of base table 87
    QEActor* Owner = nullptr;                  // the building, or null
    qeFloat3 Origin;                           // where it was placed without an owner
    wChar    FilePath[ANIMAL_CUTSCENE_PATH] = {};
    CMVOrvaneSceneryAnimal* Animal = nullptr;
    CContainer<CutSceneAction> Actions{ 4, 4 };    // owned
    CContainer<CutSceneAction> Playlist{ 4, 4 };   // points into Actions
    wChar    LastAnimation[CUTSCENE_ACTION_NAME] = {};

    ~CMVOrvaneAnimalCutScene() override;
    qeFloat3 GetOrigin() const { return Owner ? Owner->Position : Origin; }
    void UpdatePlaylist();
    void Clear();                              // no animal, no actions, an empty playlist, no owner
};

// Reads the file into the cutscene; a file that does not open leaves it untouched.
void CreateCityAnimalCutScene(CMVOrvaneAnimalCutScene* cutscene, const wChar* path, const qeMatrix& rotation,
                              const qeFloat3& position, QEActor* owner);

class CMVOrvaneSceneryAnimal : public QEActor {
public:
    uint8_t  VisibleThisFrame = 0;             // passed the visibility test this frame
    uint8_t  Paused = 0;                       // set by the owner building
    uint8_t  ShownLastFrame = 0;
    CMVOrvaneAnimalCutScene* CutScene = nullptr;   // owned
    float    ZoomLimit = 1.0f;
    uint8_t  HasOwner = 0;

    CMVOrvaneSceneryAnimal() { Kind = KIND_SCENERY_ANIMAL; }
    ~CMVOrvaneSceneryAnimal() override;
    // True when within r of the target; else turns towards it and steps at speed s.
    bool  MoveTo(const qeFloat3& target, float r, float s);
    void  TurnTo(const qeFloat3& target);
    void  PlayAnimation(const wChar* clipName, float startOffset);
    float LoadSceneryAnimalAssembly(int32_t row, const qeFloat3& position);   // the zoom limit
    void  UpdateSceneryAnimalAssembly();
    void  Release();
};

class CMVOrvaneSceneryAnimalManager {
public:
    CContainer<CMVOrvaneSceneryAnimal> Animals{ 16, 16 };   // borrowed: the world deletes them

    ~CMVOrvaneSceneryAnimalManager() { Animals.ClearPointers(); }
    // Null (logged) when the file's playlist is empty.
    CMVOrvaneSceneryAnimal* CreateSceneryAnimal(const wChar* path, const qeMatrix& rotation, const qeFloat3& position,
                                                QEActor* owner);
    void UpdateSceneryAnimals();
    void ReleaseSceneryAnimal(CMVOrvaneSceneryAnimal* animal);
    void ReleaseAll();
};
CMVOrvaneSceneryAnimalManager& GetSceneryAnimalManager();

// What the animals and the building cutscenes read of the game: its speed factor, the
// camera zoom, whether the owner building works, the frustum test, the world that removes
// them and the list of the cutscene villagers. Null services
// answer 1, 0, yes, in view, and no world.
struct SceneryAnimalServices {
    float (*GameSpeed)() = nullptr;
    float (*CameraZoom)() = nullptr;
    bool  (*OwnerWorking)(const QEActor* owner) = nullptr;
    bool  (*InView)(const qeFloat3& centre, float radius, const QE_Assembly* assembly) = nullptr;
    void  (*RemoveObject)(QEActor* object) = nullptr;
    // The game's list of the villagers acting in building cutscenes (null: none is listed).
    CContainer<CMVOrvaneHuman>* (*CutsceneHumans)() = nullptr;
};
extern SceneryAnimalServices SceneryAnimalServicesTable;
