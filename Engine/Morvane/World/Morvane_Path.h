#pragma once
// A level path: a named spline that objects can ride (ships, cut scenes, followers) and
// whose points other systems read as places (a new town's navigation points). The
// control points live in the spline, relative to the path's position.

#include "QE_Actor.h"
#include "QE_Container.h"
#include "QE_Math.h"
#include "QE_SplinePath.h"

#include <cstdint>

const uint8_t KIND_PATH = 11;

class QE_FileIO;
class QE_TokenReader;

const float   PATH_MOUSE_TURN_RATE = 0.005f;   // per raw mouse count
const float   PATH_MOUSE_SCALE_RATE = 0.005f;

class CMVPath : public QEActor {
public:
    int32_t     PathBaseSort = 0;              // 1: the game does not load the path
    int32_t     UseLevelPosition = 0;          // set from the level; written back
    int32_t     RenderSort = 0;                // debug lines: 0 straight, 1 curve
    qeFloat4    RenderColor = qeFloat4(1.0f, 0.0f, 0.0f, 1.0f);
    CSplinePath Spline;                        // the control points (owned) and the curve state
    int32_t     Sort = 1;                      // 0 a closed loop, 1 an open path
    int32_t     Faction = -1;                  // the editor's faction row less 1; -1 none
    uint8_t     Moving = 0;                    // advanced by its level every frame
    uint8_t     UpdateTarget = 0;              // the follower is also the path's target
    uint8_t     Align = 0;                     // kept equal to the align byte of the scenery that rides it
    uint8_t     UseLevelPositionKey = 0;       // the last block read named "UseLevelPosition:"
    int32_t     UseLevelPositionInFile = 0;    // and this was its value
    qeFloat3    CurrentPoint;                  // where a follower stands now
    // What an actor that follows the path reads (QEActor::SetFollowPath): the path's position
    // and its current and look-ahead points, refreshed whenever the path is evaluated or advanced.
    ActorPathState FollowState;

    CMVPath();
    CMVPath(const CMVPath&) = delete;
    CMVPath& operator=(const CMVPath&) = delete;

    uint32_t PointCount() const { return Spline.ControlPoints.ElementNum(); }
    const qeFloat3& Point(uint32_t i) const { return Spline.ControlPoints[i]->position; }   // relative

    // The block after its "Path:" keyword; offset is added to every point read. false when
    // the block has no "{" (nothing is read then).
    bool     LoadPath(QE_TokenReader& reader, const qeFloat3& offset);
    // The whole "Path:" block; false, writing nothing, below 4 points. The position is
    // written less origin, the place a reader adds back.
    bool     SavePath(QE_FileIO& file, const qeFloat3& origin = qeFloat3(0.0f, 0.0f, 0.0f));
    qeFloat3 GetPointAt(float t);
    qeFloat3 Advance(float dt);
    int32_t  GetNearestPointIndex(const qeFloat3& point) const;
    void     RecalculatePathCenter();
    void     ScalePathPoints(const qeFloat3& scale);
    void     RotatePathPoints(const qeFloat3& angles, const qeFloat3& centre);
    // The map editors' mouse edit of the whole path: fx and fy (0 or 1) choose the axes the
    // raw mouse counts dx, dy act on; turned about the path's own position, or scaled.
    void     TurnPointsByMouse(float fx, float fy, float dx, float dy);
    void     ScalePointsByMouse(float fx, float fy, float dx, float dy);
    // The pair (i, i + 1) whose segment line passes nearest the ray from rayStart to rayEnd,
    // nearer than within; *point the nearest place on the segment line. -1 when none is.
    int32_t  NearestSegmentToRay(const qeFloat3& rayStart, const qeFloat3& rayEnd, float within, qeFloat3* point) const;
    void     DeleteAllPoints() { Spline.ReleaseControlPoints(); }
    void     Release();

private:
    void     RefreshFollowState();
};
