#pragma once
// The universal field panel's mouse work in the 3D view: blobs and exclusion spheres added
// where the user clicks, picked, dragged and deleted, single objects picked and dragged, and
// the blob and sphere boxes kept in step with the field. One step a frame, called by the
// panel's update while the panel shows a field.
//
// The field's placement records (what the data file keeps) follow every change: a deleted
// blob takes its records with it and the later blobs' records are renumbered, a dragged blob
// carries its records' positions, a dragged object its own record's.
#include "Morvane_UniversalField.h"
#include "QE_Math.h"

#include <cstdint>

const float FIELD_NEW_BLOB_SIZE = 2000.0f;
const float FIELD_NEW_SPHERE_SIZE = 500.0f;
const float FIELD_PLACE_AHEAD = 200.0f;         // in front of the camera: size + this along the ray
const float FIELD_PLANE_RAY = 1e9f;
const float FIELD_PICK_RAY = 500000.0f;
const float FIELD_PARALLEL_EPSILON = 1.1920929e-7f;
const float FIELD_SPHERE_PICK_SHARE = 0.5f;     // of an exclusion sphere's size
const float FIELD_OBJECT_PICK_SHARE = 0.8f;     // of an object's size

class CGuiPanel;
class CZQRUniversalField;
class CZQRUniversalFieldObject;

// Where an element of the given size lands: mode 1 on y = 0, mode 2 on the plane through the
// field's height, any other mode size + 200 along the ray. False (nothing to place) for a ray
// that cannot be normalised or that runs parallel to the plane.
bool FieldPlacementPoint(const qeFloat3& eye, const qeFloat3& direction, int32_t mode, float fieldY, float size,
                         qeFloat3* out);
// The pick segment from the eye 500000 units along the (normalised) ray against the sphere.
bool FieldSegmentHitsSphere(const qeFloat3& eye, const qeFloat3& direction, const qeFloat3& centre, float radius);
// Deletes blob index of a field of two or more blobs: out of every neighbour list, its objects
// destroyed, later objects' and records' blob indexes lowered, its records removed. False
// (nothing changed) for a bad index or a single blob.
bool DeleteFieldBlob(CZQRUniversalField* field, int32_t index);
// Blob index moves to the world position; its objects and records move with it.
void MoveFieldBlob(CZQRUniversalField* field, int32_t index, const qeFloat3& world);
// Object index moves to the world position, its record (same index) with it.
void MoveFieldObject(CZQRUniversalField* field, int32_t index, const qeFloat3& world);
// Rotation from the three angles, scaled by the object's size, moved to its world position
// plus the world offset.
void RebuildFieldObjectMatrix(CZQRUniversalField* field, CZQRUniversalFieldObject* object);

// The whole field moved to a new position (EDB_NAME, captioned "Position"): blobs, spheres
// and objects keep their places relative to it. A position that is not finite is refused.
bool MoveUniversalFieldTo(CZQRUniversalField* field, const qeFloat3& position);

// The object being dragged, null when none; the drag's element index, -1 when none.
CZQRUniversalFieldObject* GetMovedFieldObject();
int32_t                   GetFieldDraggedElement();

// The frame's step on the panel and its field.
void UpdateUniversalFieldViewEditing(CGuiPanel* panel, CZQRUniversalField* field);
