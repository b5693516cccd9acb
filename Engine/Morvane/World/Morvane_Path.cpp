// The level path's block in the level file and its point operations.
#include "Morvane_Path.h"
#include "Morvane_ObjectBlocks.h"
#include "QE_FileIO.h"
#include "QE_Frustum.h"
#include "QE_Log.h"
#include "QE_TokenReader.h"

#include <cmath>

// Upper limit of the nearest-point search: a point this far away or farther is never chosen.
static const float NEAREST_START = 1000000.0f;
static const float LOADED_SPEED  = 200.0f;     // a path read from a file moves at this unless it says

CMVPath::CMVPath()
{
    Kind = KIND_PATH;
    EnsureNameBuffer();
}

/*
================
CMVPath::LoadPath

Reads up to the block's "}". Every point is placed at its value plus the offset. At the
end the spline starts at its first point, curved, each segment paced so that the path
is ridden at its speed.
================
*/
bool CMVPath::LoadPath(QE_TokenReader& reader, const qeFloat3& offset)
{
    // These resets come before the brace check, so even a load that returns false leaves the speed
    // at 200 and both UseLevelPosition marks cleared.
    Spline.Reset();
    Spline.speed = LOADED_SPEED;
    UseLevelPositionKey = 0;
    UseLevelPositionInFile = 0;
    if (!OpenObjectBlock(reader, L"LoadPath")) {
        return false;
    }
    while (reader.NextInBlock()) {
        if (reader.Is(L"KeyName:")) {
            ReadKeyName(reader, this);
        } else if (reader.Is(L"Position:")) {
            // Read into a local first, so a position that cannot be read leaves the old one in
            // place.
            float v[3] = {};
            if (reader.ReadFloats(v, 3)) {
                Position = qeFloat3(v[0], v[1], v[2]);
            }
        } else if (reader.Is(L"RenderColor:")) {
            float v[4] = {};
            if (reader.ReadFloats(v, 4)) {
                RenderColor = qeFloat4(v[0], v[1], v[2], v[3]);
            }
        } else if (reader.Is(L"PathBaseSort:")) {
            reader.ReadInt(&PathBaseSort);
        } else if (reader.Is(L"Sort:")) {
            reader.ReadInt(&Sort);
        } else if (reader.Is(L"RenderSort:")) {
            reader.ReadInt(&RenderSort);
        } else if (reader.Is(L"Speed:")) {
            reader.ReadFloat(&Spline.speed);
        } else if (reader.Is(L"UpdateTarget:")) {
            int32_t flag = 0;
            if (reader.ReadInt(&flag)) {
                UpdateTarget = flag != 0 ? 1 : 0;
            }
        } else if (reader.Is(L"UseLevelPosition:")) {
            // The level reader decides what the key means; only its presence is noted.
            UseLevelPositionKey = 1;
            UseLevelPositionInFile = 0;
            reader.ReadInt(&UseLevelPositionInFile);
        } else if (reader.Is(L"Path:")) {
            int32_t count = 0;
            if (!reader.ReadInt(&count)) {
                continue;
            }
            // A zero or negative count adds no points, and the block is read on as usual.
            for (int32_t i = 0; i < count; i++) {
                float v[3] = {};
                if (!reader.ReadFloats(v, 3)) {
                    LogMessage(L"Error! LoadPath <%s> point %d of %d unreadable in file <%s>", GetKeyName(), i, count,
                               reader.Path());
                    // Leaves only the point loop: the points added so far stay, and the remaining
                    // keys of the block are still read.
                    break;
                }
                Spline.AddControlPoint(qeFloat3(v[0], v[1], v[2]) + offset);
            }
        }
    }
    Spline.Restart();
    Spline.linear = 0;
    Spline.ComputeSpeedFactors();
    // Settled after the whole block because "Sort:" may stand anywhere in it. A block without that
    // key keeps the Sort the path already had.
    Spline.closed = Sort == 0 ? 1 : 0;
    return true;
}

/*
================
CMVPath::SavePath

The path is re-centred first, so the file holds the centre and the points around it.
================
*/
bool CMVPath::SavePath(QE_FileIO& file, const qeFloat3& origin)
{
    // Checked before the re-centring, so a refused save changes neither the file nor the path.
    if (PointCount() < 4) {
        LogMessage(L"Error! SavePath <%s> point too little %d", GetKeyName(), (int)PointCount());
        return false;
    }
    // This alters the live path, not just the output: Position and every stored point change,
    // though their sums stay the same. It has to precede the "Position:" line, or the written
    // centre would not match the points below.
    RecalculatePathCenter();
    file.Print(L"%s\t%s\n", L"Path:", L"");
    file.Print(L"%s\t%s\n", L"{", L"");
    file.Print(L"\t%s\t%d\n", L"UseLevelPosition:", UseLevelPosition);
    file.Print(L"\t%s\t%d\n", L"PathBaseSort:", PathBaseSort);
    if (GetKeyName()[0]) {                     // an empty name would take the next key for the name
        file.Print(L"\t%s\t%s\n", L"KeyName:", GetKeyName());
    }
    // With Position.x at 120 and origin.x at 100 the file gets 20, and the reader's side adds the
    // 100 back.
    const qeFloat3 written = Position - origin;
    file.Print(L"\t%s\t%0.6f\t%0.6f\t%0.6f\n", L"Position:", written.x, written.y, written.z);
    file.Print(L"\t%s\t%0.4f\t%0.4f\t%0.4f\t%0.4f\n", L"RenderColor:", RenderColor.x, RenderColor.y, RenderColor.z,
               RenderColor.w);
    file.Print(L"\t%s\t%d\n", L"Sort:", Sort);
    file.Print(L"\t%s\t%d\n", L"RenderSort:", RenderSort);
    file.Print(L"\t%s\t%0.4f\n", L"Speed:", Spline.speed);
    file.Print(L"\t%s\t%d\n", L"UpdateTarget:", UpdateTarget ? 1 : 0);
    file.Print(L"\t%s\t%d\n", L"Path:", (int)PointCount());
    // All points go on one line, still relative to the centre and rounded to two decimals.
    for (uint32_t i = 0; i < PointCount(); i++) {
        const qeFloat3& p = Point(i);
        file.Print(L"\t%0.2f\t%0.2f\t%0.2f", p.x, p.y, p.z);
    }
    file.Print(L"\n");
    file.Print(L"%s\t%s\n", L"}", L"");
    return true;
}

// Evaluating the spline can move its current and look-ahead points, so the state that followers
// read is copied again before returning.
qeFloat3 CMVPath::GetPointAt(float t)
{
    const qeFloat3 point = Spline.GetPointAt(t);
    RefreshFollowState();
    return point;
}

qeFloat3 CMVPath::Advance(float dt)
{
    const qeFloat3 point = Spline.Advance(dt);
    RefreshFollowState();
    return point;
}

void CMVPath::RefreshFollowState()
{
    FollowState.Position = Position;
    FollowState.CurrentPoint = Spline.currentPoint;
    FollowState.LookAheadPoint = Spline.lookAheadPoint;
}

// The distance is taken to the stored points, so the argument must be relative to the path's
// position too. On a tie the lower index wins. The result is 0 for an empty path as well, so
// callers that need a real point must check PointCount first.
int32_t CMVPath::GetNearestPointIndex(const qeFloat3& point) const
{
    int32_t best = 0;
    float bestDistance = NEAREST_START;
    for (uint32_t i = 0; i < PointCount(); i++) {
        const float d = DistanceFloat3(point, Point(i));
        if (d < bestDistance) {
            best = (int32_t)i;
            bestDistance = d;
        }
    }
    return best;
}

void CMVPath::RecalculatePathCenter()
{
    const uint32_t count = PointCount();
    if (count == 0) {
        BoundingRadius = 0.0f;
        return;
    }
    qeFloat3 sum(0.0f, 0.0f, 0.0f);
    for (uint32_t i = 0; i < count; i++) {
        SSplineControlPoint* p = Spline.ControlPoints[i];
        // Relative to world: the mean must be a world place, since it becomes the new Position.
        p->position = p->position + Position;
        sum = sum + p->position;
    }
    const qeFloat3 centre = sum * (1.0f / (float)count);
    float radius = 0.0f;
    for (uint32_t i = 0; i < count; i++) {
        SSplineControlPoint* p = Spline.ControlPoints[i];
        // Back to relative, now around the new centre; the farthest point gives the bounding
        // radius.
        p->position = p->position - centre;
        const float d = sqrtf(DotFloat3(p->position, p->position));
        radius = d > radius ? d : radius;
    }
    Position = centre;
    BoundingRadius = radius;
}

// The points are relative, so this scales about the path's position, and a factor of 1 leaves an
// axis alone. BoundingRadius keeps its value until RecalculatePathCenter runs.
void CMVPath::ScalePathPoints(const qeFloat3& scale)
{
    for (uint32_t i = 0; i < PointCount(); i++) {
        qeFloat3& p = Spline.ControlPoints[i]->position;
        p = qeFloat3(p.x * scale.x, p.y * scale.y, p.z * scale.z);
    }
}

void CMVPath::RotatePathPoints(const qeFloat3& angles, const qeFloat3& centre)
{
    qeMatrix rotation;
    MatrixRotationRollPitchYaw(rotation, angles.x, angles.y, angles.z);
    for (uint32_t i = 0; i < PointCount(); i++) {
        qeFloat3& p = Spline.ControlPoints[i]->position;
        // Only the offset from centre is turned, then centre is added back; centre is therefore
        // given relative to the path's position, like the points.
        p = centre + TransformNormalFloat3(p - centre, rotation);
    }
}

// Vertical movement turns about x and horizontal movement about y: fx = 1 with dy = 10 gives an x
// angle of -0.05. The zero centre is the path's own position.
void CMVPath::TurnPointsByMouse(float fx, float fy, float dx, float dy)
{
    RotatePathPoints(qeFloat3(fx * -PATH_MOUSE_TURN_RATE * dy, fy * -PATH_MOUSE_TURN_RATE * dx, 0.0f),
                     qeFloat3(0.0f, 0.0f, 0.0f));
}

// Each factor starts at 1 and shrinks with positive counts: fx = 1 with dy = 20 gives 0.9 on x. An
// axis whose switch is 0 keeps factor 1, and z is never scaled.
void CMVPath::ScalePointsByMouse(float fx, float fy, float dx, float dy)
{
    ScalePathPoints(qeFloat3(1.0f - fx * PATH_MOUSE_SCALE_RATE * dy, 1.0f - fy * PATH_MOUSE_SCALE_RATE * dx, 1.0f));
}

int32_t CMVPath::NearestSegmentToRay(const qeFloat3& rayStart, const qeFloat3& rayEnd, float within, qeFloat3* point) const
{
    // Starting from the caller's limit means a segment must be strictly nearer than within to be
    // taken, and *point stays untouched when the result is -1.
    float best = within;
    int32_t pair = -1;
    // Written as i + 1 < count because the count is unsigned: count - 1 would wrap round for an
    // empty path.
    for (uint32_t i = 0; i + 1 < PointCount(); i++) {
        qeFloat3 closest;
        const float d = GetClosestPointsOfTwoLines(Position + Point(i), Position + Point(i + 1), rayStart, rayEnd, &closest);
        // Lines without a usable closest point, such as those of two coinciding points, may yield
        // values that are not finite; these must not become the best match.
        if (std::isfinite(d) && std::isfinite(closest.x) && std::isfinite(closest.y) && std::isfinite(closest.z) &&
            d < best) {
            best = d;
            pair = (int32_t)i;
            *point = closest;
        }
    }
    return pair;
}

void CMVPath::Release()
{
    Spline.ReleaseControlPoints();
    QEActor::Release();
}
