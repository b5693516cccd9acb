#pragma once
// The keyboard and controller front of a running town. Once a frame it turns the bound
// actions (the KEY_ actions of the option system) into window toggles, the back key's
// cancel-and-close chain, camera panning and turning, edge-of-screen scrolling, game
// speed, the interface switch and the quick save. It owns no panel and keeps no state
// between frames: it shows and hides the game's panels through their own show and hide
// steps and writes the camera's input, the game speed and the save request, which their
// owners act on later in the frame.
//
// The frame update calls it once a frame, after the panel passes and the town centre's
// question, and performs the quick save it asks for later in the same update. Main
// thread only.

#include "QE_InputActions.h"
#include <cstdint>

// Action ids of the option system's action table that the hot keys read.
const int HOT_KEY_MOVEMENT_LEFT      = 0;
const int HOT_KEY_MOVEMENT_RIGHT     = 1;
const int HOT_KEY_MOVEMENT_UP        = 2;
const int HOT_KEY_MOVEMENT_DOWN      = 3;
const int HOT_KEY_MOVEMENT_ROLLLEFT  = 6;
const int HOT_KEY_MOVEMENT_ROLLRIGHT = 7;
const int HOT_KEY_GAME_PAUSE         = 26;
const int HOT_KEY_SHOWRESEARCH       = 27;
const int HOT_KEY_CAMERATOTOWNHALL   = 28;
const int HOT_KEY_SHOWTOWNHALL       = 43;
const int HOT_KEY_TOGGLE_INTERFACE   = 48;
const int HOT_KEY_USE_EQUIPMENT1     = 50;   // .. 53: speeds x1, x2, x5, x10
const int HOT_KEY_QUICKSAVE          = 59;
const int HOT_KEY_TOGGLEGRID         = 60;
const int HOT_KEY_SHOWINVENTORY      = 62;
const int HOT_KEY_SHOWJOBSBOARD      = 63;
const int HOT_KEY_SHOWSTATUS         = 64;
const int HOT_KEY_SHOWMINIMAP        = 65;
const int HOT_KEY_SHOWTREES          = 66;
const int HOT_KEY_SHOWRESIDENTS      = 67;
const int HOT_KEY_SHOWANNUAL         = 68;
const int HOT_KEY_SHOWBUILDINGSPREV  = 71;
const int HOT_KEY_SHOWWORLDMAP       = 74;

// Camera input the keys and the screen edge give.
const float HOT_KEY_PAN      = 2.0f;          // pan along an axis at the edge or with a key
const float HOT_KEY_ROTATION = 5.0f;          // turn with a rotation key
const float EDGE_PAN_BAND    = 10.0f;         // pixels from the edge in which the camera pans
const float EDGE_PAN_OUTSIDE = 20.0f;         // pixels outside the screen that still count

// The pan the screen edge gives along one axis for a pointer coordinate (already on the
// screen) and the screen's size on that axis: 2 at the near edge, -2 at the far edge,
// falling off to 0 at ten pixels in.
float EdgePanValue(float coordinate, float size);

void UpdateGameHotKeys();
