#pragma once
// The state dump that play-through tests ask for. A test that drives the running game
// through its window cannot call into it; it writes a request file into the game's
// working folder, and the game answers with a small text picture of its state: the
// state machine and game flow, the frame counters, the cursor, the visible panels and,
// per visible named control, its kind, name, screen rectangle and state, and the
// world's levels and objects. The dump only reads: it changes nothing in the game.
//
// The request is looked for once every STATE_DUMP_CHECK_FRAMES frames; a frame without
// one costs a look for a file. A test paces its input by frames read from the dump, and
// each frame it waits for an answer is a frame its input waits too, so the game looks
// every frame. The request is removed before the dump is written, and the dump is
// written beside its final name and then renamed, so a test that sees "StateDump.txt"
// reads a whole dump and may ask again at once.
//
// Dump text (UTF-8, one item a line, fields separated by tabs):
//   StateDump:      format version (1)
//   Request:        the first line of the request file (the test's token, its first 63
//                   bytes; tabs and control characters as blanks, a byte that is no
//                   ASCII text as "?" with an "Error!" line)
//   Frame:          frames stepped (the engine root's frame counter)
//   Loading:        1 while the loading screen is up (a load holds the main thread), and
//                   the load's progress (the loading screen's count: it grows with each
//                   step of a load). During a load the loading screen's thread
//                   answers with StateDump, Request, Frame, Loading and GameState only.
//   Played:         seconds played in the game (the frame steps summed while in game)
//   Speed:          the game-speed level and the time scale (0 while paused)
//   WorldFrames:    frames in which the world's render passes ran
//   GameState, GameFlowState, GameStatus, InGame, MainMenuShown, WindowFocused
//   BackBuffer:     width height in pixels
//   GuiSize:        width height of the screen in GUI units
//   Cursor:         x y of the pointer as the controls test it (GUI units, the space of
//                   the rectangles below)
//   Buttons:        left right middle mouse buttons held (1) at the last poll
//   KeysDown:       the keyboard's scan codes held at the last poll
//   Panel:          id key-name alpha transition x y width height   (visible panels, id order)
//   Control:        panel-id kind key-name x y width height state text
//                   (visible named controls of visible panels, draw order; state is
//                   enabled or disabled for buttons, checked or unchecked for check boxes
//                   and radio buttons, else "-"; text is a label's or edit box's text)
//   Slider:         key-name value            (every slider option, its pending value)
//   Keybind:        key-name code             (every key binding, its code for the input method)
//   PostBrightness: the post chain's brightness (0..1)
//   OptionsNotices: the notices the options menu has shown since start-up (a notice
//                   shows for two seconds only: a slow test could miss it on screen)
//   Volumes:        music effects voices interface ambience cutscenes (0..1)
//   OptionLine:     option-key x y width height value-text
//                   (while the options menu shows: each list line with something visible)
//   Levels:         count
//   Level:          key-name enabled global scenery triggers sound-emitters
//   Objects:        scenery triggers sound-emitters paths characters (the world's lists)
//   Fields:         universal-fields sectors object-records objects (the objects a field
//                   made at its activation, with the loose pieces)
//   Scenery:        key-name model-loaded in-view camera-distance screen-x screen-y
//                   screen-radius animation-clock (one line per scenery object of the
//                   world; screen values in back-buffer pixels, -1 behind the camera;
//                   the clock -1 without a running animation)
//   Camera:         mode eye-x eye-y eye-z target-x target-z zoom least-zoom
//                   (the root's camera; the target is on the ground plane)
//   Ground:         terrain height under the eye, under the target (0 without terrain)
//   GridMode:       the grid display mode (0 none, 1 grid, 2 soil fertility, 3 ores), the grid overlay shown (1), hidden (0)
//                   or not made (-1)
//   Calendar:       day-of-year years-elapsed month year day-time days-since-start week-day
//                   week-of-month (the game calendar; day-time is the days run in the month)
//   ScriptGlobals:  name=value of every global script variable of kind int
//   Cutscene:       playing (1 while the script camera plays its cutscene) key-name clock
//                   eye-x eye-y eye-z (the main camera)
//   Light:          shadows-on cascades casters-drawn sky-current sky-shown sun-x sun-y sun-z
//                   (casters: instance draws into the shadow map in the last shadow pass)
//   Foliage:        instances in the world, sorts and instances drawn in the last frame
//   Nature:         trees, the sum of their ages (months), stones, forest plants, empty spots
//   TreeModels:     trees wearing their template's small, normal and old model
//   NatureInView:   trees and stones whose models are shown and in the camera's view
//   ForestPlant:    actor-id row age     (one line per standing forest plant)
//   Transparent:    frames in which the PBR-transparent pass drew, and the meshes it drew
//                   in the last frame that drew the world (the torches' lantern glass)
//   WorkDone:       frames of felling and of quarrying summed over all villagers since start
//   TradePost:      building-index workers ship-under-way capacity cargo-kinds cargo-units
//                   icon-x icon-y deal-slots, then resource target mode per deal slot (GUI units; one
//                   line per building whose template trades, up to 4; -1 -1 behind the camera)
//   (the editor Shadewright adds, through StateDumpProgramLines:)
//   EditorMode:     the toolbar's layout type of the last mode switch, the camera mode of the
//                   transform panel
//   EditorCamera:   mode orbit-distance orbit-pitch orbit-yaw target-x target-y target-z
//                   eye-x eye-y eye-z fly-speed alternative-movement
//   Selection:      selected mesh instance (-1 none), current assembly (0/1), selected level
//                   object (0/1), the error line's test presses (F1)
//   EditorAssemblyMesh: id vertex-type vertices indices subsets materials ready(0/1)
//                   (one line per mesh element of the edited assembly)
//   Decrees:        chosen-count free-influence influence-total, then key active per chosen
//                   decree in slot order (free influence unclamped: total less every cost)
//   DecreeBonus:    key policy-part total       (one line per bonus the chosen decrees give)
//   End
#include "QE_Types.h"

#include <string>

extern const wChar* const STATE_DUMP_REQUEST;  // "StateDump.request"
extern const wChar* const STATE_DUMP_FILE;     // "StateDump.txt"
const int STATE_DUMP_CHECK_FRAMES = 1;
const int STATE_DUMP_VERSION = 1;
// How long a dump waits to replace the last one while a reader holds that open.
const unsigned STATE_DUMP_MOVE_WAIT_MS = 2000;

// Once a frame (frozen frames too): every STATE_DUMP_CHECK_FRAMES calls, answers a
// request when one is waiting. True when a dump was written in this call.
bool ServeStateDumpRequest();

// From the loading screen's thread while it is up: answers a waiting request with the
// short loading dump. True when a dump was written in this call.
bool ServeLoadingStateDumpRequest();

// Lines a program adds before "End" (the editor: its mode, camera and selection); null
// in the game.
extern void (*StateDumpProgramLines)(std::string& out);

// The dump text for the given request token.
std::string ComposeStateDump(const std::string& request);

// Writes the dump for the request token to the path (beside it first, then renamed over
// it; a last dump a reader holds open is waited for, up to STATE_DUMP_MOVE_WAIT_MS). False,
// with an "Error!" line, when it could not be written.
bool WriteStateDump(const wChar* path, const std::string& request);
