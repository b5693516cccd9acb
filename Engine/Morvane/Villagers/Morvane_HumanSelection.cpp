// The selection display of a villager: the trails from the villager to its home and to its
// work building, drawn each frame while the villager is selected.

#include "Morvane_OrvaneHuman.h"
#include "Morvane_NatureRecords.h"
#include "Morvane_OrvaneProductionBuilding.h"
#include "QE_EngineGlobal.h"

#include <cmath>

CurveTrail* MakeSelectionTrail(const qeFloat3& from, const qeFloat3& to, float shapeA, float shapeB, float rate,
                               float timer)
{
    const float dx = to.x - from.x, dy = to.y - from.y, dz = to.z - from.z;
    const float half = 0.5f * sqrtf(dx * dx + dy * dy + dz * dz);
    // The curve passes through the raised midpoint halfway: its control point lies twice
    // as far from the chord's middle.
    const qeFloat3 middle(0.5f * (from.x + to.x), half > 20.0f ? half : 20.0f, 0.5f * (from.z + to.z));
    const qeFloat3 control(2.0f * middle.x - 0.5f * (from.x + to.x), 2.0f * middle.y - 0.5f * (from.y + to.y),
                           2.0f * middle.z - 0.5f * (from.z + to.z));
    CurveTrail* trail = new CurveTrail;
    for (int32_t i = 0; i <= 20; i++) {        // steps of 0.05
        const float t = (float)i / 20.0f;
        const float a = (1.0f - t) * (1.0f - t), b = 2.0f * (1.0f - t) * t, c = t * t;
        trail->CurvePoints.AddNew()->Position = qeFloat3(a * from.x + b * control.x + c * to.x,
                                                         a * from.y + b * control.y + c * to.y,
                                                         a * from.z + b * control.z + c * to.z);
    }
    trail->ShapeA = shapeA;
    trail->ShapeB = shapeB;
    trail->Rate = rate;
    trail->Timer = timer;
    return trail;
}

void CMVOrvaneHuman::ShowSelection()
{
    ClearSelection(0);
    const float frameTime = QEngine ? QEngine->FrameDelta : 0.0f;
    HomeTrailTimer += frameTime;
    WorkTrailTimer += frameTime;
    if (Home) {
        HomeTrail = MakeSelectionTrail(Position, Home->Position, 0.25f, 0.95f, 0.02f,
                                       HomeTrailTimer);
    }
    if (WorkBuilding) {
        WorkTrail = MakeSelectionTrail(Position, WorkBuilding->Position, 1.0f, 0.55f, 0.33f, WorkTrailTimer);
    }
    // The trails are made anew each frame from the timers, which have moved on already.
    UpdateCurveTrail(HomeTrail, 0.0f);
    UpdateCurveTrail(WorkTrail, 0.0f);
}

void CMVOrvaneHuman::ClearSelection(int32_t resetTimers)
{
    delete HomeTrail;
    delete WorkTrail;
    HomeTrail = nullptr;
    WorkTrail = nullptr;
    if (resetTimers) {
        HomeTrailTimer = 0.0f;
        WorkTrailTimer = 0.0f;
    }
}
