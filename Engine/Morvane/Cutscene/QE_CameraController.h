#pragma once
// The script camera: takes over a camera and moves it by commands rather than by player
// input. Straight and curved moves of the eye and of the look point with easing, timed by
// a duration or a speed; orbits about a point or a scenery object; looking at an object;
// the source of the up vector; and cutscene playback, where the cutscene gives the eye,
// view direction, up, shake, zoom and depth of field for every moment. Goals, starts and
// control points are kept in render space (world + WorldOriginOffset).

#include "QE_Actor.h"
#include "QE_Camera.h"
#include "QE_Container.h"
#include "QE_Math.h"
#include "QE_Types.h"
#include "Morvane_RecordLists.h"
#include "Morvane_Cutscene.h"

#include <cstdint>
#include <string>
#include <vector>

class QE_FileIO;

const int32_t LINK_KEY_NAME_LENGTH     = 64;
const int32_t CAMERA_TARGET_OBJECT_TYPE = 20;   // scenery: the only kind a camera follows

// What the script camera follows or looks at; "_" names no object. The object is held by
// a weak reference: once it is destroyed the link reads as empty.
struct CameraObjectLink {
    QEActor* obj = nullptr;
    wChar    KeyName[LINK_KEY_NAME_LENGTH];
    qeFloat3 Up{ 0.0f, 1.0f, 0.0f };           // the object's up axis when it was chosen
    qeFloat3 Right{ 1.0f, 0.0f, 0.0f };
    qeFloat3 Forward{ 0.0f, 0.0f, 1.0f };      // its forward axis when it was chosen

    CReferencePointerValid Reference;          // valid while obj lives

    CameraObjectLink();
    CameraObjectLink(const CameraObjectLink&) = delete;
    CameraObjectLink& operator=(const CameraObjectLink&) = delete;
    void     SetKeyName(const wChar* name);    // cut to 63 characters, reported
    void     Set(QEActor* object);             // null empties the link
    QEActor* Get() const;                      // null once the object is gone
};

// The world's scenery, as the camera needs it: filled by the world module.
QEActor* FindSceneryByKeyName(const wChar* keyName);
bool     GetSceneryFrame(const QEActor* object, qeFloat3* position, qeMatrix* rotation, qeMatrix* world);

class QDL_CameraController {
public:
    // The cutscene's current character, brought up to date with a zero step after a
    // script a cutscene resumed. No command of the game names one yet; the reset and the
    // object's removal clear it.
    QEActor*                 Object = nullptr;
    CCamera                  Camera;           // the goal camera: position = goal position, target = goal look point
    CameraObjectLink         CameraPositionObject;
    CameraObjectLink         CameraTargetObject;
    int16_t                  State16 = 0;
    bool                     Flag = false;
    qeMatrix                 Matrix;           // the cutscene transform, identity
    CGrowableArray<qeFloat3> Storage;
    CGrowableArray<qeFloat3> Track;            // released by its own clean-up
    CRefContainer<QEActor>   Objects;
    wChar                    Name[64];
    wChar                    Text[256];
    int16_t                  State16B = 0;
    CRefContainer<QEActor>   ListB;

    CCamera*  Controlled = nullptr;            // not owned
    qeFloat3  PositionStart, PositionControl1, PositionControl2;
    qeFloat3  LookStart, LookControl1, LookControl2;
    int32_t   PositionMode = 0;                // 0 straight, 1 Bezier, 2 orbit a point, 3 orbit the position target
    int32_t   RotationMode = 0;                // 0 turn to the goal, 1 Bezier, 2 follow, 3 look at the rotation target
    uint8_t   CutscenePlaying = 0;
    uint8_t   CutsceneStep = 0;
    uint8_t   CutsceneMode = 0;
    uint8_t   CutsceneOffsetting = 0;
    int32_t   PositionEasing = 3;
    int32_t   RotationEasing = 3;
    float     PositionElapsed = 1.0f, PositionDuration = 1.0f, PositionSpeed = 0.0f;
    float     RotationElapsed = 1.0f, RotationDuration = 1.0f, RotationSpeed = 0.0f;
    int32_t   UpVectorType = 0;
    qeFloat3  OrbitCentre;
    qeFloat3  OrbitReferenceAxis{ 1.0f, 0.0f, 0.0f };
    float     OrbitVerticalOffset = 0.0f;
    float     OrbitX = 0.0f, OrbitY = 0.0f;
    float     OrbitSpeedX = 0.0f, OrbitSpeedY = 0.0f;
    float     OrbitDistance = 20.0f;
    float     OrbitDistanceStart = 0.0f, OrbitDistanceGoal = 0.0f;
    float     OrbitDistanceElapsed = 1.0f, OrbitDistanceDuration = 1.0f;
    float     OrbitDistanceSpeed = 0.0f;
    CCutscene Cutscene;                        // the one cutscene of the program
    float     CutsceneCursorTime = 0.0f;       // the time-line editor's cursor, sequence seconds

    QDL_CameraController();
    QDL_CameraController(const QDL_CameraController&) = delete;
    QDL_CameraController& operator=(const QDL_CameraController&) = delete;

    void Reset();
    void attachCamera(CCamera* camera);
    void detachCamera();
    static void copyCameraToGoal(const CCamera* camera, CCamera* goal);
    bool hasCamera() const { return Controlled != nullptr; }

    bool setTargetByKeyName(int32_t choice, int32_t objectType, const wChar* keyName);
    bool clearTarget(int32_t choice);
    void ForgetObject(const QEActor* object);  // a removed world object no longer stays linked
    qeFloat3 getPositionTargetPoint() const;
    qeFloat3 getRotationTargetPoint() const;

    void  setPosition(const qeFloat3& point);
    void  setPositionCurve(const qeFloat3& control1, const qeFloat3& control2, const qeFloat3& end);
    void  setPositionEasing(int32_t value);
    void  setPositionTime(float t);
    void  setPositionSpeed(float v);
    float getPositionTime() const;
    float getPositionSpeed() const;
    void  setRotationLookAtPoint(const qeFloat3& point);
    void  setRotationCurve(const qeFloat3& control1, const qeFloat3& control2, const qeFloat3& end);
    void  setRotationFollow() { RotationMode = 2; }
    void  setRotationLookAtTarget();
    qeFloat3 getRotationLookAtPoint() const;
    void  setRotationEasing(int32_t value);
    void  setRotationTime(float t);
    void  setRotationSpeed(float v);
    float getRotationTime() const;
    float getRotationSpeed() const;
    void  setOrbitPosition(const qeFloat3& point);
    void  setOrbitToTarget();
    void  setOrbitVerticalOffset(float offset) { OrbitVerticalOffset = offset; }
    float getOrbitVerticalOffset() const { return OrbitVerticalOffset; }
    void  setOrbitX(float x) { OrbitX = x; }
    float getOrbitX() const;
    void  setOrbitY(float y) { OrbitY = y; }
    float getOrbitY() const;
    void  setOrbitSpeedX(float v) { OrbitSpeedX = v; }
    float getOrbitSpeedX() const;
    void  setOrbitSpeedY(float v) { OrbitSpeedY = v; }
    float getOrbitSpeedY() const;
    void  setOrbitDistance(float r);
    float getOrbitDistance() const;
    void  setOrbitDistanceTime(float t);
    float getOrbitDistanceTime() const;
    void  setOrbitDistanceSpeed(float v) { OrbitDistanceSpeed = v; }
    float getOrbitDistanceSpeed() const;
    void  setUpVectorType(int32_t type) { UpVectorType = type; }

    bool loadCutscene(QE_FileIO* file, wChar* scratch);
    void enterCutsceneMode() { CutsceneMode = 1; }
    void setCutsceneOffsetting(uint8_t on) { CutsceneOffsetting = on; }
    void setCutscenePlaying(uint8_t on);
    bool isCutscenePlaying() const { return CutscenePlaying != 0; }
    void seekCutscene(float time);
    void cutsceneCommand(int32_t command);
    void update(float dt);
    void applyImmediately();

private:
    qeFloat3 Offset() const;
    bool     TargetPosition(const CameraObjectLink& link, qeFloat3* position) const;
    void     updateOrbitCentre();
    void     updateOrbit();
    void     applyCutsceneTransform(qeFloat3* p, qeFloat3* v, qeFloat3* u);
    void     applyCutsceneSample(qeFloat3* p, qeFloat3* t, qeFloat3* u);   // the cutscene's outputs now
    float    ShotStart() const;
    float    ShotLength() const;
};

extern QDL_CameraController CameraController;
extern uint8_t CutsceneCameraFlag;             // mirrors the cutscene playing byte; the sound volumes read it

QDL_CameraController* GetCameraController();
// Start or load of a game: no camera, no targets, cutscene stopped, transform identity.
void ResetCameraController(QDL_CameraController* controller);
