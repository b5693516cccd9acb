#pragma once

// The in-game map editor: a mode of the running town in which the HUD gives way to the
// editor panels (ids 59 to 71). Its one global record holds the selection, the brush
// settings, the armed placement rows and the object list's entries; the settings that
// survive leaving the editor live in the game-global object (EditorMode, AxisMove*, ...).

#include "QE_Types.h"
#include "QE_Math.h"
#include "QE_Container.h"

#include <initializer_list>
#include <span>

class QEActor;
class CComboBox;
class CGuiPanel;

// Panel ids of the editor.
enum EditorPanelId : int32_t {
    EDITOR_PANEL_TOOLBAR = 59,
    EDITOR_PANEL_OBJECT_PROPERTIES = 60,
    EDITOR_PANEL_SOUND_EMITTER = 61,
    EDITOR_PANEL_OBJECT_CATALOGUE = 62,
    EDITOR_PANEL_OBJECT_LIST = 63,
    EDITOR_PANEL_TRANSFORM = 64,
    EDITOR_PANEL_PATH_POINTS = 65,
    EDITOR_PANEL_TRIGGER = 66,
    EDITOR_PANEL_TERRAIN_BRUSH = 67,
    EDITOR_PANEL_FOLIAGE_BRUSH = 68,
    EDITOR_PANEL_RESOURCE_BRUSH = 69,
    EDITOR_PANEL_DELETE_LIST = 70,
    EDITOR_PANEL_NEW_MAP = 71,
};

// One foliage model of the foliage brush with its weight.
struct CFoliageManipulationModel {
    int32_t ModelId = -1;
    float   Weight = 1.0f;
};

// The foliage brush.
struct CFoliageManipulation {
    int32_t  Sort = 0;                         // COM_BRUSH_SORT row
    uint8_t  Enabled = 0;
    float    Radius = 10.0f;                   // 2..128 by the wheel
    float    Density = 1.0f;                   // 0.05..1 by the wheel
    CContainer<CFoliageManipulationModel> Models{ 150, 150 };
    qeFloat3 BrushPosition;

    ~CFoliageManipulation() { Models.DeleteAllPointers(); }
    // The brush's frame step while its panel shows: the brush to the ground under the
    // mouse, a click's erase and paint, the wheel on the radius and density.
    void UpdateBrushPosition();
};

// One row of the object list panel.
struct ObjectListEntry {
    int32_t  kind = 0;                         // 0 scenery, 1 sound emitter, 2 path or trigger
    QEActor* object = nullptr;                 // owned by the level
    int32_t  row = 0;                          // row of LSB_OBJECTLIST
};

struct InGameEditorState {
    QEActor* SelectedObject = nullptr;
    void*    SelectedSphere = nullptr;         // a sphere of the selected sound emitter; position first
    int32_t  SelectedPathPoint = -1;
    CFoliageManipulation Foliage;
    uint8_t  StoneBrushOn = 0;
    int32_t  StoneKind = 0;                    // 1 metal, else stone
    uint8_t  TerrainBrushOn = 0;
    float    TerrainBrushRadius = 10.0f;       // cells, 2..128 by the wheel
    float    TerrainBrushStrength = 1.0f;      // 0.05..1 by the wheel
    qeFloat3 TerrainBrushPosition;
    uint8_t  TerrainLevelMode = 0;             // CHB_TERRAIN_NULL: pull heights toward 0
    uint8_t  TerrainHeightMode = 0;            // CHB_HEIGHT_MAP: raise and lower
    uint8_t  TerrainSmoothMode = 0;            // CHB_TERRAIN_SMOOTH
    int32_t  TerrainBrushShape = 0;            // COM_BRUSH_SHAPE row
    int32_t  TerrainPaintLayer = 0;            // LSB_BRUSH_TEXTURE row
    uint8_t  TexturePaintMode = 0;             // CHB_TEXTURE_PAINT
    int32_t  PlaceSceneryRow = -1;             // row of base table 7 armed for placement
    int32_t  PlaceGameplayRow = -1;            // 0 sound emitter, 1 path, 2 trigger, 3 free animals
    CContainer<ObjectListEntry> ObjectListEntries{ 150, 150 };
    CContainer<int32_t> TreeTemplates{ 150, 150 };   // first word of an entry: the tree template id
    int32_t  TreeSortRow = 0;
    int32_t  ScatterMode = 0;                  // 0 off, 1 trees, 2 forest plants
    uint8_t  SoilBrushOn = 0;
    uint8_t  OreBrushOn = 0;
    int32_t  ResourceQuantity = 1;             // 0..3
    float    QuantityBrushRadius = 5.0f;       // cells, 2..128 by the wheel
    float    ScatterRadius = 5.0f;             // 0.5..128 by the wheel
    float    ScatterDensity = 1.0f;            // 0.05..1 by the wheel
    qeFloat3 ResourceBrushPosition;
    uint8_t  LairBrushOn = 0;
    int32_t  LairKind = 0;                     // 0 boar, 1 bear, 2 fox, 3 deer habitat
    float    PlantSort = 0.0f;                 // COM_PLANT_SORT row held as a float

    ~InGameEditorState();
    // Every entry's kind set to 0, then every entry deleted and the list emptied.
    void ClearObjectList();
};

extern InGameEditorState InGameEditor;

// Turns the editor mode on (the editor panels in place of the HUD) or off (every brush
// off, the selection dropped, the HUD back). Brush sizes, modes and armed rows stay.
void SetInGameEditorMode(bool on);
// Stores the selection; a scenery object with a model is highlighted. The previous
// selection's highlight is the caller's to switch off.
void SetSelectedObject(QEActor* object);
// True while the key is held.
bool IsKeyDown(int32_t virtualKey);
// Empties the combo box, gives it the rows in order and selects the first.
void FillEditorCombo(CComboBox* combo, std::span<const wChar* const> rows);
void FillEditorCombo(CComboBox* combo, std::initializer_list<const wChar*> rows);
// The foliage and terrain brush panels' sort combo: the four ground sorts, the first
// selected and taken as the foliage brush's sort.
void FillBrushSortCombo(CComboBox* sort);
// A gameplay object panel's EDB_KEYNAME and EDB_POSITION boxes: an edited key name (cut to
// 63 characters) and an edited position go to the object.
void ApplyKeyNameAndPositionEdits(CGuiPanel* panel, QEActor* object);
// The editor's frame step, once per frame while the mode is on.
void UpdateInGameEditor();
// The brush circle (the game-global BrushDecal) to the mesh draw, which hands it to the
// terrain's shader: at the end of every editor frame and when the editor is left.
void HandBrushDecalToMeshDraw();
// The object list's entries, at the game's de-initialisation.
void ReleaseInGameEditor();
