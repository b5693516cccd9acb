#pragma once
// The assembly editor's part list (editor panel 7, LSB_ASSEMBLYPARTS): one row per element
// of the current assembly (meshes, particle emitters, light emitters, beams, dummies,
// flares, in that order), each row's entry naming its kind and its place in the kind's
// container; the context menus of the panel's lists; the double-click rule that opens a
// part's own editor; and the per-frame highlight of the selected mesh part.

#include "QE_Types.h"
#include "QE_Math.h"

#include <cstdint>

class QE_Assembly;

enum AssemblyPartKind : int32_t {
    APK_MESH = 0, APK_PARTICLE = 1, APK_BEAM = 2, APK_DUMMY = 3, APK_FLARE = 4, APK_LIGHT = 5,
};

struct AssemblyPartEntry {
    int32_t Kind = -1;
    int32_t Index = -1;                        // place in the assembly's container of the kind
    int32_t Row = -1;                          // row of LSB_ASSEMBLYPARTS
};

const int32_t ASSEMBLY_PART_NAME_CAPACITY = 32;   // 31 characters and the terminator
const int64_t ASSEMBLY_DOUBLE_CLICK_MICROSECONDS = 333300;
const float   ASSEMBLY_EYE_COLUMN = 16.0f;

// The part list: appended entries (refused, -1, for a negative kind or index or a row of
// -1), an entry by row (the default entry, all -1, outside the list), removal of a row's
// entry only when its stored row is its place.
int32_t           AddAssemblyPartEntry(int32_t kind, int32_t index, int32_t row);
AssemblyPartEntry GetAssemblyPartEntry(int32_t row);
void              RemoveAssemblyPartEntry(int32_t row);
void              ClearAssemblyPartList();
int32_t           AssemblyPartEntryCount();

// A row's text: "MDL_", "PAR_", "LEM_" with the file name without folder and extension,
// "Beam_%d", "DUM_%d", "Flare_%d", cut at 31 characters.
void AssemblyPartRowName(QE_Assembly* assembly, int32_t kind, int32_t index, wChar* out, int32_t capacity);
// Whether the part counts as shown (beams and dummies always do).
bool AssemblyPartShown(QE_Assembly* assembly, int32_t kind, int32_t index);
// A row's two icons in the list's icon sheet (u from, u to, v from, v to): the eye of a shown
// or hidden part and the kind's icon (false, nothing set, for no kind).
void AssemblyPartEyeIcon(bool shown, float rect[4]);
bool AssemblyPartKindIcon(int32_t kind, float rect[4]);
// A row's cells: its name, its eye and its kind's icon, in the order the row layout draws them.
const int32_t ASSEMBLY_ROW_NAME_CELL = 0;
const int32_t ASSEMBLY_ROW_EYE_CELL = 1;
const int32_t ASSEMBLY_ROW_KIND_CELL = 2;
// Every row's eye set from whether its part is shown now.
void RefreshAssemblyPartEyes();

// The entries of the context menu of a menu context (0 add, 1 and 2 LOD rows, 3 and 4
// collision rows, 5 mesh row, 6 particle row, 7 light row, 12 animation file row); the
// blend-shape alignment entry of context 5 only when asked. The count, 0 for other contexts.
int32_t AssemblyMenuEntries(int32_t context, bool blendShapes, const wChar* entries[8]);

// A row click is a double-click when it comes less than 333,300 microseconds after the
// last one, on the row selected then, and right of the eye column.
bool IsAssemblyPartDoubleClick(int64_t now, int64_t last, int32_t row, int32_t lastRow, float mouseX, float listLeft);

// Rebuilds the part list and LSB_ASSEMBLYPARTS from the current assembly and shows panel 7
// (hides 27 and 7 without one); keepSelection false selects the row selected before when
// it is still there, else row 0.
void ShowAssemblyEditorPropsPanel(bool resetSelection);
// Every frame with a current assembly: the meshes of the selected mesh row (main instance
// and every level) highlighted while the selection view option is on and panel 7 is shown.
void UpdateAssemblyPartHighlight();
int32_t SelectedAssemblyMeshElement();

// The property block of the selected part (so far the light's): per-frame input of panel 7,
// the light controls shown or hidden together, the light curves opened in the curve editor.
class CLightEmitter;
void           UpdateAssemblyEditorPropsPanel();
void           RefreshAssemblyPartBlock();
// The property panel: the assembly-wide values filled (when the list is rebuilt), the panel
// laid out for the selected part's kind with its values (forced: the part's own block and
// its levels list filled again as well), and the edits of those values, once a frame.
void           FillAssemblyWideControls();
void           RefreshAssemblyEditorPropsPanel(bool forced);
void           UpdateAssemblyPropertyEdits();
// The editor's selection that a row chosen by the user (a click, a selection change, the
// mesh pick) sets: a mesh row its mesh, a particle or beam row that emitter or beam (the
// particle and beam modes edit it), each clearing the others; a flare row clears the beam
// and the mesh; a dummy row changes nothing. A rebuild of the list leaves the selection.
void           SetAssemblySelection(const AssemblyPartEntry& entry);
void           ShowLightEmitterControls(bool shown);
void           OpenLightRadiusGraph();
void           OpenLightPositionGraph();
CLightEmitter* SelectedAssemblyLight();       // the light the last light edit or button was for
// The assembly's elements are about to go: the curve editor and the selected light let go
// of every curve and light of it and of its children.
void           ForgetAssemblyCurves(QE_Assembly* assembly);
// One light is about to go: the same for its curves and the selected light.
void           ForgetAssemblyLight(CLightEmitter* light);

// The mesh pick: with left Alt held, a right press in the view (not over the part, level or
// child lists, not with left Ctrl) selects the nearest shown mesh part the ray through the
// mouse meets within 30,000 units of the camera. PickAssemblyMeshElement is its test: the
// element whose hit lies nearest the segment's start (a tie keeps the earlier), -1 for none.

const float ASSEMBLY_PICK_LENGTH = 30000.0f;
const float ASSEMBLY_PICK_NONE_DISTANCE = 999999.0f;
int32_t PickAssemblyMeshElement(QE_Assembly* assembly, const qeFloat3& origin, const qeFloat3& end, int32_t* meshId);
void    UpdateAssemblyEditorMeshPick();
// Depth of the mesh part's position (false) or rotation (true) undo stack.
int32_t        AssemblyUndoDepth(bool rotation);
