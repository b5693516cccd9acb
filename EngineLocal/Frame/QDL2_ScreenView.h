#pragma once
// View state of the whole game kept in the game globals: the pool of marker icons
// drawn over marked trees and stones, the full-screen fade with its release of a screen
// held black, the scripted transition of the camera view value, the panels remembered
// while scripts hide the interface, and the game status that scripts set.

#include "QE_Types.h"
#include "QE_Container.h"
#include "QE_Math.h"
#include "QE_Sprite.h"

#include <cstdint>

class CGraph;

const int32_t SCREEN_MARKER_POOL   = 500;      // icons the world-icon panel clones
const float   SCREEN_BLACK_RELEASE = 6.0f;     // seconds a black screen may stay
const float   CAMERA_VIEW_TARGET   = 50.0f;

enum EScreenMarkerKind : int32_t {
    SCREEN_MARKER_STONE = 0,                   // marked for quarrying
    SCREEN_MARKER_TREE  = 1,                   // marked for cutting
};

// The camera view value moving from Start to End; camera scripts write it.
struct ViewValueTransition {
    uint8_t Active = 0;
    float   Start = 0.0f;
    float   End = 0.0f;
    float   Duration = 0.0f;
    float   Elapsed = 0.0f;
    int32_t Easing = 0;                        // 0 linear, 1 through ViewValueCurve
};

struct ScreenFadeState {
    uint8_t             Reverse = 0;           // fading out: alpha runs from 1 to 0
    float               Duration = 0.0f;
    float               Elapsed = 0.0f;
    float               FadeColour[3] = {};
    float               CurrentColour[4] = {}; // read by the renderer each frame
    float               BlackTimer = 0.0f;     // seconds the screen has been held black
    ViewValueTransition ViewTransition;
};

// Where a world point lands on the screen, in viewport pixels; false when there is no view.
typedef bool (*ScreenProjection)(const qeFloat3& point, qeFloat2* pixel);

class GameScreenView {
public:
    CContainer<CSprite> MarkerPool;            // borrowed from the sprite table
    int32_t             MarkerPoolSize = 0;
    int32_t             MarkersUsed = 0;       // this frame; the game update resets it
    ScreenProjection    Projection = nullptr;  // the game camera's view and projection

    ScreenFadeState     Fade;
    float               CameraViewValue = CAMERA_VIEW_TARGET;
    CGraph*             ViewValueCurve = nullptr;   // easing 1; owned by the game globals' curves
    uint8_t             ScriptColourOverride = 0;   // the camera script's colour override
    float               ScriptOverrideColour[4] = {};

    CGrowableArray<uint8_t> RememberedPanels;  // one byte per panel: reopen it after ShowAllPanels(1)
    uint8_t             PanelsHidden = 0;
    uint8_t             PlayerInputLock = 0;   // set while the game status is 1

    GameScreenView() : MarkerPool(SCREEN_MARKER_POOL, 150) {}
    ~GameScreenView() { MarkerPool.ClearPointers(); }
    GameScreenView(const GameScreenView&) = delete;
    GameScreenView& operator=(const GameScreenView&) = delete;

    // The pool's icons; the world-icon panel hands its clones over at set-up.
    void    SetMarkerSprites(CSprite* const* sprites, int32_t count);
    int32_t AddScreenMarker(int32_t kind, const qeFloat3& position);   // the slot, or -1
    void    ResetMarkers() { MarkersUsed = 0; }

    void    SetScreenFadeColour(float r, float g, float b, float a);
    void    UpdateScreenFade(float frameTime);
    const float* GetScreenFadeColour() const { return Fade.CurrentColour; }

    void    ShowAllPanels(int show);
};

// The game camera's projection of a world point to back-buffer pixels: false for a point
// on or behind the eye plane, or without an engine root.
bool ProjectWithGameCamera(const qeFloat3& point, qeFloat2* pixel);
void InstallScreenProjection(GameScreenView* view);   // the markers project with the game camera

// The game status that scripts set (1: player control is off) with its input lock.
int32_t GetGameStatus();
void    SetGameStatus(int32_t status);
