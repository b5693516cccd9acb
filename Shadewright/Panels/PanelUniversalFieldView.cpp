// The universal field panel's mouse work in the 3D view.
#include "PanelUniversalFieldView.h"
#include "PanelPath.h"
#include "EditorMessageLine.h"
#include "ShadewrightState.h"
#include "QE_EditorSceneEditing.h"
#include "QE_EngineGlobal.h"
#include "QE_Frustum.h"
#include "QE_GUI_Controls.h"
#include "QE_GUI_EditBox.h"
#include "QE_GUI_ListBox.h"
#include "QE_GUI_Panel.h"
#include "QE_Input.h"
#include "QE_Log.h"
#include "QE_String.h"

#include <algorithm>
#include <cmath>
#include <cwchar>

namespace {

// Size in wide characters of each text buffer in this unit. PositionText passes it to the
// formatter as the limit, so a buffer handed to it must be at least this long.
const int32_t BOX_TEXT = 128;

// Index of the element under drag, or -1 for none. It doesn't record the kind of element: the
// checked move button decides whether it counts into the sectors, the exclusion spheres or the
// placed objects. It is therefore tested against the matching container before each use.
int32_t                   DraggedElement = -1;
// Borrowed from the field's PlacedObjects, which own it. DeleteFieldBlob has to clear it before
// destroying that object, because GetMovedFieldObject hands it to callers.
CZQRUniversalFieldObject* MovedObject = nullptr;

// One NaN or infinite component is enough to refuse a vector. Once stored in a position, it would
// spread into every matrix built from it.
bool Finite(const qeFloat3& v)
{
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// The vector (1.5, -2, 0) becomes "1.5000, -2.0000, 0.0000". ApplyBoxes reads position boxes back
// through StringToFloat3, so a committed box carries four decimals even where the stored value was
// finer.
void PositionText(const qeFloat3& v, wChar* text)
{
    FormatString(text, BOX_TEXT, L"%0.4f, %0.4f, %0.4f", v.x, v.y, v.z);
}

void ShowPosition(CGuiPanel* p, const wChar* key, const qeFloat3& v)
{
    wChar text[BOX_TEXT];
    PositionText(v, text);
    p->GetEditBox(key)->SetText(text, true);
}

void ShowSize(CGuiPanel* p, const wChar* key, float size)
{
    wChar text[BOX_TEXT];
    FormatString(text, BOX_TEXT, L"%0.4f", size);
    p->GetEditBox(key)->SetText(text, true);
}

void ShowBlob(CGuiPanel* p, const FieldSector* blob)
{
    ShowPosition(p, L"EDB_BLOB_POSITION", blob->LocalCentre);
    ShowSize(p, L"EDB_BLOB_SIZE", blob->Radius);
}

void ShowSphere(CGuiPanel* p, const FieldExclusionSphere* sphere)
{
    ShowPosition(p, L"EDB_EXCL_POSITION", sphere->Position);
    ShowSize(p, L"EDB_EXCL_SIZE", sphere->Radius);
}

void AddPositionRow(CListBox* list, const qeFloat3& v)
{
    wChar text[BOX_TEXT];
    PositionText(v, text);
    list->AddRow(text);
}

// The key must name a radio button of this panel, since the result of the lookup is used without a
// test.
bool Checked(CGuiPanel* p, const wChar* key)
{
    return p->GetRadioButton(key)->Checked;
}

// The sign is tested before the cast, so -1, the mark for no element, never reaches the unsigned
// comparison as a huge number.
bool ValidIndex(int32_t i, uint32_t count)
{
    return i >= 0 && (uint32_t)i < count;
}

// A drag of element i from its world position; -1 when i is no element of its list.
void StartDrag(int32_t i, uint32_t count, const qeFloat3& world)
{
    if (!ValidIndex(i, count)) {
        DraggedElement = -1;
        return;
    }
    // The drag begins at the element's world position together with the cursor position. Callers
    // whose elements store local coordinates must therefore add the field's position first. Later
    // frames read the result from ComputeDragPosition.
    StartEditorDrag(world, Input.Cursor.renderPos);
    DraggedElement = i;
}

// The render lists and the targets only borrow objects: emptied before one is destroyed.
void ForgetBorrowedObjects(CZQRUniversalField* field)
{
    // All detail lists are emptied, not just the entries of one blob. ClearPointers drops the
    // pointers without destroying the objects, which still belong to PlacedObjects.
    for (uint32_t i = 0; i < field->RenderLists.ElementNum(); i++) {
        for (CContainer<CZQRUniversalFieldObject>& list : field->RenderLists[i]->Details) {
            list.ClearPointers();
        }
    }
}

qeFloat3 MouseRay()
{
    const CCamera&       camera = QEngine->Camera;
    // The viewport covers the whole back buffer, so the cursor position must be in back buffer
    // pixels. The direction goes through NormalisedPickRay before it is used for picking or
    // placing.
    const D3D11_VIEWPORT viewport = { 0.0f, 0.0f, (float)QEngine->BackBufferWidth, (float)QEngine->BackBufferHeight,
                                      0.0f, 1.0f };
    return GetPickRayDirection(Input.Cursor.renderPos.x, Input.Cursor.renderPos.y, viewport, camera.Projection,
                               camera.View);
}

void RebuildBlobRows(CGuiPanel* p, CZQRUniversalField* field, int32_t keep)
{
    CListBox* list = p->GetListBox(L"LSB_AST_BLOBS");
    list->Clear();
    for (uint32_t i = 0; i < field->Sectors.ElementNum(); i++) {
        AddPositionRow(list, field->Sectors[i]->LocalCentre);
    }
    const int32_t count = (int32_t)field->Sectors.ElementNum();
    // The selection stays on the same row number, or falls back to the last row. After deleting
    // blob 2 of three, keep is 2 and count is 2, so row 1 is selected.
    list->SetSelectedIndex(keep < count ? keep : count - 1);
    if (count > 0) {
        ShowBlob(p, field->Sectors[(uint32_t)list->SelectedIndex]);
    }
}

// The index must already be valid; the caller checks it. The sphere is destroyed here, and rows
// are rebuilt in container order so that row i keeps standing for sphere i.
void DeleteSphere(CGuiPanel* p, CZQRUniversalField* field, int32_t index)
{
    CContainer<FieldExclusionSphere>& spheres = field->ExclusionSpheres;
    CListBox* list = p->GetListBox(L"LSB_EXCL_SPHERE");
    // When the last sphere goes there is nothing left to select, so the boxes are set to 0 and the
    // function leaves before the code below indexes the container.
    if (spheres.ElementNum() < 2) {
        spheres.DeleteElementOrder((uint32_t)index);
        list->Clear();
        p->GetEditBox(L"EDB_EXCL_POSITION")->SetText(L"0", true);
        p->GetEditBox(L"EDB_EXCL_SIZE")->SetText(L"0", true);
        return;
    }
    spheres.DeleteElementOrder((uint32_t)index);
    list->Clear();
    for (uint32_t i = 0; i < spheres.ElementNum(); i++) {
        AddPositionRow(list, spheres[i]->Position);
    }
    const int32_t count = (int32_t)spheres.ElementNum();
    list->SetSelectedIndex(index < count ? index : count - 1);
    ShowSphere(p, spheres[(uint32_t)list->SelectedIndex]);
}

// Steps 1 and 2: a blob or an exclusion sphere added at the placement point.
void AddElements(CGuiPanel* p, CZQRUniversalField* field, bool free, bool pressed)
{
    if (!free || !pressed) {
        return;
    }
    const int32_t  mode = GetEditorState().PlaceHeightMode;
    const qeFloat3 eye = QEngine->Camera.Position;
    if (Checked(p, L"CHB_BLOB_ADD")) {
        // A further blob takes the size shown in the box; only the first blob of an empty field
        // takes the constant. The size must be known before the placement, which uses it as part
        // of the distance from the eye.
        const float size = field->Sectors.ElementNum() > 0
                               ? (float)wcstod(p->GetEditBox(L"EDB_BLOB_SIZE")->EditText, nullptr)
                               : FIELD_NEW_BLOB_SIZE;
        qeFloat3 at;
        if (!FieldPlacementPoint(eye, MouseRay(), mode, field->Position.y, size, &at)) {
            LogMessage(L"Error! Universal field: the mouse ray meets no placement point, no blob is added");
        } else {
            FieldSector* blob = field->Sectors.Add(new FieldSector);
            // In the plane modes the placement ignores size, so an infinite or NaN entry can get
            // this far. It becomes radius 0.
            blob->Radius = std::isfinite(size) ? size : 0.0f;
            // Both centres are stored: the world one starts drags, the local one is shown in the
            // list and used for picking. They differ by the field's position.
            blob->WorldCentre = at;
            blob->LocalCentre = at - field->Position;
            // The blob owns its groups. DeleteFieldBlob destroys them with it.
            for (int32_t g = 0; g < FIELD_GROUPS; g++) {
                blob->Groups.Add(new FieldGroup);
            }
            CListBox* list = p->GetListBox(L"LSB_AST_BLOBS");
            AddPositionRow(list, blob->LocalCentre);
            ShowBlob(p, blob);
            list->SelectLastRow();
        }
    }
    if (Checked(p, L"CHB_ADD_EXCL_SPHERE")) {
        qeFloat3 at;
        if (!FieldPlacementPoint(eye, MouseRay(), mode, field->Position.y, FIELD_NEW_SPHERE_SIZE, &at)) {
            LogMessage(L"Error! Universal field: the mouse ray meets no placement point, no exclusion sphere is added");
            return;
        }
        FieldExclusionSphere* sphere = new FieldExclusionSphere;
        sphere->Radius = FIELD_NEW_SPHERE_SIZE;
        // Exclusion spheres hold only a position relative to the field, so they follow when the
        // field moves without any update.
        sphere->Position = at - field->Position;
        field->ExclusionSpheres.Add(sphere);
        CListBox* list = p->GetListBox(L"LSB_EXCL_SPHERE");
        AddPositionRow(list, sphere->Position);
        ShowSphere(p, sphere);
        list->SelectLastRow();
        LogMessage(L"CreatingExclusionSphere: %.1f %.1f %.1f", sphere->Position.x, sphere->Position.y, sphere->Position.z);
        LogMessage(L"NumberOfExclusionSpheres: %d", (int)field->ExclusionSpheres.ElementNum());
    }
}

// Step 4: picking; the marked blob and sphere in *blob and *sphere.
void Pick(CGuiPanel* p, CZQRUniversalField* field, int32_t* deleteBlob, int32_t* deleteSphere)
{
    // Nothing is deleted while the loops run. The index is reported through the out parameters and
    // the caller deletes afterwards, so the containers keep their size during the walk.
    qeFloat3 d;
    if (!NormalisedPickRay(MouseRay(), &d)) {
        return;
    }
    const qeFloat3 eye = QEngine->Camera.Position;
    // Hits are taken in container order, not by distance from the eye: where spheres overlap on
    // screen, the lower index wins.
    for (uint32_t i = 0; i < field->ExclusionSpheres.ElementNum(); i++) {
        const FieldExclusionSphere* s = field->ExclusionSpheres[i];
        if (!FieldSegmentHitsSphere(eye, d, field->Position + s->Position, FIELD_SPHERE_PICK_SHARE * s->Radius)) {
            continue;
        }
        if (Checked(p, L"CHB_EXCL_DELETE")) {
            LogMessage(L"DeletingExclusionSphere: %.1f %.1f %.1f", s->Position.x, s->Position.y, s->Position.z);
            *deleteSphere = (int32_t)i;
            break;
        }
        if (Checked(p, L"CHB_MOVE_EXCL")) {
            StartDrag((int32_t)i, field->ExclusionSpheres.ElementNum(), field->Position + s->Position);
            break;
        }
    }
    const bool select = Checked(p, L"CHB_BLOB_SELECT");
    const bool move = Checked(p, L"CHB_MOVE_BLOB");
    for (uint32_t i = 0; i < field->Sectors.ElementNum(); i++) {
        FieldSector* blob = field->Sectors[i];
        if (!FieldSegmentHitsSphere(eye, d, field->Position + blob->LocalCentre, blob->Radius)) {
            continue;
        }
        // Selecting alone does not end the loop, so with several blobs under the cursor the last
        // one in container order stays selected. Moving stops at the first.
        if (move || select) {
            // The row is selected as the drag starts because the update later writes the moving
            // blob's position into the selected row.
            p->GetListBox(L"LSB_AST_BLOBS")->SetSelectedIndex((int32_t)i);
            ShowBlob(p, blob);
        }
        if (move) {
            StartDrag((int32_t)i, field->Sectors.ElementNum(), blob->WorldCentre);
            break;
        }
        if (Checked(p, L"CHB_BLOB_DELETE")) {
            *deleteBlob = (int32_t)i;
            break;
        }
    }
    if (!Checked(p, L"CHB_MOVE_ASTEROID")) {
        return;
    }
    for (uint32_t i = 0; i < field->PlacedObjects.ElementNum(); i++) {
        CZQRUniversalFieldObject* o = field->PlacedObjects[i];
        if (!FieldSegmentHitsSphere(eye, d, field->Position + o->LocalPosition, FIELD_OBJECT_PICK_SHARE * o->ObjectScale)) {
            continue;
        }
        // The info line is dereferenced directly below, so it has to be created first.
        EnsureEditorInfoLine();
        EditorInfoLine->Print(L"Selected asteroid SphereId:%d GroupId:%d UniqueId:%d", o->Sector, (int)o->Group, o->Id);
        LogMessage(L"Selected asteroid SphereId:%d GroupId:%d UniqueId:%d", o->Sector, (int)o->Group, o->Id);
        StartDrag((int32_t)i, field->PlacedObjects.ElementNum(), o->Position);
        MovedObject = o;
        break;
    }
}

// Steps 10 to 14: the lists' selections and the boxes committed.
void ApplyBoxes(CGuiPanel* p, CZQRUniversalField* field)
{
    CListBox* blobs = p->GetListBox(L"LSB_AST_BLOBS");
    CListBox* spheres = p->GetListBox(L"LSB_EXCL_SPHERE");
    // Validity is worked out once for both lists, since nothing below adds or removes elements.
    // Without a valid selection, Enter in a box changes nothing.
    const bool blobValid = ValidIndex(blobs->SelectedIndex, field->Sectors.ElementNum());
    const bool sphereValid = ValidIndex(spheres->SelectedIndex, field->ExclusionSpheres.ElementNum());
    if (blobs->SelectionChanged && blobValid) {
        // The boxes are refilled when the selection changes, so that they describe the element a
        // later Enter will write to.
        ShowBlob(p, field->Sectors[(uint32_t)blobs->SelectedIndex]);
    }
    if (spheres->SelectionChanged && sphereValid) {
        ShowSphere(p, field->ExclusionSpheres[(uint32_t)spheres->SelectedIndex]);
    }
    CEditBox* blobPosition = p->GetEditBox(L"EDB_BLOB_POSITION");
    if (blobPosition->EnterPressed && blobValid) {
        field->Sectors[(uint32_t)blobs->SelectedIndex]->LocalCentre = StringToFloat3(blobPosition->EditText);
        blobs->SetRowText(blobs->SelectedIndex, blobPosition->EditText);
    }
    CEditBox* blobSize = p->GetEditBox(L"EDB_BLOB_SIZE");
    if (blobSize->EnterPressed && blobValid) {
        field->Sectors[(uint32_t)blobs->SelectedIndex]->Radius = (float)wcstod(blobSize->EditText, nullptr);
    }
    CEditBox* spherePosition = p->GetEditBox(L"EDB_EXCL_POSITION");
    if (spherePosition->EnterPressed && sphereValid) {
        field->ExclusionSpheres[(uint32_t)spheres->SelectedIndex]->Position = StringToFloat3(spherePosition->EditText);
        spheres->SetRowText(spheres->SelectedIndex, spherePosition->EditText);
    }
    CEditBox* sphereSize = p->GetEditBox(L"EDB_EXCL_SIZE");
    if (sphereSize->EnterPressed && sphereValid) {
        field->ExclusionSpheres[(uint32_t)spheres->SelectedIndex]->Radius = (float)wcstod(sphereSize->EditText, nullptr);
    }
}

} // namespace

// Modes 1 and 2 intersect the view ray with a horizontal plane, at height 0 or at the field's
// height. Any other mode puts the point on the ray at size plus FIELD_PLACE_AHEAD from the eye, so
// the near surface of an element of that size lies FIELD_PLACE_AHEAD away. False means no usable
// point, and the caller must then ignore *out.
bool FieldPlacementPoint(const qeFloat3& eye, const qeFloat3& direction, int32_t mode, float fieldY, float size,
                         qeFloat3* out)
{
    qeFloat3 d;
    if (!NormalisedPickRay(direction, &d) || !Finite(eye)) {
        return false;
    }
    if (mode == 1 || mode == 2) {
        const float    planeY = mode == 1 ? 0.0f : fieldY;
        const qeFloat3 b = eye + d * FIELD_PLANE_RAY;
        const float    denominator = b.y - eye.y;          // n . (B - A) with n = (0, 1, 0)
        // A ray almost level with the plane would divide by nearly zero and throw the point very
        // far away.
        if (std::fabs(denominator) <= FIELD_PARALLEL_EPSILON) {
            return false;
        }
        // With the eye at height 10, the plane at 0 and b at height -990, the denominator is -1000
        // and t is 0.01. The point then lies one hundredth of the way from eye to b.
        const float t = (planeY - eye.y) / denominator;
        *out = qeFloat3(eye.x + t * (b.x - eye.x), planeY, eye.z + t * (b.z - eye.z));
        return Finite(*out);
    }
    *out = eye + d * (size + FIELD_PLACE_AHEAD);
    return Finite(*out);
}

bool FieldSegmentHitsSphere(const qeFloat3& eye, const qeFloat3& direction, const qeFloat3& centre, float radius)
{
    // t1 and t2 are the line's two crossings, measured in lengths of the pick segment: 0 is the
    // eye, 1 its far end.
    float t1 = 0.0f, t2 = 0.0f;
    if (!IntersectLineSphere(eye, eye + direction * FIELD_PICK_RAY, centre, radius, &t1, &t2)) {
        return false;
    }
    const float lo = std::min(t1, t2), hi = std::max(t1, t2);
    // The interval between the crossings must overlap 0 to 1. Crossings at -0.2 and 0.1 are a hit
    // with the eye inside the sphere; -0.3 and -0.1 are a miss, as the sphere lies behind the eye.
    return lo <= 1.0f && hi >= 0.0f;
}

// Removes a blob with its objects and records, and renumbers what follows. A field's last blob is
// refused, as is an invalid index; false then means nothing was changed. Borrowed pointers are
// dropped first and the owners emptied afterwards, so that no list is left pointing at a destroyed
// object.
bool DeleteFieldBlob(CZQRUniversalField* field, int32_t index)
{
    if (!field || field->Sectors.ElementNum() < 2 || !ValidIndex(index, field->Sectors.ElementNum())) {
        return false;
    }
    FieldSector* blob = field->Sectors[(uint32_t)index];
    // Other blobs hold plain pointers to this one as a neighbour. They must go before the blob
    // itself is destroyed at the end.
    for (uint32_t i = 0; i < field->Sectors.ElementNum(); i++) {
        std::vector<FieldSector*>& n = field->Sectors[i]->Neighbours;
        n.erase(std::remove(n.begin(), n.end(), blob), n.end());
    }
    for (uint32_t g = 0; g < blob->Groups.ElementNum(); g++) {
        // Objects are borrowed from PlacedObjects and only forgotten here, while the Moved entries
        // belong to the group and are destroyed. Deleting both would destroy the placed objects a
        // second time in the loop below.
        blob->Groups[g]->Objects.ClearPointers();
        blob->Groups[g]->Moved.DeleteAllPointers();
    }
    blob->Groups.DeleteAllPointers();
    blob->Neighbours.clear();
    ForgetBorrowedObjects(field);
    // Walking backwards keeps the indexes still to be visited unchanged when an element is
    // removed.
    for (int32_t i = (int32_t)field->PlacedObjects.ElementNum() - 1; i >= 0; i--) {
        CZQRUniversalFieldObject* o = field->PlacedObjects[(uint32_t)i];
        if (o->Sector == index) {
            if (o == MovedObject) {
                MovedObject = nullptr;
            }
            // The target must be taken off while the object still exists; the next line destroys
            // it.
            RemoveUniversalFieldTarget(field, o);
            field->PlacedObjects.DeleteElementOrder((uint32_t)i);
        } else if (o->Sector > index) {
            // Sector is an index into Sectors, so blobs behind the removed one move down by one.
            // Deleting blob 1 of three turns sector 2 into 1.
            o->Sector--;
        }
    }
    // The records the data file is written from follow the objects.
    int32_t kept = 0;
    // The records are compacted in place: kept never passes r, so no unread record is overwritten.
    // For sectors 0, 1, 2, 1 and index 1, the result is 0, 1 with kept at 2. The order is
    // preserved, as it is for the objects, because MoveFieldObject pairs object and record by
    // index.
    for (int32_t r = 0; r < field->Records.Size; r++) {
        FieldObjectRecord record = field->Records[r];
        if ((int32_t)record.Sector == index) {
            continue;
        }
        if ((int32_t)record.Sector > index) {
            record.Sector--;
        }
        field->Records[kept++] = record;
    }
    field->Records.Size = kept;
    field->Sectors.DeleteElementOrder((uint32_t)index);
    // The indexes have shifted, so a running drag would now take hold of a different element.
    DraggedElement = -1;
    return true;
}

// Recomputes the world position and the matrix from LocalPosition. Call it after every change to
// LocalPosition or to the field's position, or the object is left with its old place.
void RebuildFieldObjectMatrix(CZQRUniversalField* field, CZQRUniversalFieldObject* object)
{
    object->Position = field->Position + object->LocalPosition;
    object->DrawPosition = object->Position;
    if (field->SpecialFieldSort != 3) {            // sort 3 keeps its turn towards the centre
        MatrixRotationRollPitchYaw(object->BaseRotation, object->Rotation.x, object->Rotation.y, object->Rotation.z);
    }
    // The world origin offset goes only into the matrix; Position stays without it.
    const qeFloat3 origin = QEngine ? QEngine->WorldOriginOffset : qeFloat3();
    qeMatrix scaling, translation, scaled;
    MatrixScaling(scaling, object->ObjectScale, object->ObjectScale, object->ObjectScale);
    MatrixTranslationFromVector(translation, object->Position + origin);
    // The translation is multiplied in last, so rotation and scale do not act on it. The scale is
    // uniform, so its order relative to the rotation makes no difference.
    MatrixMultiply(scaled, object->BaseRotation, scaling);
    MatrixMultiply(object->Transform, scaled, translation);
}

void MoveFieldBlob(CZQRUniversalField* field, int32_t index, const qeFloat3& world)
{
    if (!field || !ValidIndex(index, field->Sectors.ElementNum()) || !Finite(world)) {
        return;
    }
    FieldSector*   blob = field->Sectors[(uint32_t)index];
    const qeFloat3 local = world - field->Position;
    // The shift must be taken before LocalCentre is overwritten. The blob's objects and records
    // get this same shift, so their arrangement around the centre is kept. Moving from local x 10
    // to 13 adds 3 to each of them.
    const qeFloat3 delta = local - blob->LocalCentre;
    blob->WorldCentre = world;
    blob->LocalCentre = local;
    for (uint32_t g = 0; g < blob->Groups.ElementNum(); g++) {
        CContainer<CZQRUniversalFieldObject>& objects = blob->Groups[g]->Objects;
        for (uint32_t i = 0; i < objects.ElementNum(); i++) {
            objects[i]->LocalPosition += delta;
            RebuildFieldObjectMatrix(field, objects[i]);
        }
    }
    for (int32_t r = 0; r < field->Records.Size; r++) {
        if ((int32_t)field->Records[r].Sector == index) {
            field->Records[r].Position += delta;
        }
    }
}

void MoveFieldObject(CZQRUniversalField* field, int32_t index, const qeFloat3& world)
{
    if (!field || !ValidIndex(index, field->PlacedObjects.ElementNum()) || !Finite(world)) {
        return;
    }
    CZQRUniversalFieldObject* o = field->PlacedObjects[(uint32_t)index];
    o->LocalPosition = world - field->Position;
    // Record i belongs to object i. There may be fewer records than objects, and then only the
    // object is moved.
    if (index < field->Records.Size) {
        field->Records[index].Position = o->LocalPosition;
    }
    RebuildFieldObjectMatrix(field, o);
}

bool MoveUniversalFieldTo(CZQRUniversalField* field, const qeFloat3& position)
{
    if (!field || !Finite(position)) {
        LogMessage(L"Error! Universal field: the position is no number, the field stays");
        return false;
    }
    // The position is stored first because the matrix rebuild reads it from the field. Local
    // positions and records are relative to it and stay as they are.
    field->Position = position;
    for (uint32_t i = 0; i < field->Sectors.ElementNum(); i++) {
        field->Sectors[i]->WorldCentre = position + field->Sectors[i]->LocalCentre;
    }
    for (uint32_t i = 0; i < field->PlacedObjects.ElementNum(); i++) {
        RebuildFieldObjectMatrix(field, field->PlacedObjects[i]);
    }
    return true;
}

// Stays set after the mouse button is released, as long as the move button is checked and the
// field active. Holding the mouse with no valid object under drag clears it.
CZQRUniversalFieldObject* GetMovedFieldObject()
{
    return MovedObject;
}

int32_t GetFieldDraggedElement()
{
    return DraggedElement;
}

// Runs once per update: adding, ending a finished drag, picking, deleting, dragging, then the
// boxes. Picking precedes dragging so that a press takes hold of its element in the same update,
// and deletion comes between them so that the drag sees the final containers.
void UpdateUniversalFieldViewEditing(CGuiPanel* p, CZQRUniversalField* field)
{
    if (!p || !field) {
        MovedObject = nullptr;
        return;
    }
    const bool free = GuiMouseFree;
    const bool pressed = Input.Cursor.leftPressed != 0;
    const bool held = Input.Cursor.leftDown != 0;
    const bool active = field->Active != 0;
    AddElements(p, field, free, pressed);
    if (!held) {
        DraggedElement = -1;
    }
    int32_t deleteBlob = -1, deleteSphere = -1;
    if (free && pressed && active) {
        Pick(p, field, &deleteBlob, &deleteSphere);
    }
    // When the deletion is refused, as for the last blob, the list is left untouched.
    if (deleteBlob >= 0 && DeleteFieldBlob(field, deleteBlob)) {
        RebuildBlobRows(p, field, deleteBlob);
    }
    if (ValidIndex(deleteSphere, field->ExclusionSpheres.ElementNum())) {
        DeleteSphere(p, field, deleteSphere);
    }
    if (!Checked(p, L"CHB_MOVE_ASTEROID") || !active) {
        MovedObject = nullptr;
    } else if (held) {
        if (!ValidIndex(DraggedElement, field->PlacedObjects.ElementNum())) {
            MovedObject = nullptr;
        } else {
            // The object keeps its place if the drag position is not finite, because
            // MoveFieldObject refuses it.
            MoveFieldObject(field, DraggedElement, ComputeDragPosition());
            MovedObject = field->PlacedObjects[(uint32_t)DraggedElement];
        }
    }
    if (Checked(p, L"CHB_MOVE_BLOB") && active && held && ValidIndex(DraggedElement, field->Sectors.ElementNum())) {
        MoveFieldBlob(field, DraggedElement, ComputeDragPosition());
        // The text is taken from the blob after the move, not from the drag position, so a refused
        // move shows the centre that is still in force.
        const FieldSector* blob = field->Sectors[(uint32_t)DraggedElement];
        ShowPosition(p, L"EDB_BLOB_POSITION", blob->LocalCentre);
        CListBox* list = p->GetListBox(L"LSB_AST_BLOBS");
        if (ValidIndex(list->SelectedIndex, (uint32_t)list->RowCount)) {
            wChar text[BOX_TEXT];
            PositionText(blob->LocalCentre, text);
            list->SetRowText(list->SelectedIndex, text);
        }
    }
    if (Checked(p, L"CHB_MOVE_EXCL") && active && held && ValidIndex(DraggedElement, field->ExclusionSpheres.ElementNum())) {
        const qeFloat3 d = ComputeDragPosition();
        if (Finite(d)) {
            FieldExclusionSphere* s = field->ExclusionSpheres[(uint32_t)DraggedElement];
            s->Position = d - field->Position;
            ShowPosition(p, L"EDB_EXCL_POSITION", s->Position);
        }
    }
    ApplyBoxes(p, field);
}
