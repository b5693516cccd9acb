#pragma once
// The level object list (editor panel 32): one row per placed object of the edited level's
// first level (a kind picture, a visibility switch and the key name), a filter by object
// kind (base table 17), the selection that opens the object's property panel, and a pop-up
// menu that deletes or copies an object. A parallel array of row records ties every row to
// its object; filtering removes rows only, so a shown row is found through the filter.
//
// The editor's selected world object is the editor state's SelectedLevelObject.

#include "QE_Types.h"
#include "QE_Container.h"
#include "QE_Math.h"

#include <cstdint>

class QEActor;
class QE_Assembly;
class CGuiPanel;
class CMorvane_Level;

const int32_t OBJECT_KIND_NAME_TABLE = 17;
const int32_t FIELD_TEMPLATE_TABLE   = 30;

// The pop-up menu the panel opened last.
enum ObjectListMenu : int32_t { OBJECT_MENU_NONE = -1, OBJECT_MENU_OBJECT = 0, OBJECT_MENU_PATH = 1, OBJECT_MENU_TRIGGER = 2 };

struct ObjectListRow {
    int32_t  Index = 0;                        // the record count when it was appended
    QEActor* Object = nullptr;                 // not owned
    uint8_t  Flag = 0;
};
CONTAINER_ELEMENT_STRUCT(ObjectListRow);

CContainer<ObjectListRow>& GetObjectListRows();
QEActor*  GetSelectedWorldObject();
// The selected object when it is of that kind (a KIND_ value), else none: the panels of one
// kind of level object cast it to their class.
QEActor*  SelectedWorldObjectOfKind(int32_t kind);
// The text of the panel's edit box, shown at once (a level object panel's box setter).
void      SetPanelBoxText(CGuiPanel* p, const wChar* key, const wChar* text);
void      SetSelectedWorldObject(QEActor* object);
int32_t   GetObjectListMenuKind();

// The row-to-record map of a kind filter: with entry 0 shown row r is record r; with entry
// n >= 1 it is the (r + 1)-th record whose object exists and has kind n - 1. kinds[i] is
// record i's kind, -1 for a record without an object. -1 when no record answers.
int32_t FilteredRowToRecord(const int32_t* kinds, int32_t count, int32_t filter, int32_t row);
// The same for the panel's records and its filter combo's current entry.
QEActor* ObjectOfShownRow(int32_t row);

// Rebuilds the list (mode 0 keeps the row, -1 selects the row of the selected object).
void RefreshSceneObjectList(int32_t mode);
void SelectSceneObjectListRow(QEActor* object);
void UpdateObjectListPanel();
// The toolbar's level mode: the list rebuilt keeping its row.
void RefreshLevelObjectListPanel();
// The kind of a level object, -1 for none.
int LevelObjectKindOf(QEActor* object);
// The point the camera centres on for a level object: a point group's selected point (the
// origin when the index names no point), any other object's position; no object logs the
// missing actor and gives the origin.
qeFloat3 LevelObjectFocusPoint(QEActor* object);
// The assembly of a level object (null for none), which the assembly mode edits.
QE_Assembly* LevelObjectAssembly(QEActor* object);
// Whether a base-table text names a picture the list can load (a ".dds" or ".png" file):
// a table's "-" or a model path gives the row no picture instead of a texture error.
bool IsPicturePath(const wChar* text);
// The world's first level, or null.
CMorvane_Level* EditedLevel();

// The cubemap file "<folder>\<key name>.dds" of a reflection probe; false (an "Error!" line,
// out empty) for an empty folder, which would name the drive's root, and for a key name
// that would leave the folder ("\", "/", ":" or "..").
bool ReflectionProbeCubemapFile(const wChar* folder, const wChar* keyName, wChar* out, int size);
// The object menu's delete: removes an object of a removable kind from the world and the
// level; false when the kind is not removed here (the object stays).
bool DeleteLevelObject(QEActor* object);
