// The farm field's looks: the decoration of some crops, the winter ornament, and the
// assembly pass that hands the ground model its cultivation and fallow and every crop its
// scale and tint.
#include "Morvane_OrvaneFarm.h"
#include "QE_Assembly.h"
#include "QE_Frustum.h"
#include "QE_Log.h"
#include "QE_StaticMeshList.h"

#include <cstdlib>

namespace {

const float FULL_TURN = 6.2831855f;

FarmServices& S() { return FarmServicesTable; }
// The C library's generator steps in when the services table has no Random entry, so callers never
// test for it.
int32_t Rand() { return S().Random ? S().Random() : rand(); }

// Steps of a thousandth: a non-negative draw gives 0.000 to 0.999 and never 1, so Draw(-1, 1)
// reaches 0.998 at most.
float RandomShare() { return (float)(Rand() % 1000) / 1000.0f; }

// A random row of a table of `rows` rows; -1 when the table is empty (nothing is made).
int32_t RandomRow(int32_t rows)
{
    if (rows <= 0) {
        return -1;
    }
    // A one-row table uses up no random number, which shifts the draws that follow compared with a
    // longer table.
    return rows == 1 ? 0 : Rand() % rows;
}

int32_t RowCount(bool ornament)
{
    // A missing count function reads as an empty table; RandomRow then gives -1 and the creators
    // log and stop.
    int32_t (*count)() = ornament ? S().OrnamentRows : S().DecorationRows;
    return count ? count() : 0;
}

QE_Assembly* LoadRowModel(int32_t table, int32_t row)
{
    return S().LoadModel ? S().LoadModel(table, row) : nullptr;
}

void PlaceModel(QE_Assembly* model, const qeFloat3& position, const qeFloat3& rotation)
{
    SetAssemblyScale(model, qeFloat3(1.0f, 1.0f, 1.0f));
    model->SetPosition(position);
    qeMatrix turn;
    MatrixRotationRollPitchYaw(turn, rotation.x, rotation.y, rotation.z);
    model->SetRotationMatrix(turn);
}

void FreeModel(QE_Assembly*& model)
{
    // The pointer is taken by reference and cleared, so a second release does nothing and a later
    // create call builds a new model.
    if (model) {
        model->ReleaseAssemblyElements();
        model->Release();
        delete model;
        model = nullptr;
    }
}

MeshInstance* FirstInstance(QE_Assembly* model)
{
    // The tests run in this order so that Meshes[0] is read only when it exists. A negative MeshId
    // must stop here, since the cast below would turn -1 into 4294967295.
    if (!model || model->Meshes.ElementNum() == 0 || model->Meshes[0]->MeshId < 0) {
        return nullptr;
    }
    return GetMeshInstance((uint32_t)model->Meshes[0]->MeshId);
}

void TellEye(QE_Assembly* model, const qeFloat3& eye, float distance)
{
    model->EyePosition = eye;
    model->DistanceToEye = distance;
    // Only the model and its direct children are reached; deeper levels get nothing from this
    // loop.
    for (uint32_t i = 0; i < model->Children.ElementNum(); i++) {
        model->Children[i]->EyePosition = eye;
        model->Children[i]->DistanceToEye = distance;
    }
}

void ShowTree(QE_Assembly* model, bool on)
{
    model->ShowAssembly(on, 2);
    for (uint32_t i = 0; i < model->Children.ElementNum(); i++) {
        model->Children[i]->ShowAssembly(on, 2);
    }
}

} // namespace

void CreateFarmDecoration(CMVOrvaneFarm* f, int32_t row, const qeFloat3& rotation)
{
    // A decoration that already stands is only shown again; the row and rotation passed in are
    // then ignored.
    if (f->Decoration) {
        ShowFarmDecoration(f, true);
        return;
    }
    const int32_t rows = RowCount(false);
    // Any row outside the table asks for a random one: with 5 rows, both -1 and 5 do. The caller's
    // rotation is dropped with it, and a turn about y is drawn even when the table turns out
    // empty.
    if (row < 0 || row >= rows) {
        row = RandomRow(rows);
        f->DecorationRotation = qeFloat3(0.0f, RandomShare() * FULL_TURN, 0.0f);
    } else {
        f->DecorationRotation = rotation;
    }
    if (row < 0) {
        LogMessage(L"Warning! CreateFarmDecoration: the decoration table has no row");
        return;
    }
    QE_Assembly* model = LoadRowModel(FIELD_DECORATION_TABLE, row);
    // After a failed load Decoration stays null, so the next call tries again from the start.
    if (!model) {
        return;
    }
    f->DecorationRow = row;
    PlaceModel(model, f->Position, f->DecorationRotation);
    MarkAssemblyTreeInView(model, 0);
    ShowTree(model, true);
    QE_Assembly::UpdateAssembly(model, 0.0f, true, nullptr);
    f->Decoration = model;
}

void ShowFarmDecoration(CMVOrvaneFarm* f, bool on)
{
    if (!f->Decoration) {
        return;
    }
    ShowTree(f->Decoration, on);
    QE_Assembly::UpdateAssembly(f->Decoration, 0.0f, true, nullptr);
}

void ReleaseFarmDecoration(CMVOrvaneFarm* f)
{
    FreeModel(f->Decoration);
    f->DecorationRow = -1;
    f->DecorationRotation = qeFloat3(0.0f, 0.0f, 0.0f);
}

namespace {

float Draw(float low, float high) { return low + RandomShare() * (high - low); }

// A random direction in the ground plane: y is drawn too (always 0) so that the draws
// keep their order; an all-zero draw is drawn again, and a second one falls back to x 0.1.
qeFloat3 RandomOffset()
{
    qeFloat3 o;
    for (int attempt = 0; attempt < 2; attempt++) {
        o.x = Draw(-1.0f, 1.0f);
        o.y = Draw(0.0f, 0.0f);
        o.z = Draw(-1.0f, 1.0f);
        // Shares of 0.5 for both x and z give -1 + 0.5 * 2 = 0 on each axis, and a vector without
        // length has no direction to normalise.
        if (o.x != 0.0f || o.y != 0.0f || o.z != 0.0f) {
            return NormalizeFloat3(o);
        }
    }
    // The fixed x keeps the length above zero whatever z is drawn, so no third attempt is needed.
    o.x = 0.1f;
    o.y = Draw(0.0f, 0.0f);
    o.z = Draw(-1.0f, 1.0f);
    return NormalizeFloat3(o);
}

} // namespace

void CreateFarmOrnament(CMVOrvaneFarm* f, int32_t row, const qeFloat3& rotation, const qeFloat3& offset)
{
    if (f->Ornament) {
        ShowFarmOrnament(f, true);
        return;
    }
    const int32_t rows = RowCount(true);
    if (row < 0 || row >= rows) {
        // The draws run in a fixed order: row, turn, then offset. Reordering them gives another
        // ornament from the same random sequence.
        row = RandomRow(rows);
        f->OrnamentRotation = qeFloat3(0.0f, RandomShare() * FULL_TURN, 0.0f);
        f->OrnamentOffset = RandomOffset();
    } else {
        f->OrnamentRotation = rotation;
        f->OrnamentOffset = offset;
    }
    if (row < 0) {
        LogMessage(L"Warning! CreateFarmOrnament: the ornament table has no row");
        return;
    }
    QE_Assembly* model = LoadRowModel(WINTER_ORNAMENT_TABLE, row);
    if (!model) {
        return;
    }
    f->OrnamentRow = row;
    // A drawn offset has length 1, so the ornament stands 2 units from the field's position: (0.6,
    // 0, 0.8) moves it by (1.2, 0, 1.6). An offset from the caller is doubled as it is, without
    // normalising.
    PlaceModel(model, f->Position + f->OrnamentOffset * 2.0f, f->OrnamentRotation);
    // Must be set before the call below, which returns early while Ornament is null.
    f->Ornament = model;
    ShowFarmOrnament(f, true);
}

void ShowFarmOrnament(CMVOrvaneFarm* f, bool on)
{
    // Written before the null test, so the flag follows the last request even when no ornament
    // exists.
    f->OrnamentShown = on ? 1 : 0;
    if (!f->Ornament) {
        return;
    }
    ShowTree(f->Ornament, on);
    QE_Assembly::UpdateAssembly(f->Ornament, 0.0f, true, nullptr);
}

void ReleaseFarmOrnament(CMVOrvaneFarm* f)
{
    FreeModel(f->Ornament);
    f->OrnamentRow = -1;
    f->OrnamentRotation = qeFloat3(0.0f, 0.0f, 0.0f);
    f->OrnamentOffset = qeFloat3(0.0f, 0.0f, 0.0f);
}

/*
================
UpdateCityFarmAssemblies

Assembly-update thread. A field in view gets its progress and its crops' scale and tint;
a field that left the view hides its models once. Reads what the main thread wrote in
the previous frame and writes only assembly and instance state.
================
*/
void UpdateCityFarmAssemblies(CMVOrvaneFarm* f)
{
    QE_Assembly* ground = f->Assembly;
    // Without a ground model the whole pass is skipped, the decoration and ornament included.
    if (!ground) {
        return;
    }
    const qeFloat3 eye = EyePositionGlobal;
    // Measured once to the field's position and handed to every model below, so crops do not get
    // distances of their own.
    const float distance = DistanceFloat3(eye, f->Position);
    const float dt = S().FrameStep ? S().FrameStep() : 0.0f;   // the frame's game-time step
    const Frustum* frustum = AssemblyFrame.CameraFrustum;
    // With no camera frustum set the field counts as in view.
    if (!frustum || IsBoxInFrustum(*frustum, f->Position, f->Bounds)) {
        if (MeshInstance* in = FirstInstance(ground)) {
            // The ground takes its two values in slots 2 and 3 of the first shader vector, while a
            // crop below takes its height scale in slot 1. The shaders that read them rely on
            // these places.
            in->State.ShaderVectors[0][2] = f->CultivationProgress;
            in->State.ShaderVectors[0][3] = f->FallowProgress;
        }
        ground->InView = 1;
        for (uint32_t i = 0; i < ground->Children.ElementNum(); i++) {
            ground->Children[i]->InView = 1;
        }
        TellEye(ground, eye, distance);
        QE_Assembly::UpdateAssembly(ground, dt, true, nullptr);
        for (uint32_t i = 0; i < f->Crops.ElementNum(); i++) {
            CMVOrvaneFarmCrop* crop = f->Crops[i];
            if (QE_Assembly* model = crop->Assembly) {
                // Scale and tint are written again on each pass in view, so a change made to the
                // crop record shows at the next pass without any notice to this code.
                SetAssemblyScale(model, crop->Scale);
                if (MeshInstance* in = FirstInstance(model)) {
                    in->State.Color[0] = crop->Tint.x;
                    in->State.Color[1] = crop->Tint.y;
                    in->State.Color[2] = crop->Tint.z;
                    in->State.Color[3] = 1.0f;
                    in->State.ShaderVectors[0][1] = crop->Scale.y;
                }
                MarkAssemblyTreeInView(model, 1);
                TellEye(model, eye, distance);
                QE_Assembly::UpdateAssembly(model, dt, true, nullptr);
            }
            if (QE_Assembly* model = crop->StaticModel) {
                MarkAssemblyTreeInView(model, 1);
                TellEye(model, eye, distance);
                QE_Assembly::UpdateAssembly(model, dt, true, nullptr);
            }
        }
    } else if (ground->InView) {
        // Reached only on the first pass after the field leaves the view, because InView is
        // cleared here. On later passes out of view neither the ground nor the crops are updated.
        ground->SetFlagTree(0);
        ground->InView = 0;
        TellEye(ground, eye, distance);
        QE_Assembly::UpdateAssembly(ground, dt, true, nullptr);
        for (uint32_t i = 0; i < f->Crops.ElementNum(); i++) {
            // A crop may have either model, both or none, so each pointer is tested on its own.
            QE_Assembly* models[2] = { f->Crops[i]->Assembly, f->Crops[i]->StaticModel };
            for (QE_Assembly* model : models) {
                if (model) {
                    MarkAssemblyTreeInView(model, 0);
                    QE_Assembly::UpdateAssembly(model, dt, true, nullptr);
                }
            }
        }
    }
    // The extras are updated in view or out of it; the frustum test above does not cover them.
    QE_Assembly* extras[2] = { f->Decoration, f->Ornament };
    for (QE_Assembly* model : extras) {
        if (model) {
            TellEye(model, eye, distance);
            QE_Assembly::UpdateAssembly(model, dt, true, nullptr);
        }
    }
}

void UpdateAllCityFarmAssemblies(CContainer<CMVOrvaneFarm>* farms)
{
    // A null list ends the loop before its first round.
    for (uint32_t i = 0; farms && i < farms->ElementNum(); i++) {
        if (!(*farms)[i]->RemovalFlag) {
            (*farms)[i]->UpdateFarmAssembly();
        }
    }
}
