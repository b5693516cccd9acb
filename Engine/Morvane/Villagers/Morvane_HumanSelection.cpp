// The selection display of a villager: the trails from the villager to its home and to its
// work building, drawn each frame while the villager is selected.

#include "Morvane_OrvaneHuman.h"
#include "Morvane_NatureRecords.h"
#include "Morvane_OrvaneProductionBuilding.h"
#include "QE_EngineGlobal.h"

#include <cmath>

/*
================
MakeSelectionTrail

The curve passes through the raised midpoint halfway: its control point lies twice as far
from the chord's middle. The two shape values are the ribbon's vertex pair (glow, then
softness), the rate its texture's scroll speed; the trail is made anew each frame, so its
timer becomes its age and the scroll it would have reached by then.
================
*/
CurveTrail* MakeSelectionTrail(const qeFloat3& from, const qeFloat3& to, float shapeA, float shapeB, float rate,
                               float timer)
{
    const float dx = to.x - from.x, dy = to.y - from.y, dz = to.z - from.z;
    const float half = 0.5f * sqrtf(dx * dx + dy * dy + dz * dz);
    const qeFloat3 middle(0.5f * (from.x + to.x), half > 20.0f ? half : 20.0f, 0.5f * (from.z + to.z));
    const qeFloat3 control(2.0f * middle.x - 0.5f * (from.x + to.x), 2.0f * middle.y - 0.5f * (from.y + to.y),
                           2.0f * middle.z - 0.5f * (from.z + to.z));
    CurveTrail* trail = CreateCurveTrail(from, control, to, 0.05f);
    trail->Glow = shapeA;
    trail->Softness = shapeB;
    trail->ScrollSpeed = rate;
    trail->Age = timer;
    trail->Scroll = timer * rate;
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
    UpdateCurveTrail(HomeTrail);
    UpdateCurveTrail(WorkTrail);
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
