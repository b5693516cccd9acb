#pragma once
// The game's stand-ins: call points whose real module comes later, all in this one list.
// A stand-in has the real name and signature its callers expect and does the least they
// need. Its body starts with PENDING("Name"), which logs
//   Warning! Stand-in Name reached; what it stands for is not built yet
// the first time the stand-in is reached in a run (once per stand-in and run, from any
// thread), so that a per-frame or per-villager stand-in does not fill the log. A stand-in
// answers idle (false, 0, -1, nullptr, nothing done) and never claims work it did not do;
// the few that answer otherwise keep an answer the game's flow relies on, and say so.
// When a stand-in's module lands, the stand-in leaves this list for the real code; the
// list shrinks until it is empty.

#include <cstdint>

// PENDING and its warning are the engine's (QE_StandIn.h), so that the few stand-ins
// inside lower layers' functions are marked the same way, in place:
//   FindNamedVolumeTexture, GetNamedVolumeTextureName (the texture list's named volume
//   textures), ForesterCarryingClip (the buildings' tick),
//   ControllerButtonNames (the pad's layout), PanelRenderTargetTextures (the materials' panel
//   textures), MeshInstanceAnimationSystem (a mesh instance's animations) and
//   PenLineProductionLists (the pen window's estimate).
#include "QE_StandIn.h"

// A script's screen line (the "screen" statement's ShowLine: a line id and its delay).
// Filled by the panels that show scripted screen lines; until they exist the request is
// logged and nothing is shown.
void ShowScriptScreenLine(int32_t lineId, float delay);

#include "QE_Types.h"
#include "QE_Math.h"
class CScriptPointer;
class QEActor;

// The in-game map editor (QE_IngameEditor.h) opens the object catalogue (panel 62) and the
// object list (panel 63), and drops the HUD's selected world object (null when none).
void ShowObjectCataloguePanel();
void ShowObjectListPanel();
QEActor* GetHudSelectedObject();
void ClearHudSelectedObject();

// The cursor system's own switch for the pad cursor modes. Filled by the GUI's cursor
// table; until then the pad cursor shows whenever the game wants a cursor.
bool IsPadCursorShown();

class QE_Assembly;


// Game-state services whose modules are still being written.
class QDL2_GameGlobalClass;
class QE_FileIO;

#include "QE_Container.h"
// What the game update and the game's release call of subsystems still being written:
// terrain and nature, villagers and the population, buildings, farming, the city,
// the player's tools, the script interpreter, the render effects, the HUD
// and the editor. Each is the least its caller needs, with the real name and arguments;
// the per-frame updates do nothing while their objects do not exist, and the releases
// have nothing to free.
class CMVPlayer;
class CMVOrvaneHuman;
class CMVOrvaneWildAnimal;
class CMVOrvaneCarriage;
class CMVOrvaneBridge;
class CMVOrvaneShip;
class CMVOrvaneLair;
class CMVOrvaneForestPlant;
class CMVOrvaneResources;
class NavMeshGraph;
struct LockedList;
struct qeAmbientMixer;
// Steps of the in-game map editor's frame (UpdateInGameEditor, QE_IngameEditor.h): the
// deposit, lair, quantity and scatter brushes before the terrain brush.
void UpdateEditorNatureBrushes();
// The developer console's edit box takes the keyboard focus in camera modes 0 and 1.
void UpdateConsoleEditBoxFocus();
// The save-game object's state between frames (the save and the load themselves are built).
void UpdateSaveGameState(QDL2_GameGlobalClass* game);
// Stand-in: whether a building is on the speed-bonus list, within whose influence radius
// villagers walk 1.05 times faster. The buildings' data does not yet say which kinds these
// are, so no building is on the list and nobody walks faster.
class CMVOrvaneProductionBuilding;
bool IsSpeedBonusBuilding(const CMVOrvaneProductionBuilding* building);
// Per-frame update of the free wild animals.
void UpdateFreeWildAnimals();
// The sky.
void UpdateEnvironmentSky();                   // the current sky values, copied to the renderer
// The developer view of the navigation graph (under its lock) and of every villager's
// path (under the villager's lock), when asked for.
void DrawNavigationDebug();
// The two GUI quad lists of the frame into their vertex buffers (count / 4 quads each).
void FlushGuiQuadLists();
// HUD panels the game update opens.
// The player's tools: the placement of a building template (QDL2_BuildingPlacement.h).
#include "QDL2_BuildingPlacement.h"
// Stand-in until the buildings keep store slots {resource, capacity, stored}, store
// piles, a store point and a drop point: the delivery of felled trees and finished
// stones sees no slot and no store pile, so everything a building ordered lies in piles
// at the building's position. Installs the table NatureStoreServicesTable.
void InstallBuildingStoreStandIns();



// State and services of the build menus, the developer console and the script objects
// that the per-frame updates beside rendering read. Each record is empty until its owner
// fills it. (The in-game editor's selection and screen markers: QE_IngameEditorMarkers.h.)
#include "QE_Container.h"
class QE_Assembly;

// Developer console check box "CHB_CS_STATS": the selected building's cut scene lines.
extern uint8_t ShowCutsceneStats;





// Panels whose code comes with later issues: the game's panel passes call their set-up,
// per-frame update and show steps by their real names. Each set-up and update is empty
// until its panel lands; a show step shows the panel as its file lays it out.
class CGuiPanel;
class CMVOrvaneHuman;
class CMVPlayer;
class CSpriteHolder;
class CLabel;
class QEActor;



// What the hot keys (GameHotKeys) open, close and ask of the town's windows, tools and
// world, by their real names. Each is a stand-in until its owner lands: a show step shows
// its panel as the file lays it out, a hide step hides it, and what the owner would fill,
// move or highlight waits for it.
const int32_t PLAY_PHASE_NORMAL = 9;
// Stand-in: the play phase of the running town. The phases before normal play come with
// the buildings, so a running town is always in normal play.
int32_t GetPlayPhase();

// HUD bars and town windows.
void UpdateCampaignMapPanel();
void UpdateNotifications();

// What those panels select and remember. Each stays empty until its panel fills it.
extern CMVOrvaneHuman* SelectedResident;       // panel 24

// Developer tool windows.

// The in-game map editor's panels.
void InitObjectPropertiesPanel();
void InitTerrainBrushPanel();
void UpdateObjectCataloguePanel();
void UpdateEditorObjectListPanel();
void UpdateObjectPropertiesPanel();
void UpdateTransformPanel();
void UpdateTerrainBrushPanel();
// The show steps of the editor's tool panels (transform 64, terrain brush 67).
void ShowTransformPanel();
void ShowTerrainBrushPanel();

// The job board's automatic worker distribution (its CHB_AUTO). Until the job board
// lands, the switch is the value the save carries.

// Services that the core initialisation and the game flow call, whose subsystems are
// still being written. Each is the least its caller needs, with the real signature.
class CMVPlayer;
class CMVOrvaneShip;
class CMVOrvaneBridge;


// Objects of a running game whose owners come later, released in the game flow's order.
void ReleaseFreeWildAnimals();                 // both lists of the free wild animals
void ReleaseWildAnimalHerds();
// The model lists that the world's objects fill during a game: each releases and deletes
// its assemblies, then the list itself goes. None of them is filled yet.
void ReleaseGameAssemblyAndList();             // one model and one more list, after the villagers
// The engine's release at the end of the program, for what comes with later modules.
// Stand-in for the player tools' list of selection changes: a record (flag, object kind)
// that the selection of a lair appends; logged until the list exists.
void AddPlayerSelectionChange(int32_t flag, int32_t kind);
void ReleaseCursorAssembly();                  // the 3D cursor model; the cursor system makes none yet
void ReleaseGameEngineMesh();                  // ReleaseMesh of the game's one engine mesh; none is made yet

// Entries of the simulation's services tables whose game side comes later, filled with
// these at start-up; each does what an empty entry does (nothing, or answers off).
void  CountVisibleObject();                            // the frame's visible objects (developer statistics)
void  CountUpdatedAnimal();                            // the developer statistics' animal count
// The houses' weekly class bonus, summed from the buildings around the house: it comes
// with the buildings' social impact; no bonus until then.
float HouseClassBonus(const CMVOrvaneProductionBuilding* home, int32_t socialClass);
// What the cutscene's kind gives the places registered with it: the values come with the
// cutscene kinds, which no cutscene of the data tree has yet; every place carries 0.
int32_t AnimalCutscenePlaceValue(const void* cutscene);

// The forester's predicted lumber of a month, which the building window shows: until the
// prediction is kept, the trees its workers cut last month (-1 before the first month:
// unknown), so that the window's line reads as it does now.
int32_t PredictedLumberPerMonth(const CMVOrvaneProductionBuilding* building);

// The in-game editor's object panels as its placement and selection call them: the object
// list (filter 0 scenery, 1 gameplay objects) and its selected row, the catalogue's
// selection, and the show, hide and fill steps of the object properties panel (60). The
// sound emitter (61), path point (65) and trigger (66) panels are QE_IngameEditorEmitters.h,
// QE_IngameEditorPaths.h and QE_IngameEditorTriggers.h.
const int32_t EDITOR_OBJECT_LIST_SCENERY = 0;
const int32_t EDITOR_OBJECT_LIST_GAMEPLAY = 1;
void    FillObjectList(int32_t filter);
void    SetObjectListSelectedRow(int32_t row);
void    ClearCatalogueSelection();
int32_t GetObjectCatalogueRow();               // the catalogue list's current row, -1 none
void    ShowObjectPropertiesPanel();
void    FillObjectPropertiesPanel();
void    HideObjectPropertiesPanel();
