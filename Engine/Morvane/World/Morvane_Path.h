#pragma once
// A level path: a named spline that objects can ride. The spline and its "Path:" block
// come with the characters and cut scenes; the world already keeps, looks up and
// releases paths.

#include "QE_Actor.h"
#include "QE_Container.h"
#include "QE_Math.h"

#include <cstdint>

const uint8_t KIND_PATH = 11;

class CMVPath : public QEActor {
public:
    uint8_t Moving = 0;                        // advanced by its level every frame
    uint8_t UpdateTarget = 0;                  // the follower is also the path's target
    uint8_t UseLevelPosition = 0;
    qeFloat3 CurrentPoint;                     // where a follower stands now
    int32_t  PathKind = 0;                     // 0 straight, 1 curve
    qeFloat4 Colour = qeFloat4(1.0f, 1.0f, 1.0f, 1.0f);   // of its debug lines
    CContainer<qeFloat3> Points{ 8, 8 };       // relative to the path's position; owned

    CMVPath() { Kind = KIND_PATH; }
    void DeleteAllPoints() {}                  // the spline's points belong to the spline code
};
