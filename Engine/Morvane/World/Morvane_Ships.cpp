// The ship on its level path.
#include "Morvane_Ships.h"
#include "Morvane_NatureRecords.h"
#include "Morvane_Path.h"
#include "Morvane_World.h"
#include "QE_Assembly.h"
#include "QE_BaseTable.h"
#include "QE_Frustum.h"
#include "QE_Log.h"

#include <cmath>
#include <cstdlib>
#include <cwchar>

namespace {

// Path points are stored relative to the path's own position, so the sum is a world position. The
// index is cast to unsigned without a check, so callers must pass one from 0 to PointCount() - 1.
qeFloat3 PathPoint(const CMVPath* path, int32_t i)
{
    return path->Position + path->Point((uint32_t)i);
}

CMVPath* FirstPath(const CityShipSet* set)
{
    return set->Paths.ElementNum() > 0 ? set->Paths[0] : nullptr;
}

float ClampUnit(float v, float lo, float hi)
{
    return v < lo ? lo : (v > hi ? hi : v);
}

// Speed factor by the turn angle.
float SpeedByAngle(float angle)
{
    // The tests run from the sharpest turn down, so the first match decides. An angle of 0.6
    // radians gives 0.5, while exactly 0.5 fails the strict comparison and gives 0.7.
    if (angle > 1.5f) return 0.2f;
    if (angle > 1.0f) return 0.3f;
    if (angle > 0.5f) return 0.5f;
    if (angle > 0.35f) return 0.7f;
    if (angle > 0.2f) return 0.9f;
    return 1.0f;
}

// The model follows the ship on each call, but its assembly is updated only while it is in view,
// plus one last time when it leaves the view so that hiding takes effect.
void PlaceModel(CMVOrvaneShip* ship, float dt)
{
    QE_Assembly* model = ship->Assembly;
    if (!model) {
        return;
    }
    model->SetPosition(ship->Position);
    const Frustum* frustum = AssemblyFrame.CameraFrustum;
    const float radius = model->Scale.x;
    // The sphere test comes before the box test, so a ship far outside the view skips the box. The
    // model must already stand at the new position, because the box test reads model->Position.
    const bool seen = frustum && IsSphereInFrustum(*frustum, ship->Position, radius) && ship->Visible == 1 &&
                      IsBoxInFrustum(*frustum, model->Position, model->AABB);
    if (seen) {
        model->ShowAssembly(true, 2);
        model->EyePosition = EyePositionGlobal;
        model->DistanceToEye = LengthFloat3(EyePositionGlobal - ship->Position);
        QE_Assembly::UpdateAssembly(model, dt, true, nullptr);
    } else if (model->IsShown()) {
        model->ShowAssembly(false, 2);
        QE_Assembly::UpdateAssembly(model, dt, true, nullptr);
    }
}

} // namespace

void CreateCityShips(CityShipSet* set, const CMorvane_World* world)
{
    // Releasing first keeps a second call from adding another ship or path to those of the
    // previous level.
    ReleaseCityShips(set);
    if (!world || !set->Ships) {
        return;
    }
    for (uint32_t i = 0; i < world->PathList.ElementNum(); i++) {
        CMVPath* path = world->PathList[i];
        if (!path || wcscmp(path->GetKeyName(), L"ShipPath") != 0) {
            continue;
        }
        if (path->PointCount() == 0) {
            // Nothing to start from: no ship, but the first such path still ends the search.
            LogMessage(L"Error! CreateCityShips: the path <ShipPath> has no points");
            return;
        }
        set->Paths.Add(path);
        const qeFloat3 start = PathPoint(path, 0);
        // The remainder plus one picks a row from 1 to 3 of the ship table; a draw of 7 gives 7 %
        // 3 + 1 = 2.
        int32_t row = rand() % 3 + 1;
        row = row < 1 ? 1 : (row > 3 ? 3 : row);
        CMVOrvaneShip* ship = CreateCityShip(set, row, start, qeFloat3(0.0f, 0.0f, 0.0f));
        // The path must already be in set->Paths here, because StartShipOnPath looks it up there
        // and returns without starting the ship when the list is empty.
        StartShipOnPath(set, ship);
        return;
    }
}

// The new ship goes into set->Ships, which then owns it and its model until ReleaseCityShips.
// Without such a list the returned pointer is the sole reference. The ship does not sail until
// StartShipOnPath sets its State to 1.
CMVOrvaneShip* CreateCityShip(CityShipSet* set, int32_t shipRow, const qeFloat3& position, const qeFloat3& angles)
{
    CMVOrvaneShip* ship = new CMVOrvaneShip;
    if (set->Ships) {
        set->Ships->Add(ship);
    }
    ship->ShipRow = shipRow;
    ship->Position = position;
    ship->Assembly = new QE_Assembly;
    const wChar* model = QueryFieldString(SHIP_TABLE, shipRow, SHIP_TABLE_MODEL);
    QE_Assembly::LoadModelEntity(ship->Assembly, model ? model : L"Wrong Base Link\n", true, 0);
    ship->Assembly->SetPosition(position);
    SetModelRotationFromAngles(ship->Assembly, angles);
    ship->Assembly->ShowAssembly(true, 2);
    QE_Assembly::UpdateAssembly(ship->Assembly, 0.0f, true, nullptr);
    // UpdateCityShip feeds these into a sine of elapsed time: at 0.3 radians per time unit one
    // full pitch takes about 2 * 3.1416 / 0.3 = 21 units.
    ship->PitchAmplitude = 0.016f;
    ship->PitchFrequency = 0.3f;
    return ship;
}

void StartShipOnPath(CityShipSet* set, CMVOrvaneShip* ship)
{
    const CMVPath* path = FirstPath(set);
    if (!ship || !path) {
        return;
    }
    ship->State = 1;
    // The ship is moved into the path's local space once, so the loop can compare it with the
    // stored points directly.
    const qeFloat3 local = ship->Position - path->Position;
    float best = 1000000.0f;
    int32_t nearest = 0;
    for (uint32_t i = 0; i < path->PointCount(); i++) {
        const float d = LengthFloat3(path->Point(i) - local);
        // The strict comparison keeps the first of several equally near points. If no point lies
        // within 1000000 units, the ship starts at point 0.
        if (d < best) {
            best = d;
            nearest = (int32_t)i;
        }
    }
    ship->Waypoint = nearest;
}

// Turns the heading a little towards the current waypoint, moves along that heading and then
// places the model. A ship that has not been started, or has no path, is still set to sea level
// and drawn.
void UpdateCityShip(CityShipSet* set, CMVOrvaneShip* ship, float dt, float speed)
{
    const CMVPath* path = FirstPath(set);
    if (ship->State == 1 && path && path->PointCount() > 0) {
        const int32_t count = (int32_t)path->PointCount();
        // Waypoint may be out of range for this path, and PathPoint does no check of its own.
        if (ship->Waypoint < 0 || ship->Waypoint >= count) {
            ship->Waypoint = 0;
        }
        qeFloat3 target = PathPoint(path, ship->Waypoint);
        // Taking the ship's own height makes the distance and the heading purely horizontal, so
        // the height of a path point cannot keep the ship from reaching it.
        target.y = ship->Position.y;
        if (LengthFloat3(target - ship->Position) < SHIP_WAYPOINT_REACH) {
            // The remainder closes the loop: with 5 points, waypoint 4 is followed by 0.
            ship->Waypoint = (ship->Waypoint + 1) % count;
            target = PathPoint(path, ship->Waypoint);
            target.y = ship->Position.y;
        }
        qeFloat3 difference = target - ship->Position;
        // A zero vector has no direction to normalise, so the x axis stands in for it.
        if (difference.x == 0.0f && difference.y == 0.0f && difference.z == 0.0f) {
            difference = qeFloat3(1.0f, 0.0f, 0.0f);
        }
        const qeFloat3 desired = NormalizeFloat3(difference);
        const qeFloat3 heading = ship->ForwardVector;
        // Rounding can push the dot product of two unit vectors just past 1, where acosf gives
        // NaN; the clamp prevents that.
        const float angle =
            fabsf(acosf(ClampUnit(DotFloat3(NormalizeFloat3(desired), NormalizeFloat3(heading)), -1.0f, 1.0f)));
        // Here d weights the turn and p the pitch. The turn below is applied per call and not
        // scaled by dt, so faster game speeds get a larger d, and a smaller p calms the pitching.
        float d = 0.02f, p = 1.0f;
        if (speed > 5.0f) {
            d = 0.08f; p = 0.1f;
        } else if (speed > 2.0f) {
            d = 0.05f; p = 0.33f;
        } else if (speed > 1.0f) {
            d = 0.03f; p = 0.66f;
        } else if (speed < 0.99f) {
            // With d at 0 the blend below returns the old heading, so the ship does not turn at
            // these speeds.
            d = 0.0f; p = 1.0f;
        }
        if (angle > 1.5f) d *= 0.6f;
        else if (angle > 1.0f) d *= 0.7f;
        else if (angle > 0.5f) d *= 0.8f;
        else if (angle > 0.35f) d *= 0.9f;
        // At speed 1 and an angle of 0.6, d is 0.02 * 0.8 = 0.016, so one call covers 0.2 * 0.016
        // = 0.0032 of the way to the wanted heading.
        qeFloat3 h = heading + (desired - heading) * (0.2f * d);
        h.y = 0.0f;
        // Two unit vectors that point in opposite directions add up to almost nothing. A blend
        // between them has no clear side to turn to, so the old heading is kept.
        const qeFloat3 opposite = NormalizeFloat3(heading) + NormalizeFloat3(desired);
        if ((h.x == 0.0f && h.z == 0.0f) || DotFloat3(opposite, opposite) < 0.0001f) {
            h = heading;
        }
        ship->Elapsed += dt;
        h = NormalizeFloat3(h);
        if (ship->Assembly) {
            qeFloat3 direction(h.x, sinf(ship->Elapsed * ship->PitchFrequency) * p * ship->PitchAmplitude, h.z);
            ship->Assembly->SetDirection(direction, qeFloat3(0.0f, 1.0f, 0.0f));
        }
        // The pitch goes into the model's direction alone; the heading stays level, so pitching
        // changes neither course nor speed.
        ship->ForwardVector = qeFloat3(h.x, 0.0f, h.z);
        const float b = SpeedByAngle(angle);
        ship->SpeedFactor = b;
        if (b > 0.0f) {
            ship->Position = ship->Position + ship->ForwardVector * (b * dt);
        }
    }
    ship->Position.y = ship->SeaLevel;
    PlaceModel(ship, dt);
}

// The level owns the paths, so their pointers are dropped and not deleted. Ships are deleted, each
// one's model first, while the list object itself stays usable for the next CreateCityShips.
void ReleaseCityShips(CityShipSet* set)
{
    if (set->Ships) {
        for (uint32_t i = 0; i < set->Ships->ElementNum(); i++) {
            CMVOrvaneShip* ship = (*set->Ships)[i];
            if (ship->Assembly) {
                ship->Assembly->ReleaseAssemblyElements();
                delete ship->Assembly;
                ship->Assembly = nullptr;
            }
        }
        set->Ships->DeleteAllPointers();
    }
    set->Paths.ClearPointers();
}
