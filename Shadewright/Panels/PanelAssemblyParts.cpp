// The assembly editor's part list, menus, double-click rule and highlight.

#include "PanelAssemblyParts.h"
#include "PanelAssemblyChildren.h"
#include "PanelStandIns.h"
#include "ShadewrightState.h"
#include "QE_Assembly.h"
#include "QE_BeamEmiter.h"
#include "QE_Container.h"
#include "QE_FlareStack.h"
#include "QE_GUI_CheckBox.h"
#include "QE_GUI_ListBox.h"
#include "QE_GUI_Panel.h"
#include "QE_LightEmitter.h"
#include "QE_ParticleEmiter.h"
#include "QE_StaticMeshList.h"
#include "QE_String.h"
#include "QE_Camera.h"
#include "QE_EngineGlobal.h"
#include "QE_Frustum.h"
#include "QE_Input.h"
#include "QE_Math.h"
#include "QE_VertexBuffer.h"

#include <cmath>
#include <cwchar>

namespace {

// Maps each row of the assembly's part list to the kind and index of the element it shows, and
// builds the list, icons, highlight and mouse pick on that map. ShowAssemblyEditorPropsPanel
// clears the list box and PartList together and refills them in step, so entry k describes row k;
// the rest of the code relies on that when it looks up the selected row. The highlight, the eye
// icons and the pick then walk the entries and go back to the assembly for live data, testing
// indices because the map is not updated by changes to the assembly.
CContainer<AssemblyPartEntry> PartList{ 150, 150 };

CGuiPanel* AssemblyPanel()
{
    return EditorPanel(EP_ASSEMBLY);
}

QE_Mesh* MeshOf(QE_Assembly* a, int32_t index)
{
    // The tests run left to right, so the element is not touched until the assembly and the index
    // are known to be good, and a negative mesh id ends as null before the cast to unsigned.
    if (!a || index < 0 || (uint32_t)index >= a->Meshes.ElementNum() || a->Meshes[(uint32_t)index]->MeshId < 0) {
        return nullptr;
    }
    return GetMesh((uint32_t)a->Meshes[(uint32_t)index]->MeshId);
}

MeshInstance* InstanceOfId(int32_t id)
{
    // Negative ids stand for no instance and never reach the look-up; callers have to test the
    // result.
    return id < 0 ? nullptr : GetMeshInstance((uint32_t)id);
}

} // namespace

int32_t AddAssemblyPartEntry(int32_t kind, int32_t index, int32_t row)
{
    // A refused entry leaves the list unchanged and returns -1. Otherwise the result is the
    // entry's position, which equals its row as long as one entry is added for each appended list
    // row.
    if (kind < 0 || index < 0 || row == -1) {
        return -1;
    }
    PartList.AddValue(AssemblyPartEntry{ kind, index, row });
    return (int32_t)PartList.ElementNum() - 1;
}

AssemblyPartEntry GetAssemblyPartEntry(int32_t row)
{
    // Found by position, not by searching the Row field. The result is a copy, so changing it does
    // not change the map; a row outside the map gives a default entry, which callers recognise by
    // its Kind or Index.
    if (row < 0 || (uint32_t)row >= PartList.ElementNum()) {
        return AssemblyPartEntry();
    }
    return *PartList[(uint32_t)row];
}

void RemoveAssemblyPartEntry(int32_t row)
{
    // Removes the entry only if its stored Row still agrees with its position, so a row number
    // that no longer matches the map deletes nothing. Rows outside the map are ignored.
    if (row >= 0 && (uint32_t)row < PartList.ElementNum() && PartList[(uint32_t)row]->Row == row) {
        PartList.DeleteElementOrder((uint32_t)row);
    }
}

void ClearAssemblyPartList()
{
    PartList.DeleteAllPointers();
}

int32_t AssemblyPartEntryCount()
{
    return (int32_t)PartList.ElementNum();
}

void AssemblyPartRowName(QE_Assembly* a, int32_t kind, int32_t index, wChar* out, int32_t capacity)
{
    // Both buffers start empty. If the element or its name is missing, the mesh, particle and
    // light cases still write their prefix, so the row reads for instance "PAR_" and the list
    // keeps one row per element.
    wChar name[260] = {};
    wChar text[300] = {};
    switch (kind) {
    case APK_MESH:
        // A bad or unready mesh is reported as the list's rebuild; the row stays, bare.
        if (a && index >= 0 && (uint32_t)index < a->Meshes.ElementNum() && a->Meshes[(uint32_t)index]->MeshId >= 0) {
            if (QE_Mesh* mesh = GetMeshChecked((uint32_t)a->Meshes[(uint32_t)index]->MeshId, "Panels\\PanelAssemblyParam",
                                               __LINE__, "ShowAssemblyEditorPropsPanel")) {
                GetFileNameWithoutExtension(mesh->FileName, name);
            }
        }
        FormatString(text, L"MDL_%s", name);
        break;
    case APK_PARTICLE:
        if (a && index >= 0 && (uint32_t)index < a->ParticleEmitters.ElementNum()) {
            GetFileNameWithoutExtension(a->ParticleEmitters[(uint32_t)index]->ParticleName, name);
        }
        FormatString(text, L"PAR_%s", name);
        break;
    case APK_LIGHT:
        // An unsaved light may have an empty path, which is tested here so that the name stays
        // empty and the row reads "LEM_".
        if (a && index >= 0 && (uint32_t)index < a->LightEmitters.ElementNum() && a->LightEmitters[(uint32_t)index]->Path[0]) {
            GetFileNameWithoutExtension(a->LightEmitters[(uint32_t)index]->Path, name);
        }
        FormatString(text, L"LEM_%s", name);
        break;
    case APK_BEAM: FormatString(text, L"Beam_%d", index); break;
    case APK_DUMMY:
        // The name comes from NamedDummies, which is indexed separately from the Dummies container
        // that the list counts. An index without a name falls back to its number, so element 3
        // reads "DUM_3".
        if (a && index >= 0 && (uint32_t)index < a->NamedDummies.ElementNum()) {
            GetFileNameWithoutExtension(a->NamedDummies[(uint32_t)index]->Name, name);
            FormatString(text, L"DUM_%s", name);
        } else {
            FormatString(text, L"DUM_%d", index);
        }
        break;
    case APK_FLARE: FormatString(text, L"Flare_%d", index); break;
    default: break;
    }
    // The smaller of the caller's capacity and the fixed one wins. wcsncpy writes no terminator
    // when the source fills the space, so the last place is set to 0 explicitly: a limit of 8
    // keeps 7 characters. The capacity must be at least 1.
    const int32_t limit = capacity < ASSEMBLY_PART_NAME_CAPACITY ? capacity : ASSEMBLY_PART_NAME_CAPACITY;
    wcsncpy(out, text, (size_t)limit - 1);
    out[limit - 1] = 0;
}

bool AssemblyPartShown(QE_Assembly* a, int32_t kind, int32_t index)
{
    // With no assembly or a negative index there is no state to read, and the eye is drawn open.
    if (!a || index < 0) {
        return true;
    }
    switch (kind) {
    case APK_MESH:
        if ((uint32_t)index < a->Meshes.ElementNum()) {
            MeshInstance* instance = InstanceOfId(a->Meshes[(uint32_t)index]->MeshId);
            // A mesh without a live instance counts as hidden, as does an index past the end.
            return instance && instance->State.Visible != 0;
        }
        return false;
    case APK_PARTICLE:
        return (uint32_t)index < a->ParticleEmitters.ElementNum() && a->ParticleEmitters[(uint32_t)index]->Enabled != 0;
    case APK_LIGHT:
        return (uint32_t)index < a->LightEmitters.ElementNum() && a->LightEmitters[(uint32_t)index]->ShownEnabled != 0;
    case APK_FLARE:
        // The order matters: index first, then the id, then the flare itself, because GetFlare is
        // dereferenced directly.
        return (uint32_t)index < a->Flares.ElementNum() && IsFlareId(*a->Flares[(uint32_t)index]) &&
               GetFlare(*a->Flares[(uint32_t)index])->Visible != 0;
    // Beams and dummies have no visibility read here, so their eye stays open.
    default:
        return true;
    }
}

void AssemblyPartEyeIcon(bool shown, float rect[4])
{
    // The order is left, right, top, bottom in the icon sheet, not position and size. Both eyes
    // are 16 by 16, and the closed one lies directly below the open one: 67 to 83 for shown, 83 to
    // 99 for hidden.
    rect[0] = 353.0f;
    rect[1] = 369.0f;
    rect[2] = shown ? 67.0f : 83.0f;
    rect[3] = shown ? 83.0f : 99.0f;
}

// Fills the rectangle in the same left, right, top, bottom order and returns true. Particles and
// lights share one icon; for an unknown kind the rectangle is left untouched and the result is
// false.
bool AssemblyPartKindIcon(int32_t kind, float rect[4])
{
    struct Icon {
        float U, V;
    };
    Icon icon;
    switch (kind) {
    case APK_MESH: icon = { 369.0f, 67.0f }; break;
    case APK_PARTICLE:
    case APK_LIGHT: icon = { 385.0f, 67.0f }; break;
    case APK_BEAM: icon = { 369.0f, 83.0f }; break;
    case APK_DUMMY: icon = { 385.0f, 83.0f }; break;
    case APK_FLARE: icon = { 369.0f, 99.0f }; break;
    default: return false;
    }
    rect[0] = icon.U;
    rect[1] = icon.U + 16.0f;
    rect[2] = icon.V;
    rect[3] = icon.V + 16.0f;
    return true;
}

void RefreshAssemblyPartEyes()
{
    CGuiPanel* p = AssemblyPanel();
    QE_Assembly* a = GetEditorState().CurrentAssembly;
    if (!p || !a) {
        return;
    }
    CListBox* list = p->GetListBox(L"LSB_ASSEMBLYPARTS");
    // Rewrites just the eye cell's rectangle, so a visibility change shows without rebuilding rows
    // and losing the selection. The limit takes in both RowCount and the container, and rows
    // without an entry or without an eye cell are skipped.
    for (int32_t row = 0; row < list->RowCount && (uint32_t)row < list->Rows.ElementNum(); row++) {
        ListRow* r = list->Rows[(uint32_t)row];
        const AssemblyPartEntry e = GetAssemblyPartEntry(row);
        if (e.Kind < 0 || r->Cells.ElementNum() <= (uint32_t)ASSEMBLY_ROW_EYE_CELL) {
            continue;
        }
        AssemblyPartEyeIcon(AssemblyPartShown(a, e.Kind, e.Index), r->Cells[(uint32_t)ASSEMBLY_ROW_EYE_CELL]->SourceRect);
    }
}

// Returns how many names were written; the places after that are left untouched, so the caller
// must stop at the count. The pointers refer to string literals and stay valid after the return.
// Contexts not listed, such as 8 to 11, give 0.
int32_t AssemblyMenuEntries(int32_t context, bool blendShapes, const wChar* entries[8])
{
    static const wChar* const ADD[] = { L"AddMesh", L"AddParticle", L"AddBeam", L"AddAnimModel", L"AddMesh2UV", L"AddLight" };
    static const wChar* const LOD_BELOW[] = { L"AddLOD" };
    static const wChar* const LOD_ROW[] = { L"Delete", L"AddLOD", L"CopyMaterial" };
    static const wChar* const COLLISION_ROW[] = { L"DeleteCollision", L"AddCollision" };
    static const wChar* const COLLISION_BELOW[] = { L"AddCollision", L"AddAllCollision" };
    static const wChar* const MESH_ROW[] = { L"Delete", L"SaveStaicMesh", L"Clone", L"AlignBlendShapes" };
    static const wChar* const DELETE_CLONE[] = { L"Delete", L"Clone" };
    static const wChar* const ANIMATION_ROW[] = { L"SaveAnimation" };
    const wChar* const* list = nullptr;
    int32_t n = 0;
    switch (context) {
    case 0: list = ADD; n = 6; break;
    case 1: list = LOD_BELOW; n = 1; break;
    case 2: list = LOD_ROW; n = 3; break;
    case 3: list = COLLISION_ROW; n = 2; break;
    case 4: list = COLLISION_BELOW; n = 2; break;
    // The last name, AlignBlendShapes, is dropped by shortening the count from 4 to 3, so it has
    // to stay at the end of MESH_ROW.
    case 5: list = MESH_ROW; n = blendShapes ? 4 : 3; break;
    case 6:
    case 7: list = DELETE_CLONE; n = 2; break;
    case 12: list = ANIMATION_ROW; n = 1; break;
    default: break;
    }
    for (int32_t i = 0; i < n; i++) {
        entries[i] = list[i];
    }
    return n;
}

bool IsAssemblyPartDoubleClick(int64_t now, int64_t last, int32_t row, int32_t lastRow, float mouseX, float listLeft)
{
    // Both clicks must hit the same row, less than the limit apart. The pointer must also be to
    // the right of the eye column, so quick clicks on an eye do not count as a double click.
    return now - last < ASSEMBLY_DOUBLE_CLICK_MICROSECONDS && row == lastRow && mouseX > listLeft + ASSEMBLY_EYE_COLUMN;
}

void ShowAssemblyEditorPropsPanel(bool resetSelection)
{
    QE_Assembly* a = GetEditorState().CurrentAssembly;
    CGuiPanel* p = AssemblyPanel();
    if (!p) {
        return;
    }
    // Without an assembly there is nothing to list: both panels are hidden and the function leaves
    // before the map or the list is touched.
    if (!a) {
        if (EditorPanel(EP_HIERARCHY)) {
            HidePanel(EP_HIERARCHY);
        }
        HidePanel(EP_ASSEMBLY);
        return;
    }
    ShowPanel(EP_ASSEMBLY);
    // The map and the list box must be emptied in the same pass; old entries left in front would
    // shift each new row onto the wrong element. The selected row is noted before Clear.
    ClearAssemblyPartList();
    CListBox* list = p->GetListBox(L"LSB_ASSEMBLYPARTS");
    const int32_t remembered = list->SelectedIndex;
    list->Clear();
    const auto append = [&](int32_t kind, uint32_t count) {
        for (uint32_t i = 0; i < count; i++) {
            wChar name[ASSEMBLY_PART_NAME_CAPACITY];
            AssemblyPartRowName(a, kind, (int32_t)i, name, ASSEMBLY_PART_NAME_CAPACITY);
            ListRow* row = NewListRow();
            ListCell* text = AddListCell(row);
            CListBox::CopyCellText(text->Text, name);
            text->TextFlag = 0;
            // The cells are made in a fixed order: name, eye, kind icon. The eye is the second
            // one, and ASSEMBLY_ROW_EYE_CELL has to point at it for RefreshAssemblyPartEyes to
            // work.
            AssemblyPartEyeIcon(AssemblyPartShown(a, kind, (int32_t)i), AddListCell(row)->SourceRect);
            AssemblyPartKindIcon(kind, AddListCell(row)->SourceRect);
            // Appended before the entry is added, because RowCount - 1 is the new row's number
            // only from here on.
            list->AppendRow(row);
            AddAssemblyPartEntry(kind, (int32_t)i, list->RowCount - 1);
        }
    };
    // The order of these calls fixes the row numbers: with two meshes, one particle and one light,
    // they take rows 0 and 1, row 2 and row 3.
    append(APK_MESH, a->Meshes.ElementNum());
    append(APK_PARTICLE, a->ParticleEmitters.ElementNum());
    append(APK_LIGHT, a->LightEmitters.ElementNum());
    append(APK_BEAM, a->BeamEmitters.ElementNum());
    append(APK_DUMMY, a->Dummies.ElementNum());
    append(APK_FLARE, a->Flares.ElementNum());
    FillAssemblyWideControls();
    list->SelectionChanged = true;             // the property panel refreshes on the next frame
    if (!resetSelection) {
        // Keeps the row number, not the element. If row 4 of five was selected and a part has
        // gone, 4 is no longer below RowCount and row 0 is selected instead.
        list->SetSelectedIndex(remembered >= 0 && remembered < list->RowCount ? remembered : 0);
    }
    RefreshCollisionList();
    // Comes after the rows, entries and selection are in place, since the layout looks up the
    // selected row in the map; forced, so the values of the selection are read afresh.
    RefreshAssemblyEditorPropsPanel(true);     // the row's eyes too
    if (EditorPanel(EP_HIERARCHY)) {
        ShowPanel(EP_HIERARCHY);
    }
    RefreshChildAssemblyPanel();
}

int32_t SelectedAssemblyMeshElement()
{
    CGuiPanel* p = AssemblyPanel();
    if (!p || !GetEditorState().CurrentAssembly) {
        return -1;
    }
    const AssemblyPartEntry e = GetAssemblyPartEntry(p->GetListBox(L"LSB_ASSEMBLYPARTS")->SelectedIndex);
    // Gives an index into the assembly's Meshes, not a row number and not a mesh id; -1 covers no
    // panel, no assembly, no selection and parts of another kind.
    return e.Kind == APK_MESH ? e.Index : -1;
}

void UpdateAssemblyPartHighlight()
{
    QE_Assembly* a = GetEditorState().CurrentAssembly;
    CGuiPanel* p = AssemblyPanel();
    if (!a || !p) {
        return;
    }
    a->MeshFlagsPushed = 1;                    // the assembly update leaves the meshes' setting alone
    const bool shown = IsEditorPanelVisible(EP_ASSEMBLY);
    const bool option = GetEditorState().Settings.ShowSelectionOutline != 0;
    const int32_t selected = p->GetListBox(L"LSB_ASSEMBLYPARTS")->SelectedIndex;
    // Visits all entries and writes 0 as well as 1, so the mesh selected before loses its
    // highlight without being remembered. Turning the option off or hiding the panel clears them
    // all in the same way.
    for (int32_t row = 0; row < AssemblyPartEntryCount(); row++) {
        const AssemblyPartEntry e = GetAssemblyPartEntry(row);
        if (e.Kind != APK_MESH || (uint32_t)e.Index >= a->Meshes.ElementNum()) {
            continue;
        }
        const int32_t on = option && shown && row == selected ? 1 : 0;
        QE_AssemblyMesh* m = a->Meshes[(uint32_t)e.Index];
        if (MeshInstance* instance = InstanceOfId(m->MeshId)) {
            instance->Highlight = on;
        }
        // The levels are separate instances, so they get the same flag; otherwise the outline
        // would be lost when another level is drawn.
        for (uint32_t k = 0; k < m->LODs.ElementNum(); k++) {
            if (MeshInstance* instance = InstanceOfId(m->LODs[k]->MeshId)) {
                instance->Highlight = on;
            }
        }
    }
}

// Mesh pick ------------------------------------------------------------------------------

int32_t PickAssemblyMeshElement(QE_Assembly* a, const qeFloat3& origin, const qeFloat3& end, int32_t* meshId)
{
    // Also the upper limit: a hit at this distance or beyond is not accepted. A null assembly ends
    // the loop at once, and the result is -1.
    float best = ASSEMBLY_PICK_NONE_DISTANCE;
    int32_t bestElement = -1;
    int32_t bestId = -1;
    for (uint32_t i = 0; a && i < a->Meshes.ElementNum(); i++) {
        const int32_t id = a->Meshes[i]->MeshId;
        QE_Mesh* mesh = MeshOf(a, (int32_t)i);
        MeshInstance* instance = InstanceOfId(id);
        if (!mesh || !instance || !instance->State.Visible) {
            continue;                          // missing or hidden: never picked, its levels never tested
        }
        qeMatrix inverse;
        // The segment is taken into the mesh's own space, so its vertices can be tested as stored
        // instead of being transformed one by one.
        InvertMatrix(inverse, instance->World);
        qeFloat3 hit;
        if (!mesh->MeshVertexBuffer.GetIntersectPoint_Thorough(TransformFloat3(origin, inverse), TransformFloat3(end, inverse),
                                                                &hit)) {
            continue;
        }
        // Distances are compared in world space, because each mesh has its own scale: a hit 5
        // units away in a mesh scaled by 2 is really 10 away, behind an unscaled one at 8.
        const qeFloat3 world = TransformFloat3(hit, instance->World);
        const qeFloat3 d(world.x - origin.x, world.y - origin.y, world.z - origin.z);
        const float distance = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
        if (distance < best) {                 // a tie keeps the earlier element
            best = distance;
            bestElement = (int32_t)i;
            bestId = id;
        }
    }
    // The out parameter is optional, and it receives -1 when nothing was hit, so the caller need
    // not set it beforehand.
    if (meshId) {
        *meshId = bestId;
    }
    return bestElement;
}

void UpdateAssemblyEditorMeshPick()
{
    CGuiPanel* p = AssemblyPanel();
    QE_Assembly* a = GetEditorState().CurrentAssembly;
    // A pick needs the right button pressed while key 0x38 is down and key 0x1D is up, with the
    // panel visible. The panel pointer is tested first because the list is read from it below.
    if (!p || !IsEditorPanelVisible(EP_ASSEMBLY) || !a || Input.keyStates[0x1D].down || !Input.Cursor.rightPressed ||
        !Input.keyStates[0x38].down) {
        return;
    }
    CListBox* list = p->GetListBox(L"LSB_ASSEMBLYPARTS");
    // A click over one of the lists belongs to that list and must not pick a mesh behind it. The
    // hierarchy panel's list is looked up below only when that panel is visible.
    if (list->MouseOver || p->GetListBox(L"LSB_MODELLOD")->MouseOver) {
        return;
    }
    if (IsEditorPanelVisible(EP_HIERARCHY) && EditorPanel(EP_HIERARCHY)->GetListBox(L"LSB_CHILD_ASSEMBLY")->MouseOver) {
        return;
    }
    const CCamera& camera = QEngine->Camera;
    const D3D11_VIEWPORT viewport = { 0.0f, 0.0f, (float)QEngine->BackBufferWidth, (float)QEngine->BackBufferHeight, 0.0f, 1.0f };
    const qeFloat3 direction = NormalizeFloat3(
        GetPickRayDirection(Input.Cursor.renderPos.x, Input.Cursor.renderPos.y, viewport, camera.Projection, camera.View));
    // The offset of the world origin is added to the camera position, so the ray starts in the
    // same space as the instances' World matrices; without it the pick would miss once the origin
    // has moved.
    const qeFloat3 origin(camera.Position.x + QEngine->WorldOriginOffset.x, camera.Position.y + QEngine->WorldOriginOffset.y,
                          camera.Position.z + QEngine->WorldOriginOffset.z);
    // The direction is normalised, so the segment is ASSEMBLY_PICK_LENGTH long, and a mesh farther
    // away cannot be picked.
    const qeFloat3 end(origin.x + ASSEMBLY_PICK_LENGTH * direction.x, origin.y + ASSEMBLY_PICK_LENGTH * direction.y,
                       origin.z + ASSEMBLY_PICK_LENGTH * direction.z);
    int32_t id = -1;
    const int32_t element = PickAssemblyMeshElement(a, origin, end, &id);
    if (element < 0) {
        return;
    }
    GetEditorState().SelectedMeshInstance = (uint32_t)id;
    for (int32_t row = 0; row < AssemblyPartEntryCount(); row++) {
        const AssemblyPartEntry e = GetAssemblyPartEntry(row);
        // The row is found through the mesh id, and the first match ends the search. The index is
        // checked again because the map may be older than the assembly.
        if (e.Kind == APK_MESH && (uint32_t)e.Index < a->Meshes.ElementNum() && a->Meshes[(uint32_t)e.Index]->MeshId == id) {
            list->SetSelectedIndex(row);
            list->SelectionChanged = true;
            GetEditorState().SelectedAssemblyElement = e.Index;
            // The list clears its one-frame flags in its own update before the panel reads
            // them, so the property block of the picked row is laid out here.
            RefreshAssemblyEditorPropsPanel(true);
            // Called last, once the list, the editor state and the property block agree on the
            // picked element.
            SetAssemblySelection(e);
            return;
        }
    }
}
