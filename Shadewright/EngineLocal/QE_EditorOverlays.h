#pragma once
// The editor's guide geometry over the scene, rebuilt every frame as one-frame debug lines
// (life 0, drawn over everything): the ground grid, the world's axes and the selection's,
// and the edited level's paths (straight, or Catmull-Rom curves for spline type 1).

#include "QE_Types.h"
#include "QE_Math.h"

#include <cstdint>
#include <functional>
#include <vector>

class CMVPath;
class QEActor;

const float   EDITOR_GRID_SPACING = 400.0f;
const int32_t EDITOR_GRID_X_LINES = 100;       // i = -100 .. 100 along x
const int32_t EDITOR_GRID_Z_LINES = 50;        // i = -50 .. 50 along z
const float   EDITOR_WORLD_AXIS_LENGTH = 30.0f;
const float   EDITOR_SELECTION_AXIS_LENGTH = 10.0f;
const float   EDITOR_OBJECT_AXIS_LENGTH = 20.0f;
const int32_t PATH_CURVE_STEPS = 10;           // lines per span of a curve
const int32_t PATH_SPLINE_STRAIGHT = 0;
const int32_t PATH_SPLINE_CURVE = 1;

struct OverlayLine {
    qeFloat3 Start;
    qeFloat3 End;
    qeFloat4 Colour;
};

// The colour of grid line i: white at 0, green on the tens, dark green between.
qeFloat4 GridLineColour(int32_t i);
// The 302 lines of the ground grid.
std::vector<OverlayLine> BuildGridLines();
// Red, green, blue axes of the given length from a point along three directions.
void     AppendAxes(std::vector<OverlayLine>* lines, const qeFloat3& at, const qeFloat3 axes[3], float length);
// The Catmull-Rom point of the span P1 -> P2 at t (0..1).
qeFloat3 CatmullRomPoint(const qeFloat3& p0, const qeFloat3& p1, const qeFloat3& p2, const qeFloat3& p3, float t);
// The lines of one path of n points (already in render space): spline type 1 with more than
// 2 points gives 10 curve lines per span whose ends are not both outside (the missing end
// neighbours mirrored); type 0 or at most 2 points straight lines between consecutive points
// under the same rule; any other type nothing.
std::vector<OverlayLine> BuildPathLines(const std::vector<qeFloat3>& points, int32_t splineType, const qeFloat4& colour,
                                        const std::function<bool(const qeFloat3&)>& inView);
// Queues lines for one frame (life 0, flag 0).
void     QueueOverlayLines(const std::vector<OverlayLine>& lines);
// Frame step 14: the grid when shown (CHB_SHOW_GRID of the view options), the world axes
// and the selection's when the axes are shown (CHB_SHOW_COORD).
void     DrawEditorGridAndAxes();
// The selection's marks of frame step 14 that DrawEditorGridAndAxes leaves out: without a
// selected mesh instance the axes (length 10) of the selected particle emitter, else of both
// ends of the selected beam, else of the selected light (while CHB_SHOW_COORD is on); and,
// while CHB_SHOW_SELECTION is on (by default), the selected light's yellow cross of three
// lines of 0.4 and a yellow wire icosahedron of its range around it.
class CLightEmitter;
const float EDITOR_LIGHT_CROSS_LENGTH = 0.4f;
// Where the light's own light stands this frame (its position curve at its age plus its
// offset, in its owner's space) and its range (its radius curve there).
qeFloat3 LightEmitterWorldPosition(const CLightEmitter& light, float* range);
std::vector<OverlayLine> BuildLightCrossLines(const qeFloat3& at);
void     DrawSelectionAxesAndMarker();
// Start of frame step 13: while the edited ambient has a sun, the sun marker instance is
// shown 300 units from the camera toward the first sun, at scale 3 without rotation, and
// its first shader vector (what its material is handed) is the sun's position (x, y, z, 1).
const float SUN_MARKER_DISTANCE = 300.0f;
const float SUN_MARKER_SCALE = 3.0f;
qeFloat3 SunMarkerPosition(const qeFloat3& eye, const qeFloat3& sun);
void     UpdateSunMarker();
// Path markers: copies of the scene overlay panel's first sprite holder, made when more are
// needed and kept; a marker is hidden by moving it to (-32, -32).
const float PATH_MARKER_HALF = 16.0f;
const float PATH_MARKER_HIDDEN = -32.0f;
class CMorvane_Level;
class CCamera;
struct Frustum;
// Hides every marker, then gives each point of the level's shown paths that lies in the
// frustum the next marker at its projection less (16, 16): the path's colour for the
// selected path's point selected in the path panel, else the colour's RGB halved. The number
// of markers used.
int32_t  UpdatePathMarkers(CMorvane_Level* level, const CCamera& camera, float width, float height,
                           const Frustum& frustum);
void     HidePathMarkers();
// The lines of a skeleton: from bone i's parent (bone 0 for a negative parent index) to bone
// i, each at the translation of its matrix; white (1, 1, 1, 2), green (0, 1, 0, 2) for the
// selected bone.
std::vector<OverlayLine> BuildBoneLines(const std::vector<qeMatrix>& boneWorld, const std::vector<int32_t>& parents,
                                        int32_t selected);
// Frame step 14 while the toolbar shows the bones: the selected mesh instance's skeleton, its
// mesh looked up with this source's and function's names in the mesh manager's lines (a mesh
// not ready or a bad id draws nothing).
void ShowBonesThisFrame();

// Marker spheres (the blob marker mesh's instances, taken in order each frame).
const float BLOB_FADE_START = 140000.0f;
const float BLOB_FADE_LENGTH = 60000.0f;
struct BlobMarker {
    qeFloat3 Position;
    float    Scale;
    qeFloat4 Colour;
};
// The distance rule: beyond the near distance a marker is drawn nearer (at far beyond twice
// near, else near + (far - near)(d - near) / near along its direction) and scaled by a / d,
// then faded out between 140000 and 200000 (clamped at 0 beyond).
BlobMarker ApplyBlobDistanceRule(const qeFloat3& eye, const BlobMarker& marker, float nearDistance, float farDistance);
class CMVTrigger;
// Two spheres per trigger (2 r and 2 x the exit radius) in the trigger's colour x 0.7 with
// alpha 0.35, x 0.91 and 0.49 for the selected one, the whole colour then x 0.8; each under the
// distance rule.
std::vector<BlobMarker> BuildTriggerMarkers(const std::vector<const CMVTrigger*>& triggers, const QEActor* selected,
                                            const qeFloat3& eye, float nearDistance, float farDistance);
class CZQRUniversalField;
// The spheres of the fields' blobs (field position + blob offset, 2 x radius, the field's
// colour with alpha 0.3; blob selectedBlob of selectedField x 1.5 with alpha 1) and of their
// exclusion spheres (2 x radius, (1, 0, 0.5, 0.3)), each under the distance rule.
std::vector<BlobMarker> BuildFieldMarkers(const std::vector<const CZQRUniversalField*>& fields,
                                          const CZQRUniversalField* selectedField, int32_t selectedBlob,
                                          const qeFloat3& eye, float nearDistance, float farDistance);
class CMVNebula;
// The spheres of the nebulae's blobs: nebula position + blob offset, 2 x the blob's size, the
// nebula's blob colour with alpha 0.3, each under the distance rule.
std::vector<BlobMarker> BuildNebulaMarkers(const std::vector<const CMVNebula*>& nebulae, const qeFloat3& eye,
                                           float nearDistance, float farDistance);
// The field selected in its panel: at its position + the world origin offset, its radius,
// (0.3, 1, 0.3, 0.6), not under the distance rule.
BlobMarker SelectedFieldMarker(const CZQRUniversalField* field, const qeFloat3& originOffset);
// Frame step 16: the blob spheres of the enabled levels' active fields and nebulae while the field
// spheres are shown, the field selected in its panel, the triggers' spheres and axes while all
// triggers are shown; the instances left over are hidden.
void UpdateBlobMarkers();
void HideBlobMarkers();

// Frame step 14: the edited level's shown paths as lines and markers (when CHB_SHOW_PATH is
// on; switched off, the markers are hidden).
void     UpdatePathDisplay();
// A view option switch of the view options panel by its check box key (byDefault for a key it does not hold).
bool     IsViewOptionOn(const wChar* key, bool byDefault);
